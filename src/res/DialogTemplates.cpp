#include "DialogTemplates.h"

#include "text/TextCodec.h"

#include <algorithm>

namespace vitrino {
namespace {

using K = ControlKind;

// About box: the markup panel with the program's bitmap and the maker's lines, and its close button.
constexpr DialogControl kInfo[] = {
    {1025, K::MarkupText, "", 7, 7, 236, 96},
    {1, K::DefaultButton, "&Schliessen", 183, 110, 60, 14},
};

// Category overview: the categories as icons on the left, the shown category on the right.
constexpr DialogControl kOverview[] = {
    {1021, K::CaptionBar, " Kategorien", 5, 5, 75, 11},
    {1004, K::ObjectList, "", 5, 17, 75, 199},
    {1022, K::CaptionBar, " Kategorien", 84, 5, 311, 11},
    {1006, K::ImageControl, "", 84, 17, 60, 48},
    {1025, K::MarkupText, "", 146, 17, 249, 48},
    {1001, K::ObjectList, "", 84, 68, 311, 148},
};

// The catalogue merge: one line of text over a progress bar; OK and Cancel exist but stay hidden.
constexpr DialogControl kNeueSerien[] = {
    {1021, K::Label, "Suche nach neuen Serien", 7, 9, 204, 18},
    {1031, K::Progress, "", 7, 32, 204, 12},
    {1, K::DefaultButton, "OK", 107, 44, 50, 14, true},
    {2, K::Button, "Abbrechen", 161, 44, 50, 14, true},
};

constexpr DialogTemplate kTemplates[] = {
    {100, "Info Vitrino-Manager II", 250, 131, kInfo},
    {132, "", 400, 221, kOverview},
    {134, "", 400, 221, {}},
    {140, "", 400, 221, {}},
    {143, "Neue Serien", 218, 61, kNeueSerien},
    {144, "", 400, 221, {}},
    {156, "", 400, 221, {}},
};

} // namespace

std::span<const DialogTemplate> DialogTemplates() {
    return kTemplates;
}

const DialogTemplate* FindDialogTemplate(int id) {
    const auto found = std::ranges::find(kTemplates, id, &DialogTemplate::id);
    return found == std::end(kTemplates) ? nullptr : &*found;
}

std::string TemplateText(const char* utf8) {
    return utf8 ? Cp1252FromUtf8(utf8) : std::string();
}

} // namespace vitrino
