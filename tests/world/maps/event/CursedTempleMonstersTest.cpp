// The temple's characters and objects through the world module chains: the
// roster in any world (models, files, names, scales), the object hook that
// claims every object of a temple world, the statue's break and the
// storages' score effects firing once, the poison phantom's smoke (none
// for a missing target), the phantoms' sounds in their window and only in
// the temple, and the passes the temple's models draw themselves.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/FrameClock.h"
#include "assets/ModelManager.h"
#include "platform/Random.h"
#include "tests/support/FakeClockService.h"
#include "tools/writers/PeerFrames.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/RecordingMonsterLoads.h"
#include "tests/support/RecordingMeshDrawTarget.h"
#include "tests/support/RecordingSounds.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/CameraShake.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/MonsterCreation.h"
#include "world/maps/MapManager.h"
#include "world/maps/WorldModuleChains.h"
#include "world/maps/event/CursedTemple.h"

namespace qx::world {
namespace {

// The team-state answer with nobody carrying the holy item.
test::Bytes TeamState(uint8_t allied, uint8_t illusion) {
  // With the three header bytes in front, the two 0xFF bytes land at frame offsets 6 and 7 as
  // carrier key 0xFFFF, and the scores at offsets 10 and 11.
  return test::MakeC1Frame(0xBF, {0x01, 0, 0, 0xFF, 0xFF, 0, 0, allied, illusion, 0, 0});
}

// Drives the shared temple behind GetCursedTemple(), together with the global world number and
// clock, so whatever a test changes there has to be put back in TearDown.
class CursedTempleMonstersTest : public test::FreshPool {
 protected:
  void SetUp() override {
    FreshPool::SetUp();
    // A fixed seed keeps the random draws repeatable from run to run, which the bounds on the
    // stone falls lean on.
    client::SeedRandom(11);
    // Each model a test looks up through GetModel must be listed here. The 80 goes with
    // AllocateBoneTransform(80) in Make, so change both together.
    for (int model : {900, 901, 902, 1253, 1254, 1255, 1256, 1257, 1258, MODEL_PLAYER})
      models_.push_back(std::make_unique<test::ScopedModel>(model, 8, 80));
    GetMapManager().WorldActive = 45;
    // Reset clears the scores, the changed flags and the pending talk, but keeps the carrier key
    // and the set-aside barrier cells, so it does not give a wholly fresh temple.
    GetCursedTemple().Reset();
    client::WorldTimeMs = 1000.0;
  }
  void TearDown() override {
    GetCursedTemple().Reset();
    GetMapManager().WorldActive = -1;
    client::WorldTimeMs = 0.0;
    // The statue's break can leave the camera shaking, and that value is global, so it would carry
    // over into the next test.
    SetCameraShake(0.0f);
    // Cleared by hand because the member's own destructor would run only after
    // FreshPool::TearDown().
    models_.clear();
    FreshPool::TearDown();
  }
  // Goes through the general CreateMonster, so the temple's creation code runs as it does in the
  // game, including its clearing of a pending score change.
  CHARACTER& Make(int type, int key) {
    CHARACTER* c = CreateMonster(type, 10, 20, key);
    EXPECT_NE(c, nullptr) << type;
    c->Object.AllocateBoneTransform(80);
    return *c;
  }
  // Works on the object's model id, not the monster type: type 380 has become Object.Type 1256 by
  // the time this is called.
  static assets::BMD& Model(const OBJECT& o) { return *assets::GetModel(o.Type); }
  int Count(test::SpawnRecord::Kind what, int type) const { return fx_.Count(what, type); }

  test::RecordingMonsterLoads loads_;
  test::FakeClockService clock_;
  // Records add up over a whole test unless cleared, so later expectations are running totals: the
  // second statue's break brings the count to 2, not to 1.
  test::RecordingEffectSpawner fx_;
  std::vector<std::unique_ptr<test::ScopedModel>> models_;
};

// Each row makes one type through CreateMonster in its own world; worlds 0, 2 and 3 show that the
// roster does not depend on being in the temple.
TEST_F(CursedTempleMonstersTest, TheRosterIsMadeInAnyWorld) {
  // Names are compared byte for byte, so keep the escapes as they are. A hex escape swallows any
  // hex digit that follows it, so a plain letter from A to F cannot stand directly after one.
  const std::string kPhantom = "\xC8\xAF\xBF\xB5\xB1\xB3\xB4\xDC\xC0\xC7 \xB8\xC1\xB7\xC9";
  const struct Case {
    int type, world, model;
    // A scale of 0 means the row makes no claim about it, as for type 380, and the check is
    // skipped.
    float scale;
    std::string name;
    bool npcFile;  // loaded as an NPC model, else as a monster file (model - 777)
  } kCases[] = {
      {380, 45, 1256, 0.0f, "\xBC\xAE\xBB\xF3", true},
      {381, 46, 1254, 1.2f, "EventMap NPC", true},
      {382, 47, 1255, 1.2f, "EventMap NPC", true},
      {383, 48, 1257, 1.8f, "\xBF\xAC\xC7\xD5\xB1\xBA \xBC\xBA\xB9\xB0\xBA\xB8\xB0\xFC\xC7\xD4", true},
      {384, 49, 1258, 1.5f, "\xC8\xAF\xBF\xB5\xB1\xB3\xB4\xDC \xBC\xBA\xB9\xB0\xBA\xB8\xB0\xFC\xC7\xD4", true},
      {385, 50, 1253, 0.95f, "EventMap NPC", true},
      {386, 45, 900, 1.0f, kPhantom + "(\xB9\xF8\xB0\xB3)", false},
      {399, 0, 901, 1.0f, kPhantom + "(\xBE\xF3\xC0\xBD)", false},
      {403, 3, 902, 1.0f, kPhantom + "(\xB5\xB6)", false},
      {405, 2, MODEL_PLAYER, 1.0f, "\xC8\xAF\xBF\xB5\xB1\xB3\xB4\xDC", false},
  };
  int key = 100;
  for (const Case& k : kCases) {
    SCOPED_TRACE(std::to_string(k.type) + " in world " + std::to_string(k.world));
    GetMapManager().WorldActive = k.world;
    // Emptied before each creation, so comparing with a one-element vector proves that this row
    // loaded its file exactly once.
    loads_.monsterFiles.clear();
    loads_.npcModels.clear();
    CHARACTER* c = CreateMonster(k.type, 10, 20, key++);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Object.Type, k.model);
    if (k.scale > 0.0f) {
      EXPECT_FLOAT_EQ(c->Object.Scale, k.scale);
    }
    EXPECT_EQ(std::string(c->Name), k.name);
    if (k.npcFile) {
      EXPECT_EQ(loads_.npcModels, std::vector<int>{k.model});
    }
    // Covers the three phantom models only: 900 must load file 123 and 902 file 125. Type 405
    // wears the player model and is left out of the file check.
    if (k.model >= 900 && k.model <= 902) {
      EXPECT_EQ(loads_.monsterFiles, std::vector<int>{k.model - 777});
      EXPECT_EQ(c->Weapon[0].Type, -1);
      EXPECT_EQ(c->Weapon[1].Type, -1);
    }
  }
  // The loop ends in world 2, so the temple world is set again before the remaining checks.
  GetMapManager().WorldActive = 45;
  CHARACTER& allied = Make(404, 200);
  // SubType is what tells the two team characters apart: 374 for type 404 and 375 for type 405.
  EXPECT_EQ(allied.Object.SubType, 374);
  EXPECT_EQ(Make(405, 201).Object.SubType, 375);
  CHARACTER& statue = Make(380, 202);
  EXPECT_EQ(statue.Object.CastShadow, 0);
  EXPECT_FLOAT_EQ(statue.Object.OutlineScale, 1.03f);
  // The temple is asked directly, not through the chain, about the numbers just past both ends of
  // the roster, 379 and 406. Null means it does not make that type.
  EXPECT_EQ(GetCursedTemple().CreateMonster(406, 1, 1, 203), nullptr);
  EXPECT_EQ(GetCursedTemple().CreateMonster(379, 1, 1, 204), nullptr);
}

// The claim depends on the world alone, while the hiding also depends on the type: 70 and 79 get
// HiddenMesh -2, but 1 and 80 stay at 0. Type 70 in world 44 is neither claimed nor hidden.
TEST_F(CursedTempleMonstersTest, TheObjectHookClaimsEveryObjectOfATempleWorld) {
  const struct {
    int world, type;
    bool claimed;
    int hidden;
  } kCases[] = {{45, 1, true, 0}, {50, 70, true, -2}, {47, 79, true, -2}, {47, 80, true, 0}, {44, 70, false, 0}};
  for (const auto& k : kCases) {
    SCOPED_TRACE(std::to_string(k.type) + " in world " + std::to_string(k.world));
    GetMapManager().WorldActive = k.world;
    OBJECT o;
    o.Type = k.type;
    EXPECT_EQ(ChainUpdateObject(o), k.claimed);
    EXPECT_EQ(o.HiddenMesh, k.hidden);
  }
  // The talk time-out runs in the object hook.
  GetMapManager().WorldActive = 45;
  // The countdown starts at 1000 ms and the clock moves to 4001, one past the three-second limit.
  // A single update of a default object is then enough to clear the talk.
  GetCursedTemple().SetTalkPending(true);
  GetCursedTemple().StartTalkTimeout();
  client::WorldTimeMs += 3001.0;
  OBJECT o;
  ChainUpdateObject(o);
  EXPECT_FALSE(GetCursedTemple().IsTalkPending());
}

// Action 6 is the broken statue. The break effects must come from the first render in that action
// and not from the later ones.
TEST_F(CursedTempleMonstersTest, TheStatueBreaksOncePerStatueObject) {
  CHARACTER& statue = Make(380, 10);
  OBJECT& o = statue.Object;
  EXPECT_TRUE(ChainRenderMonsterVisual(statue, o, Model(o)));
  EXPECT_EQ(Count(test::SpawnRecord::kEffect, 539), 0) << "standing: only its glow";
  EXPECT_GT(Count(test::SpawnRecord::kParticle, 32132), 0);
  o.CurrentAction = 6;
  // Three renders, yet the totals below are those of one break: 1, 60 and 160. Spawning on every
  // frame would triple them.
  for (int frame = 0; frame < 3; ++frame) ChainRenderMonsterVisual(statue, o, Model(o));
  EXPECT_EQ(Count(test::SpawnRecord::kEffect, 540), 1);
  EXPECT_EQ(Count(test::SpawnRecord::kEffect, 539), 60);
  EXPECT_EQ(Count(test::SpawnRecord::kParticle, 32101), 160);
  // Only the size is bounded, so a shake in either direction passes.
  EXPECT_LE(std::abs(GetCameraShake()), 0.8f);

  CHARACTER& again = Make(380, 11);
  again.Object.CurrentAction = 6;
  ChainRenderMonsterVisual(again, again.Object, Model(again.Object));
  EXPECT_EQ(Count(test::SpawnRecord::kEffect, 540), 2) << "a statue created again breaks again";
}

// ReceiveTeamState raises a changed flag and the matching storage's render takes it, so the effect
// shows once however many frames follow.
TEST_F(CursedTempleMonstersTest, AStorageShowsEachScoreChangeOnceAndCreationClearsAPendingOne) {
  TALVEN3A::CursedTemple& temple = GetCursedTemple();
  CHARACTER& allied = Make(383, 20);
  const auto feed = [&](uint8_t a, uint8_t i) {
    const test::Bytes p = TeamState(a, i);
    temple.ReceiveTeamState(p.data(), static_cast<int>(p.size()));
  };
  // The allied score goes from 0 to 1, which counts as a change only because SetUp reset the
  // scores.
  feed(1, 0);
  for (int frame = 0; frame < 3; ++frame) ChainRenderMonsterVisual(allied, allied.Object, Model(allied.Object));
  EXPECT_EQ(Count(test::SpawnRecord::kEffect, 32140), 1);
  EXPECT_EQ(Count(test::SpawnRecord::kEffect, 32131), 1);

  feed(1, 1);  // the illusion score moves while its storage is not yet there
  CHARACTER& illusion = Make(384, 21);
  ChainRenderMonsterVisual(illusion, illusion.Object, Model(illusion.Object));
  EXPECT_EQ(Count(test::SpawnRecord::kEffect, 32140), 1) << "creating the storage cleared the pending change";
  // Illusion goes from 1 to 2 with its storage now present, so this change is shown and the total
  // rises from 1 to 2.
  feed(1, 2);
  ChainRenderMonsterVisual(illusion, illusion.Object, Model(illusion.Object));
  // Asserted, not just expected, because the next lines read the last record and need it to be
  // this effect.
  ASSERT_EQ(Count(test::SpawnRecord::kEffect, 32140), 2);
  EXPECT_EQ(fx_.records.back().subType, 8);
  EXPECT_FLOAT_EQ(fx_.records.back().light[2], 0.9f) << "in the illusion team's colour";
}

TEST_F(CursedTempleMonstersTest, ThePoisonPhantomSmokesAtItsTarget) {
  test::RecordingSounds sounds;
  CHARACTER& phantom = Make(391, 30);
  CHARACTER& target = Make(380, 31);
  // An easily recognised x coordinate: finding it in the particle's position proves that the smoke
  // rises at the target and not at the phantom.
  target.Object.Position[0] = 777.0f;
  OBJECT& o = phantom.Object;
  o.CurrentAction = 3;
  // TargetIndex holds the character's index in the pool, not the key 31 it was created with.
  phantom.TargetIndex = static_cast<int16_t>(GetCharacterIndex(&target));
  EXPECT_TRUE(ChainAttackEffect(phantom, o, Model(o)));
  ASSERT_EQ(Count(test::SpawnRecord::kParticle, 32101), 5);
  EXPECT_FLOAT_EQ(fx_.records.back().position[0], 777.0f);
  EXPECT_EQ(sounds.Ids(), std::vector<int>{34});

  // Every row must give no smoke and no sound, but the return value differs: in the temple the
  // phantom's attack stays claimed even when nothing happens, outside it is passed on.
  const struct {
    int world, action, targetIndex;
    bool handled;
    const char* why;
  } kQuiet[] = {{45, 3, 450, true, "a target index that names no character"},
                {45, 3, -1, true, "no target"},
                {45, 2, 31, true, "not attacking"},
                {44, 3, 31, false, "outside the temple"}};
  for (const auto& k : kQuiet) {
    SCOPED_TRACE(k.why);
    // Without clearing, the five particles from the successful attack above would still be
    // counted.
    fx_.records.clear();
    sounds.Clear();
    GetMapManager().WorldActive = k.world;
    o.CurrentAction = static_cast<uint16_t>(k.action);
    // In the table 31 marks the real target and is swapped for its pool index here; 450 and -1 go
    // through unchanged.
    phantom.TargetIndex = static_cast<int16_t>(k.targetIndex == 31 ? GetCharacterIndex(&target) : k.targetIndex);
    EXPECT_EQ(ChainAttackEffect(phantom, o, Model(o)), k.handled);
    EXPECT_EQ(Count(test::SpawnRecord::kParticle, 32101), 0);
    EXPECT_TRUE(sounds.Ids().empty());
  }
  // The last row left world 44 active. Back in the temple, the refusal below can only come from
  // the phantom's type.
  GetMapManager().WorldActive = 45;
  CHARACTER& lightning = Make(386, 32);
  EXPECT_FALSE(GetCursedTemple().AttackEffect(lightning, lightning.Object)) << "only the poison phantoms";
}

TEST_F(CursedTempleMonstersTest, PhantomSoundsPlayInTheirWindowOnlyInTheTemple) {
  test::RecordingSounds sounds;
  CHARACTER& ice = Make(387, 40);  // play speed 0.25: the window is 0.5 < frame < 0.95
  CHARACTER& poison = Make(388, 41);
  // The ids are compared in the order played, so 749 must come before 748. The frames 0.6 and 0.9
  // lie inside the ice phantom's window and 1.0 lies past it.
  const struct {
    CHARACTER* c;
    int world, action;
    float frame;
    uint8_t shock;
    std::vector<int> ids;
  } kCases[] = {
      {&ice, 45, 0, 0.6f, 0, {746}},       {&ice, 45, 0, 0.9f, 0, {746}},
      {&ice, 45, 0, 1.0f, 0, {}},          {&ice, 45, 6, 0.7f, 14, {749, 748}},
      {&ice, 44, 6, 0.7f, 14, {}},         {&poison, 45, 0, 0.7f, 0, {}},
      {&poison, 45, 2, 0.7f, 14, {747, 752}}, {&poison, 46, 6, 0.7f, 0, {753}},
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(std::to_string(k.c->Object.Type) + " action " + std::to_string(k.action) + " frame " +
                 std::to_string(k.frame) + " world " + std::to_string(k.world));
    sounds.Clear();
    GetMapManager().WorldActive = k.world;
    // The rows share two characters, so action, frame and shock are all set anew; a value left
    // from the previous row would change the sounds.
    OBJECT& o = k.c->Object;
    o.CurrentAction = static_cast<uint16_t>(k.action);
    o.AnimationFrame = k.frame;
    o.ShockTicks = k.shock;
    EXPECT_TRUE(ChainRenderMonsterVisual(*k.c, o, Model(o))) << "the phantoms answer in any world";
    EXPECT_EQ(sounds.Ids(), k.ids);
  }
}

TEST_F(CursedTempleMonstersTest, TheTemplesModelsDrawTheirOwnPasses) {
  test::RecordingMeshDrawTarget draws;
  CHARACTER& storage = Make(384, 50);
  // A recognisable number that must come back as the texture of each recorded pass.
  storage.Object.HiddenMesh = 7;
  EXPECT_TRUE(ChainRenderObjectMesh(storage.Object, Model(storage.Object), 0));
  std::vector<std::pair<int, int>> passes;
  for (const test::RecordedPass& p : draws.Draws()) {
    passes.emplace_back(p.mesh, p.flags);
    EXPECT_EQ(p.texture, 7) << "the hidden-mesh value is the texture";
  }
  // The order is part of the check: mesh 1 twice, then mesh 0 twice.
  EXPECT_EQ(passes, (std::vector<std::pair<int, int>>{{1, 2}, {1, 66}, {0, 66}, {0, 66}}));

  draws.passes.clear();
  CHARACTER& npc = Make(382, 51);
  // The hook can draw and still return false: two extra passes are recorded and the caller goes on
  // to the body.
  EXPECT_FALSE(ChainRenderObjectMesh(npc.Object, Model(npc.Object), 0)) << "its body is then drawn as usual";
  ASSERT_EQ(draws.Draws().size(), 2u);
  EXPECT_EQ(draws.Draws()[0].texture, 31757);

  draws.passes.clear();
  CHARACTER& statue = Make(380, 52);
  statue.Object.CurrentAction = 6;
  // True with no pass recorded is how the broken statue disappears: the hook claims the drawing
  // and draws nothing.
  EXPECT_TRUE(ChainRenderObjectMesh(statue.Object, Model(statue.Object), 0));
  EXPECT_TRUE(draws.Draws().empty()) << "a broken statue is not drawn";

  // The same storage that drew its own passes above is now declined, so the world decides and not
  // the model.
  GetMapManager().WorldActive = 44;
  EXPECT_FALSE(ChainRenderObjectMesh(storage.Object, Model(storage.Object), 0)) << "only in the temple";
}

TEST_F(CursedTempleMonstersTest, TheStoneFallRunsOnTheInjectedClock) {
  OBJECT rock;
  rock.Type = 78;
  // SetUp registers no model 78, so the rock is rendered with one that is registered.
  assets::BMD& m = *assets::GetModel(1256);
  int falls = 0;
  for (uint32_t tick = 0; tick < 500; ++tick) {
    clock_.tickCount = tick;
    // Comparing the count before and after makes a tick count as one fall however many stones it
    // spawns.
    const int before = Count(test::SpawnRecord::kEffect, 538);
    ChainRenderObjectVisual(rock, m);
    falls += Count(test::SpawnRecord::kEffect, 538) > before ? 1 : 0;
  }
  EXPECT_GT(falls, 0);
  EXPECT_LT(falls, 100) << "stones fall only at random moments";
  // Ties the total to the number of falls, whatever the random draws give: 20 falls must leave
  // exactly 100 effects.
  EXPECT_EQ(Count(test::SpawnRecord::kEffect, 538), falls * 5) << "four stones and one of the second kind";
}

}  // namespace
}  // namespace qx::world
