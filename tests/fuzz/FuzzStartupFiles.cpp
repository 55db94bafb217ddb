// Packet key files and the deployment settings: any bytes are refused or
// accepted without a crash, and a refused key file leaves the keys alone.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/DeploymentSettings.h"
#include "net/PacketKeyFiles.h"
#include "tests/fuzz/FuzzTarget.h"

QX_FUZZ_TARGET(FuzzStartupFiles)(const uint8_t* data, size_t size) {
  qx::network::PacketCipher cipher;
  const auto before = cipher.KeyWords();
  for (bool sending : {true, false}) {
    if (!qx::network::ParsePacketKeyFile(data, size, sending, cipher) && cipher.KeyWords() != before) std::abort();
  }
  qx::client::DeploymentSettings settings;
  std::string error;
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (!qx::client::ParseDeploymentSettings(text, settings, error) && error.empty()) std::abort();
  return 0;
}
