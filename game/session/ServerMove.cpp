/*
 * Carries the client from one game server to the next. BeginServerMove checks and keeps the target
 * and, when logged in, drops the link, saves and reconnects; SendServerMoveAuth later sends the
 * kept codes with the character name, which must have been set by then. The pending flag joins the
 * two steps and stays set until Reset.
 */
#include "game/session/ServerMove.h"

#include <chrono>
#include <thread>

#include "net/GameConnection.h"
#include "net/LoginFlowState.h"
#include "net/answers/LoginAnswers.h"
#include "net/requests/ConnectServerRequests.h"
#include "net/requests/GameOptionRequests.h"
#include "net/requests/LoginRequests.h"
#include "platform/ClientLogWrite.h"
#include "text/ChatMacros.h"
#include "world/character/CharacterCreation.h"

namespace qx::game {

namespace {

constexpr size_t kLongestAddress = 15;  // "255.255.255.255"
constexpr int kNoKeyKept = -1;
constexpr std::chrono::milliseconds kReconnectPause{20};

// The address as the log may show it: printable characters only, cut short.
std::string Printable(const std::string& text) {
  std::string shown;
  for (const char c : text.substr(0, 16)) {
    // The unsigned cast keeps bytes from 0x80 up from comparing as negative numbers.
    const auto byte = static_cast<unsigned char>(c);
    shown += byte >= 0x20 && byte < 0x7F ? c : '?';
  }
  return shown;
}

}  // namespace

bool IsDottedIPv4Address(const std::string& text) {
  if (text.empty() || text.size() > kLongestAddress) return false;
  int parts = 0;
  size_t at = 0;
  while (true) {
    size_t digits = 0;
    int value = 0;
    // The loop may take a fourth digit, so "1234" is caught by the digit check below, and value
    // never grows past 9999.
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < 4) {
      value = value * 10 + (text[at] - '0');
      ++digits;
      ++at;
    }
    if (digits == 0 || digits > 3 || value > 255) return false;
    ++parts;
    if (at == text.size()) break;
    // A fifth part is refused at its dot. A trailing dot, as in "1.2.3.", passes here and fails in
    // the next round with no digits.
    if (text[at] != '.' || parts == 4) return false;
    ++at;
  }
  return parts == 4;
}

CSMServer& CSMServer::Instance() {
  static CSMServer server;
  return server;
}

bool CSMServer::BeginServerMove(const std::string& address, uint16_t port, const std::array<uint32_t, 4>& codes) {
  if (!IsDottedIPv4Address(address)) {
    ClientLogWrite("[SERVER MOVE] refused: \"%s\" is no dotted IPv4 address (port %u)\r\n", Printable(address).c_str(),
                   static_cast<unsigned>(port));
    return false;
  }
  address_ = address;
  port_ = port;
  codes_ = codes;
  pending_ = true;
  ClientLogWrite("[SERVER MOVE] redirected to %s:%u\r\n", address_.c_str(), static_cast<unsigned>(port_));
  // Without a login there is no link to move, so the target is only kept as pending.
  if (network::g_iLoginState == 0) return true;
  network::DisconnectFromServer();
  network::SaveGameOptions();
  text::SaveMacroFile(text::kMacroFilePath);
  std::this_thread::sleep_for(kReconnectPause);
  if (network::ConnectToServer(address_.c_str(), port_) == 1) network::g_bGameServerLink = 1;
  // True says that the address was accepted, not that the connection came up.
  return true;
}

void CSMServer::Reset() {
  pending_ = false;
  address_.clear();
  port_ = 0;
  codes_ = {};
}

void CSMServer::SendServerMoveAuth() {
  if (!pending_ || network::g_iLoginState == 0) return;
  const std::string name = characterName_.substr(0, kServerMoveNameLength);
  world::ClearCharacters(kNoKeyKept);
  network::ResetGameServerState();
  network::SendRequestServerMove(network::KeptAccountName(), name, codes_[0], codes_[1], codes_[2], codes_[3]);
}

}  // namespace qx::game
