// The built-in wing defaults: the 46 wing types the client knows by itself
// with their defence step, rate values and drawing class.
#pragma once

#include <cstddef>

namespace qx::world {

struct WingDefaultRow {
  int firstType, lastType;  // an inclusive run of types sharing the values
  int defensePerLevel, rateUp, rateUpPerLevel, rateDown, rateDownPerLevel, effectClass;
};

// In the order the types are added (the runs are listed by their first type).
extern const WingDefaultRow kWingDefaultRows[];
extern const size_t kWingDefaultRowCount;

}  // namespace qx::world
