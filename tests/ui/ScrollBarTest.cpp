/*
 * Checks the vertical scroll bar and its plain variant by feeding mouse frames in and reading back
 * the track state and the recorded draw calls. Creating a bar fixes its geometry; after that a
 * stored fraction from 0 to 1 drives both the current value and the thumb's place. A press goes
 * through UpdateMouseEvent, which either starts a drag or jumps the thumb, and Update then follows
 * the mouse while the drag lasts. The last test loads real pictures and ties their lifetime to the
 * bar's.
 */
#include "ui/NewUIScrollBar.h"

#include <gtest/gtest.h>

#include <cmath>

#include "assets/GlobalBitmap.h"
#include "platform/GamePathResolver.h"
#include "tools/writers/KitPictureWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/KitTestSupport.h"

namespace qx::ui {
namespace scroll_bar_test {

using kittest::DrawCall;

class ScrollBarTest : public kittest::KitFixture {};

struct GeometryCase {
  const char* name;
  int h;
  int travel, segments, remainder;
};

// Travel is the height less the 30-unit thumb, but at least 1. The two 3-unit caps come off the
// height and the rest is cut into 15-unit segments: 110 - 6 = 104 gives 6 segments and a remainder
// of 14. At height 5 nothing is left between the caps, and both counts stay 0 instead of going
// negative.
TEST_F(ScrollBarTest, GeometryFollowsTheTrackHeight) {
  const GeometryCase cases[] = {
      {"TallTrack", 110, 80, 6, 14},
      {"ExactlyThumbHeightStillTravels", 30, 1, 1, 9},
      {"ShortTrackTravelsOne", 20, 1, 0, 14},
      {"TooShortForSegments", 5, 1, 0, 0},
  };
  for (const auto& c : cases) {
    CNewUIScrollBar bar;
    bar.Create(100, 50, c.h);
    const ScrollBarTrack& t = bar.Track();
    EXPECT_EQ(t.thumbTravel, c.travel) << c.name;
    EXPECT_EQ(t.segmentCount, c.segments) << c.name;
    EXPECT_EQ(t.remainder, c.remainder) << c.name;
    EXPECT_EQ(t.thumbX, 96) << c.name;
    EXPECT_EQ(t.thumbY, 50) << c.name;
    EXPECT_EQ(t.enabled, 1) << c.name;
  }
}

TEST_F(ScrollBarTest, PercentIsClampedAndDrivesValueAndThumb) {
  CNewUIScrollBar bar;
  EXPECT_FLOAT_EQ(bar.GetPercent(), 1.0f);
  bar.Create(100, 50, 110);
  bar.SetMaxValue(7);
  struct {
    float f, stored;
    int value, thumbY;
  } const cases[] = {{1.5f, 1.0f, 7, 130}, {-0.2f, 0.0f, 0, 50}, {0.5f, 0.5f, 3, 90}};
  // With 80 units of travel from y 50, a fraction of 0.5 puts the thumb at 50 + 40 = 90. The value
  // is cut to a whole number: 7 * 0.5 = 3.5 gives 3.
  for (const auto& c : cases) {
    bar.SetPercent(c.f);
    EXPECT_FLOAT_EQ(bar.GetPercent(), c.stored) << c.f;
    EXPECT_EQ(bar.GetCurrentValue(), c.value) << c.f;
    EXPECT_EQ(bar.Track().thumbY, c.thumbY) << c.f;
  }
  // A maximum below 1 is raised to 1.
  bar.SetMaxValue(-3);
  EXPECT_EQ(bar.Track().maximumValue, 1);
  // Moving resets the thumb to the top although the fraction stays.
  bar.SetPercent(0.5f);
  bar.SetPos(10, 20);
  EXPECT_EQ(bar.Track().thumbY, 20);
  EXPECT_FLOAT_EQ(bar.GetPercent(), 0.5f);
}

TEST_F(ScrollBarTest, TrackClickMovesTheThumbTopToTheCursor) {
  CNewUIScrollBar bar;
  bar.Create(100, 50, 110);
  // The click is below the resting thumb, which covers y 50 to 80, so it counts as a track click:
  // (90 - 50) / 80 = 0.5. It returns false and starts no drag.
  MoveMouse(102, 90);
  LeftFrame(true);
  EXPECT_FALSE(bar.UpdateMouseEvent());
  EXPECT_FLOAT_EQ(bar.GetPercent(), 0.5f);
  EXPECT_EQ(bar.Track().thumbY, 90) << "top edge, not centre";
}

TEST_F(ScrollBarTest, DragFollowsTheMouseUntilRelease) {
  CNewUIScrollBar bar;
  bar.Create(100, 50, 110);
  MoveMouse(100, 60);  // 10 below the thumb's top
  LeftFrame(true);
  EXPECT_TRUE(bar.UpdateMouseEvent());
  EXPECT_EQ(bar.Track().state, 2);
  // The grab offset keeps the thumb from jumping under the cursor: with the mouse at 100 its top
  // goes to 100 - 10 = 90, which is 40 of the 80 units.
  EXPECT_EQ(bar.Track().grabOffset, 10);
  MoveMouse(100, 100);
  LeftFrame(true);
  bar.Update();
  EXPECT_FLOAT_EQ(bar.GetPercent(), 40.0f / 80.0f);
  // Far below the track the drag goes on, and the fraction stops at 1.
  MoveMouse(100, 400);
  bar.Update();
  EXPECT_FLOAT_EQ(bar.GetPercent(), 1.0f);
  LeftFrame(false);
  EXPECT_FALSE(bar.UpdateMouseEvent());
  EXPECT_EQ(bar.Track().state, 0);
  MoveMouse(100, 60);
  bar.Update();
  EXPECT_FLOAT_EQ(bar.GetPercent(), 1.0f) << "idle bar ignores the mouse";
}

// Thumb and track are equally high here, so the plain difference would be 0 and the drag would
// divide by it. With the travel held at 1, moving the mouse one unit covers the whole range.
TEST_F(ScrollBarTest, ThirtyUnitTrackDragStaysFinite) {
  CNewUIScrollBar bar;
  bar.Create(0, 0, 30);
  MoveMouse(2, 15);
  LeftFrame(true);
  bar.UpdateMouseEvent();
  MoveMouse(2, 16);
  bar.Update();
  EXPECT_TRUE(std::isfinite(bar.GetPercent()));
  EXPECT_FLOAT_EQ(bar.GetPercent(), 1.0f);
}

TEST_F(ScrollBarTest, DisabledBarIgnoresPresses) {
  CNewUIScrollBar bar;
  bar.Create(100, 50, 110);
  bar.Track().enabled = 0;
  MoveMouse(100, 60);
  LeftFrame(true);
  EXPECT_FALSE(bar.UpdateMouseEvent());
  EXPECT_EQ(bar.Track().state, 0);
}

TEST_F(ScrollBarTest, RenderDrawsCapsSegmentsAndThumb) {
  CNewUIScrollBar bar;
  bar.Create(100, 50, 110);
  bar.Render();
  const auto quads = draw.Quads();
  // The pieces stack without gaps: top cap 50 to 53, six segments to 143, the 14-unit remainder to
  // 157, bottom cap to 160. The thumb comes last so that it lies over the track.
  ASSERT_EQ(quads.size(), 10u);  // cap, 6 segments, remainder, cap, thumb
  EXPECT_EQ(quads[0].texture, kScrollBarTopTexture);
  EXPECT_FLOAT_EQ(quads[0].h, 3);
  EXPECT_FLOAT_EQ(quads[1].y, 53);
  EXPECT_FLOAT_EQ(quads[6].y, 53 + 75);
  EXPECT_EQ(quads[7].texture, kScrollBarTrackTexture);
  EXPECT_FLOAT_EQ(quads[7].y, 53 + 90);
  EXPECT_FLOAT_EQ(quads[7].h, 14);
  EXPECT_EQ(quads[8].texture, kScrollBarBottomTexture);
  EXPECT_FLOAT_EQ(quads[8].y, 157);
  EXPECT_EQ(quads[9].texture, kScrollBarThumbOnTexture);
  EXPECT_FLOAT_EQ(quads[9].x, 96);
  EXPECT_FLOAT_EQ(quads[9].w, 15);
  bar.Track().enabled = 0;
  draw.calls.clear();
  bar.Render();
  EXPECT_EQ(draw.Quads().back().texture, kScrollBarThumbOffTexture);
}

TEST_F(ScrollBarTest, DraggedThumbIsDimmedAndWhiteRestoredAfter) {
  CNewUIScrollBar bar;
  bar.Create(100, 50, 110);
  // State 2 is a running drag, set directly here so that no mouse input is needed.
  bar.Track().state = 2;
  bar.Render();
  const auto colours = draw.OfKind("setcolor");
  ASSERT_GE(colours.size(), 2u);
  EXPECT_FLOAT_EQ(colours[colours.size() - 2].r, 0.7f);
  EXPECT_FLOAT_EQ(colours.back().r, 1.0f) << "the owner's next images stay undimmed";
  EXPECT_EQ(draw.calls.back().kind, "setcolor");
}

TEST_F(ScrollBarTest, PlainBarHasANarrowGreyThumbAndItsOwnResults) {
  CNewUIScrollBarHTML bar;
  bar.Create(100, 50, 110);
  EXPECT_EQ(bar.Track().thumbX, 101);
  EXPECT_FALSE(bar.Render());
  const auto rects = draw.OfKind("rect");
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_FLOAT_EQ(rects[0].w, 4);
  EXPECT_FLOAT_EQ(rects[0].h, 30);
  EXPECT_EQ(draw.calls.back().kind, "white");
  // No press: true; the thumb hit test uses the narrow width.
  EXPECT_TRUE(bar.UpdateMouseEvent());
  // The narrow thumb spans x 101 to 105, so 108 misses it. This variant returns true for a miss
  // and for a grab, and false for a release and for a track click, so its result does not tell
  // whether a drag began.
  MoveMouse(108, 60);  // right of the track and the thumb
  LeftFrame(true);
  EXPECT_TRUE(bar.UpdateMouseEvent());
  EXPECT_EQ(bar.Track().state, 0);
  MoveMouse(102, 60);
  EXPECT_TRUE(bar.UpdateMouseEvent());
  EXPECT_EQ(bar.Track().state, 2);
  LeftFrame(false);
  EXPECT_FALSE(bar.UpdateMouseEvent());
  MoveMouse(101, 130);
  LeftFrame(true);
  EXPECT_FALSE(bar.UpdateMouseEvent()) << "a track click";
  EXPECT_FLOAT_EQ(bar.GetPercent(), 1.0f);
}

TEST_F(ScrollBarTest, SampleFolderPicturesLoadAndTheDestructorReleasesThem) {
  test::TempGameFolder folder;
  test::WriteKitPictures(folder.Path());
  client::data::ClearPathCache();
  assets::CGlobalBitmap& table = assets::CGlobalBitmap::GetInstance();
  {
    // The inner scope destroys the bar while the table can still be checked for the released
    // textures.
    CNewUIScrollBar bar;
    bar.Create(0, 0, 110);
    const assets::BitmapEntry* thumb = table.FindTexture(kScrollBarThumbOnTexture);
    ASSERT_NE(thumb, nullptr);
    EXPECT_EQ(thumb->ImageWidth, 15);
    EXPECT_EQ(thumb->ImageHeight, 30);
    for (int32_t n = kScrollBarTopTexture; n <= kScrollBarThumbOffTexture; ++n) EXPECT_NE(table.FindTexture(n), nullptr) << n;
  }
  for (int32_t n = kScrollBarTopTexture; n <= kScrollBarThumbOffTexture; ++n) EXPECT_EQ(table.FindTexture(n), nullptr) << n;
  client::data::ClearPathCache();
}

}  // namespace scroll_bar_test
}  // namespace qx::ui
