// What the player's mouse and keys make the hero do in the world, once per
// frame of the main scene: walk to a clicked cell, walk up to and attack a
// monster, talk to an NPC, pick up an item, use a seat, follow a character,
// turn toward the mouse when idle; and the action run when the walk arrives.
// The state lives in one record that the picking, the gates and the
// answers read and write.
#pragma once

namespace qx::world {
class CHARACTER;
class OBJECT;
}

namespace qx::game {

// PendingAction values (the hero's ArrivalAction byte).
enum PendingActionKind : int {
  kPendingNone = 0,
  kPendingPickUp = 1,
  kPendingTalk = 2,
  kPendingAttack = 3,
  kPendingUseObject = 4,
  kPendingSkill = 5,
};

struct HeroControlState {
  int PointedItem = -1;
  int PointedNpc = -1;
  int PointedCharacter = -1;
  int PointedObject = -1;
  int AttackRepeatMode = -1;  // -1 off, 1 attack repeat, 2 skill repeat
  int FollowCharacter = -1;
  int TalkNpc = -1;
  int ActionTarget = -1;
  int TargetCellX = 0;
  int TargetCellY = 0;
  int TargetModelType = 0;
  float TargetAngle = 0.0f;
  int PickupItem = -1;
  int ClickDelay = 6;
  int ClickFrames = 0;
  double HoldStartMs = 0.0;
  float HoldSeconds = 0.0f;
  int IdleTurnTicks = 0;
  int IdleTurnAngle = 0;
  int WarpWaitFrames = 0;
  int HeroGroundTile = 0;
  bool ClickedCellBlocked = false;
  bool MouseOnInterface = false;
  // The hot-key router's pick-up skips the distance test.
  bool PickupByKey = false;
  bool QuestNpcTalk = false;
  // The head look-at of this frame chose an angle.
  bool HeadLookChosen = false;
  // The last skill cast by the hero control, its target's pool index and key (-1 none).
  int CurrentSkill = 0;
  int SkillTargetIndex = -1;
  int SkillTargetKey = -1;
  // The left press held now went to talk to an NPC: its hold gives no more
  // orders (a new talk or walk would close the window the first opened);
  // the next press may.
  bool PressTalked = false;
  // The left press held now walked the hero on the ground: its hold walks
  // on over the ground under the pointer, and takes up no monster, NPC, item
  // or object that the walk (the camera follows the hero) brings under it.
  bool PressWalked = false;
  // The left press held now went to pick up an item: its hold does nothing
  // more, so what stands on the item's cell (a monster come back to it) is
  // not struck once the item is gone from under the pointer.
  bool PressPicked = false;
  // The NPC interaction state the NPC-window answer sets (0 none).
  int NpcInteractionState = 0;
  // Walks started so far (each order, a short walk up to a target too).
  unsigned WalksStarted = 0;
};

HeroControlState& HeroControl();
// Every value back to its start (a new session, tests).
void ResetHeroControl();
// The logout reset: the pointed values, the repeat and the follow to -1.
void ResetHeroControlTargets();
// After a warp: the delay 6, the target slots -1, the warp wait 30 and the
// counters 0.
void ResetHeroControlAfterWarp();

// The per-frame entry of the "u_hero" phase.
void UpdateHeroControl();
// The match board's close button: a left press on it clears the board. The
// main scene runs it with the interface, before the world objects move.
void UpdateEventResultMarkers();
// Starts walking the path record the path finder just filled.
void StartHeroWalk(world::CHARACTER& hero, world::OBJECT& object);
// Runs the hero's pending action; atOnce is 1 when tried without walking.
void RunArrivalAction(world::CHARACTER& hero, world::OBJECT& object, int atOnce);

// The 8-way direction sent with action, attack and emote requests.
int DirectionSector(float angle);
// Sends a one-point walk of the hero's own cell, so the server stops the walk.
void StopHeroWalk(world::CHARACTER* character, bool clearMoving);

// Frames the hero control waits on the world-entry and teleport answers.
inline constexpr int kWarpWaitAfterTeleport = 30;
// The wait for the server (the loading scene, a gate move).
inline constexpr int kWarpWaitForServer = 9999999;

}  // namespace qx::game
