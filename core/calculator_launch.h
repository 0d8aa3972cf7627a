#pragma once
// Opening the pop-up calculator from the main window and from the tray menu.
//
// The calculator window belongs to the calculator library, which core does not
// include: the library registers a factory here, and its window offers the
// PopupCalculator interface, the few parts the launcher touches.

#include <QRect>

#include <functional>

class QWidget;

namespace velmar {

class ElasticForm;

class PopupCalculator {
public:
    virtual ~PopupCalculator() = default;
    virtual QWidget *window() = 0;          // the calculator window (Tcalculator1)
    virtual QWidget *keyPanel() = 0;        // Panel1
    virtual QWidget *tape() = 0;            // Tape: its left edge and width size the window
    virtual QWidget *display() = 0;         // display
    virtual ElasticForm *elasticForm() = 0; // ElasticFormCalculator1
    // Calculator1Left, Calculator1Top, Calculator1Width, Calculator1Height, as
    // its creation read them.
    virtual QRect savedGeometry() const = 0;
};

// Creates the calculator window owned by `owner`; its creation sets
// CalculatorCreated. Registered by the calculator library at start.
using PopupCalculatorFactory = std::function<PopupCalculator *(QWidget *owner)>;
void setPopupCalculatorFactory(PopupCalculatorFactory factory);
bool hasPopupCalculatorFactory();

// The flags the launch reads and sets; the calculator sets and clears
// CalculatorCreated and clears CalculatorOpen when it closes.
struct CalculatorLaunchFlags {
    bool &calculatorCreated;   // CalculatorCreated
    bool &calcFromTray;        // CalcFromTray
    bool &calculatorOpen;      // CalculatorOpen
};

// Width of the calculator window for its tape: with the tape shown, the tape's
// left edge + its width + 16; without, its left edge + 9.
int calculatorWidthForTape(int tapeLeft, int tapeWidth, bool showTape);

// Outer place and size of a window of the saved size: centred on a screen of
// `screen` size when `centre`, else at the saved place.
QRect calculatorPlacement(const QRect &saved, const QSize &screen, bool centre);

// calculator1mClick / Calculator2Click: opens the calculator unless one exists.
// Modal unless PersistentCalculator; under Clean Screen the main window hides
// while a modal calculator shows. Returns when a modal calculator has closed.
void launchCalculator(QWidget *mainWindow, CalculatorLaunchFlags flags);

// Calculator3Click (tray menu): the same with CalcFromTray set; while the main
// window is hidden in the tray the calculator opens modally and the main window
// stays hidden. `tellCalculator` gets the new calculator window before it is
// shown, so it can know that it comes from the tray (it brings itself to the
// front then).
void launchCalculatorFromTray(QWidget *mainWindow, CalculatorLaunchFlags flags,
                              const std::function<void(QWidget *calculator)> &tellCalculator = {});

// The calculator's About button runs the calculator about box through this hook,
// which the program sets at start (the about box lives with the shell's
// windows). `equalsKey` gets the focus back afterwards.
using CalculatorAboutBox = std::function<void(QWidget *calculator, QWidget *equalsKey)>;
void setCalculatorAboutBox(CalculatorAboutBox show);
void showCalculatorAboutBox(QWidget *calculator, QWidget *equalsKey);

} // namespace velmar
