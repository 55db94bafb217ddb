// The terrain file decoders from arbitrary bytes: the bytes as every terrain
// file (wrapped, legacy or bitmap as they come), and the bytes repeated to the
// exact payload sizes inside valid wrappers, so the mapping and attribute
// rules run on them. A load may fail but never crash; what it leaves in the
// grid keeps the grid's own rules (attributes below 0x80, alpha 0..1, finite
// heights and light).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/DataFileHelpers.h"
#include "assets/DataFileCipher.h"
#include "platform/DataFileSystem.h"
#include "tests/support/GameFolderWriter.h"
#include "tests/support/MemoryDataFileSystem.h"
#include "tests/support/ModelFileWriter.h"
#include "tests/support/TerrainFileWriter.h"
#include "world/RuntimeSystems.h"
#include "world/TerrainFiles.h"
#include "world/TerrainGrid.h"
#include "world/WorldFileKeys.h"

namespace {

namespace world = qx::world;

void Fail(const char* what) {
  std::fprintf(stderr, "FuzzTerrainFiles: %s\n", what);
  std::abort();
}

// The input repeated (or cut) to n bytes; zeros for an empty input.
std::vector<uint8_t> Tiled(const std::vector<uint8_t>& input, size_t n) {
  std::vector<uint8_t> out(n, 0);
  if (!input.empty()) {
    for (size_t i = 0; i < n; ++i) out[i] = input[i % input.size()];
  }
  return out;
}

void UseTestKeys() {
  qx::client::SetXorMask3(qx::test::TestXorMask3());
  qx::assets::GetDataFileCipher().SetFixedKey(qx::test::TestModelCipherKey());
  world::WorldFileKeys keys;
  const auto& terrain = qx::test::TestTerrainScramble();
  keys.terrain = {terrain.key, terrain.seed, terrain.step};
  for (size_t i = 0; i < keys.attributeChecks.size(); ++i) {
    keys.attributeChecks[i] = {qx::test::TestAttributeChecks()[i].cell, qx::test::TestAttributeChecks()[i].value};
  }
  world::SetWorldFileKeys(keys);
}

void CheckGrid(bool attributesLoaded) {
  const world::TerrainGrid& grid = world::Terrain();
  for (size_t i = 0; i < static_cast<size_t>(world::kTerrainCells); ++i) {
    if (attributesLoaded && grid.TerrainAttributes[i] >= 0x80) Fail("a loaded attribute of 0x80 or more");
    if (grid.TerrainAttributes[i] > 0xFF) Fail("an attribute kept its high byte");
    if (!(grid.TerrainAlpha[i] >= 0.0f && grid.TerrainAlpha[i] <= 1.0f)) Fail("alpha outside 0..1");
    if (!std::isfinite(grid.TerrainHeights[i])) Fail("a height that is not finite");
    for (int c = 0; c < 3; ++c) {
      const float light = grid.TerrainBaseLight[i][static_cast<size_t>(c)];
      if (!(light >= 0.0f && light <= 1.0f)) Fail("base light outside 0..1");
      if (!std::isfinite(grid.TerrainLitLight[i][static_cast<size_t>(c)])) Fail("lit light that is not finite");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (bytes == nullptr) size = 0;
  const std::vector<uint8_t> input(bytes, bytes + size);
  UseTestKeys();
  world::ResetTerrainGrid();
  world::GetMapManager().WorldActive = size > 0 ? bytes[0] % 6 : 0;

  qx::test::MemoryDataFileSystem files;
  files.files["Data\\raw.map"] = input;
  files.files["Data\\raw.att"] = input;
  // Building the full-size files costs more than reading them, so each run
  // builds one of them, chosen by the input.
  const uint8_t choice = size > 1 ? bytes[1] : 0;
  const size_t attributeSize = (choice & 1) != 0 ? world::kTerrainAttributeLong : world::kTerrainAttributeShort;
  const char* attributePath = "Data\\raw.att";
  switch ((choice >> 1) % 3) {
    case 0:
      files.files["Data\\wrapped.map"] =
          qx::test::WrapTerrainPayload("MAP", 1, Tiled(input, world::kTerrainMappingMinimum), choice >> 3);
      break;
    case 1:
      files.files["Data\\wrapped.att"] = qx::test::WrapTerrainPayload("ATT", 1, Tiled(input, attributeSize), choice >> 3);
      attributePath = "Data\\wrapped.att";
      break;
    default:
      files.files["Data\\legacy.att"] = qx::test::LegacyTerrainFile(Tiled(input, attributeSize));
      attributePath = "Data\\legacy.att";
      break;
  }
  files.files["Data\\W\\TerrainHeight.OZB"] = input;
  files.files["Data\\X\\TerrainHeight.OZB"] = Tiled(input, world::kTerrainWideHeightMinimum);
  files.files["Data\\W\\TerrainLight.OZB"] = input;
  files.files["Data\\L\\TerrainLight.OZJ"] = input;
  qx::client::data::SetDataFileSystem(&files);

  std::vector<uint8_t> out;
  world::ReadTerrainFile("Data\\raw.map", 'M', 'A', 'P', 1, out);
  world::LoadTerrainMapping("Data\\raw.map");
  world::LoadTerrainMapping("Data\\wrapped.map");
  world::LoadTerrainAttribute("Data\\raw.att");
  CheckGrid(world::LoadTerrainAttribute(attributePath) != -1);
  world::LoadTerrainHeightFile("W\\TerrainHeight.bmp", false);
  world::LoadTerrainHeightFile("W\\TerrainHeight.bmp", true);
  world::LoadTerrainHeightFile("X\\TerrainHeight.bmp", true);
  world::LoadTerrainLight((choice & 0x80) != 0 ? "L\\TerrainLight.jpg" : "W\\TerrainLight.bmp");
  CheckGrid(false);
  std::string camera;
  world::ReadCameraAnglePositionFile("raw.map", camera);
  qx::client::data::SetDataFileSystem(nullptr);
  return 0;
}
