/*
 * Paints a bold header and a two-tone rule in the space to its right, using the palette's colours.
 * The width of the text decides where the rule can begin.
 */
#include "CGroupHeader.h"

#include "CaptionLayout.h"
#include "DesignFonts.h"
#include "qt/QtText.h"

#include <QPainter>

namespace vitrino {

CGroupHeader::CGroupHeader(QWidget* parent) : WindowTextWidget(parent) {}

QSize CGroupHeader::sizeHint() const {
    return {200, QFontMetrics(DesignFont(80, QFont::Bold)).height() + 4};
}

void CGroupHeader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The dialog's face and its text colour, so that the header reads on a dark face as on a light one.
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.color(QPalette::Button));
    const QFont bold = DesignFont(80, QFont::Bold);
    painter.setFont(bold);
    painter.setPen(colours.color(QPalette::ButtonText));
    const QString text = ToQString(WindowText());
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    // Measured with the font that draws the text; another one would put the rule's start in the
    // wrong place.
    const int textRight = rect().left() + QFontMetrics(bold).horizontalAdvance(text);
    if (const auto rule = GroupHeaderRule(textRight, rect().right())) {
        // The darker line lies one pixel above the lighter one, which gives the etched look: in a
        // header 20 pixels high they are at 9 and 10.
        const int middle = rect().top() + rect().height() / 2;
        painter.setPen(colours.color(QPalette::Mid));
        painter.drawLine(rule->first, middle - 1, rule->second, middle - 1);
        painter.setPen(colours.color(QPalette::Light));
        painter.drawLine(rule->first, middle, rule->second, middle);
    }
}

} // namespace vitrino
