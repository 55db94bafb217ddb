/*
 * Handles the dealings between guilds: an offer becomes a question box, an outcome becomes a chat
 * line, and the union list goes to both the guild window and the guild data provider. An offer is
 * stored with the services before its box opens. A removal clears the window's list and may
 * schedule a fresh request, whose answer fills it again. The routes let packets of three bytes
 * through, so each handler checks the fields it needs.
 */
#include "answers/UnionAnswers.h"

#include <algorithm>
#include <iterator>
#include <cstring>
#include <string>
#include <vector>

#include "net/LoginFlowState.h"
#include "answers/AnswerReader.h"
#include "answers/SocialAnswerServices.h"
#include "net/requests/PartyGuildRequests.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/ChatLogWindow.h"
#include "ui/MessageBoxManager.h"
#include "ui/kit/GuildMarks.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::network {

namespace {

constexpr size_t kRelationLineMax = 255;

struct RelationResultRow {
  int result;
  int text;
};
// Searched from the top for an exact match; result 1 has no row because RelationResultLine settles
// it earlier.
constexpr RelationResultRow kRelationResultTexts[] = {
    {0, 1328},    {0x10, 1637}, {0x11, 1386}, {0x15, 1250}, {0x16, 1251}, {0x17, 1252}, {0x18, 1253},
    {0x19, 1254}, {0x1A, 1255}, {0x1B, 1333}, {0x1C, 1329}, {0x1D, 1331}, {0x1E, 1287}, {0x20, 1268},
    {0xA1, 2991}, {0xA2, 2992}, {0xA3, 2993}};

// The line is dropped when there is no chat log window.
void AddUnionLine(const std::string& text) {
  if (ui::CNewUIChatLogWindow* chat = ui::GetChatLogWindow()) chat->AddText("", text, ui::TYPE_SYSTEM_MESSAGE, 0, nullptr);
}

// Turns "50%%" into "50%". The search resumes behind the percent sign it kept, so "%%%%" becomes
// "%%" and not a single sign.
std::string HalvePercents(std::string text) {
  for (size_t at = text.find("%%"); at != std::string::npos; at = text.find("%%", at + 1)) text.erase(at, 1);
  return text;
}

std::string Cut(std::string text) {
  if (text.size() > kRelationLineMax) text.resize(kRelationLineMax);
  return text;
}

// Success depends on relation and kind, failure on the result code alone. Relation 1 knows the
// kinds 1, 2 and 0x10; for other relations each kind but 1 gets text 1384. Whatever has no text
// yields the fixed invalid-result line.
std::string RelationResultLine(int relation, int kind, int result) {
  if (result == 1) {
    if (relation == 1) {
      if (kind == 1) return text::GetGlobalText(1381);
      if (kind == 2) return text::GetGlobalText(1382);
      if (kind == 0x10) return text::GetGlobalText(1635);
      return kInvalidRelationShipResult;
    }
    return text::GetGlobalText(kind == 1 ? 1383 : 1384);
  }
  for (const RelationResultRow& row : kRelationResultTexts) {
    if (row.result == result) return text::GetGlobalText(row.text);
  }
  return kInvalidRelationShipResult;
}

}  // namespace

int ReceiveGuildRelationShipRequest(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveGuildRelationShipRequest");
  if (!fields.Has(3, 4)) return 1;
  const uint8_t offer[4] = {fields.U8(3), fields.U8(4), fields.U8(5), fields.U8(6)};
  // Bytes 5 and 6 serve twice: as the asker's key and as the last two of the four stored offer
  // bytes.
  const int key = fields.U16BE(5);
  // Comes before StoreRelationOffer, so a refused offer does not replace the one stored earlier.
  if (!ui::CNewUIMessageBoxMng::GetInstance().IsEmpty()) {
    SendRequestGuildRelationShipAnswer(offer[0], offer[1], 0, key);
    return 1;
  }
  ISocialAnswerServices& services = SocialAnswerServices();
  services.StoreRelationOffer(offer);
  const int index = world::FindCharacterIndex(key);
  // An asker who is not in view gets no box, though the offer is already stored.
  if (index < 0 || index >= world::kMaxCharacters) return 1;
  const world::CHARACTER& c = *world::GetCharacter(index);
  // The length is bounded by the array, so a name without a terminator is not read past its end.
  const std::string name(c.Name, strnlen(c.Name, sizeof(c.Name)));
  std::vector<std::string> lines(3);
  // Offer bytes 1, 1 pick texts 1280, 1281 and 1283; 2, 1 pick 1284, 1286 and 1283. Another first
  // byte opens the box with three empty lines.
  if (offer[0] == 1 || offer[0] == 2) {
    const bool join = offer[0] == 1;
    lines[0] = Cut(text::FormatTextArgs(text::GetGlobalText(join ? 1280 : 1284), {name}));
    lines[1] = Cut(HalvePercents(text::GetGlobalText(join ? (offer[1] == 1 ? 1281 : 1282) : (offer[1] == 1 ? 1286 : 1285))));
    lines[2] = Cut(HalvePercents(text::GetGlobalText(1283)));
  }
  services.OpenRelationQuestion(lines);
  return 1;
}

int ReceiveGuildRelationShipResult(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveGuildRelationShipResult");
  if (!fields.Has(3, 5)) return 1;
  const int relation = fields.U8(3);
  const int kind = fields.U8(4);
  const int result = fields.U8(5);
  AddUnionLine(RelationResultLine(relation, kind, result));
  const world::CHARACTER* hero = world::Hero;
  // Only a success of relation 1, kind 2 under the hero's own key wipes the union name; other
  // outcomes just write their line.
  if (fields.U16BE(6) == g_wHeroKey && result == 1 && relation == 1 && kind == 2 && hero != nullptr) {
    if (ui::GuildMarkRecord* record = ui::FindGuildMark(hero->GuildMarkIndex)) {
      std::memset(record->unionName, 0, sizeof(record->unionName));
    }
  }
  return 1;
}

int ReceiveGuildUnionList(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveGuildUnionList");
  ISocialAnswerServices& services = SocialAnswerServices();
  // Cleared before the status byte is tested, and SetUnionData runs in either case, so an answer
  // without a list empties both holders.
  services.ClearUnionList();
  std::vector<UnionGuildEntry> guilds;
  if (fields.Has(4, 2) && fields.U8(5) == 1) {
    const CountedList list = fields.List(fields.U8(4), 8, kUnionRecordBytes);
    for (int i = 0; i < list.count; ++i) {
      const int at = list.RecordOffset(i);
      uint8_t mark[64];
      // A record is a count byte, 32 mark bytes and 8 name bytes, 41 in all. Each mark byte holds
      // two cells, high half first: 0x3A gives 3 and 10.
      for (int b = 0; b < 32; ++b) {
        mark[2 * b] = static_cast<uint8_t>(fields.U8(at + 1 + b) >> 4);
        mark[2 * b + 1] = static_cast<uint8_t>(fields.U8(at + 1 + b) & 0x0F);
      }
      // The ninth byte stays 0 and ends a name that fills all eight.
      char name[9] = {};
      fields.Bytes(at + 33, name, 8);
      services.AddUnionGuild(name, fields.U8(at), mark);
      UnionGuildEntry& guild = guilds.emplace_back();
      guild.name = name;
      guild.count = fields.U8(at);
      std::copy(std::begin(mark), std::end(mark), std::begin(guild.mark));
    }
  }
  services.SetUnionData(guilds);
  return 1;
}

int ReceiveGuildUnionKickResult(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveGuildUnionKickResult");
  if (!fields.Has(3, 2) || fields.U8(3) != 1) return 1;
  ISocialAnswerServices& services = SocialAnswerServices();
  if (fields.U8(4) == 1) {
    // The size must be read before the list is cleared, or it would be 0 and no request would
    // follow. Three listed guilds schedule one, two do not.
    if (services.UnionListSize() > 2) ScheduleGuildUnionListRequest(kUnionListRetryMs);
    services.ClearUnionList();
  } else if (fields.U8(4) == 0) {
    AddUnionLine(text::GetGlobalText(1328));
  }
  return 1;
}

namespace {

constexpr AnswerRoute kUnionRoutes[] = {
    {0xE5, kAnyCode, 3, ReceiveGuildRelationShipRequest}, {0xE6, kAnyCode, 3, ReceiveGuildRelationShipResult},
    {0xE9, kAnyCode, 3, ReceiveGuildUnionList},           {0xEB, kAnyCode, 3, ReceiveGuildUnionKickResult},
};

}  // namespace

std::span<const AnswerRoute> UnionAnswerRoutes() { return kUnionRoutes; }

}  // namespace qx::network
