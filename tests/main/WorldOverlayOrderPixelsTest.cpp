// The world's overlays lie under the interface, read back from the main
// scene's frame (the rig of WorldFrameRig: the sample world, monsters
// around the hero, the main scene's windows): the blood screen's tint
// flashing at low life reddens the world but leaves the HUD and the open
// inventory as they were, and the monsters' life bars behind the vault's
// key pad do not show on it. The notice board, drawn with the map's name
// banner after the classic windows (the sample folder's notices' document),
// lies under a box the player answers. The map's name banner shows over the
// world and lies under a window shown over its place, as a life stone's build
// gauge does. What the world draws,
// its flying creatures included, lies under the chat log on either path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "game/HealthBarRefresh.h"
#include "game/Notices.h"
#include "tests/main/WorldFrameRig.h"
#include "ui/ChatLogWindow.h"
#include "ui/GMResetManager.h"
#include "ui/WindowMenu.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUISystem.h"
#include "ui/hud/HealthBarOverlay.h"
#include "ui/hud/HudMetrics.h"
#include "ui/overhead/HeadChat.h"
#include "ui/OptionWindow.h"
#include "ui/UIMapName.h"
#include "ui/hud/ServerHitGame.h"
#include "ui/vault/VaultBoxes.h"
#include "world/maps/special/SiegeStoneGauges.h"
#include "text/LayoutCheck.h"
#include "ui/WorldOverlayClearance.h"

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
// The additive green of a build gauge's filled part.
bool GaugeGreen(Rgb p) { return p.g > 150 && p.g > p.r + 100 && p.g > p.b + 60; }
// The teal of the sample bats' wings and bodies, lit or in shade.
bool BatTeal(Rgb p) { return p.g > 110 && p.b > 100 && p.r < 80 && p.g - p.r > 60; }
// The pale gold of the map banner's letters and lines, as it shows over the ground.
bool BannerGold(Rgb p) { return p.r > 200 && p.g > 150 && p.b > 60 && p.b < 200 && p.r > p.b + 50; }

class WorldOverlayOrderPixelsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    ui::hud::ServerHitGame::GetInstance().Reset();
    ui::CNewUIMessageBoxMng::GetInstance().DeleteAllMsgBoxes();
    game::ClearNoticeTable();
  }
  // The options window's box in the frame's pixels, inset inside its edges.
  struct Box {
    int left, top, right, bottom;
  };
  static Box OptionsBox(int inset) {
    const ui::CNewUIOptionWindow* window = ui::CNewUISystem::GetInstance()->GetOptionWindow();
    const float sx = kWidth / client::GetScreenWidth(), sy = kHeight / client::GetScreenHeight();
    return {static_cast<int>(window->X() * sx) + inset, static_cast<int>(window->Y() * sy) + inset,
            static_cast<int>((window->X() + ui::kOptionWindowWidth) * sx) - inset,
            static_cast<int>((window->Y() + ui::kOptionWindowHeight) * sy) - inset};
  }
  // Pixels inside the options' box of a colour that shows with something
  // drawn and not without it. The options' frame is see-through: what lies
  // behind may darken what shows through it, but never keeps its colour.
  template <typename Colour>
  static int ShownInTheOptionsBox(const std::vector<uint8_t>& with, const std::vector<uint8_t>& without, Colour colour) {
    const Box box = OptionsBox(2);
    int shown = 0;
    for (int y = box.top; y < box.bottom; ++y)
      for (int x = box.left; x < box.right; ++x) shown += colour(At(with, x, y)) && !colour(At(without, x, y));
    return shown;
  }
  // Frames of one moment with the notice board and without it, once the
  // line has slid in.
  void DrawWithAndWithoutANotice(WorldFrameRig& rig, std::vector<uint8_t>& with, std::vector<uint8_t>& without) {
    ASSERT_EQ(game::CreateNotice("Bem-vindo ao servidor de testes!", 0), 1);
    rig.Settle(40);
    ASSERT_EQ(game::PendingNotices().size(), 1u);
    with = rig.DrawnFrame();
    game::ClearNoticeTable();
    without = rig.DrawnFrame();
  }
};

// The entry's name banner leaves blending off behind it; the flash that
// follows still tints through its picture's alpha: the world's middle shows
// as it was, its edges redden.
TEST_F(WorldOverlayOrderPixelsTest, TheBloodScreenAfterTheMapBannerLeavesTheWorldVisible) {
  WorldFrameRig rig(0, kWidth, kHeight);
  if (rig.Why() == "no OpenGL display") GTEST_FAIL() << "no OpenGL display available";
  ASSERT_TRUE(rig.Ready()) << rig.Why();
  ui::CUIMapName* booted = ui::GetUIMapName();
  ui::CUIMapName own;
  ui::CUIMapName& banner = booted != nullptr ? *booted : own;
  ui::SetUIMapName(&banner);
  rig.Settle(40);
  banner.Show();
  rig.Settle(20);
  ASSERT_NE(banner.State(), 0) << "the banner went before it was drawn";
  const std::vector<uint8_t> before = rig.DrawnFrame();
  assets::CharacterAttr->life = 18;
  assets::CharacterAttr->life_max = 100;
  ui::hud::ServerHitGame::GetInstance().Trigger();
  ASSERT_TRUE(ui::hud::ServerHitGame::GetInstance().Active());
  const std::vector<uint8_t> flashed = rig.DrawnFrame();
  banner.Reset();
  ui::SetUIMapName(booted);
  rig.SaveShot(before, "map_banner_before_the_blood_screen.png");
  rig.SaveShot(flashed, "blood_screen_after_the_map_banner.png");
  struct Point {
    const char* what;
    int x, y;
    bool tinted;
  };
  const Point points[] = {
      {"the world's middle", kWidth / 2, kHeight / 2 - 40, false},
      {"the world left of the middle", kWidth / 2 - 60, kHeight / 2 - 20, false},
      {"the ground, lower left", 40, 120, true},
      {"the upper right corner", kWidth - 200, 20, true},
  };
  for (const Point& p : points) {
    const int moved = Distance(At(before, p.x, p.y), At(flashed, p.x, p.y));
    if (p.tinted)
      EXPECT_GT(moved, 20) << p.what << " at " << p.x << "," << p.y << " shows no tint";
    else
      EXPECT_LE(moved, 12) << p.what << " at " << p.x << "," << p.y << " is hidden under the tint";
  }
}

TEST_F(WorldOverlayOrderPixelsTest, TheBloodScreenReddensTheWorldButNotTheHudOrTheInventory) {
  WorldFrameRig rig(0, kWidth, kHeight);
  if (rig.Why() == "no OpenGL display") GTEST_FAIL() << "no OpenGL display available";
  ASSERT_TRUE(rig.Ready()) << rig.Why();
  ui::CNewUISystem::GetInstance()->Show(kInventoryId);
  rig.Settle(40);
  const std::vector<uint8_t> before = rig.DrawnFrame();

  // A hit at low life starts the flash; the frame is drawn at its start, fully red.
  assets::CharacterAttr->life = 10;
  assets::CharacterAttr->life_max = 100;
  ui::hud::ServerHitGame::GetInstance().Trigger();
  ASSERT_TRUE(ui::hud::ServerHitGame::GetInstance().Active());
  const std::vector<uint8_t> flashed = rig.DrawnFrame();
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
  const std::vector<uint8_t> world = rig.DrawnFrame();
  ASSERT_TRUE(ui::RaiseVaultNewCodeKeypad());
  rig.Settle(3);
  const std::vector<uint8_t> pad = rig.DrawnFrame();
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
  const std::vector<uint8_t> world = rig.DrawnFrame();
  hit(false);
  const std::vector<uint8_t> worldBare = rig.DrawnFrame();
  ui::CNewUISystem::GetInstance()->Show(ui::kOptionWindowId);
  rig.Settle(3);
  hit(true);
  const std::vector<uint8_t> options = rig.DrawnFrame();
  hit(false);
  const std::vector<uint8_t> optionsBare = rig.DrawnFrame();
  rig.SaveShot(world, "hit_bar_over_the_world.png");
  rig.SaveShot(options, "options_over_life_bars.png");
  const Box box = OptionsBox(4);
  int barsBehind = 0, barsOnOptions = 0, hitBarBehind = 0, hitBarOnOptions = 0;
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x) {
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

// The banner of the world's name, as the entry starts it: seen over the
// world, and not on the options window that covers its place.
TEST_F(WorldOverlayOrderPixelsTest, TheMapBannerShowsOverTheWorldButNotOverAWindow) {
  WorldFrameRig rig(0, kWidth, kHeight);
  if (rig.Why() == "no OpenGL display") GTEST_FAIL() << "no OpenGL display available";
  ASSERT_TRUE(rig.Ready()) << rig.Why();
  ui::CUIMapName* booted = ui::GetUIMapName();
  ui::CUIMapName own;
  ui::CUIMapName& banner = booted != nullptr ? *booted : own;
  ui::SetUIMapName(&banner);
  rig.Settle(40);
  // Frames of one moment with the banner, once it has come in, and without it.
  const auto withAndWithout = [&](std::vector<uint8_t>& with, std::vector<uint8_t>& without) {
    banner.Show();
    rig.Settle(20);
    ASSERT_NE(banner.State(), 0) << "the banner went before it was drawn";
    with = rig.DrawnFrame();
    banner.Reset();
    without = rig.DrawnFrame();
  };
  std::vector<uint8_t> world, bare, options, optionsBare;
  ASSERT_NO_FATAL_FAILURE(withAndWithout(world, bare));
  ui::CNewUISystem::GetInstance()->Show(ui::kOptionWindowId);
  rig.Settle(3);
  ASSERT_NO_FATAL_FAILURE(withAndWithout(options, optionsBare));
  ui::SetUIMapName(booted);
  rig.SaveShot(world, "map_banner_over_the_world.png");
  rig.SaveShot(options, "options_over_the_map_banner.png");
  const int shownOverTheWorld = ShownInTheOptionsBox(world, bare, BannerGold);
  const int shownOnTheOptions = ShownInTheOptionsBox(options, optionsBare, BannerGold);
  ASSERT_GT(shownOverTheWorld, 100) << "the banner never shows where the options open";
  EXPECT_EQ(shownOnTheOptions, 0) << "the banner shows on the options";
}

// The log's see-through back darkens whatever of the world lies behind it:
// no bright pixel of the world (a bat flying behind it, an effect, the
// ground) keeps its own colour on it. Frames of one moment with the log and
// without it, over a stretch of the bats' flight, on the classic and the
// modern path.
TEST_F(WorldOverlayOrderPixelsTest, WhatTheWorldDrawsBatsIncludedLiesUnderTheChatLog) {
  const struct {
    const char* path;
    client::graphics::GraphicsBackendFlags flags;
  } paths[] = {{"classic", client::graphics::GraphicsBackendFlags{}}, {"modern", StartUpBackendFlags()}};
  for (const auto& path : paths) {
    SCOPED_TRACE(path.path);
    WorldFrameRig rig(0, kWidth, kHeight, path.flags);
    if (rig.Why() == "no OpenGL display") GTEST_FAIL() << "no OpenGL display available";
    ASSERT_TRUE(rig.Ready()) << rig.Why();
    ui::CNewUISystem& windows = *ui::CNewUISystem::GetInstance();
    ASSERT_TRUE(windows.IsVisible(ui::kChatLogWindowId));
    rig.Settle(20);
    // The log's back where it darkens the world, short of its edges.
    int left = kWidth, right = 0, top = kHeight, bottom = 0;
    {
      const std::vector<uint8_t> withLog = rig.DrawnFrame();
      windows.Hide(ui::kChatLogWindowId);
      const std::vector<uint8_t> bare = rig.DrawnFrame();
      windows.Show(ui::kChatLogWindowId);
      for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth / 2; ++x)
          if (Distance(At(withLog, x, y), At(bare, x, y)) > 8) {
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
          }
      left += 3, top += 3, right -= 3, bottom -= 3;
    }
    ASSERT_GT(right - left, 100) << "the log's back is not drawn";
    ASSERT_GT(bottom - top, 50) << "the log's back is not drawn";
    int batsBehind = 0, keptTheirColour = 0;
    // Until bats have crossed behind the log for a while.
    for (int sample = 0; sample < 60 && batsBehind < 400 && keptTheirColour == 0; ++sample) {
      rig.Settle(5);
      windows.Show(ui::kChatLogWindowId);
      const std::vector<uint8_t> withLog = rig.DrawnFrame();
      windows.Hide(ui::kChatLogWindowId);
      const std::vector<uint8_t> bare = rig.DrawnFrame();
      windows.Show(ui::kChatLogWindowId);
      if (sample == 0) rig.SaveShot(withLog, (std::string("chat_log_over_the_world_") + path.path + ".png").c_str());
      for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
          const Rgb behind = At(bare, x, y);
          batsBehind += BatTeal(behind);
          // A bright pixel of the world that the log left as it was lies over the log.
          keptTheirColour += std::max({behind.r, behind.g, behind.b}) > 60 && Distance(At(withLog, x, y), behind) <= 3;
        }
      if (keptTheirColour > 0)
        rig.SaveShot(withLog, (std::string("world_over_the_chat_log_") + path.path + ".png").c_str());
    }
    EXPECT_GT(batsBehind, 50) << "no bat flew behind the log: the frames show nothing of it";
    EXPECT_EQ(keptTheirColour, 0) << "the world draws over the chat log";
  }
}

// A life stone's build gauge over its stone (one standing where the hero
// does): seen over the world, and not on the options window over its place.
TEST_F(WorldOverlayOrderPixelsTest, AStonesBuildGaugeShowsOverTheWorldButNotOverAWindow) {
  WorldFrameRig rig(0, kWidth, kHeight);
  if (rig.Why() == "no OpenGL display") GTEST_FAIL() << "no OpenGL display available";
  ASSERT_TRUE(rig.Ready()) << rig.Why();
  rig.Settle(40);
  world::CHARACTER& stone = *world::GetCharacter(20);
  for (int i = 0; i < 3; ++i) stone.Object.Position[i] = world::Hero->Object.Position[i];
  stone.Object.Type = 863;
  stone.SiegeCounter = 4;
  const auto withAndWithout = [&](std::vector<uint8_t>& with, std::vector<uint8_t>& without) {
    world::QueueSiegeStoneGauge(stone);
    with = rig.DrawnFrame();
    without = rig.DrawnFrame();
  };
  std::vector<uint8_t> world, bare, options, optionsBare;
  withAndWithout(world, bare);
  ui::CNewUISystem::GetInstance()->Show(ui::kOptionWindowId);
  rig.Settle(3);
  withAndWithout(options, optionsBare);
  stone.Object.Type = 0;
  rig.SaveShot(world, "stone_gauge_over_the_world.png");
  rig.SaveShot(options, "options_over_a_stone_gauge.png");
  const int shownOverTheWorld = ShownInTheOptionsBox(world, bare, GaugeGreen);
  const int shownOnTheOptions = ShownInTheOptionsBox(options, optionsBare, GaugeGreen);
  ASSERT_GT(shownOverTheWorld, 30) << "the gauge never shows where the options open";
  EXPECT_EQ(shownOnTheOptions, 0) << "the gauge shows on the options";
}

// A monster standing where its life bar comes over the HUD's life orb (the
// orb's empty part is see-through), at the window sizes a player picks:
// neither its bar nor its name plate is drawn there. With the overlays let
// through as if nothing kept them apart, the bar shows on the orb and the
// layout check names the bar and the name over the HUD.
TEST_F(WorldOverlayOrderPixelsTest, ALifeBarAndANameOverTheHudsLifeOrbAreNotDrawnAndTheCheckSeesThemWhenTheyAre) {
  const struct {
    int width, height;
  } sizes[] = {{kWidth, kHeight}, {1024, 768}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    const int w = size.width, h = size.height;
    WorldFrameRig rig(3, w, h);
    if (rig.Why() == "no OpenGL display") GTEST_FAIL() << "no OpenGL display available";
    ASSERT_TRUE(rig.Ready()) << rig.Why();
    rig.Settle(40);
    // The orb's upper half (its middle is its art's point 204.5, 90.5) in the
    // frame's pixels, y down.
    const ui::hud::HudMetrics& hud = ui::hud::CurrentHudMetrics();
    const int orbX = static_cast<int>(hud.ArtX(204.5f) * w / client::GetScreenWidth());
    const int orbY = static_cast<int>(hud.ArtY(70.0f) * h / client::GetScreenHeight());
    // The place on the ground whose bar point (100 up) projects nearest the orb.
    world::CHARACTER& monster = *world::GetCharacter(world::FindCharacterIndex(1000));
    std::snprintf(monster.Name, sizeof monster.Name, "%s", "Lobo do vale");
    ASSERT_LT(rig.PlaceOverPixel(monster, static_cast<float>(orbX), static_cast<float>(orbY), 2000), 10.0f)
        << "no ground projects onto the orb";
    ui::overhead::CGMHeadChat::GetInstance()->AddChat(monster.Name, "", &monster, ui::overhead::kHeadChatBubble);
    // The orb's pixels round the bar point that differ between two frames.
    const auto changedOnTheOrb = [&](const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
      int changed = 0;
      for (int y = orbY - 6; y < orbY + 12; ++y)
        for (int x = orbX - 30; x < orbX + 30; ++x) {
          const size_t i = (static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
          changed += Distance({a[i], a[i + 1], a[i + 2]}, {b[i], b[i + 1], b[i + 2]}) > 30;
        }
      return changed;
    };
    text::SetLayoutCheckForTest(1);
    text::ResetLayoutCheck();
    const std::vector<uint8_t> kept = rig.DrawnFrame();
    ui::SetWorldOverlayClearanceForTest(false);
    const std::vector<uint8_t> through = rig.DrawnFrame();
    ui::SetWorldOverlayClearanceForTest(true);
    text::SetLayoutCheckForTest(-1);
    ui::overhead::CGMHeadChat::GetInstance()->Clear();
    const std::string sized = std::to_string(w) + ".png";
    rig.SaveShot(kept, ("life_bar_kept_off_the_life_orb_" + sized).c_str());
    rig.SaveShot(through, ("life_bar_over_the_life_orb_" + sized).c_str());
    // The two frames differ by the overlays alone: what the second shows on
    // the orb is the bar, which the first leaves out.
    ASSERT_GT(changedOnTheOrb(through, kept), 40) << "the life bar is drawn on the HUD's life orb, or never there";
    std::ifstream log("QxError.log");
    const std::string lines((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    // One line per overlay, naming the first piece of the interface it lies over (the HUD, its buff icons).
    for (const char* what : {"life bar of Lobo do vale", "name of Lobo do vale"}) {
      const size_t at = lines.find(std::string(": \"") + what + "\"");
      const size_t start = at == std::string::npos ? 0 : lines.rfind('\n', at) + 1;
      EXPECT_TRUE(at != std::string::npos && lines.compare(start, 38, "[LAYOUT] world overlay over INTERFACE_") == 0)
          << "the check never saw the " << what << " over the HUD\n" << lines;
    }
  }
}

// The reset panel (U, its first row) open at the left edge: the HUD below
// keeps its colours (its orbs, bars and slots are drawn through their
// pictures' alpha), and the panel's title box lies under the top bar, whose
// buttons do not cover it.
TEST_F(WorldOverlayOrderPixelsTest, TheResetPanelLeavesTheHudAsItWasAndStandsUnderTheTopBar) {
  WorldFrameRig rig(0, kWidth, kHeight);
  if (rig.Why() == "no OpenGL display") GTEST_FAIL() << "no OpenGL display available";
  ASSERT_TRUE(rig.Ready()) << rig.Why();
  assets::CharacterAttr->life = assets::CharacterAttr->life_max = 100;
  assets::CharacterAttr->mana = assets::CharacterAttr->mana_max = 100;
  ui::GetWindowMenuHooks().resetPanelOption = [] { return true; };
  ui::CGMResetManager& panel = ui::CGMResetManager::GetInstance();
  ui::ResetPanelRecord record;
  record.loaded = true;
  record.max = 100;
  panel.SetResetRecord(record);
  rig.Settle(40);
  const std::vector<uint8_t> closed = rig.DrawnFrame();
  panel.ToggleResetPage();
  ASSERT_TRUE(panel.IsPanelOpen());
  const std::vector<uint8_t> open = rig.DrawnFrame();
  panel.Reset();
  ui::GetWindowMenuHooks() = ui::WindowMenuHooks{};
  rig.SaveShot(closed, "hud_without_the_reset_panel.png");
  rig.SaveShot(open, "reset_panel_over_the_world.png");
  // The HUD's band at the bottom (the orbs, the bars, the slots): it never
  // darkens with the panel open.
  int darkened = 0, lit = 0;
  for (int y = kHeight - 90; y < kHeight - 10; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const Rgb before = At(closed, x, y), after = At(open, x, y);
      lit += std::max({before.r, before.g, before.b}) > 80;
      darkened += std::max({before.r, before.g, before.b}) > 80 && std::max({after.r, after.g, after.b}) < 30;
    }
  ASSERT_GT(lit, 2000) << "the HUD is not drawn";
  EXPECT_EQ(darkened, 0) << "the HUD turns black under an open reset panel";
  // The panel's rows from its top: nothing of it is drawn above the top bar's bottom.
  const float sy = kHeight / client::GetScreenHeight();
  const int barBottom = static_cast<int>(15 * sy);
  int panelAboveTheBar = 0;
  for (int y = 0; y < barBottom; ++y)
    for (int x = 180; x < static_cast<int>(250 * kWidth / client::GetScreenWidth()) - 30; ++x)
      panelAboveTheBar += Distance(At(closed, x, y), At(open, x, y)) > 20;
  EXPECT_EQ(panelAboveTheBar, 0) << "the panel's top lies under the top bar's buttons";
}

}  // namespace world_overlay_order_pixels_test
}  // namespace qx::test
