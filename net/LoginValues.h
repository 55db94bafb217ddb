// The values the connect and login requests send: server address and port,
// the client version tag and the client serial.
#pragma once

#include <cstddef>
#include <array>
#include <cstdint>

namespace qx::network {

struct LoginValues {
  static constexpr size_t kServerAddressSize = 32;
  // A 32-byte text buffer, allocated once by the custom data and never freed.
  char* serverAddress = nullptr;
  uint16_t port = 0;
  std::array<uint8_t, 5> versionTag{};
  std::array<uint8_t, 16> serial{};
};

// The process-wide login values.
LoginValues& GetLoginValues();

}  // namespace qx::network
