#include "tools/numbers/morse_code.h"

#include <QStringList>

namespace velmar::numbers {

namespace {

constexpr MorseEntry Table[MorseTableSize] = {
    {u'A', ".-"},     {u'B', "-..."},   {u'C', "-.-."},   {u'D', "-.."},    {u'E', "."},      {u'F', "..-."},
    {u'G', "--."},    {u'H', "...."},   {u'I', ".."},     {u'J', ".---"},   {u'K', "-.-"},    {u'L', ".-.."},
    {u'M', "--"},     {u'N', "-."},     {u'O', "---"},    {u'P', ".--."},   {u'Q', "--.-"},   {u'R', ".-."},
    {u'S', "..."},    {u'T', "-"},      {u'U', "..-"},    {u'V', "...-"},   {u'W', ".--"},    {u'X', "-..-"},
    {u'Y', "-.--"},   {u'Z', "--.."},
    {u'0', "-----"},  {u'1', ".----"},  {u'2', "..---"},  {u'3', "...--"},  {u'4', "....-"},  {u'5', "....."},
    {u'6', "-...."},  {u'7', "--..."},  {u'8', "---.."},  {u'9', "----."},
    {u' ', " "},
    {u'.', ".-.-.-"}, {u',', "--..--"}, {u':', "---..."}, {u'?', "..--.."}, {u'\'', ".----."},
    {u'-', "-....-"}, {u'/', "-..-."},  {u'\\', "-..-."}, {u'[', "-.--.-"}, {u']', "-.--.-"},
    {u'"', ".-..-."}, {u'@', ".--.-."},
    {u'\u00C4', ".-.-"},   // Ä
    {u'\u00C0', ".--.-"},  // À
    {u'?', "-.-.."},
    {u'\u00C9', "..-.."},  // É
    {u'?', "--.-."},
    {u'?', "-.--."},
    {u'?', ".---."},
    {u'\u00D6', "---."},   // Ö
    {u'?', "...-."},
    {u'\u00DC', "..--"},   // Ü
    {u'!', "..--."},
    {u'=', "-...-"},
};

constexpr int BlankPosition = 37;
constexpr int EqualsPosition = 61;
constexpr int LastReadablePosition = 59;
constexpr int BracketPosition = 46;

QStringList reportLines(const QString &text)
{
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

} // namespace

const MorseEntry &morseEntry(int position)
{
    return Table[position - 1];
}

int morsePosition(QChar c)
{
    for (int i = 0; i < MorseTableSize; ++i)
        if (Table[i].character == c.unicode())
            return i + 1;
    return 0;
}

int morsePositionOfCode(const QString &code)
{
    for (int i = 0; i < LastReadablePosition; ++i)
        if (i + 1 != BlankPosition && code == QLatin1String(Table[i].code))
            return i + 1;
    return 0;
}

MorseFromText textToMorse(const QString &text, int caret)
{
    const QString upper = text.toUpper();
    MorseFromText r;
    r.caret = 0;
    for (int i = 0; i < upper.size(); ++i) {
        const int position = morsePosition(upper.at(i));
        if (position == 0 || position == EqualsPosition)
            continue;
        r.text += upper.at(i);
        if (i < caret)
            ++r.caret;
        if (position == BlankPosition)
            r.code += QLatin1Char(' ');
        else
            r.code += QLatin1String(Table[position - 1].code) + QLatin1Char(' ');
    }
    return r;
}

void morseTextTyped(Sheet &s)
{
    const QString text = QStringLiteral("MorseFrom");
    const MorseFromText r = textToMorse(s.text(text), 0);
    s.setText("MorseTo", r.code);
    s.setText(text, r.text);
}

QString morseCodeTyped(Sheet &s)
{
    const QString codeBox = QStringLiteral("MorseTo");
    const QString code = s.text(codeBox);
    if (code.isEmpty())
        return {};
    const TextFromMorse r = morseToText(code);
    if (r.removeAt >= 0) {
        s.setText(codeBox, QString(code).remove(r.removeAt, 1));
        return {};
    }
    if (r.complete)
        s.setText("MorseFrom", r.text);
    return r.message;
}

QString morseInvalidCodeMessage(const QString &token)
{
    return QStringLiteral("The ") + token + QStringLiteral(" sequence you entered is not valid code!  Please correct...");
}

TextFromMorse morseToText(const QString &code)
{
    TextFromMorse r;
    int start = 0;
    while (start < code.size() && code.at(start) == QLatin1Char(' '))
        ++start;
    QString text = start == 0 ? QString() : start == 1 ? QStringLiteral(" ") : QStringLiteral("  ");
    QString token;
    bool nextBracketCloses = false;
    for (int i = start; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (c == QLatin1Char('.') || c == QLatin1Char('-')) {
            token += c;
        } else if (c == QLatin1Char(' ')) {
            if (token.isEmpty()) {
                text += QLatin1Char(' ');
                continue;
            }
            const int position = morsePositionOfCode(token);
            if (position == 0) {
                r.message = morseInvalidCodeMessage(token);
                return r;
            }
            if (position == BracketPosition) {
                text += nextBracketCloses ? QLatin1Char(']') : QLatin1Char('[');
                nextBracketCloses = !nextBracketCloses;
            } else {
                text += QChar(Table[position - 1].character);
            }
            token.clear();
        } else {
            r.removeAt = i;
            return r;
        }
    }
    r.complete = true;
    r.text = text;
    return r;
}

Report morseReport(const FieldTexts &t)
{
    const QStringList from = reportLines(t["MorseFrom"]);
    const QStringList to = reportLines(t["MorseTo"]);
    return Report{
        .clipboard = QStringList{QStringLiteral(" TEXT TO/FROM MORSE CODE")} + from
                   + QStringList{QStringLiteral("  "), QStringLiteral(" MORSE CODE TO/FROM TEXT")} + to,
        .file = QStringList{QStringLiteral(" TEXT TO/FROM MORSE CODE")} + from
              + QStringList{QStringLiteral(" "), QStringLiteral(" MORSE CODE TO/FROM TEXT")} + to,
        .printer = QStringList{QStringLiteral("TEXT TO/FROM MORSE CODE")} + from
                 + QStringList{QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" MORSE CODE TO/FROM TEXT ")}
                 + to,
        .leadIn = LeadIn::None,
    };
}

} // namespace velmar::numbers
