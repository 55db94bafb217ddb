#include "assets/BoneKeyTable.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "assets/BMD.h"
#include "tests/support/TestCaseName.h"

namespace qx::assets {
namespace {

// Every key tells its action, its index and its kind, so a run read from the
// wrong place shows at once.
Vector3 PositionKey(size_t action, size_t key) { return {float(action), float(key), 1.0f}; }
Vector3 RotationKey(size_t action, size_t key) { return {float(action), float(key), 2.0f}; }
Vector4 QuaternionKey(size_t action, size_t key) { return {float(action), float(key), 3.0f, 4.0f}; }

BoneKeyTable FilledTable(const std::vector<int>& keyCounts) {
  BoneKeyTable table;
  table.Layout(keyCounts);
  for (size_t a = 0; a < table.size(); ++a) {
    for (size_t k = 0; k < table.Positions(a).size(); ++k) {
      table.Positions(a)[k] = PositionKey(a, k);
      table.Rotations(a)[k] = RotationKey(a, k);
      table.Quaternions(a)[k] = QuaternionKey(a, k);
    }
  }
  return table;
}

void ExpectFilled(const BoneKeyTable& table, const std::vector<int>& keyCounts) {
  ASSERT_EQ(table.size(), keyCounts.size());
  for (size_t a = 0; a < table.size(); ++a) {
    const BoneActionKeys keys = table[a];
    const size_t count = static_cast<size_t>(keyCounts[a]);
    ASSERT_EQ(keys.Positions.size(), count) << a;
    ASSERT_EQ(keys.Rotations.size(), count) << a;
    ASSERT_EQ(keys.Quaternions.size(), count) << a;
    for (size_t k = 0; k < count; ++k) {
      EXPECT_EQ(keys.Positions[k], PositionKey(a, k)) << a << "/" << k;
      EXPECT_EQ(keys.Rotations[k], RotationKey(a, k)) << a << "/" << k;
      EXPECT_EQ(keys.Quaternions[k], QuaternionKey(a, k)) << a << "/" << k;
    }
  }
}

struct LayoutCase {
  const char* name;
  std::vector<int> keyCounts;
};

class BoneKeyTableLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(BoneKeyTableLayoutTest, EachActionReadsBackItsOwnKeys) {
  const std::vector<int>& counts = GetParam().keyCounts;
  const BoneKeyTable table = FilledTable(counts);
  ExpectFilled(table, counts);
  // The rotations of all actions lie together in the order of the actions.
  std::vector<Vector3> all;
  for (size_t a = 0; a < table.size(); ++a) all.insert(all.end(), table[a].Rotations.begin(), table[a].Rotations.end());
  EXPECT_EQ(std::vector<Vector3>(table.AllRotations().begin(), table.AllRotations().end()), all);
  EXPECT_EQ(table.KeyCount(), all.size());
}

INSTANTIATE_TEST_SUITE_P(Layouts, BoneKeyTableLayoutTest,
                         ::testing::Values(LayoutCase{"OneAction", {4}},
                                           LayoutCase{"ActionsOfDifferentLengths", {3, 1, 5}},
                                           LayoutCase{"EmptyActionsBetweenOthers", {0, 2, 0, 3, 0}},
                                           LayoutCase{"OnlyAnEmptyAction", {0}}),
                         test::CaseName());

TEST(BoneKeyTableTest, LayingOutAgainReplacesEveryAction) {
  BoneKeyTable table = FilledTable({6, 6});
  table.Layout(std::vector<int>{2});
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table[0].Positions.size(), 2u);
  EXPECT_EQ(table.KeyCount(), 2u);
}

TEST(BoneKeyTableTest, CopiesAndMovesOfBonesKeepTheirOwnKeys) {
  const std::vector<int> counts = {3, 0, 2};
  std::vector<ModelBone> bones(1);
  bones[0].BoneKeys = FilledTable(counts);
  const std::vector<ModelBone> copied = bones;
  // Growing the source moves its bones; then its keys change under the copy.
  bones.resize(40);
  const ModelBone moved = std::move(bones[0]);
  bones[0].BoneKeys = FilledTable({1});
  bones[0].BoneKeys.Positions(0)[0] = {9.0f, 9.0f, 9.0f};
  ExpectFilled(copied[0].BoneKeys, counts);
  ExpectFilled(moved.BoneKeys, counts);
}

}  // namespace
}  // namespace qx::assets
