// The Zidoze Dovadudi answers (head 0xF7) through the game's fortress
// services reach window 71: the entry answer gives its day, zone and time,
// the stage clock opens it and gives its phase, time and monster count.
#include <gtest/gtest.h>

#include <memory>

#include "game/CastleDuelAnswerServiceRegistration.h"
#include "answers/FortressGuardianAnswers.h"
#include "answers/GamePacketDispatcher.h"
#include "platform/ClientLogFile.h"
#include "tests/net/SentRequestCapture.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/PeerFrames.h"
#include "ui/NewUISystem.h"
#include "ui/events/EmpireGuardianWindows.h"
#include "ui/events/EventWindowRegistration.h"

namespace qx::game {
namespace empire_guardian_timer_answers_test {

using network::testing::Bytes;

// Sends fortress answers through the dispatcher into the loaded main scene and reads the clock
// window's values. Answer frames a body that already starts with its sub-code, and the services
// registered in SetUp pass the values on. The timer's values live in a global record apart from
// the window, so they can be filled while the window is hidden, and TearDown has to reset them
// itself.
class EmpireGuardianTimerAnswersTest : public network::testing::SentRequestTest {
 protected:
  void SetUp() override {
    SentRequestTest::SetUp();
    network::SetGamePacketHandler(nullptr);
    folder_ = std::make_unique<test::TempGameFolder>();
    ClientLogOpen(folder_->PathOf("QxError.log").c_str());
    ui::CNewUISystem::Destroy();
    ui::events::RegisterEventWindows();
    ui::CNewUISystem::Create();
    ASSERT_TRUE(ui::CNewUISystem::GetInstance()->LoadMainSceneInterface());
    RegisterCastleDuelAnswerServices();
  }
  void TearDown() override {
    network::SetFortressGuardianServices(nullptr);
    // Destroying the windows does not clear this record; a later test would otherwise start with
    // this test's day, zone and time.
    network::GetEmpireGuardianTimer() = network::EmpireGuardianTimer{};
    ui::CNewUISystem::Destroy();
    ClientLogClose();
    folder_.reset();
    SentRequestTest::TearDown();
  }
  static void Answer(const Bytes& body) {
    const Bytes frame = test::MakeC1Frame(0xF7, body);
    network::DispatchGamePacket(0xF7, frame.data(), static_cast<int>(frame.size()), false);
  }
  std::unique_ptr<test::TempGameFolder> folder_;
};

TEST_F(EmpireGuardianTimerAnswersTest, TheEntryAndStageAnswersFillTheClock) {
  ui::events::CNewUIEmpireGuardianTimer* timer = ui::events::GetEmpireGuardianTimerWindow();
  ASSERT_NE(timer, nullptr) << "the main scene made window 71";
  // The last four bytes are the time, low byte first: 0x0002BF20 = 180000. They start at byte 8 of
  // the frame, as they do in the stage answer.
  Answer({0x02, 0, 3, 2, 0, 0x20, 0xBF, 0x02, 0x00});  // entered: day 3, zone 2, 180000 ms
  EXPECT_EQ(timer->Day(), 3);
  EXPECT_EQ(timer->Zone(), 2);
  EXPECT_EQ(timer->MillisecondsLeft(), 180000);
  // The entry answer only fills in values; showing the window is left to the stage answer.
  EXPECT_FALSE(ui::CNewUISystem::GetInstance()->IsVisible(ui::events::kEmpireGuardianTimerWindowId));

  // The time is 0x0000EA60 = 60000, and the count of 12 follows it. This answer carries no day, so
  // the 3 checked at the end is the one kept from the entry answer.
  Answer({0x04, 2, 0, 0, 0, 0x60, 0xEA, 0x00, 0x00, 12});  // battle, 60000 ms, 12 monsters
  EXPECT_TRUE(ui::CNewUISystem::GetInstance()->IsVisible(ui::events::kEmpireGuardianTimerWindowId));
  EXPECT_EQ(timer->Phase(), ui::events::kEmpireGuardianBattlePhase);
  EXPECT_EQ(timer->MillisecondsLeft(), 60000);
  EXPECT_EQ(timer->Monsters(), 12);
  EXPECT_EQ(timer->Day(), 3) << "the stage clock keeps the heading";
}

}  // namespace empire_guardian_timer_answers_test
}  // namespace qx::game
