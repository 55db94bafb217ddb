// The admin tool's constant name tables: per effect family the catalogue of
// types worth trying (sprites, particles, effects, joints, sorted by name),
// and the symbolic names of model and texture numbers.
#pragma once

#include <cstddef>
#include <string>

namespace qx::game {

struct AdminNamedNumber {
  const char* name;
  int number;
};

struct AdminNamedTable {
  const AdminNamedNumber* rows;
  size_t count;
};

// Families 0 sprite, 1 particle (texture numbers), 2 effect (model numbers),
// 3 joint (texture numbers); none for any other family.
AdminNamedTable GetAdminEffectFamily(int family);
AdminNamedTable AdminModelNameTable();
AdminNamedTable AdminTextureNameTable();

enum class SymbolTable { kModel, kTexture };
// The name of a number: the nearest row at or below it by name, "+n" when
// 1 … 511 above it, "#n" when there is none that near.
std::string GetSymbolicName(SymbolTable table, int number);
// The same over any table (sorted by number on each call).
std::string SymbolicNameIn(const AdminNamedTable& table, int number);

}  // namespace qx::game
