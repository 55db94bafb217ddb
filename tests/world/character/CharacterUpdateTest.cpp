/*
 * Drives UpdateCharacter and some of its steps frame by frame, then checks what they leave on the
 * character, in the fixture's recorders hooks_ and services_, or in the log. A test places a
 * character with Monster or SetupCharacter, sets its timers by hand, and in its loops calls Frame
 * to advance time before the update that uses it. Expected values are counted in logic ticks of 40
 * ms, so a 40 ms frame is one tick and shorter frames are fractions of one. The map number, the
 * terrain and the text table are shared state, which tests set before the updates that read them.
 */
#include "world/character/CharacterUpdate.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "platform/ClientLogFile.h"
#include "tests/support/TempGameFolder.h"
#include "tests/world/character/CharacterFrameFixture.h"
#include "text/GlobalText.h"
#include "world/character/BoneLinks.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterPass.h"

namespace qx::world {
namespace character_update_test {

class CharacterUpdateTest : public test::CharacterFrameTest {
 protected:
  // Frames of ms until the first attack moment; the moments counted over
  // `frames` frames in all.
  int FramesToAttackMoment(CHARACTER& c, double ms, int frames) {
    // Both parts of the timer go to 1, the start of an attack, so a second call on the same
    // character begins a fresh attack.
    c.AttackTimer = {1.0, 1.0};
    int first = -1;
    for (int i = 1; i <= frames; ++i) {
      Frame(ms);
      // Taken after Frame and just before the update, so any growth belongs to this frame's
      // update. The list is not cleared here; a caller that wants the moments of one run alone
      // clears it first.
      const size_t before = hooks_.hitLogicTicks.size();
      UpdateCharacter(c, c.Object);
      // Only the first moment sets the result, but the loop runs on to the last frame so that a
      // second moment would show in the list's size. The result stays -1 when no moment comes.
      if (first < 0 && hooks_.hitLogicTicks.size() > before) first = i;
    }
    return first;
  }
};

TEST_F(CharacterUpdateTest, AttackMomentComesOnceOnTheSameTickAtAnyFrameRate) {
  CHARACTER& c = Monster(1, 777, 10, 10);
  c.TargetIndex = 0;
  const int slow = FramesToAttackMoment(c, 40.0, 60);
  ASSERT_EQ(hooks_.hitLogicTicks.size(), 1u) << "once in 60 frames of 40 ms";
  // At 40 ms a frame is one tick, so the total minus 60 is the tick count at which this attack
  // started, and the difference is the moment's distance from that start.
  const uint64_t slowTicks = hooks_.hitLogicTicks[0] - (client::GetFrameTiming().totalLogicTicks - 60);

  hooks_.hitLogicTicks.clear();
  const int fast = FramesToAttackMoment(c, 7.0, 400);
  ASSERT_EQ(hooks_.hitLogicTicks.size(), 1u) << "once in 400 frames of 7 ms";
  // 400 frames of 7 ms are 2800 ms, which is 70 ticks.
  const uint64_t ticksIn400 = static_cast<uint64_t>(400 * 7 / 40);
  const uint64_t fastTicks = hooks_.hitLogicTicks[0] - (client::GetFrameTiming().totalLogicTicks - ticksIn400);
  EXPECT_EQ(slow, 14) << "from 1 to 15 in steps of one tick";
  EXPECT_EQ(fastTicks, slowTicks) << "the same tick after the attack started";
  // 14 frames of 40 ms are 560 ms, which 7 ms frames reach after 80 frames; the tolerance allows
  // one fast frame either way.
  EXPECT_NEAR(fast * 7.0, slow * 40.0, 7.0);
  // The calls of both runs add up here because only hitLogicTicks was cleared in between. The
  // count stops at each moment: the frames that follow it add no "skill" call.
  EXPECT_EQ(hooks_.Count("skill"), 14 + fast) << "the wind-up runs every frame of the attack";
  EXPECT_EQ(c.Skill, 0);
  EXPECT_EQ(hooks_.hitTargets[0], Hero) << "the target through the pool's look-up";
}

TEST_F(CharacterUpdateTest, ClassRuleShortensTheAttackOfPlayersAndTheHeroOnly) {
  services_.fastClass = 2;
  struct Case {
    const char* why;
    int kind;
    int baseClass;
    bool hero;
    int expected;
  };
  // The last two rows differ only in the hero flag: with kind 2 and class 2 on both, being the
  // hero is what makes the class rule count.
  const Case cases[] = {{"PlayerOfTheClass", 1, 2, false, 2},
                        {"PlayerOfAnotherClass", 1, 1, false, 15},
                        {"MonsterIgnoresTheRule", 2, 2, false, 15},
                        {"HeroAlwaysAsks", 2, 2, true, 2}};
  for (const Case& k : cases) {
    CHARACTER& c = k.hero ? *Hero : Monster(1, 777, 3, 3);
    c.Object.Kind = static_cast<uint8_t>(k.kind);
    c.Class = static_cast<uint8_t>(k.baseClass);
    EXPECT_EQ(ClassAttackTimeOf(c), k.expected) << k.why;
  }
  CHARACTER& fast = Monster(1, 777, 3, 3);
  fast.Object.Kind = 1;
  fast.Class = 2;
  // One 40 ms frame takes the timer from 1 to 2, the shortened attack time, where the usual 15
  // needs 14 frames.
  EXPECT_EQ(FramesToAttackMoment(fast, 40.0, 5), 1) << "the timer passes 2 on its first step";
}

TEST_F(CharacterUpdateTest, MissingTargetEndsTheUpdateAndNoTargetStillHits) {
  CHARACTER& c = Monster(1, 777, 10, 10);
  c.TargetIndex = 450;
  c.Skill = 7;
  // The timer already stands at the attack time, so a single update reaches the moment.
  c.AttackTimer = {15.0, 15.0};
  // A countdown at 0 removes the character as soon as the update gets that far, which makes Live a
  // witness of whether the update ended early.
  c.DeleteCountdown = {0.0, 0.0};
  Frame(40);
  UpdateCharacter(c, c.Object);
  EXPECT_EQ(hooks_.Count("moment"), 1) << "stage 1 runs";
  EXPECT_EQ(hooks_.Count("hit"), 0) << "a target beyond the pool is never read";
  EXPECT_EQ(hooks_.Count("trail"), 0) << "nothing after the attack moment runs";
  EXPECT_EQ(c.Skill, 7);
  EXPECT_TRUE(c.Object.Live) << "the delete countdown did not run";

  // Index -1 means no target, unlike 450, which names one that cannot be found: the hit still
  // happens, with a null target. DeleteCountdown is still 0 from above, so this complete update
  // also removes the character.
  c.TargetIndex = -1;
  c.AttackTimer = {15.0, 15.0};
  UpdateCharacter(c, c.Object);
  ASSERT_EQ(hooks_.hitTargets.size(), 1u);
  EXPECT_EQ(hooks_.hitTargets[0], nullptr);
  EXPECT_EQ(c.Skill, 0);
  EXPECT_FALSE(c.Object.Live) << "a countdown set to 0 removes the character on the same frame";
}

TEST_F(CharacterUpdateTest, ArrowFallbackLineAppearsOnceIn2000Ms) {
  test::ScopedModel player(MODEL_PLAYER, 120, 10);
  test::TempGameFolder folder;
  ClientLogOpen(folder.PathOf("QxError.log").c_str());
  CHARACTER& hero = *Hero;
  SetupCharacter(hero, MODEL_PLAYER, 5, 5, 0.0f);
  hero.Key = 60000;
  // One shot: the attack starts in action 50, and after one frame the action changes while the
  // attack timer is still running. Each call lasts 21 frames of 40 ms, or 840 ms, so the second
  // shot follows the first well inside the 2000 ms limit, and the extra Advance puts the third
  // beyond it.
  const auto shoot = [&] {
    hero.Object.CurrentAction = 50;
    hero.AttackTimer = {1.0, 1.0};
    Frame(40);
    UpdateCharacter(hero, hero.Object);
    hero.Object.CurrentAction = 1;  // the bow animation ended early
    for (int i = 0; i < 20; ++i) {
      Frame(40);
      UpdateCharacter(hero, hero.Object);
    }
  };
  shoot();
  shoot();
  clock_.Advance(2000.0);
  shoot();
  ClientLogClose();
  ASSERT_EQ(hooks_.hitBowPending, (std::vector<bool>{true, true, true})) << "the arrows are still made";
  const std::string log = folder.ReadText("QxError.log");
  EXPECT_EQ(log.find("[ARROW] animacao do arco terminou antes do AttackTime (acao=1 fps=25 zoom=1.25) - flecha "
                     "criada pelo fallback\r\n"),
            0u)
      << log;
  // Each search resumes one character past the last match, so every occurrence in the log is
  // counted.
  size_t count = 0;
  for (size_t at = log.find("[ARROW]"); at != std::string::npos; at = log.find("[ARROW]", at + 1)) ++count;
  EXPECT_EQ(count, 2u) << "none within 2000 ms of the first: " << log;
}

TEST_F(CharacterUpdateTest, DyingCharactersFadeAndLoseLiveOnTimeButNeverTheHero) {
  CHARACTER& c = Monster(1, 777, 10, 10);
  // The bone link and the buff are there to be cleaned up: both must be gone once the character
  // has lost Live.
  AddBoneLink(&c, "Spine", 3);
  c.Object.Buffs.RegisterBuff(61);
  c.DieTimer = {1.0, 1.0};
  int framesAlive = 0;
  // The limit of 200 frames ends the loop if the character never loses Live; the count check below
  // then fails.
  while (c.Object.Live && framesAlive < 200) {
    Frame(40);
    UpdateCharacter(c, c.Object);
    ++framesAlive;
  }
  EXPECT_EQ(framesAlive, 100) << "fade from 1 at 50 ticks, gone below alpha 0.01 at 100";
  EXPECT_EQ(c.Object.CurrentAction, 6) << "the die action from DieTimer 15";
  EXPECT_EQ(BoneLinkRegistry::GetInstance().Count(), 0u);
  EXPECT_EQ(services_.healthBarsRemoved, (std::vector<int>{1}));
  EXPECT_FALSE(c.Object.Buffs.HasBuff(61));

  CHARACTER& hero = *Hero;
  SetupCharacter(hero, 777, 3, 3, 0.0f);
  hero.DieTimer = {1.0, 1.0};
  const float z = hero.Object.Position[2];
  // 150 frames go well past the 100 after which the monster was gone.
  for (int i = 0; i < 150; ++i) {
    Frame(40);
    UpdateCharacter(hero, hero.Object);
  }
  EXPECT_TRUE(hero.Object.Live) << "the hero fades but stays";
  EXPECT_LT(hero.Object.Alpha, 0.01f);
  EXPECT_LT(hero.Object.Position[2], z - 30.0f) << "and sinks";
}

TEST_F(CharacterUpdateTest, SpinSlideAndCountdownsStepByTicks) {
  CHARACTER& c = Monster(1, 777, 10, 10);
  // Each tick turns the character by ten degrees for every spin tick left, then takes one off: 3,
  // 2 and 1 give 30, 20 and 10, and at 0 the angle rests.
  c.SpinTicks = 3;
  std::vector<float> turns;
  for (int i = 0; i < 4; ++i) {
    const float before = c.Object.Angle[2];
    Frame(40);
    UpdateCharacterSlideAndSpin(c, c.Object);
    turns.push_back(c.Object.Angle[2] - before);
  }
  EXPECT_EQ(turns, (std::vector<float>{30.0f, 20.0f, 10.0f, 0.0f}));

  struct Case {
    const char* why;
    int world;
    float endX;
  };
  // A cell is 100 units wide, so cell 12 starts at 1200 and has its centre at 1250. Only world 18
  // is also checked for an exact landing; elsewhere the slide may end up to 20 units from the
  // centre.
  const Case cases[] = {{"ElsewhereTowardTheCellCentre", 0, 1250.0f}, {"RazozUdezovOnTheCorner", 18, 1200.0f}};
  for (const Case& k : cases) {
    GetMapManager().WorldActive = k.world;
    CHARACTER& s = Monster(2, 777, 10, 10);
    s.TargetX = 12;
    s.TargetY = 10;
    s.SlideStep = 1;
    for (int i = 0; i < 40 && s.SlideStep != 0; ++i) {
      Frame(40);
      UpdateCharacterSlideAndSpin(s, s.Object);
    }
    EXPECT_EQ(s.SlideStep, 0) << k.why;
    EXPECT_NEAR(s.Object.Position[0], k.endX, 20.0f) << k.why;
    if (k.world == 18) {
      EXPECT_FLOAT_EQ(s.Object.Position[0], 1200.0f) << k.why;
      EXPECT_EQ(s.PositionX, 12) << k.why;
    }
  }
  // The map number is shared, so it goes back to 0 before the full updates below.
  GetMapManager().WorldActive = 0;

  CHARACTER& rest = Monster(3, 777, 10, 10);
  for (int i = 0; i < 5; ++i) {
    Frame(40);
    UpdateCharacter(rest, rest.Object);
  }
  EXPECT_TRUE(rest.Object.Live) << "a countdown at rest (-128) never removes";
}

TEST_F(CharacterUpdateTest, CharacterWithoutModelIsNeitherAnimatedNorTimed) {
  CHARACTER& c = Monster(1, 950, 10, 10);
  // Both timers start at values that one step would change, so equality afterwards shows that
  // neither was stepped.
  c.AttackTimer = {1.0, 1.0};
  c.DecayCounter = 1.0f;
  Frame(40);
  UpdateCharacter(c, c.Object);
  EXPECT_DOUBLE_EQ(c.AttackTimer.current, 1.0);
  EXPECT_FLOAT_EQ(c.DecayCounter, 1.0f);
  EXPECT_TRUE(hooks_.calls.empty());
}

TEST_F(CharacterUpdateTest, LabelOfModel350FillsOnlyTheNumberPlaceholder) {
  test::ScopedModel castle(350, 4, 2);
  struct Case {
    const char* text;
    const char* label;
  };
  // The label is the name, " ." and the text with LookVariant in place of %d. In the second row %d
  // becomes 4 and %% a single percent sign, while %s, %n and %x come through as written.
  const Case cases[] = {{"Level %d", "Gate .Level 4"}, {"%s %n %x %d%%", "Gate .%s %n %x 4%"}};
  for (const Case& k : cases) {
    text::MainTextTable().Replace(1176, k.text);
    CHARACTER& c = Monster(1, 350, 10, 10);
    std::strcpy(c.Name, "Gate");
    c.LookVariant = 4;
    services_.labels.clear();
    UpdateCharacter(c, c.Object);
    ASSERT_EQ(services_.labels.size(), 1u);
    EXPECT_EQ(services_.labels[0], k.label) << "a file's text is never a format";
  }
  text::MainTextTable().Clear();
}

TEST_F(CharacterUpdateTest, NpcChatterAndThePinnedNpcsSharedText) {
  test::ScopedModel wizard(1186, 2, 2);
  test::ScopedModel player(MODEL_PLAYER, 240, 2);
  text::MainTextTable().Replace(1975, "Welcome");
  text::MainTextTable().Replace(823, "Stay a while");
  CHARACTER& npc = Monster(1, 1186, 10, 10);
  npc.Object.Kind = 4;
  for (int i = 0; i < 40; ++i) {
    Frame(40);
    UpdateCharacter(npc, npc.Object);
  }
  // Whether a frame brings a chat line varies, so the bounds are set far from the expected 20 of
  // 40.
  EXPECT_GT(services_.chats.size(), 5u) << "on about half of the frames";
  EXPECT_LT(services_.chats.size(), 35u);
  for (const std::string& chat : services_.chats) EXPECT_EQ(chat, "Welcome");

  services_.chats.clear();
  CHARACTER& pinned = Monster(2, MODEL_PLAYER, 12, 12);
  pinned.Object.Kind = 4;
  pinned.Object.SubType = 362;
  // Any angle other than 90 would do: the update must overwrite it.
  pinned.Object.Angle[2] = 33.0f;
  for (int i = 0; i < 200; ++i) {
    Frame(40);
    UpdateCharacter(pinned, pinned.Object);
  }
  EXPECT_FLOAT_EQ(pinned.Object.Angle[2], 90.0f) << "pinned facing in world 0";
  ASSERT_FALSE(services_.chats.empty());
  for (const std::string& chat : services_.chats) EXPECT_EQ(chat, "Stay a while");
  text::MainTextTable().Clear();
}

TEST_F(CharacterUpdateTest, RazozUdezovStandingCellIsSentAfterTenSeconds) {
  GetMapManager().WorldActive = 18;
  CHARACTER& c = Monster(1, 777, 10, 10);
  Hero->PositionX = 40;
  Hero->PositionY = 41;
  // The bit is set under the hero, not under the monster being updated, because the hero's cell is
  // the one that is sent.
  Terrain().TerrainAttributes[GetTerrainIndexWrapped(40, 41)] = kTerrainNoGround;
  for (int i = 0; i < 260; ++i) {  // 10 s at 40 ms after the first frame, and a little more
    Frame(40);
    UpdateCharacter(c, c.Object);
    UpdateCharacter(c, c.Object);
  }
  EXPECT_EQ(services_.standingCells, (std::vector<std::vector<int>>{{40, 41}})) << "once, by the first update";
  Hero->PositionX = 41;
  Terrain().TerrainAttributes[GetTerrainIndexWrapped(41, 41)] = 0;
  // 300 frames are 12 s, longer than the ten second interval, so a send would have come due if the
  // cell still had the bit.
  for (int i = 0; i < 300; ++i) {
    Frame(40);
    UpdateCharacter(c, c.Object);
  }
  EXPECT_EQ(services_.standingCells.size(), 1u) << "a cell without the bit is not sent";
}

TEST_F(CharacterUpdateTest, PlayerActionEndRule) {
  test::ScopedModel player(MODEL_PLAYER, 240, 10);
  CHARACTER& c = *Hero;
  SetupCharacter(c, MODEL_PLAYER, 5, 5, 0.0f);
  struct Case {
    int action;
    int after;
  };
  // Actions 0, 14, 145 and 285 fall back to action 1, while 72, 110 and 233 stay as they are.
  // Action 72 must also restart from frame 0.
  const Case cases[] = {{0, 1}, {14, 1}, {72, 72}, {110, 110}, {145, 1}, {233, 233}, {285, 1}};
  for (const Case& k : cases) {
    c.Object.CurrentAction = static_cast<uint16_t>(k.action);
    c.Object.AnimationFrame = 3.0f;
    ApplyPlayerActionEnd(c, c.Object);
    EXPECT_EQ(c.Object.CurrentAction, k.after) << k.action;
    if (k.action == 72) {
      EXPECT_FLOAT_EQ(c.Object.AnimationFrame, 0.0f);
    }
  }
  // The action is set again before each call, so the second call meets the same case with
  // DeathEffectDone already set and must leave it at 1.
  for (int i = 0; i < 2; ++i) {
    c.Object.CurrentAction = 231;
    ApplyPlayerActionEnd(c, c.Object);
  }
  EXPECT_EQ(c.DeathEffectDone, 1);
}

}  // namespace character_update_test
}  // namespace qx::world
