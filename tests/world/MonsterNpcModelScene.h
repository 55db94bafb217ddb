// The fixture of the monster and NPC model loader tests: a temporary game
// folder seen through a file system that counts opens, the process-wide
// texture table over a recording backend, the sound facade over a recording
// back end, recording dialogs and quit requests, and the release of the
// monster and NPC ranges the world does when it is left.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/BMD.h"
#include "assets/GlobalBitmap.h"
#include "assets/ModelManager.h"
#include "audio/AudioManager.h"
#include "audio/AudioService.h"
#include "platform/DataFileSystem.h"
#include "platform/ClientLogFile.h"
#include "platform/PlatformServices.h"
#include "tests/assets/RecordingTextureBackend.h"
#include "tests/support/FakePlatform.h"
#include "tools/writers/ModelFileWriter.h"
#include "tools/writers/MonsterModelFixtures.h"
#include "tests/support/RecordingAudioBackend.h"
#include "tests/support/TempGameFolder.h"
#include "world/MonsterModelTables.h"
#include "world/NpcModelTables.h"
#include "world/RuntimeSystems.h"

namespace qx::test {

// Plain files, with every open counted by path.
class CountingDataFileSystem final : public client::data::IDataFileSystem {
 public:
  bool Exists(const std::string& path) override { return files_.Exists(path); }
  std::unique_ptr<client::data::IDataFile> Open(const std::string& path) override {
    ++opens[path];
    ++total;
    return files_.Open(path);
  }
  bool WriteAll(const std::string& path, const void* data, int count) override {
    return files_.WriteAll(path, data, count);
  }
  std::map<std::string, int> opens;
  int total = 0;

 private:
  client::data::StdioDataFileSystem files_;
};

class MonsterNpcModelScene : public ::testing::Test {
 protected:
  MonsterNpcModelScene() {
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    client::platform::SetUserDialogService(&dialogs_);
    client::data::SetDataFileSystem(&files_);
    assets::CGlobalBitmap::GetInstance().SetTextureBackend(&textures_);
    audio::SetAudioBackendFactory([this] { return std::make_unique<RecordingAudioBackend>(sounds_); });
    audio::InitSound(false, true);
    world::GetMapManager().WorldActive = 0;
    WriteSoundFiles();
  }
  ~MonsterNpcModelScene() override {
    ReleaseRanges();
    for (int n : {597, 598, 599, 600, 601, 602}) ResetModel(n);
    audio::ShutdownSound();
    audio::SetAudioBackendFactory(nullptr);
    assets::CGlobalBitmap::GetInstance().UnloadAllImages();
    assets::CGlobalBitmap::GetInstance().SetTextureBackend(nullptr);
    client::data::SetDataFileSystem(nullptr);
    client::platform::SetUserDialogService(nullptr);
    world::GetMapManager().WorldActive = -1;
    ClientLogClose();
  }

  // What leaving the world frees: the monster models 777..1176, the NPC
  // models 1177..1294 and the sound ids 160..449 and 758..787.
  void ReleaseRanges() {
    for (int n = 777; n <= 1294; ++n) ResetModel(n);
    for (int id = 160; id <= 449; ++id) audio::ReleaseSoundEffect(id);
    for (int id = 758; id <= 787; ++id) audio::ReleaseSoundEffect(id);
  }
  static void ResetModel(int n) {
    assets::BMD* m = assets::CGMModelManager::GetInstance().TableRecord(n);
    if (m->Loaded || m->NumMeshs > 0 || m->NumActions > 0) m->Release();
    for (auto& s : m->Sounds) s = -1;
    m->HeadBone = -1;
    m->StreamMesh = 255;
  }

  // Every sound file of the tables, so that each registration reaches the
  // back end (the facade refuses a missing file).
  void WriteSoundFiles() {
    auto write = [this](const std::string& file) {
      std::string path = "Data/Sound/" + file;
      for (char& ch : path)
        if (ch == '\\') ch = '/';
      folder_.WriteText(path, "RIFF");
    };
    for (const world::MonsterSoundRow& row : world::MonsterSoundRows())
      for (const world::SoundFile& f : row.files) write(f.file);
    for (const world::NpcModelRow& row : world::NpcModelRows())
      if (row.soundFile != nullptr) write(row.soundFile);
    for (const world::SoundFile& f : world::SnowmanSounds()) write(f.file);
    client::data::ClearPathCache();
  }

  void Write(const std::string& relative, const std::vector<uint8_t>& bytes) {
    folder_.WriteFile(relative, bytes);
    client::data::ClearPathCache();
  }
  // A model file and the texture its meshes name, beside it unless
  // textureFolder ('/' form, under the game folder) says otherwise.
  void WriteModel(const std::string& relative, int actions, const std::string& texture = "skin.jpg",
                  const std::string& textureFolder = "") {
    Write(relative, MonsterModelBytes(actions, texture));
    const std::string folder = textureFolder.empty() ? relative.substr(0, relative.rfind('/') + 1) : textureFolder;
    WriteTexture(folder + texture);
  }
  void WriteTexture(const std::string& relative) { Write(WrappedTexturePath(relative), SmallWrappedTexture(relative)); }
  void WriteMonster(int type, int actions, const std::string& texture = "skin.jpg") {
    WriteModel(MonsterModelPath(type), actions, texture);
  }

  static assets::BMD& Model(int n) { return *assets::CGMModelManager::GetInstance().TableRecord(n); }
  // The file the first mesh's texture was loaded from; empty when none.
  static std::string TextureFile(int n) {
    const assets::BMD& m = Model(n);
    if (m.TextureIds.empty()) return {};
    const assets::BitmapEntry* entry = assets::CGlobalBitmap::GetInstance().FindTexture(m.TextureIds[0]);
    return entry != nullptr ? entry->FullName : std::string();
  }
  int FilterOf(int n) const {
    const assets::BitmapEntry* entry = assets::CGlobalBitmap::GetInstance().FindTexture(Model(n).TextureIds[0]);
    if (entry == nullptr) return 0;
    for (const auto& u : textures_.uploads)
      if (u.name == entry->GlTexture) return u.filter;
    return 0;
  }
  // The registrations the sound back end received, "<id> <path> <voices> <flag>".
  std::vector<std::string> Registrations() const {
    std::vector<std::string> out;
    for (const std::string& call : sounds_.calls)
      if (call.rfind("Register ", 0) == 0) out.push_back(call.substr(9));
    return out;
  }
  std::string Log() const { return folder_.ReadText("QxError.log"); }
  static size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
  }

  TempGameFolder folder_;
  FakeDialogs dialogs_;
  FakePlatformApp app_{AppSlot::kRegister};
  CountingDataFileSystem files_;
  RecordingTextureBackend textures_;
  RecordingAudioBackend::Shared sounds_;
};

}  // namespace qx::test
