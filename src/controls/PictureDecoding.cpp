#include "PictureDecoding.h"

#include "PictureFitting.h"
#include "platform/FileCopy.h"
#include "qt/QtText.h"

#include <QImageReader>

namespace vitrino {

DecodedPicture DecodePictureToFit(const std::string& path, QSize box) {
    // A pipe or a device in a picture's place is never opened: reading it would wait for a writer or
    // never end.
    if (!IsRegularFile(path))
        return {};
    QImageReader reader(PathToQString(path));
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (!stored.isValid())
        return {reader.read(), {}};
    // The reader reduces before it turns a picture by its orientation tag, so the reduced size is asked
    // for unturned.
    const bool sideways = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    const QSize shown = sideways ? stored.transposed() : stored;
    const QSize fitted = FitPicture(box, shown).size();
    if (!fitted.isEmpty() && fitted != shown)
        reader.setScaledSize(sideways ? fitted.transposed() : fitted);
    return {reader.read(), shown};
}

} // namespace vitrino
