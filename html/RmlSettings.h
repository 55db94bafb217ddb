// The HTML layer's switches: the integer keys of [RMLUI] in the client's
// config.ini with the per-panel defaults of the UI folder, the cached panel
// switches, and the dp ratio of a window height.
#pragma once

#include <string>

namespace qxrml {

inline constexpr const char* kRmlConfigPath = ".\\Data\\Custom\\config.ini";
inline constexpr const char* kRmlDefaultsPath = ".\\Data\\UI\\RmlDefaults.ini";

// The key of [RMLUI] in config.ini; when absent or negative, the key of
// RmlDefaults.ini, whose own default is 1 for names beginning "Party", else 0.
// Reads both files at every call. A null name reads as 0.
int ReadSetting(const char* name);
// "Enable" and the panel's key both non-zero; the first answer for a name
// holds for the rest of the run. False for a null name.
bool IsPanelEnabled(const char* name);
bool IsPanelEnabled(const std::string& name);
// Forgets the cached panel switches (tests: a new run).
void ForgetPanelSwitches();
// DpPercent / 100 when set; else the height over a base from [UI] Wide or
// Base, clamped to 0.6..2.0.
float GetDpRatio(int height);

}  // namespace qxrml
