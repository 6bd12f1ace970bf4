// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Velt {

// Qt's accessibility bridge and desktop integration look for the session's
// D-Bus. Without an address D-Bus would start a bus of its own through
// dbus-launch, which outlives the program. Called before the application
// object exists, this gives D-Bus an address in every case: the bus the
// desktop runs for the user where there is one, else one that opens nothing.
// An address the session already set is left as it is.
void keepSessionBusFromAutolaunching();

} // namespace Velt
