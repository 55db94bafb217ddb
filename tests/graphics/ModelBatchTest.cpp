/*
 * Drives nested batch scopes, the batch colour and the config switches against a backend that
 * records calls and draws nothing. The fixture installs that recorder in the shared backend
 * holder, so the begin and end of a scope show up as strings in its call list. Switch values come
 * from a config file in a temporary game folder and are kept after the first read, so a test
 * writes the file before anything asks for a switch. Depth, colour and switches outlive a test, so
 * the fixture resets them before and after. The last two tests use the backend holder and the
 * model executor without that fixture.
 */
#include "graphics/ModelBatch.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "graphics/Render3DBackendHolder.h"
#include "platform/DataFileSystem.h"
#include "tools/writers/IniWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::client::graphics {
namespace {

// Records the capture calls that the batch scopes make, in order.
class CaptureLog final : public IRender3DBackend {
 public:
  bool IsReady() const override { return ready; }
  bool BeginCapture() override {
    calls.push_back("begin");
    return true;
  }
  void Flush() override { calls.push_back("flush"); }
  void EndCapture() override { calls.push_back("end"); }
  void ResetExecutorMode() override { calls.push_back("reset"); }

  // Cleared by a test to act as a backend that cannot take captures; scopes then record nothing
  // and leave the depth at 0.
  bool ready = true;
  std::vector<std::string> calls;
};

class ModelBatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data::ClearPathCache();
    ResetModelBatchSwitchesForTests();
    ResetModelBatchColor();
    GetRender3DBackendHolder().SetBackend(&backend_);
  }
  // Closes scopes a test left open while the recorder is still installed, since a leftover depth
  // would make the next test's outer scope count as an inner one. The holder's pointer is cleared
  // before the recorder, a member of this fixture, is destroyed.
  void TearDown() override {
    while (GetModelBatchDepth() > 0) EndModelBatch();
    GetRender3DBackendHolder().SetBackend(nullptr);
    ResetModelBatchSwitchesForTests();
    ResetModelBatchColor();
    data::ClearPathCache();
  }
  // Drops the path cache after writing, so that an earlier lookup does not hide the new file. It
  // does not reset switches that were already read.
  void WriteSwitches(int batch, int objects, int character, int frame) {
    qx::test::IniWriter ini;
    ini.Section("FPS")
        .Key("ModelBatch", batch)
        .Key("ModelBatchObjects", objects)
        .Key("ModelBatchCharacter", character)
        .Key("ModelBatchFrame", frame);
    folder_.WriteText("Data/Custom/config.ini", ini.Text());
    data::ClearPathCache();
  }

  qx::test::TempGameFolder folder_;
  // GoogleTest builds a new fixture object for each test, so the call list starts empty.
  CaptureLog backend_;
};

using Calls = std::vector<std::string>;

// Each begin starts a capture even when nested, but with batching on only the end that brings the
// depth back to 0 submits.
TEST_F(ModelBatchTest, NestedScopesFlushOnceAtTheOuterEndWithBatchingOn) {
  WriteSwitches(1, 1, 1, 1);
  {
    ModelBatchScope outer;
    {
      ModelBatchScope inner;
      EXPECT_EQ(GetModelBatchDepth(), 2);
    }
    EXPECT_EQ(backend_.calls, (Calls{"begin", "begin"})) << "the inner end neither flushes nor ends the capture";
  }
  EXPECT_EQ(backend_.calls, (Calls{"begin", "begin", "flush", "end", "reset"}));
  EXPECT_EQ(GetModelBatchDepth(), 0);
}

// With the batch key at 0 the inner end submits at once and the outer end submits again, so two
// scopes give eight calls: two begins and twice flush, end, reset.
TEST_F(ModelBatchTest, EveryScopeEndFlushesWithBatchingOff) {
  WriteSwitches(0, 1, 1, 1);
  {
    ModelBatchScope outer;
    { ModelBatchScope inner; }
    EXPECT_EQ(backend_.calls, (Calls{"begin", "begin", "flush", "end", "reset"}));
  }
  EXPECT_EQ(backend_.calls, (Calls{"begin", "begin", "flush", "end", "reset", "flush", "end", "reset"}));
}

TEST_F(ModelBatchTest, ScopeLeftByAnExceptionStillFlushes) {
  try {
    ModelBatchScope scope;
    // Stack unwinding destroys the scope before the handler is entered, so the batch is already
    // closed when the checks run.
    throw std::runtime_error("draw failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(backend_.calls, (Calls{"begin", "flush", "end", "reset"}));
  EXPECT_EQ(GetModelBatchDepth(), 0);
}

TEST_F(ModelBatchTest, OptionalSlotReleasedByHandEndsTheBatch) {
  std::optional<ModelBatchScope> slot;
  slot.emplace();
  // Destroys the scope in place, so the batch ends here and not when the slot goes out of scope;
  // the empty slot has nothing left to end.
  slot.reset();
  EXPECT_EQ(backend_.calls, (Calls{"begin", "flush", "end", "reset"}));
}

TEST_F(ModelBatchTest, UnmatchedEndAtDepthZeroStillFlushesAndKeepsDepthAtZero) {
  EndModelBatch();
  // A depth of -1 would shift the count of each later scope by one and upset the test for the
  // outer end.
  EXPECT_EQ(GetModelBatchDepth(), 0);
  EXPECT_EQ(backend_.calls, (Calls{"flush", "end", "reset"}));
}

TEST_F(ModelBatchTest, NotReadyBackendMakesScopesDoNothing) {
  backend_.ready = false;
  { ModelBatchScope scope; }
  RestartModelBatch();
  EXPECT_TRUE(backend_.calls.empty());
  EXPECT_EQ(GetModelBatchDepth(), 0);
}

// A restart issues one more begin with no flush, end or reset before it. The depth stays at 1, so
// the open scope still owes exactly one end.
TEST_F(ModelBatchTest, RestartCapturesAgainAndResetsTheColourWithoutChangingTheDepth) {
  ModelBatchScope scope;
  SetModelBatchColor(0.1f, 0.2f, 0.3f, 0.4f);
  RestartModelBatch();
  float colour[4] = {};
  EXPECT_FALSE(GetModelBatchColor(colour));
  EXPECT_EQ(GetModelBatchDepth(), 1);
  EXPECT_EQ(backend_.calls, (Calls{"begin", "begin"}));
}

// A colour set outside a batch must not leak into it, so the begin discards it and the query
// fails.
TEST_F(ModelBatchTest, BeginResetsTheColourSetBefore) {
  SetModelBatchColor(0.5f, 0.5f, 0.5f, 0.2f);
  ModelBatchScope scope;
  float colour[4] = {};
  EXPECT_FALSE(GetModelBatchColor(colour));
}

TEST_F(ModelBatchTest, ColourIsReportedOnlyAfterItWasSet) {
  // The 9s lie outside the colours used here, so an unchanged element shows that a failed query
  // wrote nothing.
  float colour[4] = {9, 9, 9, 9};
  EXPECT_FALSE(GetModelBatchColor(colour));
  EXPECT_EQ(colour[0], 9) << "out stays untouched";
  SetModelBatchColor(0.5f, 0.5f, 0.5f, 0.2f);
  // A null output is refused even though a colour is set at this point.
  EXPECT_FALSE(GetModelBatchColor(nullptr));
  ASSERT_TRUE(GetModelBatchColor(colour));
  EXPECT_FLOAT_EQ(colour[0], 0.5f);
  EXPECT_FLOAT_EQ(colour[1], 0.5f);
  EXPECT_FLOAT_EQ(colour[2], 0.5f);
  EXPECT_FLOAT_EQ(colour[3], 0.2f);
  ResetModelBatchColor();
  EXPECT_FALSE(GetModelBatchColor(colour));
}

// One row of the switch table: the four numbers go into the config file, and the four flags are
// what the queries must then return.
struct BatchSwitchCase {
  const char* name;
  int batch, objects, character, frame;
  bool expectBatch, expectObjects, expectCharacter, expectFrame;
};

class ModelBatchSwitchTest : public ModelBatchTest, public ::testing::WithParamInterface<BatchSwitchCase> {};

TEST_P(ModelBatchSwitchTest, EffectiveValuesCombineTheKeys) {
  const BatchSwitchCase& c = GetParam();
  WriteSwitches(c.batch, c.objects, c.character, c.frame);
  EXPECT_EQ(IsModelBatchEnabled(), c.expectBatch);
  EXPECT_EQ(IsModelBatchObjectsEnabled(), c.expectObjects);
  EXPECT_EQ(IsModelBatchCharacterEnabled(), c.expectCharacter);
  EXPECT_EQ(IsModelBatchFrameEnabled(), c.expectFrame);
}

// The batch key gates the other three, and the frame switch also needs the character one: 1, 1, 0,
// 1 gives true, true, false, false. The objects switch gates neither of those two. Negative
// numbers count as on, like other values that are not 0.
INSTANTIATE_TEST_SUITE_P(
    Keys, ModelBatchSwitchTest,
    ::testing::Values(BatchSwitchCase{"AllOn", 1, 1, 1, 1, true, true, true, true},
                      BatchSwitchCase{"BatchOffTurnsEveryOtherSwitchOff", 0, 1, 1, 1, false, false, false, false},
                      BatchSwitchCase{"FrameNeedsCharacter", 1, 1, 0, 1, true, true, false, false},
                      BatchSwitchCase{"ObjectsOffLeavesCharacterAndFrame", 1, 0, 1, 1, true, false, true, true},
                      BatchSwitchCase{"AnyNonZeroIsOn", 7, -1, 2, 3, true, true, true, true}),
    qx::test::CaseName());

// Frame being on implies that batch and character are on as well, since it depends on both, so two
// queries cover four switches.
TEST_F(ModelBatchTest, MissingConfigLeavesEverySwitchOn) {
  EXPECT_TRUE(IsModelBatchFrameEnabled());
  EXPECT_TRUE(IsModelBatchObjectsEnabled());
}

TEST_F(ModelBatchTest, SwitchesAreReadOncePerProcess) {
  WriteSwitches(1, 1, 1, 1);
  ASSERT_TRUE(IsModelBatchEnabled());
  // This clears the path cache but not the values already read, so the zeros go unnoticed until
  // the fixture resets the switches.
  WriteSwitches(0, 0, 0, 0);
  EXPECT_TRUE(IsModelBatchEnabled()) << "a later edit of the file does not change a running client";
}

TEST(Render3DBackendHolderTest, EmptyListSucceedsWithoutABackend) {
  GetRender3DBackendHolder().SetBackend(nullptr);
  render3d::RenderCommandList list;
  EXPECT_TRUE(GetRender3DBackendHolder().ExecuteCommandList(list));
  // One command is enough to turn the result of the same call from success to failure when no
  // backend is set.
  list.AppendBatchCommand({});
  EXPECT_FALSE(GetRender3DBackendHolder().ExecuteCommandList(list));
  EXPECT_FALSE(GetRender3DBackendHolder().IsReady());
  EXPECT_FALSE(GetRender3DBackendHolder().BeginCapture());
}

TEST(Render3DBackendHolderTest, NullExecutorAnswersNoProgramAndDisabled) {
  qx::glmodel::SetModelRenderExecutor(nullptr);
  // The getter returns a reference, so after a null was set it still has to yield an object that
  // can be called. Its -1 is what OpenGL itself answers for a location that was not found.
  const qx::glmodel::IModelRenderExecutor& executor = qx::glmodel::GetModelRenderExecutor();
  EXPECT_EQ(executor.BonesLocation(), -1);
  EXPECT_FALSE(executor.IsEnabled());
}

}  // namespace
}  // namespace qx::client::graphics
