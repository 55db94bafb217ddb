// The process-wide audio facade: owns the back end, serialises every call to
// it with one mutex, keeps the volumes and the mute state, and logs every
// failure to the client log.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "audio/AudioBackend.h"

namespace qx::audio {

class AudioManager {
 public:
  AudioManager() = default;
  ~AudioManager();
  AudioManager(const AudioManager&) = delete;
  AudioManager& operator=(const AudioManager&) = delete;

  bool Initialize();
  void Shutdown();
  bool RegisterLegacySound(int id, const std::string& path, int voices, int flags);
  bool PlayLegacySound(int id, float volume, bool loop);
  void StopLegacySound(int id);
  void ReleaseLegacySound(int id);
  bool PlayMusicFile(const std::string& path, bool loop);
  void StopMusic();
  void SetSoundsVolume(float volume);
  // Reaches the back end only when the value changes.
  void SetMuted(bool muted);

  bool IsInitialized() const;
  bool IsMuted() const;
  float SoundsVolume() const;

 private:
  // Pushes the four stored volumes and the mute flag; the caller holds the lock.
  void ApplySettings();
  bool Ready() const { return initialized_ && backend_; }
  void LogCannotRun(const char* operation);

  std::unique_ptr<IAudioBackend> backend_;
  bool initialized_ = false;
  std::set<std::string> refused_;  // operations already logged as refused
  float masterVolume_ = 1.0f;
  float musicVolume_ = 1.0f;
  float ambientVolume_ = 1.0f;
  float soundsVolume_ = 1.0f;
  bool muted_ = false;
  mutable std::mutex mutex_;
};

// The one facade of the process, created on first use.
AudioManager& GetAudioManager();

// Makes the back end the facade creates at Initialize; tests install a
// recording one. An empty factory restores the SDL back end. May yield null.
using AudioBackendFactory = std::function<std::unique_ptr<IAudioBackend>()>;
void SetAudioBackendFactory(AudioBackendFactory factory);

}  // namespace qx::audio
