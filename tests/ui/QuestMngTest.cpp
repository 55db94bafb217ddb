// The quest manager: its three scrambled data files (first key wins, damaged
// word records, a missing file ending the client with a non-zero code), the
// NPC and word lookups, the current-quest list's replacement rules, the
// details and the pending list.
#include "ui/QuestMng.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/DataFileHelpers.h"
#include "platform/ClientLogFile.h"
#include "platform/GamePathResolver.h"
#include "platform/PlatformServices.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/TempGameFolder.h"
#include "text/GlobalText.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/QuestDataWriter.h"

namespace qx::ui {
namespace {

// Written with backslashes, as the load call receives it, while the tests write the same file with
// forward slashes.
constexpr const char* kWordsPath = "Data\\Local\\Por\\QuestWords.bmd";

// Stands in for the quest windows and records what the manager tells them, so tests can check
// which window a state change opens without building any.
class RecordingQuestWindows final : public IQuestWindowServices {
 public:
  void SetMyQuestList(const std::vector<uint32_t>& keys) override { lists.push_back(keys); }
  void ShowQuestProgress(uint32_t key, int window) override { shown.push_back({key, window}); }
  void CloseQuestProgressWindows() override { ++closes; }
  // One full copy of the key list per SetMyQuestList call, so the size counts the notifications
  // and the last entry is what the quest book shows.
  std::vector<std::vector<uint32_t>> lists;
  std::vector<std::pair<uint32_t, int>> shown;
  int closes = 0;
};

// CQuestMng is a singleton that outlives each test, so the fixture resets it on both sides. The
// registered dialog and window services are members, and the destructor body unregisters them
// before C++ destroys the members.
class QuestMngTest : public ::testing::Test {
 protected:
  QuestMngTest() : app_(test::AppSlot::kRegister) {
    // The loader must unscramble with the same mask the test writers scramble with, or the sample
    // files would not read back.
    client::SetXorMask3(test::TestXorMask3());
    client::platform::SetUserDialogService(&dialogs_);
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    SetQuestWindowServices(&windows_);
    Mng().Reset();
  }
  ~QuestMngTest() override {
    Mng().Reset();
    SetQuestWindowServices(nullptr);
    // The log file lives inside folder_, so it is closed here, before the member destructor of
    // folder_ runs.
    ClientLogClose();
    client::platform::SetUserDialogService(nullptr);
  }
  static CQuestMng& Mng() { return CQuestMng::Instance(); }
  // The path cache is cleared after each write so that a lookup made before the file existed or
  // changed is not reused.
  void Write(const std::string& relative, const std::vector<uint8_t>& bytes) {
    folder_.WriteFile(relative, bytes);
    client::data::ClearPathCache();
  }
  void WriteSample() { test::WriteSampleQuestDataFiles(folder_.Path(), "Por"); client::data::ClearPathCache(); }
  std::string Log() const { return folder_.ReadText("QxError.log"); }

  test::TempGameFolder folder_;
  test::FakePlatformApp app_;
  test::FakeDialogs dialogs_;
  RecordingQuestWindows windows_;
};

TEST_F(QuestMngTest, TheSampleFilesLoadUnscrambledAndTheFirstRecordOfAKeyWins) {
  WriteSample();
  std::vector<test::QuestProgressRow> progress = test::SampleQuestProgress();
  // Same key as the first record but another name word, appended after it. If the later record
  // won, GetQuestName would no longer give "A carta perdida".
  test::QuestProgressRow later = progress[0];
  later.nameWord = 1006;
  progress.push_back(later);
  Write("Data/Local/QuestProgress.bmd", test::WriteQuestProgressFile(progress, test::TestXorMask3()));
  std::vector<test::QuestWordRow> words = test::SampleQuestWords();
  // The same check for words: a second text under the name word's number must not replace the
  // first.
  words.push_back({test::kSampleQuestNameWord, "Outro nome", {}});
  Write("Data/Local/Por/QuestWords.bmd", test::WriteQuestWordsFile(words, test::TestXorMask3()));

  ASSERT_TRUE(Mng().LoadQuestData(kWordsPath));
  EXPECT_TRUE(app_.quitRequests.empty());
  EXPECT_STREQ(Mng().GetQuestName(test::kSampleQuestKey), "A carta perdida");
  EXPECT_STREQ(Mng().GetAnswerText(test::kSampleQuestKey, 1), "Agora não.");
  // Sample quest answers are numbered from 0. Index 1 is the last one filled, so index 2 gives
  // null rather than an empty text.
  EXPECT_EQ(Mng().GetAnswerText(test::kSampleQuestKey, 2), nullptr);
  EXPECT_FALSE(Mng().HasNoAnswers(test::kSampleQuestKey));
  EXPECT_TRUE(Mng().HasNoAnswers(test::kSampleQuestKey + 1));
  EXPECT_FALSE(Mng().IsProgressByEtc(test::kSampleQuestKey));
  EXPECT_EQ(Mng().GetQuestName(0x00090001), nullptr);

  // No NPC: the dialogue lookups give nothing.
  EXPECT_EQ(Mng().GetNpcText(0), nullptr);
  // Without an NPC the result is 0. With an NPC set, an answer or dialogue that does not exist
  // gives -1, so callers can tell the two apart.
  EXPECT_EQ(Mng().GetNpcAnswerResult(0, 0), 0);
  Mng().SetNpc(test::kSampleQuestGiverType);
  EXPECT_EQ(Mng().GetNpcIndex(), test::kSampleQuestGiverType);
  EXPECT_STREQ(Mng().GetNpcText(0), "Olá, viajante. Tenho um pedido a fazer.");
  EXPECT_STREQ(Mng().GetNpcAnswerText(0, 1), "Adeus.");
  EXPECT_EQ(Mng().GetNpcAnswerResult(0, 0), 901);
  EXPECT_EQ(Mng().GetNpcAnswerResult(0, 1), 902);
  EXPECT_EQ(Mng().GetNpcAnswerResult(0, 2), -1) << "answer 2 has word 0";
  EXPECT_EQ(Mng().GetNpcAnswerResult(7, 0), -1) << "no such dialogue";
}

// Word records hold texts of varying length, so a wrong length also loses the start of the next
// record. The load therefore stops there: word 5 stays, 6 and 7 are absent, and LoadQuestData
// still returns true because damaged words do not end the client.
TEST_F(QuestMngTest, AWordLengthThatCannotBeRightStopsTheLoadAndKeepsTheWordsBefore) {
  const struct {
    const char* name;
    int16_t length;
  } cases[] = {{"Negative", -2}, {"BeyondTheBuffer", 1025}};
  for (const auto& c : cases) {
    Mng().Reset();
    // The full sample set is written first so the other two files are present, then the words file
    // alone is replaced by the damaged one.
    WriteSample();
    Write("Data/Local/Por/QuestWords.bmd",
          test::WriteQuestWordsFile({{5, "antes", {}}, {6, "danificada", c.length}, {7, "depois", {}}},
                                    test::TestXorMask3()));
    ASSERT_TRUE(Mng().LoadQuestData(kWordsPath)) << c.name;
    EXPECT_STREQ(Mng().GetWord(5), "antes") << c.name;
    EXPECT_EQ(Mng().GetWord(6), nullptr) << c.name;
    EXPECT_EQ(Mng().GetWord(7), nullptr) << c.name;
    EXPECT_NE(Log().find("has a length that does not fit"), std::string::npos) << c.name << Log();
  }
  // A cut text ends the words quietly with what was whole.
  std::vector<uint8_t> cut = test::WriteQuestWordsFile({{5, "antes", {}}, {6, "cortada", {}}}, test::TestXorMask3());
  // Dropping three bytes leaves the last text, "cortada", incomplete. Its record is not counted,
  // so the parser reports 1 record and the map holds only word 5.
  cut.resize(cut.size() - 3);
  std::map<uint32_t, std::string> words;
  EXPECT_EQ(ParseQuestWords(cut, words).records, 1);
  EXPECT_EQ(words.size(), 1u);
}

TEST_F(QuestMngTest, AMissingFileEndsTheClientWithItsMessageAndANonZeroCode) {
  const struct {
    const char* file;
    std::u16string box;
  } cases[] = {
      {"Data/Local/NPCDialogue.bmd", u"Data\\Local\\NPCDialogue.bmd - arquivo não encontrado.\r\n"},
      {"Data/Local/QuestProgress.bmd", u"Data\\Local\\QuestProgress.bmd - arquivo não encontrado.\r\n"},
      {"Data/Local/Por/QuestWords.bmd", u"Data\\Local\\Por\\QuestWords.bmd - arquivo não encontrado.\r\n"},
  };
  for (const auto& c : cases) {
    // The manager, the boxes and the quit requests are cleared for each case, so the counts of
    // exactly one below belong to that case alone.
    Mng().Reset();
    dialogs_.boxes.clear();
    app_.quitRequests.clear();
    // Rewriting the samples brings back the file the previous case removed, so exactly one is
    // missing each time.
    WriteSample();
    std::filesystem::remove(folder_.PathOf(c.file));
    // WriteSample cleared the cache before the removal, so it is cleared again to keep the removed
    // file from being found through a remembered path.
    client::data::ClearPathCache();
    EXPECT_FALSE(Mng().LoadQuestData(kWordsPath)) << c.file;
    ASSERT_EQ(dialogs_.boxes.size(), 1u) << c.file;
    EXPECT_EQ(dialogs_.boxes[0].text, c.box);
    ASSERT_EQ(app_.quitRequests.size(), 1u) << c.file;
    EXPECT_NE(app_.quitRequests[0], 0) << c.file;
  }
}

// A quest key carries the quest index in its high 16 bits and the state in the low 16: 0x00030002
// is quest 3 in state 2. Entries are replaced by index, so one quest holds at most one place in
// the current list here.
TEST_F(QuestMngTest, TheQuestStateReplacesTheQuestsEntryKeepsTheListSortedAndOpensItsWindow) {
  WriteSample();
  std::vector<test::QuestProgressRow> progress = test::SampleQuestProgress();
  test::QuestProgressRow etc = progress[0];
  etc.key = 0x00030002;
  // Window kind 2 is what sends this quest to kQuestProgressByEtcWindow instead of the ordinary
  // progress window.
  etc.windowKind = 2;
  progress.push_back(etc);
  Write("Data/Local/QuestProgress.bmd", test::WriteQuestProgressFile(progress, test::TestXorMask3()));
  ASSERT_TRUE(Mng().LoadQuestData(kWordsPath));

  // Quest 3 is set before quest 1 on purpose: the list must come out sorted by key, not in order
  // of arrival.
  Mng().SetQuestState(0x00030002);
  Mng().SetQuestState(0x00010001);
  EXPECT_EQ(Mng().CurrentQuests(), (std::vector<uint32_t>{0x00010001, 0x00030002}));
  Mng().SetQuestState(0x00010002);  // the next step of quest 1 takes its place
  EXPECT_EQ(Mng().CurrentQuests(), (std::vector<uint32_t>{0x00010002, 0x00030002}));
  // HasQuestEntry matches the full key, state included, so the replaced step 0x00010001 is no
  // longer found though quest 1 is still listed.
  EXPECT_TRUE(Mng().HasQuestEntry(0x00010002));
  EXPECT_FALSE(Mng().HasQuestEntry(0x00010001));
  EXPECT_EQ(windows_.shown, (std::vector<std::pair<uint32_t, int>>{{0x00030002, kQuestProgressByEtcWindow},
                                                                   {0x00010001, kQuestProgressWindow},
                                                                   {0x00010002, kQuestProgressWindow}}));
  ASSERT_EQ(windows_.lists.size(), 3u);
  EXPECT_EQ(windows_.lists.back(), Mng().CurrentQuests()) << "the quest book follows every change";

  // State 0 removes the entry and still opens the step's window.
  windows_.shown.clear();
  // Low half 0: quest 3 leaves the list, yet one more window is shown, unlike state 255 below,
  // which only closes.
  Mng().SetQuestState(0x00030000);
  EXPECT_EQ(Mng().CurrentQuests(), (std::vector<uint32_t>{0x00010002}));
  EXPECT_EQ(windows_.shown.size(), 1u);
  // State 255 completes the quest: the entry goes, the progress windows close, none opens.
  Mng().SetQuestState(0x000100FF);
  EXPECT_TRUE(Mng().CurrentQuests().empty());
  EXPECT_EQ(windows_.closes, 1);
  EXPECT_EQ(windows_.shown.size(), 1u);
}

TEST_F(QuestMngTest, TheServersListKeepsOnlyNamedQuestsAndRemovalGoesByQuestIndex) {
  WriteSample();
  ASSERT_TRUE(Mng().LoadQuestData(kWordsPath));
  // Of the three keys only the sample quest has a progress record and a name. 0x00010009 shares
  // the quest index 1 but has no record under its full key, so it goes too.
  Mng().SetCurrentQuestList({0x00050001, test::kSampleQuestKey, 0x00010009});
  EXPECT_EQ(Mng().CurrentQuests(), (std::vector<uint32_t>{test::kSampleQuestKey}))
      << "keys without a progress record or name are dropped";
  // State 0x77 was never listed. The entry is removed all the same, because only the high half,
  // quest 1, is compared.
  Mng().RemoveCurrentQuest(0x00010077);
  EXPECT_TRUE(Mng().CurrentQuests().empty());

  Mng().SetQuestFlag(0x00010001, 1);
  EXPECT_EQ(Mng().GetQuestFlag(0x00010005), 1) << "flags go by the quest index";
  EXPECT_EQ(Mng().GetQuestFlag(0x00020001), 0);

  Mng().SetPendingQuestList({0x00040000, 0x00040001, 0x00060001});
  Mng().RemovePendingQuest(0x00040000);
  EXPECT_EQ(Mng().PendingQuests().size(), 3u) << "state 0 removes nothing";
  // Removes one entry, the first with quest index 4, whatever its state. Of 0x00040000 and
  // 0x00040001 the second stays.
  Mng().RemovePendingQuest(0x00040003);
  EXPECT_EQ(Mng().PendingQuests(), (std::vector<uint32_t>{0x00040001, 0x00060001}));
  Mng().SetPendingQuestList({});
  EXPECT_TRUE(Mng().HasNoPendingQuest());
}

TEST_F(QuestMngTest, ADetailWithoutAFirstRequirementOrRewardKeepsOneEmptyEntry) {
  QuestDetailInput empty;
  empty.key = 0x00010001;
  // The first requirement has type 0, which ends the list: the second, though filled, is not
  // taken, and the count is 1 for the empty entry kept in slot 0.
  empty.requirements = {{0, 0, 5, 0, {}}, {1, 2, 3, 4, {}}};
  Mng().SetQuestDetail(empty);
  const SQuestDetail* detail = Mng().GetQuestDetail(0x00010001);
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->requirementCount, 1);
  EXPECT_EQ(detail->requirements[0].type, 0u);
  EXPECT_EQ(detail->rewardCount, 1);
  EXPECT_EQ(detail->randomRewardCount, 0);

  QuestDetailInput full;
  full.key = 0x00010001;
  full.requirements = {{1, 30, 5, 2, {}}};
  // The random rewards are the tail of this list. With randomRewardCount 1, the first two are
  // fixed and the third, type 4, is the random one, stored right after them at index 2.
  full.rewards = {{2, 0, 500, {}}, {1, 0, 90, {}}, {4, 7, 1, {}}};
  full.randomRewardCount = 1;
  full.randomPick = 1;
  Mng().SetQuestDetail(full);
  // Fetched again because the detail under this key has just been replaced.
  detail = Mng().GetQuestDetail(0x00010001);
  EXPECT_EQ(detail->requirementCount, 1);
  // The fourth field of a requirement is the current count, here 2 towards a need of 5.
  EXPECT_EQ(detail->requirements[0].current, 2);
  EXPECT_EQ(detail->rewardCount, 2);
  EXPECT_EQ(detail->randomRewardCount, 1);
  EXPECT_EQ(detail->randomPick, 1);
  EXPECT_EQ(detail->rewards[2].type, 4u);
  EXPECT_EQ(Mng().GetQuestDetail(0x00010002), nullptr);
}

TEST_F(QuestMngTest, TheDetailLinesFillThirteenAtMostWithTheirHeadersColoursAndResult) {
  // Text 2812 is deliberately left unset here, so the level line shows the placeholder
  // TEXT_NOT_FOUND_2812 in its place.
  text::SetGlobalText(2809, "Requisitos");
  text::SetGlobalText(2810, "Recompensas");
  text::SetGlobalText(3082, "Sorteio: %d de");
  text::SetGlobalText(1361, "Nada");
  text::SetGlobalText(3075, "Alvo %d: %d/%d");
  const uint32_t key = 0x00050001;
  QuestDetailInput full;
  full.key = key;
  // Kills done, kills short, counted goal over its need, a level, an unknown type.
  full.requirements = {{1, 30, 5, 7, {}}, {1, 31, 5, 2, {}}, {64, 3, 4, 9, {}}, {8, 0, 10, 12, {}}, {99, 0, 0, 0, {}}};
  // With randomRewardCount 2 the last two entries are the random ones. The three before are fixed,
  // and the all-zero one among them still takes a line, "Nada".
  full.rewards = {{2, 0, 500, {}}, {1, 0, 90, {}}, {0, 0, 0, {}}, {2, 0, 7, {}}, {1, 0, 8, {}}};
  full.randomRewardCount = 2;
  full.randomPick = 1;
  Mng().SetQuestDetail(full);

  std::vector<SQuestLine> lines;
  // A capacity that is too small yields no lines at all, not a cut list. False alone does not tell
  // this from an unmet requirement, so the tests look at the lines as well.
  EXPECT_FALSE(Mng().GetQuestDetailLines(lines, 12, key)) << "5 + 5 entries and 3 headers need 13";
  EXPECT_TRUE(lines.empty());
  EXPECT_FALSE(Mng().GetQuestDetailLines(lines, kQuestDetailLineCapacity, key)) << "the second kill is short";
  ASSERT_EQ(lines.size(), 13u);
  // The 13 lines run: header 0, requirements 1 to 5, header 6, fixed rewards 7 to 9, header 10,
  // random rewards 11 and 12. Counts are clamped to the need, so 7 of 5 kills reads 5/5. The unmet
  // kill has a colour of its own, and so do the random rewards.
  const struct {
    size_t at;
    const char* text;
    uint32_t colour;
    uint32_t kind;
  } rows[] = {
      {0, "Requisitos", 0xFF4DE6B3u, kQuestLineHeader},
      {1, "Mon.: ? x 5/5", 0xFF67BFDFu, kQuestLineRequirement},  // no monster table: "?", the count clamped
      {2, "Mon.: ? x 2/5", 0xFF1E1EFFu, kQuestLineRequirement},
      {3, "Alvo 3: 4/4", 0xFF67BFDFu, kQuestLineRequirement},     // a numbered text as a checked format
      {4, "Level: 10 TEXT_NOT_FOUND_2812", 0xFF67BFDFu, kQuestLineRequirement},
      {5, "", 0u, kQuestLineRequirement},                        // unknown: no text, colour 0
      {6, "Recompensas", 0xFF4DE6B3u, kQuestLineHeader},
      {7, "Zen: 500", 0xFF67BFDFu, kQuestLineReward},
      {9, "Nada", 0xFF67BFDFu, kQuestLineReward},
      {10, "Sorteio: 1 de", 0xFF4DE6B3u, kQuestLineHeader},
      {11, "Zen: 7", 0xFFDF6767u, kQuestLineReward},
      {12, "Exp.: 8", 0xFFDF6767u, kQuestLineReward},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.at);
    EXPECT_EQ(lines[row.at].text, row.text);
    EXPECT_EQ(lines[row.at].colour, row.colour);
    EXPECT_EQ(lines[row.at].kind, row.kind);
  }

  // An unknown requirement leaves the result as it was; a key without a detail gets an empty one.
  full.requirements = {{1, 30, 5, 7, {}}, {99, 0, 0, 0, {}}};
  Mng().SetQuestDetail(full);
  EXPECT_TRUE(Mng().GetQuestDetailLines(lines, kQuestDetailLineCapacity, key));
  // Asking for lines creates the missing detail, which GetQuestDetail then finds. GetQuestDetail
  // by itself returned null for a missing key in the test above.
  EXPECT_TRUE(Mng().GetQuestDetailLines(lines, kQuestDetailLineCapacity, 0x00060001));
  ASSERT_EQ(lines.size(), 1u) << "an all-zero detail: the header alone";
  EXPECT_EQ(lines[0].text, "Requisitos");
  EXPECT_NE(Mng().GetQuestDetail(0x00060001), nullptr);
  // The global texts are shared by the whole process, so they are cleared for the tests that
  // follow.
  text::ClearGlobalTexts();
}

}  // namespace
}  // namespace qx::ui
