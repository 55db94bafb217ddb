/*
 * Runs two NPC boxes on posted events. A left click is tested against the buttons in order, the
 * hit button's event is posted to the box manager, and the callback registered for that event does
 * the work. The Elpis box remembers the chosen explanation in shownText_, which its Render reads
 * on each draw; the reset box holds no choice. Each layout registers its callbacks, creates the
 * box and only then places the buttons.
 */
#include "ui/npc/MixGuideStatResetBoxes.h"

#include <memory>
#include <string>

#include "assets/CharacterAttribute.h"
#include "audio/AudioService.h"
#include "net/requests/NpcTradeRequests.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "ui/ChatLine.h"
#include "ui/ChatLogWindow.h"
#include "ui/CommonMessageBox.h"
#include "ui/NewUISystem.h"
#include "ui/TextRowWrap.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"
#include "ui/mix/MixMenuMsgBoxes.h"
#include "ui/mix/NewUIMixInventory.h"
#include "world/items/MixRecipeMgr.h"

namespace qx::ui {

namespace {

constexpr int kGuideBoxSound = 25;
constexpr int kGuideBoxWidth = 230;
constexpr uint32_t kGuideWhite = 0xFFFFFFFFu;
constexpr uint32_t kElpisTextColour = 0xFF83B7DCu;  // 220, 183, 131
constexpr int kElpisTitle = 2206, kElpisIntro = 2074, kElpisFirstText = 2198, kElpisSecondText = 2199;
// First of three captions in a row: 2201, 2202 and 2203 for the three menu buttons.
constexpr int kElpisFirstCaption = 2201;
constexpr int kElpisTextRows = 7, kElpisRowBytes = 100, kElpisRowWidth = 170;
constexpr int kResetTitle = 1885, kResetText = 1886, kResetCaption = 1884, kResetRefusedText = 1883;
constexpr int kHeroEquipmentSlots = 22;

// Each extra row adds 15 units: the Elpis box with 12 rows is 117 + 180 = 297 high, the reset box
// with 7 is 222.
int GuideBoxHeight(int extraRows) { return 117 + 15 * extraRows; }

// The close without the click (the caller played it).
int CloseGuideBox(CNewUIMessageBoxBase* box) {
  CNewUIMessageBoxMng::GetInstance().PostMsg(box, kMsgBoxEventClose);
  return kMsgBoxHandled;
}

// The first button of the box under the mouse posts its event.
template <typename TBox, size_t kCount>
int GuideBoxClickTest(CNewUIMessageBoxBase* base, const std::array<uint32_t, kCount>& events) {
  // A box of another type is left alone and the click goes on to further handling.
  auto* box = dynamic_cast<TBox*>(base);
  if (box == nullptr) return kMsgBoxGoOn;
  // Button i answers with events[i], so the event array must keep the order in which SetButtonInfo
  // fills the buttons. Its length is taken from the array, not from the box, and must not exceed
  // the number of buttons.
  for (size_t i = 0; i < kCount; ++i) {
    if (!box->GetButton(static_cast<int>(i)).IsMouseIn()) continue;
    CNewUIMessageBoxMng::GetInstance().PostMsg(box, events[i]);
    return kMsgBoxHandled;
  }
  // A click beside the buttons is not consumed.
  return kMsgBoxGoOn;
}

// The event order matches buttons_: the two explanations, the mix, then the close button at index
// 3.
int ElpisOnClick(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  return GuideBoxClickTest<CElpisMsgBox>(
      box, std::array<uint32_t, 4>{kElpisEventFirstText, kElpisEventSecondText, kElpisEventOpenMix, kMsgBoxEventCancel});
}

// Stores its own event as the shown text and leaves the box open, so the player can switch between
// the explanations. Nothing sets the value back to 0, so the intro is seen again only in a new
// box.
template <uint32_t kEvent>
int ElpisShowText(CNewUIMessageBoxBase* base, const sprig::xstreambuf*) {
  if (auto* box = dynamic_cast<CElpisMsgBox*>(base)) box->SetShownText(kEvent);
  audio::PlaySoundEffect(kGuideBoxSound);
  return kMsgBoxHandled;
}

// Closes the box without the mix exit request that ElpisOnClose sends, since the mix window takes
// over from here.
int ElpisOpenMix(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload) {
  world::GetMixRecipeMgr().SetMixType(kElpisMixType);
  if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Show(kMixInventoryWindowId);
  return MsgBoxCloseCallback(box, payload);
}

int ElpisOnClose(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload) {
  network::SendRequestMixExit();
  return MsgBoxCloseCallback(box, payload);
}

int ResetPointOnClick(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  return GuideBoxClickTest<CResetCharacterPointMsgBox>(
      box, std::array<uint32_t, 2>{kResetPointEventReset, kMsgBoxEventCancel});
}

// The reset is refused while any of the hero's equipment slots holds an item.
int ResetPointOnReset(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  audio::PlaySoundEffect(kGuideBoxSound);
  const assets::CharacterAttribute* hero = assets::CharacterAttr;
  bool wearing = false;
  // Type -1 marks an empty slot, and the first filled one ends the loop. Without a hero the loop
  // never runs, so wearing implies a valid hero and the hero->name below needs no check of its
  // own.
  for (int slot = 0; hero != nullptr && slot < kHeroEquipmentSlots && !wearing; ++slot)
    wearing = hero->equipment[slot].Type != -1;
  if (wearing) {
    if (CNewUIChatLogWindow* log = GetChatLogWindow())
      log->AddText(hero->name, text::GetGlobalText(kResetRefusedText), TYPE_ERROR_MESSAGE, 0, nullptr);
  } else {
    network::SendRequestResetCharacterPoints();
    ClientLogWrite("[NPC] stat point reset asked\r\n");
  }
  // The box closes after a refusal as well as after a request.
  return CloseGuideBox(box);
}

// Takes the same row count that GuideBoxHeight used, so the drawn frame agrees with the created
// height. It leaves the bold font set, and whatever is drawn next inherits it.
void RenderGuideFrameAndTitle(const CNewUIMessageBoxBase& box, int extraRows, int title) {
  KitDraw().EnableAlphaTest(true);
  KitDraw().SetColor(1, 1, 1, 1);
  RenderMsgBoxBackground(MsgBoxRect{box.X(), box.Y(), box.Width(), box.Height()}, extraRows);
  KitText().SetFont(kKitFontBold);
  RenderTextWithColors(text::GetGlobalText(title).c_str(), box.X() + 10, box.Y() + 10, 210, 0, kGuideWhite, 0, 3);
}

}  // namespace

void CElpisMsgBox::SetButtonInfo() {
  // Places the buttons 145, 175 and 205 units down, with captions 2201 to 2203.
  for (int i = 0; i < 3; ++i)
    PlaceNpcMenuButton(buttons_[static_cast<size_t>(i)], *this, 145 + 30 * i, kElpisFirstCaption + i);
  PlaceNpcMenuCloseButton(buttons_[3], *this);
}

bool CElpisMsgBox::Update() {
  for (CNewUIMessageBoxButton& button : buttons_) button.Update();
  return true;
}

void CElpisMsgBox::RenderTexts() {
  // The title's bold font stays for the explanation.
  if (shownText_ == 0) {
    RenderTextWithColors(text::GetGlobalText(kElpisIntro).c_str(), X() + 10, Y() + 43, 210, 0, kElpisTextColour, 0, 3);
    return;
  }
  // Any value but the first event shows the second text; 0 has already returned above.
  const std::string& shown = text::GetGlobalText(shownText_ == kElpisEventFirstText ? kElpisFirstText : kElpisSecondText);
  // One flat buffer of 7 rows of 100 bytes. Row k starts at byte k * 100: the third row (k = 2) is
  // read from byte 200 and drawn at Y() + 79.
  std::array<char, kElpisTextRows * kElpisRowBytes> rows{};
  // One piece (no delimiter in a text), cut into rows of the width.
  const int count = WrapTextToRows(shown.c_str(), rows.data(), kElpisTextRows, kElpisRowBytes, kElpisRowWidth, false, '\0');
  // The second bound keeps the loop inside the buffer whatever count the wrap reports.
  for (int k = 0; k < count && k < kElpisTextRows; ++k)
    RenderTextWithColors(rows.data() + static_cast<size_t>(k) * kElpisRowBytes, X() + 30, Y() + 43 + 18 * k, 0, 0,
                         kElpisTextColour, 0, 1);
}

bool CElpisMsgBox::Render() {
  // The frame comes first, as it would otherwise paint over the texts and buttons.
  RenderGuideFrameAndTitle(*this, extraRows_, kElpisTitle);
  RenderTexts();
  for (CNewUIMessageBoxButton& button : buttons_) button.Render();
  KitDraw().DisableAlphaBlend();
  return true;
}

void CResetCharacterPointMsgBox::SetButtonInfo() {
  PlaceNpcMenuButton(buttons_[0], *this, 105, kResetCaption);
  PlaceNpcMenuCloseButton(buttons_[1], *this);
}

bool CResetCharacterPointMsgBox::Update() {
  for (CNewUIMessageBoxButton& button : buttons_) button.Update();
  return true;
}

bool CResetCharacterPointMsgBox::Render() {
  RenderGuideFrameAndTitle(*this, extraRows_, kResetTitle);
  // The title left the bold font set; without this line the explanation would be bold too.
  KitText().SetFont(kKitFontNormal);
  RenderTextWithColors(text::GetGlobalText(kResetText).c_str(), X() + 10, Y() + 53, 210, 0, kGuideWhite, 0, 3);
  for (CNewUIMessageBoxButton& button : buttons_) button.Render();
  KitDraw().DisableAlphaBlend();
  return true;
}

bool CElpisMsgBoxLayout::SetLayout() {
  CElpisMsgBox* box = GetMsgBox();
  if (box == nullptr) return false;
  box->AddCallback(ElpisOnClick, kMsgBoxEventLeftClick);
  box->AddCallback(ElpisShowText<kElpisEventFirstText>, kElpisEventFirstText);
  box->AddCallback(ElpisShowText<kElpisEventSecondText>, kElpisEventSecondText);
  box->AddCallback(ElpisOpenMix, kElpisEventOpenMix);
  // Closing has its own callback here because it must also tell the server that the talk is over;
  // the reset box gets by with the plain close.
  box->AddCallback(ElpisOnClose, kMsgBoxEventCancel);
  box->Create(205, 60, kGuideBoxWidth, GuideBoxHeight(box->ExtraRows()), 3.0f);
  // Must follow Create: the buttons are placed from the box, which has its position and size only
  // from then on.
  box->SetButtonInfo();
  return true;
}

bool CResetCharacterPointMsgBoxLayout::SetLayout() {
  CResetCharacterPointMsgBox* box = GetMsgBox();
  if (box == nullptr) return false;
  box->AddCallback(ResetPointOnClick, kMsgBoxEventLeftClick);
  box->AddCallback(ResetPointOnReset, kResetPointEventReset);
  box->AddCallback(MsgBoxCloseCallback, kMsgBoxEventCancel);
  // The same place and width as the Elpis box, but 222 high.
  box->Create(205, 60, kGuideBoxWidth, GuideBoxHeight(box->ExtraRows()), 3.0f);
  box->SetButtonInfo();
  return true;
}

bool RaiseElpisBox() {
  std::unique_ptr<CElpisMsgBoxLayout> layout;
  return CreateMessageBox(layout);
}

bool RaiseResetCharacterPointBox() {
  std::unique_ptr<CResetCharacterPointMsgBoxLayout> layout;
  return CreateMessageBox(layout);
}

}  // namespace qx::ui
