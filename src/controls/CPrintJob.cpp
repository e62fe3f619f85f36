/*
 * Runs one print job from the choice of a printer to the end of the document. Begin obtains the
 * printer and starts a painter on it, NewPage comes before the drawing of each page, and End
 * finishes the document and reports whether that worked. After a failure both objects are gone,
 * and the null painter makes later page calls return false. All jobs share one optional dialog
 * library, counted by the jobs alive.
 */
#include "CPrintJob.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace vitrino {
namespace {

using OutsideDialog = int (*)(std::int32_t* block);

// Shared by all print jobs; touched on the user-interface thread only.
struct OutsideLibrary {
    std::unique_ptr<QLibrary> library;
    OutsideDialog dialog = nullptr;
    int jobs = 0;
};

OutsideLibrary& Outside() {
    static OutsideLibrary outside;
    return outside;
}

PrinterChooser*& InstalledChooser() {
    static PrinterChooser* chooser = nullptr;
    return chooser;
}

void LoadOutsideLibrary() {
    OutsideLibrary& outside = Outside();
    // A failed attempt leaves this null, so the next job tries again.
    if (outside.library)
        return;
    auto library = std::make_unique<QLibrary>(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("newprn")));
    if (!library->load())
        return;
    outside.dialog = reinterpret_cast<OutsideDialog>(library->resolve("PrintDialog"));
    // The library is kept only with its entry point, so both members are set or both are null.
    if (!outside.dialog) {
        library->unload();
        return;
    }
    outside.library = std::move(library);
}

std::unique_ptr<QPrinter> AskOutsideDialog(OutsideDialog dialog, PrintSettings& settings) {
    std::int32_t block[5] = {settings.value, settings.dialogValue, settings.fontSize, settings.fitToWidth, 0};
    if (dialog(block) == 0)
        return nullptr;
    // Taken over even if the printer slot then turns out empty.
    settings.fontSize = block[2];
    settings.fitToWidth = block[3];
    if (block[4] == 0)
        return nullptr;
    return std::make_unique<QPrinter>(QPrinter::HighResolution);
}

std::unique_ptr<QPrinter> AskPrintDialog() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get());
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return printer;
}

} // namespace

PrinterChooser* SetPrinterChooser(PrinterChooser* chooser) {
    return std::exchange(InstalledChooser(), chooser);
}

CPrintJob::CPrintJob() {
    LoadOutsideLibrary();
    ++Outside().jobs;
}

CPrintJob::~CPrintJob() {
    Release();
    OutsideLibrary& outside = Outside();
    if (--outside.jobs == 0 && outside.library) {
        // The pointer leads into the library and must not outlive it.
        outside.dialog = nullptr;
        outside.library->unload();
        outside.library.reset();
    }
}

bool CPrintJob::HasOutsideDialog() {
    return Outside().dialog != nullptr;
}

std::unique_ptr<QPrinter> CPrintJob::ChoosePrinter() {
    // An installed chooser goes before both dialogs, so neither of them opens while one is set.
    if (PrinterChooser* chooser = InstalledChooser())
        return chooser->Choose(m_settings);
    if (OutsideDialog dialog = Outside().dialog)
        return AskOutsideDialog(dialog, m_settings);
    return AskPrintDialog();
}

bool CPrintJob::Begin(const QString& title, int value) {
    m_documentName = title;
    m_settings.value = value;
    m_printer = ChoosePrinter();
    if (!m_printer)
        return false;
    m_printer->setDocName(title);
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_printer.get())) {
        Release();
        return false;
    }
    m_pageRect = QRect(0, 0, m_printer->width(), m_printer->height());
    return true;
}

bool CPrintJob::NewPage() {
    if (!m_painter)
        return false;
    // The painter opened the first page with the document.
    if (m_pageCount >= 0 && !m_printer->newPage()) {
        Release();
        return false;
    }
    // From -1 the first call only counts up to 0; the second starts a new page on the printer and
    // gives 1. PageCount is thus the current page's number, counted from 0.
    ++m_pageCount;
    return true;
}

bool CPrintJob::End() {
    if (!m_painter)
        return false;
    const bool ended = m_painter->end();
    Release();
    return ended;
}

void CPrintJob::Release() {
    if (m_painter && m_painter->isActive())
        m_painter->end();
    // The painter goes before the printer it draws on.
    m_painter.reset();
    m_printer.reset();
}

QRect CPrintJob::MarginRect(const QPrinter& printer, int left, int top, int right, int bottom) {
    const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
    const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
    const int offsetX = page.left() - paper.left();
    const int offsetY = page.top() - paper.top();
    const int width = printer.width();
    const int height = printer.height();
    const int dpiX = printer.logicalDpiX();
    const int dpiY = printer.logicalDpiY();
    QRect area;
    // At 600 dpi, 20 mm are 20 * 600 / 25 = 480 pixels; with an unprintable border of 100 the area
    // starts at 380. A margin narrower than the border starts at 0.
    area.setLeft(std::max(0, left * dpiX / 25 - offsetX));
    area.setTop(std::max(0, top * dpiY / 25 - offsetY));
    // With a printable width of 4760 on paper 4960 wide, 480 + 100 + 4760 - 4960 = 380 pixels are
    // taken off. QRect includes its last pixel, hence the -1: the right edge is 4379.
    area.setRight(width - std::max(0, right * dpiX / 25 + offsetX + width - paper.width()) - 1);
    area.setBottom(height - std::max(0, bottom * dpiY / 25 + offsetY + height - paper.height()) - 1);
    return area;
}

} // namespace vitrino
