// The login and character scenes age their particles each frame, as the
// world does: the character scene's selection sparkles would otherwise fill
// the pool and stand still until the next world change.
#include <gtest/gtest.h>

#include <functional>

#include "app/FrameClock.h"
#include "scenes/CharacterScene.h"
#include "scenes/LoginScene.h"
#include "tests/support/FakeClockSource.h"
#include "world/fx/ParticlePool.h"

namespace qx::scenes {
namespace scene_particles_test {

TEST(SceneParticlesTest, TheLoginAndCharacterScenesAgeTheirParticles) {
  // A frame test before this one may leave the clock at a tick factor of 0.
  client::ResetFrameClock();
  struct Case {
    const char* why;
    std::function<void()> move;
  };
  const Case cases[] = {
      {"the character scene's stage", [] { GetClientCharacterSceneServices().MoveWorld(1); }},
      {"the login scene's stage", [] { GetClientLoginSceneServices().MoveLoginWorld(1); }},
  };
  // A clock of its own: the frames tick 40 ms whatever a test before left.
  test::FakeClockSource clock;
  client::ResetFrameClock();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    world::fx::ClearParticles();
    const float at[3] = {0.0f, 0.0f, 0.0f};
    const float white[3] = {1.0f, 1.0f, 1.0f};
    // A rule-less type: only the common ageing runs.
    const int slot = world::fx::SpawnParticle(32000, at, at, white, 0, 1.0f, nullptr);
    ASSERT_GE(slot, 0);
    world::fx::Particle(slot).Life = 2.0;
    for (int frame = 0; frame < 4; ++frame) {
      clock.Advance(40.0);
      client::SDKChrono::Instance().Tick();
      client::InvalidateTickFactorCache();
      c.move();
    }
    EXPECT_FALSE(world::fx::Particle(slot).Live) << "its life ran out";
  }
  world::fx::ClearParticles();
  client::ResetFrameClock();
}

}  // namespace scene_particles_test
}  // namespace qx::scenes
