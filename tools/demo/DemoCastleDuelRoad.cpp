/*
 * Plays the server side of the demo's castle, event entry and duel requests, turning a request
 * body into ready answer frames. Takes decides from the body whether it belongs here; Answer
 * expects such a body and handles it directly or through the duel, castle or entry handler. Tick
 * produces what falls due with time: duel rounds, watched rounds and the room list. Answer and
 * Tick share the object's duel and watch state, so the times given to them must come from one
 * clock. Of the castle's values only the money changes between requests.
 */
#include "tools/demo/DemoCastleDuelRoad.h"

#include <strings.h>

#include <utility>

#include "net/requests/CastleRequests.h"
#include "net/requests/CommandWindowRequests.h"
#include "net/requests/DuelPetRequests.h"
#include "net/requests/DuelWatchRequests.h"
#include "net/requests/EventEntryRequests.h"
#include "net/requests/FactionConfirmRequests.h"
#include "tools/writers/SiegeBattleFrameWriter.h"
#include "tools/writers/CastleDuelFrameWriter.h"
#include "tools/writers/ChatFrameWriter.h"
#include "tools/writers/HeroBuffFrameWriter.h"
#include "tools/writers/NpcShopFrameWriter.h"
#include "tools/writers/SamplePlaces.h"
#include "tools/writers/SampleTexts.h"
#include "tools/demo/DemoRequestFields.h"
#include "tools/demo/DemoSocial.h"

namespace qx::demo {

namespace {

constexpr size_t kNameBytes = 10;
constexpr int kGateKind = 277;
constexpr int kStatueKind = 283;
constexpr int kGates = 6;
constexpr int kStatues = 4;
// Integer division gives 33, so three rounds would take only 99 of the 100; Tick therefore sets
// the rival's life to 0 itself in the last round.
constexpr int kLifeLostPerRound = 100 / kDuelRounds;
// The talk answer's NPC kind of the castle lord: the castle window.
constexpr uint8_t kCastleLordWindow = 12;
// The talk answer's NPC kind of the siege guard: the client asks for the siege state.
constexpr uint8_t kCastleGuardWindow = 13;
// The siege the guard shows: registration open, two days left.
constexpr int8_t kDemoSiegeState = 1;
constexpr uint32_t kDemoSiegeSecondsLeft = 2 * 24 * 3600 + 3 * 3600 + 25 * 60;
// The hero's guild is registered for it and has handed in its marks.
constexpr uint32_t kDemoSiegeGuildMarks = 7;
// The blood castle's end state and the result kind of its final result.
constexpr uint8_t kBloodCastleEndState = 2;
constexpr uint8_t kBloodCastleResultKind = 255;

// A talk request is exactly three bytes: the head and the NPC's key, high byte first, so 0x20 0x01
// means key 0x2001. The length test also keeps the key reads inside the body.
bool TalksTo(const Bytes& body, uint16_t key) {
  return body.size() == 3 && body[0] == kTalkHead && (body[1] << 8 | body[2]) == key;
}
bool TalksToTheCastleLord(const Bytes& body) { return TalksTo(body, test::kSampleCastleLordKey); }
bool TalksToTheGateKeeper(const Bytes& body) { return TalksTo(body, test::kSampleGateKeeperKey); }
bool TalksToTheHerald(const Bytes& body) { return TalksTo(body, test::kSampleHeraldKey); }
bool TalksToTheCastleGuard(const Bytes& body) { return TalksTo(body, test::kSampleCastleGuardKey); }
bool TalksToTheGateLever(const Bytes& body) { return TalksTo(body, test::kSampleGateLeverKey); }

// The numbers of the sample's own words of the two duel commands.
constexpr uint32_t kDuelStartWordText = 908;
constexpr uint32_t kDuelEndWordText = 909;

// Returns the first text with this number. A number the table lacks gives an empty string, which
// DuelCommandOf has to rule out before it compares.
std::string SampleChatWord(uint32_t number) {
  for (const test::TextTableRecord& record : test::SampleChatWordTexts())
    if (record.number == number) return record.text;
  return {};
}

// Reads four bytes, lowest first: 10 27 00 00 in hex is 10000. There is no bounds check here or in
// BE32At, so callers must first test that the body holds at + 4 bytes.
uint32_t LE32At(const Bytes& body, size_t at) {
  return static_cast<uint32_t>(body[at] | body[at + 1] << 8 | body[at + 2] << 16 | body[at + 3] << 24);
}
uint32_t BE32At(const Bytes& body, size_t at) {
  return static_cast<uint32_t>(body[at] << 24 | body[at + 1] << 16 | body[at + 2] << 8 | body[at + 3]);
}

std::vector<test::CastleNpcFields> CastleNpcs(int listKind) {
  std::vector<test::CastleNpcFields> records;
  const bool gates = listKind == 1;
  for (int index = 1; index <= (gates ? kGates : kStatues); ++index) {
    test::CastleNpcFields npc;
    npc.kind = gates ? kGateKind : kStatueKind;
    npc.index = index;
    npc.maxLife = gates ? 1900000 : 1500000;
    // Life is about index / (index + 1) of the maximum, with the division rounded down first: gate
    // 1 gets 1900000 / 2 * 1 = 950000, gate 2 gets 633333 * 2 = 1266666. It stays below the
    // maximum for every index.
    npc.life = npc.maxLife / (index + 1) * index;  // some worn, for the repair
    npc.x = static_cast<uint8_t>(70 + 8 * index);
    npc.y = static_cast<uint8_t>(gates ? 110 : 150);
    npc.alive = index == 1 ? 0 : 1;  // the first is for sale
    records.push_back(npc);
  }
  return records;
}

}  // namespace

DemoCastleDuelRoad::DemoCastleDuelRoad(std::function<void(const std::string&)> log) : log_(std::move(log)) {}

// Judges by the body alone, without any state of the object. A short duel or castle body is still
// taken here; its handler checks the length each sub-code needs and sends nothing for a shorter
// one.
bool DemoCastleDuelRoad::Takes(const Bytes& body) {
  if (body.empty()) return false;
  if (TalksToTheCastleLord(body) || TalksToTheGateKeeper(body) || TalksToTheHerald(body) ||
      TalksToTheCastleGuard(body) || TalksToTheGateLever(body))
    return true;
  if (body[0] == network::kHuntZoneRequestHead) return true;
  switch (body[0]) {
    case network::kDuelHead:
    case network::kCastleRequestHead:
    case network::kCastleNpcListRequestHead:
    case network::kSiegeGuildListRequestHead:
    case network::kDevilSquareEnterRequestHead:
    case network::kBloodCastleEnterRequestHead:
      return true;
    case network::kChaosCastleEnterRequestHead:
      return body.size() >= 2 && body[1] == network::kSubChaosCastleEnter;
    case network::kGensRequestHead:
      return body.size() >= 2 && body[1] == network::kSubGensRanking;
    default:
      return false;
  }
}

// Requires a body that Takes accepted: body[0] is read without a test for an empty body, and
// whatever no branch claims is treated as an event entry.
std::vector<Bytes> DemoCastleDuelRoad::Answer(const Bytes& body, uint16_t heroKey, const std::string& heroName,
                                              int64_t nowMs) {
  // Tick gets no hero arguments, so the key and name of the latest request are kept for the frames
  // it builds later.
  heroKey_ = heroKey;
  heroName_ = heroName;
  if (TalksToTheCastleLord(body)) {
    log_("talk to the castle lord: the castle window opens");
    return {test::MakeTalkNpcAnswer(kCastleLordWindow)};
  }
  if (TalksToTheGateKeeper(body)) {
    log_("talk to the gate keeper: the entry fee window opens");
    return {test::MakeGateKeeperAnswer(1, true, kDemoEntryFee, kDemoEntryFeeMax, kDemoEntryFeeStep)};
  }
  if (TalksToTheCastleGuard(body)) {
    log_("talk to the siege guard: the siege state is asked");
    return {test::MakeTalkNpcAnswer(kCastleGuardWindow)};
  }
  if (TalksToTheGateLever(body)) {
    log_("talk to the gate lever: the gate switch window opens");
    return {test::MakeGateSwitchInfoAnswer(1, test::kSampleSiegeGateKey)};
  }
  if (TalksToTheHerald(body)) {
    log_("talk to the herald: the blood castle ends with its result");
    return {test::MakeMatchStateFrame(kBloodCastleEndState, {0, 0, 0}),
            test::MakeMatchResultFrame(1, kBloodCastleResultKind, heroName_, kDemoBloodCastleResult)};
  }
  if (body[0] == network::kHuntZoneRequestHead) {
    if (body.size() >= 6 && body[1] == network::kSubHuntZoneEnter)
      log_("hunting ground entry for " + std::to_string(LE32At(body, 2)) + " zen");
    return {};
  }
  if (body[0] == network::kGensRequestHead) {
    log_("faction standing asked");
    return {HeroFactionStanding()};
  }
  switch (body[0]) {
    case network::kDuelHead: return AnswerDuel(body, nowMs);
    case network::kCastleRequestHead:
    case network::kCastleNpcListRequestHead:
    case network::kSiegeGuildListRequestHead: return AnswerCastle(body);
    default: return AnswerEntry(body);
  }
}

Bytes DemoCastleDuelRoad::HeroFactionStanding() {
  return test::MakeGensInfoAnswer(kDemoHeroFaction, kDemoHeroFactionRanking, kDemoHeroFactionLevel,
                                  kDemoHeroContribution, kDemoHeroNextRankValue);
}

// [0xAA, sub, ...]: the start (key and name), the end, the watch join (channel).
std::vector<Bytes> DemoCastleDuelRoad::AnswerDuel(const Bytes& body, int64_t nowMs) {
  if (body.size() < 2) return {};
  const uint8_t sub = body[1];
  if (sub == network::kSubDuelStart && body.size() >= 4 + kNameBytes) {
    const std::string target = NameAt(body, 4);
    const auto key = static_cast<uint16_t>(body[2] << 8 | body[3]);
    // Only Rival can be challenged, and not while a duel runs. The refusal echoes the key and name
    // asked for, while an accepted duel uses Rival's fixed ones.
    if (target != kDemoRivalName || dueling_) {
      log_("duel with " + target + " refused");
      return {test::MakeDuelStartResult(kDuelRefused, key, target)};
    }
    dueling_ = true;
    rounds_ = 0;
    nextRoundMs_ = nowMs + kDuelRoundMs;
    log_("duel with " + target + " started");
    return {test::MakeDuelStartResult(0, kDemoRivalKey, kDemoRivalName),
            test::MakeDuelScoreAnswer(heroKey_, kDemoRivalKey, 0, 0),
            test::MakeDuelLifeAnswer(heroKey_, kDemoRivalKey, 100, 100, 100, 100)};
  }
  if (sub == network::kSubDuelEnd) {
    // An end request without a duel gets no frame. Clearing dueling_ below stops the rounds in
    // Tick, so no result frame follows a duel broken off this way.
    if (!dueling_) return {};
    dueling_ = false;
    log_("duel ended by the hero");
    return {test::MakeDuelEndAnswer(0, kDemoRivalKey, kDemoRivalName)};
  }
  if (sub == network::kSubDuelWatchJoin && body.size() >= 3) {
    const uint8_t channel = body[2];
    log_("watching duel channel " + std::to_string(channel));
    // The watch has its own round count and clock, apart from the hero's duel, so both can run at
    // once. Joining another room while watching restarts them for the new one.
    watchedRoom_ = channel;
    watchRounds_ = 0;
    nextWatchMs_ = nowMs + kDuelRoundMs;
    return {test::MakeDuelWatchJoinAnswer(0, channel, kDemoRivalKey, kDemoRivalName, kDemoWatchedKey, kDemoWatchedName),
            test::MakeDuelWatcherListAnswer({heroName_}),
            test::MakeDuelScoreAnswer(kDemoRivalKey, kDemoWatchedKey, 1, 0),
            test::MakeDuelLifeAnswer(kDemoRivalKey, kDemoWatchedKey, 100, 100, 100, 100),
            test::MakeHeroBuffFrame(kDemoSpectatorBuff, 0)};
  }
  if (sub == network::kSubDuelWatchLeave && body.size() >= 3) {
    if (watchedRoom_ < 0) return {};
    log_("stopped watching duel channel " + std::to_string(body[2]));
    watchedRoom_ = -1;
    return {test::MakeHeroBuffFrame(kDemoSpectatorBuff, 0, true)};
  }
  return {};
}

// Compares the whole line, so a command followed by more text gives 0.
uint8_t DemoCastleDuelRoad::DuelCommandOf(const std::string& line) {
  const auto sameWord = [&line](const char* word) { return strcasecmp(line.c_str(), word) == 0; };
  // Static, so the text table is searched only at the first call. The empty() tests below keep an
  // empty line from matching a word the table lacks.
  static const std::string startWord = SampleChatWord(kDuelStartWordText), endWord = SampleChatWord(kDuelEndWordText);
  if (sameWord("/duelstart") || (!startWord.empty() && line == startWord)) return network::kSubDuelStart;
  if (sameWord("/duelend") || (!endWord.empty() && line == endWord)) return network::kSubDuelEnd;
  return 0;
}

std::vector<Bytes> DemoCastleDuelRoad::AnswerDuelLine(uint8_t command, bool afterItsRequest,
                                                      const std::string& speaker) {
  const bool start = command == network::kSubDuelStart;
  const std::string what = std::string("duel ") + (start ? "start" : "end") + " line of " + speaker;
  // This test must come before the one for a running duel: an accepted start request has already
  // set dueling_, and its line would otherwise be logged as a challenge during a duel.
  if (afterItsRequest) {
    log_(what + ": answered by its request");
    return {};
  }
  if (start && dueling_) {
    log_(what + ": already in a duel");
    return {};
  }
  log_(what + (start ? ": nobody beside the hero to challenge" : ": no duel to end"));
  return {test::MakeNoticeFrame(1, start ? "Ninguém ao seu lado para o duelo: fique a uma casa do adversário."
                                         : "Nenhum duelo em andamento.")};
}

std::vector<Bytes> DemoCastleDuelRoad::OpenDuelRooms() {
  log_("the duel keeper's room list opens");
  const std::array<test::DuelRoomFields, 4> rooms = {{{true, true, kDemoRivalName, kDemoWatchedName},
                                                      {true, false, "Brann", "Kesta"},
                                                      {false, false, "", ""},
                                                      {false, false, "", ""}}};
  return {test::MakeDuelRoomListAnswer(rooms), test::MakeTalkNpcAnswer(kDemoDuelRoomsWindow)};
}

std::vector<Bytes> DemoCastleDuelRoad::Tick(int64_t nowMs) {
  std::vector<Bytes> due;
  if (roomsDueMs_ >= 0 && nowMs >= roomsDueMs_) {
    // Cleared before the frames are built, so the list opens once for each scheduled time. A
    // negative time means nothing is scheduled.
    roomsDueMs_ = -1;
    due = OpenDuelRooms();
  }
  // The watched fight: Sparring loses a share of life and shield each round,
  // Rival scores, and a new round starts with both refilled.
  while (watchedRoom_ >= 0 && nowMs >= nextWatchMs_) {
    ++watchRounds_;
    // Advancing from the due time rather than from nowMs keeps the beat even, and the loop makes
    // up missed rounds: with the first due at 2000, a tick at 5000 sends those of 2000 and 4000
    // and leaves 6000 as the next.
    nextWatchMs_ += kDuelRoundMs;
    // A bout lasts four steps: rounds 1, 2 and 3 leave life at 75, 50 and 25, and round 4 gives
    // step 0, back to 100 with the score at 1 + 4 / 4 = 2. The added 1 continues the 1 to 0 sent
    // at the join.
    const int step = watchRounds_ % 4;
    const auto life = static_cast<uint8_t>(100 - 25 * step);
    if (step == 0) due.push_back(test::MakeDuelScoreAnswer(kDemoRivalKey, kDemoWatchedKey,
                                                           static_cast<uint8_t>(1 + watchRounds_ / 4), 0));
    due.push_back(test::MakeDuelLifeAnswer(kDemoRivalKey, kDemoWatchedKey, 100, life, 90, life));
  }
  while (dueling_ && nowMs >= nextRoundMs_) {
    ++rounds_;
    nextRoundMs_ += kDuelRoundMs;
    // Rival's life goes 100, 67, 34, 0; the formula alone would leave 1 after the third round.
    const auto rivalLife = static_cast<uint8_t>(rounds_ >= kDuelRounds ? 0 : 100 - kLifeLostPerRound * rounds_);
    due.push_back(test::MakeDuelLifeAnswer(heroKey_, kDemoRivalKey, 100, rivalLife, 100, rivalLife));
    due.push_back(test::MakeDuelScoreAnswer(heroKey_, kDemoRivalKey, static_cast<uint8_t>(rounds_), 0));
    // Clearing dueling_ also ends the loop, so a late tick sends nothing past the last round. That
    // round's life and score go out before the result and the end.
    if (rounds_ >= kDuelRounds) {
      dueling_ = false;
      log_("duel won by " + heroName_);
      due.push_back(test::MakeDuelResultAnswer(heroName_, kDemoRivalName));
      due.push_back(test::MakeDuelEndAnswer(0, kDemoRivalKey, kDemoRivalName));
    }
  }
  return due;
}

// [0xB3, list kind]; [0xB4]: the declared guilds; [0xB2, sub, ...]: the siege state and registration,
// information, tax change, money out, gate switch.
std::vector<Bytes> DemoCastleDuelRoad::AnswerCastle(const Bytes& body) {
  // Checked before the length test because this request may be the head byte alone.
  if (body[0] == network::kSiegeGuildListRequestHead) {
    // Two rival guilds and the hero's own, which registered with its marks.
    const std::vector<test::DeclaredGuildFields> guilds = {
        {"Lobos", 12, 1, 1}, {"Aguias", 30, 1, 2}, {kDemoGuildName, kDemoSiegeGuildMarks, 0, 3}};
    std::string listed;
    for (const test::DeclaredGuildFields& guild : guilds)
      listed += (listed.empty() ? "" : ", ") + guild.name + " " + std::to_string(guild.marks);
    log_("siege declared guilds sent: " + listed);
    return {test::MakeSiegeDeclaredGuildsAnswer(1, guilds)};
  }
  if (body.size() < 2) return {};
  if (body[0] == network::kCastleNpcListRequestHead) {
    if (body[1] != 1 && body[1] != 2) return {test::MakeCastleNpcListAnswer(2, {})};
    log_(std::string("castle ") + (body[1] == 1 ? "gate" : "statue") + " list sent");
    return {test::MakeCastleNpcListAnswer(1, CastleNpcs(body[1]))};
  }
  switch (body[1]) {
    case 0x00:  // the siege state the guard's window opens with
      log_("siege state sent");
      return {test::MakeSiegeStateAnswer(1, kDemoSiegeState, {{{2027, 1, 4, 20, 0}, {2027, 1, 11, 20, 0}, {2027, 1, 6, 0, 0}}},
                                         "Leoes", "Aurelio", kDemoSiegeSecondsLeft)};
    case network::kSubSiegeRegisterInfo:
      log_(std::string("siege registration sent: ") + kDemoGuildName + " registered with " +
           std::to_string(kDemoSiegeGuildMarks) + " marks");
      return {test::MakeSiegeRegisterInfoAnswer(1, kDemoSiegeGuildMarks, false)};
    case network::kSubSiegeRegister:
      log_("siege registration asked");
      return {};
    case network::kSubCastleInfo:
      log_("castle information sent");
      return {test::MakeCastleTaxInfoAnswer(1, kDemoChaosMixTax, kDemoShopTax, money_)};
    case network::kSubCastleTaxChange:
      // Head, sub-code, tax kind and a four-byte rate make 7 bytes. The rate comes highest byte
      // first, unlike the money amount below, so the two readers can't be swapped.
      if (body.size() < 7) return {};
      log_("castle tax " + std::to_string(body[2]) + " set to " + std::to_string(BE32At(body, 3)));
      return {test::MakeCastleTaxChangeAnswer(1, body[2], BE32At(body, 3))};
    case network::kSubCastleMoneyOut: {
      if (body.size() < 6) return {};
      const uint32_t amount = LE32At(body, 2);
      // money_ is unsigned, so the amount must be checked before the subtraction, which could
      // otherwise wrap to a huge balance. With 1500000 there, asking for 1600000 gives result 0
      // and the old balance; asking for 200000 gives 1 and 1300000.
      if (amount == 0 || amount > money_) return {test::MakeCastleMoneyOutAnswer(0, money_)};
      money_ -= amount;
      log_("castle money out: " + std::to_string(amount));
      return {test::MakeCastleMoneyOutAnswer(1, money_)};
    }
    case network::kSubCastleNpcBuy: {
      if (body.size() < 10) return {};
      const auto kind = static_cast<int32_t>(LE32At(body, 2));
      const auto index = static_cast<int32_t>(LE32At(body, 6));
      log_("castle " + std::string(kind == kGateKind ? "gate " : "statue ") + std::to_string(index) + " bought");
      return {test::MakeCastleNpcBuyAnswer(1, kind, index)};
    }
    case network::kSubCommanderOrder: {  // the order comes back to the side's maps
      if (body.size() < 6) return {};
      // The group number in the request starts at 0, while the log counts from 1; the answer
      // carries the request's four bytes unchanged.
      log_("siege group " + std::to_string(body[2] + 1) + " ordered to " + std::to_string(body[3]) + "," +
           std::to_string(body[4]) + " command " + std::to_string(body[5]));
      return {test::MakeSiegeGroupOrderAnswer(body[2], body[3], body[4], body[5])};
    }
    case network::kSubGateOperate: {
      if (body.size() < 5) return {};
      const bool open = body[2] != 0;
      const auto key = static_cast<uint16_t>(body[3] << 8 | body[4]);
      log_(std::string("gate ") + std::to_string(key) + (open ? " opened" : " closed"));
      return {test::MakeGateOperateAnswer(1, open, key)};
    }
    default:
      return {};
  }
}

// [0x90, square, slot], [0x9A, castle, slot], [0xAF, sub, level, slot]: accepted.
std::vector<Bytes> DemoCastleDuelRoad::AnswerEntry(const Bytes& body) {
  // The request's head goes back in the result, so one answer serves all three events. Taking any
  // remaining head for the chaos castle holds only because Answer has dealt with the others.
  const uint8_t head = body[0];
  const char* event = head == network::kDevilSquareEnterRequestHead ? "devil square"
                      : head == network::kBloodCastleEnterRequestHead ? "blood castle"
                                                                       : "chaos castle";
  log_(std::string("entry to the ") + event + " accepted");
  return {test::MakeEventEntryResult(head, 0), test::MakeMatchStateAnswer(kDemoEnteredMatchState)};
}

}  // namespace qx::demo
