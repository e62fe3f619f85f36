/*
 * Lays out tagged text as a list of positioned items and paints that list in a separate step. A
 * layout pass takes the tokens one by one and keeps a pen position, the current line's height, an
 * indent, a font and a colour; tags change this state, while words and pictures are placed at the
 * pen. Painting then walks the items in the order they were added, so later ones cover earlier
 * ones. Both steps need the same fonts, or the measured widths will not fit the drawn text.
 */
#include "MarkupLayout.h"

#include "DesignFonts.h"
#include "MarkupTokens.h"
#include "ResourceImages.h"
#include "qt/QtText.h"
#include "text/CaseFold.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <array>

namespace vitrino {
namespace {

constexpr QColor kBlack(0, 0, 0);
constexpr QColor kRed(224, 0, 0);
constexpr QColor kLinkBlue(0, 0, 255);
constexpr QColor kBandYellow(255, 255, 192);

bool IsLinkWord(std::string_view word) {
    return StartsWithIgnoringCase(word, "http://");
}

// The running state of one layout pass.
class LayoutPass {
public:
    // Holds a reference to the fonts, so they must outlive the pass. The pen starts at m_left,
    // which works because m_left is declared before m_x and is therefore initialised first. An
    // area from x = 0 with a width of 200 gives edges 3 and 197.
    LayoutPass(const QRect& area, const MarkupFonts& fonts)
        : m_fonts(fonts), m_metrics{QFontMetrics(fonts.normal), QFontMetrics(fonts.bold),
                                    QFontMetrics(fonts.link), QFontMetrics(fonts.heading)},
          m_left(area.left() + 3), m_right(area.left() + area.width() - 3), m_x(m_left), m_y(area.top() + 2) {
        m_layout.baseLineHeight = LineHeight(fonts.normal);
        m_lineHeight = m_layout.baseLineHeight;
    }

    void Apply(const MarkupToken& token);
    MarkupLayout Finish() {
        // The line under the pen counts as content even if nothing ended it. The layout is moved
        // out, so this may be called once, after the last token.
        m_layout.contentBottom = m_y + m_lineHeight;
        return std::move(m_layout);
    }

private:
    static int TextHeight(const QFont& font) { return QFontMetrics(font).height(); }
    // A quarter of the text height is added as spacing: a height of 16 gives lines of 20.
    static int LineHeight(const QFont& font) { return TextHeight(font) + TextHeight(font) / 4; }
    int Base() const { return m_layout.baseLineHeight; }

    // Font and colour carry on into the next line; the indent does not.
    void BreakLine() {
        m_y += m_lineHeight;
        m_x = m_left;
        m_lineHeight = Base();
        m_indent = 0;
    }
    void Add(MarkupItem item) { m_layout.items.push_back(std::move(item)); }
    void PlaceRule();
    void PlaceImage(int number);
    void PlaceWord(const std::string& word);

    const MarkupFonts& m_fonts;
    std::array<QFontMetrics, 4> m_metrics; // in the order of MarkupFontKind
    MarkupLayout m_layout;
    int m_left;
    int m_right;
    int m_x;
    int m_y;
    // Grows as taller content arrives and tells how far the next break moves down.
    int m_lineHeight = 0;
    // Where wrapped words continue after a tab; 0 means at the left edge.
    int m_indent = 0;
    MarkupFontKind m_font = MarkupFontKind::Normal;
    QColor m_colour = kBlack;
};

void LayoutPass::Apply(const MarkupToken& token) {
    switch (token.tag) {
    case MarkupTag::Word:
        PlaceWord(token.text);
        break;
    case MarkupTag::LineBreak:
        BreakLine();
        break;
    case MarkupTag::BoldOn:
        m_font = MarkupFontKind::Bold;
        m_lineHeight = std::max(m_lineHeight, LineHeight(m_fonts.bold));
        break;
    case MarkupTag::BoldOff:
    // Fonts do not nest: the end of bold inside a heading also ends the heading's font.
    case MarkupTag::HeadingOff:
        m_font = MarkupFontKind::Normal;
        break;
    case MarkupTag::RedOn:
        m_colour = kRed;
        break;
    case MarkupTag::RedOff:
        m_colour = kBlack;
        break;
    case MarkupTag::Rule:
        PlaceRule();
        break;
    case MarkupTag::YellowBand:
        // Added when its tag is met, so words that follow on the line are painted over it. Its
        // height is the line's height at this moment, and the pen does not move.
        Add({MarkupItem::Kind::Band,
             QRect(QPoint(m_left - 1, m_y - 1), QPoint(m_right, m_y + m_lineHeight)),
             {},
             m_font,
             kBandYellow,
             0});
        break;
    case MarkupTag::Tab:
        m_indent = static_cast<int>(token.value * m_fonts.tabScale);
        // A tab does not move the pen back: with the text already past the stop it stays, yet the
        // indent still applies to wrapped lines. A value of 100 at a scale of 1.25 means 125
        // pixels.
        m_x = std::max(m_x, m_left + m_indent);
        break;
    case MarkupTag::Image:
        PlaceImage(token.value);
        break;
    case MarkupTag::Bitmap:
        // Text goes on as if the bitmap were not there; the panels follow it by a tab.
        if (token.value >= 0)
            Add({MarkupItem::Kind::Bitmap,
                 QRect(m_x, m_y, 0, 0),
                 {},
                 m_font,
                 m_colour,
                 token.value & 0xFFFF});
        break;
    case MarkupTag::HeadingOn:
        m_font = MarkupFontKind::Heading;
        m_lineHeight = std::max(m_lineHeight, TextHeight(m_fonts.heading));
        break;
    case MarkupTag::Unknown:
        break;
    }
}

void LayoutPass::PlaceRule() {
    // A rule gets a line of its own, so text already on the line is closed off first.
    if (m_x > m_left)
        BreakLine();
    const int middle = m_y + Base() / 2;
    Add({MarkupItem::Kind::Rule,
         QRect(QPoint(m_x, middle), QPoint(m_right - 1, middle)),
         {},
         m_font,
         kBlack,
         0});
    // With a base height of 20 and the pen at y = 2, the rule is drawn at 12 and content goes on
    // at 22.
    m_y += Base();
}

void LayoutPass::PlaceImage(int number) {
    // Negative numbers end here, which is why painting checks just the upper bound of the image
    // list.
    if (number < 0)
        return;
    // An image that does not fit wraps to the left edge, without the indent that words keep.
    if (m_x + 16 > m_right) {
        m_x = m_left;
        m_y += m_lineHeight;
    }
    Add({MarkupItem::Kind::Image, QRect(m_x, m_y, 16, 16), {}, m_font, m_colour, number});
    m_x += MarkupLayout::kImageAdvance;
    m_lineHeight = MarkupLayout::kImageAdvance;
}

void LayoutPass::PlaceWord(const std::string& word) {
    const QFontMetrics& metrics = m_metrics[static_cast<std::size_t>(m_font)];
    const int width = metrics.horizontalAdvance(ToQString(word));
    const int height = metrics.height();
    // A word at the very start of a line is not wrapped however wide it is, since a new line would
    // offer no more room; painting clips it.
    if (m_x > m_left && m_x + width > m_right) {
        m_y += m_lineHeight;
        m_lineHeight = Base();
        m_x = m_indent > 0 ? m_left + m_indent : m_left;
    }
    m_lineHeight = std::max(m_lineHeight, height);
    const bool link = m_layout.links.size() < MarkupLayout::kMaxLinks && IsLinkWord(word);
    // The box reaches to the right edge, not to the word's end. If the pen is already at or past
    // that edge its width is not positive, and painting skips the word.
    Add({MarkupItem::Kind::Word, QRect(QPoint(m_x, m_y), QPoint(m_right - 1, m_y + m_lineHeight - 1)), word,
         link ? MarkupFontKind::Link : m_font, link ? kLinkBlue : m_colour, 0});
    if (link)
        m_layout.links.push_back({QRect(m_x, m_y, width, height), word});
    // No gap is added between words, so blanks take up room just where the tokens contain them.
    m_x += width;
}

} // namespace

MarkupFonts MarkupFonts::Design() {
    MarkupFonts fonts;
    fonts.normal = DesignFont(80);
    fonts.bold = DesignFont(80, QFont::Bold);
    // Same size and weight as the normal font, differing by the underline alone.
    fonts.link = DesignFont(80);
    fonts.link.setUnderline(true);
    fonts.heading = DesignFont(160);
    fonts.tabScale = DesignScale();
    return fonts;
}

const QFont& MarkupFonts::Get(MarkupFontKind kind) const {
    switch (kind) {
    case MarkupFontKind::Bold:
        return bold;
    case MarkupFontKind::Link:
        return link;
    case MarkupFontKind::Heading:
        return heading;
    case MarkupFontKind::Normal:
        break;
    }
    return normal;
}

MarkupLayout LayOutMarkup(std::string_view text, const QRect& area, const MarkupFonts& fonts) {
    LayoutPass pass(area, fonts);
    for (const MarkupToken& token : TokenizeMarkup(text))
        pass.Apply(token);
    return pass.Finish();
}

void PaintMarkup(QPainter& painter, const MarkupLayout& layout, const MarkupFonts& fonts,
                 const std::vector<QPixmap>& images) {
    for (const MarkupItem& item : layout.items) {
        switch (item.kind) {
        case MarkupItem::Kind::Word:
            // An empty box means the word began beyond the right edge.
            if (item.rect.width() <= 0)
                break;
            painter.save();
            // Cuts off a word too wide for its line; saving and restoring keeps this clip from the
            // items that follow.
            painter.setClipRect(item.rect);
            painter.setFont(fonts.Get(item.font));
            painter.setPen(item.colour);
            painter.drawText(item.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                             ToQString(item.text));
            painter.restore();
            break;
        case MarkupItem::Kind::Rule:
            // A pen width of 0 is one device pixel at any scale.
            painter.setPen(QPen(kBlack, 0));
            painter.drawLine(item.rect.topLeft(), item.rect.topRight());
            break;
        case MarkupItem::Kind::Band:
            painter.fillRect(item.rect, item.colour);
            break;
        case MarkupItem::Kind::Image:
            if (item.number < static_cast<int>(images.size()))
                painter.drawPixmap(item.rect.topLeft(), images[static_cast<std::size_t>(item.number)]);
            break;
        case MarkupItem::Kind::Bitmap:
            // The item's box has no size, so just its corner counts; the bitmap is loaded for the
            // device's pixel ratio.
            painter.drawPixmap(item.rect.topLeft(),
                               LoadBitmapResource(item.number, painter.device()->devicePixelRatio()));
            break;
        }
    }
}

} // namespace vitrino
