// A recording fake of the world-population services: what the viewport,
// buff, damage and death answers ask of the systems around the pool, kept
// as lines, with a small guild cache of its own. Registers itself for its
// lifetime, with a monster-creation service that loads no model files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "answers/WorldPopulationServices.h"
#include "world/character/MonsterCreation.h"

namespace qx::test {

// Lets world-population answers run without the real systems around them. One class registers as
// the monster-creation service and ignores its open requests; the other holds an instance of it
// and registers as the population service for the same lifetime. Commands there mostly become text
// lines, effect spawns are kept as a line and a structure, and damage numbers go only to typed
// lists. Queries answer from public fields or fixed values, and the guild look-ups work on a plain
// list that AppendGuild extends.
class QuietMonsterCreation final : public world::IMonsterCreationServices {
 public:
  QuietMonsterCreation() { world::SetMonsterCreationServices(this); }
  ~QuietMonsterCreation() override { world::SetMonsterCreationServices(nullptr); }
  void OpenMonsterModel(int) override {}
  void OpenNpcModel(int) override {}
  void OpenAngelModel() override {}
};

class RecordingWorldPopulation : public network::IWorldPopulationServices {
 public:
  RecordingWorldPopulation() { network::SetWorldPopulationServices(this); }
  ~RecordingWorldPopulation() override { network::SetWorldPopulationServices(nullptr); }
  // A copy would not be registered, yet destroying it would take away the original's registration.
  RecordingWorldPopulation(const RecordingWorldPopulation&) = delete;
  RecordingWorldPopulation& operator=(const RecordingWorldPopulation&) = delete;

  // Accepts ids 1 to 205 except rejectedBuff, so 0 and 206 are refused. The default of -1 lies
  // outside the range and therefore refuses nothing more.
  bool IsBuffAccepted(int id) override { return id >= 1 && id <= 205 && id != rejectedBuff; }
  // The group returned includes id itself, and the first group that contains it wins. With {1,2}
  // and {2,3} set, asking for 2 gives {1,2}; an id in no group, such as 9, gives {9}.
  std::vector<int> ExclusiveBuffGroup(int id) override {
    for (const std::vector<int>& group : exclusiveGroups) {
      for (int member : group) {
        if (member == id) return group;
      }
    }
    return {id};
  }
  void RegisterBuffTime(int id, int seconds) override {
    Log("timer " + std::to_string(id) + " " + std::to_string(seconds));
  }
  void UnregisterBuffTime(int id) override { Log("timer off " + std::to_string(id)); }
  void ClearHeroBuffValues(int id) override { Log("values cleared " + std::to_string(id)); }
  // The step's number is the index into kNames, so the names must follow the order of
  // HeroRecalculation, and a new step needs its name here.
  void RecalculateHero(network::HeroRecalculation step) override {
    static const char* const kNames[] = {"recalculate", "damage", "derived A", "derived B", "derived C"};
    Log(kNames[static_cast<int>(step)]);
  }
  void SetSiegeBuffCostume(world::CHARACTER&, int id) override { Log("siege costume " + std::to_string(id)); }
  void ClearSiegeBuffCostume(world::CHARACTER&, int id) override { Log("siege costume off " + std::to_string(id)); }
  // A value of -1 counts as no value: number 10 with -1 gives "text 10", but with 0 it gives "text
  // 10 0".
  void SystemText(int number, int value) override {
    Log("text " + std::to_string(number) + (value == -1 ? "" : " " + std::to_string(value)));
  }
  void HideAllWindows() override { Log("hide all"); }
  void ShowWindow(int id, bool shown) override { Log((shown ? "show " : "hide ") + std::to_string(id)); }
  // Searches nothing and leaves the character alone. The test chooses the outcome through
  // pathFound, and the line is written in both cases.
  bool FindPath(world::CHARACTER&, int x, int y, int tx, int ty) override {
    Log("path " + std::to_string(x) + "," + std::to_string(y) + " -> " + std::to_string(tx) + "," + std::to_string(ty));
    return pathFound;
  }
  void SpawnEffect(const network::EffectSpawn& e) override { Spawned("effect", e); }
  void SpawnJoint(const network::EffectSpawn& e) override { Spawned("joint", e); }
  void SpawnParticle(const network::EffectSpawn& e) override { Spawned("particle", e); }
  // The kind's number is the index into kNames, so both must keep the same order. The owning
  // object is not recorded.
  void RemoveEffects(network::EffectKind kind, int type, const world::OBJECT*, int subType) override {
    static const char* const kNames[] = {"effect", "joint", "particle"};
    Log(std::string("remove ") + kNames[static_cast<int>(kind)] + " " + std::to_string(type) + "/" +
        std::to_string(subType));
  }
  // Knows one effect at a time, written as type and subtype: "5/1" matches type 5 with subtype 1
  // on whichever object is asked about.
  bool HasEffect(int type, const world::OBJECT*, int subType) override {
    return existingEffect == std::to_string(type) + "/" + std::to_string(subType);
  }
  void PlaySound(int id) override { Log("sound " + std::to_string(id)); }
  void SetCastleGateBlock(int x, int y, bool blocked) override {
    Log(std::string(blocked ? "gate blocked " : "gate open ") + std::to_string(x) + "," + std::to_string(y));
  }
  void RebindAutoHunt() override { Log("auto-hunt rebound"); }
  void RefreshSiegeMarks() override { Log("siege marks"); }
  void RefreshSiegeWindow() override { Log("siege window"); }
  void ForgetShopOf(int key) override { Log("forget shop " + std::to_string(key)); }
  std::string SummonNameText() override { return " of "; }

  void UpdateHeroBar() override { Log("hero bar"); }
  void OnHeroHit() override { Log("hero hit"); }
  void ApplyMonsterBarDamage(int key, int damage) override {
    Log("monster bar " + std::to_string(key) + " " + std::to_string(damage));
  }
  void RemoveHealthBar(int key) override { Log("bar removed " + std::to_string(key)); }
  void PlayHitReaction(world::CHARACTER&, int damage) override { Log("reaction " + std::to_string(damage)); }
  // Copies the numbers out, so the caller's arrays need not outlive the call. Both pointers must
  // give at least three floats. No text line is written, so the order against other calls is not
  // visible.
  void CreateDamageNumber(const float* position, int value, const float* colour, float size) override {
    numbers.push_back({position[2], value, {colour[0], colour[1], colour[2]}, size});
  }
  void ShowDamagePoints(const network::DamageNumber& number) override { layered.push_back(number); }
  // The line holds the damage, the kind and a closing " last" where it applies; the unnamed flag
  // is left out.
  void QueueComboNumber(int damage, int kind, bool, bool last) override {
    Log("combo " + std::to_string(damage) + " " + std::to_string(kind) + (last ? " last" : ""));
  }
  void ShowComboNumbers(int key, world::OBJECT&) override { Log("combo shown " + std::to_string(key)); }
  void AddHuntingDamage(uint64_t damage) override { Log("hunting " + std::to_string(damage)); }
  std::string WorldName() override { return worldName; }
  void SaveDeathPosition(int world, int x, int y) override {
    Log("death position " + std::to_string(world) + " " + std::to_string(x) + "," + std::to_string(y));
  }
  void ResetMatchForHeroDeath() override { Log("match reset"); }
  // A fixed 9:05 keeps texts with a time in them repeatable. Both parts are below ten, so zero
  // padding shows in the result.
  void LocalTime(int& hour, int& minute) override {
    hour = 9;
    minute = 5;
  }

  // The index is the position in guilds. It stays the same when guilds are added, since
  // AppendGuild only adds at the end.
  int FindGuildIndex(uint32_t number) override {
    for (size_t i = 0; i < guilds.size(); ++i) {
      if (guilds[i] == number) return static_cast<int>(i);
    }
    return -1;
  }
  // A full list gives -1 and stores nothing. With guildCapacity at 1, the first call returns 0 and
  // the second -1. Duplicates are not looked for; FindGuildIndex would then return the earlier
  // one.
  int AppendGuild(uint32_t number) override {
    if (guilds.size() >= guildCapacity) return -1;
    guilds.push_back(number);
    return static_cast<int>(guilds.size()) - 1;
  }
  void RequestGuildInfo(uint32_t number) override { Log("guild info " + std::to_string(number)); }
  // Counts misses as well as hits, so a test can tell whether the caller looked up a name again.
  // Only enemyName has an index.
  int FindGuildMarkIndexByName(const std::string& name) override {
    ++nameLookUps;
    return name == enemyName ? enemyIndex : -1;
  }
  int HeroGuildIndex() override { return heroGuild; }
  bool GuildWarOn() override { return warOn; }
  std::string EnemyGuildName() override { return enemyName; }

  bool Saw(const std::string& line) const {
    for (const std::string& l : lines) {
      if (l == line) return true;
    }
    return false;
  }
  void Log(const std::string& line) { lines.push_back(line); }
  // The lines that start with prefix, in order.
  std::vector<std::string> LinesStarting(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& l : lines) {
      // Searching backwards from position 0 can only match at the start of the line. The prefix
      // "timer" finds "timer 3 60" and also "timer off 3".
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    }
    return out;
  }
  // Writes the line and keeps the whole structure, so order is checked in lines and details in
  // spawns. Type 5 with subtype 1 as a joint gives "joint 5/1".
  void Spawned(const char* what, const network::EffectSpawn& e) {
    Log(std::string(what) + " " + std::to_string(e.type) + "/" + std::to_string(e.subType));
    spawns.push_back(e);
  }

  std::vector<std::string> lines;
  struct PlainNumber {
    // The third component of the position; the other two are not kept.
    float z;
    int value;
    std::vector<float> colour;
    float size;
  };
  std::vector<PlainNumber> numbers;
  std::vector<network::DamageNumber> layered;
  std::string worldName;
  std::vector<network::EffectSpawn> spawns;  // pointers valid only during the call
  std::vector<std::vector<int>> exclusiveGroups;
  std::string existingEffect;
  bool pathFound = true;
  int rejectedBuff = -1;
  std::vector<uint32_t> guilds;
  size_t guildCapacity = 2000;
  int heroGuild = -1;
  bool warOn = false;
  std::string enemyName;
  int enemyIndex = -1;
  int nameLookUps = 0;

 private:
  // As a member it registers before the constructor body runs and unregisters after the destructor
  // body, so monster creation is covered for as long as the population service is.
  QuietMonsterCreation monsters_;
};

}  // namespace qx::test
