/*
 * Builds the result box that both castles share and lets the match draw its body. The box passes
 * its position to the match, and the match's RenderResult places its lines from that. The two
 * layouts differ only in type and run the same setup.
 */
#include "ui/events/CastleResultBoxes.h"

#include <memory>

#include "audio/AudioService.h"
#include "ui/CommonMessageBox.h"
#include "ui/MessageBoxManager.h"
#include "ui/events/MatchFactory.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/PanelFrames.h"

namespace qx::ui::events {

namespace {

constexpr int kCastleResultClickSound = 25;
constexpr float kCastleResultDepth = 3.0f;
constexpr int kCastleResultFrameRows = 7;

int CastleResultClose(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  // Closing is posted to the manager instead of deleting the box here, since this runs as the
  // box's own callback.
  CNewUIMessageBoxMng::GetInstance().PostMsg(box, kMsgBoxEventClose);
  audio::PlaySoundEffect(kCastleResultClickSound);
  return kMsgBoxHandled;
}

int CastleResultClick(CNewUIMessageBoxBase* box, const sprig::xstreambuf* data) {
  // The cast holds because this callback is added only to a CCastleResultMsgBox, in
  // LayOutCastleResult.
  auto* result = static_cast<CCastleResultMsgBox*>(box);
  if (!result->OkButton().IsMouseIn()) return kMsgBoxGoOn;
  return CastleResultClose(box, data);
}

bool LayOutCastleResult(CCastleResultMsgBox* box) {
  if (box == nullptr) return false;
  box->AddCallback(CastleResultClick, kMsgBoxEventLeftClick);
  box->AddCallback(CastleResultClose, kMsgBoxEventEscape);
  box->Create(kCastleResultBoxX, kCastleResultBoxY, kCastleResultBoxWidth, kCastleResultBoxHeight,
              kCastleResultDepth);
  // The button is placed from the box's rectangle, so Create must come first. A box at x 100, 200
  // wide, puts it at 175 in the compact skin and 173 otherwise.
  const int left = box->X() + box->Width() / 2 - (IsCompactBoxSkin() ? 25 : 27);
  const int top = box->Y() + box->Height() - (IsCompactBoxSkin() ? 38 : 50);
  box->OkButton().SetInfo(kMsgBoxPictureOk, static_cast<float>(left), static_cast<float>(top),
                          static_cast<float>(CommonButtonWidth()), static_cast<float>(CommonButtonHeight()), 1,
                          false);
  // Placed once here so that a draw before the first Update already has the position.
  box->PlaceBoard();
  return true;
}

template <typename TLayout>
bool RaiseCastleResult() {
  std::unique_ptr<TLayout> layout;
  return CreateMessageBox(layout);
}

}  // namespace

void CCastleResultMsgBox::PlaceBoard() const {
  if (!movesBoard_) return;
  // A retired match is accepted too, so the result can still be drawn after the match has ended.
  if (CSBaseMatch* match = CurrentOrRetiredMatch()) match->SetResultBoardPos(X(), Y());
}

bool CCastleResultMsgBox::Update() {
  // Repeated on each update so that the text follows the box if it moves.
  PlaceBoard();
  ok_.Update();
  return true;
}

bool CCastleResultMsgBox::Render() {
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTest(true);
  layer.SetColor(1, 1, 1, 1);
  RenderMsgBoxBackground(MsgBoxRect{X(), Y(), Width(), Height()}, kCastleResultFrameRows);
  // Drawn after the background, which would otherwise cover the text; without a match the box
  // shows only its frame and button.
  if (CSBaseMatch* match = CurrentOrRetiredMatch()) match->RenderResult();
  ok_.Render();
  layer.DisableAlphaBlend();
  return true;
}

bool CBloodCastleResultMsgBoxLayout::SetLayout() { return LayOutCastleResult(GetMsgBox()); }
bool CChaosCastleResultMsgBoxLayout::SetLayout() { return LayOutCastleResult(GetMsgBox()); }

bool ShowBloodCastleResultBox() { return RaiseCastleResult<CBloodCastleResultMsgBoxLayout>(); }
bool ShowChaosCastleResultBox() { return RaiseCastleResult<CChaosCastleResultMsgBoxLayout>(); }

}  // namespace qx::ui::events
