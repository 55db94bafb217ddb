// The material rules of the PBR shading: the eight constants of each of the
// thirteen material categories, the folders inside which PBR applies, the
// ordered rules that map a texture to a category and the categories of the
// chrome, oil and metal passes. Read from "Data/Custom/Materials.txt", or
// from the built-in text when the file is missing, empty or yields no rule or
// no folder.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qx::client::graphics {

inline constexpr int kMaterialCategoryCount = 13;

struct MaterialCategory {
  float metallic = 0.0f;
  float roughness = 0.8f;
  float specular = 0.5f;
  float normal = 0.0f;
  float emissive = 0.0f;
  float mask = 0.0f;
  float boost = 1.25f;
  float spot = 0.0f;
};

struct MaterialRule {
  std::string folder;
  std::string namePart;
  int category = 0;
};

struct MaterialTable {
  std::array<MaterialCategory, kMaterialCategoryCount> categories{};
  std::vector<MaterialRule> rules;
  // The chrome, oil and metal passes, in that order.
  std::array<int, 3> modeCategories{};
  std::vector<std::string> folders;
  int errors = 0;
  int lines = 0;
};

// The built-in rules text.
extern const char* const kDefaultMaterialsText;

MaterialTable ParseMaterialsText(std::string_view text);
// The index of a category name (any letter case; "none" and "off" give 0), or -1.
int FindMaterialCategory(std::string_view name);
// "\" becomes "/" and ASCII capitals are lowered.
std::string NormalizeMaterialName(std::string_view text);

// Loads the table once per run (later calls return at once) and logs its
// source and counts.
void LoadMaterialsTable();
const MaterialTable& GetMaterialTable();
// The categories as the shader's two arrays (metallic, roughness, specular,
// normal / emissive, mask, boost, spot), and the version raised per load.
const std::array<std::array<float, 4>, kMaterialCategoryCount>& MaterialCategoryArrayA();
const std::array<std::array<float, 4>, kMaterialCategoryCount>& MaterialCategoryArrayB();
uint32_t MaterialTableVersion();
// Forgets the loaded table (tests).
void ResetMaterialsTableForTest();

}  // namespace qx::client::graphics
