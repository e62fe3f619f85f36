// Draws the program's bitmaps and writes them as PNG files into the folder given on the command
// line (src/res/): each bitmap as "bitmap<id>.png" and, for screens of device pixel ratio 2, the
// same drawing at twice the size as "bitmap<id>@2x.png". The committed PNGs are this program's
// output; run it again after changing a drawing or a toolbar.

#include "res/ToolbarResources.h"

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace {

using vitrino::kToolbarSeparator;

// Size of one toolbar button in the units of the drawings, width before height. The coordinates in
// ButtonDrawings() refer to this box of 22 by 20, whatever scale is rendered.
constexpr QSize kButton(22, 20);
// No drawing may use a key colour as an opaque colour of its own: after flattening, such pixels
// could not be told from the background and would turn transparent with it.
const QColor kToolbarKey(255, 0, 255);  // transparent colour of the toolbar strips
const QColor kRowImageKey(128, 0, 128); // transparent colour of the row image strips

const QColor kInk(40, 40, 48);
const QColor kPaper(255, 255, 255);
const QColor kBlue(40, 100, 200);
const QColor kGreen(30, 150, 60);
const QColor kRed(200, 30, 30);
const QColor kGold(235, 180, 30);
const QColor kFigure(245, 150, 40);

using Drawing = std::function<void(QPainter&)>;

// The round cap is what makes drawPoint() with a wide pen give a round dot, as in the information
// and warning signs. The width is in drawing units and grows with the painter's scale: 1.0 is one
// pixel at 1× and two at 2×.
QPen Pen(const QColor& colour, qreal width = 1.0) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Draws antialiased at `scale` times the size (the drawings are made for 1×), then flattens onto the
// key colour: pixels at least half covered become opaque, the rest the key, so the strip keeps hard
// edges against any toolbar background.
QImage Render(QSize size, int scale, const Drawing& drawing, const QColor& key) {
    const QSize pixels = size * scale;
    QImage image(pixels, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it has to be cleared before anything is drawn. Alpha
    // 0 also marks what the drawing leaves untouched.
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are read back below.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        drawing(painter);
    }
    QImage flat(pixels, QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // The alpha value is only compared, never blended: a pixel of alpha 200 keeps its own
            // colour at full strength, one of 127 becomes the key. Blending would leave a fringe
            // of mixed key colour around the shape, which no longer equals the key and would stay
            // visible.
            flat.setPixelColor(x, y,
                               pixel.alpha() >= 128 ? QColor(pixel.red(), pixel.green(), pixel.blue()) : key);
        }
    }
    return flat;
}

// Shapes shared by several buttons.
void Document(QPainter& p, QRectF r) {
    // A sheet whose upper right corner is cut off by 4 units. For the rectangle (4.5, 2.5, 12, 16)
    // the cut runs from (12.5, 2.5) to (16.5, 6.5). Coordinates ending in .5 put the middle of a
    // line one unit wide on the middle of a pixel, so that it fills one pixel column and does not
    // half cover two.
    QPainterPath page;
    page.moveTo(r.left(), r.top());
    page.lineTo(r.right() - 4, r.top());
    page.lineTo(r.right(), r.top() + 4);
    page.lineTo(r.right(), r.bottom());
    page.lineTo(r.left(), r.bottom());
    page.closeSubpath();
    p.setPen(Pen(kInk));
    p.setBrush(kPaper);
    p.drawPath(page);
}

// Rows of text, 3 units apart, the first 4.5 below the top of r and inset by 2.5 at both sides.
// Nothing is clipped at the bottom, so the caller picks a count that fits: with top 1.5 and 4
// lines they lie at 6, 9, 12 and 15.
void Lines(QPainter& p, QRectF r, int count, const QColor& colour) {
    p.setPen(Pen(colour));
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(r.left() + 2.5, r.top() + 4.5 + i * 3),
                   QPointF(r.right() - 2.5, r.top() + 4.5 + i * 3));
}

// A little collectible figure: a round head on an egg-shaped body.
void Figure(QPainter& p, QPointF foot, qreal height, const QColor& body, bool dashed = false) {
    // foot is the middle of the lower edge and height the total height. For height 10 the body is
    // 6.2 wide and reaches 6.2 up, while the head spans 5.8 to 10 above the foot; the overlap of
    // 0.4 joins the two. The head comes second and so covers the top of the body.
    const qreal w = height * 0.62;
    p.setPen(dashed ? QPen(kInk, 1, Qt::DotLine) : Pen(kInk));
    // Without a brush the inside of a dashed figure stays transparent and ends up as the key
    // colour after Render().
    p.setBrush(dashed ? QBrush(Qt::NoBrush) : QBrush(body));
    p.drawEllipse(QRectF(foot.x() - w / 2, foot.y() - height * 0.62, w, height * 0.62));
    p.drawEllipse(QRectF(foot.x() - w * 0.36, foot.y() - height, w * 0.72, height * 0.42));
}

// A disc with a plus, or with a minus if plus is false. The white outline sets it off from the
// figure under it, so it has to be drawn last. Around (16.5, 5.5) the disc and its outline reach
// to 21.6 on the right and 0.4 at the top, just inside the button.
void Badge(QPainter& p, QPointF centre, const QColor& colour, bool plus) {
    p.setPen(Pen(Qt::white, 1));
    p.setBrush(colour);
    p.drawEllipse(centre, 4.6, 4.6);
    p.setPen(Pen(Qt::white, 1.6));
    p.drawLine(centre + QPointF(-2.5, 0), centre + QPointF(2.5, 0));
    if (plus)
        p.drawLine(centre + QPointF(0, -2.5), centre + QPointF(0, 2.5));
}

// The arrow is built with its tip at the origin and its shaft along the positive x axis, then
// turned clockwise by direction degrees: 0 points left, 180 points right. length counts from the
// tip and must be more than 6, the depth of the head.
void Arrow(QPainter& p, QPointF tip, qreal length, qreal direction, const QColor& colour) {
    // save() and restore() keep the shift and the rotation from reaching what the caller draws
    // next; they bring back its pen and brush too.
    p.save();
    p.translate(tip);
    p.rotate(direction);
    QPainterPath arrow;
    arrow.moveTo(0, 0);
    arrow.lineTo(6, -6);
    arrow.lineTo(6, -2.5);
    arrow.lineTo(length, -2.5);
    arrow.lineTo(length, 2.5);
    arrow.lineTo(6, 2.5);
    arrow.lineTo(6, 6);
    arrow.closeSubpath();
    p.setPen(Pen(colour.darker(140)));
    p.setBrush(colour);
    p.drawPath(arrow);
    p.restore();
}

// Painted from back to front: the case hides the lower edge of the sheet above it, and the sheet
// coming out lies over the case.
void Printer(QPainter& p) {
    p.setPen(Pen(kInk));
    p.setBrush(kPaper);
    p.drawRect(QRectF(6.5, 1.5, 9, 7));
    p.setBrush(QColor(170, 170, 180));
    p.drawRoundedRect(QRectF(2.5, 7.5, 17, 7), 1.5, 1.5);
    p.setBrush(kPaper);
    p.drawRect(QRectF(5.5, 12.5, 11, 6));
    Lines(p, QRectF(5.5, 11.5, 11, 6), 2, QColor(120, 120, 130));
    p.setPen(Pen(kGreen));
    p.drawPoint(QPointF(17, 9.5));
}

// Maps the command id of a toolbar button to its drawing. The map is built on the first call and
// shared afterwards. A command added to a toolbar needs an entry here, or ToolbarStrip() ends the
// program. Ids must differ: of two entries with the same id one would be dropped without a
// message.
const std::map<int, Drawing>& ButtonDrawings() {
    static const std::map<int, Drawing> drawings = {
        {32775,
         [](QPainter& p) {
             // From the tip at 2.5 the shaft runs to 20.5, which keeps the arrow inside the 22
             // units. Command 32796 has the same picture.
             Arrow(p, {2.5, 10}, 18, 0, kBlue);
         }},
        {32796,
         [](QPainter& p) {
             Arrow(p, {2.5, 10}, 18, 0, kBlue);
         }},
        {32784,
         [](QPainter& p) {
             Document(p, QRectF(4.5, 2.5, 12, 16));
             p.setPen(Pen(kGold.darker(130)));
             p.setBrush(kGold);
             QPainterPath star;
             // Ten corners 36 degrees apart, on radius 5 and 2.2 in turn, starting straight up
             // because y grows downwards. Corner 0 is (16, 0.5), corner 1 about (17.3, 3.7).
             for (int i = 0; i < 10; ++i) {
                 const qreal radius = i % 2 ? 2.2 : 5.0;
                 const qreal angle = -M_PI / 2 + i * M_PI / 5;
                 const QPointF point(16 + radius * std::cos(angle), 5.5 + radius * std::sin(angle));
                 // The first corner has to be a moveTo(): a path that begins with lineTo() starts
                 // at (0, 0) and would draw a stray line from there.
                 i == 0 ? star.moveTo(point) : star.lineTo(point);
             }
             star.closeSubpath();
             p.drawPath(star);
         }},
        {32782,
         [](QPainter& p) {
             Document(p, QRectF(2.5, 2.5, 12, 16));
             // The rectangle is 2 units narrower than the page, so the lines end at 10 and leave
             // room for the pencil.
             Lines(p, QRectF(2.5, 2.5, 10, 16), 3, QColor(150, 150, 160));
             // The pencil is drawn upright around its own origin with the point down, then turned
             // by 45 degrees. Its point at (0, 7) lands at about (10, 17), on the lower part of
             // the page.
             p.save();
             p.translate(15, 12);
             p.rotate(45);
             p.setPen(Pen(kInk));
             p.setBrush(kGold);
             p.drawRect(QRectF(-2, -9, 4, 13));
             p.setBrush(kInk);
             QPainterPath tip;
             tip.moveTo(-2, 4);
             tip.lineTo(2, 4);
             tip.lineTo(0, 7);
             tip.closeSubpath();
             p.drawPath(tip);
             p.restore();
         }},
        {32786,
         [](QPainter& p) {
             p.setPen(Pen(kRed, 3.2));
             p.drawLine(QPointF(5, 4), QPointF(17, 16));
             p.drawLine(QPointF(17, 4), QPointF(5, 16));
         }},
        {32828,
         [](QPainter& p) {
             p.setPen(Pen(kInk, 1.2));
             p.setBrush(QColor(200, 225, 255));
             p.drawEllipse(QPointF(9, 8), 5.5, 5.5);
             p.setPen(Pen(kInk, 3));
             p.drawLine(QPointF(13, 12.5), QPointF(18.5, 18));
         }},
        {32814,
         [](QPainter& p) {
             Document(p, QRectF(4.5, 1.5, 13, 17));
             Lines(p, QRectF(5.5, 1.5, 12, 17), 4, kBlue);
         }},
        {32815,
         [](QPainter& p) {
             p.setPen(Pen(kInk));
             p.setBrush(QColor(0, 200, 0));
             // drawPie() takes sixteenths of a degree, counterclockwise from three o'clock. Green
             // covers 90 to 360 degrees, red the quarter that is left; the red rectangle is
             // shifted by one unit right and up, which pulls that quarter out of the pie.
             p.drawPie(QRectF(3.5, 2.5, 15, 15), 90 * 16, 270 * 16);
             p.setBrush(QColor(220, 0, 0));
             p.drawPie(QRectF(4.5, 1.5, 15, 15), 0, 90 * 16);
         }},
        {32867,
         [](QPainter& p) {
             p.setPen(Pen(kBlue.darker(130)));
             p.setBrush(QColor(150, 200, 255));
             p.drawEllipse(QPointF(9, 9), 7, 7);
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QRectF(6, 2, 6, 14));
             p.drawLine(QPointF(2, 9), QPointF(16, 9));
             Arrow(p, {16, 19}, 9, 90, kGreen);
         }},
        {57664,
         [](QPainter& p) {
             p.setPen(Pen(kBlue.darker(140)));
             p.setBrush(kBlue);
             p.drawEllipse(QPointF(11, 10), 8, 8);
             p.setPen(Pen(Qt::white, 2.4));
             // The dot of the letter i: a single point, drawn 2.4 units across by the round pen.
             p.drawPoint(QPointF(11, 5.5));
             p.drawLine(QPointF(11, 9), QPointF(11, 14.5));
         }},
        {32859,
         [](QPainter& p) {
             // This drawing and the next differ in the badge alone, plus for 32859 and minus for
             // 32860; a change to the figure belongs in both. The same holds for the pair 32857
             // and 32858.
             Figure(p, {9, 19}, 16, kFigure);
             Badge(p, {16.5, 5.5}, kGreen, true);
         }},
        {32860,
         [](QPainter& p) {
             Figure(p, {9, 19}, 16, kFigure);
             Badge(p, {16.5, 5.5}, kRed, false);
         }},
        {32857,
         [](QPainter& p) {
             Figure(p, {5, 19}, 12, kFigure);
             // Each figure is about 7.4 wide while their feet are 6 apart, so the second one
             // slightly overlaps the first and stands in front of it.
             Figure(p, {11, 19}, 12, QColor(120, 180, 240));
             Badge(p, {16.5, 5.5}, kGreen, true);
         }},
        {32858,
         [](QPainter& p) {
             Figure(p, {5, 19}, 12, kFigure);
             Figure(p, {11, 19}, 12, QColor(120, 180, 240));
             Badge(p, {16.5, 5.5}, kRed, false);
         }},
        {32833,
         [](QPainter& p) {
             p.setPen(Pen(QColor(110, 70, 30)));
             p.setBrush(QColor(220, 235, 250));
             p.drawRect(QRectF(2.5, 2.5, 17, 15));
             Figure(p, {8, 17}, 11, kFigure);
             p.setPen(Pen(kGreen, 2.2));
             p.drawLine(QPointF(12, 10), QPointF(14.5, 13));
             p.drawLine(QPointF(14.5, 13), QPointF(18.5, 6));
         }},
        {32834,
         [](QPainter& p) {
             Figure(p, {8, 19}, 15, kFigure);
             Figure(p, {14, 19}, 15, kFigure);
         }},
        {32835,
         [](QPainter& p) {
             Figure(p, {8, 19}, 16, kFigure, true);
             p.setPen(Pen(kRed, 2));
             // The one drawing that uses a font. Its pixels depend on the fonts installed where
             // the program runs, and it needs the QGuiApplication created in main().
             p.setFont(QFont(QStringLiteral("Sans Serif"), 9, QFont::Bold));
             p.drawText(QRectF(11, 0, 11, 13), Qt::AlignCenter, QStringLiteral("?"));
         }},
        {32836,
         [](QPainter& p) {
             // Feet at x = 4.5, 11 and 17.5, and at y = 9.5 and 19. With a height of 8.5 the rows
             // reach up to 1 and 10.5, so they do not touch.
             for (int row = 0; row < 2; ++row)
                 for (int column = 0; column < 3; ++column)
                     Figure(p, {4.5 + column * 6.5, 9.5 + row * 9.5}, 8.5,
                            row ? QColor(120, 180, 240) : kFigure);
         }},
        {32839,
         [](QPainter& p) {
             Document(p, QRectF(2.5, 1.5, 11, 15));
             Lines(p, QRectF(2.5, 1.5, 9, 15), 3, QColor(150, 150, 160));
             // Turned by 180 degrees the arrow points right: the tip is at 21 and the shaft
             // reaches back to 11, over the edge of the page, as if leaving it.
             Arrow(p, {21, 14}, 10, 180, kGreen);
         }},
        {32847,
         [](QPainter& p) {
             p.setPen(Pen(kInk));
             p.setBrush(kPaper);
             p.drawRect(QRectF(2.5, 2.5, 7, 7));
             p.drawRect(QRectF(2.5, 11.5, 7, 7));
             p.setPen(Pen(kGreen, 1.8));
             p.drawLine(QPointF(3.5, 6), QPointF(5.5, 8));
             p.drawLine(QPointF(5.5, 8), QPointF(9, 3.5));
             p.setPen(Pen(kInk, 1.4));
             p.drawLine(QPointF(12, 6), QPointF(20, 6));
             p.drawLine(QPointF(12, 15), QPointF(20, 15));
         }},
        {32843, [](QPainter& p) { Printer(p); }},
    };
    return drawings;
}

// Joins the button pictures of one toolbar into a single row. Separators take no place in it, so
// the position of a picture counts buttons only: for the entries 32775, separator, 32784 the
// pictures are number 0 and 1.
QImage ToolbarStrip(const vitrino::ToolbarResource& toolbar, int scale) {
    std::vector<int> commands;
    for (const int entry : toolbar.entries)
        if (entry != kToolbarSeparator)
            commands.push_back(entry);
    // The strip needs no fill, since the buttons cover it completely. A toolbar without commands
    // would give an image of width 0, which cannot be saved and makes Save() report a failure.
    QImage strip(kButton.width() * static_cast<int>(commands.size()) * scale, kButton.height() * scale,
                 QImage::Format_RGB32);
    QPainter painter(&strip);
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const auto drawing = ButtonDrawings().find(commands[i]);
        // A missing drawing stops the whole run, because leaving it out would shift the pictures
        // after it to the wrong buttons. Files written before this point stay in the folder.
        if (drawing == ButtonDrawings().end()) {
            std::fprintf(stderr, "no drawing for command %d\n", commands[i]);
            std::exit(1);
        }
        // Render() already returns scaled pixels, so this painter is left unscaled and the
        // position is multiplied instead: button 2 at scale 2 starts at x = 88.
        painter.drawImage(QPoint(static_cast<int>(i) * kButton.width() * scale, 0),
                          Render(kButton, scale, drawing->second, kToolbarKey));
    }
    return strip;
}

// The busy sign left of the status bar's progress control: an hourglass, on the toolbar key colour.
QImage StatusBusy(int scale) {
    return Render(
        {16, 16}, scale,
        [](QPainter& p) {
            p.setPen(Pen(kInk));
            p.drawLine(QPointF(3.5, 1.5), QPointF(12.5, 1.5));
            p.drawLine(QPointF(3.5, 14.5), QPointF(12.5, 14.5));
            // Both bulbs are one closed outline that narrows to a neck between 7.4 and 8.6 at half
            // height.
            QPainterPath glass;
            glass.moveTo(4.5, 2);
            glass.lineTo(11.5, 2);
            glass.lineTo(8.6, 8);
            glass.lineTo(11.5, 14);
            glass.lineTo(4.5, 14);
            glass.lineTo(7.4, 8);
            glass.closeSubpath();
            p.setBrush(QColor(230, 240, 255));
            p.drawPath(glass);
            // The sand has no outline of its own, so the gold keeps clear of the ink line of the
            // glass.
            p.setPen(Qt::NoPen);
            p.setBrush(kGold);
            p.drawPolygon(QPolygonF({QPointF(5.8, 13.4), QPointF(10.2, 13.4), QPointF(8, 10)}));
        },
        kToolbarKey);
}

// Row images of the record table: 0 a record out of range, 1 a valid record.
QImage RecordImages(int scale) {
    // Two cells of 16 by 16 side by side. The place in the strip is the meaning, so the order must
    // not change and a further image has to go to the right end.
    QImage strip(QSize(32, 16) * scale, QImage::Format_RGB32);
    QPainter painter(&strip);
    painter.drawImage(
        0, 0,
        Render(
            {16, 16}, scale,
            [](QPainter& p) {
                p.setPen(Pen(kRed.darker(130)));
                p.setBrush(kRed);
                p.drawPolygon(QPolygonF({QPointF(8, 1.5), QPointF(15, 14.5), QPointF(1, 14.5)}));
                p.setPen(Pen(Qt::white, 2));
                p.drawLine(QPointF(8, 6), QPointF(8, 10));
                p.drawPoint(QPointF(8, 12.6));
            },
            kRowImageKey));
    // The second cell starts at 16 units, that is at pixel 32 for scale 2.
    painter.drawImage(16 * scale, 0,
                      Render(
                          {16, 16}, scale,
                          [](QPainter& p) {
                              Document(p, QRectF(2.5, 1.5, 10, 13));
                              p.setPen(Pen(kGreen, 2.2));
                              p.drawLine(QPointF(5, 9), QPointF(7.5, 12));
                              p.drawLine(QPointF(7.5, 12), QPointF(13.5, 4));
                          },
                          kRowImageKey));
    return strip;
}

// The picture beside the texts of the information dialogs: a figure in a showcase.
// A showcase with two figures: the about box's picture and, four times larger, the program's icon.
void Showcase(QPainter& p) {
    // Laid out for a box of 32 by 32; callers bring the painter to the size they need, for example
    // by 4 for 128 pixels. The figures stand at 22, directly on the shelf line at 22.5, and the
    // white stroke comes last as a reflection on the glass. Outside the rounded frame nothing is
    // painted.
    p.setPen(Pen(QColor(110, 70, 30), 1.4));
    p.setBrush(QColor(225, 238, 252));
    p.drawRoundedRect(QRectF(2.5, 2.5, 27, 27), 2, 2);
    p.setPen(Pen(QColor(110, 70, 30)));
    p.drawLine(QPointF(3, 22.5), QPointF(29, 22.5));
    Figure(p, {11, 22}, 15, kFigure);
    Figure(p, {22, 22}, 12, QColor(120, 180, 240));
    p.setPen(Pen(Qt::white, 1.4));
    p.drawLine(QPointF(24, 5), QPointF(27, 9));
}

QImage PanelPicture(int scale) {
    // White takes the place of the key here, so the corners outside the frame become plain white
    // and not a colour to be made transparent.
    return Render({32, 32}, scale, Showcase, kPaper);
}

// Smooth edges over any desktop background: the icon keeps its alpha channel.
QImage ProgramIcon() {
    QImage image(128, 128, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(4, 4);
    Showcase(painter);
    return image;
}

// The finish page's picture: the start symbol on a desktop, with the pointer that double-clicks it.
QImage StartSymbolOnDesktop(int scale) {
    // Needs neither a key nor an alpha channel, because the gradient below covers the whole
    // picture.
    QImage image(QSize(160, 120) * scale, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    QLinearGradient desktop(0, 0, 0, 120);
    desktop.setColorAt(0, QColor(70, 120, 190));
    desktop.setColorAt(1, QColor(35, 75, 140));
    p.fillRect(QRect(0, 0, 160, 120), desktop);
    // At twice its size the showcase fills the square from (48, 12) to (112, 76). Its middle at x
    // = 80 is also the middle of the label plate drawn under it.
    p.save();
    p.translate(48, 12);
    p.scale(2, 2);
    Showcase(p);
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawRoundedRect(QRectF(34, 80, 92, 16), 3, 3);
    p.setPen(Pen(Qt::white, 2));
    p.drawLine(QPointF(46, 88), QPointF(114, 88)); // the symbol's name
    // From here on coordinates count from the tip of the pointer, which lies on the lower right
    // part of the showcase. The shift is not undone, so anything to be placed on the desktop as a
    // whole belongs above this line.
    p.translate(104, 58);
    p.setPen(Pen(Qt::white, 1.2));
    p.setBrush(Qt::NoBrush);
    // Two arcs around the tip with radius 9 and 14, from 20 degrees below the horizontal to 60
    // above it, on the right side. Angles are in sixteenths of a degree here too.
    p.drawArc(QRectF(-9, -9, 18, 18), -20 * 16, 80 * 16);
    p.drawArc(QRectF(-14, -14, 28, 28), -20 * 16, 80 * 16);
    QPainterPath arrow;
    arrow.moveTo(0, 0);
    arrow.lineTo(0, 22);
    arrow.lineTo(5.5, 17);
    arrow.lineTo(9.5, 25.5);
    arrow.lineTo(12.5, 24);
    arrow.lineTo(8.5, 15.5);
    arrow.lineTo(15.5, 15.5);
    arrow.closeSubpath();
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    p.drawPath(arrow);
    return image;
}

// Drawn antialiased at `scale` times the size, keeping the alpha channel for smooth edges over any
// background.
QImage Smooth(QSize size, int scale, const Drawing& drawing) {
    QImage image(size * scale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    drawing(painter);
    return image;
}

// The showcase above the gradient beside the setup's pages (the wizard's watermark).
QImage WizardWatermark(int scale) {
    // The factor 4 comes on top of the scale set by Smooth(): at scale 2 the 32 units of the
    // showcase become 256 pixels.
    return Smooth({128, 128}, scale, [](QPainter& p) {
        p.scale(4, 4);
        Showcase(p);
    });
}

// The pointing hand over links, hot spot at the finger tip (6, 1).
void PointingHand(QPainter& p) {
    // The outline starts at the pointing finger and runs clockwise past three bent fingers, the
    // wrist and the thumb. The first curve peaks at about (6.5, 0.9), next to the hot spot. The
    // PNG does not carry the hot spot, so whoever moves the finger must adjust it where the cursor
    // is created.
    QPainterPath hand;
    hand.moveTo(5, 2);
    hand.cubicTo(5, 0.5, 8, 0.5, 8, 2);
    hand.lineTo(8, 9);
    hand.cubicTo(8, 7.5, 11, 7.5, 11, 9);
    hand.cubicTo(11, 7.5, 14, 7.5, 14, 9.5);
    hand.cubicTo(14, 8, 17, 8, 17, 10);
    hand.lineTo(17, 16);
    hand.cubicTo(17, 19, 15.5, 21, 14.5, 22);
    hand.lineTo(7, 22);
    hand.lineTo(2, 15);
    hand.cubicTo(1, 13.5, 3, 12, 4.5, 13.5);
    hand.lineTo(5, 14);
    hand.closeSubpath();
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    p.setPen(QPen(Qt::black, 0.8));
    // Short strokes from the dips between the knuckles separate the fingers; drawn before the
    // white fill they would be hidden.
    p.drawLine(QPointF(11, 9), QPointF(11, 14));
    p.drawLine(QPointF(14, 9.5), QPointF(14, 14));
    p.drawLine(QPointF(8, 9), QPointF(8, 14));
}

QImage LinkCursor(int scale) {
    return Smooth({32, 32}, scale, PointingHand);
}

// Ties the number used in the file name to a function that draws the finished image. draw gets the
// scale, so one entry serves both the plain and the @2x file.
struct Bitmap {
    int id;
    std::function<QImage(int scale)> draw;
};

// Collects the drawings without running them; main() calls each one twice. Ids must be unique
// across the toolbars and the fixed entries below, since two bitmaps with the same id would write
// to the same file and the later one would win.
std::vector<Bitmap> Bitmaps() {
    std::vector<Bitmap> bitmaps;
    // The lambda holds a reference to its toolbar, not a copy, so the elements of
    // ToolbarResources() have to live until main() has drawn them.
    for (const vitrino::ToolbarResource& toolbar : vitrino::ToolbarResources())
        bitmaps.push_back(
            {toolbar.ownBitmapId, [&toolbar](int scale) { return ToolbarStrip(toolbar, scale); }});
    bitmaps.push_back({130, StatusBusy});
    bitmaps.push_back({140, RecordImages});
    bitmaps.push_back({154, PanelPicture});
    bitmaps.push_back({131, StartSymbolOnDesktop});
    bitmaps.push_back({1004, WizardWatermark});
    return bitmaps;
}

// Overwrites an existing file. A failure is reported and returned but does not end the run, so one
// pass names every file that could not be written.
bool Save(const QImage& image, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// The program's icon for the desktop's icon theme, drawn at each size it asks for (icon128.png is
// the 128-pixel one), and as scalable SVG from the very same drawing.
QImage ProgramIconAt(int pixels) {
    QImage image(pixels, pixels, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Must be a floating-point division: 22 / 32 in integers would be 0 and leave the icon empty.
    // For 16 pixels the factor is 0.5, for 48 it is 1.5.
    painter.scale(pixels / 32.0, pixels / 32.0);
    Showcase(painter);
    return image;
}

bool SaveProgramIconSvg(const QString& path) {
    // Declared before the painter and so destroyed after it, as a paint device must outlive its
    // painter. File name, size and view box have to be set before begin().
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(32, 32));
    // The view box equals the 32 by 32 box of Showcase(), so the drawing goes in unscaled.
    svg.setViewBox(QRect(0, 0, 32, 32));
    svg.setTitle(QStringLiteral("Vitrino-Manager II"));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    Showcase(painter);
    // Ends the painter explicitly, since its destructor could not report whether that worked.
    return painter.end();
}

bool SaveDesktopIcons(const QDir& folder) {
    bool written = true;
    // 128 is left out because main() writes icon128.png itself. The operator &= calls Save() for
    // the remaining sizes even after a failure, where && would skip them.
    for (const int pixels : {16, 22, 24, 32, 48, 64, 256})
        written &= Save(ProgramIconAt(pixels), folder, QStringLiteral("icon%1.png").arg(pixels));
    const QString svg = folder.filePath(QStringLiteral("icon.svg"));
    if (SaveProgramIconSvg(svg))
        return written;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(svg));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    // Comes before the argument check because it removes the options Qt knows, such as -platform,
    // from argc and argv; what is left must be the folder alone.
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    // The folder has to exist already. It is not created, and without it every Save() fails with
    // its own message.
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool written = true;
    for (const Bitmap& bitmap : Bitmaps()) {
        written &= Save(bitmap.draw(1), folder, QStringLiteral("bitmap%1.png").arg(bitmap.id));
        written &= Save(bitmap.draw(2), folder, QStringLiteral("bitmap%1@2x.png").arg(bitmap.id));
    }
    written &= Save(ProgramIcon(), folder, QStringLiteral("icon128.png"));
    written &= SaveDesktopIcons(folder);
    written &= Save(LinkCursor(1), folder, QStringLiteral("cursor156.png"));
    written &= Save(LinkCursor(2), folder, QStringLiteral("cursor156@2x.png"));
    // Exit code 0 means that every file was written, 1 that at least one was not or a button had
    // no drawing, 2 a wrong call.
    return written ? 0 : 1;
}
