#include "platform/RegistryStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace qx::client::platform {

namespace {

constexpr std::string_view kDwordPrefix = "dword:";
constexpr std::string_view kStringPrefix = "sz:";
constexpr std::string_view kBinaryPrefix = "hex:";

struct StoredValue {
  std::string name;
  std::string raw;  // the text after '=', type prefix included
};

struct Section {
  std::string name;
  std::vector<StoredValue> values;
};

using Document = std::vector<Section>;

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

Section* FindSection(Document& document, std::string_view name) {
  for (Section& section : document) {
    if (EqualsIgnoreCase(section.name, name)) return &section;
  }
  return nullptr;
}

StoredValue* FindValue(Section& section, std::string_view name) {
  for (StoredValue& value : section.values) {
    if (EqualsIgnoreCase(value.name, name)) return &value;
  }
  return nullptr;
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

bool IsStorableSection(std::string_view name) { return !name.empty() && !HasLineBreak(name); }

// A name with '=' would split wrongly, one with '[' could read as a section.
bool IsStorableValueName(std::string_view name) {
  return name.find('=') == std::string_view::npos && !HasLineBreak(name) && (name.empty() || name[0] != '[');
}

// Lines that are neither a section nor a value inside one are dropped; the
// first of repeated sections or values wins.
Document Parse(std::string_view text) {
  Document document;
  Section* current = nullptr;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // Every carriage return before the line end goes: the rewrite ends lines
    // with '\n' alone, so one kept here would be lost on the next write.
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
      const std::string_view name = line.substr(1, line.size() - 2);
      current = nullptr;
      if (name.empty()) continue;
      current = FindSection(document, name);
      if (current == nullptr) {
        document.push_back(Section{std::string(name), {}});
        current = &document.back();
      }
      continue;
    }
    const size_t equals = line.find('=');
    if (current == nullptr || equals == std::string_view::npos) continue;
    const std::string_view name = line.substr(0, equals);
    if (FindValue(*current, name) != nullptr) continue;
    current->values.push_back(StoredValue{std::string(name), std::string(line.substr(equals + 1))});
  }
  return document;
}

std::string Serialize(const Document& document) {
  std::string text;
  for (const Section& section : document) {
    if (section.values.empty()) continue;
    if (!text.empty()) text += '\n';
    text += '[' + section.name + "]\n";
    for (const StoredValue& value : section.values) text += value.name + '=' + value.raw + '\n';
  }
  return text;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void AppendHexByte(std::string& out, unsigned char byte) {
  static const char kDigits[] = "0123456789abcdef";
  out += kDigits[byte >> 4];
  out += kDigits[byte & 0x0F];
}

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
      i += 3;
    } else {
      out += text[i];
    }
  }
  return out;
}

bool ParseDword(std::string_view text, uint32_t& out) {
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

// A missing or unreadable file reads as empty.
std::string ReadWholeFile(const std::string& path) {
  std::string text;
  FILE* stream = std::fopen(path.c_str(), "rb");
  if (stream == nullptr) return text;
  char buffer[4096];
  size_t count;
  while ((count = std::fread(buffer, 1, sizeof(buffer), stream)) > 0) text.append(buffer, count);
  std::fclose(stream);
  return text;
}

bool CreateParentFolders(const std::string& filePath) {
  for (size_t slash = filePath.find('/', 1); slash != std::string::npos; slash = filePath.find('/', slash + 1)) {
    const std::string folder = filePath.substr(0, slash);
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  return true;
}

// Writes beside the file and renames over it, so a crash keeps the old file.
bool WriteFileAtomically(const std::string& filePath, const std::string& text) {
  if (!CreateParentFolders(filePath)) return false;
  std::string tempPath = filePath + ".XXXXXX";
  const int fd = mkstemp(tempPath.data());
  if (fd < 0) return false;
  bool ok = fchmod(fd, 0600) == 0;
  size_t written = 0;
  while (ok && written < text.size()) {
    const ssize_t n = write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) written += static_cast<size_t>(n);
  }
  ok = ok && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  ok = ok && std::rename(tempPath.c_str(), filePath.c_str()) == 0;
  if (!ok) unlink(tempPath.c_str());
  return ok;
}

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

void RegistryStore::SetFilePath(std::string filePath) {
  std::lock_guard<std::mutex> lock(mutex_);
  filePath_ = std::move(filePath);
}

bool RegistryStore::ReadRaw(std::string_view key, std::string_view name, std::string& raw) const {
  std::lock_guard<std::mutex> lock(mutex_);
  Document document = Parse(ReadWholeFile(filePath_));
  Section* section = FindSection(document, RegistrySection(key));
  if (section == nullptr) return false;
  const StoredValue* value = FindValue(*section, name);
  if (value == nullptr) return false;
  raw = value->raw;
  return true;
}

bool RegistryStore::WriteRaw(std::string_view key, std::string_view name, std::string raw) {
  const std::string sectionName = RegistrySection(key);
  if (!IsStorableSection(sectionName) || !IsStorableValueName(name)) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  Document document = Parse(ReadWholeFile(filePath_));
  Section* section = FindSection(document, sectionName);
  if (section == nullptr) {
    document.push_back(Section{sectionName, {}});
    section = &document.back();
  }
  if (StoredValue* value = FindValue(*section, name)) {
    value->raw = std::move(raw);
  } else {
    section->values.push_back(StoredValue{std::string(name), std::move(raw)});
  }
  return WriteFileAtomically(filePath_, Serialize(document));
}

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

bool RegistryStore::WriteDword(std::string_view key, std::string_view name, uint32_t value) {
  return WriteRaw(key, name, std::string(kDwordPrefix) + std::to_string(value));
}

bool RegistryStore::WriteString(std::string_view key, std::string_view name, std::string_view value) {
  return WriteRaw(key, name, std::string(kStringPrefix) + EscapeString(value));
}

bool RegistryStore::WriteBinary(std::string_view key, std::string_view name, const std::vector<uint8_t>& value) {
  std::string raw(kBinaryPrefix);
  for (const uint8_t byte : value) AppendHexByte(raw, byte);
  return WriteRaw(key, name, std::move(raw));
}

bool RegistryStore::DeleteValue(std::string_view key, std::string_view name) {
  std::lock_guard<std::mutex> lock(mutex_);
  Document document = Parse(ReadWholeFile(filePath_));
  Section* section = FindSection(document, RegistrySection(key));
  if (section == nullptr) return false;
  for (auto it = section->values.begin(); it != section->values.end(); ++it) {
    if (EqualsIgnoreCase(it->name, name)) {
      section->values.erase(it);
      return WriteFileAtomically(filePath_, Serialize(document));
    }
  }
  return false;
}

std::vector<std::string> RegistryStore::ValueNames(std::string_view key) const {
  std::lock_guard<std::mutex> lock(mutex_);
  Document document = Parse(ReadWholeFile(filePath_));
  std::vector<std::string> names;
  if (const Section* section = FindSection(document, RegistrySection(key))) {
    for (const StoredValue& value : section->values) names.push_back(value.name);
  }
  return names;
}

RegistryStore& GetRegistry() {
  static RegistryStore store(RegistryStore::DefaultPath());
  return store;
}

std::string RegistrySection(std::string_view keyPath) {
  while (!keyPath.empty() && (keyPath.back() == '\\' || keyPath.back() == '/')) keyPath.remove_suffix(1);
  const size_t separator = keyPath.find_last_of("\\/");
  return std::string(separator == std::string_view::npos ? keyPath : keyPath.substr(separator + 1));
}

}  // namespace qx::client::platform
