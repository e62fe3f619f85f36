/*
 * Renders a widget tree through Qt's normal paint path into a paint device whose engine notes down
 * texts and pictures and discards everything else. RecordDrawing owns the result; the device
 * supplies the window's measurements and hands out the engine, which appends to that result by
 * reference as widgets paint. Entries therefore stand in paint order, in device pixels, each with
 * the widget whose painter was active.
 */
#include "PaintRecorder.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

#include <climits>

namespace vitrino::test {
namespace {

// Keeps what is drawn, draws nothing. It claims every feature, so that the painter hands texts and
// pictures over as they are instead of turning them into paths first.
class RecordingEngine final : public QPaintEngine {
public:
    explicit RecordingEngine(Drawing& drawing) : QPaintEngine(AllFeatures), m_drawing(drawing) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return User; }

    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}

    void drawPixmap(const QRectF& target, const QPixmap&, const QRectF& source) override {
        Picture(target, source);
    }
    void drawImage(const QRectF& target, const QImage&, const QRectF& source,
                   Qt::ImageConversionFlags) override {
        Picture(target, source);
    }

    void drawTextItem(const QPointF& baseline, const QTextItem& item) override {
        if (item.text().trimmed().isEmpty())
            return;
        // Qt passes the baseline, so the top lies one ascent above it: baseline y 20, ascent 12
        // and descent 3 give a box from 8 to 23.
        const QRectF logical(baseline.x(), baseline.y() - item.ascent(), item.width(),
                             item.ascent() + item.descent());
        // Aligning rounds outward, so a partly covered pixel still counts; a text clipped away
        // entirely ends up empty and is not recorded.
        const QRect area = Visible(painter()->deviceTransform().mapRect(logical)).toAlignedRect();
        if (area.isEmpty())
            return;
        QColor ink = painter()->pen().color();
        ink.setAlphaF(ink.alphaF() * static_cast<float>(painter()->opacity()));
        m_drawing.texts.push_back({item.text(), area, ink, PaintedWidget()});
    }

private:
    void Picture(const QRectF& target, const QRectF& source) {
        // The full target is stored even when partly clipped, because it is compared with the full
        // source size; a clipped area would distort the pixel ratio.
        const QRectF area = painter()->deviceTransform().mapRect(target);
        if (!Visible(area).isEmpty())
            m_drawing.pictures.push_back({area, source.size(), PaintedWidget()});
    }

    // The part of a device rectangle inside the painter's clip and the widget's visible region.
    QRectF Visible(const QRectF& area) const {
        // Both clips count by their bounding rectangles only, so something inside a hole of the
        // clip is still visible here. The system clip is already in device pixels, while the
        // painter's own is logical and must be mapped first.
        QRectF visible = area.intersected(systemClip().boundingRect());
        if (painter()->hasClipping())
            visible =
                visible.intersected(painter()->deviceTransform().mapRect(painter()->clipBoundingRect()));
        return visible;
    }

    const QWidget* PaintedWidget() const {
        QPaintDevice* device = painter()->device();
        // The device type is checked before the cast, since a painter may also be opened on a
        // device that is no widget.
        return device->devType() == QInternal::Widget ? static_cast<const QWidget*>(device) : nullptr;
    }

    Drawing& m_drawing;
};

class RecordingDevice final : public QPaintDevice {
public:
    RecordingDevice(const QWidget& window, Drawing& drawing) : m_window(window), m_engine(drawing) {}

    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        // Width and height are reported in device pixels: 400 logical pixels at ratio 1.5 give
        // 600.
        const qreal ratio = m_window.devicePixelRatio();
        switch (metric) {
        case PdmWidth:
            return qRound(m_window.width() * ratio);
        case PdmHeight:
            return qRound(m_window.height() * ratio);
        case PdmWidthMM:
            return m_window.widthMM();
        case PdmHeightMM:
            return m_window.heightMM();
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return m_window.logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return m_window.logicalDpiY();
        case PdmDevicePixelRatio:
            return qRound(ratio);
        case PdmDevicePixelRatioScaled:
            // The scaled metric keeps the fraction that the plain one loses: ratio 1.5 is rounded
            // to 2 there.
            return qRound(ratio * devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        }
        return 0;
    }

private:
    const QWidget& m_window;
    // Mutable because paintEngine() is const yet must return a pointer to a modifiable engine.
    mutable RecordingEngine m_engine;
};

} // namespace

Drawing RecordDrawing(QWidget& window) {
    Drawing drawing;
    RecordingDevice device(window, drawing);
    window.render(&device);
    return drawing;
}

} // namespace vitrino::test
