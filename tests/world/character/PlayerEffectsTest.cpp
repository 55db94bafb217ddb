// The player body's effects: the top class step's glow, skill actions and the
// auras of the hero's selected skill, the party gate of the summoning
// actions, standing buff effects, the helper's periodic effect and the
// armour-set glow against the custom data's highest level.
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "tests/world/character/TypeEffectTestSupport.h"
#include "world/character/CharacterClasses.h"
#include "world/character/CharacterEquipment.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterTypeEffects.h"
#include "world/character/PlayerEffects.h"

namespace qx::test {
namespace player_effects_test {

using world::CHARACTER;
using world::MODEL_PLAYER;
using Kind = SpawnRecord::Kind;
using Colour = std::array<float, 3>;

// Link bones of the right and left hand. The bolt test reads 33 back as an x position, because in
// this scene that bone's x equals its number.
constexpr int kRightLink = 33;
constexpr int kLeftLink = 42;

// Draws player bodies through RenderCharacterTypeEffects and reads the spawn recorder.
// FullSetLevel is a global that the tests write directly, so TearDown puts it back to 0 for
// whatever runs next.
class PlayerEffectsTest : public TypeEffectScene {
 protected:
  void TearDown() override {
    world::FullSetLevel = 0;
    TypeEffectScene::TearDown();
  }
  // A player of the pool with hand link bones 33 and 42.
  CHARACTER& Player(int index) {
    // Tests call this repeatedly for the same pool index, so whatever a former case may have left
    // is set again here: the buffs are cleared and body part 5, the boots, is -1, which keeps the
    // set glow out of tests that do not ask for it.
    CHARACTER& c = Place(index, MODEL_PLAYER, 60, 200);
    c.Object.Kind = 1;
    c.Object.Alpha = 1.0f;
    c.Weapon[0].LinkBone = kRightLink;
    c.Weapon[1].LinkBone = kLeftLink;
    c.BodyPart[5].Type = -1;
    // Entry 0 is the helper effect's period of 4000 ms and entry 1 its clock, where 0 means not
    // armed yet.
    c.HelperEffectTimer[0] = 4000.0;
    c.HelperEffectTimer[1] = 0.0;
    c.Object.Buffs.ClearBuffs();
    return c;
  }
  void Draw(CHARACTER& c, bool fullSet = false) { world::RenderCharacterTypeEffects(c, c.Object, fullSet); }
  int Sprites(int type) const { return spawner_.Count(Kind::kSprite, type); }
  // The hero's selected skill slot holds the skill.
  void SelectHeroSkill(int skill) {
    // Slot 5 has no meaning of its own. The skill list and the hero's selected slot just have to
    // agree, since the aura looks the skill up through both.
    attribute_.skills[5] = skill;
    world::Hero->CurrentSkillSlot = 5;
  }
};

static void ExpectColour(const std::array<float, 3>& got, const Colour& want) {
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(got[i], want[i]) << "channel " << i;
}

TEST(PlayerClassStepTest, StepNumbersOfTheClassManager) {
  struct Case {
    int code;
    int step;
  };
  // The step is not a simple function of the code: 0x10 gives 15 while 0x13 gives 3. Codes such as
  // 0x0F and 0x7F answer 0, the same as class 0x00.
  const Case cases[] = {{0x00, 0},  {0x10, 15}, {0x15, 18}, {0x1E, 25}, {0x13, 3},
                        {0x33, 29}, {0x73, 44}, {0x20, 26}, {0x0F, 0},  {0x7F, 0}};
  for (const Case& k : cases) EXPECT_EQ(world::CCharacterManager::GetClassStepIndex(k.code), k.step) << "code " << k.code;
}

TEST_F(PlayerEffectsTest, TopClassStepGlowsAtBone19) {
  struct Case {
    const char* why;
    int classCode;
    bool hidden;
    int bones;
    bool glows;
  };
  // A skeleton of 19 bones ends at bone 18, so it is the largest one that still lacks bone 19.
  const Case cases[] = {
      {"step 15", 0x10, false, 60, true},
      {"step 0", 0x00, false, 60, false},
      {"step 26 of the second evolution", 0x30, false, 60, false},
      {"hidden by buff 18", 0x10, true, 60, false},
      {"a skeleton without bone 19", 0x10, false, 19, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.why);
    spawner_.records.clear();
    CHARACTER& c = Place(1, MODEL_PLAYER, k.bones, 200);
    c.Class = static_cast<uint8_t>(k.classCode);
    if (k.hidden) c.Object.Buffs.RegisterBuff(18);
    Draw(c);
    ASSERT_EQ(Sprites(32049), k.glows ? 1 : 0);
    ASSERT_EQ(Sprites(32114), k.glows ? 1 : 0);
    // The cases without a glow have no record to look at, and First would have nothing to return
    // for them.
    if (!k.glows) continue;
    const SpawnRecord* glow = First(Kind::kSprite, 32049);
    EXPECT_EQ(glow->position, (std::array<float, 3>{15, 11, 0}));
    EXPECT_EQ(glow->owner, nullptr);
    EXPECT_EQ(glow->scale, 0.6f);
  }
}

TEST_F(PlayerEffectsTest, SkillActionEffects) {
  struct Case {
    const char* why;
    int classCode;
    int action;
    float frame;
    bool hidden;
    Kind what;
    int type;
    int count;
  };
  // The summoning circle has a half-open window: frame 1.2 is inside and 1.6 already outside.
  // Action 152 means two things, a summon for base class 4 and otherwise a charge that shows only
  // under buff 18. Action 160 works at two bones with two effects each, which gives 4 effects and
  // 2 sprites.
  const Case cases[] = {
      {"152 charge while hidden", 0, 152, 10.0f, true, Kind::kSprite, 32066, 3},
      {"152 without buff 18 draws nothing", 0, 152, 10.0f, false, Kind::kSprite, 32066, 0},
      {"152 of base class 4 summons", 4, 152, 1.3f, false, Kind::kEffect, 32217, 1},
      {"85 summons between frames 1.2 and 1.6", 0, 85, 1.2f, false, Kind::kEffect, 32217, 1},
      {"95 after frame 1.6 has no summoning circle", 0, 95, 1.6f, false, Kind::kEffect, 32217, 0},
      {"85 near its end sends two bolts", 0, 85, 7.5f, false, Kind::kEffect, 448, 2},
      {"164 two paced effects at bone 27", 0, 164, 1.0f, false, Kind::kEffect, 506, 2},
      {"160 two paced effects at each of two bones", 0, 160, 1.0f, false, Kind::kEffect, 506, 4},
      {"160 and a sprite at each", 0, 160, 1.0f, false, Kind::kSprite, 32002, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.why);
    spawner_.records.clear();
    sounds_.Clear();
    CHARACTER& c = Player(1);
    c.Class = static_cast<uint8_t>(k.classCode);
    c.Object.CurrentAction = static_cast<uint16_t>(k.action);
    c.Object.AnimationFrame = k.frame;
    if (k.hidden) c.Object.Buffs.RegisterBuff(18);
    Draw(c);
    EXPECT_EQ(spawner_.Count(k.what, k.type), k.count);
    // Sound 460 belongs to the circle and is expected exactly once with it. The other rows,
    // including those that draw something, must stay silent.
    const bool circle = k.type == 32217 && k.count == 1;
    EXPECT_EQ(sounds_.Ids(), circle ? std::vector<int>{460} : std::vector<int>{});
  }
  // The bolts leave the right hand's link bone without owner, one tilted, one along the facing.
  spawner_.records.clear();
  CHARACTER& c = Player(1);
  c.Object.CurrentAction = 85;
  // Frame 7.0 already releases the bolts, earlier than the 7.5 used in the table above.
  c.Object.AnimationFrame = 7.0f;
  c.Object.Angle[2] = 90.0f;
  Draw(c);
  std::vector<SpawnRecord> bolts;
  for (const SpawnRecord& r : spawner_.records)
    if (r.what == Kind::kEffect && r.type == 448) bolts.push_back(r);
  ASSERT_EQ(bolts.size(), 2u);
  for (const SpawnRecord& bolt : bolts) {
    EXPECT_TRUE(bolt.paced);
    EXPECT_EQ(bolt.owner, nullptr);
    EXPECT_EQ(bolt.position[0], static_cast<float>(kRightLink));
  }
  // The first bolt has a fixed tilt and the second takes the facing of 90 degrees set above. The
  // order matters, as the records are compared in the order of spawning.
  EXPECT_EQ(bolts[0].angle, (std::array<float, 3>{180, 45, 0}));
  EXPECT_EQ(bolts[1].angle, (std::array<float, 3>{0, 0, 90}));
}

TEST_F(PlayerEffectsTest, SkillAuraFollowsTheHerosSelectedSkillNotTheCharacters) {
  // Index 0 is the hero, whose selected skill decides the aura. The aura itself is drawn on the
  // other player.
  Player(0);
  CHARACTER& other = Player(1);
  other.Object.CurrentAction = 157;
  // Deliberately differs from the hero's 219. If the character's own skill were used, the first
  // block below would find the subtypes of 220 and fail.
  other.Skill = 220;

  SelectHeroSkill(219);
  Draw(other);
  // Two sprites of each type, both with subtype 0 for skill 219. Skill 220 switches the same types
  // to subtype 1 and the particles from 0 and 3 to 4 and 5, so the subtypes tell which skill was
  // read.
  ASSERT_EQ(Count(Kind::kSprite, 32118, 0), 2);
  ASSERT_EQ(Count(Kind::kSprite, 32376, 0), 2);
  ExpectColour(First(Kind::kSprite, 32118)->light, {0.5f, 0.2f, 0.8f});
  ExpectColour(First(Kind::kSprite, 32376)->light, {0.7f, 0.0f, 0.8f});
  ASSERT_EQ(Count(Kind::kParticle, 32004, 0), 1);
  ASSERT_EQ(Count(Kind::kParticle, 32260, 3), 1);
  ExpectColour(First(Kind::kParticle, 32004)->light, {0.6f, 0.1f, 0.8f});
  EXPECT_EQ(First(Kind::kSprite, 32118)->position, (std::array<float, 3>{37, 0, 0}));

  spawner_.records.clear();
  SelectHeroSkill(220);
  Draw(other);
  EXPECT_EQ(Count(Kind::kSprite, 32118, 1), 2);
  EXPECT_EQ(Count(Kind::kSprite, 32376, 1), 2);
  EXPECT_EQ(Count(Kind::kParticle, 32004, 4), 1);
  EXPECT_EQ(Count(Kind::kParticle, 32260, 5), 1);

  spawner_.records.clear();
  SelectHeroSkill(216);
  Draw(other);
  // The character is still in action 157 and still has skill 220, so this also shows that the
  // action alone does not bring up an aura.
  EXPECT_EQ(Sprites(32118) + Sprites(32376), 0) << "no aura for other skills";
  EXPECT_EQ(spawner_.Count(Kind::kParticle, 32004), 0);
}

TEST_F(PlayerEffectsTest, StandingBuffEffectsAreSpawnedOnceAndGoOneFrameAfterTheBuffEnds) {
  struct Live {
    Kind what;
    int type;
    int subType;
    int count;
  };
  struct Case {
    const char* why;
    int buff;
    std::vector<Live> live;
  };
  // Each row lists what has to be alive while the buff holds, as kind, type, subtype and count.
  // Several buffs share a type and differ in the subtype, as 73 and 72 do with effect 336, so a
  // search for the type alone could mistake one for the other.
  const Case cases[] = {
      {"73", 73, {{Kind::kEffect, 336, 3, 1}}},
      {"72", 72, {{Kind::kEffect, 336, 4, 1}}},
      {"75", 75, {{Kind::kEffect, 551, 1, 1}}},
      {"74", 74, {{Kind::kEffect, 552, 1, 1}}},
      {"82", 82, {{Kind::kEffect, 623, 0, 1}}},
      {"76", 76, {{Kind::kEffect, 32119, 1, 1}, {Kind::kEffect, 32376, 1, 1}}},
      {"77", 77, {{Kind::kEffect, 32119, 2, 1}, {Kind::kEffect, 32376, 2, 1}}},
      {"71", 71, {{Kind::kJoint, 32131, 43, 1}}},
      {"81",
       81,
       {{Kind::kEffect, 32379, 0, 1},
        {Kind::kEffect, 32379, 3, 1},
        {Kind::kEffect, 32050, 2, 1},
        {Kind::kEffect, 32050, 3, 1},
        {Kind::kEffect, 32380, 0, 1}}},
      {"29", 29, {{Kind::kJoint, 440, 10, 3}}},
      {"43", 43, {{Kind::kJoint, 440, 10, 3}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.why);
    spawner_.records.clear();
    CHARACTER& c = Player(1);
    c.Key = 77;
    c.Object.Buffs.RegisterBuff(k.buff);
    // Three frames are drawn, yet the counts must stay the same. An effect that is still alive has
    // to be recognised and not spawned a second time.
    for (int frame = 0; frame < 3; ++frame) {
      Frame(40.0);
      Draw(c);
      for (const Live& l : k.live) EXPECT_EQ(Count(l.what, l.type, l.subType), l.count) << "frame " << frame;
    }
    // The owner ties an effect to its character. Without it, ending the buff on one player could
    // not be told from ending it on another.
    for (const SpawnRecord& r : spawner_.records) EXPECT_EQ(r.owner, &c.Object);
    // The effects are taken away by the next draw, not by the buff call itself, so one more frame
    // has to run before the count can be 0.
    c.Object.Buffs.UnregisterBuff(k.buff);
    Frame(40.0);
    Draw(c);
    for (const Live& l : k.live) EXPECT_EQ(Count(l.what, l.type, l.subType), 0) << "after the buff";
  }
  // Colours, scales and keys the pools receive.
  spawner_.records.clear();
  CHARACTER& c = Player(1);
  c.Key = 77;
  // Three buffs at once also show that they do not suppress each other.
  for (int buff : {71, 76, 29}) c.Object.Buffs.RegisterBuff(buff);
  Draw(c);
  ExpectColour(First(Kind::kJoint, 32131)->light, {0.9f, 0.6f, 0.1f});
  EXPECT_EQ(First(Kind::kJoint, 32131)->scale, 50.0f);
  EXPECT_EQ(First(Kind::kEffect, 32119)->scale, 0.5f);
  ExpectColour(First(Kind::kEffect, 32376)->light, {1.4f, 0.2f, 0.2f});
  // The joints carry the character's key, 77, and not its pool index, 1.
  EXPECT_EQ(First(Kind::kJoint, 440)->targetKey, 77);
  EXPECT_EQ(First(Kind::kJoint, 440)->scale, 12.0f);
}

TEST_F(PlayerEffectsTest, BindingBuffsHoldFiveJointsAndEmbersWhileVisible) {
  struct Case {
    const char* why;
    int buff;
    bool hidden;
    int joints;
    int embersPerFrame;
  };
  // Binding joints and embers are separate: buff 2 has the joints alone, and buff 18 hides both.
  const Case cases[] = {
      {"buff 1", 1, false, 5, 6},
      {"buff 3", 3, false, 5, 6},
      {"buff 2 binds without embers", 2, false, 5, 0},
      {"buff 1 while hidden", 1, true, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.why);
    spawner_.records.clear();
    CHARACTER& c = Player(1);
    // Differs from the pool index 1, so the check on characterIndex below shows that the joints
    // take the target and not the character itself.
    c.TargetIndex = 9;
    c.Object.Buffs.RegisterBuff(k.buff);
    if (k.hidden) c.Object.Buffs.RegisterBuff(18);
    for (int frame = 0; frame < 2; ++frame) Draw(c);
    EXPECT_EQ(Count(Kind::kJoint, 440, 4), k.joints) << "spawned on the first frame only";
    // Embers are sprites and are drawn anew each frame, so two frames give 2 * 6 = 12, while the
    // joints live on and stay at 5.
    EXPECT_EQ(Sprites(32114), 2 * k.embersPerFrame);
    if (k.joints > 0) {
      EXPECT_EQ(First(Kind::kJoint, 440)->characterIndex, 9);
    }
  }
}

TEST_F(PlayerEffectsTest, OutsiderOfTheHerosPartyGetsNoBuffOrSetEffectsBeforeFrameTwo) {
  Player(0);
  // Stands away from the origin, so its link can be told from the hero's by position.
  CHARACTER& member = Player(2);
  member.Object.Position[0] = 300.0f;
  member.Object.Position[1] = 400.0f;
  member.Object.Position[2] = 10.0f;
  typeServices_.partyIndexes = {0, 2, world::kNoCharacter};  // the last member is out of view
  world::FullSetLevel = 10;
  CHARACTER& c = Player(1);
  c.BodyPart[5].Type = 6965;
  c.Object.Buffs.RegisterBuff(73);
  // The party gate applies to the summoning actions, and 85 is one of them.
  c.Object.CurrentAction = 85;
  struct Step {
    float frame;
    bool partyMember;
    bool effects;
    int links;
  };
  // An outsider gets nothing at frame 1.9 and the normal effects from 2.0 on, while a member gets
  // them at 1.9 already. The 4 links are two joints, subtypes 12 and 13, to each of the two
  // members in view.
  const Step steps[] = {
      {1.9f, false, false, 0},
      {2.0f, false, true, 0},
      {1.9f, true, true, 4},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.frame);
    // Sprites and links would otherwise add up over the steps, and the exact counts could not
    // hold.
    spawner_.records.clear();
    neighbours_.partyMember = s.partyMember;
    c.Object.AnimationFrame = s.frame;
    Draw(c, true);
    EXPECT_EQ(Count(Kind::kEffect, 336, 3), s.effects ? 1 : 0);
    EXPECT_EQ(Sprites(32002), s.effects ? 6 : 0);
    EXPECT_EQ(spawner_.Count(Kind::kJoint, 32223), s.links);
  }
  // A member links to every other member, raised by 150, not to itself.
  EXPECT_EQ(Count(Kind::kJoint, 32223, 12), 2);
  EXPECT_EQ(Count(Kind::kJoint, 32223, 13), 2);
  std::vector<std::array<float, 3>> linked;
  for (const SpawnRecord& r : spawner_.records)
    if (r.what == Kind::kJoint && r.type == 32223) linked.push_back(r.position);
  // Each link ends 150 above the member: the hero at height 0 gives 150, and the member at height
  // 10 gives 160.
  EXPECT_EQ(linked, (std::vector<std::array<float, 3>>{{0, 0, 150}, {0, 0, 150}, {300, 400, 160}, {300, 400, 160}}));
  // An empty party never holds the effects back.
  spawner_.records.clear();
  typeServices_.partyIndexes.clear();
  neighbours_.partyMember = false;
  c.Object.AnimationFrame = 1.9f;
  Draw(c, true);
  EXPECT_EQ(Count(Kind::kEffect, 336, 3), 1);
}

TEST_F(PlayerEffectsTest, SetGlowLevelsAgainstTheCustomHighestLevel) {
  struct Case {
    const char* why;
    int level;
    int highest;
    bool level15;
    int boots;
    bool custom;
    int particles;
    Colour light;
  };
  const Colour copper = {0.65f, 0.3f, 0.1f};
  const Colour custom = {1.0f, 0.0f, 0.2f};
  // The glow needs a level from 10 up to the highest level of the custom data, and level 15 needs
  // its switch besides. The hand sprites do not depend on that, since level 9 has them too. A
  // custom colour wins over the built-in one and also gives a glow to boots that have none.
  const Case cases[] = {
      {"level 9 has hand sprites only", 9, 15, false, 6965, false, 0, {}},
      {"level 10 with the highest level 9", 10, 9, false, 6965, false, 0, {}},
      {"level 13 with the highest level 13", 13, 13, false, 6965, false, 3, copper},
      {"level 14 with the highest level 13", 14, 13, false, 6965, false, 0, {}},
      {"level 15 with the switch off", 15, 15, false, 6965, false, 0, {}},
      {"level 15 with the switch on", 15, 15, true, 6965, false, 3, copper},
      {"boots of no glowing set", 13, 15, false, 6936, false, 0, {}},
      {"boots with a custom colour", 13, 15, false, 6936, true, 3, custom},
      {"a custom colour overrides the built-in one", 14, 15, false, 6965, true, 3, custom},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.why);
    spawner_.records.clear();
    typeServices_.highestSetLevel = k.highest;
    typeServices_.level15 = k.level15;
    typeServices_.setColours.clear();
    // Colours are keyed by the boots' number within their item group of 512 and stored as bytes.
    // 255, 0, 51 divided by 255 gives the expected 1.0, 0.0, 0.2.
    if (k.custom) typeServices_.setColours[(k.boots - world::MODEL_ITEM) % 512] = {255, 0, 51};
    world::FullSetLevel = k.level;
    CHARACTER& c = Player(1);
    c.BodyPart[5].Type = static_cast<int16_t>(k.boots);
    // A recognisable value. The glow works with its own colour, and the check at the end of the
    // loop would show if that colour were left behind in the object.
    c.Object.Light[1] = 0.5f;
    Draw(c, true);
    EXPECT_EQ(Sprites(32002), 6) << "the hand sprites of a full set";
    EXPECT_EQ(Count(Kind::kParticle, 32288, 3), k.particles);
    if (k.particles > 0) {
      ExpectColour(First(Kind::kParticle, 32288)->light, k.light);
      EXPECT_EQ(First(Kind::kParticle, 32288)->position, (std::array<float, 3>{0, -20, 50}));
    }
    EXPECT_EQ(c.Object.Light[1], 0.5f) << "the object's light is put back";
  }
}

TEST_F(PlayerEffectsTest, SetGlowIsHeldBackByItsSwitches) {
  struct Case {
    const char* why;
    bool fullSet;
    bool renderSet;
    bool far;
    bool hideSet;
    bool hideGlow;
    bool hidden;
    int world;
    int handSprites;
  };
  const Case cases[] = {
      {"a full set shows", true, true, false, false, false, false, 0, 6},
      {"no full set", false, true, false, false, false, false, 0, 0},
      {"#renderset off", true, false, false, false, false, false, 0, 0},
      {"a far player of the crowd", true, true, true, false, false, false, 0, 0},
      {"the crowd hides sets", true, true, false, true, false, false, 0, 0},
      {"the crowd hides glows", true, true, false, false, true, false, 0, 0},
      {"hidden by buff 18 keeps the particles only", true, true, false, false, false, true, 0, 0},
      {"a Razoz Udezov world", true, true, false, false, false, false, 18, 0},
  };
  // Level 13 glows under the default settings, so each row can turn off a single condition and any
  // loss is due to that switch.
  world::FullSetLevel = 13;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.why);
    spawner_.records.clear();
    typeServices_.renderSet = k.renderSet;
    world::GetMapManager().WorldActive = k.world;
    CHARACTER& c = Player(1);
    c.BodyPart[5].Type = 6966;
    c.CrowdFarPlayer = k.far;
    c.CrowdHideSet = k.hideSet;
    c.CrowdHideGlow = k.hideGlow;
    if (k.hidden) c.Object.Buffs.RegisterBuff(18);
    Draw(c, k.fullSet);
    EXPECT_EQ(Sprites(32002), k.handSprites);
    // Hand sprites and particles come and go together, except under buff 18, which removes the
    // sprites and leaves the 3 particles.
    const bool particles = k.handSprites > 0 || k.hidden;
    EXPECT_EQ(Count(Kind::kParticle, 32288, 3), particles ? 3 : 0);
  }
}

TEST_F(PlayerEffectsTest, SetGlowSparksByLevelAndMainSceneFrame) {
  struct Case {
    const char* why;
    int level;
    int highest;
    uint32_t frame;
    int pairJoints;
    int sparkParticles;
    int ringJoints;
    int pacedJoints;
  };
  // Counts say which spawns may appear: 1 some, 0 none.
  const Case cases[] = {
      {"level 10 sparks", 10, 15, 1, 0, 1, 0, 0},
      {"level 11 sparks or a paced joint", 11, 15, 1, 0, 1, 0, 1},
      {"level 12 on a sixth frame", 12, 15, 12, 1, 0, 0, 0},
      {"level 12 on a third frame", 12, 13, 3, 0, 1, 0, 0},
      {"level 12 on a third frame below highest 13", 12, 12, 3, 0, 0, 0, 0},
      {"level 13 on a frame of 6 and 4", 13, 15, 12, 1, 1, 1, 0},
      {"level 14 on a fourth frame", 14, 15, 4, 0, 1, 1, 0},
      {"level 15 without the switch", 15, 15, 12, 0, 0, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.why);
    spawner_.records.clear();
    // The 1000 draws below are meant to pile up in the records as a sample, so the recorder must
    // not treat them as living effects.
    spawner_.tracksLive = false;
    typeServices_.highestSetLevel = k.highest;
    neighbours_.frameCounter = k.frame;
    world::FullSetLevel = k.level;
    CHARACTER& c = Player(1);
    c.BodyPart[5].Type = 6936;  // no glowing set: only the sparks
    // The frame counter stays fixed during the loop, so only chance decides each draw. At about
    // one in twenty, 1000 draws give some 50 hits, and the odds of none at all are far too small
    // to matter.
    for (int i = 0; i < 1000; ++i) Draw(c, true);
    int pairs = 0;
    int secondOfPair = 0;
    int paced = 0;
    for (const SpawnRecord& r : spawner_.records) {
      // Joint type 32131 serves two purposes here: subtype 18 marks the pair and other subtypes
      // the paced joint. Buff 71 uses the same type, but Player has cleared the buffs, so it
      // cannot disturb the count.
      if (r.what != Kind::kJoint || r.type != 32131) continue;
      (r.subType == 18 ? pairs : paced) += 1;
      secondOfPair += r.subType == 18 && r.skillSlot == 1;
    }
    const int sparks = spawner_.Count(Kind::kParticle, 32131);
    const int rings = spawner_.Count(Kind::kJoint, 32132);
    EXPECT_EQ(pairs > 0, k.pairJoints > 0);
    EXPECT_EQ(sparks > 0, k.sparkParticles > 0);
    EXPECT_EQ(rings > 0, k.ringJoints > 0);
    EXPECT_EQ(paced > 0, k.pacedJoints > 0);
    // The upper bound catches a missing chance test, which would give around 1000 spawns. It
    // leaves room for pairs, which count as two joints for one hit.
    EXPECT_LT(pairs + sparks + paced, 250) << "about one frame in twenty";
    if (rings > 0) {
      // Every spark brings one ring in the cases that have rings, so a difference means that one
      // was spawned without the other.
      EXPECT_EQ(rings, sparks);
      const SpawnRecord* ring = First(Kind::kJoint, 32132);
      EXPECT_EQ(ring->targetKey, 40);
      EXPECT_EQ(ring->skillSlot, 1);
    }
    EXPECT_EQ(2 * secondOfPair, pairs) << "the second joint of each pair carries 1";
    if (sparks > 0) ExpectColour(First(Kind::kParticle, 32131)->light, {1.0f, 1.0f, 1.0f});
  }
}

TEST_F(PlayerEffectsTest, AShortSkeletonSkipsEveryEffectAtABoneItLacks) {
  Player(0);
  SelectHeroSkill(217);
  typeServices_.setColours[0] = {255, 255, 255};
  world::FullSetLevel = 13;
  for (int action : {157, 160, 164, 152, 85}) {
    SCOPED_TRACE(action);
    spawner_.records.clear();
    // 25 bones end at bone 24. Bone 19 of the class glow is there, while the link bones 33 and 42
    // and bone 27 of action 164 are missing.
    CHARACTER& c = Place(1, MODEL_PLAYER, 25, 200);
    c.Class = 0x10;
    c.Weapon[0].LinkBone = kRightLink;
    c.Weapon[1].LinkBone = kLeftLink;
    c.BodyPart[5].Type = 6936;
    c.Object.Buffs.ClearBuffs();
    c.Object.Buffs.RegisterBuff(1);
    c.Object.CurrentAction = static_cast<uint16_t>(action);
    c.Object.AnimationFrame = 7.5f;
    Draw(c, true);
    for (const SpawnRecord& r : spawner_.records) {
      // Accepts four sorts of records: joint removals, spawns at the object's own origin, set
      // particles above the ground, and the class glow at x 15. A spawn at a missing bone would
      // have to show up at some other position.
      const bool atBone0 = r.what == Kind::kParticle && r.type == 32288;
      const bool atObject = r.position == std::array<float, 3>{0, 0, 0} && !atBone0;
      EXPECT_TRUE(r.what == Kind::kRemoveJoints || atObject || (atBone0 && r.position[2] > 0) ||
                  (r.what == Kind::kSprite && r.position[0] == 15.0f))
          << "kind " << r.what << " type " << r.type << " at " << r.position[0];
    }
    // Type 32114 is used by the class glow and by the embers of buff 1. Exactly one sprite
    // therefore means that the glow was drawn and the embers were left out.
    EXPECT_EQ(Sprites(32114), 1) << "the class glow at bone 19 only, no embers at the missing hand bones";
    EXPECT_EQ(Sprites(32002), 0);
  }
}

TEST_F(PlayerEffectsTest, HelperEffectEveryFourSecondsInQuietActions) {
  Frame(1000.0);  // a world clock past 0, which an unarmed timer holds
  CHARACTER& c = Player(1);
  c.HelperAncientOption = 1;
  struct Step {
    double advanceMs;
    int action;
    int effects;
  };
  // The first draw arms the timer. After 3999 ms nothing has come, and 1 ms later the first effect
  // does. 1000 + 3000 ms make the second period, which ends in action 76. Action 20 is not a quiet
  // one, so after another 5000 ms the effect is overdue but held back until action 142 lets it
  // out.
  const Step steps[] = {{0, 0, 0}, {3999, 0, 0}, {1, 0, 1}, {1000, 0, 1}, {3000, 76, 2}, {5000, 20, 2}, {1, 142, 3}};
  for (const Step& s : steps) {
    Frame(s.advanceMs);
    c.Object.CurrentAction = static_cast<uint16_t>(s.action);
    Draw(c);
    EXPECT_EQ(Count(Kind::kEffect, 32002, 3), s.effects) << "action " << s.action << " at " << client::WorldTimeMs;
  }
  ExpectColour(First(Kind::kEffect, 32002)->light, {0.2f, 0.7f, 0.9f});
  // Without the option nothing is armed or spawned.
  c.HelperAncientOption = 0;
  Frame(10000);
  Draw(c);
  // 10000 ms are more than two periods, so a timer that kept running would have added to the count
  // of 3.
  EXPECT_EQ(Count(Kind::kEffect, 32002, 3), 3);
  // A Razoz Udezov world keeps the buffs but not the helper.
  c.HelperAncientOption = 1;
  c.Object.Buffs.RegisterBuff(73);
  world::GetMapManager().WorldActive = 20;
  Frame(10000);
  Draw(c);
  EXPECT_EQ(Count(Kind::kEffect, 32002, 3), 3);
  // The same draw spawns the effect of buff 73, which shows that the world suppresses the helper
  // alone and does not stop drawing altogether.
  EXPECT_EQ(Count(Kind::kEffect, 336, 3), 1);
}

}  // namespace player_effects_test
}  // namespace qx::test
