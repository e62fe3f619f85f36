/*
 * Brings the program up in a fixed order, runs its event loop and handles the commands for the
 * about box, the end and the internet update. InitInstance must return true before Run is called,
 * because it provides the QApplication and the main frame. The frame gets this object as its
 * application target, which is how those commands arrive here.
 */
#include "CVitrinoApp.h"

#include "BuildUpdateSource.h"
#include "UpdateDownload.h"
#include "desktop/BrowserLauncher.h"
#include "desktop/ScopedMessageBoxes.h"
#include "interchange/Datensicherung.h"
#include "model/RebuildTables.h"
#include "platform/ComponentSystem.h"
#include "platform/Messages.h"
#include "qt/QtText.h"
#include "res/CommandIds.h"
#include "res/MessageStyles.h"
#include "startup/DataVersion.h"
#include "startup/StartupMerge.h"
#include "startup/VersionSwitch.h"
#include "text/CaseFold.h"
#include "views/CHauptmenueView.h"
#include "views/CInfoDlg.h"
#include "views/CMainFrame.h"
#include "views/CNeueSerienDlg.h"
#include "views/ViewFactory.h"
#include "views/sheets/SheetEditor.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

#include <iostream>

namespace vitrino {
namespace {

// Leaves out the program name: "vitrino /admin x" gives "/admin x".
std::string CommandLine(int argc, char** argv) {
    std::string line;
    for (int i = 1; i < argc; ++i)
        line += std::string(i > 1 ? " " : "") + argv[i];
    return line;
}

} // namespace

CVitrinoApp::CVitrinoApp(int& argc, char** argv) : m_argc(argc), m_argv(argv) {
    // The handlers look up m_frame only when a command runs, so they can be registered before the
    // frame exists.
    OnCommand(command::About, [this] { ShowAbout(); });
    OnCommand(command::Exit, [this] { m_frame->close(); });
    OnCommand(command::InternetUpdate, [this] { RunUpdate(); });
}

// Members go in reverse order of declaration, so the frame is destroyed first and the QApplication
// last; widgets must not outlive it. Defined here because the unique_ptrs need their types
// complete.
CVitrinoApp::~CVitrinoApp() = default;

bool CVitrinoApp::InitInstance() {
    if (!InitializeComponentSystem()) {
        ShowMessage(StringId::KomponentenFehler);
        return false;
    }
    if (HandleVersionSwitch(CommandLine(m_argc, m_argv), std::cout))
        return false;

    if (!QApplication::instance()) {
        m_ownApplication = std::make_unique<QApplication>(m_argc, m_argv);
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/res/icon128.png")));
        // Qt's own texts (file dialogs, network errors) in German, where the system has them.
        auto* translator = new QTranslator(m_ownApplication.get());
        // A missing translation is no reason to stop: Qt then keeps its built-in texts.
        if (translator->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(translator);
    }
    m_messages = std::make_unique<ScopedMessageBoxes>(StringId::ProgrammTitel);
    m_editor = std::make_unique<SheetEditor>();

    m_frame = std::make_unique<CMainFrame>(CreateView);
    m_frame->SetApplicationTarget(this);
    // The screen's size first: without a window manager "maximised" alone would leave it tiny.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_frame->setGeometry(screen->availableGeometry());
    m_frame->showMaximized();
    // Paints at once. The event loop starts only in Run, so an ordinary queued update could wait
    // behind the steps below.
    m_frame->repaint();

    CleanUpAbandonedWrites();
    RebuildTables();
    m_frame->SetView(ViewNumber::Hauptmenue, -1);

    const StartupMergeResult merge = RunStartupMerge([this] {
        CNeueSerienDlg dialog(m_frame.get());
        return dialog.exec();
    });
    // The overview was opened before the merge, so it is reloaded afterwards, also when the merge
    // was interrupted. The cast gives null if another view is active.
    if (merge == StartupMergeResult::Merged || merge == StartupMergeResult::Interrupted)
        if (auto* overview = qobject_cast<CHauptmenueView*>(m_frame->ActiveView()))
            overview->ReloadAll();
    // The maintainer's way into the admin view, which no menu or button of the collector's offers.
    if (ContainsIgnoringCase(CommandLine(m_argc, m_argv), "/admin"))
        m_frame->RouteCommand(command::Admin);
    return true;
}

int CVitrinoApp::Run() {
    return QApplication::exec();
}

void CVitrinoApp::RunUpdate() {
    QtUpdateServer server;
    const UpdateOutcome outcome =
        RunInternetUpdate(server, BuildUpdateSource(), GetDataVersion(),
                          [](const std::string& path) { return StartProgram(PathToQString(path)); });
    // Queued, so that this command handler returns before the frame begins to close.
    if (outcome == UpdateOutcome::InstallerStarted)
        QMetaObject::invokeMethod(m_frame.get(), &QWidget::close, Qt::QueuedConnection);
}

void CVitrinoApp::ShowAbout() {
    CInfoDlg dialog(m_frame.get());
    dialog.exec();
}

} // namespace vitrino
