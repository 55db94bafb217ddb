/*
 * Turns mouse input into a fraction, an integer value and a thumb position for two vertical scroll
 * bars, and draws them. Both bars keep this state in a ScrollBarTrack: its mouse step starts or
 * ends a drag, Update moves the thumb along while the drag lasts, and Render draws from the
 * result. The height must be set before Place runs, because the thumb's travel and the tiling of
 * the track are derived from it. The bars differ in thumb size, in drawing and in what their event
 * methods return.
 */
#include "ui/NewUIScrollBar.h"

#include "app/InputState.h"
#include "assets/BitmapLoading.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"

namespace qx::ui {

namespace {

// Centres the 15 wide thumb on the 7 wide track: (7 - 15) / 2 = -4, so it sticks out by four on
// either side.
constexpr int kTexturedThumbDx = -4;
constexpr int kTexturedThumbWidth = 15;
constexpr int kPlainThumbDx = 1;
constexpr int kPlainThumbWidth = 4;
constexpr int kGlNearest = 0x2600;
constexpr int kGlLinear = 0x2601;
constexpr int kGlRepeat = 0x2901;
constexpr int kGlClampToEdge = 0x812F;

struct ScrollPicture {
  const char* file;
  int32_t texture;
  int filter;
  int wrap;
};
// Create loads and UnloadImages deletes by walking this table, so a picture added here is covered
// by both.
constexpr ScrollPicture kScrollPictures[] = {
    {"Interface\\newui_scrollbar_up.tga", kScrollBarTopTexture, kGlNearest, kGlClampToEdge},
    {"Interface\\newui_scrollbar_m.tga", kScrollBarTrackTexture, kGlLinear, kGlRepeat},
    {"Interface\\newui_scrollbar_down.tga", kScrollBarBottomTexture, kGlNearest, kGlClampToEdge},
    {"Interface\\newui_scroll_on.tga", kScrollBarThumbOnTexture, kGlLinear, kGlClampToEdge},
    {"Interface\\newui_scroll_off.tga", kScrollBarThumbOffTexture, kGlLinear, kGlClampToEdge},
};

float Clamp01(float f) {
  if (f <= 0.0f) return 0.0f;
  if (f >= 1.0f) return 1.0f;
  return f;
}

}  // namespace

// ---- Shared track ---------------------------------------------------------

void ScrollBarTrack::Place(int newX, int newY, int thumbDx) {
  x = newX;
  y = newY;
  thumbOriginX = x + thumbDx;
  thumbTop = y;
  thumbX = thumbOriginX;
  thumbY = y;
  // A track of exactly the thumb's height would leave no travel, and the drag
  // and the track click divide by it.
  thumbTravel = height - kScrollThumbHeight;
  if (thumbTravel <= 0) thumbTravel = 1;
  trackHeight = height;
  // A height of 100 gives a travel of 70 and a body of 94: six whole segments of 15 and a
  // remainder of 4. At a height of 6 or less there is no body, and no middle piece is drawn.
  const int body = height - 2 * kScrollCapHeight;
  segmentCount = body > 0 ? body / kScrollSegmentHeight : 0;
  remainder = body > 0 ? body % kScrollSegmentHeight : 0;
}

void ScrollBarTrack::SetPercent(float f) {
  fraction = Clamp01(f);
  // The value is cut, not rounded: with a maximum of 10, a fraction of 0.55 gives 5 and 0.99 still
  // gives 9.
  currentValue = static_cast<int>(static_cast<float>(maximumValue) * fraction);
  thumbY = static_cast<int>(static_cast<float>(thumbTravel) * fraction + static_cast<float>(thumbTop));
}

void ScrollBarTrack::FollowDrag() {
  if (!Dragging()) return;
  // Taking off the grab offset keeps the point that was grabbed under the pointer. With y 100,
  // travel 70 and an offset of 10, a pointer at 145 gives 35 / 70 = 0.5; a pointer beyond either
  // end is clamped by SetPercent.
  SetPercent((client::PointerY - static_cast<float>(grabOffset) - static_cast<float>(y)) /
             static_cast<float>(thumbTravel));
}

ScrollBarTrack::MouseStep ScrollBarTrack::Mouse(int thumbWidth) {
  // Tested first and without a look at the pointer's place or the enabled flag, so a drag ends
  // wherever the button is let go.
  if (IsKeyRelease(kKeyLeftButton)) {
    state = 0;
    grabOffset = 0;
    return MouseStep::kReleased;
  }
  const bool pressed = IsKeyPress(kKeyLeftButton) && enabled != 0;
  // The thumb lies over the track, so it is tested first; otherwise grabbing it would count as a
  // track click and make it jump.
  if (pressed && CheckMouseIn(static_cast<float>(thumbX), static_cast<float>(thumbY), static_cast<float>(thumbWidth),
                              static_cast<float>(kScrollThumbHeight))) {
    state = kDragging;
    grabOffset = static_cast<int>(client::PointerY - static_cast<float>(thumbY));
    return MouseStep::kDragStarted;
  }
  if (pressed && CheckMouseIn(static_cast<float>(x), static_cast<float>(y), static_cast<float>(kScrollTrackWidth),
                              static_cast<float>(trackHeight))) {
    // The thumb's top goes to the clicked point and no drag starts. With a travel of 70, a click
    // 80 below the top gives more than 1 and is clamped to the end.
    SetPercent((client::PointerY - static_cast<float>(y)) / static_cast<float>(thumbTravel));
    return MouseStep::kTrackClicked;
  }
  return MouseStep::kNone;
}

// ---- Textured bar -----------------------------------------------------------

CNewUIScrollBar::CNewUIScrollBar() = default;

CNewUIScrollBar::~CNewUIScrollBar() { UnloadImages(); }

bool CNewUIScrollBar::Create(int x, int y, int h) {
  // Place reads the height, so it is stored first; SetPos later reuses the stored one.
  track_.height = h;
  track_.Place(x, y, kTexturedThumbDx);
  for (const ScrollPicture& picture : kScrollPictures)
    assets::LoadBitmap(picture.file, picture.texture, picture.filter, picture.wrap, true);
  Show(true);
  track_.enabled = 1;
  return true;
}

void CNewUIScrollBar::SetPos(int x, int y) { track_.Place(x, y, kTexturedThumbDx); }

void CNewUIScrollBar::UnloadImages() {
  for (const ScrollPicture& picture : kScrollPictures) assets::DeleteBitmap(picture.texture, false);
}

bool CNewUIScrollBar::Render() {
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTest(true);
  draw.SetColor(1.0f, 1.0f, 1.0f, 1.0f);
  const ScrollBarTrack& t = track_;
  const auto fx = static_cast<float>(t.x);
  const auto fy = static_cast<float>(t.y);
  RenderImage(kScrollBarTopTexture, fx, fy, kScrollTrackWidth, kScrollCapHeight);
  for (int i = 0; i < t.segmentCount; ++i)
    RenderImage(kScrollBarTrackTexture, fx, fy + static_cast<float>(kScrollCapHeight + kScrollSegmentHeight * i),
                kScrollTrackWidth, kScrollSegmentHeight);
  // The last piece is squeezed to the rows left over, so the track meets the bottom cap without a
  // gap or an overlap.
  if (t.remainder > 0)
    RenderImage(kScrollBarTrackTexture, fx,
                fy + static_cast<float>(kScrollCapHeight + kScrollSegmentHeight * t.segmentCount), kScrollTrackWidth,
                static_cast<float>(t.remainder));
  RenderImage(kScrollBarBottomTexture, fx, fy + static_cast<float>(t.height - kScrollCapHeight), kScrollTrackWidth,
              kScrollCapHeight);
  const bool dimmed = t.enabled != 0 && t.Dragging();
  if (dimmed) draw.SetColor(0.7f, 0.7f, 0.7f, 1.0f);
  RenderImage(t.enabled != 0 ? kScrollBarThumbOnTexture : kScrollBarThumbOffTexture, static_cast<float>(t.thumbX),
              static_cast<float>(t.thumbY), kTexturedThumbWidth, kScrollThumbHeight);
  // The owner draws on after the bar; a dimmed thumb must not dim its images.
  if (dimmed) draw.SetColor(1.0f, 1.0f, 1.0f, 1.0f);
  return true;
}

bool CNewUIScrollBar::Update() {
  track_.FollowDrag();
  return true;
}

// True just in the frame a drag starts. The plain bar maps the same steps differently, so an owner
// cannot swap one bar for the other without changing how it reads this result.
bool CNewUIScrollBar::UpdateMouseEvent() {
  return track_.Mouse(kTexturedThumbWidth) == ScrollBarTrack::MouseStep::kDragStarted;
}

// ---- Plain bar --------------------------------------------------------------

bool CNewUIScrollBarHTML::Create(int x, int y, int h) {
  track_.height = h;
  track_.Place(x, y, kPlainThumbDx);
  track_.enabled = 1;
  return true;
}

void CNewUIScrollBarHTML::SetPos(int x, int y) { track_.Place(x, y, kPlainThumbDx); }

// Draws the thumb alone, with no track behind it. The constant false is no sign of failure, and
// Update answers the same way.
bool CNewUIScrollBarHTML::Render() {
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTest(true);
  if (track_.enabled == 0)
    SetKitColorBytes(100, 100, 100, 255);
  else if (track_.Dragging())
    SetKitColorBytes(80, 80, 80, 255);
  else
    SetKitColorBytes(150, 150, 150, 255);
  draw.ColorRect(static_cast<float>(track_.thumbX), static_cast<float>(track_.thumbY), kPlainThumbWidth,
                 kScrollThumbHeight, 0.0f, 0, true);
  draw.EnableAlphaTestWhite();
  return false;
}

bool CNewUIScrollBarHTML::Update() {
  track_.FollowDrag();
  return false;
}

// False for a release and a track click, true for a drag start and for a frame in which nothing
// happened.
bool CNewUIScrollBarHTML::UpdateMouseEvent() {
  const ScrollBarTrack::MouseStep step = track_.Mouse(kPlainThumbWidth);
  return step != ScrollBarTrack::MouseStep::kReleased && step != ScrollBarTrack::MouseStep::kTrackClicked;
}

}  // namespace qx::ui
