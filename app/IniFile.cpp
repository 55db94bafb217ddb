#include "app/IniFile.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>

#include "platform/DataFileSystem.h"
#include "platform/ClientLogWrite.h"

namespace qx::clientconfig {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(begin, end - begin);
}

// Trimmed and lower-cased, the form in which names compare.
std::string NameKey(std::string_view name) {
  std::string out(Trim(name));
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

enum class LineKind { kOther, kHeader, kKey };

struct ParsedLine {
  LineKind kind = LineKind::kOther;
  std::string_view name;   // Section name of a header, key of a key line; trimmed.
  std::string_view value;  // Value of a key line; trimmed.
};

ParsedLine ParseLine(std::string_view line) {
  ParsedLine parsed;
  std::string_view trimmed = Trim(line);
  std::string_view header = trimmed;
  if (header.size() >= kUtf8Bom.size() && header.substr(0, kUtf8Bom.size()) == kUtf8Bom) {
    header.remove_prefix(kUtf8Bom.size());
  }
  if (header.size() >= 2 && header.front() == '[') {
    const std::size_t close = header.find(']');
    if (close != std::string_view::npos) {
      parsed.kind = LineKind::kHeader;
      parsed.name = Trim(header.substr(1, close - 1));
      return parsed;
    }
  }
  if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#') return parsed;
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return parsed;
  const std::string_view key = Trim(line.substr(0, equals));
  if (key.empty()) return parsed;
  parsed.kind = LineKind::kKey;
  parsed.name = key;
  parsed.value = Trim(line.substr(equals + 1));
  return parsed;
}

std::string Unquote(std::string_view value) {
  if (value.size() > 1 && ((value.front() == '"' && value.back() == '"') ||
                           (value.front() == '\'' && value.back() == '\''))) {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(value);
}

}  // namespace

std::vector<std::string> SplitIniLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    start = next;
  }
  return lines;
}

std::string JoinIniLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

namespace {

// The paths whose state the log has told.
std::mutex reportedMutex;
std::set<std::string> reported;

}  // namespace

void ForgetReportedIniFiles() {
  std::lock_guard<std::mutex> lock(reportedMutex);
  reported.clear();
}

std::vector<std::string> ReadIniLines(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!qx::client::data::ReadDataFile(path, bytes)) {
    std::lock_guard<std::mutex> lock(reportedMutex);
    if (reported.insert(path).second) {
      const bool exists = qx::client::data::GetDataFileSystem().Exists(path);
      ClientLogWrite("[INI] %s %s; its settings take their defaults\r\n", path.c_str(),
                          exists ? "cannot be read" : "is missing");
    }
    return {};
  }
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  {
    // What a damaged file looks like, told once per path: nothing in it,
    // lines that are no settings, or a last line without its end (cut short).
    std::lock_guard<std::mutex> lock(reportedMutex);
    if (reported.insert(path).second) {
      const IgnoredIniLines ignored = FindIgnoredIniLines(text);
      // Settings are text: a control byte (NUL and the like) says the file
      // was overwritten with something else, whatever its lines look like.
      std::size_t controls = 0, firstControl = 0;
      for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F) {
          if (controls++ == 0) firstControl = i;
        }
      }
      if (text.empty()) {
        ClientLogWrite("[INI] %s is empty; its settings take their defaults\r\n", path.c_str());
      } else if (ignored.count > 0) {
        ClientLogWrite("[INI] %s: %zu lines are no settings and are ignored (the first is line %zu)\r\n",
                       path.c_str(), ignored.count, ignored.firstLine);
      } else if (controls > 0) {
        ClientLogWrite("[INI] %s is damaged: %zu bytes are no text (the first at byte %zu); "
                       "the settings it holds may be wrong\r\n",
                       path.c_str(), controls, firstControl);
      } else if (text.back() != '\n') {
        ClientLogWrite("[INI] %s ends inside a line: the file may be cut short\r\n", path.c_str());
      }
    }
  }
  return SplitIniLines(text);
}

IgnoredIniLines FindIgnoredIniLines(std::string_view text) {
  IgnoredIniLines ignored;
  const std::vector<std::string> lines = SplitIniLines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view trimmed = Trim(lines[i]);
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#') continue;
    if (ParseLine(lines[i]).kind != LineKind::kOther) continue;
    if (ignored.count++ == 0) ignored.firstLine = i + 1;
  }
  return ignored;
}

std::string LookupIniValue(const std::vector<std::string>& lines, std::string_view section,
                           std::string_view key, std::string_view defaultText) {
  const std::string wantedSection = NameKey(section);
  const std::string wantedKey = NameKey(key);
  bool inSection = false;
  for (const std::string& line : lines) {
    const ParsedLine parsed = ParseLine(line);
    if (parsed.kind == LineKind::kHeader) {
      inSection = NameKey(parsed.name) == wantedSection;
    } else if (parsed.kind == LineKind::kKey && inSection && NameKey(parsed.name) == wantedKey) {
      return Unquote(parsed.value);
    }
  }
  return std::string(defaultText);
}

std::string LookupIniValueInText(std::string_view text, std::string_view section,
                                 std::string_view key, std::string_view defaultText) {
  return LookupIniValue(SplitIniLines(text), section, key, defaultText);
}

std::size_t ReadIniString(const std::string& path, std::string_view section, std::string_view key,
                          std::string_view defaultText, char* buffer, std::size_t size) {
  if (buffer == nullptr || size == 0) return 0;
  const std::string value = ReadIniText(path, section, key, defaultText);
  const std::size_t count = value.size() < size - 1 ? value.size() : size - 1;
  if (count > 0) std::memcpy(buffer, value.data(), count);
  buffer[count] = '\0';
  return count;
}

std::string ReadIniText(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view defaultText) {
  return LookupIniValue(ReadIniLines(path), section, key, defaultText);
}

int ParseIniInt(const std::string& value, int defaultValue) {
  if (value.empty()) return defaultValue;
  const char* begin = value.c_str();
  char* end = nullptr;
  const long parsed = std::strtol(begin, &end, 10);
  if (end == begin) return defaultValue;
  // A 32-bit long saturates at the int limits; a wider one must be clamped.
  if (parsed > INT_MAX) return INT_MAX;
  if (parsed < INT_MIN) return INT_MIN;
  return static_cast<int>(parsed);
}

int ReadIniInt(const std::string& path, std::string_view section, std::string_view key,
               int defaultValue) {
  return ParseIniInt(ReadIniText(path, section, key, ""), defaultValue);
}

std::vector<std::string> SetIniValueInLines(std::vector<std::string> lines,
                                            std::string_view section, std::string_view key,
                                            std::string_view value) {
  const std::string wantedSection = NameKey(section);
  const std::string wantedKey = NameKey(key);
  std::string keyLine(key);
  keyLine += '=';
  keyLine += value;

  bool inSection = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const ParsedLine parsed = ParseLine(lines[i]);
    if (parsed.kind == LineKind::kHeader) {
      if (inSection) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i), std::move(keyLine));
        return lines;
      }
      inSection = NameKey(parsed.name) == wantedSection;
    } else if (parsed.kind == LineKind::kKey && inSection && NameKey(parsed.name) == wantedKey) {
      lines[i] = std::move(keyLine);
      return lines;
    }
  }
  if (!inSection) {
    if (!lines.empty() && !lines.back().empty()) lines.emplace_back();
    std::string header = "[";
    header += section;
    header += ']';
    lines.push_back(std::move(header));
  }
  lines.push_back(std::move(keyLine));
  return lines;
}

bool WriteIniValue(const std::string& path, std::string_view section, std::string_view key,
                   std::string_view value) {
  const std::string text =
      JoinIniLines(SetIniValueInLines(ReadIniLines(path), section, key, value));
  return qx::client::data::WriteDataFile(path, text.data(), static_cast<int>(text.size()));
}

}  // namespace qx::clientconfig
