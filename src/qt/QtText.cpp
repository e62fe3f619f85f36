/*
 * Texts pass through UTF-8 between Windows-1252 and QString, while paths take QFile's own
 * file-name encoding and so never lose letters to Windows-1252.
 */
#include "QtText.h"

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
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string PathFromQString(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

} // namespace vitrino
