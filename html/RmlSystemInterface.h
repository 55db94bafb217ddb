// What the HTML engine asks of the system: the HTML text table whose
// "[{number}]" tokens documents carry in place of their texts, the log sink
// for the engine's messages, and the mouse cursor (left to the game).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qxrml {

inline constexpr size_t kMaxTextTableBytes = 8u << 20;

// The engine's message levels; the first four reach the log sink.
enum RmlLogType : int { kLogAlways = 0, kLogError = 1, kLogAssert = 2, kLogWarning = 3, kLogInfo = 4, kLogDebug = 5 };

class SystemInterface {
 public:
  using LogSink = void (*)(const char* message);

  void SetLogSink(LogSink sink) { sink_ = sink; }
  // Replaces the table with the file read through the data files; a missing,
  // oversized (more than 8 MiB) or short-read file leaves it empty.
  void LoadTextTable(const char* path);
  // Replaces the table with the entries of the text: "number<TAB>text" lines
  // (a leading byte-order mark skipped, "\n" written as two characters
  // becomes "<br/>"); lines without a TAB or a leading digit are skipped.
  void ParseTextTable(std::string_view content);
  // The input with every "[{digits}]" token of a key in the table replaced
  // by its text; returns the number replaced. A token whose number does not
  // fit an int stays as written.
  int TranslateString(std::string& translated, const std::string& input) const;
  // Passes always, error, assert and warning messages to the sink; true.
  bool LogMessage(int type, const std::string& message) const;
  void SetMouseCursor(const std::string&) {}

  size_t TextCount() const { return table_.size(); }
  // The text of a key, or null.
  const std::string* Text(int key) const;

 private:
  LogSink sink_ = nullptr;
  std::unordered_map<int, std::string> table_;
};

}  // namespace qxrml
