// The boss world of the Reravor (world 39) as the server stages it: whether
// the tower's open ground layout is in force, Maya's effect stage with its
// counters, the success or failure banner, the two numbers of the event's
// info window, and the world's music by stage. The receive handlers feed it;
// the world change resets it before the terrain files are read.
#pragma once

namespace qx::world {

struct ReravorEventState {
  // The open layout is wanted (the last stage message said so), and the
  // layout whose attribute file was loaded last.
  bool OpenTerrain = false;
  bool OpenTerrainApplied = false;
  // -1 none, 0 storm, 1 meteors, 2 death sequence.
  int MayaEffectStage = -1;
  bool MeteorsArmed = false;
  int MeteorBursts = 0;
  int DeathStep = 0;
  // 1 success, 0 failure, -1 none.
  int Result = -1;
  float BannerAlpha = 0.1f;
  int InfoValue1 = 0;
  int InfoValue2 = 0;
};

ReravorEventState& GetReravorEventState();

bool IsReravor3World();

namespace Reravor3rdMap {

inline constexpr int kWorld = 39;

// The stage message's two bytes go to the world's direction.
void SetStage(int stage, int detail);
// Stage 4 with detail 1 or 2 opens the ground; a change of that reloads the
// attribute file of world 39 (the open one, or the normal one).
void SetTerrainState(int stage, int detail);
// 0 shows the failure banner; 1 the success banner, only in the Nightmare
// stage (3); other values change nothing.
void SetResult(int result);
void SetInfoCounts(int first, int second);
void SetMayaEffect(int stage);
void ResetState();
// Once a frame with the current world: the tower, Maya or Nightmare track by
// the direction's stage in world 39, all three stopped elsewhere.
void PlayMusic(int world);

// The direction's values the module reads.
int EventStage();
int MayaSubStage();
bool IsMayaRising();
void SetMayaRising(bool rising);
bool IsMayaDying();
void SetMayaDying(bool dying);

}  // namespace Reravor3rdMap

}  // namespace qx::world
