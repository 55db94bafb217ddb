// The duel spectator windows: the bar easing as a table and over the frames
// of a big life loss, the room list's buttons from the rooms' flags and what
// its clicks and Escape send, the stop button's request, the spectator
// column's boxes, and the window system making all three hidden in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "tests/ui/ShopTestSupport.h"
#include "text/GlobalText.h"
#include "ui/NewUISystem.h"
#include "ui/UIWindowMgr.h"
#include "ui/UIWindowPlacement.h"
#include "ui/FriendMenu.h"
#include "ui/MessageBoxManager.h"
#include "ui/hud/HudMetrics.h"
#include "ui/kit/MessageBoxHelpers.h"
#include "ui/social/FriendWindow.h"
#include "ui/social/PartyListWindow.h"
#include "ui/social/PartyWindowRegistration.h"
#include "ui/social/PartyInfoWindow.h"
#include "net/SocialState.h"
#include "ui/events/DuelWatchWindows.h"
#include "ui/events/EventWindowRegistration.h"
#include "ui/social/NewUIFriendWindow.h"
#include "world/session/DuelState.h"

namespace qx::ui::events {
namespace duel_watch_windows_test {

constexpr uint8_t kDuelHead = 0xAA, kWatchJoin = 0x07, kWatchLeave = 0x09, kCloseWindow = 0x31;

// ---- The bar easing -----------------------------------------------------------------------------

TEST(DuelWatchBarEase, OneFrameOfEachCase) {
  struct Case {
    const char* why;
    float shown, real, start, length, expected;
  };
  const Case cases[] = {
      {"a life drop of 80 % moves 2 + 4 units of the 236", 1.0f, 0.2f, 1.0f, 236, 1.0f - 6.0f / 236},
      {"a rise moves up by the same step", 0.2f, 1.0f, 0.2f, 236, 0.2f + 6.0f / 236},
      {"a small change moves the least step of 2 units", 0.5f, 0.45f, 0.5f, 154, 0.5f - 2.0f / 154},
      {"the step follows the change's start, not the distance left", 0.5f, 0.2f, 1.0f, 236, 0.5f - 6.0f / 236},
      {"within a step the bar lands on the value", 0.205f, 0.2f, 1.0f, 236, 0.2f},
      {"a settled bar stays", 0.4f, 0.4f, 0.4f, 154, 0.4f},
      {"a whole shield loss moves 2 + 5 units of the 154", 1.0f, 0.0f, 1.0f, 154, 1.0f - 7.0f / 154},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(DuelWatchEaseBar(c.shown, c.real, c.start, c.length), c.expected, 1e-5f) << c.why;
}

class DuelWatchBars : public ::testing::Test {
 protected:
  DuelWatchBars() { Full(); }
  ~DuelWatchBars() override { world::CDuelMgr::Instance().Reset(); }
  static void Full() {
    world::CDuelMgr& duel = world::CDuelMgr::Instance();
    duel.Reset();
    for (int side : {0, 1}) {
      duel.SetLifeShare(side, 100);
      duel.SetShieldShare(side, 100);
    }
  }
  CNewUIDuelWatchMainFrameWindow bar;
};

// 100 % to 20 % of the 236-unit life bar: 6 units a frame, there in 32
// frames; the other bars stay put.
TEST_F(DuelWatchBars, ALifeDropReachesItsValueInThirtyTwoFrames) {
  bar.StepBars();
  world::CDuelMgr::Instance().SetLifeShare(1, 20);
  int frames = 0;
  while (bar.Shown(CNewUIDuelWatchMainFrameWindow::kLife1) != world::CDuelMgr::Instance().GetLifeShare(1) &&
         frames < 100) {
    bar.StepBars();
    ++frames;
    if (frames == 1) {
      EXPECT_NEAR(bar.Shown(CNewUIDuelWatchMainFrameWindow::kLife1), 1.0f - 6.0f / 236, 1e-5f);
    }
  }
  EXPECT_EQ(frames, 32);
  EXPECT_EQ(bar.Shown(CNewUIDuelWatchMainFrameWindow::kLife0), 1.0f);
  EXPECT_EQ(bar.Shown(CNewUIDuelWatchMainFrameWindow::kShield1), 1.0f);
}

// A new duel round's reset flag snaps every bar to its value and is cleared.
TEST_F(DuelWatchBars, TheResetFlagSnapsTheBars) {
  bar.StepBars();
  world::CDuelMgr& duel = world::CDuelMgr::Instance();
  duel.SetLifeShare(0, 10);
  bar.StepBars();
  ASSERT_GT(bar.Shown(CNewUIDuelWatchMainFrameWindow::kLife0), 0.5f);
  duel.SetLifeShare(0, 100);
  duel.SetShieldShare(1, 40);
  duel.SetBarSnap(true);
  bar.StepBars();
  EXPECT_FALSE(duel.BarSnap());
  EXPECT_EQ(bar.Shown(CNewUIDuelWatchMainFrameWindow::kLife0), duel.GetLifeShare(0));
  EXPECT_EQ(bar.Shown(CNewUIDuelWatchMainFrameWindow::kShield1), duel.GetShieldShare(1));
}

// ---- The windows in the window system -----------------------------------------------------------

class DuelWatchWindowsTest : public kittest::ShopWindowFixture {
 protected:
  void SetUp() override {
    world::CDuelMgr& duel = world::CDuelMgr::Instance();
    duel.Reset();
    duel.SetChannel(0, 1, 1, "Rival", "Sparring");
    duel.SetChannel(1, 1, 0, "Brann", "Kesta");
    text::SetGlobalText(kDuelWatchRoomText, "Room %d");
    text::SetGlobalText(kDuelWatchEmptyRoomText, "empty");
    text::SetGlobalText(kDuelWatchButtonText, "Watch");
    RegisterEventWindows();
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    Sent();
  }
  void TearDown() override {
    TearDownShopWindows();
    for (unsigned id : {kDuelWatchWindowId, kDuelWatchMainFrameWindowId, kDuelWatchUserListWindowId})
      SetWindowMaker(id, nullptr);
    world::CDuelMgr::Instance().Reset();
  }
  static CNewUIDuelWatchWindow& Rooms() {
    return *dynamic_cast<CNewUIDuelWatchWindow*>(System().GetWindow(kDuelWatchWindowId));
  }
  static CNewUIDuelWatchMainFrameWindow& Bar() {
    return *dynamic_cast<CNewUIDuelWatchMainFrameWindow*>(System().GetWindow(kDuelWatchMainFrameWindowId));
  }
  static CNewUIDuelWatchUserListWindow& Watchers() {
    return *dynamic_cast<CNewUIDuelWatchUserListWindow*>(System().GetWindow(kDuelWatchUserListWindowId));
  }
  static void ClickButton(CNewUIButton& button) {
    ClickAt(button.GetX() + button.GetWidth() / 2, button.GetY() + button.GetHeight() / 2);
  }
  int TextCount(const std::string& s) const {
    int n = 0;
    for (const kittest::TextCall& c : text.calls) n += c.text == s ? 1 : 0;
    return n;
  }
};

TEST_F(DuelWatchWindowsTest, TheWindowSystemMakesAllThreeHiddenInPlace) {
  const int w = static_cast<int>(client::GetScreenWidth()), h = static_cast<int>(client::GetScreenHeight());
  ASSERT_NE(System().GetWindow(kDuelWatchWindowId), nullptr);
  ASSERT_NE(dynamic_cast<CNewUIDuelWatchMainFrameWindow*>(System().GetWindow(kDuelWatchMainFrameWindowId)), nullptr);
  ASSERT_NE(dynamic_cast<CNewUIDuelWatchUserListWindow*>(System().GetWindow(kDuelWatchUserListWindowId)), nullptr);
  for (unsigned id : {kDuelWatchWindowId, kDuelWatchMainFrameWindowId, kDuelWatchUserListWindowId})
    EXPECT_FALSE(System().IsVisible(id)) << id;
  EXPECT_EQ(Rooms().X(), w - 190);
  EXPECT_EQ(Rooms().Y(), 0);
  EXPECT_EQ(Watchers().X(), w - 57);
  EXPECT_EQ(Watchers().BottomY(), h - 51);
  EXPECT_EQ(Bar().StopButton().GetX(), (w - 640) / 2 + 604);
}

// Open and watchable: enabled and white; open only: its duellists but a
// grey, deaf button; closed: the empty-room text and a grey button.
TEST_F(DuelWatchWindowsTest, TheRoomsFlagsSetTheirButtonsAndLines) {
  System().Show(kDuelWatchWindowId);
  Frame();
  struct Expected {
    bool enabled;
  };
  const Expected rooms[] = {{true}, {false}, {false}, {false}};
  for (int i = 0; i < kDuelWatchRooms; ++i) {
    EXPECT_EQ(!Rooms().WatchButton(i).IsLocked(), rooms[i].enabled) << i;
    EXPECT_EQ(Rooms().WatchButton(i).GetNameColor(),
              rooms[i].enabled ? kDuelWatchEnabledCaption : kDuelWatchDisabledCaption)
        << i;
  }
  text.calls.clear();
  Rooms().Render();
  EXPECT_EQ(TextCount("VS"), 2);
  for (const char* name : {"Rival", "Sparring", "Brann", "Kesta"}) EXPECT_EQ(TextCount(name), 1) << name;
  EXPECT_EQ(TextCount("empty"), 2);
  for (const char* caption : {"Room 1", "Room 2", "Room 3", "Room 4"}) EXPECT_EQ(TextCount(caption), 1) << caption;

  // A room that opens later enables its button on the next update.
  world::CDuelMgr::Instance().SetChannel(2, 1, 1, "Aldo", "Bryn");
  Frame();
  EXPECT_FALSE(Rooms().WatchButton(2).IsLocked());
}

// Watch sends the enciphered watch request with the room's index; the
// disabled room's button sends nothing. Escape closes the list with its
// sound and tells the server the NPC window closed.
TEST_F(DuelWatchWindowsTest, WatchSendsTheRoomAndEscapeClosesWithTheCloseRequest) {
  System().Show(kDuelWatchWindowId);
  Frame();
  Sent();
  ClickButton(Rooms().WatchButton(1));
  EXPECT_TRUE(Sent().empty()) << "an unwatchable room";
  ClickButton(Rooms().WatchButton(0));
  std::vector<kittest::ChatRequest> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].head, kDuelHead);
  EXPECT_TRUE(sent[0].enciphered);
  EXPECT_EQ(sent[0].data, (kittest::ChatBytes{kWatchJoin, 0}));

  sounds.Clear();
  Press(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(System().IsVisible(kDuelWatchWindowId));
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].head, kCloseWindow);
  const std::vector<int> played = sounds.Ids();
  EXPECT_NE(std::find(played.begin(), played.end(), kDuelWatchEscapeSound), played.end());
}

// The heading under the title stays in the list's body: between the side
// borders with their padding and above the first room, on a second line when
// one is too narrow for it (each character 8 units wide here).
TEST_F(DuelWatchWindowsTest, TheHeadingStaysInsideTheBodyWithItsPadding) {
  struct Case {
    const char* heading;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"Duels", {"Duels"}},
      {"Escolha um duelo para assistir", {"Escolha um duelo", "para assistir"}},
      {"Umapalavrasemespacoslongademais", {"Umapalavrasemespacoslongademais"}},
  };
  System().Show(kDuelWatchWindowId);
  Frame();
  const int left = Rooms().X() + 21 + 4, right = Rooms().X() + kDuelWatchWidth - 21 - 4;
  const int titleBottom = Rooms().Y() + 13 + 12, bodyTop = Rooms().Y() + 64;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heading);
    text::SetGlobalText(kDuelWatchHeadingText, c.heading);
    text.calls.clear();
    Rooms().Render();
    std::vector<kittest::TextCall> heading;
    for (const kittest::TextCall& call : text.calls)
      if (call.y > Rooms().Y() + 13 && call.y < bodyTop) heading.push_back(call);
    ASSERT_EQ(heading.size(), c.lines.size());
    for (size_t i = 0; i < heading.size(); ++i) {
      const kittest::TextCall& line = heading[i];
      EXPECT_EQ(line.text, c.lines[i]);
      // Centred in its box: the box inside the padding, the text in the box unless no break can make it fit.
      EXPECT_GE(line.x, left);
      EXPECT_LE(line.x + line.w, right);
      const int width = static_cast<int>(line.text.size()) * 8;
      if (c.lines.size() > 1) {
        EXPECT_LE(width, line.w) << line.text;
      }
      EXPECT_GE(line.y, i == 0 ? titleBottom : heading[i - 1].y + 12) << "a line runs into the one above it";
      EXPECT_LE(line.y + 12, bodyTop - 3) << "a line runs into the first room";
    }
  }
}

// The greeting's friend window and the duel keeper's room list open by
// themselves at the world entry; on a slow machine both open, in either
// order, before a frame draws either. The list then opens at the free place
// nearest its corner; once the friend window is gone it opens in the corner.
class DuelWatchBesideFriendWindowTest : public DuelWatchWindowsTest {
 protected:
  void SetUp() override {
    social::RegisterFriendWindow();
    social::RegisterPartyWindows();
    DuelWatchWindowsTest::SetUp();
    hero_.level = 50;
  }
  void TearDown() override {
    DuelWatchWindowsTest::TearDown();
    for (unsigned id : {social::kFriendWindowId, social::kPartyWindowId, social::kPartyListWindowId}) SetWindowMaker(id, nullptr);
  }
  static bool Overlap(const std::array<int, 4>& a, const std::array<int, 4>& b) {
    return a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];
  }
  static std::array<int, 4> RoomList() { return {Rooms().X(), Rooms().Y(), kDuelWatchWidth, kDuelWatchHeight}; }
};

TEST_F(DuelWatchBesideFriendWindowTest, OpenedInOnePassInEitherOrderTheyDoNotOverlap) {
  const int w = static_cast<int>(client::GetScreenWidth());
  for (const bool friendFirst : {true, false}) {
    SCOPED_TRACE(friendFirst ? "the friend window first" : "the room list first");
    const std::vector<unsigned> order = friendFirst ? std::vector<unsigned>{social::kFriendWindowId, kDuelWatchWindowId}
                                                    : std::vector<unsigned>{kDuelWatchWindowId, social::kFriendWindowId};
    for (unsigned id : order) System().Show(id);
    Frame();
    ASSERT_TRUE(System().IsVisible(kDuelWatchWindowId));
    ASSERT_TRUE(System().IsVisible(social::kFriendWindowId));
    const CUIWindowMgr& social = *CUIWindowMgr::GetInstance();
    const CUIBaseWindow* friendWindow = social.FindWindow(social.FriendWindowId());
    ASSERT_NE(friendWindow, nullptr);
    const std::array<int, 4> friends{friendWindow->GetX(), friendWindow->GetY(), friendWindow->GetWidth(),
                                     friendWindow->GetHeight()};
    ASSERT_TRUE(Overlap(friends, {w - kDuelWatchWidth, 0, kDuelWatchWidth, kDuelWatchHeight}))
        << "the friend window stands in the list's corner";
    EXPECT_FALSE(Overlap(friends, RoomList())) << "list at " << Rooms().X() << "," << Rooms().Y() << ", friend window at "
                                               << friends[0] << "," << friends[1] << " " << friends[2] << "x" << friends[3];
    EXPECT_LE(Rooms().X() + kDuelWatchWidth, friends[0]) << "beside it, as near the corner as there is room";
    EXPECT_LE(Rooms().Y(), 8) << "at the top";
    System().Hide(kDuelWatchWindowId);
    System().Hide(social::kFriendWindowId);
    Frame();
  }
  System().Show(kDuelWatchWindowId);
  Frame();
  EXPECT_EQ(RoomList(), (std::array<int, 4>{w - kDuelWatchWidth, 0, kDuelWatchWidth, kDuelWatchHeight}))
      << "alone it opens in its corner again";
}

// The world entry on a small screen (800 x 600): the greeting's letter opens
// the friend window on its letters tab at its corner above the HUD, the
// friend request asks beside it, the welcome notice stands in the middle, the
// party list docks at the right, and the duel keeper's room list comes, all
// in one pass. No place is clear of both the notice and the friend window
// for the tall list: it stands clear of the windows, under the notice, which
// is drawn over it and goes with one click; in either order neither window
// covers the other, nor the question.
class DuelWatchOnASmallScreenTest : public DuelWatchBesideFriendWindowTest {
 protected:
  void SetUp() override {
    // The client's own window context registers its sizes when it is first made.
    client::GetClientWindowContext();
    client::RegisterUiMetrics(&small_);
    hud::RefreshHudMetrics();
    DuelWatchBesideFriendWindowTest::SetUp();
  }
  void TearDown() override {
    DuelWatchBesideFriendWindowTest::TearDown();
    network::g_nPartyCount = 0;
    client::UnregisterUiMetrics(&small_);
    hud::RefreshHudMetrics();
  }
  client::UiMetrics small_{800.0f, 600.0f};
};

TEST_F(DuelWatchOnASmallScreenTest, WithTheNoticeAndThePartyListNeitherTheListNorTheFriendWindowCoversTheOther) {
  for (const char* name : {"Halvard", "Brisa"}) {
    network::PartyMemberEntry& member = network::g_PartyMembers[static_cast<size_t>(network::g_nPartyCount++)];
    member = network::PartyMemberEntry{};
    std::strncpy(member.name, name, sizeof(member.name) - 1);
    member.life = member.maxLife = 100;
  }
  const auto friendWindow = [] {
    GetFriendMenu().SetNewLetter(true);
    System().Show(social::kFriendWindowId);
    CUIWindowMgr::GetInstance()->AddWindow(kWindowKindQuestion, -1, -1, "Corvo quer ser seu amigo.", 0, 0);
  };
  const auto notice = [] { ASSERT_TRUE(CreateCommonMessageBox("Bem-vindo ao reino de teste", 0xFFFFFFFFu)); };
  const auto partyList = [] { System().Show(social::kPartyListWindowId); };
  const auto roomList = [] { System().Show(kDuelWatchWindowId); };
  // A loading frame that draws the friend window and its question, apart
  // at the two sides of the screen, before the others open.
  const auto friendWindowDrawn = [] {
    const CUIWindowMgr& social = *CUIWindowMgr::GetInstance();
    INewUIBase* panel = System().GetWindowManager()->FindUIObj(social::kFriendWindowId);
    BeginUIWindowScope(panel, true);
    for (uint32_t id : social.StackingOrder()) {
      const CUIBaseWindow& window = *social.FindWindow(id);
      AddUIDrawnRect(static_cast<float>(window.GetX()) * client::UiScaleX, static_cast<float>(window.GetY()) * client::UiScaleY,
                     static_cast<float>(window.GetWidth()) * client::UiScaleX,
                     static_cast<float>(window.GetHeight()) * client::UiScaleY);
    }
    EndUIWindowScope(true);
    const UIWindowPlacement* drawn = FindUIWindowPlacement(panel);
    ASSERT_NE(drawn, nullptr);
    ASSERT_EQ(drawn->pieces.size(), 2u) << "the window and its question";
  };
  const struct {
    const char* order;
    std::vector<std::function<void()>> openings;
  } cases[] = {
      {"the friend window, the notice, the party list, the room list", {friendWindow, notice, partyList, roomList}},
      {"the notice, the party list, the room list, the friend window", {notice, partyList, roomList, friendWindow}},
      {"the friend window drawn before the others open", {friendWindow, friendWindowDrawn, notice, partyList, roomList}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.order);
    for (const auto& open : c.openings) ASSERT_NO_FATAL_FAILURE(open());
    Frame();
    ASSERT_TRUE(System().IsVisible(kDuelWatchWindowId));
    const CUIWindowMgr& social = *CUIWindowMgr::GetInstance();
    const CUIBaseWindow* friends = social.FindWindow(social.FriendWindowId());
    ASSERT_NE(friends, nullptr);
    const auto* tabs = dynamic_cast<const social::CUIFriendWindow*>(friends);
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->CurrentTab(), social::kFriendTabLetters) << "the new letter chose its tab";
    EXPECT_EQ(friends->GetWidth(), 370) << "its letters tab keeps the size it took its place with";
    EXPECT_EQ(friends->GetHeight(), 238);
    const std::array<int, 4> friendArea{friends->GetX(), friends->GetY(), friends->GetWidth(), friends->GetHeight()};
    EXPECT_FALSE(Overlap(friendArea, RoomList()))
        << "list at " << Rooms().X() << "," << Rooms().Y() << ", friend window at " << friendArea[0] << ","
        << friendArea[1] << " " << friendArea[2] << "x" << friendArea[3];
    for (uint32_t id : social.QuestionWindows()) {
      const CUIBaseWindow* question = social.FindWindow(id);
      ASSERT_NE(question, nullptr);
      EXPECT_FALSE(Overlap({question->GetX(), question->GetY(), question->GetWidth(), question->GetHeight()}, RoomList()))
          << "the question at " << question->GetX() << "," << question->GetY();
    }
    const CNewUIMessageBoxBase* box = CNewUIMessageBoxMng::GetInstance().GetTopBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(Overlap({box->X(), box->Y(), box->Width(), box->Height()}, RoomList()))
        << "no place clear of the notice too: the list stands under it";
    EXPECT_LE(Rooms().Y(), 8) << "at the top";
    for (unsigned id : {kDuelWatchWindowId, social::kFriendWindowId, social::kPartyListWindowId}) System().Hide(id);
    DiscardBoxes();
    for (uint32_t id : std::vector<uint32_t>(social.QuestionWindows())) CUIWindowMgr::GetInstance()->CloseWindow(id);
    Frame();
  }
}

// The close box hides the list too, with the same request.
TEST_F(DuelWatchWindowsTest, TheCloseBoxHidesTheList) {
  System().Show(kDuelWatchWindowId);
  Frame();
  Sent();
  ClickAt(static_cast<float>(Rooms().X() + 175), static_cast<float>(Rooms().Y() + 12));
  EXPECT_FALSE(System().IsVisible(kDuelWatchWindowId));
  const std::vector<kittest::ChatRequest> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].head, kCloseWindow);
}

// The stop button asks to leave the watched room; without one it sends nothing.
TEST_F(DuelWatchWindowsTest, TheStopButtonLeavesOnlyAWatchedRoom) {
  // As the spectator buff leaves it: the main frame under the bar hidden.
  System().Hide(53);
  System().Show(kDuelWatchMainFrameWindowId);
  Frame();
  ClickButton(Bar().StopButton());
  EXPECT_TRUE(Sent().empty());
  world::CDuelMgr::Instance().SetWatchedChannel(2);
  ClickButton(Bar().StopButton());
  const std::vector<kittest::ChatRequest> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].head, kDuelHead);
  EXPECT_TRUE(sent[0].enciphered);
  EXPECT_EQ(sent[0].data, (kittest::ChatBytes{kWatchLeave, 2}));
}

// The ordinary look's bar: the duellists' names, one mark per point, and the
// bars cut to their shares (side 0's ending at ox + 296, side 1's from ox + 344).
TEST_F(DuelWatchWindowsTest, TheBarShowsNamesMarksAndCutBars) {
  SetLayout(6);
  world::CDuelMgr& duel = world::CDuelMgr::Instance();
  duel.SetDuelPlayer(0, 0x2001, "Rival");
  duel.SetDuelPlayer(1, 0x2002, "Sparring");
  duel.SetScore(0, 2);
  duel.SetScore(1, 1);
  for (int side : {0, 1}) duel.SetShieldShare(side, 100);
  duel.SetLifeShare(0, 50);
  duel.SetLifeShare(1, 100);
  duel.SetWatchedChannel(0);
  const int w = static_cast<int>(client::GetScreenWidth()), h = static_cast<int>(client::GetScreenHeight());
  const int ox = (w - 640) / 2;
  draw.calls.clear();
  text.calls.clear();
  Bar().Render();
  EXPECT_EQ(TextCount("Rival"), 1);
  EXPECT_EQ(TextCount("Sparring"), 1);
  std::vector<kittest::DrawCall> marks, lifeBars;
  for (const kittest::DrawCall& c : draw.Quads()) {
    if (c.texture == kDuelWatchScoreMarkImage) marks.push_back(c);
    if (c.texture == kDuelWatchLifeBarImage) lifeBars.push_back(c);
  }
  ASSERT_EQ(marks.size(), 3u);
  EXPECT_EQ(marks[0].x, ox + 57);
  EXPECT_EQ(marks[1].x, ox + 74);
  EXPECT_EQ(marks[2].x, w - 74);
  EXPECT_EQ(marks[0].y, h - 20);
  ASSERT_EQ(lifeBars.size(), 2u);
  EXPECT_EQ(lifeBars[0].x, ox + 296 - 118) << "half of side 0's life, ending at ox + 296";
  EXPECT_EQ(lifeBars[0].w, 118);
  EXPECT_EQ(lifeBars[1].x, ox + 344);
  EXPECT_EQ(lifeBars[1].w, 236);
  EXPECT_EQ(lifeBars[1].y, h - 40);

  // Not watching: the background and the stop button only.
  duel.SetWatchedChannel(-1);
  text.calls.clear();
  Bar().Render();
  EXPECT_EQ(TextCount("Rival"), 0);
}

// One box per spectator upwards from the anchor, the first name in the top
// box; the mouse is taken over the column only.
TEST_F(DuelWatchWindowsTest, TheSpectatorColumnGrowsUpwardsFirstNameOnTop) {
  world::CDuelMgr& duel = world::CDuelMgr::Instance();
  for (const char* name : {"Ana", "Bert", "Cid"}) duel.AddWatcher(name);
  CNewUIDuelWatchUserListWindow& list = Watchers();
  draw.calls.clear();
  text.calls.clear();
  list.Render();
  std::vector<kittest::DrawCall> boxes;
  for (const kittest::DrawCall& c : draw.Quads())
    if (c.texture == kDuelWatchNameBoxImage) boxes.push_back(c);
  ASSERT_EQ(boxes.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(boxes[static_cast<size_t>(i)].y, list.BottomY() - 18 * (i + 1)) << i;
  ASSERT_EQ(text.calls.size(), 3u);
  EXPECT_EQ(text.calls[0].text, "Ana");
  EXPECT_LT(text.calls[0].y, text.calls[2].y) << "the first name sits highest";
  EXPECT_GE(text.calls[0].y, list.BottomY() - 54);

  MoveMouse(static_cast<float>(list.X() + 10), static_cast<float>(list.BottomY() - 40));
  EXPECT_FALSE(list.UpdateMouseEvent());
  MoveMouse(static_cast<float>(list.X() + 10), static_cast<float>(list.BottomY() - 80));
  EXPECT_TRUE(list.UpdateMouseEvent());
}

}  // namespace duel_watch_windows_test
}  // namespace qx::ui::events
