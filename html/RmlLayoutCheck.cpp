/*
 * Adapts the layout events of the RML engine to the checks in qx::text. Each callback opens a
 * window scope under the document's name, then passes its text on, with rectangles rounded to
 * whole pixels. One report object is registered, and only when the check is on.
 */
#include "html/RmlLayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "html/rml/RmlDocument.h"
#include "html/rml/RmlLayoutReport.h"
#include "text/LayoutCheck.h"

namespace qxrml {

namespace {

// "ServerSelect.rml" of "Data\UI\ServerSelect.rml", or the title of an
// inline document, as "html ServerSelect.rml".
std::string DocumentName(const qx::rml::Document& document) {
  const std::string& path = document.Path();
  const size_t slash = path.find_last_of("\\/");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // A path that ends in a slash also leaves an empty name here and falls back to the title.
  if (name.empty()) name = document.Title().empty() ? std::string("inline document") : document.Title();
  return "html " + name;
}

int RoundedPixels(float value) { return static_cast<int>(std::lround(value)); }

class LayoutCheckReport final : public qx::rml::IRmlLayoutReport {
 public:
  void TextShown(const qx::rml::Document& document, const std::string& text) override {
    // A named local, so the scope lasts until the method returns; an unnamed temporary would end
    // before the check ran.
    qx::text::LayoutWindowScope scope(DocumentName(document));
    qx::text::CheckShownText(text);
  }
  void TextOutsideBox(const qx::rml::Document& document, const std::string& text, const qx::rml::ReportRect& ink,
                      const qx::rml::ReportRect& box, bool wide, bool tall) override {
    qx::text::LayoutWindowScope scope(DocumentName(document));
    // The ink's reach past either edge counts: the size given is what the
    // box would need to hold it.
    const float across = std::max(ink.x + ink.width, box.x + box.width) - std::min(ink.x, box.x);
    const float upDown = std::max(ink.y + ink.height, box.y + box.height) - std::min(ink.y, box.y);
    const int boxWidth = std::max(RoundedPixels(box.width), 1), boxHeight = std::max(RoundedPixels(box.height), 1);
    // A flagged side is passed as at least one pixel over the box, since rounding could hide the
    // overflow: ink 100.3 wide on a box of 100 rounds to 100 and goes on as 101. An unflagged side
    // repeats the box's own size.
    qx::text::CheckTextInBox(text, wide ? std::max(RoundedPixels(across), boxWidth + 1) : boxWidth,
                             tall ? std::max(RoundedPixels(upDown), boxHeight + 1) : boxHeight, boxWidth, boxHeight);
  }
  void GlyphMissing(const qx::rml::Document& document, const std::string& text, char32_t codepoint) override {
    qx::text::LayoutWindowScope scope(DocumentName(document));
    qx::text::ReportReplacementGlyph(text, codepoint);
  }
  void TextLinesOverlap(const qx::rml::Document& document, const std::string& upper, const qx::rml::ReportRect& a,
                        const std::string& lower, const qx::rml::ReportRect& b) override {
    qx::text::LayoutWindowScope scope(DocumentName(document));
    qx::text::ReportTextLinesOverlap(upper, Rect(a), lower, Rect(b));
  }

 private:
  static qx::text::LayoutRect Rect(const qx::rml::ReportRect& r) {
    return {RoundedPixels(r.x), RoundedPixels(r.y), RoundedPixels(r.width), RoundedPixels(r.height)};
  }
};

}  // namespace

void InstallRmlLayoutCheck() {
  // Static, because its address is handed over and must stay valid after this returns.
  static LayoutCheckReport report;
  if (qx::text::LayoutCheckOn()) qx::rml::SetRmlLayoutReport(&report);
}

}  // namespace qxrml
