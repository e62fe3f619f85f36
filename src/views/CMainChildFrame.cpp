/*
 * Swaps the hosted view and, with it, the main window's menu bar contents, toolbar and title.
 * ShowView first takes down the old view and toolbar, then installs those of the new view, and
 * calls OnViewActivated last, when everything around the view is in place. Commands from menus and
 * toolbar both leave through m_routeCommand; only a drop-down request goes straight to the view.
 */
#include "CMainChildFrame.h"

#include "CViewDlg.h"
#include "CommandMenus.h"
#include "controls/CViewToolBar.h"
#include "controls/DropDownToolButton.h"
#include "res/StringTable.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace vitrino {

CMainChildFrame::CMainChildFrame(QMainWindow& frame, CommandSink routeCommand)
    : QWidget(&frame), m_frame(frame), m_routeCommand(std::move(routeCommand)) {
    setFocusPolicy(Qt::StrongFocus);
}

CMainChildFrame::~CMainChildFrame() {
    ShowView(nullptr, 0);
}

bool CMainChildFrame::ShowView(CViewDlg* view, int titleStringId) {
    // m_view is cleared before OnDestroy runs, so ActiveView() no longer returns a view that is
    // being taken down.
    if (CViewDlg* old = std::exchange(m_view, nullptr)) {
        old->OnDestroy();
        old->hide();
        // Later: the command that switched views may still be running in the old view.
        old->deleteLater();
    }
    RemoveToolBar();
    // With no new view, the menu bar and the title keep their last contents and titleChanged is
    // not sent.
    if (!view)
        return true;

    m_view = view;
    view->setParent(this);
    view->setGeometry(rect());
    view->show();
    view->update();
    InstallMenu(view->Resources().menuId);
    InstallToolBar(*view);
    m_title = LoadString(static_cast<StringId>(titleStringId));
    Q_EMIT titleChanged();
    view->OnViewActivated();
    return true;
}

void CMainChildFrame::RemoveToolBar() {
    if (!m_toolBar)
        return;
    m_frame.removeToolBar(m_toolBar);
    // QMainWindow only hides a removed toolbar and does not delete it.
    delete m_toolBar;
    m_toolBar = nullptr;
    m_toolBarId = 0;
}

void CMainChildFrame::InstallMenu(int menuId) {
    BuildMenuBar(m_frame.menuBar(), menuId, m_routeCommand);
}

void CMainChildFrame::InstallToolBar(const CViewDlg& view) {
    const ViewResources& resources = view.Resources();
    if (resources.toolbarId == 0)
        return;
    auto* toolBar = new CViewToolBar(&m_frame);
    if (!toolBar->CreateViewToolbar(&m_frame, resources.toolbarId, resources.toolbarBitmapId)) {
        delete toolBar; // the view works without its toolbar
        return;
    }
    m_toolBar = toolBar;
    m_toolBarId = resources.toolbarId;
    for (const CViewDlg::DropDown& dropDown : view.DropDowns()) {
        if (dropDown.commandId == 0)
            continue;
        // A popup id of 0 registers the button without a menu.
        QMenu* menu = dropDown.popupMenuId ? BuildPopupMenu(dropDown.popupMenuId, toolBar, m_routeCommand) : nullptr;
        toolBar->AddDropDown(dropDown.commandId, menu);
    }
    connect(toolBar, &CViewToolBar::commandTriggered, this, [this](int commandId) { m_routeCommand(commandId); });
    connect(toolBar, &CViewToolBar::dropDownRequested, this, [this](int commandId, const QPoint& bottomLeft) {
        if (!m_view || !m_toolBar)
            return;
        if (auto* button = m_toolBar->Button(commandId))
            button->setDown(true);
        m_view->OnToolbarDropDown(commandId, bottomLeft);
        // The view's handler may have switched views and so deleted the toolbar, which is why
        // toolbar and button are looked up again here.
        if (m_toolBar)
            if (auto* button = m_toolBar->Button(commandId))
                button->setDown(false);
    });
}

void CMainChildFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // No layout manages the view, so its size is set by hand.
    if (m_view)
        m_view->setGeometry(rect());
}

void CMainChildFrame::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (m_view)
        m_view->setFocus();
}

} // namespace vitrino
