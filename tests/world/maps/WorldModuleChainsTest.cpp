// The world module chains: recording modules in every slot and a recording
// map show, per hook, the order the modules are asked in, where a handled
// answer stops the chain and where it does not, and that the maps come last.
#include "world/maps/WorldModuleChains.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "assets/BMD.h"
#include "tests/support/TestCaseName.h"
#include "world/character/CharacterRecords.h"
#include "world/fx/WeatherParticle.h"
#include "world/maps/MapManager.h"
#include "world/maps/MapProcess.h"

namespace qx::world {
namespace {

// Puts a hook that only writes its module's name into every slot, registers maps that do the same,
// and compares the names left behind with the order expected of each chain. Note alone adds to the
// call list, and its lookup in g_handlers decides who claims a call. A table case sets the
// handlers, runs one chain through a small adapter, then checks the answer and the names. The
// separate tests change the active world, empty the slots or drop the registry. Both lists are
// globals that outlive a test, so the fixture clears them first.
std::vector<std::string> g_chainCalls;

// The modules (or "map<world>") that answer true (or make a character).
std::set<std::string> g_handlers;

// Only its address matters: a recording createMonster hands it out as the made character, and as a
// global it stays valid after the hook returns. No test reads a field of it.
CHARACTER g_made;

// Records the call before looking up the answer, so a module that declines still shows in the
// order. Hooks without an answer call it too and drop the result, so for them a name in g_handlers
// must change nothing; the move and after cases check that.
bool Note(const std::string& who) {
  g_chainCalls.push_back(who);
  return g_handlers.count(who) != 0;
}

// Writes its own name for each hook, into the same list as the modules, so one string shows both.
class RecordingMap final : public BaseMap {
 public:
  explicit RecordingMap(std::string name) : name_(std::move(name)) {}
  bool SetupObject(OBJECT*) override { return Note(name_); }
  bool UpdateObject(OBJECT*) override { return Note(name_); }
  bool RenderObjectVisual(OBJECT*, assets::BMD*) override { return Note(name_); }
  bool RenderObjectMesh(OBJECT*, assets::BMD*, int) override { return Note(name_); }
  void RenderObjectAfter(OBJECT*, assets::BMD*, int) override { Note(name_); }
  void RenderFrontPass() override { Note(name_); }
  CHARACTER* CreateMonster(int, int, int, int) override { return Note(name_) ? &g_made : nullptr; }
  bool UpdateMonsterVisual(OBJECT*, assets::BMD*) override { return Note(name_); }
  void UpdateMonsterMove(CHARACTER*, OBJECT*, assets::BMD*) override { Note(name_); }
  bool RenderMonsterVisual(CHARACTER*, OBJECT*, assets::BMD*) override { return Note(name_); }
  bool AttackEffect(CHARACTER*, OBJECT*, assets::BMD*) override { return Note(name_); }
  bool MonsterActionStart(CHARACTER*, OBJECT*) override { return Note(name_); }
  bool CreateWeatherParticle(WeatherParticle&) override { return Note(name_); }
  // The suffix tells a move from a create, which would otherwise leave the same name. A map that
  // is to claim both needs both "map79" and "map79.move" in g_handlers.
  bool MoveWeatherParticle(WeatherParticle&) override { return Note(name_ + ".move"); }

 private:
  std::string name_;
};

// Each lambda keeps its own copy of the name, because the hooks stay in their slot after this
// function's local string is gone. Every slot gets the same full set, even where a chain does not
// ask that module, so a name missing from the list means the chain passed the module over, not
// that it had no hook.
WorldModuleHooks RecordingModule(WorldModule module) {
  const std::string name = WorldModuleName(module);
  WorldModuleHooks h;
  h.createMonster = [name](int, int, int, int) { return Note(name) ? &g_made : nullptr; };
  h.attackEffect = [name](CHARACTER&, OBJECT&, assets::BMD&) { return Note(name); };
  h.updateMonsterMove = [name](CHARACTER&, OBJECT&, assets::BMD&) { Note(name); };
  h.updateMonsterVisual = [name](CHARACTER&, OBJECT&, assets::BMD&) { return Note(name); };
  h.renderMonsterVisual = [name](CHARACTER&, OBJECT&, assets::BMD&) { return Note(name); };
  h.monsterActionStart = [name](CHARACTER&, OBJECT&) { return Note(name); };
  h.setupObject = [name](OBJECT&) { return Note(name); };
  h.updateObject = [name](OBJECT&) { return Note(name); };
  h.renderObjectMesh = [name](OBJECT&, assets::BMD&, int) { return Note(name); };
  h.renderObjectVisual = [name](OBJECT&, assets::BMD&) { return Note(name); };
  h.renderObjectAfter = [name](OBJECT&, assets::BMD&, int) { Note(name); };
  h.playWorldMusic = [name](int) { Note(name); };
  h.renderFrontPass = [name]() { Note(name); };
  h.updateWorldAmbient = [name](int32_t&, int32_t) { return Note(name); };
  h.updateObjectAmbient = [name](OBJECT&, int32_t&, int32_t&) { return Note(name); };
  h.createWeather = [name](WeatherParticle&) { return Note(name); };
  return h;
}

std::string Joined(const std::vector<std::string>& calls) {
  std::ostringstream out;
  for (size_t i = 0; i < calls.size(); ++i) out << (i ? " " : "") << calls[i];
  return out.str();
}

// Each test starts with all slots filled, maps for worlds 63 and 69, and 63 as the active world.
// Hooks, registry and active world are shared by the whole process, so the destructor has to reset
// them or the next suite would inherit them.
class WorldModuleChainsTest : public ::testing::Test {
 protected:
  WorldModuleChainsTest() {
    g_chainCalls.clear();
    g_handlers.clear();
    for (size_t m = 0; m < static_cast<size_t>(WorldModule::kCount); ++m)
      SetWorldModuleHooks(static_cast<WorldModule>(m), RecordingModule(static_cast<WorldModule>(m)));
    g_MapProcess = std::make_shared<MapProcess>();
    // It takes a second map, outside the active world, to tell the two kinds of hook apart: with
    // 63 active, updating an object reaches map63 alone, while a monster's visual reaches map69 as
    // well.
    for (int world : {63, 69}) {
      auto map = std::make_shared<RecordingMap>("map" + std::to_string(world));
      map->AddWorld(world);
      g_MapProcess->Register(map);
    }
    GetMapManager().WorldActive = 63;
  }
  ~WorldModuleChainsTest() override {
    ResetWorldModuleHooks();
    g_MapProcess.reset();
    GetMapManager().WorldActive = -1;
  }

  CHARACTER character_;
  // An alias into character_, so a chain given both sees one object. It has to stay below
  // character_, since members are initialised in the order they are declared.
  OBJECT& object_ = character_.Object;
  assets::BMD model_;
};

// One row: who claims the call, which names must appear, and what must be answered. Adapters for
// chains with nothing to report return a fixed false, so in those rows answer proves nothing and
// calls does all the checking.
struct ChainCase {
  std::string name;
  std::function<bool(CHARACTER&, OBJECT&, assets::BMD&)> call;  // the chain's answer (false for none)
  std::set<std::string> handlers;
  std::string calls;
  bool answer;
};

class WorldModuleChainRuleTest : public WorldModuleChainsTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(WorldModuleChainRuleTest, ModulesAreAskedInTheirOrderUnderTheHooksRule) {
  const ChainCase& c = GetParam();
  g_handlers = c.handlers;
  EXPECT_EQ(c.call(character_, object_, model_), c.answer);
  EXPECT_EQ(Joined(g_chainCalls), c.calls);
}

bool CreateMonsterCall(CHARACTER&, OBJECT&, assets::BMD&) { return ChainCreateMonster(1, 2, 3, 4) != nullptr; }
bool AttackCall(CHARACTER& c, OBJECT& o, assets::BMD& m) { return ChainAttackEffect(c, o, m); }
bool MoveCall(CHARACTER& c, OBJECT& o, assets::BMD& m) {
  ChainUpdateMonsterMove(c, o, m);
  return false;
}
bool MonsterVisualCall(CHARACTER& c, OBJECT& o, assets::BMD& m) { return ChainUpdateMonsterVisual(c, o, m); }
bool RenderMonsterCall(CHARACTER& c, OBJECT& o, assets::BMD& m) { return ChainRenderMonsterVisual(c, o, m); }
bool ActionCall(CHARACTER& c, OBJECT& o, assets::BMD&) { return ChainMonsterActionStart(c, o); }
bool SetupCall(CHARACTER&, OBJECT& o, assets::BMD&) {
  ChainSetupObject(o);
  return false;
}
bool UpdateCall(CHARACTER&, OBJECT& o, assets::BMD&) { return ChainUpdateObject(o); }
bool MeshCall(CHARACTER&, OBJECT& o, assets::BMD& m) { return ChainRenderObjectMesh(o, m, 0); }
bool VisualCall(CHARACTER&, OBJECT& o, assets::BMD& m) { return ChainRenderObjectVisual(o, m); }
bool AfterCall(CHARACTER&, OBJECT& o, assets::BMD& m) {
  ChainRenderObjectAfter(o, m, 0);
  return false;
}
bool MusicCall(CHARACTER&, OBJECT&, assets::BMD&) {
  ChainPlayWorldMusic(63);
  return false;
}
bool WorldAmbientCall(CHARACTER&, OBJECT&, assets::BMD&) {
  int32_t trigger = 0;
  return ChainUpdateWorldAmbient(trigger, 3);
}
bool ObjectAmbientCall(CHARACTER&, OBJECT& o, assets::BMD&) {
  int32_t trigger = 0, count = 0;
  return ChainUpdateObjectAmbient(o, trigger, count);
}
// With kind 2 RirUraz is asked, between Worlds33And54 and ThirdChangeUp. With kind 1 the same
// chain passes it over, even when it is listed as a handler.
bool CloudWeatherCall(CHARACTER&, OBJECT&, assets::BMD&) {
  WeatherParticle particle;
  return ChainCreateWeather(particle, 2);
}
bool OtherWeatherCall(CHARACTER&, OBJECT&, assets::BMD&) {
  WeatherParticle particle;
  return ChainCreateWeather(particle, 1);
}
bool FrontCall(CHARACTER&, OBJECT&, assets::BMD&) {
  ChainRenderFrontPass();
  return false;
}

// Each hook has an order of its own, and swapping two modules changes who can claim a call first.
// Here CursedTemple comes before all others; the rest follow as in kMonsterVisualOrder.
const std::string kCreateOrder =
    "CursedTemple Ruzoru Siege World31 World35 RirUraz Worlds33And54 Worlds37And40 World38 World39 "
    "ThirdChangeUp NewYear QuestWorlds World56 Umbrella";
// World31 comes before Siege, the reverse of the other orders that hold both, and RirUraz waits
// until after World39.
const std::string kAttackOrder =
    "Ruzoru World31 Siege Worlds33And54 World35 Worlds37And40 World38 World39 RirUraz ThirdChangeUp "
    "CursedTemple QuestWorlds World56";
const std::string kMoveOrder =
    "World31 World35 RirUraz Worlds33And54 Worlds37And40 World38 World39 ThirdChangeUp CursedTemple "
    "QuestWorlds World56";
const std::string kMonsterVisualOrder =
    "Ruzoru Siege World31 World35 RirUraz Worlds33And54 Worlds37And40 World38 World39 ThirdChangeUp NewYear "
    "CursedTemple QuestWorlds World56 Umbrella";
const std::string kRenderMonsterOrder =
    "Ruzoru Siege World31 World35 RirUraz Worlds33And54 Worlds37And40 World38 World39 ThirdChangeUp "
    "CursedTemple QuestWorlds World56";
const std::string kActionOrder =
    "Ruzoru Siege World31 Worlds33And54 RirUraz Worlds37And40 World38 World39 ThirdChangeUp CursedTemple "
    "QuestWorlds World56";
// Holds only what follows RazozUdezov and Ruzoru, because a claim by either of those ends the
// set-up and a claim in this part does not: with Siege and World31 both claiming, the rest and
// map63 are still asked.
const std::string kSetupRest =
    "Siege World31 World35 Worlds33And54 RirUraz Worlds37And40 World38 World39 ThirdChangeUp CursedTemple "
    "QuestWorlds World56";
const std::string kUpdateOrder =
    "Ruzoru Siege World31 World35 Worlds33And54 RirUraz Worlds37And40 World38 World39 ThirdChangeUp "
    "CursedTemple QuestWorlds World56";
// Built from kUpdateOrder, so it must stay below it: these strings are initialised from top to
// bottom.
const std::string kVisualOrder = "RazozUdezov " + kUpdateOrder;
const std::string kAfterOrder = "Worlds37And40 World38 World39 ThirdChangeUp CursedTemple QuestWorlds World56";

// The rows show how a claim acts per hook. Create stops at the first maker, so when map63 makes
// the character map69 is not asked. Attack stops at a module, yet asks both maps and ignores their
// answers: map63 claiming still gives false. A monster's visual asks both maps and does report a
// claim. Action start stops nowhere and answers true if anyone did. Object hooks reach only the
// active world's map, and the music and ambient chains reach no map.
INSTANTIATE_TEST_SUITE_P(
    Hooks, WorldModuleChainRuleTest,
    ::testing::Values(
        ChainCase{"CreateMonsterNone", CreateMonsterCall, {}, kCreateOrder + " map63 map69", false},
        ChainCase{"CreateMonsterFirstMade", CreateMonsterCall, {"Siege", "World35"}, "CursedTemple Ruzoru Siege",
                  true},
        ChainCase{"CreateMonsterByAMap", CreateMonsterCall, {"map63"}, kCreateOrder + " map63", true},
        ChainCase{"AttackNone", AttackCall, {}, kAttackOrder + " map63 map69", false},
        ChainCase{"AttackStops", AttackCall, {"Siege"}, "Ruzoru World31 Siege", true},
        ChainCase{"AttackMapsAllAsked", AttackCall, {"map63"}, kAttackOrder + " map63 map69", false},
        ChainCase{"MoveEveryModuleServingMaps", MoveCall, {"World31", "map63"}, kMoveOrder + " map63", false},
        // A map of world 69 that is not the fort's hub has no fort effects to ask first.
        ChainCase{"MonsterVisualNone", MonsterVisualCall, {}, kMonsterVisualOrder + " map63 map69", false},
        ChainCase{"MonsterVisualMapsInOrder", MonsterVisualCall, {"map69"}, kMonsterVisualOrder + " map63 map69",
                  true},
        ChainCase{"MonsterVisualStops", MonsterVisualCall, {"Ruzoru"}, "Ruzoru", true},
        ChainCase{"RenderMonsterNone", RenderMonsterCall, {}, kRenderMonsterOrder + " map63 map69", false},
        ChainCase{"RenderMonsterStops", RenderMonsterCall, {"World35"}, "Ruzoru Siege World31 World35", true},
        ChainCase{"ActionEveryModuleAsked", ActionCall, {"Siege"}, kActionOrder + " map63 map69", true},
        ChainCase{"ActionChosenByAMap", ActionCall, {"map69"}, kActionOrder + " map63 map69", true},
        ChainCase{"ActionNone", ActionCall, {}, kActionOrder + " map63 map69", false},
        ChainCase{"SetupLeadingEnds", SetupCall, {"RazozUdezov"}, "RazozUdezov", false},
        ChainCase{"SetupRuzoruEnds", SetupCall, {"Ruzoru"}, "RazozUdezov Ruzoru", false},
        ChainCase{"SetupRestAllAsked", SetupCall, {"Siege", "World31"},
                  "RazozUdezov Ruzoru " + kSetupRest + " map63", false},
        ChainCase{"UpdateNone", UpdateCall, {}, kUpdateOrder + " map63", false},
        ChainCase{"UpdateStopsBeforeTheMap", UpdateCall, {"RirUraz"},
                  "Ruzoru Siege World31 World35 Worlds33And54 RirUraz", true},
        ChainCase{"UpdateByTheMap", UpdateCall, {"map63"}, kUpdateOrder + " map63", true},
        ChainCase{"MeshNone", MeshCall, {}, kUpdateOrder + " map63", false},
        ChainCase{"MeshStops", MeshCall, {"Siege"}, "Ruzoru Siege", true},
        ChainCase{"VisualNone", VisualCall, {}, kVisualOrder + " map63", false},
        ChainCase{"VisualStops", VisualCall, {"RazozUdezov"}, "RazozUdezov", true},
        ChainCase{"AfterEveryModule", AfterCall, {"World38"}, kAfterOrder + " map63", false},
        ChainCase{"Music", MusicCall, {}, "RirUraz World39 World38 ThirdChangeUp CursedTemple", false},
        ChainCase{"FrontPassSiegeOverlayElsewhere", FrontCall, {}, "Siege map63", false},
        ChainCase{"WorldAmbientNone", WorldAmbientCall, {}, "RazozUdezov Ruzoru Siege", false},
        ChainCase{"WorldAmbientStops", WorldAmbientCall, {"Ruzoru"}, "RazozUdezov Ruzoru", true},
        ChainCase{"ObjectAmbientNone", ObjectAmbientCall, {}, "RazozUdezov Siege", false},
        ChainCase{"ObjectAmbientStops", ObjectAmbientCall, {"RazozUdezov"}, "RazozUdezov", true},
        ChainCase{"WeatherCloudKindNone", CloudWeatherCall, {},
                  "Siege World31 Worlds33And54 RirUraz ThirdChangeUp map63", false},
        ChainCase{"WeatherOtherKindSkipsRirUraz", OtherWeatherCall, {"RirUraz"},
                  "Siege World31 Worlds33And54 ThirdChangeUp map63", false},
        ChainCase{"WeatherByTheWorldsMap", OtherWeatherCall, {"map63"},
                  "Siege World31 Worlds33And54 ThirdChangeUp map63", true},
        ChainCase{"WeatherTakenBeforeTheMap", OtherWeatherCall, {"ThirdChangeUp", "map63"},
                  "Siege World31 Worlds33And54 ThirdChangeUp", true},
        ChainCase{"WeatherStops", CloudWeatherCall, {"World31"}, "Siege World31", true},
        ChainCase{"WeatherRirUrazStops", CloudWeatherCall, {"RirUraz"}, "Siege World31 Worlds33And54 RirUraz",
                  true}),
    qx::test::CaseName());

// Only the weather maps' own worlds reach their map; the mover is world 79's alone.
TEST_F(WorldModuleChainsTest, TheWeatherMapsAreAskedOnlyInTheirWorlds) {
  auto market = std::make_shared<RecordingMap>("map79");
  market->AddWorld(79);
  g_MapProcess->Register(market);
  auto guardian = std::make_shared<RecordingMap>("map74");
  guardian->AddWorld(74);
  g_MapProcess->Register(guardian);
  // An empty string means that no map may be called. Worlds 64 and 1 have no registered map; 63,
  // 69 and 74 have one that must be asked to create but not to move.
  const struct {
    int world;
    std::string create;
    std::string move;
  } cases[] = {{63, "map63", ""}, {69, "map69", ""}, {74, "map74", ""}, {79, "map79", "map79.move"},
               {64, "", ""},      {1, "", ""}};
  g_handlers = {"map63", "map69", "map74", "map79", "map79.move"};
  for (const auto& c : cases) {
    GetMapManager().WorldActive = c.world;
    WeatherParticle particle;
    // Empty hooks in each slot leave no module to claim the particle, so names and answers come
    // from the maps alone.
    for (size_t m = 0; m < static_cast<size_t>(WorldModule::kCount); ++m)
      SetWorldModuleHooks(static_cast<WorldModule>(m), {});
    g_chainCalls.clear();
    EXPECT_EQ(ChainCreateWeather(particle, 0), !c.create.empty()) << "world " << c.world;
    EXPECT_EQ(Joined(g_chainCalls), c.create) << "world " << c.world;
    g_chainCalls.clear();
    // Must be false in world 63 although map63 is a handler and has just claimed the create: only
    // world 79 passes a move on.
    EXPECT_EQ(ChainMoveWeather(particle), !c.move.empty()) << "world " << c.world;
    EXPECT_EQ(Joined(g_chainCalls), c.move) << "world " << c.world;
  }
}

TEST_F(WorldModuleChainsTest, TheFrontPassTakesTheModuleOfItsWorld) {
  // Each slot holds a recording hook, so the empty strings for 57, 58 and 65 show that the chain
  // picked no module there. World 69 names map69 after Siege because the fixture registered that
  // map; world 30 has none, so Siege stands alone.
  const struct {
    int world;
    std::string calls;
  } cases[] = {{34, "RirUraz"}, {56, "World56"}, {57, ""}, {58, ""}, {65, ""}, {30, "Siege"}, {69, "Siege map69"}};
  for (const auto& c : cases) {
    g_chainCalls.clear();
    GetMapManager().WorldActive = c.world;
    ChainRenderFrontPass();
    EXPECT_EQ(Joined(g_chainCalls), c.calls) << "world " << c.world;
  }
}

TEST_F(WorldModuleChainsTest, EmptySlotsAndNoRegistryAnswerNothing) {
  // With no hooks and a null g_MapProcess the chains must still return null or false. For those
  // without an answer, getting back at all and leaving the list empty is the check.
  ResetWorldModuleHooks();
  g_MapProcess.reset();
  EXPECT_EQ(ChainCreateMonster(1, 2, 3, 4), nullptr);
  EXPECT_FALSE(ChainUpdateObject(object_));
  EXPECT_FALSE(ChainRenderObjectMesh(object_, model_, 0));
  EXPECT_FALSE(ChainMonsterActionStart(character_, object_));
  ChainSetupObject(object_);
  ChainRenderObjectAfter(object_, model_, 0);
  ChainRenderFrontPass();
  EXPECT_TRUE(g_chainCalls.empty());
}

}  // namespace
}  // namespace qx::world
