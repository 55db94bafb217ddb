/*
 * Gathers received bytes into whole lines, cuts each line into a verb and an argument, and works
 * out the port of an active transfer. One chunk may hold several lines or part of one, so after
 * each Take the caller repeats Next until it returns false. Once overlong_ is set it stays set:
 * both methods then fail, and lines still in the buffer are not delivered.
 */
#include "tools/demo/DemoFtpCommand.h"

#include <cctype>
#include <vector>

namespace qx::demo {

namespace {

constexpr size_t kVerbLimit = 8;

// A decimal number of 1 to 5 digits, at most limit; -1 otherwise.
long Number(const std::string& text, long limit) {
  // Five digits keep the value at 99999 or less, so it cannot overflow before the limit is tested.
  if (text.empty() || text.size() > 5) return -1;
  long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value <= limit ? value : -1;
}

std::vector<std::string> Split(const std::string& text, char delimiter) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == delimiter) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

}  // namespace

bool DemoFtpCommandReader::Take(const char* data, size_t size) {
  if (overlong_) return false;
  buffer_.append(data, size);
  // Every whole line and the unfinished rest must keep to the limit.
  size_t start = 0;
  for (size_t end = buffer_.find('\n'); end != std::string::npos; end = buffer_.find('\n', start)) {
    // The length leaves out the LF but counts a CR, so 512 bytes pass and 513 do not.
    if (end - start > kLineLimit) overlong_ = true;
    start = end + 1;
  }
  if (buffer_.size() - start > kLineLimit) overlong_ = true;
  return !overlong_;
}

bool DemoFtpCommandReader::Next(DemoFtpCommand& command) {
  if (overlong_) return false;
  const size_t end = buffer_.find('\n');
  if (end == std::string::npos) return false;
  std::string line = buffer_.substr(0, end);
  buffer_.erase(0, end + 1);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  command = {};
  size_t at = 0;
  while (at < line.size() && at < kVerbLimit && std::isalpha(static_cast<unsigned char>(line[at])) != 0) {
    command.verb += static_cast<char>(std::toupper(static_cast<unsigned char>(line[at])));
    ++at;
  }
  // The verb must end at a space or the line's end. A digit or a ninth letter clears it, yet the
  // result is true because a line was consumed.
  if (at < line.size() && line[at] != ' ') {
    command.verb.clear();
    return true;
  }
  if (at < line.size()) command.argument = line.substr(at + 1);
  return true;
}

uint16_t DemoFtpLoopbackDataPort(const DemoFtpCommand& command) {
  if (command.verb == "EPRT") {
    if (command.argument.size() < 2) return 0;
    const char delimiter = command.argument[0];
    const std::vector<std::string> parts = Split(command.argument, delimiter);
    // "", protocol, address, port, "".
    if (parts.size() != 5 || !parts[0].empty() || !parts[4].empty() || parts[1] != "1" || parts[2] != "127.0.0.1") {
      return 0;
    }
    const long port = Number(parts[3], 65535);
    return port > 0 ? static_cast<uint16_t>(port) : 0;
  }
  if (command.verb == "PORT") {
    const std::vector<std::string> parts = Split(command.argument, ',');
    if (parts.size() != 6 || parts[0] != "127" || parts[1] != "0" || parts[2] != "0" || parts[3] != "1") return 0;
    const long high = Number(parts[4], 255), low = Number(parts[5], 255);
    // Port 0 is refused because 0 is the failure value. The last two fields 19 and 136 give 19 *
    // 256 + 136 = 5000.
    if (high < 0 || low < 0 || high * 256 + low == 0) return 0;
    return static_cast<uint16_t>(high * 256 + low);
  }
  return 0;
}

}  // namespace qx::demo
