/*
 * Finds and reads image files under their wrapped names. A requested name is first mapped by its
 * extension, and the mapped name then decides both which file is opened and how large a prefix is
 * passed to the read.
 */
#include "graphics/WrappedImageFile.h"

#include <optional>

#include "platform/DataFileSystem.h"

namespace qx::client::graphics {

namespace {

// The lower-cased text after the last '.' of the whole name (directory parts
// included); none when the name has no '.'.
std::optional<std::string> LowerExtension(std::string_view name) {
  // A dot in a directory counts too: "a.b/file" yields "b/file", which matches no kind, so such a
  // name passes through unmapped.
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  return ToLowerAscii(name.substr(dot + 1));
}

struct WrappedKind {
  const char* extension;
  const char* wrappedExtension;
};

// In the order the extension is tested.
constexpr WrappedKind kWrappedKinds[] = {
    {"jpg", "OZJ"}, {"ozj", "OZJ"}, {"tga", "OZT"}, {"ozt", "OZT"}, {"bmp", "OZB"}, {"ozb", "OZB"},
};

}  // namespace

std::string ToLowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    // Only A to Z change; other bytes, including those of multi-byte characters, stay as they are.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string ReplaceFileExtension(std::string_view name, std::string_view extension) {
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return std::string(name);
  std::string out(name.substr(0, dot + 1));
  out.append(extension);
  return out;
}

std::string GetWrappedImageName(std::string_view name) {
  const std::optional<std::string> extension = LowerExtension(name);
  if (extension) {
    for (const WrappedKind& kind : kWrappedKinds) {
      // "Logo.JPG" becomes "Logo.OZJ". An already wrapped name matches as well and keeps its kind,
      // so mapping twice gives the same result.
      if (*extension == kind.extension) return ReplaceFileExtension(name, kind.wrappedExtension);
    }
  }
  return std::string(name);
}

int WrappedImagePrefixSize(std::string_view mappedName) {
  const std::optional<std::string> extension = LowerExtension(mappedName);
  // Expects the name after mapping: a plain "jpg" would give 0 here, not 24.
  if (!extension) return 0;
  if (*extension == "ozj") return 24;
  if (*extension == "ozt" || *extension == "ozb") return 4;
  return 0;
}

bool WrappedImageFileExists(std::string_view name, std::string* resolvedName) {
  // Emptied before name is read, so name must not be a view into this string.
  if (resolvedName != nullptr) resolvedName->clear();
  const std::string mapped = GetWrappedImageName(name);
  const bool exists = data::DataFileExists(mapped);
  if (exists && resolvedName != nullptr) *resolvedName = mapped;
  return exists;
}

bool ReadImageFile(std::string_view name, std::vector<uint8_t>& bytes, std::string* resolvedName) {
  bytes.clear();
  if (resolvedName != nullptr) resolvedName->clear();
  const std::string mapped = GetWrappedImageName(name);
  if (!data::ReadDataFile(mapped, bytes, WrappedImagePrefixSize(mapped))) {
    // A failed read leaves no partial data behind, and resolvedName stays empty.
    bytes.clear();
    return false;
  }
  if (resolvedName != nullptr) *resolvedName = mapped;
  return true;
}

}  // namespace qx::client::graphics
