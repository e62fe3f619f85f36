#pragma once

#include "platform/ScopedInstall.h"
#include "qt/ListPages.h"

#include <QRect>
#include <QString>

#include <cstdint>
#include <memory>

class QPainter;
class QPrinter;

namespace vitrino {

// What a print dialog is asked and may change: the outside dialog's parameter block without its
// device slot.
struct PrintSettings {
    std::int32_t value = 0;       // the caller's value (0 from all callers)
    std::int32_t dialogValue = 0; // 1 when a list is printed
    std::int32_t fontSize = 10;   // points
    std::int32_t fitToWidth = 1;  // 1: the font may shrink until the columns fit
};

// Chooses the printer for one print job: a configured printer, or nothing when the user cancels.
// The program asks the outside dialog library or the standard print dialog; tests install a
// chooser that prints straight to a PDF file.
class PrinterChooser {
public:
    virtual ~PrinterChooser() = default;
    virtual std::unique_ptr<QPrinter> Choose(PrintSettings& settings) = 0;
};

// Installs a chooser (nullptr: the dialogs) and returns the previous one.
PrinterChooser* SetPrinterChooser(PrinterChooser* chooser);
using ScopedPrinterChooser = ScopedInstall<PrinterChooser, SetPrinterChooser>;

// One printed document: the printer dialog, the printer and the document and page brackets.
//
// The optional outside dialog is a library "newprn" beside the program with the entry point
// `int PrintDialog(std::int32_t block[5])`: block = value, dialog value, font size (in/out),
// fit-to-width flag (in/out), printer (out). It returns non-zero to print; a non-zero printer slot
// means the system's default printer (a 32-bit slot cannot carry a printer object here). The
// library stays loaded while any print job lives.
class CPrintJob final : public PageSink {
public:
    CPrintJob();
    ~CPrintJob() override;
    CPrintJob(const CPrintJob&) = delete;
    CPrintJob& operator=(const CPrintJob&) = delete;

    PrintSettings& Settings() { return m_settings; }

    // Asks for the printer and starts the document named `title`; false when cancelled or when the
    // document cannot be started.
    bool Begin(const QString& title, int value);
    // Ends the open page, if any, and starts the next; false when the printer failed (it is then
    // released, and every later page fails quietly).
    bool NewPage() override;
    bool End();

    // Null while no document is open.
    QPainter* Painter() const override { return m_painter.get(); }
    QPrinter* Printer() const { return m_printer.get(); }
    // The printable area in device pixels, from (0, 0).
    QRect PageRect() const { return m_pageRect; }
    int PageCount() const { return m_pageCount; }

    // The area inside margins given in millimetres from the paper's edges (25 mm to the inch).
    static QRect MarginRect(const QPrinter& printer, int left, int top, int right, int bottom);

    // Whether the outside dialog library was found with its entry point.
    static bool HasOutsideDialog();

private:
    std::unique_ptr<QPrinter> ChoosePrinter();
    void Release();

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
    QRect m_pageRect;
    int m_pageCount = -1;
    QString m_documentName;
    PrintSettings m_settings;
};

} // namespace vitrino
