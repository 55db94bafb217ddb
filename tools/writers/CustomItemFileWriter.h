// Writes the custom item text files of Data\Custom\: the wing effect file
// (Talven21WingFx.txt), the claw file (Talven21Claws.txt) and the glow file
// (Talven21Glow.txt), line by line.
#pragma once

#include <string>
#include <string_view>

namespace qx::test {

// One line of the wing effect file; text fields are written as given (quote
// them yourself).
struct WingFxLine {
  int group = 12;
  int index = 5;
  int bone = 0;
  int lowestLevel = 0;
  int highestLevel = 15;
  std::string texture = "flare.jpg";
  std::string size = "1";
  std::string red = "1";
  std::string green = "1";
  std::string blue = "1";
};

class CustomItemTextWriter {
 public:
  CustomItemTextWriter& WingFx(const WingFxLine& line, std::string_view trailer = "");
  // A claw line: group, index, left and right names, then the masks given
  // in masks as written ("" for none).
  CustomItemTextWriter& Claw(int group, int index, std::string_view left, std::string_view right,
                             std::string_view masks = "");
  // A glow line: group, index, red, green, blue, then the rest as written
  // (the unused fourth number and the mesh, or "" for none).
  CustomItemTextWriter& Glow(int group, int index, float red, float green, float blue, std::string_view rest = "");
  CustomItemTextWriter& Comment(std::string_view text) { return Line("//" + std::string(text)); }
  // Any line, written as given.
  CustomItemTextWriter& Line(std::string_view line);
  // Pads the text with comment lines to exactly size bytes (size-limit tests).
  CustomItemTextWriter& PadTo(size_t size);
  CustomItemTextWriter& WindowsLineEnds() {
    lineEnd_ = "\r\n";
    return *this;
  }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
  std::string lineEnd_ = "\n";
};

}  // namespace qx::test
