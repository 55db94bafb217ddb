/*
 * Keeps the state that the server's messages set for world 39 and turns it into ground attributes
 * and music. The stage values live in the event direction and are read through small accessors,
 * while the rest sits in one shared state object. A stage message reaches both SetStage and
 * SetTerrainState with the same two numbers. SetResult and PlayMusic read the stage back from the
 * direction, so it has to be set before them.
 */
#include "world/maps/event/ReravorEventState.h"

#include <string>

#include "audio/AudioService.h"
#include "audio/MusicTrackTable.h"
#include "platform/ClientLogWrite.h"
#include "world/TerrainFiles.h"
#include "world/WorldFolders.h"
#include "world/maps/EventDirections.h"
#include "world/maps/MapManager.h"
#include "world/maps/MapPaths.h"

namespace qx::world {

namespace {

constexpr int kOpenTerrainSound = 708;
// The room the world's folder name has; a longer name is not cut.
constexpr size_t kMaxFolderName = 47;

// The tracks of the table: Maya's battle, the Nightmare's battle, the tower.
const char* MayaTrack() { return audio::MusicTrackTable[24]; }
const char* NightmareTrack() { return audio::MusicTrackTable[25]; }
const char* TowerTrack() { return audio::MusicTrackTable[26]; }

void Play(const char* track) { audio::PlayMusicTrack(track, false, false); }
void Stop(const char* track) { audio::StopMusicTrack(track, false); }

// Reads the attribute file with this number from the world's folder. A folder name over 47
// characters is logged and refused rather than cut, since a cut name would point to another
// folder. If the path cannot be formed, the current attributes stay.
void LoadAttributes(int fileNumber) {
  const std::string folder = FindWorldFolderName(Reravor3rdMap::kWorld + 1);
  if (folder.size() > kMaxFolderName) {
    ClientLogWrite("[RERAVOR] folder name %s is longer than %u characters; its attributes are not read\r\n",
                   folder.c_str(), static_cast<unsigned>(kMaxFolderName));
    return;
  }
  std::string path;
  if (FormatMapPath(path, "Data\\%s\\EncTerrain%d.att", folder, fileNumber)) LoadTerrainAttribute(path);
}

}  // namespace

ReravorEventState& GetReravorEventState() {
  // Built on first use and shared by all callers, so a change made through the reference is seen
  // everywhere.
  static ReravorEventState state;
  return state;
}

bool IsReravor3World() { return GetMapManager().WorldActive == Reravor3rdMap::kWorld; }

namespace Reravor3rdMap {

// The direction keeps the stage kind, the battle stage (Maya's sub-stage),
// the rise hold and the tower hold, which the death sequence answers.
int EventStage() { return GetReravorDirection().StateKind; }
int MayaSubStage() { return GetReravorDirection().BattleStage; }
bool IsMayaRising() { return GetReravorDirection().GetHoldRise(); }
void SetMayaRising(bool rising) { GetReravorDirection().SetHoldRise(rising); }
bool IsMayaDying() { return GetReravorDirection().GetHoldTower(); }
void SetMayaDying(bool dying) { GetReravorDirection().SetHoldTower(dying); }

void SetStage(int stage, int detail) { GetReravorDirection().SetState(stage, detail); }

void SetTerrainState(int stage, int detail) {
  ReravorEventState& state = GetReravorEventState();
  state.OpenTerrain = stage == 4 && (detail == 1 || detail == 2);
  // Repeated messages for the same layout stop here, so the file is not read again and the sound
  // does not replay.
  if (state.OpenTerrain == state.OpenTerrainApplied) return;
  state.OpenTerrainApplied = state.OpenTerrain;
  if (!IsReravor3World()) return;
  if (state.OpenTerrain) audio::PlaySoundEffect(kOpenTerrainSound);
  // The open layout is file 39 * 10 + 11 = 401, the normal one 39 + 1 = 40.
  LoadAttributes(state.OpenTerrain ? kWorld * 10 + 11 : kWorld + 1);
}

void SetResult(int result) {
  ReravorEventState& state = GetReravorEventState();
  if (result == 0) state.Result = 0;
  if (result == 1 && EventStage() == 3) state.Result = 1;
}

void SetInfoCounts(int first, int second) {
  ReravorEventState& state = GetReravorEventState();
  // The order is crossed: the first number goes to InfoValue2, the second to InfoValue1.
  state.InfoValue2 = first;
  state.InfoValue1 = second;
}

void SetMayaEffect(int stage) {
  ReravorEventState& state = GetReravorEventState();
  state.MayaEffectStage = stage;
  // Stage 1 arms the meteors; other stages leave the flag as it was.
  if (stage == 1) state.MeteorsArmed = true;
}

// Puts each field back to its default, including the applied layout, which then counts as the
// normal one. It loads no file itself.
void ResetState() { GetReravorEventState() = ReravorEventState{}; }

void PlayMusic(int world) {
  if (world != kWorld) {
    Stop(MayaTrack());
    Stop(NightmareTrack());
    Stop(TowerTrack());
    return;
  }
  const int stage = EventStage();
  if (stage == 1 || stage == 2) {
    Stop(TowerTrack());
    Play(MayaTrack());
  } else if (stage == 3) {
    Stop(TowerTrack());
    Stop(MayaTrack());
    Play(NightmareTrack());
  } else {
    // Stages other than 1 to 3 count as the tower, so its track also plays before the first
    // battle.
    Stop(MayaTrack());
    Stop(NightmareTrack());
    Play(TowerTrack());
  }
}

}  // namespace Reravor3rdMap

}  // namespace qx::world
