// The settings catalogue: every setting the options window offers, as
// sections of three categories ("Jogo", "Vídeo", "Áudio"), rows of items
// and, per item, its kind, texts, range or choices and the functions that
// read and change the value it is bound to. The panel look and the HTML
// settings document draw it; neither knows a setting by itself.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/OptionPostProcessAccess.h"

namespace qx::ui {

class CNewUIOptionWindow;

inline constexpr int kSettingsSwitch = 0;
inline constexpr int kSettingsSlider = 1;
inline constexpr int kSettingsChoiceList = 2;
inline constexpr int kSettingsChoiceButtons = 3;
inline constexpr int kSettingsAction = 4;

inline constexpr int kSettingsCategoryGame = 0;
inline constexpr int kSettingsCategoryVideo = 1;
inline constexpr int kSettingsCategoryAudio = 2;
inline constexpr int kSettingsCategoryCount = 3;

struct SettingsChoice {
  int32_t value = 0;
  std::string label;
};

struct SettingsItem {
  int32_t kind = kSettingsSwitch;
  std::string label;
  const char* tip = "";
  std::function<bool()> getSwitch;
  std::function<void(bool)> setSwitch;
  int32_t minimum = 0;
  int32_t maximum = 100;
  int32_t step = 1;
  std::function<int32_t()> getValue;
  // commit is false while a slider is dragged and true once the change is final.
  std::function<void(int32_t, bool)> setValue;
  std::function<std::string(int32_t)> format;
  std::vector<SettingsChoice> choices;
  std::function<void()> action;

  // The value as shown (an empty getter reads as 0).
  bool SwitchOn() const { return getSwitch ? getSwitch() : false; }
  int32_t Value() const { return getValue ? getValue() : 0; }
  // The formatted value; decimal without a format.
  std::string FormatValue(int32_t value) const;
};

using SettingsRow = std::vector<SettingsItem>;

struct SettingsSection {
  int32_t category = kSettingsCategoryGame;
  std::string title;
  std::vector<SettingsRow> rows;
  // Filled by the panel look's layout.
  float top = 0.0f;
  float height = 0.0f;
};

// The category's name: "Jogo", "Vídeo", "Áudio".
const char* SettingsCategoryName(int category);

// The catalogue, empty until it is built.
std::vector<SettingsSection>& SettingsCatalog();
// Loads the option tables, builds the window's page controls, then fills
// the catalogue anew.
void BuildSettingsCatalog(CNewUIOptionWindow& window);

// ---- Visual-effect sliders over the post-processing copy ----

inline constexpr int kVisualEffectSliderCount = 5;

struct VisualEffectSlider {
  const char* label;
  int32_t minimum;
  int32_t maximum;
  int32_t step;
  const char* format;
  const char* tip;
};

const VisualEffectSlider& VisualEffectSliderEntry(int index);
// The field times its scale, rounded (0 for an unknown index).
int32_t GetVisualEffectSliderValue(const OptionPostProcessSettings& settings, int index);
// Stores the value back in the field (divided by 100 except the radius).
void SetVisualEffectSliderValue(OptionPostProcessSettings& settings, int index, int32_t value);

// ---- Mappings of the video items ----

// The profile the copy matches (0..4), -1 for none.
int GetGraphicsProfile(const OptionPostProcessSettings& settings);
// Replaces the copy by the profile's record; false (nothing changed) for an unknown profile.
bool BuildGraphicsProfile(int profile, OptionPostProcessSettings& settings);
// 0 off, 1..4 the cascade and map-size levels.
int GetShadowQualityLevel(const OptionPostProcessSettings& settings);
// False (nothing changed) above 4.
bool SetShadowQualityLevel(OptionPostProcessSettings& settings, int level);
// 0 soft, 1 moderate, 2 strong.
int GetUpscaleSharpnessLevel(const OptionPostProcessSettings& settings);
void SetUpscaleSharpnessLevel(OptionPostProcessSettings& settings, int level);
// The choice of 2000..9000 nearest the distance, ties to the smaller.
int GetShadowDistanceChoice(const OptionPostProcessSettings& settings);
// 0, 4, 8 or 16.
int GetDynamicLightsChoice(const OptionPostProcessSettings& settings);

}  // namespace qx::ui
