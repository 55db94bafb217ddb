// Where the soul points page reads the hero's soul point state. The state
// lives with the answers, a floor above, so the boot registers the reader;
// without one the page publishes nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx::script {

struct SoulPointsNodeView {
  int32_t index = 0;
  int32_t tree = 0;
  int32_t effectKind = 0;
  int32_t level = 0;
  int64_t effectValues[3] = {};
  int64_t costs[3] = {};
  std::string name;
};

struct SoulPointsView {
  // Set once the first soul point answer arrived.
  bool loaded = false;
  int64_t total = 0;
  int64_t used = 0;
  int64_t free = 0;
  int64_t resetCost = 0;
  std::vector<SoulPointsNodeView> nodes;
};

struct SoulPointsSource {
  // The state's version; it moves with every change.
  uint32_t (*version)() = nullptr;
  // The state as it is now.
  void (*read)(SoulPointsView& view) = nullptr;
};

// Registers the reader (both functions, or none).
void SetSoulPointsSource(SoulPointsSource source);
const SoulPointsSource& GetSoulPointsSource();

}  // namespace qx::script
