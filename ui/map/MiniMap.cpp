/*
 * Draws the world map in two forms through one drawing path: a full navigation view while the
 * window is visible and a compact rectangle otherwise. Create registers the window and loads its
 * pictures, LoadNaviMap swaps in the image and markers of the current world, and Render draws
 * nothing until an image is there. DrawMap first settles the layout, the zoom and whether another
 * window covers the pointer, since the marker, icon and character steps read these from members.
 * Those steps leave label positions and the hovered name behind, from which the labels and the
 * tooltip are made. The hero's arrow goes over the finished map, and the help box over that.
 */
#include "ui/map/MiniMap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "app/DataFileHelpers.h"
#include "app/InputState.h"
#include "app/Preferences.h"
#include "assets/BitmapLoading.h"
#include "assets/GameDataTables.h"
#include "assets/GlobalBitmap.h"
#include "audio/AudioService.h"
#include "graphics/AlphaShadeState.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/ScissorBox.h"
#include "platform/ClientLogWrite.h"
#include "platform/DataFileSystem.h"
#include "text/LayoutCheck.h"
#include "ui/FadedMapGrid.h"
#include "ui/InterfaceNames.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/UIWindowPlacement.h"
#include "ui/hud/ItemEnduranceInfo.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/map/MiniMapDocuments.h"
#include "ui/map/MiniMapLabels.h"
#include "ui/map/MiniMapNeighbours.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterNeighbours.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/MapManager.h"

namespace qx::ui::map {

namespace {

// Not an owner: Create sets it as its last step, so GetMiniMap gives null until then, and Release
// clears it.
CNewUIMiniMap* g_miniMap = nullptr;

constexpr int32_t kFrameAtlas = 32448, kSpot = 32454, kIconAtlas = 32455, kLegend = 32456;
// Release deletes the indices from kMapImageTexture up to this one, so a picture added with a
// higher index must raise it.
constexpr int32_t kLastTexture = 32456;
// Not in kPictures: this window neither loads nor deletes the arrow's texture.
constexpr int32_t kHeroArrow = 31661;
constexpr uint32_t kSpotRefreshMs = 9999;
constexpr int kEscape = 0x1B, kTab = 0x09;

struct PictureFile {
  int32_t index;
  const char* file;
  // Handed to LoadBitmap as it is. The icon atlas alone has false; DrawIcon falls back to plain
  // spots when that texture is absent.
  bool check;
};
constexpr PictureFile kPictures[] = {
    {32448, "Interface\\HUD\\minimap_frame.tga", true},      {32449, "Interface\\mini_map_ui_line.jpg", true},
    {32450, "Interface\\mini_map_ui_cha.tga", true},         {32451, "Interface\\mini_map_ui_portal.tga", true},
    {32452, "Interface\\mini_map_ui_npc.tga", true},         {32453, "Interface\\mini_map_ui_cancel.tga", true},
    {32454, "Interface\\HUD\\minimap_spot.tga", true},       {32455, "Interface\\NaviMap\\navimap_npcs.tga", false},
    {32456, "Interface\\NaviMap\\navimap_legend.tga", true},
};

// An entry without a GL texture counts as missing too, so the callers can choose their fallback
// drawing.
bool TexturePresent(int32_t index) {
  const assets::BitmapEntry* entry = assets::CGlobalBitmap::GetInstance().FindTexture(index);
  return entry != nullptr && entry->GlTexture != 0;
}

float WindowW() { return static_cast<float>(client::WindowPixelWidth); }
float WindowH() { return static_cast<float>(client::WindowPixelHeight); }
// A scale of zero or less becomes 1, because the label and help box code divides by it.
float UiScaleX() { return client::UiScaleX > 0 ? client::UiScaleX : 1.0f; }
float UiScaleY() { return client::UiScaleY > 0 ? client::UiScaleY : 1.0f; }

// Feeds the vignette grid to the compatibility layer as triangles.
class CompatGridSink final : public IFadedMapVertexSink {
 public:
  explicit CompatGridSink(bool quarterTurn) : quarterTurn_(quarterTurn) {}
  void Vertex(float x, float y, float s, float t, float alpha) override {
    // Colour and texture coordinate are current state that the vertex call picks up, so both have
    // to be set before it.
    client::graphics::CompatColor4f(1, 1, 1, alpha);
    // Turns the picture by swapping the axes: the corner (0, 0) samples (0, 1), and (1, 0) samples
    // (0, 0).
    if (quarterTurn_)
      client::graphics::CompatTexCoord2f(t, 1 - s);
    else
      client::graphics::CompatTexCoord2f(s, t);
    client::graphics::CompatVertex2f(x, y);
  }

 private:
  bool quarterTurn_;
};

// Either of the bits 0x08 and 0x20 is enough.
bool IsAdministrator(const world::CHARACTER& hero) { return (hero.CtlCode & 0x28) != 0; }

}  // namespace

CNewUIMiniMap* GetMiniMap() { return g_miniMap; }

CNewUIMiniMap::CNewUIMiniMap() {
  Enable(true);
  Show(false);
  // The window is hidden at this point, so this gives the compact layout; a null hero is allowed.
  UpdateLayout();
}

// An earlier explicit Release does no harm: it has reset the flag and the manager pointer that
// guard its steps.
CNewUIMiniMap::~CNewUIMiniMap() { Release(); }

// Fails only for a null manager, before anything has changed. The position arguments are ignored,
// as the place comes from SetCompactRect or from the window size.
bool CNewUIMiniMap::Create(CNewUIObjManager* manager, int /*x*/, int /*y*/) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kMiniMapWindowId, this);
  for (const PictureFile& p : kPictures)
    assets::LoadBitmap(p.file, p.index, kKitFilterLinear, kKitWrapClampToEdge, p.check, false);
  texturesLoaded_ = true;
  ZoomBy(3.0f);
  Show(false);
  g_miniMap = this;
  return true;
}

void CNewUIMiniMap::Release() {
  if (texturesLoaded_) {
    // The range includes the world's map image, which LoadNaviMap loads and kPictures does not
    // list.
    for (int32_t index = kMapImageTexture; index <= kLastTexture; ++index) assets::DeleteBitmap(index, false);
    texturesLoaded_ = false;
  }
  Path().clear();
  if (manager_ != nullptr) {
    manager_->RemoveUIObj(this);
    manager_ = nullptr;
  }
  // Another instance may have registered itself since, and its pointer must survive this one's
  // release.
  if (g_miniMap == this) g_miniMap = nullptr;
}

void CNewUIMiniMap::LoadNaviMap(const std::string& worldFolder) {
  // Markers of the world just left must not show on the new one. Clearing the request state as
  // well lets the next refresh ask at once instead of waiting out the interval.
  MiniMapNeighbours().ResetSpotMarkers();
  lastSpotRequestMs_ = 0;
  spotRequested_ = false;
  char image[96];
  // File numbers start at 1: world 0 uses Navimap01 and world 9 uses Navimap10. The existence test
  // names the .ozt file under Data, while the load below passes a .tga name without that folder,
  // so both formats must keep the same number.
  std::snprintf(image, sizeof image, "Data\\Interface\\HUD\\NaviMap\\Navimap%02d.ozt", world::CurrentWorld() + 1);
  const bool present = client::data::DataFileExists(image);
  if (CNewUISystem* system = CNewUISystem::GetInstance()) {
    // The lookup by id returns a general window, and the cast gives null if it is of another type.
    // The strip is folded in whether or not the new world has a map.
    if (auto* box = dynamic_cast<hud::CNewUIItemEnduranceInfo*>(system->GetWindow(hud::kItemEnduranceWindowId)))
      box->SetStripExpanded(false);
  }
  // Done before the presence test, so a world without a map does not keep the previous world's
  // image loaded.
  assets::DeleteBitmap(kMapImageTexture, false);
  if (!present) {
    mapLoaded_ = false;
    return;
  }
  std::snprintf(image, sizeof image, "Interface\\HUD\\NaviMap\\Navimap%02d.tga", world::CurrentWorld() + 1);
  assets::LoadBitmap(image, kMapImageTexture, kKitFilterLinear, kKitWrapClampToEdge, true, false);
  mapLoaded_ = true;
  // Emptied ahead of the early returns below, so a missing file or key leaves a map without
  // markers and not one with the last world's.
  markers_.clear();
  const std::string path = MiniMapMarkerPath(client::g_Preferences.LanguageCode, worldFolder);
  std::string bytes;
  if (!client::ReadDataFileText(path, bytes)) return;
  uint32_t key = 0;
  if (!LoadMiniMapMarkerKey(key)) {
    ClientLogWrite("[MINIMAP] %s: no checksum key in the deployment file\r\n", path.c_str());
    return;
  }
  // A damaged marker file only costs the markers; the map still shows.
  if (!ReadMiniMapMarkers(bytes, key, markers_)) ClientLogWrite("%s - Arquivo corrompido.\r\n", path.c_str());
}

void CNewUIMiniMap::OnShow() { RefreshSpotMarkers(false); }

// Asks for the spot markers at most once per interval. A refused request does not move the time
// stamp, so the next call tries again.
void CNewUIMiniMap::RefreshSpotMarkers(bool /*force*/) {
  const uint32_t now = client::GetClientTickCount();
  // The unsigned difference stays right when the tick counter wraps: from 0xFFFFFF00 to 0x00000100
  // it is 512 ms. The separate flag is needed because 0 is also a possible tick value.
  if (spotRequested_ && now - lastSpotRequestMs_ <= kSpotRefreshMs) return;
  if (MiniMapNeighbours().RequestSpotMarkers()) {
    lastSpotRequestMs_ = now;
    spotRequested_ = true;
  }
}

bool CNewUIMiniMap::Update() {
  // Runs on each update while the map is open; the interval in RefreshSpotMarkers keeps this from
  // becoming a stream of requests.
  if (IsVisible()) RefreshSpotMarkers(false);
  return true;
}

// Returns false only when Escape or Tab has just closed the map.
bool CNewUIMiniMap::UpdateKeyEvent() {
  if (!IsVisible()) return true;
  if (IsKeyPress(kEscape) || IsKeyPress(kTab)) {
    if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(kMiniMapWindowId);
    // Hides the window even when there is no UI system to do it.
    Show(false);
    audio::PlaySoundEffect(25);
    return false;
  }
  return true;
}

// The map:: prefix is needed: inside the class the method of the same name hides the free
// function.
void CNewUIMiniMap::ZoomBy(float step) { map::ZoomBy(zoom_, step); }

// Takes interface units, not pixels, and takes effect at the next UpdateLayout: x = 10 at a scale
// of 1.5 becomes pixel 15.
void CNewUIMiniMap::SetCompactRect(int x, int y, int w, int h) {
  compactX_ = x;
  compactY_ = y;
  compactW_ = w;
  compactH_ = h;
}

// Rebuilds view_ in window pixels for the form in use. Everything that converts between world, map
// and screen reads it, so it has to run before any drawing.
void CNewUIMiniMap::UpdateLayout() {
  const bool navigation = IsVisible();
  if (navigation) {
    view_ = NavigationRect(WindowW(), WindowH());
    view_.scale = NavigationScale(WindowW(), WindowH(), zoom_);
  } else {
    view_ = MapView{};
    view_.x = static_cast<float>(compactX_) * UiScaleX();
    view_.y = static_cast<float>(compactY_) * UiScaleY();
    view_.w = static_cast<float>(compactW_) * UiScaleX();
    view_.h = static_cast<float>(compactH_) * UiScaleY();
    view_.scale = zoom_;
  }
  // Set after the branches, since both of them replace the whole of view_.
  view_.navigation = navigation;
  // Without a hero the position stays as the fresh view had it.
  if (world::Hero != nullptr) {
    view_.heroX = world::Hero->Object.Position[0];
    view_.heroY = world::Hero->Object.Position[1];
  }
}

// Takes the pixel offset from the view's centre, not a window position. DrawHelpBox uses the cell
// only when this returns true.
bool CNewUIMiniMap::ScreenToCell(float dx, float dy, int& cellX, int& cellY) const {
  return map::ScreenToCell(view_, dx, dy, cellX, cellY);
}

bool CNewUIMiniMap::Render() {
  if (!mapLoaded_) return true;
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTest(true);
  DrawMap(true);
  // Has to follow DrawMap, which sets the view_ and pointerCovered_ it reads.
  DrawHelpBox();
  draw.DisableAlphaBlend();
  return true;
}

INewUIBase* CNewUIMiniMap::WindowOverPointer() const {
  return UIWindowDrawnOverPoint(client::PointerX, client::PointerY, const_cast<CNewUIMiniMap*>(this));
}

bool CNewUIMiniMap::PointerOnWindowOver() const { return WindowOverPointer() != nullptr; }

// The first name noted in a frame wins, so the drawing order is the priority: markers, then spot
// icons, gates and characters. The hit area is a square in pixels with its edges included: a
// middle of 100 and a half of 13 catch 87 to 113.
void CNewUIMiniMap::NoteHover(float x, float y, float half, const char* text) {
  if (!hoverText_.empty() || text == nullptr || *text == 0) return;
  const float mx = client::PointerPixelX, my = client::PointerPixelY;
  if (std::fabs(mx - x) <= half && std::fabs(my - y) <= half) {
    // Under a window drawn over the map the name is not the map's to show.
    if (pointerCovered_) {
      if (coveredHover_.empty()) coveredHover_ = text;
      return;
    }
    hoverText_ = text;
    hoverX_ = x;
    hoverY_ = y;
    hoverHalf_ = half;
  }
}

void CNewUIMiniMap::NoteCoveredHover(INewUIBase* over) {
  // Said once each time what the window hides under the pointer changes.
  std::string said;
  if (over != nullptr && !coveredHover_.empty()) {
    // -1 stands for the window's id when this map has no manager.
    const int id = manager_ != nullptr ? manager_->IdOf(over) : -1;
    said = GetLayoutPanelName(id) + "/" + coveredHover_;
    if (said != coveredSaid_)
      ClientLogWrite("[MINIMAP] the pointer at %d,%d is the %s's: the map names nothing under it (%s)\r\n",
                     static_cast<int>(client::PointerPixelX), static_cast<int>(client::PointerPixelY),
                     GetLayoutPanelName(id).c_str(), coveredHover_.c_str());
  }
  // Stored even when empty, so a name that is uncovered and then hidden again is logged again.
  coveredSaid_ = said;
}

void CNewUIMiniMap::UpdateHudDocument() {
  MiniMapHudValues hud;
  hud.zoom = zoom_;
  if (world::Hero != nullptr) {
    // A cell is 100 world units wide: position 12550 lies in cell 125.
    hud.cellX = static_cast<int>(world::Hero->Object.Position[0] / 100.0f);
    hud.cellY = static_cast<int>(world::Hero->Object.Position[1] / 100.0f);
  }
  hud.viewX = static_cast<int>(view_.x);
  hud.viewY = static_cast<int>(view_.y);
  hud.viewHeight = static_cast<int>(view_.h);
  const float mx = client::PointerPixelX, my = client::PointerPixelY;
  // Tested against the truncated integers the document receives, so both agree on the edges; the
  // right and lower edges are outside.
  hud.mouseOver = !pointerCovered_ && mx >= static_cast<float>(hud.viewX) &&
                  mx < static_cast<float>(hud.viewX + static_cast<int>(view_.w)) &&
                  my >= static_cast<float>(hud.viewY) && my < static_cast<float>(hud.viewY + hud.viewHeight);
  if (world::Hero != nullptr) MiniMapDocuments().UpdateHud(hud);
}

// Called with no hover too, passing null, so that the document learns the name is gone. A false
// result makes DrawMap draw the name itself.
bool CNewUIMiniMap::UpdateTooltipDocument() {
  const MiniMapHoverValues hover{hoverText_, hoverX_, hoverY_, hoverHalf_};
  return MiniMapDocuments().UpdateTooltip(hoverText_.empty() ? nullptr : &hover);
}

void CNewUIMiniMap::DrawMap(bool drawLabels) {
  UpdateLayout();
  StepZoom(zoom_, client::GetClientTickCount());
  // UpdateLayout took the scale from the zoom before StepZoom ran, so it is worked out again here.
  view_.scale = view_.navigation ? NavigationScale(WindowW(), WindowH(), zoom_) : zoom_;
  // Must be empty before the first marker is drawn, because NoteHover keeps what it already has.
  hoverText_.clear();
  coveredHover_.clear();
  INewUIBase* over = WindowOverPointer();
  pointerCovered_ = over != nullptr;
  IKitDrawLayer& draw = KitDraw();
  // Whatever was queued before the map is drawn now, while the caller's scissor and alpha state
  // still hold.
  draw.Flush();
  const client::graphics::ScissorBox savedScissor = client::graphics::GetScissorBox();
  client::graphics::ScissorBox box;
  box.enabled = true;
  box.x = static_cast<int>(view_.x);
  // The scissor box counts from the bottom of the window: in a height of 768, a view at y = 100
  // with a height of 200 starts at 468.
  box.y = static_cast<int>(WindowH() - (view_.y + view_.h));
  box.width = static_cast<int>(view_.w);
  box.height = static_cast<int>(view_.h);
  client::graphics::SetScissorBox(box);
  // The map's names run off its view as it pans.
  const text::LayoutScrolledViewScope scrolled;
  const client::graphics::AlphaShadeState savedAlpha = client::graphics::GetAlphaShadeState();
  if (view_.navigation) {
    client::graphics::AlphaShadeState state = savedAlpha;
    state.alphaTest = true;
    state.alphaFunction = client::graphics::kAlphaGreater;
    // Low enough for the faint outer parts of the fading map to pass the alpha test.
    state.alphaReference = 0.001f;
    state.shadeModel = client::graphics::kShadeSmooth;
    client::graphics::SetAlphaShadeState(state);
  } else {
    // Pixel coordinates go with false as the last argument; DrawHelpBox passes interface units
    // with true.
    draw.ColorRect(view_.x, view_.y, view_.w, view_.h, 0.25f, 1, false);
  }
  DrawMapImage();
  for (size_t i = 0; i < markers_.size(); ++i)
    DrawMarker(static_cast<int>(i), static_cast<float>(markers_[i].x), static_cast<float>(markers_[i].y),
               markers_[i].kind, &markers_[i].name);
  DrawIcons();
  if (view_.navigation) DrawCharacters();
  // Slot -1 marks a path point: it records no label position and is drawn even where spot icons
  // replace the markers.
  for (const auto& point : Path())
    DrawMarker(-1, static_cast<float>(point.first), static_cast<float>(point.second), 8, nullptr);
  IKitTextRenderer& text = KitText();
  if (drawLabels) {
    // Each name over its marker, under it or beside it when an earlier name,
    // another marker or the hero's arrow (drawn over the map last) is there,
    // or where the least of it is covered when all of them are.
    std::vector<size_t> shown;
    std::vector<MapLabelPlace> places;
    std::vector<MapLabelBlock> blocked;
    // Half of the 26 pixels DrawMarker uses, so the blocked square matches the drawn marker.
    const float markerHalf = 13 * ZoomFactor(zoom_);
    for (size_t i = 0; i < markers_.size() && i < kMarkerRecords; ++i) {
      // The hovered name is left out because the tooltip shows it. The label arrays hold
      // kMarkerRecords entries, which bounds the loop.
      if (markers_[i].name == hoverText_ || MapFade(view_, labelX_[i], labelY_[i]) <= 0.01f) continue;
      const KitTextExtent size = text.GetTextExtentPoint(markers_[i].name.c_str());
      // The marker's middle, 25 pixels under the top of the name over it.
      const float markerY = labelY_[i] + 25;
      // The last field is the index this marker's own label is about to get in places, so it has
      // to be read before shown grows. The hero's block below has no label and leaves it out.
      blocked.push_back({labelX_[i] - markerHalf, markerY - markerHalf, labelX_[i] + markerHalf, markerY + markerHalf,
                         static_cast<int>(shown.size())});
      // Keeps the way back to the marker, as skipped ones shift the numbering: with markers 0 and
      // 2 shown, spots[1] belongs to marker 2.
      shown.push_back(i);
      // The label's background reaches a unit past the text on either side.
      places.push_back({labelX_[i], labelY_[i], markerY + markerHalf + 1, static_cast<float>(size.cx) + 2 * UiScaleX(),
                        static_cast<float>(size.cy), markerY - static_cast<float>(size.cy) / 2,
                        markerHalf + 2 * UiScaleX()});
    }
    if (world::Hero != nullptr) {
      const float arrowHalf = HeroArrowSize() / 2;
      blocked.push_back({view_.CentreX() - arrowHalf, view_.CentreY() - arrowHalf, view_.CentreX() + arrowHalf,
                         view_.CentreY() + arrowHalf});
    }
    const std::vector<MapLabelSpot> spots = PlaceMapLabels(places, blocked);
    for (size_t k = 0; k < shown.size(); ++k) {
      const size_t i = shown[k];
      // The fade is taken again at the chosen place, which may lie nearer the edge than the
      // marker's first label position.
      const float f = MapFade(view_, spots[k].centreX, spots[k].top);
      if (f <= 0.01f) continue;
      // The text fades from 255 and its background from 125: a fade of 0.5 gives 127 and 62.
      const int a = static_cast<int>(f * 255), bg = static_cast<int>(f * 125);
      RenderTextWithColors(markers_[i].name.c_str(), static_cast<int>(spots[k].centreX / UiScaleX()),
                           static_cast<int>(spots[k].top / UiScaleY()), 0, 0,
                           static_cast<uint32_t>(a) << 24 | 0x00FFFFFFu, static_cast<uint32_t>(bg) << 24, 8);
    }
    // Puts the text colours back to full white on the usual background after the faded labels.
    text.SetTextColor(0xFFFFFFFFu);
    text.SetBgColor(125u << 24);
  }
  // Waits until everything that can note a hover has been drawn.
  NoteCoveredHover(over);
  if (overlayRequest_ && !view_.navigation) UpdateHudDocument();
  if (!UpdateTooltipDocument() && !hoverText_.empty()) {
    text.SetFont(kKitFontNormal);
    const int height = std::max(1, text.GetTextExtentPoint(hoverText_.c_str()).cy);
    // Leaves 4 pixels between name and marker: a middle of 300, a half of 13 and a height of 12
    // put the top at 271.
    const float top = hoverY_ - hoverHalf_ - static_cast<float>(height) - 4;
    RenderTextWithColors(hoverText_.c_str(), static_cast<int>(hoverX_ / UiScaleX()), static_cast<int>(top / UiScaleY()),
                         0, 0, 0xFFFFFFFFu, 180u << 24, 8);
  }
  // The queued drawing must go out before the states are restored, or it would lose the map's
  // clipping.
  draw.Flush();
  client::graphics::SetAlphaShadeState(savedAlpha);
  client::graphics::SetScissorBox(savedScissor.enabled ? savedScissor : client::graphics::ScissorBox{});
  // Drawn after the scissor is restored, so the view's box does not clip it, and it covers the map
  // and its names.
  DrawHeroArrow();
}

// Spans the image with two edge vectors from the map position of world point (0, 0): the columns
// of the turn matrix times the side length. At a scale of 2 the side is 1024 pixels.
void CNewUIMiniMap::DrawMapImage() {
  const MapTurn& r = MiniMapTurn();
  const MapPoint origin = WorldToMap(view_, 0, 0);
  const float side = 512 * view_.scale;
  const float ax = r.r00 * side, ay = r.r10 * side, bx = r.r01 * side, by = r.r11 * side;
  const bool quarterTurn = world::CurrentWorld() == 132;
  // The kit's queue and the compatibility layer draw separately, so each is flushed to keep the
  // image above the backdrop and under the markers.
  KitDraw().Flush();
  client::graphics::CompatSetTexture2D(true);
  client::graphics::CompatSetTexture(kMapImageTexture);
  client::graphics::CompatBegin(client::graphics::kCompatTriangles);
  CompatGridSink sink(quarterTurn);
  if (view_.navigation) {
    EmitFadedMapGrid(origin.x, origin.y, ax, ay, bx, by, view_.x, view_.y, view_.w, view_.h, sink);
  } else {
    // One quad over the whole grid, as two triangles.
    const float corners[4][4] = {{0, 0, 0, 0}, {bx, by, 0, 1}, {ax + bx, ay + by, 1, 1}, {ax, ay, 1, 0}};
    // Two triangles that share the diagonal from corner 0 to corner 2, at full alpha since the
    // compact view has no vignette.
    for (int i : {0, 1, 2, 0, 2, 3})
      sink.Vertex(origin.x + corners[i][0], origin.y + corners[i][1], corners[i][2], corners[i][3], 1);
  }
  client::graphics::CompatEnd();
  client::graphics::CompatFlush();
}

void CNewUIMiniMap::DrawMarker(int slot, float cellX, float cellY, int kind, const std::string* name) {
  const MapPoint p = WorldToMap(view_, cellX * 100, cellY * 100);
  const float fade = MapFade(view_, p.x, p.y);
  // Recorded before the return below, so a marker replaced by spot icons still gets its label.
  // Markers beyond kMarkerRecords are drawn without one.
  if (slot >= 0 && name != nullptr && static_cast<size_t>(slot) < kMarkerRecords) {
    labelX_[slot] = p.x;
    labelY_[slot] = p.y - 25;
  }
  if (slot >= 0 && TexturePresent(kIconAtlas) && MiniMapNeighbours().SpotMarkerWorld() == world::CurrentWorld())
    return;
  // Wraps any kind into 0 to 8: kind 1 gives 0, kind 0 gives 8, kind 10 gives 0 again and kind -3
  // gives 5.
  const int c = ((kind - 1) % 9 + 9) % 9;
  // The markers stand two to a row: kind 8 is cell 7, at u = 0.5 and v = 0.375.
  const float u = static_cast<float>(c % 2) * 0.5f, v = static_cast<float>(c / 2) * 0.125f;
  const float size = 26 * ZoomFactor(zoom_);
  IKitDrawLayer& draw = KitDraw();
  draw.SetColor(1, 1, 1, fade);
  draw.BitmapRotate(kFrameAtlas, p.x, p.y, size, size, 0, u, v, 0.5f, 0.125f, false);
  if (name != nullptr) NoteHover(p.x, p.y, size / 2, name->c_str());
}

void CNewUIMiniMap::DrawSpot(float x, float y, float size, float r, float g, float b, float fade, const char* hover) {
  IKitDrawLayer& draw = KitDraw();
  if (TexturePresent(kSpot)) {
    draw.SetColor(r, g, b, fade * 0.95f);
    draw.BitmapRotate(kSpot, x, y, size, size, 0, 0, 0, 1, 1, false);
  } else {
    draw.SetColor(r, g, b, fade * 0.9f);
    // ColorRect wants the upper left corner where BitmapRotate takes the middle, hence the half
    // size taken off.
    draw.ColorRect(x - size / 2, y - size / 2, size, size, 0, 0, false);
  }
  NoteHover(x, y, size / 2, hover);
}

// The colour is used only for the spot drawn when the icon atlas is absent; atlas icons keep their
// own colours.
void CNewUIMiniMap::DrawIcon(float x, float y, float base, int icon, float r, float g, float b, const char* hover) {
  const float fade = MapFade(view_, x, y);
  if (fade <= 0.01f) return;
  if (!TexturePresent(kIconAtlas)) {
    DrawSpot(x, y, base, r, g, b, fade, hover);
    return;
  }
  // Icon 2 is wider than the others, 44 texels to 32: a base of 20 gives a height of 24 and a
  // width of 33.
  const float size = 1.2f * base, k = icon == 2 ? 44.0f / 32.0f : 1.0f;
  // The atlas has eight columns of 64 texels in 512 by 256. Starting half a texel in and spanning
  // one texel less keeps linear filtering from picking up texels outside the icon. Icon 10 is
  // column 2, row 1.
  const float u = (static_cast<float>(icon % 8) * 64 + 0.5f) / 512, v = (static_cast<float>(icon / 8) * 64 + 0.5f) / 256;
  IKitDrawLayer& draw = KitDraw();
  draw.SetColor(1, 1, 1, fade);
  draw.BitmapRotate(kIconAtlas, x, y, k * size, size, 0, u, v, (32 * k - 1) / 512, 31.0f / 256, false);
  NoteHover(x, y, size / 2, hover);
}

void CNewUIMiniMap::DrawIcons() {
  const float base = std::max(1.0f, std::min(UiScaleX(), UiScaleY())) * 15.4f * ZoomFactor(zoom_);
  // The view is widened by one base size, so an icon that is partly over the edge is still drawn
  // and clipped.
  const auto inside = [&](const MapPoint& p) {
    return p.x >= view_.x - base && p.x <= view_.x + view_.w + base && p.y >= view_.y - base &&
           p.y <= view_.y + view_.h + base;
  };
  IMiniMapNeighbours& n = MiniMapNeighbours();
  const int world = world::CurrentWorld();
  // The markers may still belong to another world, and then none are shown.
  if (n.SpotMarkerWorld() == world) {
    for (const SpotMarker& s : n.SpotMarkers()) {
      if (s.kind == 1 && s.monsterType >= 100 && s.monsterType <= 110) continue;
      const MapPoint p = WorldToMap(view_, s.x * 100, s.y * 100);
      if (!inside(p)) continue;
      const char* name = world::CharacterNeighbours().MonsterName(s.monsterType);
      if (s.kind == 1)
        DrawIcon(p.x, p.y, base, NpcIconOf(s.monsterType), 1.0f, 0.82f, 0.15f, name);
      else
        DrawIcon(p.x, p.y, base, 2, 0.1f, 0.95f, 1.0f, name);
    }
  }
  const std::vector<assets::GateRecord>& gates = assets::GateTable();
  for (const assets::GateRecord& gate : gates) {
    if (gate.Kind != 1 || gate.World != world) continue;
    // The icon stands in the middle of the gate's area: X1 = 120 and X2 = 125 give 122.5.
    const float gx = (static_cast<float>(gate.X1) + static_cast<float>(gate.X2)) / 2;
    const float gy = (static_cast<float>(gate.Y1) + static_cast<float>(gate.Y2)) / 2;
    const MapPoint p = WorldToMap(view_, gx * 100, gy * 100);
    if (!inside(p)) continue;
    std::string name;
    // Target indexes the same table and is checked against its size before the destination's world
    // is looked up. An unusable target still gets an icon, without a name.
    if (gate.Target < 1024 && gate.Target < gates.size()) name = world::GetMapManager().GetWorldName(gates[gate.Target].World);
    DrawIcon(p.x, p.y, base, 6, 0.2f, 1.0f, 0.35f, name.empty() ? nullptr : name.c_str());
  }
}

void CNewUIMiniMap::DrawCharacters() {
  // Three quarters of the base size in DrawIcons, so characters look smaller than icons.
  const float m = std::max(1.0f, std::min(UiScaleX(), UiScaleY())) * 11.55f * ZoomFactor(zoom_);
  for (int i = 0; i < world::kMaxCharacters; ++i) {
    world::CHARACTER* c = world::GetCharacter(i);
    // The hero is left out here because DrawHeroArrow shows him.
    if (c == nullptr || c == world::Hero || c->Object.Live == 0) continue;
    float r = 0, g = 0, b = 0;
    if (c->Object.Kind == 1)
      r = 0.35f, g = 0.7f, b = 1.0f;
    else if (c->Object.Kind == 2)
      r = 1.0f, g = 0.3f, b = 0.3f;
    else
      continue;
    const MapPoint p = WorldToMap(view_, c->Object.Position[0], c->Object.Position[1]);
    if (p.x < view_.x - m || p.x > view_.x + view_.w + m || p.y < view_.y - m || p.y > view_.y + view_.h + m) continue;
    // DrawSpot does no visibility test of its own, so the faded ones are dropped here.
    const float fade = MapFade(view_, p.x, p.y);
    if (fade <= 0.01f) continue;
    DrawSpot(p.x, p.y, m, r, g, b, fade, c->Name[0] != 0 ? c->Name : nullptr);
  }
}

// Shared by the label placement and the drawing, so the room kept free matches the arrow.
float CNewUIMiniMap::HeroArrowSize() const { return 40 * ZoomFactor(zoom_); }

void CNewUIMiniMap::DrawHeroArrow() {
  if (world::Hero == nullptr) return;
  const float size = HeroArrowSize();
  // Thirty frames in 1250 ms: tick 1000 shows frame 24. The 64-bit product matters because 30
  // times the tick would overflow 32 bits after about 40 hours.
  const int frame = static_cast<int>(static_cast<uint64_t>(client::GetClientTickCount()) * 30 / 1250 % 30);
  // Ten frames to a row on a sheet divided 16 by 4: frame 24 is column 4, row 2, so u = 0.25 and v
  // = 0.5.
  const float u = static_cast<float>(frame % 10) / 16.0f, v = static_cast<float>(frame / 10) / 4.0f;
  // Rounds the heading to one of eight directions, with the mask wrapping the last into the first.
  // An angle of 90 gives 3.5, so sector 3 and a turn of -225 degrees; 337.5 gives 9, which wraps
  // to 1 like an angle of 0.
  const int sector = static_cast<int>((world::Hero->Object.Angle[2] + 22.5f) / 360.0f * 8 + 1) & 7;
  const float angle = static_cast<float>(sector + 2) * -45.0f;
  IKitDrawLayer& draw = KitDraw();
  draw.SetColor(1, 1, 1, 1);
  draw.BitmapRotate(kHeroArrow, view_.CentreX(), view_.CentreY(), size, size, angle, u, v, 1.0f / 16, 1.0f / 4, false);
}

void CNewUIMiniMap::DrawHelpBox() {
  if (!view_.navigation) return;
  const world::CHARACTER* hero = world::Hero;
  std::vector<std::string> lines = {client::SelectLanguageText("Andar até o ponto / parar", "Walk to the point / stop",
                                                 "Caminar hasta el punto / parar"),
                                    "Zoom"};
  if (hero != nullptr && IsAdministrator(*hero))
    lines.emplace_back(client::SelectLanguageText("Ctrl + clique direito: teleportar (ADM)", "Ctrl + right click: teleport (ADM)",
                                    "Ctrl + clic derecho: teleportar (ADM)"));
  // The title shows the hero's cell unless the pointer is over uncovered map and hits a valid
  // cell.
  int cellX = hero != nullptr ? hero->PositionX : 0, cellY = hero != nullptr ? hero->PositionY : 0;
  const float mx = client::PointerPixelX, my = client::PointerPixelY;
  if (!pointerCovered_ && mx >= view_.x && mx < view_.x + view_.w && my >= view_.y && my < view_.y + view_.h) {
    int x = 0, y = 0;
    if (ScreenToCell(mx - view_.CentreX(), my - view_.CentreY(), x, y)) cellX = x, cellY = y;
  }
  char title[160];
  std::snprintf(title, sizeof title, "%s  %d, %d", world::GetMapManager().GetWorldName().c_str(), cellX, cellY);
  IKitTextRenderer& text = KitText();
  const float sx = UiScaleX(), sy = UiScaleY();
  // The title is measured in the bold font it is drawn with; the lines below switch back to the
  // normal one.
  text.SetFont(kKitFontBold);
  float width = static_cast<float>(text.GetTextExtentPoint(title).cx) / sx;
  text.SetFont(kKitFontNormal);
  for (const std::string& line : lines)
    width = std::max(width, static_cast<float>(text.GetTextExtentPoint(line.c_str()).cx) / sx + 15);
  // Each row is 12 units high, the title being one of them, with 6 units of margin on every side:
  // three lines make a height of 60.
  const float boxW = width + 12, boxH = static_cast<float>(lines.size() + 1) * 12 + 12;
  // The box stands in a corner of the view, the lower right first, where no
  // window is drawn under or over the map: the box would hide the rows of a
  // window under it (the friend window at the lower right on a large screen,
  // the chat at the lower left), and a window over the map (the window menu)
  // would hide the box. With every corner taken the box waits.
  const float left = view_.x / sx, top = view_.y / sy;
  const float right = (view_.x + view_.w) / sx, bottom = (view_.y + view_.h) / sy;
  const std::array<std::array<float, 2>, 4> corners = {
      {{right - boxW, bottom - boxH}, {left, bottom - boxH}, {right - boxW, top}, {left, top}}};
  const auto clear = std::find_if(corners.begin(), corners.end(), [&](const std::array<float, 2>& c) {
    // Tested with the one-unit border included, in the interface units the box is laid out in.
    return !IsUIWindowDrawnIn(c[0] - 1, c[1] - 1, c[0] + boxW + 1, c[1] + boxH + 1, this) &&
           !IsUIWindowDrawnOver(c[0] - 1, c[1] - 1, c[0] + boxW + 1, c[1] + boxH + 1, this);
  });
  if (clear == corners.end()) return;
  const float bx = (*clear)[0], by = (*clear)[1];
  IKitDrawLayer& draw = KitDraw();
  // The box lies over the map: a press on it is the interface's, not a walk.
  AddUIDrawnPanelRect(bx - 1, by - 1, boxW + 2, boxH + 2);
  // The border is a filled rectangle one unit larger, and the dark one drawn next leaves just its
  // rim.
  draw.SetColor(0.55f, 0.43f, 0.2f, 0.9f);
  draw.ColorRect(bx - 1, by - 1, boxW + 2, boxH + 2, 0, 0, true);
  draw.SetColor(0.02f, 0.03f, 0.05f, 0.82f);
  draw.ColorRect(bx, by, boxW, boxH, 0, 0, true);
  const float ix = bx + 6, iy = by + 6;
  draw.SetColor(0.55f, 0.43f, 0.2f, 0.9f);
  draw.ColorRect(ix, iy + 13, boxW - 12, 1, 0, 0, true);
  draw.SetColor(1, 1, 1, 1);
  text.SetFont(kKitFontBold);
  RenderTextWithColors(title, static_cast<int>(ix), static_cast<int>(iy), 0, 0, 0xFF78D2FFu, 0, 1);
  text.SetFont(kKitFontNormal);
  const bool legend = TexturePresent(kLegend);
  // Legend cells in the order of the lines above, so a new line needs its own entry here.
  const int icons[3] = {2, 3, 2};
  for (size_t i = 0; i < lines.size(); ++i) {
    // The extra 3 units clear the rule under the title: the first line starts at iy + 15, the rule
    // is at iy + 13.
    const float ly = iy + 12 * static_cast<float>(i + 1) + 3;
    if (legend) {
      draw.SetColor(1, 1, 1, 1);
      draw.Bitmap(kLegend, ix, ly, 10, 8, static_cast<float>(icons[i]) * 0.25f, 0, 0.15625f, 1, true, true, 0);
    }
    // The indent of 15 stays without the legend picture and matches the 15 added when the width
    // was measured.
    RenderTextWithColors(lines[i].c_str(), static_cast<int>(ix + 15), static_cast<int>(ly), 0, 0, 0xFFE1E1E1u, 0, 1);
  }
}

}  // namespace qx::ui::map
