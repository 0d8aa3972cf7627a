#pragma once
// The looks of the calculator frame's controls (part of the frame,
// calculator_frame.h): the face, size and weight a design row asks for, the
// colours the window's colour settings give its panels and labels, and the
// colours and weight a row or a handler gives a control, shown in a readable
// shade where they would not read on what is behind them.
//
// Which palette roles carry a control's colours is its kind's (the adapters
// of calculator_frame_kinds.h say it by their Surface).

#include "core/calculator_design.h"

#include <QPalette>
#include <QString>

class QFont;
class QWidget;

namespace velmar {

class Sheet;

namespace frame {

// How a control of the table draws its text.
struct Lettering {
    design::Face face = design::Face::Design;
    int pixels = 0;   // 0: the window's size
    bool underline = false;
    bool bold = false;
    bool italic = false;
};

// Gives a control the face, size and weight its row asks for; only what the
// row asks is the control's own, the rest it takes from its parent.
void letter(QWidget *control, const Lettering &lettering);

// Where a control shows its colours: on its window role (labels, panels,
// groups), on the base and text roles of an editor, on a box's or button's
// face; a push button given a background and a Line edge is a swatch that a
// style sheet paints (Face).
enum class Surface { Plain, Editor, Button, Face };

// What a control of the table asks of its look, and what was last shown of it.
struct Look {
    QWidget *widget = nullptr;
    Surface surface = Surface::Plain;
    design::Colour colour = design::Colour::Design;
    design::Colour background = design::Colour::Design;
    bool shownWithText = false;
    // A title: TitleText on ListColor each time the window is shown, before its own look.
    bool titleColours = false;
    QPalette designPalette;
    bool coloured = false;   // the frame has given it a colour of the design or a handler
    design::Edge edge = design::Edge::None;   // a face's frame
    QString faceSheet;       // the style sheet that paints its face, as last given
    // What was last shown: a write that changes none of it leaves the
    // widget and the window's readable shades as they are.
    int shownText = -2, shownBackground = -2;
    bool shownVisible = true;
};

// Shows a control's colours, weight and visibility from the sheet (`name`'s
// entry, where it has one); whether any of them changed (`force`: shown again
// as the colour settings stand).
bool showLook(Look &look, const Sheet &sheet, const QString &name, bool force);

} // namespace frame
} // namespace velmar
