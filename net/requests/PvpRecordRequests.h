// The look-ups of the kill log and the character overview: plain C1 frames
// under head 0xF3, their bytes after the head code filtered.
#pragma once

#include <string>

namespace qx::network {

// C1, 5 bytes: head, sub-code, 0.
int SendRequestKillLog();
// C1, 14 bytes: head, sub-code, the first 10 bytes of the name zero-padded
// (no terminator for a name of 10 characters).
int SendRequestCharacterOverview(const std::string& name);

}  // namespace qx::network
