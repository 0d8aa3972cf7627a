#include "calculators/household/grade_point_window.h"

#include "core/global.h"
#include "core/window_fonts.h"
#include "platform/file_utils.h"
#include "platform/ini_file.h"
#include "platform/message_service.h"
#include "platform/number_format.h"
#include "platform/numeric_edit.h"
#include "platform/services.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace velmar::household {

namespace {

const QString GradePointSection = QStringLiteral("Grade Point");

const FrameOptions GradeFrame{
    .className = "TGradeDlg",
    .caption = QStringLiteral("Grade Point Average"),
    .helpButton = QStringLiteral("GradeHelp"),
    .cancelButton = QStringLiteral("GradeCloseBtn"),
    .copyButton = QStringLiteral("GradeCopy"),
    .printButton = QStringLiteral("GradePrint"),
    .clearButton = QStringLiteral("GradeClear"),
    .copyHint = QStringLiteral("Copy grade point data to clipboard and file"),
    .printHint = QStringLiteral("Print grade point data"),
    .design = gradePointDesign(),
    .firstFocus = "GradeReceived",
    .computeButton = "AddBtn",
};

QChar userSeparator()
{
    return QLatin1Char(userDecimalSeparator());
}

} // namespace

void readGradePointSettings()
{
    IniFile ini(IniFileName);
    for (int i = 0; i < LetterGradeCount; ++i) {
        const QString stored = ini.readString(GradePointSection, QString::fromLatin1(LetterGrades[i]), QString());
        long double v = 0;
        // The defaults are written with a point; a stored value is read with the
        // user's separator, else with a point; anything else keeps the default.
        if (!stored.isEmpty()
            && (parseNumber(stored.toStdString(), char(userSeparator().unicode()), v) == ParseStatus::Ok
                || parseNumber(stored.toStdString(), '.', v) == ParseStatus::Ok))
            gradePoints()[i] = double(v);
        else
            gradePoints()[i] = DefaultGradePoints[i];
    }
}

void writeGradePointSettings()
{
    IniFile ini(IniFileName);
    for (int i = 0; i < LetterGradeCount; ++i)
        ini.writeString(GradePointSection, QString::fromLatin1(LetterGrades[i]),
                        generalNumber(gradePoints()[i], userSeparator()));
}

// ---- TGradeDlg ------------------------------------------------------------------------

TGradeDlg::TGradeDlg(QWidget *owner)
    : CalculatorFrame(owner, GradeFrame)
{
    onReport([this](const FieldTexts &t) { return gradePointReport(m_list.rows(), t["GPA"], t["ALG"], userSeparator()); });
    readGradePointSettings();
    m_list.setDecimalSeparator(userSeparator());

    onKeyUp("GradeReceived", [](Sheet &s) { gradeTyped(s); });
    // The focus goes back to the letter after Add, Clear and the points list.
    buttonControl("AddBtn").onClick([this](Sheet &s) {
        const QString message = addGrade(s, m_list);
        if (!message.isEmpty())
            messages().warning(this, message, windowTitle());
        focusControl("GradeReceived");
    });
    buttonControl("DeleteRowBtn").onClick([this](Sheet &s) { deleteGrade(s, m_list); });
    onClear([this](Sheet &s) {
        clearGrades(s, m_list);
        focusControl("GradeReceived");
    });
    buttonControl("SaveListbtn").onClick([this](Sheet &) {
        TSaveGradePtDlg points(this);
        points.exec();
        focusControl("GradeReceived");
    });
}

bool TGradeDlg::eventFilter(QObject *watched, QEvent *event)
{
    // The letter stands selected when the field is entered or clicked, so the
    // next one typed replaces it.
    if (watched->objectName() == QLatin1String("GradeReceived")
        && (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonRelease))
        QTimer::singleShot(0, this, [this] { line("GradeReceived").selectText(); });
    return CalculatorFrame::eventFilter(watched, event);
}

bool TGradeDlg::event(QEvent *event)
{
    if (event->type() == QEvent::WindowDeactivate) {
        try {
            writeGradePointSettings();
        } catch (const IniWriteError &) {
            // The geometry written at the same moment has reported it already.
        }
    }
    return CalculatorFrame::event(event);
}

// ---- TSaveGradePtDlg --------------------------------------------------------------------

TSaveGradePtDlg::TSaveGradePtDlg(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("SaveGradePtDlg"));
    setWindowTitle(QStringLiteral("Grade Point List"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFont(arialFont(13));
    setFixedSize(300, 300);
    const char *const names[LetterGradeCount] = {"Aplus", "A", "Aminus", "Bplus", "B", "Bminus", "Cplus",
                                                 "C",     "Cminus", "Dplus", "D", "Dminus", "F"};
    for (int i = 0; i < LetterGradeCount; ++i) {
        const int column = i < 7 ? 0 : 1;
        const int row = column == 0 ? i : i - 7;
        auto *label = new QLabel(QString::fromLatin1(LetterGrades[i]), this);
        label->setGeometry(14 + column * 140, 12 + row * 32, 28, 24);
        auto *edit = new NumericEdit(this, 3);
        edit->setObjectName(QString::fromLatin1(names[i]));
        edit->setToolTip(QStringLiteral("Enter points awarded for %1").arg(QString::fromLatin1(LetterGrades[i])));
        edit->setGeometry(44 + column * 140, 12 + row * 32, 84, 24);
        edit->setValue(gradePoints()[i]);
        label->setBuddy(edit);
        m_fields[i] = edit;
    }
    struct ButtonRow {
        const char *name;
        const char *caption;
        const char *hint;
        QRect rect;
    };
    const ButtonRow buttons[] = {
        {"PointSaveBtn", "&Save", "Save data to file", {154, 204, 64, 28}},
        {"PointOpenBtn", "&Open", "Open saved grade point data file", {224, 204, 64, 28}},
        {"PointUseBtn", "&Use", "", {14, 260, 84, 28}},
        {"CancelBtn", "C&ancel", "Exit this window without saving", {106, 260, 84, 28}},
        {"PointHelpBtn", "&Help", "Get help", {198, 260, 84, 28}},
    };
    QHash<QString, QPushButton *> made;
    for (const ButtonRow &b : buttons) {
        auto *button = new QPushButton(QString::fromLatin1(b.caption), this);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setToolTip(QString::fromLatin1(b.hint));
        button->setGeometry(b.rect);
        button->setAutoDefault(false);
        made.insert(button->objectName(), button);
    }
    connect(made.value(QStringLiteral("PointSaveBtn")), &QPushButton::clicked, this, [this] { save(); });
    connect(made.value(QStringLiteral("PointOpenBtn")), &QPushButton::clicked, this, [this] { open(); });
    connect(made.value(QStringLiteral("PointUseBtn")), &QPushButton::clicked, this, [this] { use(); });
    connect(made.value(QStringLiteral("CancelBtn")), &QPushButton::clicked, this, &QDialog::reject);
    connect(made.value(QStringLiteral("PointHelpBtn")), &QPushButton::clicked, this,
            [this] { services().help->showContext(this, HelpFile, 141); });
    setProperty("helpContext", 141);
}

void TSaveGradePtDlg::save()
{
    QString filter;
    const QString name = services().fileDialogs->getSaveFileName(
        this, QStringLiteral("Save Grade Point Data"), saveFolder(),
        QStringLiteral("Grade Point files (*.pnt)"), &filter);
    if (name.isEmpty())
        return;
    // The default extension goes to a file name that has none of its own; a
    // point in a folder's name does not count.
    const QString path = QFileInfo(name).fileName().contains(QLatin1Char('.')) ? name : name + QStringLiteral(".pnt");
    std::array<double, LetterGradeCount> values{};
    for (int i = 0; i < LetterGradeCount; ++i)
        values[i] = double(m_fields[i]->value());
    if (!writeFileAtomically(path, gradePointFileText(values, userSeparator())))
        messages().error(this, QStringLiteral("Cannot write the grade point file %1.").arg(path));
}

void TSaveGradePtDlg::open()
{
    QString filter;
    const QString name = services().fileDialogs->getOpenFileName(
        this, QStringLiteral("Open"), saveFolder(),
        QStringLiteral("Grade Point files (*.pnt)"), &filter);
    if (name.isEmpty())
        return;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        messages().error(this, QStringLiteral("Cannot open the grade point file %1.").arg(name));
        return;
    }
    // A grade point file is 13 short lines; read no more than a little of it.
    const QByteArray text = file.read(64 * 1024);
    std::array<double, LetterGradeCount> values{};
    for (int i = 0; i < LetterGradeCount; ++i)
        values[i] = double(m_fields[i]->value());
    const QString error = readGradePointFile(text, userSeparator(), values);
    for (int i = 0; i < LetterGradeCount; ++i)
        m_fields[i]->setValue(values[i]);
    if (!error.isEmpty())
        messages().error(this, error);
}

void TSaveGradePtDlg::use()
{
    for (int i = 0; i < LetterGradeCount; ++i)
        gradePoints()[i] = double(m_fields[i]->value());
    accept();
}

} // namespace velmar::household
