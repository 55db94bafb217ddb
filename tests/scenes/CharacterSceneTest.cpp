// The character scene's steps and the loading scene: nothing until the list
// arrives, the set-up per look, Enter and the mouse in the move step, the
// blocked character's popup, the render order, and the loading picture's
// sprites scaled to the window, loaded again on every entry into the game.
#include <gtest/gtest.h>

#include "platform/ClientLogFile.h"
#include "scenes/CharacterScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/winkit/Sprite.h"
#include "tests/scenes/CharacterSceneTestSupport.h"
#include "tests/support/TempGameFolder.h"

namespace qx::scenes {
namespace character_scene_test {

using charscenetest::CharacterSceneFixture;
using charscenetest::Listed;
using Log = std::vector<std::string>;

// These tests drive the character scene's move and render steps and the loading scene directly,
// with no server. The scene calls out to recording services, and a test compares the ordered call
// log that Take() returns and empties with the one it expects. Scene id, waiting code, selected
// and highlighted slots and the ready flags are globals, so each test sets the ones it depends on
// before a step. The move step does the one-time set-up and then handles keys and mouse, while the
// render step records the draw order and updates the highlighted slot.
class CharacterSceneTest : public CharacterSceneFixture {
 protected:
  CharacterSceneTest() { ::ClientLogOpen(folder_.PathOf("QxError.log").c_str()); }
  // The destructor body runs before members are destroyed, so the log is closed while folder_
  // still exists.
  ~CharacterSceneTest() override { ::ClientLogClose(); }
  test::TempGameFolder folder_;
};

constexpr Listed kAlda{0, "Alda", 120, 0x00, 0, 255};
// The class byte 0x20 reaches the hero record as class 2 with skin 0, which is why the entry test
// expects "CopyToHero 45 2 0 Brenn".
constexpr Listed kBrenn{1, "Brenn", 45, 0x20, 0, 255};

TEST_F(CharacterSceneTest, WaitsForTheListThenSetsUpOncePerLook) {
  CurrentSceneId = kSceneCharacterSelect;
  // Any code other than kCharacterListWaitCode has to hold back both steps: no service is called,
  // and the render step returns false.
  network::g_iWaitingCode = 50;
  CharacterSceneMoveStep();
  EXPECT_FALSE(CharacterSceneRenderStep()) << "the list has not arrived";
  EXPECT_TRUE(services_.Take().empty());

  struct Case {
    int look;
    Log setup;
  };
  // Look 1 is the only one of these with CreateStage, and it asks for world -1; looks 4 and 0 load
  // a numbered world instead.
  const Case cases[] = {
      {1, {"ResetInterfaceState", "LoadSceneWorld -1", "CreateStage", "LoadSceneArt"}},
      {4, {"ResetInterfaceState", "LoadSceneWorld 93", "LoadSceneArt"}},
      {0, {"ResetInterfaceState", "LoadSceneWorld 74", "LoadSceneArt"}},
  };
  for (const Case& c : cases) {
    // Clearing the flag makes the set-up run again for this look; left true, the step would record
    // only the two per-frame calls. Slot 2 is planted below so that the later -1 proves the set-up
    // resets the selection.
    CharacterSceneReady = false;
    services_.look = c.look;
    network::g_iWaitingCode = kCharacterListWaitCode;
    SelectedCharacterSlot = 2;
    CharacterSceneMoveStep();
    Log expected = c.setup;
    // These steps follow the art for every look. The same move step then goes on to its per-frame
    // work, so MoveWorld and DriftCamera already end the first log.
    for (const char* step : {"SetupPreviewCharacter", "CreateCharacterWindows", "ClearHeroEquipment", "HideGameWindows",
                             "ResetImeAndMarkers"})
      expected.push_back(step);
    expected.push_back("MoveWorld " + std::to_string(c.look));
    expected.push_back("DriftCamera");
    EXPECT_EQ(services_.Take(), expected) << c.look;
    EXPECT_EQ(SelectedCharacterSlot, -1);
    EXPECT_TRUE(WorldReady);
    CharacterSceneMoveStep();
    EXPECT_EQ(services_.Take(), (Log{"MoveWorld " + std::to_string(c.look), "DriftCamera"})) << "set-up runs once";
  }
  // The log is still open here, so this passes only if its lines reach the file as they are
  // written, not at closing.
  const std::string log = folder_.ReadText("QxError.log");
  EXPECT_NE(log.find("[CHARVIDEO] off characterScene=4\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("> Character scene init success.\r\n"), std::string::npos) << log;
}

TEST_F(CharacterSceneTest, EnterKeyTakesTheHighlightedSlotAndEntersABlockedCharacterGetsPopup132) {
  struct Case {
    const char* why;
    std::vector<Listed> roster;
    int selected, highlighted;
    int scene;
    Log calls;
  };
  // A highlighted slot of -1 leaves the selection in charge, any other replaces it: selected 1
  // with highlighted 0 enters with Alda. Without a selection the key is ignored before the sound
  // plays, even though slot 0 is highlighted.
  const Case cases[] = {
      {"selected and highlighted agree",
       {kAlda, kBrenn},
       1,
       1,
       kSceneLoading,
       {"PlaySound 25", "CopyToHero 45 2 0 Brenn", "ReleaseLoginSceneAssets"}},
      {"the highlighted slot wins",
       {kAlda, kBrenn},
       1,
       0,
       kSceneLoading,
       {"PlaySound 25", "CopyToHero 120 0 0 Alda", "ReleaseLoginSceneAssets"}},
      {"no selection: nothing", {kAlda, kBrenn}, -1, 0, kSceneCharacterSelect, {}},
      {"an empty slot: the sound, no entry", {kAlda}, 3, -1, kSceneCharacterSelect, {"PlaySound 25"}},
      {"a blocked character stays", {{0, "Held", 10, 0, 0x01, 255}}, 0, -1, kSceneCharacterSelect, {"PlaySound 25"}},
  };
  for (const Case& c : cases) {
    ResetScene();
    services_.look = 1;
    ListAndOpen(c.roster);
    network::g_iWaitingCode = kCharacterListWaitCode;
    CurrentSceneId = kSceneCharacterSelect;
    // This first step runs the set-up, which resets the selection to -1, so the case's slots can
    // only be assigned after it. Take() then drops the set-up calls from the log.
    CharacterSceneMoveStep();
    services_.Take();
    EXPECT_EQ(PreviewCharacter().Class, 0) << "the recording services leave the preview alone";
    SelectedCharacterSlot = c.selected;
    HighlightedCharacterSlot = c.highlighted;
    // Set to true so that the check after a successful entry sees the flag being cleared.
    LoadingImagesLoaded = true;
    services_.keys = {13};
    CharacterSceneMoveStep();
    services_.keys.clear();
    Log calls = services_.Take();
    // Both calls come before the key handling, so what remains is what Enter caused. The erase
    // needs at least two recorded calls.
    calls.erase(calls.begin(), calls.begin() + 2);  // the world's move and the camera
    EXPECT_EQ(calls, c.calls) << c.why;
    EXPECT_EQ(CurrentSceneId, c.scene) << c.why;
    if (c.scene == kSceneLoading) {
      EXPECT_FALSE(LoadingImagesLoaded) << "each entry loads the pictures again";
    }
    if (c.roster.size() == 1 && c.roster[0].control == 0x01) {
      EXPECT_EQ(CUIMng::GetInstance().MsgWin().Code(), kPopupCharacterBlocked) << c.why;
    }
  }
}

TEST_F(CharacterSceneTest, RenderDrawsTheSettingTheStageFrameOnlyForTheStageLookAndAClickBesideClearsTheSelection) {
  ListAndOpen({kAlda, kBrenn});
  network::g_iWaitingCode = kCharacterListWaitCode;
  CurrentSceneId = kSceneCharacterSelect;
  CharacterSceneMoveStep();
  services_.Take();
  SelectedCharacterSlot = 1;
  EXPECT_TRUE(CharacterSceneRenderStep());
  EXPECT_EQ(services_.Take(),
            (Log{"BeginFrame", "RenderSetting 1 1", "RenderStageFrame", "RenderWindows", "EndFrame"}));
  // Another look drops only RenderStageFrame; the order of the other calls stays the same.
  services_.look = 3;
  EXPECT_TRUE(CharacterSceneRenderStep());
  EXPECT_EQ(services_.Take(), (Log{"BeginFrame", "RenderSetting 3 1", "RenderWindows", "EndFrame"}));

  // Nothing picked in the 3D view away from the windows: a click there clears the selection.
  services_.look = 1;
  // The press comes first, then the manager's update, which settles whether the cursor is on a
  // window. Rendering before the move step leaves no figure highlighted, so the press counts as
  // beside the figures.
  Frame(200, 200, true);
  CUIMng::GetInstance().Update(16.0);
  ASSERT_FALSE(CUIMng::GetInstance().CursorOnWindow());
  EXPECT_TRUE(CharacterSceneRenderStep());
  EXPECT_EQ(HighlightedCharacterSlot, -1);
  CharacterSceneMoveStep();
  EXPECT_EQ(SelectedCharacterSlot, -1);
  EXPECT_EQ(flow_.selection.Button(kCharSelEnter).enabled, 0) << "the buttons follow the cleared selection";
}

// With the HTML panel the highlighted slot stays on the selection, so a
// press on the 3D view takes the figure the last frame drew under the
// pointer: one selects it, two enter with it, and a press beside every
// figure keeps the selection the panel shows.
TEST_F(CharacterSceneTest, WithTheHtmlPanelAPressTakesTheFigureUnderThePointerAndBesideThemKeepsTheSelection) {
  ListAndOpen({kAlda, kBrenn});
  network::g_iWaitingCode = kCharacterListWaitCode;
  CurrentSceneId = kSceneCharacterSelect;
  CharacterSceneMoveStep();
  CharSelectPanelEnabled() = true;
  CUIMng& manager = CUIMng::GetInstance();
  world::CInput& input = world::CInput::GetInstance();
  input.doubleClickMs = 1.0;
  struct Case {
    const char* why;
    int picked;
    bool doubleClick;
    int selected;
    int scene;
  };
  // Every case starts with slot 0 selected. Picking -1 must leave it there even on a double click,
  // and picking 1 once must move the selection without entering.
  const Case cases[] = {
      {"a press on no figure", -1, false, 0, kSceneCharacterSelect},
      {"a double click on no figure", -1, true, 0, kSceneCharacterSelect},
      {"a press on the other figure", 1, false, 1, kSceneCharacterSelect},
      {"a double click on a figure", 0, true, 0, kSceneLoading},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The previous case may have moved the selection or left the scene, so all three are put back.
    CurrentSceneId = kSceneCharacterSelect;
    SelectedCharacterSlot = 0;
    HighlightedCharacterSlot = 0;
    services_.picked = c.picked;
    // A 1 ms window keeps a single press from pairing with the one before it; the default lets the
    // two presses of a double click count together.
    input.doubleClickMs = c.doubleClick ? world::CInput::kDefaultDoubleClickMs : 1.0;
    for (int press = 0; press < (c.doubleClick ? 2 : 1); ++press) {
      Frame(300, 200, true);
      manager.Update(16.0);
      ASSERT_FALSE(manager.CursorOnWindow()) << "the classic rows are not drawn";
      CharacterSceneMoveStep();
      // The release makes the next pass a new press instead of a held button.
      Frame(300, 200, false);
    }
    EXPECT_EQ(SelectedCharacterSlot, c.selected);
    EXPECT_EQ(CurrentSceneId, c.scene);
    services_.Take();
  }
  // Both settings are shared with the tests that follow, so they go back to their defaults.
  input.doubleClickMs = world::CInput::kDefaultDoubleClickMs;
  CharSelectPanelEnabled() = false;
}

TEST_F(CharacterSceneTest, LoadingPictureCoversTheWindowAndReloadsOnEveryEntry) {
  // The window is 1.28 times the 800 by 600 layout in both directions: 1024 / 800 = 768 / 600 =
  // 1.28, the scale expected of each sprite.
  world::CInput::GetInstance().Create(reinterpret_cast<client::platform::NativeWindow*>(&folder_), 1024, 768);
  LoadingImagesLoaded = false;
  ArrivalCountdown = 0;
  LoadLoadingScenePictures();
  EXPECT_TRUE(LoadingImagesLoaded);
  EXPECT_EQ(ArrivalCountdown, kArrivalCountdownLoading) << "the main scene waits for the join-map answer";
  ArrivalCountdown = 0;
  struct Piece {
    int x, y, w, h;
  };
  // Two columns of 400 and rows of 512 and 88 fill 800 by 600 without a gap. Positions and sizes
  // are checked unscaled: the right column stays at 400, which is 400 * 1.28 = 512 pixels in the
  // window.
  const Piece pieces[kLoadingPictureCount] = {
      {0, 0, 400, 512}, {400, 0, 400, 512}, {0, 512, 400, 88}, {400, 512, 400, 88}};
  for (int i = 0; i < kLoadingPictureCount; ++i) {
    const CSprite* sprite = LoadingSceneSprite(i);
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->IsShown());
    EXPECT_FLOAT_EQ(sprite->ScaleX(), 1.28f) << i;
    EXPECT_FLOAT_EQ(sprite->ScaleY(), 1.28f) << i;
    EXPECT_FLOAT_EQ(sprite->Left(), static_cast<float>(pieces[i].x)) << i;
    EXPECT_FLOAT_EQ(sprite->Top(), static_cast<float>(pieces[i].y)) << i;
    EXPECT_FLOAT_EQ(sprite->Width(), static_cast<float>(pieces[i].w)) << i;
    EXPECT_FLOAT_EQ(sprite->Height(), static_cast<float>(pieces[i].h)) << i;
  }
  const CSprite* first = LoadingSceneSprite(0);
  // With the flag still set the call must keep the existing sprites, so the pointer is unchanged.
  LoadLoadingScenePictures();
  EXPECT_EQ(LoadingSceneSprite(0), first) << "loaded once per entry";

  CurrentSceneId = kSceneLoading;
  // One step is enough to hand over to the main scene. It leaves the flag set, so the next entry
  // reloads only if something clears it first.
  RunLoadingSceneStep();
  EXPECT_EQ(CurrentSceneId, kSceneMainGame);
  EXPECT_TRUE(LoadingImagesLoaded);
  LoadingImagesLoaded = false;  // what EnterSelectedCharacter does
  LoadLoadingScenePictures();
  // Only the presence of a sprite is checked, not a different pointer, since a reloaded sprite
  // could have the same address.
  EXPECT_NE(LoadingSceneSprite(0), nullptr);
  EXPECT_TRUE(LoadingImagesLoaded);
}

}  // namespace character_scene_test
}  // namespace qx::scenes
