#include "core/reports.h"

#include "core/global.h"

#include "platform/file_utils.h"
#include "platform/ini_file.h"
#include "platform/message_service.h"
#include "platform/services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velmar {

namespace {

const QString PrintSection = QStringLiteral("FileNameToPrintTo");

const QStringList &printFilters()
{
    static const QStringList filters = {
        QStringLiteral("Printer files (*.prn)"),
        QStringLiteral("Postscript Files (*.ps)"),
        QStringLiteral("Text Files (*.txt)"),
        QStringLiteral("All Files (*.*)"),
    };
    return filters;
}

QString workFolder()
{
    return WorkDir.isEmpty() ? withTrailingSlash(QDir::currentPath()) : WorkDir;
}

QString plainText(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines) {
        text += line;
        text += QLatin1Char('\n');
    }
    return text;
}

} // namespace

QString convertTxtPath()
{
    return findFileNoCase(workFolder(), ConvertTxtName);
}

QString reportEntryText(const QStringList &lines, int asterisks)
{
    QString text = QStringLiteral(" \n") + QString(asterisks, QLatin1Char('*')) + QStringLiteral("\n \n");
    return text + plainText(lines);
}

bool appendToConvertTxt(QWidget *parent, const QStringList &lines, int asterisks)
{
    const QString path = convertTxtPath();
    QFile file(path);
    const bool existed = file.exists();
    if (!file.open(existed ? QIODevice::Append : QIODevice::WriteOnly)) {
        messages().error(parent, existed ? CannotOpenConvertTxt : CannotCreateConvertTxt);
        return false;
    }
    const QByteArray bytes = reportEntryText(lines, asterisks).toUtf8();
    if (file.write(bytes) != bytes.size()) {
        messages().error(parent, QStringLiteral("Error. Cannot write to file convert.txt."));
        return false;
    }
    return true;
}

bool copyReport(QWidget *parent, const QStringList &lines, int asterisks)
{
    return copyReport(parent, lines.join(QLatin1Char('\n')), lines, asterisks);
}

bool copyReport(QWidget *parent, const QString &clipboardText, const QStringList &lines, int asterisks)
{
    services().clipboard->setText(clipboardText);
    return appendToConvertTxt(parent, lines, asterisks);
}

QFont reportFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(10);
    return f;
}

void printReport(QWidget *parent, const QStringList &lines, const QFont &font)
{
    PrintJob job;
    job.lines = lines;
    job.font = font;
    printReport(parent, job);
}

void printReport(QWidget *parent, const PrintJob &job)
{
    QString prnPath;
    int fileType = 1;
    {
        const IniFile ini(IniFileName);
        prnPath = ini.readString(PrintSection, QStringLiteral("PrnPath"), WorkDir);
        fileType = ini.readInteger(PrintSection, QStringLiteral("FileType"), 1);
    }
    // Print files never land in whatever folder happens to be current.
    const QString folder = withTrailingSlash(prnPath.isEmpty() ? workFolder() : prnPath);
    const QStringList &filters = printFilters();
    if (fileType < 1 || fileType > filters.size())
        fileType = 1;

    QString printToFileName;
    const PrintDialogAnswer answer = printService().printDialog(parent);
    if (answer.accepted) {
        bool wroteText = false;
        if (answer.toFile) {
            QString selected = filters.at(fileType - 1);
            QString name = services().fileDialogs->getSaveFileName(
                parent, QStringLiteral("Print to File"), folder, filters.join(QStringLiteral(";;")), &selected);
            if (const int index = filters.indexOf(selected); index >= 0)
                fileType = index + 1;
            if (!name.isEmpty()) {
                if (QFileInfo(name).suffix().isEmpty())
                    name += QStringLiteral(".prn");
                printToFileName = name;
                if (QFileInfo(name).suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0) {
                    wroteText = true;
                    if (!writeFileAtomically(name, plainText(job.lines).toUtf8()))
                        messages().error(parent, CannotCreateTxtFile);
                }
            } else {
                printToFileName = folder + AbortPrintFileName;
            }
        }
        if (!wroteText)
            printService().print(parent, printToFileName, job);
    }

    // A cancelled file dialog printed into the throwaway file: nothing is kept.
    if (!printToFileName.isEmpty() && QFileInfo(printToFileName).fileName() == AbortPrintFileName)
        QFile::remove(printToFileName);

    try {
        IniFile ini(IniFileName);
        if (!printToFileName.isEmpty())
            ini.writeString(PrintSection, QStringLiteral("PrnPath"),
                            withTrailingSlash(QFileInfo(printToFileName).absolutePath()));
        ini.writeInteger(PrintSection, QStringLiteral("FileType"), fileType);
    } catch (const IniWriteError &e) {
        messages().error(parent, e.message());
    }
}

qint64 queryFileSize(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() ? info.size() : -1;
}

bool convertTxtNeedsQuestion()
{
    return DeleteTxt && queryFileSize(convertTxtPath()) > ConvertTxtLimit;
}

bool checkConvertTxtSize(QWidget *parent)
{
    if (!convertTxtNeedsQuestion())
        return false;
    const MessageRequest question{
        MessageKind::Warning, QStringLiteral("Warning"),
        QStringLiteral("The size of your convert.txt file is becoming excessive.  Do you wish to delete it? "
                       "Press \"F1\" for an explanation."),
        QMessageBox::Yes | QMessageBox::No};
    if (messages().show(parent, question) == QMessageBox::Yes)
        QFile::remove(convertTxtPath());
    return true;
}

} // namespace velmar
