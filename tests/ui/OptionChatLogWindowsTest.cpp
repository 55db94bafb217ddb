// The options window (35) and the chat log window (41) as windows of the
// system: their places and constants, the options' switches, gauges and
// close button through the manager's passes, the save on closing, the chat
// log's newest lines, and teardown without dangling registrations.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/ConfigCache.h"
#include "app/FrameRateTarget.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/KitTestSupport.h"
#include "text/GlobalText.h"
#include "text/ScreenAnchors.h"
#include "ui/ChatLogWindow.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/OptionWindow.h"
#include "ui/WindowIds.h"

namespace qx::ui::kittest {
namespace option_chat_log_windows_test {

// Runs the options window and the chat log inside a window system that is built anew for each
// test. The fixture replaces the hook that saves the options with a counter, and it starts from an
// empty configuration cache and a temporary game folder, so settings do not pass between tests.
// Clicks and keys go through the system's update, and the tests then read the windows' state, the
// recorded drawing and the save count. The chat log outlives the window system, so its lines are
// cleared at both ends and its registration is tested across several managers.
class OptionChatLogWindowsTest : public KitFixture {
 protected:
  OptionChatLogWindowsTest() {
    // Cached values could come from an earlier test's folder. The members, among them this test's
    // folder, are constructed before this body runs.
    clientconfig::ClearConfigIntCache();
    client::ResetFrameRateTarget();
    GetWindowSystemHooks() = WindowSystemHooks{};
    // The hook captures this fixture, so the destructor has to replace it before the object is
    // gone.
    GetWindowSystemHooks().saveGameOptions = [this] { ++saves; };
    GetChatLogWindow()->Clear();
    CNewUISystem::Destroy();
    CNewUISystem::Create();
  }
  ~OptionChatLogWindowsTest() override {
    // The system is destroyed while the hook and its counter still exist, so a save during
    // teardown would still reach a live object.
    CNewUISystem::Destroy();
    GetWindowSystemHooks() = WindowSystemHooks{};
    GetChatLogWindow()->Clear();
    text::ClearGlobalTexts();
    clientconfig::ClearConfigIntCache();
    client::ResetFrameRateTarget();
  }
  static CNewUISystem& System() { return *CNewUISystem::GetInstance(); }
  static CNewUIOptionWindow& Options() { return *System().GetOptionWindow(); }
  // A press and release at (x, y) through the system's frame.
  void ClickAt(int x, int y) {
    // The pointer is moved before the press, and the system is updated after each button change,
    // so the windows see the press and the release in separate frames.
    MoveMouse(static_cast<float>(x), static_cast<float>(y));
    LeftFrame(true);
    System().Update();
    LeftFrame(false);
    System().Update();
  }
  // Showing the window reads config.ini and the frame limit of this folder.
  test::TempGameFolder folder;
  int saves = 0;
};

TEST_F(OptionChatLogWindowsTest, CreateRegistersBothWithTheirPlacesAndConstants) {
  CNewUIObjManager& manager = *System().GetWindowManager();
  ASSERT_EQ(manager.FindUIObj(kOptionWindowId), &Options());
  ASSERT_EQ(manager.FindUIObj(kChatLogWindowId), GetChatLogWindow());
  EXPECT_EQ(System().GetChatLogWindow(), GetChatLogWindow());
  // Centred above the 51-unit bottom bar of the 1024 x 768 screen.
  EXPECT_EQ(Options().X(), (1024 - 384) / 2);
  // Integer division drops the half: 411 / 2 gives 205.
  EXPECT_EQ(Options().Y(), (768 - 51 - 306) / 2);
  EXPECT_EQ(GetChatLogWindow()->X(), 0);
  // The place is tied to the bottom edge: 383 in a 480-unit layout leaves 97 units below it, and
  // so does 671 on the 768-unit screen.
  EXPECT_EQ(GetChatLogWindow()->Y(), 768 - 480 + 383);
  EXPECT_EQ(GetChatLogWindow()->VisibleLines(), 6);
  for (unsigned id : {kOptionWindowId, kChatLogWindowId}) {
    INewUIBase* window = manager.FindUIObj(id);
    EXPECT_FLOAT_EQ(window->GetLayerDepth(), FindWindowIdRecord(id)->layerDepth) << id;
    EXPECT_FLOAT_EQ(window->GetKeyEventOrder(), FindWindowIdRecord(id)->keyEventOrder) << id;
  }
  EXPECT_FALSE(System().IsVisible(kOptionWindowId));
  EXPECT_FALSE(Options().HasControls()) << "the option pages wait for the chat input";
  // Loading the main scene builds the option controls and shows the chat log, while the options
  // stay closed until asked for.
  ASSERT_TRUE(System().LoadMainSceneInterface());
  EXPECT_TRUE(Options().HasControls());
  EXPECT_TRUE(System().IsVisible(kChatLogWindowId));
  EXPECT_FALSE(System().IsVisible(kOptionWindowId));
}

TEST_F(OptionChatLogWindowsTest, ClosingTheOptionsSavesThemEveryWay) {
  ASSERT_TRUE(System().LoadMainSceneInterface());
  System().Show(kOptionWindowId);
  EXPECT_TRUE(System().IsVisible(kOptionWindowId));
  EXPECT_EQ(saves, 0);
  System().Hide(kOptionWindowId);
  EXPECT_EQ(saves, 1) << "closing from the system";
  System().Show(kOptionWindowId);
  // Key 27 is Escape. The key states are refreshed before the system's update, which is where the
  // window reads them.
  client::GetInputState().SetKey(27, true);
  UpdateKeyStates();
  System().Update();
  client::GetInputState().SetKey(27, false);
  UpdateKeyStates();
  EXPECT_FALSE(System().IsVisible(kOptionWindowId));
  EXPECT_EQ(saves, 2) << "Esc";
  System().Show(kOptionWindowId);
  // Earlier sounds are dropped, so the check below proves that the close button plays exactly one.
  sounds.Clear();
  ClickAt(Options().X() + 371, Options().Y() + 13);  // the close box
  EXPECT_FALSE(System().IsVisible(kOptionWindowId));
  EXPECT_EQ(saves, 3) << "the close button";
  EXPECT_EQ(sounds.Ids(), std::vector<int>{25});
  client::GetInputState().SetKey(27, true);
  UpdateKeyStates();
  // A true result passes the key on to other windows. A closed window that kept Escape would block
  // them.
  EXPECT_TRUE(Options().UpdateKeyEvent()) << "closed: Esc goes on to the others";
}

TEST_F(OptionChatLogWindowsTest, ClicksFlipTheSwitchesAndSetTheGauges) {
  ASSERT_TRUE(System().LoadMainSceneInterface());
  System().Show(kOptionWindowId);
  const int x = Options().X(), y = Options().Y();
  // The "Geral" page's switches: 18 units apart from (x + 106, y + 56).
  ClickAt(x + 130, y + 61);
  // The switch starts on, so the first click turns it off; the whisper sound starts off and goes
  // the other way.
  EXPECT_FALSE(Options().IsAutoAttackOn());
  ClickAt(x + 130, y + 79);
  EXPECT_TRUE(Options().IsWhisperSoundOn());
  ClickAt(x + 130, y + 97);
  EXPECT_FALSE(Options().IsHelpSlideOn());
  ClickAt(x + 130, y + 61);
  EXPECT_TRUE(Options().IsAutoAttackOn()) << "a second click flips it back";
  // The render level bar: 146 units from x + 106 in five steps.
  ClickAt(x + 106 + 65, y + 183);
  // Each step is 146 / 5 = 29.2 units wide: 65 units in falls into step 2, and 145 units in falls
  // into step 4, the last one.
  EXPECT_EQ(Options().GetRenderLevel(), 2);
  ClickAt(x + 106 + 145, y + 183);
  EXPECT_EQ(Options().GetRenderLevel(), 4);
  EXPECT_TRUE(System().IsVisible(kOptionWindowId));
  EXPECT_EQ(saves, 0) << "switching saves nothing before the window closes";
  MoveMouse(static_cast<float>(x + 5), static_cast<float>(y + 5));
  // False means the event was used up here, even over a spot without a control; outside the window
  // it is passed on.
  EXPECT_FALSE(Options().UpdateMouseEvent()) << "the mouse inside is the window's";
  MoveMouse(static_cast<float>(x - 5), static_cast<float>(y + 5));
  EXPECT_TRUE(Options().UpdateMouseEvent());
}

TEST_F(OptionChatLogWindowsTest, TheOptionWindowDrawsItsValues) {
  ASSERT_TRUE(System().LoadMainSceneInterface());
  System().Show(kOptionWindowId);
  Options().SetVolumeLevel(7);
  Options().SetWhisperSound(true);
  // Showing and loading may already have drawn, and the title is expected as the very first text.
  draw.calls.clear();
  text.calls.clear();
  Options().Render();
  std::vector<std::string> texts;
  for (const TextCall& call : text.calls) texts.push_back(call.text);
  ASSERT_GE(texts.size(), 7u);
  // The literal is split because a hex escape takes every hex digit that follows, and the "e" of
  // "es" would be read as part of it. The bytes are the UTF-8 form of the accented letters.
  EXPECT_EQ(texts[0], "Op\xC3\xA7\xC3\xB5" "es");
  EXPECT_EQ(text.calls[0].font, kKitFontBold);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "7/10"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "5/5"), texts.end()) << "render level 4 shows as 5 of 5";
  // Three switch boxes on the first page, all on by default but whisper; each "on" adds its mark.
  auto Marks = [this] {
    // Marks are recognised by their size of 4 × 4 alone, so another rectangle of that size on this
    // page would change the count.
    size_t marks = 0;
    for (const DrawCall& call : draw.OfKind("rect"))
      if (call.w == 4 && call.h == 4) ++marks;
    return marks;
  };
  // Three, because the whisper sound was switched on above.
  EXPECT_EQ(Marks(), 3u);
  Options().SetAutoAttack(false);
  // Recorded calls add up, so without this the marks of the first drawing would be counted again.
  draw.calls.clear();
  Options().Render();
  EXPECT_EQ(Marks(), 2u);
}

TEST_F(OptionChatLogWindowsTest, TheChatLogDrawsItsNewestLinesLowest) {
  CNewUIChatLogWindow& log = *GetChatLogWindow();
  log.Render();
  EXPECT_TRUE(text.calls.empty()) << "no lines, nothing drawn";
  EXPECT_TRUE(draw.OfKind("rect").empty()) << "without the frame no background";
  for (int i = 0; i < 8; ++i) log.AddText(i == 7 ? "Hero" : "", "line " + std::to_string(i), i == 6 ? 4 : 1, 0, nullptr);
  log.Render();
  ASSERT_EQ(text.calls.size(), 6u);
  EXPECT_EQ(text.calls[0].text, "line 2");
  EXPECT_EQ(text.calls[5].text, "Hero : line 7");
  // Rows of one line height each (13 units in the narrow layouts, else 15), the newest lowest.
  const int row = text.calls[1].y - text.calls[0].y;
  EXPECT_TRUE(row == 13 || row == 15) << row;
  EXPECT_EQ(text.calls[5].y - text.calls[0].y, 5 * row);
  EXPECT_EQ(text.calls[4].textColor, ChatLogLineColor(TYPE_ERROR_MESSAGE));
  EXPECT_NE(ChatLogLineColor(TYPE_ERROR_MESSAGE), ChatLogLineColor(TYPE_CHAT_MESSAGE));
  EXPECT_TRUE(log.UpdateMouseEvent()) << "the mouse passes through";
  EXPECT_TRUE(log.UpdateKeyEvent());
}

TEST_F(OptionChatLogWindowsTest, TeardownLeavesNoRegistrationBehind) {
  ASSERT_TRUE(System().LoadMainSceneInterface());
  GetChatLogWindow()->AddText("", "kept", 3, 0, nullptr);
  // Releasing drops the windows but keeps the system and its manager, which can still be asked and
  // must no longer know the chat log.
  System().Release();
  EXPECT_EQ(System().GetWindow(kOptionWindowId), nullptr);
  EXPECT_EQ(System().GetWindow(kChatLogWindowId), nullptr);
  EXPECT_EQ(System().GetWindowManager()->FindUIObj(kChatLogWindowId), nullptr);
  EXPECT_EQ(GetChatLogWindow()->Lines().size(), 1u) << "the chat log outlives the windows";
  CNewUISystem::Destroy();
  CNewUISystem::Create();  // a new manager: the chat log registers again
  EXPECT_EQ(System().GetWindowManager()->FindUIObj(kChatLogWindowId), GetChatLogWindow());
  // From here until the final Create there is no window system, so System() must not be used in
  // between.
  CNewUISystem::Destroy();
  CNewUIObjManager other;
  EXPECT_TRUE(GetChatLogWindow()->Create(&other, 0, 300, 4));
  EXPECT_EQ(other.FindUIObj(kChatLogWindowId), GetChatLogWindow());
  // The manager is a local object, so the chat log has to leave it before the end of the test;
  // otherwise it would keep a registration with a destroyed manager.
  GetChatLogWindow()->Unregister();
  EXPECT_EQ(other.FindUIObj(kChatLogWindowId), nullptr);
  // Without a manager there is nothing to register with, and Create reports failure.
  EXPECT_FALSE(GetChatLogWindow()->Create(nullptr, 0, 0, 6));
  CNewUISystem::Create();
}

}  // namespace option_chat_log_windows_test
}  // namespace qx::ui::kittest
