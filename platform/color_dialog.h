#pragma once
// Colour numbers and the colour dialog.
//
// A colour number is a signed 32-bit integer holding 0x00BBGGRR: red in bits 0 to
// 7, green in 8 to 15, blue in 16 to 23, so 0xFF0000 is blue and 255 is red.
// The colour dialog's sixteen custom colours travel as lines "ColorA=FFFFFF": the
// word "Color", the slot's letter A to P, "=", and six hexadecimal digits of the
// colour number.
//
// Windows ask through velmar::colorDialog(); a test installs a ScriptedColorDialog
// so that no dialog blocks and the request can be checked.

#include <QColor>
#include <QString>
#include <QStringList>

#include <deque>
#include <stdexcept>
#include <vector>

class QWidget;

namespace velmar {

QColor colorFromNumber(int colorNumber);
int colorNumberOf(const QColor &color);
// Six upper-case hexadecimal digits BBGGRR.
QString colorNumberHex(int colorNumber);

constexpr int CustomColorCount = 16;
// "ColorA=FFFFFF" for slot 0 with colour number 0xFFFFFF.
QString customColorLine(int slot, int colorNumber);
// The slot (0 to 15) and colour number of a line in that form; false for
// anything else.
bool parseCustomColorLine(const QString &line, int *slot, int *colorNumber);

class ColorDialogError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ColorDialogRequest {
    int color = 0;               // the starting colour
    QStringList customColors;    // the custom-colour lines handed to the dialog
};

struct ColorDialogResult {
    bool accepted = false;
    int color = 0;               // the chosen colour when accepted
    QStringList customColors;    // the dialog's sixteen lines, rewritten, when accepted
};

class ColorDialogService {
public:
    virtual ~ColorDialogService() = default;
    // Runs the dialog modally. Throws ColorDialogError when it cannot be shown.
    virtual ColorDialogResult pick(QWidget *parent, const ColorDialogRequest &request) = 0;
};

// The dialog in use: the real one unless a test installed another.
ColorDialogService &colorDialog();
void setColorDialogService(ColorDialogService *service);   // null restores the real one

// Test double: records the requests and answers from a script; with an empty
// script it cancels.
class ScriptedColorDialog : public ColorDialogService {
public:
    ScriptedColorDialog() { setColorDialogService(this); }
    ~ScriptedColorDialog() override { setColorDialogService(nullptr); }

    ColorDialogResult pick(QWidget *parent, const ColorDialogRequest &request) override;

    // The user picks `color`; the custom colours come back as handed in, with the
    // given lines put in their slots.
    void choose(int color, const QStringList &changedCustomLines = {});
    void cancel();
    void fail();

    std::vector<ColorDialogRequest> requests;

private:
    struct Step {
        enum Kind { Choose, Cancel, Fail } kind;
        int color;
        QStringList changed;
    };
    std::deque<Step> m_script;
};

} // namespace velmar
