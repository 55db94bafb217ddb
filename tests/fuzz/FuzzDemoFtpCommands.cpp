// The demo FTP responder's command reader over any byte stream: the stream
// arrives in pieces, whole lines become commands, a line past the limit
// ends the stream; a verb holds upper-case letters only (at most 8), an
// argument no line end and at most the line limit, and a data address is
// taken only from EPRT or PORT on 127.0.0.1.
//
// Input: byte 0 the piece size less one (1..256); then the stream.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "tests/fuzz/FuzzTarget.h"
#include "tools/demo/DemoFtpCommand.h"

QX_FUZZ_TARGET(FuzzDemoFtpCommands)(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const size_t piece = static_cast<size_t>(data[0]) + 1;
  qx::demo::DemoFtpCommandReader reader;
  size_t at = 1;
  while (at < size) {
    const size_t count = std::min(piece, size - at);
    const bool open = reader.Take(reinterpret_cast<const char*>(data + at), count);
    at += count;
    qx::demo::DemoFtpCommand command;
    while (reader.Next(command)) {
      if (command.verb.size() > 8) qx::fuzz::Fail("a verb over 8 letters");
      for (char c : command.verb) {
        if (c < 'A' || c > 'Z') qx::fuzz::Fail("a verb with a byte that is no upper-case letter");
      }
      if (command.argument.size() > qx::demo::DemoFtpCommandReader::kLineLimit) qx::fuzz::Fail("an argument over the limit");
      if (command.argument.find('\n') != std::string::npos) qx::fuzz::Fail("a line end inside an argument");
      const uint16_t port = qx::demo::DemoFtpLoopbackDataPort(command);
      if (port != 0 && command.verb != "EPRT" && command.verb != "PORT") qx::fuzz::Fail("a data port from another verb");
      if (port != 0 && command.verb == "EPRT" && command.argument.find("127.0.0.1") == std::string::npos) {
        qx::fuzz::Fail("a data port off the loopback address");
      }
    }
    if (!open) break;
  }
  return 0;
}
