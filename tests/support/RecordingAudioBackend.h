// An audio back end that records every call as a line ("Play 7 0.5 0") and
// answers with configurable results, for tests of the audio facade and of
// the code that makes sounds.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "audio/AudioBackend.h"

namespace qx::test {

// Turns each interface call into one text line in a Shared block that the test owns, and answers
// the main calls from result flags in the same block. The back end holds that block by reference,
// so the test can read the calls and the destruction count after the back end itself is gone.
// Shared must therefore outlive it.
class RecordingAudioBackend final : public audio::IAudioBackend {
 public:
  // The flags can be changed between calls, since each one is read when its call is answered.
  struct Shared {
    std::vector<std::string> calls;
    bool initializeResult = true;
    bool registerResult = true;
    bool playResult = true;
    bool musicResult = true;
    int destroyed = 0;
  };

  explicit RecordingAudioBackend(Shared& shared) : shared_(shared) {}
  ~RecordingAudioBackend() override { ++shared_.destroyed; }

  // The comma operator records first and then yields the flag, so a call that is told to fail is
  // still logged.
  bool Initialize() override { return Record("Initialize"), shared_.initializeResult; }
  void Shutdown() override { Record("Shutdown"); }
  bool RegisterLegacySound(int id, const std::string& path, int voices, int flags) override {
    Record("Register " + std::to_string(id) + " " + path + " " + std::to_string(voices) + " " + std::to_string(flags));
    return shared_.registerResult;
  }
  bool PlayLegacySound(int id, float volume, bool loop) override {
    Record("Play " + std::to_string(id) + " " + Number(volume) + " " + (loop ? "1" : "0"));
    return shared_.playResult;
  }
  void StopLegacySound(int id) override { Record("Stop " + std::to_string(id)); }
  void ReleaseLegacySound(int id) override { Record("Release " + std::to_string(id)); }
  // Loading and playing by alias succeed whatever the flags say; playResult covers PlayLegacySound
  // only.
  bool LoadSound(const std::string& alias, const std::string& path) override {
    return Record("LoadSound " + alias + " " + path), true;
  }
  bool PlaySound(const std::string& alias, float volume) override {
    return Record("PlaySound " + alias + " " + Number(volume)), true;
  }
  bool PlayMusic(const std::string& path, bool loop, float volume) override {
    Record("PlayMusic " + path + " " + (loop ? "1" : "0") + " " + Number(volume));
    return shared_.musicResult;
  }
  // The first string is dropped and the call forwarded, so both overloads leave one identical
  // PlayMusic line and share musicResult.
  bool PlayMusic(const std::string&, const std::string& path, bool loop, float volume) override {
    return PlayMusic(path, loop, volume);
  }
  void StopMusic() override { Record("StopMusic"); }
  // Only the path reaches the log; a test cannot see the loop flag or volume here.
  bool PlayAmbient(const std::string&, const std::string& path, bool, float) override {
    return Record("PlayAmbient " + path), true;
  }
  void StopAmbient() override { Record("StopAmbient"); }
  void SetMasterVolume(float volume) override { Record("Master " + Number(volume)); }
  void SetMusicVolume(float volume) override { Record("MusicVolume " + Number(volume)); }
  void SetAmbientVolume(float volume) override { Record("AmbientVolume " + Number(volume)); }
  void SetSoundsVolume(float volume) override { Record("Sounds " + Number(volume)); }
  void SetMuted(bool muted) override { Record(std::string("Muted ") + (muted ? "1" : "0")); }

  // Four significant digits keep the expected lines short and hide float noise: 1.0f becomes "1"
  // and 0.123456f becomes "0.1235".
  static std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.4g", static_cast<double>(value));
    return text;
  }

 private:
  void Record(const std::string& call) { shared_.calls.push_back(call); }

  Shared& shared_;
};

}  // namespace qx::test
