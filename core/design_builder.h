#pragma once
// Designs made at run time: rows laid out by loops, names numbered ("Size12"),
// message names put together from parts, entries read from a data file. A
// design row points at its texts and a design at its rows, so whatever made
// them has to keep them as long as the window's design is used, which is the
// program's run. A Builder keeps both:
//
//   const design::Design &lumberDesign()
//   {
//       static const design::Builder table = [] {
//           design::Builder b;
//           for (int i = 1; i <= 16; ++i)
//               b.notes.push_back({.name = b.text(QStringLiteral("Size%1").arg(i)), ...});
//           b.finish({.boxes = Boxes, .fields = FixedFields});
//           return b;
//       }();
//       return table.design();
//   }
//
// A list of entries alone (a choice filled from a data file) is an Items:
//
//   static const design::Items terms(abbreviationTerms());
//   ... List{.name = "NameList", .items = terms.items()} ...

#include "core/calculator_design.h"

#include <QByteArray>
#include <QStringList>

#include <deque>
#include <span>
#include <vector>

namespace velmar::design {

// Texts kept at fixed addresses: adding one never moves those kept before.
class KeptTexts {
public:
    KeptTexts() = default;
    KeptTexts(KeptTexts &&) = default;
    KeptTexts(const KeptTexts &) = delete;
    KeptTexts &operator=(const KeptTexts &) = delete;

    // The text as UTF-8, kept.
    const char *text(const QString &text);
    // The texts as a list of entries, kept.
    std::span<const char *const> list(const QStringList &texts);

private:
    std::deque<QByteArray> m_texts;
    std::deque<std::vector<const char *>> m_lists;
};

// The entries of one list or choice, kept.
class Items {
public:
    explicit Items(const QStringList &texts) : m_items(m_texts.list(texts)) {}
    std::span<const char *const> items() const { return m_items; }

private:
    KeptTexts m_texts;
    std::span<const char *const> m_items;
};

// A design and the texts of its rows, made at run time. Fill the rows, call
// finish() once, then keep the Builder (a static): design() and the spans it
// hands out stay valid while it lives, also after it is moved.
class Builder {
public:
    Builder() = default;
    Builder(Builder &&) = default;
    Builder(const Builder &) = delete;
    Builder &operator=(const Builder &) = delete;

    // A text kept for the design's life (a name, a label, a message name).
    const char *text(const QString &text) { return m_texts.text(text); }
    // The entries of a choice or list, kept.
    std::span<const char *const> items(const QStringList &texts) { return m_texts.list(texts); }
    // A run of fields (a column's rows), kept.
    std::span<const Field> rows(std::vector<Field> rows) { return m_rows.emplace_back(std::move(rows)); }

    std::vector<Box> boxes;
    std::vector<Field> fields;
    std::vector<Column> columns;
    std::vector<Note> notes;
    std::vector<Button> buttons;
    std::vector<Control> controls;
    std::vector<Unknown> unknowns;
    std::vector<OneTicked> oneTicked;
    // A Tab order made with the rows (FrameOptions::tabOrder).
    std::vector<const char *> tabOrder;

    // Makes the design: `fixed` (its constant rows and its other members),
    // with the rows added here after its rows of each kind.
    void finish(Design fixed);
    const Design &design() const { return m_design; }

private:
    KeptTexts m_texts;
    std::deque<std::vector<Field>> m_rows;
    Design m_design;
};

} // namespace velmar::design
