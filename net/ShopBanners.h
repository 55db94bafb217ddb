// The shop's advertising banners: the banner file of a version folder, one
// banner a line, ordered by index, with the pictures fetched into the same
// folder from the shop file server when they are missing, all pictures of a
// list within one time limit, so that a host trickling its bytes holds the
// fetch (which runs beside the frame) no longer than that.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "net/ShopListManager.h"
#include "net/ShopStringToken.h"

namespace qx::network {

inline constexpr int32_t kBannerFileOpenFail = 6;
// A banner line holds at most this many characters.
inline constexpr size_t kBannerLineLimit = 1023;
// The pictures of one banner list are fetched within this time in all.
inline constexpr uint32_t kBannerPictureTimeOutMs = 4000;

class CBannerInfo {
 public:
  virtual ~CBannerInfo() = default;
  // Fills the banner from one line; with a picture address on the shop
  // host (shopHost, "name[:port]") the picture is fetched into the folder
  // when missing or when forced, within fetchLimitMs (0: not fetched).
  // False for a line without fields.
  bool SetFromLine(std::string_view line, const std::string& folder, bool force, const std::string& shopHost,
                   uint32_t fetchLimitMs = kBannerPictureTimeOutMs);

  int Index = 0;
  std::string Name;        // at most 49 characters
  std::string PictureUrl;  // at most 2083
  int Number4 = 0;
  int Number5 = 0;
  ShopDateTime StartTime;
  ShopDateTime EndTime;
  std::string LinkUrl;    // at most 2083
  std::string LocalPath;  // at most 259; empty without a picture
};

// The picture's file name when the address may be fetched from the shop
// host: http, https or ftp, that host, a last part of [A-Za-z0-9._-]
// without "..". Empty otherwise (with the reason in why).
std::string CheckedBannerPicture(std::string_view address, const std::string& shopHost, std::string& why);

class CBannerInfoList {
 public:
  virtual ~CBannerInfoList() = default;
  virtual void Add(CBannerInfo banner) { banners_.emplace(banner.Index, std::move(banner)); }
  OperationResult LoadFromFile(OperationResult& out, const std::string& folder, const std::string& fileName,
                               bool force, const std::string& shopHost);
  void Rewind() { position_ = banners_.begin(); }
  bool Next(CBannerInfo& out);
  size_t Count() const { return banners_.size(); }

 private:
  std::multimap<int, CBannerInfo> banners_;
  std::multimap<int, CBannerInfo>::const_iterator position_ = banners_.end();
};

class CBannerListManager : public CListManager {
 public:
  CBannerListManager();
  OperationResult LoadScript(OperationResult& out, bool force) override;
  CBannerInfoList& List() { return *list_; }

 private:
  std::unique_ptr<CBannerInfoList> list_;
};

}  // namespace qx::network
