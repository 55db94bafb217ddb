/*
 * Builds the login, logout and offline-acknowledgement requests and keeps the account name and
 * logout flag between calls. A login pads the credentials into fixed fields, masks them, records
 * its state, sends, and then wipes the password copies. The logout flag stays up until it is
 * cleared or the state is reset.
 */
#include "net/requests/LoginRequests.h"

#include <string.h>

#include <algorithm>

#include "app/ClientClock.h"
#include "app/DataFileHelpers.h"
#include "net/LoginFlowState.h"
#include "net/LoginValues.h"
#include "net/NetworkWindowHooks.h"
#include "net/StreamPacketEngine.h"
#include "net/requests/ConnectServerRequests.h"
#include "net/requests/RequestSubCodes.h"
#include "text/GlobalText.h"

namespace qx::network {

namespace {

constexpr size_t kAccountField = 10;
constexpr size_t kPasswordField = 20;

std::string g_keptAccount;
bool g_logOutRequested = false;

void AddLoginSystemLine(int textId) {
  AddNetworkSystemLine(text::GetGlobalText(textId));
}

}  // namespace

void SendRequestLogin(const std::string& account, const std::string& password, uint8_t languageId) {
  // Zero-filled, so a short name is padded: 6 letters are followed by 4 zeros. Longer input is cut
  // to the field width.
  uint8_t codedAccount[kAccountField] = {};
  uint8_t codedPassword[kPasswordField] = {};
  char machineId[kMachineIdSize] = {};
  std::copy_n(account.begin(), std::min(account.size(), kAccountField), codedAccount);
  std::copy_n(password.begin(), std::min(password.size(), kPasswordField), codedPassword);
  client::BuildMachineId(machineId, sizeof(machineId));
  // Forces a terminator, whatever the builder wrote; it must happen before the mask changes the
  // bytes.
  machineId[kMachineIdSize - 1] = 0;
  // The mask runs over the whole field, padding included, so it has to follow the copying.
  client::ApplyXorMask3(codedAccount, sizeof(codedAccount));
  client::ApplyXorMask3(codedPassword, sizeof(codedPassword));
  client::ApplyXorMask3(reinterpret_cast<uint8_t*>(machineId), sizeof(machineId));

  // Set before the send so that the handling of the answer finds the new state.
  g_iLoginState = 1;
  // Kept unmasked and uncut: of a 12-letter name 10 letters go out, but all 12 are kept.
  g_keptAccount = account;
  g_iWaitingCode = 19;

  CStreamPacketEngine packet;
  packet.Init(0xC1, kLoginHead);
  packet.AddByte(kSubLogin);
  packet.AddData(codedAccount, sizeof(codedAccount));
  packet.AddData(codedPassword, sizeof(codedPassword));
  packet.AddData(machineId, sizeof(machineId));
  packet.AddDword(client::GetClientTickCount());
  AppendVersionAndSerial(packet);
  packet.AddByte(languageId);
  packet.Send(SendPath::kEncrypted);
  // Nothing of the password stays behind on the stack.
  explicit_bzero(codedPassword, sizeof(codedPassword));
  // The packet holds a second copy of the password field, so it is wiped too, after Send has used
  // it. A plain memset on a dying buffer could be optimised away.
  explicit_bzero(const_cast<uint8_t*>(packet.Data()), packet.Length());

  AddLoginSystemLine(472);
  AddLoginSystemLine(473);
}

void SendRequestLogOut(uint8_t kind) {
  g_logOutRequested = true;
  CStreamPacketEngine packet;
  packet.Init(0xC1, kLoginHead);
  packet.AddByte(kSubLogOut);
  packet.AddByte(kind);
  packet.Send(SendPath::kEncrypted);
}

void SendRequestOfflineAck(uint8_t flag) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kOfflineAckHead);
  packet.AddByte(flag);
  packet.Send(SendPath::kPlain);
}

const std::string& KeptAccountName() { return g_keptAccount; }
bool IsLogOutRequested() { return g_logOutRequested; }
void ClearLogOutRequested() { g_logOutRequested = false; }

const std::array<uint8_t, 5>& SentVersionTag() { return GetLoginValues().versionTag; }

void AppendVersionAndSerial(CStreamPacketEngine& packet) {
  // The order is fixed: 5 tag bytes, then 16 serial bytes, 21 in all.
  const LoginValues& values = GetLoginValues();
  packet.AddData(values.versionTag.data(), values.versionTag.size());
  packet.AddData(values.serial.data(), values.serial.size());
}

void ResetLoginRequestState() {
  g_keptAccount.clear();
  g_logOutRequested = false;
}

}  // namespace qx::network
