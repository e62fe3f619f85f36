#pragma once

#include <vector>

namespace vitrino {

class CObjektListe;

// The icon size of the overview's and the series view's icon lists: the design's small icons, or
// medium or large ones. Chosen in the "Ansicht" menu or by Ctrl + wheel over an icon list and kept
// in the settings, so every view starts with the last choice.
class IconSizeChoice {
public:
    // The stored values of the setting "Symbolgroesse".
    enum Size : int { Klein = 0, Mittel = 1, Gross = 2 };
    static constexpr int kCount = 3;

    // The icon edge in logical pixels: 32, 64, 128.
    static int Edge(Size size);
    // The menu command that chooses the size.
    static int Command(Size size);

    // The stored choice; a value that is no size reads as the small one.
    IconSizeChoice();

    Size Current() const { return m_current; }
    // The list shows its icons at the chosen size from now on and passes Ctrl + wheel steps here.
    void Attach(CObjektListe& list);
    // Stores the size and shows every attached list's icons at it.
    void Choose(Size size);
    // Larger for steps > 0, smaller for steps < 0, stopping at the smallest and the largest size.
    void Step(int steps);

private:
    Size m_current;
    std::vector<CObjektListe*> m_lists;
};

} // namespace vitrino
