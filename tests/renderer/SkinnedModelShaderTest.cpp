/*
 * Checks, without a GL context, the text rewriting behind the skinned shader variants and the
 * sorting of models into material categories. The source builders take a shader text and return a
 * changed copy, or an empty string when the text lacks the lines they expect, so the tests search
 * the result for exact lines. The material tests fill the process-wide ModelMaterialContext, let
 * ClassifyModelMaterial write into a draw command, and put the context back so that later tests
 * find it unchanged.
 */
#include <gtest/gtest.h>

#include <string>

#include "assets/BMD.h"
#include "renderer/ModelDrawCommand.h"
#include "renderer/SkinnedModelShader.h"

namespace qx::client::graphics {
namespace {

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  // The search resumes one character after a hit, so overlapping matches count too: "aa" is found
  // twice in "aaa".
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(PoseBankSource, MainTextGetsTheBankDeclarationsLookupAndTableLines) {
  const std::string out = BuildPoseBankShaderSource(kSkinnedMainVertexSource);
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(Count(out, "uniform samplerBuffer u_PoseBones;"), 1u);
  EXPECT_EQ(Count(out, "layout(location = 7) in uint aRecord;"), 1u);
  EXPECT_EQ(Count(out, "mat4 bone = u_Bones[idx];"), 0u) << "the bone line is replaced";
  EXPECT_EQ(Count(out, "u_PoseTable + vlRecord * 3 + 1"), 1u) << "body light from the table";
  EXPECT_EQ(Count(out, "u_PoseTable + vlRecord * 3 + 2"), 1u) << "light position from the table";
  // A record takes three texels, so record 2 starts at u_PoseTable + 6. The closing bracket in the
  // pattern keeps the + 1 and + 2 lookups above out of this count.
  EXPECT_EQ(Count(out, "u_PoseTable + vlRecord * 3)"), 1u) << "origin and palette start read once";
}

TEST(PoseBankSource, ShadowTextReadsBonesFromTheBankButKeepsItsOrigin) {
  const std::string out = BuildPoseBankShaderSource(kSkinnedShadowVertexSource);
  ASSERT_FALSE(out.empty());
  EXPECT_NE(out.find("texelFetch(u_PoseBones, vlBase)"), std::string::npos);
  EXPECT_NE(out.find("vec3 o = u_UseInstanceBodyOrigin ? aInstanceBodyOrigin : u_BodyOrigin;"), std::string::npos);
  EXPECT_EQ(Count(out, "u_PoseTable + vlRecord * 3).xyz"), 0u);
}

struct RefusedShaderCase {
  const char* name;
  std::string text;
};

class PoseBankSourceRefused : public ::testing::TestWithParam<RefusedShaderCase> {};

TEST_P(PoseBankSourceRefused, GivesAnEmptyForm) {
  EXPECT_TRUE(BuildPoseBankShaderSource(GetParam().text.c_str()).empty());
}

// The declaration and the bone line must each occur exactly once; a text with none or two of
// either is refused rather than half rewritten.
INSTANTIATE_TEST_SUITE_P(
    Cases, PoseBankSourceRefused,
    ::testing::Values(RefusedShaderCase{"NoBoneLine", "uniform mat4 u_Bones[200];\nvoid main() {}\n"},
                      RefusedShaderCase{"NoDeclaration", "void main() { mat4 bone = u_Bones[idx]; }\n"},
                      RefusedShaderCase{"DeclarationTwice",
                                  "uniform mat4 u_Bones[200];\nuniform mat4 u_Bones[200];\n"
                                  "void main() { mat4 bone = u_Bones[idx]; }\n"},
                      RefusedShaderCase{"BoneLineTwice",
                                  "uniform mat4 u_Bones[200];\n"
                                  "void main() { mat4 bone = u_Bones[idx]; mat4 bone = u_Bones[idx]; }\n"}),
    [](const ::testing::TestParamInfo<RefusedShaderCase>& param) { return std::string(param.param.name); });

// Kept apart from the table because a std::string cannot be built from a null pointer.
TEST(PoseBankSource, NullTextGivesAnEmptyForm) { EXPECT_TRUE(BuildPoseBankShaderSource(nullptr).empty()); }

TEST(PlainSurfaceSource, MainFragmentTextDefinesTheGuardRightAfterItsVersion) {
  const std::string out = BuildPlainSurfaceSource(kSkinnedMainFragmentSource);
  ASSERT_FALSE(out.empty());
  // GLSL wants #version ahead of other directives, and the define has to precede the guards that
  // test it, so it goes directly between them.
  EXPECT_NE(out.find("#version 330 core\n#define PLAIN_SURFACE\n"), std::string::npos);
  EXPECT_EQ(Count(out, "#define PLAIN_SURFACE"), 1u);
  // The classic lines the lighting injection looks for stay, so the texts
  // keep one shape.
  EXPECT_EQ(Count(out, "vec4 color = tex * v_color;"), 1u);
  EXPECT_EQ(Count(out, "FragColor = color;"), 1u);
}

TEST(PlainSurfaceSource, TextWithoutVersionOrGuardsGivesAnEmptyForm) {
  EXPECT_TRUE(BuildPlainSurfaceSource(nullptr).empty());
  EXPECT_TRUE(BuildPlainSurfaceSource("#ifndef PLAIN_SURFACE\n#endif\nvoid main() {}\n").empty());
  EXPECT_TRUE(BuildPlainSurfaceSource(kSkinnedShadowFragmentSource).empty()) << "no guards";
}

}  // namespace
}  // namespace qx::client::graphics

namespace qx::client::graphics {
namespace {

struct MaterialCase {
  const char* name;
  int modelIndex;
  int partLevel;
  bool partOption;
  uint8_t category;
  float glow;
};

class MaterialClassification : public ::testing::TestWithParam<MaterialCase> {};

TEST_P(MaterialClassification, CategoryAndGlowFollowTheModelNumberAndPartLevel) {
  const MaterialCase& c = GetParam();
  assets::BMD model;
  model.ModelIndex = c.modelIndex;
  ModelMaterialContext& context = GetModelMaterialContext();
  const ModelMaterialContext saved = context;
  // The classifier hands these flags on as materialQuality, which is why 5 is expected below.
  context.characterMaterialFlags = 0x5;
  context.partLevel = c.partLevel;
  context.partOption = c.partOption;
  render3d::ModelDrawCommand command;
  command.model = &model;
  ClassifyModelMaterial(command);
  // Restored before the expectations; NothingWithoutTheCharacterFlag sets no context of its own
  // and relies on this.
  context = saved;
  EXPECT_EQ(command.materialCategory, c.category);
  EXPECT_FLOAT_EQ(command.materialGlow, c.glow);
  if (c.category != 0) {
    EXPECT_EQ(command.materialQuality, 5);
    // 1310 gives item 6 and 7449 gives 6145, but 9700 gives 8396, past the limit, so its item is
    // -1 although it has a category.
    const int item = c.modelIndex - 1304;
    EXPECT_EQ(command.materialItem, item <= 8191 ? item : -1) << "item keys stop at 8191";
  } else {
    EXPECT_EQ(command.materialItem, -1);
  }
}

// Level 6 gives no glow and level 15 gives 1, nine levels apart; with the option set, level 3
// already gives one ninth. The first index fits its name: 7463 - 1304 = 6159 = 12 * 512 + 15.
INSTANTIATE_TEST_SUITE_P(
    Cases, MaterialClassification,
    ::testing::Values(MaterialCase{"Group12Index15HasNoCategory", 7463, 0, false, 0, 0.0f},
                      MaterialCase{"Group12OtherIndexIsFive", 7449, 0, false, 5, 0.0f},
                      MaterialCase{"PlayerPartIsOne", 9700, 0, false, 1, 0.0f},
                      MaterialCase{"WeaponLevelSixHasNoGlow", 1310, 6, false, 3, 0.0f},
                      MaterialCase{"WeaponLevelFifteenGlowsFully", 1310, 15, false, 3, 1.0f},
                      MaterialCase{"LevelAboveFifteenIsCapped", 1310, 20, false, 3, 1.0f},
                      MaterialCase{"LevelThreeWithOptionGlowsANinth", 1310, 3, true, 3, 1.0f / 9.0f},
                      MaterialCase{"BelowItemModelsHaveNone", 1200, 15, false, 0, 0.0f}),
    [](const ::testing::TestParamInfo<MaterialCase>& param) { return std::string(param.param.name); });

TEST(MaterialClassificationTest, NothingWithoutTheCharacterFlag) {
  assets::BMD model;
  model.ModelIndex = 9700;
  render3d::ModelDrawCommand command;
  command.model = &model;
  // A stale value, to show that the category is reset even when nothing is classified.
  command.materialCategory = 9;
  ClassifyModelMaterial(command);
  EXPECT_EQ(command.materialCategory, 0);
}

}  // namespace
}  // namespace qx::client::graphics
