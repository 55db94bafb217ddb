// Part draw services whose answers a test sets and whose calls it reads back,
// registered for the fixture's lifetime.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "world/object/PartDrawServices.h"

namespace qx::world::part_draw_test_services {

// The drawing code reaches this object through the registered pointer. Destruction sets that
// pointer to null and does not bring back an earlier one, so the lifetimes of two instances must
// not overlap.
class RecordingPartDrawServices final : public IPartDrawServices {
 public:
  RecordingPartDrawServices() { SetPartDrawServices(this); }
  ~RecordingPartDrawServices() override { SetPartDrawServices(nullptr); }
  // Copying is barred because registration holds the address of one object; a copy would not be
  // registered, yet its destruction would clear the pointer.
  RecordingPartDrawServices(const RecordingPartDrawServices&) = delete;
  RecordingPartDrawServices& operator=(const RecordingPartDrawServices&) = delete;

  bool IsFocusGlowReady() override { return focusReady; }
  // The colour is recorded even when focusAccepts is false, so a test can see refused attempts.
  bool BeginFocusGlowMask(float r, float g, float b) override {
    maskColours.push_back({r, g, b});
    return focusAccepts;
  }
  void EndFocusGlowMask() override { ++maskEnds; }
  int GraphicsQualityLevel() override { return quality; }
  uint32_t SparkleSettings() override { return sparkleSettings; }
  // Each success uses up one unit and nothing refills it; at 0 or below it refuses without
  // counting further down.
  bool TakeSparkleBudget() override {
    if (budget <= 0) return false;
    --budget;
    return true;
  }
  // A hit writes the stored colour times factor, for example 0.2 x 0.5 = 0.1. A miss leaves rgb
  // untouched, so the caller's own rule can fill it.
  bool GetCustomItemTint(int model, float factor, float* rgb) override {
    const auto it = customTints.find(model);
    if (it == customTints.end()) return false;
    for (int i = 0; i < 3; ++i) rgb[i] = it->second[i] * factor;
    return true;
  }
  int MonkMapId(int model) override {
    const auto it = monkMap.find(model);
    return it == monkMap.end() ? model : it->second;
  }
  bool MonkRenderSkillWeapon(OBJECT&, int type) override {
    skillWeaponAsks.push_back(type);
    return drawsSkillWeapon;
  }
  int RenderLevel() override { return renderLevel; }
  int HeroLevel() override { return heroLevel; }
  bool HeroIsThreeStageClass() override { return heroThreeStage; }
  void RenderObjectVisual(OBJECT& object) override { visuals.push_back(&object); }
  // Unset, the map kind's own forced-visibility rules answer.
  bool IsAlwaysDrawnObject(OBJECT& object) override {
    return alwaysDrawn ? alwaysDrawn(object) : IPartDrawServices::IsAlwaysDrawnObject(object);
  }
  // The null check comes first because calling an empty std::function throws.
  bool IsAfterPassObject(const OBJECT& object) override { return afterPass && afterPass(object); }
  void RunObjectAfterHooks(OBJECT& object, assets::BMD&) override { afterHooks.push_back(&object); }
  void UpdateFlameEmitterRegistry(int baseWorld, double) override { flameWorlds.push_back(baseWorld); }
  bool AdminSelectionMarkerOn() override { return markerOn; }
  void MarkAdminSelectedObject(OBJECT& object) override { marked.push_back(&object); }

  bool focusReady = false;
  bool focusAccepts = true;
  std::vector<std::array<float, 3>> maskColours;
  int maskEnds = 0;
  int quality = 0;
  uint32_t sparkleSettings = 0;
  int budget = 24;
  std::map<int, std::array<float, 3>> customTints;
  std::map<int, int> monkMap;
  std::vector<int> skillWeaponAsks;
  bool drawsSkillWeapon = false;
  int renderLevel = 4;
  int heroLevel = 1;
  bool heroThreeStage = false;
  // Plain pointers to the caller's objects: use them while those objects are alive, as nothing
  // here keeps them so.
  std::vector<OBJECT*> visuals;
  std::function<bool(const OBJECT&)> alwaysDrawn;
  std::function<bool(const OBJECT&)> afterPass;
  std::vector<OBJECT*> afterHooks;
  std::vector<int> flameWorlds;
  bool markerOn = false;
  std::vector<OBJECT*> marked;
};

}  // namespace qx::world::part_draw_test_services
