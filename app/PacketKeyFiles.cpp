#include "app/PacketKeyFiles.h"

#include <cstdint>

#include "platform/DataFileSystem.h"
#include "platform/ErrorReport.h"

namespace qx::startup {

namespace {

constexpr int kKeyFileSize = 54;
constexpr uint16_t kKeyFileFormat = 0x1112;
constexpr int kKeyBytes = 48;

}  // namespace

bool LoadPacketKeyFile(qx::network::PacketCipher& target, const std::string& path, bool sending) {
  qx::client::data::DataFileReader reader;
  if (!reader.Open(path) || reader.Size() != kKeyFileSize) return false;
  uint8_t header[6];
  if (!reader.ReadExact(header, sizeof(header))) return false;
  const uint16_t format = static_cast<uint16_t>(header[0] | header[1] << 8);
  const uint32_t size = static_cast<uint32_t>(header[2]) | static_cast<uint32_t>(header[3]) << 8 |
                        static_cast<uint32_t>(header[4]) << 16 | static_cast<uint32_t>(header[5]) << 24;
  if (format != kKeyFileFormat || size != kKeyFileSize) return false;
  uint8_t keys[kKeyBytes];
  if (!reader.ReadExact(keys, sizeof(keys))) return false;

  qx::network::PacketCipher cipher;
  cipher.SetKeyGroups(keys, true, sending, !sending, true);
  for (uint32_t modulus : cipher.Moduli())
    if (modulus == 0) return false;
  target.SetKeyWords(cipher.KeyWords());
  return true;
}

bool LoadPacketKeys() {
  const bool loaded = LoadPacketKeyFile(qx::network::g_PacketCipherSend, kSendKeyFilePath, true) &&
                      LoadPacketKeyFile(qx::network::g_PacketCipherRecv, kReceiveKeyFilePath, false);
  if (loaded)
    g_ErrorReport.Write("[NETKEY] Chaves de conexao carregadas.\r\n");
  else
    g_ErrorReport.Write("[NETKEY] Arquivos de conexao invalidos ou ausentes.\r\n");
  return loaded;
}

}  // namespace qx::startup
