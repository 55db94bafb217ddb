/*
 * Answers the engine's object and monster hooks for the four event worlds by checking the pointers
 * and handing references to the shared arena scenery and the Doppelganger monster functions. The
 * world number kept by each map picks the scenery and, compared with the current world, gates most
 * hooks. The forwarding maps look up world 65's map on each call and answer false when it is not
 * registered. The event track is a small state machine on that first map, driven by the registered
 * query and musicFlag_.
 */
#include "world/maps/event/DoppelgangerMaps.h"

#include "audio/AudioService.h"
#include "audio/MusicTrackTable.h"
#include "world/maps/MapManager.h"
#include "world/maps/event/ArenaScenery.h"
#include "world/maps/event/EventMapLookup.h"
#include "world/maps/event/ReravorModuleKit.h"
#include "world/maps/event/RisingEmber.h"

namespace qx::world {

namespace {

// Null counts as "not running" in PlayBackgroundMusic, so the query may be registered late or
// taken away again.
DoppelgangerRunningQuery g_running = nullptr;

const char* EventTrack() { return audio::MusicTrackTable[43]; }

}  // namespace

void SetDoppelgangerRunningQuery(DoppelgangerRunningQuery query) { g_running = query; }

CGMDoppelGanger1* GetDoppelGanger1Map() { return FindEventMap<CGMDoppelGanger1>(CGMDoppelGanger1::kWorld); }

bool CGMDoppelGangerWorld::InOwnWorld() const { return reravor::CurrentWorld() == world_; }

// Unlike the other scenery hooks, setup passes on no own-world test.
bool CGMDoppelGangerWorld::SetupObject(OBJECT* object) {
  return object != nullptr && arena::SetupObject(world_, *object);
}

bool CGMDoppelGangerWorld::UpdateObject(OBJECT* object) {
  return object != nullptr && arena::UpdateObject(world_, InOwnWorld(), *object);
}

bool CGMDoppelGangerWorld::RenderObjectVisual(OBJECT* object, assets::BMD* model) {
  return object != nullptr && model != nullptr && arena::RenderObjectVisual(world_, InOwnWorld(), *object, *model);
}

bool CGMDoppelGangerWorld::RenderObjectMesh(OBJECT* object, assets::BMD* model, int /*flag*/) {
  if (object == nullptr || model == nullptr || !InOwnWorld()) return false;
  // Monsters come first; scenery is asked only when the model is not one of theirs. The true
  // stands for the own-world test already made above.
  return DoppelgangerMonsterBody(*object, *model) || arena::RenderObjectMesh(world_, true, *object, *model);
}

void CGMDoppelGangerWorld::RenderObjectAfter(OBJECT* object, assets::BMD* model, int /*flag*/) {
  if (object != nullptr && model != nullptr) arena::RenderObjectAfter(world_, InOwnWorld(), *object, *model);
}

bool CGMDoppelGangerWorld::UpdateMonsterVisual(OBJECT* object, assets::BMD* model) {
  // A null model is passed on, since the visual copes without one.
  return object != nullptr && InOwnWorld() && DoppelgangerMonsterVisual(*object, model);
}

void CGMDoppelGangerWorld::UpdateMonsterMove(CHARACTER* character, OBJECT* object, assets::BMD* model) {
  if (character != nullptr && object != nullptr && model != nullptr && InOwnWorld())
    DoppelgangerButcherTrails(*character, *object, *model);
}

bool CGMDoppelGanger1::RenderMonsterVisual(CHARACTER* character, OBJECT* object, assets::BMD* model) {
  if (character != nullptr && object != nullptr && model != nullptr)
    DoppelgangerMonsterEffects(*character, *object, *model);
  // False even after effects were made, so the hook never claims the monster.
  return false;
}

void CGMDoppelGanger1::PlayBackgroundMusic() {
  const int world = reravor::CurrentWorld();
  if (world < 65 || world > 68) return;
  if (g_running == nullptr || !g_running()) {
    audio::StopMusicTrack(EventTrack(), false);
    musicFlag_ = 0;
    return;
  }
  // The flag says playing but the music state is 0, so the track has ended; clearing the flag lets
  // the next block restart it in this same call.
  if (musicFlag_ == 1 && audio::GetMusicState() == 0) {
    audio::StopMusicTrack(EventTrack(), false);
    musicFlag_ = 0;
  }
  if (musicFlag_ == 0) {
    audio::PlayMusicTrack(EventTrack(), false, false);
    // The flag is set only once music really plays, so a failed start is tried again on the next
    // call.
    if (audio::GetMusicState() > 0) musicFlag_ = 1;
  }
}

bool CGMDoppelGangerForward::AttackEffect(CHARACTER* character, OBJECT* object, assets::BMD* model) {
  CGMDoppelGanger1* first = InOwnWorld() ? GetDoppelGanger1Map() : nullptr;
  return first != nullptr && first->AttackEffect(character, object, model);
}

bool CGMDoppelGangerForward::MonsterActionStart(CHARACTER* character, OBJECT* object) {
  CGMDoppelGanger1* first = InOwnWorld() ? GetDoppelGanger1Map() : nullptr;
  return first != nullptr && first->MonsterActionStart(character, object);
}

bool CGMDoppelGangerForward::PlayMonsterSound(OBJECT* object) {
  CGMDoppelGanger1* first = InOwnWorld() ? GetDoppelGanger1Map() : nullptr;
  return first != nullptr && first->PlayMonsterSound(object);
}

bool CGMDoppelGanger2::CreateEmber(WeatherParticle& particle) {
  if (reravor::CurrentWorld() != 66) return false;
  return FillRisingEmber(particle);
}

}  // namespace qx::world
