// The connecter of the shop's downloads over FTP: the connection logs in
// (the anonymous login without a user name), the remote file is found by
// its size (SIZE) and retrieved (RETR) in binary mode over a passive data
// connection, or an active one when the server record's passive flag is 0.
// Every step is a request on the one logged-in connection.
#pragma once

#include <string>

#include "net/ShopConnecter.h"

namespace qx::network {

class FTPConnecter : public IConnecter {
 public:
  using IConnecter::IConnecter;

  OperationResult CreateSession(OperationResult& out, std::unique_ptr<ShopCurlSession>& session) override;
  OperationResult CreateConnection(OperationResult& out, ShopCurlSession& session,
                                   ShopCurlSession*& connection) override;
  // Asks the size, then starts the retrieval; opened once the server
  // begins the transfer (reply 150 or 125).
  OperationResult OpenRemoteFile(OperationResult& out, ShopCurlSession& connection, ShopCurlSession*& remoteFile,
                                 uint64_t& size) override;
  OperationResult ReadRemoteFile(OperationResult& out, ShopCurlSession& remoteFile, char* buffer,
                                 uint32_t& read) override;

 private:
  void WatchReplies(ShopCurlSession& session);
  void LogFailure(const char* step, const ShopCurlSession& session, bool stalled) const;
  // The remote path as an FTP address below the server's root.
  std::string FileUrl() const;

  bool transferBegun_ = false;
  std::string lastReply_;
};

}  // namespace qx::network
