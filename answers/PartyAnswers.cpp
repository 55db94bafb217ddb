/*
 * Keeps the global party state in step with the server's answers and reports failures in the chat
 * log. The list answer sets g_nPartyCount and fills g_PartyMembers; the life answer then updates
 * those entries by position, so it depends on a list having come first.
 */
#include "answers/PartyAnswers.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "net/SocialState.h"
#include "answers/AnswerReader.h"
#include "answers/SocialAnswerServices.h"
#include "text/GlobalText.h"
#include "ui/ChatLogWindow.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::network {

namespace {

// Indexed by the result code: 0 gives 497 and 6 gives 2990. Codes from 9 up show nothing.
constexpr int kPartyResultTexts[] = {497, 498, 499, 500, 501, 502, 2990, 2997, 2998};
constexpr int kPartyCountOffset = 5;
constexpr int kPartyRecordsOffset = 6;

// Without a chat log window the message is dropped.
void AddPartyError(int textNumber) {
  if (ui::CNewUIChatLogWindow* chat = ui::GetChatLogWindow()) {
    chat->AddText("", text::GetGlobalText(textNumber), ui::TYPE_ERROR_MESSAGE, 0, nullptr);
  }
}

}  // namespace

int ReceivePartyRequest(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceivePartyRequest");
  if (!fields.Has(3, 2)) return 1;
  // Stored before the lookup, so the key is kept even if the requester is not found. The question
  // then opens with no lines.
  g_nPartyRequesterKey = fields.U16BE(3);
  std::vector<std::string> lines;
  const int index = world::FindCharacterIndex(g_nPartyRequesterKey);
  if (index >= 0 && index < world::kMaxCharacters) {
    const world::CHARACTER& c = *world::GetCharacter(index);
    // The length is bounded because a name may fill its array without a terminator.
    lines = {std::string(c.Name, strnlen(c.Name, sizeof(c.Name))), text::GetGlobalText(kPartyQuestionText)};
  }
  SocialAnswerServices().OpenPartyQuestion(lines);
  return 1;
}

int ReceivePartyResult(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceivePartyResult");
  if (!fields.Has(3, 1)) return 1;
  const int result = fields.U8(3);
  if (result < static_cast<int>(std::size(kPartyResultTexts))) AddPartyError(kPartyResultTexts[result]);
  return 1;
}

int ReceivePartyList(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceivePartyList");
  if (!fields.Has(kPartyCountOffset, 1)) return 1;
  const CountedList list =
      fields.List(std::min<int>(fields.U8(kPartyCountOffset), kMaxPartyMembers), kPartyRecordsOffset, kPartyRecordSize);
  // Entries past the count keep old data, so readers must stop at g_nPartyCount.
  g_nPartyCount = list.count;
  for (int i = 0; i < list.count; ++i) {
    const int at = list.RecordOffset(i);
    PartyMemberEntry& entry = g_PartyMembers[static_cast<size_t>(i)];
    // Clears whatever the ten copied bytes do not cover. The entry's lifeLevel is not touched here
    // and keeps its value until ReceivePartyLife sets it.
    std::memset(entry.name, 0, sizeof(entry.name));
    fields.Bytes(at, entry.name, 10);
    entry.number = fields.U8(at + 10);
    entry.map = fields.U8(at + 11);
    entry.x = fields.U8(at + 12);
    entry.y = fields.U8(at + 13);
    entry.life = fields.U32LE(at + 16);
    entry.maxLife = fields.U32LE(at + 20);
    entry.level = fields.U16LE(at + 24);
  }
  SocialAnswerServices().RefreshHelperPartyChoice();
  return 1;
}

int ReceivePartyLeave(const uint8_t*, int, bool) {
  g_nPartyCount = 0;
  AddPartyError(kPartyLeftText);
  SocialAnswerServices().ClearCommandTarget();
  return 1;
}

int ReceivePartyLife(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceivePartyLife");
  if (!fields.Has(3, 1)) return 1;
  // The smallest of the stated count, the known party and the bytes after the header. A 7-byte
  // frame that states 4 for a party of 5 updates 3 members.
  const int count = std::min<int>({fields.U8(3), g_nPartyCount, size - 4});
  for (int i = 0; i < count; ++i) {
    // Only the low four bits count, capped at 10: 0x2C gives 12 and is stored as 10.
    g_PartyMembers[static_cast<size_t>(i)].lifeLevel =
        static_cast<uint8_t>(std::min(fields.U8(4 + i) & 0x0F, kMaxPartyLifeLevel));
  }
  return 1;
}

namespace {

constexpr AnswerRoute kPartyRoutes[] = {
    {0x40, kAnyCode, 3, ReceivePartyRequest}, {0x41, kAnyCode, 3, ReceivePartyResult},
    {0x42, kAnyCode, 3, ReceivePartyList},    {0x43, kAnyCode, 3, ReceivePartyLeave},
    {0x44, kAnyCode, 3, ReceivePartyLife},
};

}  // namespace

std::span<const AnswerRoute> PartyAnswerRoutes() { return kPartyRoutes; }

}  // namespace qx::network
