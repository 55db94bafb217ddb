// The ranking answers as the provider reads them: the tab count moving the
// current tab, rows sorted by unsigned score with ties in arrival order,
// frames that stop early or are shorter than their head, and the preview.
#include "framework/providers/SFDataRanking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/writers/ProviderFrameWriter.h"
#include "world/character/CharacterClasses.h"

namespace qx::framework {
namespace ranking_provider_test {
// The fixture writers, whatever test namespace a merged build declared before.
namespace test = ::qx::test;

using test::RankingFrameRow;

// Builds ranking answers as byte frames and hands them to the three Apply methods of
// SFDataRanking: tab count, rows of a tab, and character preview. A frame shorter than its head
// returns false and changes nothing. Rows are taken until the count, the received size or the size
// declared in the frame runs out, and are held sorted by score. ApplyRows passes the real length
// unless a test gives a size of its own to cut the frame short.
bool ApplyRows(SFDataRanking& ranking, const test::Bytes& frame, int size = -1) {
  return ranking.ApplyTabRows(frame.data(), size >= 0 ? size : static_cast<int>(frame.size()));
}

// Returns the scores in the order the provider holds them, so a comparison checks the sorting too.
std::vector<uint32_t> ScoresOf(const SFDataRanking& ranking) {
  std::vector<uint32_t> scores;
  for (const RankingRow& row : ranking.GetEntries()) scores.push_back(row.score);
  return scores;
}

TEST(RankingProvider, AFreshProviderIsEmpty) {
  SFDataRanking ranking;
  EXPECT_EQ(ranking.GetVersion(), 1u);
  EXPECT_EQ(ranking.GetListVersion(), 1u);
  EXPECT_EQ(ranking.GetSelectedIndex(), -1);
  EXPECT_EQ(ranking.GetMaxTabs(), 0);
  EXPECT_FALSE(ranking.GetPreview().valid);
  EXPECT_EQ(ranking.GetPreview().characterIndex, -1);
}

TEST(RankingProvider, TheTabCountKeepsTheCurrentTabInRange) {
  struct Case {
    int currentTab;
    uint8_t tabs;
    int expected;
  };
  // Tabs count from 0, so with 3 tabs the last is 2: tabs 5 and 3 are pulled back to 2, while 1
  // and 2 stay. With no tabs at all the current tab becomes 0, not -1.
  const std::vector<Case> cases = {{5, 3, 2}, {5, 0, 0}, {1, 3, 1}, {2, 3, 2}, {3, 3, 2}};
  for (const Case& c : cases) {
    SFDataRanking ranking;
    // A rows answer also sets the current tab, so an empty one serves to put the provider on the
    // tab the case starts from.
    ASSERT_TRUE(ApplyRows(ranking, test::MakeRankingRowsFrame(c.currentTab, "", "", "", {})));
    const uint32_t list = ranking.GetListVersion();
    const test::Bytes frame = test::MakeRankingTabCountFrame(c.tabs);
    EXPECT_TRUE(ranking.ApplyTabCount(frame.data(), static_cast<int>(frame.size())));
    EXPECT_EQ(ranking.GetMaxTabs(), c.tabs);
    // The cast makes the message print a number; a uint8_t would come out as a character.
    EXPECT_EQ(ranking.GetCurrentTab(), c.expected) << c.currentTab << " of " << int(c.tabs);
    EXPECT_EQ(ranking.GetListVersion(), list + 1);
  }
}

TEST(RankingProvider, RowsSortByUnsignedScoreAndTiesKeepTheirOrder) {
  struct Case {
    const char* what;
    std::vector<RankingFrameRow> rows;
    std::vector<uint32_t> scores;
    std::vector<std::string> names;
  };
  // Read as signed, 0xFFFFFFFF would be -1 and sort last. In the third case p, r and s share the
  // score 7 and must stay in that order, which a sort that is not stable could break.
  const std::vector<Case> cases = {
      {"highest first", {{"a", 0, 0, 5}, {"b", 0, 0, 900}, {"c", 0, 0, 20}}, {900, 20, 5}, {"b", "c", "a"}},
      {"all bits set is the largest", {{"one", 0, 0, 1}, {"max", 0, 0, 0xFFFFFFFFu}}, {0xFFFFFFFFu, 1}, {"max", "one"}},
      {"ties in arrival order",
       {{"p", 0, 0, 7}, {"q", 0, 0, 9}, {"r", 0, 0, 7}, {"s", 0, 0, 7}},
       {9, 7, 7, 7},
       {"q", "p", "r", "s"}},
  };
  for (const Case& c : cases) {
    SFDataRanking ranking;
    ASSERT_TRUE(ApplyRows(ranking, test::MakeRankingRowsFrame(1, "Top", "Name", "Score", c.rows))) << c.what;
    EXPECT_EQ(ScoresOf(ranking), c.scores) << c.what;
    std::vector<std::string> names;
    for (const RankingRow& row : ranking.GetEntries()) names.push_back(row.name);
    EXPECT_EQ(names, c.names) << c.what;
  }
}

TEST(RankingProvider, RowsStopAtTheEndOfTheFrame) {
  const std::vector<RankingFrameRow> three = {{"a", 0, 0, 1}, {"b", 0, 0, 2}, {"c", 0, 0, 3}};
  // The last argument is the count written into the frame, here 10 although only three rows
  // follow.
  const test::Bytes lying = test::MakeRankingRowsFrame(0, "T", "N", "S", three, 10);
  test::Bytes declaredShort = test::MakeRankingRowsFrame(0, "T", "N", "S", three);
  // The head takes 76 bytes and a row 28, so two rows make 132. The declared size lies in bytes 1
  // and 2 with the high byte first, and 132 fits in the low one.
  declaredShort[2] = static_cast<uint8_t>(76 + 28 * 2);  // declares two rows
  declaredShort[1] = 0;
  struct Case {
    const char* what;
    // Only a reference, so the frames must outlive the cases; both are locals of this test.
    const test::Bytes& frame;
    int size;
    size_t rows;
  };
  const std::vector<Case> cases = {
      {"count 10, three rows there", lying, -1, 3},
      {"received one byte short of the third row", lying, static_cast<int>(lying.size()) - 1, 2},
      {"declared size holds two rows", declaredShort, -1, 2},
  };
  for (const Case& c : cases) {
    SFDataRanking ranking;
    EXPECT_TRUE(ApplyRows(ranking, c.frame, c.size)) << c.what;
    EXPECT_EQ(ranking.GetEntries().size(), c.rows) << c.what;
  }
  SFDataRanking negative;
  // A negative count is still a valid answer with no rows, even though three rows follow the head.
  EXPECT_TRUE(ApplyRows(negative, test::MakeRankingRowsFrame(0, "T", "N", "S", three, -4)));
  EXPECT_EQ(negative.GetEntryCount(), 0);
}

TEST(RankingProvider, AnswersShorterThanTheirHeadChangeNothing) {
  SFDataRanking ranking;
  // Gives the provider a title, a row and a tab count to lose, so that the checks at the end mean
  // something.
  ASSERT_TRUE(ApplyRows(ranking, test::MakeRankingRowsFrame(2, "Kept", "N", "S", {{"keep", 0, 0, 4}})));
  const test::Bytes count = test::MakeRankingTabCountFrame(7);
  ASSERT_TRUE(ranking.ApplyTabCount(count.data(), static_cast<int>(count.size())));
  const uint32_t version = ranking.GetVersion();
  const uint32_t list = ranking.GetListVersion();

  const test::Bytes rows = test::MakeRankingRowsFrame(0, "New", "N", "S", {{"x", 0, 0, 1}});
  const test::Bytes preview = test::MakeRankingPreviewFrame(3, {}, 0x10);
  test::Bytes countLying = test::MakeRankingTabCountFrame(1);
  // In this frame the declared size is the single byte at position 1. All bytes are received, yet
  // the smaller declared size decides.
  countLying[1] = 4;  // declares no tab byte
  EXPECT_FALSE(ranking.ApplyTabCount(count.data(), 4));
  EXPECT_FALSE(ranking.ApplyTabCount(countLying.data(), static_cast<int>(countLying.size())));
  // One byte less than the 76-byte head; not even the captions or the tab may be taken over.
  EXPECT_FALSE(ApplyRows(ranking, rows, 75));
  EXPECT_FALSE(ranking.ApplyPreview(preview.data(), 60));
  // With a size of 0 the answer must be refused before the null pointer is read.
  EXPECT_FALSE(ranking.ApplyPreview(nullptr, 0));

  EXPECT_EQ(ranking.GetVersion(), version);
  EXPECT_EQ(ranking.GetListVersion(), list);
  EXPECT_EQ(ranking.GetMaxTabs(), 7);
  EXPECT_EQ(ranking.GetTitle(), "Kept");
  EXPECT_EQ(ranking.GetEntryCount(), 1);
  EXPECT_FALSE(ranking.GetPreview().valid);
}

TEST(RankingProvider, RowsCarryCaptionsClassNamesAndTheTab) {
  SFDataRanking ranking;
  const std::string twenty(20, 'x');
  // The title is sent with 24 characters and only the first twenty come back, so "tail" must not
  // show up in the title or spill into the name column.
  ASSERT_TRUE(ApplyRows(ranking, test::MakeRankingRowsFrame(4, twenty + "tail", "Name", "Score",
                                                            {{"hero", 0x20, 1, 10}})));
  EXPECT_EQ(ranking.GetCurrentTab(), 4);
  EXPECT_EQ(ranking.GetTitle(), twenty);
  EXPECT_EQ(ranking.GetNameColumn(), "Name");
  EXPECT_EQ(ranking.GetScoreColumn(), "Score");
  const RankingRow& row = ranking.GetEntries().at(0);
  EXPECT_EQ(row.vip, 1);
  // The expected name is worked out from class code 0x20 and not written out, so renaming the
  // class does not break the test.
  EXPECT_EQ(row.className, world::CCharacterManager::GetClassName(world::CCharacterManager::UnpackClassCode(0x20)));
}

TEST(RankingProvider, APreviewTakesItsIndexClassAndThirteenValues) {
  SFDataRanking ranking;
  std::vector<uint32_t> equipment;
  // The values 1000 to 1011 all differ, so a shifted or swapped slot shows up. The thirteenth has
  // all bits set, which checks that the last slot is read and stays unsigned.
  for (uint32_t i = 0; i < 13; ++i) equipment.push_back(1000 + i);
  equipment[12] = 0xFFFFFFFFu;
  const test::Bytes frame = test::MakeRankingPreviewFrame(6, equipment, 0x18);
  const uint32_t before = ranking.GetVersion();
  ASSERT_TRUE(ranking.ApplyPreview(frame.data(), static_cast<int>(frame.size())));
  const RankingPreview& preview = ranking.GetPreview();
  EXPECT_TRUE(preview.valid);
  EXPECT_EQ(preview.characterIndex, 6);
  EXPECT_EQ(ranking.GetSelectedIndex(), 6);
  // The preview keeps the class code as sent next to its unpacked form.
  EXPECT_EQ(preview.serverClass, 0x18);
  EXPECT_EQ(preview.clientClass, world::CCharacterManager::UnpackClassCode(0x18));
  EXPECT_EQ(preview.equipment, equipment);
  // The whole preview counts as a single change, including the new selected index.
  EXPECT_EQ(ranking.GetVersion(), before + 1);
  EXPECT_FALSE(ranking.IsPreviewPending());
}

}  // namespace ranking_provider_test
}  // namespace qx::framework
