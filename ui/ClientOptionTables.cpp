/*
 * Holds the live client options in three tables that start as copies of constant defaults. The
 * load functions fill them from the configuration, and callers change entries in place through the
 * references handed out. WriteBackChangedClientOptions then stores the on/off entries that differ;
 * scaled options take no part in that and are written here only when defaults are restored. Two
 * loaded marks keep values that were never read from being written back.
 */
#include "ui/ClientOptionTables.h"

#include "app/ConfigCache.h"

namespace qx::ui {

namespace {

constexpr ScaledOptionArray kScaledOptionDefaults{{
    {"Interface", "UI", "Scale", 70, 140, 5, 100, kScaledKindInterface, "Tamanho das janelas e textos", 100},
    {"Tooltips", "FONT", "TooltipScale", 60, 150, 10, 100, kScaledKindTooltip,
     "Tamanho do texto das dicas dos itens", 100},
    {"Multid\xC3\xA3o", "FPS", "CrowdPlayers", 0, 40, 2, 12, kScaledKindNumber,
     "Com tantos jogadores na tela, simplifica os distantes (0 = nunca)", 12},
}};

// The order matters: DisplayFlag counts from the front and GetClientOptionFlag from
// kDisplayFlagCount onward, so an entry inserted or moved changes which option an index reaches.
constexpr ClientFlagArray kClientFlagDefaults{{
    {"FONT", "UIGlobalShadow", 1, 1},
    {"HUD", "ShowFps", 1, 1},
    {"HUD", "ExpFloat", 1, 1},
    {"HUD", "DamageText", 0, 0},
    {"HUD", "HelperRing", 1, 1},
    {"HUD", "QuestTrack", 1, 1},
    {"FPS", "SpriteInstancing", 0, 0},
    {"HUD", "DamageSdf", 0, 0},
    {"HIDE", "Players", 0, 0},
    {"HIDE", "Set", 0, 0},
    {"HIDE", "Weapon", 0, 0},
    {"HIDE", "Wing", 0, 0},
    {"HIDE", "Glow", 0, 0},
    {"HIDE", "Skills", 0, 0},
    {"HIDE", "Hud", 0, 0},
    {"MOVE", "NoTurn", 0, 0},
    {"MOVE", "MapHelper", 0, 0},
    {"MOVE", "PartyHelper", 0, 0},
}};

constexpr GraphicsOptionArray kGraphicsOptionDefaults{{
    {"GpuTerrain", 0, 0},
    {"TerrainDynLight", 1, 1},
    {"TerrainPBR", 0, 0},
}};

ScaledOptionArray g_scaled = kScaledOptionDefaults;
ClientFlagArray g_flags = kClientFlagDefaults;
GraphicsOptionArray g_graphics = kGraphicsOptionDefaults;
bool g_graphicsLoaded = false;
bool g_clientLoaded = false;

// Any non-zero setting counts as on, so 5 and -1 both become 1.
uint8_t OptionTableBit(int stored) { return stored != 0 ? 1 : 0; }

// Writes the value when the stored setting, read as on/off, differs from it.
void WriteOptionBitWhenChanged(const char* section, const char* key, int defaultValue, uint8_t value) {
  const uint8_t stored = OptionTableBit(clientconfig::ReadConfigIntCached(section, key, defaultValue));
  // Both sides are compared as bits, so a stored 5 is left alone while the option is on.
  if (stored != OptionTableBit(value)) clientconfig::SetCustomConfigInt(section, key, OptionTableBit(value));
}

}  // namespace

ScaledOptionArray& ScaledOptionTable() { return g_scaled; }
ClientFlagArray& ClientFlagTable() { return g_flags; }
GraphicsOptionArray& GraphicsOptionTable() { return g_graphics; }
// An index out of range yields the first flag instead of reading past the table, so a write
// through the result then lands on that flag.
ClientFlagOption& DisplayFlag(int index) {
  return g_flags[static_cast<size_t>(index >= 0 && index < kDisplayFlagCount ? index : 0)];
}

// Scaled values are taken as stored, while flags are reduced to 0 or 1.
void LoadClientOptions() {
  for (ScaledOption& option : g_scaled)
    option.value = clientconfig::ReadConfigIntCached(option.section, option.key, option.defaultValue);
  for (ClientFlagOption& flag : g_flags)
    flag.value = OptionTableBit(clientconfig::ReadConfigIntCached(flag.section, flag.key, flag.defaultValue));
  g_clientLoaded = true;
}

void LoadGraphicsOptions() {
  for (GraphicsOption& option : g_graphics)
    option.value = OptionTableBit(clientconfig::ReadConfigIntCached(kGraphicsSection, option.key, option.defaultValue));
  g_graphicsLoaded = true;
}

bool GraphicsOptionsLoaded() { return g_graphicsLoaded; }

void WriteBackChangedClientOptions() {
  // Before the first load the values are the defaults, not the player's:
  // writing them would replace what config.ini holds.
  if (!g_clientLoaded) return;
  for (const ClientFlagOption& flag : g_flags)
    WriteOptionBitWhenChanged(flag.section, flag.key, flag.defaultValue, flag.value);
  // Graphics options load separately and have their own mark; the flags above are written even
  // when graphics were never loaded.
  if (!g_graphicsLoaded) return;
  for (const GraphicsOption& option : g_graphics)
    WriteOptionBitWhenChanged(kGraphicsSection, option.key, option.defaultValue, option.value);
}

bool RestoreScaledAndFlagDefaults(bool& tooltipChanged) {
  bool scaleChanged = false;
  tooltipChanged = false;
  for (ScaledOption& option : g_scaled) {
    const int stored = clientconfig::ReadConfigIntCached(option.section, option.key, option.defaultValue);
    // The stored value is checked as well as the live one: with a default of 100, a live 100 still
    // counts as changed when the configuration holds 120.
    if (option.value != option.defaultValue || stored != option.defaultValue) {
      // Only the interface and tooltip kinds are reported, since the result tells the caller
      // whether a size changed; an option of the plain number kind is reset without notice.
      if (option.kind == kScaledKindInterface) scaleChanged = true;
      if (option.kind == kScaledKindTooltip) tooltipChanged = true;
    }
    option.value = option.defaultValue;
    clientconfig::SetCustomConfigInt(option.section, option.key, option.defaultValue);
  }
  // Flags go back to their defaults without affecting the result.
  for (ClientFlagOption& flag : g_flags) {
    flag.value = OptionTableBit(flag.defaultValue);
    clientconfig::SetCustomConfigInt(flag.section, flag.key, flag.defaultValue);
  }
  return scaleChanged || tooltipChanged;
}

void RestoreGraphicsDefaults() {
  for (GraphicsOption& option : g_graphics) {
    option.value = OptionTableBit(option.defaultValue);
    clientconfig::SetCustomConfigInt(kGraphicsSection, option.key, option.defaultValue);
  }
}

bool GetClientOptionFlag(int index) {
  // As unsigned, a negative index becomes a huge number, so the one comparison below rejects both
  // ends; a rejected index reads as off.
  const unsigned at = static_cast<unsigned>(index);
  if (at >= static_cast<unsigned>(kHideMoveFlagCount)) return false;
  return g_flags[kDisplayFlagCount + at].value != 0;
}

// Resets memory only and leaves the configuration untouched. Clearing the loaded marks makes
// write-back do nothing until the next load.
void ResetClientOptionTables() {
  g_scaled = kScaledOptionDefaults;
  g_flags = kClientFlagDefaults;
  g_graphics = kGraphicsOptionDefaults;
  g_graphicsLoaded = false;
  g_clientLoaded = false;
}

}  // namespace qx::ui
