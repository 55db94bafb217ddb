#include "app/DeploymentSettings.h"

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "app/DataFileHelpers.h"
#include "app/IniFile.h"
#include "app/ShellHooks.h"
#include "platform/ClientLogWrite.h"

namespace qx::client {

namespace {

// Splits "a, b, c" and parses each item as an unsigned number (decimal or
// 0x hex) no larger than maxValue; false on any stray character.
bool ParseNumberList(const std::string& text, unsigned long long maxValue, std::vector<unsigned long long>& out) {
  out.clear();
  size_t start = 0;
  while (start <= text.size()) {
    const size_t comma = text.find(',', start);
    const std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    const char* begin = item.c_str();
    while (*begin == ' ' || *begin == '\t') ++begin;
    if (*begin == '\0' || *begin == '-' || *begin == '+') return false;
    char* end = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(begin, &end, 0);
    while (*end == ' ' || *end == '\t') ++end;
    if (errno != 0 || *end != '\0' || value > maxValue) return false;
    out.push_back(value);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return true;
}

}  // namespace

bool ReadDeploymentNumbers(const std::string& text, const char* section, const char* key, size_t count,
                           unsigned long long maxValue, std::vector<unsigned long long>& values, std::string& error) {
  const std::string value = clientconfig::LookupIniValueInText(text, section, key, "");
  if (value.empty()) {
    error = std::string("[") + section + "] " + key + " is missing";
    return false;
  }
  if (!ParseNumberList(value, maxValue, values) || values.size() != count) {
    values.clear();
    error = std::string("[") + section + "] " + key + " must hold " + std::to_string(count) +
            (count == 1 ? " number" : " numbers") + " up to " + std::to_string(maxValue);
    return false;
  }
  return true;
}


bool ParseDeploymentSettings(const std::string& text, DeploymentSettings& out, std::string& error) {
  DeploymentSettings parsed;
  std::vector<unsigned long long> values;
  if (!ReadDeploymentNumbers(text, "Net", "PacketKeyMask", 4, 0xFFFFFFFFull, values, error)) return false;
  for (size_t i = 0; i < 4; ++i) parsed.packetKeyMask[i] = static_cast<uint32_t>(values[i]);
  if (!ReadDeploymentNumbers(text, "Data", "XorMask3", 3, 0xFFull, values, error)) return false;
  for (size_t i = 0; i < 3; ++i) parsed.xorMask3[i] = static_cast<uint8_t>(values[i]);
  if (!ReadDeploymentNumbers(text, "Net", "CipherCheckSeed", 1, 0xFFull, values, error)) return false;
  parsed.cipherCheckSeed = static_cast<uint8_t>(values[0]);
  if (!ReadDeploymentNumbers(text, "Net", "CipherLengthMask", 1, 0xFFull, values, error)) return false;
  parsed.cipherLengthMask = static_cast<uint8_t>(values[0]);
  if (!ReadDeploymentNumbers(text, "Net", "StreamScramble", 2, 0xFFull, values, error)) return false;
  parsed.streamScrambleAdd = static_cast<uint8_t>(values[0]);
  parsed.streamScrambleXor = static_cast<uint8_t>(values[1]);
  if (!ReadDeploymentNumbers(text, "Net", "RequestFilter", 32, 0xFFull, values, error)) return false;
  for (size_t i = 0; i < 32; ++i) parsed.requestFilter[i] = static_cast<uint8_t>(values[i]);
  if (!ReadDeploymentNumbers(text, "Net", "WarpKeyMultipliers", 10, 0xFFFFFFFFull, values, error)) return false;
  for (size_t i = 0; i < 10; ++i) parsed.warpKeyMultipliers[i] = static_cast<uint32_t>(values[i]);
  if (!ReadDeploymentNumbers(text, "Net", "WarpKeyAddends", 10, 0xFFFFFFFFull, values, error)) return false;
  for (size_t i = 0; i < 10; ++i) parsed.warpKeyAddends[i] = static_cast<uint32_t>(values[i]);
  if (!ReadDeploymentNumbers(text, "Net", "WarpKeySubtrahends", 10, 0xFFFFFFFFull, values, error)) return false;
  for (size_t i = 0; i < 10; ++i) parsed.warpKeySubtrahends[i] = static_cast<uint32_t>(values[i]);
  if (!ReadDeploymentNumbers(text, "Net", "WarpKeyDivisors", 10, 0xFFFFFFFFull, values, error)) return false;
  for (size_t i = 0; i < 10; ++i) {
    if (values[i] == 0) {
      error = "[Net] WarpKeyDivisors: row " + std::to_string(i) + " divides by 0";
      return false;
    }
    parsed.warpKeyDivisors[i] = static_cast<uint32_t>(values[i]);
  }
  out = parsed;
  return true;
}

bool LoadDeploymentSettings(std::string& error) {
  std::string text;
  if (!ReadDataFileText(kDeploymentPath, text)) {
    error = "the file is missing";
    return false;
  }
  DeploymentSettings settings;
  if (!ParseDeploymentSettings(text, settings, error)) return false;
  const clientconfig::IgnoredIniLines ignored = clientconfig::FindIgnoredIniLines(text);
  if (ignored.count != 0)
    ClientLogWrite("[DEPLOY] %s: %zu line(s) that are no section, key or comment are ignored (first: line %zu)\r\n",
                        kDeploymentPath, ignored.count, ignored.firstLine);
  SetXorMask3(settings.xorMask3);
  if (GetShellHooks().applyNetworkKeys != nullptr) GetShellHooks().applyNetworkKeys(settings);
  return true;
}

}  // namespace qx::client
