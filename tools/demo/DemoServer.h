// The local demo server, made of the loopback peer's framing and the frame
// writers of tools/writers: a connect server (hello, the list prompt, the
// updater's short road, the server list, the game server's address) and a
// game server on a scrambled port (join result, login checked against the
// accounts, character list, creation and deletion, join map) serving the
// servers, accounts and characters of a demo-server.ini, and then the world
// of DemoWorld.h: the hero's walks, the monsters and the smith around it,
// the monsters' wandering, hits, deaths and respawns, the chat echo, and
// the smith's shop (talk, list, purchase and sale).
// The game option block a character saves is kept for as long as the server
// runs and comes back when that character enters the world again.
// With a server move asked for, a second game-server listener opens and the
// first game server sends, a while after the world entry, the move to it;
// the second one takes the client's move authentication (account, character
// and the codes of the move) in place of a login and lets the hero enter.
// Listens on 127.0.0.1 only, answers every connection until stopped, and
// never logs a password. Its sockets never block: each connection has its
// own bounded queue of bytes to send.
#pragma once

#include <atomic>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tools/demo/DemoCastleDuelRoad.h"
#include "tools/demo/DemoEventGatekeeper.h"
#include "tools/demo/DemoEventNpcs.h"
#include "tools/demo/DemoSiegeBattle.h"
#include "tools/demo/DemoCustomFeatures.h"
#include "tools/demo/DemoHelper.h"
#include "tools/demo/DemoHeroLife.h"
#include "tools/demo/DemoHeroSessions.h"
#include "tools/demo/DemoInGameShop.h"
#include "tools/demo/DemoShopFtp.h"
#include "tools/demo/DemoShopHttp.h"
#include "tools/demo/DemoInventoryExtensions.h"
#include "tools/demo/DemoItemMoves.h"
#include "tools/demo/DemoMixExpansion.h"
#include "tools/demo/DemoMasterSkills.h"
#include "tools/demo/DemoJewelBank.h"
#include "tools/demo/DemoJewelMixer.h"
#include "tools/demo/DemoGuildEmblems.h"
#include "tools/demo/DemoGuildManager.h"
#include "tools/demo/DemoTownCrier.h"
#include "tools/demo/DemoQuestBook.h"
#include "tools/demo/DemoPartySearch.h"
#include "tools/demo/DemoCollectionsAndSoul.h"
#include "tools/demo/DemoSeasonPass.h"
#include "tools/demo/DemoDailyReward.h"
#include "tools/demo/DemoQuestElder.h"
#include "tools/demo/DemoQuestGiver.h"
#include "tools/demo/DemoMixAnswers.h"
#include "tools/demo/DemoSheetFigures.h"
#include "tools/demo/DemoStatPoints.h"
#include "tools/writers/DemoHeroBuilds.h"
#include "tools/writers/ConnectServerScript.h"
#include "tools/writers/GameServerNpcShop.h"
#include "tools/writers/GameServerScript.h"
#include "tools/writers/ItemAnswerWriter.h"
#include "tools/writers/PeerFrameTypes.h"
#include "tools/demo/DemoSocial.h"
#include "tools/demo/DemoUpdatePublication.h"
#include "tools/demo/DemoWorld.h"
#include "tools/demo/DemoVaultKeeper.h"

namespace qx::demo {

using test::JoinMapFields;
using test::ListedCharacter;
using test::PeerFrame;
using test::ServerListEntry;

struct DemoAccount {
  std::string name;
  std::string password;
  std::vector<ListedCharacter> characters;
  // The world each character enters, by roster position.
  std::vector<uint8_t> joinWorlds;
};

struct DemoServerData {
  std::vector<ServerListEntry> servers;
  // By room code: the flags byte of the custom option record that room's
  // game server sends at the world entry (bit 0x40: item tiers as stars and
  // the reroll jewel by stars); 0 for a room the ini gives none.
  std::map<uint16_t, uint8_t> roomFlags;
  std::vector<DemoAccount> accounts;
  // The signed file list the update check gets; none (the "no list" answer) when empty.
  DemoUpdatePublication updates;
};

// Reads the text of a demo-server.ini (test::DemoServerIniText writes the
// sample folder's): [Servers] "Room=code,load,name[,flags]" lines; a section
// [Account.<name>] per account with Password= and "Character=name,level,class[,world]"
// lines. False with a reason on a line that does not fit.
bool ReadDemoServerIni(const std::string& text, DemoServerData& out, std::string& error);

// The option blocks the characters saved, by account and character name.
using DemoSavedOptions = std::map<std::string, std::array<uint8_t, 30>>;

// The chat command that levels the hero up: by one, or by the number after it ("/nivel 50").
inline constexpr const char* kDemoLevelUpCommand = "/nivel";
// The highest level a hero reaches.
inline constexpr uint16_t kDemoTopLevel = 400;
// The experience bar of a first entry (halfway into the level) and the one after a level up.
inline constexpr std::array<uint64_t, 2> kDemoEntryExperienceBar = {10000, 15000};
inline constexpr std::array<uint64_t, 3> kDemoLevelUpExperience = {15000, 15000, 21000};

// The answers of one connection to what the client sends, frame by frame.
class DemoRequestReader {
 public:
  enum class Role { kConnectServer, kGameServer, kChatServer };

  DemoRequestReader(Role role, const DemoServerData& data, uint16_t gamePort, const std::array<uint8_t, 5>& version,
                    std::function<void(const std::string&)> log);
  // A hero still in the world as the connection ends leaves it with what he carries.
  ~DemoRequestReader();
  DemoRequestReader(const DemoRequestReader&) = delete;
  DemoRequestReader& operator=(const DemoRequestReader&) = delete;

  // What the server says as the client connects.
  std::vector<Bytes> Welcome();
  // Takes received bytes (scramble already removed) and returns the
  // answers to the whole frames among them; false once the stream holds a
  // byte that starts no frame (the connection should close).
  bool Take(const uint8_t* bytes, size_t size, std::vector<Bytes>& answers);
  // The answers to one frame.
  std::vector<Bytes> Answer(const PeerFrame& frame);
  // Moves the connection's clock to nowMs (milliseconds of any origin,
  // never going back) and returns what the world sends by then unasked.
  std::vector<Bytes> Tick(int64_t nowMs);
  // Where the saved option blocks are kept (not owned), so they outlive the
  // connection; without one the connection keeps its own.
  void KeepOptionsIn(DemoSavedOptions* store) { savedOptions_ = store; }
  // Where what each hero carried as he left the world is kept (not owned),
  // so it outlives the connection; without one the connection keeps its own.
  void KeepHeroSessionsIn(DemoHeroSessions* store) { heroSessions_ = store; }
  // Where the saved helper settings blocks are kept (not owned).
  void KeepHelperBlocksIn(DemoHelperBlocks* store) { helper_.KeepBlocksIn(store); }
  // The monsters stay on their cells (the wall walker still crosses).
  void StopWandering() { world_.StopWandering(); }
  void StopBolts() { world_.StopBolts(); }
  // The javelin thrower steps in this long after the world entry (0: never).
  void SetJavelinsAfterMs(int ms) { world_.SetJavelinsAfterMs(ms); }
  // Rival stands beside the entry cell, to be challenged to the duel.
  void ShowRival(bool on) { world_.ShowRival(on); }
  void ShowQuestElder(bool on) { world_.ShowQuestElder(on); }
  void AnswerGateMoves(bool on) { world_.AnswerGateMoves(on); }
  void ShowQuestMaster(bool on) { world_.ShowQuestMaster(on); }
  void ShowTownCrier(bool on) { world_.ShowTownCrier(on); }
  void ShowDuelKeeper(bool on) { world_.ShowDuelKeeper(on); }
  void ShowEventNpcs(bool on) { eventNpcsIn_ = on; }
  // The game server's welcome refuses the client (a join result other than
  // 1), whose message window then says the connection failed.
  void RefuseJoin(bool on) { refuseJoin_ = on; }
  // The duel keeper's room list opens a while after the first world entry.
  void OpenDuelRooms(bool on, int afterMs = kDemoDuelRoomsAfterMs) {
    duelRoomsIn_ = on;
    duelRoomsAfterMs_ = afterMs;
  }
  // Dead monsters come back this long after their deaths.
  void SetRespawnMs(int ms) { world_.SetRespawnMs(ms); }
  void DropCoinsWhereKilled(bool on) { world_.DropCoinsWhereKilled(on); }
  void SetCrowd(int count) { world_.SetCrowd(count); }
  // Every monster stands this life where a rabbit stands kMonsterLife (DemoWorld::SetMonsterLife).
  void SetMonsterLife(int life) { world_.SetMonsterLife(life); }
  // The money the hero enters the world with.
  void SetHeroMoney(uint64_t money) { heroMoney_ = money; }
  // The life a hero enters the world with (full by default); one who left
  // the world comes back with the life he left with.
  void SetHeroLife(uint32_t life) { heroEntryLife_ = life; }
  // afterMs after the world entry the move to 127.0.0.1:port goes out.
  void SendServerMoveAfter(int afterMs, uint16_t port) {
    moveAfterMs_ = afterMs;
    movePort_ = port;
  }
  // Where the room tickets are kept (not owned), shared by the game and chat connections.
  void KeepRoomTicketsIn(DemoRoomTickets* tickets) {
    social_.UseTickets(tickets);
    chatRoom_.UseTickets(tickets);
  }
  // afterMs after the world entry the demo friend greets the hero (0: never).
  void GreetAfter(int afterMs) { greetAfterMs_ = afterMs; }
  // afterMs after the greeting the second player asks to be the hero's friend (0: never).
  void AskFriendshipAfter(int afterMs) { friendRequestAfterMs_ = afterMs; }
  // Where the server keeps whether the drop command has dropped a game link
  // (not owned): the command drops one link per server run.
  void ShareLinkDrop(bool* dropped) { linkDropped_ = dropped; }
  // Where the server keeps that the next world entry is the reconnect after
  // the dropped link (not owned): the drop sets it, that entry takes it.
  void ShareReconnectDue(bool* due) { reconnectDue_ = due; }
  // True once after the drop command: the connection is to be closed.
  bool TakeLinkDrop() {
    const bool drop = dropAsked_;
    dropAsked_ = false;
    return drop;
  }
  // The chat server's address the rooms are handed out on (empty: none).
  void UseChatAddress(const std::string& address) { social_.UseChatAddress(address); }
  // Where the room the client last chose (at the connect server or by a
  // room switch) is kept (not owned), so the game connection that follows
  // serves that room; without one the connection keeps its own (-1: none).
  void ShareChosenRoom(int* room) { chosenRoom_ = room; }

 private:
  std::vector<Bytes> AnswerConnectServer(const Bytes& body);
  std::vector<Bytes> AnswerGameServer(const PeerFrame& frame);
  std::vector<Bytes> AnswerInWorld(const Bytes& body);
  // The answers of a mixer, after the hero's state line (DemoItemMoves::StateLine) is logged.
  std::vector<Bytes> WithHeroState(std::vector<Bytes> answers);
  std::vector<Bytes> AnswerInWorldRequest(const Bytes& body);
  std::vector<Bytes> AnswerWhisper(const Bytes& body);
  std::vector<Bytes> AnswerCommandLine(const std::string& speaker, const std::string& line);
  // "/nivel" levels the hero up by one, "/nivel N" by N (up to kDemoTopLevel).
  std::vector<Bytes> AnswerLevelCommand(const std::string& line);
  // The hero's experience as the client holds it, then the bounds of his level's bar.
  std::array<uint64_t, 3> HeroExperience() const;
  // The hero and what he carries, kept for his next entry.
  void KeepHero();
  Bytes SheetFiguresFrame(uint32_t life, uint32_t mana) const;
  // What the server works out for the hero as he stands (class, statistics, gear).
  DemoSheetFigures HeroFigures() const;
  // The world's blows of the hero from the damage range his sheet shows now.
  void ArmHero();
  std::vector<Bytes> AnswerSkill(const Bytes& body);
  std::vector<Bytes> AnswerAreaSkill(const Bytes& body);
  std::vector<Bytes> AnswerSkillHits(const Bytes& body);
  // The world's answers to the hero's skill on a key, its skill answer
  // enciphered (the client takes that answer only enciphered).
  std::vector<Bytes> HeroSkill(uint16_t skill, uint16_t key);
  // The base class of the hero in the world (1, a knight's, for one the roster lacks).
  int HeroBaseClass() const;
  // Whether the character is one the account created here (none of its own in the server's data).
  bool CreatedHere(const std::string& name) const;
  // The spell hero's spells and the bow heroes' bow skill in place of the
  // sample's weapon skills, with the hot keys on them unless the character
  // saved its own options.
  void GiveClassSkills(std::vector<Bytes>& answers, bool savedOptions) const;
  // A javelin throw's blow on the hero, and his death when it ends his life.
  std::vector<Bytes> StrikeHero();
  // The hero back to life on the join cell, and who stands around there.
  std::vector<Bytes> ReviveHero();
  // A cast's mana answer (the sample's cost of the skill); false when the mana does not cover it.
  bool SpendManaOn(uint16_t skill, std::vector<Bytes>& answers);
  std::vector<Bytes> EnterWorld(const Bytes& body);
  // The amount taken from the hero's money: the money answer the shops send
  // when it covers the amount, nothing (the money kept) when it does not.
  std::optional<Bytes> PayFromHero(uint32_t amount);
  // noticeBox: whether the entry carries the notice box (a hero that moved
  // servers has read it on the first server already).
  std::vector<Bytes> EnterWorldAs(const std::string& name, const JoinMapFields& where, bool noticeBox = true);
  std::vector<Bytes> AnswerServerMoveAuth(const PeerFrame& frame);
  std::vector<Bytes> AnswerRoomSwitch(int code);
  std::vector<Bytes> KeepOptions(const Bytes& body);
  // Head 0xF1 from the client: the logout request [0xF1, 0x02, kind] gets
  // the logout answer of that kind (0 quit, 1 back to the character
  // selection, 2 back to the server selection; the hero leaves the world for
  // kinds 1 and 2); the client's report of a broken or plain answer
  // [0xF1, 0x0A, code, detail] is logged and gets no answer.
  std::vector<Bytes> AnswerLoginHead(const Bytes& body);
  std::vector<Bytes> AnswerLogOut(const Bytes& body);
  // The hero leaves the world with what he carries (kept for his next
  // entry): nobody strikes, greets or moves him until he enters again.
  void LeaveWorld();
  std::vector<Bytes> AnswerScriptWindowData(const Bytes& body);
  DemoSavedOptions& SavedOptions() { return savedOptions_ != nullptr ? *savedOptions_ : ownOptions_; }
  DemoHeroSessions& HeroSessions() { return heroSessions_ != nullptr ? *heroSessions_ : ownSessions_; }
  int& ChosenRoom() { return chosenRoom_ != nullptr ? *chosenRoom_ : ownChosenRoom_; }

  Role role_;
  const DemoServerData& data_;
  uint16_t gamePort_;
  std::array<uint8_t, 5> version_;
  std::function<void(const std::string&)> log_;
  Bytes stream_;
  const DemoAccount* account_ = nullptr;
  // The logged-in account's characters as this connection changed them.
  std::vector<ListedCharacter> roster_;
  uint8_t sendSerial_ = 0;  // of the enciphered answers of this connection
  // Head and sub-code of the request being answered and of the one before it
  // (a duel command's chat line follows the command's own request).
  std::array<uint8_t, 2> request_{}, previousRequest_{};
  int64_t nowMs_ = 0;
  std::string heroName_;  // of the character in the world
  uint8_t heroStatusFlags_ = 0;  // its control byte of the join-map answer
  uint16_t heroLevel_ = 12;  // raised by each "/nivel", kept for his next entry
  // What his class and level give the hero in the world: his maxima of life, mana, shield and AG.
  test::DemoHeroBuild heroBuild_ = test::DemoHeroBuildOf(12, 0x10);
  uint8_t heroClass_ = 0x10;  // the entered hero's class byte of the character list
  // The valley's world the hero comes back to life in: the one he entered
  // (world 0 is its autumn), the valley's own when he entered beyond it.
  uint8_t revivalWorld_ = kJoinWorld;
  // The hero's experience as the client holds it: the entry's (or the last
  // level up's), and the kills since then (world_.Kills() at that time).
  uint64_t heroExperience_ = test::kSampleHeroExperience;
  uint64_t killsAtExperience_ = 0;
  // The bounds of his level's experience bar: the level's start and the next level's.
  std::array<uint64_t, 2> experienceBar_ = kDemoEntryExperienceBar;
  // When the hero regains life and mana, dies and comes back.
  DemoHeroLife heroLife_;
  DemoWorld world_;
  DemoSavedOptions ownOptions_;
  DemoSavedOptions* savedOptions_ = nullptr;
  DemoHeroSessions ownSessions_;
  DemoHeroSessions* heroSessions_ = nullptr;
  // The cash shop's version announcements and requests.
  DemoInGameShop inGameShop_;
  // The smith's shop: talk, purchases and sales against the hero's money and
  // items (itemMoves_), at the sample folder's prices.
  test::NpcShopCounter npcShop_;
  // The hero's items and money as this server keeps them: the one copy the
  // shop, the vault, the mixers and the pick-ups read and change.
  DemoItemMoves itemMoves_;
  // The vault keeper's vault: talk, item moves with a vault side, money and lock.
  DemoVaultKeeper vaultKeeper_;
  // The castle window's answers, the event entries and the duel with Rival.
  DemoCastleDuelRoad castleRoad_;
  // The siege battle the hero finds in the siege world.
  DemoSiegeBattle siegeBattle_;
  DemoEventNpcs eventNpcs_{log_};
  bool eventNpcsIn_ = false;
  bool refuseJoin_ = false;
  uint64_t heroMoney_ = kHeroMoney;
  uint32_t heroEntryLife_ = kHeroFullLife;
  bool duelRoomsIn_ = false;
  int duelRoomsAfterMs_ = kDemoDuelRoomsAfterMs;
  // The event gatekeeper beside the smith and the blood castle it lets the hero into.
  DemoEventGatekeeper eventGatekeeper_{itemMoves_, world_, log_};
  // The server move this connection sends after the entry (none while moveAfterMs_ is 0).
  int moveAfterMs_ = 0;
  uint16_t movePort_ = 0;
  int64_t moveDueMs_ = -1;
  // The demo friend, her letter, the party and the rooms.
  DemoRoomTickets ownTickets_;
  DemoSocial social_{&ownTickets_, log_};
  DemoChatRoom chatRoom_{&ownTickets_, log_};
  int greetAfterMs_ = 0;
  int friendRequestAfterMs_ = kDemoFriendRequestAfterMs;
  int64_t greetDueMs_ = -1;
  int64_t friendRequestDueMs_ = -1;
  bool ownLinkDropped_ = false;
  bool* linkDropped_ = nullptr;
  bool* reconnectDue_ = nullptr;
  // The world entry being answered is the reconnect after the dropped link.
  bool reconnectEntry_ = false;
  int ownChosenRoom_ = -1;
  int* chosenRoom_ = nullptr;
  bool dropAsked_ = false;
  // The mixer: its talk, the mix box's moves and the mix.
  DemoMixAnswers mixer_{itemMoves_, log_};
  DemoJewelBank jewelBank_{log_};
  DemoJewelMixer jewelMixer_{itemMoves_, log_};
  DemoMixExpansion mixExpansion_{itemMoves_, log_};
  // The announced item, the mount in use and the toggle-ride answer.
  DemoCustomFeatures customFeatures_{log_};
  // The quests are the character's: each hero of the connection keeps his
  // own quest giver's hunt and quest book, made at his first need of them.
  std::map<std::string, DemoQuestGiver> questGivers_;
  DemoQuestElder questElder_{log_};
  std::map<std::string, DemoQuestBook> questBooks_;
  DemoQuestGiver& QuestGiver();
  DemoQuestBook& QuestBook();
  DemoTownCrier townCrier_{log_, [this](uint32_t amount) { return PayFromHero(amount); }};
  DemoGuildManager guildManager_{log_};
  DemoGuildEmblems guildEmblems_{log_};
  DemoSeasonPass seasonPass_{log_};
  DemoDailyReward dailyReward_{log_, [this](uint32_t amount) {
    const uint64_t money = itemMoves_.Money() + amount;
    itemMoves_.SetMoney(money);
    log_("daily reward paid " + std::to_string(amount) + " zen, money " + std::to_string(money));
    return test::MakeMoneyPickUpAnswer(money);
  }};
  DemoPartySearch partySearch_{log_};
  // The collections' and the soul points' chat commands.
  DemoCollectionsAndSoul collectionsAndSoul_{log_};
  // The helper's settings block and its start and stop.
  DemoHelper helper_{log_};
  // The hero's inventory extension pages and their purchase.
  DemoInventoryExtensions extensions_{log_};
  DemoMasterSkills masterSkills_{log_};
  // The hero's free points and statistics, which the points box's commands spend.
  DemoStatPoints statPoints_{log_};
};

// The chat command that drops the hero's game link once.
inline constexpr const char* kDemoLinkDropCommand = "/queda";

// The four codes the demo's server move carries and its second server expects back.
inline constexpr std::array<uint32_t, 4> kDemoServerMoveCodes = {0x4D4F5645u, 0x00000093u, 0x12345678u, 0x0000002Au};

// The join map of the demo server: kJoinWorld at kJoinCellX, kJoinCellY, with kHeroMoney.
JoinMapFields DemoJoinMapWorld();
// Where a server move sets the hero down on the second server: the same
// world, kServerMoveArrivalShift cells west of the join cell.
inline constexpr int kServerMoveArrivalShift = 2;
JoinMapFields DemoServerMoveArrival();
// Whether a frame is the join-map answer (C1, head 0xF3, sub-code 0x03).
bool IsJoinMapAnswer(const Bytes& frame);

// The client's version tag for a "d.dd.dd" version text.
std::array<uint8_t, 5> DemoVersionTag(const std::string& versionText);

class DemoServer {
 public:
  struct Options {
    uint16_t connectPort = 0;  // 0: the system picks
    uint16_t gamePort = 0;     // 0: the first free port of 55901..56000 (scrambled)
    std::string versionText = "1.04.05";
    std::function<void(const std::string&)> log;
    // Answers held back for a while before they go out: a frame's head and
    // sub-code and the wait in milliseconds (a person at the client sees the
    // scene before the answer's window; held join-map answers leave the
    // loading picture on the screen).
    struct Hold {
      uint8_t head = 0;
      uint8_t subCode = 0;
      int milliseconds = 0;
    };
    std::vector<Hold> holds;
    // The monsters wander around their homes.
    bool wander = true;
    // The bolt caster casts its bolt at the hero.
    bool bolts = true;
    // Milliseconds after the world entry when the javelin thrower steps in (0: never).
    int javelinsAfterMs = 0;
    // Rival stands beside the entry cell.
    bool rival = false;
    bool elder = false;
    // Gate moves are answered (off: left unanswered).
    bool gateAnswers = true;
    // The quest master stands north-east of the lucky trader.
    bool questMaster = false;
    // The town crier, whose talk opens the conversation window, stands north of the craftsman.
    bool townCrier = false;
    // The lucky-coin NPC, the Gold Bowman and the Reravor gate keeper stand west of the join cell.
    bool eventNpcs = false;
    // The duel keeper, whose talk opens his room list, stands south-east of the entry cell.
    bool duelKeeper = false;
    // The duel keeper's room list opens unasked as the hero enters, to watch Rival's fight.
    bool duelRooms = false;
    // Milliseconds after the world entry when it opens.
    int duelRoomsAfterMs = kDemoDuelRoomsAfterMs;
    // Milliseconds from a monster's death to its return home.
    int respawnMs = kRespawnMs;
    // The life of each monster where a rabbit stands kMonsterLife (1..kMaxMonsterLife).
    int monsterLife = kMonsterLife;
    // A dead monster's coins fall on its own cell.
    bool coinsWhereKilled = false;
    // Milliseconds after the world entry when the first game server sends
    // the server move to the second listener (0: no second listener, no move).
    int serverMoveAfterMs = 0;
    // The second listener's port (0: the first free scrambled port after the game port's).
    uint16_t movePort = 0;
    // The chat server's port (0: no chat server; the client's rooms use 55980).
    // It listens on 127.0.0.1, or on the first free address of 127.0.0.2 and
    // up when another demo holds that port there.
    uint16_t chatPort = 0;
    // The chat server never takes 127.0.0.1: a demo whose chat server sits on
    // another port (out of the client's reach) still sends its client there,
    // to 55980, with a ticket of its own. Runs side by side keep apart so.
    bool chatOwnAddress = false;
    // Milliseconds after the world entry when the demo friend greets the hero (0: never).
    int greetAfterMs = 0;
    // Milliseconds after the greeting when the second player asks to be the hero's friend (0: never).
    int friendRequestAfterMs = kDemoFriendRequestAfterMs;
    // The shop file server's port (0: no shop file server).
    uint16_t shopPort = 0;
    // The same files over FTP on this port (0: none).
    uint16_t shopFtpPort = 0;
    // Milliseconds between the banner picture's bytes over HTTP (0: sent at once).
    int shopBannerTrickleMs = 0;
    // Sample monsters wandering around the join cell beside the world's own (0..kMaxCrowd).
    int crowd = 0;
    // The money each hero enters the world with.
    uint64_t heroMoney = kHeroMoney;
    // The life each hero enters the world with (his own maximum at most).
    uint32_t heroLife = kHeroFullLife;
    // The game server refuses every client as it connects (join result 0).
    bool refuseJoin = false;
    // Bytes a connection may have waiting to go out; a client that stops
    // reading and runs past this is closed (with a log line), and every
    // other connection goes on being answered.
    size_t sendQueueBytes = 4 * 1024 * 1024;
    // A connection with more than this waiting to go out is not read until
    // its answers drain, so a client that floods requests and never reads
    // costs the others no time.
    size_t readPauseBytes = 64 * 1024;
  };

  DemoServer(DemoServerData data, Options options);
  ~DemoServer();
  DemoServer(const DemoServer&) = delete;
  DemoServer& operator=(const DemoServer&) = delete;

  // Opens both listeners; false (with the reason logged) when one cannot be opened.
  bool Open();
  uint16_t ConnectPort() const { return connectPort_; }
  uint16_t GamePort() const { return gamePort_; }
  // The second game server's port; 0 without a server move.
  uint16_t MovePort() const { return movePort_; }
  // The chat server's port; 0 without one.
  uint16_t ChatPort() const { return chatPort_; }
  // The chat server's loopback address; empty without one.
  const std::string& ChatAddress() const { return chatAddress_; }
  // The shop file server's port; 0 without one.
  uint16_t ShopPort() const { return shopHttp_ != nullptr ? shopHttp_->Port() : 0; }
  uint16_t ShopFtpPort() const { return shopFtp_ != nullptr ? shopFtp_->Port() : 0; }
  // Serves on its own thread until Stop.
  void Start();
  // Serves on the calling thread until Stop or the time limit (0: none).
  void Run(int timeLimitMs = 0);
  void Stop();

 private:
  struct Connection;
  void Log(const std::string& line);
  void OpenChatServer();
  void OpenShopFileServer();

  DemoServerData data_;
  Options options_;
  int connectListener_ = -1;
  int gameListener_ = -1;
  int moveListener_ = -1;
  int chatListener_ = -1;
  uint16_t chatPort_ = 0;
  std::string chatAddress_;
  std::unique_ptr<DemoShopHttp> shopHttp_;
  std::unique_ptr<DemoShopFtp> shopFtp_;
  DemoRoomTickets roomTickets_;
  uint16_t connectPort_ = 0;
  uint16_t gamePort_ = 0;
  uint16_t movePort_ = 0;
  DemoSavedOptions savedOptions_;
  DemoHeroSessions heroSessions_;
  DemoHelperBlocks helperBlocks_;
  // The drop command has closed a game link in this run.
  bool gameLinkDropped_ = false;
  // The next world entry is the reconnect after that drop.
  bool reconnectDue_ = false;
  // The room the client last chose; its game connections serve it.
  int chosenRoom_ = -1;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace qx::demo
