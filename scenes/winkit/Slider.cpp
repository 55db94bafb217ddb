/*
 * Implements a slider that maps a whole number from 0 to its range onto a thumb's pixel offset
 * along a track. Setters go from value to thumb through PlaceThumb, while a drag in Update goes
 * the other way, from thumb to value. The user can also press the track beside the thumb to step,
 * with repeats while the button is held. The flags record which of these is in progress and are
 * cleared when the left button is released.
 */
#include "scenes/winkit/Slider.h"

#include <algorithm>

#include "world/Input.h"

namespace qx::scenes {

namespace {
constexpr double kSliderHoldMs = 500.0;
constexpr double kSliderRepeatMs = 50.0;

bool CursorInSliderPart(int left, int top, int right, int bottom) {
  // Right and bottom edges are exclusive, so the parts before and after the thumb do not overlap
  // it.
  const world::CInput& input = world::CInput::GetInstance();
  return input.x >= left && input.x < right && input.y >= top && input.y < bottom;
}
}  // namespace

void CSlider::Create(const SpriteInfo& thumbInfo, const SpriteInfo& trackInfo, const SpriteInfo* gaugeInfo,
                     const GaugeRect* gaugeRect, bool vertical) {
  thumb_.Create(thumbInfo.width, thumbInfo.height, thumbInfo.textureIndex, 1);
  gauge_.reset();
  track_.reset();
  // At most one of gauge and track exists. The gauge is given the track's image as well, so it
  // replaces the plain track; with neither a gauge nor a valid track texture only the thumb is
  // drawn.
  if (gaugeInfo != nullptr) {
    gauge_ = std::make_unique<CGaugeBar>();
    gauge_->Create(gaugeInfo->width, gaugeInfo->height, gaugeInfo->textureIndex, gaugeRect, trackInfo.width,
                   trackInfo.height, trackInfo.textureIndex, 1, 1.0f, 1.0f);
  } else if (trackInfo.textureIndex >= 0) {
    track_ = std::make_unique<CSprite>();
    track_->CreateFromInfo(trackInfo);
  }
  vertical_ = vertical;
  flags_ = 0;
  value_ = 0;
  range_ = 1;
  x_ = y_ = 0;
  holdMs_ = repeatMs_ = 0.0;
  if (vertical_) {
    width_ = thumbInfo.width;
    height_ = trackInfo.height;
    travel_ = trackInfo.height - thumbInfo.height;
  } else {
    width_ = trackInfo.width;
    height_ = thumbInfo.height;
    travel_ = trackInfo.width - thumbInfo.width;
  }
  // A thumb longer than its track gets no travel rather than a negative one.
  travel_ = std::max(travel_, 0);
}

void CSlider::SetRange(int range) {
  // At least 1, because PlaceThumb and Update divide by the range. The current value is not
  // clamped again, so set the range before the value.
  range_ = std::max(range, 1);
  PlaceThumb();
}

void CSlider::SetValue(int value) {
  value_ = std::clamp(value, 0, range_);
  PlaceThumb();
}

void CSlider::PlaceThumb() {
  // Each unit is worth travel / range pixels, and the result is cut to whole pixels. With travel
  // 85, range 9 and value 4 the offset is 37.7, so 37.
  const int offset = static_cast<int>(static_cast<float>(travel_) / static_cast<float>(range_) * static_cast<float>(value_));
  if (vertical_) {
    thumb_.SetPosition(x_, y_ + offset);
  } else {
    thumb_.SetPosition(x_ + offset, y_);
    if (gauge_) gauge_->SetValue(value_, range_);
  }
}

void CSlider::StepUp() {
  ++value_;
  PlaceThumb();
}

void CSlider::StepDown() {
  --value_;
  PlaceThumb();
}

void CSlider::SetPosition(int x, int y) {
  x_ = x;
  y_ = y;
  PlaceThumb();
  if (gauge_) gauge_->SetPosition(x, y);
  else if (track_) track_->SetPosition(x, y);
}

void CSlider::Show(bool show) {
  thumb_.Show(show);
  if (gauge_) gauge_->Show(show);
  else if (track_) track_->Show(show);
}

int CSlider::ThumbStart() const { return static_cast<int>(vertical_ ? thumb_.Top() : thumb_.Left()); }

void CSlider::MoveThumbStart(int start) {
  if (vertical_) thumb_.SetPosition(0, start, kSpriteMoveY);
  else thumb_.SetPosition(start, 0, kSpriteMoveX);
}

void CSlider::Update(double dt) {
  if (!thumb_.IsShown()) return;
  thumb_.Update();
  if (thumb_.enabled == 0) return;
  const world::CInput& input = world::CInput::GetInstance();
  if (input.left.released != 0) {
    // A drag leaves the thumb wherever the cursor put it; on release it snaps to the exact place
    // of the value chosen.
    PlaceThumb();
    flags_ = 0;
  }

  const int thumbLeft = static_cast<int>(thumb_.Left());
  const int thumbTop = static_cast<int>(thumb_.Top());
  const int thumbRight = static_cast<int>(thumb_.Right());
  const int thumbBottom = static_cast<int>(thumb_.Bottom());
  // These parts end at the thumb, so stepping stops by itself once the thumb reaches the cursor.
  const bool inBefore = vertical_ ? CursorInSliderPart(x_, y_, x_ + width_, thumbTop)
                                  : CursorInSliderPart(x_, y_, thumbLeft, y_ + height_);
  const bool inAfter = !inBefore && (vertical_ ? CursorInSliderPart(x_, thumbBottom, x_ + width_, y_ + height_)
                                               : CursorInSliderPart(thumbRight, y_, x_ + width_, y_ + height_));
  if (inBefore || inAfter) {
    const uint8_t bit = inBefore ? kSliderStepDown : kSliderStepUp;
    holdMs_ += dt;
    if (input.left.pressed != 0) {
      if (inBefore) StepDown();
      else StepUp();
      flags_ |= bit;
      holdMs_ = 0.0;
    }
    // Repeats need a press that began on this side, then 500 ms of holding, and come 50 ms or more
    // apart. Time spent merely hovering also adds to holdMs_, but the press resets it.
    if (holdMs_ >= kSliderHoldMs && (flags_ & bit) != 0) {
      repeatMs_ += dt;
      if (repeatMs_ >= kSliderRepeatMs) {
        if (inBefore) StepDown();
        else StepUp();
        repeatMs_ = 0.0;
      }
    }
  }

  const int cursor = vertical_ ? input.y : input.x;
  if (input.left.pressed != 0 && thumb_.CursorInButton()) {
    dragLast_ = cursor;
    // The cursor coordinate at which the thumb would sit at the slider's start. Slider at 100,
    // thumb at 137 and cursor at 142 give 105, so with travel 85 the thumb follows the cursor
    // between 105 and 190.
    dragBase_ = SliderStart() + cursor - ThumbStart();
    flags_ |= kSliderDragging;
  }
  if ((flags_ & kSliderDragging) == 0) return;
  if (cursor > dragBase_ && cursor < dragBase_ + travel_) {
    MoveThumbStart(ThumbStart() + cursor - dragLast_);
    dragLast_ = cursor;
  } else if (cursor >= dragBase_ + travel_) {
    MoveThumbStart(SliderStart() + travel_);
    // Remembering the limit instead of the real cursor keeps the grip point: in the example above,
    // coming back to 180 moves the thumb from 185 by 180 - 190 to 175, again 5 pixels behind the
    // cursor.
    dragLast_ = dragBase_ + travel_;
  } else {
    MoveThumbStart(SliderStart());
    dragLast_ = dragBase_;
  }
  // Without travel the thumb cannot move, so the value stays what it was.
  if (travel_ <= 0) return;
  const float step = static_cast<float>(travel_) / static_cast<float>(range_);
  // Adding half a step rounds to the nearest value. With travel 85 and range 9 a step is about
  // 9.44 pixels, so offset 40 gives 4 and offset 43 gives 5.
  value_ = static_cast<int>((static_cast<float>(ThumbStart() - SliderStart()) + step / 2.0f) / step);
  // The gauge is updated directly, since PlaceThumb would pull the thumb away from the cursor
  // during the drag.
  if (!vertical_ && gauge_) gauge_->SetValue(value_, range_);
}

void CSlider::Render() {
  if (!thumb_.IsShown()) return;
  if (gauge_) gauge_->Render();
  else if (track_) track_->Render();
  // The thumb comes last so that it lies over the gauge or track.
  thumb_.Render();
}

void CSlider::Release() {
  thumb_.ReleaseText();
  gauge_.reset();
  track_.reset();
}

}  // namespace qx::scenes
