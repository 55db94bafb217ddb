/*
 * Gates effect and music calls behind two switches and passes what gets through to the audio
 * manager. The effect table records which ids were accepted, so playing or releasing an unknown id
 * is refused before the manager is asked. The stored path of the current track does the same for
 * music: it turns a repeated start into a no-op and a stop for another track into a refusal.
 * InitSound has to come first, because both switches start off, and ShutdownSound returns to that
 * state.
 */
#include "audio/AudioService.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "audio/AudioManager.h"
#include "platform/DataFileSystem.h"
#include "platform/ClientLogWrite.h"

namespace qx::audio {

namespace {

struct SoundEffectRecord {
  std::string path;
  int voices = 1;
  uint8_t flags = 0;
};

bool g_musicOn = false;
bool g_soundOn = false;
std::string g_currentMusic;

std::unordered_map<int, SoundEffectRecord>& SoundTable() {
  static std::unordered_map<int, SoundEffectRecord> table;
  return table;
}

}  // namespace

bool InitSound(bool musicOn, bool soundOn) {
  g_musicOn = musicOn;
  g_soundOn = soundOn;
  if (!musicOn && !soundOn) return true;
  if (GetAudioManager().Initialize()) return true;
  ClientLogWrite("[Audio] Failed to initialize AudioManager.\r\n");
  return false;
}

bool IsMusicOn() { return g_musicOn; }
bool IsSoundOn() { return g_soundOn; }

bool LoadSoundEffect(int id, const std::string& path, int voices, int flags) {
  client::data::ReportLoadingFile(path);
  if (!g_soundOn || id < 0 || path.empty()) return false;
  // A taken id reports success even with a different path; it has to be released before it can
  // hold another file.
  if (SoundTable().count(id) != 0) return true;
  if (voices <= 0) voices = 1;
  // The table is filled only after the manager accepts the sound, so a failed load can be tried
  // again under the same id.
  if (!GetAudioManager().RegisterLegacySound(id, path, voices, flags)) return false;
  SoundTable()[id] = SoundEffectRecord{path, voices, static_cast<uint8_t>(flags & 0xFF)};
  return true;
}

bool PlaySoundEffect(int id, const void* object, bool loop) {
  (void)object;
  if (!g_soundOn || id < 0 || SoundTable().count(id) == 0) return false;
  return GetAudioManager().PlayLegacySound(id, 1.0f, loop);
}

void StopSoundEffect(int id) {
  if (g_soundOn && id >= 0) GetAudioManager().StopLegacySound(id);
}

void StopAllSoundEffects() {
  if (!g_soundOn) return;
  for (const auto& [id, record] : SoundTable()) GetAudioManager().StopLegacySound(id);
}

bool ReleaseSoundEffect(int id) {
  if (!g_soundOn || id < 0 || SoundTable().count(id) == 0) return false;
  GetAudioManager().ReleaseLegacySound(id);
  SoundTable().erase(id);
  return true;
}

bool PlayMusicTrack(const std::string& path, bool force, bool loop) {
  if ((!force && !g_musicOn) || path.empty()) return false;
  // The comparison is by exact text, and a repeat with another loop value does not change the
  // running track.
  if (path == g_currentMusic) return true;
  // The path is stored only after a successful start, so a failed one is tried again on the next
  // call.
  if (!GetAudioManager().PlayMusicFile(path, loop)) return false;
  g_currentMusic = path;
  return true;
}

bool StopMusicTrack(const std::string& path, bool force) {
  if ((!force && !g_musicOn) || g_currentMusic.empty()) return false;
  if (!path.empty() && path != g_currentMusic) return false;
  GetAudioManager().StopMusic();
  g_currentMusic.clear();
  return true;
}

float DbToGain(int hundredthsDb) {
  if (hundredthsDb <= -10000) return 0.0f;
  if (hundredthsDb >= 0) return 1.0f;
  // Amplitude gain is 10^(dB / 20), and the input is in hundredths, hence 2000: -2000 gives 10^-1
  // = 0.1.
  const float exponent = static_cast<float>(hundredthsDb) / 2000.0f;
  return Clamp01(static_cast<float>(std::pow(10.0, static_cast<double>(exponent))));
}

void SetSoundVolumeDb(int hundredthsDb) { GetAudioManager().SetSoundsVolume(DbToGain(hundredthsDb)); }

int VolumeLevelToDb(int level) {
  if (level < 0) level = 0;
  if (level > 9) level = 9;
  // Level 0 is handled apart because the ratio below would divide by zero.
  if (level == 0) return -10000;
  const float ratio = 10.0f / static_cast<float>(level);
  // Level 5 gives a ratio of 2 and -602, which DbToGain turns back into about 0.5; level 9 gives
  // -91, so the top level stays near 0.9.
  const float db = std::log10(ratio) * -2000.0f;
  return static_cast<int>(db);
}

void SetMasterVolumeLevel(int level) { SetSoundVolumeDb(VolumeLevelToDb(level)); }

void SetSoundMuted(bool muted) { GetAudioManager().SetMuted(muted); }

void ShutdownSound() {
  GetAudioManager().Shutdown();
  SoundTable().clear();
  g_currentMusic.clear();
  g_soundOn = false;
  g_musicOn = false;
}

bool IsMusicTrackEnded() { return false; }
int GetMusicTrackState() { return 0; }
void UpdateSound() {}

const std::string& CurrentMusicPath() { return g_currentMusic; }

bool IsSoundEffectLoaded(int id) { return SoundTable().count(id) != 0; }

std::string SoundEffectPath(int id) {
  const auto it = SoundTable().find(id);
  return it == SoundTable().end() ? std::string() : it->second.path;
}

}  // namespace qx::audio
