/*
 * Follows a push button from press to click, draws it in one of two looks, and draws a small check
 * box. DoMouseAction turns the shared pointer and left-button state into a message to the parent
 * window. ButtonPressOwnerId is shared by the buttons, so a release counts only for the one that
 * took the press. Render uses the atlas look while BaseWindowRenderDepth is above 0 and the
 * classic look otherwise.
 */
#include "ui/kit/ClassicButton.h"

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "assets/BitmapIdsFeatureWindows.h"
#include "assets/BitmapLoading.h"
#include "assets/GlobalBitmap.h"
#include "audio/AudioService.h"
#include "ui/UIWindowMgr.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/KitText.h"

namespace qx::ui {

uint32_t ButtonPressOwnerId = 0;

namespace {

// Red goes in the lowest byte and alpha in the highest: Rgba(230, 220, 200, 255) is 0xFFC8DCE6.
constexpr uint32_t Rgba(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return r | g << 8 | b << 16 | a << 24; }

// CollectionsAtlasTexture: the atlas look's picture (texture 35485), loaded on
// the first atlas-look draw and never again in the process.
bool CollectionsAtlasReady() {
  static bool attempted = false;
  // The flag is set even if the load fails, so a missing picture is not looked for again on each
  // draw. A texture that is already present is used without a load.
  if (!attempted && assets::CGlobalBitmap::GetInstance().FindTexture(assets::BITMAP_COLLECTIONS_UI) == nullptr) {
    attempted = true;
    assets::LoadBitmap("Interface\\Collections\\collections_ui.tga", assets::BITMAP_COLLECTIONS_UI, kKitFilterLinear,
                                 kKitWrapClampToEdge, false);
  }
  const assets::BitmapEntry* entry = assets::CGlobalBitmap::GetInstance().FindTexture(assets::BITMAP_COLLECTIONS_UI);
  // An entry without a GL texture counts as not ready, and the button is then drawn as a plain
  // rectangle.
  return entry != nullptr && entry->GlTexture != 0;
}

}  // namespace

CUIButton::CUIButton() { SetSize(70, 20); }

CUIButton::~CUIButton() {
  // A button destroyed while it holds the press must give it up, because the others take a press
  // only while the owner is 0.
  if (ButtonPressOwnerId == id_) ButtonPressOwnerId = 0;
}

void CUIButton::SetInfo(int buttonId, const char* caption) {
  buttonId_ = buttonId;
  SetName(caption);
}

void CUIButton::SetName(const char* caption) {
  if (caption == nullptr) return;
  // hasCaption_ is tested as well, so an empty first caption is still recorded as set.
  if (hasCaption_ && caption_ == caption) return;
  caption_ = caption;
  hasCaption_ = true;
}

int CUIButton::DoMouseAction() {
  if (state_ == kButtonStateDisabled) return 0;
  const float mx = client::PointerX;
  const float my = client::PointerY;
  // The left and top edges belong to the button, the right and bottom ones do not: with x 10 and
  // width 70 it reacts from 10 up to just below 80, so adjoining buttons do not both react.
  if (static_cast<float>(x_) <= mx && mx < static_cast<float>(x_ + width_) && static_cast<float>(y_) <= my &&
      my < static_cast<float>(y_ + height_)) {
    MouseOverInterface = 1;
    if (client::LeftButtonPressed != 0 && ButtonPressOwnerId == 0) {
      ButtonPressOwnerId = id_;
      pressed_ = 1;
    }
    // This is a separate test and not an else, so a press and a release seen in the same call
    // still make a click.
    if (client::LeftButtonReleased != 0 && ButtonPressOwnerId == id_) {
      CUIWindowMgr::SendToWindow(parentId_, kUIMessageButtonClick, buttonId_, 0);
      // The release is used up here, so a control that reads the flag later does not act on it
      // too.
      client::LeftButtonReleased = 0;
      audio::PlaySoundEffect(kButtonClickSound, nullptr, false);
      pressed_ = 0;
      ButtonPressOwnerId = 0;
      return 1;
    }
    return 0;
  }
  // Leaving the button while it is pressed cancels the click. Clearing the left-button flags keeps
  // the rest of the drag from acting on other controls, and owner 0 lets the next press be taken.
  if (pressed_ == 1) {
    client::LeftButtonDown = 0;
    client::LeftButtonPressed = 0;
    client::LeftButtonReleased = 0;
    ButtonPressOwnerId = 0;
    pressed_ = 0;
  }
  return 0;
}

void CUIButton::Render() {
  if (BaseWindowRenderDepth > 0) {
    RenderAtlasLook();
  } else {
    RenderClassicLook();
  }
}

void CUIButton::RenderAtlasLook() {
  IKitDrawLayer& draw = KitDraw();
  const bool hover = state_ != kButtonStateDisabled && CheckMouseInRectEx(x_, y_, width_, height_, 1) == 1;
  const float x = static_cast<float>(x_);
  const float y = static_cast<float>(y_);
  if (CollectionsAtlasReady()) {
    draw.EnableAlphaTest(true);
    draw.SetColor(1, 1, 1, 1);
    RenderImageScaled(assets::BITMAP_COLLECTIONS_UI, x, y, static_cast<float>(width_), static_cast<float>(height_), 1110,
                      hover ? 180.0f : 260.0f, 154, 38);
  } else {
    SetKitColorBytes(hover ? 27 : 12, hover ? 59 : 27, hover ? 87 : 43, 255);
    draw.ColorRect(x, y, static_cast<float>(width_), static_cast<float>(height_), 0.0f, 0, true);
    draw.EnableAlphaTestWhite();
    draw.SetColor(1, 1, 1, 1);
  }
  IKitTextRenderer& text = KitText();
  text.SetBgColor(0);
  text.SetTextColor(state_ == kButtonStateDisabled ? Rgba(155, 166, 178, 255) : Rgba(241, 237, 228, 255));
  // The caption is centred both ways in the button's box.
  if (hasCaption_) text.RenderText(x_, y_, caption_.c_str(), width_, height_, 3);
}

void CUIButton::RenderClassicLook() {
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTest(true);
  const float x = static_cast<float>(x_);
  const float y = static_cast<float>(y_);
  const float w = static_cast<float>(width_);
  const float h = static_cast<float>(height_);
  // The caption sits one unit low at rest; while pressed it moves one unit right and one more
  // down, along with the picture.
  int ox = 0;
  int oy = 1;
  if (state_ == kButtonStateDisabled) {
    draw.SetColor(1.0f, 0.4f, 0.4f, 1.0f);
    draw.Bitmap(ClassicButtonTexture, x, y, w, h, 0, 0, 0.765625f, 1.0f, true, true, 0.0f);
  } else {
    const bool hover = CheckMouseInRectEx(x_, y_, width_, height_, 1) == 1;
    // Brightness is 0.8 away from the mouse, 1.0 under it and 0.6 when pressed under it.
    const float g = hover ? (pressed_ != 0 ? 0.6f : 1.0f) : 0.8f;
    draw.SetColor(g, g, g, 1.0f);
    if (pressed_ != 0) {
      // The picture moves by one unit and shrinks by one, so its right and bottom edges stay in
      // place.
      draw.Bitmap(ClassicButtonTexture, x + 1, y + 1, w - 1, h - 1, 0, 0, 0.75f, 0.9375f, true, true, 0.0f);
      ox = 1;
      oy = 2;
    } else {
      draw.Bitmap(ClassicButtonTexture, x, y, w, h, 0, 0, 0.765625f, 1.0f, true, true, 0.0f);
    }
  }
  if (hasCaption_) {
    IKitTextRenderer& text = KitText();
    const KitTextExtent size = text.GetTextExtentPoint(caption_.c_str());
    text.SetTextColor(Rgba(230, 220, 200, 255));
    text.SetBgColor(0);
    // The text extent is divided by the scale to get UI units before centring. With width 70 and a
    // text of 60 at scale 2, the offset is (70 - 30 + 0.5) * 0.5 = 20.25, and the cast drops the
    // fraction of the final sum.
    const int tx = static_cast<int>((w - static_cast<float>(size.cx) / KitScaleX() + 0.5f) * 0.5f + x +
                                    static_cast<float>(ox));
    const int ty = static_cast<int>((h - static_cast<float>(size.cy) / KitScaleY() + 0.5f) * 0.5f + y +
                                    static_cast<float>(oy));
    text.RenderText(tx, ty, caption_.c_str(), 0, 0, 1);
  }
  draw.SetColor(1, 1, 1, 1);
  if (state_ != kButtonStateDisabled) draw.DisableAlphaBlend();
}

void RenderCheckBox(int xi, int yi, int checked) {
  IKitDrawLayer& draw = KitDraw();
  draw.DisableAlphaBlend();
  SetPresetColor(0, 1.0f);
  const float x = static_cast<float>(xi);
  const float y = static_cast<float>(yi);
  // Strips at offsets 0 and 8 leave a 7 x 7 hollow, so the 5 x 5 mark at offset 2 has a one-unit
  // gap on each side.
  draw.ColorRect(x, y, 9, 1, 0.0f, 0, true);
  draw.ColorRect(x, y + 8, 9, 1, 0.0f, 0, true);
  draw.ColorRect(x, y, 1, 9, 0.0f, 0, true);
  draw.ColorRect(x + 8, y, 1, 9, 0.0f, 0, true);
  draw.EnableAlphaTestWhite();
  draw.EnableAlphaTest(true);
  if (checked == 1) draw.Bitmap(CheckMarkTexture, x + 2, y + 2, 5, 5, 0, 0, 0.625f, 0.625f, true, true, 0.0f);
}

}  // namespace qx::ui
