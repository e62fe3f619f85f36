#include "StringParts.h"

namespace vitrino::strings {
namespace {

constexpr StringResource kStrings[] = {
    {100, "200"}, // the data version of the catalogue this build ships
    {167, "Microsoft Internet Explorer wurde nicht gefunden. Um das Dokument anzuzeigen müssen Sie den "
          "Microsoft Internet Explorer installieren."},

    // Record store
    {3119, "In der Datei %s ist keine neue Nummer mehr frei. Der neue Eintrag wurde nicht angelegt."},
};

} // namespace

std::span<const StringResource> AppStrings() {
    return kStrings;
}

} // namespace vitrino::strings
