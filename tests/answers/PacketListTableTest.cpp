/*
 * Feeds hand-built packet-list answers to the game packet dispatcher under head 0xF3 and reads the
 * result back from the one shared table. An answer names a list by index and brings records of
 * flags, min, max and number. The tests cover replacing a list, frames with a bad index or count,
 * and the bracket search that runs over the stored records.
 */
#include "answers/PacketListTable.h"

#include <gtest/gtest.h>

#include <vector>

#include "answers/GamePacketDispatcher.h"
#include "tools/writers/EventBracketWriter.h"

namespace qx::network {
namespace packet_list_table_test {

using test::BracketSpec;

constexpr uint32_t kReserved = kBracketSecondEvolution;
constexpr uint32_t kResets = kBracketCountsResets;

class PacketListTableTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The table outlives each test, so a list left filled would break the test that expects every
    // list but one to be empty.
    for (int i = 0; i < kPacketListCount; ++i) GetPacketListTable().GetList(i)->Clear();
  }
  static int Dispatch(const test::Bytes& frame) {
    return DispatchGamePacket(0xF3, frame.data(), static_cast<int>(frame.size()), false);
  }
  static PacketList& List(int i) { return *GetPacketListTable().GetList(i); }
};

TEST_F(PacketListTableTest, AnswerReplacesTheNamedListInPacketOrder) {
  ASSERT_EQ(Dispatch(test::BracketListFrame(3, {{0, 1, 50, 0}, {kResets, 0, 10, 1}, {kReserved, 5, 9, 7}})), 1);
  ASSERT_EQ(List(3).GetCount(), 3);
  EXPECT_EQ(List(3).GetRecord(1)->flags, kResets);
  EXPECT_EQ(List(3).GetRecord(2)->min, 5);
  EXPECT_EQ(List(3).GetRecord(2)->max, 9);
  EXPECT_EQ(List(3).GetRecord(2)->number, 7u);
  EXPECT_EQ(List(3).GetRecord(3), nullptr);

  Dispatch(test::BracketListFrame(3, {{0, -4, 400, 2}}));
  ASSERT_EQ(List(3).GetCount(), 1) << "a new answer replaces, never appends";
  EXPECT_EQ(List(3).GetRecord(0)->min, -4);
}

TEST_F(PacketListTableTest, IndexBeyondTheTableAndOversizedCountsAreHarmless) {
  EXPECT_EQ(GetPacketListTable().GetList(12), nullptr);
  Dispatch(test::BracketListFrame(1, {{0, 1, 2, 0}}));
  // List 1 was filled just before, so a write gone astray from index 12 would show up as a wrong
  // count in the loop below.
  EXPECT_EQ(Dispatch(test::BracketListFrame(12, {{0, 1, 50, 0}})), 1);
  for (int i = 0; i < kPacketListCount; ++i) EXPECT_EQ(List(i).GetCount(), i == 1 ? 1 : 0) << i;

  // The count promises 200 records; the frame holds two.
  Dispatch(test::BracketListFrame(4, {{0, 1, 2, 0}, {0, 3, 4, 1}}, 200));
  EXPECT_EQ(List(4).GetCount(), 2);
}

struct BracketCase {
  const char* name;
  std::vector<BracketSpec> records;
  int level;
  int resets;
  bool secondEvolution;
  // In each case the records' numbers equal their positions, so this can be read as either; -1
  // means no bracket fits.
  int expected;
};

TEST_F(PacketListTableTest, FindBracketFollowsLevelsResetsAndReservedBrackets) {
  const std::vector<BracketSpec> levels = {{0, 1, 49, 0}, {0, 50, 179, 1}, {0, 180, 400, 2}, {kReserved, 1, 400, 3}};
  const std::vector<BracketCase> cases = {
      {"ordinary hero by level", levels, 60, 0, false, 1},
      {"level above every range", levels, 401, 0, false, -1},
      {"second evolution takes the reserved bracket", levels, 60, 0, true, 3},
      {"second evolution outside reserved ranges and no reset ranges", {{0, 1, 400, 0}, {kReserved, 1, 10, 1}}, 60, 0,
       true, -1},
      {"second evolution falls back when some range counts resets",
       {{kResets, 0, 10, 0}, {kReserved, 1, 10, 1}},
       60,
       4,
       true,
       0},
      {"reset ranges compare the reset count", {{kResets, 0, 2, 0}, {kResets, 3, 9, 1}}, 1, 5, false, 1},
      {"max below min never matches", {{0, 50, 10, 0}, {0, 1, 400, 1}}, 30, 0, false, 1},
      {"negative min is not valid", {{0, -1, 400, 0}}, 30, 0, false, -1},
      {"an invalid reserved record does not count as reserved", {{kReserved, 5, 1, 0}, {0, 1, 400, 1}}, 30, 0, true,
       1},
  };
  // Each answer replaces list 0, so no case sees another's brackets. In the fallback case level 60
  // misses the reserved 1 to 10, though the 4 resets would fit it, and the reset range 0 to 10
  // then matches those 4 resets.
  for (const BracketCase& c : cases) {
    Dispatch(test::BracketListFrame(0, c.records));
    EXPECT_EQ(List(0).FindBracket(c.level, c.resets, c.secondEvolution), c.expected) << c.name;
  }
}

}  // namespace packet_list_table_test
}  // namespace qx::network
