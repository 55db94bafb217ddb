// The audio back end behind the facade: everything the client hears goes
// through one implementation of this interface, entered by one caller at a
// time (the facade holds its mutex across every call).
#pragma once

#include <string>

namespace qx::audio {

class IAudioBackend {
 public:
  // Shuts the back end down when it still runs.
  virtual ~IAudioBackend() = default;
  virtual bool Initialize() = 0;
  virtual void Shutdown() = 0;
  // Decodes the file in full and prepares voices sounds of it under id.
  virtual bool RegisterLegacySound(int id, const std::string& path, int voices, int flags) = 0;
  // Starts a free voice of id; true also when the play rules skip the request.
  virtual bool PlayLegacySound(int id, float volume, bool loop) = 0;
  virtual void StopLegacySound(int id) = 0;
  virtual void ReleaseLegacySound(int id) = 0;
  // A decoded sound under a name, played as any number of one-shot copies.
  virtual bool LoadSound(const std::string& alias, const std::string& path) = 0;
  virtual bool PlaySound(const std::string& alias, float volume) = 0;
  // The one streamed music track (replacing the current one).
  virtual bool PlayMusic(const std::string& path, bool loop, float volume) = 0;
  // The alias is not used.
  virtual bool PlayMusic(const std::string& alias, const std::string& path, bool loop, float volume) = 0;
  virtual void StopMusic() = 0;
  // The one streamed ambient track; the alias is not used.
  virtual bool PlayAmbient(const std::string& alias, const std::string& path, bool loop, float volume) = 0;
  virtual void StopAmbient() = 0;
  // Volumes are clamped to 0..1; they may be set before Initialize.
  virtual void SetMasterVolume(float volume) = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual void SetAmbientVolume(float volume) = 0;
  virtual void SetSoundsVolume(float volume) = 0;
  virtual void SetMuted(bool muted) = 0;
};

// Clamps a volume to 0..1 (NaN becomes 0).
inline float Clamp01(float value) {
  if (!(value > 0.0f)) return 0.0f;
  return value > 1.0f ? 1.0f : value;
}

}  // namespace qx::audio
