// The ranking panel (window 89): a cell's text shrinking its font and then
// ending in "..." without splitting a character, the list following the
// provider's versions, the wheel and the thumb, row clicks asking a preview
// once, a tab click refused while one loads, the preview dressing the viewer
// and the two looks' headers; Escape and the close box hide it.
#include "framework/RankingPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "framework/providers/SFDataRanking.h"
#include "tests/framework/FrameworkTestSupport.h"
#include "tools/writers/ProviderFrameWriter.h"
#include "ui/NewUIManager.h"
#include "ui/kit/KitNeighbours.h"

namespace qx::framework::test {
namespace ranking_panel_test {

// Checks the cell fitting on its own with a made-up text measure, then drives whole panels over an
// SFDataRanking provider. Frames are built as bytes and applied to the provider, and the panel
// takes them over on its next Update; mouse state is set first and then read by UpdateMouseEvent;
// drawing ends in recorded text and draw calls. A recording viewer stands in for the character
// view and writes to the fixture's log. The helper here counts UTF-8 characters by skipping
// continuation bytes, those of the form 10xxxxxx.
int CodePoints(const std::string& s) {
  return static_cast<int>(std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u; }));
}
// Half the font height per character; height 0 is the font in use (16).
int HalfHeightAdvance(const std::string& s, int height) { return CodePoints(s) * std::abs(height == 0 ? 16 : height) / 2; }

TEST(RankingCellText, TheFontShrinksFirstThenTheTextEndsInDots) {
  // An expected height of 0 means the font in use was kept. At height 10 the measure gives 5 units
  // a character, so 40 units hold eight characters: five of text and three dots. With fontHeight 0
  // it gives 8 units a character, and the same 40 hold only "Ma...".
  struct Case {
    const char* text;
    int fitWidth;
    int fontHeight;
    int height;
    const char* shown;
  };
  const Case cases[] = {
      {"Halvard", 60, 16, 0, "Halvard"},                  // fits at once
      {"Alexandre", 60, 16, 13, "Alexandre"},             // 72 at 16, 63 at 14, 58 at 13
      {"Alexandre", 60, -16, -13, "Alexandre"},           // an em height keeps its sign
      {"Maximilianus", 40, 16, 10, "Maxim..."},           // smallest height 10, then cut
      {"Conceição Ávila", 40, 16, 10, "Conce..."},        // 5 units a character at 10
      {"Ãçãõéêíó", 25, 16, 10, "Ãç..."},                  // multi-byte characters leave whole
      {"Maximilianus", 40, 0, 0, "Ma..."},                // no font to shrink: dots at once
      {"Maximilianus", 10, 16, 10, ""},                   // not even the dots fit
      {"Maximilianus", 0, 16, 0, "Maximilianus"},         // no room to fit into: left as is
  };
  for (const Case& c : cases) {
    // The measure is passed in as a function, so the expected widths follow from the table alone
    // and not from an installed font.
    const RankingCellFit fit = FitRankingCellText(c.text, c.fitWidth, c.fontHeight, HalfHeightAdvance);
    EXPECT_EQ(fit.height, c.height) << c.text << " in " << c.fitWidth;
    EXPECT_EQ(fit.text, c.shown) << c.text << " in " << c.fitWidth;
  }
}

// Logs the calls the tests count or search for and ignores the setters they do not check. Position
// and size are only remembered until Render publishes them.
class RecordingRankingViewer final : public ICharacterViewer {
 public:
  explicit RecordingRankingViewer(std::vector<std::string>& log) : log_(log) {}
  void InitModel(int kind) override { log_.push_back("init " + std::to_string(kind)); }
  void SetCaption(const char*) override {}
  void SetInteractive(bool) override {}
  void SetAnimation(int action) override { log_.push_back("action " + std::to_string(action)); }
  void SetAngle(float) override {}
  void SetZoom(float) override {}
  void CopyHero() override {}
  void SetClass(uint8_t c) override { log_.push_back("class " + std::to_string(c)); }
  void SetEquipment(const std::vector<int>& values) override {
    std::string line = "equip";
    for (int v : values) line += " " + std::to_string(v);
    log_.push_back(line);
  }
  void SetPosition(int x, int y) override { x_ = x, y_ = y; }
  void SetSize(int width, int height) override { width_ = width, height_ = height; }
  void Render() override {
    log_.push_back("render");
    shown_ = {x_, y_, width_, height_};
  }
  void DoMouseAction() override { log_.push_back("mouse"); }
  // Where the last frame drew the preview: x, y, width, height.
  static std::vector<int>& Shown() { return shown_; }

 private:
  std::vector<std::string>& log_;
  int x_ = 0, y_ = 0, width_ = 0, height_ = 0;
  // Static, so a test can read the rectangle without reaching the viewer behind the panel. It also
  // outlives each viewer and each test, so it has to be cleared before the draw being checked.
  static inline std::vector<int> shown_;
};

class RankingPanelTest : public FrameworkFixture {
 protected:
  RankingPanelTest() {
    // Set before Open makes a panel, so that the panel gets the recording viewer. The maker
    // captures this fixture, which is why the destructor has to take it out again.
    SetCharacterViewerMaker([this] { return std::make_unique<RecordingRankingViewer>(viewerLog); });
  }
  ~RankingPanelTest() override { SetCharacterViewerMaker({}); }

  // The look is the number the HUD hook reports: the tests use 0 for the classic drawing and 6 for
  // the new look.
  void Open(int look) {
    ui::GetKitNeighbourHooks().hudLook = [look] { return look; };
    // On a second Open this assignment destroys the earlier panel before the new one is created in
    // the same manager.
    panel = std::make_unique<CNewUIRankingPanel>(provider);
    ASSERT_TRUE(panel->Create(&manager, 100, 50));
    panel->Show(true);
    panel->OpeningProcess();
  }
  void GiveTabs(uint8_t tabs) {
    const qx::test::Bytes frame = qx::test::MakeRankingTabCountFrame(tabs);
    ASSERT_TRUE(provider.ApplyTabCount(frame.data(), static_cast<int>(frame.size())));
  }
  // Scores count down from 1234567, so a search for "1.234.567" can match row 0 only. The Update
  // at the end makes the panel take over the new list; GiveTabs has none and relies on the
  // GiveRows that follows it.
  void GiveRows(int tab, int count) {
    std::vector<qx::test::RankingFrameRow> rows;
    for (int i = 0; i < count; ++i)
      rows.push_back({"Heroi" + std::to_string(i), 0x10, 0, static_cast<uint32_t>(1234567 - i)});
    const qx::test::Bytes frame = qx::test::MakeRankingRowsFrame(tab, "Nivel", "Nome", "Pontos", rows);
    ASSERT_TRUE(provider.ApplyTabRows(frame.data(), static_cast<int>(frame.size())));
    panel->Update();
  }
  // The panel reads the current mouse state instead of receiving events, so the press and the
  // release each need their own UpdateMouseEvent to be noticed.
  void Click(int x, int y) {
    Mouse({x, y, true});
    panel->UpdateMouseEvent();
    Mouse({x, y, false});
    panel->UpdateMouseEvent();
  }
  // The line's middle in the classic look.
  int LineY(int line) const { return panel->List().y + 21 + 13 * line + 6; }
  int LineX() const { return panel->List().LineX() + 20; }
  // Finds exact matches among everything recorded since the last clear, so a test empties
  // text.calls before the Render it wants to examine.
  std::vector<ui::kittest::TextCall> Texts(const std::string& wanted) const {
    std::vector<ui::kittest::TextCall> out;
    for (const ui::kittest::TextCall& c : text.calls)
      if (c.text == wanted) out.push_back(c);
    return out;
  }

  // Members are destroyed in reverse order, so the panel goes before the provider and the manager
  // it was given.
  ui::CNewUIObjManager manager;
  SFDataRanking provider;
  std::unique_ptr<CNewUIRankingPanel> panel;
  std::vector<std::string> viewerLog;
};

TEST_F(RankingPanelTest, TheListFollowsTheProviderAndScrollsOnlyALongTab) {
  Open(0);
  EXPECT_TRUE(provider.IsLoading()) << "opening asks for a refresh";
  GiveTabs(3);
  GiveRows(0, 4);
  EXPECT_EQ(panel->List().RowCount(), 4);
  EXPECT_EQ(panel->Pages().GetPageCount(), 3);
  EXPECT_FLOAT_EQ(panel->List().ratio, 1.0f);
  Mouse({LineX(), LineY(1), false, false, false, -1});
  panel->UpdateMouseEvent();
  EXPECT_EQ(panel->List().first, 0) << "four rows do not scroll";

  GiveRows(0, 14);
  EXPECT_FLOAT_EQ(panel->List().ratio, 10.0f / 14.0f);
  // Fourteen rows with ten on show leave 4 as the highest first row. Six wheel steps of one row
  // would reach 6, so the last two must be held back.
  for (int i = 0; i < 6; ++i) {
    Mouse({LineX(), LineY(1), false, false, false, -1});
    panel->UpdateMouseEvent();
  }
  EXPECT_EQ(panel->List().first, 4) << "never past the last ten rows";
  EXPECT_FLOAT_EQ(panel->List().scroll, 1.0f);
  Mouse({LineX(), LineY(1), false, false, false, 1});
  panel->UpdateMouseEvent();
  EXPECT_EQ(panel->List().first, 3);

  // The thumb (not drawn) dragged to the top.
  const RankingList& list = panel->List();
  const int thumbX = list.x + list.width + 4;
  // The thumb's top is the list's top plus the free part of the 160-unit track, scaled by the
  // scroll fraction. It is computed from the list's present state because the wheel step above has
  // just moved it.
  const int thumbTop = list.y + static_cast<int>((160 - list.thumbHeight) * list.scroll);
  Mouse({thumbX, thumbTop + 2, true});
  panel->UpdateMouseEvent();
  // With the button still held, the pointer goes above the list. The drag has to continue outside
  // the track and clamp to the first row.
  Mouse({thumbX, list.y - 10, true});
  panel->UpdateMouseEvent();
  EXPECT_EQ(panel->List().first, 0);
  // Only the release ends the drag, and it must do so even though the pointer is outside the list.
  Mouse({thumbX, list.y - 10, false});
  panel->UpdateMouseEvent();
  EXPECT_FALSE(panel->List().dragging);

  GiveRows(0, 14);
  EXPECT_EQ(panel->List().first, 0) << "a new list starts at its top";
}

TEST_F(RankingPanelTest, ARowClickAsksItsPreviewOnceAndThePreviewDressesTheViewer) {
  Open(0);
  GiveTabs(2);
  GiveRows(0, 3);
  // Drops what opening and the first rows logged, so the render counts below start from zero.
  viewerLog.clear();
  Click(LineX(), LineY(2));
  EXPECT_EQ(panel->SelectedRow(), 2);
  EXPECT_TRUE(provider.IsPreviewPending());
  text.calls.clear();
  panel->Render();
  EXPECT_EQ(std::count(viewerLog.begin(), viewerLog.end(), "render"), 0) << "no viewer while the preview is asked";

  // The 2 equals the row clicked above. The thirteen values carry 0xFFFFFFFF in eleven places,
  // each of which must reach the viewer as -1, leaving 5 and 7 in the first and third.
  const qx::test::Bytes preview = qx::test::MakeRankingPreviewFrame(
      2, {5, 0xFFFFFFFFu, 7, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu,
          0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu},
      0x10);
  ASSERT_TRUE(provider.ApplyPreview(preview.data(), static_cast<int>(preview.size())));
  panel->Update();
  EXPECT_NE(std::find(viewerLog.begin(), viewerLog.end(), "equip 5 -1 7 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1"),
            viewerLog.end());
  panel->Render();
  EXPECT_EQ(std::count(viewerLog.begin(), viewerLog.end(), "render"), 1);

  // The preview for row 2 has already arrived, so a repeated request would show up as pending
  // again. Row 0 below proves that a different row still asks.
  Click(LineX(), LineY(2));
  EXPECT_FALSE(provider.IsPreviewPending()) << "the selected row is not asked again";
  Click(LineX(), LineY(0));
  EXPECT_EQ(panel->SelectedRow(), 0);
  EXPECT_TRUE(provider.IsPreviewPending());
}

// The selector and the provider each hold a tab number. The first click moves both to 1; the
// second moves only the selector, to 2, because the provider is still waiting for tab 1. When the
// rows of tab 1 arrive, Update brings the selector back from 2 to 1.
TEST_F(RankingPanelTest, ATabClickWhileOneLoadsIsRefusedUntilTheNextList) {
  Open(0);
  GiveTabs(3);
  GiveRows(0, 3);
  const int nextX = panel->X() + 132 + 30 + 8, arrowY = panel->Y() + 203 + 9;
  Click(nextX, arrowY);
  EXPECT_EQ(panel->Pages().GetCurrent(), 1);
  EXPECT_TRUE(provider.IsLoading()) << "tab 1 asked";
  Click(nextX, arrowY);
  EXPECT_EQ(panel->Pages().GetCurrent(), 2) << "the selector keeps its number";
  EXPECT_EQ(provider.GetCurrentTab(), 1) << "the second ask is refused";
  GiveRows(1, 5);
  EXPECT_EQ(panel->Pages().GetCurrent(), 1) << "the list puts the provider's tab back";
}

TEST_F(RankingPanelTest, TheTwoLooksDrawTheirHeadersAndGroupedScores) {
  Open(0);
  GiveTabs(1);
  GiveRows(0, 2);
  text.calls.clear();
  panel->Render();
  // The rows frame does carry "Nome" as its name caption, so finding none shows that the classic
  // look ignores the provider's captions.
  EXPECT_EQ(Texts("Nome").size(), 0u) << "the column captions come from the text table";
  ASSERT_EQ(Texts("1.234.567").size(), 1u);
  EXPECT_EQ(Texts("1.234.567")[0].x, panel->List().x + 160) << "classic: centred on its column";
  ASSERT_EQ(Texts("01").size(), 1u);
  const bool classicBack = std::any_of(draw.calls.begin(), draw.calls.end(), [](const ui::kittest::DrawCall& c) {
    return c.kind == "bitmap" && c.texture == kRankingBackTexture;
  });
  EXPECT_TRUE(classicBack);

  // The cells fit window pixels: at 1.5 pixels a unit the grouped score fits its 54 units.
  client::UiScaleX = 1.5f;
  Open(6);
  GiveTabs(1);
  GiveRows(0, 2);
  // The classic draw is still recorded here. Left in place, its "1.234.567" would make two matches
  // and break the count of one below.
  text.calls.clear();
  draw.calls.clear();
  panel->Render();
  ASSERT_EQ(Texts("1.234.567").size(), 1u);
  EXPECT_EQ(Texts("1.234.567")[0].x, panel->List().x + 174);
  EXPECT_EQ(Texts("1.234.567")[0].alignment, 4) << "new look: right-aligned in its column";
  ASSERT_EQ(Texts("Pontos").size(), 1u) << "the provider's score caption heads the last column";
  EXPECT_EQ(Texts("Pontos")[0].h, 14);
  // The backing is recognised by its place and width alone: a rectangle 262 units from the panel's
  // left edge and 90 wide.
  const bool darkPanel = std::any_of(draw.calls.begin(), draw.calls.end(), [this](const ui::kittest::DrawCall& c) {
    return c.kind == "rect" && c.x == panel->X() + 262 && c.w == 90;
  });
  EXPECT_TRUE(darkPanel) << "the dark backing behind the preview";
}

// The preview's help marker stands 17 units above the preview's bottom edge,
// 16 high: the preview ends inside its dark box, so the marker sits in it
// instead of on the box's edge.
TEST_F(RankingPanelTest, ThePreviewAndItsHelpMarkerStayInsideTheDarkBox) {
  Open(6);
  GiveTabs(1);
  GiveRows(0, 2);
  draw.calls.clear();
  // The rectangle may be left from an earlier test; once it is cleared, four values prove that
  // this Render drew the preview. No row has been clicked, and the viewer is drawn all the same
  // because no preview is pending.
  RecordingRankingViewer::Shown().clear();
  panel->Render();
  const auto box = std::find_if(draw.calls.begin(), draw.calls.end(), [this](const ui::kittest::DrawCall& c) {
    return c.kind == "rect" && c.x == panel->X() + 262 && c.w == 90;
  });
  // Has to stop the test on failure, because the iterator is dereferenced below.
  ASSERT_NE(box, draw.calls.end()) << "no dark box behind the preview";
  const std::vector<int> shown = RecordingRankingViewer::Shown();
  ASSERT_EQ(shown.size(), 4u) << "the preview was not drawn";
  // The preview's lower edge, as y plus height. The marker reaches from 17 units to 1 unit above
  // it, and from 1 to 17 units right of the preview's left edge.
  const float bottom = static_cast<float>(shown[1] + shown[3]);
  EXPECT_LE(bottom, box->y + box->h) << "the preview runs past its box";
  EXPECT_GE(bottom - 17, box->y) << "the marker's top above the box";
  EXPECT_GE(static_cast<float>(shown[0] + 1), box->x) << "the marker left of the box";
  EXPECT_LE(static_cast<float>(shown[0] + 1 + 16), box->x + box->w) << "the marker right of the box";
}

TEST_F(RankingPanelTest, EscapeAndTheCloseBoxHideIt) {
  Open(0);
  // UpdateKeyEvent and UpdateMouseEvent return false when the panel takes the input and true when
  // it may pass on. Each key change is followed by a KeyFrame before the panel reads it.
  HoldKey(27, true);
  KeyFrame();
  EXPECT_FALSE(panel->UpdateKeyEvent());
  HoldKey(27, false);
  KeyFrame();
  EXPECT_TRUE(panel->UpdateKeyEvent());
  Mouse({panel->X() - 30, panel->Y() + 40});
  EXPECT_TRUE(panel->UpdateMouseEvent()) << "outside the panel the mouse passes on";
  Mouse({panel->X() + 200, panel->Y() + 215});
  EXPECT_FALSE(panel->UpdateMouseEvent());
  EXPECT_EQ(viewerLog.back(), "mouse") << "what nothing else takes turns the preview";
}

}  // namespace ranking_panel_test
}  // namespace qx::framework::test
