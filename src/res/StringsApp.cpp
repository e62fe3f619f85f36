#include "StringParts.h"

namespace vitrino::strings {
namespace {

constexpr StringResource kStrings[] = {
    {StringId::DatenVersion, "200"}, // the data version of the catalogue this build ships
    {StringId::InternetExplorerFehlt,
     "Microsoft Internet Explorer wurde nicht gefunden. Um das Dokument anzuzeigen müssen Sie den "
     "Microsoft Internet Explorer installieren."},
    {StringId::BrowserNichtGefunden,
     "Es wurde kein Webbrowser gefunden. Um das Dokument anzuzeigen, installieren Sie einen Webbrowser "
     "(und xdg-open aus den xdg-utils) oder nennen Sie ihn in der Umgebungsvariablen BROWSER."},
    // Bitmap 154 is 32 pixels wide: the tab keeps the first line beside it.
    {StringId::InfoText,
     "<bmp%u><tab40><strong>Vitrino-Manager II  Version %s</strong><br><br>"
     "<tab40>© %04d, alle Rechte vorbehalten.<br>"
     "<tab40>Im Internet: http://www.vitrino.example/<br>"
     "<tab40>Neuigkeiten und neue Kataloge finden Sie dort und im Menü \"Programm\" unter "
     "\"Internetupdate\".<br><br>"
     "<tab40>Vielen Dank an alle Sammlerinnen und Sammler für ihre Hinweise und Bilder!"},
    // In English, as it always was: only the maintainer, working in the source directory, sees it.
    {StringId::WarnungQuellverzeichnis, "Warning, working in Source-Dir!!"},
};

} // namespace

std::span<const StringResource> AppStrings() {
    return kStrings;
}

} // namespace vitrino::strings
