#include "platform/print_service.h"

#include "platform/file_utils.h"
#include "platform/message_service.h"

#include "platform/print_module.h"
#include "platform/program_modules.h"

#include <QFontMetrics>
#include <QPainter>

namespace velmar {

namespace {

// The run's printer of the reports in the print module.
constexpr int ReportPrinter = 0;

// Printing through the print module, loaded on the first use.
class SystemPrints : public PrintService {
public:
    PrintDialogAnswer printDialog(QWidget *parent) override
    {
        PrintBackend *printing = backend(parent);
        return printing ? printing->printDialog(parent, printing->printer(ReportPrinter)) : PrintDialogAnswer{};
    }

    void printerSetup(QWidget *parent) override
    {
        if (PrintBackend *printing = backend(parent))
            printing->printer(ReportPrinter).setup(parent);
    }

    bool print(QWidget *parent, const QString &outputFile, const PrintJob &job) override
    {
        PrintBackend *printing = backend(parent);
        if (!printing)
            return false;
        const PagePainter paint = [&job](QPainter &painter, const QRect &page, const std::function<bool()> &newPage) {
            if (job.paint) {
                job.paint(painter, page);
            } else {
                painter.setPen(job.color);
                paintTextLines(painter, page, job.lines, job.font, newPage);
            }
        };
        const QString name = job.title.isEmpty() ? QStringLiteral("Velmar") : job.title;
        switch (printing->printer(ReportPrinter).print(outputFile, name, paint)) {
        case PrintOutcome::Printed:
            return true;
        case PrintOutcome::NoPrinter:
            messages().error(parent, QStringLiteral("There is no printer installed."));
            return false;
        case PrintOutcome::CannotOpen:
            messages().error(parent, outputFile.isEmpty() ? QStringLiteral("The printer could not be opened.")
                                                          : QStringLiteral("Cannot create file %1.").arg(outputFile));
            return false;
        case PrintOutcome::Unfinished:
            break;
        }
        return false;
    }

private:
    // The print module; null, after saying why, when it cannot be loaded.
    static PrintBackend *backend(QWidget *parent)
    {
        QString failure;
        PrintBackend *printing = printModule(&failure);
        if (!printing)
            messages().error(parent, QStringLiteral("Printing is not available: the print module %1.").arg(failure));
        return printing;
    }
};

PrintService *installedPrints = nullptr;

} // namespace

PrintBackend *printModule(QString *failure)
{
    QString why;
    const auto get = reinterpret_cast<GetPrintBackend>(programModuleEntry(kPrintModuleFile, kPrintModuleEntry, &why));
    PrintBackend *printing = get ? get(kPrintModuleVersion) : nullptr;
    if (get && !printing)
        why = QStringLiteral("%1 is of another version").arg(QLatin1String(kPrintModuleFile));
    if (!printing && failure)
        *failure = why;
    return printing;
}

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
