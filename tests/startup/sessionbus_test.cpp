// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/sessionbus.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// One session as keepSessionBusFromAutolaunching meets it: the address variable, the runtime
// folder and whether a bus file is in it, then the address expected afterwards.
struct BusRow
{
    const char *name;
    // nullptr leaves the variable unset. An empty string sets it to empty, which the rows expect
    // to be treated like unset.
    const char *address;
    const char *runtimeFolder; // under a fresh temporary folder; nullptr for none
    // Whether a file named bus is created in the runtime folder. Every row that sets it also names
    // a runtime folder.
    bool userBus;
    // The address D-Bus is given, <root> standing for the temporary folder.
    const char *expected;
};

class SessionBusAddress : public ::testing::TestWithParam<BusRow>
{
protected:
    // Saves only the variables that are set, so TearDown can put back exactly the environment the
    // test found.
    void SetUp() override
    {
        for (const char *name : { "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR" }) {
            if (qEnvironmentVariableIsSet(name))
                m_saved.emplace_back(name, qgetenv(name));
        }
    }
    // Unsets both variables first, so one that was unset before the test is unset again, and then
    // restores the saved values.
    void TearDown() override
    {
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qunsetenv("XDG_RUNTIME_DIR");
        for (const auto &[name, value] : m_saved)
            qputenv(name, value);
    }

private:
    // The names are the string literals from SetUp, so the pointers outlive the fixture.
    std::vector<std::pair<const char *, QByteArray>> m_saved;
};

// Whatever the session gives, D-Bus ends up with an address, so it never
// starts a bus through dbus-launch.
TEST_P(SessionBusAddress, AlwaysNamesABusOrNone)
{
    const BusRow &row = GetParam();
    // The folder and everything created in it are removed when `root` is destroyed at the end of
    // the test.
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // The rows write the temporary folder into an address as it is.
    ASSERT_TRUE(QRegularExpression(u"^[-A-Za-z0-9_/.]+$"_s).match(root.path()).hasMatch());
    const QString runtime
        = row.runtimeFolder ? root.filePath(QString::fromUtf8(row.runtimeFolder)) : QString();
    if (row.runtimeFolder) {
        ASSERT_TRUE(QDir().mkpath(runtime));
        // encodeName gives the local file-name encoding, which matters for the row with a
        // non-ASCII folder name.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    } else {
        qunsetenv("XDG_RUNTIME_DIR");
    }
    if (row.userBus) {
        // An ordinary empty file is enough for the rows that expect the user's bus to be found.
        QFile bus(runtime + u"/bus"_s);
        ASSERT_TRUE(bus.open(QIODevice::WriteOnly));
    }
    if (row.address)
        qputenv("DBUS_SESSION_BUS_ADDRESS", row.address);
    else
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");

    keepSessionBusFromAutolaunching();

    // The expected string spells the folder as <root>, which is replaced with the real path here.
    EXPECT_EQ(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"),
        QString::fromUtf8(row.expected).replace(u"<root>"_s, root.path()));
}

// In the escaping row the space becomes %20, ~ becomes %7E, ä becomes its UTF-8 bytes %C3%A4 and
// the comma becomes %2C, while letters, digits and slashes stay as they are. With no bus file, or
// no runtime folder, the address is "disabled:".
INSTANTIATE_TEST_SUITE_P(Rows, SessionBusAddress,
    ::testing::Values(BusRow { "TheSessionsOwnBus", "unix:path=/run/session-bus", "run", true,
                          "unix:path=/run/session-bus" },
        BusRow { "TheUsersBusInTheRuntimeFolder", nullptr, "run", true, "unix:path=<root>/run/bus" },
        BusRow { "AnEmptyAddressLikeNone", "", "run", true, "unix:path=<root>/run/bus" },
        BusRow { "ARuntimeFolderWhoseNameNeedsEscaping", nullptr, "run time~ä,1", true,
            "unix:path=<root>/run%20time%7E%C3%A4%2C1/bus" },
        BusRow { "NoBusInTheRuntimeFolder", nullptr, "run", false, "disabled:" },
        BusRow { "NoRuntimeFolder", nullptr, nullptr, false, "disabled:" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

} // namespace Velt
