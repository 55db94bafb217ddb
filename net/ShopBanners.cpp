/*
 * Reads a banner list file into banners ordered by index and fetches their pictures from the shop
 * host. CBannerListManager::LoadScript gives LoadFromFile the folder and host; LoadFromFile passes
 * each line, with the fetch time still left, to SetFromLine, which has CheckedBannerPicture
 * approve the address before a local path is built from it. A refused, late or failed picture
 * still leaves the banner in the list; only a file that does not open or an overlong line fails
 * the load. After a successful load the read position stands at the end, so Rewind must come
 * before Next.
 */
#include "net/ShopBanners.h"

#include <sys/stat.h>

#include <cctype>
#include <chrono>

#include "net/ShopFileDownloader.h"
#include "platform/ClientLogWrite.h"

namespace qx::network {

namespace {

std::string Cut(std::string text, size_t limit) {
  if (text.size() > limit) text.resize(limit);
  return text;
}

// The cast matters: isalnum on a negative char value is undefined, and bytes above 127 can be
// negative.
bool BannerNameCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '_' || c == '-';
}

std::string LowerText(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The length of the address's "http://", "https://" or "ftp://"; 0 for another.
size_t PictureSchemeLength(std::string_view address) {
  for (std::string_view scheme : {"http://", "https://", "ftp://"}) {
    if (address.substr(0, scheme.size()) == scheme) return scheme.size();
  }
  return 0;
}

}  // namespace

std::string CheckedBannerPicture(std::string_view address, const std::string& shopHost, std::string& why) {
  const size_t scheme = PictureSchemeLength(address);
  if (scheme == 0) {
    why = "not http, https or ftp";
    return {};
  }
  address.remove_prefix(scheme);
  const size_t slash = address.find('/');
  if (slash == std::string_view::npos || LowerText(std::string(address.substr(0, slash))) != LowerText(shopHost)) {
    why = "not on the shop host";
    return {};
  }
  // "shop/b/x.png" gives "x.png". An address ending in a slash gives an empty name, and
  // "x.png?v=2" fails on its '?', so both are refused.
  const std::string name(address.substr(address.find_last_of('/') + 1));
  bool fits = !name.empty() && name.find("..") == std::string::npos;
  for (char c : name) fits = fits && BannerNameCharacter(c);
  if (!fits) {
    why = "file name refused";
    return {};
  }
  return name;
}

bool CBannerInfo::SetFromLine(std::string_view line, const std::string& folder, bool force,
                              const std::string& shopHost, uint32_t fetchLimitMs) {
  if (line.empty()) return false;
  CStringToken token(line, "@");
  if (!token.HasMoreTokens()) return false;
  // Each NextToken call consumes one column, so these reads must keep the file's column order.
  Index = ReadShopInteger(token.NextToken());
  Name = Cut(token.NextToken(), 49);
  PictureUrl = Cut(token.NextToken(), 2083);
  Number4 = ReadShopInteger(token.NextToken());
  Number5 = ReadShopInteger(token.NextToken());
  ParseShopDateTime(StartTime, token.NextToken());
  ParseShopDateTime(EndTime, token.NextToken());
  LinkUrl = Cut(token.NextToken(), 2083);
  // A picture column without a slash is not taken as an address: the banner is kept without a
  // picture and nothing is logged.
  if (PictureUrl.find('/') == std::string::npos) return true;
  std::string why;
  const std::string name = CheckedBannerPicture(PictureUrl, shopHost, why);
  if (name.empty()) {
    ClientLogWrite("[InGameShop] banner %d picture not fetched (%s): %s\r\n", Index, why.c_str(), PictureUrl.c_str());
    return true;
  }
  LocalPath = Cut(folder + name, 259);
  // A path over 259 characters was cut and would name another file, so it is dropped instead of
  // used.
  if (LocalPath.size() != folder.size() + name.size()) {
    LocalPath.clear();
    return true;
  }
  struct stat st {};
  // Sealed data rules out a fetch even when forced; otherwise a file already on disk is enough
  // unless force is set. LocalPath stays set either way.
  if (ShopDataIsSealed() || (!force && ::stat(LocalPath.c_str(), &st) == 0)) return true;
  // Tested after the look on disk, so pictures already there keep working once the time is spent.
  if (fetchLimitMs == 0) {
    ClientLogWrite("[InGameShop] banner %d picture not fetched (the banners' fetch time is spent): %s\r\n", Index,
                   PictureUrl.c_str());
    return true;
  }
  const bool secure = PictureUrl.compare(0, 8, "https://") == 0;
  const bool ftp = ConnecterOfHost(PictureUrl) == kFtpConnecter;
  const std::string rest = PictureUrl.substr(PictureSchemeLength(PictureUrl));
  DownloadServerInfo server;
  server.connecterType = ftp ? kFtpConnecter : kHttpConnecter;
  server.passive = ftp ? 1 : 0;
  server.connectTimeoutMs = 3000;
  server.secure = secure;
  server.SetServer(rest.substr(0, rest.find('/')), ftp ? 21 : secure ? 443 : 80, "", "");
  DownloadFileInfo file;
  file.fileName = name;
  file.localPath = LocalPath;
  file.remotePath = rest.substr(rest.find('/'));
  FileDownloader downloader(server, file);
  // A server trickling its bytes ends at the limit.
  const OperationResult fetched = downloader.DownloadFileWithin(fetchLimitMs);
  downloader.Close();
  // A failed fetch leaves no picture: the window then shows none.
  if (!fetched.IsSuccess()) {
    ::unlink(LocalPath.c_str());
    ClientLogWrite("[InGameShop] banner picture %s: %s\r\n", name.c_str(), fetched.GetMessage().c_str());
  }
  // The banner counts even after a failed fetch; with the file unlinked, a later load finds it
  // missing and tries again.
  return true;
}

bool CBannerInfoList::Next(CBannerInfo& out) {
  if (position_ == banners_.end()) return false;
  out = (position_++)->second;
  return true;
}

OperationResult CBannerInfoList::LoadFromFile(OperationResult& out, const std::string& folder,
                                              const std::string& fileName, bool force, const std::string& shopHost) {
  out.Reset();
  ShopTextFile file;
  // Returns before the clear, so the earlier list survives a file that cannot be opened.
  if (!file.Open(folder + fileName)) return out.SetError(kBannerFileOpenFail, file.OpenError(), "Banner file open fail");
  banners_.clear();
  // Clearing invalidates an iterator that stood on a banner, so the position is set anew.
  position_ = banners_.end();
  std::string line;
  int number = 0;
  // All pictures of the list share one fetch time.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBannerPictureTimeOutMs);
  for (;;) {
    const ShopTextFile::Line read = file.ReadLine(line, kBannerLineLimit);
    if (read == ShopTextFile::Line::kEnd) break;
    ++number;
    if (read == ShopTextFile::Line::kTooLong) {
      ClientLogWrite("[InGameShop] %s%s: line %d longer than %zu characters\r\n", folder.c_str(), fileName.c_str(),
                     number, kBannerLineLimit);
      // The banners read before this line stay in the list.
      return out.SetError(kBannerFileOpenFail, 0, "line %d of %s is too long", number, fileName.c_str());
    }
    CBannerInfo banner;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // A passed deadline gives a negative rest, which would become a huge unsigned number, so it
    // turns into 0. If the first picture takes 3000 of the 4000 ms, the next line gets about 1000.
    const uint32_t leftMs = left.count() > 0 ? static_cast<uint32_t>(left.count()) : 0;
    // Banners sharing an index are all kept, in file order.
    if (banner.SetFromLine(line, folder, force, shopHost, leftMs)) Add(std::move(banner));
  }
  return out;
}

CBannerListManager::CBannerListManager() : list_(std::make_unique<CBannerInfoList>()) { AddFileName("IBSBanner.txt"); }

OperationResult CBannerListManager::LoadScript(OperationResult& out, bool force) {
  DownloadServerInfo server;
  // No connection is made here; the record only supplies the host that picture addresses are
  // compared with.
  server.SetServer(Host(), 80, "", "");
  return list_->LoadFromFile(out, GetVersionFolder(), "IBSBanner.txt", force, server.host);
}

}  // namespace qx::network
