#include "reference/chemicals/abbreviations.h"

#include "reference/chemicals/chemical_text.h"

namespace velmar::chemicals {

QStringList abbreviationTerms()
{
    QStringList terms;
    terms.reserve(AbbreviationCount);
    for (const AbbreviationPair &pair : abbreviationPairs())
        terms.append(chemicalText(pair.term));
    return terms;
}

QStringList abbreviationTexts()
{
    QStringList texts;
    texts.reserve(AbbreviationCount);
    for (const AbbreviationPair &pair : abbreviationPairs())
        texts.append(chemicalDisplay(chemicalText(pair.abbreviation)));
    return texts;
}

QString abbreviationDisplay(int row)
{
    const auto pairs = abbreviationPairs();
    if (row < 0 || row >= int(pairs.size()))
        return {};
    return QStringLiteral(" ") + chemicalText(pairs[row].term) + QStringLiteral("  (")
           + chemicalDisplay(chemicalText(pairs[row].abbreviation)) + QStringLiteral(") ");
}

Report abbreviationReport(const FieldTexts &t)
{
    const QString display = t["AbbrDisplay"];
    Report r;
    // The window's Copy puts the printer's lines on the clipboard and in convert.txt.
    r.clipboard = {QStringLiteral(" ABBREVIATIONS AND ACRONYMS"), QStringLiteral(" ") + display};
    r.file = {QStringLiteral(" ABBREVIATIONS AND ACRONYMS"), chemicalPlain(QStringLiteral(" ") + display)};
    r.printer = r.clipboard;
    r.textFile = {QStringLiteral("ABBREVIATIONS AND ACRONYMS"), chemicalPlain(QStringLiteral(" ") + display)};
    return r;
}

} // namespace velmar::chemicals
