// The global hot-key router over scripted key states, with the windows and
// systems around it recorded: Esc with the kill log, without and with a
// message box; the full map swallowing keys; buff 98; the item-window mode;
// the letters and their window ids; the ClientFeatures.ini switches; the
// space-bar pick-up within 300 units; the Shift and Alt clicks on players.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "app/InputState.h"
#include "app/SceneId.h"
#include "platform/GamePathResolver.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/IniWriter.h"
#include "tests/support/TestCaseName.h"
#include "tests/ui/HudTestSupport.h"
#include "tests/ui/RecordingHotKeyNeighbours.h"
#include "text/GlobalText.h"
#include "ui/ChatLogWindow.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/SystemMenuMsgBox.h"
#include "ui/hud/HotKeyRouter.h"
#include "world/DroppedItems.h"

namespace qx::ui::hud {
namespace hot_key_router_test {

using Log = std::vector<std::string>;

// Runs a CNewUIHotKey against hand-written key states and a recorder that stands in for the
// windows and systems around it. A test arranges the hero, the world and the recorder's flags,
// writes states into the shared key table, then calls UpdateKeyEvent or UpdateMouseEvent once or
// more. The outcome shows in three places: the return value, where false means the input was
// taken, the recorder's ordered log, and the count of click sounds. Key states, feature bytes, the
// lock and dropped items are shared by the whole process, so the fixture sets up what it relies on
// and cleans up after itself.
constexpr int kEsc = 0x1B, kTab = 0x09, kSpace = 0x20, kF1 = 0x70, kShift = 0x10, kAlt = 0x12, kCtrl = 0x11;

class RouterTest : public hudtest::HudFixture {
 public:
  using hudtest::HudFixture::hero;
  using hudtest::HudFixture::attr;
  using hudtest::HudFixture::look;
  // Sets a neutral start: keys unlocked, main scene, no drops, level 50 so that F passes its level
  // check, and the pointer at 300, 300, inside the play area. The feature block is copied before a
  // test can change it. The three texts are fixed here so that the expected chat lines don't
  // depend on a text file.
  RouterTest() : savedFeatures_(client::GetClientCustomData().FeatureBlock()) {
    SetHotKeysBlocked(false);
    ResetClientFeatureGates();
    client::CurrentSceneId = client::kSceneMainGame;
    text::SetGlobalText(1067, "Level 6 or more for friends");
    text::SetGlobalText(1388, "Too far away");
    text::SetGlobalText(2989, "Not in this world");
    world::ClearDroppedItems();
    hero->Object.Position[0] = hero->Object.Position[1] = 1000;
    attr.level = 50;
    look = 0;
    MoveMouse(300, 300);
  }
  // The feature block goes back to the saved copy, while the gates, the lock and the drops are
  // simply cleared. The scene is set to none, not to what it was before the test.
  ~RouterTest() override {
    client::GetClientCustomData().SetFeatureBlock(savedFeatures_);
    ResetClientFeatureGates();
    SetHotKeysBlocked(false);
    world::ClearDroppedItems();
    client::CurrentSceneId = client::kSceneNone;
  }
  // Writes one feature byte by copying the whole block, changing byte n after the feature offset
  // and storing the block again, so bytes set by earlier calls survive. The index n is not checked
  // against the block's size.
  static void Feature(int n, uint8_t value) {
    auto block = client::GetClientCustomData().FeatureBlock();
    block[client::ClientCustomData::kFeatureByteOffset + static_cast<size_t>(n)] = value;
    client::GetClientCustomData().SetFeatureBlock(block);
  }
  // Writes the state straight into the shared table. Nothing here ages it, so a key stays pressed
  // over several updates until the test or the router overwrites it.
  static void Press(int vk) { GetKeyStateTable()[static_cast<size_t>(vk)] = kKeyPress; }
  static void Hold(int vk) { GetKeyStateTable()[static_cast<size_t>(vk)] = kKeyRepeat; }
  static void Release(int vk) { GetKeyStateTable()[static_cast<size_t>(vk)] = kKeyRelease; }
  // Counts only sound 25, so other sounds played during a test don't disturb the expected number.
  int Clicks() const {
    int n = 0;
    for (int id : sounds.Ids()) n += id == 25;
    return n;
  }
  // A live, visible dropped item of the index at the distance east of the hero.
  void DropAt(int index, float distance) {
    world::DroppedItem* item = world::GetDroppedItem(index);
    item->Object.Live = 1;
    item->Object.Visible = 1;
    // Only the first coordinate differs from the hero's, so the distance between them is exactly
    // the value given, and limits such as 299 against 300 can be tested.
    item->Object.Position[0] = hero->Object.Position[0] + distance;
    item->Object.Position[1] = hero->Object.Position[1];
    item->Object.Position[2] = hero->Object.Position[2];
  }
  // A player of the pool at the distance east of the hero, under the cursor.
  world::CHARACTER* PlayerAt(float distance) {
    // Each call reuses slot 7 and initializes it afresh, so a second call moves the same player
    // and does not add another.
    world::CHARACTER* c = world::GetCharacter(7);
    c->Initialize();
    std::strcpy(c->Name, "Bruna");
    c->Object.Kind = 1;
    c->Object.Type = 1296;
    c->Object.Position[0] = hero->Object.Position[0] + distance;
    c->Object.Position[1] = hero->Object.Position[1];
    // This puts the character under the cursor for the router; the position of the mouse plays no
    // part in it.
    near.selected = 7;
    return c;
  }

  // Its log keeps the calls in the order they came, which is what the tests compare.
  hudtest::RecordingHotKeyNeighbours near;
  CNewUIHotKey router;

 private:
  std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> savedFeatures_;
};

// One row of the key table: the state to arrange, the keys to press and what a single update must
// give. The log is compared as a whole, so an extra call or a different order fails the row. The
// clicks are counted apart because some keys act without a sound, such as X for the shop.
struct KeyCase {
  std::string name;
  std::function<void(RouterTest&, hudtest::RecordingHotKeyNeighbours&)> arrange;
  std::vector<int> pressed;
  bool expectedResult;  // true: the key was not taken
  Log expectedLog;
  int expectedClicks;
};

class RouterKeyTest : public RouterTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(RouterKeyTest, RoutesTheKey) {
  const KeyCase& c = GetParam();
  // The plain letter rows pass nullptr, as the fixture's own state is all they need. Arranging
  // comes before the presses, so a row can hold Ctrl first and then press Z.
  if (c.arrange) c.arrange(*this, near);
  for (int vk : c.pressed) Press(vk);
  EXPECT_EQ(router.UpdateKeyEvent(), c.expectedResult);
  EXPECT_EQ(near.log, c.expectedLog);
  EXPECT_EQ(Clicks(), c.expectedClicks);
}

using N = hudtest::RecordingHotKeyNeighbours;
using R = RouterTest;

// The numbers in open are ids of windows that count as open, and the strings are log entries. The
// row C, for example, presses C with nothing open and expects false, "toggle 16" and one click.
// Rows that expect true with an empty log show a key left for others, while false with an empty
// log shows a key swallowed without effect.
INSTANTIATE_TEST_SUITE_P(
    Keys, RouterKeyTest,
    ::testing::Values(
        // Esc: the kill log first, then the helper, the walk and the menu.
        KeyCase{"EscHidesAShownKillLogOnly", [](R&, N& n) { n.killLogShown = n.helperRunning = true; }, {kEsc}, false,
                {"hide kill log"}, 1},
        KeyCase{"EscStopsTheHelperAndOpensTheMenu", [](R&, N& n) { n.helperRunning = true; }, {kEsc}, false,
                {"helper 1", "cancel walk", "system menu"}, 1},
        KeyCase{"EscWithABoxOpenGoesOnUntaken",
                [](R&, N& n) {
                  // Stopping the helper and the walk doesn't depend on the boxes. Only the menu
                  // does, so the key acts here and is still reported as not taken, without a
                  // click.
                  n.helperRunning = true;
                  n.boxesEmpty = false;
                },
                {kEsc}, true, {"helper 1", "cancel walk"}, 0},
        KeyCase{"TheReconnectWaitTakesNothing", [](R&, N& n) { n.reconnectWaiting = true; }, {'C'}, true, {}, 0},
        KeyCase{"TheLockSwallowsEveryKey", [](R&, N&) { SetHotKeysBlocked(true); }, {'C'}, false, {}, 0},
        KeyCase{"AScriptWindowsOwnKeyWins", [](R&, N& n) { n.scriptHotKey = true; }, {'C'}, false, {}, 0},
        // The full map takes every key but Tab.
        KeyCase{"TheFullMapSwallowsI", [](R&, N& n) { n.open = {72}; }, {'I'}, false, {}, 0},
        KeyCase{"TheFullMapLetsTabClose", [](R&, N& n) { n.open = {72}; }, {kTab}, false, {"toggle 72"}, 1},
        KeyCase{"TabWithoutAMapHidesIt", [](R&, N& n) { n.hasMap = false; }, {kTab}, false, {"hide 72"}, 1},
        KeyCase{"TabInASiegeWorldOpensTheSiegeWindow", [](R&, N& n) { n.siegeWorld = true; }, {kTab}, false,
                {"toggle 52"}, 1},
        KeyCase{"CtrlZTogglesTheMountShortcut", [](R&, N&) { R::Hold(kCtrl); }, {'Z'}, false, {"mount"}, 0},
        // Buff 98: only M.
        KeyCase{"UnderBuff98MOpensTheMoveList", [](R& r, N&) { r.hero->Object.Buffs.RegisterBuff(98); }, {'M'}, false,
                {"toggle 2"}, 1},
        KeyCase{"UnderBuff98OtherKeysAreSwallowed", [](R& r, N&) { r.hero->Object.Buffs.RegisterBuff(98); }, {'C'}, false,
                {}, 0},
        KeyCase{"UnderBuff98SpacePicksNothingUp",
                [](R& r, N&) {
                  // The item lies 50 units away, well inside the reach of 300, so only the buff
                  // can explain why it stays on the ground.
                  r.hero->Object.Buffs.RegisterBuff(98);
                  r.DropAt(3, 50);
                },
                {kSpace}, false, {}, 0},
        // Item windows: only the inventory keys work.
        KeyCase{"WithATradeOpenCDoesNothing", [](R&, N& n) { n.open = {7}; }, {'C'}, true, {}, 0},
        KeyCase{"WithATradeOpenIStillTogglesTheInventory", [](R&, N& n) { n.open = {7}; }, {'I'}, false,
                {"toggle 13"}, 1},
        KeyCase{"WithAShopRequestPendingIIsNotTaken",
                [](R&, N& n) {
                  n.open = {12};
                  n.shopPending = true;
                },
                {'I'}, true, {}, 0},
        KeyCase{"AnOpenDialogueHoldsTheKeysBack", [](R&, N& n) { n.open = {29}; }, {'C'}, true, {}, 0},
        // The duel keeper's room list is his NPC window: no bag under it.
        KeyCase{"TheDuelRoomListHoldsTheBagKeyBack", [](R&, N& n) { n.open = {62}; }, {'I'}, true, {}, 0},
        // Letters and their windows.
        KeyCase{"C", nullptr, {'C'}, false, {"toggle 16"}, 1},
        KeyCase{"V", nullptr, {'V'}, false, {"toggle 13"}, 1},
        KeyCase{"O", nullptr, {'O'}, false, {"toggle 35"}, 1},
        KeyCase{"P", nullptr, {'P'}, false, {"toggle 3"}, 1},
        KeyCase{"G", nullptr, {'G'}, false, {"toggle 128"}, 1},
        KeyCase{"U", nullptr, {'U'}, false, {"toggle 34"}, 1},
        KeyCase{"M", nullptr, {'M'}, false, {"toggle 2"}, 1},
        KeyCase{"F1", nullptr, {kF1}, false, {"toggle 36"}, 1},
        KeyCase{"FAboveLevelSix", nullptr, {'F'}, false, {"toggle 1"}, 1},
        KeyCase{"FInAChaosCastleIsNotTaken", [](R&, N& n) { n.chaosCastle = true; }, {'F'}, true, {}, 0},
        KeyCase{"BTogglesTheKillLog", nullptr, {'B'}, false, {"toggle kill log"}, 1},
        KeyCase{"LOpensTheCollectionsAndAsksForThem", nullptr, {'L'}, false, {"show 122", "send chat /collection"}, 1},
        KeyCase{"LClosesOpenCollectionsWithoutAsking", [](R&, N& n) { n.open = {122}; }, {'L'}, false, {"hide 122"}, 1},
        KeyCase{"DTogglesTheCommandWindow", nullptr, {'D'}, false, {"toggle 10"}, 1},
        KeyCase{"DInARestrictedWorldOnlyTells", [](R&, N& n) { n.restrictedPvp = true; }, {'D'}, false,
                {"chat 3 Not in this world"}, 0},
        KeyCase{"KWithTheExtensionNeedsTheInventory", [](R&, N&) { R::Feature(20, 1); }, {'K'}, false, {}, 0},
        KeyCase{"KWithTheInventoryOpensTheExtension",
                [](R&, N& n) {
                  // Both conditions are needed: the row above sets the same byte without window 13
                  // open, and there K is swallowed in silence.
                  R::Feature(20, 1);
                  n.open = {13};
                },
                {'K'}, false, {"toggle 77"}, 1},
        KeyCase{"JOpensTheJewelInventory", [](R&, N&) { R::Feature(67, 1); }, {'J'}, false, {"toggle 83"}, 1},
        KeyCase{"F8OpensTheRankingWhenItsByteIsOne", [](R&, N&) { R::Feature(64, 1); }, {0x77}, false, {"toggle 89"}, 1},
        KeyCase{"HOpensTheEventTimesWhenItsByteIsOne", [](R&, N&) { R::Feature(66, 1); }, {'H'}, false, {"toggle 88"}, 1},
        KeyCase{"AOpensTheMasterPanelScriptFirst",
                [](R& r, N&) {
                  // The script hears of the panel before the window is toggled, and the log order
                  // fixes that.
                  R::Feature(26, 1);
                  r.hero->Class = 0x20;
                },
                {'A'}, false, {"script master_panel 57", "toggle 57"}, 1},
        KeyCase{"ZTogglesTheHelperWindowButTakesNothing",
                [](R&, N& n) {
                  // Window 80 is open so that its hiding shows in the log next to the toggle of
                  // 79. The key still counts as not taken, so later handlers can see it.
                  R::Feature(25, 1);
                  n.open = {80};
                },
                {'Z'}, true, {"toggle 79", "hide 80"}, 0},
        KeyCase{"YForAPlayerReachesTheZStepOnly", [](R&, N&) { R::Feature(25, 1); }, {'Y'}, true, {}, 0},
        KeyCase{"YForAGameMasterOpensThePositionEditor", [](R& r, N&) { r.hero->CtlCode = 0x20; }, {'Y'}, false,
                {"toggle 94"}, 1},
        KeyCase{"XAsksTheServerToOpenTheShop",
                [](R&, N& n) {
                  // With window 65 closed, X only sends a request; no window is toggled and no
                  // click sounds.
                  R::Feature(24, 1);
                  n.shopCanOpen = true;
                },
                {'X'}, false, {"shop 0"}, 0},
        KeyCase{"XClosesAnOpenShop",
                [](R&, N& n) {
                  // The same byte and permission as in the row above; the open window 65 alone
                  // turns the request from 0 to 1 and adds the hide.
                  R::Feature(24, 1);
                  n.shopCanOpen = true;
                  n.open = {65};
                },
                {'X'}, false, {"shop 1", "hide 65"}, 0},
        // Camera keys in the main scene and in the others.
        KeyCase{"F10TurnsTheCameraModeOn", nullptr, {0x79}, false,
                {"camera backup", "camera enable on", "camera apply", "camera mode 1"}, 1},
        KeyCase{"F10TurnsAnOnCameraModeOff", [](R&, N& n) { n.cameraOn = true; }, {0x79}, false,
                {"camera backup", "camera enable on", "camera store", "camera mode 0"}, 1},
        KeyCase{"F10OutsideTheGameTogglesTheDebugCamera",
                [](R&, N&) { client::CurrentSceneId = client::kSceneCharacterSelect; }, {0x79}, false,
                {"debug camera"}, 1},
        KeyCase{"F11SnapshotsWhenNoBackupCanBeRestored",
                [](R&, N& n) {
                  // The first restore fails, so the router takes a snapshot, saves it and tries to
                  // restore again, which gives the fourth log entry.
                  n.cameraOn = true;
                  n.restoreWorks = false;
                },
                {0x7A}, false, {"camera restore", "camera snapshot", "camera save", "camera restore"}, 1},
        KeyCase{"AnyOtherKeyIsNotTaken", nullptr, {'Q'}, true, {}, 0}),
    test::CaseName());

TEST_F(RouterTest, F10InLookSixFlipsTheMainMenuWithoutTheCamera) {
  look = 6;
  // Without a main frame nothing flips, but the camera is left alone either way.
  Press(0x79);
  EXPECT_FALSE(router.UpdateKeyEvent());
  EXPECT_TRUE(near.log.empty());
  // F10 is still in its pressed state from above, so holding Ctrl is the only change between the
  // two updates.
  Hold(kCtrl);
  EXPECT_FALSE(router.UpdateKeyEvent());
  EXPECT_EQ(near.log, (Log{"camera backup", "camera enable on", "camera apply", "camera mode 1"}))
      << "Ctrl+F10 is the camera's";
}

TEST_F(RouterTest, FAtLevelSixTellsOnceAndStillClicks) {
  attr.level = 6;
  Press('F');
  EXPECT_FALSE(router.UpdateKeyEvent());
  // F is still pressed, so this update routes it again. The key is taken and clicks a second time,
  // but the chat line is not repeated.
  EXPECT_FALSE(router.UpdateKeyEvent());
  EXPECT_EQ(near.log, (Log{"chat 3 Level 6 or more for friends"})) << "no second line while it is the newest";
  EXPECT_EQ(Clicks(), 2);
}

TEST_F(RouterTest, TheClientFeatureSwitchesComeFromTheGameFolder) {
  const std::filesystem::path folder = std::filesystem::current_path();
  // S and N are tried one at a time, each cleared before the other is judged, so that an answer
  // belongs to a single key.
  Press('S');
  EXPECT_TRUE(router.UpdateKeyEvent()) << "no file: the soul window stays shut";
  Press('N');
  GetKeyStateTable()['S'] = kKeyNone;
  EXPECT_TRUE(router.UpdateKeyEvent());
  EXPECT_TRUE(near.log.empty());

  // The file appears only after both keys have been refused, so the gates have already been read
  // as off.
  test::WriteFileUnder(folder, "Data/Custom/ClientFeatures.ini",
                       [] {
                         const std::string t = test::IniWriter()
                                                   .Section("ClientFeatures")
                                                   .Key("SoulSystem", 1)
                                                   .Key("BattlePassShortcut", 1)
                                                   .Text();
                         return std::vector<uint8_t>(t.begin(), t.end());
                       }());
  // Found paths are cached too, so the cache is dropped to let the new file be seen. The gates
  // keep their own values, which the next check shows.
  client::data::ClearPathCache();
  EXPECT_TRUE(router.UpdateKeyEvent()) << "read once per process: still off";
  // Forgetting the gate values makes the next key read the file, where both switches are 1. N is
  // still pressed and is now taken.
  ResetClientFeatureGates();
  EXPECT_FALSE(router.UpdateKeyEvent());
  GetKeyStateTable()['N'] = kKeyNone;
  Press('S');
  EXPECT_FALSE(router.UpdateKeyEvent());
  // The chat line comes from N and the toggle from S, in the order they were pressed.
  EXPECT_EQ(near.log, (Log{"chat 3 Passe de Batalha - https://example.invalid/pass", "toggle 124"}));
  EXPECT_TRUE(IsClientFeatureOn(ClientFeature::SoulSystem)) << "one value with the window system's";
}

// Keys typed into a text field are its own, whichever field it is (the chat
// line or any other kind), Escape too: it neither hides the kill log nor
// opens the system menu.
TEST_F(RouterTest, KeysTypedIntoATextFieldOpenNoWindow) {
  struct Case {
    const char* name;
    bool chatLine;
  } const cases[] = {{"the chat line", true}, {"another text field", false}};
  for (const Case& c : cases) {
    near.log.clear();
    // A shown kill log gives Esc something to hide, so an empty log proves that the key was
    // ignored and didn't merely lack a target.
    near.killLogShown = true;
    near.chatFocus = c.chatLine;
    near.textFieldFocus = !c.chatLine;
    for (int vk : {int('I'), int('B'), int('L'), int('C'), int('O'), int('M'), kF1, kEsc}) {
      // Clearing the table leaves one key down per update, so a failure names the key that caused
      // it.
      GetKeyStateTable().fill(kKeyNone);
      Press(vk);
      EXPECT_TRUE(router.UpdateKeyEvent()) << c.name << " " << vk;
    }
    EXPECT_TRUE(near.log.empty()) << c.name;
    near.chatFocus = near.textFieldFocus = false;
    near.killLogShown = false;
    GetKeyStateTable().fill(kKeyNone);
    Press('I');
    EXPECT_FALSE(router.UpdateKeyEvent()) << c.name;
    EXPECT_EQ(near.log, (Log{"toggle 13"})) << c.name << ": the keys are the game's again";
    near.open.clear();
  }
}

TEST_F(RouterTest, SpacePicksUpTheFirstRecordWithin300UnitsNotTheNearest) {
  // The three drops separate order, distance and limit. Slot 5 comes first but lies at exactly
  // 300, which is out of reach; slot 12 at 299 is the first that qualifies; slot 40 at 120 is
  // nearer but comes later and is not chosen.
  DropAt(40, 120);
  DropAt(12, 299);
  DropAt(5, 300);
  Press(kSpace);
  EXPECT_FALSE(router.UpdateKeyEvent());
  EXPECT_EQ(near.log, (Log{"pick up 12"}));
  EXPECT_EQ(Clicks(), 0);
}

TEST_F(RouterTest, SpaceWithNothingInReachOrOutsideThePlayAreaFallsThrough) {
  DropAt(5, 300);
  Press(kSpace);
  EXPECT_TRUE(router.UpdateKeyEvent());
  // From here an item lies 10 units away, so each refusal below comes from the one obstacle set
  // just before it.
  DropAt(6, 10);
  near.chatFocus = true;
  EXPECT_TRUE(router.UpdateKeyEvent()) << "the chat line has the focus";
  near.chatFocus = false;
  MoveMouse(300, client::GetScreenHeight() - 40);
  EXPECT_TRUE(router.UpdateKeyEvent()) << "over the HUD strip";
  near.holdsItem = true;
  // The pointer returns to the play area, which leaves the held item as the only reason to refuse.
  MoveMouse(300, 300);
  EXPECT_TRUE(router.UpdateKeyEvent()) << "an item on the cursor";
  EXPECT_TRUE(near.log.empty());
}

TEST_F(RouterTest, ShiftClickOpensTheCommandWindowOnANearPlayer) {
  PlayerAt(200);
  Hold(kShift);
  // The press and the release are run as separate updates because the gesture acts on the release
  // alone.
  Press(kKeyLeftButton);
  EXPECT_TRUE(router.UpdateMouseEvent()) << "the press opens nothing";
  EXPECT_TRUE(near.log.empty());
  Release(kKeyLeftButton);
  EXPECT_FALSE(router.UpdateMouseEvent());
  EXPECT_EQ(near.log, (Log{"command window Bruna"}));
  // The router clears the button itself, so that nothing asked later in the same frame acts on
  // this click too.
  EXPECT_EQ(GetKeyStateTable()[kKeyLeftButton], kKeyNone) << "the click is used up";
}

TEST_F(RouterTest, ShiftClickOnAFarPlayerTellsAndAMonsterFallsThrough) {
  world::CHARACTER* c = PlayerAt(400);
  Hold(kShift);
  Press(kKeyLeftButton);
  router.UpdateMouseEvent();
  Release(kKeyLeftButton);
  // The click is taken although no window opens: telling the player that the target is too far
  // counts as handling it.
  EXPECT_FALSE(router.UpdateMouseEvent());
  EXPECT_EQ(near.log, (Log{"chat 4 Too far away"}));
  near.log.clear();
  c->Object.Kind = 2;
  // The earlier click was used up, so a new press and release are needed for the monster.
  Press(kKeyLeftButton);
  router.UpdateMouseEvent();
  Release(kKeyLeftButton);
  EXPECT_TRUE(router.UpdateMouseEvent()) << "a monster does not qualify, and no Alt click follows";
  EXPECT_TRUE(near.log.empty());
  near.cursedTemple = true;
  // The target is a player again, so the temple flag is what stops the gesture, even before a
  // distance message.
  c->Object.Kind = 1;
  EXPECT_TRUE(router.UpdateMouseEvent()) << "no gestures in the temple worlds";
}

TEST_F(RouterTest, AltRightClickOpensTheQuickCommandsBesideThePointer) {
  PlayerAt(100);
  Hold(kAlt);
  // 2 is the table index of the right mouse button. It stays released, so the second update below
  // sees the gesture again without another click.
  Release(2);
  MoveMouse(200, 30);
  EXPECT_FALSE(router.UpdateMouseEvent());
  // The x is the pointer's 200 plus 10; the entry also carries the character's slot, 7.
  EXPECT_EQ(near.log, (Log{"quick command Bruna 7 210,0"})) << "y clamps at 0";
  near.log.clear();
  PlayerAt(350);
  EXPECT_FALSE(router.UpdateMouseEvent());
  // Out of reach, the message comes first and then the quick commands are closed, so a menu opened
  // for a nearer player doesn't stay up.
  EXPECT_EQ(near.log, (Log{"chat 4 Too far away", "quick command close"}));
}

TEST_F(RouterTest, GesturesNeedACharacterUnderTheCursorAndNoBuff98) {
  // No player has been placed yet, so the Shift click has no target and must pass through.
  Hold(kShift);
  Release(kKeyLeftButton);
  EXPECT_TRUE(router.UpdateMouseEvent());
  PlayerAt(10);
  // The player is only 10 units away and the click is still released, so the buff alone blocks the
  // gesture.
  hero->Object.Buffs.RegisterBuff(98);
  EXPECT_TRUE(router.UpdateMouseEvent());
  EXPECT_TRUE(near.log.empty());
}

TEST_F(RouterTest, CreateRegistersWindow82VisibleAndTheLockIsTheSystemMenus) {
  // Declared before the window, the manager is destroyed after it and so outlives everything
  // registered with it.
  CNewUIObjManager manager;
  CNewUIHotKey window;
  EXPECT_FALSE(window.Create(nullptr));
  // The checks below look the window up in the manager, so the test stops here if it could not be
  // registered.
  ASSERT_TRUE(window.Create(&manager));
  EXPECT_EQ(manager.FindUIObj(kHotKeyWindowId), &window);
  EXPECT_TRUE(manager.IsVisible(kHotKeyWindowId));
  EXPECT_EQ(window.GetKeyEventOrder(), 1.0f);
  // The lock is tested both ways: set through the window and read by the free function, then
  // cleared by the free function and read through the window. Both must use one flag.
  window.SetLocked(true);
  EXPECT_TRUE(AreHotKeysBlocked());
  SetHotKeysBlocked(false);
  EXPECT_FALSE(window.IsLocked());
  // Release takes the window out of the manager, so its id no longer finds anything.
  window.Release();
  EXPECT_EQ(manager.FindUIObj(kHotKeyWindowId), nullptr);
}

}  // namespace hot_key_router_test
}  // namespace qx::ui::hud
