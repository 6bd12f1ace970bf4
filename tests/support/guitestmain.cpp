// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the tests below quiz_session, which read and draw pictures but
// measure no text and show no window.
#include "support/testmain.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    return Velt::Fixture::runAllTests<QGuiApplication>(argc, argv);
}
