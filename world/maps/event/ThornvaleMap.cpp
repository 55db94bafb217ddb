/*
 * Turns the event codes given to SetState into quakes, sounds and music for worlds 57 and 58, and
 * sets up the map's warps, glow and flames. SetState only arms a quake; UpdateObject then advances
 * it through StepQuakeTimer whenever it meets an object type it does not handle itself, so the
 * timer needs at least one such object to move. While the quake runs, SpawnQuakeDebris drops ice
 * and stone around the hero, with a different set for state 1 and state 2. PlayBackgroundMusic is
 * separate from the quake and reads just the world and the hatchery flag.
 */
#include "world/maps/event/ThornvaleMap.h"

#include <cmath>

#include "app/ClientClock.h"
#include "app/FrameClock.h"
#include "assets/BitmapIdsEffects.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsEffects.h"
#include "assets/ModelIdsWorld.h"
#include "audio/AudioService.h"
#include "audio/MusicTrackTable.h"
#include "platform/Random.h"
#include "world/CameraShake.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterRecords.h"
#include "world/effects/EffectPool.h"
#include "world/maps/MapManager.h"
#include "world/maps/event/EventMapLookup.h"
#include "world/maps/event/ReravorModuleKit.h"

namespace qx::world {

namespace {

constexpr int kWindSound = 0;
constexpr int kRageSound = 831;
constexpr int kBossWordSound = 832;
constexpr uint8_t kRageCode = 11;

constexpr int kGlowObject = 22;

const char* RegionTrack() { return audio::MusicTrackTable[34]; }
const char* HatcheryTrack() { return audio::MusicTrackTable[35]; }

// Whole steps from 0 to n - 1, never n itself; n must not be 0, since it is the divisor.
float RandF(int n) { return static_cast<float>(client::Rand() % n); }

void PlayMapSound(int id) { audio::PlaySoundEffect(id, nullptr, false); }

void ScaledEffect(int type, const float* position, const float* angle, const float* light, float scale) {
  effects::SpawnEffect(type, position, angle, light, 2, nullptr, -1, 0, 0, 0, scale, -1);
}

// A point around the hero at an absolute height.
void Around(const OBJECT& hero, int spread, int heightRange, int height, float out[3]) {
  out[0] = hero.Position[0] + RandF(spread) - static_cast<float>(spread / 2);
  out[1] = hero.Position[1] + RandF(spread) - static_cast<float>(spread / 2);
  out[2] = RandF(heightRange) + static_cast<float>(height);
}

void SetWarpEffect(OBJECT& o, int type, float dy) {
  const float position[3] = {o.Position[0], o.Position[1] + dy, o.Position[2] + 520.0f};
  effects::SpawnEffect(type, position, o.Angle, o.Light, 1, nullptr);
}

}  // namespace

bool IsThornvaleOrDoppelGanger1World() {
  const int world = reravor::CurrentWorld();
  return world == 57 || world == 58 || world == 65;
}

namespace TALVEN4A {

CGM_Thornvale* FindThornvaleMap() { return FindEventMap<CGM_Thornvale>(CGM_Thornvale::kWorld); }

void CGM_Thornvale::SetState(uint8_t code, uint8_t value) {
  if (code == kRageCode) {
    // A rage message returns early, so it leaves the event state, the music flag and any running
    // quake as they were.
    bossRageLevel = value;
    if (value == 3 || value == 4 || value == 6 || value == 7) PlayMapSound(kRageSound);
    return;
  }
  eventState_ = code;
  if (code == 1 || code == 2) PlayMapSound(kWindSound);
  if (code == 4) {
    PlayMapSound(kBossWordSound);
    // Stays set through codes 5 to 9 and is cleared by code 10, so the track does not depend on
    // eventState_ alone.
    hatcheryMusic_ = true;
  }
  if (code == 10) hatcheryMusic_ = false;
  eventActive_ = eventState_ <= 6;
  if (eventState_ == 1 || eventState_ == 2) {
    quakeDurationMs = eventState_ == 1 ? 500 : 1000;
    // Zero means not started: the first timer step stamps the time, so a repeated code 1 or 2
    // restarts the full duration.
    quakeStartTick_ = 0;
    quakeRunning_ = true;
  }
}

void CGM_Thornvale::PlayBackgroundMusic() {
  const int world = reravor::CurrentWorld();
  if (world == kWorld) audio::PlayMusicTrack(RegionTrack(), false, false);
  else audio::StopMusicTrack(RegionTrack(), false);
  if (world == kHatcheryWorld && hatcheryMusic_) audio::PlayMusicTrack(HatcheryTrack(), false, false);
  else audio::StopMusicTrack(HatcheryTrack(), false);
}

bool CGM_Thornvale::SetupObject(OBJECT* object) {
  if (object == nullptr) return false;
  if (object->Type == assets::MODEL_WARP) return true;
  if (object->Type != assets::MODEL_WARP4) return false;
  // One object of this type spawns three effects at slightly different y offsets, so that the
  // layers do not coincide.
  SetWarpEffect(*object, assets::MODEL_WARP4, -40.0f);
  SetWarpEffect(*object, assets::MODEL_WARP5, -36.0f);
  SetWarpEffect(*object, assets::MODEL_WARP6, -20.0f);
  return true;
}

bool CGM_Thornvale::UpdateObject(OBJECT* object) {
  if (object == nullptr) return false;
  switch (object->Type) {
    case kGlowObject:
      object->BlendMeshLight = static_cast<float>(std::sin(client::WorldTimeMs * 0.001) + 1.0);
      return true;
    case kBlueFlame:
    case kRedFlame:
      object->HiddenMesh = -2;
      return true;
    default:
      StepQuakeTimer();
      return false;
  }
}

void CGM_Thornvale::StepQuakeTimer() {
  if (!quakeRunning_) return;
  // A later state cuts the quake short and also clears a shake that state 2 may have left on.
  if (eventState_ > 2) {
    quakeStartTick_ = 0;
    quakeRunning_ = false;
    SetCameraShake(0.0f);
    return;
  }
  bool elapsed = true;
  if (quakeDurationMs != 0) {
    elapsed = false;
    const uint32_t now = client::GetClientTickCount();
    if (quakeStartTick_ == 0) {
      quakeStartTick_ = now;
    } else if (static_cast<uint32_t>(now - quakeStartTick_) > quakeDurationMs) {
      quakeStartTick_ = now;
      elapsed = true;
    }
  }
  if (elapsed) {
    quakeStartTick_ = 0;
    quakeRunning_ = false;
    if (eventState_ == 2) SetCameraShake(0.0f);
    return;
  }
  if (!client::runtime::GetClockService().IsLogicTick() || debrisFrame_ == client::WorldTimeMs) return;
  // The frame is marked only after a roll succeeds, so on a failed roll the next object in the
  // same frame rolls again; once marked, the other objects spawn nothing more.
  if (client::Rand() % 2 != 0) return;
  debrisFrame_ = client::WorldTimeMs;
  SpawnQuakeDebris();
}

void CGM_Thornvale::SpawnQuakeDebris() {
  if (Hero == nullptr) return;
  const OBJECT& hero = Hero->Object;
  IEffectSpawner& fx = GetEffectSpawner();
  float p[3];
  if (eventState_ <= 1) {
    for (int burst = 0; burst < 5; ++burst) {
      const float white[3] = {1.0f, 1.0f, 1.0f};
      Around(hero, 1600, 100, 600, p);
      ScaledEffect(assets::MODEL_EFFECT_BROKEN_ICE0, p, hero.Angle, white, RandF(20) / 5.0f + 2.0f);
      Around(hero, 1600, 100, 600, p);
      ScaledEffect(assets::MODEL_EFFECT_BROKEN_ICE2, p, hero.Angle, white, RandF(10) / 5.0f + 0.5f);
      const float stone[3] = {1.0f, 0.8f, 0.8f};
      Around(hero, 1600, 100, 600, p);
      ScaledEffect(assets::MODEL_FALL_STONE_EFFECT, p, hero.Angle, stone, RandF(10) / 200.0f + 0.005f);
      const float shower[3] = {0.4f, 0.4f, 0.5f};
      // The result is dropped, but the draw still moves the shared random sequence on by one.
      client::Rand();
      for (int i = 0; i < 3; ++i) {
        Around(hero, 1000, 150, 760, p);
        const int type = assets::BITMAP_WATERFALL_3 + client::Rand() % 2;
        fx.SpawnParticle(type, p, hero.Angle, shower, 13, RandF(20) / 40.0f + 0.2f);
      }
    }
    return;
  }
  if (eventState_ != 2) return;
  const float blue[3] = {0.3f, 0.5f, 1.0f};
  // Gives -1.0 or -0.5, drawn anew with each batch of debris; StepQuakeTimer sets it back to 0.
  SetCameraShake(static_cast<float>(client::Rand() % 2 - 2) * 0.5f);
  Around(hero, 2000, 100, 500, p);
  ScaledEffect(assets::MODEL_EFFECT_BROKEN_ICE1, p, hero.Angle, blue, RandF(20) / 5.0f + 2.0f);
  Around(hero, 2000, 100, 500, p);
  ScaledEffect(assets::MODEL_EFFECT_BROKEN_ICE3, p, hero.Angle, blue, RandF(10) / 5.0f + 0.5f);
  const float stone[3] = {1.0f, 0.8f, 0.8f};
  Around(hero, 2000, 100, 500, p);
  ScaledEffect(assets::MODEL_FALL_STONE_EFFECT, p, hero.Angle, stone, RandF(10) / 20.0f + 0.05f);
}

}  // namespace TALVEN4A

}  // namespace qx::world
