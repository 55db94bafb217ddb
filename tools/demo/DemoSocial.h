// The demo's friends, letters, party, guild and chat room: on the game
// server a friend ("Brisa") with a letter, a party of two and the hero's
// guild ("Aurora", the hero its master and Brisa a member), the friend,
// letter, party, room and guild requests answered (a letter sent costs the
// hero its fee; the hero's leave or the friend's expulsion ends the party; expelling her from the guild takes her
// off its list), and a while after the world entry the friend's greeting
// (the friend list, her new letter and the market's trade-offer letter, the
// party, the hero's guild with its
// notice and, when the demo has a chat server, her invitation into a room
// with a ticket); on the chat server (port 55980 of the demo's own loopback
// address) a room login checked against the tickets handed out, the member list and
// the friend's hello, and every message said in the room echoed back. A
// while after the greeting a second player ("Corvo") asks to be the hero's
// friend; an accepting answer makes him one. The offer letter's queries are
// answered pending until the hero accepts or refuses it.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/demo/DemoPartyFrames.h"
#include "tools/writers/GameServerScript.h"
#include "tools/writers/HeroStateFrameWriter.h"
#include "tools/writers/PeerFrameTypes.h"

namespace qx::demo {

using test::Bytes;

inline constexpr const char* kDemoFriendName = "Brisa";
// The friend's level in the party list (and the hero's where his is not read).
inline constexpr uint16_t kDemoPartyLevel = 150;
// The friend's life in the party: seven tenths of her maximum.
inline constexpr uint32_t kDemoFriendLife = 70, kDemoFriendMaxLife = 100;
// The hero's maximum life, which the party list gives with his life.
inline constexpr uint32_t kDemoPartyHeroMaxLife = test::kSampleHeroMaxLife;
inline constexpr const char* kDemoGuildName = "Aurora";
inline constexpr uint32_t kDemoGuildNumber = 1;
inline constexpr const char* kDemoAskingFriendName = "Corvo";
// How long after the greeting the second player's friend request comes.
inline constexpr int kDemoFriendRequestAfterMs = 3000;
inline constexpr uint16_t kDemoChatPort = 55980;
// The loopback address a demo's chat server listens on when 127.0.0.1's
// chat port is taken by another demo: 127.0.0.2 and up, at most this many.
inline constexpr int kDemoChatAddresses = 64;
// Where the rooms of a chat server on another port than 55980 point: the
// client dials every room on 55980, out of that server's reach, and no demo
// server takes this address, so the dial finds no one (never the demo
// server of another run on 127.0.0.1:55980, which would refuse the ticket).
inline constexpr const char* kDemoChatAddressOfNoOne = "127.0.0.65";
inline constexpr uint16_t kDemoFirstRoom = 7;
inline constexpr uint16_t kDemoLetterId = 1;
// The trade-offer letter the market writes to the hero: its answers to the
// offer queries say pending until the hero accepts or refuses.
inline constexpr uint16_t kDemoOfferLetterId = 2;
inline constexpr const char* kDemoOfferSender = "Mercador";
inline constexpr uint8_t kDemoFriendOnline = 1;
inline constexpr uint8_t kDemoLetterLimit = 50;
// What a letter sent costs the hero: the fee the client announces with the sent letter.
inline constexpr uint32_t kDemoLetterFee = 1000;
// The letter send's answer when the hero's zen does not cover the fee: the
// refusal the client words as its lack of zen.
inline constexpr uint8_t kDemoLetterNoZen = 7;
// A ticket the fuzz target's chat server holds for the first room.
inline constexpr uint32_t kDemoFuzzTicket = 1234567890u;

struct DemoRoomTicket {
  uint32_t ticket = 0;
  std::string heroName;
};
// The tickets the game server handed out, by room number; the chat server
// takes each once.
using DemoRoomTickets = std::map<uint16_t, DemoRoomTicket>;

class DemoSocial {
 public:
  DemoSocial(DemoRoomTickets* tickets, std::function<void(const std::string&)> log);
  // Where the tickets are kept (not owned), shared with the chat server's connections.
  void UseTickets(DemoRoomTickets* tickets) { tickets_ = tickets; }
  // The address of the chat server the rooms are handed out on; empty when
  // the demo has none, so no room is handed out (a room on another demo's
  // chat server would be refused there).
  void UseChatAddress(const std::string& address) { chatAddress_ = address; }

  // The friend list, the friend's new letter, the party and the friend's
  // invitation into a room of her own.
  std::vector<Bytes> Greeting(const std::string& heroName);
  // The second player's friend request (head 0xC2).
  Bytes FriendRequest(const std::string& heroName);
  // Where the hero's life is read for his row of the party (full when unset), and his maximum (kDemoPartyHeroMaxLife when unset).
  void ReadHeroLifeWith(std::function<uint32_t()> heroLife, std::function<uint32_t()> heroMaxLife = nullptr) {
    heroLife_ = std::move(heroLife);
    heroMaxLife_ = std::move(heroMaxLife);
  }
  // Where the hero's level is read for his row of the party (kDemoPartyLevel when unset).
  void ReadHeroLevelWith(std::function<uint16_t()> heroLevel) { heroLevel_ = std::move(heroLevel); }
  // Where the world the hero stands in is read for his row of the party (kJoinWorld when unset).
  void ReadHeroWorldWith(std::function<uint8_t()> heroWorld) { heroWorld_ = std::move(heroWorld); }
  // Where the cell the hero stands on is read for his row of the party (the join cell when unset).
  void ReadHeroCellWith(std::function<std::pair<uint8_t, uint8_t>()> heroCell) { heroCell_ = std::move(heroCell); }
  // Where a letter's fee is taken from the hero's money: the money answer
  // when his zen covers it, nothing (the letter refused) when it does not.
  // Unset, a letter costs nothing.
  void PayLettersWith(std::function<std::optional<Bytes>(uint32_t)> pay) { payLetter_ = std::move(pay); }
  // The party list and life levels again when the client shows the party,
  // after the hero's life changed; nothing otherwise.
  std::vector<Bytes> HeroLifeChanged(const std::string& heroName);
  // The guild status of each character the greeting made its guild's master, in the roster.
  void ShowGuildsIn(std::vector<test::ListedCharacter>& roster) const;
  // The answers to a friend, letter, room or party request ([head, data...]
  // without the filter); false when the head is none of them.
  bool Answer(const Bytes& body, const std::string& heroName, std::vector<Bytes>& answers);
  // A guild master's chat line "@>text" sets the guild notice: the notice
  // (head 0x0D, kind 2) that the guild's members receive; nothing for a line
  // of another kind or from a hero who masters no guild.
  std::vector<Bytes> GuildNoticeLine(const std::string& heroName, const std::string& text);
  // Whether a player of that name is on the server to receive a whisper:
  // the friend, who is online and in the hero's party.
  bool IsOnline(const std::string& name) const { return IsFriend(name); }

 private:
  Bytes FriendList() const;
  std::vector<DemoPartyMember> PartyMembers(const std::string& heroName) const;
  // The member list and, for a standing party, the life levels.
  std::vector<Bytes> PartyFrames(const std::string& heroName);
  // The answer to an offer request [0xD7, 0x74, id (2), action, serial (4)].
  Bytes OfferAnswer(const Bytes& body);
  Bytes RoomAddress(const std::string& friendName, const std::string& heroName, uint8_t kind);
  bool IsFriend(const std::string& name) const;

  DemoRoomTickets* tickets_;
  std::string chatAddress_ = "127.0.0.1";
  std::function<void(const std::string&)> log_;
  std::vector<std::string> friends_{kDemoFriendName};
  bool letterKept_ = true;
  bool offerKept_ = true;
  // 1 pending, 2 accepted, 3 refused.
  uint8_t offerState_ = 1;
  uint16_t nextRoom_ = kDemoFirstRoom;
  bool partyEnded_ = false;
  // The client was sent the standing party.
  bool partyShown_ = false;
  bool friendInGuild_ = true;
  std::function<uint32_t()> heroLife_;
  std::function<uint32_t()> heroMaxLife_;
  std::function<uint16_t()> heroLevel_;
  std::function<uint8_t()> heroWorld_;
  std::function<std::pair<uint8_t, uint8_t>()> heroCell_;
  std::function<std::optional<Bytes>(uint32_t)> payLetter_;
  // The heroes the greeting made the master of the guild.
  std::set<std::string> guildMasters_;
};

// One connection to the chat server.
class DemoChatRoom {
 public:
  DemoChatRoom(DemoRoomTickets* tickets, std::function<void(const std::string&)> log);
  void UseTickets(DemoRoomTickets* tickets) { tickets_ = tickets; }
  // The address of the chat server the rooms are handed out on; empty when
  // the demo has none, so no room is handed out (a room on another demo's
  // chat server would be refused there).
  void UseChatAddress(const std::string& address) { chatAddress_ = address; }
  std::vector<Bytes> Answer(const Bytes& body);

 private:
  DemoRoomTickets* tickets_;
  std::string chatAddress_ = "127.0.0.1";
  std::function<void(const std::string&)> log_;
  bool joined_ = false;
  uint16_t room_ = 0;
};

// The frames of the social answers, as the demo builds them.
Bytes MakeLetterHeaderFrame(uint16_t id, const std::string& sender, const std::string& date, const std::string& time,
                            const std::string& subject, uint8_t kind);
Bytes MakeRoomAddressFrame(const std::string& address, uint16_t room, uint32_t ticket, uint8_t kind,
                           const std::string& friendName, uint8_t result);
Bytes MakeRoomMessageFrame(uint8_t senderIndex, const std::string& text);
// The member list of a room: (index, name) pairs.
Bytes MakeRoomMemberListFrame(const std::vector<std::pair<uint8_t, std::string>>& members);
// The ticket's decimal text, zero-padded to 10 bytes, as the room login carries it unmasked.
std::string DemoTicketText(uint32_t ticket);
// The guild's members (name, status) as the member list answer carries them.
Bytes MakeGuildMemberListFrame(const std::string& guildName, int32_t score,
                               const std::vector<std::pair<std::string, uint8_t>>& members);

}  // namespace qx::demo
