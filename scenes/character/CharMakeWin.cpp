/*
 * Runs the class choice, name entry and preview of character creation. Create builds the list of
 * offered classes from the feature bytes; a class's position in that list is also the index of its
 * button, while chosenClass_ holds a class index, not a position. Choosing another class goes
 * through RefreshClasses, which applies the locks, wraps the description and sets up the shared
 * preview character. RenderPreview poses that character on each draw, and SubmitCreate takes its
 * class and skin for the request. While the CharSelect panel is enabled, this window renders only
 * the preview.
 */
#include "scenes/character/CharMakeWin.h"

#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BitmapLoading.h"
#include "assets/GlobalBitmap.h"
#include "assets/ModelIdsBases.h"
#include "audio/AudioService.h"
#include "net/requests/CharacterRequests.h"
#include "platform/ClientLogWrite.h"
#include "platform/ServiceShortcuts.h"
#include "scenes/SceneCamera.h"
#include "scenes/UIMng.h"
#include "scenes/character/CharMakePreview.h"
#include "text/GlobalText.h"
#include "text/TextWrap.h"
#include "ui/BoxDocumentHost.h"
#include "ui/TextInputBox.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "world/Input.h"
#include "world/NameCharacterCheck.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterRelease.h"

namespace qx::scenes {

// This count and the flags below are read only in RefreshClasses, so a change reaches the buttons
// at the next refresh.
int SpecialClassCount = 0;
std::array<uint8_t, 4> ClassUnlockFlags{};

namespace {

constexpr int kCharMakeClickSound = 25;
constexpr int kCharMakeKeyEnter = 13;
constexpr int kCharMakeKeyEscape = 27;
constexpr int kCharMakeFilterNearest = 0x2600;
constexpr int kCharMakeWrapClamp = 0x812F;
constexpr int kCharMakeAlignLeft = 1;
constexpr int kCharMakeNameBoxInset = 78;
// The reading buffers hold one element more than this for the terminator.
constexpr int kCharMakeNameReadLimit = 255;
constexpr uint32_t kCharMakeWhite = 0xFFFFFFFFu;
constexpr uint32_t kCharMakeOrange = 0xFF00B4FFu;  // (255, 180, 0)
constexpr const char* kCharSelectPanel = "CharSelect";

// Held back by the special-class count, in the order the count releases them last to first.
constexpr int kSpecialClasses[3] = {4, 3, 6};
// The classes whose server flag is ClassUnlockFlags[i].
constexpr int kUnlockFlagClasses[4] = {3, 4, 5, 6};

constexpr float kPreviewCameraFieldOfView = 10.0f;
// Added to the preview's place by RenderPreview: the camera stands 500 units back along y, and the
// small field of view makes up for that distance.
constexpr float kPreviewCameraOffset[3] = {10.0f, -500.0f, 48.0f};
constexpr float kPreviewCameraAngles[3] = {-90.0f, 0.0f, 0.0f};

// Borrowed, not owned: the window never deletes it, and each use here allows for null.
ui::CUITextInputBox* g_nameBox = nullptr;

// Red goes into the lowest byte and alpha is always full, so (255, 180, 0) becomes 0xFF00B4FF, the
// same layout as the constants above.
constexpr uint32_t PackRgb(uint8_t r, uint8_t g, uint8_t b) {
  return 0xFF000000u | static_cast<uint32_t>(b) << 16 | static_cast<uint32_t>(g) << 8 | r;
}

// Normal, pressed, hover, disabled, then the same four when checked.
constexpr uint32_t kClassTextColors[8] = {
    PackRgb(226, 226, 226), PackRgb(226, 226, 226), PackRgb(255, 255, 255), PackRgb(119, 119, 119),
    PackRgb(226, 226, 226), PackRgb(226, 226, 226), PackRgb(255, 255, 255), PackRgb(119, 119, 119),
};

// Keeps the divisions below away from zero while the scale is not set.
float UiScale(float scale) { return scale > 0.01f ? scale : 1.0f; }
// Sprites are placed in window pixels, but the name box and the text renderer are given unscaled
// units. The result is truncated: 268 at scale 1.5 gives 178.
int ToUiUnitsX(float x) { return static_cast<int>(x / UiScale(client::UiScaleX)); }
int ToUiUnitsY(float y) { return static_cast<int>(y / UiScale(client::UiScaleY)); }

void BackRect(float x, float y, float w, float h, float r, float g, float b, float a) {
  ui::IKitDrawLayer& draw = ui::KitDraw();
  draw.SetColor(r, g, b, a);
  draw.ColorRect(x, y, w, h, 0.0f, 0, false);
}

std::u16string NameBoxWideText(const ui::CUITextInputBox& box) {
  char16_t buffer[kCharMakeNameReadLimit + 1] = {};
  box.GetTextW(buffer, kCharMakeNameReadLimit + 1);
  return std::u16string(buffer);
}

}  // namespace

void SetCharMakeNameBox(ui::CUITextInputBox* box) { g_nameBox = box; }
ui::CUITextInputBox* GetCharMakeNameBox() { return g_nameBox; }

bool CharSelectPanelShown() { return ui::BoxDocumentHost().IsPanelEnabled(kCharSelectPanel); }

CCharMakeWin::~CCharMakeWin() {
  classList_.clear();
  classPositions_.clear();
  for (CButton& button : classButtons_) button.ReleaseText();
}

// The order matters: the class list decides which buttons are made, and RefreshClasses at the end
// needs the list, the buttons and the statistics box. SetPosition also relies on the list, so it
// belongs after this call.
void CCharMakeWin::Create() {
  const world::CInput& input = world::CInput::GetInstance();
  CWin::Create(input.width, input.height, kWinVeil, false);
  inner_.Create(kCharMakeInnerWidth, kCharMakeInnerHeight, kWinNoBackground, false);
  nameField_.Create(346, 38, assets::BITMAP_LOG_IN);
  statsBox_.Create(108, kCharMakeStatsHeight, -1);
  descriptionBox_.Create(kCharMakeInnerWidth, 51, -1);
  for (CSprite* box : {&statsBox_, &descriptionBox_}) {
    box->SetAlpha(143);
    box->SetColor(0, 0, 0);
  }

  classList_.clear();
  classPositions_.clear();
  const client::ClientCustomData& custom = client::GetClientCustomData();
  // Feature bytes 0 to 14 say which classes are offered. With only bytes 0, 1 and 3 set, the list
  // is {0, 1, 3} and class 3 has position 2, so positions and class indices differ as soon as one
  // class is left out.
  for (int i = 0; i < kCharClassCount; ++i) {
    if (custom.FeatureByte(i) == 0) continue;
    classPositions_[i] = static_cast<int>(classList_.size());
    classList_.push_back(i);
  }

  // The character scene's art loads this picture too; one holder is enough.
  if (assets::CGlobalBitmap::GetInstance().FindTexture(kCharMakeButtonTexture) == nullptr)
    assets::LoadBitmap("Interface\\cha_bt.tga", kCharMakeButtonTexture, kCharMakeFilterNearest,
                                 kCharMakeWrapClamp);
  for (size_t p = 0; p < classList_.size(); ++p) {
    CButton& button = classButtons_[p];
    button.Create(108, 26, kCharMakeButtonTexture, 4, 2, 1, 0, 3, 3, 3, 0);
    // The backs are drawn by the window; the button draws only its text.
    button.SetAlpha(0);
    button.SetText(text::GetGlobalText(CharMakeClass(classList_[p]).nameText).c_str(), kClassTextColors);
    AddButton(&button);
  }
  okButton_.Create(54, 30, 31131, 3, 2, 1);
  cancelButton_.Create(54, 30, 31132, 3, 2, 1);
  AddButton(&okButton_);
  AddButton(&cancelButton_);

  if (g_nameBox != nullptr)
    g_nameBox->SetSize(ToUiUnitsX(static_cast<float>(346 - kCharMakeNameBoxInset)), g_nameBox->GetHeight());

  descriptionLines_ = {};
  descriptionLineCount_ = 0;
  chosenClass_ = 1;
  if (classList_.size() > 1) classButtons_[1].checked = 1;
  RefreshClasses();
}

// The button column is stacked upwards from the OK button's row. With 7 classes and 26 pixel
// buttons the total is 7 * 26 + 11 = 193, so the column starts at y + 132 and its last button ends
// at y + 325. The 11 pixels are a gap before the fifth button, and the statistics box sits 107
// above the column.
void CCharMakeWin::SetPosition(int x, int y) {
  inner_.SetPosition(x, y);
  const int bh = classList_.empty() ? 26 : static_cast<int>(classButtons_[0].BaseHeight());
  const int n = static_cast<int>(classList_.size());
  const int total = n * bh + (n > 3 ? 11 : 0);
  const int ys = y - total + 325;
  const int xs = x + 346;
  if (n <= 8) {
    statsBox_.SetPosition(xs, ys - 107);
    for (int p = 0; p < n; ++p)
      classButtons_[static_cast<size_t>(p)].SetPosition(xs, ys + p * bh + (p >= 4 ? 11 : 0));
  } else {
    // More than 8 buttons leave no room above them, so the statistics box takes the column's place
    // at its full height and the buttons move to its right, without the gap.
    statsBox_.SetPosition(xs, ys);
    statsBox_.SetSize(0, total, 2);
    const int columnX = xs + static_cast<int>(statsBox_.BaseWidth());
    for (int p = 0; p < n; ++p) classButtons_[static_cast<size_t>(p)].SetPosition(columnX, ys + p * bh);
  }
  okButton_.SetPosition(x + 346, y + 325);
  cancelButton_.SetPosition(x + 400, y + 325);
  nameField_.SetPosition(x, y + 317);
  // The name box follows the field's picture and has to be moved with it, in unscaled units.
  if (g_nameBox != nullptr)
    g_nameBox->SetPosition(ToUiUnitsX(nameField_.Left() + kCharMakeNameBoxInset), ToUiUnitsY(nameField_.Top() + 21));
  descriptionBox_.SetPosition(x, y + 355);
}

// More than a hit test: it also drives the name box's mouse handling, so the box reacts only while
// this is being called. A hidden window and the title area return before that.
bool CCharMakeWin::CursorInWin(int area) {
  if (!IsShown() || area == kWinAreaTitle) return false;
  if (g_nameBox != nullptr) {
    const world::CInput& input = world::CInput::GetInstance();
    // A press outside the name box gives the keyboard focus back to the main window. This is
    // skipped while the panel is shown.
    if (input.left.pressed != 0 && !CharSelectPanelShown() &&
        !g_nameBox->IsMouseOver(ToUiUnitsX(static_cast<float>(input.x)), ToUiUnitsY(static_cast<float>(input.y))))
      client::platform::FocusMainWindow();
    g_nameBox->DoMouseAction();
  }
  return CursorInWinBase(area);
}

// Hiding also empties the name box, so a typed name does not survive closing; showing sets its
// limits again and gives it the focus.
void CCharMakeWin::Show(bool show) {
  for (CSprite* sprite : {&nameField_, &statsBox_, &descriptionBox_}) sprite->Show(show);
  okButton_.Show(show);
  cancelButton_.Show(show);
  for (size_t p = 0; p < classList_.size(); ++p) classButtons_[p].Show(show);
  if (g_nameBox != nullptr) {
    if (!show) {
      g_nameBox->SetText("");
      g_nameBox->SetState(ui::kTextBoxStateHidden);
    } else {
      g_nameBox->SetState(ui::kTextBoxStateNormal);
      g_nameBox->SetBackColor(0, 0, 0, 0);
      g_nameBox->SetTextLimit(kNameMaxBytes);
      g_nameBox->SetByteLimit(kNameMaxBytes);
      g_nameBox->GiveFocus(false);
    }
  }
  CWin::Show(show);
  // Has to come last, because it hides again what the lines above and the base class have just
  // shown.
  if (CharSelectPanelShown()) {
    // The panel draws all of it; only the preview stays the window's.
    if (!background_.empty()) background_[0]->Show(false);
    for (CSprite* sprite : {&nameField_, &statsBox_, &descriptionBox_}) sprite->Show(false);
    okButton_.Show(false);
    cancelButton_.Show(false);
    for (size_t p = 0; p < classList_.size(); ++p) classButtons_[p].Show(false);
  }
}

void CCharMakeWin::PreRelease() {
  for (CSprite* sprite : {&nameField_, &statsBox_, &descriptionBox_}) sprite->ReleaseFrames();
  inner_.Release();
}

int CCharMakeWin::ClassPosition(int classIndex) const {
  const auto it = classPositions_.find(classIndex);
  return it != classPositions_.end() ? it->second : -1;
}

bool CCharMakeWin::IsClassButtonEnabled(int position) const {
  if (position < 0 || position >= static_cast<int>(classList_.size())) return false;
  return classButtons_[static_cast<size_t>(position)].enabled != 0;
}

std::string CCharMakeWin::DescriptionLine(int i) const {
  if (i < 0 || i >= descriptionLineCount_) return {};
  return descriptionLines_[static_cast<size_t>(i)].data();
}

// Brings everything that depends on the chosen class or the locks up to date. It starts by
// enabling all buttons, so a lock that has gone away is lifted without further work.
void CCharMakeWin::RefreshClasses() {
  for (size_t p = 0; p < classList_.size(); ++p) classButtons_[p].enabled = 1;
  auto disable = [this](int classIndex) {
    const int position = ClassPosition(classIndex);
    if (position >= 0) classButtons_[static_cast<size_t>(position)].enabled = 0;
  };
  // A count of 0 locks classes 4, 3 and 6, a count of 1 locks 4 and 3, a count of 2 locks only 4,
  // and 3 or more locks none. The second condition keeps a negative count inside the table.
  for (int i = 0; i < 3 - SpecialClassCount && i < 3; ++i) disable(kSpecialClasses[i]);
  // The flags can only lock further: class 3 needs both a count of at least 2 and its own flag.
  // Classes that are not offered have no position and are passed over.
  for (size_t i = 0; i < ClassUnlockFlags.size(); ++i)
    if (ClassUnlockFlags[i] == 0) disable(kUnlockFlagClasses[i]);
  // The command class needs room for a fifth row. With more than 8 classes the box keeps the
  // column height that SetPosition gave it.
  if (classList_.size() <= 8)
    statsBox_.SetSize(0, chosenClass_ == kCommandClass ? kCharMakeCommandStatsHeight : kCharMakeStatsHeight, 2);

  const std::string description = text::GetGlobalText(CharMakeClass(chosenClass_ % kCharClassCount).descriptionText);
  descriptionLines_ = {};
  descriptionLineCount_ = text::WrapTextLines(description.c_str(), descriptionLines_[0].data(),
                                              static_cast<int>(descriptionLines_.size()),
                                              static_cast<int>(descriptionLines_[0].size()));

  // Without a preview character the buttons and texts are already up to date, and only the model
  // is left out.
  world::CHARACTER* preview = world::PreviewCharacter;
  if (preview == nullptr) return;
  preview->Class = static_cast<uint8_t>(chosenClass_);
  world::SetupCharacter(*preview, assets::MODEL_FACE + chosenClass_, 0, 0, 0.0f);
  preview->Object.Kind = 0;
  world::SetObjectAction(preview->Object, 1, 0);
  // RenderPreview starts from this stored place on each draw.
  for (size_t i = 0; i < previewPlace_.size(); ++i) previewPlace_[i] = preview->Object.Position[i];
}

void CCharMakeWin::ResetForOpen(int mode) {
  if (mode == 0) RefreshClasses();
}

// Makes the buttons behave as a radio group. The position is not checked here, so callers must
// pass one that lies inside the class list.
void CCharMakeWin::CheckOnly(int position) {
  for (size_t p = 0; p < classList_.size(); ++p) classButtons_[p].checked = 0;
  classButtons_[static_cast<size_t>(position)].checked = 1;
}

// Chooses by list position, not class index, and ignores positions that are outside the list or
// locked. Choosing the current class again skips the sound and the refresh but still focuses the
// name box.
void CCharMakeWin::SelectClassButton(int position) {
  if (position < 0 || position >= static_cast<int>(classList_.size()) || !IsClassButtonEnabled(position)) return;
  CheckOnly(position);
  const int classIndex = classList_[static_cast<size_t>(position)];
  ::ClientLogWrite("> Creation class row %d chosen (class %d).\r\n", position + 1, classIndex);
  if (classIndex != chosenClass_) {
    audio::PlaySoundEffect(kCharMakeClickSound);
    chosenClass_ = classIndex;
    RefreshClasses();
  }
  FocusNameInput();
}

// The popup starts as the length message and changes as each check passes. Both refusals leave the
// window open with the typed name; only a sent request hides it.
void CCharMakeWin::SubmitCreate() {
  std::u16string wide;
  std::string narrow;
  if (g_nameBox != nullptr) {
    wide = NameBoxWideText(*g_nameBox);
    narrow = GetNameInputText();
  }
  int popup = kPopupNameLength;
  // The length limits apply to bytes of the narrow text, while the character check below reads the
  // wide text.
  const int bytes = static_cast<int>(narrow.size());
  if (bytes >= kNameMinBytes && bytes <= kNameMaxBytes) {
    popup = kPopupNameCharacter;
    if (!world::HasInvalidNameChar(wide)) {
      const world::CHARACTER* preview = world::PreviewCharacter;
      // The class and skin come from the preview, so the request matches the model on screen;
      // without one it sends the chosen class and skin 0.
      network::SendRequestCreateCharacter(narrow, preview != nullptr ? preview->Class : chosenClass_,
                                          preview != nullptr ? preview->Skin : 0);
      CUIMng::GetInstance().HideWin(this);
      popup = kPopupCreationSent;
    }
  }
  CUIMng::GetInstance().PopUpMsgWin(popup);
}

void CCharMakeWin::CancelCreate() {
  audio::PlaySoundEffect(kCharMakeClickSound);
  CUIMng::GetInstance().HideWin(this);
  ::ClientLogWrite("> Character creation closed.\r\n");
}

// Does nothing when the box already has the focus.
void CCharMakeWin::FocusNameInput() {
  if (g_nameBox != nullptr && !g_nameBox->HaveFocus()) g_nameBox->GiveFocus(false);
}

bool CCharMakeWin::IsNameInputFocused() const { return g_nameBox != nullptr && g_nameBox->HaveFocus(); }

std::string CCharMakeWin::GetNameInputText() const {
  if (g_nameBox == nullptr) return {};
  char buffer[kCharMakeNameReadLimit + 1] = {};
  g_nameBox->GetText(buffer, kCharMakeNameReadLimit + 1);
  return buffer;
}

// Handles at most one class click, then at most one of OK, cancel, Enter and Escape, in that
// order, and finally advances the preview. A negative time step skips all of it.
void CCharMakeWin::UpdateWhileActive(double dt) {
  if (dt < 0.0) return;
  for (size_t p = 0; p < classList_.size(); ++p) {
    if (classButtons_[p].clicked == 0) continue;
    CheckOnly(static_cast<int>(p));
    // Clicking the class that is already chosen must not restart the preview's animation, so the
    // refresh runs only on a change.
    if (classList_[p] != chosenClass_) {
      chosenClass_ = classList_[p];
      RefreshClasses();
      FocusNameInput();
    }
    break;
  }
  CUIMng& manager = CUIMng::GetInstance();
  if (okButton_.clicked != 0) {
    SubmitCreate();
  } else if (cancelButton_.clicked != 0) {
    // The keys count only while no text input has the focus, so Enter or Escape typed into a
    // focused box is not taken here as well.
    manager.HideWin(this);
  } else if (world::CInput::GetInstance().textInputFocus == 0) {
    if (ui::IsKeyPress(kCharMakeKeyEnter)) {
      audio::PlaySoundEffect(kCharMakeClickSound);
      SubmitCreate();
    } else if (ui::IsKeyPress(kCharMakeKeyEscape)) {
      audio::PlaySoundEffect(kCharMakeClickSound);
      manager.HideWin(this);
      manager.ClearEscapeParity();
    }
  }
  if (world::CHARACTER* preview = world::PreviewCharacter; preview != nullptr) {
    // RefreshClasses starts each class with action 1; once the animation call returns false, the
    // model goes over to action 0.
    if (!world::AnimateCharacterObject(*preview, preview->Object)) world::SetObjectAction(preview->Object, 0, 0);
  }
}

// Sets the light, place, camera, size and angles anew on each draw, then hands the character to
// the registered pass.
void CCharMakeWin::RenderPreview() {
  world::CHARACTER* preview = world::PreviewCharacter;
  if (preview == nullptr) return;
  world::OBJECT& object = preview->Object;
  for (float& light : object.Light) light = 1.0f;
  // The class offsets below are added to the position, so it must be reset first; otherwise class
  // 2 would move 4.8 further along x with every draw.
  for (size_t i = 0; i < previewPlace_.size(); ++i) object.Position[i] = previewPlace_[i];
  GetSceneCamera().fieldOfView = kPreviewCameraFieldOfView;
  // The camera is aimed before the offsets are applied, so they shift the model within the picture
  // instead of moving the camera along with it.
  PlaceSceneCamera(object.Position, kPreviewCameraOffset, kPreviewCameraAngles);

  PreviewViewport view{inner_.X(), inner_.Y(), kCharMakePreviewWidth, kCharMakePreviewHeight};
  ui::IBoxDocumentHost& host = ui::BoxDocumentHost();
  if (host.IsPanelEnabled(kCharSelectPanel)) {
    // The panel's cc_view element replaces the window's own rectangle only when it is found and
    // larger than 8 pixels each way, so a panel without a usable layout still gets a preview.
    PreviewViewport element;
    if (host.GetElementBox(kCharSelectPanel, "cc_view", element.x, element.y, element.width, element.height) &&
        element.width > 8 && element.height > 8)
      view = element;
  }

  PreviewPlacement placement;
  // The class byte is taken from the preview itself. For an unknown class the model keeps its
  // size, place and angles.
  if (PreviewPlacementOf(preview->Class, placement)) {
    object.Scale = placement.scale;
    object.Position[0] += placement.offsetX;
    object.Position[2] += placement.offsetZ;
    if (placement.setsAngles)
      for (size_t i = 0; i < 3; ++i) object.Angle[i] = placement.angles[i];
  }
  GetCharMakePreviewPass().Render(*preview, view);
}

// Draws each back as an outer rectangle with a second one inset by a pixel, which leaves a thin
// border. The button pictures have alpha 0, so these are the only backs to be seen.
void CCharMakeWin::RenderClassButtonBacks() {
  for (size_t p = 0; p < classList_.size(); ++p) {
    const CButton& button = classButtons_[p];
    if (!button.IsShown()) continue;
    const float x = button.Left();
    const float y = button.Top();
    const float w = button.Width();
    const float h = button.Height();
    // A checked button keeps its highlight even when it is locked, so only an unchecked one is
    // greyed.
    if (button.enabled == 0 && button.checked == 0) {
      BackRect(x, y, w, h, 0.3f, 0.3f, 0.3f, 0.7f);
      BackRect(x + 1, y + 1, w - 2, h - 2, 0.08f, 0.08f, 0.08f, 0.6f);
    } else if (button.checked != 0) {
      BackRect(x, y, w, h, 0.63f, 0.78f, 1.0f, 1.0f);
      // The inner area is split into a lighter upper and a darker lower half: a height of 26
      // leaves 24, so 12 each. The lower part takes whatever remains, so no gap opens at odd
      // heights.
      const float upper = (h - 2) / 2;
      BackRect(x + 1, y + 1, w - 2, upper, 0.35f, 0.62f, 1.0f, 1.0f);
      BackRect(x + 1, y + 1 + upper, w - 2, h - 2 - upper, 0.05f, 0.3f, 0.9f, 1.0f);
    } else if (button.CursorInButton()) {
      BackRect(x, y, w, h, 0.35f, 0.62f, 1.0f, 0.9f);
      BackRect(x + 1, y + 1, w - 2, h - 2, 0.08f, 0.13f, 0.24f, 0.9f);
    } else {
      BackRect(x, y, w, h, 1.0f, 0.8f, 0.1f, 0.35f);
      BackRect(x + 1, y + 1, w - 2, h - 2, 0.03f, 0.04f, 0.08f, 0.8f);
    }
  }
  ui::KitDraw().EnableAlphaTestWhite();
}

void CCharMakeWin::RenderTexts() {
  ui::IKitTextRenderer& text = ui::KitText();
  text.SetFont(ui::kKitFontFixed);
  text.SetBgColor(0);
  const CharMakeClassRow& row = CharMakeClass(chosenClass_);
  const bool command = chosenClass_ == kCommandClass;
  const float sx = statsBox_.Left();
  const float sy = statsBox_.Top();
  // Takes a y in window pixels and converts it itself; the value stands 54 pixels to the right of
  // its label.
  auto statRow = [&](float y, const char* value, const std::string& label) {
    text.SetTextColor(kCharMakeOrange);
    text.RenderText(ToUiUnitsX(sx + 76), ToUiUnitsY(y), value, 0, 0, kCharMakeAlignLeft);
    text.SetTextColor(kCharMakeWhite);
    text.RenderText(ToUiUnitsX(sx + 22), ToUiUnitsY(y), label.c_str(), 0, 0, kCharMakeAlignLeft);
  };
  // Rows start at 10, 27, 44 and 61 below the top of the box; the command row at 78 continues the
  // same 17 pixel step.
  for (int r = 0; r < 4; ++r)
    statRow(sy + static_cast<float>(17 * r + 10), row.stats[static_cast<size_t>(r)],
            text::GetGlobalText(kFirstStatLabelText + r));
  if (command) statRow(sy + 78, kCommandValue, text::GetGlobalText(kCommandLabelText));
  text.SetTextColor(kCharMakeWhite);
  for (int i = 0; i < descriptionLineCount_; ++i)
    text.RenderText(ToUiUnitsX(descriptionBox_.Left() + 10),
                    ToUiUnitsY(descriptionBox_.Top() + static_cast<float>(12 + 19 * i)),
                    descriptionLines_[static_cast<size_t>(i)].data(), 0, 0, kCharMakeAlignLeft);
  text.SetFont(ui::kKitFontNormal);
}

// The preview comes first, because it is needed with the panel too and the window's controls must
// lie over it. The backs go before the buttons, which would otherwise have their texts covered.
void CCharMakeWin::RenderControls() {
  RenderPreview();
  if (CharSelectPanelShown()) return;
  for (const CSprite* sprite : {&nameField_, &statsBox_, &descriptionBox_}) sprite->Render();
  RenderClassButtonBacks();
  RenderButtons();
  RenderTexts();
  if (g_nameBox != nullptr) g_nameBox->Render();
}

}  // namespace qx::scenes
