/*
 * Runs one scrolling help line from a queue of timed texts. AddSlide files copies of a text under
 * a due second, Update moves due ones into the running text while the line is free, and Render
 * fades the band, measures the text and moves it. Measuring also sets the threshold by which
 * IsShowing calls the line busy, so Render steers the next Update. Start must come first, because
 * Update and Render return at once until it has run.
 */
#include "ui/SlideHelp.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "platform/ClientLogWrite.h"
#include "platform/TextConversion.h"
#include "text/TranslationTable.h"
#include "ui/NewUISystem.h"
#include "ui/OptionWindow.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "world/TerrainGrid.h"

namespace qx::ui {

int SlideBlinkCounter = 0;

namespace {

constexpr int kSlideMainGameScene = 5;
constexpr int kSlideFadeStep = 30;
constexpr uint32_t kSlideLateSeconds = 60;
constexpr float kSlideDefaultSpeed = 2.5f;

SlideHelpHooks& SlideHooksSlot() {
  static SlideHelpHooks hooks;
  return hooks;
}

}  // namespace

SlideHelpHooks& GetSlideHelpHooks() { return SlideHooksSlot(); }
void ResetSlideHelpHooks() { SlideHooksSlot() = SlideHelpHooks{}; }

bool SlideInMainGameScene() {
  const SlideHelpHooks& hooks = SlideHooksSlot();
  return hooks.inMainGameScene ? hooks.inMainGameScene() : world::CurrentTerrainScene() == kSlideMainGameScene;
}

bool SlideHelpOptionOn() {
  const SlideHelpHooks& hooks = SlideHooksSlot();
  if (hooks.helpSlideOn) return hooks.helpSlideOn();
  CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr && system->GetOptionWindow() != nullptr && system->GetOptionWindow()->IsHelpSlideOn();
}

int SlideHeroLevel() {
  const SlideHelpHooks& hooks = SlideHooksSlot();
  return hooks.heroLevel ? hooks.heroLevel() : 0;
}

int SlideRandom() {
  const SlideHelpHooks& hooks = SlideHooksSlot();
  return hooks.random ? hooks.random() : std::rand();
}

// The zero width and line height make a later drawn frame measure again. Waiting items keep their
// due seconds while the counter returns to 10, so one due at 50 waits 40 more counted seconds.
void CUISlideHelp::Start(int useBoldFont, int blink) {
  fontCode_ = useBoldFont == 1 ? kKitFontBold : kKitFontNormal;
  blink_ = blink;
  secondCounter_ = 10;
  lastSecondTick_ = client::GetClientTickCount();
  runningText_.clear();
  textX_ = client::GetScreenWidth();
  direction_ = 1.0f;
  speed_ = 0.0f;
  alpha_ = 0;
  showThreshold_ = 0;
  textWidth_ = 0;
  lineHeight_ = 0;
  started_ = true;
}

// Takes a text whole or not at all: with 290 items waiting, 10 copies fit, while 11 would make 301
// and all are dropped.
void CUISlideHelp::AddSlide(int count, int interval, const char* text, int kind, float speed, uint32_t colour) {
  if (!SlideInMainGameScene() || text == nullptr || *text == '\0' || count > kSlideMaxCount) return;
  if (count <= 0) return;
  if (schedule_.size() + static_cast<std::size_t>(count) > kSlideScheduleLimit) {
    if (!overflowLogged_) {
      ClientLogWrite("[SlideHelp] agenda cheia (%zu itens): texto descartado\r\n", schedule_.size());
      overflowLogged_ = true;
    }
    return;
  }
  overflowLogged_ = false;
  auto shared = std::make_shared<const std::string>(text);
  for (int i = 0; i < count; ++i) {
    // With the counter at 10, three copies 5 seconds apart fall due at 10, 15 and 20. An immediate
    // text gets 0, so it is already due and sorts ahead of them.
    const uint32_t due = kind == kSlideKindImmediate
                             ? 0u
                             : static_cast<uint32_t>(secondCounter_) + static_cast<uint32_t>(i * interval);
    schedule_.emplace(due, SlideItem{kind, shared, colour, speed});
  }
}

bool CUISlideHelp::IsShowing() const {
  return !runningText_.empty() && static_cast<int>(runningText_.size()) >= showThreshold_;
}

// The counter stands still while a text is showing, so due times and lateness count free seconds
// only. One call adds at most one second, even after a long stall, and the unsigned subtraction
// survives a wrap of the tick count.
void CUISlideHelp::Update() {
  if (!started_ || IsShowing()) return;
  const uint32_t now = client::GetClientTickCount();
  if (now - lastSecondTick_ > 1000u) {
    ++secondCounter_;
    lastSecondTick_ = now;
  }
  while (!IsShowing()) {
    auto first = schedule_.begin();
    if (first == schedule_.end() || first->first > static_cast<uint32_t>(secondCounter_)) return;
    const SlideItem& item = first->second;
    // An item due at 10 still runs at counter 70 and is dropped from 71 on.
    const bool late = item.kind == kSlideKindDropWhenLate &&
                      first->first + kSlideLateSeconds < static_cast<uint32_t>(secondCounter_);
    if (!late && item.text && !item.text->empty()) {
      colour_ = item.colour;
      KitText().SetFont(fontCode_);
      const std::size_t room = kSlideRunningTextBytes - 1 - std::min(runningText_.size(), kSlideRunningTextBytes - 1);
      runningText_.append(*item.text, 0, room);
    }
    maxSpeed_ = (item.speed <= 0.0f ? kSlideDefaultSpeed : item.speed) * KitScaleX();
    schedule_.erase(first);
  }
}

// Steps over whole characters, so a two-byte one is not split: lengths 1, 2, 2 with maxBytes 4
// give a prefix of 3. A lead byte just before the terminator counts as one byte, which keeps the
// walk inside the string. A null or empty text leaves the old threshold. Only a text that fits the
// prefix entirely is measured in its translation.
int CUISlideHelp::MeasureText(const char* text, int maxBytes) {
  if (text == nullptr || *text == '\0') return 0;
  const std::size_t length = std::strlen(text);
  std::size_t prefix = 0;
  while (prefix < length) {
    const auto byte = static_cast<unsigned char>(text[prefix]);
    const std::size_t step =
        client::platform::IsLeadByteOf(client::platform::kSystemCodePage, byte) && text[prefix + 1] != '\0' ? 2 : 1;
    if (prefix + step > static_cast<std::size_t>(std::max(maxBytes, 0))) break;
    prefix += step;
  }
  showThreshold_ = static_cast<int>(prefix);
  if (prefix == length) {
    const std::string translated = text::TranslateText(text);
    if (!translated.empty()) return KitText().GetTextExtentPoint(translated.c_str()).cx;
  }
  return KitText().GetTextExtentPoint(text).cx;
}

void CUISlideHelp::Render(int keepText) {
  if (!started_ || !SlideHelpOptionOn()) return;
  const bool logicTick = client::runtime::GetClockService().IsLogicTick();
  // From 0 the band reaches 205 in seven logic ticks, 30 to 180 and then the cap, and it needs
  // seven to fall back.
  const bool fadingIn = IsShowing() && keepText != 1;
  if (fadingIn) {
    if (logicTick) alpha_ = std::min(alpha_ + kSlideFadeStep, kSlideMaxAlpha);
  } else if (logicTick) {
    alpha_ -= kSlideFadeStep;
    if (alpha_ < 0) {
      alpha_ = 0;
      return;
    }
  }
  if (alpha_ == 0) return;

  IKitDrawLayer& draw = KitDraw();
  const float windowWidth = static_cast<float>(client::WindowPixelWidth);
  const float y = static_cast<float>(y_);
  draw.EnableAlphaTest(true);
  // At the full alpha of 205 the edge lines get 205 and the fill 180, so the edges stand out; at
  // 180 both get 155.
  const int a1 = alpha_ > 180 ? alpha_ : std::max(0, alpha_ - 25);
  SetKitColorBytes(0, 0, 0, a1);
  draw.ColorRect(0.0f, y - 3.0f, windowWidth, 1.0f, 0.0f, 0, true);
  draw.ColorRect(0.0f, y + static_cast<float>(lineHeight_) + 2.0f, windowWidth, 1.0f, 0.0f, 0, true);
  SetKitColorBytes(0, 0, 0, std::max(0, alpha_ - 25));
  draw.ColorRect(0.0f, y - 2.0f, windowWidth, static_cast<float>(lineHeight_) + 4.0f, 0.0f, 0, true);
  draw.EnableAlphaTestWhite();
  if (!fadingIn && keepText == 0) {
    draw.DisableAlphaBlend();
    return;
  }

  IKitTextRenderer& renderer = KitText();
  renderer.SetFont(fontCode_);
  if (textWidth_ == 0) textWidth_ = static_cast<int>(static_cast<float>(MeasureText(runningText_.c_str(), 4)) / KitScaleX());
  // Once the text has left on the left side, clearing it frees the line for Update, and measuring
  // the empty text puts the width back to 0 so that the next one is measured.
  if (textX_ < -static_cast<float>(textWidth_)) {
    runningText_.clear();
    textX_ = client::GetScreenWidth();
    textWidth_ = static_cast<int>(static_cast<float>(MeasureText(runningText_.c_str(), 4)) / KitScaleX());
  }
  if (lineHeight_ == 0) {
    lineHeight_ = static_cast<int>(static_cast<float>(renderer.GetTextExtentPoint("Z").cy) / KitScaleY());
    if (y_ >= lineHeight_) y_ -= lineHeight_;
  }
  renderer.SetTextColor(colour_ & 0xFFFFFFu);
  // At full band alpha, 205 + 50 = 255 is scaled by the colour's own alpha, so 128 gives 128. The
  // top byte was masked out above so that a2 can be added in its place.
  int a2 = static_cast<int>(static_cast<float>(a1 + 50) * static_cast<float>(colour_ >> 24) / 255.0f);
  if (blink_ == 1 && SlideBlinkCounter % 10 < 5) a2 = (a2 & 0xFF) / 2;
  renderer.SetTextColor(renderer.GetTextColor() + (static_cast<uint32_t>(a2) << 24));
  renderer.SetBgColor(0);
  renderer.RenderText(static_cast<int>(textX_), y_, runningText_.c_str(), 0, 0, 1);
  draw.DisableAlphaBlend();

  const float mouseX = client::PointerX;
  const float mouseY = client::PointerY;
  const bool overBand = mouseX >= 0.0f && mouseX < windowWidth && mouseY >= static_cast<float>(y_ - 3) &&
                        mouseY < static_cast<float>(y_ + lineHeight_ + 3);
  direction_ = overBand ? -1.0f : 1.0f;
  // The speed changes by 1 a frame: with a maximum of 2.5 it goes 1, 2, 2.5, and under the mouse
  // 1.5, 0.5, 0. The inner max keeps the upper bound from falling below the lower, which
  // std::clamp does not allow.
  speed_ = std::clamp(speed_ + direction_, 0.0f, std::max(maxSpeed_, 0.0f));
  textX_ -= speed_ * static_cast<float>(client::runtime::GetClockService().TickFactor());
  if (logicTick) ++SlideBlinkCounter;
}

}  // namespace qx::ui
