/*
 * Builds one palette of fixed colours and sets it on each widget it is given. The general colours
 * go in first and the disabled ones over them, and the finished palette is kept for later calls.
 */
#include "PaperPalette.h"

#include <QPalette>
#include <QWidget>

namespace vitrino {
namespace {

// The roles set here are fixed; the others (selection, tool tips) the widget takes from its parent and
// thus from the desktop.
QPalette PaperPalette() {
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    const QColor face(240, 240, 240);
    const QColor greyText(109, 109, 109); // 5:1 on white, still told apart from enabled text
    QPalette palette;
    // setColor without a group writes the active, inactive and disabled colours alike. The first
    // entry spells out std::pair so that the braced entries after it get their type.
    for (const auto& [role, colour] : {std::pair{QPalette::Window, white},
                                       {QPalette::WindowText, black},
                                       {QPalette::Base, white},
                                       {QPalette::AlternateBase, QColor(245, 245, 245)},
                                       {QPalette::Text, black},
                                       {QPalette::PlaceholderText, greyText},
                                       {QPalette::Button, face},
                                       {QPalette::ButtonText, black},
                                       {QPalette::BrightText, white},
                                       {QPalette::Light, white},
                                       {QPalette::Midlight, QColor(227, 227, 227)},
                                       {QPalette::Mid, QColor(160, 160, 160)},
                                       {QPalette::Dark, QColor(160, 160, 160)},
                                       {QPalette::Shadow, QColor(105, 105, 105)},
                                       {QPalette::Link, QColor(0, 0, 255)},
                                       {QPalette::LinkVisited, QColor(128, 0, 128)}})
        palette.setColor(role, colour);
    // Has to follow the loop above, which would otherwise put black back into the disabled group
    // of these three roles.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, greyText);
    return palette;
}

} // namespace

void UsePaperPalette(QWidget& widget) {
    // Built on the first call and then shared.
    static const QPalette paper = PaperPalette();
    widget.setPalette(paper);
}

} // namespace vitrino
