// The quest system's texts and its detail layout: reward texts and detail
// rows in the three languages, tags and labels, the world name fallback, the
// greedy word wrapping with a fixed-advance measurer, and the detail lines
// of a held detail with their colours, kinds and the scroll they clamp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Preferences.h"
#include "tests/ui/KitTestSupport.h"
#include "ui/quest/QuestDetailLayout.h"
#include "ui/quest/QuestSystemState.h"
#include "ui/quest/QuestTexts.h"
#include "world/character/ItemAttributes.h"

namespace qx::ui::quest {
namespace quest_texts_test {

// The text functions read the language from the global preferences, so each test gets it restored
// afterwards.
class QuestLanguage : public testing::Test {
 protected:
  void SetUp() override { kept_ = client::g_Preferences.LanguageCode; }
  void TearDown() override { client::g_Preferences.LanguageCode = kept_; }
  static void Use(const char* code) { client::g_Preferences.LanguageCode = code; }

 private:
  std::string kept_;
};

// Fields not set here keep their defaults, so a test adds count, level or custom text itself.
QuestReward Reward(uint8_t type, int32_t value1, int32_t value2 = 0) {
  QuestReward r;
  r.type = type;
  r.value1 = value1;
  r.value2 = value2;
  return r;
}

TEST_F(QuestLanguage, RewardTextsAndRowsInEveryLanguage) {
  // Empties the shared item table so that one item alone has a name. Its slot is 7 * 512 + 3 =
  // 3587, matching value1 7 and value2 3 below; the reward 9, 9 finds no name and reads "Item".
  world::CGMItemMng::GetInstance().Clear();
  std::snprintf(world::CGMItemMng::GetInstance().GetItemAttribute(7 * 512 + 3).Name, 64, "Wing Blade");
  QuestReward item = Reward(5, 7, 3);
  item.count = 3, item.level = 9, item.excellent = 1, item.days = 7;
  // A count of 1 is written without the "1x".
  QuestReward plainItem = Reward(5, 7, 3);
  plainItem.count = 1;
  QuestReward custom = Reward(1, 500);
  // A custom text replaces the wording of the type, and the 500 experience are not shown.
  custom.customText = "A sealed letter";
  struct Case {
    const char* language;
    QuestReward reward;
    const char* text;
    const char* label;
    const char* value;
  };
  // An empty label means the row is not split and the value holds the whole text. Durations are
  // cut to whole units: 5400 seconds read as 1 hour and 90 as 1 min. For type 10, values up to 100
  // are split into label and value; above that the levels get one decimal unless they are whole,
  // so 105 reads "1.0" and 300 reads "3".
  const Case cases[] = {
      {"Eng", Reward(1, 1234567), "1.234.567 experience", "Experience:", "1.234.567"},
      {"Eng", Reward(1, -5), "0 experience", "Experience:", "0"},
      {"Por", Reward(2, 4000), "4.000 de experiência master", "Experiência master:", "4.000"},
      {"Eng", Reward(3, 25000), "25.000 Zen", "Money:", "25.000"},
      {"Spn", Reward(4, 5), "5 puntos de estadística", "Puntos de nivel:", "5"},
      {"Eng", item, "3x Wing Blade +9 Excellent (7 days)", "", "3x Wing Blade +9 Excellent (7 days)"},
      {"Por", plainItem, "Wing Blade", "", "Wing Blade"},
      {"Eng", Reward(5, 9, 9), "Item", "", "Item"},
      {"Eng", Reward(6, 0, 5400), "Bonus for 1 hour", "", "Bonus for 1 hour"},
      {"Eng", Reward(6, 0, 7200), "Bonus for 2 hours", "", "Bonus for 2 hours"},
      {"Eng", Reward(6, 0, 90), "Bonus for 1 min", "", "Bonus for 1 min"},
      {"Eng", Reward(7, 1, 40), "40 VAdera", "", "40 VAdera"},
      {"Eng", Reward(7, 9, 40), "40 RUduv", "", "40 RUduv"},
      {"Eng", Reward(8, 0, 1), "VIP for 1 day", "", "VIP for 1 day"},
      {"Eng", Reward(8, 2, 30), "Premium for 30 days", "", "Premium for 30 days"},
      {"Eng", Reward(9, 12), "12 master points", "Master Points:", "12"},
      {"Eng", Reward(10, 50), "EXP: 50% of a level", "Experience:", "50% of a level"},
      {"Eng", Reward(10, 100), "EXP: 1 level", "Experience:", "1 level"},
      {"Eng", Reward(10, 150), "EXP: 1.5 levels", "", "EXP: 1.5 levels"},
      {"Por", Reward(10, 150), "EXP: 1,5 levels", "", "EXP: 1,5 levels"},
      {"Eng", Reward(10, 105), "EXP: 1.0 levels", "", "EXP: 1.0 levels"},
      {"Spn", Reward(10, 300), "EXP: 3 niveles", "", "EXP: 3 niveles"},
      {"Eng", Reward(11, 1), "-", "", "-"},
      {"Eng", custom, "A sealed letter", "", "A sealed letter"},
  };
  for (const Case& c : cases) {
    Use(c.language);
    // Filled beforehand so that a formatter which leaves the label untouched, instead of emptying
    // it, fails.
    std::string label = "stale", value = "stale";
    FormatQuestRewardRow(c.reward, label, value);
    EXPECT_EQ(FormatQuestReward(c.reward), c.text) << c.text;
    EXPECT_EQ(label, c.label) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  world::CGMItemMng::GetInstance().Clear();
}

TEST_F(QuestLanguage, TagsLabelsBadgesAndWorldNames) {
  Use("Eng");
  // The weekly repeat kind wins over the category: the same category 3 reads "[Event]" on the next
  // line.
  EXPECT_EQ(GetQuestTag(3, kRepeatWeekly), "[Weekly]");
  EXPECT_EQ(GetQuestTag(3, kRepeatRepeatable), "[Event]") << "repeatable quests show their category";
  EXPECT_EQ(GetQuestTag(9, kRepeatOnce), "[Main]") << "category 9 reads as Main";
  EXPECT_EQ(GetQuestRepeatLabel(2, true), "One-time · fixed points");
  // A kind without a label of its own also reads as one-time.
  EXPECT_EQ(GetQuestRepeatLabel(7, false), "One-time");
  EXPECT_EQ(GetQuestStateBadge(kQuestReady), "COMPLETED");
  EXPECT_EQ(GetQuestStateBadge(kQuestActive), "");
  EXPECT_EQ(GetQuestCategoryColor(7).red, 235) << "the Main colour";
  EXPECT_EQ(GetQuestCategoryColor(4).green, 105);
  Use("Por");
  // 0xFFFF stands for no particular world and gives the general name in the current language.
  EXPECT_EQ(GetQuestWorldName(0xFFFF), "Geral");
  EXPECT_EQ(GetQuestCategoryName(2), "Quest Diária");
  EXPECT_EQ(FormatQuestNumber(1234567), "1.234.567");
  // Negative amounts are shown as 0, without a sign.
  EXPECT_EQ(FormatQuestNumber(-3), "0");
}

// Uses the kit fixture for its fixed-advance text measurer, which makes the wrap positions below
// computable.
class QuestLayoutTest : public kittest::KitFixture {
 protected:
  void SetUp() override {
    GetQuestSystemState() = QuestSystemState{};
    kept_ = client::g_Preferences.LanguageCode;
    client::g_Preferences.LanguageCode = "Eng";
  }
  void TearDown() override {
    GetQuestSystemState() = QuestSystemState{};
    client::g_Preferences.LanguageCode = kept_;
  }
  // The default width is the detail pane's own, 314 units.
  std::vector<std::string> Wrap(const std::string& s, int width = kQuestDetailWrapWidth) {
    std::vector<std::string> lines;
    WrapQuestText(s, width, kKitFontNormal, lines);
    return lines;
  }
  std::string kept_;
};

TEST_F(QuestLayoutTest, WrappingIsGreedyByWordsAndKeepsParagraphs) {
  // Eight pixels a character: 40 characters fit in 320 units, 39 in 314.
  const std::string word10 = "abcdefghij";
  // Three words with their spaces are 32 characters, or 256 units; the fourth would make 43 and
  // 344, past 314, so it starts a new line.
  EXPECT_EQ(Wrap(word10 + " " + word10 + " " + word10 + " " + word10),
            (std::vector<std::string>{word10 + " " + word10 + " " + word10, word10}));
  // Each newline ends a paragraph, so a blank line is kept and a trailing newline leaves an empty
  // last line.
  EXPECT_EQ(Wrap("one\n\ntwo\n"), (std::vector<std::string>{"one", "", "two", ""}));
  const std::string wide(60, 'w');
  EXPECT_EQ(Wrap("a " + wide + " b"), (std::vector<std::string>{"a", wide, "b"})) << "a wide word stays whole";
  // Empty text still gives one line, not none.
  EXPECT_EQ(Wrap(""), (std::vector<std::string>{""}));
  client::UiScaleX = 2.0f;
  // 21 characters measure 168 pixels, which is 84 units at scale 2 and fits in 100; undivided it
  // would break into two lines.
  EXPECT_EQ(Wrap(word10 + " " + word10, 100).size(), 1u) << "measured pixels are divided by the UI scale";
}

TEST_F(QuestLayoutTest, DetailLinesOfObjectivesRewardsAndTheRequirement) {
  QuestSystemState& state = GetQuestSystemState();
  state.description = "Drive them away.";
  state.objectives = {{"Wolves", 1, 3}, {"Talk to the smith", 0, 1}};
  state.rewards = {Reward(3, 1000), Reward(1, 20), Reward(9, 2)};
  // The state is filled by hand here, so the flag is set by hand too; the build must clear it.
  state.detailDirty = 1;
  state.detailScroll = 9;
  BuildQuestDetailLines();
  const std::vector<QuestDetailLine>& lines = state.detailLines;
  ASSERT_EQ(lines.size(), 14u);
  // Kind 0 is description text, 1 a section header, 2 an objective, 3 a reward and 4 a spacer. Two
  // spacers follow the description, one closes the objectives, and each reward has its own: 3 + 4
  // + 1 + 6 = 14 lines.
  const std::vector<int> kinds{0, 4, 4, 1, 2, 2, 4, 1, 3, 4, 3, 4, 3, 4};
  for (size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(lines[i].kind, kinds[i]) << "line " << i;
  EXPECT_EQ(lines[0].red, 205);
  EXPECT_EQ(lines[3].text, "Mission Detail");
  // On a header the index tells the sections apart, 0 for the mission and 1 for the rewards; on an
  // objective it is the position in the list, counted from 0.
  EXPECT_EQ(lines[3].index, 0);
  EXPECT_EQ(lines[5].index, 1) << "the second objective";
  EXPECT_EQ(lines[7].text, "Standard Reward");
  EXPECT_EQ(lines[7].index, 1);
  EXPECT_EQ(lines[8].text, "1.000 Zen");
  EXPECT_EQ(lines[9].index, -1) << "the spacer after a reward";
  EXPECT_EQ(state.detailDirty, 0);
  EXPECT_EQ(state.detailScroll, 0) << "14 lines fit: the scroll goes back to 0";

  // A new quest shows its requirement first, red while it cannot be accepted.
  state.detail.state = kQuestNew;
  std::snprintf(state.detail.requirementText.data(), 64, "Level 10");
  state.detail.canAccept = 0;
  state.note = "Note";
  // Called with detailDirty still 0 from the first build: the function rebuilds whatever the flag
  // says.
  BuildQuestDetailLines();
  ASSERT_GE(state.detailLines.size(), 4u);
  EXPECT_EQ(state.detailLines[0].text, "Level 10");
  EXPECT_EQ(state.detailLines[0].red, 255);
  EXPECT_EQ(state.detailLines[0].green, 90);
  EXPECT_EQ(state.detailLines[1].kind, 4);
  EXPECT_EQ(state.detailLines[2].text, "Drive them away.");
  // The requirement and the description are each followed by a spacer, so the note comes fifth.
  EXPECT_EQ(state.detailLines[4].text, "Note");
  EXPECT_EQ(state.detailLines[4].bold, 1);
  state.detail.canAccept = 1;
  BuildQuestDetailLines();
  EXPECT_EQ(state.detailLines[0].red, 170) << "grey once it can be accepted";
  state.detail.state = kQuestActive;
  BuildQuestDetailLines();
  EXPECT_EQ(state.detailLines[0].text, "Drive them away.") << "an accepted quest shows no requirement";
}

}  // namespace quest_texts_test
}  // namespace qx::ui::quest
