/*
 * Holds the state of the temple event in one shared object: ReceiveTeamState and SetState write
 * the scores, the carrier and the barrier cells, and the music, button and storage code read them
 * later. Windows and party data are reached through a registered services pointer, with a
 * do-nothing stand-by object when none is set. State 3 takes terrain cells aside and state 4 puts
 * them back, so the two belong together and share barrierCells_ and barrierWorld_. Score flags and
 * the pending talk are latches: one place sets them and another clears them.
 */
#include "world/maps/event/CursedTemple.h"

#include <cstring>
#include <string>
#include <string_view>

#include "app/FrameClock.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelManager.h"
#include "audio/AudioService.h"
#include "audio/MusicTrackTable.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/TerrainGrid.h"
#include "world/effects/EffectPool.h"
#include "world/maps/MapManager.h"
#include "world/maps/event/CursedTempleServices.h"
#include "world/maps/event/ReravorModuleKit.h"

namespace qx::world {

namespace {

ICursedTempleServices g_nullServices;
ICursedTempleServices* g_services = nullptr;

constexpr int kCarrierSound = 743;
constexpr int kCarrierBone = 20;
constexpr float kTalkTimeoutMs = 3000.0f;
// Added to the current time, this puts the talk timer 10,000 s ahead. The elapsed time is then
// negative, so the time-out stays idle until StartTalkTimeout sets the timer to now.
constexpr float kTalkNeverMs = 10000000.0f;
constexpr int kCommandWindow = 10;

const char* WaitTrack() { return audio::MusicTrackTable[29]; }
const char* PlayTrack() { return audio::MusicTrackTable[30]; }

float WorldTime() { return static_cast<float>(client::WorldTimeMs); }
bool InTempleWorld() { return GetMapManager().IsCursedTempleWorld(-1); }

// Plays the track; a track that reports its end is stopped.
void PlayTrackOnce(const char* track) {
  audio::PlayMusicTrack(track, false, false);
  if (audio::IsMusicTrackEnded()) audio::StopMusicTrack(track, false);
}

// The length is bounded by the array, so a name that fills it without a terminator is still read
// correctly.
std::string_view NameOf(const CHARACTER& c) { return {c.Name, strnlen(c.Name, sizeof(c.Name))}; }

}  // namespace

// Never gives a null object, so callers use the services without testing whether any were
// registered.
ICursedTempleServices& CursedTempleServices() { return g_services != nullptr ? *g_services : g_nullServices; }
void SetCursedTempleServices(ICursedTempleServices* services) { g_services = services; }
bool CursedTempleServicesRegistered() { return g_services != nullptr; }

TALVEN3A::CursedTemple& GetCursedTemple() {
  static TALVEN3A::CursedTemple temple;
  return temple;
}

namespace TALVEN3A {

void CursedTemple::ReceiveTeamState(const uint8_t* packet, int size) {
  if (packet == nullptr || size < 12) return;
  // Low byte first: bytes 0x34, 0x12 give key 0x1234.
  const uint16_t key = static_cast<uint16_t>(packet[6] | (packet[7] << 8));
  const uint16_t allied = packet[10];
  const uint16_t illusion = packet[11];
  // One packet raises at most one of the two flags.
  if (allied != alliedScore_) alliedScoreChanged_ = true;
  else if (illusion != illusionScore_) illusionScoreChanged_ = true;
  // Stored after the comparisons above, which need the old scores.
  alliedScore_ = allied;
  illusionScore_ = illusion;
  if (carrierKey_ != kNoCarrier && key == kNoCarrier) effects::RemoveEffectsByType(assets::MODEL_CURSEDTEMPLE_HOLYITEM);
  // Runs for every packet that names a carrier, even an unchanged one; this is how a carrier back
  // in view gets the item again.
  if (key != kNoCarrier) MarkCarrier(key);
  carrierKey_ = key;
}

// The holy item floats at the carrier's hand until it is dropped; a carrier
// that came back into view gets it again with the next team state.
void CursedTemple::MarkCarrier(uint16_t key) {
  const int index = FindCharacterIndex(key);
  if (index == kNoCharacter) return;
  CHARACTER* carrier = GetCharacter(index);
  if (carrier == nullptr || !carrier->IsLive()) return;
  OBJECT& o = carrier->Object;
  IEffectSpawner& fx = GetEffectSpawner();
  // The same carrier is named packet after packet; without this test the sound and the item would
  // repeat each time.
  if (fx.HasEffect(assets::MODEL_CURSEDTEMPLE_HOLYITEM, &o, -1)) return;
  audio::PlaySoundEffect(kCarrierSound, &o);
  const assets::BMD* model = assets::GetModel(o.Type);
  // The object's own position is the fallback for when GetModel gives null; otherwise PosePoint is
  // given the point to fill from the bone.
  float point[3] = {o.Position[0], o.Position[1], o.Position[2]};
  if (model != nullptr) reravor::PosePoint(*model, o, kCarrierBone, 70.0f, 0.0f, 0.0f, point);
  fx.SpawnEffect(assets::MODEL_CURSEDTEMPLE_HOLYITEM, point, o.Angle, o.Light, 0, &o);
}

void CursedTemple::CloseWindowsUnlessResult() {
  ICursedTempleServices& services = CursedTempleServices();
  // While the result window is up, nothing is hidden and the picked item is not returned here.
  if (services.IsResultWindowVisible()) return;
  services.ReturnPickedItem();
  services.HideAllWindows();
}

void CursedTemple::SetState(int state) {
  state_ = state;
  const int world = GetMapManager().WorldActive;
  switch (state) {
    case 3:
      // A repeated opening keeps the cells it took before, so the closing
      // puts every barrier back; cells of another world are forgotten.
      if (barrierWorld_ != world) barrierCells_.clear();
      barrierWorld_ = world;
      SetAsideTerrainCells(barrierCells_, false);
      [[fallthrough]];
    case 1:
    case 2:
      commandFlag_ = 0;
      CloseWindowsUnlessResult();
      break;
    case 4:
      // Cells are written back only into the world they were taken from.
      if (barrierWorld_ == world) SetAsideTerrainCells(barrierCells_, true);
      barrierCells_.clear();
      barrierWorld_ = -1;
      commandFlag_ = 0;
      CloseWindowsUnlessResult();
      // Needed besides the call above, which skips the return while the result window is visible;
      // at state 4 the item goes back even then.
      CursedTempleServices().ReturnPickedItem();
      break;
    default:
      break;
  }
}

void CursedTemple::SetCommandFlag(int value, int mode) {
  // Mode -1 sets the flag in any state, mode 0 only in states 1 and 2, and other modes leave it
  // alone. The value is cut to eight bits, so 256 would store 0.
  if (mode == -1 || (mode == 0 && (state_ == 1 || state_ == 2))) commandFlag_ = static_cast<uint8_t>(value);
  // Tests the stored flag, not the argument: a call whose value was refused still closes the
  // windows if the flag was already 0.
  if (commandFlag_ == 0) CloseWindowsUnlessResult();
}

void CursedTemple::Reset() {
  state_ = 0;
  commandFlag_ = 0;
  alliedScore_ = 0;
  illusionScore_ = 0;
  alliedScoreChanged_ = false;
  illusionScoreChanged_ = false;
  talkPending_ = false;
  talkTimer_ = 0.0f;
}

void CursedTemple::PlayBackgroundMusic() {
  switch (state_) {
    case 0:
      audio::StopMusicTrack(WaitTrack(), false);
      audio::StopMusicTrack(PlayTrack(), false);
      break;
    case 1:
      PlayTrackOnce(WaitTrack());
      break;
    case 2:
    case 3:
      audio::StopMusicTrack(WaitTrack(), false);
      PlayTrackOnce(PlayTrack());
      break;
    // State 4 lands here and neither starts nor stops a track.
    default:
      break;
  }
}

bool CursedTemple::IsCommandAllowed(int window, int command) const {
  if (!InTempleWorld()) return true;
  if (window != kCommandWindow) return commandFlag_ != 0;
  // In window 10 these four commands depend on the flag, command 2 is refused whatever the flag
  // says, and the rest are allowed.
  if (command == 0 || command == 1 || command == 10 || command == 11) return commandFlag_ != 0;
  return command != 2;
}

bool CursedTemple::IsPartyMember(int characterIndex) const {
  ICursedTempleServices& services = CursedTempleServices();
  const int members = services.PartyMemberCount();
  const CHARACTER* c = GetCharacter(characterIndex);
  if (members <= 0 || c == nullptr) return false;
  const std::string_view name = NameOf(*c);
  for (int i = 0; i < members; ++i) {
    const std::string member = services.PartyMemberName(i);
    // Going through c_str() cuts the member's name at its first zero byte, so padding after it
    // cannot spoil the comparison.
    if (std::string_view(member.c_str()) == name) return true;
  }
  return false;
}

void CursedTemple::SetTalkPending(bool value) {
  talkPending_ = value;
  talkTimer_ = WorldTime() + kTalkNeverMs;
}

void CursedTemple::StartTalkTimeout() { talkTimer_ = WorldTime(); }

void CursedTemple::UpdateTalkTimeout() {
  // A talk confirmed at 5000 ms is still pending at 8000 and clears on the first update after
  // that.
  if (!talkPending_ || WorldTime() - talkTimer_ <= kTalkTimeoutMs) return;
  talkPending_ = false;
  talkTimer_ = WorldTime() + kTalkNeverMs;
}

bool CursedTemple::TakeAlliedScoreChanged() {
  const bool changed = alliedScoreChanged_;
  alliedScoreChanged_ = false;
  return changed;
}

bool CursedTemple::TakeIllusionScoreChanged() {
  const bool changed = illusionScoreChanged_;
  illusionScoreChanged_ = false;
  return changed;
}

// CreateMonster calls this for a new storage, so a score that changed earlier does not set off its
// effect.
void CursedTemple::ClearScoreChanged(bool allied) { (allied ? alliedScoreChanged_ : illusionScoreChanged_) = false; }

}  // namespace TALVEN3A

}  // namespace qx::world
