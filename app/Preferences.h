// The player's preferences, read at start from the working folder's
// config.ini, the executable's version and the per-user registry key.
#pragma once

#include <array>
#include <string>

namespace qx::client::platform {
class RegistryStore;
}

namespace qx::client {

struct Preferences {
  // Remember the account name in the login window.
  int SaveAccount = 0;
  // The saved account name: at most 10 characters, always terminated.
  std::array<char, 11> AccountId{};
  int SoundOnOff = 1;
  int MusicOnOff = 1;
  // Index into the resolution list (low byte used).
  int Resolution = 0;
  // Frame-rate choice 0..4 (see FrameRateChoiceToFps).
  int FrameRateLimit = 0;
  // 0 legacy OpenGL path, 1 modern path.
  int RenderState = 0;
  int WindowMode = 1;
  // At most 3 characters.
  std::string LanguageCode = "Por";
};

extern Preferences g_Preferences;
// 1 once the preferences step ran; the login windows then use the classic
// text input boxes.
extern int NativeTextInputMode;
// "Version" of the "LOGIN" section of the working folder's config.ini (at most 10 characters).
extern std::string ClientVersionText;
// The running executable's version ("1.04b"), else a copy of ClientVersionText.
extern std::string ExecutableVersionText;

// Fills the preferences from config.ini, the executable and the registry,
// then selects the window mode and the resolution. Returns 1 (0 would mean
// config.ini could not be read).
int LoadPreferences();
// The same with a given registry store.
int LoadPreferencesFrom(platform::RegistryStore& registry);
// Writes the options window's volume level to the registry.
void SaveVolumeLevel();

// The text of the preferred language: the English one for "Eng", the
// Spanish one for "Spn", else the Portuguese one. The auto-potion warning's
// code calls it PickLanguageText.
const char* SelectLanguageText(const char* portuguese, const char* english, const char* spanish);

// 1 → 30, 2 → 40, 3 → 60, 4 → 120, anything else → 25 frames per second.
int FrameRateChoiceToFps(int choice);
// "%d.%02d" of major and minor; a build of 1..26 adds 'a'..'z', one of 27 or
// more adds the character 38 + build ('A' for 27) and '+' (only '+' where
// that character would not be printable).
std::string FormatExecutableVersion(int major, int minor, int build);
// Whether the preferences key can be opened: the store's file is there, or
// its folder is or can be made.
bool PreferencesKeyOpens(const platform::RegistryStore& registry);

}  // namespace qx::client
