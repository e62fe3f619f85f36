#pragma once

#include "WindowTextWidget.h"

namespace vitrino {

// A section header of the smaller dialogs: bold text followed by an etched rule to the right edge.
class CGroupHeader : public WindowTextWidget {
    Q_OBJECT

public:
    explicit CGroupHeader(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vitrino
