// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Velt {

// The publisher's address, in the window caption and in the Author message.
inline constexpr const char16_t kPublisherAddress[] = u"www.velt.example";

QString windowCaption();

// The caption of an option, "Отговор A" to "Отговор E", which also names the
// answer box above it and begins what a screen reader says of the option.
QString optionCaption(int option);

// What the info box says until the pupil asks for something else.
QString helpText();

// What the info box says after the menu's Author.
QString authorMessage();

} // namespace Velt
