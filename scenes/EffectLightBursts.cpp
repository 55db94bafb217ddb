/*
 * Turns bright effects near the hero into short bursts of terrain light with sparks around them.
 * Each frame UpdateEffectLightBursts reads the detail level, feeds the effect and skill objects to
 * TrackLightBurst, then lights the live slots and spawns their sparks. A burst starts when an
 * object appears or changes type, which the edge table detects by comparing with the previous
 * frame. Slots and edges are file-level state without locking, so calls must come from one thread.
 * The world is reached only through the registered services.
 */
#include "scenes/EffectLightBursts.h"

#include <algorithm>
#include <cmath>

#include "assets/BitmapIdsLoading.h"

namespace qx::scenes {

namespace {

// Stands in until real services are registered. Its level of 0 makes the update return before it
// asks for anything else.
class NullLightBurstServices final : public ILightBurstServices {
 public:
  void DynamicLightLevel(int& level, bool& extra) override {
    level = 0;
    extra = false;
  }
  bool HeroPosition(float*) override { return false; }
  LightBurstSource Effect(int) override { return {}; }
  LightBurstSource SkillEffect(int) override { return {}; }
  bool HideOtherPlayersSkills() override { return false; }
  uint32_t TickCount() override { return 0; }
  void AddTerrainLight(float, float, const float*, int) override {}
  bool SpawnSprite(int, const float*, float, const float*, float) override { return false; }
};

NullLightBurstServices g_nullBurstServices;
ILightBurstServices* g_burstServices = &g_nullBurstServices;

// What was last seen under one tracker key; type is -1 while nothing lives there.
struct BurstEdge {
  uint8_t live = 0;
  int type = -1;
};

LightBurstSlot g_burstSlots[kBurstSlotCount];
BurstEdge g_burstEdges[kBurstTrackerKeys];
bool g_burstsActive = false;
int g_burstLightsLastFrame = 0;
int g_burstSparksLastFrame = 0;
int g_burstsStarted = 0;

constexpr float kBurstMergeDistance = 250.0f;
constexpr float kBurstHeroRange = 2200.0f;
constexpr float kBurstPi = 3.14159265358979323846f;

// The unsigned subtraction gives the right age even after the millisecond counter wraps past zero.
bool BurstYoung(const LightBurstSlot& slot, uint32_t now) { return slot.live != 0 && now - slot.startMs < kBurstLifeMs; }

// Rises linearly to 1 over the first 60 ms, then falls as a square. Age 30 gives 0.5, age 60 gives
// 1, and age 255 gives (1 - 195/390) squared, or 0.25.
float BurstFade(uint32_t age) {
  if (age < 60) return static_cast<float>(age) / 60.0f;
  const float x = 1.0f - (static_cast<float>(age) - 60.0f) / 390.0f;
  return x * x;
}

float LargestChannel(const float c[3]) { return std::max(c[0], std::max(c[1], c[2])); }

// Takes the larger of the two axis distances, so a range is a square around the hero; height is
// ignored.
float HeroDistance(const float* hero, const float position[3]) {
  return std::max(std::fabs(position[0] - hero[0]), std::fabs(position[1] - hero[1]));
}

void ClearLightBurstState() {
  for (LightBurstSlot& slot : g_burstSlots) slot = LightBurstSlot{};
  for (BurstEdge& edge : g_burstEdges) edge = BurstEdge{};
}

}  // namespace

// Null brings back the do-nothing services. Only the pointer is kept, so the caller's object must
// outlive its registration.
void SetLightBurstServices(ILightBurstServices* services) {
  g_burstServices = services != nullptr ? services : &g_nullBurstServices;
}

bool LightBurstServicesRegistered() { return g_burstServices != &g_nullBurstServices; }

// Levels outside 0 to 3 are clamped. Levels 0 and 1 give a row of zeros, which switches the bursts
// off, and extra matters only at level 3.
LightBurstLevel LightBurstLevelFor(int level, bool extra) {
  switch (std::clamp(level, 0, 3)) {
    case 2: return {3, 0, 0};
    case 3: return extra ? LightBurstLevel{8, 6, 48} : LightBurstLevel{5, 3, 24};
    default: return {0, 0, 0};
  }
}

// Every step can be undone, so different inputs give different results; 0 stays 0.
uint32_t LightBurstHash(uint32_t v) {
  v ^= v >> 16;
  v *= 0x7FEB352Du;
  v ^= v >> 15;
  v *= 0x846CA68Bu;
  v ^= v >> 16;
  return v;
}

bool IsBrightBurstSource(const LightBurstSource& source, const float* heroPosition, bool hideOtherPlayers) {
  if (source.type < 343 || source.type > 775) return false;
  const float luminance = 0.2126f * source.light[0] + 0.7152f * source.light[1] + 0.0722f * source.light[2];
  // Larger effects may be dimmer. A grey light of 0.2 passes at scale 1.6, where 0.15 is enough,
  // but not at scale 1.3, where 0.35 is needed.
  const bool bright = (source.scale >= 1.2f && luminance >= 0.35f) || (source.scale >= 1.6f && luminance >= 0.15f);
  if (!bright || heroPosition == nullptr) return false;
  if (HeroDistance(heroPosition, source.position) > kBurstHeroRange) return false;
  return !(hideOtherPlayers && source.ownedByOtherPlayer);
}

bool TrackLightBurst(int key, bool live, int type, bool bright, const float position[3], const float light[3],
                     float scale, uint32_t now, int lightCount) {
  if (key < 0 || key >= kBurstTrackerKeys) return false;
  BurstEdge& edge = g_burstEdges[key];
  // Only a newly live key or a changed type goes on. The edge is stored before brightness is
  // tested, so an effect that starts dim and brightens later starts no burst.
  if (!live || (edge.live != 0 && edge.type == type)) {
    edge.live = live ? 1 : 0;
    edge.type = live ? type : -1;
    return false;
  }
  edge.live = 1;
  edge.type = type;
  if (!bright || lightCount == 0) return false;

  for (LightBurstSlot& slot : g_burstSlots) {
    if (BurstYoung(slot, now) && std::fabs(slot.position[0] - position[0]) <= kBurstMergeDistance &&
        std::fabs(slot.position[1] - position[1]) <= kBurstMergeDistance) {
      // A young burst nearby is restarted instead of adding a second one. It keeps its own place,
      // colour and seed, and false is returned because no slot was filled.
      slot.startMs = now;
      return false;
    }
  }

  int young = 0;
  int firstFree = -1;
  int oldestYoung = -1;
  for (int i = 0; i < kBurstSlotCount; ++i) {
    const LightBurstSlot& slot = g_burstSlots[i];
    if (BurstYoung(slot, now)) {
      ++young;
      // Ages are compared rather than start times, so the order holds across a counter wrap.
      if (oldestYoung < 0 || now - slot.startMs > now - g_burstSlots[oldestYoung].startMs) oldestYoung = i;
    } else if (firstFree < 0) {
      firstFree = i;
    }
  }
  // A free slot is used only while fewer bursts than lightCount are young. With a limit of 3 and 3
  // young, the oldest is overwritten even if other slots are free.
  const int chosen = young < lightCount && firstFree >= 0 ? firstFree : oldestYoung;
  if (chosen < 0) return false;

  LightBurstSlot& slot = g_burstSlots[chosen];
  slot.startMs = now;
  slot.live = 1;
  // The key is mixed in so that objects of one type starting in the same millisecond get different
  // seeds, and so different spark patterns.
  slot.seed = LightBurstHash((static_cast<uint32_t>(key) * 0x9E3779B1u) ^ static_cast<uint32_t>(type) ^ now);
  std::copy(position, position + 3, slot.position);
  const float largest = LargestChannel(light);
  // Scales the colour so its largest channel is 0.45: (0.8, 0.4, 0.2) becomes (0.45, 0.225,
  // 0.1125). A nearly black light would divide by almost zero and becomes grey instead.
  for (int c = 0; c < 3; ++c) slot.colour[c] = largest > 0.0001f ? light[c] / largest * 0.45f : 0.45f;
  slot.radius = scale >= 1.6f ? 5 : 4;
  ++g_burstsStarted;
  return true;
}

void UpdateEffectLightBursts() {
  ILightBurstServices& services = *g_burstServices;
  int level = 0;
  bool extra = false;
  services.DynamicLightLevel(level, extra);
  const LightBurstLevel row = LightBurstLevelFor(level, extra);
  if (row.lights == 0 && row.sparkCap == 0) {
    // Clears once, on the change to off. The edges go too, so effects still alive when the level
    // rises again count as new.
    if (g_burstsActive) {
      ClearLightBurstState();
      g_burstsActive = false;
    }
    g_burstLightsLastFrame = 0;
    g_burstSparksLastFrame = 0;
    return;
  }
  g_burstsActive = true;
  const uint32_t now = services.TickCount();
  const bool hide = services.HideOtherPlayersSkills();
  float hero[3] = {};
  const float* heroPosition = services.HeroPosition(hero) ? hero : nullptr;

  const auto track = [&](int key, const LightBurstSource& source) {
    TrackLightBurst(key, source.live, source.type, IsBrightBurstSource(source, heroPosition, hide), source.position,
                    source.light, source.scale, now, row.lights);
  };
  for (int i = 0; i < kBurstEffectObjects; ++i) track(i, services.Effect(i));
  // Skill effects use keys from kBurstSkillKeyBase on, which keeps their edges apart from those of
  // the plain effects.
  for (int j = 0; j < kBurstSkillEffectObjects; ++j) track(kBurstSkillKeyBase + j, services.SkillEffect(j));

  int lights = 0;
  for (LightBurstSlot& slot : g_burstSlots) {
    if (slot.live == 0) continue;
    const uint32_t age = now - slot.startMs;
    if (age > kBurstLifeMs - 1) {
      slot.live = 0;
      continue;
    }
    // Skips instead of leaving the loop, so expired slots further on are still released.
    if (lights >= row.lights) continue;
    const float f = BurstFade(age);
    // A burst of age 0 has a fade of 0, so it adds no light in the frame it starts and uses up
    // none of the limit.
    if (f <= 0.02f) continue;
    const float colour[3] = {slot.colour[0] * f, slot.colour[1] * f, slot.colour[2] * f};
    services.AddTerrainLight(slot.position[0], slot.position[1], colour, slot.radius);
    ++lights;
  }

  int sparks = 0;
  if (row.sparksPerBurst > 0) {
    for (const LightBurstSlot& slot : g_burstSlots) {
      if (!BurstYoung(slot, now) || sparks >= row.sparkCap) continue;
      // Without a hero position the distance is huge and the burst gets no sparks. Between 1000
      // and 1500 the count is halved in whole numbers, so 3 becomes 1.
      const float d = heroPosition != nullptr ? HeroDistance(heroPosition, slot.position) : 1e30f;
      const int count = d <= 1000.0f ? row.sparksPerBurst : d <= 1500.0f ? row.sparksPerBurst / 2 : 0;
      const uint32_t age = now - slot.startMs;
      const float f = BurstFade(age);
      const float t = std::min(static_cast<float>(age) / static_cast<float>(kBurstLifeMs), 1.0f);
      const float spread = 0.4f + 0.6f * t;
      const float largest = LargestChannel(slot.colour);
      for (int k = 0; k < count && sparks < row.sparkCap; ++k) {
        // No spark is stored. Each is worked out again every frame from the seed and its index, so
        // it keeps its direction while t moves it outward and up. Separate bit groups of r choose
        // angle, distance, rise and size.
        const uint32_t r = LightBurstHash(slot.seed - static_cast<uint32_t>(k) * 0x61C88647u);
        const float distance = 30.0f + static_cast<float>((r >> 10) & 63u);
        const float a = static_cast<float>(r & 1023u) / 1024.0f * 2.0f * kBurstPi;
        // The distance is 30 to 93 units, of which 40 percent applies at the start and all at the
        // end. The height starts 40 above the burst and ends 80 to 207 above it.
        const float position[3] = {slot.position[0] + std::cos(a) * distance * spread,
                                   slot.position[1] + std::sin(a) * distance * spread,
                                   slot.position[2] + 40.0f + (40.0f + static_cast<float>((r >> 16) & 127u)) * t};
        const float strength = (1.0f - 0.5f * t) * f;
        if (strength <= 0.03f) continue;
        float colour[3];
        for (int c = 0; c < 3; ++c)
          colour[c] = (largest > 0.0001f ? slot.colour[c] / largest : 1.0f) * 0.9f * strength;
        const float scale = 0.25f + static_cast<float>((r >> 24) & 15u) * 0.2f / 15.0f;
        const float angle = static_cast<float>((slot.seed >> (k % 16)) % 360u);
        // A refused sprite ends this burst's sparks for the frame and is not counted; later bursts
        // still try.
        if (!services.SpawnSprite(assets::BITMAP_SHINY + 1, position, scale, colour, angle)) break;
        ++sparks;
      }
    }
  }
  g_burstLightsLastFrame = lights;
  g_burstSparksLastFrame = sparks;
}

// An index out of range gives the first or last slot.
const LightBurstSlot& GetLightBurstSlot(int i) { return g_burstSlots[std::clamp(i, 0, kBurstSlotCount - 1)]; }
int LightBurstLightsLastFrame() { return g_burstLightsLastFrame; }
int LightBurstSparksLastFrame() { return g_burstSparksLastFrame; }
int LightBurstsStarted() { return g_burstsStarted; }

// Also zeroes the count of started bursts, which switching the level off leaves alone. The
// registered services stay.
void ResetLightBursts() {
  ClearLightBurstState();
  g_burstsActive = false;
  g_burstLightsLastFrame = 0;
  g_burstSparksLastFrame = 0;
  g_burstsStarted = 0;
}

}  // namespace qx::scenes
