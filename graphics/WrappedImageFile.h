// Names and reading of wrapped image files: a plain image name (.jpg, .tga,
// .bmp) stands for the file of the same stem with extension OZJ, OZT or OZB,
// whose image bytes follow a short prefix that readers skip unread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qx::client::graphics {

// Copy with 'A'..'Z' turned into 'a'..'z'; every other byte unchanged.
std::string ToLowerAscii(std::string_view text);

// The name up to and including its last '.' followed by extension; a copy of
// the name when it holds no '.'.
std::string ReplaceFileExtension(std::string_view name, std::string_view extension);

// The wrapped file name of an image name: jpg/ozj -> OZJ, tga/ozt -> OZT,
// bmp/ozb -> OZB (extension in any case); other names unchanged.
std::string GetWrappedImageName(std::string_view name);

// Bytes of prefix a reader skips in the file of this (mapped) name: 24 for
// OZJ, 4 for OZT and OZB, 0 otherwise.
int WrappedImagePrefixSize(std::string_view mappedName);

// Whether the wrapped file of the name exists; the mapped name goes to
// resolvedName on success (it is emptied first when given).
bool WrappedImageFileExists(std::string_view name, std::string* resolvedName = nullptr);

// Reads the image bytes of the wrapped file of the name (everything after the
// prefix) into bytes. False, with bytes empty, when the file is missing or
// shorter than its prefix; the mapped name goes to resolvedName on success.
bool ReadImageFile(std::string_view name, std::vector<uint8_t>& bytes, std::string* resolvedName = nullptr);

}  // namespace qx::client::graphics
