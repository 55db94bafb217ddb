// The area several drawn parts cover: each edge is the outermost of the
// parts', whichever part comes first, and nothing is covered until one does.
#include "ui/BoxUnion.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace qx::ui {
namespace box_union_test {

using Edges = std::array<float, 4>;  // left, top, right, bottom

TEST(BoxUnionTest, EachEdgeIsTheOutermostOfThePartsInAnyOrder) {
  const struct {
    const char* why;
    std::vector<Edges> parts;
    Edges covered;
  } cases[] = {
      {"one part covers itself, though it lies right of and below the origin",
       {{40, 30, 90, 70}},
       {40, 30, 90, 70}},
      {"a frame and a document apart: left and top from one, right and bottom from the other",
       {{40, 30, 90, 70}, {100, 80, 160, 120}},
       {40, 30, 160, 120}},
      {"the same parts the other way round",
       {{100, 80, 160, 120}, {40, 30, 90, 70}},
       {40, 30, 160, 120}},
      {"a part inside the first leaves it as it was", {{0, 0, 200, 100}, {20, 10, 50, 40}}, {0, 0, 200, 100}},
      {"parts that cross take a side from each", {{10, 50, 60, 90}, {30, 20, 80, 70}}, {10, 20, 80, 90}},
      {"parts left of and above the origin", {{-30, -20, -10, -5}, {-50, -8, -40, -2}}, {-50, -20, -10, -2}},
  };
  EXPECT_FALSE(BoxUnion{}.any) << "no part, nothing covered";
  for (const auto& c : cases) {
    BoxUnion area;
    for (const Edges& part : c.parts) area.Add(part[0], part[1], part[2], part[3]);
    EXPECT_TRUE(area.any) << c.why;
    EXPECT_EQ((Edges{area.left, area.top, area.right, area.bottom}), c.covered) << c.why;
  }
}

}  // namespace box_union_test
}  // namespace qx::ui
