// The sound start-up and the few audio facade operations the shell uses.
#pragma once

#include <string>

namespace qx::audio {

class AudioManager {
 public:
  // Stores the mute flag and applies it when it changes.
  void SetMuted(bool muted) { muted_ = muted; }
  bool IsMuted() const { return muted_; }
  void SetMasterVolume(float volume) { volume_ = volume; }
  float MasterVolume() const { return volume_; }

 private:
  bool muted_ = false;
  float volume_ = 1.0f;
};

AudioManager& GetAudioManager();

// Stores both flags and starts the audio manager when either is on.
bool InitSound(bool musicOn, bool soundOn);
bool IsMusicOn();
bool IsSoundOn();
// Level 0..9 to a mixer volume.
void SetMasterVolumeLevel(int level);
// Destroys the background video and closes every video player.
void StopBackgroundVideo();

// Starts the music file as the current music (the mixer is not built yet:
// only the current path is kept).
void PlayMusicTrack(const std::string& path);
// Stops the current music when the path is the playing one or empty, or when
// forced, and clears the current path; otherwise nothing.
void StopMusicTrack(const std::string& path, bool force);
// The path of the music playing; empty when none.
const std::string& CurrentMusicPath();

}  // namespace qx::audio
