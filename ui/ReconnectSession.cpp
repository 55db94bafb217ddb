/*
 * Runs the reconnect as a state and a phase that SetState changes, restarting the clocks Update
 * measures against. OnConnectionLost starts a run; Update, called each frame, makes the timed
 * connection attempts and sends the login, and the server's answers (OnLoginResult,
 * OnCharacterList, OnJoinMapResult) move it through the later phases. The Off state marks a drop
 * as expected, so it has to be set before the link is closed on purpose; joining a map returns it
 * to Idle. A spent budget or a refused login ends the run in Off.
 */
#include "ui/ReconnectSession.h"

#include <algorithm>
#include <cmath>

#include "app/ClientClock.h"
#include "app/ClientCustomData.h"
#include "app/SceneId.h"
#include "assets/CharacterAttribute.h"
#include "net/GameConnection.h"
#include "net/SocketClient.h"
#include "net/requests/CharacterRequests.h"
#include "net/requests/HelperShopRequests.h"
#include "net/requests/LoginRequests.h"
#include "platform/ClientLogWrite.h"
#include "text/LanguageService.h"
#include "ui/NewUISystem.h"
#include "ui/ServerLostMessageBox.h"

namespace qx::ui {

namespace {

constexpr size_t kReconnectAddressChars = 15;
constexpr size_t kReconnectAccountChars = 10;
constexpr size_t kReconnectPasswordChars = 20;
constexpr size_t kReconnectNameChars = 10;

// Overwrites the characters first, since clear() alone leaves them in the buffer; the volatile
// pointer keeps the compiler from dropping writes that nothing reads.
void WipeReconnectText(std::string& text) {
  volatile char* bytes = text.data();
  for (size_t i = 0; i < text.size(); ++i) bytes[i] = 0;
  text.clear();
}

bool IsGameServerPortNumber(uint16_t port) { return port >= kFirstGameServerPort && port <= kLastGameServerPort; }

uint8_t ReconnectLanguageId() {
  const text::CLanguageService* language = text::CLanguageService::Global();
  return language != nullptr ? language->GetLanguageId() : text::kDefaultLanguageId;
}

// Calling an empty std::function throws, so an unset hook is tested first and counts as false.
bool ReconnectHookAnswers(const std::function<bool()>& hook) { return hook && hook(); }

}  // namespace

ReconnectHooks& GetReconnectHooks() {
  static ReconnectHooks hooks;
  return hooks;
}

ReconnectSession& GetReconnectSession() {
  // Never destroyed before exit's static teardown: the game link's close at
  // process exit may still report a lost link to it.
  static ReconnectSession session;
  return session;
}

ReconnectSession::~ReconnectSession() { ForgetPassword(); }

bool ReconnectSession::InMainScene() { return client::CurrentSceneId == client::kSceneMainGame; }

bool ReconnectSession::FeatureOn() { return client::GetClientCustomData().ReconnectBudgetMs() != 0; }

// Both clocks restart here, so a budget covers one state and phase, not the whole run. With the
// feature off nothing changes, the flags included.
void ReconnectSession::SetState(int state, int phase, uint32_t interval, uint32_t budget) {
  if (!FeatureOn()) return;
  const uint32_t now = client::GetClientTickCount();
  state_ = state;
  phase_ = phase;
  phaseStart_ = now;
  stateStart_ = now;
  interval_ = interval;
  budget_ = budget;
  if (state == kReconnectIdle) {
    loginSent_ = false;
    helperWasRunning_ = false;
  }
}

void ReconnectSession::RememberGameServer(const std::string& address, uint16_t port) {
  if (!FeatureOn() || address.empty() || !IsGameServerPortNumber(port)) return;
  serverAddress_ = address.substr(0, kReconnectAddressChars);
  serverPort_ = port;
  movedToAddress_.clear();
  movedToPort_ = 0;
}

void ReconnectSession::SetLoginAccount(const std::string& account, const std::string& password) {
  account_ = account.substr(0, kReconnectAccountChars);
  // Wiped before the assignment, which may otherwise free the old buffer with the former password
  // still in it.
  WipeReconnectText(password_);
  password_ = password.substr(0, kReconnectPasswordChars);
}

void ReconnectSession::ForgetPassword() { WipeReconnectText(password_); }

void ReconnectSession::OnClientExit() {
  ForgetPassword();
  SetState(kReconnectOff, kReconnectConnecting, 0, 0);
}

// The first attempt comes a full interval after the loss, because SetState starts phaseStart_ at
// now: the link is tried after about 30 s, then every 30 s while the budget lasts.
void ReconnectSession::OnConnectionLost() {
  if (!FeatureOn() || !InMainScene() || state_ == kReconnectOff) return;
  SetState(kReconnectRunning, kReconnectConnecting, kReconnectAttemptIntervalMs,
           client::GetClientCustomData().ReconnectBudgetMs());
  loginSent_ = false;
  helperWasRunning_ = ReconnectHookAnswers(GetReconnectHooks().helperRunning);
  ClientLogWrite("[RECONNECT] link lost; reconnecting to %s:%d\r\n", serverAddress_.c_str(),
                 static_cast<int>(serverPort_));
  if (GetReconnectHooks().releaseOtherCharacters) GetReconnectHooks().releaseOtherCharacters();
  if (CNewUISystem* system = CNewUISystem::GetInstance()) system->HideAll();
  characterName_.clear();
  if (assets::CharacterAttr != nullptr) {
    const char* name = assets::CharacterAttr->name;
    // The search ends after 10 characters, so a name without a terminator among them is cut there
    // instead of being read further.
    characterName_.assign(name, std::find(name, name + kReconnectNameChars, '\0'));
  }
}

void ReconnectSession::ConnectAttempt(uint32_t now) {
  // A server move wins over the remembered server, but only with both its address and its port
  // set; RememberGameServer clears the pair.
  const bool moved = movedToPort_ != 0 && !movedToAddress_.empty();
  const std::string& address = moved ? movedToAddress_ : serverAddress_;
  const uint16_t port = moved ? movedToPort_ : serverPort_;
  ClientLogWrite("[RECONNECT] attempt to %s:%d\r\n", address.c_str(), static_cast<int>(port));
  if (!address.empty() && network::ConnectToServer(address.c_str(), port) == 1) {
    network::g_bGameServerLink = 1;
    SetState(kReconnectRunning, kReconnectSigningIn, kReconnectLoginIntervalMs, kReconnectStepBudgetMs);
  }
  // After a failure this puts the next attempt a full interval away; after a success it counts the
  // login wait from this frame's tick.
  phaseStart_ = now;
}

bool ReconnectSession::Update() {
  if (!FeatureOn() || !InMainScene() || state_ != kReconnectRunning) return true;
  const uint32_t now = client::GetClientTickCount();
  // Unsigned subtraction keeps the elapsed time right when the tick count wraps. The budget is
  // tested before the interval, so a run can end while it waits for its next step.
  if (now - stateStart_ > budget_) {
    ClientLogWrite("[RECONNECT] time budget spent; giving up\r\n");
    // Off is set before the link closes, so a loss reported by that close returns early in
    // OnConnectionLost.
    SetState(kReconnectOff, kReconnectConnecting, 0, 0);
    network::g_pNetworkClient->Close();
    return false;
  }
  if (now - phaseStart_ < interval_) return false;
  if (phase_ == kReconnectConnecting) {
    ConnectAttempt(now);
    return true;
  }
  // The login goes out about 10 s after the connection, which leaves some 20 s of the 30 s step
  // budget for the answer; loginSent_ stops a repeat.
  if (phase_ == kReconnectSigningIn && !loginSent_) {
    loginSent_ = true;
    // The password goes out in the request only; the log names the account.
    ClientLogWrite("[RECONNECT] signing in again as \"%s\"\r\n", account_.c_str());
    network::SendRequestLogin(account_, password_, ReconnectLanguageId());
  }
  phaseStart_ = now;
  return true;
}

void ReconnectSession::OnLoginResult(int result) {
  if (phase_ != kReconnectSigningIn || !loginSent_) return;
  if (result == 1) {
    network::SendRequestCharacterList();
    SetState(kReconnectRunning, kReconnectFetchingCharacters, kReconnectStepBudgetMs, kReconnectStepBudgetMs);
    return;
  }
  // Result 3 keeps the link and tries again: with loginSent_ cleared, Update sends the same login
  // 10 s later under a fresh step budget.
  if (result == 3) {
    SetState(kReconnectRunning, kReconnectSigningIn, kReconnectLoginIntervalMs, kReconnectStepBudgetMs);
    loginSent_ = false;
    return;
  }
  ClientLogWrite("[RECONNECT] login refused (%d); giving up\r\n", result);
  SetState(kReconnectOff, kReconnectConnecting, 0, 0);
  ShowServerLostMessageBox();
}

void ReconnectSession::OnCharacterList() {
  if (phase_ != kReconnectFetchingCharacters) return;
  network::SendRequestJoinMap(characterName_);
  SetState(kReconnectRunning, kReconnectLoadingCharacter, kReconnectStepBudgetMs, kReconnectStepBudgetMs);
}

void ReconnectSession::OnJoinMapResult() {
  // This and the helper test must come before SetState, which resets the phase and clears
  // helperWasRunning_.
  const bool rejoined = state_ == kReconnectRunning && phase_ == kReconnectLoadingCharacter;
  if (phase_ == kReconnectLoadingCharacter && helperWasRunning_) network::SendRequestHelperToggle(0);
  SetState(kReconnectIdle, kReconnectConnecting, 0, 0);
  // Repeated here because SetState returns early with the feature off.
  loginSent_ = false;
  helperWasRunning_ = false;
  if (rejoined) ClientLogWrite("[RECONNECT] back in the world as \"%s\"\r\n", characterName_.c_str());
}

void ReconnectSession::OnLogoutResult(int result) {
  if (state_ == kReconnectRunning) return;
  if (result == 0 || result == 2) {
    SetState(kReconnectOff, kReconnectConnecting, 0, 0);
    // Leaving the game or the server ends the account's stay: nothing to sign in again with.
    ForgetPassword();
  }
}

void ReconnectSession::OnServerMoveOrder(const std::string& address, uint16_t port) {
  if (state_ == kReconnectRunning && phase_ != kReconnectLoadingCharacter) return;
  // Only a game server's port is ever gone back to, whatever the order names.
  if (IsGameServerPortNumber(port)) {
    movedToAddress_ = address.substr(0, kReconnectAddressChars);
    movedToPort_ = port;
  } else {
    ClientLogWrite("[RECONNECT] move order to port %d is no game server's: not kept\r\n", static_cast<int>(port));
  }
  // Off is set even for a port that was not kept, so the drop of the old link starts no reconnect.
  // The loading phase is carried over because OnServerMoveResult tests it.
  SetState(kReconnectOff, phase_ == kReconnectLoadingCharacter ? kReconnectLoadingCharacter : kReconnectConnecting, 0,
           0);
}

void ReconnectSession::OnServerMoveResult(int flag) {
  if (state_ == kReconnectRunning) return;
  if (flag == 1) {
    // With a character still loading the state stays as it is until OnJoinMapResult makes it Idle.
    if (phase_ == kReconnectLoadingCharacter)
      SetState(state_, kReconnectLoadingCharacter, 0, 0);
    else
      SetState(kReconnectIdle, kReconnectConnecting, 0, 0);
    return;
  }
  SetState(kReconnectOff, kReconnectConnecting, 0, 0);
}

int ReconnectSession::StepOfPhase(int phase) { return phase >= 1 && phase <= 4 ? phase : 0; }

int ReconnectSession::SecondsLeft(uint32_t now) const {
  const uint32_t elapsed = now - stateStart_;
  // Returning here also keeps the unsigned subtraction below from wrapping. With 30000 ms of
  // budget and 28500 elapsed, (1500 + 999) / 1000 gives 2 seconds.
  if (elapsed >= budget_) return 0;
  return static_cast<int>((budget_ - elapsed + 999) / 1000);
}

float ReconnectSession::Fill(uint32_t now) const {
  if (budget_ == 0) return 1.0f;
  // With 7500 ms elapsed of 30000 the fill is 0.75; past the budget the value turns negative and
  // is clamped to 0.
  const double fill = 1.0 - static_cast<double>(now - stateStart_) / static_cast<double>(budget_);
  return static_cast<float>(std::clamp(fill, 0.0, 1.0));
}

// Sets the fields directly, since SetState would do nothing with the feature off and would stamp
// the clocks with the current tick.
void ReconnectSession::Reset() {
  ForgetPassword();
  serverAddress_.clear();
  serverPort_ = 0;
  account_.clear();
  characterName_.clear();
  movedToAddress_.clear();
  movedToPort_ = 0;
  state_ = kReconnectIdle;
  phase_ = kReconnectConnecting;
  phaseStart_ = stateStart_ = interval_ = budget_ = 0;
  loginSent_ = helperWasRunning_ = false;
}

}  // namespace qx::ui
