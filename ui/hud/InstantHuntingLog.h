// The instant hunting log: a panel at the right edge, shown while the
// auto-hunt helper runs, with the hunt's time, damage, zen and experience per
// minute over a sliding minute of per-second buckets, the last gains and the
// estimated times to the next and the last level.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/InstantHuntingLogSeam.h"
#include "ui/hud/HuntLogPlate.h"
#include "ui/kit/LeftClickArm.h"

namespace qx::ui::hud {

// Categories of the per-second buckets.
enum HuntCategory { kHuntDamage = 0, kHuntZen = 1, kHuntExperience = 2, kHuntCategories = 3 };
inline constexpr int kHuntWindowSeconds = 60;
// The duration text when none can be told.
inline constexpr const char* kNoDuration = "--:--:--";

// The eleven rows of the panel, in display order.
enum HuntRow {
  kRowTime,
  kRowDamage,
  kRowZen,
  kRowLastZen,
  kRowLevelUps,
  kRowExpNoVip,
  kRowExpVip,
  kRowExpPerMonster,
  kRowLastExp,
  kRowNextLevel,
  kRowMaxLevel,
  kHuntRows
};
const char* HuntRowLabel(int row);

// "%02llu:%02llu:%02llu" of the seconds, rounded; "--:--:--" below 0 or
// above 359,996,400 seconds.
std::string FormatHuntDuration(double seconds);
// Whole seconds as hours, minutes and seconds of at least two digits.
std::string FormatHuntTime(uint64_t seconds);
// The experience curve the "Max level in:" estimate scales by.
double HuntExperienceCurve(int level);

// What the panel's measures depend on: the text renderer and the interface
// fonts, the interface scale, the renderer's font generation and the label
// texts as translated (the eleven rows, then the header).
struct HuntLogLayoutKey {
  const void* renderer = nullptr;
  const void* normalFont = nullptr;
  const void* boldFont = nullptr;
  float scaleX = 0, scaleY = 0;
  int fontGeneration = -1;
  std::array<std::string, kHuntRows + 1> labels;
  bool operator==(const HuntLogLayoutKey&) const = default;
};

class CInstantHuntingLog final : public IInstantHuntingLog {
 public:
  static CInstantHuntingLog& GetInstance();

  void AddDamage(uint64_t damage);
  void AddExperience(uint64_t experience);
  void AddKill();
  void AddLevelUp();
  void AddZen(uint32_t zen);
  void Start();
  void Reset();
  void Render();
  bool IsMouseOver() override;
  bool UpdateMouseEvent() override;
  // The panel with its header plate as the last Render drew it, while the
  // helper still runs.
  bool ShownArea(std::array<float, 4>& area) const override;

  // The value text of a row for the hunt as it stands (advancing the buckets
  // and the rates first).
  std::string RowValue(int row);
  double Rate(int category) const { return rates_[category]; }
  uint64_t Kills() const { return kills_; }
  uint64_t TotalExperience() const { return totalExperience_; }
  bool Collapsed() const { return collapsed_; }
  // The collapse outlives a reset for the whole session; a test that clicks
  // the header starts from the open panel the session starts with.
  void SetCollapsedForTest(bool collapsed) { collapsed_ = collapsed; }

  // The header plate drawn from now on; null: the built-in one (tests give
  // a plate of their own picture).
  void UsePlate(HuntLogPlate* plate) { plate_ = plate != nullptr ? plate : &BuiltInHuntLogPlate(); }

  // Placement in UI units.
  float GetPanelX() const;
  float GetPanelY() const;
  float PanelWidth() const { return width_; }
  float ExpandedHeight() const { return expandedHeight_; }
  float CollapsedHeight() const { return 36.0f; }
  float CurrentHeight() const { return collapsed_ ? CollapsedHeight() : expandedHeight_; }
  float RowHeight() const { return rowHeight_; }
  // How many times the layout was measured (it is kept while its key holds).
  int LayoutMeasures() const { return layoutMeasures_; }

 private:
  bool Running() const;
  uint64_t Now() const;
  void AdvanceBuckets();
  void UpdateRates();
  void Add(int category, uint64_t value);
  // Measures the layout again when its key changed since the last time.
  void UpdateLayout();
  void MeasureLayout(const HuntLogLayoutKey& key);
  void DurationRows(std::string& next, std::string& max) const;

  uint64_t totalExperience_ = 0, lastExperience_ = 0, totalZen_ = 0;
  uint32_t lastZen_ = 0, levelUps_ = 0;
  double elapsedSeconds_ = 0;
  uint64_t startTick_ = 0, kills_ = 0, currentSecond_ = 0;
  std::array<std::array<uint64_t, kHuntWindowSeconds>, kHuntCategories> buckets_{};
  std::array<double, kHuntCategories> rates_{};
  int64_t ratesSecond_ = -1;
  bool collapsed_ = false;
  LeftClickArm headerArm_;  // the header that collapses the panel
  bool wasRunning_ = false;
  std::array<float, 4> drawnArea_{};  // left, top, right, bottom
  HuntLogPlate* plate_ = &BuiltInHuntLogPlate();
  float width_ = 118.0f, expandedHeight_ = 180.0f, rowHeight_ = 12.0f;
  HuntLogLayoutKey layoutKey_;
  bool layoutMeasured_ = false;
  int layoutMeasures_ = 0;
};

}  // namespace qx::ui::hud
