// The custom map classes' own drawing, recorded pass by pass: the meshes and
// layers of a few objects of each class, a model's stream mesh and an
// object's hidden mesh put back after the draws that change them, glows that
// stay within their range however long the world has run, and no drawing in
// a world the class does not serve.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "tests/support/RecordingMeshDrawTarget.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/KorvathMountainMap.h"
#include "world/maps/MapManager.h"
#include "world/maps/NixiesLakeMap.h"
#include "world/maps/VarizizMap.h"
#include "world/maps/VevurMap.h"
#include "world/maps/ZivoroduMap.h"
#include "world/maps/ZoneZorathMap.h"

namespace qx::world {
namespace custom_map_meshes_test {

// Each map registers this world and the fixture makes it active; the world test switches to the
// next number, 91, to step outside it.
constexpr int kServedWorld = 90;

// kMesh goes to RenderObjectMesh, whose answer tells whether the class took the drawing over;
// kAfter goes to RenderObjectAfter, from which Draw takes no answer.
enum class Hook { kMesh, kAfter };

// Holds one instance of each map class, one shared model and the recorder. The active world and
// the world clock are process-wide, so the destructor undoes both settings and a test that changes
// them needs no clean-up of its own.
class CustomMapMeshesTest : public ::testing::Test {
 protected:
  // savedTime_ has to take the clock in the initializer list, before the body overwrites it.
  CustomMapMeshesTest() : savedTime_(client::WorldTimeMs) {
    model_.NumMeshs = 8;
    for (BaseMap* map : Maps()) map->AddWorld(kServedWorld);
    GetMapManager().WorldActive = kServedWorld;
    client::WorldTimeMs = 1234.0;
  }
  ~CustomMapMeshesTest() override {
    client::WorldTimeMs = savedTime_;
    GetMapManager().WorldActive = -1;
  }
  std::vector<BaseMap*> Maps() { return {&vevur_, &lake_, &jungle_, &ribbons_, &dust_, &mountain_}; }

  // These values can be traced in the recorded passes: b5 in an expected line is the object's own
  // BlendMesh, while b-2, b0 or b4 was chosen by the hook. A HiddenMesh of -1 hides nothing.
  static void Prepare(OBJECT& o, int type) {
    o.Type = type;
    o.Alpha = 0.9f;
    o.BlendMesh = 5;
    o.BlendMeshLight = 0.75f;
    o.BlendMeshTexCoordU = 0.1f;
    o.BlendMeshTexCoordV = 0.2f;
    o.HiddenMesh = -1;
  }
  // The passes of one hook on an object of the type.
  std::vector<test::RecordedPass> Draw(BaseMap& map, Hook hook, int type, bool* handled = nullptr) {
    // The object lives only for this call, so a test that reads it after the draw must pass its
    // own OBJECT to the overload below.
    OBJECT o;
    Prepare(o, type);
    return Draw(map, hook, o, handled);
  }
  std::vector<test::RecordedPass> Draw(BaseMap& map, Hook hook, OBJECT& o, bool* handled = nullptr) {
    // Clearing first limits the result to this one call, which the checks by index and count rely
    // on.
    target_.passes.clear();
    // Stays false for kAfter, whatever that hook draws.
    bool answer = false;
    if (hook == Hook::kMesh) answer = map.RenderObjectMesh(&o, &model_, 0);
    else map.RenderObjectAfter(&o, &model_, 0);
    if (handled != nullptr) *handled = answer;
    return target_.passes;
  }
  // "mesh <n> f<flags> b<blend>[ t<texture>][ s<stream>]", "body h<hidden> f<flags> b<blend>", "begin", "end".
  static std::vector<std::string> Lines(const std::vector<test::RecordedPass>& passes) {
    // For a body pass the mesh field carries the hidden mesh. Texture -1 and stream mesh 255 mean
    // none and are left out; light and texture offsets are not printed, so tests read them from
    // the passes. Mesh 0 with flags 131200, blend mesh -2 and texture 35521 becomes "mesh 0
    // f131200 b-2 t35521".
    std::vector<std::string> out;
    for (const test::RecordedPass& p : passes) {
      std::string line;
      if (p.kind == test::RecordedPass::kBeginRender) line = "begin";
      else if (p.kind == test::RecordedPass::kEndRender) line = "end";
      else if (p.kind == test::RecordedPass::kBody) line = "body h" + std::to_string(p.mesh);
      else if (p.kind == test::RecordedPass::kMesh) line = "mesh " + std::to_string(p.mesh);
      else continue;
      if (p.kind == test::RecordedPass::kMesh || p.kind == test::RecordedPass::kBody) {
        line += " f" + std::to_string(p.flags) + " b" + std::to_string(p.blendMesh);
        if (p.texture != -1) line += " t" + std::to_string(p.texture);
        if (p.streamMesh != 255) line += " s" + std::to_string(p.streamMesh);
      }
      out.push_back(line);
    }
    return out;
  }

  double savedTime_;
  // Shared by the draws of a test, so a StreamMesh left set by one hook would carry over into the
  // next draw.
  assets::BMD model_;
  test::RecordingMeshDrawTarget target_;
  CGMVevur vevur_;
  CGMNixiesLake lake_;
  CGMVariziz jungle_;
  CGMZivorodu ribbons_;
  CGMZoneZorath dust_;
  CGMKorvathMountain mountain_;
};

TEST_F(CustomMapMeshesTest, ObjectsAreDrawnLayerByLayer) {
  // Switched on only here; the tests that count passes or pick one by index leave it at its
  // default.
  target_.recordStates = true;
  const struct {
    const char* name;
    BaseMap* map;
    Hook hook;
    int type;
    std::vector<std::string> lines;
  } kCases[] = {
      {"lake ice under a chrome layer", &lake_, Hook::kMesh, 50,
       {"mesh 0 f2 b5", "begin", "mesh 0 f131200 b-2 t35521", "end"}},
      {"lake wind glow", &lake_, Hook::kMesh, 44, {"mesh 0 f2 b5", "mesh 0 f66 b0 t35523"}},
      {"dust pillar with streaming top and chrome", &dust_, Hook::kAfter, 36,
       {"begin", "mesh 4 f2 b4 s4", "mesh 3 f2 b5", "mesh 3 f66 b5", "mesh 3 f66 b5", "mesh 3 f131200 b3 t32042",
        "mesh 3 f131200 b3 t32042", "end"}},
      {"jungle tree chrome", &jungle_, Hook::kAfter, 17,
       {"mesh 0 f2 b-2", "begin", "mesh 0 f131200 b0 t32042", "end"}},
      {"jungle vine streaming", &jungle_, Hook::kMesh, 68,
       {"mesh 0 f2 b5 t35524", "mesh 0 f2 b-2 t35523 s0", "mesh 0 f2 b5"}},
      {"mountain lava fall", &mountain_, Hook::kMesh, 72,
       {"mesh 0 f2 b5", "mesh 1 f2 b5", "mesh 2 f2 b5 s2", "mesh 2 f66 b5 s2", "mesh 3 f2 b5 s2"}},
      {"creature and its three scrolling skins", &ribbons_, Hook::kMesh, 11,
       {"body h2 f2 b5", "mesh 2 f2 b-1 s2", "mesh 2 f2 b-2 s2", "mesh 2 f2 b-2 s2"}},
      {"waterfall", &vevur_, Hook::kMesh, 87,
       {"mesh 0 f2 b5", "mesh 1 f2 b5", "mesh 2 f2 b5", "mesh 3 f2 b5", "mesh 3 f66 b5", "mesh 4 f2 b4"}},
      {"lamp glass after", &vevur_, Hook::kAfter, 81,
       {"mesh 2 f2 b2", "mesh 3 f2 b3", "mesh 4 f2 b4", "mesh 6 f2 b6"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Whole lists are compared, so a missing, extra or reordered pass fails too. The lake ice, for
    // example, must draw mesh 0 with blend mesh 5 before the chrome layer draws it again with -2.
    EXPECT_EQ(Lines(Draw(*c.map, c.hook, c.type)), c.lines);
  }
  // Emitters and unlisted types: drawn by nobody here, or left to the built-in drawing.
  bool handled = false;
  EXPECT_TRUE(Draw(vevur_, Hook::kMesh, 9, &handled).empty());
  EXPECT_TRUE(handled) << "an emitter is not drawn at all";
  EXPECT_TRUE(Draw(vevur_, Hook::kMesh, 300, &handled).empty());
  EXPECT_FALSE(handled) << "types above 269 are the built-in drawing's";
  // A low type number can be declined too: the dust class draws nothing for 3 and answers false.
  EXPECT_TRUE(Draw(dust_, Hook::kMesh, 3, &handled).empty());
  EXPECT_FALSE(handled);
}

TEST_F(CustomMapMeshesTest, TheStreamMeshIsSetForItsDrawsAndPutBack) {
  const struct {
    const char* name;
    BaseMap* map;
    Hook hook;
    int type;
    int stream;
  } kCases[] = {
      {"throne (shared model record)", &vevur_, Hook::kMesh, 39, 3}, {"lake arch", &lake_, Hook::kMesh, 36, 1},
      {"creature", &ribbons_, Hook::kMesh, 11, 2},                   {"river", &ribbons_, Hook::kMesh, 37, 0},
      {"sky plane", &dust_, Hook::kMesh, 0, 0},                      {"dust pillar", &dust_, Hook::kAfter, 35, 4},
      {"lava", &mountain_, Hook::kMesh, 16, 1},                      {"vine", &jungle_, Hook::kAfter, 9, 2},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // 255 stands for no stream mesh. It is set for each case because EXPECT goes on after a
    // failure, and a value not put back would spoil the next case.
    model_.StreamMesh = 255;
    const std::vector<test::RecordedPass> passes = Draw(*c.map, c.hook, c.type);
    // Each pass keeps the stream mesh that was set at its draw. The model itself can't show it
    // once the hook has returned, as by then the value is put back.
    EXPECT_TRUE(std::any_of(passes.begin(), passes.end(), [&](const test::RecordedPass& p) {
      return p.streamMesh == c.stream;
    })) << "the streaming draw sees its stream mesh";
    EXPECT_EQ(model_.StreamMesh, 255) << "other objects of the model draw without it";
  }
}

TEST_F(CustomMapMeshesTest, TheThroneScrollsItsStreamingMeshByItsAction) {
  const struct {
    int action;
    float v;
  } kCases[] = {{0, 0.2f}, {1, 0.3f}, {2, 0.1f}};
  for (const auto& c : kCases) {
    OBJECT throne;
    // Prepare leaves BlendMeshTexCoordV at 0.2, so actions 1 and 2 must write 0.3 and 0.1 over it.
    Prepare(throne, 39);
    throne.CurrentAction = static_cast<uint16_t>(c.action);
    const std::vector<test::RecordedPass> passes = Draw(vevur_, Hook::kMesh, throne);
    ASSERT_EQ(passes.size(), 6u);
    EXPECT_EQ(passes.back().mesh, 3);
    EXPECT_FLOAT_EQ(passes.back().v, c.v) << "action " << c.action;
    // The object's offset is not 0, yet the first pass is drawn without it.
    EXPECT_FLOAT_EQ(passes.front().v, 0.0f);
    // Unlike the model's StreamMesh, the offset stays on the object after the draw.
    EXPECT_FLOAT_EQ(throne.BlendMeshTexCoordV, c.v);
  }
}

TEST_F(CustomMapMeshesTest, GlowPassesHideTheirMeshAndLeaveTheObjectsHiddenMeshAsItWas) {
  const struct {
    int type;
    std::vector<std::string> lines;
  } kCases[] = {
      {49, {"body h1 f2 b5", "body h0 f2 b0"}},
      {70, {"body h4 f2 b5", "body h0 f2 b4"}},
      {71, {"body h4 f2 b5", "body h0 f2 b4"}},
  };
  for (const auto& c : kCases) {
    // Starting from -1 alone could not tell a restore from a plain reset to -1; starting from 3
    // does. The expected lines are the same for both, so the hook picks the hidden mesh of each
    // pass itself.
    for (int before : {-1, 3}) {
      OBJECT o;
      Prepare(o, c.type);
      o.HiddenMesh = before;
      EXPECT_EQ(Lines(Draw(mountain_, Hook::kMesh, o)), c.lines) << c.type;
      EXPECT_EQ(o.HiddenMesh, before) << "type " << c.type << " must not leave mesh 0 hidden for later passes";
    }
  }
  OBJECT waterwheel;
  Prepare(waterwheel, 44);
  waterwheel.HiddenMesh = 3;
  Draw(mountain_, Hook::kMesh, waterwheel);
  EXPECT_EQ(waterwheel.HiddenMesh, -1) << "type 44 ends with nothing hidden";
}

TEST_F(CustomMapMeshesTest, TimeDrivenGlowsStayInTheirRangeHoweverLongTheWorldRan) {
  const struct {
    const char* name;
    BaseMap* map;
    Hook hook;
    int type;
    // Index of the measured pass; a pass added or dropped before it in the hook shifts this
    // number.
    size_t pass;
    float low;
    float high;
  } kCases[] = {
      {"orb", &vevur_, Hook::kMesh, 115, 1, 0.5f, 1.0f},
      {"brazier", &vevur_, Hook::kMesh, 138, 3, 0.2f, 0.8f},
      {"crystal", &vevur_, Hook::kMesh, 154, 1, 8.75f, 12.05f},
      {"lamp glass", &vevur_, Hook::kAfter, 75, 2, 0.5f, 1.5f},
      {"ice glow", &lake_, Hook::kMesh, 40, 4, 0.8f, 1.5f},
      {"jungle tree", &jungle_, Hook::kMesh, 48, 2, 0.6f, 1.6f},
      {"jungle ruin", &jungle_, Hook::kAfter, 28, 0, 0.5f, 0.8f},
      {"jungle shrine", &jungle_, Hook::kAfter, 92, 1, 0.6f, 1.4f},
      {"light pool", &ribbons_, Hook::kMesh, 50, 1, 0.3f, 0.7f},
      {"dust torch", &dust_, Hook::kAfter, 23, 0, 0.6f, 1.0f},
      {"dust beacon", &dust_, Hook::kAfter, 142, 0, 0.7f, 1.0f},
      {"mountain glow", &mountain_, Hook::kMesh, 49, 1, 0.2f, 1.0f},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    float lowest = 1e9f;
    float highest = -1e9f;
    // 4.0e9 is beyond the signed 32-bit limit of 2147483647 and 9.0e12 beyond the unsigned one of
    // 4294967295, so a glow that narrows the clock to 32 bits meets times that don't fit.
    for (double start : {1.0e3, 4.0e9, 9.0e12}) {
      // 250 steps of 37 ms reach 9213 ms past each start.
      for (int step = 0; step < 250; ++step) {
        client::WorldTimeMs = start + step * 37.0;
        const std::vector<test::RecordedPass> passes = Draw(*c.map, c.hook, c.type);
        ASSERT_GT(passes.size(), c.pass);
        const float light = passes[c.pass].light;
        EXPECT_GE(light, c.low - 1e-4f) << "at " << client::WorldTimeMs;
        EXPECT_LE(light, c.high + 1e-4f) << "at " << client::WorldTimeMs;
        lowest = std::min(lowest, light);
        highest = std::max(highest, light);
      }
    }
    // A constant light would pass the range checks alone. The crystal runs from 8.75 to 12.05, so
    // its readings, taken over all three starts, must lie more than 1.65 apart.
    EXPECT_GT(highest - lowest, 0.5f * (c.high - c.low)) << "the glow swings over its range";
  }
}

TEST_F(CustomMapMeshesTest, AWorldTheClassDoesNotServeGetsNoDrawingFromIt) {
  const struct {
    BaseMap* map;
    Hook hook;
    int type;
  } kCases[] = {{&vevur_, Hook::kMesh, 10}, {&vevur_, Hook::kAfter, 43}, {&jungle_, Hook::kMesh, 9},
                {&jungle_, Hook::kAfter, 9}};
  for (const auto& c : kCases) {
    bool handled = false;
    GetMapManager().WorldActive = kServedWorld;
    // Drawing in the served world first proves that the type has something to draw; without that,
    // the empty result after the switch would say nothing.
    EXPECT_FALSE(Draw(*c.map, c.hook, c.type, &handled).empty()) << c.type;
    GetMapManager().WorldActive = kServedWorld + 1;
    EXPECT_TRUE(Draw(*c.map, c.hook, c.type, &handled).empty()) << c.type;
    EXPECT_FALSE(handled) << c.type;
  }
  // The loop leaves world 91 active, so these calls run outside the served world too. Had set-up
  // marked the object, HiddenMesh would no longer be Prepare's -1.
  OBJECT emitter;
  Prepare(emitter, 54);
  EXPECT_FALSE(jungle_.SetupObject(&emitter));
  EXPECT_EQ(emitter.HiddenMesh, -1);
  EXPECT_FALSE(jungle_.UpdateObject(&emitter));
}

TEST_F(CustomMapMeshesTest, SetUpMarksTheObjectsAsTheirClassSays) {
  const struct {
    const char* name;
    BaseMap* map;
    int type;
    bool handled;
    int hidden;
    float margin;
    int ownTest;
  } kCases[] = {
      {"emitter", &vevur_, 140, true, -2, 100.0f, 0},
      {"far object", &vevur_, 153, true, -1, -400.0f, 0},
      {"throne", &vevur_, 39, true, -1, 100.0f, 0},
      {"beyond the map's types", &vevur_, 270, false, -1, 100.0f, 0},
      {"lake spire", &lake_, 106, true, -1, 0.05f, 1},
      {"lake type without set-up", &lake_, 200, true, -1, 100.0f, 0},
      {"jungle fall", &jungle_, 57, true, -2, 100.0f, 0},
      {"ribbon fire", &ribbons_, 63, true, -2, 100.0f, 0},
      {"dust cliff", &dust_, 17, true, -1, -400.0f, 1},
      {"dust emitter", &dust_, 79, true, -2, 100.0f, 0},
      {"mountain smoke", &mountain_, 90, true, -2, 100.0f, 0},
      {"mountain rock", &mountain_, 96, true, -1, -400.0f, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    OBJECT o;
    Prepare(o, c.type);
    // A known start value makes a write visible: 100 in the table means set-up left the radius
    // alone, while -400 and 0.05 come from the class.
    o.CullRadius = 100.0f;
    // The answer is independent of the changes: lake type 200 answers true and type 270 false,
    // though both keep the three checked fields as they were.
    EXPECT_EQ(c.map->SetupObject(&o), c.handled);
    EXPECT_EQ(o.HiddenMesh, c.hidden);
    EXPECT_FLOAT_EQ(o.CullRadius, c.margin);
    EXPECT_EQ(o.OwnVisibilityTest, c.ownTest);
  }
  // Ten values are accepted, 0, 300 and so on up to 2700, so forty fresh birds are set up instead
  // of one being pinned. The lower bound is needed because -300 % 300 is 0 as well.
  for (int i = 0; i < 40; ++i) {
    OBJECT bird;
    Prepare(bird, 85);
    ASSERT_TRUE(dust_.SetupObject(&bird));
    EXPECT_EQ(bird.ExtState % 300, 0);
    EXPECT_GE(bird.ExtState, 0);
    EXPECT_LE(bird.ExtState, 2700);
  }
}

}  // namespace custom_map_meshes_test
}  // namespace qx::world
