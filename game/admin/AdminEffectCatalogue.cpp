/*
 * Turns a model or texture number into a readable name by searching a table sorted by number for
 * the nearest row at or below it.
 */
#include "game/admin/AdminEffectCatalogue.h"

#include <algorithm>
#include <vector>

namespace qx::game {

namespace {

using NumberSorted = std::vector<AdminNamedNumber>;

NumberSorted SortByNumber(const AdminNamedTable& table) {
  NumberSorted rows(table.rows, table.rows + table.count);
  // Stable, so rows that share a number keep their table order, and the lookup picks the last of
  // them.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const AdminNamedNumber& a, const AdminNamedNumber& b) { return a.number < b.number; });
  return rows;
}

std::string NameAtOrBelow(const NumberSorted& rows, int number) {
  constexpr int kMaxOffset = 511;
  // The last row whose number is not above the value.
  const auto above = std::upper_bound(rows.begin(), rows.end(), number,
                                      [](int value, const AdminNamedNumber& row) { return value < row.number; });
  if (above == rows.begin()) return "#" + std::to_string(number);
  const AdminNamedNumber& row = *(above - 1);
  // A row at 100 names 105 as its name with "+5"; 611 is still in reach, 612 gives "#612".
  const int difference = number - row.number;
  if (difference == 0) return row.name;
  if (difference <= kMaxOffset) return std::string(row.name) + "+" + std::to_string(difference);
  return "#" + std::to_string(number);
}

}  // namespace

std::string SymbolicNameIn(const AdminNamedTable& table, int number) {
  return NameAtOrBelow(SortByNumber(table), number);
}

std::string GetSymbolicName(SymbolTable table, int number) {
  // Sorted once, on first use; a later change of the tables would not show.
  static const NumberSorted models = SortByNumber(AdminModelNameTable());
  static const NumberSorted textures = SortByNumber(AdminTextureNameTable());
  return NameAtOrBelow(table == SymbolTable::kModel ? models : textures, number);
}

}  // namespace qx::game
