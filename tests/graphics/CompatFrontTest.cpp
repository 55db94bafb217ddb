#include "graphics/CompatFront.h"

#include <gtest/gtest.h>

#include <vector>

#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/GLContextInfo.h"
#include "graphics/IGLCompatibility.h"
#include "tests/graphics/RecordingCompatLayer.h"
#include "tests/support/TestCaseName.h"

namespace qx::client::graphics {
namespace {

using Layer = test::RecordingCompatLayer<VertexGPU>;

struct ClampCase {
  const char* name;
  int mode;
  uint8_t clamped;
};

class ClampBlendModeTest : public ::testing::TestWithParam<ClampCase> {};

TEST_P(ClampBlendModeTest, KeepsTheEightModes) { EXPECT_EQ(ClampBlendMode(GetParam().mode), GetParam().clamped); }

INSTANTIATE_TEST_SUITE_P(Cases, ClampBlendModeTest,
                         ::testing::Values(ClampCase{"OpaqueStays", 0, 0}, ClampCase{"MultiplyStays", 1, 1},
                                           ClampCase{"ScreenStays", 7, 7}, ClampCase{"EightBecomesOpaque", 8, 0},
                                           ClampCase{"NegativeBecomesOpaque", -1, 0}),
                         test::CaseName());

struct AvailabilityCase {
  const char* name;
  const char* version;
  uint8_t enabled;
  bool available;
};

class ModernCompatibilityTest : public ::testing::TestWithParam<AvailabilityCase> {
 protected:
  ~ModernCompatibilityTest() override {
    SetCompatibilityBatchEnabled(0);
    GetGLContextInfo().Assign(nullptr, "", "");
  }
};

TEST_P(ModernCompatibilityTest, NeedsTheFlagAndA33Context) {
  const AvailabilityCase& c = GetParam();
  GetGLContextInfo().Assign(c.version, "vendor", "renderer");
  SetCompatibilityBatchEnabled(c.enabled);
  EXPECT_EQ(IsModernCompatibilityAvailable(), c.available);
}

INSTANTIATE_TEST_SUITE_P(Cases, ModernCompatibilityTest,
                         ::testing::Values(AvailabilityCase{"FlagOn45", "4.5 Mesa", 1, true},
                                           AvailabilityCase{"FlagOn33", "3.3.0", 1, true},
                                           AvailabilityCase{"FlagOn32", "3.2.0", 1, false},
                                           AvailabilityCase{"FlagOff45", "4.5 Mesa", 0, false}),
                         test::CaseName());

// One triangle through the wrappers at x = first.
void Triangle(float first) {
  CompatBegin(kCompatTriangles);
  for (int i = 0; i < 3; ++i) CompatVertex3f(first + static_cast<float>(i), 0.0f, 0.0f);
  CompatEnd();
}

// Keys A (texture 5, opaque), B (texture 6, additive), A again, drawn through
// the current layer in the given submit order.
std::vector<Layer::Recorded> RecordABA(int order) {
  Layer layer;
  SetGLCompatibility(&layer);
  CompatSetSubmitOrder(order);
  CompatBindTexture(5);
  CompatDisableAlphaBlend();
  Triangle(0);
  CompatBindTexture(6);
  CompatEnableBlendAdditive();
  Triangle(10);
  CompatBindTexture(5);
  CompatDisableAlphaBlend();
  Triangle(20);
  CompatFlush();
  SetGLCompatibility(nullptr);
  return layer.recorded;
}

struct OrderCase {
  const char* name;
  int order;
  std::vector<float> firstXs;  // first x of each submitted batch's triangles, in submission order
  std::vector<int> batchIndices;
};

class CompatFrontOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(CompatFrontOrderTest, WrappersReachTheCurrentLayerAndItsOrder) {
  const OrderCase& c = GetParam();
  const std::vector<Layer::Recorded> recorded = RecordABA(c.order);
  std::vector<float> firstXs;
  std::vector<int> indices;
  for (const Layer::Recorded& r : recorded) {
    for (size_t v = 0; v < r.vertices.size(); v += 3) firstXs.push_back(r.vertices[v].x);
    indices.push_back(r.batchIndex);
  }
  EXPECT_EQ(firstXs, c.firstXs);
  EXPECT_EQ(indices, c.batchIndices);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompatFrontOrderTest,
    ::testing::Values(
        // Grouped: the third triangle joins the first batch.
        OrderCase{"GroupedJoinsTheReturningKey", 0, {0, 20, 10}, {0, 1}},
        OrderCase{"RecordingOrderOpensAThirdBatch", 1, {0, 10, 20}, {0, 1, 2}}),
    test::CaseName());

// Any order other than 0 reuses only the last batch, so a returning key opens
// a new batch; orders other than 1 still submit grouped by blend mode.
// Disabled until the batch lookup searches the active batches for order 0 only
// (it searches for every order but 1 today).
TEST(CompatFrontTest, OrderTwoFindsBatchesInRecordingOrderButSubmitsGrouped) {
  const std::vector<Layer::Recorded> recorded = RecordABA(2);
  std::vector<int> indices;
  for (const Layer::Recorded& r : recorded) indices.push_back(r.batchIndex);
  EXPECT_EQ(indices, (std::vector<int>{0, 2, 1}));
}

TEST(CompatFrontTest, NullSelectsTheDirectLayerThatRecordsNothing) {
  Layer layer;
  SetGLCompatibility(&layer);
  EXPECT_EQ(&GetGLCompatibility(), &layer);
  SetGLCompatibility(nullptr);
  EXPECT_NE(&GetGLCompatibility(), &layer);
  EXPECT_TRUE(CompatIsEmpty());
  EXPECT_EQ(CompatGetBlendMode(), 0);
  EXPECT_EQ(CompatGetSubmitOrder(), 0);
}

}  // namespace
}  // namespace qx::client::graphics
