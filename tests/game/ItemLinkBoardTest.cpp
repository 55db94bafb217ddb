// Announced items: the 64-entry ring, the chat line matched by its cut
// length, the unmatched line logged once, the colours by quality, the list
// request's pacing and its reading (16 items of 20), and names and texts
// with control bytes escaped before they reach the client log.
#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

#include "game/ItemLinkBoard.h"
#include "tests/net/SentRequestCapture.h"
#include "tools/writers/CustomFeatureWriter.h"

namespace qx::game {
namespace item_link_board_test {

using test::Bytes;
using test::MakeItemBytes;

// Feeds announcements and item lists as raw frames to an ItemLinkBoard and checks what it then
// answers about chat lines, hovers, clicks and requests. An announcement fills an entry of the
// ring; chat lines and hovers find it by name and text, and a queued tooltip by index and key.
// Requests are read from the captured frames and refusals from the log. Pacing and expiry follow
// clock_, which the tests move by hand.
const std::string kText = "[Escudo_de_bronze] vendo barato, chamem no privado agora";

// The clock, the captured frames and the log come from the base class; each test gets a fresh
// board.
class ItemLinkBoardTest : public network::testing::SentRequestTest {
 protected:
  void SetUp() override {
    SentRequestTest::SetUp();
    clock_.nowMs = 5000;
  }
  void Take(const Bytes& frame) { board_.Receive(frame.data(), static_cast<int>(frame.size())); }
  // Goes through the frame writer and Receive, so the entry is made by the board's own reading and
  // not set directly.
  void Announce(const std::string& name, const std::string& text, const test::ItemBytes12& item = MakeItemBytes(1)) {
    Take(test::MakeItemLinkAnnouncement(name, text, item));
  }
  int Count(const std::string& text) const { return LogCount(text); }
  // Returns the names asked for since the last call, because taking the frames empties the
  // capture.
  std::vector<std::string> ListRequests() {
    std::vector<std::string> names;
    for (const test::PeerFrame& frame : TakeSentFrames()) {
      const Bytes body = network::testing::RemoveRequestFilter(frame.body, 3);
      // A list request is two code bytes and a name field of 11 bytes, 13 in all.
      if (body.size() == 13 && body[0] == 0xD7 && body[1] == 0x72) {
        std::string name(body.begin() + 2, body.end());
        // The name ends at its first null byte; without one, find gives npos and substr keeps the
        // whole field.
        names.push_back(name.substr(0, name.find('\0')));
      }
    }
    return names;
  }

  ItemLinkBoard board_;
};

TEST_F(ItemLinkBoardTest, The65thAnnouncementTakesTheOldestEntry) {
  // Numbers 0 to 64 fill the 64 entries and wrap once, so P64 lands on index 0 while P1 keeps
  // index 1. Received counts announcements, not occupied entries, and so reaches 65.
  for (int i = 0; i < kItemLinkRing + 1; ++i) Announce("P" + std::to_string(i), "[Item] numero " + std::to_string(i));
  EXPECT_EQ(board_.Received(), 65u);
  EXPECT_EQ(board_.Entry(0).name, "P64") << "the first entry was overwritten";
  EXPECT_EQ(board_.Entry(1).name, "P1");
  uint8_t rgb[3];
  EXPECT_FALSE(board_.FindItemLinkColor("P0", "[Item] numero 0", rgb));
  EXPECT_TRUE(board_.FindItemLinkColor("P64", "[Item] numero 64", rgb));
}

TEST_F(ItemLinkBoardTest, ChatLinesMatchByNameAndByTheirCutLength) {
  Announce("Bardo", kText);
  struct Case {
    const char* why;
    std::string name, text;
    bool matches;
  };
  // A cut line matches when it is the beginning of the announced text and has at least 8
  // characters: of the 56 in kText, 30 or 8 are enough and 7 are not. Extra characters at the end
  // are accepted only when they are spaces or line ends.
  const Case cases[] = {
      {"the whole line", "Bardo", kText, true},
      {"the name in another case", "BARDO", kText, true},
      {"trailing spaces and line ends", "Bardo", kText + "  \r\n", true},
      {"cut to 30 characters", "Bardo", kText.substr(0, 30), true},
      {"cut to 8 characters", "Bardo", kText.substr(0, 8), true},
      {"cut to 7 characters", "Bardo", kText.substr(0, 7), false},
      {"another player", "Lia", kText, false},
      {"a different text of the same length", "Bardo", std::string(kText.size(), 'x'), false},
      {"a longer text", "Bardo", kText + " e mais", false},
  };
  for (const Case& c : cases) {
    uint8_t rgb[3] = {};
    EXPECT_EQ(board_.FindItemLinkColor(c.name, c.text, rgb), c.matches) << c.why;
  }
}

TEST_F(ItemLinkBoardTest, AnAnnouncementMatchesForThirtyMinutes) {
  Announce("Bardo", kText);
  uint8_t rgb[3];
  // The limit itself still counts: the entry matches at exactly kItemLinkLifeMs and is gone one
  // millisecond later.
  clock_.nowMs += kItemLinkLifeMs;
  EXPECT_TRUE(board_.FindItemLinkColor("Bardo", kText, rgb));
  clock_.nowMs += 1;
  EXPECT_FALSE(board_.FindItemLinkColor("Bardo", kText, rgb));
}

TEST_F(ItemLinkBoardTest, TheLineColourFollowsTheItemsQuality) {
  struct Case {
    const char* why;
    test::ItemBytes12 item;
    uint8_t rgb[3];
  };
  // The second argument carries the level above its low three bits, so +7 is 56 and +6 is 48; the
  // colour changes between these two.
  const Case cases[] = {
      {"ancient", MakeItemBytes(1, 0, 30, 0, 0x05), {96, 192, 255}},
      {"excellent", MakeItemBytes(1, 0, 30, 0x01), {36, 242, 136}},
      {"+7", MakeItemBytes(1, 7 << 3, 30), {255, 204, 41}},
      {"+6", MakeItemBytes(1, 6 << 3, 30), {255, 232, 118}},
  };
  for (const Case& c : cases) {
    // The rows share a name and a text, so without the reset an earlier row's item could be found
    // instead.
    board_.Reset();
    Announce("Bardo", kText, c.item);
    uint8_t rgb[3] = {};
    ASSERT_TRUE(board_.FindItemLinkColor("Bardo", kText, rgb)) << c.why;
    // Copied into vectors because built-in arrays would be compared by address.
    EXPECT_EQ(std::vector<uint8_t>(rgb, rgb + 3), std::vector<uint8_t>(c.rgb, c.rgb + 3)) << c.why;
  }
}

TEST_F(ItemLinkBoardTest, AnUnmatchedBracketLineIsLoggedOnceNotEveryFrame) {
  uint8_t rgb[3];
  for (int frame = 0; frame < 5; ++frame) EXPECT_FALSE(board_.FindItemLinkColor("Lia", "[Escudo] troco", rgb));
  EXPECT_FALSE(board_.FindItemLinkColor("Lia", "sem colchete", rgb));
  EXPECT_EQ(Count("[ITEMLINK] linha sem item: Lia \"[Escudo] troco\""), 1);
  // The shorter text would count a line for either chat text, so a count of 1 also shows that the
  // one without a bracket logged nothing.
  EXPECT_EQ(Count("linha sem item"), 1);
}

TEST_F(ItemLinkBoardTest, FramesOfTheWrongSizeAreLoggedAndDropped) {
  Bytes longer = test::MakeItemLinkAnnouncement("Bardo", kText, MakeItemBytes(1));
  longer.push_back(0);
  // The length byte follows the added byte, so the frame is consistent in itself and is refused
  // only for being 88 bytes instead of 87.
  longer[1] = static_cast<uint8_t>(longer.size());
  Take(longer);
  EXPECT_EQ(board_.Received(), 0u);
  EXPECT_EQ(Count("[ITEMLINK] anuncio recusado: tamanho 88 (esperado 87)"), 1);
  Take(test::MakeAnnouncedItemsList("Bardo", 1, {MakeItemBytes(1)}));
  EXPECT_TRUE(board_.ListItems().empty()) << "a list while the panel is closed is ignored";
}

TEST_F(ItemLinkBoardTest, ControlBytesOfNamesAndTextsAreEscapedInTheLog) {
  // Written raw, the line break in the text would start a second log line that looks like a
  // message of its own.
  Announce("Ba\r\ndo", "[X] linha\r\n[NPC247] falsa\x1B");
  const std::string log = Log();
  EXPECT_NE(log.find("anuncio recebido: Ba\\x0D\\x0Ado \"[X] linha\\x0D\\x0A[NPC247] falsa\\x1B\""), std::string::npos)
      << log;
  EXPECT_EQ(log.find("\r\n[NPC247] falsa"), std::string::npos) << "no forged line";
  // With the backslash escaped too, a typed \x0D appears as \x5Cx0D and cannot be taken for a real
  // carriage return.
  EXPECT_EQ(EscapeForLog("a\\b"), "a\\x5Cb") << "a backslash cannot fake an escape";
}

TEST_F(ItemLinkBoardTest, ListRequestsArePacedAndAListShowsAtMost16Items) {
  board_.RequestAnnouncedItems("Bardo");
  // One millisecond short of the gap, so the request for Lia is refused.
  clock_.nowMs += kAnnouncedItemsRequestGapMs - 1;
  board_.RequestAnnouncedItems("Lia");
  EXPECT_EQ(ListRequests(), std::vector<std::string>{"Bardo"}) << "two requests within 600 ms send one";
  EXPECT_TRUE(board_.ListOpen());
  EXPECT_TRUE(board_.ListLoading());

  // The refused request must not change the awaited name: the board still waits for Bardo, and a
  // list for Lia leaves it loading.
  Take(test::MakeAnnouncedItemsList("Lia", 1, {MakeItemBytes(1)}));
  EXPECT_TRUE(board_.ListLoading()) << "a list for another name is ignored";

  std::vector<test::ItemBytes12> items;
  // Types 0 to 15 in order, so the type of the last item shows that all 16 were read in their
  // places.
  for (int i = 0; i < 16; ++i) items.push_back(MakeItemBytes(i, 0, 10));
  Take(test::MakeAnnouncedItemsList("Bardo", 20, items));
  EXPECT_FALSE(board_.ListLoading());
  ASSERT_EQ(board_.ListItems().size(), 16u) << "count 20 shows 16";
  EXPECT_EQ(board_.ListItems()[15].Type, 15);

  // This completes the gap since Bardo's request; the refused one in between did not restart it.
  clock_.nowMs += 1;
  board_.RequestAnnouncedItems("Lia");
  EXPECT_EQ(ListRequests(), std::vector<std::string>{"Lia"});
  // An empty list is an answer too and ends the loading state.
  Take(test::MakeAnnouncedItemsList("Lia", 0, {}));
  EXPECT_FALSE(board_.ListLoading());
  EXPECT_TRUE(board_.ListItems().empty());
}

// Ctrl and a left press on an inventory item: one announce request a second,
// and the press's own release picks nothing up.
TEST_F(ItemLinkBoardTest, AnAnnouncedItemIsAskedOncePerSecondAndItsReleasePicksNothingUp) {
  // Collects the positions of the announce requests sent since the last call; the position is the
  // third byte of the body.
  const auto announced = [this] {
    std::vector<int> positions;
    for (const test::PeerFrame& frame : TakeSentFrames()) {
      const Bytes body = network::testing::RemoveRequestFilter(frame.body, 3);
      if (body.size() == 3 && body[0] == 0xD7 && body[1] == 0x70) positions.push_back(body[2]);
    }
    return positions;
  };
  EXPECT_FALSE(board_.IsInventoryClickSuppressed(true)) << "nothing announced yet";
  board_.AnnounceItemUnderMouse(22 + 9);
  clock_.nowMs += kItemAnnounceGapMs - 1;
  // Too early to send a request, but the press still renews the suppression checked below.
  board_.AnnounceItemUnderMouse(3);
  EXPECT_EQ(announced(), std::vector<int>{31}) << "two presses within a second send one request";
  EXPECT_TRUE(board_.IsInventoryClickSuppressed(false)) << "the second press renewed the suppression";
  // Passing true reports the release and uses the suppression up; passing false only asks.
  EXPECT_TRUE(board_.IsInventoryClickSuppressed(true)) << "the press's own release is refused";
  EXPECT_FALSE(board_.IsInventoryClickSuppressed(true)) << "and ends it";

  // The pace is counted from the request that was sent, not from the refused press, so position 3
  // goes out now.
  clock_.nowMs += 1;
  board_.AnnounceItemUnderMouse(3);
  EXPECT_EQ(announced(), std::vector<int>{3}) << "a second after the first";
  clock_.nowMs += kItemAnnounceGapMs;
  EXPECT_FALSE(board_.IsInventoryClickSuppressed(false)) << "a held button's suppression ends after a second";
  board_.AnnounceItemUnderMouse(-1);
  // The position is sent as one byte, where 256 would turn into 0. The gap has passed by now, so
  // only the range can refuse these two.
  board_.AnnounceItemUnderMouse(256);
  EXPECT_TRUE(announced().empty()) << "no wire position";
}

TEST_F(ItemLinkBoardTest, HoverShowsTheItemAndShiftClickAsksForThePlayersItems) {
  Announce("Bardo", kText, MakeItemBytes(1, 0, 30, 0x01));
  // False means the click is not taken; the hover is only remembered until TakeHoveredItem
  // collects it.
  EXPECT_FALSE(board_.HandleItemLinkHover("Bardo", kText, false, false));
  const assets::ITEM* item = board_.TakeHoveredItem();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Type, 1);
  EXPECT_EQ(board_.TakeHoveredItem(), nullptr) << "the tooltip is drawn once per hover";

  // An entry overwritten after the hover shows nothing.
  EXPECT_FALSE(board_.HandleItemLinkHover("Bardo", kText, false, false));
  // A full ring of announcements overwrites every entry, the hovered one included.
  for (int i = 0; i < kItemLinkRing; ++i) Announce("Lia", "[Y] " + std::to_string(i));
  EXPECT_EQ(board_.TakeHoveredItem(), nullptr);

  // Announced again because the loop above pushed the earlier entry out.
  Announce("Bardo", kText);
  EXPECT_TRUE(board_.HandleItemLinkHover("Bardo", kText, true, true)) << "Shift and a click take the click";
  EXPECT_EQ(ListRequests(), std::vector<std::string>{"Bardo"});
  EXPECT_FALSE(board_.HandleItemLinkHover("Bardo", kText, false, false));
  EXPECT_EQ(board_.TakeHoveredItem(), nullptr) << "no tooltip over the line while the list is open";
}

TEST_F(ItemLinkBoardTest, TheDeferredTooltipDrawsOnlyTheEntryItWasQueuedFor) {
  Announce("Bardo", kText, MakeItemBytes(1, 0, 30, 0x01));
  EXPECT_FALSE(board_.HandleItemLinkHover("Bardo", kText, false, false));
  ItemLinkTooltipCall call;
  // The call keeps an index and a key, not an item pointer, so a reused entry can be recognised
  // when the tooltip is drawn.
  ASSERT_TRUE(board_.TakeHoveredEntry(call.index, call.key));
  call.board = &board_;
  struct Case {
    const char* why;
    std::function<void()> between;
    bool drawn;
  };
  // The order matters: the second row overwrites the whole ring, and the first needs the entry
  // untouched.
  const Case cases[] = {
      {"nothing changed between queueing and drawing", [] {}, true},
      {"the entry was replaced by a newer announcement",
       [this] {
         clock_.nowMs += 5;
         for (int i = 0; i < kItemLinkRing; ++i) Announce("Lia", "[Y] " + std::to_string(i));
       },
       false},
  };
  for (const Case& c : cases) {
    c.between();
    const assets::ITEM* item = ItemLinkTooltipItem(call);
    EXPECT_EQ(item != nullptr, c.drawn) << c.why;
    if (item != nullptr) {
      EXPECT_EQ(item->Type, 1) << c.why;
    }
  }
  // A slot that holds no announcement, so no item.
  board_.Reset();
  // Index 5 lies inside the ring but is empty after the reset; kItemLinkRing is one past the last
  // index, 63.
  EXPECT_EQ(ItemLinkTooltipItem({&board_, 5, 0, 0, 0}), nullptr) << "an empty entry shows no tooltip";
  EXPECT_EQ(ItemLinkTooltipItem({&board_, kItemLinkRing, 1, 0, 0}), nullptr) << "an index outside the ring";
  EXPECT_FALSE(board_.TakeHoveredEntry(call.index, call.key)) << "no hover, no call";
}

}  // namespace item_link_board_test
}  // namespace qx::game
