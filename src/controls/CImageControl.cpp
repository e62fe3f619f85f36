#include "CImageControl.h"

#include "PictureFitting.h"
#include "qt/QtText.h"

#include <QImageReader>
#include <QPainter>

namespace vitrino {

CImageControl::CImageControl(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool CImageControl::LoadPicture(const std::string& path) {
    QImageReader reader(PathToQString(path));
    reader.setAutoTransform(true);
    m_picture = reader.read(); // null when the file is missing or damaged
    // Repainted either way, or a failed load would leave the previous picture on the screen.
    repaint();
    return HasPicture();
}

void CImageControl::ClearPicture() {
    m_picture = QImage();
    repaint();
}

void CImageControl::ShowPicture(const std::string& path) {
    if (path.empty())
        ClearPicture();
    else
        LoadPicture(path);
}

void CImageControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QRect target = FitPicture(size(), m_picture.size());
    if (target.isEmpty())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_picture);
}

} // namespace vitrino
