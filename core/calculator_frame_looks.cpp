#include "core/calculator_frame_looks.h"

#include "core/calculator_frame.h"
#include "core/field_sheet.h"
#include "core/global.h"
#include "core/window_colors.h"
#include "core/window_fonts.h"

#include "platform/color_dialog.h"

#include <QFont>
#include <QWidget>

#include <iterator>

namespace velmar {
namespace frame {

namespace {

// A face the design names on a font (its size and weight kept): the family
// named, which useDesignFonts() resolved to an installed one, with the kind of
// face Qt falls back on where it is missing (for Courier New, the fixed-pitch
// family, fixedPitchFamily()).
void setFace(QFont &font, design::Face face)
{
    using design::Face;
    const auto named = [&font](const QString &family, const QString &generic, QFont::StyleHint hint) {
        font.setFamilies({family, generic});
        font.setStyleHint(hint);
    };
    switch (face) {
    case Face::Design:
        return;
    case Face::Arial:
        return named(QStringLiteral("Arial"), QStringLiteral("sans-serif"), QFont::SansSerif);
    case Face::TimesNewRoman:
        return named(QStringLiteral("Times New Roman"), QStringLiteral("serif"), QFont::Serif);
    case Face::CourierNew:
        return named(QStringLiteral("Courier New"), fixedPitchFamily(), QFont::TypeWriter);
    case Face::Terminal:
    case Face::FixedPitch:
        return named(fixedPitchFamily(), QStringLiteral("monospace"), QFont::TypeWriter);
    case Face::Chemical:
        return named(QStringLiteral("Chemical"), QStringLiteral("sans-serif"), QFont::SansSerif);
    }
}

// The style sheet of a swatch: its colour, the caption's where one is asked,
// a thin line round it, dotted while it has the focus.
QString swatchSheet(int background, int text)
{
    QString face = QStringLiteral("background-color: %1;").arg(colorFromSetting(background).name());
    if (text >= 0)
        face += QStringLiteral(" color: %1;").arg(colorFromSetting(text).name());
    return QStringLiteral("QPushButton { %1 border: 1px solid #404040; } QPushButton:focus { border: 2px dotted #000000; }")
        .arg(face);
}

} // namespace

void letter(QWidget *control, const Lettering &lettering)
{
    if (lettering.face == design::Face::Design && lettering.pixels <= 0 && !lettering.underline && !lettering.bold
        && !lettering.italic)
        return;
    // Only what the row asks is the control's own: the rest it takes from its
    // parent, also when the window sets its own font after the table.
    QFont font = control->testAttribute(Qt::WA_SetFont) ? control->font() : QFont();
    setFace(font, lettering.face);
    if (lettering.pixels > 0)
        font.setPixelSize(lettering.pixels);
    if (lettering.underline)
        font.setUnderline(true);
    if (lettering.bold)
        font.setBold(true);
    if (lettering.italic)
        font.setItalic(true);
    control->setFont(font);
}

bool showLook(Look &look, const Sheet &sheet, const QString &name, bool force)
{
    QWidget *w = look.widget;
    if (force && look.titleColours) {
        setWidgetColour(w, ListColor, true);
        setWidgetColour(w, TitleText, false);
    }
    bool shown = false;
    if (look.shownWithText) {
        const bool visible = sheet.contains(name) ? !sheet.text(name).isEmpty() : true;
        w->setVisible(visible);
        shown = visible != look.shownVisible;
        look.shownVisible = visible;
    }
    // The weight a handler gave (the design's is the control's from the start).
    const std::optional<bool> bold = sheet.contains(name) ? sheet.bold(name) : std::nullopt;
    if (bold && w->font().bold() != *bold) {
        QFont font = w->font();
        font.setBold(*bold);
        w->setFont(font);
        shown = true;
    }
    // The colour a handler gave, else the design's; shown in a readable shade
    // where it would not read on what is behind it (keepTextsLegible).
    const design::Colour asked =
        sheet.contains(name) && sheet.colour(name) != design::Colour::Design ? sheet.colour(name) : look.colour;
    const int text = colourNumber(asked);
    const int background = colourNumber(look.background);
    if (text < 0 && background < 0 && !look.coloured)
        return shown;
    if (!force && text == look.shownText && background == look.shownBackground)
        return shown;
    look.shownText = text;
    look.shownBackground = background;
    if (look.surface == Surface::Face && background >= 0 && look.edge == design::Edge::Line) {
        // The caption's colour with the face's, in the sheet that paints it
        // (the readable shade is written into it: keepTextsLegible).
        if (const QString face = swatchSheet(background, text); face != look.faceSheet) {
            w->setStyleSheet(face);
            look.faceSheet = face;
        }
        return true;
    }
    if (background >= 0) {
        if (look.surface != Surface::Plain) {
            QPalette p = w->palette();
            p.setColor(QPalette::Base, colorFromSetting(background));
            p.setColor(QPalette::Button, colorFromSetting(background));
            w->setPalette(p);
        } else {
            setBackgroundColor(w, background);
        }
    }
    if (text >= 0) {
        setTextColor(w, text);
        look.coloured = true;
    } else if (look.coloured) {
        // Back to the window's own text colour, once a handler's is gone.
        const QPalette::ColorRole role = look.surface == Surface::Editor ? QPalette::Text : QPalette::WindowText;
        setTextColor(w, colorNumberOf(look.designPalette.color(role)));
        look.coloured = false;
    }
    return true;
}

} // namespace frame

int colourNumber(design::Colour colour)
{
    using design::Colour;
    if (const int *setting = colour.settingValue)
        return *setting;
    if (colour.number >= 0)
        return colour.number;
    // In the order of Colour::Named: Design (none), Black, Maroon, Green, Olive,
    // Navy, Purple, Teal, Gray, Silver, Red, Lime, Yellow, Blue, Fuchsia, Aqua
    // and White, then the colour settings.
    static constexpr int Fixed[] = {-1,       0x000000, 0x000080, 0x008000, 0x008080, 0x800000,
                                    0x800080, 0x808000, 0x808080, 0xC0C0C0, 0x0000FF, 0x00FF00,
                                    0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    static_assert(std::size(Fixed) == Colour::White + 1);
    static const int *const Settings[] = {&ConversionText, &ConversionEditWindow, &ConversionEditText, &MainButtonText,
                                          &ListColor};
    static_assert(std::size(Settings) == Colour::ListColour - Colour::White);
    const int named = colour.named;
    return named <= Colour::White ? Fixed[named] : *Settings[named - Colour::White - 1];
}

void setWidgetColour(QWidget *widget, int colourSetting, bool background)
{
    QPalette palette = widget->palette();
    palette.setColor(background ? QPalette::Window : QPalette::WindowText, colorFromSetting(colourSetting));
    widget->setPalette(palette);
    if (background)
        widget->setAutoFillBackground(true);
}

} // namespace velmar
