// The character pass with its default effect hooks: what the effect code
// spawns, feeds to the blur pool and plays arrives through MoveCharacters and
// UpdateCharacter, at the frames the attack timeline gives.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "tests/world/character/CharacterEffectTestSupport.h"
#include "world/character/CharacterEffectHooks.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterPass.h"
#include "world/character/CharacterUpdate.h"

namespace qx::test {
namespace character_effect_wiring_test {

using world::CHARACTER;
using world::MODEL_PLAYER;
using Kind = SpawnRecord::Kind;

class CharacterEffectWiringTest : public EffectScene {
 protected:
  void SetUp() override {
    EffectScene::SetUp();
    world::SetCharacterEffectHooks(nullptr);  // the default hooks: the real effect code
    world::ResetCharacterUpdateState();
    world::AttackTime = 15;
  }
  // Lets an action of the model last for `keys` keys so the animation does
  // not end it during the test.
  static void LengthenAction(int model, int action, int keys) {
    assets::GetModel(model)->Actions[static_cast<size_t>(action)].NumKeys = static_cast<int16_t>(keys);
  }
  // A placed character as creation leaves it: no deletion counting down.
  CHARACTER& PlaceCreated(int index, int type, int bones, int actions = 12) {
    CHARACTER& c = Place(index, type, bones, actions);
    c.DeleteCountdown = {-128.0, -128.0};
    return c;
  }
  // A monster in slot 5, six cells away, that bleeds when hit.
  void PlaceTarget() {
    CHARACTER& target = PlaceCreated(5, 820, 30);
    target.Object.Position[0] = 600.0f;
    target.ShowsHitBlood = 1;
  }
  static bool IsHitSound(int id) { return id >= 70 && id <= 78; }
};

TEST_F(CharacterEffectWiringTest, AnAttackingMonsterSpawnsItsEffectsAndHitsAtTheAttackMoment) {
  PlaceTarget();
  CHARACTER& c = PlaceCreated(1, 820, 30);
  LengthenAction(820, 3, 200);
  c.Object.CurrentAction = 3;
  c.MonsterIndex = 73;
  c.TargetIndex = 5;
  StartAttack(c, 0);

  int momentFrame = -1;
  int bloodBefore = 0;
  for (int frame = 1; frame <= 40 && momentFrame < 0; ++frame) {
    bloodBefore = spawner_.Count(Kind::kParticle, 32084);
    Frame(40.0);
    world::MoveCharacters();
    if (c.AttackTimer.current == 0.0) momentFrame = frame;
  }
  ASSERT_EQ(momentFrame, 14) << "a monster's timer starts at 1 and meets its attack time 15 after 14 ticks";
  EXPECT_EQ(spawner_.Count(Kind::kEffect, 431), 5) << "monster 73's meteors at mark 11";
  EXPECT_EQ(bloodBefore, 0) << "no blood before the attack moment";
  EXPECT_EQ(spawner_.Count(Kind::kParticle, 32084), 10) << "the target bleeds at the moment";
  const std::vector<int> ids = sounds_.Ids();
  EXPECT_EQ(std::count_if(ids.begin(), ids.end(), IsHitSound), 0) << "monsters 68 to 75 strike without the hit sound";
  EXPECT_EQ(blurs_.updates, momentFrame) << "the pass ages the blur pool once per frame";
}

TEST_F(CharacterEffectWiringTest, ArrowsOfTheArcherModelsLeaveAtTheMomentAndAHitSounds) {
  struct Case {
    const char* why;
    int targetIndex;
    int hitSounds;
  };
  const Case cases[] = {
      {"without a target the arrows still leave, silently", -1, 0},
      {"a target that is hit gives one hit sound", 5, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.why);
    spawner_.records.clear();
    sounds_.Clear();
    PlaceTarget();
    CHARACTER& c = PlaceCreated(1, 799, 30);
    LengthenAction(799, 3, 200);
    c.Object.CurrentAction = 3;
    c.Object.AnimationFrame = 0.0f;  // from frame 5 the wind-up would force the moment
    c.TargetIndex = static_cast<int16_t>(k.targetIndex);
    StartAttack(c, 0);
    for (int frame = 1; frame <= 13; ++frame) {
      Frame(40.0);
      world::MoveCharacters();
    }
    EXPECT_EQ(spawner_.Count(Kind::kArrows, 0), 0) << "nothing before the attack moment";
    Frame(40.0);
    world::MoveCharacters();
    EXPECT_EQ(spawner_.Count(Kind::kArrows, 0), 1);
    EXPECT_EQ(c.AttackTimer.current, 0.0);
    const std::vector<int> ids = sounds_.Ids();
    EXPECT_EQ(std::count_if(ids.begin(), ids.end(), IsHitSound), k.hitSounds);
  }
}

TEST_F(CharacterEffectWiringTest, ASwungWeaponFeedsItsTrailThroughTheUpdate) {
  CHARACTER& c = PlaceCreated(1, MODEL_PLAYER, 30, 200);
  LengthenAction(MODEL_PLAYER, 40, 20);
  c.Object.CurrentAction = 40;
  c.Object.AnimationFrame = 4.0f;
  c.Weapon[0].Type = 1307;  // a weapon fed directly, one pair per frame
  c.Weapon[0].LinkBone = 12;
  c.Object.Position[0] = 1000.0f;
  Frame(40.0);
  world::UpdateCharacter(c, c.Object);
  ASSERT_EQ(blurs_.points.size(), 1u);
  EXPECT_EQ(blurs_.points[0].owner, &c);
  EXPECT_FLOAT_EQ(blurs_.points[0].point1[0], 1012.0f) << "bone 12 from the body origin the update copied";
}

TEST_F(CharacterEffectWiringTest, AMonsterPlaysItsIdleSoundWhenAnActionEnds) {
  PlaceCreated(0, MODEL_PLAYER, 2);  // the hero stands beside it, inside the sound reach
  CHARACTER& m = PlaceCreated(1, 932, 2);
  m.Object.CurrentAction = 0;
  std::vector<int> ids;
  for (int frame = 0; frame < 20 && ids.empty(); ++frame) {
    Frame(40.0);
    world::MoveCharacters();
    for (int id : sounds_.Ids())
      if (id == 845 || id == 846) ids.push_back(id);
  }
  EXPECT_FALSE(ids.empty()) << "the built-in idle sound of model 932";
}

}  // namespace character_effect_wiring_test
}  // namespace qx::test
