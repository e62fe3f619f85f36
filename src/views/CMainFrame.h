#pragma once

#include "CViewDlg.h"
#include "CommandTarget.h"
#include "startup/SessionBackup.h"

#include <QMainWindow>
#include <QTimer>

#include <functional>

namespace vitrino {

class CMainChildFrame;
class CMainStatusBar;

// The program's main window: menu bar and toolbar of the current view, the status bar, and the child
// frame that hosts one view at a time. Commands take the route view → child frame → frame →
// application; menu items and toolbar buttons ask the same route for their state before a menu opens
// and whenever the program goes idle after input.
class CMainFrame : public QMainWindow, public CommandTarget, public ViewHost {
    Q_OBJECT
public:
    // objectNummer is only used by the series view.
    using ViewFactory = std::function<CViewDlg*(ViewNumber view, int objectNummer, ViewHost& host)>;

    explicit CMainFrame(ViewFactory createView);
    ~CMainFrame() override;

    // The application's own commands come last in the route.
    void SetApplicationTarget(CommandTarget* application) { m_application = application; }

    bool SetView(ViewNumber viewNumber, int objectNummer) override;
    void PostCommand(int commandId) override;
    QMenu* CreateCommandMenu(int menuId, QWidget* parent) override;
    void RequestCommandUpdate() override;

    ViewNumber CurrentViewNumber() const { return m_viewNumber; }
    CViewDlg* ActiveView() const;
    CMainChildFrame* ChildFrame() const { return m_childFrame; }
    CMainStatusBar* StatusBar() const { return m_statusBar; }

    // Runs the command through the route; false when nobody handles it.
    bool RouteCommand(int commandId);
    // Asks the route for the state of every menu item and toolbar button now.
    void UpdateCommandStates();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void UpdateActions(const QList<QAction*>& actions, CommandSource source);
    bool RouteUpdate(CommandUpdate& update) const;
    void UpdateTitle();
    // Undo and redo of the collector's steps, and the way back to the safety copy.
    void RegisterUndoCommands();
    // After the data file was replaced as a whole: the overview with everything read anew.
    void ShowReplacedDataFile();
    void OpenManual();
    // The search dialog; the series view opens for the object chosen there.
    void Search();
    // Ends the session: the view goes (writing what it keeps), then the automatic backup is made.
    void ShutDown();
    void ApplyToolBarVisibility();

    ViewFactory m_createView;
    CMainChildFrame* m_childFrame;
    CMainStatusBar* m_statusBar;
    CommandTarget* m_application = nullptr;
    ViewNumber m_viewNumber = ViewNumber::None;
    bool m_toolBarVisible = true;
    QTimer m_idleUpdate;
    SessionBackup m_sessionBackup;
};

} // namespace vitrino
