// The master skill tree's data: the two start-up files (read, one byte
// short, one byte flipped), the node and tooltip maps of a class, the
// learned list and learn results, the learnability rules, the learn attempt
// with its one message box and its request, and the description and wrap
// texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "app/DataFileHelpers.h"
#include "assets/CharacterAttribute.h"
#include "assets/GameDataTables.h"
#include "platform/ClientLogFile.h"
#include "platform/DataFileSystem.h"
#include "platform/PlatformServices.h"
#include "platform/TextConversion.h"
#include "tools/writers/CustomDataPackWriter.h"
#include "tests/support/FakePlatform.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/MasterSkillTreeWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/MessageBoxTestSupport.h"
#include "tests/ui/SentRequestCapture.h"
#include "text/GlobalText.h"
#include "ui/CommonMessageBox.h"
#include "ui/hud/MasterSkillTree.h"
#include "ui/hud/MasterSkillTreeFiles.h"
#include "ui/hud/MasterSkillTreeText.h"

namespace qx::ui::hud {
namespace {

using Bytes = std::vector<uint8_t>;

// ---- The files ----------------------------------------------------------------

class MasterSkillFilesTest : public ::testing::Test {
 protected:
  // Sets the mask and the two keys that the tests also pass to the file writers, so written files
  // can be read back. Dialogs go to a fake and the log into the temporary folder, where
  // ExpectQuitWith looks for the error text.
  MasterSkillFilesTest() : app_(test::AppSlot::kRegister) {
    client::SetXorMask3(test::TestXorMask3());
    SetMasterSkillFileKeys(test::kTestMasterSkillTreeKey, test::kTestMasterSkillTooltipKey);
    client::platform::SetUserDialogService(&dialogs_);
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  }
  // The log is closed and the dialog service detached while folder_ and dialogs_ still exist,
  // since members are destroyed after this body. Both tables are global and are emptied for the
  // next test.
  ~MasterSkillFilesTest() override {
    ClientLogClose();
    client::platform::SetUserDialogService(nullptr);
    MasterSkillTreeData().fill({});
    MasterSkillTooltipData().fill({});
  }
  // Clears the path cache after writing, so that the loader looks the file up afresh instead of
  // relying on an earlier lookup.
  void Write(const std::string& relative, const Bytes& bytes) {
    folder_.WriteFile(relative, bytes);
    client::data::ClearPathCache();
  }
  std::string Log() const { return folder_.ReadText("QxError.log"); }
  // A failed load must give the same text in the log and in a single dialog, and ask once for a
  // non-zero exit. The size checks are ASSERTs because the lines after them read entry 0; they
  // leave this helper, not the calling test.
  void ExpectQuitWith(const std::string& text) {
    EXPECT_NE(Log().find(text), std::string::npos) << Log();
    ASSERT_EQ(dialogs_.boxes.size(), 1u);
    EXPECT_EQ(dialogs_.boxes[0].text, client::platform::Utf8ToWide(text));
    ASSERT_EQ(app_.quitRequests.size(), 1u);
    EXPECT_NE(app_.quitRequests[0], 0) << "the run ends with a failure code";
  }

  test::TempGameFolder folder_;
  test::FakeDialogs dialogs_;
  test::FakePlatformApp app_;
};

TEST_F(MasterSkillFilesTest, GeneratedFilesLoadEveryFieldInFileOrder) {
  test::WriteSampleMasterSkillFiles(folder_.Path(), "Por");
  client::data::ClearPathCache();
  // The loaders are given backslashes here and forward slashes in the damaged-file test; both
  // reach the files in the temporary folder.
  LoadTreeDataFile("Data\\Local\\MasterSkillTreeData.bmd");
  LoadSkillTooltipFile("Data\\Local\\Por\\MasterSkillTooltip.bmd");
  EXPECT_TRUE(app_.quitRequests.empty()) << Log();
  // Records are kept by their position in the file, not by node id: the third record, index 2, is
  // node 5.
  const MasterSkillTreeRecord& deep = MasterSkillTreeData()[2];
  EXPECT_EQ(deep.NodeId, 5);
  EXPECT_EQ(deep.ClassMask, test::kSampleMasterClassMask);
  EXPECT_EQ(deep.Cost, 2);
  EXPECT_EQ(deep.MaxLevel, 20);
  EXPECT_EQ(deep.RequiredSkill1, 301u);
  EXPECT_EQ(deep.Skill, 305u);
  EXPECT_FLOAT_EQ(deep.BaseValue, 10.0f);
  EXPECT_EQ(MasterSkillTreeData()[0].ArrowKind, 3);
  EXPECT_EQ(MasterSkillTreeData()[7].NodeId, 0) << "the rest of the table stays empty";
  const MasterSkillTooltipRecord& tip = MasterSkillTooltipData()[1];
  EXPECT_EQ(tip.Skill, 302u);
  EXPECT_STREQ(tip.LevelLine, "Rank %d  Nível %d/%d");
  EXPECT_STREQ(tip.Description, "Defesa +%d");
  EXPECT_STREQ(tip.Required1Line, "Lâmina Firme nível 10.");
}

TEST_F(MasterSkillFilesTest, AShortOrChangedFileEndsTheRunAndLeavesTheTableEmpty) {
  struct Case {
    const char* name;
    bool tooltip;
    bool shortByOne;
  } cases[] = {{"tree short", false, true},
               {"tree flipped", false, false},
               {"tooltip short", true, true},
               {"tooltip flipped", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, since ExpectQuitWith accepts exactly one dialog and one quit request.
    dialogs_.boxes.clear();
    app_.quitRequests.clear();
    Bytes bytes = c.tooltip ? test::WriteMasterSkillTooltipFile({{302, 4, "L", "D", "P", "", "", "", ""}}, test::TestXorMask3(),
                                                                test::kTestMasterSkillTooltipKey)
                            : test::WriteMasterSkillTreeFile(test::SampleMasterNodes(), test::TestXorMask3(),
                                                             test::kTestMasterSkillTreeKey);
    // The short file has the wrong length. The flipped one keeps its length and differs in a
    // single bit, so it can be noticed only by checking the content.
    if (c.shortByOne)
      bytes.pop_back();
    else
      bytes[30] ^= 0x40;
    const std::string relative = c.tooltip ? "Data/Local/Por/MasterSkillTooltip.bmd" : "Data/Local/MasterSkillTreeData.bmd";
    Write(relative, bytes);
    const std::string path = relative;
    if (c.tooltip)
      LoadSkillTooltipFile(path);
    else
      LoadTreeDataFile(path);
    // The message begins with the path exactly as it was passed to the loader.
    ExpectQuitWith(path + " - Arquivo corrompido.");
    // Both tables are checked whichever file was damaged, so a rejected file may not leave a
    // partly filled table behind.
    EXPECT_EQ(MasterSkillTreeData()[0].NodeId, 0);
    EXPECT_EQ(MasterSkillTooltipData()[0].Skill, 0u);
  }
}

TEST_F(MasterSkillFilesTest, AMissingFileEndsTheRun) {
  const std::string path = "Data\\Local\\MasterSkillTreeData.bmd";
  // Nothing is written to the folder first. The wording differs from that of a damaged file, which
  // tells the two failures apart.
  LoadTreeDataFile(path);
  ExpectQuitWith(path + " - Arquivo não encontrado.");
}

// ---- The tree -----------------------------------------------------------------

struct SkillSpec {
  // Position in the skill table, which is also the skill number that nodes refer to.
  int index;
  const char* name;
  uint8_t rank;
  // Skill this one builds on, 0 for none. GetChainValueSum and GetBaseSkillIndex follow it, and
  // AddSkillToHeroList uses it to find the entry to replace.
  uint32_t link = 0;
  // Which kind of value the skill adds; a chain sum counts just the skills of the kind asked for.
  uint8_t valueKind = 0;
  uint8_t kind = 0;
};

// Builds a small skill table and node table with one entry for each rule that keeps or drops a
// node. It works on the run's global tree, with free points and equipment grants supplied by two
// static variables.
class MasterSkillTreeTest : public msgboxtest::MessageBoxFixture {
 protected:
  void SetUp() override {
    keptSkills_ = assets::SkillAttributeTable();
    assets::SkillAttributeTable().assign(650, assets::SKILL_ATTRIBUTE{});
    for (const SkillSpec& s : std::vector<SkillSpec>{{301, "A", 1, 0, 2},
                                                     {302, "B", 1, 301, 2},
                                                     {305, "C", 2, 0, 1},
                                                     {309, "D", 3},
                                                     {310, "Deep", 10},
                                                     {311, "Off", 1},
                                                     {312, "NoRank", 0},
                                                     {400, "Up", 1, 20, 2, 4}}) {
      uint8_t* b = assets::SkillAttributeTable()[static_cast<size_t>(s.index)].Bytes;
      std::string(s.name).copy(reinterpret_cast<char*>(b), 31);
      b[61] = s.rank;
      // The link is stored low byte first in bytes 56 to 59: 301 is 0x12D, so byte 56 gets 0x2D,
      // byte 57 gets 0x01 and the other two stay 0.
      for (int i = 0; i < 4; ++i) b[56 + i] = static_cast<uint8_t>(s.link >> (8 * i));
      b[64] = s.valueKind;
      b[74] = s.kind;
    }
    MasterSkillTreeTable& table = MasterSkillTreeData();
    table.fill({});
    // Tree 0: 1 (301), 2 (302), 5 (305, rank 2, asks for 301); tree 1: 9 (309, rank 3);
    // a node of tree 3 and one of rank 10 are left out, as is one of another class.
    const std::vector<MasterSkillTreeRecord> nodes = {
        {1, 4, 0, 1, 20, 0, 0, 0, 301, 5.0f},   {2, 4, 0, 2, 20, 0, 0, 0, 302, 1.0f},
        {5, 4, 0, 1, 20, 0, 301, 0, 305, 1.0f}, {9, 4, 1, 1, 20, 0, 0, 0, 309, 1.0f},
        {12, 4, 3, 1, 20, 0, 0, 0, 311, 1.0f},  {13, 4, 0, 1, 20, 0, 0, 0, 310, 1.0f},
        {14, 1, 0, 1, 20, 0, 0, 0, 311, 1.0f},  {15, 4, 0, 1, 20, 0, 0, 0, 312, 1.0f},
        {2, 4, 0, 1, 20, 0, 0, 0, 302, 1.0f},   {20, 4, 2, 1, 20, 0, 0, 0, 400, 1.0f}};
    for (size_t i = 0; i < nodes.size(); ++i) table[i] = nodes[i];
    MasterSkillTooltipData().fill({});
    MasterSkillTooltipData()[0].Skill = 301;
    MasterSkillTooltipData()[0].ClassMask = 4;
    // Each refusal gets its own wording, so the text of the box alone shows which rule answered.
    for (const auto& [id, wording] : std::vector<std::pair<int, std::string>>{
             {kNotEnoughPointsText, "Faltam %d"}, {kMaxLevelText, "Máximo"}, {kRequirementsText, "Requisitos"},
             {kNotGrantedText, "Equipamento"}, {kLearnConfirmText1, "Aprender?"}, {kLearnConfirmText2, "Custo %d"}})
      text::SetGlobalText(id, wording);
    hooks_ = GetMasterSkillTreeHooks();
    // The hooks read the static variables when they are called, so a test can change the points or
    // the refused skill without installing them again.
    GetMasterSkillTreeHooks().masterLevel = [] { return MasterLevelReading{1, g_freePoints, 0, 0, 0}; };
    GetMasterSkillTreeHooks().grantedByEquipment = [](int skill) { return skill != g_refusedSkill; };
    g_freePoints = 5;
    // Matches no skill, so by default the equipment grants everything.
    g_refusedSkill = -1;
    // tree_ is a reference, so this resets the global tree itself. SetClassTree must follow the
    // filling of the tables, because it picks the nodes from them.
    tree_ = MasterSkillTree{};
    tree_.SetClassTree(28);
    CreateManager();
  }
  void TearDown() override {
    GetMasterSkillTreeHooks() = hooks_;
    tree_ = MasterSkillTree{};
    assets::SkillAttributeTable() = keptSkills_;
    MasterSkillTreeData().fill({});
    MasterSkillTooltipData().fill({});
    text::ClearGlobalTexts();
  }
  // Throws for an id the class tree did not keep, such as 12 or 20, so tests can ask only for
  // nodes 1, 2, 5 and 9.
  const MasterSkillTreeRecord& Node(int id) { return tree_.Nodes().at(id); }
  // The text of the one open box, or "" when none is open.
  std::string BoxText() {
    // The cast gives null both when there is no box and when the top one is of another type. Lines
    // are joined without a separator, so a question and its cost read "Aprender?Custo 2".
    auto* box = dynamic_cast<CNewUICommonMessageBox*>(Manager().GetTopBox());
    if (box == nullptr) return "";
    std::string joined;
    for (const MsgBoxTextLine& line : box->Lines()) joined += line.text;
    return joined;
  }
  // The number of open boxes; closes them all.
  size_t OpenBoxes() {
    size_t n = 0;
    // The limit of 10 ends the loop even if popping did not empty the manager.
    while (!Manager().IsEmpty() && n < 10) {
      Manager().PopMsgBox();
      ++n;
    }
    return n;
  }

  // Free master points as the masterLevel hook reports them; SetUp puts it back to 5.
  static inline int g_freePoints = 0;
  static inline int g_refusedSkill = -1;
  // The run's tree: the confirmation box's OK sends its pending skill.
  MasterSkillTree& tree_ = GetMasterSkillTree();
  MasterSkillTreeHooks hooks_;
  std::vector<assets::SKILL_ATTRIBUTE> keptSkills_;
};

TEST_F(MasterSkillTreeTest, SetClassTreeKeepsTheClassesDrawableNodesUntilARepeatedId) {
  EXPECT_EQ(tree_.ClassMask(), 4u);
  EXPECT_EQ(tree_.TitleTextBase(), 1759);
  EXPECT_EQ(tree_.ClassNameTextId(), 1670);
  std::vector<int> ids;
  for (const auto& [id, node] : tree_.Nodes()) ids.push_back(id);
  // 12 (tree 3), 13 (rank 10), 14 (another class) and 15 (no rank) are out;
  // the second node 2 ends the walk before 20.
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 5, 9}));
  ASSERT_NE(tree_.FindTooltip(301), nullptr);
  // Node 5's skill has rank 2, the highest among the nodes kept in tree 0.
  EXPECT_EQ(tree_.HighestRank(0), 2);
  // Tree 2 is empty because its one node, 20, comes after the repeated id that ended the walk.
  EXPECT_EQ(tree_.HighestRank(2), 1) << "an empty tree counts one rank";

  // Base classes 10 to 13 set the mask and keep the texts; an unknown step changes nothing.
  MasterSkillTree fresh;
  // Step 36 belongs to base class 10, so the mask is 1 << 10 = 1024, just as step 28 gave 1 << 2 =
  // 4. The title base stays at a new tree's 0.
  fresh.SetClassTree(36);
  EXPECT_EQ(fresh.ClassMask(), 1024u);
  EXPECT_EQ(fresh.TitleTextBase(), 0);
  tree_.SetClassTree(40);
  tree_.SetClassTree(25);
  EXPECT_EQ(tree_.ClassMask(), 4u);
  EXPECT_EQ(tree_.Nodes().size(), 4u);
}

TEST_F(MasterSkillTreeTest, TheLearnedListAndLearnResultsCountTheTreesPoints) {
  // The arguments are node id, level, current value and a second value; GetSkillValue returns the
  // first of the two, 7.5. The level counts as points of the node's tree, here 10 for tree 0.
  tree_.AddListedSkill(1, 10, 7.5f, 8.0f);
  tree_.AddListedSkill(1, 4, 1.0f, 2.0f);  // the same node again: first values, counted once
  tree_.AddListedSkill(9, 3, 1.0f, 2.0f);
  tree_.AddListedSkill(77, 3, 1.0f, 2.0f);  // no node of the class
  EXPECT_EQ(tree_.GetSkillLevel(301), 10);
  EXPECT_FLOAT_EQ(tree_.GetSkillValue(301), 7.5f);
  EXPECT_EQ(tree_.TreePoints(0), 10);
  EXPECT_EQ(tree_.TreePoints(1), 3);
  EXPECT_EQ(tree_.Learned().size(), 2u);
  // A result replaces the entry and adds the node's cost (2 for node 2).
  tree_.ApplyLearnedSkill(2, 1, 1.0f, 2.0f);
  // The second result replaces level 1 with level 2, yet both add the cost: 10 + 2 + 2 = 14 in
  // tree 0, and 17 with the 3 of tree 1.
  tree_.ApplyLearnedSkill(2, 2, 3.0f, 4.0f);
  tree_.ApplyLearnedSkill(300, 1, 1.0f, 2.0f);  // no such node id
  EXPECT_EQ(tree_.GetSkillLevel(302), 2);
  EXPECT_FLOAT_EQ(tree_.GetSkillValue(302), 3.0f);
  EXPECT_EQ(tree_.TreePoints(0), 14);
  EXPECT_EQ(tree_.SpentPoints(), 17);
  // Chains: 302 links to 301; both add their value of kind 2.
  EXPECT_FLOAT_EQ(tree_.GetChainValueSum(302, 2), 10.5f);
  EXPECT_FLOAT_EQ(tree_.GetChainValueSum(302, 1), 0.0f);
  EXPECT_FLOAT_EQ(tree_.GetChainValueSum(299, 2), 0.0f);
  EXPECT_FLOAT_EQ(tree_.GetChainValueSum(609, 2), 0.0f);
  EXPECT_EQ(MasterSkillTree::GetBaseSkillIndex(302), 301);
  // A skill without a link is its own base. The table has entries 0 to 649, so 650 and -1 are out
  // of range and give 0.
  EXPECT_EQ(MasterSkillTree::GetBaseSkillIndex(301), 301);
  EXPECT_EQ(MasterSkillTree::GetBaseSkillIndex(650), 0);
  EXPECT_EQ(MasterSkillTree::GetBaseSkillIndex(-1), 0);
  tree_.ClearLearnedSkills();
  // The points are kept apart from the learned list, so starting over takes both calls.
  tree_.ClearTreePoints();
  EXPECT_EQ(tree_.SpentPoints(), 0);
  EXPECT_FALSE(tree_.IsSkillLearned(301));
}

TEST_F(MasterSkillTreeTest, ANodeBelowRankOneWaitsForItsRankAndItsRequiredSkill) {
  EXPECT_TRUE(tree_.IsNodeLearnable(Node(1), 0)) << "rank 1 ignores the rank rule";
  EXPECT_FALSE(tree_.IsNodeLearnable(Node(5), 0)) << "301 is not at level 10";
  // Level 9 is one short of the 10 that a required skill needs, so node 5 stays closed.
  tree_.AddListedSkill(1, 9, 1.0f, 1.0f);
  EXPECT_TRUE(tree_.IsNodeLearnable(Node(1), 9));
  EXPECT_FALSE(tree_.IsNodeLearnable(Node(5), 0));
  tree_.ClearLearnedSkills();
  tree_.AddListedSkill(1, 10, 1.0f, 1.0f);
  // Skill 301 is at level 10 by now, but the rank rule reads a separate entry that is still below
  // 10.
  EXPECT_FALSE(tree_.IsNodeLearnable(Node(5), 0)) << "rank 1 of tree 0 not seen at 10 yet";
  // The check has a side effect: given level 10, it raises the entry for rank 1 of tree 0. Lower
  // ranks therefore open only after the nodes above them have been evaluated, and changing the
  // order of these calls changes the results.
  EXPECT_TRUE(tree_.IsNodeLearnable(Node(1), 10)) << "evaluating node 1 raises its rank's entry";
  EXPECT_EQ(tree_.RankLevel(0, 1), 10);
  EXPECT_TRUE(tree_.IsNodeLearnable(Node(5), 0));
  // Node 5 has just passed the rank and skill rules, so this refusal can come only from the
  // equipment hook.
  g_refusedSkill = 305;
  EXPECT_FALSE(tree_.IsNodeLearnable(Node(5), 0)) << "the equipment rule comes last";
}

TEST_F(MasterSkillTreeTest, ARefusedLearnShowsOneBoxAndAnAcceptedOneAsksFirst) {
  struct Case {
    const char* name;
    int node;
    int level;  // learned level of the node's skill
    // The box names the shortfall, not the cost: node 1 costs 1 with 0 free, node 2 costs 2 with 1
    // free, and both give "Faltam 1".
    int freePoints;
    int refused;
    const char* box;
    bool raised;
  } cases[] = {
      {"no free point", 1, 0, 0, -1, "Faltam 1", false},
      {"points short by one", 2, 0, 1, -1, "Faltam 1", false},
      {"at its maximum, points left", 1, 20, 5, -1, "Máximo", false},
      {"required skill missing", 5, 0, 5, -1, "Requisitos", false},
      {"not granted", 1, 0, 5, 301, "Equipamento", false},
      {"learnable", 2, 0, 5, -1, "Aprender?Custo 2", true},  // two lines
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The tree is shared by all the cases, so the level 20 given to node 1 must not reach the ones
    // after it.
    tree_.ClearLearnedSkills();
    if (c.level > 0) tree_.ApplyLearnedSkill(static_cast<uint32_t>(c.node), c.level, 1.0f, 1.0f);
    g_freePoints = c.freePoints;
    g_refusedSkill = c.refused;
    // True means that the question was raised, not that the skill was learned. A refusal returns
    // false and still opens a box.
    EXPECT_EQ(tree_.TryLearn(Node(c.node)), c.raised);
    EXPECT_EQ(BoxText(), c.box);
    // Comes after BoxText because counting closes the boxes; it also leaves the manager empty for
    // the next case.
    EXPECT_EQ(OpenBoxes(), 1u) << "exactly one box";
    if (c.raised) {
      // The accepted node is held as pending until the question is answered; the OK button takes
      // the skill to send from here.
      EXPECT_EQ(tree_.GetPendingCost(), 2);
      EXPECT_EQ(tree_.GetPendingSkill(), 302u);
    }
  }
}

TEST_F(MasterSkillTreeTest, AnEnhancementTakesThePlaceOfItsLinkInTheHerosList) {
  assets::CharacterAttribute* kept = assets::CharacterAttr;
  auto hero = std::make_unique<assets::CharacterAttribute>();
  // The global points into hero, which ends with this test, so the last line puts the old pointer
  // back. All the checks before it are EXPECTs, so a failed one does not skip that line.
  assets::CharacterAttr = hero.get();
  hero->skills[0] = 19;
  hero->skills[1] = 20;
  MasterSkillTree::AddSkillToHeroList(400);  // kind 4, links to 20
  MasterSkillTree::AddSkillToHeroList(301);  // the first empty entry
  // Leaves the list unchanged, so entry 3 below is still 0, the mark of an empty entry.
  MasterSkillTree::AddSkillToHeroList(299);  // not a master skill
  EXPECT_EQ(hero->skills[1], 400);
  EXPECT_EQ(hero->skills[2], 301);
  EXPECT_EQ(hero->skills[3], 0);
  assets::CharacterAttr = kept;
}

// ---- The learn request --------------------------------------------------------

class MasterSkillLearnRequestTest : public MasterSkillTreeTest {
 protected:
  // Adds a recorder for sent requests and sets one byte of the default feature block to 1 on top
  // of the base set-up.
  void SetUp() override {
    MasterSkillTreeTest::SetUp();
    capture_ = std::make_unique<uitest::SentRequestCapture>();
    std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> features = test::DefaultFeatureBlock();
    features[client::ClientCustomData::kFeatureByteOffset + 26] = 1;
    client::GetClientCustomData().SetFeatureBlock(features);
  }
  void TearDown() override {
    // The feature block is global, so the default is put back before other tests run.
    client::GetClientCustomData().SetFeatureBlock(test::DefaultFeatureBlock());
    capture_.reset();
    MasterSkillTreeTest::TearDown();
  }
  std::vector<Bytes> Sent() const { return capture_->Sent(); }

  std::unique_ptr<uitest::SentRequestCapture> capture_;
};

TEST_F(MasterSkillLearnRequestTest, OkSendsThePendingSkillAndCancelSendsNothing) {
  ASSERT_TRUE(tree_.TryLearn(Node(2)));
  EXPECT_TRUE(Sent().empty()) << "nothing leaves before OK";
  // Posting only queues the event; it takes effect when ManagerFrame runs.
  Manager().PostMsg(Manager().GetTopBox(), kMsgBoxEventCancel);
  ManagerFrame();
  ManagerFrame();
  EXPECT_EQ(Manager().GetTopBox(), nullptr);
  EXPECT_TRUE(Sent().empty());
  ASSERT_TRUE(tree_.TryLearn(Node(2)));
  Manager().PostMsg(Manager().GetTopBox(), kMsgBoxEventOk);
  ManagerFrame();
  const std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // The skill follows the two leading bytes, low byte first: 302 is 0x12E, so 0x2E and then 0x01,
  // with two zero bytes after it.
  EXPECT_EQ(sent[0], (Bytes{0xF3, 0x52, 302 & 0xFF, 302 >> 8, 0, 0}));
  EXPECT_EQ(tree_.GetSkillLevel(302), 0) << "the tree waits for the server's answer";
}

TEST_F(MasterSkillLearnRequestTest, TheQuestionsAnswersForgetTheClickOnlyFromItsButtonsAndEnter) {
  struct Case {
    const char* name;
    uint32_t event;
    bool sends;
    bool forgetsClick;
  } cases[] = {
      {"OK", kMsgBoxEventOk, true, true},
      {"Enter", kMsgBoxEventEnter, true, true},
      {"cancel", kMsgBoxEventCancel, false, true},
      {"Esc", kMsgBoxEventEscape, false, false},
  };
  // The recorder keeps the requests of all the cases, so each case is judged by how many were
  // added since the one before.
  size_t sentBefore = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(tree_.TryLearn(Node(2)));
    auto* box = dynamic_cast<CNewUICommonMessageBox*>(Manager().GetTopBox());
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->Lines().size(), 2u) << "the question and the cost";
    EXPECT_EQ(box->Lines()[1].text, "Custo 2");
    // All three flags start raised, so a 0 afterwards shows that the answer cleared them.
    client::LeftButtonDown = client::LeftButtonPressed = client::LeftButtonReleased = 1;
    Manager().PostMsg(box, c.event);
    for (int frame = 0; frame < 3; ++frame) ManagerFrame();
    EXPECT_EQ(Manager().GetTopBox(), nullptr);
    const size_t sent = Sent().size();
    EXPECT_EQ(sent - sentBefore, c.sends ? 1u : 0u);
    sentBefore = sent;
    // Esc closes the question too, but leaves the click flags as they were.
    const uint8_t left = c.forgetsClick ? 0 : 1;
    EXPECT_EQ(client::LeftButtonDown, left);
    EXPECT_EQ(client::LeftButtonPressed, left);
    EXPECT_EQ(client::LeftButtonReleased, left);
  }
  // The Esc case ends with the flags still raised, so they are lowered here for the tests that
  // follow.
  client::LeftButtonDown = client::LeftButtonPressed = client::LeftButtonReleased = 0;
}

// ---- The texts ----------------------------------------------------------------

TEST(MasterSkillTextTest, FormatSkillValueFillsOnlyTheConversionsItKnows) {
  // Integers are cut toward zero, 12.7 to 12 and -3.9 to -3, even for %u. %f without a precision
  // gets two decimals, and a precision above 6 is held at 6. Unknown conversions such as %s%n stay
  // as plain text.
  struct Case {
    const char* text;
    float value;
    // When false, value is ignored: the %d stays in the text and just the doubled percent sign is
    // reduced to one.
    bool hasValue;
    const char* expected;
  } cases[] = {
      {"Dano +%d%%", 12.7f, true, "Dano +12%"},
      {"%.1f", 2.34f, true, "2.3"},
      {"%f", 2.0f, true, "2.00"},
      {"%.9f", 1.0f, true, "1.000000"},
      {"%5.2x ok", 3.0f, true, "3.00x ok"},
      {"%x", 3.0f, true, "%x"},
      {"%s%n", 3.0f, true, "%s%n"},
      {"a %d %% b", 5.0f, false, "a %d % b"},
      {"trailing %", 1.0f, true, "trailing %"},
      {"%i/%u", -3.9f, true, "-3/-3"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatSkillValue(c.text, c.value, c.hasValue), c.expected) << c.text;
  // The length counts the terminator, so 4 leaves room for three characters.
  EXPECT_EQ(FormatSkillValue("abcdef", 0, false, 4), "abc") << "at most length - 1 characters";
}

TEST(MasterSkillTextTest, WrapSkillTextBreaksAtTheLastSpaceWithinTheWidth) {
  // A row may fill the width exactly: "um dois" has 7 characters, and the space after it is
  // dropped. A word longer than the width is cut, "abcdefghij" at 4 into "abcd", "efgh" and "ij".
  // Text past the row limit is lost, as "e f" is in the two-row case.
  struct Case {
    const char* text;
    int rows;
    int n;
    std::vector<std::string> expected;
  } cases[] = {
      {"um dois tres", 3, 7, {"um dois", "tres"}},
      {"   lead", 3, 10, {"lead"}},
      {"abcdefghij", 3, 4, {"abcd", "efgh", "ij"}},
      {"a b c d e f", 2, 3, {"a b", "c d"}},
      {"", 3, 5, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(WrapSkillText(c.text, c.rows, c.n), c.expected) << c.text;
}

TEST(MasterSkillTextTest, TreeTitlesAreBuiltInForBase3330AndCutAtTheColon) {
  // The title's text id is the base plus the tree number: 1759 + 1 = 1760. Nothing is set for base
  // 3330, so its title cannot come from the global texts.
  text::SetGlobalText(1760, "Vigor: %d");
  EXPECT_EQ(FormatTreeTitle(1759, 1, 7, false), "Vigor: 7");
  // The last argument leaves out the points by ending the title before the colon.
  EXPECT_EQ(FormatTreeTitle(1759, 1, 7, true), "Vigor");
  EXPECT_EQ(FormatTreeTitle(3330, 2, 3, false), "Destruição: 3");
  text::ClearGlobalTexts();
}

}  // namespace
}  // namespace qx::ui::hud
