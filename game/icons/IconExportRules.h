// The rules of the item icon export, apart from any drawing: what the
// "/exporticones" command asks for, the jobs of every item, the transparent
// pixel recovered from a white and a black draw, the bounding box, the file
// names and the lines of the index file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qx::game::icons {

inline constexpr int kDefaultIconSize = 160, kMinIconSize = 48, kMaxIconSize = 400;
inline constexpr const char* kIconIndexHeader = "arquivo;grupo;indice;nivel;exc;nome;largura;altura\n";

// The command's words: not the command at all, or its mode and icon size.
struct IconExportRequest {
  bool isCommand = false;
  bool missingOnly = false;  // "faltando": only the on-demand items
  int size = kDefaultIconSize;
};
IconExportRequest ParseIconExportCommand(const std::string& text);

struct IconJob {
  int type = 0, level = 0;
  uint8_t excellent = 0;
  bool operator==(const IconJob&) const = default;
};

// An item of the item table as the job list sees it.
struct IconItemInfo {
  bool exists = false;  // a record with a name
  int width = 0, height = 0;
};
using IconItemLookup = std::function<IconItemInfo(int type)>;

// A row of the on-demand model table: the item type, the model file's folder
// and base name, and the folder of its textures.
struct OnDemandIconModel {
  int type = 0;
  const char* modelFolder = "";
  const char* modelFile = "";
  const char* textureFolder = "";
};
const std::vector<OnDemandIconModel>& OnDemandIconModels();
// The 28 types of the on-demand model table.
const std::vector<int>& OnDemandIconTypes();
bool IsOnDemandIconType(int type);
// Every job of the item table (only the on-demand types when missingOnly).
std::vector<IconJob> BuildIconJobList(const IconItemLookup& lookup, bool missingOnly);

// One pixel from its sums on white and on black: RGBA.
struct IconPixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;
};
IconPixel RecoverIconPixel(const uint8_t white[3], const uint8_t black[3]);

// "g-i.png", "g-i_l.png", "g-i_l_e.png".
std::string IconFileName(const IconJob& job);
std::string IconIndexLine(const std::string& file, const IconJob& job, const std::string& name, int width, int height);
std::string IconEmptyIndexLine(const IconJob& job, const std::string& name, int width, int height);

// The box of pixels with alpha above 8 in a square RGBA image (rows top
// first), grown by 2 on each side and kept in the square; false when empty.
struct IconBox {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
};
bool FindIconBox(const std::vector<uint8_t>& rgba, int square, IconBox& box);

}  // namespace qx::game::icons
