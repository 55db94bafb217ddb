/*
 * Plays the client's sounds through one AudioMixer that an IAudioOutput renders from. Initialize
 * builds the mixer and opens the output; until it succeeds, calls that register, load or play fail
 * with a log line. Effects are decoded up front and sounded through mixer voices, while music and
 * ambient each run through a StreamSlot. Finished voices are found by polling: the next legacy or
 * named play asks the mixer which have ended and tidies up. Shutdown drops the sounds but keeps
 * volumes and the mute state for a later Initialize.
 */
#include "audio/SdlAudioBackend.h"

#include "audio/AudioResult.h"
#include "audio/SoundFileReader.h"
#include "platform/DataFileSystem.h"
#include "platform/ClientLogWrite.h"

namespace qx::audio {

namespace {
// The version the log has always named for this back end.
constexpr const char* kBackendVersion = "0.11.25";
}  // namespace

std::unique_ptr<IAudioBackend> CreateSdlAudioBackend() { return std::make_unique<SdlAudioBackend>(); }

SdlAudioBackend::SdlAudioBackend() : SdlAudioBackend(CreateSdlAudioOutput()) {}

SdlAudioBackend::SdlAudioBackend(std::unique_ptr<IAudioOutput> output) : output_(std::move(output)) {}

// Members are destroyed in reverse order, so mixer_ would go before output_. ShutdownEngine closes
// the output first, while the mixer it renders from still exists.
SdlAudioBackend::~SdlAudioBackend() { ShutdownEngine(); }

bool SdlAudioBackend::Initialize() {
  if (initialized_) return true;
  mixer_ = std::make_unique<AudioMixer>();
  // The output takes its sample rate from the mixer and keeps its address, so the mixer must exist
  // first. A null output counts as a failed device.
  const int result = output_ ? output_->Open(*mixer_) : kAudioDeviceFailed;
  if (result != kAudioOk) {
    // initialized_ is still false here, so Initialize may be called again after a failure.
    mixer_.reset();
    ClientLogWrite("[Audio] MiniAudio ma_engine_init failed (%d).\r\n", result);
    return false;
  }
  engineReady_ = true;
  // The groups are volume factors of our own mixer; making them cannot fail.
  musicGroupReady_ = true;
  ambientGroupReady_ = true;
  soundsGroupReady_ = true;
  initialized_ = true;
  ClientLogWrite("[Audio] MiniAudio backend initialized (%s).\r\n", kBackendVersion);
  return true;
}

void SdlAudioBackend::Shutdown() { ShutdownEngine(); }

// Runs its body once per successful Initialize, so Shutdown followed by the destructor is
// harmless. Voices are removed while the mixer still exists.
void SdlAudioBackend::ShutdownEngine() {
  if (!engineReady_) return;
  ReleaseStream(music_);
  ReleaseStream(ambient_);
  for (OneShotSound& shot : oneShots_) mixer_->RemoveVoice(shot.voice);
  oneShots_.clear();
  for (auto& [alias, entry] : namedSounds_) ReleaseEntrySounds(entry);
  namedSounds_.clear();
  for (auto& [id, entry] : legacySounds_) ReleaseEntrySounds(entry);
  legacySounds_.clear();
  sounding_.clear();
  soundsGroupReady_ = false;
  ambientGroupReady_ = false;
  musicGroupReady_ = false;
  // The device callback holds a raw pointer to the mixer, so the output is closed before the mixer
  // is destroyed.
  output_->Close();
  mixer_.reset();
  engineReady_ = false;
  initialized_ = false;
  ClientLogWrite("[Audio] MiniAudio backend shut down.\r\n");
}

// Each factor is clamped before multiplying, so a large one cannot make up for a small one: group
// 0.5, master 1.0 and own 2.0 give 0.5, not 1.0.
float SdlAudioBackend::EffectiveVolume(SoundCategory category, float own) const {
  if (muted_) return 0.0f;
  const float group = category == SoundCategory::kMusic     ? musicVolume_
                      : category == SoundCategory::kAmbient ? ambientVolume_
                                                            : soundsVolume_;
  return Clamp01(Clamp01(group) * Clamp01(masterVolume_) * Clamp01(own));
}

// Recomputes gains from the stored own volumes, never from the current gains, so repeated changes
// do not add up. Without a mixer the new settings just stay stored, and voices pick them up when
// they are created or started.
void SdlAudioBackend::ApplyVolumes() {
  if (!mixer_) return;
  for (auto& [id, entry] : legacySounds_)
    for (LegacyVoice& voice : entry.voices)
      mixer_->SetGain(voice.voice, EffectiveVolume(SoundCategory::kSounds, voice.volume));
  for (OneShotSound& shot : oneShots_) mixer_->SetGain(shot.voice, EffectiveVolume(SoundCategory::kSounds, shot.volume));
  if (music_.stream) mixer_->SetGain(music_.voice, EffectiveVolume(SoundCategory::kMusic, music_.trackVolume));
  if (ambient_.stream) mixer_->SetGain(ambient_.voice, EffectiveVolume(SoundCategory::kAmbient, ambient_.trackVolume));
}

void SdlAudioBackend::SetMasterVolume(float volume) {
  masterVolume_ = Clamp01(volume);
  ApplyVolumes();
}

void SdlAudioBackend::SetMusicVolume(float volume) {
  musicVolume_ = Clamp01(volume);
  ApplyVolumes();
}

void SdlAudioBackend::SetAmbientVolume(float volume) {
  ambientVolume_ = Clamp01(volume);
  ApplyVolumes();
}

void SdlAudioBackend::SetSoundsVolume(float volume) {
  soundsVolume_ = Clamp01(volume);
  ApplyVolumes();
}

// The volume fields are left alone, so unmuting brings back the former gains, including volume
// changes made while muted.
void SdlAudioBackend::SetMuted(bool muted) {
  if (muted == muted_) return;
  muted_ = muted;
  ApplyVolumes();
}

uint64_t SdlAudioBackend::EngineTime() const { return engineReady_ && mixer_ ? mixer_->EngineTime() : 0; }

// Brings the playing flags up to date with the mixer. A flag is cleared when the voice has both
// reached its end and stopped playing; until then its slot counts as busy.
void SdlAudioBackend::RefreshVoices(LegacySoundEntry& entry) {
  for (LegacyVoice& voice : entry.voices) {
    if (!voice.playing) continue;
    if (mixer_->ReachedEnd(voice.voice) && !mixer_->IsPlaying(voice.voice)) voice.playing = false;
  }
}

int SdlAudioBackend::CountActiveVoices(LegacySoundEntry& entry) {
  RefreshVoices(entry);
  int active = 0;
  for (const LegacyVoice& voice : entry.voices) active += voice.playing ? 1 : 0;
  return active;
}

int SdlAudioBackend::ActiveVoices(int id) {
  const auto it = legacySounds_.find(id);
  // Also -1 while there is no mixer to ask.
  if (it == legacySounds_.end() || !mixer_) return -1;
  return CountActiveVoices(it->second);
}

// Needs a mixer; the play methods check initialized_ before calling it.
void SdlAudioBackend::ReapFinishedSounds() {
  for (size_t i = 0; i < sounding_.size();) {
    LegacySoundEntry& entry = *sounding_[i];
    if (CountActiveVoices(entry) > 0) {
      ++i;
      continue;
    }
    entry.sounding = false;
    // Order in sounding_ does not matter, so the last entry fills the gap. The index stays put
    // because that entry has not been examined yet.
    sounding_[i] = sounding_.back();
    sounding_.pop_back();
  }
  for (size_t i = 0; i < oneShots_.size();) {
    const AudioMixer::VoiceId voice = oneShots_[i].voice;
    if (mixer_->ReachedEnd(voice) && !mixer_->IsPlaying(voice)) {
      mixer_->RemoveVoice(voice);
      oneShots_.erase(oneShots_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

// Must run before an entry is erased from its map: sounding_ holds raw pointers, and the next reap
// would follow one to a destroyed entry.
void SdlAudioBackend::ForgetSounding(LegacySoundEntry& entry) {
  if (!entry.sounding) return;
  entry.sounding = false;
  for (size_t i = 0; i < sounding_.size(); ++i) {
    if (sounding_[i] != &entry) continue;
    sounding_[i] = sounding_.back();
    sounding_.pop_back();
    return;
  }
}

// Empties the entry but leaves it in its map, which lets LoadSound refill it. One-shot voices
// started by PlaySound are not in entry.voices and are not removed here.
void SdlAudioBackend::ReleaseEntrySounds(LegacySoundEntry& entry) {
  ForgetSounding(entry);
  if (mixer_)
    for (LegacyVoice& voice : entry.voices) mixer_->RemoveVoice(voice.voice);
  entry.voices.clear();
  entry.source.reset();
}

bool SdlAudioBackend::RegisterLegacySound(int id, const std::string& path, int voices, int flags) {
  if (!initialized_) {
    ClientLogWrite("[Audio] MiniAudio RegisterLegacySound %d failed because backend is not initialized.\r\n", id);
    return false;
  }
  if (id < 0) {
    ClientLogWrite("[Audio] MiniAudio RegisterLegacySound invalid id %d.\r\n", id);
    return false;
  }
  if (!client::data::DataFileExists(path)) {
    ClientLogWrite("[Audio] MiniAudio RegisterLegacySound missing file for %d: %s\r\n", id, path.c_str());
    return false;
  }
  // The first registration wins: a known id succeeds without decoding again, and its path and
  // voice count stay as they were. The file check above still applies to it.
  if (legacySounds_.count(id) != 0) return true;
  LegacySoundEntry entry;
  entry.path = path;
  entry.voiceCount = voices > 0 ? voices : 1;
  entry.flags = static_cast<uint8_t>(flags & 0xFF);
  // Three voices give mode 2, where starts may overlap; one voice, or a request of zero or less,
  // gives mode 0, where a playing sound blocks a new start.
  entry.poolMode = entry.voiceCount > 1 ? 2 : 0;
  entry.maxStartsPerPeriod = 1;
  auto pcm = std::make_shared<PcmBuffer>();
  // Decoding to the mixer's rate happens once here, and the voices of the pool are all made from
  // this one buffer.
  const int result = DecodeSoundFile(path, mixer_->SampleRate(), *pcm);
  if (result != kAudioOk) {
    ClientLogWrite("[Audio] MiniAudio RegisterLegacySound %d failed (%d): %s\r\n", id, result, path.c_str());
    return false;
  }
  entry.source = std::move(pcm);
  entry.voices.reserve(static_cast<size_t>(entry.voiceCount));
  for (int slot = 0; slot < entry.voiceCount; ++slot) {
    LegacyVoice voice;
    voice.voice = mixer_->AddVoice(entry.source);
    voice.slot = slot;
    mixer_->SetGain(voice.voice, EffectiveVolume(SoundCategory::kSounds, 1.0f));
    entry.voices.push_back(voice);
  }
  legacySounds_.emplace(id, std::move(entry));
  return true;
}

// Expects a voice that is not playing. Records the start for the limit that PlayLegacySound
// checks, and lists the entry in sounding_ once, guarded by entry.sounding.
bool SdlAudioBackend::StartVoice(LegacySoundEntry& entry, LegacyVoice& voice, float volume, bool loop) {
  voice.volume = Clamp01(volume);
  voice.looping = loop;
  voice.playing = true;
  mixer_->Start(voice.voice, loop, EffectiveVolume(SoundCategory::kSounds, voice.volume));
  if (!entry.sounding) {
    entry.sounding = true;
    sounding_.push_back(&entry);
  }
  const uint64_t now = EngineTime();
  // A new engine time restarts the count. lastStartTime begins at the largest uint64_t, so a first
  // play at time 0 is not mistaken for a repeat.
  if (now != entry.lastStartTime) {
    entry.lastStartTime = now;
    entry.startsAtLastTime = 0;
  }
  ++entry.startsAtLastTime;
  return true;
}

// True means the request was accepted, not that a new voice started: a sound already looping, a
// busy pool or a repeat within one engine time also return true. False is kept for a missing back
// end or an unknown id.
bool SdlAudioBackend::PlayLegacySound(int id, float volume, bool loop) {
  if (!initialized_) {
    ClientLogWrite("[Audio] MiniAudio PlayLegacySound %d failed because backend is not initialized.\r\n", id);
    return false;
  }
  ReapFinishedSounds();
  const auto it = legacySounds_.find(id);
  if (it == legacySounds_.end() || !it->second.source) {
    ClientLogWrite("[Audio] MiniAudio PlayLegacySound missing cached sound id=%d.\r\n", id);
    return false;
  }
  LegacySoundEntry& entry = it->second;
  if (loop && CountActiveVoices(entry) > 0) return true;
  if (entry.poolMode == 0) {
    for (const LegacyVoice& voice : entry.voices)
      if (voice.playing) return true;
  }
  const uint64_t now = EngineTime();
  // With a limit of 1, two plays of an id at engine time 48000 start one voice: the first sets the
  // count to 1 and the second returns here.
  if (now == entry.lastStartTime && entry.startsAtLastTime >= entry.maxStartsPerPeriod) return true;
  RefreshVoices(entry);
  for (LegacyVoice& voice : entry.voices)
    if (!voice.playing) return StartVoice(entry, voice, volume, loop);
  // Every voice is busy; none is cut off to make room.
  return true;
}

// Stops the whole pool but keeps its voices for the next play. Flags are cleared at once instead
// of waiting for a refresh; the entry leaves sounding_ at the next reap.
void SdlAudioBackend::StopLegacySound(int id) {
  const auto it = legacySounds_.find(id);
  if (it == legacySounds_.end()) return;
  for (LegacyVoice& voice : it->second.voices) {
    if (mixer_) mixer_->Stop(voice.voice);
    voice.playing = false;
  }
}

void SdlAudioBackend::ReleaseLegacySound(int id) {
  const auto it = legacySounds_.find(id);
  if (it == legacySounds_.end()) return;
  StopLegacySound(id);
  // Takes the entry out of sounding_ and removes its voices before erase destroys it.
  ReleaseEntrySounds(it->second);
  legacySounds_.erase(it);
  ClientLogWrite("[Audio] MiniAudio released legacy sound id=%d.\r\n", id);
}

bool SdlAudioBackend::LoadSound(const std::string& alias, const std::string& path) {
  if (!initialized_) {
    ClientLogWrite("[Audio] MiniAudio LoadSound '%s' failed because backend is not initialized.\r\n",
                        alias.c_str());
    return false;
  }
  if (!client::data::DataFileExists(path)) {
    ClientLogWrite("[Audio] MiniAudio LoadSound missing file for '%s': %s\r\n", alias.c_str(), path.c_str());
    return false;
  }
  auto pcm = std::make_shared<PcmBuffer>();
  const int result = DecodeSoundFile(path, mixer_->SampleRate(), *pcm);
  if (result != kAudioOk) {
    ClientLogWrite("[Audio] MiniAudio LoadSound '%s' failed (%d): %s\r\n", alias.c_str(), result, path.c_str());
    return false;
  }
  // The map is touched after decoding succeeds, so a failed reload leaves the alias with its
  // earlier sound. Named entries own no voices; PlaySound adds one per play.
  LegacySoundEntry& entry = namedSounds_[alias];
  ReleaseEntrySounds(entry);
  entry.path = path;
  entry.source = std::move(pcm);
  return true;
}

// Each play gets its own voice, so plays of one alias can overlap. The voice is removed by a reap
// in a later play, or at shutdown.
bool SdlAudioBackend::PlaySound(const std::string& alias, float volume) {
  if (!initialized_) {
    ClientLogWrite("[Audio] MiniAudio PlaySound '%s' failed because backend is not initialized.\r\n",
                        alias.c_str());
    return false;
  }
  ReapFinishedSounds();
  const auto it = namedSounds_.find(alias);
  if (it == namedSounds_.end() || !it->second.source) {
    ClientLogWrite("[Audio] MiniAudio PlaySound missing cached sound '%s'.\r\n", alias.c_str());
    return false;
  }
  OneShotSound shot;
  shot.alias = alias;
  shot.volume = Clamp01(volume);
  shot.voice = mixer_->AddVoice(it->second.source);
  mixer_->Start(shot.voice, false, EffectiveVolume(SoundCategory::kSounds, shot.volume));
  oneShots_.push_back(shot);
  return true;
}

// Works on an empty slot too. The stream stops first, then the voice reading its ring goes, and
// the stream is destroyed last.
void SdlAudioBackend::ReleaseStream(StreamSlot& slot) {
  if (slot.stream) slot.stream->Stop();
  if (mixer_ && slot.voice >= 0) mixer_->RemoveVoice(slot.voice);
  slot.stream.reset();
  slot.voice = -1;
  slot.trackVolume = 1.0f;
}

bool SdlAudioBackend::PlayStream(StreamSlot& slot, SoundCategory category, const char* name, const std::string& path,
                                 bool loop, float volume) {
  if (!initialized_) {
    ClientLogWrite("[Audio] MiniAudio Play%s failed because backend is not initialized.\r\n", name);
    return false;
  }
  if (!client::data::DataFileExists(path)) {
    ClientLogWrite("[Audio] MiniAudio Play%s missing file: %s\r\n", name, path.c_str());
    return false;
  }
  // From here the old track is gone, even if opening the new one fails. The earlier checks return
  // before this, so a missing file leaves the old track playing.
  ReleaseStream(slot);
  auto stream = std::make_unique<AudioStream>();
  const int result = stream->Open(path, mixer_->SampleRate(), loop);
  if (result != kAudioOk) {
    ClientLogWrite("[Audio] MiniAudio Play%s init failed (%d): %s\r\n", name, result, path.c_str());
    return false;
  }
  slot.trackVolume = Clamp01(volume);
  slot.voice = mixer_->AddStreamVoice(stream->Ring());
  slot.stream = std::move(stream);
  slot.stream->Start();
  mixer_->Start(slot.voice, loop, EffectiveVolume(category, slot.trackVolume));
  return true;
}

bool SdlAudioBackend::PlayMusic(const std::string& path, bool loop, float volume) {
  return PlayStream(music_, SoundCategory::kMusic, "music", path, loop, volume);
}

// The alias is ignored; the path alone picks the track.
bool SdlAudioBackend::PlayMusic(const std::string&, const std::string& path, bool loop, float volume) {
  return PlayMusic(path, loop, volume);
}

void SdlAudioBackend::StopMusic() { ReleaseStream(music_); }

bool SdlAudioBackend::PlayAmbient(const std::string&, const std::string& path, bool loop, float volume) {
  return PlayStream(ambient_, SoundCategory::kAmbient, "ambient", path, loop, volume);
}

void SdlAudioBackend::StopAmbient() { ReleaseStream(ambient_); }

}  // namespace qx::audio
