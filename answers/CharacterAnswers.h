// The character answers of head 0xF3: the account's character list, the
// creation and deletion results, and the join-map answer that puts the hero
// into the world; and the server's class-creation flags.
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
// F3 BA: the vault expansion's state, its flag at 4 when the packet is longer than four bytes.
int ReceiveVaultExpansionState(const uint8_t* packet, int size, bool enciphered);
// 0xF3/0x01.
int ReceiveCreateCharacter(const uint8_t* packet, int size, bool enciphered);
// 0xF3/0x02.
int ReceiveDeleteCharacter(const uint8_t* packet, int size, bool enciphered);
// 0xF3/0x03.
int ReceiveJoinMapServer(const uint8_t* packet, int size, bool enciphered);

// Head 0xDE, sub-code 0: byte 4 holds the classes the server lets the
// account create (0x04 class 3, 0x02 class 4, 0x01 class 5, 0x08 class 6).
inline constexpr uint8_t kClassUnlockHead = 0xDE;
inline constexpr int kClassUnlockAnswerSize = 5;
int ReceiveClassUnlock(const uint8_t* packet, int size, bool enciphered);

}  // namespace qx::network
