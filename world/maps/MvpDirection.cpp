/*
 * Plays a scripted sequence in world 34, alternating camera travels with scenes in which actors
 * appear, march and act. Update runs it as a state machine: Stage and Idle decide whether it
 * plays, cameraPhase picks the travel or scene, and step picks the cue within a scene. Phase, step
 * and arrival live in the shared direction values, which the camera services and the scenes both
 * use. A cue whose step has not moved on is run again at the next Update, so the scenes are
 * written to be called repeatedly.
 */
#include "world/maps/MvpDirection.h"

#include <algorithm>
#include <array>

#include "app/ClientClock.h"
#include "world/maps/DirectionServices.h"
#include "world/maps/MapManager.h"

namespace qx::world {

namespace {

constexpr int kFortressWorld = 34;
constexpr uint32_t kStartDelayMs = 5000;
constexpr float kKeepPlaySpeed = -1.0f;

struct Cell {
  int x;
  int y;
};

struct Summon {
  int type;
  Cell cell;
  // Passed on as the summon's advance flag. In a group only chosen entries set it, so the step
  // does not move once per actor.
  bool advance;
};

// Scene 2's cells of the 28 actors, in actor order.
constexpr std::array<Cell, 28> kSceneTwoMarch = {{
    {114, 222}, {110, 222}, {118, 222}, {107, 219}, {108, 220}, {110, 220}, {111, 219},
    {116, 219}, {117, 220}, {119, 220}, {120, 219}, {110, 217}, {112, 217}, {114, 217},
    {116, 217}, {110, 227}, {114, 227}, {118, 227}, {110, 229}, {112, 229}, {114, 229},
    {116, 229}, {118, 229}, {110, 231}, {112, 231}, {114, 231}, {116, 231}, {118, 231},
}};

// Scene 3's defenders; the step moves on at the two marked entries.
constexpr Summon kSceneThreeGroup[] = {
    {340, {110, 77}, false}, {340, {125, 77}, false}, {341, {90, 37}, false},   {341, {108, 73}, false},
    {341, {109, 75}, false}, {341, {110, 73}, false}, {341, {111, 75}, false},  {341, {112, 73}, false},
    {341, {123, 73}, false}, {341, {124, 75}, false}, {341, {125, 73}, false},  {341, {126, 75}, false},
    {341, {127, 73}, false}, {341, {176, 20}, false}, {341, {117, 77}, false},  {341, {119, 77}, false},
    {341, {121, 77}, true},  {340, {119, 83}, false}, {344, {118, 79}, false},  {344, {120, 79}, false},
    {344, {119, 90}, false}, {345, {116, 81}, false}, {345, {119, 81}, false},  {345, {122, 81}, false},
    {340, {119, 87}, false}, {348, {116, 90}, false}, {348, {122, 90}, true},
};

IDirectionServices& Camera() { return DirectionServices(); }
DirectionValues& CameraValues() { return Camera().Values(); }

// A summon of the opening scene: with effect, advancing.
void Appear(int type, int x, int y, float playSpeed = kKeepPlaySpeed) {
  Camera().SummonActor(type, x, y, 0.0f, true, true, playSpeed);
}

void Act(int actor, int action, bool effect, bool advance) { Camera().ActorAction(actor, action, 1, effect, advance); }

// A step past the scene's last ends it; the next frame starts the next travel.
void EndSceneAfter(int lastStep) {
  // Clearing arrived sends the next Update into its travel switch instead of back to the scene.
  if (CameraValues().step > lastStep) CameraValues().arrived = false;
}

}  // namespace

// Resets only the two control fields; the start timer and the shared camera values stay as they
// are.
void CMVP1STDirection::Init() {
  Idle = 1;
  Stage = 0;
}

void CMVP1STDirection::Update() {
  if (GetMapManager().WorldActive != kFortressWorld) return;
  // Stage 2 alone does not start the show: Idle holds it back until the timer reports 5000 ms.
  if (Stage == 2 && Idle != 0 && startTimer_.Elapsed(client::GetClientTickCount(), kStartDelayMs)) Idle = 0;
  // Stage 3 clears the actors and returns to the values Init sets, so the test below ends this
  // same call.
  if (Stage == 3) {
    Camera().DeleteActors();
    Idle = 1;
    Stage = 0;
  }
  if (CameraValues().finished || Idle != 0 || Stage != 2) return;
  IDirectionServices& camera = Camera();
  camera.CloseInterface();
  // While the camera is still moving nothing else happens, so no travel or scene cue overlaps a
  // running move.
  if (camera.MoveCamera()) return;
  DirectionValues& v = CameraValues();
  // Between scenes, one call starts the next travel and returns. Phase 5 has no travel left: it
  // removes the actors and sets finished, which stops later calls at the test above.
  if (!v.arrived) {
    switch (v.cameraPhase) {
      case 0:
        camera.CameraMoveTo(113, 232, 0, 300.0f);
        --CameraValues().cameraPhase;
        break;
      case 1:
        camera.CameraMoveTo(114, 220, 0, 40.0f);
        break;
      case 2:
        camera.CameraMoveTo(114, 160, 0, 300.0f);
        break;
      case 3:
        camera.CameraMoveTo(121, 75, 0, 300.0f);
        break;
      case 4:
        camera.CameraMoveTo(121, 87, 0, 40.0f);
        break;
      case 5:
        camera.DeleteActors();
        CameraValues().finished = true;
        break;
      default:
        break;
    }
    return;
  }
  switch (v.cameraPhase) {
    case 1:
      SceneOne();
      break;
    case 2:
      SceneTwo();
      break;
    case 3:
      SceneThree();
      break;
    case 4:
      // Phase 4 has no actors' cues, just a pause at this camera position.
      if (v.step == 0) camera.Wait(3000);
      EndSceneAfter(0);
      break;
    case 5:
      Finale();
      break;
    default:
      break;
  }
}

// Mostly, even steps bring in or move actors and odd steps pause. The first three summons become
// actors 0, 1 and 2, which the later cues address by number. The pauses asked for add up to 12940
// ms: nine of 660, five of 1000 and one of 2000.
void CMVP1STDirection::SceneOne() {
  IDirectionServices& camera = Camera();
  DirectionValues& v = CameraValues();
  const int step = v.step;
  switch (step) {
    case 0:
      Appear(349, 114, 238, 0.18f);
      break;
    case 1:
      Appear(340, 113, 238, 0.227f);
      break;
    case 2:
      Appear(340, 115, 238, 0.227f);
      break;
    case 4: {
      // The three results are stored first so that each actor is moved on every call; joining the
      // calls with && would hold back the others until the first arrived.
      const bool a = camera.MoveActor(0, 114, 234, 0.0f, 9.0f);
      const bool b = camera.MoveActor(1, 112, 232, 0.0f, 12.0f);
      const bool c = camera.MoveActor(2, 116, 232, 0.0f, 12.0f);
      if (a && b && c) ++v.step;
      break;
    }
    case 6:
      // The newcomer appears only once the action call answers true. Until then the step stays at
      // 6 and the cue is tried again.
      if (camera.ActorAction(1, 8, 1, false, false)) Appear(345, 109, 229);
      break;
    case 8:
      Appear(345, 110, 230);
      break;
    case 10:
      Appear(345, 112, 230);
      break;
    case 12:
      Appear(345, 113, 229);
      break;
    case 14:
      if (camera.ActorAction(2, 8, 1, false, false)) Appear(344, 114, 229);
      break;
    case 16:
      Appear(344, 115, 230);
      break;
    case 18:
      Appear(344, 117, 230);
      break;
    case 20:
      Appear(344, 118, 229);
      break;
    case 22:
    case 24:
    case 26:
    case 28:
      // Steps 22, 24, 26 and 28 give x 110, 112, 114 and 116. The camera level rises by one with
      // each of them but not past 4.
      Appear(341, 110 + (step - 22), 227);
      v.cameraLevel = std::min(v.cameraLevel + 1, 4);
      break;
    case 30:
      Act(0, 8, false, true);
      break;
    case 31:
      camera.Wait(2000);
      break;
    case 3:
    case 5:
    case 13:
    case 21:
    case 29:
      camera.Wait(1000);
      break;
    default:
      // Reached by the odd steps without a case of their own, such as 7, 9 and 23. The test keeps
      // a step past 31 from starting another pause.
      if (step < 30) camera.Wait(660);
      break;
  }
  EndSceneAfter(31);
}

void CMVP1STDirection::SceneTwo() {
  IDirectionServices& camera = Camera();
  DirectionValues& v = CameraValues();
  switch (v.step) {
    case 0:
      // Adds 3, 5, 4 and 1 actors, 13 in all, to the 15 left from scene one, which makes the 28
      // that kSceneTwoMarch lists. Only the last summon advances, so the step holds until all of
      // them are requested.
      for (int x : {110, 114, 118}) camera.SummonActor(348, x, 240, 0.0f, false, false, kKeepPlaySpeed);
      for (int x = 110; x <= 118; x += 2) camera.SummonActor(341, x, 242, 0.0f, false, false, kKeepPlaySpeed);
      for (int x = 110; x <= 116; x += 2) camera.SummonActor(341, x, 244, 0.0f, false, false, kKeepPlaySpeed);
      camera.SummonActor(341, 118, 244, 0.0f, true, true, kKeepPlaySpeed);
      break;
    case 1:
    case 3:
      camera.Wait(1000);
      break;
    case 2: {
      bool all = true;
      // The loop does not stop at an actor still on its way, so all 28 march together; the step
      // moves on once each has answered true in the same pass. Actor 0 is given 9 where the rest
      // get 12.
      for (size_t i = 0; i < kSceneTwoMarch.size(); ++i) {
        const Cell& to = kSceneTwoMarch[i];
        if (!camera.MoveActor(static_cast<int>(i), to.x, to.y, 0.0f, i == 0 ? 9.0f : 12.0f)) all = false;
      }
      if (all) ++v.step;
      break;
    }
    case 4:
      Act(0, 8, false, true);
      break;
    case 5:
      camera.Wait(2700);
      break;
    case 6:
      Act(0, 9, false, true);
      break;
    case 7:
      camera.Wait(3000);
      break;
    default:
      break;
  }
  EndSceneAfter(7);
}

void CMVP1STDirection::SceneThree() {
  IDirectionServices& camera = Camera();
  DirectionValues& v = CameraValues();
  if (v.step == 0) {
    // Removing the old actors first lets numbering restart with this group, which Finale relies
    // on. The step is raised by hand because the summons wait for the next call.
    camera.DeleteActors();
    ++v.step;
  } else if (v.step == 1) {
    // The whole group is summoned in one call. The entries marked true stand at indexes 16 and 26,
    // and the scene's end is tested only after the loop, so the first of them does not cut the
    // group short.
    for (const Summon& s : kSceneThreeGroup)
      camera.SummonActor(s.type, s.cell.x, s.cell.y, 0.0f, s.advance, false, kKeepPlaySpeed);
  }
  EndSceneAfter(1);
}

void CMVP1STDirection::Finale() {
  IDirectionServices& camera = Camera();
  DirectionValues& v = CameraValues();
  switch (v.step) {
    case 0:
      camera.Wait(2000);
      break;
    case 1:
      // Actors 25 and 26 are the two of type 348 that close kSceneThreeGroup, so reordering that
      // table changes who acts here. Only the second call advances, which lets both start in the
      // same step.
      Act(25, 3, true, false);
      Act(26, 3, true, true);
      break;
    case 2:
      camera.Wait(4000);
      break;
    default:
      break;
  }
  // Past step 2 the next Update finds arrived false and, in phase 5, clears the actors and
  // finishes the sequence.
  EndSceneAfter(2);
}

}  // namespace qx::world
