// The engine's side of the interface's layout check: the glyphs a face lacks
// come from the fallback face one by one, and the painter reports each text
// it draws, the runs that reach out of their box or the window, and the
// glyphs no face has. The face is Liberation Sans (which has no U+2197), the
// fallback DejaVu Sans, as the client loads them.
#include "html/rml/RmlLayoutReport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "html/rml/RmlSnapshot.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TestCaseName.h"

namespace qx::rml {
namespace layout_report_test {

// Absolute paths, so the tests need both font packages on the machine; a missing file fails them.
constexpr char kFace[] = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
constexpr char kFallback[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// C3 A1 is U+00E1 in UTF-8, which the first face has, and E2 86 97 is U+2197, which it lacks. A
// hex escape swallows each hex digit that follows it, so text going on with a digit or a letter
// from a to f needs a separate literal.
constexpr char kArrow[] = "Criar conta gr\xC3\xA1tis \xE2\x86\x97";

std::vector<uint8_t> ReadFace(const char* path) {
  // A path that cannot be opened gives an empty vector, since the iterator of a failed stream is
  // at its end at once. Callers test for that before they load the face.
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(RmlFontFallback, AGlyphTheFaceLacksComesFromTheFallbackFace) {
  std::vector<uint8_t> face = ReadFace(kFace), fallback = ReadFace(kFallback);
  if (face.empty() || fallback.empty()) GTEST_FAIL() << "fonts-liberation2 or fonts-dejavu-core is not installed";
  // One engine has the face alone and one has the fallback behind it. A third, below, loads the
  // fallback as its main face and supplies the expected advances.
  RmlFontEngine alone, chained;
  ASSERT_TRUE(alone.LoadFace(face));
  ASSERT_TRUE(chained.LoadFace(face));
  ASSERT_TRUE(chained.AddFallbackFace(fallback));
  RmlFontEngine dejaVu;
  ASSERT_TRUE(dejaVu.LoadFace(ReadFace(kFallback)));
  EXPECT_EQ(alone.FirstMissingGlyph(kArrow, 14), U'\u2197') << "the face alone draws the arrow as its box";
  EXPECT_EQ(chained.FirstMissingGlyph(kArrow, 14), 0u);
  // The box drawn for a missing glyph has an advance too, so comparing with the fallback's number
  // shows which face served the arrow.
  EXPECT_FLOAT_EQ(chained.Advance(U'\u2197', 14), dejaVu.Advance(U'\u2197', 14)) << "the fallback's own advance";
  EXPECT_FLOAT_EQ(chained.Advance(U'a', 14), alone.Advance(U'a', 14)) << "what the face has stays its own";
  EXPECT_EQ(chained.FirstMissingGlyph("Loja \xE4\xB8\xAD", 14), U'\u4E2D') << "no face has the ideograph";
}

// Every report, as the check would write it.
struct RecordingReport final : IRmlLayoutReport {
  void TextShown(const Document&, const std::string& text) override { shown.push_back(text); }
  void TextOutsideBox(const Document&, const std::string& text, const ReportRect&, const ReportRect&, bool wide,
                      bool tall) override {
    // A run out on both axes reads "text wide tall", in that order, and the expected strings of a
    // case must be spelled the same way.
    outside.push_back(text + (wide ? " wide" : "") + (tall ? " tall" : ""));
  }
  void GlyphMissing(const Document&, const std::string& text, char32_t) override { missing.push_back(text); }
  void TextLinesOverlap(const Document&, const std::string& upper, const ReportRect&, const std::string& lower,
                        const ReportRect&) override {
    overlaps.push_back(upper + " over " + lower);
  }
  std::vector<std::string> shown, outside, missing, overlaps;
};

// The lists are compared whole and in order, so an empty one demands that nothing of its kind is
// reported.
struct ReportCase {
  const char* name;
  const char* sheet;
  const char* body;
  std::vector<std::string> outside;
  std::vector<std::string> missing;
  std::vector<std::string> overlaps = {};
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type; without it a failure prints the raw bytes of the case.
void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

class RmlLayoutReportTest : public ::testing::TestWithParam<ReportCase> {};

TEST_P(RmlLayoutReportTest, ThePainterReportsWhatItDrawsOutOfPlace) {
  QX_REQUIRE_GL(gl);
  std::vector<uint8_t> face = ReadFace(kFace), fallback = ReadFace(kFallback);
  if (face.empty() || fallback.empty()) GTEST_FAIL() << "fonts-liberation2 or fonts-dejavu-core is not installed";
  RmlSnapshot snapshot;
  ASSERT_TRUE(snapshot.Initialise(160, 80, face));
  ASSERT_TRUE(snapshot.Fonts().AddFallbackFace(fallback));
  RecordingReport report;
  // The pointer refers to a local, so it must be cleared before the test returns. An ASSERT
  // between here and the reset could return early and leave it dangling, which is why the
  // expectations come after the reset.
  SetRmlLayoutReport(&report);
  Document document;
  // The case's rules follow the base ones and so win at equal specificity. The reader refuses
  // every path, so a case cannot use files.
  document.LoadFromText(std::string("<rml><head><style>body { display: block; width: 100%; height: 100%; "
                                    "font-size: 14px; } div { display: block; } ") +
                            GetParam().sheet + "</style></head><body>" + GetParam().body + "</body></rml>",
                        "ui/report.rml", [](const std::string&, std::string&) { return false; });
  snapshot.Render(document);
  SetRmlLayoutReport(nullptr);
  // Without this, a document that drew nothing would pass the cases that expect empty lists.
  EXPECT_FALSE(report.shown.empty()) << "every run drawn is shown to the check";
  EXPECT_EQ(report.outside, GetParam().outside);
  EXPECT_EQ(report.missing, GetParam().missing);
  EXPECT_EQ(report.overlaps, GetParam().overlaps);
}

// The window is 160 by 80. A box starting at 140 leaves its text 20px before the window ends,
// though the box itself is 150 wide. In 60px "um dois" fills the first line and the other words
// take one each, so a 16px box leaves three lines outside. A top of 80px is the window's lower
// edge, and -100% lifts the panel by its own height back into view.
INSTANTIATE_TEST_SUITE_P(
    Documents, RmlLayoutReportTest,
    ::testing::Values(
        ReportCase{"ACaptionInsideItsButton", "#b { width: 120px; height: 20px; white-space: nowrap; }",
                   "<div id='b'>Criar</div>", {}, {}},
        ReportCase{"ACaptionWiderThanItsButton", "#b { width: 20px; height: 20px; white-space: nowrap; }",
                   "<div id='b'>Criar</div>", {"Criar wide"}, {}},
        ReportCase{"LinesRunningOutOfAFixedHeight", "#b { width: 60px; height: 16px; }",
                   "<div id='b'>um dois tres quatro cinco</div>", {"tres tall", "quatro tall", "cinco tall"}, {}},
        ReportCase{"LinesOfAListThatScrolls", "#b { width: 60px; height: 16px; overflow-y: auto; }",
                   "<div id='b'>um dois tres quatro cinco</div>", {}, {}},
        ReportCase{"ATextOffTheWindow", "#b { position: absolute; left: 140px; top: 0px; width: 150px; }",
                   "<div id='b'>Criar</div>", {"Criar wide"}, {}},
        ReportCase{"TheArrowFromTheFallbackFace", "#b { width: 160px; white-space: nowrap; }",
                   "<div id='b'>conta \xE2\x86\x97</div>", {}, {}},
        ReportCase{"AGlyphNoFaceHas", "#b { width: 160px; white-space: nowrap; }",
                   "<div id='b'>Loja \xE4\xB8\xAD</div>", {}, {"Loja \xE4\xB8\xAD"}},
        // A panel lifted above its anchor by its transform lies in the window.
        ReportCase{"APanelMovedUpByItsTransform",
                   "#b { position: absolute; left: 0px; top: 80px; width: 150px; transform: translateY(-100%); }",
                   "<div id='b'>Criar</div>", {}, {}},
        // Rows of a fixed height under a taller face: each row's text runs into the next.
        ReportCase{"RowsShorterThanTheirFace", "div.r { width: 150px; height: 9px; white-space: nowrap; }",
                   "<div class='r'>Dano: 50</div><div class='r'>Alcance: 6</div>", {}, {},
                   {"Dano: 50 over Alcance: 6"}},
        ReportCase{"LinesCloserThanTheirFace", "#b { width: 60px; line-height: 8px; }",
                   "<div id='b'>um dois tres</div>", {}, {}, {"um dois over tres"}},
        ReportCase{"RowsAsTallAsTheirFace", "div.r { width: 150px; height: 16px; white-space: nowrap; }",
                   "<div class='r'>Dano: 50</div><div class='r'>Alcance: 6</div>", {}, {}, {}}),
    qx::test::CaseName());

}  // namespace layout_report_test
}  // namespace qx::rml
