#include "net/PacketCipher.h"

namespace qx::network {

namespace {

KeyGroup g_keyMask{};

uint32_t ReadLe32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

const uint8_t* LoadGroup(const uint8_t* data, KeyGroup& group) {
  for (int i = 0; i < 4; ++i) group[i] = ReadLe32(data + 4 * i) ^ g_keyMask[i];
  return data + 16;
}

}  // namespace

PacketCipher g_PacketCipherSend;
PacketCipher g_PacketCipherRecv;

void SetPacketKeyMask(const KeyGroup& mask) { g_keyMask = mask; }
const KeyGroup& GetPacketKeyMask() { return g_keyMask; }

int PacketCipher::LoadKeysFromMemory(const uint8_t* data, bool withM, bool withE, bool withD, bool withX) {
  if (withM) data = LoadGroup(data, m_);
  if (withE) data = LoadGroup(data, e_);
  if (withD) data = LoadGroup(data, d_);
  if (withX) LoadGroup(data, x_);
  return 0;
}

std::array<uint32_t, 16> PacketCipher::KeyWords() const {
  std::array<uint32_t, 16> words{};
  const KeyGroup* groups[] = {&m_, &e_, &d_, &x_};
  for (int g = 0; g < 4; ++g)
    for (int i = 0; i < 4; ++i) words[g * 4 + i] = (*groups[g])[i];
  return words;
}

void PacketCipher::SetKeyWords(const std::array<uint32_t, 16>& words) {
  KeyGroup* groups[] = {&m_, &e_, &d_, &x_};
  for (int g = 0; g < 4; ++g)
    for (int i = 0; i < 4; ++i) (*groups[g])[i] = words[g * 4 + i];
}

}  // namespace qx::network
