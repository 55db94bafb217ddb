/*
 * Raises and runs the duel boxes. A Show function creates a layout, whose SetLayout registers the
 * callbacks, sizes the box and then places its buttons. A left click reaches the click callback,
 * which looks for the button under the mouse and posts a second event to the same box; the
 * callback of that event answers the duel manager where an answer is due and posts the close. The
 * two refusals reuse the common message box and only fill in its lines.
 */
#include "ui/DuelMessageBoxes.h"

#include <cstring>
#include <memory>

#include "audio/AudioService.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/MessageBoxManager.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"

namespace qx::ui {

namespace {

constexpr int kDuelBoxClickSound = 25;
constexpr int kDuelBoxWidth = 230;
constexpr int kDuelBoxHeight = 222;
constexpr float kDuelBoxDepth = 3.0f;
constexpr int kDuelBoxFrameRows = 7;
constexpr int kDuelChallenger = 1;
constexpr uint32_t kDuelBoxWhite = 0xFFFFFFFFu;
// Text colours are packed 0xAABBGGRR, so 0xFF00FFFF is opaque with full red and green and no blue:
// yellow.
constexpr uint32_t kDuelBoxYellow = 0xFF00FFFFu;
constexpr uint32_t kDuelWatchTitleColour = 0xFF80FFFFu;
constexpr int kDuelTextCentred = 3;

// Measured up from the bottom edge, so the box must have been created first. With Y 70 and height
// 222 the buttons start at 242, or at 254 in the compact skin.
int DuelButtonTop(const CNewUIMessageBoxBase& box) {
  return box.Y() + box.Height() - (IsCompactBoxSkin() ? 38 : 50);
}

void PlaceDuelButton(CNewUIMessageBoxButton& button, int32_t image, int left, int top) {
  button.SetInfo(image, static_cast<float>(left), static_cast<float>(top), static_cast<float>(CommonButtonWidth()),
                 static_cast<float>(CommonButtonHeight()), 1, false);
}

// The frame, the duel picture above the texts and the opaque-white state.
void RenderDuelBoxBack(const CNewUIMessageBoxBase& box) {
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTest(true);
  layer.SetColor(1, 1, 1, 1);
  RenderMsgBoxBackground(MsgBoxRect{box.X(), box.Y(), box.Width(), box.Height()}, kDuelBoxFrameRows);
  // 74 is half the picture's width of 148. In a box 230 wide the picture starts 115 - 74 = 41
  // units from the left edge.
  RenderImage(kDuelWindowPicture, static_cast<float>(box.X() + box.Width() / 2 - 74),
              static_cast<float>(box.Y() + 15), 148, 138);
}

// One line centred over the box's width in the colour and font.
void RenderDuelLine(const CNewUIMessageBoxBase& box, int dy, const std::string& line, uint32_t colour, int font) {
  IKitTextRenderer& text = KitText();
  text.SetBgColor(0);
  text.SetTextColor(colour);
  text.SetFont(font);
  // The centring width is the constant and not box.Width(), so a line is centred only in a box
  // created kDuelBoxWidth wide, as both duel layouts do.
  text.RenderText(box.X(), box.Y() + dy, line.c_str(), kDuelBoxWidth, 0, kDuelTextCentred);
}

// The shared end of the accept, refuse and result callbacks. The box is not deleted here: closing
// is one more event posted to it through the manager.
int CloseDuelBox(CNewUIMessageBoxBase* box) {
  CNewUIMessageBoxMng::GetInstance().PostMsg(box, kMsgBoxEventClose);
  audio::PlaySoundEffect(kDuelBoxClickSound);
  return kMsgBoxGoOn;
}

// Posts the event when the button is under the mouse.
bool PostWhenMouseIn(CNewUIMessageBoxBase* box, const CNewUIMessageBoxButton& button, uint32_t event) {
  // False without posting lets the caller go on to test its next button.
  if (!button.IsMouseIn()) return false;
  CNewUIMessageBoxMng::GetInstance().PostMsg(box, event);
  return true;
}

// The cast holds because only CDuelMsgBoxLayout registers this callback, on the box it made. A
// click that hits neither button posts nothing and leaves the box open.
int DuelInviteOnClick(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  auto* duel = static_cast<CDuelMsgBox*>(box);
  if (PostWhenMouseIn(box, duel->OkButton(), kDuelBoxEventAccept)) return kMsgBoxHandled;
  if (PostWhenMouseIn(box, duel->CancelButton(), kDuelBoxEventRefuse)) return kMsgBoxHandled;
  return kMsgBoxGoOn;
}

// The answer is handed to the duel manager before the close is posted.
int DuelInviteOnAccept(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  world::CDuelMgr::Instance().AnswerDuelRequest(kDuelChallenger, true);
  return CloseDuelBox(box);
}

// Bound to the refuse event and to Esc alike, so leaving by the keyboard also gives the challenger
// a refusal.
int DuelInviteOnRefuse(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  world::CDuelMgr::Instance().AnswerDuelRequest(kDuelChallenger, false);
  return CloseDuelBox(box);
}

int DuelResultOnClick(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  auto* result = static_cast<CDuelResultMsgBox*>(box);
  return PostWhenMouseIn(box, result->OkButton(), kDuelBoxEventAccept) ? kMsgBoxHandled : kMsgBoxGoOn;
}

// The result needs no answer, so OK and Esc both lead straight to the close.
int DuelResultOnClose(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) { return CloseDuelBox(box); }

// strncpy adds no terminator when the source fills the limit. Zeroing the whole array first and
// copying at most kDuelNameLength bytes keeps the last byte zero: a name of 12 characters is cut
// to its first 10. A null source leaves an empty name.
void CopyDuelBoxName(char (&to)[world::kDuelNameLength + 1], const char* from) {
  std::memset(to, 0, sizeof to);
  if (from != nullptr) std::strncpy(to, from, world::kDuelNameLength);
}

// The layout type alone decides which box is made. A caller that has to fill the box afterwards
// passes the address of a pointer to receive it; the others leave it null.
template <typename TLayout>
bool RaiseDuelLayout(typename TLayout::BoxType** box = nullptr) {
  std::unique_ptr<TLayout> layout;
  return CreateMessageBox(layout, box);
}

}  // namespace

// ---- The challenge ------------------------------------------------------------------------

bool CDuelMsgBox::Update() {
  ok_.Update();
  cancel_.Update();
  return true;
}

bool CDuelMsgBox::Render() {
  RenderDuelBoxBack(*this);
  // The name is read from the duel manager at each draw and not kept in the box, so the line
  // follows whatever duel side 1 holds at that moment.
  const std::string name = std::string("[") + world::CDuelMgr::Instance().GetDuelPlayerName(kDuelChallenger) + "]";
  RenderDuelLine(*this, 115, name, kDuelBoxYellow, kKitFontBold);
  RenderDuelLine(*this, 135, text::GetGlobalText(kDuelInviteLineText), kDuelBoxWhite, kKitFontNormal);
  RenderDuelLine(*this, 151, text::GetGlobalText(kDuelInviteQuestionText), kDuelBoxWhite, kKitFontNormal);
  ok_.Render();
  cancel_.Render();
  // Ends the alpha state that RenderDuelBoxBack switched on; it comes last because the buttons are
  // drawn under that state too.
  KitDraw().DisableAlphaBlend();
  return true;
}

// Create has to run before the buttons are placed, since their positions are computed from the
// box's own X, Y, width and height.
bool CDuelMsgBoxLayout::SetLayout() {
  CDuelMsgBox* box = GetMsgBox();
  if (box == nullptr) return false;
  box->AddCallback(DuelInviteOnClick, kMsgBoxEventLeftClick);
  box->AddCallback(DuelInviteOnAccept, kDuelBoxEventAccept);
  box->AddCallback(DuelInviteOnRefuse, kDuelBoxEventRefuse);
  box->AddCallback(DuelInviteOnRefuse, kMsgBoxEventEscape);
  box->Create(205, 70, kDuelBoxWidth, kDuelBoxHeight, kDuelBoxDepth);
  const int half = box->Width() / 2;
  // Centres each button in its half of the box. For a button 54 wide the inset is (115 - 54) / 2 =
  // 30, which puts OK at 205 + 30 = 235 and cancel at 205 + 115 + 30 = 350.
  const int inset = (half - CommonButtonWidth()) / 2;
  const int top = DuelButtonTop(*box);
  PlaceDuelButton(box->OkButton(), kMsgBoxPictureOk, box->X() + inset, top);
  PlaceDuelButton(box->CancelButton(), kMsgBoxPictureCancel, box->X() + half + inset, top);
  return true;
}

// ---- The result ------------------------------------------------------------------------------

void CDuelResultMsgBox::SetNames(const char* first, const char* second) {
  // Both names are copied into the box, so the caller's strings may go away after the call.
  CopyDuelBoxName(first_, first);
  CopyDuelBoxName(second_, second);
}

bool CDuelResultMsgBox::Update() {
  ok_.Update();
  return true;
}

bool CDuelResultMsgBox::Render() {
  RenderDuelBoxBack(*this);
  RenderDuelLine(*this, 100, text::GetGlobalText(kDuelResultTitleText), kDuelBoxYellow, kKitFontBold);
  // The name is put into the table's text at each draw, so names set after the box was raised
  // still appear.
  RenderDuelLine(*this, 120, text::FormatTextArgs(text::GetGlobalText(kDuelResultFirstText), {std::string(first_)}),
                 kDuelBoxWhite, kKitFontNormal);
  RenderDuelLine(*this, 135, text::FormatTextArgs(text::GetGlobalText(kDuelResultSecondText), {std::string(second_)}),
                 kDuelBoxWhite, kKitFontNormal);
  RenderDuelLine(*this, 151, text::GetGlobalText(kDuelResultClosingText), kDuelBoxWhite, kKitFontNormal);
  ok_.Render();
  KitDraw().DisableAlphaBlend();
  return true;
}

bool CDuelResultMsgBoxLayout::SetLayout() {
  CDuelResultMsgBox* box = GetMsgBox();
  if (box == nullptr) return false;
  box->AddCallback(DuelResultOnClick, kMsgBoxEventLeftClick);
  box->AddCallback(DuelResultOnClose, kDuelBoxEventAccept);
  box->AddCallback(DuelResultOnClose, kMsgBoxEventEscape);
  box->Create(205, 70, kDuelBoxWidth, kDuelBoxHeight, kDuelBoxDepth);
  // Half the button's width is written out here, 25 in the compact skin and 27 otherwise. In the
  // wider case the left edge is 205 + 115 - 27 = 293.
  const int left = box->X() + box->Width() / 2 - (IsCompactBoxSkin() ? 25 : 27);
  PlaceDuelButton(box->OkButton(), kMsgBoxPictureOk, left, DuelButtonTop(*box));
  return true;
}

// ---- The refusals ----------------------------------------------------------------------------

bool CDuelCreateErrorMsgBoxLayout::SetLayout() {
  CNewUICommonMessageBox* box = GetMsgBox();
  if (box == nullptr) return false;
  // A failed Initialize fails the whole layout, and the second line is not added.
  if (!box->Initialize(kCommonBoxOk, text::GetGlobalText(kDuelCreateErrorText), kDuelBoxWhite, 0, kDuelBoxDepth))
    return false;
  box->AddMsg(text::GetGlobalText(kDuelCreateErrorSecondText), kDuelBoxWhite, 0);
  return true;
}

bool CDuelWatchErrorMsgBoxLayout::SetLayout() {
  CNewUICommonMessageBox* box = GetMsgBox();
  if (box == nullptr) return false;
  if (!box->Initialize(kCommonBoxOk, text::GetGlobalText(kDuelWatchErrorTitleText), kDuelWatchTitleColour, 1,
                       kDuelBoxDepth))
    return false;
  // A line holding a single space separates the coloured title from the message.
  box->AddMsg(" ", kDuelBoxWhite, 0);
  box->AddMsg(text::GetGlobalText(kDuelWatchErrorText), kDuelBoxWhite, 0);
  return true;
}

// ---- Raising ---------------------------------------------------------------------------------

bool ShowDuelInviteBox() { return RaiseDuelLayout<CDuelMsgBoxLayout>(); }

// SetLayout takes no arguments, so the names can be set only once the box exists; until then they
// are empty. The pointer is checked along with the result because SetNames is called through it.
bool ShowDuelResultBox(const std::string& first, const std::string& second) {
  CDuelResultMsgBox* box = nullptr;
  if (!RaiseDuelLayout<CDuelResultMsgBoxLayout>(&box) || box == nullptr) return false;
  box->SetNames(first.c_str(), second.c_str());
  return true;
}

// The refusals carry no data of their own, so raising the layout is all there is to do.
bool ShowDuelCreateErrorBox() { return RaiseDuelLayout<CDuelCreateErrorMsgBoxLayout>(); }
bool ShowDuelWatchErrorBox() { return RaiseDuelLayout<CDuelWatchErrorMsgBoxLayout>(); }

}  // namespace qx::ui
