// A compatibility layer that does nothing: the base of test layers that
// record only the calls they care about.
#pragma once

#include "graphics/IGLCompatibility.h"

namespace qx::test {

// Implements the compatibility interface with empty bodies and fixed answers, so a derived layer
// overrides just what its test observes. It keeps no state: setters drop their arguments, and
// getters answer the same whatever was set or drawn before. Code that reads a blend mode or submit
// order back needs a layer that overrides both the setter and the getter. No call forwards to
// another, so overriding Color4f does not catch Color3f or the pointer forms.
class NoOpCompatLayer : public client::graphics::IGLCompatibility {
 public:
  void Begin(int) override {}
  void End() override {}
  void SetTexture(int) override {}
  void FlushAndBindTexture(int) override {}
  void SetBlendMode(int) override {}
  // Still 0 after SetBlendMode(3), so code that saves and restores the mode restores 0 here.
  int GetBlendMode() const override { return 0; }
  void SetSubmitOrder(int) override {}
  int GetSubmitOrder() const override { return 0; }
  void BlendAdditive() override {}
  void Opaque() override {}
  void AlphaTest(bool) override {}
  void BlendSubtract() override {}
  void BlendInverseAdd() override {}
  void AlphaBlend() override {}
  void BlendScreen() override {}
  void BlendMultiply() override {}
  void SetDepthTest(bool) override {}
  void SetDepthWrite(bool) override {}
  void SetCull(bool) override {}
  void SetTexture2D(bool) override {}
  void SetFog(bool) override {}
  void SetColor(float, float, float, float) override {}
  void Color3f(float, float, float) override {}
  void Color4f(float, float, float, float) override {}
  void Color3fv(const float*) override {}
  void Color4fv(const float*) override {}
  void TexCoord2f(float, float) override {}
  void Normal3f(float, float, float) override {}
  void Normal3fv(const float*) override {}
  void Vertex2f(float, float) override {}
  void Vertex2fv(const float*) override {}
  void Vertex3f(float, float, float) override {}
  void Vertex3fv(const float*) override {}
  void Flush() override {}
  void Submit() override {}
  void FlushInOrder() override {}
  void SubmitInOrder() override {}
  void FlushGrouped() override {}
  void SubmitGrouped() override {}
  void Reset() override {}
  void DiscardPrimitive() override {}
  void ClearBatches() override {}
  // Begin does not turn this true.
  bool InPrimitive() const override { return false; }
  // Vertices are dropped, so nothing is ever pending.
  bool IsEmpty() const override { return true; }
};

}  // namespace qx::test
