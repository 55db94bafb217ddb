// The old social windows over the recording 2D layer: where new windows land,
// the one modal window, dragging and resizing against the screen, the
// manager's messages, the question window's answers and Enter key, and the
// friend list's and friend menu's rules.
#include "ui/hud/HudMetrics.h"
#include "ui/UIWindowMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/UiFonts.h"
#include "assets/CharacterAttribute.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/KitTestSupport.h"
#include "text/GlobalText.h"
#include "tools/writers/SampleTexts.h"
#include "ui/UIWindowPlacement.h"
#include "ui/WorldOverlayClearance.h"
#include "ui/InstantHuntingLogSeam.h"
#include "ui/hud/HudNeighbours.h"
#include "ui/hud/InstantHuntingLog.h"
#include "ui/hud/ItemEnduranceInfo.h"
#include "ui/hud/MainFrameWindow.h"
#include "ui/FriendMenu.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/NoticeBandPlace.h"
#include "ui/TextInputBox.h"
#include "ui/social/ChatRoomWindow.h"
#include "ui/social/FriendList.h"
#include "ui/social/FriendWindow.h"
#include "ui/social/LetterActions.h"
#include "ui/social/LetterReadWindow.h"
#include "ui/social/LetterStore.h"
#include "ui/social/LetterWriteWindow.h"
#include "ui/social/SocialWindowSet.h"
#include "ui/social/NewUIFriendWindow.h"
#include "ui/social/QuestionWindow.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui {
namespace social_window_mgr_test {

// How much of the area (left, top, right, bottom) the window covers.
float CoveredArea(const CUIBaseWindow& w, const std::array<float, 4>& a) {
  const float cw = std::min(a[2], static_cast<float>(w.GetX() + w.GetWidth())) - std::max(a[0], static_cast<float>(w.GetX()));
  const float ch = std::min(a[3], static_cast<float>(w.GetY() + w.GetHeight())) - std::max(a[1], static_cast<float>(w.GetY()));
  return cw > 0 && ch > 0 ? cw * ch : 0.0f;
}

// A window owned elsewhere that records the messages it is sent.
class OwnerProbe final : public CUIBaseWindow {
 public:
  int HandleMessage() override {
    received.push_back(current_);
    return 1;
  }
  std::vector<UIMessageRecord> received;
};

class SocialWindowMgrTest : public kittest::KitFixture {
 protected:
  SocialWindowMgrTest() {
    CUIWindowMgr::Create();
    MouseOwnerControlId = 0;
    CapturedControlId = 0;
  }
  ~SocialWindowMgrTest() override {
    CUIWindowMgr::Destroy();
    MouseOwnerControlId = 0;
    CapturedControlId = 0;
  }
  static CUIWindowMgr& Manager() { return *CUIWindowMgr::GetInstance(); }
  static CUIBaseWindow& Window(uint32_t id) { return *Manager().FindWindow(id); }
  // The main scene's windows built anew with the friend window among them
  // (in the test's own game folder); null when they cannot be loaded.
  // The play's 800 x 600 screen at the HUD's scale there, for a block's
  // life (the scale and the HUD's metrics go back at its end).
  struct PlaysScreen {
    PlaysScreen() { client::UiPanelWidthRatio = 0.5352f; }
    ~PlaysScreen() {
      client::UiPanelWidthRatio = keptHudScale;
      hud::RefreshHudMetrics();
    }
    // The main scene with the friend window up; its load registers a screen
    // of its own, which the play's goes over.
    bool LoadMainSceneOnIt() {
      if (LoadMainSceneWithFriendWindow() == nullptr) return false;
      client::RegisterUiMetrics(&screen);
      hud::RefreshHudMetrics();
      return true;
    }
    client::UiMetrics screen{800.0f, 600.0f};
    const float keptHudScale = client::UiPanelWidthRatio;
  };
  // The HUD's fixed parts that an opening window keeps clear of, noted on
  // the shown windows that draw them: the main frame's pieces above its
  // bottom bar and the durability box's ammunition line.
  static void NoteHudOpeningAreas(const std::vector<std::array<float, 4>>& framePieces,
                                  const std::array<float, 4>& ammunitionLine) {
    INewUIBase* frame = CNewUISystem::GetInstance()->GetWindowManager()->FindUIObj(hud::kMainFrameWindowId);
    INewUIBase* durability =
        CNewUISystem::GetInstance()->GetWindowManager()->FindUIObj(hud::kItemEnduranceWindowId);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(durability, nullptr);
    ASSERT_TRUE(frame->IsVisible());
    ASSERT_TRUE(durability->IsVisible());
    NoteUIWindowOpeningPieces(frame, framePieces);
    NoteUIWindowOpeningArea(durability, ammunitionLine);
  }
  static social::CNewUIFriendWindow* LoadMainSceneWithFriendWindow() {
    CNewUISystem::Destroy();
    social::RegisterFriendWindow();
    CNewUISystem::Create();
    CNewUISystem& system = *CNewUISystem::GetInstance();
    if (!system.LoadMainSceneInterface()) return nullptr;
    return dynamic_cast<social::CNewUIFriendWindow*>(system.GetWindow(social::kFriendWindowId));
  }
  // The frame in which the left button goes down (or up) at (x, y): its edge
  // and held state as the input state gives them to the old windows.
  static void ClassicEdgeFrame(float x, float y, bool down) {
    MoveMouse(x, y);
    client::LeftButtonDown = down ? 1 : 0;
    client::LeftButtonPressed = down ? 1 : 0;
    client::LeftButtonReleased = down ? 0 : 1;
    MouseOwnerControlId = 0;
    Manager().Update();
    client::LeftButtonPressed = 0;
    client::LeftButtonReleased = 0;
  }
  // A click on a tab's header where the mouse is: the press frame and the
  // release frame of its own mouse step, as the key table and the button
  // globals give them (the release is left as the tab left it).
  static void ClickHeader(CUIBaseWindow& tab) {
    GetKeyStateTable()[kKeyLeftButton] = kKeyPress;
    client::LeftButtonDown = client::LeftButtonPressed = 1;
    tab.DoMouseActionSub();
    GetKeyStateTable()[kKeyLeftButton] = kKeyRelease;
    client::LeftButtonDown = client::LeftButtonPressed = 0;
    client::LeftButtonReleased = 1;
    tab.DoMouseActionSub();
    GetKeyStateTable()[kKeyLeftButton] = kKeyNone;
  }
  // One frame of the old windows with the mouse at (x, y), the left button held or not.
  static void Frame(float x, float y, bool held) {
    MoveMouse(x, y);
    client::LeftButtonDown = held ? 1 : 0;
    MouseOwnerControlId = 0;
    Manager().Update();
  }
};

TEST_F(SocialWindowMgrTest, NewWindowsStepDownRightPastTheOnesThatSitThere) {
  struct Case {
    int x, y;
    int expectedX, expectedY;
  };
  // The default place is (0, 332); the screen clamp keeps 8 units from the left edge.
  const Case cases[] = {{-1, -1, 8, 332}, {-1, -1, 20, 352}, {-1, -1, 40, 372}, {300, 200, 300, 200}, {300, 200, 320, 220}};
  for (const Case& c : cases) {
    const uint32_t id = Manager().AddWindow(kWindowKindPlain, c.x, c.y, "w", 0, 0);
    ASSERT_NE(id, 0u);
    EXPECT_EQ(Window(id).GetX(), c.expectedX);
    EXPECT_EQ(Window(id).GetY(), c.expectedY);
    EXPECT_EQ(Manager().GetFrontWindow(), id) << "a new window comes to the front";
  }
  const uint32_t over = Manager().AddWindow(kWindowKindPlain, 300, 200, "w", 0, kAddWindowNoClashPlacement);
  EXPECT_EQ(Window(over).GetX(), 300) << "the flag places it over the other";
}

TEST_F(SocialWindowMgrTest, AFullScreenRestartsInTheCornerAndFinallyRefuses) {
  int created = 0;
  uint32_t id = 1;
  while (id != 0 && created < 5000) {
    id = Manager().AddWindow(kWindowKindPlain, -1, -1, "w", 0, 0);
    if (id != 0) ++created;
  }
  EXPECT_EQ(id, 0u) << "no place left gives 0";
  EXPECT_LT(created, 5000);
  EXPECT_EQ(Manager().StackingOrder().size(), static_cast<size_t>(created)) << "a refused window is not kept";
  bool restarted = false;
  for (uint32_t window : Manager().StackingOrder()) restarted |= Window(window).GetY() < 332;
  EXPECT_TRUE(restarted) << "windows restarted near the top-left corner";
}

TEST_F(SocialWindowMgrTest, OneModalWindowAtATime) {
  const uint32_t modal = Manager().AddWindow(kWindowKindModalQuestion, -1, -1, "ask", 0, 0);
  ASSERT_NE(modal, 0u);
  EXPECT_EQ(SocialModalWindowId, modal);
  struct Case {
    const char* name;
    int kind;
    bool created;
  };
  for (const Case& c : {Case{"SecondModalQuestion", kWindowKindModalQuestion, false},
                        Case{"ModalNotice", kWindowKindModalNotice, false},
                        Case{"LetterWrite", kWindowKindLetterWrite, false},
                        Case{"QuestionOfTheList", kWindowKindQuestion, true},
                        Case{"Plain", kWindowKindPlain, true},
                        Case{"UnknownKind", 11, false}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Manager().AddWindow(c.kind, -1, -1, "x", 0, 0) != 0, c.created);
  }
  Manager().CloseWindow(modal);
  EXPECT_EQ(SocialModalWindowId, 0u);
  EXPECT_NE(Manager().AddWindow(kWindowKindModalQuestion, -1, -1, "ask", 0, 0), 0u) << "closing it frees the place";
}

TEST_F(SocialWindowMgrTest, DragStopsAtTheScreenEdge) {
  const uint32_t id = Manager().AddWindow(kWindowKindPlain, 100, 100, "w", 0, 0);
  CUIBaseWindow& window = Window(id);
  Frame(110, 105, true);  // on the title bar
  EXPECT_EQ(window.GetState(), kWindowStateMoving);
  Frame(5000, 4000, true);
  EXPECT_EQ(window.GetX(), 1024 - window.GetWidth());
  EXPECT_EQ(window.GetY(), 768 - window.GetHeight());
  Frame(-5000, -4000, true);
  EXPECT_EQ(window.GetX(), 0);
  EXPECT_EQ(window.GetY(), 0);
  Frame(0, 0, false);
  EXPECT_EQ(window.GetState(), kWindowStateNormal);
  EXPECT_EQ(CapturedControlId, 0u) << "the release ends the capture";
}

TEST_F(SocialWindowMgrTest, ResizingIsBoundedByTheMinimumAndTheScreen) {
  const uint32_t id = Manager().AddWindow(kWindowKindPlain, 100, 100, "w", 0, 0);
  CUIBaseWindow& window = Window(id);
  const float gripX = static_cast<float>(100 + window.GetWidth() - 5);
  const float gripY = static_cast<float>(100 + window.GetHeight() - 5);
  Frame(gripX, gripY, true);
  ASSERT_EQ(window.GetState(), kWindowStateResizing);
  Frame(0, 0, true);
  EXPECT_EQ(window.GetWidth(), 100);
  EXPECT_EQ(window.GetHeight(), 100);
  Frame(5000, 5000, true);
  EXPECT_EQ(window.GetWidth(), 1024 - 100);
  EXPECT_EQ(window.GetHeight(), 768 - 100);
  Frame(5000, 5000, false);
  EXPECT_EQ(window.GetState(), kWindowStateNormal);
  // The top-left grip grows the window up and left, never past the edge.
  Frame(102, 102, true);
  ASSERT_EQ(window.GetState(), kWindowStateResizing);
  Frame(52, 62, true);
  EXPECT_EQ(window.GetX(), 50);
  EXPECT_EQ(window.GetY(), 60);
  EXPECT_EQ(window.GetWidth(), 1024 - 100 + 50);
  Frame(-500, -500, true);
  EXPECT_EQ(window.GetX(), 50) << "a move past the edge is refused";
}

TEST_F(SocialWindowMgrTest, ManagerMessagesActivateMinimiseMaximiseCloseAndSendBack) {
  const uint32_t a = Manager().AddWindow(kWindowKindPlain, 100, 100, "a", 0, 0);
  const uint32_t b = Manager().AddWindow(kWindowKindPlain, 400, 100, "b", 0, 0);
  const auto post = [](int message, uint32_t id) {
    Manager().SendUIMessage(message, static_cast<int>(id), 0);
    Manager().Update();
  };
  post(kManagerMessageActivate, a);
  EXPECT_EQ(Manager().GetFrontWindow(), a);
  EXPECT_EQ(Manager().MouseOwnerWindowId(), a);
  EXPECT_TRUE(Window(a).HasMessages()) << "the activated window is told it has the focus";

  post(kManagerMessageMinimise, a);
  EXPECT_EQ(Window(a).GetState(), kWindowStateMinimised);
  EXPECT_EQ(Manager().StackingOrder().front(), a);
  EXPECT_EQ(Manager().GetFrontWindow(), b);

  post(kManagerMessageActivate, a);
  EXPECT_EQ(Window(a).GetState(), kWindowStateNormal) << "activating restores it";

  post(kManagerMessageMaximise, b);
  EXPECT_EQ(Window(b).GetY(), 0);
  EXPECT_EQ(Window(b).GetHeight(), 768 - 48);
  post(kManagerMessageMaximise, b);
  EXPECT_EQ(Window(b).GetY(), 100);
  EXPECT_EQ(Window(b).GetHeight(), 170);

  post(kManagerMessageSendToBack, a);
  EXPECT_EQ(Manager().StackingOrder(), (std::vector<uint32_t>{a, b}));

  sounds.Clear();
  post(kManagerMessageClose, b);
  EXPECT_EQ(Manager().FindWindow(b), nullptr);
  EXPECT_EQ(Manager().GetFrontWindow(), a);
  EXPECT_EQ(sounds.Ids(), std::vector<int>{kWindowSound});
  post(kManagerMessageClose, a);
  EXPECT_EQ(Manager().MouseOwnerWindowId(), 0u) << "the last window gone, no window has the mouse";
  post(kManagerMessageClose, 9999);  // no such window: nothing happens
}

TEST_F(SocialWindowMgrTest, TheCloseButtonClosesAndTheTitleShows) {
  const uint32_t id = Manager().AddWindow(kWindowKindPlain, 100, 100, "Titulo", 0, 0);
  CUIBaseWindow& window = Window(id);
  Manager().RenderAll();
  bool titleDrawn = false;
  for (const kittest::TextCall& call : text.calls) titleDrawn |= call.text == "Titulo" && call.x == 112 && call.y == 108;
  EXPECT_TRUE(titleDrawn);
  const float closeX = static_cast<float>(100 + window.GetWidth() - 12);
  // A press begun on the title bar and released over the close button closes nothing.
  ClassicEdgeFrame(closeX - 60, 112, true);
  ClassicEdgeFrame(closeX, 112, false);
  ASSERT_EQ(Manager().FindWindow(id), &window) << "the release ends a press that began elsewhere";
  Manager().Update();
  ClassicEdgeFrame(closeX, 112, true);
  EXPECT_EQ(client::LeftButtonPressed, 0) << "the press does not fall through to the world";
  ClassicEdgeFrame(closeX, 112, false);  // the click queues the close
  EXPECT_EQ(Manager().FindWindow(id), nullptr);
}

TEST_F(SocialWindowMgrTest, MessagesReachTheirWindowsAndNeverAClosedOne) {
  OwnerProbe tab;
  Manager().RegisterTabWindow(&tab);
  for (int message = 1; message <= 14; ++message) CUIWindowMgr::SendToWindow(tab.GetID(), message, message * 10, 0);
  tab.DoAction(1);
  ASSERT_EQ(tab.received.size(), 14u);
  for (int message = 1; message <= 14; ++message) EXPECT_EQ(tab.received[message - 1].param1, message * 10);

  const uint32_t gone = Manager().AddWindow(kWindowKindPlain, -1, -1, "w", 0, 0);
  Manager().CloseWindow(gone);
  CUIWindowMgr::SendToWindow(gone, 10, 1, 0);  // finds nothing
  Manager().Reset();
  EXPECT_EQ(Manager().FindWindow(tab.GetID()), nullptr) << "a reset forgets the tabs with their window";
  CUIWindowMgr::SendToWindow(tab.GetID(), 10, 1, 0);
  EXPECT_FALSE(tab.HasMessages());
}

TEST_F(SocialWindowMgrTest, QuestionsAnswerTheirOwnerOnceAndClose) {
  OwnerProbe owner;
  Manager().RegisterTabWindow(&owner);
  struct Case {
    const char* name;
    int kind;
    int button;
    int answer;  // -1: no answer
  };
  for (const Case& c : {Case{"OkOfTwo", kWindowKindQuestion, social::kQuestionOkButton, 1},
                        Case{"CancelOfTwo", kWindowKindQuestion, social::kQuestionCancelButton, 0},
                        Case{"OkOfOne", kWindowKindNotice, social::kQuestionOkButton, 1},
                        Case{"CancelIsNotOnANotice", kWindowKindNotice, social::kQuestionCancelButton, -1}}) {
    SCOPED_TRACE(c.name);
    owner.received.clear();
    const uint32_t id = Manager().AddWindow(c.kind, -1, -1, "Aceitar?", owner.GetID(), 0);
    ASSERT_NE(id, 0u);
    Window(id).SendUIMessageDirect(kUIMessageButtonClick, c.button, 0);
    Window(id).SendUIMessageDirect(kUIMessageButtonClick, c.button, 0);
    Manager().Update();
    owner.DoAction(1);
    if (c.answer < 0) {
      EXPECT_TRUE(owner.received.empty());
      EXPECT_NE(Manager().FindWindow(id), nullptr);
      Manager().CloseWindow(id);
      continue;
    }
    ASSERT_EQ(owner.received.size(), 1u) << "answered once";
    EXPECT_EQ(owner.received[0].id, kWindowMessageQuestionAnswered);
    EXPECT_EQ(owner.received[0].param1, static_cast<int>(id));
    EXPECT_EQ(owner.received[0].param2, c.answer);
    EXPECT_EQ(Manager().FindWindow(id), nullptr);
  }
}

// A question answers only the keys pressed while it is shown: the Enter of
// the frame it opened in (pressed to open the chat) is neither its answer
// nor taken from what it was pressed for.
TEST_F(SocialWindowMgrTest, EnterAnswersOnlyTheFrontQuestionShownBeforeItWasPressed) {
  OwnerProbe owner;
  Manager().RegisterTabWindow(&owner);
  const uint32_t back = Manager().AddWindow(kWindowKindQuestion, -1, -1, "first", owner.GetID(), 0);
  const auto pressInNextFrame = [&](int vk, bool drawnFirst) {
    if (drawnFirst) Manager().RenderAll();
    UpdateKeyStates();
    GetKeyStateTable()[static_cast<size_t>(vk)] = kKeyPress;
  };
  pressInNextFrame(13, true);
  // The second question comes up in the frame of the press, before the windows hear it.
  const uint32_t front = Manager().AddWindow(kWindowKindQuestion, -1, -1, "second", owner.GetID(), 0);
  Manager().Update();
  owner.DoAction(1);
  EXPECT_TRUE(owner.received.empty()) << "the Enter pressed before the question showed answered it";
  EXPECT_NE(Manager().FindWindow(front), nullptr);
  EXPECT_TRUE(IsKeyPress(13)) << "the Enter goes on to what it was pressed for";

  pressInNextFrame(13, true);
  Manager().Update();
  owner.DoAction(1);
  ASSERT_EQ(owner.received.size(), 1u);
  EXPECT_EQ(owner.received[0].param1, static_cast<int>(front));
  EXPECT_EQ(owner.received[0].param2, 1);
  EXPECT_EQ(Manager().FindWindow(front), nullptr);
  EXPECT_NE(Manager().FindWindow(back), nullptr) << "the question behind it is still asking";
  EXPECT_FALSE(IsKeyPress(13)) << "the answering Enter is taken";
}

TEST_F(SocialWindowMgrTest, EscapeClosesTheNameBoxAsCancelDoesAndGoesNoFurther) {
  OwnerProbe owner;
  Manager().RegisterTabWindow(&owner);
  const uint32_t id = Manager().AddWindow(kWindowKindTextInput, -1, -1, "Nome do amigo", owner.GetID(), 0);
  ASSERT_NE(id, 0u);
  Manager().Update();
  ASSERT_NE(Manager().FindWindow(id), nullptr);
  GetKeyStateTable()[0x1B] = kKeyPress;
  Manager().Update();
  owner.DoAction(1);
  EXPECT_EQ(Manager().FindWindow(id), nullptr);
  EXPECT_TRUE(owner.received.empty()) << "nothing entered";
  EXPECT_FALSE(IsKeyPress(0x1B)) << "the Escape is taken, the window under the box stays";
}

// The friend window hears the keys in the frame's key pass; the name box it
// raised hears Escape in the old windows' frame. Whichever hears Escape
// first, it closes the box alone: the friend window stays open under it.
TEST_F(SocialWindowMgrTest, EscapeHeardByTheFriendWindowFirstClosesOnlyItsNameBox) {
  test::TempGameFolder folder;
  auto* friendWindow = LoadMainSceneWithFriendWindow();
  CNewUISystem& system = *CNewUISystem::GetInstance();
  system.Show(social::kFriendWindowId);
  ASSERT_TRUE(system.IsVisible(social::kFriendWindowId));
  ASSERT_NE(friendWindow, nullptr);
  OwnerProbe owner;
  Manager().RegisterTabWindow(&owner);
  const uint32_t box = Manager().AddWindow(kWindowKindTextInput, -1, -1, "Nome do amigo", owner.GetID(), 0);
  ASSERT_NE(box, 0u);
  GetKeyStateTable()[0x1B] = kKeyPress;
  friendWindow->UpdateKeyEvent();
  Manager().Update();
  EXPECT_TRUE(system.IsVisible(social::kFriendWindowId)) << "the friend window under the box stays";
  EXPECT_EQ(Manager().FindWindow(box), nullptr) << "the box closed as its Cancel closes it";
  EXPECT_TRUE(owner.received.empty()) << "nothing entered";
  GetKeyStateTable()[0x1B] = kKeyNone;
  CNewUISystem::Destroy();
}

// A question over the friend window: Escape closes what lies on top. The
// first answers the question as its Cancel does (a notice as its OK) and
// leaves the friend window open; only the next one closes the friend window.
TEST_F(SocialWindowMgrTest, EscapeClosesTheQuestionFirstAndTheFriendWindowOnTheNextPress) {
  test::TempGameFolder folder;
  auto* friendWindow = LoadMainSceneWithFriendWindow();
  ASSERT_NE(friendWindow, nullptr);
  CNewUISystem& system = *CNewUISystem::GetInstance();
  OwnerProbe owner;
  const auto escape = [&] {
    // The player presses Escape on what the last frame drew.
    Manager().RenderAll();
    UpdateKeyStates();
    GetKeyStateTable()[0x1B] = kKeyPress;
    friendWindow->UpdateKeyEvent();
    Manager().Update();
    owner.DoAction(1);
    GetKeyStateTable()[0x1B] = kKeyNone;
  };
  struct Case {
    const char* name;
    int kind;
    int answer;
  };
  for (const Case& c : {Case{"Question", kWindowKindQuestion, 0}, Case{"Notice", kWindowKindNotice, 1},
                        Case{"ModalQuestion", kWindowKindModalQuestion, 0}}) {
    SCOPED_TRACE(c.name);
    owner.received.clear();
    system.Show(social::kFriendWindowId);
    Manager().RegisterTabWindow(&owner);
    ASSERT_TRUE(system.IsVisible(social::kFriendWindowId));
    ASSERT_NE(Manager().FriendWindowId(), 0u) << "the friend window itself is open";
    const uint32_t back = Manager().AddWindow(c.kind == kWindowKindModalQuestion ? kWindowKindQuestion : c.kind, -1, -1,
                                              "first", owner.GetID(), 0);
    const uint32_t front = Manager().AddWindow(c.kind, -1, -1, "Corvo quer ser seu amigo. Aceitar?", owner.GetID(), 0);
    ASSERT_NE(front, 0u);
    ASSERT_TRUE(friendWindow->IsRaised());

    escape();
    EXPECT_EQ(Manager().FindWindow(front), nullptr) << "the box on top closed";
    ASSERT_EQ(owner.received.size(), 1u);
    EXPECT_EQ(owner.received[0].param1, static_cast<int>(front));
    EXPECT_EQ(owner.received[0].param2, c.answer);
    EXPECT_NE(Manager().FindWindow(back), nullptr) << "the question under it still asks";
    EXPECT_TRUE(system.IsVisible(social::kFriendWindowId)) << "the friend window stays";
    EXPECT_EQ(Window(Manager().FriendWindowId()).GetState(), kWindowStateNormal);

    escape();
    EXPECT_EQ(Manager().FindWindow(back), nullptr);
    EXPECT_TRUE(system.IsVisible(social::kFriendWindowId));
    EXPECT_FALSE(friendWindow->IsRaised()) << "no question left";

    escape();
    EXPECT_FALSE(system.IsVisible(social::kFriendWindowId)) << "the third Escape closes the friend window";
    EXPECT_EQ(owner.received.size(), 2u) << "each box answered once";
  }
  CNewUISystem::Destroy();
}

// A hero below the friends' level gets a friend question all the same: it
// brings the social system up, but the friend window itself does not open.
// Once the question is answered nothing of it is left on the screen, so the
// next Escape is not its own: it goes on to what the player sees (a panel
// opened after the question), and the empty social system goes down with it.
TEST_F(SocialWindowMgrTest, EscapeAfterALowLevelHerosQuestionGoesOnToWhatIsShown) {
  test::TempGameFolder folder;
  auto* friendWindow = LoadMainSceneWithFriendWindow();
  ASSERT_NE(friendWindow, nullptr);
  CNewUISystem& system = *CNewUISystem::GetInstance();
  assets::CharacterAttribute hero;
  hero.level = 1;
  assets::CharacterAttribute* const savedHero = assets::CharacterAttr;
  assets::CharacterAttr = &hero;
  OwnerProbe owner;
  Manager().RegisterTabWindow(&owner);
  // Escape pressed over what the last frame drew; true when the friend window took it.
  const auto escape = [&] {
    Manager().RenderAll();
    UpdateKeyStates();
    GetKeyStateTable()[0x1B] = kKeyPress;
    const bool taken = !friendWindow->UpdateKeyEvent();
    Manager().Update();
    owner.DoAction(1);
    GetKeyStateTable()[0x1B] = kKeyNone;
    return taken;
  };
  system.Show(social::kFriendWindowId);
  ASSERT_TRUE(system.IsVisible(social::kFriendWindowId));
  ASSERT_EQ(Manager().FriendWindowId(), 0u) << "the friend window stays shut below its level";
  const uint32_t question = Manager().AddWindow(kWindowKindQuestion, -1, -1, "Corvo quer ser seu amigo.", owner.GetID(), 0);
  ASSERT_NE(question, 0u);

  EXPECT_TRUE(escape()) << "the question on top takes the first Escape";
  EXPECT_EQ(Manager().FindWindow(question), nullptr);

  EXPECT_FALSE(escape()) << "nothing of the social system is shown: the Escape is the next window's";
  EXPECT_FALSE(system.IsVisible(social::kFriendWindowId)) << "the empty social system is no longer open";
  assets::CharacterAttr = savedHero;
  CNewUISystem::Destroy();
}

// Opened again where it stood last time (the place a character switch kept)
// while the bag now stands there, the friend window keeps its size and comes
// up at the free place nearest to that place, its columns in sight.
TEST_F(SocialWindowMgrTest, TheFriendWindowReopenedOverTheBagMovesBesideIt) {
  test::TempGameFolder folder;
  ASSERT_NE(LoadMainSceneWithFriendWindow(), nullptr);
  CNewUISystem& system = *CNewUISystem::GetInstance();
  Manager().ShowSocialWindow(100, 60);
  auto* window = Manager().FindWindow(Manager().FriendWindowId());
  ASSERT_NE(window, nullptr);
  window->SetPosition(250, 60);
  Manager().ShowSocialWindow(100, 60);
  ASSERT_EQ(Manager().FriendWindowId(), 0u);

  system.Show(13);
  INewUIBase* bag = system.GetWindowManager()->FindUIObj(13);
  ASSERT_NE(bag, nullptr);
  const std::array<float, 4> bagArea{440, 30, 630, 400};
  NoteUIWindowOpeningArea(bag, bagArea);
  Manager().ShowSocialWindow(100, 60);
  const CUIBaseWindow* reopened = Manager().FindWindow(Manager().FriendWindowId());
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->GetWidth(), 370);
  EXPECT_EQ(reopened->GetHeight(), 238);
  EXPECT_LE(static_cast<float>(reopened->GetX() + reopened->GetWidth()), bagArea[0])
      << "at " << reopened->GetX() << "," << reopened->GetY() << ": clear of the bag";
  CNewUISystem::Destroy();
}

// The notice board stands above the hero's head: the friend window the
// client places by itself (the entry's friend question opens it) keeps clear
// of that band where the screen leaves it a place, on opening, when a window
// opened over it moves it, and when the band first shows or moves over it
// after it opened (the question came before the board), and off the hero
// under the band too, over a part of the HUD drawn under the windows rather
// than over the band; where none is, it takes the place it took with no
// board, and one the player dragged stays.
TEST_F(SocialWindowMgrTest, TheFriendWindowKeepsClearOfTheNoticeBandAboveTheHero) {
  struct ForgetBand {
    ~ForgetBand() { ForgetNoticeBand(); }
  } forget;
  const auto overlaps = [](const CUIBaseWindow& w, const std::array<float, 4>& a) { return CoveredArea(w, a) > 0; };
  const std::array<float, 4> kBand{246, 48, 554, 220}, kWholeWidth{0, 48, 800, 470}, kBag{440, 30, 630, 400};
  // The hero under the band, left of its middle: his figure, bar and plate.
  const std::array<float, 4> kHero{300, 222, 360, 440};
  // The board moved left of the bag with the hero close beside it: no place
  // for the window is off both the band and him.
  const std::array<float, 4> kLeftBand{60, 48, 416, 171}, kHeroByTheBag{360, 175, 440, 290};
  // A band beside the window's first place: the board of a hero further right.
  const std::array<float, 4> kAside{560, 48, 792, 200};
  enum class Band { kAtOpening, kAfterOpening, kMovedAfterOpening };
  const struct {
    const char* name;
    std::array<float, 4> band;  // empty: no board shows
    Band when;                  // noted before the window opens, after it, or aside first and then over it
    bool bagOver;               // the bag opens over the friend window at 250,60
    bool dragged;               // the player drags the window by its title before the band shows
    bool clear;                 // the window keeps clear of the band
    bool hudUnder = false;      // a part of the HUD drawn under the windows across the places clear of the band
    std::array<float, 4> hero{};  // the hero noted under the band; empty: none
    bool heroWhole = true;        // a place off him is left; else the window covers only an edge of him
  } cases[] = {
      {"opening with no board", {}, Band::kAtOpening, false, false, false},
      {"opening beside the band about the hero", kBand, Band::kAtOpening, false, false, true},
      {"opening where the band leaves no place", kWholeWidth, Band::kAtOpening, false, false, false},
      {"moved by the bag opened over it", kBand, Band::kAtOpening, true, false, true},
      {"the band first shown over the window opened before it", kBand, Band::kAfterOpening, false, false, true},
      {"the band moved over the window", kBand, Band::kMovedAfterOpening, false, false, true},
      {"the band shown over a window the player dragged", kBand, Band::kAfterOpening, false, true, false},
      {"the band shown later where it leaves no place", kWholeWidth, Band::kAfterOpening, false, false, false},
      // The chat log's shape: over it rather than over the board.
      {"the band shown later where only a HUD part leaves a place", kBand, Band::kAfterOpening, false, false, true,
       true},
      // Under the band beside the hero, not over his body.
      {"the band shown later with the hero under it", kBand, Band::kAfterOpening, false, false, true, false, kHero},
      {"opening beside the band and the hero under it", kBand, Band::kAtOpening, false, false, true, false, kHero},
      // Over the chat log's shape rather than back over the board.
      {"moved by the bag where only a HUD part leaves a place off the band", kBand, Band::kAtOpening, true, false, true,
       true},
      {"moved by the bag where no place is off both the band and the hero", kLeftBand, Band::kAtOpening, true, false,
       true, false, kHeroByTheBag, false},
  };
  // Under the band the window finds room from 220 to 245 down: a strip across it takes them all.
  const std::array<float, 4> kHudStrip{2, 300, 798, 330};
  std::array<int, 2> unbanded{-1, -1};
  test::TempGameFolder folder;
  PlaysScreen screen;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CUIWindowMgr::Destroy();
    CUIWindowMgr::Create();
    ASSERT_TRUE(screen.LoadMainSceneOnIt());
    if (c.hudUnder) {
      ASSERT_NO_FATAL_FAILURE(NoteHudOpeningAreas({{2, 2, 190, 17}, kHudStrip}, {2, 26, 122, 37}));
    }
    const bool banded = c.band[2] > c.band[0];
    if (banded && c.when == Band::kAtOpening)
      NoteNoticeBand(c.band, c.hero);
    else if (c.when == Band::kMovedAfterOpening)
      NoteNoticeBand(kAside);
    else
      ForgetNoticeBand();
    Manager().ShowSocialWindow(100, 60);
    CUIBaseWindow* window = Manager().FindWindow(Manager().FriendWindowId());
    ASSERT_NE(window, nullptr);
    const auto at = [&] { return std::to_string(window->GetX()) + "," + std::to_string(window->GetY()); };
    Manager().KeepClearOfInterfaceWindows();
    if (c.dragged) {
      // By its title bar, 16 units to the right and 8 down.
      const auto x = static_cast<float>(window->GetX() + 60), y = static_cast<float>(window->GetY() + 8);
      Frame(x, y, true);
      ASSERT_EQ(window->GetState(), kWindowStateMoving);
      Frame(x + 16, y + 8, true);
      Frame(x + 16, y + 8, false);
      ASSERT_EQ(window->GetState(), kWindowStateNormal);
    }
    const std::array<int, 2> beforeBand{window->GetX(), window->GetY()};
    if (c.when != Band::kAtOpening) {
      ASSERT_TRUE(overlaps(*window, c.band)) << "at " << at() << ": the case shows nothing";
      NoteNoticeBand(c.band, c.hero);
      Manager().KeepClearOfInterfaceWindows();
    }
    if (c.bagOver) {
      window->SetPosition(250, 60);
      Manager().KeepClearOfInterfaceWindows();
      CNewUISystem::GetInstance()->Show(13);
      INewUIBase* bag = CNewUISystem::GetInstance()->GetWindowManager()->FindUIObj(13);
      ASSERT_NE(bag, nullptr);
      NoteUIWindowOpeningArea(bag, kBag);
      Manager().KeepClearOfInterfaceWindows();
      EXPECT_FALSE(overlaps(*window, kBag)) << "at " << at() << ": over the bag";
    } else if (!banded) {
      unbanded = {window->GetX(), window->GetY()};
      EXPECT_TRUE(overlaps(*window, kBand)) << "at " << at() << ": the case shows nothing";
    }
    if (c.hudUnder) {
      EXPECT_TRUE(overlaps(*window, kHudStrip)) << "at " << at() << ": the case shows nothing";
    }
    if (c.clear) {
      EXPECT_FALSE(overlaps(*window, c.band)) << "at " << at() << ": over the board's band";
      if (c.hero[2] > c.hero[0] && c.heroWhole) {
        EXPECT_FALSE(overlaps(*window, c.hero)) << "at " << at() << ": over the hero";
      } else if (c.hero[2] > c.hero[0]) {
        const float body = (c.hero[2] - c.hero[0]) * (c.hero[3] - c.hero[1]);
        EXPECT_LE(CoveredArea(*window, c.hero), 0.1f * body) << "at " << at() << ": over more than an edge of the hero";
      }
      const std::array<float, 4> area{8, 8, 792, 600 - std::ceil(0.5352f * 180.0f + 4.0f) - 16};
      EXPECT_TRUE(window->GetX() >= area[0] && window->GetY() >= area[1] &&
                  window->GetX() + window->GetWidth() <= area[2] && window->GetY() + window->GetHeight() <= area[3])
          << "at " << at() << ": off the placement area";
    } else if (c.when != Band::kAtOpening) {
      EXPECT_EQ(window->GetX(), beforeBand[0]) << "at " << at() << ": moved for the band";
      EXPECT_EQ(window->GetY(), beforeBand[1]) << "at " << at() << ": moved for the band";
    } else if (banded) {
      EXPECT_EQ(window->GetX(), unbanded[0]) << "at " << at();
      EXPECT_EQ(window->GetY(), unbanded[1]) << "at " << at();
    }
    // The band seen once moves nothing again: the player may drag the window back over it.
    if (c.clear && c.when != Band::kAtOpening) {
      window->SetPosition(beforeBand[0], beforeBand[1]);
      Manager().KeepClearOfInterfaceWindows();
      EXPECT_EQ(window->GetX(), beforeBand[0]) << "moved again for a band that did not move";
    }
    EXPECT_EQ(window->GetWidth(), 370);
    EXPECT_EQ(window->GetHeight(), 238);
    CNewUISystem::Destroy();
    client::UnregisterUiMetrics(&screen.screen);
  }
}

// A letter being written opens at its own place; a notice the board then
// shows over it leaves it there, under the player's pointer, as the friend
// window beside it is moved clear of the band.
TEST_F(SocialWindowMgrTest, ALetterBeingWrittenStaysWhenANoticeShowsOverIt) {
  struct ForgetBand {
    ~ForgetBand() { ForgetNoticeBand(); }
  } forget;
  const std::array<float, 4> kBand{246, 48, 554, 220};
  test::TempGameFolder folder;
  PlaysScreen screen;
  CUIWindowMgr::Destroy();
  CUIWindowMgr::Create();
  ASSERT_TRUE(screen.LoadMainSceneOnIt());
  ForgetNoticeBand();
  Manager().KeepClearOfInterfaceWindows();
  const uint32_t id = Manager().AddWindow(kWindowKindLetterWrite, 120, 120, "w", 0, 0);
  CUIBaseWindow* letter = Manager().FindWindow(id);
  ASSERT_NE(letter, nullptr);
  Manager().KeepClearOfInterfaceWindows();
  const int x = letter->GetX(), y = letter->GetY();
  ASSERT_GT(CoveredArea(*letter, kBand), 0) << "at " << x << "," << y << ": the case shows nothing";
  NoteNoticeBand(kBand);
  Manager().KeepClearOfInterfaceWindows();
  EXPECT_EQ(letter->GetX(), x);
  EXPECT_EQ(letter->GetY(), y);
  CNewUISystem::Destroy();
  client::UnregisterUiMetrics(&screen.screen);
}

// The bag opened over the open friend window moves the friend window to
// the free place nearest to it, its size kept, and clear of its question;
// the window the player then drags back over the bag stays there, since
// nothing else moved.
TEST_F(SocialWindowMgrTest, TheBagOpenedOverTheFriendWindowMovesItClear) {
  test::TempGameFolder folder;
  ASSERT_NE(LoadMainSceneWithFriendWindow(), nullptr);
  CNewUISystem& system = *CNewUISystem::GetInstance();
  Manager().ShowSocialWindow(100, 60);
  CUIBaseWindow* window = Manager().FindWindow(Manager().FriendWindowId());
  ASSERT_NE(window, nullptr);
  window->SetPosition(250, 60);
  const uint32_t question = Manager().AddWindow(kWindowKindQuestion, 8, 320, "Pergunta", 0, kAddWindowNoClashPlacement);
  ASSERT_NE(question, 0u);
  const CUIBaseWindow* asked = Manager().FindWindow(question);
  Manager().KeepClearOfInterfaceWindows();
  ASSERT_EQ(window->GetX(), 250) << "moved with nothing over it";

  system.Show(13);
  INewUIBase* bag = system.GetWindowManager()->FindUIObj(13);
  ASSERT_NE(bag, nullptr);
  const std::array<float, 4> bagArea{440, 30, 630, 400};
  NoteUIWindowOpeningArea(bag, bagArea);
  Manager().KeepClearOfInterfaceWindows();
  const auto at = [&] { return std::to_string(window->GetX()) + "," + std::to_string(window->GetY()); };
  EXPECT_EQ(window->GetWidth(), 370);
  EXPECT_EQ(window->GetHeight(), 238);
  EXPECT_LE(static_cast<float>(window->GetX() + window->GetWidth()), bagArea[0]) << "at " << at() << ": clear of the bag";
  const bool clearOfQuestion = window->GetY() + window->GetHeight() <= asked->GetY() ||
                               asked->GetY() + asked->GetHeight() <= window->GetY() ||
                               window->GetX() >= asked->GetX() + asked->GetWidth();
  EXPECT_TRUE(clearOfQuestion) << "at " << at() << ": over the question at " << asked->GetX() << "," << asked->GetY();
  EXPECT_EQ(asked->GetX(), 8) << "the question moved, with nothing over it";

  window->SetPosition(400, 60);
  Manager().KeepClearOfInterfaceWindows();
  EXPECT_EQ(window->GetX(), 400) << "the place the player dragged it to was taken from him";
  CNewUISystem::Destroy();
}

// A window that opens here while a question asks (the letter being written,
// opened from the friend window's "Carta" at 100,100, Corvo's question at
// 8,332): the boxes are drawn over the old windows, so the question, which
// the client placed, moves to the free place nearest to it, clear of the new
// window (its "Enviar" at the foot), of the others here and of the HUD. One
// the player dragged stays where he put it, and one the window does not
// meet stays too.
TEST_F(SocialWindowMgrTest, AQuestionAskingWhereAWindowOpensMovesClearOfIt) {
  const std::array<float, 4> kTopBar{2, 2, 190, 17}, kMainFrame{0, 496, 800, 600};
  const struct {
    const char* name;
    int kind;          // the window that opens
    int x, y;          // where it asks to open
    bool dragged;      // the player dragged the question there
    bool moves;
  } cases[] = {
      {"the letter being written over the question's corner", kWindowKindLetterWrite, 100, 100, false, true},
      {"a letter read over it", kWindowKindLetterRead, 8, 300, false, true},
      {"a letter written far from it", kWindowKindLetterWrite, 400, 8, false, false},
      {"over a question the player dragged there", kWindowKindLetterWrite, 100, 100, true, false},
  };
  test::TempGameFolder folder;
  PlaysScreen screen;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CUIWindowMgr::Destroy();
    CUIWindowMgr::Create();
    ASSERT_TRUE(screen.LoadMainSceneOnIt());
    ASSERT_NO_FATAL_FAILURE(NoteHudOpeningAreas({kTopBar, kMainFrame}, {2, 26, 122, 37}));
    Manager().ShowSocialWindow(100, 60);
    CUIBaseWindow* friends = Manager().FindWindow(Manager().FriendWindowId());
    ASSERT_NE(friends, nullptr);
    friends->SetPosition(422, 245);
    const uint32_t questionId = Manager().AddWindow(kWindowKindQuestion, 8, 332, "Pergunta", 0, kAddWindowNoClashPlacement);
    CUIBaseWindow* question = Manager().FindWindow(questionId);
    ASSERT_NE(question, nullptr);
    if (c.dragged) {
      // By its title bar, 16 units to the right and back.
      const auto x = static_cast<float>(question->GetX() + 40), y = static_cast<float>(question->GetY() + 8);
      Frame(x, y, true);
      Frame(x + 16, y, true);
      Frame(x, y, true);
      Frame(x, y, false);
      ASSERT_TRUE(question->MovedByPlayer());
    }
    const int askedX = question->GetX(), askedY = question->GetY();
    const uint32_t openedId = Manager().AddWindow(c.kind, c.x, c.y, "Carta", 0, kAddWindowNoClashPlacement);
    const CUIBaseWindow* opened = Manager().FindWindow(openedId);
    ASSERT_NE(opened, nullptr);
    const auto area = [](const CUIBaseWindow& w) {
      return std::array<float, 4>{static_cast<float>(w.GetX()), static_cast<float>(w.GetY()),
                                  static_cast<float>(w.GetX() + w.GetWidth()), static_cast<float>(w.GetY() + w.GetHeight())};
    };
    const std::string at = std::to_string(question->GetX()) + "," + std::to_string(question->GetY());
    EXPECT_EQ(question->GetX() != askedX || question->GetY() != askedY, c.moves) << "at " << at;
    if (c.moves) {
      EXPECT_EQ(CoveredArea(*question, area(*opened)), 0.0f) << "at " << at << ": over the window that opened";
      EXPECT_EQ(CoveredArea(*question, area(*friends)), 0.0f) << "at " << at << ": over the friend window";
      EXPECT_EQ(CoveredArea(*question, kMainFrame), 0.0f) << "at " << at << ": over the main frame";
      EXPECT_EQ(CoveredArea(*question, kTopBar), 0.0f) << "at " << at << ": over the top bar";
    }
    EXPECT_EQ(opened->GetX(), c.x) << "the window opens where it asks";
    CNewUISystem::Destroy();
    client::UnregisterUiMetrics(&screen.screen);
  }
}

// The player drags the friend window (the social window, which draws the
// old windows) and its question goes with it; where the question would come
// to lie over a fixed part of the HUD (the main frame below, the top bar) it
// moves clear of it, and of the friend window, while the friend window stays
// where the player put it. The question asks at 8,332 beside the friend
// window at 422,245; the main frame stands from 496 down.
TEST_F(SocialWindowMgrTest, AQuestionDraggedWithTheFriendWindowKeepsClearOfTheHudsFixedParts) {
  const std::array<float, 4> kTopBar{2, 2, 190, 17}, kMainFrame{0, 496, 800, 600};
  const struct {
    const char* name;
    float dx, dy;  // the drag
    bool moves;    // the question lands on a part of the HUD
  } cases[] = {
      {"a short drag right", 40, 0, false},
      // As far down as the registry lets the two go: the friend window's foot 2 above the screen's.
      {"down to the screen's foot: over the main frame", 0, 115, true},
      {"down and right", 30, 100, true},
      {"up: the friend window to the top, the question under it", 0, -243, false},
  };
  test::TempGameFolder folder;
  PlaysScreen screen;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CUIWindowMgr::Destroy();
    CUIWindowMgr::Create();
    ASSERT_TRUE(screen.LoadMainSceneOnIt());
    ASSERT_NO_FATAL_FAILURE(NoteHudOpeningAreas({kTopBar, kMainFrame}, {2, 26, 122, 37}));
    Manager().ShowSocialWindow(100, 60);
    CUIBaseWindow* window = Manager().FindWindow(Manager().FriendWindowId());
    ASSERT_NE(window, nullptr);
    window->SetPosition(422, 245);
    const uint32_t id = Manager().AddWindow(kWindowKindQuestion, 8, 332, "Pergunta", 0, kAddWindowNoClashPlacement);
    ASSERT_NE(id, 0u);
    const CUIBaseWindow* question = Manager().FindWindow(id);
    Manager().KeepClearOfInterfaceWindows();
    ASSERT_EQ(question->GetY(), 332);
    // The registry's drag moves what the social window draws, both windows.
    UIWindowPlacement* dragged =
        FindUIWindowPlacement(CNewUISystem::GetInstance()->GetWindowManager()->FindUIObj(social::kFriendWindowId));
    ASSERT_NE(dragged, nullptr);
    dragged->offsetX = c.dx;
    dragged->offsetY = c.dy;
    Manager().KeepClearOfInterfaceWindows();
    const std::array<float, 4> shown{question->GetX() + c.dx, question->GetY() + c.dy,
                                     question->GetX() + c.dx + question->GetWidth(),
                                     question->GetY() + c.dy + question->GetHeight()};
    const auto meets = [&](const std::array<float, 4>& a) {
      return a[0] < shown[2] && shown[0] < a[2] && a[1] < shown[3] && shown[1] < a[3];
    };
    const std::string at = std::to_string(static_cast<int>(shown[0])) + "," + std::to_string(static_cast<int>(shown[1]));
    EXPECT_FALSE(meets(kMainFrame)) << "at " << at << ": over the main frame";
    EXPECT_FALSE(meets(kTopBar)) << "at " << at << ": over the top bar";
    EXPECT_FALSE(meets({window->GetX() + c.dx, window->GetY() + c.dy, window->GetX() + c.dx + window->GetWidth(),
                        window->GetY() + c.dy + window->GetHeight()}))
        << "at " << at << ": over the friend window";
    EXPECT_EQ(question->GetX() != 8 || question->GetY() != 332, c.moves) << "at " << at;
    EXPECT_EQ(window->GetX(), 422) << "the friend window stays where the player put it";
    EXPECT_EQ(window->GetY(), 245);
    CNewUISystem::Destroy();
    client::UnregisterUiMetrics(&screen.screen);
  }
}

// The character sheet opened at the right while the friend window stands
// there (1024 x 768 plays on the 800 x 600 screen of the UI): the friend
// window moves off it, and where no place is clear of every window, of its
// question and of the HUD's parts, it reaches over a part of the HUD or the
// hero's band before it slips under the sheet or the bag at the right,
// where their edge cut its "Recusar chat". The question asks at 8,332.
TEST_F(SocialWindowMgrTest, TheFriendWindowMovedByTheSheetNeverGoesUnderTheWindowsAtTheRight) {
  struct ForgetBand {
    ~ForgetBand() { ForgetNoticeBand(); }
  } forget;
  const std::array<float, 4> kSheetBeside{610, 0, 800, 430}, kSheetByTheBag{420, 0, 610, 430}, kBag{610, 0, 800, 430};
  // Across the screen above the question: no place clear of the HUD beside the windows.
  const std::array<float, 4> kHudStrip{2, 60, 798, 90};
  const std::array<float, 4> kBand{246, 48, 554, 220}, kHero{300, 222, 360, 440};
  const struct {
    const char* name;
    std::array<float, 4> sheet;
    bool bag;       // the bag open at the right, the sheet beside it
    bool hudStrip;  // a part of the HUD across the places clear of the windows
    bool band;      // the notice board's band above the hero
  } cases[] = {
      {"the sheet alone", kSheetBeside, false, false, false},
      {"the sheet with the band above the hero", kSheetBeside, false, false, true},
      {"the sheet beside the bag", kSheetByTheBag, true, false, false},
      {"the sheet beside the bag, the HUD across the free places", kSheetByTheBag, true, true, false},
      {"the sheet beside the bag, the HUD across and the band", kSheetByTheBag, true, true, true},
  };
  test::TempGameFolder folder;
  PlaysScreen screen;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CUIWindowMgr::Destroy();
    CUIWindowMgr::Create();
    ASSERT_TRUE(screen.LoadMainSceneOnIt());
    if (c.hudStrip) {
      ASSERT_NO_FATAL_FAILURE(NoteHudOpeningAreas({{2, 2, 190, 17}, kHudStrip}, {2, 26, 122, 37}));
    }
    if (c.band)
      NoteNoticeBand(kBand, kHero);
    else
      ForgetNoticeBand();
    Manager().ShowSocialWindow(100, 60);
    CUIBaseWindow* window = Manager().FindWindow(Manager().FriendWindowId());
    ASSERT_NE(window, nullptr);
    window->SetPosition(422, 245);
    ASSERT_NE(Manager().AddWindow(kWindowKindQuestion, 8, 332, "Pergunta", 0, kAddWindowNoClashPlacement), 0u);
    Manager().KeepClearOfInterfaceWindows();
    CNewUISystem& system = *CNewUISystem::GetInstance();
    if (c.bag) {
      system.Show(13);
      NoteUIWindowOpeningArea(system.GetWindowManager()->FindUIObj(13), kBag);
    }
    system.Show(16);
    INewUIBase* sheet = system.GetWindowManager()->FindUIObj(16);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(system.IsVisible(16));
    NoteUIWindowOpeningArea(sheet, c.sheet);
    Manager().KeepClearOfInterfaceWindows();
    const auto at = [&] { return std::to_string(window->GetX()) + "," + std::to_string(window->GetY()); };
    EXPECT_EQ(CoveredArea(*window, c.sheet), 0.0f) << "at " << at() << ": under the sheet";
    if (c.bag) {
      EXPECT_EQ(CoveredArea(*window, kBag), 0.0f) << "at " << at() << ": under the bag";
    }
    EXPECT_EQ(window->GetWidth(), 370);
    EXPECT_EQ(window->GetHeight(), 238);
    CNewUISystem::Destroy();
    client::UnregisterUiMetrics(&screen.screen);
  }
}

// At 800 x 600 the 370 x 238 friend window finds no free place beside a
// window opened over it: it goes where it covers the least of the window the
// player opened last (then of the ones before), and never over its own
// question (150 x 100 at 8,332, where the greeting asks it). The places are
// the play's, on the grid of 8 the search walks; the placement area runs
// from 8 to 792 across and from 8 to 483 down (the HUD below).
TEST_F(SocialWindowMgrTest, WithNoFreePlaceTheFriendWindowCoversLeastOfTheLastOpenedAndNotItsQuestion) {
  struct Opened {
    int id;
    std::array<float, 4> area;  // left, top, right, bottom
    float most;                 // the most of it the window may hide
  };
  struct Case {
    const char* name;
    std::vector<Opened> opened;  // in the order the player opened them
  };
  // The bag stands in the master tree's place: the tree shows only for a master hero.
  constexpr int kMasterTree = 13, kBag = 13, kSheet = 16, kPartyList = 42;
  const Case cases[] = {
      // The tree 345 x 297 at 228,25: a window 370 wide hides at least 150
      // of its width, 238 high at least 77 of its height (from 245 down);
      // the question takes the left side's place, which leaves 151 of its
      // width at the right.
      {"TheMasterTreeOpenedOverIt", {{kMasterTree, {228, 25, 573, 322}, 151.0f * 77.0f}}},
      // The party list beside the bag, then the sheet (C) left of the bag:
      // left of the sheet only the rows above the question are clear of it,
      // and the party list stands in them; the window hides none of the
      // bag and the sheet, and 37 x 19 of the party list (at 8,88).
      {"TheSheetOpenedAfterTheBagAndThePartyList",
       {{kPartyList, {341, 60, 418, 107}, 37.0f * 19.0f},
        {kBag, {608, 2, 798, 431}, 0.0f},
        {kSheet, {420, 0, 610, 429}, 0.0f}}},
  };
  const auto covered = CoveredArea;
  PlaysScreen play;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempGameFolder folder;
    ASSERT_TRUE(play.LoadMainSceneOnIt());
    ASSERT_EQ(client::GetScreenHeight(), 600.0f);
    CNewUISystem& system = *CNewUISystem::GetInstance();
    Manager().ShowSocialWindow(100, 60);
    CUIBaseWindow* window = Manager().FindWindow(Manager().FriendWindowId());
    ASSERT_NE(window, nullptr);
    window->SetPosition(250, 60);
    const uint32_t question = Manager().AddWindow(kWindowKindQuestion, 8, 332, "Pergunta", 0, kAddWindowNoClashPlacement);
    ASSERT_NE(question, 0u);
    const CUIBaseWindow* asked = Manager().FindWindow(question);
    Manager().KeepClearOfInterfaceWindows();
    for (const Opened& o : c.opened) {
      system.Show(static_cast<uint32_t>(o.id));
      INewUIBase* opened = system.GetWindowManager()->FindUIObj(static_cast<uint32_t>(o.id));
      ASSERT_NE(opened, nullptr) << o.id;
      ASSERT_TRUE(system.IsVisible(static_cast<uint32_t>(o.id))) << o.id;
      NoteUIWindowOpeningArea(opened, o.area);
      Manager().KeepClearOfInterfaceWindows();
    }
    const std::string at = std::to_string(window->GetX()) + "," + std::to_string(window->GetY());
    EXPECT_EQ(window->GetWidth(), 370);
    EXPECT_EQ(window->GetHeight(), 238);
    const std::array<float, 4> asks{static_cast<float>(asked->GetX()), static_cast<float>(asked->GetY()),
                                    static_cast<float>(asked->GetX() + asked->GetWidth()),
                                    static_cast<float>(asked->GetY() + asked->GetHeight())};
    EXPECT_EQ(asked->GetX(), 8) << "the question moved";
    EXPECT_EQ(covered(*window, asks), 0.0f) << "at " << at << ": over its question";
    for (const Opened& o : c.opened)
      EXPECT_LE(covered(*window, o.area), o.most) << "at " << at << ": hides more than it must of window " << o.id;
    CNewUISystem::Destroy();
    client::UnregisterUiMetrics(&play.screen);
  }
}

// The HUD's fixed parts are no place for a window moved off the master tree:
// at 8,8 the friend window hid the top bar's buttons and the ammunition line
// under them. The geometry is the play's at 800 x 600: the friend window
// where it opened (422,245), its question at 8,332, the tree where it draws
// (227,114, 345 x 296) or where it noted it would open (228,25); the main
// frame draws the top bar (2,2 188 x 15), the location box and the quest
// tracker, the durability box the ammunition line (from 2,26); the party
// list stands at the right. Among the
// places clear of them and of the question the window takes the one that
// hides least of the tree; only where none is clear may it reach over them.
TEST_F(SocialWindowMgrTest, AWindowMovedOffTheMasterTreeKeepsClearOfTheHudsFixedParts) {
  using Rect = std::array<float, 4>;  // left, top, right, bottom
  // The bag stands in the tree's place: the tree shows only for a master hero.
  constexpr unsigned kMasterTree = 13, kPartyList = 42;
  const Rect partyList{721, 60, 798, 107};  // a window the player may drag, not the HUD's
  const Rect topBar{2, 2, 190, 17}, locationBox{645, 2, 797, 36}, questTracker{582, 110, 796, 206};
  const Rect ammunitionLine{2, 26, 122, 37};
  struct Case {
    const char* name;
    Rect tree;
    std::vector<Rect> frame;  // what the main frame drew above the bottom bar
    bool clearOfHud;          // some place keeps clear of the HUD and the question
    float most;               // the most of the tree the window may hide
  };
  const Case cases[] = {
      // Right of the question, under the quest tracker, the window hides
      // 150 x 165 of the tree; left of it, under the ammunition line, 151 x 164.
      {"TheTreeWhereItDraws", {227, 114, 572, 410}, {topBar, locationBox, questTracker}, true, 150.0f * 165.0f},
      {"TheTreeWhereItOpens", {228, 25, 573, 322}, {topBar, locationBox, questTracker}, true, 151.0f * 77.0f},
      // A band of the HUD across the middle that no 238-high window can
      // avoid: it still moves to hide the least of the tree, clear of its question.
      {"NoPlaceClearOfTheHud", {228, 25, 573, 322}, {topBar, {8, 100, 792, 300}}, false, 151.0f * 77.0f},
  };
  const auto covered = CoveredArea;
  PlaysScreen play;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempGameFolder folder;
    ASSERT_TRUE(play.LoadMainSceneOnIt());
    CNewUISystem& system = *CNewUISystem::GetInstance();
    ASSERT_NO_FATAL_FAILURE(NoteHudOpeningAreas(c.frame, ammunitionLine));
    Manager().ShowSocialWindow(100, 60);
    CUIBaseWindow* window = Manager().FindWindow(Manager().FriendWindowId());
    ASSERT_NE(window, nullptr);
    window->SetPosition(422, 245);
    const uint32_t question = Manager().AddWindow(kWindowKindQuestion, 8, 332, "Pergunta", 0, kAddWindowNoClashPlacement);
    ASSERT_NE(question, 0u);
    const CUIBaseWindow* asked = Manager().FindWindow(question);
    system.Show(kPartyList);
    INewUIBase* party = system.GetWindowManager()->FindUIObj(kPartyList);
    ASSERT_NE(party, nullptr);
    ASSERT_TRUE(system.IsVisible(kPartyList));
    NoteUIWindowOpeningArea(party, partyList);
    Manager().KeepClearOfInterfaceWindows();
    system.Show(kMasterTree);
    INewUIBase* tree = system.GetWindowManager()->FindUIObj(kMasterTree);
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(system.IsVisible(kMasterTree));
    NoteUIWindowOpeningArea(tree, c.tree);
    Manager().KeepClearOfInterfaceWindows();
    const std::string at = std::to_string(window->GetX()) + "," + std::to_string(window->GetY());
    const Rect asks{static_cast<float>(asked->GetX()), static_cast<float>(asked->GetY()),
                    static_cast<float>(asked->GetX() + asked->GetWidth()), static_cast<float>(asked->GetY() + asked->GetHeight())};
    EXPECT_EQ(asked->GetX(), 8) << "the question moved";
    EXPECT_EQ(covered(*window, asks), 0.0f) << "at " << at << ": over its question";
    EXPECT_LE(covered(*window, c.tree), c.most) << "at " << at << ": hides more of the tree than it must";
    if (c.clearOfHud) {
      EXPECT_EQ(covered(*window, ammunitionLine), 0.0f) << "at " << at << ": over the ammunition line";
      for (const Rect& part : c.frame) EXPECT_EQ(covered(*window, part), 0.0f) << "at " << at << ": over the HUD at " << part[0] << "," << part[1];
    }
    CNewUISystem::Destroy();
    client::UnregisterUiMetrics(&play.screen);
  }
}

// The hunting log is a HUD part at its fixed place (the lower right, above
// the main frame), drawn under the windows while the helper runs: the
// friend window, which opens at that same corner (the menu asks for it 250
// across and 221 up from the screen's corner), stood over it and hid the
// hunt's figures. Whether the friend window opens (C) while the helper runs
// or the helper starts while it stands there with its question (as the
// greeting asks it, at 8,332), the log keeps its place and the friend
// window stands clear of it, of its question and of the HUD's other fixed
// parts. The log measures as the play's fonts measured it, 268 x 217. The
// helper's badge, an HTML panel under the top bar drawn over the windows,
// is such a part too: with the question at the left and the log at the
// right, the place left at the top middle lay under it, which hid the
// friend window's tabs.
TEST_F(SocialWindowMgrTest, TheFriendWindowKeepsClearOfTheHuntingLogInEitherOrder) {
  using Rect = std::array<float, 4>;  // left, top, right, bottom
  constexpr unsigned kPartyList = 42;
  enum class Order { kOpenedWhileTheHelperRuns, kHelperStartedWhileOpen };
  struct Case {
    const char* name;
    float width, height;  // the screen
    Order order;
    bool questionFirst;  // the question stands at the left before the window opens
    // How wide a strip of the log's left rim it may cover: at 800 x 600 the
    // question, the badge and the log leave no place clear of all three, and
    // the place that covers least of the HUD lies within a step of the search.
    float logStrip;
  };
  const Case cases[] = {
      {"At800x600OpenedWhileTheHelperRuns", 800, 600, Order::kOpenedWhileTheHelperRuns, false, 0},
      {"At800x600OpenedWithItsQuestionAtTheLeftWhileTheHelperRuns", 800, 600, Order::kOpenedWhileTheHelperRuns, true, 8},
      {"At800x600HelperStartedWhileOpen", 800, 600, Order::kHelperStartedWhileOpen, true, 8},
      {"At1024x768OpenedWhileTheHelperRuns", 1024, 768, Order::kOpenedWhileTheHelperRuns, false, 0},
      {"At1024x768OpenedWithItsQuestionAtTheLeftWhileTheHelperRuns", 1024, 768, Order::kOpenedWhileTheHelperRuns, true, 0},
      {"At1024x768HelperStartedWhileOpen", 1024, 768, Order::kHelperStartedWhileOpen, true, 0},
  };
  hud::CInstantHuntingLog& log = hud::CInstantHuntingLog::GetInstance();
  bool running = false;
  // The log, the helper's state and the look it stands in, put back however the test ends.
  struct KeptHooks {
    ~KeptHooks() {
      hud::CInstantHuntingLog::GetInstance().Reset();
      SetInstantHuntingLog(nullptr);
      ForgetNotedInterfaceAreas();
      BeginWorldOverlays();
      hud::GetHudNeighbourHooks().helperRunning = helperRunning;
      GetKitNeighbourHooks().hudLook = hudLook;
      client::FontGeneration = fontGeneration;
    }
    std::function<bool()> helperRunning = hud::GetHudNeighbourHooks().helperRunning;
    std::function<int()> hudLook = GetKitNeighbourHooks().hudLook;
    int fontGeneration = client::FontGeneration;
  } kept;
  text.advance = 5;
  text.lineHeight = 14;
  ++client::FontGeneration;  // measured anew with these fonts
  const auto covered = CoveredArea;
  PlaysScreen play;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempGameFolder folder;
    play.screen = {c.width, c.height};
    ASSERT_TRUE(play.LoadMainSceneOnIt());
    ForgetNotedInterfaceAreas();
    BeginWorldOverlays();  // no badge yet
    SetInstantHuntingLog(&log);
    hud::GetHudNeighbourHooks().helperRunning = [&running] { return running; };
    GetKitNeighbourHooks().hudLook = [] { return 6; };
    CNewUISystem& system = *CNewUISystem::GetInstance();
    const float W = c.width;
    const Rect topBar{2, 2, 190, 17}, locationBox{W - 155, 2, W - 3, 36}, questTracker{W - 218, 110, W - 4, 206};
    const Rect ammunitionLine{2, 26, 122, 37}, partyList{W - 79, 60, W - 2, 107};
    ASSERT_NO_FATAL_FAILURE(NoteHudOpeningAreas({topBar, locationBox, questTracker}, ammunitionLine));
    system.Show(kPartyList);
    INewUIBase* party = system.GetWindowManager()->FindUIObj(kPartyList);
    ASSERT_NE(party, nullptr);
    NoteUIWindowOpeningArea(party, partyList);
    // The badge as the play's HTML layer drew it: 42 % in, 72 down, 16 % wide.
    const Rect badge{std::floor(W * 0.42f), 72, std::floor(W * 0.42f) + std::floor(W * 0.16f), 98};
    // The middle click: the helper runs, its log draws and its badge shows
    // (noted as the HTML layer drew it, taken at the next frame's start).
    const auto startHelper = [&] {
      running = true;
      log.Start();
      log.SetCollapsedForTest(false);
      log.Render();
      NoteFixedHudPanel("Data/UI/AutoStatus.rml", {static_cast<int>(badge[0]), static_cast<int>(badge[1]),
                                                   static_cast<int>(badge[2] - badge[0]), static_cast<int>(badge[3] - badge[1])});
      BeginWorldOverlays();
    };
    const CUIBaseWindow* asked = nullptr;
    const auto askQuestion = [&] {
      const uint32_t question = Manager().AddWindow(kWindowKindQuestion, 8, 332, "Pergunta", 0, kAddWindowNoClashPlacement);
      ASSERT_NE(question, 0u);
      asked = Manager().FindWindow(question);
    };
    if (c.order == Order::kOpenedWhileTheHelperRuns) startHelper();
    if (c.questionFirst && c.order == Order::kOpenedWhileTheHelperRuns) {
      ASSERT_NO_FATAL_FAILURE(askQuestion());
    }
    Manager().ShowSocialWindow(static_cast<int>(W) - 250, static_cast<int>(c.height) - 221);
    CUIBaseWindow* window = Manager().FindWindow(Manager().FriendWindowId());
    ASSERT_NE(window, nullptr);
    if (c.order == Order::kHelperStartedWhileOpen) {
      ASSERT_NO_FATAL_FAILURE(askQuestion());
      Manager().KeepClearOfInterfaceWindows();
      startHelper();
    }
    Manager().KeepClearOfInterfaceWindows();
    ASSERT_EQ(log.PanelWidth(), 268.0f);
    ASSERT_EQ(log.CurrentHeight(), 217.0f);
    const Rect logArea{log.GetPanelX(), log.GetPanelY(), log.GetPanelX() + log.PanelWidth(),
                       log.GetPanelY() + log.CurrentHeight()};
    ASSERT_EQ(logArea[2], W - 6) << "the log stands at the right edge";
    const std::string at = std::to_string(window->GetX()) + "," + std::to_string(window->GetY());
    EXPECT_EQ(window->GetWidth(), 370);
    EXPECT_EQ(window->GetHeight(), 238);
    EXPECT_LE(covered(*window, logArea), c.logStrip * (logArea[3] - logArea[1]))
        << "at " << at << ": over the hunting log at " << logArea[0] << "," << logArea[1];
    for (const Rect& part : {topBar, locationBox, questTracker, ammunitionLine})
      EXPECT_EQ(covered(*window, part), 0.0f) << "at " << at << ": over the HUD at " << part[0] << "," << part[1];
    EXPECT_EQ(covered(*window, badge), 0.0f) << "at " << at << ": under the helper's badge";
    if (asked != nullptr) {
      const Rect asks{static_cast<float>(asked->GetX()), static_cast<float>(asked->GetY()),
                      static_cast<float>(asked->GetX() + asked->GetWidth()), static_cast<float>(asked->GetY() + asked->GetHeight())};
      EXPECT_EQ(asked->GetX(), 8) << "the question moved";
      EXPECT_EQ(covered(*window, asks), 0.0f) << "at " << at << ": over its question";
    }
    // Dragged back over the log by the player, it stays there while the log
    // keeps drawing and the party list grows by a row.
    window->SetPosition(static_cast<int>(logArea[0]) - 40, static_cast<int>(logArea[1]) - 20);
    log.Render();
    NoteUIWindowOpeningArea(party, {partyList[0], partyList[1], partyList[2], partyList[3] + 23});
    Manager().KeepClearOfInterfaceWindows();
    EXPECT_EQ(window->GetX(), static_cast<int>(logArea[0]) - 40) << "the place the player dragged it to was taken from him";
    running = false;
    log.Reset();
    CNewUISystem::Destroy();
    client::UnregisterUiMetrics(&play.screen);
  }
}

// The options window and the duel's room list open at a place of their own
// (the middle of the screen, the top right corner) and take a free place
// (TakeFreePlaceForOpening) only when a window stands there. Where nothing
// stands, they keep their own place, the log under it or not: the player
// looks for them there. Sent off it, they took the free place nearest to
// it whatever lay there: over the quest tracker or the hunting log, or
// under the helper's badge (drawn over the windows); now they keep clear
// of the HUD's fixed parts as the friend window does. At 1024 x 768, with
// the helper running, the party list standing where the window opens.
TEST_F(SocialWindowMgrTest, TheOptionsWindowAndTheRoomListSentOffTheirPlaceKeepClearOfTheHud) {
  using Rect = std::array<float, 4>;  // left, top, right, bottom
  constexpr unsigned kPartyList = 42, kOptionWindow = 35, kRoomList = 62;
  constexpr float W = 1024, H = 768;
  struct Case {
    const char* name;
    unsigned id;
    float x, y, width, height;  // its own place (inside the 8 units the screen keeps) and size
    bool windowThere;           // the party list stands over its own place
    bool stays;
  };
  const Case cases[] = {
      {"TheOptionsWindowKeepsTheMiddleWithNothingThere", kOptionWindow, 320, 205, 384, 306, false, true},
      {"TheOptionsWindowSentOffTheMiddleMissesTheLogTheTrackerAndTheBadge", kOptionWindow, 320, 205, 384, 306, true, false},
      {"TheRoomListKeepsItsCornerWithNothingThere", kRoomList, W - 198, 8, 190, 429, false, true},
      {"TheRoomListSentOffItsCornerMissesTheTrackerAndTheBadge", kRoomList, W - 198, 8, 190, 429, true, false},
  };
  // The log as the helper shows it at the right edge.
  struct ShownLog final : IInstantHuntingLog {
    bool IsMouseOver() override { return false; }
    bool UpdateMouseEvent() override { return true; }
    bool ShownArea(std::array<float, 4>& area) const override {
      area = shown;
      return true;
    }
    Rect shown{W - 280, 444, W, 661};
  } log;
  struct Kept {
    ~Kept() {
      SetInstantHuntingLog(nullptr);
      ForgetNotedInterfaceAreas();
      BeginWorldOverlays();
    }
  } kept;
  const Rect topBar{2, 2, 190, 17}, locationBox{W - 155, 2, W - 3, 36}, questTracker{W - 218, 110, W - 4, 206};
  const Rect ammunitionLine{2, 26, 122, 37}, badge{430, 72, 594, 99};
  const auto meets = [](const Rect& a, const Rect& b) { return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3]; };
  PlaysScreen play;
  play.screen = {W, H};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempGameFolder folder;
    ASSERT_TRUE(play.LoadMainSceneOnIt());
    CNewUISystem& system = *CNewUISystem::GetInstance();
    ASSERT_NO_FATAL_FAILURE(NoteHudOpeningAreas({topBar, locationBox, questTracker}, ammunitionLine));
    SetInstantHuntingLog(&log);
    NoteFixedHudPanel("Data/UI/AutoStatus.rml", {430, 72, 164, 27});
    BeginWorldOverlays();
    const Rect there = c.id == kOptionWindow ? Rect{400, 250, 600, 400} : Rect{W - 190, 8, W - 8, 200};
    if (c.windowThere) {
      system.Show(kPartyList);
      INewUIBase* party = system.GetWindowManager()->FindUIObj(kPartyList);
      ASSERT_NE(party, nullptr);
      NoteUIWindowOpeningArea(party, there);
    }
    float x = c.x, y = c.y;
    TakeFreePlaceForOpening(c.width, c.height, {c.id}, x, y);
    const Rect placed{x, y, x + c.width, y + c.height};
    const std::string at = std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y));
    if (c.stays) {
      EXPECT_EQ(x, c.x) << "at " << at;
      EXPECT_EQ(y, c.y) << "at " << at;
    } else {
      EXPECT_FALSE(meets(placed, there)) << "at " << at << ": over the window it was sent off";
      for (const Rect& part : {topBar, locationBox, questTracker, ammunitionLine, log.shown, badge})
        EXPECT_FALSE(meets(placed, part)) << "at " << at << ": over the HUD at " << part[0] << "," << part[1];
    }
    SetInstantHuntingLog(nullptr);
    CNewUISystem::Destroy();
    client::UnregisterUiMetrics(&play.screen);
  }
}

// A box over the world (the welcome notice) takes the mouse pass, which
// runs the old windows' own steps, so only the frame's update pass reaches
// the friend window: the question Escape answered still goes that frame.
TEST_F(SocialWindowMgrTest, AQuestionEscapeAnsweredClosesWhileABoxTakesTheMouse) {
  test::TempGameFolder folder;
  auto* friendWindow = LoadMainSceneWithFriendWindow();
  ASSERT_NE(friendWindow, nullptr);
  CNewUISystem& system = *CNewUISystem::GetInstance();
  OwnerProbe owner;
  system.Show(social::kFriendWindowId);
  Manager().RegisterTabWindow(&owner);
  const uint32_t question = Manager().AddWindow(kWindowKindQuestion, -1, -1, "Corvo quer ser seu amigo. Aceitar?",
                                                owner.GetID(), 0);
  ASSERT_NE(question, 0u);
  Manager().RenderAll();
  UpdateKeyStates();
  GetKeyStateTable()[0x1B] = kKeyPress;
  friendWindow->UpdateKeyEvent();
  GetKeyStateTable()[0x1B] = kKeyNone;
  friendWindow->Update();  // no mouse pass this frame
  EXPECT_EQ(Manager().FindWindow(question), nullptr) << "the answered question is still drawn";
  EXPECT_TRUE(system.IsVisible(social::kFriendWindowId)) << "the friend window stays";
  CNewUISystem::Destroy();
}

// A letter opened from the friend window lies on top of it: Escape closes
// the letter first, as its Close button does (a letter being written with a
// subject asks first, and the next Escape answers that question as its
// Cancel does); only the next Escape closes the friend window.
TEST_F(SocialWindowMgrTest, EscapeClosesTheLetterFirstAndTheFriendWindowOnTheNextPress) {
  test::TempGameFolder folder;
  auto* friendWindow = LoadMainSceneWithFriendWindow();
  ASSERT_NE(friendWindow, nullptr);
  CNewUISystem& system = *CNewUISystem::GetInstance();
  social::LetterStore& letters = social::GetLetterList();
  // A frame of Escape over what the player sees (the windows drawn first):
  // the old windows' frame (the mouse pass) first, then the key pass, which
  // a window's text box holding the keyboard keeps from the friend window.
  const auto escape = [&] {
    Manager().RenderAll();
    UpdateKeyStates();
    GetKeyStateTable()[0x1B] = kKeyPress;
    Manager().Update();
    if (!Manager().TextInputHasFocus()) friendWindow->UpdateKeyEvent();
    GetKeyStateTable()[0x1B] = kKeyNone;
    Manager().Update();
  };
  struct Case {
    const char* name;
    std::function<uint32_t()> open;
    int escapesToClose;  // the Escapes the letter takes before it is gone
  };
  const Case cases[] = {
      {"a letter read",
       [&] {
         social::LetterReadWindow& record = social::GetSocialWindows().OpenLetterWindow(7);
         record.header = *letters.FindLetter(7);
         record.title = "Carta: ola";
         record.text = "Encontre-me perto da fogueira.";
         record.noPhoto = true;
         social::ShowLetterReadWindow(record);
         return Manager().FindLetterWindow(7);
       },
       1},
      {"an empty letter being written (Carta)", [] { return social::OpenLetterWriteWindow("", "")->GetID(); }, 1},
      {"a reply with its subject typed: asked first, then kept on Cancel",
       [] { return social::OpenLetterWriteWindow("Brisa", "ola")->GetID(); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    letters.Clear();
    letters.AddLetter({7, "Brisa", "ola", "2026-12-01", "10:00:00", 0});
    system.Show(social::kFriendWindowId);
    ASSERT_TRUE(system.IsVisible(social::kFriendWindowId));
    const uint32_t letter = c.open();
    ASSERT_NE(letter, 0u);
    Manager().Update();
    ASSERT_EQ(Manager().GetFrontWindow(), letter) << "the letter lies on top";

    escape();
    EXPECT_TRUE(system.IsVisible(social::kFriendWindowId)) << "the friend window stays";
    EXPECT_EQ(Window(Manager().FriendWindowId()).GetState(), kWindowStateNormal);
    if (c.escapesToClose == 1) {
      EXPECT_EQ(Manager().FindWindow(letter), nullptr) << "the letter closed";
    } else {
      EXPECT_NE(Manager().FindWindow(letter), nullptr) << "a typed letter asks before it closes";
      ASSERT_NE(SocialModalWindowId, 0u);
      escape();
      EXPECT_EQ(SocialModalWindowId, 0u) << "the question answered as its Cancel";
      EXPECT_NE(Manager().FindWindow(letter), nullptr) << "Cancel keeps the letter";
      EXPECT_TRUE(system.IsVisible(social::kFriendWindowId));
      Manager().CloseWindow(letter);
    }

    escape();
    EXPECT_FALSE(system.IsVisible(social::kFriendWindowId)) << "the next Escape closes the friend window";
  }
  letters.Clear();
  CNewUISystem::Destroy();
}

TEST_F(SocialWindowMgrTest, QuestionShowsItsTextAndButtons) {
  const uint32_t id = Manager().AddWindow(kWindowKindQuestion, -1, -1, "Brisa quer ser sua amiga. Aceitar?", 0, 0);
  auto& question = dynamic_cast<social::CUIQuestionWindow&>(Window(id));
  EXPECT_EQ(question.Rows()[0].rfind("Brisa", 0), 0u);
  EXPECT_EQ(question.GetWidth(), 150);
  EXPECT_EQ(question.GetHeight(), 100);
  Manager().RenderAll();
  bool firstRow = false;
  for (const kittest::TextCall& call : text.calls) firstRow |= call.text == question.Rows()[0];
  EXPECT_TRUE(firstRow);
  EXPECT_EQ(Manager().drawnSinceUpdate, 1);
}

// The friend window's command toggles it; reopened, it stands where it was
// closed with the size and tab it had, and its old tabs' ids reach nothing.
TEST_F(SocialWindowMgrTest, TheFriendWindowReopensWithItsSavedGeometryAndTab) {
  Manager().ShowSocialWindow(100, 60);
  const uint32_t first = Manager().FriendWindowId();
  auto* window = dynamic_cast<social::CUIFriendWindow*>(Manager().FindWindow(first));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetWidth(), 370);
  EXPECT_EQ(window->GetHeight(), 238);
  const uint32_t oldTab = window->FriendsTab().GetID();
  EXPECT_EQ(Manager().FindWindow(oldTab), &window->FriendsTab()) << "the tabs are registered";
  EXPECT_EQ(Manager().AddWindow(kWindowKindFriend, -1, -1, "again", 0, 0), 0u) << "one friend window at a time";
  window->SetPosition(120, 80);
  window->SetSize(400, 260);
  window->SetCurrentTab(social::kFriendTabConversations);

  Manager().ShowSocialWindow(100, 60);
  EXPECT_EQ(Manager().FriendWindowId(), 0u) << "the second press closes it";
  EXPECT_EQ(Manager().FindWindow(oldTab), nullptr);
  CUIWindowMgr::SendToWindow(oldTab, kUIMessageButtonClick, social::kFriendAddButton, 0);
  Manager().Update();
  EXPECT_EQ(Manager().AddFriendInputId(), 0u) << "a message to an old tab id does nothing";

  Manager().ShowSocialWindow(100, 60);
  auto* reopened = dynamic_cast<social::CUIFriendWindow*>(Manager().FindWindow(Manager().FriendWindowId()));
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->GetX(), 120);
  EXPECT_EQ(reopened->GetY(), 80);
  EXPECT_EQ(reopened->GetWidth(), 400);
  EXPECT_EQ(reopened->GetHeight(), 260);
  EXPECT_EQ(reopened->CurrentTab(), social::kFriendTabConversations);

  // Minimised, it closes on the next update and keeps its geometry.
  Manager().SendUIMessage(kManagerMessageMinimise, static_cast<int>(reopened->GetID()), 0);
  Manager().Update();
  Manager().Update();
  EXPECT_EQ(Manager().FriendWindowId(), 0u);
  EXPECT_EQ(Manager().SavedFriendGeometry().width, 400);

  // A new letter opens it on the letters tab once.
  GetFriendMenu().SetNewLetter(true);
  Manager().ShowSocialWindow(100, 60);
  auto* lettered = dynamic_cast<social::CUIFriendWindow*>(Manager().FindWindow(Manager().FriendWindowId()));
  ASSERT_NE(lettered, nullptr);
  EXPECT_EQ(lettered->CurrentTab(), social::kFriendTabLetters);
  EXPECT_FALSE(GetFriendMenu().NewLetter());
}

// Drawn, the friend window shows its tab strip, the friends tab's headers,
// its friends and its four buttons inside its rectangle.
TEST_F(SocialWindowMgrTest, TheFriendWindowDrawsItsTabsListAndButtonsInside) {
  social::FriendList& friends = social::GetFriendList();
  friends.Clear();
  friends.AddFriend("Brisa", 0, 1);
  Manager().ShowSocialWindow(300, 200);
  auto* window = dynamic_cast<social::CUIFriendWindow*>(Manager().FindWindow(Manager().FriendWindowId()));
  ASSERT_NE(window, nullptr);
  text.calls.clear();
  Manager().RenderAll();
  std::vector<std::string> shown;
  for (const kittest::TextCall& call : text.calls) {
    shown.push_back(call.text);
    EXPECT_GE(call.x, window->GetX()) << call.text;
    EXPECT_LT(call.x, window->GetX() + window->GetWidth()) << call.text;
    EXPECT_GE(call.y, window->GetY()) << call.text;
    EXPECT_LT(call.y, window->GetY() + window->GetHeight()) << call.text;
  }
  for (const char* expected : {"Amigos", "Cartas / ofertas", "Conversas", "Recusar chat", "Adicionar", "Remover", "Conversar", "Brisa"})
    EXPECT_NE(std::find(shown.begin(), shown.end(), expected), shown.end()) << expected;
  friends.Clear();
}

// The friends tab's buttons: Remove asks about the selected friend only,
// Add opens the one text input, and the headers sort the list.
TEST_F(SocialWindowMgrTest, TheFriendsTabAsksBeforeRemovingAndSortsByItsHeaders) {
  social::FriendList& friends = social::GetFriendList();
  friends.Clear();
  friends.AddFriend("Brisa", 0, 1);
  friends.AddFriend("Aldo", 0, 255);
  friends.AddFriend("Corvo", 0, 3);
  friends.Sort(social::kSortFriendsByName);
  Manager().ShowSocialWindow(100, 60);
  auto* window = dynamic_cast<social::CUIFriendWindow*>(Manager().FindWindow(Manager().FriendWindowId()));
  ASSERT_NE(window, nullptr);
  social::CUIFriendListTabWindow& tab = window->FriendsTab();
  ASSERT_EQ(tab.ListBox().GetLineCount(), 3);

  tab.ListBox().SetSelectedLine(0);
  tab.SendUIMessageDirect(kUIMessageButtonClick, social::kFriendRemoveButton, 0);
  EXPECT_EQ(SocialModalWindowId, 0u) << "no row selected: no question";
  tab.ListBox().SetSelectedLine(1);
  const std::string selected = tab.SelectedName();
  ASSERT_EQ(selected, "Corvo") << "the first row of the name order";
  tab.SendUIMessageDirect(kUIMessageButtonClick, social::kFriendRemoveButton, 0);
  ASSERT_NE(SocialModalWindowId, 0u);
  auto* question = dynamic_cast<social::CUIQuestionWindow*>(Manager().FindWindow(SocialModalWindowId));
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->Rows()[0].rfind(selected, 0), 0u) << "the question names the friend";
  tab.SendUIMessageDirect(kUIMessageButtonClick, social::kFriendAddButton, 0);
  EXPECT_EQ(Manager().AddFriendInputId(), 0u) << "nothing opens while a modal window is open";
  Manager().CloseWindow(question->GetID());

  // A layout (a tab switch, a move) keeps the picked friend selected.
  tab.Relayout();
  EXPECT_EQ(tab.ListBox().GetSelectedLine(), 1);
  EXPECT_EQ(tab.SelectedName(), selected) << "not the last row";

  // The state header: highest state first, the selection moving with its friend.
  MoveMouse(static_cast<float>(tab.GetClientLeft(0) + tab.NameColumnWidth() + 5), static_cast<float>(tab.GetClientTop(5)));
  ClickHeader(tab);
  EXPECT_EQ(friends.SortMode(), social::kSortFriendsByState);
  EXPECT_EQ(client::LeftButtonReleased, 0) << "the click is taken";
  EXPECT_EQ(tab.ListBox().GetSelectedLine(), 2) << "Corvo (state 3) below Aldo (state 255)";
  EXPECT_EQ(tab.SelectedName(), selected);
  // Then the name header back.
  MoveMouse(static_cast<float>(tab.GetClientLeft(5)), static_cast<float>(tab.GetClientTop(5)));
  ClickHeader(tab);
  EXPECT_EQ(friends.SortMode(), social::kSortFriendsByName);
  EXPECT_EQ(tab.SelectedName(), selected) << "the selected friend stays selected";
  friends.Clear();
}

// Chat on the friends tab asks for a room with the friend the player picked,
// after a layout and a re-sort too, and only with a friend who can chat.
TEST_F(SocialWindowMgrTest, TheFriendsTabChatAsksForARoomWithThePickedFriend) {
  social::FriendList& friends = social::GetFriendList();
  friends.Clear();
  friends.AddFriend("Brisa", 0, 1);
  friends.AddFriend("Aldo", 0, 253);
  friends.AddFriend("Corvo", 0, 3);
  friends.Sort(social::kSortFriendsByName);
  GetFriendMenu().Reset();
  Manager().ShowSocialWindow(100, 60);
  auto* window = dynamic_cast<social::CUIFriendWindow*>(Manager().FindWindow(Manager().FriendWindowId()));
  ASSERT_NE(window, nullptr);
  social::CUIFriendListTabWindow& tab = window->FriendsTab();
  tab.Relayout();
  ASSERT_EQ(tab.ListBox().GetLineCount(), 3);

  const auto pickAndChat = [&](const std::string& name) {
    for (int line = 1; line <= tab.ListBox().GetLineCount(); ++line) {
      tab.ListBox().SetSelectedLine(line);
      if (tab.SelectedName() == name) break;
    }
    ASSERT_EQ(tab.SelectedName(), name);
    tab.Relayout();
    tab.SendUIMessageDirect(kUIMessageButtonClick, social::kFriendChatButton, 0);
  };
  ASSERT_NO_FATAL_FAILURE(pickAndChat("Brisa"));
  EXPECT_EQ(GetFriendMenu().PendingRooms(), std::vector<std::string>{"Brisa"}) << "the picked friend, not the last row";
  ASSERT_NO_FATAL_FAILURE(pickAndChat("Brisa"));
  EXPECT_EQ(GetFriendMenu().PendingRooms().size(), 1u) << "a pending request is not asked twice";
  ASSERT_NO_FATAL_FAILURE(pickAndChat("Aldo"));
  EXPECT_FALSE(GetFriendMenu().HasPendingRequest("Aldo")) << "state 253 cannot chat";

  friends.Sort(social::kSortFriendsByState);
  tab.RefreshList();
  ASSERT_NO_FATAL_FAILURE(pickAndChat("Corvo"));
  friends.Sort(social::kSortFriendsByName);
  tab.RefreshList();
  ASSERT_EQ(tab.SelectedName(), "Corvo") << "the selection follows its friend";
  GetFriendMenu().Reset();
  tab.SendUIMessageDirect(kUIMessageButtonClick, social::kFriendChatButton, 0);
  EXPECT_EQ(GetFriendMenu().PendingRooms(), std::vector<std::string>{"Corvo"});

  tab.ListBox().SetSelectedLine(0);
  GetFriendMenu().Reset();
  tab.SendUIMessageDirect(kUIMessageButtonClick, social::kFriendChatButton, 0);
  EXPECT_TRUE(GetFriendMenu().PendingRooms().empty()) << "no row selected: no request";
  friends.Clear();
}

// The letters tab lists the letter box in its order, keeps the selected
// letter selected through a refresh and a re-sort by its headers, ticks
// every letter with its select-all box, and Delete asks only with letters
// ticked (otherwise it explains with a one-button notice).
// A one-to-one room whose partner has not joined yet (the member beside
// the hero has no name) stands for a request under way: the search gives
// 0xFFFF for any friend, and chat on a friend then asks for nothing.
TEST_F(SocialWindowMgrTest, ARoomWaitingForItsPartnerHoldsBackTheChatRequest) {
  world::CHARACTER* keptHero = world::Hero;
  world::Hero = world::GetCharacter(0);
  std::snprintf(world::Hero->Name, sizeof world::Hero->Name, "%s", "Heroi");
  social::FriendList& friends = social::GetFriendList();
  friends.Clear();
  friends.AddFriend("Brisa", 0, 1);
  GetFriendMenu().Reset();
  EXPECT_EQ(GetFriendMenu().FindChatWithFriend("Brisa"), kNoRoomWindow) << "no room open";

  social::CUIChatWindow& room = social::GetSocialWindows().AddChatWindow(social::kChatWindowFront);
  room.AddMember("Heroi", 0, 0);
  room.AddMember("", 1, 0);
  EXPECT_EQ(GetFriendMenu().FindChatWithFriend("Brisa"), kRoomWindowWithoutPartner);
  EXPECT_EQ(GetFriendMenu().FindChatWithFriend("Corvo"), kRoomWindowWithoutPartner) << "whoever is asked for";

  Manager().ShowSocialWindow(100, 60);
  auto* window = dynamic_cast<social::CUIFriendWindow*>(Manager().FindWindow(Manager().FriendWindowId()));
  ASSERT_NE(window, nullptr);
  social::CUIFriendListTabWindow& tab = window->FriendsTab();
  tab.Relayout();
  tab.ListBox().SetSelectedLine(1);
  ASSERT_EQ(tab.SelectedName(), "Brisa");
  tab.SendUIMessageDirect(kUIMessageButtonClick, social::kFriendChatButton, 0);
  EXPECT_TRUE(GetFriendMenu().PendingRooms().empty()) << "no room is asked for while one waits";

  social::CUIChatWindow& joined = social::GetSocialWindows().AddChatWindow(social::kChatWindowFront);
  joined.AddMember("Heroi", 0, 0);
  joined.AddMember("Corvo", 1, 0);
  EXPECT_EQ(GetFriendMenu().FindChatWithFriend("Corvo"), kRoomWindowWithoutPartner)
      << "the waiting room comes first in opening order";
  social::ResetSocial();
  friends.Clear();
  world::Hero = keptHero;
}

TEST_F(SocialWindowMgrTest, TheLettersTabListsSortsTicksAndAsksBeforeDeleting) {
  social::LetterStore& letters = social::GetLetterList();
  letters.Clear();
  letters.AddLetter({7, "Brisa", "ola", "2026-12-01", "10:00:00", 0});
  letters.AddLetter({8, "Aldo", "zeta", "2026-12-03", "09:00:00", 1});
  letters.AddLetter({9, "Corvo", "beta", "2026-12-02", "08:00:00", 1});
  letters.SortLetters(social::kSortLettersNewestFirst);
  Manager().ShowSocialWindow(100, 60);
  auto* window = dynamic_cast<social::CUIFriendWindow*>(Manager().FindWindow(Manager().FriendWindowId()));
  ASSERT_NE(window, nullptr);
  social::CUILetterBoxTabWindow& tab = window->LettersTab();
  EXPECT_EQ(Manager().FindWindow(tab.GetID()), &tab) << "the tab is registered";
  ASSERT_EQ(tab.ListBox().GetLineCount(), 3);
  EXPECT_EQ(tab.ListBox().MutableRows()[0].id, 8) << "newest first, as the store keeps them";

  tab.ListBox().SetSelectedLine(3);
  ASSERT_NE(tab.SelectedLetter(), nullptr);
  EXPECT_EQ(tab.SelectedLetter()->id, 7);
  window->SetCurrentTab(social::kFriendTabLetters);
  tab.Relayout();
  // The sender header sorts by sender; the selected letter moves with it.
  MoveMouse(static_cast<float>(tab.GetClientLeft(tab.ListBox().FirstColumnX() + 5)), static_cast<float>(tab.GetClientTop(5)));
  ClickHeader(tab);
  EXPECT_EQ(letters.SortMode(), social::kSortLettersBySender);
  EXPECT_EQ(client::LeftButtonReleased, 0) << "the click is taken";
  ASSERT_NE(tab.SelectedLetter(), nullptr);
  EXPECT_EQ(tab.SelectedLetter()->id, 7) << "the selected letter stays selected";

  // Delete with nothing ticked: the one-button notice, no question.
  tab.SendUIMessageDirect(kUIMessageButtonClick, social::kLetterBoxDeleteButton, 0);
  auto* notice = dynamic_cast<social::CUIQuestionWindow*>(Manager().FindWindow(SocialModalWindowId));
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->Variant(), social::kQuestionOneButton);
  tab.SendUIMessageDirect(kUIMessageButtonClick, social::kLetterBoxDeleteButton, 0);
  EXPECT_EQ(SocialModalWindowId, notice->GetID()) << "no command while a modal window is open";
  Manager().CloseWindow(notice->GetID());

  // The select-all box ticks every letter; Delete then asks first.
  MoveMouse(static_cast<float>(tab.GetClientLeft(3)), static_cast<float>(tab.GetClientTop(5)));
  ClickHeader(tab);
  EXPECT_EQ(tab.SelectAllMark(), 1);
  EXPECT_EQ(letters.SortMode(), social::kSortLettersBySender) << "the check box does not sort";
  for (const LETTERLIST_TEXT& row : tab.ListBox().MutableRows()) EXPECT_EQ(row.selected, 1) << row.id;
  tab.SendUIMessageDirect(kUIMessageButtonClick, social::kLetterBoxDeleteButton, 0);
  auto* question = dynamic_cast<social::CUIQuestionWindow*>(Manager().FindWindow(SocialModalWindowId));
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->Variant(), social::kQuestionTwoButtons);
  EXPECT_EQ(question->Owner(), static_cast<int32_t>(tab.GetID())) << "the answer comes back to the tab";
  Manager().CloseWindow(question->GetID());

  // A letter leaving the box: the refresh drops its row and every tick.
  letters.RemoveLetter(8);
  social::RefreshFriendWindowLetters();
  EXPECT_EQ(tab.ListBox().GetLineCount(), 2);
  EXPECT_EQ(tab.SelectAllMark(), 0);
  for (const LETTERLIST_TEXT& row : tab.ListBox().MutableRows()) EXPECT_EQ(row.selected, 0) << row.id;
  letters.Clear();
}

// A letter's text shows in one read window per letter, a line per
// paragraph; Next on the last letter only selects it in the letters tab,
// Previous closes the window for the one before, and Close forgets the letter.
TEST_F(SocialWindowMgrTest, ALetterShowsInItsOwnReadWindowAndStepsThroughTheBox) {
  social::LetterStore& letters = social::GetLetterList();
  letters.Clear();
  letters.AddLetter({7, "Brisa", "ola", "2026-12-01", "10:00:00", 1});
  letters.AddLetter({8, "Aldo", "zeta", "2026-12-03", "09:00:00", 1});
  letters.SortLetters(social::kSortLettersNewestFirst);
  Manager().ShowSocialWindow(100, 60);
  auto* friendWindow = dynamic_cast<social::CUIFriendWindow*>(Manager().FindWindow(Manager().FriendWindowId()));
  ASSERT_NE(friendWindow, nullptr);

  social::LetterReadWindow& record = social::GetSocialWindows().OpenLetterWindow(7);
  record.header = *letters.FindLetter(7);
  record.title = "Carta: ola";
  record.text = "Encontre-me\r\n\r\nperto da fogueira.";
  record.noPhoto = true;
  social::ShowLetterReadWindow(record);
  const uint32_t id = Manager().FindLetterWindow(7);
  auto* window = dynamic_cast<social::CUILetterReadWindow*>(Manager().FindWindow(id));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetTitle(), "Carta: ola");
  EXPECT_EQ(window->TextList().GetLineCount(), 2) << "a line per paragraph, the empty piece left out";
  EXPECT_EQ(window->GetWidth(), 520);
  social::ShowLetterReadWindow(record);
  EXPECT_EQ(Manager().FindLetterWindow(7), id) << "one window per letter";
  Manager().Update();
  EXPECT_EQ(Manager().GetFrontWindow(), id);

  // The oldest letter is the last one: Next only selects it in the box.
  window->SendUIMessageDirect(kUIMessageButtonClick, social::kLetterReadNextButton, 0);
  Manager().Update();
  EXPECT_EQ(Manager().FindWindow(id), window);
  ASSERT_NE(friendWindow->LettersTab().SelectedLetter(), nullptr);
  EXPECT_EQ(friendWindow->LettersTab().SelectedLetter()->id, 7);

  // Delete asks first, for this window.
  window->SendUIMessageDirect(kUIMessageButtonClick, social::kLetterReadDeleteButton, 0);
  auto* question = dynamic_cast<social::CUIQuestionWindow*>(Manager().FindWindow(SocialModalWindowId));
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->Owner(), static_cast<int32_t>(id));
  Manager().CloseWindow(question->GetID());

  // Previous: the box selects the newer letter and this window closes.
  window->SendUIMessageDirect(kUIMessageButtonClick, social::kLetterReadPreviousButton, 0);
  Manager().Update();
  EXPECT_EQ(Manager().FindWindow(id), nullptr);
  ASSERT_NE(friendWindow->LettersTab().SelectedLetter(), nullptr);
  EXPECT_EQ(friendWindow->LettersTab().SelectedLetter()->id, 8);
  EXPECT_EQ(social::GetSocialWindows().FindLetterWindow(7), nullptr) << "the closed window's letter is forgotten";
  letters.Clear();
}

// The letter windows' buttons hold the font's line and a margin above and
// below it (a face taller than the 14 units the buttons had), stand inside
// the window's client area at its foot, and what stands above them (the
// letter's text, the offer's buttons, the writer's photo) ends above them.
TEST_F(SocialWindowMgrTest, TheLetterWindowsButtonsHoldTheFontsLineInsideTheWindow) {
  text.lineHeight = 16;
  // The sample's captions of the letter windows' buttons.
  for (const auto& [number, caption] : std::vector<std::pair<int, std::string>>{
           {1015, "Carta"}, {1027, "Ler"}, {1010, "Responder"}, {1011, "Apagar"}, {1012, "Próxima"},
           {1013, "Anterior"}, {1002, "Fechar"}, {1001, "Enviar"}, {1003, "< Pose"}, {1004, "Pose >"}})
    text::SetGlobalText(number, caption);
  social::LetterStore& letters = social::GetLetterList();
  letters.Clear();
  letters.AddLetter({7, "Brisa", "ola", "2026-12-01", "10:00:00", 1});
  letters.AddLetter({8, "Corvo", "[OFERTA] Espada", "2026-12-02", "10:00:00", 1});
  const auto read = [&](uint16_t letterId, const char* body) {
    social::LetterReadWindow& record = social::GetSocialWindows().OpenLetterWindow(letterId);
    record.header = *letters.FindLetter(letterId);
    record.title = "Carta";
    record.text = body;
    record.noPhoto = true;
    social::ShowLetterReadWindow(record);
    return dynamic_cast<social::CUILetterReadWindow*>(Manager().FindWindow(Manager().FindLetterWindow(letterId)));
  };
  social::CUILetterReadWindow* plain = read(7, "Encontre-me perto da fogueira.");
  social::CUILetterReadWindow* offer = read(8, "Oferta recebida pelo Discord. Espada +9 por 2 joias.");
  ASSERT_NE(plain, nullptr);
  ASSERT_NE(offer, nullptr);
  ASSERT_TRUE(offer->Offer().IsOffer());
  social::CUILetterWriteWindow* write = social::OpenLetterWriteWindow("", "");
  ASSERT_NE(write, nullptr);
  Manager().Update();

  Manager().ShowSocialWindow(100, 60);
  auto* friendWindow = dynamic_cast<social::CUIFriendWindow*>(Manager().FindWindow(Manager().FriendWindowId()));
  ASSERT_NE(friendWindow, nullptr);
  friendWindow->SetCurrentTab(social::kFriendTabLetters);
  friendWindow->Relayout();
  social::CUILetterBoxTabWindow& lettersTab = friendWindow->LettersTab();

  struct Above {
    const char* name;
    const CUIControl* control;
    bool list;
    int listTop;  // where the list starts below the client area's top (lists only)
  };
  struct Case {
    const char* name;
    CUIBaseWindow* window;
    std::vector<const CUIButton*> buttons;
    std::vector<Above> above;
  };
  const auto all = [](const auto& buttons) {
    std::vector<const CUIButton*> out;
    for (const CUIButton& b : buttons) out.push_back(&b);
    return out;
  };
  const Case cases[] = {
      {"letters tab", &lettersTab, all(lettersTab.Buttons()), {{"the letter list", &lettersTab.ListBox(), true, 17}}},
      {"read window", plain, all(plain->Buttons()), {{"the text", &plain->TextList(), true, 16}}},
      {"read window of an offer", offer, all(offer->Buttons()), {{"the text", &offer->TextList(), true, 16}}},
      {"write window", write, all(write->Buttons()), {{"the photo", &write->Photo(), false, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CUIBaseWindow& w = *c.window;
    w.Relayout();
    const int clientBottom = w.GetClientTop(w.GetClientHeight());
    int top = clientBottom;
    for (const CUIButton* b : c.buttons) {
      SCOPED_TRACE(b->GetCaption() != nullptr ? b->GetCaption() : "");
      EXPECT_GE(b->GetHeight(), text.lineHeight + 4) << "the caption's line and a margin";
      EXPECT_GE(b->GetX(), w.GetClientLeft(0));
      EXPECT_LE(b->GetX() + b->GetWidth(), w.GetClientLeft(w.GetClientWidth()));
      EXPECT_LE(b->GetY() + b->GetHeight(), clientBottom) << "inside the client area";
      EXPECT_GE(b->GetY() + b->GetHeight(), clientBottom - 3) << "at its foot";
      top = std::min(top, b->GetY());
    }
    // A list stands on its arranged y and grows upwards from it, from under
    // the header as with the small face.
    for (const Above& a : c.above) {
      EXPECT_LE(a.list ? a.control->GetY() : a.control->GetY() + a.control->GetHeight(), top) << a.name;
      if (a.list) {
        EXPECT_EQ(a.control->GetY() - a.control->GetHeight(), w.GetClientTop(a.listTop)) << a.name;
      }
    }
  }
  letters.Clear();
  text::ClearGlobalTexts();
}

// The recipient's and subject's labels stand in from the window's border
// and clear of their boxes, which start after the wider label, whichever of the two it is, and end, frame
// and all, a margin before the photo column.
TEST_F(SocialWindowMgrTest, TheWriteWindowsBoxesStandClearOfTheirLabelsAndOfThePhoto) {
  struct Case {
    const char* recipient;
    const char* subject;
  };
  for (const Case& c : {Case{"Para", "Assunto"}, Case{"Destinatario", "Tema"}}) {
    SCOPED_TRACE(c.subject);
    text::SetGlobalText(1000, c.recipient);
    text::SetGlobalText(1005, c.subject);
    social::CUILetterWriteWindow* write = social::OpenLetterWriteWindow("", "");
    ASSERT_NE(write, nullptr);
    text.calls.clear();
    Manager().RenderAll();
    for (const auto& [label, box] : {std::pair{c.recipient, 0}, std::pair{c.subject, 1}}) {
      const auto drawn = std::find_if(text.calls.begin(), text.calls.end(),
                                      [&](const kittest::TextCall& call) { return call.text == label; });
      ASSERT_NE(drawn, text.calls.end()) << label;
      EXPECT_GE(drawn->x - write->GetX(), 12) << label << " stands in from the window's left border as the title does";
      const int right = drawn->x + text.GetTextExtentPoint(label).cx;
      EXPECT_LT(right, write->Box(static_cast<size_t>(box)).GetX() - 1) << label << " ends left of its box and its frame";
      const CUITextInputBox& field = write->Box(static_cast<size_t>(box));
      EXPECT_LE(field.GetX() + field.GetWidth() + 1, write->Photo().GetX() - 4)
          << label << "'s box and its frame end a margin before the photo";
    }
    Manager().SendUIMessage(kManagerMessageClose, static_cast<int>(write->GetID()), 0);
    Manager().Update();
  }
  text::ClearGlobalTexts();
}

// Every way to a write window (the letters tab's Carta and Responder, the
// read letter's Responder, the friends tab's Carta) titles it with the
// sample folder's text, and no number after it.
TEST_F(SocialWindowMgrTest, EveryWayToAWriteWindowTitlesItWithTheSampleText) {
  for (const test::TextTableRecord& record : test::SampleSocialTexts())
    text::SetGlobalText(static_cast<int>(record.number), record.text);
  social::LetterStore& letters = social::GetLetterList();
  letters.Clear();
  letters.AddLetter({7, "Brisa", "ola", "2026-12-01", "10:00:00", 1});
  Manager().ShowSocialWindow(100, 60);
  auto* friendWindow = dynamic_cast<social::CUIFriendWindow*>(Manager().FindWindow(Manager().FriendWindowId()));
  ASSERT_NE(friendWindow, nullptr);
  social::CUILetterBoxTabWindow& lettersTab = friendWindow->LettersTab();
  lettersTab.ListBox().SetSelectedLine(1);
  ASSERT_NE(lettersTab.SelectedLetter(), nullptr);
  const auto readWindow = [&]() -> CUIBaseWindow& {
    social::LetterReadWindow& record = social::GetSocialWindows().OpenLetterWindow(7);
    record.header = *letters.FindLetter(7);
    record.title = "Carta";
    record.text = "Encontre-me perto da fogueira.";
    record.noPhoto = true;
    social::ShowLetterReadWindow(record);
    return Window(Manager().FindLetterWindow(7));
  };
  struct Case {
    const char* name;
    std::function<void()> press;
    const char* recipient;
  };
  const Case cases[] = {
      {"the letters tab's Carta",
       [&] { lettersTab.SendUIMessageDirect(kUIMessageButtonClick, social::kLetterBoxWriteButton, 0); }, ""},
      {"the letters tab's Responder",
       [&] { lettersTab.SendUIMessageDirect(kUIMessageButtonClick, social::kLetterBoxReplyButton, 0); }, "Brisa"},
      {"the read letter's Responder",
       [&] { readWindow().SendUIMessageDirect(kUIMessageButtonClick, social::kLetterReadReplyButton, 0); }, "Brisa"},
      {"the friends tab's Carta",
       [&] { friendWindow->FriendsTab().SendUIMessageDirect(kUIMessageButtonClick, social::kFriendLetterButton, 0); },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.press();
    Manager().Update();
    social::CUILetterWriteWindow* write = social::FindLetterWriteWindow(Manager().GetFrontWindow());
    ASSERT_NE(write, nullptr) << "a write window in front";
    EXPECT_EQ(write->GetTitle(), "Nova carta");
    EXPECT_EQ(write->Recipient(), c.recipient);
    Manager().CloseWindow(write->GetID());
    Manager().Update();
  }
  letters.Clear();
  text::ClearGlobalTexts();
}

// Dragged by its title bar, the write window takes its buttons and its
// photo along: each stays where it stood in the window.
TEST_F(SocialWindowMgrTest, TheWriteWindowsButtonsAndPhotoGoWithTheDraggedWindow) {
  social::CUILetterWriteWindow* write = social::OpenLetterWriteWindow("", "");
  ASSERT_NE(write, nullptr);
  const auto offsets = [&] {
    std::vector<std::pair<int, int>> out;
    for (const CUIButton& button : write->Buttons()) out.emplace_back(button.GetX() - write->GetX(), button.GetY() - write->GetY());
    out.emplace_back(write->Photo().GetX() - write->GetX(), write->Photo().GetY() - write->GetY());
    return out;
  };
  const std::vector<std::pair<int, int>> before = offsets();
  const int x = write->GetX(), y = write->GetY();
  Frame(static_cast<float>(x + 60), static_cast<float>(y + 8), true);
  ASSERT_EQ(write->GetState(), kWindowStateMoving);
  Frame(static_cast<float>(x + 210), static_cast<float>(y + 88), true);
  Manager().RenderAll();
  Frame(static_cast<float>(x + 210), static_cast<float>(y + 88), false);
  Manager().RenderAll();
  ASSERT_EQ(write->GetX(), x + 150);
  EXPECT_EQ(offsets(), before);
}

// A reply's write window names the sender and a subject cut to 32 bytes;
// a send waits for its result (a failure lets it send again, success
// closes it), and closing with a subject typed asks first.
TEST_F(SocialWindowMgrTest, TheWriteWindowRepliesSendsOnceAndAsksBeforeClosingATypedLetter) {
  const std::string longSubject(60, 'x');
  social::CUILetterWriteWindow* window = social::OpenLetterWriteWindow("Brisa", longSubject);
  ASSERT_NE(window, nullptr);
  const uint32_t id = window->GetID();
  EXPECT_EQ(window->Recipient(), "Brisa");
  EXPECT_FALSE(window->Subject().empty());
  EXPECT_LE(window->Subject().size(), 32u) << window->Subject();
  EXPECT_TRUE(window->TextInputHasFocus()) << "the text box takes the keys";

  window->Send();
  EXPECT_FALSE(window->Sending()) << "no text: nothing goes";
  EXPECT_EQ(window->Photo().Pose(), 122);
  window->SendUIMessageDirect(kUIMessageButtonClick, social::kLetterWriteNextPoseButton, 0);
  EXPECT_EQ(window->Photo().Pose(), 131) << "the pose buttons step the photo";

  EXPECT_FALSE(window->CanClose()) << "a subject is typed";
  ASSERT_NE(SocialModalWindowId, 0u);
  EXPECT_EQ(Manager().AddWindow(kWindowKindLetterWrite, 100, 100, "again", 0, 0), 0u) << "refused while a question is open";
  auto* question = dynamic_cast<social::CUIQuestionWindow*>(Manager().FindWindow(SocialModalWindowId));
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->Owner(), static_cast<int32_t>(id));
  question->Answer(true);
  Manager().Update();
  Manager().Update();
  EXPECT_EQ(Manager().FindWindow(id), nullptr) << "yes closes the letter";
  EXPECT_EQ(social::FindLetterWriteWindow(id), nullptr);

  // An empty window closes at once.
  social::CUILetterWriteWindow* empty = social::OpenLetterWriteWindow("", "");
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->CanClose());
}

// The conversations tab lists the open old windows by title (not the friend
// window), drops one that closes, and its button minimises all of them but
// the friend window; a click on a minimised one's row brings it back in front.
TEST_F(SocialWindowMgrTest, TheConversationsTabListsTheOpenWindowsAndBringsThemBack) {
  const uint32_t before = Manager().AddWindow(kWindowKindQuestion, -1, -1, "first", 0, 0);
  Manager().ShowSocialWindow(100, 60);
  auto* window = dynamic_cast<social::CUIFriendWindow*>(Manager().FindWindow(Manager().FriendWindowId()));
  ASSERT_NE(window, nullptr);
  social::CUIChatRoomListTabWindow& tab = window->ConversationsTab();
  const uint32_t after = Manager().AddWindow(kWindowKindNotice, -1, -1, "second", 0, 0);
  std::vector<int> listed;
  for (const WINDOWLIST_TEXT& row : tab.WindowList().Rows()) listed.push_back(row.windowId);
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<int>{static_cast<int>(before), static_cast<int>(after)}))
      << "the window open before and the one opened after, never the friend window";

  Manager().CloseWindow(after);
  ASSERT_EQ(tab.WindowList().GetLineCount(), 1);
  EXPECT_EQ(tab.WindowList().Rows()[0].windowId, static_cast<int>(before));

  tab.SendUIMessageDirect(kUIMessageButtonClick, social::kChatRoomListMinimiseButton, 0);
  EXPECT_EQ(Window(before).GetState(), kWindowStateMinimised);
  EXPECT_EQ(window->GetState(), kWindowStateNormal) << "the friend window stays";
  EXPECT_TRUE(Manager().HiddenWindows().empty());

  tab.WindowList().SetSelectedLine(1);
  tab.SendUIMessageDirect(kUIMessageRowDoubleClick, static_cast<int>(tab.WindowList().GetID()), 0);
  Manager().Update();
  EXPECT_EQ(Window(before).GetState(), kWindowStateNormal);
  EXPECT_EQ(Manager().GetFrontWindow(), before);
  // Again on the front window: it is minimised.
  tab.SendUIMessageDirect(kUIMessageRowDoubleClick, static_cast<int>(tab.WindowList().GetID()), 0);
  Manager().Update();
  EXPECT_EQ(Window(before).GetState(), kWindowStateMinimised);
}

// A click an old window or a classic list box takes holds the input for
// 125 ms of the client clock (the cursor and the hero leave it alone); a
// click elsewhere holds nothing, and the character scene clears the hold.
TEST_F(SocialWindowMgrTest, AClickOnAnOldWindowOrItsListHoldsTheInputFor125Ms) {
  test::FakeClockSource clock(5000.0);
  ClearClassicInputHold();
  const uint32_t id = Manager().AddWindow(kWindowKindPlain, 100, 100, "w", 0, kAddWindowNoClashPlacement);
  const CUIBaseWindow& window = Window(id);
  client::LeftButtonPressed = 1;
  Frame(static_cast<float>(window.GetX() - 20), static_cast<float>(window.GetY() - 20), true);
  EXPECT_FALSE(ClassicInputHeld()) << "a click beside the window";
  client::LeftButtonPressed = 1;
  Frame(static_cast<float>(window.GetX() + 30), static_cast<float>(window.GetY() + 60), true);
  EXPECT_TRUE(ClassicInputHeld());
  clock.Advance(124.0);
  EXPECT_TRUE(ClassicInputHeld());
  clock.Advance(1.0);
  EXPECT_FALSE(ClassicInputHeld()) << "125 ms later the input is free again";

  CUIWindowListBox list;
  list.SetPosition(10, 200);
  list.SetSize(100, 80);
  MoveMouse(40, 160);
  client::LeftButtonDown = 1;
  list.DoMouseAction();
  EXPECT_TRUE(ClassicInputHeld()) << "the list took the press";
  ClearClassicInputHold();
  EXPECT_FALSE(ClassicInputHeld());
  client::LeftButtonPressed = 0;
  client::LeftButtonDown = 0;
}

// The social window hidden (F, or the hero's death closing the windows) with
// a question and a notice still asking: each answers as Escape on it does,
// the question with its Cancel (a friend request refused), the notice with
// its OK, and closes; minimised, they never came back and their asker never
// heard an answer. The modal box stays.
TEST_F(SocialWindowMgrTest, MinimiseAllHidesTheNormalWindowsAndAnswersTheBoxesStillAskingAsEscape) {
  OwnerProbe owner;
  Manager().RegisterTabWindow(&owner);
  const uint32_t plain = Manager().AddWindow(kWindowKindPlain, -1, -1, "w", 0, 0);
  const uint32_t question = Manager().AddWindow(kWindowKindQuestion, -1, -1, "Corvo quer ser seu amigo.", owner.GetID(), 0);
  const uint32_t notice = Manager().AddWindow(kWindowKindNotice, -1, -1, "Aviso", owner.GetID(), 0);
  const uint32_t modal = Manager().AddWindow(kWindowKindModalQuestion, -1, -1, "ask", 0, 0);
  owner.received.clear();
  Manager().MinimiseAll();
  Manager().Update();
  owner.DoAction(1);
  EXPECT_EQ(Window(plain).GetState(), kWindowStateMinimised);
  EXPECT_EQ(Window(modal).GetState(), kWindowStateNormal);
  EXPECT_EQ(Manager().HiddenWindows(), std::vector<uint32_t>{plain});
  ASSERT_EQ(owner.received.size(), 2u) << "each box answered once";
  for (const auto& [box, answer] : {std::pair{question, 0}, std::pair{notice, 1}}) {
    const auto heard = std::find_if(owner.received.begin(), owner.received.end(),
                                    [box = box](const auto& m) { return m.param1 == static_cast<int>(box); });
    ASSERT_NE(heard, owner.received.end()) << box;
    EXPECT_EQ(heard->id, kWindowMessageQuestionAnswered);
    EXPECT_EQ(heard->param2, answer) << box;
    EXPECT_EQ(Manager().FindWindow(box), nullptr) << "closed";
  }
  draw.calls.clear();
  text.calls.clear();
  Manager().RenderAll();
  for (const kittest::TextCall& call : text.calls) EXPECT_NE(call.text, "w") << "a minimised window is not drawn";
}

TEST_F(SocialWindowMgrTest, TheSocialWindowTakesTheMouseOverAQuestionOnly) {
  CNewUIObjManager objects;
  social::CNewUIFriendWindow window;
  ASSERT_TRUE(window.Create(&objects));
  EXPECT_FALSE(window.IsVisible()) << "it starts hidden";
  const uint32_t id = Manager().AddWindow(kWindowKindQuestion, -1, -1, "Aceitar?", 0, 0);
  const CUIBaseWindow& question = Window(id);
  struct Case {
    const char* name;
    float x, y;
    bool passesOn;
  };
  for (const Case& c : {Case{"OverTheOkButton", static_cast<float>(question.GetX() + 1 + 18 + 25),
                             static_cast<float>(question.GetY() + 21 + 40 + 10), false},
                        Case{"OverTheWorld", 600, 100, true}}) {
    SCOPED_TRACE(c.name);
    MoveMouse(c.x, c.y);
    MouseOwnerControlId = 0;
    EXPECT_EQ(window.UpdateMouseEvent(), c.passesOn);
  }
}

// While a question asks, the friend window raises only its boxes: the
// friend window and its letters draw in its own layer, under any other box,
// the question in the raised pass over the windows; the question takes the
// mouse before the windows only where the pointer is on it.
TEST_F(SocialWindowMgrTest, WhileAQuestionAsksOnlyTheBoxesAreRaised) {
  CNewUIObjManager objects;
  social::CNewUIFriendWindow window;
  ASSERT_TRUE(window.Create(&objects));
  window.Show(true);
  Manager().ShowSocialWindow(100, 60);
  ASSERT_NE(Manager().FriendWindowId(), 0u);
  EXPECT_FALSE(window.IsRaised()) << "nothing asks yet";
  const uint32_t id = Manager().AddWindow(kWindowKindQuestion, 500, 300, "Corvo quer ser seu amigo. Aceitar?", 0, 0);
  const CUIBaseWindow& question = Window(id);
  ASSERT_TRUE(window.IsRaised());
  EXPECT_TRUE(window.RaisesPartOnly()) << "the friend window keeps its layer";
  EXPECT_EQ(window.RaisedStamp(), Manager().QuestionStamp());

  const auto drawn = [&](const std::function<void()>& pass) {
    text.calls.clear();
    pass();
    std::vector<std::string> shown;
    for (const kittest::TextCall& call : text.calls) shown.push_back(call.text);
    return shown;
  };
  const auto has = [](const std::vector<std::string>& shown, const std::string& what) {
    return std::find(shown.begin(), shown.end(), what) != shown.end();
  };
  const std::string firstRow = dynamic_cast<const social::CUIQuestionWindow&>(question).Rows()[0];
  const std::vector<std::string> layer = drawn([&] { window.Render(); });
  EXPECT_TRUE(has(layer, "Amigos")) << "the friend window in its layer";
  EXPECT_FALSE(has(layer, firstRow)) << "the question is not drawn with it";
  const std::vector<std::string> raised = drawn([&] { window.RenderRaisedPart(); });
  EXPECT_TRUE(has(raised, firstRow)) << "the question over the windows";
  EXPECT_FALSE(has(raised, "Amigos")) << "the friend window is not raised with it";

  MoveMouse(static_cast<float>(question.GetX() + 20), static_cast<float>(question.GetY() + 30));
  EXPECT_TRUE(window.IsPointerOnRaised());
  MouseOwnerControlId = 0;
  EXPECT_FALSE(window.UpdateRaisedPartMouse()) << "on the question: it takes the mouse first";
  const social::CUIFriendWindow& friends = dynamic_cast<social::CUIFriendWindow&>(Window(Manager().FriendWindowId()));
  MoveMouse(static_cast<float>(friends.GetX() + 40), static_cast<float>(friends.GetY() + 100));
  EXPECT_FALSE(window.IsPointerOnRaised());
  EXPECT_TRUE(window.UpdateRaisedPartMouse()) << "on the friend window: the boxes over it hear the mouse first";
  Manager().CloseWindow(id);
  EXPECT_FALSE(window.IsRaised());
}

// A question that lies over the friend window's letter buttons ("Carta",
// "Ler") is the box the player answers, whichever of the two opened or was
// brought to the front last: it is drawn over the friend window, and a
// click on its OK or Cancel, with one of those buttons under it, answers the
// question and presses nothing under it.
TEST_F(SocialWindowMgrTest, AQuestionOverTheFriendWindowsButtonsIsDrawnOnTopAndTakesTheirClicks) {
  text::SetGlobalText(1015, "Carta");
  text::SetGlobalText(1027, "Ler");
  social::LetterStore& letters = social::GetLetterList();
  letters.Clear();
  letters.AddLetter({7, "Brisa", "ola", "2026-12-01", "10:00:00", 1});
  // Ler shows the letter's kept text again: it is counted here.
  letters.CacheLetterText(7, {0xC4, 0x00, 0x10, 0xC7});
  static int replays = 0;
  replays = 0;
  social::SetLetterTextReplay([](const std::vector<uint8_t>&) { ++replays; });
  struct Case {
    const char* name;
    // The friend window brought to the front after the question opened.
    bool friendWindowInFront;
    int questionButton;  // the button clicked: OK (at 18) or Cancel (at 73)
    size_t letterButton;  // the letters tab's button under it: 0 "Carta", 1 "Ler"
    int answer;
  };
  const Case cases[] = {
      {"OK over Carta, the question opened last", false, social::kQuestionOkButton, 0, 1},
      {"OK over Carta, the friend window in front", true, social::kQuestionOkButton, 0, 1},
      {"Cancel over Ler, the friend window in front", true, social::kQuestionCancelButton, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OwnerProbe owner;
    Manager().RegisterTabWindow(&owner);
    Manager().ShowSocialWindow(100, 60);
    auto* friendWindow = dynamic_cast<social::CUIFriendWindow*>(Manager().FindWindow(Manager().FriendWindowId()));
    ASSERT_NE(friendWindow, nullptr);
    friendWindow->SetCurrentTab(social::kFriendTabLetters);
    friendWindow->Relayout();
    social::CUILetterBoxTabWindow& lettersTab = friendWindow->LettersTab();
    lettersTab.RefreshList();
    lettersTab.ListBox().SetSelectedLine(1);
    const CUIButton& under = lettersTab.Buttons()[c.letterButton];
    const int pressX = under.GetX() + under.GetWidth() / 2, pressY = under.GetY() + under.GetHeight() / 2;
    // The question's button, 50 x 20 at (18 or 73, 40) of its client area
    // (a unit in, under the 21-unit title), centred on the letter button.
    const int buttonLeft = c.questionButton == social::kQuestionOkButton ? 18 : 73;
    const uint32_t id = Manager().AddWindow(kWindowKindQuestion, pressX - (1 + buttonLeft + 25), pressY - (21 + 40 + 10),
                                            "Corvo quer ser seu amigo. Aceitar?", owner.GetID(),
                                            kAddWindowNoClashPlacement);
    ASSERT_NE(id, 0u);
    if (c.friendWindowInFront) {
      Manager().SendUIMessage(kManagerMessageActivate, static_cast<int>(Manager().FriendWindowId()), 0);
      Manager().HandleQueuedMessages();
      ASSERT_EQ(Manager().GetFrontWindow(), Manager().FriendWindowId()) << "the player brought it to the front";
    }

    text.calls.clear();
    Manager().RenderAll();
    const auto drawnAt = [&](const std::string& what) {
      for (size_t i = 0; i < text.calls.size(); ++i)
        if (text.calls[i].text == what) return static_cast<int>(i);
      return -1;
    };
    const std::string row = dynamic_cast<social::CUIQuestionWindow&>(Window(id)).Rows()[0];
    ASSERT_GE(drawnAt(row), 0);
    ASSERT_GE(drawnAt(under.GetCaption()), 0);
    EXPECT_GT(drawnAt(row), drawnAt(under.GetCaption())) << "the question is drawn over the friend window";

    ButtonPressOwnerId = 0;
    ClassicEdgeFrame(static_cast<float>(pressX), static_cast<float>(pressY), true);
    ClassicEdgeFrame(static_cast<float>(pressX), static_cast<float>(pressY), false);
    // The windows hear the clicks their buttons queued in the next frame.
    Frame(static_cast<float>(pressX), static_cast<float>(pressY), false);
    owner.DoAction(1);
    ASSERT_EQ(owner.received.size(), 1u) << "the click answered the question";
    EXPECT_EQ(owner.received[0].param1, static_cast<int>(id));
    EXPECT_EQ(owner.received[0].param2, c.answer);
    EXPECT_EQ(Manager().FindWindow(id), nullptr);
    for (uint32_t shown : Manager().StackingOrder())
      EXPECT_EQ(dynamic_cast<social::CUILetterWriteWindow*>(Manager().FindWindow(shown)), nullptr)
          << "Carta under the question opened a letter";
    EXPECT_EQ(replays, 0) << "Ler under the question opened the letter";
    Manager().Reset();
    Manager().ForgetTabWindow(owner.GetID());
  }
  social::SetLetterTextReplay(nullptr);
  letters.Clear();
  text::ClearGlobalTexts();
}

TEST_F(SocialWindowMgrTest, PalettePresetsInsideAndOutsideAWindowRender) {
  struct Case {
    const char* name;
    int depth;
    int preset;
    float alpha;
    int r, g, b, a;  // -1: the colour stays
  };
  const Case cases[] = {
      {"OutsideZero", 0, 0, 1.0f, 146, 134, 121, 255},
      {"OutsideThreeTakesItsOwnAlpha", 0, 3, 1.0f, 0, 0, 0, 179},
      {"OutsideEighteen", 0, 18, 0.5f, 205, 209, 133, 127},
      {"OutsideSixteenAsFifteen", 0, 16, 1.0f, 194, 194, 194, 255},
      {"OutsideUnknownKeepsTheColour", 0, 19, 1.0f, -1, -1, -1, -1},
      {"InsideSeven", 1, 7, 1.0f, 8, 16, 26, 245},
      {"InsideFive", 1, 5, 1.0f, 25, 55, 80, 255},
      {"InsideAnyOther", 1, 12, 1.0f, 106, 123, 136, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    draw.calls.clear();
    BaseWindowRenderDepth = c.depth;
    SetPresetColor(c.preset, c.alpha);
    BaseWindowRenderDepth = 0;
    const std::vector<kittest::DrawCall> colours = draw.OfKind("setcolor");
    if (c.r < 0) {
      EXPECT_TRUE(colours.empty());
      continue;
    }
    ASSERT_EQ(colours.size(), 1u);
    EXPECT_NEAR(colours[0].r * 255.0f, static_cast<float>(c.r), 0.5f);
    EXPECT_NEAR(colours[0].g * 255.0f, static_cast<float>(c.g), 0.5f);
    EXPECT_NEAR(colours[0].b * 255.0f, static_cast<float>(c.b), 0.5f);
    EXPECT_NEAR(colours[0].a * 255.0f, static_cast<float>(c.a), 0.5f);
  }
}

TEST(SocialFriendListTest, SortsDescendingAndCopiesToTheListBox) {
  social::FriendList list;
  for (const auto& [name, state] : std::vector<std::pair<std::string, uint8_t>>{
           {"ana", 3}, {"Bia", 3}, {"anabel", 7}, {"\xC9lio", 3}, {"zed", 255}})
    list.AddFriend(name, 0, state);
  list.Sort(social::kSortFriendsByName);
  std::vector<std::string> names;
  for (const auto& entry : list.Entries()) names.push_back(entry.name);
  // Greater first; "ana" and "anabel" tie over the shorter name; byte 0xC9 is negative as a signed byte.
  EXPECT_EQ(names, (std::vector<std::string>{"zed", "ana", "anabel", "Bia", "\xC9lio"}));
  list.Sort(social::kSortFriendsByState);
  EXPECT_EQ(list.Entries().front().name, "zed");
  EXPECT_EQ(list.Entries()[1].name, "anabel");
  EXPECT_EQ(list.Entries()[2].name, "ana") << "equal states keep the name order";

  std::deque<GUILDLIST_TEXT> rows(3);
  list.AddFriend("ana", 0, 1);
  EXPECT_EQ(list.CopyToListBox(rows, "ana"), 6) << "the last row of that name";
  EXPECT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0].server, 255);
  EXPECT_EQ(list.CopyToListBox(rows, "nobody"), 0);
  EXPECT_EQ(list.CopyToListBox(rows, nullptr), 0);
}

TEST(SocialFriendMenuTest, BlinksOnceListedAndRefusesLongPendingNames) {
  test::RecordingSounds sounds;
  CUIFriendMenu menu;
  menu.Blink(7);
  menu.Blink(7);
  EXPECT_EQ(menu.BlinkingWindows(), std::vector<int>{7});
  EXPECT_EQ(sounds.Ids(), (std::vector<int>{kFriendMenuBlinkSound, kFriendMenuBlinkSound}));
  menu.Unblink(7);
  EXPECT_FALSE(menu.HasBlinkingWindows());
  EXPECT_FALSE(menu.AddPendingRequest("OnzeLetrasX"));
  EXPECT_TRUE(menu.AddPendingRequest("DezLetrasX"));
  EXPECT_TRUE(menu.HasPendingRequest("DezLetrasX"));
  EXPECT_EQ(menu.PendingRooms().size(), 1u);
}

TEST_F(SocialWindowMgrTest, TheHudButtonBlinksInTheFirstTwelveFramesOfTwentyFour) {
  CUIFriendMenu menu;
  menu.Blink(5);
  const auto blinkDraws = [&] {
    int count = 0;
    for (const kittest::DrawCall& call : draw.Quads()) count += call.texture == 31226 ? 1 : 0;
    return count;
  };
  int shown = 0;
  for (int frame = 0; frame < 24; ++frame) {
    draw.calls.clear();
    menu.RenderHudButton();
    if (blinkDraws() != 0) {
      ++shown;
      const kittest::DrawCall call = draw.Quads().back();
      EXPECT_EQ(call.x, static_cast<float>(menu.GetX() + 4)) << "the closed friend window's blink place";
      EXPECT_EQ(call.v, 0.0f);
    }
  }
  EXPECT_EQ(shown, 12);
  menu.Unblink(5);
  draw.calls.clear();
  menu.RenderHudButton();
  EXPECT_EQ(blinkDraws(), 0);
  EXPECT_EQ(menu.GetX(), (1024 - 640) / 2 + 582);
  EXPECT_EQ(menu.GetY(), 768 - 45);
}

TEST(SocialFriendMenuTest, TheLetterMarkBlinksSixCycles) {
  CUIFriendMenu menu;
  menu.SetNewLetter(true);
  for (int i = 0; i < 5; ++i) menu.TickLetterBlink();
  EXPECT_TRUE(menu.NewLetter());
  menu.TickLetterBlink();
  EXPECT_FALSE(menu.NewLetter());
}

}  // namespace social_window_mgr_test
}  // namespace qx::ui
