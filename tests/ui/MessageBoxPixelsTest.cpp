// Message boxes on a real GL context with the classic text renderer: two
// boxes raised in one frame show only the first; a scripted click on its OK
// button walks the button through its states, closes the box over the
// manager's frames and lets the second box draw. The wrap is checked with
// the real measurer and a fixture font. The small windows drawn beside the
// boxes (window menu, options, chat log, the editor box, the number
// renderer's digits) are read back here too.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "app/UiFonts.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/GraphicsBackendServices.h"
#include "graphics/OpenGLBackendServices.h"
#include "graphics/RenderPasses.h"
#include "tools/writers/IniWriter.h"
#include "tools/writers/MessageBoxPictureWriter.h"
#include "tools/writers/WrappedImageWriter.h"
#include "tests/ui/ClassicWindowPixelFixture.h"
#include "tests/ui/KitTestSupport.h"
#include "tests/graphics/UiFrameCapture.h"
#include "text/LanguageService.h"
#include "text/UIRenderText.h"
#include "ui/ItemMessageBoxes.h"
#include "ui/KeyPadMsgBox.h"
#include "ui/itemwindows/GemMixState.h"
#include "ui/mix/GemIntegrationBoxes.h"
#include "ui/MessageBoxManager.h"
#include "ui/ChatLogWindow.h"
#include "ui/MakeRenderMessageBox.h"
#include "ui/NewUIManager.h"
#include "ui/NewUIRenderNumber.h"
#include "ui/OptionWindow.h"
#include "ui/SystemMenuMsgBox.h"
#include "ui/boxes/EventResultBoards.h"
#include "ui/events/MatchFactory.h"
#include "world/maps/MapManager.h"
#include "ui/WindowMenu.h"
#include "text/GlobalText.h"
#include "ui/UIWindowPlacement.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitClassicText.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/KitText.h"
#include "ui/kit/MessageBoxHelpers.h"
#include "ui/kit/PanelFrames.h"
#include "tests/support/MouseButtonEvents.h"

namespace qx::ui {
namespace message_box_pixels_test {

namespace gfx = client::graphics;

// Positions in the tests are literal pixels of this screen size: a box 230 wide is centred at (640
// - 230) / 2 = 205, and other sums start from 480. With another size the fixed sample points would
// miss their pictures.
constexpr int kWidth = 640;
constexpr int kHeight = 480;

using Rgb = pixeltest::ClassicWindowPixelFixture::Rgb;

// Three stacked 30-row frames of one colour each: normal, over, pressed.
std::vector<uint8_t> ButtonStrip(const std::array<Rgb, 3>& states, int cellWidth = 54, int cellHeight = 30) {
  std::vector<uint8_t> pixels;
  // Rows run through all three cells, and row / cellHeight picks the colour: with 30-row cells,
  // rows 0 to 29 take the normal state, 30 to 59 the hover state and 60 to 89 the pressed one. The
  // integer division keeps each band one flat colour.
  for (int row = 0; row < 3 * cellHeight; ++row)
    for (int col = 0; col < cellWidth; ++col) {
      const Rgb& c = states[static_cast<size_t>(row / cellHeight)];
      // Four bytes a pixel, fully opaque; Strip tells the PNG encoder the same channel count, so
      // the two have to change together.
      pixels.insert(pixels.end(), {static_cast<uint8_t>(c[0]), static_cast<uint8_t>(c[1]), static_cast<uint8_t>(c[2]), 255});
    }
  return pixels;
}

// Each state has its own colour, so a single pixel read back tells which cell the button drew.
// None of them passes AnyBright, which wants red, green and blue all above 180, so a button can't
// be taken for white text.
constexpr std::array<Rgb, 3> kOkStates = {Rgb{0, 160, 0}, Rgb{200, 200, 0}, Rgb{200, 0, 0}};
// Blue in every state: it tells the cancel button from OK but says nothing of the cancel button's
// own state.
constexpr std::array<Rgb, 3> kCancelStates = {Rgb{0, 0, 200}, Rgb{0, 0, 200}, Rgb{0, 0, 200}};

// Holds the message box manager over the base fixture's window manager and gives the boxes flat
// pictures, so that a test can script the pointer frame by frame and judge the result by single
// pixels. The manager is a singleton shared by all tests, while the windows and pictures are set
// up anew for each.
class MessageBoxPixelsTest : public pixeltest::ClassicWindowPixelFixture {
 protected:
  MessageBoxPixelsTest() : ClassicWindowPixelFixture(kWidth, kHeight) {}
  void SetUp() override {
    ClassicWindowPixelFixture::SetUp();
    // A skip or a failed assertion in the base SetUp only returns from that function, so it has to
    // be asked for here; otherwise the lines below would work on a fixture that was never set up.
    if (IsSkipped() || HasFatalFailure()) return;
    // Boxes left in the singleton by an earlier test are dropped first. The tests count the open
    // boxes, and only the first one draws, so a leftover would hide the box under test.
    CNewUIMessageBoxMng::GetInstance().Release();
    ASSERT_TRUE(CNewUIMessageBoxMng::GetInstance().Create(&windows_));
    // Our own pictures in place of the sample folder's.
    Solid(kMsgBoxBackTexture, {40, 40, 40});
    // The top and middle pieces share one brown and the bottom is darker. A sample near the lower
    // edge therefore shows that the frame was drawn down to its end and not just filled with the
    // middle piece.
    Solid(kMsgBoxTopTexture, {90, 60, 30});
    Solid(kMsgBoxMiddleTexture, {90, 60, 30});
    Solid(kMsgBoxBottomTexture, {60, 40, 20});
    Strip(kMsgBoxPictureOk, kOkStates);
    Strip(kMsgBoxPictureCancel, kCancelStates);
  }
  // The manager was given the address of this fixture's windows_ in SetUp and outlives the
  // fixture, so it has to let go of it after each test.
  void ReleaseWindows() override { CNewUIMessageBoxMng::GetInstance().Release(); }
  void Strip(int32_t number, const std::array<Rgb, 3>& states, int cellWidth = 54, int cellHeight = 30) {
    assets::CGlobalBitmap& table = assets::CGlobalBitmap::GetInstance();
    // The number may already hold a picture, so it is freed before the strip is loaded under it.
    table.UnloadImage(number, true);
    Owns(number);
    const std::vector<uint8_t> png =
        test::EncodePng(cellWidth, 3 * cellHeight, 4, ButtonStrip(states, cellWidth, cellHeight));
    // Nearest filtering keeps the rows of neighbouring cells from blending, so samples close to a
    // button's edge still read the pure colour. The assertion ends only this helper; the calling
    // test goes on to its own checks.
    ASSERT_TRUE(table.LoadImageFromMemory(number, png.data(), png.size(), "strip_" + std::to_string(number) + ".png",
                                          GL_NEAREST, GL_CLAMP_TO_EDGE));
  }
  // One frame: buttons, key table, the window manager's passes and the 2D
  // draw (the windows, then the open box above them); the frame read back.
  std::vector<uint8_t> Frame(float mx, float my, bool down) {
    // The button is set before UpdateKeyStates, so the windows see the change in this same frame.
    // A click therefore takes two calls of Frame at one spot, one with down true and the next with
    // down false.
    qx::test::HoldMouseKey(1, down);
    UpdateKeyStates();
    client::PointerX = mx;
    client::PointerY = my;
    windows_.UpdateMouseEvent();
    windows_.UpdateKeyEvent();
    // Everything is updated before drawing, so the pixels returned show the state this frame's
    // input led to, such as a hover colour on the first frame the pointer is there.
    windows_.Update();
    test::BeginUiFrame();
    windows_.Render();
    windows_.RenderRaised();
    std::vector<uint8_t> pixels = test::EndUiFrame(kWidth, kHeight);
    return pixels;
  }
  // Looks for one near-white pixel anywhere in the rectangle. Text is tested this way because the
  // exact place of a glyph's strokes depends on the font, while the area its line takes does not.
  bool AnyBright(const std::vector<uint8_t>& frame, int x, int y, int w, int h) {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) {
        const Rgb c = At(frame, i, j);
        if (c[0] > 180 && c[1] > 180 && c[2] > 180) return true;
      }
    return false;
  }
};

void ExpectColor(const Rgb& got, const Rgb& want, const char* what) {
  // A difference of up to 3 steps in a channel passes, which leaves room for rounding while
  // drawing. The check is not fatal, so one wrong pixel doesn't keep the later ones from being
  // reported.
  for (size_t c = 0; c < 3; ++c) EXPECT_NEAR(got[c], want[c], 3) << what << " channel " << c;
}

TEST_F(MessageBoxPixelsTest, OnlyTheFirstBoxDrawsAndAnOkClickClosesIt) {
  ASSERT_TRUE(CreateCommonMessageBox("First box", 0xFFFFFFFFu));
  ASSERT_TRUE(CreateConfirmMessageBox("Second box", 0xFFFFFFFFu, 3.0f, nullptr));
  // Centred at (205, 156), 230 x 117; OK at (293, 223) 54 x 30.
  const std::vector<uint8_t> first = Frame(20, 20, false);
  Snapshot(first, "_first");
  ExpectColor(At(first, 210, 160), {90, 60, 30}, "frame top");
  ExpectColor(At(first, 210, 260), {60, 40, 20}, "frame bottom");
  ExpectColor(At(first, 203, 200), {0, 0, 0}, "left of the box");
  ExpectColor(At(first, 300, 230), kOkStates[0], "OK button, normal");
  // A box with two buttons has its OK at x 235 to 289, so x 250 would be green there. Finding the
  // frame's colour shows that the first box has its single button centred: 205 + (230 - 54) / 2 =
  // 293.
  ExpectColor(At(first, 250, 230), {60, 40, 20}, "no cancel button on the first box");
  EXPECT_TRUE(AnyBright(first, 205, 188, 230, 20)) << "the first box's text";

  const std::vector<uint8_t> over = Frame(310, 235, false);
  ExpectColor(At(over, 300, 230), kOkStates[1], "OK button, mouse over");
  const std::vector<uint8_t> pressed = Frame(310, 235, true);
  Snapshot(pressed, "_pressed");
  ExpectColor(At(pressed, 300, 230), kOkStates[2], "OK button, pressed");
  Frame(310, 235, false);  // release: the click, which posts OK
  Frame(20, 20, false);    // OK: the click sound and the close
  // The box that was answered is still in the list after the frame that handles OK and is gone one
  // frame later. The counts of 2 here and 1 below pin down that delay.
  EXPECT_EQ(CNewUIMessageBoxMng::GetInstance().OpenBoxes().size(), 2u);
  const std::vector<uint8_t> second = Frame(20, 20, false);  // closed; the second box draws
  Snapshot(second, "_second");
  EXPECT_EQ(CNewUIMessageBoxMng::GetInstance().OpenBoxes().size(), 1u);
  // OK in the left half at x 235, cancel in the right half at x 350.
  ExpectColor(At(second, 240, 230), kOkStates[0], "second box's OK");
  ExpectColor(At(second, 355, 230), kCancelStates[0], "second box's cancel");
  EXPECT_TRUE(AnyBright(second, 205, 188, 230, 20)) << "the second box's text";
}

TEST_F(MessageBoxPixelsTest, TheSystemMenuDrawsItsFrameAndFiveButtonsAndAClickLeaves) {
  const char* captions[] = {"Exit game", "Switch server", "Switch character", "Close", "Options"};
  // The five captions lie under consecutive text numbers, 381 to 385, and have to be set before
  // the menu is created and drawn.
  for (int i = 0; i < 5; ++i) text::SetGlobalText(381 + i, captions[i]);
  Strip(kSystemMenuButtonPicture, kOkStates, 108, 29);
  std::vector<uint8_t> kinds;
  // The hook is global but its lambda holds a reference to the local kinds, so the hooks are put
  // back to their defaults before the test returns.
  GetSystemMenuHooks().sendLogOut = [&kinds](uint8_t kind) { kinds.push_back(kind); };
  std::unique_ptr<CSystemMenuMsgBoxLayout> layout;
  CSystemMenuMsgBox* box = nullptr;
  ASSERT_TRUE(CreateMessageBox(layout, &box));
  const int x = box->X();
  const int y = box->Y();
  const std::vector<uint8_t> menu = Frame(20, 20, false);
  Snapshot(menu, "_system_menu");
  ExpectColor(At(menu, x + 5, y + 5), {90, 60, 30}, "frame top");
  ExpectColor(At(menu, x + 5, y + 185), {60, 40, 20}, "frame bottom");
  ExpectColor(At(menu, x - 3, y + 100), {0, 0, 0}, "left of the menu");
  // Button tops measured from the menu's top, 30 apart for pictures 29 high. The buttons are 108
  // wide in a box of 230, so they start at x + 61 and end at x + 169; the samples at x + 64 and x
  // + 165 lie just inside those ends and x + 172 just outside.
  const int tops[] = {23, 53, 83, 113, 143};
  for (int top : tops) {
    ExpectColor(At(menu, x + 64, y + top + 3), kOkStates[0], "a button's left end");
    ExpectColor(At(menu, x + 165, y + top + 3), kOkStates[0], "a button's right end");
    EXPECT_TRUE(AnyBright(menu, x + 61, y + top, 108, 29)) << "the caption on the button at " << top;
  }
  ExpectColor(At(menu, x + 40, y + 100), {90, 60, 30}, "the frame beside the buttons");
  ExpectColor(At(menu, x + 172, y + 100), {90, 60, 30}, "the frame right of the buttons");

  // Switch character, the third button.
  const float cx = static_cast<float>(x + 115);
  // The middle of the third button: 61 + 54 = 115 across, and its top at 83 plus half of 29 down.
  const float cy = static_cast<float>(y + 83 + 14);
  ExpectColor(At(Frame(cx, cy, false), x + 64, y + 86), kOkStates[1], "switch character, mouse over");
  ExpectColor(At(Frame(cx, cy, true), x + 64, y + 86), kOkStates[2], "switch character, pressed");
  Frame(cx, cy, false);
  // The release only makes the click; the log-out call and the closing follow in later frames, so
  // a few are run with the pointer away from the menu before the outcome is checked.
  for (int i = 0; i < 3; ++i) Frame(20, 20, false);
  EXPECT_EQ(kinds, std::vector<uint8_t>{1});
  EXPECT_TRUE(CNewUIMessageBoxMng::GetInstance().OpenBoxes().empty());
  GetSystemMenuHooks() = SystemMenuHooks{};
  assets::CGlobalBitmap::GetInstance().UnloadImage(kSystemMenuButtonPicture, true);
}

TEST_F(MessageBoxPixelsTest, TheWindowMenuDrawsSixLabelsAndHighlightsTheHoveredRow) {
  const int ids[] = {1741, 1742, 364, 1743, 3055, 3103};
  const char* labels[] = {"System", "Help", "Guild", "Warp", "Map", "Close"};
  for (int i = 0; i < 6; ++i) text::SetGlobalText(ids[i], labels[i]);
  CNewUIWindowMenu menu;
  // Create loads the menu's own pictures, so the flat ones can only be put in afterwards; set
  // earlier, they would be replaced.
  ASSERT_TRUE(menu.Create(&windows_, kWidth - 112, kHeight - 51));
  // Our own pictures over what the menu loaded from the (empty) game folder.
  Solid(kMsgBoxBackTexture, {40, 40, 40});
  Solid(kWindowMenuTop, {90, 60, 30});
  Solid(kWindowMenuMiddle, {90, 60, 30});
  Solid(kWindowMenuBottom, {60, 40, 20});
  Solid(kWindowMenuLine, {200, 160, 90});
  Solid(kWindowMenuArrowLeft, {0, 200, 255});
  Solid(kWindowMenuArrowRight, {0, 200, 255});
  menu.Show(true);
  const int x = menu.X();
  const int y = menu.Y();
  // Rows start 20 below the menu's top and are 20 high, so y + 47 falls in row 1, which covers 40
  // to 59. The x is half of the 112 units kept for the menu at the screen's right edge.
  const std::vector<uint8_t> frame = Frame(static_cast<float>(x + 56), static_cast<float>(y + 47), false);
  Snapshot(frame, "_window_menu");
  EXPECT_EQ(menu.GetSelectedRow(), 1);
  ExpectColor(At(frame, x + 3, y + 3), {90, 60, 30}, "frame top");
  ExpectColor(At(frame, x + 3, y + 140), {60, 40, 20}, "frame bottom");
  ExpectColor(At(frame, x + 50, y + 33), {200, 160, 90}, "first separator");
  ExpectColor(At(frame, x + 18, y + 43), {0, 200, 255}, "left arrow of the hovered row");
  ExpectColor(At(frame, x - 3, y + 60), {0, 0, 0}, "left of the menu");
  // Row 1 is left out because its label is drawn yellow, whose low blue AnyBright refuses; it gets
  // its own search below.
  for (int row = 0; row < 6; ++row)
    if (row != 1) {
      EXPECT_TRUE(AnyBright(frame, x + 20, y + 20 + 20 * row, 72, 14)) << "white label of row " << row;
    }
  bool yellow = false;
  for (int j = y + 40; j < y + 54; ++j)
    for (int i = x + 30; i < x + 82; ++i) {
      const Rgb c = At(frame, i, j);
      // Low blue together with high red and green lets only yellow through: the separator's green
      // is 160 and the arrows have no red, so neither can pass for the label.
      yellow |= c[0] > 180 && c[1] > 180 && c[2] < 80;
    }
  EXPECT_TRUE(yellow) << "the hovered row's label is yellow";
  for (int32_t n : {kWindowMenuTop, kWindowMenuMiddle, kWindowMenuBottom, kWindowMenuLine, kWindowMenuArrowLeft,
                    kWindowMenuArrowRight})
    assets::CGlobalBitmap::GetInstance().UnloadImage(n, true);
}

TEST_F(MessageBoxPixelsTest, TheOptionsWindowAndTheChatLogDraw) {
  CNewUIOptionWindow options;
  ASSERT_TRUE(options.Create(&windows_, 225, 40));
  // Turned off while the automatic attack switch stays on, so that one frame shows both looks of a
  // switch.
  options.SetWhisperSound(false);
  options.SetVolumeLevel(9);
  options.OpeningProcess();
  options.Show(true);
  // Centred above the bottom bar of the 640 x 480 screen.
  const int x = options.X(), y = options.Y();
  // The window doesn't stay at the 225, 40 it was created with but is centred: x is 256 / 2 = 128,
  // and y is 123 / 2, cut to 61, with 51 rows kept free for the bottom bar.
  ASSERT_EQ(x, (640 - 384) / 2);
  ASSERT_EQ(y, (480 - 51 - 306) / 2);
  CNewUIChatLogWindow log;
  ASSERT_TRUE(log.Create(&windows_, 0, 383, 6));
  log.AddText("Hero", "hello there", TYPE_CHAT_MESSAGE, 0, nullptr);
  log.AddText("", "Soul System is disabled in this phase.", TYPE_SYSTEM_MESSAGE, 0, nullptr);
  const std::vector<uint8_t> frame = Frame(20, 20, false);
  Snapshot(frame, "_options_chat_log");
  ExpectColor(At(frame, x + 20, y + 13), {29, 20, 8}, "the options' title bar");
  ExpectColor(At(frame, x + 106 + 5, y + 56 + 7), {255, 204, 26}, "the automatic attack switch is on");
  ExpectColor(At(frame, x + 106 + 5, y + 74 + 7), {8, 13, 26}, "the whisper switch is off: its box is empty");
  ExpectColor(At(frame, x + 106 + 125, y + 36 + 100), {89, 158, 255}, "a volume bar at nine tenths");
  bool gold = false;
  for (int j = y + 4; j < y + 22; ++j)
    for (int i = x + 150; i < x + 234; ++i) {
      const Rgb c = At(frame, i, j);
      // The limits are wider than for plain yellow because the edges of the title's glyphs blend
      // with the dark bar behind them; the cap on blue still keeps white text out.
      gold |= c[0] > 180 && c[1] > 140 && c[2] < 100;
    }
  EXPECT_TRUE(gold) << "the gold title";
  EXPECT_TRUE(AnyBright(frame, x + 120, y + 54, 120, 16)) << "the white caption of a ticked switch";
  ExpectColor(At(frame, x - 4, y + 100), {0, 0, 0}, "left of the options");
  // The 26 rows searched end at 383, the y given to Create, so the log sets its lines above that
  // point and not below it. Row 340 has to be empty, as two lines don't reach that high.
  EXPECT_TRUE(AnyBright(frame, 0, 357, 120, 26)) << "the chat log's two lines";
  ExpectColor(At(frame, 100, 340), {0, 0, 0}, "above the chat log's lines");
}

TEST_F(MessageBoxPixelsTest, TheEditorBoxDimsTheScreenUnderItsPanel) {
  Solid(world::kEditorBackground, {30, 60, 110});
  // The strip's cells have the size of the editor's buttons, 39 x 22. The arrows get one flat
  // colour since only their place is tested.
  for (int32_t n : {world::kEditorAddButton, world::kEditorSaveButton, world::kEditorClearButton})
    Strip(n, kOkStates, 39, 22);
  for (int32_t n : {world::kSpinUpArrow, world::kSpinDownArrow}) Solid(n, {200, 200, 200});
  ASSERT_TRUE(RaiseMakeRenderMessageBox());
  const std::vector<uint8_t> frame = Frame(20, 20, false);
  Snapshot(frame, "_editor_box");
  const int x = HostedRenderEffectEditor().X();
  const int y = HostedRenderEffectEditor().Y();
  EXPECT_EQ(x, (kWidth - world::kEditorWidth) / 2);
  ExpectColor(At(frame, x + 300, y + 40), {30, 60, 110}, "the panel's background");
  ExpectColor(At(frame, x + 150 + 5, y + 61 + 5), kOkStates[0], "the add button");
  ExpectColor(At(frame, x + 120 + 5, y + 61 + 5), {200, 200, 200}, "an arrow of the item group");
  EXPECT_TRUE(AnyBright(frame, x + 205, y + 103, 32, 14)) << "a value";
  ExpectColor(At(frame, 5, 5), {0, 0, 0}, "the dimmed screen");
  // The box goes before its pictures are unloaded, so nothing open is left that would still draw
  // them.
  CNewUIMessageBoxMng::GetInstance().DeleteAllMsgBoxes();
  for (int32_t n : {world::kEditorBackground, world::kEditorAddButton, world::kEditorSaveButton,
                    world::kEditorClearButton, world::kSpinUpArrow, world::kSpinDownArrow})
    assets::CGlobalBitmap::GetInstance().UnloadImage(n, true);
}

// Draws one number with the number renderer.
class NumberWindow final : public CNewUIObj {
 public:
  NumberWindow(float x, float y, int number) : x_(x), y_(y), number_(number) {}
  bool Render() override {
    CNewUIRenderNumber::GetInstance().RenderNumber(x_, y_, number_, 1.3f);
    return true;
  }
  bool Update() override { return true; }
  bool UpdateMouseEvent() override { return true; }
  bool UpdateKeyEvent() override { return true; }
  float GetLayerDepth() override { return 1.0f; }

 private:
  float x_, y_;
  int number_;
};

TEST_F(MessageBoxPixelsTest, ANegativeNumberKeepsItsDigitsShapesAfterTheMinusBar) {
  test::WriteMessageBoxPictures(folder_.Path());
  // The digits were just written to the fixture's folder; dropping the cached paths makes the load
  // below look there again.
  client::data::ClearPathCache();
  CNewUIRenderNumber::GetInstance();
  assets::CGlobalBitmap& table = assets::CGlobalBitmap::GetInstance();
  table.UnloadImage(kNumberPicture, true);
  ASSERT_TRUE(table.LoadImage(kNumberPicture, "Data\\Interface\\newui_number1.tga", GL_NEAREST, GL_CLAMP_TO_EDGE))
      << "the sample folder's digits";
  EXPECT_EQ(table.FindTexture(kNumberPicture)->ImageWidth, 128);
  // -8 centred on x 100 at scale 1.3: 12 x 16 cells, the bar's cell at 88, the 8's at 97.6.
  NumberWindow number(100, 50, -8);
  windows_.AddUIObj(99, &number);
  const std::vector<uint8_t> frame = Frame(0, 0, false);
  // The window is a local of this test while windows_ belongs to the fixture, so it has to be
  // taken out before it goes out of scope.
  windows_.RemoveUIObj(&number);
  Snapshot(frame, "_number");
  EXPECT_TRUE(AnyBright(frame, 91, 56, 5, 4)) << "the minus bar";
  EXPECT_TRUE(AnyBright(frame, 100, 50, 8, 4)) << "the 8's top stroke";
  // The dark spots matter as much as the bright ones: if the digit were cut from the wrong part of
  // the picture after the minus sign, strokes would fall into the loops of the 8.
  ExpectColor(At(frame, 103, 55), {0, 0, 0}, "inside the 8's upper loop");
  ExpectColor(At(frame, 103, 60), {0, 0, 0}, "inside the 8's lower loop");
  ExpectColor(At(frame, 94, 52), {0, 0, 0}, "above the bar");
}

TEST_F(MessageBoxPixelsTest, RealMeasurerWrapsAtTheBoxWidths) {
  // Common box: 180 units.
  TContainer<CNewUICommonMessageBox> container;
  CNewUICommonMessageBox* box = CNewUIMessageBoxMng::GetInstance().AddMsgBox(container);
  ASSERT_NE(box, nullptr);
  const std::string sentence = "The quick brown fox jumps over the lazy dog while the box wraps its line by width";
  box->Initialize(0, sentence, 0xFFFFFFFFu, 0, 3.0f);
  // Fatal, because the second line is read by index further down.
  ASSERT_GE(box->Lines().size(), 2u);
  std::string joined;
  for (const MsgBoxTextLine& line : box->Lines()) {
    EXPECT_LE(MeasureMsgBoxTextWidth(line.text), 180) << line.text;
    joined += line.text;
  }
  // The lines joined must give the sentence back unchanged. The wrap drops nothing, not even the
  // blank at a break, which stays at the end of the line before it.
  EXPECT_EQ(joined, sentence);
  const std::string& second = box->Lines()[1].text;
  EXPECT_EQ(box->Lines()[0].text.back(), ' ') << "the first line ends at a word";
  // Adding the next line's first word must overflow the width; a wrap that broke too early would
  // pass the width check above but fail here.
  EXPECT_GT(MeasureMsgBoxTextWidth(box->Lines()[0].text + second.substr(0, second.find(' '))), 180)
      << "the first line holds every word that fits";
  // Each line past two grows the box by a 15-unit row, or by the line's step
  // (its text height + 4) where the font is taller: the last line ends above OK.
  const int extra = static_cast<int>(box->Lines().size()) - 2;
  EXPECT_GE(box->Height(), 117 + 15 * extra);
  const KitTextExtent extent = KitText().GetTextExtentPoint(box->Lines().back().text.c_str());
  // The font reports its height in screen pixels while the box is laid out in units, so it is
  // divided by the vertical scale before the two are compared.
  const int lineHeight = static_cast<int>(static_cast<float>(extent.cy) / KitScaleY());
  // The first line starts 35 below the box's top, and extra + 1 is the number of steps from the
  // first line to the last. Three lines of height 11 give 35 + 2 * 15 + 11 = 76 below the top,
  // which must not reach past the top of OK.
  const int lastBottom = box->Y() + 35 + (extra + 1) * (lineHeight + 4) + lineHeight;
  EXPECT_LE(lastBottom, static_cast<int>(box->OkButton().Y())) << lineHeight << " units a line";
  Snapshot(Frame(20, 20, false), "_wrapped");
  // Item box: 120 units.
  TContainer<CNewUI3DItemCommonMsgBox> itemContainer;
  CNewUI3DItemCommonMsgBox* item = CNewUIMessageBoxMng::GetInstance().AddMsgBox(itemContainer);
  item->Initialize(1, sentence, 0xFFFFFFFFu, 0, 3.0f);
  EXPECT_GT(item->Lines().size(), box->Lines().size());
  for (const MsgBoxTextLine& line : item->Lines()) EXPECT_LE(MeasureMsgBoxTextWidth(line.text), 120) << line.text;
  // Glyphs wider than the width each take a line and the wrap ends.
  std::vector<MsgBoxTextLine> lines;
  // The result is the number of lines added. Each line takes at least one glyph even if it is too
  // wide, otherwise the wrap would never get through the text.
  EXPECT_EQ(AppendWrappedLines(lines, "WWW", 0xFFFFFFFFu, 0, 3), 3);
}

TEST_F(MessageBoxPixelsTest, RealMeasurerNeverSplitsADoubleByteCharacter) {
  folder_.WriteText("Data/Local/Chs/config.ini",
                    test::IniWriter().Section("Config").Key("LanguageId", 2).Key("CodePage", 936).Text());
  client::data::ClearPathCache();
  text::CLanguageService chinese("Chs");
  // The single byte in front puts every two-byte character at an odd offset, so a wrap that merely
  // cut at even byte counts would be caught too. The whole text is 1 + 40 * 4 = 161 bytes.
  std::string text = "a";
  for (int i = 0; i < 40; ++i) text += "\xD6\xD0\xCE\xC4";  // two characters of two bytes
  std::vector<MsgBoxTextLine> lines;
  AppendWrappedLines(lines, text, 0xFFFFFFFFu, 0, 180);
  // With a single line no break would be tested at all, so the test stops here and reports how
  // wide a character measured.
  ASSERT_GE(lines.size(), 2u) << "a character measures " << MeasureMsgBoxTextWidth("\xD6\xD0") << " units";
  std::string joined;
  for (size_t i = 0; i < lines.size(); ++i) {
    const size_t expectedParity = i == 0 ? 1 : 0;  // "a" then whole characters
    // A cut through a character would leave a line with half of it and so change the parity: the
    // first line may have 1 + 2n bytes, every later one 2n.
    EXPECT_EQ(lines[i].text.size() % 2, expectedParity) << "line " << i;
    joined += lines[i].text;
  }
  EXPECT_EQ(joined, text);
}

// The vault's key pad and the jewel mixer's combine box in the classic and
// the compact skin: the key pad's ten keys, delete key and masked field, one
// star per typed digit; the combine box's ten kind buttons in two columns.
TEST_F(MessageBoxPixelsTest, TheKeyPadAndTheCombineBoxDrawInBothSkins) {
  constexpr Rgb kKey = {0, 120, 220}, kDelete = {220, 0, 120}, kField = {250, 250, 250}, kKind = {0, 200, 120};
  Solid(kKeyPadKeyTexture, kKey);
  Solid(kKeyPadKeyPressedTexture, kKey);
  Solid(kKeyPadDeleteTexture, kDelete);
  Solid(kKeyPadDeleteOverTexture, kDelete);
  Solid(kKeyPadDeletePressedTexture, kDelete);
  Solid(kKeyPadFieldTexture, kField);
  Strip(31335, {kKind, kKind, kKind}, 64, 29);
  Strip(31334, kOkStates, 108, 29);
  // The compact skin's buttons come from its own atlases.
  constexpr Rgb kCompactKind = {120, 60, 200};
  Solid(kCompactWideButtonAtlas, kCompactKind);
  Solid(kCompactButtonAtlas, kCompactKind);
  for (int id : {1801, 1806, 1807, 3309, 3312, 3313, 3314, 2081, 3315, 3316, 3317, 3318, 1002})
    text::SetGlobalText(id, "Joia");
  for (int look : {0, 1}) {
    SCOPED_TRACE(look == 0 ? "classic" : "compact");
    // The look is captured by value, because the hook is global and is still called after this
    // pass of the loop. It is set back to classic at the end for the tests that follow.
    GetKitNeighbourHooks().hudLook = [look] { return look; };
    TContainer<CNewUIKeyPadMsgBox> container;
    CNewUIKeyPadMsgBox* pad = CNewUIMessageBoxMng::GetInstance().AddMsgBox(container);
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(pad->Initialize(kKeyPadNewCode, 4));
    pad->AddMsg("Novo codigo", 0xFFFFFFFFu, 0);
    pad->TypeDigit(1);
    pad->TypeDigit(2);
    const std::vector<uint8_t> shown = Frame(20, 20, false);
    Snapshot(shown, look == 0 ? "_key_pad_classic" : "_key_pad_compact");
    const int x = pad->X(), y = pad->Y();
    // The expected colour is the key's own times 0.8: 120 becomes 96 and 220 becomes 176. The
    // delete key is expected in its full colour.
    for (int i = 0; i < 10; ++i) {
      const CNewUIMessageBoxButton& key = pad->Key(i);
      // A key at rest is drawn dimmed to 0.8.
      ExpectColor(At(shown, static_cast<int>(key.X()) + 2, static_cast<int>(key.Y()) + 2),
                  {0, 96, 176}, "a key at rest");
    }
    ExpectColor(At(shown, static_cast<int>(pad->DeleteKey().X()) + 2, static_cast<int>(pad->DeleteKey().Y()) + 2),
                kDelete, "the delete key");
    // The field is centred in the 230-wide box, with 10 units for each of the four digits and 12
    // over: 52 wide, so it starts at x + 89. With just two digits typed, the spot 40 further right
    // shows the field itself and no star.
    const int fieldLeft = x + 115 - (4 * 10 + 12) / 2;
    ExpectColor(At(shown, fieldLeft + 40, y + 70), {75, 75, 75}, "the field, drawn darkened");
    EXPECT_TRUE(AnyBright(shown, x + 40, y + 25, 150, 20)) << "the line";
    // The pad has to go first: only the first open box draws, so the combine box would stay hidden
    // behind it.
    CNewUIMessageBoxMng::GetInstance().DiscardMsgBox(pad);

    // The mixer's state is shared and would otherwise carry over from the classic pass to the
    // compact one.
    GetGemMixState() = GemMixState{};
    std::unique_ptr<CGemIntegrationUnityMsgBoxLayout> layout;
    CGemIntegrationUnityMsgBox* combine = nullptr;
    ASSERT_TRUE(CreateMessageBox(layout, &combine));
    const std::vector<uint8_t> kinds = Frame(20, 20, false);
    Snapshot(kinds, look == 0 ? "_combine_classic" : "_combine_compact");
    for (int k = 0; k < 10; ++k) {
      const CNewUIMessageBoxButton& kind = combine->KindButton(k);
      ExpectColor(At(kinds, static_cast<int>(kind.X()) + 3, static_cast<int>(kind.Y()) + 3),
                  look == 0 ? kKind : kCompactKind, "a kind button");
    }
    EXPECT_NE(combine->KindButton(1).X(), combine->KindButton(0).X()) << "two columns";
    CNewUIMessageBoxMng::GetInstance().DiscardMsgBox(combine);
  }
  GetKitNeighbourHooks().hudLook = [] { return 0; };
}

// The three result boards over their matches in the classic and the compact
// skin: the frame to its full height, the OK button at the board's bottom
// centre, and (blood and chaos castle) the match's result lines inside.
TEST_F(MessageBoxPixelsTest, TheResultBoardsDrawTheirFramesAndOkInBothSkins) {
  constexpr Rgb kLine = {200, 200, 60}, kSeparator = {60, 200, 200}, kCompactOk = {120, 60, 200};
  Solid(31338, kLine);
  Solid(31340, kSeparator);
  Solid(kCompactButtonAtlas, kCompactOk);
  for (int id : {857, 858, 1151, 1152}) text::SetGlobalText(id, "Resultado");
  text::SetGlobalText(228, "OK");
  // These texts are formats that take a number, so they need the %d for the result lines to show a
  // value.
  for (int id : {861, 862, 863, 1162, 1163}) text::SetGlobalText(id, "Valor %d");
  // One row per match: the world that selects it, the kind passed with its result, and the height
  // its board must have. The height also tells the rank board, 348, from the two castle boards,
  // 207.
  struct Board {
    const char* name;
    int world, kind, height;
  };
  const Board boards[] = {{"blood", 11, 255, 207}, {"chaos", 18, 254, 207}, {"devil", 9, 3, 348}};
  std::vector<uint8_t> rows(3 * 24, 0);
  for (int look : {0, 1}) {
    GetKitNeighbourHooks().hudLook = [look] { return look; };
    for (const Board& b : boards) {
      SCOPED_TRACE(std::string(b.name) + (look == 0 ? " classic" : " compact"));
      events::CreateMatchForWorld(world::GetMapManager(), b.world);
      ASSERT_NE(events::CurrentMatch(), nullptr);
      // The match raises its board itself when it gets the result; the test creates no box and
      // picks up the manager's top one.
      events::CurrentMatch()->SetMatchResult(b.kind, 1, rows.data(), static_cast<int>(rows.size()), 1);
      // The cast gives null both when no box is open and when the top one is of another type, so
      // the assertion below covers the two cases.
      auto* box = dynamic_cast<CEventResultMsgBox*>(CNewUIMessageBoxMng::GetInstance().GetTopBox());
      ASSERT_NE(box, nullptr);
      const std::vector<uint8_t> shown = Frame(20, 20, false);
      Snapshot(shown, (std::string("_board_") + b.name + (look == 0 ? "_classic" : "_compact")).c_str());
      const int x = box->X(), y = box->Y();
      // The castle boards' frame is the message boxes' common one, whose
      // compact pictures are the HUD look's; the rank board draws its own.
      const bool rank = b.height == 348;
      if (look == 0 || rank) {
        ExpectColor(At(shown, x + 5, y + 5), {90, 60, 30}, "frame top");
        // Five rows above the expected bottom, at y + 202 or y + 343, the darker end piece must
        // show; a board of another height would have the middle colour or nothing there.
        ExpectColor(At(shown, x + 5, y + b.height - 5), {60, 40, 20}, "frame bottom");
      }
      ExpectColor(At(shown, x - 3, y + b.height / 2), {0, 0, 0}, "left of the board");
      const CNewUIMessageBoxButton& ok = box->OkButton();
      // The rank board's button is of kind 0, which keeps its own picture in both skins.
      ExpectColor(At(shown, static_cast<int>(ok.X()) + 2, static_cast<int>(ok.Y()) + 2),
                  look == 0 || rank ? kOkStates[0] : kCompactOk, "the OK button");
      if (rank) {
        // The first separator lies under the dark panel of the column heads.
        ExpectColor(At(shown, x + 100, y + 93), kSeparator, "the second separator");
        ExpectColor(At(shown, x + 100, y + 240), kLine, "the line below the ranking rows");
      } else {
        EXPECT_TRUE(AnyBright(shown, x + 20, y + 80, 190, 60)) << "the match's result lines";
      }
      // Removed before the next match is made, so that the next board is the first box open and is
      // the one drawn.
      CNewUIMessageBoxMng::GetInstance().DiscardMsgBox(box);
    }
  }
  // The current match is kept outside the fixture and would still be there for the next test.
  events::ClearMatches();
  GetKitNeighbourHooks().hudLook = [] { return 0; };
}

}  // namespace message_box_pixels_test
}  // namespace qx::ui
