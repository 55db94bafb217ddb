/*
 * Runs the dialogue that combines jewels into bundles and splits bundles again, as a chain of
 * message boxes. In the boxes with their own buttons, the left-click callback only finds the
 * button under the mouse and posts an event, and the callback registered for that event does the
 * work. A step forward normally raises the next box and then closes its own. The boxes pass
 * choices on through the shared GemMixState, so the order in which that state is set, read, reset
 * and ended matters. Confirming sends the request, and the result boxes are raised separately
 * through the functions at the end.
 */
#include "ui/mix/GemIntegrationBoxes.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "app/ClientWindowContext.h"
#include "assets/InventoryItem.h"
#include "audio/AudioService.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/ChatLine.h"
#include "ui/ChatLogWindow.h"
#include "ui/MessageBoxManager.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/itemwindows/GemMixState.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/MixListBoxes.h"
#include "ui/kit/PanelFrames.h"
#include "world/items/GemTable.h"

namespace qx::ui {

namespace {

constexpr float kGemBoxDepth = 3.0f;
constexpr int kGemBoxSound = 25;
constexpr int kGemBoxX = 205, kGemBoxY = 100, kGemBoxWidth = 230;
// The combine box has two heights: 267 when made and after a size is clicked, and 222 once a kind
// is chosen. The split height serves only for creating its box, which is enlarged to the combine
// height straight away.
constexpr int kGemChoiceHeight = 192, kGemCombineHeight = 267, kGemCombineKindHeight = 222, kGemSplitHeight = 132;
constexpr uint32_t kGemTitleColour = 0xFF0080FFu;
constexpr uint32_t kGemWhite = 0xFFFFFFFFu;
constexpr uint32_t kGemNoticeColour = 0xFF79FFFFu;
constexpr uint32_t kGemSplitCheckColour = 0xFF00FFFFu;
constexpr uint8_t kGemNormal = 0, kGemBold = 1;
constexpr int32_t kGemWideButton = 31334, kGemSmallButton = 31335;
constexpr int kGemCloseText = 1002, kGemSplitOkText = 188, kGemSizeText = 1808, kGemCombineCostText = 1810,
              kGemSplitLineText = 1813, kGemSplitCostText = 1814, kGemResultText = 1816,
              kGemResultEndText = 858;
// The price shown for each ten jewels on the size buttons. The confirmation boxes take their cost
// from the state's fee instead.
constexpr int kGemSizePrice = 500000;

// Button sizes: height, wide width and size-button width by skin.
int GemButtonHeight() { return IsCompactBoxSkin() ? 26 : 29; }
int GemWideWidth() { return IsCompactBoxSkin() ? 100 : 108; }
int GemSizeWidth() { return IsCompactBoxSkin() ? 120 : 128; }

// These two turn interface units into window pixels, and only the log lines use them.
int GemPixelX(int x) { return static_cast<int>(static_cast<float>(x) * client::UiScaleX); }
int GemPixelY(int y) { return static_cast<int>(static_cast<float>(y) * client::UiScaleY); }

std::string GemText(int id) { return text::GetGlobalText(id); }
std::string GemKindName(int gemIndex) { return GemText(world::GetGemNameTextId(gemIndex)); }

// The kind comes third here but near the end in SetInfo, so take care when changing either call.
void PlaceGemButton(CNewUIMessageBoxButton& button, int32_t image, int kind, int x, int y, int w, int h,
                    const std::string& caption) {
  button.SetInfo(image, static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h),
                 kind, false);
  button.SetCaption(caption);
}

// Returns the answer of the posted close, so that a callback can end with this call.
int GemBoxClose(CNewUIMessageBoxBase* box) {
  audio::PlaySoundEffect(kGemBoxSound);
  return PostMsgBoxClose(box);
}

// The close buttons end the mixer's dialogue.
int GemMixClose(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  EndGemMix();
  return GemBoxClose(box);
}

// The empty pointer tells CreateMessageBox which layout to make. Callers that want to add lines to
// the new box pass box and must check it for null.
template <typename TLayout>
bool RaiseGemLayout(typename TLayout::BoxType** box = nullptr) {
  std::unique_ptr<TLayout> layout;
  return CreateMessageBox(layout, box);
}

// ---- The choice ----

int GemChoiceClick(CNewUIMessageBoxBase* base, const sprig::xstreambuf*) {
  auto* box = dynamic_cast<CGemIntegrationMsgBox*>(base);
  if (box == nullptr) return kMsgBoxGoOn;
  const std::pair<CNewUIMessageBoxButton*, uint32_t> buttons[] = {{&box->CombineButton(), kMsgBoxEventGemCombine},
                                                                 {&box->SplitButton(), kMsgBoxEventGemSplit},
                                                                 {&box->CloseButton(), kMsgBoxEventCancel}};
  // The first button under the mouse wins. A click that hits none is passed on with kMsgBoxGoOn.
  for (const auto& [button, event] : buttons) {
    if (!button->IsMouseIn()) continue;
    CNewUIMessageBoxMng::GetInstance().PostMsg(box, event);
    return kMsgBoxHandled;
  }
  return kMsgBoxGoOn;
}

int GemCombineChosen(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  // Mode 0 is combining and mode 1 is splitting. It is set before the next box goes up.
  GetGemMixState().mode = 0;
  RaiseGemLayout<CGemIntegrationUnityMsgBoxLayout>();
  return GemBoxClose(box);
}

int GemSplitChosen(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  GetGemMixState().mode = 1;
  // With nothing to split, the chat gets a line and the choice box stays open. Mode stays at 1
  // then, but the next choice sets it again.
  if (!FillUnmixList(GetUnmixGemList())) {
    if (CNewUIChatLogWindow* chat = GetChatLogWindow())
      chat->AddText("", GemText(kGemNoBundleText), TYPE_ERROR_MESSAGE, 0, nullptr);
    return kMsgBoxHandled;
  }
  RaiseGemLayout<CGemIntegrationDisjointMsgBoxLayout>();
  return GemBoxClose(box);
}

// ---- The combine box ----

void ShowCombineKindStep(CGemIntegrationUnityMsgBox& box, bool kindChosen) {
  // The second line tells whether a kind is still to be chosen.
  box.SetLineText(1, GemText(kindChosen ? 3310 : 3309));
}

int GemCombineClick(CNewUIMessageBoxBase* base, const sprig::xstreambuf*) {
  auto* box = dynamic_cast<CGemIntegrationUnityMsgBox*>(base);
  if (box == nullptr) return kMsgBoxGoOn;
  GemMixState& state = GetGemMixState();
  // Kind and size buttons are laid over the same area, so only the set now shown may be tested.
  // This is the same condition VisibleButtons uses.
  if (box->ShowsKinds()) {
    for (int k = 0; k < world::kGemKinds; ++k) {
      if (!box->KindButton(k).IsMouseIn()) continue;
      // Kinds sit at the even gem indices, so the third button (k = 2) selects gem 4. A value of
      // zero or more also makes ShowsKinds false, which switches the box to the size buttons.
      state.selectedGem = 2 * k;
      box->SetFrameRows(7);
      box->SetSize(kGemBoxWidth, kGemCombineKindHeight);
      // The close button does not move with the box's height. It is put back 50 above the new
      // bottom edge, here at y + 172.
      box->CloseButton().SetPos(box->CloseButton().X(), static_cast<float>(box->Y() + kGemCombineKindHeight - 50));
      ShowCombineKindStep(*box, true);
      ClientLogWrite("[GEM] combine box: kind %d chosen\r\n", k);
      return kMsgBoxHandled;
    }
  } else {
    for (int j = 0; j < 3; ++j) {
      if (!box->SizeButton(j).IsMouseIn()) continue;
      // The buttons stand for 10, 20 and 30 jewels. The posted event carries no size, so the count
      // has to be in the state before GemSizeChosen runs.
      state.requiredCount = 10 * (j + 1);
      box->SetFrameRows(10);
      box->SetSize(kGemBoxWidth, kGemCombineHeight);
      box->CloseButton().SetPos(box->CloseButton().X(), static_cast<float>(box->Y() + kGemCombineHeight - 50));
      CNewUIMessageBoxMng::GetInstance().PostMsg(box, kMsgBoxEventGemSize);
      return kMsgBoxHandled;
    }
  }
  // Tested in both steps, after the kind or size buttons.
  if (box->CloseButton().IsMouseIn()) {
    CNewUIMessageBoxMng::GetInstance().PostMsg(box, kMsgBoxEventCancel);
    return kMsgBoxHandled;
  }
  return kMsgBoxGoOn;
}

// Too few jewels: the check wrote its line and dropped the kind, so the box
// shows the kind buttons again.
int GemSizeChosen(CNewUIMessageBoxBase* base, const sprig::xstreambuf*) {
  auto* box = dynamic_cast<CGemIntegrationUnityMsgBox*>(base);
  if (box == nullptr) return kMsgBoxGoOn;
  // The box stays open on failure. Only its second line needs changing here, because the buttons
  // follow the state by themselves.
  if (!TryGemMix()) {
    ShowCombineKindStep(*box, false);
    return kMsgBoxHandled;
  }
  const GemMixState& state = GetGemMixState();
  CNewUICommonMessageBox* check = nullptr;
  // The lines are added after the box is raised because its layout sets up only the buttons and
  // callbacks. If raising fails, the combine box is closed all the same.
  if (RaiseGemLayout<CGemIntegrationUnityCheckMsgBoxLayout>(&check) && check != nullptr) {
    // The chosen kind and how many of it go into the bundle. The soul jewel's
    // name (1807) stays out of the line: beside another kind's name it would
    // name two jewels.
    const std::string what =
        text::FormatTextArgs("%s (%d)", {GemKindName(state.selectedGem), static_cast<int>(state.counted)});
    check->AddMsg(what, kGemNoticeColour, kGemBold);
    ClientLogWrite("[GEM] combine confirmation reads: %s\r\n", what.c_str());
    check->AddMsg(text::FormatTextArgs(GemText(kGemCombineCostText), {state.fee}), kGemNoticeColour, kGemBold);
  }
  return GemBoxClose(box);
}

// ---- The split box ----

int GemSplitClick(CNewUIMessageBoxBase* base, const sprig::xstreambuf*) {
  auto* box = dynamic_cast<CGemIntegrationDisjointMsgBox*>(base);
  if (box == nullptr) return kMsgBoxGoOn;
  // Zero stands for no button hit, so the events posted here must not be zero.
  uint32_t event = 0;
  if (box->OkButton().IsMouseIn())
    event = kMsgBoxEventGemBundle;
  else if (box->CloseButton().IsMouseIn())
    event = kMsgBoxEventCancel;
  if (event == 0) return kMsgBoxGoOn;
  CNewUIMessageBoxMng::GetInstance().PostMsg(box, event);
  return kMsgBoxHandled;
}

int GemBundleConfirmed(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  const _UNMIX_TEXT* row = GetUnmixGemList().GetSelectedRow();
  if (row != nullptr) {
    // If the bundle cannot be selected, the split box stays open with its list.
    if (!SelectUnmixBundle(row->position, row->level)) return kMsgBoxHandled;
    GemMixState& state = GetGemMixState();
    CNewUIMyInventory* inventory = GetMyInventory();
    const assets::ITEM* item = inventory != nullptr ? inventory->FindItemAt(state.selectedPosition) : nullptr;
    // The jewel's kind is taken from the item now at the selected inventory position, not from the
    // list row. With no item there it is -1, a negative index like the one that means no kind in
    // the combine box.
    state.selectedGem = item != nullptr ? world::GetGemBundleIndex(item->Type, world::kGemBundlesOnly, false) : -1;
    CNewUICommonMessageBox* check = nullptr;
    if (RaiseGemLayout<CGemIntegrationDisjointCheckMsgBoxLayout>(&check) && check != nullptr) {
      // Levels are kept from 0 and shown from 1, so level 0 is passed to the text as 1.
      check->AddMsg(text::FormatTextArgs(GemText(kGemSplitLineText), {GemKindName(state.selectedGem),
                                                                        state.selectedLevel + 1}),
                    kGemSplitCheckColour, kGemBold);
      check->AddMsg(text::FormatTextArgs(GemText(kGemSplitCostText), {state.fee}), kGemSplitCheckColour, kGemBold);
    }
  }
  return GemBoxClose(box);
}

// ---- Confirmations and results ----

int GemSend(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  // The request goes out before EndGemMix, so it still finds the choices the boxes stored. The
  // close's answer is kept because ending the mix comes last.
  SendGemMixRequest();
  const int answer = GemBoxClose(box);
  EndGemMix();
  return answer;
}

// Cancel on a confirmation leads back to the box before it, named by the template argument,
// instead of ending the dialogue.
template <typename TBackLayout>
int GemBack(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  // The reset must come before the raise, because the combine layout reads selectedGem to choose
  // its second line.
  ResetGemMix();
  RaiseGemLayout<TBackLayout>();
  return GemBoxClose(box);
}

int GemResultSeen(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  EndGemMix();
  return GemBoxClose(box);
}

// Both confirmations send on OK and differ only in the box that Cancel returns to. False makes the
// layout fail when the common box cannot be set up.
bool SetUpGemCheck(CNewUICommonMessageBox* box, MsgBoxCallback back) {
  if (SetUpPlainCommonBox(box, kCommonBoxOkCancel, kGemBoxDepth) == nullptr) return false;
  box->AddCallback(GemSend, kMsgBoxEventOk);
  box->AddCallback(back, kMsgBoxEventCancel);
  return true;
}

bool SetUpGemResult(CNewUICommonMessageBox* box, int pathText) {
  if (SetUpPlainCommonBox(box, kCommonBoxOk, kGemBoxDepth) == nullptr) return false;
  // The first two texts are joined without a space, so any gap between them has to be in the texts
  // themselves.
  box->AddMsg(text::FormatTextArgs("%s%s %s", {GemText(pathText), GemText(kGemResultText), GemText(kGemResultEndText)}),
              kGemWhite, kGemBold);
  box->AddCallback(GemResultSeen, kMsgBoxEventOk);
  return true;
}

}  // namespace

// ---- Drawing ---------------------------------------------------------------------------------

void CGemIntegrationBoxBase::Release() {
  CNewUIMessageBoxBase::Release();
  lines_.clear();
}

bool CGemIntegrationBoxBase::Update() {
  // Hidden buttons are not updated, which matters where two sets share one place.
  for (CNewUIMessageBoxButton* button : VisibleButtons()) button->Update();
  return true;
}

bool CGemIntegrationBoxBase::Render() {
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTest(true);
  layer.SetColor(1, 1, 1, 1);
  RenderMsgBoxBackground(MsgBoxRect{X(), Y(), Width(), Height()}, frameRows_);
  const int x = X(), w = Width();
  // The lines from y + 17, 4 apart; where the faces' text is too tall for
  // that to end above the first button under them, the gaps shrink, then
  // the lines start higher (not above y + 6).
  int top = Y() + 17, gap = 4;
  // Starts at the box's bottom edge, which stays the limit if no button lies below the first line.
  int firstButton = Y() + Height();
  // Buttons at or above the start of the text are left out, since they cannot limit the space
  // under it.
  for (CNewUIMessageBoxButton* button : VisibleButtons())
    if (static_cast<int>(button->Y()) > top) firstButton = std::min(firstButton, static_cast<int>(button->Y()));
  const int count = static_cast<int>(lines_.size());
  if (count > 0) {
    const int textHeight = MsgBoxLinesTextHeight(lines_), room = firstButton - 2;
    if (count > 1 && top + textHeight + gap * (count - 1) > room)
      gap = std::max(0, (room - top - textHeight) / (count - 1));
    // If the lines were 36 high, the gap would already be 0 and they would end at 153, so the top
    // moves up to 148 - 36 = 112. The limit of Y + 6 wins over the room, so very tall text can
    // still reach the button.
    if (top + textHeight + gap * (count - 1) > room) top = std::max(Y() + 6, room - textHeight - gap * (count - 1));
  }
  RenderMsgBoxLines(lines_, top, [x, w](int width) { return x + w / 2 - width / 2; }, 1, gap);
  for (CNewUIMessageBoxButton* button : VisibleButtons()) button->Render();
  // Comes after the buttons so that a box can add its own drawing on top, as the split box does
  // with its list.
  RenderAfterButtons();
  layer.DisableAlphaBlend();
  return true;
}

// A negative selectedGem means no kind is chosen yet. The step is read from the shared state each
// time, so a reset of the state also changes what an open box shows.
bool CGemIntegrationUnityMsgBox::ShowsKinds() const { return GetGemMixState().selectedGem < 0; }

// Update and Render both work from this list, so a button is handled only while it is drawn. The
// pointers lead to the box's own members and must not outlive it.
std::vector<CNewUIMessageBoxButton*> CGemIntegrationUnityMsgBox::VisibleButtons() {
  std::vector<CNewUIMessageBoxButton*> shown;
  if (ShowsKinds())
    for (CNewUIMessageBoxButton& kind : kinds_) shown.push_back(&kind);
  else
    for (CNewUIMessageBoxButton& size : sizes_) shown.push_back(&size);
  shown.push_back(&close_);
  return shown;
}

// Runs the unmix list's action step (UpdateUnmixList) under the box.
bool CGemIntegrationDisjointMsgBox::Update() {
  // Replaces the base step, because OK may be updated only while it is enabled.
  close_.Update();
  CUIUnmixgemList& list = GetUnmixGemList();
  list.DoAction(0);
  // Checked after the list's action, so a row picked in this step enables OK at once. Nothing here
  // disables it again.
  if (list.GetSelectedRow() != nullptr) ok_.SetEnable(true);
  if (ok_.IsEnabled()) ok_.Update();
  return true;
}

// Draws the unmix list (RenderUnmixList) centred under the box's buttons.
void CGemIntegrationDisjointMsgBox::RenderAfterButtons() {
  CUIUnmixgemList& list = GetUnmixGemList();
  // Half the list's width is taken from the box's middle: a list 160 wide in a box of 230 starts
  // at X + 35. The height is added by half as well, so a taller list is given a lower position.
  list.SetPosition(X() + Width() / 2 - list.GetWidth() / 2, Y() + 120 + list.GetHeight() / 2);
  list.Render();
}

// ---- Layouts ---------------------------------------------------------------------------------

bool CGemIntegrationMsgBoxLayout::SetLayout() {
  // Without a box there is nothing to lay out, and false reports that to the caller. The other
  // layouts do the same.
  CGemIntegrationMsgBox* box = GetMsgBox();
  if (box == nullptr) return false;
  box->AddCallback(GemChoiceClick, kMsgBoxEventLeftClick);
  box->AddCallback(GemCombineChosen, kMsgBoxEventGemCombine);
  box->AddCallback(GemSplitChosen, kMsgBoxEventGemSplit);
  box->AddCallback(GemMixClose, kMsgBoxEventCancel);
  box->Create(kGemBoxX, kGemBoxY, kGemBoxWidth, kGemChoiceHeight, kGemBoxDepth);
  box->AddMsg(GemText(kGemCombineText), kGemTitleColour, kGemBold);
  box->AddMsg(GemText(3307), kGemWhite, kGemNormal);
  box->AddMsg(GemText(3308), kGemWhite, kGemNormal);
  const int x = box->X(), y = box->Y(), cx = x + box->Width() / 2;
  const int bh = GemButtonHeight(), bw = GemWideWidth();
  // The button tops are 40 apart, at y + 60, y + 100 and y + 140. Subtracting half a button's
  // width from cx centres it, which is 32 for the 64-wide close button.
  PlaceGemButton(box->CombineButton(), kGemWideButton, 2, cx - bw / 2, y + 60, bw, bh, GemText(kGemCombineText));
  PlaceGemButton(box->SplitButton(), kGemWideButton, 2, cx - bw / 2, y + 100, bw, bh, GemText(kGemSplitText));
  PlaceGemButton(box->CloseButton(), kGemSmallButton, 3, cx - 32, y + 140, 64, bh, GemText(kGemCloseText));
  // Where the combine button lies in window pixels, for a person reading the log.
  ClientLogWrite("[GEM] choice box open; combine at %d,%d\r\n", GemPixelX(cx), GemPixelY(y + 60 + bh / 2));
  return true;
}

bool CGemIntegrationUnityMsgBoxLayout::SetLayout() {
  CGemIntegrationUnityMsgBox* box = GetMsgBox();
  if (box == nullptr) return false;
  box->AddCallback(GemCombineClick, kMsgBoxEventLeftClick);
  box->AddCallback(GemMixClose, kMsgBoxEventCancel);
  box->AddCallback(GemSizeChosen, kMsgBoxEventGemSize);
  box->Create(kGemBoxX, kGemBoxY, kGemBoxWidth, kGemCombineHeight, kGemBoxDepth);
  box->AddMsg(GemText(kGemCombineText), kGemTitleColour, kGemBold);
  // Uses the same texts and the same test as ShowCombineKindStep, so keep the two in step.
  box->AddMsg(GemText(GetGemMixState().selectedGem < 0 ? 3309 : 3310), kGemWhite, kGemNormal);
  const int x = box->X(), y = box->Y(), h = box->Height(), cx = x + box->Width() / 2;
  const int bh = GemButtonHeight(), sw = GemSizeWidth();
  // Both sets of buttons are placed now and ShowsKinds picks one later. The kinds fill two
  // columns: k = 3 lands in the right column of the second row, at x + 124 and, with a button
  // height of 29, y + 84.
  for (int k = 0; k < world::kGemKinds; ++k)
    PlaceGemButton(box->KindButton(k), kGemSmallButton, 3, x + 20 + (k % 2) * 104, y + 50 + (k / 2) * (bh + 5), 84,
                   bh, GemKindName(2 * k));
  // The size buttons form one column. The second is captioned with 20 jewels and 1000000, and lies
  // at y + 89 when the button height is 29.
  for (int j = 0; j < 3; ++j)
    PlaceGemButton(box->SizeButton(j), kGemWideButton, 2, x + 50, y + 50 + j * (bh + 10), sw, bh,
                   text::FormatTextArgs(GemText(kGemSizeText), {10 * (j + 1), kGemSizePrice * (j + 1)}));
  // GemCombineClick keeps this distance of 50 from the bottom whenever it resizes the box.
  PlaceGemButton(box->CloseButton(), kGemSmallButton, 3, cx - 32, y + h - 50, 64, bh, GemText(kGemCloseText));
  box->SetFrameRows(10);
  // The logged points are button centres, where 42 is half of a kind button's width of 84.
  ClientLogWrite("[GEM] combine box open; first kind at %d,%d; first size at %d,%d; second kind at %d,%d; "
                 "second size at %d,%d\r\n",
                 GemPixelX(x + 20 + 42), GemPixelY(y + 50 + bh / 2), GemPixelX(x + 50 + sw / 2),
                 GemPixelY(y + 50 + bh / 2), GemPixelX(x + 20 + 104 + 42), GemPixelY(y + 50 + bh / 2),
                 GemPixelX(x + 50 + sw / 2), GemPixelY(y + 50 + (bh + 10) + bh / 2));
  return true;
}

bool CGemIntegrationDisjointMsgBoxLayout::SetLayout() {
  CGemIntegrationDisjointMsgBox* box = GetMsgBox();
  if (box == nullptr) return false;
  box->AddCallback(GemSplitClick, kMsgBoxEventLeftClick);
  box->AddCallback(GemBundleConfirmed, kMsgBoxEventGemBundle);
  box->AddCallback(GemMixClose, kMsgBoxEventCancel);
  box->Create(kGemBoxX, kGemBoxY, kGemBoxWidth, kGemSplitHeight, kGemBoxDepth);
  box->AddMsg(GemText(kGemSplitText), kGemTitleColour, kGemBold);
  const int x = box->X(), y = box->Y(), cx = x + box->Width() / 2;
  const int bh = GemButtonHeight();
  box->SetFrameRows(10);
  // The box keeps the place centred for its first height and grows downward.
  box->SetSize(kGemBoxWidth, kGemCombineHeight);
  // Measured from the enlarged height, as the height the box was created with would put the button
  // far too high.
  PlaceGemButton(box->CloseButton(), kGemSmallButton, 3, cx - 32, y + kGemCombineHeight - 50, 64, bh,
                 GemText(kGemCloseText));
  PlaceGemButton(box->OkButton(), kGemSmallButton, 3, cx - 32, y + kGemCombineHeight - 85, 64, bh,
                 GemText(kGemSplitOkText));
  // OK stays off until Update finds a selected row in the list.
  box->OkButton().SetEnable(false);
  // A blank line that sets the prompt apart from the title.
  box->AddMsg(" ", kGemTitleColour, kGemBold);
  box->AddMsg(GemText(3311), kGemNoticeColour, kGemBold);
  return true;
}

bool CGemIntegrationUnityCheckMsgBoxLayout::SetLayout() {
  if (!SetUpGemCheck(GetMsgBox(), GemBack<CGemIntegrationUnityMsgBoxLayout>)) return false;
  ClientLogWrite("[GEM] combine confirmation open\r\n");
  return true;
}
// Cancel here goes back to the split list, not to the first choice box.
bool CGemIntegrationDisjointCheckMsgBoxLayout::SetLayout() {
  return SetUpGemCheck(GetMsgBox(), GemBack<CGemIntegrationDisjointMsgBoxLayout>);
}
bool CGemIntegrationUnityResultMsgBoxLayout::SetLayout() { return SetUpGemResult(GetMsgBox(), kGemCombineText); }
bool CGemIntegrationDisjointResultMsgBoxLayout::SetLayout() { return SetUpGemResult(GetMsgBox(), kGemSplitText); }

// The flag is shared state, so this holds whichever box the request was sent from.
bool GemMixRequestPending() { return GetGemMixState().sent == 1; }

bool RaiseGemIntegrationBox() {
  // A new dialogue is refused while a request is waiting, so its choices cannot overwrite those of
  // the mix under way. The result boxes below are raised without this test.
  if (GemMixRequestPending()) return false;
  return RaiseGemLayout<CGemIntegrationMsgBoxLayout>();
}

bool RaiseGemCombineResultBox() {
  ClientLogWrite("[GEM] combine result box\r\n");
  return RaiseGemLayout<CGemIntegrationUnityResultMsgBoxLayout>();
}
// Like its combine counterpart, it returns false if the box could not be raised.
bool RaiseGemSplitResultBox() { return RaiseGemLayout<CGemIntegrationDisjointResultMsgBoxLayout>(); }

}  // namespace qx::ui
