#pragma once
// Test helpers of the road windows (tests only).

#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmar::roads::testing {

// A value typed into a field, and a text a field is to show.
struct Key {
    const char *field;
    long double value;
};
struct Shown {
    const char *field;
    const char *text;
};

// Types the keys one after another into a window's logic (each runs its field's handler).
template <class Logic>
void typeKeys(Logic &logic, const std::vector<Key> &keys)
{
    for (const Key &k : keys)
        logic.type(QString::fromLatin1(k.field), k.value);
}

template <class Logic>
void expectShown(const Logic &logic, const std::vector<Shown> &shown, const std::string &context)
{
    for (const Shown &s : shown)
        EXPECT_EQ(logic.fields().text(QString::fromLatin1(s.field)).toStdString(), s.text) << context << ": " << s.field;
}

} // namespace velmar::roads::testing
