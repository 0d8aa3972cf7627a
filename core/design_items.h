#pragma once
// The entries of a list or choice that a window makes when it first opens (from
// a data file or a generated table), kept as the UTF-8 texts a design row takes:
//
//   static const design::Items terms(abbreviationTerms());
//   ... {.kind = ControlKind::List, .name = "NameList", .items = terms.items()} ...
//
// The texts live as long as the Items; design rows keep them for the program's
// run, so an Items is a static of the function that builds the design.

#include <QByteArray>
#include <QStringList>

#include <deque>
#include <span>
#include <vector>

namespace velmar::design {

class Items {
public:
    explicit Items(const QStringList &texts)
    {
        for (const QString &t : texts)
            m_texts.push_back(t.toUtf8());
        for (const QByteArray &t : m_texts)
            m_items.push_back(t.constData());
    }
    Items(const Items &) = delete;
    Items &operator=(const Items &) = delete;

    std::span<const char *const> items() const { return m_items; }

private:
    std::deque<QByteArray> m_texts;
    std::vector<const char *> m_items;
};

} // namespace velmar::design
