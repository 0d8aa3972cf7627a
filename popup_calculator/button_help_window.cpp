#include "popup_calculator/button_help_window.h"

#include "popup_calculator/button_help.h"
#include "core/window_fonts.h"
#include "core/window_geometry.h"

#include <QCheckBox>
#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace velmar {

namespace {
const QString Prefix = QStringLiteral("HelpForm");
}

THelpForm::THelpForm(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("HelpForm"));
    setWindowTitle(QStringLiteral("Help"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    HelpMemo = new QPlainTextEdit(this);
    HelpMemo->setObjectName(QStringLiteral("HelpMemo"));
    HelpMemo->setReadOnly(true);
    HelpMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    HelpMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    HelpMemo->setFont(arialFont(13));
    HelpMemo->setGeometry(8, 8, 397, 180);

    HelpOK = new QPushButton(QStringLiteral("  &Done"), this);
    HelpOK->setObjectName(QStringLiteral("HelpOK"));
    HelpOK->setGeometry(8, 198, 90, 26);
    HelpOK->setDefault(true);

    HotKeyBtn = new QPushButton(QStringLiteral("  &Hot Keys"), this);
    HotKeyBtn->setObjectName(QStringLiteral("HotKeyBtn"));
    HotKeyBtn->setGeometry(106, 198, 100, 26);

    JustifyTapeRight = new QCheckBox(QStringLiteral("Right Justify Tape"), this);
    JustifyTapeRight->setObjectName(QStringLiteral("JustifyTapeRight"));
    JustifyTapeRight->setGeometry(250, 200, 155, 22);

    setFixedSize(413, 232);

    connect(HelpOK, &QPushButton::clicked, this, &THelpForm::HelpOKClick);
    connect(HotKeyBtn, &QPushButton::clicked, this, &THelpForm::HotKeyBtnClick);
    connect(JustifyTapeRight, &QCheckBox::clicked, this, &THelpForm::JustifyTapeRightClick);

    readWindowGeometry(Prefix);
}

void THelpForm::showLines(const QStringList &lines)
{
    HelpMemo->setPlainText(lines.join(QLatin1Char('\n')));
    HelpMemo->moveCursor(QTextCursor::Start);
}

QStringList THelpForm::lines() const
{
    return HelpMemo->toPlainText().split(QLatin1Char('\n'));
}

void THelpForm::setRightJustify(bool rightJustify, std::function<void(bool)> changed)
{
    JustifyTapeRight->setChecked(rightJustify);
    m_rightJustifyChanged = std::move(changed);
}

void THelpForm::HelpOKClick()
{
    captureWindowGeometry(this, Prefix);
    accept();
}

void THelpForm::HotKeyBtnClick()
{
    showLines(hotKeysText(calcElpPath()));
}

void THelpForm::JustifyTapeRightClick()
{
    if (m_rightJustifyChanged)
        m_rightJustifyChanged(JustifyTapeRight->isChecked());
}

void THelpForm::FormDeactivate()
{
    if (isVisible())
        saveWindowGeometry(this, Prefix);
}

bool THelpForm::event(QEvent *event)
{
    if (event->type() == QEvent::WindowDeactivate)
        FormDeactivate();
    return QDialog::event(event);
}

} // namespace velmar
