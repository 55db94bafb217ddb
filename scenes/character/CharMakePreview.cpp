/*
 * Draws the preview character in a perspective pass inside a 2D frame. The pass borrows the
 * renderer's shared camera, projection and depth and cull state, so it copies them first and puts
 * them back after the drawer has run.
 */
#include "scenes/character/CharMakePreview.h"

#include "app/ClientWindowContext.h"
#include "graphics/GLStateCache.h"
#include "graphics/ProjectionState.h"
#include "graphics/RenderPasses.h"
#include "graphics/RendererCamera.h"
#include "scenes/SceneCamera.h"

namespace qx::scenes {

namespace {

PreviewCharacterDrawer g_previewDrawer = nullptr;

// A scale of 0.01 or less counts as 1, which keeps the divisions below away from zero.
float PreviewScale(float scale) { return scale > 0.01f ? scale : 1.0f; }

class GLCharMakePreviewPass final : public ICharMakePreviewPass {
 public:
  void Render(world::CHARACTER& preview, const PreviewViewport& viewport) override {
    namespace gfx = client::graphics;
    const gfx::ProjectionState saved = gfx::GetProjectionState();
    // The 3D pass turns depth testing, depth writes and culling on; the
    // window's 2D controls drawn after it need them as they were.
    const gfx::GLStateCache before = gfx::GetGLStateCache();
    // The preview's narrow camera is its own: the scene's camera comes back afterwards.
    gfx::CameraRecord& camera = gfx::GetRendererCamera();
    // This has to be a copy, because camera is a reference to the shared record that is
    // overwritten next.
    const gfx::CameraRecord sceneCamera = camera;
    const SceneCamera& placed = GetSceneCamera();
    camera.fieldOfView = placed.fieldOfView;
    for (int i = 0; i < 3; ++i) {
      camera.position[i] = placed.position[i];
      camera.angles[i] = placed.angles[i];
    }
    const float sx = PreviewScale(client::UiScaleX);
    const float sy = PreviewScale(client::UiScaleY);
    // The viewport is in window pixels and is divided by the UI scale first: a width of 600 at
    // scale 1.5 is passed as 400.
    gfx::BeginPerspective3D(static_cast<int>(static_cast<float>(viewport.x) / sx),
                            static_cast<int>(static_cast<float>(viewport.y) / sy),
                            static_cast<int>(static_cast<float>(viewport.width) / sx),
                            static_cast<int>(static_cast<float>(viewport.height) / sy), true);
    if (g_previewDrawer != nullptr) g_previewDrawer(preview);
    // The viewport covered only the preview's rectangle, so it is widened to the whole window
    // again.
    gfx::SetViewport(0, 0, static_cast<int>(client::WindowPixelWidth), static_cast<int>(client::WindowPixelHeight));
    gfx::EndPerspective3D();
    gfx::SetProjectionState(saved);
    camera = sceneCamera;
    if (before.depthTest) gfx::EnableDepthTest();
    else gfx::DisableDepthTest();
    if (before.cullFace) gfx::EnableCullFace();
    else gfx::DisableCullFace();
    if (before.depthWrite) gfx::EnableDepthMask();
    else gfx::DisableDepthMask();
  }
};

GLCharMakePreviewPass g_glPreviewPass;
// Never null, since the setter replaces null with the GL pass; the getter can dereference it
// unchecked.
ICharMakePreviewPass* g_previewPass = &g_glPreviewPass;

}  // namespace

ICharMakePreviewPass& GetCharMakePreviewPass() { return *g_previewPass; }

void SetCharMakePreviewPass(ICharMakePreviewPass* pass) { g_previewPass = pass != nullptr ? pass : &g_glPreviewPass; }

void SetPreviewCharacterDrawer(PreviewCharacterDrawer drawer) { g_previewDrawer = drawer; }

}  // namespace qx::scenes
