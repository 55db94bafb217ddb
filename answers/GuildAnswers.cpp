/*
 * Applies the guild answers to the client's guild state: the handlers read their fields through an
 * AnswerReader, write chat lines, the member table, the guild mark cache or the hero's guild
 * fields, and leave the windows to SocialAnswerServices. The cache is searched by guild key and no
 * handler adds a guild to it, so names and marks of a guild it does not hold are dropped. The
 * handlers return 1 even for a short frame, which is thereby ignored and not reported as
 * malformed.
 */
#include "answers/GuildAnswers.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "net/SocialState.h"
#include "answers/AnswerReader.h"
#include "answers/ViewportAnswers.h"
#include "net/requests/PartyGuildRequests.h"
#include "text/GlobalText.h"
#include "ui/ChatLogWindow.h"
#include "ui/kit/GuildMarks.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::network {

namespace {

struct ResultText {
  int result;
  int text;
};

constexpr ResultText kJoinResultTexts[] = {{0, 503},    {1, 504},    {2, 505},    {3, 506},
                                           {4, 507},    {5, 508},    {6, 509},    {7, 510},
                                           {0xA1, 2992}, {0xA2, 2995}, {0xA3, 2996}};
constexpr ResultText kLeaveResultTexts[] = {{0, 511}, {1, 512}, {2, 513}, {3, 514}, {4, 515}, {5, 568}};
// Result 1 has no row because ReceiveGuildCreateResult ends the creation instead of printing a
// line.
constexpr ResultText kCreateResultTexts[] = {{0, 516}, {2, 517}, {3, 518}, {4, 940}, {5, 941}, {6, 942}};
constexpr ResultText kAssignResultTexts[] = {{0x10, 522}, {0x11, 1386}, {0x12, 1326}, {0x13, 1327}};
constexpr int kAssignCommandTexts[] = {1374, 1375, 1376};
constexpr char kInvalidAssign[] = "Invalid GuildAssign";
constexpr int kGuildAnswerNameBytes = 8;
constexpr int kUnionRecordSize = 20;

void AddGuildLine(const std::string& text, int type) {
  if (ui::CNewUIChatLogWindow* chat = ui::GetChatLogWindow()) chat->AddText("", text, type, 0, nullptr);
}

void AddResultLine(std::span<const ResultText> table, int result) {
  for (const ResultText& row : table) {
    if (row.result == result) AddGuildLine(text::GetGlobalText(row.text), ui::TYPE_ERROR_MESSAGE);
  }
}

std::string NameOfCharacter(int key) {
  const int index = world::FindCharacterIndex(key);
  if (index < 0 || index >= world::kMaxCharacters) return {};
  const world::CHARACTER& c = *world::GetCharacter(index);
  return std::string(c.Name, strnlen(c.Name, sizeof(c.Name)));
}

// The cache record holding the guild key, or null.
ui::GuildMarkRecord* CachedGuild(int32_t key) {
  // -1 marks a record as free (ReceiveGuildLeaveResult sets it), so a key of FF FF FF FF from a
  // frame must not find one.
  if (key == -1) return nullptr;
  for (ui::GuildMarkRecord& record : ui::GuildMarkTable()) {
    if (record.key == key) return &record;
  }
  return nullptr;
}

void CopyName(char* out, const AnswerReader& fields, int offset) {
  std::memset(out, 0, kGuildAnswerNameBytes + 1);
  fields.Bytes(offset, out, kGuildAnswerNameBytes);
}

// 0xFF passes unchanged; otherwise the top bit is dropped and the rest brought into 0 to 19, so
// 0x95 becomes 21 % 20 = 1.
uint8_t ServerOf(uint8_t raw) { return raw == 0xFF ? raw : static_cast<uint8_t>((raw & 0x7F) % 20); }

}  // namespace

int ReceiveGuildJoinRequest(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveGuildJoinRequest");
  if (!fields.Has(3, 2)) return 1;
  g_nGuildRequesterKey = fields.U16BE(3);
  const int index = world::FindCharacterIndex(g_nGuildRequesterKey);
  if (index < 0 || index >= world::kMaxCharacters) return 1;
  SocialAnswerServices().OpenGuildQuestion({NameOfCharacter(g_nGuildRequesterKey), text::GetGlobalText(kGuildQuestionText)});
  return 1;
}

int ReceiveGuildJoinResult(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveGuildJoinResult");
  if (fields.Has(3, 1)) AddResultLine(kJoinResultTexts, fields.U8(3));
  return 1;
}

int ReceiveGuildMemberList(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveGuildMemberList");
  if (!fields.Has(5, 1)) return 1;
  // Records start at byte 24, so a 50-byte frame has room for (50 - 24) / 13 = 2 of them and a
  // count byte of 5 is cut to 2.
  const CountedList list = fields.List(std::min<int>(fields.U8(5), kMaxGuildMembers), 24, kGuildMemberRecordSize);
  g_nGuildMemberCount = list.count;
  // Read as signed, so a score with the top bit set becomes 0 and not a huge number.
  g_nGuildScore = std::max<int32_t>(0, static_cast<int32_t>(fields.U32LE(8)));
  ISocialAnswerServices& services = SocialAnswerServices();
  if (!services.GuildWindowExists()) return 1;
  char guildName[kGuildAnswerNameBytes + 1];
  CopyName(guildName, fields, 13);
  services.ResetGuildWindow(guildName);
  std::vector<GuildMemberEntry> members;
  for (int i = 0; i < list.count; ++i) {
    const int at = list.RecordOffset(i);
    GuildMemberEntry& entry = g_GuildMembers[static_cast<size_t>(i)];
    entry = GuildMemberEntry{};
    fields.Bytes(at, entry.name, 10);
    entry.number = fields.U8(at + 10);
    entry.server = ServerOf(fields.U8(at + 11));
    entry.status = fields.U8(at + 12);
    services.AddGuildWindowMember(entry);
    members.push_back(entry);
  }
  services.SetGuildData(g_nGuildScore, guildName, members);
  return 1;
}

int ReceiveGuildLeaveResult(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveGuildLeaveResult");
  if (!fields.Has(3, 1)) return 1;
  const int result = fields.U8(3);
  AddResultLine(kLeaveResultTexts, result);
  world::CHARACTER* hero = world::Hero;
  // Only result 4 frees the cache record of the hero's guild. The key -1 makes CachedGuild pass
  // over it, and the hero's index goes back to -1 even when no record was found.
  if (result == 4 && hero != nullptr && hero->GuildMarkIndex != -1) {
    if (ui::GuildMarkRecord* record = ui::FindGuildMark(hero->GuildMarkIndex)) {
      record->key = -1;
      std::memset(record->unionName, 0, sizeof(record->unionName));
      std::memset(record->guildName, 0, sizeof(record->guildName));
    }
    hero->GuildMarkIndex = -1;
  }
  // Results 1 and 4 both end the membership on this client: war off, no members, no status,
  // windows closed. Result 5 keeps all that and asks for the member list again, and the other
  // results leave only their chat line.
  if (result == 1 || result == 4) {
    GetGuildWarState().inWar = false;
    g_nGuildMemberCount = -1;
    if (hero != nullptr) {
      hero->GuildStatus = kNoGuildStatus;
      hero->GuildRelationship = 0;
    }
    SocialAnswerServices().CloseGuildWindows();
  } else if (result == 5) {
    SendRequestGuildMemberList();
  }
  return 1;
}

int ReceiveGuildMasterOffer(const uint8_t*, int, bool) {
  SocialAnswerServices().OpenGuildCreation();
  return 1;
}

int ReceiveGuildCreateResult(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveGuildCreateResult");
  if (!fields.Has(3, 1)) return 1;
  AddResultLine(kCreateResultTexts, fields.U8(3));
  if (fields.U8(3) == 1) SocialAnswerServices().FinishGuildCreation();
  return 1;
}

int ReceiveGuildAssign(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveGuildAssign");
  if (!fields.Has(3, 2)) return 1;
  const int command = fields.U8(3);
  const int result = fields.U8(4);
  // Stays in place for result 1 with a command outside 1 to 3 and for a result without a row.
  // Command 2 with result 1 gives text 1375; result 0x11 gives 1386 whatever the command.
  std::string line = kInvalidAssign;
  if (result == 1) {
    if (command >= 1 && command <= 3) line = text::GetGlobalText(kAssignCommandTexts[command - 1]);
  } else {
    for (const ResultText& row : kAssignResultTexts) {
      if (row.result == result) line = text::GetGlobalText(row.text);
    }
  }
  AddGuildLine(line, ui::TYPE_SYSTEM_MESSAGE);
  return 1;
}

int ReceiveGuildInfo(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveGuildInfo");
  // One test up to byte 56 covers the key at 4, the names at 9 and 17 and the 32 mark bytes at 25.
  if (!fields.Has(25, 32)) return 1;
  ui::GuildMarkRecord* record = CachedGuild(static_cast<int32_t>(fields.U32LE(4)));
  if (record == nullptr) return 1;
  CopyName(record->unionName, fields, 9);
  CopyName(record->guildName, fields, 17);
  for (int i = 0; i < 32; ++i) {
    // Each byte holds two of the 64 mark cells, high half first: 0x3A at i = 5 sets mark[10] to 3
    // and mark[11] to 10.
    const uint8_t packed = fields.U8(25 + i);
    record->mark[2 * i] = static_cast<uint8_t>(packed >> 4);
    record->mark[2 * i + 1] = static_cast<uint8_t>(packed & 0x0F);
  }
  return 1;
}

int ReceiveGuildUnionNames(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveGuildUnionNames");
  if (!fields.Has(4, 1)) return 1;
  const CountedList list = fields.List(fields.U8(4), 5, kUnionRecordSize);
  for (int i = 0; i < list.count; ++i) {
    // A record holds the character key at 0 (high byte first), the guild key at 4 (low byte
    // first), the relationship at 8 and the union name at 9. Its two updates are independent: a
    // guild missing from the cache does not stop the character's relationship, nor a missing
    // character the union name.
    const int at = list.RecordOffset(i);
    if (ui::GuildMarkRecord* record = CachedGuild(static_cast<int32_t>(fields.U32LE(at + 4)))) {
      CopyName(record->unionName, fields, at + 9);
    }
    const int index = world::FindCharacterIndex(fields.U16BE(at));
    if (index >= 0 && index < world::kMaxCharacters) world::GetCharacter(index)->GuildRelationship = fields.U8(at + 8);
  }
  return 1;
}

namespace {

constexpr AnswerRoute kGuildRoutes[] = {
    {0x50, kAnyCode, 3, ReceiveGuildJoinRequest}, {0x51, kAnyCode, 3, ReceiveGuildJoinResult},
    {0x52, kAnyCode, 3, ReceiveGuildMemberList},  {0x53, kAnyCode, 3, ReceiveGuildLeaveResult},
    {0x54, kAnyCode, 3, ReceiveGuildMasterOffer}, {0x56, kAnyCode, 3, ReceiveGuildCreateResult},
    {0xE1, kAnyCode, 3, ReceiveGuildAssign},      {0x66, kAnyCode, 3, ReceiveGuildInfo},
    {0x67, kAnyCode, 3, ReceiveGuildUnionNames},
};

}  // namespace

std::span<const AnswerRoute> GuildAnswerRoutes() { return kGuildRoutes; }

}  // namespace qx::network
