/*
 * Runs the item hotkey slots of the HUD: which inventory item each slot stands for, where the
 * slots sit, and how cooldowns, counts and the auto-potion effect are drawn on them. LayoutSlots
 * sets the positions and slotCount_, which bounds SetSlot and the drawing loops, so it has to run
 * before them. Drawing asks GetHotKeyItem for an item position or a total, and that turns a slot's
 * type and level into a range of types to search for. Slot 4 is stored per character name in the
 * custom config, while the cooldown state is one object shared through PotionCooldown.
 */
#include "ui/hud/ItemHotKey.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <cstdio>
#include <cstring>

#include "app/ClientClock.h"
#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "app/ConfigCache.h"
#include "app/IniFile.h"
#include "assets/InventoryItem.h"
#include "net/requests/InventoryWindows.h"
#include "ui/hud/HudFont.h"
#include "ui/hud/HudMetrics.h"
#include "ui/hud/HudNeighbours.h"
#include "ui/kit/DeferredDraws.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/items/ItemStackTable.h"

namespace qx::ui::hud {

namespace {

constexpr int kHpLow = 7168, kHpHigh = 7171;
constexpr int kManaLow = 7172, kManaHigh = 7174;
// Inventory positions run on across the grids: 0 to 63 is the main grid, 64 to 95 the first
// extension, 96 to 127 the second.
constexpr int kMainGridItems = 64;
constexpr int kExtensionGridItems = 32;

bool IsHpType(int t) { return t >= kHpLow && t <= kHpHigh; }
bool IsManaType(int t) { return t >= kManaLow && t <= kManaHigh; }

// The active grids: the main one, then the extension pages the custom data opens.
int ActiveGridCount() {
  const client::ClientCustomData& data = client::GetClientCustomData();
  if (!data.Flag20()) return 1;
  // The feature byte is held to 0 through 4, so at most five grids are searched and the highest
  // position is 191.
  return 1 + std::clamp<int>(data.FeatureByte(21), 0, 4);
}

int GridStart(int grid) { return grid == 0 ? 0 : kMainGridItems + (grid - 1) * kExtensionGridItems; }
int GridSize(int grid) { return grid == 0 ? kMainGridItems : kExtensionGridItems; }

// Gives an empty string when there is no hero, so callers test the first character instead of a
// pointer.
const char* HeroName() { return world::Hero != nullptr ? world::Hero->Name : ""; }

}  // namespace

// One instance for the whole program, created on first use. Callers get a reference to it, so a
// change made through one is seen by the others.
PotionCooldownState& PotionCooldown() {
  static PotionCooldownState state;
  return state;
}

// The gate for what a slot may hold: SetSlot clears the slot for other types, and LoadSettings
// ignores a stored type that fails it.
bool IsHotKeyItemType(int t) {
  return (t >= 7168 && t <= 7178) || t == 7188 || (t >= 7203 && t <= 7208) || (t >= 7214 && t <= 7218) ||
         t == 7238 || t == 7239 || (t >= 7246 && t <= 7250) || (t >= 7253 && t <= 7255) || t == 7262 || t == 7301;
}

// Tells RenderOverlays which cooldown applies: 1 for the HP one, 2 for the mana one, 3 for the
// smaller of the two, 0 for none. Types are taken relative to 7168, so 7203 is number 35 and gives
// 2, while 7206 is number 38 and gives 3.
int PotionKind(int itemType) {
  if (itemType < 14 * 512 || itemType >= 15 * 512) return 0;
  switch (itemType - 14 * 512) {
    case 0: case 1: case 2: case 3: case 70: return 1;
    case 35: case 36: case 37: case 133: return 2;
    case 38: case 39: case 40: return 3;
    default: return 0;
  }
}

// Makes a character name usable as an ini key by writing characters that have a meaning in the
// file as a percent sign and two hex digits: "a=b" becomes "a%3Db". The percent sign is escaped as
// well, so a name that already reads "a%3Db" becomes "a%253Db" and the two keep separate keys.
std::string PotionIniKey(const std::string& name) {
  static constexpr char kUnsafe[] = "]=;[%\r\n";
  // The explicit length leaves out the array's closing zero, which would otherwise count as one of
  // the characters to look for.
  if (name.find_first_of(kUnsafe, 0, sizeof kUnsafe - 1) == std::string::npos) return name;
  std::string key;
  for (char c : name) {
    if (std::memchr(kUnsafe, c, sizeof kUnsafe - 1) != nullptr) {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
      key += escaped;
    } else {
      key += c;
    }
  }
  return key;
}

// Gives the types a slot accepts because of the item assigned to it: a single type, or one of the
// families 7203 to 7205 and 7206 to 7208. On false, high and low are left untouched and
// GetHotKeyItem turns to SlotRule.
bool CNewUIItemHotKey::GetSlotTypeRange(int slot, int& high, int& low) const {
  if (slot < 0 || slot >= kMaxSlots) return false;
  const int t = slots_[slot].itemType;
  const int level = slots_[slot].itemLevel;
  if ((t == 7188 && level == 0) || (t >= 7175 && t <= 7178) || (t >= 7214 && t <= 7218) || t == 7238 ||
      t == 7239 || (t >= 7246 && t <= 7250) || (t >= 7253 && t <= 7255) || t == 7262 || t == 7301) {
    high = low = t;
    return true;
  }
  if (t >= 7203 && t <= 7205) {
    low = 7203, high = 7205;
    return true;
  }
  if (t >= 7206 && t <= 7208) {
    low = 7206, high = 7208;
    return true;
  }
  return false;
}

namespace {

// Declared ahead because RenderSlotBackgrounds uses it before its definition further down.
void GlowDisc(float cx, float cy, float radius, float intensity, float r, float g, float b, int segments);
constexpr float kPi = 3.14159265358979f;

// The slot's own rule; false for no range at all.
bool SlotRule(int slot, int t, int& high, int& low) {
  // Slots 0 to 3 have a default for when no HP or mana item is assigned: HP, mana, type 7176 and
  // the 7203 family. Slot 4 has none, so while it is unassigned with type -1 it yields no range
  // and stays empty.
  const bool hp = IsHpType(t), mana = IsManaType(t);
  auto set = [&](int l, int h) {
    low = l, high = h;
    return true;
  };
  switch (slot) {
    case 0: return mana ? set(kManaLow, kManaHigh) : set(kHpLow, kHpHigh);
    case 1: return hp ? set(kHpLow, kHpHigh) : set(kManaLow, kManaHigh);
    case 2: return hp ? set(kHpLow, kHpHigh) : mana ? set(kManaLow, kManaHigh) : set(7176, 7176);
    case 3: return hp ? set(kHpLow, kHpHigh) : mana ? set(kManaLow, kManaHigh) : set(7203, 7205);
    case 4:
      if (hp) return set(kHpLow, kHpHigh);
      if (mana) return set(kManaLow, kManaHigh);
      if (t < 7168) return false;
      return set(t, t);
    default: return false;
  }
}

}  // namespace

// For a stackable item Durability is the number of pieces in the stack. Types 7177, 7178 and 7188
// count as one piece when no stack rule applies or the stack value is 0.
int CNewUIItemHotKey::CountOf(const assets::ITEM& item) const {
  if (const world::StackableItemRule* rule = world::ItemStackTable::FindByType(item.Type, item.ItemLevel());
      rule != nullptr && item.Durability != 0)
    return item.Durability;
  if (item.Type == 7177 || item.Type == 7178 || item.Type == 7188) return 1;
  return item.Durability;
}

// One search with two results: the position of the item to use, or with countMode the total over
// all matches. A failed search gives -1 for a position and 0 for a count; position 0 is valid, so
// callers must test for less than 0.
int CNewUIItemHotKey::GetHotKeyItem(int slot, bool countMode) const {
  if (slot < 0 || slot >= kMaxSlots) return countMode ? 0 : -1;
  int high = 0, low = 0;
  // The range from the assigned item is tried first, and the slot's own rule is consulted just
  // when that gives none.
  if (!GetSlotTypeRange(slot, high, low) && !SlotRule(slot, slots_[slot].itemType, high, low)) return countMode ? 0 : -1;
  network::IInventoryWindows& inventory = network::InventoryWindows();
  const int grids = ActiveGridCount();
  const int level = slots_[slot].itemLevel;
  int count = 0;
  // Higher types come first, then the main grid before the extensions, then the last cell before
  // the first. A 7170 at position 5 is therefore chosen before a 7168 at position 60.
  for (int t = high; t >= low; --t) {
    const bool anyLevel = IsHpType(t);
    for (int grid = 0; grid < grids; ++grid) {
      for (int i = GridSize(grid) - 1; i >= 0; --i) {
        const int position = GridStart(grid) + i;
        const assets::ITEM* item = inventory.FindItem(position);
        if (item == nullptr || item->Type != t) continue;
        // HP items match at any level; every other type must have the level stored in the slot,
        // for counting too.
        if (!anyLevel && item->ItemLevel() != level) continue;
        if (!countMode) return position;
        count += CountOf(*item);
      }
    }
  }
  return countMode ? count : -1;
}

// Returns the first slot whose current item is in the healing list. Slot 0 is also the answer when
// none is, so the result can be used as an index without a check.
int CNewUIItemHotKey::FindHealingPotionSlot() const {
  static constexpr int kHealing[] = {7171, 7170, 7169, 7168, 7206, 7207, 7208, 7238, 7262};
  for (int i = 0; i < slotCount_; ++i) {
    const int position = GetHotKeyItem(i, false);
    if (position < 0) continue;
    const assets::ITEM* item = network::InventoryWindows().FindItem(position);
    if (item != nullptr && std::find(std::begin(kHealing), std::end(kHealing), item->Type) != std::end(kHealing))
      return i;
  }
  return 0;
}

void CNewUIItemHotKey::LayoutSlots(int hudLook) {
  const float x0 = ClassicFrameX();
  // The layouts are given for a height of 480 and move with the bottom edge: at a height of 600, y
  // 453 becomes 573.
  const float h = client::GetScreenHeight() - 480.0f;
  auto place = [&](int count, const float* xs, float y, const float* cxs, float cy) {
    slotCount_ = count;
    for (int i = 0; i < count; ++i) {
      slots_[i].x = x0 + xs[i], slots_[i].y = h + y;
      slots_[i].countX = x0 + cxs[i], slots_[i].countY = h + cy;
    }
  };
  if (hudLook == 1 || hudLook == 2) {
    static constexpr float xs[] = {210, 240, 270}, cxs[] = {226, 257, 288};
    place(3, xs, 453, cxs, 447);
  } else if (hudLook == 6) {
    const HudMetrics& m = CurrentHudMetrics();
    slotCount_ = 5;
    for (int i = 0; i < 5; ++i) {
      // Look 6 places five slots in art units through the metrics, 51.25 apart: 681, 732.25 and so
      // on to 886. The other looks have three or four slots, so slot 4 is out of reach of loops
      // bounded by slotCount_.
      slots_[i].x = m.ArtX(681.0f + 51.25f * static_cast<float>(i));
      slots_[i].y = m.ArtY(112.0f);
      slots_[i].countX = slots_[i].x + m.itemSlotSize / 2.0f;
      slots_[i].countY = slots_[i].y - 10.0f;
    }
  } else if (hudLook == 3 || hudLook == 4) {
    static constexpr float xs[] = {188, 217, 246, 275}, cxs[] = {203, 232, 261, 290};
    place(4, xs, 445, cxs, 457);
  } else {
    static constexpr float xs[] = {10, 48, 86, 124}, cxs[] = {30, 68, 106, 144};
    place(4, xs, 443, cxs, 457);
  }
}

void CNewUIItemHotKey::LoadSettings() {
  const char* name = HeroName();
  // The name check makes repeated calls cheap: the config is read once per character and again
  // when the hero's name changes. Without a hero nothing is touched.
  if (name[0] == 0 || std::strncmp(name, characterName_, 15) == 0) return;
  std::strncpy(characterName_, name, 15);
  // strncpy adds no terminator when the name fills all 15 characters, so it is set by hand.
  characterName_[15] = 0;
  // Cleared before reading, so a character without a valid entry starts with an empty slot instead
  // of the previous character's item.
  slots_[4].itemType = -1;
  slots_[4].itemLevel = 0;
  char buffer[32] = {};
  clientconfig::ReadIniString(clientconfig::kCustomConfigPath, "POTIONT", PotionIniKey(characterName_), "", buffer,
                              sizeof buffer);
  int type = 0, level = 0;
  // Both numbers must be present and the type allowed: "7206,0" is accepted, while "7206" alone or
  // an unknown type leaves the slot empty. The level is cut to its low four bits.
  if (std::sscanf(buffer, "%d,%d", &type, &level) == 2 && type >= 7168 && IsHotKeyItemType(type)) {
    slots_[4].itemType = type;
    slots_[4].itemLevel = level & 15;
  }
}

void CNewUIItemHotKey::SaveSettings() {
  if (characterName_[0] == 0) LoadSettings();
  // Still no name after the load means there is no hero, and nothing is written under an empty
  // key.
  if (characterName_[0] == 0) return;
  char value[32];
  std::snprintf(value, sizeof value, "%d,%d", slots_[4].itemType, slots_[4].itemLevel);
  clientconfig::WriteIniValue(clientconfig::kCustomConfigPath, "POTIONT", PotionIniKey(characterName_), value);
}

// Slots beyond the current layout are ignored. A type that may not sit in a slot clears it, so
// passing -1 is a way to empty one. The level keeps four bits, so 17 is stored as 1.
void CNewUIItemHotKey::SetSlot(int slot, int type, int level) {
  if (slot < 0 || slot >= slotCount_) return;
  if (!IsHotKeyItemType(type)) {
    slots_[slot].itemType = -1;
    slots_[slot].itemLevel = 0;
    return;
  }
  slots_[slot].itemType = type;
  slots_[slot].itemLevel = level & 15;
}

void CNewUIItemHotKey::RenderSlotBackgrounds(int hudLook, bool autoHp) {
  if (hudLook != 6) return;
  // Called on every draw in look 6, which brings in the stored slot 4 once the hero's name is
  // known.
  LoadSettings();
  const float s = CurrentHudMetrics().scale;
  IKitDrawLayer& draw = KitDraw();
  for (int i = 0; i < slotCount_; ++i) {
    if (GetHotKeyItem(i, false) < 0) continue;
    const Slot& slot = slots_[i];
    draw.SetColor(0.075f, 0.07f, 0.08f, 1.0f);
    // Two rectangles of 21.5 units meet at 23.5 and together form the 42 by 43 area that the glow
    // and the auto-potion frame also use.
    draw.ColorRect(slot.x + 3 * s, slot.y + 2 * s, 42 * s, 21.5f * s, 0.0f, 0, true);
    draw.SetColor(0.045f, 0.042f, 0.05f, 1.0f);
    draw.ColorRect(slot.x + 3 * s, slot.y + 23.5f * s, 42 * s, 21.5f * s, 0.0f, 0, true);
  }
  if (autoHp) {
    // The glow disc under the healing-potion slot.
    const Slot& slot = slots_[FindHealingPotionSlot()];
    // The slot is in UI units but the fan takes pixels, so position and size are scaled here.
    const float bx = (slot.x + 3 * s) * KitScaleX(), by = (slot.y + 2 * s) * KitScaleY();
    const float bw = 42 * s * KitScaleX(), bh = 43 * s * KitScaleY();
    // p makes one full turn in 3000 ms and the sine runs at twice that, so the glow pulses every
    // 1.5 seconds and does not jump when the tick wraps. Its strength moves between 0.182 and
    // 0.26.
    const float p = static_cast<float>(client::GetClientTickCount() % 3000) / 1000.0f * 2.0f * kPi / 3.0f;
    GlowDisc(bx + bw / 2, by + bh / 2, 0.46f * std::min(bw, bh), (std::sin(2 * p) * 0.15f + 0.85f) * 0.26f, 0.8f,
             0.86f, 1.0f, 12);
  }
  draw.EnableAlphaTestWhite();
}

namespace {

// A disc of colour c at centre intensity i fading to 0 at its rim (additive).
void GlowDisc(float cx, float cy, float radius, float intensity, float r, float g, float b, int segments) {
  std::vector<KitFanVertex> fan;
  fan.push_back({cx, cy, r * intensity, g * intensity, b * intensity, 1.0f});
  // The rim runs to i == segments inclusive, repeating the first rim point to close the disc: 12
  // segments make 14 vertices with the centre.
  for (int i = 0; i <= segments; ++i) {
    const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
    fan.push_back({cx + radius * std::cos(a), cy + radius * std::sin(a), 0, 0, 0, 1.0f});
  }
  KitDraw().ColorFan(fan.data(), static_cast<int>(fan.size()), true);
}

// A quad from an edge at intensity i (points a, b) to the parallel edge at 0 (points c, d).
void GlowStrip(float ax, float ay, float bx, float by, float dx, float dy, float i, const float (&rgb)[3]) {
  const KitFanVertex quad[4] = {{ax, ay, rgb[0] * i, rgb[1] * i, rgb[2] * i, 1},
                                {bx, by, rgb[0] * i, rgb[1] * i, rgb[2] * i, 1},
                                {bx + dx, by + dy, 0, 0, 0, 1},
                                {ax + dx, ay + dy, 0, 0, 0, 1}};
  KitDraw().ColorFan(quad, 4, true);
}

struct Point {
  float x, y;
};

// The polygon clipped to lo <= x + y <= hi.
std::vector<Point> ClipToDiagonalBand(const std::vector<Point>& polygon, float lo, float hi) {
  // Keeps the part of the polygon on one side of a diagonal by walking its edges: points on the
  // kept side are copied, and a crossing point is added where an edge changes sides. For sums of 0
  // and 10 and a limit of 4, t is -4 / -10 = 0.4. Differing sides also mean that dp and dq differ,
  // so the division is sound.
  auto clip = [](const std::vector<Point>& in, float limit, bool keepBelow) {
    std::vector<Point> out;
    for (size_t i = 0; i < in.size(); ++i) {
      const Point& p = in[i];
      const Point& q = in[(i + 1) % in.size()];
      const float dp = p.x + p.y - limit, dq = q.x + q.y - limit;
      const bool pin = keepBelow ? dp <= 0 : dp >= 0;
      const bool qin = keepBelow ? dq <= 0 : dq >= 0;
      if (pin) out.push_back(p);
      if (pin != qin) {
        const float t = dp / (dp - dq);
        out.push_back({p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t});
      }
    }
    return out;
  };
  return clip(clip(polygon, lo, false), hi, true);
}

// The part of the rectangle between two diagonals, its intensity rising
// linearly from 0 at x + y = from to peak at x + y = to (or falling when from > to).
void GleamFan(float x, float y, float w, float h, float from, float to, float peak, const float (&rgb)[3]) {
  const std::vector<Point> rect = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
  const std::vector<Point> part = ClipToDiagonalBand(rect, std::min(from, to), std::max(from, to));
  // The band can miss the rectangle or just touch a corner, which leaves too few points for an
  // area.
  if (part.size() < 3) return;
  std::vector<KitFanVertex> fan;
  for (const Point& p : part) {
    // Works in both directions, as the signs cancel: from 10 to 4, a point with sum 7 gets -3 / -6
    // = 0.5 of the peak. from and to must differ.
    const float k = std::clamp((p.x + p.y - from) / (to - from), 0.0f, 1.0f) * peak;
    fan.push_back({p.x, p.y, rgb[0] * k, rgb[1] * k, rgb[2] * k, 1.0f});
  }
  KitDraw().ColorFan(fan.data(), static_cast<int>(fan.size()), true);
}

// The point at a fraction of one clockwise lap of the rectangle's border,
// starting at the bottom-left corner and going up the left side.
Point BorderPoint(float x, float y, float w, float h, float lap) {
  // Wraps any lap into 0 to 1, negative ones included: -0.016 becomes 0.984. The spark's trail
  // relies on this when its head has just left the start corner.
  lap -= std::floor(lap);
  float d = lap * 2.0f * (w + h);
  if (d < h) return {x, y + h - d};
  d -= h;
  if (d < w) return {x + d, y};
  d -= w;
  if (d < h) return {x + w, y + d};
  d -= h;
  return {x + w - d, y + h};
}

}  // namespace

// Draws one frame of a 3 second loop from the tick alone, with no stored state. The rectangle is
// in pixels. The gleam takes the first second, the spark runs from 1.0 to 2.8, and the glow and
// borders are there throughout.
void RenderAutoPotionFrame(float x, float y, float w, float h, uint32_t tick) {
  const float t = static_cast<float>(tick % 3000) / 1000.0f;
  // Sizes are tuned for a 40 pixel slot, where u is 1 and the border k is 1.6 pixels. The border
  // never gets thinner than one pixel.
  const float u = std::min(w, h) / 40.0f;
  const float k = std::max(1.0f, 1.6f * u);
  IKitDrawLayer& draw = KitDraw();
  // 1. The glow outward from the edges, then a weaker one inward.
  static constexpr float kGlow[3] = {1.0f, 0.74f, 0.3f};
  // Pulses between 0.18 and 0.3 with a period of 1.5 seconds, so two whole waves fit the loop and
  // its restart is not visible.
  const float glow = (std::sin(t * 2.0f * kPi / 1.5f) * 0.2f + 0.8f) * 0.3f;
  for (int pass = 0; pass < 2; ++pass) {
    const float i = pass == 0 ? glow : glow * 0.6f;
    // The negative reach of the second pass turns each strip towards the inside of the slot.
    const float reach = pass == 0 ? 4.0f * u : -3.0f * u;
    GlowStrip(x, y, x + w, y, 0, -reach, i, kGlow);
    GlowStrip(x, y + h, x + w, y + h, 0, reach, i, kGlow);
    GlowStrip(x, y, x, y + h, -reach, 0, i, kGlow);
    GlowStrip(x + w, y, x + w, y + h, reach, 0, i, kGlow);
  }
  // 2. The gleam crossing the slot along its diagonal.
  if (t < 1.0f) {
    // ease goes from 0 to 1 with a slow start and end. c is the x + y value of the gleam's crest
    // and starts and ends 0.3 w beyond the corners: for a 40 by 40 slot at the origin it runs from
    // -12 to 92 and passes 40, the middle diagonal, at t = 0.5.
    const float ease = (3.0f - 2.0f * t) * t * t;
    const float c = (x + y - 0.3f * w) + ((x + w + y + h + 0.3f * w) - (x + y - 0.3f * w)) * ease;
    const float a = (std::sin(kPi * t) * 0.65f + 0.35f) * 0.75f;
    static constexpr float kWarm[3] = {1.0f, 0.95f, 0.82f};
    static constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
    // Each pair of calls puts a rising and a falling half on either side of c. The wide warm pair
    // reaches 0.3 w each way, and the narrow white pair forms the bright core.
    GleamFan(x, y, w, h, c - 0.3f * w, c, a, kWarm);
    GleamFan(x, y, w, h, c + 0.3f * w, c, a, kWarm);
    GleamFan(x, y, w, h, c - 0.07f * w, c, 0.9f * a, kWhite);
    GleamFan(x, y, w, h, c + 0.07f * w, c, 0.9f * a, kWhite);
  }
  // 3. The spark running round the border with its trail.
  if (t >= 1.0f && t < 2.8f) {
    // Fades in over 0.15 seconds and out over 0.2, so the spark neither pops up nor vanishes at
    // once.
    float fade = 1.0f;
    if (t < 1.15f) fade = (t - 1.0f) / 0.15f;
    if (t > 2.6f) fade = (2.8f - t) / 0.2f;
    // 0.9 seconds a lap gives two full laps within the 1.8 seconds.
    const float lap = (t - 1.0f) / 0.9f;
    // Ten discs from the tail to the head, each 0.016 of a lap apart. f rises from 0.1 to 1, and
    // because brightness goes with its square the tail fades much faster than it shrinks.
    for (int n = 9; n >= 0; --n) {
      const float f = 1.0f - static_cast<float>(n) / 10.0f;
      const Point p = BorderPoint(x, y, w, h, lap - 0.016f * static_cast<float>(n));
      GlowDisc(p.x, p.y, (f * 0.55f + 0.45f) * 6.5f * u, 0.85f * fade * f * f, 1.0f, 0.86f, 0.52f, 12);
    }
    const Point head = BorderPoint(x, y, w, h, lap);
    GlowDisc(head.x, head.y, 6.5f * u * 0.45f, 0.9f * fade, 1.0f, 1.0f, 1.0f, 12);
  }
  // 4. The solid border just outside the slot and the inner line.
  draw.EnableAlphaTest(false);
  draw.SetColor(0.97f, 0.8f, 0.4f, 1.0f);
  // The top and bottom bars include the corners, so the side bars need just the slot's height and
  // do not overlap them.
  draw.ColorRect(x - k, y - k, w + 2 * k, k, 0.0f, 0, false);
  draw.ColorRect(x - k, y + h, w + 2 * k, k, 0.0f, 0, false);
  draw.ColorRect(x - k, y, k, h, 0.0f, 0, false);
  draw.ColorRect(x + w, y, k, h, 0.0f, 0, false);
  const float inner = std::max(1.0f, u);
  const float inset = 1.5f * u + k;
  draw.SetColor(0.8f, 0.6f, 0.26f, 0.85f);
  draw.ColorRect(x + inset, y + inset, w - 2 * inset, inner, 0.0f, 0, false);
  draw.ColorRect(x + inset, y + h - inset - inner, w - 2 * inset, inner, 0.0f, 0, false);
  draw.ColorRect(x + inset, y + inset, inner, h - 2 * inset, 0.0f, 0, false);
  draw.ColorRect(x + w - inset - inner, y + inset, inner, h - 2 * inset, 0.0f, 0, false);
  draw.EnableAlphaTestWhite();
}

// Draws over the slots in three layers: the auto-potion frame, then the cooldown shade with its
// seconds and the plus sign, and last the counts, which stay readable on top.
void CNewUIItemHotKey::RenderOverlays(int hudLook, bool autoHp) {
  const HudMetrics& m = CurrentHudMetrics();
  const float s = m.scale;
  const float z = hudLook == 6 ? m.itemSlotSize : 20.0f;
  const uint32_t now = client::GetClientTickCount();
  IKitDrawLayer& draw = KitDraw();
  IKitTextRenderer& text = KitText();
  if (hudLook == 6 && autoHp) {
    const Slot& slot = slots_[FindHealingPotionSlot()];
    RenderAutoPotionFrame((slot.x + 3 * s) * KitScaleX(), (slot.y + 2 * s) * KitScaleY(), 42 * s * KitScaleX(),
                          43 * s * KitScaleY(), now);
  }
  const PotionCooldownState& cd = PotionCooldown();
  // Unsigned subtraction gives the right distance even when the tick counter wrapped between the
  // answer and now.
  const uint32_t elapsed = now - cd.answerTick;
  // What is left of the cooldown, not below zero: 3000 ms with 1200 elapsed leaves 1800. Until an
  // answer was received both stay 0 and no shade is drawn.
  const int hpLeft = cd.received ? std::max<int>(0, cd.hpCooldownMs - static_cast<int>(elapsed)) : 0;
  const int manaLeft = cd.received ? std::max<int>(0, cd.manaCooldownMs - static_cast<int>(elapsed)) : 0;
  // The windows drawn after the overlays take the face and colours they find:
  // the counts hand back what they were given.
  const void* foundFace = text.GetFontHandle();
  const uint32_t foundText = text.GetTextColor(), foundBg = text.GetBgColor();
  text.SetBgColor(0);
  text.SetFont(kKitFontNormal);
  for (int i = 0; i < slotCount_; ++i) {
    const int position = GetHotKeyItem(i, false);
    if (position < 0) continue;
    const assets::ITEM* item = network::InventoryWindows().FindItem(position);
    if (item == nullptr) continue;
    const Slot& slot = slots_[i];
    const int kind = PotionKind(item->Type);
    const int r = kind == 1 ? hpLeft : kind == 2 ? manaLeft : kind == 3 ? std::min(hpLeft, manaLeft) : 0;
    if (r > 0) {
      // 3000 ms covers the whole slot, so 1500 ms shades 10 of 20 units. The shade is anchored at
      // the bottom edge and its top sinks as time runs out.
      const float height = static_cast<float>(r) * z / 3000.0f;
      draw.SetColor(1.0f, 0.5f, 0.5f, 0.5f);
      draw.ColorRect(slot.x, slot.y + z - height, z, height, 0.0f, 0, true);
      draw.EnableAlphaTestWhite();
      char seconds[16];
      std::snprintf(seconds, sizeof seconds, "%.1f", static_cast<double>(r) / 1000.0);
      text.SetTextColor(HudColor(255, 245, 210, 255));
      text.RenderText(static_cast<int>(slot.x), static_cast<int>(slot.y + 0.35f * z), seconds, static_cast<int>(z), 0,
                      3);
    }
    // Marks the item the last answer was about for 3.5 seconds. The test is by type, so two slots
    // that resolve to the same type both show the sign.
    if (cd.received && cd.itemType == item->Type && elapsed <= 3500) {
      text.SetTextColor(HudColor(255, 205, 70, 255));
      text.RenderText(static_cast<int>(slot.x), static_cast<int>(slot.y), "+", static_cast<int>(z), 0, 4);
    }
  }
  for (int i = 0; i < slotCount_; ++i) {
    const int n = GetHotKeyItem(i, true);
    if (n <= 0) continue;
    const Slot& slot = slots_[i];
    if (hudLook == 6) {
      char label[24];
      // Long counts are cut to whole thousands without rounding: 9999 stays as it is, while 12999
      // becomes "12k".
      if (n >= 10000)
        std::snprintf(label, sizeof label, "%dk", n / 1000);
      else
        std::snprintf(label, sizeof label, "%d", n);
      text.SetFontHandle(GetHudFont(19, true, "PT Root UI Bold", 900, true));
      static constexpr int kOffsets[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
      const int x = static_cast<int>(slot.x), y = static_cast<int>(slot.y + 3 * s);
      text.SetTextColor(HudColor(0, 0, 0, 220));
      // The label is drawn eight times in a dark colour, one unit off in each direction, and then
      // once in light on top, which gives it an outline.
      for (const auto& o : kOffsets) text.RenderText(x + o[0], y + o[1], label, static_cast<int>(z), 0, 3);
      text.SetTextColor(HudColor(255, 246, 228, 255));
      text.RenderText(x, y, label, static_cast<int>(z), 0, 3);
    } else {
      const float scale = (hudLook == 3 || hudLook == 4) ? 0.85f : 1.0f;
      if (hudLook == 1 || hudLook == 2)
        draw.SetColor(1.0f, 0.95f, 0.75f, 1.0f);
      else
        draw.SetColor(1.0f, 1.0f, 1.0f, 1.0f);
      RenderNumber(slot.countX, slot.countY, n, scale);
    }
  }
  // Puts back the font and colours read before the first loop; both loops above change them.
  text.SetFontHandle(foundFace);
  text.SetTextColor(foundText);
  text.SetBgColor(foundBg);
  draw.EnableAlphaTestWhite();
}

}  // namespace qx::ui::hud
