// The client option tables: the config.ini switches and sliders that the
// options window edits (section, key, default and the value in memory), the
// loaders that fill them, the per-frame write-back of changed switches and
// the queries the rest of the client asks (`GetClientOptionFlag`).
#pragma once

#include <array>
#include <cstdint>

namespace qx::ui {

// One slider of config.ini shown in percent (kinds 0 interface scale and
// 1 tooltip scale) or as a plain number (kind 2).
struct ScaledOption {
  const char* label;
  const char* section;
  const char* key;
  int32_t minimum;
  int32_t maximum;
  int32_t step;
  int32_t defaultValue;
  int32_t kind;
  const char* tip;
  int32_t value;
};
inline constexpr int kScaledKindInterface = 0;
inline constexpr int kScaledKindTooltip = 1;
inline constexpr int kScaledKindNumber = 2;

// One on/off switch of config.ini; a stored non-zero value counts as on.
struct ClientFlagOption {
  const char* section;
  const char* key;
  int32_t defaultValue;
  uint8_t value;
};

// One [GRAPHICS] switch of config.ini.
struct GraphicsOption {
  const char* key;
  int32_t defaultValue;
  uint8_t value;
};

inline constexpr int kScaledOptionCount = 3;
inline constexpr int kClientFlagCount = 18;
// The first eight flags are the display group, the last ten the
// hide-and-move group that `GetClientOptionFlag` indexes.
inline constexpr int kDisplayFlagCount = 8;
inline constexpr int kHideMoveFlagCount = 10;
inline constexpr int kGraphicsOptionCount = 3;
inline constexpr char kGraphicsSection[] = "GRAPHICS";

// Display flags by their index in the display group.
inline constexpr int kDisplayUiShadow = 0;
inline constexpr int kDisplayShowFps = 1;
inline constexpr int kDisplayExpFloat = 2;
inline constexpr int kDisplayHelperRing = 4;
inline constexpr int kDisplayQuestTrack = 5;
inline constexpr int kDisplaySpriteInstancing = 6;
// Hide-and-move flags by their `GetClientOptionFlag` index.
inline constexpr int kHideFlagHud = 6;
inline constexpr int kMoveFlagMapHelper = 8;

using ScaledOptionArray = std::array<ScaledOption, kScaledOptionCount>;
using ClientFlagArray = std::array<ClientFlagOption, kClientFlagCount>;
using GraphicsOptionArray = std::array<GraphicsOption, kGraphicsOptionCount>;

// The shared tables; their values start at the defaults.
ScaledOptionArray& ScaledOptionTable();
ClientFlagArray& ClientFlagTable();
GraphicsOptionArray& GraphicsOptionTable();
// The display flag of that index (0..7) in the shared table.
ClientFlagOption& DisplayFlag(int index);

// Fills the scaled values and the flags from config.ini (cached reads).
void LoadClientOptions();
// Fills the [GRAPHICS] values from config.ini and sets the graphics-loaded flag.
void LoadGraphicsOptions();
// Until it is set the [GRAPHICS] values are not written back.
bool GraphicsOptionsLoaded();

// Once the flags were loaded, writes every flag (and, once loaded, every
// [GRAPHICS] value) whose value differs from the stored setting (non-zero
// counts as on) to config.ini as 0 or 1; an equal one is left as it is
// stored (7 stays 7).
void WriteBackChangedClientOptions();

// Sets every scaled value and flag to its default and writes it; true when
// the interface or the tooltip scale changed (the display must be re-applied),
// with `tooltipChanged` telling which.
bool RestoreScaledAndFlagDefaults(bool& tooltipChanged);
// Sets every [GRAPHICS] value to its default and writes it.
void RestoreGraphicsDefaults();

// The hide-and-move flag `index` (0..9, compared unsigned); false otherwise.
bool GetClientOptionFlag(int index);

// Puts every value back to its default and forgets both loaded flags
// (tests start from the start-of-run state).
void ResetClientOptionTables();

}  // namespace qx::ui
