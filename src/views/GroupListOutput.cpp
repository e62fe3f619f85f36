/*
 * Sends a shown group list to the printer, an HTML file or a text file. Both file commands ask for
 * a path first and go on to open or report the file only when the list says it was written.
 */
#include "GroupListOutput.h"

#include "controls/CGroupListCtrl.h"
#include "desktop/BrowserLauncher.h"
#include "desktop/FileDialogs.h"
#include "res/MessageStyles.h"
#include "text/TextCodec.h"

#include <algorithm>

namespace vitrino {

void PrintGroupList(CGroupListCtrl& list, std::string title) {
    // The title is passed by value, so the caller's caption keeps its line break.
    std::replace(title.begin(), title.end(), '\n', ' ');
    list.Print(title);
}

void SaveGroupListAsHtml(const CGroupListCtrl& list, const std::string& title) {
    std::string fileName = "listen.html";
    std::string path;
    // Cancelling ends the command before anything is written; path is filled in by the dialog.
    if (!ChooseSaveFile("*.html | Htmldokumente ||", "", ".html", fileName, path))
        return;
    if (list.WriteHtml(path, title))
        OpenInBrowser(path);
}

void SaveGroupListAsText(const CGroupListCtrl& list) {
    std::string fileName = "listen.txt";
    std::string path;
    if (!ChooseSaveFile("*.txt | Textdateien ||", "", "txt", fileName, path))
        return;
    if (list.WriteText(path))
        ShowMessage(StringId::TextdateiErstellt, Cp1252FromUtf8(path));
}

} // namespace vitrino
