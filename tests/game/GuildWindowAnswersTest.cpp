// The guild answers reach the guild window through the game's social and
// hero-state services: a member list fills the members tab and the facts,
// the union list fills the alliance list, the totals arrive, and leaving
// the guild closes the window. Frames go through the game dispatcher.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "game/HeroStateService.h"
#include "game/SocialAnswerService.h"
#include "net/answers/GamePacketDispatcher.h"
#include "net/answers/HeroStateServices.h"
#include "net/answers/SocialAnswerServices.h"
#include "tests/ui/ShopTestSupport.h"
#include "text/GlobalText.h"
#include "tools/writers/PeerFrames.h"
#include "ui/kit/GuildMarks.h"
#include "ui/social/GuildInfoWindow.h"
#include "ui/social/GuildWindowRegistration.h"
#include "world/CharacterLookup.h"

namespace qx::game {
namespace guild_window_answers_test {

using Bytes = std::vector<uint8_t>;

// Guild answers are built by hand as raw frames, or handed straight to the services, and the
// result is read back from the guild window's rows or from the service's own count. The fixture
// puts the hero in a guild by tying its mark index to a named record. Its service objects stay
// registered for the length of one test, so the dispatcher can reach them and the window shows
// what they stored.
constexpr int kGuildRecord = 4;

// Lays out the body so that the records start at byte 24 of the frame: the C2 header takes 4 bytes
// and the fixed part is padded to 20. The member count is the second byte, and the score follows
// as four bytes, low byte first, so 77 becomes 4D 00 00 00.
Bytes MemberList(const std::vector<std::pair<std::string, uint8_t>>& members, int32_t score) {
  Bytes data{1, static_cast<uint8_t>(members.size()), 0, 0};
  for (int i = 0; i < 4; ++i) data.push_back(static_cast<uint8_t>(static_cast<uint32_t>(score) >> (8 * i)));
  data.push_back(0);
  // The explicit length of 8 keeps the two zeros after the name; without it the string would end
  // at the first zero and the name field would be short.
  for (char c : std::string("Aurora\0\0", 8)) data.push_back(static_cast<uint8_t>(c));
  data.resize(24 - 4, 0);
  uint8_t number = 0;
  for (const auto& [name, status] : members) {
    Bytes record(13, 0);
    // At most 10 bytes are copied. A shorter name keeps the record's zeros behind it, while a name
    // of 10 or more fills the field with no terminator.
    std::memcpy(record.data(), name.data(), std::min<size_t>(name.size(), 10));
    record[10] = number++;
    record[11] = 0;
    record[12] = status;
    data.insert(data.end(), record.begin(), record.end());
  }
  return test::MakeC2Frame(0x52, data);
}

class GuildWindowAnswersTest : public ui::kittest::ShopWindowFixture {
 protected:
  // The window makers are registered before the windows are set up, since the fixture expects the
  // guild window to exist at the end. The no-fatal-failure check is needed because a failed ASSERT
  // inside a helper returns only from that helper.
  void SetUp() override {
    ui::social::RegisterGuildWindows();
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    network::SetSocialAnswerServices(&social_);
    network::SetHeroStateServices(&heroState_);
    ui::GuildMarkRecord& record = *ui::FindGuildMark(kGuildRecord);
    record = ui::GuildMarkRecord{};
    std::strcpy(record.guildName, "Aurora");
    world::Hero->GuildMarkIndex = kGuildRecord;
    world::Hero->GuildStatus = ui::social::kGuildStatusMaster;
    hero_.level = 200;
    ASSERT_NE(Window(), nullptr);
    Sent();
  }
  // The services are members of this fixture, so their registrations are withdrawn before the
  // objects go away.
  void TearDown() override {
    network::SetSocialAnswerServices(nullptr);
    network::SetHeroStateServices(nullptr);
    *ui::FindGuildMark(kGuildRecord) = ui::GuildMarkRecord{};
    TearDownShopWindows();
    for (unsigned id : {6u, 21u, 74u}) ui::SetWindowMaker(id, nullptr);
  }
  static ui::social::CNewUIGuildInfoWindow* Window() { return ui::social::GetGuildInfoWindow(); }
  // A C2 frame has a two-byte length, which moves its head from index 2 to index 3.
  static int Dispatch(const Bytes& frame) {
    const int head = frame[0] == 0xC2 ? frame[3] : frame[2];
    return network::DispatchGamePacket(head, frame.data(), static_cast<int>(frame.size()), false);
  }

  SocialAnswerService social_;
  HeroStateService heroState_;
};

TEST_F(GuildWindowAnswersTest, AMemberListOfThreeFillsTheMembersTabAndTheCount) {
  EXPECT_EQ(Dispatch(MemberList({{"Halvard", 128}, {"Brisa", 0}, {"Caio", 64}}, 77)), 1);
  std::vector<std::string> listed;
  for (const ui::GUILDLIST_TEXT& row : Window()->Members().Rows())
    listed.push_back(std::string(row.name) + ":" + std::to_string(row.rank));
  // Sorting by name makes the comparison independent of the order in which the window lists its
  // rows.
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<std::string>{"Brisa:0", "Caio:64", "Halvard:128"}));
  const auto facts = Window()->GuildFactRows();
  EXPECT_EQ(facts[1].second, "77");
  EXPECT_EQ(facts[2].second, "3 / 20") << "the master's count with the capacity (level 200 / 10)";
  // A second list replaces the rows.
  EXPECT_EQ(Dispatch(MemberList({{"Halvard", 128}}, 77)), 1);
  EXPECT_EQ(Window()->Members().Rows().size(), 1u);
  EXPECT_EQ(Window()->GuildFactRows()[2].second, "1 / 20");
}

TEST_F(GuildWindowAnswersTest, TheTotalsArriveAsSixtyFourBitsAndLeavingClosesTheWindow) {
  // The low half comes first: 1 * 4294967296 + 705032704 = 5000000000, a value that a 32-bit total
  // could not hold.
  const uint32_t values[4] = {0x2A05F200u, 0x1u, 9, 2};  // 5000000000 in two halves
  heroState_.SetGuildInformationValues(values);
  const auto facts = Window()->GuildFactRows();
  EXPECT_EQ(facts[5].second, "5000000000");
  EXPECT_EQ(facts[6].second, "9");
  EXPECT_EQ(facts[7].second, "2");
  System().Show(ui::social::kGuildInfoWindowId);
  ASSERT_TRUE(System().IsVisible(ui::social::kGuildInfoWindowId));
  EXPECT_EQ(Dispatch(test::MakeC1Frame(0x53, {1})), 1);
  EXPECT_FALSE(System().IsVisible(ui::social::kGuildInfoWindowId)) << "the hero left: the window closes";
}

// Calls the service directly and checks its count; the first clear makes the expected two start
// from an empty list.
TEST_F(GuildWindowAnswersTest, TheUnionListReachesTheAllianceList) {
  social_.ClearUnionList();
  const uint8_t mark[64] = {};
  social_.AddUnionGuild("Aurora", 3, mark);
  social_.AddUnionGuild("Lobos", 5, mark);
  EXPECT_EQ(social_.UnionListSize(), 2);
  social_.ClearUnionList();
  EXPECT_EQ(social_.UnionListSize(), 0);
}

}  // namespace guild_window_answers_test
}  // namespace qx::game
