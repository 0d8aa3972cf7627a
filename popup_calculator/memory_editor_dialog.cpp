#include "popup_calculator/memory_editor_dialog.h"

#include "popup_calculator/calculator_engine.h"
#include "popup_calculator/calculator_settings.h"
#include "core/global.h"
#include "platform/ini_file.h"
#include "platform/message_service.h"
#include "platform/number_format.h"
#include "core/window_fonts.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace velmar {

TClrMem::TClrMem(QWidget *owner, CalculatorEngine &engine)
    : QDialog(owner)
    , m_engine(engine)
    , m_separator(QLatin1Char(userDecimalSeparator()))
{
    setObjectName(QStringLiteral("ClrMem"));
    setWindowTitle(QStringLiteral("Clear Memory"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    auto *heading = new QLabel(QStringLiteral("Clear/Edit Memory"), this);
    heading->setObjectName(QStringLiteral("Panel1"));
    heading->setAlignment(Qt::AlignCenter);
    heading->setFrameShape(QFrame::Panel);
    heading->setFrameShadow(QFrame::Raised);
    heading->setFont(arialFont(16, true));
    heading->setStyleSheet(QStringLiteral("color: #800000;"));
    heading->setGeometry(8, 8, 284, 30);

    for (int i = 0; i < 10; ++i) {
        const int y = 48 + i * 26;
        auto *label = new QLabel(QStringLiteral("Memory Position %1 =").arg(i), this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        label->setGeometry(16, y + 2, 132, 20);
        QLineEdit *edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("Mem%1").arg(i));
        edit->setGeometry(150, y, 134, 22);
        edit->setText(QString::fromStdString(engine.registerText(i)));
        edit->installEventFilter(this);
        Mem[static_cast<std::size_t>(i)] = edit;
    }

    SaveBtn = new QPushButton(QStringLiteral("Save"), this);
    SaveBtn->setObjectName(QStringLiteral("SaveBtn"));
    SaveBtn->setGeometry(16, 316, 80, 26);
    ClearBtn = new QPushButton(QStringLiteral("Clear"), this);
    ClearBtn->setObjectName(QStringLiteral("ClearBtn"));
    ClearBtn->setGeometry(110, 316, 80, 26);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setGeometry(204, 316, 80, 26);
    setFixedSize(300, 352);

    connect(SaveBtn, &QPushButton::clicked, this, &TClrMem::SaveBtnClick);
    connect(ClearBtn, &QPushButton::clicked, this, &TClrMem::ClearBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    // Centred on the screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        move(s.x() + (s.width() - width()) / 2, s.y() + (s.height() - height()) / 2);
    }
}

void TClrMem::writeRegisters()
{
    RegisterTexts registers;
    for (int i = 0; i < CalculatorRegisterCount; ++i)
        registers[static_cast<std::size_t>(i)] = QString::fromStdString(m_engine.registerText(i));
    try {
        velmar::writeRegisters(IniFileName, registers, 0, 9);
    } catch (const IniWriteError &e) {
        messages().error(this, e.message());
    }
}

void TClrMem::SaveBtnClick()
{
    for (int i = 0; i < 10; ++i)
        m_engine.setRegisterText(i, Mem[static_cast<std::size_t>(i)]->text().toStdString());
    writeRegisters();
}

void TClrMem::ClearBtnClick()
{
    if (!messages().confirm(this, QStringLiteral("You are about to clear all\r\nmemory locations. Continue?")))
        return;
    for (int i = 0; i < 10; ++i) {
        m_engine.setRegisterText(i, "0");
        Mem[static_cast<std::size_t>(i)]->setText(QStringLiteral("0"));
    }
    writeRegisters();
}

bool TClrMem::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit *>(watched)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        QString text = key->text();
        // Ctrl with a letter types that letter's control character (Ctrl+V is 22).
        if ((key->modifiers() & Qt::ControlModifier) && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z)
            text = QChar(char16_t(key->key() - Qt::Key_A + 1));
        // Delete and Escape are keys, not typed characters.
        const bool typed = !text.isEmpty() && key->key() != Qt::Key_Delete && key->key() != Qt::Key_Escape;
        if (typed && !memoryFieldAccepts(text.at(0), m_separator))
            return true;   // discarded
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace velmar
