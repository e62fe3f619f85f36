#include "QtText.h"

#include "text/TextCodec.h"

namespace vitrino {

QString ToQString(std::string_view cp1252) {
    return QString::fromStdString(Utf8FromCp1252(cp1252));
}

std::string FromQString(const QString& text) {
    return Cp1252FromUtf8(text.toStdString());
}

} // namespace vitrino
