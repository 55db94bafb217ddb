#include "app/CustomDataKeys.h"

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "app/DataFileHelpers.h"
#include "app/DeploymentSettings.h"
#include "app/IniFile.h"

namespace qx::client {

namespace {

constexpr const char* kSection = "CustomData";

CustomDataKeys g_keys;

// One unsigned number (decimal or 0x hex) no larger than maxValue, with
// nothing but blanks around it.
bool ParseNumber(const std::string& item, unsigned long long maxValue, unsigned long long& out) {
  const char* begin = item.c_str();
  while (*begin == ' ' || *begin == '\t') ++begin;
  if (*begin == '\0' || *begin == '-' || *begin == '+') return false;
  char* end = nullptr;
  errno = 0;
  const unsigned long long value = std::strtoull(begin, &end, 0);
  while (*end == ' ' || *end == '\t') ++end;
  if (errno != 0 || *end != '\0' || value > maxValue) return false;
  out = value;
  return true;
}

bool ReadNumbers(const std::string& text, const char* key, size_t count, unsigned long long maxValue,
                 std::vector<unsigned long long>& values, std::string& error) {
  const std::string value = clientconfig::LookupIniValueInText(text, kSection, key, "");
  if (value.empty()) {
    error = std::string("[") + kSection + "] " + key + " is missing";
    return false;
  }
  values.clear();
  size_t start = 0;
  for (;;) {
    const size_t comma = value.find(',', start);
    unsigned long long number = 0;
    if (!ParseNumber(value.substr(start, comma == std::string::npos ? std::string::npos : comma - start), maxValue,
                     number)) {
      values.clear();
      break;
    }
    values.push_back(number);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (values.size() != count) {
    error = std::string("[") + kSection + "] " + key + " must hold " + std::to_string(count) +
            (count == 1 ? " number" : " numbers") + " up to " + std::to_string(maxValue);
    return false;
  }
  return true;
}

}  // namespace

bool ParseCustomDataKeys(const std::string& text, CustomDataKeys& out, std::string& error) {
  CustomDataKeys parsed;
  std::vector<unsigned long long> values;
  if (!ReadNumbers(text, "ConnectRecordKey", 1, 0xFFFFull, values, error)) return false;
  parsed.connectRecordKey = static_cast<uint16_t>(values[0]);
  if (!ReadNumbers(text, "PackKey", 1, 0xFFFFull, values, error)) return false;
  parsed.packKey = static_cast<uint16_t>(values[0]);
  if (!ReadNumbers(text, "CheckSeed", 1, 0xFFFFFFFFull, values, error)) return false;
  parsed.checkSeed = static_cast<uint32_t>(values[0]);
  if (!ReadNumbers(text, "MachineIdKey", 4, 0xFFFFFFFFull, values, error)) return false;
  for (size_t i = 0; i < 4; ++i) parsed.machineIdKey[i] = static_cast<uint32_t>(values[i]);
  out = parsed;
  return true;
}

bool LoadCustomDataKeys(std::string& error) {
  std::string text;
  if (!ReadDataFileText(kDeploymentPath, text)) {
    error = "the file is missing";
    return false;
  }
  CustomDataKeys keys;
  if (!ParseCustomDataKeys(text, keys, error)) return false;
  SetCustomDataKeys(keys);
  return true;
}

const CustomDataKeys& GetCustomDataKeys() { return g_keys; }

void SetCustomDataKeys(const CustomDataKeys& keys) {
  g_keys = keys;
  SetMachineIdKey(keys.machineIdKey);
}

}  // namespace qx::client
