// Following the party leader: the leader's follow command (F3 D5 variant
// 0x83) walks the hero to a cell by itself. The auto-hunt helper pauses, the
// hero waits while it is on another world, the walk is planned again every
// few seconds, the follow ends on arrival (within three cells), after two
// minutes or when the hero cannot act, and on arrival the helper may start
// again. A command is taken only while the hero is in a party.
#pragma once

#include <cstdint>

namespace qx::ui::party {

inline constexpr uint32_t kPartyFollowSettleMs = 1500;
inline constexpr uint32_t kPartyFollowRepathMs = 2500;
inline constexpr uint32_t kPartyFollowDeadlineMs = 120000;

struct PartyFollowState {
  bool active = false;
  int32_t world = 0;
  int32_t targetX = 0, targetY = 0;
  uint32_t settleTick = 0;
  uint32_t repathTick = 0;
  uint32_t deadline = 0;
  // The follow stopped a running helper: the arrival starts it again.
  bool pausedHelper = false;
};

// What the follow asks of the hero, the world, the walk and the helper.
class IPartyFollowNeighbours {
 public:
  virtual ~IPartyFollowNeighbours() = default;
  // The hero exists.
  virtual bool HeroPresent();
  // The hero is free to act (no action holds it).
  virtual bool HeroFreeToAct();
  virtual void HeroCell(int& x, int& y);
  // The hero belongs to a party.
  virtual bool HeroInParty();
  virtual int CurrentWorld();
  // Plans and starts the hero's walk to the cell.
  virtual void WalkTo(int x, int y);
  // A planned walk is still being followed.
  virtual bool Walking();
  virtual bool HelperRunning();
  // The helper's start check (it tells the player itself when it refuses).
  virtual bool HelperCanStart();
  // The helper's start (0) or stop (1) request.
  virtual void SendHelperToggle(int flag);
  // The player's "Helper no destino" option: the helper starts on arriving.
  virtual bool HelperOnArrivalOption();
};

IPartyFollowNeighbours& PartyFollowNeighbours();
// Registers a set (not owned); null restores the defaults.
void SetPartyFollowNeighbours(IPartyFollowNeighbours* neighbours);

PartyFollowState& GetPartyFollowState();
// The command's world, target cell and mode (0 walk now, 2 walk once on
// that world, 1 arrived).
void ReceivePartyFollowCommand(int world, int x, int y, int mode);
// The per-frame step of the main HUD.
void UpdatePartyFollow();
// The arrival: when the finder's settings allow it, the helper starts once,
// only when the follow stopped it or the player's option asks for it.
void FinishPartyFollow();

}  // namespace qx::ui::party
