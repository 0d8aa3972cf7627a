#pragma once
// The help file's topics. The file is UTF-8 text (help/README.md gives the whole
// format): a line "[n]" starts the topic of help context n, the next line is its
// title, then paragraphs separated by blank lines, "- " list items (continued by
// lines indented two blanks), "## " sub-headings and "> " display lines shown as
// they stand. `*text*` is bold. QtCore only, so the build's help builder uses the
// same reader as the help window.

#include <QString>

#include <vector>

namespace velmar {

struct HelpBlock {
    enum class Kind { Paragraph, Item, Heading, Display };
    Kind kind = Kind::Paragraph;
    QString text;   // a display block keeps its lines, joined by '\n'
};

struct HelpTopic {
    int context = 0;
    QString title;
    std::vector<HelpBlock> blocks;
    QString source;   // file name it came from
    int line = 0;     // line of its "[n]"
};

struct HelpProblem {
    QString source;
    int line = 0;
    QString text;
};

class HelpDocument {
public:
    // Reads the topics of one text (one source file, or the joined help file).
    // Faults are collected in problems(); a context met again is reported and the
    // first topic kept.
    void addText(const QString &text, const QString &sourceName = QString());

    const std::vector<HelpTopic> &topics() const { return m_topics; }
    const std::vector<HelpProblem> &problems() const { return m_problems; }
    // The topic of a context, or null.
    const HelpTopic *topic(int context) const;
    // Every context, sorted by title (then context): the index.
    std::vector<int> index() const;
    // The contexts of the topics that hold every word of `words` (case ignored)
    // in their title or text: topics with all words in the title first, each
    // group in index order. Empty words give the whole index.
    std::vector<int> search(const QString &words) const;

private:
    std::vector<HelpTopic> m_topics;
    std::vector<HelpProblem> m_problems;
};

// The topic as HTML for the help window: title, sub-headings, paragraphs, lists,
// display blocks.
QString helpTopicHtml(const HelpTopic &topic);
// The topic's text without mark-up: title, then one block a line (display
// blocks line by line, items with "- ").
QString helpTopicPlainText(const HelpTopic &topic);
// A line "[n]" with n from 1 to 99999 gives n; anything else 0.
int helpHeaderContext(const QString &line);

} // namespace velmar
