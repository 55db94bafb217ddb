/*
 * Works out how much of the window the world is drawn into and which strips are left over. The
 * client's settings, window size and scale are gathered into one plain input struct, and the
 * choice is made from that and a query for open windows, so the rules themselves read no global
 * state.
 */
#include "scenes/MainSceneGameView.h"

#include <algorithm>

#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "ui/NewUISystem.h"
#include "ui/WorldOverlayClearance.h"

namespace qx::scenes {

namespace {

bool WideLook(int look) { return look == 3 || look == 4 || look == 6; }

}  // namespace

bool HudLeavesWholeWindow(int hudFlag, int hudLook, int secondHudLook, int windowPixelWidth) {
  // A window 1023 pixels wide keeps the whole view whatever the HUD; from 1024 on the flag and
  // looks decide.
  return (hudFlag == 0 && !WideLook(hudLook)) || windowPixelWidth <= 1023 || WideLook(secondHudLook);
}

GameViewRect ChooseGameView(const GameViewInputs& in, const ui::WindowOpenQuery& open) {
  if (in.cameraDetached || HudLeavesWholeWindow(in.hudFlag, in.hudLook, in.secondHudLook, in.windowPixelWidth))
    return {in.windowWidth, in.windowHeight};
  return {ui::GameViewRightFor(open, in.screenWidth), static_cast<int>(in.screenHeight) - kHudBottomStrip};
}

namespace {

GameViewInputs ClientGameViewInputs(bool cameraDetached) {
  const client::ClientCustomData& data = client::GetClientCustomData();
  GameViewInputs in;
  in.cameraDetached = cameraDetached;
  in.hudFlag = data.FeatureByte(15);
  in.hudLook = data.FeatureByte(16);
  in.secondHudLook = kNoSecondHudLook;
  in.windowPixelWidth = static_cast<int>(client::WindowPixelWidth);
  // The scale turns pixels into interface units: 1280 pixels at scale 2 give 640. A scale not yet
  // above zero would break the division, so a fixed size is used.
  in.windowWidth = client::UiScaleX > 0 ? static_cast<int>(client::WindowPixelWidth / client::UiScaleX) : 640;
  in.windowHeight = client::UiScaleY > 0 ? static_cast<int>(client::WindowPixelHeight / client::UiScaleY) : 480;
  in.screenWidth = client::GetScreenWidth();
  in.screenHeight = client::GetScreenHeight();
  return in;
}

bool OpenInWindowSystem(unsigned id) {
  const ui::CNewUISystem* system = ui::CNewUISystem::GetInstance();
  // Without a window system every window counts as closed.
  return system != nullptr && system->IsVisible(id);
}

}  // namespace

GameViewRect MainGameView(bool cameraDetached) {
  return ChooseGameView(ClientGameViewInputs(cameraDetached), OpenInWindowSystem);
}

std::vector<text::LayoutRect> AreasOutsideGameView(const GameViewRect& view, int windowWidth, int windowHeight) {
  std::vector<text::LayoutRect> areas;
  const int width = std::clamp(view.width, 0, windowWidth), height = std::clamp(view.height, 0, windowHeight);
  if (width < windowWidth) areas.push_back({width, 0, windowWidth - width, windowHeight});
  // Stops at the view's width so the strips do not overlap: a 450 x 432 view in a 640 x 480 window
  // leaves 190 x 480 on the right and 450 x 48 below.
  if (height < windowHeight) areas.push_back({0, height, width, windowHeight - height});
  return areas;
}

void NoteAreasOutsideGameView(bool cameraDetached) {
  const GameViewInputs in = ClientGameViewInputs(cameraDetached);
  for (const text::LayoutRect& area :
       AreasOutsideGameView(ChooseGameView(in, OpenInWindowSystem), in.windowWidth, in.windowHeight))
    ui::NoteInterfaceArea("outside the world's view", area);
}

}  // namespace qx::scenes
