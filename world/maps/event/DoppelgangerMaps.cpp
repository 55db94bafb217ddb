#include "world/maps/event/DoppelgangerMaps.h"

#include "audio/AudioService.h"
#include "audio/MusicTrackTable.h"
#include "world/maps/MapManager.h"
#include "world/maps/event/EventMapLookup.h"

namespace qx::world {

namespace {

DoppelgangerRunningQuery g_running = nullptr;

int CurrentWorld() { return GetMapManager().WorldActive; }

const char* EventTrack() { return audio::MusicTrackTable[43]; }

}  // namespace

void SetDoppelgangerRunningQuery(DoppelgangerRunningQuery query) { g_running = query; }

CGMDoppelGanger1* GetDoppelGanger1Map() { return FindEventMap<CGMDoppelGanger1>(CGMDoppelGanger1::kWorld); }

bool CGMDoppelGanger1::InOwnWorld() const { return IsDoppelGanger1World(); }

bool CGMDoppelGanger1::UpdateMonsterVisual(OBJECT* object, assets::BMD* /*model*/) {
  return object != nullptr && InOwnWorld() && DoppelgangerMonsterVisual(*object);
}

void CGMDoppelGanger1::PlayBackgroundMusic() {
  const int world = CurrentWorld();
  if (world < 65 || world > 68) return;
  if (g_running == nullptr || !g_running()) {
    audio::StopMusicTrack(EventTrack(), false);
    musicFlag_ = 0;
    return;
  }
  if (musicFlag_ == 1 && audio::GetMusicTrackState() == 0) {
    audio::StopMusicTrack(EventTrack(), false);
    musicFlag_ = 0;
  }
  if (musicFlag_ == 0) {
    audio::PlayMusicTrack(EventTrack(), false, false);
    if (audio::GetMusicTrackState() > 0) musicFlag_ = 1;
  }
}

bool CGMDoppelGangerForward::InOwnWorld() const { return CurrentWorld() == world_; }

bool CGMDoppelGangerForward::UpdateMonsterVisual(OBJECT* object, assets::BMD* /*model*/) {
  return object != nullptr && InOwnWorld() && DoppelgangerMonsterVisual(*object);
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

}  // namespace qx::world
