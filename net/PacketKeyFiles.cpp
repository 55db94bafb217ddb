/*
 * Reads a key file into a fixed buffer, verifies it and only then passes its keys to a cipher.
 * LoadPacketKeys runs both files through LoadPacketKeyFile, which logs the reason for a failure
 * and leaves the content checks to ParsePacketKeyFile. The packet key mask must be set beforehand,
 * because the groups are unmasked while they are loaded.
 */
#include "net/PacketKeyFiles.h"

#include <cstdint>

#include "platform/ByteReader.h"
#include "platform/DataFileSystem.h"
#include "platform/ClientLogWrite.h"

namespace qx::network {

namespace {

// A 2-byte format word, a 4-byte size and three 16-byte key groups: 2 + 4 + 48 = 54.
constexpr int kKeyFileSize = 54;
constexpr uint16_t kKeyFileFormat = 0x1112;

}  // namespace

bool ParsePacketKeyFile(const uint8_t* bytes, size_t size, bool sending, qx::network::PacketCipher& target) {
  if (size != kKeyFileSize) return false;
  qx::client::ByteReader fields(bytes, size);
  uint16_t format = 0;
  uint32_t declaredSize = 0;
  if (!fields.U16(format) || !fields.U32(declaredSize)) return false;
  if (format != kKeyFileFormat || declaredSize != kKeyFileSize) return false;

  qx::network::PacketCipher cipher;
  cipher.SetKeyGroups(fields.Current(), true, sending, !sending, true);
  for (uint32_t modulus : cipher.Moduli())
    if (modulus == 0) return false;
  // The keys went into a local cipher first, so a rejected file never reaches target. The copy
  // carries sixteen words, with zeros for the multiplier group the file does not hold.
  target.SetKeyWords(cipher.KeyWords());
  return true;
}

bool LoadPacketKeyFile(qx::network::PacketCipher& target, const std::string& path, bool sending) {
  // The start-up box cannot tell which file failed: the line does, and how.
  qx::client::data::DataFileReader reader;
  if (!reader.Open(path)) {
    ClientLogWrite("[NETKEY] %s is missing\r\n", path.c_str());
    return false;
  }
  if (reader.Size() != kKeyFileSize) {
    ClientLogWrite("[NETKEY] %s holds %d bytes, a key file %d: %s\r\n", path.c_str(), reader.Size(), kKeyFileSize,
                   reader.Size() < kKeyFileSize ? "cut short" : "not a key file");
    return false;
  }
  uint8_t bytes[kKeyFileSize];
  if (!reader.ReadExact(bytes, sizeof(bytes))) {
    ClientLogWrite("[NETKEY] %s cannot be read\r\n", path.c_str());
    return false;
  }
  if (!ParsePacketKeyFile(bytes, sizeof(bytes), sending, target)) {
    ClientLogWrite("[NETKEY] %s is damaged: its header or keys do not read as a key file\r\n", path.c_str());
    return false;
  }
  return true;
}

bool LoadPacketKeys() {
  // The receiving file is not opened when the sending one fails; when only the receiving one
  // fails, the sending cipher already has its new keys.
  const bool loaded = LoadPacketKeyFile(qx::network::g_PacketCipherSend, kSendKeyFilePath, true) &&
                      LoadPacketKeyFile(qx::network::g_PacketCipherRecv, kReceiveKeyFilePath, false);
  if (loaded)
    ClientLogWrite("[NETKEY] Chaves de conexao carregadas.\r\n");
  else
    ClientLogWrite("[NETKEY] Arquivos de conexao invalidos ou ausentes.\r\n");
  return loaded;
}

}  // namespace qx::network
