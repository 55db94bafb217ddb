#include "ui/MakeRenderMessageBox.h"

#include <memory>
#include <string>
#include <vector>

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "assets/ModelIdsBases.h"
#include "assets/ModelManager.h"
#include "audio/AudioService.h"
#include "ui/MessageBoxManager.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/LeftPressOrigin.h"

namespace qx::ui {

namespace {

constexpr int kMakeRenderClickSound = 25;
constexpr float kMakeRenderDepth = 3.0f;
constexpr int kMakeRenderTextHeight = 12;

// Where the left press the box saw began, and whether this frame's release
// ends it over the control it began on.
struct BoxPress {
  LeftPressOrigin origin;
  bool release = false;
};
BoxPress& Press() {
  static BoxPress press;
  return press;
}

bool InImage(const world::EditorImage& image, int x, int y) {
  return x >= image.x && x < image.x + image.width && y >= image.y && y < image.y + image.height;
}

// A release clicks a control of the panel (a button or an arrow) only when
// its press began over that control; elsewhere it clicks nothing.
bool ReleaseOnPressedControl(const world::EditorInput& input) {
  const std::vector<world::EditorImage> images = HostedRenderEffectEditor().Images(input);
  for (size_t i = 1; i < images.size(); ++i) {  // the first is the background
    const world::EditorImage& image = images[i];
    if (!InImage(image, input.mouseX, input.mouseY)) continue;
    return Press().origin.ReleasedIn(static_cast<float>(image.x), static_cast<float>(image.y),
                                     static_cast<float>(image.width), static_cast<float>(image.height));
  }
  return false;
}

// Item models follow the fixed models; the working record's type is the item's.
const assets::BMD* WorkingItemModel() {
  const int type = world::CGMRenderGroupMesh::GetInstance().WorkingRecord().Type;
  return type >= 0 ? assets::GetModel(assets::MODEL_ITEM + type) : nullptr;
}

}  // namespace

world::RenderEffectEditor& HostedRenderEffectEditor() {
  static world::RenderEffectEditor editor;
  return editor;
}

CNewUIMakeRenderMessageBox::CNewUIMakeRenderMessageBox() = default;

CNewUIMakeRenderMessageBox::~CNewUIMakeRenderMessageBox() { HostedRenderEffectEditor().Close(); }

world::EditorInput CNewUIMakeRenderMessageBox::CurrentInput() {
  world::EditorInput input;
  input.mouseX = static_cast<int>(client::PointerX);
  input.mouseY = static_cast<int>(client::PointerY);
  input.leftReleased = Press().release;
  input.leftHeld = IsKeyPress(kKeyLeftButton) || IsKeyRepeat(kKeyLeftButton);
  input.nowMs = client::GetClientElapsedMs();
  return input;
}

bool CNewUIMakeRenderMessageBox::Update() {
  BoxPress& press = Press();
  press.origin.Update();
  press.release = false;
  if (IsKeyRelease(kKeyLeftButton)) press.release = ReleaseOnPressedControl(CurrentInput());
  HostedRenderEffectEditor().UpdateEditor(CurrentInput(), WorkingItemModel());
  return true;
}

bool CNewUIMakeRenderMessageBox::Render() {
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTest(true);
  layer.SetColor(1, 1, 1, 1);
  RenderDimBackground(true);
  layer.EnableAlphaTest(true);
  const world::RenderEffectEditor& editor = HostedRenderEffectEditor();
  for (const world::EditorImage& image : editor.Images(CurrentInput()))
    RenderImageOffset(image.texture, static_cast<float>(image.x), static_cast<float>(image.y),
                      static_cast<float>(image.width), static_cast<float>(image.height), 0.0f,
                      static_cast<float>(image.sourceV));
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontNormal);
  text.SetBgColor(0);
  for (const world::EditorText& value : editor.ValueTexts(WorkingItemModel())) {
    text.SetTextColor(value.color);
    text.RenderText(editor.X() + value.x, editor.Y() + value.y, value.text.c_str(), value.width,
                    value.width > 0 ? kMakeRenderTextHeight : 0, value.width > 0 ? 3 : 1);
  }
  layer.DisableAlphaBlend();
  return true;
}

bool CNewUIMakeRenderMessageBoxLayout::SetLayout() {
  CNewUIMakeRenderMessageBox* box = GetMsgBox();
  if (box == nullptr) return false;
  const int screenWidth = static_cast<int>(client::GetScreenWidth());
  const int screenHeight = static_cast<int>(client::GetScreenHeight());
  box->Create(static_cast<float>(static_cast<int>((screenWidth - world::kEditorWidth) * 0.5)),
              static_cast<float>(static_cast<int>((screenHeight - kBottomBarHeight - world::kEditorHeight) * 0.5)),
              world::kEditorWidth, world::kEditorHeight, kMakeRenderDepth);
  box->AddCallback(MakeRenderBoxCloseCallback, kMsgBoxEventEscape);
  box->AddCallback(MakeRenderBoxCloseCallback, kMsgBoxEventKeyY);
  world::RenderEffectEditor& editor = HostedRenderEffectEditor();
  editor.Place(screenWidth, screenHeight);
  editor.Open();
  return true;
}

int MakeRenderBoxCloseCallback(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  audio::PlaySoundEffect(kMakeRenderClickSound);
  CNewUIMessageBoxMng::GetInstance().PostMsg(box, kMsgBoxEventClose);
  return kMsgBoxHandled;
}

bool RaiseMakeRenderMessageBox() {
  std::unique_ptr<CNewUIMakeRenderMessageBoxLayout> layout;
  return CreateMessageBox(layout);
}

}  // namespace qx::ui
