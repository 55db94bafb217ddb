#include "answers/ObjectBuffPath.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "answers/GamePacketDispatcher.h"
#include "tests/answers/RecordingWorldPopulation.h"
#include "tools/writers/PeerFrames.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "tests/answers/WorldEntryFixture.h"
#include "world/CharacterLookup.h"
#include "world/RuntimeSystems.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterModelIds.h"

namespace qx::network {
namespace object_buff_path_test {

using test::Bytes;
using world::OBJECT;

// Collects the whole set, so that a comparison also catches ids that should not be there. The
// range 0 to 255 covers each id that fits in the one byte a packet gives it.
std::set<int> IdsOf(const OBJECT& object) {
  std::set<int> ids;
  for (int id = 0; id < 256; ++id) {
    if (object.Buffs.HasBuff(id)) ids.insert(id);
  }
  return ids;
}

class ObjectBuffPathTest : public test::FreshPool {
 protected:
  void SetUp() override {
    FreshPool::SetUp();
    // World 0 is an ordinary one. In a match world such as 53 the other character would take no
    // buffs and most of the tests here would fail.
    world::GetMapManager().WorldActive = 0;
    world::Hero->Object.Live = 1;
    world::Hero->Object.Type = world::MODEL_PLAYER;
    test::StandHeroInWorld(*world::Hero, 7);
    other_ = world::GetCharacter(5);
    other_->Object.Live = 1;
    // Packets find this character by its key, not by its slot 5: 300 is 0x012C, sent as 0x01,
    // 0x2C.
    other_->Key = 300;
  }
  void TearDown() override {
    g_wHeroKey = 0;
    world::GetMapManager().WorldActive = -1;
    FreshPool::TearDown();
  }
  test::RecordingWorldPopulation services_;
  world::CHARACTER* other_ = nullptr;
};

// One change to a set of buffs: the ids held before, an id registered or unregistered, and the ids
// expected after. The name becomes part of the test's name, so it must be unique and made of
// letters and digits.
struct SpecialCase {
  const char* name;
  int model;
  bool registering;
  int id;
  std::set<int> before;
  std::set<int> after;
};

class BuffSpecialCases : public ObjectBuffPathTest, public ::testing::WithParamInterface<SpecialCase> {};

TEST_P(BuffSpecialCases, TheSetFollowsTheRule) {
  const SpecialCase& c = GetParam();
  services_.exclusiveGroups = {{14, 15, 16, 17}};
  OBJECT& object = other_->Object;
  object.Type = c.model;
  // The starting ids go straight into the set, past the rule under test, which could otherwise
  // swap them or drop some of them.
  for (int id : c.before) object.Buffs.RegisterBuff(id);
  if (c.registering) RegisterObjectBuff(c.id, &object, 0);
  else UnregisterObjectBuff(c.id, &object);
  EXPECT_EQ(IdsOf(object), c.after);
}

// The special models 1239 to 1243 hold another id than the one asked for, for instance 21 instead
// of 11 on model 1240. Removing follows the same swap: with {21, 11} on that model, taking off 11
// removes 21 and leaves 11. On model 100, removing 12 takes 17 further ids with it and spares 3.
// Id 206 is not accepted at all.
INSTANTIATE_TEST_SUITE_P(
    Ids, BuffSpecialCases,
    ::testing::Values(
        SpecialCase{"SpecialModelShows11As21", 1240, true, 11, {}, {21}},
        SpecialCase{"OrdinaryModelTakes11", 100, true, 11, {}, {11}},
        SpecialCase{"SpecialModelDrops21For11", 1240, false, 11, {21, 11}, {11}},
        SpecialCase{"SpecialModelShows12As25", 1243, true, 12, {}, {25}},
        SpecialCase{"Removing12DropsTheSeventeen", 100, false, 12,
                    {12, 55, 56, 57, 58, 61, 72, 86, 8, 1, 2, 7, 18, 19, 4, 5, 25, 140, 3}, {3}},
        SpecialCase{"SpecialModelShows13As22", 1239, true, 13, {}, {22}},
        SpecialCase{"SpecialModelShows14As23", 1241, true, 14, {}, {23}},
        SpecialCase{"OrdinaryModelTakes14Exclusively", 100, true, 14, {15, 16, 3}, {14, 3}},
        SpecialCase{"SpecialModelShows15As24", 1242, true, 15, {}, {24}},
        SpecialCase{"Fifteen16And17Drop14", 100, true, 16, {14}, {16}},
        SpecialCase{"SeventeenDrops14", 100, true, 17, {14}, {17}},
        SpecialCase{"FifteenDrops14", 100, true, 15, {14}, {15}},
        SpecialCase{"RejectedIdChangesNothing", 100, true, 206, {3}, {3}},
        SpecialCase{"RemovingAnAbsentIdKeepsTheSet", 100, false, 40, {3}, {3}}),
    [](const ::testing::TestParamInfo<SpecialCase>& entry) { return std::string(entry.param.name); });

// The lines a buff's effects leave when made and when removed. Numbers are the effect or joint and
// its subtype, as in "joint 440/8".
struct EffectCase {
  int id;
  int model;
  std::vector<std::string> created;  // lines of effects, joints, particles, removals and sounds
  std::vector<std::string> removed;
};

class BuffEffects : public ObjectBuffPathTest, public ::testing::WithParamInterface<EffectCase> {};

// Keeps the lines that begin with one of five words; rfind with position 0 matches only at the
// start. HeroLines keeps exactly the others, so a new kind of effect line has to be named in both.
std::vector<std::string> EffectLines(const test::RecordingWorldPopulation& s) {
  std::vector<std::string> out;
  for (const std::string& line : s.lines) {
    if (line.rfind("effect", 0) == 0 || line.rfind("joint", 0) == 0 || line.rfind("particle", 0) == 0 ||
        line.rfind("remove", 0) == 0 || line.rfind("sound", 0) == 0) {
      out.push_back(line);
    }
  }
  return out;
}

TEST_P(BuffEffects, AreMadeAndRemoved) {
  const EffectCase& c = GetParam();
  OBJECT& object = other_->Object;
  object.Type = c.model;
  CreateBuffEffect(c.id, object);
  EXPECT_EQ(EffectLines(services_), c.created);
  services_.lines.clear();
  // Making the effects does not put the id into the set, so the test does it before the removal,
  // which then runs with the buff still held.
  object.Buffs.RegisterBuff(c.id);
  RemoveBuffEffect(c.id, object);
  EXPECT_EQ(EffectLines(services_), c.removed);
}

// Many rows remove an effect before making it, so a repeated buff does not stack a second one: id
// 7 removes 32002/2 and then makes it. The two sides need not mirror each other: id 86 makes an
// effect and removes none, while ids 2 and 3 make nothing but remove two joints.
INSTANTIATE_TEST_SUITE_P(
    Ids, BuffEffects,
    ::testing::Values(
        EffectCase{2, 100, {}, {"remove joint 440/4", "remove joint 440/9"}},
        EffectCase{4, 1296,
                   {"sound 132", "remove joint 440/0", "joint 440/0", "joint 440/0", "joint 440/0", "joint 440/0"},
                   {"remove joint 440/0"}},
        EffectCase{140, 100, {}, {}},
        EffectCase{7, 100, {"remove effect 32002/2", "effect 32002/2"}, {"remove effect 32002/2"}},
        EffectCase{136, 100, {"remove effect 32002/1", "effect 32002/1"}, {"remove effect 32002/1"}},
        EffectCase{34, 100, {}, {"remove effect 536/-1"}},
        EffectCase{58, 100, {"remove effect 32226/0", "effect 32226/0", "sound 133"}, {"remove effect 32226/0"}},
        EffectCase{61, 100, {"remove effect 32226/5", "joint 440/8", "joint 440/8", "joint 440/8"},
                   {"remove effect 32226/5"}},
        EffectCase{65, 100, {}, {"remove effect 537/-1"}},
        EffectCase{76, 100, {"effect 32119/1", "effect 32376/1"}, {"remove effect 32119/1", "remove effect 32376/1"}},
        EffectCase{86, 100, {"effect 346/0"}, {}},
        EffectCase{114, 100, {"remove effect 672/-1", "effect 672/0"}, {"remove effect 672/-1"}},
        EffectCase{130, 100, {"remove effect 32431/0", "effect 32431/0"}, {"remove effect 32431/0"}},
        EffectCase{3, 100, {}, {"remove joint 440/4", "remove joint 440/9"}},
        EffectCase{150, 100, {}, {}}));

TEST_F(ObjectBuffPathTest, EffectDetailsFollowTheirRows) {
  OBJECT& object = other_->Object;
  object.Angle[2] = 30.0f;
  CreateBuffEffect(57, object);
  ASSERT_EQ(services_.spawns.size(), 2u);
  EXPECT_EQ(services_.spawns[1].subType, 2);
  services_.spawns.clear();
  CreateBuffEffect(86, object);
  ASSERT_EQ(services_.spawns.size(), 1u);
  EXPECT_EQ(services_.spawns[0].owner, nullptr);  // the one effect without an owner
  services_.existingEffect = "552/1";
  services_.lines.clear();
  CreateBuffEffect(74, object);
  EXPECT_TRUE(services_.lines.empty());
}

// What a buff does for the hero beyond effects, at its start with the given seconds and at its
// end.
struct HeroCase {
  int id;
  int seconds;
  std::vector<std::string> start;
  std::vector<std::string> end;
};

class HeroBuffs : public ObjectBuffPathTest, public ::testing::WithParamInterface<HeroCase> {};

// The counterpart of EffectLines: it drops effects, joints, particles, removals and sounds and
// keeps timers, texts, recalculations and window changes.
std::vector<std::string> HeroLines(const test::RecordingWorldPopulation& s) {
  std::vector<std::string> out;
  for (const std::string& line : s.lines) {
    if (line.rfind("effect", 0) != 0 && line.rfind("joint", 0) != 0 && line.rfind("remove", 0) != 0 &&
        line.rfind("sound", 0) != 0 && line.rfind("particle", 0) != 0) {
      out.push_back(line);
    }
  }
  return out;
}

TEST_P(HeroBuffs, TimersTextsAndValuesFollowTheTable) {
  const HeroCase& c = GetParam();
  StartHeroBuff(c.id, world::Hero->Object, c.seconds);
  EXPECT_EQ(HeroLines(services_), c.start);
  services_.lines.clear();
  EndHeroBuff(c.id, world::Hero->Object);
  EXPECT_EQ(HeroLines(services_), c.end);

  // Nobody but the hero has timers.
  services_.lines.clear();
  // The same calls on another character must leave no line at all. The lines are checked
  // unfiltered here, so effects would be noticed too.
  StartHeroBuff(c.id, other_->Object, c.seconds);
  EndHeroBuff(c.id, other_->Object);
  EXPECT_TRUE(services_.lines.empty());
}

// Zero seconds does not mean the same for each id: 29 starts a timer with 0, while 150 starts one
// only when given 30. The end stops the timer in each row, even where none was started. Id 98
// starts no timer but swaps windows, showing 63 and 64 in place of 53 and 56, and its end swaps
// them back.
INSTANTIATE_TEST_SUITE_P(
    Ids, HeroBuffs,
    ::testing::Values(
        HeroCase{29, 0, {"timer 29 0"}, {"timer off 29"}},
        HeroCase{35, 5, {"timer 35 5", "derived C"}, {"timer off 35", "derived C"}},
        HeroCase{36, 5, {"timer 36 5", "damage"}, {"timer off 36", "derived B"}},  // base class 0
        HeroCase{50, 0, {"timer 50 0", "recalculate"}, {"timer off 50", "recalculate"}},
        HeroCase{91, 9, {"timer 91 9", "text 2591", "damage", "derived A"}, {"timer off 91", "damage", "derived A"}},
        HeroCase{92, 9, {"timer 92 9", "text 2592 500"}, {"timer off 92"}},
        HeroCase{96, 9, {"timer 96 9", "text 2598 15", "derived C"}, {"timer off 96", "derived C"}},
        HeroCase{98, 0, {"hide all", "hide 53", "hide 56", "show 63", "show 64"},
                 {"hide 63", "hide 64", "show 53", "show 56", "timer off 98"}},
        HeroCase{138, 0, {"timer 138 0"}, {"timer off 138", "derived B"}},
        HeroCase{150, 0, {}, {"timer off 150"}},
        HeroCase{150, 30, {"timer 150 30"}, {"timer off 150"}}),
    [](const ::testing::TestParamInfo<HeroCase>& entry) {
      // Id 150 appears twice, so the seconds are needed to keep the names apart, as in 150_0 and
      // 150_30.
      return std::to_string(entry.param.id) + "_" + std::to_string(entry.param.seconds);
    });

// The table's row for 36 runs with base class 0 and ends in "derived B". With class 1 the same end
// recalculates the damage instead.
TEST_F(ObjectBuffPathTest, Buff36OnOtherClassesRecalculatesTheDamage) {
  world::Hero->Class = 1;
  EndHeroBuff(36, world::Hero->Object);
  EXPECT_EQ(HeroLines(services_), (std::vector<std::string>{"timer off 36", "damage"}));
}

TEST_F(ObjectBuffPathTest, Buff14OnAnOrdinaryObjectStartsNoTimer) {
  RegisterObjectBuff(14, &world::Hero->Object, 30);
  EXPECT_TRUE(world::Hero->Object.Buffs.HasBuff(14));
  // The buff is in the set although 30 seconds were given and no timer line appeared, so holding
  // 14 does not depend on a timer.
  EXPECT_TRUE(services_.LinesStarting("timer").empty());
}

TEST_F(ObjectBuffPathTest, InTheMatchWorldsOnlyTheHeroTakesBuffs) {
  world::GetMapManager().WorldActive = 53;
  RegisterObjectBuff(40, &other_->Object, 0);
  RegisterObjectBuff(40, &world::Hero->Object, 0);
  // No object at all must be accepted without a crash and without touching the others.
  RegisterObjectBuff(40, nullptr, 0);
  EXPECT_FALSE(other_->Object.Buffs.HasBuff(40));
  EXPECT_TRUE(world::Hero->Object.Buffs.HasBuff(40));
}

// Builds the frame and sends it unenciphered. The result is 1 for a frame that was handled and 0
// for one its route refused.
int Dispatch(uint8_t head, const Bytes& data) {
  const Bytes frame = test::MakeC1Frame(head, data);
  return DispatchGamePacket(head, frame.data(), static_cast<int>(frame.size()), false);
}

TEST_F(ObjectBuffPathTest, TheBuffStateAnswerAddsAndRemovesOnCharactersInView) {
  // add, key 300, id 15: costume too
  ASSERT_EQ(Dispatch(kBuffStateHead, {1, 0x01, 0x2C, 15}), 1);
  EXPECT_TRUE(other_->Object.Buffs.HasBuff(15));
  EXPECT_TRUE(services_.Saw("siege costume 15"));
  // a second add changes nothing on ordinary characters
  services_.lines.clear();
  // No line at all means that neither the costume nor an effect is made a second time while the
  // buff is held.
  ASSERT_EQ(Dispatch(kBuffStateHead, {1, 0x01, 0x2C, 15}), 1);
  EXPECT_TRUE(services_.lines.empty());
  // id 28 takes the costume kind 5
  ASSERT_EQ(Dispatch(kBuffStateHead, {1, 0x01, 0x2C, 28}), 1);
  EXPECT_EQ(other_->CostumeKind, 5);
  // remove
  ASSERT_EQ(Dispatch(kBuffStateHead, {0, 0x01, 0x2C, 15}), 1);
  EXPECT_FALSE(other_->Object.Buffs.HasBuff(15));
  EXPECT_TRUE(services_.Saw("siege costume off 15"));
  // unknown key, id 0 and 206: nothing
  const std::set<int> before = IdsOf(other_->Object);
  // Key 0x0500 is 1280, which nobody here has. The frame is still handled and returns 1; only the
  // set shows that nothing happened, as with ids 0 and 206.
  ASSERT_EQ(Dispatch(kBuffStateHead, {1, 0x05, 0x00, 40}), 1);
  ASSERT_EQ(Dispatch(kBuffStateHead, {1, 0x01, 0x2C, 0}), 1);
  ASSERT_EQ(Dispatch(kBuffStateHead, {1, 0x01, 0x2C, 206}), 1);
  EXPECT_EQ(IdsOf(other_->Object), before);
  // too short: refused by its route
  EXPECT_EQ(Dispatch(kBuffStateHead, {1, 0x01, 0x2C}), 0);
}

// Buff 40 is already held, so this add is a repeated one, and model 1179 treats that differently
// from ordinary models. Id 27 shares a group with 26 and is pushed out; 26 itself is not in the
// set at the end either, which leaves 40 alone.
TEST_F(ObjectBuffPathTest, SpecialModelsReinsert26ExclusivelyOnARepeatedAdd) {
  services_.exclusiveGroups = {{26, 27}};
  other_->Object.Type = 1179;
  other_->Object.Buffs.RegisterBuff(40);
  other_->Object.Buffs.RegisterBuff(27);
  ASSERT_EQ(Dispatch(kBuffStateHead, {1, 0x01, 0x2C, 40}), 1);
  EXPECT_EQ(IdsOf(other_->Object), (std::set<int>{40}));
}

TEST_F(ObjectBuffPathTest, TheHerosBuffAnswerCarriesItsTime) {
  // The frame's first three bytes are its type, length and head, so frame byte n is data[n - 3]:
  // the time at byte 12 is data[9] and the id at byte 16 is data[13].
  Bytes data(17, 0);  // bytes 3..19
  data[12 - 3] = 90;  // 90 seconds
  data[16 - 3] = 3;   // id 3
  ASSERT_EQ(Dispatch(kHeroBuffHead, data), 1);
  EXPECT_TRUE(world::Hero->Object.Buffs.HasBuff(3));
  EXPECT_TRUE(services_.Saw("values cleared 3"));
  EXPECT_TRUE(services_.Saw("text 1828"));
  // Byte 8 chooses the direction: 0 put the buff on above, 1 takes it off.
  data[8 - 3] = 1;
  ASSERT_EQ(Dispatch(kHeroBuffHead, data), 1);
  EXPECT_FALSE(world::Hero->Object.Buffs.HasBuff(3));
  EXPECT_TRUE(services_.Saw("timer off 3"));
  // With 16 bytes of data the frame is one short of what the route needs, so it is refused before
  // anything is read from it.
  data.pop_back();
  EXPECT_EQ(Dispatch(kHeroBuffHead, data), 0);
}

}  // namespace object_buff_path_test
}  // namespace qx::network
