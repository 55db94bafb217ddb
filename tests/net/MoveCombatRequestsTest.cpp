// The movement and combat requests as the game server reads them (filter
// removed, enciphered ones deciphered), and the guards that keep them home.
#include "net/requests/MoveCombatRequests.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "net/GameConnection.h"
#include "net/answers/GamePacketDispatcher.h"
#include "net/requests/ActionRequestNeighbours.h"
#include "net/requests/RequestSubCodes.h"
#include "tests/net/RecordingMoveCombat.h"
#include "tests/net/RecordingWorldPopulation.h"
#include "tests/net/SentRequestCapture.h"
#include "tools/writers/MoveCombatFrameWriter.h"
#include "tests/net/WorldEntryFixture.h"
#include "world/CharacterLookup.h"
#include "world/RuntimeSystems.h"
#include "world/TerrainGrid.h"

namespace qx::network {
namespace move_combat_requests_test {

using testing::Bytes;
using testing::RemoveRequestFilter;

// One captured request. The body is readable on either path; enciphered only tells which path it
// took.
struct SentRequest {
  bool enciphered = false;
  Bytes body;  // head and data, filter removed
};

// Gives each test character slot 0 as a freshly initialised hero, under a name that withholds
// nothing, and cleared request state. The base fixture is set up first and torn down last, so its
// capture outlives the hero's use.
class MoveCombatRequestTest : public testing::SentRequestTest {
 protected:
  void SetUp() override {
    SentRequestTest::SetUp();
    ResetMoveCombatRequestState();
    keptHero_ = world::Hero;
    world::Hero = world::GetCharacter(0);
    world::Hero->Initialize();
    SetHeroName("Ana");
  }
  void TearDown() override {
    g_wHeroKey = 0;
    // Done while world::Hero still points at the test's character; after the next line it would
    // wipe the kept hero instead.
    world::Hero->Initialize();
    world::Hero = keptHero_;
    ResetMoveCombatRequestState();
    SentRequestTest::TearDown();
  }

  void SetHeroName(const char* name) {
    // Clearing the whole field first leaves no tail of a longer earlier name, and copying at most
    // size - 1 characters keeps the last byte zero, so an overlong name is cut but still
    // terminated.
    std::memset(world::Hero->Name, 0, sizeof(world::Hero->Name));
    std::strncpy(world::Hero->Name, name, sizeof(world::Hero->Name) - 1);
  }

  // Takes the frames captured since the last call, so a later call in the same test counts only
  // newer requests.
  std::vector<SentRequest> Sent() {
    std::vector<SentRequest> out;
    for (const test::PeerFrame& frame : TakeSentFrames()) {
      // EXPECT, because gtest's ASSERT macros need a function that returns void. An unreadable
      // frame is reported and still counted.
      EXPECT_TRUE(!frame.enciphered || frame.deciphered) << "an enciphered request the server cannot read";
      out.push_back({frame.enciphered, RemoveRequestFilter(frame.body, 3)});
    }
    return out;
  }

  world::CHARACTER* keptHero_ = nullptr;
};

struct RequestCase {
  const char* name;
  // Kept as a callable so that the request goes out inside the loop, after the state is reset and
  // the send serial noted.
  std::function<void()> send;
  bool enciphered;
  Bytes body;
};

TEST_F(MoveCombatRequestTest, EachRequestCarriesItsFieldsOnItsPath) {
  // The path starts at (10,10), which is why the move bodies below begin with 10, 10 after the
  // head. Its first nine steps have the directions 2, 3, 5, 6, 7, 1, 1, 2, 3, and from there it
  // runs straight on in direction 3.
  static const uint8_t kPathX[20] = {10, 11, 12, 12, 11, 10, 10, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
  static const uint8_t kPathY[20] = {10, 9, 9, 10, 11, 11, 10, 9, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8};
  static const uint16_t kSevenKeys[7] = {1, 2, 3, 4, 5, 6, 7};
  // A move body is the head, the start cell, one byte with the final direction above the step
  // count, then the steps, two to a byte, first one high, with a zero nibble filling an odd end.
  // So steps 2, 3, 5 and final direction 5 give 0x53, 0x23, 0x50. Two-byte keys and skill numbers
  // go high byte first, except in the two teleport requests.
  const RequestCase cases[] = {
      // Steps 1..3 are (1,-1) 2, (1,0) 3, (0,1) 5; the goal (12,11) is the last point's neighbour below: 5.
      {"ThreeStepPathPacksTwoNibblesPerByteAndTurnsToTheGoal",
       [] { SendRequestMove(7, 0.0f, 4, kPathX, kPathY, 12, 11); }, false, {0xD4, 10, 10, 0x53, 0x23, 0x50}},
      {"OnePointCarriesTheFacingAndNoSteps", [] { SendRequestMove(7, 90.0f, 1, kPathX, kPathY, 30, 30); }, false,
       {0xD4, 10, 10, 0x30}},
      // 14 points sent; the goal is the 14th point, so the final direction is the last step's (3).
      {"TwentyPointsSendFourteen", [] { SendRequestMove(7, 0.0f, 20, kPathX, kPathY, 99, 99); }, false,
       {0xD4, 10, 10, 0x3D, 0x23, 0x56, 0x71, 0x12, 0x33, 0x33, 0x30}},
      {"GoalTooFarTakesTheLastStep", [] { SendRequestMove(7, 0.0f, 2, kPathX, kPathY, 40, 40); }, false,
       {0xD4, 10, 10, 0x21, 0x20}},
      {"AttackAlwaysCarriesAction120", [] { SendRequestAttack(0x1234, 5); }, false, {0x11, 0x12, 0x34, 120, 5}},
      {"ActionPutsTheDirectionFirst", [] { SendRequestAction(167, 3); }, false, {0x18, 3, 167}},
      {"Position", [] { SendRequestPosition(130, 121); }, false, {0x15, 130, 121}},
      {"StandingCellIsThePositionOfTheCell", [] { SendStandingCell(201, 7); }, false, {0x15, 201, 7}},
      {"SkillIsEnciphered", [] { SendRequestSkill(0x0109, 0x0203); }, true, {0x19, 0x01, 0x09, 0x02, 0x03}},
      {"AreaSkillTakesAFreshSerial",
       [] {
         // From (40,41) to (43,39) the offset is 3 and -2; with 8 added to each it packs as 0xB6.
         // The body's last byte is the serial, 1 because the state has just been reset.
         uint8_t serial = 0;
         SendRequestAreaSkill(0x0120, 40, 41, 0x40, EncodeCellOffset(40, 41, 43, 39), 0xC0, 0xFFFF, &serial);
       },
       true, {0x1E, 0x01, 0x20, 40, 41, 0x40, 0xB6, 0xC0, 0xFF, 0xFF, 1}},
      {"AreaSkillWithoutAPlaceSendsSerialZero",
       [] { SendRequestAreaSkill(9, 1, 2, 3, 0, 0, 0x0005, nullptr); }, true,
       {0x1E, 0x00, 0x09, 1, 2, 3, 0, 0, 0x00, 0x05, 0}},
      {"SkillHitsListAtMostFiveTargets", [] { SendRequestSkillHits(0x0134, 50, 60, 7, kSevenKeys, 0x11); }, true,
       {0xDB, 0x01, 0x34, 50, 60, 1, 5, 0, 1, 0x11, 0, 2, 0x11, 0, 3, 0x11, 0, 4, 0x11, 0, 5, 0x11}},
      {"MonkEnciphered", [] { SendRequestMonkSkillEnciphered(0x0104, 0x0506); }, true,
       {0x4A, 0x01, 0x04, 0, 0x05, 0x06}},
      {"MonkPlain", [] { SendRequestMonkSkillPlain(0x0104, 0x0506); }, false, {0x4B, 0x01, 0x04, 0x05, 0x06}},
      {"CancelSkillNamesTheSkillAndTheHero", [] { SendRequestCancelSkill(0x017C, 0x0A0B); }, true,
       {0x1B, 0x01, 0x7C, 0x0A, 0x0B}},
      {"TeleportWarpNumberIsLittleEndian", [] { SendRequestTeleport(nullptr, 0x0102, 7, 8); }, true,
       {0x1C, kTeleportOwnByte, 0x02, 0x01, 7, 8}},
      {"TeleportACharacterKeyIsLittleEndian", [] { SendRequestTeleportCharacter(nullptr, 0x0304, 9, 10); }, true,
       {0xB0, 0x04, 0x03, 9, 10}},
      {"WarpDone", [] { SendRequestWarpDone(); }, false, {0xF3, kSubWarpDone}},
      {"RirUrazStatus", [] { SendRequestRirUrazStatus(); }, false, {0xBD, kSubRirUrazStatus}},
  };
  for (const RequestCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Restarts the skill serial. Without this the hits case would carry 2 instead of 1, since the
    // first area skill has already taken a serial.
    ResetMoveCombatRequestState();
    const uint8_t serialBefore = g_byPacketSerialSend;
    c.send();
    const std::vector<SentRequest> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].enciphered, c.enciphered);
    EXPECT_EQ(sent[0].body, c.body);
    // The cast keeps the difference right when the byte wraps: from 255 to 0 is -255, which
    // becomes 1.
    EXPECT_EQ(static_cast<uint8_t>(g_byPacketSerialSend - serialBefore), c.enciphered ? 1 : 0)
        << "only enciphered requests take a send serial";
  }
}

// The name is matched anywhere in the hero's name and with regard to case: two extra letters in
// front still withhold, while capitals or a missing last letter do not.
TEST_F(MoveCombatRequestTest, TheHiddenNameWithholdsOnlyTheCombatRequests) {
  struct NameCase {
    const char* name;
    size_t expectedFrames;
  };
  static const uint8_t kX[1] = {5};
  static const uint8_t kY[1] = {6};
  static const uint16_t kKeys[1] = {3};
  // Move, action, plain monk skill always go: 3 frames; attack, skill, area skill, hits, enciphered monk: 5 more.
  const NameCase names[] = {{"abhalvor", 3}, {"halvor", 3}, {"HALVOR", 8}, {"halvo", 8}, {"Ana", 8}};
  for (const NameCase& n : names) {
    SCOPED_TRACE(n.name);
    // The clock stands still in this test, so without the reset the skill sent under the fourth
    // name would fall into the repeat window opened under the third, and only 7 frames would go.
    ResetMoveCombatRequestState();
    SetHeroName(n.name);
    SendRequestMove(1, 0.0f, 1, kX, kY, 5, 6);
    SendRequestAttack(3, 1);
    SendRequestAction(120, 1);
    // The return value has to agree with the wire: nonzero when the skill went out, 0 when it was
    // withheld.
    EXPECT_EQ(SendRequestSkill(9, 3) != 0, n.expectedFrames == 8);
    SendRequestAreaSkill(9, 1, 1, 0, 0, 0, 3, nullptr);
    SendRequestSkillHits(9, 1, 1, 1, kKeys, 0);
    SendRequestMonkSkillEnciphered(260, 3);
    SendRequestMonkSkillPlain(260, 3);
    EXPECT_EQ(Sent().size(), n.expectedFrames);
  }
}

// The window includes its end: a gap of 200 ms is still dropped and 201 ms goes. A negative gap
// counts as inside, so a clock that steps back does not open the window.
TEST_F(MoveCombatRequestTest, TheSkillRepeatWindowDropsASecondSkillButNotTheExemptOnes) {
  struct RepeatCase {
    const char* name;
    int skill;
    double secondAfterMs;
    size_t expectedFrames;
  };
  const RepeatCase cases[] = {
      {"Skill9At150msIsDropped", 9, 150.0, 1},   {"Skill9At200msIsDropped", 9, 200.0, 1},
      {"Skill9At201msGoes", 9, 201.0, 2},        {"AClockThatWentBackIsStillInTheWindow", 9, -150.0, 1},
      {"Skill40IsExempt", 40, 150.0, 2},         {"Skill559IsExempt", 559, 0.0, 2},
  };
  for (const RepeatCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetMoveCombatRequestState();
    // Each case starts from the same time, which can be earlier than the last send of the case
    // before. That would count as inside the window, so the reset above has to clear it.
    clock_.nowMs = 50000.0;
    SendRequestSkill(c.skill, 1);
    clock_.nowMs += c.secondAfterMs;
    SendRequestSkill(c.skill, 1);
    EXPECT_EQ(Sent().size(), c.expectedFrames);
  }
  // An exempt skill still moves the window: a plain skill right after it waits.
  ResetMoveCombatRequestState();
  // The clock reads 50000 here, because the last case added 0. Skill 40 goes at once, and skill 9
  // at 50100 returns 0, which leaves one frame.
  SendRequestSkill(40, 1);
  clock_.nowMs += 100.0;
  EXPECT_EQ(SendRequestSkill(9, 1), 0);
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(MoveCombatRequestTest, TheTeleportWaitsAfterAWarpAndWhileATeleportOrWarpCommandIsPending) {
  // Neither of the two answers, so a call that left the variable untouched would show.
  int sent = -1;
  SendRequestWarpDone();
  EXPECT_EQ(Sent().size(), 1u);
  clock_.nowMs += 2000.0;
  // Warp number 0 asks for a teleport inside the world, which sets the pending flag once it is
  // sent; warp 3 further down does not set it.
  SendRequestTeleport(&sent, 0, 10, 10);
  EXPECT_EQ(sent, 0) << "2 s after a warp";
  clock_.nowMs += 1000.0;
  SendRequestTeleport(&sent, 0, 10, 10);
  EXPECT_EQ(sent, 1) << "3 s after a warp";
  EXPECT_TRUE(IsTeleportPending()) << "a teleport inside the world waits for its answer";
  SendRequestTeleport(&sent, 0, 11, 11);
  EXPECT_EQ(sent, 0) << "while the first teleport is pending";
  SetTeleportPending(false);
  SetWarpCommandPending(true);
  SendRequestTeleport(&sent, 3, 0, 0);
  EXPECT_EQ(sent, 0) << "while the hero control's warp command is pending";
  SetWarpCommandPending(false);
  SendRequestTeleport(&sent, 3, 0, 0);
  EXPECT_EQ(sent, 1);
  EXPECT_FALSE(IsTeleportPending()) << "a warp sets no pending teleport";
  // The teleport at 53000 ms and warp 3. The three refused calls added no frame, and the warp-done
  // request was already taken above.
  EXPECT_EQ(Sent().size(), 2u);

  // Teleporting a character toggles the pending flag: the second call only clears it.
  SendRequestTeleportCharacter(&sent, 5, 1, 1);
  // The flag was clear, so this call sent its request and set the flag; the next one finds it set,
  // clears it and sends nothing.
  EXPECT_EQ(sent, 1);
  SendRequestTeleportCharacter(&sent, 5, 1, 1);
  EXPECT_EQ(sent, 0);
  EXPECT_FALSE(IsTeleportPending());
  EXPECT_EQ(Sent().size(), 1u);

  // The warp-done request clears the warp command.
  SetWarpCommandPending(true);
  SendRequestWarpDone();
  EXPECT_FALSE(IsWarpCommandPending());
}

// The cases run as one journey, so their order matters. The first goes from world 0 to 34; the
// second finds the hero already in 34, so the same answer brings no status request. The last has
// warp number 0 and gets no reply at all.
TEST_F(MoveCombatRequestTest, AWarpAnswerSendsItsRequestsInOrder) {
  test::RecordingWorldPopulation population;
  test::RecordingMoveCombat services;
  // Takes out an installed frame handler. A recorder like the one NetLinkTest sets would answer 1
  // without acting on the frame, and no request would follow.
  SetGamePacketHandler(nullptr);
  world::GetMapManager().WorldActive = 0;
  test::StandHeroInWorld(*world::Hero, 7);
  struct WarpCase {
    const char* name;
    uint16_t warp;
    uint8_t world;
    std::vector<Bytes> bodies;
  };
  const WarpCase cases[] = {
      {"IntoWorld34TheStatusRequestComesBeforeWarpDone", 5, 34,
       {{kRirUrazHead, kSubRirUrazStatus}, {kCharacterHead, kSubWarpDone}}},
      {"WithinTheSameWorldOnlyWarpDone", 5, 34, {{kCharacterHead, kSubWarpDone}}},
      {"IntoAnotherWorldOnlyWarpDone", 6, 2, {{kCharacterHead, kSubWarpDone}}},
      {"ATeleportInsideTheWorldSendsNothing", 0, 2, {}},
  };
  for (const WarpCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes frame = test::MakeTeleportAnswer(c.warp, c.world, 50, 50, 1);
    // frame[2] is the head, which follows the marker and the length byte.
    ASSERT_EQ(DispatchGamePacket(frame[2], frame.data(), static_cast<int>(frame.size()), false), 1);
    std::vector<Bytes> bodies;
    for (const SentRequest& sent : Sent()) bodies.push_back(sent.body);
    EXPECT_EQ(bodies, c.bodies);
  }
  world::GetMapManager().WorldActive = -1;
}

TEST_F(MoveCombatRequestTest, TheCharactersActionRequestLeavesThroughTheGameLink) {
  RegisterActionRequestNeighbours();
  world::CharacterNeighbours().SendRequestAction(233, 6);
  // Unregistered before the checks, because a failing ASSERT leaves the function at once and would
  // pass the registration on to later tests.
  world::SetCharacterNeighbours(nullptr);
  const std::vector<SentRequest> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // The call takes the action and then the direction; the body has them the other way round.
  EXPECT_EQ(sent[0].body, (Bytes{kActionRequestHead, 6, 233}));
}

// The scene rules of the character code (safe-zone stances, the water
// worlds' flight, the selection scene's showcase) ask the neighbours which
// scene runs; the main scene's frames stamp each spawn.
int g_neighbourScene = 0;
// At namespace scope, like g_neighbourScene, so that the captureless lambdas below can read it
// while the test changes it.
uint32_t g_neighbourFrames = 0;

TEST_F(MoveCombatRequestTest, TheCharactersNeighboursAnswerTheCurrentSceneAndTheMainScenesFrames) {
  world::SetTerrainSceneSource([] { return g_neighbourScene; });
  SetMainSceneFrameCounterReader([] { return g_neighbourFrames; });
  // The null neighbours have to come first, since the registration of the second pass stays in
  // force until the end of the test. Both must take the scene from the terrain's scene source.
  for (const bool registered : {false, true}) {
    SCOPED_TRACE(registered ? "the client's neighbours" : "the null neighbours");
    if (registered) RegisterActionRequestNeighbours();
    for (const int scene : {2, 4, 5}) {
      g_neighbourScene = scene;
      EXPECT_EQ(world::CharacterNeighbours().SceneId(), scene);
    }
  }
  g_neighbourFrames = 7712;
  EXPECT_EQ(world::CharacterNeighbours().MainSceneFrameCounter(), 7712u);
  world::SetCharacterNeighbours(nullptr);
  SetMainSceneFrameCounterReader(nullptr);
  world::SetTerrainSceneSource(nullptr);
}

// A plain TEST, because these rules need no link, hero or clock, only a reset serial counter.
TEST(MoveCombatRequestRules, SerialCountsToFiftyThenOneAndCellsAndDirectionsEncode) {
  ResetMoveCombatRequestState();
  uint8_t place = 0;
  EXPECT_EQ(NextSkillSerial(nullptr), 0);
  // Each serial is both returned and stored at the place. A call without a place returns 0, a
  // value the running count skips when it starts over.
  for (int i = 1; i <= 50; ++i) EXPECT_EQ(NextSkillSerial(&place), i);
  EXPECT_EQ(place, 50);
  EXPECT_EQ(NextSkillSerial(nullptr), 0) << "without a place the counter stays";
  EXPECT_EQ(NextSkillSerial(&place), 1) << "after 50 comes 1";
  EXPECT_EQ(place, 1);

  // Each offset is clamped to -8..7 and raised by 8, with x in the high nibble and y in the low
  // one. No offset gives 0x88; 20 and -10 become 7 and -8, so 0xF0.
  EXPECT_EQ(EncodeCellOffset(10, 10, 10, 10), 0x88);
  EXPECT_EQ(EncodeCellOffset(10, 10, 30, 0), 0xF0) << "clamped to 7 and -8";
  EXPECT_EQ(EncodeCellOffset(30, 0, 10, 10), 0x0F);

  struct AngleCase {
    float degrees;
    int direction;
  };
  // The cases fit rounding to the nearest 45 degrees, with 0 degrees as direction 1 and a wrap
  // after 7: 44 rounds to 45 and gives 2, 338 rounds to 360 and gives 1 again. Negative angles and
  // full turns are folded in.
  for (const AngleCase& a : {AngleCase{0.0f, 1}, AngleCase{44.0f, 2}, AngleCase{90.0f, 3}, AngleCase{338.0f, 1},
                             AngleCase{315.0f, 0}, AngleCase{-45.0f, 0}, AngleCase{720.0f, 1}}) {
    EXPECT_EQ(DirectionOfAngle(a.degrees), a.direction) << a.degrees;
  }
  EXPECT_EQ(DirectionOfStep(1, 1), 4);
  // -1 marks a step that does not lead to a neighbouring cell, whether it is too long or stands
  // still.
  EXPECT_EQ(DirectionOfStep(2, 0), -1);
  EXPECT_EQ(DirectionOfStep(0, 0), -1);
}

}  // namespace move_combat_requests_test
}  // namespace qx::network
