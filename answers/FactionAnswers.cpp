/*
 * Applies the gens answers to the hero and the characters in view and tells the NPC dialogue and
 * ranking window what to show. The join, leave and reward handlers turn a result byte into a
 * dialogue page through ResultPage, where page 0 stops them before anything changes. The viewport
 * and standing answers do not depend on the dialogue. Windows and effects are reached through a
 * replaceable service object, while the ranking values are also kept here for a window that is not
 * there yet.
 */
#include "answers/FactionAnswers.h"

#include <algorithm>
#include <iterator>

#include "answers/AnswerReader.h"
#include "assets/BitmapIdsEffects.h"
#include "ui/social/GensRankingWindow.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::network {

namespace {

constexpr int kNoPage = 0;
// The dialogue page of each result (index = result byte); 0 where a result has none.
constexpr int kJoinPages[] = {5, 9, 11, 8, 10, 12, 18, 19};
constexpr int kLeavePages[] = {16, 15, 14, 17};
constexpr int kRewardPages[] = {20, 21, 22, 23, 24, 17, 25};
constexpr int kViewportCountOffset = 5;
constexpr int kViewportRecordsOffset = 6;

IFactionAnswerServices g_idleFactionAnswers;
IFactionAnswerServices* g_factionAnswers = &g_idleFactionAnswers;

template <size_t N>
int PageOf(const int (&pages)[N], int result) {
  // The length comes from the array itself, so a page added to a table widens the accepted range.
  // Join result 3 gives page 8, and result 8 lies past the end and gives 0.
  return result >= 0 && result < static_cast<int>(N) ? pages[result] : kNoPage;
}

// The page of a result answer while the dialogue is open; 0 changes nothing.
template <size_t N>
int ResultPage(const AnswerReader& fields, const int (&pages)[N]) {
  if (!fields.Covers(5) || !FactionAnswerServices().NpcDialogueOpen()) return kNoPage;
  return PageOf(pages, fields.U8(4));
}

// The NPC dialogue's answer to a join (CNewUINPCDialogue::OnGensJoinResult)
// is made here.
int ReceiveGensJoinResult(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveGensJoinResult");
  const int page = ResultPage(fields, kJoinPages);
  if (page == kNoPage) return 1;
  // Result 0 is the success case and also carries the new gens in byte 5. A frame that ends before
  // it changes neither the hero nor the page.
  if (fields.U8(4) == 0) {
    if (!fields.Covers(6)) return 1;
    if (world::Hero != nullptr) world::Hero->GensFamily = fields.U8(5);
  }
  FactionAnswerServices().ShowNpcDialoguePage(page);
  return 1;
}

int ReceiveGensLeaveResult(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveGensLeaveResult");
  const int page = ResultPage(fields, kLeavePages);
  if (page == kNoPage) return 1;
  // A gens of 0 means that the hero belongs to none.
  if (fields.U8(4) == 0 && world::Hero != nullptr) world::Hero->GensFamily = 0;
  FactionAnswerServices().ShowNpcDialoguePage(page);
  return 1;
}

int ReceiveGensRewardResult(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveGensRewardResult");
  const int page = ResultPage(fields, kRewardPages);
  if (page != kNoPage) FactionAnswerServices().ShowNpcDialoguePage(page);
  return 1;
}

int ReceiveGensViewport(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveGensViewport");
  if (!fields.Covers(kViewportCountOffset + 1)) return 1;
  const CountedList list = fields.List(fields.U8(kViewportCountOffset), kViewportRecordsOffset, kGensViewportRecordSize);
  IFactionAnswerServices& services = FactionAnswerServices();
  // Asked once, since the world is the same for all records of the frame.
  const bool battleZone = services.InGensBattleZone();
  for (int i = 0; i < list.count; ++i) {
    // Records are 16 bytes from offset 6, so the second starts at 22 with its key at 23. The key
    // is big-endian with its top bit masked off, while the value at 12 is little-endian.
    const int at = list.RecordOffset(i);
    const int key = fields.U16BE(at + 1) & 0x7FFF;
    const int index = world::FindCharacterIndex(key);
    if (index < 0 || index >= world::kMaxCharacters) break;
    world::CHARACTER& character = *world::GetCharacter(index);
    character.GensFamily = fields.U8(at);
    character.GensRank = fields.U8(at + 8);
    character.GensValue = static_cast<int32_t>(fields.U32LE(at + 12));
    if (battleZone) {
      // The gens is written to the character first, so the comparison uses the value just
      // received. Without a hero, the enemy marker is chosen.
      const bool own = world::Hero != nullptr && character.GensFamily == world::Hero->GensFamily;
      services.CreateGensMarker(character, own ? assets::BITMAP_OUR_INFLUENCE_GROUND : assets::BITMAP_ENEMY_INFLUENCE_GROUND);
    }
  }
  return 1;
}

int ReceiveGensInfo(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveGensInfo");
  // A C2 frame's size takes one byte more, so its fields sit one further on.
  const int at = size > 0 && packet[0] == 0xC2 ? 1 : 0;
  // The last number fills bytes 20 to 23, so a C1 frame needs 24 bytes and a C2 frame 25.
  if (!fields.Covers(24 + at)) return 1;
  if (world::Hero != nullptr) {
    world::Hero->GensFamily = fields.U8(4 + at);
    world::Hero->GensRank = fields.U8(12 + at);
  }
  GensRankingValues& values = GetGensRankingValues();
  const auto contribution = static_cast<int32_t>(fields.U32LE(16 + at));
  // The stored values are limited for display, while the window below gets the raw numbers. A
  // contribution of -5 is stored as 0, a ranking of 0 as "-" and a next value of -7 as -1, yet the
  // window receives -5, 0 and -7.
  values.contribution = std::max<int32_t>(contribution, 0);
  const auto ranking = static_cast<int32_t>(fields.U32LE(8 + at));
  values.ranking = ranking > 0 ? std::to_string(ranking) : "-";
  const auto next = static_cast<int32_t>(fields.U32LE(20 + at));
  values.nextValue = next < 0 ? -1 : next;
  if (ui::social::CNewUIGensRanking* window = ui::social::GetGensRankingWindow()) {
    window->SetContribution(contribution);
    window->SetRanking(ranking);
    window->SetNextRankValue(next);
  }
  return 1;
}

constexpr AnswerRoute kFactionRoutes[] = {
    {kGensAnswerHead, 0x02, 4, ReceiveGensJoinResult},  {kGensAnswerHead, 0x04, 4, ReceiveGensLeaveResult},
    {kGensAnswerHead, 0x05, 5, ReceiveGensViewport},    {kGensAnswerHead, 0x07, 4, ReceiveGensInfo},
    {kGensAnswerHead, 0x0A, 4, ReceiveGensRewardResult},
};

}  // namespace

GensRankingValues& GetGensRankingValues() {
  static GensRankingValues values;
  return values;
}

IFactionAnswerServices& FactionAnswerServices() { return *g_factionAnswers; }
void SetFactionAnswerServices(IFactionAnswerServices* services) {
  // Null puts the idle services back, so the pointer is never null and callers need no check. The
  // registered object is not owned and must outlive its registration.
  g_factionAnswers = services != nullptr ? services : &g_idleFactionAnswers;
}
bool FactionAnswerServicesRegistered() { return g_factionAnswers != &g_idleFactionAnswers; }

std::span<const AnswerRoute> FactionAnswerRoutes() { return kFactionRoutes; }

}  // namespace qx::network
