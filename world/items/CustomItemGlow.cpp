/*
 * Reads glow colours into two maps keyed by item type and answers colour queries that start from a
 * model number. The number goes through the claw mapping and has MODEL_ITEM subtracted to give the
 * key. The table is filled on first need and then shared by every lookup until a reset. The mesh
 * queries try the built-in colours before the table, while the item query uses the table alone.
 */
#include "world/items/CustomItemGlow.h"

#include <sstream>
#include <string>

#include "assets/ModelIdsBases.h"
#include "platform/DataFileSystem.h"
#include "world/items/MonkSystem.h"

namespace qx::world {

namespace {

// Sixteen groups of 512 types: the highest key ReadGlowText can form is 15 * 512 + 511 = 8191.
constexpr int kGlowItemTypes = 8192;

bool g_glowLoaded = false;

GlowTable& GlowTableStorage() {
  static GlowTable table;
  return table;
}

// The built-in mesh 0 glows of two earrings.
bool BuiltInMeshGlow(int model, GlowColor& colour) {
  if (model == 7900) colour = {85.0f / 255.0f, 95.0f / 255.0f, 225.0f / 255.0f};
  else if (model == 7908) colour = {1.0f, 192.0f / 255.0f, 96.0f / 255.0f};
  else return false;
  return true;
}

void ScaleGlow(const GlowColor& c, float intensity, float out[3]) {
  out[0] = c.r * intensity;
  out[1] = c.g * intensity;
  out[2] = c.b * intensity;
}

// The item type of a model number after the claw mapping, or -1.
int GlowItemType(int model) {
  const int t = GetMonkSystem().MapId(model) - assets::MODEL_ITEM;
  return t >= 0 && t < kGlowItemTypes ? t : -1;
}

}  // namespace

void ReadGlowText(std::string_view text, GlowTable& table) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string line(text.substr(start, end - start));
    // After the last line this passes the end of the text, which stops the loop.
    start = end + 1;
    if (line.size() >= 2 && line[0] == '/' && line[1] == '/') continue;
    int group = 0, index = 0, mesh = -1;
    float r = 0.0f, g = 0.0f, b = 0.0f, unused = 0.0f;
    // Fields are converted in order until one fails (an out-of-range number fails too).
    std::istringstream in(line);
    int fields = 0;
    if (in >> group) ++fields;
    if (fields == 1 && in >> index) ++fields;
    if (fields == 2 && in >> r) ++fields;
    if (fields == 3 && in >> g) ++fields;
    if (fields == 4 && in >> b) ++fields;
    if (fields == 5 && in >> unused) ++fields;
    // A failed conversion can still write 0 to mesh, so the field count, not the value, tells
    // whether a mesh was given.
    if (fields == 6 && in >> mesh) ++fields;
    // The unsigned casts turn negative numbers into huge ones, so one comparison rejects both ends
    // of the range. A blank line has no fields and drops out here too. A line starting "3 10"
    // gives type 3 * 512 + 10 = 1546.
    if (fields < 5 || static_cast<unsigned>(group) > 15u || static_cast<unsigned>(index) > 511u) continue;
    const int type = group * 512 + index;
    // Colours are taken as written, not divided by 255.
    if (fields == 7 && mesh >= 0) table.meshColours[type][mesh] = {r, g, b};
    else table.itemColours[type] = {r, g, b};
  }
}

GlowTable& GetGlowTable() {
  GlowTable& table = GlowTableStorage();
  if (g_glowLoaded) return table;
  // Set before the file is opened, so a missing or refused file leaves an empty table and is not
  // tried again until ResetGlowTable.
  g_glowLoaded = true;
  client::data::DataFileReader file;
  if (!file.Open(kGlowFilePath)) return table;
  const int size = file.Size();
  if (size < 1 || static_cast<size_t>(size) >= kGlowFileLimit) return table;
  std::string text(static_cast<size_t>(size), '\0');
  if (file.ReadExact(text.data(), size)) ReadGlowText(text, table);
  return table;
}

void ResetGlowTable() {
  GlowTableStorage() = GlowTable{};
  g_glowLoaded = false;
}

bool GetCustomItemGlow(int model, float intensity, float out[3]) {
  const int t = GlowItemType(model);
  if (t < 0) return false;
  const GlowTable& table = GetGlowTable();
  const auto found = table.itemColours.find(t);
  if (found == table.itemColours.end()) return false;
  ScaleGlow(found->second, intensity, out);
  return true;
}

bool HasCustomMeshGlow(int model) {
  const int mapped = GetMonkSystem().MapId(model);
  GlowColor builtIn;
  // Built-in glows are matched on the mapped model number, so they win over the file and answer
  // without loading it.
  if (BuiltInMeshGlow(mapped, builtIn)) return true;
  const int t = GlowItemType(model);
  return t >= 0 && GetGlowTable().meshColours.count(t) != 0;
}

// False leaves out unchanged and means the model has no mesh glows. A model that has them gives
// true for any mesh, with black for one that has no colour.
bool GetCustomMeshGlow(int model, int mesh, float intensity, float out[3]) {
  const int mapped = GetMonkSystem().MapId(model);
  GlowColor colour;
  if (BuiltInMeshGlow(mapped, colour)) {
    if (mesh == 0) ScaleGlow(colour, intensity, out);
    else out[0] = out[1] = out[2] = 0.0f;
    return true;
  }
  const int t = GlowItemType(model);
  if (t < 0) return false;
  const GlowTable& table = GetGlowTable();
  const auto found = table.meshColours.find(t);
  if (found == table.meshColours.end()) return false;
  const auto meshColour = found->second.find(mesh);
  if (meshColour == found->second.end()) {
    out[0] = out[1] = out[2] = 0.0f;
    return true;
  }
  ScaleGlow(meshColour->second, intensity, out);
  return true;
}

}  // namespace qx::world
