// The class requirement lines: every class allowed gives only the half
// line; each allowed class adds its stage's name, plain for the hero's own
// class at a reached stage and in colour 5 otherwise; a value without a
// name for its class adds nothing.
#include "ui/tooltip/ClassRequirementLines.h"

#include <gtest/gtest.h>

#include "text/GlobalText.h"
#include "ui/tooltip/TooltipLineStore.h"

namespace qx::ui {
namespace class_requirement_lines_test {

class ClassRequirementLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TooltipLines().Clear();
    text::SetGlobalText(61, "Classe: %s");
    for (const auto& row : ClassRequirementTexts())
      for (const int number : row)
        if (number != 0) text::SetGlobalText(number, "C" + std::to_string(number));
  }
  void TearDown() override { TooltipLines().Clear(); }
  static world::ITEM_ATTRIBUTE Requiring(std::array<uint8_t, 7> values) {
    world::ITEM_ATTRIBUTE attribute;
    for (size_t i = 0; i < values.size(); ++i) attribute.RequireClass[i] = values[i];
    return attribute;
  }
};

TEST_F(ClassRequirementLinesTest, EveryClassAllowedAddsOnlyTheHalfLine) {
  EXPECT_EQ(AppendClassRequirementLines(Requiring({1, 1, 1, 1, 1, 1, 1}), 4, 0, 1), 5);
  EXPECT_EQ(TooltipLines().Get(4).text, "\n");
}

TEST_F(ClassRequirementLinesTest, EachAllowedClassNamesItsStage) {
  // The hero is of base class 2 at stage 1.
  const int next = AppendClassRequirementLines(Requiring({1, 0, 2, 2, 3, 0, 1}), 0, 2, 1);
  const struct {
    const char* text;
    int colour;
  } expected[] = {{"\n", 0}, {"Classe: C20", 5}, {"Classe: C27", 5}, {"Classe: C1672", 5}, {"Classe: C3150", 5}};
  ASSERT_EQ(next, 5) << "class 3 has no name for value 2";
  for (int i = 0; i < next; ++i) {
    EXPECT_EQ(TooltipLines().Get(i).text, expected[i].text) << i;
    EXPECT_EQ(TooltipLines().Get(i).colorCode, expected[i].colour) << i;
  }
}

TEST_F(ClassRequirementLinesTest, TheHerosOwnClassAtAReachedStageIsPlain) {
  AppendClassRequirementLines(Requiring({0, 0, 2, 0, 0, 0, 0}), 0, 2, 2);
  EXPECT_EQ(TooltipLines().Get(1).text, "Classe: C27");
  EXPECT_EQ(TooltipLines().Get(1).colorCode, 0);
}

}  // namespace class_requirement_lines_test
}  // namespace qx::ui
