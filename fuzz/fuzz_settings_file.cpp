// The settings file, in memory: read every key, write each back, read again.
// Every key that could be read keeps its value, and no read or write crashes.

#include "fuzz/fuzz_support.h"

#include "platform/ini_file.h"

#include <QStringList>

#include <utility>
#include <vector>

using namespace velmar;

// Keys read and written back per input: each write rewrites the whole text, so
// a few keep the run fast; which keys they are varies with the input.
constexpr std::size_t MaxEntries = 8;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    IniFile ini = IniFile::inMemory(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));

    struct Entry {
        QString section, key, value;
        int integer;
        bool isInteger;
    };
    std::vector<Entry> entries;
    const QStringList sections = ini.readSections();
    for (const QString &section : sections) {
        fuzz::check(ini.sectionExists(section), "a listed section exists");
        for (const QString &key : ini.readSection(section)) {
            Entry e{section, key, ini.readString(section, key, QStringLiteral("\x01")), 0, false};
            fuzz::check(e.value.size() <= IniFile::MaxValueLength, "reads are cut at 2047 characters");
            fuzz::check(ini.valueExists(section, key), "a listed key exists");
            e.isInteger = IniFile::parseInteger(e.value, e.integer);
            fuzz::check(ini.readInteger(section, key, 7) == (e.isInteger ? e.integer : 7), "integer read");
            entries.push_back(e);
            if (entries.size() >= MaxEntries)
                break;
        }
        if (entries.size() >= MaxEntries)
            break;
    }

    for (const Entry &e : entries) {
        try {
            ini.writeString(e.section, e.key, e.value);
        } catch (const IniWriteError &) {
            fuzz::fail("a write to a text in memory was refused");
        }
    }
    // The sections are the same, and every key reads as it did: the first
    // spelling of a key in the first section of a name is the one read.
    fuzz::check(ini.readSections() == sections, "sections survive a rewrite");
    for (const Entry &e : entries) {
        const QString again = ini.readString(e.section, e.key, QStringLiteral("\x02"));
        if (again != e.value)
            fuzz::fail("a key lost its value on rewrite", (e.section + "/" + e.key + "=" + e.value + " -> " + again)
                                                              .toStdString());
        int v = 0;
        fuzz::check(IniFile::parseInteger(again, v) == e.isInteger && (!e.isInteger || v == e.integer),
                    "an integer survives a rewrite");
    }
    return 0;
}
