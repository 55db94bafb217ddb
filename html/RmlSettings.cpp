/*
 * Reads the HTML layer's switches and scale from ini files. Panel switches are looked up through
 * ReadSetting once and then answered from a map, while plain settings and the dp ratio are read
 * afresh at each call.
 */
#include "html/RmlSettings.h"

#include <algorithm>
#include <unordered_map>

#include "app/IniFile.h"

namespace qxrml {

namespace {

std::unordered_map<std::string, bool>& PanelSwitches() {
  static std::unordered_map<std::string, bool> switches;
  return switches;
}

}  // namespace

int ReadSetting(const char* name) {
  if (name == nullptr) return 0;
  // The default of -1 marks an absent key, so a written 0 still counts as an answer.
  int value = qx::clientconfig::ReadIniInt(kRmlConfigPath, "RMLUI", name, -1);
  if (value < 0) {
    const bool party = std::string(name).rfind("Party", 0) == 0;
    value = qx::clientconfig::ReadIniInt(kRmlDefaultsPath, "RMLUI", name, party ? 1 : 0);
  }
  return value;
}

bool IsPanelEnabled(const char* name) {
  if (name == nullptr) return false;
  auto& switches = PanelSwitches();
  const auto it = switches.find(name);
  if (it != switches.end()) return it->second;
  // "Enable" is part of the cached result, so changing it later doesn't affect names already asked
  // for.
  const bool on = ReadSetting("Enable") != 0 && ReadSetting(name) != 0;
  switches.emplace(name, on);
  return on;
}

bool IsPanelEnabled(const std::string& name) { return IsPanelEnabled(name.c_str()); }

void ForgetPanelSwitches() { PanelSwitches().clear(); }

float GetDpRatio(int height) {
  const int percent = qx::clientconfig::ReadIniInt(kRmlConfigPath, "RMLUI", "DpPercent", 0);
  // An explicit percentage returns before the clamp: 300 gives 3.0.
  if (percent >= 1) return static_cast<float>(percent) / 100.0f;
  float ratio = 0;
  if (qx::clientconfig::ReadIniInt(kRmlConfigPath, "UI", "Wide", 0) != 0) {
    ratio = static_cast<float>(height / 1228.8);
  } else {
    const int base = std::clamp(qx::clientconfig::ReadIniInt(kRmlConfigPath, "UI", "Base", 800), 640, 1024);
    // With the default base of 800 the divisor is 960, so a height of 1080 gives 1.125.
    ratio = static_cast<float>(height / (base * 1.6 * 0.75));
  }
  return std::clamp(ratio, 0.6f, 2.0f);
}

}  // namespace qxrml
