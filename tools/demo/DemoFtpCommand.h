// Reads the command lines a client sends to the demo's FTP responder: lines
// end with LF (a CR before it is dropped) and hold at most kLineLimit
// bytes; each is a verb (letters, taken in upper case) and, after one
// space, its argument. The data address of an active transfer (EPRT, PORT)
// is accepted only on 127.0.0.1.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace qx::demo {

struct DemoFtpCommand {
  std::string verb;  // empty when the line starts with no letter
  std::string argument;
};

class DemoFtpCommandReader {
 public:
  static constexpr size_t kLineLimit = 512;
  // Keeps the bytes; false once a line runs past the limit (the connection
  // then ends).
  bool Take(const char* data, size_t size);
  // The next whole line as a command; false when no whole line waits.
  bool Next(DemoFtpCommand& command);

 private:
  std::string buffer_;
  bool overlong_ = false;
};

// The port of the data address of EPRT ("|1|127.0.0.1|port|", any
// delimiter) or PORT ("127,0,0,1,p1,p2"); 0 for another address, another
// verb or a malformed argument.
uint16_t DemoFtpLoopbackDataPort(const DemoFtpCommand& command);

}  // namespace qx::demo
