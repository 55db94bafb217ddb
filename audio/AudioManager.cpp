/*
 * Guards the single audio back end: each public operation takes mutex_ before it touches the state
 * or the back end. Initialize creates the back end and must succeed before sounds are registered
 * or played; Shutdown destroys it. Volumes and the mute flag live here, so they can be set at any
 * time and outlast the back end. The mutex is not recursive: the private helpers expect the lock
 * to be held, and a public method called from another one would deadlock.
 */
#include "audio/AudioManager.h"

#include "audio/SdlAudioBackend.h"
#include "platform/DataFileSystem.h"
#include "platform/ClientLogWrite.h"

namespace qx::audio {

namespace {

// A function-local static is built on first use, so a factory may be set before main as well.
AudioBackendFactory& BackendFactory() {
  static AudioBackendFactory factory;
  return factory;
}

std::unique_ptr<IAudioBackend> CreateBackend() {
  if (BackendFactory()) return BackendFactory()();
  return CreateSdlAudioBackend();
}


}  // namespace

// Affects the next back end to be created; one that exists stays in use until Shutdown.
void SetAudioBackendFactory(AudioBackendFactory factory) { BackendFactory() = std::move(factory); }

AudioManager& GetAudioManager() {
  static AudioManager manager;
  return manager;
}

AudioManager::~AudioManager() = default;

void AudioManager::LogCannotRun(const char* operation) {
  // Once per operation until audio starts or stops again: without a device
  // the start-up registers hundreds of sounds.
  if (!refused_.insert(operation).second) return;
  ClientLogWrite("[Audio] Cannot run %s because audio is not initialized.\r\n", operation);
}

bool AudioManager::Initialize() {
  std::lock_guard<std::mutex> lock(mutex_);
  refused_.clear();
  if (initialized_) return true;
  // A back end whose Initialize failed is kept, and the next attempt runs on that same object.
  if (!backend_) {
    backend_ = CreateBackend();
    if (!backend_) {
      ClientLogWrite("[Audio] Failed to create audio backend.\r\n");
      return false;
    }
  }
  ClientLogWrite("[Audio] Initializing audio.\r\n");
  if (!backend_->Initialize()) {
    ClientLogWrite("[Audio] Audio initialization failed.\r\n");
    return false;
  }
  initialized_ = true;
  // Hands over the volumes and mute flag set while there was no back end.
  ApplySettings();
  ClientLogWrite("[Audio] Audio initialized.\r\n");
  return true;
}

void AudioManager::Shutdown() {
  std::lock_guard<std::mutex> lock(mutex_);
  refused_.clear();
  // After a failed Initialize there may still be a back end, so the test is on the pointer and not
  // on initialized_.
  if (!backend_) return;
  ClientLogWrite("[Audio] Shutting down audio.\r\n");
  backend_->Shutdown();
  backend_.reset();
  initialized_ = false;
  ClientLogWrite("[Audio] Audio shut down.\r\n");
}

bool AudioManager::RegisterLegacySound(int id, const std::string& path, int voices, int flags) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!Ready()) {
    LogCannotRun("RegisterLegacySound");
    return false;
  }
  if (id < 0) {
    ClientLogWrite("[Audio] Invalid legacy sound id %d.\r\n", id);
    return false;
  }
  if (path.empty()) {
    ClientLogWrite("[Audio] Legacy sound %d has no file.\r\n", id);
    return false;
  }
  if (!client::data::DataFileExists(path)) {
    ClientLogWrite("[Audio] Missing file for legacy sound %d: %s\r\n", id, path.c_str());
    return false;
  }
  // At least one voice is asked for: 0 or -3 becomes 1.
  if (!backend_->RegisterLegacySound(id, path, voices > 1 ? voices : 1, flags)) {
    ClientLogWrite("[Audio] Failed to register legacy sound %d: %s\r\n", id, path.c_str());
    return false;
  }
  return true;
}

bool AudioManager::PlayLegacySound(int id, float volume, bool loop) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!Ready()) {
    LogCannotRun("PlayLegacySound");
    return false;
  }
  // A volume of 1.7 is passed as 1 and NaN as 0; the id is not checked here and is left to the
  // back end.
  if (!backend_->PlayLegacySound(id, Clamp01(volume), loop)) {
    ClientLogWrite("[Audio] Failed to play legacy sound id=%d loop=%d.\r\n", id, loop ? 1 : 0);
    return false;
  }
  return true;
}

void AudioManager::StopLegacySound(int id) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Needs only a back end, not a successful Initialize, so the back end must accept this call when
  // it is not running.
  if (backend_) backend_->StopLegacySound(id);
}

void AudioManager::ReleaseLegacySound(int id) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (backend_) backend_->ReleaseLegacySound(id);
}

bool AudioManager::PlayMusicFile(const std::string& path, bool loop) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!Ready()) {
    LogCannotRun("PlayMusicFile");
    return false;
  }
  if (path.empty()) {
    ClientLogWrite("[Audio] Cannot play music because file is empty.\r\n");
    return false;
  }
  if (!client::data::DataFileExists(path)) {
    ClientLogWrite("[Audio] Missing music file: %s\r\n", path.c_str());
    return false;
  }
  // The track is requested at full volume; musicVolume_ reaches the back end separately through
  // ApplySettings.
  if (!backend_->PlayMusic(path, loop, 1.0f)) {
    ClientLogWrite("[Audio] Failed to play music file '%s'.\r\n", path.c_str());
    return false;
  }
  ClientLogWrite("[Audio] Playing music file '%s' loop=%d.\r\n", path.c_str(), loop ? 1 : 0);
  return true;
}

void AudioManager::StopMusic() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (backend_) backend_->StopMusic();
}

void AudioManager::SetSoundsVolume(float volume) {
  std::lock_guard<std::mutex> lock(mutex_);
  soundsVolume_ = Clamp01(volume);
  if (backend_) backend_->SetSoundsVolume(soundsVolume_);
}

void AudioManager::SetMuted(bool muted) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (muted == muted_) return;
  muted_ = muted;
  if (backend_) backend_->SetMuted(muted_);
}

void AudioManager::ApplySettings() {
  if (!backend_) return;
  backend_->SetMasterVolume(masterVolume_);
  backend_->SetMusicVolume(musicVolume_);
  backend_->SetAmbientVolume(ambientVolume_);
  backend_->SetSoundsVolume(soundsVolume_);
  backend_->SetMuted(muted_);
}

bool AudioManager::IsInitialized() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return Ready();
}

bool AudioManager::IsMuted() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return muted_;
}

float AudioManager::SoundsVolume() const {
  std::lock_guard<std::mutex> lock(mutex_);
  // Returns the clamped value, so after SetSoundsVolume(2.0f) this is 1.
  return soundsVolume_;
}

}  // namespace qx::audio
