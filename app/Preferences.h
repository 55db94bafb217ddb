// The player's preferences, read at start from the working folder's
// config.ini, the executable and the per-user registry key.
#pragma once

#include <string>

namespace qx::client {

struct Preferences {
  int SoundOnOff = 1;
  int MusicOnOff = 1;
  int Resolution = 0;
  int FrameRateLimit = 0;
  int RenderState = 0;
  int WindowMode = 1;
  std::string LanguageCode = "Por";
};

extern Preferences g_Preferences;
// 1 once the preferences step ran; the login windows then use the classic
// text input boxes.
extern int NativeTextInputMode;

// Fills the preferences; returns 1 (0 would mean config.ini could not be read).
int LoadPreferences();
// Writes the options window's volume level to the registry.
void SaveVolumeLevel();

}  // namespace qx::client
