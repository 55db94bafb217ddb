#include "net/ConnectSettings.h"

#include <algorithm>
#include <cstring>

#include "app/ClientCustomData.h"
#include "app/ConnectRecord.h"
#include "net/LoginValues.h"

namespace qx::client {

void ApplyConnectSettings() {
  network::LoginValues& login = network::GetLoginValues();
  if (login.serverAddress == nullptr) login.serverAddress = new char[network::LoginValues::kServerAddressSize];
  std::memset(login.serverAddress, 0, network::LoginValues::kServerAddressSize);

  const ConnectionRecord& record = ConnectionRecord::Instance();
  if (record.IsAccepted()) {
    const std::string address = record.ServerAddress();
    std::memcpy(login.serverAddress, address.data(),
                std::min(address.size(), network::LoginValues::kServerAddressSize - 1));
    login.port = record.Port();
    login.versionTag = record.VersionTag();
    login.serial = record.Serial();
    return;
  }
  const auto& copy = GetClientCustomData().ConnectRecordCopy();
  std::memcpy(login.serverAddress, copy.data() + ConnectionRecord::kServerAddressOffset,
              network::LoginValues::kServerAddressSize - 1);
  login.port = static_cast<uint16_t>(copy[ConnectionRecord::kPortOffset] | copy[ConnectionRecord::kPortOffset + 1] << 8);
  BuildVersionTag(copy.data() + ConnectionRecord::kVersionOffset, login.versionTag.data());
  CopySerial(copy.data() + ConnectionRecord::kSerialOffset, login.serial.data());
}

}  // namespace qx::client
