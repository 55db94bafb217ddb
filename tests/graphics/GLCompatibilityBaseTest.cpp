/*
 * Drives the immediate-mode batch recorder and checks what it submits. The tests issue Begin,
 * vertices, state changes and End on a layer that records instead of drawing, then flush it and
 * compare the key, vertices and creation index of the submitted batches. Tables hold the call
 * sequences as lambdas, and parameterised tests run them on fresh layers. Further tests compare
 * the one-call quad with the calls it stands for, and check submission order, clearing and the
 * reuse of batch storage across frames.
 */
#include "graphics/GLCompatibilityBase.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/ClientLogFile.h"
#include "tests/graphics/RecordingCompatLayer.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::client::graphics {
namespace {

using Layer = test::RecordingCompatLayer<VertexGPU>;

// Vertex number i is given at x = i, so a batch is described by its xs.
void Vertices(IGLCompatibility& layer, int first, int count) {
  for (int i = first; i < first + count; ++i) layer.Vertex3f(static_cast<float>(i), 0.0f, 0.0f);
}

void Primitive(IGLCompatibility& layer, int type, int first, int count) {
  layer.Begin(type);
  Vertices(layer, first, count);
  layer.End();
}

// batchIndex is the place in creation order, not in submission order: with grouping, a batch
// created third can be submitted first and still carry 2.
struct ExpectedBatch {
  int texture;
  int blendMode;
  std::vector<float> xs;
  int batchIndex;
};

struct RecordingCase {
  const char* name;
  // Captureless lambdas convert to this plain function pointer, so a case holds no state of its
  // own; everything it needs is in its calls.
  void (*record)(IGLCompatibility& layer);
  std::vector<ExpectedBatch> expected;  // in submission order, after Flush
};
void PrintTo(const RecordingCase& c, std::ostream* os) { *os << c.name; }

const RecordingCase kRecordingCases[] = {
    {"FanOfFiveGivesThreeTrianglesAroundTheFirstVertex",
     [](IGLCompatibility& l) { Primitive(l, kCompatTriangleFan, 0, 5); },
     {{0, 0, {0, 1, 2, 0, 2, 3, 0, 3, 4}, 0}}},
    {"FanOfTwoGivesNothing", [](IGLCompatibility& l) { Primitive(l, kCompatTriangleFan, 0, 2); }, {}},
    {"QuadsOfSevenGiveOneQuadAsTwoTriangles", [](IGLCompatibility& l) { Primitive(l, kCompatQuads, 0, 7); },
     {{0, 0, {0, 1, 2, 0, 2, 3}, 0}}},
    {"QuadsOfEightGiveTwoQuadsBehindWhatTheBatchHeld",
     [](IGLCompatibility& l) {
       // Two quads append 12 vertices behind the 3 already in the batch: a quad a, b, c, d becomes
       // a, b, c, a, c, d.
       Primitive(l, kCompatTriangles, 20, 3);
       Primitive(l, kCompatQuads, 0, 8);
     },
     {{0, 0, {20, 21, 22, 0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}, 0}}},
    {"ThreeVerticesOfAQuadGiveNothing", [](IGLCompatibility& l) { Primitive(l, kCompatQuads, 0, 3); }, {}},
    {"TrianglesOfEightDropTheIncompleteThird", [](IGLCompatibility& l) { Primitive(l, kCompatTriangles, 0, 8); },
     {{0, 0, {0, 1, 2, 3, 4, 5}, 0}}},
    {"UnknownPrimitiveTypeGivesNothing", [](IGLCompatibility& l) { Primitive(l, 7, 0, 6); }, {}},
    {"VerticesOutsideBeginEndAreDropped",
     [](IGLCompatibility& l) {
       // Both extra groups lie outside a primitive, and the last End has none to close, so only 0,
       // 1, 2 remain.
       Vertices(l, 100, 3);
       Primitive(l, kCompatTriangles, 0, 3);
       Vertices(l, 200, 3);
       l.End();
     },
     {{0, 0, {0, 1, 2}, 0}}},
    {"BeginInsideAPrimitiveClosesTheOpenOne",
     [](IGLCompatibility& l) {
       l.Begin(kCompatTriangles);
       Vertices(l, 0, 3);
       // The second Begin closes the first triangle; both have the same key, so they share batch
       // 0.
       l.Begin(kCompatTriangles);
       Vertices(l, 3, 3);
       l.End();
     },
     {{0, 0, {0, 1, 2, 3, 4, 5}, 0}}},
    {"AStateChangeInsideAPrimitiveMovesAllItsTrianglesToTheNewKey",
     [](IGLCompatibility& l) {
       Primitive(l, kCompatTriangles, 0, 3);
       l.Begin(kCompatQuads);
       Vertices(l, 10, 4);
       // Vertices 10 to 13 already form a complete quad under texture 0 here, yet that quad moves
       // with the rest: the key current at End decides for the whole primitive.
       l.SetTexture(5);
       Vertices(l, 14, 4);
       l.End();
     },
     {{0, 0, {0, 1, 2}, 0}, {5, 0, {10, 11, 12, 10, 12, 13, 14, 15, 16, 14, 16, 17}, 1}}},
    {"AChangeAndBackInsideAPrimitiveLeavesNoBatchOfTheKeyBetween",
     [](IGLCompatibility& l) {
       l.SetSubmitOrder(kSubmitInOrder);
       // In recording order only the last batch can be joined. The fan ends under texture 2 again
       // and joins batch 0, and texture 4 then gets index 1: a leftover batch for texture 3 would
       // have taken that index or cut off batch 0.
       l.SetTexture(2);
       Primitive(l, kCompatTriangles, 0, 3);
       l.SetTexture(3);
       l.Begin(kCompatTriangleFan);
       Vertices(l, 10, 3);
       l.SetTexture(2);
       Vertices(l, 13, 1);
       l.End();
       l.SetTexture(4);
       Primitive(l, kCompatTriangles, 20, 3);
     },
     {{2, 0, {0, 1, 2, 10, 11, 12, 10, 12, 13}, 0}, {4, 0, {20, 21, 22}, 1}}},
    {"ClearBatchesInsideAPrimitiveKeepsAllItsTriangles",
     [](IGLCompatibility& l) {
       Primitive(l, kCompatTriangles, 0, 3);
       l.Begin(kCompatTriangles);
       Vertices(l, 10, 3);
       // Drops the closed triangle 0 to 2, while the open primitive keeps 10 to 12, given before
       // the clear, and goes on.
       l.ClearBatches();
       Vertices(l, 13, 3);
       l.End();
     },
     {{0, 0, {10, 11, 12, 13, 14, 15}, 0}}},
    {"ClearBatchesBetweenAQuadsCornersKeepsTheQuad",
     [](IGLCompatibility& l) {
       Primitive(l, kCompatQuads, 0, 4);
       l.Begin(kCompatQuads);
       Vertices(l, 10, 2);
       // Two corners are waiting when the batches go away; they still form a quad with the two
       // that follow.
       l.ClearBatches();
       Vertices(l, 12, 2);
       l.End();
     },
     {{0, 0, {10, 11, 12, 10, 12, 13}, 0}}},
    {"AStateChangeBetweenAQuadsCornersMovesTheQuadToTheNewKey",
     [](IGLCompatibility& l) {
       Primitive(l, kCompatQuads, 0, 4);
       l.Begin(kCompatQuads);
       Vertices(l, 10, 2);
       // The change falls between the second and third corner; the quad goes whole to texture 5
       // and leaves batch 0 as it was.
       l.SetTexture(5);
       Vertices(l, 12, 2);
       l.End();
     },
     {{0, 0, {0, 1, 2, 0, 2, 3}, 0}, {5, 0, {10, 11, 12, 10, 12, 13}, 1}}},
    {"AnIncompleteQuadLeavesNoBatchOfItsKey",
     [](IGLCompatibility& l) {
       l.SetSubmitOrder(kSubmitInOrder);
       Primitive(l, kCompatTriangles, 0, 3);
       l.SetTexture(4);
       // Two corners give no triangle, so texture 4 takes no batch index and texture 6 gets 1, not
       // 2.
       Primitive(l, kCompatQuads, 10, 2);
       l.SetTexture(6);
       Primitive(l, kCompatTriangles, 20, 3);
     },
     {{0, 0, {0, 1, 2}, 0}, {6, 0, {20, 21, 22}, 1}}},
    {"AQuadInTheLastPrimitivesBatchDiscardedLeavesThatBatch",
     [](IGLCompatibility& l) {
       Primitive(l, kCompatQuads, 0, 4);
       l.Begin(kCompatQuads);
       Vertices(l, 10, 6);
       // Six vertices hold one complete quad and two spare corners. All of it goes, but the
       // earlier quad in the same batch stays, and triangle 20 to 22 joins it.
       l.DiscardPrimitive();
       Primitive(l, kCompatTriangles, 20, 3);
     },
     {{0, 0, {0, 1, 2, 0, 2, 3, 20, 21, 22}, 0}}},
    {"DiscardInsideAPrimitiveDropsItsTrianglesAndTheBatchTheyOpened",
     [](IGLCompatibility& l) {
       l.SetSubmitOrder(kSubmitInOrder);
       Primitive(l, kCompatTriangles, 0, 3);
       l.SetTexture(4);
       l.Begin(kCompatQuads);
       Vertices(l, 10, 6);
       // The discarded quad would have been the first under texture 4; its batch goes with it, so
       // texture 6 gets index 1.
       l.DiscardPrimitive();
       l.SetTexture(6);
       Primitive(l, kCompatTriangles, 20, 3);
     },
     {{0, 0, {0, 1, 2}, 0}, {6, 0, {20, 21, 22}, 1}}},
    {"AFlushInsideAPrimitiveSubmitsItsCompleteTrianglesAndEndsIt",
     [](IGLCompatibility& l) {
       l.Begin(kCompatTriangles);
       Vertices(l, 0, 4);
       // Submits 0, 1, 2, drops the spare vertex 3 and leaves no primitive open, so vertices 4 to
       // 6 and the End have no effect.
       l.Flush();
       Vertices(l, 4, 3);
       l.End();
     },
     {{0, 0, {0, 1, 2}, 0}}},
    {"GroupedOrderJoinsEqualKeysAndDrawsOpaqueFirst",
     [](IGLCompatibility& l) {
       l.SetTexture(5);
       Primitive(l, kCompatTriangles, 0, 3);
       l.SetBlendMode(3);
       Primitive(l, kCompatTriangles, 3, 3);
       // Going back to blend mode 0 finds batch 0 again, so 6 to 8 join 0 to 2 even though mode 3
       // was drawn between.
       l.SetBlendMode(0);
       Primitive(l, kCompatTriangles, 6, 3);
     },
     {{5, 0, {0, 1, 2, 6, 7, 8}, 0}, {5, 3, {3, 4, 5}, 1}}},
    {"RecordingOrderKeepsTheDrawingOrder",
     [](IGLCompatibility& l) {
       // Same drawing as the case before, but the return to mode 0 opens a third batch, since
       // joining the first would draw 6 to 8 ahead of the mode 3 triangle.
       l.SetSubmitOrder(kSubmitInOrder);
       l.SetTexture(5);
       Primitive(l, kCompatTriangles, 0, 3);
       l.SetBlendMode(3);
       Primitive(l, kCompatTriangles, 3, 3);
       l.SetBlendMode(0);
       Primitive(l, kCompatTriangles, 6, 3);
     },
     {{5, 0, {0, 1, 2}, 0}, {5, 3, {3, 4, 5}, 1}, {5, 0, {6, 7, 8}, 2}}},
    {"GroupedOrderSubmitsByModeNotByCreation",
     [](IGLCompatibility& l) {
       // Created as modes 6, 1, 0 with indexes 0, 1, 2; submitted by rising mode, the indexes read
       // 2, 1, 0.
       l.SetBlendMode(6);
       Primitive(l, kCompatTriangles, 0, 3);
       l.SetBlendMode(1);
       Primitive(l, kCompatTriangles, 3, 3);
       l.SetBlendMode(0);
       Primitive(l, kCompatTriangles, 6, 3);
     },
     {{0, 0, {6, 7, 8}, 2}, {0, 1, {3, 4, 5}, 1}, {0, 6, {0, 1, 2}, 0}}},
    {"TextureOffMakesDifferentTexturesShareTextureZero",
     [](IGLCompatibility& l) {
       // With texturing off the key holds texture 0 whatever is bound, so textures 5 and 7 do not
       // split the batch.
       l.SetTexture2D(false);
       l.SetTexture(5);
       Primitive(l, kCompatTriangles, 0, 3);
       l.SetTexture(7);
       Primitive(l, kCompatTriangles, 3, 3);
     },
     {{0, 0, {0, 1, 2, 3, 4, 5}, 0}}},
    {"TextureOnKeysBatchesByTexture",
     [](IGLCompatibility& l) {
       l.SetTexture(5);
       Primitive(l, kCompatTriangles, 0, 3);
       l.SetTexture(7);
       Primitive(l, kCompatTriangles, 3, 3);
     },
     {{5, 0, {0, 1, 2}, 0}, {7, 0, {3, 4, 5}, 1}}},
    {"StateChangeInsideAPrimitiveAppliesToAllOfIt",
     [](IGLCompatibility& l) {
       l.Begin(kCompatTriangles);
       Vertices(l, 0, 1);
       // Set after the first vertex, it still applies to that vertex's triangle, and no batch of
       // mode 0 is left behind, so the index is 0.
       l.SetBlendMode(3);
       Vertices(l, 1, 2);
       l.End();
     },
     {{0, 3, {0, 1, 2}, 0}}},
    {"StateChangeAfterEndAppliesOnlyToLaterPrimitives",
     [](IGLCompatibility& l) {
       Primitive(l, kCompatTriangles, 0, 3);
       l.SetTexture(9);
       Primitive(l, kCompatTriangles, 3, 3);
     },
     {{0, 0, {0, 1, 2}, 0}, {9, 0, {3, 4, 5}, 1}}},
    {"OpenPrimitiveIsEndedByTheFlush",
     [](IGLCompatibility& l) {
       // No End here: the Flush in the test body closes the quad.
       l.Begin(kCompatQuads);
       Vertices(l, 0, 4);
     },
     {{0, 0, {0, 1, 2, 0, 2, 3}, 0}}},
    {"BlendModeOutsideTheEightPassesFollowsThemInsteadOfBeingLost",
     [](IGLCompatibility& l) {
       // Only 0 to 7 have a grouped pass. Mode 7 goes first although it was created second; 9 and
       // -1 follow in creation order with their raw mode still in the key.
       l.SetBlendMode(9);
       Primitive(l, kCompatTriangles, 0, 3);
       l.SetBlendMode(7);
       Primitive(l, kCompatTriangles, 3, 3);
       l.SetBlendMode(-1);
       Primitive(l, kCompatTriangles, 6, 3);
     },
     {{0, 7, {3, 4, 5}, 1}, {0, 9, {0, 1, 2}, 0}, {0, -1, {6, 7, 8}, 2}}},
};

class RecordingTest : public ::testing::TestWithParam<RecordingCase> {
 protected:
  // The out-of-range case writes a log line; keep it out of the tree.
  RecordingTest() { ClientLogOpen(folder_.PathOf("QxError.log").c_str()); }
  ~RecordingTest() override { ClientLogClose(); }
  test::TempGameFolder folder_;
};

TEST_P(RecordingTest, FlushSubmitsTheExpectedBatches) {
  const RecordingCase& c = GetParam();
  Layer layer;
  c.record(layer);
  layer.Flush();
  ASSERT_EQ(layer.recorded.size(), c.expected.size());
  for (size_t i = 0; i < c.expected.size(); ++i) {
    const auto& got = layer.recorded[i];
    const ExpectedBatch& want = c.expected[i];
    SCOPED_TRACE("batch " + std::to_string(i));
    EXPECT_EQ(got.key.texture, want.texture);
    EXPECT_EQ(got.key.blendMode, want.blendMode);
    EXPECT_EQ(got.batchIndex, want.batchIndex);
    std::vector<float> xs;
    for (const VertexGPU& v : got.vertices) xs.push_back(v.x);
    EXPECT_EQ(xs, want.xs);
  }
  EXPECT_TRUE(layer.IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Recordings, RecordingTest, ::testing::ValuesIn(kRecordingCases), test::CaseName());

// ---- Presets ----------------------------------------------------------------

struct PresetCase {
  const char* name;
  void (*apply)(IGLCompatibility& layer);
  // Fields in order: texture, blend mode, depth test, depth write, cull, texture 2D, fog.
  GLBatchKey expected;
};
void PrintTo(const PresetCase& c, std::ostream* os) { *os << c.name; }

// Depth test is not a preset switch: it stays off as set before.
const PresetCase kPresetCases[] = {
    {"AdditiveWritesNoDepthAndHasNoFog", [](IGLCompatibility& l) { l.BlendAdditive(); }, {0, 3, 0, 0, 0, 1, 0}},
    {"OpaqueTurnsEverythingOn", [](IGLCompatibility& l) { l.Opaque(); }, {0, 0, 0, 1, 1, 1, 1}},
    {"AlphaTestTakesDepthWriteFromItsArgument", [](IGLCompatibility& l) { l.AlphaTest(true); }, {0, 2, 0, 1, 0, 1, 1}},
    {"AlphaTestWithoutDepthWrite", [](IGLCompatibility& l) { l.AlphaTest(false); }, {0, 2, 0, 0, 0, 1, 1}},
    {"SubtractKeepsFog", [](IGLCompatibility& l) { l.BlendSubtract(); }, {0, 4, 0, 0, 0, 1, 1}},
    {"InverseAdd", [](IGLCompatibility& l) { l.BlendInverseAdd(); }, {0, 5, 0, 0, 0, 1, 1}},
    {"AlphaBlend", [](IGLCompatibility& l) { l.AlphaBlend(); }, {0, 6, 0, 0, 0, 1, 1}},
    {"Screen", [](IGLCompatibility& l) { l.BlendScreen(); }, {0, 7, 0, 0, 0, 1, 1}},
    {"MultiplyWritesDepthAndCulls", [](IGLCompatibility& l) { l.BlendMultiply(); }, {0, 1, 0, 1, 1, 1, 1}},
};

class PresetTest : public ::testing::TestWithParam<PresetCase> {};

// From every switch on and from every switch off: a preset's key does not
// depend on what was set before it.
TEST_P(PresetTest, PresetSetsModeAndSwitchesWhateverCameBefore) {
  const PresetCase& c = GetParam();
  for (bool before : {true, false}) {
    SCOPED_TRACE(before ? "from all on" : "from all off");
    Layer layer;
    layer.SetDepthTest(false);
    layer.SetDepthWrite(before);
    layer.SetCull(before);
    layer.SetTexture2D(before);
    layer.SetFog(before);
    c.apply(layer);
    EXPECT_EQ(layer.GetBlendMode(), c.expected.blendMode);
    // The triangle only carries the key out: without vertices there would be no batch to compare.
    Primitive(layer, kCompatTriangles, 0, 3);
    layer.Flush();
    ASSERT_EQ(layer.recorded.size(), 1u);
    EXPECT_EQ(layer.recorded[0].key, c.expected);
  }
}

// ---- Key changes between primitives ------------------------------------------

struct KeyChangeCase {
  const char* name;
  void (*change)(IGLCompatibility& layer);
};
void PrintTo(const KeyChangeCase& c, std::ostream* os) { *os << c.name; }

// Every way the drawing state changes, to another value and to the same one.
const KeyChangeCase kKeyChangeCases[] = {
    {"OtherTexture", [](IGLCompatibility& l) { l.SetTexture(4); }},
    {"SameTexture", [](IGLCompatibility& l) { l.SetTexture(0); }},
    {"OtherBlendMode", [](IGLCompatibility& l) { l.SetBlendMode(2); }},
    {"SameBlendMode", [](IGLCompatibility& l) { l.SetBlendMode(0); }},
    {"DepthTestOff", [](IGLCompatibility& l) { l.SetDepthTest(false); }},
    {"DepthWriteOff", [](IGLCompatibility& l) { l.SetDepthWrite(false); }},
    {"CullOff", [](IGLCompatibility& l) { l.SetCull(false); }},
    {"Texture2DOff", [](IGLCompatibility& l) { l.SetTexture2D(false); }},
    {"FogOff", [](IGLCompatibility& l) { l.SetFog(false); }},
    {"SameSwitchesAgain",
     [](IGLCompatibility& l) {
       // The switches start on, so setting them on again must neither change the key nor split the
       // batch.
       l.SetDepthTest(true);
       l.SetDepthWrite(true);
       l.SetCull(true);
       l.SetTexture2D(true);
       l.SetFog(true);
     }},
    {"Opaque", [](IGLCompatibility& l) { l.Opaque(); }},
    {"Additive", [](IGLCompatibility& l) { l.BlendAdditive(); }},
    {"AlphaTest", [](IGLCompatibility& l) { l.AlphaTest(false); }},
    {"Multiply", [](IGLCompatibility& l) { l.BlendMultiply(); }},
    {"ColourAndCoordinatesOnly",
     [](IGLCompatibility& l) {
       l.Color4f(0.5f, 0.5f, 0.5f, 0.5f);
       l.TexCoord2f(1.0f, 1.0f);
     }},
    {"SubmitOrderOnly", [](IGLCompatibility& l) { l.SetSubmitOrder(kSubmitInOrder); }},
};

class KeyChangeTest : public ::testing::TestWithParam<KeyChangeCase> {};

// A primitive recorded after a change goes to a batch of the new key; after
// no change of the key it joins the batch before, even after a flush
// emptied the batches in between.
TEST_P(KeyChangeTest, NextPrimitiveGoesToTheBatchOfTheCurrentKey) {
  const KeyChangeCase& c = GetParam();
  for (bool flushBetween : {false, true}) {
    SCOPED_TRACE(flushBetween ? "flushed between" : "same frame");
    Layer layer;
    Primitive(layer, kCompatTriangles, 0, 3);
    // Taken from the layer rather than listed per case: comparing the two keys tells whether the
    // change was a real one and so picks the expectation.
    const GLBatchKey before = layer.CurrentKey();
    if (flushBetween) layer.Flush();
    c.change(layer);
    const GLBatchKey after = layer.CurrentKey();
    Primitive(layer, kCompatTriangles, 3, 3);
    layer.Flush();
    std::vector<std::pair<GLBatchKey, std::vector<float>>> got;
    for (const auto& batch : layer.recorded) {
      std::vector<float> xs;
      for (const VertexGPU& v : batch.vertices) xs.push_back(v.x);
      got.emplace_back(batch.key, xs);
    }
    // Only an unchanged key with no flush between lets the two triangles share a batch. In the
    // other combinations two batches come out, and after a flush both may have the same key.
    if (before == after && !flushBetween) {
      ASSERT_EQ(got.size(), 1u);
      EXPECT_EQ(got[0].first, before);
      EXPECT_EQ(got[0].second, (std::vector<float>{0, 1, 2, 3, 4, 5}));
      continue;
    }
    ASSERT_EQ(got.size(), 2u);
    // Grouping may submit the second primitive first, so a batch is recognised by its first x: 0
    // is the first primitive, 3 the second.
    for (const auto& [key, xs] : got) EXPECT_EQ(key, xs.front() == 0.0f ? before : after);
  }
}

INSTANTIATE_TEST_SUITE_P(Changes, KeyChangeTest, ::testing::ValuesIn(kKeyChangeCases), test::CaseName());

// Unlike the presets, it leaves the switches alone: depth write and fog stay off, and depth test,
// cull and texturing keep their starting value of on.
TEST(GLCompatibilityBaseTest, SetBlendModeStoresOnlyTheMode) {
  Layer layer;
  layer.SetDepthWrite(false);
  layer.SetFog(false);
  layer.SetBlendMode(6);
  EXPECT_EQ(layer.GetBlendMode(), 6);
  Primitive(layer, kCompatTriangles, 0, 3);
  layer.Flush();
  ASSERT_EQ(layer.recorded.size(), 1u);
  EXPECT_EQ(layer.recorded[0].key, (GLBatchKey{0, 6, 1, 0, 1, 1, 0}));
}

INSTANTIATE_TEST_SUITE_P(Presets, PresetTest, ::testing::ValuesIn(kPresetCases), test::CaseName());

// ---- Vertex attributes ------------------------------------------------------

TEST(GLCompatibilityBaseTest, EachVertexTakesTheAttributesCurrentWhenItIsGiven) {
  Layer layer;
  layer.Begin(kCompatTriangles);
  // Color3f also sets alpha, to 1, as the expected first vertex shows.
  layer.Color3f(0.5f, 0.25f, 0.125f);
  layer.TexCoord2f(0.1f, 0.2f);
  layer.Vertex3f(1, 2, 3);
  const float rgba[4] = {0.1f, 0.2f, 0.3f, 0.4f};
  layer.Color4fv(rgba);
  layer.TexCoord2f(0.7f, 0.8f);
  layer.Vertex2f(3, 4);
  const float xy[2] = {5, 6};
  layer.Vertex2fv(xy);
  layer.End();
  layer.Flush();
  ASSERT_EQ(layer.recorded.size(), 1u);
  const std::vector<VertexGPU>& v = layer.recorded[0].vertices;
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ((std::vector<float>{v[0].x, v[0].y, v[0].z, v[0].u, v[0].v, v[0].r, v[0].g, v[0].b, v[0].a}),
            (std::vector<float>{1, 2, 3, 0.1f, 0.2f, 0.5f, 0.25f, 0.125f, 1.0f}));
  // Vertex2f gives z = 1 (GL's own glVertex2f would give 0).
  EXPECT_EQ((std::vector<float>{v[1].x, v[1].y, v[1].z, v[1].u, v[1].v, v[1].r, v[1].g, v[1].b, v[1].a}),
            (std::vector<float>{3, 4, 1, 0.7f, 0.8f, 0.1f, 0.2f, 0.3f, 0.4f}));
  EXPECT_EQ(v[2].z, 1.0f);
}

// ---- Quads in one call --------------------------------------------------------

// A quad drawn by Quad2D or by the calls it stands for.
using QuadDrawer = void (*)(IGLCompatibility& layer, const CompatQuadCorners2D& corners, const float* rgba);
// The qualified name bypasses virtual dispatch and runs the interface's own Quad2D, the version
// the layer's is measured against.
void QuadByCalls(IGLCompatibility& layer, const CompatQuadCorners2D& corners, const float* rgba) {
  layer.IGLCompatibility::Quad2D(corners, rgba);
}
void QuadInOneCall(IGLCompatibility& layer, const CompatQuadCorners2D& corners, const float* rgba) {
  layer.Quad2D(corners, rgba);
}

// Quad k lies at x = 10 k with its own texture coordinates.
CompatQuadCorners2D QuadAt(int k) {
  // x steps by 10 and u by 0.01 per quad, so a vertex taken from the wrong quad changes the bytes
  // compared.
  const float x = 10.0f * static_cast<float>(k);
  const float u = 0.01f * static_cast<float>(k);
  return {{{x, 0}, {x, 1}, {x + 1, 1}, {x + 1, 0}}, {{u, 0.1f}, {u, 0.2f}, {u + 0.5f, 0.3f}, {u + 0.5f, 0.4f}}};
}

struct QuadCallCase {
  const char* name;
  // Sets the vertex reserve of a batch, so a case can make the batch outgrow its storage.
  size_t constructionSize;
  void (*draw)(IGLCompatibility& layer, QuadDrawer quad);
};
void PrintTo(const QuadCallCase& c, std::ostream* os) { *os << c.name; }

const float kQuadColour[4] = {0.25f, 0.5f, 0.75f, 0.5f};

const QuadCallCase kQuadCallCases[] = {
    {"FirstQuadOfAFrame", 8192, [](IGLCompatibility& l, QuadDrawer quad) { quad(l, QuadAt(0), kQuadColour); }},
    {"QuadsAfterAPrimitiveOfTheSameState", 8192,
     [](IGLCompatibility& l, QuadDrawer quad) {
       Primitive(l, kCompatTriangles, 0, 3);
       quad(l, QuadAt(1), kQuadColour);
       quad(l, QuadAt(2), nullptr);
       // Changing the current colour between two quads that bring none of their own shows whether
       // the one-call form keeps up with it.
       l.Color3f(0.1f, 0.2f, 0.3f);
       quad(l, QuadAt(3), nullptr);
     }},
    {"QuadsAroundStateChanges", 8192,
     [](IGLCompatibility& l, QuadDrawer quad) {
       l.SetSubmitOrder(kSubmitInOrder);
       quad(l, QuadAt(0), kQuadColour);
       l.SetTexture(3);
       quad(l, QuadAt(1), nullptr);
       // Setting the same texture again must not split the batch: quads 1 and 2 share one.
       l.SetTexture(3);
       quad(l, QuadAt(2), nullptr);
       l.SetBlendMode(2);
       quad(l, QuadAt(3), nullptr);
       l.SetBlendMode(0);
       // Back to the first key, yet in recording order quad 4 must not go to the batch of quad 0.
       l.SetTexture(0);
       quad(l, QuadAt(4), nullptr);
     }},
    {"AQuadClosesAnOpenPrimitive", 8192,
     [](IGLCompatibility& l, QuadDrawer quad) {
       Primitive(l, kCompatQuads, 0, 4);
       l.Begin(kCompatTriangles);
       // Four vertices make one triangle and a spare. The quad closes that primitive, so vertices
       // 20 to 22 arrive outside one and are dropped.
       Vertices(l, 10, 4);
       quad(l, QuadAt(1), kQuadColour);
       Vertices(l, 20, 3);
       l.End();
     }},
    {"QuadsPastTheBatchReserve", 16,
     [](IGLCompatibility& l, QuadDrawer quad) {
       Primitive(l, kCompatTriangles, 0, 3);
       // A size of 16 reserves 64 vertices; 3 + 40 * 6 = 243 come in before the probe, so the
       // batch has to grow while quads are added.
       for (int k = 0; k < 40; ++k) quad(l, QuadAt(k), k % 2 == 0 ? kQuadColour : nullptr);
     }},
    {"QuadsBetweenAFlushAndAClear", 8192,
     [](IGLCompatibility& l, QuadDrawer quad) {
       quad(l, QuadAt(0), kQuadColour);
       l.Submit();
       quad(l, QuadAt(1), nullptr);
       // Quad 0 has been submitted and quad 1 is lost here; quad 2 must start afresh rather than
       // extend what was cleared.
       l.ClearBatches();
       quad(l, QuadAt(2), nullptr);
     }},
};

class QuadCallTest : public ::testing::TestWithParam<QuadCallCase> {};

// What the layer submits, then a probe triangle of bare vertices: it
// carries the colour and texture coordinates the drawing left current.
template <typename Vertex>
std::vector<typename test::RecordingCompatLayer<Vertex>::Recorded> Submitted(const QuadCallCase& c, QuadDrawer quad) {
  test::RecordingCompatLayer<Vertex> layer("Quads", c.constructionSize);
  c.draw(layer, quad);
  Primitive(layer, kCompatTriangles, 90, 3);
  layer.Flush();
  return layer.recorded;
}

template <typename Vertex>
void ExpectSameSubmissions(const QuadCallCase& c) {
  const auto byCalls = Submitted<Vertex>(c, QuadByCalls);
  const auto inOneCall = Submitted<Vertex>(c, QuadInOneCall);
  ASSERT_EQ(inOneCall.size(), byCalls.size());
  ASSERT_FALSE(byCalls.empty());
  for (size_t i = 0; i < byCalls.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(inOneCall[i].key, byCalls[i].key);
    EXPECT_EQ(inOneCall[i].batchIndex, byCalls[i].batchIndex);
    // Asserted first because the memcmp below reads from both sides as many bytes as byCalls
    // holds.
    ASSERT_EQ(inOneCall[i].vertices.size(), byCalls[i].vertices.size());
    // Compares bits, so even a last-digit difference in a float, or 0 against -0, fails.
    EXPECT_EQ(std::memcmp(inOneCall[i].vertices.data(), byCalls[i].vertices.data(),
                          byCalls[i].vertices.size() * sizeof(Vertex)),
              0);
  }
}

// The one call records what its calls record, vertex for vertex, and leaves
// the state they leave: on the fast path (the last primitive's batch) and off it.
TEST_P(QuadCallTest, RecordsWhatItsCallsRecord) { ExpectSameSubmissions<VertexGPU>(GetParam()); }

// The terrain vertex also carries a normal, so the one-call form must fill it as the calls do.
TEST_P(QuadCallTest, TerrainLayerRecordsWhatItsCallsRecord) { ExpectSameSubmissions<VertexTerrainGPU>(GetParam()); }

INSTANTIATE_TEST_SUITE_P(QuadCalls, QuadCallTest, ::testing::ValuesIn(kQuadCallCases), test::CaseName());

TEST(GLCompatibilityBaseTest, AQuadIsTwoTrianglesOfItsCornersInTheGivenColour) {
  Layer layer;
  layer.Quad2D(QuadAt(1), kQuadColour);
  layer.Flush();
  ASSERT_EQ(layer.recorded.size(), 1u);
  const std::vector<VertexGPU>& v = layer.recorded[0].vertices;
  ASSERT_EQ(v.size(), 6u);
  std::vector<float> xs;
  // x + y gives 10, 11, 12, 11 for corners 0 to 3, so the corner order 0, 1, 2, 0, 2, 3 reads 10,
  // 11, 12, 10, 12, 11. Corners 1 and 3 look alike here; the u and v of v[5] tell them apart.
  for (const VertexGPU& vertex : v) xs.push_back(vertex.x + vertex.y);
  EXPECT_EQ(xs, (std::vector<float>{10, 11, 12, 10, 12, 11}));
  EXPECT_EQ((std::vector<float>{v[5].z, v[5].u, v[5].v, v[5].r, v[5].g, v[5].b, v[5].a}),
            (std::vector<float>{1, 0.51f, 0.4f, 0.25f, 0.5f, 0.75f, 0.5f}));
}

TEST(GLCompatibilityBaseTest, StartsWhiteAtTextureOriginWithEverySwitchOn) {
  Layer layer;
  Primitive(layer, kCompatTriangles, 0, 3);
  layer.Flush();
  ASSERT_EQ(layer.recorded.size(), 1u);
  const VertexGPU& v = layer.recorded[0].vertices[0];
  EXPECT_EQ((std::vector<float>{v.u, v.v, v.r, v.g, v.b, v.a}), (std::vector<float>{0, 0, 1, 1, 1, 1}));
  EXPECT_EQ(layer.recorded[0].key, (GLBatchKey{0, 0, 1, 1, 1, 1, 1}));
  EXPECT_EQ(layer.GetSubmitOrder(), kSubmitGrouped);
}

TEST(GLCompatibilityBaseTest, TerrainVerticesCarryTheCurrentNormal) {
  test::RecordingCompatLayer<VertexTerrainGPU> layer("Terrain", 16384);
  layer.Begin(kCompatTriangles);
  // Given before any Normal3f, so it carries the starting normal 0, 0, 1.
  layer.Vertex3f(0, 0, 0);
  layer.Normal3f(0.0f, 1.0f, 0.0f);
  layer.Color4f(0.2f, 0.4f, 0.6f, 0.8f);
  layer.Vertex3f(1, 0, 0);
  const float n[3] = {1.0f, 0.0f, 0.0f};
  layer.Normal3fv(n);
  layer.Vertex3f(2, 0, 0);
  layer.End();
  layer.Flush();
  ASSERT_EQ(layer.recorded.size(), 1u);
  const auto& v = layer.recorded[0].vertices;
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ((std::vector<float>{v[0].nx, v[0].ny, v[0].nz}), (std::vector<float>{0, 0, 1}));
  EXPECT_EQ((std::vector<float>{v[1].nx, v[1].ny, v[1].nz, v[1].r, v[1].g, v[1].b, v[1].a}),
            (std::vector<float>{0, 1, 0, 0.2f, 0.4f, 0.6f, 0.8f}));
  EXPECT_EQ((std::vector<float>{v[2].nx, v[2].ny, v[2].nz}), (std::vector<float>{1, 0, 0}));
}

// ---- Submission variants ----------------------------------------------------

class SubmissionTest : public ::testing::Test {
 protected:
  // Two batches: blend 3 recorded first, then blend 0.
  void RecordTwoBatches() {
    // Recorded as 3 then 0, so grouped submission gives 0, 3 and recording order gives 3, 0; the
    // list of modes alone tells which one ran.
    layer_.SetBlendMode(3);
    Primitive(layer_, kCompatTriangles, 0, 3);
    layer_.SetBlendMode(0);
    Primitive(layer_, kCompatTriangles, 3, 3);
  }
  std::vector<int> SubmittedModes() const {
    std::vector<int> modes;
    for (const auto& r : layer_.recorded) modes.push_back(r.key.blendMode);
    return modes;
  }
  Layer layer_;
};

TEST_F(SubmissionTest, SubmitKeepsTheBatchesSoAFollowingFlushSubmitsThemAgain) {
  RecordTwoBatches();
  layer_.Submit();
  EXPECT_FALSE(layer_.IsEmpty());
  layer_.Flush();
  EXPECT_EQ(SubmittedModes(), (std::vector<int>{0, 3, 0, 3}));
  EXPECT_TRUE(layer_.IsEmpty());
}

TEST_F(SubmissionTest, FlushTwiceSubmitsOnce) {
  RecordTwoBatches();
  layer_.Flush();
  layer_.Flush();
  EXPECT_EQ(SubmittedModes(), (std::vector<int>{0, 3}));
}

TEST_F(SubmissionTest, ExplicitOrderVariantsIgnoreTheStoredOrder) {
  RecordTwoBatches();
  // The first two submit and keep the batches; FlushInOrder empties them, so the second part has
  // to record again.
  layer_.SubmitInOrder();
  layer_.SubmitGrouped();
  layer_.FlushInOrder();
  EXPECT_EQ(SubmittedModes(), (std::vector<int>{3, 0, 0, 3, 3, 0}));
  RecordTwoBatches();
  // The stored order now disagrees with the grouped flush that follows, which still adds 0, 3.
  layer_.SetSubmitOrder(kSubmitInOrder);
  layer_.FlushGrouped();
  EXPECT_EQ(SubmittedModes(), (std::vector<int>{3, 0, 0, 3, 3, 0, 0, 3}));
}

TEST_F(SubmissionTest, StoredRecordingOrderDrivesFlushAndSubmit) {
  // Set before recording, because the order also decides which batch a primitive may join.
  layer_.SetSubmitOrder(kSubmitInOrder);
  RecordTwoBatches();
  layer_.Submit();
  layer_.Flush();
  EXPECT_EQ(SubmittedModes(), (std::vector<int>{3, 0, 3, 0}));
}

TEST_F(SubmissionTest, ResetDropsEverythingWithoutSubmitting) {
  RecordTwoBatches();
  layer_.Begin(kCompatTriangles);
  // Two vertices make no triangle yet, so Reset has to drop waiting vertices as well as batches.
  Vertices(layer_, 10, 2);
  layer_.Reset();
  EXPECT_FALSE(layer_.InPrimitive());
  EXPECT_TRUE(layer_.IsEmpty());
  EXPECT_EQ(layer_.UsedBatchCount(), 0u);
  layer_.Flush();
  EXPECT_TRUE(layer_.recorded.empty());
}

TEST_F(SubmissionTest, ClearBatchesLeavesTheOpenPrimitive) {
  RecordTwoBatches();
  layer_.Begin(kCompatTriangles);
  layer_.ClearBatches();
  EXPECT_TRUE(layer_.IsEmpty()) << "an open primitive without vertices holds nothing";
  Vertices(layer_, 10, 3);
  // The open primitive's vertices count as content before End is called.
  EXPECT_FALSE(layer_.IsEmpty());
  EXPECT_TRUE(layer_.InPrimitive());
  // Flush ends the primitive; only its triangle comes out, as the two earlier batches were
  // cleared.
  layer_.Flush();
  ASSERT_EQ(layer_.recorded.size(), 1u);
  EXPECT_EQ(layer_.recorded[0].vertices[0].x, 10.0f);
}

TEST_F(SubmissionTest, DiscardPrimitiveDropsOnlyTheOpenPrimitive) {
  RecordTwoBatches();
  layer_.Begin(kCompatTriangles);
  // Mode 0 is current, so this triangle has the key of the second batch; discarding it must leave
  // that batch in place.
  Vertices(layer_, 10, 3);
  layer_.DiscardPrimitive();
  EXPECT_FALSE(layer_.InPrimitive());
  layer_.End();
  layer_.Flush();
  EXPECT_EQ(SubmittedModes(), (std::vector<int>{0, 3}));
}

TEST(OutOfRangeBlendTest, LogsOncePerRunAndStillSubmits) {
  test::TempGameFolder folder;
  ClientLogOpen(folder.PathOf("QxError.log").c_str());
  // The notice is given once per process, so an earlier test with such a mode could have used it
  // up.
  ResetOutOfRangeBlendNoticeForTest();
  Layer layer("OutOfRange");
  // Two frames meet the out-of-range mode, which gives two batches but one log line.
  for (int frame = 0; frame < 2; ++frame) {
    layer.SetBlendMode(9);
    Primitive(layer, kCompatTriangles, 0, 3);
    layer.Flush();
  }
  ClientLogClose();
  EXPECT_EQ(layer.recorded.size(), 2u);
  const std::string log = folder.ReadText("QxError.log");
  const std::string line = "[GLCompat] OutOfRange: batch with blend mode 9 drawn as mode 0 after the grouped passes\r\n";
  const size_t first = log.find(line);
  ASSERT_NE(first, std::string::npos) << log;
  EXPECT_EQ(log.find(line, first + 1), std::string::npos) << "logged more than once";
}

// ---- Storage ----------------------------------------------------------------

struct ReserveCase {
  const char* name;
  size_t constructionSize;
  size_t perBatch;
};
void PrintTo(const ReserveCase& c, std::ostream* os) { *os << c.name; }

// The reserve is a quarter of the construction size, but at least 64: 16384 gives 4096, 256 gives
// exactly 64, and 100 would give 25 and is raised to 64.
const ReserveCase kReserveCases[] = {
    {"SmallPassesReserveAQuarterOf8192", 8192, 2048},
    {"LargePassesReserveAQuarterOf16384", 16384, 4096},
    {"At256TheQuarterIs64", 256, 64},
    {"Below256TheReserveIs64NotAQuarter", 100, 64},
    {"ZeroStillReserves64", 0, 64},
};

class ReserveTest : public ::testing::TestWithParam<ReserveCase> {};

TEST_P(ReserveTest, BatchesAreReservedFromTheConstructionSize) {
  const ReserveCase& c = GetParam();
  EXPECT_EQ(PerBatchVertexReserve(c.constructionSize), c.perBatch);
  Layer layer("Reserve", c.constructionSize);
  Primitive(layer, kCompatTriangles, 0, 3);
  ASSERT_EQ(layer.UsedBatchCount(), 1u);
  // vector::reserve may allocate more than asked, hence at least and not equal.
  EXPECT_GE(layer.BatchAt(0).vertices.capacity(), c.perBatch);
}

INSTANTIATE_TEST_SUITE_P(Reserves, ReserveTest, ::testing::ValuesIn(kReserveCases), test::CaseName());

TEST(GLCompatibilityBaseStorageTest, RecordsGrowPast64AndKeepTheirStorageAcrossFrames) {
  Layer layer("Storage", 1024);
  auto frame = [&layer] {
    for (int t = 0; t < 70; ++t) {
      // A different texture each time gives each triangle its own batch, 70 in a frame.
      layer.SetTexture(t + 1);
      Primitive(layer, kCompatTriangles, 0, 3);
    }
  };
  frame();
  EXPECT_EQ(layer.UsedBatchCount(), 70u);
  std::vector<const VertexGPU*> storage;
  // Taken once all 70 batches exist, so the addresses are those the first frame ended with.
  for (size_t i = 0; i < layer.UsedBatchCount(); ++i) storage.push_back(layer.BatchAt(i).vertices.data());
  layer.Flush();
  // Flush empties the batches but keeps the 70 records, so the next frame can fill them again in
  // the same order without allocating.
  EXPECT_EQ(layer.BatchRecordCount(), 70u);
  frame();
  for (size_t i = 0; i < storage.size(); ++i) {
    EXPECT_EQ(layer.BatchAt(i).vertices.data(), storage[i]) << "record " << i << " reallocated";
  }
}

TEST(GLCompatibilityBaseStorageTest, ABatchGrowsBeyondItsReserve) {
  Layer layer("Growth", 100);
  // Each quad adds 6 vertices, 300 in all against a reserve of 64. The last one is corner 3 of
  // quad 49: 4 * 49 + 3 = 199.
  for (int i = 0; i < 50; ++i) Primitive(layer, kCompatQuads, 4 * i, 4);
  layer.Flush();
  ASSERT_EQ(layer.recorded.size(), 1u);
  ASSERT_EQ(layer.recorded[0].vertices.size(), 300u);
  EXPECT_EQ(layer.recorded[0].vertices[299].x, 199.0f);
}

}  // namespace
}  // namespace qx::client::graphics
