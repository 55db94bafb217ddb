// The deployment's keys of the connection record, the custom data pack and
// the machine identifier: the [CustomData] section of Data\Custom\deployment.ini.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qx::client {

struct CustomDataKeys {
  // ConnectRecordKey: checksum key of Data\Local\Connect.msil (16 bits).
  uint16_t connectRecordKey = 0;
  // PackKey: checksum key of the feature block of Data\av-code45.pak (16 bits).
  uint16_t packKey = 0;
  // CheckSeed: seed of the two derived check bytes of the connection record.
  uint32_t checkSeed = 0;
  // MachineIdKey: four 32-bit words, the 128-bit key of the machine identifier hash.
  std::array<uint32_t, 4> machineIdKey{};
};

// Parses the [CustomData] section of the deployment file's text. On failure
// error names the first missing or bad entry and out is untouched.
bool ParseCustomDataKeys(const std::string& text, CustomDataKeys& out, std::string& error);
// Reads the deployment file and makes its keys current (the machine
// identifier key goes to BuildMachineId). False with an error text when the
// file or a key is missing.
bool LoadCustomDataKeys(std::string& error);

// The current keys; all zero until loaded or set.
const CustomDataKeys& GetCustomDataKeys();
// Makes keys current (tests and the loader).
void SetCustomDataKeys(const CustomDataKeys& keys);

}  // namespace qx::client
