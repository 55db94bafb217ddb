// The life stones still being built show their gauges on the overlay pass of
// the same frame, one each; a finished stone shows none and nothing stays
// queued.
#include <gtest/gtest.h>

#include <cstring>

#include "app/ClientWindowContext.h"
#include "game/SiegeStoneGaugeDrawing.h"
#include "graphics/RendererCamera.h"
#include "tests/ui/KitTestSupport.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "tests/world/maps/special/SiegeTestWorld.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterFrameServices.h"
#include "world/maps/special/SiegeMonsters.h"

namespace qx::game {
namespace {

class SiegeStoneGaugesTest : public test::FreshPool {
 protected:
  void SetUp() override {
    FreshPool::SetUp();
    ui::SetKitDrawLayer(&draw_);
  }
  void TearDown() override {
    ui::SetKitDrawLayer(nullptr);
    FreshPool::TearDown();
  }
  // The filled part is the last of each gauge's four rectangles.
  std::vector<float> Fills() const {
    std::vector<float> fills;
    int rect = 0;
    for (const ui::kittest::DrawCall& call : draw_.calls)
      if (call.kind == "rect" && ++rect % 4 == 0) fills.push_back(call.w);
    return fills;
  }
  test::SiegeWorldScope siege_;
  ui::kittest::RecordingDrawLayer draw_;
};

TEST_F(SiegeStoneGaugesTest, EachGrowingStoneShowsItsGaugeOnTheSameFrame) {
  int slot = 20;
  for (int level : {1, 3, 4, 5}) {
    world::CHARACTER& stone = *world::GetCharacter(slot++);
    stone.Object.Live = 1;
    stone.Object.Type = 863;
    stone.MonsterIndex = 278;
    stone.SiegeCounter = static_cast<uint8_t>(level);
    // Both per-frame steps of a character run; only the update's model-863
    // step queues, so a stone shows one gauge.
    world::UpdateSiegeCharacter(stone, stone.Object);
    world::CharacterFrameServices().CollectModel863Marker(stone);
  }
  DrawSiegeStoneGauges();
  EXPECT_EQ(Fills(), (std::vector<float>{10.0f, 30.0f, 40.0f})) << "the finished stone has no gauge";
  draw_.calls.clear();
  DrawSiegeStoneGauges();
  EXPECT_TRUE(Fills().empty()) << "nothing is left queued";
}

// With the camera unset (a zero matrix, as before the first frame sets it;
// a test before may have left one) a stone projects to the far left of the
// screen; its gauge is held at the left edge whatever the UI scale,
// including 0 before the window sets it.
TEST_F(SiegeStoneGaugesTest, AStoneFarOffTheScreenKeepsItsGaugeAtTheNearEdge) {
  const float keptScale[2] = {client::UiScaleX, client::UiScaleY};
  client::Matrix34 keptCamera;
  std::memcpy(keptCamera, client::graphics::CameraMatrix, sizeof keptCamera);
  std::memset(client::graphics::CameraMatrix, 0, sizeof keptCamera);
  for (const float scale : {1.0f, 0.0f}) {
    SCOPED_TRACE(scale);
    client::UiScaleX = client::UiScaleY = scale;
    world::CHARACTER& stone = *world::GetCharacter(20);
    stone.Object.Live = 1;
    stone.Object.Type = 863;
    stone.MonsterIndex = 278;
    stone.SiegeCounter = 2;
    world::CharacterFrameServices().CollectModel863Marker(stone);
    draw_.calls.clear();
    DrawSiegeStoneGauges();
    ASSERT_FALSE(draw_.calls.empty());
    for (const ui::kittest::DrawCall& call : draw_.calls)
      if (call.kind == "rect") {
        EXPECT_LE(call.x, 2.0f) << "the gauge went to the right edge";
      }
  }
  client::UiScaleX = keptScale[0];
  client::UiScaleY = keptScale[1];
  std::memcpy(client::graphics::CameraMatrix, keptCamera, sizeof keptCamera);
}

}  // namespace
}  // namespace qx::game
