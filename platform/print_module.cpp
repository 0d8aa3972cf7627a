// The print module (velmar_print.so): printing over QtPrintSupport. Built as a
// module of its own, linked with Qt alone; the program loads it on its first
// print (print_service.cpp).
#include "platform/print_module.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QVBoxLayout>

#include <map>
#include <memory>

namespace velmar {

namespace {

// Prints through Qt behind the RunPrinter and PrintBackend interfaces. velmarPrintBackend hands
// out one backend, which creates a SystemPrinter for each number asked for and keeps it, so a
// name, orientation or setup choice lasts into that printer's later jobs. The print dialog stores
// the chosen name in the printer but only returns the choice of a file; print goes to a file when
// its caller passes a file name.
class SystemPrinter : public RunPrinter {
public:
    QString name() const override
    {
        const QString n = m_printer.printerName();
        return n.isEmpty() ? QPrinterInfo::defaultPrinterName() : n;
    }
    void setName(const QString &name) override { m_printer.setPrinterName(name); }
    // The printable area in device pixels, so it changes with the orientation, the margins and the
    // resolution.
    QSize pageSize() const override { return m_printer.pageLayout().paintRectPixels(m_printer.resolution()).size(); }
    void setOrientation(QPageLayout::Orientation orientation) override { m_printer.setPageOrientation(orientation); }

    bool setup(QWidget *parent) override
    {
        QPrintDialog dialog(&m_printer, parent);
        dialog.setWindowTitle(QStringLiteral("Printer Setup"));
        return dialog.exec() == QDialog::Accepted;
    }

    PrintOutcome print(const QString &outputFile, const QString &documentName, const PagePainter &paint) override
    {
        QPrinter pdf(QPrinter::HighResolution);
        QPrinter *device = &m_printer;
        if (!outputFile.isEmpty()) {
            pdf.setOutputFormat(QPrinter::PdfFormat);
            // The PDF takes over the orientation and margins set on m_printer; a file name also
            // skips the check for installed printers.
            pdf.setPageLayout(m_printer.pageLayout());
            pdf.setOutputFileName(outputFile);
            device = &pdf;
        } else if (QPrinterInfo::availablePrinterNames().isEmpty()) {
            return PrintOutcome::NoPrinter;
        }
        device->setDocName(documentName);
        QPainter painter;
        if (!painter.begin(device))
            return PrintOutcome::CannotOpen;
        // Measured on the device in use, since the PDF printer has its own resolution and the size
        // can differ from pageSize().
        const QRect page(QPoint(0, 0), device->pageLayout().paintRectPixels(device->resolution()).size());
        // begin() has already opened the first page, so the callback is for the later ones: two
        // pages take one call.
        paint(painter, page, [device] { return device->newPage(); });
        return painter.end() ? PrintOutcome::Printed : PrintOutcome::Unfinished;
    }

private:
    QPrinter m_printer{QPrinter::HighResolution};
};

class SystemPrinting : public PrintBackend {
public:
    QStringList printerNames() const override { return QPrinterInfo::availablePrinterNames(); }

    PrintDialogAnswer printDialog(QWidget *parent, RunPrinter &printer) override
    {
        QDialog dialog(parent);
        dialog.setObjectName(QStringLiteral("PrintDialog"));
        dialog.setWindowTitle(QStringLiteral("Print"));
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QLabel(QStringLiteral("Printer:"), &dialog));
        auto *printers = new QComboBox(&dialog);
        printers->setObjectName(QStringLiteral("PrinterName"));
        const QStringList names = printerNames();
        printers->addItems(names);
        // A name not in the list gives -1 and leaves the combo box's own selection.
        if (const int i = names.indexOf(printer.name()); i >= 0)
            printers->setCurrentIndex(i);
        layout->addWidget(printers);
        auto *toFile = new QCheckBox(QStringLiteral("Print to file"), &dialog);
        toFile->setObjectName(QStringLiteral("PrintToFile"));
        if (names.isEmpty()) {
            // Without a printer only a file can receive the output.
            printers->addItem(QStringLiteral("(no printer installed)"));
            printers->setEnabled(false);
            toFile->setChecked(true);
            toFile->setEnabled(false);
        }
        layout->addWidget(toFile);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        layout->addWidget(buttons);
        if (dialog.exec() != QDialog::Accepted)
            return {false, false};
        // names was read before the placeholder entry was added, so that text never becomes a
        // printer name; Cancel has returned earlier and leaves the printer as it was.
        if (!names.isEmpty())
            printer.setName(printers->currentText());
        return {true, toFile->isChecked()};
    }

    RunPrinter &printer(int which) override
    {
        // The first request for a number inserts an empty pointer, filled below; entries are never
        // erased, so the returned reference lasts as long as the backend.
        std::unique_ptr<SystemPrinter> &p = m_printers[which];
        if (!p)
            p = std::make_unique<SystemPrinter>();
        return *p;
    }

private:
    std::map<int, std::unique_ptr<SystemPrinter>> m_printers;
};

} // namespace

} // namespace velmar

extern "C" Q_DECL_EXPORT velmar::PrintBackend *velmarPrintBackend(int version)
{
    // A caller built for another version gets null, before any backend is constructed.
    if (version != velmar::kPrintModuleVersion)
        return nullptr;
    // Built on the first matching call and shared by later ones; the module owns it, so callers
    // must not delete it.
    static velmar::SystemPrinting backend;
    return &backend;
}
