#include "StringParts.h"

namespace vitrino::strings {
namespace {

constexpr StringResource kStrings[] = {
    {StringId::DatenVersion, "200"}, // the data version of the catalogue this build ships
    {StringId::InternetExplorerFehlt,
     "Microsoft Internet Explorer wurde nicht gefunden. Um das Dokument anzuzeigen müssen Sie den "
     "Microsoft Internet Explorer installieren."},
    // In English, as it always was: only the maintainer, working in the source directory, sees it.
    {StringId::WarnungQuellverzeichnis, "Warning, working in Source-Dir!!"},
};

} // namespace

std::span<const StringResource> AppStrings() {
    return kStrings;
}

} // namespace vitrino::strings
