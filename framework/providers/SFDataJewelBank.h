// The hero's jewel bank for the script windows (answer 4F 01, through its
// handler), and the deposit and withdrawal requests those windows make.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx::framework {

struct JewelBankEntry {
  int32_t key_index = 0;
  std::string name;
  int32_t item_index = 0;
  int32_t level = 0;
  int64_t count = 0;
  bool operator==(const JewelBankEntry&) const = default;
};

class SFDataJewelBank {
 public:
  SFDataJewelBank() = default;
  virtual ~SFDataJewelBank() = default;
  SFDataJewelBank(const SFDataJewelBank&) = delete;
  SFDataJewelBank& operator=(const SFDataJewelBank&) = delete;

  static SFDataJewelBank& Instance();

  // Each moves the version only when the text changes.
  void SetTitle(const std::string& text);
  void SetSummary(const std::string& text);
  void SetRows(std::vector<JewelBankEntry> rows);
  // False (nothing sent) for a row that is not held.
  bool RequestDeposit(int row);
  // The amount is raised to 0 when negative, the mode to 0.
  bool RequestWithdraw(int row, int64_t amount, int mode);

  const std::string& GetTitle() const { return title_; }
  const std::string& GetSummary() const { return summary_; }
  bool IsLoaded() const { return loaded_; }
  const std::vector<JewelBankEntry>& GetRows() const { return rows_; }
  int GetRowCount() const { return static_cast<int>(rows_.size()); }
  uint32_t GetVersion() const { return version_; }

 private:
  std::string title_ = "Jewel Bank";
  std::string summary_;
  bool loaded_ = false;
  std::vector<JewelBankEntry> rows_;
  uint32_t version_ = 1;
};

}  // namespace qx::framework
