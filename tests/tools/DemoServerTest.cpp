// The local demo server: its ini, its answers frame by frame, and the
// server over real sockets on 127.0.0.1 (ending by itself).
#include "tests/support/DemoServer.h"
#include "tests/support/HeroStateFrameWriter.h"
#include "tests/support/GameServerInventory.h"
#include "tests/support/PeerCipher.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <mutex>
#include <string>
#include <vector>

#include "tests/support/ConnectServerScript.h"
#include "tests/support/DemoServerCharacters.h"
#include "tests/support/GameServerMoveScript.h"
#include "tests/support/GameServerScript.h"
#include "tests/support/MoveCombatFrameWriter.h"

namespace qx::test {
namespace demo_server_test {

DemoServerData SampleData() {
  DemoServerData data;
  std::string error;
  EXPECT_TRUE(ReadDemoServerIni(DemoServerIniText(), data, error)) << error;
  return data;
}

TEST(DemoServerIniTest, TheSampleHoldsItsRoomsTheDemoAccountAndItsCharacters) {
  const DemoServerData data = SampleData();
  ASSERT_EQ(data.servers.size(), 3u);
  EXPECT_EQ(data.servers[2].code, 20);
  EXPECT_EQ(data.servers[2].namePrefix, "Boreal");
  ASSERT_EQ(data.accounts.size(), 1u);
  EXPECT_EQ(data.accounts[0].name, "demo");
  ASSERT_EQ(data.accounts[0].characters.size(), 2u);
  EXPECT_EQ(data.accounts[0].characters[0].name, "Halvard");
  EXPECT_EQ(data.accounts[0].characters[0].level, 150);
  EXPECT_EQ(data.accounts[0].characters[1].slot, 1);
}

TEST(DemoServerIniTest, LinesThatDoNotFitAreRefusedWithTheirLine) {
  const struct {
    const char* name;
    const char* text;
    const char* reason;
  } cases[] = {
      {"a room without a load", "[Servers]\nRoom=1,Aurora\n", "line 2: a room is code,load,name"},
      {"a load above a byte", "[Servers]\nRoom=1,300,Aurora\n", "line 2: a room is code,load,name"},
      {"an account without a password", "[Account.x]\nCharacter=A,1,0\n", "account x has no password"},
      {"an unknown section", "[Other]\n", "line 1: unknown section"},
      {"a line without a value", "[Servers]\nRoom\n", "line 2: no '='"},
      {"a name too long for the list", "[Account.abcdefghijk]\n", "line 1: an account name has 1 to 10 characters"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DemoServerData data;
    std::string error;
    EXPECT_FALSE(ReadDemoServerIni(c.text, data, error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

class DemoRequestReaderTest : public ::testing::Test {
 protected:
  DemoRequestReader Reader(DemoRequestReader::Role role) {
    return DemoRequestReader(role, data_, 55950, DemoVersionTag("1.04.05"),
                             [this](const std::string& line) { log_ += line + "\n"; });
  }
  static PeerFrame Plain(const Bytes& wire) {
    PeerFrame frame;
    frame.wire = wire;
    return frame;
  }

  DemoServerData data_ = SampleData();
  std::string log_;
};

TEST_F(DemoRequestReaderTest, TheConnectServerSaysHelloAndAnswersTheShortRoadTheListAndARoom) {
  DemoRequestReader reader = Reader(DemoRequestReader::Role::kConnectServer);
  EXPECT_EQ(reader.Welcome(), (std::vector<Bytes>{{0xC1, 0x04, 0x00, 0x01}}));
  const struct {
    const char* name;
    Bytes request;
    std::vector<Bytes> answers;
  } cases[] = {
      {"the greeting: the prompt to ask for the list", ExpectedGreeting("demo-machine-id-0000000000000000000"),
       {MakeServerListPrompt()}},
      {"the updater's list request: no list", ExpectedUpdaterListRequest(), {MakeUpdaterListHeader(2)}},
      {"the client check: current", ExpectedClientCheckRequest(Bytes(10, 1)), {MakeClientCheckAnswer(0)}},
      {"the server list", ExpectedServerListRequest(), {MakeServerListAnswer(data_.servers)}},
      {"a room: the game server's address", ExpectedServerAddressRequest(1), {MakeServerAddressAnswer("127.0.0.1", 55950)}},
      {"a full room: no address", ExpectedServerAddressRequest(20), {}},
      {"a room that is not listed", ExpectedServerAddressRequest(7), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(reader.Answer(Plain(c.request)), c.answers);
  }
}

TEST_F(DemoRequestReaderTest, TheGameServerChecksThePasswordAndNeverLogsIt) {
  DemoRequestReader reader = Reader(DemoRequestReader::Role::kGameServer);
  EXPECT_EQ(reader.Welcome(), (std::vector<Bytes>{MakeJoinResult(1, 0x1234, DemoVersionTag("1.04.05"))}));
  // Nothing of the account is given before a login.
  EXPECT_TRUE(reader.Answer(Plain(MakeC1Frame(0xF3, {UnfilterRequestBody({0xF3, 0x00})[1]}))).empty());

  EXPECT_EQ(reader.Answer(MakeDecipheredLoginRequest("demo", "wrong-secret")), (std::vector<Bytes>{MakeLoginResult(0x00)}));
  EXPECT_EQ(reader.Answer(MakeDecipheredLoginRequest("nobody", "demo")), (std::vector<Bytes>{MakeLoginResult(0x02)}));
  EXPECT_EQ(reader.Answer(MakeDecipheredLoginRequest("demo", "demo")), (std::vector<Bytes>{MakeLoginResult(0x01)}));
  EXPECT_NE(log_.find("login refused for account demo: wrong password"), std::string::npos) << log_;
  EXPECT_NE(log_.find("login accepted for account demo"), std::string::npos) << log_;
  EXPECT_EQ(log_.find("wrong-secret"), std::string::npos) << "a password reached the log";
}

TEST_F(DemoRequestReaderTest, TheLoggedInAccountCreatesAndDeletesCharactersAndTheListFollows) {
  DemoRequestReader reader = Reader(DemoRequestReader::Role::kGameServer);
  const auto ask = [&](const Bytes& body) { return reader.Answer(Plain(MakeFilteredRequestFrame(body))); };
  // Nothing changes before a login.
  EXPECT_TRUE(ask(CreateCharacterBody("Ingrid", 0x20)).empty());
  ASSERT_EQ(reader.Answer(MakeDecipheredLoginRequest("demo", "demo")).size(), 1u);

  std::vector<ListedCharacter> roster = data_.accounts[0].characters;
  const struct {
    const char* name;
    Bytes request;
    Bytes answer;
  } cases[] = {
      {"a new name takes the first free slot", CreateCharacterBody("Ingrid", 0x20),
       MakeCreateCharacterResult(1, "Ingrid", 2, 1, 0x20)},
      {"a name the account has is refused", CreateCharacterBody("Halvard", 0x10), MakeCreateCharacterResult(0)},
      {"a name of three letters is refused", CreateCharacterBody("Ida", 0x10), MakeCreateCharacterResult(0)},
      {"a name with a space is refused", CreateCharacterBody("Ing rid", 0x10), MakeCreateCharacterResult(0)},
      {"a deletion with the wrong code", DeleteCharacterBody("Ingrid", "7654321"), MakeDeleteCharacterResult(0)},
      {"a deletion of a name not on the account", DeleteCharacterBody("Nobody", kDemoDeletionCode),
       MakeDeleteCharacterResult(2)},
      {"a deletion with the code", DeleteCharacterBody("Ingrid", kDemoDeletionCode), MakeDeleteCharacterResult(1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ask(c.request), std::vector<Bytes>{c.answer});
  }
  // The list shows the account as the requests left it, with every class open.
  const std::vector<Bytes> list = ask({0xF3, 0x00});
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0], MakeCharacterList(roster, 3));
  EXPECT_EQ(list[1], MakeClassUnlockAnswer(0x0F));

  // Five characters fill the account.
  for (const char* name : {"Ingrid", "Ragnar", "Astrid"}) EXPECT_EQ(ask(CreateCharacterBody(name, 0)).size(), 1u);
  EXPECT_EQ(ask(CreateCharacterBody("Torvald", 0)), std::vector<Bytes>{MakeCreateCharacterResult(2)});
  EXPECT_EQ(log_.find(kDemoDeletionCode), std::string::npos) << "a deletion code reached the log";
}

TEST_F(DemoRequestReaderTest, TheJoinMapBringsTheHerosInventoryEnciphered) {
  DemoRequestReader reader = Reader(DemoRequestReader::Role::kGameServer);
  reader.Answer(MakeDecipheredLoginRequest("demo", "demo"));
  const Bytes joinMap = MakeC1Frame(0xF3, {UnfilterRequestBody({0xF3, 0x03})[1]});
  for (uint8_t serial : {uint8_t{0}, uint8_t{1}}) {
    const std::vector<Bytes> answers = reader.Answer(Plain(joinMap));
    // The join map, the hero's values, skills and options, then the list.
    ASSERT_EQ(answers.size(), 1 + MakeHeroEntryFrames().size() + 1);
    EXPECT_EQ(answers[0][2], 0xF3);
    // The list comes as a C4 frame of the connection's next serial.
    Bytes stream = answers.back();
    std::vector<PeerFrame> frames;
    ASSERT_TRUE(CutPeerFrames(TestPeerCipherKeys(), stream, frames));
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].wire[0], 0xC4);
    ASSERT_TRUE(frames[0].deciphered);
    EXPECT_EQ(frames[0].serial, serial);
    const Bytes list = MakeSampleInventoryList();
    EXPECT_EQ(frames[0].body, Bytes(list.begin() + 3, list.end()));
  }
}

TEST_F(DemoRequestReaderTest, ALoggedInHeroWalksToTheCellItsStepsLeadTo) {
  DemoRequestReader reader = Reader(DemoRequestReader::Role::kGameServer);
  // Two steps east, then one south-east; facing code 4.
  const Bytes walk = MakeFilteredMoveRequest(130, 120, 4, {3, 3, 4});
  EXPECT_TRUE(reader.Answer(Plain(walk)).empty()) << "no walking before a login";
  ASSERT_EQ(reader.Answer(MakeDecipheredLoginRequest("demo", "demo")), (std::vector<Bytes>{MakeLoginResult(0x01)}));
  EXPECT_EQ(reader.Answer(Plain(walk)), (std::vector<Bytes>{MakeMoveAnswer(0x1234, 133, 121, 4)}));
  EXPECT_EQ(reader.Answer(Plain(MakeFilteredMoveRequest(10, 10, 0, {}))),
            (std::vector<Bytes>{MakeMoveAnswer(0x1234, 10, 10, 8)}))
      << "facing code 0 is answer direction 8";
}

// ---- Over sockets ----

class ClientSocket {
 public:
  explicit ClientSocket(uint16_t port) {
    socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  }
  ~ClientSocket() { Close(); }
  bool Connected() const { return connected_; }
  void Close() {
    if (socket_ >= 0) close(socket_);
    socket_ = -1;
  }
  void Send(Bytes bytes, bool scrambled) {
    if (scrambled) ScrambleBytes(bytes);
    ASSERT_EQ(::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
  }
  // The next count frames the server sends, within two seconds.
  std::vector<PeerFrame> Receive(size_t count, bool scrambled) {
    std::vector<PeerFrame> frames;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (frames.size() < count && std::chrono::steady_clock::now() < until) {
      pollfd wait{socket_, POLLIN, 0};
      if (poll(&wait, 1, 50) <= 0) continue;
      uint8_t buffer[4096];
      const ssize_t n = recv(socket_, buffer, sizeof(buffer), 0);
      if (n <= 0) break;
      if (scrambled) UnscrambleBytes(buffer, static_cast<size_t>(n));
      stream_.insert(stream_.end(), buffer, buffer + n);
      CutPeerFrames(TestPeerCipherKeys(), stream_, frames);
    }
    return frames;
  }

 private:
  int socket_ = -1;
  bool connected_ = false;
  Bytes stream_;
};

class DemoServerSocketTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DemoServer::Options options;
    options.log = [this](const std::string& line) {
      const std::lock_guard<std::mutex> lock(mutex_);
      log_ += line + "\n";
    };
    server_ = std::make_unique<DemoServer>(SampleData(), options);
    ASSERT_TRUE(server_->Open());
    ASSERT_GE(server_->GamePort(), 55901);
    ASSERT_LE(server_->GamePort(), 56000);
    runner_ = std::thread([this] { server_->Run(10000); });
  }
  void TearDown() override {
    server_->Stop();
    if (runner_.joinable()) runner_.join();
  }

  std::unique_ptr<DemoServer> server_;
  std::thread runner_;
  std::mutex mutex_;
  std::string log_;
};

TEST_F(DemoServerSocketTest, EveryConnectionIsAnsweredAndAClientLeavingMidFrameHarmsNoOther) {
  {
    ClientSocket first(server_->ConnectPort());
    ASSERT_TRUE(first.Connected());
    ASSERT_EQ(first.Receive(1, false).size(), 1u);  // hello
    first.Send({0xC1, 0x05, 0xF4}, false);          // the start of a frame, then gone
  }
  ClientSocket second(server_->ConnectPort());
  ASSERT_TRUE(second.Connected());
  const std::vector<PeerFrame> hello = second.Receive(1, false);
  ASSERT_EQ(hello.size(), 1u);
  EXPECT_EQ(hello[0].wire, (Bytes{0xC1, 0x04, 0x00, 0x01}));
  second.Send(ExpectedUpdaterListRequest(), false);
  second.Send(ExpectedServerListRequest(), false);
  second.Send(ExpectedServerAddressRequest(0), false);
  const std::vector<PeerFrame> answers = second.Receive(3, false);
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[0].wire, MakeUpdaterListHeader(2));
  EXPECT_EQ(answers[1].wire, MakeServerListAnswer(SampleData().servers));
  EXPECT_EQ(answers[2].wire, MakeServerAddressAnswer("127.0.0.1", server_->GamePort()));

  // The game port speaks scrambled bytes.
  ClientSocket game(server_->GamePort());
  ASSERT_TRUE(game.Connected());
  const std::vector<PeerFrame> join = game.Receive(1, true);
  ASSERT_EQ(join.size(), 1u);
  EXPECT_EQ(join[0].wire, MakeJoinResult(1, 0x1234, DemoVersionTag("1.04.05")));
  // A login with a wrong password gets the login result that says so.
  const PeerFrame login = MakeDecipheredLoginRequest("demo", "not-it");
  const Bytes plain = MakeC1Frame(login.body[0], Bytes(login.body.begin() + 1, login.body.end()));
  game.Send(EncipherFrame(TestPeerCipherKeys(), plain, 0), true);
  const std::vector<PeerFrame> result = game.Receive(1, true);
  ASSERT_EQ(result.size(), 1u);
  EXPECT_EQ(result[0].wire, MakeLoginResult(0x00));
  const std::lock_guard<std::mutex> lock(mutex_);
  EXPECT_EQ(log_.find("not-it"), std::string::npos) << log_;
}

TEST(DemoServerHoldTest, AHeldAnswerComesLateAndWhatFollowsItWaitsBehindIt) {
  DemoServer::Options options;
  options.holds.push_back({0xF4, 0x06, 400});
  DemoServer server(SampleData(), options);
  ASSERT_TRUE(server.Open());
  std::thread runner([&server] { server.Run(5000); });
  {
    ClientSocket client(server.ConnectPort());
    ASSERT_TRUE(client.Connected());
    ASSERT_EQ(client.Receive(1, false).size(), 1u);  // hello, not held
    const auto asked = std::chrono::steady_clock::now();
    client.Send(ExpectedServerListRequest(), false);
    client.Send(ExpectedServerAddressRequest(0), false);
    const std::vector<PeerFrame> answers = client.Receive(2, false);
    const auto waited = std::chrono::steady_clock::now() - asked;
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].wire, MakeServerListAnswer(SampleData().servers));
    EXPECT_EQ(answers[1].wire, MakeServerAddressAnswer("127.0.0.1", server.GamePort()));
    EXPECT_GE(waited, std::chrono::milliseconds(400));
  }
  server.Stop();
  runner.join();
}

TEST(DemoServerHoldTest, TheJoinMapAnswerPutsTheHeroInWorldOneAndWaitsWhenAskedTo) {
  struct Case {
    const char* why;
    int holdMs;
    int atLeastMs;  // a hold never ends early (no upper bound: the machine's load decides that)
  };
  const Case cases[] = {{"answered at once", 0, 0}, {"held for 600 ms", 600, 600}};
  for (const Case& c : cases) {
    DemoServer::Options options;
    if (c.holdMs > 0) options.holds.push_back({0xF3, 0x03, c.holdMs});
    std::string log;
    std::mutex mutex;
    options.log = [&](const std::string& line) {
      const std::lock_guard<std::mutex> lock(mutex);
      log += line + "\n";
    };
    DemoServer server(SampleData(), options);
    ASSERT_TRUE(server.Open());
    std::thread runner([&] { server.Run(10000); });
    {
      ClientSocket game(server.GamePort());
      ASSERT_TRUE(game.Connected());
      ASSERT_EQ(game.Receive(1, true).size(), 1u);
      const PeerFrame login = MakeDecipheredLoginRequest("demo", "demo");
      const Bytes plain = MakeC1Frame(login.body[0], Bytes(login.body.begin() + 1, login.body.end()));
      game.Send(EncipherFrame(TestPeerCipherKeys(), plain, 0), true);
      ASSERT_EQ(game.Receive(1, true).size(), 1u);
      const Bytes body = UnfilterRequestBody({0xF3, 0x03, 'H', 'a', 'l', 'v', 'a', 'r', 'd', 0, 0, 0});
      const auto sent = std::chrono::steady_clock::now();
      game.Send(MakeC1Frame(0xF3, Bytes(body.begin() + 1, body.end())), true);
      const std::vector<PeerFrame> answer = game.Receive(1, true);
      const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - sent);
      // The hero's inventory follows the join map.
      ASSERT_GE(answer.size(), 1u) << c.why;
      ASSERT_TRUE(IsJoinMapAnswer(answer[0].wire)) << c.why;
      EXPECT_EQ(answer[0].wire, MakeJoinMapAnswer(DemoJoinMapWorld())) << c.why;
      EXPECT_EQ(answer[0].wire[6], 1) << "world 1, the sample folder's small world";
      EXPECT_GE(waited.count(), c.atLeastMs) << c.why;
    }
    server.Stop();
    runner.join();
    const std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(log.find("answer held for") != std::string::npos, c.holdMs > 0) << log;
  }
}

TEST(DemoServerRunTest, ARunWithATimeLimitEndsByItself) {
  DemoServer server(SampleData(), DemoServer::Options{});
  ASSERT_TRUE(server.Open());
  const auto start = std::chrono::steady_clock::now();
  server.Run(300);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

}  // namespace demo_server_test
}  // namespace qx::test
