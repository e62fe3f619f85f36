// The main of the benchmarks over widgets: they need a QApplication, offscreen so that they run
// without a display; the messages the measured code shows go nowhere.
#include "platform/Messages.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

class QuietMessages final : public vitrino::MessageSink {
public:
    int Show(const std::string&, const vitrino::MessageStyle& style) override { return style.defaultAnswer; }
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QuietMessages messages;
    vitrino::ScopedMessageSink quiet(messages);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
