/*
 * Shows a modal options panel and writes each change straight to the game's option object, so
 * there is nothing to confirm or undo on closing. Create builds the controls and loads the current
 * values once; after that, UpdateWhileActive carries changes from the controls to the options. The
 * option object can be missing, in which case the controls still work but nothing is stored.
 * Positions hang on the frame, with each group placed below the one before it.
 */
#include "scenes/winkit/OptionWin.h"

#include <string>

#include "assets/BitmapIdsLoading.h"
#include "audio/AudioService.h"
#include "scenes/UIMng.h"
#include "scenes/winkit/SystemWindowParts.h"
#include "text/GlobalText.h"
#include "ui/NewUISystem.h"
#include "ui/OptionWindow.h"
#include "ui/kit/KeyStates.h"
#include "world/Input.h"

namespace qx::scenes {

namespace {

constexpr int kOptionEscapeKey = 27;
constexpr int kOptionClickSound = 25;
constexpr int kOptionCheckSize = 16;
constexpr int kOptionInset = 52;
constexpr int kOptionCheckGap = 25;
constexpr int kOptionSliderGap = 48;
constexpr int kOptionCloseY = 301;
constexpr int kOptionTitleText = 385;
constexpr int kOptionCloseText = 388;
// Indexed by the OptionCheck values, so the order here must match that enum; the slider texts
// follow OptionSlider in the same way.
constexpr int kOptionCheckTexts[kOptionChecks] = {386, 387, 919};
constexpr int kOptionSliderTexts[kOptionSliders] = {389, 1840};

const SpriteInfo kOptionThumb{32207, 0, 0, 13, 13};
const SpriteInfo kOptionTrack{32209, 0, 0, 98, 13};
const SpriteInfo kOptionGauge{32208, 0, 0, 4, 7};
const GaugeRect kOptionGaugeInner{3, 3, 95, 10};

// The game's option values; null before the in-game windows exist.
ui::CNewUIOptionWindow* GameOptions() {
  ui::CNewUISystem* system = ui::CNewUISystem::GetInstance();
  return system != nullptr ? system->GetOptionWindow() : nullptr;
}

}  // namespace

COptionWin::~COptionWin() {
  for (CButton& check : checks_) check.ReleaseText();
  close_.ReleaseText();
}

void COptionWin::Create() {
  const world::CInput& input = world::CInput::GetInstance();
  CWin::Create(input.width, input.height, kWinVeil, false);
  frame_.Create(kOptionFramePieces, 1, kOptionFrameLines);
  // The frame gets its line count before the centring below, which reads the frame's width and
  // height.
  frame_.SetLine(kOptionFrameLines);
  for (CButton& check : checks_) {
    check.Create(kOptionCheckSize, kOptionCheckSize, assets::BITMAP_TEXT_BTN + 2, 2, 0, 0, -1, 1, 1, 1, -1);
    AddButton(&check);
  }
  CreateMenuButton(close_, text::GetGlobalText(kOptionCloseText));
  AddButton(&close_);
  for (CSlider& slider : sliders_) slider.Create(kOptionThumb, kOptionTrack, &kOptionGauge, &kOptionGaugeInner, false);
  // Ranges must be set before the values. CSlider::Create leaves the range at 1 and SetValue
  // clamps to the range, so a stored volume of 7 set first would end up as 1.
  sliders_[kOptionVolume].SetRange(kOptionVolumeRange);
  sliders_[kOptionRenderLevel].SetRange(kOptionRenderLevelRange);
  SetPosition((input.width - frame_.GetWidth()) / 2, (input.height - frame_.GetHeight()) / 2);

  // Without the option object the sliders stay at 0. The values are read only here, so a change
  // made elsewhere later does not show in this window until it is created again.
  if (const ui::CNewUIOptionWindow* options = GameOptions(); options != nullptr) {
    checks_[kOptionAutoAttack].checked = options->IsAutoAttackOn() ? 1 : 0;
    checks_[kOptionWhisperSound].checked = options->IsWhisperSoundOn() ? 1 : 0;
    checks_[kOptionHelpTips].checked = options->IsHelpSlideOn() ? 1 : 0;
    sliders_[kOptionVolume].SetValue(options->GetVolumeLevel());
    sliders_[kOptionRenderLevel].SetValue(options->GetRenderLevel());
  }
}

void COptionWin::SetPosition(int x, int y) {
  frame_.SetPosition(x, y);
  const int fx = frame_.X();
  const int fy = frame_.Y();
  // Check rows are 16 + 25 = 41 pixels apart, which puts them 52, 93 and 134 pixels below the
  // frame's top.
  for (int i = 0; i < kOptionChecks; ++i)
    checks_[static_cast<size_t>(i)].SetPosition(fx + kOptionInset,
                                                fy + kOptionInset + i * (kOptionCheckSize + kOptionCheckGap));
  close_.SetPosition(fx + (frame_.GetWidth() - static_cast<int>(close_.Width())) / 2, fy + kOptionCloseY);
  const CButton& lastCheck = checks_[kOptionHelpTips];
  // The sliders follow from the last check's position, so the checks have to be placed first. With
  // 16-pixel checks the volume slider lies at 134 + 16 + 48 = 198 below the frame's top, and with
  // a 13-pixel thumb the render level at 198 + 13 + 48 = 259.
  const int volumeY = static_cast<int>(lastCheck.Top()) + static_cast<int>(lastCheck.Height()) + kOptionSliderGap;
  sliders_[kOptionVolume].SetPosition(fx + kOptionInset, volumeY);
  sliders_[kOptionRenderLevel].SetPosition(fx + kOptionInset,
                                           volumeY + sliders_[kOptionVolume].Height() + kOptionSliderGap);
}

bool COptionWin::CursorInWin(int area) {
  // Reporting no title area keeps the panel from being dragged.
  if (area == kWinAreaTitle) return false;
  return CWin::CursorInWin(area);
}

void COptionWin::Show(bool show) {
  CWin::Show(show);
  frame_.Show(show);
  for (CButton& check : checks_) check.Show(show);
  close_.Show(show);
  for (CSlider& slider : sliders_) slider.Show(show);
}

void COptionWin::PreRelease() {
  frame_.Release();
  for (CSlider& slider : sliders_) slider.Release();
}

// The close button and the Escape key both come through here, so the manager's escape parity is
// cleared whichever way the window closes.
void COptionWin::Hide() {
  CUIMng& manager = CUIMng::GetInstance();
  manager.HideWin(this);
  manager.ClearEscapeParity();
}

void COptionWin::UpdateWhileActive(double dt) {
  // Sliders are updated before their flags and values are read below, so a drag or step takes
  // effect in the same frame.
  for (CSlider& slider : sliders_) slider.Update(dt);
  ui::CNewUIOptionWindow* options = GameOptions();
  // One branch at most runs per frame, with the checks first, then the close button, the sliders
  // and last Escape. The check's present state is passed on as it is; nothing is toggled here.
  if (checks_[kOptionAutoAttack].clicked != 0) {
    if (options != nullptr) options->SetAutoAttack(checks_[kOptionAutoAttack].checked != 0);
  } else if (checks_[kOptionWhisperSound].clicked != 0) {
    if (options != nullptr) options->SetWhisperSound(checks_[kOptionWhisperSound].checked != 0);
  } else if (checks_[kOptionHelpTips].clicked != 0) {
    if (options != nullptr) options->SetHelpSlide(checks_[kOptionHelpTips].checked != 0);
  } else if (close_.clicked != 0) {
    Hide();
  } else if (sliders_[kOptionVolume].Flags() != 0) {
    const int level = sliders_[kOptionVolume].Value();
    // A held slider keeps its flags set frame after frame, so the comparison limits the writes,
    // and the change of the audio volume, to frames where the level really differs.
    if (options != nullptr && level != options->GetVolumeLevel()) {
      options->SetVolumeLevel(level);
      audio::SetMasterVolumeLevel(level);
    }
  } else if (sliders_[kOptionRenderLevel].Flags() != 0) {
    const int level = sliders_[kOptionRenderLevel].Value();
    if (options != nullptr && level != options->GetRenderLevel()) options->SetRenderLevel(level);
  } else if (world::CInput::GetInstance().textInputFocus == 0 && ui::IsKeyPress(kOptionEscapeKey)) {
    audio::PlaySoundEffect(kOptionClickSound);
    Hide();
  }
}

void COptionWin::RenderControls() {
  // The frame is drawn first because the texts, sliders and buttons lie on top of it.
  frame_.Render();
  const int fx = frame_.X();
  const int fy = frame_.Y();
  DrawSystemWindowText(fx, fy + 10, frame_.GetWidth(), text::GetGlobalText(kOptionTitleText), kSystemTextCentre);
  for (int i = 0; i < kOptionChecks; ++i) {
    const CButton& check = checks_[static_cast<size_t>(i)];
    DrawSystemWindowText(static_cast<int>(check.Left()) + 24, static_cast<int>(check.Top()) + 4, 0,
                         text::GetGlobalText(kOptionCheckTexts[i]), kSystemTextLeft);
  }
  for (int i = 0; i < kOptionSliders; ++i) {
    const CSlider& slider = sliders_[static_cast<size_t>(i)];
    // Volume is shown as it is, 0 to 9. Render levels 0 to 4 appear as 5 to 13 in steps of two:
    // level 3 gives 2 * 3 + 5 = 11.
    const int level = slider.Value();
    // The render level reads as the distance step it stands for.
    const int shown = i == kOptionVolume ? level : 2 * level + 5;
    DrawSystemWindowText(slider.X(), slider.Y() - 18, 0, text::GetGlobalText(kOptionSliderTexts[i]), kSystemTextLeft);
    DrawSystemWindowText(slider.X() + 85, slider.Y() - 18, 0, std::to_string(shown), kSystemTextLeft);
  }
  for (CSlider& slider : sliders_) slider.Render();
  RenderButtons();
}

}  // namespace qx::scenes
