// The fixture of the classic spell and debris effect tests: the effect test
// fixture run at a frame rate of the case (25 or 100 frames a second), with
// the paced calls dropped off ticking frames as the real pools drop them,
// the hero's skill attributes, a recording skill-hit sender and terrain
// helpers (a step, cells of given attribute bits).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "tests/world/effects/EffectTestSupport.h"
#include "world/TerrainGrid.h"
#include "world/CameraShake.h"
#include "world/effects/EffectPool.h"
#include "world/effects/MissileHits.h"

namespace qx::test {

struct RateCase {
  std::string name;
  double frameMs;
  int framesPerTick;
};

inline std::string RateName(const ::testing::TestParamInfo<RateCase>& entry) { return entry.param.name; }

struct SentSkillHit {
  int skill, x, y;
  std::vector<uint16_t> keys;
  int perTarget;
};

class ClassicEffectTest : public EffectTest, public ::testing::WithParamInterface<RateCase> {
 protected:
  void SetUp() override {
    EffectTest::SetUp();
    spawner_.pacedOnTicksOnly = true;
    assets::CharacterAttr = &attribute_;
    world::effects::SetSkillHitSender([this](int skill, int x, int y, int count, const uint16_t* keys, uint8_t b) {
      hits_.push_back({skill, x, y, std::vector<uint16_t>(keys, keys + count), b});
    });
    world::SetCameraShake(0.0f);
    // The frame clock learns the frame length before the first effect.
    for (int i = 0; i < 400; ++i) Frame(GetParam().frameMs);
  }
  void TearDown() override {
    world::effects::SetSkillHitSender(nullptr);
    world::SetCameraShake(0.0f);
    assets::CharacterAttr = nullptr;
    for (int type = 300; type < 500; ++type) {
      world::effects::SetEffectSetup(type, nullptr);
      world::effects::SetEffectStep(type, nullptr);
    }
    EffectTest::TearDown();
  }
  static world::OBJECT* Make(int type, int subType, world::OBJECT* owner = nullptr, const float* at = nullptr,
                             float scale = 0.0f, int16_t characterIndex = -1) {
    static const float kAt[3] = {5050.0f, 5050.0f, 0.0f};
    const float angle[3] = {0.0f, 0.0f, 30.0f};
    world::effects::SpawnEffect(type, at != nullptr ? at : kAt, angle, nullptr, subType, owner, characterIndex, 0, 0,
                                0, scale);
    return world::effects::LastSpawnedEffect();
  }
  static int Live(int type, int subType = -1) {
    int n = 0;
    for (int i = 0; i < world::effects::kEffectDrawSlots; ++i) {
      const world::OBJECT& e = world::effects::EffectDrawSlot(i);
      n += e.Live && e.Type == type && (subType == -1 || e.SubType == subType) ? 1 : 0;
    }
    return n;
  }
  // One frame of the case's length and the effect update.
  void OneFrame() {
    Frame(GetParam().frameMs);
    world::effects::UpdateEffects();
  }
  // n ticks of frames; `each` runs after every frame.
  void Ticks(int n, const std::function<void()>& each = {}) {
    for (int i = 0; i < n * GetParam().framesPerTick; ++i) {
      OneFrame();
      if (each) each();
    }
  }
  int Recorded(SpawnRecord::Kind what, int type, int subType = -1) const {
    int n = 0;
    for (const SpawnRecord& r : spawner_.records)
      n += r.what == what && r.type == type && (subType == -1 || r.subType == subType);
    return n;
  }
  // The hero holds skill `skill` in slot 3; its effects name the slot.
  void HeroSkillInSlot3(int skill) { attribute_.skills[3] = skill; }
  // A live, seen monster at the offset from the point.
  world::CHARACTER& MonsterNear(int slot, uint16_t key, const float at[3], float dx, float dy = 0.0f) {
    world::CHARACTER& c = *world::GetCharacter(slot);
    c.Object.Live = 1;
    c.Object.Targetable = 1;
    c.Object.Kind = 2;
    c.Key = key;
    c.Object.Position[0] = at[0] + dx;
    c.Object.Position[1] = at[1] + dy;
    return c;
  }
  // The ground at height h over the cells from cell x on (a step along x).
  static void StepAt(int fromCellX, float h) {
    for (int y = 0; y < 256; ++y)
      for (int x = fromCellX; x < 256; ++x)
        world::Terrain().TerrainHeights[static_cast<size_t>(world::GetTerrainIndex(x, y))] = h;
  }
  static void CellBits(int cx, int cy, int w, int h, uint16_t bits) {
    world::SetTerrainAttributeRect(cx, cy, w, h, bits, true);
  }

  assets::CharacterAttribute attribute_;
  std::vector<SentSkillHit> hits_;
};

inline const auto kBothRates =
    ::testing::Values(RateCase{"At25", 40.0, 1}, RateCase{"At100", 10.0, 4});

}  // namespace qx::test
