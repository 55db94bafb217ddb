/*
 * Puts the help lines into the window system: Create registers the window and loads the tips, and
 * the per-frame calls go through to the help-line manager once it exists.
 */
#include "ui/SlideWindow.h"

#include <string>

#include "text/LanguageService.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/SlideHelpMgr.h"

namespace qx::ui {

namespace {

constexpr unsigned kSlideWindowId = 46;

std::string SlideTipFilePath() {
  const text::CLanguageService* service = text::CLanguageService::Global();
  const std::string code = service != nullptr ? service->LanguageCode() : "Por";
  return "Data\\Local\\" + code + "\\Slide.bmd";
}

}  // namespace

CNewUISlideWindow::CNewUISlideWindow() = default;

// The window manager was handed a raw pointer, so it has to outlive this window and drop the entry
// here.
CNewUISlideWindow::~CNewUISlideWindow() {
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
}

// Starting the lines is left to the caller; until their Start has run they draw nothing.
bool CNewUISlideWindow::Create(CNewUIObjManager* manager) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kSlideWindowId, this);
  slideMgr_ = std::make_unique<CSlideHelpMgr>();
  slideMgr_->OpenSlideFile(SlideTipFilePath());
  return true;
}

void CNewUISlideWindow::PickNextNotice() {
  if (slideMgr_) slideMgr_->ShowRandomTip();
}

bool CNewUISlideWindow::Render() {
  if (slideMgr_) slideMgr_->Render();
  return true;
}

bool CNewUISlideWindow::Update() {
  if (slideMgr_) slideMgr_->Update();
  return true;
}

CNewUISlideWindow* GetSlideWindow() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr ? system->GetSlideWindow() : nullptr;
}

}  // namespace qx::ui
