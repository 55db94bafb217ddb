// Glow and claw files of custom items: any bytes add item and mesh colours,
// or claw model names, for item types in range only and without a crash; a
// claw name never holds a separator or ".." and fits its 63 characters. The
// bytes are also tried behind a valid line and as the fields of one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tests/fuzz/FuzzTarget.h"
#include "world/items/ClawModels.h"
#include "world/items/CustomItemGlow.h"

namespace {

void CheckItemFileText(const std::string& text) {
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

void CheckClaws(const std::string& text) {
  qx::world::ClawFileTable table;
  qx::world::ReadClawText(text, table);
  for (const auto& [type, entry] : table) {
    if (type < 0 || type >= 8192) std::abort();
    for (const std::string* name : {&entry.left, &entry.right})
      if (name->empty() || name->size() > qx::world::kClawNameLength ||
          name->find_first_of("\\/:") != std::string::npos || name->find("..") != std::string::npos)
        std::abort();
  }
}

}  // namespace

QX_FUZZ_TARGET(FuzzCustomItemFiles)(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  CheckItemFileText(bytes);
  CheckItemFileText("12 5 0.5 0.5 1 0 2\n" + bytes);
  CheckItemFileText("12 5 " + bytes + " 0 3\n");
  CheckClaws(bytes);
  CheckClaws("2 30 claw_L claw_R " + bytes + "\n");
  CheckClaws("2 30 " + bytes + "\n");
  return 0;
}
