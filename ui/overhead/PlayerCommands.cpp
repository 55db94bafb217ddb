/*
 * Carries out one command on another player: RunPlayerCommand turns a pool index into a character
 * record and hands it to the matching Request function. Each Request function tests its conditions
 * in turn, and the first that fails ends the command, usually with a chat line. When none fails,
 * the request leaves through the current sink, which sends on the game link unless another has
 * been registered. The pool index is used for lookup and following, while the requests carry the
 * character's key or name.
 */
#include "ui/overhead/PlayerCommands.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "assets/CharacterAttribute.h"
#include "net/SocialState.h"
#include "net/requests/CommandWindowRequests.h"
#include "net/requests/FriendLetterRoomRequests.h"
#include "net/requests/MoveCombatRequests.h"
#include "net/requests/PartyGuildRequests.h"
#include "net/requests/SocialInviteRequests.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/ChatLine.h"
#include "ui/ChatInputBox.h"
#include "ui/ChatLogWindow.h"
#include "ui/overhead/HeadChat.h"
#include "ui/overhead/OverheadNeighbours.h"
#include "ui/overhead/PersonalShopTitleMap.h"
#include "world/CharacterLookup.h"
#include "world/RuntimeSystems.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterRecords.h"
#include "world/character/SideMatchStates.h"

namespace qx::ui::overhead {

namespace {

constexpr int kGuildMaster = 128;
// Read only on the hero: any other status counts as being in a guild already and refuses a join
// request.
constexpr int kNoGuild = 255;
constexpr int kMinTradeLevel = 6;
constexpr int kMinDuelLevel = 30;
constexpr int kBowAction = 217;
constexpr int kBowRequest = 146;
// Counted in cells on each axis separately, so the reach is a square of 5 x 5 cells around the
// hero.
constexpr int kTargetReach = 2;

// The game link's requests.
class LinkPlayerCommandRequests final : public IPlayerCommandRequests {
 public:
  void Trade(int key) override { network::SendRequestTradeInvite(key); }
  void ViewPersonalShop(int key, const std::string& name) override {
    network::SendRequestPersonalShopView(key, name);
  }
  void PartyInvite(int key) override { network::SendRequestPartyInvite(key); }
  void GuildJoin(int key) override { network::SendRequestGuildInvite(key); }
  // Both values go out as single bytes, so callers must keep them within 0..255; the commands here
  // pass 1 or 2.
  void GuildRelation(int type, int subtype, int key) override {
    network::SendRequestGuildRelationShip(static_cast<uint8_t>(type), static_cast<uint8_t>(subtype), key);
  }
  void Action(int action, int direction) override { network::SendRequestAction(action, direction); }
  void FriendAdd(const std::string& name) override { network::SendRequestAddFriend(name.c_str()); }
  void DuelStart(int key, const std::string& name) override { network::SendRequestDuelStart(key, name); }
  void DuelEnd() override { network::SendRequestDuelEnd(); }
};

LinkPlayerCommandRequests g_linkRequests;
// Never null: it starts at the link's sink and the setter swaps null for that one, so
// PlayerCommandRequests can dereference it unchecked.
IPlayerCommandRequests* g_requests = &g_linkRequests;

// The length is bounded by the array itself, so a name that fills it without a terminating zero is
// still read correctly.
std::string TargetName(const world::CHARACTER& c) { return std::string(c.Name, strnlen(c.Name, sizeof c.Name)); }

// Without a chat log window the text is dropped, but the caller still returns without sending its
// request.
void Refuse(int textNumber, int type = TYPE_SYSTEM_MESSAGE) {
  if (CNewUIChatLogWindow* chat = GetChatLogWindow()) chat->AddText("", text::GetGlobalText(textNumber), type, 0, nullptr);
}

// Counts as level 0 before the attributes exist, so the commands with a minimum level refuse
// rather than read a null pointer.
int HeroLevel() { return assets::CharacterAttr != nullptr ? assets::CharacterAttr->level : 0; }

// The text with its "%d" filled and "%%" read as a percent sign.
std::string WithNumber(const std::string& text, int number) { return text::FormatTextArgs(text, {number}); }

}  // namespace

IPlayerCommandRequests& PlayerCommandRequests() { return *g_requests; }
// The sink is only pointed at, so it must outlive its registration; pass null before destroying
// it.
void SetPlayerCommandRequests(IPlayerCommandRequests* requests) {
  g_requests = requests != nullptr ? requests : &g_linkRequests;
}

// The hero is told apart by address, not by key. A player in a changed look no longer has the
// player model, so Transformed lets it through as well.
bool IsLabelledCommandTarget(const world::CHARACTER& target) {
  if (target.Object.Kind != kPlateKindPlayer || &target == world::Hero) return false;
  return target.Object.Type == world::MODEL_PLAYER || target.Transformed != 0;
}

// The label test comes first, then the distance. With the hero at 100,100 a player at 102,98
// passes and one at 103,100 does not.
bool IsValidCommandTarget(const world::CHARACTER& target) {
  if (!IsLabelledCommandTarget(target) || world::Hero == nullptr) return false;
  if (std::abs(target.PositionX - world::Hero->PositionX) > kTargetReach ||
      std::abs(target.PositionY - world::Hero->PositionY) > kTargetReach)
    return false;
  const int sub = target.Object.SubType;
  return sub != 313 && sub != 314 && sub != 315;
}

// The level is tested before the shop, so a hero below level 6 gets the level text even when the
// target runs a shop.
void RequestTrade(const world::CHARACTER& target) {
  if (HeroLevel() < kMinTradeLevel) {
    Refuse(478);
    return;
  }
  if (CPersonalShopTitleMap::GetInstance()->HasShopTitle(&target)) {
    Refuse(493, TYPE_ERROR_MESSAGE);
    return;
  }
  PlayerCommandRequests().Trade(target.Key);
}

void RequestViewPersonalShop(const world::CHARACTER& target) {
  PlayerCommandRequests().ViewPersonalShop(target.Key, TargetName(target));
}

// Only the party's leader may invite, and the leader is the first entry of the member list,
// matched to the hero by name. A hero in no party skips the test, since the invitation would start
// one.
void RequestPartyInvite(int key) {
  if (network::g_nPartyCount > 0 && world::Hero != nullptr) {
    const network::PartyMemberEntry& leader = network::g_PartyMembers[0];
    if (std::strncmp(leader.name, world::Hero->Name, sizeof leader.name) != 0) {
      Refuse(257, TYPE_ERROR_MESSAGE);
      return;
    }
  }
  PlayerCommandRequests().PartyInvite(key);
}

void RequestGuildJoin(const world::CHARACTER& target) {
  if (world::Hero != nullptr && world::Hero->GuildStatus != kNoGuild) {
    Refuse(255);
    return;
  }
  // Joining is asked of a guild's master only, so the target needs both a guild mark and the
  // master status.
  if (target.GuildMarkIndex >= 0 && target.GuildStatus == kGuildMaster) {
    PlayerCommandRequests().GuildJoin(target.Key);
    return;
  }
  Refuse(507);
}

void RequestGuildRelation(int type, int subtype, const world::CHARACTER& target) {
  if (world::Hero == nullptr || world::Hero->GuildStatus != kGuildMaster) {
    Refuse(1320);
    return;
  }
  // Must stay ahead of the master test below: a target without a guild would otherwise be refused
  // there with the text meant for members who are not masters.
  if (type == 1 && subtype == 1 && target.GuildMarkIndex < 0) {
    Refuse(1385);
    return;
  }
  if (target.GuildStatus != kGuildMaster) {
    Refuse(507);
    return;
  }
  // Ending a rivalry makes the hero bow, both on this client and through an action request, which
  // is sent before the relation request itself.
  if (type == 2 && subtype == 2) {
    world::SetObjectAction(world::Hero->Object, kBowAction, 0);
    PlayerCommandRequests().Action(kBowRequest, RivalryEndDirection(world::Hero->Object.Angle[2]));
  }
  PlayerCommandRequests().GuildRelation(type, subtype, target.Key);
}

void RequestDuel(const world::CHARACTER& target) {
  if (HeroLevel() < kMinDuelLevel) {
    if (CNewUIChatLogWindow* chat = GetChatLogWindow())
      chat->AddText("", WithNumber(text::GetGlobalText(2704), kMinDuelLevel), TYPE_ERROR_MESSAGE, 0, nullptr);
    return;
  }
  const int worldNumber = world::GetMapManager().WorldActive;
  // The world tests precede the duel state, so in these worlds the command is refused even for
  // ending a duel that is running.
  if (worldNumber >= 65 && worldNumber <= 68) {
    Refuse(2866, TYPE_ERROR_MESSAGE);
    return;
  }
  if (worldNumber == 79) {
    Refuse(3063, TYPE_ERROR_MESSAGE);
    return;
  }
  // The same command starts and ends a duel: with none running it asks the target for one, during
  // one it ends it if the target is either of the two duellists, and any other target is refused.
  world::ISideMatchStates& duel = world::SideMatchStates();
  if (!duel.IsDueling()) {
    PlayerCommandRequests().DuelStart(target.Key, TargetName(target));
    return;
  }
  if (duel.IsDuelPlayer(target, 0) || duel.IsDuelPlayer(target, 1)) {
    PlayerCommandRequests().DuelEnd();
    return;
  }
  Refuse(915, TYPE_ERROR_MESSAGE);
}

bool SetFollowTarget(int index) {
  if (index < 0) return false;
  FollowCharacter(index);
  return true;
}

// Splits the circle into eight sectors of 45 degrees, centred on the multiples of 45, and numbers
// them from 1 with a wrap at 8. Angle 0 gives 1.5, so 1; 90 gives 3.5, so 3; 315 gives 8.5, so 8,
// which the mask turns into 0.
int RivalryEndDirection(float heroAngle) {
  return static_cast<int>((heroAngle + 22.5f) / 360.0f * 8.0f + 1.0f) & 7;
}

// An index without a character and an unknown command both do nothing. Reach and kind are not
// tested here, so callers apply IsValidCommandTarget themselves where it matters.
void RunPlayerCommand(int command, int targetIndex) {
  world::CHARACTER* target = world::GetCharacter(targetIndex);
  if (target == nullptr) return;
  switch (command) {
    case kCommandTrade: RequestTrade(*target); break;
    case kCommandViewShop: RequestViewPersonalShop(*target); break;
    case kCommandParty: RequestPartyInvite(target->Key); break;
    // Sends nothing: it only puts the name into the chat input for the player to write to.
    case kCommandWhisper:
      if (CNewUIChatInputBox* input = GetChatInputBox()) input->SetWhisperText(TargetName(*target));
      break;
    case kCommandGuildJoin: RequestGuildJoin(*target); break;
    case kCommandGuildUnion: RequestGuildRelation(1, 1, *target); break;
    case kCommandGuildRivalry: RequestGuildRelation(2, 1, *target); break;
    case kCommandGuildRivalryEnd: RequestGuildRelation(2, 2, *target); break;
    case kCommandAddFriend:
      if (FriendServiceReady()) PlayerCommandRequests().FriendAdd(TargetName(*target));
      break;
    case kCommandFollow: SetFollowTarget(targetIndex); break;
    case kCommandDuel: RequestDuel(*target); break;
    default: break;
  }
}

}  // namespace qx::ui::overhead
