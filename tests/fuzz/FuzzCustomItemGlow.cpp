// Glow files of custom items: any bytes add item and mesh colours for item
// types in range only, without a crash. The bytes are also tried behind a
// valid line and as the numbers of one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "world/items/CustomItemGlow.h"

namespace {

void Check(const std::string& text) {
  qx::world::GlowTable table;
  qx::world::ReadGlowText(text, table);
  for (const auto& [type, colour] : table.itemColours)
    if (type < 0 || type >= 8192) std::abort();
  for (const auto& [type, meshes] : table.meshColours) {
    if (type < 0 || type >= 8192 || meshes.empty()) std::abort();
    for (const auto& [mesh, colour] : meshes)
      if (mesh < 0) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  Check(bytes);
  Check("12 5 0.5 0.5 1 0 2\n" + bytes);
  Check("12 5 " + bytes + " 0 3\n");
  return 0;
}
