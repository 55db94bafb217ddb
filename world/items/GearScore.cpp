/*
 * Keeps the rating rules and scores that arrive in packets and turns an item into a score with
 * those rules. The three Receive functions write one shared state, which starts from the built-in
 * defaults and returns to them on a reset. For an item, BuildGearScoreInput first unpacks its bit
 * fields into a plain input, then ComputeGearScore rates that input. Config entry 2 picks the
 * mode: non-zero looks the base up in a small table, zero runs the weighted formula with the
 * overrides. The computing code addresses the rules by bare index, so the order of the config
 * entries is fixed.
 */
#include "world/items/GearScore.h"

#include <algorithm>
#include <cstdint>

#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/character/ItemAttributes.h"
#include "world/items/CustomExcellentOptions.h"
#include "world/items/ItemSystemServices.h"

namespace qx::world {

namespace {

// Entry 1 switches scoring on and entry 2 selects table mode, so with these defaults the formula
// and its weights stay idle until a received config sets entry 2 to zero. The weights begin at
// index 9, and each later block begins where the one before it ends.
constexpr GearScoreConfig kDefaultGearScoreConfig = {
    2, 1, 1, 1, 0, 1, 255, 200, 80,
    // weights of the ten attribute numbers
    120, 120, 220, 260, 80, 150, 300, 100, 60, 0,
    // % by attribute kind 0..15, any other kind
    130, 110, 100, 115, 105, 90, 90, 160, 120, 110, 100, 100, 100, 100, 100, 100, 60,
    // flat and % by item level 0..15
    0, 4, 8, 12, 18, 24, 32, 42, 54, 68, 90, 120, 160, 210, 280, 360,
    100, 104, 108, 112, 117, 122, 128, 135, 143, 152, 165, 180, 200, 225, 255, 290,
    // skill, luck, option level 0..7
    25, 30, 0, 8, 16, 26, 38, 52, 70, 90,
    // flat and % by excellent count 0..6, per option value point
    0, 40, 85, 140, 210, 300, 420, 100, 115, 125, 135, 150, 165, 185, 15,
    // set option 0..2, set stamina, set %, harmony, harmony level 0..13
    0, 120, 160, 15, 140, 30, 0, 6, 12, 18, 25, 32, 40, 50, 60, 72, 85, 100, 120, 140,
    // flag bit 3, sockets
    60, 110, 10, 25, 0, 5, 12, 22, 35, 50, 80, 115,
    // flat and % by grade 0..8, attribute flag %
    0, 0, 40, 100, 200, 350, 550, 800, 1100, 100, 100, 110, 122, 136, 152, 170, 190, 212, 135,
    // not read
    20, 35, 400, 0, 50, 120, 250, 450, 700, 1000, 1400, 1900, 0, 20, 50, 100, 180, 280, 400, 560, 760,
    0, 15, 40, 80, 140, 220, 320, 450, 600, 300, 0, 0, 0, 0, 0, 0, 0, 30, 60, 100, 160, 240, 340, 460, 600, 800,
    350, 0, 60, 105, 100, 0,
};
// Index 143 is the highest one the formula reads. An entry added or lost before it would shift the
// 135 away and stop the build.
static_assert(kDefaultGearScoreConfig[143] == 135 && kDefaultGearScoreConfig[196] == 0);

// The rows of the built-in base table this client carries, by item type.
struct TableRow {
  int type;
  int base;
};
// Rows must stay in ascending type order, because FindTableGearScore does a binary search.
constexpr TableRow kBaseTable[] = {
    {0, 3}, {1, 2}, {2, 5}, {3, 8}, {4, 7}, {8139, 451}, {8140, 415}, {8141, 451}, {8142, 415},
};

// Also serves as the "no character" index in ReceiveHeroGearScore, since it fails the range check
// there.
constexpr int kPoolSize = 400;

struct GearScoreState {
  GearScoreConfig config = kDefaultGearScoreConfig;
  std::array<GearScoreOverride, kGearScoreOverrideRows> overrides{};
  int overrideCount = 0;
  int32_t heroScore = 0;
  int32_t heroEquipment = 0;
  std::array<int32_t, kPoolSize> characters{};
};

GearScoreState& State() {
  static GearScoreState state;
  return state;
}

// Little-endian. Each byte is widened to unsigned before its shift, so a top byte of 0x80 or more
// does not shift into the sign bit of an int.
int32_t S32(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}
int U16(const uint8_t* p) { return p[0] | p[1] << 8; }

// The frame length is big-endian, unlike the values inside the frame, and must equal the received
// size exactly. The least size is tested before any header byte is read.
bool WholeC2(const uint8_t* packet, size_t size, size_t least) {
  return packet != nullptr && size >= least && packet[0] == 0xC2 &&
         (static_cast<size_t>(packet[1]) << 8 | packet[2]) == size;
}

// There is no range check here, so callers clamp whatever they add to a block's start index.
int At(const GearScoreConfig& c, int index) { return c[static_cast<size_t>(index)]; }

}  // namespace

const GearScoreConfig& DefaultGearScoreConfig() { return kDefaultGearScoreConfig; }
const GearScoreConfig& GetGearScoreConfig() { return State().config; }
const GearScoreOverride* GearScoreOverrides() { return State().overrides.data(); }
int GearScoreOverrideCount() { return State().overrideCount; }
// Assigns over the same object, so references and pointers handed out by the getters stay valid
// and then see the defaults.
void ResetGearScores() { State() = GearScoreState{}; }

// Byte 5 selects the content: 0 is a full set of rules, 1 a run of override rows. A rejected frame
// leaves the state untouched.
void ReceiveGearScoreConfig(const uint8_t* packet, size_t size) {
  if (!WholeC2(packet, size, 9)) return;
  GearScoreState& s = State();
  if (packet[5] == 0) {
    // The size test comes first so that the first value, which has to be 2, is read only from a
    // frame long enough to hold it: 9 + 4 × 197 = 797 bytes.
    if (size < 9 + 4 * static_cast<size_t>(kGearScoreConfigSize) || S32(packet + 9) != 2) return;
    for (int i = 0; i < kGearScoreConfigSize; ++i) s.config[static_cast<size_t>(i)] = S32(packet + 9 + 4 * i);
    // New rules drop the old overrides, so override rows have to arrive after the rules they
    // belong to.
    s.overrides.fill(GearScoreOverride{});
    s.overrideCount = 0;
  } else if (packet[5] == 1) {
    const int n = std::min<int>(packet[6], 40);
    if (size < 9 + 12 * static_cast<size_t>(n)) return;
    const int first = U16(packet + 7);
    for (int i = 0; i < n; ++i) {
      const int index = first + i;
      if (index > kGearScoreOverrideRows - 1) break;
      const uint8_t* row = packet + 9 + 12 * i;
      s.overrides[static_cast<size_t>(index)] = {S32(row), S32(row + 4), S32(row + 8)};
      // The count is the highest row written plus one, not a sum. Rows 40 to 79 followed by rows 0
      // to 39 still give 80, and resending a run does not inflate it.
      s.overrideCount = std::max(s.overrideCount, index + 1);
    }
  }
}

void ReceiveGearScoreList(const uint8_t* packet, size_t size) {
  if (!WholeC2(packet, size, 6)) return;
  const int n = packet[5];
  // Checked before the loop so that a bad count stores nothing: three entries need 6 + 18 = 24
  // bytes.
  if (size < 6 + 6 * static_cast<size_t>(n)) return;
  GearScoreState& s = State();
  for (int i = 0; i < n; ++i) {
    const uint8_t* entry = packet + 6 + 6 * i;
    const int key = U16(entry);
    const int32_t score = S32(entry + 2);
    if (Hero != nullptr && key == Hero->Key) s.heroScore = score;
    // Scores are stored by position in the character pool, not by the key from the packet. A key
    // without a character there is skipped.
    const int index = FindCharacterIndex(key);
    if (index >= 0 && index < kPoolSize) s.characters[static_cast<size_t>(index)] = score;
  }
}

void ReceiveHeroGearScore(const uint8_t* packet, size_t size) {
  if (packet == nullptr || size < 12) return;
  GearScoreState& s = State();
  s.heroEquipment = S32(packet + 4);
  s.heroScore = S32(packet + 8);
  // With no hero the index becomes kPoolSize, so the two hero fields are still set but no pool
  // entry is.
  const int index = Hero != nullptr ? GetCharacterIndex(Hero) : kPoolSize;
  if (index >= 0 && index < kPoolSize) s.characters[static_cast<size_t>(index)] = s.heroScore;
}

int32_t GetHeroGearScore() { return State().heroScore; }
int32_t GetHeroEquipmentScore() { return State().heroEquipment; }
bool IsGearScoreInCharacterWindow() { return At(State().config, 1) != 0 && At(State().config, 5) != 0; }
bool IsGearScoreOverHeads() { return false; }

// The input is reset first, so after a false return it holds the defaults and nothing from an
// earlier item. The config matters here too, because its mode decides how the tiers are summed.
bool BuildGearScoreInput(const assets::ITEM* item, GearScoreInput& input) {
  input = GearScoreInput{};
  if (item == nullptr || item->Type < 0) return false;
  const ITEM_ATTRIBUTE& a = CGMItemMng::GetInstance().GetItemAttribute(item->Type);
  if (a.CellWidth == 0 || a.CellHeight == 0) return false;
  input.type = item->Type;
  // Kind -1 makes the formula use the percentage for any other kind, index 35.
  input.kind = a.Slot == 255 ? -1 : a.Slot;
  input.attributeFlag = a.TwoHand != 0;
  input.numbers = {a.DamageMin, a.DamageMax, a.MagicPower, a.Defense, a.MagicDefense,
                   a.SuccessfulBlocking, a.AuxByte1, static_cast<int16_t>(a.AuxValue), a.Level, a.RequireLevel};
  // Level packs four values. For 0x6D, bits 3 to 6 give level 13, bit 7 is clear so there is no
  // skill, bit 2 gives luck, and the low two bits give option 1. Bit 6 of ExcellentOption adds 4,
  // making that option 5.
  input.level = (item->Level >> 3) & 15;
  input.skill = (item->Level & 0x80) != 0;
  input.luck = (item->Level & 0x04) != 0;
  input.optionLevel = (item->Level & 3) + 4 * ((item->ExcellentOption >> 6) & 1);
  input.excellentFlags = item->ExcellentOption & 0x3F;
  const bool socketItem = GetSocketItemManager().IsSocketItem(*item);
  // SocketBytes holds tiers for these items and sockets for socket items. This test and the one
  // further down exclude each other, so the bytes are never counted in both ways.
  if (IsCustomOptionItem(item->Type) && !socketItem && item->SocketCount == 0) {
    const bool tableMode = At(State().config, 2) != 0;
    input.tierSum = tableMode ? SumExcellentTierScoreLoose(input.excellentFlags, item->SocketBytes)
                              : SumExcellentTierScore(input.excellentFlags, item->SocketBytes);
    if (!AllFlaggedOptionsTiered(input.excellentFlags, item->SocketBytes))
      for (int i = 0; i < 6; ++i)
        if ((input.excellentFlags >> i & 1) != 0) input.optionValueSum += item->ExcellentGrade[i];
  }
  // Two fields of two bits each: an AncientOption of 9 gives set option 1 and stamina 2.
  input.setOption = item->AncientOption & 3;
  input.setStamina = (item->AncientOption >> 2) & 3;
  if (socketItem && item->SocketCount > 0) {
    for (int i = 0; i < item->SocketCount && i < 5; ++i) input.sockets[static_cast<size_t>(i)] = item->SocketBytes[i];
    input.socketBonus = item->SocketBonus;
  } else {
    input.harmonyType = item->HarmonyOption;
    input.harmonyLevel = item->HarmonyLevel;
  }
  input.flagBit3 = item->ExtraOptionFlag != 0;
  input.grade = GetItemGradeOfGroups(item->Type);
  return true;
}

int FindTableGearScore(int type) {
  const auto* end = std::end(kBaseTable);
  const auto* found = std::lower_bound(std::begin(kBaseTable), end, type,
                                       [](const TableRow& row, int t) { return row.type < t; });
  // lower_bound returns the first row not below the type, so equality still has to be tested. Type
  // 5 lands on the 8139 row and gives -1.
  return found != end && found->type == type ? found->base : -1;
}

// The result pointer may be null. When given, it is filled on each return path, with the default
// multiplier of 100 when scoring is off or the item is not rated.
int64_t ComputeGearScore(const GearScoreConfig& c, const GearScoreOverride* overrides, int count,
                         const GearScoreInput& in, GearScoreResult* result) {
  GearScoreResult r;
  if (At(c, 1) == 0 || in.type < 0 || in.kind == 7) {
    if (result != nullptr) *result = r;
    return 0;
  }
  if (At(c, 2) != 0) {
    const int base = FindTableGearScore(in.type);
    const int factor = in.setOption != 0 ? 2 : 1;
    const int64_t kept = std::max(base, 0);
    // Type 8139 with a set option, luck and level 9 gives 2 × 451 + 10 + 27 = 939, of which 37 is
    // flat. A type without a row scores 0 even if it has luck or levels.
    r.total = base >= 0 ? factor * kept + (in.luck ? 10 : 0) + 3 * std::clamp(in.level, 0, 15) + in.tierSum : 0;
    r.base = kept;
    r.multiplier = in.setOption != 0 ? 200 : 100;
    r.flat = r.total - factor * kept;
    if (result != nullptr) *result = r;
    return r.total;
  }
  int64_t sum = 0;
  for (int i = 0; i < 10; ++i) sum += static_cast<int64_t>(At(c, 9 + i)) * in.numbers[static_cast<size_t>(i)];
  const int64_t k = in.kind >= 0 && in.kind <= 15 ? At(c, 19 + in.kind) : At(c, 35);
  // raw is in hundredths of a point. Kind 0 with damage 50 and 60 and the default weights gives
  // 13200 × 130 / 100 = 17160, about 172 points.
  int64_t raw = k * sum / 100;
  const GearScoreOverride* row = nullptr;
  for (int i = 0; overrides != nullptr && i < count; ++i)
    if (overrides[i].type == in.type) {
      row = &overrides[i];
      break;
    }
  // An override base is in whole points, so it is scaled to hundredths like the computed one. The
  // first row of the type wins.
  if (row != nullptr && row->base >= 0) raw = static_cast<int64_t>(row->base) * 100;
  const int level = std::clamp(in.level, 0, 15);
  int excellent = 0;
  for (int i = 0; i < 6; ++i) excellent += in.excellentFlags >> i & 1;
  int slots = 0, filled = 0;
  for (uint8_t s : in.sockets) {
    // 255 means no slot and 254 a slot with nothing in it. Lower values are filled slots,
    // including 0.
    if (s != 255) ++slots;
    if (s < 254) ++filled;
  }
  // Percentages add up instead of multiplying: each contributes its distance from 100. Level 9
  // (152) with two excellent options (125) gives 177, not 190.
  int64_t m = At(c, 52 + level) + At(c, 85 + excellent) - 100;
  if (in.setOption != 0) m += At(c, 97) - 100;
  if (in.flagBit3) m += At(c, 114) - 100;
  m += At(c, 134 + std::clamp(in.grade, 0, 8)) - 100;
  if (in.attributeFlag) m += At(c, 143) - 100;
  if (row != nullptr) m += static_cast<int64_t>(row->multiplier) - 100;
  if (slots > 0 && filled == slots) m += At(c, 124) - 100;
  m = std::max<int64_t>(m, 10);
  int64_t f = At(c, 36 + level);
  if (in.skill) f += At(c, 68);
  if (in.luck) f += At(c, 69);
  f += At(c, 70 + std::clamp(in.optionLevel, 0, 7));
  f += At(c, 78 + excellent);
  f += std::clamp(in.tierSum, 0, 210);
  f += static_cast<int64_t>(std::clamp(in.optionValueSum, 0, 30)) * At(c, 92);
  f += At(c, 93 + std::clamp(in.setOption, 0, 2));
  if (in.setOption != 0) f += static_cast<int64_t>(std::clamp(in.setStamina, 0, 3)) * At(c, 96);
  if (in.harmonyType != 0) f += At(c, 98) + At(c, 99 + std::clamp(in.harmonyLevel, 0, 13));
  if (in.flagBit3) f += At(c, 113);
  f += static_cast<int64_t>(filled) * At(c, 116) + static_cast<int64_t>(slots) * At(c, 115);
  for (uint8_t s : in.sockets)
    if (s < 254) f += At(c, 117 + std::min(s / 50 + 1, 5));
  if (filled > 0 && in.socketBonus != 0 && in.socketBonus != 255) f += At(c, 123);
  f += At(c, 125 + std::clamp(in.grade, 0, 8));
  // Adding 50 before the division rounds to the nearest point. With raw 17160, m 152 and f 68 this
  // is 26133 / 100 + 68 = 329. The upper limit keeps the total within 32 bits.
  const int64_t total = std::clamp<int64_t>((m * raw / 100 + 50) / 100 + f, 0, 2000000000);
  r = {(raw + 50) / 100, m, f, total};
  if (result != nullptr) *result = r;
  return total;
}

int64_t ComputeGearScoreBase(const GearScoreConfig& config, const GearScoreInput& input) {
  if (At(config, 2) != 0) return std::max(FindTableGearScore(input.type), 0);
  // Works on a copy and clears what was added to the item. Type, kind, numbers, attribute flag and
  // grade stay, so the grade's bonus and the stored overrides still count.
  GearScoreInput bare = input;
  bare.level = 0;
  bare.skill = bare.luck = false;
  bare.optionLevel = 0;
  bare.excellentFlags = 0;
  bare.tierSum = bare.optionValueSum = 0;
  bare.setOption = bare.setStamina = 0;
  bare.harmonyType = bare.harmonyLevel = 0;
  bare.flagBit3 = false;
  // Must be 255, because zeros would count as five filled sockets.
  bare.sockets.fill(255);
  bare.socketBonus = 0;
  return ComputeGearScore(config, GearScoreOverrides(), GearScoreOverrideCount(), bare, nullptr);
}

}  // namespace qx::world
