#include "platform/color_dialog.h"

#include <QColorDialog>
#include <QRegularExpression>

namespace velmar {

namespace {

// Writes the lines into the dialog's slots and reads the slots back as lines.
// A line not in the "ColorA=FFFFFF" form leaves its slot as it is.
class QtColorDialog : public ColorDialogService {
public:
    ColorDialogResult pick(QWidget *parent, const ColorDialogRequest &request) override
    {
        for (const QString &line : request.customColors) {
            int slot = 0;
            int number = 0;
            if (parseCustomColorLine(line, &slot, &number))
                QColorDialog::setCustomColor(slot, colorFromNumber(number));
        }
        QColorDialog dialog(colorFromNumber(request.color), parent);
        dialog.setObjectName(QStringLiteral("ColorDialog1"));
        dialog.setOption(QColorDialog::DontUseNativeDialog);
        ColorDialogResult result;
        if (dialog.exec() != QDialog::Accepted)
            return result;
        const QColor chosen = dialog.selectedColor();
        if (!chosen.isValid())
            throw ColorDialogError("no colour chosen");
        result.accepted = true;
        result.color = colorNumberOf(chosen);
        for (int i = 0; i < CustomColorCount; ++i)
            result.customColors << customColorLine(i, colorNumberOf(QColorDialog::customColor(i)));
        return result;
    }
};

ColorDialogService *installedColorDialog = nullptr;

} // namespace

QColor colorFromNumber(int colorNumber)
{
    const unsigned n = unsigned(colorNumber);
    return QColor(int(n & 0xFF), int((n >> 8) & 0xFF), int((n >> 16) & 0xFF));
}

int colorNumberOf(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16);
}

QString colorNumberHex(int colorNumber)
{
    return QStringLiteral("%1").arg(unsigned(colorNumber) & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper();
}

QString customColorLine(int slot, int colorNumber)
{
    return QStringLiteral("Color%1=%2").arg(QChar('A' + slot), colorNumberHex(colorNumber));
}

bool parseCustomColorLine(const QString &line, int *slot, int *colorNumber)
{
    static const QRegularExpression form(QStringLiteral("^Color([A-P])=([0-9A-Fa-f]{1,6})$"));
    const QRegularExpressionMatch m = form.match(line);
    if (!m.hasMatch())
        return false;
    *slot = m.captured(1).at(0).unicode() - 'A';
    *colorNumber = m.captured(2).toInt(nullptr, 16);
    return true;
}

ColorDialogService &colorDialog()
{
    static QtColorDialog real;
    return installedColorDialog ? *installedColorDialog : real;
}

void setColorDialogService(ColorDialogService *service)
{
    installedColorDialog = service;
}

ColorDialogResult ScriptedColorDialog::pick(QWidget *, const ColorDialogRequest &request)
{
    requests.push_back(request);
    if (m_script.empty())
        return {};
    const Step step = m_script.front();
    m_script.pop_front();
    switch (step.kind) {
    case Step::Fail:
        throw ColorDialogError("scripted failure");
    case Step::Cancel:
        return {};
    case Step::Choose:
        break;
    }
    ColorDialogResult result;
    result.accepted = true;
    result.color = step.color;
    result.customColors = request.customColors;
    for (const QString &line : step.changed) {
        int slot = 0;
        int number = 0;
        if (parseCustomColorLine(line, &slot, &number) && slot < result.customColors.size())
            result.customColors[slot] = line;
    }
    return result;
}

void ScriptedColorDialog::choose(int color, const QStringList &changedCustomLines)
{
    m_script.push_back({Step::Choose, color, changedCustomLines});
}

void ScriptedColorDialog::cancel()
{
    m_script.push_back({Step::Cancel, 0, {}});
}

void ScriptedColorDialog::fail()
{
    m_script.push_back({Step::Fail, 0, {}});
}

} // namespace velmar
