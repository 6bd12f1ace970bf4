// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <span>

namespace Velt {

// How the texts and names of a bank stand in the messages to the teacher.
// Every character that shows nothing, or that a terminal would obey (U+001B
// clears it, U+0000 cuts the message short, U+202E turns the rest of the line
// around), is written by what a teacher calls it, so that the message shows
// the teacher what the bank holds and nothing else.
namespace MessageQuote {
// A teacher recognises a text by its start and needs no more of it.
constexpr qsizetype kTextShown = 60;
// A name is shown whole so that it can be found in bank.json or the folder;
// no file system keeps a longer file name.
constexpr qsizetype kNameShown = 255;
// Characters named one after another before the list is cut.
constexpr qsizetype kListed = 8;
} // namespace MessageQuote

// Whether a message may hold the character as it is: it draws something, or
// it is a blank of the line. Any other is named.
bool showsAsItself(char32_t c);

// "U+0007": the number of a character, for the messages on the syntax of
// bank.json, which speak of the file as it is written.
QString codePointName(char32_t c);

// "„и“ и отделен знак върху буквата", "два интервала": characters in their
// order, those that show quoted and the rest by what a teacher calls them
// ("знак за табулация", "невидим интервал"), each run of one kind counted;
// cut after kListed of them.
QString characterSequence(std::span<const uint> characters);

// The same with each run of characters that show named by what they are as
// well ("кирилски букви „АВ“", "знак за градус „°“"), for two texts whose
// characters look alike but are others.
QString namedCharacterSequence(std::span<const uint> characters);

// "интервали и празен брайлов знак": the kinds of characters that draw
// nothing a text is made of, each once, in the order they first come.
QString characterKinds(std::span<const uint> characters);

// „ъгъл<невидим интервал>“: the text in Bulgarian quotes, cut after
// kTextShown characters.
QString quotedText(const QString &text);

// The same for a name from the bank (a field, a figure, a file of its
// folder), cut only after kNameShown characters.
QString quotedName(const QString &name);

} // namespace Velt
