#pragma once

#include "platform/ScopedInstall.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>

namespace vitrino {

// Starts a program detached with its arguments as a list, never through a shell, so a document with
// blanks or quotes stays one argument. Tests install one that records instead.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // Whether the program was started.
    virtual bool Start(const QString& program, const QStringList& arguments) = 0;
};

// Installs a starter (nullptr: QProcess::startDetached) and returns the previous one.
ProgramStarter* SetProgramStarter(ProgramStarter* starter);
using ScopedProgramStarter = ScopedInstall<ProgramStarter, SetProgramStarter>;
// Starts a program with the installed starter.
bool StartProgram(const QString& program, const QStringList& arguments = {});

// The web browser: the first entry of $BROWSER (a colon-separated list, as desktops set it), else
// xdg-open from PATH; empty when there is neither.
QString FindBrowser();

// Opens documents in the browser it finds at its first use and keeps for its lifetime.
class BrowserLauncher {
public:
    // document: a file path as the file system spells it (UTF-8) or an address. Without a browser the
    // user is told so and nothing is started; whether the browser starts is not checked.
    void Open(const std::string& document);

private:
    std::optional<QString> m_browser;
};

// Opens a file or address with the program's one launcher: the browser is looked up once per run.
void OpenInBrowser(const std::string& document);
// Opens the target of a markup panel's link (Windows-1252, with the blanks that follow the word).
void OpenLinkInBrowser(const std::string& target);

} // namespace vitrino
