#pragma once
// The inorganic chemicals: the picker's list and the data file INORG.STO.
//
// INORG.STO (in the program's folder) is text, seven lines a compound, with no
// header and no separator lines: record k (k = 0, 1, ...) is lines 7k + 1 to
// 7k + 7 and belongs to entry k of the list. The lines are the name, formula
// weight, colour, crystalline form, density, melting point (°C) and boiling point
// (°C), single bytes in the code points of the font "Chemical", ended by CR LF.
// Each line is shown exactly as stored.
//
// The list entries and the file are generated together by
// scripts/make_inorganic.py from the list's own table (data/src/inorganic.tsv) and
// the CRC table of inorganic compounds (data/src/crc_inorganic.csv).

#include "core/field_sheet.h"
#include "core/report.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace velmar::chemicals {

// ---- The list --------------------------------------------------------------------
// Texts kept one after another in one block of characters, each ended by a NUL,
// with where each starts: unlike an array of pointers, which the loader writes
// over at every start of the program, the block is only read, and only when
// the list is.
class TextList {
public:
    constexpr TextList(const char *block, std::span<const std::uint32_t> starts) : m_block(block), m_starts(starts) {}

    std::size_t size() const { return m_starts.size(); }
    const char *operator[](std::size_t k) const { return m_block + m_starts[k]; }

    class Iterator {
    public:
        Iterator(const TextList *list, std::size_t k) : m_list(list), m_k(k) {}
        const char *operator*() const { return (*m_list)[m_k]; }
        Iterator &operator++()
        {
            ++m_k;
            return *this;
        }
        bool operator==(const Iterator &other) const = default;

    private:
        const TextList *m_list;
        std::size_t m_k;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }

private:
    const char *m_block;
    std::span<const std::uint32_t> m_starts;
};

// The entries as Windows-1252 bytes, each "name [ formula ]" (generated).
TextList inorganicEntries();
// The CAS registry number of each entry's compound, as the CRC table of inorganic
// compounds the figures come from gives it; empty for the few entries it lacks.
TextList inorganicCasNumbers();
int inorganicCount();
// The list as the picker shows it.
QStringList inorganicList();

// ---- The file --------------------------------------------------------------------
inline const QString InorganicFileName = QStringLiteral("INORG.STO");
inline constexpr int InorganicRecordLines = 7;
// The longest line a record holds; a longer line is cut there.
inline constexpr int InorganicLineCapacity = 255;
// Bytes read at most; a larger file reads as if it ended there.
inline constexpr qsizetype InorganicFileLimit = 4 * 1024 * 1024;

// The value labels of the data sheet in the order of the record's lines.
inline constexpr std::array<const char *, InorganicRecordLines> InorganicFields = {
    "InorgItemName", "FormulaWeight", "ColorEdit", "CrystallineForm", "Density", "MeltingPoint", "BoilingPoint",
};

using InorganicRecord = std::array<QString, InorganicRecordLines>;

// Record `k` of the file's bytes. A record number below 0 reads record 0; lines
// beyond the end of the file read as empty texts; lines end at CR LF, LF or CR.
// `whole` (when given) says whether all seven lines were there, each with its
// line end: a file cut short within or before the record is not.
InorganicRecord inorganicRecord(const QByteArray &file, int k, bool *whole = nullptr);
// Record `k` of the file at `path`; nothing when it cannot be opened.
std::optional<InorganicRecord> readInorganicRecord(const QString &path, int k, bool *whole = nullptr);

// The data sheet's handler: record `k` of the file at `path` in the title and
// the six value labels of the sheet; false, with the sheet as it was, when the
// file cannot be opened. When the record is cut short, what it holds is shown
// and `damage` (when given) gets the message naming the file; else it is
// emptied.
bool showInorganicRecord(Sheet &s, const QString &path, int k, QString *damage = nullptr);

// ---- Between the picker and the data sheet ---------------------------------------
struct InorganicChoice {
    int index = -1;            // the picker's list position
    bool homeClicked = false;  // the sheet's Home was pressed
};
InorganicChoice &inorganicChoice();

// ---- The data sheet's report -----------------------------------------------------
// From the texts of InorgItemName and the six value labels (as shown).
Report inorganicReport(const FieldTexts &t);

} // namespace velmar::chemicals
