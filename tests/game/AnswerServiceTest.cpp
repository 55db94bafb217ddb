// The game floor's answer services where they read the landed code: the
// selected server's flags for the revival answer, and a changed character's
// head part and scale for the equipment answer, a summoner's book effects
// dropped when the second hand changes, another caster's dash and the
// revival's teleport hold.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/HeroStateService.h"
#include "game/ItemAnswerService.h"
#include "game/MoveCombatService.h"
#include "net/requests/MoveCombatRequests.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "world/character/CharacterRecords.h"
#include "world/character/HeadingHelpers.h"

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

// Another caster's dash answer: the cast effect leans toward the point ahead
// of it, all of it owned by the caster.
TEST(AnswerServiceTest, AnotherCastersDashGlowsAndStreaksTowardThePointAhead) {
  test::RecordingEffectSpawner spawner;
  world::CHARACTER c;
  c.Object.Position[0] = 1000.0f;
  c.Object.Position[1] = 2000.0f;
  c.Object.Position[2] = 50.0f;
  const float ahead[3] = {1000.0f, 1600.0f, 50.0f};
  MoveCombatService().StartDash(c, ahead);
  EXPECT_EQ(spawner.Owners(test::SpawnRecord::kEffect, 32119, 3), std::vector<world::OBJECT*>(3, &c.Object));
  EXPECT_EQ(spawner.Owners(test::SpawnRecord::kEffect, 522, 10), std::vector<world::OBJECT*>(2, &c.Object));
  const float heading = world::CalcHeadingAngle(c.Object.Position, ahead);
  for (const test::SpawnRecord& r : spawner.records)
    if (r.type == 522) EXPECT_FLOAT_EQ(r.angle[2], heading);
  spawner.records.clear();
  MoveCombatService().StartDash(c, nullptr);
  EXPECT_TRUE(spawner.records.empty()) << "no point, no effect";
}

// A revival lets the next teleport request leave.
TEST(AnswerServiceTest, ARevivalReleasesTheTeleportHold) {
  network::SetTeleportPending(true);
  HeroStateService().ReleaseInputHolds();
  EXPECT_FALSE(network::IsTeleportPending());
}

}  // namespace answer_service_test
}  // namespace qx::game
