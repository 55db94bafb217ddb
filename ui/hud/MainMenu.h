// The main menu's entries (every feature window with its icon, label, hot
// key and action), their notice badges, what choosing an entry does, and the
// geometry of the classic-drawn panel of look 6.
#pragma once

#include <string>
#include <vector>

namespace qx::ui::hud {

struct MainMenuEntry {
  int icon;
  const char* label;
  int key;     // a virtual-key or character code; 0 none
  int action;  // a window id, -1 party search, -3 kill log, 0 none
};

inline constexpr int kMainMenuPartySearch = -1;
inline constexpr int kMainMenuKillLog = -3;
inline constexpr int kMainMenuTexture = 31309;
inline constexpr int kMenuBadgeTexture = 35519;

// The visible entries, built once per run: the soul system and daily reward
// rows only while their ClientFeatures.ini switches are on.
const std::vector<MainMenuEntry>& GetMainMenuEntries();
// The same rule over given switches (tests; no caching).
std::vector<MainMenuEntry> BuildMainMenuEntries(bool soulSystem, bool dailyReward);
// Forgets the built list (tests).
void ResetMainMenuEntries();

// The kill log, the party search, the entry's key injected for the next
// frame's router, or its window toggled.
void ActivateMenuEntry(const MainMenuEntry& entry);
// "F%d" for F1..F12, the character otherwise.
std::string MenuKeyText(int key);

// Something waits behind the key's feature.
bool HasMenuBadge(int key, int action);
// The animated badge centred on the icon square of the side.
void RenderMenuBadge(float x, float y, float size);

struct MainMenuPanelGeometry {
  int rows = 0;
  float x = 0, y = 0, width = 272, height = 0;
  float CellX(int k) const { return x + 6 + 52.0f * static_cast<float>(k % 5); }
  float CellY(int k) const { return y + 21 + 45.0f * static_cast<float>(k / 5); }
  float CloseX() const { return x + 259; }
  float CloseY() const { return y + 2; }
  float ButtonX() const { return x + 94; }
  float ButtonY() const { return y + height - 22.5f; }
};
MainMenuPanelGeometry MainMenuPanelFor(int entryCount);

}  // namespace qx::ui::hud
