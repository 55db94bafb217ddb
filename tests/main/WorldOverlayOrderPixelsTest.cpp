// The world's overlays lie under the interface, read back from the main
// scene's frame (the rig of WorldFrameRig: the sample world, monsters
// around the hero, the main scene's windows): the blood screen's tint
// flashing at low life reddens the world but leaves the HUD and the open
// inventory as they were, and the monsters' life bars behind the vault's
// key pad do not show on it. The notice board, drawn with the map's name
// banner after the classic windows (the sample folder's notices' document),
// lies under a box the player answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "game/HealthBarRefresh.h"
#include "game/Notices.h"
#include "tests/main/WorldFrameRig.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUISystem.h"
#include "ui/hud/HealthBarOverlay.h"
#include "ui/OptionWindow.h"
#include "ui/hud/ServerHitGame.h"
#include "ui/vault/VaultBoxes.h"

namespace qx::test {
namespace world_overlay_order_pixels_test {

constexpr int kWidth = 640;
constexpr int kHeight = 512;
constexpr unsigned kInventoryId = 13;

struct Rgb {
  int r, g, b;
};

Rgb At(const std::vector<uint8_t>& frame, int x, int y) {
  const size_t i = (static_cast<size_t>(kHeight - 1 - y) * kWidth + static_cast<size_t>(x)) * 4;
  return {frame[i], frame[i + 1], frame[i + 2]};
}

int Distance(Rgb a, Rgb b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }

// The bright red of a monster's life bar.
bool BarRed(Rgb p) { return p.r > 150 && p.g < 60 && p.b < 60; }

class WorldOverlayOrderPixelsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    ui::hud::ServerHitGame::GetInstance().Reset();
    ui::CNewUIMessageBoxMng::GetInstance().DeleteAllMsgBoxes();
    game::ClearNoticeTable();
  }
  std::vector<uint8_t> DrawFrame(WorldFrameRig& rig) {
    double ignored[client::kFramePassCount] = {};
    rig.Draw(ignored);
    return rig.ReadFrame();
  }
  // Frames of one moment with the notice board and without it, once the
  // line has slid in.
  void DrawWithAndWithoutANotice(WorldFrameRig& rig, std::vector<uint8_t>& with, std::vector<uint8_t>& without) {
    ASSERT_EQ(game::CreateNotice("Bem-vindo ao servidor de testes!", 0), 1);
    rig.Settle(40);
    ASSERT_EQ(game::PendingNotices().size(), 1u);
    with = DrawFrame(rig);
    game::ClearNoticeTable();
    without = DrawFrame(rig);
  }
};

TEST_F(WorldOverlayOrderPixelsTest, TheBloodScreenReddensTheWorldButNotTheHudOrTheInventory) {
  WorldFrameRig rig(0, kWidth, kHeight);
  if (rig.Why() == "no OpenGL display") GTEST_FAIL() << "no OpenGL display available";
  ASSERT_TRUE(rig.Ready()) << rig.Why();
  ui::CNewUISystem::GetInstance()->Show(kInventoryId);
  rig.Settle(40);
  const std::vector<uint8_t> before = DrawFrame(rig);

  // A hit at low life starts the flash; the frame is drawn at its start, fully red.
  assets::CharacterAttr->life = 10;
  assets::CharacterAttr->life_max = 100;
  ui::hud::ServerHitGame::GetInstance().Trigger();
  ASSERT_TRUE(ui::hud::ServerHitGame::GetInstance().Active());
  const std::vector<uint8_t> flashed = DrawFrame(rig);
  rig.SaveShot(flashed, "blood_screen_under_the_windows.png");

  struct Point {
    const char* what;
    int x, y;
    bool tinted;
  };
  const Point points[] = {
      {"the ground, lower left", 40, 120, true},
      {"the HUD's frame", 200, 480, false},
      {"the inventory's grid", 560, 300, false},
      {"the inventory's title", 560, 20, false},
  };
  for (const Point& p : points) {
    const int moved = Distance(At(before, p.x, p.y), At(flashed, p.x, p.y));
    if (p.tinted)
      EXPECT_GT(moved, 20) << p.what << " at " << p.x << "," << p.y << " shows no tint";
    else
      EXPECT_LE(moved, 6) << p.what << " at " << p.x << "," << p.y << " lies under the tint";
  }
}

TEST_F(WorldOverlayOrderPixelsTest, LifeBarsBehindTheKeyPadDoNotShowOnIt) {
  WorldFrameRig rig(50, kWidth, kHeight);
  if (rig.Why() == "no OpenGL display") GTEST_FAIL() << "no OpenGL display available";
  ASSERT_TRUE(rig.Ready()) << rig.Why();
  rig.Settle(40);
  const std::vector<uint8_t> world = DrawFrame(rig);
  ASSERT_TRUE(ui::RaiseVaultNewCodeKeypad());
  rig.Settle(3);
  const std::vector<uint8_t> pad = DrawFrame(rig);
  rig.SaveShot(pad, "key_pad_over_life_bars.png");
  // The pad (230 x 252 units, in the middle of the 750 x 600 screen) covers the bars of the monsters in front of the hero.
  const ui::CNewUIMessageBoxBase* box = ui::CNewUIMessageBoxMng::GetInstance().GetTopBox();
  ASSERT_NE(box, nullptr);
  const float sx = kWidth / client::GetScreenWidth(), sy = kHeight / client::GetScreenHeight();
  const int left = static_cast<int>(box->X() * sx) + 4, top = static_cast<int>(box->Y() * sy) + 4;
  const int right = static_cast<int>((box->X() + box->Width()) * sx) - 4;
  const int bottom = static_cast<int>((box->Y() + box->Height()) * sy) - 4;
  int barsBehind = 0, barsOnPad = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) {
      barsBehind += BarRed(At(world, x, y));
      barsOnPad += BarRed(At(pad, x, y));
    }
  ASSERT_GT(barsBehind, 200) << "no life bar lies where the pad opens: the frame shows nothing";
  EXPECT_EQ(barsOnPad, 0) << "life bars show on the key pad";
}

// The options window (O) over the monsters in front of the hero: neither
// their classic life bars nor the HTML bar over the monster the hero hit
// show on its rows.
TEST_F(WorldOverlayOrderPixelsTest, LifeBarsBehindTheOptionsDoNotShowOnThem) {
  WorldFrameRig rig(50, kWidth, kHeight);
  if (rig.Why() == "no OpenGL display") GTEST_FAIL() << "no OpenGL display available";
  ASSERT_TRUE(rig.Ready()) << rig.Why();
  rig.Settle(40);
  // The monster beside the hero was hit: its bar record came, and the HTML bar shows over it.
  constexpr uint16_t kHitMonster = 1000;
  const auto hit = [](bool on) {
    game::GetTargetMonsterHealth().key = game::kNoTargetMonster;
    if (!on) return;
    ui::hud::HealthBarOverlay::GetInstance().SetBar(kHitMonster, 1, 30, 0, 30, 100);
    game::NoteMonsterHit(kHitMonster);
  };
  hit(true);
  const std::vector<uint8_t> world = DrawFrame(rig);
  hit(false);
  const std::vector<uint8_t> worldBare = DrawFrame(rig);
  ui::CNewUISystem::GetInstance()->Show(ui::kOptionWindowId);
  rig.Settle(3);
  hit(true);
  const std::vector<uint8_t> options = DrawFrame(rig);
  hit(false);
  const std::vector<uint8_t> optionsBare = DrawFrame(rig);
  rig.SaveShot(world, "hit_bar_over_the_world.png");
  rig.SaveShot(options, "options_over_life_bars.png");
  const ui::CNewUIOptionWindow* window = ui::CNewUISystem::GetInstance()->GetOptionWindow();
  const float sx = kWidth / client::GetScreenWidth(), sy = kHeight / client::GetScreenHeight();
  const int left = static_cast<int>(window->X() * sx) + 4, top = static_cast<int>(window->Y() * sy) + 4;
  const int right = static_cast<int>((window->X() + ui::kOptionWindowWidth) * sx) - 4;
  const int bottom = static_cast<int>((window->Y() + ui::kOptionWindowHeight) * sy) - 4;
  int barsBehind = 0, barsOnOptions = 0, hitBarBehind = 0, hitBarOnOptions = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) {
      barsBehind += BarRed(At(world, x, y));
      barsOnOptions += BarRed(At(options, x, y));
      hitBarBehind += Distance(At(world, x, y), At(worldBare, x, y)) > 60;
      hitBarOnOptions += Distance(At(options, x, y), At(optionsBare, x, y)) > 60;
    }
  ASSERT_GT(barsBehind, 200) << "no life bar lies where the options open: the frame shows nothing";
  ASSERT_GT(hitBarBehind, 100) << "the hit monster's bar never shows where the options open";
  EXPECT_EQ(barsOnOptions, 0) << "life bars show on the options";
  EXPECT_EQ(hitBarOnOptions, 0) << "the hit monster's bar shows on the options";
}

// A notice line as the server's welcome brings it: seen over the world, and
// not over the key pad that covers its place.
TEST_F(WorldOverlayOrderPixelsTest, ANoticeShowsOverTheWorldButNotOverAnOpenBox) {
  WorldFrameRig rig(0, kWidth, kHeight);
  if (rig.Why() == "no OpenGL display") GTEST_FAIL() << "no OpenGL display available";
  ASSERT_TRUE(rig.Ready()) << rig.Why();
  game::BindNoticesToThisThread();
  game::ClearNoticeTable();
  rig.Settle(40);
  std::vector<uint8_t> world, bare, pad, padBare;
  ASSERT_NO_FATAL_FAILURE(DrawWithAndWithoutANotice(rig, world, bare));
  rig.SaveShot(world, "notice_over_the_world.png");
  ASSERT_TRUE(ui::RaiseVaultNewCodeKeypad());
  ASSERT_NO_FATAL_FAILURE(DrawWithAndWithoutANotice(rig, pad, padBare));
  rig.SaveShot(pad, "key_pad_over_a_notice.png");
  const ui::CNewUIMessageBoxBase* box = ui::CNewUIMessageBoxMng::GetInstance().GetTopBox();
  ASSERT_NE(box, nullptr);
  const float sx = kWidth / client::GetScreenWidth(), sy = kHeight / client::GetScreenHeight();
  const int left = static_cast<int>(box->X() * sx) + 2, top = static_cast<int>(box->Y() * sy) + 2;
  const int right = static_cast<int>((box->X() + box->Width()) * sx) - 2;
  const int bottom = static_cast<int>((box->Y() + box->Height()) * sy) - 2;
  int shownOverTheWorld = 0, shownOnThePad = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) {
      shownOverTheWorld += Distance(At(world, x, y), At(bare, x, y)) > 20;
      shownOnThePad += Distance(At(pad, x, y), At(padBare, x, y)) > 6;
    }
  ASSERT_GT(shownOverTheWorld, 40) << "the notice never shows where the pad opens";
  EXPECT_EQ(shownOnThePad, 0) << "the notice shows on the key pad";
}

}  // namespace world_overlay_order_pixels_test
}  // namespace qx::test
