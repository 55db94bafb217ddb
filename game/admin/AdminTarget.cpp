/*
 * Keeps the one object the admin tool inspects, finds it under the mouse and draws its skeleton. A
 * selection clears the old target, fills in kind, object and world, and then calls
 * SetAdminTargetInfo, which reads the object's model. Each frame UpdateAdminTargetFrame drops a
 * target that is gone and fills bonePositions, which RenderAdminOverlay3D and DrawAdminBoneLabels
 * read; with boneCount at 0 neither draws bones. The target holds raw pointers to things it does
 * not own, which is why the map number, the character key and Live are checked before they are
 * used.
 */
#include "game/admin/AdminTarget.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "assets/ModelManager.h"
#include "app/InputState.h"
#include "game/HeroControl.h"
#include "game/MousePicking.h"
#include "game/MouseRay.h"
#include "game/admin/AdminEffectCatalogue.h"
#include "game/admin/AdminEffectTester.h"
#include "game/admin/AdminFreeCamera.h"
#include "game/admin/AdminInspector.h"
#include "game/admin/AdminPreviewSpawner.h"
#include "graphics/IGLCompatibility.h"
#include "graphics/RendererCamera.h"
#include "graphics/WorldScreenProjection.h"
#include "html/AdminToolDocuments.h"
#include "html/RmlPanelCalls.h"
#include "html/RmlUtf8.h"
#include "platform/ClientLogWrite.h"
#include "ui/kit/KitText.h"
#include "world/CharacterLookup.h"
#include "world/ObjectBlocks.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/MapManager.h"

namespace qx::game {

namespace {

// The starting value of the smallest-box search; a box of this volume or more is never chosen.
constexpr double kNoHitVolume = 1e12;
// The overlay's sizes in world units: about 5 and 11 pixels at the usual
// camera distance, and links 2 pixels wide.
constexpr float kBoneHalfSize = 5.0f;
constexpr float kSelectedBoneHalfSize = 11.0f;
constexpr float kLinkHalfWidth = 1.5f;

AdminTarget g_target;

int CurrentWorldNumber() { return world::GetMapManager().WorldActive; }

// Multiplies half extents, so the result is an eighth of the real volume: a box of 100 by 100 by
// 200 gives 50 * 50 * 100 = 250000. Only the order between boxes matters. The sign is dropped in
// case a minimum and a maximum are swapped.
double BoxVolume(const world::OBJECT& o) {
  double volume = 1.0;
  for (int i = 0; i < 3; ++i) volume *= (o.BoundingBoxMax[i] - o.BoundingBoxMin[i]) * 0.5;
  return volume < 0.0 ? -volume : volume;
}

bool Pickable(const world::OBJECT& o) {
  return o.Live != 0 && o.Visible != 0 && assets::GetModel(o.Type) != nullptr;
}

// Packs red into the lowest byte and alpha into the highest: 255, 90, 90, 255 becomes 0xFF5A5AFF.
uint32_t TextColour(int r, int g, int b, int a) {
  return (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(b) << 16) | (static_cast<uint32_t>(g) << 8) |
         static_cast<uint32_t>(r);
}

}  // namespace

AdminTarget& GetAdminTarget() { return g_target; }
void ResetAdminTarget() { g_target = AdminTarget{}; }

// Expects g_target.object to be set already, since the bone, mesh and action counts come from its
// model. Without an object or a model the info stays empty.
void SetAdminTargetInfo(const std::string& name) {
  g_target.name = name;
  g_target.info.clear();
  if (g_target.object != nullptr) {
    if (const assets::BMD* model = assets::GetModel(g_target.object->Type)) {
      char text[96];
      // The literal is split before the final es because a hex escape takes in every hex digit
      // that follows, and e is one.
      std::snprintf(text, sizeof text, "%d ossos, %d malhas, %d a\xC3\xA7\xC3\xB5" "es", model->NumBones,
                    model->NumMeshs, model->NumActions);
      g_target.info = text;
    }
  }
  // A bone index means nothing on another skeleton, so the selection does not carry over.
  g_target.selectedBone = -1;
  ClearAdminCaptures();
  ClientLogWrite("[AdminTool] target %s: %s\r\n", name.c_str(), g_target.info.c_str());
}

void SelectAdminCharacterTarget(world::CHARACTER& character) {
  ClearAdminTarget();
  g_target.kind = 2;
  g_target.object = &character.Object;
  g_target.character = &character;
  // The record behind the pointer can be reused for another character; the stored key is how
  // UpdateAdminTargetFrame notices.
  g_target.characterKey = character.Key;
  g_target.world = CurrentWorldNumber();
  const std::string name(character.Name, strnlen(character.Name, sizeof character.Name));
  SetAdminTargetInfo(qxrml::EnsureUtf8(name.c_str()) + " (" +
                     GetSymbolicName(SymbolTable::kModel, character.Object.Type) + ")");
}

void SelectAdminObjectTarget(world::OBJECT& object) {
  ClearAdminTarget();
  g_target.kind = 1;
  g_target.object = &object;
  g_target.world = CurrentWorldNumber();
  std::string name = "Objeto " + std::to_string(object.Type);
  if (const assets::BMD* model = assets::GetModel(object.Type); model != nullptr && model->Name[0] != 0)
    name += " (" + qxrml::EnsureUtf8(std::string(model->Name, strnlen(model->Name, sizeof model->Name)).c_str()) + ")";
  SetAdminTargetInfo(name);
}

void ClearAdminTarget() {
  // A preview NPC goes with the target it was made for.
  if (GetAdminPreviewSpawner().previewNpcSlot >= 0) ClearAdminPreviewNpc();
  // These three are the user's view settings and not facts about the target, so they are saved
  // across the reset below.
  const bool showBones = g_target.showBones;
  const bool boneNames = g_target.boneNames;
  const bool pickMode = g_target.pickMode;
  g_target = AdminTarget{};
  g_target.showBones = showBones;
  g_target.boneNames = boneNames;
  g_target.pickMode = pickMode;
  // Stops both the stepping and the drawing of the item preview; its object itself stays in place
  // for the next item.
  GetAdminPreviewSpawner().previewItemOn = false;
  AdminEffectTester& tester = GetAdminEffectTester();
  tester.continuous = tester.effectLoop = tester.variableLoop = false;
  ClearAdminCaptures();
}

// Choosing the smallest box lets an NPC be picked inside a large building whose box surrounds it.
// Null entries are skipped but keep their place, so the result indexes the caller's own list.
int SmallestBoxHit(const float start[3], const float end[3], const std::vector<const world::OBJECT*>& objects) {
  int best = -1;
  double bestVolume = kNoHitVolume;
  for (size_t i = 0; i < objects.size(); ++i) {
    const world::OBJECT* o = objects[i];
    if (o == nullptr) continue;
    // A flat box (a ground tile, a decal) has no volume and would win every
    // pick it lies under; it is not something one clicks on.
    const double volume = BoxVolume(*o);
    if (volume <= 0.0 || !SegmentMeetsObjectBox(start, end, *o)) continue;
    // Strictly smaller, so of two equal boxes the earlier one wins; the pick lists characters
    // first, which favours them over map objects.
    if (volume < bestVolume) {
      bestVolume = volume;
      best = static_cast<int>(i);
    }
  }
  return best;
}

void PickAdminTargetUnderCursor(std::string& hint) {
  float start[3], end[3];
  if (!MouseRayOfFrame(start, end)) {
    hint = "Nada sob o cursor, tente outro ponto";
    return;
  }
  std::vector<const world::OBJECT*> candidates;
  std::vector<world::CHARACTER*> characters;
  for (int i = 0; i < world::kMaxCharacters; ++i) {
    world::CHARACTER* c = world::GetCharacter(i);
    if (c == nullptr || !Pickable(c->Object)) continue;
    candidates.push_back(&c->Object);
    characters.push_back(c);
  }
  // The candidates are all characters followed by all map objects, so this count is the border
  // between them. With 3 characters, hit 5 is map object 2. The two side lists have to be filled
  // in step with the candidates.
  const size_t characterCount = candidates.size();
  std::vector<world::OBJECT*> mapObjects;
  for (const world::ObjectBlock& block : world::ObjectBlocks) {
    for (world::OBJECT* o = block.Head; o != nullptr; o = o->NextInBlock) {
      if (!Pickable(*o)) continue;
      candidates.push_back(o);
      mapObjects.push_back(o);
    }
  }
  const int hit = SmallestBoxHit(start, end, candidates);
  if (hit < 0) {
    hint = "Nada sob o cursor, tente outro ponto";
    return;
  }
  if (static_cast<size_t>(hit) < characterCount) {
    SelectAdminCharacterTarget(*characters[static_cast<size_t>(hit)]);
  } else {
    SelectAdminObjectTarget(*mapObjects[static_cast<size_t>(hit) - characterCount]);
  }
  // Turned off here because ClearAdminTarget carries pick mode over. A miss returns earlier and
  // leaves it on, so the user can simply click again.
  g_target.pickMode = false;
  hint.clear();
}

// Without pick mode only the free camera claims the mouse. With it the answer is true even in the
// frame whose click ends the mode, so the same click does not also command the hero.
bool IsAdminToolHoldingMouse(std::string& hint) {
  if (!g_target.pickMode) return IsFreeCameraOn();
  if (client::LeftButtonPressed != 0 && !HeroControl().MouseOnInterface &&
      !qxrml::PanelCalls().IsElementHovered(qxrml::kAdminToolDocument, "at_window")) {
    PickAdminTargetUnderCursor(hint);
  }
  return true;
}

void UpdateAdminTargetFrame() {
  AdminTarget& t = g_target;
  if (t.kind != 0) {
    // The order matters: after a map change the first test already decides, and the old pointers
    // are not followed.
    const bool gone = CurrentWorldNumber() != t.world ||
                      (t.kind == 2 && (t.character == nullptr || t.character->Key != t.characterKey ||
                                       t.character->Object.Live == 0)) ||
                      t.object == nullptr || t.object->Live == 0;
    if (gone) ClearAdminTarget();
  }
  // t refers to g_target itself, so a target dropped just above already reads as kind 0 here.
  if (t.kind == 0) return;
  // Reset before the early returns below, so that bones from an earlier frame are not drawn when
  // the model cannot be posed.
  t.boneCount = 0;
  t.model = nullptr;
  assets::BMD* model = assets::GetModel(t.object->Type);
  // bonePositions has room for kAdminMaxBones entries; a larger skeleton would be written past its
  // end, so it gets no overlay.
  if (model == nullptr || model->NumBones < 1 || model->NumBones > kAdminMaxBones || model->NumActions < 1) return;
  const world::OBJECT& o = *t.object;
  // The pose reads the model's action, scale and origin; every draw sets them again.
  model->CurrentAction = o.CurrentAction;
  model->ModelScale = o.Scale;
  for (int i = 0; i < 3; ++i) model->BodyOrigin[i] = o.Position[i];
  assets::ObjectPose pose;
  pose.AnimationFrame = o.AnimationFrame;
  pose.PriorAnimationFrame = o.PriorAnimationFrame;
  pose.PriorAction = o.PriorAction;
  for (int i = 0; i < 3; ++i) {
    pose.Angle[i] = o.Angle[i];
    pose.Position[i] = o.Position[i];
  }
  pose.Scale = o.Scale;
  assets::ComputeBonePositions(*model, pose, t.bonePositions);
  // Published only once the positions are filled, since the drawing code takes a positive count as
  // proof that they are valid.
  t.boneCount = model->NumBones;
  t.model = model;
}

bool HandleAdminTargetAction(const std::string& action, std::string& hint) {
  AdminTarget& t = g_target;
  if (action == "pick") {
    t.pickMode = !t.pickMode;
    hint = t.pickMode ? "Clique em um objeto, NPC ou jogador" : "";
    ClientLogWrite("[AdminTool] pick mode %s\r\n", t.pickMode ? "on" : "off");
  } else if (action == "self") {
    if (world::Hero != nullptr) SelectAdminCharacterTarget(*world::Hero);
  } else if (action == "obj-clear") {
    ClearAdminTarget();
  } else if (action == "bones") {
    t.showBones = !t.showBones;
  } else if (action == "bonenames") {
    t.boneNames = !t.boneNames;
  } else if (action.rfind("bone:", 0) == 0) {
    // Stored without a range check: the overlay tests it against boneCount, and the label and row
    // loops only compare with it, so an index out of range marks nothing. Text without digits
    // gives bone 0.
    t.selectedBone = std::atoi(action.c_str() + 5);
  } else {
    return false;
  }
  return true;
}

// Reads the model directly and not boneCount, so the list also appears for skeletons too large for
// the overlay. Empty bones are listed too, although the overlay leaves them out.
std::vector<AdminRow> BuildAdminBoneRows() {
  std::vector<AdminRow> rows;
  if (g_target.kind == 0 || g_target.object == nullptr) return rows;
  const assets::BMD* model = assets::GetModel(g_target.object->Type);
  if (model == nullptr) return rows;
  for (int b = 0; b < model->NumBones && static_cast<size_t>(b) < model->Bones.size(); ++b) {
    const char* boneName = model->Bones[static_cast<size_t>(b)].Name;
    AdminRow row;
    row.text = std::to_string(b) + "  " +
               qxrml::EnsureUtf8(std::string(boneName, strnlen(boneName, assets::kModelNameLength)).c_str());
    // Comes back through HandleAdminTargetAction when the row is clicked.
    row.act = "bone:" + std::to_string(b);
    row.sel = b == g_target.selectedBone;
    rows.push_back(std::move(row));
  }
  return rows;
}

void RenderAdminOverlay3D() {
  const AdminTarget& t = g_target;
  // Drawn before textures and the depth test are switched off below, and even when showBones is
  // off.
  if (t.overlayOn) RenderAdminPreviewItem();
  if (!t.overlayOn || !t.showBones || t.boneCount <= 0 || t.model == nullptr) return;
  namespace gfx = client::graphics;
  gfx::IGLCompatibility& gl = gfx::GetGLCompatibility();
  gl.SetTexture2D(false);
  // Lets the skeleton show through the mesh that surrounds it.
  gl.SetDepthTest(false);
  // A bone is a small upright cross of two quads; a link a thin upright quad.
  auto mark = [&gl](const float* p, float half) {
    // The first quad lies in the x-z plane and the second in y-z, so the cross can be seen from
    // any side; a half size of 5 makes it 10 units wide and high.
    gl.Vertex3f(p[0] - half, p[1], p[2] - half);
    gl.Vertex3f(p[0] + half, p[1], p[2] - half);
    gl.Vertex3f(p[0] + half, p[1], p[2] + half);
    gl.Vertex3f(p[0] - half, p[1], p[2] + half);
    gl.Vertex3f(p[0], p[1] - half, p[2] - half);
    gl.Vertex3f(p[0], p[1] + half, p[2] - half);
    gl.Vertex3f(p[0], p[1] + half, p[2] + half);
    gl.Vertex3f(p[0], p[1] - half, p[2] + half);
  };
  // Marks and links share this one batch, so each has to add exactly four vertices per quad or all
  // later quads would shift.
  gl.Begin(gfx::kCompatQuads);
  gl.Color3f(1.0f, 0.85f, 0.2f);
  for (int b = 0; b < t.boneCount && static_cast<size_t>(b) < t.model->Bones.size(); ++b) {
    const assets::ModelBone& bone = t.model->Bones[static_cast<size_t>(b)];
    if (bone.EmptyBone != 0) continue;
    const float* p = t.bonePositions[b];
    // A root has no valid parent index and gets a mark but no link.
    if (bone.Parent >= 0 && bone.Parent < t.boneCount) {
      // Two thin strips across each other, so a link shows from any side.
      const float* q = t.bonePositions[bone.Parent];
      for (int axis : {0, 2}) {
        float from[3] = {p[0], p[1], p[2]}, to[3] = {q[0], q[1], q[2]};
        // Moves to one edge of the strip, and the addition below to the other: around x = 10 they
        // lie at 8.5 and 11.5, 3 units apart.
        from[axis] -= kLinkHalfWidth;
        to[axis] -= kLinkHalfWidth;
        gl.Vertex3fv(from);
        gl.Vertex3fv(to);
        from[axis] += 2.0f * kLinkHalfWidth;
        to[axis] += 2.0f * kLinkHalfWidth;
        // The far end comes first here so that the four corners run around the strip; the other
        // order would cross its sides.
        gl.Vertex3fv(to);
        gl.Vertex3fv(from);
      }
    }
    mark(p, kBoneHalfSize);
  }
  if (t.selectedBone >= 0 && t.selectedBone < t.boneCount) {
    gl.Color3f(1.0f, 0.2f, 0.2f);
    // Drawn last and without a depth test, so the larger red cross covers the yellow one of the
    // same bone.
    mark(t.bonePositions[t.selectedBone], kSelectedBoneHalfSize);
  }
  gl.End();
  // Colour, depth test and texturing are lasting state, so they are set back for whatever is drawn
  // next.
  gl.Color3f(1.0f, 1.0f, 1.0f);
  gl.SetDepthTest(true);
  gl.SetTexture2D(true);
}

void DrawAdminBoneLabels() {
  const AdminTarget& t = g_target;
  if (!t.overlayOn || !t.showBones || t.boneCount <= 0 || t.model == nullptr || t.object == nullptr) return;
  const float* camera = client::graphics::CameraPosition;
  const float* target = t.object->Position;
  for (int b = 0; b < t.boneCount && static_cast<size_t>(b) < t.model->Bones.size(); ++b) {
    const bool selected = b == t.selectedBone;
    // With names off, only the selected bone keeps its label.
    if (!t.boneNames && !selected) continue;
    const assets::ModelBone& bone = t.model->Bones[static_cast<size_t>(b)];
    if (bone.EmptyBone != 0) continue;
    const float* p = t.bonePositions[b];
    // Compares directions on the ground plane and skips bones on the far side of the camera from
    // the target. With the camera at (0, 0), the target at (100, 0) and a bone at (-20, 5) the
    // result is -2000, so no label is drawn.
    const float dot = (p[0] - camera[0]) * (target[0] - camera[0]) + (p[1] - camera[1]) * (target[1] - camera[1]);
    if (dot <= 0.0f) continue;
    int x = 0, y = 0;
    client::graphics::WorldToScreen(p, x, y);
    const std::string label =
        std::to_string(b) + " " + std::string(bone.Name, strnlen(bone.Name, assets::kModelNameLength));
    ui::KitText().SetFont(ui::kKitFontNormal);
    ui::RenderTextWithColors(label.c_str(), x + 4, y, 0, 0,
                             selected ? TextColour(255, 90, 90, 255) : TextColour(255, 230, 140, 255),
                             TextColour(0, 0, 0, 170), 0);
  }
}

}  // namespace qx::game
