// Reads one reply line of an FTP server: a three-digit code whose first
// digit is 1 to 5, then a space (the reply's last line), a hyphen (the
// first line of a reply of several lines) or the line's end. Any other line
// is text inside a reply of several lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qx::network {

struct FtpReplyLine {
  int code = 0;
  bool last = true;  // false for "ddd-": more lines of the reply follow
};

std::optional<FtpReplyLine> ParseFtpReplyLine(std::string_view line);

// The line for a log: without its line end, at most 200 characters, each
// control character as '?'.
std::string FtpReplyForLog(std::string_view line);

}  // namespace qx::network
