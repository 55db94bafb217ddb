// Fixtures of the effects-by-model and player-effect tests: a recorder of
// what those effects ask of higher floors (party list, companion, book,
// custom bone effects, set-glow settings, "#renderset") over the effect
// scene, with a spawner that keeps its effects and joints live.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "tests/world/character/CharacterEffectTestSupport.h"
#include "world/character/CharacterTypeEffectServices.h"

namespace qx::test {

class RecordingTypeEffectServices final : public world::ICharacterTypeEffectServices {
 public:
  struct BookCall {
    int type;
    int level;
    int excellent;
  };

  RecordingTypeEffectServices() { world::SetCharacterTypeEffectServices(this); }
  ~RecordingTypeEffectServices() override { world::SetCharacterTypeEffectServices(nullptr); }

  int PartyMemberCount() override { return static_cast<int>(partyIndexes.size()); }
  int PartyMemberIndex(int member) override { return partyIndexes.at(static_cast<size_t>(member)); }
  void RenderDarkSpirit(world::CHARACTER&, int mode) override { companionModes.push_back(mode); }
  void RenderBookEffects(world::CHARACTER& c, int type, int level, int excellent) override {
    books.push_back({type, level, excellent});
    if (plainBooks) ICharacterTypeEffectServices::RenderBookEffects(c, type, level, excellent);
  }
  void RenderCustomMonsterEffects(assets::BMD& model, world::CHARACTER&, world::OBJECT&) override {
    customEffectModels.push_back(&model);
  }
  int HighestSetGlowLevel() override { return highestSetLevel; }
  bool Level15SetGlowOn() override { return level15; }
  const uint8_t* FindSetColour(int itemIndex) override {
    const auto found = setColours.find(itemIndex);
    return found != setColours.end() ? found->second.data() : nullptr;
  }
  bool IsRenderSetOn() override { return renderSet; }

  std::vector<int> partyIndexes;
  std::vector<int> companionModes;
  std::vector<BookCall> books;
  bool plainBooks = false;
  std::vector<assets::BMD*> customEffectModels;
  int highestSetLevel = 15;
  bool level15 = false;
  std::map<int, std::array<uint8_t, 3>> setColours;
  bool renderSet = true;
};

// The effect scene with the type-effect recorder and live effects and joints.
class TypeEffectScene : public EffectScene {
 protected:
  void SetUp() override {
    EffectScene::SetUp();
    spawner_.tracksLive = true;
  }

  // The records of one kind, type and sub-type.
  int Count(SpawnRecord::Kind what, int type, int subType) const {
    int n = 0;
    for (const SpawnRecord& r : spawner_.records) n += r.what == what && r.type == type && r.subType == subType;
    return n;
  }
  const SpawnRecord* First(SpawnRecord::Kind what, int type) const {
    for (const SpawnRecord& r : spawner_.records)
      if (r.what == what && r.type == type) return &r;
    return nullptr;
  }

  RecordingTypeEffectServices typeServices_;
};

}  // namespace qx::test
