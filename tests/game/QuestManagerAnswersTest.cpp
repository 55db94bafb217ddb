// The quest answers (head 0xF6) read by the answer readers and handed to the
// quest manager: the state, detail, result, removal and list frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "game/PetAnswerServices.h"
#include "game/WorldPopulationService.h"
#include "answers/WorldPopulationServices.h"
#include "answers/QuestPetAnswers.h"
#include "platform/GamePathResolver.h"
#include "platform/PlatformServices.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/PeerFrames.h"
#include "tools/writers/QuestDataWriter.h"
#include "platform/ClientLogFile.h"
#include "ui/MyQuestInfoWindow.h"
#include "ui/NPCDialogueWindow.h"
#include "ui/NewUISystem.h"
#include "ui/QuestMng.h"
#include "ui/QuestProgressWindow.h"
#include "ui/TextRowWrap.h"
#include "ui/kit/UIControl.h"
#include "app/InputState.h"

namespace qx::game {
namespace {

using test::Bytes;

void PutQuestU32(Bytes& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

class QuestManagerAnswersTest : public ::testing::Test {
 protected:
  QuestManagerAnswersTest() : app_(test::AppSlot::kRegister) {
    client::SetXorMask3(test::TestXorMask3());
    client::platform::SetUserDialogService(&dialogs_);
    test::WriteSampleQuestDataFiles(folder_.Path(), "Por");
    client::data::ClearPathCache();
    Mng().Reset();
    Mng().LoadQuestData("Data\\Local\\Por\\QuestWords.bmd");
    network::SetQuestPetServices(&services_);
  }
  ~QuestManagerAnswersTest() override {
    network::SetQuestPetServices(nullptr);
    Mng().Reset();
    client::platform::SetUserDialogService(nullptr);
  }
  static ui::CQuestMng& Mng() { return ui::CQuestMng::Instance(); }
  static int Send(const Bytes& data) {
    const Bytes frame = test::MakeC1Frame(0xF6, data);
    for (const network::AnswerRoute& route : network::QuestPetAnswerRoutes())
      if (route.head == 0xF6) return route.handler(frame.data(), static_cast<int>(frame.size()), false);
    return -1;
  }
  static Bytes KeyFrame(uint8_t sub, uint32_t key) {
    Bytes data{sub};
    PutQuestU32(data, key);
    return data;
  }
  static Bytes ListFrame(uint8_t sub, const std::vector<uint32_t>& keys, int declared) {
    // Sub-code at 3, the count at 6, the keys from 8.
    Bytes data{sub, 0, 0};
    data.push_back(static_cast<uint8_t>(declared));
    data.push_back(static_cast<uint8_t>(declared >> 8));
    for (uint32_t key : keys) PutQuestU32(data, key);
    return data;
  }

  test::TempGameFolder folder_;
  test::FakePlatformApp app_;
  test::FakeDialogs dialogs_;
  PetAnswerServices services_;
};

TEST_F(QuestManagerAnswersTest, StatesResultsAndListsReachTheManager) {
  const uint32_t key = test::kSampleQuestKey;
  // 0x1A: a byte count and unaligned keys; the one without a name is dropped.
  Bytes current{0x1A, 2};
  PutQuestU32(current, key);
  PutQuestU32(current, 0x00080001);
  EXPECT_EQ(Send(current), 1);
  EXPECT_EQ(Mng().CurrentQuests(), (std::vector<uint32_t>{key}));

  // 0x0B: the next step takes the quest's place.
  Send(KeyFrame(0x0B, key + 1));
  EXPECT_EQ(Mng().CurrentQuests(), (std::vector<uint32_t>{key + 1}));
  // 0x0D result 1: the flag is cleared and the quest leaves the list.
  Mng().SetQuestFlag(key, 1);
  Bytes result = KeyFrame(0x0D, key + 1);
  result.push_back(1);
  Send(result);
  EXPECT_EQ(Mng().GetQuestFlag(key), 0);
  EXPECT_TRUE(Mng().CurrentQuests().empty());
  // 0x0B with state 255 completes; 0x0F removes.
  Send(KeyFrame(0x0B, key));
  Send(KeyFrame(0x0B, (key & 0xFFFF0000u) | 0xFF));
  EXPECT_TRUE(Mng().CurrentQuests().empty());
  Send(KeyFrame(0x0B, key));
  Send(KeyFrame(0x0F, key));
  EXPECT_TRUE(Mng().CurrentQuests().empty());

  // 0x03: the pending list, its count bounded by the frame; 0x20 clears it.
  Send(ListFrame(0x03, {0x00040001, 0x00050001}, 9));
  EXPECT_EQ(Mng().PendingQuests(), (std::vector<uint32_t>{0x00040001, 0x00050001}));
  Send({0x20});
  EXPECT_TRUE(Mng().HasNoPendingQuest());
}

TEST_F(QuestManagerAnswersTest, ADetailIsKeptFlaggedAndOpensTheStep) {
  Bytes data = KeyFrame(0x0C, test::kSampleQuestKey);
  data.push_back(1);  // requirements
  data.push_back(2);  // rewards, fixed and random
  data.push_back(1);  // random pick
  Bytes entries(5 * 24 + 5 * 22, 0);
  entries[0] = 1;    // kill monsters
  entries[6] = 5;    // needed
  entries[10] = 2;   // current
  entries[120] = 2;  // zen
  entries[126] = 100;
  entries[142] = 0x21;  // a random experience reward
  entries[148] = 50;
  data.insert(data.end(), entries.begin(), entries.end());
  EXPECT_EQ(Send(data), 1);
  const ui::SQuestDetail* detail = Mng().GetQuestDetail(test::kSampleQuestKey);
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->requirementCount, 1);
  EXPECT_EQ(detail->requirements[0].needed, 5u);
  EXPECT_EQ(detail->requirements[0].current, 2);
  EXPECT_EQ(detail->rewardCount, 1);
  EXPECT_EQ(detail->randomRewardCount, 1);
  EXPECT_EQ(detail->randomPick, 1);
  EXPECT_EQ(detail->rewards[1].type, 1u);
  EXPECT_EQ(detail->rewards[1].amount, 50u);
  EXPECT_EQ(Mng().GetQuestFlag(test::kSampleQuestKey), 1);
  EXPECT_EQ(Mng().CurrentQuests(), (std::vector<uint32_t>{test::kSampleQuestKey}));
}

// The answers that reach the windows: the dialogue opens once for its NPC,
// takes the NPC's quest list only while open, a step opens window 68, a
// refused completion turns its button off and the completed state closes it.
class QuestWindowAnswersTest : public QuestManagerAnswersTest {
 protected:
  void SetUp() override {
    ui::SetTextRowCutter([](const char* source, char* rows, int, int maxRows, int rowSize) {
      if (maxRows < 1) return 0;
      std::snprintf(rows, static_cast<size_t>(rowSize), "%s", source);
      return 1;
    });
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    ui::CNewUISystem::Destroy();
    ui::RegisterMyQuestInfoWindow();
    ui::RegisterNpcDialogueWindow();
    ui::RegisterQuestProgressWindows();
    ui::CNewUISystem::Create();
    ASSERT_TRUE(ui::CNewUISystem::GetInstance()->LoadMainSceneInterface());
    network::SetWorldPopulationServices(&population_);
  }
  void TearDown() override {
    network::SetWorldPopulationServices(nullptr);
    ui::CNewUISystem::Destroy();
    for (unsigned id : {ui::kMyQuestWindowId, ui::kNpcDialogueWindowId, 68u, 69u}) ui::SetWindowMaker(id, nullptr);
    ui::SetTextRowCutter({});
    ClientLogClose();
  }
  static int SendHead(uint8_t head, const Bytes& data) {
    const Bytes frame = test::MakeC1Frame(head, data);
    for (const network::AnswerRoute& route : network::QuestPetAnswerRoutes())
      if (route.head == head) return route.handler(frame.data(), static_cast<int>(frame.size()), false);
    return -1;
  }
  static ui::CNewUISystem& System() { return *ui::CNewUISystem::GetInstance(); }
  WorldPopulationService population_;
};

TEST_F(QuestWindowAnswersTest, TheDialogueListStepResultAndCompletionReachTheirWindows) {
  const uint8_t giver = static_cast<uint8_t>(test::kSampleQuestGiverType);
  // 0x0A before the dialogue is open is dropped.
  Send(ListFrame(0x0A, {test::kSampleQuestKey}, 1));
  ASSERT_TRUE(SendHead(0xF9, {0x01, giver, 0, 0, 0, 0, 0, 0, 0}) == 1);
  ASSERT_TRUE(System().IsVisible(ui::kNpcDialogueWindowId));
  ui::CNewUINPCDialogue* dialogue = ui::GetNpcDialogueWindow();
  ASSERT_NE(dialogue, nullptr);
  EXPECT_EQ(Mng().GetNpcIndex(), test::kSampleQuestGiverType);
  EXPECT_FALSE(dialogue->ListMode());
  EXPECT_EQ(dialogue->AnswerCount(), 2);
  // A second open while open changes nothing.
  SendHead(0xF9, {0x01, 7, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(Mng().GetNpcIndex(), test::kSampleQuestGiverType);

  Send(ListFrame(0x0A, {test::kSampleQuestKey}, 1));
  EXPECT_TRUE(dialogue->ListMode());
  EXPECT_EQ(dialogue->AnswerRows(), (std::vector<std::string>{"1. [Q]A carta perdida", "2. Voltar"}));

  Send(KeyFrame(0x0B, test::kSampleQuestKey));
  ASSERT_TRUE(System().IsVisible(ui::kQuestProgressWindow));
  ui::CNewUIQuestProgress* progress = ui::GetQuestProgressWindow(ui::kQuestProgressWindow);
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(progress->QuestKey(), test::kSampleQuestKey);

  // Result 2: the open window's complete button goes off; the quest stays.
  progress->SetCompleteButtonEnabled(true);
  Bytes refused = KeyFrame(0x0D, test::kSampleQuestKey);
  refused.push_back(2);
  Send(refused);
  EXPECT_FALSE(progress->CompleteEnabled());
  EXPECT_TRUE(System().IsVisible(ui::kQuestProgressWindow));

  // State 255 takes the quest off the list and closes the window.
  Send(KeyFrame(0x0B, (test::kSampleQuestKey & 0xFFFF0000u) | 255u));
  EXPECT_FALSE(System().IsVisible(ui::kQuestProgressWindow));
  EXPECT_TRUE(Mng().CurrentQuests().empty());
}

// 0x1B answers the quest book's detail request: the selected quest's
// requirement and reward lines follow its summary.
TEST_F(QuestWindowAnswersTest, TheDetailAnswerListsTheSelectedQuestsLinesInTheQuestBook) {
  const uint32_t accepted = test::kSampleQuestKey + 1;
  Bytes current{0x1A, 1};
  PutQuestU32(current, accepted);
  Send(current);
  ui::CNewUIMyQuestInfoWindow* book = ui::GetMyQuestInfoWindow();
  ASSERT_NE(book, nullptr);
  System().Show(ui::kMyQuestWindowId);
  book->SetPos(400, 0);
  ASSERT_EQ(book->Lines().size(), 1u);
  // A click on its one line (held button, no control owning the mouse yet).
  client::PointerX = 400 + 30;
  client::PointerY = 55 + 6;
  ui::MouseOwnerControlId = 0;
  client::LeftButtonDown = 1;
  book->UpdateMouseEvent();
  client::LeftButtonDown = 0;
  ASSERT_EQ(book->GetSelectedQuestKey(), accepted);
  const size_t summary = book->Contents().size();

  Bytes data = KeyFrame(0x1B, accepted);
  data.insert(data.end(), {1, 1, 0});
  Bytes entries(5 * 24 + 5 * 22, 0);
  entries[0] = 1;  // kill monsters
  entries[6] = 5;
  entries[120] = 2;  // zen
  entries[126] = 100;
  data.insert(data.end(), entries.begin(), entries.end());
  EXPECT_EQ(Send(data), 1);
  const std::vector<std::string> contents = book->Contents();
  ASSERT_GT(contents.size(), summary + 3) << "a blank line and a header before each group";
  EXPECT_EQ(contents[summary], " ");
  EXPECT_EQ(std::count(contents.begin(), contents.end(), " "), 2) << "requirements and rewards";
}

}  // namespace
}  // namespace qx::game
