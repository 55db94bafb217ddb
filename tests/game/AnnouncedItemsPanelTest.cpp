// The announced-items panel on the recording backend: its size by the item
// count, what Escape and the clicks do to it, the loading and empty texts,
// the cells with their models and levels, the two window styles, and the
// frame step that takes the panel's clicks and draws it above the windows.
#include "game/AnnouncedItemsPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/InputState.h"
#include "tests/net/SentRequestCapture.h"
#include "tests/ui/KitTestSupport.h"
#include "tools/writers/CustomFeatureWriter.h"
#include "ui/ChatDrawing.h"
#include "ui/kit/DeferredDraws.h"
#include "ui/kit/UI3DRenderMng.h"
#include "ui/kit/WindowFrame.h"

namespace qx::game {
namespace announced_items_panel_test {

using test::MakeItemBytes;

// One recorded model draw. The defaulted comparison is exact on the floats, which holds because
// the expected cell positions are whole numbers.
struct Model {
  float x, y, w, h;
  int type, level;
  bool operator==(const Model&) const = default;
};

// Drives a real board and reads the result back from three recorders: rectangles and colours in
// draw_, strings in text_, item models in models_. The recorders keep adding up over several
// draws, so a test that draws twice clears what it wants to compare afresh.
class AnnouncedItemsPanelTest : public network::testing::SentRequestTest {
 protected:
  void SetUp() override {
    SentRequestTest::SetUp();
    clock_.nowMs = 5000;
    ui::SetKitDrawLayer(&draw_);
    ui::SetKitTextRenderer(&text_);
    // The hook captures this fixture, so TearDown has to reset it before the fixture is destroyed.
    // The arguments left unnamed play no part in the checks.
    ui::GetItem3DHooks().renderItemClipped = [this](float x, float y, float w, float h, int type, int level, int,
                                                     int, bool) { models_.push_back({x, y, w, h, type, level}); };
    client::ResetInput();
  }
  void TearDown() override {
    // A test that stops at a failed assertion can leave a draw queued; dropping it keeps it from
    // running later, when board_ no longer exists.
    ui::ClearDeferredDraws();
    ui::ResetItem3DHooks();
    ui::SetKitDrawLayer(nullptr);
    ui::SetKitTextRenderer(nullptr);
    // Pointer and button state is global, and the last test ends with the left button still marked
    // as pressed.
    client::ResetInput();
    SentRequestTest::TearDown();
  }
  // Opens the panel on Bardo's list and, unless loading, lets the list arrive.
  void Open(const std::vector<test::ItemBytes12>& items, bool arrive = true) {
    // The request comes first because it opens the panel under this name; stopping here, with
    // arrive false, leaves the board in its loading state.
    board_.RequestAnnouncedItems("Bardo");
    TakeSentFrames();
    // The built list is a temporary that lives until the end of this statement, so its data
    // pointer stays valid for the whole Receive call.
    if (arrive)
      board_.Receive(test::MakeAnnouncedItemsList("Bardo", static_cast<int>(items.size()), items).data(), 208);
  }
  // Gives the strings in drawing order, over all draws since text_.calls was last cleared.
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const ui::kittest::TextCall& call : text_.calls) out.push_back(call.text);
    return out;
  }
  // The colour alpha each 40 x 58 cell body was filled with, in order.
  std::vector<float> CellAlphas() const {
    // A rectangle record is matched with the last colour set before it, so the calls are walked in
    // order. A cell filled before any colour was set would show up as -1.
    std::vector<float> out;
    float alpha = -1;
    for (const ui::kittest::DrawCall& call : draw_.calls) {
      if (call.kind == "setcolor") alpha = call.a;
      if (call.kind == "rect" && call.w == 40 && call.h == 58) out.push_back(alpha);
    }
    return out;
  }

  // Each test gets its own board, and it starts closed, which the frame step test relies on for
  // its first update.
  ItemLinkBoard board_;
  ui::kittest::RecordingDrawLayer draw_;
  ui::kittest::FixedAdvanceText text_;
  std::vector<Model> models_;
};

// The height is 30 plus 58 for each started row of six, with one row as the minimum. Seven items
// need two rows, 30 + 2 * 58 = 146, while no items still give 88, which leaves room for the
// loading or empty line.
TEST_F(AnnouncedItemsPanelTest, TheBoxGrowsByRowsOfSixCells) {
  struct Case {
    int count, height;
  } cases[] = {{0, 88}, {1, 88}, {6, 88}, {7, 146}, {12, 146}, {16, 204}};
  for (const Case& c : cases) {
    const AnnouncedItemsRect r = AnnouncedItemsPanelRect(c.count);
    EXPECT_EQ(r.x, 10);
    EXPECT_EQ(r.y, 90);
    EXPECT_EQ(r.width, 256);
    EXPECT_EQ(r.height, c.height) << c.count;
  }
  // Cells touch without a gap: 40 to the right and 58 down for each step from (18, 112). Index 5
  // is at 18 + 5 * 40 = 218, and index 6 wraps to x 18 and y 112 + 58 = 170.
  const AnnouncedItemsRect first = AnnouncedItemCell(0), sixth = AnnouncedItemCell(5), seventh = AnnouncedItemCell(6);
  EXPECT_EQ(std::vector<int>({first.x, first.y, first.width, first.height}), std::vector<int>({18, 112, 40, 58}));
  EXPECT_EQ(std::vector<int>({sixth.x, sixth.y}), std::vector<int>({218, 112}));
  EXPECT_EQ(std::vector<int>({seventh.x, seventh.y}), std::vector<int>({18, 170}));
}

TEST_F(AnnouncedItemsPanelTest, EscapeARightClickInsideOrTheCloseBoxCloseIt) {
  // The close box is hit at x 254. The click at 261.5 misses it but is still left of the panel's
  // edge at 10 + 256 = 266, so it is consumed instead of passing to what lies beneath.
  struct Case {
    const char* why;
    float x, y;
    bool escape, left, right;
    AnnouncedItemsAction action;
  } cases[] = {
      {"escape anywhere", 600, 500, true, false, false, AnnouncedItemsAction::kClosed},
      {"a right click inside", 100, 120, false, false, true, AnnouncedItemsAction::kClosed},
      {"a left click on the close box", 10 + 256 - 17 + 5, 90 + 3 + 5, false, true, false,
       AnnouncedItemsAction::kClosed},
      {"a left click on a cell", 30, 130, false, true, false, AnnouncedItemsAction::kConsumed},
      {"a left click just right of the close box", 10 + 256 - 5 + 0.5f, 95, false, true, false,
       AnnouncedItemsAction::kConsumed},
      {"a left click outside", 300, 130, false, true, false, AnnouncedItemsAction::kNone},
      {"a right click outside", 300, 130, false, false, true, AnnouncedItemsAction::kNone},
      {"the pointer inside, no button", 30, 130, false, false, false, AnnouncedItemsAction::kNone},
  };
  for (const Case& c : cases) {
    Open({MakeItemBytes(1)});
    // All cases share one board, so the clock moves on by the request gap to let the next pass ask
    // for the list again.
    clock_.nowMs += kAnnouncedItemsRequestGapMs;
    // Without this check a list that failed to open would look the same as one that the input had
    // closed.
    ASSERT_TRUE(board_.ListOpen()) << c.why;
    EXPECT_EQ(HandleAnnouncedItemsInput(board_, {c.x, c.y, c.escape, c.left, c.right}), c.action) << c.why;
    // A consumed click and an ignored one both leave the list open; they differ in whether other
    // windows may still use the click.
    EXPECT_EQ(board_.ListOpen(), c.action != AnnouncedItemsAction::kClosed) << c.why;
    if (!board_.ListOpen()) {
      EXPECT_TRUE(board_.ListItems().empty()) << c.why << ": its items go";
    }
  }
  // The last case left the list open. Once it is closed, even Escape and both buttons together
  // over the old cell area must give kNone.
  board_.CloseList();
  EXPECT_EQ(HandleAnnouncedItemsInput(board_, {30, 130, true, true, true}), AnnouncedItemsAction::kNone)
      << "a closed panel takes nothing";
}

TEST_F(AnnouncedItemsPanelTest, LoadingThenAnEmptyListShowTheirLineOnly) {
  // The list is requested but not delivered, so the first draw sees the loading state.
  Open({}, false);
  DrawAnnouncedItemsPanel(board_, 0, 0, false);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Itens anunciados - Bardo", "X", "Carregando..."}));
  EXPECT_EQ(text_.calls[0].w, 256) << "the title centred over the box";
  EXPECT_EQ(text_.calls[2].textColor, ui::chat::Rgba(200, 200, 200, 255));
  // The second draw would otherwise be appended to the first one's strings and the whole-vector
  // comparison would fail.
  text_.calls.clear();
  board_.Receive(test::MakeAnnouncedItemsList("Bardo", 0, {}).data(), 208);
  DrawAnnouncedItemsPanel(board_, 0, 0, false);
  // The accented letter is expected as its two UTF-8 bytes. The second escape ends by itself
  // because the following l is not a hex digit.
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Itens anunciados - Bardo", "X",
                                               "Nenhum item anunciado nos \xC3\xBAltimos 30 min"}));
  // Neither the models nor the rectangles were cleared between the draws, so these two checks
  // cover the loading state and the empty state together.
  EXPECT_TRUE(models_.empty());
  EXPECT_TRUE(CellAlphas().empty());
}

TEST_F(AnnouncedItemsPanelTest, CellsShowTheModelsTheLevelsAndThePointedCellLighter) {
  std::vector<test::ItemBytes12> items;
  // Types run from 1 to 7 so that a model tells which item it came from. The level sits above the
  // low three bits of its byte, so level 9 is stored as 72; only the second item has one.
  for (int i = 0; i < 7; ++i) items.push_back(MakeItemBytes(i + 1, static_cast<uint8_t>((i == 1 ? 9 : 0) << 3), 10));
  Open(items);
  ASSERT_EQ(board_.ListItems().size(), 7u);
  const AnnouncedItemsRect second = AnnouncedItemCell(1);
  // Five units in from the corner of the second cell, at (63, 117), so exactly that cell counts as
  // pointed at.
  const float mx = static_cast<float>(second.x + 5), my = static_cast<float>(second.y + 5);
  EXPECT_EQ(AnnouncedItemUnderPointer(board_, mx, my), 1);
  EXPECT_EQ(AnnouncedItemUnderPointer(board_, 300, 300), -1);
  // The right and bottom edges are exclusive. Seven items make a box from x 10 to 266 and y 90 to
  // 236, so 265 and 235 are inside while 266 and 236 are outside.
  EXPECT_TRUE(IsPointerOverAnnouncedItemsPanel(board_, 265, 90 + 145));
  EXPECT_FALSE(IsPointerOverAnnouncedItemsPanel(board_, 266, 100)) << "right of the box";
  EXPECT_FALSE(IsPointerOverAnnouncedItemsPanel(board_, 100, 90 + 146)) << "below its two rows";
  DrawAnnouncedItemsPanel(board_, mx, my, false);

  // The pointed cell, second in drawing order, gets the lower alpha; the other six keep 0.55.
  EXPECT_EQ(CellAlphas(), (std::vector<float>{0.55f, 0.25f, 0.55f, 0.55f, 0.55f, 0.55f, 0.55f}));
  ASSERT_EQ(models_.size(), 7u);
  // Insetting (18, 112, 40, 58) by 3 on each side gives (21, 115, 34, 52).
  EXPECT_EQ(models_[0], (Model{21, 115, 34, 52, 1, 0})) << "the cell inset by 3";
  // The model hook gets the level byte still shifted, 72, although the label drawn for the same
  // item reads +9.
  EXPECT_EQ(models_[1].level, 9 << 3);
  EXPECT_EQ(models_[6], (Model{21, 173, 34, 52, 7, 0})) << "the second row";
  const std::vector<std::string> texts = Texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "+9"), 1) << "only a levelled item shows its level";
  for (const ui::kittest::TextCall& call : text_.calls)
    if (call.text == "+9") {
      EXPECT_EQ(call.textColor, ui::chat::Rgba(255, 204, 51, 255));
    }
}

TEST_F(AnnouncedItemsPanelTest, TheFramedLookDrawsTheWindowFrameInsteadOfTheBlackBox) {
  Open({MakeItemBytes(1)});
  DrawAnnouncedItemsPanel(board_, 0, 0, true);
  bool frame = false;
  // One quad with the frame's panel texture is enough; the number and order of the frame's quads
  // are left open.
  for (const ui::kittest::DrawCall& call : draw_.Quads()) frame = frame || call.texture == ui::kWindowFramePanelTexture;
  EXPECT_TRUE(frame);
  const std::vector<std::string> texts = Texts();
  // Counting instead of checking a fixed position keeps this independent of the order in which the
  // frame draws its texts.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Itens anunciados - Bardo"), 1);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "X"), 0) << "the frame draws its own close button";
}

// One update handles the input at once but only queues the drawing, which happens when the
// deferred draws run. The checks between the two calls keep that split.
TEST_F(AnnouncedItemsPanelTest, TheFrameStepTakesItsClicksAndDrawsAboveTheWindows) {
  UpdateAnnouncedItemsPanel(board_);
  ui::RunDeferredDraws();
  EXPECT_TRUE(text_.calls.empty()) << "nothing while closed";

  Open({MakeItemBytes(1)});
  // The point (30, 130) lies in the first cell, so the left click is consumed and the panel stays
  // open for the next steps.
  client::PointerX = 30;
  client::PointerY = 130;
  client::LeftButtonPressed = 1;
  UpdateAnnouncedItemsPanel(board_);
  // Zeroing the global press flag is how the click is kept from whatever reads the input
  // afterwards.
  EXPECT_EQ(client::LeftButtonPressed, 0) << "the click is the panel's";
  EXPECT_TRUE(text_.calls.empty()) << "drawn after every window";
  ui::RunDeferredDraws();
  ASSERT_FALSE(text_.calls.empty());
  EXPECT_EQ(text_.calls[0].text, "Itens anunciados - Bardo");

  text_.calls.clear();
  // The pointer still rests on the first cell, so this is a right click inside the box and closes
  // the list.
  client::RightButtonPressed = 1;
  UpdateAnnouncedItemsPanel(board_);
  EXPECT_EQ(client::RightButtonPressed, 0);
  EXPECT_FALSE(board_.ListOpen());
  ui::RunDeferredDraws();
  EXPECT_TRUE(text_.calls.empty()) << "a closed panel is not drawn";

  // The list is closed by now and the pointer is also far right of the box's edge at 266, so the
  // press flag must stay at 1.
  client::PointerX = 600;
  client::LeftButtonPressed = 1;
  UpdateAnnouncedItemsPanel(board_);
  EXPECT_EQ(client::LeftButtonPressed, 1) << "a click elsewhere stays the other windows'";
}

}  // namespace announced_items_panel_test
}  // namespace qx::game
