// The per-type effect profiler's side in the effect code: creation counts
// and timed scopes by kind and type, handed to the recorder the scene
// registers (its report writes them every five seconds). Works only while
// the [FPS] switch "FxProf" is on and the frame profiler is enabled.
#pragma once

#include <cstdint>
#include <functional>

namespace qx::world::effects {

// The kinds in report order (effect, particle, sprite, joint, itemfx,
// itempart, mv_effect, mv_joint, mv_particle).
enum class FxKind : int {
  kEffect = 0,
  kParticle,
  kSprite,
  kJoint,
  kItemEffect,
  kItemPart,
  kMoveEffect,
  kMoveJoint,
  kMoveParticle,
};

// What a recorder receives: one timed run (ms, calls 1) or one creation
// (newChar or newOther 1).
using FxRecorder =
    std::function<void(FxKind kind, int type, double ms, uint64_t calls, uint64_t newChar, uint64_t newOther)>;
void SetFxRecorder(FxRecorder recorder);

// The scene's render context: 1 while characters are drawn, 2 while effects are.
void SetFxRenderContext(int context);
int FxRenderContext();

// "FxProf" of [FPS] (read once) and the frame profiler's switch.
bool IsFxProfOn();
// Forgets the switch read (tests change config.ini).
void ReloadFxProfSwitch();

// One creation attempt of the type: newChar in the character pass, else newOther.
void CountFxCreation(FxKind kind, int type);

// Times its scope into the type's entry while the profiler was on when it opened.
class FxProfScope {
 public:
  FxProfScope(FxKind kind, int type);
  ~FxProfScope();
  FxProfScope(const FxProfScope&) = delete;
  FxProfScope& operator=(const FxProfScope&) = delete;

 private:
  FxKind kind_;
  int type_;
  bool active_;
  int64_t startNs_ = 0;
};

}  // namespace qx::world::effects
