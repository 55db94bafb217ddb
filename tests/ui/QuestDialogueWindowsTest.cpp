// The NPC dialogue window (73) and the quest progress windows (68, 69) in the
// window system, over the quest manager's tables written by the quest data
// writer, with a fixed-metrics text measurer, scripted mouse frames and the
// requests caught on a memory socket: paging, the answers' pages, one request
// per step, the NPC's quest list, and a step the manager opens.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "platform/ClientLogFile.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/HudTestSupport.h"
#include "tests/ui/SentRequestCapture.h"
#include "text/GlobalText.h"
#include "tools/writers/QuestDataWriter.h"
#include "ui/MyQuestInfoWindow.h"
#include "ui/NPCDialogueWindow.h"
#include "ui/NewUISystem.h"
#include "ui/QuestMng.h"
#include "ui/QuestProgressWindow.h"
#include "ui/TextRowWrap.h"

namespace qx::ui {
namespace {

using Bytes = std::vector<uint8_t>;

// An NPC of the tests' own: dialogue 0 has a line of eight rows and four
// answers (to dialogue 1, an unknown action, the quest list, farewell).
constexpr int kTalker = 300;
constexpr uint32_t TalkerKey(int dialogue) { return (static_cast<uint32_t>(kTalker) << 16) + static_cast<uint32_t>(dialogue); }
// Named quests 101..125 (step 1 each) for the NPC's quest list.
constexpr uint32_t ListedQuest(int i) { return (static_cast<uint32_t>(100 + i) << 16) + 1; }

Bytes KeyBytes(uint32_t key) {
  return {static_cast<uint8_t>(key), static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key >> 16),
          static_cast<uint8_t>(key >> 24)};
}
Bytes QuestRequest(uint8_t sub, uint32_t key, uint8_t answer) {
  Bytes body{0xF6, sub};
  const Bytes k = KeyBytes(key);
  body.insert(body.end(), k.begin(), k.end());
  body.push_back(answer);
  return body;
}

class QuestDialogueWindowsTest : public hudtest::HudFixture {
 protected:
  void SetUp() override {
    capture_ = std::make_unique<uitest::SentRequestCapture>();
    folder_ = std::make_unique<test::TempGameFolder>();
    ClientLogOpen(folder_->PathOf("QxError.log").c_str());
    WriteQuestData();
    // One row per ';' piece, as it stands.
    SetTextRowCutter([](const char* source, char* rows, int, int maxRows, int rowSize) {
      if (maxRows < 1) return 0;
      std::snprintf(rows, static_cast<size_t>(rowSize), "%s", source);
      return 1;
    });
    CNewUISystem::Destroy();
    RegisterMyQuestInfoWindow();
    RegisterNpcDialogueWindow();
    RegisterQuestProgressWindows();
    CNewUISystem::Create();
    ASSERT_TRUE(CNewUISystem::GetInstance()->LoadMainSceneInterface());
    dialogue_ = GetNpcDialogueWindow();
    progress_ = GetQuestProgressWindow(kQuestProgressWindow);
    byEtc_ = GetQuestProgressWindow(kQuestProgressByEtcWindow);
    ASSERT_NE(dialogue_, nullptr);
    ASSERT_NE(progress_, nullptr);
    ASSERT_NE(byEtc_, nullptr);
    dialogue_->SetPos(400, 0);
    progress_->SetPos(400, 0);
    byEtc_->SetPos(400, 0);
    ClearSent();
  }
  void TearDown() override {
    CNewUISystem::Destroy();
    for (unsigned id : {kMyQuestWindowId, kNpcDialogueWindowId, 68u, 69u}) SetWindowMaker(id, nullptr);
    SetTextRowCutter({});
    CQuestMng::Instance().Reset();
    text::ClearGlobalTexts();
    ClientLogClose();
    folder_.reset();
    capture_.reset();
  }
  void WriteQuestData() {
    const test::Mask3 mask = test::TestXorMask3();
    client::SetXorMask3(mask);
    std::vector<test::NpcDialogueRow> dialogues = test::SampleNpcDialogues();
    dialogues.push_back({TalkerKey(0), 10, {{11, 1}, {12, 950}, {13, 901}, {14, 902}}});
    dialogues.push_back({TalkerKey(1), 15, {{11, 0}}});
    std::vector<test::QuestProgressRow> progress = test::SampleQuestProgress();
    std::vector<test::QuestWordRow> words = test::SampleQuestWords();
    words.push_back({10, "um;dois;três;quatro;cinco;seis;sete;oito", {}});
    words.push_back({11, "Seguir", {}});
    words.push_back({12, "Outra coisa", {}});
    words.push_back({13, "Tarefas", {}});
    words.push_back({14, "Sair", {}});
    words.push_back({15, "Curto.", {}});
    for (int i = 1; i <= 25; ++i) {
      test::QuestProgressRow row;
      row.key = ListedQuest(i);
      row.windowKind = i == 25 ? 2 : 0;
      row.progressWord = 1003;
      row.questionWord = 1004;
      row.answerWords = {1005, 1006, 0, 0, 0};
      row.nameWord = static_cast<uint32_t>(3000 + i);
      progress.push_back(row);
      words.push_back({static_cast<uint32_t>(3000 + i), "Q" + std::to_string(i), {}});
    }
    folder_->WriteFile("Data/Local/NPCDialogue.bmd", test::WriteNpcDialogueFile(dialogues, mask));
    folder_->WriteFile("Data/Local/QuestProgress.bmd", test::WriteQuestProgressFile(progress, mask));
    folder_->WriteFile("Data/Local/Por/QuestWords.bmd", test::WriteQuestWordsFile(words, mask));
    client::data::ClearPathCache();
    CQuestMng::Instance().Reset();
    ASSERT_TRUE(CQuestMng::Instance().LoadQuestData("Data\\Local\\Por\\QuestWords.bmd"));
  }
  std::vector<Bytes> Sent() const {
    std::vector<Bytes> all = capture_->Sent();
    all.erase(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(sentBefore_, all.size())));
    return all;
  }
  void ClearSent() { sentBefore_ = capture_->Sent().size(); }
  CNewUISystem& System() { return *CNewUISystem::GetInstance(); }
  // A click: pressed over the point in one frame, released in the next.
  template <typename Window>
  void Click(Window& window, float x, float y) {
    MoveMouse(x, y);
    LeftFrame(true);
    window.UpdateMouseEvent();
    LeftFrame(false);
    window.UpdateMouseEvent();
  }
  // The middle of the dialogue's answer row r of the shown page.
  void ClickDialogueRow(int r) { Click(*dialogue_, 400 + 60, static_cast<float>(207 + 15 * r + 7)); }
  void OpenDialogueWith(int npc) {
    CQuestMng::Instance().SetNpc(npc);
    System().Show(kNpcDialogueWindowId);
    ASSERT_TRUE(System().IsVisible(kNpcDialogueWindowId));
  }

  std::unique_ptr<uitest::SentRequestCapture> capture_;
  std::unique_ptr<test::TempGameFolder> folder_;
  CNewUINPCDialogue* dialogue_ = nullptr;
  CNewUIQuestProgress* progress_ = nullptr;
  CNewUIQuestProgress* byEtc_ = nullptr;
  size_t sentBefore_ = 0;
};

TEST_F(QuestDialogueWindowsTest, ALineOfEightRowsTakesOneClickToItsAnswersWhichLeadOnOrAskTheServer) {
  OpenDialogueWith(kTalker);
  EXPECT_EQ(dialogue_->TextRows().size(), 8u);
  EXPECT_EQ(dialogue_->LastTextPage(), 1);
  EXPECT_FALSE(dialogue_->EndReached()) << "the answers wait for the last page";
  ClickDialogueRow(0);
  EXPECT_EQ(dialogue_->Dialogue(), 0) << "no answer before the end of the line";

  Click(*dialogue_, 400 + 153 + 8, 165 + 9);  // the text's next page
  EXPECT_EQ(dialogue_->TextPage(), 1);
  EXPECT_TRUE(dialogue_->EndReached());
  EXPECT_FALSE(dialogue_->TextNextEnabled());
  EXPECT_EQ(dialogue_->AnswerRows(),
            (std::vector<std::string>{"1. Seguir", "2. Outra coisa", "3. Tarefas", "4. Sair"}));

  // Answer 1 leads to dialogue 1, whose short line shows its answers at once.
  ClickDialogueRow(0);
  EXPECT_EQ(dialogue_->Dialogue(), 1);
  EXPECT_TRUE(dialogue_->EndReached());
  EXPECT_EQ(dialogue_->AnswerRows(), (std::vector<std::string>{"1. Seguir"}));
  // Its answer leads back to dialogue 0 (result 0).
  ClickDialogueRow(0);
  EXPECT_EQ(dialogue_->Dialogue(), 0);
  Click(*dialogue_, 400 + 153 + 8, 165 + 9);
  // Result 950 is no action of ours: dialogue 999.
  ClickDialogueRow(1);
  EXPECT_EQ(dialogue_->Dialogue(), 999);
  EXPECT_TRUE(Sent().empty());

  // Result 901 asks for the NPC's quests once; the answers wait for the answer.
  dialogue_->SetDialogue(0);
  Click(*dialogue_, 400 + 153 + 8, 165 + 9);
  ClickDialogueRow(2);
  EXPECT_FALSE(dialogue_->AnswersEnabled());
  ClickDialogueRow(3);
  ClickDialogueRow(2);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{{0xF6, 0x21}}));
  EXPECT_EQ(dialogue_->HoveredAnswer(), 3) << "the chosen answer stays highlighted";

  // Result 902 says farewell and closes the window, whose close step tells the server.
  dialogue_->SetDialogue(0);
  Click(*dialogue_, 400 + 153 + 8, 165 + 9);
  ClearSent();
  ClickDialogueRow(3);
  EXPECT_FALSE(System().IsVisible(kNpcDialogueWindowId));
  const std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], (Bytes{0xF6, 0x22}));
  EXPECT_EQ(dialogue_->Dialogue(), 0);
}

TEST_F(QuestDialogueWindowsTest, TheQuestListKeepsTwentyAndTheReturnAndPagesElevenRows) {
  OpenDialogueWith(kTalker);
  std::vector<uint32_t> keys;
  for (int i = 1; i <= 25; ++i) keys.push_back(ListedQuest(i));
  dialogue_->SetQuestList(keys);
  EXPECT_TRUE(dialogue_->ListMode());
  EXPECT_EQ(dialogue_->AnswerCount(), 21) << "20 quests and the return entry";
  ASSERT_EQ(dialogue_->AnswerPages().size(), 2u);
  EXPECT_EQ(dialogue_->AnswerPages()[0].count, 11);
  EXPECT_EQ(dialogue_->AnswerPages()[1].count, 10);

  // Eleven quests and the return: the twelfth entry starts page 1.
  keys.resize(11);
  dialogue_->SetQuestList(keys);
  ASSERT_EQ(dialogue_->AnswerPages().size(), 2u);
  EXPECT_EQ(dialogue_->AnswerPages()[1].first, 11);
  EXPECT_EQ(dialogue_->AnswerRows()[0], "1. [Q]Q1");
  EXPECT_EQ(dialogue_->AnswerRows()[11], "12. Voltar");
  EXPECT_TRUE(dialogue_->AnswerNextEnabled());
  Click(*dialogue_, 400 + 153 + 8, 372 + 9);  // the answers' next page
  EXPECT_EQ(dialogue_->AnswerPageShown(), 1);
  EXPECT_FALSE(dialogue_->AnswerNextEnabled());
  // Its one row is the return entry: back to dialogue 0, nothing sent.
  ClickDialogueRow(0);
  EXPECT_FALSE(dialogue_->ListMode());
  EXPECT_EQ(dialogue_->Dialogue(), 0);
  EXPECT_TRUE(Sent().empty());

  // A quest entry sends the quest's key and its 1-based place.
  dialogue_->SetQuestList({ListedQuest(4), ListedQuest(7)});
  EXPECT_EQ(dialogue_->TextRows(), (std::vector<std::string>{" Tenho uma tarefa para você:"}));
  ClickDialogueRow(1);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{QuestRequest(0x0B, ListedQuest(7), 2)}));
  // An empty list says so and has only the return entry.
  dialogue_->SetQuestList({});
  EXPECT_EQ(dialogue_->TextRows(), (std::vector<std::string>{" Não tenho tarefas agora."}));
  EXPECT_EQ(dialogue_->AnswerRows(), (std::vector<std::string>{"1. Voltar"}));
}

// The bar under the pointer covers the row whose text it lights, from the
// row's top to the next row's, whether the pointer stands at the top or the
// bottom of the row: the first and the last answer of the quest list.
TEST_F(QuestDialogueWindowsTest, TheHoverBarCoversExactlyTheRowUnderThePointer) {
  OpenDialogueWith(kTalker);
  dialogue_->SetQuestList({ListedQuest(1), ListedQuest(2), ListedQuest(3)});
  ASSERT_TRUE(dialogue_->EndReached());
  const std::vector<std::string> rows = dialogue_->AnswerRows();
  ASSERT_EQ(rows, (std::vector<std::string>{"1. [Q]Q1", "2. [Q]Q2", "3. [Q]Q3", "4. Voltar"}));
  // Where each answer's text is drawn.
  const auto rowTops = [&] {
    text.calls.clear();
    draw.calls.clear();
    dialogue_->Render();
    std::vector<int> tops;
    for (const std::string& row : rows)
      for (const kittest::TextCall& call : text.calls)
        if (call.text == row) tops.push_back(call.y);
    return tops;
  };
  const std::vector<int> tops = rowTops();
  ASSERT_EQ(tops.size(), rows.size());
  const int step = tops[1] - tops[0];
  ASSERT_GT(step, 0);
  for (const int answer : {0, 3}) {
    for (const int inRow : {1, step - 1}) {
      const std::string name = "answer " + std::to_string(answer + 1) + ", " + std::to_string(inRow) + " under its top";
      MoveMouse(400 + 60, static_cast<float>(tops[static_cast<size_t>(answer)] + inRow));
      dialogue_->UpdateMouseEvent();
      EXPECT_EQ(dialogue_->HoveredAnswer(), answer + 1) << name;
      rowTops();
      // The bar: the rectangle drawn in the bar's green.
      const kittest::DrawCall* bar = nullptr;
      bool barColour = false;
      for (const kittest::DrawCall& call : draw.calls) {
        if (call.kind == "setcolor") barColour = call.r == 0.5f && call.g == 0.7f && call.b == 0.3f;
        if (call.kind == "rect" && barColour) bar = &call;
      }
      ASSERT_NE(bar, nullptr) << name;
      EXPECT_FLOAT_EQ(bar->y, static_cast<float>(tops[static_cast<size_t>(answer)])) << name;
      EXPECT_FLOAT_EQ(bar->y + bar->h, static_cast<float>(tops[static_cast<size_t>(answer)] + step)) << name;
    }
  }
}

TEST_F(QuestDialogueWindowsTest, ClickingAboveOrBesideTheAnswersChoosesNothing) {
  OpenDialogueWith(test::kSampleQuestGiverType);
  ASSERT_TRUE(dialogue_->EndReached());
  const struct {
    const char* name;
    float x, y;
  } misses[] = {{"AboveTheFirstRow", 400 + 60, 207 - 2}, {"LeftOfTheRows", 400 + 5, 207 + 7},
                {"RightOfTheRows", 400 + 185, 207 + 7}, {"BelowTheLastRow", 400 + 60, 207 + 30 + 2}};
  for (const auto& miss : misses) {
    Click(*dialogue_, miss.x, miss.y);
    EXPECT_TRUE(dialogue_->AnswersEnabled()) << miss.name;
    EXPECT_TRUE(Sent().empty()) << miss.name;
  }
}

TEST_F(QuestDialogueWindowsTest, TheManagerOpensTheStepWhoseStoryLeadsToOneAnswerRequest) {
  CQuestMng::Instance().SetNpc(test::kSampleQuestGiverType);
  CQuestMng::Instance().SetQuestState(test::kSampleQuestKey);
  ASSERT_TRUE(System().IsVisible(kQuestProgressWindow));
  EXPECT_FALSE(System().IsVisible(kQuestProgressByEtcWindow));
  EXPECT_EQ(progress_->QuestKey(), test::kSampleQuestKey);
  EXPECT_EQ(progress_->CurrentMode(), CNewUIQuestProgress::kStory);
  EXPECT_EQ(progress_->StoryRows().size(), 3u);
  EXPECT_TRUE(progress_->NextEnabled()) << "a one-page story still pages to its question";

  // An answer row before the question shows does nothing.
  Click(*progress_, 400 + 60, 251 + 7);
  EXPECT_TRUE(Sent().empty());
  Click(*progress_, 400 + 153 + 8, 168 + 9);
  EXPECT_EQ(progress_->CurrentMode(), CNewUIQuestProgress::kQuestion);
  EXPECT_FALSE(progress_->NextEnabled());
  EXPECT_EQ(progress_->QuestionRows(), (std::vector<std::string>{" Você aceita procurar a carta?", "",
                                                                  "1.Sim, eu procuro.", "2.Agora não."}));
  // Drawn: the hero's name, the question and the answers at their rows.
  text.calls.clear();
  progress_->Render();
  auto drawnAt = [&](int x, int y) {
    for (const kittest::TextCall& call : text.calls)
      if (call.x == x && call.y == y) return call.text;
    return std::string();
  };
  EXPECT_EQ(drawnAt(413, 207), "Alpha");
  EXPECT_EQ(drawnAt(413, 222), " Você aceita procurar a carta?");
  EXPECT_EQ(drawnAt(413, 270), "2.Agora não.");

  // The second answer row is answer 2; one request, and nothing after it.
  Click(*progress_, 400 + 60, 251 + 15 + 7);
  Click(*progress_, 400 + 60, 251 + 7);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{QuestRequest(0x0C, test::kSampleQuestKey, 2)}));
  EXPECT_FALSE(progress_->MaySend());

  // The accepted step has no answers: its requirements, no next page.
  CQuestMng::Instance().SetQuestState(test::kSampleQuestKey + 1);
  EXPECT_EQ(progress_->CurrentMode(), CNewUIQuestProgress::kRequirements);
  EXPECT_TRUE(progress_->MaySend());
  EXPECT_FALSE(progress_->NextEnabled());
  EXPECT_EQ(CQuestMng::Instance().CurrentQuests(), (std::vector<uint32_t>{test::kSampleQuestKey + 1}));

  // The completed state closes the window.
  CQuestMng::Instance().SetQuestState((test::kSampleQuestKey & 0xFFFF0000u) | 255u);
  EXPECT_FALSE(System().IsVisible(kQuestProgressWindow));
  EXPECT_EQ(progress_->QuestKey(), 0u);
}

TEST_F(QuestDialogueWindowsTest, AStepOfOtherTriggersOpensWindow69WhoseCloseTakesItOffTheOfferedQuests) {
  CQuestMng::Instance().SetPendingQuestList({ListedQuest(25)});
  CQuestMng::Instance().SetQuestState(ListedQuest(25));
  ASSERT_TRUE(System().IsVisible(kQuestProgressByEtcWindow));
  EXPECT_FALSE(System().IsVisible(kQuestProgressWindow));
  Click(*byEtc_, 400 + 153 + 8, 165 + 9);
  ASSERT_EQ(byEtc_->CurrentMode(), CNewUIQuestProgress::kQuestion);
  EXPECT_EQ(byEtc_->QuestionRows(), (std::vector<std::string>{"1.Sim, eu procuro.", "2.Agora não."}))
      << "no question, the answers from row 0";
  Click(*byEtc_, 400 + 60, 203 + 7);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{QuestRequest(0x0C, ListedQuest(25), 1)}));

  EXPECT_FALSE(CQuestMng::Instance().HasNoPendingQuest());
  System().Hide(kQuestProgressByEtcWindow);
  EXPECT_TRUE(CQuestMng::Instance().HasNoPendingQuest());
}

TEST_F(QuestDialogueWindowsTest, TheFirstOfferedQuestIsAskedForWithAnswerZero) {
  CQuestMng::Instance().SelectFirstPendingQuest();
  EXPECT_TRUE(Sent().empty()) << "nothing offered, nothing asked";
  CQuestMng::Instance().SetPendingQuestList({ListedQuest(25), ListedQuest(7)});
  CQuestMng::Instance().SelectFirstPendingQuest();
  EXPECT_EQ(Sent(), (std::vector<Bytes>{QuestRequest(0x0B, ListedQuest(25), 0)}));
  EXPECT_FALSE(CQuestMng::Instance().HasNoPendingQuest()) << "the offer stays until the server moves it";
}

TEST_F(QuestDialogueWindowsTest, AStepWithItsDetailListsItsLinesAndCompletesOnceWhenAllAreMet) {
  QuestDetailInput detail;
  detail.key = test::kSampleQuestKey + 1;
  detail.requirements = {{8, 0, 10, 12, {}}};
  detail.rewards = {{2, 0, 500, {}}};
  CQuestMng::Instance().SetQuestDetail(detail);
  CQuestMng::Instance().SetQuestState(test::kSampleQuestKey + 1);
  ASSERT_TRUE(System().IsVisible(kQuestProgressWindow));
  ASSERT_EQ(progress_->CurrentMode(), CNewUIQuestProgress::kRequirements);
  // The requirement header and line, a blank line, the reward header and line; centred but the blank.
  ASSERT_EQ(progress_->Contents().size(), 5u);
  EXPECT_EQ(progress_->Contents()[2].line.text, " ");
  EXPECT_EQ(progress_->Contents()[2].alignment, 1);
  EXPECT_EQ(progress_->Contents()[4].line.text, "Zen: 500");
  EXPECT_EQ(progress_->Contents()[4].alignment, 3);
  EXPECT_TRUE(progress_->CompleteEnabled());

  // The complete button (108 x 29 at x + 41, y + 362) asks once.
  Click(*progress_, 400 + 41 + 50, 362 + 14);
  Click(*progress_, 400 + 41 + 50, 362 + 14);
  Bytes confirm{0xF6, 0x0D};
  const Bytes key = KeyBytes(test::kSampleQuestKey + 1);
  confirm.insert(confirm.end(), key.begin(), key.end());
  EXPECT_EQ(Sent(), (std::vector<Bytes>{confirm}));
  EXPECT_FALSE(progress_->MaySend());

  // An unmet requirement keeps the button off.
  detail.requirements = {{8, 0, 10, 3, {}}};
  CQuestMng::Instance().SetQuestDetail(detail);
  progress_->SetQuest(test::kSampleQuestKey + 1);
  EXPECT_FALSE(progress_->CompleteEnabled());
}

}  // namespace
}  // namespace qx::ui
