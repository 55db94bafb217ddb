/*
 * Fills the login values with the server to connect to, preferring the accepted connection record
 * and otherwise decoding the same fields from the raw bytes of the custom data's copy.
 */
#include "net/ConnectSettings.h"

#include <algorithm>
#include <cstring>

#include "app/ClientCustomData.h"
#include "app/ConnectRecord.h"
#include "net/LoginValues.h"

namespace qx::network {

void ApplyConnectSettings() {
  network::LoginValues& login = network::GetLoginValues();
  // The buffer is allocated on the first call and reused later; clearing it whole keeps a shorter
  // address from ending in the tail of a longer one, and its last byte stays the terminator.
  if (login.serverAddress == nullptr) login.serverAddress = new char[network::LoginValues::kServerAddressSize];
  std::memset(login.serverAddress, 0, network::LoginValues::kServerAddressSize);

  const client::ConnectionRecord& record = client::ConnectionRecord::Instance();
  if (record.IsAccepted()) {
    const std::string address = record.ServerAddress();
    std::memcpy(login.serverAddress, address.data(),
                std::min(address.size(), network::LoginValues::kServerAddressSize - 1));
    login.port = record.Port();
    login.versionTag = record.VersionTag();
    login.serial = record.Serial();
    return;
  }
  const auto& copy = client::GetClientCustomData().ConnectRecordCopy();
  std::memcpy(login.serverAddress, copy.data() + client::ConnectionRecord::kServerAddressOffset,
              network::LoginValues::kServerAddressSize - 1);
  // The port is stored low byte first: bytes 0xAC 0xDA give 0xDAAC, 55980.
  login.port = static_cast<uint16_t>(copy[client::ConnectionRecord::kPortOffset] | copy[client::ConnectionRecord::kPortOffset + 1] << 8);
  client::BuildVersionTag(copy.data() + client::ConnectionRecord::kVersionOffset, login.versionTag.data());
  client::CopySerial(copy.data() + client::ConnectionRecord::kSerialOffset, login.serial.data());
}

}  // namespace qx::network
