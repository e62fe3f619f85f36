/*
 * Divides a caption's text into two parts and works out where each is drawn, without painting
 * anything. The parts from the split go into the geometry step, which takes the form and the
 * title's text from them. The group header rule stands apart and needs just two x values.
 */
#include "CaptionLayout.h"

#include "qt/QtText.h"

namespace vitrino {

CaptionParts SplitCaption(std::string_view text) {
    CaptionParts parts;
    const auto lineFeed = text.find('\n');
    parts.title = std::string(text.substr(0, lineFeed));
    if (lineFeed == std::string_view::npos)
        return parts;
    std::string_view rest = text.substr(lineFeed + 1);
    // "A", two line feeds and "B" give title "A", rest "B" and the two-line form; with one line
    // feed the parts are the same but the form is one-line.
    if (!rest.empty() && rest.front() == '\n') {
        rest.remove_prefix(1);
        parts.twoLine = true;
    }
    parts.rest = std::string(rest);
    return parts;
}

CaptionGeometry ComputeCaptionGeometry(const QRect& client, const CaptionParts& parts,
                                       const QFontMetrics& titleFont, const QFontMetrics& secondFont) {
    const int w0 = secondFont.horizontalAdvance(QLatin1Char('0'));
    const int h0 = secondFont.height();
    const QRect inner = client.adjusted(w0 / 4, h0 / 8, -(w0 / 4), -(h0 / 8));
    const int titleHeight = titleFont.height();
    if (parts.twoLine) {
        const QRect title(inner.left(), inner.top(), inner.width(), titleHeight);
        const QRect rest(QPoint(inner.left(), inner.top() + titleHeight), inner.bottomRight());
        return {title, rest};
    }
    // QRect's bottom is the last row inside, hence the + 1: with a bottom of 19 and a title height
    // of 16, the title covers rows 4 to 19.
    const QRect title(QPoint(inner.left(), inner.bottom() + 1 - titleHeight), inner.bottomRight());
    const int restLeft = inner.left() + titleFont.horizontalAdvance(ToQString(parts.title)) +
                         titleFont.horizontalAdvance(QStringLiteral("  "));
    const QRect rest(QPoint(restLeft, inner.top()), QPoint(inner.right(), inner.bottom() - 1));
    return {title, rest};
}

std::optional<std::pair<int, int>> GroupHeaderRule(int textRight, int clientRight) {
    if (clientRight - textRight <= 5)
        return std::nullopt;
    return std::pair{textRight + 5, clientRight};
}

} // namespace vitrino
