// The entry windows' view of the server's bracket lists: the packet list
// table, which the list answers fill, as the windows' bracket source.
#pragma once

#include "ui/events/EventEntryWindows.h"

namespace qx::network {

// Reads GetPacketListTable(); the boot registers it with the windows.
ui::events::IEntryBracketSource& PacketListBrackets();

}  // namespace qx::network
