/*
 * Filters a fixed table of menu entries once into a cached list, and turns a chosen entry into a
 * direct call, an injected key press or a window toggle. The list keeps the table's order, so an
 * entry's position stays the same until ResetMainMenuEntries drops the cache. Badges, key texts
 * and the panel's geometry are worked out on each call and not stored.
 */
#include "ui/hud/MainMenu.h"

#include <algorithm>
#include <cstdio>

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "assets/CharacterAttribute.h"
#include "audio/AudioService.h"
#include "platform/ClientLogWrite.h"
#include "ui/NewUISystem.h"
#include "ui/hud/HotKeyNeighbours.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"

namespace qx::ui::hud {

namespace {

constexpr int kF8 = 0x77;

// The order here is the order of the built list; the icon numbers play no part in it. A positive
// action counts only in a row whose key is 0, because ActivateMenuEntry looks at the key first.
constexpr MainMenuEntry kEntries[] = {
    {0, "Opções", 'O', 35},        {1, "Personagem", 'C', 0},   {2, "Inventário", 'I', 0},
    {3, "Comandos", 0, 87},        {4, "Guild", 'G', 0},        {5, "Eventos", 'H', 0},
    {6, "Party", 'P', 0},          {7, "Buscar Party", 0, kMainMenuPartySearch},
    {11, "Baú de Joias", 'J', 0},  {12, "Cash Shop", 'X', 0},   {13, "Prêmio Diário", 0, 126},
    {15, "Ranking", kF8, 0},       {16, "Mover", 'M', 0},       {17, "Amigos", 'F', 0},
    {18, "Coleção", 'L', 0},       {20, "Soul System", 'S', 0}, {9, "Interações", 'D', 0},
    {19, "Abates", 0, kMainMenuKillLog},
    // The season pass window (125), which no other entry opens.
    {14, "Passe de Batalha", 0, 125},
};

struct BuiltEntries {
  bool built = false;
  std::vector<MainMenuEntry> entries;
};
BuiltEntries& Built() {
  static BuiltEntries built;
  return built;
}

}  // namespace

std::vector<MainMenuEntry> BuildMainMenuEntries(bool soulSystem, bool dailyReward) {
  std::vector<MainMenuEntry> out;
  for (const MainMenuEntry& e : kEntries) {
    if (e.icon == 20 && !soulSystem) continue;
    if (e.action == 126 && !dailyReward) continue;
    out.push_back(e);
  }
  return out;
}

const std::vector<MainMenuEntry>& GetMainMenuEntries() {
  BuiltEntries& b = Built();
  // The feature switches are read only while the list is not built, so a later change of them
  // shows only after a reset.
  if (!b.built) {
    b.entries = BuildMainMenuEntries(IsClientFeatureOn(ClientFeature::SoulSystem),
                                     IsClientFeatureOn(ClientFeature::DailyReward));
    b.built = true;
  }
  return b.entries;
}

void ResetMainMenuEntries() { Built() = BuiltEntries{}; }

void ActivateMenuEntry(const MainMenuEntry& entry) {
  ClientLogWrite("[HUD] main menu tile \"%s\" chosen\r\n", entry.label);
  IHotKeyNeighbours& n = HotKeyNeighbours();
  if (entry.action == kMainMenuKillLog) {
    n.ToggleKillLog();
  } else if (entry.action == kMainMenuPartySearch) {
    n.OpenPartySearch();
  } else if (entry.key != 0) {
    // The router acts on the key in the next frame, as if it were pressed.
    InjectedKeyPress = entry.key;
    // Leaves before the sound below, so a key entry plays none from here.
    return;
  } else if (entry.action > 0) {
    n.Toggle(static_cast<unsigned>(entry.action));
  }
  audio::PlaySoundEffect(25);
}

std::string MenuKeyText(int key) {
  // 0x77 gives 0x77 - 0x70 + 1 = 8, so "F8".
  if (key >= 0x70 && key <= 0x7B) return "F" + std::to_string(key - 0x70 + 1);
  if (key <= 0) return "";
  return std::string(1, static_cast<char>(key));
}

bool HasMenuBadge(int key, int action) {
  if (key == 'C') {
    const assets::CharacterAttribute* a = assets::CharacterAttr;
    // Unspent level-up points raise the badge; without a loaded character there is none.
    return a != nullptr && a->level_up_point > 0;
  }
  if (key == 'A' || key == 'F' || key == 'N' || key == 'T' || action == 126)
    return HotKeyNeighbours().FeatureNotice(key, action);
  return false;
}

void RenderMenuBadge(float x, float y, float size) {
  const uint32_t tick = client::GetClientTickCount();
  // The sheet is 4 by 4 frames of 232 pixels: the column moves on every 60 ticks and the row every
  // 240, so all 16 frames take 960. Tick 500 gives column 8 % 4 = 0 and row 2.
  const int column = static_cast<int>((tick / 60) % 4), row = static_cast<int>((tick / 240) % 4);
  const float side = (size + 4) * 2.5777779f;
  RenderImageScaled(kMenuBadgeTexture, x + size / 2 - side / 2, y + size / 2 - side / 2, side, side,
                    static_cast<float>(column) * 232, static_cast<float>(row) * 232, 232, 232);
}

MainMenuPanelGeometry MainMenuPanelFor(int n) {
  MainMenuPanelGeometry g;
  // Rounds up to full rows of five: 19 entries give 23 / 5 = 4 rows and a height of 228, and 0
  // entries give no row and a height of 48.
  g.rows = (n + 4) / 5;
  g.height = 45.0f * static_cast<float>(g.rows) + 48;
  g.x = (client::GetScreenWidth() - 272) / 2;
  // The panel sits 50 above the middle, but its top never goes higher than 19, however many rows
  // it has.
  g.y = std::max(19.0f, (client::GetScreenHeight() - g.height) / 2 - 50);
  return g;
}

}  // namespace qx::ui::hud
