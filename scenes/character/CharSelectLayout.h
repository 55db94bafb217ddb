// The geometry and the small rules of the character selection window, kept
// free of drawing so they can be checked by table: the window metrics, the
// roster rows, the button places, the card animation and layout, the
// equipment list and its summary, the accent and tier colours, the guild
// text and the byte-limited item names.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qx::world {
class CHARACTER;
}

namespace qx::scenes {

struct CharSelectMetrics {
  int width = 0;   // W, window pixels
  int height = 0;  // H
  float s = 1.0f;  // scale 0.62..1 in steps of 0.05
  float t = 1.0f;  // text scale
  bool compact = false;
};
CharSelectMetrics ComputeCharSelectMetrics(int width, int height);

struct FloatRect {
  float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
  bool Contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

inline constexpr int kCharSelButtonWidth = 54;
inline constexpr int kCharSelButtonHeight = 30;
enum CharSelButton : int { kCharSelCreate = 0, kCharSelMenu = 1, kCharSelEnter = 2, kCharSelDelete = 3 };

// Row n (0..4) of the roster panel; the create button's height enters the
// panel's vertical centring.
FloatRect RosterRowRect(const CharSelectMetrics& m, int slot, int createHeight = kCharSelButtonHeight);
// The roster row under (x, y), -1 for none.
int HitTestRosterAt(const CharSelectMetrics& m, float x, float y);

struct ButtonPlace {
  int x = 0, y = 0;
};
// Top-left corners of the create, menu, enter and delete buttons (all 54 x 30).
std::array<ButtonPlace, 4> ArrangeCharSelButtons(const CharSelectMetrics& m);

// ---- Card animation ----
struct CardAnimation {
  int slot = 0;
  float t0 = 0.0f;
  float e = 1.0f;  // slide 0..1
  float A = 1.0f;  // alpha 0..1
  float k = 1.0f;  // scale 0.8..1 (with overshoot)
};
// now in seconds; a new selection restarts the animation at now.
void UpdateCardAnimation(CardAnimation& animation, int selectedSlot, float now);

// ---- Equipment ----
inline constexpr int kEquipmentParts = 9;
inline constexpr int kLastItemIndex = 8191;

struct EquipmentPart {
  const char* label = "";
  int itemNumber = -1;  // model number of the part slot
  int level = 0;
  int excellent = 0;  // 6 bits
  int ancient = 0;    // 2 bits
  bool HasItem() const;
  int ItemIndex() const;
};
using EquipmentPartList = std::array<EquipmentPart, kEquipmentParts>;
// The nine part slots, weapon first: "Arma", "Elmo", "Armadura", "Calça",
// "Luvas", "Mão esq.", "Botas", "Asa", "Pet".
EquipmentPartList GetEquipmentParts(const world::CHARACTER& character);
// The part labels alone (an empty list).
EquipmentPartList EmptyEquipmentParts();

struct EquipmentGroup {
  const char* header;
  int parts[5];
  int count;
};
extern const std::array<EquipmentGroup, 3> kEquipmentGroups;

struct EquipmentSummary {
  int excellent = 0;
  int ancient = 0;
  int averageLevel = 0;  // parts 0..6, rounded half up
};
EquipmentSummary SummarizeEquipment(const EquipmentPartList& parts);

enum class ItemEntryState { kEmpty, kAncient, kExcellent, kPlain };
ItemEntryState ItemStateOf(const EquipmentPart& part);

// ---- Card layout ----
struct CardEntry {
  bool header = false;
  int index = 0;  // group 0..2 or part 0..8
  float line = 0.0f;
};
struct SelectedCardLayout {
  float x = 0, top = 0, width = 0, c = 0, portraitWidth = 0;
  float nameLine = 0, classLine = 0, stripLine = 0, statsTop = 0, statsHeight = 0;
  float levelBarLine = 0, equipmentTitleLine = 0, rowHeight = 0;
  std::vector<CardEntry> entries;  // at most 12
  float summaryLine = 0, bottom = 0;
};
// parts null: every group and part of a character without items.
SelectedCardLayout LayoutSelectedCard(const CharSelectMetrics& m, float e, const EquipmentPartList* parts);

// ---- Colours and texts ----
struct Rgba {
  float r = 1, g = 1, b = 1, a = 1;
};
Rgba GetClassAccentColor(int classCode);
// Tier 0..5 (others clamp to 0).
Rgba GetTierColor(int tier);
// The fallback tier of an index within group 6 (shields) or 7..11 (armour).
int FallbackShieldTier(int index);
int FallbackArmourTier(int index);
// The tier of an item index (group = index / 512); the item-tier hooks
// answer -1 while the item texts are not loaded.
int CardItemTier(int itemIndex);
// The item-tier seams: GetItemTierOrDefault and GetItemTier by item index.
using ItemTierHook = int (*)(int itemIndex);
void SetItemTierHooks(ItemTierHook orDefault, ItemTierHook tier);

// The global text number of a guild status.
int GuildStatusTextNumber(int guildStatus);
// The guild text cut to 95 bytes on a whole character.
std::string CutGuildText(const std::string& utf8);
// An item name limited to n bytes: when 4 < n < its length, its first n - 1
// bytes (never half a character) and "…".
std::string LimitItemName(const std::string& utf8, int n);
// "med m" and the base class 0..6, else "med m0".
std::string GetClassMedallionClass(int classCode);
// Rounds a font size to 0.05.
float RoundFontScale(float size);

}  // namespace qx::scenes
