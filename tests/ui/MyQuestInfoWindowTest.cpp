// The quest book (window 4): it follows the quest manager's current-quest
// list, numbers and cuts its lines, shows text 2825 with no quest, selects a
// line with its name and summary and asks for its detail once, lists the
// detail's lines when it arrives, opens its tabs (the counters' tab asks for
// both counters each time) and hands the give-up button's key to the box.
#include "ui/MyQuestInfoWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "app/InputState.h"
#include "platform/GamePathResolver.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/KitTestSupport.h"
#include "tests/ui/SentRequestCapture.h"
#include "text/GlobalText.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/QuestDataWriter.h"
#include "ui/NewUIManager.h"
#include "ui/TextRowWrap.h"
#include "ui/kit/UIControl.h"

namespace qx::ui {
namespace {

class MyQuestInfoWindowTest : public kittest::KitFixture {
 protected:
  MyQuestInfoWindowTest() {
    client::SetXorMask3(test::TestXorMask3());
    test::WriteSampleQuestDataFiles(folder_.Path(), "Por");
    client::data::ClearPathCache();
    CQuestMng::Instance().Reset();
    CQuestMng::Instance().LoadQuestData("Data\\Local\\Por\\QuestWords.bmd");
    text::SetGlobalText(2825, "Nenhuma missão;em andamento.");
    // One row per ';' piece, as it stands.
    SetTextRowCutter([](const char* source, char* rows, int, int maxRows, int rowSize) {
      if (maxRows < 1) return 0;
      std::snprintf(rows, static_cast<size_t>(rowSize), "%s", source);
      return 1;
    });
    window_.Create(&manager_, 400, 0);
  }
  ~MyQuestInfoWindowTest() override {
    SetTextRowCutter({});
    CQuestMng::Instance().Reset();
    text::ClearGlobalTexts();
  }
  // A press and a release at (x, y): lines take the held button, buttons the
  // release. Each frame starts with no control owning the mouse.
  void ClickAt(float x, float y) {
    MoveMouse(x, y);
    MouseOwnerControlId = 0;
    client::LeftButtonDown = 1;
    LeftFrame(true);
    window_.UpdateMouseEvent();
    client::LeftButtonDown = 0;
    MouseOwnerControlId = 0;
    LeftFrame(false);
    window_.UpdateMouseEvent();
  }
  // The first line of the list (its 13 rows end 3 units below the text).
  void ClickFirstLine() { ClickAt(400 + 9 + 20, 55 + 6); }
  std::vector<std::vector<uint8_t>> Sent() { return capture_.Sent(); }

  uitest::SentRequestCapture capture_;
  test::TempGameFolder folder_;
  CNewUIObjManager manager_;
  CNewUIMyQuestInfoWindow window_;
};

TEST_F(MyQuestInfoWindowTest, TheListFollowsTheManagerAndTellsWhenThereIsNoQuest) {
  EXPECT_TRUE(window_.Lines().empty());
  EXPECT_EQ(window_.MessageRows(), (std::vector<std::string>{" Nenhuma missão", " em andamento."}));

  CQuestMng::Instance().SetCurrentQuestList({test::kSampleQuestKey});
  ASSERT_EQ(window_.Lines().size(), 1u);
  EXPECT_EQ(window_.Lines()[0].text, "1.A carta perdida");
  EXPECT_EQ(window_.Lines()[0].key, test::kSampleQuestKey);
  EXPECT_FALSE(window_.OpenEnabled());
  EXPECT_FALSE(window_.GiveUpEnabled());

  // A name wider than 150 units is cut (8 units a character here: 18 characters).
  std::vector<test::QuestWordRow> words = test::SampleQuestWords();
  words[0].text = "Uma carta muito muito longa";
  folder_.WriteFile("Data/Local/Por/QuestWords.bmd", test::WriteQuestWordsFile(words, test::TestXorMask3()));
  client::data::ClearPathCache();
  CQuestMng::Instance().Reset();
  CQuestMng::Instance().LoadQuestData("Data\\Local\\Por\\QuestWords.bmd");
  CQuestMng::Instance().SetQuestState(test::kSampleQuestKey);
  ASSERT_EQ(window_.Lines().size(), 1u);
  EXPECT_EQ(window_.Lines()[0].text, "1.Uma carta muito ");
}

TEST_F(MyQuestInfoWindowTest, AClickSelectsALineOnceShowsItsSummaryAndAsksForItsDetail) {
  CQuestMng::Instance().SetCurrentQuestList({test::kSampleQuestKey});
  window_.Show(true);
  ClickFirstLine();
  EXPECT_EQ(window_.GetSelectedQuestKey(), test::kSampleQuestKey);
  EXPECT_EQ(window_.Contents(), (std::vector<std::string>{"A carta perdida",
                                                          " Encontre a carta que Lia perdeu perto da ferraria."}));
  EXPECT_EQ(window_.ContentsRows()[0].font, kKitFontBold);
  EXPECT_EQ(window_.ContentsRows()[0].colour, 0xFF0AB9FFu);
  EXPECT_EQ(window_.ContentsRows()[0].alignment, 3);
  EXPECT_EQ(window_.ContentsRows()[1].colour, 0xFFD2E6FFu);
  EXPECT_EQ(sounds.Ids(), (std::vector<int>{25}));
  EXPECT_EQ(Sent(), (std::vector<std::vector<uint8_t>>{{0xF6, 0x1B, 0x01, 0x00, 0x01, 0x00}}));
  // A quest its NPC gives opens no progress window from here; it can be given up.
  EXPECT_FALSE(window_.OpenEnabled());
  EXPECT_TRUE(window_.GiveUpEnabled());

  // The selected line again, and the space above it: no sound, no request.
  ClickFirstLine();
  ClickAt(400 + 9 + 20, 55 - 4);
  EXPECT_EQ(sounds.Ids().size(), 1u);
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_EQ(window_.GetSelectedQuestKey(), test::kSampleQuestKey);

  // Its step has answers: a detail for it adds nothing.
  CQuestMng::Instance().SetQuestDetail({test::kSampleQuestKey, {{0x04, 1, 3, 1, {}}}, {{0x01, 0, 500, {}}}, 0, 0});
  window_.ShowSelectedQuestDetail();
  EXPECT_EQ(window_.Contents().size(), 2u);

  // Escape closes the open book and takes the key.
  GetKeyStateTable()[0x1B] = kKeyPress;
  EXPECT_FALSE(window_.UpdateKeyEvent());
  GetKeyStateTable()[0x1B] = kKeyNone;
  // Any change of the list clears the selection and the buttons.
  CQuestMng::Instance().SetQuestState(test::kSampleQuestKey + 1);
  EXPECT_EQ(window_.GetSelectedQuestKey(), 0u);
  EXPECT_TRUE(window_.Contents().empty());
  EXPECT_FALSE(window_.GiveUpEnabled());
}

TEST_F(MyQuestInfoWindowTest, TheDetailOfAStepWithoutAnswersFollowsTheSummaryInItsGroupsOnce) {
  const uint32_t accepted = test::kSampleQuestKey + 1;
  CQuestMng::Instance().SetCurrentQuestList({accepted});
  window_.Show(true);
  ClickFirstLine();
  ASSERT_EQ(window_.GetSelectedQuestKey(), accepted);
  const std::vector<MyQuestContentsRow> summary = window_.ContentsRows();
  CQuestMng::Instance().SetQuestDetail({accepted, {{0x04, 1, 3, 1, {}}}, {{0x01, 0, 500, {}}}, 0, 0});
  std::vector<SQuestLine> lines;
  CQuestMng::Instance().GetQuestDetailLines(lines, kQuestDetailLineCapacity, accepted);
  ASSERT_FALSE(lines.empty());

  // Twice, as a server may send it again: the same rows, not twice as many.
  for (int pass = 0; pass < 2; ++pass) {
    window_.ShowSelectedQuestDetail();
    const std::vector<MyQuestContentsRow>& rows = window_.ContentsRows();
    size_t headers = 0;
    for (const SQuestLine& line : lines) headers += line.kind == kQuestLineHeader ? 1 : 0;
    ASSERT_EQ(rows.size(), summary.size() + lines.size() + headers) << "pass " << pass;
    size_t at = summary.size();
    for (const SQuestLine& line : lines) {
      if (line.kind == kQuestLineHeader) {
        EXPECT_EQ(rows[at].text, " ");
        EXPECT_EQ(rows[at].alignment, 1);
        ++at;
      }
      EXPECT_EQ(rows[at].text, line.text);
      EXPECT_EQ(rows[at].colour, line.colour);
      EXPECT_EQ(rows[at].alignment, 3);
      ++at;
    }
  }
  // The contents box draws them all (they fit its 16 rows).
  text.calls.clear();
  window_.Render();
  std::vector<std::string> drawn;
  for (const kittest::TextCall& call : text.calls) drawn.push_back(call.text);
  for (const SQuestLine& line : lines)
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), line.text), drawn.end()) << line.text;
  // Closing the book clears the selection.
  window_.ClosingProcess();
  EXPECT_EQ(window_.GetSelectedQuestKey(), 0u);
  EXPECT_TRUE(window_.Contents().empty());
}

TEST_F(MyQuestInfoWindowTest, TabsSwitchWithASoundAndTheCountersTabAsksForBothCountersEachTime) {
  window_.Show(true);
  const struct {
    float x;
    int tab;
  } clicks[] = {{400 + 57 + 10, 1}, {400 + 104 + 10, 2}, {400 + 10 + 10, 0}, {400 + 104 + 60, 2}};
  for (const auto& click : clicks) {
    ClickAt(click.x, 27 + 10);
    EXPECT_EQ(window_.CurrentTab(), click.tab);
  }
  EXPECT_EQ(sounds.Ids(), (std::vector<int>(4, 25)));
  const std::vector<std::vector<uint8_t>> counters{{0x9F, 2}, {0x9F, 3}};
  std::vector<std::vector<uint8_t>> twice = counters;
  twice.insert(twice.end(), counters.begin(), counters.end());
  EXPECT_EQ(Sent(), twice);
  // Back on the quests' tab with no quest, its message shows again.
  ClickAt(400 + 10 + 10, 27 + 10);
  EXPECT_EQ(window_.MessageRows(), (std::vector<std::string>{" Nenhuma missão", " em andamento."}));
}

TEST_F(MyQuestInfoWindowTest, TheGiveUpButtonHandsTheSelectedKeyToTheBox) {
  std::vector<uint32_t> asked;
  SetQuestGiveUpBoxOpener([&](uint32_t key) { asked.push_back(key); });
  CQuestMng::Instance().SetCurrentQuestList({test::kSampleQuestKey});
  window_.Show(true);
  ClickAt(400 + 87 + 18, 392 + 14);
  EXPECT_TRUE(asked.empty()) << "no quest is selected: the button is off";
  ClickFirstLine();
  ClickAt(400 + 87 + 18, 392 + 14);
  EXPECT_EQ(asked, (std::vector<uint32_t>{test::kSampleQuestKey}));
  // The open button stays off for a quest its NPC gives.
  ClickAt(400 + 50 + 18, 392 + 14);
  EXPECT_EQ(asked.size(), 1u);
  SetQuestGiveUpBoxOpener(nullptr);
}

}  // namespace
}  // namespace qx::ui
