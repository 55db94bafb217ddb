// Reading RML documents: head, title, linked and inline sheets through the
// file reader, character references, and what hostile input leaves behind.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "html/rml/RmlDocument.h"
#include "html/rml/RmlValuelessAttributes.h"
#include "tools/writers/RmlFixtureWriter.h"

namespace {

using namespace qx::rml;

// The returned reader holds its own copy of the map, so it still works after a temporary such as
// the {} passed by later tests is gone. A path without an entry gives false and leaves out as it
// was.
FileReader MapReader(const std::map<std::string, std::string>& files) {
  return [files](const std::string& path, std::string& out) {
    const auto it = files.find(path);
    if (it == files.end()) return false;
    out = it->second;
    return true;
  };
}

TEST(RmlDocument, ReadsTitleLinkedAndInlineSheetsAndCharacterReferences) {
  // The keys are the paths the loader must arrive at: panel.rcss is looked up beside the document
  // as ui/panel.rcss, while /shared.rcss drops its slash and starts from the root.
  const std::map<std::string, std::string> files = {
      {"ui/panel.rml",
       "<rml><head><title>Panel &#65;&#x42;</title><link type='text/rcss' href='panel.rcss'/>"
       "<link type='text/rcss' href='/shared.rcss'/><style>#a { color: blue; }</style></head>"
       "<body class='root'><div id='a'>x&#233;y</div></body></rml>"},
      {"ui/panel.rcss", "#a { color: red; width: 5px; }"},
      {"shared.rcss", "div { height: 7px; }"},
  };
  Document doc;
  ASSERT_TRUE(doc.LoadFromFile("ui/panel.rml", MapReader(files)));
  EXPECT_EQ(doc.Title(), "Panel AB");
  EXPECT_TRUE(doc.Body().HasClass("root"));
  doc.UpdateStyles({});
  Element* a = doc.Body().FindById("a");
  ASSERT_NE(a, nullptr);
  // Both #a rules have the same specificity, so order decides: blue from the later style block
  // beats red from the linked sheet. The width next to that red still holds, because sheets
  // combine property by property.
  EXPECT_EQ(a->Style().ColourOf(PropertyId::Color), (Colour{0, 0, 255, 255})) << "the inline sheet comes later";
  EXPECT_FLOAT_EQ(a->Style().ResolvePx(PropertyId::Width, 0, {}), 5);
  EXPECT_FLOAT_EQ(a->Style().ResolvePx(PropertyId::Height, 0, {}), 7);
  ASSERT_EQ(a->ChildCount(), 1);
  EXPECT_EQ(a->Child(0)->Text(), "x\xC3\xA9y");
  EXPECT_TRUE(doc.AllWarnings().empty());
}

TEST(RmlDocument, MissingSheetWarnsAndTheDocumentStillLoads) {
  Document doc;
  EXPECT_TRUE(doc.LoadFromText("<rml><head><link type='text/rcss' href='gone.rcss'/></head><body><p/></body></rml>",
                               "d.rml", MapReader({})));
  EXPECT_EQ(doc.Body().ChildCount(), 1);
  ASSERT_EQ(doc.Warnings().size(), 1u);
  // The message is searched for the href, not compared whole: its wording may change, but it must
  // go on naming the sheet.
  EXPECT_NE(doc.Warnings()[0].find("gone.rcss"), std::string::npos);
}

TEST(RmlDocument, DeepNestingIsCutWithAWarning) {
  std::string text = "<rml><body>";
  for (int i = 0; i < 5000; ++i) text += "<div>";
  for (int i = 0; i < 5000; ++i) text += "</div>";
  text += "</body></rml>";
  Document doc;
  EXPECT_TRUE(doc.LoadFromText(text, "deep.rml", MapReader({})));
  int depth = 0;
  // The walk follows first children and counts steps, so the body is not in the number: 128 nested
  // divs remain below it.
  for (const Element* e = &doc.Body(); e->ChildCount() > 0; e = e->Child(0)) ++depth;
  EXPECT_EQ(depth, 128);
  EXPECT_FALSE(doc.Warnings().empty());
  // Nothing is expected of this styling beyond its return: a selector with nine div ancestors
  // meets a tree 128 levels deep.
  doc.AddStyleSheetText("div div div div div div div div div span { color: red; } div { color: blue; }", "x");
  doc.UpdateStyles({});
}

TEST(RmlDocument, BrokenUtf8IsReplacedAndMalformedXmlKeepsWhatWasRead) {
  Document doc;
  // C3 opens a two-byte sequence that ( cannot continue, so C3 alone is replaced and ( stays; FF
  // is not valid anywhere in UTF-8. The second p and its parents are still open when the input
  // ends, and the load's result is not asserted, just what remains in the tree.
  doc.LoadFromText("<rml><body><p id='a'>ok\xC3(\xFF</p><p id='b'>cut", "bad.rml", MapReader({}));
  const Element* a = doc.Body().FindById("a");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Child(0)->Text(), "ok\xEF\xBF\xBD(\xEF\xBF\xBD");
  EXPECT_GE(doc.Warnings().size(), 2u);
}

// RepairUtf8 rewrites the string in place and returns how many replacements it made. Each
// offending byte gets its own U+FFFD (EF BF BD), so the three bytes of the surrogate case grow to
// nine and count 3.
TEST(RmlDocument, RepairUtf8) {
  struct Case {
    const char* in;
    const char* out;
    int repaired;
  };
  const Case cases[] = {
      {"plain", "plain", 0},
      {"\xE2\x82\xAC", "\xE2\x82\xAC", 0},
      {"\xC0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD", 2},        // overlong
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", 3},  // surrogate
      {"a\xF0\x9F", "a\xEF\xBF\xBD\xEF\xBF\xBD", 2},       // cut short
  };
  for (const Case& c : cases) {
    std::string text = c.in;
    EXPECT_EQ(RepairUtf8(text), c.repaired) << c.in;
    EXPECT_EQ(text, c.out);
  }
}

TEST(RmlDocument, AttributesWithoutValuesGetAnEmptyOne) {
  struct Case {
    const char* name;
    const char* in;
    const char* out;
  };
  // In the quoted case the > belongs to the value of b, so the scan is still inside the tag when
  // it reaches c and fills it in. With spaces round the equals sign, b must not be taken for
  // valueless just because a space follows it. Both unclosed cases run to the end of the input:
  // the comment is left as it is, the tag still gets its value.
  const Case cases[] = {
      {"plain_markup_is_untouched", "<a b='1' c=\"2\">x</a>", "<a b='1' c=\"2\">x</a>"},
      {"last_before_the_close", "<body lock-navigation>", "<body lock-navigation=\"\">"},
      {"between_valued_ones", "<input type='checkbox' checked name='c'/>",
       "<input type='checkbox' checked=\"\" name='c'/>"},
      {"before_a_self_close", "<option selected/>", "<option selected=\"\"/>"},
      {"spaces_around_the_equals_sign_keep_the_value", "<a b = 'x' c>", "<a b = 'x' c=\"\">"},
      {"a_quoted_greater_than_does_not_end_the_tag", "<a b='>' c>", "<a b='>' c=\"\">"},
      {"comments_cdata_and_declarations_stay", "<!-- <a b> --><![CDATA[<a b>]]><?xml version='1.0'?><!DOCTYPE x>",
       "<!-- <a b> --><![CDATA[<a b>]]><?xml version='1.0'?><!DOCTYPE x>"},
      {"text_and_end_tags_stay", "a > b</a c>", "a > b</a c>"},
      {"an_unclosed_comment_ends_the_scan", "<!-- <a b>", "<!-- <a b>"},
      {"a_cut_tag_still_gets_the_value", "<a b", "<a b=\"\""},
  };
  for (const Case& c : cases) {
    std::string text = c.in;
    AddMissingAttributeValues(text);
    EXPECT_EQ(text, c.out) << c.name;
  }
  // In a document and in inner markup set later.
  Document doc;
  ASSERT_TRUE(doc.LoadFromText("<rml><body lock-navigation><input id='c' type='checkbox' checked/></body></rml>",
                               "v.rml", MapReader({})));
  EXPECT_NE(doc.Body().Attribute("lock-navigation"), nullptr);
  Element* c = doc.Body().FindById("c");
  ASSERT_NE(c, nullptr);
  EXPECT_NE(c->Attribute("checked"), nullptr);
  EXPECT_TRUE(doc.Warnings().empty());
  // The parent is the body, so this replaces c along with the rest of its content, and c must not
  // be used afterwards. The bare attribute in the new markup shows that the fill-in also runs on
  // this path.
  c->Parent()->SetInnerRml("<select id='s'><option id='o' selected>x</option></select>");
  Element* o = doc.Body().FindById("o");
  ASSERT_NE(o, nullptr);
  EXPECT_NE(o->Attribute("selected"), nullptr);
}

TEST(RmlDocument, FixtureSamplesLoadAndOnlyTheBadSheetWarns) {
  for (const qx::test::RmlSample& sample : qx::test::RmlSampleDocuments()) {
    Document doc;
    doc.LoadFromText(sample.text, "ui/sample.rml", MapReader({{"ui/panel.rcss", "p { color: red; }"}}));
    doc.UpdateStyles({});
    EXPECT_GT(doc.Body().ChildCount(), 0) << sample.name;
  }
  for (const qx::test::RmlSample& sample : qx::test::RcssSampleSheets()) {
    StyleSheet sheet;
    sheet.Parse(sample.text, sample.name);
    // Comparing two booleans checks both directions: the sheet named bad must warn and the others
    // must not. The std::string makes it a comparison of characters rather than of pointers.
    EXPECT_EQ(sheet.Warnings().empty(), std::string(sample.name) != "bad") << sample.name;
  }
  Document panel;
  EXPECT_TRUE(panel.LoadFromText(qx::test::RmlFlexPanel(3, 4), "panel.rml", MapReader({})));
  EXPECT_EQ(panel.Body().ChildCount(), 3);
}

}  // namespace

// A document restyled once stands until something in it changes: each kind of
// change (a class, an attribute, a pseudo-class, an inline property, a text,
// a new child) restyles it again on the next update and the new style shows,
// and the update after that restyles nothing.
TEST(RmlDocument, EachChangeRestylesAStandingDocument) {
  const std::map<std::string, std::string> files = {
      {"ui/standing.rml",
       "<rml><head><style>div { width: 5px; } div.wide { width: 50px; } div[tall] { height: 40px; }"
       " div:hover { height: 70px; }</style></head><body><div id='a'>text</div></body></rml>"},
  };
  struct Case {
    const char* change;
    void (*apply)(Element& a);
    PropertyId property;
    float expected;
  };
  const Case cases[] = {
      {"class", [](Element& a) { a.SetClass("wide", true); }, PropertyId::Width, 50},
      {"attribute", [](Element& a) { a.SetAttribute("tall", ""); }, PropertyId::Height, 40},
      {"pseudo-class", [](Element& a) { a.SetPseudoClass(kPseudoHover, true); }, PropertyId::Height, 70},
      {"inline property", [](Element& a) { a.SetProperty("width", "9px"); }, PropertyId::Width, 9},
  };
  // A fresh document for each change keeps an earlier change from adding to the style or to the
  // counts.
  for (const Case& c : cases) {
    Document doc;
    ASSERT_TRUE(doc.LoadFromFile("ui/standing.rml", MapReader(files)));
    EXPECT_GT(doc.UpdateStyles({}), 0) << "the first update styles the document";
    EXPECT_EQ(doc.UpdateStyles({}), 0) << "standing, nothing is restyled";
    Element* a = doc.Body().FindById("a");
    ASSERT_NE(a, nullptr);
    c.apply(*a);
    EXPECT_GT(doc.UpdateStyles({}), 0) << c.change;
    // The rules with a class, attribute or pseudo-class outrank the plain div rule by specificity,
    // so width goes from 5 to 50; the inline 9px outranks the sheet.
    EXPECT_FLOAT_EQ(a->Style().ResolvePx(c.property, 0, {}), c.expected) << c.change;
    EXPECT_EQ(doc.UpdateStyles({}), 0) << c.change << ": standing again";
  }
  Document doc;
  ASSERT_TRUE(doc.LoadFromFile("ui/standing.rml", MapReader(files)));
  doc.UpdateStyles({});
  Element* a = doc.Body().FindById("a");
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(a->ChildCount(), 1);
  a->Child(0)->SetText("changed");
  // Exactly 1: the text node alone, without its parent div.
  EXPECT_EQ(doc.UpdateStyles({}), 1) << "a new text restyles its node";
  Element* added = a->AppendChild(std::make_unique<Element>("div"));
  EXPECT_GT(doc.UpdateStyles({}), 0) << "a new child is styled";
  EXPECT_FLOAT_EQ(added->Style().ResolvePx(PropertyId::Width, 0, {}), 5);
  EXPECT_EQ(doc.UpdateStyles({}), 0);
}
