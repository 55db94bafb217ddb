/*
 * Turns the game server's login-flow frames into changes of the login globals, popups, scene
 * changes and calls on the registered login-flow service. The handlers check the frame's length
 * first; a return of 0 means it was too short and nothing was changed. g_iLoginState links the
 * answers: an accepted login sets it to 2, a later join result then continues a server move, and
 * the way back to the login scene sets it to 0 again. Logout reaches furthest, since it can
 * release the world, switch the scene, close the connection and reset the per-server state.
 */
#include "answers/LoginAnswers.h"

#include <array>
#include <string>

#include "app/ExitDiagEvents.h"
#include "app/ExitPaths.h"
#include "app/SceneId.h"
#include "net/KeepAlive.h"
#include "net/MessageWindowPopups.h"
#include "net/SocketClient.h"
#include "answers/GuildEmblemAnswerRoutes.h"
#include "answers/AnswerReader.h"
#include "net/LoginFlowState.h"
#include "answers/LoginFlowServices.h"
#include "text/TextArgFormat.h"
#include "net/requests/CharacterRequests.h"
#include "net/requests/ItemRequests.h"
#include "net/requests/LoginRequests.h"
#include "platform/ClientLog.h"

namespace qx::network {

namespace {

constexpr int kResultOffset = 4;
constexpr int kKeyOffset = 5;
constexpr int kVersionOffset = 7;

constexpr int kJoinRefusedPopup = 112;
constexpr int kVersionMismatchPopup = 111;
constexpr int kUnknownLoginResultPopup = 27;
constexpr int kConnectionLimitPopup = 36;

struct LoginPopup {
  uint8_t result;
  int popup;
};

// Login results that only open a popup.
constexpr LoginPopup kLoginPopups[] = {
    {0x00, 21}, {0x02, 22}, {0x03, 23}, {0x04, 24}, {0x05, 25}, {0x06, 26}, {0x08, 28},
    {0x09, 37}, {0x0A, 29}, {0x0B, 30}, {0x0C, 31}, {0x0D, 32}, {0x11, 38}, {0x40, 39},
    {0xC0, 34}, {0xD0, 34}, {0xC1, 35}, {0xD1, 35}, {0xD2, 36},
};

// Waiting codes of one sub-code, indexed by the result byte: sub 0x04 with result 2 gives 66,
// while sub 0x03 with result 2 gives -1.
struct AccountCodes {
  uint8_t sub;
  std::array<int, 4> codeByResult;  // -1: the result changes nothing
};

constexpr AccountCodes kAccountCodes[] = {
    {0x03, {63, 62, -1, -1}},
    {0x04, {65, 64, 66, 67}},
    {0x05, {69, 68, 70, 71}},
    {0x12, {12, 11, 13, -1}},
};

void ConnectionLimitPopup(const AnswerReader& fields, uint8_t result) {
  const char* word = result == 0xC2 ? "IP" : "PC";
  std::string text;
  // The numbers are shown only if byte 1 is at least 7 and byte 6 was received and is not 0. Bytes
  // 5 and 6 of 3 and 3 under result 0xC2 give "Conexões 3/3 excedidas por IP."; a shorter frame
  // still gets a popup, without numbers.
  if (fields.U8(1) >= 7 && fields.Has(6, 1) && fields.U8(6) != 0) {
    text = text::FormatTextArgs("Conexões %d/%d excedidas por %s.",
                          {static_cast<int>(fields.U8(5)), static_cast<int>(fields.U8(6)), word});
  } else {
    text = text::FormatTextArgs("Limite de conexões por %s excedido.", {word});
  }
  GetLoginFlowServices().PopUpWithText(kConnectionLimitPopup, text);
}

// The rest of the way back to the login scene (logout results 2 to 4).
void LeaveToLoginScene(ILoginFlowServices& services) {
  services.ReleaseInterfaceWorldTextures();
  services.ClearSceneSetupFlags(true);
  g_iWaitingCode = 0;
  // With 0 here the next join result opens the login window and checks the version instead of
  // continuing a server move.
  g_iLoginState = 0;
  services.ResetServerMove();
  ResetGameServerState();
}

}  // namespace

int ReceiveJoinResult(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveJoinResult");
  ILoginFlowServices& services = GetLoginFlowServices();
  if (g_iLoginState != 0) {
    // This path reads only the key, so 7 bytes are enough; the login path below also reads version
    // bytes 7 to 11 and needs all 12.
    if (!fields.Has(kKeyOffset, 2)) return 0;
    // High byte first: 0x12 0x34 at offsets 5 and 6 give 0x1234, unlike the low-byte-first port of
    // ReceiveServerMoveTarget.
    g_wHeroKey = fields.U16BE(kKeyOffset);
    services.ContinueServerMove();
    services.ClearGuildMarks();
    ClearGuildEmblemsOnJoin();
    return 1;
  }
  if (!fields.Has(kVersionOffset, 5)) return 0;
  ClearGuildEmblemsOnJoin();
  if (fields.U8(kResultOffset) == 1) {
    services.ShowLoginWindow(true);
    g_iWaitingCode = 2;
    g_wHeroKey = fields.U16BE(kKeyOffset);
  } else {
    ClientLogWrite("Connectting error. ");
    LogTimestamp(true);
    PopUpMsgWin(kJoinRefusedPopup);
  }
  const std::array<uint8_t, 5>& sent = SentVersionTag();
  // Runs whatever the join result was, and after it, so that a differing byte hides the login
  // window result 1 has just shown.
  for (int i = 0; i < 5; ++i) {
    if (fields.U8(kVersionOffset + i) == sent[static_cast<size_t>(i)]) continue;
    services.ShowLoginWindow(false);
    PopUpMsgWin(kVersionMismatchPopup);
    ClientLogWrite("Version dismatch - Join server.\r\n");
  }
  services.ClearGuildMarks();
  return 1;
}

int ReceiveLoginResult(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveLoginResult");
  if (!fields.Has(kResultOffset, 1)) return 0;
  const uint8_t result = fields.U8(kResultOffset);
  ILoginFlowServices& services = GetLoginFlowServices();
  // Both calls come before the branches return, so refusals reach the reconnect window and the
  // saved logins too.
  services.ReconnectOnLoginResult(result);
  services.LoginAnswered(result == 0x01 || result == 0x20);
  if (result == 0x01 || result == 0x20) {
    g_iWaitingCode = 20;
    g_iLoginState = 2;
    // The keep-alive timer's work, once at once.
    SendCheck();
    return 1;
  }
  // These two build their own text and must leave here: the table has no rows for them and the
  // lookup would end at popup 27.
  if (result == 0xC2 || result == 0xC3) {
    ConnectionLimitPopup(fields, result);
    return 1;
  }
  if (result == 0x06) ClientLogWrite("Version dismatch. - Login\r\n");
  int popup = kUnknownLoginResultPopup;
  // A result without a row keeps the preset popup: 0x07 gives 27, 0x09 gives 37.
  for (const LoginPopup& row : kLoginPopups) {
    if (row.result == result) popup = row.popup;
  }
  PopUpMsgWin(popup);
  return 1;
}

int ReceiveLogOut(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveLogOut");
  if (!fields.Has(kResultOffset, 1)) return 0;
  const int result = fields.U8(kResultOffset);
  ILoginFlowServices& services = GetLoginFlowServices();
  ClearLogOutRequested();
  ClientLogWrite(
      "[NET] Servidor mandou fechar o cliente (F1/02) result=%d (0=fecha o jogo, 1=selecao de personagem, 2=troca "
      "de servidor, 3/4=offline) ",
      result);
  LogTimestamp(true);
  client::ExitDiagEvent("F1/02 do servidor result=%d", result);
  services.ReconnectOnLogoutResult(result);

  // Read before the switch, because ChangeScene may already move CurrentSceneId.
  const bool inMainScene = client::CurrentSceneId == client::kSceneMainGame;
  switch (result) {
    case 0:
      client::RequestQuit(0);
      break;
    // The connection stays open and g_iLoginState is not touched, so the character list can be
    // requested at once in the same login.
    case 1:
      services.ReleaseGameWorld(true);
      services.ChangeScene(client::kSceneCharacterSelect);
      SendRequestCharacterList();
      services.ClearSceneSetupFlags(false);
      g_iWaitingCode = 0;
      ResetGameServerState();
      break;
    case 2:
      if (inMainScene) services.ReleaseGameWorld(true);
      ClientLogWrite("[ReceiveLogOut]\r\n");
      services.ChangeScene(client::kSceneLogin);
      g_pNetworkClient->Close();
      LeaveToLoginScene(services);
      break;
    case 3:
    case 4:
      // The acknowledgement has to go out before Close() below ends the connection. Result 3 sends
      // 0, result 4 sends 1.
      SendRequestOfflineAck(result == 3 ? 0 : 1);
      if (inMainScene) services.ReleaseGameWorld(false);
      services.ChangeScene(client::kSceneLogin);
      LeaveToLoginScene(services);
      g_pNetworkClient->Close();
      break;
    default:
      break;
  }
  services.DropFriendLists();
  return 1;
}

int ReceiveAccountAnswer(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveAccountAnswer");
  if (!fields.Has(kResultOffset, 1)) return 0;
  const uint8_t sub = fields.U8(3);
  const uint8_t result = fields.U8(kResultOffset);
  // The texts of results 1 of 0x03 and 0x04 are decoded and dropped: nothing of them is kept.
  for (const AccountCodes& row : kAccountCodes) {
    // The bound is tested before the array is indexed, so a result of 4 or more leaves the waiting
    // code alone.
    if (row.sub != sub || result >= row.codeByResult.size()) continue;
    const int code = row.codeByResult[result];
    if (code >= 0) g_iWaitingCode = code;
  }
  return 1;
}

int ReceiveServerMoveTarget(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveServerMoveTarget");
  constexpr int kPortOffset = 20;
  if (!fields.Has(kPortOffset, 2)) return 0;
  const uint16_t port = fields.U16LE(kPortOffset);
  // Port 0 means there is no target, and 22 bytes are enough for that. A real target also carries
  // the values at 24 to 39, so the full 40 bytes must be there before anything is changed.
  if (port != 0 && !fields.Has(kPortOffset, kServerMoveTargetSize - kPortOffset)) return 0;
  ILoginFlowServices& services = GetLoginFlowServices();
  const std::string address = fields.Text(4, 16);
  if (port != 0) services.ReconnectSetMoveTarget(address, port);
  services.CompleteRoomSwitch(port != 0);
  // The room switch has just been completed as failed; the teleport waiting on it is given up too,
  // and no move target is set.
  if (port == 0) {
    services.CancelPendingTeleport();
    return 1;
  }
  services.ResetPortal();
  const std::array<uint32_t, 4> values = {fields.U32LE(24), fields.U32LE(28), fields.U32LE(32), fields.U32LE(36)};
  services.SetServerMoveTarget(address, port, values);
  return 1;
}

int ReceiveChangeMapServerResult(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveChangeMapServerResult");
  if (!fields.Has(3, 1)) return 0;
  ILoginFlowServices& services = GetLoginFlowServices();
  // The move is over whatever the result, so it is forgotten before the reconnect window hears how
  // it ended.
  services.ResetServerMove();
  services.ReconnectOnServerMoveResult(fields.U8(3));
  return 1;
}

int ReceiveServerImmigration(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveServerImmigration");
  if (!fields.Has(3, 1)) return 0;
  const uint8_t result = fields.U8(3);
  // Results other than 0 and 1 show nothing but still count as handled.
  if (result == 0) GetLoginFlowServices().ShowServerImmigrationError();
  if (result == 1) GetLoginFlowServices().ShowOkMessageBox("ReceiveServerImmigration");
  return 1;
}

// Reached by logout results 1 to 4. It leaves g_iWaitingCode and g_iLoginState alone, so callers
// reset those themselves.
void ResetGameServerState() {
  ResetItemWaits();
  GetLoginFlowServices().ResetGameServerValues();
}

}  // namespace qx::network
