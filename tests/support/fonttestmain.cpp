// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the widget-free tests that measure text as the window shows
// it, in the font the program carries.
#include "support/testmain.h"

#include "quiz_session/windowfont.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    return Velt::Fixture::runAllTests<QGuiApplication>(argc, argv, Velt::installWindowFont);
}
