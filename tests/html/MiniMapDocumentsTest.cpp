// The mini map's documents against a recording set of host calls: the
// models' keys and texts, a model handed over only when what it shows
// changed, the overlay hidden by a pass that did not show it and shown again,
// the tooltip's "opened" class following the hover, and the classic hover
// text whenever a panel is off or its document does not open.
#include "html/MiniMapDocuments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Preferences.h"
#include "tests/support/RecordingPanelDocuments.h"

namespace qxrml {
namespace mini_map_documents_test {

using qx::ui::map::MiniMapHoverValues;
using qx::ui::map::MiniMapHudValues;

// The client's pass each frame: the watcher, then the count.
void EndPass(qx::test::RecordingPanelDocuments& calls, MiniMapDocuments& documents) {
  // The watcher has to run before the count moves. A draw is current only in the pass that made
  // it, so counting first would make the overlay look stale in the very frame that drew it.
  documents.SyncHtmlPanels();
  ++calls.passes;
}

// Everything but the zoom and the pointer flag is fixed, so a recorded update can come only from
// those two.
MiniMapHudValues Hud(float zoom, bool mouseOver) {
  MiniMapHudValues v;
  v.zoom = zoom;
  v.cellX = 130;
  v.cellY = 120;
  v.mouseOver = mouseOver;
  v.viewX = 1100;
  v.viewY = 20;
  v.viewHeight = 128;
  return v;
}

class MiniMapDocumentsTest : public ::testing::Test {
 protected:
  // The language is a global that the wheel hint test changes, and the overlay test expects the
  // "Por" hint "Roda".
  void TearDown() override { qx::client::g_Preferences.LanguageCode = "Por"; }
  qx::test::RecordingPanelDocuments calls_;
  // Keep this below calls_, which must exist before the documents are built on it.
  MiniMapDocuments documents_{calls_};
};

TEST_F(MiniMapDocumentsTest, TheOverlayOpensPlacedUnderTheViewAndIsHandedAModelOnlyWhenItsTextsChange) {
  documents_.UpdateHud(Hud(4.0f, false));
  // The overlay sits 4 pixels under the view: 20 + 128 + 4 = 152. Right and bottom are set to auto
  // so that left and top alone decide its place.
  EXPECT_EQ(calls_.Take(), (std::vector<std::string>{
                               "open MiniMapHud MiniMapHudData", "update MiniMapHudData",
                               "property MiniMapHud minimap_hud right=auto", "property MiniMapHud minimap_hud bottom=auto",
                               "property MiniMapHud minimap_hud left=1100px", "property MiniMapHud minimap_hud top=152px"}));
  EXPECT_EQ(calls_.Value("MiniMapHudData", "Zoom").string, "x4.0");
  EXPECT_EQ(calls_.Value("MiniMapHudData", "ZoomLabel").string, "Zoom");
  EXPECT_EQ(calls_.Value("MiniMapHudData", "WheelKey").string, "Roda");
  EXPECT_EQ(calls_.Value("MiniMapHudData", "Coord").string, "130, 120");
  EXPECT_TRUE(calls_.Value("MiniMapHudData", "CoordShow").boolValue);
  EXPECT_FALSE(calls_.Value("MiniMapHudData", "OpacityShow").boolValue);
  EXPECT_TRUE(calls_.Value("MiniMapHudData", "Faded").boolValue);

  documents_.UpdateHud(Hud(4.0f, false));
  // 4.04 still prints as "x4.0". The comparison is on the text shown, so small zoom changes cost
  // no update.
  documents_.UpdateHud(Hud(4.04f, false));
  EXPECT_TRUE(calls_.Take().empty()) << "the shown texts did not change";
  documents_.UpdateHud(Hud(4.04f, true));
  // Five calls are the model update and the four placement properties; the open is not repeated
  // while the overlay is up.
  EXPECT_EQ(calls_.Take().size(), 5u) << "the pointer over the view: one model update and its placement";
  EXPECT_FALSE(calls_.Value("MiniMapHudData", "Faded").boolValue);

  // Easing from 4 to 4.5: one update per shown step.
  int updates = 0;
  // The last model showed x4.0, so the loop starts where the text turns to x4.1. The log is
  // emptied at each step and only model updates are counted, because each update also brings its
  // placement calls.
  for (float zoom = 4.05f; zoom <= 4.5f; zoom += 0.01f) {
    documents_.UpdateHud(Hud(zoom, true));
    for (const std::string& call : calls_.Take()) updates += call == "update MiniMapHudData" ? 1 : 0;
  }
  EXPECT_EQ(updates, 5) << "x4.1 through x4.5";
  EXPECT_EQ(calls_.Value("MiniMapHudData", "Zoom").string, "x4.5");
}

TEST_F(MiniMapDocumentsTest, APassThatDidNotShowTheOverlayHidesItAndTheNextDrawShowsItAgain) {
  documents_.UpdateHud(Hud(4.0f, false));
  // This pass drew the overlay, so the watcher leaves it up. The next EndPass has no draw before
  // it and hides it.
  EndPass(calls_, documents_);
  calls_.Take();
  EXPECT_TRUE(documents_.HudShown());

  EndPass(calls_, documents_);  // the navigation view is open: no compact draw
  EXPECT_EQ(calls_.Take(), (std::vector<std::string>{"hide MiniMapHud"}));
  EXPECT_FALSE(documents_.HudShown());
  EndPass(calls_, documents_);
  EXPECT_TRUE(calls_.Take().empty()) << "hidden once";

  documents_.UpdateHud(Hud(4.0f, false));
  EndPass(calls_, documents_);
  const std::vector<std::string> back = calls_.Take();
  // Six calls are the open, the update and four placements. The values are the same as before the
  // hide, so hiding must also make the overlay forget what it last sent.
  ASSERT_EQ(back.size(), 6u);
  EXPECT_EQ(back.front(), "open MiniMapHud MiniMapHudData") << "the hidden overlay opens again with its data";
  EXPECT_EQ(back[1], "update MiniMapHudData");
  EXPECT_TRUE(documents_.HudShown());
}

TEST_F(MiniMapDocumentsTest, TheTooltipFollowsTheHoverThroughItsOpenedClass) {
  // True means the caller has no classic text to draw, which also holds when there is no hover.
  // False is the signal to draw it.
  EXPECT_TRUE(documents_.UpdateTooltip(nullptr)) << "no hover: nothing to draw, not even the classic text";
  EXPECT_TRUE(calls_.Take().empty());

  const MiniMapHoverValues smith{"Ferreiro <b>Ulf</b>", 400.0f, 300.0f, 8.0f};
  EXPECT_TRUE(documents_.UpdateTooltip(&smith));
  // Unlike the overlay, the tooltip sends no update after its first open.
  EXPECT_EQ(calls_.Take(), (std::vector<std::string>{"open MiniMapTooltip MiniMapTooltipData",
                                                      "class MiniMapTooltip minimap_tooltip opened on"}));
  EXPECT_EQ(calls_.Value("MiniMapTooltipData", "Name").string, "Ferreiro <b>Ulf</b>") << "a name is a value, kept as it is";
  EXPECT_EQ(calls_.Value("MiniMapTooltipData", "NameStyle").string, "text-color-white");
  // The box is set beside the hover point, 14 to the right of 400 and 8 above 300.
  EXPECT_EQ(calls_.Value("MiniMapTooltipData", "X").intValue, 414);
  EXPECT_EQ(calls_.Value("MiniMapTooltipData", "Y").intValue, 292);
  EXPECT_EQ(calls_.Value("MiniMapTooltipData", "Lines").kind, Data::kArray);
  EXPECT_FALSE(calls_.Value("MiniMapTooltipData", "LinesShow").boolValue);

  EndPass(calls_, documents_);
  EXPECT_TRUE(documents_.UpdateTooltip(&smith));
  EXPECT_TRUE(calls_.Take().empty()) << "the same hover changes nothing";
  EndPass(calls_, documents_);
  const MiniMapHoverValues gate{"Portal", 420.0f, 310.0f, 8.0f};
  EXPECT_TRUE(documents_.UpdateTooltip(&gate));
  // Moving straight to another hover changes only the model. The class stays on, so the tooltip
  // does not close and open again in between.
  EXPECT_EQ(calls_.Take(), (std::vector<std::string>{"update MiniMapTooltipData"}));

  EndPass(calls_, documents_);
  calls_.Take();
  EXPECT_TRUE(documents_.UpdateTooltip(nullptr));
  EndPass(calls_, documents_);
  // When the hover ends, only the class goes; the document is not hidden. The log covers both the
  // null update and the pass end, so either of them may make the call.
  EXPECT_EQ(calls_.Take(), (std::vector<std::string>{"class MiniMapTooltip minimap_tooltip opened off"}));
  EXPECT_FALSE(documents_.TooltipOpened());
}

TEST_F(MiniMapDocumentsTest, APanelThatIsOffOrDoesNotOpenLeavesTheHoverToTheClassicText) {
  const MiniMapHoverValues smith{"Ferreiro", 400.0f, 300.0f, 8.0f};
  calls_.panelsOn = false;
  // With panels off, the answer is false and no host call is made, not even an open that would
  // fail. The same holds for the overlay.
  EXPECT_FALSE(documents_.UpdateTooltip(&smith));
  documents_.UpdateHud(Hud(4.0f, false));
  EXPECT_TRUE(calls_.Take().empty());

  calls_.panelsOn = true;
  // The second way to fail: the panels are on, but the open itself is refused. Neither document
  // may then count as shown, or the classic text would be held back with nothing in its place.
  calls_.openSucceeds = false;
  EXPECT_FALSE(documents_.UpdateTooltip(&smith));
  documents_.UpdateHud(Hud(4.0f, false));
  EXPECT_FALSE(documents_.HudShown()) << "a failed open leaves the overlay absent";
  EXPECT_FALSE(documents_.TooltipOpened());
}

TEST_F(MiniMapDocumentsTest, TheWheelHintIsInThePlayersLanguage) {
  const struct {
    const char* code;
    const char* hint;
  } cases[] = {{"Por", "Roda"}, {"Eng", "Wheel"}, {"Spn", "Rueda"}};
  for (const auto& c : cases) {
    qx::client::g_Preferences.LanguageCode = c.code;
    // The model is built directly, without a document, and reads the language on each build, so a
    // change of language shows in the next model.
    EXPECT_EQ(MiniMapHudModel(Hud(1.0f, false))["WheelKey"].string, c.hint) << c.code;
  }
}

}  // namespace mini_map_documents_test
}  // namespace qxrml
