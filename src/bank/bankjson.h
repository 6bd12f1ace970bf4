// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace Velt {

// Where something stands in bank.json, counted as a teacher's editor counts:
// lines and characters from 1, a Cyrillic letter being one character.
struct TextPosition
{
    int line = 1;
    int column = 1;
};

// A JSON value as written, with its position. Unlike QJsonDocument it keeps
// every field of an object in the order written, repeats included, so that a
// field given twice can be refused instead of one copy silently winning.
struct JsonNode
{
    enum class Kind { Null, Boolean, Number, String, Array, Object };
    struct Field;

    Kind kind = Kind::Null;
    TextPosition position;
    // The value of a string; for a number or a literal, its spelling.
    QString text;
    std::vector<JsonNode> items;
    std::vector<Field> fields;
};

struct JsonNode::Field
{
    QString name;
    TextPosition position;
    JsonNode value;
};

struct JsonParse
{
    std::optional<JsonNode> root;
    // Set when the text is not JSON: what is wrong, in Bulgarian.
    QString fault;
    TextPosition faultPosition;
};

// Reads UTF-8 JSON strictly (RFC 8259), with no comments and no trailing
// commas; a leading byte-order mark is skipped.
JsonParse parseJson(const QByteArray &utf8);

} // namespace Velt
