// The connecter a FileDownloader drives through the four steps of one
// download: the session, the connection, the remote file and its blocks.
// The handles of the steps are one transfer session: the session owns it,
// and the connection and the remote file point at it once their step
// succeeded. A connecter holds the outcome of its last step, the server
// record and the file record (it owns neither); each step writes its
// outcome there and into out, and returns it.
#pragma once

#include <cstdint>
#include <memory>

#include "net/ShopCurlSession.h"
#include "net/ShopDownloadRecords.h"
#include "net/ShopOperationResult.h"

namespace qx::network {

class IConnecter {
 public:
  IConnecter(const DownloadServerInfo& server, DownloadFileInfo& file) : server_(server), file_(file) {}
  virtual ~IConnecter() = default;
  IConnecter(const IConnecter&) = delete;
  IConnecter& operator=(const IConnecter&) = delete;

  // Makes the transfer session.
  virtual OperationResult CreateSession(OperationResult& out, std::unique_ptr<ShopCurlSession>& session) = 0;
  // Reaches the server (FTP: connects and logs in); the connection is the session.
  virtual OperationResult CreateConnection(OperationResult& out, ShopCurlSession& session,
                                           ShopCurlSession*& connection) = 0;
  // Finds the remote file, takes its announced size and opens it for reading.
  virtual OperationResult OpenRemoteFile(OperationResult& out, ShopCurlSession& connection,
                                         ShopCurlSession*& remoteFile, uint64_t& size) = 0;
  // Reads at most one block (the server record's block size); 0 bytes read
  // with success is the end of the file.
  virtual OperationResult ReadRemoteFile(OperationResult& out, ShopCurlSession& remoteFile, char* buffer,
                                         uint32_t& read) = 0;

 protected:
  OperationResult Report(OperationResult& out) const {
    out = result_;
    return result_;
  }

  OperationResult result_;
  const DownloadServerInfo& server_;
  DownloadFileInfo& file_;
};

}  // namespace qx::network
