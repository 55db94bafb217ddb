// The doppelganger event's answers (head 0xBF) through the game's helper and
// event services reach the client's windows: the entry answer locks and
// frees the entry window's button, the NPC window's number marks the hero
// as entered, and the bar (window 67) takes the monsters' progress, the
// goal, the time, the party's places and the stage; the end stops it, which
// the doppelganger maps read as the event no longer running.
#include <gtest/gtest.h>

#include <memory>

#include "game/FeatureAnswerServiceRegistration.h"
#include "answers/GamePacketDispatcher.h"
#include "platform/ClientLogFile.h"
#include "tests/net/SentRequestCapture.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/PeerFrames.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUISystem.h"
#include "ui/events/DoppelgangerWindows.h"
#include "ui/events/EventWindowRegistration.h"
#include "ui/shop/ShopWindowServices.h"

namespace qx::game {
namespace doppelganger_event_answers_test {

using network::testing::Bytes;
using ui::events::CNewUIDoppelGangerFrame;
using ui::events::CNewUIDoppelGangerWindow;

// Builds the main scene's windows over a temporary folder, drives them with hand-made server
// frames and reads the result back from the window objects. Event wraps a sub-code and its values
// in a frame and dispatches it, the registered services carry it to the window, and Frame gives
// the bar to check. The services, the window system and the log are global, so SetUp makes them
// afresh and TearDown takes them down again. The bar's test is one sequence: later steps build on
// the state left by earlier ones.
class DoppelgangerEventAnswersTest : public network::testing::SentRequestTest {
 protected:
  void SetUp() override {
    SentRequestTest::SetUp();
    network::SetGamePacketHandler(nullptr);
    folder_ = std::make_unique<test::TempGameFolder>();
    ClientLogOpen(folder_->PathOf("QxError.log").c_str());
    ui::CNewUISystem::Destroy();
    // Loading the main scene is what creates windows 66 and 67, so their makers have to be
    // registered before it.
    ui::events::RegisterEventWindows();
    ui::CNewUISystem::Create();
    ASSERT_TRUE(ui::CNewUISystem::GetInstance()->LoadMainSceneInterface());
    RegisterFeatureAnswerServices();
  }
  void TearDown() override {
    UnregisterFeatureAnswerServices();
    ui::CNewUIMessageBoxMng::GetInstance().Release();
    ui::CNewUISystem::Destroy();
    // The log file lies in the temporary folder, so it is closed before the folder object goes.
    ClientLogClose();
    folder_.reset();
    SentRequestTest::TearDown();
  }
  static void Event(uint8_t sub, Bytes body) {
    // The sub-code becomes byte 3 of the frame, after type, length and head, so the caller's first
    // value is byte 4. body is a copy, and the caller's bytes stay as they were.
    body.insert(body.begin(), sub);
    const Bytes frame = test::MakeC1Frame(0xBF, body);
    network::DispatchGamePacket(0xBF, frame.data(), static_cast<int>(frame.size()), false);
  }
  // Dereferences without a check, so a test has to assert first that the window exists.
  static CNewUIDoppelGangerFrame& Frame() { return *ui::events::GetDoppelGangerFrame(); }

  std::unique_ptr<test::TempGameFolder> folder_;
};

TEST_F(DoppelgangerEventAnswersTest, TheEntryAnswersLockAndFreeTheEnterButton) {
  CNewUIDoppelGangerWindow* window = ui::events::GetDoppelGangerWindow();
  ASSERT_NE(window, nullptr) << "the main scene made window 66";
  ui::CNewUISystem::GetInstance()->Show(ui::events::kDoppelgangerEntryWindowId);
  ui::ShopWindowServices npcWindows;
  // Taking the number sets Entered to 1 without a server answer; the changes after it come from
  // the two frames.
  npcWindows.DoppelgangerNpcTakes(2);
  EXPECT_EQ(window->ServerNumber(), 2);
  EXPECT_EQ(window->Entered(), 1);
  Event(0x0E, {4});
  EXPECT_EQ(window->Entered(), 0) << "the server frees the button";
  Event(0x0E, {1});
  EXPECT_EQ(window->Entered(), 1);
}

TEST_F(DoppelgangerEventAnswersTest, TheBarFollowsTheEventAndItsEndStopsIt) {
  ASSERT_NE(ui::events::GetDoppelGangerFrame(), nullptr) << "the main scene made window 67";
  ui::CNewUISystem::GetInstance()->Show(ui::events::kDoppelgangerFrameWindowId);
  EXPECT_TRUE(ui::events::DoppelgangerEventRunning());
  Event(0x0F, {11});
  EXPECT_FLOAT_EQ(Frame().BarTarget(), 0.5f);
  Event(0x11, {0, 22});
  EXPECT_TRUE(Frame().GoalOn());
  EXPECT_FLOAT_EQ(Frame().GoalShown(), 0.0f);
  Event(0x14, {9, 2});
  EXPECT_EQ(Frame().Stage(), 2) << "byte 5 is the stage";
  EXPECT_EQ(Frame().StageValue(), 9) << "byte 4 its value";
  // The time is 0x012C = 300, low byte first, then comes the count 2. Each member takes four
  // bytes: a key, low byte first, and the place in the last byte. Place 0 gives target 1.0 and
  // place 11 gives 0.5.
  Event(0x12, {0x2C, 0x01, 2, 0, 0x05, 0x01, 0, 0, 0x07, 0x00, 0, 11});
  EXPECT_EQ(Frame().TimeLeft(), 300);
  ASSERT_EQ(Frame().Members().size(), 2u);
  EXPECT_FLOAT_EQ(Frame().Members().at(0x0105).target, 1.0f);
  EXPECT_FLOAT_EQ(Frame().Members().at(7).target, 0.5f);
  Event(0x12, {0x2B, 0x01, 0, 0});
  EXPECT_EQ(Frame().Members().size(), 2u) << "an empty list keeps the keys";
  // The members are not erased: the marker replaces their targets 1.0 and 0.5.
  for (const auto& [key, member] : Frame().Members())
    EXPECT_EQ(member.target, ui::events::kDoppelgangerHiddenMarker) << key;

  // The time stood at 299 from the frame before, so the 0 below is this answer's work.
  Event(0x13, {0});
  EXPECT_TRUE(Frame().ClockStopped());
  EXPECT_EQ(Frame().TimeLeft(), 0) << "outcome 0 sets the time to 0";
  EXPECT_FALSE(ui::events::DoppelgangerEventRunning()) << "the maps' event track stops";
  EXPECT_TRUE(ui::CNewUISystem::GetInstance()->IsVisible(ui::events::kDoppelgangerFrameWindowId))
      << "the bar stays until the hero leaves";
}

}  // namespace doppelganger_event_answers_test
}  // namespace qx::game
