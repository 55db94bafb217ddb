// The friend, letter and chat-room answers with the classic social windows
// behind them: what the friend list, letter box, friend menu and room
// windows hold after each answer, the friend-request box's answer, and a
// room against the loopback peer's chat server.
#include "game/SocialWindowServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "net/ChatConnectionRegistry.h"
#include "net/MemorySocketBackend.h"
#include "net/NetworkPump.h"
#include "net/NetworkWindowHooks.h"
#include "answers/ChatRoomAnswers.h"
#include "answers/FriendLetterAnswers.h"
#include "net/requests/FriendLetterRoomRequests.h"
#include "answers/GamePacketDispatcher.h"
#include "tests/net/RedirectedRoomBackend.h"
#include "tests/net/SentRequestCapture.h"
#include "tests/support/FakePlatform.h"
#include "tools/writers/LoopbackPeer.h"
#include "tools/writers/PeerFrames.h"
#include "text/GlobalText.h"
#include "ui/ChatLogWindow.h"
#include "ui/FriendMenu.h"
#include "ui/UIWindowMgr.h"
#include "ui/social/ChatConversationWindow.h"
#include "ui/social/FriendWindow.h"
#include "ui/social/QuestionWindow.h"
#include "ui/social/TextInputWindow.h"
#include "ui/CommonMessageBox.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUIManager.h"
#include "assets/CharacterAttribute.h"
#include "assets/GameDataTables.h"
#include "ui/social/FriendList.h"
#include "ui/social/LetterActions.h"
#include "ui/social/LetterStore.h"
#include "ui/social/SocialWindowSet.h"
#include "world/CharacterLookup.h"
#include "world/maps/MapManager.h"
#include "world/maps/special/RazozUdezovModule.h"
#include "world/character/CharacterRecords.h"

namespace qx::game {
namespace social_window_services_test {

using network::testing::Bytes;
using network::testing::RemoveRequestFilter;

// Server frames are built byte by byte, handed to the game packet dispatcher, and judged by the
// global social state they leave: friend list, letter list, window set and chat log. Requests
// going the other way are captured, stripped of their filter and compared as plain bytes. Room
// tests also set a socket backend factory before the successful room address arrives, because that
// answer opens the connection; some run a scripted loopback server behind it. The state outlives a
// test, so TearDown clears it, and tests that create the window manager also destroy it.
Bytes Name10(const std::string& name) {
  Bytes bytes(10, 0);
  std::memcpy(bytes.data(), name.data(), std::min<size_t>(name.size(), 10));
  return bytes;
}

// Four leading bytes (0, letters, limit, friend count) come before 11 bytes per friend, a 10-byte
// name and a state. Two friends therefore give 4 + 22 = 26 data bytes. The count is one byte, so a
// list must stay below 256 entries.
Bytes FriendListFrame(uint8_t letters, uint8_t limit, const std::vector<std::pair<std::string, uint8_t>>& friends) {
  Bytes data{0, letters, limit, static_cast<uint8_t>(friends.size())};
  for (const auto& [name, state] : friends) {
    const Bytes n = Name10(name);
    data.insert(data.end(), n.begin(), n.end());
    data.push_back(state);
  }
  return test::MakeC1Frame(0xC0, data);
}

Bytes FriendStateFrame(const std::string& name, uint8_t state) {
  Bytes data = Name10(name);
  data.push_back(state);
  return test::MakeC1Frame(0xC4, data);
}

// Data offsets are three less than frame offsets, because the C1 type, length and head come first.
// The 104 bytes hold the id at 1, sender at 3, date at 13, subject at 43 and kind in the last
// byte, 103. Longer strings are cut to their field, and shorter ones keep the zero padding.
Bytes LetterFrame(uint16_t id, const std::string& sender, const std::string& date, const std::string& subject, uint8_t kind) {
  Bytes data(107 - 3, 0);
  // The id goes low byte first: 0x0102 would be stored as 0x02, 0x01.
  data[1] = static_cast<uint8_t>(id), data[2] = static_cast<uint8_t>(id >> 8);
  std::memcpy(data.data() + 3, sender.data(), std::min<size_t>(sender.size(), 10));
  std::memcpy(data.data() + 13, date.data(), std::min<size_t>(date.size(), 10));
  std::memcpy(data.data() + 43, subject.data(), std::min<size_t>(subject.size(), 32));
  data[103] = kind;
  return test::MakeC1Frame(0xC6, data);
}

// The part before the text is sized and zeroed first, since the single bytes are written by
// position; the text is appended last, so it begins at frame offset kLetterTextOffset. Its length
// goes low byte first into data[3] and data[4].
Bytes LetterTextFrame(uint16_t id, const std::string& text, uint8_t pose, uint8_t action, uint8_t classByte) {
  Bytes data(network::kLetterTextOffset - 3, 0);
  data[1] = static_cast<uint8_t>(id), data[2] = static_cast<uint8_t>(id >> 8);
  data[3] = static_cast<uint8_t>(text.size()), data[4] = static_cast<uint8_t>(text.size() >> 8);
  // Frame offset 48, so data[45]. The - 3 in this and the next two lines again takes off the C1
  // header.
  data[8 + 40 - 3] = classByte;
  data[60 - 3] = pose;
  data[61 - 3] = action;
  data.insert(data.end(), text.begin(), text.end());
  return test::MakeC1Frame(0xC7, data);
}

// Layout of the 33 data bytes: host text at 0 to 14, room at 15, ticket at 17, kind at 21, name at
// 22 to 31, result at 32. The tests use result 1 for success and 0 for a refusal.
Bytes RoomAddress(uint16_t room, uint32_t ticket, uint8_t kind, const std::string& name, uint8_t result) {
  Bytes data(33, 0);
  // Nine characters are copied, and the zeros after them end the string within its 15 bytes.
  std::memcpy(data.data(), "127.0.0.1", 9);
  data[15] = static_cast<uint8_t>(room), data[16] = static_cast<uint8_t>(room >> 8);
  // Low byte first: ticket 4242 is 0x1092 and goes out as 0x92, 0x10, 0, 0.
  for (int i = 0; i < 4; ++i) data[17 + i] = static_cast<uint8_t>(ticket >> (8 * i));
  data[21] = kind;
  std::memcpy(data.data() + 22, name.data(), std::min<size_t>(name.size(), 10));
  data[32] = result;
  return test::MakeC1Frame(network::kChatRoomAddressHead, data);
}

// Gives entries such as "Ana:1" in list order, so that one comparison checks names, states and
// sorting together.
std::vector<std::string> FriendNames() {
  std::vector<std::string> names;
  for (const ui::social::FriendListEntry& entry : ui::social::GetFriendList().Entries())
    names.push_back(entry.name + ":" + std::to_string(entry.state));
  return names;
}

// Reading does not clear the log, so a test sees every line since SetUp emptied it, in order.
std::vector<std::string> ChatLogTexts() {
  std::vector<std::string> texts;
  for (const ui::ChatLogLine& line : ui::GetChatLogWindow()->Lines()) texts.push_back(line.text);
  return texts;
}

// Global pointers are aimed at members of the fixture (services, hero, window manager object), so
// TearDown has to undo them before those members die. The base class is set up first and torn down
// last, which keeps the captured link in place for all the steps between.
class SocialWindowServicesTest : public network::testing::SentRequestTest {
 protected:
  void SetUp() override {
    SentRequestTest::SetUp();
    network::SetGamePacketHandler(nullptr);
    network::SetFriendLetterServices(&friends_);
    network::SetChatRoomServices(&rooms_);
    // The rooms in these tests list this name beside the partner's, and the title and offline
    // state then follow the other member.
    std::strcpy(hero_.Name, "Heroi");
    world::Hero = &hero_;
    ui::GetChatLogWindow()->Clear();
    // The box manager is tied to windows_, so Release in TearDown must come while that member
    // still exists.
    ASSERT_TRUE(ui::CNewUIMessageBoxMng::GetInstance().Create(&windows_));
    for (int n : {402, 570, 994, 995, 1006, 1007, 1051, 1054, 1062, 1063, 1069, 1073})
      text::SetGlobalText(n, "t" + std::to_string(n));
    // Replaces the plain label set for 1054 just above: the letter window's title needs a place
    // for the subject, as in "Carta: nova".
    text::SetGlobalText(1054, "Carta: %s");
    // The hooks are one global struct. A copy is kept so that TearDown can put back whatever was
    // there before chatRooms was replaced.
    keptHooks_ = network::GetNetworkWindowHooks();
    // Returns the address of the registry's own map, so rooms opened or left later in a test show
    // through the hook.
    network::GetNetworkWindowHooks().chatRooms = [] { return &network::CChatConnectionRegistry::Instance().Rooms(); };
  }
  void TearDown() override {
    // Comes first, while the registry, the hooks and the services that the windows may use on
    // closing are still in place.
    ui::social::ResetSocial();
    network::CChatConnectionRegistry::Instance().CloseAll();
    network::CChatConnectionRegistry::Instance().SetBackendFactory(nullptr);
    network::GetNetworkWindowHooks() = keptHooks_;
    ui::CNewUIMessageBoxMng::GetInstance().Release();
    ui::GetChatLogWindow()->Clear();
    world::Hero = nullptr;
    // A capacity left over from one test would bring mailbox-full lines into the next one's chat
    // log.
    network::g_iMaxLetterCount = 0;
    network::SetChatRoomServices(nullptr);
    network::SetFriendLetterServices(nullptr);
    // Some tests register this replay and the link-closed handler below. Both are cleared for
    // every test, whether or not it set them.
    ui::social::SetLetterTextReplay(nullptr);
    network::CChatConnectionRegistry::Instance().SetLinkClosedHandler(nullptr);
    SentRequestTest::TearDown();
  }
  // The sent requests as [head, data...] without the filter.
  std::vector<Bytes> SentBodies() {
    // Takes the frames out of the record, so a second call returns just what was sent in between.
    // Several tests rely on this to show that a step sent nothing.
    std::vector<Bytes> bodies;
    for (const test::PeerFrame& frame : TakeSentFrames()) {
      // An enciphered frame that could not be deciphered has no readable body, and the comparison
      // after it would mean nothing.
      EXPECT_TRUE(!frame.enciphered || frame.deciphered);
      // The letter is built as a C2 request (its data from byte 4), whatever frame it leaves in.
      const bool builtAsC2 = frame.wire[0] == 0xC2 || frame.wire[0] == 0xC4 ||
                             (!frame.body.empty() && frame.body[0] == network::kLetterSendHead);
      // The filter has to be undone from the same byte where it was started when the request was
      // built: 4 for a C2 frame with its two length bytes, 3 for a C1 frame. The wrong start would
      // give a garbled body.
      bodies.push_back(RemoveRequestFilter(frame.body, builtAsC2 ? 4 : 3));
    }
    return bodies;
  }
  // Returns the lines of the open common boxes and then deletes all boxes, so successive calls
  // report new messages only. Boxes of other types are closed without being listed.
  std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    for (ui::CNewUIMessageBoxBase* box : ui::CNewUIMessageBoxMng::GetInstance().OpenBoxes())
      if (auto* common = dynamic_cast<ui::CNewUICommonMessageBox*>(box))
        for (const auto& line : common->Lines()) texts.push_back(line.text);
    ui::CNewUIMessageBoxMng::GetInstance().DeleteAllMsgBoxes();
    return texts;
  }
  static int Dispatch(const Bytes& frame) {
    // The head sits at index 2 only in frames with a one-byte length, so this helper is for C1
    // frames.
    return network::DispatchGamePacket(frame[2], frame.data(), static_cast<int>(frame.size()), false);
  }

  // Registered by address in SetUp, like rooms_ below; a copy would leave the network side with
  // the wrong object.
  SocialFriendLetterService friends_;
  SocialChatRoomService rooms_;
  world::CHARACTER hero_{};
  ui::CNewUIObjManager windows_;
  network::NetworkWindowHooks keptHooks_;
};

TEST_F(SocialWindowServicesTest, FriendListStatesAndTheSystemSwitch) {
  // Bruno's state 3 puts him first. Carla and Ana tie at state 1 and stay in the order sent, which
  // shows that names are not what the list is sorted by.
  Dispatch(FriendListFrame(0, 20, {{"Carla", 1}, {"Ana", 1}, {"Bruno", 3}}));
  EXPECT_EQ(FriendNames(), (std::vector<std::string>{"Bruno:3", "Carla:1", "Ana:1"}));
  EXPECT_EQ(ui::social::GetSocialWindows().FriendSystemMode(), ui::social::kFriendSystemOn);

  ui::social::CUIChatWindow& room = ui::social::GetSocialWindows().AddChatWindow(ui::social::kChatWindowFront);
  // The room needs both members before it can tell its partner; the state frames below act on it
  // through the name Ana.
  room.AddMember("Heroi", 0, 0);
  room.AddMember("Ana", 1, 0);
  Dispatch(FriendStateFrame("Ana", 253));
  EXPECT_TRUE(room.PartnerOffline()) << "a partner above state 252 shows offline";
  Dispatch(FriendStateFrame("Ana", 2));
  EXPECT_FALSE(room.PartnerOffline());
  EXPECT_EQ(FriendNames().front(), "Bruno:3");

  // State 252 is no state of Ana's alone. It switches the whole friend system off: each friend
  // gets 252, the room's partner shows offline, and the room receives text 402.
  Dispatch(FriendStateFrame("Ana", 252));
  for (const std::string& name : FriendNames()) EXPECT_EQ(name.substr(name.find(':')), ":252") << name;
  EXPECT_EQ(ui::social::GetSocialWindows().FriendSystemMode(), ui::social::kFriendSystemOff);
  EXPECT_TRUE(room.PartnerOffline());
  EXPECT_EQ(room.Lines().back().text, "t402");

  // Put straight into the list, so that there is a letter for the next frame to clear.
  ui::social::GetLetterList().AddLetter({1, "Bia", "s", "", "", 0});
  // The same frame that clears everything also turns the friend system back on and stores its
  // third byte, 30, as the letter capacity.
  Dispatch(FriendListFrame(0, 30, {}));
  EXPECT_TRUE(FriendNames().empty()) << "an empty list clears the friends";
  EXPECT_EQ(ui::social::GetLetterList().Count(), 0) << "and the letter box";
  EXPECT_TRUE(ui::social::GetSocialWindows().ChatWindows().empty()) << "and closes the old windows";
  EXPECT_EQ(ui::social::GetSocialWindows().FriendSystemMode(), ui::social::kFriendSystemOn);
  EXPECT_EQ(network::g_iMaxLetterCount, 30);
}

TEST_F(SocialWindowServicesTest, LettersAreStoredSortedAndOpened) {
  // The limit of 2 is what the mailbox-full lines below depend on, so the friend list must be
  // dispatched before the letters.
  Dispatch(FriendListFrame(0, 2, {}));
  Dispatch(LetterFrame(1, "Ana", "2026-01-01", "velha", 1));
  Dispatch(LetterFrame(2, "Bia", "2026-03-01", "nova", 0));
  std::vector<int> ids;
  for (const auto& header : ui::social::GetLetterList().Letters()) ids.push_back(header.id);
  EXPECT_EQ(ids, (std::vector<int>{2, 1})) << "the list comes newest first";
  // Its date lies between the other two. Kind 2 marks a letter that has just arrived: it stays
  // unread and sets the friend menu's new-letter mark.
  Dispatch(LetterFrame(3, "Caio", "2026-02-01", "chegou", 2));
  EXPECT_EQ(ui::social::GetLetterList().Count(), 3) << "a new letter at the limit is still stored";
  EXPECT_TRUE(ui::GetFriendMenu().NewLetter());
  EXPECT_EQ(ui::social::GetLetterList().FindLetter(3)->read, 0);
  // With a limit of 2, the first letter logs nothing and the second fills the box, giving t1073.
  // The third is announced with t1062 and then finds the box full again, giving the last t1073.
  EXPECT_EQ(ChatLogTexts(), (std::vector<std::string>{"t1073", "t1062", "t1073"}));

  Dispatch(LetterTextFrame(9, "sem carta", 0, 0, 0));
  EXPECT_NE(ui::social::GetLetterList().FindLetterText(9), nullptr) << "the text is kept";
  EXPECT_TRUE(ui::social::GetSocialWindows().LetterWindows().empty()) << "but no header, no window";

  // The pose byte packs zoom and angle: the top two bits hold 2, which is zoom 1.0, and the low
  // six hold 15, which is 15 * 6 = 90 degrees. Action byte 3 becomes 120 + 3 = 123, and class byte
  // 0x85 & 0x7F gives 5.
  Dispatch(LetterTextFrame(2, "ola amiga", 0x80 | 15, 3, 0x85));
  const ui::social::LetterReadWindow* window = ui::social::GetSocialWindows().FindLetterWindow(2);
  ASSERT_NE(window, nullptr);
  // Showing the text is what marks the letter as read, not the arrival of its header.
  EXPECT_EQ(ui::social::GetLetterList().FindLetter(2)->read, 1);
  EXPECT_EQ(window->title, "Carta: nova");
  EXPECT_EQ(window->text, "ola amiga");
  EXPECT_EQ(window->x, 100);
  EXPECT_FALSE(window->noPhoto);
  EXPECT_EQ(window->photoClass, 5) << "the low 7 bits of the class byte";
  EXPECT_EQ(window->action, 123);
  EXPECT_FLOAT_EQ(window->angle, 90.0f);
  EXPECT_FLOAT_EQ(window->zoom, 1.0f);
}

// The first two cases show that one sender name is matched whatever its letter case and gets no
// photo; the third shows that a longer name with the same beginning does not match. In the last
// case the wording of the text changes the action from 121 to 122, although the action byte is 1
// both times.
TEST_F(SocialWindowServicesTest, LetterPhotosBySender) {
  struct Case {
    const char* sender;
    const char* text;
    bool noPhoto;
    int action;
    // Index of an appearance byte that must be zero. It is read only when there is a photo.
    uint8_t firstByte;
  };
  const Case cases[] = {
      {"HALVOR", "oi", true, 0, 0},
      {"hAlVoR", "oi", true, 0, 0},
      {"Halvorsen", "oi", false, 121, 0x00},
      {"Ana", "Oferta recebida pelo Discord. obrigado", false, 122, 0x00},
  };
  // Each case takes its own id, so a header or window from an earlier case cannot satisfy the
  // lookup.
  uint16_t id = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sender);
    Dispatch(LetterFrame(id, c.sender, "2026-01-01", "s", 1));
    Dispatch(LetterTextFrame(id, c.text, 0, 1, 0));
    const ui::social::LetterReadWindow* window = ui::social::GetSocialWindows().FindLetterWindow(id);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->noPhoto, c.noPhoto);
    if (!c.noPhoto) {
      EXPECT_EQ(window->action, c.action);
      // Stored low byte first, the word 0xFFF80000 reads 00 00 F8 FF, hence 0xF8 at index 2, 0xFF
      // at index 3 and zero at index 0.
      EXPECT_EQ(window->appearance[2], 0xF8) << "an empty appearance becomes the 0xFFF80000 words";
      EXPECT_EQ(window->appearance[3], 0xFF);
      EXPECT_EQ(window->appearance[c.firstByte], 0x00);
    }
    ++id;
  }
}

// The friend window's Add: the text-input window asks for a name, a right
// click in the world may fill it in (the hero control's pick), and OK sends
// the add-friend request with that name; an empty OK keeps the window open.
TEST_F(SocialWindowServicesTest, TheFriendWindowAddsAFriendByTheNameTypedOrPicked) {
  test::FakePlatformApp app(test::AppSlot::kRegister);
  // The social window opens from level 6 on.
  if (assets::CharacterAttr != nullptr) assets::CharacterAttr->level = 10;
  // The friend window and its text input live in this manager. It is created before the list is
  // dispatched and destroyed at the end of the test.
  ui::CUIWindowMgr::Create();
  ui::CUIWindowMgr& windows = *ui::CUIWindowMgr::GetInstance();
  Dispatch(FriendListFrame(0, 50, {{"Brisa", 1}, {"Ulf", 255}}));
  windows.ShowSocialWindow(100, 100);
  auto* friendWindow = dynamic_cast<ui::social::CUIFriendWindow*>(windows.FindWindow(windows.FriendWindowId()));
  ASSERT_NE(friendWindow, nullptr);
  // Opened on the friends tab (a letter that arrived before would open the letters tab).
  friendWindow->SetCurrentTab(ui::social::kFriendTabFriends);
  ui::social::CUIFriendListTabWindow& tab = friendWindow->FriendsTab();
  EXPECT_EQ(tab.ListBox().GetLineCount(), 2) << "the friend list is shown";
  Dispatch(test::MakeC1Frame(0xC1, [] {
    // A leading 1, the 10-byte name and a state byte: the friend-added answer, which puts Thora
    // into the list while the window is open.
    Bytes data{1};
    const Bytes n = Name10("Thora");
    data.insert(data.end(), n.begin(), n.end());
    data.push_back(1);
    return data;
  }()));
  EXPECT_EQ(tab.ListBox().GetLineCount(), static_cast<int>(ui::social::GetFriendList().Entries().size()))
      << "a friend added by the server shows at once";
  // Opening the window may already have sent requests. They are dropped here so that the later
  // checks see only what Add causes.
  TakeSentFrames();

  EXPECT_FALSE(ui::social::AddFriendInputWaitsForName());
  tab.SendUIMessageDirect(ui::kUIMessageButtonClick, ui::social::kFriendAddButton, 0);
  const uint32_t input = windows.AddFriendInputId();
  ASSERT_NE(input, 0u);
  EXPECT_EQ(ui::SocialModalWindowId, input) << "the text input is the one modal window";
  // Id 0 means that no window was made: while the text input is open, a second modal question is
  // refused.
  EXPECT_EQ(windows.AddWindow(ui::kWindowKindModalQuestion, -1, -1, "?", 0, 0), 0u);
  ASSERT_TRUE(ui::social::AddFriendInputWaitsForName());
  EXPECT_TRUE(windows.TextInputHasFocus()) << "typed keys are the name's, not hot keys";
  auto* box = dynamic_cast<ui::social::CUITextInputWindow*>(windows.FindWindow(input));
  ASSERT_NE(box, nullptr);

  box->SendUIMessageDirect(ui::kUIMessageButtonClick, ui::social::kTextInputOkButton, 0);
  // Closing takes effect in Update, so the window has to be looked up after it to prove that it
  // stayed.
  windows.Update();
  EXPECT_NE(windows.FindWindow(input), nullptr) << "an empty name keeps the window open";
  EXPECT_TRUE(SentBodies().empty());

  // Eleven letters, one more than the 10-byte name field of the request can hold.
  ui::social::GiveAddFriendInputName("Corvoantigo");
  EXPECT_EQ(box->Text(), "Corvoantig") << "a picked name is cut to 10 characters";
  // Both clicks come before Update, while the window still exists. The second must not send
  // another request, which the comparison with a single expected body checks.
  box->SendUIMessageDirect(ui::kUIMessageButtonClick, ui::social::kTextInputOkButton, 0);
  box->SendUIMessageDirect(ui::kUIMessageButtonClick, ui::social::kTextInputOkButton, 0);
  windows.Update();
  EXPECT_EQ(windows.FindWindow(input), nullptr) << "OK closes the window";
  EXPECT_EQ(ui::SocialModalWindowId, 0u);
  EXPECT_FALSE(ui::social::AddFriendInputWaitsForName());
  EXPECT_FALSE(windows.TextInputHasFocus());
  windows.Update();
  // The request is the head followed by the name padded to 10 bytes, 11 bytes in all.
  Bytes expected{network::kFriendAddHead};
  const Bytes name = Name10("Corvoantig");
  expected.insert(expected.end(), name.begin(), name.end());
  EXPECT_EQ(SentBodies(), std::vector<Bytes>{expected}) << "one request with the name";

  // Cancel sends nothing.
  tab.SendUIMessageDirect(ui::kUIMessageButtonClick, ui::social::kFriendAddButton, 0);
  const uint32_t again = windows.AddFriendInputId();
  ASSERT_NE(again, 0u);
  // A name is filled in before Cancel, so the missing request is due to the button and not to an
  // empty field.
  ui::social::GiveAddFriendInputName("Ulf");
  windows.FindWindow(again)->SendUIMessageDirect(ui::kUIMessageButtonClick, ui::social::kTextInputCancelButton, 0);
  windows.Update();
  windows.Update();
  EXPECT_EQ(windows.FindWindow(again), nullptr);
  EXPECT_TRUE(SentBodies().empty());
  ui::CUIWindowMgr::Destroy();
}

// A friend's state that changed in the friend list without the window being
// told shows on the chat timer; with the window closed the timer does nothing.
TEST_F(SocialWindowServicesTest, TheChatTimerShowsEveryFriendsStateInTheOpenFriendWindow) {
  test::FakePlatformApp app(test::AppSlot::kRegister);
  if (assets::CharacterAttr != nullptr) assets::CharacterAttr->level = 10;
  ui::CUIWindowMgr::Create();
  ui::CUIWindowMgr& windows = *ui::CUIWindowMgr::GetInstance();
  Dispatch(FriendListFrame(0, 50, {{"Brisa", 1}, {"Ulf", 255}}));
  // The friend window is not open yet, so this call checks that the timer copes without it.
  ui::GetFriendMenu().OnRefreshTimer();
  windows.ShowSocialWindow(100, 100);
  auto* friendWindow = dynamic_cast<ui::social::CUIFriendWindow*>(windows.FindWindow(windows.FriendWindowId()));
  ASSERT_NE(friendWindow, nullptr);
  ui::CUIChatPalListBox& list = friendWindow->FriendsTab().ListBox();
  // Rows are sorted by text because a change of state may move a friend within the list box. The
  // state is held in the row's server field.
  auto shownStates = [&] {
    std::vector<std::string> rows;
    for (const ui::GUILDLIST_TEXT& row : list.MutableRows())
      rows.push_back(std::string(row.name) + ":" + std::to_string(row.server));
    std::sort(rows.begin(), rows.end());
    return rows;
  };
  ASSERT_EQ(shownStates(), (std::vector<std::string>{"Brisa:1", "Ulf:255"}));
  // Changes the list directly instead of dispatching a state frame, so the open window keeps its
  // old rows until the timer runs.
  ui::social::GetFriendList().SetFriendState("Ulf", 0, 3);
  ui::social::GetFriendList().SetFriendState("Brisa", 0, 253);
  ASSERT_EQ(shownStates(), (std::vector<std::string>{"Brisa:1", "Ulf:255"})) << "the window was not told";
  ui::GetFriendMenu().OnRefreshTimer();
  EXPECT_EQ(shownStates(), (std::vector<std::string>{"Brisa:253", "Ulf:3"}));
  ui::CUIWindowMgr::Destroy();
  // With the manager destroyed there is no window to look up, and the timer must still return
  // quietly.
  ui::GetFriendMenu().OnRefreshTimer();
}

TEST_F(SocialWindowServicesTest, EachFriendQuestionAnswersWithItsOwnAskingName) {
  ui::CUIWindowMgr::Create();
  // Two requests in a row give two question windows, and each has to keep its own name. A single
  // shared name would make the first answer go to the wrong person.
  Dispatch(test::MakeC1Frame(0xC2, Name10("Zelda")));
  Dispatch(test::MakeC1Frame(0xC2, Name10("Yuna")));
  ui::CUIWindowMgr& windows = *ui::CUIWindowMgr::GetInstance();
  ASSERT_EQ(windows.QuestionWindows().size(), 2u);
  // Window ids are kept instead of pointers, because a question closes once it is answered; each
  // pass looks its window up again.
  struct Case {
    uint32_t windowId;
    int button;
    uint8_t accept;
    const char* name;
  };
  // The later request is answered first; the earlier question still holds its own name.
  for (const Case c : {Case{windows.QuestionWindows()[1], ui::social::kQuestionCancelButton, 0, "Yuna"},
                       Case{windows.QuestionWindows()[0], ui::social::kQuestionOkButton, 1, "Zelda"}}) {
    SCOPED_TRACE(c.name);
    auto* question = dynamic_cast<ui::social::CUIQuestionWindow*>(windows.FindWindow(c.windowId));
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->RequesterName(), c.name);
    // rfind with position 0 can match only at the very start, so this is a test for a prefix.
    EXPECT_EQ(question->Rows()[0].rfind(c.name, 0), 0u) << "the question starts with the asking name";
    // Two clicks without an Update between them: the window is still there to take the second one,
    // but the question already counts as answered.
    question->SendUIMessageDirect(ui::kUIMessageButtonClick, c.button, 0);
    question->SendUIMessageDirect(ui::kUIMessageButtonClick, c.button, 0);
    Bytes expected{network::kFriendAnswerHead, c.accept};
    const Bytes name = Name10(c.name);
    expected.insert(expected.end(), name.begin(), name.end());
    EXPECT_EQ(SentBodies(), std::vector<Bytes>{expected}) << "a second click answers nothing more";
    // Removes the answered window, so the question pointer must not be used after this line.
    windows.Update();
    EXPECT_EQ(windows.FindWindow(c.windowId), nullptr) << "the answered question closes";
  }
  ui::CUIWindowMgr::Destroy();
}

TEST_F(SocialWindowServicesTest, RoomAddressesByKindAndResult) {
  // Rooms connect through a backend in memory here, so the test needs no server. The factory has
  // to be set before the first successful address, which makes a client from it.
  network::CChatConnectionRegistry::Instance().SetBackendFactory(
      []() -> std::unique_ptr<network::INetworkSocketBackend> {
        return std::make_unique<network::MemorySocketBackend>(true);
      });
  ui::GetFriendMenu().RequestRoomWith("Ana");
  ui::GetFriendMenu().RequestRoomWith("Bia");
  // Result 0 is a refusal. Only Ana's pending request goes, and no window is opened.
  Dispatch(RoomAddress(7, 1, 0, "Ana", 0));
  EXPECT_EQ(ui::GetFriendMenu().PendingRooms(), std::vector<std::string>{"Bia"}) << "a refusal drops the request";
  EXPECT_TRUE(ui::social::GetSocialWindows().ChatWindows().empty());

  // Kind 0 with result 1 opens a window for the room and uses up the pending request.
  Dispatch(RoomAddress(8, 1, 0, "Bia", 1));
  ASSERT_EQ(ui::social::GetSocialWindows().ChatWindows().size(), 1u);
  ui::social::CUIChatWindow* front = ui::social::GetSocialWindows().ChatWindows()[0];
  EXPECT_TRUE(ui::GetFriendMenu().PendingRooms().empty());
  EXPECT_EQ(front->RoomNumber(), 8);
  EXPECT_NE(front->GetClient(), nullptr);
  // No chat server sends a member list in this test, so the members are added by hand. The next
  // address, of kind 1, finds the window by its partner Bia.
  front->AddMember("Heroi", 0, 0);
  front->AddMember("Bia", 1, 0);

  // Kind 1 looks for a window with that partner first. It finds one, so room 9 replaces room 8 in
  // the same window instead of opening a second.
  Dispatch(RoomAddress(9, 1, 1, "Bia", 1));
  EXPECT_EQ(ui::social::GetSocialWindows().ChatWindows().size(), 1u) << "the window with Bia moves";
  EXPECT_EQ(front->RoomNumber(), 9);
  EXPECT_EQ(network::CChatConnectionRegistry::Instance().Rooms().count(8), 0u) << "and leaves its old room";
  EXPECT_EQ(network::CChatConnectionRegistry::Instance().Rooms().count(9), 1u);

  Dispatch(RoomAddress(10, 1, 1, "Caio", 1));
  ASSERT_EQ(ui::social::GetSocialWindows().ChatWindows().size(), 2u) << "no window with Caio: a background one";
  ui::social::CUIChatWindow* background = ui::social::GetSocialWindows().ChatWindows()[1];
  EXPECT_EQ(background->State(), ui::social::kChatWindowHidden);

  // Sender slot, text length, then the text. Only the two text bytes are masked, so the mask
  // starts at index 2.
  Bytes message{2, 2, 'o', 'i'};
  client::ApplyXorMask3(message.data() + 2, 2);
  // The first message turns the hidden window into a minimised one and logs t1063. The second
  // finds it minimised, so it adds a line to the window but none to the chat log.
  for (int i = 0; i < 2; ++i) {
    const Bytes frame = test::MakeC1Frame(0x04, message);
    network::ReceiveChatServerPacket(background->Id(), 0x04, frame.data());
  }
  EXPECT_EQ(background->State(), ui::social::kChatWindowMinimised);
  EXPECT_EQ(ChatLogTexts(), std::vector<std::string>{"t1063"}) << "only the hidden window's first message is announced";
  EXPECT_EQ(ui::GetFriendMenu().BlinkingWindows(), std::vector<int>{background->Id()});
  EXPECT_EQ(background->Lines().size(), 2u);
  const Bytes toFront = test::MakeC1Frame(0x04, message);
  network::ReceiveChatServerPacket(front->Id(), 0x04, toFront.data());
  EXPECT_EQ(ui::GetFriendMenu().BlinkingWindows(), std::vector<int>{background->Id()}) << "the front window gets no mark";

  ui::social::GetSocialWindows().CloseChatWindow(front->Id());
  EXPECT_EQ(network::CChatConnectionRegistry::Instance().Rooms().count(9), 0u) << "a closed window leaves its room";
  network::CChatConnectionRegistry::Instance().SetBackendFactory(nullptr);
}

// Runs a whole conversation over a real local connection: login, member list, one message in, one
// line out, and the close from the client's side.
TEST_F(SocialWindowServicesTest, ARoomTalksWithTheLoopbackChatServer) {
  test::LoopbackPeer::Options options;
  options.scrambledPort = true;
  test::LoopbackPeer server(options);
  ASSERT_NE(server.Port(), 0) << "no port of the scrambled range is free";
  // The room still asks for the normal chat port; the redirecting backend notes that in asked and
  // connects to the loopback server's port instead.
  network::testing::RoomPorts().listening = server.Port();
  network::CChatConnectionRegistry::Instance().SetBackendFactory(network::testing::MakeRedirectedRoomBackend);
  // The fourth of the five leading bytes is the number of members, 2. Each member then takes 11
  // bytes: a slot and a padded name.
  Bytes members{0, 0, 0, 2, 0};
  for (const auto& [slot, name] : {std::pair<uint8_t, std::string>{0, "Heroi"}, {1, "Ana"}}) {
    members.push_back(slot);
    const Bytes n = Name10(name);
    members.insert(members.end(), n.begin(), n.end());
  }
  // The text must be masked as the chat server would send it, or the room would show garbled
  // letters. The slot and length bytes in front stay plain.
  Bytes said = {'o', 'i', '!'};
  client::ApplyXorMask3(said.data(), said.size());
  Bytes message{1, 3};
  message.insert(message.end(), said.begin(), said.end());
  // The server waits for the login before it speaks, and the member list goes before the message
  // because slot 1 means Ana only once the list is known.
  server.Accept()
      .ReceiveFrames(1)
      .SendBytes(test::MakeC1Frame(0x02, members))
      .SendBytes(test::MakeC1Frame(0x04, message))
      .ReceiveFrames(1)
      .WaitForClientClose();
  server.Start();

  // The request is noted first, as if the hero had asked for the room; the address frame then
  // answers it.
  ui::GetFriendMenu().RequestRoomWith("Ana");
  Dispatch(RoomAddress(0x0203, 4242u, 0, "Ana", 1));
  ASSERT_EQ(ui::social::GetSocialWindows().ChatWindows().size(), 1u);
  ui::social::CUIChatWindow* window = ui::social::GetSocialWindows().ChatWindows()[0];
  // Pumps the network until the message has arrived. If it does not, the server's own failure text
  // explains which side got stuck.
  ASSERT_TRUE(network::testing::PumpUntil([window] { return !window->Lines().empty(); })) << server.Failure();
  EXPECT_EQ(window->Title(), "t994 Ana");
  EXPECT_EQ(window->Lines()[0].speaker, "Ana");
  EXPECT_EQ(window->Lines()[0].text, "oi!");
  EXPECT_EQ(network::testing::RoomPorts().asked, network::kChatServerPort);

  window->SubmitInput("tudo bem?");
  // Repeats the line on purpose: the room must hold back an identical line, which the loop at the
  // end checks on the server's side.
  window->SubmitInput("tudo bem?");
  // The server's script ends by waiting for the client to close, so the window must go before
  // Finish, or Finish could not succeed.
  ui::social::GetSocialWindows().CloseChatWindow(window->Id());
  network::CChatConnectionRegistry::Instance().SetBackendFactory(nullptr);
  ASSERT_TRUE(server.Finish()) << server.Failure();

  const std::vector<test::PeerFrame> frames = server.Frames();
  ASSERT_GE(frames.size(), 2u);
  // frames[0] is the login, so the typed line is the second frame. After the filter is removed it
  // holds head, slot, length and then the masked text.
  const Bytes sent = RemoveRequestFilter(frames[1].body, 3);
  ASSERT_GE(sent.size(), 3u);
  EXPECT_EQ(sent[0], network::kRoomMessageHead);
  Bytes text(sent.begin() + 3, sent.end());
  client::ApplyXorMask3(text.data(), text.size());
  EXPECT_EQ(std::string(text.begin(), text.end()), "tudo bem?");
  for (size_t i = 2; i < frames.size(); ++i) {
    EXPECT_NE(RemoveRequestFilter(frames[i].body, 3)[0], network::kRoomMessageHead) << "the same line is sent once";
  }
}

// The road of a room the hero asked for, with the window manager up: the
// 0xCA success opens a conversation window, the chat server gets the join
// with the masked decimal ticket, the typed line goes once as a masked 0x04,
// 15 s of the driven clock bring the keep-alive, and the server's close
// shows text 402 in the window.
TEST_F(SocialWindowServicesTest, ARoomWindowJoinsTalksKeepsAliveAndTellsOfTheClose) {
  // Registers the handler that writes text 402 into a room when its link closes; the wait for
  // "t402" further down depends on it.
  RegisterRoomLinkClosedLine();
  ui::CUIWindowMgr::Create();
  // A destructor also runs when a failed ASSERT leaves the test early. The social windows are
  // reset before the manager that holds them is destroyed, and as the first of these locals it
  // goes after the server and the clock.
  struct ManagerGone {
    ~ManagerGone() {
      ui::social::ResetSocial();
      ui::CUIWindowMgr::Destroy();
    }
  } managerGone;
  // Time moves only when the test changes nowMs, so the keep-alive needs no real waiting.
  network::testing::FakeClockService clock;
  clock.nowMs = 1000.0;
  test::LoopbackPeer::Options options;
  options.scrambledPort = true;
  test::LoopbackPeer server(options);
  ASSERT_NE(server.Port(), 0) << "no port of the scrambled range is free";
  network::testing::RoomPorts().listening = server.Port();
  network::CChatConnectionRegistry::Instance().SetBackendFactory(network::testing::MakeRedirectedRoomBackend);
  Bytes members{0, 0, 0, 2, 0};
  for (const auto& [slot, name] : {std::pair<uint8_t, std::string>{0, "Heroi"}, {1, "Ana"}}) {
    members.push_back(slot);
    const Bytes n = Name10(name);
    members.insert(members.end(), n.begin(), n.end());
  }
  Bytes said = {'o', 'i', '!'};
  client::ApplyXorMask3(said.data(), said.size());
  Bytes message{1, 3};
  message.insert(message.end(), said.begin(), said.end());
  // The server closes once it has three frames in all: the login, one typed line and the
  // keep-alive. A missing one would leave the link open, and "t402" would not appear.
  server.Accept()
      .ReceiveFrames(1)
      .SendBytes(test::MakeC1Frame(0x02, members))
      .SendBytes(test::MakeC1Frame(0x04, message))
      .ReceiveFrames(3)
      .Close();
  server.Start();

  ui::GetFriendMenu().RequestRoomWith("Ana");
  Dispatch(RoomAddress(0x0203, 987654321u, 0, "Ana", 1));
  ASSERT_EQ(ui::social::GetSocialWindows().ChatWindows().size(), 1u);
  ui::CUIWindowMgr& manager = *ui::CUIWindowMgr::GetInstance();
  // The room's id is also its window id in the manager, which is how the conversation window is
  // found.
  const auto id = static_cast<uint32_t>(ui::social::GetSocialWindows().ChatWindows()[0]->Id());
  auto* window = dynamic_cast<ui::social::CUIChatConversationWindow*>(manager.FindWindow(id));
  ASSERT_NE(window, nullptr) << "the room has a window of the manager";
  EXPECT_EQ(window->GetX(), 100);
  EXPECT_EQ(window->GetY(), 100);
  // Updates the manager before looking, so that lines the room has just received can reach the
  // window's rows.
  const auto shows = [&](const std::string& text) {
    manager.Update();
    const auto& rows = window->Messages().Rows();
    return std::any_of(rows.begin(), rows.end(), [&](const ui::WHISPER_TEXT& row) { return text == row.text; });
  };
  ASSERT_TRUE(network::testing::PumpUntil([&] { return shows("oi!"); })) << server.Failure();
  EXPECT_EQ(window->GetTitle(), "t994 Ana");

  // The window hands its line to its room (the input box's own part is the ui floor's).
  for (int i = 0; i < 2; ++i) window->Room()->SubmitInput("tudo bem?");
  network::PumpNetwork();
  // Jumps the clock by exactly one keep-alive interval, so the next pump has one keep-alive due.
  // This is the third frame the server waits for.
  clock.nowMs += network::kRoomKeepAliveMs;
  network::PumpNetwork();
  ASSERT_TRUE(network::testing::PumpUntil([&] { return shows("t402"); })) << server.Failure();
  ASSERT_TRUE(server.Finish()) << server.Failure();

  const std::vector<test::PeerFrame> frames = server.Frames();
  ASSERT_EQ(frames.size(), 3u);
  const Bytes login = RemoveRequestFilter(frames[0].body, 3);
  // Head, one more byte, two bytes of room number and ten bytes of ticket make 14.
  ASSERT_EQ(login.size(), 14u);
  EXPECT_EQ(login[0], network::kRoomLoginHead);
  EXPECT_EQ(login[2] | login[3] << 8, 0x0203);
  // The ticket travels as masked decimal text, not as a number. Its nine digits leave one zero
  // byte in the field of ten, and the expected string is built with an explicit length so that
  // this zero is compared too.
  Bytes ticket(login.begin() + 4, login.end());
  client::ApplyXorMask3(ticket.data(), ticket.size());
  EXPECT_EQ(std::string(ticket.begin(), ticket.end()), std::string("987654321\0", 10));
  int lines = 0, keepAlives = 0;
  // Frames after the login are counted by head, so the check does not depend on whether the line
  // or the keep-alive came first.
  for (size_t i = 1; i < frames.size(); ++i) {
    const Bytes body = RemoveRequestFilter(frames[i].body, 3);
    if (body[0] == network::kRoomKeepAliveHead) ++keepAlives;
    if (body[0] != network::kRoomMessageHead) continue;
    ++lines;
    Bytes text(body.begin() + 3, body.end());
    client::ApplyXorMask3(text.data(), text.size());
    EXPECT_EQ(std::string(text.begin(), text.end()), "tudo bem?");
  }
  EXPECT_EQ(lines, 1) << "the same line is sent once";
  EXPECT_EQ(keepAlives, 1);
  // Closing through the manager, not through the window set, must also take the room out of the
  // registry.
  manager.CloseWindow(id);
  EXPECT_TRUE(network::CChatConnectionRegistry::Instance().Rooms().empty()) << "the closed window left its room";
}

TEST_F(SocialWindowServicesTest, NoMailboxFullLineBeforeTheFriendListGivesTheCapacity) {
  network::g_iMaxLetterCount = 0;
  // With a capacity of 0, a bare test for count >= capacity would call the box full from the first
  // letter on (1 >= 0), so 0 has to count as unknown.
  for (uint16_t id = 1; id <= 3; ++id) Dispatch(LetterFrame(id, "Ana", "2026-01-01", "oi", 0));
  EXPECT_EQ(ui::social::GetLetterList().Count(), 3);
  EXPECT_TRUE(ChatLogTexts().empty()) << "an unknown capacity is no full mailbox";
}

TEST_F(SocialWindowServicesTest, InviteResultsInTheRoomWindow) {
  text::SetGlobalText(1056, "t1056");
  // The leading space belongs to the text: the member's name is put directly in front of it,
  // giving "Ana t1057".
  text::SetGlobalText(1057, " t1057");
  text::SetGlobalText(1074, "t1074");
  ui::social::CUIChatWindow& room = ui::social::GetSocialWindows().AddChatWindow(ui::social::kChatWindowFront);
  // The answer carries the result code and then the window id, low byte first, which decides the
  // room that shows the line.
  const auto result = [&](uint8_t code, int windowId) {
    Dispatch(test::MakeC1Frame(0xCB, {code, static_cast<uint8_t>(windowId), static_cast<uint8_t>(windowId >> 8), 0, 0}));
  };
  // Code 1 names the invited member, so in a room without members it adds no line.
  result(1, room.Id());
  EXPECT_TRUE(room.Lines().empty()) << "no member to name yet";
  room.AddMember("Ana", 1, 0);
  // Four codes give three lines, so one of them stays silent.
  for (const uint8_t code : {0, 1, 3, 2}) result(code, room.Id());
  // An id that belongs to no window must be ignored and not fall back to the open room.
  result(0, room.Id() + 50);
  std::vector<std::string> lines;
  for (const ui::social::ChatRoomLine& line : room.Lines()) lines.push_back(line.text);
  EXPECT_EQ(lines, (std::vector<std::string>{"t1056", "Ana t1057", "t1074"}));
}

TEST_F(SocialWindowServicesTest, ARoomWhoseLinkTheServerClosesSaysSo) {
  RegisterRoomLinkClosedLine();
  test::LoopbackPeer::Options options;
  options.scrambledPort = true;
  test::LoopbackPeer server(options);
  ASSERT_NE(server.Port(), 0);
  network::testing::RoomPorts().listening = server.Port();
  network::CChatConnectionRegistry::Instance().SetBackendFactory(network::testing::MakeRedirectedRoomBackend);
  // Closes right after the login, before any member list, so the closing text has to work in a
  // room that knows no members.
  server.Accept().ReceiveFrames(1).Close();
  server.Start();
  // No request for a room came first: a successful address opens the window even when nothing is
  // pending.
  Dispatch(RoomAddress(11, 5u, 0, "Ana", 1));
  ASSERT_EQ(ui::social::GetSocialWindows().ChatWindows().size(), 1u);
  ui::social::CUIChatWindow* window = ui::social::GetSocialWindows().ChatWindows()[0];
  ASSERT_TRUE(network::testing::PumpUntil([window] { return !window->Lines().empty(); })) << server.Failure();
  EXPECT_EQ(window->Lines()[0].text, "t402");
  EXPECT_EQ(window->Lines()[0].type, 1);
  ASSERT_TRUE(server.Finish()) << server.Failure();

}

// A lone carriage return goes out as one line feed, a return with a line feed as two, and two such
// pairs in a row as a line feed and a space. The text is cut at 1000 bytes, but not inside a
// letter: 999 bytes plus a two-byte letter would be 1001, so that letter is dropped whole and 999
// remain.
TEST(LetterWireTextTest, LineBreaksAndTheCut) {
  struct Case {
    const char* name;
    std::string typed;
    std::string sent;
  };
  const Case cases[] = {
      {"a carriage return", "a\rb", "a\nb"},
      {"a line break", "a\r\nb", "a\n\nb"},
      {"a blank line", "a\r\n\r\nb", "a\n b"},
      {"1200 letters", std::string(1200, 'x'), std::string(1000, 'x')},
      {"a two-byte letter over the cut", std::string(999, 'x') + "\xC3\xA9", std::string(999, 'x')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ui::social::LetterWireText(c.typed), c.sent);
  }
}

// The zoom step, counted in tenths from 0.8, goes into the top two bits and the angle divided by 6
// into the low six. Zoom 1.1 at 354 degrees gives step 3 and 354 / 6 = 59, so 0xC0 | 59. An angle
// of 5 rounds down to 0, which leaves 0x40 for zoom 0.9.
TEST(LetterPoseByteTest, ZoomStepAndAngle) {
  struct Case {
    float zoom;
    int angle;
    uint8_t pose;
  };
  for (const Case c : {Case{1.0f, 90, 0x80 | 15}, Case{0.8f, 0, 0x00}, Case{1.1f, 354, 0xC0 | 59}, Case{0.9f, 5, 0x40}}) {
    SCOPED_TRACE(c.zoom);
    EXPECT_EQ(ui::social::LetterPoseByte(c.zoom, c.angle), c.pose);
  }
}

TEST_F(SocialWindowServicesTest, ALetterIsCheckedSentOnceAndItsWindowClosesOnTheAnswer) {
  ui::social::LetterWriteWindow& window = ui::social::GetSocialWindows().OpenLetterWriteWindow();
  // Kept apart from the window, because the reference is no longer valid once the delivered answer
  // closes it.
  const int id = window.id;
  window.subject = "Oi";
  window.text = "linha";
  // The recipient is checked before the subject, and the subject before the text. Each refusal
  // shows its own message and sends nothing.
  EXPECT_FALSE(ui::social::SendLetter(window));
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"t1006"}) << "no recipient";
  window.recipient = "Ana";
  window.subject.clear();
  EXPECT_FALSE(ui::social::SendLetter(window));
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"t1007"}) << "no subject";
  window.subject = "sem ofensa";
  window.text.clear();
  // The word list is global. One word is put in and the count set to 1 for this single call, and
  // the old count is restored straight after.
  assets::FilterList& filter = assets::FilterWordList();
  const int keptCount = filter.Count;
  std::strncpy(filter.Words[0], "ofensa", assets::kFilterWordSize - 1);
  filter.Count = 1;
  // The empty text makes the call fail, yet the subject has already been replaced by then, so the
  // filter runs before the text check.
  EXPECT_FALSE(ui::social::SendLetter(window)) << "an empty text";
  filter.Count = keptCount;
  EXPECT_EQ(window.subject, "t570") << "a filtered subject is replaced in the window";
  EXPECT_TRUE(SentBodies().empty());

  window.text = "ola\r\nAna";
  window.zoom = 1.0f;
  window.angle = 30;
  window.action = 123;
  ASSERT_TRUE(ui::social::SendLetter(window));
  // The sending flag is set until the server answers, which keeps a second click from posting the
  // letter twice.
  EXPECT_FALSE(ui::social::SendLetter(window)) << "not again while on its way";
  const std::vector<Bytes> sent = SentBodies();
  ASSERT_EQ(sent.size(), 1u);
  const Bytes& body = sent[0];
  // Head, 4-byte id, 10-byte recipient, 60-byte subject, pose, action, 2-byte length and 8 bytes
  // of text: 87 in all. The offsets below follow from this: recipient 5, subject 15, pose 75,
  // action 76, length 77, text 79.
  ASSERT_EQ(body.size(), 1u + 4 + 10 + 60 + 1 + 1 + 2 + 8);
  EXPECT_EQ(body[0], network::kLetterSendHead);
  EXPECT_EQ(body[1] | body[2] << 8, id);
  EXPECT_EQ(std::string(body.begin() + 5, body.begin() + 8), "Ana");
  EXPECT_EQ(std::string(body.begin() + 15, body.begin() + 18), "t57");
  // Zoom 1.0 is step 2, giving 0x80, and 30 degrees / 6 gives 5. The action below is sent without
  // its base: 123 - 120 = 3.
  EXPECT_EQ(body[75], 0x80 | 5);
  EXPECT_EQ(body[76], 3);
  EXPECT_EQ(std::string(body.begin() + 79, body.end()), "ola\n\nAna");

  // The answer names the letter by the window's id in four bytes, low byte first. The result byte
  // in front is 0 for failed and 1 for delivered.
  const Bytes idBytes{static_cast<uint8_t>(id), static_cast<uint8_t>(id >> 8), 0, 0};
  Bytes failed{0};
  failed.insert(failed.end(), idBytes.begin(), idBytes.end());
  Dispatch(test::MakeC1Frame(0xC5, failed));
  EXPECT_FALSE(window.sending) << "a failed letter may be sent again";
  // Called only to close what the failed answer may have put up, before the letter is reported as
  // delivered.
  BoxTexts();
  Bytes delivered{1};
  delivered.insert(delivered.end(), idBytes.begin(), idBytes.end());
  Dispatch(test::MakeC1Frame(0xC5, delivered));
  EXPECT_EQ(ui::social::GetSocialWindows().FindLetterWriteWindow(id), nullptr) << "a sent letter's window closes";
}

TEST_F(SocialWindowServicesTest, OpeningLettersAndTheFriendWindow) {
  // Without the replay, a text that is already stored could not be shown again after its window
  // was closed, as the third OpenLetter expects.
  RegisterLetterTextReplay();
  Dispatch(LetterFrame(4, "Ana", "2026-01-01", "s", 1));
  ui::social::OpenLetter(4);
  // The first opening finds a header but no text, so it asks the server for it, with the id low
  // byte first.
  EXPECT_EQ(SentBodies(), (std::vector<Bytes>{{network::kLetterTextHead, network::kLetterTextConstant, 4, 0}}));
  Dispatch(LetterTextFrame(4, "texto", 0, 0, 0));
  ui::social::OpenLetter(4);
  EXPECT_TRUE(SentBodies().empty()) << "an open letter comes to the front";
  ui::social::GetSocialWindows().CloseLetterWindow(4);
  ui::social::OpenLetter(4);
  EXPECT_TRUE(SentBodies().empty()) << "a kept text is shown again";
  EXPECT_NE(ui::social::GetSocialWindows().FindLetterWindow(4), nullptr);
  // Each id gives a request of its own, including 9, for which no letter is stored.
  ui::social::DeleteLetters({4, 9});
  EXPECT_EQ(SentBodies().size(), 2u);

  ui::social::OpenFriendWindow();
  // While the friend system is off, opening asks for the friend list and also sends the hero's
  // state. The second call repeats only the list request, since the state is remembered as sent.
  EXPECT_EQ(SentBodies(), (std::vector<Bytes>{{network::kFriendListHead}, {network::kFriendStateHead, 0}}));
  ui::social::OpenFriendWindow();
  EXPECT_EQ(SentBodies(), (std::vector<Bytes>{{network::kFriendListHead}})) << "the state goes once";
  Dispatch(FriendListFrame(0, 20, {}));
  ui::social::OpenFriendWindow();
  EXPECT_EQ(SentBodies(), (std::vector<Bytes>{{network::kFriendStateHead, 0}}))
      << "the friend system is on, and the list's reset lets the state go once more";
}

// The arena's look in a Razoz Udezov world closes the conversation in
// front through the manager; elsewhere the look leaves it open.
TEST_F(SocialWindowServicesTest, TheArenaLookClosesTheConversationInFront) {
  // Makes the arena look able to close conversations. The cleanup below unregisters it and resets
  // the active world, because both are global.
  RegisterArenaConversationCloser();
  ui::CUIWindowMgr::Create();
  struct ManagerGone {
    ~ManagerGone() {
      world::SetChaosCastleWindowCloser(nullptr);
      world::GetMapManager().WorldActive = 0;
      ui::social::ResetSocial();
      ui::CUIWindowMgr::Destroy();
    }
  } managerGone;
  ui::CUIWindowMgr& manager = *ui::CUIWindowMgr::GetInstance();
  const int room = rooms_.CreateRoomWindow(ui::social::kChatWindowNormal, "Ana");
  ASSERT_TRUE(manager.HasWindow(static_cast<uint32_t>(room)));
  // The closer acts on the window in front, so the new room has to be the current one for the last
  // check to mean anything.
  ASSERT_EQ(ui::social::GetSocialWindows().CurrentWindowId(), room);
  world::CHARACTER player{};
  world::GetMapManager().WorldActive = 2;  // not an arena: the look is not applied
  world::ApplyChaosCastleLook(&player);
  // A close takes effect in Update. Without this call the window would still be there even if the
  // look had closed it, and the check below would prove nothing.
  manager.Update();
  EXPECT_TRUE(manager.HasWindow(static_cast<uint32_t>(room)));
  // World 18 counts as an arena, so the same call on the same player now applies the look and
  // reaches the closer.
  world::GetMapManager().WorldActive = 18;
  world::ApplyChaosCastleLook(&player);
  manager.Update();
  EXPECT_FALSE(manager.HasWindow(static_cast<uint32_t>(room))) << "the arena closed the conversation";
}

}  // namespace social_window_services_test
}  // namespace qx::game
