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
    painter.fillRect(rect(), palette().color(QPalette::Button));
    const QFont bold = DesignFont(80, QFont::Bold);
    painter.setFont(bold);
    painter.setPen(QColor(0, 0, 0));
    const QString text = ToQString(WindowText());
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    const int textRight = rect().left() + QFontMetrics(bold).horizontalAdvance(text);
    if (const auto rule = GroupHeaderRule(textRight, rect().right())) {
        const int middle = rect().top() + rect().height() / 2;
        painter.setPen(QColor(128, 128, 128));
        painter.drawLine(rule->first, middle - 1, rule->second, middle - 1);
        painter.setPen(QColor(255, 255, 255));
        painter.drawLine(rule->first, middle, rule->second, middle);
    }
}

} // namespace vitrino
