// A recording fake of the movement and combat services: what the movement,
// teleport and skill answers ask of the hero control, the worlds, the monk
// and summon systems, the chat log and the sounds, kept as lines. Registers
// itself for its lifetime; the world load only records (no files are read).
#pragma once

#include <string>
#include <vector>

#include "answers/MoveCombatServices.h"
#include "world/RuntimeSystems.h"

namespace qx::test {

class RecordingMoveCombat final : public network::IMoveCombatServices {
 public:
  RecordingMoveCombat() { network::SetMoveCombatServices(this); }
  ~RecordingMoveCombat() override { network::SetMoveCombatServices(nullptr); }
  RecordingMoveCombat(const RecordingMoveCombat&) = delete;
  RecordingMoveCombat& operator=(const RecordingMoveCombat&) = delete;

  void ResetHeroControlAfterWarp() override { Log("hero control reset"); }
  void ClearSecondMouseButton() override { Log("second button cleared"); }
  void StartDash(world::CHARACTER&, const float*) override { Log("dash"); }
  void SetHeroSkillReachBonus(int bonus) override { Log("reach bonus " + std::to_string(bonus)); }
  void LoadWorld(int world) override {
    world::GetMapManager().WorldActive = world;
    Log("load world " + std::to_string(world));
  }
  bool CanEnterWorld(int world) override { return world != unreadableWorld; }
  void ResetCursedTemple() override { Log("temple reset"); }
  bool IsSiegeBattleOn() override { return siegeBattle; }
  void CreateMatchForWorld(int world) override { Log("match " + std::to_string(world)); }
  void StartWorldTitle() override { Log("world title"); }
  void RefreshHeroSideMark() override { Log("side mark"); }
  bool IsSkyLikeStage() override { return skyLike; }
  void SpawnEmoteCompanion(world::CHARACTER&, int kind) override { Log("companion " + std::to_string(kind)); }
  void StartObjectAnimation(int world, int type, int stage, float) override {
    Log("object animation " + std::to_string(world) + " " + std::to_string(type) + " " + std::to_string(stage));
  }
  void CreateMonkSkillEffect(world::OBJECT&, int skill) override { Log("monk effect " + std::to_string(skill)); }
  int MonkCastCounter() override { return monkCounter; }
  void RaiseMonkCastCounter() override { ++monkCounter; }
  void CreateSummon(world::CHARACTER&, int skill, int x, int y) override {
    Log("summon " + std::to_string(skill) + " at " + std::to_string(x) + "," + std::to_string(y));
  }
  int Skill76Action(const world::CHARACTER&) override { return 263; }
  void RefreshDarkSpirit(world::CHARACTER&) override { Log("dark spirit"); }
  void ReturnPickedItem() override { Log("picked item returned"); }
  void DropOtherShopTitles() override { Log("shop titles dropped"); }
  void AddChatLine(const std::string& text, int type) override { Log("chat " + std::to_string(type) + " " + text); }
  void StopSound(int id) override { Log("stop sound " + std::to_string(id)); }

  void Log(const std::string& line) { lines.push_back(line); }
  bool Saw(const std::string& line) const {
    for (const std::string& l : lines) {
      if (l == line) return true;
    }
    return false;
  }
  // Where the line was recorded (-1 when never).
  int IndexOf(const std::string& line) const {
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i] == line) return static_cast<int>(i);
    }
    return -1;
  }

  std::vector<std::string> lines;
  bool siegeBattle = false;
  bool skyLike = false;
  int monkCounter = 0;
  // A world whose files CanEnterWorld finds unreadable (-1: none).
  int unreadableWorld = -1;
};

}  // namespace qx::test
