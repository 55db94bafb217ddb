#include <gtest/gtest.h>

#include "app/FrameClock.h"
#include "app/LowSpecMode.h"
#include "graphics/ThreadLanePool.h"
#include "platform/Random.h"
#include "tests/support/FakeClockService.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/fx/JointUpdate.h"
#include "world/fx/ParticlePool.h"

namespace qx::world::fx {
namespace joint_soak_test {

// Every type with creation settings or a type case, every subtype in reach,
// with and without an owner, the owner released mid-life and character
// references outside the pool, updated on four lanes: nothing reads past
// what it owns (the sanitizer builds run this too) and every tail stays
// inside its capacity.
TEST(JointSoakTest, EveryTypeAndSubtypeLivesOutItsLifeOnFourLanes) {
  client::ResetLowSpecMode();
  client::ResetFrameClock();
  test::FakeClockService clock;
  client::graphics::ThreadLanePool lanes(4);
  SetJointLanePoolForTests(&lanes);
  OverrideJointSettings(1, 1, 1);
  client::SeedRandom(11);
  const int types[] = {440,   508,   32002, 32019, 32049, 32101, 32131, 32132, 32134, 32135, 32137,
                       32138, 32215, 32220, 32221, 32222, 32223, 32224, 32229, 32230, 32236, 32238,
                       32256, 32276, 32285, 32376, 32377, 32405, 32473, 32474, 32476, 32499};
  OBJECT owner;
  for (int type : types)
    for (int ownerKind = 0; ownerKind < 3; ++ownerKind) {
      ClearJoints();
      ClearParticles();
      owner.Live = 1;
      for (int k = 0; k < 3; ++k) owner.Position[k] = 3000.0f + 10.0f * static_cast<float>(k);
      OBJECT* o = ownerKind == 0 ? nullptr : &owner;
      const float at[3] = {3000.0f, 3100.0f, 200.0f}, target[3] = {3300.0f, 2900.0f, 100.0f};
      for (int subType = -1; subType <= 60; ++subType)
        SpawnJoint(type, at, target, nullptr, subType, o, 20.0f, 2, 1, 0, kMaxCharacters);
      for (int i = 0; i < kMaxJoints; ++i) {
        JointRecord& j = Joint(i);
        if (!j.Live) continue;
        // Stored character indices of "none" are no character.
        for (int& ref : j.AuxInts) ref = kMaxCharacters;
        j.CharacterRef = kMaxCharacters;
        // Nothing lives longer than the soak needs.
        if (j.Life > 40.0) j.Life = 40.0;
      }
      for (int frame = 0; frame < 45; ++frame) {
        clock.tickFactor = frame % 3 == 0 ? 2.5 : 0.4;
        clock.logicTick = frame % 2 == 0;
        if (ownerKind == 2 && frame == 10) owner.Live = 0;  // released mid-life
        UpdateJoints();
        for (int i = 0; i < kMaxJoints; ++i) {
          const JointRecord& j = Joint(i);
          if (!j.Live) continue;
          ASSERT_GE(j.TailCount, -1) << type << "/" << j.SubType;
          ASSERT_LE(j.TailCount, std::max(j.TailCapacity - 1, 0)) << type << "/" << j.SubType;
        }
      }
    }
  ClearJoints();
  ClearParticles();
  OverrideJointSettings(-1, -1, -1);
  SetJointLanePoolForTests(nullptr);
}

}  // namespace joint_soak_test
}  // namespace qx::world::fx
