// The event NPC windows over the real window system, with the requests read
// back as the game server gets them: the lucky-coin buttons stay locked
// until their answers, the Gold Bowman's code goes out padded (or the
// no-room box comes instead), Lena registers the first event item, and the
// Reravor gate window turns state answers into lines, refreshes on its
// clock and checks the hero's equipment before the gate NPC moves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/ChatTestSupport.h"
#include "text/GlobalText.h"
#include "ui/NewUISystem.h"
#include "ui/TextInputBox.h"
#include "ui/events/EventNpcWindowRegistration.h"
#include "ui/events/EventNpcWindowServices.h"
#include "ui/events/GoldBowmanWindows.h"
#include "ui/events/LuckyCoinWindows.h"
#include "ui/events/ReravorWindows.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/event/ReravorEntryServices.h"

namespace qx::ui::events {
namespace event_npc_windows_test {

using kittest::ChatBytes;
using kittest::ChatRequest;

// The inventory, boxes, clock and worlds as a test sets them; the requests
// and the window system are the real ones.
class FakeNpcServices final : public IEventNpcWindowServices {
 public:
  void ShowMessage(const std::string& line) override { log.push_back("box " + line); }
  bool MessageBoxesEmpty() override { return boxesEmpty; }
  void PlaySound(int id) override { log.push_back("sound " + std::to_string(id)); }
  uint32_t NowMs() override { return now; }
  void LockInventoryGrids(bool locked) override { log.push_back(locked ? "lock grids" : "unlock grids"); }
  void ReturnPickedItem() override { log.push_back("return picked"); }
  // Only the set type at level 0 is found, so a window that asks for another type or level gets 0
  // and the test sees no request.
  int CountItems(int type, int level) override { return type == itemType && level == 0 ? itemCount : 0; }
  int FindItemSlot(int type, int level) override { return type == itemType && level == 0 ? itemSlot : -1; }
  // Room exists only for a 2 x 4 item. A window asking for any other size is told -1, as if the
  // inventory were full.
  int FindEmptySlot(int width, int height) override { return width == 2 && height == 4 ? emptySlot : -1; }
  // A slot outside 0 to 11 reads as empty instead of indexing past the array.
  int EquippedType(int slot) override { return slot >= 0 && slot < 12 ? equipped[static_cast<size_t>(slot)] : -1; }
  bool IsTransformRing(int type) override { return type == 6698; }
  // Writes the action into the object as well as the log, because the gate window later reads
  // CurrentAction to tell whether the NPC is moving. The cast to a byte suits the small action
  // numbers used here.
  void SetObjectAction(world::OBJECT& object, int action) override {
    object.CurrentAction = static_cast<uint8_t>(action);
    log.push_back("action " + std::to_string(action));
  }
  void RemoveEntryJoints(const world::OBJECT*) override { log.push_back("joints removed"); }
  bool InReravorThirdWorld() override { return thirdWorld; }
  int ReravorFirstCount() override { return 4; }
  int ReravorSecondCount() override { return 9; }
  int ReravorDirectionState() override { return direction; }
  int GoldBowmanCount() override { return registered; }
  std::array<uint8_t, 64> GoldBowmanMessage() override { return message; }
  void ClearGoldBowmanMessage() override { message.fill(0); }
  void ResetGoldBowmanRecord() override { registered = 0; }

  // One list for boxes, sounds, grid locks and actions, so comparing it whole checks the order of
  // the effects and that no other logged effect came along.
  std::vector<std::string> log;
  bool boxesEmpty = true;
  uint32_t now = 10000;
  int itemType = kGoldBowmanEventItem;
  int itemCount = 0;
  int itemSlot = -1;
  // Zero or more means there is room; a test sets -1 for a full inventory.
  int emptySlot = 5;
  // -1 is an empty slot, so by default the hero wears nothing.
  std::array<int, 12> equipped{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  bool thirdWorld = true;
  int direction = 0;
  int registered = 0;
  std::array<uint8_t, 64> message{};
};

// The makers that TearDown takes out again, so window systems built by later tests do not make
// these windows.
constexpr unsigned kNpcWindows[] = {kReravorEntryWindowId,   kReravorInfoWindowId,           kGoldBowmanWindowId,
                                    kGoldBowmanLenaWindowId, kLuckyCoinRegistrationWindowId, kLuckyCoinExchangeWindowId};

class EventNpcWindowsTest : public kittest::ChatFixture {
 protected:
  // The makers and the fake services go in before Load, so they already stand when the window
  // system is loaded.
  void SetUp() override {
    RegisterEventNpcWindows();
    SetEventNpcWindowServices(&services);
    ASSERT_NO_FATAL_FAILURE(Load());
    for (int id : {2148, 2147, 1002, 1894}) text::SetGlobalText(id, "b" + std::to_string(id));
    // Sent hands over the requests so far and empties the list. Calling it here drops what loading
    // sent, so each test starts from nothing.
    Sent();
  }
  void TearDown() override {
    // The windows go first, while the services they may call are still installed. A fresh system
    // is then put in place, and only after that are the makers and service pointers cleared.
    CNewUISystem::Destroy();
    CNewUISystem::Create();
    for (unsigned id : kNpcWindows) SetWindowMaker(id, nullptr);
    SetEventNpcWindowServices(nullptr);
    // The gate window itself is installed as this service, so the pointer must not outlive the
    // window destroyed above.
    world::SetReravorEntryServices(nullptr);
  }
  template <typename W>
  W& Window(unsigned id) {
    // Finds the real window by id and checks its concrete type, so a maker registered under the
    // wrong id shows up as a failure naming that id.
    auto* window = dynamic_cast<W*>(System().GetWindow(id));
    EXPECT_NE(window, nullptr) << id;
    return *window;
  }
  // One hover, two frames with the button down and one with it up, each followed by a window
  // update, so a button sees the whole press and release. The last LeftFrame has no update: it
  // only lets the button state settle before the next click. The window is updated directly, so no
  // other open window can take the click.
  static void ClickAt(CNewUIObj& window, float x, float y) {
    MoveMouse(x, y);
    window.UpdateMouseEvent();
    LeftFrame(true);
    window.UpdateMouseEvent();
    LeftFrame(true);
    window.UpdateMouseEvent();
    LeftFrame(false);
    window.UpdateMouseEvent();
    LeftFrame(false);
  }
  // Takes the centre from the button's current render info, so it still hits after the window has
  // moved.
  static void ClickButton(CNewUIObj& window, CNewUIButton& button) {
    ButtonRenderInfo info;
    button.GetRenderInfo(info);
    ClickAt(window, info.x + info.width / 2, info.y + info.height / 2);
  }
  static ChatRequest Request(uint8_t head, ChatBytes data) { return ChatRequest{head, std::move(data)}; }
  // Writes each request as decimal numbers, head first and then every data byte: head 149 with
  // bytes 0 and 36 becomes "149 0 36". A failed comparison then reads as plain text.
  static std::vector<std::string> Bodies(const std::vector<ChatRequest>& requests) {
    std::vector<std::string> out;
    for (const ChatRequest& r : requests) {
      std::string line = std::to_string(r.head);
      for (uint8_t b : r.data) line += " " + std::to_string(b);
      out.push_back(line);
    }
    return out;
  }
  std::vector<std::string> SentBodies() { return Bodies(Sent()); }

  FakeNpcServices services;
};

TEST_F(EventNpcWindowsTest, TheRegisterButtonStaysLockedUntilTheRegisterAnswer) {
  auto& coins = Window<CNewUIRegistrationLuckyCoin>(kLuckyCoinRegistrationWindowId);
  EXPECT_EQ(coins.X(), static_cast<int>(client::GetScreenWidth()) - 380) << "left of the inventory";
  System().Show(kLuckyCoinRegistrationWindowId);
  EXPECT_EQ(SentBodies(), (std::vector<std::string>{"191 11"})) << "the opening asks for the count";
  // The whole log is compared, so this opening locks the grids and plays no sound, unlike the
  // exchange window, which also plays sound 25.
  EXPECT_EQ(services.log, (std::vector<std::string>{"lock grids"}));
  EXPECT_EQ(coins.RegisteredCount(), 0);
  // True although CountItems answers 0 for everything here, and false again after the close below,
  // so it does not stand for coins counted in the inventory.
  EXPECT_TRUE(coins.HoldsCoin());
  coins.SetRegisteredCount(-1);
  EXPECT_EQ(coins.RegisteredCount(), 0) << "a negative count changes nothing";
  coins.SetRegisteredCount(12);
  EXPECT_EQ(coins.RegisteredCount(), 12);

  services.log.clear();
  // A point 30 right and 10 down inside the register button, whose corner is at (63, 209) from the
  // window's own corner.
  ClickAt(coins, static_cast<float>(coins.X() + 63 + 30), static_cast<float>(coins.Y() + 209 + 10));
  EXPECT_EQ(services.log, (std::vector<std::string>{"return picked"})) << "the hanging item goes back first";
  EXPECT_EQ(SentBodies(), (std::vector<std::string>{"191 12"}));
  // The click itself sets the lock, before any answer, so a quick second click cannot send a
  // second registration.
  EXPECT_TRUE(coins.RegisterLocked());
  ClickAt(coins, static_cast<float>(coins.X() + 63 + 30), static_cast<float>(coins.Y() + 209 + 10));
  EXPECT_TRUE(Sent().empty()) << "locked until the answer";
  // Stands for the arrival of the register answer, which is what frees the button.
  coins.EnableRegister();
  ClickAt(coins, static_cast<float>(coins.X() + 63 + 30), static_cast<float>(coins.Y() + 209 + 10));
  EXPECT_EQ(SentBodies(), (std::vector<std::string>{"191 12"})) << "the answer unlocked it";

  // The frame keeps the world from a held button inside it, and a right press.
  MoveMouse(static_cast<float>(coins.X() + 100), 300);
  LeftFrame(true);
  // False means the window took the event and true lets it pass on to whatever lies behind.
  EXPECT_FALSE(coins.UpdateMouseEvent());
  LeftFrame(false);
  // The first LeftFrame(false) is the release and the second leaves the button idle, so the next
  // check sees no trace of the press.
  LeftFrame(false);
  EXPECT_TRUE(coins.UpdateMouseEvent());
  client::RightButtonPressed = 1;
  EXPECT_FALSE(coins.UpdateMouseEvent());
  // The press is cleared as well as taken, so code that reads the flag later in the frame does not
  // act on it.
  EXPECT_EQ(client::RightButtonPressed, 0);
  MoveMouse(10, 300);
  EXPECT_TRUE(coins.UpdateMouseEvent()) << "outside, the event passes";

  services.log.clear();
  ClickAt(coins, static_cast<float>(coins.X() + 63 + 30), static_cast<float>(coins.Y() + 360 + 10));
  EXPECT_FALSE(System().IsVisible(kLuckyCoinRegistrationWindowId));
  // Closing by the button undoes what the opening did: the coin flag falls and the grids are
  // unlocked, and the server is told too.
  EXPECT_FALSE(coins.HoldsCoin());
  EXPECT_EQ(services.log, (std::vector<std::string>{"unlock grids"}));
  EXPECT_EQ(SentBodies(), (std::vector<std::string>{"135"})) << "the mix exit";
}

// The tested rule is that one lock covers the three buttons: whichever is clicked, the others are
// shut until EnableExchange.
TEST_F(EventNpcWindowsTest, AnExchangeLocksAllThreeButtonsUntilItsAnswer) {
  auto& coins = Window<CNewUIExchangeLuckyCoin>(kLuckyCoinExchangeWindowId);
  struct Case {
    int button;
    std::string body;
  };
  // After head 191 and byte 13 come four bytes, low byte first, holding 10, 20 or 30: button n
  // sends (n + 1) x 10.
  for (const Case& c : {Case{0, "191 13 10 0 0 0"}, Case{1, "191 13 20 0 0 0"}, Case{2, "191 13 30 0 0 0"}}) {
    SCOPED_TRACE(c.button);
    services.log.clear();
    System().Show(kLuckyCoinExchangeWindowId);
    EXPECT_TRUE(System().IsVisible(kLuckyCoinInventoryWindowId)) << "the inventory opens beside it";
    EXPECT_EQ(services.log, (std::vector<std::string>{"lock grids", "sound 25"}));
    ClickButton(coins, coins.ExchangeButton(c.button));
    EXPECT_EQ(SentBodies(), (std::vector<std::string>{c.body}));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(coins.ExchangeLocked(i));
    // The next button round, so button 2 is followed by button 0. Testing a different button shows
    // that the lock is shared.
    ClickButton(coins, coins.ExchangeButton((c.button + 1) % 3));
    EXPECT_TRUE(Sent().empty()) << "no second exchange before the answer";
    coins.EnableExchange();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(coins.ExchangeLocked(i));
    ClickButton(coins, coins.ExchangeButton((c.button + 1) % 3));
    // Only the count is checked, since this is the neighbour's exchange and its body has its own
    // row in the table.
    EXPECT_EQ(Sent().size(), 1u);
    ClickButton(coins, coins.ExchangeButton(c.button));  // locked again: nothing
    System().Hide(kLuckyCoinExchangeWindowId);
    // Comparing the whole list also proves that the click on the locked button sent nothing; an
    // extra request would stand before the 135.
    EXPECT_EQ(SentBodies(), (std::vector<std::string>{"135"}));
    // Closed by hand, so that the next round's check that it opens beside the exchange starts from
    // a closed window.
    System().Hide(kLuckyCoinInventoryWindowId);
  }
}

TEST_F(EventNpcWindowsTest, TheGoldBowmanCodeGoesOutPaddedOrTheNoRoomBoxComes) {
  auto& bowman = Window<CNewUIGoldBowmanWindow>(kGoldBowmanWindowId);
  text::SetGlobalText(kGoldBowmanNoRoomText, "no room");
  // A leftover answer from before, needed to make the clearing on open visible.
  services.message = {'o', 'l', 'd'};
  System().Show(kGoldBowmanWindowId);
  EXPECT_EQ(services.message[0], 0) << "the opening clears the last answer";
  EXPECT_EQ(bowman.Input().GetState(), kTextBoxStateNormal);
  struct Case {
    const char* typed;
    std::string body;
  };
  // The code goes out as three groups of four characters, each group followed by a zero: 15 bytes
  // after the head. "ABCDEF" fills the first group, then puts 69 and 70 behind the zero at the
  // fifth byte, and the rest stays zero. An empty box still sends a full body of 15 zeros.
  const Case cases[] = {
      {"AB", "157 65 66 0 0 0 0 0 0 0 0 0 0 0 0 0"},
      {"ABCDEF", "157 65 66 67 68 0 69 70 0 0 0 0 0 0 0 0"},
      {"ABCDEFGHIJKL", "157 65 66 67 68 0 69 70 71 72 0 73 74 75 76 0"},
      {"", "157 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    bowman.Input().SetText(c.typed);
    ClickAt(bowman, static_cast<float>(bowman.X() + 45 + 50), static_cast<float>(bowman.Y() + 285 + 10));
    // SentBodies empties the list, so each row is compared with its own request alone.
    EXPECT_EQ(SentBodies(), (std::vector<std::string>{c.body}));
  }
  // Sixteen letters are cut to twelve, which is what three groups of four can hold.
  EXPECT_EQ(GoldBowmanCode("ABCDEFGHIJKLMNOP"), "ABCDEFGHIJKL");

  // Turns the inventory full for the fake, so the check for room must stop the send and show the
  // box.
  services.emptySlot = -1;
  bowman.Input().SetText("ABCD");
  ClickAt(bowman, static_cast<float>(bowman.X() + 45 + 50), static_cast<float>(bowman.Y() + 285 + 10));
  EXPECT_TRUE(Sent().empty()) << "no 2 x 4 room: nothing is sent";
  // The log was not cleared in this test, so this also shows that the opening and the four sends
  // above logged nothing.
  EXPECT_EQ(services.log, (std::vector<std::string>{"box no room"}));

  System().Hide(kGoldBowmanWindowId);
  EXPECT_EQ(SentBodies(), (std::vector<std::string>{"151"})) << "the close";
  // The text box is hidden together with its window, so it does not stay in the normal state
  // behind a closed one.
  EXPECT_EQ(bowman.Input().GetState(), kTextBoxStateHidden);
}

TEST_F(EventNpcWindowsTest, TheAnswerTextStopsAtItsFirstZeroOrByte63) {
  std::array<uint8_t, 64> message{};
  EXPECT_EQ(GoldBowmanAnswerText(message), "");
  // The braces leave the rest of the array zero, but x and y stand after the first zero and must
  // not appear in the text.
  message = {'T', 'h', 'a', 'n', 'k', 's', 0, 'x', 'y'};
  EXPECT_EQ(GoldBowmanAnswerText(message), "Thanks");
  // The worst case for the reader: 64 bytes with no zero among them. The text has to end by the
  // bound alone, which leaves out the last byte.
  message.fill('z');
  EXPECT_EQ(GoldBowmanAnswerText(message), std::string(63, 'z')) << "no terminator: 63 bytes, never past the record";
}

TEST_F(EventNpcWindowsTest, LenaRegistersTheFirstEventItemAndHoldsTheLeftButton) {
  auto& lena = Window<CNewUIGoldBowmanLena>(kGoldBowmanLenaWindowId);
  System().Show(kGoldBowmanLenaWindowId);
  // The register button sits where the code window has its send button, at (45, 285) from the
  // corner.
  const float rx = static_cast<float>(lena.X() + 45 + 50), ry = static_cast<float>(lena.Y() + 285 + 10);
  ClickAt(lena, rx, ry);
  EXPECT_TRUE(Sent().empty()) << "no event item";
  // Both answers are needed: a count above zero and the slot of the first match.
  services.itemCount = 2;
  services.itemSlot = 14;
  ClickAt(lena, rx, ry);
  // The inventory slot 14 goes out as 36, that is 22 higher, because the server numbers it
  // differently.
  EXPECT_EQ(SentBodies(), (std::vector<std::string>{"149 0 36"})) << "kind 0 and the server's slot";

  MoveMouse(20, 300);
  LeftFrame(true);
  // Wider than the lucky-coin window's rule, which lets the event pass when the mouse is outside
  // the frame.
  EXPECT_FALSE(lena.UpdateMouseEvent()) << "a held left button anywhere stays with the window";
  LeftFrame(false);
  LeftFrame(false);
  EXPECT_TRUE(lena.UpdateMouseEvent());

  // Set above zero so that the reset done by the close can be seen.
  services.registered = 3;
  System().Hide(kGoldBowmanLenaWindowId);
  EXPECT_EQ(services.registered, 0);
  EXPECT_EQ(SentBodies(), (std::vector<std::string>{"151"}));
}

TEST_F(EventNpcWindowsTest, ReravorStateAnswersBecomeLines) {
  struct Case {
    int state, detail, allowed, count, seconds;
    std::vector<int> texts;
  };
  // The rows sit on both sides of the switches in state 2. With detail 1, count 15 gives 2172 and
  // 16 gives 2164, or 2172 again when entry is not allowed. With details 7 and 12, counts 3 and 14
  // end in 2167; with detail 7, count 15 gives 2168 and count 16 leaves only the first line. State
  // 9 shows a single line, 2170.
  const Case cases[] = {
      {4, 1, 1, 0, 7200, {2149, 2150, 2151}},
      {4, 3, 1, 0, 0, {2174, 2160, 2161}},
      {2, 1, 1, 15, 0, {2163, 2172}},
      {2, 1, 1, 16, 0, {2163, 2164}},
      {2, 1, 0, 16, 0, {2163, 2172}},
      {2, 7, 1, 3, 0, {2163, 2165, 2167}},
      {2, 12, 1, 14, 0, {2163, 2166, 2167}},
      {2, 7, 1, 15, 0, {2163, 2168}},
      {2, 7, 1, 16, 0, {2163}},
      {2, 0, 1, 5, 0, {2152, 2153}},
      {2, 4, 1, 5, 0, {2152, 2153, 2154}},
      {2, 9, 1, 5, 0, {2152, 2153, 2155}},
      {2, 14, 1, 5, 0, {2152, 2153, 2156}},
      {2, 19, 1, 5, 0, {2152}},
      {3, 0, 1, 6, 0, {2152, 2153, 2157}},
      {1, 1, 1, 0, 600, {2158, 2159, 2160, 2161}},
      {1, 2, 1, 0, 600, {2158, 2162, 2160, 2161}},
      {9, 0, 1, 0, 0, {2170}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.state) + "/" + std::to_string(c.detail) + "/" + std::to_string(c.count));
    // The arguments are not in the order of the table: count and seconds come before the flag, and
    // the flag is turned round, true meaning that entry is not allowed.
    const ReravorLines lines = MakeReravorLines(c.state, c.detail, c.count, c.seconds, c.allowed != 1);
    std::vector<int> shown;
    // further counts the lines after the first, so a value of 0 still shows one line and the loop
    // has to include it.
    for (int i = 0; i <= lines.further; ++i) shown.push_back(lines.text[static_cast<size_t>(i)]);
    EXPECT_EQ(shown, c.texts);
  }
  // The numbers the lines are formatted with.
  text::SetGlobalText(2150, "%d hours");
  text::SetGlobalText(2167, "%d more");
  text::SetGlobalText(2159, "%d minutes");
  auto& gate = Window<CNewUIReravor2ndEnterNpc>(kReravorEntryWindowId);
  // The seconds become hours here: 7200 / 3600 = 2.
  gate.SetStateInfo(4, 1, 1, 0, 7200);
  EXPECT_TRUE(System().IsVisible(kReravorEntryWindowId)) << "a state answer opens the window";
  EXPECT_EQ(gate.Line(1), "2 hours");
  // The number shown is what is missing to 15: 15 - 11 = 4.
  gate.SetStateInfo(2, 7, 1, 11, 0);
  EXPECT_EQ(gate.Line(2), "4 more");
  // In state 1 the same seconds field is shown in minutes: 900 / 60 = 15. The third argument, 0,
  // is what locks the enter button.
  gate.SetStateInfo(1, 1, 0, 0, 900);
  EXPECT_EQ(gate.Line(1), "15 minutes");
  EXPECT_TRUE(gate.EnterButton().IsLocked()) << "entry not allowed";

  // State 1 from the call above must survive, which shows that the dropped answer changed nothing
  // in the window.
  services.boxesEmpty = false;
  gate.SetStateInfo(4, 1, 1, 0, 7200);
  EXPECT_EQ(gate.State(), 1) << "dropped while a message box is open";
}

TEST_F(EventNpcWindowsTest, TheGateWindowRefreshesOnItsClockAndLocksItsRefreshButton) {
  auto& gate = Window<CNewUIReravor2ndEnterNpc>(kReravorEntryWindowId);
  EXPECT_EQ(&world::ReravorEntryServices(), &gate) << "the gate NPC's animation reaches the window";
  gate.SetStateInfo(2, 0, 1, 3, 0);
  // Throws away whatever opening the window sent, so that only the clock's requests are counted.
  Sent();
  services.now = 20000;
  gate.Update();
  EXPECT_EQ(SentBodies(), (std::vector<std::string>{"209 0"}));
  // Exactly 2000 ms after the last request is still too early; the next step, at 2001, sends. The
  // comparison is strictly greater.
  services.now = 22000;
  gate.Update();
  EXPECT_TRUE(Sent().empty()) << "not again within 2000 ms";
  services.now = 22001;
  gate.Update();
  EXPECT_EQ(Sent().size(), 1u);

  ClickButton(gate, gate.RefreshButton());
  EXPECT_EQ(SentBodies(), (std::vector<std::string>{"209 0"}));
  EXPECT_TRUE(gate.RefreshButton().IsLocked());
  // The click came at 22001, so this is exactly 1000 ms later and the button still holds. One
  // millisecond more frees it.
  services.now = 23001;
  ClickButton(gate, gate.RefreshButton());
  EXPECT_TRUE(Sent().empty()) << "the refresh button is locked for a second";
  services.now = 23002;
  // Moved off the button, so the update that lifts the lock cannot also count as a hover or press
  // on it.
  MoveMouse(0, 0);
  gate.UpdateMouseEvent();
  EXPECT_FALSE(gate.RefreshButton().IsLocked());
  services.now = 23100;
  gate.Update();
  EXPECT_TRUE(Sent().empty()) << "the click reset the refresh clock";

  // The gate NPC's animation sends the entry once and the answer stops it.
  gate.SendEnterRequest();
  EXPECT_EQ(SentBodies(), (std::vector<std::string>{"209 1"}));
  EXPECT_TRUE(gate.RequestSent());
  world::OBJECT npc;
  // An NPC in the middle of its entry animation, so that the result has something to stop and
  // rewind.
  npc.CurrentAction = 1;
  npc.AnimationFrame = 30.0f;
  gate.SetGateNpc(&npc);
  text::SetGlobalText(2175, "ring");
  // Result 6 shows text 2175. It also clears the sent flag, returns the NPC to action 0 at frame
  // 0, removes the joints and closes the window.
  gate.ShowEntryResult(6);
  EXPECT_FALSE(gate.RequestSent());
  EXPECT_EQ(npc.AnimationFrame, 0.0f);
  EXPECT_EQ(services.log, (std::vector<std::string>{"box ring", "action 0", "joints removed"}));
  EXPECT_FALSE(System().IsVisible(kReravorEntryWindowId));

  // Puts the NPC back in motion, since the result above had stopped it, so that the next state
  // answer meets a moving NPC.
  npc.CurrentAction = 1;
  gate.SetStateInfo(2, 0, 1, 3, 0);
  EXPECT_FALSE(System().IsVisible(kReravorEntryWindowId)) << "dropped while the gate NPC moves";
}

TEST_F(EventNpcWindowsTest, EnteringChecksTheHerosEquipment) {
  struct Case {
    const char* why;
    std::vector<std::pair<int, int>> equipment;  // slot, type
    int state;
    std::string outcome;
  };
  // Slot 7 takes wings, 8 a pet, and 10 and 11 the rings. Ring 6694 is accepted in either ring
  // slot, and pet 6693 does instead of wings. The row with pet 6658 wears no wings either and
  // still gets 569, so that pet is refused before wings are looked for. The transformation ring
  // row wears wings, so the ring is what refuses it.
  const Case cases[] = {
      {"state 4 enters without a check", {}, 4, "action 1"},
      {"a pet of type 6658", {{8, 6658}}, 2, "box t569"},
      {"a transformation ring", {{7, 6144}, {11, 6698}}, 2, "box t2175"},
      {"no wings", {{10, 6694}}, 2, "box t2176"},
      {"wings without the entry ring", {{7, 6181}}, 2, "box t2172"},
      {"wings and the entry ring", {{7, 6276}, {10, 6694}}, 2, "action 1"},
      {"a flying pet and the entry ring", {{8, 6693}, {11, 6694}}, 2, "action 1"},
  };
  for (int code : {569, 2175, 2176, 2172}) text::SetGlobalText(code, "t" + std::to_string(code));
  auto& gate = Window<CNewUIReravor2ndEnterNpc>(kReravorEntryWindowId);
  world::OBJECT npc;
  gate.SetGateNpc(&npc);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Empties the slots first, or the equipment of the row before would still count.
    services.equipped.fill(-1);
    for (const auto& [slot, type] : c.equipment) services.equipped[static_cast<size_t>(slot)] = type;
    // A row that entered leaves the NPC at action 1, and a state answer is dropped while it moves,
    // so it must stand still before the window can open again.
    npc.CurrentAction = 0;
    // Also reopens the window, which the click of the row before had closed. The 1 for allowed
    // keeps the enter button unlocked.
    gate.SetStateInfo(c.state, 1, 1, 0, 3600);
    // Cleared after the window is open, so the log holds only what the click caused.
    services.log.clear();
    ClickButton(gate, gate.EnterButton());
    EXPECT_EQ(services.log, (std::vector<std::string>{c.outcome}));
    EXPECT_FALSE(System().IsVisible(kReravorEntryWindowId));
    EXPECT_TRUE(Sent().empty()) << "the animation sends the entry, not the click";
  }
  EXPECT_EQ(ReravorEntryMessageText(3), 2170);
  EXPECT_EQ(ReravorEntryMessageText(4), 2170);
  EXPECT_EQ(ReravorEntryMessageText(9), 2179);
}

TEST_F(EventNpcWindowsTest, TheInfoPanelCountsDownAndClosesOutsideTheThirdWorld) {
  struct Case {
    uint32_t elapsedMs;
    int minutes, seconds;
  };
  // Whole elapsed seconds are taken from 300: after 299999 ms that is 299, which leaves 0:01 until
  // the last millisecond is over. Past the end the clock stays at 0:00 instead of going negative.
  const Case cases[] = {{0, 5, 0}, {1000, 4, 59}, {241000, 0, 59}, {242000, 0, 58}, {299999, 0, 1},
                        {300000, 0, 0}, {330000, 0, 0}, {400000, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.elapsedMs);
    // A start of 5000 instead of 0 shows that the time is measured from the start and not from the
    // clock's own zero.
    const ReravorClock clock = ReravorCountdown(300, 5000, 5000 + c.elapsedMs);
    EXPECT_EQ(clock.minutes, c.minutes);
    EXPECT_EQ(clock.seconds, c.seconds);
  }
  auto& info = Window<CNewUIReravorInfoWindow>(kReravorInfoWindowId);
  // The panel is 99 x 78 and sits in the right corner, above a strip of 51 at the bottom of the
  // screen.
  EXPECT_EQ(info.X(), static_cast<int>(client::GetScreenWidth()) - 99);
  EXPECT_EQ(info.Y(), static_cast<int>(client::GetScreenHeight()) - 51 - 78);
  // Given in milliseconds but kept in whole seconds.
  info.StartCountdown(125000);
  EXPECT_EQ(info.CountdownSeconds(), 125);
  System().Show(kReravorInfoWindowId);
  info.Update();
  EXPECT_TRUE(System().IsVisible(kReravorInfoWindowId));
  // The world is asked on every Update, so leaving it closes the panel even though the countdown
  // still has time left.
  services.thirdWorld = false;
  info.Update();
  EXPECT_FALSE(System().IsVisible(kReravorInfoWindowId));
}

TEST_F(EventNpcWindowsTest, TheGateWindowStaysCentredAndEscapeClosesEveryWindow) {
  auto& gate = Window<CNewUIReravor2ndEnterNpc>(kReravorEntryWindowId);
  const int width = static_cast<int>(client::GetScreenWidth()), height = static_cast<int>(client::GetScreenHeight());
  // Centred for a window of 230 x 267, with the bottom 51 left out of the height.
  EXPECT_EQ(gate.X(), (width - 230) / 2);
  EXPECT_EQ(gate.Y(), (height - 51 - 267) / 2);
  // A screen 200 wider and 100 taller than the old one: the same offsets from the centre.
  gate.SetPos(100, 50);
  // Takes the old screen size and moves the window by half the growth: 100 + 200 / 2 = 200 and 50
  // + 100 / 2 = 100.
  gate.Rescale(width - 200, height - 100);
  EXPECT_EQ(gate.X(), 200);
  EXPECT_EQ(gate.Y(), 100);
  gate.SetStateInfo(2, 0, 1, 3, 0);
  Sent();
  // The refresh button starts at (17, 220) from the corner, and the click uses the new corner at
  // (200, 100).
  ClickAt(gate, 200 + 17 + 20, 100 + 220 + 10);
  EXPECT_EQ(SentBodies(), (std::vector<std::string>{"209 0"})) << "the refresh button moved with the window";
  services.now += 5000;
  ClickAt(gate, 200 + 157 + 20, 100 + 220 + 10);
  EXPECT_FALSE(System().IsVisible(kReravorEntryWindowId)) << "so did the close button";
  for (unsigned id : {kReravorEntryWindowId, kGoldBowmanWindowId, kGoldBowmanLenaWindowId,
                      kLuckyCoinRegistrationWindowId, kLuckyCoinExchangeWindowId}) {
    SCOPED_TRACE(id);
    System().Show(id);
    ASSERT_TRUE(System().IsVisible(id));
    // Clears key states left by the round before, so that Escape counts as newly pressed and not
    // as held.
    GetKeyStateTable().fill(0);
    // 0x1B is the virtual key code of Escape.
    client::GetInputState().SetKey(0x1B, true);
    UpdateKeyStates();
    EXPECT_FALSE(System().GetWindow(id)->UpdateKeyEvent()) << "Escape is taken";
    EXPECT_FALSE(System().IsVisible(id));
    client::GetInputState().SetKey(0x1B, false);
    UpdateKeyStates();
    // The second update takes the key from just released to idle before the next window is tried.
    UpdateKeyStates();
  }
}

}  // namespace event_npc_windows_test
}  // namespace qx::ui::events
