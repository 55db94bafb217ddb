// The temple team event of worlds 45..50 as the server reports it: the
// event state 0..4, the two team scores with their changed flags, the
// holy-item carrier, the barrier cells the game opened, and the hero's
// pending talk to a storage NPC. It plays the temple's two tracks, decides
// which command window buttons may be used and whether another player is in
// the hero's party. One instance for the whole run (GetCursedTemple).
#pragma once

#include <cstdint>
#include <vector>

namespace qx::assets {
struct BMD;
}

namespace qx::world {

class CHARACTER;
class OBJECT;

namespace TALVEN3A {

// True while a temple world is the active one.
bool InTemple();
// A random whole number below n of the game generator, as a float.
float RandF(int n);

inline constexpr uint16_t kNoCarrier = 0xFFFF;
inline constexpr uint16_t kBarrierBit = 0x10;

class CursedTemple {
 public:
  virtual ~CursedTemple() = default;

  // The team-state answer (a C1 packet): carrier key at 6 (LE), allied
  // score at 10, illusion score at 11. Shorter packets change nothing.
  void ReceiveTeamState(const uint8_t* packet, int size);
  void SetState(int state);
  void SetCommandFlag(int value, int mode);
  // Leaving the temple: everything but the carrier and the barrier cells.
  void Reset();
  // Once a frame in a temple world.
  void PlayBackgroundMusic();
  bool IsCommandAllowed(int window, int command) const;
  // The character's whole name equals a member's name.
  bool IsPartyMember(int characterIndex) const;
  bool IsTalkPending() const { return talkPending_; }
  void SetTalkPending(bool value);
  void StartTalkTimeout();
  // The object hook in a temple world: a pending talk clears 3 s after the
  // confirm button.
  void UpdateTalkTimeout();

  // ---- The temple's characters and objects (the world module's hooks)
  // The team NPCs, entry NPC, statue, storages, phantoms and team monsters
  // in any world; null for other types.
  CHARACTER* CreateMonster(int type, int x, int y, int key);
  // Temple worlds: the two team NPCs float at fixed heights.
  bool UpdateMonsterVisual(OBJECT& object);
  // Temple worlds: the poison phantom's smoke at its target.
  bool AttackEffect(CHARACTER& character, OBJECT& object);
  bool MonsterActionStart(CHARACTER& character, OBJECT& object);
  // Temple worlds: the poison phantom's two weapon trails.
  void UpdateMonsterMove(CHARACTER& character, OBJECT& object, assets::BMD& model);
  void PlayMonsterActionSound(OBJECT& object, assets::BMD& model);
  // The sounds, then the characters' effects in any world; true ends the
  // chain of monster hooks.
  bool RenderMonsterVisual(CHARACTER& character, OBJECT& object, assets::BMD& model);
  bool SetupObject(OBJECT& object);
  // Temple worlds: claims every object (the talk time-out runs here).
  bool UpdateObject(OBJECT& object);
  // Temple worlds: true when it drew the object itself.
  bool RenderObjectMesh(OBJECT& object, assets::BMD& model);
  bool RenderObjectAfter(OBJECT& object, assets::BMD& model);
  void RenderObjectVisual(OBJECT& object);

  int State() const { return state_; }
  uint8_t CommandFlag() const { return commandFlag_; }
  uint16_t CarrierKey() const { return carrierKey_; }
  uint16_t AlliedScore() const { return alliedScore_; }
  uint16_t IllusionScore() const { return illusionScore_; }
  // Read and cleared by the storages' effects.
  bool TakeAlliedScoreChanged();
  bool TakeIllusionScoreChanged();
  void ClearScoreChanged(bool allied);
  const std::vector<int>& BarrierCells() const { return barrierCells_; }
  float TalkTimer() const { return talkTimer_; }

 private:
  void CloseWindowsUnlessResult();
  void MarkCarrier(uint16_t key);

  uint8_t commandFlag_ = 0;
  uint16_t carrierKey_ = kNoCarrier;
  int state_ = 0;
  std::vector<int> barrierCells_;
  // The world the barrier cells were taken from (-1 none).
  int barrierWorld_ = -1;
  uint16_t alliedScore_ = 0;
  uint16_t illusionScore_ = 0;
  bool alliedScoreChanged_ = false;
  bool illusionScoreChanged_ = false;
  bool talkPending_ = false;
  float talkTimer_ = 0.0f;
};

}  // namespace TALVEN3A

TALVEN3A::CursedTemple& GetCursedTemple();

}  // namespace qx::world
