// The terrain file decoders from arbitrary bytes, one kind of file a run,
// chosen by the second byte. Every run reads the bytes as that kind's file
// and inside a valid wrapper (the header, wrapper and cipher checks). Every decoder walks the whole 256 x 256 grid,
// which costs some 10 ms an input here, so one input in 32 (by a hash of all
// its bytes, so that any change of an input that decodes most likely makes
// one that does not, and the other way round) also decodes: the bytes as the
// file (wrapped, legacy or bitmap as they come), and for the mapping,
// attribute and wide height files the bytes repeated to the exact payload
// sizes inside valid wrappers, so their rules run on them. A load may fail but never crash; what it leaves in the grid
// keeps the grid's own rules (attributes below 0x80, alpha 0..1, finite
// heights and light).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "assets/DataFileCipher.h"
#include "platform/DataFileSystem.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tools/writers/GameFolderWriter.h"
#include "tests/support/MemoryDataFileSystem.h"
#include "tools/writers/ModelFileWriter.h"
#include "tools/writers/TerrainFileWriter.h"
#include "world/RuntimeSystems.h"
#include "world/TerrainFiles.h"
#include "world/TerrainGrid.h"
#include "world/WorldFileKeys.h"

namespace {

namespace world = qx::world;

using qx::fuzz::Fail;

// The input repeated (or cut) to n bytes; zeros for an empty input. Whole
// copies of what is already there, as the payloads are up to 192 KB.
std::vector<uint8_t> Tiled(const std::vector<uint8_t>& input, size_t n) {
  std::vector<uint8_t> out(n, 0);
  if (input.empty() || n == 0) return out;
  size_t filled = std::min(input.size(), n);
  std::memcpy(out.data(), input.data(), filled);
  while (filled < n) {
    const size_t step = std::min(filled, n - filled);
    std::memcpy(out.data() + filled, out.data(), step);
    filled += step;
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

// FNV-1a of the bytes.
uint32_t InputHash(const std::vector<uint8_t>& input) {
  uint32_t hash = 2166136261u;
  for (uint8_t byte : input) hash = (hash ^ byte) * 16777619u;
  return hash;
}

constexpr size_t kCells = static_cast<size_t>(world::kTerrainCells);

// The grid's rules for what the run's loads may have written.
void CheckAttributes(bool loaded) {
  const uint16_t* attributes = world::Terrain().TerrainAttributes.data();
  for (size_t i = 0; i < kCells; ++i) {
    if (loaded && attributes[i] >= 0x80) Fail("a loaded attribute of 0x80 or more");
    if (attributes[i] > 0xFF) Fail("an attribute kept its high byte");
  }
}

void CheckAlpha() {
  const float* alpha = world::Terrain().TerrainAlpha.data();
  for (size_t i = 0; i < kCells; ++i) {
    if (!(alpha[i] >= 0.0f && alpha[i] <= 1.0f)) Fail("alpha outside 0..1");
  }
}

void CheckHeights() {
  const float* heights = world::Terrain().TerrainHeights.data();
  for (size_t i = 0; i < kCells; ++i) {
    if (!std::isfinite(heights[i])) Fail("a height that is not finite");
  }
}

void CheckLight() {
  const float* base = world::Terrain().TerrainBaseLight.data()->data();
  const float* lit = world::Terrain().TerrainLitLight.data()->data();
  for (size_t i = 0; i < 3 * kCells; ++i) {
    if (!(base[i] >= 0.0f && base[i] <= 1.0f)) Fail("base light outside 0..1");
    if (!std::isfinite(lit[i])) Fail("lit light that is not finite");
  }
}

}  // namespace

QX_FUZZ_TARGET(FuzzTerrainFiles)(const uint8_t* bytes, size_t size) {
  if (bytes == nullptr) size = 0;
  const std::vector<uint8_t> input(bytes, bytes + size);
  UseTestKeys();
  qx::test::MemoryDataFileSystem files;
  qx::client::data::SetDataFileSystem(&files);
  const uint8_t choice = size > 1 ? bytes[1] : 0;
  const uint8_t seed = choice >> 3;
  const int kind = choice % 6;
  const bool decode = InputHash(input) % 32 == 0;

  static const char* const kMagic[] = {"MAP", "ATT", "MAP", "MAP", "MAP", "MAP"};
  const char* magic = kMagic[kind];
  // Past its header a file costs what it is long and is read alike, so a
  // run that does not decode reads at most the first 4 KB.
  const std::vector<uint8_t> read =
      decode ? input : std::vector<uint8_t>(input.begin(), input.begin() + std::min<size_t>(input.size(), 4096));
  files.files["Data\\raw.bin"] = read;
  files.files["Data\\wrapped.bin"] = qx::test::WrapTerrainPayload(magic, 1, read, seed);
  std::vector<uint8_t> out;
  world::ReadTerrainFile("Data\\raw.bin", magic[0], magic[1], magic[2], 1, out);
  world::ReadTerrainFile("Data\\wrapped.bin", magic[0], magic[1], magic[2], 1, out);
  if (!decode) {
    files.files["Data\\raw\\Camera_Angle_Position.bmd"] = read;
    std::string camera;
    world::ReadCameraAnglePositionFile("raw", camera);
    qx::client::data::SetDataFileSystem(nullptr);
    return 0;
  }

  world::ResetTerrainGrid();
  world::GetMapManager().WorldActive = size > 0 ? bytes[0] % 6 : 0;
  switch (kind) {
    case 0:
      files.files["Data\\wrapped.map"] =
          qx::test::WrapTerrainPayload("MAP", 1, Tiled(input, world::kTerrainMappingMinimum), seed);
      world::LoadTerrainMapping("Data\\raw.bin");
      CheckAlpha();
      world::LoadTerrainMapping("Data\\wrapped.map");
      CheckAlpha();
      break;
    case 1: {
      const size_t attributeSize = (seed & 1) != 0 ? world::kTerrainAttributeLong : world::kTerrainAttributeShort;
      const char* attributePath = "Data\\wrapped.att";
      if ((seed & 2) != 0) {
        files.files["Data\\legacy.att"] = qx::test::LegacyTerrainFile(Tiled(input, attributeSize));
        attributePath = "Data\\legacy.att";
      } else {
        files.files["Data\\wrapped.att"] = qx::test::WrapTerrainPayload("ATT", 1, Tiled(input, attributeSize), seed);
      }
      CheckAttributes(world::LoadTerrainAttribute("Data\\raw.bin") != -1);
      CheckAttributes(world::LoadTerrainAttribute(attributePath) != -1);
      break;
    }
    case 2:
      files.files["Data\\W\\TerrainHeight.OZB"] = input;
      world::LoadTerrainHeightFile("W\\TerrainHeight.bmp", (seed & 1) != 0);
      CheckHeights();
      break;
    case 3:
      files.files["Data\\X\\TerrainHeight.OZB"] = Tiled(input, world::kTerrainWideHeightMinimum);
      world::LoadTerrainHeightFile("X\\TerrainHeight.bmp", true);
      CheckHeights();
      break;
    case 4:
      // The light load also derives the normals and the lit light from the
      // heights and the light.
      files.files["Data\\W\\TerrainLight.OZB"] = input;
      files.files["Data\\L\\TerrainLight.OZJ"] = input;
      world::LoadTerrainLight((seed & 1) != 0 ? "L\\TerrainLight.jpg" : "W\\TerrainLight.bmp");
      CheckLight();
      break;
    default:
      // Heights as they come, narrow then wide.
      files.files["Data\\W\\TerrainHeight.OZB"] = input;
      world::LoadTerrainHeightFile("W\\TerrainHeight.bmp", false);
      CheckHeights();
      world::LoadTerrainHeightFile("W\\TerrainHeight.bmp", true);
      CheckHeights();
      break;
  }
  qx::client::data::SetDataFileSystem(nullptr);
  return 0;
}
