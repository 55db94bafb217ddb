/*
 * Builds plain frames, wraps them into enciphered ones and cuts a received byte stream back into
 * frames. EncipherFrame takes a finished C1 or C2 frame, swaps its header for a serial and passes
 * the rest through PeerEncipher; CutPeerFrames reverses this with PeerDecipher. The scramble
 * functions work on raw bytes apart from framing, so a scrambled stream has to be unscrambled
 * before it is cut.
 */
#include "tools/writers/PeerFrames.h"

#include <stdexcept>
#include <string>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/PeerCipher.h"

namespace qx::test {

namespace {

constexpr size_t kLongFrameMaxSize = 0xFFFF;

void RefuseLongFrameSize(size_t size, const char* kind) {
  if (size > kLongFrameMaxSize) {
    throw std::length_error(std::string("a ") + kind + " frame of " + std::to_string(size) +
                            " bytes does not fit its two-byte size");
  }
}

}  // namespace

// Throws rather than wrapping: 256 would otherwise be sent as 0.
uint8_t FrameByteField(size_t value, const char* what) {
  if (value > 0xFF) {
    throw std::length_error(std::string(what) + " " + std::to_string(value) + " does not fit its one-byte field");
  }
  return static_cast<uint8_t>(value);
}

// The 3 added bytes are marker, size and head, so at most 252 data bytes fit.
Bytes MakeC1Frame(uint8_t head, const Bytes& data) {
  Bytes frame{0xC1, FrameByteField(data.size() + 3, "the size of a C1 frame"), head};
  frame.insert(frame.end(), data.begin(), data.end());
  return frame;
}

Bytes MakeC2Frame(uint8_t head, const Bytes& data) {
  const size_t size = data.size() + 4;
  RefuseLongFrameSize(size, "C2");
  Bytes frame{0xC2, static_cast<uint8_t>(size >> 8), static_cast<uint8_t>(size & 0xFF), head};
  frame.insert(frame.end(), data.begin(), data.end());
  return frame;
}

// plainFrame must not be empty, as its first byte decides whether 2 or 3 header bytes are dropped.
// The old size goes with them, since the cipher text has a length of its own.
Bytes EncipherFrame(const PeerCipherKeys& keys, const Bytes& plainFrame, uint8_t serial, bool forceC4) {
  const size_t headerSize = plainFrame[0] == 0xC1 ? 2 : 3;
  Bytes plain{serial};
  plain.insert(plain.end(), plainFrame.begin() + static_cast<std::ptrdiff_t>(headerSize), plainFrame.end());
  const Bytes cipher = PeerEncipher(keys, plain);
  Bytes frame;
  // Cipher text grows in steps of 11, so C3 holds at most 23 blocks: 253 + 2 = 255. That is 184
  // plain bytes, serial and head included; one more byte makes it C4.
  if (!forceC4 && cipher.size() + 2 <= 255) {
    frame = {0xC3, static_cast<uint8_t>(cipher.size() + 2)};
  } else {
    const size_t size = cipher.size() + 3;
    RefuseLongFrameSize(size, "C4");
    frame = {0xC4, static_cast<uint8_t>(size >> 8), static_cast<uint8_t>(size & 0xFF)};
  }
  frame.insert(frame.end(), cipher.begin(), cipher.end());
  return frame;
}

// Adds first and then xors, modulo 256; UnscrambleBytes must xor first and then subtract.
void ScrambleBytes(Bytes& bytes) {
  const StreamScrambleKeys& keys = TestStreamScrambleKeys();
  for (uint8_t& b : bytes) b = static_cast<uint8_t>(static_cast<uint8_t>(b + keys.add) ^ keys.xorKey);
}

void UnscrambleBytes(uint8_t* bytes, size_t count) {
  const StreamScrambleKeys& keys = TestStreamScrambleKeys();
  for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<uint8_t>((bytes[i] ^ keys.xorKey) - keys.add);
}

// Frames are appended to out, and an incomplete tail stays in stream for the next call, which can
// follow once more bytes have been added.
bool CutPeerFrames(const PeerCipherKeys& keys, Bytes& stream, std::vector<PeerFrame>& out) {
  size_t offset = 0;
  bool good = true;
  while (stream.size() - offset >= 2) {
    const uint8_t kind = stream[offset];
    const bool longFrame = kind == 0xC2 || kind == 0xC4;
    if (kind < 0xC1 || kind > 0xC4) {
      good = false;
      break;
    }
    if (longFrame && stream.size() - offset < 3) break;
    const size_t size = longFrame ? (static_cast<size_t>(stream[offset + 1]) << 8 | stream[offset + 2])
                                  : stream[offset + 1];
    // A size of zero would never advance offset, so the loop could not end.
    if (size == 0 || size > 16384) {
      good = false;
      break;
    }
    if (stream.size() - offset < size) break;
    PeerFrame frame;
    frame.wire.assign(stream.begin() + static_cast<std::ptrdiff_t>(offset),
                      stream.begin() + static_cast<std::ptrdiff_t>(offset + size));
    frame.enciphered = kind == 0xC3 || kind == 0xC4;
    const size_t headerSize = longFrame ? 3 : 2;
    if (frame.enciphered) {
      Bytes plain;
      // A frame that fails to decipher is still handed out, with its wire bytes, deciphered false
      // and an empty body; it does not make the call return false.
      if (size > headerSize && PeerDecipher(keys, frame.wire.data() + headerSize, size - headerSize, plain) &&
          !plain.empty()) {
        frame.deciphered = true;
        frame.serial = plain[0];
        frame.body.assign(plain.begin() + 1, plain.end());
      }
    } else if (size > headerSize) {
      frame.body.assign(frame.wire.begin() + static_cast<std::ptrdiff_t>(headerSize), frame.wire.end());
    }
    out.push_back(std::move(frame));
    offset += size;
  }
  // Runs after a bad byte too: the good frames before it are removed, and the bad byte stays at
  // the front, so another call on the same stream fails at once.
  stream.erase(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(offset));
  return good;
}

}  // namespace qx::test
