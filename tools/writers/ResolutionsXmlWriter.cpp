/*
 * Collects a font name, entries and sizes through chained calls and turns them into XML in Text.
 * Resolution formats its arguments into attributes and goes through Entry, so both kinds of entry
 * share one list and keep call order. Values are escaped only when the text is built.
 */
#include "tools/writers/ResolutionsXmlWriter.h"

#include <cstdio>

namespace qx::test {

namespace {

// Works in one pass over the input, so the ampersand of a replacement is never escaped again: a<b
// gives a&lt;b.
std::string Escaped(std::string_view value) {
  std::string out;
  for (char c : value) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out.push_back(c);
    }
  }
  return out;
}

std::string Number(float value) {
  char text[32];
  // %g drops trailing zeros and keeps six significant digits, so 3000.0f gives 3000 and 1234567
  // gives 1.23457e+06.
  std::snprintf(text, sizeof(text), "%g", static_cast<double>(value));
  return text;
}

}  // namespace

ResolutionsXmlWriter& ResolutionsXmlWriter::FontName(std::string_view name) {
  // The flag keeps a name set to empty apart from one never set; the first still writes
  // fontname="".
  hasFontName_ = true;
  fontName_ = name;
  return *this;
}

ResolutionsXmlWriter& ResolutionsXmlWriter::Resolution(int index, std::string_view name, int fontSize,
                                                       float viewFar, float viewFarIncrease, float widthFar,
                                                       float widthFarIncrease, float widthNear,
                                                       float widthNearIncrease) {
  return Entry({{"index", std::to_string(index)},
                {"name", std::string(name)},
                {"font_size", std::to_string(fontSize)},
                {"view_far", Number(viewFar)},
                {"view_far_increase", Number(viewFarIncrease)},
                {"width_far", Number(widthFar)},
                {"width_far_increase", Number(widthFarIncrease)},
                {"width_near", Number(widthNear)},
                {"width_near_increase", Number(widthNearIncrease)}});
}

ResolutionsXmlWriter& ResolutionsXmlWriter::Entry(const Attributes& attributes) {
  entries_.push_back(attributes);
  return *this;
}

ResolutionsXmlWriter& ResolutionsXmlWriter::FontSize(std::string_view size) {
  fontSizes_.emplace_back(size);
  return *this;
}

std::string ResolutionsXmlWriter::Text() const {
  std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Config>\r\n  <ResolutionsInfo";
  if (hasFontName_) text += " fontname=\"" + Escaped(fontName_) + "\"";
  text += ">\r\n";
  for (const Attributes& entry : entries_) {
    text += "    <Resolution";
    // Attribute names go out unescaped, so they must already be valid XML names, and a repeated
    // name is written twice.
    for (const auto& [name, value] : entry) text += " " + name + "=\"" + Escaped(value) + "\"";
    text += " />\r\n";
  }
  text += "  </ResolutionsInfo>\r\n";
  if (!fontSizes_.empty()) {
    text += "  <FontSize>\r\n";
    for (const std::string& size : fontSizes_) text += "    <size fontsize=\"" + Escaped(size) + "\" />\r\n";
    text += "  </FontSize>\r\n";
  }
  text += "</Config>\r\n";
  return text;
}

}  // namespace qx::test
