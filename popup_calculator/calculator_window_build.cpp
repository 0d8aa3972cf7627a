// The pop-up calculator's keys, display and tape as built, and their looks
// (colours, captions fitted to the keys, the tape's alignment).

#include "popup_calculator/calculator_window.h"

#include "popup_calculator/button_help.h"
#include "popup_calculator/calculator_settings.h"
#include "platform/elastic_form.h"
#include "core/global.h"
#include "core/module_table.h"
#include "core/window_colors.h"
#include "core/window_fonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextOption>

namespace velmar {

namespace {

// Builds the calculator's controls and gives its keys their colours and fonts. buildControls
// creates every key through makeKey, which files the key's help topic and action in m_keys and its
// look in m_looks, and sends its clicks to keyClicked. Looks are data first: refreshLooks rewrites
// the entries that depend on the hint, tape, inverse and recording state, then applyLook turns
// each entry into a palette and a font and fits the caption. The trigonometric keys carry their
// mode in their captions, which their actions and help topics read at the press. buildControls
// must run before the other methods, which use the controls and tables it fills.
const QString Silver = QStringLiteral("#c0c0c0");
// applyLook compares a look's face with this very string to choose the disabled caption colour, so
// a grey face has to be written with this constant; another spelling of the same colour would not
// match.
const QString Gray = QStringLiteral("#808080");
const QString Black = QStringLiteral("#000000");
const QString White = QStringLiteral("#ffffff");
const QString Red = QStringLiteral("#ff0000");
// The macro key's green, a shade darker than the usual #008000: the style draws
// a key's face lighter towards its top, and the white caption must read on all of it.
const QString Green = QStringLiteral("#006000");
const QString Aqua = QStringLiteral("#00ffff");

} // namespace

// Makes one key and files it in the tables. The rectangle is relative to the parent, which may be
// a panel or a group box. An empty topic marks a key without help, which then stays out of
// m_helpKeys. The key starts with the plain silver look and an 11 pixel bold font; callers change
// either afterwards.
QPushButton *Tcalculator1::makeKey(QWidget *parent, const QString &name, const QString &caption, const QRect &rect,
                                   const QString &hint, std::function<QString()> topic,
                                   std::function<void()> action)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(rect);
    button->setToolTip(hint);
    // Push buttons in a QDialog are auto-default unless told otherwise, and a focused one would
    // then take the Enter key. Switching this off leaves Enter to the one key made default at the
    // end of buildControls.
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setFont(arialFont(11, true));
    // The test has to come before the insert below, because the topic is moved into the table
    // there and may be empty afterwards.
    if (topic)
        m_helpKeys << button;
    m_keys.insert(button, Key{std::move(topic), std::move(action)});
    m_looks.insert(button, Look{Silver, Black, true, false});
    // The window is the context object of the connection, so the connection ends with it. The
    // button is captured by pointer and serves as the key into m_keys.
    connect(button, &QPushButton::clicked, this, [this, button] { keyClicked(button); });
    return button;
}

// Finds a key by its object name at any depth, so keys inside the group boxes are found too. The
// result is null when no key bears the name, which makes the names given in buildControls part of
// the contract.
QPushButton *Tcalculator1::key(const QString &name) const
{
    return findChild<QPushButton *>(name);
}

// Creates the panels, the display, the tape and all keys, then sets fonts and special looks. It is
// meant for a single run, since it appends to the key lists and makes new widgets each time.
// Colours are only recorded here; they reach the widgets when applyLook runs.
void Tcalculator1::buildControls()
{
    // Wraps a constant topic as a function, so that fixed topics and topics that change with the
    // state have the same type. The inner lambda keeps its own copy of the string.
    auto fixed = [](const QString &topic) { return [topic] { return topic; }; };
    const std::function<QString()> noHelp;
    // Looks the engine up at each press instead of binding it now. Nothing in this method calls it
    // while building, so the keys can be made before m_engine is set, but the engine must exist by
    // the first press.
    auto eng = [this]() -> CalculatorEngine & { return *m_engine; };

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, DesignWidth, DesignHeight);
    Panel1->setAutoFillBackground(true);

    display = new QLineEdit(QStringLiteral("0"), Panel1);
    display->setObjectName(QStringLiteral("display"));
    display->setGeometry(4, 4, 174, 26);
    display->setReadOnly(true);
    display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    display->setFocusPolicy(Qt::NoFocus);
    display->setFont(arialFont(17, true));

    // The tape fills the area right of the key column: it starts at 182, is 209 wide and so ends
    // at 391 of the 407 pixel design width. Lines are not wrapped, so one entry stays one line.
    Tape = new QPlainTextEdit(Panel1);
    Tape->setObjectName(QStringLiteral("Tape"));
    Tape->setGeometry(TapeLeft, 4, TapeWidth, DesignHeight - 8);
    Tape->setReadOnly(true);
    Tape->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Tape->setLineWrapMode(QPlainTextEdit::NoWrap);
    // This must follow setReadOnly, which replaces the interaction flags. Set in this order, the
    // text can also be selected with the keyboard while it stays read-only.
    Tape->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont tapeFont(QStringLiteral("Courier New"));
    tapeFont.setStyleHint(QFont::TypeWriter);
    tapeFont.setPixelSize(12);
    tapeFont.setBold(true);
    Tape->setFont(tapeFont);
    connect(Tape->document(), &QTextDocument::contentsChanged, this, &Tcalculator1::tapeChanged);

    // Row under the display.
    m_tapeKey = makeKey(Panel1, QStringLiteral("ButtonTape"), QStringLiteral("Tape"), {4, 34, 33, 18},
                        QStringLiteral("Hide the calculator tape"), fixed(QStringLiteral("Tape")), [this] { TapeClick(); });
    // The first caption is written out here and not read from the engine; the action takes it from
    // the engine after each change of mode. The literal and the engine's starting mode therefore
    // have to agree.
    PlacesBut = makeKey(Panel1, QStringLiteral("PlacesBut"), QStringLiteral("Sci"), {39, 34, 33, 18},
                        QStringLiteral("Selects scientific, financial, or decimal display"),
                        fixed(QStringLiteral("Display")), [this, eng] {
                            eng().cycleDisplayMode();
                            PlacesBut->setText(QString::fromLatin1(displayModeName(eng().displayMode())));
                        });
    m_hintKey = makeKey(Panel1, QStringLiteral("ButtonHint"), QStringLiteral("Hint"), {74, 34, 33, 18},
                        QStringLiteral("Toggles pop-up hints on/off"), fixed(QStringLiteral("Hint")), [this] { HintClick(); });
    makeKey(Panel1, QStringLiteral("ButtonClear"), QStringLiteral("CE/C"), {109, 34, 33, 18},
            QStringLiteral("Clear Entry/Clear"), fixed(QStringLiteral("CE/C")), [eng] { eng().clearKey(); });
    makeKey(Panel1, QStringLiteral("ButtonOff"), QStringLiteral("OFF"), {144, 34, 34, 18},
            QStringLiteral("Turn calculator off"), noHelp, [this] { OffClick(); });

    // Holds the three groups, the function keys and the number pad. It covers 56 to 372 of the
    // design height, between the row under the display and the bottom rows, which begin at 376.
    // Rectangles of its children count from its own corner.
    Panel2 = new QFrame(Panel1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(0, 56, TapeLeft, 316);

    auto group = [this](const QString &name, const QString &title, const QRect &rect) {
        auto *box = new QGroupBox(title, Panel2);
        box->setObjectName(name);
        box->setGeometry(rect);
        box->setFont(arialFont(10, true));
        m_groups << box;
        return box;
    };
    QGroupBox *financial = group(QStringLiteral("GroupBox1"), QStringLiteral(" Financial "), {3, 0, 176, 54});
    QGroupBox *geometry = group(QStringLiteral("GroupBox2"), QStringLiteral("Geometry"), {3, 56, 176, 34});
    QGroupBox *trig = group(QStringLiteral("GroupBox3"), QStringLiteral(" Trig/Hyperbolic functions "), {3, 92, 176, 54});

    // Makes a key that opens a window by class name. The name is captured by value and serves
    // twice: it decides now whether the key is enabled, and it is passed to openWindow at the
    // press.
    auto windowKey = [this, fixed](QGroupBox *box, const QString &name, const QString &caption, const QRect &rect,
                                   const QString &hint, const QString &topic, const QString &className) {
        QPushButton *b = makeKey(box, name, caption, rect, hint, fixed(topic), [this, className] { openWindow(className); });
        // A key whose window is not in this build stays greyed, as its menu entries do.
        b->setEnabled(isAvailable(className));
        QFont f = b->font();
        f.setPixelSize(9);
        b->setFont(f);
        return b;
    };
    windowKey(financial, QStringLiteral("CurrencyButton"), QStringLiteral("Currency"), {2, 14, 43, 18},
              QStringLiteral("Currency conversion calculator"), QStringLiteral("Currency"), QStringLiteral("TCurrencyForm"));
    windowKey(financial, QStringLiteral("LoanButton"), QStringLiteral("Loan"), {46, 14, 38, 18},
              QStringLiteral("Loan calculator"), QStringLiteral("Loans"), QStringLiteral("TLoanForm"));
    windowKey(financial, QStringLiteral("DividendButton"), QStringLiteral("Dividend"), {85, 14, 44, 18},
              QStringLiteral("Dividend calculator"), QStringLiteral("Dividend"), QStringLiteral("TDividendForm"));
    windowKey(financial, QStringLiteral("FinancialButton"), QStringLiteral("Financial"), {130, 14, 44, 18},
              QStringLiteral("Financial calculator"), QStringLiteral("Financial"), QStringLiteral("TFinancialForm"));
    windowKey(financial, QStringLiteral("ProfitButton"), QStringLiteral("P/L"), {2, 33, 30, 18},
              QStringLiteral("Profit/Loss calculator"), QStringLiteral("Profit"), QStringLiteral("TPricingForm"));
    windowKey(financial, QStringLiteral("InterestButton"), QStringLiteral("Interest"), {33, 33, 44, 18},
              QStringLiteral("Interest calculator"), QStringLiteral("Interest"), QStringLiteral("TInterestForm"));
    windowKey(financial, QStringLiteral("InvestmentButton"), QStringLiteral("Investment"), {78, 33, 52, 18},
              QStringLiteral("Investment calculator"), QStringLiteral("Investment"), QStringLiteral("TInvestForm"));
    windowKey(financial, QStringLiteral("InflationButton"), QStringLiteral("Inflation"), {131, 33, 43, 18},
              QStringLiteral("Inflation calculator"), QStringLiteral("Inflation"), QStringLiteral("TInflatForm"));
    windowKey(geometry, QStringLiteral("AreaButton"), QStringLiteral("Area"), {3, 13, 56, 18},
              QStringLiteral("Display area calculator"), QStringLiteral("Area"), QStringLiteral("TAreaForm"));
    windowKey(geometry, QStringLiteral("VolumeButton"), QStringLiteral("Volume"), {61, 13, 56, 18},
              QStringLiteral("Display volume calculation notebook"), QStringLiteral("Volume"), QStringLiteral("TVolumeForm"));
    windowKey(geometry, QStringLiteral("SurfaceButton"), QStringLiteral("Surface"), {119, 13, 55, 18},
              QStringLiteral("Display surface area calculation notebook"), QStringLiteral("Surface"),
              QStringLiteral("TSurfaceAreaForm"));

    // The six trigonometric keys: their topic is their present caption.
    struct TrigKey {
        const char *name;
        const char *caption;
        const char *hint;
        // The function run while the key shows its built caption; the next field is the one run
        // when the caption has been changed to its hyperbolic form.
        CalcFunction trig;
        CalcFunction hyp;
        QRect rect;
    };
    const TrigKey trigKeys[] = {
        {"ButtonSin", "Sin", "Calculates sine or hyperbolic sinh", CalcFunction::Sin, CalcFunction::Sinh, {3, 14, 42, 18}},
        {"ButtonCos", "Cos", "Calculates Cosine or hyperbolic cosh", CalcFunction::Cos, CalcFunction::Cosh, {46, 14, 42, 18}},
        {"ButtonTan", "Tan", "Calculates tangent or hyperbolic tanh", CalcFunction::Tan, CalcFunction::Tanh, {89, 14, 42, 18}},
        {"ButtonASin", "aSin", "Calculates the arc Sine or hyperbolic arc Sinh", CalcFunction::ArcSin,
         CalcFunction::ArcSinh, {3, 33, 42, 18}},
        {"ButtonACos", "aCos", "Calculates the arc Cosine or hyperbolic arc Cosh", CalcFunction::ArcCos,
         CalcFunction::ArcCosh, {46, 33, 42, 18}},
        {"ButtonATan", "aTan", "Calculates the arc Tangent or hyperbolic arc Tanh", CalcFunction::ArcTan,
         CalcFunction::ArcTanh, {89, 33, 42, 18}},
    };
    for (const TrigKey &t : trigKeys) {
        const QString trigCaption = QString::fromLatin1(t.caption);
        QPushButton *b = nullptr;
        // Both lambdas find the key by name because the button pointer does not exist yet when
        // they are made. Reading the caption at the time of use lets the help topic follow the
        // mode: the same key asks for "Sin" or "Sinh".
        b = makeKey(trig, QString::fromLatin1(t.name), trigCaption, t.rect, QString::fromLatin1(t.hint),
                    [this, name = QString::fromLatin1(t.name)] { return key(name)->text(); },
                    [this, name = QString::fromLatin1(t.name), trigCaption, t, eng] {
                        // The caption decides, not m_hyperbolic: a key built as "Sin" that now
                        // reads "Sinh" differs from its built caption and runs Sinh. The table row
                        // is captured by value, as the table itself is gone once buildControls
                        // returns.
                        const bool hyperbolic = key(name)->text() != trigCaption;
                        eng().functionKey(hyperbolic ? t.hyp : t.trig);
                    });
        // The order of this list matters: updateTrigCaptions pairs it by index with its two
        // caption tables.
        m_trigKeys << b;
        m_recordableKeys << b;
    }
    // Flips the mode and rewrites the captions in the same step. The six keys act on their
    // captions, so changing the flag alone would leave them in the old mode.
    m_trigKey = makeKey(trig, QStringLiteral("ButtonTrig"), QStringLiteral("Trig"), {132, 14, 42, 18},
                        QStringLiteral("Select trigonometric or hyperbolic functions."), fixed(QStringLiteral("Trig")),
                        [this] {
                            m_hyperbolic = !m_hyperbolic;
                            updateTrigCaptions();
                        });
    ButDegRad = makeKey(trig, QStringLiteral("ButDegRad"), QStringLiteral("Deg"), {132, 33, 42, 18},
                        QStringLiteral("Select degrees, radians, or gradients"), fixed(QStringLiteral("Deg/Rad/Gra")),
                        [this, eng] {
                            eng().cycleAngleMode();
                            ButDegRad->setText(QString::fromLatin1(angleModeCaption(eng().angleMode())));
                        });

    // Function keys: six columns.
    auto fkey = [this](const QString &name, const QString &caption, int col, int row, const QString &hint,
                       std::function<QString()> topic, std::function<void()> action) {
        // Columns are 29 apart for 28 wide keys and rows 20 apart for 18 high ones. Column 5
        // starts at 3 + 5 * 29 = 148 and ends at 176, inside the 182 wide panel; row 3 ends at 150
        // + 60 + 18 = 228, above the number pad at 232.
        QPushButton *b = makeKey(Panel2, name, caption, {3 + col * 29, 150 + row * 20, 28, 18}, hint,
                                 std::move(topic), std::move(action));
        QFont f = b->font();
        f.setPixelSize(10);
        b->setFont(f);
        return b;
    };
    // Returns an action bound to one engine function; the next helper does the same for an
    // operator character. Both copy their argument, so the action does not depend on anything
    // local to this method.
    auto function = [eng](CalcFunction f) { return [eng, f] { eng().functionKey(f); }; };
    auto op = [eng](char o) { return [eng, o] { eng().operatorKey(o); }; };

    // Joining m_recordableKeys makes applyLook draw the caption red while a macro is being
    // recorded.
    m_recordableKeys << fkey(QStringLiteral("ButtonPower"), QStringLiteral("x^y"), 0, 0,
                             QStringLiteral("Calculates x to the power of y"), fixed(QStringLiteral("x^y")),
                             op(CalculatorEngine::Power));
    // This key and the next three do not join m_recordableKeys, so their captions keep their
    // colour during a recording.
    fkey(QStringLiteral("ButtonRoot"), QStringLiteral("Root"), 1, 0, QStringLiteral("Calculates the yth root of x"),
         fixed(QStringLiteral("Root")), op(CalculatorEngine::Root));
    fkey(QStringLiteral("ButtonHypot"), QStringLiteral("Hypot"), 2, 0,
         QStringLiteral("Calculates hypotenuse of rt. triangle"), fixed(QStringLiteral("Hypot")),
         op(CalculatorEngine::Hypot));
    fkey(QStringLiteral("ButtonPerm"), QStringLiteral("Perm"), 3, 0, QStringLiteral("Calculates permutations"),
         fixed(QStringLiteral("Perm")), op(CalculatorEngine::Perm));
    fkey(QStringLiteral("ButtonComb"), QStringLiteral("Comb"), 4, 0, QStringLiteral("Calculates combinations"),
         fixed(QStringLiteral("Comb")), op(CalculatorEngine::Comb));
    m_recordableKeys << fkey(QStringLiteral("ButtonFactorial"), QStringLiteral("n!"), 5, 0,
                             QStringLiteral("Calculates factorial"), fixed(QStringLiteral("n!")),
                             function(CalcFunction::Factorial));

    m_recordableKeys << fkey(QStringLiteral("ButtonReciprocal"), QStringLiteral("1/x"), 0, 1,
                             QStringLiteral("Calculates the reciprocal"), fixed(QStringLiteral("1/x")),
                             function(CalcFunction::Reciprocal));
    // The help topic is a word of its own here, not the caption, so changing the caption leaves
    // the topic lookup as it was. The square root and absolute value keys work the same way.
    m_recordableKeys << fkey(QStringLiteral("ButtonSquare"), QStringLiteral("x\u00b2"), 1, 1,
                             QStringLiteral("Calculates the square"), fixed(QStringLiteral("square")),
                             function(CalcFunction::Square));
    m_recordableKeys << fkey(QStringLiteral("ButtonSqrt"), QStringLiteral("Sqrt"), 2, 1,
                             QStringLiteral("Calculates the square root"), fixed(QStringLiteral("square root")),
                             function(CalcFunction::SquareRoot));
    // Gives a key a normal and an inverse function. The flag is read and cleared before the engine
    // is called, so it serves one press: after Inv, the first Ln runs InvLn and the next one Ln
    // again. Ln and Log share the flag, so using either one uses it up.
    auto inverseFunction = [this, eng](CalcFunction normal, CalcFunction inverse) {
        return [this, eng, normal, inverse] {
            const bool inv = m_inverse;
            m_inverse = false;
            eng().functionKey(inv ? inverse : normal);
        };
    };
    // The topic is worked out when asked for, so help distinguishes Ln from its inverse. Reading
    // it leaves m_inverse as it is; only the action clears the flag.
    m_lnKey = fkey(QStringLiteral("ButtonLn"), QStringLiteral("Ln"), 3, 1, QStringLiteral("Calculates the natural logarithm"),
                   [this] { return m_inverse ? QStringLiteral("Inverse Ln") : QStringLiteral("Ln"); },
                   inverseFunction(CalcFunction::Ln, CalcFunction::InvLn));
    m_logKey = fkey(QStringLiteral("ButtonLog"), QStringLiteral("Log"), 4, 1, QStringLiteral("Calculates the logarithm"),
                    [this] { return m_inverse ? QStringLiteral("Inverse Log") : QStringLiteral("Log"); },
                    inverseFunction(CalcFunction::Log, CalcFunction::InvLog));
    m_recordableKeys << m_lnKey << m_logKey;
    // A second press takes the inverse back, since the action toggles the flag. The colours of
    // Inv, Ln and Log follow only when refreshLooks runs.
    m_invKey = fkey(QStringLiteral("ButtonInv"), QStringLiteral("Inv"), 5, 1, QStringLiteral("Calculate inverse log or ln"),
                    fixed(QStringLiteral("Inverse")), [this] { m_inverse = !m_inverse; });

    m_recordableKeys << fkey(QStringLiteral("ButtonAbs"), QStringLiteral("|x|"), 0, 2,
                             QStringLiteral("Calculates the absolute value"), fixed(QStringLiteral("Absolute of x")),
                             function(CalcFunction::Abs));
    m_recordableKeys << fkey(QStringLiteral("ButtonPercent"), QStringLiteral("%"), 1, 2,
                             QStringLiteral("Calculates the percentage"), fixed(QStringLiteral("%")),
                             function(CalcFunction::Percent));
    m_recordableKeys << fkey(QStringLiteral("ButtonPi"), QStringLiteral("Pi"), 2, 2, QStringLiteral("Enters the value for pi"),
                             fixed(QStringLiteral("pi")), [eng] { eng().piKey(); });
    fkey(QStringLiteral("ButtonEPlus"), QStringLiteral("E+"), 3, 2, QStringLiteral("Enter exponential value"),
         fixed(QStringLiteral("EE")), [eng] { eng().exponentKey(false); });
    fkey(QStringLiteral("ButtonEMinus"), QStringLiteral("E-"), 4, 2, QStringLiteral("Enter exponential value"),
         fixed(QStringLiteral("EE")), [eng] { eng().exponentKey(true); });
    // Left out of m_recordableKeys on purpose of colour: refreshLooks gives this key a red face
    // while recording, and a red caption would vanish on it.
    m_recordKey = fkey(QStringLiteral("ButtonRecordMacro"), QStringLiteral("rM"), 5, 2,
                       QStringLiteral("Click to start recording macro"), fixed(QStringLiteral("Macro")),
                       [eng] { eng().macroRecordKey(); });

    fkey(QStringLiteral("ButtonSto"), QStringLiteral("Sto"), 0, 3, QStringLiteral("Stores the display value in memory"),
         fixed(QStringLiteral("Sto")), [eng] { eng().storeKey(); });
    fkey(QStringLiteral("ButtonRec"), QStringLiteral("Rec"), 1, 3, QStringLiteral("Returns a value from memory"),
         fixed(QStringLiteral("Rec")), [eng] { eng().recallKey(); });
    fkey(QStringLiteral("ButtonM"), QStringLiteral("M"), 2, 3, QStringLiteral("Store in memory"), fixed(QStringLiteral("M")),
         [eng] { eng().memoryKey(); });
    fkey(QStringLiteral("ButtonMR"), QStringLiteral("MR"), 3, 3, QStringLiteral("Recall from memory"),
         fixed(QStringLiteral("M")), [eng] { eng().memoryRecallKey(); });
    fkey(QStringLiteral("ButtonPlayMacro"), QStringLiteral("pM"), 4, 3, QStringLiteral("Play back macro"),
         fixed(QStringLiteral("Macro")), [eng] { eng().macroPlayKey(); });

    // Number pad: four columns.
    auto pad = [this](const QString &name, const QString &caption, int col, int row, std::function<void()> action) {
        // Pad keys get no hint and an empty topic, so makeKey leaves them out of m_helpKeys. The
        // last row ends at 232 + 3 * 21 + 19 = 314, just inside the 316 high panel.
        QPushButton *b = makeKey(Panel2, name, caption, {3 + col * 44, 232 + row * 21, 41, 19}, QString(),
                                 std::function<QString()>(), std::move(action));
        QFont f = b->font();
        f.setPixelSize(13);
        b->setFont(f);
        m_recordableKeys << b;
        return b;
    };
    // The two empty cells of the last row are taken by the decimal and sign keys below, which are
    // placed at columns 1 and 2 of row 3. Column 3 is left for the four operators.
    const char *digitsGrid[4][3] = {{"7", "8", "9"}, {"4", "5", "6"}, {"1", "2", "3"}, {"0", nullptr, nullptr}};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 3; ++col) {
            const char *d = digitsGrid[row][col];
            if (!d)
                continue;
            // The character is copied out so that the action holds a value, not a pointer into the
            // grid. It also completes the object name, for example "Button7".
            const char digit = d[0];
            pad(QStringLiteral("Button") + QLatin1Char(digit), QString::fromLatin1(d), col, row,
                [eng, digit] { eng().digitKey(digit); });
        }
    }
    m_decimalKey = pad(QStringLiteral("ButtonDecimal"), QStringLiteral("."), 1, 3, [eng] { eng().separatorKey(); });
    pad(QStringLiteral("ButtonSign"), QStringLiteral("+/-"), 2, 3, [eng] { eng().signKey(); });
    pad(QStringLiteral("ButtonDivide"), QStringLiteral("\u00f7"), 3, 0, op('/'));
    pad(QStringLiteral("ButtonMultiply"), QStringLiteral("X"), 3, 1, op('*'));
    pad(QStringLiteral("ButtonMinus"), QStringLiteral("-"), 3, 2, op('-'));
    pad(QStringLiteral("ButtonPlus"), QStringLiteral("+"), 3, 3, op('+'));

    // Along the bottom.
    m_helpLower = makeKey(Panel1, QStringLiteral("ButtonHelp2"), QStringLiteral("Help"), {4, 376, 40, 20},
                          QString(), fixed(QStringLiteral("Help")), [this] { HelpClick(); });
    // Has the same rectangle as m_helpLower and is created after it. A later sibling is stacked
    // above an earlier one, so this key covers the other; swapping the two calls would bring the
    // lower one to the front.
    m_helpUpper = makeKey(Panel1, QStringLiteral("ButtonHelp"), QStringLiteral("Help"), {4, 376, 40, 20},
                          QStringLiteral("Enable help function."), fixed(QStringLiteral("Help")), [this] { HelpClick(); });
    makeKey(Panel1, QStringLiteral("ButtonClrMem"), QStringLiteral("Clr Mem"), {46, 376, 46, 20},
            QStringLiteral("Clears all memory locations"), fixed(QStringLiteral("Clr Mem")), [this] { ClrMemClick(); });
    ButtonEnte = makeKey(Panel1, QStringLiteral("ButtonEnte"), QStringLiteral("="), {94, 376, 54, 20}, QString(),
                         fixed(QStringLiteral("=")), [eng] { eng().equalsKey(); });
    m_recordableKeys << ButtonEnte;
    makeKey(Panel1, QStringLiteral("ButtonErase"), QStringLiteral("\u2190"), {150, 376, 28, 20},
            QStringLiteral("Erase the last digit on the display"), noHelp, [eng] { eng().backspaceKey(); });
    makeKey(Panel1, QStringLiteral("AboutButton"), QStringLiteral("About"), {4, 398, 33, 20},
            QStringLiteral("Show \"About\" screen."), noHelp, [this] { AboutButtonClick(); });
    m_editKey = makeKey(Panel1, QStringLiteral("ButtonEdit"), QStringLiteral("Edit"), {39, 398, 33, 20},
                        QStringLiteral("Allow editing of the tape"), fixed(QStringLiteral("Edit")), [this] { EditClick(); });
    ButtonClrTape = makeKey(Panel1, QStringLiteral("ButtonClrTape"), QStringLiteral("CT"), {74, 398, 33, 20},
                            QStringLiteral("Clear the tape."), fixed(QStringLiteral("CT")), [this] { ButtonClrTapeClick(); });
    ButtonPrint = makeKey(Panel1, QStringLiteral("ButtonPrint"), QStringLiteral("Print"), {109, 398, 33, 20},
                          QStringLiteral("Print the tape."), fixed(QStringLiteral("Print")), [this] { ButtonPrintClick(); });
    ButtonCopy = makeKey(Panel1, QStringLiteral("ButtonCopy"), QStringLiteral("Copy"), {144, 398, 34, 20},
                         QStringLiteral("Copy tape to clipboard."), fixed(QStringLiteral("Copy")), [this] { ButtonCopyClick(); });

    QFont small = m_helpUpper->font();
    small.setPixelSize(10);
    // The search goes through all levels, so the parent test is needed to spare the keys in Panel2
    // and the group boxes, whose sizes were set above. The equals key is a child of Panel1 and is
    // caught too, which is why its larger font is set after this loop.
    for (QPushButton *b : findChildren<QPushButton *>()) {
        if (b->parent() == Panel1)
            b->setFont(small);
    }
    QFont equalsFont = ButtonEnte->font();
    equalsFont.setPixelSize(14);
    ButtonEnte->setFont(equalsFont);
    // With auto-default off on every key, this is the key a QDialog clicks on Enter, whichever key
    // has the focus.
    ButtonEnte->setDefault(true);

    // Replaces the plain look that makeKey filed. refreshLooks does not rewrite this entry, so the
    // red caption lasts; the entry of the record key below is rewritten on each refresh.
    m_looks[m_helpLower] = Look{Silver, Red, true, false};
    m_looks[m_recordKey] = Look{Green, White, true, false};
}

// ---- Looks ----------------------------------------------------------------------------------

namespace {

// Shrinks a key's caption font a pixel at a time until the caption fits inside
// the key with a small margin. A caption that fits keeps its font as it is.
void fitCaption(QPushButton *key)
{
    // The margin is taken off both sides: a 28 wide, 18 high function key leaves 24 pixels for the
    // width of the caption and 16 for the height of the font.
    const int room = key->width() - 2 * CaptionMargin;
    const int tall = key->height() - 2;
    QFont f = key->font();
    // QFontInfo reports the pixel size in real use, also for a font that was set in points, where
    // QFont itself would return -1.
    int px = QFontInfo(f).pixelSize();
    bool shrunk = false;
    // Stops at 6 pixels even if the caption is still too wide, so the loop ends for any text. The
    // size only goes down: a key that gets a shorter caption later keeps the smaller font until
    // other code sets a new one.
    while (px > 6) {
        const QFontMetrics fm(f);
        if (fm.horizontalAdvance(key->text()) <= room && fm.height() <= tall)
            break;
        f.setPixelSize(--px);
        shrunk = true;
    }
    if (shrunk)
        key->setFont(f);
}

} // namespace

// Goes through every key that makeKey filed. Call it after captions or key sizes change; only the
// widgets are altered, not the table being walked.
void Tcalculator1::fitCaptions()
{
    for (auto it = m_keys.cbegin(); it != m_keys.cend(); ++it)
        fitCaption(it.key());
}

// Puts one filed look on its key. The button must come from makeKey, since an unknown one would
// yield an empty look without usable colours.
void Tcalculator1::applyLook(QPushButton *button)
{
    // Works on a copy, so the red used during a recording is not filed. The first call after the
    // recording ends brings the normal caption colour back. The engine is tested because looks may
    // be applied before it exists.
    Look look = m_looks.value(button);
    if (m_engine && m_engine->macroRecording() && m_recordableKeys.contains(button))
        look.text = Red;
    QPalette p = button->palette();
    // Without a colour group, setColor writes all groups at once. The disabled caption colour must
    // therefore be set after these two calls, or it would be overwritten.
    p.setColor(QPalette::Button, QColor(look.face));
    p.setColor(QPalette::ButtonText, QColor(look.text));
    // A key whose window is not in this build must look greyed on any face.
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(look.face == Gray ? Silver : Gray));
    button->setPalette(p);
    // The font goes on before the caption is fitted, because bold text is wider and the fit
    // measures the font the key has at that moment.
    QFont f = button->font();
    f.setBold(look.bold);
    f.setStrikeOut(look.strike);
    button->setFont(f);
    fitCaption(button);
}

// Brings all keys in line with the present state: first the entries that depend on it are
// rewritten, then every look is applied. Call it after a change of HintOn, ShowTape, m_inverse or
// the recording state; until then the keys show the old one.
void Tcalculator1::refreshLooks()
{
    // A switch that is on shows bold white on black; one that is off shows struck-out silver on
    // grey. The tape key below follows the same scheme.
    m_looks[m_hintKey] = HintOn ? Look{Black, White, true, false} : Look{Gray, Silver, false, true};
    m_looks[m_tapeKey] = ShowTape ? Look{Black, White, true, false} : Look{Gray, Silver, false, true};
    m_tapeKey->setToolTip(ShowTape ? QStringLiteral("Hide the calculator tape") : QStringLiteral("Show the calculator tape"));
    m_looks[m_invKey] = m_inverse ? Look{Red, Black, true, false} : Look{Silver, Black, true, false};
    m_looks[m_lnKey] = m_inverse ? Look{Aqua, Black, true, false} : Look{Silver, Black, true, false};
    // Both entries have existed since makeKey, so neither lookup inserts anything that could move
    // the other while it is being copied.
    m_looks[m_logKey] = m_looks[m_lnKey];
    const bool recording = m_engine && m_engine->macroRecording();
    m_looks[m_recordKey] = recording ? Look{Red, White, true, false} : Look{Green, White, true, false};
    // The hint is rewritten only when the recording state changes; m_recordingShown remembers the
    // state last shown. It starts as false, so the hint given in buildControls stands until the
    // first recording.
    if (recording != m_recordingShown) {
        m_recordKey->setToolTip(recording ? QStringLiteral("Click to stop recording macro!")
                                          : QStringLiteral("Click to start recording macro!"));
        m_recordingShown = recording;
    }
    // applyLook only reads m_looks, which this loop relies on: inserting an entry during the walk
    // could invalidate the iterator.
    for (auto it = m_looks.cbegin(); it != m_looks.cend(); ++it)
        applyLook(it.key());
}

// Sets the six captions and the mode key's own caption from m_hyperbolic. This is what really
// switches the mode, as the keys choose their function by their caption.
void Tcalculator1::updateTrigCaptions()
{
    // The entries must equal the captions given in buildControls, in the same order. If "Sin" were
    // spelt differently here, the key's action would see a changed caption and run Sinh in normal
    // mode.
    static const char *const trig[] = {"Sin", "Cos", "Tan", "aSin", "aCos", "aTan"};
    static const char *const hyp[] = {"Sinh", "Cosh", "Tanh", "aSinh", "aCosh", "aTanh"};
    for (int i = 0; i < m_trigKeys.size(); ++i)
        m_trigKeys[i]->setText(QString::fromLatin1(m_hyperbolic ? hyp[i] : trig[i]));
    m_trigKey->setText(m_hyperbolic ? QStringLiteral("Hyp") : QStringLiteral("Trig"));
    // The hyperbolic captions are a letter longer, so "aSinh" may need a smaller font than "aSin"
    // did in the same 42 pixel key.
    fitCaptions();
}

void Tcalculator1::applyTapeAlignment()
{
    // Starts from the document's present option, so that settings other than the alignment are
    // kept.
    QTextOption option = Tape->document()->defaultTextOption();
    option.setAlignment(m_rightJustify ? Qt::AlignRight : Qt::AlignLeft);
    Tape->document()->setDefaultTextOption(option);
    // Lay the lines out again with the new alignment.
    Tape->document()->markContentsDirty(0, Tape->document()->characterCount());
    // The text is painted on the viewport, not on the edit widget itself, so the viewport is what
    // has to be repainted.
    Tape->viewport()->update();
}

// Stores the side and applies it at once, even when it has not changed. The tape must already be
// built, since applyTapeAlignment uses its document without a test.
void Tcalculator1::setRightJustify(bool on)
{
    m_rightJustify = on;
    applyTapeAlignment();
}

} // namespace velmar
