// The game floor's answer services where they read the landed code: the
// selected server's flags for the revival answer, and a changed character's
// head part and scale for the equipment answer, and a summoner's book
// effects dropped when the second hand changes.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/HeroStateService.h"
#include "game/ItemAnswerService.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/MapManager.h"

namespace qx::game {
namespace answer_service_test {

uint8_t g_flags = 0;

TEST(AnswerServiceTest, SelectedServerFlag0IsBitZeroOfTheRegisteredFlags) {
  HeroStateService heroState;
  SetSelectedServerFlagsReader(nullptr);
  EXPECT_FALSE(heroState.SelectedServerFlag0()) << "no server list registered";
  SetSelectedServerFlagsReader([] { return g_flags; });
  const struct {
    uint8_t flags;
    bool bit0;
  } cases[] = {{0x00, false}, {0x01, true}, {0x02, false}, {0x03, true}, {0xFE, false}, {0xFF, true}};
  for (const auto& c : cases) {
    g_flags = c.flags;
    EXPECT_EQ(heroState.SelectedServerFlag0(), c.bit0) << "flags " << int{c.flags};
  }
  SetSelectedServerFlagsReader(nullptr);
}

TEST(AnswerServiceTest, RefreshedPartsShowTheHeadUnderOpenHelmsAndScaleByClass) {
  ItemAnswerService itemAnswers;
  world::CHARACTER c;
  c.Class = 2;
  c.BodyPart[1].Type = 4888;
  itemAnswers.RefreshCharacterParts(c);
  EXPECT_EQ(c.BodyPart[0].Type, world::MODEL_BODY_HELM + 2) << "the helm leaves the class's head shown";
  EXPECT_FLOAT_EQ(c.Object.Scale, 0.88f);

  c.BodyPart[1].Type = 4889;
  c.Skin = 1;
  itemAnswers.RefreshCharacterParts(c);
  EXPECT_EQ(c.BodyPart[0].Type, -1) << "a closed helm hides the head";
  EXPECT_FLOAT_EQ(c.Object.Scale, 0.86f);

  c.Transformed = 1;
  c.BodyPart[1].Type = 4888;
  c.Object.Scale = 2.0f;
  itemAnswers.RefreshCharacterParts(c);
  EXPECT_EQ(c.BodyPart[0].Type, -1) << "a transformed character keeps its look";
  EXPECT_FLOAT_EQ(c.Object.Scale, 2.0f);
}

TEST(AnswerServiceTest, ANewSecondHandItemDropsTheBookEffectsForTheNextFrameToMakeAgain) {
  test::RecordingEffectSpawner spawner;
  spawner.tracksLive = true;
  world::CHARACTER c;
  const float at[3] = {};
  world::GetEffectSpawner().SpawnJoint(440, at, at, at, 14, &c.Object, 18.0f);
  world::GetEffectSpawner().SpawnEffect(552, at, at, at, 0, &c.Object);
  ItemAnswerService().RefreshSummonEffects(c);
  EXPECT_FALSE(spawner.HasJoint(440, &c.Object, 14)) << "the glow joints of the old book";
  EXPECT_FALSE(spawner.HasEffect(552, &c.Object, 0)) << "its aura";
}

// The equipment answer's dressing: in the arena worlds (and world 190) every
// changed character fights in the plain look with its class's weapon; in any
// other world it keeps what it wears.
TEST(AnswerServiceTest, TheArenaDressesAChangedCharacterInItsPlainLook) {
  const struct {
    int world;
    bool plain;
  } cases[] = {{18, true}, {53, true}, {190, true}, {4, false}, {11, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.world);
    world::GetMapManager().WorldActive = c.world;
    world::CHARACTER fighter;
    fighter.Object.Type = world::MODEL_PLAYER;
    fighter.Class = 2;
    fighter.Wing.Type = 7000;
    fighter.Weapon[0].Type = 1234;
    fighter.Weapon[0].Level = 9;
    ItemAnswerService().ApplyEventWorldEquipment(fighter);
    EXPECT_EQ(fighter.Wing.Type, c.plain ? -1 : 7000);
    EXPECT_EQ(fighter.Weapon[0].Type, c.plain ? 3371 : 1234) << "class 2 takes the standard bow";
    EXPECT_EQ(fighter.Weapon[0].Level, c.plain ? 0 : 9);
  }
  world::GetMapManager().WorldActive = -1;
}

}  // namespace answer_service_test
}  // namespace qx::game
