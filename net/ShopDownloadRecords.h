// The two records of one shop file download, the server side and the file
// side, with the result codes of the download layer and its bounds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qx::network {

// The codes of this layer (the message's file name is the remote path).
inline constexpr int32_t kDownloadUserBreak = 1;
inline constexpr int32_t kDownloadConnectTimeOut = 0x20000004;
inline constexpr int32_t kDownloadLocalFileExists = 0x20000005;
inline constexpr int32_t kDownloadCreateFile = 0x20000006;
inline constexpr int32_t kDownloadSizeDiffers = 0x20000007;
inline constexpr int32_t kDownloadWriteFile = 0x20000008;
inline constexpr int32_t kDownloadCreateSession = 0x20000009;
inline constexpr int32_t kDownloadConnect = 0x2000000A;
// FTP: the remote file was not found; HTTP: the answer gave no length.
inline constexpr int32_t kDownloadNoLength = 0x2000000B;
inline constexpr int32_t kDownloadFindFile = 0x2000000B;
// FTP: the retrieval was refused; HTTP: the request could not be made.
inline constexpr int32_t kDownloadOpenFile = 0x2000000C;
inline constexpr int32_t kDownloadReadFile = 0x2000000D;
inline constexpr int32_t kDownloadNoStatus = 0x2000000E;
inline constexpr int32_t kDownloadNotOk = 0x2000000F;
// The whole download took longer than its limit.
inline constexpr int32_t kDownloadTimeOut = 0x20000010;

// Bytes a server may send past the length it announced before the
// transfer is cut off as a wrong size.
inline constexpr uint64_t kDownloadOverrunMargin = 4096;
// No shop file is larger than this.
inline constexpr uint64_t kDownloadMaxFileSize = 8u * 1024u * 1024u;
// The largest block one read asks for.
inline constexpr int32_t kDownloadMaxBlockSize = 1024 * 1024;

// The connecter types: 1 speaks HTTP, every other value FTP.
inline constexpr int32_t kFtpConnecter = 0;
inline constexpr int32_t kHttpConnecter = 1;

// The connecter a shop file server's host text asks for: "ftp://name[:port]"
// FTP, anything else ("http://", "https://" or no scheme) HTTP.
int32_t ConnecterOfHost(std::string_view hostText);

// The server side of one download.
struct DownloadServerInfo {
  std::string host;  // a name or address, optionally with ":port"
  std::string userName;  // empty: the anonymous login of FTP
  std::string password;
  uint16_t port = 21;
  int32_t connecterType = kFtpConnecter;
  int32_t blockSize = 4096;
  int32_t overwrite = 1;  // 0: an existing local file is kept
  int32_t passive = 0;    // FTP: 1 opens the data connection from this side
  int32_t connectTimeoutMs = 0;  // 0: no limit of our own
  // A step in which the server sends nothing this long ends (0: never):
  // a stalled answer, a stalled transfer, an FTP reply that never comes.
  int32_t stallMs = 3000;
  bool secure = false;  // https in place of http

  // Keeps only the text after "scheme://" of a host given as an address.
  void SetServer(std::string_view hostText, uint16_t portNumber, std::string_view user, std::string_view pass);
  // The block one read asks for, within 1 byte and kDownloadMaxBlockSize.
  int32_t BlockBytes() const;
  // "name:port" for an address: the host with the port unless it names its
  // own; empty for an empty host or one with a character that no host name
  // or address holds.
  std::string Authority() const;
};

// The file side of one download.
struct DownloadFileInfo {
  std::string fileName;
  std::string localPath;
  std::string remotePath;  // starts with '/'
  uint64_t size = 0;       // announced by the server
};

}  // namespace qx::network
