// The material map file on a real context: a generated file of the exact
// size loads into the texture array with its log line, one byte longer or a
// wrong layer count is refused, and unit 8 gets back what it held.
#include "graphics/postprocess/MaterialMaps.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "graphics/GL.h"
#include "platform/GamePathResolver.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TempGameFolder.h"

namespace qx::client::graphics {
namespace material_maps_test {

// Writes generated map files into a temporary game folder, loads them and checks the ready flag,
// the log and the texture bindings. MapFile builds the bytes: an 8-byte mark, then width, height
// and layer count as little-endian 32-bit values at offsets 8, 12 and 16 (512 becomes 00 02 00
// 00), then a fill of 0x80. The layer count changes only the header and not the length, so a test
// can get one wrong while the other stays right.
std::vector<uint8_t> MapFile(uint32_t layers, size_t extra) {
  std::vector<uint8_t> bytes(kMaterialMapFileBytes + extra, 0x80);
  std::memcpy(bytes.data(), "XEVMAT02", 8);
  const uint32_t fields[3] = {512, 512, layers};
  for (int f = 0; f < 3; ++f) {
    for (int b = 0; b < 4; ++b) bytes[8 + static_cast<size_t>(f) * 4 + static_cast<size_t>(b)] = static_cast<uint8_t>(fields[f] >> (8 * b));
  }
  return bytes;
}

class MaterialMapFile : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!gl_.Ready()) GTEST_FAIL() << "no OpenGL display available";
    data::ClearPathCache();
    ReleaseMaterialMaps();
  }
  void TearDown() override {
    // TearDown also runs after a failed SetUp, and without a context there is nothing to release
    // the maps from.
    if (gl_.Ready()) ReleaseMaterialMaps();
    data::ClearPathCache();
  }
  std::string Log() const {
    return folder_.Exists("Data/Engine/PostProcess.log") ? folder_.ReadText("Data/Engine/PostProcess.log") : "";
  }
  test::GLTestContext gl_;
  test::TempGameFolder folder_;
};

TEST_F(MaterialMapFile, AFileOfTheExactSizeLoadsAndUnitEightIsPutBack) {
  folder_.WriteFile(kMaterialMapsPath, MapFile(18, 0));
  GLuint before = 0;
  glGenTextures(1, &before);
  glActiveTexture(GL_TEXTURE0 + 8);
  glBindTexture(GL_TEXTURE_2D_ARRAY, before);
  // Unit 0 is made active before the load, so the check below shows that the loader gives the
  // active unit back after working on another.
  glActiveTexture(GL_TEXTURE0);
  LoadMaterialMaps();
  EXPECT_TRUE(MaterialMapsReady());
  EXPECT_NE(Log().find("[Ostrel318] material maps allocation ready=1, 512x512x18 RGBA8 mipmapped"), std::string::npos)
      << Log();
  GLint active = 0;
  glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
  EXPECT_EQ(active, GL_TEXTURE0);
  RestoreMaterialMapsBinding();
  glActiveTexture(GL_TEXTURE0 + 8);
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D_ARRAY, &bound);
  glActiveTexture(GL_TEXTURE0);
  EXPECT_EQ(static_cast<GLuint>(bound), before);
  glDeleteTextures(1, &before);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(MaterialMapFile, AnotherSizeOrLayerCountLeavesTheMapsUnavailable) {
  struct Case {
    const char* name;
    uint32_t layers;
    size_t extra;
  };
  // Each case breaks one condition: the first has the right header with one byte too many, the
  // second the accepted length with 17 in the header.
  for (const Case& c : {Case{"one byte longer", 18, 1}, Case{"17 layers", 17, 0}}) {
    ReleaseMaterialMaps();
    folder_.WriteFile(kMaterialMapsPath, MapFile(c.layers, c.extra));
    data::ClearPathCache();
    LoadMaterialMaps();
    EXPECT_FALSE(MaterialMapsReady()) << c.name;
    RestoreMaterialMapsBinding();
  }
  const std::string log = Log();
  const std::string line = "[Ostrel318] material maps unavailable; using316 surface fallback";
  size_t count = 0;
  for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++count;
  // One line for each refused file: the second refusal is logged too.
  EXPECT_EQ(count, 2u) << log;
  EXPECT_EQ(log.find("ready="), std::string::npos);
}

}  // namespace material_maps_test
}  // namespace qx::client::graphics
