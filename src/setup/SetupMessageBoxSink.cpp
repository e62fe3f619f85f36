/*
 * Shows a message in a modal box and returns once the user has closed it.
 */
#include "SetupMessageBoxSink.h"

#include "controls/QtText.h"
#include "res/StringTable.h"

#include <QApplication>
#include <QMessageBox>

namespace vitrino {

int SetupMessageBoxSink::Show(const std::string& text, const MessageStyle& style) {
    const QMessageBox::Icon icon = style.icon == MessageIcon::Error     ? QMessageBox::Critical
                                   : style.icon == MessageIcon::Warning ? QMessageBox::Warning
                                                                        : QMessageBox::Information;
    QMessageBox box(icon, ToQString(LoadString(StringId::SetupTitel)), ToQString(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    // Without this, Qt could take angle brackets in a message for markup and drop them.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    // Closing the box with Escape counts as OK too.
    return IDOK;
}

} // namespace vitrino
