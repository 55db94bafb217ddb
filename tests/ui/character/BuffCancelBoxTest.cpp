// The cancel boxes of the four self-buffs a right click on the bar can end:
// the box names the buff's skill and asks in yellow; OK sends the skill
// cancel request (head 0x1B: the skill and the hero's key, high bytes first,
// enciphered) and closes; the other buffs raise no box.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/DeploymentSettings.h"
#include "assets/GameDataTables.h"
#include "net/DeploymentNetworkKeys.h"
#include "net/MemorySocketBackend.h"
#include "net/PacketKeyFiles.h"
#include "net/PosixSocketBackend.h"
#include "net/RequestFilterTable.h"
#include "net/SocketClient.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/GameServerScript.h"
#include "tools/writers/PeerCipher.h"
#include "tools/writers/PeerFrames.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/MessageBoxTestSupport.h"
#include "text/GlobalText.h"
#include "ui/CommonMessageBox.h"
#include "ui/character/CharacterSheetHooks.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui::character {
namespace {

using Bytes = std::vector<uint8_t>;
using msgboxtest::MessageBoxFixture;

// Runs the real box code against a socket held in memory, so a click can be followed down to the
// bytes it sends. SetUp replaces process-wide state (request filter, skill table, hero, texts,
// socket backend), and TearDown has to put it back for later tests.
class BuffCancelBoxTest : public MessageBoxFixture {
 protected:
  void SetUp() override {
    test::WriteMinimalGameFolder(folder_.Path());
    keptFilter_ = network::GetRequestFilterTable();
    std::string error;
    client::DeploymentSettings settings;
    ASSERT_TRUE(client::ParseDeploymentSettings(test::DeploymentIniText(), settings, error)) << error;
    network::ApplyDeploymentNetworkKeys(settings);
    ASSERT_TRUE(network::LoadPacketKeys());
    auto backend = std::make_unique<network::MemorySocketBackend>();
    // The raw pointer is taken before the move gives the backend away. It stays valid until
    // TearDown installs another backend.
    socket_ = backend.get();
    network::g_pNetworkClient->CreateSocketConnection(std::move(backend));

    keptSkills_ = assets::SkillAttributeTable();
    // 400 zeroed records make index 383 valid. The names are copied in without a terminator, so
    // the zeros behind them end each string.
    assets::SkillAttributeTable().assign(400, assets::SKILL_ATTRIBUTE{});
    for (const auto& [skill, name] : std::vector<std::pair<int, std::string>>{
             {77, "Infinity Arrow"}, {233, "Swell of Mana"}, {380, "Swell of Mana Up"}, {383, "Swell of Mana Mastery"}})
      name.copy(reinterpret_cast<char*>(assets::SkillAttributeTable()[static_cast<size_t>(skill)].Bytes), name.size());
    text::SetGlobalText(2046, "será cancelado?");
    keptHero_ = world::Hero;
    // Two different bytes, so a request with the key's bytes swapped would fail the comparison.
    hero_.Key = 0x0A0B;
    world::Hero = &hero_;
    CreateManager();
  }
  // The hero pointer goes back first because hero_ belongs to this fixture and dies with it.
  void TearDown() override {
    world::Hero = keptHero_;
    assets::SkillAttributeTable() = keptSkills_;
    network::g_pNetworkClient->CreateSocketConnection(std::make_unique<network::PosixSocketBackend>());
    network::SetRequestFilterTable(keptFilter_);
    text::ClearGlobalTexts();
  }
  // The bodies (head first, filter removed) sent since the last call.
  std::vector<Bytes> TakeSent() {
    // Sent() keeps growing over the whole test; taken_ marks how far earlier calls have read, so
    // each call cuts just the new bytes into frames.
    const Bytes& sent = socket_->Sent();
    Bytes stream(sent.begin() + static_cast<std::ptrdiff_t>(taken_), sent.end());
    taken_ = sent.size();
    std::vector<test::PeerFrame> frames;
    // EXPECT and not ASSERT: a fatal assertion cannot be used in a function that returns a value.
    EXPECT_TRUE(test::CutPeerFrames(test::TestPeerCipherKeys(), stream, frames));
    std::vector<Bytes> out;
    for (const test::PeerFrame& frame : frames) {
      EXPECT_TRUE(frame.deciphered) << "the cancel request is enciphered";
      out.push_back(test::UnfilterRequestBody(frame.body));
    }
    return out;
  }

  test::TempGameFolder folder_;
  network::RequestFilterTable keptFilter_{};
  network::MemorySocketBackend* socket_ = nullptr;
  size_t taken_ = 0;
  std::vector<assets::SKILL_ATTRIBUTE> keptSkills_;
  world::CHARACTER hero_;
  world::CHARACTER* keptHero_ = nullptr;
};

TEST_F(BuffCancelBoxTest, TheFourSelfBuffsAskInYellowAndOkCancelsTheirSkill) {
  struct Case {
    int buff;
    int skill;
    const char* text;
  } cases[] = {
      {6, 77, "Infinity Arrow será cancelado?"},
      {82, 233, "Swell of Mana será cancelado?"},
      {138, 380, "Swell of Mana Up será cancelado?"},
      {139, 383, "Swell of Mana Mastery será cancelado?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buff);
    EXPECT_EQ(CancelSkillOfBuff(c.buff), c.skill);
    ASSERT_TRUE(RaiseBuffCancelBox(c.buff));
    auto* box = dynamic_cast<CNewUICommonMessageBox*>(Manager().GetTopBox());
    // Stops here on a null box, since the next lines dereference it.
    ASSERT_NE(box, nullptr);
    std::string shown;
    for (const MsgBoxTextLine& line : box->Lines()) {
      shown += line.text;  // The wrap keeps every character.
      // Red sits in the lowest byte here: 0xFF00FFFF is alpha FF, blue 00, green FF, red FF.
      EXPECT_EQ(line.color, 0xFF00FFFFu) << "yellow";
    }
    EXPECT_EQ(shown, c.text);
    EXPECT_TRUE(TakeSent().empty()) << "nothing leaves before OK";
    // The message is posted first and takes effect in a manager frame. The request is checked
    // after one frame, the closing after a second.
    Manager().PostMsg(box, kMsgBoxEventOk);
    ManagerFrame();
    const std::vector<Bytes> sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    // Skill 380 is 0x017C and goes out as 01 7C; skill 77 goes out as 00 4D. The hero's key 0x0A0B
    // follows in the same order.
    EXPECT_EQ(sent[0], (Bytes{0x1B, static_cast<uint8_t>(c.skill >> 8), static_cast<uint8_t>(c.skill), 0x0A, 0x0B}));
    ManagerFrame();
    EXPECT_EQ(Manager().GetTopBox(), nullptr) << "OK closes the box";
  }
}

TEST_F(BuffCancelBoxTest, OtherBuffsRaiseNoBoxAndCancelSendsNothing) {
  // Mostly direct neighbours of the accepted ids 6, 82, 138 and 139, so a range check in place of
  // exact ids would show up.
  for (int buff : {0, 1, 7, 81, 137, 140}) {
    EXPECT_EQ(CancelSkillOfBuff(buff), -1) << buff;
    EXPECT_FALSE(RaiseBuffCancelBox(buff)) << buff;
  }
  EXPECT_EQ(Manager().GetTopBox(), nullptr);
  ASSERT_TRUE(RaiseBuffCancelBox(6));
  Manager().PostMsg(Manager().GetTopBox(), kMsgBoxEventCancel);
  ManagerFrame();
  ManagerFrame();
  EXPECT_EQ(Manager().GetTopBox(), nullptr);
  // TakeSent has not run before in this test, so this covers everything sent since SetUp, the
  // refused buffs included.
  EXPECT_TRUE(TakeSent().empty()) << "cancel sends no request";
}

}  // namespace
}  // namespace qx::ui::character
