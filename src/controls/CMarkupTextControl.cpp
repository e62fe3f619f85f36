/*
 * Shows word-wrapped markup by laying it out once and then copying the visible strip of a prepared
 * bitmap at each paint. Setters and resizes only ask for a repaint or mark the layout as stale;
 * the next paint does the work, so several changes in a row cost one layout. The scroll bar's
 * value is the only record of the position, used for painting and for link hits alike. Links are
 * looked up in the last layout.
 */
#include "CMarkupTextControl.h"

#include "PaperPalette.h"
#include "ResourceImages.h"
#include "desktop/BrowserLauncher.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace vitrino {

CMarkupTextControl::CMarkupTextControl(QWidget* parent)
    : QAbstractScrollArea(parent), m_fonts(MarkupFonts::Design()) {
    // The panel paints its words dark on white, so its scroll bar is paper too.
    UsePaperPalette(*this);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves arrive only while a button is down and the link cursor would not
    // appear on hovering.
    viewport()->setMouseTracking(true);
    setFocusPolicy(Qt::WheelFocus);
    // A line up or down moves one pixel; the page step becomes the line height after the first layout.
    verticalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setPageStep(10);
    verticalScrollBar()->setRange(0, 0);
}

void CMarkupTextControl::SetWindowText(const std::string& text) {
    m_text = text;
    // No flag is cleared here: EnsureLayout sees the new text by comparing it with the last one
    // laid out.
    viewport()->update();
}

void CMarkupTextControl::SetImageList(std::vector<QPixmap> images) {
    m_images = std::move(images);
    // The pictures are drawn into the bitmap, and the text comparison cannot notice that they
    // changed.
    m_layoutValid = false;
    viewport()->update();
}

int CMarkupTextControl::ScrollPosition() const {
    return verticalScrollBar()->value();
}

int CMarkupTextControl::ScrollMaximum() const {
    return verticalScrollBar()->maximum();
}

std::string CMarkupTextControl::DisplayText() const {
    std::string text = m_text;
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

void CMarkupTextControl::EnsureLayout() {
    const std::string text = DisplayText();
    if (text != m_laidOutText || !m_layoutValid)
        LayOut(text);
    m_laidOutText = text;
}

void CMarkupTextControl::LayOut(const std::string& text) {
    const QSize client = viewport()->size();
    m_layout = LayOutMarkup(text, QRect(QPoint(0, 0), client), m_fonts);
    const int height = std::max(m_layout.contentBottom, client.height());

    // The whole content is drawn once into a bitmap, so that scrolling is a copy; a text too long
    // for a sensible bitmap is drawn straight from its layout instead.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = QSize(std::max(1, client.width()), std::max(1, height)) * ratio;
    constexpr qint64 kMaxRenderingBytes = 64 * 1024 * 1024;
    m_rendering = QPixmap();
    // Four bytes a pixel, counted in 64 bits so that a very long text cannot overflow: 500 x 2000
    // at ratio 2 is 1000 x 4000 pixels, or 16,000,000 bytes, and fits.
    if (static_cast<qint64>(pixels.width()) * pixels.height() * 4 <= kMaxRenderingBytes) {
        m_rendering = QPixmap(pixels);
        m_rendering.setDevicePixelRatio(ratio);
        m_rendering.fill(m_background);
        QPainter painter(&m_rendering);
        PaintMarkup(painter, m_layout, m_fonts, m_images);
    }
    // Set before the range changes, because a resize caused by that must be able to clear the flag
    // again.
    m_layoutValid = true;

    // Setting the range may show or hide the scroll bar; the resulting resize lays out again.
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, std::max(0, height - client.height()));
    bar->setPageStep(m_layout.baseLineHeight);
    bar->setValue(0);
}

void CMarkupTextControl::paintEvent(QPaintEvent*) {
    EnsureLayout();
    QPainter painter(viewport());
    const QSize client = viewport()->size();
    painter.fillRect(viewport()->rect(), m_background);
    if (m_rendering.isNull()) {
        painter.translate(0, -ScrollPosition());
        PaintMarkup(painter, m_layout, m_fonts, m_images);
        return;
    }
    const qreal ratio = m_rendering.devicePixelRatio();
    // The bitmap is addressed in device pixels: at ratio 2 and position 50, a 300 x 200 viewport
    // copies an area of 600 x 400 from y = 100.
    const QRectF source(0, ScrollPosition() * ratio, client.width() * ratio, client.height() * ratio);
    painter.drawPixmap(QRectF(QPointF(0, 0), QSizeF(client)), m_rendering, source);
}

void CMarkupTextControl::resizeEvent(QResizeEvent* event) {
    m_layoutValid = false;
    QAbstractScrollArea::resizeEvent(event);
}

void CMarkupTextControl::scrollContentsBy(int, int) {
    viewport()->update();
}

// The pointer leads into m_layout.links and is good only until the next layout.
const MarkupLink* CMarkupTextControl::LinkAt(const QPoint& viewportPoint) const {
    const QPoint point(viewportPoint.x(), viewportPoint.y() + ScrollPosition());
    const auto hit = std::ranges::find_if(m_layout.links,
                                          [&](const MarkupLink& link) { return link.rect.contains(point); });
    return hit == m_layout.links.end() ? nullptr : &*hit;
}

void CMarkupTextControl::mouseMoveEvent(QMouseEvent* event) {
    if (LinkAt(event->position().toPoint()))
        viewport()->setCursor(LinkCursor(devicePixelRatio()));
    else
        viewport()->unsetCursor();
    QAbstractScrollArea::mouseMoveEvent(event);
}

void CMarkupTextControl::mousePressEvent(QMouseEvent* event) {
    const MarkupLink* link =
        event->button() == Qt::LeftButton ? LinkAt(event->position().toPoint()) : nullptr;
    if (!link) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    viewport()->setCursor(LinkCursor(devicePixelRatio()));
    // Copied because a layout during the call would replace the link.
    const std::string target = link->target;
    OpenLinkInBrowser(target);
}

void CMarkupTextControl::wheelEvent(QWheelEvent* event) {
    // One notch scrolls the desktop's number of lines, in lines of the panel's text.
    const int lines = QApplication::wheelScrollLines();
    // A touch pad's pixel count is taken as it is; otherwise one notch of 120 with 3 lines of 16
    // pixels gives 48. Multiplying first keeps parts of a notch: 40 gives 16.
    const int pixels = event->pixelDelta().isNull()
                           ? event->angleDelta().y() * lines * std::max(1, m_layout.baseLineHeight) / 120
                           : event->pixelDelta().y();
    QScrollBar* bar = verticalScrollBar();
    const int before = bar->value();
    bar->setValue(before - pixels);
    // At either end nothing moves, and the ignored event goes on to the parent.
    event->setAccepted(bar->value() != before);
}

} // namespace vitrino
