// The hero position box: its width per window size, the buttons beside it,
// the looks that draw it or not, the coordinates it copies, the helper's
// start and stop requests and the clicks it takes while a trade is open.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/HudTestSupport.h"
#include "tests/ui/RecordingHotKeyNeighbours.h"
#include "ui/NewUIManager.h"
#include "ui/hud/HeroPositionInfo.h"
#include "ui/kit/KeyStates.h"

namespace qx::ui::hud {
namespace hero_position_test {

// The feature block and the window width are global, so they are saved first and put back at the
// end. The world name, the coordinates and the helper's state come from near_, which also logs the
// requests the box makes.
class HeroPositionTest : public hudtest::HudFixture {
 protected:
  HeroPositionTest()
      : savedFeatures_(client::GetClientCustomData().FeatureBlock()), savedWidth_(client::WindowPixelWidth) {
    client::WindowPixelWidth = 1024;
    Feature(25, 1);  // the helper's buttons
    near_.worldName = "Vale";
    near_.gridX = 131;
    near_.gridY = 87;
  }
  ~HeroPositionTest() override {
    // Released explicitly while the manager and the recording neighbours still exist, because
    // members are destroyed only after this body.
    box_.Release();
    client::GetClientCustomData().SetFeatureBlock(savedFeatures_);
    client::WindowPixelWidth = savedWidth_;
  }
  // The block is read, changed in one byte and written back whole, so the other switches keep
  // their values.
  static void Feature(int n, uint8_t value) {
    auto block = client::GetClientCustomData().FeatureBlock();
    block[client::ClientCustomData::kFeatureByteOffset + static_cast<size_t>(n)] = value;
    client::GetClientCustomData().SetFeatureBlock(block);
  }
  // Created on first use, so a test can set the window width and the features before the layout is
  // worked out from them.
  CNewUIHeroPositionInfo& Box() {
    if (!made_) {
      EXPECT_TRUE(box_.Create(&manager_, 0, 0));
      made_ = true;
    }
    return box_;
  }
  // A left click (press, release) on the button's centre; true when the box kept it.
  bool ClickOn(const CNewUIButton& b) {
    // UpdateMouseEvent returns true when the click passes through, so the result is negated to
    // mean that the box kept it.
    return !ClickThrough(b.GetX() + b.GetWidth() / 2, b.GetY() + b.GetHeight() / 2,
                         [&] { return Box().UpdateMouseEvent(); });
  }
  bool DrewTexture(int32_t texture) const {
    for (const kittest::DrawCall& c : draw.calls)
      if (c.texture == texture) return true;
    return false;
  }

  test::TempGameFolder folder_;
  hudtest::RecordingHotKeyNeighbours near_;

 private:
  std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> savedFeatures_;
  unsigned savedWidth_;
  CNewUIObjManager manager_;
  CNewUIHeroPositionInfo box_;
  bool made_ = false;
};

// The first button starts 41 units past the width, 96 + 41 = 137, and the next follows directly,
// 137 + 18 = 155. Start and stop share that place because only one of them is drawn at a time.
TEST_F(HeroPositionTest, TheWidthFollowsTheWindowAndTheButtonsSitBesideTheText) {
  look = 0;
  EXPECT_EQ(Box().Width(), 96);
  EXPECT_EQ(Box().SetupButton().GetX(), 137);
  EXPECT_EQ(Box().StartButton().GetX(), 155);
  EXPECT_EQ(Box().StopButton().GetX(), 155);
  EXPECT_EQ(Box().SetupButton().GetWidth(), 18);
  EXPECT_EQ(Box().SetupButton().GetHeight(), 13);
  EXPECT_FALSE(CNewUIHeroPositionInfo::ExtendedLayout());
}

// The width is set before the first Box() call. The button moves with the wider box: 112 + 41 =
// 153.
TEST_F(HeroPositionTest, AnEightHundredPixelWindowGivesTheWiderBox) {
  client::WindowPixelWidth = 800;
  look = 0;
  EXPECT_EQ(Box().Width(), 112);
  EXPECT_EQ(Box().SetupButton().GetX(), 153);
}

TEST_F(HeroPositionTest, TheTextIsTheMapNameAndTheCoordinatesTheUpdateCopied) {
  look = 0;
  // Render takes the coordinates from the box's own copy, so Update has to run first.
  Box().Update();
  EXPECT_EQ(Box().HeroX(), 131);
  EXPECT_EQ(Box().HeroY(), 87);
  Box().Render();
  ASSERT_EQ(text.calls.size(), 1u);
  EXPECT_EQ(text.calls[0].text, "Vale (131 , 87)");
  EXPECT_EQ(text.calls[0].x, 10);
  EXPECT_EQ(text.calls[0].y, 5);
  EXPECT_TRUE(DrewTexture(31620));
  EXPECT_TRUE(DrewTexture(31621));
  EXPECT_TRUE(DrewTexture(31622));
  EXPECT_TRUE(DrewTexture(31623)) << "the settings button";
  EXPECT_TRUE(DrewTexture(31624)) << "start while the helper is idle";
  EXPECT_FALSE(DrewTexture(31625));
  // DrewTexture searches everything recorded so far, so the start button of the first frame would
  // still be found without this.
  draw.calls.clear();
  near_.helperRunning = true;
  Box().Render();
  EXPECT_TRUE(DrewTexture(31625)) << "stop while it runs";
  EXPECT_FALSE(DrewTexture(31624));
}

TEST_F(HeroPositionTest, WithoutTheHelperSwitchOnlyTheTextShows) {
  Feature(25, 0);
  look = 0;
  Box().Render();
  EXPECT_EQ(text.calls.size(), 1u);
  EXPECT_FALSE(DrewTexture(31623));
  EXPECT_FALSE(DrewTexture(31624));
}

TEST_F(HeroPositionTest, LookSixDrawsNothingButStillCopiesTheCoordinates) {
  look = 6;
  Box().Render();
  EXPECT_TRUE(draw.calls.empty());
  EXPECT_TRUE(text.calls.empty());
  Box().Update();
  EXPECT_EQ(Box().HeroX(), 131) << "the look-6 HUD reads them from here";
  EXPECT_FALSE(ClickOn(Box().StartButton())) << "no clicks taken in look 6";
  EXPECT_TRUE(near_.log.empty());
}

// Both looks use the same box, so HeroX staying at 0 also shows that the first pass copied
// nothing.
TEST_F(HeroPositionTest, TheClassicBarLooksNeitherDrawNorCopy) {
  for (int classic : {1, 2}) {
    look = classic;
    draw.calls.clear();
    text.calls.clear();
    Box().Render();
    EXPECT_TRUE(text.calls.empty()) << classic;
    Box().Update();
    EXPECT_EQ(Box().HeroX(), 0) << classic;
    EXPECT_FALSE(ClickOn(Box().StartButton())) << classic;
  }
  EXPECT_TRUE(near_.log.empty());
}

TEST_F(HeroPositionTest, StartAndStopSendTheHelperRequest) {
  look = 0;
  EXPECT_TRUE(ClickOn(Box().StartButton()));
  // The recorder does not change state by itself. The test sets the flag so that the shared place
  // answers as the stop button.
  near_.helperRunning = true;
  EXPECT_TRUE(ClickOn(Box().StopButton()));
  EXPECT_EQ(near_.log, (std::vector<std::string>{"helper 0", "helper 1"}));
}

// The click is still kept, so it does not reach what lies under the box, but no request is logged.
TEST_F(HeroPositionTest, AStartTheHelperCannotMakeIsTakenSilently) {
  look = 0;
  near_.helperCanStart = false;
  EXPECT_TRUE(ClickOn(Box().StartButton()));
  EXPECT_TRUE(near_.log.empty());
}

// Window 80 is open beforehand so that hiding it shows in the log, after the toggle of 79.
TEST_F(HeroPositionTest, TheSettingsButtonTogglesTheHelperWindowAndHidesItsNeighbour) {
  look = 0;
  near_.open.insert(80);
  EXPECT_TRUE(ClickOn(Box().SetupButton()));
  EXPECT_EQ(near_.log, (std::vector<std::string>{"toggle 79", "hide 80"}));
  EXPECT_EQ(sounds.Ids(), std::vector<int>{25});
}

// Window 7 stands for the trade. The buttons send nothing, yet a click on the bar is still held
// back from the game behind it.
TEST_F(HeroPositionTest, WhileATradeIsOpenTheButtonsAreInertButTheBarKeepsItsClicks) {
  look = 0;
  near_.open.insert(7);
  EXPECT_TRUE(ClickOn(Box().StartButton())) << "the click stays on the bar";
  EXPECT_EQ(near_.log, (std::vector<std::string>{}));
  MoveMouse(400, 300);
  EXPECT_TRUE(Box().UpdateMouseEvent()) << "away from the bar the click passes";
}

TEST_F(HeroPositionTest, TheExtendedLayoutAddsTheMenuButton) {
  // Both switches are set before the box is created, since the menu button's place belongs to the
  // layout. It follows the start button: 155 + 18 = 173.
  Feature(56, 1);
  Feature(57, 2);
  look = 0;
  EXPECT_TRUE(CNewUIHeroPositionInfo::ExtendedLayout());
  EXPECT_EQ(Box().MenuButton().GetX(), 96 + 77);
  EXPECT_TRUE(ClickOn(Box().MenuButton()));
  EXPECT_EQ(near_.log, (std::vector<std::string>{"toggle 85"}));
  Box().Render();
  EXPECT_TRUE(DrewTexture(31626));
}

}  // namespace hero_position_test
}  // namespace qx::ui::hud
