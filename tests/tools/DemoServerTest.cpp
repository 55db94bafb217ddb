// The local demo server: its ini, its answers frame by frame (the login
// road, the roster, the world entry and the world's walks, blows and chat,
// on a clock the test moves), and the server over real sockets on
// 127.0.0.1 (ending by itself).
#include "tools/demo/DemoCastleDuelRoad.h"
#include "tools/demo/DemoSiegeBattle.h"
#include "tools/writers/DemoHeroBuilds.h"
#include "tools/demo/DemoHeroGear.h"
#include "tools/demo/DemoSheetFigures.h"
#include "tools/demo/DemoServer.h"
#include "tools/demo/DemoSocial.h"
#include "tools/writers/PeerFrames.h"
#include "tools/writers/SiegeBattleFrameWriter.h"
#include "tools/writers/HelperFrameWriter.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "net/requests/RequestSubCodes.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tools/writers/AdvancedStatsFrameWriter.h"
#include "tools/writers/BossBoardFrameWriter.h"
#include "tools/writers/ChatFrameWriter.h"
#include "tools/writers/ConnectServerScript.h"
#include "tools/writers/DemoServerIni.h"
#include "tools/writers/EventStateFrameWriter.h"
#include "tools/writers/FeatureFrameWriter.h"
#include "tools/writers/GameDataTableWriter.h"
#include "tools/writers/GameServerInventory.h"
#include "tools/writers/ItemTooltipJsonWriter.h"
#include "tools/writers/GameServerMoveScript.h"
#include "tools/writers/GameServerNpcShop.h"
#include "tools/writers/GameServerScript.h"
#include "tools/writers/HeroBuffFrameWriter.h"
#include "tools/writers/HeroStateFrameWriter.h"
#include "tools/writers/ItemAnswerWriter.h"
#include "tools/writers/MasterSkillTreeWriter.h"
#include "tools/demo/DemoResets.h"
#include "tools/demo/DemoScriptWindowData.h"
#include "tools/writers/MoveCombatFrameWriter.h"
#include "tools/writers/PeerCipher.h"
#include "tools/writers/QuestAnswerWriter.h"
#include "tools/writers/QuestDataWriter.h"
#include "tools/writers/ViewportFrameWriter.h"
#include "tools/demo/DemoQuestBook.h"
#include "tools/demo/DemoPartySearch.h"
#include "tools/demo/DemoCollectionsAndSoul.h"
#include "tools/demo/DemoSeasonPass.h"
#include "tools/demo/DemoDailyReward.h"
#include "tools/demo/DemoQuests.h"
#include "tools/demo/DemoServerCharacters.h"
#include "tools/demo/DemoWorld.h"

namespace qx::demo {
namespace demo_server_test {

using namespace qx::test;

DemoServerData SampleData() {
  DemoServerData data;
  std::string error;
  EXPECT_TRUE(ReadDemoServerIni(DemoServerIniText(), data, error)) << error;
  return data;
}

TEST(DemoServerIniTest, TheSampleHoldsItsRoomsTheDemoAccountAndItsCharacters) {
  const DemoServerData data = SampleData();
  ASSERT_EQ(data.servers.size(), 4u);
  EXPECT_EQ(data.servers[2].code, 20);
  EXPECT_EQ(data.servers[2].namePrefix, "Boreal");
  EXPECT_EQ(data.servers[3].code, 21);
  EXPECT_EQ(data.roomFlags, (std::map<uint16_t, uint8_t>{{0, 0}, {1, 0}, {20, 0}, {21, 0x40}}))
      << "Boreal's open room rerolls by stars";
  ASSERT_EQ(data.accounts.size(), 2u);
  EXPECT_EQ(data.accounts[0].name, "demo");
  EXPECT_EQ(data.accounts[1].name, kDemoGameMasterAccount);
  ASSERT_EQ(data.accounts[1].characters.size(), 1u);
  EXPECT_EQ(data.accounts[1].characters[0].name, kDemoGameMasterName);
  EXPECT_EQ(data.accounts[1].characters[0].statusFlags, kDemoGameMasterAuthority) << "the list's control byte";
  EXPECT_EQ(data.accounts[0].characters[0].statusFlags, 0) << "the demo heroes are no game masters";
  ASSERT_EQ(data.accounts[0].characters.size(), 4u);
  EXPECT_EQ(data.accounts[0].characters[0].name, "Halvard");
  EXPECT_EQ(data.accounts[0].characters[0].level, 150);
  EXPECT_EQ(data.accounts[0].characters[1].slot, 1);
  EXPECT_EQ(data.accounts[0].characters[2].name, kDemoBowHeroName);
  EXPECT_EQ(data.accounts[0].characters[2].packedClass, 0x20) << "the bow hero is of base class 2";
  EXPECT_EQ(data.accounts[0].characters[3].name, kDemoMasterHeroName);
  EXPECT_EQ(data.accounts[0].characters[3].packedClass, kSampleMasterPackedClass) << "the master-class hero";
  EXPECT_EQ(data.accounts[0].joinWorlds, (std::vector<uint8_t>{kJoinWorld, 0, kJoinWorld, kJoinWorld}))
      << "Sigrun enters world 0";
}

TEST(DemoServerIniTest, LinesThatDoNotFitAreRefusedWithTheirLine) {
  const struct {
    const char* name;
    const char* text;
    const char* reason;
  } cases[] = {
      {"a room without a load", "[Servers]\nRoom=1,Aurora\n", "line 2: a room is code,load,name[,flags]"},
      {"a load above a byte", "[Servers]\nRoom=1,300,Aurora\n", "line 2: a room is code,load,name[,flags]"},
      {"flags above a byte", "[Servers]\nRoom=1,30,Aurora,256\n", "line 2: a room is code,load,name[,flags]"},
      {"a field after the flags", "[Servers]\nRoom=1,30,Aurora,64,1\n", "line 2: a room is code,load,name[,flags]"},
      {"an account without a password", "[Account.x]\nCharacter=A,1,0\n", "account x has no password"},
      {"an unknown section", "[Other]\n", "line 1: unknown section"},
      {"a line without a value", "[Servers]\nRoom\n", "line 2: no '='"},
      {"a name too long for the list", "[Account.abcdefghijk]\n", "line 1: an account name has 1 to 10 characters"},
      {"a join world above a byte", "[Account.x]\nCharacter=A,1,0,256\n", "line 2: a character is name,level,class"},
      {"a join world that is no number", "[Account.x]\nCharacter=A,1,0,w\n", "line 2: a character is name,level,class"},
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

TEST_F(DemoRequestReaderTest, TheGameServerEchoesTheLatencyProbeOfALoggedInAccount) {
  DemoRequestReader reader = Reader(DemoRequestReader::Role::kGameServer);
  const auto probe = [&](uint8_t counter) {
    return reader.Answer(Plain(MakeFilteredRequestFrame({0xF3, network::kSubLatencyProbe, counter})));
  };
  EXPECT_TRUE(probe(1).empty()) << "no echo before a login";
  ASSERT_EQ(reader.Answer(MakeDecipheredLoginRequest("demo", "demo")).size(), 1u);
  for (uint8_t counter : {1, 2, 255, 0})
    EXPECT_EQ(probe(counter), std::vector<Bytes>{MakeLatencyProbeEcho(counter)}) << int(counter);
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
       MakeCreateCharacterResult(1, "Ingrid", 4, 1, 0x20)},
      {"a name the account has is refused", CreateCharacterBody("Halvard", 0x10), MakeCreateCharacterResult(0)},
      {"a name of three letters is refused", CreateCharacterBody("Ida", 0x10), MakeCreateCharacterResult(0)},
      {"a name with a space is refused", CreateCharacterBody("Ing rid", 0x10), MakeCreateCharacterResult(0)},
      {"a deletion with the wrong code", DeleteCharacterBody("Ingrid", "7654321"), MakeDeleteCharacterResult(3)},
      {"a deletion of a name not on the account", DeleteCharacterBody("Nobody", kDemoDeletionCode),
       MakeDeleteCharacterResult(2)},
      {"a deletion with the code", DeleteCharacterBody("Ingrid", kDemoDeletionCode), MakeDeleteCharacterResult(1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ask(c.request), std::vector<Bytes>{c.answer});
  }
  // The list shows the account as the requests left it, with every class
  // open, each character dressed in the gear he enters the world with, and
  // the account's vault expansion on.
  for (ListedCharacter& character : roster) character.appearance = DemoHeroAppearance(DemoHeroInventory(character.name));
  const std::vector<Bytes> list = ask({0xF3, 0x00});
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0], MakeCharacterList(roster, 3, 1));
  EXPECT_EQ(list[1], MakeClassUnlockAnswer(0x0F));

  // Five characters fill the account.
  EXPECT_EQ(ask(CreateCharacterBody("Ingrid", 0)).size(), 1u);
  EXPECT_EQ(ask(CreateCharacterBody("Torvald", 0)), std::vector<Bytes>{MakeCreateCharacterResult(2)});
  EXPECT_EQ(log_.find(kDemoDeletionCode), std::string::npos) << "a deletion code reached the log";
}

TEST_F(DemoRequestReaderTest, TheJoinMapBringsTheHerosValuesMoneySkillsInventoryAndWhoStandsAround) {
  DemoRequestReader reader = Reader(DemoRequestReader::Role::kGameServer);
  reader.Answer(MakeDecipheredLoginRequest("demo", "demo"));
  const Bytes joinMap = MakeC1Frame(0xF3, {UnfilterRequestBody({0xF3, 0x03})[1]});
  for (uint8_t serial : {uint8_t{0}, uint8_t{1}}) {
    const std::vector<Bytes> answers = reader.Answer(Plain(joinMap));
    // The join map, the hero's values, skills and options, the extension
    // pages, the list, the buff,
    // the statistics, the worn boots, the map's spots, the feature frames, the
    // welcome notice, the viewport, then the boss's damage board; the helper's block after the spots.
    // The hero's values are at the level the character list shows: Halvard, the account's first, is at 150.
    const DemoHeroBuild halvard = DemoRosterHeroBuild("Halvard");
    const std::vector<Bytes> entry = MakeHeroEntryFrames(DemoHeroStats(halvard, 150, halvard.maxLife, halvard.maxMana));
    const std::vector<Bytes> features = MakeWorldEntryFeatureFrames();
    const std::vector<Bytes> quests = DemoQuestEntryFrames();
    const std::vector<Bytes> book = DemoQuestBook([](const std::string&) {}).EntryFrames();
    const std::vector<Bytes> shop = DemoInGameShop::EntryFrames();
    const std::vector<Bytes> resets = DemoResetInfoFrames();
    const std::vector<Bytes> custom = DemoCustomFeatures([](const std::string&) {}).EntryFrames();
    std::vector<Bytes> pass = DemoSeasonPass([](const std::string&) {}).EntryFrames();
    for (Bytes& frame : DemoPartySearch([](const std::string&) {}).EntryFrames()) pass.push_back(std::move(frame));
    for (Bytes& frame : DemoDailyReward([](const std::string&) {}).EntryFrames()) pass.push_back(std::move(frame));
    for (Bytes& frame : DemoCollectionsAndSoul([](const std::string&) {}).EntryFrames()) pass.push_back(std::move(frame));
    ASSERT_EQ(answers.size(), 1 + entry.size() + 1 + 1 + 1 + 2 + 1 + 1 + 1 + quests.size() + book.size() + 1 + 1 +
                                  pass.size() + resets.size() + shop.size() + 3 + features.size() + custom.size() + 1 +
                                  1 + 1 + 1);
    EXPECT_EQ(answers[3 + entry.size()], MakeMasterSkillListFrame({})) << "no master skill learned";
    EXPECT_EQ(answers[8 + entry.size()][3], 0xAE) << "the helper's block";
    // Then the running quest, its kill counters and the hero's current quest.
    EXPECT_EQ(std::vector<Bytes>(answers.begin() + 9 + static_cast<std::ptrdiff_t>(entry.size()),
                                 answers.begin() + 9 + static_cast<std::ptrdiff_t>(entry.size() + quests.size())),
              quests);
    // Then the quest book: its list (opening no window) and the target rules.
    const auto bookAt = answers.begin() + 9 + static_cast<std::ptrdiff_t>(entry.size() + quests.size());
    EXPECT_EQ(std::vector<Bytes>(bookAt, bookAt + static_cast<std::ptrdiff_t>(book.size())), book);
    // Then the jewel bank's contents.
    EXPECT_EQ(answers[9 + entry.size() + quests.size() + book.size()][3], 0x4F) << "the jewel bank";
    EXPECT_EQ(answers[10 + entry.size() + quests.size() + book.size()], DemoSeasonPassFrame()) << "the season pass";
    // Then the season pass window's season (header and rewards, missions, progress) and the party finder's limits.
    const auto passAt = answers.begin() + 11 + static_cast<std::ptrdiff_t>(entry.size() + quests.size() + book.size());
    EXPECT_EQ(std::vector<Bytes>(passAt, passAt + static_cast<std::ptrdiff_t>(pass.size())), pass);
    // Then the two resets' requirements.
    const auto resetsAt = passAt + static_cast<std::ptrdiff_t>(pass.size());
    EXPECT_EQ(std::vector<Bytes>(resetsAt, resetsAt + static_cast<std::ptrdiff_t>(resets.size())), resets);
    ASSERT_EQ(resets.size(), 2u);
    EXPECT_EQ(resets[0][3], 0x39) << "the reset first";
    EXPECT_EQ(resets[1][3], 0x3A) << "then the master reset";
    // After the shop's versions, the custom option record (no room chosen: no flags) and the hero's Gear Score.
    const size_t optionsAt = 11 + entry.size() + quests.size() + book.size() + pass.size() + resets.size() + shop.size();
    EXPECT_EQ(answers[optionsAt], MakeCustomOptionConfigFrame(2, 0));
    EXPECT_EQ(answers[optionsAt + 1], MakeHeroGearScoreFrame(kDemoHeroEquipmentScore, kDemoHeroGearScore));
    // Then what the server works out for the hero at the full life it enters with: the sheet's damage, defence, speeds.
    // His class, statistics and worn sword and armour give the damage and defence.
    const DemoSheetFigures figures = DemoHeroSheetFigures(0x10, halvard.stats, DemoHeroInventory("Halvard"));
    EXPECT_EQ(answers[optionsAt + 2],
              test::MakeHeroSheetValuesFrame(figures.damageMin, figures.damageMax, figures.defense, halvard.maxLife,
                                             halvard.maxMana, halvard.maxLife, halvard.maxMana, halvard.shield, halvard.ag));
    EXPECT_EQ(quests, (std::vector<Bytes>{MakeQuestStatesFrame(4, {{0, 1}}), MakeQuestKillCountsFrame({{2, 2}}),
                                          MakeCurrentQuestListFrame({})}));
    // Then the cash shop's catalogue and banner versions, 1.0.0.
    const auto shopAt = answers.begin() + 11 +
                        static_cast<std::ptrdiff_t>(entry.size() + quests.size() + book.size() + pass.size() + resets.size());
    EXPECT_EQ(std::vector<Bytes>(shopAt, shopAt + static_cast<std::ptrdiff_t>(shop.size())), shop);
    EXPECT_EQ(shop, (std::vector<Bytes>{MakeC1Frame(0xD2, {0x0C, 1, 0, 0, 0, 0, 0}),
                                        MakeC1Frame(0xD2, {0x15, 1, 0, 0, 0, 0, 0})}));
    EXPECT_EQ(answers[6 + entry.size()], MakeDurabilityAnswer(6, 6, 0)) << "the boots worn down to a fifth";
    EXPECT_EQ(answers[7 + entry.size()], MakeDemoSpotMarkers()) << "the map's spots";
    EXPECT_EQ(std::vector<Bytes>(answers.end() - 4 - static_cast<std::ptrdiff_t>(features.size()), answers.end() - 4),
              features);
    EXPECT_EQ(answers.end()[-4], MakeNoticeFrame(0, "Bem-vindo ao Vale das Brumas, Halvard!"));
    EXPECT_EQ(answers.end()[-2][3], 0xE2) << "the lives of the monsters in view";
    // The boss stands with its full life, nobody's damage on its board yet.
    EXPECT_EQ(answers.back(), MakeBossBoardFrame(kBossKey, kMonsterLife, kMonsterLife, 0, {}));
    EXPECT_EQ(answers[0], MakeJoinMapAnswer(DemoHeroJoinMap(halvard, DemoJoinMapWorld(), halvard.maxLife, halvard.maxMana)));
    const uint32_t money = static_cast<uint32_t>(answers[0][88] | answers[0][89] << 8 | answers[0][90] << 16 |
                                                 answers[0][91] << 24);
    EXPECT_EQ(money, kHeroMoney) << "the join map carries the money";
    EXPECT_EQ(std::vector<Bytes>(answers.begin() + 1, answers.begin() + 1 + static_cast<std::ptrdiff_t>(entry.size())),
              entry);
    EXPECT_NE(std::find(entry.begin(), entry.end(), MakeSkillListFrame({{0, 19}, {1, 20}, {2, 21}}, 0)), entry.end())
        << "the skill list is among the hero's entry frames";
    // The first of two extension pages owned, the second for sale, before
    // the list, so the items on the owned page find their grid.
    EXPECT_EQ(answers[1 + entry.size()],
              MakeC1Frame(0x4E, {0x1A, 1, 0, 0, 0, kDemoExtensionPrice & 0xFF, kDemoExtensionPrice >> 8 & 0xFF,
                                 kDemoExtensionPrice >> 16 & 0xFF, kDemoExtensionPrice >> 24}));
    // The list comes as a C4 frame of the connection's next serial.
    Bytes stream = answers[2 + entry.size()];
    std::vector<PeerFrame> frames;
    ASSERT_TRUE(CutPeerFrames(TestPeerCipherKeys(), stream, frames));
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].wire[0], 0xC4);
    ASSERT_TRUE(frames[0].deciphered);
    EXPECT_EQ(frames[0].serial, serial);
    const Bytes list = MakeSampleInventoryList();
    EXPECT_EQ(frames[0].body, Bytes(list.begin() + 3, list.end()));
    EXPECT_EQ(answers.end()[-3][2], 0x13) << "the monsters' viewport before their lives and the boss's board";
    // After the list and the master skills, the sample's attack buff for half an hour and the sheet's detailed statistics.
    EXPECT_EQ(answers[4 + entry.size()], MakeHeroBuffFrame(1, 1800));
    EXPECT_EQ(answers[5 + entry.size()], MakeSampleAdvancedStatsFrame());
  }
}

// A monster viewport record as the client reads it (records from byte 5, 10 bytes and the buffs).
struct SeenRecord {
  uint16_t key = 0;
  bool isNew = false;
  int type = 0;
  int x = 0, y = 0, tx = 0, ty = 0;
};
std::vector<SeenRecord> ReadMonsterViewport(const Bytes& frame) {
  std::vector<SeenRecord> records;
  if (frame.size() < 5 || frame[0] != 0xC1 || frame[2] != 0x13) return records;
  size_t at = 5;
  for (int i = 0; i < frame[4] && at + 10 <= frame.size(); ++i) {
    SeenRecord r;
    r.key = static_cast<uint16_t>((frame[at] << 8 | frame[at + 1]) & 0x7FFF);
    r.isNew = (frame[at] & 0x80) != 0;
    r.type = (frame[at + 2] & 3) << 8 | frame[at + 3];
    r.x = frame[at + 4];
    r.y = frame[at + 5];
    r.tx = frame[at + 6];
    r.ty = frame[at + 7];
    records.push_back(r);
    at += 10 + frame[at + 9];
  }
  return records;
}

int CellsApart(int x1, int y1, int x2, int y2) { return std::max(std::abs(x1 - x2), std::abs(y1 - y2)); }
// The javelin thrower's cell as the server's lines name it.
std::string ThrowerCell() { return std::to_string(kJavelinThrower.x) + "," + std::to_string(kJavelinThrower.y); }

// A hero of the demo account in the world, on a clock the test moves.
class DemoWorldTest : public DemoRequestReaderTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(reader_.Answer(MakeDecipheredLoginRequest("demo", "demo")).size(), 1u);
    BeforeEntry();
    EXPECT_TRUE(reader_.Tick(kEntryMs).empty()) << "nothing moves before the world entry";
    entry_ = Ask(JoinMapBody(HeroName()));
    ASSERT_FALSE(entry_.empty());
  }
  // What a fixture arms before the hero joins.
  virtual void BeforeEntry() {}
  // The roster's character who joins.
  virtual std::string HeroName() const { return "Halvard"; }
  static Bytes JoinMapBody(const std::string& name) {
    Bytes body{0xF3, 0x03};
    for (size_t k = 0; k < 10; ++k) body.push_back(k < name.size() ? static_cast<uint8_t>(name[k]) : 0);
    return body;
  }
  std::vector<Bytes> Ask(const Bytes& plainBody) { return reader_.Answer(Plain(MakeFilteredRequestFrame(plainBody))); }
  std::vector<Bytes> Attack(uint16_t key) { return reader_.Answer(Plain(MakeFilteredAttackRequest(key, 3))); }
  // The answers to a skill request with the skill answer, which must come
  // enciphered (the client reports a plain one), back in its plain form. The
  // skill's mana answer (head 0x27), when the cast spends mana, comes first.
  std::vector<Bytes> AskSkill(const Bytes& plainBody) {
    std::vector<Bytes> answers = Ask(plainBody);
    const size_t at = !answers.empty() && answers[0].size() > 2 && answers[0][0] == 0xC1 && answers[0][2] == 0x27 ? 1 : 0;
    if (answers.size() <= at) return answers;
    std::vector<PeerFrame> skill;
    EXPECT_EQ(answers[at][0], 0xC3) << "the skill answer goes enciphered";
    if (!CutPeerFrames(TestPeerCipherKeys(), answers[at], skill) || skill.size() != 1 || !skill[0].deciphered) {
      ADD_FAILURE() << "the skill answer does not decipher";
      return answers;
    }
    answers[at] = MakeC1Frame(skill[0].body[0], Bytes(skill[0].body.begin() + 1, skill[0].body.end()));
    return answers;
  }
  bool Logged(const std::string& line) const { return log_.find(line + "\n") != std::string::npos; }
  // Halvard's blows on a monster of that type: his sheet's damage range less
  // the defence of the monster's record.
  static std::pair<int, int> HalvardsBlows(uint16_t type = kMonsterType) {
    const DemoSheetFigures f = DemoHeroSheetFigures(0x10, DemoRosterHeroBuild("Halvard").stats, DemoHeroInventory("Halvard"));
    const int defense = SampleMonsterRecordOf(type).defense;
    return {f.damageMin - defense, f.damageMax - defense};
  }
  // A blow's answers on the monster, which had that life: the damage answer
  // first, its damage one of Halvard's blows (the rest of the life when it
  // kills), then, when it lives, the life bar of what is left. The damage.
  static int ExpectBlow(const std::vector<Bytes>& answers, const Dweller& target, int lifeBefore) {
    const auto [low, high] = HalvardsBlows(target.type);
    const int damage = answers.empty() ? -1 : DamageOfAnswer(answers[0], target.key);
    if (damage < 0) {
      ADD_FAILURE() << "the answers start with no blow on " << target.key;
      return 0;
    }
    if (damage < lifeBefore) {
      EXPECT_GE(damage, low);
      EXPECT_LE(damage, high);
      HealthBarRecord bar;
      bar.key = target.key;
      bar.life = static_cast<uint32_t>(lifeBefore - damage);
      bar.maxLife = kMonsterLife;
      bar.lifePercent = static_cast<uint8_t>(bar.life * 100 / kMonsterLife);
      EXPECT_GE(answers.size(), 2u);
      if (answers.size() >= 2) {
        EXPECT_EQ(answers[1], MakeHealthBarFrame({bar})) << "the life bar of what is left";
      }
    } else {
      EXPECT_EQ(damage, lifeBefore) << "the killing blow takes the rest of the life";
      EXPECT_LE(lifeBefore, high);
    }
    return damage;
  }
  // Blows until the monster dies; the answers of the killing one.
  std::vector<Bytes> Kill(uint16_t key) {
    const std::string dies = "monster " + std::to_string(key) + " dies\n";
    const auto deaths = [&] {
      size_t n = 0;
      for (size_t at = log_.find(dies); at != std::string::npos; at = log_.find(dies, at + 1)) ++n;
      return n;
    };
    const size_t before = deaths();
    std::vector<Bytes> answers;
    for (int blow = 0; blow < kMonsterLife && deaths() == before; ++blow) answers = Attack(key);
    EXPECT_GT(deaths(), before) << key << " did not die\n" << log_;
    return answers;
  }

  static constexpr int64_t kEntryMs = 10000;
  DemoRequestReader reader_ = Reader(DemoRequestReader::Role::kGameServer);
  std::vector<Bytes> entry_;
};

// A whisper [0x02, name (10), text]: the hero's own comes back as a
// whisper, the friend in his party receives hers, any other name is nobody.
TEST_F(DemoWorldTest, AWhisperReachesTheHeroOrTheFriendAndNobodyElse) {
  const auto whisper = [this](const std::string& name, const std::string& text) {
    Bytes body{0x02};
    for (size_t k = 0; k < 10; ++k) body.push_back(k < name.size() ? static_cast<uint8_t>(name[k]) : 0);
    body.insert(body.end(), text.begin(), text.end());
    body.push_back(0);
    return Ask(body);
  };
  const std::vector<Bytes> own = whisper("Halvard", "eco");
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(own[0][2], 0x02) << "his own whisper comes back as one";
  EXPECT_TRUE(whisper(kDemoFriendName, "ola").empty()) << "the friend answers nothing";
  EXPECT_TRUE(Logged(std::string("whisper to ") + kDemoFriendName + " delivered: ola")) << log_;
  EXPECT_EQ(whisper("Ninguem", "ola"), (std::vector<Bytes>{MakeC1Frame(0x0C, {0x00})}));
  EXPECT_TRUE(Logged("whisper to Ninguem: nobody of that name")) << log_;
}

TEST_F(DemoWorldTest, TheMonstersAndTheSmithEnterTheViewportAFewCellsFromTheHero) {
  // The viewport comes just before the lives of its monsters and the boss's damage board.
  const std::vector<SeenRecord> seen = ReadMonsterViewport(entry_.end()[-3]);
  // The smith, the vault keeper, the mixer, the lucky trader, the jewel mixer, the reroll NPC, the quest
  // giver, the craftsman, NPC 247, the event gatekeeper and the walker (the elder only when asked).
  ASSERT_EQ(seen.size(), std::size(kMonsters) + 11);
  EXPECT_EQ(seen.back().key, kWallWalker.key);
  EXPECT_EQ(seen.back().x, kWallWalker.x);
  EXPECT_EQ(seen.back().y, kWallWalker.y);
  for (size_t k = 0; k + 1 < seen.size(); ++k) {
    const size_t monsters = std::size(kMonsters);
    const Dweller& expected = k < monsters        ? kMonsters[k]
                              : k == monsters     ? kSmith
                              : k == monsters + 1 ? kVaultKeeper
                              : k == monsters + 2 ? kMixer
                              : k == monsters + 3 ? kLuckyTrader
                              : k == monsters + 4 ? kJewelMixer
                              : k == monsters + 5 ? kRerollNpc
                              : k == monsters + 6 ? kQuestGiver
                              : k == monsters + 7 ? kCraftsman
                              : k == monsters + 8 ? kNpc247
                                                  : kEventGatekeeper;
    SCOPED_TRACE(expected.key);
    EXPECT_EQ(seen[k].key, expected.key);
    EXPECT_TRUE(seen[k].isNew);
    EXPECT_EQ(seen[k].type, expected.type) << "each NPC is its own type";
    EXPECT_EQ(seen[k].x, expected.x);
    EXPECT_EQ(seen[k].y, expected.y);
    EXPECT_EQ(seen[k].tx, seen[k].x) << "standing, not walking in";
    const int apart = CellsApart(seen[k].x, seen[k].y, kJoinCellX, kJoinCellY);
    EXPECT_GE(apart, 2);
    // NPC 247 stands one cell further, where the screen shows it; the herald
    // two further, where the crowd of NPCs leaves room.
    EXPECT_LE(apart, expected.key == kNpc247.key ? 5 : expected.key == kEventGatekeeper.key ? 6 : 4);
  }
  // The ten NPCs are ten NPC types, so each shows its own name.
  std::set<int> npcTypes;
  for (size_t k = std::size(kMonsters); k + 1 < seen.size(); ++k) npcTypes.insert(seen[k].type);
  EXPECT_EQ(npcTypes.size(), 10u);
  EXPECT_TRUE(Logged("world entered by Halvard")) << log_;
  EXPECT_TRUE(Logged("viewport: 3 monsters, the smith and the wall walker around 130,120")) << log_;
}

TEST_F(DemoWorldTest, TheBoltCasterCastsAtTheHeroOnItsClockWhileItLives) {
  // Only the casts: the others keep still.
  const auto casts = [&](int64_t t) {
    std::vector<PeerFrame> frames;
    for (Bytes frame : reader_.Tick(t)) {
      if (frame[0] != 0xC3) continue;
      EXPECT_TRUE(CutPeerFrames(TestPeerCipherKeys(), frame, frames));
    }
    return frames;
  };
  EXPECT_TRUE(casts(kEntryMs + kBoltCastEveryMs - 1).empty());
  const std::vector<PeerFrame> first = casts(kEntryMs + kBoltCastEveryMs);
  ASSERT_EQ(first.size(), 1u);
  ASSERT_TRUE(first[0].deciphered);
  const Bytes answer = MakeSkillAnswer(kBoltSkill, kBoltCasterKey, static_cast<uint16_t>(kHeroKey | 0x8000));
  EXPECT_EQ(first[0].body, Bytes(answer.begin() + 2, answer.end())) << "skill 3 of the caster on the hero, a success";
  EXPECT_TRUE(casts(kEntryMs + 2 * kBoltCastEveryMs - 1).empty());
  EXPECT_EQ(casts(kEntryMs + 2 * kBoltCastEveryMs).size(), 1u);
  EXPECT_TRUE(Logged("monster 1001 casts a bolt at the hero")) << log_;
  // Killed, it casts no more.
  Kill(kBoltCasterKey);
  EXPECT_TRUE(casts(kEntryMs + 3 * kBoltCastEveryMs).empty());
}

TEST_F(DemoWorldTest, TheJavelinThrowerStaysAwayUnlessArmed) {
  const Bytes bolt = MakeSkillAnswer(kBoltSkill, kBoltCasterKey, static_cast<uint16_t>(kHeroKey | 0x8000));
  for (int64_t t = kEntryMs; t <= kEntryMs + 60000; t += 500)
    for (Bytes frame : reader_.Tick(t)) {
      for (const SeenRecord& seen : ReadMonsterViewport(frame)) EXPECT_NE(seen.key, kJavelinThrower.key);
      if (frame[0] != 0xC3) continue;
      std::vector<PeerFrame> casts;
      ASSERT_TRUE(CutPeerFrames(TestPeerCipherKeys(), frame, casts));
      for (const PeerFrame& cast : casts) EXPECT_EQ(cast.body, Bytes(bolt.begin() + 2, bolt.end())) << "bolts only";
    }
  EXPECT_FALSE(Logged("monster 1005 steps in at " + ThrowerCell())) << log_;
}

class DemoJavelinThrowerTest : public DemoWorldTest {
 protected:
  void BeforeEntry() override {
    reader_.StopBolts();
    reader_.StopWandering();
    reader_.SetJavelinsAfterMs(kArmedMs);
  }
  static constexpr int kArmedMs = 8000;
};

TEST_F(DemoJavelinThrowerTest, ItStepsInOnItsCellAndThrowsItsJavelinsAtTheHeroOnItsClock) {
  // The caster's viewport entries and its casts among the frames due at t.
  struct Due {
    std::vector<SeenRecord> entries;
    std::vector<PeerFrame> casts;
    std::vector<Bytes> strikes;  // the damage answers to the hero
  };
  const auto due = [&](int64_t t) {
    Due d;
    for (Bytes frame : reader_.Tick(t)) {
      if (frame[0] == 0xC3) {
        EXPECT_TRUE(CutPeerFrames(TestPeerCipherKeys(), frame, d.casts));
      }
      if (frame.size() > 2 && frame[0] == 0xC1 && frame[2] == 0x11) d.strikes.push_back(frame);
      for (const SeenRecord& seen : ReadMonsterViewport(frame))
        if (seen.key == kJavelinThrower.key) d.entries.push_back(seen);
    }
    return d;
  };
  EXPECT_TRUE(due(kEntryMs + kArmedMs - 1).entries.empty());
  const Due in = due(kEntryMs + kArmedMs);
  ASSERT_EQ(in.entries.size(), 1u);
  EXPECT_TRUE(in.casts.empty()) << "its first cast comes a while after its entry";
  EXPECT_EQ(in.entries[0].type, kJavelinThrowerType);
  EXPECT_EQ(in.entries[0].x, kJavelinThrower.x);
  EXPECT_EQ(in.entries[0].y, kJavelinThrower.y);
  const int apart = CellsApart(kJavelinThrower.x, kJavelinThrower.y, kJoinCellX, kJoinCellY);
  EXPECT_GE(apart, 2);
  EXPECT_LE(apart, 4);
  for (const Dweller& other : kMonsters)
    EXPECT_GT(CellsApart(kJavelinThrower.x, kJavelinThrower.y, other.x, other.y), 1) << other.key;
  EXPECT_TRUE(Logged("monster 1005 steps in at " + ThrowerCell())) << log_;

  const int64_t first = kEntryMs + kArmedMs + kJavelinThrowEveryMs;
  EXPECT_TRUE(due(first - 1).casts.empty());
  const Due cast = due(first);
  ASSERT_EQ(cast.casts.size(), 1u);
  ASSERT_TRUE(cast.casts[0].deciphered);
  const Bytes answer =
      MakeSkillAnswer(kJavelinSkill, kJavelinThrower.key, static_cast<uint16_t>(kHeroKey | 0x8000));
  EXPECT_EQ(cast.casts[0].body, Bytes(answer.begin() + 2, answer.end())) << "skill 45 of the thrower on the hero";
  EXPECT_TRUE(cast.entries.empty()) << "it steps in once";
  // Each throw strikes the hero with a blow of the valley monster's record
  // less the defence of what the hero wears: the damage answer carries the
  // blow, its new life (of Halvard's full life) and its shield.
  const test::SampleMonsterRecord& monster = test::SampleMonsterRecordOf(kJavelinThrowerType);
  const int defense = test::SampleEquippedDefense(test::SampleHeroInventory());
  const DemoHeroBuild halvard = DemoRosterHeroBuild("Halvard");
  uint32_t life = halvard.maxLife;
  const auto strikes = [&](const Due& d) {
    ASSERT_EQ(d.strikes.size(), 1u);
    const Bytes& frame = d.strikes[0];
    ASSERT_GE(frame.size(), 17u);
    const auto be32 = [&](size_t at) {
      return static_cast<uint32_t>(frame[at] << 24 | frame[at + 1] << 16 | frame[at + 2] << 8 | frame[at + 3]);
    };
    const uint32_t damage = be32(5);
    EXPECT_GE(static_cast<int>(damage), std::max(0, monster.damageMin - defense));
    EXPECT_LE(static_cast<int>(damage), monster.damageMax - defense);
    life = life > damage ? life - damage : 1;
    EXPECT_EQ(frame, MakeDamageAnswer(kHeroKey, static_cast<int32_t>(damage), 0, life, halvard.shield));
    EXPECT_TRUE(Logged("the hero takes " + std::to_string(damage) + ", life " + std::to_string(life))) << log_;
  };
  strikes(cast);
  EXPECT_TRUE(due(first + kJavelinThrowEveryMs - 1).casts.empty());
  const Due second = due(first + kJavelinThrowEveryMs);
  EXPECT_EQ(second.casts.size(), 1u);
  strikes(second);
  EXPECT_TRUE(Logged("monster 1005 throws its javelins at the hero")) << log_;
}

// What the hero's own frames of a tick say: the life of each blow on him,
// the life and mana given back, his death and his revival.
struct HeroFrames {
  std::vector<uint32_t> blowLives;
  std::vector<uint32_t> restedLives;
  std::vector<uint32_t> manas;
  bool died = false;
  std::vector<Bytes> revivals;
  std::vector<Bytes> all;
};

HeroFrames ReadHeroFrames(const std::vector<Bytes>& frames) {
  HeroFrames h;
  const auto le32 = [](const Bytes& f, size_t at) {
    return static_cast<uint32_t>(f[at] | f[at + 1] << 8 | f[at + 2] << 16 | f[at + 3] << 24);
  };
  for (const Bytes& f : frames) {
    h.all.push_back(f);
    if (f.size() < 4 || f[0] != 0xC1) continue;
    const uint16_t key = static_cast<uint16_t>(f[3] << 8 | f[4]);
    if (f[2] == 0x11 && (key & 0x7FFF) == kHeroKey && f.size() >= 17)
      h.blowLives.push_back(static_cast<uint32_t>(f[13] << 24 | f[14] << 16 | f[15] << 8 | f[16]));
    if (f[2] == 0x26 && f[3] == 0xFF) h.restedLives.push_back(le32(f, 4));
    if (f[2] == 0x27 && f[3] == 0xFF) h.manas.push_back(le32(f, 4));
    if (f[2] == 0x17 && key == kHeroKey) {
      h.died = true;
      EXPECT_EQ(f, MakeDeathAnswer(kHeroKey, kJavelinSkill, kJavelinThrower.key)) << "the thrower's javelins killed him";
    }
    if (f[2] == 0xF3 && f[3] == 0x04) h.revivals.push_back(f);
  }
  return h;
}

// Each cast takes the sample's mana cost of its skill (2: 5 of the hero's
// own mana) and the mana answer tells the client; a cast the mana does not
// cover is refused with no answer; the regeneration gives mana back on its clock.
TEST_F(DemoWorldTest, EachCastSpendsItsManaUntilTheManaDoesNotCoverIt) {
  const DemoHeroBuild halvard = DemoRosterHeroBuild("Halvard");
  const auto cast = [this] {
    return Ask({0x19, 0x00, 0x02, static_cast<uint8_t>(kSmith.key >> 8), static_cast<uint8_t>(kSmith.key)});
  };
  uint32_t mana = halvard.maxMana;
  while (mana >= 5) {
    mana -= 5;
    SCOPED_TRACE(mana);
    const std::vector<Bytes> answers = cast();
    ASSERT_FALSE(answers.empty());
    EXPECT_EQ(answers[0], MakeVitalsFrame(0x27, 0xFF, mana, halvard.ag));
    EXPECT_TRUE(Logged("skill 2 costs 5 mana, mana " + std::to_string(mana))) << log_;
  }
  EXPECT_TRUE(cast().empty()) << "the mana left does not cover a cast";
  EXPECT_TRUE(Logged("skill 2 needs 5 mana, the hero has " + std::to_string(mana) + ": refused")) << log_;
  EXPECT_TRUE(ReadHeroFrames(reader_.Tick(kEntryMs + kHeroRegenEveryMs - 1)).manas.empty());
  EXPECT_EQ(ReadHeroFrames(reader_.Tick(kEntryMs + kHeroRegenEveryMs)).manas, std::vector<uint32_t>{mana + kHeroRegenMana});
}

// Each character of the roster, entered on 8 life and standing idle under
// the javelins on the entry cell: he rests before the thrower steps in, gets
// no life back while its throws come (a monster's attack is no rest), no throw
// takes more than 4 of his life, and within a minute he falls, whatever his
// class wears.
class DemoRosterHeroUnderJavelinsTest : public DemoJavelinThrowerTest,
                                        public testing::WithParamInterface<DemoRosterHero> {
 protected:
  std::string HeroName() const override { return GetParam().name; }
  void BeforeEntry() override {
    DemoJavelinThrowerTest::BeforeEntry();
    reader_.SetHeroLife(kEntryLife);
  }
  static constexpr uint32_t kEntryLife = 8;
};

TEST_P(DemoRosterHeroUnderJavelinsTest, AHeroUnderTheJavelinsGetsNoRestAndFallsWithinAMinute) {
  uint32_t life = kEntryLife, hardest = 0;
  size_t blows = 0, restsBeforeTheThrower = 0;
  int64_t diedAt = -1;
  for (int64_t t = kEntryMs; t <= kEntryMs + kArmedMs + 60 * 1000 && diedAt < 0; t += 500) {
    const HeroFrames h = ReadHeroFrames(reader_.Tick(t));
    for (uint32_t l : h.blowLives) {
      hardest = std::max(hardest, life - std::min(life, l));
      life = l, ++blows;
    }
    for (uint32_t l : h.restedLives) {
      EXPECT_EQ(blows, 0u) << "a hero under the javelins got life back at " << (t - kEntryMs) << " ms";
      EXPECT_GT(l, life) << "rest gives life back";
      life = l, ++restsBeforeTheThrower;
    }
    if (h.died) diedAt = t;
  }
  EXPECT_GT(restsBeforeTheThrower, 0u) << "no rest before the thrower stepped in";
  EXPECT_LE(hardest, 4u) << "the hardest throw";
  ASSERT_GE(diedAt, 0) << "a minute under the javelins did not fell him, life " << life << " after " << blows << " throws";
  EXPECT_EQ(life, 0u);
}

INSTANTIATE_TEST_SUITE_P(EveryRosterHero, DemoRosterHeroUnderJavelinsTest, testing::ValuesIn(kDemoRoster),
                         [](const testing::TestParamInfo<DemoRosterHero>& hero) { return std::string(hero.param.name); });

// A hero who enters wounded, a small part of his own life left.
class DemoWoundedHeroTest : public DemoJavelinThrowerTest {
 protected:
  void BeforeEntry() override {
    DemoJavelinThrowerTest::BeforeEntry();
    reader_.SetHeroLife(kWoundedLife);
  }
  static constexpr uint32_t kWoundedLife = 60;
};

// A hero who fights gets no life back: the javelins wear him down to 0, the
// death answer tells of it, no throw comes while he lies dead, and the
// revival brings him back on the join cell with his own full life and mana
// (not the life he entered with), his money and his experience with the
// kills; who stands around comes back.
TEST_F(DemoWoundedHeroTest, AHeroWhoFightsWithoutRestDiesAndComesBackToLifeOnTheJoinCell) {
  const DemoHeroBuild halvard = DemoRosterHeroBuild("Halvard");
  ASSERT_LT(kWoundedLife, halvard.maxLife);
  int64_t t = kEntryMs;
  int64_t diedAt = -1;
  uint32_t life = kWoundedLife;
  for (; t <= kEntryMs + 30 * 60 * 1000 && diedAt < 0; t += 500) {
    HeroFrames h = ReadHeroFrames(reader_.Tick(t));
    // A blow every half second on the first monster (dead or alive): he never rests.
    for (const Bytes& f : Attack(kMonsters[0].key)) h.all.push_back(f);
    ASSERT_TRUE(h.restedLives.empty()) << "a fighting hero got life back at " << (t - kEntryMs) << " ms";
    for (uint32_t l : h.blowLives) life = l;
    if (h.died) {
      EXPECT_EQ(life, 0u) << "the last blow took his life to 0";
      diedAt = t;
    }
  }
  ASSERT_GE(diedAt, 0) << "half an hour of fighting did not kill him";
  EXPECT_TRUE(Logged("the hero dies, back at 130,120 in 5000 ms")) << log_;
  // Dead, no blow reaches him and nothing comes back before the revival.
  for (; t < diedAt + kHeroRevivalMs; t += 500) {
    const HeroFrames h = ReadHeroFrames(reader_.Tick(t));
    EXPECT_TRUE(h.blowLives.empty() && h.revivals.empty() && h.restedLives.empty()) << (t - diedAt) << " ms after";
  }
  const std::vector<Bytes> back = reader_.Tick(diedAt + kHeroRevivalMs);
  const HeroFrames h = ReadHeroFrames(back);
  ASSERT_EQ(h.revivals.size(), 1u);
  const size_t killsLine = [&] {
    size_t n = 0;
    for (size_t at = log_.find("monster 1001 dies\n"); at != std::string::npos; at = log_.find("monster 1001 dies\n", at + 1)) ++n;
    return n;
  }();
  test::HeroRevival revival;
  revival.x = kJoinCellX, revival.y = kJoinCellY, revival.world = kJoinWorld, revival.direction = 3;
  revival.life = halvard.maxLife, revival.mana = halvard.maxMana, revival.shield = halvard.shield, revival.ag = halvard.ag;
  revival.experience = test::kSampleHeroExperience + killsLine * kKillExperience;
  revival.money = kHeroMoney;
  EXPECT_EQ(h.revivals[0], MakeRevivalFrame(revival));
  EXPECT_GT(killsLine, 0u);
  std::set<uint16_t> around;
  for (const Bytes& frame : back)
    for (const SeenRecord& seen : ReadMonsterViewport(frame)) around.insert(seen.key);
  for (const Dweller& d : {kSmith, kVaultKeeper, kMixer, kJavelinThrower}) EXPECT_EQ(around.count(d.key), 1u) << d.key;
  const std::string full = std::to_string(halvard.maxLife);
  EXPECT_TRUE(Logged("the hero comes back to life at 130,120 of world 1, life " + full)) << log_;
  EXPECT_NE(log_.rfind("hero state: zen 125000; life " + full + "/" + full + "; bag"), std::string::npos) << log_;
  // Alive again, the thrower's javelins reach him once more.
  bool struck = false;
  for (int64_t later = diedAt + kHeroRevivalMs + 500; later <= diedAt + kHeroRevivalMs + 10000 && !struck; later += 500)
    struck = !ReadHeroFrames(reader_.Tick(later)).blowLives.empty();
  EXPECT_TRUE(struck);
}

// Sigrun enters the valley in its autumn (world 0): she comes back to life
// there, on the join cell, not in the valley's other world.
class DemoWoundedAutumnHeroTest : public DemoWoundedHeroTest {
 protected:
  std::string HeroName() const override { return "Sigrun"; }
};

TEST_F(DemoWoundedAutumnHeroTest, AHeroWhoDiesInTheAutumnValleyComesBackToLifeInIt) {
  int64_t diedAt = -1;
  for (int64_t t = kEntryMs; t <= kEntryMs + 30 * 60 * 1000 && diedAt < 0; t += 500) {
    HeroFrames h = ReadHeroFrames(reader_.Tick(t));
    for (const Bytes& f : Attack(kMonsters[0].key)) h.all.push_back(f);
    if (h.died) diedAt = t;
  }
  ASSERT_GE(diedAt, 0) << "half an hour of fighting did not kill her";
  for (int64_t t = diedAt + 500; t < diedAt + kHeroRevivalMs; t += 500) reader_.Tick(t);
  const HeroFrames back = ReadHeroFrames(reader_.Tick(diedAt + kHeroRevivalMs));
  ASSERT_EQ(back.revivals.size(), 1u);
  // The revival's body: cell x, cell y, world, direction, then the figures (36 bytes).
  const Bytes& revival = back.revivals[0];
  ASSERT_GE(revival.size(), 36u);
  const size_t body = revival.size() - 36;
  EXPECT_EQ(revival[body], kJoinCellX);
  EXPECT_EQ(revival[body + 1], kJoinCellY);
  EXPECT_EQ(revival[body + 2], 0) << "she comes back in the world she entered";
}

// A hero who leaves for the character selection while he lies dead comes
// back into the world with the full life his revival would have given him.
TEST_F(DemoWoundedHeroTest, AHeroWhoLeavesWhileDeadEntersAgainWithFullLife) {
  const DemoHeroBuild halvard = DemoRosterHeroBuild("Halvard");
  bool died = false;
  for (int64_t t = kEntryMs; t <= kEntryMs + 30 * 60 * 1000 && !died; t += 500) {
    died = ReadHeroFrames(reader_.Tick(t)).died;
    Attack(kMonsters[0].key);
  }
  ASSERT_TRUE(died);
  ASSERT_EQ(Ask({0xF1, 0x02, 1}), std::vector<Bytes>{MakeC1Frame(0xF1, {0x02, 1})});
  const std::vector<Bytes> entry = Ask(JoinMapBody("Halvard"));
  EXPECT_NE(std::find(entry.begin(), entry.end(), MakeVitalsFrame(0x26, 0xFF, halvard.maxLife, halvard.shield)),
            entry.end())
      << "the entry's life is full";
  const std::string full = std::to_string(halvard.maxLife);
  EXPECT_NE(log_.rfind("hero state: zen 125000; life " + full + "/" + full + "; bag"), std::string::npos) << log_;
}

// The lives the 0xF3/0xE2 frames among the frames report, by key: what the
// client's life bar under the pointer reads before the monster's first blow.
std::map<uint16_t, std::pair<uint32_t, uint32_t>> ReportedLives(const std::vector<Bytes>& frames) {
  std::map<uint16_t, std::pair<uint32_t, uint32_t>> lives;
  constexpr size_t kRecord = 14;
  const auto u32 = [](const Bytes& f, size_t at) {
    return static_cast<uint32_t>(f[at] | f[at + 1] << 8 | f[at + 2] << 16 | static_cast<uint32_t>(f[at + 3]) << 24);
  };
  for (const Bytes& f : frames) {
    if (f.size() < 6 || f[0] != 0xC1 || f[2] != 0xF3 || f[3] != 0xE2) continue;
    for (size_t k = 0, at = 6; k < f[5] && at + kRecord <= f.size(); ++k, at += kRecord)
      lives[static_cast<uint16_t>(f[at] << 8 | f[at + 1])] = {u32(f, at + 6), u32(f, at + 10)};
  }
  return lives;
}

// Each monster the hero is shown comes with its life, also the ones that
// are not among the wanderers: the wall walker at the entry, the javelin
// thrower with its step into the viewport eight seconds later.
TEST_F(DemoJavelinThrowerTest, EveryMonsterShownComesWithItsLifeTheThrowerWhenItStepsIn) {
  const auto whole = [](const Dweller& d) {
    const auto life = static_cast<uint32_t>(MonsterLifeOf(d.type));
    return std::pair<uint32_t, uint32_t>{life, life};
  };
  const auto atEntry = ReportedLives(entry_);
  for (const Dweller& shown : {kMonsters[0], kMonsters[1], kMonsters[2], kWallWalker}) {
    SCOPED_TRACE(shown.key);
    ASSERT_EQ(atEntry.count(shown.key), 1u) << "no life at the entry";
    EXPECT_EQ(atEntry.at(shown.key), whole(shown));
  }
  EXPECT_EQ(atEntry.count(kJavelinThrower.key), 0u) << "the thrower's life before it stands there";

  EXPECT_TRUE(ReportedLives(reader_.Tick(kEntryMs + kArmedMs - 1)).empty());
  const std::vector<Bytes> in = reader_.Tick(kEntryMs + kArmedMs);
  ASSERT_TRUE(Logged("monster 1005 steps in at " + ThrowerCell())) << log_;
  const auto stepIn = ReportedLives(in);
  ASSERT_EQ(stepIn.count(kJavelinThrower.key), 1u) << "it stepped in without its life";
  EXPECT_EQ(stepIn.at(kJavelinThrower.key), whole(kJavelinThrower));
  // Its life follows its viewport entry, which makes the character it is of.
  const auto viewport = std::find_if(in.begin(), in.end(), [](const Bytes& f) {
    const std::vector<SeenRecord> seen = ReadMonsterViewport(f);
    return std::any_of(seen.begin(), seen.end(), [](const SeenRecord& r) { return r.key == kJavelinThrower.key; });
  });
  const auto life = std::find_if(in.begin(), in.end(), [](const Bytes& f) { return ReportedLives({f}).count(kJavelinThrower.key) > 0; });
  EXPECT_LT(viewport - in.begin(), life - in.begin());
}

// A world whose monsters stand more than a rabbit's life (the server's
// --monster-life): a target that outlives many of the blows that kill a
// rabbit at once.
class DemoLongLivedMonstersTest : public DemoJavelinThrowerTest {
 protected:
  void BeforeEntry() override {
    DemoJavelinThrowerTest::BeforeEntry();
    reader_.SetMonsterLife(kLife);
  }
  static constexpr int kLife = 1000;
};

// Every monster stands the given life as it is shown (the thrower when it
// steps in, the fort's guards four of it), each blow takes its roll off that
// life and the bar and the boss's board count down from it; the killed one
// comes back with it.
TEST_F(DemoLongLivedMonstersTest, EveryMonsterStandsTheGivenLifeThroughItsBlowsItsDeathAndItsReturn) {
  const std::pair<uint32_t, uint32_t> whole{kLife, kLife};
  const auto atEntry = ReportedLives(entry_);
  for (const Dweller& shown : {kMonsters[0], kMonsters[1], kMonsters[2], kWallWalker}) {
    ASSERT_EQ(atEntry.count(shown.key), 1u) << shown.key;
    EXPECT_EQ(atEntry.at(shown.key), whole) << shown.key;
  }
  const auto board = [](const std::vector<Bytes>& frames) {
    Bytes found;
    for (const Bytes& frame : frames)
      if (frame.size() >= 4 && frame[0] == 0xC1 && frame[2] == 0xF3 && frame[3] == 0xE3) found = frame;
    return found;
  };
  EXPECT_EQ(board(entry_), MakeBossBoardFrame(kBossKey, kLife, kLife, 0, {}));
  const int64_t in = kEntryMs + kArmedMs;
  const auto stepIn = ReportedLives(reader_.Tick(in));
  ASSERT_EQ(stepIn.count(kJavelinThrower.key), 1u) << log_;
  EXPECT_EQ(stepIn.at(kJavelinThrower.key), whole);

  // Blows that would have killed a rabbit several times over leave it standing.
  const auto [low, high] = HalvardsBlows();
  ASSERT_GT(low, 0);
  int life = kLife, dealt = 0;
  for (const Dweller& target : {kMonsters[1], kMonsters[0]}) {
    SCOPED_TRACE(target.key);
    life = kLife, dealt = 0;
    while (dealt <= 3 * kMonsterLife) {
      const std::vector<Bytes> answers = Attack(target.key);
      const int damage = DamageAmong(answers, target.key);
      ASSERT_GE(damage, low);
      ASSERT_LE(damage, high);
      life -= damage, dealt += damage;
      ASSERT_EQ(ReportedLives(answers).count(target.key), 1u) << "no bar after a blow it lives through";
      EXPECT_EQ(ReportedLives(answers).at(target.key), (std::pair<uint32_t, uint32_t>(static_cast<uint32_t>(life), kLife)));
      if (target.key == kBossKey) {
        const auto left = static_cast<uint32_t>(life), taken = static_cast<uint32_t>(dealt);
        EXPECT_EQ(board(answers), MakeBossBoardFrame(kBossKey, left, kLife, taken, {{"Halvard", taken}}));
      }
    }
  }
  EXPECT_FALSE(Logged("monster 1002 dies")) << log_;
  Kill(kMonsters[1].key);
  const auto back = ReportedLives(reader_.Tick(in + kRespawnMs));
  ASSERT_EQ(back.count(kMonsters[1].key), 1u) << log_;
  EXPECT_EQ(back.at(kMonsters[1].key), whole) << "it stands up with the given life";

  const SamplePlace& fort = *FindSamplePlace(4);
  const auto inFort = ReportedLives(Ask({0x8E, 0x02, 0x11, 0x22, 0x33, 0x44, 4, 0}));
  for (const SamplePlaceMonster& m : fort.monsters) {
    SCOPED_TRACE(m.key);
    const uint32_t fortLife = m.type == kSampleFortGuardType ? 4u * kLife : kLife;
    ASSERT_EQ(inFort.count(m.key), 1u);
    EXPECT_EQ(inFort.at(m.key), (std::pair<uint32_t, uint32_t>(fortLife, fortLife)));
  }
}

// Every monster the viewport shows takes the hero's blows, the javelin
// thrower and the wall walker as the wanderers do: a helper that picks the
// nearest one must be able to kill it.
TEST_F(DemoJavelinThrowerTest, TheJavelinThrowerAndTheWallWalkerTakeBlowsDieAndComeBack) {
  const auto skill = [this](uint16_t key) {
    return AskSkill({0x19, 0x00, 20, static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key)});
  };
  EXPECT_EQ(skill(kJavelinThrower.key), (std::vector<Bytes>{MakeSkillAnswer(20, kHeroKey, kJavelinThrower.key)}))
      << "before it steps in nobody stands there";
  const int64_t in = kEntryMs + kArmedMs;
  reader_.Tick(in);
  ASSERT_TRUE(Logged("monster 1005 steps in at " + ThrowerCell())) << log_;
  for (const Dweller& target : {kJavelinThrower, kWallWalker}) {
    SCOPED_TRACE(target.key);
    const std::vector<Bytes> first = skill(target.key);
    ASSERT_GE(first.size(), 2u);
    EXPECT_EQ(first[0], MakeSkillAnswer(20, kHeroKey, static_cast<uint16_t>(target.key | 0x8000)));
    const int damage = DamageAmong(first, target.key);
    EXPECT_EQ(first[1], MakeDamageAnswer(target.key, damage));
    ExpectBlow(std::vector<Bytes>(first.begin() + 1, first.end()), target, kMonsterLife);
    if (damage < kMonsterLife) Kill(target.key);
    EXPECT_TRUE(Logged("monster " + std::to_string(target.key) + " dies")) << log_;
    EXPECT_TRUE(Attack(target.key).empty()) << "a dead monster takes no blows";
  }
  // Dead, the thrower throws nothing and the walker stays put, until both come back home.
  int back = 0;
  for (int64_t t = in; t <= in + kRespawnMs; t += 100) {
    for (Bytes frame : reader_.Tick(t)) {
      EXPECT_NE(frame[0], 0xC3) << "no javelins from a dead thrower at " << t;
      if (frame[2] == 0xD4) {
        EXPECT_NE(frame[3] << 8 | frame[4], kWallWalker.key) << "a dead walker walks at " << t;
      }
      for (const SeenRecord& seen : ReadMonsterViewport(frame)) {
        EXPECT_EQ(t, in + kRespawnMs) << seen.key << " came back early";
        ++back;
        EXPECT_EQ(seen.x, seen.key == kWallWalker.key ? kWallWalker.x : kJavelinThrower.x);
      }
    }
  }
  EXPECT_EQ(back, 2);
  EXPECT_TRUE(Logged("monster 1005 respawns at " + ThrowerCell())) << log_;
  EXPECT_TRUE(Logged("monster 1004 respawns at 136,121")) << log_;
  ExpectBlow(Attack(kJavelinThrower.key), kJavelinThrower, kMonsterLife);
}

TEST_F(DemoWorldTest, MonstersWanderInsideTheirBoxesOnTheirOwnClocks) {
  // The first walk comes kWanderEveryMs after the entry, not before.
  EXPECT_TRUE(reader_.Tick(kEntryMs + kWanderEveryMs - 1).empty());
  const std::vector<Bytes> first = reader_.Tick(kEntryMs + kWanderEveryMs);
  ASSERT_EQ(first.size(), 1u) << "the monsters' first walks are spread";
  EXPECT_EQ(first[0][2], 0xD4);
  EXPECT_EQ(first[0][3] << 8 | first[0][4], kMonsters[0].key);

  std::map<uint16_t, std::pair<int, int>> cells;
  for (const Dweller& d : kMonsters) cells[d.key] = {d.x, d.y};
  std::map<uint16_t, int> walks;
  const auto follow = [&](const Bytes& move) {
    if (move[0] == 0xC3) return;  // the bolt caster's casts
    ASSERT_EQ(move.size(), 8u);
    ASSERT_EQ(move[2], 0xD4);
    const uint16_t key = static_cast<uint16_t>(move[3] << 8 | move[4]);
    if (key == kWallWalker.key) return;
    ASSERT_TRUE(cells.count(key)) << key;
    const Dweller& home = *std::find_if(std::begin(kMonsters), std::end(kMonsters),
                                        [key](const Dweller& d) { return d.key == key; });
    const auto [x, y] = cells[key];
    const int walked = CellsApart(x, y, move[5], move[6]);
    EXPECT_GE(walked, 1);
    EXPECT_LE(walked, 3);
    EXPECT_LE(CellsApart(home.x, home.y, move[5], move[6]), kWanderReach);
    EXPECT_FALSE(move[5] == kJoinCellX && move[6] == kJoinCellY) << "onto the hero's join cell";
    EXPECT_GE(move[7] >> 4, 1);
    EXPECT_LE(move[7] >> 4, 8);
    cells[key] = {move[5], move[6]};
    ++walks[key];
  };
  follow(first[0]);
  // A minute in steps of a tenth of a second.
  for (int64_t t = kEntryMs + kWanderEveryMs + 100; t <= kEntryMs + 60000; t += 100) {
    for (const Bytes& move : reader_.Tick(t)) follow(move);
  }
  for (const Dweller& d : kMonsters) {
    // One walk per kWanderEveryMs .. + kWanderSpreadMs; a try may find no way out.
    EXPECT_GE(walks[d.key], 60000 / (kWanderEveryMs + kWanderSpreadMs) - 4) << d.key;
    EXPECT_LE(walks[d.key], 60000 / kWanderEveryMs) << d.key;
  }
  EXPECT_TRUE(Logged("monster 1001 walks to " + std::to_string(cells[1001].first) + "," +
                     std::to_string(cells[1001].second)))
      << log_;
}

// With a crowd armed, its monsters come in short viewport frames of their
// own after the world's, in rings clear of everyone and of the wall, and
// wander in their boxes as the others do.
class DemoCrowdTest : public DemoWorldTest {
 protected:
  void BeforeEntry() override { reader_.SetCrowd(kCrowd); }
  static constexpr int kCrowd = 50;
};

TEST_F(DemoCrowdTest, TheCrowdEntersInRingsClearOfTheOthersAndWanders) {
  std::map<uint16_t, std::pair<int, int>> crowd;
  std::vector<std::pair<int, int>> others;
  size_t frames = 0;
  for (const Bytes& frame : entry_) {
    const std::vector<SeenRecord> seen = ReadMonsterViewport(frame);
    if (seen.empty()) continue;
    ++frames;
    EXPECT_LE(frame.size(), 255u);
    for (const SeenRecord& r : seen) {
      if (r.key < kFirstCrowdKey) {
        others.emplace_back(r.x, r.y);
        continue;
      }
      EXPECT_EQ(r.type, test::kSampleMonsterType);
      EXPECT_TRUE(crowd.emplace(r.key, std::make_pair(int{r.x}, int{r.y})).second) << "key twice " << r.key;
    }
  }
  EXPECT_EQ(frames, 1 + (kCrowd + kCrowdRecordsPerFrame - 1) / kCrowdRecordsPerFrame);
  ASSERT_EQ(crowd.size(), static_cast<size_t>(kCrowd));
  EXPECT_EQ(crowd.begin()->first, kFirstCrowdKey);
  for (const auto& [key, cell] : crowd) {
    SCOPED_TRACE(key);
    EXPECT_GE(CellsApart(cell.first, cell.second, kJoinCellX, kJoinCellY), kCrowdFirstRing);
    for (const auto& other : others)
      EXPECT_GT(CellsApart(cell.first, cell.second, other.first, other.second), 2 * kWanderReach);
    const bool byTheWall = cell.first >= kWallWalker.x - 1 && cell.first <= kWallWalkerFarX + 1 &&
                           cell.second >= test::kSampleWallTopY - 1 && cell.second <= test::kSampleWallBottomY + 1;
    EXPECT_FALSE(byTheWall);
  }
  EXPECT_TRUE(Logged("viewport: 53 monsters, the smith and the wall walker around 130,120")) << log_;

  std::map<uint16_t, int> walks;
  for (int64_t t = kEntryMs + 100; t <= kEntryMs + 20000; t += 100) {
    for (const Bytes& move : reader_.Tick(t)) {
      if (move.size() != 8u || move[2] != 0xD4) continue;
      const uint16_t key = static_cast<uint16_t>(move[3] << 8 | move[4]);
      if (key < kFirstCrowdKey) continue;
      ASSERT_TRUE(crowd.count(key)) << key;
      EXPECT_LE(CellsApart(crowd[key].first, crowd[key].second, move[5], move[6]), kWanderReach) << key;
      ++walks[key];
    }
  }
  EXPECT_GT(walks.size(), static_cast<size_t>(kCrowd * 3 / 4)) << "most of the crowd walked in 20 s";
}

// The gate walk clears the viewport and sends everyone back: every frame
// stays within its one-byte size, and each dweller comes exactly once.
TEST_F(DemoCrowdTest, TheGateWalkBringsTheWholeCrowdBackInShortFrames) {
  const uint16_t gate = kSampleGateEntrance;
  const std::vector<Bytes> answers =
      Ask({0x1C, 0x00, static_cast<uint8_t>(gate & 0xFF), static_cast<uint8_t>(gate >> 8), 0, 0});
  ASSERT_FALSE(answers.empty());
  EXPECT_EQ(answers[0][2], 0x1C) << "the teleport first";
  std::map<uint16_t, int> seen;
  size_t frames = 0;
  for (const Bytes& frame : answers) {
    ASSERT_GE(frame.size(), 2u);
    if (frame[0] == 0xC1) {
      EXPECT_EQ(frame[1], frame.size()) << "a size byte that wrapped";
    }
    const std::vector<SeenRecord> records = ReadMonsterViewport(frame);
    if (records.empty()) continue;
    ++frames;
    EXPECT_LE(records.size(), kCrowdRecordsPerFrame);
    for (const SeenRecord& r : records) ++seen[r.key];
  }
  EXPECT_EQ(frames, 1 + (kCrowd + kCrowdRecordsPerFrame - 1) / kCrowdRecordsPerFrame);
  EXPECT_EQ(seen.size(), std::size(kMonsters) + 11 + kCrowd);
  for (const auto& [key, times] : seen) EXPECT_EQ(times, 1) << key;
}

TEST_F(DemoWorldTest, TheWallWalkerCrossesTheSampleWallToAndFro) {
  EXPECT_LT(kWallWalker.x, test::kSampleWallX);
  EXPECT_GT(kWallWalkerFarX, test::kSampleWallX);
  EXPECT_GE(kWallWalker.y, test::kSampleWallTopY);
  EXPECT_LE(kWallWalker.y, test::kSampleWallBottomY);
  std::vector<int> targets;
  for (int64_t t = kEntryMs; t <= kEntryMs + 4 * kWallWalkEveryMs; t += 100) {
    for (const Bytes& move : reader_.Tick(t)) {
      if ((move[3] << 8 | move[4]) != kWallWalker.key) continue;
      EXPECT_EQ(move[6], kWallWalker.y);
      targets.push_back(move[5]);
    }
  }
  EXPECT_EQ(targets, (std::vector<int>{kWallWalkerFarX, kWallWalker.x, kWallWalkerFarX, kWallWalker.x}));
  EXPECT_TRUE(Logged("monster 1004 crosses the wall to 140,121")) << log_;
}

// The logout request of each kind gets its logout answer; back to the
// character selection the hero leaves the world (its requests go
// unanswered) until a character enters again; a kind past 2 or a short
// request is only logged.
TEST_F(DemoWorldTest, TheLogoutAnswersEachKindAndTheSwitchOfCharacterLeavesTheWorldUntilTheNextEntry) {
  const struct Case {
    const char* name;
    Bytes body;
    std::vector<Bytes> answers;
    std::string line;
  } cases[] = {
      {"a kind past the server selection", {0xF1, 0x02, 3}, {}, "a logout request that does not fit: ignored"},
      {"a short request", {0xF1, 0x02}, {}, "a logout request that does not fit: ignored"},
      {"to the character selection", {0xF1, 0x02, 1}, {MakeC1Frame(0xF1, {0x02, 1})},
       "logout of Halvard: back to the character selection"},
      {"quitting, out of the world", {0xF1, 0x02, 0}, {MakeC1Frame(0xF1, {0x02, 0})},
       "logout of a hero not in the world: the client quits"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Ask(c.body), c.answers) << c.name;
    EXPECT_TRUE(Logged(c.line)) << c.name << "\n" << log_;
  }
  EXPECT_TRUE(Attack(kMonsters[0].key).empty()) << "out of the world, a blow goes unanswered";
  ASSERT_FALSE(Ask(JoinMapBody("Halvard")).empty());
  EXPECT_FALSE(Attack(kMonsters[0].key).empty()) << "in the world again, the blow lands";
}

// The client's report of an answer it could not take shares the logout's
// head: it is logged for what it is, unanswered, and the hero stays.
TEST_F(DemoWorldTest, TheClientsDecryptErrorReportIsNoLogout) {
  const struct Case {
    const char* name;
    Bytes body;
    std::string line;
  } cases[] = {
      {"a plain skill answer", {0xF1, 0x0A, 0, 0x19}, "the client reports a plain answer of head 0x19 (code 0)"},
      {"a plain inventory", {0xF1, 0x0A, 0, 0xF3}, "the client reports a plain answer of head 0xF3 (code 0)"},
      {"a frame that did not decipher", {0xF1, 0x0A, 6, 0}, "the client reports an answer it could not decipher"},
      {"a short report", {0xF1, 0x0A, 0}, "a decrypt error report that does not fit: ignored"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Ask(c.body).empty()) << c.name;
    EXPECT_TRUE(Logged(c.line)) << c.name << "\n" << log_;
  }
  EXPECT_EQ(log_.find("logout"), std::string::npos) << log_;
  EXPECT_FALSE(Attack(kMonsters[0].key).empty()) << "the hero is still in the world";
}

TEST_F(DemoWorldTest, BlowsKillAMonsterThatComesBackHomeAfterAWhile) {
  const Dweller& target = kMonsters[1];
  // Each blow it lives through comes with its life bar: what is left of its life.
  int life = kMonsterLife;
  std::vector<Bytes> last;
  for (int blow = 0; blow < kMonsterLife && life > 0; ++blow) {
    SCOPED_TRACE(blow);
    last = Attack(target.key);
    const int damage = ExpectBlow(last, target, life);
    if (damage <= 0) break;
    if (damage < life) {
      EXPECT_EQ(last.size(), 2u);
    }
    life -= damage;
  }
  ASSERT_EQ(life, 0);
  // The kill counts for the quests that hunt the valley's monsters: the
  // hunt's detail and the pinned quest's progress (two of three) follow.
  ASSERT_EQ(last.size(), 6u);
  EXPECT_EQ((Bytes{last[4][2], last[4][3]}), (Bytes{0xF6, 0x1B})) << "the valley hunt's detail";
  EXPECT_EQ(last[5], MakeQuestProgressFrame(kDemoPinnedQuest, 1, 0, 2, 3));
  last.resize(4);
  const ItemBytes12 coins = MakeMoneyItemBytes(kCoinValue);
  // Its own home and the vault keeper's cell are beside its cell: the coins
  // fall on the first cell two rows down clear of everyone (the javelin
  // thrower's cell beside it is kept free only once it steps in).
  EXPECT_EQ(std::vector<Bytes>(last.begin() + 1, last.end()),
            (std::vector<Bytes>{MakeExperienceFrame(target.key, kKillExperience, 0),
                                MakeDeathAnswer(target.key, 0, kHeroKey),
                                MakeItemViewport({{static_cast<uint16_t>(kFirstCoinKey | 0x8000), 129, 120,
                                                   std::vector<uint8_t>(coins.begin(), coins.end())}})}))
      << "the coins fall clear of everyone, their amount in their bytes";
  EXPECT_TRUE(Logged("monster 1002 dies")) << log_;
  EXPECT_TRUE(Attack(target.key).empty()) << "a dead monster takes no blows";
  EXPECT_TRUE(Logged("attack on monster 1002, already dead: ignored")) << log_;

  // The dead one neither walks nor comes back before its time.
  for (int64_t t = kEntryMs; t < kEntryMs + kRespawnMs; t += 250) {
    for (const Bytes& answer : reader_.Tick(t)) EXPECT_NE(answer[3] << 8 | answer[4], target.key) << t;
  }
  std::vector<Bytes> back;
  for (const Bytes& answer : reader_.Tick(kEntryMs + kRespawnMs))
    if (answer[2] != 0xD4) back.push_back(answer);
  ASSERT_EQ(back.size(), 3u);
  EXPECT_EQ(back[0], MakeDeleteCharacterViewport({target.key})) << "the body leaves the viewport";
  HealthBarRecord whole;
  whole.key = target.key;
  whole.lifePercent = 100;
  whole.life = whole.maxLife = kMonsterLife;
  EXPECT_EQ(back[2], MakeHealthBarFrame({whole})) << "it stands up with its whole life";
  const std::vector<SeenRecord> seen = ReadMonsterViewport(back[1]);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].key, target.key);
  EXPECT_TRUE(seen[0].isNew);
  EXPECT_EQ(seen[0].x, target.x);
  EXPECT_EQ(seen[0].y, target.y);
  EXPECT_TRUE(Logged("monster 1002 respawns at 127,122")) << log_;
  // With its whole life again.
  ExpectBlow(Attack(target.key), target, kMonsterLife);
}

TEST_F(DemoWorldTest, ASkillOnAMonsterIsAnsweredWithTheSkillAndTheBlow) {
  // Not the boss, whose blows bring its damage board too.
  const Dweller& target = kMonsters[1];
  const auto skill = [this](uint16_t key) {
    return AskSkill({0x19, 0x00, 0x01, static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key)});
  };
  // Skill 1 costs the sample's 3 mana of the hero's own: the mana answer comes first.
  const DemoHeroBuild halvard = DemoRosterHeroBuild("Halvard");
  const std::vector<Bytes> cast = skill(target.key);
  ASSERT_GE(cast.size(), 3u);
  EXPECT_EQ(std::vector<Bytes>(cast.begin(), cast.begin() + 2),
            (std::vector<Bytes>{MakeVitalsFrame(0x27, 0xFF, halvard.maxMana - 3, halvard.ag),
                                MakeSkillAnswer(1, kHeroKey, static_cast<uint16_t>(target.key | 0x8000))}));
  ExpectBlow(std::vector<Bytes>(cast.begin() + 2, cast.end()), target, kMonsterLife);
  EXPECT_TRUE(Logged("skill 1 on key " + std::to_string(target.key))) << log_;
  // The smith is no monster: the skill fails and nobody is hit, the mana is spent all the same.
  EXPECT_EQ(skill(kSmith.key),
            (std::vector<Bytes>{MakeVitalsFrame(0x27, 0xFF, halvard.maxMana - 6, halvard.ag),
                                MakeSkillAnswer(1, kHeroKey, kSmith.key)}));
  EXPECT_TRUE(Ask({0x19, 0x00, 0x01}).empty()) << "a request that does not fit";
  EXPECT_TRUE(Logged("a skill request that does not fit: ignored")) << log_;
}

TEST_F(DemoWorldTest, AnAreaSkillAimedAtAMonsterIsAnsweredAsItsSkill) {
  const Dweller& target = kMonsters[1];
  const auto area = [this](uint16_t key) {
    return AskSkill({0x1E, 0x00, 20, 100, 100, 64, 0, 0, static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key), 1});
  };
  const std::vector<Bytes> cast = area(target.key);
  ASSERT_GE(cast.size(), 2u);
  EXPECT_EQ(cast[0], MakeSkillAnswer(20, kHeroKey, static_cast<uint16_t>(target.key | 0x8000)));
  ExpectBlow(std::vector<Bytes>(cast.begin() + 1, cast.end()), target, kMonsterLife);
  EXPECT_TRUE(Logged("skill 20 on key " + std::to_string(target.key))) << log_;
  EXPECT_TRUE(area(0xFFFF).empty()) << "aimed at nobody";
  EXPECT_TRUE(Ask({0x1E, 0x00, 20, 100}).empty()) << "a request that does not fit";
  EXPECT_TRUE(Logged("an area skill request that does not fit: ignored")) << log_;
}

TEST_F(DemoWorldTest, AMissilesSkillHitsAreAnsweredWithABlowOnEveryKey) {
  const Dweller& first = kMonsters[2];
  const Dweller& second = kMonsters[1];
  const Bytes hits = {0xDB, 0x00, 24, 130, 120, 1, 2, static_cast<uint8_t>(first.key >> 8), static_cast<uint8_t>(first.key),
                      77, static_cast<uint8_t>(second.key >> 8), static_cast<uint8_t>(second.key), 77};
  const std::vector<Bytes> answers = Ask(hits);
  ASSERT_FALSE(answers.empty());
  ExpectBlow(answers, first, kMonsterLife);
  // The second key's blow follows the first's answers.
  const auto at = std::find_if(answers.begin(), answers.end(),
                               [&](const Bytes& frame) { return DamageOfAnswer(frame, second.key) >= 0; });
  ASSERT_NE(at, answers.end()) << "no blow on the second key";
  ExpectBlow(std::vector<Bytes>(at, answers.end()), second, kMonsterLife);
  EXPECT_TRUE(Logged("skill 24 hits 2 targets")) << log_;
  EXPECT_TRUE(Ask({0xDB, 0x00, 24, 130, 120, 1, 3, 0x03, 0xE8, 0}).empty()) << "three keys claimed, one sent";
  EXPECT_TRUE(Logged("a skill-hit request that does not fit: ignored")) << log_;
}

TEST_F(DemoWorldTest, TheSpellHeroEntersWithTheSpellsAndTheOthersWithTheWeaponSkills) {
  const auto frameOf = [](const std::vector<Bytes>& frames, uint8_t sub) {
    for (const Bytes& frame : frames)
      if (frame.size() >= 4 && frame[0] == 0xC1 && frame[2] == 0xF3 && frame[3] == sub) return frame;
    return Bytes{};
  };
  // The option block's skill keys 1 to 3: big-endian skill ids from byte 6 on.
  const auto keys = [](const Bytes& options) { return Bytes(options.begin() + 6, options.begin() + 12); };
  EXPECT_EQ(frameOf(entry_, 0x11), MakeSkillListFrame({{0, 19}, {1, 20}, {2, 21}}, 0)) << "Halvard";
  EXPECT_EQ(keys(frameOf(entry_, 0x30)), (Bytes{0, 19, 0, 20, 0, 21}));
  const std::vector<Bytes> sigrun = Ask(JoinMapBody("Sigrun"));
  EXPECT_EQ(frameOf(sigrun, 0x11), MakeSkillListFrame({{0, 1}, {1, 2}}, 0)) << "Sigrun, class 0";
  EXPECT_EQ(keys(frameOf(sigrun, 0x30)), (Bytes{0, 1, 0, 2, 0xFF, 0xFF})) << "keys 1 and 2 on the spells";
  EXPECT_TRUE(Logged("spells given to Sigrun")) << log_;
  // She enters world 0, where the weather answer brings the rain up to 90.
  JoinMapFields autumn = DemoJoinMapWorld();
  autumn.world = 0;
  const DemoHeroBuild wizard = DemoRosterHeroBuild("Sigrun");
  EXPECT_EQ(sigrun.front(), MakeJoinMapAnswer(DemoHeroJoinMap(wizard, autumn, wizard.maxLife, wizard.maxMana)));
  EXPECT_NE(std::find(sigrun.begin(), sigrun.end(), MakeRainAnswer(0x1F)), sigrun.end());
  EXPECT_EQ(std::find(entry_.begin(), entry_.end(), MakeRainAnswer(0x1F)), entry_.end()) << "none in the valley";
  // The welcome notice names the valley she entered.
  EXPECT_NE(std::find(sigrun.begin(), sigrun.end(), MakeNoticeFrame(0, "Bem-vindo ao Vale das Folhas, Sigrun!")),
            sigrun.end());
}

// A first entry's helper block names an attack skill the hero has and her
// hand can cast: the sword's skill for the knight, the second spell for the
// spell hero, and the bow's own skill for the two bow heroes, which the bow
// grants (an elf's hand takes no sword skill, so a helper set to one walks
// up to the monsters and never fights).
TEST_F(DemoWorldTest, EachHerosFirstHelperBlockNamesAnAttackSkillOfHerOwnHand) {
  const auto helperFrameOf = [](const std::vector<Bytes>& frames) {
    for (const Bytes& frame : frames)
      if (frame.size() >= 4 && frame[0] == 0xC2 && frame[3] == 0xAE) return frame;
    return Bytes{};
  };
  const struct {
    const char* hero;
    std::vector<SkillListEntry> skills;
    int helperSkill;
  } cases[] = {{"Halvard", {{0, 19}, {1, 20}, {2, 21}}, 20},
               {"Sigrun", {{0, 1}, {1, 2}}, 2},
               {kDemoBowHeroName, {{0, 24}}, 24},
               {kDemoMasterHeroName, {{0, 24}}, 24}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hero);
    const std::vector<Bytes> entry = std::string(c.hero) == "Halvard" ? entry_ : Ask(JoinMapBody(c.hero));
    const auto list = std::find_if(entry.begin(), entry.end(), [](const Bytes& f) {
      return f.size() >= 4 && f[0] == 0xC1 && f[2] == 0xF3 && f[3] == 0x11;
    });
    ASSERT_NE(list, entry.end());
    EXPECT_EQ(*list, MakeSkillListFrame(c.skills, 0));
    HelperBlockFields demo;
    demo.basicSkill = c.helperSkill;
    EXPECT_EQ(helperFrameOf(entry), MakeHelperSettingsFrame(0, MakeHelperBlock(demo)));
  }
  // The bow grants the bow's skill as the sword grants the sword's: its
  // table row names the skill and the bow heroes' bow carries the skill bit.
  const std::vector<ItemTableRow> rows = SampleItemTableRows();
  const auto bow = std::find_if(rows.begin(), rows.end(), [](const ItemTableRow& r) { return r.type == 4 * 512; });
  ASSERT_NE(bow, rows.end());
  EXPECT_EQ(bow->skill, 24);
  EXPECT_NE(SampleBowHeroInventory()[0].item[1] & 0x80, 0) << "the bow's skill bit";
}

// The valley boss's damage board is the boss's own: it enters with full
// life and nobody's damage; each blow of the hero's on it sends the board
// with the life the server holds (what each of the hero's rolled blows
// leaves, then 0 with the killing blow) and the hero's damage to that life; back at home after its death it has
// full life and an empty board again. After "Trocar personagem" the next
// hero enters to the boss as it stands, never with the damage of another
// credited to him.
TEST_F(DemoWorldTest, TheBossBoardFollowsTheBossLifeItsDeathAndItsReturn) {
  const auto board = [](const std::vector<Bytes>& frames) {
    Bytes found;
    for (const Bytes& frame : frames)
      if (frame.size() >= 4 && frame[0] == 0xC1 && frame[2] == 0xF3 && frame[3] == 0xE3) found = frame;
    return found;
  };
  EXPECT_EQ(board(entry_), MakeBossBoardFrame(kBossKey, kMonsterLife, kMonsterLife, 0, {}));
  EXPECT_EQ(kBossKey, kMonsters[0].key) << "the first monster is the boss";
  // A blow of Halvard's on the boss, which had that life: its board holds what
  // the blow left and his damage to this life. The life left.
  const auto strike = [&](uint32_t before) {
    const std::vector<Bytes> answers = Attack(kBossKey);
    const int32_t damage = answers.empty() ? -1 : DamageOfAnswer(answers[0], kBossKey);
    EXPECT_GT(damage, 0) << "no blow on the boss";
    const uint32_t life = damage < 0 || static_cast<uint32_t>(damage) >= before ? 0u : before - static_cast<uint32_t>(damage);
    const uint32_t dealt = kMonsterLife - life;
    EXPECT_EQ(board(answers), MakeBossBoardFrame(kBossKey, life, kMonsterLife, dealt, {{"Halvard", dealt}}));
    EXPECT_TRUE(Logged("boss board: life " + std::to_string(life) + " / 90 after " + std::to_string(before - life) +
                       " of Halvard"))
        << log_;
    return life;
  };
  uint32_t life = kMonsterLife;
  for (int blow = 0; life > 0 && blow < 20; ++blow) {
    SCOPED_TRACE(blow);
    life = strike(life);
  }
  EXPECT_EQ(life, 0u);
  EXPECT_TRUE(board(Attack(kBossKey)).empty()) << "a blow on its body sends nothing";
  EXPECT_TRUE(board(Attack(kMonsters[1].key)).empty()) << "another monster's blow leaves the boss's board";
  // Its return: the body leaves, it stands at home, and its board starts over.
  EXPECT_EQ(board(reader_.Tick(kEntryMs + kRespawnMs)), MakeBossBoardFrame(kBossKey, kMonsterLife, kMonsterLife, 0, {}));
  life = strike(kMonsterLife);
  // The next heroes enter to the boss as it stands at their entry.
  for (const char* next : {"Brynja", "Halvard"}) {
    SCOPED_TRACE(next);
    EXPECT_EQ(board(Ask(JoinMapBody(next))), MakeBossBoardFrame(kBossKey, kMonsterLife, kMonsterLife, 0, {}));
  }
  strike(kMonsterLife);
}

// The boss is a kind of its own, named apart from the rabbits; the valley
// hunt and the pinned quest count rabbits, so its kill counts for neither
// while a rabbit's counts for both.
TEST_F(DemoWorldTest, TheBossIsAKindOfItsOwnThatTheRabbitHuntsDoNotCount) {
  const std::vector<SeenRecord> seen = ReadMonsterViewport(entry_.end()[-3]);
  const auto boss = std::find_if(seen.begin(), seen.end(), [](const SeenRecord& r) { return r.key == kBossKey; });
  ASSERT_NE(boss, seen.end());
  EXPECT_EQ(boss->type, kBossType);
  EXPECT_NE(kBossType, kMonsterType);
  EXPECT_STRNE(SampleMonsterRecordOf(kBossType).name, SampleMonsterRecordOf(kMonsterType).name);
  EXPECT_EQ(MonsterLifeOf(kBossType), kMonsterLife) << "the boss bar's 90 / 90";

  Kill(kBossKey);
  EXPECT_FALSE(Logged("valley hunt:")) << log_;
  EXPECT_FALSE(Logged("Monstros do vale 2/3")) << log_;
  Kill(kMonsters[1].key);
  EXPECT_TRUE(Logged("valley hunt: 2 of 3 monsters killed")) << log_;
  EXPECT_TRUE(Logged("Monstros do vale 2/3")) << log_;
}

// Quests are the character's: a kill counts for the hero who made it, and
// another hero of the same account, on the same connection, starts from his
// own count; the first hero's count waits for him.
TEST_F(DemoWorldTest, EachHeroCountsHisOwnKillsForTheValleysQuests) {
  const auto times = [this](const std::string& line) {
    size_t n = 0;
    for (size_t at = log_.find(line + "\n"); at != std::string::npos; at = log_.find(line + "\n", at + 1)) ++n;
    return n;
  };
  Kill(kMonsters[1].key);
  ASSERT_EQ(times("Monstros do vale 2/3"), 1u) << log_;
  ASSERT_EQ(times("valley hunt: 2 of 3 monsters killed"), 1u) << log_;

  ASSERT_FALSE(Ask(JoinMapBody("Brynja")).empty());
  Kill(kMonsters[2].key);
  EXPECT_EQ(times("Monstros do vale 2/3"), 2u) << "Brynja's first kill is her second of three\n" << log_;
  EXPECT_EQ(times("valley hunt: 2 of 3 monsters killed"), 2u) << log_;
  EXPECT_FALSE(Logged("Monstros do vale 3/3")) << "Halvard's kill counted for Brynja\n" << log_;

  ASSERT_FALSE(Ask(JoinMapBody("Halvard")).empty());
  reader_.Tick(kEntryMs + kRespawnMs);  // the first rabbit is back
  Kill(kMonsters[1].key);
  EXPECT_TRUE(Logged("Monstros do vale 3/3")) << "Halvard's count waited for him\n" << log_;
  EXPECT_TRUE(Logged("valley hunt: 3 of 3 monsters killed")) << log_;
}

// Each character of the roster enters with his own statistics, free points,
// life and mana, in the join map and in the statistics frame alike: grown
// from his class's start by his level, spent the way his class is played.
TEST_F(DemoWorldTest, EachRosterCharacterEntersWithTheStatisticsOfHisClassAndLevel) {
  const auto le32 = [](const Bytes& f, size_t at) {
    return static_cast<uint32_t>(f[at] | f[at + 1] << 8 | f[at + 2] << 16 | f[at + 3] << 24);
  };
  // The statistic each class raises most: strength, agility or energy.
  const struct {
    const char* name;
    size_t main;
  } kMain[] = {{"Halvard", 0}, {"Sigrun", 3}, {"Ylva", 1}, {"Brynja", 1}};
  std::vector<std::array<uint32_t, 5>> seen;
  for (const DemoRosterHero& hero : kDemoRoster) {
    SCOPED_TRACE(hero.name);
    const DemoHeroBuild build = DemoHeroBuildOf(hero.level, hero.packedClass);
    const std::vector<Bytes> answers = Ask(JoinMapBody(hero.name));
    ASSERT_FALSE(answers.empty());
    const Bytes& join = answers.front();
    ASSERT_TRUE(IsJoinMapAnswer(join));
    EXPECT_EQ(le32(join, 32), build.points);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(le32(join, 36 + 4 * i), build.stats[i]) << "statistic " << i;
    EXPECT_EQ(le32(join, 56), build.maxLife) << "at full life";
    EXPECT_EQ(le32(join, 60), build.maxLife);
    EXPECT_EQ(le32(join, 68), build.maxMana);
    const auto stats = std::find_if(answers.begin(), answers.end(),
                                    [](const Bytes& f) { return f.size() == 100 && f[2] == 0xF3 && f[3] == 0xE0; });
    ASSERT_NE(stats, answers.end());
    EXPECT_EQ((*stats)[4] | (*stats)[5] << 8, hero.level);
    EXPECT_EQ(le32(*stats, 12), build.points);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(le32(*stats, 16 + 4 * i), build.stats[i]) << "statistic " << i;
    EXPECT_EQ(le32(*stats, 40), build.maxLife);
    EXPECT_EQ(le32(*stats, 48), build.maxMana);
    EXPECT_GT(build.points, 0u) << "points wait on the sheet's + buttons";
    // His class's statistic leads the four.
    for (const auto& m : kMain)
      if (std::string(m.name) == hero.name)
        for (size_t i = 0; i < 4; ++i)
          if (i != m.main) {
            EXPECT_GT(build.stats[m.main], build.stats[i]) << "statistic " << m.main << " over " << i;
          }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), build.stats), 0) << "another character has the same sheet";
    seen.push_back(build.stats);
  }
  // The master, an elf of level 400, has grown past the bow elf of level 120.
  const DemoHeroBuild ylva = DemoRosterHeroBuild("Ylva"), brynja = DemoRosterHeroBuild("Brynja");
  for (size_t i = 0; i < 4; ++i) EXPECT_GT(brynja.stats[i], ylva.stats[i]) << "statistic " << i;
  EXPECT_GT(brynja.maxLife, ylva.maxLife);
  EXPECT_GT(brynja.maxMana, ylva.maxMana);
}

// The character list dresses each character in the gear his world entry
// gives him, the gear of his class: the knight his sword (at its level) and
// wings, the wizard her staff, the elves their bows, quivers and wings.
TEST_F(DemoWorldTest, TheCharacterListDressesEachCharacterInTheGearHeEntersWith) {
  const std::vector<Bytes> list = Ask({0xF3, 0x00});
  ASSERT_FALSE(list.empty());
  const Bytes& frame = list[0];
  const auto word = [&](size_t record, size_t slot) {
    const size_t at = 9 + 80 * record + 16 + 4 * slot;
    return static_cast<uint32_t>(frame[at] | frame[at + 1] << 8 | frame[at + 2] << 16 | frame[at + 3] << 24);
  };
  const struct {
    size_t record;
    size_t slot;
    uint32_t word;
  } kWorn[] = {
      {0, 0, AppearanceWord(0 * 512 + 1, 3)},  // Halvard's sword at +3
      {0, 7, AppearanceWord(12 * 512 + 0)},    // his wings
      {1, 0, AppearanceWord(5 * 512 + 0)},     // Sigrun's staff
      {2, 0, AppearanceWord(4 * 512 + 0)},     // Ylva's bow
      {2, 1, AppearanceWord(4 * 512 + 15)},    // her quiver
      {2, 7, AppearanceWord(12 * 512 + 0)},    // her wings
      {2, 2, kEmptyAppearanceWord},            // no helm
      {3, 0, AppearanceWord(4 * 512 + 0)},     // Brynja's bow
  };
  ASSERT_GE(frame.size(), 9u + 80 * 4);
  for (const auto& worn : kWorn)
    EXPECT_EQ(word(worn.record, worn.slot), worn.word) << "record " << worn.record << " slot " << worn.slot;
}

TEST_F(DemoWorldTest, TheBowHeroEntersWithItsBowAndArrows) {
  const std::vector<Bytes> ylva = Ask(JoinMapBody(kDemoBowHeroName));
  const auto holds = [](const std::vector<Bytes>& frames, const std::vector<InventoryRecord>& records) {
    for (int serial = 0; serial < 256; ++serial) {
      const Bytes list = EncipheredInventoryList(records, static_cast<uint8_t>(serial));
      if (std::find(frames.begin(), frames.end(), list) != frames.end()) return true;
    }
    return false;
  };
  EXPECT_TRUE(holds(ylva, SampleBowHeroInventory()));
  EXPECT_FALSE(holds(ylva, SampleHeroInventory()));
  EXPECT_TRUE(holds(entry_, SampleHeroInventory())) << "Halvard keeps the sample inventory";
}

// Each shot of the bow hero spends an arrow of her hand, and the durability
// answer of the hand tells the client the count left; a sword hero's blow
// and a skill of the bow hero spend as they shoot.
class DemoBowHeroTest : public DemoWorldTest {
 protected:
  std::string HeroName() const override { return kDemoBowHeroName; }
};

TEST_F(DemoBowHeroTest, EachShotSpendsAnArrowOfTheHand) {
  const auto handCount = [](const std::vector<Bytes>& answers) {
    int count = -1;
    for (int left = 0; left < 256; ++left)
      if (std::find(answers.begin(), answers.end(), MakeDurabilityAnswer(1, static_cast<uint8_t>(left), 0)) !=
          answers.end())
        count = left;
    return count;
  };
  EXPECT_EQ(handCount(Attack(kMonsters[0].key)), 254) << "the first shot";
  EXPECT_EQ(handCount(Attack(kMonsters[0].key)), 253) << "the second shot";
  EXPECT_TRUE(Logged("arrows in hand: 253 left")) << log_;
  EXPECT_EQ(handCount(Attack(kSmith.key)), 252) << "a shot at the smith flies as well";
}

TEST_F(DemoWorldTest, ASwordBlowSpendsNoAmmunition) {
  for (const Bytes& answer : Attack(kMonsters[0].key))
    EXPECT_FALSE(answer.size() > 2 && answer[0] == 0xC1 && answer[2] == 0x2A) << "no durability answer";
}

TEST_F(DemoRequestReaderTest, OnlyTheGameMasterEntersWithTheAuthorityByte) {
  struct Case {
    const char* account;
    const char* hero;
    uint8_t byte97;
  };
  for (const Case& test : {Case{"demo", "Halvard", 0}, Case{kDemoGameMasterAccount, kDemoGameMasterName, 0x20}}) {
    SCOPED_TRACE(test.hero);
    DemoRequestReader reader = Reader(DemoRequestReader::Role::kGameServer);
    ASSERT_EQ(reader.Answer(MakeDecipheredLoginRequest(test.account, test.account)).size(), 1u);
    Bytes body{0xF3, 0x03};
    for (size_t k = 0; k < 10; ++k) body.push_back(k < strlen(test.hero) ? static_cast<uint8_t>(test.hero[k]) : 0);
    const std::vector<Bytes> entry = reader.Answer(Plain(MakeFilteredRequestFrame(body)));
    const auto join = std::find_if(entry.begin(), entry.end(), [](const Bytes& f) {
      return f.size() == 128 && f[0] == 0xC1 && f[2] == 0xF3 && f[3] == 0x03;
    });
    ASSERT_NE(join, entry.end());
    EXPECT_EQ((*join)[97], test.byte97);
  }
}

// The server decides a reload: only the hero that entered with the game
// masters' byte has it done; anyone else is refused.
TEST_F(DemoWorldTest, OnlyTheGameMastersReloadIsDone) {
  struct Case {
    const char* account;
    const char* hero;
    const char* logged;
  };
  for (const Case& test : {Case{kDemoGameMasterAccount, kDemoGameMasterName, "chat command /reload item: reloaded for this room"},
                           Case{"demo", "Halvard", "chat command /reload item: refused, not a game master"}}) {
    SCOPED_TRACE(test.hero);
    DemoRequestReader reader = Reader(DemoRequestReader::Role::kGameServer);
    ASSERT_EQ(reader.Answer(MakeDecipheredLoginRequest(test.account, test.account)).size(), 1u);
    ASSERT_FALSE(reader.Answer(Plain(MakeFilteredRequestFrame(JoinMapBody(test.hero)))).empty());
    const std::vector<Bytes> answer =
        reader.Answer(Plain(MakeFilteredRequestFrame(ChatRequestBody(test.hero, "/reload item"))));
    EXPECT_EQ(answer.size(), 1u) << "one system line";
    EXPECT_TRUE(Logged(test.logged)) << log_;
  }
}

TEST_F(DemoWorldTest, TheMasterHeroEntersWithHerPointsAndLearnsOneLevelAPoint) {
  const std::vector<Bytes> brynja = Ask(JoinMapBody(kDemoMasterHeroName));
  const Bytes points = MakeMasterLearnResultFrame(0, kDemoMasterFreePoints, 0, 0, 0, 0);
  const auto at = std::find(brynja.begin(), brynja.end(), points);
  ASSERT_NE(at, brynja.end()) << "the free points come first";
  ASSERT_NE(at + 1, brynja.end());
  EXPECT_EQ(at[1], MakeMasterSkillListFrame({{1, 10, 10.0f, 11.0f}, {9, 3, 3.0f, 4.0f}}));
  const auto learn = [this](uint32_t skill) {
    return Ask({0xF3, 0x52, static_cast<uint8_t>(skill), static_cast<uint8_t>(skill >> 8), 0, 0});
  };
  // Skill 302 is node 2 (cost 1, base value 2); the answer names the node.
  EXPECT_EQ(learn(302), std::vector<Bytes>{MakeMasterLearnResultFrame(1, kDemoMasterFreePoints - 1, 2, 1, 2.0f, 4.0f)});
  EXPECT_TRUE(Logged("master skill 302 learned to level 1, 4 points left")) << log_;
  EXPECT_EQ(learn(20), std::vector<Bytes>{MakeMasterLearnResultFrame(0, kDemoMasterFreePoints - 1, 0, 0, 0, 0)})
      << "a skill that is no node";
  // Node 5 (skill 305) costs 2: two learns spend the last points, the third is refused.
  learn(305);
  learn(305);
  EXPECT_EQ(learn(302), std::vector<Bytes>{MakeMasterLearnResultFrame(0, 0, 0, 0, 0, 0)});
  EXPECT_TRUE(Logged("master skill learn refused: no free point left")) << log_;
}

// A press on an NPC finds the NPC: no monster of the valley (the wanderers,
// the wall walker at both ends of its way, the javelin thrower, a full crowd)
// comes back to a home on an NPC's cell or beside it, and no walk of ten
// minutes' wandering ends there; nor does the javelin thrower stand two
// cells in front of an NPC or behind one on the screen (the camera looks
// from x up and y down), where their figures cover each other.
TEST(DemoNpcClearanceTest, NoMonsterComesBackOrWalksOnOrBesideAnNpc) {
  std::string log;
  DemoWorld world([&log](const std::string& line) { log += line + "\n"; });
  world.SetCrowd(kMaxCrowd);
  world.SetJavelinsAfterMs(1000);
  world.ShowQuestElder(true);
  world.ShowQuestMaster(true);
  world.ShowTownCrier(true);
  const std::vector<std::pair<uint8_t, uint8_t>> npcs = ValleyNpcCells();
  for (const Dweller& npc : {kSmith, kQuestGiver, kQuestElder, kTownCrier, kEventGatekeeper})
    EXPECT_NE(std::find(npcs.begin(), npcs.end(), std::make_pair(npc.x, npc.y)), npcs.end()) << npc.key;
  const auto clear = [&](int x, int y, const std::string& what) {
    for (const auto& [nx, ny] : npcs)
      EXPECT_GT(CellsApart(x, y, nx, ny), 1) << what << " at " << x << "," << y << " beside the NPC at " << int{nx} << "," << int{ny};
  };
  std::vector<Dweller> homes(std::begin(kMonsters), std::end(kMonsters));
  homes.push_back(kWallWalker);
  homes.push_back({kWallWalker.key, kWallWalker.type, kWallWalkerFarX, kWallWalker.y});
  homes.push_back(kJavelinThrower);
  for (const DemoWorld::Monster& monster : world.Monsters()) homes.push_back(monster.home);
  ASSERT_GT(homes.size(), std::size(kMonsters) + 100) << "the crowd came";
  for (const Dweller& home : homes) clear(home.x, home.y, "the home of " + std::to_string(home.key));
  for (const auto& [nx, ny] : npcs)
    if (CellsApart(kJavelinThrower.x, kJavelinThrower.y, nx, ny) == 2) {
      EXPECT_LT(std::abs((kJavelinThrower.x - nx) - (kJavelinThrower.y - ny)), 2)
          << "the javelin thrower and the NPC at " << int{nx} << "," << int{ny} << " in a line on the screen";
    }
  world.Enter(0);
  for (int64_t t = 0; t <= 10 * 60 * 1000; t += 250) {
    world.Tick(t);
    for (const DemoWorld::Monster& monster : world.Monsters())
      if (!monster.dead) clear(monster.x, monster.y, "monster " + std::to_string(monster.home.key));
    clear(world.WallWalker().x, world.WallWalker().y, "the wall walker");
  }
  ASSERT_TRUE(world.JavelinThrowerIn());
  EXPECT_GT(std::count(log.begin(), log.end(), '\n'), 1000) << "they walked";
  EXPECT_EQ(log.find("walks to " + std::to_string(kJavelinThrower.x) + "," + std::to_string(kJavelinThrower.y) + "\n"),
            std::string::npos)
      << "a wanderer walked onto the javelin thrower";
}

// Coins fall where a press finds them: on no one's cell, beside no one and
// with no one two cells in front of them (on the camera's side, x up and y
// down), the dead monster's own home (where it comes back) among them.
TEST(DemoCoinCellTest, CoinsFallClearOfEveryoneWithinTheirReach) {
  DemoWorld world([](const std::string&) {});
  world.ShowQuestElder(true);
  world.ShowQuestMaster(true);
  world.SetJavelinsAfterMs(1000);
  world.Enter(0);
  // No coins fall on the javelin thrower's cell before it steps in there.
  for (const Dweller& dead : {kMonsters[1], kJavelinThrower}) {
    uint8_t x = 0, y = 0;
    world.CoinCell(dead.x, dead.y, x, y);
    EXPECT_NE(std::make_pair(x, y), std::make_pair(kJavelinThrower.x, kJavelinThrower.y)) << dead.key;
  }
  world.Tick(1000);
  ASSERT_TRUE(world.JavelinThrowerIn());
  std::vector<Dweller> standing = {kSmith,      kVaultKeeper, kMixer,  kLuckyTrader, kJewelMixer,
                                   kRerollNpc,  kQuestGiver,  kCraftsman, kNpc247,   kQuestElder,
                                   kQuestMaster, kEventGatekeeper, kWallWalker, kJavelinThrower};
  for (const Dweller& monster : kMonsters) standing.push_back(monster);
  const auto apart = [](int x, int y, const Dweller& d) { return std::max(std::abs(x - d.x), std::abs(y - d.y)); };
  for (const Dweller& dead : {kMonsters[0], kMonsters[1], kMonsters[2], kJavelinThrower}) {
    uint8_t x = 0, y = 0;
    world.CoinCell(dead.x, dead.y, x, y);
    EXPECT_LE(apart(x, y, dead), kCoinReach) << dead.key;
    for (const Dweller& d : standing) {
      EXPECT_GT(apart(x, y, d), 1) << dead.key << " beside " << d.key;
      if (apart(x, y, d) == 2) {
        EXPECT_LT((d.x - x) - (d.y - y), 2) << dead.key << " behind " << d.key;
      }
    }
  }
  // The javelin thrower's own cell is taken by its home.
  uint8_t x = 0, y = 0;
  world.CoinCell(kJavelinThrower.x, kJavelinThrower.y, x, y);
  EXPECT_NE(std::make_pair(x, y), std::make_pair(kJavelinThrower.x, kJavelinThrower.y));
}

TEST_F(DemoWorldTest, TheCoinsOfAKillArePickedUpOnceIntoTheHerosMoney) {
  Kill(kMonsters[0].key);
  // The pick-up names the item by its index, the drop's bit 15 cleared.
  const Bytes pickUp = {0x22, static_cast<uint8_t>(kFirstCoinKey >> 8), static_cast<uint8_t>(kFirstCoinKey & 0xFF)};
  EXPECT_EQ(Ask(pickUp), (std::vector<Bytes>{MakeDeleteItemViewport({kFirstCoinKey}),
                                             MakeMoneyPickUpAnswer(kHeroMoney + kCoinValue)}));
  EXPECT_EQ(Ask(pickUp), std::vector<Bytes>{MakeGetItemAnswer(0xFF, {})}) << "taken already";
  // The server's lines name the zen the coins add, not their key alone.
  EXPECT_NE(log_.find("monster " + std::to_string(kMonsters[0].key) + " drops 500 zen (coins 200) at "), std::string::npos)
      << log_;
  EXPECT_TRUE(Logged("coins 200 picked up: +500 zen, money 125500")) << log_;
  EXPECT_EQ(kHeroMoney + kCoinValue, 125500u) << "the money the line names";
}

TEST_F(DemoWorldTest, TodaysDailyRewardOfZenIsPaidIntoTheHerosMoneyOnce) {
  // Day 5, today's, is 250 000 zen: its claim answers the state, then the money.
  const DailyRewardStateFields calendar = DemoDailyReward::DemoCalendar();
  ASSERT_EQ(calendar.entries[kDemoDailyDaysClaimed].kind, 3) << "today's reward is zen";
  const uint32_t zen = static_cast<uint32_t>(calendar.entries[kDemoDailyDaysClaimed].amount);
  const Bytes claim = {network::kCharacterHead, network::kSubDailyReward, 1};
  const std::vector<Bytes> answers = Ask(claim);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[1], MakeMoneyPickUpAnswer(kHeroMoney + zen));
  EXPECT_TRUE(Logged("daily reward paid 250000 zen, money 375000")) << log_;
  EXPECT_EQ(Ask(claim).size(), 1u) << "claimed already: the state alone, no more money";
}

TEST_F(DemoWorldTest, TheSampleGateMovesTheHeroToItsExitAndShowsTheWorldAgain) {
  const uint16_t gate = kSampleGateEntrance;
  const std::vector<Bytes> answers =
      Ask({0x1C, 0x00, static_cast<uint8_t>(gate & 0xFF), static_cast<uint8_t>(gate >> 8), 0, 0});
  ASSERT_EQ(answers.size(), 3u) << "the teleport, who stands around and their lives";
  EXPECT_EQ(answers[0], MakeTeleportAnswer(static_cast<uint16_t>(kSampleGateExit), kJoinWorld, kSampleGateExitX,
                                           kSampleGateExitY, 1));
  EXPECT_EQ(ReadMonsterViewport(answers[1]).size(), std::size(kMonsters) + 11)
      << "who stands around comes back: the ten NPCs and the walker";
}

// A gate the hero's world lacks is refused with a teleport answer onto the
// hero's own cell: it is what ends the client's wait for the move (an
// answer that never comes leaves the hero unable to walk).
TEST_F(DemoWorldTest, AGateTheWorldLacksPutsTheHeroBackOnHisOwnCell) {
  ASSERT_FALSE(reader_.Answer(Plain(MakeFilteredMoveRequest(130, 120, 3, {3, 3}))).empty()) << "to 132,120";
  for (const uint16_t gate : {uint16_t{7}, static_cast<uint16_t>(kSampleAutumnGateEntrance)}) {
    const std::vector<Bytes> answers =
        Ask({0x1C, 0x00, static_cast<uint8_t>(gate & 0xFF), static_cast<uint8_t>(gate >> 8), 0, 0});
    ASSERT_FALSE(answers.empty()) << "gate " << gate << " is answered";
    EXPECT_EQ(answers[0], MakeTeleportAnswer(kGateRefusalWarp, kJoinWorld, 132, 120, 1)) << "gate " << gate;
    EXPECT_NE(kGateRefusalWarp, 0) << "a warp number of 0 is a move within the world, which ends no wait";
    EXPECT_EQ(ReadMonsterViewport(answers[1]).size(), std::size(kMonsters) + 11)
        << "the teleport cleared the client's viewport: who stands around comes back";
    EXPECT_TRUE(Logged("gate move " + std::to_string(gate) + ": no such gate here; the hero stays at 132,120")) << log_;
  }
}

// The hero's row of the party list gives the cell he stands on now: after a
// walk, after a gate, not the cell he joined on.
TEST_F(DemoWorldTest, ThePartyListGivesTheCellTheHeroStandsOn) {
  const auto heroCell = [this] {
    const std::vector<Bytes> list = Ask({0x42});
    EXPECT_FALSE(list.empty()) << "the party list is answered";
    if (list.empty() || list[0].size() < 6 + 28 || list[0][3] != 0x42) return std::pair<int, int>{-1, -1};
    return std::pair<int, int>{list[0][6 + 12], list[0][6 + 13]};
  };
  EXPECT_EQ(heroCell(), (std::pair<int, int>{kJoinCellX, kJoinCellY})) << "on the join cell at the entry";
  ASSERT_FALSE(reader_.Answer(Plain(MakeFilteredMoveRequest(130, 120, 3, {3, 3}))).empty()) << "to 132,120";
  EXPECT_EQ(heroCell(), (std::pair<int, int>{132, 120})) << "after the walk";
  const uint16_t gate = kSampleGateEntrance;
  ASSERT_FALSE(Ask({0x1C, 0x00, static_cast<uint8_t>(gate & 0xFF), static_cast<uint8_t>(gate >> 8), 0, 0}).empty());
  EXPECT_EQ(heroCell(), (std::pair<int, int>{kSampleGateExitX, kSampleGateExitY})) << "after the gate";

  // Joining Brisa's published party lists the hero second, on his cell too.
  Bytes join{network::kCharacterHead, network::kSubPartySearch, network::kPartySearchActionJoin,
             static_cast<uint8_t>(kDemoOpenPartyId), static_cast<uint8_t>(kDemoOpenPartyId >> 8), 0, 0};
  join.resize(join.size() + 16, 0);
  const std::vector<Bytes> joined = Ask(join);
  ASSERT_FALSE(joined.empty());
  ASSERT_EQ(joined[0].size(), 6u + 2 * 28) << "Brisa and the hero";
  EXPECT_EQ((std::pair<int, int>{joined[0][6 + 28 + 12], joined[0][6 + 28 + 13]}),
            (std::pair<int, int>{kSampleGateExitX, kSampleGateExitY}))
      << "the joined party's row of the hero";
}

// The autumn valley (world 0) has the valley's gate on the same cells, as
// the sample folder's gate table says: its entrance leads west within world 0.
class DemoAutumnWorldTest : public DemoWorldTest {
 protected:
  std::string HeroName() const override { return "Sigrun"; }
};

TEST_F(DemoAutumnWorldTest, TheAutumnValleysGateMovesTheHeroWithinItsWorld) {
  const uint16_t gate = kSampleAutumnGateEntrance;
  const std::vector<Bytes> answers =
      Ask({0x1C, 0x00, static_cast<uint8_t>(gate & 0xFF), static_cast<uint8_t>(gate >> 8), 0, 0});
  ASSERT_FALSE(answers.empty());
  EXPECT_EQ(answers[0], MakeTeleportAnswer(static_cast<uint16_t>(kSampleAutumnGateExit), 0, kSampleGateExitX,
                                           kSampleGateExitY, 1));
  const std::vector<Bytes> valleys =
      Ask({0x1C, 0x00, static_cast<uint8_t>(kSampleGateEntrance), 0, 0, 0});
  ASSERT_FALSE(valleys.empty());
  EXPECT_EQ(valleys[0], MakeTeleportAnswer(kGateRefusalWarp, 0, kSampleGateExitX, kSampleGateExitY, 1))
      << "world 1's gate is refused in world 0: the hero stays on the exit cell he stands on";
}

TEST_F(DemoWorldTest, AWarpListRequestMovesTheHeroToThatPlace) {
  struct Case {
    uint16_t destination;
    bool moves;
    uint8_t x, y;
  };
  for (const Case& c : {Case{1, true, kJoinCellX, kJoinCellY}, Case{3, true, kSampleGateExitX, kSampleGateExitY},
                        Case{2, true, kEastBankX, kEastBankY}, Case{900, false, 0, 0}}) {
    SCOPED_TRACE(c.destination);
    const std::vector<Bytes> answers = Ask({0x8E, 0x02, 0x11, 0x22, 0x33, 0x44, static_cast<uint8_t>(c.destination & 0xFF),
                                            static_cast<uint8_t>(c.destination >> 8)});
    if (!c.moves) {
      // The refusal tells the player why, as a system line of the chat.
      EXPECT_EQ(answers, std::vector<Bytes>{MakeNoticeFrame(1, "O destino 900 não existe neste servidor.")});
      EXPECT_TRUE(Logged("warp to 900: no such place here")) << log_;
      continue;
    }
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0], MakeTeleportAnswer(c.destination, kJoinWorld, c.x, c.y, 1));
  }
  EXPECT_TRUE(Ask({0x8E, 0x02, 0x11}).empty()) << "a short request is ignored";
}

// The warp list's levels hold on the server too: a hero below a row's level
// stays where it stands and reads why; an event's entry moves it all the same.
TEST(DemoWarpLevelTest, AWarpAboveTheHerosLevelIsRefusedWithItsReason) {
  std::string log;
  DemoWorld world([&](const std::string& line) { log += line + "\n"; });
  world.Enter(0);
  EXPECT_EQ(world.Warp(3, 49),
            std::vector<Bytes>{MakeNoticeFrame(1, "Colinas pede o nível 50; você tem o nível 49.")});
  EXPECT_NE(log.find("warp to 3: level 50 needed, the hero has 49"), std::string::npos) << log;
  EXPECT_EQ(world.Warp(3, 50).size(), 3u) << "the level itself is enough";
  EXPECT_EQ(world.Warp(14).front(), MakeTeleportAnswer(14, kSampleBloodCastleWorld, 128, 118, 1));
}

// A hero who joins in a world of the sample's places meets that place: its
// arrival cell, its own dwellers and event state, its greeting; none of the
// valley's crowd, boss board or spot markers of the valley's monsters.
TEST(DemoJoinPlaceTest, AJoinInThePlacesWorldShowsThatPlace) {
  std::string log;
  DemoWorld world([&](const std::string& line) { log += line + "\n"; });
  const SamplePlace& fort = *FindSamplePlace(4);
  const std::vector<Bytes> answers = world.Enter(0, fort.world);
  ASSERT_EQ(answers.size(), 3u);
  std::vector<uint16_t> keys;
  for (const auto& record : ReadMonsterViewport(answers[0])) keys.push_back(record.key);
  std::vector<uint16_t> expected;
  for (const SamplePlaceMonster& m : fort.monsters) expected.push_back(m.key);
  EXPECT_EQ(keys, expected) << "the fort's gate and guards, no valley monster or NPC";
  EXPECT_EQ(answers[1][3], 0xE2) << "the lives of the fort's dwellers";
  EXPECT_EQ(answers[2], MakeFortTimerFrame(1, 600000, 1));
  EXPECT_EQ(world.HeroWorld(), kSampleFortWorld);
  EXPECT_NE(log.find("viewport: the 3 dwellers of world 69 (Fortaleza Imperial) around 168,22"), std::string::npos)
      << log;
  // The valley's monsters wait for the first warp there.
  EXPECT_TRUE(world.Attack(kMonsters[0].key, 0).empty());
  world.Warp(1);
  EXPECT_FALSE(world.Attack(kMonsters[0].key, 0).empty());
}

TEST_F(DemoWorldTest, AWarpIntoAPlaceShowsItsMonstersAndStateAndTheValleyWaitsForTheReturn) {
  const auto warp = [&](uint16_t destination) {
    return Ask({0x8E, 0x02, 0x11, 0x22, 0x33, 0x44, static_cast<uint8_t>(destination & 0xFF),
                static_cast<uint8_t>(destination >> 8)});
  };
  const SamplePlace& fort = *FindSamplePlace(4);
  std::vector<Bytes> answers = warp(4);
  ASSERT_EQ(answers.size(), 5u);
  EXPECT_EQ(answers[0], MakeTeleportAnswer(4, kSampleFortWorld, fort.x, fort.y, 1)) << "the world-change teleport";
  EXPECT_EQ(answers[2][3], 0xE2) << "the lives of its dwellers";
  EXPECT_EQ(answers[3], MakeFortTimerFrame(1, 600000, 1)) << "the fort's timer with its rain";
  EXPECT_EQ(answers[4], MakeNoticeFrame(0, "Bem-vindo à Fortaleza Imperial, Halvard!")) << "the fort's own greeting";
  EXPECT_TRUE(Logged("warp 4 moves the hero into world 69 (Fortaleza Imperial) at 168,22")) << log_;

  // Its monsters take the blows; the valley's are not here. The guards are
  // the fort's bosses: a knight's blow leaves one standing, with the damage
  // board of his whole life.
  const std::vector<Bytes> struck = Attack(fort.monsters[1].key);
  ASSERT_EQ(struck.size(), 3u) << log_;
  const int blow = DamageAmong(struck, fort.monsters[1].key);
  EXPECT_GE(blow, HalvardsBlows(fort.monsters[1].type).first);
  EXPECT_EQ(struck[2], MakeBossBoardFrame(fort.monsters[1].key, static_cast<uint32_t>(kFortGuardLife - blow),
                                          kFortGuardLife, static_cast<uint32_t>(blow), {}));
  EXPECT_TRUE(Attack(kMonsters[0].key).empty());
  // They keep to their posts, and the valley's wall walker and bolts stay away.
  log_.clear();
  for (int64_t ms = kEntryMs; ms < kEntryMs + 20000; ms += 500) reader_.Tick(ms);
  EXPECT_EQ(log_.find("walks to"), std::string::npos) << log_;
  EXPECT_EQ(log_.find("crosses the wall"), std::string::npos) << log_;
  EXPECT_EQ(log_.find("casts a bolt"), std::string::npos) << log_;

  // Back in the valley its monsters stand again and take the blows.
  answers = warp(1);
  ASSERT_FALSE(answers.empty());
  EXPECT_EQ(answers[0], MakeTeleportAnswer(1, kJoinWorld, kJoinCellX, kJoinCellY, 1));
  EXPECT_FALSE(Attack(kMonsters[0].key).empty());
  EXPECT_TRUE(Attack(fort.monsters[1].key).empty());
}

// The siege world's battle runs when the hero arrives: his side, his guild
// as its master (the commander's view), the battle, its time, three group
// orders and his side's points follow the teleport and the castle's people.
TEST_F(DemoWorldTest, AWarpIntoTheSiegeWorldFindsItsBattleRunning) {
  const std::vector<Bytes> answers =
      Ask({0x8E, 0x02, 0x11, 0x22, 0x33, 0x44, 11, 0});
  ASSERT_EQ(answers.size(), 3u + 4u + 3u + 2u + 1u);
  const SamplePlace& siege = *FindSamplePlace(11);
  EXPECT_EQ(answers[0], MakeTeleportAnswer(11, kSampleSiegeWorld, siege.x, siege.y, 1));
  EXPECT_EQ(answers[2][3], 0xE2) << "the lives of the castle's people";
  EXPECT_EQ(answers[3], MakeSiegeSideAnswer(kDemoSiegeSide));
  EXPECT_EQ(answers[4][3], 0x65) << "the hero's guild in view";
  EXPECT_EQ(answers[4][4 + 1 + 4], 128) << "as its master";
  EXPECT_EQ(answers[5], MakeSiegeBattleStateAnswer(true));
  EXPECT_EQ(answers[6], MakeSiegeTimeLeftAnswer(kDemoSiegeHoursLeft, kDemoSiegeMinutesLeft));
  EXPECT_EQ(answers[7], MakeSiegeGroupOrderAnswer(0, 128, 150, 0));
  EXPECT_EQ(answers[10][3], 0xB6);
  EXPECT_EQ(answers[11][3], 0xBB);
  EXPECT_TRUE(Logged("siege battle running: side 2, 1:30 left, three group orders")) << log_;
  EXPECT_EQ(answers.back(), MakeNoticeFrame(0, "Bem-vindo ao Castelo do Cerco, Halvard!"));
  // Leaving it ends the battle (and with it the side marks over the heads).
  const std::vector<Bytes> left = Ask({0x8E, 0x02, 0x11, 0x22, 0x33, 0x44, 4, 0});
  ASSERT_EQ(left.size(), 6u);
  EXPECT_EQ(left[0], MakeTeleportAnswer(4, kSampleFortWorld, FindSamplePlace(4)->x, FindSamplePlace(4)->y, 1));
  EXPECT_EQ(left[4], MakeSiegeBattleStateAnswer(false));
  EXPECT_TRUE(Logged("siege battle over: the hero left the siege world")) << log_;
  // Another place has no battle to end.
  const std::vector<Bytes> back = Ask({0x8E, 0x02, 0x11, 0x22, 0x33, 0x44, 1, 0});
  ASSERT_FALSE(back.empty());
  EXPECT_EQ(std::count(back.begin(), back.end(), MakeSiegeBattleStateAnswer(false)), 0);
  // The battle's clock ran meanwhile: five and a half minutes on, the castle
  // tells of 1:25 left, and the whole time spent leaves 0:00.
  for (const auto& [afterMs, hours, minutes, line] :
       {std::tuple{int64_t{330000}, 1, 25, "1:25"}, std::tuple{int64_t{100 * 60000}, 0, 0, "0:00"}}) {
    SCOPED_TRACE(line);
    reader_.Tick(kEntryMs + afterMs);
    const std::vector<Bytes> again = Ask({0x8E, 0x02, 0x11, 0x22, 0x33, 0x44, 11, 0});
    EXPECT_EQ(std::count(again.begin(), again.end(),
                         MakeSiegeTimeLeftAnswer(static_cast<uint8_t>(hours), static_cast<uint8_t>(minutes))),
              1);
    EXPECT_TRUE(Logged(std::string("siege battle running: side 2, ") + line + " left, three group orders")) << log_;
    Ask({0x8E, 0x02, 0x11, 0x22, 0x33, 0x44, 1, 0});
  }
}

TEST_F(DemoWorldTest, TheDropCommandClosesOneLinkOfTheRunAndNoMore) {
  bool dropped = false, reconnectDue = false;
  reader_.ShareLinkDrop(&dropped);
  reader_.ShareReconnectDue(&reconnectDue);
  EXPECT_TRUE(Ask(ChatRequestBody("Halvard", kDemoLinkDropCommand)).empty()) << "the command is not echoed";
  EXPECT_TRUE(dropped);
  EXPECT_TRUE(reconnectDue) << "the next world entry is the reconnect's";
  EXPECT_TRUE(reader_.TakeLinkDrop());
  EXPECT_FALSE(reader_.TakeLinkDrop()) << "asked once";
  EXPECT_TRUE(Logged("chat command /queda: dropping the game link")) << log_;

  // The connection of the reconnect shares the run's flag: no second drop.
  DemoRequestReader again = Reader(DemoRequestReader::Role::kGameServer);
  again.ShareLinkDrop(&dropped);
  ASSERT_EQ(again.Answer(MakeDecipheredLoginRequest("demo", "demo")).size(), 1u);
  ASSERT_FALSE(again.Answer(Plain(MakeFilteredRequestFrame(JoinMapBody("Halvard")))).empty());
  EXPECT_TRUE(again.Answer(Plain(MakeFilteredRequestFrame(ChatRequestBody("Halvard", kDemoLinkDropCommand)))).empty());
  EXPECT_FALSE(again.TakeLinkDrop());
  EXPECT_TRUE(Logged("chat command /queda: the link was dropped once already")) << log_;
}

// The run's one-time openings (the notice box, the duel keeper's room list,
// Corvo's friend question) come with the first entry; the reconnect after the
// dropped link gets the greeting's lists again, and none of the openings; a
// new login after that (a logout, the server list, the login) is greeted as a
// first one, and the log tells each entry's openings.
TEST_F(DemoWorldTest, OnlyTheReconnectAfterTheDroppedLinkSkipsTheRunsOpenings) {
  const struct {
    const char* name;
    bool dropped;       // the run's link drop happened before this login
    bool reconnectDue;  // this login is the reconnect after it
  } cases[] = {{"the first entry", false, false},
               {"back after the drop", true, true},
               {"a new login after the reconnect", true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log_.clear();
    bool linkDropped = c.dropped, reconnectDue = c.reconnectDue;
    DemoRequestReader reader = Reader(DemoRequestReader::Role::kGameServer);
    reader.ShareLinkDrop(&linkDropped);
    reader.ShareReconnectDue(&reconnectDue);
    reader.GreetAfter(1000);
    reader.OpenDuelRooms(true);
    ASSERT_EQ(reader.Answer(MakeDecipheredLoginRequest("demo", "demo")).size(), 1u);
    reader.Tick(kEntryMs);
    const std::vector<Bytes> entry = reader.Answer(Plain(MakeFilteredRequestFrame(JoinMapBody("Halvard"))));
    ASSERT_FALSE(entry.empty());
    EXPECT_FALSE(reconnectDue) << "the reconnect's entry takes the flag";
    const bool openings = !c.reconnectDue;
    EXPECT_EQ(std::count(entry.begin(), entry.end(), MakeWorldEntryFeatureFrames().front()), openings ? 1 : 0)
        << "the notice box";
    bool roomList = false, friendQuestion = false;
    for (int64_t t = kEntryMs; t <= kEntryMs + 120000; t += 250)
      for (const Bytes& frame : reader.Tick(t)) {
        roomList |= frame == MakeTalkNpcAnswer(kDemoDuelRoomsWindow);
        friendQuestion |= frame.size() >= 3 && frame[0] == 0xC1 && frame[2] == 0xC2;
      }
    EXPECT_NE(log_.find("Brisa greets Halvard: friend list, letter"), std::string::npos) << log_;
    EXPECT_EQ(roomList, openings) << log_;
    EXPECT_EQ(Logged("the duel keeper's room list opens"), openings) << log_;
    EXPECT_EQ(friendQuestion, openings) << log_;
    EXPECT_EQ(Logged("Corvo asks Halvard to be friends"), openings) << log_;
    EXPECT_EQ(Logged("back after the dropped link: no notice box, duel rooms or friend question again"), !openings)
        << log_;
    EXPECT_EQ(Logged("world entry of Halvard: openings notice box, duel rooms, friend question"), openings) << log_;
  }
}

// setup.sh's world stands the duel keeper west of the town crier: nothing
// opens his room list unasked, however long the hero stays, and a talk to
// him opens it; without him a talk to his key is nobody's.
TEST_F(DemoWorldTest, TheDuelKeepersRoomListOpensOnlyOnHisTalk) {
  for (const bool keeper : {true, false}) {
    SCOPED_TRACE(keeper ? "the keeper stands" : "no keeper");
    log_.clear();
    DemoRequestReader reader = Reader(DemoRequestReader::Role::kGameServer);
    reader.ShowDuelKeeper(keeper);
    ASSERT_EQ(reader.Answer(MakeDecipheredLoginRequest("demo", "demo")).size(), 1u);
    reader.Tick(kEntryMs);
    const std::vector<Bytes> entry = reader.Answer(Plain(MakeFilteredRequestFrame(JoinMapBody("Halvard"))));
    ASSERT_FALSE(entry.empty());
    const auto isRoomList = [](const Bytes& frame) { return frame == MakeTalkNpcAnswer(kDemoDuelRoomsWindow); };
    EXPECT_EQ(std::count_if(entry.begin(), entry.end(), isRoomList), 0) << "the room list came with the entry";
    for (int64_t t = kEntryMs; t <= kEntryMs + 120000; t += 250) {
      const std::vector<Bytes> due = reader.Tick(t);
      ASSERT_EQ(std::count_if(due.begin(), due.end(), isRoomList), 0) << "the room list came unasked at " << t;
    }
    EXPECT_TRUE(Logged("world entry of Halvard: openings notice box")) << log_;
    const Bytes talk{0x30, static_cast<uint8_t>(kDemoDuelKeeperKey >> 8), static_cast<uint8_t>(kDemoDuelKeeperKey & 0xFF)};
    const std::vector<Bytes> answer = reader.Answer(Plain(MakeFilteredRequestFrame(talk)));
    EXPECT_EQ(std::count_if(answer.begin(), answer.end(), isRoomList), keeper ? 1 : 0);
    EXPECT_EQ(Logged("the duel keeper's room list opens"), keeper) << log_;
  }
}

// "/nivel" levels the hero up by one from the level he stands at, "/nivel N"
// by N, never past the top level; each level gives five more free points
// beside his own and the maxima of life, mana, shield and AG his statistics
// give at the new level. A number that is no count of levels, or a hero at
// the top already, gets a system line and no level.
TEST_F(DemoWorldTest, TheLevelCommandRaisesTheHerosLevelByOneOrByTheLevelsAsked) {
  const DemoHeroBuild halvard = DemoRosterHeroBuild("Halvard");
  const uint8_t knight = kDemoRoster[0].packedClass;
  const auto le32 = [](const Bytes& f, size_t at) {
    return static_cast<uint32_t>(f[at] | f[at + 1] << 8 | f[at + 2] << 16 | f[at + 3] << 24);
  };
  const struct {
    const char* said;
    int reached;  // 0: refused
    const char* refusal;
  } cases[] = {
      {"/nivel", 151, ""},
      {"/nivel 3", 154, ""},
      {"/nivel 0", 0, "Use /nivel [níveis]."},
      {"/nivel tres", 0, "Use /nivel [níveis]."},
      {"/nivel 3x", 0, "Use /nivel [níveis]."},
      {"/nivel 401", 0, "Use /nivel [níveis]."},
      {"/nivel 400", 400, ""},
      {"/nivel", 0, "Nível máximo: 400."},
  };
  uint32_t points = halvard.points;
  int level = kDemoRoster[0].level;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    const std::vector<Bytes> answers = Ask(ChatRequestBody("Halvard", c.said));
    ASSERT_EQ(answers.size(), 1u) << "the command is not echoed";
    if (c.reached == 0) {
      EXPECT_EQ(answers[0], MakeNoticeFrame(1, c.refusal));
      EXPECT_NE(log_.find(std::string("chat command ") + c.said + ": refused"), std::string::npos) << log_;
      continue;
    }
    // [C1, size, F3, 05, level (16 bits, low byte first), 0 (16), points (32), 4 maxima (32 each), ...]
    ASSERT_GE(answers[0].size(), 28u);
    EXPECT_EQ(answers[0][2], 0xF3);
    EXPECT_EQ(answers[0][3], 0x05);
    EXPECT_EQ(answers[0][4] | answers[0][5] << 8, c.reached);
    points += 5 * static_cast<uint32_t>(c.reached - level);
    level = c.reached;
    EXPECT_EQ(le32(answers[0], 8), points) << "five more points each level";
    const DemoHeroMaxima at = DemoHeroMaximaOf(static_cast<uint16_t>(level), knight, halvard.stats);
    EXPECT_EQ((std::array<uint32_t, 4>{le32(answers[0], 12), le32(answers[0], 16), le32(answers[0], 20), le32(answers[0], 24)}),
              (std::array<uint32_t, 4>{at.life, at.mana, at.shield, at.ag}));
    EXPECT_TRUE(Logged("chat command /nivel: the hero reaches level " + std::to_string(level))) << log_;
  }
  EXPECT_GT(DemoHeroMaximaOf(400, knight, halvard.stats).life, halvard.maxLife) << "the maxima grow with the level";
}

// The room the client chose at the connect server (or later by a room
// switch) is the room its game connections serve: Boreal's open room sends
// the custom option record with the star flag, and the gem cutter takes the
// reroll choice by stars there; Aurora's rooms send no flags and take it by
// category.
TEST_F(DemoRequestReaderTest, TheChosenRoomsFlagsGoIntoTheRecordAndTheRerollMode) {
  int chosen = -1;
  DemoRequestReader connect = Reader(DemoRequestReader::Role::kConnectServer);
  connect.ShareChosenRoom(&chosen);
  const auto enter = [&](DemoRequestReader& game) {
    game.ShareChosenRoom(&chosen);
    game.Answer(MakeDecipheredLoginRequest("demo", "demo"));
    return game.Answer(Plain(MakeFilteredRequestFrame({0xF3, 0x03, 'H', 'a', 'l', 'v', 'a', 'r', 'd', 0, 0, 0})));
  };
  const auto has = [](const std::vector<Bytes>& answers, const Bytes& frame) {
    return std::find(answers.begin(), answers.end(), frame) != answers.end();
  };
  const auto chat = [&](DemoRequestReader& game, const std::string& text) {
    return game.Answer(Plain(MakeFilteredRequestFrame(ChatRequestBody("Halvard", text))));
  };

  ASSERT_TRUE(connect.Answer(Plain(ExpectedServerAddressRequest(20))).empty()) << "the full room is not chosen";
  EXPECT_EQ(chosen, -1);
  ASSERT_EQ(connect.Answer(Plain(ExpectedServerAddressRequest(21))).size(), 1u);
  EXPECT_EQ(chosen, 21);
  DemoRequestReader boreal = Reader(DemoRequestReader::Role::kGameServer);
  EXPECT_TRUE(has(enter(boreal), MakeCustomOptionConfigFrame(2, 0x40)));
  EXPECT_EQ(chat(boreal, "/rerolljewel 2"),
            std::vector<Bytes>{MakeChatAnswer("Lapidador", "A joia de reroll vale para itens de 1 estrela.")});
  EXPECT_NE(log_.find("reroll jewel choice 2 by stars: items with 1 star\n"), std::string::npos) << log_;

  // The top bar's switch to Aurora's second room; the client comes back on a new connection.
  EXPECT_EQ(boreal.Answer(Plain(MakeFilteredRequestFrame({0xF3, network::kSubRoomSwitch, 1, 0}))).size(), 2u);
  EXPECT_EQ(chosen, 1);
  DemoRequestReader aurora = Reader(DemoRequestReader::Role::kGameServer);
  EXPECT_TRUE(has(enter(aurora), MakeCustomOptionConfigFrame(2, 0)));
  EXPECT_EQ(chat(aurora, "/rerolljewel 2"),
            std::vector<Bytes>{MakeChatAnswer("Lapidador", "A joia de reroll vale para itens da categoria T2.")});
  EXPECT_NE(log_.find("reroll jewel choice 2 by category: category T2\n"), std::string::npos) << log_;
}

// Halvard joins in the imperial fort: the join map sets him on the fort's
// arrival cell, the fort greets him, and its gate and guards stand around,
// not the valley's crowd nor its boss board.
class DemoFortJoinTest : public DemoWorldTest {
 protected:
  void BeforeEntry() override {
    // The reader holds the data by reference: the account's first character joins world 69.
    data_.accounts[0].joinWorlds[0] = kSampleFortWorld;
  }
};

TEST_F(DemoFortJoinTest, TheFortGreetsTheHeroWithItsOwnDwellers) {
  const SamplePlace& fort = *FindSamplePlace(4);
  const auto has = [&](const Bytes& frame) { return std::find(entry_.begin(), entry_.end(), frame) != entry_.end(); };
  EXPECT_TRUE(has(MakeNoticeFrame(0, "Bem-vindo à Fortaleza Imperial, Halvard!")));
  EXPECT_FALSE(has(MakeNoticeFrame(0, "Bem-vindo ao Vale das Folhas, Halvard!")));
  std::vector<uint16_t> keys;
  for (const Bytes& frame : entry_)
    for (const SeenRecord& record : ReadMonsterViewport(frame)) keys.push_back(record.key);
  std::vector<uint16_t> expected;
  for (const SamplePlaceMonster& m : fort.monsters) expected.push_back(m.key);
  EXPECT_EQ(keys, expected) << "only the fort's gate and guards";
  int joins = 0;
  for (const Bytes& frame : entry_)
    if (frame.size() > 6 && frame[0] == 0xC1 && frame[2] == 0xF3 && frame[3] == 0x03) {
      ++joins;
      EXPECT_EQ(frame[4], fort.x);
      EXPECT_EQ(frame[5], fort.y);
      EXPECT_EQ(frame[6], kSampleFortWorld);
    }
  EXPECT_EQ(joins, 1) << "one join map answer";
  EXPECT_TRUE(Logged("viewport: the 3 dwellers of world 69 (Fortaleza Imperial) around 168,22")) << log_;
}

// A command line is answered in the hero's own chat and never spoken: the
// points box's stat commands spend the hero's own free points (his build's
// at the entry) and the stat points answer carries the new numbers beside
// his own maxima, more points than are free are refused, any other command
// is named unknown.
TEST_F(DemoWorldTest, ACommandLineIsAnsweredAndNeverEchoedAsSpeech) {
  const DemoHeroBuild halvard = DemoRosterHeroBuild("Halvard");
  ASSERT_GT(halvard.points, 2u);
  // The maxima the knight's statistics give at his level (his energy moves his mana).
  const auto maxima = [&halvard](uint32_t strength, uint32_t energy) {
    std::array<uint32_t, 5> stats = halvard.stats;
    stats[0] = strength, stats[3] = energy;
    return test::DemoHeroMaximaOf(kDemoRoster[0].level, kDemoRoster[0].packedClass, stats);
  };
  const auto statPoints = [&](uint32_t points, uint32_t strength, uint32_t energy) {
    test::HeroStatPoints answer;
    answer.points = points;
    const test::DemoHeroMaxima m = maxima(strength, energy);
    answer.maxima[0] = m.life, answer.maxima[1] = m.mana, answer.maxima[2] = m.shield, answer.maxima[3] = m.ag;
    for (int i = 0; i < 5; ++i) answer.stats[i] = halvard.stats[i];
    answer.stats[0] = strength, answer.stats[3] = energy;
    return test::MakeStatPointsFrame(answer);
  };
  // Added points also bring the sheet's damage and defence the server works out from them (his life at the
  // entry's full, his mana as it was within the new maximum).
  const auto sheet = [&](uint32_t strength, uint32_t energy) {
    std::array<uint32_t, 5> stats = halvard.stats;
    stats[0] = strength, stats[3] = energy;
    const DemoSheetFigures f = DemoHeroSheetFigures(0x10, stats, DemoHeroInventory("Halvard"));
    const test::DemoHeroMaxima m = maxima(strength, energy);
    return test::MakeHeroSheetValuesFrame(f.damageMin, f.damageMax, f.defense, halvard.maxLife, halvard.maxMana,
                                          m.life, m.mana, m.shield, m.ag);
  };
  struct Case {
    std::string line;
    std::vector<Bytes> answers;
    std::string logged;
  };
  const uint32_t strength = halvard.stats[0], energy = halvard.stats[3], left = halvard.points - 2;
  const auto n = [](uint32_t value) { return std::to_string(value); };
  // In order: each case spends what the ones before left.
  const Case cases[] = {
      {"/forca 2", {MakeNoticeFrame(1, "2 pontos somados a For\xC3\xA7" "a."), statPoints(left, strength + 2, energy), sheet(strength + 2, energy)},
       "chat command from Halvard: /forca 2: 2 points to forca, now " + n(strength + 2) + " with " + n(left) + " free"},
      {"/energia " + n(left + 1), {MakeNoticeFrame(1, "Pontos livres insuficientes: " + n(left) + ".")},
       "chat command from Halvard: /energia " + n(left + 1) + ": refused, " + n(left) + " free points"},
      {"/energia 1", {MakeNoticeFrame(1, "1 ponto somado a Energia."), statPoints(left - 1, strength + 2, energy + 1),
        sheet(strength + 2, energy + 1)},
       "chat command from Halvard: /energia 1: 1 points to energia, now " + n(energy + 1) + " with " + n(left - 1) +
           " free"},
      {"/energia " + n(left - 1), {MakeNoticeFrame(1, n(left - 1) + " pontos somados a Energia."),
        statPoints(0, strength + 2, energy + left), sheet(strength + 2, energy + left)},
       "chat command from Halvard: /energia " + n(left - 1) + ": " + n(left - 1) + " points to energia, now " +
           n(energy + left) + " with 0 free"},
      {"/forca 1", {MakeNoticeFrame(1, "Pontos livres insuficientes: 0.")},
       "chat command from Halvard: /forca 1: refused, 0 free points"},
      {"/forca", {MakeNoticeFrame(1, "Use /forca <pontos>.")}, "chat command from Halvard: /forca: refused, no number of points"},
      {"/forca muitos", {MakeNoticeFrame(1, "Use /forca <pontos>.")},
       "chat command from Halvard: /forca muitos: refused, no number of points"},
      {"/voar alto", {MakeNoticeFrame(1, "O comando /voar não existe neste servidor.")},
       "chat command from Halvard: /voar alto: no such command here"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(Ask(ChatRequestBody("Halvard", c.line)), c.answers);
    EXPECT_TRUE(Logged(c.logged)) << log_;
  }
  EXPECT_EQ(log_.find("chat from Halvard: /"), std::string::npos) << "no command went out as speech\n" << log_;
  // A new entry gives the hero his own points and statistics again, as his entry frames say.
  entry_ = Ask(JoinMapBody("Halvard"));
  EXPECT_EQ(Ask(ChatRequestBody("Halvard", "/forca " + n(halvard.points))),
            (std::vector<Bytes>{MakeNoticeFrame(1, n(halvard.points) + " pontos somados a For\xC3\xA7" "a."),
                                statPoints(0, strength + halvard.points, energy), sheet(strength + halvard.points, energy)}));
}

// Points on vitality or energy raise the hero's maximum life or mana: the
// stat points answer carries the maxima his new statistics give, the server
// keeps them and the worked-out values that follow
// carry them too, with the magic range the energy gives a caster; every
// roster hero's class, the wizard's magic line among them.
TEST_F(DemoWorldTest, AddedVitalityAndEnergyRaiseTheMaximaTheAnswerAndTheSheetCarry) {
  const auto le32 = [](const Bytes& f, size_t at) {
    return static_cast<uint32_t>(f[at] | f[at + 1] << 8 | f[at + 2] << 16 | static_cast<uint32_t>(f[at + 3]) << 24);
  };
  const auto frameOf = [](const std::vector<Bytes>& answers, uint8_t sub, size_t size) -> const Bytes* {
    for (const Bytes& f : answers)
      if (f.size() == size && f[0] == 0xC1 && f[2] == 0xF3 && f[3] == sub) return &f;
    return nullptr;
  };
  for (const DemoRosterHero& hero : kDemoRoster) {
    SCOPED_TRACE(hero.name);
    entry_ = Ask(JoinMapBody(hero.name));
    const DemoHeroBuild build = DemoRosterHeroBuild(hero.name);
    ASSERT_GE(build.points, 4u);
    std::array<uint32_t, 5> stats = build.stats;
    const struct {
      const char* line;
      int stat;
    } steps[] = {{"/energia 3", 3}, {"/vitalidade 1", 2}};
    for (const auto& step : steps) {
      SCOPED_TRACE(step.line);
      stats[step.stat] += std::stoul(std::string(step.line).substr(std::string(step.line).find(' ') + 1));
      const test::DemoHeroMaxima m = test::DemoHeroMaximaOf(hero.level, hero.packedClass, stats);
      const std::vector<Bytes> answers = Ask(ChatRequestBody(hero.name, step.line));
      const Bytes* points = frameOf(answers, 0x06, 48);
      const Bytes* sheet = frameOf(answers, 0xE1, 172);
      ASSERT_NE(points, nullptr) << "no stat points answer";
      ASSERT_NE(sheet, nullptr) << "no worked-out values after the points";
      EXPECT_EQ(le32(*points, 12), m.life);
      EXPECT_EQ(le32(*points, 16), m.mana);
      EXPECT_EQ(le32(*sheet, 8), m.life) << "the worked-out maximum life";
      EXPECT_EQ(le32(*sheet, 16), m.mana) << "the worked-out maximum mana";
      const DemoSheetFigures f = DemoHeroSheetFigures(hero.packedClass, stats, DemoHeroInventory(hero.name));
      EXPECT_EQ(static_cast<int32_t>(le32(*sheet, 64)), f.magicMin);
      EXPECT_EQ(static_cast<int32_t>(le32(*sheet, 68)), f.magicMax);
    }
    const test::DemoHeroMaxima before = test::DemoHeroMaximaOf(hero.level, hero.packedClass, build.stats);
    const test::DemoHeroMaxima after = test::DemoHeroMaximaOf(hero.level, hero.packedClass, stats);
    EXPECT_GT(after.mana, before.mana) << "three energy did not raise the mana";
    EXPECT_GT(after.life, before.life) << "one vitality did not raise the life";
    EXPECT_TRUE(Logged("maxima of " + std::string(hero.name) + ": life " + std::to_string(after.life) + ", mana " +
                       std::to_string(after.mana)))
        << log_;
    // A wizard's energy is her magic: the sheet's magic line is no longer empty.
    const DemoSheetFigures f = DemoHeroSheetFigures(hero.packedClass, stats, DemoHeroInventory(hero.name));
    EXPECT_EQ(f.magicMax > 0, (hero.packedClass >> 4) == 0) << "only the wizard of the roster casts";
  }
}

// A character switch brings the sheet's damage and defence of the hero now
// entered: each roster hero's come from his own class, statistics and gear,
// and the knight, the wizard and the two elves do not all show the same.
TEST_F(DemoWorldTest, EachHeroEntersWithTheSheetFiguresOfHisClassStatsAndGear) {
  const auto le32 = [](const Bytes& f, size_t at) {
    return static_cast<int32_t>(f[at] | f[at + 1] << 8 | f[at + 2] << 16 | static_cast<uint32_t>(f[at + 3]) << 24);
  };
  std::vector<std::array<int32_t, 3>> shown;
  for (const DemoRosterHero& hero : kDemoRoster) {
    SCOPED_TRACE(hero.name);
    entry_ = Ask(JoinMapBody(hero.name));
    const auto worked = std::find_if(entry_.begin(), entry_.end(), [](const Bytes& f) {
      return f.size() == 172 && f[0] == 0xC1 && f[2] == 0xF3 && f[3] == 0xE1;
    });
    ASSERT_NE(worked, entry_.end()) << "the entry sends no worked-out values";
    const DemoSheetFigures f =
        DemoHeroSheetFigures(hero.packedClass, DemoRosterHeroBuild(hero.name).stats, DemoHeroInventory(hero.name));
    EXPECT_EQ(le32(*worked, 56), f.damageMin);
    EXPECT_EQ(le32(*worked, 60), f.damageMax);
    EXPECT_EQ(le32(*worked, 128), f.defense);
    EXPECT_GT(f.damageMax, 0);
    shown.push_back({le32(*worked, 56), le32(*worked, 60), le32(*worked, 128)});
  }
  std::sort(shown.begin(), shown.end());
  EXPECT_GE(std::unique(shown.begin(), shown.end()) - shown.begin(), 3) << "the heroes enter with the same figures";
}

// A hero's blow is a roll of the damage range his sheet shows, less the
// defence of the monster's record: every roster hero strikes within his own
// range (the elf master's first blow fells a monster outright), the knight's
// blows differ from blow to blow, and the blow's damage is what the life bar
// loses and the server's line names.
TEST_F(DemoWorldTest, EachHerosBlowComesFromTheDamageRangeHisSheetShows) {
  const int defense = SampleMonsterRecordOf(kMonsters[0].type).defense;
  ASSERT_GT(defense, 0) << "the valley's monster record has a defence";
  for (const DemoRosterHero& hero : kDemoRoster) {
    SCOPED_TRACE(hero.name);
    entry_ = Ask(JoinMapBody(hero.name));
    const DemoSheetFigures f =
        DemoHeroSheetFigures(hero.packedClass, DemoRosterHeroBuild(hero.name).stats, DemoHeroInventory(hero.name));
    const std::vector<Bytes> answers = Attack(kMonsters[2].key);
    const int damage = DamageAmong(answers, kMonsters[2].key);
    ASSERT_GT(damage, 0) << log_;
    EXPECT_TRUE(Logged("monster " + std::to_string(kMonsters[2].key) + " hit for " + std::to_string(damage) + ", life " +
                       std::to_string(kMonsterLife - damage)))
        << log_;
    if (f.damageMin - defense >= kMonsterLife) {
      EXPECT_EQ(damage, kMonsterLife) << "a blow above the monster's life takes all of it";
    } else {
      EXPECT_GE(damage, f.damageMin - defense);
      EXPECT_LE(damage, std::min(f.damageMax - defense, kMonsterLife));
    }
  }
  // The knight's blows on fresh monsters are rolls, not one figure.
  entry_ = Ask(JoinMapBody("Halvard"));
  std::set<int> blows;
  for (const Dweller& target : kMonsters) blows.insert(DamageAmong(Attack(target.key), target.key));
  EXPECT_GE(blows.size(), 2u) << "every blow does the same";
}

// The client acts on a duel command and then sends its line: the line after
// the command's request is answered by that request, a line alone gets one
// notice, and no duel command is ever named unknown.
TEST_F(DemoWorldTest, ADuelCommandsLineGetsOneAnswer) {
  Bytes challenge{0xAA, 0x01, kDemoRivalKey >> 8, kDemoRivalKey & 0xFF};
  for (size_t k = 0; k < 10; ++k) challenge.push_back(k < 5 ? static_cast<uint8_t>(kDemoRivalName[k]) : 0);
  struct Case {
    const char* what;
    std::optional<Bytes> request;  // sent by the client before the line
    const char* line;
    std::vector<Bytes> answers;  // to the line
    const char* logged;
  };
  const Case cases[] = {
      {"a challenge with nobody beside the hero", std::nullopt, "/duelstart",
       {MakeNoticeFrame(1, "Ninguém ao seu lado para o duelo: fique a uma casa do adversário.")},
       "duel start line of Halvard: nobody beside the hero to challenge"},
      {"a challenge of Rival", challenge, "/duelstart", {}, "duel start line of Halvard: answered by its request"},
      {"the sample's word during the duel", std::nullopt, "/duelo", {}, "duel start line of Halvard: already in a duel"},
      {"the end of the duel", Bytes{0xAA, 0x03}, "/DUELEND", {}, "duel end line of Halvard: answered by its request"},
      {"an end with no duel", std::nullopt, "/fimduelo", {MakeNoticeFrame(1, "Nenhum duelo em andamento.")},
       "duel end line of Halvard: no duel to end"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.request) {
      EXPECT_FALSE(Ask(*c.request).empty()) << "the request is answered";
    }
    EXPECT_EQ(Ask(ChatRequestBody("Halvard", c.line)), c.answers);
    EXPECT_TRUE(Logged(c.logged)) << log_;
  }
  EXPECT_EQ(log_.find("no such command here"), std::string::npos) << log_;
}

TEST_F(DemoWorldTest, AChatLineComesBackAsTheHerosChat) {
  EXPECT_EQ(Ask(ChatRequestBody("Halvard", "hello there")),
            std::vector<Bytes>{MakeChatAnswer("Halvard", "hello there")});
  EXPECT_TRUE(Logged("chat from Halvard: hello there")) << log_;
  // A line break stays in the echo but not in the log's one line.
  EXPECT_EQ(Ask(ChatRequestBody("Halvard", "two\nlines")), std::vector<Bytes>{MakeChatAnswer("Halvard", "two\nlines")});
  EXPECT_TRUE(Logged("chat from Halvard: two?lines")) << log_;
  // The longest line the client sends has no terminator; the echo keeps its 180 bytes.
  const std::string longLine(200, 'x');
  EXPECT_EQ(Ask(ChatRequestBody("Halvard", longLine)), std::vector<Bytes>{MakeChatAnswer("Halvard", longLine)});
}

TEST_F(DemoWorldTest, AWhisperToAnAbsentNameIsNotDelivered) {
  Bytes toNobody = ChatRequestBody("Nobody", "psst");
  toNobody[0] = 0x02;
  EXPECT_EQ(Ask(toNobody), std::vector<Bytes>{MakeC1Frame(0x0C, {0x00})});
  EXPECT_TRUE(Logged("whisper to Nobody: nobody of that name")) << log_;
  Bytes toSelf = ChatRequestBody("Halvard", "note");
  toSelf[0] = 0x02;
  Bytes echo = MakeChatAnswer("Halvard", "note");
  echo[2] = 0x02;
  EXPECT_EQ(Ask(toSelf), std::vector<Bytes>{echo});
}

// The smith asks and pays what the item price rules give over the sample
// table (each amount worked out by hand from them), its list carries each
// ware's price, and every deal moves the one copy of the hero's money and bag.
TEST_F(DemoWorldTest, TheSmithsShopAsksAndPaysTheItemPricesOfTheSampleTable) {
  std::vector<NpcShopWare> wares = SampleNpcShopWares();
  // Three potions of value 10 (3 × 83 / 10 × 10); the orb's fixed 810,000;
  // the sword at +1, B 3 + 6: (49 × 81 / 8 + 100) × 0.8 = 476; the shield,
  // B 8: 387; the boots, B 7, group 11 (no one-hand cut): 387; each rounded to tens.
  const uint32_t asked[] = {240, 810000, 470, 380, 380};
  for (size_t i = 0; i < wares.size(); ++i) wares[i].price = asked[i];
  // The first talk is also the pinned quest's "Falar com o ferreiro": its
  // count goes 1/1 as a kill's does; a second talk only opens the shop.
  EXPECT_EQ(Ask({0x30, kSmith.key >> 8, kSmith.key & 0xFF}),
            (std::vector<Bytes>{MakeTalkNpcAnswer(0), MakeNpcShopList(0, 0, wares),
                                MakeQuestProgressFrame(kDemoPinnedQuest, 1, 1, 1, 1)}));
  EXPECT_TRUE(Logged("talk to the smith: the shop opens with 5 wares")) << log_;
  EXPECT_TRUE(Logged("quest 301: Falar com o ferreiro 1/1")) << log_;
  EXPECT_EQ(Ask({0x30, kSmith.key >> 8, kSmith.key & 0xFF}),
            (std::vector<Bytes>{MakeTalkNpcAnswer(0), MakeNpcShopList(0, 0, wares)}));
  EXPECT_TRUE(Ask({0x30, 0x00, 0x01}).empty()) << "nobody else keeps a shop";

  struct Deal {
    const char* name;
    Bytes request;
    int64_t change;      // of the hero's money
    const char* logged;  // the server's line
  };
  // Bought wares go to the first main-grid place their cells fit (the shield
  // at +1 holds 30, 31, 38, 39; the mana potions 26; the bought shield 24,
  // 25, 32, 33; the sword 28, 36, 44).
  const Deal deals[] = {
      {"a ware: the shield", {0x32, 3}, -380, "bought shop cell 3 for 380 zen into position 24; money 124620"},
      {"a stack: three potions", {0x32, 0}, -240, "bought shop cell 0 for 240 zen into position 27"},
      {"a +1 item: the sword in a column", {0x32, 2}, -470, "bought shop cell 2 for 470 zen into position 28"},
      {"the boots in two columns", {0x32, 5}, -380, "bought shop cell 5 for 380 zen into position 34"},
      {"more than the hero holds", {0x32, 1}, 0, "a purchase refused: not enough money"},
      {"an empty shop cell", {0x32, 7}, 0, "a purchase of shop cell 7: nothing there"},
      // A third of the shield's 696, 232, less its wear (50 of 51): 230.
      {"a sale of the bag's shield at +1", {0x33, 30}, 230, "sold position 30 for 230 zen"},
      // Twelve potions: 12 × 80 = 960, a third in tens.
      {"a sale of a stack: twelve potions", {0x33, 22}, 320, "sold position 22 for 320 zen"},
      // The sword at +1 of 30 of 31: a third of 476, 158, less 3 for its wear, in tens.
      {"the bought sword back", {0x33, 28}, 150, "sold position 28 for 150 zen"},
      {"sold already", {0x33, 28}, 0, "a sale of position 28: nothing there"},
  };
  uint64_t money = kHeroMoney;
  for (const Deal& deal : deals) {
    const std::vector<Bytes> answers = Ask(deal.request);
    money = static_cast<uint64_t>(static_cast<int64_t>(money) + deal.change);
    ASSERT_FALSE(answers.empty()) << deal.name;
    if (deal.request[0] == 0x33) {
      EXPECT_EQ(answers.back(), MakeSellAnswer(deal.change != 0 ? 1 : 0, money)) << deal.name;
    } else if (deal.change != 0) {
      EXPECT_EQ(answers.back(), MakeMoneyPickUpAnswer(money)) << deal.name;
    } else {
      EXPECT_EQ(answers, std::vector<Bytes>{MakeBuyAnswer(0xFF, {})}) << deal.name;
    }
    EXPECT_NE(log_.find(deal.logged), std::string::npos) << deal.name << "\n" << log_;
  }
  // The server's state line after the last deal: the money and the bought
  // items in their places, then the twenty soul jewels of the extension page.
  const uint32_t full = DemoRosterHeroBuild("Halvard").maxLife;
  std::string state = "hero state: zen 124230; life " + std::to_string(full) + "/" + std::to_string(full) + "; bag 23:7181+0/5 24:3076+0/30 26:7172+0/8 27:7168+0/3 34:5634+0/30 "
                      "61:6658+0/255 68:6600+0/255 69:6784+0/254 76:7181+0/1 77:7181+0/1 78:7181+0/1 79:7181+0/1 80:7181+0/1 "
                      "81:7181+0/1 82:7181+0/1 83:7181+0/1 84:7181+0/1 85:7181+0/1 86:7168+0/3";
  for (int position = 87; position <= 106; ++position) state += " " + std::to_string(position) + ":7182+0/1";
  EXPECT_TRUE(Logged(state)) << log_;
  EXPECT_TRUE(Ask({0x31}).empty());
  EXPECT_TRUE(Logged("the shop is closed")) << log_;
}

// The shop, the vault and the pick-ups move one copy of the hero's money:
// the vault shows what the purchase left, and coins add to it.
TEST_F(DemoWorldTest, TheShopTheVaultAndThePickUpsShareTheHerosMoney) {
  Ask({0x32, 3});  // the shield, 380
  const Bytes talk{0x30, static_cast<uint8_t>(kVaultKeeper.key >> 8), static_cast<uint8_t>(kVaultKeeper.key & 0xFF)};
  const std::vector<Bytes> vault = Ask(talk);
  ASSERT_EQ(vault.size(), 4u);
  EXPECT_EQ(vault[2], MakeStorageGoldAnswer(1, kVaultStartMoney, kHeroMoney - 380)) << "the vault shows the hero's money";
  Kill(kMonsters[0].key);
  const std::vector<Bytes> picked =
      Ask({0x22, static_cast<uint8_t>(kFirstCoinKey >> 8), static_cast<uint8_t>(kFirstCoinKey & 0xFF)});
  EXPECT_EQ(picked.back(), MakeMoneyPickUpAnswer(kHeroMoney - 380 + kCoinValue));
  // A bought potion pile can be drunk: the use finds it where the purchase put it.
  Ask({0x32, 0});
  EXPECT_FALSE(Ask({0x26, 27, 0xFF, 0}).empty());
  EXPECT_TRUE(Logged("item use 27: life " + std::to_string(DemoRosterHeroBuild("Halvard").maxLife) + ", 2 left")) << log_;
}

TEST_F(DemoWorldTest, TheSecondExtensionPageIsBoughtOnceForTheCountTheServerKnows) {
  const auto answer = [](uint8_t owned, uint32_t price) {
    return std::vector<Bytes>{MakeC1Frame(0x4E, {0x1A, owned, 0, 0, 0, static_cast<uint8_t>(price), static_cast<uint8_t>(price >> 8),
                                                 static_cast<uint8_t>(price >> 16), static_cast<uint8_t>(price >> 24)})};
  };
  EXPECT_EQ(Ask({0x35, 0}), answer(1, kDemoExtensionPrice)) << "the client counts one page owned, not none";
  EXPECT_TRUE(Logged("inventory extension purchase refused (1 of 2 pages owned)")) << log_;
  EXPECT_EQ(Ask({0x35, 1}), answer(2, 0)) << "both pages owned, nothing more for sale";
  EXPECT_TRUE(Logged("inventory extension bought: 2 pages owned")) << log_;
  EXPECT_EQ(Ask({0x35, 2}), answer(2, 0)) << "every allowed page is owned";
  EXPECT_EQ(Ask({0x35}), answer(2, 0)) << "a request without its count";
}

TEST_F(DemoWorldTest, AHeroWalkIsAnsweredAndLogged) {
  EXPECT_EQ(reader_.Answer(Plain(MakeFilteredMoveRequest(130, 120, 3, {3, 3}))),
            std::vector<Bytes>{MakeMoveAnswer(kHeroKey, 132, 120, 3)});
  EXPECT_TRUE(Logged("hero walks to 132,120")) << log_;
}

TEST_F(DemoWorldTest, TheSkillDetailOfTheSpellsIsAnsweredAndLogged) {
  const std::vector<Bytes> answers = reader_.Answer(Plain(MakeFilteredRequestFrame({0xF3, 0xDC, 2, 0})));
  ASSERT_EQ(answers.size(), 1u);
  const Bytes& frame = answers[0];
  ASSERT_GE(frame.size(), 8u);
  EXPECT_EQ((Bytes{frame[0], frame[3], frame[4], frame[5], frame[6], frame[7]}), (Bytes{0xC2, 0xF3, 0xDC, 2, 0, 12}))
      << "Bola de fogo's twelve entries";
  EXPECT_EQ((frame[1] << 8 | frame[2]), static_cast<int>(frame.size()));
  EXPECT_EQ(frame[8], 1) << "the title first";
  EXPECT_TRUE(Logged("skill detail 2 sent")) << log_;
  const std::vector<Bytes> other = reader_.Answer(Plain(MakeFilteredRequestFrame({0xF3, 0xDC, 9, 0})));
  ASSERT_EQ(other.size(), 1u);
  EXPECT_EQ(other[0].size(), 8u) << "another skill: no entries";
  log_.clear();
  EXPECT_TRUE(reader_.Answer(Plain(MakeFilteredRequestFrame({0xF3, 0xDC, 2}))).empty());
  EXPECT_TRUE(Logged("a skill detail request ignored")) << log_;
}

TEST_F(DemoWorldTest, RequestsThatDoNotFitAreLoggedAndIgnored) {
  const struct {
    const char* name;
    Bytes frame;
    const char* line;
  } cases[] = {
      {"an attack cut short", MakeFilteredRequestFrame({0x11, 0x03}), "an attack request that does not fit: ignored"},
      {"an attack with a byte too many", MakeFilteredRequestFrame({0x11, 0x03, 0xE9, 120, 3, 0}),
       "an attack request that does not fit: ignored"},
      {"an attack on the smith", MakeFilteredAttackRequest(kSmith.key, 3), "attack on the smith: ignored"},
      {"an attack on nobody", MakeFilteredAttackRequest(4242, 3), "attack on key 4242: no monster"},
      {"a chat line without a text", MakeFilteredRequestFrame(ChatRequestBody("Halvard", "")),
       "a chat request without a text: ignored"},
      {"a chat line cut inside the name", MakeFilteredRequestFrame({0x00, 'H', 'a'}),
       "a chat request without a text: ignored"},
      {"a move request cut short", MakeFilteredRequestFrame({0xD4, 130}), "a move request that does not fit: ignored"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log_.clear();
    EXPECT_TRUE(reader_.Answer(Plain(c.frame)).empty());
    EXPECT_TRUE(Logged(c.line)) << log_;
  }
  // The connection goes on answering.
  ExpectBlow(Attack(kMonsters[1].key), kMonsters[1], kMonsterLife);
}

TEST_F(DemoRequestReaderTest, BlowsAndChatBeforeTheWorldEntryAreIgnored) {
  DemoRequestReader reader = Reader(DemoRequestReader::Role::kGameServer);
  ASSERT_EQ(reader.Answer(MakeDecipheredLoginRequest("demo", "demo")).size(), 1u);
  EXPECT_TRUE(reader.Answer(Plain(MakeFilteredAttackRequest(kMonsters[0].key, 3))).empty());
  EXPECT_TRUE(reader.Answer(Plain(MakeFilteredRequestFrame(ChatRequestBody("Halvard", "hi")))).empty());
  EXPECT_TRUE(reader.Answer(Plain(MakeFilteredRequestFrame({0x30, kSmith.key >> 8, kSmith.key & 0xFF}))).empty());
  EXPECT_TRUE(reader.Tick(60000).empty());
  EXPECT_NE(log_.find("an attack before the world entry: ignored"), std::string::npos) << log_;
  EXPECT_NE(log_.find("a chat line before the world entry: ignored"), std::string::npos) << log_;
  EXPECT_NE(log_.find("a shop request before the world entry: ignored"), std::string::npos) << log_;
}

// What a character saved comes back on its next entry, through a new
// connection; another character, and a block that does not fit, change nothing.
TEST_F(DemoRequestReaderTest, ASavedOptionBlockComesBackWhenTheCharacterEntersAgain) {
  DemoSavedOptions store;
  const auto join = [](const std::string& name) {
    Bytes body{0xF3, 0x03};
    for (size_t k = 0; k < 10; ++k) body.push_back(k < name.size() ? static_cast<uint8_t>(name[k]) : 0);
    return body;
  };
  const auto optionFrameOf = [](const std::vector<Bytes>& answers) {
    for (const Bytes& frame : answers)
      if (frame.size() >= 4 && frame[0] == 0xC1 && frame[2] == 0xF3 && frame[3] == 0x30) return frame;
    return Bytes{};
  };
  std::array<uint8_t, 30> block{};
  for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<uint8_t>(0x40 + i);
  Bytes save{0xF3, 0x30};
  save.insert(save.end(), block.begin(), block.end());
  Bytes shortSave = save;
  shortSave.pop_back();
  const std::string second = data_.accounts[0].characters[1].name;
  const Bytes sample = optionFrameOf(MakeHeroEntryFrames());
  ASSERT_FALSE(sample.empty());
  {
    DemoRequestReader reader = Reader(DemoRequestReader::Role::kGameServer);
    reader.KeepOptionsIn(&store);
    const auto ask = [&](const Bytes& body) { return reader.Answer(Plain(MakeFilteredRequestFrame(body))); };
    ASSERT_EQ(reader.Answer(MakeDecipheredLoginRequest("demo", "demo")).size(), 1u);
    EXPECT_TRUE(ask(save).empty());
    EXPECT_NE(log_.find("an option block before the world entry: ignored"), std::string::npos) << log_;
    EXPECT_EQ(optionFrameOf(ask(join("Halvard"))), sample) << "nothing saved yet";
    EXPECT_TRUE(ask(shortSave).empty());
    EXPECT_NE(log_.find("an option block that does not fit: ignored"), std::string::npos) << log_;
    EXPECT_TRUE(ask(save).empty());
    EXPECT_NE(log_.find("options of Halvard kept"), std::string::npos) << log_;
  }
  DemoRequestReader again = Reader(DemoRequestReader::Role::kGameServer);
  again.KeepOptionsIn(&store);
  const auto ask = [&](const Bytes& body) { return again.Answer(Plain(MakeFilteredRequestFrame(body))); };
  ASSERT_EQ(again.Answer(MakeDecipheredLoginRequest("demo", "demo")).size(), 1u);
  // The second character is the spell hero: the sample's block with its spells on keys 1 and 2.
  Bytes spellSample = sample;
  const Bytes spellKeys{0, 1, 0, 2, 0xFF, 0xFF};
  std::copy(spellKeys.begin(), spellKeys.end(), spellSample.begin() + 6);
  EXPECT_EQ(optionFrameOf(ask(join(second))), spellSample) << "another character keeps the sample's";
  EXPECT_EQ(optionFrameOf(ask(join("Halvard"))), MakeOptionDataFrame(block));
  EXPECT_NE(log_.find("options of Halvard sent back"), std::string::npos) << log_;
}

// The helper's block: a first entry brings the demo's (the sword's skill), a
// saved one (a long filtered frame) comes back on the next entry through a
// new connection, and the toggle is answered with the start or the stop.
TEST_F(DemoRequestReaderTest, TheHelpersBlockIsKeptAndItsToggleAnswered) {
  DemoHelperBlocks store;
  const auto join = [](const std::string& name) {
    Bytes body{0xF3, 0x03};
    for (size_t k = 0; k < 10; ++k) body.push_back(k < name.size() ? static_cast<uint8_t>(name[k]) : 0);
    return body;
  };
  const auto helperFrameOf = [](const std::vector<Bytes>& answers) {
    for (const Bytes& frame : answers)
      if (frame.size() >= 4 && frame[0] == 0xC2 && frame[3] == 0xAE) return frame;
    return Bytes{};
  };
  test::HelperBlockFields demo;
  demo.basicSkill = 20;
  test::HelperBlock saved{};
  saved[0] = 1;
  saved[1] = 0x23;
  saved[200] = 0x5A;
  Bytes save{0xAE, 0x00};
  save.insert(save.end(), saved.begin(), saved.end());
  {
    DemoRequestReader reader = Reader(DemoRequestReader::Role::kGameServer);
    reader.KeepHelperBlocksIn(&store);
    ASSERT_EQ(reader.Answer(MakeDecipheredLoginRequest("demo", "demo")).size(), 1u);
    EXPECT_TRUE(reader.Answer(Plain(MakeFilteredRequestFrame({0xBF, 0x51, 0x00}))).empty()) << "not in the world yet";
    EXPECT_EQ(helperFrameOf(reader.Answer(Plain(MakeFilteredRequestFrame(join("Halvard"))))),
              test::MakeHelperSettingsFrame(0, test::MakeHelperBlock(demo)));
    EXPECT_EQ(reader.Answer(Plain(MakeFilteredRequestFrame({0xBF, 0x51, 0x00}))),
              (std::vector<Bytes>{test::MakeHelperStartAnswer(0, 0, 0)}));
    EXPECT_EQ(reader.Answer(Plain(MakeFilteredRequestFrame({0xBF, 0x51, 0x01}))),
              (std::vector<Bytes>{test::MakeHelperStartAnswer(0, 0, 1)}));
    EXPECT_TRUE(reader.Answer(Plain(MakeFilteredRequestFrame({0xBF, 0x51, 0x07}))).empty());
    EXPECT_NE(log_.find("a helper toggle that does not fit: ignored"), std::string::npos) << log_;
    EXPECT_TRUE(reader.Answer(Plain(MakeFilteredRequestFrame({0xAE, 0x00, 0x01}))).empty());
    EXPECT_NE(log_.find("a helper settings block that does not fit: ignored"), std::string::npos) << log_;
    EXPECT_TRUE(reader.Answer(Plain(MakeFilteredLongRequestFrame(save))).empty());
    EXPECT_NE(log_.find("helper settings of demo/Halvard kept"), std::string::npos) << log_;
  }
  DemoRequestReader again = Reader(DemoRequestReader::Role::kGameServer);
  again.KeepHelperBlocksIn(&store);
  ASSERT_EQ(again.Answer(MakeDecipheredLoginRequest("demo", "demo")).size(), 1u);
  EXPECT_EQ(helperFrameOf(again.Answer(Plain(MakeFilteredRequestFrame(join("Halvard"))))),
            test::MakeHelperSettingsFrame(0, saved));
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
  // The next count frames the server sends, within the time given.
  std::vector<PeerFrame> Receive(size_t count, bool scrambled,
                                 std::chrono::milliseconds within = std::chrono::seconds(2)) {
    std::vector<PeerFrame> frames;
    const auto until = std::chrono::steady_clock::now() + within;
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

TEST_F(DemoServerSocketTest, AHeroInTheWorldSeesTheMonstersAndThenTheirWalks) {
  ClientSocket game(server_->GamePort());
  ASSERT_TRUE(game.Connected());
  ASSERT_EQ(game.Receive(1, true).size(), 1u);
  const PeerFrame login = MakeDecipheredLoginRequest("demo", "demo");
  game.Send(EncipherFrame(TestPeerCipherKeys(), MakeC1Frame(login.body[0], Bytes(login.body.begin() + 1, login.body.end())), 0),
            true);
  ASSERT_EQ(game.Receive(1, true).size(), 1u);
  game.Send(MakeFilteredRequestFrame({0xF3, 0x03, 'H', 'a', 'l', 'v', 'a', 'r', 'd', 0, 0, 0}), true);
  // The entry, the extension pages, the list, the master skills, the buff and the statistics, the worn boots,
  // the map's spots, the helper's block, the quest, the quest book, the jewel bank, the season pass and the
  // season pass window's season, the party finder's limits, the daily reward, the soul points, the resets, the custom option record, the Gear Score and the worked-out values, the mount state and the item announcement, the
  // welcome notice, the viewport, the lives of its monsters and the boss board.
  const size_t entryFrames =
      1 + MakeHeroEntryFrames().size() + 1 + 1 + 1 + 2 + 1 + 1 + 1 + DemoQuestEntryFrames().size() +
      DemoQuestBook([](const std::string&) {}).EntryFrames().size() + 1 + 1 +
      DemoSeasonPass([](const std::string&) {}).EntryFrames().size() +
      DemoPartySearch([](const std::string&) {}).EntryFrames().size() +
      DemoDailyReward([](const std::string&) {}).EntryFrames().size() +
      DemoCollectionsAndSoul([](const std::string&) {}).EntryFrames().size() + DemoResetInfoFrames().size() +
      DemoInGameShop::EntryFrames().size() + 3 + DemoCustomFeatures([](const std::string&) {}).EntryFrames().size() +
      MakeWorldEntryFeatureFrames().size() + 1 + 1 + 1 + 1;
  const std::vector<PeerFrame> entry = game.Receive(entryFrames, true);
  ASSERT_EQ(entry.size(), entryFrames);
  EXPECT_EQ(entry.end()[-3].wire[2], 0x13);
  EXPECT_EQ(entry.end()[-2].wire[3], 0xE2) << "the lives of the monsters in view";
  EXPECT_EQ(entry.back().wire[3], 0xE3) << "the boss's damage board";
  // The server's own clock walks the first monster; the wait ends on the frame.
  const std::vector<PeerFrame> walk = game.Receive(1, true, std::chrono::seconds(8));
  ASSERT_EQ(walk.size(), 1u);
  EXPECT_EQ(walk[0].wire[2], 0xD4);
  EXPECT_EQ(walk[0].wire[3] << 8 | walk[0].wire[4], kMonsters[0].key);
}

// A client that floods requests and never reads fills only its own queue:
// the others are answered all along. Its requests are read only as its
// answers drain, so by default it never reaches the close bound; with the
// pause lifted, past the bound it is closed with a log line.
TEST(DemoServerStallTest, AClientThatFloodsAndNeverReadsHoldsUpNobody) {
  struct Case {
    const char* why;
    size_t sendQueueBytes;
    size_t readPauseBytes;
    bool closed;
  };
  const Case cases[] = {
      {"the default bounds: its requests wait for its answers", DemoServer::Options{}.sendQueueBytes,
       DemoServer::Options{}.readPauseBytes, false},
      {"no read pause: closed past the bound", 256 * 1024, SIZE_MAX, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    DemoServer::Options options;
    std::mutex mutex;
    std::string log;
    options.log = [&](const std::string& line) {
      const std::lock_guard<std::mutex> lock(mutex);
      log += line + "\n";
    };
    options.sendQueueBytes = c.sendQueueBytes;
    options.readPauseBytes = c.readPauseBytes;
    DemoServer server(SampleData(), options);
    ASSERT_TRUE(server.Open());
    std::thread runner([&server] { server.Run(60000); });
    const auto logged = [&](const std::string& text) {
      const std::lock_guard<std::mutex> lock(mutex);
      return log.find(text) != std::string::npos;
    };
    const auto answered = [&] {
      ClientSocket other(server.ConnectPort());
      if (!other.Connected() || other.Receive(1, false, std::chrono::seconds(10)).size() != 1) return false;
      other.Send(ExpectedServerListRequest(), false);
      const std::vector<PeerFrame> list = other.Receive(1, false, std::chrono::seconds(10));
      return list.size() == 1 && list[0].wire == MakeServerListAnswer(SampleData().servers);
    };

    // The staller's own buffers are small: what it leaves unread stays with
    // the server, and its requests stop going out soon after the server
    // stops reading them.
    const int staller = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int small = 4096;
    setsockopt(staller, SOL_SOCKET, SO_RCVBUF, &small, sizeof(small));
    setsockopt(staller, SOL_SOCKET, SO_SNDBUF, &small, sizeof(small));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(server.ConnectPort());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(staller, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    Bytes requests;
    for (int k = 0; k < 1000; ++k) {
      const Bytes request = ExpectedServerListRequest();
      requests.insert(requests.end(), request.begin(), request.end());
    }
    // Sends one batch of requests; false once the server no longer takes them
    // (it closed the connection, or it stopped reading).
    const auto ask = [&] {
      size_t sent = 0;
      while (sent < requests.size()) {
        pollfd wait{staller, POLLOUT, 0};
        if (poll(&wait, 1, 5000) <= 0 || (wait.revents & (POLLERR | POLLHUP)) != 0) return false;
        const ssize_t n = ::send(staller, requests.data() + sent, requests.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && errno == EAGAIN) continue;
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
      }
      return true;
    };
    ASSERT_TRUE(ask());
    EXPECT_TRUE(answered()) << "another client while the staller's answers pile up";
    // Each batch asks for about 100 KB of answers: a bounded number of them
    // passes the bound.
    for (int batch = 0; batch < 400 && !logged("a client stopped reading") && ask(); ++batch) {
    }
    EXPECT_TRUE(answered()) << "another client after the staller";
    close(staller);
    server.Stop();
    runner.join();
    EXPECT_EQ(logged("a client stopped reading"), c.closed) << log;
    if (c.closed) {
      EXPECT_TRUE(logged("over 262144; closing the connection")) << log;
    }
  }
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
      // Halvard's join map, filtered as the client sends it.
      const auto sent = std::chrono::steady_clock::now();
      game.Send(MakeFilteredRequestFrame({0xF3, 0x03, 'H', 'a', 'l', 'v', 'a', 'r', 'd', 0, 0, 0}), true);
      const std::vector<PeerFrame> answer = game.Receive(1, true);
      const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - sent);
      // The hero's inventory follows the join map.
      ASSERT_GE(answer.size(), 1u) << c.why;
      ASSERT_TRUE(IsJoinMapAnswer(answer[0].wire)) << c.why;
      const DemoHeroBuild halvard = DemoRosterHeroBuild("Halvard");
      EXPECT_EQ(answer[0].wire, MakeJoinMapAnswer(DemoHeroJoinMap(halvard, DemoJoinMapWorld(), halvard.maxLife,
                                                                  halvard.maxMana)))
          << c.why;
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
}  // namespace qx::demo
