// A recorder of the sounds game code plays by id, for tests of the code
// that makes sounds.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/AudioService.h"
#include "platform/DataFileSystem.h"
#include "tests/support/RecordingAudioBackend.h"
#include "tests/support/TempGameFolder.h"

namespace qx::test {

// Sounds that game code plays, through the real audio facade over a
// recording back end. Every id below 2048 is registered, so
// each play reaches the back end as a "Play <id> ..." line. It makes a
// temporary game folder the working directory for its lifetime.
class RecordingSounds {
 public:
  // With musicOn the music tracks reach the back end too.
  explicit RecordingSounds(bool musicOn = false) {
    audio::SetAudioBackendFactory([this] { return std::make_unique<RecordingAudioBackend>(backend_); });
    folder_.WriteText("Data/Sound/x.wav", "x");
    client::data::ClearPathCache();
    audio::InitSound(musicOn, true);
    for (int id = 0; id < kRegisteredIds; ++id) audio::LoadSoundEffect(id, "Data\\Sound\\x.wav");
    backend_.calls.clear();
  }
  ~RecordingSounds() {
    audio::ShutdownSound();
    audio::SetAudioBackendFactory(nullptr);
  }
  RecordingSounds(const RecordingSounds&) = delete;
  RecordingSounds& operator=(const RecordingSounds&) = delete;
  // The ids played since construction or the last Clear, in order.
  std::vector<int> Ids() const {
    std::vector<int> ids;
    for (const std::string& call : backend_.calls)
      if (call.rfind("Play ", 0) == 0) ids.push_back(std::atoi(call.c_str() + 5));
    return ids;
  }
  void Clear() { backend_.calls.clear(); }
  // Puts a file into the game folder (a music track to play, say).
  void AddFile(const std::string& relative) {
    folder_.WriteText(relative, "x");
    client::data::ClearPathCache();
  }
  // Every back-end call since construction or the last Clear, in order.
  const std::vector<std::string>& Calls() const { return backend_.calls; }

 private:
  static constexpr int kRegisteredIds = 2048;
  TempGameFolder folder_;
  RecordingAudioBackend::Shared backend_;
};

}  // namespace qx::test
