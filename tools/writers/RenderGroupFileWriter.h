// Writes the two render-group text files: recipe lines
// ("Data\Custom\Talven21Effect.txt") and group record lines
// ("Data\Custom\Talven21RenderMesh.txt"), plus 40-byte pack group records.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qx::test {

struct GroupLineFields {
  int group = 12;
  int index = 29;
  int groupId = 0;
  int renderFlag = 2;
  std::string texture = "-1";
  std::string red = "1.0", green = "0.5", blue = "0.0";
  std::string luminosity = "1.0";
  int renderType = -1;
  std::string timeEffect = "0";
  std::string timeTexture = "0";
  int glowLevel = 1;
};

class RenderGroupFileWriter {
 public:
  RenderGroupFileWriter& Group(const GroupLineFields& f);
  RenderGroupFileWriter& Recipe(int group, int index, int recipe, std::string_view trailer = "");
  RenderGroupFileWriter& Line(std::string_view line);
  std::string Text() const { return text_; }

 private:
  std::string text_;
};

// One plain 40-byte pack record.
std::vector<uint8_t> GroupPackRecord(int32_t type, int32_t groupId, int32_t renderFlag, int32_t glowLevel);

}  // namespace qx::test
