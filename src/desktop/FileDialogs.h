#pragma once

#include "platform/ScopedInstall.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

class QFileDialog;

namespace vitrino {

// One question for a file: which file to open, or where to save.
struct FileRequest {
    enum class Kind { Open, Save, Directory };
    Kind kind = Kind::Open;
    QString filter;        // Qt form: "Bilddateien (*.jpg);;Alle Dateien (*)"
    QString directory;     // where the dialog starts
    QString fileName;      // proposed in the name field; empty for none
    QString defaultSuffix; // saving: added when the user types a name without one
};

// Asks the user: the full path of the chosen file, or nothing when cancelled. The program shows a
// file dialog; tests install a chooser that answers as scripted.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    virtual std::optional<QString> Choose(const FileRequest& request) = 0;
};

// Installs a chooser (nullptr: the file dialog) and returns the previous one.
FileChooser* SetFileChooser(FileChooser* chooser);
using ScopedFileChooser = ScopedInstall<FileChooser, SetFileChooser>;

// A filter written as "description|pattern|...||" (pattern and description in either order,
// several patterns separated by ";") in Qt's form "description (pattern ...)" joined by ";;".
QString QtFileFilter(std::string_view windowsFilter);

// Sets up the file dialog for the request: opening takes existing files only, saving asks before it
// overwrites a file.
void ConfigureFileDialog(QFileDialog& dialog, const FileRequest& request);

// The file dialogs of the program (filters are Windows-1252 texts; directories, names and paths are
// spelt as the file system spells them, UTF-8, so that any folder can be chosen). The working
// directory is switched to the initial directory, if one is given, while the dialog is open and
// restored afterwards. On OK the chosen file's name (without directory) and full path are returned
// and the result is true; on Cancel both stay as they were. fileName proposes a name; a pattern such
// as "*.jpg" proposes none.
bool ChooseOpenFile(std::string_view filter, std::string_view initialDirectory, std::string& fileName,
                    std::string& path);
bool ChooseSaveFile(std::string_view filter, std::string_view initialDirectory,
                    std::string_view defaultExtension, std::string& fileName, std::string& path);
// A folder, starting at initialDirectory (a path as the file system spells it, UTF-8): its absolute
// path, or nothing when cancelled.
std::optional<std::string> ChooseDirectory(const std::string& initialDirectory);

} // namespace vitrino
