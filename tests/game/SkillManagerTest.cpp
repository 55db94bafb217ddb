/*
 * Writes skill records byte by byte into the global skill table, gives a test hero stats and skill
 * slots, and checks what CSkillManager makes of them: usability, requirement lines, cool-downs,
 * costs and skill families. The manager is called through static functions, so everything it reads
 * comes from globals that the fixture swaps in and restores: the hero, the skill table, the active
 * world, the tooltip lines and the master level source. A test first adds its records, then sets
 * stats or slots, and only then calls the manager. Queries take a skill id, whereas starting a
 * cool-down takes a slot of the hero's list. Some calls also write back into the table, so a
 * record may differ afterwards from what was added.
 */
#include "game/SkillManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "assets/GameDataTables.h"
#include "ui/tooltip/TooltipLineStore.h"
#include "world/RuntimeSystems.h"

namespace qx::game {
namespace {

// The tests fill this with designated initializers, which must follow the order of declaration, so
// moving a field breaks them. The defaults describe a skill that asks for nothing: energy factor
// 0, no stats, no cool-down, element 255.
struct SkillSpec {
  int id = 0;
  const char* name = "Skill";
  uint16_t level = 0, damage = 0, mana = 0, secondCost = 0;
  uint32_t range = 0, cooldown = 0, energyFactor = 0;
  uint16_t command = 0;
  uint8_t element = 255;
  uint32_t strength = 0, dexterity = 0;
};

// Records hold their numbers low byte first whatever the machine's own order: 1500 is 0x05DC and
// is stored as DC 05.
void Put16(uint8_t* b, size_t at, uint16_t v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}
void Put32(uint8_t* b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

// hero_ is a member and new for each test, so stats, slots and delays start at zero. The manager
// sees it only through the global CharacterAttr pointer, which must be put back before the fixture
// goes away.
class SkillManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = assets::CharacterAttr;
    assets::CharacterAttr = &hero_;
    savedWorld_ = world::GetMapManager().WorldActive;
    // The table gets its full number of zeroed records, so Add can index by skill id directly and
    // an id that was never added reads as a skill without requirements.
    assets::SkillAttributeTable().assign(assets::kSkillRecords, assets::SKILL_ATTRIBUTE{});
    ui::TooltipLines().Clear();
  }
  void TearDown() override {
    assets::CharacterAttr = saved_;
    world::GetMapManager().WorldActive = savedWorld_;
    assets::SkillAttributeTable().clear();
    // A test may leave a level function installed; without this reset its master level would
    // change the mana costs in later tests.
    SetMasterSkillLevelSource(nullptr);
    ui::TooltipLines().Clear();
  }
  // The offsets are the record's layout and have to match what the manager reads. The name takes
  // bytes 0 to 31; at most 31 characters are copied, and the zeroed record supplies the
  // terminator. Bytes that are not written here stay 0.
  static void Add(const SkillSpec& s) {
    uint8_t* b = assets::SkillAttributeTable()[static_cast<size_t>(s.id)].Bytes;
    std::strncpy(reinterpret_cast<char*>(b), s.name, 31);
    Put16(b, 32, s.level);
    Put16(b, 34, s.damage);
    Put16(b, 36, s.mana);
    Put16(b, 38, s.secondCost);
    Put32(b, 40, s.range);
    Put32(b, 44, s.cooldown);
    Put32(b, 48, s.energyFactor);
    Put16(b, 52, s.command);
    b[54] = s.element;
    Put32(b, 76, s.strength);
    Put32(b, 80, s.dexterity);
  }
  // Only the base stats are set; the added ones, such as add_strength, keep their value. Command
  // is stored in the field named charisma.
  void Stats(uint32_t strength, uint32_t dexterity, uint32_t energy, uint32_t command) {
    hero_.strength = strength;
    hero_.dexterity = dexterity;
    hero_.energy = energy;
    hero_.charisma = command;
  }
  // The position in the list becomes the slot number that StartCooldown takes and that indexes
  // skill_delay. With {26, 50, 413, 234}, slot 2 is skill 413.
  void Slots(std::initializer_list<int> skills) {
    hero_.skill_number = static_cast<uint8_t>(skills.size());
    int i = 0;
    for (int s : skills) hero_.skills[i++] = s;
  }
  struct Shown {
    std::string text;
    int color;
    bool bold;
  };
  // Copies the lines from `from` up to but not including `to`, so the result stays valid when a
  // test clears the store afterwards.
  static std::vector<Shown> Dump(int from, int to) {
    std::vector<Shown> out;
    for (int i = from; i < to; ++i) {
      const ui::TooltipLine& l = ui::TooltipLines().Get(i);
      out.push_back({l.text, l.colorCode, l.bold});
    }
    return out;
  }

  assets::CharacterAttribute hero_{};

 private:
  assets::CharacterAttribute* saved_ = nullptr;
  int savedWorld_ = -1;
};

TEST_F(SkillManagerTest, UsabilityFollowsTheStatRule) {
  // Energy rule: 10 × 20 × 0.04 + 20 = 28.
  Add({.id = 5, .level = 20, .energyFactor = 10, .command = 30, .strength = 50, .dexterity = 40});
  Add({.id = 7, .level = 500});  // no energy factor: no requirements at all
  struct Case {
    const char* why;
    uint32_t strength, dexterity, energy, command;
    bool usable;
  } cases[] = {
      {"every total meets its requirement", 50, 40, 28, 30, true},
      {"strength one short", 49, 40, 28, 30, false},
      {"dexterity one short", 50, 39, 28, 30, false},
      {"energy 27 is below 28", 50, 40, 27, 30, false},
      {"command one short", 50, 40, 28, 29, false},
  };
  // The first case meets each requirement exactly, which shows that equality is enough; every
  // other case lowers a single stat by one, so only that stat can cause the refusal.
  for (const Case& c : cases) {
    Stats(c.strength, c.dexterity, c.energy, c.command);
    EXPECT_EQ(CSkillManager::CanUseSkill(5), c.usable) << c.why;
  }
  Stats(0, 0, 0, 0);
  EXPECT_TRUE(CSkillManager::CanUseSkill(7)) << "a skill with energy factor 0 is always usable";
  hero_.add_strength = 10;
  // Base 40 and added 10 make 50, exactly the strength that skill 5 needs.
  Stats(40, 40, 28, 30);
  hero_.add_strength = 10;
  EXPECT_TRUE(CSkillManager::CanUseSkill(5)) << "the added stat counts into the total";
  EXPECT_FALSE(CSkillManager::CanUseSkill(650));
}

// The three records have no requirements, so a refusal can only come from the world. 69 and 74
// refuse skills 6 and 15, skill 16 is allowed in both, and 75 lies just past them.
TEST_F(SkillManagerTest, EmpireGuardianWorldsRefuseSkillsSixAndFifteen) {
  Add({.id = 6});
  Add({.id = 15});
  Add({.id = 16});
  for (int w : {69, 74}) {
    world::GetMapManager().WorldActive = w;
    EXPECT_FALSE(CSkillManager::CanUseSkill(6)) << w;
    EXPECT_FALSE(CSkillManager::CanUseSkill(15)) << w;
    EXPECT_TRUE(CSkillManager::CanUseSkill(16)) << w;
  }
  world::GetMapManager().WorldActive = 75;
  EXPECT_TRUE(CSkillManager::CanUseSkill(6));
}

TEST_F(SkillManagerTest, RequirementLinesShowMetAndMissingStats) {
  Add({.id = 9, .name = "Bola", .level = 20, .energyFactor = 10, .command = 0, .strength = 60, .dexterity = 0});
  Stats(50, 0, 40, 0);
  const int next = CSkillManager::AppendRequirementLines(9, 3, true);
  ASSERT_EQ(next, 8);
  const std::vector<Shown> lines = Dump(3, 8);
  EXPECT_EQ(lines[0].text, "\n");
  EXPECT_EQ(lines[1].text, "Para usar a skill Bola:");
  EXPECT_EQ(lines[1].color, 3);
  EXPECT_TRUE(lines[1].bold);
  EXPECT_EQ(lines[2].text, "Energia: 28");
  EXPECT_EQ(lines[2].color, 4);
  EXPECT_EQ(lines[3].text, "Força: 60  (faltam 10)");
  EXPECT_EQ(lines[3].color, 2);
  EXPECT_EQ(lines[4].text, "A skill fica apagada até completar os pontos");
  EXPECT_EQ(lines[4].color, 5);
  EXPECT_TRUE(Dump(8, 9)[0].text.empty()) << "no line for a requirement of 0";

  ui::TooltipLines().Clear();
  Stats(60, 0, 40, 0);
  // With strength now at 60 nothing is missing, so the shortage text and the closing hint fall
  // away and four lines remain.
  EXPECT_EQ(CSkillManager::AppendRequirementLines(9, 0, false), 4);
  EXPECT_EQ(Dump(1, 2)[0].text, "Requisitos para usar:");
  EXPECT_EQ(Dump(3, 4)[0].text, "Força: 60");
}

TEST_F(SkillManagerTest, RequirementLinesRefuseTheirBounds) {
  Add({.id = 9, .level = 20, .energyFactor = 10});
  Add({.id = 10, .level = 20});
  struct Case {
    const char* why;
    int skill, line;
  } cases[] = {{"skill 0", 0, 0}, {"skill 650", 650, 0}, {"line above 150", 9, 151}, {"no energy factor", 10, 0}};
  // A refused call returns the line it was given and writes nothing, so a caller can chain blocks
  // without checking for failure.
  for (const Case& c : cases) {
    EXPECT_EQ(CSkillManager::AppendRequirementLines(c.skill, c.line, false), c.line) << c.why;
    EXPECT_TRUE(ui::TooltipLines().Get(c.line).text.empty()) << c.why;
  }
  // Stats are all 0 here, so the block is the blank line, the heading, the missing energy and the
  // closing hint: 150 + 4 = 154.
  EXPECT_EQ(CSkillManager::AppendRequirementLines(9, 150, false), 154) << "a line of 150 still gets its block";
}

TEST_F(SkillManagerTest, TheFixedGroupsShareOneCooldown) {
  Add({.id = 26, .cooldown = 9000});
  Add({.id = 413, .cooldown = 0});
  Add({.id = 234, .cooldown = 10});
  Add({.id = 50, .cooldown = 700});
  Slots({26, 50, 413, 234});
  // Starting slot 0 also sets the delay of slot 2, because 26 and 413 share a group. The group's
  // 1500 replaces both the 9000 and the 0 in the table; 234 has a fixed 3000 of its own, and 50
  // belongs to no group and keeps its 700.
  ASSERT_TRUE(CSkillManager::StartCooldown(0));
  EXPECT_EQ(hero_.skill_delay[0], 1500) << "whatever the table says for 26";
  EXPECT_EQ(hero_.skill_delay[2], 1500) << "413 counts as 26";
  EXPECT_EQ(hero_.skill_delay[1], 0);
  EXPECT_EQ(hero_.skill_delay[3], 0);
  EXPECT_EQ(CSkillManager::GetSkillCooldown(26), 1500u) << "written back into the table";
  EXPECT_FALSE(CSkillManager::StartCooldown(2)) << "413 waits for the group's cool-down";
  ASSERT_TRUE(CSkillManager::StartCooldown(3));
  EXPECT_EQ(hero_.skill_delay[3], 3000);
  ASSERT_TRUE(CSkillManager::StartCooldown(1));
  EXPECT_EQ(hero_.skill_delay[1], 700);
}

TEST_F(SkillManagerTest, ACooldownOfOneMillisecondStillBlocks) {
  Add({.id = 50, .cooldown = 700});
  Add({.id = 51});
  Slots({50, 51});
  ASSERT_TRUE(CSkillManager::StartCooldown(0));
  // 700 - 699 leaves 1, which must still block; only the tick that brings the delay to 0 frees the
  // skill.
  CSkillManager::TickCooldowns(699);
  EXPECT_EQ(hero_.skill_delay[0], 1);
  EXPECT_FALSE(CSkillManager::StartCooldown(0));
  CSkillManager::TickCooldowns(1);
  EXPECT_EQ(hero_.skill_delay[0], 0);
  EXPECT_TRUE(CSkillManager::StartCooldown(0));
  EXPECT_TRUE(CSkillManager::StartCooldown(1)) << "no cool-down: always usable";
  EXPECT_TRUE(CSkillManager::StartCooldown(1));
}

TEST_F(SkillManagerTest, TickWritesTheGroupCooldownsIntoTheTable) {
  Add({.id = 413, .cooldown = 5});
  Add({.id = 234, .cooldown = 5});
  Slots({413, 234});
  // No cool-down was started, so the tick alone replaces the 5 in both records with the fixed
  // group values.
  CSkillManager::TickCooldowns(16);
  EXPECT_EQ(CSkillManager::GetSkillCooldown(413), 1500u);
  EXPECT_EQ(CSkillManager::GetSkillCooldown(234), 3000u);
}

TEST_F(SkillManagerTest, StartCooldownAsksForCommand) {
  // The energy factor is 0, for which the stat rule asks nothing, so the refusal at 39 comes from
  // a command check that StartCooldown makes itself. A refused start leaves the delay at 0.
  Add({.id = 60, .cooldown = 100, .command = 40});
  Slots({60});
  Stats(0, 0, 0, 39);
  EXPECT_FALSE(CSkillManager::StartCooldown(0));
  EXPECT_EQ(hero_.skill_delay[0], 0);
  Stats(0, 0, 0, 40);
  EXPECT_TRUE(CSkillManager::StartCooldown(0));
}

TEST_F(SkillManagerTest, DuelSkillsNeedAnAttackableTarget) {
  // This record has no cool-down, command or energy factor, which leaves the missing target as the
  // reason for the refusal.
  Add({.id = 262});
  Slots({262});
  EXPECT_FALSE(CSkillManager::StartCooldown(0)) << "no target is selected";
}

TEST_F(SkillManagerTest, RangeCostsAndMasterFactor) {
  Add({.id = 350, .name = "Master", .damage = 77, .mana = 100, .secondCost = 12, .range = 6, .command = 9,
       .element = 3});
  Add({.id = 20, .mana = 100, .range = 4});
  char name[8];
  int mana = -1, range = -1, second = -1;
  CSkillManager::GetSkillInfo(350, name, sizeof name, &mana, &range, &second);
  EXPECT_STREQ(name, "Master");
  // 100 * 1.0331 = 103.31, and the fraction is dropped. The factor applies because 350 lies within
  // 300..617.
  EXPECT_EQ(mana, 103) << "level 0 factor 1.0331";
  EXPECT_EQ(range, 6);
  EXPECT_EQ(second, 12);
  struct Case {
    int level, mana;
  } cases[] = {{3, 106}, {19, 115}, {25, 115}};
  for (const Case& c : cases) {
    // The lambda captures nothing, and a static local can be read without a capture. It is
    // assigned on its own line because a static initializer would run only for the first case.
    static int level;
    level = c.level;
    SetMasterSkillLevelSource([](int) { return level; });
    // Outputs that are not wanted may be null, and the name is skipped with a null buffer of size
    // 0.
    CSkillManager::GetSkillInfo(350, nullptr, 0, &mana, nullptr, nullptr);
    EXPECT_EQ(mana, c.mana) << "master level " << c.level << " (past the table: its last entry)";
  }
  CSkillManager::GetSkillInfo(20, nullptr, 0, &mana, nullptr, nullptr);
  EXPECT_EQ(mana, 100) << "outside 300..617 the cost is plain";
  EXPECT_FLOAT_EQ(CSkillManager::GetSkillDistance(20, nullptr), 4.0f);
  int value = 0;
  CSkillManager::GetSkillDamage(350, &value);
  EXPECT_EQ(value, 77);
  CSkillManager::GetCommandRequirement(350, &value);
  EXPECT_EQ(value, 9);
  EXPECT_EQ(CSkillManager::GetSkillElement(350), 3);
  EXPECT_EQ(CSkillManager::GetSkillElement(20), 255);
}

// With level 20 and factor 10 the product is 200: 200 * 0.04 + 10 = 18 for base class 1, 200 *
// 0.03 + 20 = 26 for skill 224, and 200 * 0.04 + 20 = 28 otherwise. Factor 0 gives 0, not the bare
// 20.
TEST_F(SkillManagerTest, EnergyRequirementByClassAndSkill) {
  Add({.id = 30, .level = 20, .energyFactor = 10});
  Add({.id = 224, .level = 20, .energyFactor = 10});
  Add({.id = 31, .level = 20});
  struct Case {
    const char* why;
    uint8_t classCode;
    int skill, energy;
  } cases[] = {
      {"base class 1 uses + 10", 0x11, 30, 18},
      {"223..225 use 0.03", 0x00, 224, 26},
      {"others use 0.04 + 20", 0x02, 30, 28},
      {"factor 0 asks nothing", 0x02, 31, 0},
  };
  for (const Case& c : cases) {
    hero_.class_code = c.classCode;
    // Starting from -1 shows that the function really writes its result, also when the requirement
    // is 0.
    int out = -1;
    CSkillManager::GetEnergyRequirement(c.skill, &out);
    EXPECT_EQ(out, c.energy) << c.why;
  }
}

TEST_F(SkillManagerTest, SkillFamilies) {
  struct Case {
    bool (*predicate)(int);
    std::vector<int> members;
  } cases[] = {
      {&CSkillManager::IsSkillGroup40, {40, 261, 263, 392, 552, 555, 559}},
      {&CSkillManager::IsSkillGroup41, {41, 330, 332, 481}},
      {&CSkillManager::IsSkillGroup42, {42, 331, 333}},
      {&CSkillManager::IsSkillGroup43, {43, 336, 339, 342}},
      {&CSkillManager::IsSkillGroup48, {48, 356, 360, 363}},
      {&CSkillManager::IsSkillGroup55, {55, 490, 493}},
      {&CSkillManager::IsSkillGroup64, {64, 511, 515, 517, 522}},
      {&CSkillManager::IsSkillGroup232, {232, 337, 340, 343}},
      {&CSkillManager::IsSkillGroup235, {235, 411, 431}},
      {&CSkillManager::IsSkillGroup237, {237, 496}},
  };
  for (const Case& c : cases) {
    for (int m : c.members) EXPECT_TRUE(c.predicate(m)) << m;
    // The id after the first member must not belong. For 40, 41 and 42 that id heads the next
    // family, so neighboring groups are shown to stay apart.
    EXPECT_FALSE(c.predicate(c.members.front() + 1)) << c.members.front();
  }
}

}  // namespace
}  // namespace qx::game
