/*
 * Links a button's click to a line edit through the folder chooser; a cancelled choice leaves the
 * edit as it was.
 */
#include "DirectoryButton.h"

#include "desktop/FileDialogs.h"
#include "qt/QtText.h"

#include <QLineEdit>
#include <QPushButton>

namespace vitrino {

void ConnectDirectoryButton(QPushButton& button, QLineEdit& field) {
    button.setToolTip(QStringLiteral("Verzeichnis auswählen"));
    // The field is the connection's context object, so Qt drops the lambda when the field is
    // destroyed and the captured reference cannot dangle.
    QObject::connect(&button, &QPushButton::clicked, &field, [&field] {
        if (const std::optional<std::string> chosen = ChooseDirectory(PathFromQString(field.text()))) {
            field.setText(PathToQString(*chosen));
            field.setFocus();
        }
    });
}

} // namespace vitrino
