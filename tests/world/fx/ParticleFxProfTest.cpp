// The particle and sprite pools feed the effect profiler: every creation
// attempt of a type (a full pool's too) by render context, and one timed run
// per live particle in the update under the type it had when it began; with
// the profiler off nothing reaches the recorder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "app/ConfigCache.h"
#include "app/FrameProfiler.h"
#include "tools/writers/IniWriter.h"
#include "tests/support/TempGameFolder.h"
#include "world/effects/FxProf.h"
#include "world/fx/ParticlePool.h"
#include "world/fx/SpritePool.h"

namespace qx::world::fx {
namespace particle_fx_prof_test {

using effects::FxKind;

struct Record {
  FxKind kind;
  int type;
  uint64_t calls, newChar, newOther;
};

class ParticleFxProfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::IniWriter ini;
    ini.Section("FPS").Key("FxProf", "1");
    folder_.WriteText("Data/Custom/config.ini", ini.Text());
    clientconfig::ClearConfigIntCache();
    effects::ReloadFxProfSwitch();
    ClearParticles();
    ClearSprites();
    effects::SetFxRecorder([this](FxKind kind, int type, double, uint64_t calls, uint64_t newChar,
                                  uint64_t newOther) { records_.push_back({kind, type, calls, newChar, newOther}); });
  }
  void TearDown() override {
    effects::SetFxRecorder(nullptr);
    effects::SetFxRenderContext(0);
    ClearParticles();
    ClearSprites();
    effects::ReloadFxProfSwitch();
    clientconfig::ClearConfigIntCache();
    unsetenv("QX_FRAME_PROFILER");
    client::ReloadFrameProfilerConfig();
  }
  static void Profiling(bool on) {
    setenv("QX_FRAME_PROFILER", on ? "1" : "0", 1);
    client::ReloadFrameProfilerConfig();
  }
  // Sums of the records of a kind and type.
  Record Sum(FxKind kind, int type) const {
    Record sum{kind, type, 0, 0, 0};
    for (const Record& r : records_)
      if (r.kind == kind && r.type == type) {
        sum.calls += r.calls;
        sum.newChar += r.newChar;
        sum.newOther += r.newOther;
      }
    return sum;
  }
  static void SpawnBare(int type) {
    const float at[3] = {0.0f, 0.0f, 0.0f};
    SpawnParticle(type, at, at, at, 0, 1.0f, nullptr);
  }

  test::TempGameFolder folder_;
  std::vector<Record> records_;
};

TEST_F(ParticleFxProfTest, CreationsByContextAndOneTimedUpdatePerLiveParticle) {
  Profiling(true);
  constexpr int kBare = 32000;  // no rule of its own
  effects::SetFxRenderContext(1);
  SpawnBare(kBare);
  effects::SetFxRenderContext(0);
  SpawnBare(kBare);
  SpawnBare(kBare);
  const float at[3] = {0.0f, 0.0f, 0.0f};
  SpawnSprite(32002, at, 1.0f, at, nullptr, 0.0f, 0);
  const Record made = Sum(FxKind::kParticle, kBare);
  EXPECT_EQ(made.newChar, 1u) << "made while characters are drawn";
  EXPECT_EQ(made.newOther, 2u);
  EXPECT_EQ(Sum(FxKind::kSprite, 32002).newOther, 1u);
  UpdateParticlesBy(1.0f);
  EXPECT_EQ(Sum(FxKind::kMoveParticle, kBare).calls, 3u) << "a type without a step is timed all the same";

  // A full pool still counts the attempt.
  ClearParticles();
  for (int slot = 0; slot < kMaxParticles; ++slot) Particle(slot).Live = true;
  records_.clear();
  SpawnBare(kBare);
  EXPECT_EQ(Sum(FxKind::kParticle, kBare).newOther, 1u);
}

TEST_F(ParticleFxProfTest, NothingIsCountedWithTheProfilerOff) {
  Profiling(false);
  SpawnBare(32000);
  UpdateParticlesBy(1.0f);
  EXPECT_TRUE(records_.empty());
}

}  // namespace particle_fx_prof_test
}  // namespace qx::world::fx
