// The connecter of the shop's downloads over HTTP (or HTTPS): one GET of
// the remote path; the answer must be 200 with a length.
#pragma once

#include "net/ShopConnecter.h"

namespace qx::network {

class HTTPConnecter : public IConnecter {
 public:
  using IConnecter::IConnecter;

  OperationResult CreateSession(OperationResult& out, std::unique_ptr<ShopCurlSession>& session) override;
  // No traffic yet: the request of OpenRemoteFile connects.
  OperationResult CreateConnection(OperationResult& out, ShopCurlSession& session,
                                   ShopCurlSession*& connection) override;
  // Sends the request and waits for the answer's head.
  OperationResult OpenRemoteFile(OperationResult& out, ShopCurlSession& connection, ShopCurlSession*& remoteFile,
                                 uint64_t& size) override;
  OperationResult ReadRemoteFile(OperationResult& out, ShopCurlSession& remoteFile, char* buffer,
                                 uint32_t& read) override;

 private:
  bool headDone_ = false;
};

}  // namespace qx::network
