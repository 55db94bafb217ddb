/*
 * Recognises FTP reply lines and extracts their code, and cuts a line down to text that fits one
 * log entry.
 */
#include "net/ShopFtpReply.h"

#include <cctype>

namespace qx::network {

namespace {

constexpr size_t kLogLimit = 200;

bool Digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<FtpReplyLine> ParseFtpReplyLine(std::string_view line) {
  if (line.size() < 3 || line[0] < '1' || line[0] > '5' || !Digit(line[1]) || !Digit(line[2])) return std::nullopt;
  FtpReplyLine reply;
  // "150 Opening" gives 1 * 100 + 5 * 10 + 0 = 150; "1500 bytes" passes the digit test too, but
  // its fourth character rejects it below.
  reply.code = (line[0] - '0') * 100 + (line[1] - '0') * 10 + (line[2] - '0');
  if (line.size() == 3) return reply;
  switch (line[3]) {
    case ' ':
    case '\r':
    case '\n':
      return reply;
    case '-':
      reply.last = false;
      return reply;
    default:
      return std::nullopt;
  }
}

std::string FtpReplyForLog(std::string_view line) {
  std::string text;
  for (char c : line.substr(0, kLogLimit)) {
    if (c == '\r' || c == '\n') break;
    text += std::iscntrl(static_cast<unsigned char>(c)) != 0 ? '?' : c;
  }
  return text;
}

}  // namespace qx::network
