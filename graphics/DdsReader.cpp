/*
 * Turns the bytes of a DDS file into one block-compressed 2D texture with its mip levels. ReadDds
 * hands the bytes to Parse, which checks the magic, reads the fixed header, maps the FourCC or the
 * DX10 extension to a format, and lays the levels out one after another. The output is filled only
 * after every check has passed. Level offsets count from the start of the copied data, not from
 * the start of the file.
 */
#include "graphics/DdsReader.h"

#include <algorithm>

#include "platform/ByteReader.h"

namespace qx::client::graphics {

namespace {

constexpr uint32_t kMagic = 0x20534444;  // "DDS "
constexpr uint32_t kHeaderSize = 124;
constexpr uint32_t kPixelFormatSize = 32;

constexpr uint32_t kFlagMipMapCount = 0x20000;
constexpr uint32_t kFlagDepth = 0x800000;
constexpr uint32_t kPixelFourCC = 0x4;
constexpr uint32_t kCaps2CubeMap = 0x200;
constexpr uint32_t kCaps2Volume = 0x200000;

constexpr uint32_t kDx10ResourceTexture2D = 3;
constexpr uint32_t kDx10MiscTextureCube = 0x4;

// Packs the first character into the lowest byte, so "DXT1" becomes 0x31545844. Going through
// uint8_t keeps a negative char from spreading its sign into the upper bytes.
constexpr uint32_t FourCC(const char (&code)[5]) {
  return static_cast<uint32_t>(static_cast<uint8_t>(code[0])) |
         static_cast<uint32_t>(static_cast<uint8_t>(code[1])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(code[2])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(code[3])) << 24;
}

struct FourCCFormat {
  uint32_t code;
  DdsFormat format;
};

// DXT2 and DXT4 store premultiplied alpha in the DXT3 and DXT5 encodings.
constexpr FourCCFormat kFourCCFormats[] = {
    {FourCC("DXT1"), DdsFormat::kBc1},  {FourCC("DXT2"), DdsFormat::kBc2},      {FourCC("DXT3"), DdsFormat::kBc2},
    {FourCC("DXT4"), DdsFormat::kBc3},  {FourCC("DXT5"), DdsFormat::kBc3},      {FourCC("ATI1"), DdsFormat::kBc4},
    {FourCC("BC4U"), DdsFormat::kBc4},  {FourCC("BC4S"), DdsFormat::kBc4Snorm}, {FourCC("ATI2"), DdsFormat::kBc5},
    {FourCC("BC5U"), DdsFormat::kBc5},  {FourCC("BC5S"), DdsFormat::kBc5Snorm},
};

struct DxgiFormat {
  uint32_t code;
  DdsFormat format;
};

// A code that is absent from this table, such as 73, ends in kUnsupportedFormat.
constexpr DxgiFormat kDxgiFormats[] = {
    {71, DdsFormat::kBc1},        {72, DdsFormat::kBc1Srgb},    {74, DdsFormat::kBc2},  {75, DdsFormat::kBc2Srgb},
    {77, DdsFormat::kBc3},        {78, DdsFormat::kBc3Srgb},    {80, DdsFormat::kBc4},  {81, DdsFormat::kBc4Snorm},
    {83, DdsFormat::kBc5},        {84, DdsFormat::kBc5Snorm},   {95, DdsFormat::kBc6hUfloat},
    {96, DdsFormat::kBc6hSfloat}, {98, DdsFormat::kBc7},        {99, DdsFormat::kBc7Srgb},
};

// Leaves format untouched when the code is not found.
template <class Table>
bool Lookup(const Table& table, uint32_t code, DdsFormat& format) {
  for (const auto& entry : table) {
    if (entry.code == code) {
      format = entry.format;
      return true;
    }
  }
  return false;
}

// Counts the levels down to 1x1, following the larger side: 256x64 gives 9, and 5x3 gives 3 (5, 2,
// 1).
uint32_t MaxLevelCount(uint32_t width, uint32_t height) {
  uint32_t largest = std::max(width, height);
  uint32_t count = 1;
  while (largest > 1) {
    largest >>= 1;
    ++count;
  }
  return count;
}

struct Header {
  uint32_t size = 0;
  uint32_t flags = 0;
  uint32_t height = 0;
  uint32_t width = 0;
  uint32_t depth = 0;
  uint32_t mipMapCount = 0;
  uint32_t pixelFormatSize = 0;
  uint32_t pixelFormatFlags = 0;
  uint32_t fourCC = 0;
  uint32_t caps2 = 0;
};

// Consumes exactly 124 bytes: 72 up to the pixel format, 32 for it and 20 for the caps. This
// leaves the reader at the DX10 extension or the level data. The pitch is read only to step over
// it, since Parse computes level sizes itself.
bool ReadHeader(ByteReader& reader, Header& header) {
  uint32_t pitchOrLinearSize = 0;
  bool ok = reader.U32(header.size) && reader.U32(header.flags) && reader.U32(header.height) &&
            reader.U32(header.width) && reader.U32(pitchOrLinearSize) && reader.U32(header.depth) &&
            reader.U32(header.mipMapCount) && reader.Skip(11 * 4);
  // Pixel format: size, flags, FourCC, then bit count and four masks.
  ok = ok && reader.U32(header.pixelFormatSize) && reader.U32(header.pixelFormatFlags) &&
       reader.U32(header.fourCC) && reader.Skip(5 * 4);
  uint32_t caps = 0;
  ok = ok && reader.U32(caps) && reader.U32(header.caps2) && reader.Skip(3 * 4);
  return ok;
}

DdsResult Parse(std::span<const uint8_t> bytes, DdsTexture& texture) {
  ByteReader reader(bytes);
  uint32_t magic = 0;
  if (!reader.U32(magic)) return DdsResult::kTooShort;
  if (magic != kMagic) return DdsResult::kNotDds;
  Header header;
  if (!ReadHeader(reader, header)) return DdsResult::kTooShort;
  if (header.size != kHeaderSize || header.pixelFormatSize != kPixelFormatSize) return DdsResult::kBadHeader;
  if ((header.pixelFormatFlags & kPixelFourCC) == 0) return DdsResult::kUnsupportedFormat;
  if ((header.caps2 & (kCaps2CubeMap | kCaps2Volume)) != 0) return DdsResult::kNotTexture2D;
  // Depth counts only when its flag is set, and a flagged depth of 0 or 1 still passes as a flat
  // texture.
  if ((header.flags & kFlagDepth) != 0 && header.depth > 1) return DdsResult::kNotTexture2D;

  DdsFormat format = DdsFormat::kBc1;
  if (header.fourCC == FourCC("DX10")) {
    uint32_t dxgiFormat = 0;
    uint32_t dimension = 0;
    uint32_t miscFlag = 0;
    uint32_t arraySize = 0;
    uint32_t miscFlags2 = 0;
    // The extension's 20 bytes have to be consumed before the level data, which follows directly.
    if (!(reader.U32(dxgiFormat) && reader.U32(dimension) && reader.U32(miscFlag) && reader.U32(arraySize) &&
          reader.U32(miscFlags2))) {
      return DdsResult::kTooShort;
    }
    if (dimension != kDx10ResourceTexture2D || (miscFlag & kDx10MiscTextureCube) != 0 || arraySize > 1) {
      return DdsResult::kNotTexture2D;
    }
    if (!Lookup(kDxgiFormats, dxgiFormat, format)) return DdsResult::kUnsupportedFormat;
  } else if (!Lookup(kFourCCFormats, header.fourCC, format)) {
    return DdsResult::kUnsupportedFormat;
  }

  // Has to come before the level loop, whose arithmetic relies on these bounds.
  if (header.width == 0 || header.height == 0 || header.width > kDdsMaxDimension ||
      header.height > kDdsMaxDimension) {
    return DdsResult::kBadHeader;
  }
  uint32_t levelCount = 1;
  // A count without its flag, or a flagged count of 0, means one level.
  if ((header.flags & kFlagMipMapCount) != 0 && header.mipMapCount > 0) levelCount = header.mipMapCount;
  if (levelCount > MaxLevelCount(header.width, header.height)) return DdsResult::kBadHeader;

  // Every size below is bounded by kDdsMaxDimension, so none overflows.
  const uint64_t blockBytes = DdsBlockBytes(format);
  std::vector<DdsLevel> levels;
  levels.reserve(levelCount);
  uint64_t total = 0;
  uint32_t width = header.width;
  uint32_t height = header.height;
  for (uint32_t i = 0; i < levelCount; ++i) {
    // Blocks cover 4x4 pixels and partial ones are stored whole: a 10x6 level needs 3 by 2 blocks,
    // which is 48 bytes at 8 bytes per block.
    const uint64_t blocksWide = std::max<uint64_t>(1, (width + 3) / 4);
    const uint64_t blocksHigh = std::max<uint64_t>(1, (height + 3) / 4);
    DdsLevel level;
    level.width = width;
    level.height = height;
    level.offset = static_cast<size_t>(total);
    level.size = static_cast<size_t>(blocksWide * blocksHigh * blockBytes);
    total += level.size;
    levels.push_back(level);
    // Sides halve rounding down but stop at 1, so 8x2 continues as 4x1, 2x1 and 1x1.
    width = std::max<uint32_t>(1, width / 2);
    height = std::max<uint32_t>(1, height / 2);
  }
  // Checked before the copy, which would otherwise read past the input. Extra bytes after the last
  // level are accepted and ignored.
  if (total > reader.Remaining()) return DdsResult::kTruncated;

  texture.format = format;
  texture.data.assign(reader.Current(), reader.Current() + total);
  texture.levels = std::move(levels);
  return DdsResult::kOk;
}

}  // namespace

size_t DdsBlockBytes(DdsFormat format) {
  switch (format) {
    case DdsFormat::kBc1:
    case DdsFormat::kBc1Srgb:
    case DdsFormat::kBc4:
    case DdsFormat::kBc4Snorm:
      return 8;
    // Covers the remaining formats, BC2, BC3, BC5, BC6H and BC7. A new format with 8-byte blocks
    // has to be listed above, or its levels would be sized at double.
    default:
      return 16;
  }
}

// Returns string literals, so the caller never frees them. The switch has no default; a value
// outside the enum falls through to the last return.
const char* DdsResultText(DdsResult result) {
  switch (result) {
    case DdsResult::kOk:
      return "ok";
    case DdsResult::kTooShort:
      return "the headers are cut off";
    case DdsResult::kNotDds:
      return "not a DDS file";
    case DdsResult::kBadHeader:
      return "the header is damaged";
    case DdsResult::kUnsupportedFormat:
      return "not a block-compressed format";
    case DdsResult::kNotTexture2D:
      return "not a single 2D texture";
    case DdsResult::kTruncated:
      return "the level data is cut off";
  }
  return "unknown result";
}

// Clears the texture first, so its earlier contents are lost even on failure, and bytes must not
// point into texture.data. Any result other than kOk leaves it empty.
DdsResult ReadDds(std::span<const uint8_t> bytes, DdsTexture& texture) {
  texture = DdsTexture{};
  const DdsResult result = Parse(bytes, texture);
  if (result != DdsResult::kOk) texture = DdsTexture{};
  return result;
}

}  // namespace qx::client::graphics
