// The text a reader sees of an element: all of it inside its boxes, its
// first characters where a box with hidden overflow cuts it, nothing once
// scrolled or laid out of sight, the runs of nested spans in order.
#include <gtest/gtest.h>

#include <string>

#include "html/rml/RmlContext.h"
#include "html/rml/RmlShownText.h"
#include "tests/html/RmlTestDocuments.h"

namespace rml_shown_text_test {

using namespace qx::rml;
using qx::rml::test::ShowTestDocument;

class ShownText : public ::testing::Test {
 protected:
  ShownText() : context_("main", font_, 800, 600) {}
  std::string Of(const char* id) { return ShownTextOf(*document_->Body().FindById(id), font_); }

  qx::rml::test::FixedAdvanceFont font_;
  Context context_;
  Document* document_ = nullptr;
};

TEST_F(ShownText, AClippingBoxKeepsOnlyTheCharactersThatFitInIt) {
  // Every character of the fixed font is as wide as the font size's advance.
  const float advance = font_.Advance('W', 10);
  const std::string wide = std::to_string(static_cast<int>(advance * 20)) + "px";
  const std::string cut = std::to_string(static_cast<int>(advance * 6 + 1)) + "px";
  document_ = ShowTestDocument(
      context_, ".box { white-space: nowrap; overflow: hidden; height: 20px; } #scroll { overflow: auto; height: 20px; }",
      "<div id='whole' class='box' style='width: " + wide + ";'>Lv 150</div>"
      "<div id='cut' class='box' style='width: " + cut + ";'><span>Halvard</span> <span>Lv 150</span></div>"
      "<div id='nested' class='box' style='width: " + wide + ";'><span>Halvard</span><span> Lv 150</span></div>"
      "<div id='gone' style='display: none;'>hidden</div>");
  ASSERT_NE(document_, nullptr);
  EXPECT_EQ(Of("whole"), "Lv 150") << "a text inside its box shows whole";
  EXPECT_EQ(Of("cut"), "Halvar") << "six characters fit: the rest is cut at the box";
  EXPECT_EQ(Of("nested"), "Halvard Lv 150") << "nested spans follow each other";
  EXPECT_EQ(Of("gone"), "") << "what is not displayed shows nothing";
}

TEST_F(ShownText, AScrolledBoxShowsWhatIsScrolledIntoIt) {
  document_ = ShowTestDocument(context_, "#list { overflow: auto; height: 20px; } .row { height: 20px; }",
                               "<div id='list'><div id='first' class='row'>one</div><div id='second' class='row'>two</div></div>");
  ASSERT_NE(document_, nullptr);
  EXPECT_EQ(Of("first"), "one");
  EXPECT_EQ(Of("second"), "") << "below the list's box";
  Element& list = *document_->Body().FindById("list");
  list.MutableBox().scrollY = 20;
  EXPECT_EQ(Of("first"), "") << "scrolled out";
  EXPECT_EQ(Of("second"), "two") << "scrolled in";
}

}  // namespace rml_shown_text_test
