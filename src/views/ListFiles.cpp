/*
 * Runs one output command on a group list. Each file command follows the same path: ask for a file
 * name, write the file, then open it or confirm it. A cancelled dialog or a failed write ends the
 * command there, without a message from this code.
 */
#include "ListFiles.h"

#include "controls/CGroupListCtrl.h"
#include "desktop/BrowserLauncher.h"
#include "desktop/FileDialogs.h"
#include "platform/Messages.h"
#include "res/MessageStyles.h"
#include "res/StringTable.h"
#include "text/TextCodec.h"

#include <algorithm>
#include <optional>

namespace vitrino {
namespace {

// The path the collector chose, `fileName` proposed; nothing when cancelled.
std::optional<std::string> ChooseListFile(std::string_view filter, std::string_view extension,
                                          std::string fileName) {
    std::string path;
    // The dialog gets the file name as its proposal and fills in path, which counts only when the
    // call returns true.
    if (!ChooseSaveFile(filter, "", extension, fileName, path))
        return std::nullopt;
    return path;
}

// Works on its own copy, since the HTML page still needs the caption with its line break.
std::string OnOneLine(std::string caption) {
    std::ranges::replace(caption, '\n', ' ');
    return caption;
}

} // namespace

void RunListOutput(int commandId, CGroupListCtrl& list, const ListOutputNames& names) {
    switch (commandId) {
    case command::Print:
        list.Print(OnOneLine(names.caption));
        break;
    case command::WriteHtml:
        // The path is tested before the write, so a cancelled choice is never dereferenced. With
        // the stem "listen" the proposed name is "listen.html".
        if (const auto path = ChooseListFile("*.html | Htmldokumente ||", ".html", names.stem + ".html");
            path && list.WriteHtml(*path, names.caption))
            OpenInBrowser(*path);
        break;
    case command::WriteText:
        // The text file's default extension has always been given without its dot.
        if (const auto path = ChooseListFile("*.txt | Textdateien ||", "txt", names.stem + ".txt");
            path && list.WriteText(*path))
            ShowMessage(StringId::TextdateiErstellt, Cp1252FromUtf8(*path));
        break;
    case command::WriteCsv:
        // The CSV file takes the name of its groups, loaded from the string table, where the other
        // files take the caption or no title at all.
        if (const auto path = ChooseListFile("*.csv | CSV-Dateien ||", ".csv", names.stem + ".csv");
            path && list.WriteCsv(*path, LoadString(names.gruppe)))
            ShowMessage(StringId::CsvDateiErstellt, Cp1252FromUtf8(*path));
        break;
    case command::WritePdf:
        if (const auto path = ChooseListFile("*.pdf | PDF-Dokumente ||", ".pdf", names.stem + ".pdf");
            path && list.WritePdf(*path, OnOneLine(names.caption)))
            ShowMessage(StringId::PdfDateiErstellt, Cp1252FromUtf8(*path));
        break;
    // An id that is no output command does nothing.
    default:
        break;
    }
}

} // namespace vitrino
