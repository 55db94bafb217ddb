/*
 * Reads the masked recipe file into one list per mix type, reduces the items in the mix box to
 * comparable summaries, and finds both the recipe the box fulfils and the one it comes closest to.
 * A check first matches the conditions, then sums item values, then evaluates the recipe's token
 * formula for the rate and derives the cost from it. Matching and scoring use up each item's
 * work_count, so it is refilled from count before every recipe. Recipes are referred to by
 * position plus one, with 0 for none. Rate overrides, gate settings and the harmony cost hook are
 * shared state set from outside.
 */
#include "world/items/MixRecipeMgr.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "platform/ClientLogWrite.h"
#include "app/DataFileHelpers.h"
#include "app/ExitPaths.h"
#include "assets/CharacterAttribute.h"
#include "platform/ByteReader.h"
#include "platform/DataFileSystem.h"
#include "platform/TextConversion.h"
#include "world/items/ItemStackTable.h"
#include "world/JewelOfAction.h"
#include "world/items/ItemPrices.h"
#include "world/items/SocketItemMgr.h"

namespace qx::world {

namespace {

// With these defaults IsGated holds back no recipe.
struct MixGateSettings {
  int maxItemLevel = 15;
  int mixSwitch = 0;
};

MixGateSettings& MixGate() {
  static MixGateSettings settings;
  return settings;
}

// While no hook is set, recipes of cost type 'D' cost 0.
MixHarmonyRestoreCost& MixHarmonyCostHook() {
  static MixHarmonyRestoreCost hook = nullptr;
  return hook;
}

bool InTypeList(int type, std::initializer_list<int> list) {
  return std::find(list.begin(), list.end(), type) != list.end();
}

// For these types durability is read as the number of units in the stack.
bool IsMixStackType(int type) { return InTypeList(type, {7171, 7206, 7207, 7221, 7256, 7257, 7258, 7268}); }
bool IsMixJewelType(int type) { return InTypeList(type, {6159, 6174, 6175, 7181, 7182, 7184, 7190, 7199, 7210}); }
bool IsMixWing1(int type) { return (type >= 6144 && type <= 6146) || type == 6185; }
bool IsMixWing2(int type) { return (type >= 6147 && type <= 6150) || InTypeList(type, {6186, 6193, 6686}); }
bool IsMixWing3(int type) { return (type >= 6180 && type <= 6184) || type == 6187 || type == 6194; }
bool IsSeedSphereParityType(int type) { return type >= 6244 && type <= 6273; }

// Rule 'H' skips odd seed-sphere types, 'I' even ones.
bool SkippedByParity(uint8_t rule, int type) {
  if (!IsSeedSphereParityType(type)) return false;
  if (rule == 'H') return (type & 1) != 0;
  if (rule == 'I') return (type & 1) == 0;
  return false;
}

// All ranges include both ends. Flags are a minimum: required_flags 5 asks for bits 1 and 4, and
// further flags on the item do no harm.
bool PassesCondition(const MixCondition& c, const CMixItem& item) {
  if (item.type < c.min_type || item.type > c.max_type) return false;
  if (item.level < c.min_level || item.level > c.max_level) return false;
  if (item.durability < c.min_durability || item.durability > c.max_durability) return false;
  if (item.option < c.min_option || item.option > c.max_option) return false;
  for (uint32_t bit : {1u, 2u, 4u, 8u, 16u})
    if ((c.required_flags & bit) != 0 && (item.flags & bit) == 0) return false;
  return true;
}

// Run after the conditions have taken their items. Whatever still has a positive work_count was
// claimed by none and must be a bonus or extra item that the recipe admits with 'A'.
bool LeftoverAllowed(const MixRecipe& recipe, const CMixItem& item) {
  return item.work_count <= 0 || (item.is_bonus && recipe.bonus_items == 'A') ||
         (item.is_extra && recipe.extra_item == 'A');
}

// The types below level 4 that rule 'G' refuses.
bool IsLowLevelRefusedType(int t) {
  static constexpr int kRanges[][2] = {
      {0, 2},       {4, 4},       {512, 514},   {1024, 1026}, {1537, 1539}, {1541, 1542}, {2048, 2051},
      {2056, 2059}, {2560, 2562}, {3072, 3076}, {3078, 3079}, {3081, 3082}, {3584, 3584}, {3586, 3586},
      {3588, 3592}, {3594, 3596}, {4096, 4096}, {4098, 4098}, {4100, 4104}, {4106, 4108}, {4608, 4608},
      {4610, 4610}, {4612, 4616}, {4618, 4620}, {5120, 5120}, {5122, 5122}, {5124, 5128}, {5130, 5132},
      {5632, 5632}, {5634, 5634}, {5636, 5640}, {5642, 5644}};
  for (const auto& r : kRanges)
    if (t >= r[0] && t <= r[1]) return true;
  return false;
}

// Consulted when an item is offered to the box, not when recipes are matched. Rules without a case
// here accept everything; 'H' and 'I' are handled by SkippedByParity.
bool AcceptedByRule(uint8_t rule, const CMixItem& item) {
  switch (rule) {
    case 'B': return !InTypeList(item.type, {1030, 2054, 2567});
    case 'C': return item.extra_flag != 0;
    case 'D': return item.excellent_6693;
    case 'E': return !item.is_equipment && !item.wing1 && !item.wing2 && !item.wing3;
    case 'G': return item.level >= 4 || !IsLowLevelRefusedType(item.type);
    default: return true;
  }
}

// A float formula result as a whole percent: not finite or out of range gives 0.
int TruncateRate(float value) {
  // Converting a float that is not finite or does not fit an int is undefined, so both checks must
  // come before the cast.
  if (!std::isfinite(value)) return 0;
  // A double holds the int limits exactly, while a float would round 2147483647 up.
  const double truncated = std::trunc(static_cast<double>(value));
  if (truncated > static_cast<double>(std::numeric_limits<int>::max()) ||
      truncated < static_cast<double>(std::numeric_limits<int>::min()))
    return 0;
  return static_cast<int>(truncated);
}

void ReportMixFile(const std::string& text) {
  ClientLogWrite("%s\r\n", text.c_str());
  // The recipes are a start-up table the client cannot do without: the start-up failure code.
  client::RequestQuitWithMessageW(client::platform::Utf8ToWide(text).c_str(), u"", 0, 1);
}

}  // namespace

// ---- The file ---------------------------------------------------------------

void ReadMixRecipeRecord(const uint8_t* record, MixRecipe& r) {
  client::ByteReader in(record, kMixRecipeSize);
  in.I32(r.index);
  in.I32(r.mix_number);
  in.I32(r.name_text);
  in.I32(r.name_text2);
  in.I32(r.name_text3);
  for (int32_t& id : r.description_text) in.I32(id);
  for (int32_t& id : r.advice_text) in.I32(id);
  in.I32(r.result_width);
  in.I32(r.result_height);
  in.I32(r.required_level);
  // The cost type is a single byte at 56 and the integers resume at 60, so a second reader starts
  // there and skips the three bytes between.
  r.cost_type = record[56];
  client::ByteReader rest(record + 60, kMixRecipeSize - 60);
  rest.I32(r.cost);
  rest.I32(r.token_count);
  for (MixToken& token : r.tokens) {
    rest.I32(token.kind);
    rest.F32(token.value);
  }
  rest.I32(r.max_rate);
  // Three single-byte fields; the byte at 331 is passed over and the conditions start at 332.
  r.rule = record[328];
  r.bonus_items = record[329];
  r.extra_item = record[330];
  client::ByteReader conditions(record + 332, kMixRecipeSize - 332);
  for (MixCondition& c : r.conditions) {
    conditions.I16(c.min_type);
    conditions.I16(c.max_type);
    // The list order is the file's order: level, option, durability, count. With the two 16-bit
    // types and the flags, a condition takes 40 bytes.
    for (int32_t* field : {&c.min_level, &c.max_level, &c.min_option, &c.max_option, &c.min_durability,
                           &c.max_durability, &c.min_count, &c.max_count})
      conditions.I32(*field);
    conditions.U32(c.required_flags);
  }
  conditions.I32(r.condition_count);
}

// The header holds one record count per mix type, followed by the records type by type. On a
// refusal the sets keep what was read before the fault, so the return value must be checked.
bool ParseMixRecipeFile(const uint8_t* data, size_t size, std::array<std::vector<MixRecipe>, kMixTypes>& sets,
                        std::string* fault) {
  for (auto& set : sets) set.clear();
  const auto refuse = [fault](std::string text) {
    if (fault != nullptr) *fault = std::move(text);
    return false;
  };
  if (data == nullptr || size == 0) return refuse("Arquivo vazio.");
  if (size < static_cast<size_t>(kMixHeaderSize))
    return refuse("Arquivo incompleto: " + std::to_string(size) + " bytes, sem o cabeçalho de " +
                  std::to_string(kMixHeaderSize) + ".");
  // Header and records are copied out before unmasking because the input is const, and each is
  // unmasked as a block of its own.
  uint8_t header[kMixHeaderSize];
  std::copy(data, data + kMixHeaderSize, header);
  client::ApplyXorMask3(header, sizeof(header));
  size_t at = kMixHeaderSize;
  uint8_t record[kMixRecipeSize];
  for (int type = 0; type < kMixTypes; ++type) {
    uint32_t count = 0;
    client::ByteReader(header + 4 * type, 4).U32(count);
    if (count > kMixRecipesPerSetLimit) {
      // A file of another version holds what it counts; a count the file
      // has no room for was never written by any version.
      const size_t room = (size - at) / static_cast<size_t>(kMixRecipeSize);
      if (count > room)
        return refuse("Arquivo corrompido: o tipo " + std::to_string(type) + " conta " + std::to_string(count) +
                      " receitas e o arquivo tem lugar para " + std::to_string(room) + ".");
      return refuse("Versão incompatível.");
    }
    for (uint32_t i = 0; i < count; ++i) {
      // The position advances only after this test, so it never passes size and the unsigned
      // subtraction cannot wrap.
      if (size - at < static_cast<size_t>(kMixRecipeSize))
        return refuse("Arquivo incompleto: termina na receita " + std::to_string(i + 1) + " de " +
                      std::to_string(count) + " do tipo " + std::to_string(type) + ".");
      std::copy(data + at, data + at + kMixRecipeSize, record);
      at += kMixRecipeSize;
      client::ApplyXorMask3(record, sizeof(record));
      MixRecipe recipe;
      ReadMixRecipeRecord(record, recipe);
      // The unsigned casts make negative counts fail too: -1 becomes 4294967295. Such a record is
      // dropped after the position has moved on, so reading stays aligned, but the recipes behind
      // it move up one number.
      if (static_cast<uint32_t>(recipe.condition_count) > kMixConditions ||
          static_cast<uint32_t>(recipe.token_count) > kMixTokens)
        continue;
      sets[static_cast<size_t>(type)].push_back(recipe);
    }
  }
  return true;
}

// ---- Box items ----------------------------------------------------------------

void CMixItem::Reset() {
  *this = CMixItem();
  // 255 is also what GetTargetSocketSeed returns for a socket that does not exist; a zero would
  // read as option 0.
  std::fill(std::begin(socket_option), std::end(socket_option), uint8_t{255});
}

// Derives everything the conditions and sums look at. The flag bits are 1 for excellent, 2 for a
// required level of 380 or more, 4 for an ancient value of 1 or 2, 8 for harmony and 16 for
// sockets.
void CMixItem::SetItem(const assets::ITEM& item, uint32_t itemValue) {
  Reset();
  type = item.Type;
  // The level sits in bits 3 to 6: a stored 77 gives 77 >> 3 = 9.
  level = (item.Level >> 3) & 15;
  durability = item.Durability;
  for (int i = 0; i < item.SpecialNum && i < assets::kItemSpecialOptions; ++i) {
    const int id = item.Special[i];
    if (id == 85) luck = true;
    else if (id == 86) option = item.SpecialValue[i] * 4;
    else if (id >= 80 && id <= 84) option = item.SpecialValue[i];
  }
  if ((item.ExcellentOption & 0x3F) != 0) flags |= 1;
  if (item.RequireLevel >= 380) flags |= 2;
  const int ancient = item.AncientOption & 3;
  if (ancient == 1 || ancient == 2) flags |= 4;
  extra_flag = item.ExtraOptionFlag;
  is_equipment = type >= 0 && type <= 6143;
  excellent_6693 = type == 6693 && item.ExcellentOption != 0;
  is_bonus = type == 7221;
  is_extra = type == 7264;
  is_jewel = IsMixJewelType(type) || CGMJewelOfAction::GetInstance().IsJewelOfAction(type);
  // Limited to the array size because GetTargetSocketSeed indexes with this count.
  socket_count = std::min<int>(item.SocketCount, kMixSockets);
  if (socket_count != 0) {
    flags |= 0x10;
    flags ^= 2;
    for (int i = 0; i < kMixSockets; ++i) {
      socket_option[i] = item.SocketOption[i];
      socket_level[i] = item.SocketLevel[i];
    }
  }
  seed_option = CSocketItemMgr::GetSeedSphereOptionIndex(item);
  if (item.HarmonyOption > 0) {
    flags |= 8;
    harmony_option = item.HarmonyOption;
    harmony_level = item.HarmonyLevel;
  }
  wing1 = IsMixWing1(type);
  wing2 = IsMixWing2(type);
  wing3 = IsMixWing3(type);
  // Has to follow the excellent test above: it takes the bit away again, so wings neither meet an
  // excellent condition nor add to sum_excellent.
  if (wing1 || wing2 || wing3) flags &= ~1u;
  is_stackable = IsMixStackType(type) || ItemStackTable::IsStackable(&item);
  value = itemValue;
  // A stack with durability 5 counts as five units; anything else is one unit whatever its
  // durability.
  count = is_stackable ? durability : 1;
}

// The listed types have fixed worths in the rate formulas, so price changes do not reach them; all
// others use their calculated price.
uint32_t MixValueOf(const assets::ITEM& item) {
  switch (item.Type) {
    case 6159: return 40000;
    case 7181: return 100000;
    case 7182: return 70000;
    case 7184: return 0;
    case 7190: return 450000;
    default: return CalculateItemPrice(item, 0);
  }
}

// Folds an item into a slot that looks the same to the conditions, otherwise opens a new slot.
// Stackable items merge in spite of different durability: stacks of 3 and 5 become one slot with
// count 8, whose durability stays that of the first item.
void CMixItemInventory::AddItem(const assets::ITEM& item) {
  CMixItem probe;
  probe.SetItem(item, 0);
  for (int i = 0; i < count_; ++i) {
    CMixItem& slot = items_[static_cast<size_t>(i)];
    if (slot.type != probe.type || slot.level != probe.level || slot.option != probe.option ||
        slot.flags != probe.flags)
      continue;
    if (!slot.is_stackable && slot.durability != probe.durability) continue;
    slot.value += MixValueOf(item);
    slot.count += slot.is_stackable ? probe.durability : 1;
    return;
  }
  // Tested after the merge loop, so a full box still takes items that fit an existing slot; others
  // are dropped silently.
  if (count_ >= kMixBoxSlots) return;
  items_[static_cast<size_t>(count_++)].SetItem(item, MixValueOf(item));
}

// ---- Matching ------------------------------------------------------------------

void CMixRecipes::ResetState() {
  // Both are positions plus one, so 0 means that no recipe was found.
  current = most_likely = 0;
  rate = 0;
  cost = 0;
  luck_present = false;
  sum_all = sum_excellent = sum_equipment = sum_wing1 = sum_set = sum_non_jewel = 0;
  first_level = first_type = 0;
  first_socket_count = 0;
  std::fill(std::begin(first_socket_option), std::end(first_socket_option), uint8_t{255});
  std::fill(std::begin(first_socket_level), std::end(first_socket_level), uint8_t{0});
  bonus_count = extra_count = 0;
}

void CMixRecipes::Clear() {
  ResetState();
  recipes.clear();
}

// Number 1 is recipes[0]. The pointer is good until the list is cleared or reloaded.
const MixRecipe* CMixRecipes::ByNumber(int number) const {
  if (number <= 0 || static_cast<size_t>(number) > recipes.size()) return nullptr;
  return &recipes[static_cast<size_t>(number - 1)];
}

int CMixRecipes::GetCurrentMixNumber() const {
  const MixRecipe* recipe = GetCurrentRecipe();
  return recipe != nullptr ? recipe->mix_number : 0;
}

// Applies to mix type 0 alone and looks at the low 16 bits of the mix number. With maxItemLevel
// 11, mixes 3 and 4 are open, while 22, 23, 49 and 50 are held back.
bool CMixRecipes::IsGated(const MixRecipe& recipe) const {
  if (GetMixRecipeMgr().GetMixType() != 0) return false;
  const MixGateSettings& gate = MixGate();
  switch (recipe.mix_number & 0xFFFF) {
    case 3: return gate.maxItemLevel < 10;
    case 4: return gate.maxItemLevel < 11;
    case 22: return gate.maxItemLevel < 12;
    case 23: return gate.maxItemLevel < 13;
    case 49: return gate.maxItemLevel < 14;
    case 50: return gate.maxItemLevel < 15;
    case 38: case 39: return gate.mixSwitch != 0;
    default: return false;
  }
}

// Keeps what the formula's first-level token and GetTargetSocketSeed read later.
void CMixRecipes::CopyFirstItem(const CMixItem& item) {
  first_level = item.level;
  first_type = item.type;
  first_socket_count = item.socket_count;
  for (int s = 0; s < kMixSockets; ++s) {
    first_socket_option[s] = item.socket_option[s];
    first_socket_level[s] = item.socket_level[s];
  }
}

// Walks the conditions in order and lets each take whole slots, greedily and without going back. A
// slot taken by an early condition is gone for later ones, so the order of conditions in a recipe
// matters. The caller must have filled work_count.
bool CMixRecipes::IsRecipeMatched(const MixRecipe& recipe, int count, CMixItem* items) {
  if (IsGated(recipe)) return false;
  bool matched = false;
  for (int i = 0; i < recipe.condition_count && i < kMixConditions; ++i) {
    const MixCondition& c = recipe.conditions[i];
    // A condition with min_count 0 is optional: it keeps the previous result, so finding nothing
    // for it does not fail the recipe. As the first condition it still needs an item, because
    // matched starts false.
    if (c.min_count != 0) matched = false;
    // 64 bits keep the sum of two large counts from overflowing.
    int64_t used = 0;
    for (int k = 0; k < count; ++k) {
      CMixItem& item = items[k];
      // A slot that would exceed max_count is passed over, not split: with 8 used of 10, a stack
      // of 3 is left and a later stack of 2 is taken.
      if (item.work_count <= 0 || !PassesCondition(c, item) || used + item.work_count > c.max_count) continue;
      if (SkippedByParity(recipe.rule, item.type)) continue;
      used += item.work_count;
      item.work_count = 0;
      matched = true;
      // Runs for each slot the first condition takes, so the last of them is the one remembered.
      if (i == 0) CopyFirstItem(item);
    }
    if (!matched || used < c.min_count) return false;
  }
  for (int k = 0; k < count; ++k)
    if (!LeftoverAllowed(recipe, items[k])) return false;
  return true;
}

// The first recipe in list order that matches wins, and its mix number is returned, or -1 if none
// does. Rate and cost go back to 0 on each miss, so a failed search over the list leaves neither
// behind.
int CMixRecipes::FindCurrentRecipe(int count, CMixItem* items) {
  current = 0;
  first_socket_count = 0;
  for (const MixRecipe& recipe : recipes) {
    for (int k = 0; k < count; ++k) items[k].work_count = items[k].count;
    if (!IsRecipeMatched(recipe, count, items)) {
      rate = 0;
      cost = 0;
      continue;
    }
    current = static_cast<int>(&recipe - recipes.data()) + 1;
    luck_present = false;
    // The sums must be complete before ComputeRate, whose formula reads them. One item can enter
    // several sums, and a merged slot brings the value of all its items.
    sum_all = sum_excellent = sum_equipment = sum_wing1 = sum_set = sum_non_jewel = 0;
    bonus_count = 0;
    for (int k = 0; k < count; ++k) {
      const CMixItem& item = items[k];
      if (item.luck) luck_present = true;
      sum_all += item.value;
      if (item.wing1) sum_wing1 += item.value;
      if ((item.flags & 1) != 0) sum_excellent += item.value;
      if (item.is_equipment) sum_equipment += item.value;
      if ((item.flags & 4) != 0) sum_set += item.value;
      if (!item.is_jewel) sum_non_jewel += item.value;
      if (item.is_bonus) bonus_count = static_cast<uint16_t>(bonus_count + item.count);
    }
    rate = ComputeRate(recipe);
    switch (recipe.cost_type) {
      case 'A': case 'C': cost = static_cast<uint32_t>(recipe.cost); break;
      // The cost is per percent: 10000 at a rate of 60 gives 600000.
      case 'B': cost = static_cast<uint32_t>(recipe.cost) * static_cast<uint32_t>(rate); break;
      case 'D': {
        cost = 0;
        // The cost was set to 0 just before, so an empty box, an unset hook or a harmony option
        // out of range all end there.
        if (count <= 0 || MixHarmonyCostHook() == nullptr) break;
        const CMixItem& first = items[0];
        // Kind 0 covers types below 2560 and from 6144 up, 1 those below 3072, and 2 the rest.
        const int kind = (first.type < 2560 || first.type >= 6144) ? 0 : (first.type < 3072 ? 1 : 2);
        if (first.harmony_option >= 1 && first.harmony_option <= 10 && first.harmony_level < 14)
          cost = MixHarmonyCostHook()(kind, first.harmony_option, first.harmony_level);
        break;
      }
      default: cost = 0; break;
    }
    return recipe.mix_number;
  }
  return -1;
}

int CMixRecipes::ComputeRate(const MixRecipe& recipe) {
  parse_pos = 0;
  parse_recipe = &recipe;
  int value = TruncateRate(Expression());
  // parse_recipe is borrowed for the evaluation alone; the parsing methods dereference it without
  // a test.
  parse_recipe = nullptr;
  const auto& table = GetMixRateTable();
  // Without a character the level becomes 255, which fails the test below, so the override is
  // skipped and rate[] is not indexed with it.
  const int account = assets::CharacterAttr != nullptr ? assets::CharacterAttr->account_level : 255;
  bool overridden = false;
  if (recipe.mix_number >= 1 && recipe.mix_number <= 255 && account < 4) {
    const MixRateEntry& entry = table[static_cast<size_t>(recipe.mix_number)];
    // A rate of 0 counts as not configured and leaves the formula's result in place.
    if (entry.enabled > 0 && entry.rate[account] > 0) {
      value = entry.rate[account];
      overridden = true;
    }
  }
  // A configured rate is not held to the recipe's max_rate, just to the final limit of 100.
  if (!overridden) value = std::min(value, recipe.max_rate);
  if (recipe.bonus_items == 'A') value += bonus_count;
  return std::min(value, 100);
}

// Lowest level of a recursive descent parser: adds and subtracts what Term returns, so 20 + 3 × 5
// gives 35. It stops in front of a closing token and leaves it for Factor to step over. Every pass
// consumes at least one token, which is what ends the loop.
float CMixRecipes::Expression() {
  float a = 0.0f;
  while (parse_pos < parse_recipe->token_count) {
    const int kind = parse_recipe->tokens[parse_pos].kind;
    if (kind == kMixClose) break;
    if (kind == kMixPlus) {
      ++parse_pos;
      a += Term();
    } else if (kind == kMixMinus) {
      ++parse_pos;
      a -= Term();
    } else {
      a = Term();
    }
  }
  return a;
}

// Handles products and quotients from left to right and leaves plus, minus and closing tokens to
// Expression.
float CMixRecipes::Term() {
  float a = 0.0f;
  while (parse_pos < parse_recipe->token_count) {
    const int kind = parse_recipe->tokens[parse_pos].kind;
    if (kind == kMixPlus || kind == kMixMinus || kind == kMixClose) break;
    if (kind == kMixTimes) {
      ++parse_pos;
      a *= Factor();
    } else if (kind == kMixDivide) {
      ++parse_pos;
      // A zero divisor is not refused here; a final result that is not finite becomes 0 in
      // TruncateRate.
      a /= Factor();
    } else {
      a = Factor();
    }
  }
  return a;
}

float CMixRecipes::Factor() {
  if (parse_pos >= parse_recipe->token_count) return 0.0f;
  const MixToken token = parse_recipe->tokens[parse_pos++];
  switch (token.kind) {
    case kMixOpen: {
      const float inner = Expression();
      // Steps over the closing token. If the tokens ran out without one, the position ends past
      // the count, which the >= and < tests tolerate.
      ++parse_pos;
      return inner;
    }
    case kMixIntegerPart: {
      if (parse_pos >= parse_recipe->token_count) return 0.0f;
      // The token after the integer-part token is skipped unread as its opening bracket; the
      // contents are then cut toward zero, 7.9 to 7.
      ++parse_pos;
      const float inner = Expression();
      ++parse_pos;
      return std::isfinite(inner) ? std::trunc(inner) : 0.0f;
    }
    default:
      return TokenValue(token.kind, token.value);
  }
}

// Sums pass through float, which is exact up to 16777216; larger ones may lose their last digits.
// Unknown kinds count as 0.
float CMixRecipes::TokenValue(int kind, float value) const {
  switch (kind) {
    case kMixNumber: return value;
    case kMixMaxRate: return static_cast<float>(parse_recipe->max_rate);
    case kMixSumAll: return static_cast<float>(sum_all);
    case kMixSumWing1: return static_cast<float>(sum_wing1);
    case kMixSumExcellent: return static_cast<float>(sum_excellent);
    case kMixSumEquipment: return static_cast<float>(sum_equipment);
    case kMixSumSet: return static_cast<float>(sum_set);
    case kMixFirstLevel: return static_cast<float>(first_level);
    case kMixSumNonJewel: return static_cast<float>(sum_non_jewel);
    // The token may carry its own bonus; a value of 0 or less means 25.
    case kMixLuckBonus: return luck_present ? (value > 0.0f ? value : 25.0f) : 0.0f;
    default: return 0.0f;
  }
}

// Rates how well the box fits a recipe that may still be incomplete: min_count is not tested,
// unlike in IsRecipeMatched. The caller must have filled need with the maximum counts and reset
// work_count. Items for the first condition weigh most.
int CMixRecipes::ScoreRecipe(const MixRecipe& recipe, int count, CMixItem* items) {
  if (IsGated(recipe)) return 0;
  int score = 0;
  for (int i = 0; i < recipe.condition_count && i < kMixConditions; ++i) {
    const MixCondition& c = recipe.conditions[i];
    for (int k = 0; k < count; ++k) {
      CMixItem& item = items[k];
      if (item.work_count <= 0 || !PassesCondition(c, item) || SkippedByParity(recipe.rule, item.type)) continue;
      if (item.type == 6159 || item.work_count > c.max_count) score += 1;
      else score += i == 0 ? 10 : (i == 1 ? 5 : 3);
      // A condition takes items while it still needs some. With max_count 5, a stack of 3 lowers
      // need to 2 and its own work_count to -2, which marks it as used. Once need is 0 or less,
      // further items stay available to later conditions or end as leftovers.
      if (need[i] > 0) {
        need[i] -= item.work_count;
        item.work_count -= c.max_count;
      }
    }
  }
  // One item without a place in the recipe cancels the whole score.
  for (int k = 0; k < count; ++k)
    if (!LeftoverAllowed(recipe, items[k])) return 0;
  return score;
}

void CMixRecipes::FindMostLikelyRecipe(int count, CMixItem* items) {
  // With an empty box nothing can score, so a type with a single recipe shows that one, with its
  // full counts still to be added.
  if (count == 0 && recipes.size() == 1) {
    most_likely = 1;
    const MixRecipe& only = recipes[0];
    for (int i = 0; i < kMixConditions; ++i) remaining[i] = i < only.condition_count ? only.conditions[i].max_count : 0;
    return;
  }
  std::fill(std::begin(need), std::end(need), 0);
  std::fill(std::begin(remaining), std::end(remaining), 0);
  int best = 0;
  int bestIndex = 0;
  for (size_t r = 0; r < recipes.size(); ++r) {
    const MixRecipe& recipe = recipes[r];
    if (IsGated(recipe)) continue;
    for (int i = 0; i < kMixConditions; ++i) need[i] = i < recipe.condition_count ? recipe.conditions[i].max_count : 0;
    for (int k = 0; k < count; ++k) items[k].work_count = items[k].count;
    int score = ScoreRecipe(recipe, count, items);
    // One point comes from a single item of type 6159 or an oversized stack, too little to choose
    // between several recipes.
    if (score == 1 && recipes.size() > 1) score = 0;
    const int number = static_cast<int>(r) + 1;
    // On equal scores the earlier recipe stays, unless the later one is the recipe the box already
    // fulfils. That is why current must be up to date here.
    if (score > best || (score == best && best > 0 && number == current)) {
      best = score;
      bestIndex = number;
      // Saves what the best recipe still lacks; entries can be negative where a stack held more
      // than was needed.
      std::copy(std::begin(need), std::end(need), std::begin(remaining));
    }
  }
  most_likely = bestIndex;
}

void CMixRecipes::CountBonusItems(int count, const CMixItem* items) {
  bonus_count = 0;
  for (int k = 0; k < count; ++k)
    if (items[k].is_bonus) bonus_count = static_cast<uint16_t>(bonus_count + items[k].count);
}

void CMixRecipes::CountExtraItems(int count, const CMixItem* items) {
  // Counts slots, whereas bonus_count adds up units.
  extra_count = 0;
  for (int k = 0; k < count; ++k)
    if (items[k].is_extra) ++extra_count;
}

// Tells whether an item could belong to some recipe of this type, not whether the present contents
// plus the item match one. bonus_count and extra_count must be fresh, which IsMixSource sees to.
bool CMixRecipes::CanAcceptItem(const CMixItem& item) const {
  const MixRecipe* now = GetCurrentRecipe();
  const bool bonusRoom = now == nullptr || now->bonus_items == 'A';
  // A bonus or extra item beyond its room may still be what a condition names.
  if (item.is_bonus && bonusRoom && bonus_count + item.count <= 10) return true;
  if (item.is_extra && bonusRoom && extra_count == 0) return true;
  for (const MixRecipe& recipe : recipes) {
    // Once the box holds bonus items, recipes that do not admit them no longer speak for a new
    // item.
    if (bonus_count > 0 && recipe.bonus_items != 'A') continue;
    for (int i = 0; i < recipe.condition_count && i < kMixConditions; ++i)
      if (PassesCondition(recipe.conditions[i], item) && AcceptedByRule(recipe.rule, item)) return true;
  }
  return false;
}

// ---- The manager -------------------------------------------------------------------

bool CMixRecipeMgr::LoadRecipeBytes(const uint8_t* data, size_t size, std::string* fault) {
  for (CMixRecipes& set : sets_) set.Clear();
  std::array<std::vector<MixRecipe>, kMixTypes> read;
  const bool ok = ParseMixRecipeFile(data, size, read, fault);
  // Also done after a fault, so recipes read before it stay usable.
  for (int t = 0; t < kMixTypes; ++t) sets_[static_cast<size_t>(t)].recipes = std::move(read[static_cast<size_t>(t)]);
  return ok;
}

void CMixRecipeMgr::OpenRecipeFile(const std::string& path) {
  for (CMixRecipes& set : sets_) set.Clear();
  client::data::DataFileReader file;
  if (!file.Open(path)) {
    ReportMixFile(path + " - Arquivo não encontrado.");
    return;
  }
  // Fourteen sets of at most 1000 records bound what is read.
  constexpr int kLargest = kMixHeaderSize + kMixTypes * static_cast<int>(kMixRecipesPerSetLimit) * kMixRecipeSize;
  // A negative size becomes 0, and the upper bound keeps an oversized file from deciding how much
  // memory is taken.
  const int size = std::min(std::max(file.Size(), 0), kLargest);
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  const int read = size > 0 ? file.Read(bytes.data(), size) : 0;
  // Shrinks to what was really read, so a short read is reported as an empty or incomplete file
  // instead of being parsed as zeros.
  bytes.resize(static_cast<size_t>(std::max(read, 0)));
  std::string fault;
  if (!LoadRecipeBytes(bytes.data(), bytes.size(), &fault)) ReportMixFile(path + " - " + fault);
}

// The order matters: the search for the closest recipe uses the current one to settle ties. The
// result is the closest recipe's number, which may be set when no recipe is fulfilled.
int CMixRecipeMgr::CheckRecipe() {
  CMixRecipes& set = Current();
  emptyBox_ = box_.Count() == 0;
  set.FindCurrentRecipe(box_.Count(), box_.Items());
  set.FindMostLikelyRecipe(box_.Count(), box_.Items());
  return set.most_likely;
}

bool CMixRecipeMgr::IsMixSource(const assets::ITEM& item) {
  CMixRecipes& set = Current();
  set.CountBonusItems(box_.Count(), box_.Items());
  set.CountExtraItems(box_.Count(), box_.Items());
  CMixItem probe;
  // The value can stay 0 because acceptance looks at type, ranges and flags, never at worth.
  probe.SetItem(item, 0);
  return set.CanAcceptItem(probe);
}

// The codes are not an offset of the type (6 gives 8, but 7 gives 6), so new types need a case of
// their own; without one they get 3.
int CMixRecipeMgr::GetMixStorageCode() const {
  switch (mixType_) {
    case 4: return 5;
    case 5: return 7;
    case 6: return 8;
    case 7: return 6;
    case 8: return 9;
    case 9: return 10;
    case 10: return 11;
    case 11: return 12;
    case 12: return 13;
    case 13: return 14;
    default: return 3;
  }
}

// n counts from 0 over the slots that have a seed option. With options 255, 12, 255 and 7, n = 1
// gives 7.
int CMixRecipeMgr::GetSeedSphereOption(int n) const {
  int seen = 0;
  for (int k = 0; k < box_.Count(); ++k) {
    const int option = box_.At(k).seed_option;
    if (option == 255) continue;
    if (seen++ == n) return option;
  }
  return 255;
}

// Answers from the state the last CheckRecipe left, so it must follow a check of the present box.
int CMixRecipeMgr::GetTargetSocketSeed(int n) {
  const CMixRecipes& set = Current();
  if (n >= 0 && n < set.first_socket_count && n < kMixSockets) return set.first_socket_option[n];
  return 255;
}

// One manager for the whole client; IsGated asks it for the mix type, so recipe sets depend on it
// too.
CMixRecipeMgr& GetMixRecipeMgr() {
  static CMixRecipeMgr manager;
  return manager;
}

// ---- Rates and settings ---------------------------------------------------------------

std::array<MixRateEntry, 256>& GetMixRateTable() {
  // Zeroed entries are not enabled, so until rates are set the formulas alone decide.
  static std::array<MixRateEntry, 256> table{};
  return table;
}

void ClearMixRateTable() { GetMixRateTable().fill(MixRateEntry{}); }

void SetMixRate(int mixNumber, int enabled, int rate0, int rate1, int rate2, int rate3) {
  // The number is used directly as an index into 256 entries; 0 is refused because ComputeRate
  // never looks it up.
  if (mixNumber < 1 || mixNumber > 255) return;
  GetMixRateTable()[static_cast<size_t>(mixNumber)] = MixRateEntry{enabled, {rate0, rate1, rate2, rate3}};
}

// Replaces both settings at once; the next check uses them, while results already computed stay as
// they are.
void SetMixGateSettings(int maxItemLevel, int mixSwitch) { MixGate() = MixGateSettings{maxItemLevel, mixSwitch}; }

void SetMixHarmonyRestoreCost(MixHarmonyRestoreCost cost) { MixHarmonyCostHook() = cost; }

}  // namespace qx::world
