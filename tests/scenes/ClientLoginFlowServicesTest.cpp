// The client's login-flow service on the join-map answer: the hero of the
// chosen character becomes live in the pool on the answer's cell of the
// sample world, with the hero's key, its class, facing, stand action and
// name; the entry line names the world; a second answer replaces the hero;
// a world without files is refused without a hero.
#include "scenes/ClientLoginFlowServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "assets/CharacterAttribute.h"
#include "audio/AudioManager.h"
#include "audio/AudioService.h"
#include "audio/MusicTrackTable.h"
#include "assets/BitmapIdsLoading.h"
#include "game/HeroControl.h"
#include "game/HeroCursor.h"
#include "game/Notices.h"
#include "graphics/OpenGLBackendServices.h"
#include "answers/CharacterAnswers.h"
#include "answers/GamePacketDispatcher.h"
#include "answers/HeroStateAnswers.h"
#include "answers/HeroVitalsAnswers.h"
#include "net/LoginFlowState.h"
#include "net/SocialState.h"
#include "platform/ClientLogFile.h"
#include "platform/DataFileSystem.h"
#include "scenes/MainSceneWorld.h"
#include "scenes/SceneState.h"
#include "scenes/character/CharacterRoster.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/RecordingAudioBackend.h"
#include "tools/demo/DemoServerCharacters.h"
#include "tools/writers/BossBoardFrameWriter.h"
#include "tools/writers/GameServerScript.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/TerrainFileWriter.h"
#include "tests/world/TerrainTestScene.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "text/GlobalText.h"
#include "ui/ChatLogWindow.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUISystem.h"
#include "ui/SystemMenuMsgBox.h"
#include "ui/kit/KeyStates.h"
#include "ui/UIMapName.h"
#include "world/CharacterLookup.h"
#include "world/RuntimeSystems.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterModelIds.h"
#include "world/maps/CinematicDirection.h"
#include "world/maps/DirectionServices.h"
#include "world/maps/MapManager.h"
#include "world/maps/RirUrazState.h"

namespace qx::scenes {
namespace client_login_flow_services_test {

constexpr uint16_t kHeroKey = 0x0123;
constexpr uint8_t kElf = 2;  // an elf without weapons stands in action 2, not the set-up's 1

class ClientLoginFlowServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!gl_.Ready()) GTEST_FAIL() << "no OpenGL display available";
    world::testing::ResetTerrainState(kSceneMainGame);
    client::graphics::SetGraphicsBackendServices(&client::graphics::backends::opengl::GetOpenGLBackendServices());
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    CurrentSceneId = kSceneMainGame;
    savedRecord_ = assets::CharacterAttr;
    assets::CharacterAttr = &record_;
    record_.class_code = kElf;
    record_.level = 12;
    std::strcpy(record_.name, "Aurelia");
    world::ClearCharacters(-1);
    world::Hero = world::GetCharacter(0);
    network::g_wHeroKey = kHeroKey;
    network::g_iWaitingCode = 60;
    SelectedCharacterSlot = 2;
    text::SetGlobalText(484, "Você entrou em");
    text::SetGlobalText(31, "Vale das Brumas");
    SetLoginFlowServices(&GetClientLoginFlowServices());
  }
  void TearDown() override {
    if (!gl_.Ready()) return;
    SetLoginFlowServices(nullptr);
    LeaveGameWorld();
    world::Hero = nullptr;
    assets::CharacterAttr = savedRecord_;
    network::g_wHeroKey = 0;
    network::g_iWaitingCode = 0;
    network::g_MasterLevel = {};
    SelectedCharacterSlot = -1;
    CurrentSceneId = kSceneNone;
    text::ClearGlobalTexts();
    client::graphics::SetGraphicsBackendServices(nullptr);
    ClientLogClose();
    world::testing::ResetTerrainState(0);
  }

  static int Join(const test::JoinMapFields& fields) {
    const auto frame = test::MakeJoinMapAnswer(fields);
    return network::ReceiveJoinMapServer(frame.data(), static_cast<int>(frame.size()), false);
  }
  static test::JoinMapFields SampleWorldCell() {
    test::JoinMapFields fields;
    fields.world = 1;
    fields.gridX = 130;
    fields.gridY = 120;
    fields.direction = 3;  // 90 degrees
    fields.life = 80;
    fields.maxLife = 100;
    return fields;
  }
  static int LiveRecords() {
    int live = 0;
    for (int i = 0; i < world::kMaxCharacters; ++i) live += world::GetCharacter(i)->IsLive() ? 1 : 0;
    return live;
  }
  static std::string LastChatLine() {
    const auto& lines = ui::GetChatLogWindow()->Lines();
    return lines.empty() ? std::string() : lines.back().text;
  }
  std::string Log() const { return folder_.ReadText("QxError.log"); }

  test::GLTestContext gl_{64, 64};
  test::TempGameFolder folder_;
  test::FakePlatformApp app_{test::AppSlot::kRegister};
  test::ScopedModel player_{world::MODEL_PLAYER, 300, 2};
  assets::CharacterAttribute record_;
  assets::CharacterAttribute* savedRecord_ = nullptr;
};

TEST_F(ClientLoginFlowServicesTest, TheJoinMapAnswerMakesTheChosenCharacterLiveOnItsCell) {
  test::WriteSampleWorld(folder_.Path(), 1, 2);
  ASSERT_EQ(Join(SampleWorldCell()), 1);

  ASSERT_NE(world::Hero, nullptr);
  const world::CHARACTER& hero = *world::Hero;
  EXPECT_NE(world::GetCharacterIndex(&hero), world::kNoCharacter) << "the hero is a record of the pool";
  EXPECT_TRUE(hero.IsLive());
  EXPECT_EQ(world::FindCharacterIndex(kHeroKey), world::GetCharacterIndex(&hero));
  EXPECT_EQ(hero.Key, kHeroKey);
  EXPECT_EQ(hero.Object.Type, world::MODEL_PLAYER);
  EXPECT_EQ(hero.Class, kElf);
  EXPECT_STREQ(hero.Name, "Aurelia");
  EXPECT_EQ(hero.PositionX, 130);
  EXPECT_EQ(hero.PositionY, 120);
  EXPECT_FLOAT_EQ(hero.Object.Position[0], 13050.0f);
  EXPECT_FLOAT_EQ(hero.Object.Position[1], 12050.0f);
  EXPECT_FLOAT_EQ(hero.Object.Angle[2], 90.0f);
  EXPECT_EQ(hero.Object.CurrentAction, 2) << "the stand action of an elf without weapons";
  EXPECT_EQ(LiveRecords(), 1);

  EXPECT_EQ(world::GetMapManager().WorldActive, 1);
  EXPECT_EQ(EnteredWorld(), 1);
  EXPECT_EQ(record_.life, 80u);
  EXPECT_EQ(record_.life_max, 100u);
  EXPECT_EQ(network::g_iWaitingCode, 61);
  EXPECT_EQ(ArrivalCountdown, kArrivalCountdownJoined);
  EXPECT_EQ(SelectedCharacterSlot, -1);
  EXPECT_EQ(LastChatLine(), "Você entrou em Vale das Brumas");
  EXPECT_NE(Log().find("[WORLD] entered world 1 at 130,120"), std::string::npos) << Log();
}

// A gate move the last hero sent holds the hero control until its answer;
// a character switch brings a join-map answer instead, which ends the hold.
TEST_F(ClientLoginFlowServicesTest, TheJoinMapAnswerEndsTheWaitOfAGateMoveLeftUnanswered) {
  test::WriteSampleWorld(folder_.Path(), 1, 2);
  game::HeroControl().WarpWaitFrames = game::kWarpWaitForServer;
  ASSERT_EQ(Join(SampleWorldCell()), 1);
  EXPECT_EQ(game::HeroControl().WarpWaitFrames, game::kWarpWaitAfterTeleport)
      << "the new hero walks once the entry's short hold is over";
  game::ResetHeroControl();
}

TEST_F(ClientLoginFlowServicesTest, ASecondJoinMapReplacesTheHeroWithoutLeavingTheFirstLive) {
  test::WriteSampleWorld(folder_.Path(), 1, 2);
  ASSERT_EQ(Join(SampleWorldCell()), 1);
  const world::CHARACTER* first = world::Hero;
  // A server move brings a new key before the next answer.
  network::g_wHeroKey = kHeroKey + 1;
  test::JoinMapFields next = SampleWorldCell();
  next.gridX = 100;
  next.direction = 5;
  ASSERT_EQ(Join(next), 1);

  EXPECT_EQ(LiveRecords(), 1) << "the first hero's record left the pool";
  EXPECT_EQ(world::FindCharacterIndex(kHeroKey), world::kNoCharacter);
  ASSERT_NE(world::Hero, nullptr);
  EXPECT_TRUE(world::Hero->IsLive());
  EXPECT_EQ(world::Hero->Key, kHeroKey + 1);
  EXPECT_EQ(world::Hero->PositionX, 100);
  EXPECT_FLOAT_EQ(world::Hero->Object.Angle[2], 180.0f);
  EXPECT_EQ(world::Hero, first) << "the freed slot is the first free one again";
}

TEST_F(ClientLoginFlowServicesTest, AWorldWithoutFilesIsRefusedWithoutAHero) {
  test::JoinMapFields fields = SampleWorldCell();
  fields.world = 77;
  ASSERT_EQ(Join(fields), 1);
  EXPECT_EQ(EnteredWorld(), -1);
  EXPECT_EQ(LiveRecords(), 0);
  EXPECT_NE(Log().find("[WORLD] world 77 could not be entered"), std::string::npos) << Log();
  EXPECT_EQ(record_.life, 80u) << "the hero's numbers are kept all the same";
  EXPECT_EQ(network::g_iWaitingCode, 61);
  EXPECT_EQ(LastChatLine(), "Você entrou em TEXT_NOT_FOUND_107");
}

TEST_F(ClientLoginFlowServicesTest, MasterModeExperienceGoesToTheMasterValues) {
  test::WriteSampleWorld(folder_.Path(), 1, 2);
  record_.class_code = 0x20 | kElf;  // second evolution
  record_.level = 400;
  record_.max_character_level = 400;
  test::JoinMapFields fields = SampleWorldCell();
  fields.experience = 777;
  ASSERT_EQ(Join(fields), 1);
  EXPECT_EQ(network::g_MasterLevel.experience, 777u);
  EXPECT_EQ(record_.experience, 0u);
}

TEST_F(ClientLoginFlowServicesTest, ReleasingTheGameWorldResetsTheRirUrazEvent) {
  world::GetMapManager().WorldActive = 34;
  world::SetRirUrazState(0, 4);
  world::SetRirUrazBossHealth(40, 3);
  ASSERT_EQ(world::GetRirUrazState(), 4);
  GetClientLoginFlowServices().ReleaseGameWorld(true);
  EXPECT_EQ(world::GetRirUrazState(), 0);
  EXPECT_EQ(world::RirUrazState().BossHealth, 100);
  EXPECT_EQ(world::RirUrazState().RemainingCount, 0);
  world::GetMapManager().WorldActive = -1;
}

// After "Trocar personagem" the character scene drew the world's welcome
// notice and its name banner until they timed out.
TEST_F(ClientLoginFlowServicesTest, ReleasingTheGameWorldTakesItsNoticesAndNameBannerAway) {
  ui::CUIMapName banner;
  ui::SetUIMapName(&banner);
  banner.Show();
  ASSERT_EQ(game::CreateNotice("Bem-vindo ao Vale das Brumas, Aurelia!", 0), 1);
  game::PumpNoticeQueue();
  ASSERT_NE(banner.State(), 0);
  ASSERT_GT(game::PendingNotices().size() + game::QueuedNoticeCount(), 0u);
  GetClientLoginFlowServices().ReleaseGameWorld(true);
  EXPECT_EQ(banner.State(), 0);
  EXPECT_EQ(banner.ShownWorld(), -1);
  EXPECT_TRUE(game::PendingNotices().empty());
  EXPECT_EQ(game::QueuedNoticeCount(), 0u);
  ui::SetUIMapName(nullptr);
  world::GetMapManager().WorldActive = -1;
}

// "Top Dano" after "Trocar personagem": the damage board of the hero who
// left ("1. Halvard 30") is not the next hero's, who struck nothing; it goes
// with the world, and only the board his own server sends shows again.
TEST_F(ClientLoginFlowServicesTest, ReleasingTheGameWorldForgetsTheBossDamageBoard) {
  const std::vector<uint8_t> board = test::MakeBossBoardFrame(0x0140, 60, 90, 30, {{"Halvard", 30}});
  network::DispatchGamePacket(board[2], board.data(), static_cast<int>(board.size()), false);
  ASSERT_EQ(network::g_HeroState.targetEntries.size(), 1u);
  ASSERT_NE(network::g_HeroState.targetTime, 0u);
  GetClientLoginFlowServices().ReleaseGameWorld(true);
  EXPECT_TRUE(network::g_HeroState.targetEntries.empty());
  EXPECT_EQ(network::g_HeroState.targetTime, 0u) << "the boss bar's source would still hand out the old board";
  EXPECT_EQ(network::g_HeroState.targetKey, 0);
  world::GetMapManager().WorldActive = -1;
}

// Leaving the game stops the world's music, whichever track of the music
// table plays, but music from a path outside the table plays on.
TEST_F(ClientLoginFlowServicesTest, LeavingTheGameStopsTheMusicTableButNotOtherMusic) {
  test::RecordingAudioBackend::Shared backend;
  audio::SetAudioBackendFactory([&] { return std::make_unique<test::RecordingAudioBackend>(backend); });
  ASSERT_TRUE(audio::InitSound(true, false));
  struct Case {
    const char* what;
    const char* path;
    const char* playingAfter;
  };
  const Case cases[] = {
      {"the first world's track", audio::MusicTrackTable[0], ""},
      {"the duel arena's track", audio::MusicTrackTable[37], ""},
      {"a shared entry of the fort", audio::MusicTrackTable[41], ""},
      {"music from outside the table", "data\\music\\elsewhere.mp3", "data\\music\\elsewhere.mp3"},
  };
  for (const Case& c : cases) {
    std::string file = c.path;
    std::replace(file.begin(), file.end(), '\\', '/');
    folder_.WriteText(file, "music");
    client::data::ClearPathCache();
    ASSERT_TRUE(audio::PlayMusicTrack(c.path)) << c.what;
    GetClientLoginFlowServices().ReleaseGameWorld(true);
    EXPECT_EQ(audio::CurrentMusicPath(), c.playingAfter) << c.what;
    audio::StopMusicTrack({}, true);
  }
  audio::ShutdownSound();
  audio::SetAudioBackendFactory(nullptr);
  world::GetMapManager().WorldActive = -1;
}

TEST_F(ClientLoginFlowServicesTest, ANewGameServerStartsWithoutAPartyOrAPendingRequest) {
  network::g_nPartyCount = 3;
  network::g_nPartyRequesterKey = 77;
  GetClientLoginFlowServices().ResetGameServerValues();
  EXPECT_EQ(network::g_nPartyCount, 0);
  EXPECT_EQ(network::g_nPartyRequesterKey, 0);
}

TEST_F(ClientLoginFlowServicesTest, LeavingTheGameResetsTheDirectionAndDeletesItsActors) {
  world::CDirection& direction = world::GetDirection();
  world::SetDirectionServices(&direction);
  world::GetMapManager().WorldActive = 0;
  direction.MoveCameraTo(10, 10, 1, 5.0f);
  direction.CreateActor(2, 100, 100, 0.0f, true, false, -1.0f);
  ASSERT_NE(world::FindCharacterIndex(10000), world::kNoCharacter);
  ASSERT_GT(direction.Values().step, 0);
  GetClientLoginFlowServices().ReleaseGameWorld(true);
  EXPECT_TRUE(direction.Actors().empty());
  EXPECT_EQ(world::FindCharacterIndex(10000), world::kNoCharacter);
  EXPECT_EQ(direction.Values().step, 0);
  EXPECT_FALSE(direction.StepCameraMove());
  world::SetDirectionServices(nullptr);
  world::GetMapManager().WorldActive = -1;
}

// The game menu's "switch character" locks the hot keys as the logout goes
// out; whatever the stay left open (the sheet, a duel keeper's room list, a
// box, a press a tile posted) must not reach the next entry, whose C opens
// the sheet again.
TEST_F(ClientLoginFlowServicesTest, LeavingTheGameLeavesTheNextEntryNoLockOpenWindowBoxOrPostedPress) {
  ui::CNewUISystem::Destroy();
  ui::CNewUISystem::Create();
  ui::CNewUISystem& windows = *ui::CNewUISystem::GetInstance();
  ASSERT_TRUE(windows.LoadMainSceneInterface());
  const auto press = [&](int vk) {
    ui::GetKeyStateTable().fill(ui::kKeyNone);
    ui::GetKeyStateTable()[static_cast<size_t>(vk)] = ui::kKeyPress;
    windows.Update();
    ui::GetKeyStateTable().fill(ui::kKeyNone);
  };
  windows.Show(16);
  windows.Show(62);
  ui::CreateSystemMenuMsgBox();
  ASSERT_FALSE(ui::CNewUIMessageBoxMng::GetInstance().IsEmpty());
  ui::SetHotKeysBlocked(true);
  ui::InjectedKeyPress = 'I';

  GetClientLoginFlowServices().ReleaseGameWorld(true);

  EXPECT_FALSE(windows.IsVisible(16));
  EXPECT_FALSE(windows.IsVisible(62)) << "the room list holds every hot key back";
  EXPECT_TRUE(ui::CNewUIMessageBoxMng::GetInstance().IsEmpty());
  EXPECT_EQ(ui::InjectedKeyPress, 0) << "a press posted in the last stay";
  windows.Hide(16);
  press('C');
  EXPECT_TRUE(windows.IsVisible(16)) << "C of the next stay opens the sheet";
  ui::CNewUIMessageBoxMng::GetInstance().DeleteAllMsgBoxes();
  ui::SetHotKeysBlocked(false);
  ui::CNewUISystem::Destroy();
}

// The pointer's picture is chosen from what it last rested on in the world;
// the character or login scene after the world picks nothing, so a pick the
// world left would stay drawn there (the talk bubble of the last NPC).
TEST_F(ClientLoginFlowServicesTest, LeavingTheGameLeavesTheNextScenesPointerPlain) {
  const struct {
    const char* what;
    int game::HeroControlState::*pointed;
  } cases[] = {
      {"an NPC (the talk bubble)", &game::HeroControlState::PointedNpc},
      {"an item on the ground (the hand)", &game::HeroControlState::PointedItem},
      {"an object to sit on", &game::HeroControlState::PointedObject},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    game::ResetHeroControl();
    game::HeroControl().*k.pointed = 2;
    ASSERT_NE(game::ChooseDrawnCursor().texture, assets::BITMAP_CURSOR) << "the world's pick shows";
    GetClientLoginFlowServices().ReleaseGameWorld(true);
    EXPECT_EQ(game::ChooseDrawnCursor().texture, assets::BITMAP_CURSOR);
  }
  game::ResetHeroControl();
}

// The roster after a creation and a deletion is the account's: in every look
// (the showcase look 4 puts the new one on the front spot and selects it) the
// characters the list brought stay beside the new one, and a deletion takes
// the selected one alone.
TEST_F(ClientLoginFlowServicesTest, TheRosterAfterACreationAndADeletionIsTheAccountsInEveryLook) {
  client::ClientCustomData& data = client::GetClientCustomData();
  const auto saved = data.FeatureBlock();
  const auto names = [] {
    std::string shown;
    for (int slot = 0; slot < kRosterSlots; ++slot)
      if (IsRosterSlotOccupied(slot)) shown += std::to_string(slot) + ":" + GetRosterCharacter(slot)->Name + " ";
    return shown;
  };
  CurrentSceneId = kSceneCharacterSelect;
  for (const int look : {0, 4}) {
    SCOPED_TRACE("look " + std::to_string(look));
    auto block = saved;
    block[270] = static_cast<uint8_t>(look);
    data.SetFeatureBlock(block);
    world::ClearCharacters(-1);
    std::vector<test::ListedCharacter> listed(3);
    const char* const kNames[] = {"Alda", "Brenn", "Cora"};
    for (size_t i = 0; i < listed.size(); ++i) {
      listed[i].slot = static_cast<uint8_t>(i);
      listed[i].name = kNames[i];
    }
    const std::vector<uint8_t> list = test::MakeCharacterList(listed);
    network::ReceiveCharacterList(list.data(), static_cast<int>(list.size()), false);
    ASSERT_EQ(names(), "0:Alda 1:Brenn 2:Cora ");

    const auto created = demo::MakeCreateCharacterResult(1, "Dagny", 3, 1, 0x10);
    network::ReceiveCreateCharacter(created.data(), static_cast<int>(created.size()), false);
    EXPECT_EQ(names(), "0:Alda 1:Brenn 2:Cora 3:Dagny ");

    SelectedCharacterSlot = 1;
    const auto deleted = demo::MakeDeleteCharacterResult(1);
    network::ReceiveDeleteCharacter(deleted.data(), static_cast<int>(deleted.size()), false);
    EXPECT_EQ(names(), "0:Alda 2:Cora 3:Dagny ");
  }
  data.SetFeatureBlock(saved);
}

}  // namespace client_login_flow_services_test
}  // namespace qx::scenes
