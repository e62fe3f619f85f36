/*
 * Turns the program's file questions into a FileRequest, has the current chooser answer it and
 * converts the answer back into the caller's path spelling. Open and save share one internal
 * function that also switches the working directory; the folder question goes to the chooser
 * directly and leaves that directory alone. The chooser is a process-wide pointer, with the Qt
 * dialog as the fallback while none is installed.
 */
#include "FileDialogs.h"

#include "qt/QtText.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include <utility>

namespace vitrino {
namespace {

class DialogFileChooser final : public FileChooser {
public:
    std::optional<QString> Choose(const FileRequest& request) override {
        QFileDialog dialog(QApplication::activeWindow());
        ConfigureFileDialog(dialog, request);
        // An accepted dialog with an empty selection counts as cancelled, which also keeps front()
        // from being called on an empty list.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().front();
    }
};

// Returns the pointer by reference so that SetFileChooser can exchange it in place.
FileChooser*& InstalledChooser() {
    static FileChooser* chooser = nullptr;
    return chooser;
}

FileChooser& CurrentChooser() {
    static DialogFileChooser dialogChooser;
    FileChooser* installed = InstalledChooser();
    return installed ? *installed : dialogChooser;
}

bool LooksLikePattern(const QString& text) {
    return text.contains(u'*') || text.contains(u'?');
}

// The working directory is the dialog's starting point and is put back whatever the user does.
class WorkingDirectorySwitch {
public:
    // The previous directory is recorded before the switch. A directory that cannot be entered
    // leaves the current one in force, and the destructor then sets the same one again.
    explicit WorkingDirectorySwitch(const QString& directory) : m_previous(QDir::currentPath()) {
        if (!directory.isEmpty())
            QDir::setCurrent(directory);
    }
    ~WorkingDirectorySwitch() { QDir::setCurrent(m_previous); }
    WorkingDirectorySwitch(const WorkingDirectorySwitch&) = delete;
    WorkingDirectorySwitch& operator=(const WorkingDirectorySwitch&) = delete;

private:
    QString m_previous;
};

// Takes the request by value because it fills in the name and directory itself; the callers set
// only kind, filter and suffix. Both output strings are written only after an answer has arrived.
bool Choose(FileRequest request, std::string_view initialDirectory, std::string& fileName,
            std::string& path) {
    const QString proposed = PathToQString(fileName);
    request.fileName = LooksLikePattern(proposed) ? QString() : proposed;
    // Must come before currentPath() is read, since the request's directory is the result of this
    // switch. With an empty or unreachable initial directory the dialog starts in the present
    // working directory.
    const WorkingDirectorySwitch directorySwitch(PathToQString(initialDirectory));
    request.directory = QDir::currentPath();
    const std::optional<QString> chosen = CurrentChooser().Choose(request);
    if (!chosen || chosen->isEmpty())
        return false;
    // A relative answer is resolved against the switched directory, so this has to happen while
    // directorySwitch is still alive: "a.txt" chosen with "/tmp" as initial directory becomes
    // "/tmp/a.txt".
    const QFileInfo file(QDir::current(), *chosen);
    path = PathFromQString(file.absoluteFilePath());
    fileName = PathFromQString(file.fileName());
    return true;
}

} // namespace

FileChooser* SetFileChooser(FileChooser* chooser) {
    return std::exchange(InstalledChooser(), chooser);
}

QString QtFileFilter(std::string_view windowsFilter) {
    const QStringList parts = ToQString(windowsFilter).split(u'|');
    QStringList filters;
    // Reads the parts in pairs; a last part without a partner is ignored. "Bilder|*.jpg;*.png||"
    // splits into "Bilder", "*.jpg;*.png" and two empty parts: the first pair gives "Bilder (*.jpg
    // *.png)", the second ends the loop.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        QString patterns = parts[i + 1].trimmed();
        if (description.isEmpty() && patterns.isEmpty())
            break; // "||" ends the list
        // Swaps only when exactly the first part has a wildcard. In "Texte (*.txt)|*.txt" both
        // have one, so the order stays and the description is recognised by its closing bracket
        // below.
        if (LooksLikePattern(description) && !LooksLikePattern(patterns))
            std::swap(description, patterns);
        // Qt separates the patterns of one filter by blanks, not semicolons; empty pieces, as in
        // "*.jpg;;*.png", are dropped.
        QStringList patternList = patterns.split(u';', Qt::SkipEmptyParts);
        for (QString& pattern : patternList)
            pattern = pattern.trimmed();
        const QString joined = patternList.join(u' ');
        if (description.isEmpty())
            filters << joined;
        else if (description.endsWith(u')')) // "Textdateien (*.txt)" names its patterns already
            filters << description;
        else
            filters << QStringLiteral("%1 (%2)").arg(description, joined);
    }
    return filters.join(QStringLiteral(";;"));
}

void ConfigureFileDialog(QFileDialog& dialog, const FileRequest& request) {
    // Filter, proposed name and suffix have no meaning for a folder, so this case returns before
    // they are applied.
    if (request.kind == FileRequest::Kind::Directory) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
        dialog.setDirectory(request.directory);
        return;
    }
    const bool saving = request.kind == FileRequest::Kind::Save;
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setNameFilter(request.filter);
    dialog.setDirectory(request.directory);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
}

bool ChooseOpenFile(std::string_view filter, std::string_view initialDirectory, std::string& fileName,
                    std::string& path) {
    FileRequest request;
    request.filter = QtFileFilter(filter);
    return Choose(std::move(request), initialDirectory, fileName, path);
}

bool ChooseSaveFile(std::string_view filter, std::string_view initialDirectory,
                    std::string_view defaultExtension, std::string& fileName, std::string& path) {
    FileRequest request;
    request.kind = FileRequest::Kind::Save;
    request.filter = QtFileFilter(filter);
    request.defaultSuffix = ToQString(defaultExtension);
    return Choose(std::move(request), initialDirectory, fileName, path);
}

std::optional<std::string> ChooseDirectory(const std::string& initialDirectory) {
    FileRequest request;
    request.kind = FileRequest::Kind::Directory;
    const QFileInfo start(PathToQString(initialDirectory));
    // Anything that is not an existing folder, a file included, starts the dialog in the home
    // directory.
    request.directory = start.isDir() ? start.absoluteFilePath() : QDir::homePath();
    const std::optional<QString> chosen = CurrentChooser().Choose(request);
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    return PathFromQString(QFileInfo(*chosen).absoluteFilePath());
}

} // namespace vitrino
