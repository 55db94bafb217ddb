// The per-draw material choice: surface codes and armour names as tables,
// the chrome/oil/metal pass hints of a mesh over two frames, the armour
// reading on the character path, the bit-exact camera match, and the
// ground's packed tile codes, all through a recording sink.
#include "graphics/postprocess/MaterialBinding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "graphics/TextureNames.h"
#include "graphics/postprocess/MaterialClassification.h"
#include "graphics/postprocess/MaterialFrame.h"
#include "graphics/postprocess/MaterialRules.h"
#include "graphics/postprocess/MaterialUniforms.h"
#include "platform/GamePathResolver.h"
#include "tests/support/TempGameFolder.h"

namespace qx::client::graphics {
namespace material_binding_test {

// Two name classifiers are tested as plain tables; the fixture tests then follow whole draws
// through BindDrawMaterial and BindTerrainMaterials. Texture names, channel counts and item names
// come from replaceable reader functions, and the chosen uniforms land in a recording sink. Mesh
// hints, uniform caches and the frame state are global, so the fixture resets them around each
// test and NextFrame moves them on by one frame. Category numbers and surface codes are separate
// scales: a ground tile carries both.
TEST(SurfaceCodes, TexturePathsGiveTheirCodes) {
  struct Case {
    const char* path;
    int code;
  };
  // The code depends on folder and name together: a rock tile gives 5 in world83, while in World1
  // it gets the ordinary 24 that the ground test below relies on.
  const Case cases[] = {
      {"Data\\World1\\TileGrass01.jpg", 0},        // foliage is left to the classic look
      {"data/object12/stonewall.jpg", 24},         // an ordinary object texture
      {"data/world3x/stonewall.jpg", 0},           // world3x is no numbered folder
      {"data/worlds/stonewall.jpg", 0},            // nor is worlds
      {"data/world/stonewall.jpg", 0},             // nor a bare world
      {"data/myworld2/stonewall.jpg", 0},          // world inside another folder's name
      {"data/world2/lava01.jpg", 0},               // lava and fire stay classic
      {"data/World83/TileWater01.jpg", 4},         // the custom map's ground
      {"data/world83/tilerock06.jpg", 5},
      {"data/world83/tilewood01.jpg", 1},
      {"data/world83/tileground02.jpg", 2},
      {"data/world83/tilesand.jpg", 0},
      {"data/object83/w_r.jpg", 23},               // its foam
      {"data/interface/stonewall.jpg", 0},
      {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ClassifySurfaceTexture(c.path), c.code) << c.path;
}

TEST(ArmourNames, TextureWordsGoFirstThenTheItemName) {
  struct Case {
    const char* item;
    const char* texture;
    int category;
  };
  // The item name counts when the texture has no telling word, and 0 means that neither had one.
  // The blank at the end of a word such as "wind " is what separates Wind Helm, 8, from Windmill,
  // 0.
  const Case cases[] = {
      {"Dragon Armor", "player/robe_01.jpg", 8},     // the texture's robe wins over the item's dragon
      {"", "player/Leather_Belt.jpg", 7},
      {"", "player/steel_upper.jpg", 2},
      {"Pad Armor", "player/armor01.jpg", 8},        // "pad " ends in a blank
      {"Padded", "player/armor01.jpg", 0},
      {"Wind Helm", "player/helm.jpg", 8},
      {"Windmill", "player/helm.jpg", 0},
      {"Bone Boots", "player/boot.jpg", 7},
      {"Dragon Knight Armor", "player/armor.jpg", 2},
      {"", "player/armor.jpg", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClassifyArmourName(c.item, c.texture), c.category) << c.item << " / " << c.texture;
  }
}

// The index in this table is the uniform's location: SetUp hands it out by name, and the sink
// turns it back into the name. A uniform that the binding starts to send therefore needs an entry
// here.
constexpr const char* kNames[] = {"sMaterial",  "sCamera",      "sTime",       "sMaterialMaps", "sMapsReady",
                                  "sLightCount", "sLightPos",   "sLightColor", "sLightSpot",    "sLightClassic",
                                  "sSunDir",     "sSunTint",    "sPbrQuality", "sCategory",     "sCatA",
                                  "sCatB",       "sEnvSky",     "sEnvGround",  "sCharQuality",  "sCharDraw",
                                  "sCharFrame",  "sCharAmbient", "sTerrainMaterials"};

// Remembers the last value sent to each uniform.
class RecordingSink final : public IMaterialUniformSink {
 public:
  // Overwrites the earlier value, so the map shows what the program would hold after several
  // draws.
  void SetInt(int32_t location, int value) override { ints[kNames[location]] = value; }
  void SetFloat(int32_t, float) override {}
  void SetVec3(int32_t location, const float*) override { vectors.push_back(kNames[location]); }
  // The send is logged for any count, but values are kept just for single vectors; the light
  // arrays are of interest by name alone.
  void SetVec4Array(int32_t location, int count, const float* values) override {
    vectors.push_back(kNames[location]);
    if (count == 1) vec4[kNames[location]] = {values[0], values[1], values[2], values[3]};
  }
  // The vector uniforms in the order they were sent.
  std::vector<std::string> vectors;
  // Copies the values, so they can be checked after the binding call has returned.
  void SetIntArray(int32_t location, int count, const int* values) override {
    arrays[kNames[location]].assign(values, values + count);
  }
  std::map<std::string, int> ints;
  std::map<std::string, std::array<float, 4>> vec4;
  std::map<std::string, std::vector<int>> arrays;
};

// Texture numbers of the fixture and their file names and channels.
constexpr int32_t kArmourTexture = 40;     // rules give Metal (armor)
constexpr int32_t kPlainTexture = 41;      // rules give Default
constexpr int32_t kStoneTexture = 42;      // rules give Stone
constexpr int32_t kLeatherTexture = 43;    // Metal by the rules, leather by its name
constexpr int32_t kWingTexture = 44;       // four channels

// Stands in for the texture store. A number without a name gives null, which is how the ground
// test gets a tile with no texture.
const char* FileName(int32_t number) {
  switch (number) {
    case kArmourTexture: return "Data/Player/armor_male01.jpg";
    case kPlainTexture: return "Data/Item/plain01.jpg";
    case kStoneTexture: return "Data/Item/ston_trim.jpg";
    case kLeatherTexture: return "Data/Player/armor_leather01.jpg";
    case kWingTexture: return "Data/Item/wing01.tga";
    default: break;
  }
  if (number == kFirstTerrainTileTexture) return "Data/World1/TileGround01.jpg";
  if (number == kFirstTerrainTileTexture + 1) return "Data/World1/TileRock01.jpg";
  return nullptr;
}

// Three channels for a named texture, four for the wing and 0 for an unknown number, consistent
// with FileName.
int Channels(int32_t number) { return number == kWingTexture ? 4 : (FileName(number) != nullptr ? 3 : 0); }

// Item 9 is the single named item; others, including -1 for no item, give empty text so that the
// texture's name has to decide.
std::string_view ItemName(int item) { return item == 9 ? "Leather Armor" : ""; }

// Replaces the three readers and caches the uniforms of one made-up program, so a draw's material
// can be followed without GL. The previous readers are kept and put back afterwards.
class DrawMaterialChoice : public ::testing::Test {
 protected:
  // Tables and caches are emptied before the new readers are installed, so no answer from an
  // earlier test's names remains. NextFrame comes last because it fills in the active flag,
  // quality levels and light count that the fresh frame state lacks.
  void SetUp() override {
    data::ClearPathCache();
    ResetMaterialsTableForTest();
    LoadMaterialsTable();
    ResetMaterialBindingForTest();
    ReleasePbrUniformSets();
    previousNames_ = SetTextureFileNameReader(&FileName);
    previousChannels_ = SetTextureChannelsReader(&Channels);
    previousItems_ = SetMaterialItemNameReader(&ItemName);
    CachePbrUniformSet(kProgram, [](uint32_t, const char* name) {
      for (int32_t i = 0; i < static_cast<int32_t>(std::size(kNames)); ++i) {
        if (std::string(kNames[i]) == name) return i;
      }
      return -1;
    });
    // In a 4 by 4 matrix, indices 0, 5, 10 and 15 are the diagonal, so both matrices become
    // identity.
    for (int i = 0; i < 16; ++i) projection_[i] = view_[i] = i % 5 == 0 ? 1.0f : 0.0f;
    MaterialFrameState& f = GetMaterialFrameState();
    f = MaterialFrameState{};
    // Copied byte for byte, since a draw is accepted only if its matrices equal the frame's bit
    // for bit.
    std::memcpy(f.projection.data(), projection_, sizeof(projection_));
    std::memcpy(f.view.data(), view_, sizeof(view_));
    NextFrame();
  }
  // The readers go back first; the rest is cleared so that hints, cached uniforms and the loaded
  // table do not reach another test.
  void TearDown() override {
    SetTextureFileNameReader(previousNames_);
    SetTextureChannelsReader(previousChannels_);
    SetMaterialItemNameReader(previousItems_);
    ResetMaterialBindingForTest();
    ReleasePbrUniformSets();
    GetMaterialFrameState() = MaterialFrameState{};
    ResetMaterialsTableForTest();
    data::ClearPathCache();
  }
  // Starts a frame as the bindings see it: the new counter lets per-frame uniforms go out again,
  // and rotating the hints turns this frame's into last frame's and drops the older ones.
  static void NextFrame() {
    MaterialFrameState& f = GetMaterialFrameState();
    ++f.frameCounter;
    RotateMeshHints();
    f.active = true;
    f.materialQuality = 2;
    f.characterLevel = 2;
    f.lights.count = 1;
  }
  // A draw that passes the checks for surface and material, for a test to alter in one respect. It
  // points at the fixture's matrices, so it must not outlive the fixture.
  DrawMaterialInputs Draw(int32_t texture) const {
    DrawMaterialInputs d;
    d.texture = texture;
    d.surfaceAllowed = true;
    d.pbrAllowed = true;
    d.projection = projection_;
    d.view = view_;
    return d;
  }
  // The category and light count the draw leaves in the program.
  RecordingSink Bind(const DrawMaterialInputs& draw) {
    BindDrawMaterial(kProgram, draw, sink_);
    return sink_;
  }

  static constexpr uint32_t kProgram = 11;
  static constexpr int kDefault = 1, kMetal = 2, kStone = 3, kLeather = 7;
  float projection_[16] = {};
  float view_[16] = {};
  RecordingSink sink_;
  TextureFileNameReader previousNames_ = nullptr;
  TextureChannelsReader previousChannels_ = nullptr;
  MaterialItemNameReader previousItems_ = nullptr;
  test::TempGameFolder folder_;
};

TEST_F(DrawMaterialChoice, AMetalPassTurnsItsMeshMetalInThisAndTheNextFrameOnly) {
  DrawMaterialInputs plain = Draw(kPlainTexture);
  plain.model = 300;
  plain.mesh = 2;
  // Drawn before any pass, this gives the category of the texture alone and shows that the later
  // metal comes from the hint.
  EXPECT_EQ(Bind(plain).ints["sCategory"], kDefault);
  DrawMaterialInputs pass = plain;
  // The hint is stored for model 300, mesh 2 while this pass is bound, so a plain draw of the same
  // mesh made earlier in the frame did not see it.
  pass.passKind = 111;  // the metal pass, clamped
  EXPECT_EQ(Bind(pass).ints["sCategory"], 0) << "the pass itself gets no category";
  EXPECT_EQ(Bind(plain).ints["sCategory"], kMetal);
  DrawMaterialInputs otherMesh = plain;
  otherMesh.mesh = 3;
  // Same model and texture but mesh 3: the hint belongs to the mesh, not to the whole model.
  EXPECT_EQ(Bind(otherMesh).ints["sCategory"], kDefault);
  NextFrame();
  EXPECT_EQ(Bind(plain).ints["sCategory"], kMetal) << "last frame's hint";
  NextFrame();
  // No pass was drawn since the first frame, so the second rotation discards the hint. A pass in
  // every frame would keep it alive.
  EXPECT_EQ(Bind(plain).ints["sCategory"], kDefault) << "two frames on, the hint is gone";
}

TEST_F(DrawMaterialChoice, ArmourReadsItsNameOnlyWhereTheRulesGaveDefaultOrMetal) {
  struct Case {
    int32_t texture;
    int32_t item;
    int category;
  };
  // The first and last rows share item 9, yet the stone texture ignores it: a definite category
  // from the rules outranks the item's name.
  const Case cases[] = {
      {kArmourTexture, 9, kLeather},   // Metal by the rules, leather by the item
      {kArmourTexture, -1, kMetal},    // no item name, nothing in the texture's name
      {kLeatherTexture, -1, kLeather}, // no item name: the texture says leather
      {kStoneTexture, 9, kStone},      // Stone keeps Stone
  };
  for (const Case& c : cases) {
    DrawMaterialInputs d = Draw(c.texture);
    d.partKind = 2;
    d.drawFlags = 1;
    d.item = c.item;
    d.model = 5000;
    const RecordingSink sent = Bind(d);
    EXPECT_EQ(sent.ints.at("sCategory"), c.category) << c.texture << " / " << c.item;
    // The first component of the character vector carries the part kind.
    EXPECT_EQ(sent.vec4.at("sCharDraw")[0], 2.0f);
  }
  // Part kind 2 is counted in slot 1, and all four draws fall in the same frame.
  EXPECT_EQ(GetMaterialFrameState().counts.parts[1], 4u);
}

TEST_F(DrawMaterialChoice, AFourChannelWingGetsTheAlphaBitInItsCharacterVector) {
  DrawMaterialInputs d = Draw(kWingTexture);
  d.partKind = 5;
  d.drawFlags = 1;
  d.value1 = 1.5f;
  d.value2 = 0.25f;
  // Part kind 5, then the flags 1 + 8 = 9, where 8 is the alpha bit added for four channels, then
  // the two values unchanged.
  const std::array<float, 4> want{5.0f, 9.0f, 1.5f, 0.25f};
  EXPECT_EQ(Bind(d).vec4.at("sCharDraw"), want);
  // Not a character draw: the vector goes back to zero.
  d.drawFlags = 0;
  EXPECT_EQ(Bind(d).vec4.at("sCharDraw"), (std::array<float, 4>{}));
}

TEST_F(DrawMaterialChoice, TheCharacterFrameGoesOncePerFrameAndTheDrawVectorOnChange) {
  // The sink keeps its log for the whole test, so the counts below are running totals and not
  // sends per draw.
  const auto count = [](const std::vector<std::string>& sent, const std::string& name) {
    return std::count(sent.begin(), sent.end(), name);
  };
  DrawMaterialInputs d = Draw(kArmourTexture);
  d.partKind = 3;
  d.drawFlags = 1;
  Bind(d);
  EXPECT_EQ(count(sink_.vectors, "sCharFrame"), 1);
  EXPECT_EQ(count(sink_.vectors, "sCharAmbient"), 1);
  EXPECT_EQ(count(sink_.vectors, "sCharDraw"), 1);
  Bind(d);
  EXPECT_EQ(count(sink_.vectors, "sCharDraw"), 1) << "the same vector again sends nothing";
  d.value2 = 0.5f;
  Bind(d);
  EXPECT_EQ(count(sink_.vectors, "sCharDraw"), 2);
  EXPECT_EQ(count(sink_.vectors, "sCharFrame"), 1) << "once a frame";
  NextFrame();
  Bind(d);
  EXPECT_EQ(count(sink_.vectors, "sCharFrame"), 2);
  // The character vector did not change, so a new frame alone does not send it again: its memory
  // spans frames, unlike that of the frame uniforms.
  EXPECT_EQ(count(sink_.vectors, "sCharDraw"), 2);
}

TEST_F(DrawMaterialChoice, ADrawWhoseProjectionDiffersInOneBitGetsNothing) {
  float other[16];
  std::memcpy(other, projection_, sizeof(other));
  uint32_t bits = 0;
  std::memcpy(&bits, &other[5], sizeof(bits));
  // Flips the lowest bit of 1.0, giving about 1.00000012. A comparison with a tolerance would
  // still accept this matrix.
  bits ^= 1u;
  std::memcpy(&other[5], &bits, sizeof(bits));
  DrawMaterialInputs d = Draw(kArmourTexture);
  // The matching draw goes first and leaves a light count of 1. The 0 afterwards proves that the
  // refused draw resets the uniform instead of leaving the old value in the program.
  EXPECT_EQ(Bind(d).ints["sLightCount"], 1);
  d.projection = other;
  const RecordingSink sent = Bind(d);
  EXPECT_EQ(sent.ints.at("sCategory"), 0);
  EXPECT_EQ(sent.ints.at("sLightCount"), 0);
  EXPECT_EQ(sent.ints.at("sMaterial"), 0);
}

TEST_F(DrawMaterialChoice, TheGroundPacksItsTileCodesAndCountsItsBindings) {
  // The fixture leaves the surface path unset; it is switched on here so that the ground gets
  // surface codes as well as categories.
  GetMaterialFrameState().surfacePath = true;
  BindTerrainMaterials(kProgram, projection_, view_, sink_);
  EXPECT_EQ(sink_.ints["sMaterial"], 1) << "the surface switch";
  ASSERT_EQ(sink_.arrays["sTerrainMaterials"].size(), 64u);
  // A numbered world's ground tile: surface 24 and the rock rule's Stone.
  EXPECT_EQ(sink_.arrays["sTerrainMaterials"][1], 24 + 256 * kStone);
  EXPECT_EQ(sink_.arrays["sTerrainMaterials"][2], 0) << "no texture there";
  EXPECT_TRUE(GetMaterialFrameState().terrainSeen);
  // Counted per binding and not per tile: two tiles have textures, but the ground was bound once.
  EXPECT_EQ(GetMaterialFrameState().counts.terrainSurface, 1u);
  EXPECT_EQ(GetMaterialFrameState().counts.terrainPbr, 1u);
  EXPECT_TRUE(IsSurfaceTerrainTexture(kFirstTerrainTileTexture + 1));
  EXPECT_FALSE(IsSurfaceTerrainTexture(kStoneTexture)) << "not a ground tile";
}

}  // namespace material_binding_test
}  // namespace qx::client::graphics
