// The per-frame driver of the "HealthBar" document: one bar over each party
// member in view and one over the monster the hero hit last, and the "show"
// class taken off the bars of the last refresh that are no longer placed.
#pragma once

#include <cstdint>
#include <functional>

#include "html/RmlPanelCalls.h"

namespace qx::world {
class CHARACTER;
}

namespace qx::game {

inline constexpr uint16_t kNoTargetMonster = 0xFFFF;

// The monster the hero hit last, with the life its bar record gave.
struct TargetMonsterHealth {
  uint16_t key = kNoTargetMonster;
  int64_t hp = 0;
  int64_t maxHp = 0;
};
TargetMonsterHealth& GetTargetMonsterHealth();
// The hero hit the monster of the key: it becomes the target, with the life
// its bar record holds now.
void NoteMonsterHit(uint16_t key);
// A bar record arrived: the target's life follows it.
void NoteMonsterBar(uint16_t key, int64_t hp, int64_t maxHp);
// The monster of the key died: it is the target no more, so one standing up
// again under that key carries no bar of the life it died with until hit.
void ForgetMonsterTarget(uint16_t key);

// Places bar `slot` over the character; true when it is on the window.
using HealthBarPlacer = std::function<bool(int slot, const world::CHARACTER& character, bool isEnemy, uint64_t hp,
                                           uint64_t maxHp)>;

class HealthBarRefresher {
 public:
  // One refresh: with show false every bar of the last refresh loses "show";
  // with show true the document is opened when hidden and the party members
  // and the target monster get their bars.
  void Refresh(bool show, qxrml::IRmlPanelCalls& calls, const HealthBarPlacer& place);
  // The bars placed by the last refresh.
  int ShownCount() const { return shown_; }
  void Reset() { *this = HealthBarRefresher(); }

 private:
  int shown_ = 0;
  // The last monster whose bar the log named.
  uint16_t loggedMonster_ = kNoTargetMonster;
};

HealthBarRefresher& GetHealthBarRefresher();
// Keeps the world's camera of this frame for the bars (called while the
// world's camera is still in force, before the windows draw).
void CaptureHealthBarCamera();
// The client's refresh: the host's panel calls and the kept world camera.
void RefreshHealthBars(bool show);

}  // namespace qx::game
