// The duel-watch requests of the channel windows: joining one of the four
// duel channels as a watcher and leaving the watched one. Both enciphered.
#pragma once

#include <cstdint>

namespace qx::network {

// Their own sub-codes under the duel head; filtered like the data, so the
// values are ours and must match what the game server expects.
inline constexpr uint8_t kSubDuelWatchJoin = 0x07;
inline constexpr uint8_t kSubDuelWatchLeave = 0x09;

// C1, 5 bytes: the channel 0..3; another channel sends nothing.
void SendRequestDuelWatchJoin(int channel);
// C1, 5 bytes: the watched channel; nothing is sent while none is watched (below 0).
void SendRequestDuelWatchLeave(int channel);

}  // namespace qx::network
