#pragma once
// The print module, velmar_print.so beside the program: the printers, the
// print and printer setup dialogs and the output itself, over QtPrintSupport
// (QPrinter). QtPrintSupport and the printing system's client libraries are
// loaded with it, on the first print, instead of at every start. This header is
// all that the program and the module share; the module links Qt alone, and
// the program reaches it through one entry function.

#include <QPageLayout>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;
class QWidget;

namespace velmar {

// The answer of the print dialog.
struct PrintDialogAnswer {
    bool accepted = false;   // OK (false: cancelled)
    bool toFile = false;     // "Print to file" was ticked
};

enum class PrintOutcome {
    Printed,
    NoPrinter,      // to a printer, but none is installed
    CannotOpen,     // the printer or the file could not be opened
    Unfinished,     // the output could not be completed
};

// Paints a job on the device's pages: `pageRect` is each page's printable
// rectangle in device pixels; `newPage` starts the next page (false when the
// device cannot).
using PagePainter =
    std::function<void(QPainter &painter, const QRect &pageRect, const std::function<bool()> &newPage)>;

// A printer kept for the whole run: the setup dialog changes it, and every
// later print on it uses what was chosen.
class RunPrinter {
public:
    virtual ~RunPrinter() = default;
    // The printer chosen, else the system's default one.
    virtual QString name() const = 0;
    virtual void setName(const QString &name) = 0;
    // The printable rectangle of a page, in device pixels.
    virtual QSize pageSize() const = 0;
    virtual void setOrientation(QPageLayout::Orientation orientation) = 0;
    // The printer setup dialog ("Printer Setup"); true when confirmed.
    virtual bool setup(QWidget *parent) = 0;
    // One document, on the printer, or into `outputFile` as PDF (with the
    // printer's page) when that is not empty; named `documentName` for spoolers.
    virtual PrintOutcome print(const QString &outputFile, const QString &documentName, const PagePainter &paint) = 0;
};

class PrintBackend {
public:
    virtual ~PrintBackend() = default;
    // The printers installed.
    virtual QStringList printerNames() const = 0;
    // The print dialog for `printer`: the printer to use (set on it) and the
    // "Print to file" choice. Without a printer it offers the file only.
    virtual PrintDialogAnswer printDialog(QWidget *parent, RunPrinter &printer) = 0;
    // The run's printer number `which`, made on first use: each user of its
    // own printer (the reports, the graph) keeps a number.
    virtual RunPrinter &printer(int which) = 0;
};

// The module's file, and its entry: the module's backend (one for the run,
// owned by the module), or null when the module was built for another version
// of this header.
inline constexpr char kPrintModuleFile[] = "velmar_print.so";
inline constexpr char kPrintModuleEntry[] = "velmarPrintBackend";
inline constexpr int kPrintModuleVersion = 1;
using GetPrintBackend = PrintBackend *(*)(int version);

} // namespace velmar
