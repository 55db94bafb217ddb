/*
 * Turns the bytes of a published file list into entries and refuses the whole list at its first
 * bad line. VerifyUpdateManifest checks the signature over the raw bytes, then hands them to
 * ParseUpdateManifest, which cuts the lines and keeps the running limits. ParseLine reads digest,
 * size and path from one line and asks IsUpdatablePath for the path's class. That verdict is made
 * on a lower-case copy, so letter case does not change it, while the entry keeps the list's
 * spelling.
 */
#include "updater/UpdateManifest.h"

#include <string_view>
#include <unordered_set>

#include "updater/UpdateSignature.h"

namespace qx::updater {

namespace {

constexpr size_t kLongestPath = 200;
// 32 hex digits, a space, one size digit, a space and one path character.
constexpr size_t kShortestLine = 36;

bool PathStartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool PathEndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A part of a path between backslashes, already in lower case.
bool IsAllowedPart(std::string_view part) {
  if (part.empty() || part == "." || part == "..") return false;
  // Windows drops dots and spaces at the end of a name, so such a part would be a second spelling
  // of another file.
  if (part.front() == ' ' || part.back() == ' ' || part.back() == '.') return false;
  // Windows takes a device name as the device even with an extension, so "con.txt" is tested as
  // "con".
  const std::string_view base = part.substr(0, part.find('.'));
  if (base == "con" || base == "prn" || base == "aux" || base == "nul") return false;
  // Refuses "com1.log", whose base is "com1"; "com10" has five characters and passes.
  const bool numberedDevice = base.size() == 4 && (PathStartsWith(base, "com") || PathStartsWith(base, "lpt")) &&
                              base[3] >= '0' && base[3] <= '9';
  return !numberedDevice;
}

PathClass ClassOf(const std::string& lower) {
  if (lower == "qxclient.exe") return kPathExecutable;
  if (lower == "data\\player\\player.bmd") return kPathPlayerModel;
  // The prefix has 11 characters, so a longer path has a name after it. The two tests below count
  // their prefixes the same way.
  if (lower.size() > 11 && PathStartsWith(lower, "data\\local\\")) return kPathLocal;
  if (lower.size() > 22 && PathStartsWith(lower, "data\\ingameshopscript\\")) return kPathScriptOrEngine;
  if (lower.size() > 12 && PathStartsWith(lower, "data\\engine\\")) {
    // Only the last part is tested, so "data\engine\x.bak1" is refused but a folder with ".bak" in
    // its name is not.
    const std::string_view name = std::string_view(lower).substr(lower.rfind('\\') + 1);
    if (name == "postprocess.ini" || PathEndsWith(name, ".log") || name.find(".bak") != std::string_view::npos) {
      return kPathRefused;
    }
    return kPathScriptOrEngine;
  }
  return kPathRefused;
}

// One list line without its line end; false when it is not a valid entry.
bool ParseLine(std::string_view line, UpdateManifestEntry& entry) {
  // Also keeps the fixed indexes up to 33 below inside the line.
  if (line.size() < kShortestLine) return false;
  for (size_t i = 0; i < 16; ++i) {
    const int high = HexValue(line[2 * i]);
    const int low = HexValue(line[2 * i + 1]);
    if (high < 0 || low < 0) return false;
    entry.md5[i] = static_cast<uint8_t>(high << 4 | low);
  }
  if (line[32] != ' ') return false;
  size_t at = 33;
  uint64_t size = 0;
  while (at < line.size() && line[at] >= '0' && line[at] <= '9') {
    // An eleventh digit is refused, which also bounds leading zeros.
    if (at - 33 == 10) return false;
    size = size * 10 + static_cast<uint64_t>(line[at] - '0');
    // Tested after each digit, so the number cannot overflow and the later cast to 32 bits loses
    // nothing.
    if (size > kLargestListedFile) return false;
    ++at;
  }
  if (at == 33 || at >= line.size() || line[at] != ' ') return false;
  // The rest of the line is the path, so it may contain spaces. An empty rest is refused by
  // IsUpdatablePath.
  entry.path.assign(line.substr(at + 1));
  entry.size = static_cast<uint32_t>(size);
  entry.pathClass = IsUpdatablePath(entry.path);
  return entry.pathClass != kPathRefused;
}

}  // namespace

std::string ToLowerAscii(const std::string& text) {
  std::string lower = text;
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

PathClass IsUpdatablePath(const std::string& path) {
  if (path.empty() || path.size() > kLongestPath || path.front() == '\\' || path.back() == '\\') return kPathRefused;
  for (char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    // The slash is refused, which leaves the backslash as the one separator; refusing the colon
    // rules out drive letters and stream names.
    if (byte < 0x20 || byte > 0x7E || std::string_view("/:*?\"<>|%^&!").find(c) != std::string_view::npos) {
      return kPathRefused;
    }
  }
  const std::string lower = ToLowerAscii(path);
  size_t start = 0;
  while (true) {
    const size_t end = lower.find('\\', start);
    const std::string_view part = std::string_view(lower).substr(start, end == std::string::npos ? end : end - start);
    // A doubled backslash yields an empty part and is refused here, as is "..", which would climb
    // out of the folder.
    if (!IsAllowedPart(part)) return kPathRefused;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return ClassOf(lower);
}

bool ParseUpdateManifest(const std::vector<uint8_t>& list, std::vector<UpdateManifestEntry>& entries,
                         std::string& error) {
  entries.clear();
  error.clear();
  if (list.empty() || list.size() > kLargestList) {
    error = "manifest size";
    return false;
  }
  const std::string_view text(reinterpret_cast<const char*>(list.data()), list.size());
  std::unordered_set<std::string> seen;
  uint64_t total = 0;
  size_t start = 0;
  // Blank lines are skipped but still counted, so the number in the error matches the line in the
  // text.
  for (unsigned number = 1; start < text.size(); ++number) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // Without a final line feed this goes one past the end, which also stops the loop.
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    UpdateManifestEntry entry;
    // The set holds lower-case paths, so a second entry that differs only in letter case makes the
    // list invalid.
    bool valid = ParseLine(line, entry) && seen.insert(ToLowerAscii(entry.path)).second;
    total += entry.size;
    // Two files of 268435456 bytes reach the total of 536870912 exactly and pass; one more byte
    // fails.
    valid = valid && total <= kLargestListTotal && entries.size() < kMostListEntries;
    if (!valid) {
      entries.clear();
      error = "invalid line " + std::to_string(number);
      return false;
    }
    entries.push_back(std::move(entry));
  }
  if (entries.empty()) {
    error = "empty manifest";
    return false;
  }
  return true;
}

bool VerifyUpdateManifest(const std::vector<uint8_t>& list, const std::vector<uint8_t>& signature,
                          const std::vector<uint8_t>& keyBlob, std::vector<UpdateManifestEntry>& entries,
                          std::string& error) {
  entries.clear();
  // The signature covers the bytes as received, so it is checked before any of them is
  // interpreted.
  if (signature.size() != kListSignatureSize || !VerifyRsaSignature(list, signature, keyBlob)) {
    error = "invalid RSA signature";
    return false;
  }
  return ParseUpdateManifest(list, entries, error);
}

}  // namespace qx::updater
