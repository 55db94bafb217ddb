/*
 * Keeps typed settings in an INI-like text file and serves them from a parsed copy in memory. The
 * first access under the mutex loads and parses the file; later reads use that copy until the path
 * changes. Typed reads fetch the raw text, check its type prefix and decode the rest, while typed
 * writes encode and go through one raw write. Each change that is accepted rewrites the whole file
 * from memory, so edits made to the file by hand after loading are not seen and are replaced by
 * the next write.
 */
#include "platform/RegistryStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <utility>

#include "platform/ClientLogWrite.h"
#include "platform/SettingsFileWrites.h"

namespace qx::client::platform {

namespace {

// The type tag at the front of a raw value. A typed read accepts only its own tag, so asking for a
// string where a number is stored fails instead of returning the digits.
constexpr std::string_view kDwordPrefix = "dword:";
constexpr std::string_view kStringPrefix = "sz:";
constexpr std::string_view kBinaryPrefix = "hex:";
constexpr std::string_view kMultiStringPrefix = "multi_sz:";

// Works byte by byte. The cast to unsigned char is needed because tolower is undefined for
// negative values, which bytes above 0x7F become where char is signed.
std::string LowerCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

// The records of a parsed file: RegistryDocument, declared in RegistryStore.h, holds them, so they cannot live in
// the anonymous namespace.
namespace registry_store_detail {

// The name keeps the spelling it was first stored with; only the lookup key is lower-cased.
struct StoredValue {
  std::string name;
  std::string raw;  // the text after '=', type prefix included
};

// Names are looked up through a hash of their lower-case form, so a file of
// many values is read in one pass however long it is.
struct Section {
  std::string name;
  std::vector<StoredValue> values;
  // Lower-case name to position in values. The two must change together, since Find uses the
  // position without checking it.
  std::unordered_map<std::string, size_t> index;

  // The pointer is good only until the next Add or Erase, which may move the elements.
  StoredValue* Find(std::string_view valueName) {
    const auto found = index.find(LowerCase(valueName));
    return found == index.end() ? nullptr : &values[found->second];
  }
  // The name must not be present yet: emplace keeps an existing index entry, so a second record of
  // the same name could not be found. Callers try Find first.
  void Add(std::string valueName, std::string raw) {
    index.emplace(LowerCase(valueName), values.size());
    values.push_back(StoredValue{std::move(valueName), std::move(raw)});
  }
  bool Erase(std::string_view valueName) {
    const auto found = index.find(LowerCase(valueName));
    if (found == index.end()) return false;
    values.erase(values.begin() + static_cast<std::ptrdiff_t>(found->second));
    // Erasing shifts each later value down by one, so the positions are rebuilt. With a, b, c and
    // b removed, c moves from 2 to 1 and its old entry would point past the end.
    index.clear();
    for (size_t i = 0; i < values.size(); ++i) index.emplace(LowerCase(values[i].name), i);
    return true;
  }
};

}  // namespace registry_store_detail

using namespace registry_store_detail;

// The whole file in memory, with sections in file order and indexed like the values inside them.
struct RegistryDocument {
  std::vector<Section> sections;
  std::unordered_map<std::string, size_t> index;

  Section* Find(std::string_view sectionName) {
    const auto found = index.find(LowerCase(sectionName));
    return found == index.end() ? nullptr : &sections[found->second];
  }
  // Adding a section can reallocate the vector, so references to sections obtained earlier must
  // not be used afterwards.
  Section& FindOrAdd(std::string_view sectionName) {
    if (Section* section = Find(sectionName)) return *section;
    index.emplace(LowerCase(sectionName), sections.size());
    sections.push_back(Section{std::string(sectionName), {}, {}});
    return sections.back();
  }
};

namespace {

using Document = RegistryDocument;

// A line break in a name would split its record over two lines of the file.
bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// An empty name would be written as "[]", which Parse counts as a bad line.
bool IsStorableSection(std::string_view name) { return !name.empty() && !HasLineBreak(name); }

// A name with '=' would split wrongly, one with '[' could read as a section.
bool IsStorableValueName(std::string_view name) {
  return name.find('=') == std::string_view::npos && !HasLineBreak(name) && (name.empty() || name[0] != '[');
}

// Lines that are neither a section nor a value inside one are dropped, and
// the number of the first such line is kept in firstBadLine (0: none); the
// first of repeated sections or values wins.
Document Parse(std::string_view text, size_t& firstBadLine) {
  Document document;
  firstBadLine = 0;
  Section* current = nullptr;
  size_t start = 0;
  size_t lineNumber = 0;
  const auto bad = [&] {
    if (firstBadLine == 0) firstBadLine = lineNumber;
  };
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // The last line may lack its line feed; start then lands past the end and stops the loop.
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    // Every carriage return before the line end goes: the rewrite ends lines
    // with '\n' alone, so one kept here would be lost on the next write.
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Blank lines are allowed and still counted, so the reported line number matches what an
    // editor shows.
    if (line.empty()) continue;
    // EscapeString writes a zero byte as \x00, so a raw one in the file is treated as damage.
    if (line.find('\0') != std::string_view::npos) {
      bad();
      continue;
    }
    if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
      const std::string_view name = line.substr(1, line.size() - 2);
      // Cleared before the name is checked, so that values following a bad "[]" are dropped
      // instead of landing in the section above.
      current = nullptr;
      if (name.empty()) {
        bad();
        continue;
      }
      current = &document.FindOrAdd(name);
      continue;
    }
    // The first '=' splits the line: "a=b=c" is the value "b=c" under the name "a". This is why a
    // value name may not contain '=' while its text may.
    const size_t equals = line.find('=');
    if (current == nullptr || equals == std::string_view::npos) {
      bad();
      continue;
    }
    const std::string_view name = line.substr(0, equals);
    // A repeated value is skipped without marking the file as damaged.
    if (current->Find(name) != nullptr) continue;
    current->Add(std::string(name), std::string(line.substr(equals + 1)));
  }
  return document;
}

// The inverse of Parse. Sections without values are left out, so deleting a section's last value
// also removes its heading from the file.
std::string Serialize(const Document& document) {
  std::string text;
  for (const Section& section : document.sections) {
    if (section.values.empty()) continue;
    if (!text.empty()) text += '\n';
    text += '[' + section.name + "]\n";
    for (const StoredValue& value : section.values) {
      text += value.name;
      text += '=';
      text += value.raw;
      text += '\n';
    }
  }
  return text;
}

// Accepts both cases, though AppendHexByte writes lower case; -1 means the character is no hex
// digit.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Always two digits, high half first: 0x0A becomes "0a". ParseHex and the \x escape both rely on
// the fixed width.
void AppendHexByte(std::string& out, unsigned char byte) {
  static const char kDigits[] = "0123456789abcdef";
  out += kDigits[byte >> 4];
  out += kDigits[byte & 0x0F];
}

// Keeps a value on one line. The backslash itself is doubled so that text such as \n typed by a
// user does not come back as a line feed. Bytes from 0x20 up, UTF-8 included, pass through
// unchanged.
std::string EscapeString(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default:
        if (byte < 0x20) {
          out += "\\x";
          AppendHexByte(out, byte);
        } else {
          out += c;
        }
    }
  }
  return out;
}

// An escape this store never writes (a hand-edited "C:\Games") is kept as written.
std::string UnescapeString(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // A lone backslash at the very end has nothing to escape and is copied.
    if (text[i] != '\\' || i + 1 >= text.size()) {
      out += text[i];
      continue;
    }
    const char next = text[i + 1];
    if (next == '\\' || next == 'r' || next == 'n' || next == 't') {
      out += next == '\\' ? '\\' : next == 'r' ? '\r' : next == 'n' ? '\n' : '\t';
      ++i;
    } else if (next == 'x' && i + 3 < text.size() && HexDigit(text[i + 2]) >= 0 && HexDigit(text[i + 3]) >= 0) {
      out += static_cast<char>(HexDigit(text[i + 2]) * 16 + HexDigit(text[i + 3]));
      // Together with the loop's own step this passes all four characters: "\x1f" gives the single
      // byte 0x1F.
      i += 3;
    } else {
      // Only the backslash is copied here; the character after it is handled by the next round.
      out += text[i];
    }
  }
  return out;
}

bool ParseDword(std::string_view text, uint32_t& out) {
  // Ten digits are enough for 4294967295 and cannot overflow the 64-bit sum. The range check below
  // then refuses values such as 4294967296.
  if (text.empty() || text.size() > 10) return false;
  uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  if (value > UINT32_MAX) return false;
  out = static_cast<uint32_t>(value);
  return true;
}

bool ParseHex(std::string_view text, std::vector<uint8_t>& out) {
  if (text.size() % 2 != 0) return false;
  // Collected apart from out, so a bad digit halfway leaves the caller's vector untouched.
  std::vector<uint8_t> bytes;
  bytes.reserve(text.size() / 2);
  for (size_t i = 0; i < text.size(); i += 2) {
    const int high = HexDigit(text[i]);
    const int low = HexDigit(text[i + 1]);
    if (high < 0 || low < 0) return false;
    bytes.push_back(static_cast<uint8_t>(high * 16 + low));
  }
  out = std::move(bytes);
  return true;
}

// A missing file is a normal first start, whereas a failed read makes Loaded try to move the file
// aside.
enum class FileRead { kRead, kMissing, kFailed };

// The whole file in one read; error holds errno when it fails.
FileRead ReadWholeFile(const std::string& path, std::string& text, int& error) {
  text.clear();
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return error == ENOENT ? FileRead::kMissing : FileRead::kFailed;
  }
  struct stat info {};
  // The size only serves to reserve memory; the loop reads until end of file whatever fstat
  // reported.
  if (fstat(fd, &info) == 0 && info.st_size > 0) text.reserve(static_cast<size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof(buffer));
    // A signal can interrupt the read before any data arrives, which is no error, so it is tried
    // again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // Saved before close, which may change errno.
      error = errno;
      close(fd);
      return FileRead::kFailed;
    }
    if (n == 0) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  return FileRead::kRead;
}

// HOME comes first, then the user database; the result is empty when neither names a folder.
std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return home;
  passwd entry{};
  passwd* found = nullptr;
  char buffer[4096];
  if (getpwuid_r(getuid(), &entry, buffer, sizeof(buffer), &found) == 0 && found != nullptr && found->pw_dir != nullptr) {
    return found->pw_dir;
  }
  return "";
}

}  // namespace

RegistryStore::RegistryStore(std::string filePath) : filePath_(std::move(filePath)) {}

RegistryStore::~RegistryStore() = default;

// A non-empty QX_REGISTRY_FILE is taken as the complete path; otherwise the file sits under the
// configuration folder.
std::string RegistryStore::DefaultPath() {
  const char* overridePath = std::getenv("QX_REGISTRY_FILE");
  if (overridePath != nullptr && overridePath[0] != '\0') return overridePath;
  // A relative XDG_CONFIG_HOME is invalid and ignored.
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  const std::string configFolder =
      configHome != nullptr && configHome[0] == '/' ? std::string(configHome) : HomeFolder() + "/.config";
  return configFolder + "/Halvor/Za2/registry.ini";
}

const std::string& RegistryStore::FilePath() const { return filePath_; }

// Drops the parsed copy, so the next access loads from the new path. Nothing is written to either
// file here.
void RegistryStore::SetFilePath(std::string filePath) {
  std::lock_guard<std::mutex> lock(mutex_);
  filePath_ = std::move(filePath);
  document_.reset();
}

// Loads on first use and returns the cached document afterwards. The caller must hold mutex_; it
// is not taken here because the callers already have it, and locking a std::mutex twice from one
// thread is undefined.
RegistryDocument& RegistryStore::Loaded() const {
  if (document_) return *document_;
  // A write killed between its temporary file and the rename leaves
  // "registry.ini.tmp-XXXXXX" beside the file; nothing else has that name.
  RemoveLeftoverTemporaries(filePath_, "[REGISTRY]");
  std::string text;
  int error = 0;
  const FileRead read = ReadWholeFile(filePath_, text, error);
  size_t firstBadLine = 0;
  document_ = std::make_unique<RegistryDocument>(Parse(text, firstBadLine));
  // A missing or fully readable file needs no rescue; a missing one simply gives an empty
  // document.
  if (read == FileRead::kMissing || (read == FileRead::kRead && firstBadLine == 0)) return *document_;

  // What cannot be read is moved aside before a write could replace it, so
  // the player's settings can still be recovered by hand.
  const std::string keptPath = filePath_ + ".bad";
  // The rename replaces a ".bad" file kept earlier, so just the latest one remains.
  const bool kept = std::rename(filePath_.c_str(), keptPath.c_str()) == 0;
  if (read == FileRead::kFailed) {
    ClientLogWrite("[REGISTRY] %s cannot be read (%s); %s\r\n", filePath_.c_str(), std::strerror(error),
                        kept ? ("kept as " + keptPath + ", settings start from their defaults").c_str()
                             : "settings start from their defaults");
    return *document_;
  }
  ClientLogWrite("[REGISTRY] %s is damaged from line %zu on; %s\r\n", filePath_.c_str(), firstBadLine,
                      kept ? ("kept as " + keptPath + ", the values that could be read stay").c_str()
                           : "the values that could be read stay");
  // After the move no file is left under the normal name, so the readable values are written back
  // at once instead of waiting for the next change.
  if (kept && !document_->sections.empty()) WriteFileAtomically(filePath_, Serialize(*document_));
  return *document_;
}

// Copies the text out while the lock is held, so the typed readers can decode it without the lock.
// False means that the section or the value does not exist.
bool RegistryStore::ReadRaw(std::string_view key, std::string_view name, std::string& raw) const {
  std::lock_guard<std::mutex> lock(mutex_);
  Section* section = Loaded().Find(RegistrySection(key));
  if (section == nullptr) return false;
  const StoredValue* value = section->Find(name);
  if (value == nullptr) return false;
  raw = value->raw;
  return true;
}

// The single path for storing a value. Unstorable names are refused before the document is
// touched. The document changes before the file does, so later reads see the new value even when
// the write returns false.
bool RegistryStore::WriteRaw(std::string_view key, std::string_view name, std::string raw) {
  const std::string sectionName = RegistrySection(key);
  if (!IsStorableSection(sectionName) || !IsStorableValueName(name)) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  Section& section = Loaded().FindOrAdd(sectionName);
  if (StoredValue* value = section.Find(name)) {
    value->raw = std::move(raw);
  } else {
    section.Add(std::string(name), std::move(raw));
  }
  return WriteFileAtomically(filePath_, Serialize(*document_));
}

// False when the value is missing, has another type or is no valid number; out then keeps what the
// caller put there, which allows a default to be set beforehand.
bool RegistryStore::ReadDword(std::string_view key, std::string_view name, uint32_t& out) const {
  std::string raw;
  if (!ReadRaw(key, name, raw) || !raw.starts_with(kDwordPrefix)) return false;
  return ParseDword(std::string_view(raw).substr(kDwordPrefix.size()), out);
}

bool RegistryStore::ReadString(std::string_view key, std::string_view name, std::string& out) const {
  std::string raw;
  if (!ReadRaw(key, name, raw) || !raw.starts_with(kStringPrefix)) return false;
  out = UnescapeString(std::string_view(raw).substr(kStringPrefix.size()));
  return true;
}

bool RegistryStore::ReadBinary(std::string_view key, std::string_view name, std::vector<uint8_t>& out) const {
  std::string raw;
  if (!ReadRaw(key, name, raw) || !raw.starts_with(kBinaryPrefix)) return false;
  return ParseHex(std::string_view(raw).substr(kBinaryPrefix.size()), out);
}

// The list is stored as names that each end in a zero byte, plus one more zero byte at the end.
// For "a" and "bc" the bytes are a, 0, b, c, 0, 0: the loop takes 0 to 1, then 2 to 4, and stops
// at 5.
bool RegistryStore::ReadMultiString(std::string_view key, std::string_view name, std::vector<std::string>& out) const {
  std::string raw;
  if (!ReadRaw(key, name, raw) || !raw.starts_with(kMultiStringPrefix)) return false;
  const std::string bytes = UnescapeString(std::string_view(raw).substr(kMultiStringPrefix.size()));
  out.clear();
  size_t at = 0;
  while (at < bytes.size()) {
    // Without a closing zero byte find returns npos, and min turns that into the end of the text,
    // so the last name is still read.
    const size_t end = std::min(bytes.find('\0', at), bytes.size());
    if (end == at) break;  // an empty name ends the list
    out.push_back(bytes.substr(at, end - at));
    at = end + 1;
  }
  return true;
}

bool RegistryStore::WriteMultiString(std::string_view key, std::string_view name,
                                     const std::vector<std::string>& values) {
  std::string bytes;
  for (const std::string& value : values) {
    // An empty name would end the list when read back, and a zero byte inside a name would split
    // it in two, so such entries are left out.
    if (value.empty() || value.find('\0') != std::string::npos) continue;
    bytes += value;
    bytes += '\0';
  }
  bytes += '\0';
  return WriteRaw(key, name, std::string(kMultiStringPrefix) + EscapeString(bytes));
}

bool RegistryStore::WriteDword(std::string_view key, std::string_view name, uint32_t value) {
  return WriteRaw(key, name, std::string(kDwordPrefix) + std::to_string(value));
}

bool RegistryStore::WriteString(std::string_view key, std::string_view name, std::string_view value) {
  return WriteRaw(key, name, std::string(kStringPrefix) + EscapeString(value));
}

// The bytes 0x1F and 0xA0 are stored as "hex:1fa0"; an empty vector leaves the bare prefix, which
// reads back as empty.
bool RegistryStore::WriteBinary(std::string_view key, std::string_view name, const std::vector<uint8_t>& value) {
  std::string raw(kBinaryPrefix);
  for (const uint8_t byte : value) AppendHexByte(raw, byte);
  return WriteRaw(key, name, std::move(raw));
}

// Also returns false when there was nothing to delete, in which case the file is not rewritten.
bool RegistryStore::DeleteValue(std::string_view key, std::string_view name) {
  std::lock_guard<std::mutex> lock(mutex_);
  Section* section = Loaded().Find(RegistrySection(key));
  if (section == nullptr || !section->Erase(name)) return false;
  return WriteFileAtomically(filePath_, Serialize(*document_));
}

bool RegistryStore::CreateFolders() const { return CreateParentFolders(filePath_); }

// Names come in stored order with their original spelling; an unknown key gives an empty list.
std::vector<std::string> RegistryStore::ValueNames(std::string_view key) const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<std::string> names;
  if (const Section* section = Loaded().Find(RegistrySection(key))) {
    for (const StoredValue& value : section->values) names.push_back(value.name);
  }
  return names;
}

bool WriteDwordOrLog(RegistryStore& store, std::string_view key, std::string_view name, uint32_t value) {
  if (store.WriteDword(key, name, value)) return true;
  // Taken before any other call can overwrite errno.
  const int error = errno;
  // The views need not end in a zero byte, so their lengths are passed through %.*s, which expects
  // an int.
  ClientLogWrite("[Registry] %.*s\\%.*s = %u could not be written to %s (%s)\r\n", static_cast<int>(key.size()),
                 key.data(), static_cast<int>(name.size()), name.data(), static_cast<unsigned>(value),
                 store.FilePath().c_str(), std::strerror(error));
  return false;
}

// The path is worked out on the first call only; later changes to the environment have no effect
// on this store.
RegistryStore& GetRegistry() {
  static RegistryStore store(RegistryStore::DefaultPath());
  return store;
}

// Only the last part of the key path names the section: "Software\Foo\Bar\" gives "Bar". Keys that
// end in the same part therefore share one section, and a path of separators alone gives an empty
// name, which WriteRaw refuses.
std::string RegistrySection(std::string_view keyPath) {
  while (!keyPath.empty() && (keyPath.back() == '\\' || keyPath.back() == '/')) keyPath.remove_suffix(1);
  const size_t separator = keyPath.find_last_of("\\/");
  return std::string(separator == std::string_view::npos ? keyPath : keyPath.substr(separator + 1));
}

}  // namespace qx::client::platform
