/*
 * Creates the Qt application before anything that needs it, then hands over to the setup.
 */
#include "RunSetup.h"
#include "desktop/ScopedMessageBoxes.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const vitrino::ScopedMessageBoxes messages(vitrino::StringId::SetupTitel);
    // Without the program's own path, a folder or file named "update" in it cannot pass for the
    // switch.
    return vitrino::RunSetup(QApplication::arguments().mid(1), QApplication::applicationFilePath(),
                             vitrino::StandardSetupSystem());
}
