#pragma once

#include "app/BrowserLauncher.h"

#include <QString>
#include <QStringList>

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

} // namespace vitrino::test
