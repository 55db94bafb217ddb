/*
 * Holds two constant lookups for item option texts: which global text an option shows and what
 * kind of number goes into it, and the extra zen percentage of shields and armour pieces. Both
 * functions only read these tables, so they need no setup and may be called in any order.
 */
#include "ui/tooltip/ItemOptionTextTable.h"

#include <iterator>

namespace qx::ui {

namespace {

using A = OptionTextArgument;

// A row holds the option number, the text number and the source of the argument. Rows are grouped
// by that source, not sorted by option. Several options may share a text, as 19 and 328 do with
// 81, but an option appears once; the search would never reach a second row for it.
constexpr OptionTextRow kOptionTextRows[] = {
    // Skills the item grants: the text shows the skill's mana cost.
    {18, 80, A::kSkillMana},
    {19, 81, A::kSkillMana},
    {328, 81, A::kSkillMana},
    {20, 82, A::kSkillMana},
    {329, 82, A::kSkillMana},
    {21, 83, A::kSkillMana},
    {22, 84, A::kSkillMana},
    {326, 84, A::kSkillMana},
    {479, 84, A::kSkillMana},
    {23, 85, A::kSkillMana},
    {327, 85, A::kSkillMana},
    {24, 86, A::kSkillMana},
    {414, 86, A::kSkillMana},
    {418, 86, A::kSkillMana},
    {49, 745, A::kSkillMana},
    {54, 920, A::kSkillMana},
    {234, 920, A::kSkillMana},
    {235, 920, A::kSkillMana},
    {56, 98, A::kSkillMana},
    {482, 98, A::kSkillMana},
    {60, 1210, A::kSkillMana},
    {509, 1210, A::kSkillMana},
    {62, 1189, A::kSkillMana},
    {510, 1189, A::kSkillMana},
    {512, 1189, A::kSkillMana},
    {516, 1189, A::kSkillMana},
    {66, 1186, A::kSkillMana},
    {76, 1928, A::kSkillMana},
    {260, 3153, A::kSkillMana},
    {551, 3153, A::kSkillMana},
    {554, 3153, A::kSkillMana},
    {261, 3154, A::kSkillMana},
    {552, 3154, A::kSkillMana},
    {555, 3154, A::kSkillMana},
    {270, 3158, A::kSkillMana},
    // Options with a 16-bit value.
    {80, 88, A::kValue},
    {81, 89, A::kValue},
    {82, 1697, A::kValue},
    {83, 90, A::kValue},
    {84, 91, A::kValue},
    {86, 92, A::kValue},
    {95, 630, A::kValue},
    {97, 632, A::kValue},
    {98, 633, A::kValue},
    {101, 740, A::kValue},
    {102, 741, A::kValue},
    {103, 742, A::kValue},
    {104, 743, A::kValue},
    {105, 744, A::kValue},
    {106, 1673, A::kValue},
    {107, 1674, A::kValue},
    {108, 1675, A::kValue},
    {168, 985, A::kValue},
    {169, 986, A::kValue},
    {170, 988, A::kValue},
    {171, 987, A::kValue},
    {172, 954, A::kValue},
    {176, 577, A::kValue},
    {178, 959, A::kValue},
    {204, 1087, A::kValue},
    {205, 1088, A::kValue},
    // Options with a 32-bit extra value.
    {223, 1695, A::kExtraValue},
    {224, 1696, A::kExtraValue},
    {225, 1789, A::kExtraValue},
    // Fixed texts, shown as they are.
    {85, 87, A::kNone},
    {87, 622, A::kNone},
    {88, 623, A::kNone},
    {89, 624, A::kNone},
    {90, 625, A::kNone},
    {91, 626, A::kNone},
    {93, 628, A::kNone},
    {94, 629, A::kNone},
    {96, 631, A::kNone},
    {99, 634, A::kNone},
    {100, 635, A::kNone},
    {110, 746, A::kNone},
};

// Extra zen by the index within the group.
constexpr int kShieldZen[17] = {10, 10, 15, 15, 10, 20, 15, 20, 20, 20, 20, 25, 25, 30, 20, 30, 30};
// One list serves the five groups from 3584 to 6143, so pieces with the same index in different
// groups get the same percentage.
constexpr int kArmourZen[29] = {10, 20, 10, 20, 15, 10, 15, 20, 15, 15, 12, 12, 19, 26, 26,
                                28, 25, 25, 25, 33, 35, 30, 30, 43, 40, 20, 20, 25, 30};

// Group starts, 512 types apiece: 6 * 512, 7 * 512 and 12 * 512. The last is the first type no
// longer covered.
constexpr int kFirstShield = 3072;
constexpr int kFirstHelm = 3584;
constexpr int kPastBoots = 6144;

}  // namespace

// The pointer refers to constant data and stays valid for the whole run; null means the option has
// no row.
const OptionTextRow* FindOptionTextRow(int option) {
  for (const OptionTextRow& row : kOptionTextRows)
    if (row.option == option) return &row;
  return nullptr;
}

// Types outside both ranges and indices past the end of a list give 0. Type 3085 is shield index
// 13 and gives 30; types 3585 and 4097 both have index 1 and give 20.
int ExtraZenPercent(int itemType) {
  const int index = itemType % 512;
  if (itemType >= kFirstShield && itemType < kFirstHelm)
    return index < static_cast<int>(std::size(kShieldZen)) ? kShieldZen[index] : 0;
  if (itemType >= kFirstHelm && itemType < kPastBoots)
    return index < static_cast<int>(std::size(kArmourZen)) ? kArmourZen[index] : 0;
  return 0;
}

}  // namespace qx::ui
