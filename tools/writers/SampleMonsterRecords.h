// The sample folder's monster records: the name and level its NpcName.txt
// and MonsterLevel.txt give each monster type, and the life, damage range
// and defence the demo server fights with. The damage of a blow on the hero
// is the monster's damage roll less the hero's defence, never below 0; the
// hero's defence is what the equipped items' defence comes to, grown with
// their level and options as the client computes an item's values.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/writers/ItemAnswerWriter.h"
#include "tools/writers/MonsterModelFixtures.h"

namespace qx::test {

struct SampleMonsterRecord {
  int type = 0;
  const char* name = "";
  int level = 0;
  int life = 0;
  int damageMin = 0, damageMax = 0;
  int defense = 0;
};

// The valley's monster (kSampleMonsterType, type 0) first. The javelin
// thrower (kSampleJavelinThrowerType) fights as a rabbit does: its throws hit
// the sample hero in his leather (defence 39) for 0 to 4 each (most miss), so
// a player with potions holds the valley. The valley's boss
// (kSampleBossType) has a rabbit's life and figures, so the first heroes fell
// it in a few blows.
inline constexpr SampleMonsterRecord kSampleMonsterRecords[] = {
    {0, "Coelho", 2, 90, 34, 43, 3},
    {1, "Goblin", 4, 140, 40, 50, 6},
    {2, "Lobo", 9, 300, 55, 68, 12},
    {3, "Aranha", 13, 420, 70, 85, 18},
    {kSampleJavelinThrowerType, "Lanceiro", 3, 90, 34, 43, 3},
    {kSampleBossType, "Rei dos Coelhos", 5, 90, 34, 43, 3},
};
const std::vector<SampleMonsterRecord>& SampleMonsterRecords();
const SampleMonsterRecord& SampleMonsterRecordOf(int type);

// An item's defence from its 12 wire bytes and the sample's item table row
// of its type: the row's defence, the excellent and set growth, then 3 per
// level (27 from level 10) and the level table's growth; 0 for a type the
// table does not hold or without defence.
int SampleItemDefense(const ItemBytes12& item);
// The defence of the equipped slots (wire positions 0..11) among the items.
int SampleEquippedDefense(const std::vector<InventoryRecord>& items);
// A blow of that damage range on that defence: the roll (0..32767) picks
// damageMin + roll % (damageMax - damageMin + 1), less the defence, at least 0.
// A monster's blow on the hero and the hero's on a monster both are one.
uint32_t SampleBlow(int damageMin, int damageMax, int defense, uint32_t roll);
// The monster's blow on a hero of that defence.
uint32_t SampleMonsterBlow(const SampleMonsterRecord& monster, int defense, uint32_t roll);

}  // namespace qx::test
