#pragma once

#include "MarkupLayout.h"

#include <QAbstractScrollArea>
#include <QPixmap>

#include <string>
#include <vector>

namespace vitrino {

// An information panel: shows a text in the program's markup language, word-wrapped, drawn once
// into a bitmap as tall as the content and scrolled vertically; words beginning "http://" are
// links that open the web browser. Lays out lazily on the next paint after the text or the size
// changed.
class CMarkupTextControl : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit CMarkupTextControl(QWidget* parent = nullptr);

    // The markup text (Windows-1252), as the window text of the panel.
    void SetWindowText(const std::string& text);
    const std::string& WindowText() const { return m_text; }
    // The images of "<imgN>"; empty unless the owner fills it.
    void SetImageList(std::vector<QPixmap> images);

    int ScrollPosition() const;
    int ScrollMaximum() const;
    // The layout of the last paint (in rendering coordinates).
    const MarkupLayout& Layout() const { return m_layout; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    std::string DisplayText() const;
    // Lays out when the text or the size changed since the last layout.
    void EnsureLayout();
    void LayOut(const std::string& text);
    // The link under a point of the viewport, or nullptr.
    const MarkupLink* LinkAt(const QPoint& viewportPoint) const;

    std::vector<QPixmap> m_images;
    QPixmap m_rendering;
    bool m_layoutValid = false;
    std::string m_text;
    std::string m_laidOutText;
    MarkupLayout m_layout;
    MarkupFonts m_fonts;
    QColor m_background{255, 255, 255};
};

} // namespace vitrino
