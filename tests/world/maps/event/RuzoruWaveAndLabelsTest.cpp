// The Ruzoru wave surface's life across world loads (made in a Ruzoru world,
// which then skips its tile and weather textures; gone elsewhere), its rest
// height and the no-ops without it, and the floating label queue: a long
// text is stored cut and terminated, and the queue stays bounded while no
// 2D stage empties it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "world/maps/event/RuzoruMap.h"

namespace qx::world {
namespace {

class RuzoruWaveAndLabelsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    RuzoruMap::DestroyWaveSurface();
    while (RuzoruMap::QueuedLabelCount() > 0) RuzoruMap::DrawFloatingLabels();
  }
};

TEST_F(RuzoruWaveAndLabelsTest, SurfaceLivesFromARuzoruLoadToTheNextLoadElsewhere) {
  const struct {
    const char* why;
    int world;
    bool made;
  } kLoads[] = {{"the first sea world", 24, true},
                {"another sea world replaces it", 36, true},
                {"a land world frees it", 30, false},
                {"the last sea world", 29, true},
                {"one past the sea worlds", 37, false}};
  for (const auto& load : kLoads) {
    SCOPED_TRACE(load.why);
    EXPECT_EQ(RuzoruMap::RuzoruTerrainSetup(load.world), load.made);
    EXPECT_EQ(RuzoruMap::HasWaveSurface(), load.made);
    EXPECT_FLOAT_EQ(RuzoruMap::GetWaveHeight(1200.0f, 3400.0f), load.made ? 175.0f : 0.0f);
    EXPECT_EQ(RuzoruMap::AddWaveRipple(60, 60, 2, 2000.0f), load.made ? 1 : 0);
  }
  RuzoruMap::RuzoruTerrainSetup(25);
  EXPECT_FLOAT_EQ(RuzoruMap::GetWaveHeight(-500.0f, -20.0f), 175.0f) << "negative points sample the first cell";
  RuzoruMap::DestroyWaveSurface();
  EXPECT_FALSE(RuzoruMap::HasWaveSurface());
  EXPECT_FALSE(RuzoruMap::RenderWaveSurface());
}

TEST_F(RuzoruWaveAndLabelsTest, LabelsKeepSixtyThreeBytesAndTheQueueStaysBounded) {
  const std::string longText(150, 'x');
  const float at[3] = {100.0f, 200.0f, 300.0f};
  RuzoruMap::PushFloatingLabel(longText.c_str(), at);
  RuzoruMap::PushFloatingLabel("short", nullptr);
  ASSERT_EQ(RuzoruMap::QueuedLabelCount(), 2u);
  const RuzoruMap::FloatingLabel* first = RuzoruMap::QueuedLabel(0);
  EXPECT_EQ(std::strlen(first->text), 63u);
  EXPECT_EQ(first->text[63], '\0');
  EXPECT_FLOAT_EQ(first->position[2], 300.0f);
  const RuzoruMap::FloatingLabel* second = RuzoruMap::QueuedLabel(1);
  EXPECT_STREQ(second->text, "short");
  EXPECT_FLOAT_EQ(second->position[0], 0.0f);

  // Frames without a 2D stage: the oldest labels make room.
  for (int i = 0; i < 1000; ++i) RuzoruMap::PushFloatingLabel(std::to_string(i).c_str(), at);
  EXPECT_EQ(RuzoruMap::QueuedLabelCount(), RuzoruMap::kMaxQueuedLabels);
  EXPECT_STREQ(RuzoruMap::QueuedLabel(RuzoruMap::kMaxQueuedLabels - 1)->text, "999");
}

}  // namespace
}  // namespace qx::world
