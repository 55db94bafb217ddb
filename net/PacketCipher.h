// The block cipher of enciphered game packets. A cipher holds four key
// groups of four 32-bit words: moduli (M), enciphering multipliers (E),
// deciphering multipliers (D) and XOR keys (X).
#pragma once

#include <array>
#include <cstdint>

namespace qx::network {

using KeyGroup = std::array<uint32_t, 4>;

// The 16-byte mask under which key sets are stored, as four 32-bit words.
// A deployment value, set once at start-up before any key set is loaded.
void SetPacketKeyMask(const KeyGroup& mask);
const KeyGroup& GetPacketKeyMask();

class PacketCipher {
 public:
  PacketCipher() = default;
  virtual ~PacketCipher() = default;

  // For each selected group, in the order M, E, D, X, takes the next 16
  // bytes (four little-endian words), unmasks them and stores the group.
  // Unselected groups are neither read nor changed. The data must hold 16
  // bytes per selected group. Returns 0.
  int LoadKeysFromMemory(const uint8_t* data, bool withM, bool withE, bool withD, bool withX);
  // The same operation under the name the key-file loader uses.
  int SetKeyGroups(const uint8_t* data, bool first, bool encryption, bool decryption, bool last) {
    return LoadKeysFromMemory(data, first, encryption, decryption, last);
  }

  const KeyGroup& Moduli() const { return m_; }
  const KeyGroup& EncryptKeys() const { return e_; }
  const KeyGroup& DecryptKeys() const { return d_; }
  const KeyGroup& XorKeys() const { return x_; }
  // The sixteen key words, group by group (M, E, D, X).
  std::array<uint32_t, 16> KeyWords() const;
  void SetKeyWords(const std::array<uint32_t, 16>& words);

 private:
  KeyGroup m_{};
  KeyGroup e_{};
  KeyGroup d_{};
  KeyGroup x_{};
};

// The two process-wide ciphers: sending (keyed from Data\Enc1.dat) and
// receiving (keyed from Data\Dec2.dat).
extern PacketCipher g_PacketCipherSend;
extern PacketCipher g_PacketCipherRecv;

}  // namespace qx::network
