#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

#include <string>
#include <string_view>
#include <vector>

class QPainter;
class QPixmap;

namespace vitrino {

enum class MarkupFontKind { Normal, Bold, Link, Heading };

// The four fonts of a layout pass: normal (8 points), bold, link (underlined) and heading (16 points).
struct MarkupFonts {
    QFont normal;
    QFont bold;
    QFont link;
    QFont heading;
    // Tab stops are written for the classic dialog font; they move out with a wider desktop font.
    double tabScale = 1.0;

    static MarkupFonts Design();
    const QFont& Get(MarkupFontKind kind) const;
};

// One thing to draw, in the order the layout met it (a band covers what came before it on its line).
struct MarkupItem {
    enum class Kind { Word, Rule, Band, Image, Bitmap };
    Kind kind = Kind::Word;
    QRect rect; // word: its clip box to the right edge; rule: a line along the top; band: the fill
    std::string text;
    MarkupFontKind font = MarkupFontKind::Normal;
    QColor colour;
    int number = 0; // image or bitmap
};

struct MarkupLink {
    QRect rect;         // the word's box in layout coordinates
    std::string target; // the word itself, trailing blanks included
};

struct MarkupLayout {
    std::vector<MarkupItem> items;
    std::vector<MarkupLink> links; // at most kMaxLinks
    int contentBottom = 0;
    int baseLineHeight = 0;

    static constexpr int kMaxLinks = 10;
    static constexpr int kImageAdvance = 20;
};

// Lays out a markup text (Windows-1252) in `area`: the inner box is 3 pixels in from the left and
// right and 2 from the top; words wrap, tabs indent wrapped lines, links are words starting "http://".
MarkupLayout LayOutMarkup(std::string_view text, const QRect& area, const MarkupFonts& fonts);

// Draws a layout over a white background; `images` is the owner's image list for "<imgN>".
void PaintMarkup(QPainter& painter, const MarkupLayout& layout, const MarkupFonts& fonts,
                 const std::vector<QPixmap>& images);

} // namespace vitrino
