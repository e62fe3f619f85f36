#pragma once

#include "WindowTextWidget.h"

namespace vitrino {

// A read-only text in a sunken field (the picture's file name under the picture).
class CTextField : public WindowTextWidget {
    Q_OBJECT

public:
    explicit CTextField(QWidget* parent = nullptr);

    // Sets the text and repaints at once, only when it differs.
    void SetTextIfChanged(const std::string& text);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_textColour{0, 0, 0};
    QColor m_background{255, 255, 255};
};

} // namespace vitrino
