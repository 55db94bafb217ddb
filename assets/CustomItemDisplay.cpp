#include "assets/CustomItemDisplay.h"

#include <utility>

namespace qx::assets {

namespace {

CustomItemDisplayLookup& Lookup() {
  static CustomItemDisplayLookup lookup;
  return lookup;
}

}  // namespace

bool FindCustomItemDisplay(int itemType, float out[7]) {
  const CustomItemDisplayLookup& lookup = Lookup();
  if (!lookup) return false;
  float values[7] = {};
  if (!lookup(itemType, values) || !(values[6] > 0.0f)) return false;
  for (int i = 0; i < 7; ++i) out[i] = values[i];
  return true;
}

void SetCustomItemDisplayLookup(CustomItemDisplayLookup lookup) { Lookup() = std::move(lookup); }

}  // namespace qx::assets
