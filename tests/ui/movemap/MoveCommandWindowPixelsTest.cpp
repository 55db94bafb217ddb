// The warp list on a real GL context: the dark table over the scene, the
// red close bar at its foot, and the hovered usable row highlighted.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "app/DataFileHelpers.h"
#include "app/InputState.h"
#include "app/UiFonts.h"
#include "assets/CharacterAttribute.h"
#include "tests/graphics/UiFrameCapture.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/FakePlatform.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/MoveCommandFileWriter.h"
#include "tools/writers/SampleTexts.h"
#include "tests/text/ClassicTextFixture.h"
#include "tests/ui/KitSnapshot.h"
#include "text/GlobalText.h"
#include "text/UIRenderText.h"
#include "ui/NewUIManager.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitClassicText.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/movemap/MoveCommandWindow.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/session/MoveCommandData.h"

namespace qx::ui {
namespace move_window_pixels_test {

using Rgb = std::array<int, 3>;
constexpr int kWidth = 640;
constexpr int kHeight = 480;

class MoveCommandWindowPixelsTest : public text::testing::ClassicTextFixture {
 protected:
  void SetUp() override {
    ClassicTextFixture::SetUp();
    if (IsSkipped()) return;
    OpenStripWindow(kWidth, kHeight);
    if (IsSkipped()) return;
    ASSERT_TRUE(text::CUIRenderText::GetInstance().Create(0));
    RegisterClassicKitText();
    savedNormal_ = client::UiFontNormal;
    client::UiFontNormal = const_cast<client::UiFont*>(MakeFont("DejaVu Sans", 13));
    savedAttr_ = assets::CharacterAttr;
    assets::CharacterAttr = &attr;
    attr.level = 20;
    attr.gold = 5000;
    savedHero_ = world::Hero;
    world::Hero = world::GetCharacter(180);
    world::Hero->Initialize();
    for (const auto& [n, s] : std::vector<std::pair<int, std::string>>{
             {933, "Warp"}, {934, "Map"}, {936, "Zen"}, {2988, "*"}, {1002, "Close"}})
      text::MainTextTable().Replace(n, s);
    // The sample folder's destinations, read from a written movereq.bmd.
    client::SetXorMask3(test::TestXorMask3());
    const std::vector<uint8_t> bytes = test::WriteMoveCommandFile(test::SampleMoveCommands(), test::TestXorMask3());
    ASSERT_TRUE(world::CMoveCommandData::GetInstance().Parse(bytes.data(), bytes.size(), "movereq.bmd"));
  }
  void TearDown() override {
    if (HasStripWindow()) {
      SetKitTextRenderer(nullptr);
      client::UiFontNormal = savedNormal_;
      text::CUIRenderText::GetInstance().Destroy();
      CloseStripWindow();
      assets::CharacterAttr = savedAttr_;
      world::Hero->Initialize();
      world::Hero = savedHero_;
      world::CMoveCommandData::GetInstance().Clear();
      text::MainTextTable().Clear();
    }
    client::ResetInput();
    ClassicTextFixture::TearDown();
  }
  static Rgb At(const std::vector<uint8_t>& frame, float uiX, float uiY) {
    const int x = static_cast<int>(uiX * KitScaleX()), y = static_cast<int>(uiY * KitScaleY());
    const size_t i = (static_cast<size_t>(kHeight - 1 - y) * kWidth + static_cast<size_t>(x)) * 4;
    return {frame[i], frame[i + 1], frame[i + 2]};
  }

  test::FakePlatformApp app{test::AppSlot::kRegister};
  test::FakeClockSource clock{1000.0};
  CNewUIObjManager manager;
  assets::CharacterAttribute attr;
  client::UiFont* savedNormal_ = nullptr;
  assets::CharacterAttribute* savedAttr_ = nullptr;
  world::CHARACTER* savedHero_ = nullptr;
};

bool IsDark(const Rgb& c) { return c[0] < 60 && c[1] < 60 && c[2] < 60; }
bool IsCloseRed(const Rgb& c) { return c[0] > 110 && c[1] < 40 && c[2] < 40; }
bool IsHighlight(const Rgb& c) { return c[0] > 120 && c[1] > 120 && c[2] < 80; }

TEST_F(MoveCommandWindowPixelsTest, TheTableDrawsItsRowsCloseBarAndHoveredRow) {
  CNewUIMoveCommandWindow window;
  ASSERT_TRUE(window.Create(&manager, 20, 19));
  window.OpeningProcess();
  ASSERT_EQ(window.Entries().size(), 3u);
  // Level 20 reaches the first two places; the hills need level 50.
  EXPECT_EQ(window.Entries()[0]->available, 1);
  EXPECT_EQ(window.Entries()[2]->available, 0);
  // The mouse over the first row.
  const float rowY = static_cast<float>(window.ListTop()) + 4;
  client::PointerX = client::PointerPixelX = static_cast<float>(window.ListLeft() + 30);
  client::PointerY = client::PointerPixelY = rowY;

  // A grey scene behind the window shows where its back darkens it.
  test::BeginUiFrame();
  KitDraw().SetColor(0.5f, 0.5f, 0.5f, 1.0f);
  KitDraw().ColorRect(0, 0, 640, 480, 0.0f, 2, true);
  window.Render();
  const std::vector<uint8_t> frame = test::EndUiFrame(kWidth, kHeight);
  kittest::WriteFrameSnapshot(frame, kWidth, kHeight);

  const float x = static_cast<float>(window.X()), y = static_cast<float>(window.Y());
  EXPECT_TRUE(IsDark(At(frame, x + 6, y + 30))) << "the table's back";
  EXPECT_FALSE(IsDark(At(frame, x + static_cast<float>(window.Width()) + 10, y + 30))) << "the scene beside it";
  EXPECT_TRUE(IsCloseRed(At(frame, x + 6, static_cast<float>(window.CloseBarY() + 2)))) << "the close bar";
  EXPECT_TRUE(IsHighlight(At(frame, x + 8, rowY))) << "the hovered usable row";
  EXPECT_FALSE(IsHighlight(At(frame, x + 8, rowY + static_cast<float>(window.RowHeight()))));
}

// The star column is centred 20 units in from the window's left edge: the
// sample's heading for it is short enough to stand inside the window with
// room before the edge, as the other headings stand in their columns.
TEST_F(MoveCommandWindowPixelsTest, TheSamplesStarHeadingStandsInsideTheWindow) {
  for (const test::TextTableRecord& r : test::SampleChatCommandTexts())
    if (r.number == 2988) text::MainTextTable().Replace(2988, r.text);
  CNewUIMoveCommandWindow window;
  ASSERT_TRUE(window.Create(&manager, 40, 19));
  window.OpeningProcess();
  client::PointerX = client::PointerPixelX = 600;
  client::PointerY = client::PointerPixelY = 470;
  test::BeginUiFrame();
  KitDraw().SetColor(0.5f, 0.5f, 0.5f, 1.0f);
  KitDraw().ColorRect(0, 0, 640, 480, 0.0f, 2, true);
  window.Render();
  const std::vector<uint8_t> frame = test::EndUiFrame(kWidth, kHeight);
  const float x = static_cast<float>(window.X()), y = static_cast<float>(window.Y());
  // The headers' blue, over the dark table or the grey scene.
  const auto blue = [](const Rgb& c) { return c[2] > 110 && c[2] > c[0] + 45; };
  int outside = 0, inside = 0;
  for (float py = y + 24; py < y + 38; py += 1)
    for (float px = x - 30; px < x + 40; px += 1) {
      if (!blue(At(frame, px, py))) continue;
      if (px < x + 3) ++outside;
      else ++inside;
    }
  EXPECT_GT(inside, 0) << "the star heading is drawn";
  EXPECT_EQ(outside, 0) << "the star heading runs to or past the window's left edge";
}

// The zen figures stand clear of the scroll bar at the right edge, whatever
// their length: the sample's "2000" and "15000" (the hills' cost, short of the
// hero's money: drawn in the shortfall's red) end before the thumb begins.
TEST_F(MoveCommandWindowPixelsTest, TheZenFiguresEndBeforeTheScrollBar) {
  CNewUIMoveCommandWindow window;
  ASSERT_TRUE(window.Create(&manager, 20, 19));
  window.OpeningProcess();
  ASSERT_EQ(window.Entries().size(), 3u);
  ASSERT_EQ(window.Entries()[2]->requiredZen, 15000) << "the sample's dearest place";
  client::PointerX = client::PointerPixelX = 600;
  client::PointerY = client::PointerPixelY = 470;
  test::BeginUiFrame();
  window.Render();
  const std::vector<uint8_t> frame = test::EndUiFrame(kWidth, kHeight);
  kittest::WriteFrameSnapshot(frame, kWidth, kHeight);

  // The figures' white (usable rows) and red (the hills), not the grey bar's.
  const auto figure = [](const Rgb& c) { return (c[0] > 170 && c[1] > 170 && c[2] > 170) || (c[0] > 150 && c[2] < 90); };
  const float thumbX = static_cast<float>(window.X() + window.Width() - 18);
  const float top = static_cast<float>(window.ListTop());
  const float bottom = top + static_cast<float>(window.Entries().size()) * static_cast<float>(window.RowHeight());
  int before = 0, under = 0;
  for (float py = top; py < bottom; py += 1)
    for (float px = thumbX - 30; px < thumbX + 15; px += 1) {
      if (!figure(At(frame, px, py))) continue;
      if (px < thumbX - 1) ++before;
      else ++under;
    }
  EXPECT_GT(before, 0) << "the zen figures are drawn";
  EXPECT_EQ(under, 0) << "a zen figure runs under the scroll bar";
}

}  // namespace move_window_pixels_test
}  // namespace qx::ui
