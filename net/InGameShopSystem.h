// The in-game cash shop's data root: the five balances, the open request
// that waits for its answer, the ready flag, the versions of the shop script
// and banner, and the package list of a category.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <vector>

namespace qx::network {

inline constexpr int kInGameShopBalances = 5;
inline constexpr int kInGameShopWindow = 65;

struct InGameShopVersion {
  int16_t major = 0;
  int16_t minor = 0;
  uint16_t build = 0;
  bool operator==(const InGameShopVersion&) const = default;
};

class CInGameShopSystem {
 public:
  static CInGameShopSystem& Instance();

  const std::array<double, kInGameShopBalances>& Balances() const { return balances_; }
  void SetBalances(const std::array<double, kInGameShopBalances>& balances) { balances_ = balances; }

  // Set while an open request waits for its answer.
  bool IsOpenRequested() const { return openRequested_; }
  void SetOpenRequested(bool requested) { openRequested_ = requested; }

  // Storage items are taken only once the script version has arrived.
  bool IsReady() const { return ready_; }
  void SetReady() { ready_ = true; }
  const InGameShopVersion& ScriptVersion() const { return script_; }
  void SetScriptVersion(const InGameShopVersion& version) { script_ = version; }
  const InGameShopVersion& BannerVersion() const { return banner_; }
  void SetBannerVersion(const InGameShopVersion& version) { banner_ = version; }

  // The package numbers the shop script defines.
  void SetScriptPackages(const std::set<uint32_t>& packages) { scriptPackages_ = packages; }
  // Empties the list and expects n numbers.
  void StartPackageList(int n);
  // Takes the numbers in order until n were received; the packages the
  // script knows are appended. True when the list became complete.
  bool AddPackages(const uint32_t* numbers, int count);
  const std::vector<uint32_t>& Packages() const { return packages_; }
  bool PackageListComplete() const { return complete_; }
  int PackagesExpected() const { return expected_; }
  int PackagesReceived() const { return received_; }

  // Back to the state of a fresh start.
  void Reset();

 private:
  std::array<double, kInGameShopBalances> balances_{};
  bool openRequested_ = false;
  bool ready_ = false;
  InGameShopVersion script_;
  InGameShopVersion banner_;
  std::set<uint32_t> scriptPackages_;
  std::vector<uint32_t> packages_;
  int expected_ = 0;
  int received_ = 0;
  bool complete_ = false;
};

}  // namespace qx::network
