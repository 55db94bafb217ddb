// The passes of the post-processed frame that other parts of the renderer
// give: sun and object shadows, the screen-space passes, bloom, the
// atmosphere, the effect pass, ambient particles and the water fog. The frame
// calls them in its fixed order; until they are registered each does nothing
// and the frame composites the plain scene colour.
#pragma once

#include <cstdint>

namespace qx::client::graphics {

class IPostProcessPassServices {
 public:
  virtual ~IPostProcessPassServices() = default;
  // The sun shadow pass after the world is drawn.
  virtual void RunSunShadowPass() {}
  // The atmosphere pass, then the start of the effect pass.
  virtual void RunAtmosphere() {}
  virtual void BeginEffects() {}
  // The end of the effect pass and the ambient particles (every frame).
  virtual void EndEffects() {}
  virtual void RunAmbientParticles() {}
  // The fog under a water surface at that height.
  virtual void RunWaterFog(float /*surfaceHeight*/) {}
  // Skinned models may record their bones for the object shadows.
  virtual bool ObjectShadowsReady() { return false; }
  // The object shadow pass at the end of the scene.
  virtual void RunObjectShadows() {}
  // Ambient occlusion, outline and depth of field over the scene target; the
  // texture the composite reads (sceneColor when none replaced it).
  virtual uint32_t RunScreenSpacePasses(uint32_t sceneColor, int /*width*/, int /*height*/) { return sceneColor; }
  // The bloom pass; its result texture, or 0 when it did not render.
  virtual uint32_t RunBloom(int /*width*/, int /*height*/) { return 0; }
  // Deletes the GL objects of the passes and forgets their failures (the
  // fast exit, tests between contexts).
  virtual void ReleasePassResources() {}
};

// Registers the passes (not owned); null restores the null passes.
void SetPostProcessPassServices(IPostProcessPassServices* services);
// The registered passes; never null.
IPostProcessPassServices& PostProcessPassServices();
// True while passes other than the null ones are registered.
bool PostProcessPassServicesRegistered();

// The client's passes: each one that is not built yet keeps the interface's
// empty body (docs/seams.md lists them).
// The model renderer builds its scene passes (the sun shadows) on this one.
class ClientPostProcessPasses : public IPostProcessPassServices {
 public:
  void RunAtmosphere() override;
  void BeginEffects() override;
  void EndEffects() override;
  void RunAmbientParticles() override;
  void RunWaterFog(float surfaceHeight) override;
  uint32_t RunScreenSpacePasses(uint32_t sceneColor, int width, int height) override;
  uint32_t RunBloom(int width, int height) override;
  void ReleasePassResources() override;

 private:
  // What the screen-space passes left for bloom and the composite to read.
  uint32_t compositeInput_ = 0;
};
// Registers the client's passes (the boot).
void RegisterClientPostProcessPasses();
// Deletes every GL object of the client's passes and forgets their failures.
void ShutdownClientPostProcessPasses();
// Tests: the ambient occlusion multiplies the scene in a draw of its own even
// where the outline's draw could apply it (off restores the shared draw).
void UseSeparateOcclusionDrawForTest(bool separate);

}  // namespace qx::client::graphics
