/*
 * Converts texts between Windows-1252 and QString by way of UTF-8, and paths in two parts.
 */
#include "QtText.h"

#include "platform/BaseDirectory.h"
#include "text/TextCodec.h"

#include <QFile>

namespace vitrino {

QString ToQString(std::string_view cp1252) {
    return QString::fromStdString(Utf8FromCp1252(cp1252));
}

std::string FromQString(const QString& text) {
    return Cp1252FromUtf8(text.toStdString());
}

QString PathToQString(std::string_view path) {
    const std::string& base = GetBaseDirectory();
    if (!path.starts_with(base))
        return ToQString(path);
    // The base's bytes are in the file system's encoding, so only the rest is read as
    // Windows-1252.
    return QFile::decodeName(QByteArray(base.data(), static_cast<qsizetype>(base.size()))) +
           ToQString(path.substr(base.size()));
}

} // namespace vitrino
