#include "ListFiles.h"

#include "controls/CGroupListCtrl.h"
#include "desktop/BrowserLauncher.h"
#include "desktop/FileDialogs.h"
#include "platform/Messages.h"
#include "res/MessageStyles.h"
#include "res/StringTable.h"
#include "text/TextCodec.h"

#include <optional>

namespace vitrino {
namespace {

// The path the collector chose, `fileName` proposed; nothing when cancelled.
std::optional<std::string> ChooseListFile(std::string_view filter, std::string_view extension,
                                          std::string fileName) {
    std::string path;
    if (!ChooseSaveFile(filter, "", extension, fileName, path))
        return std::nullopt;
    return path;
}

} // namespace

void SaveListAsHtml(const CGroupListCtrl& list, const std::string& stem, const std::string& title) {
    if (const auto path = ChooseListFile("*.html | Htmldokumente ||", ".html", stem + ".html");
        path && list.WriteHtml(*path, title))
        OpenInBrowser(*path);
}

void SaveListAsText(const CGroupListCtrl& list, const std::string& stem) {
    // The text file's default extension has always been given without its dot.
    if (const auto path = ChooseListFile("*.txt | Textdateien ||", "txt", stem + ".txt");
        path && list.WriteText(*path))
        ShowMessage(StringId::TextdateiErstellt, Cp1252FromUtf8(*path));
}

void SaveListAsCsv(const CGroupListCtrl& list, const std::string& stem, StringId gruppe) {
    if (const auto path = ChooseListFile("*.csv | CSV-Dateien ||", ".csv", stem + ".csv");
        path && list.WriteCsv(*path, LoadString(gruppe)))
        ShowMessage(StringId::CsvDateiErstellt, Cp1252FromUtf8(*path));
}

void SaveListAsPdf(const CGroupListCtrl& list, const std::string& stem, const std::string& printedTitle) {
    if (const auto path = ChooseListFile("*.pdf | PDF-Dokumente ||", ".pdf", stem + ".pdf");
        path && list.WritePdf(*path, printedTitle))
        ShowMessage(StringId::PdfDateiErstellt, Cp1252FromUtf8(*path));
}

} // namespace vitrino
