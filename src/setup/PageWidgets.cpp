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
    icon->setPixmap(QPixmap(QStringLiteral(":/setup/icon128.png"))
                        .scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    icon->setAlignment(Qt::AlignTop);
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addSpacing(12);
    return row;
}

} // namespace vitrino
