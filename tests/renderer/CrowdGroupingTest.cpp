/*
 * Checks how model draw commands are put into crowd groups, ordered inside them and cut into runs
 * that one instanced call can draw. Commands start from a plain opaque draw that each test alters
 * field by field, and they carry an id, so an expected order is written as a list of ids.
 * Parameterized tables cover grouping, run limits, sharing and key order. The ordering tests run
 * over several switch settings and compare against a stable sort with the grouped comparator.
 * Packed keys are checked separately, word by word, against the comparators they must agree with.
 */
#include "renderer/CrowdGrouping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "assets/BMD.h"
#include "platform/Random.h"
#include "tests/support/TestCaseName.h"

namespace qx::client::graphics::render3d {
namespace {

using Kind = ModelRenderStateKind;

// A model whose GPU mesh records carry the given textures and palette sizes.
std::unique_ptr<assets::BMD> MakeModel(std::initializer_list<std::pair<int16_t, size_t>> meshes) {
  // Only the texture and the palette size are set; the bones themselves stay default-constructed,
  // since just their number matters here. The reference from emplace_back may dangle after the
  // next emplace_back, so it is used only within its own iteration.
  auto model = std::make_unique<assets::BMD>();
  for (const auto& [texture, palette] : meshes) {
    assets::ModelGpuMesh& mesh = model->GpuMeshes.emplace_back();
    mesh.Texture = texture;
    mesh.Bones.resize(palette);
  }
  return model;
}

// Returns the same object on every call, so commands built at different times compare equal by
// model address. Its three meshes have textures 10, 11 and 12 and palettes of 100, 64 and 0 bones;
// the glow cases depend on mesh 0 having texture 10.
assets::BMD& ModelA() {
  // Never destroyed: the services a model releases into may be gone at exit.
  static assets::BMD* const model = MakeModel({{10, 100}, {11, 64}, {12, 0}}).release();
  return *model;
}
// Has the same meshes as ModelA at another address. Tests use the pair to show that models are
// told apart by identity and not by content.
assets::BMD& ModelB() {
  // Never destroyed: the services a model releases into may be gone at exit.
  static assets::BMD* const model = MakeModel({{10, 100}, {11, 64}, {12, 0}}).release();
  return *model;
}

// The y of the body origin is never compared by the rules, so tests use it
// as the identity of a command.
int IdOf(const ModelDrawCommand& c) { return static_cast<int>(c.bodyOrigin[1]); }

// Reads the ids in list order, so a sorted list can be compared with a literal such as {2, 5, 3}.
// It must be called after the sort, because the ids travel with the commands.
std::vector<int> Ids(const std::vector<ModelDrawCommand>& list) {
  std::vector<int> ids;
  for (const auto& c : list) ids.push_back(IdOf(c));
  return ids;
}

// An opaque textured draw of model A.
ModelDrawCommand Plain(int id, float x = 0.0f) {
  // Fields not set below keep their defaults, and the expectations rely on those too. Adding a
  // default that affects grouping or ordering would therefore move many tests at once.
  ModelDrawCommand c;
  c.renderStateValid = 1;
  c.renderState.kind = Kind::Texture;
  c.renderState.texture = -1;
  c.model = &ModelA();
  c.mesh = 0;
  // A nonzero bone count matters once this command is turned into a shadow: with 0 bones it would
  // fall into the Other group.
  c.boneCount = 20;
  // Index 3 is the alpha of the body light. A shadow needs it above 0.99, so 1.0 lets Shadow()
  // build on this command without touching it.
  c.bodyLight[3] = 1.0f;
  c.bodyOrigin[0] = x;
  // The id is stored as a float and read back with a cast. Small integers are exact in a float, so
  // the round trip loses nothing for the few hundred ids used here.
  c.bodyOrigin[1] = static_cast<float>(id);
  return c;
}

// Changes the kind alone, so blend, depth and additive state remain those of the plain draw. That
// is why a Chrome command made here counts as opaque.
ModelDrawCommand WithKind(int id, Kind kind) {
  ModelDrawCommand c = Plain(id);
  c.renderState.kind = kind;
  return c;
}

// Keeps the Texture kind and only raises the additive flag; the group then depends on the
// crowdAdditive switch being on.
ModelDrawCommand Additive(int id) {
  ModelDrawCommand c = Plain(id);
  c.renderState.additive = 1;
  return c;
}

// Meets all the conditions for the Shadow group: the kind, a body origin in use, bones, and full
// light alpha. The group cases remove these one at a time to show that each is required.
ModelDrawCommand Shadow(int id) {
  ModelDrawCommand c = WithKind(id, Kind::Shadow);
  c.useBodyOrigin = 1;
  return c;
}

// One setting of the two switches that choose how the sort is carried out. The resulting order
// must not depend on it.
struct SortPath {
  const char* name;
  bool sortKeys;
  bool sortSplit;
};

// The positions matter: element 0 is the keyed path that other tests take by index, and element 2
// is the direct path that the NaN test compares it with.
const SortPath kPaths[] = {{"KeysSplit", true, true}, {"KeysWhole", true, false}, {"Direct", false, false}};

// Sets only the sort path and pose instancing. The crowd switches keep their defaults, so commands
// fall into the same groups on every path.
CrowdSortSwitches SwitchesFor(const SortPath& path, bool poseInstancing = true) {
  CrowdSortSwitches s;
  s.sortKeys = path.sortKeys;
  s.sortSplit = path.sortSplit;
  s.poseInstancing = poseInstancing;
  return s;
}

// ---------------------------------------------------------------------------
// Groups

struct GroupCase {
  const char* name;
  // The command under test, held by value, so a case stays valid after the local command it was
  // built from is gone.
  ModelDrawCommand command;
  CrowdSortSwitches switches;
  CrowdGroup group;
};

// Turns off one switch, chosen by pointer to member, and leaves the others at their defaults. A
// case can then show that this switch alone changes the group.
CrowdSortSwitches Without(bool CrowdSortSwitches::*field) {
  CrowdSortSwitches s;
  s.*field = false;
  return s;
}

// Most cases differ from a plain, additive or shadow command in one field or one switch, so a
// failing name points to the condition concerned. Empty braces in the third place mean default
// switches.
std::vector<GroupCase> GroupCases() {
  std::vector<GroupCase> cases;
  cases.push_back({"PlainTextureIsOpaque", Plain(0), {}, CrowdGroup::Opaque});
  cases.push_back({"ChromeWithoutAdditiveIsOpaque", WithKind(0, Kind::Chrome), {}, CrowdGroup::Opaque});
  cases.push_back({"ColorIsOther", WithKind(0, Kind::Color), {}, CrowdGroup::Other});
  cases.push_back({"UnknownKindIsOther", WithKind(0, Kind::Unknown), {}, CrowdGroup::Other});
  // The kind is still Texture, which would be opaque. Clearing the valid flag alone must send the
  // command to Other, whatever the rest of the state says.
  ModelDrawCommand invalid = Plain(0);
  invalid.renderStateValid = 0;
  cases.push_back({"InvalidStateIsOther", invalid, {}, CrowdGroup::Other});
  cases.push_back({"AdditiveTextureIsAdditive", Additive(0), {}, CrowdGroup::Additive});
  cases.push_back({"AdditiveWithCrowdAdditiveOffIsOther", Additive(0), Without(&CrowdSortSwitches::crowdAdditive),
                   CrowdGroup::Other});
  cases.push_back({"BrightIsAdditive", WithKind(0, Kind::Bright), {}, CrowdGroup::Additive});
  cases.push_back({"BrightWithoutCrowdInstancingIsOther", WithKind(0, Kind::Bright),
                   Without(&CrowdSortSwitches::crowdInstancing), CrowdGroup::Other});
  // Chrome3 appears twice with different results. With an additive blend class it is Additive;
  // with the default blend class it passes the opaque test, which comes first, and is Opaque.
  ModelDrawCommand blendedChrome = WithKind(0, Kind::Chrome3);
  blendedChrome.renderState.blendClass = kBlendAdditive;
  cases.push_back({"AdditiveChromeKindBlendingIsAdditive", blendedChrome, {}, CrowdGroup::Additive});
  cases.push_back({"OpaqueTestComesBeforeAdditiveChromeKind", WithKind(0, Kind::Chrome3), {}, CrowdGroup::Opaque});
  ModelDrawCommand glow = Plain(0);
  glow.blendMesh = 10;  // the texture of mesh 0
  cases.push_back({"GlowMeshTextureIsAdditive", glow, {}, CrowdGroup::Additive});
  ModelDrawCommand wholeGlow = Plain(0);
  // A blendMesh of -2 makes the whole model glow, so no mesh texture has to match. A value of 10
  // works only through the texture of mesh 0.
  wholeGlow.blendMesh = -2;
  cases.push_back({"WholeModelGlowIsAdditive", wholeGlow, {}, CrowdGroup::Additive});
  // Being additive is not enough: without a depth test the command must keep its place among the
  // Other commands.
  ModelDrawCommand noDepth = Additive(0);
  noDepth.renderState.depthTestOff = 1;
  cases.push_back({"AdditiveWithDepthTestOffIsOther", noDepth, {}, CrowdGroup::Other});
  // An opaque command has to write depth. Without it the command goes to Other, even though its
  // kind is Texture and it is not additive.
  ModelDrawCommand noWrite = Plain(0);
  noWrite.renderState.depthWrite = 0;
  cases.push_back({"TextureWithoutDepthWriteIsOther", noWrite, {}, CrowdGroup::Other});
  cases.push_back({"FullShadowIsShadow", Shadow(0), {}, CrowdGroup::Shadow});
  cases.push_back({"ShadowWithCrowdShadowOffIsOther", Shadow(0), Without(&CrowdSortSwitches::crowdShadow),
                   CrowdGroup::Other});
  ModelDrawCommand faint = Shadow(0);
  // The bound is exclusive: 0.99 is just too low, while the 1.0 set by Plain passes.
  faint.bodyLight[3] = 0.99f;
  cases.push_back({"ShadowWithAlphaNotAboveNinetyNineIsOther", faint, {}, CrowdGroup::Other});
  ModelDrawCommand boneless = Shadow(0);
  boneless.boneCount = 0;
  cases.push_back({"ShadowWithoutBonesIsOther", boneless, {}, CrowdGroup::Other});
  ModelDrawCommand anchored = Shadow(0);
  anchored.useBodyOrigin = 0;
  cases.push_back({"ShadowWithoutBodyOriginIsOther", anchored, {}, CrowdGroup::Other});
  return cases;
}

class CrowdGroupTest : public ::testing::TestWithParam<GroupCase> {};

// Checks the group and the candidate test together, because both read the same command and
// switches and must not drift apart.
TEST_P(CrowdGroupTest, CommandJoinsItsGroup) {
  EXPECT_EQ(CrowdGroupOf(GetParam().command, GetParam().switches), GetParam().group);
  // Only Opaque and Additive commands may start an instanced run. Shadows have a group of their
  // own but are not candidates.
  const bool candidate = GetParam().group == CrowdGroup::Opaque || GetParam().group == CrowdGroup::Additive;
  EXPECT_EQ(IsCrowdCandidate(GetParam().command, GetParam().switches), candidate);
}

INSTANTIATE_TEST_SUITE_P(CrowdGrouping, CrowdGroupTest, ::testing::ValuesIn(GroupCases()), qx::test::CaseName());

// The filter is narrower than the Opaque group: a Chrome command is grouped as opaque and is still
// dropped. With the filter flag off, not even an additive command is dropped.
TEST(CrowdGrouping, ReducedEffectsFilterDropsAllButPlainOpaqueTexture) {
  EXPECT_FALSE(IsFilteredByReducedEffects(Additive(0), false)) << "filter off";
  EXPECT_FALSE(IsFilteredByReducedEffects(Plain(0), true));
  EXPECT_TRUE(IsFilteredByReducedEffects(Additive(0), true));
  EXPECT_TRUE(IsFilteredByReducedEffects(WithKind(0, Kind::Chrome), true));
  // A light-map blend class is enough to drop the command, although its kind is Texture and its
  // additive flag is clear.
  ModelDrawCommand lightMapBlend = Plain(0);
  lightMapBlend.renderState.blendClass = kBlendLightMap;
  EXPECT_TRUE(IsFilteredByReducedEffects(lightMapBlend, true));
  ModelDrawCommand invalid = Additive(0);
  invalid.renderStateValid = 0;
  EXPECT_FALSE(IsFilteredByReducedEffects(invalid, true)) << "invalid commands are not filtered";
}

// ---------------------------------------------------------------------------
// Run limit

struct RunLimitCase {
  const char* name;
  // Number of bones in the model's single mesh, which is what the limit is computed from. The
  // command's own boneCount stays at 20 in all the cases.
  size_t palette;
  uint32_t limit;
};

class MaxRunInstancesTest : public ::testing::TestWithParam<RunLimitCase> {};

TEST_P(MaxRunInstancesTest, LimitFollowsThePaletteSize) {
  // The command holds a raw pointer, so this owner has to live until MaxRunInstances has returned.
  const auto model = MakeModel({{0, GetParam().palette}});
  ModelDrawCommand c = Plain(0);
  c.model = model.get();
  EXPECT_EQ(MaxRunInstances(c), GetParam().limit);
}

// The numbers fit 65536 divided by four times the palette, rounded down and kept within 2 to 256.
// Palette 100 gives 65536 / 400 = 163, 64 gives exactly 256, 60 gives 273 and is capped, and 8193
// gives 65536 / 32772 = 1, raised to 2. A palette of 0 has nothing to divide by and gets the upper
// limit.
INSTANTIATE_TEST_SUITE_P(CrowdGrouping, MaxRunInstancesTest,
                         ::testing::Values(RunLimitCase{"Palette100Gives163", 100, 163},
                                           RunLimitCase{"Palette64FillsExactly256", 64, 256},
                                           RunLimitCase{"Palette60CappedAt256", 60, 256},
                                           RunLimitCase{"Palette8193FloorsAtTwo", 8193, 2},
                                           RunLimitCase{"NoPaletteGives256", 0, 256}),
                         qx::test::CaseName());

TEST(CrowdGrouping, RunLimitWithoutModelOrMeshIs256) {
  ModelDrawCommand c = Plain(0);
  // The model has meshes 0 to 2, so 3 is the first index past the end. A negative index and a
  // missing model must give the same default of 256 without any mesh being read.
  c.mesh = 3;
  EXPECT_EQ(MaxRunInstances(c), 256u);
  c.mesh = -1;
  EXPECT_EQ(MaxRunInstances(c), 256u);
  c.model = nullptr;
  EXPECT_EQ(MaxRunInstances(c), 256u);
}

// ---------------------------------------------------------------------------
// Sharing one instanced call

struct ShareCase {
  const char* name;
  // Changes the pair or the switches before the check. A plain function pointer is enough because
  // the lambdas in the table capture nothing.
  void (*change)(ModelDrawCommand& a, ModelDrawCommand& b, CrowdSortSwitches& s);
  bool shares;
};

class CanShareInstancesTest : public ::testing::TestWithParam<ShareCase> {};

// The two commands have different ids, hence different body origin y, so even the unchanged pair
// already proves that the origin is not compared.
TEST_P(CanShareInstancesTest, PairSharesOnlyWhenTheCallCannotTellThemApart) {
  ModelDrawCommand a = Plain(0);
  ModelDrawCommand b = Plain(1);
  // Both get the same nonzero hash. Zero would mean an unhashed pose, which never counts as equal
  // when pose instancing is off.
  a.poseHash = b.poseHash = 5;
  CrowdSortSwitches switches;
  GetParam().change(a, b, switches);
  EXPECT_EQ(CanShareInstances(a, b, switches), GetParam().shares);
}

// The cases separate three kinds of field: those passed per instance, which may differ; those that
// hold for the whole call, which must match; and those that matter only under a switch or flag,
// such as matrices, lights and poses.
INSTANTIATE_TEST_SUITE_P(
    CrowdGrouping, CanShareInstancesTest,
    ::testing::Values(
        ShareCase{"EqualOpaquePairShares", [](ModelDrawCommand&, ModelDrawCommand&, CrowdSortSwitches&) {}, true},
        ShareCase{"BodyOriginIsPerInstance",
                  [](ModelDrawCommand&, ModelDrawCommand& b, CrowdSortSwitches&) { b.bodyOrigin[0] = 40.0f; }, true},
        ShareCase{"SpareIntIsNotCompared",
                  [](ModelDrawCommand&, ModelDrawCommand& b, CrowdSortSwitches&) { b.spareInt = 3; }, true},
        ShareCase{"OtherMeshDoesNotShare",
                  [](ModelDrawCommand&, ModelDrawCommand& b, CrowdSortSwitches&) { b.mesh = 1; }, false},
        ShareCase{"OtherWaveDoesNotShare",
                  [](ModelDrawCommand&, ModelDrawCommand& b, CrowdSortSwitches&) { b.wave2 = 0.5f; }, false},
        ShareCase{"OtherBoneCountDoesNotShare",
                  [](ModelDrawCommand&, ModelDrawCommand& b, CrowdSortSwitches&) { b.boneCount = 30; }, false},
        ShareCase{"OtherRenderStateFieldDoesNotShare",
                  [](ModelDrawCommand&, ModelDrawCommand& b, CrowdSortSwitches&) { b.renderState.lit = 1; }, false},
        ShareCase{"SignedZeroAlphaIsEqualAsFloat",
                  [](ModelDrawCommand& a, ModelDrawCommand& b, CrowdSortSwitches&) {
                    // Alpha is compared as a float, where 0.0 and -0.0 are equal. A bytewise
                    // comparison would split this pair for no visible difference.
                    a.alpha = 0.0f;
                    b.alpha = -0.0f;
                  },
                  true},
        ShareCase{"MatricesIgnoredWithoutHasMatrices",
                  [](ModelDrawCommand&, ModelDrawCommand& b, CrowdSortSwitches&) { b.view[3] = 2.0f; }, true},
        ShareCase{"SignedZeroInMatrixDiffersAsWord",
                  [](ModelDrawCommand& a, ModelDrawCommand& b, CrowdSortSwitches&) {
                    // Both flags are set so that they match and the matrices become part of the
                    // comparison. The only difference left is the sign bit of one zero, which a
                    // float comparison would miss and a comparison of words finds.
                    a.hasMatrices = b.hasMatrices = 1;
                    b.projection[5] = -0.0f;
                  },
                  false},
        ShareCase{"BodyLightMustMatchWithoutInstanceLights",
                  [](ModelDrawCommand&, ModelDrawCommand& b, CrowdSortSwitches&) { b.bodyLight[0] = 0.3f; }, false},
        ShareCase{"BodyLightIsPerInstanceWithInstanceLights",
                  [](ModelDrawCommand&, ModelDrawCommand& b, CrowdSortSwitches& s) {
                    // The same difference in light prevents sharing in the case before. Here each
                    // instance carries its own light, so the call no longer needs one common
                    // value.
                    b.bodyLight[0] = 0.3f;
                    s.hasInstanceLight = true;
                  },
                  true},
        ShareCase{"InstanceLightsNeedCrowdInstancing",
                  [](ModelDrawCommand&, ModelDrawCommand& b, CrowdSortSwitches& s) {
                    // Instance lights count only while crowdInstancing is on. With it off, the
                    // light position belongs to the whole call again and must match.
                    b.lightPosition[1] = 0.3f;
                    s.hasInstanceLight = true;
                    s.crowdInstancing = false;
                  },
                  false},
        ShareCase{"DifferentPosesShareUnderPoseInstancing",
                  [](ModelDrawCommand&, ModelDrawCommand& b, CrowdSortSwitches&) { b.poseHash = 6; }, true},
        ShareCase{"DifferentPosesDoNotShareWithoutPoseInstancing",
                  [](ModelDrawCommand&, ModelDrawCommand& b, CrowdSortSwitches& s) {
                    // Without pose instancing all instances draw one pose, so hashes 5 and 6
                    // cannot go together.
                    b.poseHash = 6;
                    s.poseInstancing = false;
                  },
                  false},
        ShareCase{"UnhashedPosesDoNotShareWithoutPoseInstancing",
                  [](ModelDrawCommand& a, ModelDrawCommand& b, CrowdSortSwitches& s) {
                    // Equal zeros say only that neither pose was hashed, not that the poses are
                    // the same, so they must not be taken as a match.
                    a.poseHash = b.poseHash = 0;
                    s.poseInstancing = false;
                  },
                  false},
        // A member is told from the lead by what decides membership alone.
        ShareCase{"InvalidStateDoesNotShare",
                  [](ModelDrawCommand&, ModelDrawCommand& b, CrowdSortSwitches&) { b.renderStateValid = 0; }, false},
        ShareCase{"GlowMeshDoesNotShare",
                  [](ModelDrawCommand&, ModelDrawCommand& b, CrowdSortSwitches&) { b.blendMesh = 10; }, false},
        ShareCase{"OtherModelOfTheSameMeshesDoesNotShare",
                  [](ModelDrawCommand&, ModelDrawCommand& b, CrowdSortSwitches&) { b.model = &ModelB(); }, false},
        ShareCase{"ColorPairDoesNotShare",
                  [](ModelDrawCommand& a, ModelDrawCommand& b, CrowdSortSwitches&) {
                    // The two commands are equal in every field that decides sharing, yet Color
                    // belongs to the Other group, whose commands are not instanced.
                    a.renderState.kind = b.renderState.kind = Kind::Color;
                  },
                  false},
        ShareCase{"AdditivePairShares",
                  [](ModelDrawCommand& a, ModelDrawCommand& b, CrowdSortSwitches&) {
                    a.renderState.additive = b.renderState.additive = 1;
                  },
                  true},
        ShareCase{"AdditivePairNeedsCrowdAdditive",
                  [](ModelDrawCommand& a, ModelDrawCommand& b, CrowdSortSwitches& s) {
                    // Equal additive commands stop being candidates once crowdAdditive is off, so
                    // they no longer share although they still match.
                    a.renderState.additive = b.renderState.additive = 1;
                    s.crowdAdditive = false;
                  },
                  false}),
    qx::test::CaseName());

// ---------------------------------------------------------------------------
// Instanced runs

std::vector<ModelDrawCommand> RunOfPoses(std::initializer_list<uint64_t> poses, assets::BMD* model = &ModelA()) {
  // Builds commands that differ only in id and pose hash. The id is the list size before the push,
  // so ids run 0, 1, 2 and equal the index.
  std::vector<ModelDrawCommand> list;
  for (uint64_t pose : poses) {
    ModelDrawCommand c = Plain(static_cast<int>(list.size()));
    c.model = model;
    c.poseHash = pose;
    list.push_back(c);
  }
  return list;
}

// The returned value is the index one past the run. Poses 5, 5, 6 could share one call, but three
// mixed commands are below the default bank minimum, so the run ends at 2, after the commands with
// pose 5, and the counter goes up by one.
TEST(CrowdGrouping, ShortMixedPoseRunIsCountedAndShrunkToTheFirstPose) {
  const auto list = RunOfPoses({5, 5, 6});
  uint32_t smallRuns = 0;
  EXPECT_EQ(FindInstanceRunEnd(list, 0, false, CrowdSortSwitches{}, CrowdTableRows{}, &smallRuns), 2u);
  EXPECT_EQ(smallRuns, 1u);
}

// The bank minimum concerns mixed poses only. Three commands with one pose stay together, however
// short the run is, and are not counted as small.
TEST(CrowdGrouping, RunOfOnePoseKeepsAllItsCommands) {
  const auto list = RunOfPoses({5, 5, 5});
  uint32_t smallRuns = 0;
  EXPECT_EQ(FindInstanceRunEnd(list, 0, false, CrowdSortSwitches{}, CrowdTableRows{}, &smallRuns), 3u);
  EXPECT_EQ(smallRuns, 0u);
}

TEST(CrowdGrouping, MixedPoseRunAtTheBankMinimumStaysWhole) {
  const auto list = RunOfPoses({5, 5, 6});
  CrowdSortSwitches switches;
  // The minimum is inclusive: a mixed run of exactly three commands is long enough when the
  // minimum is 3.
  switches.crowdBankMin = 3;
  uint32_t smallRuns = 0;
  EXPECT_EQ(FindInstanceRunEnd(list, 0, false, switches, CrowdTableRows{}, &smallRuns), 3u);
  EXPECT_EQ(smallRuns, 0u);
}

// The palette limit applies because each distinct pose takes palette space. Four mixed poses are
// cut to 2 commands, while four commands with one pose need that space once and stay together.
TEST(CrowdGrouping, MixedPosesAreCappedByThePaletteButOnePoseIsNot) {
  static assets::BMD* const bigPalette = MakeModel({{10, 9000}}).release();  // 65536 / 36000 -> 2 instances
  CrowdSortSwitches switches;
  // With a minimum of 1 no mixed run counts as small, so the palette limit alone decides where the
  // run ends.
  switches.crowdBankMin = 1;
  EXPECT_EQ(FindInstanceRunEnd(RunOfPoses({1, 2, 3, 4}, bigPalette), 0, false, switches, {}, nullptr), 2u);
  EXPECT_EQ(FindInstanceRunEnd(RunOfPoses({7, 7, 7, 7}, bigPalette), 0, false, switches, {}, nullptr), 4u);
}

TEST(CrowdGrouping, RunWithTableRowsEndsAtTheFirstCommandWithoutARow) {
  const auto list = RunOfPoses({1, 2, 3, 4});
  // One entry per command, and -1 means that the command has no row. The run covers commands 0 and
  // 1 and stops before command 2; the valid row of command 3 is never reached, since a run has to
  // be contiguous.
  const std::vector<int32_t> rows = {0, 0, -1, 4};
  uint32_t smallRuns = 0;
  // Two mixed poses without rows would be below the default minimum and shrink to one command.
  // With rows they stay together. The table is passed by address, so it has to outlive the call.
  EXPECT_EQ(FindInstanceRunEnd(list, 0, false, CrowdSortSwitches{}, CrowdTableRows{&rows}, &smallRuns), 2u);
  EXPECT_EQ(smallRuns, 0u) << "rows of the table are not a small run";
}

TEST(CrowdGrouping, RunStopsAtTheFirstCommandThatCannotShare) {
  auto list = RunOfPoses({5, 5, 5, 5});
  // Splits the list from the inside. A run from 0 ends at 2, and a run from 2 ends at 3, because
  // command 3 has mesh 0 again and differs from its new lead.
  list[2].mesh = 1;
  EXPECT_EQ(FindInstanceRunEnd(list, 0, false, CrowdSortSwitches{}, {}, nullptr), 2u);
  EXPECT_EQ(FindInstanceRunEnd(list, 2, false, CrowdSortSwitches{}, {}, nullptr), 3u);
}

// The result is always at least start + 1, so a loop that continues from the returned index moves
// forward even when the start cannot be instanced.
TEST(CrowdGrouping, RunOfOneForFilteredNonCandidateOrOutOfRangeStarts) {
  std::vector<ModelDrawCommand> list = {Additive(0), Additive(1), WithKind(2, Kind::Color), WithKind(3, Kind::Color)};
  EXPECT_EQ(FindInstanceRunEnd(list, 0, true, CrowdSortSwitches{}, {}, nullptr), 1u) << "filtered by reduced effects";
  EXPECT_EQ(FindInstanceRunEnd(list, 0, false, CrowdSortSwitches{}, {}, nullptr), 2u) << "additive crowd unfiltered";
  // Commands 2 and 3 match each other, but a Color command cannot lead a run, so the second one is
  // not even joined to it.
  EXPECT_EQ(FindInstanceRunEnd(list, 2, false, CrowdSortSwitches{}, {}, nullptr), 3u) << "not a crowd candidate";
  // The start lies past the end of a list of four. The answer is still 9 + 1, and no element may
  // be read to get it.
  EXPECT_EQ(FindInstanceRunEnd(list, 9, false, CrowdSortSwitches{}, {}, nullptr), 10u);
}

// ---------------------------------------------------------------------------
// Grouped order, on every sort path

class GroupedOrderTest : public ::testing::TestWithParam<SortPath> {};

// Two commands of each group are interleaved in capture order. The counts are all 2 and so cannot
// show the order of the groups; the id list does, with 2, 5 opaque, 3, 7 shadow, 1, 4 other and 0,
// 6 additive.
TEST_P(GroupedOrderTest, GroupsComeOpaqueShadowOtherAdditiveWithOtherInCaptureOrder) {
  std::vector<ModelDrawCommand> list = {Additive(0),
                                        WithKind(1, Kind::Color),
                                        Plain(2),
                                        Shadow(3),
                                        WithKind(4, Kind::Unknown),
                                        Plain(5),
                                        WithKind(6, Kind::Bright),
                                        Shadow(7)};
  const auto sizes = GroupAndSortCommands(list, SwitchesFor(GetParam()));
  EXPECT_EQ(sizes, (std::array<uint32_t, 4>{2, 2, 2, 2}));
  // Within groups these keys tie, so capture order holds; Bright sorts
  // after Texture by kind.
  EXPECT_EQ(Ids(list), (std::vector<int>{2, 5, 3, 7, 1, 4, 0, 6}));
}

// The commands differ only in x. The two at 2.0 come first as 1, 3 and the two at 5.0 follow as 0,
// 2, which also requires the sort to be stable.
TEST_P(GroupedOrderTest, SmallerBodyOriginXFirstAndEqualXKeepsCaptureOrder) {
  std::vector<ModelDrawCommand> list = {Plain(0, 5.0f), Plain(1, 2.0f), Plain(2, 5.0f), Plain(3, 2.0f)};
  GroupAndSortCommands(list, SwitchesFor(GetParam()));
  EXPECT_EQ(Ids(list), (std::vector<int>{1, 3, 0, 2}));
}

TEST_P(GroupedOrderTest, PoseHashRanksRightAfterMeshOnlyWithoutPoseInstancing) {
  // a: higher hash, lower render flag; b: lower hash, higher render flag.
  ModelDrawCommand a = Plain(0);
  a.poseHash = 9;
  a.renderFlag = 1;
  ModelDrawCommand b = Plain(1);
  b.poseHash = 3;
  b.renderFlag = 2;

  // The two keys disagree on purpose: the hash puts b first and the render flag puts a first. The
  // result thus reveals which of them is compared earlier.
  std::vector<ModelDrawCommand> list = {a, b};
  GroupAndSortCommands(list, SwitchesFor(GetParam(), /*poseInstancing=*/false));
  EXPECT_EQ(Ids(list), (std::vector<int>{1, 0})) << "hash decides before the render flag";

  list = {a, b};
  GroupAndSortCommands(list, SwitchesFor(GetParam(), /*poseInstancing=*/true));
  EXPECT_EQ(Ids(list), (std::vector<int>{0, 1})) << "render flag decides before the hash";

  // With everything else equal the hash still orders under pose instancing.
  b.renderFlag = 1;
  // The list holds copies, so it has to be rebuilt after b changes. With both render flags at 1,
  // hash 3 goes before hash 9.
  list = {a, b};
  GroupAndSortCommands(list, SwitchesFor(GetParam(), /*poseInstancing=*/true));
  EXPECT_EQ(Ids(list), (std::vector<int>{1, 0}));
}

TEST_P(GroupedOrderTest, ShadowsOrderByModelMeshAndBonesOnly) {
  std::vector<ModelDrawCommand> list = {Shadow(0), Shadow(1), Shadow(2), Shadow(3)};
  // Expected order: commands 2 and 3 have mesh 0 and 20 bones, command 1 has mesh 0 and 30 bones,
  // and command 0 has mesh 1. Were the render flag or x a shadow key, command 2 would fall behind
  // command 3.
  list[0].mesh = 1;
  list[1].boneCount = 30;
  list[2].renderFlag = 7;  // not a shadow key: ties with 3
  list[2].bodyOrigin[0] = 4.0f;
  GroupAndSortCommands(list, SwitchesFor(GetParam()));
  EXPECT_EQ(Ids(list), (std::vector<int>{2, 3, 1, 0}));
}

// Sorting moves the commands: the sorted list alone holds each pose, so the
// poses go with the list and none is kept for a later sort. Twice, as the
// second sort reuses what the first left.
TEST_P(GroupedOrderTest, SortedCommandsOwnTheirPosesAndTheSortKeepsNone) {
  // The second list is shorter than the first, so anything the first sort kept for positions 70 to
  // 89 would not be overwritten by the second and would show up as an extra owner.
  for (int count : {90, 70}) {
    std::vector<ModelDrawCommand> list;
    std::vector<std::weak_ptr<std::vector<float>>> poses;
    for (int id = 0; id < count; ++id) {
      // The x values fall as ids rise, so the sort has to reverse the whole list: with 90
      // commands, id 0 has x 90 and id 89 has x 1. Every command is therefore moved.
      ModelDrawCommand c = Plain(id, static_cast<float>(count - id));
      // The matrix values are filled with the id, so after the sort each command can be checked to
      // hold its own pose and not a neighbour's.
      c.boneSnapshot = std::make_shared<std::vector<float>>(12, static_cast<float>(id));
      // Points into the buffer owned by the snapshot. Moving the shared pointer does not move that
      // buffer, so the address has to stay valid through the sort.
      c.boneMatrices = c.boneSnapshot->data();
      // A weak pointer watches the pose without owning it and so leaves use_count unchanged.
      poses.push_back(c.boneSnapshot);
      list.push_back(std::move(c));
    }
    GroupAndSortCommands(list, SwitchesFor(GetParam()));
    // Stops here on a wrong size, since the ids expected below are worked out from count.
    ASSERT_EQ(list.size(), static_cast<size_t>(count));
    for (size_t k = 0; k < list.size(); ++k) {
      const ModelDrawCommand& c = list[k];
      EXPECT_EQ(IdOf(c), count - 1 - static_cast<int>(k)) << "smaller x first";
      ASSERT_TRUE(c.boneSnapshot);
      // A count of 1 proves that the command in the list is the only owner. A copy left in storage
      // used by the sort would make it 2.
      EXPECT_EQ(c.boneSnapshot.use_count(), 1) << "command " << IdOf(c);
      EXPECT_EQ((*c.boneSnapshot)[0], static_cast<float>(IdOf(c)));
      EXPECT_EQ(c.boneMatrices, c.boneSnapshot->data());
    }
    // Destroys the commands and with them the last owners. A watcher that has not expired then
    // shows that the sort still holds a pose somewhere.
    list.clear();
    for (const auto& pose : poses) EXPECT_TRUE(pose.expired()) << "a pose outlived its list";
  }
}

TEST_P(GroupedOrderTest, EmptyListStaysEmpty) {
  std::vector<ModelDrawCommand> list;
  // With no commands there is no first element to look at, and all four group sizes must come back
  // as zero instead of leftovers from an earlier sort.
  EXPECT_EQ(GroupAndSortCommands(list, SwitchesFor(GetParam())), (std::array<uint32_t, 4>{0, 0, 0, 0}));
  EXPECT_TRUE(list.empty());
}

INSTANTIATE_TEST_SUITE_P(CrowdGrouping, GroupedOrderTest, ::testing::ValuesIn(kPaths), qx::test::CaseName());

// ---------------------------------------------------------------------------
// The three paths agree on random lists with many ties.

template <class T>
T Pick(RandomGenerator& random, std::initializer_list<T> values) {
  // Takes one of the listed values by remainder, so the list must not be empty. Repeating a value
  // raises its share: three Texture entries out of ten are picked about three times in ten.
  return values.begin()[random.Next() % values.size()];
}

std::vector<ModelDrawCommand> RandomList(uint32_t seed, int count) {
  // The same seed gives the same list, because each field takes its draws in a fixed order. Adding
  // or moving a draw changes all later fields.
  RandomGenerator random(seed);
  std::vector<ModelDrawCommand> list;
  for (int id = 0; id < count; ++id) {
    ModelDrawCommand c = Plain(id);
    // Clears the flag for about one command in sixteen, enough to mix invalid commands into the
    // Other group without crowding out the rest.
    c.renderStateValid = random.Next() % 16 != 0;
    c.renderState.kind = Pick(random, {Kind::Texture, Kind::Texture, Kind::Texture, Kind::Chrome, Kind::Chrome3,
                                       Kind::Bright, Kind::Shadow, Kind::Shadow, Kind::Color, Kind::Unknown});
    c.renderState.texture = Pick(random, {-1, 5});
    c.renderState.additive = random.Next() % 4 == 0;
    c.renderState.depthWrite = random.Next() % 8 != 0;
    assets::BMD* a = &ModelA();
    assets::BMD* b = &ModelB();
    // The null pointer needs the cast because all entries of the list must have one type. It
    // covers commands without a model, for which grouping and key building have to work too.
    c.model = Pick(random, {a, a, b, static_cast<assets::BMD*>(nullptr)});
    c.mesh = random.Next() % 3;
    // Gives no glow, a glow of the whole model, or a glow that matches only when the command draws
    // the mesh with texture 10.
    c.blendMesh = Pick(random, {-1, -1, -2, 10});
    c.renderFlag = Pick(random, {0, 1});
    c.alpha = Pick(random, {1.0f, 0.5f});
    c.texture = Pick(random, {-1, 7});
    c.useBodyOrigin = random.Next() % 2;
    c.enableLight = random.Next() % 2;
    c.boneCount = Pick(random, {uint16_t{0}, uint16_t{20}, uint16_t{30}});
    c.bodyLight[3] = Pick(random, {1.0f, 0.5f});
    // Only three origins and three hashes are possible, so many keys tie in full and a path that
    // is not stable shows itself.
    c.bodyOrigin[0] = static_cast<float>(random.Next() % 3);
    c.poseHash = static_cast<uint64_t>(random.Next() % 3);
    list.push_back(c);
  }
  return list;
}

TEST(CrowdGrouping, EverySortPathGivesTheSameGroupsAndOrder) {
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    // The lengths run from 13 up to 390 for seed 30, then start again at 3 for seed 31, so both
    // short and long lists are covered.
    const int count = static_cast<int>(seed * 13 % 400);
    for (bool pose : {true, false}) {
      const std::vector<ModelDrawCommand> captured = RandomList(seed, count);

      // Reference: the library's stable sort over the grouped comparator.
      const CrowdSortSwitches switches = SwitchesFor(kPaths[0], pose);
      std::vector<CommandSortKey> keys;
      // Keys are made from the captured list before any sorting, so index i in keys is also the id
      // of the command it belongs to.
      for (const auto& c : captured) keys.push_back(MakeSortKey(c, CrowdGroupOf(c, switches)));
      std::vector<int> expected(captured.size());
      for (size_t i = 0; i < expected.size(); ++i) expected[i] = static_cast<int>(i);
      // Sorts indices instead of commands. Ties keep rising index order, which is capture order,
      // and the result can be compared directly with Ids().
      std::stable_sort(expected.begin(), expected.end(),
                       [&](int a, int b) { return CompareGroupedKeys(keys[a], keys[b], pose); });

      std::array<uint32_t, 4> firstSizes{};
      for (const SortPath& path : kPaths) {
        // Each path gets its own copy, since the sort changes the list in place and a later path
        // must not start from sorted input.
        std::vector<ModelDrawCommand> list = captured;
        const auto sizes = GroupAndSortCommands(list, SwitchesFor(path, pose));
        ASSERT_EQ(Ids(list), expected) << path.name << " seed " << seed << " pose " << pose;
        // The address identifies the first path, so the loop variable has to be a reference. Its
        // sizes become the standard for the other two.
        if (&path == &kPaths[0]) firstSizes = sizes;
        ASSERT_EQ(sizes, firstSizes) << path.name << " seed " << seed;
      }
    }
  }
}

// ---------------------------------------------------------------------------
// Packed keys: their word order must be the comparators' order, field by field.

enum class Order { LeftFirst, RightFirst, Tie };

// Lexicographic order of the words in use, as the keyed sort reads them.
Order PackedOrder(const PackedSortKey& l, const PackedSortKey& r) {
  // Words can be compared by position only if both keys use the same number of them. EXPECT is
  // used because ASSERT returns void and cannot stand in a function with a result.
  EXPECT_EQ(l.count, r.count);
  for (size_t w = 0; w < l.count; ++w) {
    if (l.words[w] != r.words[w]) return l.words[w] < r.words[w] ? Order::LeftFirst : Order::RightFirst;
  }
  return Order::Tie;
}

// Turns the two calls of a less-than comparator, one each way, into a single answer. Both being
// true would contradict a strict order; neither being true is a tie.
Order ComparatorOrder(bool leftFirst, bool rightFirst) {
  EXPECT_FALSE(leftFirst && rightFirst);
  return leftFirst ? Order::LeftFirst : rightFirst ? Order::RightFirst : Order::Tie;
}

// Makes a pointer from a chosen number so that the address order is known in advance. No object
// lives there, so keys holding it may only be compared and never followed.
const assets::BMD* Address(uintptr_t value) { return reinterpret_cast<const assets::BMD*>(value); }

struct KeyOrderCase {
  const char* name;
  // Changes one or both keys. Fields left alone are equal on both sides, so only the changed ones
  // can decide.
  std::function<void(CommandSortKey& l, CommandSortKey& r)> change;  // both start as Plain(0)'s key
  bool poseInstancing;
  Order order;
};

// Runs each pair of keys through the comparator and through the packed words.
class PackedKeyOrderTest : public ::testing::TestWithParam<KeyOrderCase> {};

TEST_P(PackedKeyOrderTest, WordsOrderAsTheComparatorDoes) {
  const KeyOrderCase& tc = GetParam();
  CommandSortKey l = MakeSortKey(Plain(0), CrowdGroup::Opaque);
  CommandSortKey r = l;
  tc.change(l, r);
  const bool pose = tc.poseInstancing;
  const Order comparator = ComparatorOrder(CompareSortKeys(l, r, pose), CompareSortKeys(r, l, pose));
  // The comparator is checked against the table first. If it is wrong the test stops, so a failure
  // further down means that the packing disagrees with a correct comparator.
  ASSERT_EQ(comparator, tc.order) << "the comparator itself";
  const PackedSortKey pl = PackSortKey(l, pose);
  const PackedSortKey pr = PackSortKey(r, pose);
  EXPECT_FALSE(pl.hasNaN || pr.hasNaN);
  EXPECT_EQ(PackedOrder(pl, pr), tc.order);
  // Swapping the keys must mirror the result: left first becomes right first, and a tie stays a
  // tie.
  EXPECT_EQ(PackedOrder(pr, pl), tc.order == Order::Tie        ? Order::Tie
                                 : tc.order == Order::LeftFirst ? Order::RightFirst
                                                                : Order::LeftFirst);
}

// The infinities are the outermost values that still have an order, so they check both ends of the
// float encoding.
constexpr float kInf = std::numeric_limits<float>::infinity();
// The smallest positive float, right next to zero. It shows whether zeros are merged without also
// swallowing their closest neighbours.
constexpr float kTiny = std::numeric_limits<float>::denorm_min();

std::vector<KeyOrderCase> KeyOrderCases() {
  using K = CommandSortKey;
  // Most pairs either isolate one field or set two fields against each other to show which one
  // ranks higher. The rest probe encodings that go wrong as raw unsigned bits: negative integers,
  // addresses and hashes with the top bit set, and negative, zero and extreme floats.
  std::vector<KeyOrderCase> cases = {
      {"EqualKeysTie", [](K&, K&) {}, true, Order::Tie},
      {"KindBeforeStateTexture",
       [](K& l, K& r) {
         // Kind 0 against 3 favours the left key and texture 9 against 1 the right one. Left first
         // means that kind is compared earlier.
         l.kind = 0;
         l.stateTexture = 9;
         r.kind = 3;
         r.stateTexture = 1;
       },
       true, Order::LeftFirst},
      {"NegativeStateTextureBeforePositive", [](K& l, K& r) { l.stateTexture = -1, r.stateTexture = 5; }, true,
       Order::LeftFirst},
      {"StateTextureExtremes",
       [](K& l, K& r) {
         // Read as unsigned, the minimum is 0x80000000 and the maximum 0x7FFFFFFF, so raw bits
         // would place the maximum first. The packed form has to correct for the sign.
         l.stateTexture = std::numeric_limits<int32_t>::max();
         r.stateTexture = std::numeric_limits<int32_t>::min();
       },
       true, Order::RightFirst},
      {"ModelAddressBeforeMesh",
       [](K& l, K& r) {
         // The lower address on the right wins although its mesh, 7, is higher than 0.
         l.model = Address(0x2000), l.mesh = 0;
         r.model = Address(0x1000), r.mesh = 7;
       },
       true, Order::RightFirst},
      {"ModelAddressWithTheTopBit",
       [](K& l, K& r) { l.model = Address(uintptr_t{1} << 63), r.model = Address(1); }, true, Order::RightFirst},
      {"MeshBeforeRenderFlag",
       [](K& l, K& r) {
         l.mesh = 1, l.renderFlag = 0;
         r.mesh = 2, r.renderFlag = -5;
       },
       true, Order::LeftFirst},
      {"PoseHashRightAfterMeshWithoutPoseInstancing",
       [](K& l, K& r) {
         // Hash 9 against 3 puts the right key first, against the render flags 1 and 2. The next
         // case has the same values under pose instancing and expects the opposite.
         l.poseHash = 9, l.renderFlag = 1;
         r.poseHash = 3, r.renderFlag = 2;
       },
       false, Order::RightFirst},
      {"RenderFlagBeforePoseHashUnderPoseInstancing",
       [](K& l, K& r) {
         l.poseHash = 9, l.renderFlag = 1;
         r.poseHash = 3, r.renderFlag = 2;
       },
       true, Order::LeftFirst},
      {"PoseHashWithTheTopBit", [](K& l, K& r) { l.poseHash = uint64_t{1} << 63, r.poseHash = 1; }, true,
       Order::RightFirst},
      {"PoseHashBeforeOriginUnderPoseInstancing",
       [](K& l, K& r) {
         // The hash puts the right key first and x the left one, so even under pose instancing the
         // hash still ranks above the origin.
         l.poseHash = 2, l.bodyOriginX = -5.0f;
         r.poseHash = 1, r.bodyOriginX = 5.0f;
       },
       true, Order::RightFirst},
      {"BlendMeshMinusTwoBeforeMinusOne", [](K& l, K& r) { l.blendMesh = -2, r.blendMesh = -1; }, true,
       Order::LeftFirst},
      {"AlphaDecides", [](K& l, K& r) { l.alpha = 0.5f, r.alpha = 0.25f; }, true, Order::RightFirst},
      {"TextureDecides", [](K& l, K& r) { l.texture = -1, r.texture = 0; }, true, Order::LeftFirst},
      {"SpareIndexDecides", [](K& l, K& r) { l.spareIndex = 3, r.spareIndex = -3; }, true, Order::RightFirst},
      {"ChromeModeDecides", [](K& l, K& r) { l.chromeMode = 1, r.chromeMode = 2; }, true, Order::LeftFirst},
      {"EnableLightDecides", [](K& l, K& r) { l.enableLight = 1, r.enableLight = 0; }, true, Order::RightFirst},
      {"UseBodyOriginDecides", [](K& l, K& r) { l.useBodyOrigin = 0, r.useBodyOrigin = 1; }, true,
       Order::LeftFirst},
      {"ModelScaleDecides", [](K& l, K& r) { l.modelScale = 1.5f, r.modelScale = 1.25f; }, true, Order::RightFirst},
      {"VertexScaleDecides", [](K& l, K& r) { l.vertexScale = 0.0f, r.vertexScale = 2.0f; }, true,
       Order::LeftFirst},
      {"BoneCountDecides", [](K& l, K& r) { l.boneCount = 65535, r.boneCount = 20; }, true, Order::RightFirst},
      {"BodyLightAlphaDecides", [](K& l, K& r) { l.bodyLightAlpha = 0.5f, r.bodyLightAlpha = 1.0f; }, true,
       Order::LeftFirst},
      {"BodyOriginXDecidesLast", [](K& l, K& r) { l.bodyOriginX = 3.0f, r.bodyOriginX = 2.0f; }, true,
       Order::RightFirst},
      {"EarlierFieldOutweighsEveryLaterOne",
       [](K& l, K& r) {
         // Only the texture favours the left key, 1 against 2. Several later fields of the right
         // key are made as low as possible, so a later field leaking into an earlier word's place
         // would flip the result.
         l.texture = 1;
         r.texture = 2;
         r.spareIndex = r.chromeMode = -100;
         r.modelScale = r.vertexScale = r.bodyLightAlpha = r.bodyOriginX = -kInf;
         r.boneCount = 0;
       },
       true, Order::LeftFirst},
      {"NegativeFloatsByMagnitude", [](K& l, K& r) { l.alpha = -1.0f, r.alpha = -2.0f; }, true, Order::RightFirst},
      {"NegativeBeforePositive", [](K& l, K& r) { l.alpha = -0.5f, r.alpha = 0.25f; }, true, Order::LeftFirst},
      {"SignedZerosTie", [](K& l, K& r) { l.bodyOriginX = -0.0f, r.bodyOriginX = 0.0f; }, true, Order::Tie},
      {"NegativeSubnormalBeforeNegativeZero", [](K& l, K& r) { l.alpha = -kTiny, r.alpha = -0.0f; }, true,
       Order::LeftFirst},
      {"SubnormalAfterZero", [](K& l, K& r) { l.alpha = kTiny, r.alpha = 0.0f; }, true, Order::RightFirst},
      {"NegativeInfinityFirst",
       [](K& l, K& r) { l.modelScale = -kInf, r.modelScale = std::numeric_limits<float>::lowest(); }, true,
       Order::LeftFirst},
      {"InfinityLast", [](K& l, K& r) { l.modelScale = kInf, r.modelScale = std::numeric_limits<float>::max(); },
       true, Order::RightFirst},
  };
  return cases;
}

INSTANTIATE_TEST_SUITE_P(CrowdGrouping, PackedKeyOrderTest, ::testing::ValuesIn(KeyOrderCases()),
                         qx::test::CaseName());

// The shadow key is tested with its own comparator and packing, one field at a time, in the order
// in which the fields count.
TEST(CrowdGrouping, ShadowKeysPackModelMeshAndBonesOnly) {
  const CommandSortKey base = MakeSortKey(Shadow(0), CrowdGroup::Shadow);
  // Checks that the packed words and the comparator agree, then returns that order, so the calls
  // below need to state only the expected result.
  const auto order = [](const CommandSortKey& l, const CommandSortKey& r) {
    const Order comparator = ComparatorOrder(CompareShadowKeys(l, r), CompareShadowKeys(r, l));
    EXPECT_EQ(PackedOrder(PackShadowKey(l), PackShadowKey(r)), comparator);
    return comparator;
  };
  CommandSortKey l = base;
  CommandSortKey r = base;
  // The mesh favours the left key, -1 against 5, but the model at the lower address is on the
  // right and decides.
  l.model = Address(0x3000), r.model = Address(0x2000), l.mesh = -1, r.mesh = 5;
  EXPECT_EQ(order(l, r), Order::RightFirst) << "model first";
  l = r = base;
  // Mesh -1 has to come before 0, which fails if the mesh is packed as plain unsigned bits. The
  // bone counts point the other way and must not matter yet.
  l.mesh = -1, r.mesh = 0, l.boneCount = 30, r.boneCount = 20;
  EXPECT_EQ(order(l, r), Order::LeftFirst) << "then the signed mesh";
  l = r = base;
  l.boneCount = 30, r.boneCount = 20;
  EXPECT_EQ(order(l, r), Order::RightFirst) << "then the bones";
  l = r = base;
  // The keys differ in kind, pose hash and origin, none of which a shadow key contains, so the
  // result has to be a tie.
  l.kind = 0, r.kind = 9, l.poseHash = 7, l.bodyOriginX = 4.0f;
  EXPECT_EQ(order(l, r), Order::Tie) << "nothing else";
}

TEST(CrowdGrouping, ANaNInAnyFloatFieldMarksThePackedKey) {
  // The float fields are reached through pointers to members, so one loop covers them all. A new
  // float field in the key needs an entry here.
  const std::pair<const char*, float CommandSortKey::*> fields[] = {
      {"alpha", &CommandSortKey::alpha},
      {"modelScale", &CommandSortKey::modelScale},
      {"vertexScale", &CommandSortKey::vertexScale},
      {"bodyLightAlpha", &CommandSortKey::bodyLightAlpha},
      {"bodyOriginX", &CommandSortKey::bodyOriginX}};
  const CommandSortKey base = MakeSortKey(Plain(0), CrowdGroup::Opaque);
  // Without this check a packing that always reported NaN would pass the loop below.
  EXPECT_FALSE(PackSortKey(base, true).hasNaN);
  for (const auto& [name, field] : fields) {
    // Starts from the unchanged key each time, so exactly one field is NaN and a field that goes
    // unnoticed is not hidden by another.
    CommandSortKey k = base;
    k.*field = std::numeric_limits<float>::quiet_NaN();
    // Both settings are checked because they pack the fields in a different order. NaN has no
    // place in any order, so the words cannot stand for it and the flag has to say so.
    EXPECT_TRUE(PackSortKey(k, true).hasNaN) << name;
    EXPECT_TRUE(PackSortKey(k, false).hasNaN) << name;
  }
}

// ---------------------------------------------------------------------------
// The keyed sort against the comparators on lists built to trip it up

struct SortListCase {
  const char* name;
  // Length of the list. It also feeds the random seed, so changing it changes the random values of
  // the case.
  int count;
  // Receives the command by reference and may even replace it, as long as the id is kept.
  std::function<void(ModelDrawCommand& c, int id, RandomGenerator& random)> change;  // on Plain(id)
};

// Sorts each list on the keyed split path only; the comparator supplies the expected order.
class KeyedSortTest : public ::testing::TestWithParam<SortListCase> {};

// The stable order of the grouped comparator over the captured list.
std::vector<int> ReferenceOrder(const std::vector<ModelDrawCommand>& captured, const CrowdSortSwitches& switches) {
  // Relies on each command's id being its index in the captured list, so the sorted indices can be
  // compared with Ids().
  std::vector<CommandSortKey> keys;
  for (const auto& c : captured) keys.push_back(MakeSortKey(c, CrowdGroupOf(c, switches)));
  std::vector<int> order(captured.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return CompareGroupedKeys(keys[a], keys[b], switches.poseInstancing);
  });
  return order;
}

TEST_P(KeyedSortTest, GivesTheComparatorsStableOrder) {
  const SortListCase& tc = GetParam();
  // A fixed seed makes every run repeat the same list. The product is unsigned, so it could wrap
  // without harm.
  RandomGenerator random(static_cast<uint32_t>(tc.count) * 7919u + 1u);
  std::vector<ModelDrawCommand> captured;
  for (int id = 0; id < tc.count; ++id) {
    ModelDrawCommand c = Plain(id);
    tc.change(c, id, random);
    captured.push_back(c);
  }
  for (bool pose : {true, false}) {
    const CrowdSortSwitches switches = SwitchesFor(kPaths[0], pose);
    // A copy for each setting, so the second one also starts from capture order.
    std::vector<ModelDrawCommand> list = captured;
    const auto sizes = GroupAndSortCommands(list, switches);
    EXPECT_EQ(Ids(list), ReferenceOrder(captured, switches)) << "pose instancing " << pose;
    // The sizes must add up to the list length, so every command is counted in one group and none
    // is lost.
    uint32_t total = 0;
    for (uint32_t size : sizes) total += size;
    EXPECT_EQ(total, static_cast<uint32_t>(tc.count));
  }
}

// Builds a hash whose differences reach all bytes. The value moves up 15 bits per draw, so the
// first draw ends up 60 bits higher and only its lowest four bits remain; unsigned shifts simply
// drop the rest.
uint64_t Wide(RandomGenerator& random) {
  uint64_t value = 0;
  for (int k = 0; k < 5; ++k) value = value << 15 | static_cast<uint64_t>(random.Next());
  return value;
}

INSTANTIATE_TEST_SUITE_P(
    CrowdGrouping, KeyedSortTest,
    ::testing::Values(
        SortListCase{"AllEqualKeepCaptureOrder", 300, [](ModelDrawCommand&, int, RandomGenerator&) {}},
        SortListCase{"ThreeKeysInterleavedKeepCaptureOrderWithinEach", 301,
                     [](ModelDrawCommand& c, int id, RandomGenerator&) { c.bodyOrigin[0] = static_cast<float>(id % 3); }},
        SortListCase{"ReversedOrigins", 257,
                     [](ModelDrawCommand& c, int id, RandomGenerator&) { c.bodyOrigin[0] = -static_cast<float>(id); }},
        SortListCase{"AlreadySortedOrigins", 257,
                     [](ModelDrawCommand& c, int id, RandomGenerator&) { c.bodyOrigin[0] = static_cast<float>(id); }},
        SortListCase{"HashesDifferingInTheLowByteOnly", 200,
                     [](ModelDrawCommand& c, int, RandomGenerator& random) {
                       // The upper seven bytes are the same in every hash, so only the lowest byte
                       // can decide the order.
                       c.poseHash = 0xABCDEF0012345600ull | static_cast<uint64_t>(random.Next() % 256);
                     }},
        SortListCase{"HashesDifferingInTheTopByteOnlyWithRepeats", 200,
                     [](ModelDrawCommand& c, int, RandomGenerator& random) {
                       // The draw lands in bits 56 to 63 and the rest is constant. With at most 40
                       // values for 200 commands, repeats are certain and must keep capture order.
                       c.poseHash = static_cast<uint64_t>(random.Next() % 40) << 56 | 0x42;
                     }},
        SortListCase{"WideHashesThenOrigins", 400,
                     [](ModelDrawCommand& c, int, RandomGenerator& random) {
                       // About a quarter of the commands share hash 77, and among those the origin
                       // on the next line has to decide. The others mostly differ by hash already.
                       c.poseHash = random.Next() % 4 == 0 ? 77 : Wide(random);
                       c.bodyOrigin[0] = static_cast<float>(random.Next() % 5) - 2.0f;
                     }},
        SortListCase{"SignedZerosSubnormalsAndInfinitiesInTheOrigin", 210,
                     [](ModelDrawCommand& c, int, RandomGenerator& random) {
                       // The two zeros must tie and keep capture order among themselves, while the
                       // subnormals stay apart from them on either side.
                       const float values[] = {-0.0f, 0.0f, kTiny, -kTiny, kInf, -kInf, -3.5f, 2.25f};
                       c.bodyOrigin[0] = values[random.Next() % 8];
                     }},
        SortListCase{"NegativeIntegersInEveryIntegerField", 180,
                     [](ModelDrawCommand& c, int, RandomGenerator& random) {
                       // Each field takes -1, 0 or 1, so an integer packed without regard to its
                       // sign would put -1 last.
                       c.renderState.texture = random.Next() % 3 - 1;
                       c.renderFlag = random.Next() % 3 - 1;
                       c.texture = random.Next() % 3 - 1;
                       c.spareIndex = random.Next() % 3 - 1;
                       c.chromeMode = random.Next() % 3 - 1;
                     }},
        SortListCase{"EveryKeyFieldVaries", 500,
                     [](ModelDrawCommand& c, int, RandomGenerator& random) {
                       // Every field has only two or three values, so neighbours often agree on
                       // the earlier fields and the later ones get to decide.
                       c.renderState.kind = random.Next() % 2 != 0 ? Kind::Texture : Kind::Chrome;
                       c.renderState.texture = random.Next() % 2;
                       c.model = random.Next() % 2 != 0 ? &ModelA() : &ModelB();
                       c.mesh = random.Next() % 2;
                       c.renderFlag = random.Next() % 2;
                       c.blendMesh = random.Next() % 2 != 0 ? -1 : -3;
                       c.alpha = random.Next() % 2 != 0 ? 1.0f : -0.5f;
                       c.texture = random.Next() % 2;
                       c.spareIndex = random.Next() % 2;
                       c.chromeMode = random.Next() % 2;
                       c.enableLight = static_cast<uint8_t>(random.Next() % 2);
                       c.useBodyOrigin = static_cast<uint8_t>(random.Next() % 2);
                       c.modelScale = random.Next() % 2 != 0 ? 1.0f : 2.0f;
                       c.vertexScale = random.Next() % 2 != 0 ? 1.0f : 0.5f;
                       c.boneCount = static_cast<uint16_t>(random.Next() % 2 != 0 ? 20 : 30);
                       c.bodyLight[3] = random.Next() % 2 != 0 ? 1.0f : 0.5f;
                       c.poseHash = static_cast<uint64_t>(random.Next() % 3);
                       c.bodyOrigin[0] = static_cast<float>(random.Next() % 3);
                     }},
        SortListCase{"ShadowsAdditivesAndOthersBetweenOpaques", 360,
                     [](ModelDrawCommand& c, int id, RandomGenerator& random) {
                       // Replaces the whole command and therefore has to come before the
                       // assignments below, which would otherwise be lost. Of every eight ids, 0,
                       // 4 and 7 stay plain, 1 and 5 become shadows, 2 and 6 additive, and 3 gets
                       // the Color kind.
                       if (id % 4 == 1) c = Shadow(id);
                       if (id % 4 == 2) c = Additive(id);
                       if (id % 8 == 3) c.renderState.kind = Kind::Color;
                       // Gives meshes -1, 0 and 1, so the sort also meets an index that belongs to
                       // no mesh.
                       c.mesh = random.Next() % 3 - 1;
                       c.boneCount = static_cast<uint16_t>(random.Next() % 2 != 0 ? 20 : 30);
                       c.model = random.Next() % 2 != 0 ? &ModelA() : &ModelB();
                       c.poseHash = Wide(random);
                     }},
        SortListCase{"ShortListSortedByInsertion", 9,
                     [](ModelDrawCommand& c, int, RandomGenerator& random) {
                       // Nine commands keep the list far shorter than in the other cases, with
                       // hashes that differ across their whole width.
                       c.poseHash = Wide(random);
                       c.bodyOrigin[0] = static_cast<float>(random.Next() % 2);
                     }}),
    qx::test::CaseName());

TEST(CrowdGrouping, ANaNKeyIsSortedByTheComparatorItself) {
  // A NaN alpha is unordered against both neighbours: the comparator leaves
  // it where it was and orders only the pair it can.
  std::vector<ModelDrawCommand> list = {Plain(0), Plain(1), Plain(2)};
  // Command 0 cannot be ordered against the others and stays in front, while command 2 with alpha
  // 0.5 moves ahead of command 1.
  list[0].alpha = std::numeric_limits<float>::quiet_NaN();
  list[2].alpha = 0.5f;
  GroupAndSortCommands(list, SwitchesFor(kPaths[0]));
  EXPECT_EQ(Ids(list), (std::vector<int>{0, 2, 1}));

  // A long list of one group takes the same merge as the direct path.
  std::vector<ModelDrawCommand> captured;
  RandomGenerator random(11);
  for (int id = 0; id < 120; ++id) {
    ModelDrawCommand c = Plain(id, static_cast<float>(random.Next() % 7));
    // Affects ids 5, 18, 31 and so on up to 109, nine commands spread over the list, so merges
    // meet NaN in different places.
    if (id % 13 == 5) c.modelScale = std::numeric_limits<float>::quiet_NaN();
    captured.push_back(c);
  }
  std::vector<ModelDrawCommand> keyed = captured;
  std::vector<ModelDrawCommand> direct = captured;
  // With NaN the comparator is no strict weak order, so std::stable_sort could not serve as a
  // reference. The two paths are compared with each other instead.
  GroupAndSortCommands(keyed, SwitchesFor(kPaths[0]));
  GroupAndSortCommands(direct, SwitchesFor(kPaths[2]));
  EXPECT_EQ(Ids(keyed), Ids(direct));
}

// ---------------------------------------------------------------------------
// Ungrouped order

TEST(CrowdGrouping, AdjacentCandidatesSortInPlaceAroundFixedCommands) {
  std::vector<ModelDrawCommand> list = {Plain(0, 3.0f), Plain(1, 1.0f), WithKind(2, Kind::Color),
                                        Plain(3, 2.0f), Additive(4),    Plain(5, 9.0f),
                                        Plain(6, 8.0f), Plain(7, 7.0f)};
  // Sorts only within stretches of neighbouring commands. Commands 2 and 4 stay where they are and
  // split the list, so 0 and 1 swap, 3 is alone, and 5, 6, 7 with x 9, 8, 7 are reversed. Command
  // 7 may not move in front of command 4, even though 4 has a different group and is itself a
  // candidate.
  SortAdjacentCandidates(list, CrowdSortSwitches{});
  EXPECT_EQ(Ids(list), (std::vector<int>{1, 0, 2, 3, 4, 7, 6, 5}));
}

TEST(CrowdGrouping, AdjacentSortUsesBoneDataOnlyToBreakTiesOfTheFullKeys) {
  // Both rows are equal in content, so only their addresses can tell them apart. As parts of one
  // array, bones[0] is certain to lie below bones[1].
  const float bones[2][12] = {};
  // Render flags decide against the bone order of the first pass.
  std::vector<ModelDrawCommand> list = {Plain(0), Plain(1)};
  // The bone addresses would keep command 0 first, while render flag 2 against 1 puts it last. The
  // full key has to win.
  list[0].renderFlag = 2;
  list[0].boneMatrices = bones[0];
  list[1].renderFlag = 1;
  list[1].boneMatrices = bones[1];
  SortAdjacentCandidates(list, CrowdSortSwitches{});
  EXPECT_EQ(Ids(list), (std::vector<int>{1, 0}));

  // Equal full keys: the first pass's bone order stays.
  list = {Plain(0), Plain(1)};
  // The addresses are now crossed, so the first pass swaps the commands. The pass over the full
  // keys finds a tie and, being stable, must leave that order alone.
  list[0].boneMatrices = bones[1];
  list[1].boneMatrices = bones[0];
  SortAdjacentCandidates(list, CrowdSortSwitches{});
  EXPECT_EQ(Ids(list), (std::vector<int>{1, 0}));
}

}  // namespace
}  // namespace qx::client::graphics::render3d
