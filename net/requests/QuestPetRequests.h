// The requests of the classic quest state (head 0xA2), of the quest system
// and the NPC dialogue (head 0xF6) and of the pet information (head 0xA9).
// A quest entry is a 32-bit value: the quest index in the upper 16 bits,
// its state in the lower 16.
#pragma once

#include <cstdint>

namespace qx::network {

inline constexpr uint8_t kQuestStateRequestHead = 0xA2;
inline constexpr uint8_t kPetInfoRequestHead = 0xA9;
inline constexpr uint8_t kQuestSystemHead = 0xF6;

// The own sub-codes of the quest-system requests; filtered like the data,
// so their values are ours and must match what the game server expects.
inline constexpr uint8_t kSubQuestList = 0x0A;
inline constexpr uint8_t kSubQuestStateList = 0x1A;
inline constexpr uint8_t kSubQuestDetail = 0x1B;
inline constexpr uint8_t kSubNpcDialogueAnswer = 0x0B;
inline constexpr uint8_t kSubQuestProgressAnswer = 0x0C;
inline constexpr uint8_t kSubQuestProgressConfirm = 0x0D;
inline constexpr uint8_t kSubQuestGiveUp = 0x0F;
inline constexpr uint8_t kSubNpcDialogueAction901 = 0x21;
inline constexpr uint8_t kSubNpcDialogueAction902 = 0x22;

// The pet types of the pet information request.
inline constexpr int kPetDarkSpirit = 0;
inline constexpr int kPetDarkHorse = 1;

// C1, 5 bytes, enciphered: quest index, state byte.
void SendRequestQuestStateChange(int questIndex, int stateByte);
// C1, 6 bytes: pet type, inventory kind, slot.
void SendRequestPetInfo(int petType, int inventoryKind, int slot);
// C1, 4 bytes each: the sub-code only.
void SendRequestQuestList();
void SendRequestQuestStateList();
void SendNpcDialogueAction901();
void SendNpcDialogueAction902();
// C1, 8 bytes: the quest entry (u32).
void SendRequestQuestDetail(uint32_t entry);
void SendQuestProgressConfirm(uint32_t entry);
void SendRequestQuestGiveUp(uint32_t entry);
// C1, 9 bytes: the quest entry and the answer number.
void SendNpcDialogueAnswer(uint32_t entry, int answer);
void SendQuestProgressAnswer(uint32_t entry, int answer);
// The quest event the character window sends while the quest manager
// flags one: the dialogue answer of the pending entry with the flag byte.
void SendRequestQuestEvent(uint32_t questValue, int flag);

}  // namespace qx::network
