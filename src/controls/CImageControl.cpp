#include "CImageControl.h"

#include "PictureFitting.h"
#include "QtText.h"

#include <QImageReader>
#include <QPainter>

namespace vitrino {

CImageControl::CImageControl(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool CImageControl::LoadPicture(const std::string& path) {
    m_picture = QImage();
    QImageReader reader(PathToQString(path));
    reader.setAutoTransform(true);
    QImage picture = reader.read();
    if (picture.isNull())
        return false;
    m_picture = std::move(picture);
    repaint();
    return true;
}

void CImageControl::ClearPicture() {
    m_picture = QImage();
    repaint();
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
