/*
 * Assembles a DDS file in memory, in order: magic, header, optional DX10 extension, mip levels,
 * trailing bytes. Header fields come from the spec unchecked, so they can disagree with the data
 * that follows.
 */
#include "tools/writers/DdsWriter.h"

#include "tools/writers/ByteWriter.h"

namespace qx::test {

uint32_t DdsLevelSize(uint32_t width, uint32_t height, uint32_t level, uint32_t blockBytes) {
  uint32_t w = width >> level;
  uint32_t h = height >> level;
  if (w == 0) w = 1;
  if (h == 0) h = 1;
  // Partial blocks count as whole ones: a 10 x 10 texture at level 1 is 5 x 5, so 2 x 2 blocks, or
  // 32 bytes at 8 per block.
  const uint32_t blocksWide = (w + 3) / 4;
  const uint32_t blocksHigh = (h + 3) / 4;
  return blocksWide * blocksHigh * blockBytes;
}

std::vector<uint8_t> PatternLevel(uint32_t level, uint32_t size) {
  std::vector<uint8_t> bytes(size);
  for (uint32_t k = 0; k < size; ++k) bytes[k] = static_cast<uint8_t>((level * 37 + k) & 0xFF);
  return bytes;
}

std::vector<uint8_t> WriteDds(const DdsSpec& spec) {
  ByteWriter out;
  out.Bytes("DDS ");
  // Caps, height, width and pixel format are always valid; linear size too.
  uint32_t flags = 0x1 | 0x2 | 0x4 | 0x1000 | 0x80000;
  // Clearing mipCountFlag drops only this flag; the count field and the caps still announce the
  // mipmaps.
  if (spec.mipCount > 1 && spec.mipCountFlag) flags |= 0x20000;
  out.U32(spec.headerSize).U32(flags).U32(spec.height).U32(spec.width);
  out.U32(DdsLevelSize(spec.width, spec.height, 0, spec.blockBytes));
  out.U32(0);  // depth
  out.U32(spec.mipCount > 1 ? spec.mipCount : 0);
  out.Fill(0, 11 * 4);
  out.U32(spec.pixelFormatSize).U32(spec.pixelFormatFlags);
  out.Bytes(spec.fourCC.substr(0, 4));
  // A short code is filled with zeros to keep the field four bytes wide.
  for (size_t i = spec.fourCC.size(); i < 4; ++i) out.U8(0);
  out.Fill(0, 5 * 4);  // bit count and masks
  uint32_t caps = 0x1000;  // texture
  if (spec.mipCount > 1) caps |= 0x400008;  // mipmap, complex
  out.U32(caps).U32(spec.caps2).U32(0).U32(0).U32(0);
  if (spec.fourCC == "DX10") {
    out.U32(spec.dxgiFormat).U32(spec.dx10Dimension).U32(spec.dx10MiscFlag).U32(spec.dx10ArraySize).U32(0);
  }
  const uint32_t levelCount = spec.mipCount == 0 ? 1 : spec.mipCount;
  for (uint32_t i = 0; i < levelCount; ++i) {
    // Given levels are written at their own length, and those beyond levelCount are left out.
    if (i < spec.levels.size()) {
      for (uint8_t b : spec.levels[i]) out.U8(b);
    } else {
      for (uint8_t b : PatternLevel(i, DdsLevelSize(spec.width, spec.height, i, spec.blockBytes))) out.U8(b);
    }
  }
  out.Fill(0xEE, spec.trailingBytes);
  return out.Take();
}

std::vector<uint8_t> SolidBc1Block(uint16_t rgb565) {
  // Both end points the same colour and every index 0.
  ByteWriter out;
  out.U16(rgb565).U16(rgb565).U32(0);
  return out.Take();
}

}  // namespace qx::test
