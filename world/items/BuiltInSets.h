// The set definitions and item rows built into the client, laid over the
// set files at start-up, and the level table and ancient stat table the set
// computation reads. The tables hold the values this client ships with; the
// rest of a deployment's values come from its set files.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qx::world {

struct BuiltInSetOption {
  uint8_t id = 255;
  int32_t value = 0;
};

struct BuiltInSetDefinition {
  int id;
  int index;
  const char* name;
  BuiltInSetOption rows[6][2];
  BuiltInSetOption full[5];
};

struct BuiltInSetItem {
  int type;
  uint8_t statKind;  // 0..3
  uint8_t slot1, slot2;
};

const BuiltInSetDefinition* BuiltInSetDefinitions(size_t& count);
const BuiltInSetItem* BuiltInSetItems(size_t& count);

// Amounts by level-table row and item level; null for a row without values.
const int32_t* SetLevelTableRow(int row);

// The ancient stat table's mode of a type: 1, 2, or 0 when the type is not listed.
int AncientStatMode(int type);

}  // namespace qx::world
