/*
 * Works out where the character selection's card, roster rows and buttons go, and which tiers,
 * colours and text limits they use. ComputeCharSelectMetrics comes first: its scale and compact
 * flag feed RosterRowRect, ArrangeCharSelButtons and LayoutSelectedCard, so hit tests and
 * placement agree when they are given the same metrics. GetEquipmentParts copies a character's
 * gear into a nine-entry list whose order is shared by the group table, the summary and the card
 * layout. The only state kept between calls is the pair of tier hooks that CardItemTier consults;
 * the animation state is held by the caller.
 */
#include "scenes/character/CharSelectLayout.h"

#include <algorithm>
#include <cmath>

#include "assets/ModelIdsBases.h"
#include "text/CharacterBoundaryCut.h"
#include "world/character/CharacterRecords.h"

namespace qx::scenes {

namespace {

constexpr int kCharSelUtf8CodePage = 65001;
constexpr size_t kCharSelGuildTextBytes = 95;
constexpr float kCharSelPortraitAspect = 1.3636364f;  // 180 / 132 texels

ItemTierHook g_charSelTierOrDefault = nullptr;
ItemTierHook g_charSelTier = nullptr;

// Adding 0.5 before the floor rounds to the nearest step: 0.64 gives 12.8, then 13.3, then 13, so
// 0.65.
double CharSelRoundToTwentieth(double v) { return std::floor(v * 20.0 + 0.5) / 20.0; }

bool CharSelGroupHasItem(const EquipmentGroup& group, const EquipmentPartList& parts) {
  for (int i = 0; i < group.count; ++i)
    if (parts[static_cast<size_t>(group.parts[i])].HasItem()) return true;
  return false;
}

template <size_t N>
bool CharSelListHolds(const int (&list)[N], int value) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

}  // namespace

// The numbers are indexes into EquipmentPartList. Unfilled entries of parts are 0, which is also
// the weapon's index, so a loop must stop at count and not at the array's end.
const std::array<EquipmentGroup, 3> kEquipmentGroups = {{
    {"ARMAS", {0, 5}, 2},
    {"ARMADURA", {1, 2, 3, 4, 6}, 5},
    {"EXTRAS", {7, 8}, 2},
}};

CharSelectMetrics ComputeCharSelectMetrics(int width, int height) {
  CharSelectMetrics m;
  m.width = width;
  m.height = height;
  // The tighter side decides the scale, so the layout fits both ways: 1024 x 768 gives min(0.64,
  // 0.853) = 0.64, which rounds to 0.65.
  double s = std::min(width / 1600.0, height / 900.0);
  s = std::min(std::max(s, 0.62), 1.0);
  // Rounding follows the clamp, so a very small window's 0.62 ends as 0.6.
  s = CharSelRoundToTwentieth(s);
  m.s = static_cast<float>(s);
  // Text shrinks far less than the geometry: over the whole range of s, t is either 0.95 or 1.
  m.t = static_cast<float>(CharSelRoundToTwentieth(s * 0.1 + 0.9));
  m.compact = width < 1100 || height < 720;
  return m;
}

// Every distance derives from the metrics, with the panel anchored to the right edge and centred
// vertically, but never starting above a tenth of the height. At 1600 x 900 with the default
// createHeight, s is 1, the panel's top is 223, and row 0 lies at (1242, 277), 290 x 60; each
// further row is 66 lower.
FloatRect RosterRowRect(const CharSelectMetrics& m, int slot, int createHeight) {
  const float s = m.s;
  const float W = static_cast<float>(m.width);
  const float H = static_cast<float>(m.height);
  const float rowW = std::max(200.0f, 290.0f * s);
  const float rowH = std::max(40.0f, 60.0f * s);
  const float pad = 10.0f * s + 4.0f;
  const float step = 5.0f * s + 1.0f + rowH;
  const float block = 4.0f * step + rowH;
  const float header = 28.0f * s + 6.0f;
  const float top = std::max(
      0.1f * H,
      (H - (6.0f * s + header + 2.0f * pad + block + 12.0f * s + static_cast<float>(createHeight))) * 0.5f - 10.0f * s);
  FloatRect r;
  r.x = W - rowW - pad - 40.0f * s - 14.0f;
  r.y = top + header + 6.0f * s + pad + static_cast<float>(slot) * step;
  r.w = rowW;
  r.h = rowH;
  return r;
}

// Uses the default create height, so it matches only rows placed with that same height. A point in
// the gap between two rows belongs to neither and gives -1.
int HitTestRosterAt(const CharSelectMetrics& m, float x, float y) {
  for (int n = 0; n < 5; ++n)
    if (RosterRowRect(m, n).Contains(x, y)) return n;
  return -1;
}

// Create and delete are centred as a pair under the last roster row, so a change in RosterRowRect
// moves them too. At 1600 x 900 row 4 ends at 601, which puts create at (1326, 627) and delete at
// (1394, 627).
std::array<ButtonPlace, 4> ArrangeCharSelButtons(const CharSelectMetrics& m) {
  const float s = m.s;
  const int W = m.width;
  const int H = m.height;
  constexpr int bw = kCharSelButtonWidth;
  constexpr int bh = kCharSelButtonHeight;
  std::array<ButtonPlace, 4> places{};
  places[kCharSelEnter].x = static_cast<int>(W * 0.5) - bw / 2;
  places[kCharSelEnter].y = static_cast<int>(H - 30.0f * s - 30.0f) - bh / 2;
  const FloatRect row0 = RosterRowRect(m, 0);
  const FloatRect row4 = RosterRowRect(m, 4);
  const int gap = static_cast<int>(10.0f * s + 4.0f);
  places[kCharSelCreate].x = static_cast<int>(row0.w * 0.5f + row0.x) - (gap + bw + bw) / 2;
  places[kCharSelCreate].y = static_cast<int>(10.0f * s + 4.0f + row4.y + row4.h + 12.0f * s);
  places[kCharSelDelete].x = places[kCharSelCreate].x + bw + gap;
  places[kCharSelDelete].y = places[kCharSelCreate].y;
  places[kCharSelMenu].x = static_cast<int>(18.0f * s + 6.0f);
  places[kCharSelMenu].y = static_cast<int>(H - 14.0f * s - 6.0f) - bh;
  return places;
}

void UpdateCardAnimation(CardAnimation& a, int selectedSlot, float now) {
  if (selectedSlot != a.slot) {
    a.slot = selectedSlot;
    a.t0 = now;
  }
  float p = (now - a.t0) / 0.45f;
  // A clock that runs backwards counts as finished, so the card rests in its final place instead
  // of being thrown off screen.
  if (p < 0.0f || p > 1.0f) p = 1.0f;
  a.e = 1.0f - (1.0f - p) * (1.0f - p);
  float q = (now - a.t0) / 0.55f;
  if (q < 0.0f || q > 1.0f) q = 1.0f;
  // The alpha is full once q reaches 1 / 2.4, about 0.23 seconds in, well before the slide and the
  // scale settle.
  a.A = std::min(2.4f * q, 1.0f);
  const float d = q - 1.0f;
  // An ease-out with overshoot: k starts at 0.8, peaks near 1.02 when q is about 0.58, and settles
  // at exactly 1.
  a.k = 0.8f + 0.2f * (1.0f + 2.70158f * d * d * d + 1.70158f * d * d);
}

EquipmentPartList EmptyEquipmentParts() {
  static constexpr const char* kLabels[kEquipmentParts] = {"Arma",     "Elmo",  "Armadura", "Calça", "Luvas",
                                                           "Mão esq.", "Botas", "Asa",      "Pet"};
  EquipmentPartList list{};
  for (size_t i = 0; i < list.size(); ++i) list[i].label = kLabels[i];
  return list;
}

bool EquipmentPart::HasItem() const {
  // The accepted range holds 8192 numbers, which is 16 groups of 512 as CardItemTier divides them.
  // ItemIndex is meaningful only when this returns true.
  return itemNumber >= assets::MODEL_ITEM && itemNumber - assets::MODEL_ITEM <= kLastItemIndex;
}

int EquipmentPart::ItemIndex() const { return itemNumber - assets::MODEL_ITEM; }

EquipmentPartList GetEquipmentParts(const world::CHARACTER& c) {
  EquipmentPartList list = EmptyEquipmentParts();
  // This order must match the labels, the indexes in kEquipmentGroups and the "0..6" limit in
  // SummarizeEquipment. The second weapon therefore sits at 5, between the gloves and the boots.
  const world::_PART_t* slots[kEquipmentParts] = {&c.Weapon[0],   &c.BodyPart[1], &c.BodyPart[2],
                                                  &c.BodyPart[3], &c.BodyPart[4], &c.Weapon[1],
                                                  &c.BodyPart[5], &c.Wing,        &c.Helper};
  for (size_t i = 0; i < list.size(); ++i) {
    const world::_PART_t& part = *slots[i];
    // The cast makes the number non-negative before it widens to int, so a Type of -1 would be
    // stored as 65535.
    list[i].itemNumber = static_cast<uint16_t>(part.Type);
    list[i].level = std::min<int>(part.Level, 15);
    list[i].excellent = part.ExcellentOption & 0x3F;
    list[i].ancient = part.AncientOption & 0x03;
  }
  return list;
}

// Empty slots are left out altogether, so they do not pull the average down. The wing and the pet
// still count towards the excellent and ancient totals.
EquipmentSummary SummarizeEquipment(const EquipmentPartList& parts) {
  EquipmentSummary summary;
  int sum = 0;
  int count = 0;
  for (size_t i = 0; i < parts.size(); ++i) {
    const EquipmentPart& part = parts[i];
    if (!part.HasItem()) continue;
    if (part.excellent != 0) ++summary.excellent;
    if (part.ancient != 0) ++summary.ancient;
    // The wing and the pet carry no refinement worth averaging.
    if (i <= 6) {
      sum += part.level;
      ++count;
    }
  }
  // Adding half the count rounds an integer division to nearest: levels 9 and 10 give (19 + 1) / 2
  // = 10. Without any counted item the average is 0, which also avoids dividing by zero.
  summary.averageLevel = count > 0 ? (sum + count / 2) / count : 0;
  return summary;
}

ItemEntryState ItemStateOf(const EquipmentPart& part) {
  if (!part.HasItem()) return ItemEntryState::kEmpty;
  // The ancient test comes first, so an item that is both ancient and excellent is shown as
  // ancient.
  if (part.ancient != 0) return ItemEntryState::kAncient;
  if (part.excellent != 0) return ItemEntryState::kExcellent;
  return ItemEntryState::kPlain;
}

// Stacks the card from top to bottom, each line built on the one before, so changing one offset
// moves everything below it. At 1600 x 900 the top is 180, c is 70, the equipment title falls at
// 347, the first group header at 371 and its first part at 393.
SelectedCardLayout LayoutSelectedCard(const CharSelectMetrics& m, float e, const EquipmentPartList* parts) {
  const float s = m.s;
  const float H = static_cast<float>(m.height);
  SelectedCardLayout l;
  // At e = 0 the card starts 34 pixels to the left of its resting place and reaches it at e = 1.
  l.x = 40.0f * s + 18.0f - (1.0f - e) * 34.0f;
  l.top = (m.compact ? 0.17f : 0.2f) * H;
  l.width = m.compact ? std::min(0.34f * static_cast<float>(m.width), 270.0f) : 380.0f * s + 50.0f;
  l.c = m.compact ? 44.0f : 64.0f * s + 6.0f;
  l.portraitWidth = l.c * kCharSelPortraitAspect;
  l.nameLine = l.top + 0.36f * l.c;
  l.classLine = l.top + 0.76f * l.c;
  l.stripLine = l.top + l.c + 12.0f * s;
  l.statsTop = l.stripLine + 10.0f * s;
  l.statsHeight = m.compact ? 30.0f : 40.0f * s + 4.0f;
  l.levelBarLine = l.statsTop + l.statsHeight + 9.0f * s;
  l.equipmentTitleLine = l.levelBarLine + 22.0f * s;
  l.rowHeight = m.compact ? 17.0f : 25.0f * s + 1.0f;

  const EquipmentPartList empty = EmptyEquipmentParts();
  const EquipmentPartList& list = parts != nullptr ? *parts : empty;
  // o is the lower edge of what has been placed so far; an entry's line is the middle of its row,
  // so o moves on by a full rowHeight after each part.
  float o = l.equipmentTitleLine + 10.0f * s;
  for (int g = 0; g < static_cast<int>(kEquipmentGroups.size()); ++g) {
    const EquipmentGroup& group = kEquipmentGroups[static_cast<size_t>(g)];
    // A compact card drops empty groups with their headers, and empty parts below, so its height
    // depends on the gear worn.
    if (m.compact && !CharSelGroupHasItem(group, list)) continue;
    const float headerLine = o + 14.0f * s;
    l.entries.push_back({true, g, headerLine});
    o = headerLine + 9.0f * s;
    for (int i = 0; i < group.count; ++i) {
      const int part = group.parts[i];
      if (m.compact && !list[static_cast<size_t>(part)].HasItem()) continue;
      l.entries.push_back({false, part, o + l.rowHeight / 2.0f});
      o += l.rowHeight;
    }
  }
  l.summaryLine = o + 18.0f * s;
  l.bottom = m.compact ? o + 6.0f : o + 32.0f * s;
  return l;
}

Rgba GetClassAccentColor(int classCode) {
  static constexpr Rgba kAccents[7] = {{0.4f, 0.62f, 1.0f, 1.0f}, {1.0f, 0.38f, 0.32f, 1.0f}, {0.4f, 1.0f, 0.55f, 1.0f},
                                       {0.8f, 0.45f, 1.0f, 1.0f}, {1.0f, 0.82f, 0.35f, 1.0f}, {1.0f, 0.5f, 0.8f, 1.0f},
                                       {1.0f, 0.62f, 0.25f, 1.0f}};
  // Only the low four bits select the base class: a code of 0x13 uses entry 3. Bases 7 to 15 take
  // the pale blue below.
  const int base = classCode & 0x0F;
  if (base >= 0 && base < 7) return kAccents[base];
  return {0.75f, 0.8f, 1.0f, 1.0f};
}

Rgba GetTierColor(int tier) {
  static constexpr Rgba kTiers[6] = {{1.0f, 1.0f, 1.0f, 1.0f},  {0.78f, 0.78f, 0.78f, 1.0f}, {0.3f, 1.0f, 0.3f, 1.0f},
                                     {0.3f, 0.65f, 1.0f, 1.0f}, {0.78f, 0.42f, 1.0f, 1.0f},  {1.0f, 0.84f, 0.0f, 1.0f}};
  return kTiers[tier >= 0 && tier < 6 ? tier : 0];
}

int FallbackShieldTier(int index) {
  static constexpr int t1[] = {0, 1, 4}, t2[] = {2, 3, 6}, t3[] = {5, 7, 8, 9, 10, 14}, t4[] = {11, 12, 15},
                       t5[] = {13, 16};
  if (CharSelListHolds(t1, index)) return 1;
  if (CharSelListHolds(t2, index)) return 2;
  if (CharSelListHolds(t3, index)) return 3;
  if (CharSelListHolds(t4, index)) return 4;
  if (CharSelListHolds(t5, index)) return 5;
  return 0;
}

int FallbackArmourTier(int index) {
  static constexpr int t1[] = {0, 2, 5, 10, 11}, t2[] = {4, 6, 8, 9, 12, 39},
                       t3[] = {1, 3, 7, 13, 14, 15, 25, 26, 40, 41, 59, 60}, t4[] = {16, 17, 18, 19, 20, 27, 42, 61},
                       t5[] = {21, 22, 23, 24, 28, 43, 73};
  if (CharSelListHolds(t1, index)) return 1;
  if (CharSelListHolds(t2, index)) return 2;
  if (CharSelListHolds(t3, index)) return 3;
  if (CharSelListHolds(t4, index)) return 4;
  if (CharSelListHolds(t5, index)) return 5;
  return 0;
}

// Either pointer may be null: CardItemTier then gives groups 0 to 5 tier 0 and uses the fallback
// tables for groups 6 to 11.
void SetItemTierHooks(ItemTierHook orDefault, ItemTierHook tier) {
  g_charSelTierOrDefault = orDefault;
  g_charSelTier = tier;
}

// Splits the index into a group and a place within it. Index 3077 is group 6, place 5; if the hook
// is missing or answers -1, the shield table gives tier 3. Groups 7 to 11 share one armour table,
// and groups 12 and above keep tier 0.
int CardItemTier(int itemIndex) {
  if (itemIndex < 0) return 0;
  const int group = itemIndex / 512;
  const int within = itemIndex % 512;
  int tier = 0;
  if (group <= 5) {
    tier = g_charSelTierOrDefault != nullptr ? g_charSelTierOrDefault(itemIndex) : 0;
  } else if (group == 6) {
    tier = g_charSelTier != nullptr ? g_charSelTier(itemIndex) : -1;
    if (tier == -1) tier = FallbackShieldTier(within);
  } else if (group <= 11) {
    tier = g_charSelTier != nullptr ? g_charSelTier(itemIndex) : -1;
    if (tier == -1) tier = FallbackArmourTier(within);
  }
  // A hook may answer outside the tier range; such a value becomes 0 so that it stays a valid
  // tier.
  return tier >= 0 && tier <= 5 ? tier : 0;
}

int GuildStatusTextNumber(int guildStatus) {
  switch (guildStatus) {
    case 32:
      return 1302;
    case 64:
      return 1301;
    case 128:
      return 1300;
    case 255:
      return 488;
    default:
      return 1330;
  }
}

std::string CutGuildText(const std::string& utf8) {
  return text::CutAtCharacterBoundaryOf(utf8, kCharSelGuildTextBytes, kCharSelUtf8CodePage);
}

std::string LimitItemName(const std::string& utf8, int n) {
  // Testing n first keeps a negative limit from turning into a huge size_t. A limit of 4 or less
  // means no limit at all.
  if (n <= 4 || static_cast<size_t>(n) >= utf8.size()) return utf8;
  return text::CutAtCharacterBoundaryOf(utf8, static_cast<size_t>(n - 1), kCharSelUtf8CodePage) + "…";
}

std::string GetClassMedallionClass(int classCode) {
  const int base = classCode & 0x0F;
  return "med m" + std::to_string(base <= 6 ? base : 0);
}

float RoundFontScale(float size) { return static_cast<float>(CharSelRoundToTwentieth(size)); }

}  // namespace qx::scenes
