#include "CImageControl.h"

#include "PictureDecoding.h"
#include "PictureFitting.h"

#include <QPainter>

namespace vitrino {

CImageControl::CImageControl(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool CImageControl::LoadPicture(const std::string& path) {
    m_path = path;
    Decode(); // null when the file is missing or damaged
    // Repainted either way, or a failed load would leave the previous picture on the screen.
    repaint();
    return HasPicture();
}

void CImageControl::ClearPicture() {
    m_path.clear();
    m_picture = QImage();
    repaint();
}

void CImageControl::ShowPicture(const std::string& path) {
    if (path.empty())
        ClearPicture();
    else
        LoadPicture(path);
}

QSize CImageControl::ScreenPixels() const {
    return size() * devicePixelRatio();
}

void CImageControl::Decode() {
    DecodedPicture decoded = DecodePictureToFit(m_path, ScreenPixels());
    m_picture = std::move(decoded.image);
    m_fullSize = decoded.fullSize.isValid() ? decoded.fullSize : m_picture.size();
    m_decodedIn = ScreenPixels();
}

void CImageControl::paintEvent(QPaintEvent*) {
    // A control resized or moved to a screen of another ratio needs the picture at its new size.
    if (!m_path.empty() && m_decodedIn != ScreenPixels())
        Decode();
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QRect target = FitPicture(size(), m_fullSize);
    if (target.isEmpty() || m_picture.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_picture);
}

} // namespace vitrino
