#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

// Under the sanitizers, LeakSanitizer's stop-the-world pass at exit can crash beside the threads Qt
// keeps for converting and scaling images; leaks are checked by the core suites, which have no Qt.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
    return "detect_leaks=0";
}

// GUI tests run with one QApplication, offscreen unless the environment says otherwise, in German.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                   : qgetenv("QT_QPA_PLATFORM"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
