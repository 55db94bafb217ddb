// The audio back end on SDL2's audio device with our own mixer: three groups
// (music, ambient, sounds) applied as one volume product on every sound,
// voice pools per legacy id sharing the id's decoded PCM, named sounds
// played as one-shot copies, and one streamed music and ambient track.
// Sounds are decoded by libsndfile through the data-file system.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "audio/AudioBackend.h"
#include "audio/AudioMixer.h"
#include "audio/AudioOutput.h"
#include "audio/AudioStream.h"

namespace qx::audio {

enum class SoundCategory { kMusic, kAmbient, kSounds };

class SdlAudioBackend final : public IAudioBackend {
 public:
  // The SDL device.
  SdlAudioBackend();
  // Another output (tests render the mixer themselves).
  explicit SdlAudioBackend(std::unique_ptr<IAudioOutput> output);
  ~SdlAudioBackend() override;

  bool Initialize() override;
  void Shutdown() override;
  bool RegisterLegacySound(int id, const std::string& path, int voices, int flags) override;
  bool PlayLegacySound(int id, float volume, bool loop) override;
  void StopLegacySound(int id) override;
  void ReleaseLegacySound(int id) override;
  bool LoadSound(const std::string& alias, const std::string& path) override;
  bool PlaySound(const std::string& alias, float volume) override;
  bool PlayMusic(const std::string& path, bool loop, float volume) override;
  bool PlayMusic(const std::string& alias, const std::string& path, bool loop, float volume) override;
  void StopMusic() override;
  bool PlayAmbient(const std::string& alias, const std::string& path, bool loop, float volume) override;
  void StopAmbient() override;
  void SetMasterVolume(float volume) override;
  void SetMusicVolume(float volume) override;
  void SetAmbientVolume(float volume) override;
  void SetSoundsVolume(float volume) override;
  void SetMuted(bool muted) override;

  // 0 when muted, else the clamped product of group, master and own volume.
  float EffectiveVolume(SoundCategory category, float own) const;
  // The running mixer; null before Initialize and after Shutdown.
  AudioMixer* Mixer() { return mixer_.get(); }
  // Voices of id currently marked playing (after a refresh); -1 for an unknown id.
  int ActiveVoices(int id);
  size_t OneShotCount() const { return oneShots_.size(); }

 private:
  struct LegacyVoice {
    AudioMixer::VoiceId voice = -1;
    int slot = 0;
    bool playing = false;
    bool looping = false;
    float volume = 1.0f;
  };
  struct LegacySoundEntry {
    std::string path;
    std::shared_ptr<const PcmBuffer> source;
    std::vector<LegacyVoice> voices;
    int voiceCount = 1;
    uint8_t flags = 0;
    int poolMode = 0;
    int maxStartsPerPeriod = 1;
    uint64_t lastStartTime = ~uint64_t{0};
    int startsAtLastTime = 0;
    bool sounding = false;  // listed in sounding_
  };
  struct OneShotSound {
    std::string alias;
    AudioMixer::VoiceId voice = -1;
    float volume = 1.0f;
  };
  struct StreamSlot {
    std::unique_ptr<AudioStream> stream;
    AudioMixer::VoiceId voice = -1;
    float trackVolume = 1.0f;
  };

  void ShutdownEngine();
  void ApplyVolumes();
  uint64_t EngineTime() const;
  void RefreshVoices(LegacySoundEntry& entry);
  int CountActiveVoices(LegacySoundEntry& entry);
  void ReapFinishedSounds();
  bool StartVoice(LegacySoundEntry& entry, LegacyVoice& voice, float volume, bool loop);
  void ReleaseEntrySounds(LegacySoundEntry& entry);
  void ForgetSounding(LegacySoundEntry& entry);
  void ReleaseStream(StreamSlot& slot);
  bool PlayStream(StreamSlot& slot, SoundCategory category, const char* name, const std::string& path, bool loop,
                  float volume);

  std::unique_ptr<IAudioOutput> output_;
  std::unique_ptr<AudioMixer> mixer_;
  bool engineReady_ = false;
  bool musicGroupReady_ = false;
  bool ambientGroupReady_ = false;
  bool soundsGroupReady_ = false;
  bool initialized_ = false;
  float masterVolume_ = 1.0f;
  float musicVolume_ = 1.0f;
  float ambientVolume_ = 1.0f;
  float soundsVolume_ = 1.0f;
  bool muted_ = false;
  std::unordered_map<int, LegacySoundEntry> legacySounds_;
  // The entries that may have a playing voice: the reap before every play
  // refreshes these only, so its cost follows the sounds playing, not the
  // table (the map's entries do not move).
  std::vector<LegacySoundEntry*> sounding_;
  std::unordered_map<std::string, LegacySoundEntry> namedSounds_;
  std::vector<OneShotSound> oneShots_;
  StreamSlot music_;
  StreamSlot ambient_;
};

// The back end the facade creates.
std::unique_ptr<IAudioBackend> CreateSdlAudioBackend();

}  // namespace qx::audio
