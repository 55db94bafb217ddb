// The demo FTP responder's command lines: lines cut across pieces, verbs in
// upper case, a line past the limit ends the connection, and an active data
// address is taken only on 127.0.0.1.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/demo/DemoFtpCommand.h"

namespace qx::demo {
namespace demo_shop_ftp_test {

TEST(DemoShopFtpTest, CommandLinesAreCutAcrossPiecesAndAnOverlongLineEndsTheReader) {
  DemoFtpCommandReader reader;
  const std::string stream = "user anonymous\r\nPASS ftp@example.com\r\nTYPE I\nRETR /a b.txt\r\n9X\r\nSIZ";
  std::vector<std::string> read;
  // Steps of 3 put the first line's "\r" at byte 14, the end of one piece, and its "\n" at byte
  // 15, the start of the next.
  for (size_t at = 0; at < stream.size(); at += 3) {
    ASSERT_TRUE(reader.Take(stream.data() + at, std::min<size_t>(3, stream.size() - at)));
    DemoFtpCommand command;
    while (reader.Next(command)) read.push_back(command.verb + "|" + command.argument);
  }
  // "9X" is still handed out, with verb and argument both empty, so a malformed line keeps its
  // place in the order.
  EXPECT_EQ(read, (std::vector<std::string>{"USER|anonymous", "PASS|ftp@example.com", "TYPE|I", "RETR|/a b.txt", "|"}));
  // "SIZ" is still pending, so the unfinished line reaches kLineLimit + 4 bytes.
  const std::string overlong(DemoFtpCommandReader::kLineLimit + 1, 'a');
  EXPECT_FALSE(reader.Take(overlong.data(), overlong.size()));
}

TEST(DemoShopFtpTest, AnActiveDataAddressIsTakenOnlyOnTheLoopbackAddress) {
  struct Case {
    const char* name;
    DemoFtpCommand command;
    // 0 means refused. PORT's last two numbers are the port's high and low byte: 156 * 256 + 64 =
    // 40000. Cut to 16 bits, 70000 would pass as 4464.
    uint16_t port;
  } cases[] = {
      {"EPRT on 127.0.0.1", {"EPRT", "|1|127.0.0.1|40000|"}, 40000},
      {"EPRT with another delimiter", {"EPRT", "!1!127.0.0.1!9!"}, 9},
      {"PORT on 127.0.0.1", {"PORT", "127,0,0,1,156,64"}, 40000},
      {"EPRT to another host", {"EPRT", "|1|198.51.100.7|40000|"}, 0},
      {"PORT to another host", {"PORT", "10,0,0,1,156,64"}, 0},
      {"EPRT over IPv6", {"EPRT", "|2|::1|40000|"}, 0},
      {"port 0", {"PORT", "127,0,0,1,0,0"}, 0},
      {"a port past 65535", {"EPRT", "|1|127.0.0.1|70000|"}, 0},
      {"a byte past 255", {"PORT", "127,0,0,1,256,1"}, 0},
      {"another verb", {"PASV", "|1|127.0.0.1|40000|"}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(DemoFtpLoopbackDataPort(c.command), c.port) << c.name;
}

}  // namespace demo_shop_ftp_test
}  // namespace qx::demo
