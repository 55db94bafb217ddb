// The block cipher of enciphered game packets. A cipher holds four key
// groups of four 32-bit words: moduli (M), enciphering multipliers (E),
// deciphering multipliers (D) and XOR keys (X). Eight plain bytes become an
// 11-byte block: four 18-bit cipher values, a length byte and a check byte.
#pragma once

#include <array>
#include <cstdint>

#include "net/PacketCipherBatch.h"

namespace qx::network {

using KeyGroup = std::array<uint32_t, 4>;

// The 16-byte mask under which key sets are stored, as four 32-bit words.
// A deployment value, set once at start-up before any key set is loaded.
void SetPacketKeyMask(const KeyGroup& mask);
const KeyGroup& GetPacketKeyMask();

// The check seed and the length mask of every block, shared by both key sets
// and the game server. Deployment values, set once at start-up.
void SetPacketCipherConstants(uint8_t checkSeed, uint8_t lengthMask);
uint8_t PacketCipherCheckSeed();
uint8_t PacketCipherLengthMask();

class PacketCipher {
 public:
  static constexpr int kPlainBlockSize = 8;
  static constexpr int kCipherBlockSize = 11;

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

  // Enciphers length bytes of in into 11-byte blocks at out and returns the
  // cipher length ((length + 7) / 8) * 11; with a null out only the length.
  // The last block reads 8 bytes of in even when fewer remain: the caller
  // supplies readable padding behind the data.
  int Encrypt(uint8_t* out, const uint8_t* in, int length) const;
  // Deciphers the whole 11-byte blocks of length bytes of in, 8 bytes per
  // block to out (padding included), and returns the sum of the blocks'
  // plain lengths; negative when a block fails its check or length leaves a
  // partial block. With a null out: ((length + 10) / 11) * 8, reading nothing.
  int Decrypt(uint8_t* out, const uint8_t* in, int length) const;
  // Enciphers the 8 bytes of in into one block, recording length (0..8).
  void EncryptBlock(uint8_t* out, const uint8_t* in, int length) const;
  // Deciphers one block into 8 bytes; its plain length (at most 8), or -1
  // when the check byte does not match.
  int DecryptBlock(uint8_t* out, const uint8_t* in) const;

  // ORs count bits of src, from bit srcBit, into dest from bit destBit (both
  // most-significant-bit-first streams; dest zeroed beforehand). Returns
  // destBit + count.
  static int PackBits(uint8_t* dest, int destBit, const uint8_t* src, int srcBit, int count);
  // Shifts length bytes as one big number by shift bits: right (towards the
  // later bytes) for 1..7, left for -1..-7. Bits shifted out are lost.
  static void ShiftBits(uint8_t* data, int length, int shift);

 private:
  // x mod M[i] without a division.
  uint32_t Reduce(uint32_t x, int i) const;
  void RefreshReciprocals();
  template <bool Keyed>
  int DecipherOne(uint8_t* out, const uint8_t* in) const;
  template <bool Keyed>
  int DecipherBlocks(uint8_t* out, const uint8_t* in, int length) const;

  KeyGroup m_{};
  KeyGroup e_{};
  KeyGroup d_{};
  KeyGroup x_{};
  std::array<uint64_t, 4> reciprocal_{};
  bool keyed_ = false;  // every modulus is non-zero
  bool batchable_ = false;  // every modulus suits the eight-block path
  BatchDecipherKeys batch_{};
};

// The two process-wide ciphers: sending (keyed from Data\Enc1.dat) and
// receiving (keyed from Data\Dec2.dat).
extern PacketCipher g_PacketCipherSend;
extern PacketCipher g_PacketCipherRecv;

}  // namespace qx::network
