/*
 * Takes the player from the connect server to a game server. The prompt asks for the server list,
 * the list answer fills and shows the server selection, and the address answer, accepted only
 * after a choice, swaps the connection. The pending choice and g_bGameServerLink are the state
 * that gates this last step. Handlers return 0 for a frame too short to read and 1 otherwise, also
 * when they ignore its content.
 */
#include "net/answers/ConnectServerAnswers.h"

#include <string>

#include "net/GameConnection.h"
#include "net/SocketClient.h"
#include "net/answers/AnswerReader.h"
#include "net/answers/LoginFlowServices.h"
#include "net/requests/ConnectServerRequests.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/ChatLogWindow.h"

namespace qx::network {

namespace {

constexpr int kAddressOffset = 4;
constexpr int kPortOffset = 20;
constexpr int kServerCountOffset = 5;

// A host name or dotted address: letters, digits, '.', '-' and nothing else.
bool IsHostText(const std::string& text) {
  if (text.empty()) return false;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const bool ok = (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                    byte == '.' || byte == '-';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

int ReceiveServerConnect(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveServerConnect");
  // The port is the last field, so a frame that holds it holds everything before it.
  if (!fields.Has(kPortOffset, 2)) return 0;
  // One byte longer than the field and zeroed, so an address that fills the field is still
  // terminated.
  char address[kServerAddressTextSize + 1] = {};
  fields.Bytes(kAddressOffset, address, kServerAddressTextSize);
  const uint16_t port = fields.U16LE(kPortOffset);

  // Only the connect server hands out game-server addresses, and only for
  // the server the player chose; anything else would send the client (and
  // the login that follows) wherever the sender likes.
  if (g_bGameServerLink != 0) {
    ClientLogWrite("[ReceiveServerConnect] address answer on a game-server link ignored\r\n");
    return 1;
  }
  if (PendingServerChoice() == kNoServerChosen) {
    ClientLogWrite("[ReceiveServerConnect] address answer without a server choice ignored\r\n");
    return 1;
  }
  if (!IsHostText(address) || port == 0) {
    ClientLogWrite("[ReceiveServerConnect] unusable server address ignored\r\n");
    return 1;
  }
  // Reached only after every check, so an ignored answer leaves the pending choice as it was.
  TakePendingServerChoice();

  ClientLogWrite("[ReceiveServerConnect]");
  g_pNetworkClient->Close();
  GetLoginFlowServices().ReconnectRememberGameServer(address, port);
  // The flag is set only on success, and from then on further address answers are ignored by the
  // test above. The address was remembered before the attempt, whatever its outcome.
  if (ConnectToServer(address, port) == 1) g_bGameServerLink = 1;

  if (ui::CNewUIChatLogWindow* chat = ui::GetChatLogWindow()) {
    chat->AddText("", text::FormatTextArgs(text::GetGlobalText(481), {address, static_cast<int>(port)}),
                  ui::TYPE_SYSTEM_MESSAGE, 0, nullptr);
  }
  return 1;
}

int ReceiveServerListPrompt(const uint8_t*, int, bool) {
  RequestServerListOrUpdate();
  return 1;
}

int ReceiveServerList(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveServerList");
  if (!fields.Has(kServerCountOffset, 2)) return 0;
  ILoginFlowServices& services = GetLoginFlowServices();
  const bool refresh = services.ConsumeServerListRefresh();
  // A list that answers a refresh is dropped if the player has left the server selection or the
  // login window is up; any other list is shown.
  if (refresh && (!services.IsServerSelectShown() || services.IsLoginWindowShown())) return 1;

  // A count beyond the frame takes the entries that are there (and logs it).
  const CountedList list = fields.List(fields.U16BE(kServerCountOffset), kServerListHeaderSize, kServerListEntrySize);
  services.ResetServerList(list.count);
  for (int i = 0; i < list.count; ++i) {
    const int entry = list.RecordOffset(i);
    // An entry holds a 16-bit value at 0, a byte at 2 and 32 bytes of text from 4; byte 3 is not
    // read.
    services.AddServer(fields.U16LE(entry), fields.U8(entry + 2), fields.Text(entry + 4, 32));
  }
  services.ShowServerList(refresh);
  ClientLogWrite("Success Receive Server List.\r\n");
  return 1;
}

int ReceiveUpdaterMessage(const uint8_t* packet, int size, bool) {
  GetLoginFlowServices().UpdaterHandlePacket(packet, size);
  return 1;
}

}  // namespace qx::network
