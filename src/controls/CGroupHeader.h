#pragma once

#include <QWidget>

#include <string>

namespace vitrino {

// A section header of the smaller dialogs: bold text followed by an etched rule to the right edge.
class CGroupHeader : public QWidget {
    Q_OBJECT

public:
    explicit CGroupHeader(QWidget* parent = nullptr);

    void SetWindowText(const std::string& text); // Windows-1252
    const std::string& WindowText() const { return m_text; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string m_text;
};

} // namespace vitrino
