#include "platform/incremental_search.h"

#include <gtest/gtest.h>

#include <vector>

using namespace velmar;

namespace {

using Outcome = IncrementalSearch::Outcome;

// One key of a typing session: a character ('\b' for Backspace, '\0' to forget
// as a click or an arrow key does), the time it is pressed, and what follows.
struct Key {
    char c;
    std::int64_t atMs;
    Outcome outcome;
    int row;
    const char *search;
};

struct Session {
    const char *what;
    std::vector<Key> keys;
};

const QStringList Entries = {
    "Actinium [ Ac ]", "Aluminum [ Al ]", "Aluminum bromide [ AlBr3 ]", "Barium [ Ba ]",
    "barium chloride [ BaCl2 ]", "Boron [ B ]", "Zinc [ Zn ]",
};

TEST(IncrementalSearch, TypingSessions)
{
    const std::vector<Session> sessions = {
        {"two letters select the first entry from the top, in any case",
         {{'a', 0, Outcome::Matched, 0, "a"}, {'L', 100, Outcome::Matched, 1, "aL"}}},
        {"a letter no entry continues with is dropped",
         {{'a', 0, Outcome::Matched, 0, "a"}, {'x', 100, Outcome::NoMatch, -1, "a"},
          {'l', 200, Outcome::Matched, 1, "al"}}},
        {"the string grows across blanks",
         {{'a', 0, Outcome::Matched, 0, "a"}, {'l', 10, Outcome::Matched, 1, "al"},
          {'u', 20, Outcome::Matched, 1, "alu"}, {'m', 30, Outcome::Matched, 1, "alum"},
          {'i', 40, Outcome::Matched, 1, "alumi"}, {'n', 50, Outcome::Matched, 1, "alumin"},
          {'u', 60, Outcome::Matched, 1, "aluminu"}, {'m', 70, Outcome::Matched, 1, "aluminum"},
          {' ', 80, Outcome::Matched, 1, "aluminum "}, {'b', 90, Outcome::Matched, 2, "aluminum b"}}},
        {"after 3 seconds without typing a new search starts",
         {{'z', 0, Outcome::Matched, 6, "z"}, {'b', 3000, Outcome::Matched, 3, "b"}}},
        {"within 3 seconds the string goes on",
         {{'b', 0, Outcome::Matched, 3, "b"}, {'o', 2999, Outcome::Matched, 5, "bo"}}},
        {"lower case entry matched by capitals",
         {{'B', 0, Outcome::Matched, 3, "B"}, {'A', 10, Outcome::Matched, 3, "BA"}, {'R', 20, Outcome::Matched, 3, "BAR"},
          {'I', 30, Outcome::Matched, 3, "BARI"}, {'U', 40, Outcome::Matched, 3, "BARIU"}, {'M', 50, Outcome::Matched, 3, "BARIUM"},
          {' ', 60, Outcome::Matched, 3, "BARIUM "}, {'C', 70, Outcome::Matched, 4, "BARIUM C"}}},
        {"Backspace searches again; emptied, the first entry",
         {{'b', 0, Outcome::Matched, 3, "b"}, {'o', 10, Outcome::Matched, 5, "bo"},
          {'\b', 20, Outcome::Matched, 3, "b"}, {'\b', 30, Outcome::Emptied, 0, ""},
          {'\b', 40, Outcome::Ignored, -1, ""}}},
        {"forgetting (a click, an arrow key) starts afresh",
         {{'z', 0, Outcome::Matched, 6, "z"}, {'\0', 10, Outcome::Ignored, -1, ""}, {'a', 20, Outcome::Matched, 0, "a"}}},
        {"a first letter nothing begins with changes nothing",
         {{'q', 0, Outcome::NoMatch, -1, ""}, {'z', 10, Outcome::Matched, 6, "z"}}},
        {"a dropped character and Backspace count as typing for the pause",
         {{'b', 0, Outcome::Matched, 3, "b"}, {'x', 2500, Outcome::NoMatch, -1, "b"},
          {'o', 5000, Outcome::Matched, 5, "bo"}, {'\b', 7900, Outcome::Matched, 3, "b"},
          {'a', 10800, Outcome::Matched, 3, "ba"}}},
        {"a clock that went back forgets the string",
         {{'z', 5000, Outcome::Matched, 6, "z"}, {'a', 1000, Outcome::Matched, 0, "a"}}},
    };
    for (const Session &session : sessions) {
        IncrementalSearch search;
        for (const Key &key : session.keys) {
            IncrementalSearch::Result r;
            if (key.c == '\b')
                r = search.backspace(Entries, key.atMs);
            else if (key.c == '\0')
                search.forget();
            else
                r = search.type(QChar(key.c), Entries, key.atMs);
            EXPECT_EQ(r.outcome, key.outcome) << session.what << ", key '" << key.c << "'";
            EXPECT_EQ(r.row, key.row) << session.what << ", key '" << key.c << "'";
            EXPECT_EQ(search.searchString(), QString::fromLatin1(key.search)) << session.what;
        }
    }
}

TEST(IncrementalSearch, ControlCharactersAndAnEmptyListAreHarmless)
{
    IncrementalSearch search;
    EXPECT_EQ(search.type(QChar(9), Entries, 0).outcome, Outcome::Ignored);
    EXPECT_EQ(search.type(QChar(0x7f), Entries, 0).outcome, Outcome::Ignored);
    EXPECT_EQ(search.searchString(), QString());
    EXPECT_EQ(search.type(QChar(0x2022), Entries, 0).outcome, Outcome::NoMatch) << "printable, but no entry begins with it";
    const QStringList none;
    IncrementalSearch empty;
    EXPECT_EQ(empty.type(QChar('a'), none, 0).outcome, Outcome::NoMatch);
    EXPECT_EQ(empty.backspace(none, 0).outcome, Outcome::Ignored);
    EXPECT_EQ(IncrementalSearch::firstRowStartingWith(none, QString()), -1);
    EXPECT_EQ(IncrementalSearch::firstRowStartingWith(Entries, QString()), 0);
}

TEST(IncrementalSearch, ShorterTimeoutAndUnitNames)
{
    // The Find list's names, with a pause of one second as its tests set it.
    const QStringList units{"acre", "Mile", "mil", "milligram", "\u00B5m (micrometre)", "Zip disk"};
    IncrementalSearch search(1000);
    EXPECT_EQ(search.type('m', units, 0).row, 1);
    EXPECT_EQ(search.type('I', units, 10).row, 1);
    EXPECT_EQ(search.type('l', units, 20).row, 1);
    EXPECT_EQ(search.type('l', units, 30).row, 3);
    EXPECT_EQ(search.searchString(), "mIll");
    EXPECT_EQ(search.type(QChar(0x00B5), units, 1030).row, 4) << "a pause of the timeout starts afresh";
    EXPECT_EQ(search.searchString(), QString(QChar(0x00B5)));
    EXPECT_EQ(search.type('z', units, 1500).outcome, Outcome::NoMatch);
}

TEST(IncrementalSearch, TypingBackspaceAndPauseInAUnitList)
{
    const QStringList items{"acre", "Mile", "mil", "milligram", "Zip disk"};
    IncrementalSearch search(3000);
    EXPECT_EQ(search.type('m', items, 0).row, 1);
    EXPECT_EQ(search.type('I', items, 10).row, 1);
    EXPECT_EQ(search.type('l', items, 20).row, 1);
    EXPECT_EQ(search.searchString(), "mIl");
    EXPECT_EQ(search.type('q', items, 30).outcome, Outcome::NoMatch) << "no item begins with milq";
    EXPECT_EQ(search.searchString(), "mIl");
    EXPECT_EQ(search.type('l', items, 40).row, 3);
    EXPECT_EQ(search.backspace(items, 50).row, 1);
    EXPECT_EQ(search.backspace(items, 60).row, 1);
    EXPECT_EQ(search.backspace(items, 70).row, 1);
    const IncrementalSearch::Result emptied = search.backspace(items, 80);
    EXPECT_EQ(emptied.outcome, Outcome::Emptied);
    EXPECT_EQ(emptied.row, 0) << "empty again: the first item";
    EXPECT_EQ(search.backspace(items, 90).outcome, Outcome::Ignored);
    // Three seconds without typing start a new string.
    EXPECT_EQ(search.type('z', items, 1000).row, 4);
    EXPECT_EQ(search.type('a', items, 5000).row, 0);
    EXPECT_EQ(search.searchString(), "a");
}

} // namespace
