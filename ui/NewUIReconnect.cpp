/*
 * Draws the reconnect panel over the main scene while the shared reconnect session is running.
 * Update shows or hides the window from the session's state and then advances the session; Render
 * only reads the session's phase, remaining seconds and fill. A registered panel document gets the
 * first chance to draw, and the classic quads and texts are the fallback. RegisterReconnectWindow
 * must run before the window system can make this window or see that a reconnect is waiting.
 */
#include "ui/NewUIReconnect.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BitmapLoading.h"
#include "assets/GlobalBitmap.h"
#include "text/ScreenAnchors.h"
#include "text/TextArgFormat.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"

namespace qx::ui {

namespace {

constexpr const char* kReconnectPanelPath = "Interface\\SolsticeUI\\reconnect.tga";
constexpr int kReconnectAlignLeft = 1;
constexpr int kReconnectAlignCentre = 3;
constexpr int kReconnectStepCount = 4;

// Holds a borrowed pointer, null until one is set. The document must stay alive while it is
// registered.
IReconnectPanelDocument*& PanelDocumentSlot() {
  static IReconnectPanelDocument* document = nullptr;
  return document;
}

// Packs red into the lowest byte and alpha into the highest, each clamped to 0..255 so that no
// channel spills into its neighbour: (255, 210, 120) gives 0xFF78D2FF.
uint32_t ReconnectColour(int r, int g, int b, int a = 255) {
  const auto clamp = [](int v) { return static_cast<uint32_t>(std::clamp(v, 0, 255)); };
  return clamp(r) | clamp(g) << 8 | clamp(b) << 16 | clamp(a) << 24;
}

}  // namespace

// Has one text more than there are step labels: step 4 is the state after all four labels are
// done. A step out of range falls back to the first text.
const char* ReconnectStepText(int step) {
  static const char* const kTexts[] = {"Reconectando", "Entrando na conta", "Buscando personagens",
                                       "Carregando personagem", "Entrando no jogo"};
  return step >= 0 && step <= 4 ? kTexts[step] : kTexts[0];
}

const char* ReconnectStepLabel(int step) {
  static const char* const kLabels[] = {"Servidor", "Conta", "Personagens", "Jogo"};
  return step >= 0 && step < kReconnectStepCount ? kLabels[step] : "";
}

// Steps 0 and 1 still count as a lost connection; the title changes from step 2 on.
const char* ReconnectTitle(int step) { return step >= 2 ? "Reconectado ao servidor" : "Conexão perdida"; }

std::string ReconnectCountDownLine(int seconds) {
  return text::FormatTextArgs("Tentando por mais %d s", {seconds});
}

// Null brings back the classic drawing.
void SetReconnectPanelDocument(IReconnectPanelDocument* document) { PanelDocumentSlot() = document; }

// The manager's list does not own its windows, so the window takes itself out before its memory
// goes. The manager must therefore outlive it; without a successful Create there is nothing to
// undo.
CNewUIReconnect::~CNewUIReconnect() {
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
}

bool CNewUIReconnect::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kReconnectWindowId, this);
  x_ = x;
  y_ = y;
  Show(false);
  return true;
}

// With the feature off or outside the main scene, neither the visibility nor the session is
// touched.
bool CNewUIReconnect::Update() {
  ReconnectSession& session = GetReconnectSession();
  if (!ReconnectSession::FeatureOn() || !ReconnectSession::InMainScene()) return true;
  if (session.GetState() != kReconnectRunning) {
    Show(false);
    // Zero marks the animation as not started, so the next reconnect fades in from the beginning.
    animationStart_ = 0;
    return true;
  }
  Show(true);
  return session.Update();
}

// The position is carried over from the previous screen size by its distance to the centre
// anchors, on both axes.
void CNewUIReconnect::Rescale(double previousWidth, double previousHeight) {
  x_ = text::AnchorToScreen(static_cast<int>(previousWidth), x_, text::kAnchorCentreX);
  y_ = text::AnchorToScreen(static_cast<int>(previousHeight), y_, text::kAnchorCentreY);
}

bool CNewUIReconnect::Render() {
  const ReconnectSession& session = GetReconnectSession();
  const uint32_t now = client::GetClientTickCount();
  // When the document reports that it drew, nothing classic follows and the animation clock is
  // left alone.
  if (IReconnectPanelDocument* document = PanelDocumentSlot();
      document != nullptr && document->Draw(session.Phase(), session.SecondsLeft(now), session.Fill(now)))
    return true;
  if (animationStart_ == 0) animationStart_ = now == 0 ? 1 : now;
  const float t = static_cast<float>(now - animationStart_) / 1000.0f;
  // The fade-in takes a third of a second: at t = 0.2 the alpha is 0.6.
  const float a = std::min(1.0f, 3.0f * t);
  const float ox = static_cast<float>(x_ + 11);
  const float oy = static_cast<float>(y_ - 6);
  const float fill = session.Fill(now);
  const int step = ReconnectSession::StepOfPhase(session.Phase());

  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTest(false);
  draw.ColorRect(0, 0, client::GetScreenWidth(), client::GetScreenHeight(), 0.45f * a, 1, true);
  // The untextured overlay leaves texturing off: the state is set again for the panel.
  draw.EnableAlphaTest(false);

  // The load is tried once, so a missing texture does not cost a load attempt on every frame.
  if (!textureTried_) {
    textureTried_ = true;
    texturePresent_ = assets::LoadBitmap(kReconnectPanelPath, kReconnectPanelTexture, kKitFilterLinear,
                                         kKitWrapClampToEdge, false);
  }
  const assets::BitmapEntry* panel =
      texturePresent_ ? assets::CGlobalBitmap::GetInstance().FindTexture(kReconnectPanelTexture) : nullptr;
  // The sizes divide the texture coordinates below, so an empty bitmap takes the fallback, which
  // has no spinning marks and no bar.
  if (panel != nullptr && panel->Width > 0.0f && panel->Height > 0.0f) {
    const float tw = panel->Width;
    const float th = panel->Height;
    draw.SetColor(1, 1, 1, a);
    draw.Bitmap(kReconnectPanelTexture, ox, oy, 330, 76.5f, 0, 0, 440 / tw, 102 / th, true, true, 0);
    draw.EnableBlendAdditive();
    // Under additive blending the fade is multiplied into the colour, while alpha stays 1.
    draw.SetColor(0.35f * a, 0.65f * a, a, 1);
    draw.BitmapRotate(assets::BITMAP_MAGIC, ox + 34, oy + 52, 46, 46, 70.0f * t, 0, 0, 1, 1, true);
    const float p = 0.5f * std::sin(3.5f * t) + 0.5f;
    draw.SetColor((0.25f * p + 0.25f) * a, (0.3f * p + 0.45f) * a, (0.3f * p + 0.7f) * a, 1);
    draw.BitmapRotate(assets::BITMAP_MAGIC, ox + 34, oy + 52, 30, 30, -120.0f * t, 0, 0, 1, 1, true);
    draw.EnableAlphaTest(false);
    draw.SetColor(1, 1, 1, a);
    draw.Bitmap(kReconnectPanelTexture, ox + 27, oy + 79.5f, 276, 21, 0, 132 / th, 368 / tw, 28 / th, true, true, 0);
    // The fill is cropped, not squeezed: width and texture span shrink together, so a fill of 0.5
    // draws 135.75 units from 181 texels. A bar of one unit or less is skipped.
    if (271.5f * fill > 1.0f)
      draw.Bitmap(kReconnectPanelTexture, ox + 29.25f, oy + 81, 271.5f * fill, 18, 0, 108 / th, 362 * fill / tw,
                  24 / th, true, true, 0);
  } else {
    draw.SetColor(1, 1, 1, a);
    draw.Bitmap(assets::BITMAP_MESSAGE_WIN, ox, oy, 330, 76.5f, 0, 0, 1, 1, true, true, 0);
  }
  draw.SetColor(1, 1, 1, 1);

  IKitTextRenderer& text = KitText();
  const uint32_t savedText = text.GetTextColor();
  const uint32_t savedBg = text.GetBgColor();
  text.SetBgColor(0);
  text.SetFont(kKitFontBold);
  text.SetTextColor(ReconnectColour(255, 210, 120));
  text.RenderText(static_cast<int>(ox), static_cast<int>(oy + 11), ReconnectTitle(step), 330, 0, kReconnectAlignCentre);
  text.SetFont(kKitFontNormal);
  std::string stepLine = ReconnectStepText(step);
  // Adds 0 to 3 dots, one more every 0.4 seconds: at t = 1 there are two, and at 1.6 the cycle
  // restarts.
  stepLine.append(static_cast<size_t>(static_cast<int>(std::floor(2.5f * t)) % 4), '.');
  text.SetTextColor(ReconnectColour(255, 255, 255));
  text.RenderText(static_cast<int>(ox + 72), static_cast<int>(oy + 38), stepLine.c_str(), 0, 0, kReconnectAlignLeft);
  const float q = 0.5f * std::sin(4.0f * t) + 0.5f;
  // Text extents are divided by the UI scale to advance in UI units: 60 at a scale of 1.5 moves 40
  // units, plus a gap of 4. A scale that is not positive counts as 1.
  const float scale = client::UiScaleX > 0.0f ? client::UiScaleX : 1.0f;
  float lx = ox + 72;
  for (int i = 0; i < kReconnectStepCount; ++i) {
    // Finished steps are green, the current one pulses in blue and later ones are grey. At step 4
    // all the labels are green.
    const uint32_t colour = i < step    ? ReconnectColour(120, 220, 140)
                            : i == step ? ReconnectColour(static_cast<int>(80 * q + 120), static_cast<int>(50 * q + 190), 255)
                                        : ReconnectColour(115, 120, 130);
    text.SetTextColor(colour);
    text.RenderText(static_cast<int>(lx), static_cast<int>(oy + 56), ReconnectStepLabel(i), 0, 0, kReconnectAlignLeft);
    lx += static_cast<float>(text.GetTextExtentPoint(ReconnectStepLabel(i)).cx) / scale + 4;
    // No separator follows the last label.
    if (i + 1 == kReconnectStepCount) break;
    text.SetTextColor(ReconnectColour(90, 95, 105));
    text.RenderText(static_cast<int>(lx), static_cast<int>(oy + 56), ">", 0, 0, kReconnectAlignLeft);
    lx += static_cast<float>(text.GetTextExtentPoint(">").cx) / scale + 4;
  }
  text.SetTextColor(ReconnectColour(230, 240, 255));
  text.RenderText(static_cast<int>(ox), static_cast<int>(oy + 85), ReconnectCountDownLine(session.SecondsLeft(now)).c_str(),
                  330, 0, kReconnectAlignCentre);
  // The text renderer is shared, so the colours saved above are put back for whatever draws next.
  text.SetTextColor(savedText);
  text.SetBgColor(savedBg);
  draw.DisableAlphaBlend();
  return true;
}

void RegisterReconnectWindow() {
  // While a reconnect runs no window opens.
  GetWindowSystemHooks().reconnectWaiting = [] { return GetReconnectSession().GetState() == kReconnectRunning; };
  // The maker hands ownership to its caller and reports the result of Create through `created`;
  // the window is returned in either case.
  SetWindowMaker(kReconnectWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIReconnect>();
    created = window->Create(manager, text::CenterOnScreenXInt(kReconnectPanelWidth),
                             text::CenterAboveHudY(kReconnectPanelHeight));
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
}

}  // namespace qx::ui
