#include "PdfPages.h"

#include "QtText.h"
#include "interchange/ListenAusgabe.h"
#include "res/StringTable.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <memory>

namespace vitrino {
namespace {

constexpr int kResolution = 300;

// Fonts and painting need a QGuiApplication. A program without any application object gets one on
// the offscreen platform for as long as this lives. Qt's own notes about that platform's set-up (no
// runtime folder, say) are not the tool's to print: its failures are reported in its own words.
class PaintingApplication {
public:
    PaintingApplication() {
        if (QCoreApplication::instance())
            return;
        m_previousHandler = qInstallMessageHandler(DropNotes);
        m_application = std::make_unique<QGuiApplication>(m_argc, m_argv);
    }
    ~PaintingApplication() {
        if (!m_application)
            return;
        m_application.reset();
        qInstallMessageHandler(m_previousHandler);
    }
    PaintingApplication(const PaintingApplication&) = delete;
    PaintingApplication& operator=(const PaintingApplication&) = delete;

private:
    char m_name[12] = "vitrinotool";
    char m_platformOption[10] = "-platform";
    char m_platform[10] = "offscreen";
    char* m_argv[4] = {m_name, m_platformOption, m_platform, nullptr};
    int m_argc = 3;
    QtMessageHandler m_previousHandler = nullptr;
    std::unique_ptr<QGuiApplication> m_application;

    static void DropNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg)
            qFatal("%s", qPrintable(message));
    }
};

// The pages of a PDF document; the painter opens the first with the document.
class PdfSink final : public PageSink {
public:
    explicit PdfSink(QPdfWriter& writer) : m_writer(writer) { m_painter.begin(&writer); }

    QPainter* Painter() const override { return m_painter.isActive() ? &m_painter : nullptr; }
    bool NewPage() override { return m_painter.isActive() && m_writer.newPage(); }
    void End() {
        if (m_painter.isActive())
            m_painter.end();
    }

private:
    QPdfWriter& m_writer;
    mutable QPainter m_painter;
};

} // namespace

std::string PdfBytes(std::string_view title, const PrintedList& list) {
    const PaintingApplication application;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(ToQString(title));
        writer.setCreator(ToQString(LoadString(StringId::ProgrammTitel)));
        writer.setResolution(kResolution);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        PdfSink sink(writer);
        PrintListPages(sink, QRect(0, 0, writer.width(), writer.height()), ToQString(title), list, {});
        sink.End();
    }
    return buffer.data().toStdString();
}

bool WritePdf(const std::string& path, std::string_view title, const PrintedList& list) {
    return WriteListFile(path, PdfBytes(title, list));
}

} // namespace vitrino
