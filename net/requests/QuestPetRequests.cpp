/*
 * Sends the quest, NPC dialogue and pet requests. Those of the quest system differ only in
 * sub-code and in what follows it, so three helpers build them: sub-code alone, with an entry, or
 * with an entry and an answer. The classic quest state and the pet information have their own
 * heads and are built in place. No function reports whether its frame left.
 */
#include "net/requests/QuestPetRequests.h"

#include "net/StreamPacketEngine.h"

namespace qx::network {

namespace {

void SendQuestSubCodeOnly(uint8_t sub) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kQuestSystemHead);
  packet.AddByte(sub);
  packet.Send(SendPath::kPlain);
}

// The entry travels as one 32-bit value: quest index 5 in state 2 is 0x00050002.
void SendQuestEntry(uint8_t sub, uint32_t entry) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kQuestSystemHead);
  packet.AddByte(sub);
  packet.AddDword(entry);
  packet.Send(SendPath::kPlain);
}

void SendQuestEntryAnswer(uint8_t sub, uint32_t entry, int answer) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kQuestSystemHead);
  packet.AddByte(sub);
  packet.AddDword(entry);
  // Only the low 8 bits are sent, so answers must lie in 0..255; 256 would arrive as 0.
  packet.AddByte(static_cast<uint8_t>(answer));
  packet.Send(SendPath::kPlain);
}

}  // namespace

void SendRequestQuestStateChange(int questIndex, int stateByte) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kQuestStateRequestHead);
  packet.AddByte(static_cast<uint8_t>(questIndex));
  packet.AddByte(static_cast<uint8_t>(stateByte));
  // The one request here that takes the enciphered path.
  packet.Send(SendPath::kEncrypted);
}

void SendRequestPetInfo(int petType, int inventoryKind, int slot) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kPetInfoRequestHead);
  packet.AddByte(static_cast<uint8_t>(petType));
  packet.AddByte(static_cast<uint8_t>(inventoryKind));
  packet.AddByte(static_cast<uint8_t>(slot));
  packet.Send(SendPath::kPlain);
}

void SendRequestQuestList() { SendQuestSubCodeOnly(kSubQuestList); }
void SendRequestQuestStateList() { SendQuestSubCodeOnly(kSubQuestStateList); }
void SendNpcDialogueAction901() { SendQuestSubCodeOnly(kSubNpcDialogueAction901); }
void SendNpcDialogueAction902() { SendQuestSubCodeOnly(kSubNpcDialogueAction902); }

void SendRequestQuestDetail(uint32_t entry) { SendQuestEntry(kSubQuestDetail, entry); }
void SendQuestProgressConfirm(uint32_t entry) { SendQuestEntry(kSubQuestProgressConfirm, entry); }
void SendRequestQuestGiveUp(uint32_t entry) { SendQuestEntry(kSubQuestGiveUp, entry); }

void SendNpcDialogueAnswer(uint32_t entry, int answer) { SendQuestEntryAnswer(kSubNpcDialogueAnswer, entry, answer); }
void SendQuestProgressAnswer(uint32_t entry, int answer) { SendQuestEntryAnswer(kSubQuestProgressAnswer, entry, answer); }

// On the wire this is the same frame as a dialogue answer, sub-code 0x0B, so a change to that
// function changes this one too.
void SendRequestQuestEvent(uint32_t questValue, int flag) { SendNpcDialogueAnswer(questValue, flag); }

}  // namespace qx::network
