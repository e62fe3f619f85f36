/*
 * Paints a coloured strip with a bold title and a smaller second text, both split from the
 * widget's window text. The split is made anew for each size request and each paint, so no stored
 * copy has to follow a text change.
 */
#include "CCaptionBar.h"

#include "CaptionLayout.h"
#include "DesignFonts.h"
#include "qt/QtText.h"

#include <QPainter>

namespace vitrino {
namespace {

QFont TitleFont() {
    return DesignFont(100, QFont::Bold);
}
QFont SecondFont() {
    return DesignFont(80);
}

} // namespace

CCaptionBar::CCaptionBar(QWidget* parent) : WindowTextWidget(parent) {}

void CCaptionBar::SetBackgroundColour(const QColor& colour) {
    m_background = colour;
    update();
}

void CCaptionBar::SetTextColour(const QColor& colour) {
    m_textColour = colour;
    update();
}

QSize CCaptionBar::sizeHint() const {
    const int lines = SplitCaption(WindowText()).twoLine ? 2 : 1;
    // With a title height of 20 and a second height of 16, one line needs 20 + 4 + 2 = 26 pixels
    // and two lines need 46.
    return {200, QFontMetrics(TitleFont()).height() * lines + QFontMetrics(SecondFont()).height() / 4 + 2};
}

void CCaptionBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    const QFont title = TitleFont();
    const QFont second = SecondFont();
    const CaptionParts parts = SplitCaption(WindowText());
    const CaptionGeometry geometry =
        ComputeCaptionGeometry(rect(), parts, QFontMetrics(title), QFontMetrics(second));
    // Side by side, the two font sizes are aligned at the bottom; otherwise each text starts at
    // the top of its rectangle.
    const int vertical = parts.twoLine ? Qt::AlignTop : Qt::AlignBottom;
    painter.setPen(m_textColour);
    painter.setFont(title);
    painter.drawText(geometry.title, Qt::AlignLeft | vertical | Qt::TextSingleLine, ToQString(parts.title));
    painter.setFont(second);
    painter.drawText(geometry.rest, Qt::AlignLeft | vertical | Qt::TextSingleLine, ToQString(parts.rest));
}

} // namespace vitrino
