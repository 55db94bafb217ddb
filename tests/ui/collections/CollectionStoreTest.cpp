// The collection list from its frame (the size rule, the 64-set cap, the
// cut texts), the slot counts and the two filters, and the register and
// claim commands as the server reads them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/requests/ChatRequests.h"
#include "tests/ui/SentRequestCapture.h"
#include "tools/writers/CollectionsAndSoulFrameWriter.h"
#include "ui/collections/CollectionPreview.h"
#include "ui/collections/CollectionStore.h"
#include "world/character/ItemAttributes.h"

namespace qx::ui::collections {
namespace collection_store_test {

using test::CollectionPiece;
using test::CollectionSetFields;

// Feeds hand-built collection list frames to the receiver and checks the one shared store they
// land in, then checks what is derived from that store: slot counts, class filters, bonus lines,
// the preview look and the chat commands. A test builds sets, turns them into a frame, passes it
// to the receiver here and reads the result through the store's getter. The store and the item
// table outlive a test, so the fixture clears them; within a test every accepted frame replaces
// the sets of the one before.
int Feed(const test::Bytes& frame) { return ReceiveCollectionList(frame.data(), static_cast<int>(frame.size())); }

CollectionSetFields Set(int32_t id, std::vector<test::CollectionPieceFields> pieces) {
  CollectionSetFields set;
  set.id = id;
  set.name = "Set " + std::to_string(id);
  set.pieces = std::move(pieces);
  return set;
}

// The text starts at byte 11 and ends at the first zero byte, or at the end of the body if there
// is none. A short body or another head gives a marker string, so the comparison fails with a
// readable message instead of reading past the end.
std::string ChatText(const std::vector<uint8_t>& body) {
  if (body.size() < 11 || body[0] != network::kChatRequestHead) return "<not a chat line>";
  std::string text(body.begin() + 11, body.end());
  return text.substr(0, text.find('\0'));
}

class CollectionStoreTest : public ::testing::Test {
 protected:
  CollectionStoreTest() { ResetCollectionStore(); }
  // Class flags written into the shared item table would otherwise change what later tests may
  // filter, so the table is cleared along with the store.
  ~CollectionStoreTest() override {
    ResetCollectionStore();
    world::CGMItemMng::GetInstance().Clear();
  }
};

TEST_F(CollectionStoreTest, TheListKeepsWhatItsDeclaredSizeHoldsAndAtMost64Sets) {
  const std::vector<CollectionSetFields> three = {Set(1, {CollectionPiece(0, 1)}), Set(2, {CollectionPiece(1, 2)}),
                                                  Set(3, {CollectionPiece(2, 3)})};
  struct Case {
    const char* name;
    test::Bytes frame;
    int kept;
  };
  const std::vector<CollectionSetFields> many(70, Set(9, {CollectionPiece(0, 1)}));
  // A list is 7 bytes of head followed by 225 bytes per set. The first case declares 7 + 2 * 225 =
  // 457 bytes, so the third set lies beyond the declared size although the count says 3. The
  // number kept is the smallest of the count, the records that fit and 64.
  const Case cases[] = {
      {"three sets in a frame sized for two keep two", test::MakeCollectionListFrame(three, false, 3, 7 + 2 * 225), 2},
      {"a count above the records sent keeps the records", test::MakeCollectionListFrame(three, false, 5), 3},
      {"a count below the records sent keeps the count", test::MakeCollectionListFrame(three, false, 1), 1},
      {"no sets leave an empty store", test::MakeCollectionListFrame({}), 0},
      {"70 sets keep the first 64", test::MakeCollectionListFrame(many, false, 70), 64},
      {"a size above the bytes received reads only what arrived",
       test::MakeCollectionListFrame(three, false, 3, 7 + 3 * 225 + 400), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One set is stored before each case, so the empty list has to replace something to reach a
    // count of 0.
    Feed(test::MakeCollectionListFrame({Set(7, {CollectionPiece(0, 1)})}));
    EXPECT_EQ(Feed(c.frame), c.kept);
    EXPECT_EQ(GetCollectionStore().count, c.kept);
  }
  // A frame cut after its head keeps the store as it was.
  const test::Bytes head = {0xC2, 0x00, 0x05, 0xF3, 0xC5};
  // The last case of the table left three sets in the store, which is the 3 expected below; a new
  // case added at its end changes that number.
  ReceiveCollectionList(head.data(), 5);
  EXPECT_EQ(GetCollectionStore().count, 3);
}

TEST_F(CollectionStoreTest, RecordsAreReadAtTheirOffsetsAndTheirTextsCut) {
  CollectionSetFields set = Set(-5, {});
  // Both texts are longer than what is kept: 40 letters come back as 31 and 140 as 127. Reading
  // them through data() needs the terminator behind the last kept letter.
  set.name = std::string(40, 'N');
  set.bonusText = std::string(140, 'B');
  set.bonusActive = 1;
  test::CollectionPieceFields piece = CollectionPiece(3, 21, true);
  piece.level = 0x1B;  // only the low four bits count
  piece.skill = 1;
  piece.luck = 1;
  piece.option = 0x07;
  piece.excellent = 0xFF;
  piece.ancient = 0x05;
  // An empty piece goes in front, so the gloves sit in slot 1 although their kind is 3. A lookup
  // that used the kind as the slot index would miss them.
  set.pieces = {test::CollectionPieceFields{0, 0, 0}, piece};
  Feed(test::MakeCollectionListFrame({set}));
  const CollectionSet& got = GetCollectionStore().sets[0];
  EXPECT_EQ(got.id, -5);
  EXPECT_EQ(std::string(got.name.data()), std::string(31, 'N'));
  EXPECT_EQ(std::string(got.bonusText.data()), std::string(127, 'B'));
  EXPECT_EQ(got.bonusActive, 1);
  const CollectionSlot* gloves = got.FirstOfKind(3);
  ASSERT_NE(gloves, nullptr);
  EXPECT_EQ(gloves, &got.slots[1]) << "slots are not ordered by kind";
  // The item group is the kind plus 7, so kind 3 gives group 10.
  EXPECT_EQ(gloves->Group(), 10);
  EXPECT_EQ(gloves->Index(), 21);
  // Level 11 in bits 3-6, luck 0x04, skill 0x80, option bits 0-1.
  EXPECT_EQ(gloves->LevelByte(), 11 << 3 | 0x04 | 0x80 | 0x03);
  // With 0xFF as the excellent value and 7 as the option, the byte comes out as 0x7F: its top bit
  // stays clear.
  EXPECT_EQ(gloves->ExcellentByte(), 0x3F | 0x40);
  EXPECT_EQ(gloves->ancient, 0x05);
}

TEST_F(CollectionStoreTest, CountsAndFiltersFollowThePresentPieces) {
  // Class flags: index 1 (helm kind) only for class 2 (byte 112 + 2).
  world::CGMItemMng::GetInstance().GetItemAttribute(7 * 512 + 1).RequireClass[1] = 1;
  CollectionSetFields empty = Set(1, {});
  // Two helms, one of them registered. The first carries the class 2 flag and the second none, so
  // a filter that looked at the wrong helm would give another answer.
  CollectionSetFields twoHelms = Set(2, {CollectionPiece(0, 1, true), CollectionPiece(0, 2), CollectionPiece(4, 3)});
  CollectionSetFields done = Set(3, {CollectionPiece(1, 4, true), CollectionPiece(2, 5, true)});
  Feed(test::MakeCollectionListFrame({empty, twoHelms, done}));
  const CollectionStore& store = GetCollectionStore();

  const CollectionCount none = CountCollectionSlots(store.sets[0]);
  EXPECT_EQ(none.total, 0);
  EXPECT_FALSE(none.Complete()) << "a set without pieces is never complete";
  EXPECT_EQ(CountCollectionSlots(store.sets[1]).registered, 1);
  EXPECT_TRUE(CountCollectionSlots(store.sets[2]).Complete());

  struct Case {
    const char* name;
    int filter;
    std::vector<int> sets;
    int helms;
  };
  // The expected sets are positions in the store, not ids: the set with id 1 is at position 0 and
  // is left out because it has no pieces. Filter 2 reads RequireClass[1], so a class filter is one
  // above its flag's index, while 0 and 16 skip the check.
  const Case cases[] = {
      {"all classes list every set with a piece", 0, {1, 2}, 1},
      {"class 2 may wear the first helm", 2, {1}, 1},
      {"class 1 wears none of the pieces", 1, {}, 0},
      {"a filter of 16 passes everything", 16, {1, 2}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int sets[kMaxCollectionSets];
    const int n = CollectCollectionSets(c.filter, sets, kMaxCollectionSets);
    EXPECT_EQ(std::vector<int>(sets, sets + n), c.sets);
    const CollectionSlot* helms[kMaxCollectionSets];
    const int h = CollectCollectionItems(0, c.filter, helms, kMaxCollectionSets);
    ASSERT_EQ(h, c.helms);
    // The array is not initialised, so its first entry may be read just when the call reported
    // one.
    if (h == 1) {
      EXPECT_EQ(helms[0]->Index(), 1) << "a set gives only its first helm";
    }
  }
}

TEST_F(CollectionStoreTest, BonusTextsSplitAtDoubleSpacesAndThePreviewWearsTheSet) {
  // Two or more spaces separate the parts and the limit of 3 drops "extra". A single space stays
  // in the text, even at its end, as the next case shows.
  EXPECT_EQ(SplitCollectionBonus("+5% HP  +10 Defesa   +2% Drop  extra", 3),
            (std::vector<std::string>{"+5% HP", "+10 Defesa", "+2% Drop"}));
  EXPECT_EQ(SplitCollectionBonus("  one line ", 3), (std::vector<std::string>{"one line "}));
  EXPECT_TRUE(SplitCollectionBonus("", 3).empty());

  Feed(test::MakeCollectionListFrame({Set(4, {CollectionPiece(1, 9), CollectionPiece(4, 2)})}));
  const CollectionPreviewLook look = MakeCollectionPreviewLook(GetCollectionStore().sets[0], 3);
  // Part numbers are the kind plus 1, so the armour, kind 1, is part 2 and its model is 4096 + 9 +
  // 1304 = 5409.
  EXPECT_EQ(look.parts[2].model, 8 * 512 + 9 + 1304) << "the armour's model";
  EXPECT_EQ(look.parts[1].model, 9684 + 3) << "no helm: the class's own";
  EXPECT_EQ(look.parts[1].itemType, -1);
  const std::vector<int> items = CollectionPreviewItems(look);
  // The item list counts differently from the parts: here a piece stands at its kind plus 3 minus
  // 1, so armour is entry 3 and boots, kind 4, are entry 6. Entries without a piece hold -1.
  EXPECT_EQ(items, (std::vector<int>{-1, -1, -1, 8 * 512 + 9, -1, -1, 11 * 512 + 2, -1, -1, -1, -1, -1, -1}));
}

TEST_F(CollectionStoreTest, TheCommandsReachTheServerAsChatLines) {
  uitest::SentRequestCapture capture;
  network::ResetChatRequestState();
  EXPECT_EQ(CollectionServerSlot(0, 0), 22) << "the first cell of the first grid";
  // The first grid starts at 22 and each grid before the wanted one adds its cells: cell 3 of the
  // grid numbered 1 is 22 + 32 + 32 + 3 = 89.
  EXPECT_EQ(CollectionServerSlot(1, 3), 3 + 32 + 32 + 22);
  EXPECT_TRUE(SendCollectionRegister(CollectionServerSlot(0, 0)));
  // Clears what the first line left in the chat request state, so the second send does not depend
  // on it.
  network::ResetChatRequestState();
  EXPECT_TRUE(SendCollectionClaim(-7));
  const std::vector<std::vector<uint8_t>> sent = capture.Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(ChatText(sent[0]), "/collection add 22");
  EXPECT_EQ(ChatText(sent[1]), "/collection claim -7");
  network::ResetChatRequestState();
}

}  // namespace collection_store_test
}  // namespace qx::ui::collections
