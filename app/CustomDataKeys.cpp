/*
 * Keeps one process-wide set of keys from the deployment file. LoadCustomDataKeys reads the text,
 * ParseCustomDataKeys turns it into a key set, and SetCustomDataKeys publishes it.
 */
#include "app/CustomDataKeys.h"

#include <vector>

#include "app/DataFileHelpers.h"
#include "app/DeploymentSettings.h"

namespace qx::client {

namespace {

constexpr const char* kSection = "CustomData";

CustomDataKeys g_keys;

}  // namespace

bool ParseCustomDataKeys(const std::string& text, CustomDataKeys& out, std::string& error) {
  // Filled locally and copied to out after the last entry has succeeded. Writing to out directly
  // would leave a mix of old and new keys when a later entry fails.
  CustomDataKeys parsed;
  std::vector<unsigned long long> values;
  if (!ReadDeploymentNumbers(text, kSection, "ConnectRecordKey", 1, 0xFFFFull, values, error)) return false;
  parsed.connectRecordKey = static_cast<uint16_t>(values[0]);
  if (!ReadDeploymentNumbers(text, kSection, "PackKey", 1, 0xFFFFull, values, error)) return false;
  parsed.packKey = static_cast<uint16_t>(values[0]);
  if (!ReadDeploymentNumbers(text, kSection, "CheckSeed", 1, 0xFFFFFFFFull, values, error)) return false;
  parsed.checkSeed = static_cast<uint32_t>(values[0]);
  if (!ReadDeploymentNumbers(text, kSection, "MachineIdKey", 4, 0xFFFFFFFFull, values, error)) return false;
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

// Updates g_keys and passes the machine identifier words on in one step; assigning g_keys
// elsewhere would leave the two different.
void SetCustomDataKeys(const CustomDataKeys& keys) {
  g_keys = keys;
  SetMachineIdKey(keys.machineIdKey);
}

}  // namespace qx::client
