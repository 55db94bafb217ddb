// The quests as scripts read them, over the quest manager filled from quest
// data files written for the test: the quest table of one step (texts,
// answers, lines with their items, requests with their met rule, rewards,
// kind names), the quests page's selection repair and texts, and the
// "package.systems.quests" module with the requests it sends.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/DataFileHelpers.h"
#include "net/requests/QuestPetRequests.h"
#include "platform/GamePathResolver.h"
#include "script/ScriptQuestTables.h"
#include "tests/script/ScriptTestSupport.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/SentRequestCapture.h"
#include "text/GlobalText.h"
#include "tools/writers/GameDataTableWriter.h"
#include "tools/writers/ItemAnswerWriter.h"
#include "tools/writers/QuestDataWriter.h"
#include "ui/MyQuestInfoWindow.h"
#include "ui/NewUISystem.h"
#include "ui/QuestMng.h"

namespace qx::script::test {
namespace {

// A quest id holds the quest number in its high 16 bits and the step in its low 16: 5 * 65536 + 2
// = 327682, the number the scripts below compare against.
constexpr uint32_t kWolves = 0x00050002;  // quest 5, step 2
constexpr uint32_t kLetter = 0x00070001;  // quest 7, step 1, drawn by the other window
constexpr uint32_t kMine = 0x00020005;    // quest 2, step 5: 131077
// The quest number here is 0x9000 = 36864. Read as a signed 32-bit value the id would turn
// negative, so it shows up a signed conversion between the manager, Lua and the packet bytes.
constexpr uint32_t kHigh = 0x90000001;    // a quest index past 32767: the id's top bit set
constexpr int kQuestBless = 7181;

// Takes the place of the quest progress windows: it draws nothing and keeps each call's quest id
// and window kind in order, so a test can tell which window a quest was handed to.
class RecordingScriptQuestWindows final : public ui::IQuestWindowServices {
 public:
  void ShowQuestProgress(uint32_t key, int window) override { shown.push_back({key, window}); }
  std::vector<std::pair<uint32_t, int>> shown;
};

// The quest manager read from the test's quest files, with the header texts
// of its lines; the quest words:
//   wolves: name, summary, NPC and hero words, answers 0 and 2 only;
//   letter: name only, no answers, the other window kind;
//   mine: name and summary;
//   high: name only.
class QuestManagerFixture {
 public:
  // The order matters: the mask and both files must be in place before the loads, and the manager
  // must be emptied before it is filled.
  QuestManagerFixture() {
    client::SetXorMask3(qx::test::TestXorMask3());
    const qx::test::Mask3& mask = qx::test::TestXorMask3();
    // The columns are the quest id, the window kind, the NPC and hero word ids, five answer word
    // ids, then the name and summary ids. Word 15 is thus the name 'Lobos do vale' and 16 the
    // summary 'Cace dez lobos.'; a word id of 0 means no text.
    qx::test::QuestProgressRow wolves{kWolves, 0, 11, 12, {13, 0, 14, 0, 0}, 15, 16};
    // Window kind 1 is what scripts see as is_by_etc, and having no answers goes with
    // is_request_reward being true.
    qx::test::QuestProgressRow letter{kLetter, 1, 0, 0, {}, 21, 0};
    qx::test::QuestProgressRow mine{kMine, 0, 0, 0, {31, 0, 0, 0, 0}, 32, 33};
    qx::test::QuestProgressRow high{kHigh, 0, 0, 0, {}, 41, 0};
    folder_.WriteFile("Data/Local/QuestProgress.bmd",
                      qx::test::WriteQuestProgressFile({wolves, letter, mine, high}, mask));
    // Each entry is keyed by the word id that the rows above refer to, so a new id in a row needs
    // its entry here too.
    folder_.WriteFile("Data/Local/Por/QuestWords.bmd",
                      qx::test::WriteQuestWordsFile({{11, "Os lobos voltaram.", {}},
                                                     {12, "Eu cuido deles.", {}},
                                                     {13, "Aceito", {}},
                                                     {14, "Depois", {}},
                                                     {15, "Lobos do vale", {}},
                                                     {16, "Cace dez lobos.", {}},
                                                     {21, "A carta", {}},
                                                     {31, "Sim", {}},
                                                     {32, "A mina", {}},
                                                     {33, "Desca a mina.", {}},
                                                     {41, "A torre", {}}},
                                                    mask));
    // Drops path lookups remembered from an earlier folder, so the loads below find the files just
    // written.
    client::data::ClearPathCache();
    // The manager is one object for the whole process, so quests left by an earlier test have to
    // go before this data is read.
    ui::CQuestMng::Instance().Reset();
    // EXPECT is used because the ASSERT macros return from the function, which a constructor does
    // not allow. After a failed load the test body therefore still runs.
    EXPECT_TRUE(Mng().LoadQuestProgress());
    EXPECT_TRUE(Mng().LoadQuestWords("Data\\Local\\Por\\QuestWords.bmd"));
    // The manager side holds a plain pointer to this fixture's member, so it must be taken back
    // before the fixture dies.
    ui::SetQuestWindowServices(&windows);
    // These two texts head the request lines and the reward lines of a step; the lines test looks
    // for them by these words.
    text::SetGlobalText(2809, "Pedidos");
    text::SetGlobalText(2810, "Recompensas");
  }
  // Undoes the process-wide state, starting with the pointer to the member that is destroyed right
  // after this body.
  ~QuestManagerFixture() {
    ui::SetQuestWindowServices(nullptr);
    Mng().Reset();
    text::ClearGlobalTexts();
  }
  static ui::CQuestMng& Mng() { return ui::CQuestMng::Instance(); }

  RecordingScriptQuestWindows windows;

 private:
  qx::test::TempGameFolder folder_;
};

// The default index of 3 is an arbitrary mark that the request table is checked to carry through;
// the jewels pass 0 instead and look for that in their line.
ui::SQuestRequirement QuestRequest(uint32_t type, uint32_t needed, uint16_t current, uint16_t index = 3) {
  ui::SQuestRequirement r;
  r.type = type;
  r.index = index;
  r.needed = needed;
  r.current = current;
  return r;
}

// The table of the value as the global `t`, then the checks.
std::string CheckQuestTable(CNewUIScriptWindowManager& manager, uint32_t value, const std::string& checks) {
  // Building the table leaves it on top of the Lua stack, and lua_setglobal pops it again, so
  // repeated calls leave the stack level. Each call replaces the previous `t`.
  MakeQuestTable(manager.Lua(), value);
  lua_setglobal(manager.Lua(), "t");
  return RunScript(manager, checks);
}

// Requests and rewards number their kinds separately: 1 is a monster as a request but experience
// as a reward. Code 3 is a gap in both lists, and 300 lies past the known request codes tested
// here.
TEST(ScriptQuestTables, KindNames) {
  const std::pair<uint32_t, const char*> requests[] = {
      {0, "none"}, {1, "monster"}, {4, "item"}, {66, "event_map_blood_gate"}, {259, "event_map_clear_illusion"},
      {262, "pvp_point"}, {3, "unknown"}, {300, "unknown"}};
  for (const auto& [code, name] : requests) EXPECT_STREQ(QuestRequestTypeName(code), name) << code;
  const std::pair<uint32_t, const char*> rewards[] = {{0, "none"}, {1, "exp"}, {2, "zen"}, {4, "item"},
                                                      {8, "buff"}, {16, "contribute"}, {3, "unknown"}};
  for (const auto& [code, name] : rewards) EXPECT_STREQ(QuestRewardTypeName(code), name) << code;
  // Building a std::string straight from a null pointer is undefined, so the helper has to catch
  // null itself.
  EXPECT_EQ(StringOrEmpty(nullptr), "");
}

TEST(ScriptQuestTables, NoQuestAndAQuestsTextsAndAnswers) {
  ManagerFixture f;
  QuestManagerFixture quests;
  // Id 0 still gives a table a script can read without nil checks on its texts and lists: they are
  // empty, while the fields that need a real quest are absent.
  EXPECT_EQ(CheckQuestTable(f.manager, 0, R"(
    assert(t.valid == false and t.quest_index == 0 and t.subject == '' and t.summary == '')
    for _, list in ipairs({'lines', 'requests', 'rewards', 'answers'}) do assert(next(t[list]) == nil, list) end
    assert(t.ep == nil and t.npc_words == nil and t.can_complete == nil)
  )"),
            "");
  EXPECT_EQ(CheckQuestTable(f.manager, kMine, R"(
    assert(t.valid == true and t.ep == 2 and t.step == 5)
    -- One number kind for the quest id, here and in the page's rows.
    assert(math.type(t.quest_index) == 'integer' and t.quest_index == 131077)
    assert(t.subject == 'A mina' and t.summary == 'Desca a mina.' and t.npc_words == '')
    assert(t.is_request_reward == false and #t.answers == 1 and t.answers[1].text == 'Sim')
    -- Without request and reward data: nothing to complete, no lines.
    assert(t.has_request_reward_data == false and t.can_complete == false and #t.lines == 0)
  )"),
            "");
  // The row fills answer slots 0 and 2 and leaves 1 empty. The list closes that gap, so 'Depois'
  // from slot 2 gets idx 2, its place among the given answers counted from 1, not its slot number.
  EXPECT_EQ(CheckQuestTable(f.manager, kWolves, R"(
    assert(t.npc_words == 'Os lobos voltaram.' and t.player_words == 'Eu cuido deles.')
    assert(t.is_by_etc == false and t.is_request_reward == false)
    assert(#t.answers == 2 and t.answers[1].idx == 1 and t.answers[1].text == 'Aceito')
    assert(t.answers[2].idx == 2 and t.answers[2].text == 'Depois')
  )"),
            "");
  EXPECT_EQ(CheckQuestTable(f.manager, kLetter, R"(
    assert(t.is_by_etc == true and t.is_request_reward == true and #t.answers == 0)
    assert(t.summary == '' and t.player_words == '')
  )"),
            "");
}

TEST(ScriptQuestTables, RequestsAreMetByTheirKindsRule) {
  struct Case {
    const char* name;
    ui::SQuestRequirement request;
    bool met;
  };
  // The meaning of `current` depends on the kind. Monsters count up to `needed`, so 9 of 10 fails,
  // and 0 of 0 is not met either. For the skill 1 is enough although `needed` is 5, and the
  // tutorial is met at 1 but no longer at 2. A kind without a rule is not met.
  const Case cases[] = {
      {"monsters all killed", QuestRequest(1, 10, 10), true},
      {"monsters still to kill", QuestRequest(1, 10, 9), false},
      {"nothing asked of a monster kind", QuestRequest(1, 0, 0), false},
      {"no request", QuestRequest(0, 0, 0), true},
      {"a skill learnt", QuestRequest(2, 5, 1), true},
      {"a buff not held", QuestRequest(32, 5, 0), false},
      {"the tutorial done", QuestRequest(16, 3, 1), true},
      {"the tutorial past its step", QuestRequest(16, 3, 2), false},
      {"an unknown kind", QuestRequest(300, 4, 1), false},
  };
  ManagerFixture f;
  for (const Case& c : cases) {
    MakeQuestRequestTable(f.manager.Lua(), c.request);
    lua_setglobal(f.manager.Lua(), "r");
    EXPECT_EQ(RunScript(f.manager, std::string("assert(r.met == ") + (c.met ? "true" : "false") + ")"), "")
        << c.name;
  }
  // The global `r` still holds the last case of the loop, so the unknown kind with 4 needed and 1
  // held must stay the last row of the table. Its numbers reach Lua as floats, unlike quest ids,
  // which are integers.
  EXPECT_EQ(RunScript(f.manager, R"(
    assert(r.type_name == 'unknown' and math.type(r.type) == 'float' and r.value == 4 and r.current_value == 1)
    assert(r.index == 3 and r.has_item == false and r.item_type == nil)
  )"),
            "");
}

TEST(ScriptQuestTables, LinesRequestsAndRewardsOfAStepWithItems) {
  ManagerFixture f;
  QuestManagerFixture quests;
  ui::QuestDetailInput detail;
  detail.key = kWolves;
  // One jewel held of three asked for: this request fails while the kills beside it are met at 10
  // of 10, so can_complete has to come out false for the step as a whole.
  ui::SQuestRequirement jewels = QuestRequest(4, 3, 1, 0);
  // The item level sits above the lowest three bits of this byte, so 2 << 3 = 16 is read back as
  // item_level 2. The same bytes serve the request and the reward.
  const qx::test::ItemBytes12 bless = qx::test::MakeItemBytes(kQuestBless, 2 << 3);
  std::copy(bless.begin(), bless.end(), jewels.itemBytes.begin());
  detail.requirements = {QuestRequest(1, 10, 10), jewels};
  ui::SQuestReward zen;
  zen.type = 2;
  zen.amount = 5000;
  ui::SQuestReward item;
  item.type = 4;
  item.amount = 1;
  std::copy(bless.begin(), bless.end(), item.itemBytes.begin());
  // A kind without a name stays in the rewards list as its third entry but yields no line, which
  // separates the two lists' lengths.
  ui::SQuestReward odd;
  odd.type = 3;
  detail.rewards = {zen, item, odd};
  // The detail is matched to the quest by its key. With it the step reports
  // has_request_reward_data, which is false for a quest that has none.
  quests.Mng().SetQuestDetail(detail);
  EXPECT_EQ(CheckQuestTable(f.manager, kWolves, R"(
    assert(t.has_request_reward_data == true)
    -- The jewels are one short: the step cannot be completed yet.
    assert(t.can_complete == false)
    assert(#t.requests == 2 and t.requests[1].met == true and t.requests[2].met == false)
    local r = t.requests[2]
    assert(r.type_name == 'item' and r.has_item == true and r.item_type == 7181 and r.item_level == 2)
    assert(type(r.item_name) == 'string')
    assert(#t.rewards == 3 and t.rewards[1].type_name == 'zen' and t.rewards[1].value == 5000)
    assert(t.rewards[2].has_item == true and t.rewards[2].item_type == 7181 and t.rewards[3].type_name == 'unknown')
    -- Lines: the header, two requests, the header, the rewards; the unknown
    -- reward's line has no text, and the list ends before it.
    assert(#t.lines == 6, #t.lines)
    local header, kills, item = t.lines[1], t.lines[2], t.lines[3]
    assert(header.idx == 1 and header.text == 'Pedidos' and header.is_header == true and header.kind == 'info')
    assert(header.info == true and header.has_item == false)
    assert(kills.kind == 'request' and kills.request == true and kills.is_header == false and kills.type == 1)
    assert(kills.has_item == false and math.type(kills.color) == 'float' and kills.color > 0)
    assert(item.has_item == true and item.item_type == 7181 and item.item_level == 2 and item.index == 0)
    assert(t.lines[4].text == 'Recompensas' and t.lines[5].kind == 'reward' and t.lines[5].reward == true)
    assert(t.lines[5].has_item == false and t.lines[6].has_item == true and t.lines[6].item_type == 7181)
    assert(t.lines[6].idx == 6)
  )"),
            "");
}

// ---- The page and the module ----

std::string CheckQuestsPage(CNewUIScriptWindowManager& manager, const std::string& text) {
  // The prefix gives each check the store's reader as `get`. It is a local of that one chunk, so
  // every call has to set it up again, while `binding` stays in reach for writes.
  return RunScript(manager, "imports('package.binding')\nlocal get = binding.get\n" + text);
}

TEST(ScriptQuestsPage, WithoutQuestsTheSelectionIsZeroAndTheTextsSaySo) {
  ManagerFixture f;
  QuestManagerFixture quests;
  // The page's keys are published by this call, so it has to run before a script reads them, even
  // with no quests at all.
  f.manager.UpdateQuestsPage();
  EXPECT_EQ(CheckQuestsPage(f.manager, R"(
    assert(get('quests.title') == 'Quests' and get('quests.count') == 0 and #get('quests.active_rows') == 0)
    assert(get('quests.selected_id') == 0 and get('quests.selected').valid == false)
    assert(get('quests.selected_status') == 'Selecione uma quest para ver os detalhes.')
    assert(get('quests.summary') == 'Quests ativas: 0' and get('quests.selected_subject') == '')
    assert(type(get('quests.selected_lines')) == 'table' and #get('quests.selected_lines') == 0)
  )"),
            "");
}

TEST(ScriptQuestsPage, TheSelectionIsRepairedKeptOrReplaced) {
  ManagerFixture f;
  QuestManagerFixture quests;
  // The order of this list decides the fallback: an unset or stale selection goes to its first
  // entry, here the wolves.
  quests.Mng().SetCurrentQuestList({kWolves, kLetter});
  f.manager.UpdateQuestsPage();
  // Lua compares plain tables by identity, so the `rows == rows` check asks for the very same
  // table under both keys, not an equal copy. The last statement writes the letter's id, which the
  // next page update has to accept.
  EXPECT_EQ(CheckQuestsPage(f.manager, R"(
    -- Unset: the first current quest, 5 * 65536 + 2.
    assert(get('quests.selected_id') == 327682 and math.type(get('quests.selected_id')) == 'integer')
    assert(get('quests.selected_status') == 'EP: 5 | Etapa: 2 | UI: Main', get('quests.selected_status'))
    assert(get('quests.selected_subject') == 'Lobos do vale')
    assert(get('quests.selected_summary') == 'Cace dez lobos.')
    assert(get('quests.summary') == 'Quests ativas: 2 | Selecionada: Lobos do vale', get('quests.summary'))
    local rows = get('quests.active_rows')
    assert(get('quests.count') == 2 and #rows == 2 and rows[2].idx == 2 and rows[2].subject == 'A carta')
    assert(math.type(rows[1].quest_index) == 'integer' and rows[1].quest_index == 327682)
    assert(rows[1].ep == 5 and rows[1].step == 2 and rows[1].npc_words == 'Os lobos voltaram.')
    assert(rows[2].is_by_etc == true and rows[1].has_request_reward_data == false)
    -- The table holds the same rows and no columns.
    assert(get('quests.table').rows == rows and get('quests.table').columns == nil)
    binding.set('quests.selected_id', rows[2].quest_index)
  )"),
            "");
  f.manager.UpdateQuestsPage();
  EXPECT_EQ(CheckQuestsPage(f.manager, R"(
    assert(get('quests.selected_id') == 458753 and get('quests.selected_subject') == 'A carta')
    assert(get('quests.selected_status') == 'EP: 7 | Etapa: 1 | UI: Etc')
    assert(get('quests.selected').quest_index == 458753)
    -- The same quest at another step is not a current quest.
    binding.set('quests.selected_id', 0x00070002)
  )"),
            "");
  // 0x00070002 is 458754, while the list holds 458753. The ids are compared whole, so the update
  // drops the selection and returns to the first quest, 327682.
  f.manager.UpdateQuestsPage();
  EXPECT_EQ(CheckQuestsPage(f.manager, "assert(get('quests.selected_id') == 327682)"), "");
  // Ids are whole 32-bit values: one past the signed range stays selected.
  quests.Mng().SetCurrentQuestList({kWolves, kHigh});
  // The list with the high id is set before the script selects it, and no update runs in between;
  // the update that follows then finds the id current and keeps it.
  EXPECT_EQ(CheckQuestsPage(f.manager, "binding.set('quests.selected_id', 0x90000001)"), "");
  f.manager.UpdateQuestsPage();
  EXPECT_EQ(CheckQuestsPage(f.manager, R"(
    assert(get('quests.selected_id') == 0x90000001 and get('quests.selected_subject') == 'A torre')
    assert(get('quests.selected_status') == 'EP: 36864 | Etapa: 1 | UI: Main', get('quests.selected_status'))
    assert(get('quests.active_rows')[2].quest_index == 0x90000001 and get('quests.active_rows')[2].ep == 36864)
  )"),
            "");
  // A script's title stays.
  EXPECT_EQ(CheckQuestsPage(f.manager, "binding.set('quests.title', 'Missoes')"), "");
  f.manager.UpdateQuestsPage();
  EXPECT_EQ(CheckQuestsPage(f.manager, "assert(get('quests.title') == 'Missoes')"), "");
}

// Every frame runs the page: an unchanged quest manager and selection cost
// no store write, while each kind of change publishes again.
TEST(ScriptQuestsPage, OnlyAChangedManagerOrSelectionWritesTheKeys) {
  ManagerFixture f;
  QuestManagerFixture quests;
  quests.Mng().SetCurrentQuestList({kWolves, kLetter});
  // The first update publishes the starting values, so the measurements after it see just what
  // later changes cause.
  f.manager.UpdateQuestsPage();
  // The counter is read right before the update, so a write made by the change itself, such as the
  // script's binding.set, is not counted as the page's.
  const auto writesOfOnePage = [&] {
    const uint64_t before = f.manager.StoreWriteCount();
    f.manager.UpdateQuestsPage();
    return f.manager.StoreWriteCount() - before;
  };
  EXPECT_EQ(writesOfOnePage(), 0u);

  struct Change {
    const char* name;
    std::function<void()> apply;
  };
  // The changes run in order on one manager and build on each other. The list grows to three, the
  // wolves move on to step 3 in place of step 2, and the mine is removed, leaving the two quests
  // that the closing check counts.
  const std::vector<Change> changes = {
      {"the list", [&] { quests.Mng().SetCurrentQuestList({kWolves, kLetter, kMine}); }},
      {"a quest's step", [&] { quests.Mng().SetQuestState(kWolves + 1); }},
      {"a quest removed", [&] { quests.Mng().RemoveCurrentQuest(kMine); }},
      {"a detail", [&] { quests.Mng().SetQuestDetail({kLetter, {QuestRequest(1, 2, 1)}, {}, 0, 0}); }},
      {"the script's selection", [&] { ASSERT_EQ(RunScript(f.manager, "imports('package.binding') binding.set('quests.selected_id', 458753)"), ""); }},
  };
  for (const Change& change : changes) {
    change.apply();
    // The first update after a change must write and the second must not: a change is published
    // once and then remembered as seen.
    EXPECT_GT(writesOfOnePage(), 0u) << change.name;
    EXPECT_EQ(writesOfOnePage(), 0u) << change.name << ", the frame after";
  }
  EXPECT_EQ(CheckQuestsPage(f.manager, R"(
    assert(get('quests.selected_id') == 458753 and get('quests.selected_subject') == 'A carta')
    assert(get('quests.selected').requests[1] ~= nil and get('quests.count') == 2)
  )"),
            "");
}

TEST(ScriptQuestsModule, SelectionsAndRequestsOfAScript) {
  ManagerFixture f;
  QuestManagerFixture quests;
  quests.Mng().SetCurrentQuestList({kWolves, kHigh});
  ASSERT_EQ(RunScript(f.manager, "imports('package.systems.quests')"), "");
  // Capturing starts after the import, so the expected list holds just what the script below
  // sends.
  ui::uitest::SentRequestCapture capture;
  // Rows count from 0 here, unlike the idx field of the rows: with two quests, row 2 is already
  // out of range. An id with a fraction, 327682.4, still selects quest 327682.
  EXPECT_EQ(RunScript(f.manager, R"(
    assert(quests.count() == 2 and quests.get_selected_id() == 327682)
    assert(quests.get_title() == 'Quests' and quests.get_summary() == 'Quests ativas: 2 | Selecionada: Lobos do vale')
    assert(#quests.get_active_quests() == 2 and quests.get_table().rows[1].subject == 'Lobos do vale')
    assert(quests.get_selected().subject == 'Lobos do vale' and #quests.get_selected_lines() == 0)
    assert(quests.request_refresh() == true)
    -- 0 asks for the stored selection.
    assert(quests.request_detail(0) == true)
    -- Ids compare whole: the same quest at another step is not current.
    assert(quests.select_by_id(0x00050003) == false and quests.request_detail(0x00050003) == false)
    assert(quests.select_by_row(2) == false and quests.select_by_row(-1) == false)
    assert(quests.select_by_row(0) == true)
    assert(quests.select_by_id(327682.4) == true)
    -- A whole 32-bit id, past the signed range.
    assert(quests.select_by_id(0x90000001) == true and quests.get_selected_id() == 0x90000001)
  )"),
            "");
  const std::vector<std::vector<uint8_t>> sent = capture.Sent();
  const uint8_t head = network::kQuestSystemHead;
  // The id follows the two head bytes with its lowest byte first: 0x00050002 becomes 02 00 05 00,
  // and 0x90000001 becomes 01 00 00 90.
  const std::vector<uint8_t> detail = {head, network::kSubQuestDetail, 0x02, 0x00, 0x05, 0x00};
  const std::vector<uint8_t> high = {head, network::kSubQuestDetail, 0x01, 0x00, 0x00, 0x90};
  // One list request, then the wolves' detail three times, from request_detail(0),
  // select_by_row(0) and select_by_id(327682.4), then the high quest's. The refused calls leave no
  // packet, and a selection that succeeds asks for its detail even when it is unchanged.
  const std::vector<std::vector<uint8_t>> expected = {{head, network::kSubQuestList}, detail, detail, detail, high};
  EXPECT_EQ(sent, expected);
}

TEST(ScriptQuestsModule, OpeningAQuestHandsItToTheQuestManager) {
  ManagerFixture f;
  QuestManagerFixture quests;
  quests.Mng().SetCurrentQuestList({kWolves, kLetter});
  ASSERT_EQ(RunScript(f.manager, "imports('package.systems.quests')"), "");
  // A window system left over from elsewhere would let the quest book calls succeed, so it is
  // removed before the script expects them to fail.
  ui::CNewUISystem::Destroy();
  ui::uitest::SentRequestCapture capture;
  EXPECT_EQ(RunScript(f.manager, R"(
    assert(quests.open_selected(0x00090001) == false)
    assert(quests.open_selected(458753) == true)
    -- Without the window system the quest book cannot be driven.
    assert(quests.open_native_list() == false and quests.toggle_native_list() == false)
    assert(quests.is_native_list_open() == false and quests.close_native_list() == false)
  )"),
            "");
  EXPECT_TRUE(capture.Sent().empty()) << "opening sends nothing";
  // The size is asserted because the next line indexes the list. A single entry also shows that
  // the refused id 0x00090001 opened no window.
  ASSERT_EQ(quests.windows.shown.size(), 1u);
  EXPECT_EQ(quests.windows.shown[0], std::make_pair(kLetter, ui::kQuestProgressByEtcWindow));

  // With the window system, the quest book opens, toggles and closes.
  ui::CNewUISystem::Create();
  auto book = std::make_unique<ui::CNewUIMyQuestInfoWindow>();
  // The book has to be created with the window system's manager, since the script's calls reach it
  // through that system and not through this pointer.
  ASSERT_TRUE(book->Create(ui::CNewUISystem::GetInstance()->GetWindowManager(), 0, 0));
  EXPECT_EQ(RunScript(f.manager, R"(
    assert(quests.open_native_list() == true and quests.is_native_list_open() == true)
    assert(quests.toggle_native_list() == true and quests.is_native_list_open() == false)
    assert(quests.toggle_native_list() == true and quests.is_native_list_open() == true)
    assert(quests.close_native_list() == true and quests.is_native_list_open() == false)
  )"),
            "");
  // The book was created with the window system's manager, so it goes first, while that manager
  // still exists.
  book.reset();
  ui::CNewUISystem::Destroy();
}

TEST(ScriptQuestsModule, BeforeTheStoreExistsTheReadersGiveTheirDefaults) {
  ManagerFixture f;
  QuestManagerFixture quests;
  quests.Mng().SetCurrentQuestList({kWolves});
  ASSERT_EQ(RunScript(f.manager, "imports('package.systems.quests')"), "");
  // The release comes after the import, so the script can still call the module's functions
  // although the values behind them are gone.
  f.manager.Release();
  // The quest manager still holds the wolves, yet count() gives 0, as the readers go by the store.
  // The lists and tables come back as nil rather than empty, so a script has to check them before
  // indexing.
  EXPECT_EQ(RunScript(f.manager, R"(
    assert(quests.get_summary() == 'Nenhuma quest ativa.' and quests.get_title() == 'Quests')
    assert(quests.count() == 0 and quests.get_selected_id() == 0)
    assert(quests.get_active_quests() == nil and quests.get_table() == nil and quests.get_selected() == nil)
  )"),
            "");
}

}  // namespace
}  // namespace qx::script::test
