// The PK field's map: its monster table through the registry's creation in
// a recording pool, only in world 63; the emitter objects hidden there; the
// field's track in world 63 and stopped elsewhere.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/AudioService.h"
#include "platform/DataFileSystem.h"
#include "tests/support/RecordingAudioBackend.h"
#include "tests/support/TempGameFolder.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/maps/MapManager.h"
#include "world/maps/MapProcess.h"
#include "world/maps/event/PkFieldMap.h"

namespace qx::world {
namespace {

class PkFieldMapTest : public test::FreshPool {
 protected:
  void SetUp() override {
    FreshPool::SetUp();
    for (int model = 934; model <= 940; ++model) models_.push_back(std::make_unique<test::ScopedModel>(model, 12, 60));
    process_ = CreateMapProcess();
  }
  void TearDown() override {
    GetMapManager().WorldActive = -1;
    models_.clear();
    FreshPool::TearDown();
  }
  std::shared_ptr<MapProcess> process_;
  std::vector<std::unique_ptr<test::ScopedModel>> models_;
};

TEST_F(PkFieldMapTest, TheFieldsMonstersAreMadeOnlyInWorldSixtyThree) {
  GetMapManager().WorldActive = 63;
  const struct {
    int type, model;
    float scale;
    const char* name;
  } kRows[] = {
      {480, 934, 1.0f, "\xC1\xBB\xBA\xF1\x20\xC5\xF5\xBB\xE7"},
      {485, 936, 0.7f, "\xC0\xED\xB4\xF5\xB9\xCC\x20\xB5\xB5\xBB\xEC\xC0\xDA"},
      {489, 940, 1.0f, "\xBA\xD2\xC5\xB8\xB4\xC2\x20\xBF\xEB\xBE\xCF\x20\xB0\xC5\xC0\xCE"},
      {491, 939, 1.0f, "\xC6\xF7\xBE\xC7\xC7\xD1\x20\xBF\xEB\xBE\xCF\x20\xB0\xC5\xC0\xCE"},
  };
  int key = 10;
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.type);
    CHARACTER* c = process_->CreateMonster(row.type, 5, 5, key++);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Object.Type, row.model);
    EXPECT_FLOAT_EQ(c->Object.Scale, row.scale);
    EXPECT_STREQ(c->Name, row.name);
    EXPECT_EQ(c->Weapon[0].Type, -1);
    EXPECT_EQ(c->Weapon[1].Type, -1);
  }
  BaseMap& field = *process_->GetMap(63);
  EXPECT_EQ(field.CreateMonster(492, 5, 5, 50), nullptr);
  GetMapManager().WorldActive = 62;
  EXPECT_EQ(field.CreateMonster(480, 5, 5, 51), nullptr) << "outside world 63 the field makes nothing";

  OBJECT emitter;
  emitter.Type = 4;
  EXPECT_FALSE(field.UpdateObject(&emitter));
  GetMapManager().WorldActive = 63;
  EXPECT_TRUE(field.UpdateObject(&emitter));
  EXPECT_EQ(emitter.HiddenMesh, -2);
  emitter.Type = 7;
  EXPECT_FALSE(field.UpdateObject(&emitter));
}

TEST_F(PkFieldMapTest, TheFieldsTrackPlaysOnlyThere) {
  test::TempGameFolder folder;
  test::RecordingAudioBackend::Shared backend;
  audio::SetAudioBackendFactory([&backend] { return std::make_unique<test::RecordingAudioBackend>(backend); });
  folder.WriteText("data/music/PK_Field.mp3", "x");
  client::data::ClearPathCache();
  ASSERT_TRUE(audio::InitSound(true, true));
  const std::shared_ptr<MapProcess> kept = g_MapProcess;
  g_MapProcess = process_;
  CGM_PK_Field* field = FindPkFieldMap();
  ASSERT_NE(field, nullptr);
  GetMapManager().WorldActive = 63;
  field->PlayBackgroundMusic();
  EXPECT_EQ(audio::CurrentMusicPath(), "data\\music\\PK_Field.mp3");
  GetMapManager().WorldActive = 64;
  field->PlayBackgroundMusic();
  EXPECT_EQ(audio::CurrentMusicPath(), "");
  g_MapProcess = kept;
  audio::ShutdownSound();
  audio::SetAudioBackendFactory(nullptr);
}

}  // namespace
}  // namespace qx::world
