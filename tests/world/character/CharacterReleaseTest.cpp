/*
 * Checks what the two release steps free and what they leave in place, and how bone matrices
 * become anchor points and sprite positions. The fixture hands chosen pool slots one of everything
 * a character can own, then the tests run a release and look at the records, the shared bone link
 * registry and the count kept by the neighbours fake. ReleaseCharacterRenderData comes first at
 * shutdown and ReleaseAllCharacters finishes the work, and each is tested on full records. The
 * last test stands apart from the fixture and covers the shared lane pool.
 */
#include "world/character/CharacterRelease.h"

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "assets/AttachedParts.h"
#include "assets/BoneAnimation.h"
#include "graphics/ThreadLanePool.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/CharacterPool.h"
#include "world/PhysicsCloth.h"
#include "world/character/BoneLinks.h"
#include "world/character/CharacterCreation.h"

namespace qx::world {
namespace character_release_test {

// The model and the neighbours fake are members, so they exist before SetUp builds the pool and go
// only after TearDown has released it. A release during TearDown therefore still finds the fake
// installed.
class CharacterReleaseTest : public test::FreshPool {
 protected:
  // A bone matrix that only moves its bone's origin to (x, y, z).
  static void PlaceBone(client::Matrix34& m, float x, float y, float z) {
    for (int r = 0; r < 3; ++r)
      for (int k = 0; k < 4; ++k) m[r][k] = r == k ? 1.0f : 0.0f;
    m[0][3] = x;
    m[1][3] = y;
    m[2][3] = z;
  }
  // Everything a character can own: bone buffer, companion, own cloth,
  // body-part cloth, part objects and a bone link.
  void GiveBelongings(CHARACTER& c) {
    SetupCharacter(c, 800, 1, 1, 0.0f);
    c.Object.AllocateBoneTransform(10);
    // The record's own address serves only as a non-null pointer. Nothing may dereference or
    // delete it; the neighbours fake merely counts it and sets it to null.
    c.DarkSpirit = reinterpret_cast<CSPetDarkSpirit*>(&c);
    c.Object.m_pCloth = std::make_unique<CPhysicsCloth[]>(3);
    c.Object.m_byNumCloth = 3;
    c.BodyPart[1].m_pCloth[0] = std::make_unique<CPhysicsCloth>();
    c.BodyPart[1].m_pCloth[1] = std::make_unique<CPhysicsCloth>();
    c.BodyPart[1].m_byNumCloth = 1;  // a second cloth beyond the count is still released
    c.OverheadParts().Primary = std::make_unique<assets::CSParts>(467, 20, true, 0, 0, 0, 0, 0, 0);
    c.OverheadParts().PartKind = 5;
    AddBoneLink(&c, "Head", 2);
  }
  // Bone links live in a shared registry and not in the record, so the tests check their count
  // separately.
  static void ExpectOwnsNothing(const CHARACTER& c) {
    EXPECT_EQ(c.Object.GetBoneBuffer(), nullptr);
    EXPECT_EQ(c.DarkSpirit, nullptr);
    EXPECT_EQ(c.Object.m_pCloth, nullptr);
    EXPECT_EQ(c.Object.m_byNumCloth, 0);
    for (const _PART_t& part : c.BodyPart) {
      EXPECT_EQ(part.m_pCloth[0], nullptr);
      EXPECT_EQ(part.m_pCloth[1], nullptr);
    }
    EXPECT_EQ(c.OverheadParts().Primary, nullptr);
  }

  test::ScopedModel model_{800, 4, 10};
  test::RecordingNeighbours neighbours_;
};

TEST_F(CharacterReleaseTest, ReleaseAllCharactersFreesWhatEveryRecordAndThePreviewOwn) {
  GiveBelongings(*GetCharacter(0));
  GiveBelongings(*GetCharacter(399));
  CHARACTER preview;
  GiveBelongings(preview);
  // The preview lies outside the pool and is reached only through this pointer. It is set before
  // the release and cleared again before the local record goes out of scope.
  PreviewCharacter = &preview;
  ASSERT_EQ(BoneLinkRegistry::GetInstance().Count(), 3u);

  ReleaseAllCharacters();
  PreviewCharacter = nullptr;
  ExpectOwnsNothing(*GetCharacter(0));
  ExpectOwnsNothing(*GetCharacter(399));
  ExpectOwnsNothing(preview);
  // One removal each for slot 0, slot 399 and the preview. The fake counts only records that had a
  // companion, so empty slots add nothing.
  EXPECT_EQ(neighbours_.companionRemovals, 3);
  EXPECT_EQ(BoneLinkRegistry::GetInstance().Count(), 0u);
  EXPECT_TRUE(GetCharacter(0)->Object.Live) << "the records stay in place";

  ReleaseAllCharacters();  // on records that own nothing
  // The pool is dropped and built again to show that this works after its records were emptied.
  CGMCharacter::Release();
  CGMCharacter::GetInstance();
}

// The shutdown's first step: every slot's buffer, companion and cloth go, but
// the records keep their part objects and bone links for the release after it.
TEST_F(CharacterReleaseTest, ReleaseCharacterRenderDataFreesBuffersCompanionsAndClothOfEverySlot) {
  for (int slot : {0, 200, 399}) GiveBelongings(*GetCharacter(slot));
  ReleaseCharacterRenderData();
  for (int slot : {0, 200, 399}) {
    const CHARACTER& c = *GetCharacter(slot);
    EXPECT_EQ(c.Object.GetBoneBuffer(), nullptr) << "slot " << slot;
    EXPECT_EQ(c.DarkSpirit, nullptr) << "slot " << slot;
    EXPECT_EQ(c.Object.m_pCloth, nullptr) << "slot " << slot;
    EXPECT_EQ(c.Object.m_byNumCloth, 0) << "slot " << slot;
    for (const _PART_t& part : c.BodyPart) {
      EXPECT_EQ(part.m_pCloth[0], nullptr) << "slot " << slot;
      EXPECT_EQ(part.m_pCloth[1], nullptr) << "slot " << slot;
      EXPECT_EQ(part.m_byNumCloth, 0) << "slot " << slot;
    }
    EXPECT_NE(c.OverheadParts().Primary, nullptr) << "slot " << slot << ": the part objects stay";
    EXPECT_TRUE(c.Object.Live) << "slot " << slot;
  }
  EXPECT_EQ(neighbours_.companionRemovals, 3);
  EXPECT_EQ(BoneLinkRegistry::GetInstance().Count(), 3u);
  // The second step takes the part objects that the first one left, on records whose buffers and
  // cloth are already gone.
  ReleaseAllCharacters();
  for (int slot : {0, 200, 399}) ExpectOwnsNothing(*GetCharacter(slot));
}

TEST_F(CharacterReleaseTest, BoneAnchorsGoCrosswiseAndSkippedBonesKeepTheirValue) {
  CHARACTER& c = *GetCharacter(1);
  SetupCharacter(c, 800, 1, 1, 0.0f);
  client::Matrix34* bones = c.Object.AllocateBoneTransform(10);
  // Bone b sits at x = b. With scale 2 and origin 100 its world x is 100 + 2 * b, so each anchor
  // value tells which bone it came from.
  for (int b = 0; b < 10; ++b) PlaceBone(bones[b], static_cast<float>(b), 0.0f, 0.0f);
  assets::BMD& model = model_.Model();
  model.ModelScale = 2.0f;
  model.BodyOrigin[0] = 100.0f;
  model.BodyOrigin[1] = 0.0f;
  model.BodyOrigin[2] = 0.0f;
  // No bone can yield -7, since the smallest result is 100, so an entry that still holds it was
  // not written.
  for (auto& anchor : c.Object.BoneAnchor) anchor[0] = -7.0f;

  // The bones of a pair land swapped: entry 0 gets bone 2 (104) and entry 1 gets bone 1 (102).
  UpdateObjectBonePositions(c.Object, model, 1, 2);
  const float expected[6] = {104.0f, 102.0f, -7.0f, -7.0f, -7.0f, -7.0f};
  for (int e = 0; e < 6; ++e) EXPECT_FLOAT_EQ(c.Object.BoneAnchor[e][0], expected[e]) << "entry " << e;

  // Again swapped: bones 4, 3, 6 and 5 fill entries 0 to 3, and bone 7 goes to entry 5 as 114.
  // Bone 44 is not among the model's ten, so entry 4 keeps -7.
  UpdateObjectBonePositions(c.Object, model, 3, 4, 5, 6, 7, 44);
  const float crosswise[6] = {108.0f, 106.0f, 112.0f, 110.0f, -7.0f, 114.0f};
  for (int e = 0; e < 6; ++e) EXPECT_FLOAT_EQ(c.Object.BoneAnchor[e][0], crosswise[e]) << "entry " << e;
}

TEST_F(CharacterReleaseTest, SpriteAtPoseBoneReadsTheSharedPose) {
  test::RecordingEffectSpawner spawner;
  assets::BMD& model = model_.Model();
  model.ModelScale = 1.0f;
  model.BodyOrigin[0] = model.BodyOrigin[1] = model.BodyOrigin[2] = 0.0f;
  // The pose comes from a buffer shared by the models and not from an object. Scale 1 and a zero
  // origin make the sprite's position equal the bone's.
  PlaceBone(assets::SharedBoneBuffer[5], 1.0f, 2.0f, 3.0f);
  const float light[3] = {1.0f, 0.5f, 0.25f};
  SpawnSpriteAtPoseBone(model, 32002, 5, 0.8f, light, nullptr);
  SpawnSpriteAtPoseBone(model, 32002, assets::kMaxModelBones, 0.8f, light, nullptr);
  ASSERT_EQ(spawner.records.size(), 1u) << "a bone outside the pose buffer spawns nothing";
  EXPECT_EQ(spawner.records[0].position, (std::array<float, 3>{1.0f, 2.0f, 3.0f}));
  EXPECT_FLOAT_EQ(spawner.records[0].scale, 0.8f);
}

TEST(CharacterLanePoolTest, FirstUseFromSeveralThreadsBuildsOnePool) {
  std::vector<std::thread> threads;
  // Each thread writes only its own entry, and the index is captured by value because the loop
  // goes on changing it. The entries are read after all the joins.
  std::atomic<client::graphics::ThreadLanePool*> seen[4] = {};
  for (int i = 0; i < 4; ++i) threads.emplace_back([&seen, i] { seen[i] = &GetCharacterLanePool(); });
  for (std::thread& t : threads) t.join();
  for (auto& s : seen) EXPECT_EQ(s.load(), &GetCharacterLanePool());
  std::atomic<int> sum{0};
  // The sum is atomic because the lanes may run the body at the same time. Indexes 0 to 9 add up
  // to 45, which also needs ParallelFor to return only when all of them are done.
  auto body = [&sum](int index) { sum += index; };
  GetCharacterLanePool().ParallelFor(10, body);
  EXPECT_EQ(sum.load(), 45);
}

}  // namespace character_release_test
}  // namespace qx::world
