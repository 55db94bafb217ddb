// The event NPC answers through the game's services reach the windows the
// boot registers: the lucky-coin register button stays locked until the
// BF/0C answer (an exchange answer does not free it), the Gold Bowman's
// opening, count and registration text reach windows 58 and 59, and the
// Reravor state, entry and time answers open, close and time windows 29
// and 40. The requests are read as the game server gets them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/EventNpcWindowWiring.h"
#include "game/FeatureAnswerServiceRegistration.h"
#include "answers/EventEntryAnswers.h"
#include "answers/GamePacketDispatcher.h"
#include "platform/ClientLogFile.h"
#include "tests/net/SentRequestCapture.h"
#include "tests/support/TempGameFolder.h"
#include "text/GlobalText.h"
#include "tools/writers/PeerFrames.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUISystem.h"
#include "ui/events/EventNpcWindowRegistration.h"
#include "ui/events/EventNpcWindowServices.h"
#include "ui/events/GoldBowmanWindows.h"
#include "ui/events/LuckyCoinWindows.h"
#include "ui/events/ReravorWindows.h"
#include "world/maps/event/ReravorEntryServices.h"

namespace qx::game {
namespace event_npc_answers_test {

using network::testing::Bytes;
namespace ev = ui::events;

// The ids TearDown walks to take the window makers back, so that a maker registered for one test
// does not stay for the next one in the same process.
constexpr unsigned kNpcWindows[] = {ev::kReravorEntryWindowId,   ev::kReravorInfoWindowId,
                                    ev::kGoldBowmanWindowId,     ev::kGoldBowmanLenaWindowId,
                                    ev::kLuckyCoinRegistrationWindowId, ev::kLuckyCoinExchangeWindowId};

// Tests push server answers in through Answer and read the client's requests with Sent; between
// the two run the game's own dispatcher, services and windows, with no fake window in the way.
class EventNpcAnswersTest : public network::testing::SentRequestTest {
 protected:
  void SetUp() override {
    SentRequestTest::SetUp();
    // With no handler set, DispatchGamePacket goes to the game's own routes instead of the
    // recorder of the base fixture.
    network::SetGamePacketHandler(nullptr);
    folder_ = std::make_unique<test::TempGameFolder>();
    ClientLogOpen(folder_->PathOf("QxError.log").c_str());
    ui::CNewUISystem::Destroy();
    // The makers are registered between Destroy and Create, so they are in place when
    // LoadMainSceneInterface makes the windows. Only after that are the services connected that
    // lead to those windows.
    ev::RegisterEventNpcWindows();
    ui::CNewUISystem::Create();
    ASSERT_TRUE(ui::CNewUISystem::GetInstance()->LoadMainSceneInterface());
    RegisterFeatureAnswerServices();
    RegisterEventNpcWindowServices();
    // Both states are global and outlive the windows, so a count or text of an earlier test would
    // still be seen without this reset.
    network::GetGoldBowmanState() = network::GoldBowmanState{};
    network::GetEventNpcState() = network::EventNpcState{};
    // Drops whatever the set-up itself sent; the first Sent() of a test then holds only that
    // test's requests.
    TakeSentFrames();
  }
  // The services go before the windows they lead to, and the log is closed before the folder that
  // holds its file is removed.
  void TearDown() override {
    UnregisterEventNpcWindowServices();
    UnregisterFeatureAnswerServices();
    ui::CNewUIMessageBoxMng::GetInstance().Release();
    ui::CNewUISystem::Destroy();
    for (unsigned id : kNpcWindows) ui::SetWindowMaker(id, nullptr);
    text::ClearGlobalTexts();
    ClientLogClose();
    folder_.reset();
    SentRequestTest::TearDown();
  }
  // The body starts right after the head. In the frame the type, the length and the head take
  // bytes 0 to 2, so body byte 0 is frame offset 3, which is how the offsets named in the tests
  // are counted.
  static void Answer(uint8_t head, Bytes body) {
    const Bytes frame = test::MakeC1Frame(head, body);
    network::DispatchGamePacket(head, frame.data(), static_cast<int>(frame.size()), false);
  }
  // Appends four bytes, low byte first. The cast to unsigned comes before the shift, so -1 becomes
  // FF FF FF FF and 185000 (0x2D2A8) becomes A8 D2 02 00.
  static Bytes WithLE32(Bytes head, int32_t value) {
    for (int shift = 0; shift < 32; shift += 8) head.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> shift));
    return head;
  }
  // The bodies sent since the last call, head first, the filter removed.
  std::vector<Bytes> Sent() {
    std::vector<Bytes> out;
    // Taking the frames empties the record, so two calls in a row never report the same request.
    // The 3 goes with these short-header frames; the emblem upload fixture, whose frames start
    // with C2, passes 4.
    for (const test::PeerFrame& frame : TakeSentFrames())
      out.push_back(network::testing::RemoveRequestFilter(frame.body, 3));
    return out;
  }
  static ui::CNewUISystem& System() { return *ui::CNewUISystem::GetInstance(); }

  std::unique_ptr<test::TempGameFolder> folder_;
};

TEST_F(EventNpcAnswersTest, TheRegisterButtonWaitsForTheRegisterAnswer) {
  ev::CNewUIRegistrationLuckyCoin* coins = ev::GetLuckyCoinRegistrationWindow();
  ASSERT_NE(coins, nullptr) << "the main scene made window 60";
  System().Show(ev::kLuckyCoinRegistrationWindowId);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{{0xBF, 0x0B}})) << "the opening asks for the count";
  Answer(0xBF, WithLE32({0x0B}, 6));
  EXPECT_EQ(coins->RegisteredCount(), 6);
  // The count was set to 6 first, so a window that wrongly took -1 or fell back to 0 would show
  // here.
  Answer(0xBF, WithLE32({0x0B}, -1));
  EXPECT_EQ(coins->RegisteredCount(), 6) << "a negative count changes nothing";

  coins->Register();
  EXPECT_EQ(Sent(), (std::vector<Bytes>{{0xBF, 0x0C}}));
  EXPECT_TRUE(coins->RegisterLocked());
  Answer(0xBF, {0x0D, 1});
  EXPECT_TRUE(coins->RegisterLocked()) << "the exchange answer frees only the exchange buttons";
  // The sub-code sits at offset 3 and the result at 4; the three zeros fill 5 to 7, so the 7
  // starts at offset 8.
  Answer(0xBF, WithLE32({0x0C, 1, 0, 0, 0}, 7));
  EXPECT_FALSE(coins->RegisterLocked());
  EXPECT_EQ(coins->RegisteredCount(), 7) << "result 1 carries the new count at offset 8";

  coins->Register();
  // Empties the record of the second register request, so that the check after Hide sees the exit
  // request alone.
  Sent();
  // The 99 stands where a success carries its count; with result 0 it must not be read.
  Answer(0xBF, WithLE32({0x0C, 0, 0, 0, 0}, 99));
  EXPECT_FALSE(coins->RegisterLocked()) << "a refusal frees the button too";
  EXPECT_EQ(coins->RegisteredCount(), 7) << "and keeps the count";

  System().Hide(ev::kLuckyCoinRegistrationWindowId);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x87}})) << "the mix exit";
}

TEST_F(EventNpcAnswersTest, TheExchangeButtonsWaitForTheExchangeAnswer) {
  ev::CNewUIExchangeLuckyCoin* coins = ev::GetLuckyCoinExchangeWindow();
  ASSERT_NE(coins, nullptr);
  System().Show(ev::kLuckyCoinExchangeWindowId);
  // Button index 2 goes out as the value 30 in four bytes, low byte first. The wait locks button 0
  // as well, not just the one pressed.
  coins->Exchange(2);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{{0xBF, 0x0D, 30, 0, 0, 0}}));
  Answer(0xBF, WithLE32({0x0C, 1, 0, 0, 0}, 3));
  EXPECT_TRUE(coins->ExchangeLocked(0)) << "the register answer leaves them locked";
  // Result 2 frees all three buttons, so the unlocking does not hang on result 1.
  Answer(0xBF, {0x0D, 2});
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(coins->ExchangeLocked(i));
}

TEST_F(EventNpcAnswersTest, TheGoldBowmanAnswersOpenAndFillItsWindows) {
  ev::IEventNpcWindowServices& services = ev::EventNpcWindowServices();
  // The body is the kind, a four-byte zero and six FF bytes. It is kept in a variable because the
  // second half of the test sends it again with only the kind changed.
  Bytes open = WithLE32({2}, 0);
  open.insert(open.end(), 6, 0xFF);
  Answer(0x94, open);
  EXPECT_TRUE(System().IsVisible(ev::kGoldBowmanWindowId)) << "kind 2 opens the code window";
  Bytes registered{0};
  // The 64 letters fill the text field with no zero byte at its end. The reader has to stop by
  // itself, and the expected text is 63 letters long.
  registered.insert(registered.end(), 64, 'k');  // no terminator
  Answer(0x9D, registered);
  EXPECT_EQ(ev::GoldBowmanAnswerText(services.GoldBowmanMessage()), std::string(63, 'k'))
      << "the window reads the answer's record, never past byte 63";
  System().Hide(ev::kGoldBowmanWindowId);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x97}}));
  EXPECT_EQ(ev::GoldBowmanAnswerText(services.GoldBowmanMessage()), "") << "closing clears it";

  open[0] = 0;
  Answer(0x94, open);
  EXPECT_TRUE(System().IsVisible(ev::kGoldBowmanLenaWindowId)) << "kind 0 opens Lena's window";
  Answer(0x95, WithLE32({0}, 5));
  EXPECT_EQ(services.GoldBowmanCount(), 5);
  Answer(0x95, WithLE32({0}, -1));
  EXPECT_EQ(services.GoldBowmanCount(), 5) << "-1 leaves the count";
  // Hiding this window sets the count back from 5 to 0 and sends the same 0x97 request as the
  // other window.
  System().Hide(ev::kGoldBowmanLenaWindowId);
  EXPECT_EQ(services.GoldBowmanCount(), 0);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x97}}));
}

TEST_F(EventNpcAnswersTest, TheReravorAnswersOpenFillAndCloseTheGateWindow) {
  // The texts are set before any answer because the window's lines are built from them; the %d of
  // 2153 takes the 9 of the answer and gives "9 entered".
  text::SetGlobalText(2152, "the event runs");
  text::SetGlobalText(2153, "%d entered");
  text::SetGlobalText(2176, "you cannot fly");
  ev::CNewUIReravor2ndEnterNpc* gate = ev::GetReravorEntryWindow();
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(&world::ReravorEntryServices(), gate) << "the gate NPC's animation reaches window 29";
  Answer(0xD1, WithLE32({0x00, 2, 0, 1, 9}, 60));
  EXPECT_TRUE(System().IsVisible(ev::kReravorEntryWindowId));
  EXPECT_EQ(gate->Line(0), "the event runs");
  EXPECT_EQ(gate->Line(1), "9 entered");
  EXPECT_FALSE(gate->EnterButton().IsLocked());

  gate->SendEnterRequest();
  EXPECT_EQ(Sent(), (std::vector<Bytes>{{0xD1, 0x01}}));
  // The refusal does three things checked below: it hides the window, clears the sent flag and
  // puts up a message box. That box stays open for the rest of the test.
  Answer(0xD1, {0x01, 7});
  EXPECT_FALSE(System().IsVisible(ev::kReravorEntryWindowId)) << "the refusal closes the window";
  EXPECT_FALSE(gate->RequestSent());
  EXPECT_FALSE(ui::CNewUIMessageBoxMng::GetInstance().IsEmpty()) << "with its box";

  // This is the same frame that opened the window above. The open box is what differs, so it is
  // the reason the answer is dropped.
  Answer(0xD1, WithLE32({0x00, 2, 0, 1, 9}, 60));
  EXPECT_FALSE(System().IsVisible(ev::kReravorEntryWindowId)) << "dropped while the box is open";

  // The time arrives in milliseconds and is kept in seconds: 185000 gives 185. Unlike the state
  // answer, it is taken while the box is still open.
  Answer(0xD1, WithLE32({0x05}, 185000));
  ASSERT_NE(ev::GetReravorInfoWindow(), nullptr);
  EXPECT_EQ(ev::GetReravorInfoWindow()->CountdownSeconds(), 185);
}

}  // namespace event_npc_answers_test
}  // namespace qx::game
