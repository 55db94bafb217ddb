// The render group record of an item type (40 bytes, the layout of the custom
// data pack) and the parsers of the two render-group text files: recipe
// numbers ("Data\Custom\Talven21Effect.txt") and group records
// ("Data\Custom\Talven21RenderMesh.txt").
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qx::assets {

inline constexpr size_t kGroupRecordBytes = 40;
inline constexpr size_t kRecipeLinkBytes = 8;
inline constexpr const char* kRecipeFile = "Data\\Custom\\Talven21Effect.txt";
inline constexpr const char* kGroupFile = "Data\\Custom\\Talven21RenderMesh.txt";
inline constexpr size_t kRenderGroupFileMaxBytes = 0xFFFFF;

struct GroupRecord {
  int32_t Type = 0;
  int32_t GroupId = 0;
  int32_t RenderFlag = 2;
  int32_t Texture = -1;
  uint32_t Color = 0xFFFFFFFF;
  int32_t RenderType = -1;
  float Luminosity = 1.0f;
  float TimeEffect = -1.0f;
  float TimeTexture = -1.0f;
  int32_t GlowLevel = 1;

  bool operator==(const GroupRecord&) const = default;
};

struct RenderGroupLink {
  int32_t Type = -1;
  int32_t Recipe = -1;
};

// Reads one record of kGroupRecordBytes bytes field by field.
GroupRecord DecodeGroupRecord(const uint8_t* bytes);
void EncodeGroupRecord(const GroupRecord& record, uint8_t* bytes);
RenderGroupLink DecodeRecipeLink(const uint8_t* bytes);

// The lines of the recipe file that scan as three integers in range, in
// file order; other lines are skipped one by one.
std::vector<RenderGroupLink> ParseRecipeFile(std::string_view text);

// One valid line of the group file: the record (its Texture not yet set) and
// the texture file name ("-1" for none).
struct GroupFileLine {
  GroupRecord record;
  std::string textureFile;
};
// The valid lines of the group file in file order; bad lines (an empty
// quoted texture name among them) are skipped.
std::vector<GroupFileLine> ParseGroupFile(std::string_view text);

// 0xFF000000 + blue, green and red bytes; 0 when red is below 0.
uint32_t GroupColor(float red, float green, float blue);

}  // namespace qx::assets
