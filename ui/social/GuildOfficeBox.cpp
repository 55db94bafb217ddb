/*
 * Runs the box that gives a picked guild member one of two offices. A click is matched to a button
 * and posted as an event, and the handlers bound in the layout then change the choice, send the
 * request or close the box. The member comes from the shared guild selection, while the box keeps
 * the choice, the sentence lines and the buttons. A draw shows the lines left by the draw before
 * it and then builds them anew.
 */
#include "ui/social/GuildOfficeBox.h"

#include "audio/AudioService.h"
#include "net/requests/PartyGuildRequests.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/MessageBoxManager.h"
#include "ui/itemwindows/GemMixState.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/PanelFrames.h"
#include "ui/social/GuildSelection.h"

namespace qx::ui::social {

namespace {

constexpr int kGuildOfficeSound = 25;
constexpr int32_t kGuildOfficeButtonImage = 31335;
constexpr uint32_t kGuildOfficeOrange = 0xFF0080FFu;
constexpr uint8_t kGuildOfficeBold = 1;
// Appointing a member without an office, and changing a member's office.
constexpr uint8_t kGuildOfficeAppoint = 1, kGuildOfficeChange = 2;

struct GuildOfficeButtonRow {
  int left, top, width, caption;
  uint32_t event;
};
// The order must match the button indices in the header, because placing, clicking and drawing
// share one index. Left and top count from the box's corner: with the box at 205, 100 the first
// button lands at 262, 130.
constexpr GuildOfficeButtonRow kGuildOfficeButtons[4] = {
    {57, 30, 114, 1311, kGuildOfficeEventFirst},
    {57, 57, 114, 1312, kGuildOfficeEventSecond},
    {48, 127, 64, 228, kMsgBoxEventOk},
    {112, 127, 64, 1002, kMsgBoxEventCancel},
};

// The value for no member is 80, so it fails the upper bound; 79 is the last index that passes.
bool GuildOfficeMemberPicked() {
  const int index = GetGuildSelection().memberIndex;
  return index >= 0 && index < kGuildSelectionMembers;
}

// The box shares the gem mix's selection: leaving it clears that and closes the NPC window.
int GuildOfficeClose(CNewUIMessageBoxBase* box) {
  EndGemMix();
  audio::PlaySoundEffect(kGuildOfficeSound);
  CNewUIMessageBoxMng::GetInstance().PostMsg(box, kMsgBoxEventClose);
  return kMsgBoxHandled;
}

// Posts the event of the first button under the pointer instead of calling its handler, so the
// action runs through the callbacks bound in SetLayout. A click beside the buttons is passed on.
int GuildOfficeOnClick(CNewUIMessageBoxBase* base, const sprig::xstreambuf*) {
  auto* box = dynamic_cast<CGuild_ToPerson_Position*>(base);
  if (box == nullptr) return kMsgBoxGoOn;
  for (int i = 0; i < 4; ++i) {
    if (!box->Button(i).IsMouseIn()) continue;
    CNewUIMessageBoxMng::GetInstance().PostMsg(box, kGuildOfficeButtons[i].event);
    return kMsgBoxHandled;
  }
  return kMsgBoxGoOn;
}

// The callback signature has no room for the office, so each option button gets its own instance.
template <int kOffice>
int GuildOfficeChoose(CNewUIMessageBoxBase* base, const sprig::xstreambuf*) {
  if (auto* box = dynamic_cast<CGuild_ToPerson_Position*>(base)) box->ChooseOffice(kOffice);
  return kMsgBoxGoOn;
}

int GuildOfficeOnOk(CNewUIMessageBoxBase* base, const sprig::xstreambuf*) {
  auto* box = dynamic_cast<CGuild_ToPerson_Position*>(base);
  if (box == nullptr) return kMsgBoxGoOn;
  EndGemMix();
  if (GuildOfficeMemberPicked()) {
    // A position byte of 0 means the member holds no office yet. A member with byte 32 who is
    // given the first office is sent as request 2 with code 64.
    const uint8_t request = GetGuildSelection().memberStatus != 0 ? kGuildOfficeChange : kGuildOfficeAppoint;
    network::SendRequestGuildAssign(request, box->OfficeCode(), SelectedGuildMemberName().c_str());
    // Asked for after the assignment, so the request for the list follows the change it should
    // show.
    network::SendRequestGuildMemberList();
  }
  audio::PlaySoundEffect(kGuildOfficeSound);
  CNewUIMessageBoxMng::GetInstance().PostMsg(box, kMsgBoxEventClose);
  return kMsgBoxHandled;
}

int GuildOfficeOnCancel(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) { return GuildOfficeClose(box); }

}  // namespace

void CGuild_ToPerson_Position::AddMsg(const std::string& text, uint32_t color, uint8_t font) {
  lines_.push_back(MsgBoxTextLine{text, color, font});
}

// Needs the box's final position, so it must run after Create; moving the box later would leave
// the buttons behind until it runs again.
void CGuild_ToPerson_Position::SetButtonInfo() {
  const float height = IsCompactBoxSkin() ? 26.0f : 29.0f;
  for (int i = 0; i < 4; ++i) {
    const GuildOfficeButtonRow& row = kGuildOfficeButtons[i];
    CNewUIMessageBoxButton& button = buttons_[static_cast<size_t>(i)];
    button.SetInfo(kGuildOfficeButtonImage, static_cast<float>(X() + row.left), static_cast<float>(Y() + row.top),
                   static_cast<float>(row.width), height, 3, false);
    button.SetCaption(text::GetGlobalText(row.caption));
  }
}

bool CGuild_ToPerson_Position::Update() {
  for (CNewUIMessageBoxButton& button : buttons_) button.Update();
  return true;
}

void CGuild_ToPerson_Position::RenderTexts() {
  const int x = X(), w = Width();
  RenderMsgBoxLines(lines_, Y() + 97, [x, w](int width) { return x + w / 2 - width / 2; }, 1);
}

void CGuild_ToPerson_Position::RenderButtons() {
  // Without this the lines would pile up with every draw. It also empties the sentence when no
  // member is picked, and then no button is drawn either.
  lines_.clear();
  if (!GuildOfficeMemberPicked()) return;
  IKitDrawLayer& layer = KitDraw();
  const int officeTexts[2] = {1301, 1302};
  for (int office = 0; office < 2; ++office) {
    CNewUIMessageBoxButton& button = buttons_[static_cast<size_t>(office)];
    if (chosen_ != office) {
      button.Render();
      continue;
    }
    AddMsg(text::FormatTextArgs(text::GetGlobalText(1314),
                                {SelectedGuildMemberName(), text::GetGlobalText(officeTexts[office])}),
           kGuildOfficeOrange, kGuildOfficeBold);
    // The tint marks the chosen office. The colour stays set in the draw layer, so it goes back to
    // white before the next button.
    layer.SetColor(1, 1, 0.2f, 1);
    button.Render();
    layer.SetColor(1, 1, 1, 1);
  }
  buttons_[kGuildOfficeOkButton].Render();
  buttons_[kGuildOfficeCloseButton].Render();
  AddMsg(text::GetGlobalText(1315), kGuildOfficeOrange, kGuildOfficeBold);
}

bool CGuild_ToPerson_Position::Render() {
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTest(true);
  layer.SetColor(1, 1, 1, 1);
  RenderMsgBoxBackground(MsgBoxRect{X(), Y(), Width(), Height()}, 5);
  RenderTexts();
  RenderButtons();
  layer.DisableAlphaBlend();
  return true;
}

bool CGuild_ToPerson_PositionLayout::SetLayout() {
  CGuild_ToPerson_Position* box = GetMsgBox();
  if (box == nullptr) return false;
  box->AddCallback(GuildOfficeOnClick, kMsgBoxEventLeftClick);
  box->AddCallback(GuildOfficeChoose<0>, kGuildOfficeEventFirst);
  box->AddCallback(GuildOfficeChoose<1>, kGuildOfficeEventSecond);
  box->AddCallback(GuildOfficeOnOk, kMsgBoxEventOk);
  box->AddCallback(GuildOfficeOnCancel, kMsgBoxEventCancel);
  box->Create(205, 100, 230, 267, 3.0f);
  box->SetButtonInfo();
  return true;
}

}  // namespace qx::ui::social
