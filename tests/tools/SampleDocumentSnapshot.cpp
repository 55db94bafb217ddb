/*
 * Prepares a snapshot with one font face read from disk and a floor on text sizes, and gathers the
 * layout faults reported to it as lines a test can check and print.
 */
#include "tests/tools/SampleDocumentSnapshot.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace qx::test {

namespace {
constexpr char kFace[] = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
}  // namespace

::testing::AssertionResult StartClientSnapshot(rml::RmlSnapshot& snapshot, int width, int height, float minimum) {
  std::ifstream in(kFace, std::ios::binary);
  // The extra parentheses round the first iterator keep this from parsing as a function
  // declaration. A file that cannot be opened yields no bytes, so the empty check below covers it
  // too.
  const std::vector<uint8_t> face((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (face.empty()) return ::testing::AssertionFailure() << "fonts-liberation2 is not installed";
  if (!snapshot.Initialise(width, height, face))
    return ::testing::AssertionFailure() << "no " << width << " x " << height << " snapshot";
  // With a minimum of 14, size 10 becomes 14 and 18 stays 18; zero or negative sizes pass
  // unchanged. The lambda holds its own copy of the minimum, so it can outlive this call.
  snapshot.Fonts().SetSizeRule(
      [minimum](const std::string&, float size) { return size > 0 && size < minimum ? minimum : size; });
  return ::testing::AssertionSuccess();
}

void LayoutFaultsReport::TextOutsideBox(const rml::Document&, const std::string& text, const rml::ReportRect& ink,
                                        const rml::ReportRect& box, bool wide, bool tall) {
  // Sizes are cut to whole pixels: ink 72.6 wide in a 72.0 box reads as 72 in 72, still marked
  // wide.
  faults.push_back("\"" + text + "\"" + (wide ? " wide" : "") + (tall ? " tall" : "") + " (" +
                   std::to_string(static_cast<int>(ink.width)) + "x" + std::to_string(static_cast<int>(ink.height)) +
                   " in " + std::to_string(static_cast<int>(box.width)) + "x" +
                   std::to_string(static_cast<int>(box.height)) + ")");
}

void LayoutFaultsReport::GlyphMissing(const rml::Document&, const std::string& text, char32_t) {
  faults.push_back("\"" + text + "\" missing glyph");
}

void LayoutFaultsReport::TextLinesOverlap(const rml::Document&, const std::string& upper, const rml::ReportRect&,
                                          const std::string& lower, const rml::ReportRect&) {
  faults.push_back("\"" + upper + "\" over \"" + lower + "\"");
}

std::string LayoutFaultsReport::Joined() const {
  std::string text;
  for (const std::string& line : faults) text += line + "\n";
  return text;
}

}  // namespace qx::test
