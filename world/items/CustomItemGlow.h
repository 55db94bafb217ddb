// The glow colours of custom items: per item type and per mesh, read once
// from Data\Custom\Talven21Glow.txt, and the built-in mesh glows of models
// 7900 and 7908. Lookups start from a model number; the left and right
// models of a registered claw item count as the claw item's own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qx::world {

inline constexpr char kGlowFilePath[] = "Data\\Custom\\Talven21Glow.txt";
// Files of this size or more are not read.
inline constexpr size_t kGlowFileLimit = 1048576;

struct GlowColor {
  float r = 0.0f, g = 0.0f, b = 0.0f;
};

struct GlowTable {
  std::unordered_map<int, GlowColor> itemColours;
  std::unordered_map<int, std::unordered_map<int, GlowColor>> meshColours;
};

// Adds the lines of a glow file's text (a later line wins).
void ReadGlowText(std::string_view text, GlowTable& table);
// The process-wide table; the first call reads kGlowFilePath.
GlowTable& GetGlowTable();
// Empties the table so the next GetGlowTable reads the file again (tests).
void ResetGlowTable();

// The glow colour of a part model times intensity; false (out unchanged)
// when the model has none.
bool GetCustomItemGlow(int model, float intensity, float out[3]);
// Whether the model has glows of its own per mesh, and the colour of one
// mesh times intensity ((0, 0, 0) for a mesh not listed).
bool HasCustomMeshGlow(int model);
bool GetCustomMeshGlow(int model, int mesh, float intensity, float out[3]);

}  // namespace qx::world
