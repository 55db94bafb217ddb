// The prelude's data systems as a script defines and drives them: rows and
// rewards normalised, the "systems.<id>" keys, the four actions with their
// 0-based payloads beside the 1-based methods, one version step per publish,
// fractional counts that still publish, patched rows whose filled-in fields
// follow, and `clear` leaving keys and actions behind.
#include <gtest/gtest.h>

#include <string>

#include "tests/script/ScriptTestSupport.h"

namespace qx::script::test {
namespace {

// A chunk run with the binding and actions modules and a `get` of the store.
std::string CheckDataSystems(CNewUIScriptWindowManager& manager, const std::string& text) {
  return RunScript(manager, "imports('package.binding')\nimports('package.actions')\nlocal get = binding.get\n" + text);
}

// The six rows spell the same fields differently: `value`, `current` and `progress_current` for
// the count, `max`, `required` and `target` for the goal, `exp` and `experience` for the reward
// points. Status follows the counts unless a flag decides: 3 of 5 is in progress, 5 of 5 is
// claimable, and `claimed` wins over claimable yet still counts as completed. The counters
// therefore split 3 + 1 + 2 = 6, and the points add up to 40 + 1.5 = 41.5. A reward count of 1 is
// left out of the display, giving "zen" beside "Jewel x3". Ratios are compared with a tolerance
// because 0.6 has no exact binary form.
TEST(ScriptDataSystems, RowsAndRewardsAreNormalised) {
  ManagerFixture f;
  EXPECT_EQ(CheckDataSystems(f.manager, R"LUA(
    local near = function(a, b) return math.abs(a - b) < 1e-9 end
    local s = sfdata.define("daily", {rows = {
      {id = "wolves", title = "Lobos", current = 3, required = 5},
      {key = "ore", name = "Minério", value = 5, max = 5, exp = 40},
      {text = "Carta", progress_current = 5, target = 5, claimed = true},
      {rewards = {{name = "Jewel", count = 3}, {kind = "zen", amount = 1}}},
      {current = 2.5, required = 4, experience = 1.5},
      {title = "Livre", completed = true},
    }})
    local r = s.rows
    -- name, field, expected: each row as the table binder will read it.
    local cases = {
      {"in progress", r[1], "progress", "3/5"}, {"in progress", r[1], "status", "progress"},
      {"in progress", r[1], "status_text", "Em andamento"},
      {"done, not claimed", r[2], "id", "ore"}, {"done, not claimed", r[2], "title", "Minério"},
      {"done, not claimed", r[2], "status", "claimable"}, {"done, not claimed", r[2], "status_text", "Concluído"},
      {"done, not claimed", r[2], "claimable", true},
      {"claimed", r[3], "status", "claimed"}, {"claimed", r[3], "status_text", "Recebido"},
      {"claimed", r[3], "claimable", false}, {"claimed", r[3], "title", "Carta"},
      {"no counts", r[4], "id", "row_4"}, {"no counts", r[4], "title", "row_4"},
      {"no counts", r[4], "progress", "0"}, {"no counts", r[4], "status", "waiting"},
      {"no counts", r[4], "status_text", "Aguardando"}, {"no counts", r[4], "reward", "Jewel x3, zen"},
      {"fractional count", r[5], "progress", "2.5/4"}, {"fractional count", r[5], "exp", 1.5},
      {"completed flag", r[6], "progress_ratio", 1}, {"completed flag", r[6], "status", "claimable"},
      {"defaults", r[1], "enabled", true}, {"defaults", r[1], "description", ""}, {"defaults", r[1], "index", 1},
    }
    for _, c in ipairs(cases) do
      assert(c[2][c[3]] == c[4], c[1] .. ": " .. c[3] .. " is " .. tostring(c[2][c[3]]))
    end
    assert(near(r[1].progress_ratio, 0.6) and near(r[5].progress_ratio, 0.625))
    local jewel, zen = r[4].rewards[1], r[4].rewards[2]
    assert(jewel.display == "Jewel x3" and jewel.type == "item" and jewel.claimed == false and jewel.index == 1)
    assert(zen.display == "zen" and zen.type == "zen" and zen.title == "zen" and zen.count == 1)
    -- The script's own tables stay as they were.
    assert(s.rows ~= nil and r[1].status ~= nil)
    -- Counters: rows 2, 3 and 6 are done, row 4 waits, 1 and 5 are under way.
    assert(get("systems.daily.completed_count") == 3 and get("systems.daily.waiting_count") == 1)
    assert(get("systems.daily.in_progress_count") == 2 and get("systems.daily.count") == 6)
    assert(near(get("systems.daily.total_exp"), 41.5))
    assert(get("systems.daily.achievement_count") == "3/6", get("systems.daily.achievement_count"))
  )LUA"),
            "");
}

// Comparing tables with `==` checks identity, so the view, its rows and its selected row must be
// the very tables stored under the separate keys; equal copies would fail. Defining a system
// publishes once by itself, hence version 1 with no further call. The first row is selected at the
// start, and its 1 of 2 gives "1/2" and a ratio of 0.5. With no rows, `next(...) == nil` demands
// an empty table, since `next` raises an error when handed nil. The error search passes `true` for
// plain text, so the dots in the message match only themselves.
TEST(ScriptDataSystems, PublishingWritesTheKeysTheBindersRead) {
  ManagerFixture f;
  EXPECT_EQ(CheckDataSystems(f.manager, R"LUA(
    sfdata.define({id = "daily", title = "Diárias", summary = "Hoje", pages = 4,
                   rows = {{id = "a", title = "A", current = 1, required = 2, description = "Primeira",
                            rewards = {{name = "Bless", count = 2}}}}})
    local view = get("systems.daily")
    assert(view == get("systems.daily.table") and view.id == "daily" and view.title == "Diárias")
    assert(view.rows == get("systems.daily.rows") and view.selected == get("systems.daily.selected"))
    local columns = get("systems.daily.columns")
    assert(#columns == 4 and columns[1].key == "title" and columns[1].title == "Missão" and columns[1].width == 150)
    assert(columns[2].align == "center" and columns[4].key == "status_text")
    local expected = {
      id = "daily", title = "Diárias", summary = "Hoje", state = "ready", loaded = true, pending = false,
      error = "", version = 1, page = 1, page_index = 0, page_count = 4, selected_index = 1,
      selected_title = "A", selected_summary = "Primeira", selected_status = "Em andamento",
      selected_progress = "1/2", selected_progress_ratio = 0.5, selected_reward = "Bless x2", selected_exp = 0,
    }
    for suffix, value in pairs(expected) do
      local got = get("systems.daily." .. suffix)
      assert(got == value, suffix .. " is " .. tostring(got))
    end
    local rewards = get("systems.daily.selected_rewards_table")
    assert(rewards.id == "daily_selected_rewards" and rewards.title == "Prêmios" and rewards.selected_index == 1)
    assert(#rewards.columns == 3 and rewards.columns[1].title == "Prêmio" and rewards.columns[3].key == "claimed")
    assert(rewards.rows == get("systems.daily.selected_rewards") and rewards.selected.display == "Bless x2")
    -- No rows: an empty selection.
    sfdata.define("empty", {})
    assert(next(get("systems.empty.selected")) == nil and get("systems.empty.selected_title") == "")
    assert(next(get("systems.empty.selected_rewards")) == nil and get("systems.empty.achievement_count") == "0/0")
    -- Without an id the caller gets the error.
    local ok, message = pcall(sfdata.define, {title = "x"})
    assert(not ok and string.find(message, "RUDE.data.define requires an id", 1, true), message)
    assert(not pcall(sfdata.define, "", {}))
    assert(RUDE.data == sfdata and RUDE.sfdata == sfdata and RUDE.systems.data == sfdata)
  )LUA"),
            "");
}

// `moved` adds one to `steps` each time it is called and then demands an exact version, so it must
// run once per expected publish: a missing or doubled publish fails, and so would an extra call.
// The table order matters too, as the claims expect the selection left at 3 by the case before
// them. Page payload 2 gives page 3, 40 is held to 5 and -9 to 1, with the raw payload passed to
// `on_page`. The payload "next" keeps page 1 and publishes, but adds nothing to `seen`. Selecting
// 9 would mean row 10, so the final check compares against `steps` without calling `moved`.
TEST(ScriptDataSystems, ActionsTakeZeroBasedPayloadsAndMethodsOneBased) {
  ManagerFixture f;
  EXPECT_EQ(CheckDataSystems(f.manager, R"LUA(
    local seen = {}
    local s = sfdata.define("daily", {page_count = 5, rows = {
      {id = "a", current = 1, required = 2}, {id = "b", current = 2, required = 2}, {id = "c"}},
      on_select = function(sys, row, index, how) seen[#seen + 1] = "select " .. row.id .. " " .. index end,
      on_claim = function(sys, row, index, how) seen[#seen + 1] = "claim " .. row.id end,
      on_page = function(sys, page, payload) seen[#seen + 1] = "page " .. page .. " " .. payload end,
      on_refresh = function(sys, payload) seen[#seen + 1] = "refresh " .. tostring(payload) end,
    })
    local version = get("systems.daily.version")
    local steps = 0
    local function moved() steps = steps + 1; return get("systems.daily.version") == version + steps end
    -- name, call, selected index after it, one publish.
    local cases = {
      {"action select 0: the first row", function() actions.run("systems.daily.select", 0) end, 1},
      {"action select 2: the third row", function() actions.run("systems.daily.select", 2) end, 3},
      {"method select 1: the first row", function() s:select(1) end, 1},
      {"method select by id", function() s:select("b") end, 2},
      {"action select by row_index", function() actions.run("systems.daily.select", {row_index = 0}) end, 1},
      {"action select by index (1-based)", function() actions.run("systems.daily.select", {index = 3}) end, 3},
      {"action claim 1: the second row", function() actions.run("systems.daily.claim", 1) end, 3},
      {"action claim without a row: the selected one", function() actions.run("systems.daily.claim", "zz") end, 3},
      {"action refresh", function() actions.run("systems.daily.refresh", 7) end, 3},
    }
    for _, c in ipairs(cases) do
      c[2]()
      assert(get("systems.daily.selected_index") == c[3], c[1] .. ": " .. tostring(get("systems.daily.selected_index")))
      assert(moved(), c[1] .. ": the version")
    end
    assert(table.concat(seen, ",") == "select a 1,select c 3,select a 1,select b 2,select a 1,select c 3,claim b,claim c,refresh 7",
           table.concat(seen, ","))
    actions.run("systems.daily.page", 2)
    assert(moved() and get("systems.daily.page") == 3 and get("systems.daily.page_index") == 2)
    actions.run("systems.daily.page", 40)
    assert(moved() and get("systems.daily.page") == 5)
    actions.run("systems.daily.page", -9)
    assert(moved() and get("systems.daily.page") == 1)
    actions.run("systems.daily.page", "next")
    assert(moved() and get("systems.daily.page") == 1 and seen[#seen] == "page 1 -9")
    -- A selection no row answers keeps the selection and publishes nothing.
    actions.run("systems.daily.select", 9)
    assert(get("systems.daily.selected_index") == 3 and get("systems.daily.version") == version + steps)
  )LUA"),
            "");
}

// A patch has to recompute what normalising filled in earlier: raising `current` from 3 to 5 turns
// the row into "5/5", claimable and completed, and the stored selection text follows without a
// separate publish call. Old derived values must not be mistaken for the script's own, or the row
// would stay at "3/5". `update_row` takes an id or a 1-based index. After `set_rows` neither 1 of
// 2 nor 0.5 of 2.5 is done, giving "0/2"; the row without points adds nothing, so the total is 4.
// Setting `daily_max` replaces only the second number, and `set_state` without arguments keeps the
// current state.
TEST(ScriptDataSystems, PatchedRowsStateAndFractionalCountsStillPublish) {
  ManagerFixture f;
  EXPECT_EQ(CheckDataSystems(f.manager, R"LUA(
    local s = sfdata.define("daily", {rows = {{id = "a", current = 3, required = 5, exp = 10}}})
    local row = s:update_row("a", {current = 5})
    assert(row.progress == "5/5" and row.status == "claimable" and row.completed == true, row.progress)
    assert(get("systems.daily.selected_status") == "Concluído")
    row = s:update_row(1, {claimed = true})
    assert(row.status == "claimed" and get("systems.daily.completed_count") == 1)
    -- An index no row has finds nothing.
    assert(s:update_row(7, {current = 1}) == nil)
    -- A script's own status stays through patches.
    s:update_row("a", {status = "locked", status_text = "Bloqueada"})
    assert(get("systems.daily.rows")[1].status_text == "Bloqueada")
    -- Counters the script did not set follow the rows.
    s:set_rows({{current = 1, required = 2, exp = 4}, {current = 0.5, required = 2.5, rewards = {{name = "Zen", count = 2.5}}}})
    assert(get("systems.daily.count") == 2 and get("systems.daily.total_exp") == 4)
    assert(get("systems.daily.achievement_count") == "0/2", get("systems.daily.achievement_count"))
    assert(get("systems.daily.rows")[2].progress == "0.5/2.5" and get("systems.daily.rows")[2].reward == "Zen x2.5")
    -- One the script set stays.
    s.daily_max = 10
    s:publish()
    assert(get("systems.daily.achievement_count") == "0/10")
    s:set_state("loading", "sem dados")
    assert(get("systems.daily.state") == "loading" and get("systems.daily.error") == "sem dados")
    s:set_state()
    assert(get("systems.daily.state") == "loading")
    assert(s:claim(2).index == 2 and sfdata.publish("daily") == s and sfdata.publish("none") == nil)
    assert(sfdata.get("daily") == s and sfdata.all().daily == s)
  )LUA"),
            "");
}

// Clearing drops the system from the registry only, so a value under a "systems." key does not
// show that the system is still registered; `sfdata.get` does. The actions still reach `first`,
// where payload 1 selects row 2. Defining the same id again must point the existing action names
// at the new system: payload 2 then selects row 3 of `second`, while `first`, which has just two
// rows, stays at 2. Had the old action stayed in place, `second` would not have moved. Without an
// id, `clear` empties the whole registry, and the keys of "other" can still be read.
TEST(ScriptDataSystems, ClearKeepsKeysAndActionsAndARedefinitionRegistersAgain) {
  ManagerFixture f;
  EXPECT_EQ(CheckDataSystems(f.manager, R"LUA(
    local first = sfdata.define("daily", {rows = {{id = "a"}, {id = "b"}}})
    sfdata.clear("daily")
    assert(sfdata.get("daily") == nil and get("systems.daily.count") == 2)
    -- The old system still answers its actions.
    actions.run("systems.daily.select", 1)
    assert(get("systems.daily.selected_index") == 2 and first.selected_index == 2)
    local second = sfdata.define("daily", {rows = {{id = "x"}, {id = "y"}, {id = "z"}}})
    assert(second ~= first)
    actions.run("systems.daily.select", 2)
    assert(second.selected_index == 3 and first.selected_index == 2)
    sfdata.define("other", {})
    sfdata.clear()
    assert(next(sfdata.all()) == nil and get("systems.other.id") == "other")
  )LUA"),
            "");
}

}  // namespace
}  // namespace qx::script::test
