/*
 * Checks how instance batches are tied to compatibility layers: joint instancing counts only while
 * its bound layer is also the current one, whereas a sprite batch counts once it is bound.
 */
#include "graphics/InstanceBatchBinding.h"

#include <gtest/gtest.h>

#include "graphics/CompatPipelines.h"

namespace qx::client::graphics {
namespace {

class InstanceBatchBindingTest : public ::testing::Test {
 protected:
  ~InstanceBatchBindingTest() override {
    SetJointInstanceBatchLayer(nullptr);
    SetSpriteInstanceBatchLayer(nullptr);
    SetGLCompatibility(nullptr);
  }
};

TEST_F(InstanceBatchBindingTest, NothingBoundMeansNoInstancing) {
  // With a current layer set, the missing binding is the only reason left for the answer.
  SetGLCompatibility(&GetCompatPipeline(CompatPass::kJoint));
  EXPECT_FALSE(IsJointInstancingOnCurrentLayer());
  EXPECT_FALSE(IsSpriteInstanceBatchBound());
}

TEST_F(InstanceBatchBindingTest, JointInstancingOnlyWhileItsLayerIsCurrent) {
  IGLCompatibility& joint = GetCompatPipeline(CompatPass::kJoint);
  SetJointInstanceBatchLayer(&joint);
  SetGLCompatibility(&joint);
  EXPECT_TRUE(IsJointInstancingOnCurrentLayer());
  // Joints drawn while another pipeline is current fall back to primitives.
  SetGLCompatibility(&GetCompatPipeline(CompatPass::kParticles));
  EXPECT_FALSE(IsJointInstancingOnCurrentLayer());
}

TEST_F(InstanceBatchBindingTest, SpriteBatchBoundToAnyLayerCounts) {
  SetSpriteInstanceBatchLayer(&GetCompatPipeline(CompatPass::kSprite));
  // No layer is current at all, and the sprite batch still counts as bound.
  SetGLCompatibility(nullptr);
  EXPECT_TRUE(IsSpriteInstanceBatchBound());
}

}  // namespace
}  // namespace qx::client::graphics
