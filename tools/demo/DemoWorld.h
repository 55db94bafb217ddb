// The small world the demo server plays around the hero: where the hero
// joins, the monsters and the NPC it shows there, how they wander, how many
// hits a monster takes and when it comes back. Tests and the sample folder
// read the numbers here.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "tools/demo/DemoTownCrier.h"
#include "tools/writers/CustomFeatureWriter.h"
#include "tools/writers/HeroStateFrameWriter.h"
#include "tools/writers/ItemAnswerWriter.h"
#include "tools/writers/MoveCommandFileWriter.h"
#include "tools/writers/MonsterModelFixtures.h"
#include "tools/writers/PeerFrameTypes.h"
#include "tools/writers/SampleMonsterRecords.h"
#include "tools/writers/SamplePlaces.h"
#include "tools/writers/TerrainFileWriter.h"

namespace qx::demo {

using test::Bytes;

// The key the join result gives the hero.
inline constexpr uint16_t kHeroKey = 0x1234;
// World 1 of the sample folder, on the cell of its hill's foot.
inline constexpr uint8_t kJoinWorld = 1;
inline constexpr uint8_t kJoinCellX = 130;
inline constexpr uint8_t kJoinCellY = 120;
// The hero's money, carried by the join map.
inline constexpr uint32_t kHeroMoney = 125000;
// The entry life that leaves each hero at his own maximum.
inline constexpr uint32_t kHeroFullLife = 0xFFFFFFFFu;

// The sample folder's monster (model "Data/Monster/Monster01.bmd") and its
// smith, the NPC of model test::kSampleNpcModelFile ("Data/Npc/Smith01.bmd");
// the other NPCs are types of their own (test::kSampleNpcs).
inline constexpr uint16_t kMonsterType = test::kSampleMonsterType;
// The valley's boss ("Rei dos Coelhos"), a kind of its own drawn with the
// rabbits' model: the quests that hunt rabbits do not count it.
inline constexpr uint16_t kBossType = test::kSampleBossType;
inline constexpr uint16_t kSmithType = test::kSampleSmith.type;
inline constexpr uint16_t kMixerType = test::kSampleMixer.type;
inline constexpr uint16_t kLuckyTraderType = test::kSampleLuckyTrader.type;

// Someone the viewport shows: key, class number, home cell, facing (1..8).
struct Dweller {
  uint16_t key = 0;
  uint16_t type = 0;
  uint8_t x = 0;
  uint8_t y = 0;
  uint8_t direction = 1;
};
// Three cells from the join cell each; their wander boxes leave the join cell
// free. The first is the valley's boss, the others rabbits.
inline constexpr Dweller kMonsters[] = {
    {1001, kBossType, 133, 120, 7},
    {1002, kMonsterType, 127, 122, 3},
    {1003, kMonsterType, 131, 117, 5},
};
inline constexpr Dweller kSmith = {1100, kSmithType, 127, 117, 3};
// The mixer, away from the smith so that a press names one of them; talking
// to it opens the mix window.
inline constexpr Dweller kMixer = {1102, kMixerType, 133, 123, 7};
// The lucky trader south of the join cell, out of the monsters' wander
// boxes; talking to it raises the lucky trade menu.
inline constexpr Dweller kLuckyTrader = {1103, kLuckyTraderType, 130, 124, 1};
// The jewel mixer between the join cell and the mixer on the screen, on the
// edge of the valley boss's wander box (the boss may pass it), and the reroll
// NPC between the lucky trader and the vault keeper on the screen, on the
// edge of the second monster's box (a wandering monster may pass it); both in
// sight of the join cell (tools/demo/DemoJewelMixer). A cell beside the lucky
// trader would stand in front of him on the screen, its box over his figure,
// and under the quest tracker.
inline constexpr Dweller kJewelMixer = {1105, test::kSampleJewelMixer.type, 132, 122, 1};
inline constexpr Dweller kRerollNpc = {1106, test::kSampleRerollNpc.type, 129, 123, 1};
// The quest giver between the smith and the join cell, apart from every NPC
// on the screen so that a press names her alone; the wandering monsters step
// round her cell (tools/demo/DemoQuestGiver).
inline constexpr Dweller kQuestGiver = {1107, test::kSampleQuestGiver.type, 129, 117, 3};
// The craftsman west of the lucky trader, in sight of the join cell; talking
// to him opens the mix expansion (tools/demo/DemoMixExpansion).
inline constexpr Dweller kCraftsman = {1108, test::kSampleCraftsman.type, 127, 124, 1};
// NPC 247 south-west of the vault keeper, five cells from the join cell and
// out of the monsters' wander boxes, dressed by the sample's
// Data/Engine/npc247.json (tools/writers/CustomFeatureWriter). One cell west
// of the vault keeper he stood in front of her on the screen (x up, y down)
// and a click on her talked to him; here the nearest figure in front of her,
// the second wanderer two cells east, stands clear of her body.
inline constexpr Dweller kNpc247 = {1109, 247, test::kSampleNpc247X, test::kSampleNpc247Y, 3};
// The elder two cells north of the lucky trader, out of the monsters' wander
// boxes, high on the right of the screen and far from the ground the other
// runs press beside the hero; talking to him shows the classic quest he gives
// (tools/demo/DemoQuestElder). No NPC stands in front of him on the screen,
// nor he in front of one: a cell beside the mixer on the camera's side (x up,
// y down) put his box over the mixer's figure, so a click on the mixer's body
// talked to him. He stands there only with the server's --elder on (the
// README run).
inline constexpr Dweller kQuestElder = {1110, test::kSampleQuestElder.type, 130, 126, 1};
// The quest master north-east of the lucky trader, out of the monsters' wander
// boxes, high on the screen; talking to him lists his quests of the quest
// book, which the NPC quest dialog shows (tools/demo/DemoQuestBook). He
// stands there only with the server's --quest-master on (the README run).
inline constexpr Dweller kQuestMaster = {1120, test::kSampleQuestMaster.type, 132, 125, 1};
// The town crier north of the craftsman, out of the monsters' wander boxes, high
// on the screen; talking to him opens the sample's conversation window
// (tools/demo/DemoTownCrier). He stands there only with the server's --town-crier on
// (the README run).
inline constexpr Dweller kTownCrier = {kDemoTownCrierKey, test::kSampleTownCrier.type, kDemoTownCrierX, kDemoTownCrierY, 1};
// The duel keeper south-east of the join cell, out of the monsters' wander boxes;
// talking to him opens the duel room list (tools/demo/DemoCastleDuelRoad).
// He stands there only with the server's --duel-keeper on (the README run).
inline constexpr uint16_t kDemoDuelKeeperKey = 1123;
inline constexpr Dweller kDuelKeeper = {kDemoDuelKeeperKey, test::kSampleDuelKeeper.type, 134, 117, 1};
// A monster that walks to and fro across the sample world's wall (column
// test::kSampleWallX): from its home west of the wall to kWallWalkerFarX east
// of it and back, every kWallWalkEveryMs; the client plans the way round.
inline constexpr Dweller kWallWalker = {1004, kMonsterType, 136, 121, 3};
inline constexpr uint8_t kWallWalkerFarX = 140;
inline constexpr int kWallWalkEveryMs = 3500;

// The valley's boss, the first monster (kBossType): its damage board (0xF3/0xE3), which
// brings up the client's boss bar and "Top Dano", carries its own life and
// the damage each hero dealt to that life; the server sends it at the world
// entry, after every blow on it (its death's at life 0) and when it stands
// at home again with full life and nobody's damage.
inline constexpr uint16_t kBossKey = 1001;

// The bolt caster: while it lives, the first monster casts skill kBoltSkill
// on the hero every kBoltCastEveryMs (the first that long after the world
// entry); its attack draws a lightning bolt from it to the hero.
inline constexpr uint16_t kBoltCasterKey = 1001;
inline constexpr uint16_t kBoltSkill = 3;
inline constexpr int kBoltCastEveryMs = 4000;

// The javelin thrower, another of the sample monsters: only when armed
// (SetJavelinsAfterMs), that long after the world entry it steps into the
// viewport on its cell, out of everyone's wander box, and from then on casts
// skill kJavelinSkill on the hero every kJavelinThrowEveryMs. Its attack
// throws three javelins that rise, turn and fly at the hero and burst on it
// in pounding balls, each throw a blow of its own monster record on the hero.
// It never walks; like the wall walker it takes blows as the other monsters
// do, and is back on its cell kRespawnMs after its death. Its cell, two west
// of the join cell, keeps clear of every NPC (none within a cell of it, none
// two cells in front of or behind it on the screen), so a press on an NPC
// never lands on it; the second wanderer steps round it.
// A kind of its own ("Lanceiro" in the sample's names), drawn with the rabbits' model.
inline constexpr uint16_t kJavelinThrowerType = test::kSampleJavelinThrowerType;
inline constexpr Dweller kJavelinThrower = {1005, kJavelinThrowerType, 128, 120, 3};
inline constexpr uint16_t kJavelinSkill = 45;
inline constexpr int kJavelinThrowEveryMs = 3000;
// Each throw is a blow of the thrower's monster record (SampleMonsterBlow).

// The warp list's "Margem Leste": the valley's east bank, beyond the wall.
inline constexpr uint8_t kEastBankX = 143;
inline constexpr uint8_t kEastBankY = 121;
// The notice kind of a refused warp's reason: a system line of the chat.
inline constexpr uint8_t kRefusalNoticeKind = 1;
// The warp number of the teleport answer that refuses a gate move.
inline constexpr uint16_t kGateRefusalWarp = 1;

// A monster stays within this many cells of its home (each way).
inline constexpr int kWanderReach = 2;
// Its first walk comes this long after the world entry (the k-th monster
// kWanderStaggerMs × k later), then every kWanderEveryMs to
// kWanderEveryMs + kWanderSpreadMs; a walk is one to three cells.
inline constexpr int kWanderEveryMs = 2000;
inline constexpr int kWanderStaggerMs = 600;
inline constexpr int kWanderSpreadMs = 1500;
// A monster has kMonsterLife (unless SetMonsterLife gives another); the
// hero's blow on it is a roll in his damage range (the one his sheet shows,
// SetHeroDamage) less the defence of its monster record, at least 1; a world
// not told the hero's range strikes with the sample hero's. kRespawnMs after its death it stands at home again.
inline constexpr int kMonsterLife = test::kSampleMonsterRecords[0].life;
inline constexpr int kRespawnMs = 5000;
// The fort's guards are its bosses: they stand four of a rabbit's lives, so
// the hero's first blow brings up their damage board and boss bar.
inline constexpr int kFortGuardLife = 4 * kMonsterLife;
// The whole life of a monster of that type when each monster stands `life`
// (a rabbit's by default): the fort's guards stand four of them.
constexpr int MonsterLifeOf(uint16_t type, int life = kMonsterLife) {
  return type == test::kSampleFortGuardType ? kFortGuardLife / kMonsterLife * life : life;
}
// The most life SetMonsterLife (the server's --monster-life) gives a monster.
inline constexpr int kMaxMonsterLife = 1000000;
// The experience the killing blow earns the hero.
inline constexpr uint64_t kKillExperience = 1250;

// A dead monster leaves kCoinValue zen on the ground, its amount in the
// item bytes: on its cell when nobody stands on or beside it (no NPC, no
// monster's home, no living monster) nor two cells off on the camera's side
// (x up, y down), else on the nearest cell within kCoinReach that is so
// clear (a press there finds the coins, not whoever stands in front of them
// on the screen; the monster never comes back onto them); coin
// keys count up from kFirstCoinKey. A pick-up of a coin adds it to the
// hero's money. The wandering monsters step round the coins.
inline constexpr uint16_t kFirstCoinKey = 200;
inline constexpr uint32_t kCoinValue = 500;
inline constexpr int kMoneyItemType = 7183;
inline constexpr int kCoinReach = 3;

// A crowd of the sample monster (SetCrowd, the server's --crowd option):
// keys count up from kFirstCrowdKey, homes fill square rings around the join
// cell from ring kCrowdFirstRing out, every other ring and every other cell
// of a ring (their wander boxes clear of the world's own dwellers', of the
// wall and of the wall walker's way), and they wander, take blows and
// respawn as the three monsters do. At most kMaxCrowd.
inline constexpr uint16_t kFirstCrowdKey = 2000;
inline constexpr int kCrowdFirstRing = 6;
inline constexpr int kMaxCrowd = 300;
// Viewport records of one crowd frame (a short frame holds this many).
inline constexpr size_t kCrowdRecordsPerFrame = 16;

// One connection's world: the monsters' cells, life and clocks. Times are
// the caller's milliseconds (any origin, never going back).
class DemoWorld {
 public:
  explicit DemoWorld(std::function<void(const std::string&)> log);

  // The viewport create answer of the monsters and the smith; their clocks
  // start at nowMs. A join in a world of the sample's places (test::SamplePlaces)
  // shows that place's own dwellers and event state instead.
  std::vector<Bytes> Enter(int64_t nowMs, int world = kJoinWorld);
  bool Entered() const { return entered_; }
  // The hero left the world (back to the character selection): world
  // requests go unanswered and nobody casts, throws or walks at him until
  // the next Enter.
  void Leave();
  // What is due by nowMs: a monster's walk (its movement answer), a
  // respawn (the dead body leaves the viewport, the monster enters it at
  // home), the armed javelin thrower's entry.
  std::vector<Bytes> Tick(int64_t nowMs);
  // The hero's blow on a key: the damage answer, and the death answer with
  // the blow that ends its life. Nothing for a key that is not a living
  // monster of the viewport (the wanderers, the wall walker, the javelin
  // thrower once it stepped in).
  std::vector<Bytes> Attack(uint16_t key, int64_t nowMs);
  // The hero's skill on a key: the skill answer (success on a living
  // monster; plain, as BoltCasts), then the blow's answers as Attack gives them.
  std::vector<Bytes> SkillHit(uint16_t skill, uint16_t key, int64_t nowMs);
  // Called with the monster type and the world of each kill; what it gives
  // (a quest's new counts, say) follows the kill's answers.
  void OnKill(std::function<std::vector<Bytes>(uint16_t type, int world)> hook) { onKill_ = std::move(hook); }

  // The bolt caster's skill answers due by nowMs (plain frames: the skill
  // answer is read only enciphered, so the caller enciphers them).
  std::vector<Bytes> BoltCasts(int64_t nowMs);
  // The javelin thrower's skill answers due by nowMs (plain frames, as BoltCasts).
  std::vector<Bytes> JavelinThrows(int64_t nowMs);
  // The damage of one throw of the javelin thrower on a hero of that
  // defence, its roll from the world's generator.
  uint32_t MonsterBlow(int heroDefense);
  // The damage range of the hero's blows from now on (his sheet's).
  void SetHeroDamage(int damageMin, int damageMax);

  // The hero's pick-up of coins by key: they leave the viewport, their value
  // goes into money and the money answer follows; the refusal for a key
  // that lies nowhere.
  std::vector<Bytes> PickUp(uint16_t key, uint64_t& money);
  // Where the coins of a death on the cell fall (see kCoinValue).
  void CoinCell(uint8_t x, uint8_t y, uint8_t& coinX, uint8_t& coinY) const;
  // The hero's gate move: the teleport answer to the gate's exit cell and
  // the viewport of who stands around there again. A gate the hero's world
  // lacks is refused as a server refuses a move: the teleport answer puts
  // the hero back on his own cell (which ends the client's wait for the
  // move), with who stands around him.
  std::vector<Bytes> GateMove(uint16_t gate);
  // The hero walked to (or entered on) that cell.
  void HeroAt(uint8_t x, uint8_t y);
  // The cell the hero stands on: where he last walked, entered or was moved.
  std::pair<uint8_t, uint8_t> HeroCell() const { return {heroX_, heroY_}; }
  // Off: gate moves go unanswered, as by a server that lost the request.
  void AnswerGateMoves(bool on) { gateAnswers_ = on; }
  // A warp list request (0x8E): the valley's places move the hero there, the
  // sample folder's other places (test::SamplePlaces) into their worlds with
  // the world-change teleport, their monsters and the event state their
  // worlds show; the valley's monsters wait for the hero's return. A warp the
  // list lacks, or whose level the hero has not reached, is refused with a
  // system notice (kind kRefusalNoticeKind) that says why.
  // An event's entry warps the hero whatever its level (the default).
  std::vector<Bytes> Warp(uint16_t destination, int heroLevel = std::numeric_limits<int>::max());
  // The hero came back to life on the join cell (after his death): the
  // valley's viewport, the coins and the items lying there, as after a warp
  // back into the valley (the revival cleared the client's viewport).
  std::vector<Bytes> HeroRevived();
  // The name the boss's damage board gives the hero's blows (the entering hero's).
  void SetHeroName(std::string name) { heroName_ = std::move(name); }
  // The boss's damage board as the boss stands now (see kBossKey).
  Bytes BossBoard() const;
  // How many monsters the hero killed on this connection.
  uint64_t Kills() const { return kills_; }
  // The world the hero stands in.
  int HeroWorld() const;
  // The place beyond the valley the hero stands in; null in the valley.
  const test::SamplePlace* Place() const;

  // No monster walks from now on (the wall walker still crosses).
  void StopWandering() { wander_ = false; }
  // The bolt caster casts nothing.
  void StopBolts() { bolts_ = false; }
  // The javelin thrower steps in this long after the world entry (0: never, the default).
  void SetJavelinsAfterMs(int ms) { javelinsAfterMs_ = ms; }
  bool JavelinThrowerIn() const { return javelinThrowerIn_; }
  // The duel road's second player Rival stands one cell east of the entry
  // cell, facing the hero's entry direction (off by default).
  void ShowRival(bool on) { rival_ = on; }
  // The elder (kQuestElder) stands in the world only when asked.
  void ShowQuestElder(bool on) { elder_ = on; }
  bool QuestElderIn() const { return elder_; }
  // The quest master (kQuestMaster) stands in the world only when asked.
  void ShowQuestMaster(bool on) { questMaster_ = on; }
  bool QuestMasterIn() const { return questMaster_; }
  // The town crier (kTownCrier) stands in the world only when asked.
  void ShowTownCrier(bool on) { townCrier_ = on; }
  bool TownCrierIn() const { return townCrier_; }
  // The duel keeper (kDuelKeeper) stands in the world only when asked.
  void ShowDuelKeeper(bool on) { duelKeeper_ = on; }
  bool DuelKeeperIn() const { return duelKeeper_; }
  // A dead monster stands at home again this long after its death (kRespawnMs
  // unless set).
  void SetRespawnMs(int ms) { respawnMs_ = ms; }
  // Every monster stands `life` (1..kMaxMonsterLife) where a rabbit stands
  // kMonsterLife, the fort's guards four of it (MonsterLifeOf), from now on:
  // a target that outlives many blows. Those standing get their new whole life.
  void SetMonsterLife(int life);
  // The whole life of a monster of that type in this world.
  int WholeLifeOf(uint16_t type) const { return MonsterLifeOf(type, monsterLife_); }
  // A dead monster's coins fall on the cell it died on, whoever stands near
  // (its return home puts it on them again).
  void DropCoinsWhereKilled(bool on) { coinsWhereKilled_ = on; }
  // Adds count crowd monsters (cut to kMaxCrowd) before the world entry.
  void SetCrowd(int count);

  struct Coin {
    uint16_t key = 0;
    uint8_t x = 0;
    uint8_t y = 0;
    int world = kJoinWorld;
  };
  std::span<const Coin> Coins() const { return coins_; }
  // An item the hero dropped: it lies on its cell under a new key (counted
  // with the coins' keys); the answer is the item viewport with the fresh
  // drop mark.
  Bytes PutOnGround(uint8_t x, uint8_t y, const test::ItemBytes12& item);
  // A dropped item by its key; false when none lies there under that key.
  bool FindGroundItem(uint16_t key, test::ItemBytes12& item) const;
  // Takes it off the ground: the answer is the item viewport's removal.
  Bytes LiftGroundItem(uint16_t key);
  // Takes the amount from the hero's money: the money answer, or none when
  // the money does not cover it.
  std::optional<Bytes> Pay(uint64_t amount, uint64_t& money);

  struct Monster {
    Dweller home;
    uint8_t x = 0;
    uint8_t y = 0;
    int life = kMonsterLife;
    // The life it stands when whole (WholeLifeOf its type).
    int wholeLife = kMonsterLife;
    bool dead = false;
    int64_t nextWalkMs = 0;
    int64_t respawnMs = 0;
  };
  std::span<const Monster> Monsters() const { return monsters_; }
  const Monster& WallWalker() const { return walker_; }

 private:
  // The teleport answer and the viewport that comes back after it.
  std::vector<Bytes> MoveHeroTo(uint16_t warp, uint8_t x, uint8_t y, uint8_t world = kJoinWorld);
  // Who stands around the hero back in the valley, with the coins and items lying there.
  std::vector<Bytes> BackInTheValley();
  // The same into a place beyond the valley.
  std::vector<Bytes> MoveHeroToPlace(const test::SamplePlace& place);
  // The place's dwellers take the valley's monsters' stead (kept for the return).
  void TakeInPlace(const test::SamplePlace& place);
  // The viewport of the place's dwellers and its event state.
  std::vector<Bytes> PlaceViewport(const test::SamplePlace& place) const;
  // Whether someone stands on the cell, beside it or in front of it on the
  // screen: an NPC, a monster's home, a living monster.
  bool Crowded(int x, int y) const;
  // The monster viewport of everyone alive around the hero: the world's own
  // dwellers, then the crowd, in short frames.
  std::vector<Bytes> StandingAround() const;
  Bytes Walk(Monster& monster);
  // A monster of that home on that cell with its whole life.
  Monster Whole(const Dweller& home, uint8_t x, uint8_t y) const;
  // The monster of the viewport under the key; null for anyone else.
  Monster* Shown(uint16_t key);
  // A dead monster's way back home once its time came: its body leaves the viewport, it enters at home.
  void Respawn(Monster& monster, int64_t nowMs, std::vector<Bytes>& answers);
  Bytes StrideAcrossTheWall();
  // The valley's boss, in the valley or waiting there while the hero is away; null without one.
  const Monster* ValleyBoss() const;
  // A blow of the hero's on the boss: his row of its board grows, the board follows.
  void DamageTheBoss(uint32_t damage, std::vector<Bytes>& answers);
  uint32_t Random();

  std::function<void(const std::string&)> log_;
  std::function<std::vector<Bytes>(uint16_t type, int world)> onKill_;
  std::vector<Monster> monsters_;
  // The place the hero is in (null: the valley) and the valley's monsters meanwhile.
  const test::SamplePlace* place_ = nullptr;
  std::vector<Monster> valleyMonsters_;
  // The valley's world the hero stands in (the valley, or its autumn copy)
  // and his cell.
  uint8_t valleyWorld_ = kJoinWorld;
  uint8_t heroX_ = kJoinCellX, heroY_ = kJoinCellY;
  bool gateAnswers_ = true;
  int64_t nextBoltMs_ = 0;
  int javelinsAfterMs_ = 0;
  bool rival_ = false;
  bool elder_ = false;
  bool questMaster_ = false;
  bool townCrier_ = false;
  bool duelKeeper_ = false;
  int64_t nextJavelinMs_ = -1;
  bool javelinThrowerIn_ = false;
  uint64_t kills_ = 0;
  std::string heroName_;
  // Who dealt how much of the damage to the boss's present life.
  std::vector<std::pair<std::string, uint32_t>> bossDamage_;
  Monster walker_;
  Monster thrower_;
  std::vector<Coin> coins_;
  struct GroundItem {
    uint16_t key = 0;
    uint8_t x = 0, y = 0;
    test::ItemBytes12 item{};
  };
  std::vector<GroundItem> ground_;
  uint16_t nextCoinKey_ = kFirstCoinKey;
  bool wander_ = true;
  bool bolts_ = true;
  int respawnMs_ = kRespawnMs;
  int monsterLife_ = kMonsterLife;
  bool coinsWhereKilled_ = false;
  bool entered_ = false;
  uint32_t random_ = 0x2545F491u;
  // The blows' rolls have a generator of their own, so the walks stay as they were.
  uint32_t blowRandom_ = 0x9E3779B9u;
  uint32_t heroBlowRandom_ = 0x6A09E667u;
  int heroDamageMin_ = test::kSampleHeroDamageMin, heroDamageMax_ = test::kSampleHeroDamageMax;
  // The hero's blow on the monster, a roll of his range less its record's defence.
  int HeroBlow(const Monster& monster);
};

// The cells of the valley's NPCs, every one that may stand there (the elder,
// the quest master, the town crier and the event NPCs with them): no monster
// steps on one of them or beside it.
std::vector<std::pair<uint8_t, uint8_t>> ValleyNpcCells();

// The map's spot-marker list of the join world in one chunk: the smith's
// place (an NPC) and the field the monsters wander in.
Bytes MakeDemoSpotMarkers();

}  // namespace qx::demo
