// The daily reward window on a real GL context with the atlas the sample
// folder's writer generates, loaded by the window itself: the 21 cells
// inside the panel, today's cell lit, the claimed marks on the days before
// it, the claim button by its state, and nothing over the calendar before
// the state arrives but plain cells (QX_UI_SNAPSHOT writes the frames).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/GamePathResolver.h"
#include "tests/ui/ClassicWindowPixelFixture.h"
#include "tools/writers/DailyRewardFrameWriter.h"
#include "ui/daily/DailyRewardAtlas.h"
#include "ui/daily/DailyRewardState.h"
#include "ui/daily/NewUIDailyReward.h"

namespace qx::ui::daily {
namespace daily_reward_window_pixels_test {

constexpr int kWidth = 640, kHeight = 480;
using Rgb = pixeltest::ClassicWindowPixelFixture::Rgb;

class DailyRewardWindowPixelsTest : public pixeltest::ClassicWindowPixelFixture {
 protected:
  DailyRewardWindowPixelsTest() : ClassicWindowPixelFixture(kWidth, kHeight) {}
  void SetUp() override {
    ClassicWindowPixelFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ResetDailyRewardState();
    test::WriteDailyRewardPicture(folder_.Path());
    client::data::ClearPathCache();
    ReleaseDailyRewardPicture();  // an earlier test's missed load is tried again in this folder
    window_ = std::make_unique<CNewUIDailyReward>();
    ASSERT_TRUE(window_->Create(&windows_));
    window_->Show(true);
  }
  void ReleaseWindows() override {
    window_.reset();
    ReleaseDailyRewardPicture();
    ResetDailyRewardState();
  }
  static void LoadCalendar(uint8_t claimedToday) {
    test::DailyRewardStateFields s;
    s.dayCount = 4;
    s.claimedToday = claimedToday;
    const std::vector<uint8_t> frame = test::MakeDailyRewardStateFrame(s);
    ReceiveDailyRewardState(frame.data(), static_cast<int>(frame.size()));
  }
  // The pixel at an atlas-texel offset from the window's corner.
  Rgb AtArt(const std::vector<uint8_t>& frame, float ax, float ay) const {
    return At(frame, static_cast<int>(static_cast<float>(window_->X()) + ax * kDailyArtScale),
              static_cast<int>(static_cast<float>(window_->Y()) + ay * kDailyArtScale));
  }
  // Inside cell i, left of its model and above its label.
  Rgb CellPixel(const std::vector<uint8_t>& frame, int i) const {
    return AtArt(frame, static_cast<float>(i % 7) * 91.5f + 26 + 8, static_cast<float>(i / 7) * 104 + 114 + 30);
  }
  // Green pixels of the claimed mark's tick within cell i.
  int MarkPixels(const std::vector<uint8_t>& frame, int i) const {
    int count = 0;
    for (int dy = 40; dy < 64; ++dy)
      for (int dx = 20; dx < 64; ++dx) {
        const Rgb c = AtArt(frame, static_cast<float>(i % 7) * 91.5f + 26 + static_cast<float>(dx),
                            static_cast<float>(i / 7) * 104 + 114 + static_cast<float>(dy));
        if (c[1] > 180 && c[0] < 120 && c[2] < 140) ++count;
      }
    return count;
  }
  static bool Plain(const Rgb& c) { return c[2] > c[0] && c[2] > 50 && c[0] < 70; }
  static bool Lit(const Rgb& c) { return c[0] > 90 && c[0] > c[1] && c[1] > c[2] * 2; }

  std::unique_ptr<CNewUIDailyReward> window_;
};

TEST_F(DailyRewardWindowPixelsTest, TheCalendarsCellsTodayAndMarksComeFromTheAtlas) {
  std::vector<uint8_t> frame = DriveFrame(0, 0, false);
  Snapshot(frame, "loading");
  ASSERT_TRUE(DailyRewardPictureLoaded()) << Log();
  for (int i = 0; i < kDailyRewardDays; ++i) {
    EXPECT_TRUE(Plain(CellPixel(frame, i))) << "cell " << i << " before the state";
    EXPECT_EQ(MarkPixels(frame, i), 0) << "cell " << i;
  }
  const Rgb disabled = AtArt(frame, 281.5f + 6, 479 + 8);
  EXPECT_NEAR(disabled[0], disabled[2], 12) << "the grey disabled button";

  LoadCalendar(0);
  frame = DriveFrame(0, 0, false);
  Snapshot(frame, "open");
  for (int i = 0; i < kDailyRewardDays; ++i) {
    if (i == 4)
      EXPECT_TRUE(Lit(CellPixel(frame, i))) << "today, day 5";
    else
      EXPECT_TRUE(Plain(CellPixel(frame, i))) << "cell " << i;
    if (i < 4)
      EXPECT_GT(MarkPixels(frame, i), 20) << "day " << i + 1 << " claimed";
    else
      EXPECT_EQ(MarkPixels(frame, i), 0) << "day " << i + 1;
  }
  const Rgb open = AtArt(frame, 281.5f + 6, 479 + 8);
  EXPECT_GT(open[0], open[2] + 60) << "the warm claim button";

  LoadCalendar(1);
  frame = DriveFrame(0, 0, false);
  Snapshot(frame, "claimed");
  EXPECT_TRUE(Lit(CellPixel(frame, 3))) << "claimed today: today is day 4";
  EXPECT_TRUE(Plain(CellPixel(frame, 4)));
  const Rgb claimed = AtArt(frame, 281.5f + 6, 479 + 8);
  EXPECT_NEAR(claimed[0], claimed[2], 12) << "nothing left to claim";
}

}  // namespace daily_reward_window_pixels_test
}  // namespace qx::ui::daily
