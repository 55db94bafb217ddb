// What the fort maps draw and spawn: the gates snapped onto their spots,
// the one-shot deaths of the statue and the weekend gate, the boss's five
// swords and the fort projectile once per cycle, the flame clock of type 85,
// spawns paced to the logic ticks, body lights given back after a draw, the
// wizard's attacks without a target, and the fort objects' animation rules.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/FrameClock.h"
#include "assets/GameDataTables.h"
#include "platform/Random.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/ParticleOwnerChecks.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/RecordingMeshDrawTarget.h"
#include "tests/support/RecordingSounds.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "tests/world/maps/event/FortMonsterLoads.h"
#include "world/character/BoneLinks.h"
#include "world/character/MonsterCreation.h"
#include "world/maps/MapManager.h"
#include "world/maps/MapProcess.h"
#include "world/maps/event/EmpireGuardian1Map.h"

namespace qx::world {
namespace {

// Joins a hand-driven clock with recorders for spawns and draws, so that a test can set a frame,
// call a hook and count what came out. The recorders gather over the whole test; a test clears
// them where it wants a fresh count.
class EmpireGuardianLooksTest : public test::FreshPool {
 protected:
  void SetUp() override {
    FreshPool::SetUp();
    // The tables are shared by the whole process, so they are emptied to keep data loaded by
    // another test out of the monsters made here.
    assets::ClearGameDataTables();
    client::SeedRandom(9);
    // Reset and ticked once, so that the steps made by Frame are measured from a known start.
    client::ResetFrameClock();
    client::SDKChrono::Instance().Tick();
    // The 130 here matches the bone transforms that Make allocates for each monster. The map
    // objects below use 20 in the same way, as the projectile test does for type 115.
    for (int model = 941; model <= 964; ++model) models_.push_back(std::make_unique<test::ScopedModel>(model, 12, 130));
    for (int type : {20, 36, 41, 85, 115}) models_.push_back(std::make_unique<test::ScopedModel>(type, 2, 20));
    g_MapProcess = CreateMapProcess();
    // The tests aim at target index 0 and expect the hero's position there, so the hero has to be
    // live.
    Hero->Object.Live = 1;
  }
  void TearDown() override {
    // The registry goes before the bone links and the models. World time is set back as well,
    // because the flame and lamp tests write to it directly.
    g_MapProcess.reset();
    ClearBoneLinks();
    GetMapManager().WorldActive = -1;
    client::WorldTimeMs = 0.0;
    models_.clear();
    client::ResetFrameClock();
    FreshPool::TearDown();
  }
  // Sets the active world before creating the monster and leaves it set. A test that makes two
  // monsters therefore goes on in the world of the second. It also gives the object the bones and
  // full alpha that the effect and draw hooks work with.
  CHARACTER& Make(int type, int world, int key = 100) {
    GetMapManager().WorldActive = world;
    CHARACTER* c = g_MapProcess->CreateMonster(type, 10, 20, key);
    EXPECT_NE(c, nullptr);
    c->MonsterIndex = static_cast<int16_t>(type);
    c->Object.AllocateBoneTransform(130);
    c->Object.Alpha = 1.0f;
    return *c;
  }
  static assets::BMD& Model(int number) { return *assets::GetModel(number); }
  // A negative sub type matches every sub type. The kind of spawn is not looked at, so an effect
  // and a particle with the same number would be added together.
  int Count(int type, int subType = -1) const {
    int n = 0;
    for (const test::SpawnRecord& r : spawner_.records) n += r.type == type && (subType < 0 || r.subType == subType);
    return n;
  }
  // One frame of ms milliseconds on the frame clock.
  void Frame(double ms) {
    // The order matters: the tick reads the time just advanced, and the cached tick factor must
    // then be dropped, or code run afterwards would still use the last frame's factor.
    clock_.Advance(ms);
    client::SDKChrono::Instance().Tick();
    client::InvalidateTickFactorCache();
  }

  test::FortMonsterLoads loads_;
  test::FakeClockSource clock_;
  test::RecordingEffectSpawner spawner_;
  test::RecordingMeshDrawTarget draws_;
  std::vector<std::unique_ptr<test::ScopedModel>> models_;
};

TEST_F(EmpireGuardianLooksTest, GatesSnapOntoTheirSpotsWhenTheirCellMatches) {
  // A cell is 100 units wide: x 15450 and y 5330 give cell (154, 53), which has a spot, so the
  // gate moves to (15510, 5360) at scale 1.15. With x 15750 the cell is (157, 53), and the
  // position is kept with scale 1.25.
  const struct {
    int type, world;
    float x, y;
    float wantX, wantY, wantScale;
  } kCases[] = {
      {525, 69, 15450, 5330, 15510, 5360, 1.15f},   // lion-head gate on cell (154, 53)
      {525, 69, 15750, 5330, 15750, 5330, 1.25f},   // cell (157, 53): the server's spot
      {524, 71, 11900, 19200, 11985, 19250, 0.9f},  // barred gate of world 71
      {528, 72, 8150, 6950, 8115, 6880, 0.8f},      // weekend gate in the hall
      {528, 73, 1000, 1000, 1000, 1000, 1.25f},     // no row: unchanged
  };
  int key = 400;
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "type " << c.type << " world " << c.world);
    CHARACTER& gate = Make(c.type, c.world, key++);
    OBJECT& o = gate.Object;
    o.Position[0] = c.x;
    o.Position[1] = c.y;
    // An odd height, so that a snap which also wrote z would show.
    o.Position[2] = 77.0f;
    draws_.passes.clear();
    if (c.world == 73) {
      // No map serves world 73; the hall's hook is what a forwarding map calls.
      EXPECT_TRUE(g_MapProcess->GetMap(72)->RenderObjectMesh(&o, &Model(o.Type), 0));
    } else {
      EXPECT_TRUE(g_MapProcess->RenderObjectMesh(&o, &Model(o.Type), 0));
    }
    EXPECT_FLOAT_EQ(o.Position[0], c.wantX);
    EXPECT_FLOAT_EQ(o.Position[1], c.wantY);
    EXPECT_FLOAT_EQ(o.Position[2], 77.0f);
    EXPECT_FLOAT_EQ(o.Scale, c.wantScale);
    ASSERT_EQ(draws_.passes.size(), 1u);
    EXPECT_EQ(draws_.passes[0].kind, test::RecordedPass::kBody);
    // A dying lion-head or weekend gate is no longer drawn.
    o.CurrentAction = 6;
    draws_.passes.clear();
    g_MapProcess->RenderObjectMesh(&o, &Model(o.Type), 0);
    // Type 524 is the one gate here that is still drawn in action 6; for the others the list must
    // be empty.
    EXPECT_EQ(draws_.passes.empty(), c.type != 524);
  }
}

TEST_F(EmpireGuardianLooksTest, TheStatueAndTheWeekendGateBreakOnce) {
  CHARACTER& statue = Make(526, 69);
  OBJECT& s = statue.Object;
  s.CurrentAction = 6;
  // At rest on the mark it passes once; then the counter stands below it.
  for (int frame = 0; frame < 4; ++frame) EXPECT_TRUE(g_MapProcess->UpdateMonsterVisual(&s, &Model(962)));
  EXPECT_EQ(Count(650), 1);
  EXPECT_EQ(Count(654), 1);
  // Only the sum of the two types is fixed, not how the three pieces are split between them.
  EXPECT_EQ(Count(353) + Count(354), 3);
  // The statue is created with its counter at 100. After these calls it stands at 90, below the
  // mark, so further calls cannot set off the break again.
  EXPECT_DOUBLE_EQ(s.AuxTimer.current, 90.0);
  draws_.passes.clear();
  g_MapProcess->RenderObjectMesh(&s, &Model(962), 0);
  EXPECT_TRUE(draws_.passes.empty()) << "the crush effect replaces the body";

  spawner_.records.clear();
  CHARACTER& gate = Make(528, 72, 101);
  OBJECT& g = gate.Object;
  g.CurrentAction = 6;
  // The two values lie on either side of 100, which is what sets the break off. A counter seldom
  // lands on 100 exactly, so the passing has to be read from the previous and the current value
  // together.
  g.AuxTimer.previous = 99.5;
  g.AuxTimer.current = 100.5;
  EXPECT_TRUE(g_MapProcess->UpdateMonsterVisual(&g, &Model(964)));
  EXPECT_TRUE(g_MapProcess->UpdateMonsterVisual(&g, &Model(964))) << "it answers in every action";
  // The counter is put across the mark once more before the world changes. If the hook still ran
  // in world 5, the count of 636 below would be 2.
  g.AuxTimer.previous = 99.5;
  g.AuxTimer.current = 100.5;
  GetMapManager().WorldActive = 5;
  EXPECT_FALSE(g_MapProcess->UpdateMonsterVisual(&g, &Model(964))) << "not outside the fort";
  EXPECT_EQ(Count(636, 1), 1);
}

TEST_F(EmpireGuardianLooksTest, TheBossThrowsHisSwordsOncePerCycleAndCarriesTheRest) {
  Frame(40.0);  // a logic tick: the carried swords are made again
  CHARACTER& boss = Make(504, 72);
  OBJECT& o = boss.Object;
  // Index 0 gives the boss a target; the last part of the test repeats the call with -1.
  boss.TargetIndex = 0;
  o.CurrentAction = 8;
  // Three frames of one cycle, all early enough to throw. Only one throw may come of them, so the
  // code has to remember that this cycle has thrown already.
  for (float frame : {0.1f, 0.3f, 0.45f}) {
    o.AnimationFrame = frame;
    EXPECT_TRUE(MoveEmpireGuardianMonsterEffects(boss, o, Model(941)));
  }
  // Sub type 3 is a thrown sword and sub type 0 a carried one. In action 8 each of the five is
  // thrown once and none is carried.
  for (int sword = 660; sword <= 664; ++sword) {
    EXPECT_EQ(Count(sword, 3), 1) << sword << " thrown once";
    EXPECT_EQ(Count(sword, 0), 0) << sword << " not carried in action 8";
  }
  // The frame runs on to 2.0 and then falls back to 0.2, which marks a new cycle and allows the
  // next throw.
  o.AnimationFrame = 2.0f;
  MoveEmpireGuardianMonsterEffects(boss, o, Model(941));
  o.AnimationFrame = 0.2f;
  MoveEmpireGuardianMonsterEffects(boss, o, Model(941));
  EXPECT_EQ(Count(664, 3), 2) << "the next cycle throws again";

  spawner_.records.clear();
  // No Frame call has come since the start, so this is still a logic tick and the carried swords
  // are made. Swords 660 to 663 appear once each, and 664 in no sub type at all.
  o.CurrentAction = 9;
  o.AnimationFrame = 3.0f;
  MoveEmpireGuardianMonsterEffects(boss, o, Model(941));
  for (int sword = 660; sword <= 663; ++sword) EXPECT_EQ(Count(sword, 0), 1) << sword << " carried";
  EXPECT_EQ(Count(664), 0) << "the main sword is missing from his hands in action 9";

  // Without a target nothing is thrown and nothing breaks.
  spawner_.records.clear();
  // The frame also drops back to 0.1, so a new cycle begins and the missing target is what holds
  // sword 664 back.
  boss.TargetIndex = -1;
  o.AnimationFrame = 0.1f;
  MoveEmpireGuardianMonsterEffects(boss, o, Model(941));
  EXPECT_EQ(Count(664, 1), 0);
}

TEST_F(EmpireGuardianLooksTest, TheFortProjectileFiresOncePerAnimationCycle) {
  GetMapManager().WorldActive = 70;
  OBJECT shooter;
  shooter.Type = 115;
  shooter.Alpha = 1.0f;
  shooter.AllocateBoneTransform(20);
  // Map objects are not made by CreateMonster, so the set-up hook is called by hand; it must leave
  // ExtState at 100 before the first draw.
  g_MapProcess->SetupObject(&shooter);
  EXPECT_EQ(shooter.ExtState, 100);
  // The frames climb to 7.3 and then fall to 0.05, so the eight draws span two cycles and must
  // give two projectiles, not one for each early frame.
  for (float frame : {0.1f, 0.2f, 0.35f, 3.0f, 7.2f, 7.3f, 0.05f, 0.3f}) {
    shooter.AnimationFrame = frame;
    EXPECT_TRUE(g_MapProcess->RenderObjectMesh(&shooter, &Model(115), 0));
  }
  EXPECT_EQ(Count(635), 2);
  // The model is shared by all objects of its type. A stream mesh left set after the draw would
  // carry over to whatever is drawn with it next.
  EXPECT_EQ(Model(115).StreamMesh, 255) << "the stream mesh is given back";
}

TEST_F(EmpireGuardianLooksTest, TheFlameVentBurstsOnlyOnItsClockMarks) {
  GetMapManager().WorldActive = 69;
  OBJECT vent;
  vent.Type = 85;
  vent.Scale = 2.7f;
  // The burst comes at 200400 and 200401 but not at 200402, so the mark is two milliseconds wide.
  // Its size varies, which is why a range of 4 to 7 is checked rather than one number.
  const struct {
    double clock;
    int least, most;
  } kCases[] = {{200400.0, 4, 7}, {200401.0, 4, 7}, {200402.0, 0, 0}, {200599.0, 0, 0}};
  for (const auto& c : kCases) {
    spawner_.records.clear();
    client::WorldTimeMs = c.clock;
    EXPECT_TRUE(g_MapProcess->RenderObjectVisual(&vent, &Model(85)));
    EXPECT_GE(Count(32077, 6), c.least) << c.clock;
    EXPECT_LE(Count(32077, 6), c.most) << c.clock;
  }
}

TEST_F(EmpireGuardianLooksTest, FireRainAndLightningArePacedToTheLogicTicks) {
  spawner_.pacedOnTicksOnly = true;
  CHARACTER& raymond = Make(506, 69);
  raymond.Object.CurrentAction = 8;
  raymond.Object.AnimationFrame = 1.0f;
  // This second Make leaves world 72 active. Raymond's effects are still expected below, so they
  // do not depend on the world he was made in being the active one.
  CHARACTER& knight = Make(505, 72, 101);
  knight.Object.CurrentAction = 4;
  knight.Object.AnimationFrame = 9.0f;
  Frame(40.0);
  // After the tick at 40 ms, another 7 ms is too short for a new one; the assertion below makes
  // sure of that before the zero counts are read.
  Frame(7.0);  // 144 frames a second: most frames bring no logic tick
  ASSERT_FALSE(client::SDKChrono::Instance().IsLogicTick());
  MoveEmpireGuardianMonsterEffects(raymond, raymond.Object, Model(943));
  MoveEmpireGuardianMonsterEffects(knight, knight.Object, Model(942));
  EXPECT_EQ(Count(347), 0);
  EXPECT_EQ(Count(32134), 0);
  // Steps on in 7 ms frames to the next tick, at most six of them, or 42 ms. The assertion after
  // the loop tells a tick apart from simply running out of tries.
  for (int i = 0; i < 6 && !client::SDKChrono::Instance().IsLogicTick(); ++i) Frame(7.0);
  ASSERT_TRUE(client::SDKChrono::Instance().IsLogicTick());
  MoveEmpireGuardianMonsterEffects(raymond, raymond.Object, Model(943));
  MoveEmpireGuardianMonsterEffects(knight, knight.Object, Model(942));
  EXPECT_EQ(Count(347), 1);
  // The hundred lightning particles come from one tick. Without the pacing, the frame before it
  // would have made as many again.
  EXPECT_EQ(Count(32134), 100);
}

TEST_F(EmpireGuardianLooksTest, BodyLightsADrawChangesComeBackAfterIt) {
  assets::BMD& wizardModel = Model(952);
  wizardModel.SetBodyLight(1.0f, 1.0f, 1.0f);
  CHARACTER& wizard = Make(515, 70);
  wizard.Object.CurrentAction = 6;
  EXPECT_TRUE(g_MapProcess->RenderObjectMesh(&wizard.Object, &wizardModel, 0));
  ASSERT_FALSE(draws_.passes.empty());
  EXPECT_FLOAT_EQ(draws_.passes.front().color[0], 0.3f) << "the dying wizard glows green";
  // The green goes into the pass through the model's body light, and the model is shared, so the
  // old value of 1 must be back once the draw ends.
  EXPECT_FLOAT_EQ(wizardModel.BodyLight[0], 1.0f);

  GetMapManager().WorldActive = 69;
  OBJECT lamp;
  lamp.Type = 41;
  assets::BMD& lampModel = Model(41);
  lampModel.SetBodyLight(0.8f, 0.8f, 0.8f);
  // Five draws at clock times from 0 to 2000 ms. If one draw left its pulsed light behind, the
  // next would scale that instead of 0.8 and the value would drift.
  for (int frame = 0; frame < 5; ++frame) {
    client::WorldTimeMs = 500.0 * frame;
    g_MapProcess->RenderObjectMesh(&lamp, &lampModel, 0);
    EXPECT_FLOAT_EQ(lampModel.BodyLight[1], 0.8f) << "the pulse never compounds";
  }
}

TEST_F(EmpireGuardianLooksTest, TheWizardsAttacksNeedATargetOnlyWhereTheyAimAtOne) {
  CHARACTER& wizard = Make(515, 70);
  OBJECT& o = wizard.Object;
  o.CurrentAction = 3;
  wizard.TargetIndex = -1;
  g_MapProcess->AttackEffect(&wizard, &o, &Model(952));
  EXPECT_EQ(Count(347), 0);
  // With a target the same action strikes at the hero's position and then uses the target up,
  // leaving the index at -1.
  wizard.TargetIndex = 0;
  g_MapProcess->AttackEffect(&wizard, &o, &Model(952));
  ASSERT_EQ(Count(347), 1);
  EXPECT_FLOAT_EQ(spawner_.records.back().position[0], Hero->Object.Position[0]);
  EXPECT_EQ(wizard.TargetIndex, -1);

  // The target is now gone, yet skill 52 in action 4 still makes its 347, the second in the count.
  // Skill 51 below aims at a target, so it makes nothing and stays pending.
  o.CurrentAction = 4;
  wizard.MonsterSkill = 52;
  g_MapProcess->AttackEffect(&wizard, &o, &Model(952));
  EXPECT_EQ(Count(347), 2);
  EXPECT_EQ(wizard.MonsterSkill, 52) << "the fire rain keeps its skill";
  wizard.MonsterSkill = 51;
  g_MapProcess->AttackEffect(&wizard, &o, &Model(952));
  EXPECT_EQ(Count(32077), 0);
  EXPECT_EQ(wizard.MonsterSkill, 51) << "no target: the skill stays";
}

// The hall's clouds and smokes and the wizard's chrome and sparks stay
// with their object; the sprays and the first smoke of 131 do not.
TEST_F(EmpireGuardianLooksTest, ParticlesThatStayWithTheirSourceCarryItAsOwner) {
  GetMapManager().WorldActive = 72;
  // Each row gives the source, the particle type, its sub type and whether the particle must carry
  // the source as its owner. Type 131 has two rows: its sub type 22 goes free while 21 stays with
  // the object.
  const test::ParticleOwnerCase kObjects[] = {{64, 32146, 22, true},   {84, 32288, 4, false},  {86, 32146, 21, true},
                                              {131, 32101, 22, false}, {131, 32101, 21, true}, {132, 32101, 60, true},
                                              {158, 32101, 64, true}};
  for (const auto& c : kObjects) {
    OBJECT o;
    o.Type = c.source;
    o.Scale = 1.0f;
    o.AnimationFrame = 10.0f;
    // Model 85 serves for all the rows, because SetUp makes no model for the object types listed.
    test::ExpectParticleOwner(spawner_, c, &o, 80, [&] { g_MapProcess->RenderObjectVisual(&o, &Model(85)); });
  }

  // The wizard by action: standing (0) and striking (3).
  CHARACTER& wizard = Make(515, 70);
  OBJECT& w = wizard.Object;
  // Here the source field holds the wizard's action, not an object type. Action 3 has one particle
  // that stays with him, 32049, and one that does not, 32290.
  const test::ParticleOwnerCase kWizard[] = {{0, 32216, 0, true}, {3, 32049, 13, true}, {3, 32290, 15, false}};
  for (const auto& c : kWizard) {
    w.CurrentAction = static_cast<uint16_t>(c.source);
    test::ExpectParticleOwner(spawner_, c, &w, 1, [&] { g_MapProcess->RenderMonsterVisual(&wizard, &w, &Model(952)); });
  }
}

TEST_F(EmpireGuardianLooksTest, FortObjectsAnimateByTheirTypeRules) {
  GetMapManager().WorldActive = 69;
  OBJECT fan;
  fan.Type = 36;
  fan.Alpha = 1.0f;
  fan.AnimationSpeed = 0.5f;
  EXPECT_TRUE(g_MapProcess->UpdateObject(&fan));
  // The type's own speed replaces whatever the object had, here 0.5.
  EXPECT_FLOAT_EQ(fan.AnimationSpeed, 0.02f);

  OBJECT first, second;
  for (OBJECT* o : {&first, &second}) {
    o->Type = 20;
    o->Alpha = 1.0f;
    o->AnimationSpeed = 0.1f;
  }
  // Both run at the same speed from different frames. If each kept its own count they would stay
  // 0.4 apart, so equal frames mean that they share one.
  first.AnimationFrame = 0.2f;
  second.AnimationFrame = 0.6f;
  for (int frame = 0; frame < 3; ++frame) {
    g_MapProcess->UpdateObject(&first);
    g_MapProcess->UpdateObject(&second);
  }
  EXPECT_FLOAT_EQ(first.AnimationFrame, second.AnimationFrame) << "type-20 objects play in step";

  OBJECT faded;
  faded.Type = 36;
  // Alpha 0.005 is as good as invisible, and the update answers false; the same type answered true
  // at alpha 1 above.
  faded.Alpha = 0.005f;
  EXPECT_FALSE(g_MapProcess->UpdateObject(&faded));
}

}  // namespace
}  // namespace qx::world
