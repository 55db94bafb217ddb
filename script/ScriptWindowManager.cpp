/*
 * Keeps the script windows and drives them: loading, drawing, input, hot keys and destruction. The
 * window list is in drawing order, so Render walks it forwards while mouse input and Escape walk
 * it backwards from the top window. Script callbacks can change the list in the middle of a walk,
 * so DestroyWindow only moves a window to a waiting list and leaves an empty slot, and Update
 * removes both at the end of its frame. A reload asked for by a script is likewise a flag that
 * Update acts on. The mouse and key handlers return false when they have taken the input and true
 * to let it pass on.
 */
#include "script/ScriptWindowManager.h"

#include <algorithm>

#include "audio/AudioService.h"
#include "platform/ClientLogWrite.h"
#include "framework/DropDownLayer.h"
#include "framework/FrameworkMouse.h"
#include "framework/InputText.h"
#include "html/SciterHost.h"
#include "script/DescriptorReaders.h"
#include "script/SFLuaWindow.h"
#include "script/ScriptDebugLog.h"
#include "text/LayoutCheck.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/ScriptWindowManager.h"
#include "ui/UIWindowPlacement.h"
#include "ui/kit/KeyStates.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::script {

namespace {

// These share the numbering of a hot key's virtualKey, since both are passed to ui::IsKeyPress.
constexpr int kKeyLeftButton = 1;
constexpr int kKeyShift = 16;
constexpr int kKeyCtrl = 17;
constexpr int kKeyAlt = 18;
constexpr int kKeyEscape = 27;

CNewUIScriptWindowManager* g_manager = nullptr;

bool PressedOrHeld(int key) { return ui::IsKeyPress(key) || ui::IsKeyRepeat(key); }

// Null both when nothing has the focus and when the focused control is not a text field.
framework::SFInputText* FocusedTextField() {
  return dynamic_cast<framework::SFInputText*>(framework::SFInteractiveControl::GetFocusedControl());
}

}  // namespace

CNewUIScriptWindowManager::CNewUIScriptWindowManager() {
  visible_ = 1;
  enabled_ = 1;
  owner_ = nullptr;
}

CNewUIScriptWindowManager::~CNewUIScriptWindowManager() {
  // Release may have run already; windowManager_ is null by then, so the manager is not removed
  // from it twice.
  Release();
  // Every reference into the state goes before the state closes.
  dataStore_.Reset();
  actions_.clear();
  modules_.clear();
}

bool CNewUIScriptWindowManager::Create(ui::CNewUIObjManager* windowManager) {
  if (windowManager == nullptr) return false;
  windowManager_ = windowManager;
  windowManager_->AddUIObj(kScriptWindowManagerId, this);
  // Set before the scripts load, so that GetScriptWindowManager already answers while they run.
  g_manager = this;
  ui::SetScriptCharGate(this);
  Bootstrap();
  LoadAllScripts();
  Show(false);
  return true;
}

// Clears only what is kept beside the windows; the window list itself is left to Release and
// ReloadScripts, which treat it differently.
void CNewUIScriptWindowManager::ForgetWindows() {
  framework::CloseOpenDropDown();
  closeOnMoveWindows_.clear();
  heroCellKnown_ = false;
  hotkeys_.clear();
}

void CNewUIScriptWindowManager::Release() {
  CloseHtmlUi();
  html::CSciterHost::Instance().SetRequestHandler({});
  ForgetWindows();
  windows_.clear();
  pendingDeletes_.clear();
  modules_.clear();
  actions_.clear();
  textures_.Clear();
  objects_.clear();
  objectOwners_.clear();
  tableDefinitions_.clear();
  // A reload still pending is dropped, or a later Update would load the scripts again after the
  // teardown.
  reloadRequested_ = false;
  EndHtmlDrag();
  dataStore_.Reset();
  if (windowManager_ != nullptr) windowManager_->RemoveUIObj(this);
  windowManager_ = nullptr;
  // Another manager may have registered itself since; its registration must survive this one's
  // release.
  if (g_manager == this) {
    g_manager = nullptr;
    ui::SetScriptCharGate(nullptr);
  }
}

void CNewUIScriptWindowManager::ReloadScripts() {
  CloseHtmlUi();
  htmlConfigs_.clear();
  // The ids are copied first because DestroyWindow empties the slots this list is read from. An id
  // used by two windows is listed twice, and each call takes the next one still in place.
  std::vector<std::string> ids;
  for (const std::unique_ptr<IScriptWindow>& window : windows_)
    if (window) ids.push_back(window->Id());
  for (const std::string& id : ids) DestroyWindow(id);
  ForgetWindows();
  // Anything still in a slot is parked as well rather than deleted on the spot, so the old windows
  // live until Update clears the waiting list.
  for (std::unique_ptr<IScriptWindow>& window : windows_)
    if (window) pendingDeletes_.push_back(std::move(window));
  windows_.clear();
  npcTalkVersion_ = -1;
  textures_.ForgetFailures();
  LoadAllScripts();
}

void CNewUIScriptWindowManager::RequestReloadScripts() {
  // A script that asks for a reload while it loads would otherwise ask again on every reload and
  // restart the scripts each frame.
  if (loadingScripts_) {
    ScriptDebugWrite("[SFLuaWindow] reload_all ignored while the window scripts load");
    return;
  }
  reloadRequested_ = true;
}

void CNewUIScriptWindowManager::LoadAllScripts() {
  loadingScripts_ = true;
  // A loader that has been set replaces the search for script files entirely.
  if (scriptLoader_)
    scriptLoader_(*this);
  else
    for (const std::string& path : FindWindowScripts()) LoadWindowScript(path);
  loadingScripts_ = false;
}

// ---- Windows --------------------------------------------------------------------------------

IScriptWindow* CNewUIScriptWindowManager::AddWindow(std::unique_ptr<IScriptWindow> window) {
  if (!window) return nullptr;
  window->SetSerial(nextWindowSerial_++);
  windows_.push_back(std::move(window));
  // The list keeps ownership. The returned pointer stays good when the vector grows, because only
  // the unique_ptr moves and not the window.
  return windows_.back().get();
}

IScriptWindow* CNewUIScriptWindowManager::FindScriptWindow(const std::string& id) const {
  for (const std::unique_ptr<IScriptWindow>& window : windows_)
    if (window && window->Id() == id) return window.get();
  return nullptr;
}

// The serial tells apart windows that had the same id at different times: after a window is
// destroyed and made again, the old pair matches nothing.
IScriptWindow* CNewUIScriptWindowManager::FindScriptWindow(const std::string& id, uint64_t serial) const {
  for (const std::unique_ptr<IScriptWindow>& window : windows_)
    if (window && window->Serial() == serial && window->Id() == id) return window.get();
  return nullptr;
}

bool CNewUIScriptWindowManager::ShownWindowOver(float x, float y, float w, float h, float& top,
                                                float& bottom) const {
  // The last in drawing order is the one on top.
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
    int wx = 0, wy = 0, ww = 0, wh = 0;
    if (*it == nullptr || !(*it)->ShownArea(wx, wy, ww, wh)) continue;
    // The comparisons are strict, so areas that only touch do not overlap: a window starting at
    // 100 is not over an area from 0 to 100.
    if (static_cast<float>(wx) < x + w && x < static_cast<float>(wx + ww) && static_cast<float>(wy) < y + h &&
        y < static_cast<float>(wy + wh)) {
      // Both outputs are the whole window's edges, not those of the overlap, and they are written
      // only on a hit.
      top = static_cast<float>(wy);
      bottom = static_cast<float>(wy + wh);
      return true;
    }
  }
  return false;
}

void CNewUIScriptWindowManager::RaiseWindow(IScriptWindow* window) {
  const auto it = std::find_if(windows_.begin(), windows_.end(),
                               [window](const std::unique_ptr<IScriptWindow>& slot) { return slot.get() == window; });
  if (window == nullptr || it == windows_.end()) return;
  // The stamp belongs to the manager, so raising one script window brings the whole layer forward.
  // It is taken even when the window is already last in the list.
  frontStamp_ = ui::TakeUIFrontStamp();
  // Rotating keeps the order of the others: raising A in A, B, C gives B, C, A.
  if (it + 1 != windows_.end()) std::rotate(it, it + 1, windows_.end());
}

float CNewUIScriptWindowManager::GetLayerDepth() {
  constexpr float kOverEveryWindow = 11.5f;
  // Zero means that no window has been raised yet.
  return frontStamp_ == 0 ? kOverEveryWindow : ui::UIDepthForFrontStamp(frontStamp_, kOverEveryWindow);
}

void CNewUIScriptWindowManager::DestroyWindow(const std::string& id) {
  // The hot key, move setting and objects under this id are removed even when no window has it.
  hotkeys_.erase(std::remove_if(hotkeys_.begin(), hotkeys_.end(), [&](const HotKey& key) { return key.windowId == id; }),
                 hotkeys_.end());
  closeOnMoveWindows_.erase(id);
  for (auto it = objectOwners_.begin(); it != objectOwners_.end();) {
    if (it->second == id) {
      objects_.erase(it->first);
      it = objectOwners_.erase(it);
    } else {
      ++it;
    }
  }
  if (movingWindowId_ == id) {
    windowMoving_ = false;
    movingWindowId_.clear();
  }
  if (IsCurrentHtmlWindow(id)) CloseHtmlUi();
  if (htmlDragActive_ && htmlDragWindowId_ == id) EndHtmlDrag();
  for (std::unique_ptr<IScriptWindow>& window : windows_) {
    if (window && window->Id() == id) {
      // The moved-from slot stays in the list as null, so indices held by a running loop remain
      // valid, and a window destroyed from its own callback is not deleted under it.
      pendingDeletes_.push_back(std::move(window));
      return;
    }
  }
}

bool CNewUIScriptWindowManager::ToggleWindowNamed(const std::string& name, unsigned classicWindowId) {
  IScriptWindow* window = FindScriptWindow(name);
  // Without a script window of that name the classic window is left as it was.
  if (window == nullptr) return false;
  if (ui::CNewUISystem* system = ui::CNewUISystem::GetInstance(); system != nullptr && system->IsVisible(classicWindowId))
    system->Hide(classicWindowId);
  window->Toggle();
  // The pointer is still good if the toggle's callbacks destroyed the window, since that only
  // parks it; RaiseWindow then does not find it and does nothing.
  if (window->IsOpen() || window->IsOpening()) RaiseWindow(window);
  return true;
}

bool CNewUIScriptWindowManager::BeginWindowMove(const std::string& id) {
  if (id.empty()) return false;
  auto* window = dynamic_cast<SFLuaWindow*>(FindScriptWindow(id));
  // The move is recorded only after the window has agreed to it, so a refusal leaves the moving
  // state unchanged.
  if (window == nullptr || !window->BeginMove()) return false;
  windowMoving_ = true;
  movingWindowId_ = id;
  RaiseWindow(window);
  return true;
}

bool CNewUIScriptWindowManager::OpenWindowNamed(const std::string& name) {
  IScriptWindow* window = FindScriptWindow(name);
  if (window == nullptr) return false;
  window->Open();
  RaiseWindow(window);
  return true;
}

// Turning the setting off erases the entry instead of storing false, so that CloseOnMoveStep can
// stop early on an empty map.
void CNewUIScriptWindowManager::SetCloseOnMove(const std::string& id, bool close) {
  if (close)
    closeOnMoveWindows_[id] = true;
  else
    closeOnMoveWindows_.erase(id);
}

// ---- Keys -----------------------------------------------------------------------------------

void CNewUIScriptWindowManager::AddHotKey(const std::string& id, int virtualKey, bool ctrl, bool alt, bool shift) {
  // A window has at most one hot key. The old one goes before the range check, so a key of 0
  // simply removes it.
  hotkeys_.erase(std::remove_if(hotkeys_.begin(), hotkeys_.end(), [&](const HotKey& key) { return key.windowId == id; }),
                 hotkeys_.end());
  if (virtualKey < 1 || virtualKey > 255) return;
  hotkeys_.push_back({id, virtualKey, ctrl, alt, shift});
}

bool CNewUIScriptWindowManager::HotKeyStep() {
  const bool ctrl = PressedOrHeld(kKeyCtrl);
  const bool alt = PressedOrHeld(kKeyAlt);
  const bool shift = PressedOrHeld(kKeyShift);
  for (size_t i = 0; i < hotkeys_.size(); ++i) {
    // Copied because the toggle can run script code that changes the list, and the id is still
    // needed for the log afterwards.
    const HotKey key = hotkeys_[i];
    if (key.ctrl != ctrl || key.alt != alt || key.shift != shift || !ui::IsKeyPress(key.virtualKey)) continue;
    IScriptWindow* window = FindScriptWindow(key.windowId);
    if (window == nullptr) continue;
    window->Toggle();
    const bool opened = window->IsOpen() || window->IsOpening();
    if (opened) RaiseWindow(window);
    if (const auto* control = dynamic_cast<const SFLuaWindow*>(window))
      ClientLogWrite("[SFLuaWindow] Hot key %s %s at %d,%d size %d,%d\r\n", opened ? "opens" : "closes",
                     key.windowId.c_str(), control->GetX(), control->GetY(), control->GetWidth(), control->GetHeight());
    audio::PlaySoundEffect(kScriptHotKeySound);
    // One press serves one window; later entries with the same keys are not reached.
    return true;
  }
  return false;
}

bool CNewUIScriptWindowManager::CheckHotkeys() { return HotKeyStep(); }

bool CNewUIScriptWindowManager::ForwardChar(uintptr_t character) {
  if (!IsVisible() || !IsEnabled()) return false;
  framework::SFInputText* field = FocusedTextField();
  return field != nullptr && field->TakeChar(character);
}

// ---- Frame ----------------------------------------------------------------------------------

bool CNewUIScriptWindowManager::Update() {
  // A press anywhere but on the focused field (on a window above it, on the
  // world) takes the keyboard from it; a press on its own window did already.
  framework::SFInputText* focused = FocusedTextField();
  if (focused != nullptr && framework::MouseLeftPressed() &&
      !focused->HitTest(framework::MouseXUnits(), framework::MouseYUnits()))
    focused->Blur();
  UpdatePlayerPage();
  UpdateRankingsPage();
  CloseOnMoveStep();
  UpdateEventsPage();
  UpdateGuildPage();
  UpdateInvasionPage();
  UpdateJewelBankPage();
  UpdateResetsPage();
  UpdateSeasonPassPage();
  UpdateQuestsPage();
  UpdateSoulPage();
  // By index: a fade's callback may add windows or reload the scripts.
  for (size_t i = 0; i < windows_.size(); ++i)
    if (windows_[i]) windows_[i]->UpdateFade();
  // Reloading waits until the fade loop is over, and the flag is cleared first so that one request
  // gives one reload.
  if (reloadRequested_) {
    reloadRequested_ = false;
    ReloadScripts();
  }
  // Parked windows are deleted here, once the callbacks of this frame's steps have returned, and
  // only then are the empty slots taken out.
  pendingDeletes_.clear();
  windows_.erase(std::remove(windows_.begin(), windows_.end(), nullptr), windows_.end());
  return true;
}

void CNewUIScriptWindowManager::CloseOnMoveStep() {
  const world::CHARACTER* hero = world::Hero;
  if (closeOnMoveWindows_.empty() || hero == nullptr) {
    // Forgetting the cell makes the next active call record a new one, so distance covered while
    // nothing was watched does not close a window.
    heroCellKnown_ = false;
    return;
  }
  const int32_t x = hero->PositionX;
  const int32_t y = hero->PositionY;
  const bool moving = hero->Movement != 0;
  if (!heroCellKnown_) {
    heroCellX_ = x;
    heroCellY_ = y;
    heroCellKnown_ = true;
    return;
  }
  const bool sameCell = x == heroCellX_ && y == heroCellY_;
  heroCellX_ = x;
  heroCellY_ = y;
  // Either sign of movement is enough: going from cell 10,20 to 11,20, or a movement flag set
  // while the cell is unchanged.
  if (sameCell && !moving) return;
  for (size_t i = 0; i < windows_.size(); ++i) {
    IScriptWindow* window = windows_[i].get();
    if (window == nullptr || !window->IsOpen()) continue;
    const auto it = closeOnMoveWindows_.find(window->Id());
    if (it != closeOnMoveWindows_.end() && it->second) window->Close();
  }
}

bool CNewUIScriptWindowManager::Render() {
  if (!IsVisible()) {
    // A drop-down left open would otherwise outlast the windows being hidden.
    framework::CloseOpenDropDown();
    return true;
  }
  framework::HostDropDownDrawBegin();
  for (size_t i = 0; i < windows_.size(); ++i) {
    if (!windows_[i]) continue;
    // Each script window is laid out on its own: one stacked over another is not its lines.
    text::LayoutWindowScope layout(text::LayoutCheckOn() ? text::LayoutWindowName() + "/" + windows_[i]->Id()
                                                         : std::string());
    windows_[i]->Render();
  }
  framework::HostDropDownDrawEnd();
  return true;
}

bool CNewUIScriptWindowManager::UpdateMouseEvent() {
  // The drop-down comes before the windows, and its step runs even while the manager is hidden or
  // disabled, with that state passed in.
  if (framework::HostDropDownMouseStep(IsVisible() && IsEnabled())) return false;
  if (!IsVisible() || !IsEnabled()) return true;
  if (HtmlDragMouseStep()) return false;
  // Read before the windows run their input, so the choice to raise rests on the button as it was
  // at the start.
  const bool pressed = ui::IsKeyPress(kKeyLeftButton);
  for (size_t i = windows_.size(); i-- > 0;) {
    if (i >= windows_.size()) continue;  // a callback shrank the list
    IScriptWindow* window = windows_[i].get();
    if (window == nullptr || !window->UpdateInput()) continue;
    // Raising reorders the list, which is harmless only because the loop ends right here.
    if (pressed) RaiseWindow(window);
    return false;
  }
  return true;
}

bool CNewUIScriptWindowManager::UpdateKeyEvent() {
  if (!IsVisible() || !IsEnabled()) return true;
  // While a field holds the keyboard the keys are its own: the hot keys
  // wait, and Escape and Enter do what the field does with them.
  if (framework::SFInputText* field = FocusedTextField()) {
    field->OnKeys();
    return false;
  }
  if (HotKeyStep()) return false;
  if (!ui::IsKeyPress(kKeyEscape)) return true;
  // One Escape closes one window, the topmost open one. The HTML page is closed only when no
  // script window was open to take the key.
  for (size_t i = windows_.size(); i-- > 0;) {
    IScriptWindow* window = windows_[i].get();
    if (window != nullptr && window->IsOpen()) {
      window->Close();
      ClientLogWrite("[SFLuaWindow] Escape closes %s\r\n", window->Id().c_str());
      return false;
    }
  }
  if (htmlUiOpen_) {
    CloseHtmlUi();
    return false;
  }
  return true;
}

// Null until Create has run and again after that manager's Release, so callers must check it.
CNewUIScriptWindowManager* GetScriptWindowManager() { return g_manager; }

}  // namespace qx::script
