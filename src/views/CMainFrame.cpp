/*
 * Runs the main window: it creates views through the factory, hands them to the child frame and
 * sends commands along the route. RouteCommand stops at the first target that handles a command,
 * and RouteUpdate asks the targets in the same order, so an item's state comes from the target
 * that would run it. Input events seen by the application-wide filter start a zero-length timer,
 * whose timeout refreshes menus and toolbar. m_viewNumber tells which view is shown and also
 * whether the session still has to be ended by ShutDown.
 */
#include "CMainFrame.h"

#include "CAutoSicherungenDlg.h"
#include "CHauptmenueView.h"
#include "CMainChildFrame.h"
#include "CSicherungsDlg.h"
#include "CSuchenDlg.h"
#include "CommandMenus.h"
#include "controls/CMainStatusBar.h"
#include "controls/CViewToolBar.h"
#include "desktop/BrowserLauncher.h"
#include "interchange/Datensicherung.h"
#include "model/ChangeHistory.h"
#include "platform/BaseDirectory.h"
#include "platform/Messages.h"
#include "qt/QtText.h"
#include "res/CommandIds.h"
#include "res/StringFormat.h"
#include "res/StringTable.h"
#include "startup/CEinstellungsDatei.h"
#include "text/CaseFold.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>

namespace vitrino {
namespace {

constexpr int kFirstViewTitle = 1024; // + view number

// The filter also sees timer events, among them those of the idle timer. Counting them as input
// would start that timer again after each refresh, without end.
bool IsInputEvent(const QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
        return true;
    default:
        return false;
    }
}

} // namespace

CMainFrame::CMainFrame(ViewFactory createView)
    : m_createView(std::move(createView)),
      m_childFrame(new CMainChildFrame(*this, [this](int commandId) { RouteCommand(commandId); })),
      m_statusBar(new CMainStatusBar(this)) {
    setWindowTitle(ToQString(LoadString(StringId::ProgrammTitel)));
    setCentralWidget(m_childFrame);
    setStatusBar(m_statusBar);
    connect(m_childFrame, &CMainChildFrame::titleChanged, this, &CMainFrame::UpdateTitle);

    // -1 means no particular object.
    OnCommand(command::Back, [this] { SetView(ViewNumber::Hauptmenue, -1); });
    OnCommand(command::Admin, [this] { SetView(ViewNumber::Admin, -1); });
    OnCommand(command::Lists, [this] { SetView(ViewNumber::Listen, -1); });
    OnCommand(command::Statistics, [this] { SetView(ViewNumber::Statistik, -1); });
    OnCommand(command::Manual, [this] { OpenManual(); });
    OnCommand(command::Search, [this] { Search(); });
    OnCommand(command::Backup, [this] { CDatenSichernDlg(this).exec(); });
    OnCommand(command::Restore, [this] {
        if (CDatenRestoreDlg(this).exec() == QDialog::Accepted)
            ShowReplacedDataFile();
    });
    OnCommand(command::AutoBackups, [this] {
        if (CAutoSicherungenDlg(this).exec() == QDialog::Accepted)
            ShowReplacedDataFile();
    });
    RegisterUndoCommands();
    OnCommand(command::ToolBar, [this] {
        m_toolBarVisible = !m_toolBarVisible;
        ApplyToolBarVisibility();
    });
    // isHidden() tells whether the bar itself was switched off; isVisible() would also be false
    // while the whole window is not on screen.
    OnCommand(command::StatusBar, [this] { m_statusBar->setVisible(m_statusBar->isHidden()); });
    OnUpdateCommand(command::ToolBar, [this](CommandUpdate& update) { update.checked = m_toolBarVisible; });
    OnUpdateCommand(command::StatusBar,
                    [this](CommandUpdate& update) { update.checked = !m_statusBar->isHidden(); });

    // Starting a pending timer again only restarts it, so a burst of events leads to one refresh
    // once the event loop has dealt with them.
    m_idleUpdate.setSingleShot(true);
    m_idleUpdate.setInterval(0);
    connect(&m_idleUpdate, &QTimer::timeout, this, &CMainFrame::UpdateCommandStates);
    qApp->installEventFilter(this);
}

CMainFrame::~CMainFrame() {
    // Removed first, so that events raised while the view is taken down no longer reach the filter
    // of a frame being destroyed.
    qApp->removeEventFilter(this);
    ShutDown();
}

CViewDlg* CMainFrame::ActiveView() const {
    return m_childFrame->ActiveView();
}

bool CMainFrame::SetView(ViewNumber viewNumber, int objectNummer) {
    // The view already shown is not created again. Only the series view reacts, by moving to the
    // given object; with -1 the call changes nothing and still returns true.
    if (viewNumber == m_viewNumber) {
        if (viewNumber == ViewNumber::Serie && objectNummer > 0)
            ActiveView()->ShowObject(objectNummer);
        return true;
    }
    CViewDlg* view = m_createView(viewNumber, objectNummer, *this);
    if (!view)
        return false;
    // The title's string id is the view number plus 1024, so view 4 takes string 1028. If Create
    // fails, the old view and m_viewNumber stay and still match.
    if (!view->Create(m_childFrame) ||
        !m_childFrame->ShowView(view, kFirstViewTitle + static_cast<int>(viewNumber))) {
        delete view;
        return false;
    }
    m_viewNumber = viewNumber;
    // ShowView has just built the menu bar for the new view, so its menus have to be connected on
    // each switch.
    for (QAction* popup : menuBar()->actions())
        if (QMenu* menu = popup->menu())
            connect(menu, &QMenu::aboutToShow, this,
                    [this, menu] { UpdateActions(CommandActions(menu), CommandSource::Menu); });
    // The toolbar is new as well and knows nothing of the user's choice to hide it.
    ApplyToolBarVisibility();
    RequestCommandUpdate();
    return true;
}

void CMainFrame::PostCommand(int commandId) {
    // Queued, so the command runs only after the caller has returned to the event loop, even if it
    // then replaces the view that posted it.
    QMetaObject::invokeMethod(
        this, [this, commandId] { RouteCommand(commandId); }, Qt::QueuedConnection);
}

QMenu* CMainFrame::CreateCommandMenu(int menuId, QWidget* parent) {
    QMenu* menu = BuildPopupMenu(menuId, parent, [this](int commandId) { RouteCommand(commandId); });
    // The idle refresh covers just the menu bar and the toolbar, so a popup asks for its states
    // right before it opens.
    if (menu)
        connect(menu, &QMenu::aboutToShow, this,
                [this, menu] { UpdateActions(CommandActions(menu), CommandSource::Menu); });
    return menu;
}

void CMainFrame::RequestCommandUpdate() {
    m_idleUpdate.start();
}

bool CMainFrame::RouteCommand(int commandId) {
    const bool handled = (ActiveView() && ActiveView()->ExecuteCommand(commandId)) ||
                         m_childFrame->ExecuteCommand(commandId) || ExecuteCommand(commandId) ||
                         (m_application && m_application->ExecuteCommand(commandId));
    // Asked for whether or not the command was handled, since a handler may have changed what
    // other commands report.
    RequestCommandUpdate();
    return handled;
}

bool CMainFrame::RouteUpdate(CommandUpdate& update) const {
    return (ActiveView() && ActiveView()->UpdateCommand(update)) || m_childFrame->UpdateCommand(update) ||
           UpdateCommand(update) || (m_application && m_application->UpdateCommand(update));
}

void CMainFrame::UpdateCommandStates() {
    for (QAction* menu : menuBar()->actions())
        if (menu->menu())
            UpdateActions(CommandActions(menu->menu()), CommandSource::Menu);
    if (CViewToolBar* toolBar = m_childFrame->ViewToolBar()) {
        QList<QAction*> buttons;
        for (QAction* action : toolBar->findChildren<QAction*>())
            if (CommandIdOf(action) != 0)
                buttons += action;
        UpdateActions(buttons, CommandSource::Toolbar);
    }
}

void CMainFrame::UpdateActions(const QList<QAction*>& actions, CommandSource source) {
    CViewToolBar* toolBar = m_childFrame->ViewToolBar();
    for (QAction* action : actions) {
        CommandUpdate update;
        update.commandId = CommandIdOf(action);
        update.source = source;
        // A command nobody handles is shown disabled.
        action->setEnabled(RouteUpdate(update) && update.enabled);
        // Fields the handler left unset keep what the action already shows; an action becomes
        // checkable once a handler reports a check state.
        if (update.checked) {
            action->setCheckable(true);
            action->setChecked(*update.checked);
        }
        if (update.statusText)
            action->setStatusTip(ToQString(*update.statusText));
        // Texts that differ only in case count as equal: "UNDO" does not replace "Undo".
        if (!update.text || EqualsIgnoringCase(FromQString(action->text()), *update.text))
            continue;
        if (source == CommandSource::Toolbar && toolBar)
            toolBar->SetButtonText(update.commandId, *update.text);
        else
            action->setText(ToQString(*update.text));
    }
}

void CMainFrame::RegisterUndoCommands() {
    OnCommand(command::Undo, [this] {
        // The view is told only when a step was really taken back; it then refreshes the objects
        // that step touched.
        if (History().Undo())
            ActiveView()->ShowChangedObjects(History().LastChanged());
    });
    OnCommand(command::Redo, [this] {
        if (History().Redo())
            ActiveView()->ShowChangedObjects(History().LastChanged());
    });
    // The status text names the step each would take back or do again.
    OnUpdateCommand(command::Undo, [](CommandUpdate& update) {
        const std::optional<StringId> step = History().UndoLabel();
        update.enabled = step.has_value();
        // Without a step the normal prompt is set again; otherwise the status tip would go on
        // naming the last one.
        update.statusText = step ? FormatString(StringId::RueckgaengigStatus, LoadString(*step))
                                 : CommandPrompt(command::Undo);
    });
    OnUpdateCommand(command::Redo, [](CommandUpdate& update) {
        const std::optional<StringId> step = History().RedoLabel();
        update.enabled = step.has_value();
        update.statusText = step ? FormatString(StringId::WiederholenStatus, LoadString(*step))
                                 : CommandPrompt(command::Redo);
    });
    OnCommand(command::UndoRestore, [this] {
        // The copy is brought back only after the question was confirmed, and the views are
        // renewed only if that succeeded.
        if (ConfirmWiederherstellungRueckgaengig() && WiederherstellungRueckgaengig())
            ShowReplacedDataFile();
    });
    OnUpdateCommand(command::UndoRestore, [](CommandUpdate& update) { update.enabled = HasSafetyCopy(); });
}

void CMainFrame::ShowReplacedDataFile() {
    // SetView does nothing for the view already shown, so an open overview has to be told to read
    // its data again.
    if (auto* overview = qobject_cast<CHauptmenueView*>(ActiveView()))
        overview->ReloadAll();
    else
        SetView(ViewNumber::Hauptmenue, -1); // the view shown may hold objects the new file does not
}

void CMainFrame::UpdateTitle() {
    const std::string& title = m_childFrame->Title();
    const std::string program = LoadString(StringId::ProgrammTitel);
    // A view titled "Lists" gives the program name followed by " - Lists"; an empty title leaves
    // the name alone.
    setWindowTitle(ToQString(title.empty() ? program : program + " - " + title));
}

void CMainFrame::OpenManual() {
    OpenInBrowser(GetBaseDirectory() + "handbuch/index.html");
}

void CMainFrame::Search() {
    CSuchenDlg dialog(this);
    if (dialog.exec() == QDialog::Accepted && dialog.Result() > 0)
        SetView(ViewNumber::Serie, dialog.Result());
}

void CMainFrame::ApplyToolBarVisibility() {
    if (CViewToolBar* toolBar = m_childFrame->ViewToolBar())
        toolBar->setVisible(m_toolBarVisible);
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    if (IsInputEvent(event))
        RequestCommandUpdate();
    // The event is only observed and goes on to its receiver as usual.
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    ShutDown();
    event->accept();
}

void CMainFrame::ShutDown() {
    // Both closing the window and the destructor come here. The first call sets m_viewNumber to
    // None, so the second one returns at once; a frame that never showed a view skips the backup
    // too.
    if (m_viewNumber == ViewNumber::None)
        return;
    // The view has to go before the backup is made, because what it writes on leaving belongs in
    // it.
    m_childFrame->ShowView(nullptr, 0);
    m_viewNumber = ViewNumber::None;
    // The next start always begins with all categories.
    CEinstellungsDatei().Set(settings::LastObject, -1);
    m_sessionBackup.Finish();
}

} // namespace vitrino
