// The classic quests' NPC window (5) over a written quest table and dialogue
// pages, with a fixed-advance text measurer, scripted mouse frames and the
// requests caught on a memory socket: the requirement rows for the hero's
// class and their colours, the complete button that follows them, the item
// models of the 3D pass, the answer rows under the text and what each
// answer's action does, the zen line of an offered quest, and a click above
// the first answer that chooses nothing.
#include "ui/NPCQuestWindow.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "assets/CharacterAttribute.h"
#include "assets/GameDataTables.h"
#include "tests/support/MemoryDataFileSystem.h"
#include "tests/ui/KitTestSupport.h"
#include "tests/ui/SentRequestCapture.h"
#include "text/GlobalText.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/QuestFileWriter.h"
#include "ui/NewUIManager.h"
#include "ui/kit/UI3DRenderMng.h"
#include "ui/tooltip/ItemNames.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/session/ClassicQuests.h"

namespace qx::ui {
namespace {

constexpr const char* kQuestPath = "Data\\Local\\Por\\Quest.bmd";
constexpr int kX = 400;
// Dialogue pages: 1 offer, 2 not met yet, 3 all met, 4 thanks.
constexpr int kOfferPage = 1, kNotMetPage = 2, kMetPage = 3, kThanksPage = 4;
constexpr int kItemType = 14 * 512 + 13;

class InventoryItems final : public world::IClassicQuestServices {
 public:
  int CountInventoryItems(int itemType, int itemLevel) override {
    return itemType == kItemType && itemLevel == 2 ? held : 0;
  }
  void SendQuestAccept(int quest) override { accepted.push_back(quest); }
  bool TalkedToNpc229() override { return npc229; }
  int held = 0;
  bool npc229 = false;
  std::vector<int> accepted;
};

void SetPage(int index, const char* text, std::vector<std::pair<std::string, std::pair<int, int>>> answers) {
  assets::DialogRecord& page = assets::DialogTable()[index];
  page = assets::DialogRecord{};
  std::snprintf(page.Text, sizeof page.Text, "%s", text);
  page.AnswerCount = static_cast<int32_t>(answers.size());
  for (size_t i = 0; i < answers.size(); ++i) {
    std::snprintf(page.Answers[i], sizeof page.Answers[i], "%s", answers[i].first.c_str());
    page.Action[i] = answers[i].second.first;
    page.NextPage[i] = answers[i].second.second;
  }
}

class NPCQuestWindowTest : public kittest::KitFixture {
 protected:
  NPCQuestWindowTest() {
    client::SetXorMask3(test::TestXorMask3());
    client::data::SetDataFileSystem(&files_);
    world::SetClassicQuestServices(&items_);
    savedHero_ = world::Hero;
    world::Hero = &hero_;
    savedAttr_ = assets::CharacterAttr;
    attr_.level = 50;
    assets::CharacterAttr = &attr_;
    // Quest 0: two of an item at level 2 and five wolves, for every class;
    // quest 2 names the NPC of the late classes.
    test::QuestRow hunt;
    hunt.npcType = 243;
    hunt.name = "Os lobos do vale";
    test::QuestRequirementRow item = test::MakeQuestRequirement(1, 14, 2, {1, 1, 1, 1, 1, 1, 1, 1},
                                                                 {kOfferPage, kNotMetPage, kMetPage, kThanksPage}, 13);
    item.itemLevel = 2;
    test::QuestRequirementRow wolves =
        test::MakeQuestRequirement(2, 2, 5, {1, 1, 1, 1, 1, 1, 1, 1}, {kOfferPage, kNotMetPage, kMetPage, kThanksPage});
    hunt.requirements = {item, wolves};
    test::QuestRow late;
    late.npcType = 229;
    files_.files[kQuestPath] = test::WriteQuestFile({{0, hunt}, {2, late}}, test::TestXorMask3());
    EXPECT_TRUE(Quests().LoadQuestFile(kQuestPath));
    SetPage(kOfferPage, "Os lobos atacam a vila.", {{"Eu ajudo.", {1, 0}}, {"Agora não.", {2, 0}}});
    SetPage(kNotMetPage, "Ainda faltam lobos.", {{"Já volto.", {2, 0}}, {"Desisto.", {3, kThanksPage}}});
    SetPage(kMetPage, "Você conseguiu!", {{"Aqui estão.", {3, kThanksPage}}});
    SetPage(kThanksPage, "Obrigado.", {});
    renderer_.Create(&manager_);
    EXPECT_TRUE(window_.Create(&manager_, &renderer_, kX, 0));
    GetItem3DHooks().renderItemClipped = [this](float x, float y, float w, float h, int type, int level, int, int,
                                                bool) { models_.push_back({x, y, w, h, type, level}); };
  }
  ~NPCQuestWindowTest() override {
    ResetItem3DHooks();
    for (int page = kOfferPage; page <= kThanksPage; ++page) assets::DialogTable()[page] = assets::DialogRecord{};
    Quests().Reset();
    world::Hero = savedHero_;
    assets::CharacterAttr = savedAttr_;
    world::SetClassicQuestServices(nullptr);
    client::data::SetDataFileSystem(nullptr);
    text::ClearGlobalTexts();
  }
  static world::CSQuest& Quests() { return world::CSQuest::Instance(); }
  // Quest 0 in the state (two bits of the first byte), the hero of the class, and the window opened on it.
  void Open(uint8_t state, int heroClass = 0) {
    hero_.Class = static_cast<uint8_t>(heroClass);
    const uint8_t bytes[1] = {state};
    Quests().SetQuestStates(bytes, 1, 4, heroClass);
    window_.Show(true);
    window_.OpeningProcess();
  }
  void Click(float x, float y) {
    MoveMouse(x, y);
    LeftFrame(true);
    window_.UpdateMouseEvent();
    LeftFrame(false);
    window_.UpdateMouseEvent();
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const kittest::TextCall& call : text.calls) out.push_back(call.text);
    return out;
  }
  const kittest::TextCall* TextCallOf(const std::string& shown) const {
    for (const kittest::TextCall& call : text.calls)
      if (call.text == shown) return &call;
    return nullptr;
  }
  struct Model {
    float x, y, w, h;
    int type, level;
  };

  uitest::SentRequestCapture capture_;
  test::MemoryDataFileSystem files_;
  InventoryItems items_;
  world::CHARACTER hero_;
  world::CHARACTER* savedHero_ = nullptr;
  assets::CharacterAttribute attr_;
  assets::CharacterAttribute* savedAttr_ = nullptr;
  CNewUIObjManager manager_;
  CNewUI3DRenderMng renderer_;
  CNewUINPCQuest window_;
  std::vector<Model> models_;
};

TEST_F(NPCQuestWindowTest, ARunningQuestListsItsRowsForTheClassAndCompletesOnceEveryRowIsMet) {
  Open(1);
  bool allMet = true;
  std::vector<NpcQuestRequirementRow> rows = window_.RequirementRows(allMet);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].text, FormatItemName(kItemType, 2) + " x 2");
  EXPECT_EQ(rows[1].text, "? x 0/5") << "a monster without a name";
  EXPECT_FALSE(allMet);
  window_.Render();
  EXPECT_FALSE(window_.CompleteEnabled());
  const kittest::TextCall* wolves = TextCallOf("? x 0/5");
  ASSERT_NE(wolves, nullptr);
  EXPECT_EQ(wolves->textColor, 0xFF1E1EFFu) << "unmet rows are red";
  EXPECT_EQ(wolves->x, kX + 50);
  EXPECT_EQ(wolves->y, 244 + 32);
  // The 3D pass draws the item row's model only, in its 20 x 27 box.
  window_.Render3D();
  ASSERT_EQ(models_.size(), 1u);
  EXPECT_EQ(models_[0].x, kX + 30);
  EXPECT_EQ(models_[0].y, 235);
  EXPECT_EQ(models_[0].type, kItemType);
  EXPECT_EQ(models_[0].level, 2 << 3);

  // The button does nothing while a row is unmet.
  Click(kX + 41 + 50, 355 + 14);
  EXPECT_TRUE(capture_.Sent().empty());

  // Both items held and more kills than asked: gold rows, kills shown at the count.
  items_.held = 2;
  std::array<int32_t, 2 * world::kQuestKillSlots> kills{};
  kills[0] = 2;
  kills[1] = 9;
  Quests().SetKillCounts(kills);
  Quests().Update();
  rows = window_.RequirementRows(allMet);
  EXPECT_TRUE(allMet);
  EXPECT_EQ(rows[1].text, "? x 5/5");
  text.calls.clear();
  window_.Render();
  EXPECT_TRUE(window_.CompleteEnabled());
  ASSERT_NE(TextCallOf("? x 5/5"), nullptr);
  EXPECT_EQ(TextCallOf("? x 5/5")->textColor, 0xFF67BFDFu);
  Click(kX + 41 + 50, 355 + 14);
  EXPECT_EQ(capture_.Sent(), (std::vector<std::vector<uint8_t>>{{0xA2, 0, 1}}));
  EXPECT_EQ(sounds.Ids(), (std::vector<int>{28}));
}

TEST_F(NPCQuestWindowTest, AQuestWhoseRowsAreForOtherClassesDrawsNoneAndStaysIncomplete) {
  test::QuestRow knights;
  knights.npcType = 243;
  knights.name = "Só cavaleiros";
  knights.requirements = {test::MakeQuestRequirement(2, 2, 1, {0, 1, 0, 0, 0, 0, 0, 0},
                                                     {kOfferPage, kNotMetPage, kMetPage, kThanksPage})};
  files_.files[kQuestPath] = test::WriteQuestFile({{0, knights}}, test::TestXorMask3());
  ASSERT_TRUE(Quests().LoadQuestFile(kQuestPath));
  Open(1);
  bool allMet = true;
  EXPECT_TRUE(window_.RequirementRows(allMet).empty());
  EXPECT_FALSE(allMet);
  window_.Render();
  EXPECT_FALSE(window_.CompleteEnabled());
  window_.Render3D();
  EXPECT_TRUE(models_.empty());
}

TEST_F(NPCQuestWindowTest, AnswersSitBelowTheTextAndAClickAboveTheFirstChoosesNothing) {
  Open(1);
  const world::QuestDialog& dialog = Quests().Dialog();
  ASSERT_EQ(dialog.index, kNotMetPage);
  ASSERT_EQ(dialog.lineCount, 1);
  ASSERT_EQ(dialog.answerCount, 2);
  const int top = window_.AnswerTop();
  EXPECT_EQ(top, 129 + 9 * (1 - 2));
  window_.Render();
  const kittest::TextCall* first = TextCallOf(std::string(dialog.answers[0]));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->y, top);
  const kittest::TextCall* line = TextCallOf(std::string(dialog.lines[0]));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->y, 129 - 9 - 18);

  // Up to 17 units above the first answer used to fall into its row.
  Click(kX + 95, static_cast<float>(top - 10));
  // Beside the rows (more than 95 units off the centre).
  Click(kX + 95 + 100, static_cast<float>(top + 20));
  EXPECT_TRUE(capture_.Sent().empty());
  EXPECT_TRUE(sounds.Ids().empty());
  EXPECT_EQ(Quests().Dialog().index, kNotMetPage);

  // The second answer (action 3) asks for the state change, then its page shows.
  Click(kX + 95, static_cast<float>(top + 18 + 9));
  EXPECT_EQ(capture_.Sent(), (std::vector<std::vector<uint8_t>>{{0xA2, 0, 1}}));
  EXPECT_EQ(sounds.Ids(), (std::vector<int>{28}));
  EXPECT_EQ(Quests().Dialog().index, kThanksPage);
}

TEST_F(NPCQuestWindowTest, AnOfferedQuestShowsItsZenAndItsAcceptAnswerGoesToTheQuests) {
  text::SetGlobalText(198, "Zen necessário");
  Open(3);
  ASSERT_EQ(Quests().Dialog().index, kOfferPage);
  EXPECT_EQ(window_.AnswerTop(), 250);
  window_.Render();
  EXPECT_NE(TextCallOf("Zen necessário"), nullptr) << "state 3 draws the zen line";
  EXPECT_TRUE(models_.empty());
  window_.Render3D();
  EXPECT_TRUE(models_.empty()) << "no models unless the quest runs";
  // The first answer (action 1) accepts: the conditions hold, so the quest's request goes out.
  Click(kX + 95, 250 + 9);
  EXPECT_EQ(items_.accepted, (std::vector<int>{0}));

  // In state 1 there is no zen line.
  text.calls.clear();
  Open(1);
  window_.Render();
  EXPECT_EQ(TextCallOf("Zen necessário"), nullptr);
}

TEST_F(NPCQuestWindowTest, TheLateClassesTalkingToNpc229SeeTheNpcOfQuestTwoAndNoQuestTitle) {
  const auto callAt = [this](int y) -> const kittest::TextCall* {
    for (const kittest::TextCall& call : text.calls)
      if (call.x == kX && call.y == y) return &call;
    return nullptr;
  };
  // The late classes' quests begin at quest 4: one for them, and quest 0 for every class.
  test::QuestRow hunt;
  hunt.npcType = 243;
  hunt.name = "Os lobos do vale";
  hunt.requirements = {test::MakeQuestRequirement(2, 2, 5, {1, 1, 1, 1, 1, 1, 1, 1},
                                                  {kOfferPage, kNotMetPage, kMetPage, kThanksPage})};
  test::QuestRow late;
  late.npcType = 229;
  test::QuestRow crown;
  crown.npcType = 243;
  crown.name = "A coroa do vale";
  crown.requirements = {test::MakeQuestRequirement(2, 2, 1, {0, 0, 0, 1, 1, 0, 1, 0},
                                                   {kOfferPage, kNotMetPage, kMetPage, kThanksPage})};
  files_.files[kQuestPath] = test::WriteQuestFile({{0, hunt}, {2, late}, {4, crown}}, test::TestXorMask3());
  ASSERT_TRUE(Quests().LoadQuestFile(kQuestPath));
  Open(1, 3);
  window_.Render();
  ASSERT_NE(callAt(20), nullptr) << "the quest's title";
  EXPECT_EQ(callAt(20)->text, "A coroa do vale");
  items_.npc229 = true;
  text.calls.clear();
  window_.Render();
  EXPECT_EQ(callAt(20), nullptr);
  ASSERT_NE(callAt(2), nullptr);
  EXPECT_EQ(callAt(2)->text, Quests().GetQuestNpcName(2));
  // A knight keeps both titles whatever NPC he last talked to.
  Open(1, 1);
  text.calls.clear();
  window_.Render();
  EXPECT_NE(callAt(20), nullptr);
}

TEST_F(NPCQuestWindowTest, TheQuestTitleShowsOnlyOverTheTalkOfAQuestThatGivesTheHerosClassAnything) {
  // Quest 0 is for knights alone: to another class its NPC speaks his plain
  // talk, which is none of that quest.
  test::QuestRow knights;
  knights.npcType = 243;
  knights.name = "Só cavaleiros";
  knights.requirements = {test::MakeQuestRequirement(2, 2, 1, {0, 1, 0, 0, 0, 0, 0, 0},
                                                     {kOfferPage, kNotMetPage, kMetPage, kThanksPage})};
  files_.files[kQuestPath] = test::WriteQuestFile({{0, knights}}, test::TestXorMask3());
  ASSERT_TRUE(Quests().LoadQuestFile(kQuestPath));
  const struct {
    const char* why;
    uint8_t state;
    int heroClass;
    bool titled;
  } kCases[] = {
      {"a knight offered the quest", 3, 1, true},
      {"a knight on the running quest", 1, 1, true},
      {"a knight with no quest started", 0, 1, true},
      {"a wizard with no quest started: the plain talk", 0, 0, false},
      {"a later class with no quest started: the plain talk", 0, 5, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    Open(c.state, c.heroClass);
    text.calls.clear();
    window_.Render();
    EXPECT_EQ(TextCallOf("Só cavaleiros") != nullptr, c.titled);
  }
}

}  // namespace
}  // namespace qx::ui
