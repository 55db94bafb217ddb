// The hero control on a small fake world: the pool holds the hero and who
// stands around it, the path finder draws a straight two-cell path and the
// walker arrives at once, and the game link is a memory socket whose frames
// are read back as the server reads them. Clicks are the mouse globals the
// platform layer writes; the clock is the injectable one.
#include "assets/BitmapIdsLoading.h"
#include "game/HeroControl.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "app/InputState.h"
#include "assets/BMD.h"
#include "assets/CharacterAttribute.h"
#include "assets/GameDataTables.h"
#include "assets/InventoryItem.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsBases.h"
#include "assets/ModelManager.h"
#include "game/GateZones.h"
#include "game/HeroArrivalActions.h"
#include "game/HeroClassCasts.h"
#include "game/HeroControlServices.h"
#include "game/HeroCursor.h"
#include "game/HeroSkillCast.h"
#include "game/HeroSummonCast.h"
#include "app/Preferences.h"
#include "game/HeroWalkService.h"
#include "game/MousePicking.h"
#include "game/MouseRay.h"
#include "graphics/ProjectionState.h"
#include "platform/PlatformEvent.h"
#include "net/LoginFlowState.h"
#include "net/requests/InventoryWindows.h"
#include "net/requests/ItemRequests.h"
#include "net/requests/MoveCombatRequests.h"
#include "net/requests/RequestSubCodes.h"
#include "platform/ClientLogFile.h"
#include "platform/DataFileSystem.h"
#include "platform/VirtualKeys.h"
#include "tests/net/SentRequestCapture.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/FeatureFrameWriter.h"
#include "ui/TextInputBox.h"
#include "ui/TextInputBuffers.h"
#include "ui/overhead/MatchBoard.h"
#include "answers/ServerCommandAnswers.h"
#include "tools/writers/GameDataTableWriter.h"
#include "tools/writers/GameFolderWriter.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "text/GlobalText.h"
#include "ui/CommonMessageBox.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUIManager.h"
#include "ui/boxes/EventMapMsgBoxes.h"
#include "ui/boxes/HolyItemProgressBox.h"
#include "tools/writers/ItemAnswerWriter.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/NewUISystem.h"
#include "ui/events/EventWindowRegistration.h"
#include "ui/events/CursedTempleSystem.h"
#include "ui/ChatLogWindow.h"
#include "ui/kit/KeyStates.h"
#include "ui/hud/SkillList.h"
#include "platform/Random.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterNeighbours.h"
#include "world/CharacterLookup.h"
#include "world/DroppedItems.h"
#include "world/ObjectBlocks.h"
#include "world/RuntimeSystems.h"
#include "world/maps/RirUrazState.h"
#include "world/maps/event/CursedTemple.h"
#include "world/session/ClassicQuests.h"
#include "world/TerrainGrid.h"
#include "world/character/CharacterFrameServices.h"
#include "world/character/HeadingHelpers.h"
#include "world/character/HeroLongMoveController.h"
#include "world/character/ItemAttributes.h"
#include "world/character/SummonSystem.h"
#include "world/maps/SiegeState.h"

namespace qx::game {
namespace hero_control_test {

using network::testing::Bytes;
using world::CHARACTER;

// The hero's start cell is also written into brace lists of bytes, alone or with a small offset,
// as in kHeroCellX + 4 = 104 for a cast's target cell. Such a constant has to fit a uint8_t, or
// the list no longer compiles. Tests that need an empty place use literal cells like 110 and 150,
// so moving the hero there would make them meet.
constexpr int kHeroCellX = 100;
constexpr int kHeroCellY = 100;
// The two bytes differ, 0x12 and 0x34, so a request that swaps them fails the comparison. The
// casts on the hero himself expect them high byte first, written as kHeroKey >> 8 and kHeroKey &
// 0xFF. The usual target key 900 is 0x0384 and shows up as 0x03, 0x84 in the same way.
constexpr uint16_t kHeroKey = 0x1234;

// A cell is 100 world units wide and a position is its middle, so cell 104 gives 10450. The tests
// compare positions and pick with rays through exactly these points, which keeps them away from
// the border between two cells.
float CellCentre(int cell) { return (static_cast<float>(cell) + 0.5f) * 100.0f; }

// Paths run straight from the start to the goal in two cells; the walker
// arrives on the first step and stands on the goal.
class StraightPaths final : public world::ICharacterFrameServices {
 public:
  // A search is counted even when it is refused, and a refusal leaves the path as it was.
  // Otherwise the path has two points whatever the terrain holds, also when start and goal are the
  // same cell. Walls set by a test therefore never bend a path here; they matter only where the
  // tested code reads the terrain itself. Cells are stored as bytes, so they must lie in 0 to 255.
  bool FindPath(int x1, int y1, int x2, int y2, world::CharacterPath& path, float, int) override {
    ++searches;
    if (refuse) return false;
    path.Count = 2;
    path.Step = 0;
    path.SubStep = 0;
    path.X[0] = static_cast<uint8_t>(x1), path.Y[0] = static_cast<uint8_t>(y1);
    path.X[1] = static_cast<uint8_t>(x2), path.Y[1] = static_cast<uint8_t>(y2);
    return true;
  }
  // One step jumps to the last point of the path and reports the arrival, so a walk started in one
  // frame can end in the next. The path needs at least one point, since the index is Count - 1.
  // Cell and world position are written together, because reach is tested on the arrived hero.
  // Movement is left alone here; ending the walk is up to the caller.
  bool StepAlongPath(CHARACTER& c, bool) override {
    const int last = c.Path.Count - 1;
    c.PositionX = c.Path.X[last];
    c.PositionY = c.Path.Y[last];
    c.Object.Position[0] = CellCentre(c.PositionX);
    c.Object.Position[1] = CellCentre(c.PositionY);
    return true;
  }
  bool refuse = false;
  int searches = 0;
};

// The neighbours, with what they were asked.
class RecordingServices final : public IHeroControlServices {
 public:
  bool IsMouseUsedByWindow() override { return windowHasMouse; }
  // The pointer belongs to the interface both when a window took the mouse and when it merely
  // rests on one. The second state is kept apart in pointerOnWindow, so a test can have a hover
  // without a window using the mouse. Each call is counted, and the cursor test reads that count
  // to learn whether the question was asked.
  bool IsPointerOverInterface() override {
    ++interfaceQuestions;
    return windowHasMouse || pointerOnWindow;
  }
  bool IsMixWindowOpen() override { return false; }
  bool IsWindowOpen(int) override { return false; }
  void CloseInteractionWindows() override { ++windowCloses; }
  void SendRequestInteractionEnd() override { ++interactionEnds; }
  bool IsAutoAttackOn() override { return autoAttack; }
  bool PartySkillSelected() override { return partySkill; }
  // There are three outcomes: no ground at all, the point under the frame's mouse ray, or the
  // fixed point in `ground`. The fixed point is also the fallback when groundUnderRay is set but
  // no ray is held for the frame. Tests that never build a ray thus still get a click on cell
  // (104, 103).
  bool PickGround(float point[3]) override {
    if (!groundHit) return false;
    float start[3], end[3];
    if (groundUnderRay && MouseRayOfFrame(start, end)) {
      // The rays of these tests look straight down.
      point[0] = end[0], point[1] = end[1], point[2] = 0.0f;
      return true;
    }
    point[0] = ground[0], point[1] = ground[1], point[2] = 0.0f;
    return true;
  }
  bool InventoryHasRoomFor(int) override { return bagHasRoom; }
  void SendRequestTalkNpc(int key) override { talks.push_back(key); }
  void SendRequestQuestState() override {}
  void AddChatLine(const std::string& text, int type) override { chat.push_back(std::to_string(type) + ":" + text); }
  void PlaySoundAt(int sound, world::OBJECT&) override { sounds.push_back(sound); }
  // A call that does not spawn is ignored, so `markers` counts the clicks that showed a marker on
  // the ground. Many tests read it as the number of ground clicks: 0 means that the press went to
  // something else or to nothing.
  void PlaceClickMarker(const float*, const float*, bool spawn) override { markers += spawn ? 1 : 0; }
  void SaveOptionsAndMacros() override { ++saves; }
  bool PassesCastleGuildTest() override { return true; }
  bool HoldsItemOnCursor() override { return holdsItem; }
  // A negative value hands the question to the interface's own implementation, so the ordinary
  // tests run with the real rule. Zero or more replaces it; the tests use the pointer's x and the
  // pixel after it to stand just outside and just inside the play area.
  int GameViewRight() override { return viewRight >= 0 ? viewRight : IHeroControlServices::GameViewRight(); }
  // The box includes its left and top pixel and excludes its right and bottom one. A box from 520
  // to 560 thus covers 520 to 559. With the default box of four zeros no pixel is inside, so no
  // item's name is found unless a test sets one.
  int DroppedItemNameUnderPointer() override {
    const bool under = client::PointerPixelX >= nameBox[0] && client::PointerPixelX < nameBox[2] &&
                       client::PointerPixelY >= nameBox[1] && client::PointerPixelY < nameBox[3];
    return under ? nameItem : -1;
  }

  // The play area's right edge when open side windows narrow it (-1: none open).
  int viewRight = -1;
  // The pointer rests on a window that did not take the mouse (a hover).
  bool pointerOnWindow = false;
  bool windowHasMouse = false, autoAttack = false, partySkill = false, groundHit = true, bagHasRoom = true;
  bool holdsItem = false;
  // The ground is met where the frame's mouse ray comes down, not at `ground`.
  bool groundUnderRay = false;
  // The item whose name the last pass drew, and the name's box in window pixels (left, top, right, bottom).
  int nameItem = -1;
  int nameBox[4] = {0, 0, 0, 0};
  // Four cells east and three cells up from the hero: the cell an ordinary ground click walks to.
  // The expectations on 104 and 103, the log line and the teleport's request all rest on this
  // default, so changing it means changing them too.
  float ground[2] = {CellCentre(104), CellCentre(103)};
  std::vector<int> talks, sounds;
  std::vector<std::string> chat;
  int markers = 0, saves = 0;
  int interfaceQuestions = 0;
  int windowCloses = 0, interactionEnds = 0;
};

// One request after its filter is taken off. The head repeats the first byte of the body, so
// indexes into the body count from the head: body[0] is the head and body[2] the third byte, not
// the second byte of the payload.
struct Sent {
  uint8_t head;
  Bytes body;
};

// The fixture builds the hero's world anew for each test and, in the table tests, again for their
// cases. Its members are public because the case tables hold lambdas that take the fixture by
// reference; with protected members a derived test could not reach them through a reference to the
// base class.
class HeroControlTest : public network::testing::SentRequestTest {
 public:
  void SetUp() override {
    SentRequestTest::SetUp();
    ResetWorld();
  }
  void TearDown() override {
    CleanWorld();
    SentRequestTest::TearDown();
  }
  // A fresh hero on its cell, empty pool and ground; the link stays and what it sent is dropped.
  void ResetWorld() {
    // Assigning a fresh object brings back every answer and empties every record at once, so a
    // field added to RecordingServices is reset without a line here. The object stays at the same
    // address, and the pointer given to SetHeroControlServices below therefore stays good over
    // many resets.
    services_ = RecordingServices{};
    paths_.refuse = false;
    attribute_ = assets::CharacterAttribute{};
    network::ResetMoveCombatRequestState();
    network::ResetItemWaits();
    ResetGateMoveState();
    ResetHeroControl();
    world::GetHeroLongMoveController().ClearLongMove();
    world::SetCharacterFrameServices(&paths_);
    world::SetHeroWalkServices(&walk_);
    SetHeroControlServices(&services_);
    keptHero_ = world::Hero;
    keptAttribute_ = assets::CharacterAttr;
    assets::CharacterAttr = &attribute_;
    attribute_.level = 50;
    for (int i = 0; i < world::kMaxCharacters; ++i) world::GetCharacter(i)->Initialize();
    for (int i = 0; i < world::kMaxDroppedItems; ++i) world::GetDroppedItem(i)->Object.Live = 0;
    // With every attribute at 0 no cell has a wall, a safe zone or missing ground. A test that
    // needs one sets the bits of that single cell after this reset, such as 0x04 for the wall in
    // the teleport cases, and the next reset clears it again.
    world::Terrain().TerrainAttributes.fill(0);
    world::GetMapManager().WorldActive = 1;
    hero_ = world::GetCharacter(0);
    world::Hero = hero_;
    Place(*hero_, 1, kHeroCellX, kHeroCellY);
    hero_->Object.Type = world::MODEL_PLAYER;
    hero_->Key = kHeroKey;
    // The hero's key is held twice, on the record in the pool and in the network's global, and
    // both have to agree. Requests aimed at the hero himself are expected to carry this key, for
    // example the party skill without a member.
    network::g_wHeroKey = kHeroKey;
    ClearButtons();
    client::PointerX = 300.0f;
    client::PointerY = 200.0f;
    ui::GetKeyStateTable().fill(ui::kKeyNone);
    TakeSentFrames();
  }
  // The services, the walk service and the path finder are members of the fixture, while the
  // pointers to them are global. They are set to null here so that none is left pointing into a
  // fixture that is gone. The same holds for the hero and his attributes, which go back to what
  // was saved at the reset.
  void CleanWorld() {
    ClearMouseRay();
    client::GetInputState().Reset();
    ClearButtons();
    ui::GetKeyStateTable().fill(ui::kKeyNone);
    for (int i = 0; i < world::kMaxCharacters; ++i) world::GetCharacter(i)->Initialize();
    for (int i = 0; i < world::kMaxDroppedItems; ++i) world::GetDroppedItem(i)->Object.Live = 0;
    world::Hero = keptHero_;
    assets::CharacterAttr = keptAttribute_;
    network::g_wHeroKey = 0;
    world::SetCharacterFrameServices(nullptr);
    world::SetHeroWalkServices(nullptr);
    SetHeroControlServices(nullptr);
    ResetHeroControl();
    ResetGateMoveState();
    world::GetHeroLongMoveController().ClearLongMove();
    network::ResetMoveCombatRequestState();
    network::ResetItemWaits();
  }

  // Each button has a level (Down) and two edges (Pressed, Released), and all six are cleared
  // together. The tests write them by hand: a hold is Down left at 1 while Pressed is put back to
  // 0 after the first frame, since only the frame of the press has that edge.
  static void ClearButtons() {
    client::LeftButtonDown = client::LeftButtonPressed = client::LeftButtonReleased = 0;
    client::RightButtonDown = client::RightButtonPressed = client::RightButtonReleased = 0;
  }
  // A live, visible character of a kind on a cell, with a picking box.
  static void Place(CHARACTER& c, int kind, int x, int y) {
    c.Object.Live = 1;
    c.Object.Visible = 1;
    c.Object.Alpha = 1.0f;
    c.Object.Kind = static_cast<uint8_t>(kind);
    c.PositionX = x;
    c.PositionY = y;
    c.Object.Position[0] = CellCentre(x);
    c.Object.Position[1] = CellCentre(y);
    for (int i = 0; i < 3; ++i) {
      c.Object.BoundingBoxMin[i] = -40.0f;
      c.Object.BoundingBoxMax[i] = 40.0f;
    }
    c.Object.BoundingBoxMin[2] = 0.0f;
    c.Object.BoundingBoxMax[2] = 150.0f;
  }
  // Only the place, the kind, the key and the picking box are written. Everything else on the slot
  // stays as it was, so using an index again without a reset keeps, for instance, its MonsterIndex
  // or its die timer. Index 0 is the hero's own slot.
  CHARACTER& Character(int index, int kind, int x, int y, uint16_t key) {
    CHARACTER& c = *world::GetCharacter(index);
    Place(c, kind, x, y);
    c.Key = key;
    return c;
  }
  // An item is found by its index in the pool and carries no key, so the tests compare PointedItem
  // and PickupItem with this index. The box reaches 30 units each way, less than the 40 of a
  // character, and the item lies at height 0.
  world::DroppedItem& Item(int index, int type, int x, int y) {
    world::DroppedItem& item = *world::GetDroppedItem(index);
    item.Object.Live = 1;
    item.Object.Visible = 1;
    item.Item.Type = static_cast<int16_t>(type);
    item.Object.Position[0] = CellCentre(x);
    item.Object.Position[1] = CellCentre(y);
    item.Object.Position[2] = 0.0f;
    for (int i = 0; i < 3; ++i) {
      item.Object.BoundingBoxMin[i] = -30.0f;
      item.Object.BoundingBoxMax[i] = 30.0f;
    }
    return item;
  }
  // A press the hero control takes at once (the click delay has passed).
  void Press() {
    // Setting the count equal to the delay is enough for the press to be taken in the next frame.
    // A test that changes ClickDelay must do so before this call, or the press waits out the
    // difference.
    client::LeftButtonPressed = 1, client::LeftButtonDown = 1;
    HeroControl().ClickFrames = HeroControl().ClickDelay;
  }

  // Frames of the hero control; the press is taken by the first.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) UpdateHeroControl();
  }
  // A frame whose first byte is 0xC2 has a two-byte length and so a header of four bytes; the
  // others have three. The filter has to be removed with the right header size or every byte after
  // it reads wrong. Taking the frames empties the link, so a second call gives only what was sent
  // in between. Frames without a body are skipped, as they have no head.
  std::vector<Sent> SentRequests() {
    std::vector<Sent> out;
    for (const test::PeerFrame& frame : TakeSentFrames()) {
      const Bytes body = network::testing::RemoveRequestFilter(frame.body, frame.wire[0] == 0xC2 ? 4 : 3);
      if (!body.empty()) out.push_back({body[0], body});
    }
    return out;
  }
  std::vector<int> SentHeads() {
    std::vector<int> heads;
    for (const Sent& s : SentRequests()) heads.push_back(s.head);
    return heads;
  }

  StraightPaths paths_;
  HeroWalkService walk_;
  RecordingServices services_;
  assets::CharacterAttribute attribute_;
  CHARACTER* hero_ = nullptr;
  CHARACTER* keptHero_ = nullptr;
  assets::CharacterAttribute* keptAttribute_ = nullptr;
  // Time stands still until a test moves it, and Advance counts in milliseconds. Frames alone
  // therefore never let a two-second wait or a held hour pass; a test that wants time to go by has
  // to advance the clock as well as run frames.
  test::FakeClockSource clockSource_{100000.0};
};

// ---- World clicks ------------------------------------------------------------

struct ClickCase {
  const char* name;
  std::function<void(HeroControlTest&, RecordingServices&)> arrange;
  // The number includes the frame of the press. A walk that ends in an action needs 2: the first
  // frame starts it, the second arrives and acts. With 1 the case sees what the press alone did.
  int frames;
  std::vector<int> heads;  // the requests in order
  // This may be empty, for a case whose list of requests says enough; the loop tests it before the
  // call. It also undoes what the arrange step left outside the fixture, as the seat's case does
  // with the object table.
  std::function<void(const CHARACTER& hero, const HeroControlState& s, const RecordingServices& services)> check;
};

TEST_F(HeroControlTest, APressOnTheMatchBoardsCloseButtonClearsTheBoard) {
  const ui::overhead::MatchBoardButton close = ui::overhead::MatchBoardCloseButton();
  struct Case {
    const char* name;
    float dx, dy;
    uint8_t pressed;
    bool cleared;
  };
  // The offsets count from the button's left and top corner. The point (5, 5) lies inside, 75 to
  // the right is past its width and 21 down is past its height. The last row has the same point as
  // the first without a press, so that resting alone is shown to clear nothing.
  const Case cases[] = {
      {"a press on the button", 5, 5, 1, true},
      {"a press beside it", 75, 5, 1, false},
      {"a press below it", 5, 21, 1, false},
      {"the pointer resting on it", 5, 5, 0, false},
  };
  for (const Case& c : cases) {
    // The board is a global and the first case clears it, so it is filled again for each case.
    // Without that, the later rows would find an empty board and could not tell whether the press
    // had left it alone.
    ui::overhead::MatchBoardRecord& board = ui::overhead::GetMatchBoard();
    board.kind = 2;
    std::strncpy(board.sideNames[0], "Brisa", ui::overhead::kMatchSideNameChars);
    board.scores[0] = 3;
    board.timerSeconds = 90;
    ClearButtons();
    client::LeftButtonPressed = c.pressed;
    client::PointerX = close.x + c.dx;
    client::PointerY = close.y + c.dy;
    UpdateEventResultMarkers();
    EXPECT_EQ(board.sideNames[0][0] == '\0', c.cleared) << c.name;
    // The three fields are joined first and then compared. A cleared board must have all of them
    // at zero, while a kept board only fails the test if every one of them is zero; that the name
    // survived is checked on its own above.
    EXPECT_EQ(board.kind == 0 && board.scores[0] == 0 && board.timerSeconds == 0, c.cleared) << c.name;
  }
  ClearButtons();
  ui::overhead::ClearMatchBoard();
}

TEST_F(HeroControlTest, WalkingAwayFromATalkEmptiesTheTypedText) {
  // The text box works on the native input mode for this test, which is a global setting. The old
  // value is kept and put back at the end, since other tests in the same program may depend on it.
  const int keptMode = client::NativeTextInputMode;
  client::NativeTextInputMode = 1;
  ui::CUITextInputBox typed;
  typed.InitOnMainWindow(120, 14, 20, 0);
  ui::SetGlobalTextInputBoxes(&typed, nullptr);
  struct Case {
    const char* name;
    int state;
    const char* left;
  };
  // Both rows end with the interaction state at 0, but only state 3 empties the typed text. The
  // second row guards against clearing it on every walk: a text typed beside another window has to
  // survive.
  const Case cases[] = {{"a talk (state 3)", 3, ""}, {"another NPC window (state 1)", 1, "quanto custa?"}};
  for (const Case& c : cases) {
    typed.SetText("quanto custa?");
    HeroControl().NpcInteractionState = c.state;
    hero_->Path.Count = 2;
    StartHeroWalk(*hero_, hero_->Object);
    char text[64] = {};
    typed.GetText(text, sizeof text);
    EXPECT_STREQ(text, c.left) << c.name;
    EXPECT_EQ(HeroControl().NpcInteractionState, 0) << c.name;
  }
  // The registered box is a local object of this test. It has to be taken out of the globals
  // before the test returns, or the next reader would use a box that no longer exists.
  ui::SetGlobalTextInputBoxes(nullptr, nullptr);
  client::NativeTextInputMode = keptMode;
}

TEST_F(HeroControlTest, WorldClicksGiveTheirWalksAndRequestsInOrder) {
  // The heads in the lists are the requests as this table shows them: 0xD4 is a move, also one in
  // place, 0x11 the strike, 0x22 the pick-up and 0x18 the pose. Talks and ground markers go to the
  // recording services and so never appear among the heads; the checks look at them separately.
  const ClickCase cases[] = {
      {"GroundClickWalksToThePickedCell", [](HeroControlTest&, RecordingServices&) {}, 1, {0xD4},
       [](const CHARACTER& hero, const HeroControlState& s, const RecordingServices& services) {
         EXPECT_EQ(hero.Movement, 1);
         EXPECT_EQ(s.TargetCellX, 104);
         EXPECT_EQ(s.TargetCellY, 103);
         EXPECT_EQ(services.markers, 1) << "the click marker shows";
       }},
      {"GroundClickWithShiftHeldDoesNotWalk",
       [](HeroControlTest&, RecordingServices&) {
         ui::GetKeyStateTable()[client::platform::VK_SHIFT] = ui::kKeyRepeat;
       },
       1, {}, [](const CHARACTER& hero, const HeroControlState&, const RecordingServices&) { EXPECT_EQ(hero.Movement, 0); }},
      {"ClickOutsideTheGridIsIgnored",
       [](HeroControlTest&, RecordingServices& services) { services.ground[0] = -50.0f; }, 1, {},
       [](const CHARACTER& hero, const HeroControlState& s, const RecordingServices&) {
         // The ground point at x = -50 is half a cell left of the grid. Divided by 100 and cut to
         // an integer, -0.5 becomes 0, which is a cell of the grid, so a test made only after the
         // cut would let the hero walk there.
         EXPECT_EQ(hero.Movement, 0);
         EXPECT_EQ(s.ClickFrames, 0);
       }},
      {"MonsterClickWalksUpThenMovesInPlaceAndStrikes",
       [](HeroControlTest& t, RecordingServices&) {
         // Four cells are beyond an empty hand's reach of 1.8, so the press first walks. The
         // arrival in the second frame sends a move in place and then the strike, which is why
         // 0xD4 stands twice before 0x11.
         t.Character(1, 2, 104, 100, 900);
         HeroControl().PointedCharacter = 1;
       },
       2, {0xD4, 0xD4, 0x11},
       [](const CHARACTER& hero, const HeroControlState& s, const RecordingServices&) {
         EXPECT_EQ(s.AttackRepeatMode, 1);
         EXPECT_EQ(hero.TargetIndex, 1);
         EXPECT_EQ(hero.Skill, 0) << "a plain attack";
       }},
      {"MonsterWithinReachIsStruckWithoutAWalk",
       [](HeroControlTest& t, RecordingServices&) {
         // One cell is within reach, so a single frame is enough and Movement stays 0. The one
         // 0xD4 expected here is the move in place that goes before the strike, not a walk.
         t.Character(1, 2, 101, 100, 900);
         HeroControl().PointedCharacter = 1;
       },
       1, {0xD4, 0x11},
       [](const CHARACTER& hero, const HeroControlState&, const RecordingServices&) { EXPECT_EQ(hero.Movement, 0); }},
      {"PlayersAreNotAttackedSoTheClickFallsToTheGround",
       [](HeroControlTest& t, RecordingServices&) {
         // The neighbour is of kind 1, a player, who cannot be attacked here. The pointed slot is
         // set all the same, so this shows that the refusal passes the click on to the ground
         // instead of swallowing it, and that no repeated attack is left behind.
         t.Character(1, 1, 101, 100, 901);
         HeroControl().PointedCharacter = 1;
       },
       1, {0xD4},
       [](const CHARACTER&, const HeroControlState& s, const RecordingServices&) { EXPECT_EQ(s.AttackRepeatMode, -1); }},
      {"NpcClickWalksThenTalks",
       [](HeroControlTest& t, RecordingServices&) {
         CHARACTER& npc = t.Character(2, 4, 103, 100, 1100);
         npc.MonsterIndex = 251;
         HeroControl().PointedNpc = 2;
       },
       2, {0xD4},
       [](const CHARACTER& hero, const HeroControlState& s, const RecordingServices& services) {
         // The size is asserted, not just expected, because the next line reads the first element.
         // After the talk the slot TalkNpc is back at -1 and the next click waits 12 frames.
         ASSERT_EQ(services.talks.size(), 1u);
         EXPECT_EQ(services.talks[0], 1100);
         EXPECT_EQ(s.TalkNpc, -1);
         EXPECT_EQ(s.ClickDelay, 12);
         EXPECT_EQ(hero.Movement, 0);
       }},
      {"ItemClickWalksThenPicksUp",
       [](HeroControlTest& t, RecordingServices&) {
         t.Item(7, 7183, 102, 101);
         HeroControl().PointedItem = 7;
       },
       2, {0xD4, 0x22},
       [](const CHARACTER&, const HeroControlState& s, const RecordingServices&) { EXPECT_EQ(s.PickupItem, 7); }},
      {"MapObjectClickWalksThenSits",
       [](HeroControlTest&, RecordingServices&) {
         // The object table keeps a pointer to the seat, and the hero uses it after this lambda
         // has returned. The seat is static for that reason; a local one would be gone by the time
         // the press is handled. The check takes the pointer out of the table again.
         static world::OBJECT seat;
         seat.Type = 59;
         seat.Visible = 1;
         seat.Angle[2] = 90.0f;
         seat.Position[0] = CellCentre(102);
         seat.Position[1] = CellCentre(100);
         world::InteractiveObjects[3] = {1, &seat};
         HeroControl().PointedObject = 3;
       },
       2, {0xD4, 0xD4, 0x18},
       [](const CHARACTER&, const HeroControlState&, const RecordingServices& services) {
         EXPECT_EQ(services.sounds, std::vector<int>{30});
         world::InteractiveObjects[3] = {};
       }},
      {"WindowWithTheMouseTakesTheClick",
       [](HeroControlTest&, RecordingServices& services) { services.windowHasMouse = true; }, 1, {},
       [](const CHARACTER& hero, const HeroControlState&, const RecordingServices&) { EXPECT_EQ(hero.Movement, 0); }},
      {"WarpWaitForTheServerHoldsEveryClick",
       [](HeroControlTest&, RecordingServices&) { HeroControl().WarpWaitFrames = kWarpWaitForServer; }, 3, {},
       [](const CHARACTER&, const HeroControlState& s, const RecordingServices&) {
         // The wait loses one for each frame, three here, and while it runs the held press sends
         // nothing. The next case starts from the shorter wait after a teleport and expects the
         // click in its first frame, so the two waits are not interchangeable.
         EXPECT_EQ(s.WarpWaitFrames, kWarpWaitForServer - 3);
       }},
      {"WarpWaitAfterATeleportLetsTheClickThroughAtOnce",
       [](HeroControlTest&, RecordingServices&) { HeroControl().WarpWaitFrames = kWarpWaitAfterTeleport; }, 1,
       {0xD4}, nullptr},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.name);
    // CleanWorld puts the saved hero and attribute pointers back before ResetWorld saves them
    // again, so what is restored at the very end is what was there before the test. The cases
    // share one fixture object, and nothing one of them set may reach the next.
    CleanWorld();
    ResetWorld();
    c.arrange(*this, services_);
    Press();
    Frames(1);
    // The button is let go after the first frame, so the later frames show the walk and its
    // arrival and not a repeated click. For a case of one frame the second call runs zero frames.
    client::LeftButtonDown = 0;
    Frames(c.frames - 1);
    std::vector<int> heads = SentHeads();
    // This is an expectation and not an assertion, so the check below still runs when the requests
    // differ. The seat's case depends on that: its check also clears the table entry that points
    // at the seat.
    EXPECT_EQ(heads, c.heads);
    if (c.check) c.check(*hero_, HeroControl(), services_);
  }
}

// The client log tells every walk a press starts and where it goes: the
// end-to-end runs read it to know that a press was taken while the hero is
// still on his way, and press again only when none was.
TEST_F(HeroControlTest, EveryWalkAPressStartsIsLoggedWithWhereItGoes) {
  struct Case {
    const char* name;
    std::function<void(HeroControlTest&)> arrange;
    const char* line;
  };
  const Case cases[] = {
      {"TheGround", [](HeroControlTest&) {}, "[HERO] walk to 104,103"},
      {"AMonster",
       [](HeroControlTest& t) {
         t.Character(1, 2, 104, 100, 900);
         HeroControl().PointedCharacter = 1;
       },
       "[HERO] walk up to key 900"},
      {"AnNpc",
       [](HeroControlTest& t) {
         t.Character(2, 4, 103, 100, 1100).MonsterIndex = 251;
         HeroControl().PointedNpc = 2;
       },
       "[HERO] walk up to key 1100"},
      {"AnItem",
       [](HeroControlTest& t) {
         t.Item(7, 7183, 102, 101);
         HeroControl().PointedItem = 7;
       },
       "[HERO] walk up to item 7"},
  };
  // The folder is declared before the log is opened and the log is closed before the folder goes
  // out of scope. The file is also read while it is still open, so the test relies on a line being
  // in the file as soon as it has been logged.
  test::TempGameFolder folder;
  ClientLogOpen(folder.PathOf("QxError.log").c_str());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CleanWorld();
    ResetWorld();
    c.arrange(*this);
    // The log grows over all the cases, so its length before the press marks where this case
    // begins. Cutting the text there keeps the walks of earlier rows out of the count.
    const std::string before = folder.ReadText("QxError.log");
    Press();
    Frames(1);
    const std::string walks = folder.ReadText("QxError.log").substr(before.size());
    EXPECT_EQ(hero_->Movement, 1) << "the press started a walk";
    size_t lines = 0;
    // The search runs on the shared beginning of both forms, "walk to" and "walk up to", so a
    // press that logged a ground walk and an approach would count as two. It goes on one character
    // after each hit, which is enough to avoid finding the same one again.
    for (size_t at = walks.find("[HERO] walk"); at != std::string::npos; at = walks.find("[HERO] walk", at + 1)) ++lines;
    EXPECT_EQ(lines, 1u) << walks;
    // The line end belongs to the text searched for. Without it "key 900" would also be found in
    // "key 9001", and a wrong target could pass.
    EXPECT_NE(walks.find(std::string(c.line) + "\r\n"), std::string::npos) << walks;
  }
  ClientLogClose();
}

TEST_F(HeroControlTest, HoldingTheButtonRepeatsEveryClickDelayAndStopsAfterAnHour) {
  // A held button on the ground: a new walk whenever ClickDelay frames have passed.
  client::LeftButtonDown = 1;
  HeroControl().ClickFrames = HeroControl().ClickDelay;
  Frames(1);
  EXPECT_EQ(SentHeads(), std::vector<int>{0xD4});
  const int delay = HeroControl().ClickDelay;
  EXPECT_EQ(delay, 0) << "a two-point path waits no frame";
  // The walk is stopped by hand so that the hero stands again, and the delay is then set to 4 with
  // the count at 0. Four frames pass quietly and the fifth walks: the count has then reached the
  // delay, the same state that Press sets up to be taken at once.
  hero_->Movement = 0;
  HeroControl().ClickDelay = 4;
  HeroControl().ClickFrames = 0;
  Frames(4);
  EXPECT_TRUE(SentHeads().empty()) << "within the click delay";
  Frames(1);
  EXPECT_EQ(SentHeads(), std::vector<int>{0xD4}) << "once the delay has passed";

  // An hour of holding: the hold ends and the button counts as let go.
  HeroControl().ClickFrames = 10;
  clockSource_.Advance(3600.0 * 1000.0);
  Frames(1);
  EXPECT_TRUE(SentHeads().empty());
  EXPECT_EQ(client::LeftButtonDown, 0);
  EXPECT_GE(HeroControl().HoldSeconds, 3600.0f);
}

// A button held on a monster goes on attacking it: every click the hold
// repeats takes the monster under the pointer, never the ground behind it.
TEST_F(HeroControlTest, AButtonHeldOnAMonsterAttacksItAgainAndNeverWalksOnTheGround) {
  Character(1, 2, 104, 100, 900);
  HeroControl().PointedCharacter = 1;
  Press();
  int attacks = 0;
  for (int frame = 0; frame < 30; ++frame) {
    Frames(1);
    // From the second frame on there is no new press edge, only the level. The loop therefore
    // tests the repeat of a held button; with the edge left set, each frame would look like a
    // fresh press.
    client::LeftButtonPressed = 0;
    if (hero_->ArrivalAction == kPendingAttack && HeroControl().ActionTarget == 1) ++attacks;
    // These two stop the test at the first wrong frame and name it, which a check after the loop
    // could not do. The first catches a click that fell through to the ground, the second an
    // attack given up between two repeats.
    ASSERT_EQ(services_.markers, 0) << "a held frame clicked the ground at frame " << frame;
    ASSERT_NE(hero_->ArrivalAction, kPendingNone) << "a held frame dropped the attack at frame " << frame;
  }
  EXPECT_EQ(HeroControl().AttackRepeatMode, 1);
  EXPECT_GT(attacks, 1);
}

TEST_F(HeroControlTest, AWalkThatArrivesRunsThePendingActionAndTheHeroStands) {
  Character(1, 2, 104, 100, 900);
  HeroControl().PointedCharacter = 1;
  Press();
  Frames(1);
  EXPECT_EQ(hero_->Movement, 1);
  EXPECT_EQ(hero_->ArrivalAction, kPendingAttack);
  ClearButtons();
  Frames(1);
  EXPECT_EQ(hero_->Movement, 0);
  // The fake walker stands the hero on the goal of the path, which is the monster's own cell. In
  // this world an approach therefore ends in reach whatever the weapon, so the reach rules are
  // tested apart, with RunArrivalAction.
  EXPECT_EQ(hero_->PositionX, 104);
  EXPECT_EQ(HeroControl().IdleTurnTicks, 0) << "reset on arrival";
  EXPECT_EQ(HeroControl().ClickFrames, HeroControl().ClickDelay + 1) << "the strike lets the next click in at once";
}

TEST_F(HeroControlTest, AfterAWarpTheControlWaitsThirtyFramesWithItsSlotsCleared) {
  HeroControl().PointedCharacter = 4;
  HeroControl().PointedItem = 5;
  HeroControl().AttackRepeatMode = 1;
  HeroControl().ClickDelay = 20;
  // The slots and the delay hold values the call cannot leave by accident: 20 against the expected
  // 6, and pointed indexes other than -1. A field the reset forgot would show its old value here.
  ResetHeroControlAfterWarp();
  const HeroControlState& s = HeroControl();
  EXPECT_EQ(s.ClickDelay, 6);
  EXPECT_EQ(s.WarpWaitFrames, kWarpWaitAfterTeleport);
  EXPECT_EQ(s.PointedCharacter, -1);
  EXPECT_EQ(s.PointedItem, -1);
  EXPECT_EQ(s.AttackRepeatMode, -1);
}

// ---- Arrival actions -------------------------------------------------------

struct ArrivalCase {
  const char* name;
  std::function<void(HeroControlTest&, RecordingServices&)> arrange;
  std::vector<int> heads;
  std::vector<std::string> chat;
};

TEST_F(HeroControlTest, ArrivalActionsFollowTheirReachBagAndNpcRules) {
  text::SetGlobalText(375, "Sem espaco");
  text::SetGlobalText(663, "Nivel %d necessario");
  // Builds the arrange step for an attack from a given distance with a given first hand, where -1
  // is an empty hand. The two numbers are captured by copy because the returned lambda runs long
  // after this call has ended. At 2 cells the empty hand's 1.8 is too short, while type 1600 with
  // its 2.2 strikes.
  auto attackAt = [](int cells, int firstHand) {
    return [cells, firstHand](HeroControlTest& t, RecordingServices&) {
      t.attribute_.equipment[0].Type = static_cast<int16_t>(firstHand);
      t.Character(1, 2, kHeroCellX + cells, kHeroCellY, 900);
      HeroControl().ActionTarget = 1;
      t.hero_->ArrivalAction = kPendingAttack;
    };
  };
  const ArrivalCase cases[] = {
      {"MeleeStrikesFrom1Point8Cells", attackAt(1, -1), {0xD4, 0x11}, {}},
      {"MeleeOutOfReachDoesNothing", attackAt(2, -1), {}, {}},
      {"SpearStrikesFrom2Point2Cells", attackAt(2, 1600), {0xD4, 0x11}, {}},
      {"NoTargetDoesNothing",
       [](HeroControlTest& t, RecordingServices&) {
         HeroControl().ActionTarget = -1;
         t.hero_->ArrivalAction = kPendingAttack;
       },
       {}, {}},
      {"SafeZoneStopsTheAttack",
       [](HeroControlTest& t, RecordingServices&) {
         t.Character(1, 2, kHeroCellX + 1, kHeroCellY, 900);
         HeroControl().ActionTarget = 1;
         t.hero_->SafeZone = 1;
         t.hero_->ArrivalAction = kPendingAttack;
       },
       {}, {}},
      {"PickUpNearbyAsksTheServer",
       [](HeroControlTest& t, RecordingServices&) {
         // The item lies one cell away in both directions, a distance of about 1.41 cells, and is
         // still picked up, while two cells in a straight line are too far. The item's cell is
         // given again as the target cell, since a real click would have set both.
         t.Item(9, 1, kHeroCellX + 1, kHeroCellY + 1);
         HeroControl().PickupItem = 9;
         HeroControl().TargetCellX = kHeroCellX + 1, HeroControl().TargetCellY = kHeroCellY + 1;
         t.hero_->ArrivalAction = kPendingPickUp;
       },
       {0x22}, {}},
      {"PickUpWithAFullBagWritesTheTextAndHopsTheItem",
       [](HeroControlTest& t, RecordingServices& services) {
         services.bagHasRoom = false;
         t.Item(9, 1, kHeroCellX, kHeroCellY);
         HeroControl().PickupItem = 9;
         HeroControl().TargetCellX = kHeroCellX, HeroControl().TargetCellY = kHeroCellY;
         t.hero_->ArrivalAction = kPendingPickUp;
       },
       {}, {"3:Sem espaco"}},
      {"MoneyNeedsNoRoomInTheBag",
       [](HeroControlTest& t, RecordingServices& services) {
         services.bagHasRoom = false;
         // Type 7183 is money, and it is asked for though the bag has no room. The case before has
         // the same full bag and type 1, which sends nothing and writes a text, so the two
         // together show that the room test depends on the type.
         t.Item(9, 7183, kHeroCellX, kHeroCellY);
         HeroControl().PickupItem = 9;
         HeroControl().TargetCellX = kHeroCellX, HeroControl().TargetCellY = kHeroCellY;
         t.hero_->ArrivalAction = kPendingPickUp;
       },
       {0x22}, {}},
      {"PickUpTwoCellsAwayDoesNothing",
       [](HeroControlTest& t, RecordingServices&) {
         t.Item(9, 1, kHeroCellX + 2, kHeroCellY);
         HeroControl().PickupItem = 9;
         HeroControl().TargetCellX = kHeroCellX + 2, HeroControl().TargetCellY = kHeroCellY;
         t.hero_->ArrivalAction = kPendingPickUp;
       },
       {}, {}},
      {"PickUpByKeyTakesItFromAnyDistance",
       [](HeroControlTest& t, RecordingServices&) {
         t.Item(9, 1, kHeroCellX + 9, kHeroCellY);
         HeroControl().PickupItem = 9;
         // The flag lifts the distance rule: nine cells away the request still goes out. The case
         // before it, without the flag, is refused at two cells.
         HeroControl().PickupByKey = true;
         HeroControl().TargetCellX = kHeroCellX + 9, HeroControl().TargetCellY = kHeroCellY;
         t.hero_->ArrivalAction = kPendingPickUp;
       },
       {0x22}, {}},
      {"NpcOfType238BelowLevel10OnlyWritesTheLevelText",
       [](HeroControlTest& t, RecordingServices&) {
         // Level 5 is below the 10 that type 238 asks for. The text 663 holds a %d, and the
         // expected chat line shows it filled with the required level, 10, and not with the hero's
         // own.
         t.attribute_.level = 5;
         t.Character(2, 4, kHeroCellX + 1, kHeroCellY, 1100).MonsterIndex = 238;
         HeroControl().TalkNpc = 2;
         t.hero_->ArrivalAction = kPendingTalk;
       },
       {}, {"3:Nivel 10 necessario"}},
      {"MonsterIsNeverTalkedTo",
       [](HeroControlTest& t, RecordingServices&) {
         // The character in the talk slot is of kind 2. The kind is tested on arrival too, so a
         // slot that has come to point at a monster leads to no talk and is emptied all the same.
         t.Character(2, 2, kHeroCellX + 1, kHeroCellY, 1100);
         HeroControl().TalkNpc = 2;
         t.hero_->ArrivalAction = kPendingTalk;
       },
       {}, {}},
  };
  for (const ArrivalCase& c : cases) {
    SCOPED_TRACE(c.name);
    CleanWorld();
    ResetWorld();
    text::SetGlobalText(375, "Sem espaco");
    text::SetGlobalText(663, "Nivel %d necessario");
    c.arrange(*this, services_);
    // The arrival is run directly, without a press or a walk before it, so the rows see the
    // arrival's own rules only. In every row TalkNpc is -1 afterwards, also where the talk was
    // refused; a slot left over would talk on a later arrival.
    RunArrivalAction(*hero_, hero_->Object, 0);
    EXPECT_EQ(SentHeads(), c.heads);
    EXPECT_EQ(services_.chat, c.chat);
    EXPECT_EQ(HeroControl().TalkNpc, -1);
  }
}

// A press held on an NPC, a quarter second or two seconds at 60 frames a
// second: the hero walks up and talks once, and the window the answer opens
// stays open (a talk again would walk anew, which ends the interaction and
// closes it), also once the camera following the hero brings the ground
// under the pointer. The next press talks again.
TEST_F(HeroControlTest, APressHeldOnAnNpcTalksOnceAndLeavesItsWindowOpen) {
  for (const int frames : {15, 120}) {
    SCOPED_TRACE(frames);
    ResetWorld();
    Character(2, 4, kHeroCellX + 3, kHeroCellY, 1100).MonsterIndex = 251;
    HeroControl().PointedNpc = 2;
    Press();
    for (int frame = 0; frame < frames; ++frame) {
      Frames(1);
      client::LeftButtonPressed = 0;
      // The server's answer to the talk opens the NPC's window.
      if (!services_.talks.empty()) HeroControl().NpcInteractionState = 1;
      if (frame == frames / 2) HeroControl().PointedNpc = -1;
    }
    EXPECT_EQ(services_.markers, 0) << "the hold walked on the ground";
    EXPECT_EQ(services_.talks, std::vector<int>{1100});
    EXPECT_EQ(services_.interactionEnds, 0) << "the hold walked again and closed the window";
    EXPECT_EQ(HeroControl().NpcInteractionState, 1);
    // Walking up may close windows by itself, so the number is taken just before the release. What
    // is compared is the difference the release makes, not the total over the whole hold.
    const int closes = services_.windowCloses;
    ClearButtons();
    Frames(20);
    EXPECT_EQ(services_.windowCloses, closes) << "the release closed the window";
    EXPECT_EQ(services_.talks, std::vector<int>{1100});
  }
  // A new press on the NPC is a new talk.
  HeroControl().PointedNpc = 2;
  // This runs on in the world of the last round, without a reset, so the first talk is still in
  // the record. Two equal keys in the list therefore mean one talk from the hold and one from the
  // new press.
  Press();
  Frames(2);
  EXPECT_EQ(services_.talks, (std::vector<int>{1100, 1100}));
}

// A press held on the ground walks the hero, and the camera that follows him
// slides the world under the still pointer: whatever comes under it during
// the hold (an NPC beside the press, a monster, dropped coins) is not what
// the press was on. The hold keeps walking on the ground, as the quick click
// there would have; the next press acts on what it lands on.
TEST_F(HeroControlTest, APressHeldOnTheGroundKeepsWalkingWhateverTheWalkBringsUnderThePointer) {
  struct Slide {
    const char* name;
    std::function<void(HeroControlTest&)> underPointer;
  };
  const Slide slides[] = {
      {"AnNpc", [](HeroControlTest&) { HeroControl().PointedNpc = 2; }},
      {"AMonster", [](HeroControlTest&) { HeroControl().PointedCharacter = 1; }},
      {"DroppedCoins", [](HeroControlTest&) { HeroControl().PointedItem = 0; }},
  };
  for (const Slide& slide : slides) {
    SCOPED_TRACE(slide.name);
    ResetWorld();
    // All three stand or lie in the world for every row; the rows differ only in the slot that is
    // set once the hold has begun. The ground point stays that of the fixture, so the hold always
    // has somewhere to walk.
    Character(1, 2, kHeroCellX + 5, kHeroCellY + 4, 900);
    Character(2, 4, kHeroCellX + 5, kHeroCellY + 2, 1100).MonsterIndex = 239;
    Item(0, 7183, kHeroCellX + 5, kHeroCellY + 3);
    Press();
    Frames(1);
    ASSERT_EQ(services_.markers, 1) << "the press walks on the ground";
    client::LeftButtonPressed = 0;
    // The slot is written as a picking pass would write it, but no pass is run here. What the test
    // asks is whether the hold trusts the fresh slot or remembers that its press began on the
    // ground.
    slide.underPointer(*this);
    for (int frame = 0; frame < 30; ++frame) {
      Frames(1);
      ASSERT_TRUE(services_.talks.empty()) << "the hold talked at frame " << frame;
      ASSERT_EQ(hero_->ArrivalAction, kPendingNone) << "the hold took up another order at frame " << frame;
      ASSERT_NE(HeroControl().ActionTarget, 1) << "the hold attacked at frame " << frame;
    }
    EXPECT_GT(services_.markers, 1) << "the hold walked on";
    // The next press lands on what lies under the pointer now.
    ClearButtons();
    Frames(1);
    Press();
    Frames(3);
    // One of the three conditions fits each row, and it picks the expectation that belongs to what
    // the row left under the pointer. Three frames are given to the new press, enough to walk
    // there and act on arrival.
    if (HeroControl().PointedNpc == 2) { EXPECT_EQ(services_.talks, std::vector<int>{1100}); }
    if (HeroControl().PointedCharacter == 1) { EXPECT_EQ(HeroControl().ActionTarget, 1); }
    if (HeroControl().PointedItem == 0) { EXPECT_EQ(HeroControl().PickupItem, 0); }
  }
}

TEST_F(HeroControlTest, TalkingToTheQuestNpcMarksTheQuestTalk) {
  Character(2, 4, kHeroCellX + 1, kHeroCellY, 1100).MonsterIndex = 229;
  HeroControl().TalkNpc = 2;
  hero_->ArrivalAction = kPendingTalk;
  RunArrivalAction(*hero_, hero_->Object, 0);
  EXPECT_TRUE(HeroControl().QuestNpcTalk);
  EXPECT_EQ(services_.talks, std::vector<int>{1100});
}

// The talk boxes of the event maps, over the real message-box manager.
class HeroTalkBoxTest : public HeroControlTest {
 public:
  // Each text is set to "t" and its own number, so a box that shows the wrong text names the id it
  // took. Text 2006 is the exception, since it has a number to fill in. Creating the boxes is
  // asserted, because the tests below use them at once.
  void SetUp() override {
    HeroControlTest::SetUp();
    ASSERT_TRUE(Boxes().Create(&windows_));
    for (int n : {423, 1658, 1659, 1660, 1661, 1662, 1663, 1664, 1676, 1677, 1952, 2002, 2003, 2007})
      text::SetGlobalText(n, "t" + std::to_string(n));
    text::SetGlobalText(2006, "contracts %d");
    ui::GetChatLogWindow()->Clear();
  }
  // The quest states, the altars, the box manager and the chat log are shared by the whole program
  // and not part of the fixture, so each is put back by hand. The boxes are released first, while
  // the window manager they were created on still exists as a member.
  void TearDown() override {
    Boxes().Release();
    world::ResetRirUrazState();
    world::CSQuest::Instance().Reset();
    ui::GetAltarDialogState() = {};
    ui::InteractionCharacterIndex() = -1;
    ui::GetChatLogWindow()->Clear();
    HeroControlTest::TearDown();
  }
  static ui::CNewUIMessageBoxMng& Boxes() { return ui::CNewUIMessageBoxMng::GetInstance(); }
  // Gives null both when no box is open and when the top one is of another kind, because the cast
  // fails in the second case. TopLines turns this into an empty list, which is how the altar rows
  // say that no box is expected.
  static ui::CNewUICommonMessageBox* TopBox() {
    return dynamic_cast<ui::CNewUICommonMessageBox*>(Boxes().GetTopBox());
  }
  static std::vector<std::string> TopLines() {
    std::vector<std::string> lines;
    if (const ui::CNewUICommonMessageBox* box = TopBox())
      for (const auto& line : box->Lines()) lines.push_back(line.text);
    return lines;
  }
  // The event is posted to the box on top and then two updates run before anything is looked at.
  // Pressing can end one box and open another, as when the declined notice follows a cancel, and
  // the tests expect to find that follow-up on top right away.
  static void PressBox(uint32_t event) {
    Boxes().PostMsg(Boxes().GetTopBox(), event);
    Boxes().Update();
    Boxes().Update();
  }
  // The hero arrives at the NPC of the model and talks to it.
  void TalkTo(int model) {
    // The NPC is told apart by its model here and not by its type number, so MonsterIndex is left
    // alone. The temple test below goes by MonsterIndex and has a helper of its own for that
    // reason.
    Character(2, 4, kHeroCellX + 1, kHeroCellY, 1100).Object.Type = static_cast<int16_t>(model);
    HeroControl().TalkNpc = 2;
    hero_->ArrivalAction = kPendingTalk;
    RunArrivalAction(*hero_, hero_->Object, 0);
  }
  ui::CNewUIObjManager windows_;
};

TEST_F(HeroTalkBoxTest, TheMapGuidesOfferTheirMapsBesideTheConversation) {
  struct Case {
    const char* name;
    int world, model;
    // Two bits belong to each quest, the lowest two to quest 4. Quest 5 thus sits at bits 2 and 3
    // and quest 6 at bits 4 and 5: 1 << 4 = 0x10 is quest 6 in state 1, and 3 << 2 = 0x0C is quest
    // 5 in state 3.
    uint8_t questStates;  // the state byte of quests 4 to 7
    // The werewolf's rows lie on both sides of the price: 3000000 is enough and 2999999 is one
    // short. The short one still gets the box with an enabled button; only pressing it writes text
    // 423 and sends nothing.
    uint32_t gold;
    size_t lines;
    const char* first;
    uint32_t firstColour;
    bool okEnabled;
    std::vector<int> okSends;
    size_t chatLines;
  };
  const Case cases[] = {
      {"gatekeeper, quest 6 open", ui::kGatekeeperWorld, 700, 1 << 4, 0, 7, "t1662", 0xFF49B0FFu, true, {0xD0}, 0},
      {"gatekeeper, quest 6 done", ui::kGatekeeperWorld, 700, 2 << 4, 0, 7, "t1662", 0xFF49B0FFu, false, {0xD0}, 0},
      {"werewolf, quest 5 open", 34, assets::MODEL_NPC_QUARREL, 1 << 2, 3000000, 9, "t1658", 0xFF48B0FEu, true, {0xD0}, 0},
      {"werewolf, quest 5 going", 34, assets::MODEL_NPC_QUARREL, 2 << 2, 3000000, 9, "t1658", 0xFF48B0FEu, true, {0xD0}, 0},
      {"werewolf, too little zen", 34, assets::MODEL_NPC_QUARREL, 1 << 2, 2999999, 9, "t1658", 0xFF48B0FEu, true, {}, 1},
      {"werewolf, quest 5 done", 34, assets::MODEL_NPC_QUARREL, 3 << 2, 3000000, 9, "t1658", 0xFF48B0FEu, false, {0xD0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world::GetMapManager().WorldActive = c.world;
    world::CSQuest::Instance().SetQuestState(4, c.questStates);
    attribute_.gold = c.gold;
    TalkTo(c.model);
    EXPECT_EQ(services_.talks, std::vector<int>{1100}) << "the conversation goes on";
    ASSERT_NE(TopBox(), nullptr);
    EXPECT_EQ(TopBox()->GetType(), ui::kCommonBoxOkCancel);
    ASSERT_EQ(TopLines().size(), c.lines);
    EXPECT_EQ(TopLines()[0], c.first);
    EXPECT_EQ(TopBox()->Lines()[0].color, c.firstColour);
    EXPECT_EQ(TopBox()->Lines()[0].font, 1) << "bold";
    EXPECT_EQ(TopLines()[1], " ");
    EXPECT_EQ(TopBox()->Y(), 50);
    EXPECT_EQ(TopBox()->OkButton().IsEnabled(), c.okEnabled);
    // Enter acts as OK even while the button is disabled.
    PressBox(ui::kMsgBoxEventOk);
    EXPECT_TRUE(Boxes().IsEmpty());
    EXPECT_EQ(SentHeads(), c.okSends);
    EXPECT_EQ(ui::GetChatLogWindow()->Lines().size(), c.chatLines);
    if (c.chatLines > 0) {
      EXPECT_EQ(ui::GetChatLogWindow()->Lines().back().text, "t423");
    }
    ui::GetChatLogWindow()->Clear();

    // The same talk is held a second time to press cancel instead, as the first box is gone. Quest
    // state and gold have not changed, so the two answers are compared from the same start.
    TalkTo(c.model);
    PressBox(ui::kMsgBoxEventCancel);
    EXPECT_TRUE(Boxes().IsEmpty());
    EXPECT_TRUE(SentHeads().empty()) << "cancel only closes";
    services_.talks.clear();
  }
  // Elsewhere the same NPC only talks.
  world::GetMapManager().WorldActive = 2;
  TalkTo(assets::MODEL_NPC_QUARREL);
  EXPECT_TRUE(Boxes().IsEmpty());
  EXPECT_EQ(services_.talks, std::vector<int>{1100});
}

TEST_F(HeroTalkBoxTest, TheRirurazAltarsAnswerWithTheirBoxesDuringTheBattleAndOnlyThen) {
  struct Case {
    const char* name;
    // States 3 and 4 both open the boxes and state 2 neither opens one nor talks. In the altar's
    // byte the low four bits are the contracts left and the higher ones tell of a running
    // contract: 0x13 gives the text of a running one, 0x03 gives "contracts 3" and 0x00 the text
    // for none.
    uint8_t riruraz, heroClass, altarState;
    std::vector<std::string> lines;
    bool talks;
  };
  const Case cases[] = {
      {"a contract runs", 4, 2, 0x13, {"t2002"}, false},
      {"contracts left", 4, 2, 0x03, {"contracts 3", "t2007"}, false},
      {"none left", 3, 2, 0x00, {"t2003"}, false},
      {"another class", 4, 1, 0x03, {}, true},
      {"before the battle", 2, 2, 0x03, {}, false},
  };
  world::GetMapManager().WorldActive = 34;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world::SetRirUrazState(0, c.riruraz);
    // The altar is found by its place in the list: the model is the first altar's plus 1, so the
    // byte at index 1 counts. The neighbours stay at 0, and reading one of them would show the
    // text for no contracts left. The next test does the same with index 2.
    const uint8_t altars[5] = {0, c.altarState, 0, 0, 0};
    world::SetRirUrazAltars(0, altars);
    hero_->Class = c.heroClass;
    TalkTo(assets::MODEL_RIRURAZ_ALTAR1 + 1);
    EXPECT_EQ(TopLines(), c.lines);
    EXPECT_EQ(services_.talks, c.talks ? std::vector<int>{1100} : std::vector<int>{});
    Boxes().DeleteAllMsgBoxes();
    services_.talks.clear();
  }
}

TEST_F(HeroTalkBoxTest, TheAltarsQuestionAsksForItsContractOrTellsThatTheHeroDeclined) {
  world::GetMapManager().WorldActive = 34;
  world::SetRirUrazState(0, 4);
  const uint8_t altars[5] = {0, 0, 0x02, 0, 0};
  world::SetRirUrazAltars(0, altars);
  hero_->Class = 2;

  TalkTo(assets::MODEL_RIRURAZ_ALTAR1 + 2);
  ASSERT_EQ(TopBox()->GetType(), ui::kCommonBoxOkCancel);
  PressBox(ui::kMsgBoxEventCancel);
  EXPECT_EQ(ui::GetAltarDialogState().state, 1);
  EXPECT_EQ(TopLines(), std::vector<std::string>{"t1952"}) << "the declined notice follows";
  PressBox(ui::kMsgBoxEventOk);
  EXPECT_TRUE(Boxes().IsEmpty());
  EXPECT_TRUE(SentHeads().empty());

  TalkTo(assets::MODEL_RIRURAZ_ALTAR1 + 2);
  PressBox(ui::kMsgBoxEventOk);
  EXPECT_TRUE(Boxes().IsEmpty());
  // The altar is talked to a second time and accepted, and exactly one request may be on the link,
  // since the declined round sent none. Its last two bytes are the key, high byte first: 0x04 *
  // 256 + 0x4C = 1100. The dialog's state goes to 1 when declined and to 2 when accepted.
  const std::vector<Sent> sent = SentRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].body, (Bytes{0xBD, network::kSubRirUrazContract, 0x04, 0x4C})) << "the altar's key, 1100";
  EXPECT_EQ(ui::GetAltarDialogState().state, 2);
}

struct SeatCase {
  int world, model;
  SeatUse use;
  bool facing;
};

TEST_F(HeroControlTest, SeatAndLeanTableAndTheirPosesAndRequests) {
  const SeatCase table[] = {{0, 6, SeatUse::kSeat, false},   {0, 145, SeatUse::kSeat, true},
                            {0, 133, SeatUse::kLean, true},  {1, 60, SeatUse::kLean, true},
                            {2, 91, SeatUse::kLean, true},   {3, 38, SeatUse::kSpecialPose, true},
                            {30, 77, SeatUse::kCastleSeat, true}, {79, 67, SeatUse::kLean, true},
                            {51, 103, SeatUse::kSeat, true}};
  for (const SeatCase& c : table) {
    // A row is found by world and model together. The same model number can mean something else in
    // another world, which the lookup of model 6 in world 1 shows by giving null. The row is
    // asserted before it is read.
    const SeatRow* row = FindSeatRow(c.world, c.model);
    ASSERT_NE(row, nullptr) << c.world << "/" << c.model;
    EXPECT_EQ(row->use, c.use) << c.world << "/" << c.model;
    EXPECT_EQ(row->facing, c.facing) << c.world << "/" << c.model;
  }
  EXPECT_EQ(FindSeatRow(1, 6), nullptr) << "a world's models only";

  struct Use {
    const char* name;
    int world, model;
    std::vector<int> heads;
    // The third byte of the last request: 128 for sitting, 129 for leaning and 130 for the special
    // pose. A 0 means that the row expects no pose, and the byte is then not looked at.
    uint8_t actionByte;
    float angle;  // the facing afterwards
  };
  // The hero faces 0 and the object 90, so the angle afterwards tells whether the hero took it
  // over. Model 59 is a seat without facing and leaves him at 0, while model 145 in world 0 turns
  // him first. The special pose is the one row that sends its action without a move before it.
  const Use uses[] = {{"LeanTakesTheObjectsAngle", 1, 60, {0xD4, 0x18}, 129, 90.0f},
                      {"SeatWithoutFacingSitsAsTheHeroStands", 1, 59, {0xD4, 0x18}, 128, 0.0f},
                      {"SeatWithFacingTurnsFirst", 0, 145, {0xD4, 0x18}, 128, 90.0f},
                      {"SpecialPoseSendsOnlyItsAction", 3, 38, {0x18}, 130, 90.0f},
                      {"AnythingElseOnlyMoves", 1, 7, {0xD4}, 0, 0.0f}};
  for (const Use& u : uses) {
    SCOPED_TRACE(u.name);
    world::GetMapManager().WorldActive = u.world;
    // The world is not rebuilt between the rows, so the pose and the angle of the row before have
    // to be taken back here. Otherwise a row that should leave the hero at 0 would start at 90 and
    // fail for the wrong reason.
    hero_->Object.CurrentAction = 0;
    hero_->Object.Angle[2] = 0.0f;
    HeroControl().TargetCellX = kHeroCellX + 1, HeroControl().TargetCellY = kHeroCellY;
    HeroControl().TargetModelType = u.model;
    HeroControl().TargetAngle = 90.0f;
    hero_->ArrivalAction = kPendingUseObject;
    RunArrivalAction(*hero_, hero_->Object, 0);
    const std::vector<Sent> sent = SentRequests();
    std::vector<int> heads;
    for (const Sent& s : sent) heads.push_back(s.head);
    EXPECT_EQ(heads, u.heads);
    if (u.actionByte != 0) {
      ASSERT_GE(sent.back().body.size(), 3u);
      EXPECT_EQ(sent.back().body[2], u.actionByte);
    }
    EXPECT_EQ(hero_->Object.Angle[2], u.angle);
  }
  // Two cells away nothing happens.
  world::GetMapManager().WorldActive = 1;
  HeroControl().TargetCellX = kHeroCellX + 2;
  HeroControl().TargetModelType = 59;
  hero_->ArrivalAction = kPendingUseObject;
  RunArrivalAction(*hero_, hero_->Object, 0);
  EXPECT_TRUE(SentHeads().empty());
}

// ---- Picking and the cursor -----------------------------------------------------

// The mouse ray straight down through a cell.
void RayDownThrough(int x, int y) {
  // The start is the upper end, at height 2000. Picking takes whoever the ray meets first from its
  // start, so of two characters on the same cell the higher one counts as nearer.
  const float start[3] = {CellCentre(x), CellCentre(y), 2000.0f};
  const float end[3] = {CellCentre(x), CellCentre(y), -2000.0f};
  SetMouseRay(start, end);
}

TEST_F(HeroControlTest, PickingFollowsTheAltAndPartySkillOrders) {
  // A monster, a player, an NPC and an item on one cell under the mouse.
  Character(1, 2, 110, 110, 900);
  // All four share one cell, so the ray meets every box and only the order of the rules decides
  // who is picked. Each row then expects exactly one slot to be set and the other two at -1; two
  // slots at once would make a click ambiguous.
  Character(2, 1, 110, 110, 901);
  Character(3, 4, 110, 110, 902);
  Item(4, 1, 110, 110);
  RayDownThrough(110, 110);
  struct Order {
    const char* name;
    bool alt, partySkill;
    int character, npc, item;
  };
  const Order orders[] = {
      {"MonsterFirstWithoutAlt", false, false, 1, -1, -1},
      {"PlayersFirstForAPartySkill", false, true, 2, -1, -1},
      {"ItemFirstWithAlt", true, false, -1, -1, 4},
  };
  for (const Order& o : orders) {
    SCOPED_TRACE(o.name);
    ui::GetKeyStateTable()[client::platform::VK_MENU] = o.alt ? ui::kKeyRepeat : ui::kKeyNone;
    services_.partySkill = o.partySkill;
    UpdateMousePicking();
    EXPECT_EQ(HeroControl().PointedCharacter, o.character);
    EXPECT_EQ(HeroControl().PointedNpc, o.npc);
    EXPECT_EQ(HeroControl().PointedItem, o.item);
  }
  // Alt: the NPC before a monster once no item lies there.
  world::GetDroppedItem(4)->Object.Live = 0;
  ui::GetKeyStateTable()[client::platform::VK_MENU] = ui::kKeyRepeat;
  UpdateMousePicking();
  EXPECT_EQ(HeroControl().PointedNpc, 3);
  ui::GetKeyStateTable()[client::platform::VK_MENU] = ui::kKeyNone;

  // A ray past everyone picks nothing; a window with the mouse blocks the pick.
  RayDownThrough(150, 150);
  UpdateMousePicking();
  EXPECT_EQ(HeroControl().PointedCharacter, -1);
  RayDownThrough(110, 110);
  services_.windowHasMouse = true;
  UpdateMousePicking();
  EXPECT_EQ(HeroControl().PointedCharacter, -1);
  // Right of the play area's edge, in the column of an open side window
  // that did not take the mouse, nothing is picked; left of it the monster is.
  services_.windowHasMouse = false;
  // The pointer rests at x = 300. With the edge at 300 it is already outside, with the edge at 301
  // it is inside, so the edge itself does not belong to the play area. The value goes back to -1
  // afterwards, since the last check is about the hover alone.
  services_.viewRight = static_cast<int>(client::PointerX);
  UpdateMousePicking();
  EXPECT_EQ(HeroControl().PointedCharacter, -1);
  services_.viewRight = static_cast<int>(client::PointerX) + 1;
  UpdateMousePicking();
  EXPECT_EQ(HeroControl().PointedCharacter, 1);
  services_.viewRight = -1;
  // Resting on a window that takes no hover, the pointer is the interface's too.
  services_.pointerOnWindow = true;
  UpdateMousePicking();
  EXPECT_EQ(HeroControl().PointedCharacter, -1);
  EXPECT_EQ(HeroControl().PointedNpc, -1);
}

// The 3D pass of these tests looks straight down on the hero: window pixel
// (500, 350) lies over the hero's cell, ten world units a pixel.
void KeepTopDownPass() {
  client::graphics::ProjectionState pass;
  client::graphics::SetIdentityMatrix(pass.viewProjection);
  // With 5000 units to the half width of 500 pixels, a pixel is ten units, and 3500 over 350 gives
  // the same for the height. The entries 12 and 13 move the hero's position to the middle: at x =
  // 10050 the result is 10050 / 5000 - 10050 / 5000 = 0.
  pass.viewProjection[0] = 1.0f / 5000.0f;
  pass.viewProjection[12] = -CellCentre(kHeroCellX) / 5000.0f;
  pass.viewProjection[5] = 1.0f / 3500.0f;
  pass.viewProjection[13] = -CellCentre(kHeroCellY) / 3500.0f;
  // The minus sign puts height 2000 at depth -1, the near end, and -2000 at the far end. The ray
  // of the mouse therefore starts above the hero and runs down, just like the one RayDownThrough
  // sets by hand.
  pass.viewProjection[10] = -1.0f / 2000.0f;
  pass.viewportWidth = 1000;
  pass.viewportHeight = 700;
  // The ray is captured from the projection that is current, so the capture has to stand between
  // the push and the pop. The pop leaves the stack as it was, and afterwards only the kept ray
  // remembers this pass.
  client::graphics::PushProjectionState(pass);
  CaptureMouseRay();
  client::graphics::PopProjectionState();
}
int PixelOver(int cellX, int cellY, int& pixelY) {
  // Up in the window is toward greater y in the world, hence the minus. A cell is ten pixels: the
  // cell four to the east and two up lies at x = 500 + 40 = 540 and y = 350 - 20 = 330. The row
  // comes back through the reference, the column as the result.
  pixelY = 350 - static_cast<int>((CellCentre(cellY) - CellCentre(kHeroCellY)) / 10.0f);
  return 500 + static_cast<int>((CellCentre(cellX) - CellCentre(kHeroCellX)) / 10.0f);
}
void PointerEvent(int kind, int x, int y) {
  client::platform::PlatformEvent event;
  event.kind = kind;
  event.x = x, event.y = y;
  // A move carries no button and gets 0; the press and the release are those of button 1, the left
  // one. The event only goes into the input state here, and the tests call BeginFrame before they
  // expect the globals to show it.
  event.mouseButton = kind == client::platform::kEventPointerMove ? 0 : 1;
  client::GetInputState().ApplyEvent(event);
}

// The pointer jumps and the button goes down before the next frame (a quick
// jump and click): the last pass picked under the old place, the press acts
// on what lies under its own, whichever way it jumps and however long it is held.
TEST_F(HeroControlTest, APressThatComesWithAPointerMoveActsOnWhatLiesUnderThePress) {
  struct Jump {
    const char* name;
    int fromX, fromY, toX, toY;
    bool attack;  // the monster under the press, else the ground
    bool held;    // the release in the same frame, or frames later
  };
  constexpr int kMonsterX = kHeroCellX + 4, kMonsterY = kHeroCellY;
  const Jump jumps[] = {
      {"FromTheMonsterToTheGroundBeyondTheHero", kMonsterX, kMonsterY, kHeroCellX - 4, kHeroCellY + 2, false, false},
      {"FromTheMonsterToTheGroundHeld", kMonsterX, kMonsterY, kHeroCellX - 3, kHeroCellY - 3, false, true},
      {"FromTheGroundOntoTheMonster", kHeroCellX - 4, kHeroCellY, kMonsterX, kMonsterY, true, false},
      {"FromTheGroundOntoTheMonsterHeld", kHeroCellX, kHeroCellY + 4, kMonsterX, kMonsterY, true, true},
      {"FromGroundToGround", kHeroCellX + 3, kHeroCellY + 3, kHeroCellX - 3, kHeroCellY - 2, false, false},
  };
  for (const Jump& j : jumps) {
    SCOPED_TRACE(j.name);
    ResetWorld();
    // Here the fixed ground point would hide the very thing under test, as it is the same wherever
    // the pointer is. With this set, the cell that is walked to follows from the ray, and a press
    // judged at the old place ends on the wrong cell.
    services_.groundUnderRay = true;
    client::GetInputState().Reset();
    Character(1, 2, kMonsterX, kMonsterY, 900);
    int pixelY = 0;
    const int fromX = PixelOver(j.fromX, j.fromY, pixelY);
    PointerEvent(client::platform::kEventPointerMove, fromX, pixelY);
    client::GetInputState().BeginFrame();
    KeepTopDownPass();
    UpdateMousePicking();
    const bool fromMonster = j.fromX == kMonsterX && j.fromY == kMonsterY;
    // This proves the start of each row: the last pass did pick at the old place, the monster or
    // nothing. Without it a row could pass merely because the first pick never worked.
    ASSERT_EQ(HeroControl().PointedCharacter, fromMonster ? 1 : -1) << "the last pass's pick";
    // One frame's events: the move, the press, and the release with them or later.
    const int toX = PixelOver(j.toX, j.toY, pixelY);
    PointerEvent(client::platform::kEventPointerMove, toX, pixelY);
    PointerEvent(client::platform::kEventButtonDown, toX, pixelY);
    if (!j.held) PointerEvent(client::platform::kEventButtonUp, toX, pixelY);
    // The frame takes in the move and the press together, but no new 3D pass is made before the
    // hero control runs. The kept slots still belong to the old pointer place at that moment, so
    // the control has to pick again for itself.
    client::GetInputState().BeginFrame();
    HeroControl().ClickFrames = HeroControl().ClickDelay;
    TakeSentFrames();
    Frames(1);
    if (j.attack) {
      EXPECT_EQ(HeroControl().ActionTarget, 1);
      EXPECT_EQ(hero_->ArrivalAction, kPendingAttack);
      EXPECT_EQ(services_.markers, 0) << "the press clicked the ground it left";
    } else {
      EXPECT_EQ(hero_->ArrivalAction, kPendingNone) << "the press acted on the monster it left";
      EXPECT_EQ(HeroControl().TargetCellX, j.toX);
      EXPECT_EQ(HeroControl().TargetCellY, j.toY);
      EXPECT_EQ(services_.markers, 1);
    }
  }
}

// A javelin thrower walks back onto the coins' cell: the mouse ray meets
// both, and without Alt the monster comes first. The coins' name drawn
// there is what the player aims at: a press on it, after a jump or with
// the pointer resting, quick or held a quarter second, walks to the coins
// and never strikes the monster, nor does the hold once the coins are gone
// from under the pointer; off the name the monster is struck. A name stands
// above its item, so it may lie over a monster a cell behind the coins,
// where the ray meets the monster alone: the press still takes the coins.
TEST_F(HeroControlTest, APressOnAnItemsNameTakesTheItemWhateverStandsOnItsCell) {
  struct Shape {
    const char* name;
    bool jump;      // the pointer jumps onto the name with the press
    bool held;      // released a quarter second later, else in the press's frame
    bool onName;    // the press lands inside the name's box
    int behind;     // the monster's cells behind the coins (up the window), 0 on their cell
  };
  const Shape shapes[] = {
      {"AJumpAndAQuickClick", true, false, true, 0},
      {"AJumpAndAHeldPress", true, true, true, 0},
      {"ARestingQuickClick", false, false, true, 0},
      {"ARestingHeldPress", false, true, true, 0},
      {"BesideTheNameTheMonsterIsStruck", true, false, false, 0},
      {"ANameOverAMonsterBehindTheCoinsQuick", true, false, true, 1},
      {"ANameOverAMonsterBehindTheCoinsHeld", true, true, true, 1},
      {"ARestingPressOnANameOverAMonsterHeld", false, true, true, 1},
  };
  constexpr int kCellX = kHeroCellX + 4, kCellY = kHeroCellY;
  constexpr int kCoins = 5, kThrower = 1;
  constexpr int kQuarterSecondFrames = 15;
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    ResetWorld();
    services_.groundUnderRay = true;
    client::GetInputState().Reset();
    // With `behind` at 1 the monster stands 100 units behind the coins. The coins' box reaches
    // only 30, so the ray through the monster's middle misses them and nothing but the name can
    // lead the press to the coins.
    Character(kThrower, 2, kCellX, kCellY + shape.behind, 900);
    Item(kCoins, 7183, kCellX, kCellY);
    // The press lands on the monster: on the coins' cell, or on the cell behind.
    int pixelY = 0;
    const int pixelX = PixelOver(kCellX, kCellY + shape.behind, pixelY);
    services_.nameItem = kCoins;
    // The box reaches 20 pixels to each side of its middle. Beside the name its middle is moved by
    // 40, so its left edge is 20 pixels right of the pointer and the press falls outside, while
    // the monster under the ray is the same as before.
    const int boxX = shape.onName ? pixelX : pixelX + 40;
    services_.nameBox[0] = boxX - 20, services_.nameBox[1] = pixelY - 6;
    services_.nameBox[2] = boxX + 20, services_.nameBox[3] = pixelY + 6;
    // The last frame: the pointer on the ground beside, or already where it presses.
    const int restX = shape.jump ? pixelX - 200 : pixelX;
    PointerEvent(client::platform::kEventPointerMove, restX, pixelY);
    client::GetInputState().BeginFrame();
    KeepTopDownPass();
    UpdateMousePicking();
    if (!shape.jump) {
      EXPECT_EQ(HeroControl().PointedItem, kCoins) << "the pointer resting on the name";
    }
    if (shape.jump) PointerEvent(client::platform::kEventPointerMove, pixelX, pixelY);
    PointerEvent(client::platform::kEventButtonDown, pixelX, pixelY);
    if (!shape.held) PointerEvent(client::platform::kEventButtonUp, pixelX, pixelY);
    client::GetInputState().BeginFrame();
    HeroControl().ClickFrames = HeroControl().ClickDelay;
    TakeSentFrames();
    Frames(1);
    // The flag gathers over the whole press: once a frame had the monster as target or an attack
    // waiting, it stays set. Looking only at the end would miss a strike that had already been
    // made and cleared.
    bool struck = HeroControl().ActionTarget == kThrower || hero_->ArrivalAction == kPendingAttack;
    // What the press itself chose is noted before the following frames run. By the end the coins
    // are gone and the hero may have arrived, so the slots then no longer say what was picked
    // first.
    const int pickedAtPress = HeroControl().PickupItem;
    const int pendingAtPress = hero_->ArrivalAction;
    // The server gives the coins while the button is still held: under the
    // pointer then only the monster stands.
    if (shape.onName) {
      world::GetDroppedItem(kCoins)->Object.Live = 0;
      services_.nameItem = -1;
    }
    for (int frame = 0; frame < (shape.held ? kQuarterSecondFrames : 0); ++frame) {
      client::GetInputState().BeginFrame();
      KeepTopDownPass();
      UpdateMousePicking();
      Frames(1);
      struck = struck || HeroControl().ActionTarget == kThrower || hero_->ArrivalAction == kPendingAttack;
    }
    // The release's frame, after its pass: the quick click's release came
    // with its press and is taken a frame later.
    if (shape.held) PointerEvent(client::platform::kEventButtonUp, pixelX, pixelY);
    client::GetInputState().BeginFrame();
    KeepTopDownPass();
    UpdateMousePicking();
    Frames(1);
    struck = struck || HeroControl().ActionTarget == kThrower || hero_->ArrivalAction == kPendingAttack;
    EXPECT_EQ(client::LeftButtonDown, 0) << "the release was taken";
    if (shape.onName) {
      EXPECT_FALSE(struck) << "a press on the coins' name struck the monster under it";
      EXPECT_EQ(pickedAtPress, kCoins);
      EXPECT_EQ(pendingAtPress, kPendingPickUp);
    } else {
      EXPECT_TRUE(struck) << "beside the name the ray's first hit is the monster";
    }
  }
}

// A press with the pointer where the last pass saw it keeps what that pass
// and the frame made of it: the helper points the hero at its target and
// presses for him, and no pick under the pointer takes the target away.
TEST_F(HeroControlTest, APressWithoutAPointerMoveKeepsTheTargetTheHelperPointsAt) {
  constexpr int kMonsterX = kHeroCellX + 4, kMonsterY = kHeroCellY;
  services_.groundUnderRay = true;
  client::GetInputState().Reset();
  Character(1, 2, kMonsterX, kMonsterY, 900);
  int pixelY = 0;
  // The pointer rests over the ground beyond the hero, away from the monster.
  const int groundX = PixelOver(kHeroCellX - 4, kHeroCellY + 2, pixelY);
  PointerEvent(client::platform::kEventPointerMove, groundX, pixelY);
  client::GetInputState().BeginFrame();
  KeepTopDownPass();
  UpdateMousePicking();
  ASSERT_EQ(HeroControl().PointedCharacter, -1) << "the ground under the pointer";
  // The helper's press for the hero, on its target.
  client::GetInputState().BeginFrame();
  HeroControl().PointedCharacter = 1;
  client::LeftButtonPressed = 1;
  HeroControl().ClickFrames = HeroControl().ClickDelay;
  TakeSentFrames();
  Frames(1);
  EXPECT_EQ(HeroControl().ActionTarget, 1) << "the press went to the ground under the resting pointer";
  EXPECT_EQ(services_.markers, 0);
}

TEST_F(HeroControlTest, PickingPicksTheNearestAndKeepsAnAutoAttackTarget) {
  // Two monsters on the ray, the one nearer the ray's start is higher up.
  Character(1, 2, 110, 110, 900);
  // This box spans the heights 500 to 650 and the other one 0 to 150. The ray comes down from 2000
  // and enters the upper box first. Index 2 is the nearer one on purpose: taking simply the first
  // hit in the pool would give 1.
  Character(2, 2, 110, 110, 901).Object.Position[2] = 500.0f;
  RayDownThrough(110, 110);
  UpdateMousePicking();
  EXPECT_EQ(HeroControl().PointedCharacter, 2);
  // A dying monster is not picked.
  world::GetCharacter(2)->DieTimer.current = 1.0;
  world::GetCharacter(2)->DieTimer.previous = 0.5;
  UpdateMousePicking();
  EXPECT_EQ(HeroControl().PointedCharacter, 1);

  // With auto-attack on and the repeat running, the target stays though the mouse left it.
  services_.autoAttack = true;
  // Both are needed for the target to stay: auto-attack switched on and the repeat already
  // running. The ray at cell 150 meets nobody, so the slot can only hold 1 because it was kept and
  // not picked again.
  HeroControl().AttackRepeatMode = 1;
  RayDownThrough(150, 150);
  UpdateMousePicking();
  EXPECT_EQ(HeroControl().PointedCharacter, 1);
  EXPECT_EQ(HeroControl().AttackRepeatMode, 1);
  // Once it dies the target and the repeat go.
  world::GetCharacter(1)->DieTimer.current = 1.0;
  UpdateMousePicking();
  EXPECT_EQ(HeroControl().PointedCharacter, -1);
  EXPECT_EQ(HeroControl().AttackRepeatMode, -1);
}

TEST_F(HeroControlTest, ASegmentThroughTheScreenCentreRunsAlongTheViewAxis) {
  // An identity view-projection: the viewport centre unprojects to the z axis.
  float identity[16] = {};
  // Steps of five walk down the diagonal of a 4 by 4 matrix: 0, 5, 10 and 15. In a viewport of 200
  // by 100 the pixel (100, 50) is the middle and maps to 0, 0, with the depth running from -1 to
  // 1. Window rows count downward, which is why the top left gives y = +1.
  for (int i = 0; i < 4; ++i) identity[i * 5] = 1.0f;
  float start[3], end[3];
  ASSERT_TRUE(UnprojectSegment(identity, 0, 0, 200, 100, 100.0f, 50.0f, start, end));
  EXPECT_FLOAT_EQ(start[0], 0.0f);
  EXPECT_FLOAT_EQ(start[2], -1.0f);
  EXPECT_FLOAT_EQ(end[2], 1.0f);
  // The top-left pixel is (-1, 1).
  ASSERT_TRUE(UnprojectSegment(identity, 0, 0, 200, 100, 0.0f, 0.0f, start, end));
  EXPECT_FLOAT_EQ(start[0], -1.0f);
  EXPECT_FLOAT_EQ(start[1], 1.0f);
  // A matrix of zeros has no inverse, so there is no segment to give. The function says so with
  // false, and its callers must not use the two points in that case.
  float singular[16] = {};
  EXPECT_FALSE(UnprojectSegment(singular, 0, 0, 200, 100, 0.0f, 0.0f, start, end));
}

struct CursorCase {
  const char* name;
  std::function<void(CursorInputs&)> arrange;
  int texture;
};

TEST_F(HeroControlTest, TheCursorShowsWhatAClickWouldDo) {
  const CursorCase cases[] = {
      {"NothingUnderTheMouse", [](CursorInputs&) {}, assets::BITMAP_CURSOR},
      {"Item", [](CursorInputs& in) { in.pointedItem = 3; }, assets::BITMAP_CURSOR + 3},
      {"ItemBeforeAMonster", [](CursorInputs& in) { in.pointedItem = 3, in.pointedCharacter = 1, in.mayAttack = true; },
       assets::BITMAP_CURSOR + 3},
      {"Npc", [](CursorInputs& in) { in.pointedNpc = 2; }, assets::BITMAP_CURSOR + 4},
      {"NpcInWorld38", [](CursorInputs& in) { in.pointedNpc = 2, in.world = 38; }, assets::BITMAP_CURSOR2},
      {"LeanSpot", [](CursorInputs& in) { in.pointedObject = 1, in.world = 1, in.pointedObjectModel = 60; },
       assets::BITMAP_CURSOR + 6},
      {"Seat", [](CursorInputs& in) { in.pointedObject = 1, in.world = 1, in.pointedObjectModel = 59; }, assets::BITMAP_CURSOR + 7},
      {"AttackableMonster", [](CursorInputs& in) { in.pointedCharacter = 1, in.mayAttack = true; }, assets::BITMAP_CURSOR + 2},
      {"AttackableInTheSiegeWorld",
       [](CursorInputs& in) { in.pointedCharacter = 1, in.mayAttack = true, in.world = 30; }, assets::BITMAP_CURSOR2},
      {"NotAttackable", [](CursorInputs& in) { in.pointedCharacter = 1; }, assets::BITMAP_CURSOR},
      {"MonsterFromTheSafeZone",
       [](CursorInputs& in) { in.pointedCharacter = 1, in.mayAttack = true, in.heroInSafeZone = true; },
       assets::BITMAP_CURSOR},
      {"CommandWindowMode9", [](CursorInputs& in) { in.commandWindowMode = 9; }, kCursorId},
      {"CommandWindowMode1", [](CursorInputs& in) { in.commandWindowMode = 1; }, assets::BITMAP_CURSOR + 1},
      {"CommandWindowOtherModeHidesTheCursor", [](CursorInputs& in) { in.commandWindowMode = 4; }, 0},
      {"Repair", [](CursorInputs& in) { in.repairMode = true; }, assets::BITMAP_CURSOR + 5},
      {"HeldOnOpenGround", [](CursorInputs& in) { in.leftHeld = true; }, assets::BITMAP_CURSOR + 1},
      {"HeldOnABlockedCell", [](CursorInputs& in) { in.leftHeld = true, in.clickedCellBlocked = true; },
       assets::BITMAP_CURSOR + 8},
      {"ControlHoldingTheInputWins", [](CursorInputs& in) { in.controlHoldsInput = true, in.pointedItem = 3; },
       assets::BITMAP_CURSOR},
      // Over a window the pointer is the interface's, whatever lies behind it.
      {"NpcBehindAWindow", [](CursorInputs& in) { in.pointerOverInterface = true, in.pointedNpc = 2; },
       assets::BITMAP_CURSOR},
      {"MonsterBehindAWindow",
       [](CursorInputs& in) { in.pointerOverInterface = true, in.pointedCharacter = 1, in.mayAttack = true; },
       assets::BITMAP_CURSOR},
      {"HeldOverAWindow", [](CursorInputs& in) { in.pointerOverInterface = true, in.leftHeld = true; },
       assets::BITMAP_CURSOR},
      {"RepairOverTheInventory", [](CursorInputs& in) { in.pointerOverInterface = true, in.repairMode = true; },
       assets::BITMAP_CURSOR + 5},
  };
  // Each row starts from default inputs and changes only the fields it names, so it reads as one
  // reason for one picture. Where a row sets two reasons, as with an item and a monster, it fixes
  // which one wins.
  for (const CursorCase& c : cases) {
    CursorInputs in;
    c.arrange(in);
    EXPECT_EQ(ChooseCursor(in).texture, c.texture) << c.name;
  }
  // The talk sheet steps through its frames every 100 ms.
  CursorInputs talk;
  talk.pointedNpc = 1;
  talk.worldTimeMs = 300.0;  // k = 3: column and row 0.5
  // At 300 ms the sheet is on step 3. A frame is half the sheet wide, and offsets of 0.5 in both
  // directions point to the last quarter.
  const CursorChoice frame = ChooseCursor(talk);
  EXPECT_FLOAT_EQ(frame.u, 0.5f);
  EXPECT_FLOAT_EQ(frame.v, 0.5f);
  EXPECT_FLOAT_EQ(frame.uw, 0.5f);
  // A held repair cursor is turned.
  CursorInputs repair;
  repair.repairMode = true;
  repair.leftHeld = true;
  EXPECT_FLOAT_EQ(ChooseCursor(repair).angle, 45.0f);
}

// The drawn cursor is the rule's picture over everything gathered, and the
// walk over the windows is made only when its answer could change it: the
// idle plain pointer asks nothing, a held button, a pointed item and the
// repair hammer ask.
TEST_F(HeroControlTest, TheDrawnCursorAsksAboutTheWindowsOnlyWhenTheAnswerCouldChangeIt) {
  struct Case {
    const char* name;
    bool onWindow, held, item;
    int texture;
    bool asked;
  };
  const Case cases[] = {
      {"IdleOverAWindow", true, false, false, assets::BITMAP_CURSOR, false},
      {"IdleOverTheWorld", false, false, false, assets::BITMAP_CURSOR, false},
      {"HeldOverAWindow", true, true, false, assets::BITMAP_CURSOR, true},
      {"HeldOverTheWorld", false, true, false, assets::BITMAP_CURSOR + 1, true},
      {"ItemBehindAWindow", true, false, true, assets::BITMAP_CURSOR, true},
      {"ItemInTheOpen", false, false, true, assets::BITMAP_CURSOR + 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetWorld();
    services_.pointerOnWindow = c.onWindow;
    client::LeftButtonDown = c.held ? 1 : 0;
    HeroControl().PointedItem = c.item ? 3 : -1;
    const CursorChoice drawn = ChooseDrawnCursor();
    EXPECT_EQ(drawn.texture, c.texture);
    // The count is read before the full rule is run for comparison below. GatherCursorInputs is a
    // second gathering, and any question it asked would otherwise be charged to the drawn cursor
    // and spoil the rows that expect none.
    EXPECT_EQ(services_.interfaceQuestions > 0, c.asked);
    EXPECT_EQ(drawn.texture, ChooseCursor(GatherCursorInputs()).texture) << "the full rule agrees";
  }
  client::LeftButtonDown = 0;
}

// ---- Summon casts ----------------------------------------------------------

TEST_F(HeroControlTest, ASummonCastWithinTheSkillsRangeSendsTheAreaSkillAndAFartherOneNothing) {
  assets::AllocateGameDataTables();
  // Byte 40 of a skill's record is its range in cells. With 5, the monster four cells away is in
  // range and the one six cells away is not. Registering the cast step afterwards is what lets the
  // summon system reach the hero control; it is taken out again at the end of the test.
  assets::SkillAttributeTable()[223].Bytes[40] = 5;  // range 5 cells
  RegisterHeroSummonCast();
  // The heading travels as one byte for the full circle, so 90 degrees become 90 / 360 * 256 = 64,
  // the sixth byte of the expected request. A hero facing 0 would give 0, which could not be told
  // from the zeros that follow.
  hero_->Object.Angle[2] = 90.0f;
  struct Cast {
    const char* name;
    int skill, monsterX;
    std::vector<Bytes> areaSkills;  // head, skill, cell, heading, two zeros, key
  };
  const Cast casts[] = {
      {"WithinRange", 223, kHeroCellX + 4, {{0x1E, 0, 223, kHeroCellX + 4, kHeroCellY, 64, 0, 0, 0, 0}}},
      {"OutOfRange", 223, kHeroCellX + 6, {}},
      {"NotASummonSkill", 10, kHeroCellX + 1, {}},
  };
  for (const Cast& c : casts) {
    SCOPED_TRACE(c.name);
    Character(1, 2, c.monsterX, kHeroCellY, 900);
    HeroControl().PointedCharacter = 1;
    // The result is 0 in all three rows, whether something was sent or not, so it says nothing
    // about success. What the cast did is read from the link and from the hero control's slots.
    EXPECT_EQ(world::GetSummonSystem().CastByHero(c.skill, *hero_, hero_->Object), 0);
    std::vector<Bytes> sent;
    for (const Sent& s : SentRequests()) sent.push_back(Bytes(s.body.begin(), s.body.end() - 1));  // serial dropped
    EXPECT_EQ(sent, c.areaSkills);
    if (c.skill == 223) {
      EXPECT_EQ(HeroControl().CurrentSkill, 223);
      EXPECT_EQ(HeroControl().SkillTargetIndex, 1);
      EXPECT_EQ(HeroControl().SkillTargetKey, -1) << "monsters give no target key";
      EXPECT_EQ(hero_->SkillTargetPosition[0], CellCentre(c.monsterX));
    }
  }
  world::SetSummonHeroCastStep(nullptr);
}

// ---- Skills by mouse ---------------------------------------------------------

// A spell hero (base class 0) with skill 1 (range 6, mana 10) in slot 0 and
// a monster pointed at; the right button casts.
class SkillCastTest : public HeroControlTest {
 public:
  void SetUp() override {
    HeroControlTest::SetUp();
    Arrange();
  }
  // Kept apart from SetUp because the table tests rebuild the world for each row and need the
  // skill setting again after ResetWorld. A row that uses another skill must set it after this
  // call, since slot 0 goes back to skill 1.
  void Arrange() {
    assets::AllocateGameDataTables();
    ResetHeroSkillCast();
    SetSkill(1, 6, 10);
    hero_->Class = 0;
    attribute_.mana = 50;
    attribute_.skills[0] = 1;
    hero_->CurrentSkillSlot = 0;
    // A cast is refused while the hero is busy in another action; the case with action 40 shows
    // it. Action 1 is therefore the start for all the casts, and a test that casts twice puts it
    // back in between.
    hero_->Object.CurrentAction = 1;
    hero_->Object.Buffs.ClearBuffs();  // the pool's reset keeps them
  }
  void TearDown() override {
    ResetHeroSkillCast();
    HeroControlTest::TearDown();
  }
  // Byte 40 holds the range and bytes 36 and 37 the mana, low byte first: a cost of 300 = 0x012C
  // would be stored as 0x2C, 0x01. Other bytes of the record are left as they are, so a row that
  // writes a cooldown or a requirement has to take it back itself.
  static void SetSkill(int skill, uint8_t range, uint16_t mana) {
    uint8_t* bytes = assets::SkillAttributeTable()[skill].Bytes;
    bytes[40] = range;
    bytes[36] = static_cast<uint8_t>(mana & 0xFF);
    bytes[37] = static_cast<uint8_t>(mana >> 8);
  }
  void RightClick() { client::RightButtonPressed = 1, client::RightButtonDown = 1; }
};

TEST_F(SkillCastTest, ARightClickCastsTheCurrentSpellAtThePointedMonsterOrWalksIntoRange) {
  struct Case {
    const char* name;
    int monsterX;
    std::function<void(SkillCastTest&)> arrange;
    std::vector<Bytes> skills;  // the skill requests [0x19, skill high, skill low, key high, key low]
    bool walks;
  };
  const Case cases[] = {
      {"InRange", kHeroCellX + 3, [](SkillCastTest&) {}, {{0x19, 0x00, 0x01, 0x03, 0x84}}, false},
      {"OutOfRangeWalksUp", kHeroCellX + 9, [](SkillCastTest&) {}, {}, true},
      {"SafeZone", kHeroCellX + 3, [](SkillCastTest& t) { t.hero_->SafeZone = 1; }, {}, false},
      {"ManaShort", kHeroCellX + 3, [](SkillCastTest& t) { t.attribute_.mana = 4; }, {}, false},
      {"WindowHasTheMouseAndLeftHeld", kHeroCellX + 3,
       [](SkillCastTest& t) {
         t.services_.windowHasMouse = true;
         client::LeftButtonDown = 1;
       },
       {}, false},
      {"HeroBusyInAnotherAction", kHeroCellX + 3, [](SkillCastTest& t) { t.hero_->Object.CurrentAction = 40; }, {},
       false},
      {"NoSpellRoutineForAFighter", kHeroCellX + 3, [](SkillCastTest& t) { t.hero_->Class = 1; }, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetWorld();
    Arrange();
    Character(1, 2, c.monsterX, kHeroCellY, 900);
    HeroControl().PointedCharacter = 1;
    c.arrange(*this);
    RightClick();
    // The call goes through the recording services, which do not replace UseSkillByMouse. What
    // runs is the interface's own implementation, and only its neighbours, such as the ground pick
    // and the chat, are the fakes.
    HeroControlServices().UseSkillByMouse(*hero_);
    std::vector<Bytes> skills;
    for (const Sent& s : SentRequests())
      if (s.head == 0x19) skills.push_back(Bytes(s.body.begin(), s.body.begin() + 5));
    EXPECT_EQ(skills, c.skills);
    EXPECT_EQ(hero_->ArrivalAction == kPendingSkill, c.walks);
    if (!c.skills.empty()) {
      // A cast turns the hero toward the target, so his angle has to match the heading between the
      // two positions. It is checked only where a request went out, as the refused rows make no
      // promise about the angle.
      EXPECT_EQ(hero_->Object.Angle[2], world::CalcHeadingAngle(hero_->Object.Position, world::GetCharacter(1)->Object.Position));
    }
  }
}

// A left press right of the play area's edge, in the column of an open
// side window that did not take the mouse, forgets the right button; left
// of the edge the right button stays held.
TEST_F(SkillCastTest, ALeftPressRightOfThePlayAreasEdgeForgetsTheRightButton) {
  for (const int past : {0, 1}) {
    SCOPED_TRACE(past == 0 ? "OnTheEdge" : "LeftOfTheEdge");
    ResetWorld();
    Arrange();
    Character(1, 2, kHeroCellX + 3, kHeroCellY, 900);
    HeroControl().PointedCharacter = 1;
    // With the pointer at 300 the edge is once at 300 and once at 301. In the first round the
    // press counts as beside the play area and the right button is dropped; in the second it is
    // inside and stays held. Neither round casts, because the left button is down.
    services_.viewRight = static_cast<int>(client::PointerX) + past;
    RightClick();
    client::LeftButtonDown = 1;
    HeroControlServices().UseSkillByMouse(*hero_);
    EXPECT_EQ(client::RightButtonDown, past == 0 ? 0 : 1);
    EXPECT_TRUE(SentRequests().empty()) << "a held left button casts nothing";
  }
}

TEST_F(SkillCastTest, AWalkIntoRangeCastsOnArrivalAndAShortageIsToldOnceEveryTwoSeconds) {
  Character(1, 2, kHeroCellX + 9, kHeroCellY, 900);
  HeroControl().PointedCharacter = 1;
  RightClick();
  HeroControlServices().UseSkillByMouse(*hero_);
  ASSERT_EQ(hero_->ArrivalAction, kPendingSkill);
  TakeSentFrames();
  // The straight path stands the hero on the monster's cell; arriving casts.
  Frames(1);
  std::vector<int> heads = SentHeads();
  EXPECT_NE(std::find(heads.begin(), heads.end(), 0x19), heads.end()) << "no skill request on arrival";

  // Too little mana: the message once, again only after 2 s.
  attribute_.mana = 1;
  // The hero now stands on the monster's old cell, so both are set up again: he at his start,
  // standing and free to cast, and the monster two cells away, in range. Nothing but the missing
  // mana can then stop the cast.
  Place(*hero_, 1, kHeroCellX, kHeroCellY);
  hero_->Movement = 0;
  hero_->Object.CurrentAction = 1;
  Character(1, 2, kHeroCellX + 2, kHeroCellY, 900);
  // The steps add up to 0, 500, 1500 and 2100 ms after the first try. The first is told, the next
  // two fall within two seconds and stay silent, and the last is told again, which makes two equal
  // lines.
  for (const double advance : {0.0, 500.0, 1000.0, 600.0}) {
    clockSource_.Advance(advance);
    RightClick();
    HeroControlServices().UseSkillByMouse(*hero_);
  }
  const std::string told = "4:Mana insuficiente para a skill: precisa 10, você tem 1.";
  EXPECT_EQ(services_.chat, (std::vector<std::string>{told, told}));
  heads = SentHeads();
  EXPECT_EQ(std::find(heads.begin(), heads.end(), 0x19), heads.end());
}

TEST_F(SkillCastTest, TooLittleManaDrinksTheLargestManaPotionInsteadOfCasting) {
  class Bag final : public network::IInventoryWindows {
   public:
    assets::ITEM* FindItem(int index) override {
      auto it = items.find(index);
      return it == items.end() ? nullptr : &it->second;
    }
    std::map<int, assets::ITEM> items;
  } bag;
  // The smaller potion lies in the earlier slot on purpose. A search that took the first potion it
  // met would use slot 2, while the expected request names slot 9, written as 9 + 22 = 31. The
  // shortage is still told in the chat once.
  bag.items[2].Type = 7172;
  bag.items[9].Type = 7173;
  network::SetInventoryWindows(&bag);
  attribute_.mana = 1;
  Character(1, 2, kHeroCellX + 2, kHeroCellY, 900);
  HeroControl().PointedCharacter = 1;
  RightClick();
  HeroControlServices().UseSkillByMouse(*hero_);
  // The bag is a local object, so the global pointer to it is cleared as soon as the cast is done
  // and before the sent requests are looked at.
  network::SetInventoryWindows(nullptr);
  std::vector<Bytes> uses;
  for (const Sent& sent : SentRequests()) {
    EXPECT_NE(sent.head, 0x19) << "no cast without the mana";
    if (sent.head == 0x26) uses.push_back(Bytes(sent.body.begin(), sent.body.begin() + 3));
  }
  EXPECT_EQ(uses, (std::vector<Bytes>{{0x26, 9 + 22, 0}})) << "7173 before 7172";
  EXPECT_EQ(services_.chat.size(), 1u);
}

TEST_F(SkillCastTest, TheTeleportMovesTheHeroToAFreeGroundCellUnlessSomethingHoldsIt) {
  SetSkill(6, 6, 0);
  attribute_.skills[0] = 6;
  ui::hud::CNewUISkillList list;
  ui::hud::SetSkillList(&list);
  struct Case {
    const char* name;
    std::function<void(SkillCastTest&, ui::hud::CNewUISkillList&)> arrange;
    std::vector<Bytes> requests;  // the teleport (0x1C) and skill (0x19) requests
    int action;                   // the hero's action: 151 the teleport, 72 skill 40
  };
  // The ground point of the fixture: cell (104, 103).
  const Bytes teleport{0x1C, 0x00, 0x00, 0x00, 104, 103};
  const Case cases[] = {
      {"FreeGround", [](SkillCastTest&, ui::hud::CNewUISkillList&) {}, {teleport}, 151},
      {"SafeBitsAreFree",
       [](SkillCastTest&, ui::hud::CNewUISkillList&) {
         // The bits 0x20 and 0x40 together make 0x60 and do not stop a teleport, while 0x04 in the
         // next row does. A test for "attribute is zero" instead of for single bits would refuse
         // this cell wrongly.
         world::Terrain().TerrainAttributes[static_cast<size_t>(world::GetTerrainIndex(104, 103))] = 0x60;
       },
       {teleport}, 151},
      {"WallCell",
       [](SkillCastTest&, ui::hud::CNewUISkillList&) {
         world::Terrain().TerrainAttributes[static_cast<size_t>(world::GetTerrainIndex(104, 103))] = 0x04;
       },
       {}, 1},
      {"ItemOnCursor", [](SkillCastTest& t, ui::hud::CNewUISkillList&) { t.services_.holdsItem = true; }, {}, 1},
      {"Buff57", [](SkillCastTest& t, ui::hud::CNewUISkillList&) { t.hero_->Object.Buffs.RegisterBuff(57); }, {}, 1},
      {"Faded", [](SkillCastTest& t, ui::hud::CNewUISkillList&) { t.hero_->Object.Alpha = 0.5f; }, {}, 1},
      {"TooFar",
       [](SkillCastTest& t, ui::hud::CNewUISkillList&) {
         t.services_.ground[0] = CellCentre(kHeroCellX + 9);
       },
       {}, 1},
      {"AfterSkill40ItSends40", [](SkillCastTest&, ui::hud::CNewUISkillList& l) { l.SetPreviousSkill(40); },
       {{0x19, 0x00, 40, kHeroKey >> 8, kHeroKey & 0xFF}}, 72},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetWorld();
    Arrange();
    SetSkill(6, 6, 0);
    attribute_.skills[0] = 6;
    // The list lives through all the rows, so the previous skill is set back here. The last row
    // sets it to 40 and would otherwise turn a teleport into skill 40 for any row added after it.
    list.SetPreviousSkill(0);
    c.arrange(*this, list);
    RightClick();
    HeroControlServices().UseSkillByMouse(*hero_);
    std::vector<Bytes> requests;
    for (const Sent& s : SentRequests())
      if (s.head == 0x1C) requests.push_back(Bytes(s.body.begin(), s.body.begin() + 6));
      else if (s.head == 0x19) requests.push_back(Bytes(s.body.begin(), s.body.begin() + 5));
    EXPECT_EQ(requests, c.requests);
    // (The actions need the body model's action table, which this world has not.)
    if (c.action == 72) {
      EXPECT_EQ(list.GetPreviousSkill(), 6) << "the teleport stays the previous skill";
    }
  }
  ui::hud::SetSkillList(nullptr);
}

TEST_F(SkillCastTest, TheAllyTeleportBringsAPartyMemberToAFreeCellBesideTheHero) {
  class Party final : public world::ICharacterNeighbours {
   public:
    bool IsPartyMember(const CHARACTER& c) override { return c.Key == 700; }
  } party;
  world::SetCharacterNeighbours(&party);
  SetSkill(15, 6, 0);
  struct Case {
    const char* name;
    int forced;      // every draw of the generator; -1 a seeded run
    uint16_t blocked;  // the attribute of the cell the forced draw picks
    uint16_t key;    // the pointed player
    std::vector<Bytes> requests;  // [0xB0, key, x, y] as read
  };
  const Case cases[] = {
      {"ZeroPicksTheCellBelowLeft", 0, 0, 700, {{0xB0}}},
      {"TheCentreIsNeverChosen", 1, 0, 700, {}},
      {"ABlockedCellIsNeverChosen", 2, 0x04, 700, {}},
      {"NotAPartyMember", 0, 0, 701, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetWorld();
    Arrange();
    SetSkill(15, 6, 0);
    attribute_.skills[0] = 15;
    Character(1, 1, kHeroCellX + 3, kHeroCellY, c.key);
    HeroControl().PointedCharacter = 1;
    // Shows which neighbour a forced draw leads to: 0 gives -1, 1 gives 0 and 2 gives +1, the same
    // for both directions. Draw 1 is thus the hero's own cell, and draw 2 the cell (101, 101) that
    // the third row blocks. The attribute is put on exactly that cell.
    const int cell = c.forced % 3 - 1;
    world::Terrain().TerrainAttributes[static_cast<size_t>(world::GetTerrainIndex(kHeroCellX + cell, kHeroCellY + cell))] =
        c.blocked;
    // Each draw gives the same number from here to the release. In the rows where that number
    // leads to a forbidden cell, another draw cannot help, so the cast has to give up after some
    // tries and send nothing. Releasing at once keeps the forced number out of the next row.
    client::GameRandom().Force(c.forced);
    RightClick();
    HeroControlServices().UseSkillByMouse(*hero_);
    client::GameRandom().Release();
    std::vector<Sent> sent;
    for (const Sent& s : SentRequests())
      if (s.head == 0xB0) sent.push_back(s);
    ASSERT_EQ(sent.size(), c.requests.size());
    if (!sent.empty()) {
      EXPECT_EQ(HeroControl().TargetCellX, kHeroCellX - 1);
      EXPECT_EQ(HeroControl().TargetCellY, kHeroCellY - 1);
    }
  }
  // A seeded run picks a free neighbour cell, never the hero's own.
  ResetWorld();
  Arrange();
  SetSkill(15, 6, 0);
  attribute_.skills[0] = 15;
  Character(1, 1, kHeroCellX + 3, kHeroCellY, 700);
  HeroControl().PointedCharacter = 1;
  // One of the eight cells around the hero is blocked, which leaves seven that may be chosen. The
  // checks accept any of the seven, so they hold for whatever cell the seeded numbers lead to.
  world::Terrain().TerrainAttributes[static_cast<size_t>(world::GetTerrainIndex(kHeroCellX + 1, kHeroCellY))] = 0x04;
  client::SeedRandom(12345);
  RightClick();
  HeroControlServices().UseSkillByMouse(*hero_);
  const int x = HeroControl().TargetCellX, y = HeroControl().TargetCellY;
  EXPECT_LE(std::abs(x - kHeroCellX), 1);
  EXPECT_LE(std::abs(y - kHeroCellY), 1);
  EXPECT_FALSE(x == kHeroCellX && y == kHeroCellY);
  EXPECT_FALSE(x == kHeroCellX + 1 && y == kHeroCellY) << "the blocked cell";
  world::SetCharacterNeighbours(nullptr);
}

TEST_F(SkillCastTest, TheChargeSkillStartsAs58AndGoesOutOnTheReleaseAtThePointedMonster) {
  struct Case {
    const char* name;
    unsigned energy;
    bool leftPressEnds;
    std::vector<Bytes> skills;  // [0x19, skill high, skill low, key high, key low]
  };
  const Bytes start{0x19, 0x00, 58, kHeroKey >> 8, kHeroKey & 0xFF};
  const Bytes release{0x19, 0x00, 40, 0x03, 0x84};
  const Case cases[] = {
      {"ReleaseCasts40", 100, false, {start, release}},
      {"ALeftPressCasts40", 100, true, {start, release}},
      {"TooLittleEnergyStartsNothing", 10, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetWorld();
    Arrange();
    SetSkill(40, 6, 0);
    // An energy requirement of 40: level 20 × factor 25 × 0.04 + 20.
    uint8_t* bytes = assets::SkillAttributeTable()[40].Bytes;
    bytes[32] = 20;
    bytes[48] = 25;
    attribute_.skills[0] = 40;
    // Against the requirement of 40 the rows have an energy of 100 or of 10. The last row must not
    // even start, so it expects neither skill 58 nor skill 40 when the button is let go.
    attribute_.energy = c.energy;
    Character(1, 2, kHeroCellX + 2, kHeroCellY, 900);
    HeroControl().PointedCharacter = 1;
    RightClick();
    HeroControlServices().UseSkillByMouse(*hero_);  // the charge starts
    client::RightButtonPressed = 0;
    // Three held frames after the start add no request; the expected lists would show a second 58.
    // Then 300 ms pass and the charge ends by the release of the right button or by a press of the
    // left, both with skill 40 aimed at the monster's key.
    for (int frame = 0; frame < 3; ++frame) HeroControlServices().UseSkillByMouse(*hero_);  // held
    clockSource_.Advance(300.0);
    if (c.leftPressEnds) {
      client::LeftButtonPressed = 1;
    } else {
      client::RightButtonDown = 0;
      client::RightButtonReleased = 1;
    }
    HeroControlServices().UseSkillByMouse(*hero_);
    ClearButtons();
    std::vector<Bytes> skills;
    for (const Sent& s : SentRequests())
      if (s.head == 0x19) skills.push_back(Bytes(s.body.begin(), s.body.begin() + 5));
    EXPECT_EQ(skills, c.skills);
  }
}

TEST_F(SkillCastTest, ShortageTextsAreFilledByTheCheckedFiller) {
  ReportSkillShortage(kShortAg, 30, 5);
  // This comes at the same moment as the AG message and is still written, so the two-second
  // silence is kept for each kind by itself. The repeated line after it is the one that falls
  // silent.
  ReportSkillShortage(kShortEnergy, 120, 80);
  ReportSkillShortage(kShortEnergy, 120, 80);  // within 2 s: once only
  ReportSkillShortage(7, 1, 1);                 // no such kind
  EXPECT_EQ(services_.chat, (std::vector<std::string>{"4:AG insuficiente para a skill: precisa 30, você tem 5.",
                                                       "4:Energia insuficiente para a skill: precisa 120, você tem 80."}));
}

// ---- The cast routines of every base class -----------------------------------

// The requests a cast sends, as the server reads them: skills (0x19), area
// skills (0x1E, serial dropped), positions (0x15), the fist class's skill
// (0x4A, 0x4B) and item uses (0x26); stop moves are left out.
std::vector<Bytes> CastRequests(std::vector<Sent> sent) {
  std::vector<Bytes> out;
  for (const Sent& s : sent) {
    size_t size = 0;
    // The size cuts off what changes from cast to cast or does not matter to the rows, such as the
    // serial after the tenth byte of 0x1E. A shorter body is taken as it is. In the default
    // branch, continue leaves the switch and goes on with the next request, so unlisted heads
    // disappear from the result.
    switch (s.head) {
      case 0x19: size = 5; break;
      case 0x1E: size = 10; break;
      case 0x15: size = 3; break;
      case 0x4A: size = 6; break;
      case 0x4B: size = 5; break;
      case 0x26: size = 3; break;
      default: continue;
    }
    out.push_back(Bytes(s.body.begin(), s.body.begin() + static_cast<std::ptrdiff_t>(std::min(size, s.body.size()))));
  }
  return out;
}

class ClassCastTest : public SkillCastTest {
 public:
  void SetUp() override {
    SkillCastTest::SetUp();
    assets::BMD* body = assets::GetModel(world::MODEL_PLAYER);
    ASSERT_NE(body, nullptr);
    // The hero's actions are set only where the body model has a table for them, and this world
    // loads no models. 300 empty actions cover the numbers the rows expect, the highest being 255.
    // The model is shared by the program, so TearDown empties the table again.
    body->Actions.assign(300, assets::ModelAction{});
    body->NumActions = 300;
  }
  void TearDown() override {
    assets::BMD* body = assets::GetModel(world::MODEL_PLAYER);
    body->Actions.clear();
    body->NumActions = 0;
    SkillCastTest::TearDown();
  }
  // A short sword granting the skill in the first hand.
  void HoldSword(int grantedSkill) {
    assets::ITEM& sword = attribute_.equipment[0];
    // The item is started afresh so that no skill of an earlier sword stays on it; with 0 the
    // sword then grants none. Type is group * 512 + number, here group 0 and number 1. The weapon
    // on the hero's figure is set as well, because it is a second record beside the equipment.
    sword = assets::ITEM{};
    sword.Type = 0 * 512 + 1;
    sword.Kind = 1;
    if (grantedSkill != 0) sword.AddSpecial(grantedSkill);
    hero_->Weapon[0].Type = static_cast<int16_t>(world::MODEL_ITEM + sword.Type);
  }
};

// The monster stands two cells east of the hero (facing 90°: byte 64, 63
// scaled by 255, 191 behind; cell offset 0xA8, point offset 0x8A).
TEST_F(ClassCastTest, EachBaseClassCastsItsSkillsWithTheirRequestAndAction) {
  constexpr uint8_t kKeyHigh = 0x03, kKeyLow = 0x84;  // the monster, key 900
  constexpr uint8_t kHeroHigh = kHeroKey >> 8, kHeroLow = kHeroKey & 0xFF;
  constexpr uint8_t X = kHeroCellX, Y = kHeroCellY;
  struct Row {
    const char* name;
    int baseClass, skill;
    // The distance is set against a range of 3 that every row gets: 2 is in range, while 5 and 6
    // are out of it. With 0 there is no monster at all, and the mouse is put on the ground beside
    // the hero instead.
    int monsterDx;  // 0: nothing pointed
    std::function<void(ClassCastTest&)> arrange;
    std::vector<Bytes> requests;
    int action;  // the hero's action afterwards; -1 not checked
    bool walks;
  };
  auto none = [](ClassCastTest&) {};
  class Party final : public world::ICharacterNeighbours {
   public:
    bool IsPartyMember(const CHARACTER& c) override { return c.Key == 700; }
  } party;
  world::SetCharacterNeighbours(&party);
  // The pointed character becomes the party member of key 700, a player.
  auto partyMember = [](ClassCastTest&) {
    // Only the key and the kind change; the character stays where the row placed it. The key 700
    // is what the fake party knows, and it appears in the requests as 0x02, 0xBC, because 2 * 256
    // + 188 = 700.
    CHARACTER& member = *world::GetCharacter(1);
    member.Key = 700;
    member.Object.Kind = 1;
  };
  // Skill numbers take two bytes, high byte first. The skills of class 6 are above 255, so 260 is
  // sent as 0x01, 0x04, and 261 as 0x01, 0x05. A row with action 1 afterwards says that the hero
  // never left his standing action, so the cast was refused or turned into a walk.
  const Row rows[] = {
      // Base class 0 (and 3 and 5): the party skill, the staff's spell, the dash.
      {"Class0PartySkillOnAMember", 0, 16, 2, partyMember, {{0x19, 0, 16, 0x02, 0xBC}}, -1, false},
      {"Class0PartySkillFarFromTheMemberWalks", 0, 16, 5, partyMember, {}, 1, true},
      {"Class0PartySkillWithoutAMemberOnItself", 0, 16, 2, none, {{0x19, 0, 16, kHeroHigh, kHeroLow}}, -1, false},
      {"Class0SiegeSkill73WithAStaff", 0, 73, 2,
       [](ClassCastTest& t) {
         // Three things must come together for this skill: a staff on the hero's figure, world 30
         // and a running battle. The two rows after this one leave out the staff and the siege in
         // turn, and each of them then sends nothing.
         t.hero_->Weapon[0].Type = static_cast<int16_t>(world::MODEL_ITEM + 5 * 512);
         world::GetMapManager().WorldActive = 30;
         world::SetSiegeBattleState(true);
       },
       {{0x19, 0, 73, kKeyHigh, kKeyLow}}, 138, false},
      {"Class0SiegeSkill73WithoutAStaff", 0, 73, 2,
       [](ClassCastTest&) {
         world::GetMapManager().WorldActive = 30;
         world::SetSiegeBattleState(true);
       },
       {}, 1, false},
      {"Class0SiegeSkill73OutsideTheSiege", 0, 73, 2,
       [](ClassCastTest& t) { t.hero_->Weapon[0].Type = static_cast<int16_t>(world::MODEL_ITEM + 5 * 512); }, {}, 1,
       false},
      {"Class0Skill76Dash", 0, 76, 2, none, {{0x1E, 0, 76, X, Y, 64, 0, 0x8A, kKeyHigh, kKeyLow}}, -1, false},
      // Base class 3 runs the weapon routine, then the spell routine.
      {"Class3WeaponSkill", 3, 41, 2, none, {{0x1E, 0, 41, X, Y, 64, 0, 0, kKeyHigh, kKeyLow}}, 65, false},
      {"Class3Spell", 3, 1, 2, none, {{0x19, 0, 1, kKeyHigh, kKeyLow}}, -1, false},
      {"Class3SpellWithACooldownPassesItsGateOnce", 3, 1, 2,
       [](ClassCastTest&) { assets::SkillAttributeTable()[1].Bytes[44] = 100; },  // 100 ms
       {{0x19, 0, 1, kKeyHigh, kKeyLow}}, -1, false},
      // Base class 1: the sword's skill, the area skills, mounts and the safe zone.
      {"Class1SwordSkillLungesToTheTarget", 1, 19, 2, [](ClassCastTest& t) { t.HoldSword(19); },
       {{0x19, 0, 19, kKeyHigh, kKeyLow}, {0x15, X + 2, Y}}, 41, false},
      {"Class1SwordSkillOutOfRangeWalks", 1, 19, 6, [](ClassCastTest& t) { t.HoldSword(19); }, {}, 1, true},
      {"Class1SwordWithoutTheSkill", 1, 19, 2, [](ClassCastTest& t) { t.HoldSword(0); }, {}, 1, false},
      {"Class1Skill41FromTheHero", 1, 41, 2, none, {{0x1E, 0, 41, X, Y, 64, 0, 0, kKeyHigh, kKeyLow}}, 65, false},
      {"Class1Skill42InRange", 1, 42, 2, none, {{0x1E, 0, 42, X, Y, 64, 0xA8, 3, kKeyHigh, kKeyLow}}, 66, false},
      {"Class1Skill42OutOfRange", 1, 42, 5, none, {}, 1, false},
      {"Class1Skill78OnFoot", 1, 78, 2, [](ClassCastTest& t) { t.HoldSword(78); }, {{0x1E, 0, 78, X, Y, 64, 0xA8, 3, kKeyHigh, kKeyLow}}, 80, false},
      {"Class1Skill78OnHelper37", 1, 78, 2,
       [](ClassCastTest& t) {
         t.HoldSword(78);
         // The mount decides the action and not the request: on foot the hero takes action 80,
         // with this helper 92 and with type 7963 action 82, while the bytes sent are the same in
         // all three rows.
         t.hero_->Helper.Type = 7997;
       },
       {{0x1E, 0, 78, X, Y, 64, 0xA8, 3, kKeyHigh, kKeyLow}}, 92, false},
      {"Class1Skill78WithACooldownPassesItsGateOnce", 1, 78, 2,
       [](ClassCastTest& t) {
         t.HoldSword(78);
         // A cooldown of 100 ms is noted when the skill passes its gate. If the same press asked
         // the gate twice, the second time would find the skill just used and refuse it. The rows
         // with a cooldown therefore expect the same request as the ones without.
         assets::SkillAttributeTable()[78].Bytes[44] = 100;
       },
       {{0x1E, 0, 78, X, Y, 64, 0xA8, 3, kKeyHigh, kKeyLow}}, 80, false},
      {"Class1Skill78OnAnotherMount", 1, 78, 2,
       [](ClassCastTest& t) {
         t.HoldSword(78);
         t.hero_->Helper.Type = 7963;
       },
       {{0x1E, 0, 78, X, Y, 64, 0xA8, 3, kKeyHigh, kKeyLow}}, 82, false},
      {"Class1Skill62OnFoot", 1, 62, 2, none, {}, 1, false},
      {"Class1Skill62OnMountKind6", 1, 62, 2,
       [](ClassCastTest& t) {
         t.hero_->Object.MountKind = 6;
         t.attribute_.equipment[8].Durability = 50;
       },
       {{0x1E, 0, 62, X, Y, 0, 0xA8, 5, kKeyHigh, kKeyLow}}, 87, false},  // unturned; the mount adds 2 cells
      {"Class1SafeZone", 1, 41, 2, [](ClassCastTest& t) { t.hero_->SafeZone = 1; }, {}, 1, false},
      {"Class1Skill48OnItself", 1, 48, 0, none, {{0x19, 0, 48, kHeroHigh, kHeroLow}}, 67, false},
      // Base class 4 needs the skill's command.
      {"Class4WithoutTheCommand", 4, 64, 0,
       [](ClassCastTest&) { assets::SkillAttributeTable()[64].Bytes[52] = 30; }, {}, 1, false},
      {"Class4WithTheCommand", 4, 64, 0,
       [](ClassCastTest& t) {
         assets::SkillAttributeTable()[64].Bytes[52] = 30;
         t.attribute_.charisma = 30;
       },
       {{0x19, 0, 64, kHeroHigh, kHeroLow}}, 1, false},
      // Base class 2: the hand item's skill through the bow routine, heals and buffs.
      {"Class2HandSkill", 2, 19, 2, [](ClassCastTest& t) { t.HoldSword(19); },
       {{0x1E, 0, 19, X, Y, 64, 0, 0, kKeyHigh, kKeyLow}}, -1, false},
      {"Class2HandSkillOutOfRangeWalks", 2, 19, 5, [](ClassCastTest& t) { t.HoldSword(19); }, {}, 1, true},
      {"Class2HandSkillWithACooldownOutOfRangeWalks", 2, 19, 5,
       [](ClassCastTest& t) {
         t.HoldSword(19);
         assets::SkillAttributeTable()[19].Bytes[44] = 100;
       },
       {}, 1, true},
      {"Class2HealOnItself", 2, 26, 0, none, {{0x19, 0, 26, kHeroHigh, kHeroLow}}, -1, false},
      {"Class2HealOnAFarMonsterWalksNowhere", 2, 26, 5, none, {}, 1, false},
      {"Class2HealOnAFarPlayerWalksUp", 2, 26, 5, [](ClassCastTest&) { world::GetCharacter(1)->Object.Kind = 1; }, {},
       1, true},
      {"Class2SelfBuff", 2, 30, 0, none, {{0x19, 0, 30, kHeroHigh, kHeroLow}}, -1, false},
      {"Class2SelfBuffRefusedInWorld10", 2, 30, 0,
       [](ClassCastTest&) { world::GetMapManager().WorldActive = 10; }, {}, 1, false},
      {"Class2Skill77OnFoot", 2, 77, 0, none, {{0x19, 0, 77, kHeroHigh, kHeroLow}}, 228, false},
      {"Class2Skill77UnderBuff6", 2, 77, 0, [](ClassCastTest& t) { t.hero_->Object.Buffs.RegisterBuff(6); }, {}, 1,
       false},
      // Base class 5: the mount-dependent skills.
      {"Class5Skill221OnFoot", 5, 221, 2, none, {{0x1E, 0, 221, X, Y, 64, 0, 0, 0xFF, 0xFF}}, 156, false},
      {"Class5Skill221OnHelper37", 5, 221, 2, [](ClassCastTest& t) { t.hero_->Helper.Type = 7997; },
       {{0x1E, 0, 221, X, Y, 64, 0, 0, 0xFF, 0xFF}}, 159, false},
      {"Class5Skill221InASafeZone", 5, 221, 2, [](ClassCastTest& t) { t.hero_->SafeZone = 1; }, {}, 1, false},
      {"Class5Skill214AtTheTargetsCell", 5, 214, 2, none,
       {{0x1E, 0, 214, X + 2, Y, 64, 0, 0, kKeyHigh, kKeyLow}}, 168, false},
      {"Class5Skill214OutOfRangeWalks", 5, 214, 6, none, {}, 1, true},
      {"Class5Skill457HasNoRow", 5, 457, 2, none, {}, 1, false},
      {"Class5SummonGoesToTheSummonSystem", 5, 223, 2, [](ClassCastTest&) { RegisterHeroSummonCast(); },
       {{0x1E, 0, 223, X + 2, Y, 0, 0, 0, 0, 0}}, -1, false},
      {"Class5Skill217WithoutAPlayerOnItself", 5, 217, 2, none, {{0x19, 0, 217, kHeroHigh, kHeroLow}}, 156, false},
      {"Class5Skill230", 5, 230, 2, none, {{0x1E, 0, 230, X, Y, 63, 0xA8, 191, kKeyHigh, kKeyLow}}, 185, false},
      // Base class 6: the combos.
      {"Class6Skill260LungesShortOfTheTarget", 6, 260, 2, none,
       {{0x19, 0x01, 0x04, kKeyHigh, kKeyLow}, {0x15, X + 1, Y}}, 247, false},
      {"Class6Skill261", 6, 261, 2, none, {{0x4A, 0x01, 0x05, 0, kKeyHigh, kKeyLow}}, 248, false},
      {"Class6Skill261OutOfRangeWalks", 6, 261, 6, none, {}, 1, true},
      {"Class6Skill266OnItself", 6, 266, 0, none, {{0x19, 0x01, 0x0A, kHeroHigh, kHeroLow}}, 255, false},
      // The summons, after any class's routine.
      {"Summon68OnTheMonster", 4, 68, 2, none, {{0x19, 0, 68, kKeyHigh, kKeyLow}}, 139, false},
      {"Summon68WithACooldownPassesItsGateOnce", 2, 68, 2,
       [](ClassCastTest&) { assets::SkillAttributeTable()[68].Bytes[44] = 100; },
       {{0x19, 0, 68, kKeyHigh, kKeyLow}}, 139, false},
      {"Summon70OnAMonsterSendsNothing", 4, 70, 2, none, {}, 1, false},
      {"Summon70WithNothingPointedOnTheHero", 4, 70, 0, none, {{0x19, 0, 70, kHeroHigh, kHeroLow}}, 67, false},
      {"Summon70OnHelper4", 4, 70, 0, [](ClassCastTest& t) { t.hero_->Helper.Type = 7964; },
       {{0x19, 0, 70, kHeroHigh, kHeroLow}}, 86, false},
      {"Summon67Area", 4, 67, 2, none, {{0x1E, 0, 67, X, Y, 64, 0xA8, 0x8A, kKeyHigh, kKeyLow}}, 67, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ResetWorld();
    Arrange();
    hero_->Class = static_cast<uint8_t>(r.baseClass);
    SetSkill(r.skill, 3, 5);
    attribute_.skills[0] = r.skill;
    if (r.monsterDx != 0) {
      Character(1, 2, kHeroCellX + r.monsterDx, kHeroCellY, 900);
      HeroControl().PointedCharacter = 1;
    } else {
      services_.ground[0] = CellCentre(kHeroCellX + 1);  // the mouse on the ground beside the hero
      services_.ground[1] = CellCentre(kHeroCellY);
    }
    // Rows with a cooldown or a wait between casts would otherwise depend on the row before them,
    // since the clock does not move in this test. The generator is forced to 0 next, which keeps
    // anything drawn during a cast the same from run to run.
    hero_->Object.LastSkillTime = 0;  // no skill used lately
    client::GameRandom().Force(0);
    // The row's own step comes after the common setting, so it can overrule the skill's record,
    // the hand or the world. It comes before the press, because the cast reads all of these in the
    // call that follows.
    r.arrange(*this);
    RightClick();
    HeroControlServices().UseSkillByMouse(*hero_);
    client::GameRandom().Release();
    EXPECT_EQ(CastRequests(SentRequests()), r.requests);
    if (r.action >= 0) {
      EXPECT_EQ(hero_->Object.CurrentAction, r.action);
    }
    EXPECT_EQ(hero_->ArrivalAction == kPendingSkill, r.walks);
    // The skill table is global and SetSkill rewrites only range and mana, so each cooldown and
    // command that a row may have set is put back to 0 by hand. A new row that writes another
    // skill's byte needs its own line here. The hand, mount, helper and siege state follow for the
    // same reason.
    assets::SkillAttributeTable()[64].Bytes[52] = 0;
    assets::SkillAttributeTable()[1].Bytes[44] = 0;
    assets::SkillAttributeTable()[19].Bytes[44] = 0;
    assets::SkillAttributeTable()[68].Bytes[44] = 0;
    assets::SkillAttributeTable()[78].Bytes[44] = 0;
    attribute_.skill_delay[0] = 0;
    attribute_.equipment[0] = assets::ITEM{};
    attribute_.equipment[8] = assets::ITEM{};
    hero_->Helper.Type = 0;
    hero_->Object.MountKind = 0;
    hero_->Weapon[0].Type = 0;
    world::SetSiegeBattleState(false);
    world::SetSummonHeroCastStep(nullptr);
  }
  world::SetCharacterNeighbours(nullptr);
}

TEST_F(ClassCastTest, AWeaponClassHeroShortOfManaAndEnergySeesBothMessages) {
  hero_->Class = 1;
  SetSkill(41, 3, 20);
  uint8_t* bytes = assets::SkillAttributeTable()[41].Bytes;
  bytes[32] = 20;  // an energy requirement of 40 (level 20 × factor 25 × 0.04 + 20)
  bytes[48] = 25;
  attribute_.skills[0] = 41;
  attribute_.mana = 5;
  attribute_.energy = 10;
  // The routine is called directly, without the press, so the drinking of potions and other steps
  // of the mouse path stay out. Mana is 5 of 20 and energy 10 of 40; a routine that stopped at the
  // first shortage would write only one of the two lines.
  CastClass134Skill(*hero_, 41, 3.0f);
  EXPECT_EQ(services_.chat,
            (std::vector<std::string>{"4:Mana insuficiente para a skill: precisa 20, você tem 5.",
                                      "4:Energia insuficiente para a skill: precisa 40, você tem 10."}));
  EXPECT_TRUE(CastRequests(SentRequests()).empty());
}

// The dash (256) at a pointed monster in reach: three glows on the hero and
// two streaks owned by the monster, turned toward it; out of reach, nothing.
TEST_F(ClassCastTest, TheDashPlaysItsCastEffectTowardItsTarget) {
  for (const int dx : {2, 6}) {
    SCOPED_TRACE(dx);
    ResetWorld();
    Arrange();
    test::RecordingEffectSpawner effects;
    hero_->Class = 1;
    SetSkill(256, 3, 5);
    attribute_.skills[0] = 256;
    CHARACTER& monster = Character(1, 2, kHeroCellX + dx, kHeroCellY, 900);
    HeroControl().PointedCharacter = 1;
    RightClick();
    HeroControlServices().UseSkillByMouse(*hero_);
    // Six cells are out of the range of 3. The effects must then be missing altogether, and the
    // rest of the round, which reads them one by one, is skipped.
    if (dx == 6) {
      EXPECT_EQ(effects.Count(test::SpawnRecord::kEffect, 32119), 0);
      EXPECT_EQ(effects.Count(test::SpawnRecord::kEffect, 522), 0);
      continue;
    }
    EXPECT_EQ(effects.Owners(test::SpawnRecord::kEffect, 32119, 3),
              std::vector<world::OBJECT*>(3, &hero_->Object));
    EXPECT_EQ(effects.Owners(test::SpawnRecord::kEffect, 522, 10),
              std::vector<world::OBJECT*>(2, &monster.Object));
    const float heading = world::CalcHeadingAngle(hero_->Object.Position, monster.Object.Position);
    int streak = 0;
    for (const test::SpawnRecord& r : effects.records) {
      if (r.type == 32119) {
        EXPECT_FLOAT_EQ(r.scale, 0.6f);
      }
      if (r.type != 522) continue;
      // The streaks are checked in the order they were made. The first has a turn of 0, a height
      // of 100 over the hero and scale 0.5; the second a turn of 60, a height of 130 and scale
      // 0.38. Both point along the same heading to the monster.
      EXPECT_FLOAT_EQ(r.angle[1], 60.0f * streak);
      EXPECT_FLOAT_EQ(r.angle[2], heading);
      EXPECT_FLOAT_EQ(r.position[2], hero_->Object.Position[2] + 100.0f + 30.0f * streak);
      EXPECT_FLOAT_EQ(r.scale, streak == 0 ? 0.5f : 0.38f);
      ++streak;
    }
    EXPECT_EQ(hero_->Movement, 0);
  }
}

TEST_F(ClassCastTest, AWeaponSkillOnAWalledOrFarLandingCellSendsNoPosition) {
  struct Case {
    const char* name;
    int skill, monsterType;
    uint16_t landingAttribute;
    std::vector<Bytes> positions;
  };
  // Skill 22 and monster type 277 land one cell past the target in the
  // hero's facing sector (90°: sector 2, one cell west of the target). The
  // landing cells' bits 0x20 and 0x40 keep the line of sight clear.
  const Case cases[] = {
      {"OnTheTarget", 19, 0, 0, {{0x15, kHeroCellX + 3, kHeroCellY}}},
      {"WalledTarget", 19, 0, 0x24, {}},
      {"Skill22Beyond", 22, 0, 0, {{0x15, kHeroCellX + 2, kHeroCellY}}},
      {"Type277Beyond", 19, 277, 0, {{0x15, kHeroCellX + 2, kHeroCellY}}},
      {"NoGroundBeyond", 22, 0, 0x48, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetWorld();
    Arrange();
    hero_->Class = 1;
    SetSkill(c.skill, 3, 5);
    attribute_.skills[0] = c.skill;
    HoldSword(c.skill);
    CHARACTER& monster = Character(1, 2, kHeroCellX + 3, kHeroCellY, 900);
    monster.MonsterIndex = static_cast<int16_t>(c.monsterType);
    HeroControl().PointedCharacter = 1;
    const bool beyond = c.skill == 22 || c.monsterType == 277;
    // The attribute goes on the cell where this row lands, two cells east for the rows that land
    // beside the target and three for the others. 0x24 is 0x20 with the wall bit 0x04, and 0x48 is
    // 0x40 with the bit 0x08 for missing ground. Only the position request disappears; the skill
    // itself is not compared here.
    world::Terrain().TerrainAttributes[static_cast<size_t>(
        world::GetTerrainIndex(kHeroCellX + (beyond ? 2 : 3), kHeroCellY))] = c.landingAttribute;
    RightClick();
    HeroControlServices().UseSkillByMouse(*hero_);
    std::vector<Bytes> positions;
    for (const Bytes& b : CastRequests(SentRequests()))
      if (b[0] == 0x15) positions.push_back(b);
    EXPECT_EQ(positions, c.positions);
    attribute_.equipment[0] = assets::ITEM{};
  }
}

TEST_F(ClassCastTest, APetSlotSendsTheDarkSpiritsCommandInsteadOfACast) {
  char spirit = 0;  // the hero counts as having its pet; the record is never read
  struct Case {
    const char* name;
    int slot;
    bool pet, buff18, pointed;
    std::vector<Bytes> requests;  // [0xA7, kind, command, key high, key low]
  };
  const Case cases[] = {
      {"Follow", 120, true, false, true, {{0xA7, 0, 0, 0xFF, 0xFF}}},
      {"AttackThePointedMonster", 123, true, false, true, {{0xA7, 0, 3, 0x03, 0x84}}},
      {"AttackWithNothingPointed", 123, true, false, false, {{0xA7, 0, 3, 0xFF, 0xFF}}},
      {"NoPet", 121, false, false, true, {}},
      {"Buff18HoldsThePet", 121, true, true, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetWorld();
    Arrange();
    hero_->Class = 1;
    // The command is the slot's distance from 120: slot 120 sends 0 and slot 123 sends 3. Only the
    // attack takes the pointed monster's key; follow sends 0xFFFF though a monster is pointed at,
    // and so does an attack with nothing under the pointer.
    hero_->CurrentSkillSlot = static_cast<uint8_t>(c.slot);
    attribute_.skills[c.slot] = 1;
    hero_->DarkSpirit = c.pet ? reinterpret_cast<world::CSPetDarkSpirit*>(&spirit) : nullptr;
    if (c.buff18) hero_->Object.Buffs.RegisterBuff(18);
    if (c.pointed) {
      Character(1, 2, kHeroCellX + 2, kHeroCellY, 900);
      HeroControl().PointedCharacter = 1;
    }
    RightClick();
    HeroControlServices().UseSkillByMouse(*hero_);
    std::vector<Bytes> requests;
    for (const Sent& sent : SentRequests())
      if (sent.head == 0xA7) requests.push_back(sent.body);
    EXPECT_EQ(requests, c.requests);
    if (!c.requests.empty()) {
      EXPECT_EQ(client::RightButtonDown, 0) << "the press is spent";
    }
    // The pointer leads to a local variable of this test and is no real pet. It has to be off the
    // hero before the pool is reset or the test ends, so that nothing treats it as a record.
    hero_->DarkSpirit = nullptr;
  }
}

TEST_F(ClassCastTest, OnArrivalThePendingSkillGoesToItsRoutineOrWalksOn) {
  struct Case {
    const char* name;
    int baseClass, skill, monsterDx;
    uint16_t blockingAttribute;  // on the cell between the hero and the monster
    std::vector<Bytes> requests;
    bool walks;
  };
  const Case cases[] = {
      {"WeaponSkill", 1, 19, 2, 0, {{0x19, 0, 19, 0x03, 0x84}, {0x15, kHeroCellX + 2, kHeroCellY}}, false},
      {"TargetSkill", 2, 26, 2, 0, {{0x19, 0, 26, 0x03, 0x84}}, false},
      {"TargetSkillBehindAWall", 2, 26, 2, 0x04, {}, false},
      {"ComboSkill", 6, 261, 2, 0, {{0x4A, 0x01, 0x05, 0, 0x03, 0x84}}, false},
      {"ComboSkillBehindAWallWalksAround", 6, 261, 2, 0x04, {}, true},
      {"StillOutOfRangeWalksOn", 1, 19, 6, 0, {}, true},
      {"NoRoutineForTheSkill", 1, 99, 2, 0, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetWorld();
    Arrange();
    hero_->Class = static_cast<uint8_t>(c.baseClass);
    SetSkill(c.skill, 3, 5);
    attribute_.skills[0] = c.skill;
    Character(1, 2, kHeroCellX + c.monsterDx, kHeroCellY, 900);
    // For the monster two cells away this is the only cell between it and the hero. With the wall
    // bit on it the heal sends nothing and ends there, while the combo skill starts another walk.
    // The same cell at 0 lets both go out, so the sight line alone makes the difference.
    world::Terrain().TerrainAttributes[static_cast<size_t>(world::GetTerrainIndex(kHeroCellX + 1, kHeroCellY))] =
        c.blockingAttribute;
    // The waiting cast is written by hand, with the target's index 1 and its key 900, as a walk
    // would have left it. CastPendingSkill is then what the arrival would call, so the rows start
    // at the moment the hero has come to a stop.
    PendingCast() = PendingCastRecord{true, 0, 1, 900};
    HeroControlServices().CastPendingSkill(*hero_, hero_->Object);
    EXPECT_EQ(CastRequests(SentRequests()), c.requests);
    EXPECT_EQ(hero_->ArrivalAction == kPendingSkill, c.walks);
  }
}

TEST_F(ClassCastTest, ABowOrCrossbowNeedsItsAmmunitionWithDurabilityInTheSecondHand) {
  constexpr int kBow = 4 * 512 + 1, kCrossbow = 4 * 512 + 8, kArrows = 4 * 512 + 15, kBolts = 4 * 512 + 7,
                kQuiver = 4 * 512 + 30, kSword = 0 * 512 + 1;
  world::CGMItemMng& items = world::CGMItemMng::GetInstance();
  items.Clear();
  // The kinds, and not the type numbers, say what fits: 8 is a bow and takes 10, 9 is a crossbow
  // and takes 11, and 75 fits the bow as the shared quiver. The item table is global, so it is
  // emptied before and after. Fitting ammunition still has to have some durability left.
  items.GetItemAttribute(kBow).Kind = 8;
  items.GetItemAttribute(kCrossbow).Kind = 9;
  items.GetItemAttribute(kArrows).Kind = 10;
  items.GetItemAttribute(kBolts).Kind = 11;
  items.GetItemAttribute(kQuiver).Kind = 75;
  items.GetItemAttribute(kSword).Kind = 1;
  struct Case {
    const char* name;
    int first, second;
    uint8_t durability;
    bool has;
  };
  const Case cases[] = {
      {"NoRangedWeapon", kSword, -1, 0, true},
      {"BowWithArrows", kBow, kArrows, 20, true},
      {"BowWithSpentArrows", kBow, kArrows, 0, false},
      {"BowWithBolts", kBow, kBolts, 20, false},
      {"BowWithTheSharedQuiver", kBow, kQuiver, 5, true},
      {"CrossbowWithBolts", kCrossbow, kBolts, 1, true},
      {"CrossbowWithNothing", kCrossbow, -1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    attribute_.equipment[0].Type = static_cast<int16_t>(c.first);
    attribute_.equipment[1].Type = static_cast<int16_t>(c.second);
    attribute_.equipment[1].Durability = c.durability;
    EXPECT_EQ(HeroControlServices().HasRequiredAmmunition(), c.has);
  }
  // The battle royale's battle (its state byte 3, fresh) in its world needs no ammunition.
  attribute_.equipment[0].Type = kBow;
  attribute_.equipment[1].Type = -1;
  const struct {
    const char* name;
    int world;
    uint8_t state;
    double ageMs;
    bool has;
  } royale[] = {
      {"TheBattle", 190, 3, 0.0, true},
      {"ItsPreparation", 190, 2, 0.0, false},
      {"AnotherWorld", 1, 3, 0.0, false},
      {"AStaleState", 190, 3, 8000.0, false},
  };
  for (const auto& r : royale) {
    SCOPED_TRACE(r.name);
    test::BattleRoyaleFields fields;
    fields.stage = r.state;  // the state byte
    network::ResetBattleRoyaleState();
    ASSERT_TRUE(network::ReceiveBattleRoyaleState(test::MakeBattleRoyaleFrame(fields).data(), 50));
    // The state's age is made by moving the client tick after the frame was received. In the last
    // row it is 8000 ms old and no longer counts, though world and state byte are those of a
    // battle. The other rows change one of these two, and the bow without arrows is refused again.
    clock_.nowMs += r.ageMs;  // the client tick
    world::GetMapManager().WorldActive = r.world;
    EXPECT_EQ(HeroControlServices().HasRequiredAmmunition(), r.has);
  }
  network::ResetBattleRoyaleState();
  world::GetMapManager().WorldActive = 1;
  // The bow class's arrow skill 24 goes out only with the arrows.
  hero_->Class = 2;
  SetSkill(24, 3, 5);
  attribute_.skills[0] = 24;
  attribute_.equipment[0] = assets::ITEM{};
  attribute_.equipment[0].Type = kBow;
  attribute_.equipment[0].Kind = 8;
  attribute_.equipment[0].AddSpecial(24);
  Character(1, 2, kHeroCellX + 2, kHeroCellY, 900);
  HeroControl().PointedCharacter = 1;
  // With no durability the expected list stays empty, with 20 the skill goes out. The spent arrows
  // come first, so the second round also shows that the refusal left nothing behind that would
  // stop the next cast.
  for (const uint8_t durability : {0, 20}) {
    SCOPED_TRACE(static_cast<int>(durability));
    attribute_.equipment[1].Type = kArrows;
    attribute_.equipment[1].Durability = durability;
    RightClick();
    HeroControlServices().UseSkillByMouse(*hero_);
    std::vector<Bytes> expected;
    if (durability != 0) expected.push_back({0x1E, 0, 24, kHeroCellX, kHeroCellY, 64, 0, 0, 0x03, 0x84});
    EXPECT_EQ(CastRequests(SentRequests()), expected);
    // The hero may have taken up the action of the cast, and he can only cast from a free one. It
    // is set back so that each round starts from the same state.
    hero_->Object.CurrentAction = 1;
  }
  items.Clear();
}

// ---- Gates -----------------------------------------------------------------

class GateZonesTest : public HeroControlTest {
 protected:
  void SetUp() override {
    HeroControlTest::SetUp();
    assets::AllocateGameDataTables();
    client::SetXorMask3(test::TestXorMask3());
    // Gates: 0 an ordinary gate of level 100 in world 1 at 100..101 x 100..101,
    // leading to gate 1 (world 1); 45 a pet-refusing gate at 120; 50 a gate to
    // world 30 at 130 (its target 51 lies in world 30); 62 a wing gate at 140.
    std::vector<test::GateRow> rows(64);
    rows[0] = {1, 1, 100, 100, 101, 101, 1, 0, 100, 0};
    rows[1] = {0, 1, 90, 90, 90, 90, 0, 0, 0, 0};
    rows[45] = {1, 1, 120, 120, 120, 120, 1, 0, 0, 0};
    rows[50] = {1, 1, 130, 130, 130, 130, 51, 0, 0, 0};
    rows[51] = {0, 30, 10, 10, 10, 10, 0, 0, 0, 0};
    rows[62] = {1, 1, 140, 140, 140, 140, 1, 0, 20, 0};
    folder_.WriteFile("Data/Gate.bmd", test::WriteGateTable(rows, test::TestXorMask3()));
    // The file was written just now, so a path looked up earlier may still be remembered as
    // missing or as another folder's. The cache is emptied between writing and loading, and the
    // mask set above has to be the one the table was written with.
    client::data::ClearPathCache();
    assets::LoadGateTable("Data\\Gate.bmd");
    // The text holds more conversions than the caller has values for. The level test expects the
    // %d to be filled and the rest to come out as plain text, so handing this text to an ordinary
    // formatting call would break it.
    text::SetGlobalText(350, "Nivel %d %s%n");
    text::SetGlobalText(261, "Sem animal");
    text::SetGlobalText(263, "Sem asas");
  }
  void StandOn(int x, int y) {
    hero_->PositionX = x;
    hero_->PositionY = y;
  }
  std::vector<int> GateMoves() {
    std::vector<int> gates;
    // The gate's number is read from the bytes 2 and 3, low byte first, the other way round than
    // the keys of the skill requests. The length is tested because other requests may share the
    // head and be shorter.
    for (const Sent& s : SentRequests())
      if (s.head == 0x1C && s.body.size() >= 4) gates.push_back(s.body[2] | s.body[3] << 8);
    return gates;
  }
};

TEST_F(GateZonesTest, StandingStillInAnEntranceMovesOnceThroughIt) {
  attribute_.level = 150;
  // The entrance covers 100 to 101 in both directions and this is its last column, so the border
  // cells belong to it. Level 150 is above the gate's 100, which leaves walking as the only thing
  // that can hold the move back.
  StandOn(101, 100);
  hero_->Movement = 1;
  CheckGateZones();
  EXPECT_TRUE(GateMoves().empty()) << "not while the hero walks";
  hero_->Movement = 0;
  HeroControl().PointedCharacter = 3;
  CheckGateZones();
  EXPECT_EQ(GateMoves(), std::vector<int>{0});
  EXPECT_EQ(HeroControl().WarpWaitFrames, kWarpWaitForServer);
  EXPECT_EQ(HeroControl().PointedCharacter, -1);
  for (int i = 0; i < 5; ++i) CheckGateZones();
  EXPECT_TRUE(GateMoves().empty()) << "one move per entry";
}

TEST_F(GateZonesTest, TheLevelRuleTakesTwoThirdsForTheLaterClassesAndItsTextIsFilledSafely) {
  struct LevelCase {
    const char* name;
    int baseClass, level;
    bool taken;
  };
  // For a gate of level 100 two thirds are 66 in whole numbers, so a hero of class 3 passes at
  // exactly 66. A hero of class 1 with the same level is refused and passes at 100, which shows
  // that the limit itself is enough in both cases.
  const LevelCase cases[] = {{"Class3NeedsTwoThirds", 3, 66, true},
                             {"Class1NeedsTheWholeLevel", 1, 66, false},
                             {"Class1AtTheLevel", 1, 100, true}};
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(c.name);
    CleanWorld();
    ResetWorld();
    ResetGateMoveState();
    hero_->Class = static_cast<uint8_t>(c.baseClass);
    attribute_.level = static_cast<uint16_t>(c.level);
    StandOn(100, 100);
    CheckGateZones();
    EXPECT_EQ(GateMoves().size(), c.taken ? 1u : 0u);
    if (!c.taken) {
      EXPECT_EQ(HeroControl().WarpWaitFrames, kGateRefusalWaitFrames);
      // Only the number is filled in; the other conversions print as they stand.
      EXPECT_EQ(services_.chat, std::vector<std::string>{"4:Nivel 100 %s%n"});
    }
  }
}

TEST_F(GateZonesTest, PetAndWingRefusalsAreWrittenAtMostOncePer50Frames) {
  attribute_.equipment[8].Type = 6658;
  StandOn(120, 120);
  // Sixty frames hold the first message and one more after fifty frames, so two lines are
  // expected. Forty-nine frames or fewer would show one, and more than a hundred would show a
  // third.
  for (int frame = 0; frame < 60; ++frame) CheckGateZones();
  EXPECT_EQ(services_.chat, (std::vector<std::string>{"4:Sem animal", "4:Sem animal"}));
  EXPECT_TRUE(GateMoves().empty());

  services_.chat.clear();
  // The pause between the messages is part of the gate state. Without this reset the first lines
  // of the second gate would wait out what the first one had left. The pet is also taken out of
  // the slot, and level 10 is under this gate's 20, so both of its texts appear together.
  ResetGateMoveState();
  attribute_.equipment[8].Type = -1;
  attribute_.level = 10;
  StandOn(140, 140);
  for (int frame = 0; frame < 60; ++frame) CheckGateZones();
  EXPECT_EQ(services_.chat, (std::vector<std::string>{"4:Sem asas", "4:Nivel 20 %s%n", "4:Sem asas", "4:Nivel 20 %s%n"}));
}

TEST_F(GateZonesTest, AMoveToWorld30SavesTheOptionsAndMacrosFirst) {
  StandOn(130, 130);
  // Gate 50 itself lies in world 1; that the move leads to world 30 follows only from its target,
  // gate 51. The options are saved exactly once for the one move that is sent.
  CheckGateZones();
  EXPECT_EQ(GateMoves(), std::vector<int>{50});
  EXPECT_EQ(services_.saves, 1);
}

TEST_F(GateZonesTest, ASecondGateMoveWaitsForTheFirstToBeAnswered) {
  attribute_.level = 150;
  StandOn(100, 100);
  CheckGateZones();
  EXPECT_EQ(GateMoves(), std::vector<int>{0});
  // The wait for the server would also keep the second move back. It is set to 0 by hand so that
  // only the memory of the unanswered move is left to do so.
  HeroControl().WarpWaitFrames = 0;
  CheckGateZones();
  EXPECT_TRUE(GateMoves().empty()) << "the first move is still pending";
}

// In a temple world the holy item's statue and the hero's own storage start
// the bar instead of a conversation; a storage wants the hero to carry the
// item, the other team's storage does nothing, and a second talk while a
// bar runs does nothing.
TEST_F(HeroTalkBoxTest, TheTemplesHolyItemNpcsRunTheBarInsteadOfTalking) {
  text::SetGlobalText(ui::kHolyItemTakeText, "taking");
  text::SetGlobalText(ui::kHolyItemSaveText, "storing");
  text::SetGlobalText(2092, "not carrying");
  ui::CNewUISystem::Destroy();
  // The order matters: the event windows are registered before the window system is created, and
  // only then is the main scene's interface loaded. The system is destroyed first so that one left
  // over from another test is not used again without these windows.
  ui::events::RegisterEventWindows();
  ui::CNewUISystem::Create();
  ASSERT_TRUE(ui::CNewUISystem::GetInstance()->LoadMainSceneInterface());
  ui::events::CNewUICursedTempleSystem* hud = ui::events::GetCursedTempleSystem();
  ASSERT_NE(hud, nullptr);
  world::TALVEN3A::CursedTemple& temple = world::GetCursedTemple();
  temple.Reset();
  temple.SetTalkPending(false);
  auto talkToType = [this](int type) {
    Character(2, 4, kHeroCellX + 1, kHeroCellY, 1100).MonsterIndex = static_cast<int16_t>(type);
    HeroControl().TalkNpc = 2;
    hero_->ArrivalAction = kPendingTalk;
    RunArrivalAction(*hero_, hero_->Object, 0);
  };
  // Gives the bar's text and the key of its NPC in one string, and an empty one when the top box
  // is missing or of another kind. A wrong text, a wrong NPC and no bar at all thus show up as
  // different failures.
  auto progressLine = [] {
    auto* box = dynamic_cast<ui::CCursedTempleProgressMsgBox*>(Boxes().GetTopBox());
    return box != nullptr && !box->Lines().empty() ? box->Lines()[0].text + "@" + std::to_string(box->NpcKey())
                                                   : std::string();
  };
  // Reading also empties the chat log, so each check sees only the lines since the last one. A
  // line left over from the storage without the item would otherwise show up in a later step.
  auto chat = [] {
    std::vector<std::string> out;
    for (const ui::ChatLine& line : ui::GetChatLogWindow()->Lines()) out.push_back(line.text);
    ui::GetChatLogWindow()->Clear();
    return out;
  };
  world::GetMapManager().WorldActive = 45;
  // The hero is in team 1, nobody carries the holy item.
  const uint8_t state[14] = {0xC1, 14, 0xBF, 0x01, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 1, 0};
  hud->SetGameInfo(state, sizeof state);

  talkToType(380);
  EXPECT_EQ(progressLine(), "taking@1100");
  EXPECT_TRUE(temple.IsTalkPending());
  talkToType(380);
  EXPECT_EQ(Boxes().OpenBoxes().size(), 1u) << "no second bar while one runs";
  EXPECT_TRUE(services_.talks.empty()) << "the bar talks when it is full";
  // The bar is taken away without ending, so the talk it was waiting to make never happens. The
  // pending mark does not go with it here and is cleared by hand; with it still set the next talk
  // would do nothing and the steps below would prove nothing.
  Boxes().DiscardMsgBox(Boxes().GetTopBox());
  temple.SetTalkPending(false);

  // Types 383 and 384 are the two storages, and for a hero of team 1 the second is his own. The
  // other team's stays silent altogether, while his own tells him that he carries nothing. Neither
  // of them may leave a talk pending, or the hero could not start the next bar.
  talkToType(383);
  EXPECT_TRUE(Boxes().IsEmpty()) << "the other team's storage";
  EXPECT_TRUE(chat().empty());
  EXPECT_FALSE(temple.IsTalkPending());

  talkToType(384);
  EXPECT_TRUE(Boxes().IsEmpty()) << "the own storage without the holy item";
  EXPECT_EQ(chat(), std::vector<std::string>{"not carrying"});
  EXPECT_FALSE(temple.IsTalkPending());

  // The holy item in the hero's bag makes the hero its carrier.
  const test::ItemBytes12 relic = test::MakeItemBytes(ui::events::kHolyItemType, 0, 1);
  ui::CNewUIMyInventory* inventory = ui::GetMyInventory();
  ASSERT_NE(inventory, nullptr);
  inventory->InsertItem(0, relic.data());
  talkToType(384);
  EXPECT_EQ(progressLine(), "storing@1100");
  Boxes().DiscardMsgBox(Boxes().GetTopBox());
  // The item and the pending mark live in systems that outlast this step, so they are removed
  // before the last check in world 2. There the same NPC type has to lead to an ordinary talk,
  // recorded by the fake services, with no box open.
  inventory->DeleteItem(0);
  temple.Reset();
  temple.SetTalkPending(false);

  world::GetMapManager().WorldActive = 2;
  talkToType(380);
  EXPECT_TRUE(Boxes().IsEmpty());
  EXPECT_EQ(services_.talks, std::vector<int>{1100}) << "outside the temple the statue's type only talks";
  ui::CNewUISystem::Destroy();
}

}  // namespace hero_control_test
}  // namespace qx::game
