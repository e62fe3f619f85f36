#pragma once

#include "controls/CGroupListCtrl.h"
#include "controls/CReportListCtrl.h"
#include "controls/CTotalsBar.h"
#include "controls/CViewToolBar.h"
#include "model/RebuildTables.h"
#include "support/TallyFixture.h"
#include "text/TextCodec.h"
#include "views/CMainChildFrame.h"
#include "views/CMainFrame.h"
#include "views/CommandMenus.h"
#include "views/DialogBuilder.h"
#include "views/ViewFactory.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace vitrino::test {

// The program's main frame, 1024 × 768 and shown, over an object file of its own with both tables as
// at program start; and what a collector does to it: open a view, run a command as the menu would,
// see whether a button is enabled, select an object in a list.
class ViewTest : public TallyTest {
protected:
    ViewTest() : m_frame(CreateView) {
        m_frame.resize(1024, 768);
        m_frame.show();
    }

    // The tables are built from the file as at start, then the view is shown.
    void OpenView(ViewNumber view, std::int32_t objectNummer = -1) {
        RebuildTables();
        ASSERT_TRUE(m_frame.SetView(view, objectNummer));
        QCoreApplication::processEvents();
    }
    // Runs a command as the menu would, with whatever it posts to itself.
    void Run(int commandId) {
        m_frame.RouteCommand(commandId);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    // Whether the toolbar button of the command is there and enabled, after the frame updated it.
    bool Enabled(int commandId) {
        m_frame.UpdateCommandStates();
        QAction* button = m_frame.ChildFrame()->ViewToolBar()->Action(commandId);
        return button && button->isEnabled();
    }
    QAction* MenuAction(int commandId) const {
        for (QAction* action : CommandActions(m_frame.menuBar()))
            if (CommandIdOf(action) == commandId)
                return action;
        return nullptr;
    }
    static void Select(CReportListCtrl& list, std::int32_t nummer) {
        const int row = list.FindItemByData(nummer);
        ASSERT_GE(row, 0) << nummer;
        list.SelectOnly(row);
    }
    // The tables the views kept current hold what a rebuild from the file gives.
    static void ExpectTablesAsRebuilt() {
        const auto tallies = UsedEntries(g_summenTabelle);
        const auto names = UsedEntries(g_namenTabelle, true);
        RebuildTallies();
        RebuildNames();
        EXPECT_EQ(tallies, UsedEntries(g_summenTabelle));
        EXPECT_EQ(names, UsedEntries(g_namenTabelle, true));
    }

    CMainFrame m_frame;
};

// Each row of a group list as its cells' texts (UTF-8) joined by "|".
inline std::vector<std::string> GroupListRows(const CGroupListCtrl& list) {
    std::vector<std::string> rows;
    for (int row = 0; row < list.GetItemCount(); ++row) {
        std::string text;
        for (int column = 0; column < list.GetColumnCount(); ++column)
            text += (column ? "|" : "") + Utf8FromCp1252(list.GetItemText(row, column));
        rows.push_back(text);
    }
    return rows;
}

// The texts of a totals bar's cells (UTF-8).
inline std::vector<std::string> TotalsTexts(const CTotalsBar& bar) {
    std::vector<std::string> totals;
    for (int column = 0; column < bar.GetCount(); ++column)
        totals.push_back(Utf8FromCp1252(bar.GetText(column)));
    return totals;
}

// Runs a command of the frame while the script plays the user on the dialog it opens; the dialog is
// cancelled afterwards if the script left it open.
template <class Dialog>
void RunWithDialog(CMainFrame& frame, int commandId, const std::function<void(Dialog&)>& script) {
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "no dialog opened";
        opened = true;
        script(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    frame.RouteCommand(commandId);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(opened) << commandId;
}

inline void Click(const QWidget& dialog, int buttonId) {
    QTest::mouseClick(DlgItem<QPushButton>(&dialog, buttonId), Qt::LeftButton);
}

} // namespace vitrino::test
