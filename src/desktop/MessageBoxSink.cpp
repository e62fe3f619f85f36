/*
 * Translates a message style into a modal QMessageBox and the clicked button back into the answer
 * code the core expects. One table per button set drives both directions: it decides which buttons
 * are added and, after the dialog closes, which answer belongs to the result.
 */
#include "MessageBoxSink.h"

#include "qt/QtText.h"
#include "res/StringTable.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <span>

namespace vitrino {
namespace {

// Ties Qt's button to the core's answer code and to the label shown, so the two numberings are
// never mixed up.
struct ButtonChoice {
    QMessageBox::StandardButton button;
    MessageAnswer answer;
    const char* text;
};

constexpr ButtonChoice kOk{QMessageBox::Ok, IDOK, "OK"};
constexpr ButtonChoice kCancel{QMessageBox::Cancel, IDCANCEL, "Abbrechen"};
constexpr ButtonChoice kYes{QMessageBox::Yes, IDYES, "Ja"};
constexpr ButtonChoice kNo{QMessageBox::No, IDNO, "Nein"};
constexpr ButtonChoice kRetry{QMessageBox::Retry, IDRETRY, "Wiederholen"};

constexpr ButtonChoice kOkOnly[] = {kOk};
constexpr ButtonChoice kOkCancel[] = {kOk, kCancel};
constexpr ButtonChoice kYesNo[] = {kYes, kNo};
constexpr ButtonChoice kYesNoCancel[] = {kYes, kNo, kCancel};
constexpr ButtonChoice kRetryCancel[] = {kRetry, kCancel};

std::span<const ButtonChoice> ChoicesOf(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        return kOkOnly;
    case MessageButtons::OkCancel:
        return kOkCancel;
    case MessageButtons::YesNo:
        return kYesNo;
    case MessageButtons::YesNoCancel:
        return kYesNoCancel;
    case MessageButtons::RetryCancel:
        return kRetryCancel;
    }
    // Reached only by a value outside the enumeration; the box then still has a button to close it
    // with.
    return kOkOnly;
}

QMessageBox::Icon IconOf(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::None:
        return QMessageBox::NoIcon;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// A modal dialog (the merge) is the window the user works with even before the desktop has activated it.
QWidget* ActiveWindow() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : QApplication::activeWindow();
}

} // namespace

int MessageBoxSink::Show(const std::string& text, const MessageStyle& style) {
    QMessageBox box(IconOf(style.icon), ToQString(LoadString(m_title)), ToQString(text),
                    QMessageBox::NoButton, ActiveWindow());
    // The core's texts are plain: a "<" in a name must not turn the text into markup.
    box.setTextFormat(Qt::PlainText);
    const std::span<const ButtonChoice> choices = ChoicesOf(style.buttons);
    // Qt supplies the button with its role and a label of its own; setText then replaces that
    // label whatever the translation in use. A default answer that matches none of the buttons
    // sets no default here.
    for (const ButtonChoice& choice : choices) {
        QPushButton* button = box.addButton(choice.button);
        button->setText(QString::fromUtf8(choice.text));
        if (choice.answer == style.defaultAnswer)
            box.setDefaultButton(button);
    }
    // For standard buttons exec() returns the StandardButton value, not the answer code, hence the
    // search: QMessageBox::Yes is found in kYesNo and returned as IDYES. A result outside the
    // table gives the default answer.
    const int clicked = box.exec();
    for (const ButtonChoice& choice : choices)
        if (clicked == choice.button)
            return choice.answer;
    return style.defaultAnswer;
}

} // namespace vitrino
