#pragma once
// The nutrition table: 457 common foods in a fixed order, each with a data line
// of six comma-separated fields (portion, portion weight in grams, kilocalories,
// carbohydrate, protein and fat grams per portion), and the figures the data
// window shows per portion, per gram and per ounce.

#include "core/field_sheet.h"
#include "core/report.h"

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

namespace velmar::household {

// The texts are held in the table, not pointed to: a table of pointers is
// written over by the loader at every start of the program, read or not. A
// longer text does not compile.
struct Food {
    char name[64];   // UTF-8
    char data[40];   // the data line
};

inline constexpr int FoodCount = 457;
std::span<const Food> foods();

// The portion texts a data line may use, with the number of rows of the full
// table that use each.
struct PortionCount {
    const char *portion;
    int rows;
};
extern const PortionCount PortionCounts[20];

// The food chosen in the list window, handed to the data window.
struct FoodChoice {
    QString name;       // SelectedName
    int index = 0;      // SelectedIndex, 1 to 457
    QString data;       // SelectedData
    bool homeClicked = false;
};
FoodChoice &selectedFood();

inline constexpr long double OuncesPerGram = 0.035273962L;
inline constexpr long double KilojoulesPerKilocalorie = 4.184L;

// The number of a label text: blanks around it ignored, "." or `separator`.
bool readFigure(const QString &text, QChar separator, long double &value);

// The texts of the data window's value labels (by component name) for a food's
// data line, with `separator` as the decimal separator. A line that does not
// hold six fields, or figures that cannot be read, leave the labels empty.
FieldTexts nutritionFigures(const QString &data, QChar separator);

// The value labels in the order of their captions, with the captions.
struct FigureLabel {
    const char *name;
    const char *caption;
    const char *reportText;
};
extern const FigureLabel FigureLabels[18];

// The data window's handler on its sheet: the chosen food's name in
// CalDtaFoodLabel and its figures in the value labels (with the sheet's
// decimal separator).
void showFood(Sheet &s, const FoodChoice &choice);

// The food names in list order (the items of the food list).
const std::vector<const char *> &foodNames();

// Copy and Print lines from the food label CalDtaFoodLabel and the value labels.
Report nutritionReport(const FieldTexts &t);

// The windows' design tables.
const design::Design &nutritionListDesign();
const design::Design &nutritionDataDesign();

} // namespace velmar::household
