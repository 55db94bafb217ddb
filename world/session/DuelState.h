// The duel the hero fights or watches: whether one runs, the two sides
// (key compared on its low 16 bits, name of at most 10 characters, score,
// life and shield shares), the four duel channels offered for watching, the
// watched channel and the watchers (at most 10 names). The duel answers
// write it; the character drawing, the hero control, the duel windows and
// the name plates read it. Indices and names from messages are checked:
// a side other than 0 or 1, a channel outside 0..3 or an eleventh watcher
// changes nothing.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace qx::world {

class CHARACTER;

inline constexpr int kDuelNameLength = 10;
inline constexpr int kDuelChannels = 4;
inline constexpr int kMaxDuelWatchers = 10;
inline constexpr int kDuelBuffBarTop = 6;

struct DuelSide {
  int key = 0;
  char name[kDuelNameLength + 1] = {};
  int score = 0;
  float lifeShare = 0.0f;
  float shieldShare = 0.0f;
};

struct DuelChannel {
  int firstStatus = 0;
  int secondStatus = 0;
  char firstName[kDuelNameLength + 1] = {};
  char secondName[kDuelNameLength + 1] = {};
};

// What the duel asks of higher floors: the HUD look, the buff icon bar's
// position and the duel answer request.
class IDuelServices {
 public:
  virtual ~IDuelServices() = default;
  virtual int HudLook() { return 0; }
  // The buff icon bar's position; false while there is no bar.
  virtual bool BuffBarPosition(int& /*x*/, int& /*y*/) { return false; }
  virtual void MoveBuffBar(int /*x*/, int /*y*/) {}
  virtual void SendDuelAnswer(bool /*accept*/, int /*key*/, const std::string& /*name*/) {}
};
IDuelServices& DuelServices();
// Registers the services; null restores the idle ones. The slot does not own them.
void SetDuelServices(IDuelServices* services);
// True while services other than the idle ones are registered.
bool DuelServicesRegistered();

class CDuelMgr {
 public:
  virtual ~CDuelMgr() = default;
  static CDuelMgr& Instance();

  int IsDueling() const { return dueling_; }
  // With HUD look 1 or 2 the buff bar moves to y 6 while the duel runs and back after it.
  void SetDueling(int on);
  // Not dueling, flag 0, sides and channels zeroed, no watched channel, no watchers.
  void Reset();
  void SetFlag(int value) { flag_ = value; }
  int GetFlag() const { return flag_; }

  void SetDuelPlayer(int side, int key, const std::string& name);
  void SetHeroAsDuelPlayer(int side);
  bool IsDuelSideKey(int key, int side) const;
  bool IsDuelPlayer(const CHARACTER& character, int side, bool alternate) const;
  const char* GetDuelPlayerName(int side) const;
  void SetScore(int side, int value);
  int GetScore(int side) const;
  // percent × 0.01 is kept.
  void SetLifeShare(int side, int percent);
  void SetShieldShare(int side, int percent);
  float GetLifeShare(int side) const;
  float GetShieldShare(int side) const;

  void SetChannel(int index, int firstStatus, int secondStatus, const std::string& firstName,
                  const std::string& secondName);
  const DuelChannel* GetChannel(int index) const;
  void SetWatchedChannel(int index) { watchedChannel_ = index >= 0 && index < kDuelChannels ? index : -1; }
  int WatchedChannel() const { return watchedChannel_; }
  void AnswerDuelRequest(int side, bool accept);

  // False (nothing added) once the list holds 10 names.
  bool AddWatcher(const std::string& name);
  // The first watcher whose first 10 characters equal the name's.
  void RemoveWatcher(const std::string& name);
  void ClearWatchers() { watchers_.clear(); }
  // Null at or past the count.
  const char* GetWatcherName(int index) const;
  int WatcherCount() const { return static_cast<int>(watchers_.size()); }

  // Set when both fighters are refilled; the watch frame snaps its bars and clears it.
  void SetBarSnap(bool on) { barSnap_ = on; }
  bool BarSnap() const { return barSnap_; }

 private:
  DuelSide* Side(int side);
  const DuelSide* Side(int side) const;

  int dueling_ = 0;
  int flag_ = 0;
  std::array<DuelSide, 2> sides_{};
  std::array<DuelChannel, kDuelChannels> channels_{};
  int watchedChannel_ = -1;
  int savedBuffBarX_ = 0;
  int savedBuffBarY_ = 0;
  std::vector<std::string> watchers_;
  bool barSnap_ = false;
};

}  // namespace qx::world
