// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/bankjson.h"

#include "bank/messagequote.h"

#include <utility>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// Values beyond Unicode, which the cursor gives at the end of the text and
// on a byte that is not UTF-8.
constexpr char32_t kEnd = 0xFFFFFFFF;
// advance() stops at either value, so the cursor stays parked on an undecodable byte and the
// parser reports it where it stands.
constexpr char32_t kInvalid = 0xFFFFFFFE;

// A bank needs four levels; the limit only keeps a hostile file from
// exhausting the stack.
constexpr int kMaxDepth = 64;

// A character above U+FFFF takes two UTF-16 units in a QString: U+1F600 becomes the pair D83D
// DE00.
void appendCodePoint(QString &text, char32_t c)
{
    if (QChar::requiresSurrogates(c)) {
        text.append(QChar(QChar::highSurrogate(c)));
        text.append(QChar(QChar::lowSurrogate(c)));
    } else {
        text.append(QChar(static_cast<char16_t>(c)));
    }
}

// Walks UTF-8 one character at a time, keeping the line and column.
class Utf8Cursor
{
public:
    // Decoding in the constructor makes current() valid before any advance; on empty data it is
    // kEnd at once.
    explicit Utf8Cursor(const QByteArray &bytes)
        : m_bytes(bytes)
    {
        decode();
    }

    char32_t current() const { return m_current; }
    TextPosition position() const { return m_position; }

    // The column counts characters, not bytes, so a two-byte letter moves it by one; a newline
    // puts the next character at column 1 of the next line.
    void advance()
    {
        if (m_current == kEnd || m_current == kInvalid)
            return;
        if (m_current == U'\n') {
            ++m_position.line;
            m_position.column = 1;
        } else {
            ++m_position.column;
        }
        m_offset += m_length;
        decode();
    }

private:
    unsigned char byteAt(qsizetype offset) const { return static_cast<unsigned char>(m_bytes.at(offset)); }

    // RFC 3629: no overlong forms, no surrogates, nothing above U+10FFFF.
    void decode()
    {
        if (m_offset >= m_bytes.size()) {
            m_current = kEnd;
            return;
        }
        const unsigned char lead = byteAt(m_offset);
        int length = 1;
        char32_t c = lead;
        char32_t smallest = 0;
        // Lead bytes F0 to F4 start four bytes, E0 to EF three, C2 to DF two; bytes below 0x80
        // stand alone with c as the lead itself.
        if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            c = lead & 0x07;
            smallest = 0x10000;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            c = lead & 0x0F;
            smallest = 0x800;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            c = lead & 0x1F;
            smallest = 0x80;
        } else if (lead >= 0x80) {
            m_current = kInvalid;
            return;
        }
        // A sequence cut off by the end of the data is invalid rather than read past the buffer.
        if (m_offset + length > m_bytes.size()) {
            m_current = kInvalid;
            return;
        }
        for (int i = 1; i < length; ++i) {
            const unsigned char next = byteAt(m_offset + i);
            // Each continuation byte must be 10xxxxxx and adds its six low bits: D0 B0 gives (0x10
            // << 6) | 0x30 = 0x430.
            if ((next & 0xC0) != 0x80) {
                m_current = kInvalid;
                return;
            }
            c = (c << 6) | (next & 0x3F);
        }
        const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
        // smallest refuses overlong forms: E0 80 80 gives 0, below 0x800. ED A0 80 gives the
        // surrogate D800, and F4 90 80 80 goes above U+10FFFF.
        m_current = (c < smallest || surrogate || c > 0x10FFFF) ? kInvalid : c;
        // m_length is set only for a decoded character; advance never moves on from kInvalid, so a
        // stale length is never used.
        m_length = length;
    }

    // A reference: the bytes must outlive the cursor, as they do in parseJson, where parser and
    // data live for one expression.
    const QByteArray &m_bytes;
    qsizetype m_offset = 0;
    int m_length = 0;
    char32_t m_current = kEnd;
    TextPosition m_position;
};

// A recursive-descent parser over the cursor that builds a JsonNode tree. Each method returns
// nullopt after a fault has been recorded through fail or failAt, and its callers pass that
// nullopt up without adding faults of their own, so the message always names the innermost place
// where reading stopped.
class JsonParser
{
public:
    explicit JsonParser(const QByteArray &bytes)
        : m_cursor(bytes)
    {
    }

    JsonParse parse()
    {
        JsonParse result;
        // A byte order mark is skipped only as the very first character.
        if (m_cursor.current() == 0xFEFF)
            m_cursor.advance();
        skipBlanks();
        if (m_cursor.current() == kEnd) {
            fail(u"файлът е празен"_s);
        } else {
            result.root = value(0);
            skipBlanks();
            // Text after the root is a fault only when the root parsed; otherwise the earlier
            // fault stands.
            if (result.root && m_cursor.current() != kEnd)
                fail(u"след края на данните има още текст: %1"_s.arg(shown()));
        }
        // The root is dropped whenever a fault was recorded, so a caller gets either a tree or a
        // fault.
        if (!m_fault.isEmpty()) {
            result.root.reset();
            result.fault = m_fault;
            result.faultPosition = m_faultPosition;
        }
        return result;
    }

private:
    // Records the first fault only: what follows it is not worth reading.
    std::nullopt_t fail(const QString &fault)
    {
        // The position is where the cursor stands, on the offending character; an undecodable byte
        // there replaces the given message with the encoding one.
        if (m_fault.isEmpty()) {
            m_faultPosition = m_cursor.position();
            m_fault = m_cursor.current() == kInvalid
                ? u"байт, който не е знак в UTF-8; запишете файла в кодировка UTF-8"_s
                : fault;
        }
        return std::nullopt;
    }

    // The character at the cursor as a fault message shows it.
    QString shown() const
    {
        const char32_t c = m_cursor.current();
        // Characters for which showsAsItself is false are named through codePointName rather than
        // quoted.
        if (!showsAsItself(c))
            return u"знак %1"_s.arg(codePointName(c));
        QString character;
        appendCodePoint(character, c);
        return u"„%1“"_s.arg(character);
    }

    // What stands at the cursor, worded to follow "а" in a fault message.
    QString found() const { return m_cursor.current() == kEnd ? u"файлът свършва"_s : u"е "_s + shown(); }

    bool at(char32_t c) const { return m_cursor.current() == c; }

    // Mirrors the first characters that value() dispatches on; it only decides whether the
    // missing-comma hint fits.
    bool atValueStart() const
    {
        const char32_t c = m_cursor.current();
        return c == U'"' || c == U'{' || c == U'[' || c == U'-' || (c >= U'0' && c <= U'9')
            || (c >= U'a' && c <= U'z');
    }

    // Neither a comma nor the closing bracket after an item. When the next
    // item starts on a later line than the last one ended, the comma at the
    // end of that line is what a teacher most likely forgot; JSON itself
    // can only name the place where the next item begins.
    std::nullopt_t missingSeparator(char32_t closing, const TextPosition &itemEnd)
    {
        QString fault = u"очаква се „,“ или „%1“, а %2"_s.arg(QChar(closing), found());
        if (atValueStart() && m_cursor.position().line > itemEnd.line)
            fault += u"; липсва „,“ след ред %1?"_s.arg(itemEnd.line);
        return fail(fault);
    }

    // Only JSON's four blank characters are skipped; any other space reaches value() and is
    // reported there.
    void skipBlanks()
    {
        while (at(U' ') || at(U'\t') || at(U'\n') || at(U'\r'))
            m_cursor.advance();
    }

    std::optional<JsonNode> value(int depth)
    {
        // The root is depth 0 and each list or object adds one, so any value at depth 65 is
        // refused, an empty list included.
        if (depth > kMaxDepth)
            return fail(u"вложени са повече от %1 списъка и обекта"_s.arg(kMaxDepth));
        const char32_t c = m_cursor.current();
        if (c == U'{')
            return object(depth);
        if (c == U'[')
            return array(depth);
        if (c == U'"')
            return stringNode();
        if (c == U'-' || (c >= U'0' && c <= U'9'))
            return number();
        if (c >= U'a' && c <= U'z')
            return literal();
        return fail(u"очаква се стойност (текст в кавички, число, списък [ ] или обект { }), "
                    "а %1"_s.arg(found()));
    }

    std::optional<JsonNode> object(int depth)
    {
        JsonNode node;
        node.kind = JsonNode::Kind::Object;
        node.position = m_cursor.position();
        m_cursor.advance();
        skipBlanks();
        if (at(U'}')) {
            m_cursor.advance();
            return node;
        }
        while (true) {
            // Reached only after a comma, as the empty object returned above, so a „}“ here means
            // a trailing comma, as in {"a": 1,}.
            if (at(U'}'))
                return fail(u"излишна запетая преди „}“"_s);
            if (!at(U'"'))
                return fail(u"очаква се име на поле в кавички, а %1"_s.arg(found()));
            JsonNode::Field field;
            field.position = m_cursor.position();
            // string() steps past the opening quote itself.
            const std::optional<QString> name = string();
            if (!name)
                return std::nullopt;
            field.name = *name;
            skipBlanks();
            if (!at(U':'))
                return fail(
                    u"очаква се „:“ след името на полето %1, а %2"_s.arg(quotedName(field.name), found()));
            m_cursor.advance();
            skipBlanks();
            // Repeated field names are all kept in their order; checkFields in bankfile.cpp
            // reports them.
            std::optional<JsonNode> fieldValue = value(depth + 1);
            if (!fieldValue)
                return std::nullopt;
            field.value = std::move(*fieldValue);
            node.fields.push_back(std::move(field));
            // Taken before skipBlanks so that it names the line where the value ended, which
            // missingSeparator compares with the line of what follows.
            const TextPosition fieldEnd = m_cursor.position();
            skipBlanks();
            if (at(U'}')) {
                m_cursor.advance();
                return node;
            }
            if (!at(U','))
                return missingSeparator(U'}', fieldEnd);
            m_cursor.advance();
            skipBlanks();
        }
    }

    std::optional<JsonNode> array(int depth)
    {
        JsonNode node;
        node.kind = JsonNode::Kind::Array;
        node.position = m_cursor.position();
        m_cursor.advance();
        skipBlanks();
        if (at(U']')) {
            m_cursor.advance();
            return node;
        }
        while (true) {
            // As in object(), the empty list has been handled, so a „]“ here follows a comma.
            if (at(U']'))
                return fail(u"излишна запетая преди „]“"_s);
            std::optional<JsonNode> item = value(depth + 1);
            if (!item)
                return std::nullopt;
            node.items.push_back(std::move(*item));
            const TextPosition itemEnd = m_cursor.position();
            skipBlanks();
            if (at(U']')) {
                m_cursor.advance();
                return node;
            }
            if (!at(U','))
                return missingSeparator(U']', itemEnd);
            m_cursor.advance();
            skipBlanks();
        }
    }

    std::optional<JsonNode> stringNode()
    {
        JsonNode node;
        node.kind = JsonNode::Kind::String;
        node.position = m_cursor.position();
        std::optional<QString> text = string();
        if (!text)
            return std::nullopt;
        node.text = std::move(*text);
        return node;
    }

    std::optional<QString> string()
    {
        // The unclosed-text message names where the text began, not the end of the file where the
        // cursor stops.
        const TextPosition start = m_cursor.position();
        m_cursor.advance();
        QString text;
        while (true) {
            const char32_t c = m_cursor.current();
            if (c == kEnd)
                return fail(u"текстът, започнат на ред %1, знак %2, не е затворен с „\"“"_s.arg(start.line)
                                .arg(start.column));
            // fail() names the encoding as the fault.
            if (c == kInvalid)
                return fail(QString());
            if (c == U'"') {
                m_cursor.advance();
                return text;
            }
            // Control characters below U+0020, a raw newline or tab included, must be written as
            // escapes.
            if (c < 0x20)
                return fail(u"знак %1 не може да стои направо в текст; запишете го с „\\“, "
                            "например \\n или \\t"_s.arg(codePointName(c)));
            if (c == U'\\') {
                if (!escape(text))
                    return std::nullopt;
                // escape() moves the cursor past the whole escape, so the loop goes on without
                // advancing.
                continue;
            }
            appendCodePoint(text, c);
            m_cursor.advance();
        }
    }

    // Reads one escape, the cursor standing on its backslash.
    bool escape(QString &text)
    {
        // Faults of the escape point at its backslash rather than at the character after it.
        const TextPosition start = m_cursor.position();
        m_cursor.advance();
        const char32_t c = m_cursor.current();
        static constexpr std::pair<char32_t, char16_t> kSimple[]
            = { { U'"', u'"' }, { U'\\', u'\\' }, { U'/', u'/' }, { U'b', u'\b' }, { U'f', u'\f' },
                  { U'n', u'\n' }, { U'r', u'\r' }, { U't', u'\t' } };
        for (const auto &[written, meant] : kSimple) {
            if (c == written) {
                text.append(QChar(meant));
                m_cursor.advance();
                return true;
            }
        }
        if (c != U'u') {
            failAt(start,
                u"след „\\“ в текст може да стои само \", \\, /, b, f, n, r, t или u с четири "
                "шестнадесетични цифри, а %1"_s.arg(found()));
            return false;
        }
        m_cursor.advance();
        std::optional<char16_t> unit = hexUnit();
        if (!unit)
            return false;
        if (QChar::isHighSurrogate(*unit) && at(U'\\')) {
            m_cursor.advance();
            if (!at(U'u'))
                return halfCharacter(start, *unit);
            m_cursor.advance();
            const std::optional<char16_t> low = hexUnit();
            if (!low)
                return false;
            if (!QChar::isLowSurrogate(*low))
                return halfCharacter(start, *unit);
            text.append(QChar(*unit));
            text.append(QChar(*low));
            return true;
        }
        // A low surrogate alone, or a high one with no backslash after it, is half a character.
        if (QChar::isSurrogate(*unit))
            return halfCharacter(start, *unit);
        text.append(QChar(*unit));
        return true;
    }

    bool halfCharacter(TextPosition start, char16_t unit)
    {
        failAt(start, u"%1 е половин знак без втората си половина"_s.arg(codePointName(unit)));
        return false;
    }

    // Exactly four hex digits of either case, most significant first: "00e9" gives 0x00E9; the
    // fault points at the first wrong digit.
    std::optional<char16_t> hexUnit()
    {
        char16_t unit = 0;
        for (int i = 0; i < 4; ++i) {
            const char32_t c = m_cursor.current();
            int digit = -1;
            if (c >= U'0' && c <= U'9')
                digit = static_cast<int>(c - U'0');
            else if (c >= U'a' && c <= U'f')
                digit = static_cast<int>(c - U'a') + 10;
            else if (c >= U'A' && c <= U'F')
                digit = static_cast<int>(c - U'A') + 10;
            if (digit < 0) {
                fail(u"след \\u трябват четири шестнадесетични цифри, а %1"_s.arg(found()));
                return std::nullopt;
            }
            // Four digits reach at most 0xFFFF, so the unit cannot overflow.
            unit = static_cast<char16_t>(unit * 16 + digit);
            m_cursor.advance();
        }
        return unit;
    }

    // Appends the digits at the cursor; false when there is none.
    bool digits(QString &spelling)
    {
        bool any = false;
        while (m_cursor.current() >= U'0' && m_cursor.current() <= U'9') {
            spelling.append(QChar(static_cast<char16_t>(m_cursor.current())));
            m_cursor.advance();
            any = true;
        }
        return any;
    }

    bool take(char32_t c, QString &spelling)
    {
        if (!at(c))
            return false;
        spelling.append(QChar(static_cast<char16_t>(c)));
        m_cursor.advance();
        return true;
    }

    // Follows JSON's number grammar and keeps the spelling as text without converting it: a minus,
    // a single 0 or digits without a leading zero, a fraction of at least one digit, an exponent
    // with an optional sign and at least one digit. "-", "01", "1." and "1e" are refused; "+1" and
    // ".5" never reach here.
    std::optional<JsonNode> number()
    {
        JsonNode node;
        node.kind = JsonNode::Kind::Number;
        node.position = m_cursor.position();
        const auto wrong = [this] { return fail(u"неправилно записано число"_s); };
        take(U'-', node.text);
        if (take(U'0', node.text)) {
            if (m_cursor.current() >= U'0' && m_cursor.current() <= U'9')
                return wrong();
        } else if (!digits(node.text)) {
            return wrong();
        }
        if (take(U'.', node.text) && !digits(node.text))
            return wrong();
        if (take(U'e', node.text) || take(U'E', node.text)) {
            if (!take(U'+', node.text))
                take(U'-', node.text);
            if (!digits(node.text))
                return wrong();
        }
        return node;
    }

    std::optional<JsonNode> literal()
    {
        JsonNode node;
        node.position = m_cursor.position();
        // The whole run of lowercase letters is read first, so "nul" or "truee" is reported as one
        // word at its start.
        while (m_cursor.current() >= U'a' && m_cursor.current() <= U'z') {
            node.text.append(QChar(static_cast<char16_t>(m_cursor.current())));
            m_cursor.advance();
        }
        // For null the kind is left as JsonNode sets it by default.
        if (node.text == QLatin1String("true") || node.text == QLatin1String("false"))
            node.kind = JsonNode::Kind::Boolean;
        else if (node.text != QLatin1String("null"))
            return failAt(node.position, u"непозната дума „%1“; текстът се пише в кавички"_s.arg(node.text));
        return node;
    }

    // Unlike fail, it takes the position given, where a word or escape began, and keeps the
    // message even on an undecodable byte.
    std::nullopt_t failAt(TextPosition position, const QString &fault)
    {
        if (m_fault.isEmpty()) {
            m_fault = fault;
            m_faultPosition = position;
        }
        return std::nullopt;
    }

    Utf8Cursor m_cursor;
    QString m_fault;
    TextPosition m_faultPosition;
};

} // namespace

JsonParse parseJson(const QByteArray &utf8)
{
    // A fresh parser for each call, so no state carries over from one text to the next.
    return JsonParser(utf8).parse();
}

} // namespace Velt
