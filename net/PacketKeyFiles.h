// Loading of the two packet key files that key the game protocol's cipher.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "net/PacketCipher.h"

namespace qx::network {

inline constexpr const char* kSendKeyFilePath = "Data\\Enc1.dat";
inline constexpr const char* kReceiveKeyFilePath = "Data\\Dec2.dat";

// Accepts a 54-byte file with the header word 0x1112 and size 54 followed by
// three masked key groups (M, E or D by the sending flag, X) whose moduli are
// all non-zero, and copies the keys into target. Any other file leaves target untouched.
bool LoadPacketKeyFile(qx::network::PacketCipher& target, const std::string& path, bool sending);

// The same check over the file's bytes.
bool ParsePacketKeyFile(const uint8_t* bytes, size_t size, bool sending, qx::network::PacketCipher& target);

// Loads Data\Enc1.dat into the sending cipher, then Data\Dec2.dat into the
// receiving one, and writes the outcome to the client log.
bool LoadPacketKeys();

}  // namespace qx::network
