/*
 * Turns the text of the materials table into categories, folders, rules and mode choices, and
 * keeps the one installed table. LoadMaterialsTable reads the file once, ParseMaterialsText splits
 * it into lines and tokens, ParseLine stores each entry, and Install publishes the result with its
 * packed arrays and a new version. A bad line is counted and passed over without stopping the
 * parse. Before the first load the getters return an empty state with version 0.
 */
#include "graphics/postprocess/MaterialRules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/DataFileSystem.h"
#include "graphics/postprocess/PostProcessLog.h"

namespace qx::client::graphics {

namespace {

constexpr const char* kMaterialsPath = "Data/Custom/Materials.txt";

// The position is the category number used throughout, so Metal is 2 and Fabric is 8. Changing the
// order would change what stored numbers mean.
constexpr std::array<const char*, kMaterialCategoryCount> kCategoryNames = {
    "Nenhum", "Default", "Metal", "Stone", "Snow", "Ice", "Wood", "Leather", "Fabric", "Skin", "Glass", "Energy", "Magic"};

struct FieldRange {
  float low;
  float high;
};
// One range for each number of a category line, in the order written. A second number of 0.01 is
// raised to 0.05, and a seventh of 5 is lowered to 3.
constexpr std::array<FieldRange, 8> kFieldRanges = {
    {{0.0f, 1.0f}, {0.05f, 1.0f}, {0.0f, 1.0f}, {0.0f, 2.0f}, {0.0f, 2.0f}, {0.0f, 1.0f}, {1.0f, 3.0f}, {0.0f, 0.5f}}};

// a and b repeat the table's categories as groups of four floats; Install fills them together with
// the table so they agree.
struct LoadedMaterials {
  bool loaded = false;
  MaterialTable table;
  std::array<std::array<float, 4>, kMaterialCategoryCount> a{};
  std::array<std::array<float, 4>, kMaterialCategoryCount> b{};
  uint32_t version = 0;
};

// A static inside the function is built on first use, so the order in which other globals start up
// does not matter.
LoadedMaterials& Loaded() {
  static LoadedMaterials loaded;
  return loaded;
}

// Changes only ASCII letters, so the result does not depend on the locale and other bytes pass
// through.
std::string Lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// The tokens are views into the line and last only as long as its text. Runs of spaces and tabs
// give no empty tokens.
std::vector<std::string_view> Tokens(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

// A whole token as a finite decimal number.
bool ParseFiniteNumber(std::string_view token, float& out) {
  // strtod needs a terminating zero, which a view into the file's text does not have.
  const std::string text(token);
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // The number must use up the whole token, so "0.5x" is refused, as are "inf" and "nan".
  if (end != text.c_str() + text.size() || !std::isfinite(value)) return false;
  out = static_cast<float>(value);
  return true;
}

// Expects at least one token. An unknown keyword or a wrong number of tokens gives false.
bool ParseLine(const std::vector<std::string_view>& t, MaterialTable& table) {
  const std::string_view keyword = t[0];
  if (keyword == "category" && t.size() == 10) {
    const int index = FindMaterialCategory(t[1]);
    // Category 0 means no material and takes no values, though rules and modes below may name it.
    if (index < 1 || index > 12) return false;
    // All eight numbers are read before the table is touched, so a bad one leaves the category as
    // it was.
    std::array<float, 8> values{};
    for (size_t i = 0; i < 8; ++i) {
      if (!ParseFiniteNumber(t[i + 2], values[i])) return false;
      values[i] = std::clamp(values[i], kFieldRanges[i].low, kFieldRanges[i].high);
    }
    table.categories[static_cast<size_t>(index)] =
        MaterialCategory{values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7]};
    return true;
  }
  if (keyword == "rule" && t.size() == 4) {
    const int index = FindMaterialCategory(t[3]);
    if (index < 0) return false;
    // Kept in file order, because the first fitting rule wins; a narrow rule must stand above a
    // broad one.
    table.rules.push_back(MaterialRule{NormalizeMaterialName(t[1]), NormalizeMaterialName(t[2]), index});
    return true;
  }
  if (keyword == "mode" && t.size() == 3) {
    const std::string pass = NormalizeMaterialName(t[1]);
    const int index = FindMaterialCategory(t[2]);
    if (index < 0) return false;
    int slot = -1;
    if (pass == "chrome") slot = 0;
    if (pass == "oil") slot = 1;
    if (pass == "metal") slot = 2;
    if (slot < 0) return false;
    table.modeCategories[static_cast<size_t>(slot)] = index;
    return true;
  }
  if (keyword == "folders" && t.size() >= 2) {
    // Folders add up over several lines instead of replacing one another.
    for (size_t i = 1; i < t.size(); ++i) table.folders.push_back(NormalizeMaterialName(t[i]));
    return true;
  }
  return false;
}

void Install(MaterialTable table) {
  LoadedMaterials& l = Loaded();
  l.table = std::move(table);
  for (size_t i = 0; i < l.table.categories.size(); ++i) {
    const MaterialCategory& c = l.table.categories[i];
    l.a[i] = {c.metallic, c.roughness, c.specular, c.normal};
    l.b[i] = {c.emissive, c.mask, c.boost, c.spot};
  }
  // Raised on each install, so a holder of older values can see that they are out of date.
  ++l.version;
}

}  // namespace

// Ignores case: "METAL" gives 2, and "Nenhum", "none" and "off" give 0. Unknown names give -1,
// which callers must test before using the number as an index.
int FindMaterialCategory(std::string_view name) {
  const std::string lowered = Lowered(name);
  for (size_t i = 0; i < kCategoryNames.size(); ++i) {
    if (lowered == Lowered(kCategoryNames[i])) return static_cast<int>(i);
  }
  if (lowered == "none" || lowered == "off") return 0;
  return -1;
}

std::string NormalizeMaterialName(std::string_view text) {
  std::string out = Lowered(text);
  // Both slash styles become one, so "Object1\Wood" and "object1/wood" compare equal.
  std::replace(out.begin(), out.end(), '\\', '/');
  return out;
}

MaterialTable ParseMaterialsText(std::string_view text) {
  MaterialTable table;
  size_t start = 0;
  // The bound includes the text's size, so empty text or text ending in a newline gives one last
  // empty line, which is not counted.
  while (start <= text.size()) {
    const size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const size_t comment = line.find('#');
    // A # cuts the rest of the line, even inside a token.
    if (comment != std::string_view::npos) line = line.substr(0, comment);
    const std::vector<std::string_view> tokens = Tokens(line);
    if (!tokens.empty()) {
      // Counts only lines that hold tokens, so errors is never more than lines.
      ++table.lines;
      if (!ParseLine(tokens, table)) ++table.errors;
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return table;
}

void LoadMaterialsTable() {
  LoadedMaterials& l = Loaded();
  if (l.loaded) return;
  l.loaded = true;
  std::vector<uint8_t> bytes;
  const bool fromFile = data::ReadDataFile(kMaterialsPath, bytes) && !bytes.empty();
  MaterialTable table = fromFile ? ParseMaterialsText(std::string_view(reinterpret_cast<const char*>(bytes.data()),
                                                                       bytes.size()))
                                 : ParseMaterialsText(kDefaultMaterialsText);
  // Without rules nothing is matched, and without folders no texture qualifies, so either lack
  // replaces the whole table and not just the empty part.
  if (table.rules.empty() || table.folders.empty()) {
    WritePostProcessLog("[Vizevovu324] Materials.txt sem regras/pastas (erros=%d); usando a tabela embutida",
                        table.errors);
    table = ParseMaterialsText(kDefaultMaterialsText);
  }
  // The counts are taken now because Install receives the table by move.
  const int lines = table.lines;
  const int rules = static_cast<int>(table.rules.size());
  const int folders = static_cast<int>(table.folders.size());
  const int errors = table.errors;
  Install(std::move(table));
  WritePostProcessLog("[Vizevovu324] materials source=%s lines=%d rules=%d folders=%d errors=%d",
                      fromFile ? kMaterialsPath : "embutida", lines, rules, folders, errors);
}

const MaterialTable& GetMaterialTable() { return Loaded().table; }

const std::array<std::array<float, 4>, kMaterialCategoryCount>& MaterialCategoryArrayA() { return Loaded().a; }

const std::array<std::array<float, 4>, kMaterialCategoryCount>& MaterialCategoryArrayB() { return Loaded().b; }

uint32_t MaterialTableVersion() { return Loaded().version; }

// Keeps the version across the reset, so the next load gives a higher one: after version 1, a
// reset and a load give 2, not 1 again.
void ResetMaterialsTableForTest() {
  const uint32_t version = Loaded().version;
  Loaded() = LoadedMaterials{};
  Loaded().version = version;
}

}  // namespace qx::client::graphics
