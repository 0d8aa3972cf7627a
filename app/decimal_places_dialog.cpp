#include "app/decimal_places_dialog.h"

#include "core/global.h"
#include "core/window_fonts.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace velmar {

namespace {

constexpr int MaxPlaces = 15;
// Outer size of the dialog; the client area is that less a thin border and the
// caption bar.
constexpr int OuterWidth = 408;
constexpr int OuterHeight = 186;

} // namespace

int decimalPlacesFromText(const QString &text, int previous)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        return std::clamp(previous, 0, MaxPlaces);
    return std::clamp(value, 0, MaxPlaces);
}

QString decimalPlacesCaption(int places)
{
    return QStringLiteral("&Decimal Places  (%1)").arg(places);
}

DecimalSpinEdit::DecimalSpinEdit(QWidget *parent)
    : QSpinBox(parent)
{
    setRange(0, MaxPlaces);
    lineEdit()->setMaxLength(2);
}

QValidator::State DecimalSpinEdit::validate(QString &input, int &) const
{
    // The keys a spin field takes: digits, signs and the decimal separators.
    if (input.size() > 2)
        return QValidator::Invalid;
    for (const QChar c : input) {
        if (!c.isDigit() && c != QLatin1Char('+') && c != QLatin1Char('-') && c != QLatin1Char('.')
            && c != QLatin1Char(','))
            return QValidator::Invalid;
    }
    return QValidator::Acceptable;
}

int DecimalSpinEdit::valueFromText(const QString &text) const
{
    return decimalPlacesFromText(text, m_kept);
}

void DecimalSpinEdit::fixup(QString &) const
{
}

TDecimalSelect::TDecimalSelect(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("DecimalSelect"));
    setWindowTitle(QStringLiteral("Decimal Selection"));
    setFixedSize(OuterWidth - 8, OuterHeight - 27);
    setFont(arialFont(13));

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setGeometry(8, 8, 384, 100);
    QPalette pp = panel->palette();
    pp.setColor(QPalette::Window, QColor(192, 192, 192));
    panel->setPalette(pp);
    panel->setAutoFillBackground(true);

    auto *text = new QLabel(QStringLiteral("Enter number of decimal places desired in calculated results."), panel);
    text->setObjectName(QStringLiteral("Label1"));
    text->setGeometry(8, 14, 368, 18);
    text->setAlignment(Qt::AlignHCenter);

    auto *caption = new QLabel(QStringLiteral("Decimal places:"), panel);
    caption->setObjectName(QStringLiteral("Label2"));
    caption->setGeometry(96, 56, 104, 20);

    DecSpinEdit = new DecimalSpinEdit(panel);
    DecSpinEdit->setObjectName(QStringLiteral("DecSpinEdit"));
    DecSpinEdit->setGeometry(204, 52, 56, 26);
    DecSpinEdit->setToolTip(QStringLiteral("Enter decimal places."));
    DecSpinEdit->setStatusTip(QStringLiteral("Enter decimal places."));
    m_opened = std::clamp(DecimalPlaces, 0, MaxPlaces);
    DecSpinEdit->setKeptValue(m_opened);
    DecSpinEdit->setValue(m_opened);
    caption->setBuddy(DecSpinEdit);

    OKBtn = new QPushButton(QStringLiteral("  OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(104, 118, 90, 30);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    CancelBtn = new QPushButton(QStringLiteral(" Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setGeometry(206, 118, 90, 30);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        move(s.x() + (s.width() - OuterWidth) / 2, s.y() + (s.height() - OuterHeight) / 2);
    }
    DecSpinEdit->setFocus();
}

int TDecimalSelect::chosenPlaces() const
{
    return decimalPlacesFromText(DecSpinEdit->text(), m_opened);
}

void DecimalsClick(QWidget *owner)
{
    QPointer<TDecimalSelect> dialog = new TDecimalSelect(owner);
    const int result = dialog->exec();
    if (!dialog)
        return;
    if (result == QDialog::Accepted)
        DecimalPlaces = dialog->chosenPlaces();
    dialog->deleteLater();
}

} // namespace velmar
