// The player interactions of the command window, also run by the quick
// command window and the hot-key router: the target test and each command's
// refusals (chat log lines) and requests, sent through a request sink that
// tests replace.
#pragma once

#include <string>

namespace qx::world {
class CHARACTER;
}

namespace qx::ui::overhead {

inline constexpr int kCommandCount = 11;
enum PlayerCommand {
  kCommandTrade = 0,
  kCommandViewShop = 1,
  kCommandParty = 2,
  kCommandWhisper = 3,
  kCommandGuildJoin = 4,
  kCommandGuildUnion = 5,
  kCommandGuildRivalry = 6,
  kCommandGuildRivalryEnd = 7,
  kCommandAddFriend = 8,
  kCommandFollow = 9,
  kCommandDuel = 10,
};

// The requests the commands send.
class IPlayerCommandRequests {
 public:
  virtual ~IPlayerCommandRequests() = default;
  virtual void Trade(int key) = 0;
  virtual void ViewPersonalShop(int key, const std::string& name) = 0;
  virtual void PartyInvite(int key) = 0;
  virtual void GuildJoin(int key) = 0;
  // The guild relation request: type 1 union, 2 rivalry; subtype 1 ask, 2 end.
  virtual void GuildRelation(int type, int subtype, int key) = 0;
  virtual void Action(int action, int direction) = 0;
  virtual void FriendAdd(const std::string& name) = 0;
  virtual void DuelStart(int key, const std::string& name) = 0;
  virtual void DuelEnd() = 0;
};

// The registered sink, or the one that sends on the game link.
IPlayerCommandRequests& PlayerCommandRequests();
// Registers a sink (not owned); null puts the game link's back.
void SetPlayerCommandRequests(IPlayerCommandRequests* requests);

// A player other than the hero, in the player body or a changed look, within
// 2 cells of the hero on both axes and not of sub-type 313..315.
bool IsValidCommandTarget(const world::CHARACTER& target);
// The label conditions: a player other than the hero, in the player body or
// a changed look.
bool IsLabelledCommandTarget(const world::CHARACTER& target);

void RequestTrade(const world::CHARACTER& target);
void RequestViewPersonalShop(const world::CHARACTER& target);
void RequestPartyInvite(int key);
void RequestGuildJoin(const world::CHARACTER& target);
void RequestGuildRelation(int type, int subtype, const world::CHARACTER& target);
void RequestDuel(const world::CHARACTER& target);
// False for a negative index.
bool SetFollowTarget(int index);
// Runs command n against the target (a pool index).
void RunPlayerCommand(int command, int targetIndex);

// The hero's bow direction of the rivalry end: int((angle + 22.5) / 360 * 8 + 1) & 7.
int RivalryEndDirection(float heroAngle);

}  // namespace qx::ui::overhead
