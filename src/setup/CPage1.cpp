/*
 * Installs the program files into a directory, either as a new installation or as an update of a
 * registered one. The mode is fixed in the constructor and decides which controls show, where the
 * directory comes from and what validatePage runs. Both ways create the directory, copy through
 * CopyProgramFiles and set m_installed only after success. They differ on failure: a new
 * installation stays on the page for another attempt, whereas an update lets the wizard close, so
 * there the return value says nothing about success.
 */
#include "CPage1.h"

#include "CProgramFileCopy.h"
#include "InstallDirectory.h"
#include "PageWidgets.h"
#include "SetupControls.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "res/MessageStyles.h"
#include "res/StringFormat.h"
#include "startup/InstallationRecord.h"
#include "text/TextCodec.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QWizard>

namespace vitrino {
namespace {

// For texts without placeholders only, since the string is shown as loaded. A text with a
// placeholder goes through FormatString first, as at the end of Update.
void ShowNotice(StringId text) {
    ShowMessage(LoadString(text), message_style::kRefusal);
}

// The empty default stands for "nothing registered"; Update tests for it before it touches the
// disk.
std::string RegisteredDirectory() {
    return GetRegistry().GetProfileString(kRegistryProgramm, kRegistryPath, "");
}

// Turns a path's bytes into a QString by Qt's rules for file names. It is the counterpart of
// encodeName in Install, so a path survives the way into the edit and back.
QString FileName(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

} // namespace

CPage1::CPage1(const SetupContext& context, bool update, std::string& installed, QWidget* parent)
    : QWizardPage(parent), m_context(context), m_update(update), m_installed(installed),
      m_edit(new QLineEdit(FileName(DefaultInstallDirectory()), this)),
      m_laeuft(TextLabel(StringId::InstallationLaeuft, kLaeuft, this)),
      m_fortschritt(new QProgressBar(this)) {
    setProperty("caption", SetupText(StringId::VerzeichnisSeitenTitel));
    // An update ends on this page, so it shows the Finish button; a new installation goes on to a
    // further page.
    setFinalPage(update);
    QHBoxLayout* row = IconRow(this);
    auto* column = new QVBoxLayout;
    row->addLayout(column, 1);

    QLabel* heading = TextLabel(StringId::VerzeichnisUeberschrift, kUeberschrift, this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    column->addWidget(heading);
    QLabel* hint = TextLabel(StringId::VerzeichnisHinweis, kHinweis, this);
    column->addWidget(hint);
    column->addSpacing(12);
    QLabel* target = TextLabel(StringId::InstallierenNach, kInstallierenNach, this);
    target->setBuddy(m_edit);
    column->addWidget(target);
    SetControlId(m_edit, kVerzeichnis);
    column->addWidget(m_edit);

    QLabel* updateText = TextLabel(StringId::UpdateHinweis, kUpdateHinweis, this);
    column->addWidget(updateText);
    updateText->setVisible(update);
    // Both sets of controls are built and one is hidden, which keeps the layout code the same for
    // both modes. The list names its element type because the labels and the edit have different
    // pointer types, from which none could be deduced.
    for (QWidget* control : std::initializer_list<QWidget*>{heading, hint, target, m_edit})
        control->setVisible(!update);

    column->addSpacing(24);
    column->addWidget(m_laeuft);
    SetControlId(m_fortschritt, kFortschritt);
    column->addWidget(m_fortschritt);
    // Both stay hidden until CopyProgramFiles shows them.
    m_laeuft->hide();
    m_fortschritt->hide();
    column->addStretch(1);
}

// A new installation goes where the edit says, which offers the default even over a registered
// installation; an update goes to the registered one.
void CPage1::initializePage() {
    if (!m_update)
        return;
    // Must run before Update, which relies on m_directory and never reads the edit.
    m_directory = RegisteredDirectory();
    // Done here and not in the constructor, because wizard() is null until the page has been added
    // to a wizard.
    wizard()->setButtonText(QWizard::FinishButton, SetupText(StringId::SetupUpdaten));
}

bool CPage1::validatePage() {
    return m_update ? Update() : Install();
}

bool CPage1::Install() {
    const std::string typed = QFile::encodeName(m_edit->text()).toStdString();
    // An empty edit just keeps the page open, without a message.
    if (typed.empty())
        return false;
    // Yields no value for a path that isn't complete; the notice then names forms that are
    // accepted, such as "~/Vitrino".
    const std::optional<std::string> directory = CompleteInstallDirectory(typed);
    if (!directory) {
        m_edit->setFocus();
        ShowNotice(StringId::VerzeichnisNichtVollstaendig);
        return false;
    }
    // Set before the copy, because CopyProgramFiles takes its target from this member.
    m_directory = *directory;
    if (!CreateInstallDirectories(m_directory)) {
        m_edit->setFocus();
        ShowNotice(StringId::VerzeichnisNichtErstellt);
        return false;
    }
    m_edit->setEnabled(false);
    if (!CopyProgramFiles()) {
        ShowNotice(StringId::SetupKopierfehler);
        return false;
    }
    // Reached only when the directories exist and every copy step has succeeded, so a failed
    // attempt never sets it.
    m_installed = m_directory;
    return true;
}

// Every way out closes the wizard; only a complete update starts the program.
bool CPage1::Update() {
    // No registered installation means there is nothing to update. True closes the wizard, and
    // m_installed stays unset.
    if (m_directory.empty()) {
        ShowNotice(StringId::KeineAeltereVersion);
        return true;
    }
    if (!CreateInstallDirectories(m_directory)) {
        ShowNotice(StringId::VerzeichnisNichtErstellt);
        return true;
    }
    // Events are still processed during the copy, so the buttons are locked first. They needn't be
    // enabled again, because each path from here on returns true and the wizard closes.
    for (const auto which :
         {QWizard::BackButton, QWizard::NextButton, QWizard::FinishButton, QWizard::CancelButton})
        wizard()->button(which)->setEnabled(false);
    if (!CopyProgramFiles()) {
        ShowNotice(StringId::SetupKopierfehler);
        return true;
    }
    // The update is recorded only once the files are in place, so a failed copy leaves the record
    // alone. The steps after it are skipped if recording fails.
    if (!RecordUpdate())
        return true;
    // Comes before the shortcuts; if it fails, none are created and the program isn't started,
    // although the files have already been copied.
    if (!m_context.system.initializeComponents()) {
        ShowNotice(StringId::StartmenueFehler);
        return true;
    }
    CreateShortcuts(m_directory, m_context.system.shellFolders());
    // Set before the start attempt, so an update counts as installed even if the program can't be
    // launched.
    m_installed = m_directory;
    // The name is appended without a separator, so m_directory has to end in a slash:
    // "/home/name/Vitrino/" gives "/home/name/Vitrino/vitrino3".
    const std::string program = m_directory + "vitrino3";
    if (!m_context.system.startProgram(FileName(program), FileName(m_directory)))
        ShowMessage(FormatString(StringId::ProgrammNichtGestartet, Cp1252FromUtf8(program)),
                    message_style::kRefusal);
    return true;
}

bool CPage1::CopyProgramFiles() {
    const CProgramFileCopy copy(m_context.source, m_directory);
    // One unit per copy step: with 40 steps, position 10 shows a quarter. A range from 0 to 0
    // would make Qt show a busy indicator instead.
    m_fortschritt->setRange(0, copy.StepCount());
    // Puts the bar back to the start when a new installation is tried again after a failed copy.
    m_fortschritt->setValue(0);
    m_laeuft->show();
    m_fortschritt->show();
    const OsResult copied = copy.Run([this](int position) {
        m_fortschritt->setValue(position);
        // The copy runs on the thread that draws the window, so the bar would not repaint without
        // this call. User input is held back until later, so a click can't start validatePage a
        // second time in the middle of a copy.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    // Only success or failure is passed on; both callers answer a failure with the same general
    // copy message.
    return copied.Ok();
}

} // namespace vitrino
