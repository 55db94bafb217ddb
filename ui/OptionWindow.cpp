#include "ui/OptionWindow.h"

#include <iterator>
#include <string>

#include "app/LowSpecMode.h"
#include "audio/AudioService.h"
#include "text/GlobalText.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"

namespace qx::ui {

namespace {

constexpr int kOptionWinClickSound = 25;
constexpr int kOptionWinEscapeKey = 27;
constexpr int kOptionWinTitleText = 385;
constexpr int kOptionWinCloseText = 388;
constexpr int kOptionWinVolumeText = 389;
constexpr int kOptionWinRenderText = 1840;
// Automatic attack, whisper sound, on-screen tips.
constexpr int kOptionWinSwitchTexts[3] = {386, 387, 919};
constexpr int kOptionWinSwitchTop = 42, kOptionWinSwitchStep = 22, kOptionWinSwitchBox = 12;
constexpr int kOptionWinInset = 20, kOptionWinGaugeWidth = 150, kOptionWinGaugeHeight = 8;
constexpr int kOptionWinVolumeLabelY = 112, kOptionWinRenderLabelY = 144, kOptionWinGaugeGap = 15;
constexpr int kOptionWinCloseX = 55, kOptionWinCloseY = 184, kOptionWinCloseW = 80, kOptionWinCloseH = 20;
constexpr int kOptionWinMaxVolume = 9, kOptionWinMaxRender = 4;

struct OptionWinGauge {
  int labelY;
  int maxValue;
};
constexpr OptionWinGauge kOptionWinVolumeGauge{kOptionWinVolumeLabelY, kOptionWinMaxVolume};
constexpr OptionWinGauge kOptionWinRenderGauge{kOptionWinRenderLabelY, kOptionWinMaxRender};

// A plain rectangle; texturing is on again afterwards for the text and pictures.
void OptionWinRect(float x, float y, float w, float h, float alpha, int colorCode) {
  IKitDrawLayer& layer = KitDraw();
  layer.ColorRect(x, y, w, h, alpha, colorCode, true);
  layer.EnableAlphaTest(true);
}

// The value of the gauge step under the mouse, or -1.
int OptionWinGaugeHit(int x, int y, const OptionWinGauge& gauge) {
  const int steps = gauge.maxValue + 1;
  const float step = static_cast<float>(kOptionWinGaugeWidth) / static_cast<float>(steps);
  const float top = static_cast<float>(y + gauge.labelY + kOptionWinGaugeGap - 3);
  for (int value = 0; value < steps; ++value)
    if (CheckMouseIn(static_cast<float>(x + kOptionWinInset) + step * static_cast<float>(value), top, step,
                     kOptionWinGaugeHeight + 6))
      return value;
  return -1;
}

void OptionWinRenderGauge(int x, int y, const OptionWinGauge& gauge, int labelText, int value) {
  IKitDrawLayer& layer = KitDraw();
  IKitTextRenderer& text = KitText();
  const std::string label = text::GetGlobalText(labelText) + " " + std::to_string(value);
  text.RenderText(x + kOptionWinInset, y + gauge.labelY, label.c_str(), 0, 0, 1);
  const float gx = static_cast<float>(x + kOptionWinInset);
  const float gy = static_cast<float>(y + gauge.labelY + kOptionWinGaugeGap);
  OptionWinRect(gx, gy, kOptionWinGaugeWidth, kOptionWinGaugeHeight, 0.6f, 1);
  const int clamped = value < 0 ? 0 : (value > gauge.maxValue ? gauge.maxValue : value);
  layer.SetColor(0.85f, 0.6f, 0.2f, 1.0f);
  OptionWinRect(gx + 1, gy + 1, static_cast<float>((kOptionWinGaugeWidth - 2) * clamped / gauge.maxValue),
                kOptionWinGaugeHeight - 2, 0.0f, 0);
  layer.SetColor(1, 1, 1, 1);
}

}  // namespace

CNewUIOptionWindow::~CNewUIOptionWindow() { Unregister(); }

bool CNewUIOptionWindow::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  Unregister();
  manager_ = manager;
  manager_->AddUIObj(kOptionWindowId, this);
  x_ = x;
  y_ = y;
  Show(false);
  return true;
}

void CNewUIOptionWindow::Unregister() {
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
  manager_ = nullptr;
}

int CNewUIOptionWindow::GetRenderLevel() const {
  const int lowSpec = client::LowSpecRenderLevel();
  return lowSpec >= 0 && lowSpec < renderLevel_ ? lowSpec : renderLevel_;
}

bool CNewUIOptionWindow::IsOptionSwitchOn(int index) const {
  switch (index) {
    case 0: return autoAttackOn_;
    case 1: return whisperSoundOn_;
    case 2: return helpSlideOn_;
    case 3: return effectOn_;
    case 4: return renderSetOn_;
    case 5: return terrainOn_;
    case 6: return objectsOn_;
    default: return false;
  }
}

void CNewUIOptionWindow::SetOptionSwitch(int index, bool on) {
  bool* const switches[] = {&autoAttackOn_, &whisperSoundOn_, &helpSlideOn_, &effectOn_,
                            &renderSetOn_,  &terrainOn_,      &objectsOn_};
  if (index >= 0 && index < static_cast<int>(std::size(switches))) *switches[index] = on;
}

bool CNewUIOptionWindow::ClosingProcess() {
  const WindowSystemHooks& hooks = GetWindowSystemHooks();
  if (hooks.saveGameOptions) hooks.saveGameOptions();
  return true;
}

void CNewUIOptionWindow::Close() {
  if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(kOptionWindowId);
  audio::PlaySoundEffect(kOptionWinClickSound);
}

bool CNewUIOptionWindow::Render() {
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTest(true);
  layer.SetColor(1, 1, 1, 1);
  RenderMsgBoxBackground(MsgBoxRect{x_, y_, kOptionWindowWidth, kOptionWindowHeight}, 0);
  IKitTextRenderer& text = KitText();
  text.SetBgColor(0);
  text.SetTextColor(0xFFFFFFFFu);
  text.SetFont(kKitFontBold);
  text.RenderText(x_, y_ + 12, text::GetGlobalText(kOptionWinTitleText).c_str(), kOptionWindowWidth, 0, 3);
  text.SetFont(kKitFontNormal);
  const bool switches[3] = {autoAttackOn_, whisperSoundOn_, helpSlideOn_};
  for (int i = 0; i < 3; ++i) {
    const float bx = static_cast<float>(x_ + kOptionWinInset);
    const float by = static_cast<float>(y_ + kOptionWinSwitchTop + kOptionWinSwitchStep * i);
    OptionWinRect(bx, by, kOptionWinSwitchBox, kOptionWinSwitchBox, 0.7f, 1);
    if (switches[i]) {
      layer.SetColor(0.95f, 0.8f, 0.3f, 1.0f);
      OptionWinRect(bx + 3, by + 3, kOptionWinSwitchBox - 6, kOptionWinSwitchBox - 6, 0.0f, 0);
      layer.SetColor(1, 1, 1, 1);
    }
    text.RenderText(x_ + kOptionWinInset + kOptionWinSwitchBox + 8, static_cast<int>(by),
                    text::GetGlobalText(kOptionWinSwitchTexts[i]).c_str(), 0, 0, 1);
  }
  OptionWinRenderGauge(x_, y_, kOptionWinVolumeGauge, kOptionWinVolumeText, volumeLevel_);
  OptionWinRenderGauge(x_, y_, kOptionWinRenderGauge, kOptionWinRenderText, GetRenderLevel());
  const float cx = static_cast<float>(x_ + kOptionWinCloseX);
  const float cy = static_cast<float>(y_ + kOptionWinCloseY);
  OptionWinRect(cx, cy, kOptionWinCloseW, kOptionWinCloseH, 0.6f, 1);
  text.RenderText(static_cast<int>(cx), static_cast<int>(cy) + 4, text::GetGlobalText(kOptionWinCloseText).c_str(),
                  kOptionWinCloseW, 0, 3);
  layer.DisableAlphaBlend();
  return true;
}

bool CNewUIOptionWindow::UpdateMouseEvent() {
  const bool inside = CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kOptionWindowWidth,
                                   kOptionWindowHeight);
  if (!inside) return true;
  if (!IsKeyRelease(kKeyLeftButton)) return false;
  for (int i = 0; i < 3; ++i)
    if (CheckMouseIn(static_cast<float>(x_ + kOptionWinInset),
                     static_cast<float>(y_ + kOptionWinSwitchTop + kOptionWinSwitchStep * i), kOptionWindowWidth - 2 * kOptionWinInset,
                     kOptionWinSwitchBox)) {
      if (i == 0) autoAttackOn_ = !autoAttackOn_;
      if (i == 1) whisperSoundOn_ = !whisperSoundOn_;
      if (i == 2) helpSlideOn_ = !helpSlideOn_;
      audio::PlaySoundEffect(kOptionWinClickSound);
      return false;
    }
  const int volume = OptionWinGaugeHit(x_, y_, kOptionWinVolumeGauge);
  if (volume >= 0 && volume != volumeLevel_) {
    volumeLevel_ = volume;
    audio::SetMasterVolumeLevel(volume);
    return false;
  }
  const int render = OptionWinGaugeHit(x_, y_, kOptionWinRenderGauge);
  if (render >= 0) {
    renderLevel_ = render;
    return false;
  }
  if (CheckMouseIn(static_cast<float>(x_ + kOptionWinCloseX), static_cast<float>(y_ + kOptionWinCloseY),
                   kOptionWinCloseW, kOptionWinCloseH))
    Close();
  return false;
}

bool CNewUIOptionWindow::UpdateKeyEvent() {
  if (!IsVisible() || !IsKeyPress(kOptionWinEscapeKey)) return true;
  Close();
  return false;
}

}  // namespace qx::ui
