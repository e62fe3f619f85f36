#pragma once

#include <QColor>
#include <QPalette>

#include <string>
#include <vector>

class QWidget;

namespace vitrino::test {

// The palette a dark desktop theme gives the program: light texts on dark windows, fields and
// buttons, white on a deep blue selection.
QPalette DarkDesktopPalette();

// The application's palette replaced while this lives, as a desktop theme would set it.
class ScopedApplicationPalette {
public:
    explicit ScopedApplicationPalette(const QPalette& palette);
    ~ScopedApplicationPalette();
    ScopedApplicationPalette(const ScopedApplicationPalette&) = delete;
    ScopedApplicationPalette& operator=(const ScopedApplicationPalette&) = delete;

private:
    QPalette m_previous;
};

// The contrast ratio of two opaque colours as WCAG 2 defines it: from 1 (the same) to 21 (black on
// white).
double ContrastRatio(const QColor& first, const QColor& second);

// The texts the shown window draws with less than the contrast WCAG asks of text (4.5) against the
// ground painted under them, each described with its widget and both colours. The texts of disabled
// controls are left out: WCAG exempts them, and desktop themes grey them on purpose.
std::vector<std::string> HardToReadTexts(QWidget& window);

// The pictures the shown window draws enlarged, with fewer of their own pixels than the screen's
// pixels they cover, or from a label's pixmap made for a lower ratio (blurred), or reduced from more
// than one and a half times the pixels shown (decoded larger than needed); each described with its
// widget and sizes.
std::vector<std::string> BlurredOrOversizedPictures(QWidget& window);

} // namespace vitrino::test
