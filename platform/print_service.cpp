#include "platform/print_service.h"

#include "platform/file_utils.h"
#include "platform/message_service.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QVBoxLayout>

namespace velmar {

namespace {

// The printer of the run: printer setup changes it, every later print uses it.
QPrinter &sharedPrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

class SystemPrints : public PrintService {
public:
    PrintDialogAnswer printDialog(QWidget *parent) override
    {
        QDialog dialog(parent);
        dialog.setObjectName(QStringLiteral("PrintDialog"));
        dialog.setWindowTitle(QStringLiteral("Print"));
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QLabel(QStringLiteral("Printer:"), &dialog));
        auto *printers = new QComboBox(&dialog);
        printers->setObjectName(QStringLiteral("PrinterName"));
        const QStringList names = QPrinterInfo::availablePrinterNames();
        printers->addItems(names);
        const QString current = sharedPrinter().printerName();
        if (const int i = names.indexOf(current.isEmpty() ? QPrinterInfo::defaultPrinterName() : current); i >= 0)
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
        if (!names.isEmpty())
            sharedPrinter().setPrinterName(printers->currentText());
        return {true, toFile->isChecked()};
    }

    void printerSetup(QWidget *parent) override
    {
        QPrintDialog dialog(&sharedPrinter(), parent);
        dialog.setWindowTitle(QStringLiteral("Printer Setup"));
        dialog.exec();
    }

    bool print(QWidget *parent, const QString &outputFile, const PrintJob &job) override
    {
        QPrinter pdf(QPrinter::HighResolution);
        QPrinter *printer = &sharedPrinter();
        if (!outputFile.isEmpty()) {
            pdf.setOutputFormat(QPrinter::PdfFormat);
            pdf.setPageLayout(sharedPrinter().pageLayout());
            pdf.setOutputFileName(outputFile);
            printer = &pdf;
        } else if (QPrinterInfo::availablePrinterNames().isEmpty()) {
            messages().error(parent, QStringLiteral("There is no printer installed."));
            return false;
        }
        printer->setDocName(job.title.isEmpty() ? QStringLiteral("Velmar") : job.title);
        QPainter painter;
        if (!painter.begin(printer)) {
            messages().error(parent, outputFile.isEmpty()
                                         ? QStringLiteral("The printer could not be opened.")
                                         : QStringLiteral("Cannot create file %1.").arg(outputFile));
            return false;
        }
        const QRect page(QPoint(0, 0), printer->pageLayout().paintRectPixels(printer->resolution()).size());
        if (job.paint) {
            job.paint(painter, page);
        } else {
            painter.setPen(job.color);
            paintTextLines(painter, page, job.lines, job.font, [printer] { return printer->newPage(); });
        }
        return painter.end();
    }
};

PrintService *installedPrints = nullptr;

} // namespace

PrintService &printService()
{
    static SystemPrints real;
    return installedPrints ? *installedPrints : real;
}

void setPrintService(PrintService *service)
{
    installedPrints = service;
}

void paintTextLines(QPainter &painter, const QRect &pageRect, const QStringList &lines, const QFont &font,
                    const std::function<bool()> &newPage)
{
    painter.setFont(font);
    const QFontMetrics metrics(font, painter.device());
    const int lineHeight = std::max(1, metrics.lineSpacing());
    int y = pageRect.top();
    for (const QString &line : lines) {
        if (y + lineHeight > pageRect.bottom() + 1 && y > pageRect.top()) {
            if (!newPage || !newPage())
                return;
            y = pageRect.top();
        }
        painter.drawText(pageRect.left(), y + metrics.ascent(), line);
        y += lineHeight;
    }
}

PrintDialogAnswer RecordingPrints::printDialog(QWidget *)
{
    ++dialogCount;
    return dialogAnswer;
}

void RecordingPrints::printerSetup(QWidget *)
{
    ++setupCount;
}

bool RecordingPrints::print(QWidget *, const QString &outputFile, const PrintJob &job)
{
    printed.push_back({outputFile, job});
    if (outputFile.isEmpty())
        return true;
    QString text;
    for (const QString &line : job.lines)
        text += line + QLatin1Char('\n');
    return writeFileAtomically(outputFile, text.toUtf8());
}

} // namespace velmar
