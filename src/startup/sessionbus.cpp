// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/sessionbus.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

constexpr char kAddressVariable[] = "DBUS_SESSION_BUS_ADDRESS";
// D-Bus opens nothing for an address it has no transport for.
constexpr char kNoBus[] = "disabled:";

} // namespace

void keepSessionBusFromAutolaunching()
{
    if (!qEnvironmentVariableIsEmpty(kAddressVariable))
        return;
    // Where the user's bus runs, D-Bus would find it here by itself; named
    // outright, D-Bus has no reason to start another should it refuse it.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString userBus = runtime + u"/bus"_s;
    if (!runtime.isEmpty() && QFileInfo::exists(userBus)) {
        // Outside letters, digits and -_/.* an address escapes every byte.
        qputenv(kAddressVariable, "unix:path=" + QFile::encodeName(userBus).toPercentEncoding("/*", "~"));
        return;
    }
    qputenv(kAddressVariable, kNoBus);
}

} // namespace Velt
