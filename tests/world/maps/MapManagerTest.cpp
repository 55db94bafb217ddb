// The map manager's world tests over built-in and custom worlds, and the
// music of the custom maps kept in step with the current world.
#include "world/maps/MapManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/AudioService.h"
#include "platform/ClientLogFile.h"
#include "platform/DataFileSystem.h"
#include "tests/support/RecordingAudioBackend.h"
#include "tests/support/TempGameFolder.h"
#include "tests/world/maps/CustomMapFixture.h"
#include "world/CustomMapTable.h"
#include "world/character/CharacterEffectServices.h"

namespace qx::world {
namespace {

// Checks which worlds each kind test accepts, and how the music and banner names of custom maps
// are used or refused. A table of cases pairs a kind test with the exact set of worlds it must
// accept, and one loop runs them all over the same range. The music tests start the sound system
// on a recording backend and read back its calls, the current track and the log. Both fixtures
// change the global custom map table and current world, and their destructors clear both again.
struct KindCase {
  const char* name;
  // Asked with the world as argument, or with the world made current for a
  // test that takes none.
  std::function<bool(CMapManager&, int)> test;
  // Every other world of the tested range must be answered with false.
  std::set<int> trueFor;
};

// Both ends are included: Range(11, 17, {52}) gives 11 to 17 and 52. The extra worlds are taken by
// value, so the set can be filled and returned.
std::set<int> Range(int first, int last, std::set<int> more = {}) {
  for (int w = first; w <= last; ++w) more.insert(w);
  return more;
}

// Makes the world current and hands the manager back, so a test without a world argument can be
// called on the result. For a free function the comma operator does the same job, as its left side
// is finished first.
CMapManager& Current(CMapManager& maps, int world) {
  maps.WorldActive = world;
  return maps;
}

class MapManagerTest : public ::testing::Test {
 protected:
  // Loads the table before each test, since a custom world is judged by the base in its record.
  MapManagerTest() {
    // Custom worlds 150..168 on the bases the tests read; 169 has no record.
    testing::LoadCustomMapRows({{150, 112}, {151, 91},  {152, 92},  {153, 110}, {154, 111}, {155, 113},
                                {156, 116}, {157, 120}, {158, 122}, {159, 123}, {160, 127}, {161, 128},
                                {162, 130}, {163, 131}, {164, 132}, {165, 133}, {166, 134}, {167, 136},
                                {168, 137}});
  }
  // An empty list leaves no custom records behind for later tests.
  ~MapManagerTest() override {
    testing::LoadCustomMapRows({});
    GetMapManager().WorldActive = -1;
  }
};

TEST_F(MapManagerTest, EveryWorldKindTestAnswersForItsWorldsOnly) {
  // A base number need not be accepted itself: Variziz holds for 151 and 152, on bases 91 and 92,
  // but not for worlds 91 and 92. CrimsonIcarus accepts both world 132 and 164, which is based on
  // it.
  const KindCase cases[] = {
      {"Siege", [](CMapManager& m, int w) { return m.IsSiegeWorld(w); }, {30}},
      {"BloodCastle", [](CMapManager& m, int w) { return m.IsBloodCastleWorld(w); }, Range(11, 17, {52})},
      {"ChaosCastle", [](CMapManager& m, int w) { return m.IsChaosCastleWorld(w); }, Range(18, 23, {53})},
      {"DevilSquare", [](CMapManager& m, int w) { return m.IsDevilSquareWorld(w); }, {9}},
      {"Ruzoru", [](CMapManager& m, int w) { return m.IsRuzoruWorld(w); }, Range(24, 29, {36})},
      {"CursedTemple", [](CMapManager& m, int w) { return m.IsCursedTempleWorld(w); }, Range(45, 50)},
      {"PkField", [](CMapManager& m, int w) { return m.IsPkFieldWorld(w); }, {63}},
      {"DoppelGanger", [](CMapManager& m, int w) { return Current(m, w).IsDoppelGangerWorld(); }, Range(65, 68)},
      {"DoppelGanger1", [](CMapManager& m, int w) { return Current(m, w), IsDoppelGanger1World(); }, {65}},
      {"DoppelGanger4", [](CMapManager& m, int w) { return Current(m, w), IsDoppelGanger4World(); }, {68}},
      {"EmpireGuardian", [](CMapManager& m, int w) { return Current(m, w).IsEmpireGuardianWorld(); }, Range(69, 74)},
      {"EmpireGuardian1", [](CMapManager& m, int w) { return Current(m, w), IsEmpireGuardian1World(); }, {69}},
      {"EmpireGuardian2", [](CMapManager& m, int w) { return Current(m, w), IsEmpireGuardian2World(); }, {70}},
      {"EmpireGuardian3", [](CMapManager& m, int w) { return Current(m, w), IsEmpireGuardian3World(); }, {71}},
      {"EmpireGuardian4", [](CMapManager& m, int w) { return Current(m, w), IsEmpireGuardian4World(); },
       Range(72, 74)},
      {"Variziz", [](CMapManager&, int w) { return IsVarizizWorld(w); }, {151, 152}},
      {"ZoneZorath", [](CMapManager&, int w) { return IsZoneZorathWorld(w); }, {153, 154}},
      {"Vevur", [](CMapManager&, int w) { return IsVevurWorld(w); }, {150}},
      {"NixiesLake", [](CMapManager&, int w) { return IsNixiesLakeWorld(w); }, {155}},
      {"Base116To120", [](CMapManager&, int w) { return IsBaseWorld116To120(w); }, {156, 157}},
      {"Base122", [](CMapManager&, int w) { return IsBaseWorld122(w); }, {158}},
      {"Base123To127", [](CMapManager&, int w) { return IsBaseWorld123To127(w); }, {159, 160}},
      {"Base128To130", [](CMapManager&, int w) { return IsBaseWorld128To130(w); }, {161, 162}},
      {"Base131", [](CMapManager&, int w) { return IsBaseWorld131(w); }, {163}},
      {"CrimsonIcarus", [](CMapManager&, int w) { return IsCrimsonIcarusWorld(w); }, {132, 164}},
      {"Base133", [](CMapManager&, int w) { return IsBaseWorld133(w); }, {165}},
      {"Base134", [](CMapManager&, int w) { return IsBaseWorld134(w); }, {166}},
      {"Base136", [](CMapManager&, int w) { return IsBaseWorld136(w); }, {167}},
      {"Base137", [](CMapManager&, int w) { return IsBaseWorld137(w); }, {168}},
  };
  CMapManager& maps = GetMapManager();
  for (const KindCase& c : cases) {
    // The range covers the built-in numbers, the custom worlds 150 to 168 and numbers without a
    // record, so a test that accepts too much fails here as well.
    for (int world = 0; world <= 200; ++world) {
      EXPECT_EQ(c.test(maps, world), c.trueFor.count(world) == 1) << c.name << " of world " << world;
    }
  }
}

TEST_F(MapManagerTest, TheRaravOverarWorldIsTheDevilSquareWorld) {
  // The plain interface object is used on purpose, to test the answer it gives by default.
  ICharacterEffectServices plain;
  // The neighbours 8 and 10 show that only 9 is accepted.
  for (int world : {8, 9, 10}) {
    GetMapManager().WorldActive = world;
    EXPECT_EQ(plain.IsRaravOverarWorld(), world == 9) << world;
  }
}

TEST_F(MapManagerTest, MinusOneAsksAboutTheCurrentWorld) {
  CMapManager& maps = GetMapManager();
  maps.WorldActive = 36;
  EXPECT_TRUE(maps.IsRuzoruWorld(-1));
  // An explicit world wins over the current one, so 30 is refused although 36 is current.
  EXPECT_FALSE(maps.IsRuzoruWorld(30));
  maps.WorldActive = 150;
  // The current world is resolved first and its record second: -1 becomes 150, whose base is 112.
  EXPECT_TRUE(IsVevurWorld(-1));
  EXPECT_FALSE(IsVarizizWorld(-1));
  maps.WorldActive = 169;
  EXPECT_FALSE(IsVevurWorld(-1)) << "a custom world without a record has no base";
  EXPECT_EQ(GetCustomMapTable(), &CustomMapTable::Instance());
}

// Runs the real music logic against a recorder. Expected calls therefore appear in the order in
// which the backend received them.
class CustomMapMusicTest : public ::testing::Test {
 protected:
  CustomMapMusicTest() {
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    // Has to be set before InitSound, which needs the factory for its backend. The backend records
    // into backend_, so the calls can be read from the fixture.
    audio::SetAudioBackendFactory([this] { return std::make_unique<test::RecordingAudioBackend>(backend_); });
    // The files only have to exist, since nothing here decodes them.
    for (const char* file : {"Music/custom150.mp3", "Music/custom151.mp3", "Music/world.mp3"})
      folder_.WriteText(file, "x");
    client::data::ClearPathCache();
    // A fatal ASSERT cannot be used in a constructor, so a failed start is only reported.
    EXPECT_TRUE(audio::InitSound(true, true));
  }
  // The sound system is shut down first, while the factory and the shared record it writes to
  // still exist.
  ~CustomMapMusicTest() override {
    audio::ShutdownSound();
    audio::SetAudioBackendFactory(nullptr);
    testing::LoadCustomMapRows({});
    GetMapManager().WorldActive = -1;
    ClientLogClose();
  }
  std::vector<std::string> MusicCalls() const {
    std::vector<std::string> calls;
    // Searching backwards from position 0 is a test for the start of the string. It keeps
    // PlayMusic with any arguments, while StopMusic must match as a whole.
    for (const std::string& call : backend_.calls)
      if (call.rfind("PlayMusic", 0) == 0 || call == "StopMusic") calls.push_back(call);
    return calls;
  }
  // Counts occurrences of the text, not whole lines, so a fragment of a message is enough.
  size_t LogCount(const std::string& line) const {
    const std::string log = folder_.ReadText("QxError.log");
    size_t count = 0;
    for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++count;
    return count;
  }

  test::TempGameFolder folder_;
  test::RecordingAudioBackend::Shared backend_;
};

TEST_F(CustomMapMusicTest, TheCurrentCustomMapPlaysAndTheOthersStop) {
  // World 154 fills all 32 bytes and leaves no room for an end mark. Worlds 155 to 157 try a
  // parent folder, a leading slash and a drive letter.
  testing::LoadCustomMapRows({{150, 91, -1, "Music\\custom150.mp3"},
                              {151, 92, -1, "Music\\custom151.mp3"},
                              {152, 91, -1, "none"},
                              {153, 91, -1, "NONE\\custom150.mp3"},
                              {154, 91, -1, std::string(32, 'a')},
                              {155, 91, -1, "..\\custom150.mp3"},
                              {156, 91, -1, "/Music/custom150.mp3"},
                              {157, 91, -1, "C:Music\\custom150.mp3"},
                              {158, 91, -1, ""}});
  CMapManager& maps = GetMapManager();
  maps.WorldActive = 150;
  // The update runs in every frame, so three calls must lead to a single PlayMusic.
  for (int frame = 0; frame < 3; ++frame) maps.UpdateCustomMapMusic();
  EXPECT_EQ(audio::CurrentMusicPath(), "Music\\custom150.mp3");
  EXPECT_EQ(MusicCalls(), (std::vector<std::string>{"PlayMusic Music\\custom150.mp3 0 1"}))
      << "a playing track is not started again";

  maps.WorldActive = 151;
  // The change from 150 to 151 stops the old track before the new one starts, as the list of calls
  // below shows.
  maps.UpdateCustomMapMusic();
  EXPECT_EQ(audio::CurrentMusicPath(), "Music\\custom151.mp3");
  // World 1 has no custom record, so the custom track stops and nothing replaces it.
  maps.WorldActive = 1;
  maps.UpdateCustomMapMusic();
  EXPECT_EQ(audio::CurrentMusicPath(), "");
  EXPECT_EQ(MusicCalls(), (std::vector<std::string>{"PlayMusic Music\\custom150.mp3 0 1", "StopMusic",
                                                    "PlayMusic Music\\custom151.mp3 0 1", "StopMusic"}));

  // Names that are no plain relative path, or do not end in their field,
  // are told once and never played; "None" in any case and empty names are
  // no music at all.
  for (int world : {152, 153, 154, 155, 156, 157, 158}) {
    maps.WorldActive = world;
    maps.UpdateCustomMapMusic();
    // The second update shows that a refused name is logged once and not again in each frame.
    maps.UpdateCustomMapMusic();
    EXPECT_EQ(audio::CurrentMusicPath(), "") << "world " << world;
  }
  EXPECT_EQ(LogCount("does not end within its 32 bytes"), 1u);
  // These are worlds 155, 156 and 157. World 153 adds nothing to this count.
  EXPECT_EQ(LogCount("is not a plain relative path"), 3u);
  EXPECT_EQ(LogCount("[MAPS] custom map 155: its music name is not a plain relative path"), 1u);
}

TEST_F(CustomMapMusicTest, AnotherTrackPlayingIsLeftAlone) {
  testing::LoadCustomMapRows({{150, 91, -1, "Music\\custom150.mp3"}});
  // Without a playing track the check below would prove nothing, so a failure ends the test here.
  ASSERT_TRUE(audio::PlayMusicTrack("Music\\world.mp3"));
  GetMapManager().WorldActive = 1;
  GetMapManager().UpdateCustomMapMusic();
  EXPECT_EQ(audio::CurrentMusicPath(), "Music\\world.mp3") << "stopping a track that is not playing changes nothing";
}

TEST_F(CustomMapMusicTest, BannerImagesAreListedInRecordOrderAndUnsafeNamesRefused) {
  // The music is "None" throughout, so the log lines counted below come from the banner names
  // alone. The record with index -1 is unused, and its banner must not be listed although its name
  // is valid.
  testing::LoadCustomMapRows({{160, 91, -1, "None", "Interface\\banner160.tga"},
                              {-1, 91, -1, "None", "Interface\\unused.tga"},
                              {161, 91, -1, "None", ""},
                              {162, 91, -1, "None", "..\\banner162.tga"},
                              {163, 91, -1, "None", "Interface\\..\\..\\x.tga"},
                              {164, 91, -1, "None", "\\banner164.tga"},
                              {165, 91, -1, "None", "D:banner165.tga"},
                              {166, 91, -1, "None", std::string(32, 'b')},
                              {167, 92, -1, "None", "banner167.tga"}});
  // The second call must return the same list and add no log lines, which the counts after the
  // loop confirm.
  for (int call = 0; call < 2; ++call) {
    const std::vector<CustomMapBanner> banners = GetCustomMapBanners();
    // Guards the indexing below, since a shorter list would be read past its end.
    ASSERT_EQ(banners.size(), 2u);
    EXPECT_EQ(banners[0].mapIndex, 160);
    EXPECT_EQ(banners[0].image, "Interface\\banner160.tga");
    EXPECT_EQ(banners[1].mapIndex, 167);
    EXPECT_EQ(banners[1].image, "banner167.tga");
  }
  // These are worlds 162 to 165. World 163 shows that a parent step inside the path is refused
  // too, not only one at its start.
  EXPECT_EQ(LogCount("banner image name is not a plain relative path"), 4u) << "each refused name told once";
  EXPECT_EQ(LogCount("[MAPS] custom map 166: its banner image name does not end within its 32 bytes"), 1u);
  EXPECT_EQ(LogCount("custom map 161"), 0u) << "an empty name is no banner, not a fault";
}

}  // namespace
}  // namespace qx::world
