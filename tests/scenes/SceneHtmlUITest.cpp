/*
 * Runs RenderSceneHtmlUI once per table row and compares everything it draws as one ordered list.
 * The overlay fake and the window fake write into the same vector, so the order between the two
 * sources is checked and not only the calls each one gets. The test drains that vector after the
 * windows are created and again after the draw, which leaves just the draw's own lines to compare.
 */
#include "scenes/SceneHtmlUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenes/SceneState.h"
#include "scenes/UIMng.h"
#include "tests/support/RecordingLoginFlowWindows.h"
#include "tests/support/TestCaseName.h"

namespace qx::scenes {
namespace scene_html_ui_test {

// Logs into the sink the window fake also logs into, so the manager's draw
// shows where it falls.
class RecordingOverlay final : public ISceneOverlayServices {
 public:
  // Registers itself as the overlay services for as long as it lives. It keeps only a reference to
  // the sink, so the sink's owner must outlive it; the test declares the windows first for that
  // reason.
  explicit RecordingOverlay(std::vector<std::string>& sink) : log(sink) { SetSceneOverlayServices(this); }
  ~RecordingOverlay() override { SetSceneOverlayServices(nullptr); }
  void RenderNotices() override { log.push_back("notices"); }
  bool IsCharSelectHtmlEnabled() override { return charSelectHtml; }
  void UpdateServerSelectDocument(bool active) override { log.push_back(std::string("serversel ") + (active ? "1" : "0")); }
  void UpdateCharSelectDocument(bool active) override { log.push_back(std::string("charsel ") + (active ? "1" : "0")); }
  void RenderMainHtmlContext() override { log.push_back("main context"); }
  void UpdateRmlPanels() override { log.push_back("rml panels"); }
  void RenderMouseCursor() override { log.push_back("cursor"); }

  std::vector<std::string>& log;
  bool charSelectHtml = false;
};

struct LayerCase {
  std::string name;
  int scene;
  bool charSelectHtml;
  std::vector<std::string> order;
};

class SceneHtmlUITest : public ::testing::TestWithParam<LayerCase> {};

TEST_P(SceneHtmlUITest, DrawsItsPiecesInTheSceneOrder) {
  const LayerCase& c = GetParam();
  const int saved = CurrentSceneId;
  test::RecordingLoginFlowWindows windows;
  CUIMng& manager = CUIMng::GetInstance();
  manager.CreateLoginWindows();  // the manager's draw shows up as the balloons' line
  // Throws away what creating the windows logged; otherwise those lines would stand in front of
  // the draw's.
  windows.Take();
  RecordingOverlay overlay(windows.log);
  overlay.charSelectHtml = c.charSelectHtml;
  CurrentSceneId = c.scene;
  RenderSceneHtmlUI();
  // An EXPECT and not an ASSERT: after a mismatch the lines below still restore the scene and the
  // manager for the next row.
  EXPECT_EQ(windows.Take(), c.order);
  CurrentSceneId = saved;
  manager.ReleaseAll();
  manager.ResetState();
}

// With the panel, character select draws in the login scene's order with the two document flags
// swapped. Without it no document is updated, and the balloons come before the panels and the main
// context.
INSTANTIATE_TEST_SUITE_P(
    Scenes, SceneHtmlUITest,
    ::testing::Values(
        LayerCase{"Login", kSceneLogin, false, {"notices", "serversel 1", "charsel 0", "main context", "RenderInfoBalloons", "cursor"}},
        LayerCase{"CharacterWithThePanel", kSceneCharacterSelect, true,
                  {"notices", "serversel 0", "charsel 1", "main context", "RenderInfoBalloons", "cursor"}},
        LayerCase{"CharacterWithoutThePanel", kSceneCharacterSelect, false,
                  {"notices", "RenderInfoBalloons", "rml panels", "main context", "cursor"}},
        LayerCase{"MainGameDrawsNoCursorHere", kSceneMainGame, false, {"notices", "RenderInfoBalloons"}}),
    test::CaseName());

}  // namespace scene_html_ui_test
}  // namespace qx::scenes
