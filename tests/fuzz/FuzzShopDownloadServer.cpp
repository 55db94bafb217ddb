// The shop download layer's server record from outside texts (the shop file
// server's host as the shop list gives it, a port, a login, a block size):
// the connecter is FTP exactly for an "ftp://" host, what is kept is bounded,
// and the authority a URL is built from is empty or a host name or address
// with one port: never a path, a login, a space or a control character.
//
// Input: byte 0 and 1 the port, byte 2..5 the block size (little end first),
// then the host text, the user name and the password separated by zero bytes.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/ShopDownloadRecords.h"
#include "tests/fuzz/FuzzTarget.h"

using qx::fuzz::Fail;

QX_FUZZ_TARGET(FuzzShopDownloadServer)(const uint8_t* data, size_t size) {
  if (size < 6) return 0;
  const uint16_t port = static_cast<uint16_t>(data[0] | data[1] << 8);
  const int32_t blockSize =
      static_cast<int32_t>(static_cast<uint32_t>(data[2]) | static_cast<uint32_t>(data[3]) << 8 |
                           static_cast<uint32_t>(data[4]) << 16 | static_cast<uint32_t>(data[5]) << 24);
  const std::string_view rest(reinterpret_cast<const char*>(data + 6), size - 6);
  std::vector<std::string_view> parts;
  size_t from = 0;
  for (size_t at = rest.find('\0'); at != std::string_view::npos && parts.size() < 2; at = rest.find('\0', from)) {
    parts.push_back(rest.substr(from, at - from));
    from = at + 1;
  }
  parts.push_back(rest.substr(std::min(from, rest.size())));
  while (parts.size() < 3) parts.emplace_back();
  const std::string_view hostText = parts[0];

  const int32_t connecter = qx::network::ConnecterOfHost(hostText);
  bool ftp = hostText.size() >= 6;
  for (size_t i = 0; ftp && i < 6; ++i) ftp = std::tolower(static_cast<unsigned char>(hostText[i])) == "ftp://"[i];
  if ((connecter == qx::network::kFtpConnecter) != ftp) Fail("the connecter does not follow the scheme");
  if (connecter != qx::network::kFtpConnecter && connecter != qx::network::kHttpConnecter) Fail("an unknown connecter");

  qx::network::DownloadServerInfo server;
  server.SetServer(hostText, port, parts[1], parts[2]);
  server.blockSize = blockSize;
  if (server.host.size() > 2083 || server.userName.size() > 127 || server.password.size() > 127) Fail("a kept text too long");
  const int32_t block = server.BlockBytes();
  if (block < 1 || block > qx::network::kDownloadMaxBlockSize) Fail("a block outside its bounds");

  const std::string authority = server.Authority();
  if (authority.empty()) return 0;
  if (authority.rfind(server.host, 0) != 0) Fail("the authority is not the host");
  for (char c : authority) {
    const bool fits = std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '-' || c == '_' ||
                      c == ':' || c == '[' || c == ']';
    if (!fits) Fail("the authority holds a character no host holds");
  }
  if (authority.find(':', authority.rfind(']') == std::string::npos ? 0 : authority.rfind(']')) == std::string::npos)
    Fail("the authority names no port");
  return 0;
}
