// The mix expansion's data: the recipes the server lists, the material rules
// of the chosen recipe with their states, the 120-slot mix box and the rate,
// cost and special items of the recipe. It reads the 4F 02/04/05 answers,
// matches every rule against the boxed items and keeps the take-out that
// waits for its move result. The window (ui/mix/NewUIMixExpansion) draws it
// and sends the requests.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qx::assets {
struct ITEM;
}

namespace qx::world {
class CNewUIItemMng;
}

namespace qx::ui {

inline constexpr int kMixBoxSlots = 120;
inline constexpr uint16_t kMixNoSpecialItem = 8191;
inline constexpr int kMixRecipeBytes = 34;
inline constexpr int kMixRuleBytes = 24;
inline constexpr int kMixBoxEntryBytes = 14;

enum MixExpansionPhase : int { kMixExpansionIdle = 0, kMixExpansionMixing = 1, kMixExpansionBoxShown = 2 };
enum MixMaterialState : int { kMaterialMissing = 0, kMaterialWrongCount = 2, kMaterialMet = 3 };

struct MixRecipe {
  uint16_t id = 0;
  std::string name;
};

// The 24 bytes of one material rule as received.
struct MixMaterialRule {
  int32_t kind = 0;
  int32_t typeMin = 0, typeMax = 0;
  uint8_t levelMin = 0, levelMax = 0;
  uint8_t durabilityMin = 0, durabilityMax = 0;
  uint8_t needSkill = 0, needLuck = 0;
  uint8_t optionMin = 0, optionMax = 0;
  uint8_t needExcellent = 0, needAncient = 0;
  uint8_t countMin = 0, countMax = 0;

  static MixMaterialRule Decode(const uint8_t* bytes);
  // Every filter but the quantity accepts the item.
  bool Accepts(const assets::ITEM& item) const;
};

struct MixMaterial {
  int state = kMaterialMissing;
  int count = 0;
  std::string text;
  MixMaterialRule rule;
};

struct MixBoxSlot {
  assets::ITEM* item = nullptr;
  std::string name;
};

class MixExpansionState {
 public:
  explicit MixExpansionState(world::CNewUIItemMng* itemMng = nullptr) : itemMng_(itemMng) {}
  ~MixExpansionState();
  MixExpansionState(const MixExpansionState&) = delete;
  MixExpansionState& operator=(const MixExpansionState&) = delete;

  void SetItemManager(world::CNewUIItemMng* itemMng) { itemMng_ = itemMng; }

  // Whole 4F frames (C2: size in bytes 1-2, sub-code at 4) of `size` bytes.
  void ReceiveRecipeList(const uint8_t* frame, int size);
  void ReceiveRecipeDetails(const uint8_t* frame, int size);
  void ReceiveBoxContents(const uint8_t* frame, int size);

  // The server confirmed a move into box slot `slot`.
  bool AddToBox(int slot, const uint8_t* itemBytes);
  void RemoveFromBox(int slot, bool reevaluate);
  void ClearBox();
  int FirstFreeSlot() const;
  bool CanAcceptItem(const assets::ITEM& item) const;
  void EvaluateMaterials();
  // Every material rule is met (also without rules).
  bool AllMaterialsMet() const;
  // The rate shown: the recipe's base plus the special items, at most maxRate.
  int ShownRate() const;

  // A take-out waits for its move result.
  void BeginTakeOut(int slot);
  void CancelTakeOut();
  // The move into the inventory succeeded: the slot leaves the box.
  void FinishTakeOut();

  // The chosen recipe's id, or -1 for no valid choice.
  int SelectedRecipeId() const;
  bool HasSelection() const { return selectedRecipe >= 0; }

  int state = kMixExpansionIdle;
  int selectedRecipe = -1;
  int boxCount = 0;
  uint16_t rateBonus = 0;
  uint16_t specialItemA = kMixNoSpecialItem, specialItemB = kMixNoSpecialItem;
  uint16_t bonusPerSpecialA = 0;
  uint8_t baseRate = 100;
  uint8_t maxRate = 100;
  uint8_t currencyKind = 0;
  int32_t cost = 100000000;
  bool takeOutPending = false;
  int takeOutSlot = -1;
  std::array<uint32_t, kMixBoxSlots> boxKeys{};
  std::array<MixBoxSlot, kMixBoxSlots> boxItems{};
  std::vector<MixRecipe> recipes;
  std::vector<MixMaterial> materials;

 private:
  bool StoreInSlot(int slot, assets::ITEM* item);
  void MatchMaterial(MixMaterial& material, const assets::ITEM& item) const;

  world::CNewUIItemMng* itemMng_ = nullptr;
};

// The line of a material rule: the item or group name, its level, option and
// quantity ranges and the excellent and ancient marks.
std::string FormatMaterialText(const MixMaterialRule& rule);
// The fixed lines of recipes 240..248, or "" when the rule keeps its own text.
std::string FixedMaterialText(int recipeId, const MixMaterialRule& rule);

}  // namespace qx::ui
