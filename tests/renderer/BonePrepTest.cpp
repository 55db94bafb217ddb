/*
 * Exercises the bone palette preparation that worker lanes do ahead of a flush, and the lookup and
 * upload that use its result. StartBonePrep takes a command list and may put a job in a
 * BonePrepHolder; GetPreparedPalette gives the entry for a command's index; a CurrentPreparedScope
 * makes that entry current; FindPreparedPalette and UploadBonePalette then use it if the request
 * matches, and otherwise the upload converts on the spot. FinishBonePrep empties the holder.
 * Switch keys, skin capture, metrics and the profiler are shared state, so the fixtures and tests
 * set and restore them around each use.
 */
#include "renderer/BonePrep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/FrameProfiler.h"
#include "assets/BMD.h"
#include "renderer/BonePalette.h"
#include "renderer/CrowdSwitches.h"
#include "renderer/LegacyModelMetrics.h"
#include "renderer/ShadowCasterCapture.h"

namespace qx::client::graphics {
namespace bone_prep_test {
namespace {

using render3d::ModelDrawCommand;
using render3d::ModelRenderStateKind;

// More bones than the 200 slots of the longest palette that is prepared or uploaded here, so the
// 201-slot palettes still name valid, distinct bones and are turned down for their length alone.
constexpr int kBones = 210;

// A model whose meshes have palettes of the given sizes, and one bone
// snapshot shared by every command made from it.
class PrepScene {
 public:
  explicit PrepScene(const std::vector<size_t>& paletteSizes) {
    for (size_t size : paletteSizes) {
      assets::ModelGpuMesh mesh;
      // The bones run backwards: with 40 slots, slot 0 takes bone 39 and slot 39 takes bone 0. A
      // conversion that ignored the palette and copied bones in slot order would give different
      // matrices.
      for (size_t k = 0; k < size; ++k) mesh.Bones.push_back(static_cast<uint16_t>((size - 1 - k) % kBones));
      model.GpuMeshes.push_back(std::move(mesh));
    }
    auto bones = std::make_shared<std::vector<float>>(static_cast<size_t>(kBones) * 12);
    // The values run from -3 to 21 in steps of 0.25, which floats hold exactly. The pattern
    // repeats after 97 floats, not a multiple of the 12 in a bone, so neighbouring bones differ
    // and a wrong bone index shows in the comparison.
    for (size_t i = 0; i < bones->size(); ++i) (*bones)[i] = 0.25f * static_cast<float>(i % 97) - 3.0f;
    // The local pointer ends with the constructor, leaving the scene as the one owner. The
    // use_count checks below rely on that: they expect one reference for the scene plus one for
    // each command or prepared entry.
    snapshot = bones;
  }

  ModelDrawCommand Command(int mesh, float x = 0.0f) const {
    ModelDrawCommand c;
    // The command points into this scene and does not own the model, so the scene must outlive the
    // commands and any job started from them.
    c.model = const_cast<assets::BMD*>(&model);
    c.mesh = mesh;
    c.boneSnapshot = snapshot;
    // The raw pointer and the shared snapshot name the same floats. Tests can therefore spoil
    // boneSnapshot alone and still convert on the spot through boneMatrices.
    c.boneMatrices = snapshot->data();
    c.boneCount = kBones;
    c.bodyOrigin[0] = x;
    c.bodyOrigin[1] = 2.0f * x;
    c.bodyOrigin[2] = -x;
    c.modelScale = 1.25f;
    c.renderState.kind = ModelRenderStateKind::Texture;
    return c;
  }

  std::vector<ModelDrawCommand> Commands(size_t count, int mesh = 0) const {
    std::vector<ModelDrawCommand> list;
    // Each command gets its own origin from its index: command 3 has (3, 6, -3), and command 0 has
    // the zero origin. An entry handed out for the wrong index is thus noticed wherever the
    // palette is translated.
    for (size_t i = 0; i < count; ++i) list.push_back(Command(mesh, static_cast<float>(i)));
    return list;
  }

  const assets::ModelGpuMesh& Mesh(int mesh) const { return model.GpuMeshes[static_cast<size_t>(mesh)]; }

  assets::BMD model;
  render3d::BoneSnapshot snapshot;
};

// The palette of command c converted on the spot, as a draw path would.
std::vector<float> OnTheSpot(const ModelDrawCommand& c) {
  const std::vector<uint16_t>& palette = c.model->GpuMeshes[static_cast<size_t>(c.mesh)].Bones;
  uint8_t hasVertexScale = 0;
  float vertexScale = 0.0f;
  SplitVertexScale(c.vertexScale, hasVertexScale, vertexScale);
  std::vector<float> out(palette.size() * 16);
  const uint8_t translate = c.renderState.kind == ModelRenderStateKind::Shadow ? 1 : 0;
  // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and cannot be
  // used in a function that returns a vector.
  EXPECT_TRUE(FillPaletteMatrices(c.boneMatrices, palette.data(), static_cast<int>(palette.size()), c.boneCount,
                                  c.useBodyOrigin, c.bodyOrigin, c.modelScale, hasVertexScale, vertexScale, translate,
                                  out.data()));
  return out;
}

// Tests that need a running job skip when this is false, since no job can be expected from a pool
// with fewer than two lanes.
bool PoolCanRun() { return GetPoseLanePool().LaneCount() >= 2; }

class BonePrepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    keys_.threadedBonePrep = true;
    // The switches keep a pointer to this fixture's keys_, so a test can change a key after SetUp
    // and have it take effect. TearDown must clear the pointer before the fixture is destroyed.
    SetCrowdSwitchKeysForTests(&keys_);
  }
  void TearDown() override {
    SetCrowdSwitchKeysForTests(nullptr);
    // Done here for derived fixtures too: BoneUploadTest turns capture on in its SetUp and has no
    // TearDown of its own.
    SetSkinCaptureActive(false);
  }

  CrowdSwitchKeys keys_;
};

// ---- When a job is started --------------------------------------------------

struct ThresholdCase {
  const char* name;
  size_t commands;
  size_t paletteSize;
  size_t unusable;  // commands pointing at a mesh the model does not have
  bool job;
};

// WithParamInterface adds GetParam to the existing fixture, so BonePrepTest's SetUp and TearDown
// still run for every case.
class BonePrepThresholdTest : public BonePrepTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(BonePrepThresholdTest, StartsAJobOnlyForLargeEnoughWork) {
  const ThresholdCase& tc = GetParam();
  PrepScene scene({tc.paletteSize});
  std::vector<ModelDrawCommand> commands = scene.Commands(tc.commands);
  // The scene has one mesh, so index 5 names none. These commands count towards the list's length
  // but cannot become prepared entries.
  for (size_t i = 0; i < tc.unusable; ++i) commands[i].mesh = 5;

  BonePrepHolder holder;
  StartBonePrep(holder, commands);
  if (!tc.job) {
    EXPECT_EQ(holder.job, nullptr);
    EXPECT_EQ(GetPreparedPalette(&holder, 0), nullptr);
    return;
  }
  // Checked after the cases that expect no job, which hold whatever the pool's size and so run on
  // every machine.
  if (!PoolCanRun()) GTEST_SKIP() << "the pose pool has fewer than two lanes";
  ASSERT_NE(holder.job, nullptr);
  // Entries are counted per command, which lets a command's place in the list serve as the index
  // for GetPreparedPalette.
  EXPECT_EQ(holder.job->entryCount, tc.commands);
  FinishBonePrep(holder);
  EXPECT_EQ(holder.job, nullptr);
}

// The cases sit on both sides of three bounds. Commands: 127 x 200 is 25400 slots, yet 127
// commands are too few. Slots: 200 x 40 = 8000 fails, while 128 x 64 = 8192 just passes. Upper
// limit: 2621 x 200 = 524200 is prepared and 2622 x 200 = 524400 is not. The case with one
// unusable mesh shows that the 128 is asked of prepared entries, not just of commands.
INSTANTIATE_TEST_SUITE_P(
    Cases, BonePrepThresholdTest,
    ::testing::Values(ThresholdCase{"Commands127_NoJobHoweverLargeThePalettes", 127, 200, 0, false},
                      ThresholdCase{"Commands200x40Slots_8000SlotsTooFew", 200, 40, 0, false},
                      ThresholdCase{"Commands205x40Slots_8200SlotsEnough", 205, 40, 0, true},
                      ThresholdCase{"Commands128x64Slots_Exactly8192Enough", 128, 64, 0, true},
                      ThresholdCase{"Prepared127Of128_TooFewPreparedEntries", 128, 200, 1, false},
                      ThresholdCase{"Slots524400_AbovetheLimitAbandoned", 2622, 200, 0, false},
                      ThresholdCase{"Slots524200_BelowTheLimitPrepared", 2621, 200, 0, true}),
    [](const ::testing::TestParamInfo<ThresholdCase>& param) { return std::string(param.param.name); });

TEST_F(BonePrepTest, PalettesEnoughInSizeStillNeedEnoughConvertibleEntries) {
  // 128 commands of 200 bones would be plenty, but one scale cannot be
  // converted: 127 prepared entries are too few.
  PrepScene scene({200});
  std::vector<ModelDrawCommand> commands = scene.Commands(128);
  commands[40].modelScale = std::numeric_limits<float>::infinity();
  BonePrepHolder holder;
  StartBonePrep(holder, commands);
  EXPECT_EQ(holder.job, nullptr);
  // 128 commands and the scene itself make 129, so the abandoned preparation has let go of every
  // snapshot it took while gathering entries.
  EXPECT_EQ(scene.snapshot.use_count(), 129) << "the commands' references only";
}

TEST_F(BonePrepTest, SwitchOffLeavesEveryPaletteToTheDrawPaths) {
  // 205 commands of 40 slots are enough for a job, as the threshold cases show, so the switch
  // alone is what prevents it here.
  keys_.threadedBonePrep = false;
  PrepScene scene({40});
  BonePrepHolder holder;
  StartBonePrep(holder, scene.Commands(205));
  EXPECT_EQ(holder.job, nullptr);
}

TEST_F(BonePrepTest, ASecondPreparationWaitsUntilTheFirstIsFinished) {
  if (!PoolCanRun()) GTEST_SKIP() << "the pose pool has fewer than two lanes";
  PrepScene scene({40});
  const std::vector<ModelDrawCommand> commands = scene.Commands(205);
  BonePrepHolder first;
  StartBonePrep(first, commands);
  ASSERT_NE(first.job, nullptr);
  {
    BonePrepHolder nested;
    // The holder is a new one, so the refusal comes from a mark kept outside the holders. The
    // nested flush simply gets no job and converts its palettes itself.
    StartBonePrep(nested, commands);
    EXPECT_EQ(nested.job, nullptr) << "a job is still in flight on this thread";
  }
  FinishBonePrep(first);
  BonePrepHolder again;
  StartBonePrep(again, commands);
  EXPECT_NE(again.job, nullptr) << "finishing clears the in-flight mark";
}

TEST_F(BonePrepTest, DestroyingAHolderWithAJobAllowsTheNextPreparation) {
  if (!PoolCanRun()) GTEST_SKIP() << "the pose pool has fewer than two lanes";
  PrepScene scene({40});
  const std::vector<ModelDrawCommand> commands = scene.Commands(205);
  {
    // Leaves scope without FinishBonePrep, as an early return from a flush would. The holder's
    // destructor has to clear the in-flight mark, or no later preparation on this thread would
    // start.
    BonePrepHolder abandoned;
    StartBonePrep(abandoned, commands);
    ASSERT_NE(abandoned.job, nullptr);
  }
  BonePrepHolder next;
  StartBonePrep(next, commands);
  EXPECT_NE(next.job, nullptr);
}

// ---- What the lanes produce -----------------------------------------------

TEST_F(BonePrepTest, PreparedMatricesEqualTheOnTheSpotConversion) {
  if (!PoolCanRun()) GTEST_SKIP() << "the pose pool has fewer than two lanes";
  PrepScene scene({40, 64, 201});
  std::vector<ModelDrawCommand> commands = scene.Commands(220);
  // The periods 2, 3, 4, 5 and 7 mix mesh, vertex scale, shadow kind and origin use in many
  // combinations. Of the 220 commands, 216 stay convertible, 108 on each mesh: 108 x 40 + 108 x 64
  // = 11232 slots, enough for a job despite the four spoiled ones.
  for (size_t i = 0; i < commands.size(); ++i) {
    ModelDrawCommand& c = commands[i];
    c.mesh = static_cast<int>(i % 2);
    c.vertexScale = (i % 3 == 0) ? 1.0f : 0.5f + static_cast<float>(i % 5);
    if (i % 4 == 0) c.renderState.kind = ModelRenderStateKind::Shadow;
    if (i % 7 == 0) c.useBodyOrigin = 0;
  }
  commands[10].modelScale = std::numeric_limits<float>::infinity();
  commands[11].mesh = 2;  // 201 bones: never prepared
  // The raw boneMatrices still reach all 210 bones, but the snapshot holds 12 floats where 2520
  // are needed. The snapshot is what an entry keeps alive, so its size has to cover the bone
  // count.
  commands[12].boneSnapshot = std::make_shared<std::vector<float>>(12);  // fewer floats than bones
  // With no snapshot, nothing would keep the bones alive while the lanes read them, so a raw
  // pointer alone does not get an entry.
  commands[13].boneSnapshot.reset();

  BonePrepHolder holder;
  StartBonePrep(holder, commands);
  ASSERT_NE(holder.job, nullptr);
  // GetPreparedPalette also answers null for an entry that is not ready yet. Waiting for all lanes
  // first makes a null below mean that the command was left out.
  holder.job->running.Wait();

  for (size_t i = 0; i < commands.size(); ++i) {
    SCOPED_TRACE(i);
    const PreparedPalette* entry = GetPreparedPalette(&holder, i);
    if (i >= 10 && i <= 13) {
      EXPECT_EQ(entry, nullptr) << "left to the on-the-spot path";
      continue;
    }
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->hasVertexScale, i % 3 == 0 ? 0 : 1) << "a vertex scale of 1.0 is no vertex scale";
    EXPECT_EQ(entry->translate, i % 4 == 0 ? 1 : 0) << "only the shadow kind translates";
    const std::vector<float> expected = OnTheSpot(commands[i]);
    // Compared byte by byte, so the lanes must give the same bits as the draw path's conversion,
    // not merely close values.
    EXPECT_EQ(std::memcmp(entry->matrices, expected.data(), expected.size() * sizeof(float)), 0);
  }
  EXPECT_EQ(GetPreparedPalette(&holder, commands.size()), nullptr);
  FinishBonePrep(holder);
  EXPECT_EQ(GetPreparedPalette(&holder, 0), nullptr) << "nothing is handed out once finished";
}

// The flushing thread reads entries while the lanes are still writing them,
// only through GetPreparedPalette; whatever it finds ready is complete.
TEST_F(BonePrepTest, EntriesReadDuringTheJobAreComplete) {
  if (!PoolCanRun()) GTEST_SKIP() << "the pose pool has fewer than two lanes";
  PrepScene scene({64});
  const std::vector<ModelDrawCommand> commands = scene.Commands(400);
  const std::vector<float> first = OnTheSpot(commands.front());
  BonePrepHolder holder;
  StartBonePrep(holder, commands);
  ASSERT_NE(holder.job, nullptr);
  for (int pass = 0; pass < 3; ++pass) {
    for (size_t i = 0; i < commands.size(); ++i) {
      const PreparedPalette* entry = GetPreparedPalette(&holder, i);
      // Not ready yet, which is no failure: a draw path would convert this palette itself. Later
      // passes come back to the entry.
      if (entry == nullptr) continue;
      // Same bones and no translation: every palette is the same.
      ASSERT_EQ(std::memcmp(entry->matrices, first.data(), first.size() * sizeof(float)), 0) << i;
    }
  }
  FinishBonePrep(holder);
}

TEST_F(BonePrepTest, TwoFlushesInARowReuseTheFirstJobsArrays) {
  if (!PoolCanRun()) GTEST_SKIP() << "the pose pool has fewer than two lanes";
  PrepScene scene({40});
  const std::vector<ModelDrawCommand> commands = scene.Commands(205);
  BonePrepHolder holder;
  StartBonePrep(holder, commands);
  ASSERT_NE(holder.job, nullptr);
  // Kept as addresses to compare, not to read: finishing empties the holder, and the job must come
  // back from wherever it is kept with its arrays still allocated. An equal second flush needs no
  // larger arrays.
  const BonePrepJob* job = holder.job.get();
  const PreparedPalette* entries = holder.job->entries.data();
  const float* store = holder.job->matrixStore.data();
  FinishBonePrep(holder);

  StartBonePrep(holder, commands);
  ASSERT_NE(holder.job, nullptr);
  EXPECT_EQ(holder.job.get(), job);
  EXPECT_EQ(holder.job->entries.data(), entries);
  EXPECT_EQ(holder.job->matrixStore.data(), store);
  FinishBonePrep(holder);
}

TEST_F(BonePrepTest, FinishingDropsTheSnapshotReferences) {
  if (!PoolCanRun()) GTEST_SKIP() << "the pose pool has fewer than two lanes";
  PrepScene scene({40});
  BonePrepHolder holder;
  {
    // The commands live in this inner block so that their own references are gone before the
    // count: 205 entries and the scene give 206.
    const std::vector<ModelDrawCommand> commands = scene.Commands(205);
    StartBonePrep(holder, commands);
    ASSERT_NE(holder.job, nullptr);
  }
  EXPECT_EQ(scene.snapshot.use_count(), 206) << "each prepared entry keeps the bones alive";
  FinishBonePrep(holder);
  EXPECT_EQ(scene.snapshot.use_count(), 1);
}

// ---- Matching a request against the current entry -------------------------

struct MatchCase {
  const char* name;
  bool useBodyOrigin;                      // of the entry and the request
  bool translate;                          // of the entry and the request
  // Applied to the entry after the request was copied from it, so each case differs in the named
  // field alone.
  void (*change)(PreparedPalette& entry);  // what differs between them
  bool nullOrigin;                         // the request passes no origin
  bool match;
};

class BonePrepMatchTest : public BonePrepTest, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(BonePrepMatchTest, MatchesOnlyTheRequestTheEntryWasMadeFor) {
  const MatchCase& tc = GetParam();
  PrepScene scene({8, 8});
  float matrices[8 * 16] = {};
  uint32_t hits = 0;
  PreparedPalette entry;
  entry.boneData = scene.snapshot->data();
  entry.boneCount = kBones;
  entry.paletteSize = 8;
  entry.origin[0] = 1.0f;
  entry.origin[1] = 2.0f;
  entry.origin[2] = 3.0f;
  entry.modelScale = 1.5f;
  entry.useBodyOrigin = tc.useBodyOrigin ? 1 : 0;
  entry.translate = tc.translate ? 1 : 0;
  entry.matrices = matrices;
  entry.ok = 1;
  entry.done = 1;
  entry.mesh = &scene.Mesh(0);
  entry.hitCounter = &hits;
  // Must be copied before the change; copied after it, request and entry would always agree and no
  // case could miss.
  const PreparedPalette request = entry;
  tc.change(entry);

  CurrentPreparedScope scope(&entry);
  const float* found =
      FindPreparedPalette(request.mesh, request.boneData, request.boneCount, request.useBodyOrigin,
                          tc.nullOrigin ? nullptr : request.origin, request.modelScale, request.hasVertexScale,
                          request.vertexScale, request.translate);
  EXPECT_EQ(found, tc.match ? matrices : nullptr);
  // A miss must leave the counter alone, since the flush test below uses it to tell prepared
  // palettes from converted ones.
  EXPECT_EQ(hits, tc.match ? 1u : 0u);
}

void NoChange(PreparedPalette&) {}
void OtherOrigin(PreparedPalette& e) { e.origin[2] = 3.5f; }
void ZeroOrigin(PreparedPalette& e) { e.origin[0] = e.origin[1] = e.origin[2] = 0.0f; }

INSTANTIATE_TEST_SUITE_P(
    Cases, BonePrepMatchTest,
    ::testing::Values(
        MatchCase{"SameRequest_Hit", true, true, NoChange, false, true},
        MatchCase{"OriginDiffersTranslated_Miss", true, true, OtherOrigin, false, false},
        MatchCase{"OriginDiffersNotTranslated_Hit", true, false, OtherOrigin, false, true},
        MatchCase{"OriginDiffersBodyOriginUnused_Hit", false, true, OtherOrigin, false, true},
        MatchCase{"NullOriginAgainstNonZeroTranslated_Miss", true, true, NoChange, true, false},
        MatchCase{"NullOriginCountsAsZero_Hit", true, true, ZeroOrigin, true, true},
        MatchCase{"NegativeZeroScale_BitsDiffer_Miss", true, true, [](PreparedPalette& e) { e.modelScale = -0.0f; },
                  false, false},
        MatchCase{"OtherMesh_Miss", true, true, [](PreparedPalette& e) { e.mesh = nullptr; }, false, false},
        MatchCase{"OtherBoneData_Miss", true, true, [](PreparedPalette& e) { e.boneData += 12; }, false, false},
        MatchCase{"OtherBoneCount_Miss", true, true, [](PreparedPalette& e) { e.boneCount = 20; }, false, false},
        MatchCase{"VertexScaleFlagDiffers_Miss", true, true, [](PreparedPalette& e) { e.hasVertexScale = 1; }, false,
                  false},
        MatchCase{"TranslateDiffers_Miss", true, true, [](PreparedPalette& e) { e.translate = 0; }, false, false},
        MatchCase{"ConversionFailed_Miss", true, true, [](PreparedPalette& e) { e.ok = 0; }, false, false}),
    [](const ::testing::TestParamInfo<MatchCase>& param) { return std::string(param.param.name); });

TEST_F(BonePrepTest, ScopesRestoreThePreviousEntry) {
  PrepScene scene({8});
  float matrices[8 * 16] = {};
  PreparedPalette entry;
  entry.boneData = scene.snapshot->data();
  entry.boneCount = kBones;
  entry.translate = 0;
  entry.matrices = matrices;
  entry.ok = 1;
  entry.mesh = &scene.Mesh(0);
  // Asks with the values that a PreparedPalette has by default, so the entry matches whenever it
  // is the current one. Translation is off, which leaves the origin out of the comparison.
  auto find = [&] { return FindPreparedPalette(entry.mesh, entry.boneData, kBones, 1, nullptr, 1.0f, 0, 0.0f, 0); };
  {
    CurrentPreparedScope outer(&entry);
    {
      // A null scope hides the outer entry instead of falling back to it. A command without a
      // prepared palette relies on this to avoid being matched against another command's entry.
      CurrentPreparedScope inner(nullptr);
      EXPECT_EQ(find(), nullptr);
    }
    EXPECT_EQ(find(), matrices);
  }
  EXPECT_EQ(find(), nullptr);
}

// ---- Upload ---------------------------------------------------------------

class BoneUploadTest : public BonePrepTest {
 protected:
  void SetUp() override {
    BonePrepTest::SetUp();
    // The metrics are global and the tests expect exact counts, so uploads from earlier tests must
    // be cleared first.
    GetLegacyModelMetrics().Reset();
    SetSkinCaptureActive(true);
  }

  // The palette the last upload handed to the caster capture.
  static std::vector<float> LastCaptured(size_t paletteSize) {
    // The start counts matrices, not floats, hence the factor of 16. A negative start means
    // nothing was captured; the empty result then fails the comparison instead of reading before
    // the store.
    const int start = GetCapturedPaletteStart();
    if (start < 0) return {};
    const float* from = CapturedPalettes().data() + static_cast<size_t>(start) * 16;
    return std::vector<float>(from, from + paletteSize * 16);
  }
};

TEST_F(BoneUploadTest, NegativeLocationSendsNothingButCapturesAndRecords) {
  PrepScene scene({12});
  const ModelDrawCommand c = scene.Command(0, 4.0f);
  // Location -1 makes the upload skip the uniform, so these tests check its other effects through
  // the capture and the metrics.
  ASSERT_TRUE(UploadBonePalette(scene.Mesh(0), -1, c.boneMatrices, c.boneCount, 1, c.bodyOrigin, c.modelScale, 0,
                                0.0f, 0));
  EXPECT_EQ(LastCaptured(12), OnTheSpot(c));
  EXPECT_EQ(GetLegacyModelMetrics().boneUploads, 1u);
  EXPECT_EQ(GetLegacyModelMetrics().boneSlots, 12u);
}

struct RefusedCase {
  const char* name;
  size_t paletteSize;
  int boneCount;
  bool nullBones;
};

class BoneUploadRefusedTest : public BoneUploadTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(BoneUploadRefusedTest, RefusesWithoutCapturingOrRecording) {
  const RefusedCase& tc = GetParam();
  PrepScene scene({tc.paletteSize});
  const float* bones = tc.nullBones ? nullptr : scene.snapshot->data();
  // Captures one matrix as a marker, giving start 0 and 16 floats. A refused upload that still
  // reached the capture would move the start or grow the store.
  CaptureSkinPalette(scene.snapshot->data(), 1);
  ASSERT_EQ(GetCapturedPaletteStart(), 0);
  EXPECT_FALSE(UploadBonePalette(scene.Mesh(0), -1, bones, tc.boneCount, 1, nullptr, 1.0f, 0, 0.0f, 0));
  EXPECT_EQ(GetCapturedPaletteStart(), 0) << "the capture was not handed anything";
  EXPECT_EQ(CapturedPalettes().size(), 16u);
  EXPECT_EQ(GetLegacyModelMetrics().boneUploads, 0u);
}

// An 8-slot palette names bones 7 down to 0, so with a bone count of 7 its first slot is already
// one past the end. The 201-slot case has all its bones and fails on length alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoneUploadRefusedTest,
    ::testing::Values(RefusedCase{"Palette201_TooLong", 201, kBones, false},
                      RefusedCase{"EmptyPalette", 0, kBones, false},
                      RefusedCase{"NoBoneData", 8, kBones, true},
                      RefusedCase{"ZeroBones", 8, 0, false},
                      RefusedCase{"PaletteIndexAtBoneCount", 8, 7, false}),
    [](const ::testing::TestParamInfo<RefusedCase>& param) { return std::string(param.param.name); });

TEST_F(BoneUploadTest, UsesTheMatchingPreparedMatrices) {
  PrepScene scene({8});
  // The scene's floats lie between -3 and 21, so a palette filled with 42 cannot come from
  // converting them. Finding it in the capture proves that the upload took the entry's matrices.
  std::vector<float> marked(8 * 16, 42.0f);
  uint32_t hits = 0;
  PreparedPalette entry;
  entry.boneData = scene.snapshot->data();
  entry.boneCount = kBones;
  entry.paletteSize = 8;
  entry.matrices = marked.data();
  entry.ok = 1;
  entry.mesh = &scene.Mesh(0);
  entry.hitCounter = &hits;
  CurrentPreparedScope scope(&entry);

  ASSERT_TRUE(UploadBonePalette(scene.Mesh(0), -1, entry.boneData, kBones, 1, nullptr, 1.0f, 0, 0.0f, 1));
  EXPECT_EQ(LastCaptured(8), marked);
  EXPECT_EQ(hits, 1u);

  // The entry has the zero origin and translation is on, so an x of 5 makes the request miss. The
  // count staying at 1 confirms it.
  const float moved[3] = {5.0f, 0.0f, 0.0f};
  ASSERT_TRUE(UploadBonePalette(scene.Mesh(0), -1, entry.boneData, kBones, 1, moved, 1.0f, 0, 0.0f, 1));
  std::vector<float> expected(8 * 16);
  ASSERT_TRUE(FillPaletteMatrices(entry.boneData, scene.Mesh(0).Bones.data(), 8, kBones, 1, moved, 1.0f, 0, 0.0f, 1,
                                  expected.data()));
  EXPECT_EQ(LastCaptured(8), expected) << "another origin is converted on the spot";
  EXPECT_EQ(hits, 1u);
}

// What the flush does: one scope per command, one upload per palette; every
// prepared palette is a hit and the results equal the on-the-spot ones.
TEST_F(BoneUploadTest, AFlushOfUploadsHitsEveryPreparedPalette) {
  if (!PoolCanRun()) GTEST_SKIP() << "the pose pool has fewer than two lanes";
  PrepScene scene({40});
  std::vector<ModelDrawCommand> commands = scene.Commands(210);
  for (size_t i = 0; i < commands.size(); i += 3) commands[i].renderState.kind = ModelRenderStateKind::Shadow;
  // One command that cannot be prepared, 7 being no multiple of 3 and so not a shadow. The other
  // 209 still give 209 x 40 = 8360 slots, enough for a job.
  commands[7].modelScale = std::nanf("");
  BonePrepHolder holder;
  StartBonePrep(holder, commands);
  ASSERT_NE(holder.job, nullptr);
  holder.job->running.Wait();

  for (size_t i = 0; i < commands.size(); ++i) {
    SCOPED_TRACE(i);
    const ModelDrawCommand& c = commands[i];
    // Null for command 7, so no entry is current during its upload and the palette is converted
    // there.
    CurrentPreparedScope scope(GetPreparedPalette(&holder, i));
    const uint8_t translate = c.renderState.kind == ModelRenderStateKind::Shadow ? 1 : 0;
    ASSERT_TRUE(UploadBonePalette(scene.Mesh(0), -1, c.boneMatrices, c.boneCount, c.useBodyOrigin, c.bodyOrigin,
                                  c.modelScale, 0, 0.0f, translate));
    // A NaN scale gives NaN matrices, and NaN never equals itself, so comparing the two vectors
    // would fail even for identical results. The upload itself must still succeed.
    if (i != 7) {
      EXPECT_EQ(LastCaptured(40), OnTheSpot(c));
    }
  }
  // Read before FinishBonePrep, which takes the job out of the holder.
  EXPECT_EQ(holder.job->hits, commands.size() - 1) << "the non-finite scale was converted on the spot";
  FinishBonePrep(holder);
}

TEST_F(BoneUploadTest, TimedAsMBonesWhileProfiling) {
  FrameProfilerConfig& profiler = GetFrameProfilerConfig();
  const bool wasEnabled = profiler.enabled;
  profiler.enabled = true;
  // The stage table is global. Clearing it first ensures that an m_bones row found below comes
  // from this upload, and clearing it again at the end leaves no row for later tests.
  ClearFrameStageTable();
  PrepScene scene({8});
  UploadBonePalette(scene.Mesh(0), -1, scene.snapshot->data(), kBones, 1, nullptr, 1.0f, 0, 0.0f, 0);
  bool found = false;
  for (const FrameStageEntry& e : GetFrameStageTable()) {
    // Rows without a label are passed over, as building a string from a null pointer is undefined.
    if (e.label != nullptr && std::string(e.label) == "m_bones") found = e.used;
  }
  EXPECT_TRUE(found);
  ClearFrameStageTable();
  profiler.enabled = wasEnabled;
}

}  // namespace
}  // namespace bone_prep_test
}  // namespace qx::client::graphics
