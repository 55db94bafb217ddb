// Reads DDS texture containers (legacy FourCC and DX10 headers) holding one
// block-compressed 2D texture and its stored mip levels, from bytes in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace qx::client::graphics {

// The block-compressed formats the reader accepts.
enum class DdsFormat : uint8_t {
  kBc1,  // DXT1, with 1-bit alpha
  kBc1Srgb,
  kBc2,  // DXT3
  kBc2Srgb,
  kBc3,  // DXT5
  kBc3Srgb,
  kBc4,
  kBc4Snorm,
  kBc5,
  kBc5Snorm,
  kBc6hUfloat,
  kBc6hSfloat,
  kBc7,
  kBc7Srgb,
};

// Bytes of one 4 x 4 block of the format.
size_t DdsBlockBytes(DdsFormat format);

enum class DdsResult : uint8_t {
  kOk,
  kTooShort,           // the headers are cut off
  kNotDds,             // the magic "DDS " is missing
  kBadHeader,          // header sizes, texture size or mip count make no sense
  kUnsupportedFormat,  // not one of the block-compressed formats
  kNotTexture2D,       // a cube map, volume or texture array
  kTruncated,          // the level data is shorter than the header promises
};

// A short English description of the result for log lines.
const char* DdsResultText(DdsResult result);

struct DdsLevel {
  uint32_t width = 0;
  uint32_t height = 0;
  size_t offset = 0;  // into DdsTexture::data
  size_t size = 0;
};

struct DdsTexture {
  DdsFormat format = DdsFormat::kBc1;
  std::vector<DdsLevel> levels;  // level 0 first
  std::vector<uint8_t> data;     // the stored bytes of every level

  bool Empty() const { return levels.empty(); }
  uint32_t Width() const { return levels.empty() ? 0 : levels[0].width; }
  uint32_t Height() const { return levels.empty() ? 0 : levels[0].height; }
  const uint8_t* LevelData(size_t level) const { return data.data() + levels[level].offset; }
};

// Largest width or height the reader accepts.
inline constexpr uint32_t kDdsMaxDimension = 65536;

// Parses a whole file. Bytes after the last level are ignored. On any result
// but kOk the texture is left empty.
DdsResult ReadDds(std::span<const uint8_t> bytes, DdsTexture& texture);

}  // namespace qx::client::graphics
