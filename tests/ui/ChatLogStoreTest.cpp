// The chat log's store with a fixed-advance measurer (8 pixels a byte at
// scale 1): which lists a line enters, the split of long texts on blanks and
// characters, error-line copies, the filter words with their sound, the caps
// of every list, the scroll follow and slide offset, and the queries.
#include <gtest/gtest.h>

#include "tests/support/TestCaseName.h"
#include "tests/ui/ChatTestSupport.h"
#include "ui/OptionWindow.h"

namespace qx::ui::kittest {
namespace chat_log_store_test {

// Loads the main-scene windows before each test and reads the lists of the one chat log all tests
// share. ChatFixture's constructor clears that log, so a test starts with empty lists.
class ChatLogStoreTest : public ChatFixture {
 protected:
  // Load asserts inside a helper, where a fatal failure only returns from the helper. The macro
  // turns it into a failure of SetUp, so the test body does not run against windows that were not
  // loaded.
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(Load()); }
  // The list is dereferenced without a check, so type must be one the log keeps, 0 to 10;
  // GetMessageList gives null for 11.
  static std::vector<std::string> Texts(int type) {
    std::vector<std::string> out;
    for (const auto& line : *Log().GetMessageList(type)) out.push_back(line->text);
    return out;
  }
  static std::vector<int> Counts() {
    std::vector<int> out;
    for (int t = 0; t < kChatMessageTypeCount; ++t) out.push_back(Log().GetLineCount(t));
    return out;
  }
};

// secondType names one more list for an error's copy, and 0 asks for none: the error with second
// type 2 also lands in list 2, the one with 0 only in lists 0, 3 and 4.
struct StoreCase {
  std::string name;
  std::string sender;
  std::string text;
  int type;
  int secondType;
  std::vector<int> counts;  // lines per type 0..10 afterwards
};

class StoreListsTest : public ChatLogStoreTest, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(StoreListsTest, ALineEntersItsTypeTheAllListAndTheCopiesItAsks) {
  const StoreCase& c = GetParam();
  Input().AddBlockedName("Pest");
  Log().AddText(c.sender, c.text, c.type, c.secondType, nullptr);
  EXPECT_EQ(Counts(), c.counts);
}

// The long error has no name, so " : " takes 24 pixels and leaves 242 units: 30 bytes go in the
// head and 10 in the rest. Lists 0, 2 and 4 get both parts, list 3 the text in one piece. Type 11
// is one past the last type and reaches no list, not even list 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoreListsTest,
    ::testing::Values(
        StoreCase{"Chat", "Bob", "hi", 1, 0, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        StoreCase{"Guild", "Bob", "hi", 6, 0, {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
        StoreCase{"ErrorCopiedToWhisperAndSystem", "", "not here", 4, 2, {1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0}},
        StoreCase{"ErrorWithoutSecondType", "", "no", 4, 0, {1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0}},
        StoreCase{"ABlockedNameStoresNothing", "Pest", "buy", 3, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        StoreCase{"ABlockedErrorStoresNothing", "Pest", "x", 4, 2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        StoreCase{"BothEmptyIsIgnored", "", "", 1, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        StoreCase{"AnUnknownTypeIsNotStored", "Bob", "hi", 11, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // 30 bytes of 8 pixels beside "Bob : " (48) leave 218 units: 27 fit, the rest continues.
        StoreCase{"ALongLineIsTwoLines", "Bob", std::string(30, 'x'), 1, 0, {2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        StoreCase{"ALongErrorCopiesBothPartsOnceWhole", "", std::string(40, 'e'), 4, 2,
                  {2, 0, 2, 1, 2, 0, 0, 0, 0, 0, 0}}),
    test::CaseName());

struct SplitCase {
  std::string name;
  std::string sender;
  std::string text;
  std::string head;
  std::string rest;
};

class SplitTest : public ChatLogStoreTest, public ::testing::WithParamInterface<SplitCase> {};

// Head and rest joined must give the text back, so the blank at a cut is not dropped but opens the
// rest.
TEST_P(SplitTest, TheHeadFitsBesideTheName) {
  const SplitCase& c = GetParam();
  std::string head, rest;
  Log().SplitLineForWidth(c.sender, c.text, head, rest);
  EXPECT_EQ(head, c.head);
  EXPECT_EQ(rest, c.rest);
  EXPECT_EQ(head + rest, c.text);
}

// "Bob : " is 48 pixels: 218 units, 27 bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitTest,
    ::testing::Values(
        SplitCase{"FitsWhole", "Bob", std::string(27, 'a'), std::string(27, 'a'), ""},
        SplitCase{"NoBlankCutsAtTheWidth", "Bob", std::string(30, 'a'), std::string(27, 'a'), "aaa"},
        SplitCase{"CutAtTheLastBlankThatFits", "Bob", "aaaaaaaaaa bbbbbbbbbb cccccccccc",
                  "aaaaaaaaaa bbbbbbbbbb", " cccccccccc"},
        // Two-byte characters measure 16 pixels: 13 fit, and none is cut in half.
        SplitCase{"MultiByteCharactersStayWhole", "Bob", [] {
                    // Fifteen characters of 2 bytes come to 240 pixels, over the 218 units.
                    // Thirteen take 208 and a fourteenth would make 224, so the head ends after 26
                    // bytes; a cut at byte 27 would leave half a character.
                    std::string s;
                    for (int i = 0; i < 15; ++i) s += "\xC3\xA9";
                    return s;
                  }(),
                  [] {
                    std::string s;
                    for (int i = 0; i < 13; ++i) s += "\xC3\xA9";
                    return s;
                  }(),
                  "\xC3\xA9\xC3\xA9"},
        SplitCase{"ANameWiderThanTheLogKeepsTheTextWhole", std::string(40, 'N'), std::string(25, 'z'),
                  std::string(25, 'z'), ""}),
    test::CaseName());

// A line added while a window's big face is selected (the connection's loss
// arrives between the frames of whatever drew last) is cut at the log's width
// in the face the log draws it in, and the caller's face comes back.
TEST_F(ChatLogStoreTest, ALineIsCutInTheLogsFaceWhateverFaceTheCallerLeft) {
  text.fontAdvance[kKitFontBig] = 16;
  text.SetFont(kKitFontBig);
  const void* callerFace = text.GetFontHandle();
  // 25 bytes of 8 pixels beside " : " (24) fit the 242 units left whole;
  // at 16 a byte only "A conexao com o" would.
  Log().AddText("", "A conexao com o servidor.", 3, 0, nullptr);
  EXPECT_EQ(Texts(3), std::vector<std::string>{"A conexao com o servidor."});
  EXPECT_EQ(text.GetFontHandle(), callerFace) << "the caller's face is selected again";
}

// The length in bytes is looked at before the width. At 40 pixels a byte, 19 bytes would take 760,
// yet the text stays one record; with one byte more it is stored in two parts.
TEST_F(ChatLogStoreTest, NineteenBytesAreNeverMeasuredTwentyAre) {
  text.advance = 40;  // every text is wider than the log
  Log().AddText("", std::string(19, 'a'), TYPE_CHAT_MESSAGE, 0, nullptr);
  EXPECT_EQ(Log().GetLineCount(TYPE_CHAT_MESSAGE), 1);
  Log().AddText("", "aaaaa bbbbb cccccccc", TYPE_CHAT_MESSAGE, 0, nullptr);
  EXPECT_EQ(Log().GetLineCount(TYPE_CHAT_MESSAGE), 3);
  // The second part has no name, but neither had the line sent without a sender; the continuation
  // mark is what tells the two apart.
  const ChatLine& rest = *Log().GetMessageList(TYPE_CHAT_MESSAGE)->back();
  EXPECT_EQ(rest.continuation, 1);
  EXPECT_TRUE(rest.name.empty());
}

TEST_F(ChatLogStoreTest, EveryRecordHasItsOwnIdAndTheLinesKeepArrivalOrder) {
  Log().AddText("A", "one", TYPE_CHAT_MESSAGE, 0, nullptr);
  Log().AddText("B", "two", TYPE_GUILD_MESSAGE, 0, nullptr);
  const ChatLineList& all = *Log().GetMessageList(TYPE_ALL_MESSAGE);
  const ChatLineList& chat = *Log().GetMessageList(TYPE_CHAT_MESSAGE);
  EXPECT_NE(all[0]->id, chat[0]->id) << "a copy is a record of its own";
  EXPECT_LT(all[0]->id, all[1]->id);
  EXPECT_EQ(Texts(TYPE_ALL_MESSAGE), (std::vector<std::string>{"one", "two"}));
}

TEST_F(ChatLogStoreTest, FilterWordsKeepOnlyMatchingChatAndSound38) {
  // The notice is taken from text 755 while the words are set, so the text has to be in place
  // before SetFilterWords; the same goes for 756 when the filter is cleared.
  text::SetGlobalText(755, "filter on");
  // The command itself is not a filter word. The second abc is passed over without using a place,
  // so def, g, h and i fill the five places and j is left out.
  Log().SetFilterWords("/filter abc abc def g h i j");
  EXPECT_EQ(Log().FilterWords(), (std::vector<std::string>{"abc", "def", "g", "h", "i"})) << "five, no repeats";
  EXPECT_EQ(Texts(TYPE_SYSTEM_MESSAGE), std::vector<std::string>{"filter on"});
  System().GetOptionWindow()->SetWhisperSound(true);
  sounds.Clear();
  Log().AddText("Bob", "xyz", TYPE_CHAT_MESSAGE, 0, nullptr);
  EXPECT_EQ(Log().GetLineCount(TYPE_CHAT_MESSAGE), 0) << "chat without a filter word is dropped";
  Log().AddText("Bob", "xyz", TYPE_GUILD_MESSAGE, 0, nullptr);
  EXPECT_EQ(Log().GetLineCount(TYPE_GUILD_MESSAGE), 1) << "other types pass";
  EXPECT_TRUE(sounds.Ids().empty());
  // A filter word may stand anywhere inside the name or the text: abc is found in xabcx and,
  // further down, def in def!.
  Log().AddText("xabcx", "hello", TYPE_CHAT_MESSAGE, 0, nullptr);
  EXPECT_EQ(Log().GetLineCount(TYPE_CHAT_MESSAGE), 1) << "a sender name with the word counts";
  EXPECT_EQ(sounds.Ids(), std::vector<int>{38});
  System().GetOptionWindow()->SetWhisperSound(false);
  Log().AddText("Bob", "def!", TYPE_CHAT_MESSAGE, 0, nullptr);
  EXPECT_EQ(Log().GetLineCount(TYPE_CHAT_MESSAGE), 2);
  EXPECT_EQ(sounds.Ids(), std::vector<int>{38}) << "no sound with the option off";
  text::SetGlobalText(756, "filter off");
  Log().SetFilterWords("/filter");
  EXPECT_TRUE(Log().FilterWords().empty());
  EXPECT_EQ(Texts(TYPE_SYSTEM_MESSAGE).back(), "filter off");
}

TEST_F(ChatLogStoreTest, NoListGrowsPastItsCap) {
  for (int i = 0; i < 250; ++i) Log().AddText("", "line " + std::to_string(i), TYPE_CHAT_MESSAGE, 0, nullptr);
  EXPECT_EQ(Log().GetLineCount(TYPE_CHAT_MESSAGE), 200);
  EXPECT_EQ(Texts(TYPE_CHAT_MESSAGE).front(), "line 50") << "the oldest lines went";
  // Long lines without end (two parts each) and long errors (five records) keep every list bounded.
  text.advance = 20;
  // Each turn puts four records in the list of all lines, two from the chat line and two from the
  // error, so 1200 pass through it. Checking every turn catches an overshoot when it happens.
  for (int i = 0; i < 300; ++i) {
    Log().AddText("Bob", std::string(60, 'x') + std::to_string(i), TYPE_CHAT_MESSAGE, 0, nullptr);
    Log().AddText("", std::string(60, 'e') + std::to_string(i), TYPE_ERROR_MESSAGE, 2, nullptr);
    for (int t = 0; t < kChatMessageTypeCount; ++t) ASSERT_LE(Log().GetLineCount(t), 200) << "type " << t;
  }
}

TEST_F(ChatLogStoreTest, HasRecentTextLooksAtTheLastLinesOfTheAllList) {
  EXPECT_FALSE(Log().HasRecentText("a", 5)) << "empty";
  for (const char* t : {"a", "b", "c"}) Log().AddText("", t, TYPE_SYSTEM_MESSAGE, 0, nullptr);
  // The count is a window from the newest line back: a is third from the end, so 3 reaches it and
  // 2 sees only b and c. A count of 0 looks at no line, not even the newest.
  EXPECT_TRUE(Log().HasRecentText("a", 3));
  EXPECT_FALSE(Log().HasRecentText("a", 2));
  EXPECT_FALSE(Log().HasRecentText("c", 0));
  EXPECT_FALSE(Log().HasRecentText("ab", 3)) << "equal length only";
}

struct TradeCase {
  std::string name;
  int type;
  std::string sender;
  std::string text;
  bool link;
  bool trade;
};

class TradeLineTest : public ChatLogStoreTest, public ::testing::WithParamInterface<TradeCase> {};

TEST_P(TradeLineTest, TradeLinesAreTold) {
  const TradeCase& c = GetParam();
  ChatLine line;
  line.type = c.type;
  line.name = c.sender;
  line.text = c.text;
  line.hasItemLink = c.link ? 1 : 0;
  // The hook accepts a single pair of name and text, so the other rows must be decided by other
  // signs. The fixture's destructor resets it, which keeps it out of the next test.
  GetChatNeighbourHooks().itemLinkAnnouncement = [](const std::string& name, const std::string& announced) {
    return name == "Seller" && announced == "[Sword] +9";
  };
  EXPECT_EQ(Log().IsTradeLine(line), c.trade);
}

// The rows marked true rest on type 10, the link mark, the hook, or a trade word in any letter
// case. The sword text from Other is refused, so the sender has to reach the hook as well.
INSTANTIATE_TEST_SUITE_P(Cases, TradeLineTest,
                         ::testing::Values(TradeCase{"Post", 10, "A", "hello", false, true},
                                           TradeCase{"ItemLink", 1, "A", "hello", true, true},
                                           TradeCase{"Announcement", 1, "Seller", "[Sword] +9", false, true},
                                           TradeCase{"UnknownAnnouncement", 1, "Other", "[Sword] +9", false, false},
                                           TradeCase{"WordAnyCase", 1, "A", "WTS wings", false, true},
                                           TradeCase{"Zen", 9, "A", "need ZEN", false, true},
                                           TradeCase{"Plain", 1, "A", "good morning", false, false},
                                           TradeCase{"ShortTextSkipsLongWords", 1, "A", "s", false, false}),
                         test::CaseName());

// An unknown or empty name falls back to 1, normal chat. Types out of range count 0 lines, but the
// list for 11 is a null pointer, which a caller has to test before use.
TEST_F(ChatLogStoreTest, TypeNamesAndRanges) {
  EXPECT_EQ(GetMessageTypeByName("TYPE_GUILD_MESSAGE"), 6);
  EXPECT_EQ(GetMessageTypeByName("TYPE_POST_MESSAGE"), 10);
  EXPECT_EQ(GetMessageTypeByName("TYPE_NOTHING"), 1);
  EXPECT_EQ(GetMessageTypeByName(""), 1);
  EXPECT_EQ(Log().GetLineCount(11), 0);
  EXPECT_EQ(Log().GetLineCount(-1), 0);
  EXPECT_EQ(Log().GetMessageList(11), nullptr);
}

TEST_F(ChatLogStoreTest, TheViewFollowsNewLinesOnlyNearTheEnd) {
  for (int i = 0; i < 20; ++i) Log().AddText("", "l" + std::to_string(i), TYPE_CHAT_MESSAGE, 0, nullptr);
  EXPECT_EQ(Log().GetScrollIndex(), 19) << "without the frame the view follows";
  Log().ShowFrame();
  // The list ends at index 19 here, four lines below 15, so the view stays.
  Log().SetScrollIndex(15);
  Log().AddText("", "new", TYPE_CHAT_MESSAGE, 0, nullptr);
  EXPECT_EQ(Log().GetScrollIndex(), 15) << "more than three lines above the end: stays";
  // The list now ends at 20, two lines below 18. The next line makes 22 lines and the view goes to
  // index 21, not just one line on to 19.
  Log().SetScrollIndex(18);
  Log().AddText("", "new", TYPE_CHAT_MESSAGE, 0, nullptr);
  EXPECT_EQ(Log().GetScrollIndex(), 21) << "near the end: jumps to the new end";
}

TEST_F(ChatLogStoreTest, TheSlideOffsetGrowsFifteenALineUpToFortyFive) {
  Log().AddText("", "first", TYPE_CHAT_MESSAGE, 0, nullptr);
  EXPECT_FLOAT_EQ(Log().NewTextOffset(), 0.0f) << "the first line has no view to slide";
  Log().AddText("", "second", TYPE_CHAT_MESSAGE, 0, nullptr);
  EXPECT_FLOAT_EQ(Log().NewTextOffset(), 15.0f);
  // Five more lines at 15 each would bring the offset from 15 to 90; it stops at 45. No frame runs
  // in this test, so only AddText moves it.
  for (int i = 0; i < 5; ++i) Log().AddText("", "more", TYPE_CHAT_MESSAGE, 0, nullptr);
  EXPECT_FLOAT_EQ(Log().NewTextOffset(), 45.0f);
  Log().SetTypeShown(TYPE_GUILD_MESSAGE, false);
  const float before = Log().NewTextOffset();
  Log().AddText("", "guild", TYPE_GUILD_MESSAGE, 0, nullptr);
  EXPECT_FLOAT_EQ(Log().NewTextOffset(), before) << "a hidden type does not slide";
}

TEST_F(ChatLogStoreTest, TheHoveredLinkItemIsBuiltOnceAndForgottenWithItsLine) {
  const uint8_t bytes[kChatItemLinkSize] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  Log().AddText("Seller", "[Thing] for sale", TYPE_POST_MESSAGE, 0, bytes);
  EXPECT_EQ(Log().GetHoveredLinkItem(), nullptr) << "nothing hovered";
  const ChatLine& line = *Log().GetMessageList(TYPE_ALL_MESSAGE)->back();
  EXPECT_EQ(line.hasItemLink, 1);
  // The reference line must not be used after this call, which empties the lists. With no line
  // left the scroll index is -1, one before the first.
  Log().ClearAllMessages();
  EXPECT_EQ(Log().GetScrollIndex(), -1);
  EXPECT_EQ(Log().GetLineCount(TYPE_ALL_MESSAGE), 0);
}

}  // namespace chat_log_store_test
}  // namespace qx::ui::kittest
