// The crowd table of a grouped flush: one RGBA32F texture buffer holding
// every distinct bone palette of the flush and a three-texel record per
// command (origin and palette start, light, light position), read by the
// skinned program on texture unit 1.
#pragma once

#include <cstdint>
#include <vector>

#include "renderer/BonePalette.h"
#include "renderer/CrowdGrouping.h"
#include "graphics/GLTypes.h"
#include "renderer/ModelDrawCommand.h"

namespace qx::client::graphics {

inline constexpr uint32_t kCrowdTableMaxFloats = 0x4000000;
inline constexpr uint32_t kCrowdTableMaxTexels = 0x1000000;
// Palette bones a table must convert before its fill is shared with the
// model lanes: below this, waking the lanes costs more than the conversion.
inline constexpr uint32_t kCrowdTableParallelSlots = 8192;

struct CrowdTableState {
  const render3d::ModelDrawCommand* list = nullptr;  // first command of the list built for
  size_t count = 0;
  std::vector<float> floats;
  std::vector<int32_t> rows;  // palette texel per command, -1 for none
  uint32_t tableStart = 0;    // texel of record 0
  GLuint buffer = 0;
  GLuint texture = 0;
  uint64_t context = 0;
  GLint maxTexels = 0;
  GLint savedUnitBinding = 0;
  GLenum savedActiveUnit = GL_TEXTURE0;
  uint8_t errorChecked = 0;
  uint8_t valid = 0;
  size_t capacity = 0;
  GLuint attachedBuffer = 0;
  size_t attachedCapacity = 0;
};

CrowdTableState& GetCrowdTableState();

// The table is valid for this list and command i has a row.
bool HasCrowdTableRow(const std::vector<render3d::ModelDrawCommand>& list, size_t i);
// The rows of the table when it is valid for this list (for the run finder).
render3d::CrowdTableRows CrowdTableRowsFor(const std::vector<render3d::ModelDrawCommand>& list);
// The P x 16 floats of command i's palette in the table, or null without a row.
const float* CrowdTablePalette(const std::vector<render3d::ModelDrawCommand>& list, size_t i);
// Binds the table texture on unit 1 and re-activates the saved unit.
void BindCrowdTable();
// End of the flush: unit 1 gets its saved binding back, the saved unit is
// made active and the table is no longer valid.
void EndCrowdTable();
// Forgets the GL names (a new context in tests) and empties the state.
void ResetCrowdTableForTests();

// The row each command gets and the palettes behind them, without GL (the
// first eight steps of a build). False when fewer than two commands get a row.
// Exposed for tests; BuildCrowdTables calls it.
bool LayoutCrowdTable(CrowdTableState& state, const std::vector<render3d::ModelDrawCommand>& list,
                      const struct BonePrepHolder* preparation, const struct CrowdSwitches& switches,
                      uint32_t* paletteCount);

}  // namespace qx::client::graphics
