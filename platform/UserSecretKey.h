// The per-user secret that protects saved passwords: 32 random bytes in a
// file of mode 0600 beside the registry file, made on first use.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qx::client::platform {

using UserSecretKey = std::array<uint8_t, 32>;

// Beside the registry file, its name with the extension ".key" (registry.key).
std::string UserSecretKeyPath();
// Reads the key at path, or makes it (folders 0700, file 0600, random bytes)
// when the file is missing. False, with a log line, when the file cannot be
// made or read, or is not exactly 32 bytes; a file others may read is made
// private again first. A new key is written whole under a temporary name
// before it takes the key's name, so a crash never leaves a short key; what
// such a crash left is removed first.
bool LoadOrCreateUserSecretKey(const std::string& path, UserSecretKey& key);

}  // namespace qx::client::platform
