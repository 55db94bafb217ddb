// The vault's expansion page (window 78): the frame, title and close button
// around the vault's second grid (storage positions 120..239), which stays
// the vault's. It opens the vault's page when shown, closes it when hidden,
// and passes on whether the server lets the account use it.
#pragma once

#include "ui/StubWindows.h"
#include "ui/kit/LeftClickArm.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {

class CNewUIObjManager;

class CNewUIStorageExpansion : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUIStorageExpansion() = default;
  ~CNewUIStorageExpansion() override;
  CNewUIStorageExpansion(const CNewUIStorageExpansion&) = delete;
  CNewUIStorageExpansion& operator=(const CNewUIStorageExpansion&) = delete;

  bool Create(CNewUIObjManager* manager, int x, int y);
  void Release();
  void SetPos(int x, int y);
  int X() const { return x_; }
  int Y() const { return y_; }

  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 2.2f; }
  // Shown: the vault's expansion page opens.
  void OpeningProcess() override;
  // Hidden: it closes; its items stay in the vault's grid.
  bool ClosingProcess() override;

  // Only with the expansion switch on: the vault's button follows the flag.
  void SetAvailable(bool available);
  bool IsAvailable() const;
  bool IsMouseInside() const;

 private:
  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0;
  CNewUIButton closeButton_;
  LeftClickArm crossArm_;  // the title bar's cross
  bool created_ = false;
};

CNewUIStorageExpansion* GetStorageExpansionWindow();
// The character list's flag and the expansion state answer reach the window
// here (kept for it while the main scene's windows do not exist).
void ApplyVaultExpansionAvailable(bool available);

}  // namespace qx::ui
