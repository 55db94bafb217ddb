// The soul points window on the recording draw layer with a scripted mouse:
// its columns, spent points and labels over a state, the node buttons and OK
// that edit and queue the plan, the redistribution label and its prices, the
// status lines, and the window without its pictures: nothing drawn, no
// button answers, the mouse held inside and Escape still closing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "assets/BitmapIdsFeatureWindows.h"
#include "assets/GlobalBitmap.h"
#include "net/requests/ChatRequests.h"
#include "platform/VirtualKeys.h"
#include "tests/support/FakeClockService.h"
#include "tests/ui/KitTestSupport.h"
#include "tests/ui/SentRequestCapture.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/character/CharacterSheetHooks.h"
#include "ui/soul/NewUISoulPoints.h"
#include "ui/soul/SoulPointsState.h"

namespace qx::ui::kittest {
namespace soul_points_window_test {

using namespace qx::ui::soul;

constexpr uint32_t kGreen = 0xFF000000u | 140u << 16 | 255u << 8 | 120u;

SoulNode Node(int id, int tab, int level, int cost) {
  SoulNode node;
  node.id = id;
  node.tab = tab;
  node.bonusType = 5;
  node.level = level;
  for (int k = 0; k < kSoulNodeLevels; ++k) {
    node.values[k] = 10 * (k + 1);
    node.costs[k] = cost;
  }
  node.name = "No" + std::to_string(id);
  return node;
}

void State(std::vector<SoulNode> nodes, int freePoints = 20, int64_t resetCost = 2000000, bool enabled = true) {
  SoulPointsState state;
  state.enabled = enabled;
  state.freePoints = freePoints;
  state.resetCost = resetCost;
  state.nodes = std::move(nodes);
  ApplySoulPointsState(std::move(state));
}

class SoulPointsWindowTest : public KitFixture {
 protected:
  SoulPointsWindowTest() {
    ResetSoulPointsState();
    network::ResetChatRequestState();
    clock_.tickCount = 5000;
    window_.Create(&manager_);
    window_.Show(true);
  }
  ~SoulPointsWindowTest() override {
    ResetSoulPointsState();
    network::ResetChatRequestState();
    for (int32_t t : {assets::BITMAP_SOUL_UI, assets::BITMAP_SOUL_ICONS}) assets::CGlobalBitmap::GetInstance().UnloadImage(t, true);
  }
  static void LoadPictures() {
    ASSERT_TRUE(LoadTestTexture(assets::BITMAP_SOUL_UI, 2048, 2048));
    ASSERT_TRUE(LoadTestTexture(assets::BITMAP_SOUL_ICONS, 1024, 512));
  }
  void Frame() {
    draw.calls.clear();
    text.calls.clear();
    window_.Update();
    window_.Render();
  }
  const TextCall* Drawn(const std::string& line) const {
    const auto it = std::find_if(text.calls.begin(), text.calls.end(), [&](const TextCall& c) { return c.text == line; });
    return it == text.calls.end() ? nullptr : &*it;
  }
  // A left click at the window point: its press frame, then its release
  // frame, in the key table and the button globals; whether the window let
  // the release pass.
  bool ClickAt(int dx, int dy) {
    return TableClickAt(static_cast<float>(window_.X() + dx), static_cast<float>(window_.Y() + dy),
                        [this] { return window_.UpdateMouseEvent(); });
  }
  bool Escape() {
    client::GetInputState().SetKey(static_cast<int>(client::platform::VK_ESCAPE), true);
    UpdateKeyStates();
    const bool passed = window_.UpdateKeyEvent();
    client::GetInputState().SetKey(static_cast<int>(client::platform::VK_ESCAPE), false);
    UpdateKeyStates();
    return passed;
  }

  test::FakeClockService clock_;
  uitest::SentRequestCapture capture_;
  CNewUIObjManager manager_;
  CNewUISoulPoints window_;
};

TEST_F(SoulPointsWindowTest, ATabShowsItsNodesAndAPlanAboveTheAppliedLevelTurnsGreen) {
  ASSERT_NO_FATAL_FAILURE(LoadPictures());
  Frame();
  EXPECT_NE(Drawn("Carregando..."), nullptr) << "before the first state";
  State({Node(1, 0, 0, 4), Node(2, 1, 0, 4), Node(3, 0, 1, 4)});
  Frame();
  EXPECT_EQ(Drawn("Carregando..."), nullptr);
  EXPECT_EQ(window_.ColumnNode(0), 0);
  EXPECT_EQ(window_.ColumnNode(1), 2);
  EXPECT_EQ(window_.ColumnNode(2), -1) << "two nodes on the tab, two empty columns";
  EXPECT_NE(Drawn("No1"), nullptr);
  EXPECT_EQ(Drawn("No2"), nullptr) << "the other tab's node";
  EXPECT_NE(Drawn("Soul Points restantes: 20"), nullptr);
  EXPECT_NE(Drawn("Redistribuir (2kk)"), nullptr);
  const TextCall* ok = Drawn("OK");
  ASSERT_NE(ok, nullptr);
  EXPECT_NE(ok->textColor, kGreen);

  // The step-up button of column 0 (design x 62 + 176, UI y 90).
  sounds.Clear();
  EXPECT_FALSE(ClickAt(109 + 5, 90 + 5));
  EXPECT_EQ(window_.Plan().Planned(0), 1);
  EXPECT_EQ(sounds.Ids(), std::vector<int>{25});
  Frame();
  EXPECT_NE(Drawn("Soul Points restantes: 16"), nullptr);
  EXPECT_NE(Drawn("+10"), nullptr) << "the bonus value of the planned level";
  const TextCall* spent = Drawn("4");
  ASSERT_NE(spent, nullptr);
  EXPECT_EQ(spent->textColor, kGreen);
  EXPECT_EQ(Drawn("OK")->textColor, kGreen);
  // The revert button shows its active picture.
  const float revertX = static_cast<float>(window_.X()) + (62 + 34) * kSoulScale;
  EXPECT_TRUE(std::any_of(draw.calls.begin(), draw.calls.end(), [&](const DrawCall& c) {
    return c.kind == "bitmap" && c.texture == assets::BITMAP_SOUL_UI && std::abs(c.x - revertX) < 0.01f &&
           std::abs(c.v - (366.5f / 2048)) < 1e-4f;
  }));

  // A release that stays (the pointer rests) is used up by the first frame.
  MoveMouse(static_cast<float>(window_.X() + 109 + 5), static_cast<float>(window_.Y() + 90 + 5));
  TablePressFrame();
  window_.UpdateMouseEvent();
  TableReleaseFrame();
  EXPECT_FALSE(window_.UpdateMouseEvent());
  EXPECT_EQ(client::LeftButtonReleased, 0);
  EXPECT_FALSE(window_.UpdateMouseEvent());
  GetKeyStateTable()[kKeyLeftButton] = kKeyNone;
  EXPECT_EQ(window_.Plan().Planned(0), 2) << "one step for one click";
  // The globals' release seen again in the frames after it, held or up in
  // the key table (the pointer resting, the press held on), steps nothing.
  for (const uint8_t state : {kKeyRepeat, kKeyNone, kKeyRelease}) {
    GetKeyStateTable()[kKeyLeftButton] = state;
    client::LeftButtonReleased = 1;
    window_.UpdateMouseEvent();
  }
  client::LeftButtonReleased = 0;
  GetKeyStateTable()[kKeyLeftButton] = kKeyNone;
  EXPECT_EQ(window_.Plan().Planned(0), 2) << "a release the click used up steps again";
  EXPECT_TRUE(window_.Plan().Edit(0, SoulEdit::StepDown));
  // A release inside the window on no button changes nothing and is kept.
  sounds.Clear();
  EXPECT_FALSE(ClickAt(300, 300));
  EXPECT_EQ(window_.Plan().Planned(0), 1);
  EXPECT_TRUE(sounds.Ids().empty());
  // OK queues the plan; a second OK while it is applied stays silent.
  EXPECT_FALSE(ClickAt(349 + 10, 368 + 5));
  EXPECT_TRUE(window_.Plan().Applying());
  sounds.Clear();
  EXPECT_FALSE(ClickAt(349 + 10, 368 + 5));
  EXPECT_TRUE(sounds.Ids().empty());
}

// At 1024 x 768 a UI unit is 1.28 pixels: the frame, the tabs and the
// buttons are drawn in UI units as the texts and the mouse tests are, so each
// caption sits in its button and every text inside the frame, as at 800 x 600.
TEST_F(SoulPointsWindowTest, AtEveryUiScaleEachCaptionSitsInItsButtonAndEveryTextInTheFrame) {
  ASSERT_NO_FATAL_FAILURE(LoadPictures());
  State({Node(1, 0, 0, 4), Node(2, 0, 0, 4)});
  struct PixelRect {
    float x0, y0, x1, y1;
    // Texts are placed at whole UI units: a unit and a half of slack.
    bool Holds(const PixelRect& r, float slack) const {
      return r.x0 >= x0 - slack && r.y0 >= y0 - slack && r.x1 <= x1 + slack && r.y1 <= y1 + slack;
    }
  };
  for (const float scale : {1.0f, 1.28f}) {
    SCOPED_TRACE(scale);
    client::UiScaleX = client::UiScaleY = scale;
    window_.Place();
    Frame();
    const auto pixels = [&](const DrawCall& c) {
      const float k = c.scaled ? scale : 1.0f;
      return PixelRect{c.x * k, c.y * k, (c.x + c.w) * k, (c.y + c.h) * k};
    };
    const auto textPixels = [&](const TextCall& c) {
      return PixelRect{c.x * scale, c.y * scale, (c.x + std::max(c.w, 1)) * scale, (c.y + 12) * scale};
    };
    const auto frameCall = std::find_if(draw.calls.begin(), draw.calls.end(),
                                        [](const DrawCall& c) { return c.kind == "bitmap"; });
    ASSERT_NE(frameCall, draw.calls.end());
    const PixelRect frame = pixels(*frameCall);
    EXPECT_NEAR(frame.x0, window_.X() * scale, 0.5f) << "the frame at the window's place";
    for (const TextCall& t : text.calls) {
      const PixelRect r = textPixels(t);
      EXPECT_TRUE(frame.Holds(r, 1.5f * scale))
          << '"' << t.text << "\" at " << r.x0 << ',' << r.y0 << " outside the frame " << frame.x0 << ',' << frame.y0
          << " - " << frame.x1 << ',' << frame.y1;
    }
    // The bottom buttons: the pictures drawn on the button row, each holding
    // the caption drawn at its x.
    const float rowY = static_cast<float>(window_.Y()) + 800 * kSoulScale;
    for (const char* caption : {"Redistribuir (2kk)", "Cancelar", "OK", "Fechar"}) {
      SCOPED_TRACE(caption);
      const TextCall* label = Drawn(caption);
      ASSERT_NE(label, nullptr);
      const auto button = std::find_if(draw.calls.begin(), draw.calls.end(), [&](const DrawCall& c) {
        return c.kind == "bitmap" && std::abs(c.y - rowY) < 0.01f && std::abs(c.x - static_cast<float>(label->x)) < 1;
      });
      ASSERT_NE(button, draw.calls.end());
      EXPECT_TRUE(pixels(*button).Holds(textPixels(*label), 1.5f * scale));
    }
    // A click at the middle of the Fechar picture the player sees closes the window.
    const auto fecharPicture = std::find_if(draw.calls.begin(), draw.calls.end(), [&](const DrawCall& c) {
      return c.kind == "bitmap" && std::abs(c.y - rowY) < 0.01f && std::abs(c.x - (window_.X() + 961 * kSoulScale)) < 1;
    });
    ASSERT_NE(fecharPicture, draw.calls.end());
    const PixelRect fechar = pixels(*fecharPicture);
    const float cx = (fechar.x0 + fechar.x1) * 0.5f / scale, cy = (fechar.y0 + fechar.y1) * 0.5f / scale;
    EXPECT_FALSE(ClickAt(static_cast<int>(cx) - window_.X(), static_cast<int>(cy) - window_.Y()));
    EXPECT_FALSE(window_.IsVisible());
    window_.Show(true);
  }
}

TEST_F(SoulPointsWindowTest, TheRedistributionLabelNamesItsPriceAndThePendingConfirmation) {
  ASSERT_NO_FATAL_FAILURE(LoadPictures());
  struct Case {
    int64_t price;
    const char* label;
  };
  for (const Case& c : {Case{2000000, "Redistribuir (2kk)"}, Case{1500000, "Redistribuir (1500k)"},
                        Case{3000, "Redistribuir (3k)"}, Case{1500, "Redistribuir (1500)"}, Case{0, "Redistribuir"}}) {
    SCOPED_TRACE(c.label);
    State({Node(1, 0, 0, 1)}, 0, c.price);
    EXPECT_EQ(window_.RedistributionLabel(), c.label);
  }
  State({Node(1, 0, 0, 1)}, 0, 3000);
  EXPECT_FALSE(ClickAt(25 + 10, 368 + 5));
  EXPECT_EQ(window_.RedistributionLabel(), "Confirmar? (3k)");
  State({Node(1, 0, 0, 1)}, 0, 3000, false);
  Frame();
  EXPECT_NE(Drawn("Soul Points está desativado no servidor."), nullptr);
}

TEST_F(SoulPointsWindowTest, WithoutItsPicturesTheWindowIsAnInvisibleAreaThatHoldsTheMouse) {
  State({Node(1, 0, 0, 1)});
  window_.Plan().Resync();
  Frame();
  EXPECT_TRUE(text.calls.empty());
  EXPECT_TRUE(std::none_of(draw.calls.begin(), draw.calls.end(),
                           [](const DrawCall& c) { return c.kind == "bitmap" || c.kind == "rect"; }))
      << "no plain frame";
  EXPECT_FALSE(ClickAt(109 + 5, 90 + 5));
  EXPECT_EQ(window_.Plan().Planned(0), 0) << "an undrawn button does not answer";
  EXPECT_FALSE(ClickAt(442 + 10, 368 + 5));
  EXPECT_TRUE(window_.IsVisible()) << "nor does the undrawn Fechar";
  client::RightButtonPressed = 1;
  MoveMouse(static_cast<float>(window_.X() + 200), static_cast<float>(window_.Y() + 200));
  EXPECT_FALSE(window_.UpdateMouseEvent());
  EXPECT_EQ(client::RightButtonPressed, 0) << "a right press inside is swallowed";
  MoveMouse(static_cast<float>(window_.X() + 600), static_cast<float>(window_.Y() + 200));
  EXPECT_TRUE(window_.UpdateMouseEvent());
  EXPECT_FALSE(Escape());
  EXPECT_FALSE(window_.IsVisible());
}

TEST_F(SoulPointsWindowTest, TheBootsHooksGiveTheSheetTheAppliedBonusesAndLockTheSwitchedOffPhase) {
  RegisterSoulPointsWindow();
  State({Node(1, 0, 2, 1), Node(2, 1, 0, 1)}, 7, 0, false);
  const character::SoulSystemState sheet = character::GetCharacterSheetHooks().soulState();
  EXPECT_TRUE(sheet.received);
  EXPECT_FALSE(sheet.systemOn);
  EXPECT_EQ(sheet.freePoints, 7);
  ASSERT_EQ(sheet.bonuses.size(), 1u) << "only nodes with a level";
  EXPECT_EQ(sheet.bonuses[0].id, 5);
  EXPECT_EQ(sheet.bonuses[0].rank, 2);
  EXPECT_EQ(character::GetCharacterSheetHooks().formatSoulBonus(5, 20), "+20 de defesa");
  EXPECT_TRUE(GetWindowSystemHooks().soulPhaseLocked());
  SetWindowMaker(kSoulPointsWindowId, nullptr);
  character::ResetCharacterSheetHooks();
  GetWindowSystemHooks() = WindowSystemHooks{};
}

}  // namespace soul_points_window_test
}  // namespace qx::ui::kittest
