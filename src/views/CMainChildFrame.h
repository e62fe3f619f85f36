#pragma once

#include "CommandTarget.h"

#include <QWidget>

class QMainWindow;

namespace vitrino {

class CViewDlg;
class CViewToolBar;

// The one child of the main frame: hosts the current view and owns its menu bar contents and its
// toolbar, which are replaced on every switch.
class CMainChildFrame : public QWidget, public CommandTarget {
    Q_OBJECT
public:
    using CommandSink = std::function<void(int commandId)>;

    CMainChildFrame(QMainWindow& frame, CommandSink routeCommand);
    ~CMainChildFrame() override;

    // Makes the view (already created from its template, or nullptr for none) the hosted one with the
    // title of the string id; the old view is destroyed. False leaves everything as it was.
    bool ShowView(CViewDlg* view, int titleStringId);

    CViewDlg* ActiveView() const { return m_view; }
    CViewToolBar* ViewToolBar() const { return m_toolBar; }
    const std::string& Title() const { return m_title; }

Q_SIGNALS:
    void titleChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void RemoveToolBar();
    void InstallMenu(int menuId);
    void InstallToolBar(const CViewDlg& view);

    QMainWindow& m_frame;
    CommandSink m_routeCommand;
    CViewDlg* m_view = nullptr;
    CViewToolBar* m_toolBar = nullptr;
    int m_toolBarId = 0;
    std::string m_title;
};

} // namespace vitrino
