/*
 * Parses the wing effect text line by line into entries grouped by item type, and keeps one table
 * for the process. GetWingFxTable triggers the read on first use, LoadWingFxFile checks the size
 * and logs the outcome, and ReadWingFxText does the parsing. A line that cannot be used is skipped
 * without stopping the rest.
 */
#include "world/items/WingFxTable.h"

#include <iomanip>
#include <sstream>

#include "app/DebugConsole.h"
#include "platform/ClientLogWrite.h"
#include "platform/DataFileSystem.h"

namespace qx::world {

namespace {

// A sprite texture name stays inside the wing texture folder.
bool IsPlainWingTextureName(const std::string& name) {
  return !name.empty() && name.find_first_of("\\/:") == std::string::npos && name.find("..") == std::string::npos;
}

// Records that a read was tried, not that it succeeded.
bool g_wingFxLoaded = false;

WingFxTable& WingFxTableStorage() {
  static WingFxTable table;
  return table;
}

}  // namespace

WingFxReadCounts ReadWingFxText(std::string_view text, WingFxTable& table) {
  WingFxReadCounts counts;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    // Steps over the line break; after a last line without one, start passes the end of the text
    // and the loop stops.
    start = end + 1;
    if (line.size() >= 2 && line[0] == '/' && line[1] == '/') continue;
    std::istringstream in{std::string(line)};
    int group = 0, index = 0;
    WingFxEntry entry;
    std::string size, red, green, blue;
    in >> group >> index >> entry.bone >> entry.lowestLevel >> entry.highestLevel >>
        std::quoted(entry.textureName) >> std::quoted(size) >> std::quoted(red) >> std::quoted(green) >>
        std::quoted(blue);
    // Blank and incomplete lines end up here and are skipped without being counted.
    if (in.fail()) continue;
    // The unsigned casts turn negative numbers into large ones, so one comparison checks both ends
    // of the range.
    if (static_cast<unsigned>(group) > 15u || static_cast<unsigned>(index) > 511u || entry.bone < 0) continue;
    if (!ParseFxExpr(size, entry.size) || !ParseFxExpr(red, entry.red) || !ParseFxExpr(green, entry.green) ||
        !ParseFxExpr(blue, entry.blue)) {
      ++counts.invalidExpressions;
      continue;
    }
    if (!IsPlainWingTextureName(entry.textureName)) {
      ++counts.refusedNames;
      continue;
    }
    entry.textureIndex = kWingFxNoTexture;
    // The key is the item type: group 3, index 5 gives 3 × 512 + 5 = 1541. The index limit of 511
    // keeps groups from overlapping.
    table[group * 512 + index].push_back(std::move(entry));
  }
  return counts;
}

// Appends to what the table already holds, so loading the same file twice doubles its entries. The
// logged totals cover the whole table.
bool LoadWingFxFile(const std::string& path, WingFxTable& table) {
  client::data::DataFileReader file;
  if (!file.Open(path)) return false;
  const int size = file.Size();
  if (size < 1 || static_cast<size_t>(size) >= kWingFxFileLimit) return false;
  std::string text(static_cast<size_t>(size), '\0');
  if (!file.ReadExact(text.data(), size)) return false;
  const WingFxReadCounts counts = ReadWingFxText(text, table);
  size_t entries = 0;
  for (const auto& item : table) entries += item.second.size();
  ClientLogWrite("[WingFx] %s: %zu wing effects of %zu items\r\n", path.c_str(), entries, table.size());
  if (counts.invalidExpressions > 0) {
    DebugConsoleWrite(GetDebugConsole(), 3, "[TV21WINGFX] %d linhas com expressao invalida",
                      counts.invalidExpressions);
    ClientLogWrite("[WingFx] %s: %d lines with an invalid expression skipped\r\n", path.c_str(),
                   counts.invalidExpressions);
  }
  if (counts.refusedNames > 0)
    ClientLogWrite("[WingFx] %s: %d lines skipped, their texture name holds a separator or \"..\"\r\n",
                   path.c_str(), counts.refusedNames);
  return true;
}

WingFxTable& GetWingFxTable() {
  WingFxTable& table = WingFxTableStorage();
  if (!g_wingFxLoaded) {
    // Set before the read, so a missing file is not opened again on each call; ResetWingFxTable
    // allows another try.
    g_wingFxLoaded = true;
    LoadWingFxFile(kWingFxPath, table);
  }
  return table;
}

void ResetWingFxTable() {
  // Empties the same table object, so references to the table stay valid but those to its entries
  // do not.
  WingFxTableStorage().clear();
  g_wingFxLoaded = false;
}

}  // namespace qx::world
