/*
 * Runs push buttons, radio buttons and radio groups: their state pictures, captions, tooltips and
 * clicks. Pictures are registered per state first; a state change then loads the matching record
 * into the fields that drawing uses. A push button reports its click on release and keeps a
 * pointer to its current record, while a radio button acts on the press and works from copied
 * values. The group owns its radio buttons, keeps one selected and reports the index when a press
 * changes it.
 */
#include "ui/kit/NewUIButton.h"

#include "app/ClientWindowContext.h"
#include "app/UiFonts.h"
#include "assets/BitmapIdsTextures.h"
#include "assets/GlobalBitmap.h"
#include "text/LayoutCheck.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"

namespace qx::ui {
namespace {

constexpr uint32_t kTooltipBackground = 0xB4000000u;

// Drops the fraction toward zero, so 12.9 becomes 12 and -0.5 becomes 0.
float Whole(float v) { return static_cast<float>(static_cast<int>(v)); }

// Codes 2 and 3 both draw bold: the big font is never used for captions.
void SelectCaptionFont(int code) {
  if (code == 1) {
    KitText().SetFont(kKitFontNormal);
  } else if (code == 2 || code == 3) {
    KitText().SetFont(kKitFontBold);
  } else {
    KitText().SetFont(kKitFontFixed);
  }
}

// The text's size in whole UI units.
void MeasureUi(const std::string& text, int& tw, int& th) {
  const KitTextExtent size = KitText().GetTextExtentPoint(text.c_str());
  // The extent is divided by the screen scale and cut to a whole number: 25 at scale 2 gives 12.
  tw = static_cast<int>(static_cast<float>(size.cx) / KitScaleX());
  th = static_cast<int>(static_cast<float>(size.cy) / KitScaleY());
}

void TextureSizeOf(int texture, int16_t& w, int16_t& h) {
  const assets::BitmapEntry* entry = assets::CGlobalBitmap::GetInstance().GetTexture(texture);
  w = static_cast<int16_t>(entry->Width);
  h = static_cast<int16_t>(entry->Height);
}

// Replaces the top byte and keeps the rest: 0xFF336699 at 0.5 becomes 0x7F336699. Alpha has to
// stay within 0 to 1, since the mask wraps larger values.
uint32_t WithAlpha(uint32_t color, float alpha) {
  return (color & 0x00FFFFFFu) | static_cast<uint32_t>(static_cast<int>(alpha * 255.0f) & 0xFF) << 24;
}

}  // namespace

int FontCodeOf(const client::UiFont* font) {
  // The null check keeps a null font from matching a font global that is itself still null; null
  // therefore gives 1.
  if (font != nullptr && font == client::UiFontBold) return 2;
  if (font != nullptr && font == client::UiFontLargeBold) return 3;
  return 1;
}

void CNewUIBaseButton::SetPos(float x, float y) {
  x_ = Whole(x);
  y_ = Whole(y);
}

void CNewUIBaseButton::SetSize(float w, float h) {
  width_ = Whole(w);
  height_ = Whole(h);
}

// ---- CNewUIButton ------------------------------------------------------------

void CNewUIButton::ChangeButtonImgState(bool useImage, int texture, bool withOverFrame, bool horizontal,
                                        bool pressShiftsCaption, float su, float sv, float sw, float sh) {
  // Set before the early return so that a button without a picture still shifts its caption when
  // pressed.
  pressShift_ = pressShiftsCaption;
  if (!useImage) return;
  // Frame k lies k frame sizes along the chosen axis: from sv 0 with sh 29, the vertical frames
  // start at 0, 29 and 58.
  const auto at = [&](int k, float& u, float& v) {
    u = horizontal ? su + static_cast<float>(k) * sw : su;
    v = horizontal ? sv : sv + static_cast<float>(k) * sh;
  };
  // Offsets hold normal, then (with an over frame) over, then pressed.
  const int order[3][2] = {{kNewButtonNormal, 0}, {withOverFrame ? kNewButtonOver : kNewButtonPressed, 1},
                           {kNewButtonPressed, 2}};
  // With two frames the loop stops before the third entry. The second picture is then the pressed
  // one, and the over state gets no record.
  const int frames = withOverFrame ? 3 : 2;
  for (int k = 0; k < frames; ++k) {
    float u = 0, v = 0;
    at(k, u, v);
    RegisterImgState(order[k][0], texture, order[k][1], u, v, sw, sh);
  }
  ChangeFrame(kNewButtonNormal);
}

void CNewUIButton::RegisterImgState(int state, int texture, int frame, float su, float sv, float sw, float sh) {
  // The first record of a state wins; call ClearImgStates before giving a state another picture
  // this way.
  if (states_.count(state) != 0) return;
  ButtonImageState record;
  record.texture = texture;
  record.frame = frame;
  record.su = su;
  record.sv = sv;
  record.sw = sw;
  record.sh = sh;
  states_.emplace(state, record);
}

void CNewUIButton::ClearImgStates() {
  states_.clear();
  // current_ points into states_, so it must go with them; otherwise it would dangle once new
  // states are registered.
  current_ = nullptr;
}

void CNewUIButton::CacheTextureSize(int texture) {
  if (texture != -1) TextureSizeOf(texture, textureWidth_, textureHeight_);
}

void CNewUIButton::ChangeFrame(int state) {
  // Passing -1 reloads the record of the present state. A state without a record is still stored,
  // but the picture shown before stays.
  if (state != -1) state_ = state;
  const auto found = states_.find(state_);
  if (found == states_.end()) return;
  texture_ = found->second.texture;
  frame_ = found->second.frame;
  CacheTextureSize(texture_);
  current_ = &found->second;
  imageColor_ = found->second.color;
}

// Changes the working picture only; the next ChangeFrame that finds a record overwrites it.
void CNewUIButton::SetImage(int texture, int frame) {
  texture_ = texture;
  frame_ = frame;
  CacheTextureSize(texture);
}

void CNewUIButton::SetStateColor(int state, uint32_t color) {
  const auto found = states_.find(state);
  if (found == states_.end()) return;
  found->second.color = color;
  // The working colour is a copy, so it needs the update too when the changed state is the one
  // showing.
  if (state == state_) imageColor_ = color;
}

void CNewUIButton::SetStateFrame(int state, int frame) {
  const auto found = states_.find(state);
  if (found != states_.end()) found->second.frame = frame;
}

void CNewUIButton::SetAlpha(float alpha, bool alsoCaption) {
  imageColor_ = WithAlpha(imageColor_, alpha);
  if (alsoCaption) captionColor_ = WithAlpha(captionColor_, alpha);
}

bool CNewUIButton::UpdateMouseEvent() {
  if (locked_ != 0) {
    // Disarming drops a press made before the lock, so its release cannot click once the button is
    // unlocked.
    arm_.Disarm();
    return false;
  }
  const int before = state_;
  const bool over = CheckMouseIn(x_, y_, width_, height_, true);
  // A release clicks only the button its press began on.
  const bool clicked = arm_.Update(over);
  if (IsKeyNone(kKeyLeftButton) && over) {
    state_ = kNewButtonOver;
  } else if (IsKeyRepeat(kKeyLeftButton) && over) {
    // The pressed look needs the key to be held. A frame with a fresh press or a release matches
    // neither test and shows the normal state.
    state_ = kNewButtonPressed;
  } else {
    state_ = kNewButtonNormal;
  }
  if (state_ != before) ChangeFrame(-1);
  return clicked;
}

bool CNewUIButton::HasPicture() const {
  // Without registered states the caption is the button's face, so an empty caption counts as no
  // picture.
  if (states_.empty()) return !caption_.empty();
  const int texture = current_ != nullptr ? current_->texture : texture_;
  return assets::CGlobalBitmap::GetInstance().FindTexture(texture) != nullptr;
}

void CNewUIButton::ReportFace() const {
  if (!text::LayoutCheckOn()) return;
  const text::LayoutRect place{static_cast<int>(x_), static_cast<int>(y_), static_cast<int>(width_),
                               static_cast<int>(height_)};
  text::CheckButtonFace(caption_.empty() ? tooltip_ : caption_, place, HasPicture(), tooltipGiven_, tooltip_);
}

bool CNewUIButton::Render() {
  ReportFace();
  if (!states_.empty()) {
    // A record with a cut size draws that part of its texture. One without uses stacked frames as
    // tall as the button: frame 2 at height 29 starts at 58.
    if (current_ != nullptr && current_->sw != 0.0f && current_->sh != 0.0f) {
      RenderImageColored(current_->texture, x_, y_, width_, height_, current_->color, current_->su, current_->sv,
                         current_->sw, current_->sh);
    } else {
      RenderImageOffsetColored(texture_, x_, y_, width_, height_, 0.0f, static_cast<float>(frame_) * height_,
                               imageColor_);
    }
  }
  if (!caption_.empty()) {
    SelectCaptionFont(captionFont_);
    // The anchor is the middle of the button plus the caption's offsets, moved one unit right and
    // down while pressed.
    int ax = static_cast<int>(x_ + width_ / 2) + captionDx_;
    int ay = static_cast<int>(y_ + height_ / 2) + captionDy_;
    if (pressShift_ && state_ == kNewButtonPressed) {
      ++ax;
      ++ay;
    }
    RenderTextWithColors(caption_.c_str(), ax, ay, static_cast<int>(width_), 0, captionColor_, captionBg_, 9);
  }
  RenderToolTip();
  return true;
}

void CNewUIButton::RenderToolTip() {
  // The lock is not consulted, so a locked button still shows its tooltip.
  if (tooltip_.empty() || !CheckMouseIn(x_, y_, width_, height_, true)) return;
  SelectCaptionFont(tooltipFont_);
  int tw = 0, th = 0;
  MeasureUi(tooltip_, tw, th);
  float tx = Whole(x_ + (width_ - static_cast<float>(tw)) / 2);
  const float screenWidth = client::GetScreenWidth();
  // Pushes the tip back from the right screen edge. On a 640-wide screen, a button at 600 of width
  // 40 with a 90-wide text centres the tip at 575; 575 + 90 + 6 is 31 too far, so it moves to 544.
  // The tooltip's own offsets are added after this.
  const float excess = tx + static_cast<float>(tw) + 6.0f - screenWidth;
  if (excess > 0.0f) tx -= excess;
  const float ty = tooltipAbove_ ? y_ - static_cast<float>(th + 2) : y_ + height_ + 2.0f;
  RenderTextWithColors(tooltip_.c_str(), static_cast<int>(tx) + tooltipDx_, static_cast<int>(ty) + tooltipDy_,
                       tw + 6, 0, tooltipColor_, kTooltipBackground, 3);
}

bool CNewUIButton::GetRenderInfo(ButtonRenderInfo& out) const {
  if (states_.empty()) return false;
  out.x = x_;
  out.y = y_;
  out.width = width_;
  out.height = height_;
  // Takes the same branch as Render, so the caller gets the texture part and colour that Render
  // would use. With no states it returns false and leaves out untouched.
  if (current_ != nullptr && current_->sw != 0.0f && current_->sh != 0.0f) {
    out.texture = current_->texture;
    out.su = current_->su;
    out.sv = current_->sv;
    out.sw = current_->sw;
    out.sh = current_->sh;
    out.color = current_->color;
  } else {
    out.texture = texture_;
    out.su = 0;
    out.sv = static_cast<float>(frame_) * height_;
    out.sw = width_;
    out.sh = height_;
    out.color = imageColor_;
  }
  return true;
}

// ---- CNewUIRadioButton -------------------------------------------------------

void CNewUIRadioButton::RegisterImgState(int state, int texture, int frame) {
  if (states_.count(state) != 0) return;
  ButtonImageState record;
  record.texture = texture;
  record.frame = frame;
  states_.emplace(state, record);
}

void CNewUIRadioButton::SetStateImage(int state, int texture, int frame) {
  const auto found = states_.find(state);
  if (found == states_.end()) return;
  found->second.texture = texture;
  found->second.frame = frame;
  // Drawing uses copied values, so a change to the showing state must be applied again to become
  // visible.
  if (state == state_) ApplyRecord();
}

void CNewUIRadioButton::SetStateFrame(int state, int frame) {
  const auto found = states_.find(state);
  if (found == states_.end()) return;
  found->second.frame = frame;
  if (state == state_) ApplyRecord();
}

void CNewUIRadioButton::ApplyRecord() {
  const auto found = states_.find(state_);
  if (found == states_.end()) return;
  texture_ = found->second.texture;
  frame_ = found->second.frame;
  imageColor_ = found->second.color;
  // Neither marker stands for a loaded picture, so the size is read only for other numbers.
  if (texture_ != -1 && texture_ != assets::BITMAP_UNKNOWN) TextureSizeOf(texture_, textureWidth_, textureHeight_);
}

void CNewUIRadioButton::ChangeState(bool selected) {
  state_ = selected ? 1 : 0;
  ApplyRecord();
  if (!caption_.empty()) captionColor_ = selected ? 0xFFFFFFFFu : kRadioCaptionColor;
}

bool CNewUIRadioButton::Render() {
  if (!states_.empty() && texture_ != assets::BITMAP_UNKNOWN)
    RenderImageOffsetColored(texture_, x_, y_, width_, height_, 0.0f, static_cast<float>(frame_) * height_,
                             imageColor_);
  if (!caption_.empty()) {
    SelectCaptionFont(captionFont_);
    int tw = 0, th = 0;
    MeasureUi(caption_, tw, th);
    // Unlike the push button, this one centres the text itself and passes its left edge: x 10,
    // width 61 and a text of 25 give 10 + 30.5 - 12, cut to 28.
    int left = static_cast<int>(x_ + width_ / 2 - static_cast<float>(tw / 2));
    int top = static_cast<int>(y_ + height_ / 2 - static_cast<float>(th / 2));
    if (pressShift_ && state_ == 1) {
      ++left;
      ++top;
    }
    RenderTextWithColors(caption_.c_str(), left, top, static_cast<int>(width_), 0, captionColor_, captionBg_, 1);
  }
  return true;
}

bool CNewUIRadioButton::TogglePress() {
  // Acts on the press, not the release. False means either that nothing was pressed or that the
  // press turned a selected button off.
  if (!(IsKeyPress(kKeyLeftButton) && CheckMouseIn(x_, y_, width_, height_, true))) return false;
  const bool selected = state_ != 1;
  state_ = selected ? 1 : 0;
  ApplyRecord();
  return selected;
}

bool CNewUIRadioButton::UpdateMouseEvent(bool keepSelected) {
  if (locked_ != 0) return false;
  // With keepSelected, a selected button ignores presses, so a press can only turn it on.
  if (keepSelected && state_ == 1) return false;
  return TogglePress();
}

// ---- CNewUIRadioGroupButton --------------------------------------------------

void CNewUIRadioGroupButton::CreateButtons(int count, int texture, bool pressShiftsCaption) {
  for (int i = 0; i < count; ++i) {
    auto button = std::make_unique<CNewUIRadioButton>();
    button->RegisterImgState(0, texture, 0);
    button->RegisterImgState(1, texture, 1);
    button->SetPressShift(pressShiftsCaption);
    // buttons_ is empty only for the first button, so that one alone starts selected.
    button->ChangeState(buttons_.empty());
    buttons_.push_back(std::move(button));
  }
  current_ = 0;
}

void CNewUIRadioGroupButton::SetPos(bool horizontal, float x, float y, float w, float h, int gap) {
  gap_ = gap;
  for (size_t i = 0; i < buttons_.size(); ++i) {
    const float k = static_cast<float>(i);
    const float g = static_cast<float>(gap);
    // Each step is one button plus the gap: x 10, width 50 and gap 4 put horizontal buttons at 10,
    // 64 and 118.
    buttons_[i]->SetRect(horizontal ? x + k * (w + g) : x, horizontal ? y : y + k * (h + g), w, h);
  }
}

void CNewUIRadioGroupButton::SetButtonNames(const std::vector<std::string>& names) {
  // Stops at the shorter of the two lists: surplus names are dropped and surplus buttons keep
  // their captions.
  for (size_t i = 0; i < names.size() && i < buttons_.size(); ++i) buttons_[i]->SetName(names[i]);
}

void CNewUIRadioGroupButton::SetCurButton(int index) {
  const bool inside = index >= 0 && static_cast<size_t>(index) < buttons_.size();
  // An index outside the group deselects every button, while current_ keeps the last valid one.
  for (size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->ChangeState(inside && static_cast<int>(i) == index);
  if (inside) current_ = index;
}

void CNewUIRadioGroupButton::SetFont(const client::UiFont* font) {
  // A font that is neither normal nor bold, null included, keeps code 0, which SelectCaptionFont
  // draws in the fixed font; FontCodeOf would answer 1 for null.
  int code = 0;
  if (font != nullptr && font == client::UiFontNormal) code = 1;
  if (font != nullptr && font == client::UiFontBold) code = 2;
  for (auto& button : buttons_) button->SetFontCode(code);
}

void CNewUIRadioGroupButton::GetButtonPos(int index, float& x, float& y) const {
  // Cleared first, so a bad index yields 0, 0 rather than the caller's old values.
  x = 0;
  y = 0;
  if (index < 0 || static_cast<size_t>(index) >= buttons_.size()) return;
  x = buttons_[static_cast<size_t>(index)]->GetX();
  y = buttons_[static_cast<size_t>(index)]->GetY();
}

void CNewUIRadioGroupButton::SetButtonStateImage(int index, int texture, int state, int frame) {
  if (index < 0 || static_cast<size_t>(index) >= buttons_.size()) return;
  buttons_[static_cast<size_t>(index)]->SetStateImage(state, texture, frame);
}

void CNewUIRadioGroupButton::SetStateFrame(int state, int frame) {
  for (auto& button : buttons_) button->SetStateFrame(state, frame);
}

bool CNewUIRadioGroupButton::Render() {
  for (auto& button : buttons_) button->Render();
  return true;
}

int CNewUIRadioGroupButton::UpdateMouseEvent() {
  for (size_t i = 0; i < buttons_.size(); ++i) {
    CNewUIRadioButton& button = *buttons_[i];
    // The selected button is skipped because TogglePress would turn it off and leave the group
    // with no selection.
    if (button.IsLocked() || button.IsSelected()) continue;
    if (!button.TogglePress()) continue;
    current_ = static_cast<int>(i);
    // ChangeState runs on every button, including the pressed one, because TogglePress does not
    // set the caption colour.
    for (size_t j = 0; j < buttons_.size(); ++j) buttons_[j]->ChangeState(j == i);
    return current_;
  }
  // -1 means no change, which includes a press on the button already selected.
  return -1;
}

void CNewUIRadioGroupButton::Clear() { buttons_.clear(); }

}  // namespace qx::ui
