// The system menu: button placement per UI style, the classic drawing, the
// clicks that post each choice, and what the choices do (the log-out
// requests themselves are checked against the game link in the net tests).
#include "ui/SystemMenuMsgBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "tests/graphics/GLTestContext.h"
#include "tests/ui/MessageBoxTestSupport.h"
#include "tests/ui/SampleFolderPicture.h"
#include "text/GlobalText.h"
#include "ui/ChatLogWindow.h"
#include "ui/NewUISystem.h"
#include "ui/kit/PanelFrames.h"
#include "world/items/MixRecipeMgr.h"

namespace qx::ui::msgboxtest {
namespace system_menu_msg_box_test {

// A picture of the menu, rows from the top, and the band left of its buttons.
struct MenuPixels {
  // The size matches the 1024 by 768 screen the placement test expects, so box coordinates can
  // index pixels directly.
  static constexpr int kW = 1024, kH = 768;
  std::vector<uint8_t> rgba;
  int left = 0, right = 0;
  std::array<int, 3> At(int x, int y) const {
    // The stored rows run from the bottom up, so screen row 0 is stored row 767. Each pixel takes
    // four bytes, and the alpha byte is left out of the result.
    const size_t i = (static_cast<size_t>(kH - 1 - y) * kW + static_cast<size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
  }
  // The most each channel varies over the rows [top, bottom) of the band.
  std::array<int, 3> SpreadLeftOfTheButtons(int top, int bottom) const {
    // The limits start inverted so that the first pixel sets both. An empty range would leave them
    // so and return -255, which passes any upper limit; the caller has to supply a real band.
    std::array<int, 3> low{255, 255, 255}, high{0, 0, 0};
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) {
        const std::array<int, 3> c = At(x, y);
        for (size_t i = 0; i < 3; ++i) low[i] = std::min(low[i], c[i]), high[i] = std::max(high[i], c[i]);
      }
    return {high[0] - low[0], high[1] - low[1], high[2] - low[2]};
  }
};

// Gives each test a fresh window system, known captions and hooks that record instead of sending.
// The hooks, the chat log, the hot key block and the mix type are process-wide, so the destructor
// puts them back.
class SystemMenuMsgBoxTest : public MessageBoxFixture {
 protected:
  SystemMenuMsgBoxTest() {
    // Each caption spells its own text number, so a test can tell which global text a button or a
    // chat line took.
    for (int number : {381, 382, 383, 384, 385, 592}) text::SetGlobalText(number, "text " + std::to_string(number));
    GetSystemMenuHooks() = SystemMenuHooks{};
    // Both hooks capture this fixture, so they must be cleared before it is destroyed. The level
    // is read when the hook is called, which lets a test set pkLevel after construction.
    GetSystemMenuHooks().sendLogOut = [this](uint8_t kind) { logOuts.push_back(kind); };
    GetSystemMenuHooks().heroPkLevel = [this] { return pkLevel; };
    SetHotKeysBlocked(false);
    GetChatLogWindow()->Clear();
    CNewUISystem::Destroy();
    CNewUISystem::Create();
  }
  ~SystemMenuMsgBoxTest() override {
    // The hot key block test selects a mix type, which would otherwise carry over into the next
    // test.
    world::GetMixRecipeMgr().SetMixType(0);
    CNewUISystem::Destroy();
    GetSystemMenuHooks() = SystemMenuHooks{};
    SetHotKeysBlocked(false);
    GetChatLogWindow()->Clear();
  }
  static void SetUiStyle(int style) {
    // The hook's lambda captures nothing and reads this static, so it stays valid after the call
    // returns, and a later call changes the style it reports.
    static int current = 0;
    current = style;
    GetKitNeighbourHooks().hudLook = [] { return current; };
  }
  // Returns null when the box could not be created, so callers assert on the result before using
  // it. The layout stays in the fixture while the box is up.
  CSystemMenuMsgBox* RaiseMenu() {
    CSystemMenuMsgBox* box = nullptr;
    EXPECT_TRUE(CreateMessageBox(layout, &box));
    return box;
  }
  // Clicks the button's centre and runs the frames the choice needs.
  void Click(CSystemMenuMsgBox* box, int button) {
    const CNewUIMessageBoxButton& b = box->GetButton(button);
    MoveMouse(b.X() + b.Width() / 2, b.Y() + b.Height() / 2);
    // The release only posts the choice; the frames that follow carry it out and close the menu.
    // Tests that check the outcome therefore look after the loop.
    ASSERT_EQ(SystemMenuOnMouseRelease(box, nullptr), kMsgBoxHandled);
    for (int i = 0; i < 3; ++i) ManagerFrame();
  }

  // The menu drawn from the sample folder's box pictures.
  void DrawFromSampleFolder(CSystemMenuMsgBox& box, MenuPixels& pixels) {
    test::GLTestContext ctx(MenuPixels::kW, MenuPixels::kH);
    // A fatal failure here leaves just this function, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to keep from reading an empty picture.
    if (!ctx.Ready()) GTEST_FAIL() << "no OpenGL display available";
    const kittest::SamplePictures pictures = {{kMsgBoxBackTexture, "Data/Interface/newui_msgbox_back.OZJ"},
                                              {kMsgBoxTopTexture, "Data/Interface/newui_msgbox_top.OZT"},
                                              {kMsgBoxMiddleTexture, "Data/Interface/newui_msgbox_middle.OZT"},
                                              {kMsgBoxBottomTexture, "Data/Interface/newui_msgbox_bottom.OZT"}};
    pixels.rgba = kittest::DrawWithSamplePictures(MenuPixels::kW, MenuPixels::kH, pictures, [&] { box.Render(); }, &draw);
    ASSERT_FALSE(pixels.rgba.empty()) << "the sample folder's box pictures";
    kittest::WriteFrameSnapshot(pixels.rgba, MenuPixels::kW, MenuPixels::kH);
    // The band starts 6 units inside the box and ends 2 short of the first button. With the button
    // 61 units in, it covers offsets 6 to 58, 53 columns of plain body.
    pixels.left = box.X() + 6;
    pixels.right = static_cast<int>(box.GetButton(0).X()) - 2;
    // A band too narrow or empty would make the colour comparisons pass without having looked at
    // anything.
    ASSERT_GT(pixels.right - pixels.left, 20);
  }

  // Must be reset before a second menu is raised in the same test, after the boxes have been
  // deleted.
  std::unique_ptr<CSystemMenuMsgBoxLayout> layout;
  // The kinds handed to the log-out hook, in call order. Empty means that no log-out was
  // requested.
  std::vector<uint8_t> logOuts;
  int pkLevel = 0;
};

// leftFromBox centres the button in the 230 unit box: (230 - 108) / 2 = 61 for the wide button,
// (230 - 100) / 2 = 65 for the compact one.
struct PlacementCase {
  std::string name;
  int uiStyle;
  float width, height, leftFromBox;
};

class SystemMenuPlacementTest : public SystemMenuMsgBoxTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(SystemMenuPlacementTest, FiveButtonsStackInTheCentreWithTheirCaptions) {
  SetUiStyle(GetParam().uiStyle);
  CSystemMenuMsgBox* box = RaiseMenu();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Width(), 230);
  EXPECT_EQ(box->Height(), 192);
  EXPECT_EQ(box->X(), (1024 - 230) / 2);
  // The buttons stand 30 units apart, which leaves a gap of 1 under a button 29 high and of 4
  // under one 26 high.
  const int tops[] = {23, 53, 83, 113, 143};
  // The last two captions are not in numeric order: button 3, the options, shows text 385 and
  // button 4, which closes the menu, shows 384.
  const char* captions[] = {"text 381", "text 382", "text 383", "text 385", "text 384"};
  for (int i = 0; i < CSystemMenuMsgBox::kButtonCount; ++i) {
    const CNewUIMessageBoxButton& button = box->GetButton(i);
    SCOPED_TRACE(i);
    EXPECT_EQ(button.Image(), kSystemMenuButtonPicture);
    EXPECT_EQ(button.Kind(), 2);
    EXPECT_FALSE(button.PressShift());
    EXPECT_FLOAT_EQ(button.X(), static_cast<float>(box->X()) + GetParam().leftFromBox);
    EXPECT_FLOAT_EQ(button.Y(), static_cast<float>(box->Y() + tops[i]));
    EXPECT_FLOAT_EQ(button.Width(), GetParam().width);
    EXPECT_FLOAT_EQ(button.Height(), GetParam().height);
    EXPECT_EQ(button.Caption(), captions[i]);
  }
}

// Styles 1 and 2 get the compact button; style 6 stands for a later style that must keep the
// classic size.
INSTANTIATE_TEST_SUITE_P(Styles, SystemMenuPlacementTest,
                         ::testing::Values(PlacementCase{"Classic", 0, 108, 29, 61},
                                           PlacementCase{"CompactOne", 1, 100, 26, 65},
                                           PlacementCase{"CompactTwo", 2, 100, 26, 65},
                                           PlacementCase{"Six", 6, 108, 29, 61}),
                         test::CaseName());

TEST_F(SystemMenuMsgBoxTest, TheClassicFrameIsDrawnOnlyOutsideTheCompactSkin) {
  CSystemMenuMsgBox* box = RaiseMenu();
  ASSERT_NE(box, nullptr);
  draw.calls.clear();
  EXPECT_TRUE(box->Render());
  std::vector<int32_t> textures;
  for (const kittest::DrawCall& q : draw.Quads()) textures.push_back(q.texture);
  // Drawing order matters, since later pieces cover earlier ones: the back, the top, five middle
  // rows and the bottom, eight quads in all.
  const std::vector<int32_t> frame = {kMsgBoxBackTexture,   kMsgBoxTopTexture,    kMsgBoxMiddleTexture,
                                      kMsgBoxMiddleTexture, kMsgBoxMiddleTexture, kMsgBoxMiddleTexture,
                                      kMsgBoxMiddleTexture, kMsgBoxBottomTexture};
  // More quads may follow the frame, so the list is checked for a minimum length before its first
  // eight entries are compared.
  ASSERT_GE(textures.size(), frame.size());
  EXPECT_EQ(std::vector<int32_t>(textures.begin(), textures.begin() + 8), frame);
  const std::vector<kittest::DrawCall> quads = draw.Quads();
  EXPECT_FLOAT_EQ(quads[0].y, static_cast<float>(box->Y() + 2));
  EXPECT_FLOAT_EQ(quads[0].w, 222);
  EXPECT_FLOAT_EQ(quads[0].h, 182);
  // Quad 6 is the fifth middle row: the top piece ends at 67 and four rows of 15 come before it,
  // which gives 127. The bottom piece starts at 67 + 5 * 15 = 142 and its 50 units end at the box
  // height of 192.
  EXPECT_FLOAT_EQ(quads[6].y, static_cast<float>(box->Y() + 67 + 60));
  EXPECT_FLOAT_EQ(quads[7].y, static_cast<float>(box->Y() + 142));
  EXPECT_FLOAT_EQ(quads[7].h, 50);
  for (size_t i = 8; i < textures.size(); ++i) EXPECT_NE(textures[i], kMsgBoxTopTexture);
  // The frame is drawn between these two state changes. If the last call were not "opaque",
  // whatever is drawn after the menu would inherit its alpha testing.
  EXPECT_EQ(draw.calls.front().kind, "alphatest");
  EXPECT_EQ(draw.calls.back().kind, "opaque");

  // The old box goes first and its layout second, so that the second menu is built from nothing
  // under the new style.
  Manager().DeleteAllMsgBoxes();
  layout.reset();
  SetUiStyle(1);
  box = RaiseMenu();
  ASSERT_NE(box, nullptr);
  draw.calls.clear();
  box->Render();
  for (const kittest::DrawCall& q : draw.Quads()) {
    EXPECT_NE(q.texture, kMsgBoxBackTexture);
    EXPECT_NE(q.texture, kMsgBoxTopTexture);
    EXPECT_NE(q.texture, kMsgBoxBottomTexture);
  }
}

// The log-out kinds expected after the click; an empty list means the choice sends none.
struct ChoiceCase {
  std::string name;
  int button;
  std::vector<uint8_t> logOuts;
};

class SystemMenuChoiceTest : public SystemMenuMsgBoxTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(SystemMenuChoiceTest, AClickedChoiceRunsAndTheMenuCloses) {
  CSystemMenuMsgBox* box = RaiseMenu();
  ASSERT_NE(box, nullptr);
  Click(box, GetParam().button);
  EXPECT_EQ(logOuts, GetParam().logOuts);
  EXPECT_TRUE(Manager().IsEmpty());
  // Comparing the whole list catches a second sound, for instance one played by the button as well
  // as by the choice.
  EXPECT_EQ(sounds.Ids(), std::vector<int>{25}) << "one click sound, from the choice";
}

// Button index and log-out kind are different numbers: button 1 switches server with kind 2, while
// button 2 switches character with kind 1. Passing the index straight through would swap the two.
INSTANTIATE_TEST_SUITE_P(Buttons, SystemMenuChoiceTest,
                         ::testing::Values(ChoiceCase{"ExitGame", 0, {0}}, ChoiceCase{"SwitchServer", 1, {2}},
                                           ChoiceCase{"SwitchCharacter", 2, {1}}, ChoiceCase{"Options", 3, {}},
                                           ChoiceCase{"Close", 4, {}}),
                         test::CaseName());

// The options window opens in the frame whose update runs the choice: the
// menu closes in that same update, so no frame draws the menu's buttons
// over the options window.
// Drawn from the sample folder's pictures, the five middle rows beside the
// buttons read as one plain body between the top and the bottom pieces: the
// row picture repeats every 15 units and must not draw a line at each seam.
TEST_F(SystemMenuMsgBoxTest, TheMiddleRowsJoinIntoOnePlainBody) {
  CSystemMenuMsgBox* box = RaiseMenu();
  ASSERT_NE(box, nullptr);
  MenuPixels pixels;
  ASSERT_NO_FATAL_FAILURE(DrawFromSampleFolder(*box, pixels));
  // Rows 67 to 141 are the 75 units of the five middle rows, so every seam between them lies
  // inside the range.
  const std::array<int, 3> spread = pixels.SpreadLeftOfTheButtons(box->Y() + 67, box->Y() + 142);
  for (size_t c = 0; c < 3; ++c) EXPECT_LE(spread[c], 4) << "lines across the middle, channel " << c;
}

// The top piece (67 units), the five rows and the bottom piece (50 units)
// meet without a seam: beside the buttons the box is one body from under its
// top edge to over its bottom edge, no light line and no change of colour
// where one piece ends and the next begins.
TEST_F(SystemMenuMsgBoxTest, ItsTopMiddleAndBottomPiecesMeetWithoutASeam) {
  CSystemMenuMsgBox* box = RaiseMenu();
  ASSERT_NE(box, nullptr);
  MenuPixels pixels;
  ASSERT_NO_FATAL_FAILURE(DrawFromSampleFolder(*box, pixels));
  const int top = box->Y(), middle = top + 67, bottom = top + 142;
  // Each seam is named by the last row above it and the first row below it, offsets 66 and 67 for
  // the upper one and 141 and 142 for the lower one.
  const struct {
    const char* where;
    int above, below;
  } seams[] = {{"the top piece and the first row", middle - 1, middle},
               {"the last row and the bottom piece", bottom - 1, bottom}};
  for (const auto& seam : seams)
    for (int y : {seam.above - 1, seam.above, seam.below, seam.below + 1}) {
      // The reference pixel lies 7 units into the first middle row, about halfway down its 15
      // units and so away from both of its seams. Two rows on each side of a seam are held against
      // it, channel by channel.
      const std::array<int, 3> under = pixels.At(pixels.left + 10, y), body = pixels.At(pixels.left + 10, middle + 7);
      for (size_t c = 0; c < 3; ++c)
        EXPECT_NEAR(under[c], body[c], 4) << "a seam between " << seam.where << " at row " << y - top << ", channel " << c;
    }
  // Covers offsets 2 to 189 of the 192, leaving out two rows at each end where the box has its
  // edges. A slow drift of colour that passes the seam check still shows up here.
  const std::array<int, 3> spread = pixels.SpreadLeftOfTheButtons(top + 2, bottom + 48);
  for (size_t c = 0; c < 3; ++c) EXPECT_LE(spread[c], 4) << "bands down the box, channel " << c;
}

TEST_F(SystemMenuMsgBoxTest, TheMenuClosesInTheFrameTheOptionsOpen) {
  CSystemMenuMsgBox* box = RaiseMenu();
  ASSERT_NE(box, nullptr);
  const CNewUIMessageBoxButton& b = box->GetButton(CSystemMenuMsgBox::kOptions);
  MoveMouse(b.X() + b.Width() / 2, b.Y() + b.Height() / 2);
  ASSERT_EQ(SystemMenuOnMouseRelease(box, nullptr), kMsgBoxHandled);
  EXPECT_FALSE(Manager().IsEmpty()) << "the choice waits for the frame's update";
  // A single frame, unlike the three that Click runs: a menu that needed a second one would be
  // drawn together with the options window.
  ManagerFrame();
  EXPECT_TRUE(Manager().IsEmpty()) << "the menu is still drawn in the options' first frame";
  // Nothing may stay queued, or a later frame would act on a menu that is already gone.
  EXPECT_EQ(Manager().QueuedCount(), 0u);
  EXPECT_EQ(sounds.Ids(), std::vector<int>{25});
}

TEST_F(SystemMenuMsgBoxTest, AClickBesideTheButtonsPostsNothing) {
  CSystemMenuMsgBox* box = RaiseMenu();
  ASSERT_NE(box, nullptr);
  // Inside the box but clear of the buttons, the first of which starts 23 units down.
  MoveMouse(static_cast<float>(box->X() + 2), static_cast<float>(box->Y() + 2));
  EXPECT_EQ(SystemMenuOnMouseRelease(box, nullptr), kMsgBoxGoOn);
  // The handler also has to let a box of another kind pass instead of treating it as the menu.
  RecordingBox other;
  EXPECT_EQ(SystemMenuOnMouseRelease(&other, nullptr), kMsgBoxGoOn);
  for (int i = 0; i < 3; ++i) ManagerFrame();
  // The frames would have carried out a wrongly posted choice by now, so a menu that is still up
  // shows none was posted.
  EXPECT_FALSE(Manager().IsEmpty());
  EXPECT_TRUE(logOuts.empty());
}

struct BlockCase {
  std::string name;
  int pkLevel;
  bool mixOpen;
  int button;
  bool blocked;
  int chatType;  // of the line 592, -1 for none
};

class SystemMenuHotKeyBlockTest : public SystemMenuMsgBoxTest, public ::testing::WithParamInterface<BlockCase> {};

// The block lasts until the reset that follows a log-out, so it goes with a
// log-out that was sent and with nothing else.
TEST_P(SystemMenuHotKeyBlockTest, HotKeysAreBlockedOnlyForASentLogOutOfAPeacefulHero) {
  // The mix window belongs to the main scene's interface, so this has to succeed before the window
  // can be shown.
  ASSERT_TRUE(CNewUISystem::GetInstance()->LoadMainSceneInterface());
  // A mix whose window opens without the chaos mix menu over it.
  if (GetParam().mixOpen) {
    // The mix type is set before the window is shown, since it decides what opens with it.
    world::GetMixRecipeMgr().SetMixType(6);
    CNewUISystem::GetInstance()->Show(kSystemMenuMixWindowId);
  }
  // Checks the setup itself: if the mix window failed to open, the refusal cases would be testing
  // an ordinary log-out.
  ASSERT_EQ(CNewUISystem::GetInstance()->IsVisible(kSystemMenuMixWindowId), GetParam().mixOpen);
  pkLevel = GetParam().pkLevel;
  CSystemMenuMsgBox* box = RaiseMenu();
  ASSERT_NE(box, nullptr);
  Click(box, GetParam().button);
  EXPECT_EQ(AreHotKeysBlocked(), GetParam().blocked);
  // An open mix is the one thing here that holds back the request. An outlaw or a missing hero
  // still logs out, just without the hot key block.
  EXPECT_EQ(logOuts.empty(), GetParam().mixOpen);
  const std::vector<ChatLogLine>& lines = GetChatLogWindow()->Lines();
  if (GetParam().chatType < 0) {
    EXPECT_TRUE(lines.empty());
  } else {
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].name, "");
    EXPECT_EQ(lines[0].text, "text 592");
    EXPECT_EQ(lines[0].type, GetParam().chatType);
  }
  // A refused log-out closes the menu too, so the player is left with the chat line and the mix
  // window.
  EXPECT_TRUE(Manager().IsEmpty());
}

// The line's type depends on the choice: switching character reports 592 as a system message,
// switching server or leaving the game as an error message.
INSTANTIATE_TEST_SUITE_P(
    Cases, SystemMenuHotKeyBlockTest,
    ::testing::Values(BlockCase{"PeacefulSwitchCharacter", 0, false, 2, true, -1},
                      BlockCase{"PeacefulExit", 0, false, 0, true, -1},
                      BlockCase{"OutlawSwitchCharacter", 3, false, 2, false, -1},
                      BlockCase{"NoHero", -1, false, 1, false, -1},
                      BlockCase{"MixOpenSwitchCharacter", 0, true, 2, false, TYPE_SYSTEM_MESSAGE},
                      BlockCase{"MixOpenSwitchServer", 0, true, 1, false, TYPE_ERROR_MESSAGE},
                      BlockCase{"MixOpenExit", 0, true, 0, false, TYPE_ERROR_MESSAGE}),
    test::CaseName());

TEST_F(SystemMenuMsgBoxTest, EscapeClosesTheMenu) {
  CSystemMenuMsgBox* box = RaiseMenu();
  ASSERT_NE(box, nullptr);
  // The key stays down over all three frames and is released afterwards, so that the press does
  // not reach the next test.
  PressKeys({27});
  for (int i = 0; i < 3; ++i) ManagerFrame();
  ReleaseKeys({27});
  EXPECT_TRUE(Manager().IsEmpty());
  EXPECT_TRUE(logOuts.empty());
}

// ---- The HTML document ----------------------------------------------------------------------

class EscMenuRecordingHost final : public IBoxDocumentHost {
 public:
  // Enables one panel, so other message boxes raised in these tests keep their classic drawing.
  bool IsPanelEnabled(const std::string& panel) override { return panel == "EscMenu"; }
  bool OpenDocumentWithModel(const std::string&, const std::string&, const MessageBoxDocumentModel&,
                             const std::vector<std::string>&, BoxDocumentEventHandler) override {
    // The menu has its own open call. Recording this one makes a menu that took the common path
    // visible in the call list.
    calls.push_back("open common");
    return false;
  }
  bool OpenEscMenuDocumentWithModel(const std::string& document, const std::string& model,
                                    const EscMenuDocumentModel& data, const std::vector<std::string>& events,
                                    BoxDocumentEventHandler h) override {
    calls.push_back("open " + document + " " + model);
    last = data;
    lastEvents = events;
    handler = h;
    // False plays a document that cannot be opened. The call, the model and the handler are
    // recorded either way.
    return openResult;
  }
  void ShowDocument(const std::string& document, bool show) override {
    calls.push_back(std::string(show ? "show " : "hide ") + document);
  }
  void SetElementClass(const std::string&, const std::string& selector, const std::string& cls, bool on) override {
    calls.push_back("class " + selector + " " + cls + (on ? " on" : " off"));
  }
  // Stands still until HtmlPass advances it, so a test decides exactly when a pass has gone by.
  uint32_t GetHtmlPassCount() override { return passes; }
  bool openResult = true;
  uint32_t passes = 0;
  std::vector<std::string> calls;
  EscMenuDocumentModel last;
  std::vector<std::string> lastEvents;
  BoxDocumentEventHandler handler = nullptr;
};

// Adds a recording document host to the menu fixture. The document state is process-wide, so it
// starts fresh and is cleared again at the end.
class SystemMenuDocumentTest : public SystemMenuMsgBoxTest {
 protected:
  SystemMenuDocumentTest() {
    GetEscMenuDocumentState() = EscMenuDocumentState{};
    SetBoxDocumentHost(&host);
  }
  ~SystemMenuDocumentTest() override {
    // The host is a member and is destroyed before the base fixture takes the window system down,
    // so the global pointer has to be dropped first.
    SetBoxDocumentHost(nullptr);
    GetEscMenuDocumentState() = EscMenuDocumentState{};
  }
  // The driver's pass: pump, then the counter advances.
  void HtmlPass() {
    // The pump has to see the count from before this pass. Advancing it first would make a menu
    // drawn just now look one pass older.
    PumpEscMenuDocument();
    ++host.passes;
  }
  EscMenuRecordingHost host;
};

TEST_F(SystemMenuDocumentTest, TheDocumentIsBuiltOnceAndTheClassicButtonsStayUndrawnAndDeaf) {
  GetSystemMenuHooks().heroName = [] { return std::string("A<b>&"); };
  CSystemMenuMsgBox* box = RaiseMenu();
  ASSERT_NE(box, nullptr);
  draw.calls.clear();
  EXPECT_TRUE(box->Render());
  EXPECT_TRUE(draw.Quads().empty());
  // The order counts: the document is opened, then shown, and only then does its root get the
  // class "open".
  EXPECT_EQ(host.calls, (std::vector<std::string>{"open EscMenu esc_menu", "show EscMenu", "class esc_root open on"}));
  EXPECT_EQ(host.lastEvents, (std::vector<std::string>{"Press", "Dismiss"}));
  EXPECT_EQ(host.last.title, "MENU");
  // The name goes into markup, so <, > and & must arrive escaped; unescaped, the <b> in it would
  // be read as a tag.
  EXPECT_EQ(host.last.name, "A&lt;b&gt;&amp;");
  EXPECT_EQ(host.last.level, "Nv. 0");
  EXPECT_EQ(host.last.resume, "Voltar ao jogo");
  std::vector<int> order;
  for (const EscMenuDocumentItem& item : host.last.items) order.push_back(item.index);
  // The tiles keep the button indices but not their order: character, server, options, exit. Index
  // 4, which closes the menu, has no tile.
  EXPECT_EQ(order, (std::vector<int>{2, 1, 3, 0}));
  EXPECT_EQ(host.last.items[3].cls, "esc-tile t-exit");
  EXPECT_EQ(host.last.items[3].text, "Sair do jogo");

  HtmlPass();
  box->Render();
  // The same three calls as after the first draw: a second Render after a pass must not open or
  // show the document again.
  EXPECT_EQ(host.calls.size(), 3u) << "not rebuilt while it shows";
  // The classic buttons still have their positions while the document shows, so a click there must
  // be passed on or it would leave the game through an unseen button.
  const CNewUIMessageBoxButton& exit = box->GetButton(CSystemMenuMsgBox::kExitGame);
  MoveMouse(exit.X() + 5, exit.Y() + 5);
  EXPECT_EQ(SystemMenuOnMouseRelease(box, nullptr), kMsgBoxGoOn);
}

// Event and arguments are handed to the handler as the document would send them; closes tells
// whether the menu is gone afterwards.
struct DocumentChoiceCase {
  std::string name;
  std::string event;
  std::vector<BoxDocumentValue> args;
  std::vector<uint8_t> logOuts;
  bool closes;
};

class SystemMenuDocumentChoiceTest : public SystemMenuDocumentTest,
                                     public ::testing::WithParamInterface<DocumentChoiceCase> {};

TEST_P(SystemMenuDocumentChoiceTest, APressTakesEffectOnTheNextPass) {
  CSystemMenuMsgBox* box = RaiseMenu();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->Render());
  ASSERT_NE(host.handler, nullptr);
  // The handler just notes the press. The pump in the next pass turns it into a choice, and the
  // frames after that carry it out.
  host.handler(GetParam().event, GetParam().args);
  EXPECT_TRUE(logOuts.empty()) << "nothing before the pass";
  HtmlPass();
  for (int i = 0; i < 3; ++i) ManagerFrame();
  EXPECT_EQ(logOuts, GetParam().logOuts);
  EXPECT_EQ(Manager().IsEmpty(), GetParam().closes);
}

// The argument may be an integer, a string or a double. 1.7 is cut to 1 and gives kind 2; rounded
// to 2 it would give kind 1. Index 9 closes the menu without a log-out, while a press with no
// argument is ignored and leaves it open.
INSTANTIATE_TEST_SUITE_P(
    Events, SystemMenuDocumentChoiceTest,
    ::testing::Values(DocumentChoiceCase{"ExitAsInteger", "Press", {BoxDocumentValue{0}}, {0}, true},
                      DocumentChoiceCase{"CharacterAsString", "Press", {BoxDocumentValue{std::string("2")}}, {1}, true},
                      DocumentChoiceCase{"ServerAsDouble", "Press", {BoxDocumentValue{1.7}}, {2}, true},
                      DocumentChoiceCase{"OutOfRangeCancels", "Press", {BoxDocumentValue{9}}, {}, true},
                      DocumentChoiceCase{"Dismiss", "Dismiss", {}, {}, true},
                      DocumentChoiceCase{"PressWithoutArguments", "Press", {}, {}, false}),
    test::CaseName());

TEST_F(SystemMenuDocumentTest, AFailedOpenDrawsTheClassicWayInTheSameFrame) {
  host.openResult = false;
  CSystemMenuMsgBox* box = RaiseMenu();
  ASSERT_NE(box, nullptr);
  draw.calls.clear();
  EXPECT_TRUE(box->Render());
  // The same Render call that failed to open the document has to draw the classic quads, or the
  // menu would be invisible for a frame.
  EXPECT_FALSE(draw.Quads().empty());
  EXPECT_FALSE(GetEscMenuDocumentState().shown);
}

TEST_F(SystemMenuDocumentTest, AClosedMenuHidesTheDocumentAndDropsLaterPresses) {
  CSystemMenuMsgBox* box = RaiseMenu();
  ASSERT_NE(box, nullptr);
  PressKeys({27});  // drawn first, so the Escape answers it
  HtmlPass();
  for (int i = 0; i < 3; ++i) ManagerFrame();
  ReleaseKeys({27});
  ASSERT_TRUE(Manager().IsEmpty());
  // Drops the calls from opening, so that the next check sees those of the closing pass alone.
  host.calls.clear();
  HtmlPass();  // not drawn since the last pass
  // Closing runs opposite to opening: the class comes off the root first, then the document is
  // hidden.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"class esc_root open off", "hide EscMenu"}));
  EXPECT_FALSE(GetEscMenuDocumentState().shown);
  // The handler outlives the menu, so a press can still arrive late. It must be dropped, since
  // index 0 would otherwise leave the game with no menu on screen.
  host.handler("Press", {BoxDocumentValue{0}});
  HtmlPass();
  for (int i = 0; i < 3; ++i) ManagerFrame();
  EXPECT_TRUE(logOuts.empty());
}

}  // namespace system_menu_msg_box_test
}  // namespace qx::ui::msgboxtest
