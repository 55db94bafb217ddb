/*
 * Builds the files of a game world in memory and writes sample worlds from them. The payload
 * functions lay out ground tiles, attributes, heights, light and objects; separate steps then
 * scramble them or wrap them in a cipher container. Both world writers fill 256 x 256 grids
 * indexed y * 256 + x, pass them through those functions and store the results under one folder,
 * together with tile textures. The scramble values and check cells come from shared test tables,
 * so a reader must be given the same tables. The fuzz seeds reuse the payload functions, mostly
 * without the outer layer.
 */
#include "tools/writers/TerrainFileWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "tools/writers/ByteWriter.h"
#include "tools/writers/DataFileScrambler.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/ModelFileWriter.h"
#include "tools/writers/MonsterModelFixtures.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

namespace terrain_file_writer {

// The 14-byte file header and 40-byte info header of a bottom-up bitmap.
void BitmapHeaders(ByteWriter& out, uint32_t dataOffset, uint16_t bitsPerPixel) {
  const uint32_t pixelBytes = static_cast<uint32_t>(kCells) * (bitsPerPixel / 8u);
  // Size and offset count from "BM", not from the four zero bytes the callers put in front of it.
  out.Bytes("BM").U32(dataOffset + pixelBytes).U32(0).U32(dataOffset);
  out.U32(40).U32(256).U32(256).U16(1).U16(bitsPerPixel).U32(0).U32(pixelBytes).U32(2835).U32(2835);
  // An 8-bit bitmap announces 256 palette entries, which the caller must write next; a 24-bit one
  // has none.
  out.U32(bitsPerPixel == 8 ? 256 : 0).U32(0);
}

}  // namespace terrain_file_writer

const WorldScrambleValues& TestTerrainScramble() {
  static const WorldScrambleValues values{{0x6Bu, 0x12u, 0xC7u, 0x3Au, 0x95u, 0x08u, 0xE4u, 0x5Fu, 0x21u, 0xBCu,
                                           0x70u, 0x9Du, 0x46u, 0xF3u, 0x2Eu, 0x81u},
                                          0xA5u,
                                          0x3Du};
  return values;
}

// These differ from the terrain values, so an object file cannot be read back with the terrain
// set.
const WorldScrambleValues& TestObjectScramble() {
  static const WorldScrambleValues values{{0x19u, 0xE2u, 0x5Cu, 0x83u, 0x4Fu, 0xB6u, 0x0Au, 0xD7u, 0x68u, 0x31u,
                                           0xAEu, 0x75u, 0xC0u, 0x2Bu, 0x94u, 0x5Eu},
                                          0x5Eu,
                                          0x7Du};
  return values;
}

const std::array<AttributeCheckValue, 5>& TestAttributeChecks() {
  // The place in this list is the world number, 0 to 4. A cell is y * 256 + x: 33410 is x 130, y
  // 130, and 32896 is x 128, y 128.
  static const std::array<AttributeCheckValue, 5> checks{
      {{33410, 0x01}, {33411, 0x01}, {32896, 0x01}, {40000, 0x05}, {41234, 0x04}}};
  return checks;
}

std::vector<uint8_t> ScrambleWorldBytes(const WorldScrambleValues& key, const std::vector<uint8_t>& plain) {
  std::vector<uint8_t> out(plain.size());
  uint8_t running = key.seed;
  for (size_t i = 0; i < plain.size(); ++i) {
    // The sum wraps at 256 before the key byte is applied. With a running value of 10, plain byte
    // 5, key byte 1 and step 3, the output is 15 ^ 1 = 14 and the next running value 17.
    out[i] = static_cast<uint8_t>(static_cast<uint8_t>(running + plain[i]) ^ key.key[i % 16]);
    // Taken from the scrambled byte, which a reader also has, so it can follow the same chain. A
    // changed byte therefore also affects how the next one is read.
    running = static_cast<uint8_t>(out[i] + key.step);
  }
  return out;
}

std::vector<uint8_t> WrapTerrainPayload(const char* magic, uint8_t version, const std::vector<uint8_t>& payload,
                                        uint8_t cipherIndex) {
  ByteWriter out;
  // Exactly three characters are taken, so magic must have at least three. These four bytes stay
  // plain in front of the container.
  out.Bytes(std::string_view(magic, 3)).U8(version);
  std::vector<uint8_t> bytes = out.Take();
  const std::vector<uint8_t> container = MakeCipherContainer(payload, cipherIndex, cipherIndex, TestPayloadKey());
  bytes.insert(bytes.end(), container.begin(), container.end());
  return bytes;
}

std::vector<uint8_t> LegacyTerrainFile(const std::vector<uint8_t>& payload) {
  return ScrambleWorldBytes(TestTerrainScramble(), payload);
}

std::vector<uint8_t> TerrainMappingPayload(const TerrainMappingSpec& spec) {
  std::vector<uint8_t> bytes{0, spec.mapNumber};
  // The order of the planes is part of the format. With full planes the payload is 2 + 3 * 65536 =
  // 196610 bytes.
  for (const std::vector<uint8_t>* plane : {&spec.layer1, &spec.layer2, &spec.alpha}) {
    bytes.insert(bytes.end(), plane->begin(), plane->end());
  }
  return bytes;
}

std::vector<uint8_t> TerrainAttributePayload(const TerrainAttributeSpec& spec) {
  ByteWriter out;
  // The map number sits between the first and second header bytes, not after all three.
  out.U8(spec.header[0]).U8(spec.mapNumber).U8(spec.header[1]).U8(spec.header[2]);
  for (uint16_t cell : spec.cells) {
    if (spec.longForm) {
      out.U16(cell);
    } else {
      // The short form keeps the low byte only: 0x0104 is written as 0x04.
      out.U8(static_cast<uint8_t>(cell));
    }
  }
  std::vector<uint8_t> bytes = out.Take();
  // The mask starts at byte 0, so the four header bytes are scrambled too and a reader has to
  // unmask before it can check them.
  ScrambleXor3(bytes, 0, bytes.size(), TestXorMask3());
  return bytes;
}

std::vector<uint16_t> CheckedAttributeCells(int world, uint16_t fill) {
  std::vector<uint16_t> cells(kCells, fill);
  // Any other world has no check cell and keeps the plain fill.
  if (world >= 0 && world < 5) {
    const AttributeCheckValue& check = TestAttributeChecks()[static_cast<size_t>(world)];
    // The check value replaces the fill instead of being added to it, so flags set later must be
    // OR-ed in to keep it.
    cells[check.cell] = check.value;
  }
  return cells;
}

std::vector<uint8_t> TerrainHeightBitmap(const std::vector<uint8_t>& pixels) {
  ByteWriter out;
  out.Fill(0, 4);
  // 14 + 40 header bytes, 1024 of palette and 2 of padding make the offset 1080.
  terrain_file_writer::BitmapHeaders(out, 1080, 8);
  // A grey palette in which entry i is the shade i, so the pixel value is also the colour seen.
  for (int i = 0; i < 256; ++i) out.U8(static_cast<uint8_t>(i)).U8(static_cast<uint8_t>(i)).U8(static_cast<uint8_t>(i)).U8(0);
  out.Fill(0, 2);
  std::vector<uint8_t> bytes = out.Take();
  // Rows go out as given, and a bottom-up bitmap starts with its lowest row, so grid row 0 is the
  // bottom of the picture.
  bytes.insert(bytes.end(), pixels.begin(), pixels.end());
  return bytes;
}

std::vector<uint8_t> TerrainWideHeightBitmap(const std::vector<int>& heights) {
  ByteWriter out;
  out.Fill(0, 4);
  terrain_file_writer::BitmapHeaders(out, 54, 24);
  for (int height : heights) {
    // The bias of 500 lets heights down to -500 be stored unsigned. Height 1000 becomes 1500, or
    // 0x05DC, and is written high byte first as 00 05 DC; the largest height that fits in three
    // bytes is 16776715.
    const uint32_t value = static_cast<uint32_t>(height + 500);
    out.U8(static_cast<uint8_t>(value >> 16)).U8(static_cast<uint8_t>(value >> 8)).U8(static_cast<uint8_t>(value));
  }
  return out.Take();
}

std::vector<uint8_t> TerrainLightBitmap(const std::vector<std::array<uint8_t, 3>>& rgb) {
  ByteWriter out;
  out.Fill(0, 4);
  terrain_file_writer::BitmapHeaders(out, 54, 24);
  // Bitmap texels are stored blue first, so the RGB input is turned round.
  for (const auto& pixel : rgb) out.U8(pixel[2]).U8(pixel[1]).U8(pixel[0]);
  return out.Take();
}

std::vector<uint8_t> TerrainLightJpeg(const std::vector<uint8_t>& rgbPixels) {
  return WrapImage(EncodeJpeg(256, 256, 3, rgbPixels), kOzjPrefix);
}

std::vector<uint8_t> WorldObjectPlainBytes(uint8_t version, uint8_t mapNumber,
                                           const std::vector<WorldObjectSpec>& records, int count) {
  ByteWriter out;
  // A negative count means the real number of records. Any other value is written as it is, even
  // if it disagrees with the records that follow.
  out.U8(version).U8(mapNumber).U16(static_cast<uint16_t>(count < 0 ? static_cast<int>(records.size()) : count));
  for (const WorldObjectSpec& r : records) {
    out.U16(r.type);
    for (float v : r.position) out.F32(v);
    for (float v : r.angle) out.F32(v);
    out.F32(r.scale);
    // The version sets the record size: 30 bytes for 0 and for anything above 3, 32 for version 1,
    // 33 for version 2 and 45 for version 3.
    if (version >= 1 && version <= 3) out.U8(r.lightEnable).U8(r.flag2);
    if (version == 2 || version == 3) out.U8(r.flag3);
    if (version == 3) {
      for (float v : r.light) out.F32(v);
    }
  }
  return out.Take();
}

std::vector<uint8_t> WorldObjectFile(uint8_t version, uint8_t mapNumber, const std::vector<WorldObjectSpec>& records,
                                     int count) {
  return ScrambleWorldBytes(TestObjectScramble(), WorldObjectPlainBytes(version, mapNumber, records, count));
}

float SampleWorldHill(int x, int y) {
  const float dx = static_cast<float>(x - 128);
  const float dy = static_cast<float>(y - 128);
  // A round hill with its peak of 120 at cell (128, 128); 30 cells away it is still about 72.8
  // high.
  return 120.0f * std::exp(-(dx * dx + dy * dy) / 1800.0f);
}

// The sum runs from 40 to 160, so it fits in a byte; the fraction is cut off.
uint8_t SampleWorldHeightPixel(int x, int y) { return static_cast<uint8_t>(40.0f + SampleWorldHill(x, y)); }

// Worked out from the rounded pixel and not from the hill itself, so it agrees with what the
// height file holds. The top is 1.5 * 160 = 240.
float SampleWorldGroundHeight(int x, int y) { return 1.5f * static_cast<float>(SampleWorldHeightPixel(x, y)); }

void WriteSampleWorld(const std::filesystem::path& root, int world, int fileNumber, bool maps) {
  // fileNumber names the folders and files, while world goes into the headers and picks the check
  // cell; the two may differ.
  const std::string folder = std::string(maps ? "Data/Maps/World" : "Data/World") + std::to_string(fileNumber);
  const std::string stem = folder + "/EncTerrain" + std::to_string(fileNumber);
  const uint8_t mapNumber = static_cast<uint8_t>(world);

  TerrainMappingSpec mapping;
  mapping.mapNumber = mapNumber;
  std::vector<uint8_t> heights(kCells);
  std::vector<uint8_t> light(static_cast<size_t>(kCells) * 3);
  std::vector<uint16_t> cells = CheckedAttributeCells(world);
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) {
      const size_t i = static_cast<size_t>(y * 256 + x);
      const float hill = SampleWorldHill(x, y);
      heights[i] = SampleWorldHeightPixel(x, y);
      // Blocks of 16 x 16 cells take the tiles 0, 1 and 2 in turn: cell (40, 20) gives (2 + 1) % 3
      // = 0.
      mapping.layer1[i] = static_cast<uint8_t>(((x / 16) + (y / 16)) % 3);
      // The hilltop's second ground rises from under half at its rim to
      // whole a third of the way up, so its top (the join cell's slope)
      // is one ground, not the two blended.
      mapping.layer2[i] = hill > 60.0f ? 3 : 255;
      // The alpha is 120 at a hill height of 60 and reaches 255 at 90; below about 33 it is 0.
      mapping.alpha[i] = static_cast<uint8_t>(std::clamp(120.0f + (hill - 60.0f) * 4.5f, 0.0f, 255.0f));
      // OR keeps the bits already in the cell, among them a check value. The border is two cells
      // wide on each side.
      if (x < 2 || y < 2 || x > 253 || y > 253) cells[i] = static_cast<uint16_t>(cells[i] | 0x04);
      if (x == kSampleWallX && y >= kSampleWallTopY && y <= kSampleWallBottomY)
        cells[i] = static_cast<uint16_t>(cells[i] | 0x04);
      // The picture's first row is the grid's last.
      const size_t p = static_cast<size_t>((255 - y) * 256 + x) * 3;
      // Red grows with x from 200 to 240 and green with y from 170 to 210, so a flipped or swapped
      // axis shows in the light.
      light[p] = static_cast<uint8_t>(200 + x * 40 / 255);
      light[p + 1] = static_cast<uint8_t>(170 + y * 40 / 255);
      light[p + 2] = 140;
    }
  }
  TerrainAttributeSpec attributes;
  attributes.mapNumber = mapNumber;
  attributes.cells = cells;
  std::vector<WorldObjectSpec> objects(3);
  for (size_t i = 0; i < objects.size(); ++i) {
    objects[i].type = static_cast<uint16_t>(i);
    objects[i].position = {12000.0f + 400.0f * static_cast<float>(i), 12800.0f, 300.0f};
    objects[i].angle = {0.0f, 0.0f, 45.0f * static_cast<float>(i)};
  }
  WriteFileUnder(root, stem + ".map", WrapTerrainPayload("MAP", 1, TerrainMappingPayload(mapping)));
  WriteFileUnder(root, stem + ".att", WrapTerrainPayload("ATT", 1, TerrainAttributePayload(attributes)));
  // Unlike the two files above, the object list is scrambled directly and has neither magic nor
  // container.
  WriteFileUnder(root, stem + ".obj", WorldObjectFile(0, mapNumber, objects));
  // Small generated models of the object types the file names, each with its texture.
  const std::string objectFolder =
      std::string(maps ? "Data/Maps/Object" : "Data/Object") + std::to_string(fileNumber) + "/";
  for (const WorldObjectSpec& object : objects) {
    char model[32], texture[32];
    // File numbers start at 1 while types start at 0, so type 0 is Object01.bmd. The texture name
    // given to the model must match the file written below.
    std::snprintf(model, sizeof(model), "Object%02d.bmd", object.type + 1);
    std::snprintf(texture, sizeof(texture), "object%02d.jpg", object.type + 1);
    WriteFileUnder(root, objectFolder + model, MonsterModelBytes(2, texture));
    WriteFileUnder(root, WrappedTexturePath(objectFolder + texture), SmallWrappedTexture(texture));
  }
  WriteFileUnder(root, folder + "/TerrainHeight.OZB", TerrainHeightBitmap(heights));
  WriteFileUnder(root, folder + "/TerrainLight.OZJ", TerrainLightJpeg(light));
  WriteTerrainTileTextures(root / folder);
  // The shared water pictures every world entry loads with a report on failure.
  const std::string waterFolder = maps ? "Data/Maps/Object8/" : "Data/Object8/";
  // The folder is Object8 for every world, whatever its fileNumber.
  for (const char* texture : {"drop01.jpg", "light01.jpg"})
    WriteFileUnder(root, WrappedTexturePath(waterFolder + texture), SmallWrappedTexture(texture));
}

void WriteWaterWorld(const std::filesystem::path& root, int world, int fileNumber) {
  const std::string folder = "Data/World" + std::to_string(fileNumber);
  const std::string stem = folder + "/EncTerrain" + std::to_string(fileNumber);
  const uint8_t mapNumber = static_cast<uint8_t>(world);
  TerrainMappingSpec mapping;
  mapping.mapNumber = mapNumber;
  std::vector<uint16_t> cells = CheckedAttributeCells(world);
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) {
      const size_t i = static_cast<size_t>(y * 256 + x);
      const bool lake = x >= kWaterWorldLakeFirst && x <= kWaterWorldLakeLast && y >= kWaterWorldLakeFirst &&
                        y <= kWaterWorldLakeLast;
      // 5 and 2 are the places of TileWater01 and TileGround01 in the name list of
      // WriteTerrainTileTextures.
      mapping.layer1[i] = lake ? 5 : 2;
      if (x < 2 || y < 2 || x > 253 || y > 253) cells[i] = static_cast<uint16_t>(cells[i] | 0x04);
    }
  }
  TerrainAttributeSpec attributes;
  attributes.mapNumber = mapNumber;
  attributes.cells = cells;
  WriteFileUnder(root, stem + ".map", WrapTerrainPayload("MAP", 1, TerrainMappingPayload(mapping)));
  WriteFileUnder(root, stem + ".att", WrapTerrainPayload("ATT", 1, TerrainAttributePayload(attributes)));
  WriteFileUnder(root, stem + ".obj", WorldObjectFile(0, mapNumber, {}));
  // The 8-bit heights read 1.5 units a step.
  const auto pixel = static_cast<uint8_t>(kWaterWorldGroundHeight / 1.5f);
  // The division drops any fraction, so the ground height must be a multiple of 1.5, and at most
  // 382.5, to read back exactly.
  WriteFileUnder(root, folder + "/TerrainHeight.OZB", TerrainHeightBitmap(std::vector<uint8_t>(kCells, pixel)));
  WriteFileUnder(root, folder + "/TerrainLight.OZJ",
                 TerrainLightJpeg(std::vector<uint8_t>(static_cast<size_t>(kCells) * 3, 230)));
  WriteTerrainTileTextures(root / folder);
  for (const char* texture : {"drop01.jpg", "light01.jpg"})
    WriteFileUnder(root, WrappedTexturePath(std::string("Data/Object8/") + texture), SmallWrappedTexture(texture));
}

const std::array<std::array<uint8_t, 3>, 6>& TerrainTileColours() {
  static const std::array<std::array<uint8_t, 3>, 6> colours = {{
      {70, 150, 60}, {110, 170, 70}, {150, 110, 70}, {130, 130, 120}, {0, 0, 0}, {40, 90, 200}}};
  return colours;
}

std::vector<uint8_t> TerrainTileJpeg(const std::array<uint8_t, 3>& colour) {
  std::vector<uint8_t> pixels(64 * 64 * 3);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      // Squares of 8 x 8 texels, 6 lighter or darker by turns; the clamp stops a channel of 0 from
      // wrapping round to 250.
      const int shade = ((x / 8 + y / 8) % 2 == 0) ? 6 : -6;
      for (int c = 0; c < 3; ++c) {
        pixels[static_cast<size_t>((y * 64 + x) * 3 + c)] =
            static_cast<uint8_t>(std::clamp(colour[static_cast<size_t>(c)] + shade, 0, 255));
      }
    }
  }
  return WrapImage(EncodeJpeg(64, 64, 3, pixels), kOzjPrefix);
}

void WriteTerrainTileTextures(const std::filesystem::path& folder) {
  static const char* const kNames[6] = {"TileGrass01", "TileGrass02", "TileGround01", "TileGround02", nullptr,
                                        "TileWater01"};
  for (size_t t = 0; t < 6; ++t) {
    // Tile 4 has no file; its black entry in the colours only keeps the two lists in step.
    if (kNames[t] == nullptr) continue;
    WriteFileUnder(folder, std::string(kNames[t]) + ".OZJ", TerrainTileJpeg(TerrainTileColours()[t]));
  }
  // Grass blades: opaque stripes over transparent texels.
  std::vector<uint8_t> blades(32 * 32 * 4, 0);
  for (int y = 0; y < 32; ++y) {
    // One texel in four is painted, which gives eight upright stripes, each one texel wide.
    for (int x = 0; x < 32; x += 4) {
      uint8_t* p = &blades[static_cast<size_t>((y * 32 + x) * 4)];
      p[0] = 90, p[1] = 200, p[2] = 60, p[3] = 255;
    }
  }
  WriteFileUnder(folder, "TileGrass01.OZT", WrapImage(EncodeTga(32, 32, 4, blades), kOztPrefix));
}

void WriteWorldFuzzSeeds(const std::filesystem::path& corpusRoot) {
  const std::filesystem::path objects = corpusRoot / "world_object_file";
  WorldObjectSpec spec;
  spec.type = 12;
  spec.position = {1250.0f, 3300.0f, 120.0f};
  spec.angle = {0.0f, 0.0f, 90.0f};
  spec.lightEnable = 1;
  spec.flag3 = 0x80;
  spec.light = {0.5f, 0.25f, 1.0f};
  // Version 7 stands for an unknown one: its records come out without any of the optional fields.
  for (uint8_t version : {0, 1, 2, 3, 7}) {
    WriteFileUnder(objects, "version" + std::to_string(version), WorldObjectPlainBytes(version, 4, {spec, spec}));
  }
  std::vector<uint8_t> cut = WorldObjectPlainBytes(3, 4, {spec, spec});
  // Two records of version 3 take 4 + 2 * 45 = 94 bytes; the cut leaves 91, so the data ends
  // inside the last float.
  cut.resize(cut.size() - 3);
  WriteFileUnder(objects, "cut_record", cut);
  // 0x8000 is negative when read as a signed 16-bit number, and no record follows it.
  WriteFileUnder(objects, "negative_count", WorldObjectPlainBytes(0, 4, {}, 0x8000));
  WriteFileUnder(objects, "empty_list", WorldObjectPlainBytes(0, 4, {}));

  const std::filesystem::path terrain = corpusRoot / "terrain_files";
  TerrainAttributeSpec attributes;
  attributes.longForm = false;
  attributes.cells = CheckedAttributeCells(1, 0x04);
  WriteFileUnder(terrain, "attribute_short", TerrainAttributePayload(attributes));
  // Written as given, without the mask that TerrainAttributePayload applies.
  WriteFileUnder(terrain, "attribute_header", {0x00, 0x01, 0xFF, 0xFF, 0x05, 0x01, 0x81, 0x40});
  std::vector<uint8_t> pixels(kCells);
  // 251 does not divide 256, so each row starts 5 higher than the one before and a shifted row can
  // be told apart.
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i % 251);
  WriteFileUnder(terrain, "height_bitmap", TerrainHeightBitmap(pixels));
  std::vector<uint8_t> light(static_cast<size_t>(kCells) * 3, 180);
  WriteFileUnder(terrain, "light_jpeg", TerrainLightJpeg(light));
  // A plain magic and version followed by only five bytes, which do not come from
  // MakeCipherContainer.
  WriteFileUnder(terrain, "wrapped_header", {'M', 'A', 'P', 1, 3, 3, 'k', 'e', 'y'});
}

}  // namespace qx::test
