/*
 * Covers the route from the connect server to a game server: greeting, server list, address of one
 * server, and the move to another. Choosing a server stores its code as pending; taking it clears
 * the pending code and makes it the chosen one, while a new greeting forgets both. Connect server
 * frames pass false to each Add call and go plain; the server move and item box frames keep the
 * default and go encrypted.
 */
#include "net/requests/ConnectServerRequests.h"

#include <algorithm>
#include <cstring>

#include "app/ClientClock.h"
#include "app/DataFileHelpers.h"
#include "net/NetworkWindowHooks.h"
#include "net/StreamPacketEngine.h"
#include "net/requests/LoginRequests.h"
#include "net/requests/RequestSubCodes.h"
#include "net/requests/UpdateCheckGate.h"
#include "text/GlobalText.h"

namespace qx::network {

namespace {

int g_pendingServer = kNoServerChosen;
int g_chosenServer = kNoServerChosen;

void AddSystemLine(int textId) {
  AddNetworkSystemLine(text::GetGlobalText(textId));
}

}  // namespace

void SendRequestConnectGreeting() {
  GetUpdateCheckGate().ResetUpdater();
  ResetServerChoice();
  // Without a readable machine id the identifier stays zero: the greeting
  // still goes out, and the id never leaves the machine unhashed.
  char machineId[kMachineIdSize] = {};
  client::BuildMachineId(machineId, sizeof(machineId));
  // The last byte is forced to zero, so at most 35 of the 36 bytes carry the identifier; the whole
  // field is sent whatever its length.
  machineId[kMachineIdSize - 1] = 0;

  CStreamPacketEngine packet;
  packet.Init(0xC1, kConnectServerHead);
  packet.AddByte(kSubGreeting, false);
  packet.AddData(machineId, sizeof(machineId), false);
  packet.Send(SendPath::kPlain);
}

void RequestServerListOrUpdate() {
  IUpdateCheckGate& gate = GetUpdateCheckGate();
  // No list request is queued here: while the check is unfinished, the caller must call again
  // later to get the list.
  if (!gate.IsUpdateCheckDone()) {
    gate.StartUpdateCheck();
    return;
  }
  CStreamPacketEngine packet;
  packet.Init(0xC1, kConnectServerHead);
  packet.AddByte(kSubServerList, false);
  packet.Send(SendPath::kPlain);
}

void SendRequestServerConnect(uint16_t serverCode) {
  // Set before sending; a second choice replaces one still pending.
  g_pendingServer = serverCode;
  CStreamPacketEngine packet;
  packet.Init(0xC1, kConnectServerHead);
  packet.AddByte(kSubServerAddress, false);
  packet.AddWord(serverCode, false);
  packet.Send(SendPath::kPlain);
  AddSystemLine(470);
  AddSystemLine(471);
}

void SendRequestServerMove(const std::string& account, const std::string& characterName, uint32_t value1,
                           uint32_t value2, uint32_t value3, uint32_t value4) {
  constexpr size_t kNameField = 12;
  uint8_t codedAccount[kNameField] = {};
  // The account keeps its terminating zero inside the field.
  std::memcpy(codedAccount, account.data(), std::min(account.size(), kNameField - 1));
  // The mask runs over all 12 bytes, padding and terminator included, so it must follow the copy.
  // A 14-character account is cut to 11.
  client::ApplyXorMask3(codedAccount, sizeof(codedAccount));
  uint8_t name[kNameField] = {};
  // Unlike the account, the name may fill all 12 bytes and then has no terminator.
  std::memcpy(name, characterName.data(), std::min(characterName.size(), kNameField));

  CStreamPacketEngine packet;
  packet.Init(0xC1, kServerMoveHead);
  packet.AddByte(kSubServerMove);
  packet.AddData(codedAccount, sizeof(codedAccount));
  packet.AddData(name, sizeof(name));
  packet.AddDword(value1);
  packet.AddDword(value2);
  packet.AddDword(value3);
  packet.AddDword(value4);
  packet.AddDword(client::GetClientTickCount());
  AppendVersionAndSerial(packet);
  packet.Send(SendPath::kEncrypted);
}

void SendItemBoxRequest(uint16_t position, uint32_t value, uint8_t byte) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kItemBoxHead);
  packet.AddByte(kSubItemBox);
  packet.AddByte(static_cast<uint8_t>(position >> 8));
  packet.AddByte(static_cast<uint8_t>(position & 0xFF));
  packet.AddWord(0);
  packet.AddWord(0);
  packet.AddWord(0);
  // High byte first: 0x01020304 goes as 01 02 03 04.
  const uint8_t valueBytes[4] = {static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
                                 static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
  packet.AddData(valueBytes, sizeof(valueBytes));
  packet.AddByte(byte);
  packet.Send(SendPath::kEncrypted);
}

int PendingServerChoice() { return g_pendingServer; }

// A second call returns kNoServerChosen and leaves the chosen server as it was.
int TakePendingServerChoice() {
  const int taken = g_pendingServer;
  g_pendingServer = kNoServerChosen;
  if (taken != kNoServerChosen) g_chosenServer = taken;
  return taken;
}

int ChosenServerCode() { return g_chosenServer; }

void ResetServerChoice() {
  g_pendingServer = kNoServerChosen;
  g_chosenServer = kNoServerChosen;
}

}  // namespace qx::network
