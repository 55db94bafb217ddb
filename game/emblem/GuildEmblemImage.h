// The guild emblem's image work: its hash, the resize of a chosen picture to
// 512 x 512 weighted by alpha, and its encoding as PNG (kept transparent when
// small enough) or JPEG at falling qualities.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace qx::game {

inline constexpr int kEmblemSide = 512;
inline constexpr size_t kEmblemMaxEncodedBytes = 786432;

// 32-bit FNV-1a over the bytes; 0 becomes 1 (0 means "no emblem").
uint32_t HashEmblemData(const uint8_t* bytes, size_t length);

struct ResizedEmblem {
  std::vector<uint8_t> rgba;  // 512 x 512 x 4
  bool transparent = false;   // some alpha below 255
};
// Bilinear resize of width x height RGBA pixels, each sample weighted by its alpha.
ResizedEmblem ResizeEmblemImage(const uint8_t* rgba, int width, int height);

// Encoders the emblem uses; tests put their own in to see the retries.
struct EmblemEncoders {
  // 512 x 512 RGBA as PNG; false on a writer failure.
  std::function<bool(const uint8_t* rgba, std::vector<uint8_t>& out)> png;
  // 512 x 512 RGB as JPEG of a quality; false on a writer failure.
  std::function<bool(const uint8_t* rgb, int quality, std::vector<uint8_t>& out)> jpeg;
};
// stb_image_write's.
EmblemEncoders DefaultEmblemEncoders();

struct EncodedEmblem {
  bool ok = false;
  std::vector<uint8_t> bytes;
  bool png = false;                  // the bytes are the transparent PNG
  bool transparencyDropped = false;  // a transparent image had to go as JPEG
};
EncodedEmblem EncodeEmblemImage(const ResizedEmblem& image, const EmblemEncoders& encoders = DefaultEmblemEncoders());

}  // namespace qx::game
