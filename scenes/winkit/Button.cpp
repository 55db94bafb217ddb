/*
 * Turns the mouse state of a frame into a button's click, check state, frame and text colour, then
 * draws the sprite with its text on top. Create fixes the frame table, SetText sizes its colours
 * by that table, and Update picks one state that indexes both. All buttons share one press
 * capture, so a click needs press and release on the same button. Create must precede SetText,
 * because it drops the text and decides whether the button has a check state.
 */
#include "scenes/winkit/Button.h"

#include <string_view>

#include "app/ClientWindowContext.h"
#include "audio/AudioService.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/IGLCompatibility.h"
#include "text/GlobalRenderText.h"
#include "text/LanguageService.h"
#include "ui/kit/KitText.h"
#include "world/Input.h"

namespace qx::scenes {

CButton* PressedButton = nullptr;

namespace {
constexpr int kButtonClickSound = 25;
constexpr int kUtf8CodePage = 65001;
constexpr int kButtonAlignCentreInBox = 3;
constexpr int kButtonAlignCentreOnX = 8;
}  // namespace

CButton::~CButton() {
  // A destroyed button must give up the capture, or the pointer would dangle and the other buttons
  // could no longer show hover.
  if (PressedButton == this) PressedButton = nullptr;
}

void CButton::Create(int width, int height, int textureIndex, int frameCount, int pressed, int hover, int disabled,
                     int checkedFrame, int checkedPressed, int checkedHover, int checkedDisabled) {
  ReleaseText();
  std::vector<SpriteFrame> frames(static_cast<size_t>(frameCount > 0 ? frameCount : 0));
  // Frame i starts at height * i in the texture: with a height of 30, frame 2 starts at y 60.
  for (size_t i = 0; i < frames.size(); ++i) frames[i] = {0, height * static_cast<int>(i)};
  CSprite::Create(width, height, textureIndex, static_cast<int>(frames.size()), frames.data(), 0, 0, false, 0, 1.0f,
                  1.0f);
  SetAction(0, frameCount - 1);
  frames_[kButtonNormal] = 0;
  frames_[kButtonPressed] = pressed < 0 ? 0 : pressed;
  frames_[kButtonHover] = hover < 0 ? 0 : hover;
  // Unlike pressed and hover, a negative disabled frame is kept as it is: Render takes it as the
  // sign to draw nothing while the button is disabled.
  frames_[kButtonDisabled] = disabled;
  frames_[kButtonChecked] = checkedFrame;
  frames_[kButtonCheckedPressed] = checkedPressed < 0 ? checkedFrame : checkedPressed;
  frames_[kButtonCheckedHover] = checkedHover < 0 ? checkedFrame : checkedHover;
  frames_[kButtonCheckedDisabled] = checkedDisabled;
  enabled = 1;
  active = 1;
  ++madeCount_;
  clicked = 0;
  checked = 0;
}

void CButton::SetText(const char* text, const uint32_t* colors) {
  ReleaseText();
  if (text == nullptr) return;
  hasText_ = true;
  text_ = text;
  // The caller's colour array must hold this many entries, in ButtonState order.
  const size_t count = IsCheckButton() ? 8 : 4;
  if (colors != nullptr) colors_.assign(colors, colors + count);
  else colors_.assign(count, 0xFFFFFFFFu);
  textColor_ = colors_[0];
}

void CButton::ReleaseText() {
  hasText_ = false;
  text_.clear();
  colors_.clear();
}

void CButton::Show(bool show) {
  CSprite::Show(show);
  // Update returns early for a hidden button, so a click left set here would be seen by the owner
  // until the button is shown again.
  if (!show) clicked = 0;
}

bool CButton::CursorInButton() const { return active != 0 && CursorInSprite(); }

void CButton::Update() {
  if (!IsShown()) return;
  const world::CInput& input = world::CInput::GetInstance();
  textOffsetY_ = 0.5f;
  int state = kButtonNormal;
  if (enabled != 0) {
    const bool under = CursorInButton();
    // The capture is taken before the release is looked at, so a press and release reported in the
    // same frame still make a click.
    if (active != 0 && under && input.left.pressed != 0) PressedButton = this;
    // A click lasts until the next Update, so the owner has to read it in between.
    clicked = 0;
    if (input.left.released != 0) {
      if (active == 0 || !under) {
        // Released off the button: the capture ends without a click. After a press on A and a
        // release over B, B does not click either, since it never held the capture.
        if (PressedButton == this) PressedButton = nullptr;
      } else if (PressedButton == this) {
        clicked = 1;
        audio::PlaySoundEffect(kButtonClickSound);
        if (IsCheckButton()) checked = checked != 0 ? 0 : 1;
        PressedButton = nullptr;
      }
    }
    // Hover needs a free capture, so dragging a held press across other buttons does not light
    // them up. On the frame of a click the capture is already free and the new check state picks
    // the frame.
    if (active != 0 && under && PressedButton == nullptr) {
      state = checked != 0 ? kButtonCheckedHover : kButtonHover;
    } else if (active != 0 && under && PressedButton == this) {
      state = checked != 0 ? kButtonCheckedPressed : kButtonPressed;
      textOffsetY_ = 1.5f;
    } else {
      state = checked != 0 ? kButtonChecked : kButtonNormal;
    }
  } else {
    clicked = 0;
    // A button disabled while held still has to let go of the capture on release.
    if (input.left.released != 0 && PressedButton == this) PressedButton = nullptr;
    state = checked != 0 ? kButtonCheckedDisabled : kButtonDisabled;
  }
  SetFrame(frames_[state]);
  // A plain button has 4 colours, so a checked state (4 to 7) keeps the previous text colour.
  if (hasText_ && static_cast<size_t>(state) < colors_.size()) textColor_ = colors_[static_cast<size_t>(state)];
}

void CButton::Render() {
  if (!IsShown()) return;
  if (enabled == 0 && frames_[checked != 0 ? kButtonCheckedDisabled : kButtonDisabled] < 0) return;
  CSprite::Render();
  if (!hasText_) return;
  // The text is drawn outside the batch and the batch resumes after it, so
  // sprites and texts keep their drawing order.
  namespace gfx = client::graphics;
  gfx::IGLCompatibility* batch = &gfx::GetGLCompatibility();
  gfx::CompatFlush();
  gfx::SetGLCompatibility(nullptr);
  RenderText();
  gfx::SetGLCompatibility(batch);
}

void CButton::RenderText() const {
  const float scaleX = client::UiScaleX > 0.0f ? client::UiScaleX : 1.0f;
  const float scaleY = client::UiScaleY > 0.0f ? client::UiScaleY : 1.0f;
  if (useGlobalText == 0) {
    ui::IKitTextRenderer& renderer = ui::KitText();
    renderer.SetFont(ui::kKitFontNormal);
    renderer.SetTextColor(textColor_);
    renderer.SetBgColor(0);
    const ui::KitTextExtent extent = renderer.GetTextExtentPoint(text_.c_str());
    const float x = Left() / scaleX;
    // Sprite coordinates are divided by the UI scale before the offset is added. With top 100,
    // height 40, text height 20 and scale 2, y is 110 / 2 + 0.5 = 55.5, drawn at 55; the pressed
    // offset of 1.5 gives 56, one unit lower.
    const float y = (Top() + (Height() - static_cast<float>(extent.cy)) / 2.0f) / scaleY + textOffsetY_;
    renderer.RenderText(static_cast<int>(x), static_cast<int>(y), text_.c_str(),
                        static_cast<int>(Width() / scaleX), 0, kButtonAlignCentreInBox);
    return;
  }
  std::string utf8 = text_;
  if (const text::CLanguageService* language = text::CLanguageService::Global(); language != nullptr) {
    std::u16string wide;
    // When there is no language service or the conversion yields nothing, the text goes out with
    // its own bytes.
    if (language->ToWide(wide, text_) > 0) text::CLanguageService::ToMultiByte(utf8, wide, kUtf8CodePage);
  }
  text::GlobalRenderText* atlas = text::GlobalRenderText::GetForScale(globalTextScale);
  if (atlas == nullptr) return;
  // This path works in unscaled sprite coordinates, so the offset is multiplied by the scale
  // instead.
  const int top = atlas->AlignTextTop(Top() + Height() / 2.0f + textOffsetY_ * scaleY);
  atlas->RenderText(static_cast<int>(Left() + Width() / 2.0f), top, utf8.c_str(), 0, 0, kButtonAlignCentreOnX, nullptr,
                    true);
}

}  // namespace qx::scenes
