// The things hung on a character: the attach matrices of linked items, the
// items that are never drawn or lose their bone, the world-clock pose of
// model 2350, the bounds of the item bones the linked-item effects read, the
// back items, the hand weapons at their action frames and under the crowd
// flags, the light refresh and the loose effect textures of the weapon glows.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/FrameClock.h"
#include "app/Math3D.h"
#include "assets/BitmapIdsTextures.h"
#include "assets/BoneAnimation.h"
#include "assets/GlobalBitmap.h"
#include "assets/PartCarrier.h"
#include "tests/assets/RecordingTextureBackend.h"
#include "tools/writers/GameFolderWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/world/character/CharacterEffectTestSupport.h"
#include "world/ItemWings.h"
#include "world/character/AttachmentServices.h"
#include "world/character/BackItems.h"
#include "world/character/CharacterAttachments.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/GuildMarkDraw.h"
#include "world/character/HandWeapons.h"
#include "world/character/ItemAttributes.h"
#include "world/character/LinkedItemEffects.h"
#include "world/character/LinkedItems.h"
#include "world/character/WeaponGlows.h"
#include "world/object/PartDrawState.h"

namespace qx::test {
namespace character_attachments_test {

using world::CHARACTER;
using world::MODEL_PLAYER;
using world::OBJECT;
using Kind = SpawnRecord::Kind;

// Posed bones stand at (b, 0, 0), so an x near 33 in a recorded position means the right hand and
// one near 42 the left. Many checks below tell the hands apart by that x alone.
constexpr int kRightHandBone = 33;
constexpr int kLeftHandBone = 42;

// Counts what the attachment drawing asks of the subsystems above it.
class RecordingAttachmentServices final : public world::ICharacterAttachmentServices {
 public:
  // The object installs itself as the global service and the destructor takes it out again, so the
  // pointer doesn't outlive the fixture that holds this object.
  RecordingAttachmentServices() { world::SetCharacterAttachmentServices(this); }
  ~RecordingAttachmentServices() override { world::SetCharacterAttachmentServices(nullptr); }
  bool IsGuildMarkRegistered(int guildIndex) override { return guildIndex == registeredGuild; }
  void BuildGuildMarkTexture(int guildIndex, int) override { builtMarks.push_back(guildIndex); }
  // One chosen model passes for 1339 and other models map to themselves, which lets a test treat
  // an arbitrary model as a skin of 1339.
  int MonkMapId(int model) override { return model == skinOf1339 ? 1339 : model; }
  void RenderHeldProp(CHARACTER& c, int slot) override {
    heldProps.push_back(slot);
    // The link bone is overwritten on purpose: a caller that doesn't save and restore it around
    // this call leaves 99 behind, which TheHeldPropKeepsTheWeaponsLinkBone would see.
    c.Weapon[slot].LinkBone = 99;
  }
  void RenderAttachedParts(CHARACTER&) override { ++attachedParts; }
  void MonkRenderWeapon(CHARACTER&, int model, int slot, float, bool, int glowMode) override {
    // The remaining arguments are dropped; only the model, the slot and the glow mode are compared
    // by the tests.
    pairedDraws.push_back({model, slot, glowMode});
  }
  bool HasAttachedPhysics(const OBJECT&) override { return physics; }
  // The argument is an item index, not a model number. BackWingsTellTheMeshRendererAboutTheirCloth
  // pairs index 6328 with model 7632, a difference of 1304.
  bool HasClothFor(int itemIndex, const OBJECT&) override { return itemIndex == clothItem; }
  // Called while the item is drawn: what the mesh-group renderer sees then.
  void ApplyModelEffectTable(int model, assets::BMD&, OBJECT&) override {
    // The two global bytes must be sampled here, during the draw, because RenderLinkedItem puts
    // their former values back before it returns.
    drawFlags.push_back({model, world::LinkedBackWingDraw, world::LinkedClothActive});
  }
  bool physics = false;
  int clothItem = -1;
  // Each entry holds the model, the back-wing byte and the cloth byte, in the order of the draws.
  std::vector<std::array<int, 3>> drawFlags;
  int registeredGuild = -1;
  int skinOf1339 = -1;
  int attachedParts = 0;
  std::vector<int> builtMarks;
  std::vector<int> heldProps;
  std::vector<std::array<int, 3>> pairedDraws;  // model, slot, glow mode
};

// Base fixture for the tests below. It builds characters and item models with known bones, and
// resets the global tables that the drawing code reads, so that a test starts from the same state
// whichever test ran before it.
class CharacterAttachmentsTest : public EffectScene {
 protected:
  void SetUp() override {
    EffectScene::SetUp();
    // The item attributes, the wing entries and the crawl offset are global and outlive a test. A
    // kind set by SetKind in one test would otherwise change the attach row or the visibility of
    // the same model in the next.
    world::CGMItemMng::GetInstance().Clear();
    world::CGMItemWings::GetInstance().ClearWings();
    world::LinkedItemCrawl() = {};
    // A fixed starting clock keeps results that depend on world time repeatable. Tests that need
    // another moment overwrite it.
    client::WorldTimeMs = 1000.0;
  }
  void TearDown() override {
    world::CGMItemMng::GetInstance().Clear();
    world::CGMItemWings::GetInstance().ClearWings();
    // The guild mark test writes this global state, so it goes back to 0 here even when an
    // assertion ends a test early.
    world::BattleRoyaleState = 0;
    EffectScene::TearDown();
  }

  // A player on the pool slot with 60 posed bones (bone b at (b, 0, 0)),
  // empty slots and its hands on bones 33 and 42.
  CHARACTER& Player(int index = 1) {
    // Valid bones are 0 to 59. Tests that need a missing bone either point a link at 70 or 80 or
    // place a smaller character themselves.
    CHARACTER& c = Place(index, MODEL_PLAYER, 60, 290);
    c.Object.Kind = 1;
    c.Object.Alpha = 1.0f;
    // Type -1 marks an empty slot. Each test then fills just the slots it is about, so a recorded
    // sprite or draw can be traced to that item.
    for (world::_PART_t* p : {&c.Weapon[0], &c.Weapon[1], &c.Wing, &c.Helper, &c.ExtraPart11, &c.ExtraPart12})
      p->Type = -1;
    c.Weapon[0].LinkBone = kRightHandBone;
    c.Weapon[1].LinkBone = kLeftHandBone;
    return c;
  }
  // An item model of the table with `bones` bones and one action of `keys` keys.
  assets::BMD& Item(int type, int bones, int keys = 2) {
    // The fixture keeps the scoped model until the test is over. Holding it by pointer means that
    // adding more items doesn't move the earlier ones, so references returned by former calls stay
    // good.
    models_.push_back(std::make_unique<ScopedModel>(type, 1, bones));
    assets::BMD& m = models_.back()->Model();
    // The key count sets where the item's animation wraps; the model 2350 test passes 8 to get a
    // cycle it can compute.
    m.Actions[0].NumKeys = static_cast<int16_t>(keys);
    return m;
  }
  static void SetKind(int model, int kind) {
    // The attribute table is indexed by item, so the first item model has to be subtracted from
    // the model number. The kind stays set until Clear in SetUp or TearDown.
    world::CGMItemMng::GetInstance().GetItemAttribute(model - world::MODEL_ITEM).Kind = static_cast<uint8_t>(kind);
  }
  int Sprites(int type) const { return spawner_.Count(Kind::kSprite, type); }

  // Constructing this member registers the recorder, so it is already in place when SetUp runs.
  RecordingAttachmentServices attachments_;
};

// ---- Attach matrices ---------------------------------------------------------

struct AttachCase {
  const char* name;
  int monsterIndex;
  int classCode;
  int model;
  // False asks for the mirrored side. Shields and model 3372 ignore that request, which is why
  // their rows below carry false and still expect unmirrored values.
  bool noMirror;
  float angles[3];
  float translation[3];
  float bodyScale;  // 0: left alone
};

// For each case the expected angles are turned into a matrix by the same Euler routine and
// compared with the built one. Mirroring shows as a negated third angle and x: the bow's (70, 0,
// 90) at x -10 becomes (70, 0, -90) at x 10.
TEST_F(CharacterAttachmentsTest, AttachMatricesFollowTheTableAndMirrorTheSecondSide) {
  const AttachCase cases[] = {
      {"a bow on the first side", 0, 0, 3353, true, {70, 0, 90}, {-10, 5, 10}, 0},
      {"the same bow mirrored: third angle and x negated", 0, 0, 3353, false, {70, 0, -90}, {10, 5, 10}, 0},
      {"a shield is never mirrored", 0, 0, 4400, false, {70, 0, 90}, {-10, 0, 0}, 0},
      {"model 3372 is never mirrored", 0, 0, 3372, false, {-60, 0, -80}, {-5, 20, 0}, 0},
      {"model 736 takes its angles from the offset", 0, 0, 736, true, {11, 22, 33}, {15, -5, 0}, 0},
      {"a fist weapon of base class 6 moves and shrinks", 0, 6, 1304, true, {70, 0, 90}, {-20, 15, 65}, 0.9f},
      {"a mirrored fist weapon moves 7 more", 0, 6, 1304, false, {70, 0, -90}, {20, 22, 65}, 0.9f},
      {"the event monsters hold model 3370 their own way", 133, 0, 3370, true, {10, 0, 0}, {0, 110, 80}, 0},
      {"other characters hold 3370 as a staff of the table", 0, 0, 3370, true, {0, 20, 180}, {-10, 8, 40}, 0},
      {"wings from 7488 up hang on their own row", 0, 0, 7490, true, {0, 90, 0}, {-47, -7, 0}, 0},
      {"any other model takes the last row", 0, 0, 5000, true, {70, 0, 90}, {-20, 5, 40}, 0},
  };
  // Three different values make it visible when a row takes its angles from the caller: only the
  // case of model 736 expects 11, 22 and 33 back.
  const float offset[3] = {11, 22, 33};
  for (const AttachCase& c : cases) {
    SCOPED_TRACE(c.name);
    client::Matrix34 got, want;
    // Starting from 0 shows whether the function writes the scale at all. The two fist weapon
    // cases expect 0.9, and the others expect the 0 to survive.
    float bodyScale = 0.0f;
    world::BuildLinkedItemAttachMatrix(c.monsterIndex, c.classCode, c.model, offset, c.noMirror, got, &bodyScale);
    client::EulerDegreesToMatrix(c.angles, want);
    for (int r = 0; r < 3; ++r) {
      for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[r][k], want[r][k], 1e-5f) << r << "," << k;
      EXPECT_FLOAT_EQ(got[r][3], c.translation[r]) << r;
    }
    EXPECT_FLOAT_EQ(bodyScale, c.bodyScale);
  }
}

// The bow row and the staff row share x -10, so z is what separates them: 40 for the staff row
// with kind 9, 10 for the bow row with kind 8. The calls also show that the body scale pointer may
// be null.
TEST_F(CharacterAttachmentsTest, BowsOfKindNineAboveModel3377TakeTheStaffRow) {
  SetKind(3380, 9);
  client::Matrix34 m;
  const float offset[3] = {};
  world::BuildLinkedItemAttachMatrix(0, 0, 3380, offset, true, m, nullptr);
  EXPECT_FLOAT_EQ(m[0][3], -10.0f);
  EXPECT_FLOAT_EQ(m[2][3], 40.0f);
  SetKind(3380, 8);
  world::BuildLinkedItemAttachMatrix(0, 0, 3380, offset, true, m, nullptr);
  EXPECT_FLOAT_EQ(m[2][3], 10.0f) << "other kinds keep the bow row";
}

// ---- Linked items: what is drawn -----------------------------------------------

TEST_F(CharacterAttachmentsTest, NeverDrawnModelsAndKind14ItemsAreLeftOut) {
  SetKind(5000, 14);
  struct Case {
    int model;
    bool never;
  } cases[] = {{7990, true}, {7497, true}, {7583, true}, {5000, true}, {5001, false}, {1308, false}};
  for (const Case& k : cases) EXPECT_EQ(world::IsNeverLinkedModel(k.model), k.never) << k.model;

  // Drawn items advance their own frame; the kind-14 item stays where it was.
  CHARACTER& c = Player();
  Item(5000, 2);
  Item(5001, 2);
  // The part's own frame serves as the witness of drawing, here and in the tests that follow: a
  // drawn item advances it, a refused item leaves it at 0.
  world::_PART_t& part = c.Weapon[0];
  // The play speed must not be zero, or the frame would stay at 0 for a drawn item too and the
  // check would prove nothing.
  part.PlaySpeed = 0.5f;
  world::RenderLinkedItem(0, 0, 0, &c, &part, 5000, 0, 0, false, 1, 0, true);
  EXPECT_EQ(part.AnimationFrame, 0.0f);
  world::RenderLinkedItem(0, 0, 0, &c, &part, 5001, 0, 0, false, 1, 0, true);
  EXPECT_GT(part.AnimationFrame, 0.0f);
}

// One part goes through all the refusals in turn. Its frame must still be 0 after each, and the
// last call, with a valid bone and no buff, shows that the same setup does draw once nothing
// stands in its way.
TEST_F(CharacterAttachmentsTest, ItemsOnAMissingBoneOrUnderBuff18AreNotDrawn) {
  CHARACTER& c = Player();
  Item(1400, 2);
  world::_PART_t& part = c.Weapon[0];
  part.PlaySpeed = 0.5f;

  part.LinkBone = 70;  // the owner has 60 bones
  // These two calls differ only in the ninth argument, which selects the placement, so the missing
  // bone is tried on both paths.
  world::RenderLinkedItem(0, 0, 0, &c, &part, 1400, 0, 0, false, 1, 0, true);
  world::RenderLinkedItem(0, 0, 0, &c, &part, 1400, 0, 0, true, 1, 0, true);
  EXPECT_EQ(part.AnimationFrame, 0.0f) << "neither placement found the bone";

  part.LinkBone = kRightHandBone;
  c.Object.Buffs.RegisterBuff(18);
  world::RenderLinkedItem(0, 0, 0, &c, &part, 1400, 0, 0, false, 1, 0, true);
  EXPECT_EQ(part.AnimationFrame, 0.0f);

  // Each buff is taken off before the next is tried, so a frame that stays at 0 can be put down to
  // a single cause.
  c.Object.Buffs.UnregisterBuff(18);
  c.Object.Buffs.RegisterBuff(61);
  world::RenderLinkedItem(0, 0, 0, &c, &part, 1400, 0, 0, false, 1, 0, true);
  EXPECT_EQ(part.AnimationFrame, 0.0f) << "buff 61 freezes the item in its frame";

  c.Object.Buffs.UnregisterBuff(61);
  world::RenderLinkedItem(0, 0, 0, &c, &part, 1400, 0, 0, false, 1, 0, true);
  EXPECT_GT(part.AnimationFrame, 0.0f);
}

TEST_F(CharacterAttachmentsTest, AHandItemSitsAtItsBoneOnceWithTheOffsetTurnedByTheBone) {
  CHARACTER& c = Player();
  c.Object.Scale = 1.5f;
  // The player model comes from the shared model table, so this scale is seen by whoever uses the
  // model next. It is put back to 1 right after the draw.
  world::FindLoadedModel(MODEL_PLAYER)->ModelScale = 1.5f;
  const float position[3] = {1000.0f, 2000.0f, 300.0f};
  for (int k = 0; k < 3; ++k) c.Object.Position[k] = position[k];
  // The hand bone is turned a quarter about z: its x axis points along y.
  client::Matrix34& hand = *c.Object.GetBoneTransform(kRightHandBone);
  // With this rotation the offset (10, 0, 0) given to the draw call turns into (0, 10, 0), so a
  // draw that forgot to rotate it would shift the item along x instead of y.
  hand[0][0] = 0.0f, hand[0][1] = -1.0f, hand[1][0] = 1.0f, hand[1][1] = 0.0f;
  assets::BMD& item = Item(1400, 1);
  const int noKeys[] = {0};
  item.Bones[0].BoneKeys.Layout(noKeys);  // a root posed at the item's origin
  world::RenderLinkedItem(10.0f, 0.0f, 0.0f, &c, &c.Weapon[0], 1400, 0, 0, false, 1, 0, true);
  world::FindLoadedModel(MODEL_PLAYER)->ModelScale = 1.0f;

  // Worked out, the item's root should stand at x 1000 + 1.5 * 33 = 1049.5, y 2000 + 1.5 * 10 =
  // 2015 and z 300. Counting the bone's translation in both the pose and the body origin would
  // move x by another 49.5.
  const float bone = static_cast<float>(kRightHandBone);
  // The bone's point (33, 0, 0) and the offset turned onto y, both at the owner's scale.
  const float want[3] = {position[0] + 1.5f * bone, position[1] + 1.5f * 10.0f, position[2]};
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(assets::SharedBoneBuffer[0][k][3] * item.ModelScale + item.BodyOrigin[k], want[k], 1e-3f)
        << "axis " << k << ": the item's root in the world takes the bone's translation once";
}

TEST_F(CharacterAttachmentsTest, BackWingsThatNeedBone19AreLeftOutWithoutIt) {
  // The entry is stored under item index 6328, which belongs to model 7632. Its effect class 2
  // makes the wing depend on bone 19 as well as on its link bone.
  world::CustomWingEntry entry;
  entry.effectClass = 2;
  world::CGMItemWings::GetInstance().SetWing(6328, entry);
  // With 48 bones both 19 and 47 exist, so this character is the positive case.
  CHARACTER& c = Place(1, MODEL_PLAYER, 48);  // bones 0..47: 47 but no... 19 exists; drop it below
  Item(7632, 2);
  world::_PART_t& wing = c.Wing;
  wing.LinkBone = 47;
  wing.PlaySpeed = 0.5f;

  world::RenderLinkedItem(0, 0, 0, &c, &wing, 7632, 0, 0, false, 1, 0, true);
  EXPECT_GT(wing.AnimationFrame, 0.0f) << "with bones 19 and 47 the wing is posed at its anchor";
  // The translation of bone 47 moved along its z axis to bone 19's height: both
  // lie on the x axis, so the anchor column stays at bone 47's x.
  EXPECT_NEAR(world::ParentMatrix[0][3], 47.0f, 1e-4f);

  // A model without bone 19 (only 19 bones, 0..18) keeps the wing off.
  CHARACTER& other = Place(2, 1297, 19);
  other.Wing.LinkBone = 47;
  other.Wing.PlaySpeed = 0.5f;
  world::RenderLinkedItem(0, 0, 0, &other, &other.Wing, 7632, 0, 0, false, 1, 0, true);
  EXPECT_EQ(other.Wing.AnimationFrame, 0.0f);
}

TEST_F(CharacterAttachmentsTest, BackWingsTellTheMeshRendererAboutTheirCloth) {
  CHARACTER& c = Player();
  Item(7632, 2);
  Item(1400, 2);
  c.Wing.LinkBone = 47;
  attachments_.physics = true;
  attachments_.clothItem = 6328;
  // 7 and 9 are values that the draw itself doesn't set, since it uses 0 and 1. Finding them again
  // afterwards proves that the old bytes were restored and not merely cleared.
  world::LinkedBackWingDraw = 7;
  world::LinkedClothActive = 9;
  world::RenderLinkedItem(0, 0, 0, &c, &c.Wing, 7632, 0, 0, false, 1, 0, true);
  // The far flag alone is changed for the second draw and the physics alone for the third, so each
  // is shown to switch the cloth off by itself while the wing byte stays 1.
  c.CrowdFarPlayer = true;
  world::RenderLinkedItem(0, 0, 0, &c, &c.Wing, 7632, 0, 0, false, 1, 0, true);
  c.CrowdFarPlayer = false;
  attachments_.physics = false;
  world::RenderLinkedItem(0, 0, 0, &c, &c.Wing, 7632, 0, 0, false, 1, 0, true);
  world::RenderLinkedItem(0, 0, 0, &c, &c.Weapon[0], 1400, 0, 0, false, 1, 0, true);
  const std::vector<std::array<int, 3>> want = {
      {7632, 1, 1}, {7632, 1, 0}, {7632, 1, 0}, {1400, 0, 0}};
  EXPECT_EQ(attachments_.drawFlags, want) << "an anchored wing; far players and owners without physics get no cloth";
  EXPECT_EQ(world::LinkedBackWingDraw, 7) << "the bytes are put back after each draw";
  EXPECT_EQ(world::LinkedClothActive, 9);
  // Both bytes are global, so the marker values must not reach the next test.
  world::LinkedBackWingDraw = 0;
  world::LinkedClothActive = 0;
}

// Two wearers start with different frames, and one with a stale prior action. After drawing, both
// must hold the same pose, computed from the clock and not from their own progress or play speed.
TEST_F(CharacterAttachmentsTest, Model2350ShowsTheFrameOfTheWorldClockForEveryWearer) {
  Item(2350, 2, 8);
  CHARACTER& a = Player(1);
  CHARACTER& b = Player(2);
  a.Weapon[0].AnimationFrame = 5.5f;
  a.Weapon[0].PlaySpeed = 0.7f;
  b.Weapon[0].AnimationFrame = 1.25f;
  b.Weapon[0].PriorAction = 3;
  client::WorldTimeMs = 12345.0;
  world::RenderLinkedItem(0, 0, 0, &a, &a.Weapon[0], 2350, 0, 0, false, 1, 0, true);
  world::RenderLinkedItem(0, 0, 0, &b, &b.Weapon[0], 2350, 0, 0, false, 1, 0, true);

  const double x = std::fmod(12345.0 * 0.00625, 8.0);  // 77.15625 mod 8 = 5.15625
  EXPECT_FLOAT_EQ(a.Weapon[0].PriorAnimationFrame, 5.0f);
  // The prior frame holds the current key and the frame holds the next key plus the fraction. At
  // 5.15625 that gives 5 and 6.15625, so the blend runs from key 5 to key 6.
  EXPECT_FLOAT_EQ(a.Weapon[0].AnimationFrame, static_cast<float>(x - 5.0 + 6.0));
  EXPECT_EQ(a.Weapon[0].AnimationFrame, b.Weapon[0].AnimationFrame);
  EXPECT_EQ(a.Weapon[0].PriorAnimationFrame, b.Weapon[0].PriorAnimationFrame);
  EXPECT_EQ(b.Weapon[0].PriorAction, 0);

  // The last key wraps to the first.
  client::WorldTimeMs = 7.9 / 0.00625;
  world::RenderLinkedItem(0, 0, 0, &a, &a.Weapon[0], 2350, 0, 0, false, 1, 0, true);
  EXPECT_FLOAT_EQ(a.Weapon[0].PriorAnimationFrame, 7.0f);
  // At clock position 7.9 the current key is 7 and the next one would be 8, which is key 0 of the
  // eight. The frame is therefore 0 plus the fraction 0.9.
  EXPECT_NEAR(a.Weapon[0].AnimationFrame, 0.9f, 1e-3f);
}

// ---- Linked item effects -----------------------------------------------------------

TEST_F(CharacterAttachmentsTest, ItemEffectsSkipBonesTheItemModelLacks) {
  CHARACTER& c = Player();
  // The link record is looked up by model number, apart from the owner's own object. The effect
  // code receives both.
  OBJECT& link = *world::LinkObject(3358);
  struct Case {
    const char* name;
    int bones;
    int sprites;
  } cases[] = {{"a model of 10 bones reaches none of bones 13..18", 10, 0},
               {"one of 16 bones reaches 13..15", 16, 3},
               {"a full model shows all six", 19, 6}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    spawner_.records.clear();
    // The model is rebuilt with another bone count for each case. Sixteen bones are numbered 0 to
    // 15, so of bones 13 to 18 only three can be read; the effect has to check each bone
    // separately instead of giving up at the first missing one.
    ScopedModel item(3358, 1, k.bones);
    const world::LinkedItemDraw draw{c, c.Object, link, item.Model(), 3358, 0.4f};
    world::RenderLinkedItemEffects(draw);
    EXPECT_EQ(Sprites(32114), k.sprites);
  }
}

TEST_F(CharacterAttachmentsTest, TheCrawlOfModel1329AdvancesPerDrawnItem) {
  CHARACTER& a = Player(1);
  CHARACTER& b = Player(2);
  ScopedModel item(1329, 1, 8);
  OBJECT& link = *world::LinkObject(1329);
  // Two rounds with two wearers make four draws. The shared offset reaches 6, so each draw adds
  // 1.5, and it started from zero because SetUp resets it.
  for (int i = 0; i < 2; ++i) {
    world::RenderLinkedItemEffects({a, a.Object, link, item.Model(), 1329, 0.4f});
    world::RenderLinkedItemEffects({b, b.Object, link, item.Model(), 1329, 0.4f});
  }
  EXPECT_FLOAT_EQ(world::LinkedItemCrawl().Offset, 6.0f) << "two wearers crawl twice as fast";
}

TEST_F(CharacterAttachmentsTest, Model3372LosesItsSpinningLightInASafeZone) {
  CHARACTER& c = Player();
  ScopedModel item(3372, 1, 10);
  OBJECT& link = *world::LinkObject(3372);
  world::RenderLinkedItemEffects({c, c.Object, link, item.Model(), 3372, 0.4f});
  EXPECT_EQ(Sprites(32114), 2);
  // The records are emptied between the two draws, so the counts below belong to the safe zone
  // alone.
  spawner_.records.clear();
  c.SafeZone = 1;
  world::RenderLinkedItemEffects({c, c.Object, link, item.Model(), 3372, 0.4f});
  EXPECT_EQ(Sprites(32114), 0);
  EXPECT_EQ(Sprites(32002), 2) << "bones 6 and 2 keep their glow";
}

// ---- Back items ------------------------------------------------------------------------

TEST_F(CharacterAttachmentsTest, StowedWeaponsFollowTheSafeZoneActionsAndWorlds) {
  CHARACTER& c = Player();
  OBJECT& o = c.Object;
  // The cases show the precedence. World 11 overrules both the safe zone and the sitting action.
  // In the safe zone a kind 1 object stows at once, while kind 4 in action 32 keeps its weapons
  // out at a run counter of 50 but not at 10. Action 24 counts in world 7 and not in world 0.
  struct Case {
    const char* name;
    int world;
    int kind;
    bool safe;
    int action;
    double run;
    bool stowed;
  } cases[] = {
      {"out in the field", 0, 1, false, 1, 0, false},
      {"a player in the safe zone, even running", 0, 1, true, 32, 50, true},
      {"a character standing in the safe zone", 0, 4, true, 1, 0, true},
      {"a character running into the safe zone", 0, 4, true, 32, 50, false},
      {"a character starting to run in the safe zone", 0, 4, true, 32, 10, true},
      {"a sitting action", 0, 1, false, 190, 0, true},
      {"swimming in world 7", 7, 1, false, 24, 0, true},
      {"action 24 on land", 0, 1, false, 24, 0, false},
      {"never in Vurir Arozuz", 11, 1, true, 190, 0, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // The same character serves all cases, so each one sets every input again; nothing is left
    // over from the case before.
    world::GetMapManager().WorldActive = k.world;
    o.Kind = static_cast<uint8_t>(k.kind);
    c.SafeZone = k.safe ? 1 : 0;
    o.CurrentAction = static_cast<uint16_t>(k.action);
    c.RunCounter = {k.run, k.run};
    EXPECT_EQ(world::AreHandWeaponsStowed(c, o), k.stowed);
  }
}

TEST_F(CharacterAttachmentsTest, AFarPlayerShowsNoBackItemsAndNoHandWeapons) {
  CHARACTER& c = Player();
  c.CrowdFarPlayer = true;
  // The result tells the caller whether the hand weapons are already dealt with: true means they
  // must not be drawn in the hands, false means they still have to be. For a far player it is true
  // although nothing was drawn.
  EXPECT_TRUE(world::RenderBackItems(&c, &c.Object, true));
  EXPECT_EQ(attachments_.attachedParts, 0);
  c.CrowdFarPlayer = false;
  EXPECT_FALSE(world::RenderBackItems(&c, &c.Object, true));
  EXPECT_EQ(attachments_.attachedParts, 1);
}

TEST_F(CharacterAttachmentsTest, AmmunitionHangsOnTheBackWhileTheWeaponsAreInHand) {
  CHARACTER& c = Player();
  // Kind 10 is what makes the second slot count as ammunition. It goes on the back while the
  // weapon of kind 8 in the first slot stays in the hand.
  SetKind(3900, 10);
  SetKind(3400, 8);
  Item(3900, 2);
  Item(3400, 2);
  c.Weapon[1].Type = 3900;
  c.Weapon[0].Type = 3400;
  // The back items borrow the wing's part to be posed at bone 47. A frame other than 0 shows that
  // this loan doesn't disturb the wing's own animation.
  c.Wing.AnimationFrame = 1.5f;
  EXPECT_FALSE(world::RenderBackItems(&c, &c.Object, true));
  EXPECT_EQ(c.Wing.LinkBone, 47) << "the back items hang on the wing's bone";
  EXPECT_FLOAT_EQ(c.Wing.AnimationFrame, 1.5f) << "the wing's frame is put back";
  // The quiver was drawn through its own link record, posed at bone 47.
  EXPECT_EQ(world::LinkObject(3900)->Type, 3900);
  // Drawing an item fills in the type of its link record, so a 0 here means that the weapon never
  // went through the link drawing.
  EXPECT_EQ(world::LinkObject(3400)->Type, 0) << "the bow stays in the hand";
  EXPECT_TRUE(world::IsLinkObject(world::LinkObject(3900))) << "the part passes know the record";
  EXPECT_FALSE(world::IsLinkObject(&c.Object));
}

TEST_F(CharacterAttachmentsTest, AStowedSecondSlotWeaponHangsMirroredUnlessItIsAmmunition) {
  CHARACTER& c = Player();
  c.SafeZone = 1;
  Item(1400, 2);
  // Bone 47 stands at x 47 and the attach row moves the weapon by -20, which gives 27. Mirroring
  // negates the move and gives 67. Kind 10 in the second slot comes out at 27 again, so ammunition
  // skips the mirroring.
  struct Case {
    const char* name;
    int slot;
    int kind;
    float x;  // bone 47's x plus the attach row's x translation
  } cases[] = {{"first slot", 0, 0, 47.0f - 20.0f},
               {"second slot mirrored", 1, 0, 47.0f + 20.0f},
               {"second slot of kind 10", 1, 10, 47.0f - 20.0f}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    SetKind(1400, k.kind);
    // Both slots are emptied first, so the parent matrix read below was left by the one weapon
    // under test.
    c.Weapon[0].Type = c.Weapon[1].Type = -1;
    c.Weapon[k.slot].Type = 1400;
    EXPECT_TRUE(world::RenderBackItems(&c, &c.Object, true));
    EXPECT_FLOAT_EQ(world::ParentMatrix[0][3], k.x);
  }
  EXPECT_EQ(c.Weapon[1].LinkBone, kLeftHandBone) << "the slot keeps its hand bone";
}

TEST_F(CharacterAttachmentsTest, Model1339PutAwayMidAnimationSoundsOnceAndRestarts) {
  CHARACTER& c = Player();
  c.SafeZone = 1;
  effectServices_.pairedItem = 1339;
  c.Weapon[0].Type = 1339;
  // A frame above 0 stands for an animation that was interrupted. The first call plays the sound
  // and sets frame and speed to 0; the second finds the frame at 0 and stays silent, which is why
  // the loop runs twice and one sound is expected.
  c.Weapon[0].AnimationFrame = 1.5f;
  c.Weapon[0].PlaySpeed = 0.3f;
  for (int frame = 0; frame < 2; ++frame) world::RenderBackItems(&c, &c.Object, true);
  const std::vector<int> ids = sounds_.Ids();
  EXPECT_EQ(std::count(ids.begin(), ids.end(), 985), 1);
  EXPECT_EQ(c.Weapon[0].AnimationFrame, 0.0f);
  EXPECT_EQ(c.Weapon[0].PlaySpeed, 0.0f);
}

TEST_F(CharacterAttachmentsTest, TheEventWeaponHangsOnTheBackInVurirArozuz) {
  CHARACTER& c = Player();
  Item(1323, 2);
  // Link records are global and may still carry the type from an earlier draw, so it is cleared to
  // make the two checks meaningful.
  world::LinkObject(1323)->Type = 0;
  c.OverheadParts().PartKind = 2;
  world::GetMapManager().WorldActive = 0;
  world::RenderBackItems(&c, &c.Object, true);
  EXPECT_EQ(world::LinkObject(1323)->Type, 0) << "only in the event worlds";
  // Only the world and the action change before the second call. The weapon then goes through the
  // wing's part too, which is why its link bone and play speed are checked.
  world::GetMapManager().WorldActive = 12;
  c.Object.CurrentAction = 34;
  EXPECT_FALSE(world::RenderBackItems(&c, &c.Object, true));
  EXPECT_EQ(world::LinkObject(1323)->Type, 1323);
  EXPECT_EQ(c.Wing.LinkBone, 47);
  EXPECT_FLOAT_EQ(c.Wing.PlaySpeed, 1.0f);
}

TEST_F(CharacterAttachmentsTest, HelperItem7961SparklesAtBone34) {
  CHARACTER& c = Player();
  Item(7961, 2);
  c.Helper.Type = 7961;
  EXPECT_FALSE(world::RenderBackItems(&c, &c.Object, true));
  EXPECT_EQ(c.Helper.LinkBone, 34);
  ASSERT_EQ(Sprites(32002), 1);
  const SpawnRecord& s = spawner_.records.back();
  // Bone 34 stands at (34, 0, 0), so the sprite's own offset is 20 along x and 15 along z, giving
  // x 54.
  EXPECT_FLOAT_EQ(s.position[0], 34.0f + 20.0f);
  EXPECT_FLOAT_EQ(s.position[2], 15.0f);
  EXPECT_FLOAT_EQ(s.scale, 1.5f);
  EXPECT_EQ(s.light[1], 0.0f);

  // Without bone 34 the call answers false (the hand weapons are drawn then).
  CHARACTER& small = Place(2, MODEL_PLAYER, 30);
  // The Player helper always poses 60 bones, so this smaller character is filled in by hand. Its
  // helper slot is not in the list of emptied ones because it receives the item.
  small.Object.Kind = 1;
  for (world::_PART_t* p : {&small.Weapon[0], &small.Weapon[1], &small.Wing, &small.ExtraPart11, &small.ExtraPart12})
    p->Type = -1;
  small.Helper.Type = 7961;
  // In a safe zone the stowed weapons of a full player make the call answer true, so the false
  // expected next points to the missing bone.
  small.SafeZone = 1;
  EXPECT_FALSE(world::RenderBackItems(&small, &small.Object, true));
}

TEST_F(CharacterAttachmentsTest, TheWorldsOfTheCollapsingFloorDrawNoWingsNorHelper) {
  CHARACTER& c = Player();
  Item(7961, 2);
  c.Helper.Type = 7961;
  world::GetMapManager().WorldActive = 18;
  world::RenderBackItems(&c, &c.Object, true);
  EXPECT_EQ(Sprites(32002), 0);
  EXPECT_EQ(attachments_.attachedParts, 1) << "the attached parts still draw";
}

// ---- Hand weapons ----------------------------------------------------------------------

TEST_F(CharacterAttachmentsTest, TheRightHandIsEmptyEarlyInAction66) {
  CHARACTER& c = Player();
  Item(1308, 2);
  c.Weapon[0].Type = 1308;
  c.Object.CurrentAction = 66;
  // The limit is exclusive: at frame 4.0 the hand is still empty and at 4.1 the sword appears. The
  // sword's one blade sprite stands for the draw.
  struct Case {
    float frame;
    int sprites;
  } cases[] = {{3.9f, 0}, {4.0f, 0}, {4.1f, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.frame);
    spawner_.records.clear();
    c.Object.AnimationFrame = k.frame;
    // The call answers true even when the hand is empty; false is kept for a missing hand bone, as
    // HiddenWeaponsStillFireTheWeaponBuffEffect shows.
    EXPECT_TRUE(world::RenderCharacterHandWeapons(c, c.Object, 0.8f));
    EXPECT_EQ(Sprites(32002), k.sprites);
  }
  const SpawnRecord& s = spawner_.records.back();
  EXPECT_FLOAT_EQ(s.position[0], kRightHandBone);
  EXPECT_FLOAT_EQ(s.position[1], -110.0f);
  EXPECT_FLOAT_EQ(s.position[2], 5.0f);
}

TEST_F(CharacterAttachmentsTest, PairedWeaponsAreDrawnInTheFramesGlowMode) {
  CHARACTER& c = Player();
  Item(1339, 2);
  // This makes the weapon count as a paired one, so the draw goes to the service's
  // MonkRenderWeapon and the trailing argument 2 must arrive there unchanged as the glow mode.
  effectServices_.pairedItem = 1339;
  c.Weapon[0].Type = 1339;
  EXPECT_TRUE(world::RenderCharacterHandWeapons(c, c.Object, 0.8f, 2));
  ASSERT_EQ(attachments_.pairedDraws.size(), 1u);
  EXPECT_EQ(attachments_.pairedDraws[0], (std::array<int, 3>{1339, 0, 2}));
}

TEST_F(CharacterAttachmentsTest, RepeatedShotsEmptyTheRightHandAndClearTheSkill) {
  CHARACTER& c = Player();
  Item(1308, 2);
  // The same weapon in both hands would give two blade sprites. The single one expected, at x 42,
  // proves that only the right hand was emptied.
  c.Weapon[0].Type = c.Weapon[1].Type = 1308;
  c.StartRepeatShots(3);
  c.Skill = 41;
  EXPECT_TRUE(world::RenderCharacterHandWeapons(c, c.Object, 0.8f));
  EXPECT_EQ(c.Skill, 0);
  ASSERT_EQ(Sprites(32002), 1);
  EXPECT_FLOAT_EQ(spawner_.records.back().position[0], kLeftHandBone) << "the left hand still draws";
  ASSERT_TRUE(c.HasRepeatShots());
  // One drawing call uses up one of the three shots, so 2 are left.
  EXPECT_EQ(c.RepeatShots->Remaining, 2);
}

TEST_F(CharacterAttachmentsTest, BladeColoursFollowLevelAndFlicker) {
  CHARACTER& c = Player();
  Item(1308, 2);
  Item(1316, 2);
  c.Weapon[0].Type = 1308;
  c.Weapon[0].Level = 7;
  c.Weapon[1].Type = 1316;
  c.Weapon[1].Level = 7;
  world::RenderCharacterHandWeapons(c, c.Object, 0.8f);
  ASSERT_EQ(Sprites(32002), 2);
  // The right hand is drawn first, so record 0 belongs to slot 0. At level 7 its colour is (0.5,
  // 0.4, 0.3) times the passed 0.8, or (0.4, 0.32, 0.24).
  const SpawnRecord& sword = spawner_.records[0];
  EXPECT_FLOAT_EQ(sword.light[0], 0.5f * 0.8f);
  EXPECT_FLOAT_EQ(sword.light[1], 0.4f * 0.8f);
  EXPECT_FLOAT_EQ(sword.light[2], 0.3f * 0.8f);
  const SpawnRecord& white = spawner_.records[1];
  for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(white.light[k], 0.8f) << "sword 1316 glows white";

  // Murderers and look variant 4 show their weapons without blade effects.
  for (auto set : {+[](CHARACTER& x) { x.PKLevel = 6; }, +[](CHARACTER& x) { x.LookVariant = 4; }}) {
    // The unary plus in the loop above turns both lambdas into plain function pointers, which
    // gives the list a single type to iterate over.
    CHARACTER& d = Player(2);
    d.Weapon[0].Type = 1308;
    set(d);
    spawner_.records.clear();
    EXPECT_TRUE(world::RenderCharacterHandWeapons(d, d.Object, 0.8f));
    EXPECT_EQ(Sprites(32002), 0);
  }
}

TEST_F(CharacterAttachmentsTest, HiddenWeaponsStillFireTheWeaponBuffEffect) {
  CHARACTER& c = Player();
  Item(1308, 2);
  c.Weapon[0].Type = c.Weapon[1].Type = 1308;
  c.Object.Buffs.RegisterBuff(5);
  c.CrowdHideWeapon = true;
  EXPECT_TRUE(world::RenderCharacterHandWeapons(c, c.Object, 0.8f));
  EXPECT_EQ(spawner_.Count(Kind::kEffect, 32230), 0) << "the first call arms the 1600 ms timer";
  // The step of 1700 ms passes the 1600 ms of the timer, so the next call fires. Both hands get an
  // effect but the sound plays once.
  Frame(1700);
  EXPECT_TRUE(world::RenderCharacterHandWeapons(c, c.Object, 0.8f));
  ASSERT_EQ(spawner_.Count(Kind::kEffect, 32230), 2);
  EXPECT_EQ(Sprites(32002), 0) << "neither hand is drawn";
  const SpawnRecord& right = spawner_.records[0];
  EXPECT_EQ(right.skillSlot, 65535);
  EXPECT_EQ(right.variant, kRightHandBone);
  EXPECT_FLOAT_EQ(right.position[0], kRightHandBone);
  EXPECT_EQ(spawner_.records[1].skillSlot, 65535) << "the left hand takes the right hand's value";
  const std::vector<int> ids = sounds_.Ids();
  EXPECT_EQ(std::count(ids.begin(), ids.end(), 463), 1);

  // A missing hand bone ends the character's drawing.
  Frame(1700);
  // Bone 80 lies beyond the 60 posed ones.
  c.Weapon[1].LinkBone = 80;
  EXPECT_FALSE(world::RenderCharacterHandWeapons(c, c.Object, 0.8f));
}

// One row for SetHandWeaponAction: the weapon model, the wearer's action and the weapon's frame go
// in; the weapon's action, speed and frame are expected out.
struct ActionCase {
  const char* name;
  int model;
  int objectAction;
  float frame;
  int partAction;
  float speed;  // times the player actions' 0.25
  float frameAfter;
};

TEST_F(CharacterAttachmentsTest, WeaponsPlayTheirOwnActionAtTheSpeedsOfThePlayerModel) {
  // The call is made for its side effect. SetHandWeaponAction gets no character, so the speeds
  // have to come from the player model in the table, and placing a player puts it there.
  Player();
  // The speed column is a factor: 15 for model 3870 means 15 * 0.25 = 3.75. In the row of 1339 at
  // frame 2.5, action 7 and factor 9 are the starting values, so they must be left alone while the
  // frame is pulled back to 2.
  const ActionCase cases[] = {
      {"a ride action", 1400, 51, 1.0f, 0, 1.0f, 1.0f},
      {"model 3375 rides in action 1", 3375, 50, 1.0f, 1, 1.0f, 1.0f},
      {"model 2333 doubles", 2333, 0, 1.0f, 0, 2.0f, 1.0f},
      {"model 3870 runs fifteen times as fast", 3870, 0, 1.0f, 0, 15.0f, 1.0f},
      {"model 2330 swings in action 39", 2330, 39, 1.0f, 2, 1.0f, 1.0f},
      {"model 2330 idles elsewhere", 2330, 1, 1.0f, 1, 1.0f, 1.0f},
      {"model 1339 is held at frame 2", 1339, 1, 2.5f, 7, 9.0f, 2.0f},
      {"model 1339 before frame 2 plays action 0 faster", 1339, 1, 1.0f, 0, 1.5f, 1.0f},
      {"a sword plays action 0", 1400, 1, 1.0f, 0, 1.0f, 1.0f},
      {"any other model stands still at frame 0", 5000, 1, 1.5f, 0, 0.0f, 0.0f},
  };
  for (const ActionCase& k : cases) {
    SCOPED_TRACE(k.name);
    OBJECT o;
    o.CurrentAction = static_cast<uint16_t>(k.objectAction);
    world::_PART_t part;
    part.Type = static_cast<int16_t>(k.model);
    // Action 7 and the factor 9 are markers that the other rows don't expect, so a value the
    // function failed to set would show up.
    part.CurrentAction = 7;
    part.PlaySpeed = 9.0f * 0.25f;
    part.AnimationFrame = k.frame;
    world::SetHandWeaponAction(o, part);
    EXPECT_EQ(part.CurrentAction, k.partAction);
    EXPECT_FLOAT_EQ(part.PlaySpeed, k.speed * 0.25f);
    EXPECT_FLOAT_EQ(part.AnimationFrame, k.frameAfter);
  }
}

// ---- Light refresh and guild mark -------------------------------------------------------

TEST_F(CharacterAttachmentsTest, LightRefreshAddsTheObjectLightOrTurnsRed) {
  CHARACTER& c = Player();
  const float base[3] = {0.2f, 0.3f, 0.4f};
  // With 0.1 on each channel the ordinary result is the base plus 0.1, or (0.3, 0.4, 0.5). The red
  // cases replace that sum instead of adding to it.
  for (float& v : c.Object.Light) v = 0.1f;
  struct Case {
    const char* name;
    int world;
    int monster;
    int pk;
    float light[3];
  } cases[] = {
      {"base plus object light", 0, 0, 0, {0.3f, 0.4f, 0.5f}},
      {"monster 112 in world 16", 16, 112, 0, {1.0f, 0.1f, 0.1f}},
      {"monster 112 in world 13", 13, 112, 0, {0.5f, 0.1f, 0.1f}},
      {"monster 112 in world 11 keeps the base", 11, 112, 0, {0.3f, 0.4f, 0.5f}},
      {"monster 113 in world 16 keeps the base", 16, 113, 0, {0.3f, 0.4f, 0.5f}},
      {"a murderer stays red", 0, 0, 6, {1.0f, 0.1f, 0.1f}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    world::GetMapManager().WorldActive = k.world;
    c.MonsterIndex = static_cast<int16_t>(k.monster);
    c.PKLevel = static_cast<uint8_t>(k.pk);
    // The returned factor is checked only for its range of 0.7 to 0.99, while the part light is
    // the exact result and must not depend on it.
    const float f = world::RefreshCharacterLight(c, c.Object, base);
    EXPECT_GE(f, 0.7f);
    EXPECT_LE(f, 0.99f);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(c.PartLight[i], k.light[i]) << i;
  }
}

TEST_F(CharacterAttachmentsTest, TheHeldPropKeepsTheWeaponsLinkBone) {
  CHARACTER& c = Player();
  // Model 9000 now maps to 1339, so the weapon in slot 1 is taken for the held prop. The recorder
  // then sets its link bone to 99, and the refresh has to bring back 42.
  attachments_.skinOf1339 = 9000;
  c.Weapon[1].Type = 9000;
  const float base[3] = {};
  world::RefreshCharacterLight(c, c.Object, base);
  ASSERT_EQ(attachments_.heldProps, std::vector<int>{1});
  EXPECT_EQ(c.Weapon[1].LinkBone, kLeftHandBone);
}

TEST_F(CharacterAttachmentsTest, GuildMarksShowForRegisteredGuildsAndTheReservedIndex) {
  CHARACTER& c = Player();
  attachments_.registeredGuild = 12;
  // Starting from a guild that is shown, the rows change one condition at a time. Index 1999 needs
  // no registration, and battle royale state 4 shows the mark where state 2 hides it.
  struct Case {
    const char* name;
    int guild;
    float alpha;
    int world;
    int royale;
    bool buff18;
    bool shown;
  } cases[] = {
      {"a registered guild", 12, 1.0f, 0, 0, false, true},
      {"an unregistered guild", 13, 1.0f, 0, 0, false, false},
      {"the reserved index without a registered key", 1999, 1.0f, 0, 0, false, true},
      {"no guild", -1, 1.0f, 0, 0, false, false},
      {"a fully transparent player", 12, 0.0f, 0, 0, false, false},
      {"a collapsing-floor world", 12, 1.0f, 18, 0, false, false},
      {"battle royale state 4", 12, 1.0f, 0, 4, false, true},
      {"battle royale state 2", 12, 1.0f, 0, 2, false, false},
      {"buff 18", 12, 1.0f, 0, 0, true, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    c.GuildMarkIndex = static_cast<int16_t>(k.guild);
    c.Object.Alpha = k.alpha;
    world::GetMapManager().WorldActive = k.world;
    world::BattleRoyaleState = static_cast<uint8_t>(k.royale);
    // The buff must also be removed explicitly, since the character is shared and a buff from one
    // row would hide the mark in the next.
    if (k.buff18) c.Object.Buffs.RegisterBuff(18); else c.Object.Buffs.UnregisterBuff(18);
    EXPECT_EQ(world::ShouldDrawGuildMark(c, c.Object), k.shown);
  }
}

TEST_F(CharacterAttachmentsTest, TheGuildMarkSitsOnBone26WithTheClassOffsets) {
  CHARACTER& c = Player();
  // A null offset means that the character needs no class correction. For class 6 it depends on
  // body part 2: z is -35 with type 5460 and -21 with type 5400.
  EXPECT_EQ(world::GuildMarkOffset(c), nullptr);
  c.Class = 6;
  c.BodyPart[2].Type = 5460;
  ASSERT_NE(world::GuildMarkOffset(c), nullptr);
  EXPECT_FLOAT_EQ(world::GuildMarkOffset(c)[2], -35.0f);
  c.BodyPart[2].Type = 5400;
  EXPECT_FLOAT_EQ(world::GuildMarkOffset(c)[2], -21.0f);

  client::Matrix34 m;
  ASSERT_TRUE(world::BuildGuildMarkMatrix(c.Object, 5420, nullptr, m));
  // Bone 26 is a translation by (26, 0, 0): the mark's translation column adds to it.
  EXPECT_FLOAT_EQ(m[0][3], 26.0f + 20.0f);
  EXPECT_FLOAT_EQ(m[1][3], -5.0f);
  EXPECT_FLOAT_EQ(m[2][3], -18.0f);
  // The armour model picks the height: z is -18 for 5420 above and -10 for 5400 here, both without
  // a class offset.
  ASSERT_TRUE(world::BuildGuildMarkMatrix(c.Object, 5400, nullptr, m));
  EXPECT_FLOAT_EQ(m[2][3], -10.0f);

  // Bones 0 to 19 don't include 26, so the builder has to report failure instead of reading past
  // the pose.
  CHARACTER& small = Place(2, MODEL_PLAYER, 20);
  EXPECT_FALSE(world::BuildGuildMarkMatrix(small.Object, 5400, nullptr, m));
}

// ---- Weapon glows ----------------------------------------------------------------------

class WeaponGlowsTest : public CharacterAttachmentsTest {
 protected:
  void SetUp() override {
    CharacterAttachmentsTest::SetUp();
    // A texture cached by an earlier test would be served without a call to the loader, and the
    // load counts would be wrong.
    world::ClearEffectTextureCache();
    world::SetEffectTextureLoader([this](const std::string& path) {
      // The path is noted before the number is made, so the first load that succeeds as the second
      // call gets 40002. The one star texture fails by design.
      loads.push_back(path);
      return path.find("pin_star02.jpg") != std::string::npos ? assets::BITMAP_UNKNOWN
                                                              : 40000 + static_cast<int>(loads.size());
    });
  }
  void TearDown() override {
    // The loader captures this fixture, so it must be removed before the fixture is destroyed.
    // Clearing the cache drops the invented numbers as well.
    world::SetEffectTextureLoader(nullptr);
    world::ClearEffectTextureCache();
    CharacterAttachmentsTest::TearDown();
  }
  std::vector<std::string> loads;
};

TEST_F(WeaponGlowsTest, AMissingEffectTextureIsTriedOnceAndItsSpritesLeftOut) {
  CHARACTER& c = Player();
  world::_PART_t sword;
  sword.Type = 1391;
  sword.Level = 9;
  const assets::BMD* model = assets::GetModel(MODEL_PLAYER);
  // Three frames with two sprites each give the 6 expected below. The failed texture must be
  // remembered as failed, or the loader would be asked again in every frame.
  for (int frame = 0; frame < 3; ++frame) world::RenderItemGlow(c.Object, model, sword, 0);
  EXPECT_EQ(loads, std::vector<std::string>{"Data\\Effect\\pin_star02.jpg"});
  EXPECT_EQ(Sprites(32002), 6) << "the two type-32002 sprites stay, every frame";
  EXPECT_EQ(spawner_.records.size(), 6u);

  // A texture that loads is looked up once and then served from the cache.
  sword.Type = 1363;
  for (int frame = 0; frame < 3; ++frame) world::RenderItemGlow(c.Object, model, sword, 1);
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_EQ(loads[1], "Data\\Effect\\flare03.jpg");
  // The flare was the second path asked for, hence 40002, and it appears once in each of the three
  // frames.
  EXPECT_EQ(spawner_.Count(Kind::kSprite, 40002), 3);
}

TEST_F(WeaponGlowsTest, GlowsNeedTheirModelLevelAndHand) {
  CHARACTER& c = Player();
  const assets::BMD* model = assets::GetModel(MODEL_PLAYER);
  // Each row gives the number of sprites for one draw. Model 1387 changes from 0 to 5 sprites
  // between levels 8 and 9, while 1384 glows from level 0 with 3 * 2 = 6 and gains 4 more at level
  // 9.
  struct Case {
    const char* name;
    int type;
    int level;
    int slot;
    size_t sprites;
  } cases[] = {
      {"another sword", 1351, 13, 0, 0},
      {"an axe", 1900, 13, 0, 0},
      {"1387 below level 9", 1387, 8, 0, 0},
      {"1387 from level 9", 1387, 9, 0, 5},
      {"1391 below level 9", 1391, 8, 1, 0},
      {"1384 at level 0: three stars twice", 1384, 0, 0, 6},
      {"1384 from level 9 adds its light", 1384, 9, 0, 10},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    spawner_.records.clear();
    world::_PART_t sword;
    sword.Type = static_cast<int16_t>(k.type);
    sword.Level = static_cast<uint8_t>(k.level);
    world::RenderItemGlow(c.Object, model, sword, k.slot);
    EXPECT_EQ(spawner_.records.size(), k.sprites);
  }

  // The left hand uses bones 36..38 and mirrors the z offsets.
  world::_PART_t sword;
  sword.Type = 1368;
  // The first sprite is 5 below its bone in x: 27 - 5 = 22 for the right hand and 36 - 5 = 31 for
  // the left. Its z changes sign with the hand, from -29 to 29.
  for (int slot : {0, 1}) {
    spawner_.records.clear();
    world::RenderItemGlow(c.Object, model, sword, slot);
    ASSERT_FALSE(spawner_.records.empty());
    EXPECT_FLOAT_EQ(spawner_.records[0].position[0], (slot == 0 ? 27.0f : 36.0f) - 5.0f);
    EXPECT_FLOAT_EQ(spawner_.records[0].position[2], slot == 0 ? -29.0f : 29.0f);
  }
}

// This test runs on the base fixture on purpose of the real path: no replacement loader is set, so
// the names are resolved through the texture table and the files in the temporary folder.
TEST_F(CharacterAttachmentsTest, TheSampleFolderEffectTexturesLoadThroughTheTextureTable) {
  TempGameFolder folder;
  test::WriteEffectTextures(folder.Path());
  test::RecordingTextureBackend backend;
  assets::CGlobalBitmap& bitmaps = assets::CGlobalBitmap::GetInstance();
  // Images loaded by earlier tests are released before the backend changes, so the recorder sees
  // the uploads of this test alone.
  bitmaps.UnloadAllImages();
  bitmaps.SetTextureBackend(&backend);
  world::ClearEffectTextureCache();
  for (const char* name : world::kWeaponGlowTextures) {
    SCOPED_TRACE(name);
    const int index = world::GetEffectTexture(name);
    EXPECT_NE(index, assets::BITMAP_UNKNOWN);
    // The second request must give the same index from the cache. The upload count after the loop
    // confirms that it didn't open the file again.
    EXPECT_EQ(world::GetEffectTexture(name), index);
  }
  ASSERT_EQ(backend.uploads.size(), 6u) << "each file is opened once";
  EXPECT_EQ(backend.uploads[0].filter, 0x2601);
  EXPECT_EQ(backend.uploads[0].wrap, 0x812F);
  // The cached indices refer to images of the table, so they go first, then the images while the
  // recorder can still receive the calls. The backend is a local object and has to be detached
  // before it goes out of scope.
  world::ClearEffectTextureCache();
  bitmaps.UnloadAllImages();
  bitmaps.SetTextureBackend(nullptr);
}

}  // namespace character_attachments_test
}  // namespace qx::test
