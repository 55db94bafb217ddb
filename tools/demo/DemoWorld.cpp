#include "tools/demo/DemoWorld.h"
#include "tools/demo/DemoEventGatekeeper.h"
#include "tools/demo/DemoEventNpcs.h"
#include "tools/demo/DemoVaultKeeper.h"

#include "tools/writers/SpotMarkerFrameWriter.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include "tools/writers/BossBoardFrameWriter.h"
#include "tools/writers/ChatFrameWriter.h"
#include "tools/writers/CastleDuelFrameWriter.h"
#include "tools/writers/EventStateFrameWriter.h"
#include "tools/writers/GameDataTableWriter.h"
#include "tools/writers/HeroStateFrameWriter.h"
#include "tools/writers/ItemAnswerWriter.h"
#include "tools/writers/MoveCombatFrameWriter.h"
#include "tools/writers/ViewportFrameWriter.h"
#include "tools/demo/DemoCastleDuelRoad.h"

namespace qx::demo {

namespace {

// Rival: the hero's class, turned to face the entry direction 3.
constexpr uint8_t kRivalClassByte = 0x20;
constexpr uint8_t kRivalDirection = 7;
// Rival wears the sample folder's spark wing (group 12, index 183, a custom
// item of its pack, tools/sample/SampleWingEffects), whose built-in sparks
// orbit its edges and whose beams join its shoulders to them.
constexpr int kRivalWingItemType = test::kSampleSparkWingItemType;

// Step codes 0..7 (dx, dy) as the move request and answer count them.
constexpr int kStepX[8] = {-1, 0, 1, 1, 1, 0, -1, -1};
constexpr int kStepY[8] = {-1, -1, -1, 0, 1, 1, 1, 0};

std::string CellText(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

test::ViewportMonster ViewportRecord(const Dweller& dweller, uint8_t x, uint8_t y) {
  test::ViewportMonster record;
  record.key = dweller.key;
  record.isNew = true;
  record.type = dweller.type;
  record.x = record.tx = x;
  record.y = record.ty = y;
  record.direction = dweller.direction;
  return record;
}

// records cut into viewport frames of kCrowdRecordsPerFrame records at most,
// so no frame outgrows its one-byte size or count.
template <typename Record, typename Writer>
std::vector<Bytes> ViewportFrames(const std::vector<Record>& records, Writer write) {
  std::vector<Bytes> frames;
  for (size_t first = 0; first < records.size(); first += kCrowdRecordsPerFrame) {
    const size_t last = std::min(records.size(), first + kCrowdRecordsPerFrame);
    frames.push_back(write(std::vector<Record>(records.begin() + static_cast<std::ptrdiff_t>(first),
                                               records.begin() + static_cast<std::ptrdiff_t>(last))));
  }
  return frames;
}

std::vector<Bytes> MonsterViewportFrames(const std::vector<test::ViewportMonster>& records) {
  return ViewportFrames(records, [](const std::vector<test::ViewportMonster>& part) {
    return test::MakeMonsterViewport(part);
  });
}

// The life bar of a living monster: what is left of its whole life.
test::HealthBarRecord LifeBarRecord(const DemoWorld::Monster& monster) {
  const int whole = monster.wholeLife;
  test::HealthBarRecord bar;
  bar.key = monster.home.key;
  bar.lifePercent = static_cast<uint8_t>(monster.life * 100 / whole);
  bar.life = static_cast<uint32_t>(monster.life);
  bar.maxLife = static_cast<uint32_t>(whole);
  return bar;
}
Bytes LifeBar(const DemoWorld::Monster& monster) { return test::MakeHealthBarFrame({LifeBarRecord(monster)}); }

// The lives of the monsters the hero is shown, as a server reports those in
// view: the pointer's bar over one reads its life before the first blow as
// after it. A C1 frame holds 17 records.
constexpr size_t kLifeBarsPerFrame = 17;
std::vector<Bytes> LifeBarFrames(std::span<const DemoWorld::Monster> monsters,
                                 std::initializer_list<const DemoWorld::Monster*> others = {}) {
  std::vector<test::HealthBarRecord> records;
  for (const DemoWorld::Monster& monster : monsters)
    if (!monster.dead) records.push_back(LifeBarRecord(monster));
  for (const DemoWorld::Monster* other : others)
    if (other != nullptr && !other->dead) records.push_back(LifeBarRecord(*other));
  std::vector<Bytes> frames;
  for (size_t first = 0; first < records.size(); first += kLifeBarsPerFrame) {
    const size_t last = std::min(records.size(), first + kLifeBarsPerFrame);
    frames.push_back(test::MakeHealthBarFrame(std::vector<test::HealthBarRecord>(
        records.begin() + static_cast<std::ptrdiff_t>(first), records.begin() + static_cast<std::ptrdiff_t>(last))));
  }
  return frames;
}

// The event state a place's world waits for after the hero's arrival: the
// fort's timer (its first stage, ten minutes left) with the rain's weather
// code, the temple's match state.
constexpr uint32_t kFortTimeLeftMs = 600000;
constexpr uint8_t kFortRain = 1;
// The temple's match opens: its system window and starting sound.
constexpr uint8_t kTempleMatchOpen = 1;
std::vector<Bytes> EventStateOf(const test::SamplePlace& place) {
  if (place.world == test::kSampleFortWorld) return {test::MakeFortTimerFrame(1, kFortTimeLeftMs, kFortRain)};
  if (place.world == test::kSampleTempleWorld) return {test::MakeTempleMatchFrame(kTempleMatchOpen)};
  return {};
}

}  // namespace

DemoWorld::DemoWorld(std::function<void(const std::string&)> log) : log_(std::move(log)) {
  for (const Dweller& home : kMonsters) monsters_.push_back(Whole(home, home.x, home.y));
}

DemoWorld::Monster DemoWorld::Whole(const Dweller& home, uint8_t x, uint8_t y) const {
  Monster monster;
  monster.home = home;
  monster.x = x;
  monster.y = y;
  monster.life = monster.wholeLife = WholeLifeOf(home.type);
  return monster;
}

void DemoWorld::SetMonsterLife(int life) {
  monsterLife_ = std::clamp(life, 1, kMaxMonsterLife);
  for (std::vector<Monster>* group : {&monsters_, &valleyMonsters_})
    for (Monster& monster : *group)
      if (!monster.dead) monster.life = monster.wholeLife = WholeLifeOf(monster.home.type);
  for (Monster* one : {&walker_, &thrower_})
    if (!one->dead) one->life = one->wholeLife = WholeLifeOf(one->home.type);
}

// The world's own dwellers that never wander (the NPCs, the wall walker's
// and the javelin thrower's homes).
std::vector<Dweller> StandingDwellers() {
  return {kSmith,     kVaultKeeper, kMixer,  kLuckyTrader, kJewelMixer,  kRerollNpc,  kWallWalker,     kJavelinThrower,
          kQuestGiver, kCraftsman,  kNpc247, kQuestElder,  kQuestMaster, kEventGatekeeper, kTownCrier, kDuelKeeper};
}

std::vector<std::pair<uint8_t, uint8_t>> ValleyNpcCells() {
  std::vector<std::pair<uint8_t, uint8_t>> cells;
  for (const Dweller& d : StandingDwellers())
    if (d.key != kWallWalker.key && d.key != kJavelinThrower.key) cells.emplace_back(d.x, d.y);
  for (const auto& cell : DemoEventNpcs::Cells()) cells.push_back(cell);
  return cells;
}

void DemoWorld::SetCrowd(int count) {
  count = std::clamp(count, 0, kMaxCrowd);
  // The world's own dwellers, whose cells and wander boxes a crowd home keeps clear of.
  std::vector<Dweller> others = StandingDwellers();
  for (const Monster& monster : monsters_) others.push_back(monster.home);
  for (const auto& [x, y] : DemoEventNpcs::Cells()) others.push_back({0, 0, x, y});
  const auto clear = [&](int x, int y) {
    // The wall and the wall walker's way east of the join cell stay free.
    if (x >= kWallWalker.x - 1 && x <= kWallWalkerFarX + 1 && y >= test::kSampleWallTopY - 1 &&
        y <= test::kSampleWallBottomY + 1)
      return false;
    const bool apart = std::all_of(others.begin(), others.end(), [&](const Dweller& d) {
      return std::max(std::abs(x - d.x), std::abs(y - d.y)) > 2 * kWanderReach;
    });
    return apart && x > kWanderReach && y > kWanderReach && x < 255 - kWanderReach && y < 255 - kWanderReach;
  };
  uint16_t key = kFirstCrowdKey;
  for (int ring = kCrowdFirstRing; count > 0 && ring < 120; ++ring) {
    for (int dy = -ring; dy <= ring && count > 0; ++dy) {
      for (int dx = -ring; dx <= ring && count > 0; ++dx) {
        // Every other cell of a ring, every other ring: each home keeps a
        // free cell beside it to walk to.
        if ((std::abs(dx) != ring && std::abs(dy) != ring) || ring % 2 != 0 || (dx + dy) % 2 != 0) continue;
        const int x = kJoinCellX + dx;
        const int y = kJoinCellY + dy;
        if (!clear(x, y)) continue;
        const Dweller home{key++, kMonsterType, static_cast<uint8_t>(x), static_cast<uint8_t>(y),
                           static_cast<uint8_t>(1 + (key % 8))};
        monsters_.push_back(Whole(home, home.x, home.y));
        --count;
      }
    }
  }
}

uint32_t DemoWorld::MonsterBlow(int heroDefense) {
  blowRandom_ ^= blowRandom_ << 13;
  blowRandom_ ^= blowRandom_ >> 17;
  blowRandom_ ^= blowRandom_ << 5;
  // A roll in 0..32767, the range the game's generator gives.
  return test::SampleMonsterBlow(test::SampleMonsterRecordOf(kJavelinThrowerType), heroDefense, blowRandom_ >> 17);
}

void DemoWorld::SetHeroDamage(int damageMin, int damageMax) {
  heroDamageMin_ = std::max(0, damageMin);
  heroDamageMax_ = std::max(heroDamageMin_, damageMax);
}

int DemoWorld::HeroBlow(const Monster& monster) {
  heroBlowRandom_ ^= heroBlowRandom_ << 13;
  heroBlowRandom_ ^= heroBlowRandom_ >> 17;
  heroBlowRandom_ ^= heroBlowRandom_ << 5;
  const int defense = test::SampleMonsterRecordOf(monster.home.type).defense;
  // A blow that lands always takes something off.
  return std::max<int>(1, static_cast<int>(test::SampleBlow(heroDamageMin_, heroDamageMax_, defense, heroBlowRandom_ >> 17)));
}

uint32_t DemoWorld::Random() {
  // xorshift32: the same walks on every run.
  random_ ^= random_ << 13;
  random_ ^= random_ >> 17;
  random_ ^= random_ << 5;
  return random_;
}

std::vector<Bytes> DemoWorld::Enter(int64_t nowMs, int world) {
  if (place_ != nullptr) {
    monsters_ = std::move(valleyMonsters_);
    place_ = nullptr;
  }
  for (size_t k = 0; k < monsters_.size(); ++k) {
    Monster& monster = monsters_[k];
    monster = Whole(monster.home, monster.home.x, monster.home.y);
    monster.nextWalkMs = nowMs + kWanderEveryMs + kWanderStaggerMs * static_cast<int64_t>(k % 8) +
                         static_cast<int64_t>(k / 8) * kWanderStaggerMs / 8;
  }
  bossDamage_.clear();
  walker_ = Whole(kWallWalker, kWallWalker.x, kWallWalker.y);
  walker_.nextWalkMs = nowMs + kWallWalkEveryMs;
  thrower_ = Whole(kJavelinThrower, kJavelinThrower.x, kJavelinThrower.y);
  nextBoltMs_ = nowMs + kBoltCastEveryMs;
  nextJavelinMs_ = javelinsAfterMs_ > 0 ? nowMs + javelinsAfterMs_ : -1;
  javelinThrowerIn_ = false;
  entered_ = true;
  valleyWorld_ = world == 0 ? 0 : kJoinWorld;
  HeroAt(kJoinCellX, kJoinCellY);
  // A hero who joins in a place beyond the valley meets that place's own
  // dwellers; the valley's wait for the hero's first warp there.
  if (const test::SamplePlace* place = test::FindSamplePlaceOfWorld(world)) {
    TakeInPlace(*place);
    log_("viewport: the " + std::to_string(monsters_.size()) + " dwellers of world " + std::to_string(place->world) +
         " (" + place->name + ") around " + CellText(place->x, place->y));
    return PlaceViewport(*place);
  }
  log_("viewport: " + std::to_string(monsters_.size()) + " monsters, the smith and the wall walker around " +
       CellText(kJoinCellX, kJoinCellY));
  return StandingAround();
}

const test::SamplePlace* DemoWorld::Place() const { return place_; }

void DemoWorld::TakeInPlace(const test::SamplePlace& place) {
  if (place_ == nullptr) valleyMonsters_ = std::move(monsters_);
  place_ = &place;
  HeroAt(place.x, place.y);
  monsters_.clear();
  for (const test::SamplePlaceMonster& m : place.monsters) {
    const Dweller home{m.key, m.type, m.x, m.y, m.direction};
    monsters_.push_back(Whole(home, m.x, m.y));
  }
}

std::vector<Bytes> DemoWorld::PlaceViewport(const test::SamplePlace& place) const {
  std::vector<test::ViewportMonster> records;
  for (const Monster& monster : monsters_) records.push_back(ViewportRecord(monster.home, monster.x, monster.y));
  std::vector<Bytes> answers{test::MakeMonsterViewport(records)};
  for (Bytes& bars : LifeBarFrames(monsters_)) answers.push_back(std::move(bars));
  for (Bytes& state : EventStateOf(place)) answers.push_back(std::move(state));
  return answers;
}

std::vector<Bytes> DemoWorld::StandingAround() const {
  // The world's own dwellers first, then the crowd in frames of its own.
  std::vector<test::ViewportMonster> records;
  std::vector<test::ViewportMonster> crowd;
  for (const Monster& monster : monsters_) {
    if (monster.dead) continue;
    (monster.home.key < kFirstCrowdKey ? records : crowd).push_back(ViewportRecord(monster.home, monster.x, monster.y));
  }
  records.push_back(ViewportRecord(kSmith, kSmith.x, kSmith.y));
  records.push_back(ViewportRecord(kVaultKeeper, kVaultKeeper.x, kVaultKeeper.y));
  records.push_back(ViewportRecord(kMixer, kMixer.x, kMixer.y));
  records.push_back(ViewportRecord(kLuckyTrader, kLuckyTrader.x, kLuckyTrader.y));
  records.push_back(ViewportRecord(kJewelMixer, kJewelMixer.x, kJewelMixer.y));
  records.push_back(ViewportRecord(kRerollNpc, kRerollNpc.x, kRerollNpc.y));
  records.push_back(ViewportRecord(kQuestGiver, kQuestGiver.x, kQuestGiver.y));
  records.push_back(ViewportRecord(kCraftsman, kCraftsman.x, kCraftsman.y));
  records.push_back(ViewportRecord(kNpc247, kNpc247.x, kNpc247.y));
  records.push_back(ViewportRecord(kEventGatekeeper, kEventGatekeeper.x, kEventGatekeeper.y));
  if (elder_) records.push_back(ViewportRecord(kQuestElder, kQuestElder.x, kQuestElder.y));
  if (questMaster_) records.push_back(ViewportRecord(kQuestMaster, kQuestMaster.x, kQuestMaster.y));
  if (townCrier_) records.push_back(ViewportRecord(kTownCrier, kTownCrier.x, kTownCrier.y));
  if (duelKeeper_) records.push_back(ViewportRecord(kDuelKeeper, kDuelKeeper.x, kDuelKeeper.y));
  if (!walker_.dead) records.push_back(ViewportRecord(kWallWalker, walker_.x, walker_.y));
  if (javelinThrowerIn_ && !thrower_.dead) records.push_back(ViewportRecord(kJavelinThrower, thrower_.x, thrower_.y));
  std::vector<Bytes> frames = MonsterViewportFrames(records);
  const std::vector<Bytes> crowdFrames = MonsterViewportFrames(crowd);
  frames.insert(frames.end(), crowdFrames.begin(), crowdFrames.end());
  // The wall walker's and the javelin thrower's lives with the others': the
  // pointer's bar over them reads their life before the first blow too.
  for (Bytes& bars : LifeBarFrames(monsters_, {&walker_, javelinThrowerIn_ ? &thrower_ : nullptr}))
    frames.push_back(std::move(bars));
  if (rival_) {
    test::ViewportPlayer rival;
    rival.key = kDemoRivalKey;
    rival.isNew = true;
    rival.x = rival.tx = static_cast<uint8_t>(kJoinCellX + 1);
    rival.y = rival.ty = kJoinCellY;
    rival.classByte = kRivalClassByte;
    rival.name = kDemoRivalName;
    rival.direction = kRivalDirection;
    rival.appearance[test::kWingAppearanceSlot] = test::AppearanceWord(kRivalWingItemType);
    frames.push_back(test::MakePlayerViewport({rival}));
    // Rival stands in the second faction, the hero in the first.
    frames.push_back(test::MakeGensViewportAnswer(
        {{kDemoRivalFaction, kDemoRivalKey, kDemoRivalFactionLevel, kDemoRivalContribution}}));
    frames.push_back(DemoCastleDuelRoad::HeroFactionStanding());
  }
  return frames;
}

Bytes DemoWorld::Walk(Monster& monster) {
  static const std::vector<std::pair<uint8_t, uint8_t>> npcs = ValleyNpcCells();
  const auto taken = [&](int x, int y) {
    // No walk ends on an NPC or beside one, where a press on the NPC would find the monster.
    if (std::any_of(npcs.begin(), npcs.end(), [&](const auto& n) { return std::max(std::abs(x - n.first), std::abs(y - n.second)) <= 1; }))
      return true;
    // Nor on the javelin thrower's cell or the wall walker's.
    if ((javelinThrowerIn_ && !thrower_.dead && x == thrower_.x && y == thrower_.y) ||
        (!walker_.dead && x == walker_.x && y == walker_.y))
      return true;
    if (std::any_of(coins_.begin(), coins_.end(), [&](const Coin& c) { return c.world == HeroWorld() && c.x == x && c.y == y; }))
      return true;
    return std::any_of(monsters_.begin(), monsters_.end(), [&](const Monster& other) {
      return &other != &monster && !other.dead && other.x == x && other.y == y;
    });
  };
  const auto inBox = [&](int x, int y) {
    return std::abs(x - monster.home.x) <= kWanderReach && std::abs(y - monster.home.y) <= kWanderReach;
  };
  // A direction and one to three steps; a walk that would leave the box or
  // end on someone stops short, and a few tries find one that moves at all.
  for (int attempt = 0; attempt < 8; ++attempt) {
    const uint32_t roll = Random();
    const int code = static_cast<int>(roll % 8);
    const int steps = 1 + static_cast<int>((roll >> 8) % 3);
    int x = monster.x;
    int y = monster.y;
    for (int s = 0; s < steps && inBox(x + kStepX[code], y + kStepY[code]); ++s) {
      x += kStepX[code];
      y += kStepY[code];
    }
    if ((x == monster.x && y == monster.y) || taken(x, y)) continue;
    monster.x = static_cast<uint8_t>(x);
    monster.y = static_cast<uint8_t>(y);
    log_("monster " + std::to_string(monster.home.key) + " walks to " + CellText(x, y));
    // Answer direction d faces (d - 1) x 45 degrees as step code d does; code 0 is direction 8.
    return test::MakeMoveAnswer(monster.home.key, monster.x, monster.y, static_cast<uint8_t>(code == 0 ? 8 : code));
  }
  return {};
}

Bytes DemoWorld::StrideAcrossTheWall() {
  const bool home = walker_.x == kWallWalker.x;
  walker_.x = home ? kWallWalkerFarX : kWallWalker.x;
  log_("monster " + std::to_string(kWallWalker.key) + " crosses the wall to " + CellText(walker_.x, walker_.y));
  // Direction 3 faces +x, 7 faces -x.
  return test::MakeMoveAnswer(kWallWalker.key, walker_.x, walker_.y, home ? 3 : 7);
}

void DemoWorld::Leave() {
  entered_ = false;
  // The thrower steps in again only as long after the next entry as after the first.
  javelinThrowerIn_ = false;
  nextJavelinMs_ = -1;
}

std::vector<Bytes> DemoWorld::Tick(int64_t nowMs) {
  std::vector<Bytes> answers;
  if (!entered_) return answers;
  // The valley's wall walker and javelin thrower stay in the valley.
  if (place_ == nullptr) {
    if (walker_.dead) {
      Respawn(walker_, nowMs, answers);
      if (!walker_.dead) walker_.nextWalkMs = nowMs + kWallWalkEveryMs;
    } else if (nowMs >= walker_.nextWalkMs) {
      walker_.nextWalkMs = nowMs + kWallWalkEveryMs;
      answers.push_back(StrideAcrossTheWall());
    }
    if (javelinThrowerIn_ && thrower_.dead) {
      Respawn(thrower_, nowMs, answers);
      if (!thrower_.dead) nextJavelinMs_ = nowMs + kJavelinThrowEveryMs;
    }
  }
  if (place_ == nullptr && !javelinThrowerIn_ && nextJavelinMs_ >= 0 && nowMs >= nextJavelinMs_) {
    javelinThrowerIn_ = true;
    nextJavelinMs_ = nowMs + kJavelinThrowEveryMs;
    log_("monster " + std::to_string(kJavelinThrower.key) + " steps in at " +
         CellText(kJavelinThrower.x, kJavelinThrower.y));
    answers.push_back(test::MakeMonsterViewport({ViewportRecord(kJavelinThrower, kJavelinThrower.x, kJavelinThrower.y)}));
    // It steps in after the entry's lives went out: its own follows it in.
    answers.push_back(LifeBar(thrower_));
  }
  for (Monster& monster : monsters_) {
    if (monster.dead) {
      Respawn(monster, nowMs, answers);
      if (!monster.dead) monster.nextWalkMs = nowMs + kWanderEveryMs;
      continue;
    }
    // The monsters of the places beyond the valley keep to their posts.
    if (!wander_ || place_ != nullptr || nowMs < monster.nextWalkMs) continue;
    monster.nextWalkMs = nowMs + kWanderEveryMs + static_cast<int64_t>(Random() % (kWanderSpreadMs + 1));
    if (Bytes walk = Walk(monster); !walk.empty()) answers.push_back(std::move(walk));
  }
  return answers;
}

void DemoWorld::Respawn(Monster& monster, int64_t nowMs, std::vector<Bytes>& answers) {
  if (nowMs < monster.respawnMs) return;
  monster = Whole(monster.home, monster.home.x, monster.home.y);
  log_("monster " + std::to_string(monster.home.key) + " respawns at " + CellText(monster.x, monster.y));
  answers.push_back(test::MakeDeleteCharacterViewport({monster.home.key}));
  answers.push_back(test::MakeMonsterViewport({ViewportRecord(monster.home, monster.x, monster.y)}));
  answers.push_back(LifeBar(monster));
  // The boss is back with full life: its board starts over.
  if (place_ == nullptr && monster.home.key == kBossKey) {
    bossDamage_.clear();
    answers.push_back(BossBoard());
  }
}

const DemoWorld::Monster* DemoWorld::ValleyBoss() const {
  const std::vector<Monster>& valley = place_ == nullptr ? monsters_ : valleyMonsters_;
  const auto boss = std::find_if(valley.begin(), valley.end(), [](const Monster& m) { return m.home.key == kBossKey; });
  return boss != valley.end() ? &*boss : nullptr;
}

Bytes DemoWorld::BossBoard() const {
  const Monster* boss = ValleyBoss();
  const uint32_t life = boss == nullptr || boss->dead ? 0u : static_cast<uint32_t>(boss->life);
  const uint32_t whole = static_cast<uint32_t>(boss != nullptr ? boss->wholeLife : WholeLifeOf(kMonsterType));
  return test::MakeBossBoardFrame(kBossKey, life, whole, whole - life, bossDamage_);
}

void DemoWorld::DamageTheBoss(uint32_t damage, std::vector<Bytes>& answers) {
  const auto row = std::find_if(bossDamage_.begin(), bossDamage_.end(), [this](const auto& r) { return r.first == heroName_; });
  if (row != bossDamage_.end()) row->second += damage;
  else bossDamage_.emplace_back(heroName_, damage);
  // The most damage first, as the board ranks it.
  std::stable_sort(bossDamage_.begin(), bossDamage_.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  answers.push_back(BossBoard());
  const Monster* boss = ValleyBoss();
  log_("boss board: life " + std::to_string(boss != nullptr && !boss->dead ? boss->life : 0) + " / " +
       std::to_string(boss != nullptr ? boss->wholeLife : WholeLifeOf(kMonsterType)) + " after " +
       std::to_string(damage) + " of " + heroName_);
}

DemoWorld::Monster* DemoWorld::Shown(uint16_t key) {
  const auto it = std::find_if(monsters_.begin(), monsters_.end(),
                               [key](const Monster& monster) { return monster.home.key == key; });
  if (it != monsters_.end()) return &*it;
  // The wall walker and the javelin thrower stand in the valley only.
  if (place_ != nullptr) return nullptr;
  if (entered_ && key == kWallWalker.key) return &walker_;
  if (javelinThrowerIn_ && key == kJavelinThrower.key) return &thrower_;
  return nullptr;
}

std::vector<Bytes> DemoWorld::BoltCasts(int64_t nowMs) {
  if (!bolts_ || !entered_ || nowMs < nextBoltMs_) return {};
  nextBoltMs_ = nowMs + kBoltCastEveryMs;
  const auto caster = std::find_if(monsters_.begin(), monsters_.end(),
                                   [](const Monster& monster) { return monster.home.key == kBoltCasterKey; });
  if (caster == monsters_.end() || caster->dead) return {};
  log_("monster " + std::to_string(kBoltCasterKey) + " casts a bolt at the hero");
  return {test::MakeSkillAnswer(kBoltSkill, kBoltCasterKey, static_cast<uint16_t>(kHeroKey | 0x8000))};
}

std::vector<Bytes> DemoWorld::JavelinThrows(int64_t nowMs) {
  if (!entered_ || place_ != nullptr || !javelinThrowerIn_ || thrower_.dead || nowMs < nextJavelinMs_) return {};
  nextJavelinMs_ = nowMs + kJavelinThrowEveryMs;
  log_("monster " + std::to_string(kJavelinThrower.key) + " throws its javelins at the hero");
  return {test::MakeSkillAnswer(kJavelinSkill, kJavelinThrower.key, static_cast<uint16_t>(kHeroKey | 0x8000))};
}

std::vector<Bytes> DemoWorld::Attack(uint16_t key, int64_t nowMs) {
  Monster* shown = Shown(key);
  if (shown == nullptr) {
    log_(key == kSmith.key ? "attack on the smith: ignored" : "attack on key " + std::to_string(key) + ": no monster");
    return {};
  }
  Monster& monster = *shown;
  if (monster.dead) {
    log_("attack on monster " + std::to_string(key) + ", already dead: ignored");
    return {};
  }
  const int damage = std::min(HeroBlow(monster), monster.life);
  monster.life -= damage;
  log_("monster " + std::to_string(key) + " hit for " + std::to_string(damage) + ", life " +
       std::to_string(monster.life));
  std::vector<Bytes> answers{test::MakeDamageAnswer(key, damage)};
  const bool boss = place_ == nullptr && key == kBossKey;
  if (monster.life > 0) {
    answers.push_back(LifeBar(monster));
    if (boss) DamageTheBoss(static_cast<uint32_t>(damage), answers);
    // The fort's guards are the stage's bosses: a blow brings up the damage
    // board, and with it the boss bar.
    if (place_ != nullptr && place_->world == test::kSampleFortWorld && monster.home.type == test::kSampleFortGuardType)
      answers.push_back(test::MakeBossBoardFrame(key, static_cast<uint32_t>(monster.life),
                                                 static_cast<uint32_t>(monster.wholeLife),
                                                 static_cast<uint32_t>(monster.wholeLife - monster.life), {}));
    return answers;
  }
  monster.dead = true;
  monster.respawnMs = nowMs + respawnMs_;
  ++kills_;
  log_("monster " + std::to_string(key) + " dies");
  // The experience for the kill (the blow's damage came with the hit).
  answers.push_back(test::MakeExperienceFrame(key, kKillExperience, 0));
  answers.push_back(test::MakeDeathAnswer(key, 0, kHeroKey));
  if (boss) DamageTheBoss(static_cast<uint32_t>(damage), answers);
  // The coins it drops, bit 15 marking a fresh drop.
  Coin coin{nextCoinKey_++, monster.x, monster.y, HeroWorld()};
  if (!coinsWhereKilled_) CoinCell(monster.x, monster.y, coin.x, coin.y);
  coins_.push_back(coin);
  const test::ItemBytes12 bytes = test::MakeMoneyItemBytes(kCoinValue);
  answers.push_back(test::MakeItemViewport(
      {{static_cast<uint16_t>(coin.key | 0x8000), coin.x, coin.y, std::vector<uint8_t>(bytes.begin(), bytes.end())}}));
  // The line names the zen the coins are worth (what a pick-up adds), their key in brackets.
  log_("monster " + std::to_string(key) + " drops " + std::to_string(kCoinValue) + " zen (coins " +
       std::to_string(coin.key) + ") at " + CellText(coin.x, coin.y));
  if (onKill_)
    for (Bytes& frame : onKill_(monster.home.type, HeroWorld())) answers.push_back(std::move(frame));
  return answers;
}

std::vector<Bytes> DemoWorld::SkillHit(uint16_t skill, uint16_t key, int64_t nowMs) {
  const Monster* shown = Shown(key);
  const bool living = shown != nullptr && !shown->dead;
  log_("skill " + std::to_string(skill) + " on key " + std::to_string(key) + (living ? "" : ": no living monster"));
  std::vector<Bytes> answers{
      test::MakeSkillAnswer(skill, kHeroKey, static_cast<uint16_t>(living ? (key | 0x8000) : key))};
  if (!living) return answers;
  for (Bytes& answer : Attack(key, nowMs)) answers.push_back(std::move(answer));
  return answers;
}

std::optional<Bytes> DemoWorld::Pay(uint64_t amount, uint64_t& money) {
  if (money < amount) return std::nullopt;
  money -= amount;
  log_("paid " + std::to_string(amount) + " zen, money " + std::to_string(money));
  return test::MakeMoneyPickUpAnswer(money);
}

std::vector<Bytes> DemoWorld::PickUp(uint16_t key, uint64_t& money) {
  const auto it = std::find_if(coins_.begin(), coins_.end(), [key](const Coin& coin) { return coin.key == key; });
  if (it == coins_.end()) {
    log_("pick-up of item " + std::to_string(key) + ": nothing lies there");
    return {test::MakeGetItemAnswer(0xFF, {})};
  }
  coins_.erase(it);
  money += kCoinValue;
  log_("coins " + std::to_string(key) + " picked up: +" + std::to_string(kCoinValue) + " zen, money " +
       std::to_string(money));
  return {test::MakeDeleteItemViewport({key}), test::MakeMoneyPickUpAnswer(money)};
}

bool DemoWorld::Crowded(int x, int y) const {
  // Beside the cell, or two cells off on the camera's side (east and south):
  // the client's camera looks from there, so such a one's box stands over
  // the cell on the screen.
  const auto near = [x, y](int cx, int cy) {
    const int reach = std::max(std::abs(x - cx), std::abs(y - cy));
    return reach <= 1 || (reach == 2 && (cx - x) - (cy - y) >= 2);
  };
  std::vector<Dweller> standing = StandingDwellers();
  if (place_ != nullptr) standing.clear();
  for (const Dweller& d : standing) {
    // The elder, the quest master, the town crier and the duel keeper stand
    // there only when shown; until the javelin thrower steps in only its own
    // cell is kept free (it steps in there).
    if ((d.key == kQuestElder.key && !elder_) || (d.key == kQuestMaster.key && !questMaster_) ||
        (d.key == kTownCrier.key && !townCrier_) || (d.key == kDuelKeeper.key && !duelKeeper_))
      continue;
    if (d.key == kJavelinThrower.key && !javelinThrowerIn_) {
      if (x == d.x && y == d.y) return true;
      continue;
    }
    if (near(d.x, d.y)) return true;
  }
  if (place_ == nullptr) {
    for (const auto& [cx, cy] : DemoEventNpcs::Cells())
      if (near(cx, cy)) return true;
    if (rival_ && near(kJoinCellX + 1, kJoinCellY)) return true;
    if (!walker_.dead && near(walker_.x, walker_.y)) return true;
  }
  return std::any_of(monsters_.begin(), monsters_.end(), [&](const Monster& m) {
    return near(m.home.x, m.home.y) || (!m.dead && near(m.x, m.y));
  });
}

void DemoWorld::CoinCell(uint8_t x, uint8_t y, uint8_t& coinX, uint8_t& coinY) const {
  coinX = x;
  coinY = y;
  const auto free = [&](int cx, int cy) {
    const bool lying = std::any_of(coins_.begin(), coins_.end(), [&](const Coin& c) {
      return c.world == HeroWorld() && c.x == cx && c.y == cy;
    });
    return cx > 0 && cy > 0 && cx < 255 && cy < 255 && !lying && !Crowded(cx, cy);
  };
  // Ring by ring from the cell itself, each ring row by row.
  for (int reach = 0; reach <= kCoinReach; ++reach)
    for (int dy = -reach; dy <= reach; ++dy)
      for (int dx = -reach; dx <= reach; ++dx) {
        if (std::max(std::abs(dx), std::abs(dy)) != reach || !free(x + dx, y + dy)) continue;
        coinX = static_cast<uint8_t>(x + dx);
        coinY = static_cast<uint8_t>(y + dy);
        return;
      }
}

Bytes DemoWorld::PutOnGround(uint8_t x, uint8_t y, const test::ItemBytes12& item) {
  const GroundItem lying{nextCoinKey_++, x, y, item};
  ground_.push_back(lying);
  log_("item " + std::to_string(lying.key) + " lies at " + CellText(x, y));
  return test::MakeItemViewport(
      {{static_cast<uint16_t>(lying.key | 0x8000), x, y, std::vector<uint8_t>(item.begin(), item.end())}});
}

bool DemoWorld::FindGroundItem(uint16_t key, test::ItemBytes12& item) const {
  const auto it = std::find_if(ground_.begin(), ground_.end(), [key](const GroundItem& g) { return g.key == key; });
  if (it == ground_.end()) return false;
  item = it->item;
  return true;
}

Bytes DemoWorld::LiftGroundItem(uint16_t key) {
  std::erase_if(ground_, [key](const GroundItem& g) { return g.key == key; });
  return test::MakeDeleteItemViewport({key});
}

std::vector<Bytes> DemoWorld::GateMove(uint16_t gate) {
  if (!gateAnswers_) {
    log_("gate move " + std::to_string(gate) + " left unanswered");
    return {};
  }
  // The valley and its autumn copy each have their gate, on the same cells.
  const bool autumnGate = valleyWorld_ == 0 && gate == test::kSampleAutumnGateEntrance;
  const bool valleyGate = valleyWorld_ == kJoinWorld && gate == test::kSampleGateEntrance;
  if (place_ != nullptr || (!autumnGate && !valleyGate)) {
    const uint8_t world = place_ != nullptr ? static_cast<uint8_t>(place_->world) : valleyWorld_;
    log_("gate move " + std::to_string(gate) + ": no such gate here; the hero stays at " + CellText(heroX_, heroY_));
    // The refusal's warp number is never 0, which would be a move within the world with no end to the wait.
    std::vector<Bytes> answers{test::MakeTeleportAnswer(kGateRefusalWarp, world, heroX_, heroY_, 1)};
    const std::vector<Bytes> around = place_ != nullptr ? PlaceViewport(*place_) : BackInTheValley();
    answers.insert(answers.end(), around.begin(), around.end());
    return answers;
  }
  const int exit = autumnGate ? test::kSampleAutumnGateExit : test::kSampleGateExit;
  log_("gate " + std::to_string(gate) + " moves the hero to " + CellText(test::kSampleGateExitX, test::kSampleGateExitY));
  return MoveHeroTo(static_cast<uint16_t>(exit), test::kSampleGateExitX, test::kSampleGateExitY, valleyWorld_);
}

void DemoWorld::HeroAt(uint8_t x, uint8_t y) {
  heroX_ = x;
  heroY_ = y;
}

int DemoWorld::HeroWorld() const { return place_ != nullptr ? place_->world : kJoinWorld; }

std::vector<Bytes> DemoWorld::Warp(uint16_t destination, int heroLevel) {
  const std::string number = std::to_string(destination);
  // A warp the server refuses says why in the player's chat (a system notice).
  const auto refuse = [&](const std::string& logged, const std::string& why) {
    log_("warp to " + number + ": " + logged);
    return std::vector<Bytes>{test::MakeNoticeFrame(kRefusalNoticeKind, why)};
  };
  const test::SamplePlace* place = test::FindSamplePlace(destination);
  std::string name;
  int level = 0;
  if (place != nullptr) {
    name = place->name;
    level = place->requiredLevel;
  } else {
    for (const test::MoveCommandRow& row : test::SampleMoveCommands())
      if (row.id == destination) {
        name = row.name;
        level = row.requiredLevel;
      }
  }
  if (name.empty()) return refuse("no such place here", "O destino " + number + " não existe neste servidor.");
  if (heroLevel < level)
    return refuse("level " + std::to_string(level) + " needed, the hero has " + std::to_string(heroLevel),
                  name + " pede o nível " + std::to_string(level) + "; você tem o nível " +
                      std::to_string(heroLevel) + ".");
  if (place != nullptr) return MoveHeroToPlace(*place);
  // The warp list's places of the valley: the join cell, the east bank
  // beyond the wall, and the hills on the gate's far side.
  uint8_t x = kJoinCellX, y = kJoinCellY;
  if (destination == 2) {
    x = kEastBankX;
    y = kEastBankY;
  } else if (destination == 3) {
    x = test::kSampleGateExitX;
    y = test::kSampleGateExitY;
  }
  log_("warp " + number + " moves the hero to " + CellText(x, y));
  return MoveHeroTo(destination, x, y);
}

std::vector<Bytes> DemoWorld::MoveHeroToPlace(const test::SamplePlace& place) {
  TakeInPlace(place);
  log_("warp " + std::to_string(place.destination) + " moves the hero into world " + std::to_string(place.world) +
       " (" + place.name + ") at " + CellText(place.x, place.y));
  std::vector<Bytes> answers{
      test::MakeTeleportAnswer(static_cast<uint16_t>(place.destination), static_cast<uint8_t>(place.world), place.x,
                               place.y, 1)};
  for (Bytes& frame : PlaceViewport(place)) answers.push_back(std::move(frame));
  return answers;
}

std::vector<Bytes> DemoWorld::MoveHeroTo(uint16_t warp, uint8_t x, uint8_t y, uint8_t world) {
  valleyWorld_ = world;
  HeroAt(x, y);
  std::vector<Bytes> answers{test::MakeTeleportAnswer(warp, world, x, y, 1)};
  for (Bytes& frame : BackInTheValley()) answers.push_back(std::move(frame));
  return answers;
}

std::vector<Bytes> DemoWorld::HeroRevived() {
  log_("the hero is back at " + CellText(kJoinCellX, kJoinCellY));
  HeroAt(kJoinCellX, kJoinCellY);
  return BackInTheValley();
}

std::vector<Bytes> DemoWorld::BackInTheValley() {
  if (place_ != nullptr) {
    monsters_ = std::move(valleyMonsters_);
    place_ = nullptr;
    log_("the hero is back in the valley");
  }
  // The hero's move cleared the client's viewport; who stands around comes back.
  std::vector<Bytes> answers = StandingAround();
  std::vector<test::ViewportItem> items;
  const test::ItemBytes12 bytes = test::MakeMoneyItemBytes(kCoinValue);
  for (const Coin& coin : coins_)
    if (coin.world == kJoinWorld) items.push_back({coin.key, coin.x, coin.y, std::vector<uint8_t>(bytes.begin(), bytes.end())});
  for (const GroundItem& g : ground_) items.push_back({g.key, g.x, g.y, std::vector<uint8_t>(g.item.begin(), g.item.end())});
  const std::vector<Bytes> itemFrames =
      ViewportFrames(items, [](const std::vector<test::ViewportItem>& part) { return test::MakeItemViewport(part); });
  answers.insert(answers.end(), itemFrames.begin(), itemFrames.end());
  return answers;
}

Bytes MakeDemoSpotMarkers() {
  const auto around = [](const Dweller& d, uint8_t reach, uint8_t kind) {
    return test::SpotSpec{d.type, static_cast<uint8_t>(d.x - reach), static_cast<uint8_t>(d.y - reach),
                          static_cast<uint8_t>(d.x + reach), static_cast<uint8_t>(d.y + reach), kind};
  };
  return test::MakeSpotMarkerChunk(kJoinWorld, 1, 0, 1, 3, {around(kSmith, 0, 1), around(kMonsters[0], 3, 0)});
}

}  // namespace qx::demo
