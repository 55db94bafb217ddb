// The two colour rules that tint an item model by its model number, as data:
// rule A scales a colour in place, rule B writes one of the colour kinds.
#pragma once

#include <cstdint>

namespace qx::world {

// Scales rgb in place by alpha × brightness per the model's row.
void ItemTintRuleA(int32_t model, float alpha, float brightness, float* rgb, int32_t ignored = 0);
// Writes the model's colour kind (or its custom tint) times alpha × brightness.
void ItemTintRuleB(int32_t model, float alpha, float brightness, float* rgb, uint8_t variant);
// The colour kind rule B picks for a model (custom tints aside).
int ItemTintKind(int32_t model, uint8_t variant);

}  // namespace qx::world
