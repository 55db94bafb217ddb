// The crowd table: which commands get a row, the palettes and records it
// lays out, and the texture buffer it uploads and binds on unit 1.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "assets/BMD.h"
#include "renderer/BonePrep.h"
#include "renderer/CrowdSwitches.h"
#include "renderer/CrowdTable.h"
#include "graphics/GL.h"
#include "renderer/PoseBankRuntime.h"
#include "graphics/ThreadLanePool.h"
#include "platform/CurrentGLContext.h"
#include "tests/graphics/GLTestContext.h"

namespace qx::client::graphics {
// Named so its file-local names cannot meet another test's in a unity batch.
namespace crowd_table_test {
namespace {

using render3d::ModelDrawCommand;
using Kind = render3d::ModelRenderStateKind;

// Commands pass this as their bone count. The mesh palettes in TableModel index bones 0 to 2, so 3
// is the smallest count that keeps all those indices in range.
constexpr int kTableBones = 3;

// Row-major 3x4 bones: bone b scales by (b + 1) and moves by (10b+1, 10b+2, 10b+3).
std::vector<float> MakeTableBones(int count, float salt = 0.0f) {
  // The zeros matter: the loop sets seven of the twelve floats of a bone, and the expected
  // matrices below count on the others being zero.
  std::vector<float> bones(static_cast<size_t>(count) * 12, 0.0f);
  for (int b = 0; b < count; ++b) {
    float* m = bones.data() + static_cast<size_t>(b) * 12;
    // The salt shifts the scales and leaves the moves alone, so two poses differ on the diagonal.
    // With salt 0.5, bone 2 scales by 3.5 instead of 3.
    const float s = static_cast<float>(b + 1) + salt;
    m[0] = s;
    m[5] = s;
    m[10] = s;
    m[1] = 0.25f;  // an off-diagonal term shows the transpose
    m[3] = 10.0f * static_cast<float>(b) + 1.0f;
    m[7] = 10.0f * static_cast<float>(b) + 2.0f;
    m[11] = 10.0f * static_cast<float>(b) + 3.0f;
  }
  return bones;
}

// A model of two meshes: mesh 0 uses bones {2, 0}, mesh 1 uses bone {1}.
struct TableModel {
  // The palette of mesh 0 is out of order and skips bone 1, so a layout that used the slot number
  // as the bone number would give wrong matrices. The two palettes differ in length, 8 texels
  // against 4, which exposes a fixed stride.
  TableModel() {
    model.NumMeshs = 2;
    model.GpuMeshes.resize(2);
    model.GpuMeshes[0].Bones = {2, 0};
    model.GpuMeshes[1].Bones = {1};
    // Texture -1 would make the draws of blend mesh -1 glow draws.
    model.GpuMeshes[0].Texture = 0;
    model.GpuMeshes[1].Texture = 1;
  }
  assets::BMD model;
};

// Switches not named here keep their defaults. Tests that depend on threading or orphaning set
// tableThreads or tableOrphan themselves.
CrowdSwitches TableSwitches() {
  CrowdSwitches s;
  s.crowdInstancing = true;
  s.crowdAdditive = true;
  s.crowdTable = true;
  s.poseInstancing = true;
  return s;
}

// Holds the inputs that commands point to and the table that layouts write to. The commands keep
// raw pointers into m_ and bones_, so both must stay in place while a list is in use, and a change
// to m_ reaches commands already made.
class CrowdTableLayout : public ::testing::Test {
 protected:
  // An opaque textured draw of mesh 0 sharing the fixture's bones.
  ModelDrawCommand Command(float originX = 0.0f) {
    ModelDrawCommand c;
    c.model = &m_.model;
    c.mesh = 0;
    c.renderStateValid = 1;
    c.renderState.kind = Kind::Texture;
    // Commands made here share one bone pointer, mesh and scale, so they end up on one palette
    // unless a test changes something. The origin varies by argument because it goes into the
    // record and not into the palette.
    c.boneMatrices = bones_.data();
    c.boneCount = kTableBones;
    c.modelScale = 2.0f;
    c.bodyOrigin[0] = originX;
    c.bodyOrigin[1] = 20.0f;
    c.bodyOrigin[2] = 30.0f;
    c.bodyLight[3] = 1.0f;
    return c;
  }
  // Writes into the same table_ on each call, so a test that compares two layouts must copy the
  // first one's floats before it calls this again.
  bool Layout(const std::vector<ModelDrawCommand>& list, const CrowdSwitches& switches = TableSwitches(),
              const BonePrepHolder* preparation = nullptr) {
    return LayoutCrowdTable(table_, list, preparation, switches, &palettes_);
  }
  // Positions in the table are counted in texels of four floats. A record takes three texels:
  // origin and palette position, light, light position. With tableStart 8, record 1 begins at
  // float (8 + 3) x 4 = 44.
  const float* Record(size_t i) const { return table_.floats.data() + (table_.tableStart + 3 * i) * 4; }
  // Valid only for a command that got a row: a row of -1 would point four floats before the start
  // of the table.
  const float* Palette(size_t i) const { return table_.floats.data() + static_cast<size_t>(table_.rows[i]) * 4; }

  // Declared before the table and changed by some tests in place, for example by giving mesh 1 a
  // longer palette.
  TableModel m_;
  std::vector<float> bones_ = MakeTableBones(kTableBones);
  CrowdTableState table_;
  uint32_t palettes_ = 0;
};

// Light and light position differ between the two commands, yet they must not split the palette,
// since they are stored per record.
TEST_F(CrowdTableLayout, CommandsSharingBonesMeshScalesAndFlagsShareOnePaletteWithTheirOwnRecords) {
  std::vector<ModelDrawCommand> list = {Command(5.0f), Command(-7.0f)};
  list[1].bodyLight[0] = 0.5f;
  list[1].lightPosition[2] = 9.0f;
  ASSERT_TRUE(Layout(list));
  EXPECT_EQ(palettes_, 1u);
  EXPECT_EQ(table_.rows, (std::vector<int32_t>{0, 0}));
  EXPECT_EQ(table_.tableStart, 8u) << "two bones of four texels";
  // Eight palette texels of four floats, then two records of twelve floats: 56 floats in all.
  ASSERT_EQ(table_.floats.size(), 8u * 4 + 2 * 12);

  // Palette slot 0 is bone 2 (scale 3, moves 21, 22, 23), column-major,
  // scaled by the model scale 2 and not translated by the origin.
  const float slot0[16] = {6, 0, 0, 0, 0.5f, 6, 0, 0, 0, 0, 6, 0, 42, 44, 46, 1};
  // Slot 1 is bone 0: scale 1 and moves 1, 2, 3, all times the model scale 2. The 0.25 of row 0,
  // column 1 becomes 0.5 at index 4, where column-major order puts it.
  const float slot1[16] = {2, 0, 0, 0, 0.5f, 2, 0, 0, 0, 0, 2, 0, 2, 4, 6, 1};
  EXPECT_EQ(0, std::memcmp(Palette(0), slot0, sizeof(slot0)));
  EXPECT_EQ(0, std::memcmp(Palette(0) + 16, slot1, sizeof(slot1)));

  // The fourth float is the texel where the command's palette starts, 0 for both records here. The
  // eighth is the light's fourth component, which Command sets to 1.
  const float record0[12] = {5, 20, 30, 0, 0, 0, 0, 1, 0, 0, 0, 0};
  const float record1[12] = {-7, 20, 30, 0, 0.5f, 0, 0, 1, 0, 0, 9, 0};
  EXPECT_EQ(0, std::memcmp(Record(0), record0, sizeof(record0)));
  EXPECT_EQ(0, std::memcmp(Record(1), record1, sizeof(record1)));
}

// Commands 1 to 3 each change one thing that takes part in a palette's identity: the mesh, the
// bones or the model scale. None of them may reuse the palette of command 0.
TEST_F(CrowdTableLayout, EachDistinctPaletteIsStoredOnceAndRecordsPointAtTheirOwn) {
  const std::vector<float> otherBones = MakeTableBones(kTableBones, 0.5f);
  std::vector<ModelDrawCommand> list = {Command(), Command(), Command(), Command()};
  list[1].mesh = 1;
  list[2].boneMatrices = otherBones.data();
  list[3].modelScale = 3.0f;
  ASSERT_TRUE(Layout(list));
  EXPECT_EQ(palettes_, 4u);
  // A bone is a 4x4 matrix, so four texels. Mesh 0 takes 8 and mesh 1 takes 4, which gives starts
  // of 0, 0 + 8, 8 + 4 and 12 + 8, and the records begin at 20 + 8 = 28.
  EXPECT_EQ(table_.rows, (std::vector<int32_t>{0, 8, 12, 20}));
  EXPECT_EQ(table_.tableStart, 28u);
  for (size_t i = 0; i < list.size(); ++i) {
    // The shader-side record stores the palette position as a float, so it has to equal the
    // integer row exactly.
    EXPECT_EQ(Record(i)[3], static_cast<float>(table_.rows[i])) << "command " << i;
  }
  EXPECT_EQ(Palette(1)[0], 4.0f) << "mesh 1 is bone 1 (scale 2) times 2";
  EXPECT_EQ(Palette(3)[0], 9.0f) << "bone 2 (scale 3) times model scale 3";
}

// Rejected commands stand between accepted ones, so a palette counter that advanced for them would
// move the later palettes. Command 2 must start at texel 8, directly after the first palette.
TEST_F(CrowdTableLayout, CommandsWithoutARowTakeNoPlaceAmongThePalettesOfTheirNeighbours) {
  const std::vector<float> otherBones = MakeTableBones(kTableBones, 0.5f);
  std::vector<ModelDrawCommand> list = {Command(), Command(), Command(), Command(), Command()};
  list[1].boneCount = 0;
  list[2].boneMatrices = otherBones.data();
  list[3].renderState.kind = Kind::Shadow;
  ASSERT_TRUE(Layout(list));
  EXPECT_EQ(palettes_, 2u);
  EXPECT_EQ(table_.rows, (std::vector<int32_t>{0, -1, 8, -1, 0})) << "the last shares the first's palette";
  // Two palettes of 8 texels. The two commands without a row add nothing here, though they still
  // have a record each, which keeps the records indexed by command.
  EXPECT_EQ(table_.tableStart, 16u);
  const std::vector<uint16_t>& bones = m_.model.GpuMeshes[0].Bones;
  for (size_t i : {size_t{0}, size_t{2}}) {
    std::vector<float> expected(bones.size() * 16);
    // The expected matrices come from the palette conversion itself, so this checks where each
    // palette was put and which bones went into it, not the arithmetic.
    ASSERT_TRUE(FillPaletteMatrices(list[i].boneMatrices, bones.data(), static_cast<int>(bones.size()), kTableBones,
                                    1, list[i].bodyOrigin, list[i].modelScale, 0, 0.0f, 0, expected.data()));
    EXPECT_EQ(0, std::memcmp(Palette(i), expected.data(), expected.size() * sizeof(float))) << "command " << i;
  }
}

// The scale on the rotation part is f and the one on the translation is e. With model scale 2, a
// vertex scale of 0.5 gives f = 1 and e = 2, so bone 2 has 3 x 1 = 3 on the diagonal and 21 x 2 =
// 42 as its first move.
TEST_F(CrowdTableLayout, VertexScaleOfExactlyOneOrZeroIsNoVertexScale) {
  std::vector<ModelDrawCommand> list = {Command(), Command(), Command()};
  list[0].vertexScale = 1.0f;
  list[1].vertexScale = 0.0f;
  list[2].vertexScale = 0.5f;
  ASSERT_TRUE(Layout(list));
  EXPECT_EQ(palettes_, 2u);
  // Values 1 and 0 both mean no vertex scale, so they must be treated as equal when palettes are
  // matched, or the same matrices would be stored twice.
  EXPECT_EQ(table_.rows[0], table_.rows[1]);
  EXPECT_NE(table_.rows[0], table_.rows[2]);
  EXPECT_EQ(Palette(0)[0], 6.0f) << "f = e";
  EXPECT_EQ(Palette(2)[0], 3.0f) << "f = e x 0.5 on the rotation";
  EXPECT_EQ(Palette(2)[12], 42.0f) << "the translation takes e only";
}

// The flag changes both halves of the table: the record loses its origin, and the palette is built
// with a scale of 1 although modelScale is still 2. The second command keeps the flag and serves
// as the contrast.
TEST_F(CrowdTableLayout, WithoutBodyOriginTheRecordOriginIsZeroAndTheModelScaleIsIgnored) {
  std::vector<ModelDrawCommand> list = {Command(5.0f), Command(6.0f)};
  list[0].useBodyOrigin = 0;
  ASSERT_TRUE(Layout(list));
  EXPECT_EQ(palettes_, 2u) << "the flag is part of the palette's identity";
  EXPECT_EQ(Record(0)[0], 0.0f);
  EXPECT_EQ(Record(0)[1], 0.0f);
  EXPECT_EQ(Record(0)[2], 0.0f);
  EXPECT_EQ(Record(1)[0], 6.0f);
  EXPECT_EQ(Palette(0)[0], 3.0f) << "bone 2 unscaled (e = 1)";
  EXPECT_EQ(Palette(0)[12], 21.0f);
  EXPECT_EQ(Palette(1)[0], 6.0f);
}

// The table's floats are reused from layout to layout: one laid over a
// larger table, whose every record and palette held something, holds exactly
// the floats of a first layout.
TEST_F(CrowdTableLayout, ALayoutOverALargerTableHoldsTheFloatsOfAFirstLayout) {
  // The larger table has six palettes of 8 texels, one per model scale, and six records: 48 + 18 =
  // 66 texels. The later one needs 8 + 8 + 4 palette texels and 12 record texels, 32 in all, so it
  // lies wholly over old values.
  const std::vector<float> otherBones = MakeTableBones(kTableBones, 0.5f);
  std::vector<ModelDrawCommand> larger;
  for (int i = 0; i < 6; ++i) {
    ModelDrawCommand c = Command(9.0f + static_cast<float>(i));
    c.boneMatrices = otherBones.data();
    c.modelScale = 1.0f + static_cast<float>(i);
    c.bodyLight[0] = 0.75f;
    c.lightPosition[1] = 4.0f;
    larger.push_back(c);
  }
  ASSERT_TRUE(Layout(larger));

  std::vector<ModelDrawCommand> list = {Command(1.0f), Command(2.0f), Command(3.0f), Command(4.0f)};
  list[1].renderState.kind = Kind::Shadow;  // no row: its record stays zero
  list[2].useBodyOrigin = 0;                // no origin in its record
  list[3].mesh = 1;                         // a palette of one bone
  ASSERT_TRUE(Layout(list));
  // A fresh state has no earlier contents, which makes it the reference. The whole arrays are
  // compared, so a stale float in an unused record or in a skipped origin would show.
  CrowdTableState first;
  uint32_t firstPalettes = 0;
  ASSERT_TRUE(LayoutCrowdTable(first, list, nullptr, TableSwitches(), &firstPalettes));
  EXPECT_EQ(palettes_, firstPalettes);
  EXPECT_EQ(table_.rows, first.rows);
  EXPECT_EQ(table_.tableStart, first.tableStart);
  ASSERT_EQ(table_.floats.size(), first.floats.size());
  EXPECT_EQ(0, std::memcmp(table_.floats.data(), first.floats.data(), first.floats.size() * sizeof(float)));
}

// One rule to try: change edits the third command, the shared model or the switches, and getsRow
// says whether that command may still have a row.
struct TableRowCase {
  const char* name;
  std::function<void(ModelDrawCommand&, TableModel&, CrowdSwitches&)> change;
  bool getsRow;
};

// Takes its commands and table from the layout fixture and its case from the parameter interface,
// so the fixture needs no second base that is a test.
class CrowdTableRowRule : public CrowdTableLayout, public ::testing::WithParamInterface<TableRowCase> {};

// The third command of a list is changed; the first two always get rows.
TEST_P(CrowdTableRowRule, DecidesWhetherTheCommandGetsARow) {
  const TableRowCase& param = GetParam();
  std::vector<ModelDrawCommand> list = {Command(), Command(), Command()};
  CrowdSwitches switches = TableSwitches();
  // The model is shared by all three commands. Cases that damage a palette therefore edit mesh 1
  // and move the third command onto it, leaving the first two on the intact mesh 0.
  param.change(list[2], m_, switches);
  // Two commands must qualify for a table to exist at all. Without the two unchanged ones, a
  // rejected case would fail here and its row could not be examined.
  ASSERT_TRUE(Layout(list, switches));
  EXPECT_EQ(table_.rows[0], 0);
  EXPECT_EQ(table_.rows[2] >= 0, param.getsRow) << param.name;
  if (!param.getsRow) {
    const float zero[12] = {};
    EXPECT_EQ(0, std::memcmp(Record(2), zero, sizeof(zero))) << "a command without a row leaves its record zero";
  }
}

// Three bones need 36 floats and this has 35, one short, which places the case exactly on the
// boundary of the length check.
const std::vector<float>& ShortTableSnapshot() {
  static const std::vector<float> floats(12 * kTableBones - 1, 0.0f);
  return floats;
}

// Each row rule has a case, with pairs on either side of a boundary where there is one. The last
// argument turns the name into the test's suffix, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CrowdTableRowRule,
    ::testing::Values(
        TableRowCase{"PlainOpaqueTexture", [](ModelDrawCommand&, TableModel&, CrowdSwitches&) {}, true},
        TableRowCase{"PaletteIndexEqualToBoneCount",
                 [](ModelDrawCommand& c, TableModel&, CrowdSwitches&) { c.boneCount = 2; }, false},
        TableRowCase{"PaletteIndexNegativeAsSigned16",
                 [](ModelDrawCommand& c, TableModel& m, CrowdSwitches&) {
                   // As a signed 16-bit value 0xFFFF is -1, so the index has to be refused as
                   // negative.
                   m.model.GpuMeshes[1].Bones = {0xFFFF};
                   c.mesh = 1;
                 },
                 false},
        TableRowCase{"ShadowKind",
                 [](ModelDrawCommand& c, TableModel&, CrowdSwitches&) { c.renderState.kind = Kind::Shadow; }, false},
        TableRowCase{"ColorKindIsNoCandidate",
                 [](ModelDrawCommand& c, TableModel&, CrowdSwitches&) { c.renderState.kind = Kind::Color; }, false},
        TableRowCase{"UnclassifiedIsNoCandidate",
                 [](ModelDrawCommand& c, TableModel&, CrowdSwitches&) { c.renderStateValid = 0; }, false},
        TableRowCase{"AdditiveWithCrowdAdditive",
                 [](ModelDrawCommand& c, TableModel&, CrowdSwitches&) { c.renderState.additive = 1; }, true},
        TableRowCase{"AdditiveWithoutCrowdAdditive",
                 [](ModelDrawCommand& c, TableModel&, CrowdSwitches& s) {
                   c.renderState.additive = 1;
                   s.crowdAdditive = false;
                 },
                 false},
        TableRowCase{"NoModel", [](ModelDrawCommand& c, TableModel&, CrowdSwitches&) { c.model = nullptr; }, false},
        TableRowCase{"MeshPastTheModel", [](ModelDrawCommand& c, TableModel&, CrowdSwitches&) { c.mesh = 2; }, false},
        TableRowCase{"MeshWithoutGpuRecord",
                 [](ModelDrawCommand& c, TableModel& m, CrowdSwitches&) {
                   // The model now claims three meshes while GpuMeshes still holds two, so index 2
                   // passes a check against NumMeshs and has to be stopped by the size of
                   // GpuMeshes.
                   m.model.NumMeshs = 3;
                   c.mesh = 2;
                 },
                 false},
        TableRowCase{"SnapshotShorterThanTheBones",
                 [](ModelDrawCommand& c, TableModel&, CrowdSwitches&) {
                   c.boneSnapshot = std::make_shared<std::vector<float>>(ShortTableSnapshot());
                   // The matrices must point into the snapshot, as they would for a captured
                   // command. The length is known only through the snapshot, since boneMatrices is
                   // a bare pointer.
                   c.boneMatrices = c.boneSnapshot->data();
                 },
                 false},
        TableRowCase{"SnapshotLongEnough",
                 [](ModelDrawCommand& c, TableModel&, CrowdSwitches&) {
                   c.boneSnapshot = std::make_shared<std::vector<float>>(MakeTableBones(kTableBones));
                   c.boneMatrices = c.boneSnapshot->data();
                 },
                 true},
        TableRowCase{"ModelScaleNaN",
                 [](ModelDrawCommand& c, TableModel&, CrowdSwitches&) {
                   c.modelScale = std::numeric_limits<float>::quiet_NaN();
                 },
                 false},
        TableRowCase{"VertexScaleInfinite",
                 [](ModelDrawCommand& c, TableModel&, CrowdSwitches&) {
                   c.vertexScale = std::numeric_limits<float>::infinity();
                 },
                 false},
        TableRowCase{"NoBoneData", [](ModelDrawCommand& c, TableModel&, CrowdSwitches&) { c.boneMatrices = nullptr; },
                 false},
        TableRowCase{"NoBones", [](ModelDrawCommand& c, TableModel&, CrowdSwitches&) { c.boneCount = 0; }, false},
        TableRowCase{"EmptyMeshPalette",
                 [](ModelDrawCommand& c, TableModel& m, CrowdSwitches&) {
                   m.model.GpuMeshes[1].Bones.clear();
                   c.mesh = 1;
                 },
                 false},
        TableRowCase{"PaletteOf201Bones",
                 [](ModelDrawCommand& c, TableModel& m, CrowdSwitches&) {
                   // One bone more than the longest palette that gets a row. The case with 200
                   // below marks the other side of the limit. Repeated bone numbers are allowed in
                   // a palette.
                   m.model.GpuMeshes[1].Bones.assign(201, 0);
                   c.mesh = 1;
                 },
                 false},
        TableRowCase{"PaletteOf200Bones",
                 [](ModelDrawCommand& c, TableModel& m, CrowdSwitches&) {
                   m.model.GpuMeshes[1].Bones.assign(200, 1);
                   c.mesh = 1;
                 },
                 true}),
    [](const ::testing::TestParamInfo<TableRowCase>& p) { return std::string(p.param.name); });

// The count that matters is rows, not commands: the second list has two commands and still gives
// no table, because its shadow draw gets no row.
TEST_F(CrowdTableLayout, FewerThanTwoRowsGiveNoTable) {
  EXPECT_FALSE(Layout({Command()})) << "a list of one";
  std::vector<ModelDrawCommand> list = {Command(), Command()};
  list[1].renderState.kind = Kind::Shadow;
  EXPECT_FALSE(Layout(list)) << "one row of two commands";
  EXPECT_TRUE(Layout({Command(), Command()}));
}

TEST_F(CrowdTableLayout, ParallelFillGivesTheSameFloatsAsTheSerialFill) {
  // The commands hold pointers into these vectors, so the poses must outlive both layouts.
  std::vector<std::vector<float>> poses;
  for (int i = 0; i < 40; ++i) poses.push_back(MakeTableBones(kTableBones, 0.01f * static_cast<float>(i)));
  std::vector<ModelDrawCommand> list;
  for (int i = 0; i < 80; ++i) {
    ModelDrawCommand c = Command(static_cast<float>(i));
    // Commands 0 and 40 share a pose, and so on up to 39 and 79, which makes 40 palettes for 80
    // commands.
    c.boneMatrices = poses[static_cast<size_t>(i % 40)].data();
    c.vertexScale = 1.5f;
    list.push_back(c);
  }
  CrowdSwitches threaded = TableSwitches();
  threaded.tableThreads = true;
  ASSERT_TRUE(Layout(list, threaded));
  EXPECT_EQ(palettes_, 40u);
  // Copied because the serial layout below writes into the same table.
  const std::vector<float> parallel = table_.floats;
  const std::vector<int32_t> parallelRows = table_.rows;

  CrowdSwitches serial = threaded;
  serial.tableThreads = false;
  ASSERT_TRUE(Layout(list, serial));
  EXPECT_EQ(table_.rows, parallelRows);
  ASSERT_EQ(table_.floats.size(), parallel.size());
  EXPECT_EQ(0, std::memcmp(table_.floats.data(), parallel.data(), parallel.size() * sizeof(float)));
  // Pose 39 gives bone 2 a scale of 3.39, and 3.39 x 3 = 10.17. The comparison allows for rounding
  // because the salt is not exact in binary.
  const float salt = 0.01f * 39.0f;
  EXPECT_FLOAT_EQ(Palette(79)[0], 3.0f * (3.0f + salt)) << "bone 2 of pose 39, times 2 x 1.5";
}

TEST_F(CrowdTableLayout, ManyPalettesInAnyOrderAreEachStoredOnceWhereTheyFirstAppear) {
  // 700 commands over 2 meshes x 3 scales x 60 poses (360 palettes), each
  // palette met several times in a scrambled order.
  std::vector<std::vector<float>> poses;
  for (int i = 0; i < 60; ++i) poses.push_back(MakeTableBones(kTableBones, 0.125f * static_cast<float>(i)));
  std::vector<ModelDrawCommand> list;
  std::vector<int> paletteOf;
  for (int i = 0; i < 700; ++i) {
    // 263 and 360 have no common factor, so the first 360 commands meet every palette once and the
    // other 340 repeat some of them.
    const int palette = (i * 263) % 360;
    ModelDrawCommand c = Command(static_cast<float>(i));
    // The palette number is split into pose, mesh and scale. Number 263, met by command 1, is pose
    // 23, mesh 0 and model scale 3.
    c.boneMatrices = poses[static_cast<size_t>(palette % 60)].data();
    c.mesh = palette / 60 % 2;
    c.modelScale = 1.0f + static_cast<float>(palette / 120);
    list.push_back(c);
    paletteOf.push_back(palette);
  }
  ASSERT_TRUE(Layout(list));
  EXPECT_EQ(palettes_, 360u);

  // A small model of the expected packing: a palette gets the next free texel when it first
  // appears and keeps it. Half of the 360 palettes take 8 texels and half take 4, so next ends at
  // 2160.
  std::vector<int32_t> texelOf(360, -1);
  int32_t next = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    int32_t& texel = texelOf[static_cast<size_t>(paletteOf[i])];
    if (texel < 0) {
      texel = next;
      next += static_cast<int32_t>(m_.model.GpuMeshes[static_cast<size_t>(list[i].mesh)].Bones.size()) * 4;
    }
    ASSERT_EQ(table_.rows[i], texel) << "command " << i;
    EXPECT_EQ(Record(i)[3], static_cast<float>(texel));
  }
  EXPECT_EQ(table_.tableStart, static_cast<uint32_t>(next)) << "the palettes are packed one after another";
  for (size_t i = 0; i < list.size(); ++i) {
    const std::vector<uint16_t>& bones = m_.model.GpuMeshes[static_cast<size_t>(list[i].mesh)].Bones;
    std::vector<float> expected(bones.size() * 16);
    ASSERT_TRUE(FillPaletteMatrices(list[i].boneMatrices, bones.data(), static_cast<int>(bones.size()), kTableBones,
                                    1, list[i].bodyOrigin, list[i].modelScale, 0, 0.0f, 0, expected.data()));
    ASSERT_EQ(0, std::memcmp(Palette(i), expected.data(), expected.size() * sizeof(float))) << "command " << i;
  }
}

// ParallelFor calls the model lanes have taken so far, over every job slot.
unsigned ModelLaneCalls() {
  unsigned calls = 0;
  for (unsigned slot = 0; slot < kThreadLaneStatSlots; ++slot) calls += GetModelLanePool().JobStatsSlot(slot).calls;
  return calls;
}

TEST_F(CrowdTableLayout, OnlyATableOfEnoughBonesIsFilledOnTheModelLanes) {
  // Mesh 1 gets a palette of 150 bones: 60 poses make 9000 bones to convert.
  constexpr int kBones = 150;
  m_.model.GpuMeshes[1].Bones.clear();
  // Since 7 and 150 have no common factor, this visits every bone once in a mixed order, so the
  // palette is valid for 150 bones and is no plain copy of the bone array.
  for (int b = 0; b < kBones; ++b) m_.model.GpuMeshes[1].Bones.push_back(static_cast<uint16_t>((b * 7) % kBones));
  std::vector<std::vector<float>> poses;
  for (int i = 0; i < 60; ++i) poses.push_back(MakeTableBones(kBones, 0.01f * static_cast<float>(i)));
  std::vector<ModelDrawCommand> big;
  for (int i = 0; i < 120; ++i) {
    ModelDrawCommand c = Command(static_cast<float>(i));
    c.mesh = 1;
    c.boneCount = kBones;
    c.boneMatrices = poses[static_cast<size_t>(i % 60)].data();
    big.push_back(c);
  }
  // Guards the test's premise: if the threshold rose above 9000 bones, the large table would be
  // filled serially and the count below would fail for a misleading reason.
  ASSERT_GE(60u * kBones, kCrowdTableParallelSlots);
  const std::vector<ModelDrawCommand> small = {Command(), Command(1.0f)};

  CrowdSwitches threaded = TableSwitches();
  threaded.tableThreads = true;
  const unsigned before = ModelLaneCalls();
  ASSERT_TRUE(Layout(small, threaded));
  EXPECT_EQ(ModelLaneCalls(), before) << "a palette of two bones is converted on the calling thread";
  ASSERT_TRUE(Layout(big, threaded));
  // The whole fill is one ParallelFor call, however many palettes it covers. The serial layout
  // further down must leave the count where it is.
  EXPECT_EQ(ModelLaneCalls(), before + 1);
  EXPECT_EQ(palettes_, 60u);
  const std::vector<float> parallel = table_.floats;

  CrowdSwitches serial = threaded;
  serial.tableThreads = false;
  ASSERT_TRUE(Layout(big, serial));
  EXPECT_EQ(ModelLaneCalls(), before + 1);
  ASSERT_EQ(table_.floats.size(), parallel.size());
  EXPECT_EQ(0, std::memcmp(table_.floats.data(), parallel.data(), parallel.size() * sizeof(float)));
}

TEST_F(CrowdTableLayout, PreparedMatricesAreCopiedWhenTheyMatchTheEntryExactly) {
  std::vector<ModelDrawCommand> list = {Command(), Command()};
  list[1].mesh = 1;
  // A block filled with one number cannot come out of a conversion, so finding it in the table
  // proves that the prepared matrices were copied.
  std::vector<float> prepared0(2 * 16, 42.0f);
  std::vector<float> prepared1(16, 43.0f);
  BonePrepHolder holder;
  holder.job = std::make_unique<BonePrepJob>();
  // Entries are matched to commands by index, so entry i has to describe command i.
  holder.job->entries.resize(2);
  holder.job->entryCount = 2;
  for (size_t i = 0; i < 2; ++i) {
    PreparedPalette& p = holder.job->entries[i];
    const std::vector<uint16_t>& bones = m_.model.GpuMeshes[static_cast<size_t>(list[i].mesh)].Bones;
    // These fields must agree with the command for the entry to be used, which is why pointers and
    // scales are taken from the same model and list that Layout receives.
    p.boneData = bones_.data();
    p.palette = bones.data();
    p.boneCount = kTableBones;
    p.paletteSize = static_cast<uint32_t>(bones.size());
    std::memcpy(p.origin, list[i].bodyOrigin, sizeof(p.origin));
    p.modelScale = list[i].modelScale;
    p.translate = 0;
    p.matrices = i == 0 ? prepared0.data() : prepared1.data();
    p.ok = 1;
    p.done = 1;
    p.mesh = &m_.model.GpuMeshes[static_cast<size_t>(list[i].mesh)];
    p.hitCounter = &holder.job->hits;
  }
  // The table never translates, so another origin still matches; another
  // model scale does not.
  holder.job->entries[0].origin[0] = 99.0f;
  holder.job->entries[1].modelScale = 2.5f;
  // Makes sure the holder is usable before the layout runs. Otherwise a mistake in this set-up
  // would look like a failed match.
  ASSERT_NE(GetPreparedPalette(&holder, 0), nullptr);

  ASSERT_TRUE(Layout(list, TableSwitches(), &holder));
  EXPECT_EQ(0, std::memcmp(Palette(0), prepared0.data(), prepared0.size() * sizeof(float)));
  // The entry was made for scale 2.5 and the command asks for 2, so it is passed over: bone 1 has
  // scale 2, and 2 x 2 = 4. Only entry 0 counts as a hit.
  EXPECT_EQ(Palette(1)[0], 4.0f) << "converted on the spot";
  EXPECT_EQ(holder.job->hits, 1u);
}

// ---------------------------------------------------------------------------
// Upload and binding

PFNGLTEXBUFFERPROC g_tableRealTexBuffer = nullptr;
int g_tableTexBufferCalls = 0;

// Stands in for the GL entry point and forwards to it, so the attachment still happens while the
// calls are counted. It needs the GLAPIENTRY calling convention because it is called through the
// same pointer.
void GLAPIENTRY CountingTableTexBuffer(GLenum target, GLenum format, GLuint buffer) {
  ++g_tableTexBufferCalls;
  g_tableRealTexBuffer(target, format, buffer);
}

class CrowdTableGL : public CrowdTableLayout {
 protected:
  // A fatal failure here skips the test body, but TearDown still runs, so TearDown has to cope
  // with a set-up that stopped part way.
  void SetUp() override {
    context_ = std::make_unique<test::GLTestContext>();
    if (!context_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    if (glTexBuffer == nullptr) GTEST_FAIL() << "no texture buffers";
    ResetCrowdTableForTests();
    SetCurrentCrowdSwitches(TableSwitches());
    // Errors left by creating the context would be taken for errors of the first table build,
    // which then gives no table.
    while (glGetError() != GL_NO_ERROR) {
    }
    // The real pointer must be saved before the replacement goes in. glTexBuffer reads the very
    // pointer that is overwritten below, and saving it later would make the counter call itself.
    g_tableRealTexBuffer = glTexBuffer;
    g_tableTexBufferCalls = 0;
    __glewTexBuffer = &CountingTableTexBuffer;
  }
  void TearDown() override {
    if (g_tableRealTexBuffer != nullptr) __glewTexBuffer = g_tableRealTexBuffer;
    g_tableRealTexBuffer = nullptr;
    if (context_ && context_->Ready()) {
      // The table's GL names belong to this context, so they are released while it still exists;
      // context_ is destroyed with the fixture, after this.
      EndCrowdTable();
      ResetCrowdTableForTests();
    }
    SetCurrentCrowdSwitches(CrowdSwitches{});
  }
  // Goes through the runtime, as a flush does, so the current switches apply. The table remembers
  // the list by address, so a list that gets a table must stay alive and unmoved until
  // EndCrowdTable.
  void Build(const std::vector<ModelDrawCommand>& list) { GetPoseBankRuntime().BuildCrowdTables(list, nullptr); }
  std::vector<ModelDrawCommand> List(size_t n) {
    std::vector<ModelDrawCommand> list;
    for (size_t i = 0; i < n; ++i) list.push_back(Command(static_cast<float>(i)));
    return list;
  }
  static std::vector<float> ReadBack(GLuint buffer, size_t floats) {
    // Starts at -1 so that a read that delivers nothing is not mistaken for a table of zeros.
    std::vector<float> out(floats, -1.0f);
    // The copy target is used so that the read leaves the texture buffer binding alone, which the
    // tests check.
    glBindBuffer(GL_COPY_READ_BUFFER, buffer);
    glGetBufferSubData(GL_COPY_READ_BUFFER, 0, static_cast<GLsizeiptr>(floats * sizeof(float)), out.data());
    glBindBuffer(GL_COPY_READ_BUFFER, 0);
    return out;
  }
  static GLint Integer(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
  }

  std::unique_ptr<test::GLTestContext> context_;
};

TEST_F(CrowdTableGL, UploadsTheTableAndBindsItOnUnitOneUntilTheEnd) {
  CrowdSwitches switches = TableSwitches();
  switches.tableOrphan = false;
  SetCurrentCrowdSwitches(switches);
  GLuint previousTexture = 0;
  GLuint previousBuffer = 0;
  glGenTextures(1, &previousTexture);
  glGenBuffers(1, &previousBuffer);
  // Occupies unit 1 and then makes unit 3 active, so that a build which merely reset the state to
  // its defaults would be noticed.
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_BUFFER, previousTexture);
  glActiveTexture(GL_TEXTURE3);
  glBindBuffer(GL_TEXTURE_BUFFER, previousBuffer);

  std::vector<ModelDrawCommand> list = List(3);
  list[2].renderState.kind = Kind::Shadow;
  Build(list);
  CrowdTableState& s = GetCrowdTableState();
  ASSERT_EQ(s.valid, 1);
  // Identity is the list's address together with its length. That is why the copy below, equal in
  // content, is given no rows.
  EXPECT_EQ(s.list, list.data());
  EXPECT_EQ(s.count, 3u);
  EXPECT_EQ(s.context, platform::CurrentGLContextId());
  EXPECT_GT(s.maxTexels, 0);
  EXPECT_EQ(s.capacity, 0u);
  EXPECT_EQ(s.attachedBuffer, 0u) << "recorded only while orphaning";
  EXPECT_EQ(g_tableTexBufferCalls, 1);
  EXPECT_TRUE(HasCrowdTableRow(list, 1));
  EXPECT_FALSE(HasCrowdTableRow(list, 2));
  EXPECT_FALSE(HasCrowdTableRow(list, 3));
  EXPECT_EQ(CrowdTableRowsFor(list).rows, &s.rows);
  // Both opaque commands share the palette at texel 0, so the pointer is the start of the floats.
  EXPECT_EQ(CrowdTablePalette(list, 1), s.floats.data());
  EXPECT_EQ(CrowdTablePalette(list, 2), nullptr);
  const std::vector<ModelDrawCommand> copy = list;
  EXPECT_FALSE(HasCrowdTableRow(copy, 0)) << "another list of the same length";
  EXPECT_EQ(CrowdTableRowsFor(copy).rows, nullptr);

  EXPECT_EQ(Integer(GL_ACTIVE_TEXTURE), GL_TEXTURE3);
  EXPECT_EQ(Integer(GL_TEXTURE_BUFFER), static_cast<GLint>(previousBuffer));
  // The texture binding belongs to the active unit, so unit 1 must be selected to read it, and
  // unit 3 is then put back for the check after EndCrowdTable.
  glActiveTexture(GL_TEXTURE1);
  EXPECT_EQ(Integer(GL_TEXTURE_BINDING_BUFFER), static_cast<GLint>(s.texture));
  glActiveTexture(GL_TEXTURE3);
  const std::vector<float> uploaded = ReadBack(s.buffer, s.floats.size());
  EXPECT_EQ(uploaded, s.floats);
  EXPECT_EQ(uploaded[(s.tableStart + 3) * 4], 1.0f) << "record 1 holds origin x 1";

  EndCrowdTable();
  EXPECT_EQ(s.valid, 0);
  EXPECT_EQ(s.list, nullptr);
  EXPECT_EQ(s.count, 0u);
  EXPECT_FALSE(HasCrowdTableRow(list, 0));
  EXPECT_EQ(Integer(GL_ACTIVE_TEXTURE), GL_TEXTURE3);
  glActiveTexture(GL_TEXTURE1);
  EXPECT_EQ(Integer(GL_TEXTURE_BINDING_BUFFER), static_cast<GLint>(previousTexture));
  glActiveTexture(GL_TEXTURE0);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  glDeleteTextures(1, &previousTexture);
  glDeleteBuffers(1, &previousBuffer);
}

TEST_F(CrowdTableGL, OrphaningGrowsTheCapacityByHalfAndReattachesOnlyWhenItChanges) {
  CrowdSwitches switches = TableSwitches();
  switches.tableOrphan = true;
  SetCurrentCrowdSwitches(switches);
  CrowdTableState& s = GetCrowdTableState();
  // One shared two-bone palette (8 texels) and three texels per command.
  std::vector<ModelDrawCommand> two = List(2);
  Build(two);
  ASSERT_EQ(s.valid, 1);
  // 8 + 2 x 3 = 14 texels of 16 bytes make 224 bytes, and half as much again is 336. Five commands
  // need 23 texels, 368 bytes, hence 552.
  EXPECT_EQ(s.floats.size() * 4, 224u);
  EXPECT_EQ(s.capacity, 336u);
  EXPECT_EQ(g_tableTexBufferCalls, 1);
  EXPECT_EQ(s.attachedBuffer, s.buffer);
  EXPECT_EQ(s.attachedCapacity, 336u);
  const GLuint buffer = s.buffer;
  const GLuint texture = s.texture;
  EndCrowdTable();

  std::vector<ModelDrawCommand> five = List(5);
  Build(five);  // 368 bytes
  ASSERT_EQ(s.valid, 1);
  EXPECT_EQ(s.capacity, 552u);
  EXPECT_EQ(g_tableTexBufferCalls, 2) << "new capacity";
  EXPECT_EQ(s.attachedCapacity, 552u);
  EndCrowdTable();

  // 8 + 8 x 3 = 32 texels, 512 bytes, is within 552, so the storage size stays and the texture
  // needs no new attachment.
  std::vector<ModelDrawCommand> eight = List(8);
  Build(eight);  // 512 bytes still fit
  ASSERT_EQ(s.valid, 1);
  EXPECT_EQ(s.capacity, 552u);
  EXPECT_EQ(g_tableTexBufferCalls, 2) << "same buffer, same capacity";
  EXPECT_EQ(s.buffer, buffer) << "names are made once per context";
  EXPECT_EQ(s.texture, texture);
  GLint size = 0;
  glBindBuffer(GL_COPY_READ_BUFFER, s.buffer);
  glGetBufferParameteriv(GL_COPY_READ_BUFFER, GL_BUFFER_SIZE, &size);
  glBindBuffer(GL_COPY_READ_BUFFER, 0);
  EXPECT_EQ(size, 552);
  EXPECT_EQ(ReadBack(s.buffer, s.floats.size()), s.floats);
  EndCrowdTable();

  // Growth is capped by the largest texture buffer, never below the table.
  s.maxTexels = 40;
  std::vector<ModelDrawCommand> ten = List(10);
  Build(ten);  // 38 texels, 608 bytes
  ASSERT_EQ(s.valid, 1);
  EXPECT_EQ(s.capacity, 640u);
  EXPECT_EQ(g_tableTexBufferCalls, 3);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(CrowdTableGL, NoTableWhenTheDriverLimitOrTheSwitchForbidsIt) {
  CrowdTableState& s = GetCrowdTableState();
  // One palette of 8 texels and four records of 3.
  const std::vector<ModelDrawCommand> list = List(4);  // 20 texels
  Build(list);
  ASSERT_EQ(s.valid, 1);
  EndCrowdTable();

  s.maxTexels = 19;
  Build(list);
  EXPECT_EQ(s.valid, 0) << "20 texels over a limit of 19";
  EXPECT_FALSE(HasCrowdTableRow(list, 0));
  EXPECT_EQ(CrowdTableRowsFor(list).rows, nullptr);
  s.maxTexels = 20;
  Build(list);
  EXPECT_EQ(s.valid, 1) << "exactly at the limit";
  EndCrowdTable();

  CrowdSwitches off = TableSwitches();
  off.crowdTable = false;
  SetCurrentCrowdSwitches(off);
  Build(list);
  EXPECT_EQ(s.valid, 0);
  SetCurrentCrowdSwitches(TableSwitches());
  Build(List(1));
  EXPECT_EQ(s.valid, 0) << "a list of one";
}

TEST_F(CrowdTableGL, AGLErrorAtTheFirstBuildOfAContextGivesNoTableAndRestoresUnitOne) {
  CrowdTableState& s = GetCrowdTableState();
  const std::vector<ModelDrawCommand> list = List(2);
  // The error is raised before the build and not by it, but the build's check cannot tell the
  // difference and gives up the table.
  glEnable(0xFFFF);  // GL_INVALID_ENUM, left pending
  Build(list);
  EXPECT_EQ(s.valid, 0);
  // The check counts as done only when it finds no error, so the next build checks again.
  EXPECT_EQ(s.errorChecked, 0);
  EXPECT_EQ(Integer(GL_ACTIVE_TEXTURE), GL_TEXTURE0);
  glActiveTexture(GL_TEXTURE1);
  EXPECT_EQ(Integer(GL_TEXTURE_BINDING_BUFFER), 0);
  glActiveTexture(GL_TEXTURE0);

  Build(list);
  EXPECT_EQ(s.valid, 1) << "the error was taken by the first check";
  EXPECT_EQ(s.errorChecked, 1);
  // With the check already passed, this second error must go unnoticed by the build and is still
  // pending at the end, where the loop clears it.
  glEnable(0xFFFF);
  EndCrowdTable();
  Build(list);
  EXPECT_EQ(s.valid, 1) << "checked once per context";
  while (glGetError() != GL_NO_ERROR) {
  }
}

}  // namespace
}  // namespace crowd_table_test
}  // namespace qx::client::graphics
