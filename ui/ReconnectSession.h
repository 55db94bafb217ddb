// The automatic reconnect of a game-server link lost in the game: the server,
// account and hero it goes back to, and the state machine that reconnects,
// signs in again, asks for the characters and rejoins with the same hero
// within the time budget of the client custom data. It outlives the main
// scene's windows (the login happens before they exist); the reconnect
// window (84) drives and draws it. It also tells the rest of the client when
// a disconnect is expected (a close order, a server move), so that such a
// drop starts nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace qx::ui {

inline constexpr unsigned kReconnectWindowId = 84;
// The game servers' ports; a server outside them is never reconnected to.
inline constexpr uint16_t kFirstGameServerPort = 55901;
inline constexpr uint16_t kLastGameServerPort = 56000;

enum ReconnectState : int32_t { kReconnectIdle = 0, kReconnectRunning = 1, kReconnectOff = 2 };
enum ReconnectPhase : int32_t {
  kReconnectConnecting = 0,
  kReconnectSigningIn = 1,
  kReconnectFetchingCharacters = 2,
  kReconnectLoadingCharacter = 3,
};

inline constexpr uint32_t kReconnectAttemptIntervalMs = 30000;
inline constexpr uint32_t kReconnectLoginIntervalMs = 10000;
inline constexpr uint32_t kReconnectStepBudgetMs = 30000;

// What the session needs of the floors above the windows; the boot fills
// them. An unset hook answers false or does nothing.
struct ReconnectHooks {
  // The auto-hunt helper runs.
  std::function<bool()> helperRunning;
  // Removes every live character but the hero, with its buffs and shop
  // title, and empties the party.
  std::function<void()> releaseOtherCharacters;
};
ReconnectHooks& GetReconnectHooks();

class ReconnectSession {
 public:
  ReconnectSession() = default;
  ~ReconnectSession();
  ReconnectSession(const ReconnectSession&) = delete;
  ReconnectSession& operator=(const ReconnectSession&) = delete;

  // The budget setting is not 0.
  static bool FeatureOn();
  // The main scene is the current one.
  static bool InMainScene();

  // ---- What the login road tells it ----
  // A game server the connect server named: kept (and the moved-to server
  // forgotten) when the feature is on and the port is a game server's.
  void RememberGameServer(const std::string& address, uint16_t port);
  // The account and password of the last login request (at most 10 and 20
  // characters are kept).
  void SetLoginAccount(const std::string& account, const std::string& password);
  // Wipes the kept password (log-out, exit).
  void ForgetPassword();
  // The client is closing: the password goes and the link's close that
  // follows starts no reconnect.
  void OnClientExit();

  // ---- Events ----
  // An unintended drop of a connected game link.
  void OnConnectionLost();
  // The frame's step in the main scene; false ends the window manager's
  // update pass for this frame (a reconnect is waiting).
  bool Update();
  void OnLoginResult(int result);
  void OnCharacterList();
  void OnJoinMapResult();
  void OnLogoutResult(int result);
  void OnServerMoveOrder(const std::string& address, uint16_t port);
  void OnServerMoveResult(int flag);

  // ---- What the window shows ----
  int GetState() const { return state_; }
  int Phase() const { return phase_; }
  // The step of the panel: phases 1..4 keep their number, any other gives 0.
  static int StepOfPhase(int phase);
  // Whole seconds left of the state's budget (rounded up), 0 once spent.
  int SecondsLeft(uint32_t now) const;
  // 1 − elapsed / budget within 0..1; 1 with no budget.
  float Fill(uint32_t now) const;

  // ---- Kept values (tests) ----
  const std::string& ServerAddress() const { return serverAddress_; }
  uint16_t ServerPort() const { return serverPort_; }
  const std::string& MovedToAddress() const { return movedToAddress_; }
  uint16_t MovedToPort() const { return movedToPort_; }
  const std::string& Account() const { return account_; }
  bool HasPassword() const { return !password_.empty(); }
  const std::string& CharacterName() const { return characterName_; }
  uint32_t Interval() const { return interval_; }
  uint32_t Budget() const { return budget_; }
  bool LoginSent() const { return loginSent_; }
  bool HelperWasRunning() const { return helperWasRunning_; }
  // Back to a new session's values (tests).
  void Reset();

 private:
  void SetState(int state, int phase, uint32_t interval, uint32_t budget);
  void ConnectAttempt(uint32_t now);

  std::string serverAddress_;
  uint16_t serverPort_ = 0;
  std::string account_;
  std::string password_;
  std::string characterName_;
  std::string movedToAddress_;
  uint16_t movedToPort_ = 0;
  int32_t state_ = kReconnectIdle;
  int32_t phase_ = kReconnectConnecting;
  uint32_t phaseStart_ = 0;
  uint32_t stateStart_ = 0;
  uint32_t interval_ = 0;
  uint32_t budget_ = 0;
  bool loginSent_ = false;
  bool helperWasRunning_ = false;
};

// The one session of the process.
ReconnectSession& GetReconnectSession();

}  // namespace qx::ui
