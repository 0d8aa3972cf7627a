#include "tools/numbers/phone_letters.h"

namespace velmar::numbers {

QString phoneKeypadGroup(QChar digit, bool withQAndZ)
{
    switch (digit.unicode()) {
    case u'2': return QStringLiteral("ABC");
    case u'3': return QStringLiteral("DEF");
    case u'4': return QStringLiteral("GHI");
    case u'5': return QStringLiteral("JKL");
    case u'6': return QStringLiteral("MNO");
    case u'7': return withQAndZ ? QStringLiteral("PQRS") : QStringLiteral("PRS");
    case u'8': return QStringLiteral("TUV");
    case u'9': return withQAndZ ? QStringLiteral("WXYZ") : QStringLiteral("WXY");
    default: return digit.isDigit() ? QString(digit) : QString();
    }
}

PhoneCombinations::PhoneCombinations(const QString &digits, bool withQAndZ, int separatorAfter)
    : m_separatorAfter(separatorAfter)
{
    for (QChar d : digits) {
        const QString group = phoneKeypadGroup(d, withQAndZ);
        if (!group.isEmpty())
            m_groups.push_back(group);
    }
    m_index.assign(m_groups.size(), 0);
    m_done = m_groups.empty();
}

long long PhoneCombinations::count() const
{
    if (m_groups.empty())
        return 0;
    long long n = 1;
    for (const QString &g : m_groups)
        n *= g.size();
    return n;
}

bool PhoneCombinations::next(QString &combination)
{
    if (m_done)
        return false;
    combination.clear();
    ++m_given;
    for (std::size_t i = 0; i < m_groups.size(); ++i) {
        if (m_separatorAfter > 0 && int(i) == m_separatorAfter)
            combination += QStringLiteral(" - ");
        combination += m_groups[i].at(m_index[i]);
    }
    // Odometer: the last digit varies fastest.
    std::size_t i = m_groups.size();
    while (i > 0) {
        --i;
        if (++m_index[i] < int(m_groups[i].size()))
            return true;
        m_index[i] = 0;
    }
    m_done = true;
    return true;
}

QStringList phoneCombinations(const QString &digits, bool withQAndZ, int separatorAfter)
{
    PhoneCombinations c(digits, withQAndZ, separatorAfter);
    QStringList all;
    QString one;
    while (c.next(one))
        all.append(one);
    return all;
}

QString phoneElapsedText(long long ms)
{
    if (ms < 50)
        return QStringLiteral("Solving Time Elapsed = less than 50 milliseconds");
    return QStringLiteral("Solving Time Elapsed = %1 minutes %2 seconds %3 milliseconds")
        .arg(ms / 60000 % 60)
        .arg(ms / 1000 % 60)
        .arg(ms % 1000);
}

QString phoneNumberLine(const QString &first, const QString &second)
{
    const QString lead = QStringLiteral(" Phone number to convert is ");
    if (!first.isEmpty() && !second.isEmpty())
        return lead + first + QStringLiteral(" - ") + second;
    return lead + first + second;
}

Report phoneReport(const QString &first, const QString &second, const QStringList &combinations)
{
    const QStringList lines = QStringList{QStringLiteral(" PHONE NUMBER TO ALPHA REPRESENTATION"),
                                          phoneNumberLine(first, second)}
                            + combinations;
    return Report{.clipboard = lines, .file = lines, .printer = lines, .leadIn = LeadIn::None};
}

} // namespace velmar::numbers
