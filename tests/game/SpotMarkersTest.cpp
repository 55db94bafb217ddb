// The map's spot-marker list: chunks taken only in order and whole, each
// refusal with its reason and what it leaves, the request gate, and the
// mini map reading the live list through its neighbours.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/SpotMarkers.h"
#include "tools/writers/SpotMarkerFrameWriter.h"
#include "ui/map/MiniMapNeighbours.h"
#include "world/maps/MapManager.h"

namespace qx::game {
namespace spot_markers_test {

using test::Bytes;

using Spot = test::SpotSpec;

// Sequence counts from 0, so a transfer of three chunks runs 0, 1, 2. In flags, 1 marks the first
// chunk and 2 the last, which is why a list that fits in one chunk carries 3.
Bytes Chunk(int world, uint32_t version, int sequence, int total, uint8_t flags, const std::vector<Spot>& spots) {
  return test::MakeSpotMarkerChunk(world, version, sequence, total, flags, spots);
}

// The type comes first and the kind last. The four numbers between are two corners, and the list
// turns them into a centre: x is (128 + 130) / 2 = 129 and y is (118 + 120) / 2 = 119.
const Spot kSmith = {251, 128, 118, 130, 120, 1};
const Spot kRabbits = {0, 100, 100, 110, 104, 0};

class SpotMarkersTest : public ::testing::Test {
 protected:
  SpotMarkersTest() { list_.Reset(); }
  // True means this chunk completed a transfer and the list went live. False covers both a refusal
  // and a transfer still under way, so tests must look at reason_ as well: it is empty when the
  // chunk was accepted.
  bool Take(const Bytes& chunk, int world = 2) { return list_.ParsePacket(chunk.data(), chunk.size(), world, reason_); }

  SpotMarkerList list_;
  std::string reason_;
};

TEST_F(SpotMarkersTest, AOneChunkListBecomesLiveWithItsCentres) {
  ASSERT_TRUE(Take(Chunk(2, 7, 0, 1, 3, {kSmith, kRabbits})));
  EXPECT_TRUE(reason_.empty());
  EXPECT_EQ(list_.LiveWorld(), 2);
  ASSERT_EQ(list_.Live().size(), 2u);
  EXPECT_EQ(list_.Live()[0].type, 251);
  EXPECT_EQ(list_.Live()[0].kind, 1);
  EXPECT_FLOAT_EQ(list_.Live()[0].centreX, 129);
  EXPECT_FLOAT_EQ(list_.Live()[0].centreY, 119);
  EXPECT_FLOAT_EQ(list_.Live()[1].centreX, 105);
}

TEST_F(SpotMarkersTest, ChunksInOrderCompleteTheTransferOnlyWithTheLast) {
  EXPECT_FALSE(Take(Chunk(2, 7, 0, 3, 1, {kSmith})));
  EXPECT_TRUE(reason_.empty()) << "a transfer under way is no refusal";
  EXPECT_FALSE(Take(Chunk(2, 7, 1, 3, 0, {kRabbits})));
  EXPECT_TRUE(list_.Live().empty()) << "nothing is live before the last chunk";
  EXPECT_TRUE(Take(Chunk(2, 7, 2, 3, 2, {kRabbits})));
  EXPECT_EQ(list_.Live().size(), 3u);
}

TEST_F(SpotMarkersTest, RefusedChunksNameTheirReasonAndNeverTouchTheLiveList) {
  Bytes wrongHeader = Chunk(2, 7, 0, 1, 3, {kSmith});
  // Each broken chunk starts as a well-formed one with a single byte changed, so only the check
  // under test has cause to refuse it.
  wrongHeader[0] = 0xC1;
  Bytes shortSize = Chunk(2, 7, 0, 1, 3, {});
  shortSize[2] = 17;
  Bytes wrongCount = Chunk(2, 7, 0, 1, 3, {kSmith});
  // The count byte now claims two records while the chunk carries one.
  wrongCount[16] = 2;
  Bytes tooMany = Chunk(2, 7, 0, 1, 3, {});
  // With no records present, a count of 201 also disagrees with the size. The expected reason
  // therefore fixes the order of the checks: the limit on the count comes before the comparison
  // with the size.
  tooMany[16] = 201;
  const struct {
    const char* what;
    Bytes chunk;
    const char* reason;
  } cases[] = {
      {"not C2", wrongHeader, "header nao e C2"},
      {"shorter than the header", shortSize, "tamanho menor que o cabecalho"},
      {"more than 200 records", tooMany, "count fora do limite"},
      {"a size that does not match the count", wrongCount, "tamanho nao bate com count"},
      {"total 0", Chunk(2, 7, 0, 0, 3, {kSmith}), "seq/total invalidos"},
      {"sequence past the total", Chunk(2, 7, 1, 1, 3, {kSmith}), "seq/total invalidos"},
      {"22 chunks", Chunk(2, 7, 0, 22, 1, {kSmith}), "seq/total invalidos"},
      {"another world", Chunk(3, 7, 0, 1, 3, {kSmith}), "mapa diferente do atual"},
      {"a first chunk that is not number 0", Chunk(2, 7, 1, 2, 1, {kSmith}), "FIRST com seq != 0"},
      {"a chunk without a start", Chunk(2, 7, 0, 2, 0, {kSmith}), "lote fora de ordem, de outra versao ou sem inicio"},
  };
  // The live list is seeded with type 0 while the record-carrying cases hold type 251, so one
  // entry of type 0 after each refusal proves that nothing was replaced or appended.
  ASSERT_TRUE(Take(Chunk(2, 1, 0, 1, 3, {kRabbits})));
  for (const auto& c : cases) {
    EXPECT_FALSE(Take(c.chunk)) << c.what;
    EXPECT_EQ(reason_, c.reason) << c.what;
    ASSERT_EQ(list_.Live().size(), 1u) << c.what;
    EXPECT_EQ(list_.Live()[0].type, 0) << c.what;
  }
  // 21 chunks are the most one transfer takes.
  EXPECT_FALSE(Take(Chunk(2, 7, 0, 21, 1, {kSmith})));
  // Take also returns false for an accepted opening chunk, so the empty reason is what shows that
  // a total of 21 passes where 22 was refused.
  EXPECT_TRUE(reason_.empty());
}

TEST_F(SpotMarkersTest, ARefusalMidwayDropsTheTransferButTheHeaderChecksDoNot) {
  struct Case {
    const char* what;
    Bytes middle;
    bool transferSurvives;
    const char* lastReason;
  };
  Bytes notC2 = Chunk(2, 7, 1, 3, 0, {kSmith});
  notC2[0] = 0xC1;
  const Case cases[] = {
      {"a header check", notC2, true, ""},
      {"another version", Chunk(2, 8, 1, 3, 0, {kSmith}), false,
       "lote fora de ordem, de outra versao ou sem inicio"},
      {"a chunk skipped", Chunk(2, 7, 2, 3, 0, {kSmith}), false, "lote fora de ordem, de outra versao ou sem inicio"},
  };
  // Every case opens a three-chunk transfer, disturbs it, then sends the correct chunks 1 and 2.
  // If the transfer survived, chunk 2 completes it. If it was dropped, both are refused for lack
  // of a start, and a sender has to begin again from chunk 0.
  for (const Case& c : cases) {
    list_.Reset();
    ASSERT_FALSE(Take(Chunk(2, 7, 0, 3, 1, {kSmith})));
    EXPECT_FALSE(Take(c.middle)) << c.what;
    EXPECT_FALSE(Take(Chunk(2, 7, 1, 3, 0, {kSmith}))) << c.what;
    EXPECT_EQ(Take(Chunk(2, 7, 2, 3, 2, {kSmith})), c.transferSurvives) << c.what;
    // The reason is that of the latest call only, so a completed transfer leaves it empty even
    // though the middle chunk had been refused.
    EXPECT_EQ(reason_, c.lastReason) << c.what;
  }
  // The last flag on a chunk before the last.
  list_.Reset();
  ASSERT_FALSE(Take(Chunk(2, 7, 0, 3, 1, {kSmith})));
  EXPECT_FALSE(Take(Chunk(2, 7, 1, 3, 2, {kSmith})));
  EXPECT_EQ(reason_, "LAST antes do ultimo lote");
}

TEST_F(SpotMarkersTest, MoreThan4096RecordsInOneTransferAreRefused) {
  const std::vector<Spot> full(200, kRabbits);
  ASSERT_FALSE(Take(Chunk(2, 7, 0, 21, 1, full)));
  // Chunks 0 to 19 carry 200 records each, 4000 in all, and none of them is flagged as last.
  for (int i = 1; i < 20; ++i) ASSERT_FALSE(Take(Chunk(2, 7, i, 21, 0, full))) << i;
  EXPECT_TRUE(reason_.empty()) << "4000 records";
  // 4000 + 97 = 4097, one record over the limit. 21 full chunks could hold 4200, so the limit on
  // chunks alone would not stop this transfer.
  EXPECT_FALSE(Take(Chunk(2, 7, 20, 21, 2, std::vector<Spot>(97, kRabbits))));
  EXPECT_EQ(reason_, "mais registros que o limite");
}

TEST_F(SpotMarkersTest, ARequestForTheSameWorldWaitsTwoSeconds) {
  const struct {
    int world;
    uint32_t now;
    bool sent;
  } steps[] = {{2, 10000, true}, {2, 11999, false}, {3, 12000, true}, {3, 14000, true}, {3, 15999, false}};
  // The steps share one list and build on each other. For world 3, the request at 14000 comes
  // exactly 2000 ms after the one at 12000 and passes, while 15999 is 1999 ms after the last one
  // sent and is held back.
  for (const auto& s : steps) EXPECT_EQ(list_.MayRequest(s.world, s.now), s.sent) << s.world << " at " << s.now;
  list_.Reset();
  EXPECT_TRUE(list_.MayRequest(3, 14001)) << "a reset forgets the last request";
}

TEST(SpotMarkerNeighboursTest, TheMiniMapReadsTheLiveListAndItsWorldAndResetsIt) {
  RegisterSpotMarkerNeighbours();
  ResetSpotMarkers();
  // The active world is global state that ReceiveSpotMarkers checks chunks against, so it is kept
  // here and put back at the end for the tests that follow.
  const int savedWorld = world::GetMapManager().WorldActive;
  world::GetMapManager().WorldActive = 0;
  const Bytes chunk = Chunk(2, 7, 0, 1, 3, {kSmith});
  ReceiveSpotMarkers(chunk.data(), static_cast<int>(chunk.size()));
  ui::map::IMiniMapNeighbours& n = ui::map::MiniMapNeighbours();
  // The world reads -1 while no list is live, which sets that state apart from world 0, a valid
  // world used just below.
  EXPECT_EQ(n.SpotMarkerWorld(), -1) << "a chunk of another world is refused";
  const Bytes here = Chunk(0, 7, 0, 1, 3, {kSmith});
  ReceiveSpotMarkers(here.data(), static_cast<int>(here.size()));
  EXPECT_EQ(n.SpotMarkerWorld(), 0);
  ASSERT_EQ(n.SpotMarkers().size(), 1u);
  EXPECT_EQ(n.SpotMarkers()[0].kind, 1);
  EXPECT_EQ(n.SpotMarkers()[0].monsterType, 251);
  EXPECT_FLOAT_EQ(n.SpotMarkers()[0].x, 129);
  // The reset goes through the mini map's interface, yet it empties the same list that
  // ReceiveSpotMarkers filled.
  n.ResetSpotMarkers();
  EXPECT_EQ(n.SpotMarkerWorld(), -1);
  EXPECT_TRUE(n.SpotMarkers().empty());
  ui::map::SetMiniMapNeighbours(nullptr);
  world::GetMapManager().WorldActive = savedWorld;
}

}  // namespace spot_markers_test
}  // namespace qx::game
