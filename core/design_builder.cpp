#include "core/design_builder.h"

namespace velmar::design {

const char *KeptTexts::text(const QString &text)
{
    return m_texts.emplace_back(text.toUtf8()).constData();
}

std::span<const char *const> KeptTexts::list(const QStringList &texts)
{
    std::vector<const char *> &entries = m_lists.emplace_back();
    entries.reserve(texts.size());
    for (const QString &t : texts)
        entries.push_back(text(t));
    return entries;
}

namespace {

// The fixed rows of a kind followed by those added at run time; the rows live
// in `added`, which the design then shows.
template <class Row>
std::span<const Row> joined(std::span<const Row> fixed, std::vector<Row> &added)
{
    if (added.empty())
        return fixed;
    added.insert(added.begin(), fixed.begin(), fixed.end());
    return added;
}

} // namespace

void Builder::finish(Design fixed)
{
    fixed.boxes = joined(fixed.boxes, boxes);
    fixed.fields = joined(fixed.fields, fields);
    fixed.columns = joined(fixed.columns, columns);
    fixed.notes = joined(fixed.notes, notes);
    fixed.buttons = joined(fixed.buttons, buttons);
    fixed.controls = joined(fixed.controls, controls);
    fixed.unknowns = joined(fixed.unknowns, unknowns);
    fixed.oneTicked = joined(fixed.oneTicked, oneTicked);
    m_design = fixed;
}

} // namespace velmar::design
