// Reads and writes settings files in INI form through the data file system,
// so a settings file may come from a data pack as well as from disk.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qx::clientconfig {

// Splits text at every '\n' and drops one '\r' before it; a final line
// without '\n' counts, so "" has no lines and "a\n" has one.
std::vector<std::string> SplitIniLines(std::string_view text);

// Joins lines, each followed by "\r\n" (the last one too).
std::string JoinIniLines(const std::vector<std::string>& lines);

// Lines of a data file; empty when the file is missing or unreadable, which
// the client log tells once per path (its settings take their defaults).
std::vector<std::string> ReadIniLines(const std::string& path);
// Forgets which files the log has told of, so they are told again (tests).
void ForgetReportedIniFiles();

// Lines that are neither blank, a comment, a section nor a key: how many,
// and the number (from 1) of the first; 0 and 0 when every line is read.
struct IgnoredIniLines {
  std::size_t count = 0;
  std::size_t firstLine = 0;
};
IgnoredIniLines FindIgnoredIniLines(std::string_view text);

// The value of key in section (names compare case-insensitively, first
// match wins, one pair of enclosing quotes is dropped), or defaultText.
std::string LookupIniValue(const std::vector<std::string>& lines, std::string_view section,
                           std::string_view key, std::string_view defaultText);

// LookupIniValue over INI text held in memory.
std::string LookupIniValueInText(std::string_view text, std::string_view section,
                                 std::string_view key, std::string_view defaultText);

// Copies at most size - 1 bytes of the value (or of defaultText) into buffer
// and terminates it; returns the bytes copied. A null buffer or size 0
// writes nothing and returns 0.
std::size_t ReadIniString(const std::string& path, std::string_view section, std::string_view key,
                          std::string_view defaultText, char* buffer, std::size_t size);

// The value of key in section of a data file, or defaultText.
std::string ReadIniText(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view defaultText);

// A decimal integer as strtol reads it (leading digits count, out-of-range
// values saturate to the int range); defaultValue when the text is empty or
// has no digits.
int ParseIniInt(const std::string& value, int defaultValue);

// ParseIniInt of the value of key in section of a data file.
int ReadIniInt(const std::string& path, std::string_view section, std::string_view key,
               int defaultValue);

// The lines with key set to value in section: an existing key line is
// replaced, a new key goes at the end of the section's first occurrence, a
// missing section is appended. Key and section are written as given.
std::vector<std::string> SetIniValueInLines(std::vector<std::string> lines,
                                            std::string_view section, std::string_view key,
                                            std::string_view value);

// Sets key to value in section of a data file (created when absent) and
// rewrites the whole file with "\r\n" line ends; false when the write failed.
bool WriteIniValue(const std::string& path, std::string_view section, std::string_view key,
                   std::string_view value);

}  // namespace qx::clientconfig
