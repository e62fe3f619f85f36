/*
 * Draws the picture of a catalogue entry with QPainter instead of loading artwork: an emblem for a
 * category, a badge for a series, and a figure, car, leaflet, instruction sheet, puzzle piece or
 * comic page for an item. The constructor reads the table once and keeps each category's place and
 * the series that hold assembly instructions, so the table must be filled before that. Draw then
 * picks a method by the entry's Typ. Each of these methods hands Picture a colour, a caption and a
 * callback, and Picture paints background, callback and caption in that order. Shapes and colours
 * follow from ids, places and names, so equal entries give equal drawings.
 */
#include "DemoPictures.h"

#include "interchange/PaketTabelle.h"
#include "model/VitrinoObject.h"
#include "text/TextCodec.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cmath>
#include <functional>
#include <numbers>

namespace vitrino::demo {
namespace {

// Pixels kept free at the bottom for the caption. Picture ends the drawing area 4 pixels above
// this band, so changing the value also changes the room that every drawing gets.
constexpr int kCaptionHeight = 34;
const QColor kInk(45, 45, 55);
const QColor kPaper(252, 252, 248);

// One colour per category place; the series colours are spread around the colour circle instead.
const QColor kCategoryColours[] = {
    QColor(196, 120, 40),  QColor(140, 70, 190), QColor(150, 40, 40),  QColor(30, 140, 70),
    QColor(110, 120, 135), QColor(40, 100, 190), QColor(210, 150, 20), QColor(220, 60, 110),
};

// Entry names are held in Windows-1252. They go through UTF-8 to become a QString, without which
// an umlaut would neither print properly nor match the colour words in VariantColour.
QString Text(const std::string& cp1252) {
    return QString::fromStdString(Utf8FromCp1252(cp1252));
}

// Round caps and joins keep the corners of stars, gears and hats from growing long spikes at
// larger widths.
QPen Outline(const QColor& colour, qreal width = 2.0) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The size is set in pixels, not points, so text keeps its proportion to the pixel-based layouts
// whatever the screen resolution. Like all Qt text drawing it needs a running QGuiApplication.
QFont Font(int pixels, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

using Drawing = std::function<void(QPainter&, QRectF)>;

// The frame every picture shares: a pale background in the colour given, the drawing in the area
// above the caption, and the name in the caption, on two lines when it needs them.
QImage Picture(const QColor& colour, const QString& caption, const Drawing& drawing) {
    // A new QImage holds undefined pixels, so the background fill must cover the whole image
    // before anything else is drawn.
    QImage image(DemoPictures::kSize, QImage::Format_RGB32);
    const QRectF all(QPointF(0, 0), QSizeF(DemoPictures::kSize));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Only the hue of the given colour is used here. Saturation 28 and value 250 are fixed, which
    // keeps every background pale however dark the colour itself is.
    p.fillRect(all, QColor::fromHsv(colour.hsvHue(), 28, 250));
    drawing(p, all.adjusted(8, 8, -8, -kCaptionHeight - 4));
    // The band is painted after the drawing, so whatever a drawing lets hang below its area
    // disappears under the caption.
    const QRectF band(0, all.bottom() - kCaptionHeight, all.width(), kCaptionHeight);
    p.fillRect(band, Qt::white);
    p.fillRect(QRectF(band.topLeft(), QSizeF(band.width(), 3)), colour);
    const QRectF text = band.adjusted(5, 3, -5, 0);
    // The caption is measured at 12 pixels bold against the band's width less 5 pixels on each
    // side. If it is wider, it drops to 11 pixels and the word wrap below breaks it at a space.
    const bool fits = QFontMetrics(Font(12, true)).horizontalAdvance(caption) <= text.width();
    // Font and pen are set again here because the drawing callback leaves the painter in whatever
    // state it last used.
    p.setFont(Font(fits ? 12 : 11, true));
    p.setPen(kInk);
    p.drawText(text, Qt::AlignCenter | Qt::TextWordWrap, caption);
    return image;
}

// A little collectible figure: a body, a head with eyes, and a head-dress of one of several kinds,
// chosen by the figure's id.
void Figure(QPainter& p, QPointF foot, qreal height, const QColor& colour, int id) {
    // All parts are fractions of height, so the same code serves the large item picture and the 30
    // pixel figure in a comic panel. The foot is the bottom centre of the body, and height runs
    // from there to the top of the head; hats and ears rise above it.
    const qreal w = height * 0.6;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(QRectF(foot.x() - w * 0.6, foot.y() - 5, w * 1.2, 10));

    p.setPen(Outline(colour.darker(160)));
    p.setBrush(colour);
    // The body takes the lower 62% and the head, starting at the top, 44% of the height. They
    // overlap by 6%, so no gap shows at the neck.
    const QRectF body(foot.x() - w / 2, foot.y() - height * 0.62, w, height * 0.62);
    const QRectF head(foot.x() - w * 0.36, foot.y() - height, w * 0.72, height * 0.44);
    // arms
    p.drawEllipse(
        QRectF(body.left() - w * 0.14, body.top() + body.height() * 0.2, w * 0.3, body.height() * 0.5));
    p.drawEllipse(
        QRectF(body.right() - w * 0.16, body.top() + body.height() * 0.2, w * 0.3, body.height() * 0.5));
    p.drawEllipse(body);
    p.setBrush(colour.lighter(130));
    p.drawEllipse(body.adjusted(w * 0.22, body.height() * 0.3, -w * 0.22, -body.height() * 0.12));

    // head-dress behind or on the head
    p.setBrush(colour.darker(125));
    // Item ids are the series id times 100 plus the place, and 100 is a multiple of 5, so
    // consecutive items run through the five kinds in turn: 10103 gives 3, the crown. Kinds 0 to 2
    // are drawn before the head, which then covers their lower ends.
    switch (id % 5) {
    case 0: // round ears
        p.drawEllipse(QRectF(head.left() - 4, head.top() - 6, head.width() * 0.38, head.width() * 0.38));
        p.drawEllipse(QRectF(head.right() - head.width() * 0.38 + 4, head.top() - 6, head.width() * 0.38,
                             head.width() * 0.38));
        break;
    case 1: { // pointed hat
        QPainterPath hat;
        hat.moveTo(head.left() - 2, head.top() + head.height() * 0.35);
        hat.lineTo(head.center().x() + 6, head.top() - height * 0.32);
        hat.lineTo(head.right() + 2, head.top() + head.height() * 0.35);
        hat.closeSubpath();
        p.drawPath(hat);
        break;
    }
    case 2: // long ears
        p.drawEllipse(
            QRectF(head.left() + 2, head.top() - height * 0.25, head.width() * 0.26, height * 0.34));
        p.drawEllipse(QRectF(head.right() - head.width() * 0.26 - 2, head.top() - height * 0.25,
                             head.width() * 0.26, height * 0.34));
        break;
    // Kinds 3 and 4 sit on the front of the head and have to wait until it is drawn.
    default:
        break;
    }
    p.setBrush(colour.lighter(115));
    p.drawEllipse(head);
    if (id % 5 == 3) { // crown
        QPainterPath crown;
        const qreal top = head.top() - height * 0.12;
        crown.moveTo(head.left() + 4, head.top() + 6);
        crown.lineTo(head.left() + 2, top);
        crown.lineTo(head.left() + head.width() * 0.3, head.top() - 2);
        crown.lineTo(head.center().x(), top - 4);
        crown.lineTo(head.right() - head.width() * 0.3, head.top() - 2);
        crown.lineTo(head.right() - 2, top);
        crown.lineTo(head.right() - 4, head.top() + 6);
        crown.closeSubpath();
        p.setBrush(QColor(240, 200, 40));
        p.setPen(Outline(QColor(170, 130, 20)));
        p.drawPath(crown);
    } else if (id % 5 == 4) { // cap with a brim
        p.setBrush(colour.darker(140));
        // Qt counts these angles in sixteenths of a degree, so 180 * 16 from 0 is the upper half
        // of the ellipse.
        p.drawChord(head.adjusted(0, -4, 0, 0), 0, 180 * 16);
        p.drawRoundedRect(
            QRectF(head.center().x() - 2, head.top() + head.height() * 0.42 - 4, head.width() * 0.7, 5), 2,
            2);
    }
    // eyes and smile
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const qreal eye = head.width() * 0.18;
    const QPointF left(head.center().x() - head.width() * 0.18, head.center().y());
    const QPointF right(head.center().x() + head.width() * 0.18, head.center().y());
    p.drawEllipse(left, eye / 2, eye / 2);
    p.drawEllipse(right, eye / 2, eye / 2);
    p.setBrush(kInk);
    p.drawEllipse(left, eye / 4, eye / 4);
    p.drawEllipse(right, eye / 4, eye / 4);
    p.setPen(Outline(kInk, 1.5));
    p.setBrush(Qt::NoBrush);
    // Angles run anticlockwise from three o'clock: starting at 200 degrees and sweeping 140 ends
    // at 340, passing 270 at the bottom, which bends the mouth into a smile.
    p.drawArc(QRectF(head.center().x() - eye, head.center().y() + eye * 0.2, eye * 2, eye * 1.4), 200 * 16,
              140 * 16);
}

// A kit: a little car with a cabin, two wheels and a light.
void Vehicle(QPainter& p, QRectF area, const QColor& colour) {
    // The car is laid out in fixed pixels around the centre and does not scale with the area. It
    // spans 124 pixels across, and 75 down from the cabin roof at -34 to the bottom of the wheels
    // at +41.
    const QPointF c = area.center();
    p.setPen(Outline(colour.darker(160)));
    p.setBrush(colour.lighter(120));
    p.drawRoundedRect(QRectF(c.x() - 28, c.y() - 34, 50, 30), 8, 8);
    p.setBrush(QColor(200, 230, 250));
    p.drawRoundedRect(QRectF(c.x() - 20, c.y() - 28, 34, 18), 4, 4);
    p.setBrush(colour);
    // The chassis comes after the cabin and overlaps its lowest 4 pixels, hiding the cabin's
    // bottom edge.
    p.drawRoundedRect(QRectF(c.x() - 62, c.y() - 8, 124, 34), 10, 10);
    p.setBrush(QColor(250, 220, 80));
    p.drawEllipse(QPointF(c.x() + 54, c.y() + 4), 5, 5);
    for (const qreal x : {c.x() - 34, c.x() + 34}) {
        p.setBrush(kInk);
        p.drawEllipse(QPointF(x, c.y() + 26), 15, 15);
        p.setBrush(QColor(200, 200, 205));
        p.drawEllipse(QPointF(x, c.y() + 26), 6, 6);
    }
}

// Uses the pen and brush the caller has set. Corners alternate between the two radii, so a star
// with 5 points has 10 corners, 36 degrees apart.
void Star(QPainter& p, QPointF centre, qreal outer, qreal inner, int points = 5) {
    QPainterPath star;
    for (int i = 0; i < points * 2; ++i) {
        const qreal radius = i % 2 == 0 ? outer : inner;
        // Since y grows downwards, starting at minus a quarter turn puts the first tip straight
        // up.
        const qreal angle = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        const QPointF point = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        i == 0 ? star.moveTo(point) : star.lineTo(point);
    }
    star.closeSubpath();
    p.drawPath(star);
}

// A jigsaw piece: a square with a knob on top and on the right and a hollow on the left.
QPainterPath PuzzlePiece(QRectF square) {
    // This is the radius of the knobs. They reach 1.4 radii beyond the square while the hollow
    // goes one radius into it: with a side of 100, the piece sticks out 28 at the top and right
    // and is cut in by 20 on the left. Callers must leave that room.
    const qreal knob = square.width() * 0.2;
    QPainterPath piece;
    piece.moveTo(square.topLeft());
    piece.lineTo(square.center().x() - knob, square.top());
    // The circle's centre lies 0.4 radii above the edge, and the negative sweep leads over its
    // top. arcTo joins the edge to the start of the arc by a short straight line, which forms the
    // neck.
    piece.arcTo(QRectF(square.center().x() - knob, square.top() - knob * 1.4, knob * 2, knob * 2), 180, -180);
    piece.lineTo(square.topRight());
    piece.lineTo(square.right(), square.center().y() - knob);
    piece.arcTo(QRectF(square.right() - knob * 0.6, square.center().y() - knob, knob * 2, knob * 2), 90,
                -180);
    piece.lineTo(square.bottomRight());
    piece.lineTo(square.bottomLeft());
    piece.lineTo(square.left(), square.center().y() + knob);
    // Here the circle is centred on the edge itself, and the positive sweep from bottom to top
    // passes through the inside of the square, giving a hollow instead of a knob.
    piece.arcTo(QRectF(square.left() - knob, square.center().y() - knob, knob * 2, knob * 2), 270, 180);
    piece.closeSubpath();
    return piece;
}

// Each tooth takes four points, two on the outer radius and two on the inner, so 10 teeth make 40
// points, 9 degrees apart.
void Gear(QPainter& p, QPointF centre, qreal radius) {
    QPainterPath gear;
    const int teeth = 10;
    for (int i = 0; i < teeth * 4; ++i) {
        const qreal r = (i % 4 < 2) ? radius : radius * 0.78;
        const qreal angle = i * 2 * std::numbers::pi / (teeth * 4);
        const QPointF point = centre + QPointF(r * std::cos(angle), r * std::sin(angle));
        i == 0 ? gear.moveTo(point) : gear.lineTo(point);
    }
    gear.closeSubpath();
    // With the path's default odd-even filling, an ellipse inside the outline is left out, so this
    // becomes the hole for the axle.
    gear.addEllipse(centre, radius * 0.3, radius * 0.3);
    p.drawPath(gear);
}

// The emblem of a category, by its place: paw, star, shield, ball, medal, gear, puzzle piece,
// speech bubble.
void Emblem(QPainter& p, QRectF area, int place) {
    const QColor colour = kCategoryColours[place % std::size(kCategoryColours)];
    // Every measure below is a multiple of r, so an emblem fits both the full picture and a small
    // cell of the overview. The factor 0.42 leaves a margin for outlines and parts that go a
    // little past r.
    const qreal size = std::min(area.width(), area.height());
    const QPointF c = area.center();
    const qreal r = size * 0.42;
    p.setPen(Outline(colour.darker(150), std::max(1.0, size / 50)));
    p.setBrush(colour);
    switch (place % 8) {
    case 0: // paw
        p.drawEllipse(QRectF(c.x() - r * 0.55, c.y() - r * 0.05, r * 1.1, r * 0.9));
        for (int toe = 0; toe < 4; ++toe) {
            // The four toes stand at 207, 248.4, 289.8 and 331.2 degrees, a fan above the pad,
            // because with y growing downwards these angles point up.
            const qreal angle = std::numbers::pi * (1.15 + toe * 0.23);
            const QPointF at = c + QPointF(r * 0.75 * std::cos(angle), r * 0.75 * std::sin(angle) + r * 0.1);
            p.drawEllipse(at, r * 0.2, r * 0.26);
        }
        break;
    case 1:
        Star(p, c, r, r * 0.45);
        break;
    case 2: { // shield with a cross
        QPainterPath shield;
        shield.moveTo(c.x() - r * 0.8, c.y() - r);
        shield.lineTo(c.x() + r * 0.8, c.y() - r);
        shield.lineTo(c.x() + r * 0.8, c.y());
        shield.quadTo(c.x() + r * 0.7, c.y() + r * 0.7, c.x(), c.y() + r);
        shield.quadTo(c.x() - r * 0.7, c.y() + r * 0.7, c.x() - r * 0.8, c.y());
        shield.closeSubpath();
        p.drawPath(shield);
        p.setPen(Outline(Qt::white, r * 0.18));
        p.drawLine(QPointF(c.x(), c.y() - r * 0.75), QPointF(c.x(), c.y() + r * 0.7));
        p.drawLine(QPointF(c.x() - r * 0.55, c.y() - r * 0.2), QPointF(c.x() + r * 0.55, c.y() - r * 0.2));
        break;
    }
    case 3: // ball
        p.setBrush(Qt::white);
        p.drawEllipse(c, r, r);
        p.setBrush(colour);
        // An inner radius of three quarters of the outer makes the star look almost like a
        // pentagon. The seams below use the same angles as its tips and run from them to the rim.
        Star(p, c, r * 0.4, r * 0.3);
        for (int i = 0; i < 5; ++i) {
            const qreal angle = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5;
            p.drawLine(c + QPointF(r * 0.4 * std::cos(angle), r * 0.4 * std::sin(angle)),
                       c + QPointF(r * std::cos(angle), r * std::sin(angle)));
        }
        break;
    case 4: // medal on a ribbon
        // The ribbon goes first so that the disc covers its lower end.
        p.setBrush(QColor(200, 60, 60));
        p.drawPolygon(QPolygonF({c + QPointF(-r * 0.5, -r), c + QPointF(r * 0.5, -r), c + QPointF(r * 0.2, 0),
                                 c + QPointF(-r * 0.2, 0)}));
        p.setBrush(QColor(215, 215, 225));
        p.drawEllipse(c + QPointF(0, r * 0.3), r * 0.65, r * 0.65);
        p.setBrush(colour);
        Star(p, c + QPointF(0, r * 0.3), r * 0.4, r * 0.18);
        break;
    case 5:
        Gear(p, c, r);
        break;
    case 6:
        p.drawPath(PuzzlePiece(QRectF(c.x() - r * 0.75, c.y() - r * 0.55, r * 1.3, r * 1.3)));
        break;
    default: { // speech bubble
        QPainterPath bubble;
        bubble.addRoundedRect(QRectF(c.x() - r, c.y() - r * 0.8, r * 2, r * 1.3), r * 0.3, r * 0.3);
        QPainterPath tail;
        tail.moveTo(c.x() - r * 0.4, c.y() + r * 0.4);
        tail.lineTo(c.x() - r * 0.6, c.y() + r);
        tail.lineTo(c.x(), c.y() + r * 0.4);
        tail.closeSubpath();
        // Joining both shapes before drawing gives one outline, with no line across the root of
        // the tail.
        p.drawPath(bubble.united(tail));
        p.setPen(Outline(Qt::white, r * 0.12));
        for (int line = 0; line < 3; ++line)
            p.drawLine(QPointF(c.x() - r * 0.65, c.y() - r * 0.45 + line * r * 0.3),
                       QPointF(c.x() + r * (line == 2 ? 0.2 : 0.65), c.y() - r * 0.45 + line * r * 0.3));
        break;
    }
    }
}

// A sheet of paper with a band in the series' colour at the top and grey lines of text.
QRectF Sheet(QPainter& p, QRectF area, const QColor& colour, qreal width) {
    // The rectangle is returned so that callers place their content relative to the sheet. The
    // colour band ends 15 pixels below its top, so content should start lower than that.
    const QRectF sheet(area.center().x() - width / 2, area.top() + 2, width, area.height() - 4);
    p.setPen(Outline(kInk.lighter(200), 1.2));
    p.setBrush(kPaper);
    p.drawRect(sheet);
    p.fillRect(QRectF(sheet.left() + 1, sheet.top() + 1, sheet.width() - 1, 14), colour);
    return sheet;
}

void TextLines(QPainter& p, QRectF area, int lines) {
    p.setPen(Outline(QColor(170, 170, 175), 2));
    for (int line = 0; line < lines; ++line) {
        const qreal y = area.top() + line * 9;
        // Lines end 0, 10 and 20 pixels short of the right edge in turn, like a ragged paragraph.
        // Only the line count limits how far down they go, at 9 pixels each; the height of the
        // area is not looked at.
        p.drawLine(QPointF(area.left(), y), QPointF(area.right() - (line % 3) * 10, y));
    }
}

void Leaflet(QPainter& p, QRectF area, const QColor& colour, int id) {
    const QRectF sheet = Sheet(p, area, colour, 90);
    // The foot is at 62 and the shadow reaches 5 pixels lower, to 67, which keeps it clear of the
    // text starting at 72.
    Figure(p, QPointF(sheet.center().x(), sheet.top() + 62), 44, colour, id);
    TextLines(p, QRectF(sheet.left() + 10, sheet.top() + 72, sheet.width() - 20, 30), 4);
}

void Instruction(QPainter& p, QRectF area, const QColor& colour) {
    const QRectF sheet = Sheet(p, area, colour, 150);
    p.setPen(Outline(kInk.lighter(200), 1));
    p.drawLine(QPointF(sheet.center().x(), sheet.top() + 15), QPointF(sheet.center().x(), sheet.bottom()));
    p.setFont(Font(13, true));
    for (int step = 0; step < 4; ++step) {
        // Two columns and two rows: the boxes cover 10 to 65 and 85 to 140 of the sheet's 150
        // pixels, leaving the fold at 75 free between them.
        const QRectF box(sheet.left() + 10 + (step % 2) * 75, sheet.top() + 22 + (step / 2) * 44, 55, 36);
        p.setPen(Outline(colour.darker(140), 1.5));
        p.setBrush(Qt::white);
        p.drawRect(box);
        p.setBrush(colour);
        // The block's left edge moves 2 pixels per step while its right edge stays put, so its
        // width shrinks from 16 to 10 and the four steps look different.
        p.drawRect(QRectF(box.center().x() - 4 + step * 2, box.center().y() - 4, 16 - step * 2, 12));
        p.setPen(kInk);
        p.drawText(box.adjusted(3, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, QString::number(step + 1));
    }
}

void Comic(QPainter& p, QRectF area, const QColor& colour, int id) {
    const QRectF sheet = Sheet(p, area, colour, 100);
    for (int panel = 0; panel < 4; ++panel) {
        const QRectF box(sheet.left() + 6 + (panel % 2) * 45, sheet.top() + 20 + (panel / 2) * 44, 42, 40);
        p.setPen(Outline(kInk, 1.2));
        // The id chooses the tinted panel, and the one after it gets the figure. For id 10106 the
        // remainder by 4 is 2, so panel 2 is tinted and the figure stands in panel 3; the other
        // panels get speech bubbles.
        p.setBrush(panel == id % 4 ? colour.lighter(160) : QColor(255, 250, 225));
        p.drawRect(box);
        if (panel == (id + 1) % 4) {
            Figure(p, QPointF(box.center().x(), box.bottom() - 4), 30, colour, id);
        } else {
            p.setPen(Outline(kInk, 1));
            p.setBrush(Qt::white);
            p.drawEllipse(QRectF(box.left() + 5, box.top() + 5, 30, 16));
        }
    }
}

void Puzzle(QPainter& p, QRectF area, const QColor& colour, int piece) {
    const qreal size = area.height() * 0.72;
    // The knobs add weight at the top and right, so the square is moved 6 pixels left and down. In
    // an area 100 high, the side is 72 and the knob rises about 20, so the piece reaches 50 above
    // the centre and 42 below.
    const QRectF square(area.center().x() - size / 2 - 6, area.center().y() - size / 2 + 6, size, size);
    p.setPen(Outline(colour.darker(160), 2));
    p.setBrush(colour);
    p.drawPath(PuzzlePiece(square));
    p.setFont(Font(30, true));
    p.setPen(Qt::white);
    p.drawText(square, Qt::AlignCenter, QString::number(piece));
}

// The colour a variant's name gives in brackets at its end, or a shifted tone of the series'.
QColor VariantColour(const QString& name, const QColor& series) {
    static const std::pair<const char*, QColor> kColours[] = {
        {"rot", QColor(210, 40, 40)},    {"blau", QColor(40, 90, 210)},
        {"grün", QColor(40, 160, 60)},   {"gelb", QColor(235, 200, 30)},
        {"weiß", QColor(240, 240, 240)}, {"grau", QColor(130, 130, 140)},
        {"rosa", QColor(240, 150, 190)}, {"lila", QColor(150, 80, 200)},
        {"hell", series.lighter(150)},   {"matt", QColor::fromHsv(series.hsvHue(), 60, 170)},
    };
    // The whole bracket has to match, not just the word: a name ending in "(rot)" matches, while
    // one ending in "(dunkelrot)" does not.
    for (const auto& [word, colour] : kColours)
        if (name.endsWith(QStringLiteral("(") + QString::fromUtf8(word) + QStringLiteral(")")))
            return colour;
    // Any other name turns the series hue by a sixth of the circle, with the modulo keeping it
    // below 360: hue 330 becomes 30.
    return QColor::fromHsv((series.hsvHue() + 60) % 360, series.hsvSaturation(), series.value());
}

// Reads the number after the first "Teil ": from "Teil 3 von 6" the rest is "3 von 6", and its
// first word gives 3. A name without that word counts as piece 1, and one with no number after it
// gives 0.
int PieceNumber(const QString& name) {
    const qsizetype teil = name.indexOf(QStringLiteral("Teil "));
    return teil < 0 ? 1 : name.mid(teil + 5).section(QLatin1Char(' '), 0, 0).toInt();
}

} // namespace

DemoPictures::DemoPictures(const PaketTabelle& paket) : m_paket(paket) {
    PaketObject entry;
    int place = 0;
    // Places are numbered from 0 in slot order, not taken from the ids, so the order of the
    // categories in the table decides their emblems and colours. Slots that cannot be read are
    // skipped.
    for (int slot = 0; slot < paket.GetCount(); ++slot) {
        if (!paket.ReadAt(entry, slot))
            continue;
        if (entry.Typ == TypKategorie)
            m_categoryPlaces.emplace(entry.Nummer, place++);
        else if (entry.Typ == TypAufbauanleitung)
            m_kitSeries.insert(entry.ParentNummer);
    }
}

// Id 101 gives 13888.3, which leaves hue 208 after whole turns; 102 gives 345 and 103 gives 123.
// Saturation and brightness are fixed, so series differ by hue alone, and items reuse the colour
// through their ParentNummer.
QColor DemoPictures::SeriesColour(int seriesId) const {
    // Steps of the golden angle around the colour circle keep neighbouring series apart.
    return QColor::fromHsv(static_cast<int>(std::fmod(seriesId * 137.508, 360.0)), 170, 205);
}

QImage DemoPictures::Draw(const PaketObject& entry) const {
    switch (entry.Typ) {
    case TypKategorie:
        return DrawCategory(entry);
    case TypSerie:
        return DrawSeries(entry);
    default:
        return DrawItem(entry);
    }
}

QImage DemoPictures::DrawCategory(const PaketObject& entry) const {
    // A category that was not in the table at construction falls back to place 0 and gets the
    // first emblem.
    const int place = m_categoryPlaces.count(entry.Nummer) ? m_categoryPlaces.at(entry.Nummer) : 0;
    const QColor colour = kCategoryColours[place % std::size(kCategoryColours)];
    return Picture(colour, Text(entry.GetName()), [&](QPainter& p, QRectF area) { Emblem(p, area, place); });
}

QImage DemoPictures::DrawAllCategories() const {
    return Picture(QColor(90, 90, 100), QStringLiteral("Alle Kategorien"), [&](QPainter& p, QRectF area) {
        // At least 1, so that an empty table neither divides by zero columns nor gives a blank
        // picture; it shows the first emblem.
        const int count = std::max<int>(1, static_cast<int>(m_categoryPlaces.size()));
        // Two rows with the odd one rounded up: 7 or 8 categories make 4 columns, with 7 leaving
        // the last cell empty. A single category gets the full height.
        const int columns = (count + 1) / 2;
        const qreal width = area.width() / columns;
        const qreal height = area.height() / (count > 1 ? 2 : 1);
        for (int place = 0; place < count; ++place)
            Emblem(p,
                   QRectF(area.left() + (place % columns) * width, area.top() + (place / columns) * height,
                          width, height)
                       .adjusted(2, 2, -2, -2),
                   place);
    });
}

QImage DemoPictures::DrawSeries(const PaketObject& entry) const {
    const QColor colour = SeriesColour(entry.Nummer);
    const QString name = Text(entry.GetName());
    const QString year = QString::number(entry.Jahr);
    return Picture(colour, name, [&](QPainter& p, QRectF area) {
        // The year band ends 40 pixels below the badge's top and the name starts at 44, so a
        // wrapped name stays clear of the year.
        const QRectF badge = area.adjusted(6, 4, -6, 0);
        p.setPen(Outline(colour.darker(150), 3));
        p.setBrush(colour);
        p.drawRoundedRect(badge, 16, 16);
        const QRectF yearBand(badge.center().x() - 40, badge.top() + 10, 80, 30);
        p.setPen(Qt::NoPen);
        p.setBrush(colour.darker(150));
        p.drawRoundedRect(yearBand, 15, 15);
        p.setPen(Qt::white);
        p.setFont(Font(22, true));
        p.drawText(yearBand, Qt::AlignCenter, year);
        p.setFont(Font(15, true));
        p.drawText(badge.adjusted(10, 44, -10, -6), Qt::AlignCenter | Qt::TextWordWrap, name);
        p.setBrush(Qt::white);
        // The pen is dropped only now, as the texts above are drawn with it.
        p.setPen(Qt::NoPen);
        Star(p, QPointF(badge.left() + 20, badge.top() + 25), 9, 4);
        Star(p, QPointF(badge.right() - 20, badge.top() + 25), 9, 4);
    });
}

QImage DemoPictures::DrawItem(const PaketObject& entry) const {
    const QColor colour = SeriesColour(entry.ParentNummer);
    const QString name = Text(entry.GetName());
    const int id = entry.Nummer;
    return Picture(colour, name, [&](QPainter& p, QRectF area) {
        // The figure stands 4 pixels above the lower edge. At 0.74 of the area's height, a pointed
        // hat, which adds 0.32 of the figure, brings the total to about 0.98 of the area.
        const QPointF foot(area.center().x(), area.bottom() - 4);
        // Room above the head for a hat or ears.
        const qreal height = area.height() * 0.74;
        switch (entry.Typ) {
        case TypBeipackzettel:
            Leaflet(p, area, colour, id);
            break;
        case TypAufbauanleitung:
            Instruction(p, area, colour);
            break;
        case TypVariante:
            Figure(p, foot, height, VariantColour(name, colour), id);
            // The gold star in the corner marks a variant, even when its colour comes close to
            // that of the series.
            p.setPen(Outline(QColor(170, 130, 20), 1.5));
            p.setBrush(QColor(245, 200, 40));
            Star(p, QPointF(area.right() - 28, area.top() + 22), 18, 8);
            break;
        case TypPuzzel:
            Puzzle(p, area, colour, PieceNumber(name));
            break;
        case TypComic:
            Comic(p, area, colour, id);
            break;
        default:
            // Reached by TypFigur and by any kind not listed above.
            if (m_kitSeries.count(entry.ParentNummer))
                Vehicle(p, area, colour);
            else
                Figure(p, foot, height, colour, id);
            break;
        }
    });
}

} // namespace vitrino::demo
