/*
 * Makes the menu and desktop entries that start an installed program. CreateShortcuts saves the
 * icon, builds the entry text once and writes the same text to both places. The program's path
 * passes through two layers of escaping, first as an Exec argument and then as a value of the
 * file.
 */
#include "DesktopShortcuts.h"

#include "platform/AtomicFile.h"
#include "res/StringTable.h"
#include "text/TextCodec.h"

#include <QFile>
#include <QString>

namespace vitrino {
namespace {

namespace fs = std::filesystem;

// Do not change: the icon file the entries name.
constexpr const char* kIconName = "vitrino3.png";

// A value of the entry file: backslashes, line breaks and tabs are escaped.
std::string EscapeValue(const std::string& value) {
    // One pass over the input, so the backslashes added here are not escaped again.
    std::string escaped;
    for (const char c : value) {
        switch (c) {
        case '\\':
            escaped += "\\\\";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\t':
            escaped += "\\t";
            break;
        case '\r':
            escaped += "\\r";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// The program as one quoted argument of Exec: inside the quotes '"', '`', '$' and '\' take a
// backslash, and '%' is doubled since it starts a field code.
std::string QuotedExecArgument(const std::string& program) {
    std::string quoted = "\"";
    for (const char c : program) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        // The character follows its backslash, while a '%' gets its twin afterwards: a$b becomes
        // a\$b and 50% becomes 50%%.
        quoted += c;
        if (c == '%')
            quoted += '%';
    }
    return quoted + '"';
}

// Desktops start only entries marked executable from the desktop folder.
bool SaveEntry(const fs::path& file, const std::string& text) {
    return ReplaceFileContents(file.string(), text, mode_t{0755}).Ok();
}

void SaveIcon(const std::string& installDirectory) {
    const QString icon = QFile::decodeName(QByteArray::fromStdString(installDirectory + kIconName));
    // QFile::copy does not overwrite, so an icon from an earlier installation has to go first.
    QFile::remove(icon);
    // A file copied out of the Qt resources is read-only; the owner gets write permission back.
    if (QFile::copy(QStringLiteral(":/setup/icon128.png"), icon))
        QFile::setPermissions(icon,
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

} // namespace

std::string DesktopEntryText(const std::string& installDirectory) {
    // The order of the Exec escapes matters, since a reader undoes the value's escapes first and
    // the quoting second: a folder /home/a$b/ is quoted as "/home/a\$b/vitrino3" and stands in the
    // file as "/home/a\\$b/vitrino3". The table's texts are converted to UTF-8, while the paths go
    // in with the bytes they have.
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Version=1.4\n"
           "Name=Vitrino-Manager II\n"
           "GenericName=" +
           EscapeValue(Utf8FromCp1252(LoadString(StringId::DesktopEintragArt))) +
           "\n"
           "Comment=" +
           EscapeValue(Utf8FromCp1252(LoadString(StringId::DesktopEintragKommentar))) +
           "\n"
           "Exec=" +
           EscapeValue(QuotedExecArgument(installDirectory + "vitrino3")) +
           "\n"
           "Path=" +
           EscapeValue(installDirectory) +
           "\n"
           "Icon=" +
           EscapeValue(installDirectory + kIconName) +
           "\n"
           "Terminal=false\n"
           "Categories=Office;Database;\n";
}

bool CreateShortcuts(const std::string& installDirectory, const ShellFolders& folders) {
    if (folders.applications.empty())
        return false;
    std::error_code error;
    fs::create_directories(folders.applications, error);
    // This test decides, not the error of the call before: it accepts a folder that was already
    // there and refuses a plain file of that name.
    if (!fs::is_directory(folders.applications, error))
        return false;
    SaveIcon(installDirectory);
    const std::string entry = DesktopEntryText(installDirectory);
    if (!SaveEntry(folders.applications / kDesktopEntryName, entry))
        return false;
    if (!folders.desktop.empty() && fs::is_directory(folders.desktop, error))
        SaveEntry(folders.desktop / kDesktopEntryName, entry);
    return true;
}

} // namespace vitrino
