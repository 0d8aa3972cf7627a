#pragma once
// Test support of the material tables (tests only): reads the source tables of
// data/src that the tests compare the tables with: comma-separated, a first line
// of column names, fields in double quotes where they hold commas, quotes (""
// inside) or line ends.

#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace velmar::testing {

using SourceRow = QHash<QString, QString>;

inline std::vector<QStringList> csvRecords(const QString &text)
{
    std::vector<QStringList> records;
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                field += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            fields << field;
            field.clear();
        } else if (c == u'\n') {
            fields << field;
            records.push_back(fields);
            fields.clear();
            field.clear();
        } else if (c != u'\r') {
            field += c;
        }
    }
    if (!field.isEmpty() || !fields.isEmpty())
        records.push_back(fields << field);
    return records;
}

// The rows of the file at `path`, each by column name; nothing when it cannot be
// read or a row has another number of fields than the first line.
inline std::vector<SourceRow> readSourceTable(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const std::vector<QStringList> records = csvRecords(QString::fromUtf8(f.readAll()));
    if (records.empty())
        return {};
    std::vector<SourceRow> rows;
    for (std::size_t r = 1; r < records.size(); ++r) {
        if (records[r].size() != records[0].size())
            return {};
        SourceRow row;
        for (qsizetype i = 0; i < records[0].size(); ++i)
            row.insert(records[0].at(i), records[r].at(i));
        rows.push_back(row);
    }
    return rows;
}

// The first row whose `column` holds `value`, or none.
inline const SourceRow *findSourceRow(const std::vector<SourceRow> &rows, const QString &column, const QString &value)
{
    for (const SourceRow &row : rows)
        if (row.value(column) == value)
            return &row;
    return nullptr;
}

} // namespace velmar::testing
