// The mix recipe database: the recipes of "Data\Local\Mix.bmd" in fourteen
// sets (one per mix type), the mix box's items as the matcher sees them,
// exact and partial matching, the success-rate formulas, the zen cost, the
// server's rate overrides and the texts that describe a recipe and each of
// its item conditions. The client never decides a mix: it only tells the
// player what the box is good for.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qx::assets {
struct ITEM;
}

namespace qx::world {

inline constexpr int kMixTypes = 14;
inline constexpr int kMixHeaderSize = 56;
inline constexpr int kMixRecipeSize = 656;
inline constexpr int kMixConditions = 8;
inline constexpr int kMixTokens = 32;
inline constexpr int kMixBoxSlots = 32;
inline constexpr int kMixSockets = 5;
inline constexpr uint32_t kMixRecipesPerSetLimit = 1000;

struct MixCondition {
  int16_t min_type = 0, max_type = 0;
  int32_t min_level = 0, max_level = 0;
  int32_t min_option = 0, max_option = 0;
  int32_t min_durability = 0, max_durability = 0;
  int32_t min_count = 0, max_count = 0;
  uint32_t required_flags = 0;
};

// Kinds of formula tokens.
enum MixTokenKind : int32_t {
  kMixNumber = 0, kMixPlus = 1, kMixMinus = 2, kMixTimes = 3, kMixDivide = 4, kMixOpen = 5, kMixClose = 6,
  kMixIntegerPart = 7, kMixMaxRate = 32, kMixSumAll = 33, kMixSumWing1 = 34, kMixSumExcellent = 35,
  kMixSumEquipment = 36, kMixSumSet = 37, kMixFirstLevel = 38, kMixSumNonJewel = 39, kMixLuckBonus = 64,
};

struct MixToken {
  int32_t kind = 0;
  float value = 0.0f;
};

struct MixRecipe {
  int32_t index = 0;
  int32_t mix_number = 0;
  int32_t name_text = 0, name_text2 = 0, name_text3 = 0;
  int32_t description_text[3] = {};
  int32_t advice_text[3] = {};
  int32_t result_width = -1, result_height = -1;
  int32_t required_level = 0;
  uint8_t cost_type = 0;
  int32_t cost = 0;
  int32_t token_count = 0;
  MixToken tokens[kMixTokens] = {};
  int32_t max_rate = 0;
  uint8_t rule = 0;
  uint8_t bonus_items = 0;
  uint8_t extra_item = 0;
  MixCondition conditions[kMixConditions] = {};
  int32_t condition_count = 0;
};

// Decodes one unscrambled 656-byte record.
void ReadMixRecipeRecord(const uint8_t* record, MixRecipe& out);

// Reads a whole recipe file (header and records, each block unscrambled here)
// into the fourteen sets. False, with the sets as far as they got, for a
// count above 1000 or a record that comes up short (also a file shorter than
// its header); fault (when given) then says what is wrong in the words of the
// message box: empty, cut short, of another version, or damaged (a count the
// file has no room for). Records with more than 8 conditions or 32 tokens are dropped.
bool ParseMixRecipeFile(const uint8_t* data, size_t size, std::array<std::vector<MixRecipe>, kMixTypes>& sets,
                        std::string* fault = nullptr);

class CMixItem {
 public:
  virtual ~CMixItem() = default;
  void Reset();
  // The item as the matcher sees it, with its mix value.
  void SetItem(const assets::ITEM& item, uint32_t itemValue);

  int16_t type = 0;
  int32_t level = 0, option = 0, durability = 0;
  uint32_t flags = 0;
  int32_t count = 0, work_count = 0;
  bool luck = false, is_equipment = false, is_stackable = false;
  bool wing1 = false, wing2 = false, wing3 = false;
  uint32_t value = 0;
  bool is_bonus = false, is_extra = false, is_jewel = false;
  uint8_t extra_flag = 0;
  bool excellent_6693 = false;
  uint16_t harmony_option = 0, harmony_level = 0;
  int32_t socket_count = 0;
  uint8_t socket_option[kMixSockets] = {};
  uint8_t socket_level[kMixSockets] = {};
  int32_t seed_option = 255;
};

// The value the mix counts an item at: fixed for five jewels, else its price (mode 0).
uint32_t MixValueOf(const assets::ITEM& item);

class CMixItemInventory {
 public:
  virtual ~CMixItemInventory() = default;
  void Clear() { count_ = 0; }
  // Merges with an equal slot or fills the next free one; ignored when all 32 are used.
  void AddItem(const assets::ITEM& item);
  int Count() const { return count_; }
  CMixItem* Items() { return items_.data(); }
  const CMixItem& At(int i) const { return items_[static_cast<size_t>(i)]; }

 private:
  std::array<CMixItem, kMixBoxSlots> items_{};
  int count_ = 0;
};

class CMixRecipes {
 public:
  virtual ~CMixRecipes() = default;

  void Add(const MixRecipe& recipe) { recipes.push_back(recipe); }
  void ResetState();
  void Clear();

  // The matched recipe's mix number, or -1 without a match.
  int FindCurrentRecipe(int count, CMixItem* items);
  void FindMostLikelyRecipe(int count, CMixItem* items);
  bool IsRecipeMatched(const MixRecipe& recipe, int count, CMixItem* items);
  int ScoreRecipe(const MixRecipe& recipe, int count, CMixItem* items);
  bool CanAcceptItem(const CMixItem& item) const;
  void CountBonusItems(int count, const CMixItem* items);
  void CountExtraItems(int count, const CMixItem* items);

  const MixRecipe* GetCurrentRecipe() const { return ByNumber(current); }
  const MixRecipe* GetMostLikelyRecipe() const { return ByNumber(most_likely); }
  int GetCurrentMixNumber() const;

  // Texts of the recipe (lines 1-2 of the name, 1-3 of description and advice); false for no line.
  bool GetRecipeName(std::string& out, int line) const;
  bool GetMostLikelyRecipeName(std::string& out, int line) const;
  bool GetRecipeDescription(std::string& out, int line) const;
  bool GetRecipeAdvice(std::string& out, int line) const;
  // The text of condition i of the most likely recipe and its colour class
  // 0-3 (0: no such line; 1 red, 2 pale blue, 3 yellow).
  int GetConditionText(int condition, std::string& out, int itemCount) const;

  std::vector<MixRecipe> recipes;
  int current = 0, most_likely = 0;
  int rate = 0;
  uint32_t cost = 0;
  bool luck_present = false;
  uint32_t sum_all = 0, sum_excellent = 0, sum_equipment = 0, sum_wing1 = 0, sum_set = 0, sum_non_jewel = 0;
  int first_level = 0, first_type = 0;
  int first_socket_count = 0;
  uint8_t first_socket_option[kMixSockets] = {255, 255, 255, 255, 255};
  uint8_t first_socket_level[kMixSockets] = {};
  uint16_t bonus_count = 0, extra_count = 0;
  int need[kMixConditions] = {};
  int remaining[kMixConditions] = {};
  int parse_pos = 0;
  const MixRecipe* parse_recipe = nullptr;

 private:
  const MixRecipe* ByNumber(int number) const;
  bool IsGated(const MixRecipe& recipe) const;
  bool FormatRecipeName(const MixRecipe& recipe, std::string& out, int line, bool forMostLikely) const;
  void CopyFirstItem(const CMixItem& item);
  float Expression();
  float Term();
  float Factor();
  float TokenValue(int kind, float value) const;
  int ComputeRate(const MixRecipe& recipe);
};

// The mix window sets the mix type before it opens; the grid's items are fed
// in every frame and the results read back.
class CMixRecipeMgr {
 public:
  virtual ~CMixRecipeMgr() = default;

  // Loads "Data\Local\Mix.bmd"; a missing, cut, damaged or incompatible
  // file ends the client (exit code 1) with a box naming the file and its fault.
  void OpenRecipeFile(const std::string& path);
  // Fills the sets from the file's bytes; false (fault said as ParseMixRecipeFile says it) for a file it refuses.
  bool LoadRecipeBytes(const uint8_t* data, size_t size, std::string* fault = nullptr);

  int GetMixType() const { return mixType_; }
  // Types outside 0-13 keep no set (the window shows its "other" texts).
  void SetMixType(int type) { mixType_ = type; }
  CMixRecipes& Current() { return sets_[static_cast<size_t>(mixType_ >= 0 && mixType_ < kMixTypes ? mixType_ : 0)]; }
  CMixRecipes& Set(int type) { return sets_[static_cast<size_t>(type)]; }

  void ClearItems() { box_.Clear(); }
  void AddItem(const assets::ITEM& item) { box_.AddItem(item); }
  int CheckRecipe();
  bool IsMixSource(const assets::ITEM& item);
  bool IsEmptyBox() const { return emptyBox_; }
  int GetMixStorageCode() const;
  int GetSeedSphereOption(int n) const;
  int GetTargetSocketSeed(int n);
  int SocketSlot() const { return socketSlot_; }
  void SetSocketSlot(int slot) { socketSlot_ = slot; }
  uint8_t MixBonus() const { return mixBonus_; }
  void SetMixBonus(uint8_t percent) { mixBonus_ = percent; }
  CMixItemInventory& Box() { return box_; }
  const CMixItemInventory& Box() const { return box_; }

 private:
  std::array<CMixRecipes, kMixTypes> sets_{};
  CMixItemInventory box_;
  int mixType_ = 0;
  bool emptyBox_ = true;
  int socketSlot_ = 0;
  uint8_t mixBonus_ = 0;
};

CMixRecipeMgr& GetMixRecipeMgr();

// ---- Rate overrides sent by the server ----
struct MixRateEntry {
  int32_t enabled = 0;
  int32_t rate[4] = {};
};
std::array<MixRateEntry, 256>& GetMixRateTable();
void ClearMixRateTable();
// Ignored outside mix numbers 1-255.
void SetMixRate(int mixNumber, int enabled, int rate0, int rate1, int rate2, int rate3);

// ---- Settings of the level gate (client custom data) ----
// The highest item level the server lets mixes reach (recipes 3, 4, 22, 23,
// 49, 50 of the chaos mix need 10-15) and the mix switch byte (recipes 38
// and 39 exist only while it is 0). Default 15 and 0: every recipe exists.
void SetMixGateSettings(int maxItemLevel, int mixSwitch);

// ---- Neighbours the recipe texts and costs ask ----
// The harmony option's restore cost for an item kind (0-2), option kind and level; 0 when unknown.
using MixHarmonyRestoreCost = uint32_t (*)(int itemKind, int optionKind, int level);
void SetMixHarmonyRestoreCost(MixHarmonyRestoreCost cost);
// The display name of an item type at a level.
using MixItemNameFormatter = std::string (*)(int type, int level);
void SetMixItemNameFormatter(MixItemNameFormatter formatter);
// The name the recipe texts use: the formatter's, else the item table's name
// with " +level".
std::string MixItemNameOf(int type, int level);

// Formats a text from the text table with the given values (never as a printf format).
std::string MixTextOf(int number);

}  // namespace qx::world
