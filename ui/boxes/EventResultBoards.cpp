/*
 * Raises and runs the result boards of three timed events through one box class, whose board kind
 * picks the position, height and drawing. Initialize places the box and then its OK button, Update
 * passes the board's position to the match, and Render draws the frame, the button and the
 * results. A click on the button becomes an OK event, and the OK callback logs and closes the
 * board. The match may be null; the board then still shows its frame and button.
 */
#include "ui/boxes/EventResultBoards.h"

#include <memory>

#include "graphics/VirtualScreen.h"
#include "platform/ClientLogWrite.h"
#include "ui/CommonMessageBox.h"
#include "ui/MessageBoxManager.h"
#include "ui/events/DevilSquareMatch.h"
#include "ui/events/MatchFactory.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/PanelFrames.h"

namespace qx::ui {

namespace {

constexpr float kEventBoardDepth = 3.0f;
constexpr int kCastleBoardFrameRows = 6;
constexpr int32_t kRankBoardLineTexture = 31338;
constexpr int32_t kRankBoardSeparatorTexture = 31340;

const char* EventBoardName(EventResultBoard board) {
  switch (board) {
    case EventResultBoard::kBloodCastle: return "blood castle";
    case EventResultBoard::kChaosCastle: return "chaos castle";
    case EventResultBoard::kDevilSquare: return "devil square";
  }
  return "";
}

// The cast relies on this callback being bound only by CEventResultMsgBox::Initialize. The closing
// itself is left to the common close callback.
int EventBoardOnOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload) {
  ClientLogWrite("[EVENT] %s result board closed\r\n", EventBoardName(static_cast<CEventResultMsgBox*>(box)->Board()));
  return MsgBoxCloseCallback(box, payload);
}

int EventBoardOnClick(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  auto* board = static_cast<CEventResultMsgBox*>(box);
  // A click beside the button is passed on unhandled. One on the button only posts the OK event,
  // so logging and closing stay in EventBoardOnOk.
  if (!board->OkButton().IsMouseIn()) return kMsgBoxGoOn;
  CNewUIMessageBoxMng::GetInstance().PostMsg(box, kMsgBoxEventOk);
  return kMsgBoxHandled;
}

// Where the OK button is, in window pixels (the end-to-end runs click it).
template <typename TLayout>
bool RaiseEventBoardOver() {
  std::unique_ptr<TLayout> layout;
  typename TLayout::BoxType* box = nullptr;
  if (!CreateMessageBox(layout, &box) || box == nullptr) return false;
  // The button has its place only after the layout ran Initialize, so it is read after the
  // creation. Its virtual-screen values are scaled to the window for the log.
  const CNewUIMessageBoxButton& ok = box->OkButton();
  ClientLogWrite("[EVENT] %s result board shown; OK at %d,%d size %d,%d\r\n", EventBoardName(box->Board()),
                 static_cast<int>(client::graphics::ScaleToWindowX(ok.X())),
                 static_cast<int>(client::graphics::ScaleToWindowY(ok.Y())),
                 static_cast<int>(client::graphics::ScaleToWindowX(ok.Width())),
                 static_cast<int>(client::graphics::ScaleToWindowY(ok.Height())));
  return true;
}

int EventBoardHeight(EventResultBoard board) {
  return board == EventResultBoard::kDevilSquare ? kDevilSquareRankBoardHeight : kCastleResultBoardHeight;
}

}  // namespace

bool CEventResultMsgBox::Initialize(float depth) {
  AddCallback(EventBoardOnClick, kMsgBoxEventLeftClick);
  AddCallback(EventBoardOnOk, kMsgBoxEventOk);
  const int y = board_ == EventResultBoard::kDevilSquare ? kDevilSquareRankBoardY : kEventResultBoardY;
  // Has to precede the button, whose place is worked out from the box's own position and size.
  Create(kEventResultBoardX, static_cast<float>(y), kEventResultBoardWidth, EventBoardHeight(board_), depth);
  const bool compact = IsCompactBoxSkin();
  // For a castle board at 205,100 with size 230 by 207, the normal skin gives left 205 + 115 - 27
  // = 293 and top 100 + 207 - 50 = 257; the compact skin gives 295 and 269.
  const int left = X() + Width() / 2 - (compact ? 25 : 27);
  const int top = Y() + Height() - (compact ? 38 : 50);
  const int kind = board_ == EventResultBoard::kDevilSquare ? 0 : 1;
  ok_.SetInfo(kMsgBoxPictureOk, static_cast<float>(left), static_cast<float>(top),
              static_cast<float>(CommonButtonWidth()), static_cast<float>(CommonButtonHeight()), kind, false);
  if (board_ == EventResultBoard::kBloodCastle) {
    if (events::CSBaseMatch* match = events::CurrentOrRetiredMatch()) match->SetResultBoardPos(X(), Y());
  }
  return true;
}

bool CEventResultMsgBox::Update() {
  ok_.Update();
  // Sent on each update and for all three boards, so the results stay with a board that has moved.
  if (events::CSBaseMatch* match = events::CurrentOrRetiredMatch()) match->SetResultBoardPos(X(), Y());
  return true;
}

void CEventResultMsgBox::RenderRankFrame() const {
  const float x = static_cast<float>(X());
  const float y = static_cast<float>(Y());
  const float w = static_cast<float>(Width());
  const float h = static_cast<float>(Height());
  RenderImage(kMsgBoxBackTexture, x, y + 2, w - 8, h - 10);
  RenderImage(kMsgBoxTopTexture, x, y, 230, 67);
  // The pieces must add up to the board's height: 67 for the top, 11 * 15 = 165, 21 for the line,
  // 3 * 15 = 45 and 50 for the bottom make 348, which is kDevilSquareRankBoardHeight. Changing a
  // row count means changing that constant too.
  float rowY = y + 67;
  for (int i = 0; i < 11; ++i, rowY += 15) RenderImage(kMsgBoxMiddleTexture, x, rowY, 230, 15);
  RenderImage(kRankBoardLineTexture, x, rowY, 223, 21);
  rowY += 21;
  for (int i = 0; i < 3; ++i, rowY += 15) RenderImage(kMsgBoxMiddleTexture, x, rowY, 230, 15);
  RenderImage(kMsgBoxBottomTexture, x, rowY, 230, 50);
  // These offsets count from the board's top and not from rowY, so they do not follow a change in
  // the rows above. They are drawn last to lie over the frame.
  for (const int n : {75, 93, 255, 273}) RenderImage(kRankBoardSeparatorTexture, x + 13, y + n, 205, 2);
}

bool CEventResultMsgBox::Render() {
  IKitDrawLayer& layer = KitDraw();
  events::CSBaseMatch* match = events::CurrentOrRetiredMatch();
  layer.EnableAlphaTest(true);
  layer.SetColor(1, 1, 1, 1);
  if (board_ != EventResultBoard::kDevilSquare) {
    RenderMsgBoxBackground(MsgBoxRect{X(), Y(), Width(), Height()}, kCastleBoardFrameRows);
    ok_.Render();
    // The results are added over the frame and the button, so they come after both. Blending is
    // switched off again before either path returns.
    layer.EnableBlendAdditive();
    if (match != nullptr) match->RenderResult();
    layer.DisableAlphaBlend();
    return true;
  }
  // With the panel skin the ranking draws a panel of its own.
  if (GetHudLook() != kPanelSkinStyle) RenderRankFrame();
  layer.EnableBlendAdditive();
  events::RenderDevilSquareRankBoard(X(), Y(), Width(), Height());
  // Sets blending and colour back to what the button needs, whatever the ranking left behind. Here
  // the button is drawn after the results, unlike on the castle boards.
  layer.EnableAlphaTest(true);
  layer.SetColor(1, 1, 1, 1);
  ok_.Render();
  layer.DisableAlphaBlend();
  return true;
}

bool CBloodCastleResultMsgBoxLayout::SetLayout() {
  CBloodCastleResultMsgBox* box = GetMsgBox();
  return box != nullptr && box->Initialize(kEventBoardDepth);
}
bool CChaosCastleResultMsgBoxLayout::SetLayout() {
  CChaosCastleResultMsgBox* box = GetMsgBox();
  return box != nullptr && box->Initialize(kEventBoardDepth);
}
bool CDevilSquareRankMsgBoxLayout::SetLayout() {
  CDevilSquareRankMsgBox* box = GetMsgBox();
  return box != nullptr && box->Initialize(kEventBoardDepth);
}

bool RaiseEventResultBoard(EventResultBoard board) {
  switch (board) {
    case EventResultBoard::kBloodCastle: return RaiseEventBoardOver<CBloodCastleResultMsgBoxLayout>();
    case EventResultBoard::kChaosCastle: return RaiseEventBoardOver<CChaosCastleResultMsgBoxLayout>();
    case EventResultBoard::kDevilSquare: return RaiseEventBoardOver<CDevilSquareRankMsgBoxLayout>();
  }
  // Reached only by a value outside the three boards.
  return false;
}

}  // namespace qx::ui
