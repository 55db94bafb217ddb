// The sound start-up and the few audio facade operations the shell uses.
#pragma once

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

}  // namespace qx::audio
