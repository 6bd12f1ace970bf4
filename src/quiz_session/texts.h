#pragma once

#include <QString>

// The publisher's address, in the window caption and in the Author message.
inline constexpr const char16_t kPublisherAddress[] = u"www.velt.example";

QString windowCaption();

// What the info box says until the pupil asks for something else.
QString helpText();

// What the info box says after the menu's Author.
QString authorMessage();
