/*
 * Hands a document or address to an external browser: a link target is re-encoded and trimmed
 * first, then everything goes through one shared launcher, and the start itself goes through a
 * replaceable global starter. The launcher remembers its lookup, so a later change of the
 * environment has no effect on it.
 */
#include "BrowserLauncher.h"

#include "platform/Messages.h"
#include "res/MessageStyles.h"
#include "text/TextCodec.h"

#include <QProcess>
#include <QStandardPaths>

#include <atomic>

namespace vitrino {
namespace {

class DetachedStarter final : public ProgramStarter {
public:
    bool Start(const QString& program, const QStringList& arguments) override {
        return QProcess::startDetached(program, arguments);
    }
};

std::atomic<ProgramStarter*>& CurrentStarter() {
    static std::atomic<ProgramStarter*> starter{nullptr};
    return starter;
}

} // namespace

bool StartProgram(const QString& program, const QStringList& arguments) {
    static DetachedStarter detached;
    ProgramStarter* starter = CurrentStarter().load();
    return (starter ? *starter : detached).Start(program, arguments);
}

ProgramStarter* SetProgramStarter(ProgramStarter* starter) {
    return CurrentStarter().exchange(starter);
}

QString FindBrowser() {
    // Blank entries are skipped: " :firefox:chromium" gives "firefox". An unset variable splits
    // into one empty entry and so falls through to the search below.
    for (const QString& entry : qEnvironmentVariable("BROWSER").split(u':')) {
        if (!entry.trimmed().isEmpty())
            return entry.trimmed();
    }
    return QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
}

void BrowserLauncher::Open(const std::string& document) {
    // An empty result is remembered too, so later calls show the message without searching again.
    if (!m_browser)
        m_browser = FindBrowser();
    if (m_browser->isEmpty()) {
        ShowMessage(StringId::BrowserNichtGefunden);
        return;
    }
    StartProgram(*m_browser, {QString::fromUtf8(document)});
}

void OpenInBrowser(const std::string& document) {
    static BrowserLauncher launcher;
    launcher.Open(document);
}

void OpenLinkInBrowser(const std::string& target) {
    // The link word keeps its trailing blanks; as one argument they would belong to the address.
    std::string address = Utf8FromCp1252(target);
    // For a target of blanks alone the search gives npos, and npos + 1 wraps to 0, which erases
    // the whole string.
    address.erase(address.find_last_not_of(' ') + 1);
    OpenInBrowser(address);
}

} // namespace vitrino
