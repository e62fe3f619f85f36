/*
 * Keeps a widget's text and schedules a repaint whenever it is set.
 */
#include "WindowTextWidget.h"

namespace vitrino {

WindowTextWidget::WindowTextWidget(QWidget* parent) : QWidget(parent) {
    // Qt then skips erasing the background, so derived classes must paint their whole area.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void WindowTextWidget::SetWindowText(const std::string& text) {
    m_text = text;
    update();
}

} // namespace vitrino
