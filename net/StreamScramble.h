// The per-byte scramble of the byte stream on game-server ports: every byte
// sent becomes (b + A) XOR X and every byte received (b XOR X) - A, with the
// deployment's two key bytes A (add) and X (xor).
#pragma once

#include <cstddef>
#include <cstdint>

namespace qx::network {

// The deployment's key bytes, set once at start-up.
void SetStreamScrambleKeys(uint8_t addKey, uint8_t xorKey);
uint8_t StreamScrambleAddKey();
uint8_t StreamScrambleXorKey();

// True for ports 55901..56000, the range whose traffic is scrambled.
constexpr bool IsGameServerPortNumber(uint16_t port) {
  return static_cast<uint16_t>(port + 9635u) < 100u;
}

// Writes the scrambled form of count bytes of in to out (they may be the same buffer).
void ScrambleStream(uint8_t* out, const uint8_t* in, size_t count);
// Restores count received bytes in place.
void UnscrambleStream(uint8_t* data, size_t count);

}  // namespace qx::network
