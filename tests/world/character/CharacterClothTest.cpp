// A character's capes: which are made for each class, wing and armour, how
// armour changes remake them, the buffs that hide or freeze them, a torn cape
// built again, and queued jobs that draw what inline steps draw.
#include "world/character/CharacterCloth.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/Random.h"
#include "tests/support/RecordingQuadLayer.h"
#include "tests/world/ClothTestSupport.h"
#include "world/character/CharacterCreation.h"
#include "world/mesh/PhysicsManager.h"

namespace qx::world {
namespace {

// Each test starts from the same wind, random seed and job switch, so its capes move the same way
// on every run. The characters sit behind unique_ptr, which keeps the references returned by Make
// valid while the vector grows.
class CharacterClothTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world::CGMPhysicsManager::GetInstance().ResetForTests();
    ClothThreadsActive = false;
    GlobalClothWind = 0.3f;
    client::SeedRandom(11);
  }
  void TearDown() override {
    // Waiting jobs belong to the characters' capes, so they are run before those capes are
    // deleted.
    FlushClothJobs();
    ClothThreadsActive = false;
    for (auto& c : characters_) DeleteCloth(c.get(), &c->Object, nullptr);
    GlobalClothWind = 0.0f;
  }

  // Dresses a wearer in the chest armour of the given step, held in BodyPart[2]. A negative step
  // puts on 5400 instead, an armour for which class 4 has no chest cape.
  CHARACTER& Make(int characterClass, int wing = -1, int armourStep = 0) {
    characters_.push_back(std::make_unique<CHARACTER>());
    CHARACTER& c = *characters_.back();
    c.Class = static_cast<uint8_t>(characterClass);
    c.Wing.Type = static_cast<int16_t>(wing);
    c.BodyPart[2].Type = static_cast<int16_t>(armourStep >= 0 ? c.GetBodyArmorModel(armourStep) : 5400);
    cloth_test::PrepareWearer(c.Object);
    return c;
  }
  static void Draw(CHARACTER& c, const float* colour = kGrey) { RenderCharacterCloth(&c, &c.Object, colour); }
  // A slot without an owner is empty and reads as 0. The slot number is not checked against the
  // array, so the caller has to stay inside it.
  static int Front(const CHARACTER& c, int slot) {
    const CPhysicsCloth& cloth = c.Object.m_pCloth[static_cast<size_t>(slot)];
    return cloth.Owner() != nullptr ? cloth.FrontTexture() : 0;
  }
  static constexpr float kGrey[3] = {0.5f, 0.5f, 0.5f};
  cloth_test::WearerModel model_;
  test::RecordingQuadLayer layer_;
  std::vector<std::unique_ptr<CHARACTER>> characters_;
};

// The first Draw chooses and builds the capes, so each row gets a new character and sets wing,
// armour and MonsterIndex before drawing.
TEST_F(CharacterClothTest, BuiltInCapesByClassWingAndArmour) {
  struct Case {
    const char* what;
    int characterClass, wing, armourStep, monster;
    // This is not the number of filled slots: class 4 in armour 0 counts 4 while its slot 2 is
    // empty.
    int count;
    std::vector<int> fronts;  // per slot, 0 for an empty slot
  };
  const Case cases[] = {
      {"class 0 in armour 1", 0, -1, 1, 0, 1, {30884}},
      {"class 0 in armour 0", 0, -1, 0, 0, 0, {0}},
      {"class 4 in armour 0", 4, -1, 0, 0, 4, {30873, 30873, 0, 30883}},
      {"class 4, wing 7488, armour 2", 4, 7488, 2, 0, 6, {30873, 30873, 30876, 30885, 30877, 30877}},
      {"class 4, wing 7578, other armour", 4, 7578, -1, 0, 4, {30873, 30873, 30874, 0}},
      {"class 6, wing 7498", 6, 7498, 0, 0, 3, {32482, 32481, 32481}},
      {"class 6, wing 7583", 6, 7583, 0, 0, 1, {32480}},
      {"class 6, wing 7497", 6, 7497, 0, 0, 1, {32480}},
      {"class 6, other wing", 6, 7500, 0, 0, 0, {0}},
      {"monster 55", 2, -1, 0, 55, 1, {30869}},
      {"monster 361", 2, -1, 0, 361, 1, {32249}},
      {"class step 3: base class 3 without evolution", 3, -1, 0, 0, 1, {30867}},
      {"base class 3 with 0x10 is still step 3", 0x13, -1, 0, 0, 1, {30867}},
      {"base class 3 with 0x20 is step 29", 0x23, -1, 0, 0, 0, {0}},
      {"class 2", 2, -1, 0, 0, 0, {0}},
  };
  for (const Case& k : cases) {
    CHARACTER& c = Make(k.characterClass, k.wing, k.armourStep);
    // Class 2 by itself gets no cape, as the last row shows, so in the two monster rows the cape
    // comes from this index.
    c.MonsterIndex = static_cast<int16_t>(k.monster);
    Draw(c);
    ASSERT_TRUE(c.Object.m_pCloth) << k.what << ": the array stays even when empty";
    EXPECT_EQ(c.Object.m_byNumCloth, k.count) << k.what;
    for (size_t s = 0; s < k.fronts.size(); ++s) EXPECT_EQ(Front(c, static_cast<int>(s)), k.fronts[s]) << k.what << " slot " << s;
  }
  // These indices follow the row order: 11 is the plain class 3 row and 2 is class 4 in armour 0.
  // A row inserted before them shifts both.
  EXPECT_EQ(characters_[11]->Object.m_pCloth[0].BackTexture(), 30868) << "the robe's back";
  EXPECT_EQ(characters_[2]->Object.m_pCloth[0].WindRandomRange(), 50);
  EXPECT_EQ(characters_[2]->Object.m_pCloth[1].WindRandomBase(), 8);
}

// Follows slot 3 through four draws. Armour 0 gives a count of 4, armour 5400 lowers it to 3, and
// armour 2 raises it to 4 again with texture 30885. A change straight from armour 2 to armour 3
// meets a count that is already 4, so the texture stays.
TEST_F(CharacterClothTest, Class4ArmourChangesDropAndRemakeTheChestCape) {
  CHARACTER& c = Make(4, -1, 0);
  Draw(c);
  ASSERT_EQ(c.Object.m_byNumCloth, 4);
  c.BodyPart[2].Type = 5400;
  Draw(c);
  EXPECT_EQ(c.Object.m_byNumCloth, 3);
  EXPECT_EQ(c.Object.m_pCloth[3].Owner(), nullptr) << "released at once";
  c.BodyPart[2].Type = static_cast<int16_t>(c.GetBodyArmorModel(2));
  Draw(c);
  EXPECT_EQ(c.Object.m_byNumCloth, 4);
  EXPECT_EQ(Front(c, 3), 30885);
  EXPECT_EQ(c.Object.m_pCloth[3].Spheres().size(), 1u) << "made again with one sphere";
  c.BodyPart[2].Type = static_cast<int16_t>(c.GetBodyArmorModel(3));
  Draw(c);
  EXPECT_EQ(Front(c, 3), 30885) << "a count of 4 keeps its chest cape";
}

// Class 0 chooses when its array is built. Armour 0 leaves an array with a count of 0, and the
// presence of that array is enough to keep armour 1 from bringing a cape.
TEST_F(CharacterClothTest, Class0DecidesAtFirstSightAndClass8WearsNoRobe) {
  CHARACTER& plain = Make(0, -1, 0);
  Draw(plain);
  plain.BodyPart[2].Type = static_cast<int16_t>(plain.GetBodyArmorModel(1));
  Draw(plain);
  EXPECT_EQ(plain.Object.m_byNumCloth, 0) << "no cape until the array is built again";
  // Deleting sets the array back to null, which makes the next Draw build it and choose again.
  DeleteCloth(&plain, &plain.Object, nullptr);
  Draw(plain);
  EXPECT_EQ(plain.Object.m_byNumCloth, 1);

  // Class 8 reaches no class step 3, so it never wears the robe its refresh would swap.
  for (int code : {8, 0x18, 0x38, 0x78}) {
    CHARACTER& c = Make(code, -1, 2);
    Draw(c);
    EXPECT_EQ(c.Object.m_byNumCloth, 0) << "class code " << code;
  }
}

TEST_F(CharacterClothTest, BuffsHideOrFreezeTheCapes) {
  CHARACTER& c = Make(0, -1, 1);
  Draw(c);
  // The layer keeps its quads from draw to draw, so an equal count later means nothing was drawn
  // and a higher one means something was.
  const size_t drawn = layer_.primitives.size();
  ASSERT_GT(drawn, 0u);
  const std::vector<float> before = cloth_test::Positions(c.Object.m_pCloth[0]);

  c.Object.Buffs.RegisterBuff(18);
  Draw(c);
  EXPECT_EQ(layer_.primitives.size(), drawn) << "buff 18 draws no cape";
  EXPECT_EQ(cloth_test::Positions(c.Object.m_pCloth[0]), before) << "and keeps its last state";
  // Buff 18 has to go first, or it would hide the cape that buff 61 is to show frozen.
  c.Object.Buffs.UnregisterBuff(18);

  c.Object.Buffs.RegisterBuff(61);
  // The values are copied out because the next Draw works on the same vertices in place.
  std::vector<float> velocities;
  for (int i = 0; i < 25; ++i)
    for (float v : c.Object.m_pCloth[0].Vertices()[i].Velocity) velocities.push_back(v);
  Draw(c);
  EXPECT_GT(layer_.primitives.size(), drawn) << "a frozen cape is drawn";
  std::vector<float> after;
  for (int i = 0; i < 25; ++i)
    for (float v : c.Object.m_pCloth[0].Vertices()[i].Velocity) after.push_back(v);
  EXPECT_EQ(after, velocities) << "with step 0 nothing gains speed";
}

TEST_F(CharacterClothTest, ATornCapeIsDeletedAndBuiltAgainLater) {
  CHARACTER& c = Make(4, 7488, 0);
  for (int frame = 0; frame < 10; ++frame) Draw(c);
  ASSERT_EQ(c.Object.m_byNumCloth, 6);
  // Moving the bones by this much in one frame tears the capes. The Draw that finds this deletes
  // the array, and the Draw after it builds six new capes at the new place.
  cloth_test::PlaceWearerBones(c.Object, 8000.0f);
  Draw(c);
  EXPECT_FALSE(c.Object.m_pCloth) << "the whole array goes";
  EXPECT_EQ(c.Object.m_byNumCloth, 0);
  Draw(c);
  ASSERT_TRUE(c.Object.m_pCloth);
  EXPECT_EQ(c.Object.m_byNumCloth, 6);
  EXPECT_TRUE(cloth_test::AllFinite(c.Object.m_pCloth[2]));
}

TEST_F(CharacterClothTest, QueuedJobsDrawWhatInlineStepsDraw) {
  constexpr int kCapes = 24;
  // Both runs use the same seed, wind and kinds of wearer, so a difference has to come from the
  // queueing. Every third wearer is class 6 with three capes and the others are class 4, which
  // mixes the cape layouts.
  auto run = [&](bool queued) {
    client::SeedRandom(5);
    GlobalClothWind = 0.4f;
    // The wearers of the first run stay in the vector, so each run remembers where its own 24
    // begin and draws no others.
    const size_t first = characters_.size();
    for (int i = 0; i < kCapes; ++i) {
      CHARACTER& c = Make(i % 3 == 0 ? 6 : 4, i % 3 == 0 ? 7498 : 7488, i % 4);
      c.Object.Angle[2] = static_cast<float>(i * 15);
    }
    layer_.primitives.clear();
    for (int frame = 0; frame < 12; ++frame) {
      ClothThreadsActive = queued;
      for (size_t i = first; i < characters_.size(); ++i) Draw(*characters_[i]);
      if (queued) {
        // EXPECT is needed because ASSERT works just in functions that return void, and this
        // lambda returns a pair.
        EXPECT_FALSE(GetClothJobQueue().empty());
      }
      // Flushing at the end of each frame keeps the queued run in step with the inline one, frame
      // by frame.
      FlushClothJobs();
      ClothThreadsActive = false;
    }
    std::vector<float> positions;
    for (size_t i = first; i < characters_.size(); ++i) {
      const OBJECT& o = characters_[i]->Object;
      for (int s = 0; s < o.m_byNumCloth; ++s)
        for (float v : cloth_test::Positions(o.m_pCloth[static_cast<size_t>(s)])) positions.push_back(v);
    }
    return std::make_pair(positions, layer_.primitives);
  };
  const auto inlineRun = run(false);
  const auto queuedRun = run(true);
  // memcmp reads the same length from both buffers, so the sizes must agree first. The check for
  // emptiness keeps the comparison from passing on no data.
  ASSERT_EQ(inlineRun.first.size(), queuedRun.first.size());
  ASSERT_FALSE(inlineRun.first.empty());
  // Comparing bits is stricter than comparing floats, which would take 0.0 and -0.0 as equal.
  EXPECT_EQ(std::memcmp(inlineRun.first.data(), queuedRun.first.data(), inlineRun.first.size() * sizeof(float)), 0)
      << "bit-equal vertices";
  ASSERT_EQ(inlineRun.second.size(), queuedRun.second.size()) << "the same quads in the same order";
  for (size_t p = 0; p < inlineRun.second.size(); ++p) {
    const auto& a = inlineRun.second[p].corners;
    const auto& b = queuedRun.second[p].corners;
    ASSERT_EQ(a.size(), b.size()) << p;
    for (size_t k = 0; k < a.size(); ++k) ASSERT_EQ(a[k].position, b[k].position) << "quad " << p;
  }
}

TEST_F(CharacterClothTest, AJobWhoseArrayWentStaleIsDropped) {
  CHARACTER& c = Make(0, -1, 1);
  // Drawn inline to build the cape, so that the next Draw has one to queue.
  Draw(c);
  ClothThreadsActive = true;
  Draw(c);
  ASSERT_EQ(GetClothJobQueue().size(), 1u);
  // The array is replaced before the flush (a deletion and a new build).
  DeleteCloth(&c, &c.Object, nullptr);
  // The new array belongs to the same object and again counts one cape, so neither of these tells
  // the flush that the job is stale.
  c.Object.m_pCloth = std::make_unique<CPhysicsCloth[]>(1);
  c.Object.m_byNumCloth = 1;
  const CPhysicsCloth* replaced = c.Object.m_pCloth.get();
  // Drops the quads of the inline draw above, so that a quad found after the flush would be the
  // stale job's.
  layer_.primitives.clear();
  FlushClothJobs();
  EXPECT_TRUE(GetClothJobQueue().empty());
  EXPECT_TRUE(layer_.primitives.empty()) << "nothing drawn";
  EXPECT_EQ(c.Object.m_pCloth.get(), replaced) << "and nothing deleted";
}

// Jobs of one object do not pile up over frames. The second Draw finds the three waiting jobs and
// runs them before it queues its own, so the queue holds 3 and not 6.
TEST_F(CharacterClothTest, DrawingAnObjectWithAQueuedJobFlushesFirst) {
  CHARACTER& c = Make(4, -1, 0);
  ClothThreadsActive = true;
  Draw(c);
  // There is one job for each filled slot; the count is 4, but slot 2 is empty.
  ASSERT_EQ(GetClothJobQueue().size(), 3u) << "slots 0, 1 and 3";
  layer_.primitives.clear();
  Draw(c);
  EXPECT_FALSE(layer_.primitives.empty()) << "the first frame's jobs were run and drawn";
  EXPECT_EQ(GetClothJobQueue().size(), 3u) << "only the second frame's jobs wait";
}

}  // namespace
}  // namespace qx::world
