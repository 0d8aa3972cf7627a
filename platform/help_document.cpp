/*
 * Reads help text into topics and turns topics back into HTML or plain text. The reader walks the
 * lines once, builds one topic at a time and stores it when the next header or the end of the text
 * closes it, so a document can be filled by several calls. Index and search hand out context
 * numbers, which topic() turns back into topics. Search matches against the same plain text that
 * helpTopicPlainText gives.
 */
#include "platform/help_document.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace velmar {

namespace {

constexpr int kMaxContext = 99999;

bool isBlank(const QString &line)
{
    return line.trimmed().isEmpty();
}

int leadingBlanks(const QString &line)
{
    int n = 0;
    while (n < line.size() && line.at(n) == QLatin1Char(' '))
        ++n;
    return n;
}

// Bold: a star at the start of a word up to a star at the end of one.
const QRegularExpression &boldPattern()
{
    // The outer side of each star must not touch a word character or another star, and the inner
    // side must not touch a blank. So "*Copy*" matches, while "a * b" and "2*3*4" stay as typed.
    static const QRegularExpression re(QStringLiteral(R"((?<![\w*])\*(\S(?:[^*]*?\S)?)\*(?![\w*]))"));
    return re;
}

QString inlineHtml(const QString &text)
{
    // Escaping has to come first; done after the replacement it would turn the bold tags
    // themselves into visible text.
    QString html = text.toHtmlEscaped();
    html.replace(boldPattern(), QStringLiteral("<b>\\1</b>"));
    return html;
}

QString inlinePlain(const QString &text)
{
    QString plain = text;
    plain.replace(boldPattern(), QStringLiteral("\\1"));
    return plain;
}

} // namespace

int helpHeaderContext(const QString &line)
{
    QString t = line;
    while (!t.isEmpty() && (t.back() == QLatin1Char(' ') || t.back() == QLatin1Char('\r')))
        t.chop(1);
    // Two brackets and one to five digits make 3 to 7 characters, so the number built below cannot
    // pass 99999 or overflow. "[100000]" has 8 and stops here.
    if (t.size() < 3 || t.size() > 7 || t.front() != QLatin1Char('[') || t.back() != QLatin1Char(']'))
        return 0;
    int value = 0;
    for (int i = 1; i + 1 < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
        value = value * 10 + (c.unicode() - '0');
    }
    return value >= 1 && value <= kMaxContext ? value : 0;
}

void HelpDocument::addText(const QString &text, const QString &sourceName)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &l : lines) {
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
        // With tabs as four blanks, leadingBlanks has one kind of indent to count, and a tab is
        // enough to continue a list item.
        l.replace(QLatin1Char('\t'), QStringLiteral("    "));
    }

    auto problem = [&](int line, const QString &what) { m_problems.push_back({sourceName, line, what}); };

    HelpTopic current;
    bool inTopic = false;
    bool skipping = false;   // a context met again: its text is not read
    bool untitled = false;   // already reported
    // Points into current.blocks at the block the next line may continue; null means a new block
    // must start. A push_back can move the blocks, so start sets it again each time.
    HelpBlock *open = nullptr;

    auto finish = [&]() {
        if (inTopic && !skipping) {
            // A topic without a title has had its report, so "[3]" directly followed by "[4]" gets
            // no second one for lacking text.
            if (current.blocks.empty() && !untitled)
                problem(current.line, QStringLiteral("topic [%1] has no text").arg(current.context));
            m_topics.push_back(std::move(current));
        }
        current = HelpTopic();
        inTopic = false;
        skipping = false;
        untitled = false;
        open = nullptr;
    };

    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        const int lineNo = i + 1;
        if (const int context = helpHeaderContext(line)) {
            // The previous topic must be in m_topics before the lookup, or a context repeated
            // straight after itself would go unnoticed.
            finish();
            inTopic = true;
            if (const HelpTopic *first = topic(context)) {
                problem(lineNo, QStringLiteral("context [%1] is used twice (first in %2 line %3)")
                                    .arg(context)
                                    .arg(first->source)
                                    .arg(first->line));
                // inTopic stays true, so the repeated topic's lines, title included, are passed
                // over instead of being reported as stray text.
                skipping = true;
                continue;
            }
            current.context = context;
            current.source = sourceName;
            current.line = lineNo;
            // The next line is only looked at here; the ++i below consumes it when it is a title.
            // A header found there is left to the loop, so in "[3]", "[4]" the second line still
            // starts topic 4.
            if (i + 1 >= lines.size() || isBlank(lines.at(i + 1)) || helpHeaderContext(lines.at(i + 1))) {
                problem(lineNo, QStringLiteral("topic [%1] has no title on the next line").arg(context));
                current.title = QStringLiteral("Topic %1").arg(context);
                untitled = true;
            } else {
                current.title = inlinePlain(lines.at(++i).trimmed());
            }
            continue;
        }
        if (!inTopic) {
            if (!isBlank(line))
                problem(lineNo, QStringLiteral("text before the first topic"));
            continue;
        }
        if (skipping)
            continue;
        if (isBlank(line)) {
            open = nullptr;
            continue;
        }
        const int indent = leadingBlanks(line);
        const QString body = line.mid(indent);
        auto start = [&](HelpBlock::Kind kind, const QString &t) {
            current.blocks.push_back({kind, t});
            open = &current.blocks.back();
        };
        if (indent == 0 && (body.startsWith(QLatin1String("> ")) || body == QLatin1String(">"))) {
            // For a bare ">" this is empty, which puts an empty line into the display.
            const QString shown = body.mid(2);
            if (open && open->kind == HelpBlock::Kind::Display)
                open->text += QLatin1Char('\n') + shown;
            else
                start(HelpBlock::Kind::Display, shown);
        } else if (indent == 0 && body.startsWith(QLatin1String("## "))) {
            start(HelpBlock::Kind::Heading, body.mid(3).trimmed());
            open = nullptr;   // a heading is one line
        } else if (indent == 0 && body.startsWith(QLatin1String("- "))) {
            start(HelpBlock::Kind::Item, body.mid(2).trimmed());
        } else if (open && open->kind == HelpBlock::Kind::Item && indent >= 2) {
            // The block markers need indent 0, so an indented "- " line is more text for this
            // item, not a nested one.
            open->text += QLatin1Char(' ') + body.trimmed();
        } else if (open && open->kind == HelpBlock::Kind::Paragraph) {
            open->text += QLatin1Char(' ') + body.trimmed();
        } else {
            start(HelpBlock::Kind::Paragraph, body.trimmed());
        }
    }
    finish();
}

const HelpTopic *HelpDocument::topic(int context) const
{
    for (const HelpTopic &t : m_topics)
        if (t.context == context)
            return &t;
    return nullptr;
}

std::vector<int> HelpDocument::index() const
{
    std::vector<const HelpTopic *> sorted;
    sorted.reserve(m_topics.size());
    for (const HelpTopic &t : m_topics)
        sorted.push_back(&t);
    // Contexts are unique in m_topics, so comparing them settles equal titles completely.
    std::stable_sort(sorted.begin(), sorted.end(), [](const HelpTopic *a, const HelpTopic *b) {
        const int c = QString::localeAwareCompare(a->title.toCaseFolded(), b->title.toCaseFolded());
        return c != 0 ? c < 0 : a->context < b->context;
    });
    std::vector<int> contexts;
    contexts.reserve(sorted.size());
    for (const HelpTopic *t : sorted)
        contexts.push_back(t->context);
    return contexts;
}

std::vector<int> HelpDocument::search(const QString &words) const
{
    const QStringList wanted = words.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const std::vector<int> all = index();
    if (wanted.isEmpty())
        return all;
    auto holdsAll = [&](const QString &text) {
        return std::all_of(wanted.begin(), wanted.end(),
                           [&](const QString &w) { return text.contains(w, Qt::CaseInsensitive); });
    };
    std::vector<int> inTitle;
    std::vector<int> inText;
    for (int context : all) {
        const HelpTopic *t = topic(context);
        // The plain text starts with the title, so a topic with one word in the title and another
        // in the body still counts, in the second group. That text is built only when the title
        // alone fails.
        if (holdsAll(t->title))
            inTitle.push_back(context);
        else if (holdsAll(helpTopicPlainText(*t)))
            inText.push_back(context);
    }
    inTitle.insert(inTitle.end(), inText.begin(), inText.end());
    return inTitle;
}

QString helpTopicHtml(const HelpTopic &topic)
{
    QString html = QStringLiteral("<h2>%1</h2>\n").arg(topic.title.toHtmlEscaped());
    bool inList = false;
    for (const HelpBlock &b : topic.blocks) {
        // Items in a row share one list: the first opens it, and the next block of another kind
        // closes it, or the check after the loop when an item comes last.
        const bool item = b.kind == HelpBlock::Kind::Item;
        if (item && !inList)
            html += QStringLiteral("<ul>\n");
        if (!item && inList)
            html += QStringLiteral("</ul>\n");
        inList = item;
        switch (b.kind) {
        case HelpBlock::Kind::Paragraph:
            html += QStringLiteral("<p>%1</p>\n").arg(inlineHtml(b.text));
            break;
        case HelpBlock::Kind::Item:
            html += QStringLiteral("<li>%1</li>\n").arg(inlineHtml(b.text));
            break;
        case HelpBlock::Kind::Heading:
            html += QStringLiteral("<h3>%1</h3>\n").arg(inlineHtml(b.text));
            break;
        case HelpBlock::Kind::Display:
            // No bold pass here, so stars in a display stay as typed.
            html += QStringLiteral("<pre>%1</pre>\n").arg(b.text.toHtmlEscaped());
            break;
        }
    }
    if (inList)
        html += QStringLiteral("</ul>\n");
    return html;
}

QString helpTopicPlainText(const HelpTopic &topic)
{
    QStringList out{topic.title};
    for (const HelpBlock &b : topic.blocks) {
        switch (b.kind) {
        case HelpBlock::Kind::Item:
            out << QStringLiteral("- ") + inlinePlain(b.text);
            break;
        case HelpBlock::Kind::Display:
            out << b.text;
            break;
        default:
            out << inlinePlain(b.text);
            break;
        }
    }
    return out.join(QLatin1Char('\n'));
}

} // namespace velmar
