#pragma once

#include "desktop/BrowserLauncher.h"
#include "support/ScopedEnvironment.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace vitrino::test {

// What would have been started.
struct Started {
    QString program;
    QStringList arguments;
    bool operator==(const Started&) const = default;
};

// While it lives, programs are recorded instead of started; each start succeeds.
class RecordingStarter final : public ProgramStarter {
public:
    RecordingStarter() : m_scope(*this) {}
    bool Start(const QString& program, const QStringList& arguments) override {
        started.push_back({program, arguments});
        return true;
    }
    std::vector<Started> started;

private:
    ScopedProgramStarter m_scope;
};

// While it lives, the documents the program opens in the browser are recorded. The program looks its
// browser up once per run, so every test of a program names the same one: "testbrowser".
class RecordingBrowser {
public:
    // The documents opened, as the file system spells them (UTF-8).
    std::vector<std::string> Opened() const {
        std::vector<std::string> documents;
        for (const Started& start : m_starter.started)
            documents.push_back(start.program == QLatin1String(kBrowser) && start.arguments.size() == 1
                                    ? start.arguments[0].toStdString()
                                    : "started: " + start.program.toStdString());
        return documents;
    }

    static constexpr const char* kBrowser = "testbrowser";

private:
    ScopedEnvironment m_browser{"BROWSER", kBrowser};
    RecordingStarter m_starter;
};

} // namespace vitrino::test
