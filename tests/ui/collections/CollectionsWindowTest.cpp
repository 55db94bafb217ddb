// The collections window made by the window system with the main scene's
// windows, on the recording draw layer with a scripted mouse: the item grid's
// rows, scroll bar and wheel, the class drop-down, the held item's
// registration box with Escape and "Sim", the sets page's list, claim button
// and labels, and the close mark.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/VirtualKeys.h"
#include "tests/ui/ShopTestSupport.h"
#include "tools/writers/CollectionsAndSoulFrameWriter.h"
#include "ui/character/CharacterSheetHooks.h"
#include "ui/collections/CollectionStore.h"
#include "ui/collections/NewUICollections.h"
#include "ui/inventory/NewUIPickedItem.h"

namespace qx::ui::kittest {
namespace collections_window_test {

using namespace qx::ui::collections;
using test::CollectionPiece;

// Drives the collections window as the window manager would, by setting the global mouse and key
// state and calling its update methods, and checks its state, the recorded draw calls and the chat
// lines sent. Frames go into the shared collection store, which the window reads when it is drawn,
// so a test feeds sets, draws, and then looks at texts and cells. An update method returns false
// when the window used the event and true when it passes on. Store, window maker, sheet hooks and
// input flags are global, so the fixture and the helpers put them back.
test::CollectionSetFields Set(int32_t id, std::vector<test::CollectionPieceFields> pieces, uint8_t active = 0) {
  test::CollectionSetFields set;
  set.id = id;
  set.name = "Set " + std::to_string(id);
  set.bonusActive = active;
  set.bonusText = "+5% HP  +10 Defesa";
  set.pieces = std::move(pieces);
  return set;
}

void Feed(const std::vector<test::CollectionSetFields>& sets) {
  const test::Bytes frame = test::MakeCollectionListFrame(sets);
  ReceiveCollectionList(frame.data(), static_cast<int>(frame.size()));
}

class CollectionsWindowTest : public ShopWindowFixture {
 protected:
  // The window's maker has to be registered before the shop windows are set up, because that step
  // makes the windows.
  CollectionsWindowTest() {
    ResetCollectionStore();
    RegisterCollectionsWindow();
    SetUpShopWindows();
  }
  // The windows go first, while the store and the hooks they use are still in place; the maker and
  // hooks are cleared afterwards so that later fixtures start without them.
  ~CollectionsWindowTest() override {
    TearDownShopWindows();
    SetWindowMaker(kCollectionsWindowId, nullptr);
    character::ResetCharacterSheetHooks();
    ResetCollectionStore();
  }
  // These checks stand here and not in the constructor because a fatal assertion needs a void
  // function, and one that fails in SetUp keeps the test body from running on a null window.
  void SetUp() override {
    ASSERT_NE(GetCollections(), nullptr);
    System().Show(kCollectionsWindowId);
    ASSERT_TRUE(Window().IsVisible());
  }
  static CNewUICollections& Window() { return *GetCollections(); }
  // Both recordings are emptied first, so Drew and the searches through draw.calls see a single
  // frame and not texts left from an earlier state.
  void Draw() {
    draw.calls.clear();
    text.calls.clear();
    Window().Render();
  }
  // Looks for a whole line, not a part of one, in the frame recorded by the last Draw.
  bool Drew(const std::string& line) const {
    return std::any_of(text.calls.begin(), text.calls.end(), [&](const TextCall& c) { return c.text == line; });
  }
  // A press of the left button at the window point, as the window manager hands it on.
  bool PressAt(int dx, int dy) {
    MoveMouse(static_cast<float>(Window().X() + dx), static_cast<float>(Window().Y() + dy));
    client::LeftButtonPressed = 1;
    client::LeftButtonDown = 1;
    const bool passed = Window().UpdateMouseEvent();
    // Both flags are cleared again whether or not the window used the press up, so the next update
    // does not see a second click. No update runs with the button up, which matters for the drag
    // test.
    client::LeftButtonPressed = 0;
    client::LeftButtonDown = 0;
    return passed;
  }
  bool WheelAt(int dx, int dy, int steps) {
    MoveMouse(static_cast<float>(Window().X() + dx), static_cast<float>(Window().Y() + dy));
    client::WheelSteps = steps;
    const bool passed = Window().UpdateMouseEvent();
    client::WheelSteps = 0;
    return passed;
  }
  // The key states are updated after the press and again after the release, so that two calls in a
  // row count as two separate presses.
  bool Escape() {
    client::GetInputState().SetKey(static_cast<int>(client::platform::VK_ESCAPE), true);
    UpdateKeyStates();
    const bool passed = Window().UpdateKeyEvent();
    client::GetInputState().SetKey(static_cast<int>(client::platform::VK_ESCAPE), false);
    UpdateKeyStates();
    return passed;
  }
  std::vector<std::string> Lines() {
    std::vector<std::string> out;
    // Chat lines carry head 0x00; requests of other kinds, such as those an item move may cause,
    // are left out.
    for (const ChatRequest& r : Sent())
      if (r.head == 0x00) out.push_back(TextOf(r));
    return out;
  }
};

TEST_F(CollectionsWindowTest, TheItemGridRowsScrollAndItsBarFollowThePieceCount) {
  std::vector<test::CollectionSetFields> sets;
  // Seventeen sets of one helm each make 17 cells, five to a row, hence four rows with two pieces
  // in the last. Just the last helm is registered.
  for (int i = 0; i < 17; ++i) sets.push_back(Set(i, {CollectionPiece(0, i, i == 16)}));
  Feed(sets);
  Draw();
  EXPECT_EQ(Window().ItemRows(), 4);
  EXPECT_EQ(Window().HoverCells().size(), 15u) << "three rows of five";
  EXPECT_EQ(Window().Icons().Icons().size(), 15u);
  EXPECT_TRUE(Drew("Item 7/0"));
  const float barX = static_cast<float>(Window().X() + 428);
  const auto thumb = std::find_if(draw.calls.begin(), draw.calls.end(),
                                  [&](const DrawCall& c) { return c.kind == "rect" && c.x == barX; });
  ASSERT_NE(thumb, draw.calls.end()) << "four rows draw the scroll bar";
  // The thumb shrinks as rows are added; the integer division gives 193 for four rows.
  EXPECT_EQ(thumb->h, 774 / 4);

  // The pointer over the second cell: its tooltip record carries the piece's bytes.
  MoveMouse(static_cast<float>(Window().X() + 26 + 82 + 30), static_cast<float>(Window().Y() + 119 + 30));
  // The tooltip record is filled while drawing, so moving the mouse has no effect on it until the
  // next Draw.
  Draw();
  EXPECT_EQ(Window().TooltipItem().Type, 7 * 512 + 1);
  EXPECT_EQ(Window().TooltipItem().Level, GetCollectionStore().sets[1].slots[0].LevelByte());
  MoveMouse(static_cast<float>(Window().X() + 300), static_cast<float>(Window().Y() + 80));
  Draw();
  EXPECT_EQ(Window().TooltipItem().Type, 7 * 512 + 1) << "no cell under the pointer keeps the last record";

  // A negative step scrolls down by one row, and the wheel event is used up.
  EXPECT_FALSE(WheelAt(100, 200, -1));
  EXPECT_EQ(Window().ItemScroll(), 1);
  EXPECT_FALSE(WheelAt(100, 200, -1));
  EXPECT_EQ(Window().ItemScroll(), 1) << "clamped at rows - 3";
  Draw();
  // Scrolled by one, the grid shows pieces 5 to 16: two full rows and the two of the last.
  EXPECT_EQ(Window().HoverCells().size(), 12u) << "the last row holds two pieces";
  EXPECT_TRUE(Drew("Item 7/16"));

  // The next kind has no piece; a press the window took is used up, so a
  // held button steps once.
  MoveMouse(static_cast<float>(Window().X() + 330), static_cast<float>(Window().Y() + 70));
  // The flag is set by hand because PressAt clears it afterwards, which would hide whether the
  // window itself used the press up.
  client::LeftButtonPressed = 1;
  EXPECT_FALSE(Window().UpdateMouseEvent());
  EXPECT_EQ(client::LeftButtonPressed, 0);
  EXPECT_TRUE(Window().UpdateMouseEvent()) << "a resting pointer with the button up passes on";
  EXPECT_EQ(Window().SlotKind(), 1);
  // Choosing another kind also returns the grid to its top; the scroll stood at 1 until this
  // press.
  EXPECT_EQ(Window().ItemScroll(), 0);
  Draw();
  EXPECT_TRUE(Drew("Nenhum item para esta classe."));
  EXPECT_TRUE(Window().HoverCells().empty());
}

TEST_F(CollectionsWindowTest, TheClassDropDownSetsTheFilterAndResetsBothScrollsOnly) {
  std::vector<test::CollectionSetFields> sets;
  for (int i = 0; i < 17; ++i) sets.push_back(Set(i, {CollectionPiece(0, i)}));
  Feed(sets);
  Draw();
  // The grid is scrolled first, so the 0 expected after choosing a class can come from nothing but
  // the reset.
  WheelAt(100, 200, -1);
  ASSERT_EQ(Window().ItemScroll(), 1);
  // Eight units a letter here: the longest class name is cut to stay in the header.
  EXPECT_TRUE(Drew("Todas as."));
  EXPECT_FALSE(PressAt(340, 40));
  ASSERT_TRUE(Window().ClassListOpen());
  Draw();
  EXPECT_TRUE(Drew("Invocadora"));
  // The open list starts at y 51 with 15 units a row. The press at 51 + 30 + 5 = 86 falls into the
  // third row, whose index 2 becomes the filter.
  EXPECT_FALSE(PressAt(340, 51 + 15 * 2 + 5));
  EXPECT_FALSE(Window().ClassListOpen());
  EXPECT_EQ(Window().ClassFilter(), 2);
  EXPECT_EQ(Window().ItemScroll(), 0);
  EXPECT_EQ(Window().Tab(), kCollectionsTabItems);
  Draw();
  EXPECT_TRUE(Drew("Cavaleiro"));
  EXPECT_TRUE(Drew("Nenhum item para esta classe.")) << "an empty item table lets no class wear them";

  // Escape closes the drop-down first, then the window.
  PressAt(340, 40);
  // With the list open the key is used up by closing it, and the window stays visible.
  EXPECT_FALSE(Escape());
  EXPECT_FALSE(Window().ClassListOpen());
  EXPECT_TRUE(Window().IsVisible());
}

TEST_F(CollectionsWindowTest, AHeldInventoryItemAsksFirstAndGoesBackToItsCell) {
  Feed({Set(1, {CollectionPiece(0, 1)})});
  Sent();
  // A fatal assertion inside the helper returns from the helper alone; the wrapper stops this test
  // too, so it does not go on without a held item.
  ASSERT_NO_FATAL_FAILURE(HoldInventoryItem(0, 7 * 512 + 1));
  EXPECT_FALSE(PressAt(60, 300));
  EXPECT_TRUE(Window().ConfirmOpen());
  // Cell 0 of the inventory is slot 22 for the server. The box remembers this slot, not the item,
  // so the item has to lie in its cell again when the command is sent.
  EXPECT_EQ(Window().ConfirmSlot(), 22);
  EXPECT_EQ(GetPickedItem(), nullptr) << "the item is back in its cell";
  EXPECT_NE(Inventory()->FindItem(0), nullptr);
  Draw();
  EXPECT_TRUE(Drew("à coleção?"));
  EXPECT_FALSE(Escape());
  EXPECT_FALSE(Window().ConfirmOpen());
  // No registration is pending any more, which -1 stands for.
  EXPECT_EQ(Window().ConfirmSlot(), -1);
  EXPECT_TRUE(Lines().empty()) << "Escape sends nothing";

  ASSERT_NO_FATAL_FAILURE(HoldInventoryItem(0, 7 * 512 + 1));
  PressAt(60, 300);
  ASSERT_TRUE(Window().ConfirmOpen());
  EXPECT_FALSE(PressAt(250, 170)) << "the box holds every other press";
  EXPECT_TRUE(Window().ConfirmOpen());
  network::ResetChatRequestState();
  // The box of 164 by 72 is centred in the window, and its buttons are found from its corner: 20
  // right and 50 down is "Sim".
  const int bx = (kCollectionsWidth - 164) / 2, by = (kCollectionsHeight - 72) / 2;
  EXPECT_FALSE(PressAt(bx + 20, by + 50));
  EXPECT_FALSE(Window().ConfirmOpen());
  EXPECT_EQ(Lines(), std::vector<std::string>{"/collection add 22"});
}

TEST_F(CollectionsWindowTest, CtrlAndARightClickOnAnInventoryItemRegisterItWhileTheWindowIsOpen) {
  Feed({Set(1, {CollectionPiece(0, 1)})});
  System().Show(kInventoryWindowId);
  Sent();
  network::ResetChatRequestState();
  // Key 0x11 is Ctrl. It is set in the global input state and must be released below, or later
  // tests would run with it held.
  client::GetInputState().SetKey(0x11, true);
  UpdateKeyStates();
  std::vector<std::string> lines;
  for (const ChatRequest& r : RightClickInventoryItem(3, 7 * 512 + 1))
    if (r.head == 0x00) lines.push_back(TextOf(r));
  client::GetInputState().SetKey(0x11, false);
  UpdateKeyStates();
  // The item lies in cell 3, so the slot is 22 + 3 = 25. No confirmation is asked on this path:
  // the line goes out with the click.
  EXPECT_EQ(lines, std::vector<std::string>{"/collection add 25"});
}

TEST_F(CollectionsWindowTest, TheSetsPageListsClaimsAndLabelsItsSets) {
  // The four sets cover the states of the claim button: complete and already active, one piece of
  // two, complete but unclaimed, and nothing registered.
  Feed({Set(10, {CollectionPiece(1, 1, true), CollectionPiece(2, 1, true)}, 1),
        Set(11, {CollectionPiece(1, 2, true), CollectionPiece(2, 2)}),
        Set(12, {CollectionPiece(1, 3, true), CollectionPiece(3, 3, true)}),
        Set(13, {CollectionPiece(4, 4)})});
  Sent();
  EXPECT_FALSE(PressAt(14 + 80 + 10, 40));
  ASSERT_EQ(Window().Tab(), kCollectionsTabSets);
  Draw();
  EXPECT_TRUE(Drew("Bônus ativo"));
  EXPECT_TRUE(Drew("+10 Defesa"));
  const float barX = static_cast<float>(Window().X() + 117);
  const auto thumb = std::find_if(draw.calls.begin(), draw.calls.end(),
                                  [&](const DrawCall& c) { return c.kind == "rect" && c.x == barX; });
  ASSERT_NE(thumb, draw.calls.end()) << "four sets draw the list's scroll bar";
  EXPECT_EQ(thumb->h, 208);

  // The character sheet's collections tooltip reads the claimed bonuses.
  const std::vector<character::CollectionRecord> records = character::GetCharacterSheetHooks().collections();
  // The records are indexed below, so a wrong count has to end the test here.
  ASSERT_EQ(records.size(), 4u);
  EXPECT_TRUE(records[0].completed);
  EXPECT_FALSE(records[2].completed) << "complete but not claimed";
  EXPECT_EQ(records[0].bonusText, "+5% HP  +10 Defesa");

  network::ResetChatRequestState();
  EXPECT_FALSE(PressAt(330, 160));
  EXPECT_TRUE(Lines().empty()) << "an active bonus ignores the claim button";
  // The list's rows are 94 units high and start at y 60, so y 164 lies in the second row and y 258
  // in the third.
  PressAt(20, 60 + 94 + 10);
  EXPECT_EQ(Window().SelectedSet(), 1);
  Draw();
  EXPECT_TRUE(Drew("Faltam 1 de 2"));
  PressAt(330, 160);
  EXPECT_TRUE(Lines().empty());
  PressAt(20, 60 + 2 * 94 + 10);
  Draw();
  EXPECT_TRUE(Drew("RESGATAR BÔNUS"));
  PressAt(330, 160);
  // The command carries the set's id, 12, and not its position 2 in the list.
  EXPECT_EQ(Lines(), std::vector<std::string>{"/collection claim 12"});

  EXPECT_FALSE(WheelAt(50, 100, -1));
  EXPECT_EQ(Window().SetScroll(), 1);
  // A filter that lists none of the selected set's pieces selects the first listed one.
  Feed({Set(20, {CollectionPiece(1, 1)})});
  Draw();
  // The selection stood at 2 and the scroll at 1, both beyond the single set now stored, so
  // drawing has to bring them back to 0.
  EXPECT_EQ(Window().SelectedSet(), 0);
  EXPECT_EQ(Window().SetScroll(), 0);
}

// A caption on a plate (a tab, the class filter, a piece's or set's name, a
// kind's heading, the claim button) is laid out in the plate's own box, so
// it stands in the middle of its plate instead of hanging from its top edge
// down over the plate's bottom.
TEST_F(CollectionsWindowTest, EveryCaptionOnAPlateIsCentredInThePlatesBox) {
  // Both sets are complete and unclaimed, so the claim button shows its claim caption on the
  // second page.
  Feed({Set(10, {CollectionPiece(0, 1, true), CollectionPiece(2, 1, true)}),
        Set(11, {CollectionPiece(0, 2, true), CollectionPiece(3, 2, true)})});
  // A caption passes if some plate of the same frame has exactly its box. Exact float comparison
  // works because these are small whole numbers. The height of at least 12 rules out a flat or
  // empty text box that happens to match.
  const auto onItsPlate = [&](const TextCall& caption) {
    return caption.h >= 12 && std::any_of(draw.calls.begin(), draw.calls.end(), [&](const DrawCall& plate) {
             return (plate.kind == "bitmap" || plate.kind == "color" || plate.kind == "rect") &&
                    plate.x == static_cast<float>(caption.x) && plate.y == static_cast<float>(caption.y) &&
                    plate.w == static_cast<float>(caption.w) && plate.h == static_cast<float>(caption.h);
           });
  };
  // The captions are looked up in the last recorded frame, so the page has to be drawn before each
  // call. The assertion inside leaves just this lambda, and the test goes on with the next group.
  const auto expectOnPlates = [&](const std::vector<std::string>& captions) {
    for (const std::string& caption : captions) {
      SCOPED_TRACE(caption);
      const auto call = std::find_if(text.calls.begin(), text.calls.end(),
                                     [&](const TextCall& c) { return c.text == caption; });
      ASSERT_NE(call, text.calls.end());
      EXPECT_TRUE(onItsPlate(*call)) << "drawn at " << call->x << "," << call->y << " " << call->w << "x" << call->h;
    }
  };
  Draw();
  std::vector<std::string> pieceNames;
  // Names are picked out by their place and their width of 78 rather than by their text, so the
  // check holds even where a name was shortened to fit.
  for (const TextCall& c : text.calls)
    if (c.y > Window().Y() + 100 && c.y < Window().Y() + 120 && c.w == 78) pieceNames.push_back(c.text);
  ASSERT_FALSE(pieceNames.empty()) << "the pieces' names are drawn";
  expectOnPlates(pieceNames);
  expectOnPlates({"Todos os itens", "Conjuntos", "+ Adicionar"});
  EXPECT_FALSE(PressAt(14 + 80 + 10, 40));
  ASSERT_EQ(Window().Tab(), kCollectionsTabSets);
  Draw();
  expectOnPlates({"Set 10", "Set 11", "RESGATAR BÔNUS"});
}

TEST_F(CollectionsWindowTest, TheCloseMarkAndEscapeHideTheWindowAndPressesStayInside) {
  Feed({Set(1, {CollectionPiece(0, 1)})});
  client::RightButtonPressed = 1;
  MoveMouse(static_cast<float>(Window().X() + 200), static_cast<float>(Window().Y() + 300));
  EXPECT_FALSE(Window().UpdateMouseEvent());
  EXPECT_EQ(client::RightButtonPressed, 0) << "a right press inside is swallowed";
  MoveMouse(static_cast<float>(Window().X() - 50), static_cast<float>(Window().Y()));
  EXPECT_TRUE(Window().UpdateMouseEvent()) << "outside the window the mouse goes on";
  // The title bar drags the window, held 2 units inside the screen's edge.
  EXPECT_FALSE(PressAt(100, 10));
  const int width = static_cast<int>(client::GetScreenWidth());
  // The press above began the drag and PressAt cleared the flag without an update, so the window
  // has not seen a release. Setting it again before the next update continues the same drag.
  client::LeftButtonDown = 1;
  MoveMouse(static_cast<float>(width + 300), 10);
  EXPECT_FALSE(Window().UpdateMouseEvent());
  EXPECT_EQ(Window().X(), width - 2 - kCollectionsWidth);
  // The window was gripped 10 units below its top, so a pointer at y 10 asks for a top edge of 0,
  // and the limit makes it 2.
  EXPECT_EQ(Window().Y(), 2);
  client::LeftButtonDown = 0;
  MoveMouse(0, 0);
  // This update with the button up is what ends the drag; without it the next move would still
  // pull the window along.
  Window().UpdateMouseEvent();
  const int keptX = Window().X();
  client::LeftButtonDown = 1;
  MoveMouse(10, 300);
  Window().UpdateMouseEvent();
  EXPECT_EQ(Window().X(), keptX) << "the drag ended with the button";
  client::LeftButtonDown = 0;

  // The close mark lies in the title bar's height, yet a press on it hides the window instead of
  // starting a drag.
  EXPECT_FALSE(PressAt(415, 15));
  EXPECT_FALSE(Window().IsVisible());
  System().Show(kCollectionsWindowId);
  EXPECT_FALSE(Escape());
  EXPECT_FALSE(Window().IsVisible());
  EXPECT_TRUE(Escape()) << "a hidden window lets Escape pass";
}

}  // namespace collections_window_test
}  // namespace qx::ui::kittest
