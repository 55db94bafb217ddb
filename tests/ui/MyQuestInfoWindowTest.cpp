// The quest book (window 4): it follows the quest manager's current-quest
// list, numbers and cuts its lines, shows text 2825 with no quest, selects a
// line with its name and summary, and takes Escape.
#include "ui/MyQuestInfoWindow.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "app/InputState.h"
#include "platform/GamePathResolver.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/KitTestSupport.h"
#include "text/GlobalText.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/QuestDataWriter.h"
#include "ui/NewUIManager.h"
#include "ui/TextRowWrap.h"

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
  void ClickAt(float x, float y) {
    MoveMouse(x, y);
    client::LeftButtonPressed = 1;
    window_.UpdateMouseEvent();
    client::LeftButtonPressed = 0;
  }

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
  EXPECT_TRUE(window_.MessageRows().empty());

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

TEST_F(MyQuestInfoWindowTest, AClickSelectsALineOnceAndShowsItsNameAndSummary) {
  CQuestMng::Instance().SetCurrentQuestList({test::kSampleQuestKey});
  window_.Show(true);
  ClickAt(400 + 9 + 20, 55 + 3);  // the first line
  EXPECT_EQ(window_.GetSelectedQuestKey(), test::kSampleQuestKey);
  EXPECT_EQ(window_.Contents(), (std::vector<std::string>{"A carta perdida",
                                                          " Encontre a carta que Lia perdeu perto da ferraria."}));
  // Above and below the one line nothing else is selected.
  ClickAt(400 + 9 + 20, 55 - 4);
  ClickAt(400 + 9 + 20, 55 + 13 + 3);
  EXPECT_EQ(window_.GetSelectedQuestKey(), test::kSampleQuestKey);
  // Escape closes the open book and takes the key.
  GetKeyStateTable()[0x1B] = kKeyPress;
  EXPECT_FALSE(window_.UpdateKeyEvent());
  GetKeyStateTable()[0x1B] = kKeyNone;
  // Any change of the list clears the selection.
  CQuestMng::Instance().SetQuestState(test::kSampleQuestKey + 1);
  EXPECT_EQ(window_.GetSelectedQuestKey(), 0u);
  EXPECT_TRUE(window_.Contents().empty());
}

}  // namespace
}  // namespace qx::ui
