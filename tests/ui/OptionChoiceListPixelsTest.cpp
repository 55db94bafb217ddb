// The options window's open list on a real GL context: the resolution list
// drops over the font-size box and its label, which its opaque rows cover;
// the layout check takes the rows for lines of their own, not for lines
// drawn over the page's.
#include <gtest/gtest.h>

#include <string>

#include "tests/ui/ClassicWindowPixelFixture.h"
#include "text/LayoutCheck.h"
#include "ui/OptionWindow.h"

namespace qx::ui {
namespace {

class OptionChoiceListPixelsTest : public pixeltest::ClassicWindowPixelFixture {
 protected:
  OptionChoiceListPixelsTest() : ClassicWindowPixelFixture(800, 600) {}
  void SetUp() override {
    ClassicWindowPixelFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    window_ = std::make_unique<CNewUIOptionWindow>();
    ASSERT_TRUE(window_->Create(&windows_, 0, 0));
    window_->BuildControls();
    window_->Show(true);
  }
  void ReleaseWindows() override { window_.reset(); }
  // A press and release at (x, y) of the window.
  void ClickAt(int x, int y) {
    const float mx = static_cast<float>(window_->X() + x), my = static_cast<float>(window_->Y() + y);
    DriveFrame(mx, my, true);
    DriveFrame(mx, my, false);
  }

  std::unique_ptr<CNewUIOptionWindow> window_;
};

TEST_F(OptionChoiceListPixelsTest, TheOpenResolutionListIsLaidOutApartFromThePageItCovers) {
  ClickAt(10 + 36, 36 + 26 + 11);  // the "Vídeo" tab
  ASSERT_EQ(window_->CurrentPage(), 1);
  OptionChoiceBox& resolutions = window_->ChoiceBox(0);
  resolutions.items = {{0, "1024x768"}, {1, "800x600"}, {2, "1280x720"}};
  resolutions.selected = 1;
  OptionChoiceBox& sizes = window_->ChoiceBox(1);
  sizes.items = {{0, "Autom\xC3\xA1tico"}, {1, "12"}};
  sizes.selected = 0;
  // Three rows of the open list reach over the font-size box below it.
  ASSERT_GT(resolutions.y + resolutions.height + 3 * 14, sizes.y);
  resolutions.open = true;

  text::SetLayoutCheckForTest(1);
  text::ResetLayoutCheck();
  const std::vector<uint8_t> frame = DriveFrame(0, 0, false);
  Snapshot(frame, "options-open-list");
  text::SetLayoutCheckForTest(0);
  const std::string log = Log();
  const size_t crossed = log.find("[LAYOUT] text lines overlap");
  EXPECT_EQ(crossed, std::string::npos) << log.substr(crossed, log.find('\n', crossed) - crossed);
  // The list's rows were drawn: the page under them is covered by the list's dark ground.
  const Rgb under = At(frame, window_->X() + 102 + sizes.x + 60, window_->Y() + 36 + sizes.y + 7);
  EXPECT_LT(under[0] + under[1] + under[2], 90) << "the open list covers the font-size box";
}

}  // namespace
}  // namespace qx::ui
