// Writes cape list fixtures: the text file "Data\Local\CustomCape.tv21.txt"
// line by line, and the 144-byte cape records of the custom data pack.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qx::test {

struct CapeFields {
  int group = 12;
  int index = 29;
  int kind = 0;
  int flag = 0;
  int hiddenMeshA = -1;
  int hiddenMeshB = -1;
  std::string mainFile = "main.jpg";
  std::string sideFile = "side.jpg";
  std::string mainGlowFile = "\"\"";
  std::string sideGlowFile = "\"\"";
};

class CapeListWriter {
 public:
  // One entry line; names are written as given (quote them yourself).
  CapeListWriter& Entry(const CapeFields& fields, std::string_view trailer = "");
  // Any line, written as given.
  CapeListWriter& Line(std::string_view line);
  CapeListWriter& End() { return Line("end"); }
  // Lines ended by "\r\n" instead of "\n".
  CapeListWriter& WindowsLineEnds() {
    lineEnd_ = "\r\n";
    return *this;
  }
  std::string Text() const { return text_; }

 private:
  std::string text_;
  std::string lineEnd_ = "\n";
};

// One plain (unmasked) pack record.
std::vector<uint8_t> CapeRecord(int32_t type, uint8_t kind, uint8_t hiddenMeshA, uint8_t hiddenMeshB,
                                std::string_view mainFile, std::string_view sideFile = "",
                                std::string_view mainGlowFile = "", std::string_view sideGlowFile = "");

}  // namespace qx::test
