// The sample's HTML documents drawn as the client draws them: in the face the
// sample folder's fonts stand for (Liberation Sans), with no text under the
// client's smallest size.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "html/rml/RmlLayoutReport.h"
#include "html/rml/RmlSnapshot.h"

namespace qx::test {

// Starts the snapshot at the size with that face and no text under `minimum`
// px; a failure names what is missing.
::testing::AssertionResult StartClientSnapshot(rml::RmlSnapshot& snapshot, int width, int height,
                                               float minimum = 14.0f);

// What the layer reports out of place while it lays a document out: a text
// wider or taller than its box, a glyph no face has, two lines over each
// other; one line each, and all of them joined for a failure's message.
struct LayoutFaultsReport final : rml::IRmlLayoutReport {
  void TextShown(const rml::Document&, const std::string&) override {}
  void TextOutsideBox(const rml::Document&, const std::string& text, const rml::ReportRect& ink,
                      const rml::ReportRect& box, bool wide, bool tall) override;
  void GlyphMissing(const rml::Document&, const std::string& text, char32_t) override;
  void TextLinesOverlap(const rml::Document&, const std::string& upper, const rml::ReportRect&,
                        const std::string& lower, const rml::ReportRect&) override;
  std::string Joined() const;
  std::vector<std::string> faults;
};

}  // namespace qx::test
