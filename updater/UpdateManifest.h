// The signed file list that the connect server publishes: its line format,
// the policy of which relative paths it may name, and its signature check.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qx::updater {

// What a listed path may be; 0 refuses the line.
enum PathClass : int32_t {
  kPathRefused = 0,
  kPathExecutable = 1,   // "qxclient.exe" in the game folder's root
  kPathPlayerModel = 2,  // "data\player\player.bmd"
  kPathLocal = 3,        // below "data\local\"
  kPathScriptOrEngine = 4,
};

inline constexpr size_t kLargestList = 8388608;
inline constexpr uint32_t kLargestListedFile = 268435456;
inline constexpr uint64_t kLargestListTotal = 536870912;
inline constexpr size_t kMostListEntries = 65535;
inline constexpr size_t kListSignatureSize = 256;

struct UpdateManifestEntry {
  std::string path;  // as written in the list: letter case kept, backslash separators
  uint32_t size = 0;
  std::array<uint8_t, 16> md5{};
  int32_t pathClass = kPathRefused;
};

// The class of a relative path as the list writes it.
PathClass IsUpdatablePath(const std::string& path);

// Parses the list text. On failure entries is empty and error holds
// "manifest size", "invalid line N" or "empty manifest".
bool ParseUpdateManifest(const std::vector<uint8_t>& list, std::vector<UpdateManifestEntry>& entries,
                         std::string& error);

// Checks the list's signature with the deployment's verification key, then
// parses it; a bad signature leaves "invalid RSA signature".
bool VerifyUpdateManifest(const std::vector<uint8_t>& list, const std::vector<uint8_t>& signature,
                          const std::vector<uint8_t>& keyBlob, std::vector<UpdateManifestEntry>& entries,
                          std::string& error);

std::string ToLowerAscii(const std::string& text);

}  // namespace qx::updater
