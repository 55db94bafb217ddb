/*
 * Keeps the login flow's windows in one front-to-back list. A scene's Create call releases the old
 * list, creates its windows and adds each at the head, so the last one added starts in front.
 * Update finishes a pending activation, routes a press, updates the windows and snaps a dragged
 * one; Render walks the same list backwards. Bringing a window forward reorders the list and sets
 * a pending flag, and the active flag follows at the next Update. The mode gates the rest: with
 * none, nothing is updated or drawn, and popups need the login or character mode.
 */
#include "scenes/UIMng.h"

#include <cstdlib>
#include <functional>

#include "html/RmlInput.h"
#include "scenes/winkit/LoginFlowWindows.h"
#include "text/CharacterBoundaryCut.h"
#include "ui/kit/KeyStates.h"
#include "world/Input.h"

namespace qx::scenes {

namespace {

constexpr int kUiEscapeKey = 27;
constexpr int kSnapSquareHalf = 10;

// The scale letter picks the design size a row is measured in: A is 800 x 600, B is 1280 x 1024,
// and C uses height / 1024 on both axes, which keeps the picture's proportions.
struct LoadingImageRow {
  int texture;
  int width;
  int height;
  char scale;  // 'A', 'B' or 'C'
  int x;
  int y;  // sprite 2 computes its own position
};

// The classic loading screen in design pixels.
constexpr LoadingImageRow kLoadingImages[kLoadingImageCount] = {
    {31117, 400, 69, 'A', 0, 0},     {31118, 400, 69, 'A', 400, 0},    {31119, 216, 138, 'C', 0, 0},
    {31120, 256, 206, 'A', 544, 60}, {31121, 187, 151, 'A', 307, 225}, {31123, 400, 100, 'A', 0, 500},
    {31124, 400, 100, 'A', 400, 500}, {31125, 512, 512, 'B', 0, 119},  {31126, 512, 512, 'B', 512, 119},
    {31127, 256, 512, 'B', 1024, 119}, {31128, 512, 223, 'B', 0, 631}, {31129, 512, 223, 'B', 512, 631},
    {31130, 256, 223, 'B', 1024, 631},
};
// Both are indexes into kLoadingImages, not texture numbers: 2 is the row of 31119 and 3 the row
// of 31120, so a change in row order must be followed here.
constexpr int kLoadingTitleSprite = 2;
constexpr int kLoadingHiddenSprite = 3;

CWin* FlowWindow(LoginFlowWindow which) { return GetLoginFlowWindows().Window(which); }
bool FlowWindowShown(LoginFlowWindow which) {
  const CWin* window = FlowWindow(which);
  return window != nullptr && window->IsShown();
}

struct SnapPoint {
  int x;
  int y;
};

// The 20 x 20 square centred on the corner holds the point.
bool SquareHolds(const SnapPoint& corner, const SnapPoint& point) {
  // The square is half open: for a corner at 0 it holds -10 to 9.
  return point.x >= corner.x - kSnapSquareHalf && point.x < corner.x + kSnapSquareHalf &&
         point.y >= corner.y - kSnapSquareHalf && point.y < corner.y + kSnapSquareHalf;
}

// The comparison is strict, so edges 9 pixels apart snap and edges 10 apart do not.
bool Within(int a, int b) { return std::abs(a - b) < kSnapThreshold; }

}  // namespace

CUIMng& CUIMng::GetInstance() {
  static CUIMng manager;
  return manager;
}

// The list is emptied without a Release call on its windows.
CUIMng::~CUIMng() { windows_.RemoveAll(); }

// The window list and the Escape parity are left as they are; the Create calls clear the parity.
void CUIMng::ResetState() {
  mode_ = kUIModeNone;
  activationPending_ = 0;
  cursorOnWindow_ = 0;
}

std::vector<CWin*> CUIMng::ListedWindows() const {
  std::vector<CWin*> out;
  ListWindowsInto(out);
  return out;
}

void CUIMng::ListWindowsInto(std::vector<CWin*>& out) const {
  out.clear();
  out.reserve(static_cast<size_t>(windows_.GetCount()));
  world::CNodeList::Position pos = windows_.Head;
  while (pos != nullptr) out.push_back(static_cast<CWin*>(windows_.GetNext(pos)));
}

double CUIMng::TakeFrameTimerMs() {
  const double ms = frameTimer_.GetTimeElapsed();
  frameTimer_.ResetTimer();
  return ms;
}

// Each entry is unlinked before its Release, and the falling count ends the loop. It has to run
// before a new set is listed, because both scenes list the same message, system menu and option
// windows.
void CUIMng::ReleaseListedWindows() {
  while (windows_.GetCount() > 0) {
    auto* window = static_cast<CWin*>(windows_.RemoveHead());
    if (window != nullptr) window->Release();
  }
}

void CUIMng::CreateTitleImages() {
  ILoginFlowWindows& flow = GetLoginFlowWindows();
  flow.SetRatingMarksVisible(false);
  loadingImages_.reset();
  loadingGauge_.reset();
  flow.SetRatingMarksState(0);
  flow.SetRatingMarksVisible(true);

  const world::CInput& input = world::CInput::GetInstance();
  const float w = static_cast<float>(input.width);
  const float h = static_cast<float>(input.height);
  // In a 1024 x 768 window ax and ay are 1.28, bx is 0.8, and by and c are 0.75.
  const float ax = w / 800.0f;
  const float ay = h / 600.0f;
  const float bx = w / 1280.0f;
  const float by = h / 1024.0f;
  const float c = h / 1024.0f;
  loadingImages_ = std::make_unique<std::array<CSprite, kLoadingImageCount>>();
  for (int i = 0; i < kLoadingImageCount; ++i) {
    const LoadingImageRow& row = kLoadingImages[i];
    const float sx = row.scale == 'A' ? ax : row.scale == 'B' ? bx : c;
    const float sy = row.scale == 'A' ? ay : row.scale == 'B' ? by : c;
    CSprite& sprite = (*loadingImages_)[static_cast<size_t>(i)];
    sprite.Create(row.width, row.height, row.texture, 0, nullptr, 0, 0, false, 0, sx, sy);
    int x = row.x;
    int y = row.y;
    // The title is centred across the window and its bottom edge sits at 500 of 600 design lines,
    // both divided by c because the position is in unscaled pixels. At 1024 x 768 x is (1365 -
    // 216) / 2 = 574 and y is 853 - 138 = 715. The test on c avoids dividing by a zero height.
    if (i == kLoadingTitleSprite && c > 0.0f) {
      x = (static_cast<int>(w / c) - row.width) / 2;
      y = static_cast<int>(500.0f * (h / 600.0f) / c) - row.height;
    }
    sprite.SetPosition(x, y);
    sprite.Show(i != kLoadingHiddenSprite);
  }
  loadingGauge_ = std::make_unique<CGaugeBar>();
  // The gauge shares the 800 x 600 scale of the A rows. Starting at 72 and 656 wide, it ends at
  // 728, which leaves the same 72 on the right.
  const GaugeRect inner{0, 0, 656, 15};
  loadingGauge_->Create(4, 15, 31122, &inner, 0, 0, -1, 1, ax, ay);
  loadingGauge_->SetPosition(72, 540);
  loadingGauge_->Show(true);
  mode_ = kUIModeTitle;
}

void CUIMng::ReleaseTitleImages() {
  GetLoginFlowWindows().SetRatingMarksVisible(false);
  loadingImages_.reset();
  loadingGauge_.reset();
  mode_ = kUIModeNone;
}

// Called first for a new set, so the windows added at the head afterwards lie in front of it until
// it is brought forward.
void CUIMng::ListMessageWindow(int screenWidth, int screenHeight) {
  msgWin_.Create();
  msgWin_.SetPosition((screenWidth - kMsgDialogWidth) / 2, (screenHeight - kMsgDialogHeight) / 2);
  windows_.AddHead(&msgWin_);
}

// The input size changes in every mode, but of the windows just the message window is moved; the
// others keep the place they got when listed. A zero or negative size is ignored and the last good
// one stays.
void CUIMng::ResizeClientArea(int width, int height) {
  if (width <= 0 || height <= 0) return;
  world::CInput& input = world::CInput::GetInstance();
  input.width = width;
  input.height = height;
  if (mode_ != kUIModeLogin && mode_ != kUIModeCharacter) return;
  msgWin_.SetSize(width, height);
  msgWin_.SetPosition((width - kMsgDialogWidth) / 2, (height - kMsgDialogHeight) / 2);
}

// A window that does not exist is skipped, so a set may be incomplete. CreateWindow comes before
// place because the placing functions read the window's width and height.
void CUIMng::ListFlowWindow(LoginFlowWindow which, const std::function<void(CWin&)>& place) {
  ILoginFlowWindows& flow = GetLoginFlowWindows();
  CWin* window = flow.Window(which);
  if (window == nullptr) return;
  flow.CreateWindow(which);
  if (place) place(*window);
  windows_.AddHead(window);
}

void CUIMng::CreateLoginWindows() {
  ILoginFlowWindows& flow = GetLoginFlowWindows();
  flow.SetRatingMarksVisible(false);
  ReleaseListedWindows();
  flow.ReleaseInfoBalloons();
  const world::CInput& input = world::CInput::GetInstance();
  const int w = input.width;
  const int h = input.height;

  ListMessageWindow(w, h);
  // The system menu and the option window centre themselves.
  ListFlowWindow(LoginFlowWindow::kSysMenu, nullptr);
  ListFlowWindow(LoginFlowWindow::kOption, nullptr);
  ListFlowWindow(LoginFlowWindow::kLoginMain, [&](CWin& win) {
    // The bottom edge ends 11 pixels above 94.5% of the height: at height 600 a window 50 high
    // goes to 567 - 50 - 11 = 506.
    win.SetPosition(30, static_cast<int>(0.945 * h) - win.GetHeight() - 11);
  });
  ListFlowWindow(LoginFlowWindow::kServerSel, [&](CWin& win) {
    win.SetPosition((w - win.GetWidth()) / 2, (h - win.GetHeight()) / 2);
  });
  ListFlowWindow(LoginFlowWindow::kLogin, [&](CWin& win) {
    // Two thirds of the free height lie above the window: at height 600 a window 240 high goes to
    // 360 * 2 / 3 = 240. Multiplying first keeps the integer division from losing more than the
    // last fraction.
    win.SetPosition((w - win.GetWidth()) / 2, (h - win.GetHeight()) * 2 / 3);
  });
  // A fresh scene starts with even parity, so CanOpenSysMenu refuses until Escape has been
  // pressed.
  escapeParity_ = 0;
  mode_ = kUIModeLogin;
}

void CUIMng::CreateCharacterWindows() {
  ILoginFlowWindows& flow = GetLoginFlowWindows();
  flow.SetRatingMarksState(flow.SelectedServerPvpKind());
  ReleaseListedWindows();
  flow.CreateInfoBalloons();
  const world::CInput& input = world::CInput::GetInstance();
  const int w = input.width;
  const int h = input.height;

  ListMessageWindow(w, h);
  // At height 600 the top is 10 + 31 = 41.
  ListFlowWindow(LoginFlowWindow::kServerMsg,
                 [&](CWin& win) { win.SetPosition(10, 10 + static_cast<int>(0.0516667 * h)); });
  ListFlowWindow(LoginFlowWindow::kSysMenu, nullptr);
  ListFlowWindow(LoginFlowWindow::kOption, nullptr);
  ListFlowWindow(LoginFlowWindow::kCharSelMain, [&](CWin& win) {
    win.SetPosition(22, static_cast<int>(0.945 * h) - win.GetHeight() - 11);
  });
  ListFlowWindow(LoginFlowWindow::kCharMake, [&](CWin& win) { win.SetPosition((w - 454) / 2, (h - 406) / 2); });

  // The selection buttons are refreshed first, since their result is the argument for the
  // balloons.
  flow.RefreshInfoBalloons(flow.RefreshSelectionButtons());
  if (CWin* selection = flow.Window(LoginFlowWindow::kCharSelMain); selection != nullptr) {
    // Show has to come first: BringToFront does not move a hidden window.
    selection->Show(true);
    BringToFront(selection);
  }
  escapeParity_ = 0;
  mode_ = kUIModeCharacter;
}

void CUIMng::ReleaseForMainScene() {
  // With the list empty Update returns at once in the main game mode.
  ReleaseListedWindows();
  GetLoginFlowWindows().ReleaseInfoBalloons();
  mode_ = kUIModeMainGame;
}

void CUIMng::ReleaseAll() {
  ReleaseListedWindows();
  GetLoginFlowWindows().ReleaseInfoBalloons();
  mode_ = kUIModeNone;
}

void CUIMng::ShowWin(CWin* window) {
  if (window == nullptr) return;
  window->Show(true);
  BringToFront(window);
}

// The window goes to the tail rather than out of the list, so it can be shown again without being
// created again. If the new head is shown it is marked for activation; if the hidden window was
// the sole entry it is the head again and nothing is pending.
int CUIMng::HideWin(CWin* window) {
  world::CNodeList::Position pos = windows_.Find(window);
  if (pos == nullptr) return 0;
  windows_.RemoveAt(pos);
  window->Show(false);
  window->Active(false);
  windows_.AddTail(window);
  const auto* front = static_cast<const CWin*>(windows_.GetHead());
  if (front != nullptr && front->IsShown()) activationPending_ = 1;
  return 1;
}

// With A active in front and B shown behind it, a call for B clears A's active flag, moves B to
// the head, sets the pending flag and returns A. The next Update makes B active.
CWin* CUIMng::BringToFront(CWin* window) {
  auto* front = static_cast<CWin*>(windows_.GetHead());
  if (front == nullptr) return nullptr;
  // The front window pressed again stays active, so a press on its title bar can start a drag.
  // A front window just shown again (the login window after its popup, with
  // nothing listed above it) still becomes active at the next update.
  if (front == window && window->IsShown()) {
    if (!window->IsActive()) activationPending_ = 1;
    return nullptr;
  }
  CWin* lost = nullptr;
  if (front->IsActive()) {
    front->Active(false);
    lost = front;
  }
  // A null, hidden or unlisted window is not moved, yet the front one has already lost its active
  // flag by this point.
  if (window == nullptr || !window->IsShown()) return lost;
  world::CNodeList::Position pos = windows_.Find(window);
  if (pos == nullptr) return lost;
  windows_.RemoveAt(pos);
  windows_.AddHead(window);
  activationPending_ = 1;
  return lost;
}

void CUIMng::Update(double dt) {
  if (mode_ == kUIModeNone || windows_.GetCount() == 0) return;
  const world::CInput& input = world::CInput::GetInstance();
  auto* front = static_cast<CWin*>(windows_.GetHead());
  // The flag stays set while the front window is hidden, so activation waits until a shown window
  // is at the head.
  if (activationPending_ != 0 && front->IsShown()) {
    front->Active(true);
    activationPending_ = 0;
  }
  // Each press flips the parity: the first gives 1, the second 0. Escape typed while a text field
  // has the focus does not count.
  if (input.textInputFocus == 0 && ui::IsKeyPress(kUiEscapeKey)) escapeParity_ ^= 1;
  cursorOnWindow_ = 0;

  // The list runs front first, so the first hit is the topmost window under the pointer. It is
  // activated at the next Update, because the activation step above has already passed. A press
  // outside the windows takes the active flag from the front one.
  if (input.left.pressed != 0) {
    CWin* hit = nullptr;
    for (CWin* window : ListedWindows())
      if (window->CursorInWin(kWinAreaWhole)) {
        hit = window;
        break;
      }
    if (hit != nullptr) BringToFront(hit);
    else static_cast<CWin*>(windows_.GetHead())->Active(false);
  }

  // A window's update may close windows: it walks this frame's list, the
  // check below the one left after it. The list's storage is kept from frame
  // to frame (taken out of the member, so a nested update gets its own).
  std::vector<CWin*> snapshot;
  snapshot.swap(updateSnapshot_);
  ListWindowsInto(snapshot);
  // All buttons go off before the topmost window under the pointer gets its own back, so a window
  // covered at that spot does not answer through the one above it.
  for (CWin* window : snapshot) window->SetButtonsActive(false);
  for (CWin* window : snapshot)
    if (window->CursorInWin(kWinAreaWhole)) {
      window->SetButtonsActive(true);
      break;
    }
  for (CWin* window : snapshot) window->Update(dt);
  SnapFrontWindow();

  ListWindowsInto(snapshot);
  for (CWin* window : snapshot) {
    const int state = window->State();
    // States from 1 to kWinResizeTop count even when the pointer has run ahead of the window, so a
    // fast drag does not reach the scene behind.
    if ((state >= 1 && state <= kWinResizeTop) || window->CursorInWin(kWinAreaWhole)) {
      cursorOnWindow_ = 1;
      break;
    }
  }
  // An HTML panel drawn in place of a window is interface where it is drawn.
  if (qxrml::IsPointerOnMainPanels()) cursorOnWindow_ = 1;
  snapshot.swap(updateSnapshot_);
}

// Refuses a place wholly outside the screen and then changes nothing: a window 100 wide at x =
// -100 has its right edge at 0 and is refused.
bool CUIMng::TrySnapWindow(CWin* window, int x, int y) {
  const world::CInput& input = world::CInput::GetInstance();
  const int right = x + window->GetWidth();
  const int bottom = y + window->GetHeight();
  if (right <= 0 || bottom <= 0 || x >= input.width || y >= input.height) return false;
  window->SetPosition(x, y);
  window->SetLocked(true);
  return true;
}

void CUIMng::SnapFrontWindow() {
  auto* front = static_cast<CWin*>(windows_.GetHead());
  if (front == nullptr || front->State() != kWinTitleDrag) return;
  const world::CInput& input = world::CInput::GetInstance();
  // The tests use the drag position, not the window's present one, which an earlier snap may have
  // moved. The lock is lifted on each pass and set again just when a snap still holds.
  const int x = front->DragX();
  const int y = front->DragY();
  const int w = front->GetWidth();
  const int h = front->GetHeight();
  const int sw = input.width;
  const int sh = input.height;
  front->SetLocked(false);

  // Corners: top left, top right, bottom left, bottom right.
  const SnapPoint corners[4] = {{x, y}, {x + w, y}, {x, y + h}, {x + w, y + h}};
  // Subtracting a corner's offset turns the target of that corner into a top left position. For a
  // 200 x 100 window on an 800 x 600 screen, a bottom right corner at (795, 604) snaps to (800,
  // 600), so the window goes to (600, 500).
  const SnapPoint offsets[4] = {{0, 0}, {w, 0}, {0, h}, {w, h}};
  const SnapPoint screen[4] = {{0, 0}, {sw, 0}, {0, sh}, {sw, sh}};
  auto snapTo = [&](int nx, int ny) {
    front->SetPosition(nx, ny);
    front->SetLocked(true);
  };
  bool screenSnapped = false;
  for (int i = 0; i < 4 && !screenSnapped; ++i)
    if (SquareHolds(corners[i], screen[i])) {
      snapTo(screen[i].x - offsets[i].x, screen[i].y - offsets[i].y);
      screenSnapped = true;
    }
  // Edges are tried when no corner matched, in the order top, bottom, left, right, and the first
  // match wins. The other coordinate stays free, so the window can slide along that edge.
  if (!screenSnapped) {
    if (y - kSnapThreshold < 0 && 0 < y + kSnapThreshold) snapTo(x, 0);
    else if (y + h - kSnapThreshold < sh && sh < y + h + kSnapThreshold) snapTo(x, sh - h);
    else if (x - kSnapThreshold < 0 && 0 < x + kSnapThreshold) snapTo(0, y);
    else if (x + w - kSnapThreshold < sw && sw < x + w + kSnapThreshold) snapTo(sw - w, y);
  }

  // This runs after a screen snap too, and a match here replaces that position. A corner match
  // ends the search, while an edge match lets it go on, so a window further back can still
  // override it.
  for (CWin* other : ListedWindows()) {
    if (other == front || !other->IsShown()) continue;
    const int ox = other->X();
    const int oy = other->Y();
    const int ow = other->GetWidth();
    const int oh = other->GetHeight();
    const SnapPoint otherCorners[4] = {{ox, oy}, {ox + ow, oy}, {ox, oy + oh}, {ox + ow, oy + oh}};
    // Equal corners are left out because they would lay one window over the other. With another
    // window at (100, 100), 200 wide, a drag to (305, 96) puts the top left corner on its top
    // right one, at (300, 100).
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j)
        if (i != j && SquareHolds(corners[i], otherCorners[j])) {
          TrySnapWindow(front, otherCorners[j].x - offsets[i].x, otherCorners[j].y - offsets[i].y);
          return;
        }
    // Edges join when the windows overlap by more than 10 pixels along the other axis. If the
    // other window's bottom is at 250, a window dragged to y = 257 below it snaps to 250.
    if (ox < x + w - kSnapThreshold && ox + ow > x + kSnapThreshold) {
      if (Within(y, oy + oh)) TrySnapWindow(front, x, oy + oh);
      else if (Within(y + h, oy)) TrySnapWindow(front, x, oy - h);
    } else if (oy < y + h - kSnapThreshold && oy + oh > y + kSnapThreshold) {
      if (Within(x, ox + ow)) TrySnapWindow(front, ox + ow, y);
      else if (Within(x + w, ox)) TrySnapWindow(front, ox - w, y);
    }
  }
}

void CUIMng::Render() {
  if (mode_ == kUIModeNone) return;
  // Drawn before the windows, so the balloons lie beneath them.
  GetLoginFlowWindows().RenderInfoBalloons();
  const std::vector<CWin*> listed = ListedWindows();
  for (auto it = listed.rbegin(); it != listed.rend(); ++it) (*it)->Render();
}

// The text is not kept for later when refused: title mode returns 1 and the main game mode 5.
int CUIMng::PopUpMsgWin(int code, const char* text) {
  if (mode_ != kUIModeLogin && mode_ != kUIModeCharacter) return mode_;
  msgWin_.PopUp(code, text);
  return 0;
}

void CUIMng::ShowServerMsg(const std::string& text) {
  // A line of the server message window holds 82 bytes and its end; a
  // longer notice loses its tail, never half of a character.
  if (mode_ == kUIModeCharacter) GetLoginFlowWindows().AddServerMessage(text::CutAtCharacterBoundary(text, 82));
}

bool CUIMng::IsDialogShown() {
  return msgWin_.IsShown() || FlowWindowShown(LoginFlowWindow::kCharMake) ||
         FlowWindowShown(LoginFlowWindow::kSysMenu) || FlowWindowShown(LoginFlowWindow::kOption);
}

// Unlike IsDialogShown it leaves out the character creation window.
bool CUIMng::IsVeilShown() {
  return msgWin_.IsShown() || FlowWindowShown(LoginFlowWindow::kSysMenu) || FlowWindowShown(LoginFlowWindow::kOption);
}

bool CUIMng::CanOpenSysMenu() {
  if (msgWin_.IsShown() || FlowWindowShown(LoginFlowWindow::kLogin) || FlowWindowShown(LoginFlowWindow::kSysMenu) ||
      FlowWindowShown(LoginFlowWindow::kOption))
    return false;
  // Both windows are listed by the login set alone, so the system menu opens this way in the login
  // scene, after an odd number of Escape presses.
  return FlowWindowShown(LoginFlowWindow::kLoginMain) && FlowWindowShown(LoginFlowWindow::kServerSel) &&
         escapeParity_ != 0;
}

}  // namespace qx::scenes
