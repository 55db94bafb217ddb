// The map registry: the built-in maps in their order, the custom maps bound
// to the classes of their base worlds, the refused and dropped maps, and the
// walk rule of every forwarder over probe maps that record their calls.
#include "world/maps/MapProcess.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ClientLogFile.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"
#include "tests/world/maps/CustomMapFixture.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/MapClasses.h"
#include "world/maps/MapManager.h"

namespace qx::world {
namespace {

// What every probe did, as "<name>:<hook>".
std::vector<std::string> g_calls;

// A hook writes its call to g_calls through Note and answers by whether its own name stands in
// handles, so a test steers the registry's walk by filling that list. With the list empty, the
// bool hooks answer false and CreateMonster answers null.
class ProbeMap final : public BaseMap {
 public:
  explicit ProbeMap(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }
  // The hooks that answer true (or a character).
  std::vector<std::string> handles;

  bool LoadAssets() override { return Note("LoadAssets"); }
  bool SetupObject(OBJECT*) override { return Note("SetupObject"); }
  bool UpdateObject(OBJECT*) override { return Note("UpdateObject"); }
  bool RenderObjectVisual(OBJECT*, assets::BMD*) override { return Note("RenderObjectVisual"); }
  bool RenderObjectMesh(OBJECT*, assets::BMD*, int) override { return Note("RenderObjectMesh"); }
  void RenderObjectAfter(OBJECT*, assets::BMD*, int) override { Note("RenderObjectAfter"); }
  void RenderFrontPass() override { Note("RenderFrontPass"); }
  CHARACTER* CreateMonster(int, int, int, int) override { return Note("CreateMonster") ? &made_ : nullptr; }
  bool UpdateMonsterVisual(OBJECT*, assets::BMD*) override { return Note("UpdateMonsterVisual"); }
  void UpdateMonsterMove(CHARACTER*, OBJECT*, assets::BMD*) override { Note("UpdateMonsterMove"); }
  bool RenderMonsterVisual(CHARACTER*, OBJECT*, assets::BMD*) override { return Note("RenderMonsterVisual"); }
  bool AttackEffect(CHARACTER*, OBJECT*, assets::BMD*) override { return Note("AttackEffect"); }
  bool MonsterActionStart(CHARACTER*, OBJECT*) override { return Note("MonsterActionStart"); }
  bool PlayMonsterSound(OBJECT*) override { return Note("PlayMonsterSound"); }
  void ObjectAmbientSound(OBJECT*) override { Note("ObjectAmbientSound"); }

 private:
  // The call is recorded before the answer is looked up, so a map that was asked and declined
  // still shows in g_calls. With handles {"LoadAssets"}, probe "a" asked for SetupObject adds
  // "a:SetupObject" and returns false. Names must match exactly.
  bool Note(const std::string& hook) {
    g_calls.push_back(name_ + ":" + hook);
    for (const std::string& h : handles)
      if (h == hook) return true;
    return false;
  }
  std::string name_;
  CHARACTER made_;
};

// Worlds are added in the order given, and the first becomes the key world: Probe("late", {138,
// 5}) is keyed to 138, Probe("b", {62, 63}) to 62.
std::shared_ptr<ProbeMap> Probe(std::string name, std::initializer_list<int> worlds) {
  auto map = std::make_shared<ProbeMap>(std::move(name));
  for (int world : worlds) map->AddWorld(world);
  return map;
}

// Every class made by the registry is a probe named for its class number.
template <MapClass kClass>
std::shared_ptr<BaseMap> MakeProbe() {
  // The factory takes no arguments, so the class number has to come from the template parameter:
  // the function for class 8 names its probes "class8".
  return std::make_shared<ProbeMap>("class" + std::to_string(static_cast<int>(kClass)));
}

// The fold registers one MakeProbe instance for each class number in the sequence. It has to run
// before CreateMapProcess: a class with no factory when the registry is built gets a plain map
// instead.
template <size_t... kClasses>
void InstallProbeFactories(std::index_sequence<kClasses...>) {
  (SetMapFactory(static_cast<MapClass>(kClasses), &MakeProbe<static_cast<MapClass>(kClasses)>), ...);
}

// dynamic_cast gives null both for a null pointer and for a map that is no probe, so the second
// test tells them apart: "none" for no map, "plain" for a map of another type.
std::string NameOf(const BaseMap* map) {
  const auto* probe = dynamic_cast<const ProbeMap*>(map);
  return probe != nullptr ? probe->Name() : (map != nullptr ? "plain" : "none");
}

class MapProcessTest : public ::testing::Test {
 protected:
  MapProcessTest() {
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    g_calls.clear();
  }
  // Factories, custom map rows, the active world and g_MapProcess outlive a test, so they are put
  // back here. Leftover factories would hand probes to the test that expects plain maps. The log
  // is closed while folder_ still exists, since members are destroyed after this body.
  ~MapProcessTest() override {
    for (size_t c = 0; c < static_cast<size_t>(MapClass::kCount); ++c) SetMapFactory(static_cast<MapClass>(c), nullptr);
    testing::LoadCustomMapRows({});
    GetMapManager().WorldActive = -1;
    g_MapProcess.reset();
    ClientLogClose();
  }
  std::string Log() const { return folder_.ReadText("QxError.log"); }
  // Takes the first world of each map in registry order. This needs non-null entries with at least
  // one world, which Register ensures by refusing the others.
  static std::vector<int> KeyWorlds(const MapProcess& process) {
    std::vector<int> keys;
    for (const auto& map : process.Maps) keys.push_back(map->Worlds().front());
    return keys;
  }

  test::TempGameFolder folder_;
};

TEST_F(MapProcessTest, TheBuiltInMapsComeInTheirOrderServingTheirWorlds) {
  InstallProbeFactories(std::make_index_sequence<static_cast<size_t>(MapClass::kCount)>());
  const std::shared_ptr<MapProcess> process = CreateMapProcess();
  // A map's place in this list equals its class number: 69 stands ninth and is class 8, 80 stands
  // fourteenth and is class 13. World 81 is no key; it is found through the map keyed to 80.
  EXPECT_EQ(KeyWorlds(*process),
            (std::vector<int>{57, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 79, 80, 93, 94}));
  EXPECT_EQ(NameOf(process->GetMap(58)), "class0") << "the Thornvale map serves 57 and 58";
  EXPECT_EQ(NameOf(process->GetMap(69)), "class8");
  EXPECT_EQ(NameOf(process->FindMap(81)), "class13");
  EXPECT_EQ(NameOf(process->FindMap(94)), "class15");
  EXPECT_FALSE(process->HasMap(1));
  EXPECT_EQ(process->FindMap(1), nullptr);
}

TEST_F(MapProcessTest, AClassWithoutAFactoryIsAPlainMapServingItsWorlds) {
  const std::shared_ptr<MapProcess> process = CreateMapProcess();
  EXPECT_EQ(process->MapCount(), 16u);
  ASSERT_NE(process->FindMap(81), nullptr);
  EXPECT_EQ(NameOf(process->FindMap(81)), "plain");
  EXPECT_EQ(process->FindMap(81)->Worlds(), (std::vector<int32_t>{80, 81}));
  // A map does serve world 81, so false is that map's own answer and not the result of finding
  // nobody to ask.
  GetMapManager().WorldActive = 81;
  EXPECT_FALSE(process->LoadMapAssets()) << "a plain map handles nothing";
}

TEST_F(MapProcessTest, CustomMapsBindOneObjectPerClassInTheClassOrder) {
  InstallProbeFactories(std::make_index_sequence<static_cast<size_t>(MapClass::kCount)>());
  // Rows are pairs of a custom world and its base world. Bases 91 and 92 lead to one class, so 200
  // and 202 share a map and the second row for 200 adds nothing. Base 112 leads to class 20. The
  // rows with world -1, base -1 and base 150 yield no map, which leaves 16 built-in maps plus 2.
  testing::LoadCustomMapRows({{201, 112}, {200, 91}, {-1, 91}, {203, -1}, {202, 92}, {204, 150}, {200, 92}});
  const std::shared_ptr<MapProcess> process = CreateMapProcess();
  const std::vector<int> keys = KeyWorlds(*process);
  ASSERT_EQ(keys.size(), 18u);
  EXPECT_EQ(keys[16], 200) << "Variziz is registered before Vevur whatever the file order";
  EXPECT_EQ(keys[17], 201);
  EXPECT_EQ(process->FindMap(202), process->FindMap(200));
  EXPECT_EQ(process->FindMap(200)->Worlds(), (std::vector<int32_t>{200, 202})) << "each world once";
  EXPECT_EQ(NameOf(process->FindMap(201)), "class20");
  EXPECT_FALSE(process->HasMap(203));
  EXPECT_FALSE(process->HasMap(204)) << "base world 150 binds no class";
}

TEST_F(MapProcessTest, RefusedAndDroppedMapsAreLoggedAndNeverRegistered) {
  // Worlds 57 and 200 share a map because both rows have base 91, and its key is 57. A built-in
  // map already serves 57, so the whole map goes and 200 is lost with it: 16 built-in maps plus
  // the map of 210 make 17.
  testing::LoadCustomMapRows({{57, 91}, {200, 91}, {210, 112}});
  const std::shared_ptr<MapProcess> process = CreateMapProcess();
  EXPECT_EQ(process->MapCount(), 17u) << "the Variziz map keyed to 57 is dropped, the Vevur map stays";
  EXPECT_FALSE(process->HasMap(200));
  EXPECT_TRUE(process->HasMap(210));
  EXPECT_NE(Log().find("[MAPS] a map keyed to world 57 is dropped: that world is served already"), std::string::npos)
      << Log();

  MapProcess empty;
  empty.Register(nullptr);
  empty.Register(std::make_shared<BaseMap>());
  empty.Register(Probe("late", {138, 5}));
  EXPECT_EQ(empty.MapCount(), 0u);
  EXPECT_NE(Log().find("[MAPS] a map with no worlds is refused"), std::string::npos) << Log();
  EXPECT_NE(Log().find("[MAPS] a map with key world 138 is refused"), std::string::npos) << Log();
  // World 5 was the second world of the map refused for its key 138. Making it active shows that
  // none of that map's worlds were kept.
  GetMapManager().WorldActive = 5;
  EXPECT_FALSE(empty.RenderObjectMesh(nullptr, nullptr, 0));
  EXPECT_EQ(empty.CreateMonster(1, 2, 3, 4), nullptr);
}

TEST_F(MapProcessTest, ARecordOfWorld138IsSkippedAndItsClassServesTheNextRecord) {
  // The row of 138 is left out before the map gets its key, so the map is keyed to 200 and
  // accepted. Had 138 become the key, Register would have refused the map, and 200 with it.
  testing::LoadCustomMapRows({{138, 91}, {200, 91}});
  const std::shared_ptr<MapProcess> process = CreateMapProcess();
  ASSERT_TRUE(process->HasMap(200));
  EXPECT_EQ(process->FindMap(200)->Worlds(), (std::vector<int32_t>{200}));
  EXPECT_FALSE(process->HasMap(138));
  EXPECT_NE(Log().find("[MAPS] the custom map record of world 138 is skipped"), std::string::npos) << Log();
}

TEST_F(MapProcessTest, CallsWithoutARegistryAreSafe) {
  g_MapProcess.reset();
  EXPECT_EQ(GetMapProcess(), nullptr);
  GetMapManager().WorldActive = 1;
  GetMapManager().LoadMapAssets();  // asks the registry for world 1's neighbours only when there is one
  g_MapProcess = CreateMapProcess();
  EXPECT_EQ(GetMapProcess(), g_MapProcess.get());
}

// Three probes: "a" and "b" serve the current world 63, "c" another world;
// each forwarder is called with "a" and "b" answering true where they can.
struct WalkCase {
  std::string name;
  std::function<void(MapProcess&)> call;
  std::vector<std::string> handles;  // the hooks a and b answer true to
  std::vector<std::string> calls;
};

class MapProcessWalkTest : public MapProcessTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(MapProcessWalkTest, EachForwarderAsksItsMapsUnderItsRule) {
  const WalkCase& c = GetParam();
  MapProcess process;
  auto other = Probe("c", {64});
  auto first = Probe("a", {63});
  auto second = Probe("b", {62, 63});
  // The three probes get the same list, so where a walk ends shows the forwarder's rule and not a
  // difference between the maps.
  first->handles = second->handles = other->handles = c.handles;
  // "c" is registered first and does not serve 63. It therefore opens the record of a forwarder
  // that asks maps of any world, and is missing from one that keeps to the active world. "b" is
  // keyed to 62, which shows that serving 63 is enough to be asked.
  process.Register(other);
  process.Register(first);
  process.Register(second);
  GetMapManager().WorldActive = 63;
  c.call(process);
  EXPECT_EQ(g_calls, c.calls);
}

const std::vector<std::string> kNone;

// LoadMapAssets, UpdateObject, RenderObjectVisual and RenderObjectMesh ask the maps of the active
// world and stop at the first true; UpdateObject calls a map's ambient sound before its update.
// CreateMonster, UpdateMonsterVisual and PlayMonsterSound ask maps of any world and stop at the
// first true, so "c" ends the walk. RenderMonsterVisual and AttackEffect also ask maps of any
// world, but go on after a true.
INSTANTIATE_TEST_SUITE_P(
    Hooks, MapProcessWalkTest,
    ::testing::Values(
        WalkCase{"LoadMapAssets", [](MapProcess& p) { p.LoadMapAssets(); }, {"LoadAssets"}, {"a:LoadAssets"}},
        WalkCase{"LoadMapAssetsUnhandled", [](MapProcess& p) { p.LoadMapAssets(); }, kNone,
                 {"a:LoadAssets", "b:LoadAssets"}},
        WalkCase{"SetupObject", [](MapProcess& p) { p.SetupObject(nullptr); }, kNone,
                 {"a:SetupObject", "b:SetupObject"}},
        WalkCase{"UpdateObject", [](MapProcess& p) { p.UpdateObject(nullptr); }, {"UpdateObject"},
                 {"a:ObjectAmbientSound", "a:UpdateObject"}},
        WalkCase{"UpdateObjectUnhandled", [](MapProcess& p) { p.UpdateObject(nullptr); }, kNone,
                 {"a:ObjectAmbientSound", "a:UpdateObject", "b:ObjectAmbientSound", "b:UpdateObject"}},
        WalkCase{"RenderObjectVisual", [](MapProcess& p) { p.RenderObjectVisual(nullptr, nullptr); },
                 {"RenderObjectVisual"}, {"a:RenderObjectVisual"}},
        WalkCase{"RenderObjectMesh", [](MapProcess& p) { p.RenderObjectMesh(nullptr, nullptr, 0); },
                 {"RenderObjectMesh"}, {"a:RenderObjectMesh"}},
        WalkCase{"RenderObjectAfter", [](MapProcess& p) { p.RenderObjectAfter(nullptr, nullptr, 0); }, kNone,
                 {"a:RenderObjectAfter", "b:RenderObjectAfter"}},
        WalkCase{"RenderFrontPass", [](MapProcess& p) { p.RenderFrontPass(); }, kNone,
                 {"a:RenderFrontPass", "b:RenderFrontPass"}},
        WalkCase{"CreateMonster", [](MapProcess& p) { p.CreateMonster(1, 2, 3, 4); }, {"CreateMonster"},
                 {"c:CreateMonster"}},
        WalkCase{"CreateMonsterNone", [](MapProcess& p) { p.CreateMonster(1, 2, 3, 4); }, kNone,
                 {"c:CreateMonster", "a:CreateMonster", "b:CreateMonster"}},
        WalkCase{"UpdateMonsterVisual", [](MapProcess& p) { p.UpdateMonsterVisual(nullptr, nullptr); },
                 {"UpdateMonsterVisual"}, {"c:UpdateMonsterVisual"}},
        WalkCase{"UpdateMonsterMove", [](MapProcess& p) { p.UpdateMonsterMove(nullptr, nullptr, nullptr); }, kNone,
                 {"a:UpdateMonsterMove", "b:UpdateMonsterMove"}},
        WalkCase{"RenderMonsterVisual",
                 [](MapProcess& p) { p.RenderMonsterVisual(nullptr, nullptr, nullptr); }, {"RenderMonsterVisual"},
                 {"c:RenderMonsterVisual", "a:RenderMonsterVisual", "b:RenderMonsterVisual"}},
        WalkCase{"AttackEffect", [](MapProcess& p) { p.AttackEffect(nullptr, nullptr, nullptr); }, {"AttackEffect"},
                 {"c:AttackEffect", "a:AttackEffect", "b:AttackEffect"}},
        WalkCase{"MonsterActionStart", [](MapProcess& p) { p.MonsterActionStart(nullptr, nullptr); }, kNone,
                 {"c:MonsterActionStart", "a:MonsterActionStart", "b:MonsterActionStart"}},
        WalkCase{"PlayMonsterSound", [](MapProcess& p) { p.PlayMonsterSound(nullptr); }, {"PlayMonsterSound"},
                 {"c:PlayMonsterSound"}}),
    qx::test::CaseName());

TEST_F(MapProcessTest, AnEmptyEntryMetOnAWalkIsUnlinked) {
  MapProcess process;
  process.Register(Probe("a", {63}));
  // Register refuses null, so the empty entry is put straight into the list.
  process.Maps.push_front(nullptr);
  GetMapManager().WorldActive = 63;
  EXPECT_EQ(NameOf(process.FindMap(63)), "a") << "finding skips it";
  EXPECT_EQ(process.MapCount(), 2u);
  // Finding left the empty entry in place, hence the count of 2. A forwarding walk removes it and
  // still goes on to "a" behind it.
  process.RenderFrontPass();
  EXPECT_EQ(process.MapCount(), 1u);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a:RenderFrontPass"}));
}

}  // namespace
}  // namespace qx::world
