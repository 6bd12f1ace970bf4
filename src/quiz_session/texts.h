// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Velt {

// The publisher's address, in the window caption and in the Author message.
inline constexpr const char16_t kPublisherAddress[] = u"www.velt.example";

QString windowCaption();

// The Latin capital that names an option, from A: its caption, one of the
// keys that choose it, and what a screen reader calls it.
QChar optionLetter(int option);

// The caption of an option, which also names the answer box above it.
QString optionCaption(int option);

// What the info box says until the pupil asks for something else.
QString helpText();

// What the info box says after the menu's Author.
QString authorMessage();

} // namespace Velt
