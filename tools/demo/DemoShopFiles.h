// The files of the demo's shop file server and how each is answered, for
// both of its responders (HTTP, DemoShopHttp, and FTP, DemoShopFtp): the
// catalogue and banner files of tools/writers/ShopCatalogueWriter under the
// shop's remote folders, version 1.0.0 of both, and the banner's picture.
#pragma once

#include <functional>
#include <string>

namespace qx::demo {

// One file's scripted answer.
struct ShopFileAnswer {
  // 200: the file is there (FTP: any other value answers 550).
  int status = 200;
  std::string body;
  // The length is announced (HTTP: Content-Length; FTP: the SIZE reply).
  bool sendLength = true;
  // The length announced in place of the body's (-1: the body's).
  long long announcedLength = -1;
  // Sends this many bytes of the body and then nothing until the client
  // gives up or the responder stops (-1: the whole body).
  long long stallAfter = -1;
  // Sends the body one byte each this many milliseconds (0: at once; HTTP
  // only), until the client hangs up or the responder stops.
  int trickleMs = 0;
};

using ShopFileServe = std::function<void(const std::string& path, ShopFileAnswer answer)>;

// Serves the demo's files through serve; pictureHost ("scheme://name:port")
// is where the banner file says the picture lies.
void ServeDemoShopFileTable(const ShopFileServe& serve, const std::string& pictureHost);

// The version folder the demo's files live in.
inline constexpr char kDemoShopVersionFolder[] = "001.0000.000";

}  // namespace qx::demo
