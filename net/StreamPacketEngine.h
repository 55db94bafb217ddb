// The request builder: one frame built on the caller's stack, its data passed
// through the request filter, sent plain or enciphered.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qx::network {

// How a finished request leaves.
enum class SendPath {
  kPlain,        // the game link's SendPacket as built
  kEncrypted,    // C3, or C4 when the cipher text does not fit C3
  kEncryptedC4,  // always C4
};

class CStreamPacketEngine {
 public:
  static constexpr size_t kCapacity = 2048;

  virtual ~CStreamPacketEngine() = default;
  // Starts a frame: kind 0xC1 or 0xC2, placeholder size, head code.
  void Init(uint8_t kind, uint8_t head);
  // Appends count bytes (dropped whole when they do not fit); filtered bytes
  // pass through the request filter.
  void AddData(const void* data, size_t count, bool filtered = true);
  void AddByte(uint8_t value, bool filtered = true);
  void AddWord(uint16_t value, bool filtered = true);   // little-endian
  void AddDword(uint32_t value, bool filtered = true);  // little-endian
  // Exactly width bytes: the text cut or padded with zeros.
  void AddText(const char* text, size_t width, bool filtered = true);
  // Writes the size field and sends; SendPacket's result.
  int Send(SendPath path);

  uint16_t Length() const { return length_; }
  const uint8_t* Data() const { return buffer_; }

 private:
  // Takes in the count bytes written at the end, filtering them when asked.
  void Append(size_t count, bool filtered);

  uint16_t length_ = 0;
  uint8_t buffer_[kCapacity] = {};
};

// Sends a finished frame; with encipher it is numbered with the send serial,
// enciphered and sent as C3 or C4.
int SendEncryptedPacket(const uint8_t* frame, int length, bool encipher, bool forceC4);

}  // namespace qx::network
