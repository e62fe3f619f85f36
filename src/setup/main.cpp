#include "RunSetup.h"
#include "SetupMessageBoxSink.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    vitrino::SetupMessageBoxSink messageBoxes;
    vitrino::ScopedMessageSink messages(messageBoxes);
    return vitrino::RunSetup(QApplication::arguments().mid(1), QApplication::applicationFilePath(),
                             vitrino::StandardSetupSystem());
}
