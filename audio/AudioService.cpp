#include "audio/AudioService.h"

namespace qx::audio {

namespace {
bool g_musicOn = false;
bool g_soundOn = false;
std::string g_currentMusic;
}  // namespace

AudioManager& GetAudioManager() {
  static AudioManager manager;
  return manager;
}

bool InitSound(bool musicOn, bool soundOn) {
  g_musicOn = musicOn;
  g_soundOn = soundOn;
  return true;
}

bool IsMusicOn() { return g_musicOn; }
bool IsSoundOn() { return g_soundOn; }

void SetMasterVolumeLevel(int level) {
  if (level < 0) level = 0;
  if (level > 9) level = 9;
  GetAudioManager().SetMasterVolume(static_cast<float>(level) / 9.0f);
}

void StopBackgroundVideo() {}

void PlayMusicTrack(const std::string& path) { g_currentMusic = path; }

void StopMusicTrack(const std::string& path, bool force) {
  if (!force && !path.empty() && path != g_currentMusic) return;
  g_currentMusic.clear();
}

const std::string& CurrentMusicPath() { return g_currentMusic; }

}  // namespace qx::audio
