#pragma once

#include "WindowTextWidget.h"

#include <QColor>

namespace vitrino {

// The light blue of the views' and the search dialog's title bars; other caption bars keep their own
// light yellow.
inline const QColor kTitleBarColour{164, 204, 255};

// The coloured title strip above a panel or list: a bold title, optionally followed on the same
// line or below by a second text in the normal size ("title\nrest" or "title\n\nrest").
class CCaptionBar : public WindowTextWidget {
    Q_OBJECT

public:
    explicit CCaptionBar(QWidget* parent = nullptr);

    void SetBackgroundColour(const QColor& colour);
    void SetTextColour(const QColor& colour);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_background{255, 255, 192};
    QColor m_textColour{0, 0, 0};
};

} // namespace vitrino
