// The daily reward window (126) on the recording draw layer, with scripted
// mouse clicks and the test clock: the loading face, the calendar with its
// today cell, claimed marks, models and tooltip, the claim by the button and
// by today's cell with its 1.5-second pacing, the other days' cells, the
// close button, Escape and the right button; and the HTML face, which takes
// the frame while its document shows and leaves the mouse to the classic
// face in a frame where the document did not open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/InputState.h"
#include "net/requests/RequestSubCodes.h"
#include "platform/GamePathResolver.h"
#include "platform/VirtualKeys.h"
#include "tests/support/FakeClockService.h"
#include "tests/ui/KitTestSupport.h"
#include "tests/ui/SentRequestCapture.h"
#include "tools/writers/DailyRewardFrameWriter.h"
#include "ui/NewUIManager.h"
#include "ui/daily/DailyRewardAtlas.h"
#include "ui/daily/DailyRewardState.h"
#include "ui/daily/NewUIDailyReward.h"
#include "ui/kit/DeferredDraws.h"

namespace qx::ui::kittest {
namespace daily_reward_window_test {

using namespace qx::ui::daily;
using Bytes = std::vector<uint8_t>;

const Bytes kAskState = {network::kCharacterHead, network::kSubDailyReward, 0};
const Bytes kClaim = {network::kCharacterHead, network::kSubDailyReward, 1};

class DailyRewardWindowTest : public KitFixture {
 protected:
  DailyRewardWindowTest() {
    ResetDailyRewardState();
    clock_.tickCount = 100;
    LoadTestTexture(kDailyRewardTexture, 1024, 1024);
    window_.Create(&manager_);
  }
  ~DailyRewardWindowTest() override {
    SetDailyStreakDocument(nullptr);
    ResetDailyRewardState();
    assets::CGlobalBitmap::GetInstance().UnloadImage(kDailyRewardTexture, true);
  }
  // Four days claimed, today (day 5) open; day 1 Zen, day 3 an item, day 4 no item.
  static void LoadCalendar(uint8_t claimedToday = 0, uint8_t eligible = 1) {
    test::DailyRewardStateFields s;
    s.dayCount = 4;
    s.claimedToday = claimedToday;
    s.eligible = eligible;
    for (auto& e : s.entries) e = {0, 14 * 512 + 13, 2, 1, 0, 0};
    s.entries[0] = {3, 0xFFFF, 0, 1, 0, 1000000};
    s.entries[3] = {0, 0xFFFF, 0, 1, 0, 0};
    const Bytes frame = test::MakeDailyRewardStateFrame(s);
    ReceiveDailyRewardState(frame.data(), static_cast<int>(frame.size()));
  }
  void Open() {
    window_.OnOpen();
    window_.Show(true);
  }
  void Frame() {
    draw.calls.clear();
    text.calls.clear();
    window_.Update();
    window_.Render();
    RunDeferredDraws();
  }
  bool Drew(const std::string& line) const {
    return std::any_of(text.calls.begin(), text.calls.end(), [&](const TextCall& c) { return c.text == line; });
  }
  // How often the atlas region was drawn.
  int Regions(const DailyAtlasRegion& r) const {
    int n = 0;
    // The draw layer gets texel centres over the atlas's 1024 texels.
    for (const DrawCall& c : draw.Quads())
      if (c.texture == kDailyRewardTexture && std::abs(c.u * 1024 - 0.5f - r.u) < 0.01f &&
          std::abs(c.v * 1024 - 0.5f - r.v) < 0.01f)
        ++n;
    return n;
  }
  // The window point of an atlas-unit offset.
  void Point(float ax, float ay) {
    MoveMouse(static_cast<float>(window_.X()) + ax * kDailyArtScale,
              static_cast<float>(window_.Y()) + ay * kDailyArtScale);
  }
  // A left click (its press frame, then its release frame) at the
  // atlas-unit point; whether the window let the release pass.
  bool ClickAt(float ax, float ay) {
    Point(ax, ay);
    GetKeyStateTable()[kKeyLeftButton] = kKeyPress;
    client::LeftButtonPressed = 1;
    window_.UpdateMouseEvent();
    client::LeftButtonPressed = 0;
    GetKeyStateTable()[kKeyLeftButton] = kKeyRelease;
    client::LeftButtonReleased = 1;
    const bool passed = window_.UpdateMouseEvent();
    client::LeftButtonReleased = 0;
    GetKeyStateTable()[kKeyLeftButton] = kKeyNone;
    return passed;
  }
  // The centre of cell i (0..20) in atlas units.
  static float CellX(int i) { return static_cast<float>(i % 7) * 91.5f + 26 + 45; }
  static float CellY(int i) { return static_cast<float>(i / 7) * 104 + 114 + 51; }
  std::vector<Bytes> NewlySent() {
    const std::vector<Bytes> all = capture_.Sent();
    std::vector<Bytes> out(all.begin() + static_cast<std::ptrdiff_t>(seen_), all.end());
    seen_ = all.size();
    return out;
  }

  test::FakeClockService clock_;
  uitest::SentRequestCapture capture_;
  CNewUIObjManager manager_;
  CNewUIDailyReward window_;
  size_t seen_ = 0;
};

TEST_F(DailyRewardWindowTest, BeforeTheStateArrivesTheWindowShowsLoadingNoModelsNoMarksAndADisabledButton) {
  EXPECT_FALSE(window_.IsVisible()) << "hidden after creation";
  Open();
  EXPECT_EQ(NewlySent(), (std::vector<Bytes>{kAskState})) << "opening asks for the state";
  Frame();
  EXPECT_TRUE(Drew("Carregando..."));
  EXPECT_TRUE(Drew("Prêmio Diário"));
  EXPECT_TRUE(window_.Icons().Icons().empty());
  EXPECT_EQ(Regions(daily_atlas::kClaimedMark), 0);
  EXPECT_EQ(Regions(daily_atlas::kTodayCell), 0);
  EXPECT_EQ(Regions(daily_atlas::kDayCell), 21);
  EXPECT_EQ(Regions(daily_atlas::kClaimDisabled), 1);
  EXPECT_FALSE(Drew("Resgatado"));
  ClickAt(281.5f + 60, 479 + 16);
  EXPECT_TRUE(NewlySent().empty()) << "nothing to claim";
}

TEST_F(DailyRewardWindowTest, TheCalendarShowsTodayTheMarksTheModelsAndADaysTooltip) {
  LoadCalendar();
  Open();
  Point(CellX(0), CellY(0));
  Frame();
  EXPECT_TRUE(Drew("Seu prêmio de hoje: dia 5 de 21"));
  EXPECT_EQ(Regions(daily_atlas::kTodayCell), 1);
  EXPECT_EQ(Regions(daily_atlas::kDayCell), 20);
  EXPECT_EQ(Regions(daily_atlas::kClaimedMark), 4);
  EXPECT_EQ(Regions(daily_atlas::kClaimButton) + Regions(daily_atlas::kClaimHovered), 1);
  EXPECT_EQ(
      std::count_if(text.calls.begin(), text.calls.end(), [](const TextCall& c) { return c.text == "Resgatado"; }), 4)
      << "the four claimed days";
  EXPECT_TRUE(Drew("Resgatar")) << "today's cell and the button";
  EXPECT_TRUE(Drew("Dia 21"));
  ASSERT_EQ(window_.Icons().Icons().size(), 20u) << "every day but the one without an item";
  EXPECT_EQ(window_.Icons().Icons()[0].itemType, 7183) << "Zen";
  EXPECT_EQ(window_.Icons().Icons()[1].itemType, 14 * 512 + 13);
  EXPECT_EQ(window_.Icons().Icons()[1].itemLevel, 2);
  EXPECT_EQ(window_.HoveredDay(), 1);
  EXPECT_TRUE(Drew("Dia 1: 1.000.000 Zen"));

  LoadCalendar(1);
  Frame();
  EXPECT_TRUE(Drew("Prêmio de hoje resgatado (dia 4 de 21). Volte amanhã!"));
  EXPECT_EQ(Regions(daily_atlas::kClaimDisabled), 1);
  EXPECT_EQ(Regions(daily_atlas::kVeil), 0);
  LoadCalendar(0, 0);
  Frame();
  EXPECT_EQ(Regions(daily_atlas::kVeil), 1) << "not eligible: the veil over the calendar";
  EXPECT_EQ(Regions(daily_atlas::kTodayCell), 0);
}

TEST_F(DailyRewardWindowTest, ACellsDayAndStateLinesStayAboveItsBottomBorderInATallFont) {
  for (const int lineHeight : {12, 16}) {
    SCOPED_TRACE(lineHeight);
    text.lineHeight = lineHeight;
    LoadCalendar();
    Open();
    Frame();
    const float cellTop = static_cast<float>(window_.Y()) + 114 * kDailyArtScale;
    const float cellBottom = cellTop + 102 * kDailyArtScale;
    int dayBottom = 0, states = 0;
    for (const TextCall& call : text.calls) {
      if (call.text == "Dia 1") dayBottom = call.y + lineHeight;
      if (call.text != "Resgatado" && call.text != "Resgatar") continue;
      if (static_cast<float>(call.y) > cellBottom) continue;  // the button's caption
      ++states;
      EXPECT_LE(static_cast<float>(call.y + lineHeight), cellBottom - 2) << call.text << " on the border";
      EXPECT_GT(static_cast<float>(call.y), cellTop + 30) << call.text << " over the reward's picture";
      EXPECT_LE(dayBottom, call.y + 2) << "\"Dia 1\" over the state line";
    }
    EXPECT_EQ(states, 5) << "four claimed days and today";
  }
}

TEST_F(DailyRewardWindowTest, TheButtonAndTodaysCellClaimAtMostOnceInOneAndAHalfSeconds) {
  LoadCalendar();
  Open();
  NewlySent();
  Frame();
  sounds.Clear();
  EXPECT_FALSE(ClickAt(281.5f + 60, 479 + 16));
  EXPECT_EQ(NewlySent(), (std::vector<Bytes>{kClaim}));
  EXPECT_EQ(sounds.Ids(), (std::vector<int>{25}));
  EXPECT_EQ(GetDailyRewardState().claimedToday, 0) << "the record waits for the server's next state";

  clock_.tickCount += 1000;
  EXPECT_FALSE(ClickAt(CellX(4), CellY(4))) << "the click is still taken inside the window";
  EXPECT_TRUE(NewlySent().empty()) << "a second after the last claim";
  clock_.tickCount += 600;
  EXPECT_FALSE(ClickAt(CellX(4), CellY(4)));
  EXPECT_EQ(NewlySent(), (std::vector<Bytes>{kClaim})) << "1.6 seconds after it, today's cell claims";

  clock_.tickCount += 5000;
  for (int other : {0, 3, 5, 20}) ClickAt(CellX(other), CellY(other));
  EXPECT_TRUE(NewlySent().empty()) << "another day's cell does nothing";
}

TEST_F(DailyRewardWindowTest, TheCloseButtonEscapeAndTheRightButton) {
  LoadCalendar();
  Open();
  Frame();
  sounds.Clear();
  EXPECT_FALSE(ClickAt(650 + 14, 12 + 14));
  EXPECT_FALSE(window_.IsVisible());
  EXPECT_EQ(sounds.Ids(), (std::vector<int>{25}));

  Open();
  Frame();
  Point(300, 300);
  client::RightButtonPressed = 1;
  client::RightButtonDown = 1;
  EXPECT_FALSE(window_.UpdateMouseEvent());
  EXPECT_EQ(client::RightButtonPressed, 0) << "the world does not see the right button";
  EXPECT_EQ(client::RightButtonDown, 0);
  MoveMouse(static_cast<float>(window_.X() + 500), static_cast<float>(window_.Y() + 10));
  EXPECT_TRUE(window_.UpdateMouseEvent()) << "outside the window";

  sounds.Clear();
  client::GetInputState().SetKey(static_cast<int>(client::platform::VK_ESCAPE), true);
  UpdateKeyStates();
  EXPECT_FALSE(window_.UpdateKeyEvent());
  EXPECT_FALSE(window_.IsVisible());
  EXPECT_EQ(sounds.Ids(), (std::vector<int>{25}));
  client::GetInputState().SetKey(static_cast<int>(client::platform::VK_ESCAPE), false);
  UpdateKeyStates();
  EXPECT_TRUE(window_.UpdateKeyEvent()) << "hidden: keys pass";
}

TEST_F(DailyRewardWindowTest, TheHtmlFaceTakesTheFrameAndAFailedDocumentLeavesTheClassicFaceWorking) {
  LoadCalendar();
  bool documentShows = true;
  int frames = 0;
  SetDailyStreakDocument([&] {
    ++frames;
    return documentShows;
  });
  Open();
  NewlySent();
  Frame();
  EXPECT_EQ(frames, 1);
  EXPECT_TRUE(draw.Quads().empty()) << "the document draws the window";
  EXPECT_TRUE(text.calls.empty());
  EXPECT_TRUE(ClickAt(281.5f + 60, 479 + 16)) << "the document takes its own clicks";
  EXPECT_TRUE(NewlySent().empty());

  // The document did not open this frame: the classic face draws, and its
  // button answers rather than sitting there dead.
  documentShows = false;
  Frame();
  EXPECT_TRUE(window_.ClassicFaceShown());
  EXPECT_EQ(Regions(daily_atlas::kBackground), 1);
  EXPECT_FALSE(ClickAt(281.5f + 60, 479 + 16));
  EXPECT_EQ(NewlySent(), (std::vector<Bytes>{kClaim}));
}

// Without its atlas the window is not an invisible area that swallows
// clicks: every region stands as a flat box and the buttons still answer.
TEST_F(DailyRewardWindowTest, WithoutTheAtlasTheRegionsAreFlatBoxesAndTheButtonsAnswer) {
  assets::CGlobalBitmap::GetInstance().UnloadImage(kDailyRewardTexture, true);
  ReleaseDailyRewardPicture();
  // The game folder the test runs in has the picture: it goes.
  std::error_code error;
  std::filesystem::remove_all(std::filesystem::current_path() / "Data" / "Interface" / "DailyReward", error);
  client::data::ClearPathCache();
  LoadCalendar();
  Open();
  NewlySent();
  Frame();
  EXPECT_FALSE(DailyRewardPictureLoaded());
  EXPECT_EQ(Regions(daily_atlas::kBackground), 0);
  const std::vector<DrawCall> boxes = draw.OfKind("rect");
  ASSERT_GE(boxes.size(), 1u + 1 + 21 + 1 + 4) << "the panel, the close button, the cells, the button and the marks";
  EXPECT_FLOAT_EQ(boxes[0].x, static_cast<float>(window_.X()));
  EXPECT_FLOAT_EQ(boxes[0].w, static_cast<float>(static_cast<int>(687 * kDailyArtScale)));
  EXPECT_TRUE(Drew("Seu prêmio de hoje: dia 5 de 21"));
  EXPECT_FALSE(ClickAt(281.5f + 60, 479 + 16));
  EXPECT_EQ(NewlySent(), (std::vector<Bytes>{kClaim}));
  EXPECT_FALSE(ClickAt(650 + 14, 12 + 14));
  EXPECT_FALSE(window_.IsVisible());
}

}  // namespace daily_reward_window_test
}  // namespace qx::ui::kittest
