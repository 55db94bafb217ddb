// Texture specs of compiled controls: one spec through a resolver, and the
// state rows of a button's image strip.
#include "assets/BitmapIdsTextures.h"
#include "framework/Button.h"
#include "script/ScriptControlCompiler.h"
#include "script/ScriptTextures.h"

namespace qx::script {

namespace {

// The state from a resolving spec, sized by its region or by the button.
bool SetButtonStateFromSpec(framework::SFButton& button, int state, const TextureSpec& spec,
                            const TextureIndexResolver& resolve) {
  if (spec.path.empty()) return false;
  const int32_t texture = resolve(spec.path);
  if (texture == assets::BITMAP_UNKNOWN) return false;
  const float width = spec.uw > 0 ? spec.uw : static_cast<float>(button.GetWidth());
  const float height = spec.vh > 0 ? spec.vh : static_cast<float>(button.GetHeight());
  framework::SFButton::StateSlice slices;
  if (spec.has_slice) slices = {spec.slice.left, spec.slice.top, spec.slice.right, spec.slice.bottom};
  button.SetStateImageEx(state, texture, spec.u, spec.v, width, height, slices);
  return true;
}

TextureSpec RowBelow(const TextureSpec& normal, int rows) {
  TextureSpec spec = normal;
  spec.v = normal.v + normal.vh * static_cast<float>(rows);
  return spec;
}

}  // namespace

bool ApplyTextureSpec(const TextureSpec& spec, const TextureIndexResolver& resolve, const TextureRegionApplier& apply) {
  if (spec.path.empty()) return false;
  const int32_t texture = resolve(spec.path);
  if (texture == assets::BITMAP_UNKNOWN) return false;
  apply(texture, spec.u, spec.v, spec.uw, spec.vh);
  return true;
}

void ApplyButtonStateTextures(framework::SFButton& button, const ButtonTextureSpecs& specs,
                              const TextureIndexResolver& resolve) {
  if (specs.normal.path.empty() || resolve(specs.normal.path) == assets::BITMAP_UNKNOWN) return;
  button.ClearStateImages();
  button.StateStyles().clear();
  SetButtonStateFromSpec(button, 0, specs.normal, resolve);
  TextureSpec over = specs.over, click = specs.click, disable = specs.disable;
  if (specs.normal.has_region) {
    if (over.path.empty() && specs.hasOver) over = RowBelow(specs.normal, 1);
    if (click.path.empty() && specs.hasClick) click = RowBelow(specs.normal, specs.hasOver ? 2 : 1);
    if (disable.path.empty() && specs.hasDisable)
      disable = RowBelow(specs.normal, 1 + (specs.hasOver ? 1 : 0) + (specs.hasClick ? 1 : 0));
  }
  const bool set[4] = {true, SetButtonStateFromSpec(button, 1, over, resolve),
                       SetButtonStateFromSpec(button, 2, click, resolve),
                       SetButtonStateFromSpec(button, 3, disable, resolve)};
  // A state left out below a later one would draw an empty image: it shows
  // the normal row instead and keeps no style of its own.
  const framework::SFButton::StateImage normal = button.StateImages()[0];
  const size_t rows = button.StateImages().size();
  for (size_t state = 1; state < rows; ++state) {
    if (set[state]) continue;
    button.SetStateImage(static_cast<int>(state), normal.texture, normal.u, normal.v, normal.width, normal.height);
    button.StateStyles().erase(static_cast<int>(state));
  }
}

}  // namespace qx::script
