/*
 * Runs the guild creation dialog in three steps: an info page, an editor for the name and the 8 by
 * 8 mark, and a confirm page. UpdateMouseEvent chooses which buttons to check from step_, and
 * Render chooses the page from the same field. The mark is painted straight into the scratch
 * record of the guild mark table; CheckEntry adds the accepted name, and Confirm sends both from
 * there. Create has to run first, because it makes the name box, loads the images and registers
 * the window. StartCreating sends the creation-on answer and ClosingProcess the creation-off
 * answer.
 */
#include "ui/social/GuildMakeWindow.h"

#include <algorithm>
#include <cstring>
#include <cwctype>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "app/UiFonts.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BitmapLoading.h"
#include "audio/AudioService.h"
#include "net/requests/PartyGuildRequests.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "text/LanguageService.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/TextInputBox.h"
#include "ui/kit/GuildMarks.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/MessageBoxHelpers.h"
#include "ui/kit/PanelFrames.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/session/GuildMarkTexture.h"

namespace qx::ui::social {

namespace {

constexpr int32_t kMakeExitImage = 31378, kMakeWideButton = 31334, kMakeSmallButton = 31335, kMakeEditBox = 31442;
// kMakeNameBytes counts bytes after conversion to the code page, not characters, so a name of
// two-byte characters holds four of them.
constexpr int kMakeSound = 25, kMakeVkEscape = 27, kMakeNameBytes = 8, kMakeReadLength = 255;
constexpr int kMakeNameBoxHidden = 3;
constexpr uint8_t kMakeCreationOn = 1, kMakeCreationOff = 0, kMakeGuildKind = 0;
constexpr float kMakeFacingAngle = 112.5f;

struct MakeImage {
  int32_t index;
  const char* file;
};
// LoadImages and Release both walk this table, so an image added here is loaded and freed in step.
// Render and the buttons refer to the same indices by number, so a changed index must be changed
// there too.
constexpr MakeImage kMakeImages[] = {
    {31330, "Interface\\newui_msgbox_back.jpg"},      {31334, "Interface\\newui_btn_empty.tga"},
    {31335, "Interface\\newui_btn_empty_small.tga"},  {31361, "Interface\\newui_item_back01.tga"},
    {31363, "Interface\\newui_item_back02-L.tga"},    {31364, "Interface\\newui_item_back02-R.tga"},
    {31365, "Interface\\newui_item_back03.tga"},      {31378, "Interface\\newui_exit_00.tga"},
    {31442, "Interface\\newui_guildmakeeditbox.tga"},
};

// Holds the pointer GetGuildMakeWindow hands out: null until Create sets it, and null again once
// that window is released.
CNewUIGuildMakeWindow*& MakeWindowInstance() {
  static CNewUIGuildMakeWindow* instance = nullptr;
  return instance;
}

// Packs opaque colour with red in the lowest byte: MakeRgb(255, 176, 73) gives 0xFF49B0FF.
uint32_t MakeRgb(int r, int g, int b) {
  return 0xFF000000u | (static_cast<uint32_t>(b) << 16) | (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(r);
}
void MakeText(float x, float y, const std::string& text, int w, int alignment, uint32_t colour, int h = 0) {
  IKitTextRenderer& renderer = KitText();
  renderer.SetFont(kKitFontNormal);
  renderer.SetTextColor(colour);
  renderer.SetBgColor(0);
  renderer.RenderText(static_cast<int>(x), static_cast<int>(y), text.c_str(), w, h, alignment);
}
// Ends by setting the same alpha test state Render starts with, so images and text can follow a
// fill directly.
void MakeFill(float x, float y, float w, float h, float r, float g, float b, float a) {
  KitDraw().SetColor(r, g, b, a);
  KitDraw().ColorRect(x, y, w, h, 0.0f, 0, true);
  KitDraw().EnableAlphaTestWhite();
}
void MakeHide() {
  if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(kGuildMakeWindowId);
}
// The record shared by painting, checking, drawing and sending. Opening and closing the window
// leave its pixels as they are.
GuildMarkRecord& ScratchMark() { return GuildMarkTable()[kGuildMarkScratchRecord]; }
// The right and bottom edges are excluded, so neighbouring cells never both match: with 15-wide
// cells from x_ + 50, a pointer at x_ + 65 belongs to column 1 alone.
bool MakeMouseIn(float x, float y, float w, float h) {
  const float mx = client::PointerX, my = client::PointerY;
  return x <= mx && mx < x + w && y <= my && my < y + h;
}
// Accepts the CJK unified ideographs block whatever iswalnum says about it, since that answer
// depends on the C locale.
bool InGuildNameRange(char16_t c) { return c >= 0x4E00 && c <= 0x9FFF; }

}  // namespace

int& GuildMarkSelectedColour() {
  static int colour = 0;
  return colour;
}

// Converts one character at a time and stops before the one that would pass 8 bytes, so a
// multi-byte character is never cut in half. Three one-byte characters followed by three two-byte
// ones give 3 + 2 + 2 = 7 bytes; the last would make 9 and is dropped.
std::string FitGuildName(const std::u16string& name) {
  const auto* language = text::CLanguageService::Global();
  const int codePage = language != nullptr ? language->GetCodePage() : text::kDefaultCodePage;
  std::string out;
  for (char16_t c : name) {
    std::string one;
    text::CLanguageService::ToMultiByte(one, std::u16string_view(&c, 1), codePage);
    if (out.size() + one.size() > static_cast<size_t>(kMakeNameBytes)) break;
    out += one;
  }
  return out;
}

// Returns 0 for an acceptable entry, otherwise the index of the text to show. The first failed
// test wins: characters, then length, then mark. An empty name passes the character loop and is
// refused as too short.
int CheckGuildEntry(const std::u16string& name, const std::string& narrowName, const uint8_t* mark) {
  for (char16_t c : name)
    if (!std::iswalnum(static_cast<wint_t>(c)) && !InGuildNameRange(c)) return kGuildNameInvalidText;
  // The length is in bytes: "abc" is refused and "abcd" passes, as do two characters of two bytes
  // each.
  if (narrowName.size() <= 3) return kGuildNameShortText;
  // One pixel other than 0 is enough, since 0 stands for an empty cell.
  for (int i = 0; i < world::kGuildMarkPixels; ++i)
    if (mark[i] != 0) return 0;
  return kGuildMarkEmptyText;
}

CNewUIGuildMakeWindow* GetGuildMakeWindow() { return MakeWindowInstance(); }

CNewUIGuildMakeWindow::CNewUIGuildMakeWindow() = default;

CNewUIGuildMakeWindow::~CNewUIGuildMakeWindow() { Release(); }

// Undoes Create. Each part is guarded by its own state, so a second call changes nothing.
void CNewUIGuildMakeWindow::Release() {
  if (imagesLoaded_) {
    for (const MakeImage& image : kMakeImages) assets::DeleteBitmap(image.index, false);
    imagesLoaded_ = false;
  }
  if (manager_ != nullptr) {
    manager_->RemoveUIObj(this);
    manager_ = nullptr;
  }
  // The comparison keeps a window being destroyed from clearing the pointer after another window
  // has taken it over.
  if (MakeWindowInstance() == this) MakeWindowInstance() = nullptr;
}

// A null manager is refused before anything is loaded or registered. The name box is made before
// SetPos, which places it, and the window starts hidden.
bool CNewUIGuildMakeWindow::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  LoadImages();
  manager_ = manager;
  manager_->AddUIObj(kGuildMakeWindowId, this);
  MakeWindowInstance() = this;
  nameBox_ = std::make_unique<CUITextInputBox>();
  nameBox_->InitOnMainWindow(200, 14, kMakeNameBytes, 0);
  nameBox_->SetFont(client::UiFontNormal);
  nameBox_->SetTextColor(255, 255, 230, 210);
  nameBox_->SetBackColor(0, 0, 0, 25);
  nameBox_->SetState(0);
  buttons_[0].ChangeButtonImgState(true, kMakeWideButton, false, false, false, 0, 0, 0, 0);
  buttons_[0].SetSize(108, 29);
  for (size_t i = 1; i < buttons_.size(); ++i) {
    buttons_[i].ChangeButtonImgState(true, kMakeSmallButton, false, false, false, 0, 0, 0, 0);
    buttons_[i].SetSize(64, 29);
  }
  close_.ChangeButtonImgState(true, kMakeExitImage, false, false, false, 0, 0, 0, 0);
  close_.SetToolTipText(text::GetGlobalText(1002), true);
  SetPos(x, y);
  Show(false);
  return true;
}

void CNewUIGuildMakeWindow::LoadImages() {
  for (const MakeImage& image : kMakeImages)
    assets::LoadBitmap(image.file, image.index, kKitFilterLinear, kKitWrapClampToEdge, true, false);
  imagesLoaded_ = true;
}

void CNewUIGuildMakeWindow::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  if (nameBox_ != nullptr) nameBox_->SetPosition(x + 50, y + 66);
  close_.SetRect(static_cast<float>(x + 13), static_cast<float>(y + 392), 36, 29);
  PlaceButtons();
}

// Keeps the distance to the right edge of the screen and leaves the height alone: at x_ 450, going
// from width 640 to 800 gives 800 - (640 - 450) = 610.
void CNewUIGuildMakeWindow::Rescale(double oldWidth, double /*oldHeight*/) {
  SetPos(static_cast<int>(client::GetScreenWidth() - (oldWidth - x_)), y_);
}

void CNewUIGuildMakeWindow::PlaceButtons() {
  struct Place {
    int x, y, text;
  };
  // Buttons 1 and 3 share a place and a text, as do 2 and 4. They belong to the editor and the
  // confirm page, which are never drawn or checked together. The table needs an entry for each
  // button in buttons_.
  constexpr Place kPlaces[5] = {{41, 100, 1303}, {15, 379, 1306}, {110, 379, 1305}, {15, 379, 1306}, {110, 379, 1305}};
  for (size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i].SetPos(static_cast<float>(x_ + kPlaces[i].x), static_cast<float>(y_ + kPlaces[i].y));
    buttons_[i].SetName(text::GetGlobalText(kPlaces[i].text));
  }
}

void CNewUIGuildMakeWindow::OpeningProcess() {
  RecordWindowStep(kGuildMakeWindowId, true);
  ClientLogWrite("[GUILD] guild creation window opened\r\n");
  step_ = kGuildMakeStepInfo;
}

bool CNewUIGuildMakeWindow::ClosingProcess() {
  RecordWindowStep(kGuildMakeWindowId, false);
  step_ = kGuildMakeStepInfo;
  if (nameBox_ != nullptr) {
    nameBox_->SetState(kMakeNameBoxHidden);
    nameBox_->SetText("");
  }
  // Sent on each close, whichever step was showing, even if StartCreating never ran.
  network::SendRequestGuildMasterAnswer(kMakeCreationOff);
  return true;
}

void CNewUIGuildMakeWindow::StartCreating() {
  network::SendRequestGuildMasterAnswer(kMakeCreationOn);
  step_ = kGuildMakeStepEditor;
  if (nameBox_ != nullptr) {
    nameBox_->SetState(0);
    nameBox_->GiveFocus(false);
    nameBox_->SetText("");
  }
}

// Reads the entry twice: the wide text for the character test, the narrow text for the length in
// bytes. A refusal shows its message and leaves the editor and the typed name as they were;
// success stores the name and moves to the confirm page.
bool CNewUIGuildMakeWindow::CheckEntry() {
  char16_t wide[kMakeReadLength + 1] = {};
  char narrow[kMakeReadLength + 1] = {};
  if (nameBox_ != nullptr) {
    nameBox_->GetTextW(wide, kMakeReadLength + 1);
    nameBox_->GetText(narrow, kMakeReadLength + 1);
  }
  const std::u16string name(wide);
  GuildMarkRecord& record = ScratchMark();
  const int refusal = CheckGuildEntry(name, narrow, record.mark);
  if (refusal != 0) {
    CreateCommonMessageBox(text::GetGlobalText(refusal), 0xFFFFFFFFu);
    return false;
  }
  // The record holds 8 bytes and a terminator; a wide name is cut before it overruns.
  std::memset(record.guildName, 0, sizeof record.guildName);
  const std::string fitted = FitGuildName(name);
  // The copy brings no terminator; the zeros just written to the record end the name.
  std::memcpy(record.guildName, fitted.data(), std::min(fitted.size(), static_cast<size_t>(kMakeNameBytes)));
  // No null check is needed here: without a name box both buffers stay empty, so the length test
  // has already refused the entry.
  nameBox_->SetState(kMakeNameBoxHidden);
  nameBox_->SetText("");
  step_ = kGuildMakeStepConfirm;
  return true;
}

// Unlike StartCreating, this sends no answer. The painted mark is kept, but the name has to be
// typed again.
void CNewUIGuildMakeWindow::BackToEditor() {
  step_ = kGuildMakeStepEditor;
  if (nameBox_ != nullptr) {
    nameBox_->SetState(0);
    nameBox_->GiveFocus(false);
    nameBox_->SetText("");
  }
}

// Relies on CheckEntry having filled the record, which is the way to reach the confirm step. The
// window hides right after sending, without waiting for a reply.
void CNewUIGuildMakeWindow::Confirm() {
  const GuildMarkRecord& record = ScratchMark();
  uint8_t mark[network::kGuildMarkColours];
  // Copies as many bytes as the request's array holds, so kGuildMarkColours must not exceed the
  // size of record.mark.
  std::memcpy(mark, record.mark, sizeof mark);
  network::SendRequestGuildCreate(kMakeGuildKind, record.guildName, mark);
  MakeHide();
}

bool CNewUIGuildMakeWindow::UpdateKeyEvent() {
  if (!IsVisible()) return true;
  if (IsKeyPress(kMakeVkEscape)) {
    MakeHide();
    audio::PlaySoundEffect(kMakeSound);
    return false;
  }
  return true;
}

// Runs on each mouse update of the editor step, before its buttons are checked, and turns the hero
// to a fixed angle each time.
void CNewUIGuildMakeWindow::HandleEditor() {
  if (nameBox_ != nullptr) nameBox_->DoMouseAction();
  if (world::Hero != nullptr) world::Hero->Object.Angle[2] = kMakeFacingAngle;
  GuildMarkRecord& record = ScratchMark();
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) {
      if (!MakeMouseIn(static_cast<float>(x_ + 50 + 15 * c), static_cast<float>(y_ + 100 + 15 * r), 15, 15)) continue;
      // Tests the held state rather than a fresh press, so dragging paints a stroke. The cell at
      // x_ + 95, y_ + 130 is row 2, column 3, stored at index 19. With both buttons held the erase
      // below wins.
      if (client::LeftButtonDown != 0) record.mark[r * 8 + c] = static_cast<uint8_t>(GuildMarkSelectedColour());
      if (client::RightButtonDown != 0) record.mark[r * 8 + c] = 0;
    }
  }
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 8; ++c) {
      if (!MakeMouseIn(static_cast<float>(x_ + 15 + 20 * c), static_cast<float>(y_ + 260 + 20 * r), 20, 20)) continue;
      // A press on the cell chooses its colour; one dragged in from elsewhere does not.
      if (!IsKeyPress(kKeyLeftButton)) continue;
      // Uses up the press so that it isn't taken again by a later check.
      GetKeyStateTable()[kKeyLeftButton] = kKeyNone;
      audio::PlaySoundEffect(kMakeSound);
      // Gives 0 to 15 over the two rows: row 1, column 4 selects colour 12. Choosing 0 makes the
      // left button erase as well.
      GuildMarkSelectedColour() = 8 * r + c;
    }
  }
}

// Returns false when the mouse was used here or lies over the window, and true to let it pass on.
// The step is tested once per call, so a button that changes the step can't also trigger one on
// the next page.
bool CNewUIGuildMakeWindow::UpdateMouseEvent() {
  if (!IsVisible()) return true;
  // This small corner area closes the window in any step and is tested before the buttons.
  if (IsKeyPress(kKeyLeftButton) && CheckMouseIn(x_ + 169, y_ + 7, 13, 12)) {
    MakeHide();
    return false;
  }
  PlaceButtons();
  bool handled = false;
  if (step_ == kGuildMakeStepInfo) {
    if (buttons_[0].UpdateMouseEvent()) {
      StartCreating();
      handled = true;
    } else if (close_.UpdateMouseEvent()) {
      MakeHide();
      handled = true;
    }
  } else if (step_ == kGuildMakeStepEditor) {
    HandleEditor();
    if (buttons_[1].UpdateMouseEvent()) {
      step_ = kGuildMakeStepInfo;
      handled = true;
    } else if (buttons_[2].UpdateMouseEvent()) {
      // The result isn't needed: CheckEntry itself changes the step on success and shows the
      // message on refusal.
      CheckEntry();
      handled = true;
    }
  } else if (step_ == kGuildMakeStepConfirm) {
    if (buttons_[3].UpdateMouseEvent()) {
      BackToEditor();
      handled = true;
    } else if (buttons_[4].UpdateMouseEvent()) {
      Confirm();
      handled = true;
    }
  }
  if (handled) return false;
  if (CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kGuildMakeWindowWidth, kGuildMakeWindowHeight)) {
    // Uses up a press of this key over the window, even where no button lies.
    if (IsKeyPress(0x02)) GetKeyStateTable()[0x02] = kKeyNone;
    return false;
  }
  return true;
}

// ---- Drawing ---------------------------------------------------------------------------

void CNewUIGuildMakeWindow::RenderGuildMarkSwatch(int colour, float x, float y, float size) {
  // The grey border reaches one unit past each side, so a swatch of size 13 covers a full 15-unit
  // cell.
  MakeFill(x - 1, y - 1, size + 2, size + 2, 0.3f, 0.3f, 0.3f, 1.0f);
  if (colour == 0) {
    MakeFill(x, y, size, size, 0, 0, 0, 1.0f);
    MakeText(x, y + size / 2 - 5, "x", static_cast<int>(size), 3, MakeRgb(128, 128, 128));
    return;
  }
  uint8_t rgba[4];
  world::GuildMarkColour(colour, false, rgba);
  MakeFill(x, y, size, size, rgba[0] / 255.0f, rgba[1] / 255.0f, rgba[2] / 255.0f, 1.0f);
}

bool CNewUIGuildMakeWindow::Render() {
  if (!IsVisible()) return true;
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  KitDraw().EnableAlphaTestWhite();
  // The separate background images are the fallback for when RenderPanelFrame reports that it drew
  // no frame.
  if (!RenderPanelFrame(x, y, kGuildMakeWindowWidth, kGuildMakeWindowHeight)) {
    RenderImage(31330, x + 2, y + 28, 186, 391);
    RenderImage(31361, x, y, 190, 64);
    RenderImage(31363, x, y + 64, 21, 320);
    RenderImage(31364, x + 169, y + 64, 21, 320);
    RenderImage(31365, x, y + 384, 190, 45);
  }
  MakeText(x, y + GetPanelContentOffsetX(), text::GetGlobalText(180), kGuildMakeWindowWidth, 3, MakeRgb(255, 176, 73),
           21);
  if (step_ == kGuildMakeStepInfo) {
    MakeText(x, y + 50, text::GetGlobalText(181), kGuildMakeWindowWidth, 3, 0xFFFFFFFFu);
    buttons_[0].Render();
    close_.Render();
  } else if (step_ == kGuildMakeStepEditor) {
    RenderEditor();
  } else {
    RenderConfirm();
  }
  KitDraw().DisableAlphaBlend();
  return true;
}

// The swatches must stay aligned with the areas HandleEditor tests: size 13 from x + 51 with its
// border fills the mark cell from x + 50, and size 18 from x + 16 fills the 20-unit palette cell
// from x + 15.
void CNewUIGuildMakeWindow::RenderEditor() {
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  MakeText(x + 10, y + 66, text::GetGlobalText(182), 0, 1, MakeRgb(255, 176, 73));
  RenderImage(kMakeEditBox, x + 45, y + 60, 108, 23);
  if (nameBox_ != nullptr) nameBox_->Render();
  MakeFill(x + 45, y + 95, 130, 130, 0.03f, 0.03f, 0.03f, 0.67f);
  const GuildMarkRecord& record = ScratchMark();
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c) RenderGuildMarkSwatch(record.mark[r * 8 + c], x + 51 + 15 * c, y + 101 + 15 * r, 13);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 8; ++c) RenderGuildMarkSwatch(8 * r + c, x + 16 + 20 * c, y + 261 + 20 * r, 18);
  RenderGuildMarkSwatch(GuildMarkSelectedColour(), x + 16, y + 231, 23);
  MakeText(x + 50, y + 230, text::GetGlobalText(183), 0, 1, MakeRgb(230, 230, 230));
  MakeText(x + 50, y + 245, text::GetGlobalText(184), 0, 1, MakeRgb(230, 230, 230));
  buttons_[1].Render();
  buttons_[2].Render();
}

void CNewUIGuildMakeWindow::RenderConfirm() {
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  MakeFill(x + 72, y + 70, 53, 53, 0.03f, 0.03f, 0.03f, 0.67f);
  // Has to come before the draw below, which shows BITMAP_GUILD; building it each frame keeps the
  // preview equal to the scratch record.
  world::BuildGuildMarkTexture(kGuildMarkScratchRecord, false);
  KitDraw().Bitmap(assets::BITMAP_GUILD, x + 72, y + 74, 48, 48, 0, 0, 1, 1, true, true, 0.0f);
  const GuildMarkRecord& record = ScratchMark();
  MakeText(x, y + 140,
           text::GetGlobalText(182) + " : " + std::string(record.guildName, strnlen(record.guildName, kMakeNameBytes)),
           kGuildMakeWindowWidth, 3, MakeRgb(255, 176, 73));
  buttons_[3].Render();
  buttons_[4].Render();
}

}  // namespace qx::ui::social
