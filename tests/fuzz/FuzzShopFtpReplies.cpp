// The FTP reply lines of the shop's downloads: any line is read as a reply
// line or as text; a code is always 100..599 and the line's first three
// bytes, a line is last unless a hyphen follows the code, and the text a
// log shows of it holds at most 200 bytes and no control character.
//
// Input: the bytes, cut into lines after each LF; each line is read as the
// library hands it over (line end included).
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "net/ShopFtpReply.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

void CheckLine(std::string_view line) {
  const std::optional<qx::network::FtpReplyLine> reply = qx::network::ParseFtpReplyLine(line);
  if (reply.has_value()) {
    if (reply->code < 100 || reply->code > 599) qx::fuzz::Fail("a code outside 100..599");
    if (line.size() < 3 || reply->code != std::stoi(std::string(line.substr(0, 3)))) qx::fuzz::Fail("a code not from the line");
    if (reply->last != (line.size() == 3 || line[3] != '-')) qx::fuzz::Fail("a wrong last flag");
  }
  const std::string logged = qx::network::FtpReplyForLog(line);
  if (logged.size() > 200) qx::fuzz::Fail("a logged reply over 200 bytes");
  for (char c : logged) {
    if (std::iscntrl(static_cast<unsigned char>(c)) != 0) qx::fuzz::Fail("a control character in a logged reply");
  }
}

}  // namespace

QX_FUZZ_TARGET(FuzzShopFtpReplies)(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    end = end == std::string_view::npos ? bytes.size() : end + 1;
    CheckLine(bytes.substr(start, end - start));
    start = end;
  }
  CheckLine(bytes);
  return 0;
}
