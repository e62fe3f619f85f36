/*
 * Builds the parts the wizard's pages are laid out from: wrapped labels with texts of the string
 * table, and a row that starts with the program's icon. The widgets belong to their Qt parent,
 * which deletes them, so callers hold plain pointers.
 */
#include "PageWidgets.h"

#include "SetupControls.h"
#include "qt/QtText.h"
#include "res/StringTable.h"

#include <QHBoxLayout>
#include <QPixmap>

namespace vitrino {

QString SetupText(StringId id) {
    return ToQString(LoadString(id));
}

QLabel* TextLabel(StringId text, int controlId, QWidget* parent) {
    auto* label = new QLabel(SetupText(text), parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    if (controlId)
        SetControlId(label, controlId);
    return label;
}

QHBoxLayout* IconRow(QWidget* page) {
    auto* row = new QHBoxLayout(page);
    auto* icon = new QLabel(page);
    // Reduced for the page's screen, so that it stays sharp at every device pixel ratio.
    const qreal ratio = page->devicePixelRatio();
    QPixmap shown = QPixmap(QStringLiteral(":/setup/icon128.png"))
                        .scaled(QSize(48, 48) * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // At ratio 1.5 the pixmap is 72 pixels wide; without this it would take 72 units in the layout
    // instead of 48.
    shown.setDevicePixelRatio(ratio);
    icon->setPixmap(shown);
    icon->setAlignment(Qt::AlignTop);
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addSpacing(12);
    return row;
}

} // namespace vitrino
