// Builds the text of the resolution list file: a Config root holding one
// ResolutionsInfo element with its Resolution entries, attributes as given,
// and, when sizes are added, a FontSize element with its size entries.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qx::test {

class ResolutionsXmlWriter {
 public:
  using Attributes = std::vector<std::pair<std::string, std::string>>;

  // Sets the fontname attribute of ResolutionsInfo (left out unless set).
  ResolutionsXmlWriter& FontName(std::string_view name);
  // An entry with every attribute the file defines.
  ResolutionsXmlWriter& Resolution(int index, std::string_view name, int fontSize, float viewFar = 3000.0f,
                                   float viewFarIncrease = 250.0f, float widthFar = 1500.0f,
                                   float widthFarIncrease = 90.0f, float widthNear = 450.0f,
                                   float widthNearIncrease = 50.0f);
  // An entry with exactly these attributes, in this order (values escaped).
  ResolutionsXmlWriter& Entry(const Attributes& attributes);
  // A size entry of the FontSize element (its fontsize text, escaped).
  ResolutionsXmlWriter& FontSize(std::string_view size);
  // The whole document, with an XML declaration.
  std::string Text() const;

 private:
  bool hasFontName_ = false;
  std::string fontName_;
  std::vector<Attributes> entries_;
  std::vector<std::string> fontSizes_;
};

}  // namespace qx::test
