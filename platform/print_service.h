#pragma once
// Printing. A window prints through velmar::printService(): a print dialog that
// can print into a file, the printer setup dialog, and the output itself, which
// goes to the chosen printer or, when a file is named, into that file as PDF
// (whatever the file's extension). A test installs a RecordingPrints in its place.
// The real service does its work in the print module (print_module.h), which it
// loads from beside the program on first use: QtPrintSupport is not loaded at
// start. Where the module cannot be loaded, each use says so in a message box.

#include "platform/print_module.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QPainter;
class QWidget;

namespace velmar {

// What one print job holds: text lines (one printed line each, in `font` and `color`),
// or a picture painted by `paint` on each page's printable rectangle. A job with
// `paint` set prints the picture; its `lines` (if any) are its plain-text form.
struct PrintJob {
    QString title;                 // the job's name (shown by spoolers)
    QStringList lines;
    QFont font;
    QColor color = Qt::black;      // colour of the text lines
    std::function<void(QPainter &painter, const QRect &pageRect)> paint;
};

class PrintService {
public:
    virtual ~PrintService() = default;
    // The print dialog: the printer to use and the "Print to file" choice. Without
    // a printer installed it still offers printing to a file.
    virtual PrintDialogAnswer printDialog(QWidget *parent) = 0;
    // The printer setup dialog; the chosen printer and its settings serve every
    // later print of the run.
    virtual void printerSetup(QWidget *parent) = 0;
    // Runs a job: into `outputFile` as PDF when it is not empty, else on the chosen
    // printer. False when the output could not be made; the service has then
    // reported the failure to the user.
    virtual bool print(QWidget *parent, const QString &outputFile, const PrintJob &job) = 0;
};

// The service in use: the real one unless a test installed another.
PrintService &printService();

// The print module itself, for a window that keeps a printer of its own (the
// graph's), loaded on the first call. Null when it cannot be loaded; `failure`
// (when given) then names the module file and the reason.
PrintBackend *printModule(QString *failure = nullptr);
void setPrintService(PrintService *service);   // null restores the real one

// Lays text lines out on pages of a paint device: one line per printed line,
// a new page when the page is full. Used by the real service; exposed for
// windows that print text beside a picture.
void paintTextLines(QPainter &painter, const QRect &pageRect, const QStringList &lines,
                    const QFont &font, const std::function<bool()> &newPage);

// Test double: records every request; answers the print dialog from `dialogAnswer`;
// a job printed into a file writes its lines into that file as plain text, so a
// test can see what reached it.
class RecordingPrints : public PrintService {
public:
    RecordingPrints() { setPrintService(this); }
    ~RecordingPrints() override { setPrintService(nullptr); }

    PrintDialogAnswer printDialog(QWidget *parent) override;
    void printerSetup(QWidget *parent) override;
    bool print(QWidget *parent, const QString &outputFile, const PrintJob &job) override;

    struct Printed {
        QString outputFile;   // empty: the printer
        PrintJob job;
    };
    PrintDialogAnswer dialogAnswer{true, false};
    int dialogCount = 0;
    int setupCount = 0;
    std::vector<Printed> printed;
};

} // namespace velmar
