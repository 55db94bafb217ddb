// The chat block list and its file in a temporary game folder: the token
// forms the reader takes (one name a line, several on a line with a comment,
// the "end" stop, old files whose digit-first names lose their digits), the
// quoted form it writes, which brings awkward names back whole after a
// restart, duplicates, unblocking and the main-scene gate.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/SceneId.h"
#include "tests/support/TempGameFolder.h"
#include "ui/ChatBlocked.h"
#include "ui/ChatBlockedFile.h"

namespace qx::ui {
namespace chat_blocked_test {

using Names = std::vector<std::string>;

TEST(ChatBlockedFileTest, TheReaderTakesNamesAndQuotedStringsUntilEnd) {
  struct Case {
    const char* name;
    // Owned strings rather than literals, since the overlong token case builds its input and its
    // expected result at run time.
    std::string text;
    Names names;
  };
  // Unquoted and quoted input differ on the same words: bare 7Lobo comes back as Lobo and bare end
  // stops the reader, while "7 Lobo" and "end" in quotes come back unchanged. In the last case 300
  // letters give one name of kChatBlockedTokenBytes; the surplus must not turn up as a second
  // name.
  const Case cases[] = {
      {"two names on two lines", "Ana\nBob\n", {"Ana", "Bob"}},
      {"two on one line with a comment", "Ana Bob // both pests\nCid", {"Ana", "Bob", "Cid"}},
      {"a lone slash is dropped", "Ana/Bob", {"Ana", "Bob"}},
      {"end stops the reading", "Ana\nend\nBob\n", {"Ana"}},
      {"a digit-first name of an old file loses its digits", "7Lobo\n", {"Lobo"}},
      {"numbers and punctuation are skipped", "# 12 , Ana ; { -3.5 } Bob", {"Ana", "Bob"}},
      {"brackets split an old name", "[GM]Ana\n", {"GM", "Ana"}},
      {"underscores and dots continue a name", "a_b.c\n", {"a_b.c"}},
      {"a quoted string is one name", "\"7 Lobo\"\n\"end\"\n", {"7 Lobo", "end"}},
      {"an unclosed quote runs to the end", "\"Ana", {"Ana"}},
      {"an empty text", "", {}},
      {"a token longer than its buffer is cut", std::string(300, 'x'), {std::string(kChatBlockedTokenBytes, 'x')}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseChatBlockedText(c.text), c.names) << c.name;
}

TEST(ChatBlockedFileTest, TheWrittenFormReadsBackExactly) {
  // Nearly every name here would be damaged if written bare: 7Lobo loses its digit, [GM]Ana and a
  // b split in two, 123 is skipped as a number, and end would also drop whatever follows it.
  const Names names = {"7Lobo", "[GM]Ana", "Jos\xC3\xA9", "end", "a b", "123"};
  const std::string text = ChatBlockedFileText(names);
  // Eight bytes cover the whole first line: two quotes, five letters and the line feed.
  EXPECT_EQ(text.substr(0, 8), "\"7Lobo\"\n") << "one quoted name a line";
  EXPECT_EQ(ParseChatBlockedText(text), names);
}

class ChatBlockedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The scene id is a global shared with other tests, so it is kept before being overwritten and
    // TearDown puts it back. IsBlocked answers true only in the main game scene, hence the switch.
    keptScene_ = client::CurrentSceneId;
    client::CurrentSceneId = client::kSceneMainGame;
    std::filesystem::create_directories(folder_.PathOf("Data"));
  }
  void TearDown() override { client::CurrentSceneId = keptScene_; }
  // Goes through the entry field as a player would, so the length cut and the refusals apply. It
  // reports nothing; callers look at GetNames to see whether the name was taken.
  static void Block(CEIChatBlocked& list, const std::string& name) {
    list.SetInputText(name);
    list.AddFromInput();
  }

  // GoogleTest builds a new fixture for each test, so no block file carries over from one test to
  // the next.
  test::TempGameFolder folder_;
  int keptScene_ = 0;
};

TEST_F(ChatBlockedTest, AwkwardNamesStayBlockedAfterARestart) {
  const Names names = {"7Lobo", "[GM]Ana", "Jos\xC3\xA9", "end", "Zed"};
  {
    // The scope ends the first list before the second is created, as a restart would.
    CEIChatBlocked list;
    list.Create();
    for (const std::string& name : names) Block(list, name);
    EXPECT_EQ(list.GetNames(), names);
    EXPECT_TRUE(list.InputText().empty()) << "the entry is cleared";
  }
  CEIChatBlocked restarted;
  restarted.Create();
  EXPECT_EQ(restarted.GetNames(), names);
  for (const std::string& name : names) EXPECT_TRUE(restarted.IsBlocked(name)) << name;
}

TEST_F(ChatBlockedTest, AFileOfTheOldFormStillLoads) {
  // Must be written before Create, which is where the list loads its file.
  folder_.WriteText("Data/ChatBlocked.txt", "Ana\nBob // noisy\nCid Dora\n");
  CEIChatBlocked list;
  list.Create();
  EXPECT_EQ(list.GetNames(), (Names{"Ana", "Bob", "Cid", "Dora"}));
  EXPECT_TRUE(list.IsBlocked("Cid"));
}

TEST_F(ChatBlockedTest, DuplicatesCaseAndUnblockingKeepTheFileInStep) {
  CEIChatBlocked list;
  list.Create();
  Block(list, "Ana");
  Block(list, "Ana");
  Block(list, "ana");
  EXPECT_EQ(list.GetNames(), (Names{"Ana", "ana"})) << "exact bytes: case makes another name";
  // Read while the list is still alive: adding a name writes the file at once, without waiting for
  // shutdown.
  const std::string written = folder_.ReadText("Data/ChatBlocked.txt");
  EXPECT_EQ(written, "\"Ana\"\n\"ana\"\n");

  EXPECT_FALSE(list.Unblock("Bob")) << "a name not listed";
  EXPECT_EQ(folder_.ReadText("Data/ChatBlocked.txt"), written) << "the file is left alone";
  EXPECT_TRUE(list.Unblock("Ana"));
  EXPECT_EQ(folder_.ReadText("Data/ChatBlocked.txt"), "\"ana\"\n");
  EXPECT_FALSE(list.IsBlocked("Ana"));
}

TEST_F(ChatBlockedTest, TheEntryKeepsTenCharactersAndRefusesWhatTheFileCannotHold) {
  CEIChatBlocked list;
  list.Create();
  Block(list, "Abcdefghijklm");
  // Eleven two-byte characters, 22 bytes, of which ten characters or 20 bytes stay. A limit
  // counted in bytes would keep only five.
  Block(list, "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");
  Block(list, "Bad\"Name");
  Block(list, "Two\nLines");
  Block(list, "");
  EXPECT_EQ(list.GetNames(),
            (Names{"Abcdefghij", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"}))
      << "ten characters, never half of one; a quote or a line break is refused";
}

TEST_F(ChatBlockedTest, OnlyTheMainGameSceneFilters) {
  CEIChatBlocked list;
  list.Create();
  Block(list, "Ana");
  for (const int scene : {client::kSceneNone, client::kSceneLogin, client::kSceneCharacterSelect}) {
    client::CurrentSceneId = scene;
    EXPECT_FALSE(list.IsBlocked("Ana")) << "scene " << scene;
  }
  // Going back shows that the name stayed listed throughout and only the answer depended on the
  // scene.
  client::CurrentSceneId = client::kSceneMainGame;
  EXPECT_TRUE(list.IsBlocked("Ana"));
}

TEST_F(ChatBlockedTest, TheFiftyFirstNameIsRefused) {
  CEIChatBlocked list;
  list.Create();
  // Tries N0 up to N50 with a capacity of 50. The names are distinct and far below ten characters,
  // so neither the duplicate check nor the cut can lower the count.
  for (int i = 0; i < CEIChatBlocked::kCapacity + 1; ++i) Block(list, "N" + std::to_string(i));
  EXPECT_EQ(list.GetNames().size(), static_cast<size_t>(CEIChatBlocked::kCapacity));
  // The literal is tied to the capacity: raising kCapacity would let N50 in and fail here.
  EXPECT_FALSE(list.IsBlocked("N50"));
  CEIChatBlocked restarted;
  restarted.Create();
  // A full list must also load completely, with no entry lost at the limit.
  EXPECT_EQ(restarted.GetNames().size(), static_cast<size_t>(CEIChatBlocked::kCapacity));
}

}  // namespace chat_blocked_test
}  // namespace qx::ui
