/*
 * Tracks a push button from polled mouse state and draws it with its caption. SetInfo fixes the
 * rectangle and frame size, Update moves state_ between normal, over and pressed, and Render uses
 * state_ to pick the frame. Update reports no click: the owning box asks IsMouseIn for that, which
 * also consults the press origin kept by the message-box manager. The skin is asked for again on
 * every draw, but the frame size is chosen only in SetInfo.
 */
#include "ui/MessageBoxButton.h"

#include "app/InputState.h"
#include "assets/GlobalBitmap.h"
#include "text/GlobalText.h"
#include "ui/MessageBoxManager.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/KitText.h"

namespace qx::ui {

namespace {

struct ButtonCell {
  float width, height, compactWidth, compactHeight;
};
// Frame sizes of kinds 1..4 in the classic and the compact skin.
constexpr ButtonCell kButtonCells[4] = {{54, 30, 50, 18}, {108, 29, 100, 26}, {64, 29, 64, 20}, {180, 29, 180, 26}};

}  // namespace

bool IsCompactBoxSkin() {
  const int style = GetHudLook();
  return style == 1 || style == 2;
}

CNewUIMessageBoxButton::CNewUIMessageBoxButton() {
  cellWidth_ = kButtonCells[0].width;
  cellHeight_ = kButtonCells[0].height;
}

void CNewUIMessageBoxButton::SetInfo(int32_t image, float x, float y, float width, float height, int kind,
                                     bool pressShift) {
  image_ = image;
  x_ = x;
  y_ = y;
  width_ = width;
  height_ = height;
  kind_ = kind;
  pressShift_ = pressShift;
  // Kind k reads row k - 1: kind 2 gets 108 by 29 in the classic skin and 100 by 26 in the compact
  // one. The range check keeps other kinds from indexing outside the table.
  if (kind >= 1 && kind <= 4) {
    const ButtonCell& cell = kButtonCells[kind - 1];
    const bool compact = IsCompactBoxSkin();
    cellWidth_ = compact ? cell.compactWidth : cell.width;
    cellHeight_ = compact ? cell.compactHeight : cell.height;
  } else {
    cellWidth_ = width;
    cellHeight_ = height;
  }
}

void CNewUIMessageBoxButton::SetCaption(const std::string& text) {
  if (!text.empty()) caption_ = text;
}

bool CNewUIMessageBoxButton::IsMouseIn() const {
  if (!enabled_ || !CheckMouseIn(x_, y_, width_, height_)) return false;
  const LeftPressOrigin& press = CNewUIMessageBoxMng::GetInstance().LeftPress();
  // With no press seen, the pointer's position alone decides.
  return !press.SawPress() || press.BeganIn(x_, y_, width_, height_);
}

void CNewUIMessageBoxButton::Update() {
  // state_ freezes while disabled, so Render keeps drawing the frame of the last state.
  if (!enabled_) return;
  const bool down = client::LeftButtonDown != 0;
  const bool inside = CheckMouseIn(x_, y_, width_, height_);
  switch (state_) {
    case kMsgBoxButtonNormal:
      // A press in the frame that brought the pointer here is pressed at once.
      if (inside && down && client::LeftButtonPressed != 0)
        state_ = kMsgBoxButtonPressed;
      else if (!down && inside)
        state_ = kMsgBoxButtonOver;
      break;
    case kMsgBoxButtonOver:
      // Leaving with the button held changes nothing here; the state falls back to normal once the
      // button is up outside.
      if (!down && !inside)
        state_ = kMsgBoxButtonNormal;
      else if (down && inside)
        state_ = kMsgBoxButtonPressed;
      break;
    default:
      // Pressed lasts as long as the button is held, even outside the rectangle. A release over
      // the button passes through normal, and the next Update makes it over.
      if (!down) state_ = kMsgBoxButtonNormal;
      break;
  }
}

void CNewUIMessageBoxButton::Render() {
  IKitDrawLayer& layer = KitDraw();
  if (enabled_)
    layer.SetColor(1, 1, 1, 1);
  else
    layer.SetColor(0.8f, 0.8f, 0.8f, 0.9f);
  const bool compact = IsCompactBoxSkin();
  if (compact && kind_ >= 2 && kind_ <= 4) {
    // The state selects a 64-high row of the atlas, starting at 0, 64 or 128.
    RenderImageScaled(kCompactWideButtonAtlas, x_, y_, width_, height_, 0, static_cast<float>(64 * state_), 213, 64);
  } else if (compact && kind_ == 1) {
    // This atlas part has two rows, so over shares the normal one.
    RenderImageScaled(kCompactButtonAtlas, x_, y_, width_, height_, 0, state_ == kMsgBoxButtonPressed ? 16.0f : 0.0f,
                      49, 16);
    if (caption_.empty()) {
      // The text is stored in caption_, so the lookup is not repeated on later draws once it is
      // non-empty.
      caption_ = text::GetGlobalText(image_ == kMsgBoxPictureOk ? 228 : 229);
      pressShift_ = true;
    }
  } else {
    const assets::BitmapEntry* entry = assets::CGlobalBitmap::GetInstance().GetTexture(image_);
    // A missing texture or a zero size gives 1 here, which keeps the divisions below defined.
    const float iw = entry != nullptr && entry->Width > 0 ? entry->Width : 1.0f;
    const float ih = entry != nullptr && entry->Height > 0 ? entry->Height : 1.0f;
    const float u = 0.5f / iw;
    // Half a texel is trimmed from each edge so that filtering does not blend in the neighbouring
    // frame. With 30-high cells, state 2 starts at 60.5 and spans 29 texels, ending at 89.5 inside
    // its own 60 to 90.
    const float v = (static_cast<float>(state_) * cellHeight_ + 0.5f) / ih;
    const float uw = (cellWidth_ - 0.5f) / iw - 0.5f / iw;
    const float vh = (cellHeight_ - 0.5f) / ih - 0.5f / ih;
    layer.Bitmap(image_, x_, y_, width_, height_, u, v, uw, vh, true, true, 0.0f);
    // The classic OK and cancel pictures are plain frames here (no word is
    // painted into them), so they carry the same captions as the compact skin.
    if (caption_.empty() && kind_ == 1 && (image_ == kMsgBoxPictureOk || image_ == kMsgBoxPictureCancel))
      caption_ = text::GetGlobalText(image_ == kMsgBoxPictureOk ? 228 : 229);
  }
  if (caption_.empty()) return;
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontNormal);
  text.SetBgColor(0);
  text.SetTextColor(enabled_ ? 0xFFFFFFFFu : 0xFF808080u);
  const KitTextExtent extent = text.GetTextExtentPoint(caption_.c_str());
  // The measured extent is divided by the UI scale to match the button's coordinates: 80 at scale
  // 2 becomes 40. With x_ 100, width 54 and no offset, left is 100 + 27 - 20 = 107.
  const int tw = static_cast<int>(static_cast<float>(extent.cx) / KitScaleX());
  const int th = static_cast<int>(static_cast<float>(extent.cy) / KitScaleY());
  int left = static_cast<int>(x_) + static_cast<int>(width_) / 2 - tw / 2 + textOffsetX_;
  int top = static_cast<int>(y_) + static_cast<int>(height_) / 2 - th / 2 + textOffsetY_;
  if (pressShift_ && state_ == kMsgBoxButtonPressed) {
    ++left;
    ++top;
  }
  text.RenderText(left, top, caption_.c_str(), 0, 0, 1);
}

}  // namespace qx::ui
