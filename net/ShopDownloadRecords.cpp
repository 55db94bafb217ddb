/*
 * Chooses HTTP or FTP from a host text, keeps a server's address and login within fixed lengths,
 * and derives the block size and the "name:port" text that both connecters put into their URLs.
 */
#include "net/ShopDownloadRecords.h"

#include <cctype>

namespace qx::network {

int32_t ConnecterOfHost(std::string_view hostText) {
  constexpr std::string_view kFtp = "ftp://";
  if (hostText.size() < kFtp.size()) return kHttpConnecter;
  for (size_t i = 0; i < kFtp.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(hostText[i])) != kFtp[i]) return kHttpConnecter;
  }
  return kFtpConnecter;
}

void DownloadServerInfo::SetServer(std::string_view hostText, uint16_t portNumber, std::string_view user,
                                   std::string_view pass) {
  const size_t colon = hostText.find(':');
  if (colon != std::string_view::npos && hostText.substr(colon + 1, 2) == "//") hostText.remove_prefix(colon + 3);
  host = std::string(hostText.substr(0, 2083));
  port = portNumber;
  userName = std::string(user.substr(0, 127));
  password = std::string(pass.substr(0, 127));
}

int32_t DownloadServerInfo::BlockBytes() const {
  if (blockSize <= 0) return 4096;
  return blockSize > kDownloadMaxBlockSize ? kDownloadMaxBlockSize : blockSize;
}

std::string DownloadServerInfo::Authority() const {
  if (host.empty()) return {};
  for (char c : host) {
    const bool fits = std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '-' || c == '_' ||
                      c == ':' || c == '[' || c == ']';
    if (!fits) return {};
  }
  const size_t bracket = host.rfind(']');
  // The search starts at the closing bracket, so colons inside a bracketed address do not count:
  // "[::1]" with port 21 becomes "[::1]:21", and "[::1]:2121" stays as it is.
  const bool ownPort = host.find(':', bracket == std::string::npos ? 0 : bracket) != std::string::npos;
  return ownPort ? host : host + ":" + std::to_string(port);
}

}  // namespace qx::network
