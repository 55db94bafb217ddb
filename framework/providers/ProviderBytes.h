// Reading the little-endian fields and fixed-width texts of the server frames
// that the data providers parse themselves. Every reader is given the frame's
// size and reads nothing past it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace qx::framework::provider_bytes {

// The declared size of a C1 or C3 (byte 1) or C2 or C4 (bytes 1-2,
// big-endian) frame, as the receive path hands it over deciphered; 0 for any
// other kind or a frame too short to hold its size.
inline int DeclaredFrameSize(const uint8_t* frame, int size) {
  if (frame == nullptr || size < 2) return 0;
  if (frame[0] == 0xC1 || frame[0] == 0xC3) return frame[1];
  if ((frame[0] == 0xC2 || frame[0] == 0xC4) && size >= 3) return (frame[1] << 8) | frame[2];
  return 0;
}

// The number of bytes a reader may trust: the smaller of what was received
// and what the frame declares (a frame that lies about its size is read only
// as far as it really goes).
inline int TrustedFrameSize(const uint8_t* frame, int size) {
  const int declared = DeclaredFrameSize(frame, size);
  return declared < size ? declared : size;
}

inline uint32_t U32At(const uint8_t* frame, int offset) {
  return static_cast<uint32_t>(frame[offset]) | (static_cast<uint32_t>(frame[offset + 1]) << 8) |
         (static_cast<uint32_t>(frame[offset + 2]) << 16) | (static_cast<uint32_t>(frame[offset + 3]) << 24);
}

inline int32_t I32At(const uint8_t* frame, int offset) { return static_cast<int32_t>(U32At(frame, offset)); }

// The text of a fixed field: up to its first NUL, at most the field's width.
inline std::string TextAt(const uint8_t* frame, int offset, int width) {
  const char* begin = reinterpret_cast<const char*>(frame + offset);
  size_t length = 0;
  while (length < static_cast<size_t>(width) && begin[length] != '\0') ++length;
  return std::string(begin, length);
}

}  // namespace qx::framework::provider_bytes
