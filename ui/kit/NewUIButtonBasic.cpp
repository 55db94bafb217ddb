/*
 * Draws an image button from a list of per-state pictures and detects clicks on it. SetInfo or
 * SetStateImage fills the list, and Render indexes it with a state worked out afresh from the
 * pointer and the left button. IsClicked does not use that state: the press is remembered in arm_
 * between calls, so drawing and click handling share only the rectangle.
 */
#include "ui/kit/NewUIButtonBasic.h"

#include "app/InputState.h"
#include "audio/AudioService.h"
#include "ui/kit/ClassicButton.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitText.h"

namespace qx::ui {

namespace {
constexpr int kAlignCentredBoth = 9;
constexpr uint32_t kCaptionColor = 0xFFFFFFFFu;
}  // namespace

void CNewUIButtonBasic::SetInfo(int32_t texture, int left, int top, int w, int h, bool hasOver, bool hasPressed,
                                bool hasDisabled) {
  x = left;
  y = top;
  width = w;
  height = h;
  const float step = static_cast<float>(h);
  float sv = 0;
  images.assign(kButtonBasicStateSlots, ButtonStateImage{});
  const bool moves[kButtonBasicStateSlots] = {false, hasOver, hasPressed, hasDisabled};
  // sv carries over when a flag is off, which makes a slot repeat the picture before it. With h =
  // 18 and only hasPressed set, the four slots start at 0, 0, 18 and 18; with all flags set, at 0,
  // 18, 36 and 54.
  for (int i = 0; i < kButtonBasicStateSlots; ++i) {
    // The over picture starts one height down, each later one below the last.
    if (moves[i]) sv = i == kButtonBasicOver ? step : sv + step;
    images[static_cast<size_t>(i)] = {texture, 0, sv, static_cast<float>(w), static_cast<float>(h)};
  }
}

void CNewUIButtonBasic::SetStateImage(int slot, int32_t texture, float su, float sv, float uw, float vh) {
  if (slot < 0) return;
  if (images.size() < static_cast<size_t>(slot) + 1) images.resize(static_cast<size_t>(slot) + 1);
  images[static_cast<size_t>(slot)] = {texture, su, sv, uw, vh};
}

void CNewUIButtonBasic::SetPos(int left, int top) {
  x = left;
  y = top;
}

void CNewUIButtonBasic::SetCaption(const std::string& text) {
  if (&text != &caption) caption = text;
}

bool CNewUIButtonBasic::IsClicked() {
  const bool over = CheckMouseIn(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                                 static_cast<float>(height));
  if (over && IsKeyPress(kKeyLeftButton)) audio::PlaySoundEffect(kButtonClickSound, nullptr, false);
  // Runs with the pointer outside too, because the arm has to follow the button between press and
  // release.
  return arm_.Update(over);
}

// A button held down shows the pressed picture wherever the press began, since only the current
// pointer and button count here.
void CNewUIButtonBasic::Render() {
  state = kButtonBasicNormal;
  if (CheckMouseIn(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                   static_cast<float>(height)))
    state = client::LeftButtonDown != 0 ? kButtonBasicPressed : kButtonBasicOver;
  // A state without a picture draws nothing.
  if (static_cast<size_t>(state) < images.size()) {
    const ButtonStateImage& image = images[static_cast<size_t>(state)];
    RenderImageScaled(image.texture, static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                      static_cast<float>(height), image.su, image.sv, image.uw, image.vh);
  }
  if (showCaption == 0) return;
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontNormal);
  RenderTextWithColors(caption.c_str(), static_cast<int>(static_cast<float>(x) + static_cast<float>(width) * 0.5f),
                       static_cast<int>(static_cast<float>(y) + static_cast<float>(height) * 0.5f), width, 0,
                       kCaptionColor, 0, kAlignCentredBoth);
}

}  // namespace qx::ui
