// Short flashes of coloured ground light (and, at the highest light levels,
// rising sparks) where a bright skill effect starts near the hero. Watches
// the effect and skill-effect objects once per main-scene move step.
#pragma once

#include <cstdint>


namespace qx::scenes {

inline constexpr int kBurstSlotCount = 8;
inline constexpr int kBurstTrackerKeys = 1024;
inline constexpr int kBurstEffectObjects = 200;
inline constexpr int kBurstSkillEffectObjects = 100;
inline constexpr int kBurstSkillKeyBase = 200;
inline constexpr uint32_t kBurstLifeMs = 450;

struct LightBurstSlot {
  uint8_t live = 0;
  float position[3] = {};
  float colour[3] = {};
  int radius = 4;
  uint32_t startMs = 0;
  uint32_t seed = 0;
};

// What one level of the dynamic light setting allows.
struct LightBurstLevel {
  int lights = 0;
  int sparksPerBurst = 0;
  int sparkCap = 0;
};
// Level 0..3 (clamped) and its extra flag.
LightBurstLevel LightBurstLevelFor(int level, bool extra);

// The 32-bit mixing hash of the burst seeds.
uint32_t LightBurstHash(uint32_t v);

// One effect or skill-effect object as the bursts see it.
struct LightBurstSource {
  bool live = false;
  int type = 0;
  float position[3] = {};
  float light[3] = {};
  float scale = 0.0f;
  // Its owner chain (four links) reaches a live player other than the hero.
  bool ownedByOtherPlayer = false;
};

// What the bursts read of the world and where they draw. The null services
// report level 0, so nothing runs.
class ILightBurstServices {
 public:
  virtual ~ILightBurstServices() = default;
  // The dynamic light level and its extra flag; level 0 outside the main
  // scene, without a hero or in a world below 0.
  virtual void DynamicLightLevel(int& level, bool& extra) = 0;
  // The hero's position; false without a hero.
  virtual bool HeroPosition(float out[3]) = 0;
  // Effect i (0..199) or skill effect i (0..99).
  virtual LightBurstSource Effect(int i) = 0;
  virtual LightBurstSource SkillEffect(int i) = 0;
  // The option that hides other players' skills.
  virtual bool HideOtherPlayersSkills() = 0;
  virtual uint32_t TickCount() = 0;
  // Adds the light to the main terrain light map.
  virtual void AddTerrainLight(float x, float y, const float colour[3], int radius) = 0;
  // A sprite of the type; false when no sprite slot is free.
  virtual bool SpawnSprite(int type, const float position[3], float scale, const float colour[3], float angle) = 0;
};
void SetLightBurstServices(ILightBurstServices* services);
// True while a service other than the null one is registered.
bool LightBurstServicesRegistered();

// Bright: a burst type (343..775), bright enough for its scale, within 2200
// of the hero in x and y, and not another player's skill while those are hidden.
bool IsBrightBurstSource(const LightBurstSource& source, const float* heroPosition, bool hideOtherPlayers);

// True when a new burst slot was filled.
bool TrackLightBurst(int key, bool live, int type, bool bright, const float position[3], const float light[3],
                     float scale, uint32_t now, int lightCount);
// Once per main-scene move step.
void UpdateEffectLightBursts();

// ---- Read by tests ----
const LightBurstSlot& GetLightBurstSlot(int i);
int LightBurstLightsLastFrame();
int LightBurstSparksLastFrame();
int LightBurstsStarted();
void ResetLightBursts();

}  // namespace qx::scenes
