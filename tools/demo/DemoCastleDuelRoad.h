// The demo server's castle, event and duel roads: the castle lord's, the
// gate keeper's and the blood castle herald's talks (the herald ends the
// event and sends its result), the castle window's lists
// and information (six gates, four statues, the tax rates and money), the
// tax change, the money withdrawal and the gate switch; the devil square,
// blood castle and chaos castle entries, accepted with the match's entered
// state; and a duel against the scripted second player "Rival", who loses a
// round every kDuelRoundMs until the hero has won kDuelRounds, besides the
// duel rooms: the room list the duel keeper opens (Rival fights Sparring in
// the first room), a watch of a room that gives the hero the spectator buff
// and sends that fight's life, shield and score each round, and the stop
// that ends the buff; the hero's faction standing, at the world entry and
// when the faction ranking asks for it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/writers/PeerFrameTypes.h"

namespace qx::demo {

using test::Bytes;

inline constexpr uint16_t kDemoRivalKey = 0x2001;
inline constexpr const char* kDemoRivalName = "Rival";
// The factions: the hero stands in the first, Rival in the second; the
// hero's ranking place, rank level, contribution and next-rank value.
inline constexpr uint8_t kDemoHeroFaction = 1;
inline constexpr int32_t kDemoHeroFactionRanking = 12;
inline constexpr uint8_t kDemoHeroFactionLevel = 5;
inline constexpr int32_t kDemoHeroContribution = 1500;
inline constexpr int32_t kDemoHeroNextRankValue = 300;
inline constexpr uint8_t kDemoRivalFaction = 2;
inline constexpr uint8_t kDemoRivalFactionLevel = 9;
inline constexpr int32_t kDemoRivalContribution = 800;
inline constexpr uint16_t kDemoWatchedKey = 0x2002;
inline constexpr const char* kDemoWatchedName = "Sparring";
inline constexpr int kDuelRoundMs = 2000;
inline constexpr int kDuelRounds = 3;
inline constexpr int kDemoSpectatorBuff = 98;
// The NPC window kind of the duel keeper: the duel room list.
inline constexpr uint8_t kDemoDuelRoomsWindow = 33;
// How long after the world entry the duel keeper's room list opens.
inline constexpr int kDemoDuelRoomsAfterMs = 4000;
// The duel start result for a challenge of anyone else (the player is not here).
inline constexpr uint8_t kDuelRefused = 15;
inline constexpr uint8_t kDemoChaosMixTax = 3;
inline constexpr uint8_t kDemoShopTax = 5;
inline constexpr uint64_t kDemoCastleMoney = 1500000;
// The gate keeper's entry fee to the castle's hunting ground, its maximum and step.
inline constexpr int32_t kDemoEntryFee = 5000;
inline constexpr int32_t kDemoEntryFeeMax = 100000;
inline constexpr int32_t kDemoEntryFeeStep = 1000;
// The herald's blood castle result: points, experience and zen.
inline constexpr std::array<int32_t, 3> kDemoBloodCastleResult = {1200, 50000, 30000};
// The match state the entries send (held by the match until the event ends).
inline constexpr uint8_t kDemoEnteredMatchState = 17;

class DemoCastleDuelRoad {
 public:
  explicit DemoCastleDuelRoad(std::function<void(const std::string&)> log);

  // Whether the request (filter removed, head first) is one of this road's.
  static bool Takes(const Bytes& body);
  // The answers to one request of the hero (its key and name).
  std::vector<Bytes> Answer(const Bytes& body, uint16_t heroKey, const std::string& heroName, int64_t nowMs);
  // What the scripted duel sends by nowMs.
  std::vector<Bytes> Tick(int64_t nowMs);
  bool Dueling() const { return dueling_; }
  // The hero's faction standing (0xF8/0x07).
  static Bytes HeroFactionStanding();
  // The room list and the duel keeper's window that shows it.
  std::vector<Bytes> OpenDuelRooms();
  // Tick sends them once nowMs reaches dueMs (the client's windows exist by then).
  void OpenDuelRoomsAt(int64_t dueMs) { roomsDueMs_ = dueMs; }
  // The watched room, -1 while the hero watches none.
  int WatchedRoom() const { return watchedRoom_; }
  // The duel request's sub-code of a duel command's chat line ("/duelstart"
  // or "/duelend" in any case, or the sample's own words for them exactly);
  // 0 for any other line.
  static uint8_t DuelCommandOf(const std::string& line);
  // The chat line of a duel command. The client acts on the command first and
  // sends the line after the command's request (afterItsRequest): that
  // request's answer has answered the line. A line that came alone (nobody
  // beside the hero to challenge, no duel to end) gets one notice saying so;
  // a challenge during a duel none (the client said so itself).
  std::vector<Bytes> AnswerDuelLine(uint8_t command, bool afterItsRequest, const std::string& speaker);

 private:
  std::vector<Bytes> AnswerDuel(const Bytes& body, int64_t nowMs);
  std::vector<Bytes> AnswerCastle(const Bytes& body);
  std::vector<Bytes> AnswerEntry(const Bytes& body);

  std::function<void(const std::string&)> log_;
  uint16_t heroKey_ = 0;
  std::string heroName_;
  bool dueling_ = false;
  int rounds_ = 0;
  int64_t nextRoundMs_ = 0;
  int watchedRoom_ = -1;
  int watchRounds_ = 0;
  int64_t nextWatchMs_ = 0;
  int64_t roomsDueMs_ = -1;
  uint64_t money_ = kDemoCastleMoney;
};

}  // namespace qx::demo
