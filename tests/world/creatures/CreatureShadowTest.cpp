// A creature's shadow is black for its own draw alone: whether it is drawn
// or left out (a sun-shadow frame of the modern path, whose shadow pass casts
// the shadows instead, or a model without meshes), the model draws that
// follow it take their own colours, not the shadow's black.
#include <gtest/gtest.h>

#include "assets/BMD.h"
#include "graphics/ModelBatch.h"
#include "graphics/PostProcessShadows.h"
#include "world/creatures/CreatureRecord.h"
#include "world/creatures/CreatureSteps.h"

namespace qx::world::creatures {
namespace {

TEST(CreatureShadowTest, TheShadowLeavesNoBlackForTheDrawsAfterIt) {
  CreatureRecord bat;
  assets::BMD model;
  for (const bool sunShadows : {true, false}) {
    SCOPED_TRACE(sunShadows ? "a sun-shadow frame" : "a classic frame");
    client::graphics::SetSunShadowFrame(sunShadows);
    client::graphics::ResetModelBatchColor();
    DrawCreatureShadow(bat, model, 0.2f);
    float colour[4] = {};
    EXPECT_FALSE(client::graphics::GetModelBatchColor(colour))
        << "left at " << colour[0] << "," << colour[1] << "," << colour[2] << "," << colour[3];
  }
  client::graphics::SetSunShadowFrame(false);
}

}  // namespace
}  // namespace qx::world::creatures
