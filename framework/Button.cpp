/*
 * Drives and paints a push button whose look follows its state. Update runs the input pass and
 * settles the state; Render applies the bindings, then draws the body from the state's image,
 * failing that from the state style's texture, failing that from flat colours. Setting a state
 * image fills both the image lists and the matching state style, so the two describe the same
 * picture. An active state that shows the normal picture gets a second, glowing pass, and the
 * caption is drawn last.
 */
#include "framework/Button.h"

#include "audio/AudioService.h"
#include "framework/FrameworkFill.h"
#include "framework/FrameworkMouse.h"
#include "framework/FrameworkText.h"
#include "framework/NineSlice.h"
#include "graphics/BlendSnapshot.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"

namespace qx::framework {

namespace {

constexpr float kHoverGlowAlpha = 0.38f;
constexpr float kPressedGlowAlpha = 0.2f;
constexpr int kButtonCaptionCentred = 9;

// The highest state a button draws an image for; a larger state number
// would grow the lists without bound.
constexpr int kMaxButtonState = 64;

}  // namespace

SFButton::SFButton() {
  stateImages.reserve(4);
  stateSlices.reserve(4);
  SFStyledControl::SetText(std::string());
  SFStyledControl::SetTextColor(0xFFFFFFFFu);
  SetBackgroundColor(0xCC3A1C1Cu);
  SetBorderColor(0xE6512B2Bu);
  // Copied only after the base background and border colours are set, since the three state styles
  // start from style_; pressed in turn starts from hover and changes just the background.
  SFControlStyle hover = style_;
  hover.backgroundColor = 0xDD5A2A2Au;
  hover.hasBackgroundColor = true;
  hover.showBackground = true;
  SetStateStyle(kStateHover, hover);
  SFControlStyle pressed = hover;
  pressed.backgroundColor = 0xEE7A3434u;
  SetStateStyle(kStatePressed, pressed);
  SFControlStyle disabled = style_;
  disabled.textColor = 0xFF808080u;
  disabled.backgroundColor = 0x88202020u;
  disabled.borderColor = 0xAA404040u;
  disabled.hasTextColor = disabled.hasBackgroundColor = disabled.hasBorderColor = true;
  disabled.showBackground = disabled.showBorder = true;
  SetStateStyle(kStateDisabled, disabled);
  SetOnClick(nullptr);
  // The interactive base keeps this one forwarder, while the button's own SetOnClick swaps
  // onClick_ alone, so a null callback turns a click into nothing.
  SFInteractiveControl::SetOnClick([this](const SFEventContext&) {
    if (onClick_) onClick_();
  });
}

void SFButton::SetDisabledTextColor(uint32_t color) {
  disabledTextColor = color;
  // Starting from an existing disabled style keeps its texture and other colours. The field set
  // above is what Render falls back on when the current style has no text colour.
  SFControlStyle disabled = HasStateStyle(kStateDisabled) ? stateStyles[kStateDisabled] : style_;
  disabled.hasTextColor = true;
  disabled.textColor = color;
  SetStateStyle(kStateDisabled, disabled);
}

void SFButton::SetStateImage(int state, int32_t texture, float u, float v, float width, float height) {
  SetStateImageEx(state, texture, u, v, width, height, StateSlice{});
}

void SFButton::SetStateImageEx(int state, int32_t texture, float u, float v, float width, float height,
                               const StateSlice& slices) {
  // States from 0 to 64 are taken; others are ignored and leave lists and styles untouched.
  if (state < 0 || state > kMaxButtonState) return;
  const size_t index = static_cast<size_t>(state);
  if (stateImages.size() < index + 1) stateImages.resize(index + 1);
  if (stateSlices.size() < index + 1) stateSlices.resize(index + 1);
  stateImages[index] = {texture, u, v, width, height};
  stateSlices[index] = slices;
  // The state's own style, or the base one, supplies the colours, so giving a state an image
  // doesn't reset them.
  SFControlStyle style = HasStateStyle(state) ? stateStyles[state] : style_;
  style.hasTexture = true;
  style.texture = texture;
  style.source[0] = u;
  style.source[1] = v;
  style.source[2] = width;
  style.source[3] = height;
  // One positive edge is enough to turn slicing on for the style.
  style.hasSlice = slices.left > 0 || slices.top > 0 || slices.right > 0 || slices.bottom > 0;
  style.slice[0] = slices.left;
  style.slice[1] = slices.top;
  style.slice[2] = slices.right;
  style.slice[3] = slices.bottom;
  SetStateStyle(state, style);
}

void SFButton::ClearStateImages() {
  stateImages.clear();
  stateSlices.clear();
  // The style entries stay, so state colours survive. Their textures must go as well, or Render
  // would find the lists empty and draw the old picture from the style.
  for (auto& [state, style] : stateStyles) {
    style.hasTexture = false;
    style.texture = -1;
    for (float& value : style.source) value = 0;
    style.hasSlice = false;
    for (float& value : style.slice) value = 0;
  }
}

void SFButton::SetupImageStrip(int32_t texture, int x, int y, int width, int height, bool hoverFrame,
                               bool pressedFrame, bool disabledFrame) {
  SetPosition(x, y);
  SetSize(width, height);
  ClearStateImages();
  float v = 0.0f;
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  SetStateImageEx(kStateNormal, texture, 0.0f, v, w, h, StateSlice{});
  const bool frames[3] = {hoverFrame, pressedFrame, disabledFrame};
  // The index state - 1 relies on hover, pressed and disabled being numbered 1 to 3. With a height
  // of 20 and only the pressed flag false, the frames start at v = 0, 20, 20 and 40; pressed then
  // shares the hover frame.
  for (int state = kStateHover; state <= kStateDisabled; ++state) {
    if (frames[state - 1]) v += h;
    SetStateImageEx(state, texture, 0.0f, v, w, h, StateSlice{});
  }
}

bool SFButton::Update() {
  // Input is processed before the visible and enabled checks, so it runs for a hidden or disabled
  // button too; the returns below then keep such a button silent and report the mouse as not over
  // it.
  const bool over = ProcessInput();
  if (!visible_) {
    state_ = kStateNormal;
    return false;
  }
  if (!enabled_) {
    state_ = kStateDisabled;
    return false;
  }
  if (over) {
    if (ui::IsKeyPress(ui::kKeyLeftButton) && clickSound_) audio::PlaySoundEffect(kInterfaceClickSound);
    // The sound belongs to the press event, while the pressed look lasts as long as the button is
    // held over the control.
    if (ui::IsKeyRepeat(ui::kKeyLeftButton) || MouseLeftHeld()) {
      state_ = kStatePressed;
      return true;
    }
  }
  state_ = over ? kStateHover : kStateNormal;
  return over;
}

void SFButton::Render() {
  ApplyBindings();
  if (!visible_) return;
  // A binding may have disabled the button since Update chose the state, so the state is corrected
  // before GetCurrentStyle is asked for the style.
  if (!enabled_) state_ = kStateDisabled;
  const float opacity = GetEffectiveOpacity();
  // Written as a negated comparison so that a NaN opacity also draws nothing.
  if (!(opacity > 0.0f)) return;
  const SFControlStyle& style = GetCurrentStyle();
  int ax = 0;
  int ay = 0;
  GetAbsolutePosition(ax, ay);
  const float x = static_cast<float>(ax);
  const float y = static_cast<float>(ay);
  const float w = static_cast<float>(width_);
  const float h = static_cast<float>(height_);
  ui::IKitDrawLayer& draw = ui::KitDraw();

  // The body and what a highlight would draw again.
  bool imageBody = false;
  bool highlight = false;
  int32_t texture = -1;
  float source[4] = {0, 0, 0, 0};
  float slices[4] = {0, 0, 0, 0};
  const bool activeState = enabled_ && (state_ == kStateHover || state_ == kStatePressed);
  if (state_ >= 0 && static_cast<size_t>(state_) < stateImages.size()) {
    const StateImage& image = stateImages[static_cast<size_t>(state_)];
    texture = image.texture;
    source[0] = image.u;
    source[1] = image.v;
    source[2] = image.width;
    source[3] = image.height;
    if (static_cast<size_t>(state_) < stateSlices.size()) {
      const StateSlice& slice = stateSlices[static_cast<size_t>(state_)];
      slices[0] = slice.left;
      slices[1] = slice.top;
      slices[2] = slice.right;
      slices[3] = slice.bottom;
    }
    imageBody = true;
    const StateImage& normal = stateImages[0];
    // Same texture and same origin as state 0 means the state has no frame of its own, so the glow
    // has to show it. Index 0 exists here because the list is longer than state_.
    highlight = activeState && normal.texture == image.texture && normal.u == image.u && normal.v == image.v;
  } else if (style.hasTexture && style.texture != -1) {
    texture = style.texture;
    source[0] = style.source[0];
    source[1] = style.source[1];
    // A style that gives no source size samples an area as large as the control: a 100 x 30 button
    // reads 100 x 30 from the style's origin.
    source[2] = style.source[2] > 0 ? style.source[2] : w;
    source[3] = style.source[3] > 0 ? style.source[3] : h;
    if (style.hasSlice) {
      for (int i = 0; i < 4; ++i) slices[i] = style.slice[i];
    }
    imageBody = true;
    const auto normalEntry = stateStyles.find(kStateNormal);
    const SFControlStyle& normal = normalEntry != stateStyles.end() ? normalEntry->second : style_;
    highlight = activeState && normal.texture == style.texture && normal.source[0] == style.source[0] &&
                normal.source[1] == style.source[1];
  }

  if (imageBody) {
    draw.SetColor(1.0f, 1.0f, 1.0f, opacity);
    DrawNineSlice(texture, x, y, w, h, source, slices, 0.0f);
    draw.SetColor(1.0f, 1.0f, 1.0f, 1.0f);
  } else {
    if (style.showBackground) FillUiRect(x, y, w, h, style.backgroundColor, opacity);
    if (style.showBorder) OutlineUiRect(x, y, w, h, style.borderColor, opacity);
    draw.SetColor(1.0f, 1.0f, 1.0f, 1.0f);
  }

  if (highlight) {
    // The glow fades with the control: at opacity 0.5 hover gives 0.19 and pressed 0.1.
    const float glow = (state_ == kStateHover ? kHoverGlowAlpha : kPressedGlowAlpha) * opacity;
    // Flushing first draws what is already queued with the blend it was queued under. The flush
    // after the glow does the same for the glow; without it, the restored blend would apply to it.
    draw.Flush();
    const client::graphics::BlendSnapshot saved = client::graphics::SaveBlend();
    client::graphics::SetGlowBlend();
    DrawNineSlice(texture, x, y, w, h, source, slices, glow);
    draw.Flush();
    client::graphics::RestoreBlend(saved);
    draw.SetColor(1.0f, 1.0f, 1.0f, 1.0f);
  }

  if (!showText || text_.empty()) return;
  SelectUiFont(font_);
  uint32_t color = disabledTextColor;
  // The style's text colour wins even when the button is enabled; the control's own colour comes
  // next, and the disabled colour is left for a disabled button whose style sets none.
  if (style.hasTextColor) {
    color = style.textColor;
  } else if (enabled_) {
    color = GetTextColor();
  }
  if (highlight && state_ == kStateHover) {
    // Each channel moves halfway to white and alpha is kept: 0x80 becomes (128 + 255) / 2 = 191.
    const uint32_t r = (((color >> 16) & 0xFFu) + 255u) / 2u;
    const uint32_t g = (((color >> 8) & 0xFFu) + 255u) / 2u;
    const uint32_t b = ((color & 0xFFu) + 255u) / 2u;
    color = (color & 0xFF000000u) | r << 16 | g << 8 | b;
  }
  SetUiTextColors(color, opacity, 0, 0.0f);
  DrawUiText(ax + width_ / 2 + textOffsetX, ay + height_ / 2 + textOffsetY_, text_, width_, 0,
             kButtonCaptionCentred);
}

}  // namespace qx::framework
