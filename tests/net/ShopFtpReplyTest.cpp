// The FTP reply lines the shop's downloads read: which lines carry a code,
// which end a reply, and what a log shows of a hostile line.
#include <gtest/gtest.h>

#include "net/ShopFtpReply.h"

namespace qx::network {
namespace shop_ftp_reply_test {

TEST(ShopFtpReplyTest, OnlyAThreeDigitCodeFromOneToFiveHundredsStartsAReplyLine) {
  struct Case {
    const char* name;
    std::string line;
    int code;  // 0: not a reply line
    bool last;
  } cases[] = {
      {"a last line", "150 Opening BINARY mode\r\n", 150, true},
      {"the first line of several", "230-Welcome\r\n", 230, false},
      {"a bare code", "226", 226, true},
      {"a code before the line end", "125\r\n", 125, true},
      {"text inside a reply of several lines", " EPSV\r\n", 0, true},
      {"a code of 6xx", "631 protected\r\n", 0, true},
      {"a code of 0xx", "099 nothing\r\n", 0, true},
      {"two digits", "22 x\r\n", 0, true},
      {"four digits", "2260 x\r\n", 0, true},
      {"a header the library adds", "Content-Length: 5\r\n", 0, true},
      {"an empty line", "", 0, true},
      {"a NUL after the code", std::string("150\0x", 5), 0, true},
  };
  for (const Case& c : cases) {
    const std::optional<FtpReplyLine> reply = ParseFtpReplyLine(c.line);
    EXPECT_EQ(reply.has_value() ? reply->code : 0, c.code) << c.name;
    if (reply.has_value()) {
      EXPECT_EQ(reply->last, c.last) << c.name;
    }
  }
}

TEST(ShopFtpReplyTest, ALoggedReplyStopsAtItsLineEndAndShowsNoControlCharacter) {
  EXPECT_EQ(FtpReplyForLog("550 gone\r\n"), "550 gone");
  EXPECT_EQ(FtpReplyForLog(std::string("550 a\x1b[2Jb\0c", 12)), "550 a?[2Jb?c");
  EXPECT_EQ(FtpReplyForLog("550 " + std::string(500, 'x')).size(), 200u);
}

}  // namespace shop_ftp_reply_test
}  // namespace qx::network
