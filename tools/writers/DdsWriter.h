// Writes DDS texture files for fixtures: the legacy header with a FourCC or
// the DX10 extension header, then the level bytes, each field as the format
// lays it out. Fields are plain so a test can write damaged headers too.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx::test {

struct DdsSpec {
  std::string fourCC = "DXT1";  // "DX10" adds the extension header
  uint32_t dxgiFormat = 0;      // with "DX10"
  uint32_t width = 4;
  uint32_t height = 4;
  uint32_t mipCount = 1;        // levels written; the header says so when > 1
  bool mipCountFlag = true;     // DDSD_MIPMAPCOUNT set when mipCount > 1
  uint32_t blockBytes = 8;      // 8 for BC1/BC4, 16 for the others
  uint32_t headerSize = 124;
  uint32_t pixelFormatSize = 32;
  uint32_t pixelFormatFlags = 0x4;  // DDPF_FOURCC
  uint32_t caps2 = 0;
  uint32_t dx10Dimension = 3;  // texture 2D
  uint32_t dx10MiscFlag = 0;
  uint32_t dx10ArraySize = 1;
  // Explicit bytes per level; levels without an entry get PatternLevel bytes.
  std::vector<std::vector<uint8_t>> levels;
  // Bytes appended after the last level.
  uint32_t trailingBytes = 0;
};

// Bytes of level i of a block-compressed texture of that size.
uint32_t DdsLevelSize(uint32_t width, uint32_t height, uint32_t level, uint32_t blockBytes);
// A recognisable filler for level i: byte k is (i * 37 + k) & 0xFF.
std::vector<uint8_t> PatternLevel(uint32_t level, uint32_t size);
// The whole file.
std::vector<uint8_t> WriteDds(const DdsSpec& spec);

// One BC1 block (8 bytes) of a single RGB565 colour.
std::vector<uint8_t> SolidBc1Block(uint16_t rgb565);

}  // namespace qx::test
