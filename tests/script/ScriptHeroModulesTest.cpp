// The hero's system modules as a script sees them: soul points (numbers,
// rows and the three soul commands with their range and the chat sender's
// drops), the season pass readers with their defaults and conversions, the
// master skill tree header, and the numbered texts, each imported through
// the prelude's short names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "framework/providers/SFDataNpcTalk.h"
#include "framework/providers/SFDataSeasonPass.h"
#include "net/requests/ChatRequests.h"
#include "script/ScriptSoulPointsSource.h"
#include "tests/script/ScriptTestSupport.h"
#include "tests/ui/KitTestSupport.h"
#include "tests/ui/SentRequestCapture.h"
#include "text/GlobalText.h"
#include "platform/GamePathResolver.h"
#include "assets/CharacterAttribute.h"
#include "script/SFLuaWindow.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/HeroPanelScriptText.h"
#include "tools/writers/ProviderFrameWriter.h"
#include "ui/NewUISystem.h"
#include "ui/hud/MasterSkillTree.h"
#include "ui/hud/MasterSkillTreeFiles.h"

namespace qx::script::test {
namespace {

// The soul point state these tests read.
uint32_t g_heroSoulVersion = 0;
// The two functions installed in SetUp capture nothing and read these globals at each call, so a
// test changes the state here and then the version to announce it.
SoulPointsView g_heroSoul;

// Puts a soul point source under the test's control in place of the installed one, imports the
// module as the Lua global sp, and keeps the chat sender's memory from leaking between tests. The
// chat state is reset at both ends because a command sent by one test would otherwise count as a
// repeat in the next.
class SoulPointsModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The source must be read before it is replaced below, since TearDown has only this copy to
    // put back.
    kept_ = GetSoulPointsSource();
    g_heroSoul = SoulPointsView{};
    g_heroSoulVersion = 0;
    // The first function answers the version, the second fills a view owned by the caller with a
    // copy of the state.
    SetSoulPointsSource({[] { return g_heroSoulVersion; }, [](SoulPointsView& view) { view = g_heroSoul; }});
    network::ResetChatRequestState();
    // sp is assigned without local, so it stays a Lua global and the later RunScript calls of the
    // same test can use it.
    ASSERT_EQ(RunScript(f.manager, "sp = ui.import('soulpoints')"), "");
  }
  void TearDown() override {
    // This runs before the member f is destroyed, so the manager is torn down with the former
    // source already back in place.
    SetSoulPointsSource(kept_);
    network::ResetChatRequestState();
  }
  // The chat texts sent, each cut at its terminator after the 10 name bytes.
  static std::vector<std::string> ChatTexts(const ui::uitest::SentRequestCapture& capture) {
    std::vector<std::string> texts;
    for (const std::vector<uint8_t>& body : capture.Sent()) {
      // The text starts at offset 11, one head byte plus ten name bytes. The size test keeps
      // begin() + 11 within the body; a body of exactly 11 bytes gives an empty text.
      if (body.empty() || body[0] != network::kChatRequestHead || body.size() < 11) continue;
      const auto start = body.begin() + 11;
      // When no zero byte follows, std::find returns the end and the whole rest becomes the text,
      // so an unterminated body is never read past its end.
      texts.emplace_back(start, std::find(start, body.end(), uint8_t{0}));
    }
    return texts;
  }

  ManagerFixture f;

 private:
  SoulPointsSource kept_;
};

TEST_F(SoulPointsModuleTest, BeforeTheFirstAnswerEveryReaderGivesItsDefault) {
  // Lua compares tables by identity, so the last assert demands that get_table hands out the very
  // table get_rows returns, not an equal copy.
  EXPECT_EQ(RunScript(f.manager, R"(
    assert(sp.is_loaded() == false)
    assert(sp.get_free() == 0 and sp.get_spent() == 0 and sp.get_earned() == 0 and sp.get_reset_zen() == 0)
    -- The store exists, so the first refresh publishes even an empty state.
    local rows = sp.get_rows()
    assert(type(rows) == 'table' and #rows == 0 and sp.get_table().rows == rows)
  )"),
            "");
}

// One node is followed from the state into its Lua row, then the free points drop by one to show
// which fields of the row depend on them.
TEST_F(SoulPointsModuleTest, NumbersComeFromTheStateAndRowsFromThePage) {
  g_heroSoul.loaded = true;
  g_heroSoul.total = 80;
  g_heroSoul.used = 75;
  g_heroSoul.free = 5;
  g_heroSoul.resetCost = 2500000;
  SoulPointsNodeView node;
  node.index = 7;
  node.tree = 2;
  node.level = 1;
  node.effectValues[0] = 3;
  node.effectValues[1] = 6;
  // Costs are indexed by the level already reached: the node stands at level 1, so costs[1] is the
  // price of the next step and comes out as next_cost 5.
  node.costs[1] = 5;
  node.name = "Vigor";
  g_heroSoul.nodes = {node};
  g_heroSoulVersion = 1;
  // pairs gives keys in no fixed order, so they are sorted before being joined. Comparing the
  // joined text checks the exact set of keys: a field added to or dropped from the row fails here.
  // The columns are joined unsorted because their order is part of what is checked.
  EXPECT_EQ(RunScript(f.manager, R"(
    assert(sp.is_loaded() == true and sp.get_reset_zen() == 2500000)
    assert(sp.get_free() == 5 and sp.get_spent() == 75 and sp.get_earned() == 80)
    local row = sp.get_rows()[1]
    local keys = {}
    for k in pairs(row) do keys[#keys + 1] = k end
    table.sort(keys)
    assert(table.concat(keys, ',') ==
           'can_learn,cost_text,current,index,level,level_text,name,next,next_cost,tree', table.concat(keys, ','))
    assert(row.index == 7 and row.tree == 'Support' and row.name == 'Vigor' and row.level_text == '1/3')
    assert(row.next_cost == 5 and row.can_learn == true)
    local columns = {}
    for i, c in ipairs(sp.get_table().columns) do columns[i] = c.key end
    assert(table.concat(columns, ',') == 'tree,name,level_text,current,next,cost_text')
  )"),
            "");
  // A new answer: the rows follow at the next read.
  g_heroSoul.free = 4;
  // The node still costs 5. With 5 points free can_learn was true; with 4 it has to turn false, so
  // the row must be built again and not only the number of free points.
  g_heroSoulVersion = 2;
  EXPECT_EQ(RunScript(f.manager, "assert(sp.get_free() == 4 and sp.get_rows()[1].can_learn == false)"), "");
}

// Three rules are checked in turn: the range of add, the refusal of numbers that don't fit 32
// bits, and the answers when the chat sender itself holds a command back. In each case the
// script's answer is compared with the texts that really left.
TEST_F(SoulPointsModuleTest, CommandsKeepTheirRangeAndReportWhatTheChatSenderDropped) {
  struct Case {
    const char* name;
    const char* call;
    bool answer;
    const char* sent;  // null: nothing leaves
  };
  // The add accepts up to 255, so 255 and 256 stand on either side of the limit. A fraction is
  // rounded before it is sent: 2.5 leaves as 3. A refused add answers false and sends nothing,
  // without raising an error.
  const Case cases[] = {
      {"the largest add", "sp.add(255)", true, "/soul add 255"},
      {"add above the range", "sp.add(256)", false, nullptr},
      {"a negative add", "sp.add(-1)", false, nullptr},
      {"a rounded add", "sp.add(2.5)", true, "/soul add 3"},
      {"refresh", "sp.request_refresh()", true, "/soul"},
      {"reset", "sp.reset()", true, "/soul reset"},
  };
  for (const Case& c : cases) {
    // Without this reset the sender's repeat rule and flood counter would carry over from case to
    // case and hold back commands that should go out.
    network::ResetChatRequestState();
    // A new capture for each case, so the texts found below belong to this call alone.
    ui::uitest::SentRequestCapture capture;
    // The answer is compared with true or false by ==, which in Lua a merely truthy value such as
    // 1 would not pass.
    EXPECT_EQ(RunScript(f.manager, std::string("assert(") + c.call + " == " + (c.answer ? "true" : "false") + ")"),
              "")
        << c.name;
    const std::vector<std::string> texts = ChatTexts(capture);
    if (c.sent == nullptr) {
      EXPECT_TRUE(texts.empty()) << c.name;
    } else {
      EXPECT_EQ(texts, std::vector<std::string>{c.sent}) << c.name;
    }
  }
  // Values past the 32-bit range are refused before they are narrowed: their
  // low bits (5, 0, 1) would be in range.
  for (const char* call : {"sp.add(4294967301)", "sp.add(1 << 32)", "sp.add('4294967297')", "sp.add(-4294967295)",
                           "sp.add(4294967301.0)"}) {
    network::ResetChatRequestState();
    ui::uitest::SentRequestCapture capture;
    // Unlike 256, which answers false, these values raise a Lua error that names the argument, so
    // the comparison with false is never reached and RunScript returns the error text. The
    // negative one shows the same trap as the others: -4294967295 plus 2^32 is 1.
    const std::string error = RunScript(f.manager, std::string("assert(") + call + " == false)");
    EXPECT_NE(error.find("bad argument #1 'points'"), std::string::npos) << call << ": " << error;
    EXPECT_NE(error.find("outside the 32-bit integer range"), std::string::npos) << call << ": " << error;
    EXPECT_TRUE(ChatTexts(capture).empty()) << call;
  }
  // The same command twice in a row: the repeat rule keeps the second back,
  // and the script hears so.
  network::ResetChatRequestState();
  // This one capture stays open to the end of the test, over the two resets and the add that
  // follows them.
  ui::uitest::SentRequestCapture capture;
  EXPECT_EQ(RunScript(f.manager, "assert(sp.reset() == true) assert(sp.reset() == false)"), "");
  EXPECT_EQ(ChatTexts(capture), std::vector<std::string>{"/soul reset"});
  // Past the flood limit nothing leaves, even a new command.
  EXPECT_EQ(RunScript(f.manager, "assert(sp.add(1) == false)"), "") << "the counter is still above the limit";
  // The one text counted here is the earlier "/soul reset"; a second one would mean that the add
  // had left.
  EXPECT_EQ(ChatTexts(capture).size(), 1u);
}

// ---- Season pass ----

TEST(SeasonPassModuleTest, ReadersDefaultsConversionsAndTheTitle) {
  // The provider is a singleton shared with other tests, so a frame with known content is applied
  // first and the numbers below don't depend on what ran before.
  framework::SFDataSeasonPass& pass = framework::SFDataSeasonPass::Instance();
  qx::test::SeasonPassHead head;
  head.level = 1;
  const std::vector<uint8_t> empty = qx::test::MakeSeasonPassFrame(head, {});
  ASSERT_TRUE(pass.ApplySeasonPass(empty.data(), static_cast<int>(empty.size())));
  ManagerFixture f;
  // Only the first import is assigned, yet the scripts below also use binding: ui.import sets a
  // global under the module's own name besides returning the module.
  ASSERT_EQ(RunScript(f.manager, "pass = ui.import('seasonpass') ui.import('binding')"), "");
  // The rows and the missions are one and the same table, also reachable through get_table. The
  // title set at the end is left in place on purpose for the check after the next frame.
  EXPECT_EQ(RunScript(f.manager, R"(
    -- The first refresh publishes the empty pass.
    assert(pass.get_level() == 1 and pass.get_total_exp() == 0 and pass.get_pass_ratio() == 0)
    assert(pass.get_summary() == 'Nivel 1 | EXP 0 | Diarias 0/0 | Semanais 0/0', pass.get_summary())
    assert(#pass.get_rows() == 0 and pass.get_rows() == pass.get_missions() and pass.get_table().rows == pass.get_rows())
    assert(binding.get('seasonpass.loaded') == false and pass.request_refresh() == true)
    pass.set_title('Meu passe')
    assert(pass.get_title() == 'Meu passe')
  )"),
            "");
  // stored and expected are Lua source pasted into a script, so "'0.25'" is a string for Lua while
  // "0.75" is a number.
  struct Case {
    const char* key;
    const char* stored;
    const char* reader;
    const char* expected;
  };
  // The readers convert whatever the store holds. The ratio takes numeric text, turns true into 1
  // and a table into 0. Whole numbers take the leading digits of a text, so '12abc' is 12 and
  // 'abc' is 0, and round halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
  const Case cases[] = {
      {"pass_ratio", "'0.25'", "get_pass_ratio", "0.25"},  {"pass_ratio", "true", "get_pass_ratio", "1"},
      {"pass_ratio", "{}", "get_pass_ratio", "0"},         {"pass_ratio", "0.75", "get_pass_ratio", "0.75"},
      {"level", "'12abc'", "get_level", "12"},             {"level", "'abc'", "get_level", "0"},
      {"max_per_day", "2.5", "get_max_per_day", "3"},      {"max_per_week", "-2.5", "get_max_per_week", "-3"},
  };
  for (const Case& c : cases) {
    // The value goes in through binding and comes out through the module's reader, which shows
    // that the reader looks at the store and not at the provider. On a mismatch the assert's
    // message puts the value read into the test output.
    const std::string script = std::string("binding.set('seasonpass.") + c.key + "', " + c.stored +
                               ") local v = pass." + c.reader + "() assert(v == " + c.expected + ", tostring(v))";
    EXPECT_EQ(RunScript(f.manager, script), "") << c.reader << " of " << c.stored;
  }
  // A change of the pass writes the title back.
  head.level = 2;
  const std::vector<uint8_t> next = qx::test::MakeSeasonPassFrame(head, {});
  ASSERT_TRUE(pass.ApplySeasonPass(next.data(), static_cast<int>(next.size())));
  // The new frame has to replace two things the script side left in the store: the title 'Meu
  // passe' and the level 'abc' from the last case for that key.
  EXPECT_EQ(RunScript(f.manager, "assert(pass.get_title() == 'Passe de Batalha' and pass.get_level() == 2)"), "");

  // Before the store exists: the built-in defaults.
  f.manager.Release();
  // The provider still holds level 2, so the level 1 read here can only be the module's own
  // default. The rows are nil now, where the empty pass gave an empty table; a script that takes
  // #rows must expect both.
  EXPECT_EQ(RunScript(f.manager, R"(
    assert(pass.get_level() == 1 and pass.get_summary() == 'Passe sem dados.' and pass.get_rows() == nil)
    assert(pass.get_title() == 'Passe de Batalha')
  )"),
            "");
}

// ---- Master skill tree ----

ui::hud::MasterLevelReading g_heroMasterLevel;

TEST(MasterModuleTest, TheHeaderFollowsTheMasterLevelAndNoWindowDrawsNothing) {
  ui::hud::MasterSkillTreeHooks& hooks = ui::hud::GetMasterSkillTreeHooks();
  // A copy, not a reference: hooks refers to the live hooks, and the assignment at the end of the
  // test needs the values from before the change.
  const ui::hud::MasterSkillTreeHooks kept = hooks;
  // The hook returns the global by value at each call, so a case only has to assign the global to
  // change what the header reads.
  hooks.masterLevel = [] { return g_heroMasterLevel; };
  ManagerFixture f;
  ASSERT_EQ(RunScript(f.manager, "m = ui.import('master')"), "");
  struct Case {
    const char* name;
    ui::hud::MasterLevelReading level;
    const char* levelText;
    const char* pointsText;
    const char* expText;
  };
  // The five numbers of a reading are level, free points, experience, start and next level. Half
  // way is (1500 - 1000) / (2000 - 1000), so 50%. Where the next level is not above the start
  // there is nothing to divide by, and the header shows 100%; this also covers the reading of
  // zeros.
  const Case cases[] = {
      {"before any master data", {}, "Master Level 0", "Pontos livres: 0", "EXP: 100.00%"},
      {"half way", {12, 3, 1500, 1000, 2000}, "Master Level 12", "Pontos livres: 3", "EXP: 50.00%"},
      {"an empty span", {5, 0, 1000, 1000, 1000}, "Master Level 5", "Pontos livres: 0", "EXP: 100.00%"},
      {"a next level below the start", {5, 1, 900, 1000, 500}, "Master Level 5", "Pontos livres: 1",
       "EXP: 100.00%"},
  };
  for (const Case& c : cases) {
    g_heroMasterLevel = c.level;
    // The header is taken once into h, so the three texts checked come from the same reading. The
    // class name is empty because no tree window exists in this test.
    const std::string script = std::string("local h = m.get_header() assert(h.class_name == '') ") +
                               "assert(h.level_text == '" + c.levelText + "', h.level_text) " +
                               "assert(h.points_text == '" + c.pointsText + "', h.points_text) " +
                               "assert(h.exp_text == '" + c.expText + "', h.exp_text)";
    EXPECT_EQ(RunScript(f.manager, script), "") << c.name;
  }
  // No master skill tree window: no titles, and the drawing calls still answer true.
  EXPECT_EQ(RunScript(f.manager, R"(
    assert(m.category_title(0) == '' and m.category_title(3) == '')
    assert(m.render_tree(0, 0, 0, 200, 200) == true and m.render_tooltip() == true)
    assert(m.is_master() == false)
  )"),
            "");
  // Written through the reference, this puts the live hooks back; otherwise later tests would go
  // on reading this file's global.
  hooks = kept;
}

// With the master skill tree window landed, the module draws through it:
// the class and category titles, a tree's boxes in the script's rectangle,
// and the hovered node's tooltip once.
class MasterWindowModuleTest : public ui::kittest::KitFixture {
 protected:
  void SetUp() override {
    // The node table and the tree are shared by the whole process, so both are emptied before the
    // two nodes are written and again in TearDown.
    ui::hud::MasterSkillTreeData().fill({});
    // Tree 0: nodes 1 (skill 301) and 2 (skill 302) in rank 1.
    ui::hud::MasterSkillTreeData()[0] = {1, 4, 0, 1, 20, 0, 0, 0, 301, 1.0f};
    ui::hud::MasterSkillTreeData()[1] = {2, 4, 0, 1, 0, 0, 0, 0, 302, 1.0f};
    ui::hud::GetMasterSkillTree() = ui::hud::MasterSkillTree{};
    ui::hud::GetMasterSkillTree().SetClassTree(28);
    // Text 1759 is the format of a category title, whose %d comes out as 0 in 'Defesa: 0', and
    // 1670 is the class name shown in the header.
    text::SetGlobalText(1759, "Defesa: %d");
    text::SetGlobalText(1670, "Mestre");
    // Destroying first makes sure that Create starts a new system and not one left over from
    // another test.
    ui::CNewUISystem::Destroy();
    ui::CNewUISystem::Create();
    ASSERT_TRUE(ui::CNewUISystem::GetInstance()->LoadMainSceneInterface());
    ASSERT_EQ(RunScript(f.manager, "m = ui.import('master')"), "");
  }
  void TearDown() override {
    // The windows go first, while the tree, its nodes and the texts they draw from are still
    // filled.
    ui::CNewUISystem::Destroy();
    ui::hud::GetMasterSkillTree() = ui::hud::MasterSkillTree{};
    ui::hud::MasterSkillTreeData().fill({});
    text::ClearGlobalTexts();
  }

  ManagerFixture f;
};

// An index past the last tree, then a valid one in a shifted rectangle. Both calls answer true, so
// only the recorded drawing tells them apart.
TEST_F(MasterWindowModuleTest, TheLandedWindowDrawsTheTreeIntoTheScriptsRectangle) {
  EXPECT_EQ(RunScript(f.manager, R"(
    assert(m.get_header().class_name == 'Mestre', m.get_header().class_name)
    assert(m.category_title(0) == 'Defesa: 0' and m.category_title(3) == '')
  )"),
            "");
  draw.calls.clear();
  EXPECT_EQ(RunScript(f.manager, "assert(m.render_tree(3, 0, 0, 200, 200) == true)"), "");
  EXPECT_TRUE(draw.calls.empty()) << "no fourth tree";
  EXPECT_EQ(RunScript(f.manager, "assert(m.render_tree(0, 100, 50, 200, 200) == true)"), "");
  EXPECT_FALSE(draw.calls.empty()) << "the tree's boxes";
  // Only the left and right edges are compared: the rectangle starts at 100 and is 200 wide, so no
  // box may reach past 300.
  for (const ui::kittest::DrawCall& c : draw.OfKind("rect")) {
    EXPECT_GE(c.x, 100.0f);
    EXPECT_LE(c.x + c.w, 300.0f) << "inside the rectangle";
  }
}

// ---- Numbered texts ----

TEST(AttributesModuleTest, NumberedTextsComeBackAsTheyAreStored) {
  // The two escaped bytes are the UTF-8 form of one accented letter, written \195\173 in decimal
  // on the Lua side. A hex escape in C++ takes every hex digit that follows, and here it ends only
  // because 'v' is not one.
  text::SetGlobalText(910, "Classe: %s | N\xC3\xADvel %d%n");
  // This goes to the second table, which get_text_global reads; get_global_text does not look
  // there.
  text::GlobalTextTable().Replace(911, "Segunda tabela %x");
  ManagerFixture f;
  ASSERT_EQ(RunScript(f.manager, "a = ui.import('attributes')"), "");
  // The number may come as a string or with a fraction: '910' reads 910 and 911.4 reads 911. With
  // no argument the reader behaves as if asked for number 0.
  EXPECT_EQ(RunScript(f.manager, R"(
    -- Format directives stay text: nothing is filled in or read from the stack.
    assert(a.get_global_text(910) == 'Classe: %s | N\195\173vel %d%n')
    assert(a.global_text('910') == a.get_global_text(910))
    assert(a.get_text_global(911) == 'Segunda tabela %x' and a.text_global(911.4) == 'Segunda tabela %x')
    -- The tables are apart, and a missing number names itself.
    assert(a.get_global_text(911) == 'TEXT_NOT_FOUND_911', a.get_global_text(911))
    assert(a.get_text_global(910) == 'TEXT_NOT_FOUND_910')
    assert(a.get_global_text() == a.get_global_text(0))
  )"),
            "");
  text::GlobalTextTable().Clear();
}

// ---- Every module of the hero's systems, as one script sees them ----

TEST(HeroModulesTest, EachModuleHoldsItsFunctionsAndAnswersAScript) {
  assets::CharacterAttribute* const kept = assets::CharacterAttr;
  // A null record is how the player module sees that no hero is loaded; the provider cleared next
  // does the same for the NPC talk.
  assets::CharacterAttr = nullptr;
  framework::SFDataNpcTalk::Instance().Clear();
  ManagerFixture f;
  // The count catches a function added to a module and the type check one that is missing, so a
  // change to a module's functions must be made in this list too. The number kinds are tested with
  // math.type because == treats 0 and 0.0 as equal. get_header must build a new table at each
  // call, hence the comparison of two calls by ~=.
  EXPECT_EQ(RunScript(f.manager, R"(
    local expected = {
      soulpoints = {'get_free', 'get_spent', 'get_earned', 'get_reset_zen', 'is_loaded', 'get_rows', 'get_table',
                    'request_refresh', 'add', 'reset'},
      seasonpass = {'get_title', 'set_title', 'get_summary', 'get_rows', 'get_missions', 'get_table', 'get_level',
                    'get_total_exp', 'get_pass_ratio', 'get_daily_completed', 'get_max_per_day',
                    'get_weekly_completed', 'get_max_per_week', 'request_refresh', 'claim'},
      npctalk = {'get_context', 'get_actions', 'get_rows', 'get_count', 'get_selected_index', 'get_selected_id',
                 'get_selected', 'select_by_row', 'request_action', 'request_selected'},
      master = {'is_master', 'get_header', 'category_title', 'render_tree', 'render_tooltip'},
      player = {'is_loaded', 'get_attribute', 'get_character_attribute', 'get_machine', 'get_character_machine',
                'get_skills', 'get_equipment', 'get_equipment_fake', 'get_name', 'get_level', 'get_reset',
                'get_gold', 'get_summary'},
      attributes = {'get_global_text', 'global_text', 'get_text_global', 'text_global'},
    }
    for name, functions in pairs(expected) do
      local module = ui.import(name)
      assert(type(module) == 'table', name)
      local count = 0
      for _ in pairs(module) do count = count + 1 end
      assert(count == #functions, name .. ' has ' .. count .. ' functions')
      for _, f in ipairs(functions) do assert(type(module[f]) == 'function', name .. '.' .. f) end
    end
    -- What each answers with nothing loaded.
    assert(math.type(soulpoints.get_free()) == 'integer' and soulpoints.is_loaded() == false)
    assert(type(seasonpass.get_title()) == 'string' and math.type(seasonpass.get_level()) == 'integer')
    assert(math.type(seasonpass.get_pass_ratio()) == 'float' and seasonpass.claim('') == false)
    assert(npctalk.get_selected_id() == -1 and npctalk.request_selected() == false)
    assert(type(master.get_header()) == 'table' and master.get_header() ~= master.get_header())
    assert(player.get_attribute().valid == false and player.get_summary() == 'Jogador offline')
    assert(player.get_name() == '' and player.get_level() == 0 and player.get_gold() == 0)
    assert(#player.get_skills() == 0 and #player.get_equipment() == 0)
    assert(attributes.get_global_text(123456) == 'TEXT_NOT_FOUND_123456')
  )"),
            "");
  assets::CharacterAttr = kept;
}

// ---- The sample's hero panel ----

TEST(HeroPanelScriptTest, ThePanelShowsTheHerosNameClassLevelAndTheNumberedLabels) {
  text::SetGlobalText(21, "Cavaleiro");
  text::GlobalTextTable().Replace(58, "Zen");
  assets::CharacterAttribute* const kept = assets::CharacterAttr;
  assets::CharacterAttribute hero{};
  std::strcpy(hero.name, "Brisa");
  hero.class_code = 0x11;  // a first evolution of base class 1
  hero.level = 57;
  hero.gold = 12345;
  // The record is a local of this test, so the pointer has to be moved off it before the test
  // ends.
  assets::CharacterAttr = &hero;
  qx::test::TempGameFolder folder;
  folder.WriteText("Data/Lua/Windows/heroi.lua", qx::test::SampleHeroPanelScriptText());
  // Paths found earlier are remembered, so the cache is emptied once the script is written;
  // otherwise the lookup could still answer from before the folder existed.
  client::data::ClearPathCache();
  ManagerFixture f;
  ASSERT_TRUE(f.manager.LoadWindowScriptByName("heroi.lua"));
  // The cast gives null both for an unknown name and for a window of another kind, so the one
  // assert below covers both.
  auto* panel = dynamic_cast<SFLuaWindow*>(f.manager.FindScriptWindow("heroi"));
  ASSERT_NE(panel, nullptr);
  for (const char* control : {"copia", "nome", "classe", "nivel", "zen_rotulo", "zen"})
    EXPECT_NE(panel->FindNamedControl(control), nullptr) << control;
  // The panel stores its values as text, so level and zen are compared with '57' and '12345' and
  // not with numbers.
  EXPECT_EQ(RunScript(f.manager, R"(
    local b = ui.import('binding')
    assert(b.get('heroi.nome') == 'Brisa' and b.get('heroi.classe') == 'Cavaleiro', b.get('heroi.classe'))
    assert(b.get('heroi.nivel') == '57' and b.get('heroi.zen') == '12345')
  )"),
            "");
  // Without the hero the panel says so.
  assets::CharacterAttr = nullptr;
  // The script has to run again to see that the hero is gone; its values then fall back to the
  // offline name, an empty class and level '0'.
  f.manager.ReloadScripts();
  EXPECT_EQ(RunScript(f.manager, R"(
    local b = ui.import('binding')
    assert(b.get('heroi.nome') == 'Jogador offline' and b.get('heroi.classe') == '' and b.get('heroi.nivel') == '0')
  )"),
            "");
  assets::CharacterAttr = kept;
  text::GlobalTextTable().Clear();
}

}  // namespace
}  // namespace qx::script::test
