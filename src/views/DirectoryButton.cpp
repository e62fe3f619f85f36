#include "DirectoryButton.h"

#include "app/FileDialogs.h"

#include <QLineEdit>
#include <QPushButton>

namespace vitrino {

void ConnectDirectoryButton(QPushButton& button, QLineEdit& field) {
    button.setToolTip(QStringLiteral("Verzeichnis auswählen"));
    QObject::connect(&button, &QPushButton::clicked, &field, [&field] {
        if (const std::optional<std::string> chosen = ChooseDirectory(field.text().toStdString())) {
            field.setText(QString::fromStdString(*chosen));
            field.setFocus();
        }
    });
}

} // namespace vitrino
