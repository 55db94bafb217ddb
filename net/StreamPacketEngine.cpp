#include "net/StreamPacketEngine.h"

#include <cstring>

#include "net/GameConnection.h"
#include "net/PacketCipher.h"
#include "net/RequestFilterTable.h"
#include "net/SocketClient.h"
#include "platform/ClientLogWrite.h"
#include "platform/Random.h"

namespace qx::network {

namespace {

constexpr uint8_t kShortFrame = 0xC1;
constexpr uint8_t kLongFrame = 0xC2;
constexpr int kC3OutputSize = 264;
constexpr int kC4OutputSize = 16392;

// Staging for enciphering, reused by every request. The cipher reads whole
// 8-byte blocks, so the staging buffer keeps a block of slack behind the
// largest frame; it is wiped after each request, so padding past the random
// byte is zeros.
struct EncipherStaging {
  uint8_t plain[kMaxFrameSize + PacketCipher::kPlainBlockSize] = {};
  uint8_t c3[kC3OutputSize] = {};
  uint8_t c4[kC4OutputSize] = {};
};

EncipherStaging& Staging() {
  static EncipherStaging staging;
  return staging;
}

int SendPlain(const uint8_t* frame, int length) {
  return g_pNetworkClient != nullptr ? g_pNetworkClient->SendPacket(frame, length) : 0;
}

}  // namespace

void CStreamPacketEngine::Init(uint8_t kind, uint8_t head) {
  buffer_[0] = kind;
  buffer_[1] = 0;
  if (kind == kLongFrame) {
    buffer_[2] = 0;
    buffer_[3] = head;
    length_ = 4;
  } else {
    buffer_[2] = head;
    length_ = 3;
  }
}

void CStreamPacketEngine::AddData(const void* data, size_t count, bool filtered) {
  if (count > kCapacity - length_) return;
  if (count == 0) return;
  if (data != nullptr) {
    std::memcpy(buffer_ + length_, data, count);
  } else {
    std::memset(buffer_ + length_, 0, count);
  }
  Append(count, filtered);
}

void CStreamPacketEngine::AddByte(uint8_t value, bool filtered) { AddData(&value, 1, filtered); }

void CStreamPacketEngine::AddWord(uint16_t value, bool filtered) {
  const uint8_t bytes[2] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
  AddData(bytes, sizeof(bytes), filtered);
}

void CStreamPacketEngine::AddDword(uint32_t value, bool filtered) {
  const uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                            static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
  AddData(bytes, sizeof(bytes), filtered);
}

void CStreamPacketEngine::AddText(const char* text, size_t width, bool filtered) {
  if (width > kCapacity - length_) return;
  if (width == 0) return;
  const size_t used = text != nullptr ? strnlen(text, width) : 0;
  if (used > 0) std::memcpy(buffer_ + length_, text, used);
  std::memset(buffer_ + length_ + used, 0, width - used);
  Append(width, filtered);
}

void CStreamPacketEngine::Append(size_t count, bool filtered) {
  const size_t end = length_ + count;
  if (filtered) {
    // Each byte is chained to the one before it as that byte went out, so
    // the bytes are filtered front to back.
    const RequestFilterTable& table = GetRequestFilterTable();
    for (size_t i = length_; i < end; ++i) {
      const uint8_t previous = i > 0 ? buffer_[i - 1] : 0;
      buffer_[i] = static_cast<uint8_t>(buffer_[i] ^ table[i % table.size()] ^ previous);
    }
  }
  length_ = static_cast<uint16_t>(end);
}

int CStreamPacketEngine::Send(SendPath path) {
  if (buffer_[0] == kLongFrame) {
    buffer_[1] = static_cast<uint8_t>(length_ >> 8);
    buffer_[2] = static_cast<uint8_t>(length_ & 0xFF);
  } else {
    // Only a C1 frame lives here, and C1 requests stay below 256 bytes.
    buffer_[1] = static_cast<uint8_t>(length_);
  }
  switch (path) {
    case SendPath::kPlain:
      return SendPlain(buffer_, length_);
    case SendPath::kEncrypted:
      return SendEncryptedPacket(buffer_, length_, true, false);
    case SendPath::kEncryptedC4:
      return SendEncryptedPacket(buffer_, length_, true, true);
  }
  return 0;
}

int SendEncryptedPacket(const uint8_t* frame, int length, bool encipher, bool forceC4) {
  if (frame == nullptr || length <= 0) return 0;
  if (!encipher) return SendPlain(frame, length);

  // The serial takes the place of the size field's last byte: the serial,
  // head code and data are enciphered.
  const int h = frame[0] == kLongFrame ? 2 : 1;
  const int plainLength = length - h;
  if (plainLength < 1 || length > kMaxFrameSize) {
    ClientLogWrite("[NET] SendEncryptedPacket: frame of %d bytes cannot be enciphered\r\n", length);
    return 0;
  }
  const int n = g_PacketCipherSend.Encrypt(nullptr, nullptr, plainLength);
  const bool asC3 = n < 256 && !forceC4;
  if (!asC3 && n + 3 > kMaxFrameSize) {
    ClientLogWrite("[NET] SendEncryptedPacket: frame of %d bytes cannot be enciphered\r\n", length);
    return 0;
  }

  EncipherStaging& staging = Staging();
  std::memcpy(staging.plain, frame, static_cast<size_t>(length));
  staging.plain[length] = static_cast<uint8_t>(client::Rand() & 0xFF);
  const uint8_t serial = g_byPacketSerialSend;
  g_byPacketSerialSend = static_cast<uint8_t>(serial + 1);
  staging.plain[h] = serial;

  // The plain copy (a login carries the password) is wiped once enciphered.
  uint8_t* out = asC3 ? staging.c3 : staging.c4;
  int outLength = 0;
  if (asC3) {
    out[0] = 0xC3;
    out[1] = static_cast<uint8_t>(n + 2);
    g_PacketCipherSend.Encrypt(out + 2, staging.plain + h, plainLength);
    outLength = n + 2;
  } else {
    out[0] = 0xC4;
    out[1] = static_cast<uint8_t>((n + 3) >> 8);
    out[2] = static_cast<uint8_t>((n + 3) & 0xFF);
    g_PacketCipherSend.Encrypt(out + 3, staging.plain + h, plainLength);
    outLength = n + 3;
  }
  std::memset(staging.plain, 0, static_cast<size_t>(length) + 8);
  return SendPlain(out, outLength);
}

}  // namespace qx::network
