/*
 * Decodes the hero and HUD answers and puts what they carry where the client reads it. The table
 * behind HeroStateAnswerRoutes pairs a head and sub-code with a minimum frame size and a handler.
 * A handler here wraps or forwards the raw frame, tests what it needs, then writes to g_HeroState,
 * g_MixRates or the hero's attribute record, or calls a service, world or UI function. The
 * handlers defined here return 1 even for a frame they ignore, so the result does not tell whether
 * anything changed. Most refusals come before the first write and leave the earlier values
 * standing, but the mix rates and the price list are emptied first.
 */
#include "answers/HeroStateAnswers.h"

#include <algorithm>
#include <ctime>
#include <iterator>
#include <utility>

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "assets/BitmapIdsEffects.h"
#include "assets/CharacterAttribute.h"
#include "assets/GameDataTables.h"
#include "html/SkillDetailView.h"
#include "answers/AnswerReader.h"
#include "answers/HealthBarAnswer.h"
#include "answers/HeroStateServices.h"
#include "answers/HeroVitalsAnswers.h"
#include "answers/ItemEffectAnswers.h"
#include "answers/SkillListAnswers.h"
#include "answers/SoulPointsInfo.h"
#include "ui/soul/SoulPointsState.h"
#include "answers/WorldPopulationServices.h"
#include "platform/ClientLogWrite.h"
#include "ui/hud/FrameRateBox.h"
#include "ui/tooltip/SpecialBoxTooltipLines.h"
#include "world/CharacterLookup.h"
#include "world/JewelOfAction.h"
#include "world/TerrainHeight.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterEquipment.h"
#include "world/character/FleeWalk.h"
#include "world/items/CustomOptionConfig.h"
#include "world/items/GearScore.h"
#include "world/items/ItemValueConversion.h"
#include "world/items/MixRecipeMgr.h"
#include "world/items/ShopPriceList.h"

namespace qx::network {

using world::CHARACTER;

// Handlers overwrite just the fields of their own answer, so a value stays until the same answer
// comes again; the target fields can also be reset by ClearTargetPanel.
HeroStateValues g_HeroState;
// Indexed by mix number: column 0 repeats the number and columns 1 to 4 hold the rates. Row 0
// stays zero because ReceiveMixRates skips number 0, and a zero in column 0 marks a row without an
// entry.
uint32_t g_MixRates[kMixRateEntries][5] = {};

// Resets the fields that ReceiveTargetPanel fills and nothing else; the status board, cooldown and
// counters in the same struct survive the call.
void ClearTargetPanel() {
  HeroStateValues& s = g_HeroState;
  s.targetKey = 0;
  std::fill(std::begin(s.targetValues), std::end(s.targetValues), 0u);
  s.targetTime = 0;
  s.targetShort = 0;
  s.targetEntries.clear();
  s.targetName.clear();
}

namespace {

constexpr int kBattleSoccerWindow = 45;
// First type number of the group, 14 * 512. Subtracting it from an item type leaves the index that
// IsCooldownPotion looks up.
constexpr int kCooldownFirstGroup14Type = 7168;

// The one clock behind the time stamps in g_HeroState, so they can be compared with one another
// and with the client's tick count, but not with the wall-clock seconds of serverTimeOffset.
uint32_t StateArrivalTime() { return client::GetClientTickCount(); }

// CharacterAttr is a pointer that can be null, so a handler that writes through it asks this first
// and drops the frame when there is no hero record.
bool StateAnswerHeroPresent() { return assets::CharacterAttr != nullptr; }

// ---- Hero numbers -------------------------------------------------------------------------------

int ReceiveStatPoints(const uint8_t* packet, int size, bool) {
  // The fixed part ends at 28 + 5 * 4 = 48 bytes, which is the size checked below; bytes 4 to 7
  // are not read.
  const AnswerReader reader(packet, size, "ReceiveStatPoints");
  if (!AnswerHoldsLayout(reader, 48, "ReceiveStatPoints") || !StateAnswerHeroPresent()) return 1;
  assets::CharacterAttribute& hero = *assets::CharacterAttr;
  hero.level_up_point = static_cast<int32_t>(reader.U32LE(8));
  hero.life_max = reader.U32LE(12);
  hero.mana_max = reader.U32LE(16);
  hero.shield_max = reader.U32LE(20);
  hero.skill_mana_max = reader.U32LE(24);
  // The order of these pointers is the wire order of the stats: entry 2, vitality, is read from
  // offset 28 + 8 = 36. Reordering the list would put values into the wrong stats without any
  // error.
  uint32_t* const stats[] = {&hero.strength, &hero.dexterity, &hero.vitality, &hero.energy, &hero.charisma};
  for (int i = 0; i < 5; ++i) *stats[i] = reader.U32LE(28 + 4 * i);
  // Comes after the last field is written and before the bar update, so neither call works on a
  // half-filled record.
  hero.Recalculate();
  WorldPopulationServices().UpdateHeroBar();
  return 1;
}

// Takes the current life and shield, not their maxima. Both are stored before the two calls, so
// the bar and the hit reaction see the new numbers. The old life is not compared, so OnHeroHit
// runs for each accepted frame.
int ReceiveHeroLifeShield(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveHeroLifeShield");
  if (!AnswerHoldsLayout(reader, 16, "ReceiveHeroLifeShield") || !StateAnswerHeroPresent()) return 1;
  assets::CharacterAttr->life = reader.U32LE(8);
  assets::CharacterAttr->shield = reader.U32LE(12);
  WorldPopulationServices().UpdateHeroBar();
  WorldPopulationServices().OnHeroHit();
  return 1;
}

int ReceiveAppearanceChange(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveAppearanceChange");
  // The character key is big-endian while the packed parts below are little-endian; mixing the two
  // orders would look up another character.
  const int index = world::FindCharacterIndex(reader.U16BE(4));
  CHARACTER* c = world::GetCharacter(index);
  // The character may not be known to the client, in which case the change is dropped.
  if (c == nullptr) return 1;
  uint32_t packed[world::kAppearanceSlots];
  // There is no layout check in this handler; the slots start at byte 8 and the route asks for at
  // least 60 bytes.
  for (int i = 0; i < world::kAppearanceSlots; ++i) packed[i] = reader.U32LE(8 + 4 * i);
  world::ChangeCharacterParts(index, packed, c, nullptr);
  return 1;
}

int ReceiveHeroItemChange(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveHeroItemChange");
  uint8_t item[12];
  // The twelve item bytes fill offsets 6 to 17, matching the route's minimum of 18. If they cannot
  // be read, nothing is changed and no sound plays.
  if (!reader.Bytes(6, item, sizeof item)) return 1;
  IHeroStateServices& services = HeroStateServices();
  const int position = reader.U16BE(4);
  // Wire positions count 22 places ahead of the inventory, so 30 means inventory position 8. Below
  // 22 the inventory is left alone, yet the sound choice further down still runs.
  if (position >= 22) services.ChangeHeroItem(position - 22, item);
  const int type = world::GetItemTypeFromBytes(item);
  // These two types have their own sound and play it even while the gamble window is open; that
  // window mutes just the sound of the other branch.
  if (type == 7196 || type == 7279) {
    WorldPopulationServices().PlaySound(733);
  } else if ((services.IsGemBundleItem(type) || world::CGMJewelOfAction::GetInstance().IsJewelOfAction(type)) &&
             !services.IsGambleOpen()) {
    WorldPopulationServices().PlaySound(69);
  }
  return 1;
}

int ReceiveHeroValueA(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveHeroValueA");
  if (!AnswerHoldsLayout(reader, 5, "ReceiveHeroValueA")) return 1;
  g_HeroState.heroValueA = reader.U8(4);
  return 1;
}

// Byte 5 is skipped. The seconds are little-endian, so the bytes 2C 01 give 300. No arrival time
// is stored with them.
int ReceiveEventCountdown(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveEventCountdown");
  if (!AnswerHoldsLayout(reader, 8, "ReceiveEventCountdown")) return 1;
  g_HeroState.countdownKind = reader.U8(4);
  g_HeroState.countdownSeconds = reader.U16LE(6);
  return 1;
}

int ReceiveBattleSoccerBoard(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveBattleSoccerBoard");
  // Two blocks of an 8-byte name and a one-byte score follow the 4-byte header: 4 + 9 + 9 = 22.
  if (!AnswerHoldsLayout(reader, 22, "ReceiveBattleSoccerBoard")) return 1;
  g_HeroState.soccerNames[0] = reader.Text(4, 8);
  g_HeroState.soccerScores[0] = reader.U8(12);
  g_HeroState.soccerNames[1] = reader.Text(13, 8);
  g_HeroState.soccerScores[1] = reader.U8(21);
  IWorldPopulationServices& population = WorldPopulationServices();
  // A first score of 255 is not a score but the sign to hide the board; the second score plays no
  // part in this. The same flag drives the window, so the two agree.
  g_HeroState.soccerShown = g_HeroState.soccerScores[0] != 255;
  population.ShowWindow(kBattleSoccerWindow, g_HeroState.soccerShown);
  if (world::Hero != nullptr) {
    // Turns the hero's tile into world units at the tile's centre: tile 100 becomes (100 + 0.5) *
    // 100 = 10050.
    float position[3] = {(static_cast<float>(world::Hero->PositionX) + 0.5f) * 100.0f,
                         (static_cast<float>(world::Hero->PositionY) + 0.5f) * 100.0f, 0.0f};
    // The height can be asked for only once x and y are set, which is why z starts at 0 above.
    position[2] = world::GetTerrainHeight(position[0], position[1]);
    const float light[3] = {1.0f, 1.0f, 1.0f};
    population.SpawnEffect({assets::BITMAP_FIRECRACKERRISE, 0, position, world::Hero->Object.Angle, light, 1.0f, nullptr});
  }
  return 1;
}

int ReceiveScoreBoard(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveScoreBoard");
  if (!AnswerHoldsLayout(reader, 30, "ReceiveScoreBoard")) return 1;
  const int state = reader.U8(4);
  // States 0 to 2 are accepted. A higher one returns before the first write, so the previous names
  // and scores remain together with their state.
  if (state >= 3) return 1;
  g_HeroState.scoreBoardState = state;
  g_HeroState.scoreBoardNames[0] = reader.Text(5, 10);
  // The name field covers bytes 5 to 14 and byte 15 is not read, which puts the score at 16; the
  // second name and score follow directly at 18 and 28.
  g_HeroState.scoreBoardScores[0] = reader.U16LE(16);
  g_HeroState.scoreBoardNames[1] = reader.Text(18, 10);
  g_HeroState.scoreBoardScores[1] = reader.U16LE(28);
  return 1;
}

int ReceiveKeyMark(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveKeyMark");
  // The real size and the length byte in the frame must both be 7; a longer frame is refused as
  // well as a shorter one.
  if (size != 7 || reader.U8(1) != 7) return 1;
  const uint8_t mark = reader.U8(6);
  // The mark is 0 or 1. Byte 4 is the high byte of the key, so keeping it below 0x80 limits the
  // key, and with it the table index, to 0 through 32767.
  if (mark > 1 || reader.U8(4) >= 0x80) return 1;
  const int key = reader.U16BE(4);
  uint8_t& slot = world::g_byCharacterKeyMark[key];
  // The count moves only when the mark flips. Marking an already marked key again leaves it alone,
  // and clearing one never takes it below 0. The comparison has to come before the slot is
  // overwritten.
  if (slot != mark) {
    world::g_iCharacterKeyMarkCount = std::max(0, world::g_iCharacterKeyMarkCount + (mark != 0 ? 1 : -1));
  }
  slot = mark;
  return 1;
}

// Accepts 0xFFFF as a value of its own beside the listed indexes. Type 7203 gives 7203 - 7168 = 35
// and passes, 7172 gives 4 and fails, and a type below 7168 gives a negative index that matches
// nothing.
bool IsCooldownPotion(int type) {
  static constexpr int kIndexes[] = {0, 1, 2, 3, 35, 36, 37, 38, 39, 40, 70, 133};
  if (type == 0xFFFF) return true;
  return std::find(std::begin(kIndexes), std::end(kIndexes), type - kCooldownFirstGroup14Type) != std::end(kIndexes);
}

int ReceivePotionCooldown(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceivePotionCooldown");
  if (size != 14 || reader.U8(0) != 0xC1 || reader.U8(1) != 0x0E) return 1;
  const uint32_t first = reader.U32LE(4);
  const uint32_t second = reader.U32LE(8);
  const int type = reader.U16LE(12);
  // One bad field refuses the whole answer, so the two values, the item and the time stamp always
  // belong to the same frame. A value of 3000 still passes.
  if (first > 3000 || second > 3000 || !IsCooldownPotion(type)) return 1;
  g_HeroState.potionCooldownTime = StateArrivalTime();
  g_HeroState.potionCooldownValues[0] = first;
  g_HeroState.potionCooldownValues[1] = second;
  g_HeroState.potionCooldownItem = type;
  return 1;
}

int ReceiveSignaturesOrRoomSwitch(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveItemSignatures");
  // Two different answers share this sub-code and are told apart by the framing byte: C1 is the
  // room switch, C2 the signatures. The count of a C2 frame sits at byte 5, not 4.
  if (reader.U8(0) == 0xC1) {
    // The detail byte is optional: a frame of 5 bytes is accepted and 0 serves as the fallback for
    // byte 5.
    if (size >= 5) HeroStateServices().ShowRoomSwitchResult(reader.U8(4), reader.U8(5, 0));
    return 1;
  }
  if (reader.U8(0) != 0xC2 || size < 8) return 1;
  constexpr int kRecordSize = 56;
  const int count = reader.U8(5);
  // Whole records that fit are compared with the count before the table is touched. A frame of 120
  // bytes holds (120 - 8) / 56 = 2 records, so a count of 3 is refused and the old signatures
  // stay.
  if ((size - 8) / kRecordSize < count) return 1;
  auto& table = ItemSignatureTable();
  // Each accepted frame replaces the full set, so a count of 0 empties the table.
  table.fill(ItemSignature{});
  for (int i = 0; i < count; ++i) {
    const int at = 8 + i * kRecordSize;
    // The record's first byte chooses the table slot, so records may come in any order and leave
    // gaps.
    ItemSignature& entry = table[reader.U8(at)];
    entry.used = 1;
    entry.itemType = reader.U16BE(at + 2);
    const std::string signer = reader.Text(at + 4, 10);
    const std::string message = reader.Text(at + 15, 40);
    // string::copy adds no terminator. Stopping one short of the array's size leaves its last
    // character untouched by the copy.
    signer.copy(entry.name.data(), entry.name.size() - 1);
    message.copy(entry.message.data(), entry.message.size() - 1);
  }
  return 1;
}

int ReceiveCounter(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveCounter");
  if (!AnswerHoldsLayout(reader, 9, "ReceiveCounter")) return 1;
  const auto value = static_cast<int32_t>(reader.U32LE(5));
  // The value is read as signed and a negative one is stored as 0: FF FF FF FF would be -1 and
  // becomes 0. The time is stamped either way.
  g_HeroState.counter = value > 0 ? value : 0;
  g_HeroState.counterTime = StateArrivalTime();
  return 1;
}

int ReceiveSoulPoints(const uint8_t* packet, int size, bool) {
  SoulPointsInfo& info = SoulPointsInfo::Instance();
  // ApplyPacket reports nothing back, so the update counter is the sign that it took the frame. An
  // unchanged counter means the UI copy must stay as it is.
  const uint32_t before = info.updateCounter;
  info.ApplyPacket(packet, size);
  if (info.updateCounter == before) return 1;
  // The soul window and the character sheet read their own copy; numbers
  // beyond a signed 32-bit value are held at its top, so no cost or point
  // count turns negative.
  const auto held = [](uint32_t v) { return static_cast<int>(std::min<uint32_t>(v, 0x7FFFFFFFu)); };
  ui::soul::SoulPointsState state;
  state.enabled = info.flag;
  state.freePoints = held(info.freePoints);
  state.resetCost = info.resetCost;
  for (const SoulPointNode& node : info.nodes) {
    ui::soul::SoulNode& copy = state.nodes.emplace_back();
    copy.id = node.index;
    // The mask keeps the tab within 0 to 3 whatever the frame says; a tree value of 5 becomes tab
    // 1.
    copy.tab = node.tree & 0x03;
    copy.bonusType = node.effectKind;
    copy.level = node.level;
    for (int k = 0; k < ui::soul::kSoulNodeLevels; ++k) {
      copy.values[k] = held(node.effectValues[k]);
      copy.costs[k] = held(node.costs[k]);
    }
    copy.name = node.name;
  }
  // The state is built from empty and handed over in one piece, so the UI does not see a partly
  // copied list and nodes absent from the info do not linger.
  ui::soul::ApplySoulPointsState(std::move(state));
  return 1;
}

int ReceiveGuildInformationValues(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveGuildInformationValues");
  // Four 32-bit values from offset 4 end at byte 20.
  if (size < 20) return 1;
  const uint32_t values[4] = {reader.U32LE(4), reader.U32LE(8), reader.U32LE(12), reader.U32LE(16)};
  HeroStateServices().SetGuildInformationValues(values);
  return 1;
}

// The server sends the hero fleeing from a cell for a while.
int ReceiveLongMoveTarget(const uint8_t* packet, int size, bool) {
  world::StartFleeWalk(packet, size);
  return 1;
}

// The consumer is a template argument because a route row holds just a function with the common
// handler signature. The frame goes on unread, header included, so the consumer does its own
// parsing and length checks.
template <PacketConsumer kConsumer>
int HandWholePacket(const uint8_t* packet, int size, bool) {
  HeroStateServices().HandPacket(kConsumer, packet, size);
  return 1;
}

// The custom option record (C1 framing): short frames keep the record in use.
int ReceiveCustomOptionConfigAnswer(const uint8_t* packet, int size, bool) {
  // The size test precedes the cast because a negative int would turn into a huge size_t. The Gear
  // Score handlers below do the same.
  if (size > 0) world::ReceiveCustomOptionConfig(packet, static_cast<size_t>(size));
  return 1;
}

// The Gear Score rules and overrides (C2), the characters' scores (C2) and
// the hero's scores (C1); frames of another shape leave everything as it was.
int ReceiveGearScoreConfigAnswer(const uint8_t* packet, int size, bool) {
  if (size > 0) world::ReceiveGearScoreConfig(packet, static_cast<size_t>(size));
  return 1;
}
int ReceiveGearScoreListAnswer(const uint8_t* packet, int size, bool) {
  if (size > 0) world::ReceiveGearScoreList(packet, static_cast<size_t>(size));
  return 1;
}
int ReceiveHeroGearScoreAnswer(const uint8_t* packet, int size, bool) {
  if (size > 0) world::ReceiveHeroGearScore(packet, static_cast<size_t>(size));
  return 1;
}

int ReceiveMixRates(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveMixRates");
  // Both tables are emptied before the count is looked at, so an answer without records takes back
  // all earlier rates.
  for (auto& entry : g_MixRates) std::fill(std::begin(entry), std::end(entry), 0u);
  world::ClearMixRateTable();
  constexpr int kRecordSize = 20;
  // The records start at byte 6. A frame of 46 bytes holds (46 - 6) / 20 = 2 of them; anything
  // under 7 bytes counts as none and avoids a negative result.
  const int fit = size >= 7 ? (size - 6) / kRecordSize : 0;
  int count = reader.U8(5);
  if (count > fit) {
    ClientLogWrite("[MixRate] pacote inconsistente: Value=%d cabe=%d (tamanho %d)\r\n", count, fit, size);
    // A count that is too high is cut to the whole records present, and those are still used,
    // unlike the signatures and the price list, which refuse the frame.
    count = fit;
  }
  for (int i = 0; i < count; ++i) {
    const int at = 6 + i * kRecordSize;
    const uint32_t number = reader.U32LE(at);
    // The number is 32 bits wide on the wire but indexes a table of 256 rows, so this test guards
    // the write below. A skipped record does not stop the ones after it.
    if (number < 1 || number > 255) continue;
    for (int k = 0; k < 5; ++k) g_MixRates[number][k] = reader.U32LE(at + 4 * k);
    // The recipe database's overrides: the mix number is the enabled value.
    const auto rateAt = [&](int k) { return static_cast<int>(reader.U32LE(at + 4 + 4 * k)); };
    // rateAt starts 4 bytes into the record, past the number, so rateAt(0) is the same value as
    // column 1 of g_MixRates.
    world::SetMixRate(static_cast<int>(number), static_cast<int>(number), rateAt(0), rateAt(1), rateAt(2), rateAt(3));
  }
  return 1;
}

int ReceiveHudValues(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveHudValues");
  // The cast keeps the sign, since a negative rate has a meaning of its own for the display. The
  // last field ends at byte 16, the route's minimum size.
  g_HeroState.experienceRate = static_cast<int32_t>(reader.U32LE(4));
  g_HeroState.hudValue = reader.U32LE(8);
  g_HeroState.hudFlag = reader.U32LE(12) != 0;
  return 1;
}

int ReceiveLatencyProbeEcho(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveLatencyProbeEcho");
  if (reader.U8(0) != 0xC1 || size < 5) return 1;
  ui::hud::OnLatencyProbeAnswer(reader.U8(4));
  return 1;
}

int ReceiveMessageTexts(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveMessageTexts");
  // Each text has a 64-byte field of which 63 bytes are read: 4 + 64 = 68 is where the second
  // begins, and 68 + 64 = 132 is the route's minimum.
  g_HeroState.messageTexts[0] = reader.Text(4, 63);
  g_HeroState.messageTexts[1] = reader.Text(68, 63);
  return 1;
}

int ReceiveServerTime(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveServerTime");
  const auto serverSeconds = static_cast<int64_t>(reader.U32LE(4));
  // Server time minus local time, so adding it to the local clock gives the server's. With the
  // server at 1000 and the client at 940 it is 60; both sides are widened to 64 bits first so that
  // a client running ahead gives a negative offset.
  g_HeroState.serverTimeOffset = serverSeconds - static_cast<int64_t>(std::time(nullptr));
  return 1;
}

// Names of 10 bytes, one byte not read, then a value: the entries of the
// target panel and the status board, cut to five and to the frame.
std::vector<NamedValue> ReadNamedValues(const AnswerReader& reader, int countOffset, int offset, int recordSize,
                                        bool shortValue) {
  std::vector<NamedValue> entries;
  // The record size must agree with shortValue: 10 + 1 + 4 = 15 for 32-bit values and 10 + 1 + 2 =
  // 13 for 16-bit ones. A wrong pair would shift each row after the first.
  const CountedList list = reader.List(std::min<int>(reader.U8(countOffset), 5), offset, recordSize);
  for (int i = 0; i < list.count; ++i) {
    const int at = list.RecordOffset(i);
    entries.push_back({reader.Text(at, 10), shortValue ? reader.U16LE(at + 11) : reader.U32LE(at + 11)});
  }
  return entries;
}

int ReceiveTargetPanel(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveTargetPanel");
  // The fixed part ends with the row count at byte 20. A panel without rows is valid and empties
  // the board.
  if (!AnswerHoldsLayout(reader, 21, "ReceiveTargetPanel")) return 1;
  HeroStateValues& s = g_HeroState;
  s.targetKey = reader.U16BE(4);
  for (int i = 0; i < 3; ++i) s.targetValues[i] = reader.U32LE(6 + 4 * i);
  s.targetShort = reader.U16LE(18);
  s.targetTime = StateArrivalTime();
  s.targetEntries = ReadNamedValues(reader, 20, 21, 15, false);
  // Cleared before the lookup so that a key with no known character shows no name rather than that
  // of the previous target.
  s.targetName.clear();
  if (const CHARACTER* c = world::GetCharacter(world::FindCharacterIndex(s.targetKey))) {
    const char* monsterName = assets::GetMonsterName(c->MonsterIndex);
    // The monster table's name comes first; the character's own name stands in when the table has
    // none or an empty one.
    s.targetName = monsterName != nullptr && monsterName[0] != '\0' ? monsterName : c->Name;
    if (s.targetName.size() > 63) s.targetName.resize(63);
  }
  // What the boss bar and its ranking show from now on.
  ::ClientLogWrite("[BOSS] board of key %u: life %u / %u, damage %u in %d rows\r\n", static_cast<unsigned>(s.targetKey),
                   s.targetValues[0], s.targetValues[1], s.targetValues[2], static_cast<int>(s.targetEntries.size()));
  return 1;
}

int ReceiveTooltipTable(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveTooltipTable");
  if (!AnswerHoldsLayout(reader, 16, "ReceiveTooltipTable")) return 1;
  for (int group = 0; group < 2; ++group) {
    for (int i = 0; i < 6; ++i) g_HeroState.tooltipTable[group][i] = reader.U8(4 + 6 * group + i);
  }
  // Passes a bare pointer to the 12 bytes after the header, with no length; the 16-byte check
  // above is what guarantees they are there.
  ui::SetOptionJewelChances(packet + 4);  // the option jewel's tooltip shows them
  return 1;
}

int ReceiveStatusBoard(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveStatusBoard");
  if (!AnswerHoldsLayout(reader, 8, "ReceiveStatusBoard")) return 1;
  HeroStateValues& s = g_HeroState;
  for (int i = 0; i < 3; ++i) s.statusBytes[i] = reader.U8(4 + i);
  s.statusEntries = ReadNamedValues(reader, 7, 8, 13, true);
  // With a first byte of 0 or 4 the time is stored as 0 instead of a stamp, although the bytes and
  // rows are still kept.
  s.statusTime = s.statusBytes[0] != 0 && s.statusBytes[0] != 4 ? StateArrivalTime() : 0;
  return 1;
}

// The server's price list replaces the whole list; a count the frame cannot hold is refused.
int ReceiveTooltipList(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveTooltipList");
  world::ShopPriceList& prices = world::ShopPriceList::Instance();
  // Clearing comes before the checks, so an answer with no prices, or one refused below, leaves an
  // empty list rather than outdated prices.
  prices.Clear();
  // Read as signed, so a count of 0x80000000 or more turns negative and ends at the next test.
  const auto declared = static_cast<int32_t>(reader.U32LE(8));
  if (declared < 1) return 1;
  // Dividing the frame size, rather than multiplying the declared count by the entry size, keeps a
  // huge count from overflowing the comparison.
  const int fit = size > 12 ? (size - 12) / world::kShopPriceEntrySize : 0;
  if (declared > fit) {
    ClientLogWrite("[NET] ReceiveTooltipList: %d prices do not fit a frame of %d bytes; list refused\r\n", declared,
                   size);
    return 1;
  }
  for (int i = 0; i < declared; ++i) {
    const int at = 12 + i * world::kShopPriceEntrySize;
    world::ShopPriceEntry entry;
    entry.type = static_cast<int32_t>(reader.U32LE(at));
    entry.level = reader.U8(at + 4);
    entry.excellent = reader.U8(at + 5);
    entry.slot = reader.U8(at + 6);
    entry.currency = reader.U8(at + 7);
    entry.price = static_cast<int32_t>(reader.U32LE(at + 8));
    prices.Add(entry);
  }
  return 1;
}

int ReceiveHeroCounters(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveHeroCounters");
  if (!AnswerHoldsLayout(reader, 16, "ReceiveHeroCounters") || !StateAnswerHeroPresent()) return 1;
  assets::CharacterAttr->coin1 = reader.U32LE(4);
  assets::CharacterAttr->coin2 = reader.U32LE(8);
  assets::CharacterAttr->coin3 = reader.U32LE(12);
  // Runs after all three coins are stored, so a title built from them would not mix old and new
  // amounts.
  client::RefreshMainWindowTitle();
  return 1;
}

int ReceiveFlagByte(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveFlagByte");
  if (!AnswerHoldsLayout(reader, 5, "ReceiveFlagByte")) return 1;
  g_HeroState.flagByte = reader.U8(4);
  g_HeroState.flagTime = StateArrivalTime();
  return 1;
}

int ReceiveShopPurchaseConfirm(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveShopPurchaseConfirm");
  if (!AnswerHoldsLayout(reader, 5, "ReceiveShopPurchaseConfirm")) return 1;
  HeroStateServices().ConfirmShopPurchase(reader.U8(4));
  return 1;
}

int ReceiveAccountState(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveAccountState");
  if (!StateAnswerHeroPresent() || !AnswerHoldsLayout(reader, 27, "ReceiveAccountState")) return 1;
  assets::CharacterAttribute& hero = *assets::CharacterAttr;
  hero.account_lock = reader.U8(4);
  hero.account_level = reader.U8(6);
  const std::string date = reader.Text(8, 19);
  // std::copy writes no terminator. The zero fill provides it and wipes the tail of a longer
  // earlier date; the array has to be longer than the 19 characters read.
  std::fill(std::begin(hero.account_expire_date), std::end(hero.account_expire_date), '\0');
  std::copy(date.begin(), date.end(), hero.account_expire_date);
  return 1;
}

int ReceiveIceMatchValues(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveIceMatchValues");
  if (!AnswerHoldsLayout(reader, 15, "ReceiveIceMatchValues")) return 1;
  const int state = reader.U8(4);
  const uint16_t values[4] = {reader.U16LE(6), reader.U16LE(8), reader.U16LE(10), reader.U16LE(12)};
  // The match goes on only with a non-zero state and a non-zero first value. State 2 with a first
  // value of 0 therefore ends it, just as state 0 does.
  if (state != 0 && values[0] != 0) HeroStateServices().SetIceMatchState(state, values, reader.U8(14));
  else HeroStateServices().EndIceMatch();
  return 1;
}

// The skill detail the tooltip asked for; the view reads (and bounds) the frame.
int ReceiveSkillDetailAnswer(const uint8_t* packet, int size, bool) {
  qxrml::ReceiveSkillDetail(packet, static_cast<size_t>(size));
  return 1;
}

// Minimum sizes: the dispatcher's where it names one; shorter fixed layouts
// are logged and ignored by their handlers.
constexpr AnswerRoute kHeroStateRoutes[] = {
    // Vitals and progression.
    {kLifeShieldHead, kAnyCode, 3, ReceiveLifeShield},
    {kManaAgHead, kAnyCode, 3, ReceiveManaAg},
    {kExperienceHead, kAnyCode, 3, ReceiveExperience},
    {kExperienceHeadB, kAnyCode, 3, ReceiveExperience},
    {kHeroStateHead, 0x04, kRevivalMinSize, ReceiveRevival},
    {kHeroStateHead, 0x05, 4, ReceiveLevelUp},
    {kHeroStateHead, 0x08, 4, ReceivePkLevel},
    {kHeroStateHead, 0xE0, 4, ReceiveCharacterStats},
    {kHeroStateHead, 0xE1, 4, ReceiveCalCharacter},
    {kHeroStateHead, 0x50, 4, Receive_Master_Level_Exp},
    {kHeroStateHead, 0x51, 4, Receive_Master_LevelUp},
    {kHeroStateHead, 0x52, 4, Receive_Master_LevelGetSkill},
    {kHeroStateHead, 0x53, 4, Receive_Master_LevelSkillTree},
    // Health bars of other characters.
    {kHeroStateHead, 0xE2, kHealthBarMinSize, ReceiveHealthBar},
    // Skills and saved options.
    {kHeroStateHead, 0x11, 4, ReceiveSkillList},
    {kHeroStateHead, 0x30, 4, ReceiveOptionData},
    {kHeroStateHead, 0xDC, 4, ReceiveSkillDetailAnswer},
    // Hero state and feature answers.
    {kHeroStateHead, 0x06, 4, ReceiveStatPoints},
    {kHeroStateHead, 0x07, 4, ReceiveHeroLifeShield},
    {kHeroStateHead, 0x13, 60, ReceiveAppearanceChange},
    {kHeroStateHead, 0x14, 18, ReceiveHeroItemChange},
    {kHeroStateHead, 0x20, 4, ReceiveHeroValueA},
    {kHeroStateHead, 0x22, 4, ReceiveEventCountdown},
    {kHeroStateHead, 0x23, 4, ReceiveBattleSoccerBoard},
    {kHeroStateHead, 0x24, 4, ReceiveScoreBoard},
    {kHeroStateHead, 0x7A, 4, ReceiveKeyMark},
    {kHeroStateHead, 0xA6, 4, ReceivePotionCooldown},
    {kHeroStateHead, 0xB5, 4, ReceiveSignaturesOrRoomSwitch},
    {kHeroStateHead, 0xC6, 4, ReceiveCounter},
    {kHeroStateHead, 0xC7, 4, ReceiveCustomOptionConfigAnswer},
    {kHeroStateHead, 0xCF, 4, ReceiveHeroGearScoreAnswer},
    {kHeroStateHead, 0xF7, 4, ReceiveGearScoreConfigAnswer},
    {kHeroStateHead, 0xF8, 4, ReceiveGearScoreListAnswer},
    {kHeroStateHead, 0xCD, 4, ReceiveSoulPoints},
    {kHeroStateHead, 0xCE, 4, ReceiveGuildInformationValues},
    {kHeroStateHead, 0xD4, 4, HandWholePacket<PacketConsumer::OverheadTexts>},
    {kHeroStateHead, 0xD6, 4, HandWholePacket<PacketConsumer::SpotMarkers>},
    // The custom features: item skins, the mounts and crows used from the bag.
    {kHeroStateHead, 0x9F, 4, HandWholePacket<PacketConsumer::ItemSkinResult>},
    {kHeroStateHead, 0xCA, 4, HandWholePacket<PacketConsumer::OtherMount>},
    {kHeroStateHead, 0xCB, 4, HandWholePacket<PacketConsumer::OtherCrow>},
    {kHeroStateHead, 0xCC, 4, HandWholePacket<PacketConsumer::MountState>},
    {kHeroStateHead, 0xD8, 6, ReceiveMixRates},
    {kHeroStateHead, 0xD9, 16, ReceiveHudValues},
    {kHeroStateHead, 0xDB, 4, ReceiveLongMoveTarget},
    {kHeroStateHead, 0xDD, 4, ReceiveLatencyProbeEcho},
    {kHeroStateHead, 0xDE, 132, ReceiveMessageTexts},
    {kHeroStateHead, 0xDF, 8, ReceiveServerTime},
    {kHeroStateHead, 0xE3, 4, ReceiveTargetPanel},
    {kHeroStateHead, 0xE4, 4, ReceiveTooltipTable},
    {kHeroStateHead, 0xE5, 4, ReceiveStatusBoard},
    {kHeroStateHead, 0xE6, 4, HandWholePacket<PacketConsumer::RankingFirst>},
    {kHeroStateHead, 0xE7, 4, HandWholePacket<PacketConsumer::RankingSecond>},
    {kHeroStateHead, 0xEF, 4, HandWholePacket<PacketConsumer::RankingThird>},
    {kHeroStateHead, 0xE8, 4, HandWholePacket<PacketConsumer::EventInformation>},
    {kHeroStateHead, 0xE9, 4, ReceiveTooltipList},
    {kHeroStateHead, 0xEA, 4, ReceiveHeroCounters},
    {kHeroStateHead, 0xEB, 4, ReceiveFlagByte},
    {kHeroStateHead, 0xED, 4, ReceiveShopPurchaseConfirm},
    {kHeroStateHead, 0xEE, 4, ReceiveAccountState},
    {kHeroStateHead, 0xF2, 4, HandWholePacket<PacketConsumer::SeasonPass>},
    {kHeroStateHead, 0xF3, 4, HandWholePacket<PacketConsumer::CharacterInformation>},
    {kHeroStateHead, 0xF5, 4, ReceiveIceMatchValues},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run and callers need not
// copy the rows.
std::span<const AnswerRoute> HeroStateAnswerRoutes() { return kHeroStateRoutes; }

}  // namespace qx::network
