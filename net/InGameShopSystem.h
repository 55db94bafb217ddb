// The in-game cash shop's data root: the five balances, the open request
// that waits for its answer, the ready flag, the versions of the shop
// catalogue and banner the server announced and those loaded, the loaded
// catalogue and banner lists with their downloads, and the package list of
// a category.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <thread>
#include <string>
#include <vector>

#include "net/ShopBanners.h"
#include "net/ShopCatalogueLists.h"

namespace qx::network {

inline constexpr int kInGameShopBalances = 5;
inline constexpr int kInGameShopWindow = 65;

struct InGameShopVersion {
  int16_t major = 0;
  int16_t minor = 0;
  uint16_t build = 0;
  bool operator==(const InGameShopVersion&) const = default;
};

// The remote folders of the two sets on the shop file server.
inline constexpr char kShopScriptRemoteFolder[] = "/Global/Payment/ProductTransfer";
inline constexpr char kShopBannerRemoteFolder[] = "/Global/Payment/BannerTransfer";
inline constexpr uint32_t kShopScriptTimeOutMs = 10000;
inline constexpr uint32_t kShopBannerTimeOutMs = 4000;

// Shows a notice of the shop (title, text); the boot registers the shop's dialog.
using InGameShopNoticeBox = std::function<void(const std::string& title, const std::string& text)>;

class CInGameShopSystem {
 public:
  static CInGameShopSystem& Instance();
  ~CInGameShopSystem() { JoinBannerWorker(); }

  const std::array<double, kInGameShopBalances>& Balances() const { return balances_; }
  void SetBalances(const std::array<double, kInGameShopBalances>& balances) { balances_ = balances; }

  // Set while an open request waits for its answer.
  bool IsOpenRequested() const { return openRequested_; }
  void SetOpenRequested(bool requested) { openRequested_ = requested; }

  // Storage items are taken, and the shop opens, only once the script
  // version has arrived; a failed catalogue load blocks it again.
  bool IsReady() const { return ready_; }
  void SetReady() { ready_ = true; }
  const InGameShopVersion& ScriptVersion() const { return script_; }
  void SetScriptVersion(const InGameShopVersion& version) { script_ = version; }
  const InGameShopVersion& BannerVersion() const { return banner_; }
  void SetBannerVersion(const InGameShopVersion& version) { banner_ = version; }

  // ---- Catalogue and banner downloads ----
  // The shop file server, "name[:port]"; "ftp://" in front fetches the sets
  // over FTP, "http://" or no scheme over HTTP.
  void SetShopHost(const std::string& host) { shopHost_ = host; }
  const std::string& ShopHost() const { return shopHost_; }
  // The folder below which the version folders of both sets live (the
  // game folder's Data by default).
  void SetDataFolder(const std::string& folder) { dataFolder_ = folder; }
  void SetNoticeBox(InGameShopNoticeBox box) { noticeBox_ = std::move(box); }
  // The announced version differs from the loaded one, or no download ran yet.
  bool IsScriptUpdateNeeded() const;
  bool IsBannerUpdateNeeded() const;
  // Fetches the announced catalogue when a file of it is missing and loads
  // it; a failure shows the shop's notice and blocks the shop.
  bool DownloadScript();
  // The banner list and its pictures are fetched on a worker, since a host
  // that trickles its bytes would hold the frame up to the fetch time:
  // starts the fetch of the announced banners unless one runs already.
  void StartBannerDownload();
  // On the frame: once the fetch has ended, takes its banners (a failure
  // shows the shop's notice); true when a banner became current by it.
  bool TakeBannerDownload();
  bool BannerDownloadRunning() const { return bannerWorker_.joinable(); }
  // Start and take in one call, waiting for the fetch; true when the list
  // holds a banner.
  bool DownloadBanner();
  // The current banner's picture file and link; none before a banner loaded.
  std::optional<std::string> GetBannerImagePath() const;
  std::optional<std::string> GetBannerLinkUrl() const;
  // The loaded catalogue's lists; null before a successful load.
  CShopCategoryList* CategoryList() const { return categories_; }
  CShopPackageList* PackageList() const { return packages_; }
  CShopProductList* ProductList() const { return products_; }

  // The package numbers the shop script defines.
  void SetScriptPackages(const std::set<uint32_t>& packages) { scriptPackages_ = packages; }
  // Empties the list and expects n numbers.
  void StartPackageList(int n);
  // Takes the numbers in order until n were received; the packages the
  // script knows are appended. True when the list became complete.
  bool AddPackages(const uint32_t* numbers, int count);
  const std::vector<uint32_t>& Packages() const { return packages_list_; }
  bool PackageListComplete() const { return complete_; }
  int PackagesExpected() const { return expected_; }
  int PackagesReceived() const { return received_; }

  // Back to the state of a fresh start (the settings stay).
  void Reset();

 private:
  std::string SetFolder(const char* name) const;
  void SetSetServer(CListManager& set, const char* remoteFolder, const std::string& folder,
                    const ShopFileVersion& version, uint32_t timeOutMs) const;
  void ShowFailure(int textNumber, const InGameShopVersion& version, const std::string& message);
  // Ends a running banner fetch's worker (it finishes within the fetch time).
  void JoinBannerWorker();

  std::array<double, kInGameShopBalances> balances_{};
  bool openRequested_ = false;
  bool ready_ = false;
  InGameShopVersion script_;
  InGameShopVersion banner_;
  std::optional<InGameShopVersion> loadedScript_;
  std::optional<InGameShopVersion> loadedBanner_;
  bool scriptTried_ = false;
  bool bannerTried_ = false;
  std::unique_ptr<CShopListManager> shopLists_ = std::make_unique<CShopListManager>();
  std::unique_ptr<CBannerListManager> bannerLists_ = std::make_unique<CBannerListManager>();
  CShopCategoryList* categories_ = nullptr;
  CShopPackageList* packages_ = nullptr;
  CShopProductList* products_ = nullptr;
  CBannerInfo currentBanner_;
  bool bannerReady_ = false;
  // The banner fetch on its worker: the list it fills, the version it
  // fetches and its result, read by the frame once bannerFetchDone_ is set.
  std::thread bannerWorker_;
  std::atomic<bool> bannerFetchDone_{false};
  std::unique_ptr<CBannerListManager> bannerFetchLists_;
  InGameShopVersion bannerFetchVersion_;
  OperationResult bannerFetchResult_;
  std::string shopHost_;
  std::string dataFolder_;
  InGameShopNoticeBox noticeBox_;
  std::set<uint32_t> scriptPackages_;
  std::vector<uint32_t> packages_list_;
  int expected_ = 0;
  int received_ = 0;
  bool complete_ = false;
};

}  // namespace qx::network
