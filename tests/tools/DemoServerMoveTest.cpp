// The demo server's server move: the first game server sends the move to the
// second listener once the asked time after the world entry has passed
// (once), and the second server lets in the hero of a move authentication
// with the demo account, one of its characters and the move's codes only.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/writers/DemoServerIni.h"
#include "tools/writers/FeatureFrameWriter.h"
#include "tools/writers/GameServerMoveScript.h"
#include "tools/writers/GameServerScript.h"
#include "tools/writers/ServerMoveFrames.h"
#include "tools/writers/DemoHeroBuilds.h"
#include "tools/demo/DemoServer.h"

namespace qx::demo {
namespace demo_server_move_test {

using namespace qx::test;

constexpr uint16_t kMovePort = 55960;

class DemoServerMoveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(ReadDemoServerIni(DemoServerIniText(), data_, error)) << error;
  }
  DemoRequestReader Reader() {
    return DemoRequestReader(DemoRequestReader::Role::kGameServer, data_, 55950, DemoVersionTag("1.04.05"),
                             [this](const std::string& line) { log_ += line + "\n"; });
  }
  static PeerFrame Plain(const Bytes& wire) {
    PeerFrame frame;
    frame.wire = wire;
    return frame;
  }
  static bool HasMove(const std::vector<Bytes>& frames) {
    return std::find(frames.begin(), frames.end(), MakeServerMoveTarget("127.0.0.1", kMovePort, kDemoServerMoveCodes)) !=
           frames.end();
  }

  DemoServerData data_;
  std::string log_;
};

TEST_F(DemoServerMoveTest, TheMoveGoesOutOnceTheTimeAfterTheEntryHasPassed) {
  DemoRequestReader reader = Reader();
  reader.SendServerMoveAfter(4000, kMovePort);
  ASSERT_EQ(reader.Answer(MakeDecipheredLoginRequest("demo", "demo")).size(), 1u);
  EXPECT_FALSE(HasMove(reader.Tick(60000))) << "no move before the world entry";
  ASSERT_FALSE(reader.Answer(Plain(MakeFilteredRequestFrame({0xF3, 0x03, 'H', 'a', 'l', 'v', 'a', 'r', 'd', 0, 0, 0})))
                   .empty());
  EXPECT_FALSE(HasMove(reader.Tick(63999)));
  EXPECT_TRUE(HasMove(reader.Tick(64000)));
  EXPECT_FALSE(HasMove(reader.Tick(90000))) << "the move goes once";
  EXPECT_NE(log_.find("server move sent: 127.0.0.1:55960\n"), std::string::npos) << log_;
}

TEST_F(DemoServerMoveTest, TheSecondServerLetsInOnlyTheDemoCharactersWithTheMovesCodes) {
  struct Case {
    const char* name;
    std::string account;
    std::string character;
    std::array<uint32_t, 4> codes;
    bool accepted;
  };
  std::array<uint32_t, 4> wrongCodes = kDemoServerMoveCodes;
  wrongCodes[3] ^= 1;
  const Case cases[] = {
      {"the demo hero", "demo", "Halvard", kDemoServerMoveCodes, true},
      {"wrong codes", "demo", "Halvard", wrongCodes, false},
      {"another account's character", "demo", "Nobody", kDemoServerMoveCodes, false},
      {"an unknown account", "intruder", "Halvard", kDemoServerMoveCodes, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DemoRequestReader reader = Reader();
    const std::vector<Bytes> answers = reader.Answer(MakeDecipheredServerMoveAuth(c.account, c.character, c.codes));
    ASSERT_FALSE(answers.empty());
    EXPECT_EQ(answers[0], MakeServerMoveResult(c.accepted ? 1 : 0));
    const DemoHeroBuild halvard = DemoRosterHeroBuild("Halvard");
    const Bytes arrival =
        MakeJoinMapAnswer(DemoHeroJoinMap(halvard, DemoServerMoveArrival(), halvard.maxLife, halvard.maxMana));
    EXPECT_EQ(answers.size() > 1 && answers[1] == arrival, c.accepted)
        << "the hero enters the world";
    // The notice box was read on the first server; the rest of the entry comes again.
    const std::vector<Bytes> features = MakeWorldEntryFeatureFrames();
    EXPECT_EQ(std::find(answers.begin(), answers.end(), features[0]), answers.end());
    EXPECT_EQ(std::find(answers.begin(), answers.end(), features[1]) != answers.end(), c.accepted);
    // A refused move is no login: the world stays closed to the connection.
    const std::vector<Bytes> chat = reader.Answer(Plain(MakeFilteredRequestFrame({0x00, 'H', 'a', 'l', 'v', 'a', 'r',
                                                                                   'd', 0, 0, 0, 'h', 'i', 0})));
    EXPECT_EQ(chat.empty(), !c.accepted);
  }
}

}  // namespace demo_server_move_test
}  // namespace qx::demo
