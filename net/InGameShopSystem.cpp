/*
 * Keeps the in-game shop's catalogue, banners and package list. The catalogue loads on the calling
 * thread in DownloadScript; banners are fetched by a worker thread that StartBannerDownload
 * launches and TakeBannerDownload joins before adopting the result. Both use the same folder and
 * server set-up and report failures through ShowFailure. The package list arrives in batches after
 * StartPackageList and is filtered by the loaded catalogue, so the catalogue has to be there
 * first. Reset waits for the worker and returns everything to the start.
 */
#include "net/InGameShopSystem.h"

#include <unistd.h>

#include <system_error>

#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"

namespace qx::network {

namespace {

ShopFileVersion FileVersionOf(const InGameShopVersion& v) {
  return {static_cast<uint16_t>(v.major), static_cast<uint16_t>(v.minor), v.build};
}

// The local folders' length limit (with their terminator, 255 bytes).
constexpr size_t kShopLocalFolderLimit = 254;

}  // namespace

CInGameShopSystem& CInGameShopSystem::Instance() {
  static CInGameShopSystem shop;
  return shop;
}

// True before the first attempt and whenever the loaded version differs from the wanted one. A
// failed attempt leaves the loaded version alone, so a new version that failed still counts as
// needed.
bool CInGameShopSystem::IsScriptUpdateNeeded() const { return !scriptTried_ || loadedScript_ != script_; }
bool CInGameShopSystem::IsBannerUpdateNeeded() const { return !bannerTried_ || loadedBanner_ != banner_; }

// Sealed data gets a relative path with no length check. Otherwise an empty result means that the
// working directory could not be read or the path is over 254 bytes; callers must treat it as a
// failure. For "InGameShopScript", 16 characters plus the slash, the base may have up to 237.
std::string CInGameShopSystem::SetFolder(const char* name) const {
  if (ShopDataIsSealed()) return std::string("Data/") + name;
  std::string base = dataFolder_;
  if (base.empty()) {
    char cwd[4096] = {};
    if (::getcwd(cwd, sizeof cwd) == nullptr) return {};
    base = std::string(cwd) + "/Data";
  }
  const std::string folder = base + "/" + name;
  return folder.size() <= kShopLocalFolderLimit ? folder : std::string();
}

// The shop host's scheme chooses the connecter: "ftp://" fetches over FTP
// (port 21 unless the host names one) in passive mode, which also crosses
// the player's router; anything else over HTTP (port 80).
void CInGameShopSystem::SetSetServer(CListManager& set, const char* remoteFolder, const std::string& folder,
                                     const ShopFileVersion& version, uint32_t timeOutMs) const {
  const int32_t connecter = ConnecterOfHost(shopHost_);
  const bool ftp = connecter == kFtpConnecter;
  set.SetServer(connecter, shopHost_, ftp ? 21 : 80, "", "", remoteFolder, folder, ftp ? 1 : 0, version, timeOutMs);
}

// The log gets the bare message, the notice box the formatted text cut to 254 bytes. Without a
// registered box the failure is only logged.
void CInGameShopSystem::ShowFailure(int textNumber, const InGameShopVersion& version, const std::string& message) {
  std::string text = text::FormatTextArgs(text::GetGlobalText(textNumber),
                                          {static_cast<int>(static_cast<uint16_t>(version.major)),
                                           static_cast<int>(static_cast<uint16_t>(version.minor)),
                                           static_cast<int>(version.build), message});
  if (text.size() > 254) text.resize(254);
  ClientLogWrite("[InGameShop] %s\r\n", message.c_str());
  if (noticeBox_) noticeBox_(text::GetGlobalText(3028), text);
}

bool CInGameShopSystem::DownloadScript() {
  scriptTried_ = true;
  const ShopFileVersion version = FileVersionOf(script_);
  OperationResult result;
  const std::string folder = SetFolder("InGameShopScript");
  if (folder.empty()) {
    result.SetError(kCatalogueFileOpenFail, 0, "the catalogue folder's path is too long");
  } else {
    SetSetServer(*shopLists_, kShopScriptRemoteFolder, folder, version, kShopScriptTimeOutMs);
    // Asked before Download, since afterwards the files would be present either way; it serves
    // only to log a real fetch.
    const bool fetch = !ShopDataIsSealed() && !shopLists_->AllFilesPresent();
    shopLists_->Download(result, false);
    if (fetch && result.IsSuccess()) {
      ClientLogWrite("[InGameShop] catalogue %s fetched into %s\r\n", version.FolderName().c_str(),
                     shopLists_->GetVersionFolder().c_str());
    }
  }
  if (!result.IsSuccess()) {
    // After a failure nothing of an earlier catalogue is offered: the pointers, the package ids
    // and the ready flag go together.
    categories_ = nullptr;
    packages_ = nullptr;
    products_ = nullptr;
    scriptPackages_.clear();
    ready_ = false;
    ShowFailure(3029, script_, result.GetMessage());
    return false;
  }
  loadedScript_ = script_;
  ready_ = true;
  CShopList& list = shopLists_->List();
  // These point into the list that shopLists_ owns and are valid only as long as that manager and
  // its list are.
  categories_ = &list.Categories();
  packages_ = &list.Packages();
  products_ = &list.Products();
  scriptPackages_.clear();
  // The ids are kept as a set for AddPackages, which checks each announced number against it.
  for (const auto& [id, package] : packages_->All()) scriptPackages_.insert(static_cast<uint32_t>(id));
  ClientLogWrite("[InGameShop] catalogue %s loaded: %zu categories, %zu packages, %zu products\r\n",
                 version.FolderName().c_str(), categories_->All().size(), packages_->All().size(), products_->Count());
  return true;
}

void CInGameShopSystem::StartBannerDownload() {
  // A worker stays joinable after it finishes, so a fetch that is done but not yet taken also
  // blocks a new one.
  if (bannerWorker_.joinable()) return;
  bannerTried_ = true;
  // The version is remembered apart from banner_, which may change while the worker runs;
  // TakeBannerDownload records this one as loaded.
  bannerFetchVersion_ = banner_;
  bannerFetchDone_ = false;
  bannerFetchResult_.Reset();
  const ShopFileVersion version = FileVersionOf(banner_);
  const std::string folder = SetFolder("InGameShopBanner");
  if (folder.empty()) {
    bannerFetchResult_.SetError(kBannerFileOpenFail, 0, "the banner folder's path is too long");
    // Failing without a worker still counts as done, so TakeBannerDownload reports it the same way
    // as a failed fetch.
    bannerFetchDone_ = true;
    return;
  }
  // The worker fills a manager of its own, so the banners on display stay usable until the new
  // ones are taken.
  bannerFetchLists_ = std::make_unique<CBannerListManager>();
  SetSetServer(*bannerFetchLists_, kShopBannerRemoteFolder, folder, version, kShopBannerTimeOutMs);
  CBannerListManager* lists = bannerFetchLists_.get();
  try {
    bannerWorker_ = std::thread([this, lists, version] {
      OperationResult result;
      const bool fetch = !ShopDataIsSealed() && !lists->AllFilesPresent();
      lists->Download(result, false);
      if (fetch && result.IsSuccess())
        ClientLogWrite("[InGameShop] banners %s fetched into %s\r\n", version.FolderName().c_str(),
                       lists->GetVersionFolder().c_str());
      // The result is stored before the flag is raised, because the flag is what sends
      // TakeBannerDownload on to read it.
      bannerFetchResult_ = result;
      bannerFetchDone_ = true;
    });
  } catch (const std::system_error& error) {
    bannerFetchResult_.SetError(kBannerFileOpenFail, static_cast<uint32_t>(error.code().value()),
                                "the banner fetch could not start: %s", error.what());
    bannerFetchDone_ = true;
  }
}

void CInGameShopSystem::JoinBannerWorker() {
  if (bannerWorker_.joinable()) bannerWorker_.join();
}

// Can be polled: it returns false at once while no fetch has finished. The join comes before the
// result and lists are read, so the worker is through with them.
bool CInGameShopSystem::TakeBannerDownload() {
  if (!bannerFetchDone_) return false;
  JoinBannerWorker();
  bannerFetchDone_ = false;
  const InGameShopVersion fetched = bannerFetchVersion_;
  const OperationResult result = bannerFetchResult_;
  std::unique_ptr<CBannerListManager> lists = std::move(bannerFetchLists_);
  if (!result.IsSuccess() || lists == nullptr) {
    bannerReady_ = false;
    ShowFailure(3030, fetched, result.GetMessage());
    return false;
  }
  // Replaces the shown banners only after a successful fetch; the first entry of the rewound list
  // becomes the current one.
  bannerLists_ = std::move(lists);
  loadedBanner_ = fetched;
  CBannerInfoList& list = bannerLists_->List();
  list.Rewind();
  CBannerInfo first;
  if (!list.Next(first)) return false;
  currentBanner_ = first;
  bannerReady_ = true;
  ClientLogWrite("[InGameShop] banners %s loaded: %zu banners\r\n", FileVersionOf(fetched).FolderName().c_str(),
                 list.Count());
  return true;
}

// The blocking form. A fetch already running or waiting to be taken is finished and used instead
// of starting another, even if it was for an earlier version.
bool CInGameShopSystem::DownloadBanner() {
  JoinBannerWorker();
  if (!bannerFetchDone_) StartBannerDownload();
  JoinBannerWorker();
  return TakeBannerDownload();
}

std::optional<std::string> CInGameShopSystem::GetBannerImagePath() const {
  if (!bannerReady_) return std::nullopt;
  return currentBanner_.LocalPath;
}

std::optional<std::string> CInGameShopSystem::GetBannerLinkUrl() const {
  if (!bannerReady_) return std::nullopt;
  return currentBanner_.LinkUrl;
}

// Starts a new list of n numbers. Zero or a negative n is complete at once, so AddPackages then
// returns false.
void CInGameShopSystem::StartPackageList(int n) {
  packages_list_.clear();
  expected_ = n < 0 ? 0 : n;
  received_ = 0;
  complete_ = expected_ == 0;
}

// Returns true only in the call that completes the list. Numbers unknown to the catalogue are
// dropped but still counted, or the list would never complete: with 3 expected, {10, 99} then
// {11}, and 99 unknown, the second call returns true and the list holds 10 and 11.
bool CInGameShopSystem::AddPackages(const uint32_t* numbers, int count) {
  if (complete_ || numbers == nullptr) return false;
  for (int i = 0; i < count && received_ < expected_; ++i) {
    if (scriptPackages_.count(numbers[i]) != 0) packages_list_.push_back(numbers[i]);
    ++received_;
    if (received_ == expected_) {
      complete_ = true;
      return true;
    }
  }
  return false;
}

void CInGameShopSystem::Reset() {
  // The worker holds a raw pointer to the fetch lists, so it must end before they are freed; this
  // may wait for a running download.
  JoinBannerWorker();
  bannerFetchDone_ = false;
  bannerFetchLists_.reset();
  balances_ = {};
  openRequested_ = false;
  ready_ = false;
  script_ = {};
  banner_ = {};
  loadedScript_.reset();
  loadedBanner_.reset();
  scriptTried_ = false;
  bannerTried_ = false;
  // A new manager frees the lists that the catalogue pointers refer to, hence their clearing just
  // below.
  shopLists_ = std::make_unique<CShopListManager>();
  bannerLists_ = std::make_unique<CBannerListManager>();
  categories_ = nullptr;
  packages_ = nullptr;
  products_ = nullptr;
  currentBanner_ = {};
  bannerReady_ = false;
  scriptPackages_.clear();
  packages_list_.clear();
  expected_ = 0;
  received_ = 0;
  complete_ = false;
}

}  // namespace qx::network
