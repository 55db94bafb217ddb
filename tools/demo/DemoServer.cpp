#include "tools/demo/DemoPvpRecords.h"
#include "tools/demo/DemoSkillDetails.h"
#include "tools/demo/DemoServer.h"
#include "tools/writers/PeerFrames.h"

#include "tools/demo/DemoHeroGear.h"
#include "tools/writers/DemoHeroBuilds.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <sstream>
#include <utility>

#include "net/DecryptErrorReport.h"
#include "net/requests/DuelPetRequests.h"
#include "tools/demo/DemoRequestFields.h"
#include "tools/writers/ItemTooltipJsonWriter.h"
#include "tools/writers/AdvancedStatsFrameWriter.h"
#include "tools/writers/BossBoardFrameWriter.h"
#include "tools/writers/ChatFrameWriter.h"
#include "tools/writers/GameDataTableWriter.h"
#include "tools/writers/DemoServerIni.h"
#include "tools/writers/FeatureFrameWriter.h"
#include "tools/writers/GameServerInventory.h"
#include "tools/writers/GameServerMoveScript.h"
#include "tools/writers/HeroBuffFrameWriter.h"
#include "tools/writers/HeroStateFrameWriter.h"
#include "tools/writers/MoveCombatFrameWriter.h"
#include "tools/writers/PeerCipher.h"
#include "tools/writers/RoomSwitchFrames.h"
#include "tools/writers/ShopCatalogueWriter.h"
#include "tools/writers/ServerMoveFrames.h"
#include "tools/demo/DemoItemPrices.h"
#include "tools/demo/DemoPetStatus.h"
#include "tools/demo/DemoQuests.h"
#include "tools/demo/DemoResets.h"
#include "tools/demo/DemoScriptWindowData.h"
#include "tools/demo/DemoServerCharacters.h"

namespace qx::demo {

using namespace qx::test;

namespace {

// The demo accounts may create every class.
constexpr uint8_t kDemoSpecialClassCount = 3;
constexpr uint8_t kDemoClassUnlockBits = 0x0F;
// The demo accounts own the vault's second page, so its button opens it.
constexpr uint8_t kDemoVaultExpansion = 1;
constexpr int kDemoFirstScrambledPort = 55901;
// The buff the hero enters with (the sample table's attack buff) and its time.
constexpr int kDemoHeroBuff = 1;
constexpr uint32_t kDemoHeroBuffSeconds = 1800;
// The weather answer's byte: rain at strength 15 (level 90).
constexpr uint8_t kDemoRainAnswer = 0x1F;
constexpr int kDemoLastScrambledPort = 56000;
// The kernel's send buffer of each connection (Linux keeps twice this).
constexpr int kDemoSocketSendBuffer = 64 * 1024;
// The sample hero's boots (equipment position 6, 30 at most).
constexpr uint16_t kWornBootsPosition = 6;
constexpr uint8_t kWornBootsDurability = 6;
// Each base class's skills on entry, the three hot keys on them (0xFFFF: none)
// and the attack skill the demo helper block names: the spell hero's spells
// and her second spell, the bow heroes' bow skill (the bow grants it), and
// everyone else's weapon skills with the sword's.
struct DemoClassSkills {
  std::vector<test::SkillListEntry> skills;
  uint16_t keys[3];
  int helperSkill;
};
const DemoClassSkills& DemoSkillsOfClass(int baseClass) {
  static const DemoClassSkills kSpells{{{0, 1}, {1, 2}}, {1, 2, 0xFFFF}, 2};
  static const DemoClassSkills kBow{{{0, 24}}, {24, 0xFFFF, 0xFFFF}, 24};
  static const DemoClassSkills kWeapon{test::SampleHeroSkills(), {19, 20, 21}, 20};
  return baseClass == 0 ? kSpells : baseClass == 2 ? kBow : kWeapon;
}

std::string DemoTrim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last + 1 - first);
}

std::vector<std::string> DemoSplitCommas(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream stream(text);
  std::string part;
  while (std::getline(stream, part, ',')) parts.push_back(DemoTrim(part));
  return parts;
}

bool DemoReadNumber(const std::string& text, long low, long high, long& out) {
  if (text.empty() || text.size() > 9) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  out = std::stol(text);
  return out >= low && out <= high;
}

// A plain request's body ([head, data...]) with the request filter removed.
Bytes DemoPlainBody(const PeerFrame& frame) {
  Bytes body = frame.deciphered ? frame.body : Bytes{};
  if (!frame.enciphered && frame.wire.size() >= 3) {
    const size_t headAt = frame.wire[0] == 0xC2 ? 3 : 2;
    body.assign(frame.wire.begin() + static_cast<std::ptrdiff_t>(headAt), frame.wire.end());
  }
  return body;
}

int DemoOpenListener(uint16_t port, uint32_t loopbackAddress = INADDR_LOOPBACK) {
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (socket < 0) return -1;
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(loopbackAddress);
  if (bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || listen(socket, 16) != 0) {
    close(socket);
    return -1;
  }
  return socket;
}

// The sample folder's prices, one table for every connection.
const DemoItemPrices& DemoPrices() {
  static const DemoItemPrices prices;
  return prices;
}

// The requests whose answers move the hero's money or items: a pick-up, a
// drop, a move, a use, a split, a purchase, a sale, the vault's money, a
// letter's fee.
bool ChangesHeroItems(uint8_t head) {
  switch (head) {
    case 0x22: case 0x23: case 0x24: case 0x26: case 0x27: case 0x32: case 0x33: case 0x81: case 0xC5: return true;
    default: return false;
  }
}

uint16_t DemoPortOf(int socket) {
  sockaddr_in address{};
  socklen_t length = sizeof(address);
  if (getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) return 0;
  return ntohs(address.sin_port);
}

}  // namespace

bool ReadDemoServerIni(const std::string& text, DemoServerData& out, std::string& error) {
  out = DemoServerData{};
  std::stringstream lines(text);
  std::string line;
  std::string section;
  int number = 0;
  const auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(number) + ": " + why;
    return false;
  };
  while (std::getline(lines, line)) {
    ++number;
    line = DemoTrim(line);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line.front() == '[') {
      if (line.back() != ']') return fail("unclosed section");
      section = line.substr(1, line.size() - 2);
      if (section.rfind("Account.", 0) == 0) {
        const std::string name = section.substr(8);
        if (name.empty() || name.size() > 10) return fail("an account name has 1 to 10 characters");
        out.accounts.push_back(DemoAccount{name, {}, {}});
      } else if (section != "Servers") {
        return fail("unknown section");
      }
      continue;
    }
    const size_t equals = line.find('=');
    if (equals == std::string::npos) return fail("no '='");
    const std::string key = DemoTrim(line.substr(0, equals));
    const std::string value = DemoTrim(line.substr(equals + 1));
    const std::vector<std::string> parts = DemoSplitCommas(value);
    long a = 0;
    long b = 0;
    if (section == "Servers" && key == "Room") {
      long flags = 0;
      if (parts.size() < 3 || parts.size() > 4 || !DemoReadNumber(parts[0], 0, 65535, a) ||
          !DemoReadNumber(parts[1], 0, 255, b) || parts[2].size() > 31 ||
          (parts.size() == 4 && !DemoReadNumber(parts[3], 0, 255, flags))) {
        return fail("a room is code,load,name[,flags]");
      }
      out.servers.push_back(ServerListEntry{static_cast<uint16_t>(a), static_cast<uint8_t>(b), parts[2]});
      out.roomFlags[static_cast<uint16_t>(a)] = static_cast<uint8_t>(flags);
    } else if (!out.accounts.empty() && section.rfind("Account.", 0) == 0 && key == "Password") {
      if (value.empty() || value.size() > 20) return fail("a password has 1 to 20 characters");
      out.accounts.back().password = value;
    } else if (!out.accounts.empty() && section.rfind("Account.", 0) == 0 && key == "Character") {
      long world = kJoinWorld;
      long authority = 0;
      if (parts.size() < 3 || parts.size() > 5 || parts[0].empty() || parts[0].size() > 10 ||
          !DemoReadNumber(parts[1], 1, 65535, a) || !DemoReadNumber(parts[2], 0, 255, b) ||
          (parts.size() >= 4 && !DemoReadNumber(parts[3], 0, 255, world)) ||
          (parts.size() == 5 && !DemoReadNumber(parts[4], 0, 255, authority)) ||
          out.accounts.back().characters.size() >= 5) {
        return fail("a character is name,level,class[,world[,authority]] (at most five)");
      }
      ListedCharacter character;
      character.slot = static_cast<uint8_t>(out.accounts.back().characters.size());
      character.name = parts[0];
      character.level = static_cast<uint16_t>(a);
      character.packedClass = static_cast<uint8_t>(b);
      // The list's control byte; the join-map answer carries it again.
      character.statusFlags = static_cast<uint8_t>(authority);
      out.accounts.back().characters.push_back(character);
      out.accounts.back().joinWorlds.push_back(static_cast<uint8_t>(world));
    } else {
      return fail("unknown key " + key);
    }
  }
  for (const DemoAccount& account : out.accounts) {
    if (account.password.empty()) return fail("account " + account.name + " has no password");
  }
  error.clear();
  return true;
}

std::array<uint8_t, 5> DemoVersionTag(const std::string& versionText) {
  std::array<uint8_t, 5> tag{};
  constexpr size_t kDigits[] = {0, 2, 3, 5, 6};
  for (size_t k = 0; k < 5; ++k) {
    const char digit = kDigits[k] < versionText.size() ? versionText[kDigits[k]] : '0';
    tag[k] = static_cast<uint8_t>(digit + static_cast<char>(k + 1));
  }
  return tag;
}

// ---- One connection's answers ----

DemoRequestReader::DemoRequestReader(Role role, const DemoServerData& data, uint16_t gamePort,
                                     const std::array<uint8_t, 5>& version,
                                     std::function<void(const std::string&)> log)
    : role_(role), data_(data), gamePort_(gamePort), version_(version), log_(std::move(log)), world_(log_),
      inGameShop_(itemMoves_, log_),
      npcShop_(kSmith.key, itemMoves_, DemoPrices().Priced(SampleNpcShopWares()),
               [](const ItemBytes12& item) { return DemoPrices().Paid(item); }, log_),
      itemMoves_(log_), vaultKeeper_(itemMoves_, log_), castleRoad_(log_), siegeBattle_(log_) {
  // The party rows show the hero's life and level as this server holds them.
  social_.ReadHeroLifeWith([this] { return itemMoves_.Life(); }, [this] { return itemMoves_.MaxLife(); });
  partySearch_.ReadHeroLifeWith([this] { return itemMoves_.Life(); }, [this] { return itemMoves_.MaxLife(); });
  social_.ReadHeroLevelWith([this] { return heroLevel_; });
  partySearch_.ReadHeroLevelWith([this] { return heroLevel_; });
  // A hero in a place beyond the valley stands in its world, otherwise in
  // the valley's world he entered (world 0 is its autumn).
  const auto heroWorld = [this] {
    const test::SamplePlace* place = world_.Place();
    return place != nullptr ? static_cast<uint8_t>(place->world) : revivalWorld_;
  };
  social_.ReadHeroWorldWith(heroWorld);
  partySearch_.ReadHeroWorldWith(heroWorld);
  social_.ReadHeroCellWith([this] { return world_.HeroCell(); });
  social_.PayLettersWith([this](uint32_t fee) { return PayFromHero(fee); });
  partySearch_.ReadHeroCellWith([this] { return world_.HeroCell(); });
  // The quests that count the hero's kills hear of each.
  world_.OnKill([this](uint16_t type, int world) {
    std::vector<Bytes> counts = QuestGiver().CountKill(type, world);
    for (Bytes& frame : QuestBook().CountKill(type, world)) counts.push_back(std::move(frame));
    return counts;
  });
}

DemoRequestReader::~DemoRequestReader() {
  if (world_.Entered()) KeepHero();
}

void DemoRequestReader::KeepHero() {
  if (account_ != nullptr) HeroSessions().Keep(account_->name + "/" + heroName_, itemMoves_, statPoints_, HeroExperience());
}

std::array<uint64_t, 3> DemoRequestReader::HeroExperience() const {
  return {heroExperience_ + (world_.Kills() - killsAtExperience_) * kKillExperience, experienceBar_[0], experienceBar_[1]};
}

DemoQuestGiver& DemoRequestReader::QuestGiver() {
  return questGivers_.try_emplace(heroName_, log_).first->second;
}

DemoQuestBook& DemoRequestReader::QuestBook() {
  return questBooks_.try_emplace(heroName_, log_, CreatedHere(heroName_)).first->second;
}

std::vector<Bytes> DemoRequestReader::Welcome() {
  if (role_ == Role::kConnectServer) return {MakeC1Frame(0x00, {0x01})};
  if (role_ == Role::kChatServer) return {};
  if (refuseJoin_) {
    log_("game server: join refused");
    return {MakeJoinResult(0, kHeroKey, version_)};
  }
  return {MakeJoinResult(1, kHeroKey, version_)};
}

bool DemoRequestReader::Take(const uint8_t* bytes, size_t size, std::vector<Bytes>& answers) {
  stream_.insert(stream_.end(), bytes, bytes + size);
  std::vector<PeerFrame> frames;
  const bool sound = CutPeerFrames(TestPeerCipherKeys(), stream_, frames);
  for (const PeerFrame& frame : frames) {
    for (Bytes& answer : Answer(frame)) answers.push_back(std::move(answer));
  }
  if (!sound) log_("a byte that starts no frame: closing the connection");
  return sound;
}

std::vector<Bytes> DemoRequestReader::Answer(const PeerFrame& frame) {
  if (frame.enciphered && !frame.deciphered) {
    log_("an enciphered frame that does not decipher: ignored");
    return {};
  }
  if (role_ == Role::kConnectServer) return AnswerConnectServer(DemoPlainBody(frame));
  if (role_ == Role::kChatServer) return chatRoom_.Answer(UnfilterRequestBody(DemoPlainBody(frame)));
  return AnswerGameServer(frame);
}

std::vector<Bytes> DemoRequestReader::AnswerConnectServer(const Bytes& body) {
  if (body.size() < 2 || body[0] != 0xF4) return {};
  switch (body[1]) {
    case 0x04:  // the client's greeting resets its updater: ask for the list again
      return {MakeServerListPrompt()};
    case 0x10:  // the updater's list request: the published list, or "no list"
      if (!data_.updates.files.empty()) {
        log_("update list sent: " + std::to_string(data_.updates.files.size()) + " files");
      }
      return AnswerUpdaterRequest(data_.updates, body);
    case 0x12:
      if (body.size() >= 6) log_("update file " + std::to_string(body[2] | body[3] << 8) + " asked for");
      return AnswerUpdaterRequest(data_.updates, body);
    case 0x13:
      log_("update files confirmed");
      return AnswerUpdaterRequest(data_.updates, body);
    case 0x0B:  // the client check: any client is current here
      return {MakeClientCheckAnswer(0)};
    case 0x06:
      log_("server list sent");
      return {MakeServerListAnswer(data_.servers)};
    case 0x03: {
      if (body.size() < 4) return {};
      const uint16_t code = static_cast<uint16_t>(body[2] | body[3] << 8);
      for (const ServerListEntry& server : data_.servers) {
        if (server.code != code) continue;
        if (server.load >= 100) {
          log_("room " + std::to_string(code) + " is full");
          return {};
        }
        ChosenRoom() = code;
        log_("room " + std::to_string(code) + " chosen: game server 127.0.0.1:" + std::to_string(gamePort_));
        return {MakeServerAddressAnswer("127.0.0.1", gamePort_)};
      }
      log_("no room " + std::to_string(code));
      return {};
    }
    default:
      return {};
  }
}

std::vector<Bytes> DemoRequestReader::AnswerGameServer(const PeerFrame& frame) {
  if (frame.deciphered && frame.body.size() >= 2 && frame.body[0] == 0xB1) return AnswerServerMoveAuth(frame);
  const LoginRequestFields login = ReadLoginRequest(frame);
  if (login.valid && login.subCode == 0x01) {
    for (const DemoAccount& account : data_.accounts) {
      if (account.name != login.account) continue;
      if (account.password != login.password) {
        log_("login refused for account " + account.name + ": wrong password");
        return {MakeLoginResult(0x00)};
      }
      account_ = &account;
      roster_ = account.characters;
      log_("login accepted for account " + account.name);
      return {MakeLoginResult(0x01)};
    }
    log_("login refused: no such account");
    return {MakeLoginResult(0x02)};
  }
  if (account_ == nullptr) return {};
  // The data of a long frame (C2, or C4 around one) starts a byte later, and so does its filter.
  // The letter send is built as a long frame whatever its size, which the
  // cipher's short form (C3) does not tell; its head byte is not filtered.
  const Bytes plain = DemoPlainBody(frame);
  const bool longFrame = (!frame.wire.empty() && (frame.wire[0] == 0xC2 || frame.wire[0] == 0xC4)) ||
                         (frame.deciphered && !plain.empty() && plain[0] == 0xC5);
  const Bytes body = UnfilterRequestBody(plain, longFrame ? 4 : 3);
  if (body.empty()) return {};
  previousRequest_ = std::exchange(request_, {body[0], body.size() > 1 ? body[1] : uint8_t{0}});
  if (body[0] == 0xD4) {
    Bytes walked = AnswerHeroMoveRequest(frame, kHeroKey);
    if (walked.empty()) {
      log_("a move request that does not fit: ignored");
      return {};
    }
    log_("hero walks to " + std::to_string(walked[5]) + "," + std::to_string(walked[6]));
    world_.HeroAt(walked[5], walked[6]);
    return {walked};
  }
  if (body[0] == 0xF1) return AnswerLoginHead(body);
  if (body[0] != 0xF3) return AnswerInWorld(body);
  if (body.size() < 2) return {};
  // The HUD's latency probe goes back at once with its counter.
  if (const int probe = ReadLatencyProbe(body); probe >= 0) return {MakeLatencyProbeEcho(static_cast<uint8_t>(probe))};
  if (const int room = ReadRoomSwitchRequest(body); room >= 0) return AnswerRoomSwitch(room);
  if (body[1] == 0x00) {
    log_("character list sent: " + RosterNames(roster_));
    social_.ShowGuildsIn(roster_);
    // Each character is dressed in what he wears in the world: what he left
    // it with, or what his first entry gives him; one who was in the world is listed at the level he reached.
    for (ListedCharacter& character : roster_) {
      const DemoHeroSession* kept = HeroSessions().Find(account_->name + "/" + character.name);
      character.appearance = DemoHeroAppearance(
          kept != nullptr ? kept->items : DemoHeroInventory(character.name, CreatedHere(character.name)));
      if (kept != nullptr) character.level = kept->level;
    }
    return {MakeCharacterList(roster_, kDemoSpecialClassCount, kDemoVaultExpansion), MakeClassUnlockAnswer(kDemoClassUnlockBits)};
  }
  if (body[1] == 0x30) return KeepOptions(body);
  if (body[1] == 0xD6) {
    // The map asks for its spots again: the same list as at the entry.
    if (!world_.Entered()) {
      log_("a spot marker request before the world entry: ignored");
      return {};
    }
    log_("spot markers sent");
    return {MakeDemoSpotMarkers()};
  }
  if (DemoMasterSkills::Takes(body)) {
    if (world_.Entered()) return masterSkills_.Answer(body);
    log_("a master skill request before the world entry: ignored");
    return {};
  }
  if (IsScriptWindowDataRequest(body)) return AnswerScriptWindowData(body);
  if (IsPvpRecordRequest(body)) {
    std::optional<Bytes> answer = world_.Entered() ? AnswerPvpRecordRequest(body) : std::nullopt;
    log_(answer ? (body[1] == 0xBE ? "kill log sent" : "character overview sent") : "a kill-log or overview request ignored");
    return answer ? std::vector<Bytes>{*answer} : std::vector<Bytes>{};
  }
  if (DemoCustomFeatures::Takes(body)) {
    if (world_.Entered()) return customFeatures_.Answer(body, heroName_);
    log_("a ride request before the world entry: ignored");
    return {};
  }
  if (IsSkillDetailRequest(body)) {
    std::optional<Bytes> answer = world_.Entered() ? AnswerSkillDetailRequest(body) : std::nullopt;
    log_(answer ? "skill detail " + std::to_string(SkillDetailRequestSkill(body)) + " sent"
                : std::string("a skill detail request ignored"));
    return answer ? std::vector<Bytes>{*answer} : std::vector<Bytes>{};
  }
  if (DemoGuildEmblems::Takes(body)) return guildEmblems_.Answer(body);
  if (DemoGuildManager::Takes(body)) {
    if (world_.Entered()) return guildManager_.Answer(body, heroName_);
    log_("a guild manager request before the world entry: ignored");
    return {};
  }
  if (DemoPartySearch::Takes(body)) {
    if (world_.Entered()) return partySearch_.Answer(body, heroName_);
    log_("a party search request before the world entry: ignored");
    return {};
  }
  if (DemoDailyReward::Takes(body)) {
    if (world_.Entered()) return dailyReward_.Answer(body);
    log_("a daily reward request before the world entry: ignored");
    return {};
  }
  if (DemoSeasonPass::Takes(body)) {
    if (world_.Entered()) return seasonPass_.Answer(body);
    log_("a season pass request before the world entry: ignored");
    return {};
  }
  if (DemoQuestBook::Takes(body)) {
    if (world_.Entered()) return QuestBook().Answer(body);
    log_("a quest action before the world entry: ignored");
    return {};
  }
  if (body[1] == 0xF0 && body.size() >= 6) {
    // A VIP purchase: the server says how it went in a notice, as it would.
    const uint32_t plan = static_cast<uint32_t>(body[2]) | static_cast<uint32_t>(body[3]) << 8 |
                          static_cast<uint32_t>(body[4]) << 16 | static_cast<uint32_t>(body[5]) << 24;
    if (!world_.Entered()) {
      log_("a VIP purchase before the world entry: ignored");
      return {};
    }
    log_("VIP plan " + std::to_string(plan) + " bought");
    return {MakeNoticeFrame(0, "Plano VIP " + std::to_string(plan) + " ativado.")};
  }
  if (std::vector<Bytes> changed = AnswerRosterChange(roster_, body, log_); !changed.empty()) return changed;
  if (body[1] == 0x03) return EnterWorld(body);
  return {};
}

// The script windows' data: events and rankings, once the hero is in the world.
std::vector<Bytes> DemoRequestReader::AnswerScriptWindowData(const Bytes& body) {
  if (!world_.Entered()) {
    log_("a script window data request before the world entry: ignored");
    return {};
  }
  if (body.size() >= 3 && body[1] == 0xE7) log_("ranking tab " + std::to_string(body[2]) + " asked");
  if (body[1] == 0xE9) log_("season pass claim " + DemoSeasonPassClaimKey(body));
  if (body[1] == 0xE8) log_("event list asked");
  if (body[1] == 0xF6) log_("NPC talk action " + std::to_string(DemoNpcTalkActionId(body)) + " answered");
  if (world_.TownCrierIn() && DemoTownCrier::TakesAnswer(body)) return townCrier_.AnswerAction(body);
  std::optional<std::vector<Bytes>> answers = AnswerScriptWindowDataRequest(body);
  if (!answers) {
    log_("a script window data request that does not fit: ignored");
    return {};
  }
  return *answers;
}

// A room switch of the top bar: every room is served by this one game
// server, so an open room is accepted and the change of server names this
// server again; the client reconnects and authenticates as after a server move.
std::vector<Bytes> DemoRequestReader::AnswerRoomSwitch(int code) {
  if (!world_.Entered()) {
    log_("a room switch before the world entry: refused");
    return {MakeRoomSwitchResult(1)};
  }
  const auto room = std::find_if(data_.servers.begin(), data_.servers.end(),
                                 [code](const ServerListEntry& s) { return s.code == code; });
  if (room == data_.servers.end() || room->load >= 100) {
    log_("room switch to room " + std::to_string(code) + ": no such open room");
    return {MakeRoomSwitchResult(2)};
  }
  ChosenRoom() = code;
  log_("room switch to room " + std::to_string(code) + ": back to 127.0.0.1:" + std::to_string(gamePort_));
  LeaveWorld();
  return {MakeRoomSwitchResult(0), MakeServerMoveTarget("127.0.0.1", gamePort_, kDemoServerMoveCodes)};
}

// The move's authentication stands for the login: the account must be one of
// this server's, the character one of the account's and the codes the move's.
std::vector<Bytes> DemoRequestReader::AnswerServerMoveAuth(const PeerFrame& frame) {
  const ServerMoveAuthFields auth = ReadServerMoveAuth(frame);
  if (!auth.valid) {
    log_("a server-move request that does not fit: ignored");
    return {};
  }
  const auto account = std::find_if(data_.accounts.begin(), data_.accounts.end(),
                                    [&](const DemoAccount& a) { return a.name == auth.account; });
  const bool known = account != data_.accounts.end() &&
                     std::any_of(account->characters.begin(), account->characters.end(),
                                 [&](const ListedCharacter& c) { return c.name == auth.characterName; });
  if (!known || auth.codes != kDemoServerMoveCodes) {
    log_("server move refused: " + std::string(known ? "wrong codes" : "no such account or character"));
    return {MakeServerMoveResult(0)};
  }
  account_ = &*account;
  roster_ = account->characters;
  log_("server move accepted for " + auth.account + "/" + auth.characterName);
  std::vector<Bytes> answers = {MakeServerMoveResult(1)};
  for (Bytes& entry : EnterWorldAs(auth.characterName, DemoServerMoveArrival(), false)) answers.push_back(std::move(entry));
  return answers;
}

std::optional<Bytes> DemoRequestReader::PayFromHero(uint32_t amount) {
  uint64_t money = itemMoves_.Money();
  std::optional<Bytes> answer = world_.Pay(amount, money);
  itemMoves_.SetMoney(money);
  return answer;
}

std::vector<Bytes> DemoRequestReader::EnterWorld(const Bytes& body) {
  // The request names the character (10 bytes); without a name, the account's first one enters.
  std::string name(body.begin() + 2, body.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(body.size(), 12)));
  name = name.substr(0, name.find('\0'));
  if (name.empty() && !roster_.empty()) name = roster_.front().name;
  JoinMapFields where = DemoJoinMapWorld();
  where.moneyLow = static_cast<uint32_t>(heroMoney_);
  where.moneyHigh = static_cast<uint32_t>(heroMoney_ >> 32);
  if (account_ != nullptr)
    for (size_t i = 0; i < account_->characters.size() && i < account_->joinWorlds.size(); ++i)
      if (account_->characters[i].name == name) {
        where.world = account_->joinWorlds[i];
        where.statusFlags = account_->characters[i].statusFlags;
      }
  // A place beyond the valley takes the hero in on its arrival cell.
  if (const test::SamplePlace* place = test::FindSamplePlaceOfWorld(where.world)) {
    where.gridX = place->x;
    where.gridY = place->y;
  }
  // The first entry after the run's dropped link is the reconnect's: that
  // hero has read the notice box. A later login is a new one.
  reconnectEntry_ = reconnectDue_ != nullptr && *reconnectDue_;
  if (reconnectEntry_) *reconnectDue_ = false;
  std::vector<Bytes> answers = EnterWorldAs(name, where, !reconnectEntry_);
  reconnectEntry_ = false;
  return answers;
}

std::vector<Bytes> DemoRequestReader::EnterWorldAs(const std::string& name, const JoinMapFields& where,
                                                   bool noticeBox) {
  heroName_ = name;
  heroStatusFlags_ = where.statusFlags;
  log_("world entered by " + (heroName_.empty() ? std::string("a nameless hero") : heroName_));
  heroLife_.Enter(nowMs_);
  // A hero who left the world before comes back with what he carried then, at the level and experience he reached.
  const DemoHeroSession* kept = HeroSessions().Find(account_->name + "/" + heroName_);
  heroExperience_ = kept != nullptr ? kept->experience[0] : test::kSampleHeroExperience;
  experienceBar_ = kept != nullptr ? std::array<uint64_t, 2>{kept->experience[1], kept->experience[2]} : kDemoEntryExperienceBar;
  killsAtExperience_ = world_.Kills();
  JoinMapFields entry = where;
  if (kept != nullptr) {
    entry.moneyLow = static_cast<uint32_t>(kept->money);
    entry.moneyHigh = static_cast<uint32_t>(kept->money >> 32);
    entry.life = kept->life;
  }
  // The hero's values and money, skills and options, the inventory, then who stands around it;
  // the hero is at the level the character list shows (the one he reached, when he was in the world before).
  const auto listedHero = std::find_if(roster_.begin(), roster_.end(),
                                       [&name](const ListedCharacter& c) { return c.name == name; });
  heroLevel_ = kept != nullptr ? kept->level : listedHero != roster_.end() ? listedHero->level : 12;
  // His statistics and vitals follow from his class and level.
  const uint8_t heroClass = listedHero != roster_.end() ? listedHero->packedClass : 0x10;
  if (!test::DemoKnowsClass(heroClass))
    log_("class " + std::to_string(heroClass >> 4 & 0x0F) + " of " + heroName_ +
         " has no build in the demo: his statistics and vitals are a knight's");
  heroBuild_ = test::DemoHeroBuildOf(heroLevel_, heroClass);
  // The points he spent before stay spent: his statistics, free points and the maxima they give.
  if (kept != nullptr) {
    heroBuild_.stats = kept->stats;
    heroBuild_.points = kept->freePoints;
    const test::DemoHeroMaxima maxima = test::DemoHeroMaximaOf(heroLevel_, heroClass, kept->stats);
    heroBuild_.maxLife = maxima.life, heroBuild_.maxMana = maxima.mana, heroBuild_.shield = maxima.shield, heroBuild_.ag = maxima.ag;
  }
  const test::DemoHeroBuild& build = heroBuild_;
  statPoints_.Enter(build, heroLevel_, heroClass);
  entry = test::DemoHeroJoinMap(build, entry, kept != nullptr ? kept->life : heroEntryLife_,
                                kept != nullptr ? kept->mana : build.maxMana);
  test::HeroStats stats = test::DemoHeroStats(build, heroLevel_, entry.life, entry.mana);
  if (kept != nullptr) std::copy(kept->experience.begin(), kept->experience.end(), stats.experience);
  std::vector<Bytes> answers = WithHeroEntryFrames(MakeJoinMapAnswer(entry), stats);
  // A character that saved its options gets them back in place of the sample's.
  const auto saved = SavedOptions().find(account_->name + "/" + heroName_);
  if (saved != SavedOptions().end()) {
    for (Bytes& frame : answers)
      if (frame.size() >= 4 && frame[0] == 0xC1 && frame[2] == 0xF3 && frame[3] == 0x30)
        frame = MakeOptionDataFrame(saved->second);
    log_("options of " + heroName_ + " sent back");
  }
  GiveClassSkills(answers, saved != SavedOptions().end());
  // The extension pages first, so the items on the owned page find their grid.
  answers.push_back(extensions_.EntryAnswer());
  // The server's copy of the hero's items and money is what the entry tells the client.
  const std::vector<InventoryRecord> carried =
      kept != nullptr ? kept->items : DemoHeroInventory(heroName_, CreatedHere(heroName_));
  answers.push_back(test::EncipheredInventoryList(carried, sendSerial_++));
  itemMoves_.SetVitalMaxima(build.maxLife, build.maxMana, build.shield, build.ag);
  itemMoves_.Hold(carried, static_cast<uint64_t>(entry.moneyHigh) << 32 | entry.moneyLow, entry.life, entry.mana);
  log_("hero state: " + itemMoves_.StateLine());
  // The learned master skills (the master-class hero's free points first).
  for (Bytes& frame : masterSkills_.EntryFrames(heroName_ == test::kDemoMasterHeroName)) answers.push_back(std::move(frame));
  // Half an hour of the sample's attack buff, and the detailed statistics of the sheet's advanced panel.
  answers.push_back(MakeHeroBuffFrame(kDemoHeroBuff, kDemoHeroBuffSeconds));
  answers.push_back(MakeSampleAdvancedStatsFrame());
  // The boots are worn down to a fifth, so the durability column shows them.
  answers.push_back(test::MakeDurabilityAnswer(kWornBootsPosition, kWornBootsDurability, 0));
  // The map's spots: the smith's place and the monsters' field.
  answers.push_back(MakeDemoSpotMarkers());
  // The helper's stored settings (a first entry gets the demo's: an attack skill of the hero's class).
  answers.push_back(helper_.EntryFrame(account_->name + "/" + heroName_, DemoSkillsOfClass(HeroBaseClass()).helperSkill));
  // The running quest the HUD's tracker shows.
  DemoQuestHero questHero;
  questHero.baseClass = HeroBaseClass();
  questHero.created = CreatedHere(heroName_);
  if (!DemoClassicQuestCovers(questHero.baseClass))
    log_("the elder's wolves are no quest of class " + std::to_string(questHero.baseClass) + ": no classic quest runs for " +
         heroName_);
  for (Bytes& frame : DemoQuestEntryFrames(questHero)) answers.push_back(std::move(frame));
  // The quest book: the pinned quest fills the tracker, the valley's monsters carry the quest marker.
  for (Bytes& frame : QuestBook().EntryFrames()) answers.push_back(std::move(frame));
  // The jewel bank's contents, for the script windows that show it.
  answers.push_back(jewelBank_.ListFrame());
  // The season pass, for the guide's "Passe" page.
  answers.push_back(DemoSeasonPassFrame());
  // The season pass window's season: its rewards, missions and the hero's progress.
  for (Bytes& frame : seasonPass_.EntryFrames()) answers.push_back(std::move(frame));
  // The party finder's limits.
  for (Bytes& frame : partySearch_.EntryFrames()) answers.push_back(std::move(frame));
  // The daily reward calendar, so the main menu's entry shows today's reward waiting.
  for (Bytes& frame : dailyReward_.EntryFrames()) answers.push_back(std::move(frame));
  for (Bytes& frame : collectionsAndSoul_.EntryFrames()) answers.push_back(std::move(frame));
  // The two resets' requirements, for the guide's "Resets" page.
  for (Bytes& frame : DemoResetInfoFrames()) answers.push_back(std::move(frame));
  // The cash shop's catalogue and banner versions.
  for (Bytes& frame : DemoInGameShop::EntryFrames()) answers.push_back(std::move(frame));
  // The custom option record: the option tier scheme (the announced sword's rarity lines) and the
  // room's flags: with bit 0x40 item tiers in the star style (the tooltip's tier line) and the
  // reroll jewel by stars.
  const auto flags = data_.roomFlags.find(static_cast<uint16_t>(ChosenRoom()));
  const uint8_t roomFlags = ChosenRoom() >= 0 && flags != data_.roomFlags.end() ? flags->second : 0;
  jewelMixer_.RerollByStars((roomFlags & kDemoRerollByStarsFlag) != 0);
  answers.push_back(test::MakeCustomOptionConfigFrame(2, roomFlags));
  // The hero's Gear Score for the character sheet.
  answers.push_back(test::MakeHeroGearScoreFrame(test::kDemoHeroEquipmentScore, test::kDemoHeroGearScore));
  // What the server works out for the hero: the sheet's damage, defence and speeds.
  heroClass_ = heroClass;
  revivalWorld_ = test::FindSamplePlaceOfWorld(where.world) == nullptr ? where.world : kJoinWorld;
  answers.push_back(SheetFiguresFrame(entry.life, entry.mana));
  // The bag's mount in use with the hero on foot; a valley player shows an item in the chat.
  for (Bytes& frame : customFeatures_.EntryFrames()) answers.push_back(std::move(frame));
  // The notice box (first), the warp chain, the server's JSON settings and the quest list.
  std::vector<Bytes> features = MakeWorldEntryFeatureFrames();
  if (!noticeBox) features.erase(features.begin());
  for (Bytes& frame : features) answers.push_back(std::move(frame));
  // Outside the valley the weather turns: the rain level goes to 90.
  if (where.world != kJoinWorld) answers.push_back(test::MakeRainAnswer(kDemoRainAnswer));
  // The welcome across the screen, then who stands around.
  // The notice names the valley the hero entered (world 0 is its autumn).
  // A hero who joins in a place beyond the valley is greeted by that place
  // and meets its own dwellers.
  const test::SamplePlace* place = test::FindSamplePlaceOfWorld(where.world);
  const std::string valley = where.world == kJoinWorld ? "Vale das Brumas" : "Vale das Folhas";
  answers.push_back(MakeNoticeFrame(0, (place != nullptr ? std::string(place->greeting) : "Bem-vindo ao " + valley) +
                                           ", " + heroName_ + "!"));
  world_.SetHeroName(heroName_);
  for (Bytes& frame : world_.Enter(nowMs_, where.world)) answers.push_back(std::move(frame));
  if (eventNpcsIn_ && place == nullptr)
    for (Bytes& frame : DemoEventNpcs::StandingAround()) answers.push_back(std::move(frame));
  // A hero back after the run's dropped link (the reconnect) has had the
  // run's one-time openings: the notice box, the duel keeper's room list and
  // Corvo's friend question do not come again (the greeting's lists do, as
  // on every entry). A new login, after a logout, is greeted as a first one.
  const bool backAfterTheDrop = reconnectEntry_;
  if (backAfterTheDrop) log_("back after the dropped link: no notice box, duel rooms or friend question again");
  if (backAfterTheDrop) friendRequestAfterMs_ = 0;
  const bool duelRooms = duelRoomsIn_ && !backAfterTheDrop;
  if (duelRoomsIn_) {
    duelRoomsIn_ = false;
    if (duelRooms) castleRoad_.OpenDuelRoomsAt(nowMs_ + duelRoomsAfterMs_);
  }
  if (!backAfterTheDrop) {
    std::string openings;
    const auto add = [&openings](const char* what) { openings += (openings.empty() ? "" : ", ") + std::string(what); };
    if (noticeBox) add("notice box");
    if (duelRooms) add("duel rooms");
    if (greetAfterMs_ > 0 && friendRequestAfterMs_ > 0) add("friend question");
    log_("world entry of " + heroName_ + ": " + (openings.empty() ? std::string("no openings") : "openings " + openings));
  }
  // The first monster is the valley's boss: its damage board, as it stands, brings up the boss bar.
  if (place == nullptr) answers.push_back(world_.BossBoard());
  if (moveAfterMs_ > 0) moveDueMs_ = nowMs_ + moveAfterMs_;
  if (greetAfterMs_ > 0) greetDueMs_ = nowMs_ + greetAfterMs_;
  return answers;
}

// A hero of base class 0 casts spells: its skill list holds the sample's
// two spells in place of the weapon skills, and (unless it saved its own
// options) skill keys 1 and 2 hold them.
int DemoRequestReader::HeroBaseClass() const {
  const auto hero = std::find_if(roster_.begin(), roster_.end(),
                                 [this](const ListedCharacter& c) { return c.name == heroName_; });
  return hero == roster_.end() ? 1 : hero->packedClass >> 4 & 0x0F;
}

bool DemoRequestReader::CreatedHere(const std::string& name) const {
  return account_ != nullptr && std::none_of(account_->characters.begin(), account_->characters.end(),
                                             [&name](const ListedCharacter& c) { return c.name == name; });
}

void DemoRequestReader::GiveClassSkills(std::vector<Bytes>& answers, bool savedOptions) const {
  const int baseClass = HeroBaseClass();
  if (baseClass != 0 && baseClass != 2) return;
  const DemoClassSkills& given = DemoSkillsOfClass(baseClass);
  for (Bytes& frame : answers)
    if (frame.size() >= 4 && frame[0] == 0xC1 && frame[2] == 0xF3 && frame[3] == 0x11) {
      frame = MakeSkillListFrame(given.skills, 0);
    } else if (!savedOptions && frame.size() >= 34 && frame[0] == 0xC1 && frame[2] == 0xF3 && frame[3] == 0x30) {
      // The block's key n is the big-endian skill id at 2 n.
      for (int key = 1; key <= 3; ++key) {
        frame[static_cast<size_t>(4 + 2 * key)] = static_cast<uint8_t>(given.keys[key - 1] >> 8);
        frame[static_cast<size_t>(5 + 2 * key)] = static_cast<uint8_t>(given.keys[key - 1] & 0xFF);
      }
    }
  log_((baseClass == 0 ? "spells given to " : "bow skill given to ") + heroName_);
}

std::vector<Bytes> DemoRequestReader::AnswerLoginHead(const Bytes& body) {
  if (body.size() < 2 || body[1] != network::kDecryptErrorReportSubCode) return AnswerLogOut(body);
  if (body.size() != 4) {
    log_("a decrypt error report that does not fit: ignored");
    return {};
  }
  char text[96];
  if (body[2] == network::kDecryptReportDecipherFailed)
    std::snprintf(text, sizeof text, "the client reports an answer it could not decipher");
  else
    std::snprintf(text, sizeof text, "the client reports a plain answer of head 0x%02X (code %d)", body[3], body[2]);
  log_(text);
  return {};
}

std::vector<Bytes> DemoRequestReader::AnswerLogOut(const Bytes& body) {
  constexpr uint8_t kLogOutSub = 0x02, kLastKind = 2;
  if (body.size() != 3 || body[1] != kLogOutSub || body[2] > kLastKind) {
    log_("a logout request that does not fit: ignored");
    return {};
  }
  const uint8_t kind = body[2];
  static const char* const kWays[] = {"the client quits", "back to the character selection",
                                      "back to the server selection"};
  log_("logout of " + (heroName_.empty() ? std::string("a hero not in the world") : heroName_) + ": " + kWays[kind]);
  if (world_.Entered()) LeaveWorld();
  if (kind != 0) heroName_.clear();
  return {MakeC1Frame(0xF1, {kLogOutSub, kind})};
}

bool DemoRequestReader::SpendManaOn(uint16_t skill, std::vector<Bytes>& answers) {
  heroLife_.Fought(nowMs_);
  uint32_t cost = 0;
  for (const test::SkillRow& row : test::SampleSkillRows())
    if (row.index == skill) cost = row.manaCost;
  if (cost == 0) return true;
  std::optional<Bytes> mana = itemMoves_.SpendMana(cost);
  if (!mana) {
    log_("skill " + std::to_string(skill) + " needs " + std::to_string(cost) + " mana, the hero has " +
         std::to_string(itemMoves_.Mana()) + ": refused");
    return false;
  }
  log_("skill " + std::to_string(skill) + " costs " + std::to_string(cost) + " mana, mana " + std::to_string(itemMoves_.Mana()));
  answers.push_back(std::move(*mana));
  return true;
}

std::vector<Bytes> DemoRequestReader::StrikeHero() {
  std::vector<Bytes> answers{itemMoves_.StrikeHero(world_.MonsterBlow(itemMoves_.HeroDefense()))};
  for (Bytes& frame : social_.HeroLifeChanged(heroName_)) answers.push_back(std::move(frame));
  if (itemMoves_.Life() > 0) return answers;
  heroLife_.Died(nowMs_);
  log_("the hero dies, back at " + std::to_string(kJoinCellX) + "," + std::to_string(kJoinCellY) + " in " +
       std::to_string(kHeroRevivalMs) + " ms");
  answers.push_back(test::MakeDeathAnswer(kHeroKey, kJavelinSkill, kJavelinThrower.key));
  return answers;
}

std::vector<Bytes> DemoRequestReader::ReviveHero() {
  itemMoves_.Revive();
  test::HeroRevival revival;
  revival.x = kJoinCellX;
  revival.y = kJoinCellY;
  revival.world = revivalWorld_;
  revival.direction = DemoJoinMapWorld().direction;
  revival.life = itemMoves_.Life();
  revival.mana = itemMoves_.Mana();
  revival.shield = heroBuild_.shield;
  revival.ag = heroBuild_.ag;
  revival.experience = HeroExperience()[0];
  revival.money = itemMoves_.Money();
  log_("the hero comes back to life at " + std::to_string(kJoinCellX) + "," + std::to_string(kJoinCellY) +
       " of world " + std::to_string(revival.world) + ", life " + std::to_string(revival.life));
  log_("hero state: " + itemMoves_.StateLine());
  std::vector<Bytes> answers{test::MakeRevivalFrame(revival)};
  for (Bytes& frame : world_.HeroRevived()) answers.push_back(std::move(frame));
  if (eventNpcsIn_)
    for (Bytes& frame : DemoEventNpcs::StandingAround()) answers.push_back(std::move(frame));
  for (Bytes& frame : social_.HeroLifeChanged(heroName_)) answers.push_back(std::move(frame));
  return answers;
}

void DemoRequestReader::LeaveWorld() {
  // A hero who leaves while he lies dead comes back as his revival would give him.
  if (heroLife_.Dead()) {
    itemMoves_.Revive();
    heroLife_.Enter(nowMs_);
  }
  KeepHero();
  world_.Leave();
  greetDueMs_ = friendRequestDueMs_ = moveDueMs_ = -1;
}

std::vector<Bytes> DemoRequestReader::KeepOptions(const Bytes& body) {
  std::array<uint8_t, 30> block{};
  if (body.size() != 2 + block.size()) {
    log_("an option block that does not fit: ignored");
    return {};
  }
  if (heroName_.empty()) {
    log_("an option block before the world entry: ignored");
    return {};
  }
  std::copy(body.begin() + 2, body.end(), block.begin());
  SavedOptions()[account_->name + "/" + heroName_] = block;
  log_("options of " + heroName_ + " kept");
  return {};
}

// The mixers' answers change the hero's items under heads of their own: the
// log holds the hero's state after them too.
std::vector<Bytes> DemoRequestReader::WithHeroState(std::vector<Bytes> answers) {
  log_("hero state: " + itemMoves_.StateLine());
  return answers;
}

// After each answer that may have moved the hero's money or items, the log
// holds the hero's state as the server keeps it.
std::vector<Bytes> DemoRequestReader::AnswerInWorld(const Bytes& body) {
  std::vector<Bytes> answers = AnswerInWorldRequest(body);
  if (world_.Entered() && ChangesHeroItems(body[0])) log_("hero state: " + itemMoves_.StateLine());
  return answers;
}

std::vector<Bytes> DemoRequestReader::AnswerInWorldRequest(const Bytes& body) {
  const uint8_t head = body[0];
  if (world_.Entered() && eventNpcsIn_ && DemoEventNpcs::Takes(body)) return eventNpcs_.Answer(body);
  if (DemoEventGatekeeper::Takes(body) && world_.Entered()) return eventGatekeeper_.Answer(body, nowMs_);
  if (DemoCastleDuelRoad::Takes(body)) {
    if (world_.Entered()) return castleRoad_.Answer(body, kHeroKey, heroName_, nowMs_);
    log_("a castle, event or duel request before the world entry: ignored");
    return {};
  }
  if (std::vector<Bytes> social; world_.Entered() && social_.Answer(body, heroName_, social)) return social;
  if (DemoVaultKeeper::Takes(body)) {
    if (world_.Entered()) return vaultKeeper_.Answer(body, sendSerial_);
    log_("a vault request before the world entry: ignored");
    return {};
  }
  if (world_.Entered() && mixer_.Takes(body)) return WithHeroState(mixer_.Answer(body, sendSerial_));
  if (DemoJewelBank::Takes(body)) {
    if (world_.Entered()) return jewelBank_.Answer(body);
    log_("a jewel bank request before the world entry: ignored");
    return {};
  }
  if (world_.Entered() && DemoJewelMixer::Takes(body)) return WithHeroState(jewelMixer_.Answer(body, sendSerial_));
  if (world_.Entered() && mixExpansion_.Takes(body)) return WithHeroState(mixExpansion_.Answer(body, sendSerial_));
  if (DemoCustomFeatures::Takes(body)) {
    if (world_.Entered()) return customFeatures_.Answer(body, heroName_);
    log_("an announced-items request before the world entry: ignored");
    return {};
  }
  if (world_.Entered() && world_.QuestElderIn() && DemoQuestElder::Takes(body))
    return questElder_.Answer(body, HeroBaseClass());
  if (world_.Entered() && world_.QuestMasterIn() && DemoQuestBook::TakesTalk(body)) return QuestBook().AnswerTalk();
  if (world_.Entered() && world_.TownCrierIn() && DemoTownCrier::TakesTalk(body)) return townCrier_.AnswerTalk();
  // NPC 247 opens no window; the line says whom a click on her reached.
  if (world_.Entered() && !body.empty() && body[0] == kTalkHead && TalkKey(body) == kNpc247.key) {
    log_("talk to the guard Aurora (NPC 247): she has no window to open");
    return {};
  }
  if (world_.Entered() && world_.DuelKeeperIn() && !body.empty() && body[0] == kTalkHead &&
      TalkKey(body) == kDemoDuelKeeperKey) {
    log_("talk to the duel keeper");
    return castleRoad_.OpenDuelRooms();
  }
  if (DemoQuestGiver::Takes(body)) {
    if (world_.Entered()) return QuestGiver().Answer(body);
    log_("a quest request before the world entry: ignored");
    return {};
  }
  if (DemoHelper::Takes(body)) {
    if (world_.Entered()) return helper_.Answer(body, account_->name + "/" + heroName_);
    log_("a helper request before the world entry: ignored");
    return {};
  }
  if (DemoInventoryExtensions::Takes(body)) {
    if (world_.Entered()) return extensions_.Answer(body);
    log_("an extension purchase before the world entry: ignored");
    return {};
  }
  if (DemoInGameShop::Takes(body)) {
    if (world_.Entered()) return inGameShop_.Answer(body);
    log_("an in-game shop request before the world entry: ignored");
    return {};
  }
  if (NpcShopCounter::IsShopRequest(head)) {
    if (world_.Entered()) {
      std::vector<Bytes> answers = npcShop_.Answer(body);
      // Talking to the smith is the pinned quest's second objective.
      if (head == kTalkHead && TalkKey(body) == kSmith.key && !answers.empty())
        for (Bytes& frame : QuestBook().CountSmithTalk()) answers.push_back(std::move(frame));
      return answers;
    }
    log_("a shop request before the world entry: ignored");
    return {};
  }
  if (head == 0x24) {
    if (world_.Entered()) return itemMoves_.Answer(body, sendSerial_);
    log_("an item move before the world entry: ignored");
    return {};
  }
  if (head == 0x27) {
    if (world_.Entered()) return itemMoves_.AnswerSplit(body, sendSerial_);
    log_("a split before the world entry: ignored");
    return {};
  }
  if (head == 0x23) {
    if (!world_.Entered()) {
      log_("an item drop before the world entry: ignored");
      return {};
    }
    test::ItemBytes12 dropped{};
    bool accepted = false;
    std::vector<Bytes> answers{itemMoves_.AnswerDrop(body, dropped, accepted)};
    if (accepted) answers.push_back(world_.PutOnGround(body[1], body[2], dropped));
    return answers;
  }
  if (head == 0x26) {
    if (world_.Entered()) {
      std::vector<Bytes> answers = itemMoves_.AnswerUse(body);
      for (Bytes& frame : social_.HeroLifeChanged(heroName_)) answers.push_back(std::move(frame));
      return answers;
    }
    log_("an item use before the world entry: ignored");
    return {};
  }
  // [0x8E, 0x02, key (4 bytes), destination (2 bytes)]: the warp list's request.
  if (head == 0x8E && body.size() >= 8 && body[1] == 0x02) {
    if (world_.Entered()) {
      const test::SamplePlace* before = world_.Place();
      const int beforeWorld = world_.HeroWorld();
      std::vector<Bytes> answers = world_.Warp(static_cast<uint16_t>(body[6] | body[7] << 8), heroLevel_);
      // The siege world's battle is running when the hero arrives, and ends when he leaves.
      if (world_.HeroWorld() == test::kSampleSiegeWorld)
        for (Bytes& frame : siegeBattle_.Arrive(kHeroKey, nowMs_)) answers.push_back(std::move(frame));
      else if (beforeWorld == test::kSampleSiegeWorld)
        for (Bytes& frame : siegeBattle_.Leave()) answers.push_back(std::move(frame));
      // Each place greets the hero who arrives with its own welcome.
      if (const test::SamplePlace* place = world_.Place(); place != nullptr && place != before)
        answers.push_back(MakeNoticeFrame(0, std::string(place->greeting) + ", " + heroName_ + "!"));
      return answers;
    }
    log_("a warp before the world entry: ignored");
    return {};
  }
  if (head == 0x19) return AnswerSkill(body);
  if (head == 0x1E) return AnswerAreaSkill(body);
  if (head == 0xA9) {
    if (auto status = AnswerPetStatusRequest(body)) {
      log_("pet status of kind " + std::to_string(body[1]) + " sent");
      return {*status};
    }
    log_("a pet status request that does not fit: ignored");
    return {};
  }
  if (head == 0xDB) return AnswerSkillHits(body);
  if (head != 0x11 && head != 0x00 && head != 0x02 && head != 0x22 && head != 0x1C) return {};
  const std::string what = head == 0x11   ? "an attack"
                           : head == 0x02 ? "a whisper"
                           : head == 0x22 ? "a pick-up"
                           : head == 0x1C ? "a gate move"
                                          : "a chat line";
  if (!world_.Entered()) {
    log_(what + " before the world entry: ignored");
    return {};
  }
  if (head == 0x11) {
    const AttackRequestFields attack = ReadAttackRequest(body);
    if (!attack.valid) {
      log_("an attack request that does not fit: ignored");
      return {};
    }
    heroLife_.Fought(nowMs_);
    ArmHero();
    std::vector<Bytes> answers = world_.Attack(attack.key, nowMs_);
    if (std::optional<Bytes> shot = itemMoves_.SpendAmmunition()) answers.push_back(std::move(*shot));
    return answers;
  }
  // [0x22, key high, key low]
  if (head == 0x22) {
    if (body.size() < 3) return {};
    const auto key = static_cast<uint16_t>((body[1] << 8 | body[2]) & 0x7FFF);
    test::ItemBytes12 item{};
    if (world_.FindGroundItem(key, item)) {
      const int position = itemMoves_.TakeBack(item);
      if (position < 0) {
        log_("pick-up of item " + std::to_string(key) + ": no room");
        return {test::MakeGetItemAnswer(0xFF, {})};
      }
      log_("item " + std::to_string(key) + " picked up into " + std::to_string(position));
      return {world_.LiftGroundItem(key), test::MakeGetItemAnswer(static_cast<uint8_t>(position), item)};
    }
    uint64_t money = itemMoves_.Money();
    std::vector<Bytes> answers = world_.PickUp(key, money);
    itemMoves_.SetMoney(money);
    return answers;
  }
  // [0x1C, own byte, gate low, gate high, x, y]
  if (head == 0x1C) {
    if (body.size() < 4) return {};
    return world_.GateMove(static_cast<uint16_t>(body[2] | body[3] << 8));
  }
  if (head == 0x02) return AnswerWhisper(body);
  const ChatRequestFields chat = ReadChatRequest(body);
  if (!chat.valid || chat.text.empty()) {
    log_("a chat request without a text: ignored");
    return {};
  }
  // The guide's help button asks the realm for its commands.
  if (chat.text == "/ajuda") {
    log_("chat command /ajuda answered");
    return {MakeChatAnswer("Guia", "Comandos do reino: /ajuda mostra esta lista.")};
  }
  if (chat.text.substr(0, chat.text.find(' ')) == kDemoLevelUpCommand && world_.Entered())
    return AnswerLevelCommand(chat.text);
  if (chat.text == kDemoLinkDropCommand) {
    bool& dropped = linkDropped_ != nullptr ? *linkDropped_ : ownLinkDropped_;
    if (dropped) {
      log_("chat command /queda: the link was dropped once already");
      return {};
    }
    dropped = true;
    if (reconnectDue_ != nullptr) *reconnectDue_ = true;
    dropAsked_ = true;
    log_("chat command /queda: dropping the game link");
    return {};
  }
  if (DemoCollectionsAndSoul::Takes(chat.text) && world_.Entered()) return collectionsAndSoul_.Answer(chat.text);
  if (DemoJewelMixer::TakesChat(chat.text)) return jewelMixer_.AnswerChat(chat.text);
  // A data-set reload: the server, not the client, decides who may ask for
  // it (only a hero that entered with the game masters' control bits).
  if (chat.text.rfind("/reload ", 0) == 0) {
    std::string set = chat.text.substr(8);
    std::replace_if(set.begin(), set.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, '?');
    const bool allowed = (heroStatusFlags_ & 0x28) != 0;
    log_("chat command /reload " + set + (allowed ? ": reloaded for this room" : ": refused, not a game master"));
    return {MakeChatAnswer("Servidor", allowed ? "Recarregado: " + set : "Sem permissão para /reload")};
  }
  const std::string& speaker = heroName_.empty() ? chat.name : heroName_;
  if (std::vector<Bytes> notice = social_.GuildNoticeLine(speaker, chat.text); !notice.empty()) return notice;
  // The log keeps one line per event, whatever bytes the text holds.
  std::string shown = chat.text;
  std::replace_if(shown.begin(), shown.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, '?');
  if (const uint8_t duel = DemoCastleDuelRoad::DuelCommandOf(chat.text); duel != 0 && world_.Entered())
    return castleRoad_.AnswerDuelLine(duel, previousRequest_ == std::array<uint8_t, 2>{network::kDuelHead, duel},
                                      speaker);
  // A command line is answered in the hero's own chat, never spoken to the others.
  if (chat.text.front() == '/') return AnswerCommandLine(speaker, shown);
  log_("chat from " + speaker + ": " + shown);
  return {MakeChatAnswer(speaker, chat.text)};
}

// The calculated values of the hero as he stands: his class, the server's copy of his statistics and what he wears.
DemoSheetFigures DemoRequestReader::HeroFigures() const {
  std::array<uint32_t, 5> stats{};
  for (int i = 0; i < 5; ++i) stats[i] = statPoints_.Stat(i);
  return DemoHeroSheetFigures(heroClass_, stats, itemMoves_.Records());
}

void DemoRequestReader::ArmHero() {
  const DemoSheetFigures f = HeroFigures();
  world_.SetHeroDamage(f.damageMin, f.damageMax);
}

Bytes DemoRequestReader::SheetFiguresFrame(uint32_t life, uint32_t mana) const {
  const DemoSheetFigures f = HeroFigures();
  log_("sheet figures of " + heroName_ + ": damage " + std::to_string(f.damageMin) + "~" + std::to_string(f.damageMax) +
       ", defence " + std::to_string(f.defense));
  if (f.magicMax > 0)
    log_("sheet magic of " + heroName_ + ": mana " + std::to_string(mana) + "/" + std::to_string(heroBuild_.maxMana) +
         ", magic " + std::to_string(f.magicMin) + "~" + std::to_string(f.magicMax));
  return test::MakeHeroSheetValuesFrame(f.damageMin, f.damageMax, f.defense, life, mana, heroBuild_.maxLife, heroBuild_.maxMana,
                                        heroBuild_.shield, heroBuild_.ag, {f.magicMin, f.magicMax, f.curseMin, f.curseMax});
}

// A level up on demand: five more points for each level, the maxima his
// statistics give at the new level (life and mana filled to them) and the
// new level's experience bar.
std::vector<Bytes> DemoRequestReader::AnswerLevelCommand(const std::string& line) {
  const size_t word = std::strlen(kDemoLevelUpCommand);
  const std::string argument = line.size() > word ? line.substr(word + 1) : std::string();
  uint32_t levels = 1;
  if (!argument.empty()) {
    const char* end = argument.data() + argument.size();
    const auto [stop, error] = std::from_chars(argument.data(), end, levels);
    if (error != std::errc() || stop != end || levels < 1 || levels > kDemoTopLevel) {
      log_("chat command " + line + ": refused, no number of levels");
      return {MakeNoticeFrame(1, std::string("Use ") + kDemoLevelUpCommand + " [níveis].")};
    }
  }
  if (heroLevel_ >= kDemoTopLevel) {
    log_("chat command " + line + ": refused, the hero is at level " + std::to_string(heroLevel_) + " already");
    return {MakeNoticeFrame(1, "Nível máximo: " + std::to_string(kDemoTopLevel) + ".")};
  }
  const uint16_t reached = static_cast<uint16_t>(std::min<uint32_t>(heroLevel_ + levels, kDemoTopLevel));
  test::HeroLevelUp up;
  up.level = reached;
  up.points = statPoints_.FreePoints() + 5u * (reached - heroLevel_);
  heroLevel_ = reached;
  statPoints_.SetFreePoints(up.points);
  statPoints_.SetLevel(heroLevel_);
  const test::DemoHeroMaxima& m = statPoints_.Maxima();
  heroBuild_.maxLife = m.life, heroBuild_.maxMana = m.mana, heroBuild_.shield = m.shield, heroBuild_.ag = m.ag;
  itemMoves_.SetVitalMaxima(m.life, m.mana, m.shield, m.ag);
  // The client fills life and mana up to the new maxima; the server's copy follows (a dead hero stays dead).
  if (!heroLife_.Dead()) itemMoves_.Revive();
  up.maxima[0] = m.life;
  up.maxima[1] = m.mana;
  up.maxima[2] = m.shield;
  up.maxima[3] = m.ag;
  std::copy(kDemoLevelUpExperience.begin(), kDemoLevelUpExperience.end(), up.experience);
  heroExperience_ = up.experience[0];
  experienceBar_ = {up.experience[1], up.experience[2]};
  killsAtExperience_ = world_.Kills();
  log_("chat command /nivel: the hero reaches level " + std::to_string(heroLevel_));
  return {test::MakeLevelUpFrame(up)};
}

// A command line no other answer took: the points box's stat commands
// ("/forca 5") spend the hero's free points (DemoStatPoints), any other
// command is named unknown as a system line of the hero's chat (notice kind 1).
std::vector<Bytes> DemoRequestReader::AnswerCommandLine(const std::string& speaker, const std::string& line) {
  const std::string word = line.substr(0, line.find(' '));
  if (DemoStatPoints::Takes(line)) {
    std::vector<Bytes> answers = statPoints_.Answer(speaker, line);
    // Added points change the hero's maxima and what the server works out for the sheet.
    if (answers.size() > 1) {
      const test::DemoHeroMaxima& m = statPoints_.Maxima();
      heroBuild_.maxLife = m.life, heroBuild_.maxMana = m.mana, heroBuild_.shield = m.shield, heroBuild_.ag = m.ag;
      itemMoves_.SetVitalMaxima(m.life, m.mana, m.shield, m.ag);
      log_("maxima of " + heroName_ + ": life " + std::to_string(m.life) + ", mana " + std::to_string(m.mana));
      answers.push_back(SheetFiguresFrame(itemMoves_.Life(), itemMoves_.Mana()));
    }
    return answers;
  }
  log_("chat command from " + speaker + ": " + line + ": no such command here");
  return {MakeNoticeFrame(1, "O comando " + word + " não existe neste servidor.")};
}

// [0x1E, skill high, skill low, x, y, three direction bytes, key high, key
// low, serial]: an area skill aimed at a monster is answered as its skill.
std::vector<Bytes> DemoRequestReader::AnswerAreaSkill(const Bytes& body) {
  if (!world_.Entered()) {
    log_("an area skill before the world entry: ignored");
    return {};
  }
  if (body.size() < 10) {
    log_("an area skill request that does not fit: ignored");
    return {};
  }
  const uint16_t skill = static_cast<uint16_t>(body[1] << 8 | body[2]);
  const uint16_t key = static_cast<uint16_t>(body[8] << 8 | body[9]);
  if (key == 0xFFFF) return {};
  return HeroSkill(skill, static_cast<uint16_t>(key & 0x7FFF));
}

// [0x19, skill high, skill low, key high, key low]: a skill on a monster is
// answered like a blow, after the skill answer.
std::vector<Bytes> DemoRequestReader::AnswerSkill(const Bytes& body) {
  if (!world_.Entered()) {
    log_("a skill before the world entry: ignored");
    return {};
  }
  if (body.size() < 5) {
    log_("a skill request that does not fit: ignored");
    return {};
  }
  const uint16_t skill = static_cast<uint16_t>(body[1] << 8 | body[2]);
  const uint16_t key = static_cast<uint16_t>((body[3] << 8 | body[4]) & 0x7FFF);
  return HeroSkill(skill, key);
}

// The skill's mana answer comes first (a cast the mana does not cover ends
// there); the skill's own answer goes enciphered, as the client takes it.
std::vector<Bytes> DemoRequestReader::HeroSkill(uint16_t skill, uint16_t key) {
  std::vector<Bytes> answers;
  if (!SpendManaOn(skill, answers)) return answers;
  ArmHero();
  std::vector<Bytes> hits = world_.SkillHit(skill, key, nowMs_);
  if (!hits.empty()) hits.front() = EncipherFrame(TestPeerCipherKeys(), hits.front(), sendSerial_++);
  for (Bytes& answer : hits) answers.push_back(std::move(answer));
  // A bow hero's skill shoots as her plain blow does: one arrow of the hand.
  if (std::optional<Bytes> shot = itemMoves_.SpendAmmunition()) answers.push_back(std::move(*shot));
  return answers;
}

// [0xDB, skill (2), x, y, serial, count, count × (key high, key low, byte)]:
// the targets a missile hit; each key that fits the count takes a blow.
std::vector<Bytes> DemoRequestReader::AnswerSkillHits(const Bytes& body) {
  if (!world_.Entered()) {
    log_("skill hits before the world entry: ignored");
    return {};
  }
  if (body.size() < 7 || body.size() < 7 + 3 * static_cast<size_t>(body[6])) {
    log_("a skill-hit request that does not fit: ignored");
    return {};
  }
  const uint16_t skill = static_cast<uint16_t>(body[1] << 8 | body[2]);
  log_("skill " + std::to_string(skill) + " hits " + std::to_string(body[6]) + " targets");
  heroLife_.Fought(nowMs_);
  ArmHero();
  std::vector<Bytes> answers;
  for (size_t i = 0; i < body[6]; ++i) {
    const size_t at = 7 + 3 * i;
    const uint16_t key = static_cast<uint16_t>((body[at] << 8 | body[at + 1]) & 0x7FFF);
    for (Bytes& answer : world_.Attack(key, nowMs_)) answers.push_back(std::move(answer));
  }
  if (std::optional<Bytes> shot = itemMoves_.SpendAmmunition()) answers.push_back(std::move(*shot));
  return answers;
}

// A whisper has the chat line's layout: one to the hero comes back, one to
// the friend reaches her (she says nothing), and one to any other name is
// answered as not delivered (0x0C, result 0).
std::vector<Bytes> DemoRequestReader::AnswerWhisper(const Bytes& body) {
  Bytes asChat = body;
  asChat[0] = 0x00;
  const ChatRequestFields whisper = ReadChatRequest(asChat);
  if (!whisper.valid) {
    log_("a whisper request that does not fit: ignored");
    return {};
  }
  if (whisper.name != heroName_ && social_.IsOnline(whisper.name)) {
    log_("whisper to " + whisper.name + " delivered: " + whisper.text);
    return {};
  }
  if (whisper.name != heroName_) {
    log_("whisper to " + whisper.name + ": nobody of that name");
    return {MakeC1Frame(0x0C, {0x00})};
  }
  Bytes echo = MakeChatAnswer(heroName_, whisper.text);
  echo[2] = 0x02;
  log_("whisper to " + whisper.name + " comes back");
  return {echo};
}

std::vector<Bytes> DemoRequestReader::Tick(int64_t nowMs) {
  nowMs_ = std::max(nowMs_, nowMs);
  if (role_ != Role::kGameServer) return {};
  std::vector<Bytes> due = world_.Tick(nowMs_);
  for (Bytes& frame : castleRoad_.Tick(nowMs_)) due.push_back(std::move(frame));
  for (Bytes& frame : eventGatekeeper_.Tick(nowMs_)) due.push_back(std::move(frame));
  for (const Bytes& cast : world_.BoltCasts(nowMs_))
    due.push_back(EncipherFrame(TestPeerCipherKeys(), cast, sendSerial_++));
  for (const Bytes& cast : world_.JavelinThrows(nowMs_)) {
    // A dead hero is no target: the thrower waits for his return.
    if (heroLife_.Dead()) continue;
    heroLife_.Attacked(nowMs_);
    due.push_back(EncipherFrame(TestPeerCipherKeys(), cast, sendSerial_++));
    for (Bytes& frame : StrikeHero()) due.push_back(std::move(frame));
  }
  if (world_.Entered()) {
    if (heroLife_.RevivalDue(nowMs_))
      for (Bytes& frame : ReviveHero()) due.push_back(std::move(frame));
    bool rested = false;
    if (heroLife_.RegenerationDue(nowMs_, rested)) {
      const uint32_t lifeBefore = itemMoves_.Life(), manaBefore = itemMoves_.Mana();
      for (Bytes& frame : itemMoves_.Regenerate(rested ? kHeroRegenLife : 0, kHeroRegenMana)) due.push_back(std::move(frame));
      if (itemMoves_.Mana() != manaBefore) log_("the hero's mana comes back, mana " + std::to_string(itemMoves_.Mana()));
      if (itemMoves_.Life() != lifeBefore) {
        log_("the hero rests, life " + std::to_string(itemMoves_.Life()));
        for (Bytes& frame : social_.HeroLifeChanged(heroName_)) due.push_back(std::move(frame));
      }
    }
  }
  if (moveDueMs_ >= 0 && nowMs_ >= moveDueMs_) {
    moveDueMs_ = -1;
    log_("server move sent: 127.0.0.1:" + std::to_string(movePort_));
    due.push_back(MakeServerMoveTarget("127.0.0.1", movePort_, kDemoServerMoveCodes));
    LeaveWorld();
  }
  if (greetDueMs_ >= 0 && nowMs_ >= greetDueMs_) {
    greetDueMs_ = -1;
    for (Bytes& frame : social_.Greeting(heroName_)) due.push_back(std::move(frame));
    if (friendRequestAfterMs_ > 0) friendRequestDueMs_ = nowMs_ + friendRequestAfterMs_;
  }
  if (friendRequestDueMs_ >= 0 && nowMs_ >= friendRequestDueMs_) {
    friendRequestDueMs_ = -1;
    due.push_back(social_.FriendRequest(heroName_));
  }
  return due;
}

JoinMapFields DemoJoinMapWorld() {
  JoinMapFields world;
  world.gridX = kJoinCellX;
  world.gridY = kJoinCellY;
  world.world = kJoinWorld;
  world.direction = 3;
  world.life = test::kSampleHeroMaxLife;
  world.maxLife = test::kSampleHeroMaxLife;
  world.moneyLow = kHeroMoney;
  return world;
}

JoinMapFields DemoServerMoveArrival() {
  JoinMapFields arrival = DemoJoinMapWorld();
  arrival.gridX = static_cast<uint8_t>(arrival.gridX - kServerMoveArrivalShift);
  return arrival;
}

bool IsJoinMapAnswer(const Bytes& frame) {
  return frame.size() >= 4 && frame[0] == 0xC1 && frame[2] == 0xF3 && frame[3] == 0x03;
}

// ---- The listeners and connections ----

struct DemoServer::Connection {
  int socket = -1;
  bool scrambled = false;
  std::unique_ptr<DemoRequestReader> reader;
  // Bytes on their way out (scrambled already) that the socket has not taken yet.
  Bytes outgoing;
  bool closing = false;
};

DemoServer::DemoServer(DemoServerData data, Options options) : data_(std::move(data)), options_(std::move(options)) {}

DemoServer::~DemoServer() {
  Stop();
  if (connectListener_ >= 0) close(connectListener_);
  if (gameListener_ >= 0) close(gameListener_);
  if (moveListener_ >= 0) close(moveListener_);
  if (chatListener_ >= 0) close(chatListener_);
}

void DemoServer::Log(const std::string& line) {
  if (options_.log) options_.log("[demo-server] " + line);
}

bool DemoServer::Open() {
  connectListener_ = DemoOpenListener(options_.connectPort);
  if (connectListener_ < 0) {
    Log("cannot listen on 127.0.0.1:" + std::to_string(options_.connectPort));
    return false;
  }
  connectPort_ = DemoPortOf(connectListener_);
  if (options_.gamePort != 0) {
    gameListener_ = DemoOpenListener(options_.gamePort);
  } else {
    for (int port = kDemoFirstScrambledPort; port <= kDemoLastScrambledPort && gameListener_ < 0; ++port) {
      gameListener_ = DemoOpenListener(static_cast<uint16_t>(port));
    }
  }
  if (gameListener_ < 0) {
    Log("cannot listen for the game server");
    return false;
  }
  gamePort_ = DemoPortOf(gameListener_);
  Log("connect server on 127.0.0.1:" + std::to_string(connectPort_) + ", game server on 127.0.0.1:" +
      std::to_string(gamePort_));
  OpenChatServer();
  OpenShopFileServer();
  if (options_.serverMoveAfterMs <= 0) return true;
  if (options_.movePort != 0) {
    moveListener_ = DemoOpenListener(options_.movePort);
  } else {
    for (int port = kDemoFirstScrambledPort; port <= kDemoLastScrambledPort && moveListener_ < 0; ++port) {
      if (port != gamePort_) moveListener_ = DemoOpenListener(static_cast<uint16_t>(port));
    }
  }
  if (moveListener_ < 0) {
    Log("cannot listen for the second game server");
    return false;
  }
  movePort_ = DemoPortOf(moveListener_);
  Log("second game server on 127.0.0.1:" + std::to_string(movePort_) + ", the server move goes there " +
      std::to_string(options_.serverMoveAfterMs) + " ms after the world entry");
  return true;
}

// The client reaches every chat server on one port, so demos running side
// by side each take an address of their own for it. Without the chat server
// the rest still serves and no room is handed out.
void DemoServer::OpenChatServer() {
  if (options_.chatPort == 0) return;
  const int first = options_.chatOwnAddress ? 2 : 1;
  for (int n = first; n <= kDemoChatAddresses && chatListener_ < 0; ++n) {
    chatListener_ = DemoOpenListener(options_.chatPort, INADDR_LOOPBACK - 1 + static_cast<uint32_t>(n));
    if (chatListener_ >= 0) chatAddress_ = "127.0.0." + std::to_string(n);
  }
  if (chatListener_ < 0) {
    Log("no chat server: cannot listen on port " + std::to_string(options_.chatPort) + " of 127.0.0." +
        std::to_string(first) + " to 127.0.0." + std::to_string(kDemoChatAddresses));
    return;
  }
  chatPort_ = DemoPortOf(chatListener_);
  Log("chat server on " + chatAddress_ + ":" + std::to_string(chatPort_));
  if (chatPort_ != kDemoChatPort) chatAddress_ = kDemoChatAddressOfNoOne;
}

// Without the shop file server the rest still serves: the shop's downloads fail.
void DemoServer::OpenShopFileServer() {
  if (options_.shopFtpPort != 0) {
    shopFtp_ = std::make_unique<DemoShopFtp>([this](const std::string& line) { Log(line); });
    if (shopFtp_->Start(options_.shopFtpPort)) {
      ServeDemoShopFiles(*shopFtp_, "127.0.0.1:" + std::to_string(shopFtp_->Port()));
    } else {
      shopFtp_.reset();
    }
  }
  if (options_.shopPort == 0) return;
  shopHttp_ = std::make_unique<DemoShopHttp>([this](const std::string& line) { Log(line); });
  if (!shopHttp_->Start(options_.shopPort)) {
    shopHttp_.reset();
    return;
  }
  ServeDemoShopFiles(*shopHttp_, "127.0.0.1:" + std::to_string(shopHttp_->Port()));
  if (options_.shopBannerTrickleMs > 0) {
    const std::vector<uint8_t> picture = test::DemoShopBannerPicture();
    ShopHttpAnswer trickle;
    trickle.body.assign(picture.begin(), picture.end());
    trickle.trickleMs = options_.shopBannerTrickleMs;
    shopHttp_->Serve(std::string("/Global/Payment/BannerTransfer/") + test::kDemoShopBannerPictureName, trickle);
  }
}

void DemoServer::Start() {
  stop_ = false;
  thread_ = std::thread([this] { Run(); });
}

void DemoServer::Stop() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  if (shopHttp_ != nullptr) shopHttp_->Stop();
  if (shopFtp_ != nullptr) shopFtp_->Stop();
}

void DemoServer::Run(int timeLimitMs) {
  const auto start = std::chrono::steady_clock::now();
  const std::array<uint8_t, 5> version = DemoVersionTag(options_.versionText);
  std::vector<Connection> connections;
  struct HeldAnswer {
    int socket;
    std::chrono::steady_clock::time_point due;
    Bytes bytes;
  };
  std::vector<HeldAnswer> held;
  const auto holdFor = [this](const Bytes& answer) {
    const size_t headAt = !answer.empty() && (answer[0] == 0xC2 || answer[0] == 0xC4) ? 3 : 2;
    if (answer.size() < headAt + 2) return 0;
    for (const Options::Hold& hold : options_.holds)
      if (answer[headAt] == hold.head && answer[headAt + 1] == hold.subCode) return hold.milliseconds;
    return 0;
  };
  // Each connection has its own queue, so a client that stops reading holds
  // up nobody else; past the bound it is dropped.
  const auto queue = [this](Connection& connection, Bytes bytes) {
    if (connection.closing) return;
    if (connection.scrambled) ScrambleBytes(bytes);
    connection.outgoing.insert(connection.outgoing.end(), bytes.begin(), bytes.end());
    if (connection.outgoing.size() <= options_.sendQueueBytes) return;
    Log("a client stopped reading: " + std::to_string(connection.outgoing.size()) + " bytes wait for it, over " +
        std::to_string(options_.sendQueueBytes) + "; closing the connection");
    connection.outgoing.clear();
    connection.closing = true;
  };
  const auto flush = [](Connection& connection) {
    size_t sent = 0;
    while (sent < connection.outgoing.size()) {
      const ssize_t n = ::send(connection.socket, connection.outgoing.data() + sent, connection.outgoing.size() - sent,
                               MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n > 0) {
        sent += static_cast<size_t>(n);
      } else if (n < 0 && errno == EINTR) {
        continue;
      } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        break;
      } else {
        connection.closing = true;
        break;
      }
    }
    connection.outgoing.erase(connection.outgoing.begin(),
                              connection.outgoing.begin() + static_cast<std::ptrdiff_t>(sent));
  };
  // An answer behind a held one waits for it, so the order stays the client's.
  const auto deliver = [&](Connection& connection, std::vector<Bytes>& answers) {
    for (Bytes& answer : answers) {
      const int hold = holdFor(answer);
      const bool queued = std::any_of(held.begin(), held.end(),
                                      [&](const HeldAnswer& h) { return h.socket == connection.socket; });
      if (hold > 0 || queued) {
        auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds(hold);
        for (const HeldAnswer& h : held)
          if (h.socket == connection.socket) due = std::max(due, h.due);
        Log("answer held for " + std::to_string(hold) + " ms");
        held.push_back({connection.socket, due, std::move(answer)});
        continue;
      }
      queue(connection, std::move(answer));
    }
  };
  // A frame the writers refuse (a count or size beyond its field) closes that
  // connection with the reason; the server goes on.
  const auto answering = [this](Connection& connection, const std::function<void()>& work) {
    try {
      work();
    } catch (const std::exception& error) {
      Log(std::string("cannot answer a client: ") + error.what() + "; closing the connection");
      connection.closing = true;
    }
  };
  while (!stop_) {
    if (timeLimitMs > 0 && std::chrono::steady_clock::now() - start > std::chrono::milliseconds(timeLimitMs)) break;
    const auto now = std::chrono::steady_clock::now();
    // In the order they were held; a connection's due times never go down.
    for (HeldAnswer& answer : held) {
      if (answer.due > now) continue;
      for (Connection& connection : connections)
        if (connection.socket == answer.socket) queue(connection, std::move(answer.bytes));
      answer.socket = -1;
    }
    held.erase(std::remove_if(held.begin(), held.end(), [](const HeldAnswer& h) { return h.socket < 0; }), held.end());
    // The world's own moves: each connection's clock is the server's.
    const int64_t nowMs = std::chrono::duration_cast<std::chrono::milliseconds>(now - start).count();
    for (Connection& connection : connections) {
      answering(connection, [&] {
        std::vector<Bytes> unasked = connection.reader->Tick(nowMs);
        deliver(connection, unasked);
      });
      flush(connection);
    }
    // The second game server's listener stands in the list as -1 (never ready) without a move.
    // So does the chat server's without a chat port.
    std::vector<pollfd> waits = {{connectListener_, POLLIN, 0},
                                 {gameListener_, POLLIN, 0},
                                 {moveListener_, POLLIN, 0},
                                 {chatListener_, POLLIN, 0}};
    constexpr size_t kListeners = 4;
    for (const Connection& connection : connections) {
      const bool reads = connection.outgoing.size() <= options_.readPauseBytes;
      const short events = static_cast<short>((reads ? POLLIN : 0) | (connection.outgoing.empty() ? 0 : POLLOUT));
      waits.push_back({connection.closing ? -1 : connection.socket, events, 0});
    }
    const bool ready = poll(waits.data(), waits.size(), 50) > 0;
    // Connections accepted below were not polled: they are read from the next pass.
    const size_t polled = ready ? connections.size() : 0;
    for (size_t i = 0; i < kListeners && ready; ++i) {
      if (waits[i].fd < 0 || (waits[i].revents & POLLIN) == 0) continue;
      const int socket = accept4(waits[i].fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
      if (socket < 0) continue;
      // A small kernel buffer, so a client that stops reading shows in its queue soon.
      setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &kDemoSocketSendBuffer, sizeof(kDemoSocketSendBuffer));
      Connection connection;
      connection.socket = socket;
      const bool game = i != 0;
      const bool chat = i == 3;
      const uint16_t port = chat ? chatPort_ : i == 2 ? movePort_ : gamePort_;
      connection.scrambled = game && port >= kDemoFirstScrambledPort && port <= kDemoLastScrambledPort;
      connection.reader = std::make_unique<DemoRequestReader>(
          chat   ? DemoRequestReader::Role::kChatServer
          : game ? DemoRequestReader::Role::kGameServer
                 : DemoRequestReader::Role::kConnectServer,
          data_, gamePort_, version, [this](const std::string& line) { Log(line); });
      connection.reader->KeepOptionsIn(&savedOptions_);
      connection.reader->KeepHeroSessionsIn(&heroSessions_);
      connection.reader->KeepHelperBlocksIn(&helperBlocks_);
      connection.reader->KeepRoomTicketsIn(&roomTickets_);
      connection.reader->UseChatAddress(chatAddress_);
      connection.reader->ShareLinkDrop(&gameLinkDropped_);
      connection.reader->ShareReconnectDue(&reconnectDue_);
      connection.reader->ShareChosenRoom(&chosenRoom_);
      if (i == 1) {
        connection.reader->GreetAfter(options_.greetAfterMs);
        connection.reader->AskFriendshipAfter(options_.friendRequestAfterMs);
      }
      if (!options_.wander) connection.reader->StopWandering();
      if (!options_.bolts) connection.reader->StopBolts();
      connection.reader->SetJavelinsAfterMs(options_.javelinsAfterMs);
      connection.reader->ShowRival(options_.rival);
      connection.reader->ShowQuestElder(options_.elder);
      connection.reader->AnswerGateMoves(options_.gateAnswers);
      connection.reader->ShowQuestMaster(options_.questMaster);
      connection.reader->ShowTownCrier(options_.townCrier);
      connection.reader->ShowDuelKeeper(options_.duelKeeper);
      connection.reader->ShowEventNpcs(options_.eventNpcs);
      connection.reader->OpenDuelRooms(options_.duelRooms, options_.duelRoomsAfterMs);
      connection.reader->SetRespawnMs(options_.respawnMs);
      connection.reader->DropCoinsWhereKilled(options_.coinsWhereKilled);
      connection.reader->SetCrowd(options_.crowd);
      connection.reader->SetMonsterLife(options_.monsterLife);
      connection.reader->SetHeroMoney(options_.heroMoney);
      connection.reader->SetHeroLife(options_.heroLife);
      connection.reader->RefuseJoin(options_.refuseJoin);
      if (i == 1 && moveListener_ >= 0) connection.reader->SendServerMoveAfter(options_.serverMoveAfterMs, movePort_);
      Log(chat     ? "chat server: a client connected"
          : i == 2 ? "second game server: a client connected"
                 : game ? "game server: a client connected" : "connect server: a client connected");
      answering(connection, [&] {
        for (Bytes& welcome : connection.reader->Welcome()) queue(connection, std::move(welcome));
      });
      flush(connection);
      connections.push_back(std::move(connection));
    }
    for (size_t c = 0; c < polled; ++c) {
      Connection& connection = connections[c];
      if (connection.closing || (waits[kListeners + c].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
      uint8_t buffer[4096];
      const ssize_t received = recv(connection.socket, buffer, sizeof(buffer), MSG_DONTWAIT);
      if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
      if (received <= 0) {
        // A client that leaves mid-frame takes only its own unfinished bytes with it.
        Log("a client left");
        connection.closing = true;
        continue;
      }
      if (connection.scrambled) UnscrambleBytes(buffer, static_cast<size_t>(received));
      answering(connection, [&] {
        std::vector<Bytes> answers;
        const bool sound = connection.reader->Take(buffer, static_cast<size_t>(received), answers);
        deliver(connection, answers);
        if (!sound) connection.closing = true;
        if (connection.reader->TakeLinkDrop()) {
          Log("game server: the link is dropped");
          connection.closing = true;
        }
      });
    }
    // What was just asked goes out at the top of the next pass; a stream
    // that broke off is answered up to its bad byte before it closes.
    for (size_t c = connections.size(); c-- > 0;) {
      if (!connections[c].closing) continue;
      flush(connections[c]);
      const int socket = connections[c].socket;
      held.erase(std::remove_if(held.begin(), held.end(), [socket](const HeldAnswer& h) { return h.socket == socket; }),
                 held.end());
      close(socket);
      connections.erase(connections.begin() + static_cast<std::ptrdiff_t>(c));
    }
  }
  for (Connection& connection : connections) close(connection.socket);
  Log("stopped");
}

}  // namespace qx::demo
