// The demo server's friend, letter, party and room road: the friend's
// greeting a while after the world entry, the social requests answered by
// table, and the chat server's room login checked against the ticket the
// game server handed out, with the room's echo.
#include "tools/demo/DemoSocial.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/ClientRunSupport.h"
#include "tools/writers/DemoServerIni.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/GameServerScript.h"
#include "net/requests/RequestSubCodes.h"
#include "tools/demo/DemoPartySearch.h"
#include "tools/demo/DemoServer.h"
#include "tools/writers/PeerFrames.h"

namespace qx::demo {
namespace demo_social_test {

using namespace qx::test;

Bytes Masked(std::string text) {
  Bytes bytes(text.begin(), text.end());
  const std::array<uint8_t, 3>& mask = TestXorMask3();
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= mask[i % 3];
  return bytes;
}

Bytes WithName(Bytes body, const std::string& name) {
  for (size_t k = 0; k < 10; ++k) body.push_back(k < name.size() ? static_cast<uint8_t>(name[k]) : 0);
  return body;
}

Bytes RoomLogin(uint16_t room, uint32_t ticket) {
  Bytes body{0x00, 0x00, static_cast<uint8_t>(room), static_cast<uint8_t>(room >> 8)};
  const Bytes ticketText = Masked(DemoTicketText(ticket));
  body.insert(body.end(), ticketText.begin(), ticketText.end());
  return body;
}

uint32_t TicketOf(const Bytes& roomAddress) {
  uint32_t ticket = 0;
  for (int i = 0; i < 4; ++i) ticket |= static_cast<uint32_t>(roomAddress[20 + i]) << (8 * i);
  return ticket;
}

std::string AddressOf(const Bytes& roomAddress) {
  return std::string(roomAddress.begin() + 3, std::find(roomAddress.begin() + 3, roomAddress.begin() + 18, uint8_t{0}));
}

// Whether something listens on address:port now.
bool SocialTestListening(const std::string& address, uint16_t port) {
  const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (probe < 0) return false;
  sockaddr_in peer{};
  peer.sin_family = AF_INET;
  peer.sin_port = htons(port);
  const bool parsed = inet_pton(AF_INET, address.c_str(), &peer.sin_addr) == 1;
  const bool connected = parsed && ::connect(probe, reinterpret_cast<sockaddr*>(&peer), sizeof(peer)) == 0;
  ::close(probe);
  return connected;
}

uint16_t RoomOf(const Bytes& roomAddress) { return static_cast<uint16_t>(roomAddress[18] | roomAddress[19] << 8); }

std::vector<int> Heads(const std::vector<Bytes>& frames) {
  std::vector<int> heads;
  for (const Bytes& frame : frames) heads.push_back(frame[0] == 0xC2 ? frame[3] : frame[2]);
  return heads;
}

class DemoSocialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(ReadDemoServerIni(DemoServerIniText(), data_, error)) << error;
    game_.KeepRoomTicketsIn(&tickets_);
    chat_.KeepRoomTicketsIn(&tickets_);
    game_.GreetAfter(kGreetMs);
    ASSERT_EQ(game_.Answer(MakeDecipheredLoginRequest("demo", "demo")).size(), 1u);
    game_.Tick(kEntryMs);
    ASSERT_FALSE(Ask(WithName({0xF3, 0x03}, "Halvard")).empty());
  }
  std::vector<Bytes> Ask(const Bytes& plainBody) { return game_.Answer(Plain(MakeFilteredRequestFrame(plainBody))); }
  std::vector<Bytes> Say(const Bytes& plainBody) { return chat_.Answer(Plain(MakeFilteredRequestFrame(plainBody))); }
  static PeerFrame Plain(const Bytes& wire) {
    PeerFrame frame;
    frame.wire = wire;
    return frame;
  }
  bool Logged(const std::string& line) const { return log_.find(line + "\n") != std::string::npos; }

  static constexpr int64_t kEntryMs = 10000;
  static constexpr int kGreetMs = 6000;
  DemoServerData data_;
  std::string log_;
  DemoRoomTickets tickets_;
  DemoRequestReader game_{DemoRequestReader::Role::kGameServer, data_, 55950, DemoVersionTag("1.04.05"),
                          [this](const std::string& line) { log_ += line + "\n"; }};
  DemoRequestReader chat_{DemoRequestReader::Role::kChatServer, data_, 55950, DemoVersionTag("1.04.05"),
                          [this](const std::string& line) { log_ += line + "\n"; }};
};

TEST_F(DemoSocialTest, TheFriendGreetsOnceAWhileAfterTheEntry) {
  for (const int head : Heads(game_.Tick(kEntryMs + kGreetMs - 1))) EXPECT_NE(head, 0xC0) << "not yet";
  std::vector<Bytes> greeting;
  for (Bytes& frame : game_.Tick(kEntryMs + kGreetMs))
    if (frame[2] == 0xC0 || frame[2] == 0xC6 || frame[2] == 0xCA || (frame[0] == 0xC2 && frame[3] == 0x42))
      greeting.push_back(frame);
  EXPECT_EQ(Heads(greeting), (std::vector<int>{0xC0, 0xC6, 0xC6, 0x42, 0xCA}));
  ASSERT_EQ(greeting.size(), 5u);
  EXPECT_EQ(greeting[0][6], 1) << "one friend";
  EXPECT_EQ(std::string(greeting[0].begin() + 7, greeting[0].begin() + 12), kDemoFriendName);
  EXPECT_EQ(greeting[1][106], 2) << "a letter that just arrived";
  EXPECT_EQ(greeting[2][106], 0) << "the offer letter, listed unread";
  EXPECT_EQ(std::string(greeting[2].begin() + 46, greeting[2].begin() + 54), "[OFERTA]");
  EXPECT_EQ(greeting[3][5], 2) << "a party of two";
  EXPECT_EQ(greeting[4][24], 2) << "an invitation into the friend's room";
  EXPECT_EQ(greeting[4][35], 1);
  EXPECT_EQ(tickets_.count(RoomOf(greeting[4])), 1u);
  for (const Bytes& frame : game_.Tick(kEntryMs + 3 * kGreetMs)) EXPECT_NE(frame[2], 0xC0) << "only once";
}

TEST_F(DemoSocialTest, ASecondPlayerAsksAfterTheGreetingAndAnAcceptMakesHimAFriend) {
  game_.Tick(kEntryMs + kGreetMs);
  const auto requests = [](const std::vector<Bytes>& frames) {
    int count = 0;
    for (const Bytes& frame : frames) count += frame[0] == 0xC1 && frame[2] == 0xC2 ? 1 : 0;
    return count;
  };
  EXPECT_EQ(requests(game_.Tick(kEntryMs + kGreetMs + kDemoFriendRequestAfterMs - 1)), 0) << "not yet";
  std::vector<Bytes> due = game_.Tick(kEntryMs + kGreetMs + kDemoFriendRequestAfterMs);
  ASSERT_EQ(requests(due), 1);
  EXPECT_TRUE(Logged("Corvo asks Halvard to be friends"));
  EXPECT_EQ(requests(game_.Tick(kEntryMs + 4 * kGreetMs)), 0) << "only once";

  struct Case {
    const char* name;
    Bytes body;
    size_t answers;
    const char* line;
  };
  const Case cases[] = {
      {"a refusal", WithName({0xC2, 0x00}, "Corvo"), 0, "friend request of Corvo refused"},
      {"an answer about someone who never asked", WithName({0xC2, 0x01}, "Ulf"), 0, "friend request of Ulf refused"},
      {"the acceptance", WithName({0xC2, 0x01}, "Corvo"), 1, "friend request of Corvo accepted"},
      {"an acceptance again", WithName({0xC2, 0x01}, "Corvo"), 0, "friend request of Corvo accepted"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Bytes> answers = Ask(c.body);
    ASSERT_EQ(answers.size(), c.answers);
    EXPECT_TRUE(Logged(c.line)) << log_;
    if (c.answers == 1) {
      EXPECT_EQ(answers[0][2], 0xC1);
      EXPECT_EQ(answers[0][3], 1) << "added";
      EXPECT_EQ(std::string(answers[0].begin() + 4, answers[0].begin() + 9), "Corvo");
    }
  }
  EXPECT_EQ(Ask(WithName({0xC1}, "Corvo"))[0][3], 4) << "Corvo is listed now";
}

TEST_F(DemoSocialTest, SocialRequestsByTable) {
  struct Case {
    const char* name;
    Bytes body;
    int head;
    size_t resultAt;
    int result;
  };
  const Case cases[] = {
      {"a new friend", WithName({0xC1}, "Thora"), 0xC1, 3, 1},
      {"a friend already listed", WithName({0xC1}, "Brisa"), 0xC1, 3, 4},
      {"the hero itself", WithName({0xC1}, "Halvard"), 0xC1, 3, 5},
      {"a friend deleted", WithName({0xC3}, "Thora"), 0xC3, 3, 1},
      {"no such friend to delete", WithName({0xC3}, "Thora"), 0xC3, 3, 0},
      {"a room with a friend", WithName({0xCA}, "Brisa"), 0xCA, 35, 1},
      {"no room with a stranger", WithName({0xCA}, "Ulf"), 0xCA, 35, 0},
      {"the letter's text", {0xC7, 0x00, 0x01, 0x00}, 0xC7, 4, 1},
      {"the letter deleted", {0xC8, 0x00, 0x01, 0x00}, 0xC8, 3, 1},
      {"the deleted letter again", {0xC8, 0x00, 0x01, 0x00}, 0xC8, 3, 0},
      {"the friend list", {0xC0}, 0xC0, 6, 1},
      {"the name and mark of the guild seen in view", {0x66, 0x01, 1, 0, 0, 0}, 0x66, 4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Bytes> answers = Ask(c.body);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0][2], c.head);
    EXPECT_EQ(answers[0][c.resultAt], c.result);
  }
  EXPECT_TRUE(Ask({0xC7, 0x00, 0x01, 0x00}).empty()) << "a deleted letter has no text";
  EXPECT_TRUE(Ask({0x66, 0x01, 9, 0, 0, 0}).empty()) << "no guild of that number";
  const std::vector<Bytes> listed = Ask({0xC9});
  ASSERT_EQ(listed.size(), 1u) << "nor a header in the list: only the offer letter's";
  EXPECT_EQ(listed[0][4], kDemoOfferLetterId);
  const std::vector<Bytes> party = Ask({0x42});
  ASSERT_EQ(party.size(), 2u) << "the list and the members' life steps";
  EXPECT_EQ(party[0][0], 0xC2);
  EXPECT_EQ(party[0][5], 2);
  EXPECT_EQ(std::string(party[0].begin() + 6, party[0].begin() + 13), "Halvard");
  EXPECT_EQ(party[1], (Bytes{0xC1, 6, 0x44, 2, 10, 7}));
}

// A hero who enters with the zen of two letters and a half.
class DemoSocialLetterFeeTest : public DemoSocialTest {
 protected:
  static constexpr uint64_t kEntryMoney = 2 * kDemoLetterFee + kDemoLetterFee / 2;
  DemoSocialLetterFeeTest() { game_.SetHeroMoney(kEntryMoney); }
  // The zen a money answer (head 0x22, 0xFE) sets: its low half, big-endian.
  static uint64_t MoneyOf(const Bytes& frame) {
    return static_cast<uint64_t>(frame[4]) << 24 | frame[5] << 16 | frame[6] << 8 | frame[7];
  }
  // A letter send [0xC5, window id (4), recipient (10), subject (60), pose, action, text length (2), text].
  static Bytes LetterTo(const std::string& name, uint8_t windowId) {
    Bytes body = WithName({0xC5, windowId, 0, 0, 0}, name);
    body.resize(body.size() + 60 + 2, 0);
    const std::string text = "Ate logo";
    body.push_back(static_cast<uint8_t>(text.size()));
    body.push_back(0);
    body.insert(body.end(), text.begin(), text.end());
    return body;
  }
};

// Each letter sent takes the fee the client announces from the hero's zen
// and answers with the money the shops send, so the bag shows what the
// server holds; a hero short of the fee is refused with the client's own
// lack-of-zen refusal and keeps his zen, as does a letter to no one.
TEST_F(DemoSocialLetterFeeTest, ALetterSentCostsTheFeeAndAHeroShortOfItIsRefused) {
  struct Case {
    const char* name;
    const char* recipient;
    uint8_t result;
    // The zen the money answer sets; -1: no money answer.
    int64_t money;
    const char* line;
  };
  const Case cases[] = {
      {"the first letter", kDemoFriendName, 1, 1500, "paid 1000 zen, money 1500"},
      {"a letter to no one costs nothing", "Ulf", 2, -1, "letter to Ulf: no such player"},
      {"the second letter", kDemoFriendName, 1, 500, "paid 1000 zen, money 500"},
      {"short of the fee", kDemoFriendName, kDemoLetterNoZen, -1, "letter to Brisa: not enough zen for the fee"},
  };
  uint8_t window = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Bytes> answers = Ask(LetterTo(c.recipient, window));
    ASSERT_EQ(answers.size(), c.money < 0 ? 1u : 2u);
    EXPECT_EQ(answers[0][2], 0xC5);
    EXPECT_EQ(answers[0][3], c.result);
    EXPECT_EQ(answers[0][4], window) << "the write window's id comes back";
    if (c.money >= 0) {
      EXPECT_EQ(answers[1][2], 0x22);
      EXPECT_EQ(answers[1][3], 0xFE) << "the money answer";
      EXPECT_EQ(MoneyOf(answers[1]), static_cast<uint64_t>(c.money));
    }
    EXPECT_TRUE(Logged(c.line)) << log_;
    ++window;
  }
  size_t paid = 0;
  for (size_t at = log_.find("paid 1000 zen"); at != std::string::npos; at = log_.find("paid 1000 zen", at + 1)) ++paid;
  EXPECT_EQ(paid, 2u) << "only the two letters sent were paid\n" << log_;
  EXPECT_TRUE(Logged("letter to Brisa sent, text of 8 bytes \"Ate logo\"")) << "the body the client sent\n" << log_;
}

TEST_F(DemoSocialTest, TheOfferLetterIsAnsweredPendingUntilAcceptedWithTheRequestsSerial) {
  const std::vector<Bytes> text = Ask({0xC7, 0x00, kDemoOfferLetterId, 0x00});
  ASSERT_EQ(text.size(), 1u);
  EXPECT_EQ(std::string(text[0].begin() + 62, text[0].begin() + 91), "Oferta recebida pelo Discord.");
  struct Case {
    const char* name;
    uint8_t letter;
    uint8_t action;
    uint8_t serial;
    int state;
    int error;
  };
  const Case cases[] = {
      {"a query: pending", kDemoOfferLetterId, 0, 7, 1, 0},
      {"a letter without an offer", kDemoLetterId, 0, 8, 0, 2},
      {"the acceptance", kDemoOfferLetterId, 1, 9, 2, 0},
      {"a refusal after it changes nothing", kDemoOfferLetterId, 2, 10, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Bytes> answers = Ask({0xD7, 0x74, c.letter, 0x00, c.action, c.serial, 0x00, 0x00, 0x01});
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_EQ(answers[0].size(), 23u);
    EXPECT_EQ(answers[0][2], 0xD7);
    EXPECT_EQ(answers[0][3], 0x75);
    EXPECT_EQ(answers[0][4], c.letter);
    EXPECT_EQ(answers[0][6], c.serial) << "the serial comes back";
    EXPECT_EQ(answers[0][9], 0x01);
    EXPECT_EQ(answers[0][10], c.state);
    EXPECT_EQ(answers[0][11], c.error);
  }
  EXPECT_TRUE(Logged("offer of letter 2 accepted: state 2")) << log_;
}

uint16_t PartyLevelAt(const Bytes& list, size_t member) {
  const size_t at = 6 + 28 * member + 24;
  return static_cast<uint16_t>(list[at] | list[at + 1] << 8);
}
uint8_t PartyWorldAt(const Bytes& list, size_t member) { return list[6 + 28 * member + 11]; }

// Each hero's row of the party carries the level the character list gives
// him and the world he entered (Sigrun's is world 0, the valley's autumn);
// the friend keeps her level and her own world, the valley.
TEST_F(DemoSocialTest, TheHerosRowCarriesHisOwnLevelAndWorld) {
  for (const DemoRosterHero& hero : kDemoRoster) {
    SCOPED_TRACE(hero.name);
    DemoRequestReader game{DemoRequestReader::Role::kGameServer, data_, 55950, DemoVersionTag("1.04.05"),
                           [](const std::string&) {}};
    ASSERT_EQ(game.Answer(MakeDecipheredLoginRequest("demo", "demo")).size(), 1u);
    game.Tick(kEntryMs);
    ASSERT_FALSE(game.Answer(Plain(MakeFilteredRequestFrame(WithName({0xF3, 0x03}, hero.name)))).empty());
    const std::vector<Bytes> party = game.Answer(Plain(MakeFilteredRequestFrame({0x42})));
    ASSERT_FALSE(party.empty());
    ASSERT_EQ(party[0][5], 2);
    EXPECT_EQ(std::string(party[0].begin() + 6, party[0].begin() + 6 + std::string(hero.name).size()), hero.name);
    EXPECT_EQ(PartyLevelAt(party[0], 0), hero.level) << "the hero's level";
    EXPECT_EQ(PartyWorldAt(party[0], 0), hero.world) << "the world the hero entered";
    EXPECT_EQ(PartyLevelAt(party[0], 1), kDemoPartyLevel) << "the friend's";
    EXPECT_EQ(PartyWorldAt(party[0], 1), kJoinWorld) << "the friend stays in the valley";
  }
}

// Joining Brisa's published party lists her first in her valley and the
// hero after her in the world the server says he stands in.
TEST(DemoPartySearchTest, TheJoinedPartyListsTheHeroInHisOwnWorld) {
  for (const uint8_t world : {uint8_t{0}, kJoinWorld}) {
    SCOPED_TRACE(static_cast<int>(world));
    DemoPartySearch search([](const std::string&) {});
    search.ReadHeroWorldWith([world] { return world; });
    // The party's number, then its password (none: 16 empty bytes).
    Bytes join{network::kCharacterHead, network::kSubPartySearch, network::kPartySearchActionJoin,
               static_cast<uint8_t>(kDemoOpenPartyId), static_cast<uint8_t>(kDemoOpenPartyId >> 8), 0, 0};
    join.resize(join.size() + 16, 0);
    const std::vector<Bytes> answers = search.Answer(join, "Sigrun");
    ASSERT_FALSE(answers.empty());
    ASSERT_EQ(answers[0][5], 2) << "Brisa and the hero";
    EXPECT_EQ(std::string(answers[0].begin() + 6 + 28, answers[0].begin() + 6 + 28 + 6), "Sigrun");
    EXPECT_EQ(PartyWorldAt(answers[0], 0), kJoinWorld) << "Brisa stays in the valley";
    EXPECT_EQ(PartyWorldAt(answers[0], 1), world) << "the hero's own world";
  }
}

TEST_F(DemoSocialTest, TheHerosLeaveEndsTheParty) {
  EXPECT_TRUE(Ask({0x43, 5}).empty()) << "no member of that number";
  EXPECT_EQ(Ask({0x43, 0}), (std::vector<Bytes>{{0xC1, 3, 0x43}}));
  const std::vector<Bytes> party = Ask({0x42});
  ASSERT_EQ(party.size(), 1u) << "no life steps without a party";
  EXPECT_EQ(party[0][5], 0) << "nobody listed";
  EXPECT_TRUE(Ask({0x43, 1}).empty()) << "an ended party ends once";
}

// A chat line [0x00, name (10), text]: "@>" from the guild's master sets
// the guild notice (head 0x0D, kind 2, the text at byte 13); before the
// greeting made him its master, or without the ">", it stays a chat line.
TEST_F(DemoSocialTest, TheMastersNoticeLineSetsTheGuildNotice) {
  const auto say = [this](const std::string& text) {
    Bytes body = WithName({0x00}, "Halvard");
    body.insert(body.end(), text.begin(), text.end());
    body.push_back(0);
    return Ask(body);
  };
  const auto notice = [](const std::vector<Bytes>& answers) {
    for (const Bytes& frame : answers)
      if (frame[2] == 0x0D && frame[3] == 2) return std::string(frame.begin() + 13, frame.end() - 1);
    return std::string();
  };
  EXPECT_EQ(notice(say("@>cedo demais")), "") << "no master before the greeting";
  game_.Tick(kEntryMs + kGreetMs);
  EXPECT_EQ(notice(say("@>Treino as 20h")), "Treino as 20h");
  EXPECT_TRUE(Logged("guild notice of Aurora set by Halvard: Treino as 20h")) << log_;
  EXPECT_EQ(notice(say("@guild chat")), "") << "guild chat is no notice";
}

TEST_F(DemoSocialTest, TheChatServerTakesEachTicketOnceAndEchoes) {
  const std::vector<Bytes> room = Ask(WithName({0xCA}, "Brisa"));
  ASSERT_EQ(room.size(), 1u);
  const uint16_t number = RoomOf(room[0]);
  const uint32_t ticket = TicketOf(room[0]);

  EXPECT_EQ(Say(RoomLogin(number, ticket + 1)), std::vector<Bytes>{MakeC1Frame(0x00, {0x00})}) << "a wrong ticket";
  EXPECT_EQ(Say(RoomLogin(static_cast<uint16_t>(number + 1), ticket)), std::vector<Bytes>{MakeC1Frame(0x00, {0x00})})
      << "another room";
  const std::vector<Bytes> joined = Say(RoomLogin(number, ticket));
  EXPECT_EQ(Heads(joined), (std::vector<int>{0x00, 0x02, 0x04}));
  ASSERT_EQ(joined.size(), 3u);
  EXPECT_EQ(joined[0][3], 1);
  EXPECT_EQ(joined[1][6], 2) << "the hero and the friend";
  EXPECT_EQ(std::string(joined[1].begin() + 9, joined[1].begin() + 16), "Halvard");
  EXPECT_EQ(joined[2][3], 1) << "the friend says hello";
  EXPECT_TRUE(Logged("room " + std::to_string(number) + " joined by Halvard")) << log_;
  EXPECT_EQ(tickets_.count(number), 0u) << "a ticket is taken once";

  Bytes message{0x04, 0x00, 3};
  const Bytes text = Masked("ola");
  message.insert(message.end(), text.begin(), text.end());
  EXPECT_EQ(Say(message), std::vector<Bytes>{MakeRoomMessageFrame(0, "ola")});
  EXPECT_TRUE(Logged("room " + std::to_string(number) + ": ola")) << log_;
  Bytes tooLong{0x04, 0x00, 101};
  tooLong.resize(3 + 101, 'x');
  EXPECT_TRUE(Say(tooLong).empty());
  EXPECT_TRUE(Say({0x05}).empty());
  EXPECT_TRUE(Logged("room " + std::to_string(number) + " keep-alive")) << log_;
}

// The client reaches every chat server on one port. A demo without a chat
// server of its own hands out no room: the client would meet whatever other
// demo holds that port and be refused there (a "could not join" box over
// everything else on screen).
TEST_F(DemoSocialTest, WithoutAChatServerNoRoomIsHandedOut) {
  game_.UseChatAddress("");
  for (const Bytes& frame : game_.Tick(kEntryMs + kGreetMs)) EXPECT_NE(frame[2], 0xCA) << "no invitation";
  EXPECT_TRUE(Logged("Brisa greets Halvard: friend list, letter and party")) << log_;
  const std::vector<Bytes> asked = Ask(WithName({0xCA}, "Brisa"));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0][35], 2) << "the room service is unavailable";
  EXPECT_TRUE(Logged("no room with Brisa: no chat server")) << log_;

  game_.UseChatAddress("127.0.0.3");
  const std::vector<Bytes> room = Ask(WithName({0xCA}, "Brisa"));
  ASSERT_EQ(room.size(), 1u);
  EXPECT_EQ(room[0][35], 1);
  EXPECT_EQ(AddressOf(room[0]), "127.0.0.3");
}

// Demos side by side (tests running at once, the README's run beside them)
// each listen for rooms on an address of their own. The client dials every
// room's address on 55980: a demo told to keep an address of its own never
// takes 127.0.0.1, free or not, and its rooms hear only the client it sent
// there; a demo whose chat server sits on another port sends its client's
// dial where no one listens.
TEST(DemoChatServerAddressTest, DemosSideBySideEachHaveTheirOwnChatServer) {
  DemoServerData data;
  std::string error;
  ASSERT_TRUE(ReadDemoServerIni(DemoServerIniText(), data, error)) << error;
  for (const bool ownAddress : {false, true}) {
    SCOPED_TRACE(ownAddress ? "an address of its own" : "the first free address");
    DemoServer::Options options;
    options.chatPort = kDemoChatPort;
    options.chatOwnAddress = ownAddress;
    options.log = [](const std::string&) {};
    std::vector<std::unique_ptr<DemoServer>> servers;
    for (int i = 0; i < 2; ++i) {
      servers.push_back(std::make_unique<DemoServer>(data, options));
      ASSERT_TRUE(servers.back()->Open());
    }
    ASSERT_FALSE(servers[0]->ChatAddress().empty());
    ASSERT_FALSE(servers[1]->ChatAddress().empty());
    EXPECT_NE(servers[0]->ChatAddress(), servers[1]->ChatAddress());
    for (const auto& server : servers) {
      EXPECT_EQ(server->ChatPort(), kDemoChatPort);
      EXPECT_EQ(server->ChatAddress().rfind("127.0.0.", 0), 0u) << server->ChatAddress();
      if (ownAddress) {
        EXPECT_NE(server->ChatAddress(), "127.0.0.1");
      }
      EXPECT_TRUE(SocialTestListening(server->ChatAddress(), kDemoChatPort)) << server->ChatAddress();
    }
  }

  // A chat server on another port is out of the client's reach: its rooms
  // point where no demo listens, not at the README's run on 127.0.0.1.
  DemoServer::Options elsewhere;
  elsewhere.chatPort = test::FreeLocalPort();
  ASSERT_NE(elsewhere.chatPort, 0);
  elsewhere.log = [](const std::string&) {};
  DemoServer apart(data, elsewhere);
  ASSERT_TRUE(apart.Open());
  EXPECT_EQ(apart.ChatPort(), elsewhere.chatPort);
  EXPECT_EQ(apart.ChatAddress(), kDemoChatAddressOfNoOne);
  EXPECT_FALSE(SocialTestListening(apart.ChatAddress(), kDemoChatPort)) << "a demo took the address of no one";

  DemoServer without(data, DemoServer::Options{});
  ASSERT_TRUE(without.Open());
  EXPECT_TRUE(without.ChatAddress().empty());
  EXPECT_EQ(without.ChatPort(), 0);
}

}  // namespace demo_social_test
}  // namespace qx::demo
