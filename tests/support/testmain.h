// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <gtest/gtest.h>

namespace Velt {

namespace Fixture {

// Every test linked into the program, run under the application a layer's
// code expects of a program: `prepare` sets it up as the program's start
// would. The tests run without a screen unless a caller chose a platform.
template<typename Application> int runAllTests(int argc, char *argv[], void (*prepare)() = nullptr)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    if (prepare)
        prepare();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

} // namespace Fixture

} // namespace Velt
