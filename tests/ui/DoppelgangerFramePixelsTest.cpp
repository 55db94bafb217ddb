// The doppelganger event bar on a real GL context: the monsters' bar fills
// from the right in the stage's colour over the one below it, and the hero's
// marker and the goal stand where their places put them, read back
// (QX_UI_SNAPSHOT writes the frames).
#include <gtest/gtest.h>

#include <memory>

#include "tests/ui/ClassicWindowPixelFixture.h"
#include "text/GlobalText.h"
#include "ui/events/DoppelgangerWindows.h"
#include "ui/events/EventEntryWindows.h"

namespace qx::ui::events {
namespace {

// Paints the bar's textures in flat colours, so that one pixel read back tells which layer is on
// top at that point. The fixture puts the frame at (40, 20), the test gives it progress and marker
// places, and DriveFrame returns the picture after the easing has run. The same frame then changes
// stage, to compare the layers with the fill unmoved.
constexpr int kWidth = 320, kHeight = 160;

class HeroKeyServices final : public IEventEntryWindowServices {
 public:
  // The same key goes to SetMemberPosition below, which makes that marker the hero's and not
  // another member's.
  int HeroKey() override { return 0x0105; }
};

class DoppelgangerFramePixelsTest : public pixeltest::ClassicWindowPixelFixture {
 protected:
  DoppelgangerFramePixelsTest() : ClassicWindowPixelFixture(kWidth, kHeight) {}
  void SetUp() override {
    ClassicWindowPixelFixture::SetUp();
    // A skip or fatal failure in the base SetUp only ends that function, so without this check the
    // code below would run on a fixture that is not ready.
    if (IsSkipped() || HasFatalFailure()) return;
    SetEventEntryWindowServices(&services_);
    text::SetGlobalText(2772, "Fase %d (%d)");
    text::SetGlobalText(865, "Tempo");
    frame_ = std::make_unique<CNewUIDoppelGangerFrame>();
    ASSERT_TRUE(frame_->Create(&windows_, 40, 20));
    Solid(31674, kBack);
    Solid(31675, kRed);
    Solid(31676, kOrange);
    Solid(31677, kYellow);
    Solid(31678, kHero);
    Solid(31679, kMember);
    Solid(31680, kGoal);
    frame_->Show(true);
    frame_->OpeningProcess();
  }
  void ReleaseWindows() override { frame_.reset(); }
  void TearDown() override {
    if (!IsSkipped()) {
      SetEventEntryWindowServices(nullptr);
      text::ClearGlobalTexts();
    }
    ClassicWindowPixelFixture::TearDown();
  }
  // A tolerance of 12 absorbs small rounding yet keeps the palette apart: red and orange, for
  // example, differ by 90 in green.
  static void ExpectNear(const Rgb& got, const Rgb& want, const char* what) {
    for (size_t c = 0; c < 3; ++c) EXPECT_NEAR(got[c], want[c], 12) << what << " channel " << c << " got " << got[c];
  }
  static constexpr Rgb kBack = {20, 24, 60};
  static constexpr Rgb kRed = {220, 30, 20};
  static constexpr Rgb kOrange = {235, 120, 20};
  static constexpr Rgb kYellow = {240, 210, 40};
  static constexpr Rgb kHero = {60, 230, 90};
  static constexpr Rgb kMember = {90, 160, 240};
  static constexpr Rgb kGoal = {250, 250, 250};
  HeroKeyServices services_;
  std::unique_ptr<CNewUIDoppelGangerFrame> frame_;
};

TEST_F(DoppelgangerFramePixelsTest, TheBarFillsFromTheRightAndTheMarkersStandAtTheirPlaces) {
  // The track starts at 40 + 59 = 99 and is 167 wide. At progress 0.5 the fill covers its right
  // 83.5, so left + 150 lies inside and left + 20 outside.
  const int left = 40 + 59, barRow = 20 + 78 + 3;
  frame_->SetMonsterProgress(0.5f);
  frame_->SetMemberPosition(0x0105, 1.0f);
  frame_->SetGoalMarker(true, 0.25f);
  std::vector<uint8_t> shot;
  // Easing moves 0.01 a frame, so the hero's marker needs all 100 frames to get from 0 to 1.
  for (int i = 0; i < 100; ++i) shot = DriveFrame(5, 150, false);
  Snapshot(shot, "doppelganger-bar-stage0");
  ExpectNear(At(shot, left + 150, barRow), kYellow, "the right half holds the monsters' bar");
  ExpectNear(At(shot, left + 20, barRow), kBack, "the left half is still the panel");
  ExpectNear(At(shot, left + 167 - 2, 20 + 79 + 4), kHero, "the hero's marker at the right end");
  // 0.25 of 167 is 41.75, hence left + 42.
  ExpectNear(At(shot, left + 42, 20 + 77 + 1), kGoal, "the goal a quarter along");

  frame_->SetStage(2, 3);
  shot = DriveFrame(5, 150, false);
  Snapshot(shot, "doppelganger-bar-stage2");
  ExpectNear(At(shot, left + 150, barRow), kRed, "stage 2: red over orange");
  ExpectNear(At(shot, left + 20, barRow), kOrange, "the orange bar below runs the whole length");
}

}  // namespace
}  // namespace qx::ui::events
