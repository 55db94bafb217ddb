// The character answers of head 0xF3: the account's character list, the
// creation and deletion results, and the join-map answer that puts the hero
// into the world.
#pragma once

#include <cstdint>

namespace qx::network {

inline constexpr int kCharacterRecordOffset = 9;
inline constexpr int kCharacterRecordSize = 80;
inline constexpr int kMaxListedCharacters = 5;
inline constexpr int kCreateResultSize = 20;
inline constexpr int kJoinMapAnswerSize = 128;

// 0xF3/0x00; clears the per-account state of other modules first.
int ReceiveCharacterList(const uint8_t* packet, int size, bool enciphered);
// 0xF3/0x01.
int ReceiveCreateCharacter(const uint8_t* packet, int size, bool enciphered);
// 0xF3/0x02.
int ReceiveDeleteCharacter(const uint8_t* packet, int size, bool enciphered);
// 0xF3/0x03.
int ReceiveJoinMapServer(const uint8_t* packet, int size, bool enciphered);

}  // namespace qx::network
