#pragma once

#include <QWidget>

#include <string>

namespace vitrino {

// A drawn widget whose content is its window text (Windows-1252), as the captions and fields of
// the dialogs are.
class WindowTextWidget : public QWidget {
    Q_OBJECT

public:
    explicit WindowTextWidget(QWidget* parent = nullptr);

    void SetWindowText(const std::string& text);
    const std::string& WindowText() const { return m_text; }

private:
    std::string m_text;
};

} // namespace vitrino
