// The quest NPC dialog over recording panel calls: an NPC's quest list opens
// it (not the quest window) with the NPC's name and its quests that are not
// completed, their states and document types, texts kept as text; an
// all-completed list or a panel that is off opens nothing; "OnSelectQuest"
// with a text or a double chooses the quest on the next pass, which closes
// the dialog and asks for the quest's detail; "OnClose", a walk of three
// cells and the quest system's reset close it.
#include "html/QuestNpcDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "html/RmlHost.h"
#include "tests/support/RecordingPanelDocuments.h"
#include "tests/ui/SentRequestCapture.h"
#include "tools/writers/QuestSystemFrameWriter.h"
#include "ui/quest/QuestSystemState.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qxrml {
namespace {

namespace quest = qx::ui::quest;
using qx::test::Bytes;

// The dialog state, the quest system state and Hero are globals that outlive a test. SetUp starts
// them from known values and TearDown puts Hero back and empties the quest system, so a list or a
// choice from one test does not show up in the next.
class QuestNpcDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    capture_ = std::make_unique<qx::ui::uitest::SentRequestCapture>();
    quest::GetQuestSystemState() = quest::QuestSystemState{};
    GetQuestNpcDialogState() = QuestNpcDialogState{};
    RegisterQuestNpcDialog();
    savedHero_ = qx::world::Hero;
    // The dialog opens with the hero at (120, 130), and the walking test measures its cells from
    // there.
    hero_.PositionX = 120;
    hero_.PositionY = 130;
    qx::world::Hero = &hero_;
  }
  void TearDown() override {
    // Hero points into this fixture while a test runs, so the saved pointer has to return before
    // hero_ is destroyed.
    qx::world::Hero = savedHero_;
    quest::SetQuestNpcDialogOpener(nullptr);
    quest::SetQuestNpcDialogCloser(nullptr);
    quest::GetQuestSystemState() = quest::QuestSystemState{};
    capture_.reset();
  }
  // An NPC's list: three quests, or the given ones.
  static void NpcList(std::vector<qx::test::QuestEntryFields> quests) {
    const Bytes frame = qx::test::MakeQuestListFrame(0x01, quests, 1, 0);
    // The list goes in as the bytes of a frame through the quest system's own receive function, so
    // the tests cover the path from the frame to the dialog and not just the dialog.
    quest::ReceiveQuestList(frame.data(), static_cast<int>(frame.size()));
  }
  // State 3 is the completed one, so quest 42 is the row the dialog must drop from the middle of
  // the list. The offered name holds tags and an ampersand to show that it is not read as markup.
  // Category 9 lies past the seven categories tested below.
  static std::vector<qx::test::QuestEntryFields> ThreeQuests() {
    qx::test::QuestEntryFields offered;
    offered.questId = 41;
    offered.category = 3;
    offered.state = 0;
    offered.name = "<b>Caça</b> & cia";
    qx::test::QuestEntryFields done = offered;
    done.questId = 42;
    done.state = 3;
    qx::test::QuestEntryFields ready = offered;
    ready.questId = 43;
    ready.category = 9;
    ready.state = 2;
    ready.name = "Entrega";
    return {offered, done, ready};
  }
  // The capture is not emptied between calls, so the result holds the requests since SetUp, oldest
  // first. A test that sends more than once must compare with an earlier count. A captured body
  // that is not a quest action fails the expectation here.
  std::vector<std::pair<uint8_t, int32_t>> Actions() {
    std::vector<std::pair<uint8_t, int32_t>> out;
    for (const Bytes& body : capture_->Sent()) {
      uint8_t action = 0;
      int32_t value = 0;
      EXPECT_TRUE(qx::test::ReadQuestActionRequest(body, action, value));
      out.emplace_back(action, value);
    }
    return out;
  }
  void Event(const std::string& name, std::vector<Data> arguments) {
    // The handler exists once the dialog has been opened, so a test must send a list before it
    // calls Event. The ASSERT leaves only this helper, not the test that called it, but it does
    // keep an unbound handler from being called.
    ASSERT_TRUE(panels_.events[kQuestNpcDialogDocument]) << "the dialog bound its events";
    panels_.events[kQuestNpcDialogDocument](name, arguments);
  }

  std::unique_ptr<qx::ui::uitest::SentRequestCapture> capture_;
  qx::test::RecordingPanelDocuments panels_;
  qx::world::CHARACTER hero_;
  qx::world::CHARACTER* savedHero_ = nullptr;
};

TEST_F(QuestNpcDialogTest, AnNpcListOpensTheDialogWithItsQuestsNotCompletedAsText) {
  NpcList(ThreeQuests());
  ASSERT_TRUE(panels_.visible[kQuestNpcDialogDocument]);
  EXPECT_EQ(panels_.eventNames[kQuestNpcDialogDocument], (std::vector<std::string>{"OnSelectQuest", "OnClose"}));
  EXPECT_TRUE(Actions().empty()) << "the dialog stands in for the quest window: no detail asked yet";
  const Data& quests = panels_.Value(kQuestNpcDialogModel, "Quests");
  // An ASSERT, because the loop below indexes two rows.
  ASSERT_EQ(quests.array.size(), 2u) << "the completed quest is left out";
  const struct {
    int id, state, type;
    // The type comes from the category: quest 41 has category 3 and gives 2, quest 43 has category
    // 9 and falls back to 1. The order of the list is kept, with 42 gone from between them.
    const char* text;
  } expected[] = {{41, 0, 2, "<b>Caça</b> & cia"}, {43, 2, 1, "Entrega"}};
  for (size_t i = 0; i < 2; ++i) {
    const Data& row = quests.array[i];
    EXPECT_EQ(row.Find("Id")->AsInt(), expected[i].id);
    EXPECT_EQ(row.Find("State")->AsInt(), expected[i].state);
    EXPECT_EQ(row.Find("Type")->AsInt(), expected[i].type);
    EXPECT_EQ(row.Find("Text")->kind, Data::kString) << "a name reaches the model as a text value, not markup";
    EXPECT_EQ(row.Find("Text")->string, expected[i].text);
  }
  EXPECT_EQ(panels_.Value(kQuestNpcDialogModel, "NpcName").kind, Data::kString);
  // Opening stores the hero's position as the origin that later passes compare with.
  EXPECT_EQ(GetQuestNpcDialogState().originX, 120);
}

TEST_F(QuestNpcDialogTest, TheDocumentTypesOfTheCategories) {
  // The index is the category: 0 gives 1, 1 gives 3, 2 gives 5, 3 gives 2 and 4 gives 4.
  // Categories 5 and 6 share type 1 with category 0, as category 9 does in the test above.
  const int types[] = {1, 3, 5, 2, 4, 1, 1};
  for (int category = 0; category < 7; ++category)
    EXPECT_EQ(GetQuestNpcDialogType(category), types[category]) << "category " << category;
}

TEST_F(QuestNpcDialogTest, AnAllCompletedListOrAPanelSwitchedOffOpensNothing) {
  std::vector<qx::test::QuestEntryFields> done = ThreeQuests();
  for (auto& quest : done) quest.state = 3;
  NpcList(done);
  EXPECT_FALSE(panels_.visible[kQuestNpcDialogDocument]);
  EXPECT_EQ(panels_.opens, 0);
  panels_.panelsOn = false;
  NpcList(ThreeQuests());
  EXPECT_FALSE(panels_.visible[kQuestNpcDialogDocument]);
  EXPECT_EQ(panels_.opens, 0);
  // Without the dialog the list asks for the selected quest's detail itself.
  EXPECT_FALSE(Actions().empty());
}

TEST_F(QuestNpcDialogTest, AChoiceAsTextOrDoubleIsTakenOnTheNextPassAndAsksForItsDetail) {
  const struct {
    const char* name;
    Data argument;
    int32_t chosen;
  } cases[] = {{"Text", Data("43 quest"), 43}, {"Double", Data(41.9), 41}, {"Int", Data(43), 43}};
  // The text "43 quest" is read up to its first non-digit and gives 43. The double 41.9 loses its
  // fraction and gives 41; rounding it would choose 42, the completed quest that has no row.
  for (const auto& c : cases) {
    NpcList(ThreeQuests());
    // Counted after the list has arrived, so the check below sees only what the choice sends, even
    // in the second and third case, when the capture already holds earlier requests.
    const size_t before = capture_->Sent().size();
    Event("OnSelectQuest", {c.argument});
    EXPECT_TRUE(panels_.visible[kQuestNpcDialogDocument]) << c.name << ": handled on the next pass";
    // The event only notes the choice. This pass takes it, closes the dialog and sends the
    // request.
    UpdateQuestNpcDialog();
    EXPECT_FALSE(panels_.visible[kQuestNpcDialogDocument]) << c.name;
    EXPECT_EQ(quest::GetQuestSystemState().selectedQuest, c.chosen) << c.name;
    const std::vector<std::pair<uint8_t, int32_t>> actions = Actions();
    ASSERT_EQ(actions.size(), before + 1) << c.name;
    EXPECT_EQ(actions.back(), (std::pair<uint8_t, int32_t>{quest::kQuestActionSelect, c.chosen})) << c.name;
  }
  // No argument, or one that holds no number, chooses nothing.
  NpcList(ThreeQuests());
  Event("OnSelectQuest", {});
  Event("OnSelectQuest", {Data()});
  // A valid quest number does not help here: the event's name is not one the dialog knows, so the
  // number is not taken as a choice.
  Event("OnSomethingElse", {Data(41)});
  UpdateQuestNpcDialog();
  EXPECT_TRUE(panels_.visible[kQuestNpcDialogDocument]);
}

TEST_F(QuestNpcDialogTest, CloseWalkingAwayAndTheResetCloseTheDialog) {
  NpcList(ThreeQuests());
  Event("OnClose", {});
  UpdateQuestNpcDialog();
  EXPECT_FALSE(panels_.visible[kQuestNpcDialogDocument]);
  // The pass clears the request to close. Left set, it would close the next dialog on its first
  // pass.
  EXPECT_EQ(GetQuestNpcDialogState().close, 0);

  // Two cells away it stays; three close it.
  NpcList(ThreeQuests());
  // From the origin (120, 130) the hero is now 2 cells off on both axes, and the dialog stays.
  // Moving PositionY to 127 makes that axis 3 cells off, and the next pass closes it.
  hero_.PositionX = 122;
  hero_.PositionY = 128;
  UpdateQuestNpcDialog();
  EXPECT_TRUE(panels_.visible[kQuestNpcDialogDocument]);
  hero_.PositionY = 127;
  UpdateQuestNpcDialog();
  EXPECT_FALSE(panels_.visible[kQuestNpcDialogDocument]);

  hero_.PositionX = 120;
  hero_.PositionY = 130;
  NpcList(ThreeQuests());
  ASSERT_TRUE(panels_.visible[kQuestNpcDialogDocument]);
  // The reset closes the dialog at once, with no UpdateQuestNpcDialog in between, through the
  // closer that registration gave to the quest system.
  quest::ResetQuestSystem();
  EXPECT_FALSE(panels_.visible[kQuestNpcDialogDocument]);
  // This covers the whole test: three lists opened the dialog, and a close event, a walk and a
  // reset closed it, without a single request.
  EXPECT_TRUE(Actions().empty()) << "closing sends nothing";
}

}  // namespace
}  // namespace qxrml
