// The demo's collections and soul point commands: the list and the state
// they send, a registration, a claim that needs a complete set, node raises
// that stop where the points end, and the redistribution.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/demo/DemoCollectionsAndSoul.h"

namespace qx::demo {
namespace demo_collections_and_soul_test {

TEST(DemoCollectionsAndSoulTest, CollectionCommandsRegisterAndClaimOnlyWhatIsComplete) {
  std::vector<std::string> log;
  DemoCollectionsAndSoul demo([&](const std::string& line) { log.push_back(line); });
  EXPECT_TRUE(DemoCollectionsAndSoul::Takes("/collection"));
  EXPECT_TRUE(DemoCollectionsAndSoul::Takes("/soul add 3"));
  EXPECT_FALSE(DemoCollectionsAndSoul::Takes("/collectionx"));
  EXPECT_FALSE(DemoCollectionsAndSoul::Takes("/ajuda"));

  const std::vector<test::Bytes> list = demo.Answer("/collection");
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0], test::MakeCollectionListFrame(demo.Sets()));
  EXPECT_EQ(list[0][4], 0xC5);
  EXPECT_EQ(list[0].size(), 7u + 3 * 225);

  demo.Answer("/collection claim 301");
  EXPECT_EQ(demo.Sets()[0].bonusActive, 0) << "one piece is still missing";
  demo.Answer("/collection add 22");
  EXPECT_EQ(demo.Sets()[0].pieces[4].registered, 1);
  demo.Answer("/collection claim 301");
  EXPECT_EQ(demo.Sets()[0].bonusActive, 1);
  EXPECT_EQ(log.back(), "collections: bonus of set 301 claimed");
  EXPECT_TRUE(demo.Answer("/collection frobnicate").empty());
}

TEST(DemoCollectionsAndSoulTest, SoulCommandsRaiseNodesWhileThePointsLastAndGiveThemBack) {
  std::vector<std::string> log;
  DemoCollectionsAndSoul demo([&](const std::string& line) { log.push_back(line); });
  EXPECT_EQ(demo.EntryFrames(), std::vector<test::Bytes>{test::MakeSoulPointsFrame(demo.Soul())});
  EXPECT_EQ(demo.Answer("/soul")[0][4], 0xCD);
  // Node 2 costs 2, 3 and 4 of the 12 free points.
  for (int i = 0; i < 3; ++i) demo.Answer("/soul add 2");
  EXPECT_EQ(demo.Soul().nodes[1].level, 3);
  EXPECT_EQ(demo.Soul().free, kDemoSoulPoints - 9);
  demo.Answer("/soul add 2");
  EXPECT_EQ(log.back(), "soul: node 2 not raised") << "at level 3";
  demo.Answer("/soul add 5");
  EXPECT_EQ(demo.Soul().nodes[4].level, 0) << "4 points do not fit in 3";
  demo.Answer("/soul reset");
  EXPECT_EQ(demo.Soul().free, demo.Soul().total);
  EXPECT_EQ(demo.Soul().nodes[0].level, 0);
}

}  // namespace demo_collections_and_soul_test
}  // namespace qx::demo
