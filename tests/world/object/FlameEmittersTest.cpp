/*
 * Drives the flame emitters with a hand-set clock and checks what they leave in the shared
 * registry. A frame is one UpdateFlameEmitterRegistry call, which sets world and time, followed by
 * one EmitFlames call per burning object, which steps that object's state and adds its flames to
 * the frame's list. States are keyed by the object's address, which also seeds its random
 * sequence. Registry, texture slots and bone buffer are global, so the fixture resets them around
 * each test, and a fake bitmap table stands in for real decoding.
 */
#include "world/object/FlameEmitters.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "assets/BoneAnimation.h"
#include "tests/world/object/PartDrawTestModels.h"
#include "world/CharacterLookup.h"
#include "world/MapFxTextures.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {
namespace flame_emitters_test {

// A texture table that takes every picture except the failing slots' and
// counts what it was asked to decode.
class FakeBitmapTable final : public IMapFxBitmapTable {
 public:
  // Puts itself in as the global table and takes itself out again at the end, so it must outlive
  // the calls that ask for textures.
  FakeBitmapTable() { SetMapFxBitmapTable(this); }
  ~FakeBitmapTable() override { SetMapFxBitmapTable(nullptr); }
  // The global pointer refers to this very object; the destructor of a copy would clear it while
  // the original is still in use.
  FakeBitmapTable(const FakeBitmapTable&) = delete;
  FakeBitmapTable& operator=(const FakeBitmapTable&) = delete;
  bool HasTexture(int32_t number) override { return loaded.count(number) != 0; }
  bool LoadImage(int32_t number, const MapFxImage& image, int, int) override {
    // Noted before the failure check, so a failed attempt counts as a decode too.
    decodes.push_back(number);
    for (const char* name : failing)
      if (std::strcmp(name, image.Name) == 0) return false;
    loaded.insert(number);
    return true;
  }
  std::set<int32_t> loaded;
  std::vector<int32_t> decodes;
  std::vector<const char*> failing;
};

// Compares the bytes, with no tolerance: the same seed and the same clock have to give exactly the
// same flames.
bool SameFlames(const std::vector<FlameInstance>& a, const std::vector<FlameInstance>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::memcmp(&a[i], &b[i], sizeof(FlameInstance)) != 0) return false;
  return true;
}

class FlameEmittersTest : public ::testing::Test {
 protected:
  FlameEmittersTest() {
    GetFlameRegistry() = FlameRegistry{};
    GetMapFxTextures() = MapFxTextureState{};
    // Each bone gets an identity rotation and an x offset of 100 times its index, so a flame's x
    // position tells which bone it burns at: 200 is bone 2.
    for (int n = 0; n < assets::kMaxModelBones; ++n) {
      std::memset(assets::SharedBoneBuffer[n], 0, sizeof(assets::SharedBoneBuffer[n]));
      for (int i = 0; i < 3; ++i) assets::SharedBoneBuffer[n][i][i] = 1.0f;
      assets::SharedBoneBuffer[n][0][3] = 100.0f * static_cast<float>(n);
    }
    model_ = &models_.Put(31, 1, 8);
  }
  ~FlameEmittersTest() override {
    GetFlameRegistry() = FlameRegistry{};
    GetMapFxTextures() = MapFxTextureState{};
  }
  static void Light(OBJECT& o, int type) {
    o.Live = 1;
    o.Type = type;
    o.Scale = 1.0f;
  }
  // The flames of the object over frames of 25 Hz from start (ms), one list per frame.
  std::vector<std::vector<FlameInstance>> Burn(OBJECT& o, double startMs, int frames) {
    std::vector<std::vector<FlameInstance>> out;
    for (int f = 0; f < frames; ++f) {
      UpdateFlameEmitterRegistry(132, startMs + 40.0 * f);
      EmitFlames(&o, model_);
      // The list is copied, since the next update starts a new one.
      out.push_back(GetFlameRegistry().Instances);
    }
    return out;
  }
  FakeBitmapTable bitmaps_;
  part_draw_test_models::TestModels models_;
  assets::BMD* model_ = nullptr;
};

TEST_F(FlameEmittersTest, OneObjectRepeatsItsFlamesAndAnotherBurnsOtherwise) {
  OBJECT a;
  Light(a, 31);
  OBJECT b;
  Light(b, 31);
  const auto first = Burn(a, 10000.0, 40);
  // Dropping the state makes the second run start from the seed again. The object stays the same
  // variable because its address is its identity.
  GetFlameRegistry() = FlameRegistry{};
  const auto again = Burn(a, 10000.0, 40);
  GetFlameRegistry() = FlameRegistry{};
  const auto other = Burn(b, 10000.0, 40);
  ASSERT_EQ(first.size(), again.size());
  size_t flames = 0;
  for (size_t f = 0; f < first.size(); ++f) {
    EXPECT_TRUE(SameFlames(first[f], again[f])) << "frame " << f;
    flames += first[f].size();
  }
  EXPECT_GT(flames, 40u);
  bool differs = false;
  for (size_t f = 0; f < first.size(); ++f) differs = differs || !SameFlames(first[f], other[f]);
  EXPECT_TRUE(differs) << "another identity seeds another sequence";

  for (const FlameInstance& flame : first.back()) {
    EXPECT_FLOAT_EQ(flame.Position[0], 200.0f) << "type 31 burns at bone 2";
    EXPECT_GE(flame.Position[2], 0.0f);
    EXPECT_GT(flame.Size, 0.0f);
    // The third layer's curve rises a little above its unit before it falls
    // (its start tangent is positive): at most about 38.68.
    EXPECT_LE(flame.Size, 38.7f);
    EXPECT_LE(flame.Color[0], 1.0f);
  }
}

TEST_F(FlameEmittersTest, AFrameRateIndependentStepAndOneUpdatePerFrame) {
  OBJECT a;
  Light(a, 31);
  OBJECT b;
  Light(b, 31);
  // The same clock reached in 40 ms frames and in one long frame steps the same ticks.
  UpdateFlameEmitterRegistry(132, 10000.0);
  EmitFlames(&a, model_);
  EmitFlames(&b, model_);
  // One emitter is stepped 25 times by 40 ms, while the other waits a full second and catches up
  // in a single call. One second is still short enough not to start over.
  for (int f = 1; f <= 25; ++f) {
    UpdateFlameEmitterRegistry(132, 10000.0 + 40.0 * f);
    EmitFlames(&a, model_);
  }
  EmitFlames(&b, model_);
  const FlameRegistry& r = GetFlameRegistry();
  const FlameEmitterState& sa = r.States.at(reinterpret_cast<uintptr_t>(&a));
  const FlameEmitterState& sb = r.States.at(reinterpret_cast<uintptr_t>(&b));
  // 11000 ms is 11 s; the small tolerance takes up the rounding that adds up over many steps.
  EXPECT_NEAR(sa.StepTime, 11.0, 1e-9);
  EXPECT_NEAR(sb.StepTime, 11.0, 1e-9);

  const size_t before = r.Instances.size();
  EmitFlames(&b, model_);
  EXPECT_EQ(r.Instances.size(), before) << "a second call in the same frame adds nothing";
}

TEST_F(FlameEmittersTest, LongGapsAndAClockThatGoesBackStartOver) {
  OBJECT a;
  Light(a, 31);
  Burn(a, 10000.0, 30);
  FlameRegistry& r = GetFlameRegistry();
  const uintptr_t key = reinterpret_cast<uintptr_t>(&a);
  ASSERT_EQ(r.States.count(key), 1u);

  // A state that was last updated 1.5 s ago is emptied before it steps.
  UpdateFlameEmitterRegistry(132, 11200.0);
  FlameEmitterState& s = r.States.at(key);
  s.LastUpdate = r.Time - 1.5;
  EmitFlames(&a, model_);
  for (const auto& layer : s.Layers)
    for (const FlamePuff& puff : layer) EXPECT_EQ(puff.Active, 0);
  EXPECT_DOUBLE_EQ(s.StepTime, r.Time);
  EXPECT_TRUE(r.Instances.empty());

  const struct {
    const char* name;
    int world;
    double ms;
  } drops[] = {{"a pause over a second", 132, 12300.0}, {"the clock went back", 132, 5000.0}, {"another world", 131, 6000.0}};
  for (const auto& c : drops) {
    SCOPED_TRACE(c.name);
    // Each case first lights one state 1000.5 ms before its own time. The size check makes sure
    // there is something to drop, so the empty map after the second update means something.
    UpdateFlameEmitterRegistry(132, c.ms - 1000.5);
    EmitFlames(&a, model_);
    ASSERT_EQ(r.States.size(), 1u);
    UpdateFlameEmitterRegistry(c.world, c.ms);
    EXPECT_TRUE(r.States.empty());
  }
  EmitFlames(&a, model_);
  EXPECT_TRUE(r.States.empty()) << "outside world 132 nothing burns";
}

TEST_F(FlameEmittersTest, TypesWithoutABoneOrShortModelsHaveNoFlames) {
  // The bone a type burns at has to exist in the model: type 31 uses bone 2, so three bones are
  // enough and two are not. Types 34 and 5 have no flame bone, and eight bones do not change that.
  const struct {
    int type;
    int bones;
    bool burns;
  } cases[] = {{31, 3, true}, {31, 2, false}, {32, 2, true}, {33, 4, true}, {37, 3, false}, {34, 8, false}, {5, 8, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type * 100 + c.bones);
    // The object may get the same address in each round, so a state left from the round before
    // would be mistaken for its own.
    GetFlameRegistry() = FlameRegistry{};
    OBJECT o;
    Light(o, c.type);
    const assets::BMD& m = models_.Put(c.type, 1, c.bones);
    UpdateFlameEmitterRegistry(132, 10000.0);
    EmitFlames(&o, &m);
    EXPECT_EQ(GetFlameRegistry().States.size(), c.burns ? 1u : 0u);
  }
}

TEST_F(FlameEmittersTest, StatesAndInstancesKeepTheirLimits) {
  // One fire more than there are places. The vector never grows afterwards, so the addresses used
  // as keys stay valid.
  std::vector<OBJECT> fires(kMaxFlameEmitters + 1);
  for (OBJECT& o : fires) Light(o, 31);
  size_t most = 0;
  for (int f = 0; f < 30; ++f) {
    UpdateFlameEmitterRegistry(132, 20000.0 + 40.0 * f);
    for (OBJECT& o : fires) EmitFlames(&o, model_);
    // The list is rebuilt each frame, so the peak over all frames is kept; it has to reach the
    // limit exactly and never pass it.
    most = std::max(most, GetFlameRegistry().Instances.size());
  }
  EXPECT_EQ(GetFlameRegistry().States.size(), kMaxFlameEmitters);
  // Places go to whoever asks first, so the last fire in the loop is the one left without a state.
  EXPECT_EQ(GetFlameRegistry().States.count(reinterpret_cast<uintptr_t>(&fires.back())), 0u);
  EXPECT_EQ(most, kMaxFlameInstances);
}

TEST_F(FlameEmittersTest, TexturesDecodeOnceAndFallBackForGood) {
  // This is slot 1's picture; its failure is why that slot answers with the fallback texture
  // 32394.
  bitmaps_.failing = {"RerevuvIz/firehik_mono01.png"};
  bitmaps_.loaded.insert(1901400);  // another texture holds slot 0's first number
  // Slots start ten numbers apart, and a taken number moves its slot on by one.
  EXPECT_EQ(GetFlameTexture(0), 1901401);
  EXPECT_EQ(GetFlameTexture(1), 32394);
  EXPECT_EQ(GetFlameTexture(2), 1901420);
  EXPECT_EQ(GetFlameTexture(3), 1901430);
  EXPECT_EQ(GetFlameTexture(4), 1901440);
  const size_t decodes = bitmaps_.decodes.size();
  // One attempt for each of the five slots. The failed one is included, and the taken number was
  // passed over without a decode.
  EXPECT_EQ(decodes, 5u);
  // The failure is remembered, so the picture is not tried again on each frame.
  EXPECT_EQ(GetFlameTexture(1), 32394);
  EXPECT_EQ(GetFlameTexture(0), 1901401);
  EXPECT_EQ(bitmaps_.decodes.size(), decodes) << "nothing is decoded twice";

  // The same slots serve the map-fx upkeep: one set of pictures.
  UpdateMapFxTextures(132, 1000.0);
  EXPECT_EQ(bitmaps_.decodes.size(), decodes);
  EXPECT_EQ(GetMapFxTextures().Slots[0], 1901401);

  OBJECT a;
  Light(a, 31);
  std::set<int32_t> used;
  // Flames of this type draw from slots 0 to 2 only, and the fallback number is drawn like any
  // other texture.
  for (const auto& frame : Burn(a, 10000.0, 40))
    for (const FlameInstance& flame : frame) used.insert(flame.Texture);
  EXPECT_EQ(used.count(1901430), 0u);
  EXPECT_TRUE(used.count(32394) == 1 || used.count(1901401) == 1);
  for (int32_t t : used) EXPECT_TRUE(t == 1901401 || t == 32394 || t == 1901420) << t;
}

TEST_F(FlameEmittersTest, ResetKeepsTheSeedNonZero) {
  FlameEmitterState s;
  // One puff is made active by hand, so the reset has something to clear.
  s.Layers[1][3].Active = 1;
  // A xorshift generator started at 0 stays at 0 for good, so a zero seed is replaced by 1.
  ResetFlameEmitter(s, 4.0, 0);
  EXPECT_EQ(s.Seed, 1u);
  EXPECT_EQ(s.Layers[1][3].Active, 0);
  EXPECT_DOUBLE_EQ(s.StepTime, 4.0);
  // xorshift32 of 1: 270369; layer 0 starts a puff when that is divisible by 3.
  StepFlameEmitter(s, 4.04);
  // From 1, the shift by 13 gives 8193, the shift right by 17 changes nothing and the shift by 5
  // gives 270369. That is 3 * 90123, so a puff is expected.
  EXPECT_EQ(s.Layers[0][0].Active, 270369u % 3 == 0 ? 1 : 0);
}

}  // namespace flame_emitters_test
}  // namespace qx::world
