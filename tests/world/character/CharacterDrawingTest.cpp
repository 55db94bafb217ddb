/*
 * Checks what drawing a character puts on the screen, by running the real drawing code against
 * recorders. Most tests set up a character in a pool slot, call RenderCharacter and read back
 * three records: the models drawn in order, the spawned effects and the frame stages that were
 * timed. Others call a single step directly, such as the choice of a body part, the light or the
 * cape colour, to pin its rules without a whole draw. Recorded passes, spawns and stage times add
 * up from call to call, so a test that draws more than once clears those it is about to count.
 */
#include "world/character/CharacterDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/ClientClock.h"
#include "tests/world/character/CharacterDrawTestSupport.h"
#include "world/character/BoneLinks.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/character/CharacterEffectServices.h"
#include "world/character/CharacterLight.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/PlayerBodies.h"

namespace qx::world {
namespace character_drawing_test {

using test::StageTimed;

class CharacterDrawingTest : public test::CharacterDrawFixture {
 protected:
  // A player of the class wearing one item of each armour group in slots 1..5
  // and a head model in slot 0, all put into the model table.
  CHARACTER& DressedPlayer(int index, int cls) {
    // Slots 0 and 1 both take their item from group 7, and the indexes 20 and 3 keep the two
    // models apart. With equal models, a test of the draw order could not tell the head from the
    // helm.
    CHARACTER& c = Player(index, cls);
    c.BodyPart[0].Type = static_cast<int16_t>(PutItem(7, 20));
    for (int slot = 1; slot <= 5; ++slot) c.BodyPart[slot].Type = static_cast<int16_t>(PutItem(6 + slot, 3));
    return c;
  }
  std::vector<int32_t> DrawnModels() const { return target_.DrawnModels(); }
};

TEST_F(CharacterDrawingTest, BodyPartsAreDrawnFromBootsUpToTheHeadAfterTheShadow) {
  CHARACTER& c = DressedPlayer(3, 0);
  RenderCharacter(&c, &c.Object, 0);
  // 1297 is the shadow's model and must come first. The whole list is compared, so an extra,
  // missing or repeated draw fails as well as a wrong order.
  const std::vector<int32_t> expected = {1297,
                                         c.BodyPart[5].Type,
                                         c.BodyPart[4].Type,
                                         c.BodyPart[3].Type,
                                         c.BodyPart[2].Type,
                                         c.BodyPart[1].Type,
                                         c.BodyPart[0].Type};
  EXPECT_EQ(DrawnModels(), expected);
  for (const char* label : {"cc_pre", "cc_parts", "cg_guild", "cg_cloth", "cc_weapons", "cc_pet", "c_total"})
    EXPECT_TRUE(StageTimed(label)) << label;
}

TEST_F(CharacterDrawingTest, APartModelThatCannotLoadEndsTheFrameAfterThePartsDrawnSoFar) {
  CHARACTER& c = DressedPlayer(3, 0);
  // Index 40 of group 9, the group that belongs to slot 3 (6 + 3), is never put into the model
  // table by DressedPlayer. Parts go from slot 5 down, so boots and gloves in slots 5 and 4 are
  // already drawn when slot 3 stops the call.
  const int missing = MODEL_ITEM + 512 * 9 + 40;
  c.BodyPart[3].Type = static_cast<int16_t>(missing);
  RenderCharacter(&c, &c.Object, 0);
  const std::vector<int32_t> drawn = {1297, c.BodyPart[5].Type, c.BodyPart[4].Type};
  EXPECT_EQ(DrawnModels(), drawn);
  EXPECT_TRUE(StageTimed("cc_pre"));
  EXPECT_TRUE(StageTimed("c_total")) << "the early end still times the call";
  for (const char* label : {"cc_parts", "cg_guild", "cg_cloth", "cc_back", "cc_weapons", "cc_typefx"})
    EXPECT_FALSE(StageTimed(label)) << label;

  // The next frame tries again and gets through once the model is there.
  models_.Put(missing);
  // Only the passes are cleared, and the stage table keeps the first call's entries. That is why
  // the retry is judged by cc_typefx, which the first call was shown not to time. The seven models
  // are the shadow and six parts.
  target_.passes.clear();
  RenderCharacter(&c, &c.Object, 0);
  EXPECT_EQ(DrawnModels().size(), 7u);
  EXPECT_TRUE(StageTimed("cc_typefx"));
}

TEST_F(CharacterDrawingTest, PhaseTimersFollowThePathTheCharacterTakes) {
  struct Case {
    const char* name;
    int kind;  // 0 buffed player, 1 transformed player, 2 monster
    // Doubles as the expected answer for cg_guild. The transformed player draws and times cg_guild
    // although it never enters the body-part path, so that stage can't be tied to bodyPartPath.
    bool drawsSomething;
    bool bodyPartPath;
  };
  const Case cases[] = {
      {"buff 27 draws nothing and still counts the call", 0, false, false},
      {"a transformed player's pre-body time goes to cg_guild", 1, true, false},
      {"a monster takes the body-part path with empty slots", 2, true, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Without this, a stage timed by an earlier case would still be found and the negative
    // expectations would fail or mean nothing.
    client::ClearFrameStageTable();
    target_.passes.clear();
    CHARACTER& c = k.kind == 2 ? Monster(5, 30, kMonsterModel) : Player(5, 0);
    if (k.kind == 0) c.Object.Buffs.RegisterBuff(27);
    if (k.kind == 1) {
      c.Transformed = 1;
      c.Object.Type = kMonsterModel;  // the monster shape is the object's model
    }
    RenderCharacter(&c, &c.Object, 0);
    EXPECT_EQ(!target_.Draws().empty(), k.drawsSomething);
    EXPECT_TRUE(StageTimed("c_total"));
    EXPECT_EQ(StageTimed("cc_pre"), k.bodyPartPath);
    EXPECT_EQ(StageTimed("cc_parts"), k.bodyPartPath);
    EXPECT_EQ(StageTimed("cg_guild"), k.drawsSomething);
    // The next case takes the same pool slot 5, and buff 27 left on it would keep that character
    // from being drawn. The call also runs for cases that never registered the buff.
    c.Object.Buffs.UnregisterBuff(27);
  }
}

TEST_F(CharacterDrawingTest, BodyPartDrawsFollowClassSetAndOptionRules) {
  const int helm65 = MODEL_HELM + 65;
  struct Case {
    const char* name;
    int cls;
    bool hero;
    bool renderSet;
    bool far;
    int slot;
    int type;
    // A negative value stands for the default part of the slot and class, looked up when the case
    // runs. For example, MODEL_BOOTS + 3 in slot 5 with -1 expects DefaultBodyPartModel(5, class
    // index) and not the boots worn.
    int expectedModel;
    int expectedAncient;
  };
  // Class table indexes: the test reads them from the record.
  const Case cases[] = {
      {"class 5 armour index 11 of group 9 takes 9501", 5, false, true, false, 3, MODEL_PANTS + 11, 9501, 0},
      {"class 4 helm 4893 takes 9629", 4, false, true, false, 1, 4893, 9629, 0},
      {"other classes keep their armour", 0, false, true, false, 2, MODEL_ARMOR + 3, MODEL_ARMOR + 3, 0},
      {"renderset off shows the class's default armour", 0, false, false, false, 2, MODEL_ARMOR + 3, -1, 0},
      {"renderset off keeps the head", 0, false, false, false, 0, MODEL_HELM + 20, MODEL_HELM + 20, 0},
      {"a far crowd player shows the default boots", 0, false, true, true, 5, MODEL_BOOTS + 3, -1, 0},
      {"a special set helm marks itself", 0, false, true, false, 1, helm65, helm65, 12033},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    CHARACTER& c = Player(k.hero ? 0 : 4, k.cls);
    services_.renderSet = k.renderSet;
    c.CrowdFarPlayer = k.far;
    c.BodyPart[k.slot].Type = static_cast<int16_t>(k.type);
    // Starts false for each case, because ChooseBodyPartDraw can set it and a mark left by one
    // case would change the ancient option of the next.
    bool specialSet = false;
    const BodyPartDraw draw = ChooseBodyPartDraw(c, k.slot, specialSet);
    const int expected = k.expectedModel >= 0 ? k.expectedModel : DefaultBodyPartModel(k.slot, c.GetClassTableIndex());
    EXPECT_EQ(draw.model, expected);
    EXPECT_EQ(draw.ancientOption, k.expectedAncient);
    EXPECT_EQ(draw.route, BodyPartDraw::kPartObject);
  }
}

// The mark travels through the specialSet reference from call to call, so the slot order decides
// who gets it. Slots 5 to 2 are asked first and keep their own option 5. Slot 1 wears MODEL_HELM +
// 65, gets 12033 and sets the mark, and slot 0 then gets 12033 too, though its own model is an
// ordinary one.
TEST_F(CharacterDrawingTest, TheSpecialSetMarkReachesOnlyTheSlotsDrawnAfterIt) {
  CHARACTER& c = Player(4, 0);
  for (int slot = 2; slot <= 5; ++slot) {
    c.BodyPart[slot].Type = static_cast<int16_t>(MODEL_ITEM + 512 * (6 + slot) + 3);
    c.BodyPart[slot].AncientOption = 5;
  }
  c.BodyPart[1].Type = static_cast<int16_t>(MODEL_HELM + 65);
  c.BodyPart[0].Type = static_cast<int16_t>(MODEL_HELM + 20);
  bool specialSet = false;
  std::vector<int> ancient;
  // Runs from 5 down to 0 like the real draw. Going upwards would ask the helm before slots 2 to 5
  // and hand them the mark.
  for (int slot = 5; slot >= 0; --slot) ancient.push_back(ChooseBodyPartDraw(c, slot, specialSet).ancientOption);
  EXPECT_EQ(ancient, (std::vector<int>{5, 5, 5, 5, 12033, 12033}));
}

TEST_F(CharacterDrawingTest, MonksAndFadingMonstersTakeTheirOwnRoutes) {
  CHARACTER& monk = Player(4, 6);
  monk.BodyPart[2].Type = static_cast<int16_t>(MODEL_ARMOR + 3);
  bool specialSet = false;
  // For class 6 the action is enough to choose the afterimage at 252. At 250 the linked target
  // decides: 7 gives the monk route, while 0xFFFF means no target and falls back to the ordinary
  // part route.
  monk.Object.CurrentAction = 252;
  EXPECT_EQ(ChooseBodyPartDraw(monk, 2, specialSet).route, BodyPartDraw::kAfterimage);
  monk.Object.CurrentAction = 250;
  monk.Object.LinkedTargetIndex = 7;
  EXPECT_EQ(ChooseBodyPartDraw(monk, 2, specialSet).route, BodyPartDraw::kMonkPart);
  monk.Object.LinkedTargetIndex = 0xFFFF;
  EXPECT_EQ(ChooseBodyPartDraw(monk, 2, specialSet).route, BodyPartDraw::kPartObject);

  CHARACTER& ghost = Monster(6, 531, kMonsterModel);
  ghost.BodyPart[2].Type = static_cast<int16_t>(MODEL_ARMOR + 3);
  // The two flag values differ in bit 0x40 alone, which monster 531 loses in world 65.
  EXPECT_EQ(ChooseBodyPartDraw(ghost, 2, specialSet).renderFlags, 0x40042);
  GetMapManager().WorldActive = 65;
  EXPECT_EQ(ChooseBodyPartDraw(ghost, 2, specialSet).renderFlags, 0x40002);
}

// The admin tool's mesh preview as a monster's drawing hands it the drawn body.
class RecordingMeshPreview final : public ICharacterEffectServices {
 public:
  // Registers itself as the one current service, held by pointer, so it has to outlive each draw
  // that may ask it. The destructor sets the service to null and does not bring back an earlier
  // one, so two of these must not overlap.
  RecordingMeshPreview() { SetCharacterEffectServices(this); }
  ~RecordingMeshPreview() override { SetCharacterEffectServices(nullptr); }
  bool AdminMeshPreviewOn() override { return on; }
  void RenderAdminMeshPreview(OBJECT& object) override { previewed.push_back(&object); }
  bool on = false;
  std::vector<OBJECT*> previewed;
};

TEST_F(CharacterDrawingTest, AMonsterDrawnWhileTheMeshPreviewIsOnIsHandedToIt) {
  CHARACTER& monster = Monster(6, 10, kMonsterModel);
  RecordingMeshPreview preview;
  RenderCharacter(&monster, &monster.Object, 0);
  EXPECT_TRUE(preview.previewed.empty()) << "off";
  preview.on = true;
  RenderCharacter(&monster, &monster.Object, 0);
  // The list was not cleared after the first draw, so exactly one entry shows both that the draw
  // with the preview off added nothing and that the second added the monster once.
  EXPECT_EQ(preview.previewed, std::vector<OBJECT*>{&monster.Object}) << "once, after its body is drawn";
}

TEST_F(CharacterDrawingTest, EveryPlayerWearsTheUniformInTheAngelWorlds) {
  models_.Put(1222);
  CHARACTER& c = DressedPlayer(4, 0);
  GetMapManager().WorldActive = 18;
  RenderCharacter(&c, &c.Object, 0);
  const std::vector<int32_t> drawn = DrawnModels();
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn.back(), 1222);
  // None of the six worn models may appear: the uniform replaces the parts and is not laid over
  // them. The missing cc_pre time confirms that the body-part path was not entered.
  for (int slot = 0; slot <= 5; ++slot)
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), c.BodyPart[slot].Type), 0) << slot;
  EXPECT_FALSE(StageTimed("cc_pre"));
}

TEST_F(CharacterDrawingTest, AFollowerCopyPastItsTimeIsDrawnThenDeletedAfterItsCall) {
  models_.Put(313);
  CHARACTER& owner = Player(2, 0, 120, 120);
  CHARACTER& copy = Player(7, 0);
  copy.Object.SubType = 313;
  copy.Object.Owner = &owner.Object;
  // An age of 60000 ticks puts the copy past its time limit, so this single call has both to draw
  // it and to delete it.
  copy.Object.CreateTime = client::GetClientTickCount() - 60000;
  RenderCharacter(&copy, &copy.Object, 0);
  int copies = 0;
  for (const test::RecordedPass& p : target_.Draws()) copies += p.model == 313 ? 1 : 0;
  // Counts passes, not copies, and one copy may take more than one pass, hence a lower bound in
  // place of an exact number.
  EXPECT_GE(copies, 3) << "three copies drawn in the call that deletes it";
  EXPECT_EQ(copy.Object.Live, 0) << "deleted once the call is over";
  EXPECT_TRUE(StageTimed("c_total"));
}

TEST_F(CharacterDrawingTest, AYoungFollowerCopyFollowsItsOwnerAndStays) {
  models_.Put(314);
  CHARACTER& owner = Player(2, 0, 120, 130);
  owner.Object.CurrentAction = 3;
  CHARACTER& copy = Player(7, 0);
  copy.Object.SubType = 314;
  copy.Object.Owner = &owner.Object;
  copy.Object.CreateTime = client::GetClientTickCount() - 1000;
  RenderCharacter(&copy, &copy.Object, 0);
  EXPECT_EQ(copy.Object.Live, 1);
  EXPECT_EQ(copy.Object.CurrentAction, 3);
  // One object is moved to each copy's place in turn, so after the call it is left at the last
  // offset, +50 in x and -50 in y from its owner.
  EXPECT_FLOAT_EQ(copy.Object.Position[0], owner.Object.Position[0] + 50.0f) << "keeps the third copy's place";
  EXPECT_FLOAT_EQ(copy.Object.Position[1], owner.Object.Position[1] - 50.0f);
}

TEST_F(CharacterDrawingTest, APlayerCastsItsShadowUnlessRidingOutsideTheSafeZone) {
  struct Case {
    const char* name;
    // Model of the item in the helper slot, or -1 for none. The case names give the mounts by
    // their full ids, so 7963 is MODEL_HELPER + 3.
    int helper;
    bool safeZone;
    bool lookFlag;
    float alpha;
    bool shadow;
  };
  const Case cases[] = {
      {"on foot", -1, false, false, 1.0f, true},
      {"riding 7963 in the safe zone", MODEL_HELPER + 3, true, false, 1.0f, true},
      {"riding 7963 outside the safe zone", MODEL_HELPER + 3, false, false, 1.0f, false},
      {"riding 7962 outside the safe zone", MODEL_HELPER + 2, false, false, 1.0f, false},
      {"a look flag", -1, false, true, 1.0f, false},
      {"below half alpha", -1, false, false, 0.4f, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    target_.passes.clear();
    CHARACTER& c = Player(4, 0);
    c.Helper.Type = static_cast<int16_t>(k.helper);
    // All cases share slot 4, so each field is written on every round, also when it is off, to
    // keep one case's riding, look flag or alpha out of the next.
    c.SafeZone = k.safeZone ? 1 : 0;
    c.LookFlag = k.lookFlag ? 1 : 0;
    c.Object.Alpha = k.alpha;
    RenderCharacter(&c, &c.Object, 0);
    const std::vector<int32_t> drawn = DrawnModels();
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), 1297) > 0, k.shadow);
  }
}

// ---- Light

class CharacterLightTest : public test::CharacterDrawFixture {
 protected:
  // Runs the light step alone on a hand-built frame. The base light goes in through the frame, but
  // the result is read from the character's PartLight. The object's model has to be loaded
  // beforehand, since it is dereferenced here.
  std::array<float, 3> LightOf(CHARACTER& c, const float base[3]) {
    CharacterPhaseTimer timer;
    CharacterDrawFrame frame{c, c.Object, *assets::GetModel(c.Object.Type), 0, timer};
    CopyVector(base, frame.baseLight);
    ComputeCharacterLight(frame);
    return {c.PartLight[0], c.PartLight[1], c.PartLight[2]};
  }
};

TEST_F(CharacterLightTest, TheHeroIgnoresTheTerrainAndTakesItsStateTints) {
  const float terrain[3] = {0.2f, 0.3f, 0.4f};
  struct Case {
    const char* name;
    int scene;
    unsigned bits;
    std::array<float, 3> light;
  };
  // Each state bit multiplies the light, so bits add up: 0x1 and 0x4 both scale by (0.9, 0.5,
  // 0.5), and 0x5 gives 0.9 * 0.9 = 0.81 and 0.5 * 0.5 = 0.25. In scene 4 the state bits have no
  // effect, and a grey of 0.5 plus the object light of 0.1 gives 0.6.
  const Case cases[] = {
      {"no state bit in the main scene", 5, 0, {1.0f, 1.0f, 1.0f}},
      {"bit 0x2 greens", 5, 0x2, {0.5f, 0.9f, 0.5f}},
      {"bit 0x1 then 0x4 reddens twice", 5, 0x5, {0.81f, 0.25f, 0.25f}},
      {"the selection scene takes its grey plus the object light", 4, 0x2, {0.6f, 0.6f, 0.6f}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    services_.scene = k.scene;
    services_.heroState = k.bits;
    CHARACTER& hero = Player(0, 0);
    SetVector(hero.Object.Light, 0.1f, 0.1f, 0.1f);
    const auto light = LightOf(hero, terrain);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(light[i], k.light[i], 1e-5f) << i;
  }
  CHARACTER& other = Player(4, 0);
  // The loop ended in scene 4, so the main scene has to be set again. The hero's state is still
  // 0x2, which would halve blue to 0.2; getting the terrain's 0.4 shows that the tint stays with
  // the hero.
  services_.scene = 5;
  const auto light = LightOf(other, terrain);
  EXPECT_NEAR(light[2], 0.4f, 1e-5f) << "another player is lit by the terrain";
}

TEST_F(CharacterLightTest, AFadingMonsterDarkensWithItsAlphaNeverBelowZero) {
  const float terrain[3] = {0.5f, 0.5f, 0.5f};
  const float step = 0.07f * static_cast<float>(CharacterTickFactor());
  for (float start : {1.0f, 0.5f, 0.05f}) {
    SCOPED_TRACE(start);
    CHARACTER& c = Monster(9, 531, kMonsterModel);
    c.Object.CurrentAction = 231;
    c.Object.Alpha = start;
    const auto light = LightOf(c, terrain);
    // Only the light is clamped, and the stored alpha may go below zero. With a tick factor of 1,
    // a start of 0.5 leaves alpha 0.43 and light (0.43, 0.129, 0.043), while a start of 0.05
    // leaves alpha -0.02 and black light. The terrain's 0.5 plays no part.
    const float a = std::max(0.0f, start - step);
    EXPECT_NEAR(c.Object.Alpha, start - step, 1e-5f);
    EXPECT_NEAR(light[0], a, 1e-5f);
    EXPECT_NEAR(light[1], 0.3f * a, 1e-5f);
    EXPECT_NEAR(light[2], 0.1f * a, 1e-5f);
    EXPECT_EQ(c.LookFlag, 1);
  }
}

TEST_F(CharacterLightTest, CapeColoursShowTheSidesOfWarsMatchesAndDuels) {
  const std::array<float, 3> white = {1.0f, 1.0f, 1.0f};
  const std::array<float, 3> red = {1.0f, 0.2f, 0.0f};
  const std::array<float, 3> blue = {0.0f, 0.2f, 1.0f};
  // GuildMarkIndex on the characters refers to these numbers, and the war and soccer sides are
  // then matched by guild name. The hero is in guild 1, which makes 1 the friendly side.
  sides_.guilds = {{1, "Heroes"}, {2, "Rivals"}, {3, "Others"}};
  CHARACTER& hero = Player(0, 0);
  hero.GuildMarkIndex = 1;
  CHARACTER& friendly = Player(4, 0);
  friendly.GuildMarkIndex = 1;
  CHARACTER& enemy = Player(5, 0);
  enemy.GuildMarkIndex = 2;
  CHARACTER& neutral = Player(6, 0);
  neutral.GuildMarkIndex = 3;
  // Builds a new frame on each call, so a colour can't linger from an earlier one and each change
  // to sides_ shows at the next call.
  const auto colour = [](CHARACTER& c) {
    CharacterPhaseTimer timer;
    CharacterDrawFrame frame{c, c.Object, *assets::GetModel(c.Object.Type), 0, timer};
    ComputeClothColour(frame);
    return std::array<float, 3>{frame.clothColour[0], frame.clothColour[1], frame.clothColour[2]};
  };

  sides_.war = true;
  sides_.enemy = "Rivals";
  sides_.heroSide = false;
  EXPECT_EQ(colour(friendly), red);
  EXPECT_EQ(colour(enemy), blue);
  EXPECT_EQ(colour(neutral), white);
  sides_.heroSide = true;
  EXPECT_EQ(colour(friendly), blue) << "the side flag swaps the colours";
  EXPECT_EQ(colour(enemy), red);

  sides_.duel = true;
  // The war still runs with the side flag true, which alone would make this enemy red. Blue for
  // side 0 can therefore only come from the duel.
  sides_.duelSides[&enemy] = 0;
  EXPECT_EQ(colour(enemy), blue) << "a duel side overrides the war";
  sides_.duelSides[&enemy] = 1;
  EXPECT_EQ(colour(enemy), red);

  // War and duel are switched off so that the match alone decides. The first soccer guild is red
  // and the second blue, so the guild that was white in the war now gets a colour.
  sides_.war = false;
  sides_.duel = false;
  sides_.soccer = true;
  sides_.soccerGuilds[0] = "Others";
  sides_.soccerGuilds[1] = "Heroes";
  EXPECT_EQ(colour(neutral), red);
  EXPECT_EQ(colour(friendly), blue);
}

// ---- Monster bodies

TEST_F(CharacterDrawingTest, MonsterBodiesTakeTheirShadowTintAndBonesByRule) {
  // This model has 24 bones, so bone 20 exists on it. The same monster on the eight-bone
  // kMonsterModel shows that the sprite is skipped when its bone is out of range.
  models_.Put(777 + 40, 4, 24);
  struct Case {
    const char* name;
    int monsterIndex;
    int model;
    float alpha;
    bool shadow;
    int sprites;
  };
  const Case cases[] = {
      {"a plain monster casts its shadow", 30, kMonsterModel, 1.0f, true, 0},
      {"a monster below 0.3 alpha skips the shadow", 30, kMonsterModel, 0.2f, false, 0},
      {"monster 22 casts none", 22, kMonsterModel, 1.0f, false, 0},
      {"monster 70 hangs a sprite on bone 20", 70, 777 + 40, 1.0f, true, 1},
      {"monster 70 on a model of eight bones skips it", 70, kMonsterModel, 1.0f, true, 0},
      {"monster 73 on a model of eight bones spawns nothing", 73, kMonsterModel, 1.0f, true, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    target_.passes.clear();
    effects_.records.clear();
    CHARACTER& c = Monster(9, k.monsterIndex, k.model);
    c.Object.Alpha = k.alpha;
    RenderCharacter(&c, &c.Object, 0);
    EXPECT_EQ(target_.Count(test::RecordedPass::kShadow) > 0, k.shadow);
    int sprites = 0;
    for (const test::SpawnRecord& r : effects_.records) sprites += r.what == test::SpawnRecord::kSprite ? 1 : 0;
    EXPECT_EQ(sprites, k.sprites);
    EXPECT_FALSE(target_.Draws().empty()) << "the body is drawn";
  }
}

TEST_F(CharacterDrawingTest, TintedMonstersAddTheirPassesAtAnyAlpha) {
  CHARACTER& plain = Monster(9, 30, kMonsterModel);
  plain.Object.Alpha = 0.2f;
  RenderCharacter(&plain, &plain.Object, 0);
  // Taken before the passes are cleared. Both monsters share slot, model and alpha, so extra draws
  // in the second call can only come from the monster index. The low alpha of 0.2 shows that the
  // tint passes are not dropped for a faded body.
  const size_t plainDraws = target_.Draws().size();
  target_.passes.clear();
  CHARACTER& tinted = Monster(9, 43, kMonsterModel);
  tinted.Object.Alpha = 0.2f;
  RenderCharacter(&tinted, &tinted.Object, 0);
  EXPECT_GT(target_.Draws().size(), plainDraws) << "monster 43 adds two tint passes";
}

}  // namespace character_drawing_test
}  // namespace qx::world

namespace qx::world {
namespace character_drawing_test {

TEST_F(CharacterDrawingTest, Model904BurstsOnceAtItsDeathEvenOnAFrameWithoutALogicTick) {
  models_.Put(904, 2, 4);
  CHARACTER& c = Monster(9, 100, 904);
  AddBoneLink(&c, "Rabbit_1", 1);
  OBJECT& o = c.Object;
  o.CurrentAction = 6;
  o.AnimationFrame = 9.5f;
  o.SubType = 1;
  // A negative subType matches any sub-type. The paced flag must match too, so a spawn of the
  // right type that was spread over ticks is not counted as part of the burst.
  const auto count = [&](test::SpawnRecord::Kind what, int type, int subType, bool paced) {
    int n = 0;
    for (const test::SpawnRecord& r : effects_.records)
      n += r.what == what && r.type == type && (subType < 0 || r.subType == subType) && r.paced == paced ? 1 : 0;
    return n;
  };
  RenderCharacter(&c, &o, 0);
  EXPECT_EQ(count(test::SpawnRecord::kParticle, 32049, 21, false), 200) << "spawned at once, not paced";
  EXPECT_EQ(count(test::SpawnRecord::kParticle, 32049, 22, false), 150);
  EXPECT_EQ(count(test::SpawnRecord::kEffect, 331, -1, false), 5);
  EXPECT_EQ(count(test::SpawnRecord::kEffect, 332, -1, false), 5);
  EXPECT_EQ(count(test::SpawnRecord::kSprite, 32002, -1, false), 1) << "the red mark, no link sprites in action 6";
  // The sub-type doubles as the record that the burst has happened: 1 before it, -1 after it.
  EXPECT_EQ(o.SubType, -1);

  effects_.records.clear();
  // Still action 6 and only slightly further on, so the spent sub-type is what holds back a second
  // burst. The red mark belongs to the burst and is gone as well.
  o.AnimationFrame = 9.8f;
  RenderCharacter(&c, &o, 0);
  EXPECT_EQ(count(test::SpawnRecord::kParticle, 32049, -1, false), 0) << "once per sub-type";
  EXPECT_EQ(count(test::SpawnRecord::kSprite, 32002, -1, false), 0);
}

}  // namespace character_drawing_test
}  // namespace qx::world
