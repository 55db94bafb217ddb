/*
 * Plays the camera scenes of world 39 as small step machines driven by Update. SetState stores the
 * stage and resets or begins the scene; Update then picks one script from the kind and stage. A
 * script lets MoveCamera finish, starts its travel at camera phase 0, and after arrival walks
 * through the steps kept in the shared DirectionValues. HoldRise and HoldTower are raised here and
 * have to be lowered through their setters before the script goes on.
 */
#include "world/maps/ReravorDirection.h"

#include "world/maps/DirectionServices.h"
#include "world/maps/EventDirections.h"
#include "world/maps/MapManager.h"

namespace qx::world {

namespace {

constexpr int kReravorWorld = 39;
constexpr int kGuardianType = 361;

bool InReravorWorld() { return GetMapManager().WorldActive == kReravorWorld; }

// The first travel of a stage: the travel's own count is taken back, so the
// camera starts it from the hero and counts it once.
void FirstTravel(int x, int y, float speed) {
  IDirectionServices& camera = DirectionServices();
  camera.CameraMoveTo(x, y, 0, speed);
  --camera.Values().cameraPhase;
}

}  // namespace

void CReravorDirection::Clear() { Started = HoldTower = HoldRise = Finished = 0; }

bool CReravorDirection::IsSkyLikeStage() const {
  return InReravorWorld() && StateKind != 3 && StateKind != 4 && StateKind != 5;
}

// A finished scene does not begin again until Clear has zeroed Finished.
void CReravorDirection::Begin() {
  if (Finished == 0 && Started == 0) Started = 1;
}

void CReravorDirection::SetState(int kind, int value) {
  StateKind = kind;
  IDirectionServices& camera = DirectionServices();
  if (kind == 1) {
    ResetCinematicDirection();
    Clear();
    BattleStage = TowerStage = 0;
    return;
  }
  if (kind == 2) {
    TowerStage = 0;
    BattleStage = value;
    if (!InReravorWorld()) return;
    if (value == 2 || value == 16) {
      camera.CloseInterface();
      DirectionValues& v = camera.Values();
      v.cameraLevel = 5;
      // Grows by 10 per message and stops past 1200: 1200 becomes 1210, which the next message
      // leaves alone.
      if (v.cameraDistance <= 1200.0f) v.cameraDistance += 10.0f;
      Begin();
    } else {
      ResetCinematicDirection();
      Clear();
    }
    return;
  }
  if (kind == 3) {
    BattleStage = 0;
    TowerStage = value;
    if (!InReravorWorld()) return;
    if (value == 2) {
      camera.CloseInterface();
      camera.Values().cameraLevel = 5;
      Begin();
    } else {
      // Tower value 4 also comes through here; Clear leaves Finished at 0, so Update can still
      // send the camera on its travel.
      camera.DeleteActors();
      ResetCinematicDirection();
      Clear();
    }
  }
}

void CReravorDirection::Update() {
  if (Finished != 0 || !InReravorWorld()) return;
  IDirectionServices& camera = DirectionServices();
  // Stage 17 has no script below; the flag is set ahead of the hero steps of the same frame.
  if (BattleStage == 17) camera.Values().heroFloat = true;
  camera.HeroFrameStep();
  camera.HeroSecondStep();
  if (StateKind == 2 && BattleStage == 2) {
    BattleRise();
  } else if (StateKind == 2 && BattleStage == 16) {
    BattleTower();
  } else if (StateKind == 3 && TowerStage == 2) {
    TowerGuardian();
  } else if (StateKind == 3 && TowerStage == 4) {
    if (!camera.MoveCamera() && camera.Values().cameraPhase == 0) FirstTravel(113, 232, 300.0f);
  } else if (StateKind == 1) {
    camera.HeroSecondStep();
    ResetCinematicDirection();
    Clear();
  }
}

void CReravorDirection::BattleRise() {
  IDirectionServices& camera = DirectionServices();
  if (camera.MoveCamera()) return;
  DirectionValues& v = camera.Values();
  if (v.cameraPhase == 0) {
    FirstTravel(196, 85, 100.0f);
    return;
  }
  if (v.cameraPhase != 1 || !v.arrived) return;
  switch (v.step) {
    case 0:
      HoldRise = 1;
      ++v.step;
      break;
    case 1:
      // The scene stays on this step until the hold is lowered from outside.
      if (HoldRise == 0) v.step = 2;
      break;
    case 2:
      camera.Wait(3000);
      break;
    case 3:
      ResetCinematicDirection();
      Finished = 1;
      // Zeroed by hand because Clear would also wipe Finished, which keeps Update from playing the
      // scene again.
      Started = HoldTower = HoldRise = 0;
      break;
    default:
      break;
  }
}

void CReravorDirection::BattleTower() {
  IDirectionServices& camera = DirectionServices();
  if (camera.MoveCamera()) return;
  DirectionValues& v = camera.Values();
  if (v.cameraPhase == 0) {
    FirstTravel(196, 85, 100.0f);
    return;
  }
  if (v.cameraPhase == 1 && v.arrived) {
    switch (v.step) {
      case 0:
        HoldTower = 1;
        ++v.step;
        break;
      case 1:
        if (HoldTower == 0) v.step = 2;
        break;
      case 2: {
        Clear();
        ResetCinematicDirection();
        DirectionValues& after = camera.Values();
        // Set after the reset so that they outlast it: phase 2 with arrived true and step 0 takes
        // the next call to the last line, which ends the direction.
        after.arrived = true;
        after.cameraPhase = 2;
        break;
      }
      default:
        break;
    }
    return;
  }
  if (v.cameraPhase == 2 && v.arrived && v.step == 0) v.end = true;
}

void CReravorDirection::TowerGuardian() {
  IDirectionServices& camera = DirectionServices();
  if (camera.MoveCamera()) return;
  DirectionValues& v = camera.Values();
  if (v.cameraPhase == 0) {
    FirstTravel(80, 142, 100.0f);
    return;
  }
  if (v.cameraPhase != 1 || !v.arrived) return;
  switch (v.step) {
    case 0:
      // Wait and SummonActor are left to advance the step, since nothing in this method does.
      camera.Wait(1000);
      break;
    case 1:
      camera.SummonActor(kGuardianType, 79, 142, 0.0f, true, true, 0.25f);
      break;
    case 2:
      camera.Wait(5000);
      break;
    case 3:
      Clear();
      ResetCinematicDirection();
      // Has to follow Clear, which zeroes Finished.
      Finished = 1;
      camera.Values().finished = true;
      break;
    default:
      break;
  }
}

}  // namespace qx::world
