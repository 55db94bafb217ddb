// The pet information (window 11): two tabs for the hero's two commandable
// pets, each with its level, life bar, experience and damage; the second tab
// also lists the pet's four commands. An absent pet shows only its notice.
#pragma once

#include <string>
#include <vector>

#include "ui/StubWindows.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {

class CNewUIObjManager;

inline constexpr unsigned kPetInfoWindowId = 11;
inline constexpr int kPetLifeFull = 255;
inline constexpr int kPetLifeBarWidth = 147;

// The fill of the life bar: life capped at full, scaled to 147 units.
int PetLifeBarFill(int life);
// The value text 698 shows for the second tab's pet: 185 + 15 × level.
int PetCommandRange(int level);

class CNewUIPetInfoWindow : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUIPetInfoWindow() = default;
  ~CNewUIPetInfoWindow() override;
  CNewUIPetInfoWindow(const CNewUIPetInfoWindow&) = delete;
  CNewUIPetInfoWindow& operator=(const CNewUIPetInfoWindow&) = delete;

  bool Create(CNewUIObjManager* manager, int x, int y);
  void Release();
  void SetPos(int x, int y);

  bool Render() override;
  bool Update() override;
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override { return true; }
  float GetLayerDepth() override { return 2.3f; }
  void Rescale(double scaleX, double scaleY) override;
  void OpeningProcess() override { RecordWindowStep(kPetInfoWindowId, true); }
  bool ClosingProcess() override {
    RecordWindowStep(kPetInfoWindowId, false);
    return true;
  }

  int SelectedTab() const { return tab_; }
  void SelectTab(int tab);
  // The lines the selected tab shows for the hero's pet record (tests and drawing).
  std::vector<std::string> TabLines() const;

 private:
  CNewUIObjManager* manager_ = nullptr;
  CNewUIRadioGroupButton tabs_;
  CNewUIButton closeButton_;
  int x_ = 0, y_ = 0;
  int tab_ = 0;
  bool created_ = false;
};

}  // namespace qx::ui
