// The material upload through a recording sink: a repeated identical draw
// sends only the sampler unit and the maps flag, per-frame values go once a
// frame, the light arrays only to lit draws, and nothing reaches a program
// that was never cached.
#include "graphics/postprocess/MaterialUniforms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "graphics/postprocess/MaterialFrame.h"
#include "graphics/postprocess/MaterialRules.h"
#include "platform/GamePathResolver.h"
#include "tests/support/TempGameFolder.h"

namespace qx::client::graphics {
namespace material_uniforms_test {

constexpr const char* kNames[] = {"sMaterial", "sCamera",   "sTime",      "sMaterialMaps", "sMapsReady",
                                  "sLightCount", "sLightPos", "sLightColor", "sLightSpot",   "sLightClassic",
                                  "sSunDir",   "sSunTint",  "sPbrQuality", "sCategory", "sCatA", "sCatB", "sEnvSky", "sEnvGround"};

class RecordingSink final : public IMaterialUniformSink {
 public:
  void SetInt(int32_t location, int) override { sent.push_back(kNames[location]); }
  void SetFloat(int32_t location, float) override { sent.push_back(kNames[location]); }
  void SetVec3(int32_t location, const float*) override { sent.push_back(kNames[location]); }
  void SetVec4Array(int32_t location, int count, const float*) override {
    sent.push_back(std::string(kNames[location]) + "[" + std::to_string(count) + "]");
  }
  int DrainErrors() override {
    if (errors.empty()) return 0;
    const int e = errors.front();
    errors.erase(errors.begin());
    return e;
  }
  std::vector<std::string> sent;
  // What each drain of GL errors finds, in turn.
  std::vector<int> errors;
};

class MaterialUpload : public ::testing::Test {
 protected:
  void SetUp() override {
    ReleasePbrUniformSets();
    GetMaterialFrameState() = MaterialFrameState{};
    CachePbrUniformSet(kProgram, [](uint32_t, const char* name) {
      for (int32_t i = 0; i < static_cast<int32_t>(std::size(kNames)); ++i) {
        if (std::string(kNames[i]) == name) return i;
      }
      return -1;
    });
  }
  void TearDown() override {
    ReleasePbrUniformSets();
    GetMaterialFrameState() = MaterialFrameState{};
  }
  static void NextFrame(int lights) {
    MaterialFrameState& f = GetMaterialFrameState();
    ++f.frameCounter;
    f.active = true;
    f.lights.count = lights;
  }
  std::vector<std::string> Upload(bool lit, uint32_t program = kProgram) {
    RecordingSink sink;
    UploadMaterialTable(program, 0, lit, 0, sink);
    return sink.sent;
  }

  static constexpr uint32_t kProgram = 7;
};

using Sent = std::vector<std::string>;

TEST_F(MaterialUpload, ARepeatedDrawSendsOnlyWhatChanged) {
  NextFrame(2);
  EXPECT_EQ(Upload(true), (Sent{"sMaterialMaps", "sMapsReady", "sMaterial", "sCamera", "sTime", "sSunDir", "sSunTint",
                                "sPbrQuality", "sCategory", "sLightPos[2]", "sLightColor[2]", "sLightSpot[2]",
                                "sLightClassic[2]", "sLightCount"}));
  EXPECT_EQ(Upload(true), (Sent{"sMaterialMaps", "sMapsReady"}));
  // An unlit draw only changes the count; the next lit one puts it back.
  EXPECT_EQ(Upload(false), (Sent{"sMaterialMaps", "sMapsReady", "sLightCount"}));
  EXPECT_EQ(Upload(true), (Sent{"sMaterialMaps", "sMapsReady", "sLightCount"}));
  // A new frame sends the frame's values and arrays again, once.
  NextFrame(2);
  EXPECT_EQ(Upload(true), (Sent{"sMaterialMaps", "sMapsReady", "sCamera", "sTime", "sSunDir", "sSunTint",
                                "sLightPos[2]", "sLightColor[2]", "sLightSpot[2]", "sLightClassic[2]"}));
  EXPECT_EQ(Upload(true), (Sent{"sMaterialMaps", "sMapsReady"}));
}

TEST_F(MaterialUpload, ADrawWithoutLightsOrSurfaceSendsNoCameraNorTime) {
  NextFrame(0);
  EXPECT_EQ(Upload(true), (Sent{"sMaterialMaps", "sMapsReady", "sMaterial", "sPbrQuality", "sCategory", "sLightCount"}));
}

TEST_F(MaterialUpload, OnlyAnErrorOfTheCategoryArraysSwitchesTheShadeByCategoryOff) {
  test::TempGameFolder folder;
  data::ClearPathCache();
  ResetMaterialsTableForTest();
  LoadMaterialsTable();
  NextFrame(0);
  GetMaterialFrameState().materialQuality = 1;
  struct Case {
    std::vector<int> errors;
    bool latched;
  };
  // An error left by earlier GL work is drained first; one raised by the
  // arrays themselves latches.
  for (const Case& c : {Case{{0x502, 0}, false}, Case{{0, 0x501}, true}}) {
    GetMaterialFrameState().pbrLatched = false;
    SetUp();
    NextFrame(0);
    GetMaterialFrameState().materialQuality = 1;
    RecordingSink sink;
    sink.errors = c.errors;
    UploadMaterialTable(kProgram, 0, false, 2, sink);
    EXPECT_EQ(GetMaterialFrameState().pbrLatched, c.latched);
    EXPECT_NE(std::find(sink.sent.begin(), sink.sent.end(), "sCatA[13]"), sink.sent.end());
    EXPECT_NE(std::find(sink.sent.begin(), sink.sent.end(), "sCategory"), sink.sent.end());
    // The arrays go once per table load.
    RecordingSink again;
    UploadMaterialTable(kProgram, 0, false, 2, again);
    EXPECT_EQ(std::find(again.sent.begin(), again.sent.end(), "sCatA[13]"), again.sent.end());
  }
  GetMaterialFrameState().pbrLatched = false;
  ResetMaterialsTableForTest();
  data::ClearPathCache();
}

TEST_F(MaterialUpload, OutsideASetUpFrameTheDrawIsUnlit) {
  GetMaterialFrameState().lights.count = 3;
  const Sent sent = Upload(true);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "sLightPos[3]"), 0);
  EXPECT_TRUE(Upload(true, 99).empty()) << "a program never cached gets nothing";
}

}  // namespace material_uniforms_test
}  // namespace qx::client::graphics
