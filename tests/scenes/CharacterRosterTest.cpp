// The character scene's roster is dressed from the character list: each
// listed character wears the gear his record's appearance words name.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <iterator>

#include "answers/LoginFlowServices.h"
#include "assets/ModelIdsBases.h"
#include "scenes/character/CharacterRoster.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterRecords.h"

namespace qx::scenes {
namespace {

// An appearance word: the item type in bits 19..31, all ones for an empty slot.
constexpr uint32_t Word(int itemType) { return static_cast<uint32_t>(itemType) << 19; }
constexpr uint32_t kEmpty = 0xFFFFFFFFu;

class CharacterRosterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world::ClearCharacters(-1);
    ResetRoster();
  }
  void TearDown() override {
    world::ClearCharacters(-1);
    ResetRoster();
  }
  static SelectCharacter Listed(const std::array<uint32_t, 13>& words) {
    SelectCharacter listed;
    listed.slot = 1;
    listed.name = "Ylva";
    listed.level = 120;
    listed.packedClass = 0x20;
    for (size_t n = 0; n < words.size(); ++n)
      for (size_t b = 0; b < 4; ++b) listed.appearance[4 * n + b] = static_cast<uint8_t>(words[n] >> (8 * b));
    listed.hasAppearance = true;
    return listed;
  }
};

TEST_F(CharacterRosterTest, AListedCharacterWearsTheBowQuiverAndWingsOfHisRecord) {
  constexpr int kBow = 4 * 512 + 0, kQuiver = 4 * 512 + 15, kWings = 12 * 512 + 0;
  std::array<uint32_t, 13> words{};
  words.fill(kEmpty);
  words[0] = Word(kBow);
  words[1] = Word(kQuiver);
  words[7] = Word(kWings);
  const world::CHARACTER* c = FillRosterCharacter(Listed(words));
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Weapon[0].Type, assets::MODEL_ITEM + kBow);
  EXPECT_EQ(c->Weapon[1].Type, assets::MODEL_ITEM + kQuiver);
  EXPECT_EQ(c->Wing.Type, assets::MODEL_ITEM + kWings);
  EXPECT_NE(c->BodyPart[2].Type, -1) << "an empty slot keeps the class's own body part";
}

// Back from the world (a character switch) the roster reuses the records the
// world's characters wore: the list's words, not what those left, give every
// option, the weapons' included, which a record's setup does not clear.
TEST_F(CharacterRosterTest, AListAfterTheWorldWritesEveryOptionTheWorldsCharacterLeft) {
  constexpr int kSword = 0 * 512 + 5, kHelm = 7 * 512 + 2;
  world::CHARACTER& worn = *world::GetCharacter(1);
  for (world::_PART_t* part : {&worn.Weapon[0], &worn.Weapon[1], &worn.BodyPart[1]}) {
    part->ExcellentOption = 0x3F;
    part->AncientOption = 0x03;
  }
  std::array<uint32_t, 13> words{};
  words.fill(kEmpty);
  words[0] = Word(kSword) | 9u << 15 | 0x01u << 9;  // +9, excellent
  words[2] = Word(kHelm) | 0x01u << 7;              // ancient
  const world::CHARACTER* c = FillRosterCharacter(Listed(words));
  ASSERT_EQ(c, &worn) << "the roster slot is the record the world used";
  const struct {
    const char* what;
    const world::_PART_t& part;
    int type, level, excellent, ancient;
  } cases[] = {
      {"the excellent sword", c->Weapon[0], assets::MODEL_ITEM + kSword, 9, 0x01, 0},
      {"the empty left hand", c->Weapon[1], -1, 0, 0, 0},
      {"the ancient helm", c->BodyPart[1], assets::MODEL_ITEM + kHelm, 0, 0, 0x01},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(k.part.Type, k.type);
    EXPECT_EQ(k.part.Level, k.level);
    EXPECT_EQ(k.part.ExcellentOption, k.excellent);
    EXPECT_EQ(k.part.AncientOption, k.ancient);
  }
}

// The figure a list draws after a world visit is the first visit's: the
// hero's record (the world gave him the pool's first free record, a roster
// slot) comes back with what the world left on it, and the list's figure
// keeps none of it.
TEST_F(CharacterRosterTest, AListAfterTheWorldDrawsTheFigureOfTheFirstVisit) {
  constexpr int kSword = 0 * 512 + 5, kWings = 12 * 512 + 0;
  std::array<uint32_t, 13> words{};
  words.fill(kEmpty);
  words[0] = Word(kSword);
  words[7] = Word(kWings);
  const SelectCharacter listed = Listed(words);

  world::CHARACTER& record = *FillRosterCharacter(listed);
  // What the scene draws of the figure, each value named.
  static constexpr const char* kWhat[] = {
      "the pose",           "the pose blended from", "the facing",          "the head's turn",
      "the head's aim",     "the walking direction", "the hero's hidden bit", "the crowd's hidden weapon",
      "the crowd's hidden wings", "the crowd's hidden set", "the crowd's far drawing", "the transformation",
      "the costume",        "the look flag",         "the game master's byte", "the sword in hand",
      "the left hand",      "the wings",             "the wings' flap"};
  using Figure = std::array<double, std::size(kWhat)>;
  const auto figureOf = [](const world::CHARACTER& c) {
    const world::OBJECT& o = c.Object;
    const auto v = [](auto value) { return static_cast<double>(value); };
    return Figure{v(o.CurrentAction),     v(o.PriorAction),     v(o.Angle[2]),          v(o.HeadTurn[0]),
                  v(o.HeadTurnTarget[0]), v(c.FacingDirection), v(c.StatusFlags),       v(c.CrowdHideWeapon),
                  v(c.CrowdHideWing),     v(c.CrowdHideSet),    v(c.CrowdFarPlayer),    v(c.Transformed),
                  v(c.CostumeKind),       v(c.LookFlag),        v(c.CtlCode),           v(c.Weapon[0].Type),
                  v(c.Weapon[1].Type),    v(c.Wing.Type),       v(c.Wing.CurrentAction)};
  };
  const Figure first = figureOf(record);

  // What a walk, a fight and the draw pass of the world leave on the hero.
  world::OBJECT& o = record.Object;
  o.CurrentAction = o.PriorAction = 60;
  o.Angle[2] = 225.0f;
  o.HeadTurn[0] = 329.5f;
  o.HeadTurnTarget[0] = 40.0f;
  record.FacingDirection = 5;
  record.StatusFlags = 4;
  record.CrowdHideWeapon = record.CrowdHideWing = record.CrowdHideSet = record.CrowdFarPlayer = true;
  record.Transformed = 1;
  record.CostumeKind = 5;
  record.LookFlag = 1;
  record.CtlCode = 0x20;
  record.Wing.CurrentAction = 3;
  world::ClearCharacters(-1);

  const Figure again = figureOf(*FillRosterCharacter(listed));
  for (size_t n = 0; n < first.size(); ++n) EXPECT_EQ(first[n], again[n]) << kWhat[n];
}

}  // namespace
}  // namespace qx::scenes
