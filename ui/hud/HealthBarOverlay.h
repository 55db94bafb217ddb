// The life bars over the characters of the world: the server's bar records
// and the hero's hits kept per character key, eased and trailed per draw,
// drawn as a framed monster bar or as the skinned player bar of
// healthbar.json.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qx::ui::hud {

// Object kinds the overlay draws.
inline constexpr int kHealthBarPlayer = 1;
inline constexpr int kHealthBarMonster = 2;
// Skin keys of DrawBar: the hero, a party member, anyone else; n >= 1 is a
// monster type.
inline constexpr int kSkinHero = -1;
inline constexpr int kSkinParty = -2;
inline constexpr int kSkinNone = 0;
// The monster type whose bar is green.
inline constexpr int kGreenBarMonsterType = 274;

struct HealthBarState {
  uint32_t current = 0;
  uint32_t maximum = 0;
  uint16_t level = 0;
  int lifePercent = 0;
  int shieldPercent = 0;
  float shown = 1.0f;     // the eased fill
  float trailing = 1.0f;  // the segment that follows the fill down
  bool animated = false;  // shown/trailing have been set from a target
  double lastDrawMs = -1.0;
};

// Time constants of the easing, in seconds.
inline constexpr float kPlayerEaseSeconds = 0.2f;
inline constexpr float kMonsterEaseSeconds = 0.16f;
inline constexpr float kTrailFastSeconds = 0.2f;  // the trailing gap is above kTrailFastGap
inline constexpr float kTrailSlowSeconds = 0.4f;
inline constexpr float kTrailFastGap = 0.2f;

// One easing step of dt seconds toward target with the time constant tau;
// the trailing value follows the shown one down and jumps up with it.
void AnimateHealthBar(float& shown, float& trailing, float target, float tau, float dt);

// The label of a bar from the current life (k, kk, kkk with one decimal),
// or the percentage when only that is known.
std::string FormatHealthBarLabel(uint64_t currentLife, int lifePercent);

// One picture of healthbar.json: a texture and its source rectangle, placed
// at an offset from the anchor point with a size in window pixels.
struct HealthBarImage {
  int32_t texture = -1;
  float srcX = 0, srcY = 0, srcW = 0, srcH = 0;
  float textureW = 0, textureH = 0;
  int offsetX = 0, offsetY = 0, width = 0, height = 0;
};

enum class HealthBarSource { kStatic, kLife, kShield, kBeforeLife, kBeforeShield, kDeathLife, kDeathShield };

struct HealthBarLayer {
  HealthBarImage image;
  HealthBarSource source = HealthBarSource::kStatic;
  std::map<int, HealthBarImage> skins;  // by skin key
};

// Loads a texture for the skin file: its index, and its size in texels
// (0 x 0 when it failed).
struct HealthBarTexture {
  int32_t index = -1;
  int width = 0, height = 0;
};

class HealthBarOverlay {
 public:
  static HealthBarOverlay& GetInstance();

  // Reads .\Data\Engine\healthbar.json; appends layers and keeps elements
  // already read.
  void LoadSkins();
  // The same from the file's text (the loader above and tests).
  void LoadSkinsFromText(const std::string& text);

  void SetBar(uint16_t key, uint16_t level, int lifePercent, int shieldPercent, uint32_t current, uint32_t maximum);
  void ApplyDamage(uint16_t key, int64_t damage);
  bool RemoveBar(uint16_t key);
  void Clear();
  // The level of the character's bar record, 0 when none has arrived.
  int BarLevel(uint16_t key) const;
  std::optional<HealthBarState> FindBar(uint16_t key) const;
  // The hero's bar follows the hero's own life, shield and level, which its
  // stat answers keep fresher than the server's bar records.
  void UpdateHeroBar(uint16_t heroKey, uint16_t level, uint32_t life, uint32_t lifeMax, uint32_t shield,
                     uint32_t shieldMax);

  // The window pixels a bar covered; empty when it drew nothing.
  struct DrawnBox {
    int left = 0, top = 0, width = 0, height = 0;
  };
  // One player's skinned bar at window pixel (x, y): the window pixels its
  // pictures cover when full.
  DrawnBox DrawBar(uint16_t key, int objectKind, int skinKey, float x, float y);
  // The window pixels the skinned bar at (x, y) covers when full, its life
  // and shield layers together; false when the skin draws nothing.
  bool PlayerBarArea(int skinKey, float x, float y, float& left, float& top, float& right, float& bottom) const;
  // One monster bar, its top-centre at window pixel (x, y): the window
  // pixels it covered (its frame, and the name over a highlighted one).
  DrawnBox DrawClassicBar(uint16_t key, int monsterType, const char* name, int level, bool highlighted, float x,
                          float y);

  const std::vector<HealthBarLayer>& PlayerLifeLayers() const { return playerLife_; }
  const std::vector<HealthBarLayer>& PlayerShieldLayers() const { return playerShield_; }
  const std::vector<HealthBarLayer>& MonsterLifeLayers() const { return monsterLife_; }
  // Forgets every layer and element (tests).
  void ResetSkins();

 private:
  // The seconds since the state was last drawn (0 the first time).
  static float DrawSeconds(HealthBarState& state);
  void DrawLayers(const std::vector<HealthBarLayer>& layers, int skinKey, float x, float y, float value,
                  float trailing);

  std::map<uint16_t, HealthBarState> bars_;
  std::map<std::string, HealthBarImage> elements_;
  std::vector<HealthBarLayer> playerLife_, playerShield_, monsterLife_;
};

}  // namespace qx::ui::hud
