/*
 * Walks a laid-out document and queues its boxes, text and controls in the batcher, back to front.
 * Paint starts a stacking context at the body; each context paints its own box, then negative
 * z-indexes, in-flow content, positioned content and the remaining z-indexes. A State passed down
 * by value carries the scroll offset, clip, opacity and transform, so a change for one subtree
 * does not leak into its siblings. The batcher's scissor is shared instead, so code that narrows
 * it puts it back. When a layout report is installed, painted text is also checked for overlaps,
 * overflow and missing glyphs.
 */
#include "html/rml/RmlPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "html/rml/LayoutEngine.h"
#include "html/rml/RmlClipChain.h"
#include "html/rml/RmlCustomElement.h"
#include "html/rml/RmlDecoratorGeometry.h"
#include "html/rml/RmlFormControls.h"
#include "html/rml/RmlLayoutReport.h"
#include "html/rml/RmlScrolling.h"
#include "html/rml/RmlTextControlLayout.h"
#include "html/rml/RmlTextEditor.h"

namespace qx::rml {
namespace {

using P = PropertyId;

// Bounds the recursion of PaintDescendants, so a very deep tree loses its innermost content
// instead of exhausting the stack.
constexpr int kMaxPaintDepth = 256;

// Folds opacity into alpha before scaling the colour: red 200 with alpha 128 at opacity 0.5 gives
// a = 0.251, so red is written as 50 and alpha as 64.
void Premultiply(Colour c, float opacity, uint8_t out[4]) {
  const float a = static_cast<float>(c.a) / 255.0f * std::clamp(opacity, 0.0f, 1.0f);
  out[0] = static_cast<uint8_t>(std::lround(c.r * a));
  out[1] = static_cast<uint8_t>(std::lround(c.g * a));
  out[2] = static_cast<uint8_t>(std::lround(c.b * a));
  out[3] = static_cast<uint8_t>(std::lround(a * 255.0f));
}

// Text nodes never count as positioned; for elements any value but static does, relative included.
bool IsPositioned(const Element& e) { return !e.IsText() && !e.Style().Is(P::Position, "static"); }

// A z-index without a number, such as auto, sorts as 0, and a fraction is cut off.
// MakesStackingContext is what tells auto from a real 0.
int ZIndexOf(const Element& e) {
  const Value& z = e.Style().Get(P::ZIndex);
  return z.kind == ValueKind::Number ? static_cast<int>(z.number) : 0;
}

// A z-index of 0 is enough, but it has no effect on an element that is not positioned. Opacity and
// transforms alone do not make a context here.
bool MakesStackingContext(const Element& e) {
  return IsPositioned(e) && e.Style().Get(P::ZIndex).kind == ValueKind::Number;
}

// Rounds outwards so partly covered pixels stay visible: x = 10.4 with w = 20.2 spans pixels 10 to
// 31, a width of 21. A disabled a sets no limit. Rectangles that do not meet give a size of 0 with
// the scissor still enabled, which hides everything rather than lifting the clip.
ScissorRect Intersect(const ScissorRect& a, float x, float y, float w, float h) {
  ScissorRect r;
  r.enabled = true;
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  int x1 = static_cast<int>(std::ceil(x + w)), y1 = static_cast<int>(std::ceil(y + h));
  if (a.enabled) {
    x0 = std::max(x0, a.x);
    y0 = std::max(y0, a.y);
    x1 = std::min(x1, a.x + a.width);
    y1 = std::min(y1, a.y + a.height);
  }
  r.x = x0;
  r.y = y0;
  r.width = std::max(0, x1 - x0);
  r.height = std::max(0, y1 - y0);
  return r;
}

}  // namespace

void RmlPainter::FillRect(float x0, float y0, float x1, float y1, Colour colour, float opacity) {
  // Empty and inverted rectangles are dropped here, so PaintBoxOnly can ask for all four borders
  // without checking which have a width.
  if (colour.a == 0 || x1 <= x0 || y1 <= y0) return;
  uint8_t c[4];
  Premultiply(colour, opacity, c);
  batcher_.AddQuad(x0, y0, x1, y1, 0, 0, 1, 1, c, 0);
}

void RmlPainter::FillRoundedRect(float x, float y, float w, float h, const float radii[4], Colour colour,
                                 float opacity) {
  if (colour.a == 0 || w <= 0 || h <= 0) return;
  uint8_t c[4];
  Premultiply(colour, opacity, c);
  // The scratch list is shared by the rounded boxes, gradients and shadows to save allocations.
  // Each use clears it first and hands it to the batcher before the next shape is built.
  scratch_.clear();
  AppendRoundedRect({x, y, w, h}, radii, c, scratch_);
  batcher_.AddTriangles(scratch_.data(), scratch_.size(), 0);
}

// Returns the ancestors' transform with the element's own added, or unchanged when it has none,
// its text does not parse or there is no cache. Callers can therefore use it on any element and
// must not add the ancestors again.
Affine RmlPainter::TransformFor(const Element& e, const Affine& ancestors) {
  const Value& value = e.Style().Get(P::Transform);
  if (cache_ == nullptr || value.text.empty() || value.text == "none") return ancestors;
  const std::vector<TransformFunction>& functions = cache_->Transforms(value.text);
  if (functions.empty()) return ancestors;
  return ElementTransform(e, functions, ancestors);
}

// Fills texture and region only when it returns true. It needs both the cache and the document
// being painted, so it finds nothing outside Paint.
bool RmlPainter::FindSprite(const std::string& name, unsigned& texture, ImageRegion& region) {
  if (cache_ == nullptr || document_ == nullptr) return false;
  const SpriteSheet* sheet = nullptr;
  const Sprite* sprite = document_->Sheet().FindSprite(name, &sheet);
  if (sprite == nullptr || sheet == nullptr) return false;
  // The sheet's image is named relative to the file that declared the sheet, not to the document
  // using the sprite.
  const RmlImage* image = cache_->FindImage(ResolveRelativePath(sheet->sheetPath, sheet->source), document_->Reader());
  if (image == nullptr) return false;
  const float iw = static_cast<float>(image->width), ih = static_cast<float>(image->height);
  texture = image->texture;
  // Texture coordinates are fractions of the whole image, while the drawn size is divided by the
  // sheet's resolution: a sprite at x = 64, 32 wide, in a 256 pixel image gets u from 0.25 to
  // 0.375, and at resolution 2 it is drawn 16 wide.
  region = {sprite->x / iw, sprite->y / ih, (sprite->x + sprite->width) / iw, (sprite->y + sprite->height) / ih,
            sprite->width / sheet->resolution, sprite->height / sheet->resolution};
  return true;
}

void RmlPainter::DrawImage(const Element& e, const Decorator& d, const BoxRect& box, float opacity) {
  unsigned texture = 0;
  ImageRegion region;
  // A source is tried as a sprite name first and as an image path after that, so a sprite hides a
  // file of the same name. A plain image keeps the region's default texture coordinates and takes
  // only its size.
  if (!FindSprite(d.source, texture, region)) {
    if (cache_ == nullptr || document_ == nullptr) return;
    const RmlImage* image = cache_->FindImage(d.source, document_->Reader());
    if (image == nullptr) return;
    texture = image->texture;
    region.width = static_cast<float>(image->width);
    region.height = static_cast<float>(image->height);
  }
  uint8_t c[4];
  Premultiply(e.Style().ColourOf(P::ImageColor), opacity, c);
  for (const TexturedQuad& q : PlaceImage(d, region, box, e.Style().FontSizePx())) {
    batcher_.AddQuad(q.x0, q.y0, q.x1, q.y1, q.u0, q.v0, q.u1, q.v1, c, texture);
  }
}

void RmlPainter::DrawNinePatch(const Element& e, const Decorator& d, const BoxRect& box, float opacity) {
  unsigned outerTexture = 0, innerTexture = 0;
  ImageRegion outer, inner;
  // All quads go out with one texture, so the inner sprite's coordinates make sense only when both
  // sprites lie in the same image. Otherwise the whole decorator is left out.
  if (!FindSprite(d.outerSprite, outerTexture, outer) || !FindSprite(d.innerSprite, innerTexture, inner) ||
      outerTexture != innerTexture) {
    return;
  }
  uint8_t c[4];
  Premultiply(e.Style().ColourOf(P::ImageColor), opacity, c);
  for (const TexturedQuad& q : PlaceNinePatch(outer, inner, d.scale, box)) {
    batcher_.AddQuad(q.x0, q.y0, q.x1, q.y1, q.u0, q.v0, q.u1, q.v1, c, outerTexture);
  }
}

void RmlPainter::DrawTiles(const Element& e, const Decorator& d, const BoxRect& box, float opacity) {
  std::vector<ImageRegion> regions;
  unsigned texture = 0;
  // All tiles are resolved before a quad is queued, so a failure at the last name cannot leave a
  // half-drawn decorator. Texture 0 means that no tile has set the texture yet.
  for (const std::string& name : d.tiles) {
    unsigned t = 0;
    ImageRegion r;
    // Every tile must come from one sheet; a missing one draws nothing.
    if (!FindSprite(name, t, r) || (texture != 0 && t != texture)) return;
    texture = t;
    regions.push_back(r);
  }
  uint8_t c[4];
  Premultiply(e.Style().ColourOf(P::ImageColor), opacity, c);
  for (const TexturedQuad& q : PlaceTiles(d.kind, regions, box)) {
    batcher_.AddQuad(q.x0, q.y0, q.x1, q.y1, q.u0, q.v0, q.u1, q.v1, c, texture);
  }
}

void RmlPainter::Decorate(const Element& e, const BoxRect& box, float opacity) {
  const Value& decorator = e.Style().Get(P::Decorator);
  if (decorator.text.empty() || decorator.text == "none") return;
  std::vector<Decorator> parsed;
  // Without a cache the text is parsed again on each call, and parsed must outlive the loop
  // because list then refers to it.
  if (cache_ == nullptr) ParseDecoratorList(decorator.text, parsed);
  const std::vector<Decorator>& list = cache_ != nullptr ? cache_->Decorators(decorator.text) : parsed;
  const float fontSize = e.Style().FontSizePx();
  // The first decorator of the list lies on top, as the first background does.
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    const Decorator& d = *it;
    switch (d.kind) {
      case DecoratorKind::LinearGradient:
      case DecoratorKind::RadialGradient:
        scratch_.clear();
        if (d.kind == DecoratorKind::LinearGradient) AppendLinearGradient(d, box, fontSize, opacity, scratch_);
        else AppendRadialGradient(d, box, fontSize, opacity, scratch_);
        batcher_.AddTriangles(scratch_.data(), scratch_.size(), 0);
        break;
      case DecoratorKind::Image:
        DrawImage(e, d, box, opacity);
        break;
      case DecoratorKind::NinePatch:
        DrawNinePatch(e, d, box, opacity);
        break;
      case DecoratorKind::TiledHorizontal:
      case DecoratorKind::TiledVertical:
      case DecoratorKind::TiledBox:
        DrawTiles(e, d, box, opacity);
        break;
    }
  }
}

// Draws one kind of shadow per call. PaintBoxOnly calls it twice, for the outer shadows before the
// background and for the inset ones after the decorators, so inset shadows stay visible over both.
void RmlPainter::Shadows(const Element& e, const BoxRect& border, const BoxRect& padding, const float radii[4],
                         float opacity, bool inset) {
  const Value& value = e.Style().Get(P::BoxShadow);
  if (cache_ == nullptr || value.text.empty() || value.text == "none") return;
  const std::vector<BoxShadow>& shadows = cache_->Shadows(value.text);
  // The first shadow lies on top.
  for (auto it = shadows.rbegin(); it != shadows.rend(); ++it) {
    if (it->inset != inset) continue;
    scratch_.clear();
    AppendBoxShadow(*it, border, padding, radii, e.Style().FontSizePx(), opacity, scratch_);
    batcher_.AddTriangles(scratch_.data(), scratch_.size(), 0);
  }
}

// "shadow(2px 2px #000)": the offset and colour of a text shadow.
static bool ParseTextShadow(const std::string& effect, float& dx, float& dy, Colour& colour) {
  const std::string lower = ToLowerAscii(effect);
  // The prefix test comes first, so back() is not reached on an empty text.
  if (lower.rfind("shadow(", 0) != 0 || lower.back() != ')') return false;
  std::string words[4];
  int count = 0;
  // Skips the 7 characters of the opening and drops the closing bracket: the 20 characters of
  // "shadow(2px 2px #000)" leave 12, "2px 2px #000". The words come from the original text, as the
  // lowered copy serves only the test above.
  SplitValueWords(std::string_view(effect).substr(7, effect.size() - 8), words, 4, count);
  Length x, y;
  if (count != 3 || !ParseLength(words[0], x, false) || !ParseLength(words[1], y, false) ||
      !ParseColour(words[2], colour)) {
    return false;
  }
  dx = x.value;
  dy = y.value;
  return true;
}

void RmlPainter::PaintCustom(const Element& e, const State& state) {
  const LayoutBox& b = e.Box();
  CustomElementRender render;
  // The corners run top left, top right, bottom right, bottom left, so xs[i] and ys[i] belong
  // together and must keep the same order.
  float xs[4] = {b.x - state.dx, b.x + b.width - state.dx, b.x + b.width - state.dx, b.x - state.dx};
  float ys[4] = {b.y - state.dy, b.y - state.dy, b.y + b.height - state.dy, b.y + b.height - state.dy};
  // The state already carries the element's own transform.
  for (int i = 0; i < 4; ++i) state.transform.Apply(xs[i], ys[i]);
  // The hook receives the upright rectangle around the transformed corners: a 100 by 50 box turned
  // a quarter becomes 50 by 100.
  render.x = *std::min_element(xs, xs + 4);
  render.y = *std::min_element(ys, ys + 4);
  render.width = *std::max_element(xs, xs + 4) - render.x;
  render.height = *std::max_element(ys, ys + 4) - render.y;
  render.opacity = state.opacity;
  render.clip = state.clip;
  // What came before draws first, so the hook's drawing lands in batch order.
  batcher_.Flush();
  RunCustomRender(e, render);
  // The hook drew outside the batcher, so the batcher has to take up its state again, and the clip
  // is set anew for what is queued next.
  batcher_.Resume();
  batcher_.SetScissor(state.clip);
}

void RmlPainter::PaintTextControl(const Element& e, const State& state) {
  const LayoutBox& b = e.Box();
  const ComputedStyle& s = e.Style();
  // ShownEditor may hand back this object when the element has no editor of its own, so it has to
  // live as long as the reference.
  TextEditor fallback;
  const TextEditor& editor = ShownEditor(e, fallback);
  const bool focused = e.HasPseudoClass(kPseudoFocus);
  const float left = b.ContentX() - state.dx, top = b.ContentY() - state.dy;
  const float width = b.ContentWidth(), height = b.ContentHeight();
  // Kept as a member so its buffers are reused; LayOutTextControl fills it anew for each control,
  // and nothing in it may be relied on after the next one.
  TextControlLayout& layout = textLayout_;
  LayOutTextControl(e, editor, fonts_, left, top, layout);
  const float ascent = layout.ascent, descent = layout.descent, size = layout.size;
  // A single-line input clips its text to the content box, a textarea to
  // its padding box as any overflowing box does.
  ScissorRect clip = Intersect(state.clip, left, top, width, height);
  if (e.Tag() == "textarea") {
    clip = Intersect(state.clip, b.x + b.border.left - state.dx, b.y + b.border.top - state.dy,
                     b.width - b.border.left - b.border.right, b.height - b.border.top - b.border.bottom);
  }
  batcher_.SetScissor(clip);
  batcher_.SetTransform(state.transform);
  uint8_t textColour[4], selectionColour[4];
  Premultiply(s.ColourOf(P::Color), state.opacity, textColour);
  const Element* pseudo = e.SelectionPseudoIfAny();
  // Used when the element has no style for its selection: a half transparent blue that leaves the
  // text readable.
  const Colour selection = pseudo != nullptr ? pseudo->Style().ColourOf(P::BackgroundColor) : Colour{51, 153, 255, 128};
  Premultiply(selection, state.opacity, selectionColour);
  float shadowX = 0, shadowY = 0;
  Colour shadow;
  uint8_t shadowColour[4] = {};
  const bool hasShadow = ParseTextShadow(s.Get(P::FontEffect).text, shadowX, shadowY, shadow);
  if (hasShadow) Premultiply(shadow, state.opacity, shadowColour);
  const size_t caret = layout.caret, selBegin = layout.selectionBegin, selEnd = layout.selectionEnd;
  for (const TextControlLine& line : layout.lines) {
    const float x = line.x, baseline = line.baseline;
    // Lines run downwards, so the first one wholly below the box ends the loop. Lines scrolled off
    // above are still walked and left to the clip.
    if (baseline - ascent > top + height) break;
    // Cuts the selection to the line: with a line of 10 to 20 and a selection of 15 to 30, the
    // highlight covers 15 to 20. It is queued before the text so that the glyphs lie over it.
    if (focused && selBegin < selEnd && selBegin <= line.end && selEnd >= line.begin) {
      const float x0 = x + ShownAdvance(layout, fonts_, line.begin, std::max(selBegin, line.begin));
      const float x1 = x + ShownAdvance(layout, fonts_, line.begin, std::min(selEnd, line.end));
      batcher_.AddQuad(x0, baseline - ascent, x1, baseline + descent, 0, 0, 1, 1, selectionColour, 0);
    }
    if (line.end > line.begin) {
      const std::string text = layout.shown.substr(line.begin, line.end - line.begin);
      if (hasShadow) fonts_.DrawText(batcher_, text, x + shadowX, baseline + shadowY, size, shadowColour);
      fonts_.DrawText(batcher_, text, x, baseline, size, textColour);
      // A control's value scrolls in its box: only what it shows is checked.
      if (IRmlLayoutReport* report = GetRmlLayoutReport(); report != nullptr && document_ != nullptr) {
        report->TextShown(*document_, text);
        if (const char32_t missing = fonts_.FirstMissingGlyph(text, size); missing != 0)
          report->GlyphMissing(*document_, text, missing);
      }
    }
    if (focused && caret >= line.begin && caret <= line.end) {
      // Rounded to a whole pixel, since a caret one pixel wide would otherwise be smeared over two
      // columns or fall between them.
      const float cx = std::round(x + ShownAdvance(layout, fonts_, line.begin, caret));
      batcher_.AddQuad(cx, baseline - ascent, cx + 1, baseline + descent, 0, 0, 1, 1, textColour, 0);
    }
  }
  // The narrower clip of the control must not stay on for the siblings painted next.
  batcher_.SetScissor(state.clip);
}

// Orders the layers of one element: its box, then a control's text, then the custom hook on top. A
// control that also has hooks passes through both branches, and the second check keeps its box
// from being painted twice.
void RmlPainter::PaintBox(const Element& e, const State& state) {
  if (IsTextControl(e)) {
    PaintBoxOnly(e, state);
    if (e.Box().visible && !e.Style().Is(P::Visibility, "hidden")) PaintTextControl(e, state);
    if (e.CustomHooks() == nullptr) return;
  }
  if (e.CustomHooks() != nullptr) {
    if (!IsTextControl(e)) PaintBoxOnly(e, state);
    if (e.Box().visible && !e.Style().Is(P::Visibility, "hidden")) PaintCustom(e, state);
    return;
  }
  PaintBoxOnly(e, state);
}

// Paints from the back: outer shadows, border and background, decorators, inset shadows. Opacity
// and transform in the state must already include the element's own, which callers add before
// PaintBox.
void RmlPainter::PaintBoxOnly(const Element& e, const State& state) {
  const LayoutBox& b = e.Box();
  const ComputedStyle& s = e.Style();
  // Visibility is tested per element and not while descending, so a visible child of a hidden
  // parent is still painted.
  if (!b.visible || s.Is(P::Visibility, "hidden")) return;
  const float x = b.x - state.dx, y = b.y - state.dy;
  const float opacity = state.opacity;
  batcher_.SetTransform(state.transform);
  const LengthContext context;
  float radii[4] = {s.ResolvePx(P::BorderTopLeftRadius, b.width, context),
                    s.ResolvePx(P::BorderTopRightRadius, b.width, context),
                    s.ResolvePx(P::BorderBottomRightRadius, b.width, context),
                    s.ResolvePx(P::BorderBottomLeftRadius, b.width, context)};
  // A radius may reach half the shorter side at most, where two corners meet: a 100 by 20 box with
  // a radius of 30 gets 10.
  const float limit = std::min(b.width, b.height) / 2.0f;
  bool rounded = false;
  for (float& r : radii) {
    r = std::clamp(r, 0.0f, limit);
    rounded |= r > 0;
  }
  const Colour background = s.ColourOf(P::BackgroundColor);
  const Colour top = s.ColourOf(P::BorderTopColor), right = s.ColourOf(P::BorderRightColor),
               bottom = s.ColourOf(P::BorderBottomColor), left = s.ColourOf(P::BorderLeftColor);
  const Edges& bw = b.border;
  const BoxRect borderBox{x, y, b.width, b.height};
  const BoxRect paddingBox{x + bw.left, y + bw.top, b.width - bw.left - bw.right, b.height - bw.top - bw.bottom};
  Shadows(e, borderBox, paddingBox, radii, opacity, false);
  if (rounded) {
    // A uniform rounded border: the border shape, then the padding box over it.
    const bool hasBorder = bw.top > 0 || bw.right > 0 || bw.bottom > 0 || bw.left > 0;
    if (hasBorder) FillRoundedRect(x, y, b.width, b.height, radii, top, opacity);
    float inner[4];
    // The inner curve shrinks by the border width: a radius of 8 inside a border of 2 leaves 6,
    // and inside a border of 10 it is square.
    for (int i = 0; i < 4; ++i) inner[i] = std::max(0.0f, radii[i] - std::max(bw.top, bw.left));
    if (background.a != 0 || hasBorder) {
      FillRoundedRect(x + bw.left, y + bw.top, b.width - bw.left - bw.right, b.height - bw.top - bw.bottom, inner,
                      background, opacity);
    }
  } else {
    FillRect(x + bw.left, y + bw.top, x + b.width - bw.right, y + b.height - bw.bottom, background, opacity);
    // The top and bottom strips span the full width and the side strips fit between them, so no
    // corner is covered twice. With a translucent border an overlap would show as a darker corner.
    FillRect(x, y, x + b.width, y + bw.top, top, opacity);
    FillRect(x, y + b.height - bw.bottom, x + b.width, y + b.height, bottom, opacity);
    FillRect(x, y + bw.top, x + bw.left, y + b.height - bw.bottom, left, opacity);
    FillRect(x + b.width - bw.right, y + bw.top, x + b.width, y + b.height - bw.bottom, right, opacity);
  }
  Decorate(e, paddingBox, opacity);
  Shadows(e, borderBox, paddingBox, radii, opacity, true);
}

void RmlPainter::PaintText(const Element& text, const State& state) {
  const ComputedStyle& s = text.Style();
  if (s.Is(P::Visibility, "hidden")) return;
  batcher_.SetTransform(state.transform);
  uint8_t c[4];
  Premultiply(s.ColourOf(P::Color), state.opacity, c);
  const Element* parent = text.Parent();
  // The decoration is read from the element around the text node, not from the node's own style.
  const bool underline = parent != nullptr && parent->Style().Is(P::TextDecoration, "underline");
  const float size = TextSizePx(fonts_, s);
  float shadowX = 0, shadowY = 0;
  Colour shadowColour;
  if (ParseTextShadow(s.Get(P::FontEffect).text, shadowX, shadowY, shadowColour)) {
    uint8_t sc[4];
    Premultiply(shadowColour, state.opacity, sc);
    // The shadows of all runs are queued before any run's text, so the shadow of one run cannot
    // fall over the letters of its neighbour.
    for (const TextRun& run : text.Box().runs) {
      fonts_.DrawText(batcher_, run.text, run.x - state.dx + shadowX, run.baseline - state.dy + shadowY,
                      size, sc);
    }
  }
  for (const TextRun& run : text.Box().runs) {
    fonts_.DrawText(batcher_, run.text, run.x - state.dx, run.baseline - state.dy, size, c);
    if (underline) {
      // The line sits a tenth of the text size below the baseline, on a whole pixel: baseline 100
      // at size 16 gives 101.6, drawn at 102.
      const float uy = std::round(run.baseline - state.dy + size * 0.1f);
      batcher_.AddQuad(run.x - state.dx, uy, run.x - state.dx + run.width, uy + 1, 0, 0, 1, 1, c, 0);
    }
  }
  if (IRmlLayoutReport* report = GetRmlLayoutReport(); report != nullptr && document_ != nullptr) {
    for (const TextRun& run : text.Box().runs) ReportRun(*report, text, run, size, state);
  }
}

// Maps two opposite corners, which is exact for moves and scales. The minimum and the absolute
// difference keep the rectangle valid when a negative scale swaps the corners.
ReportRect RmlPainter::OnScreen(const ReportRect& r, const State& state) {
  float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
  state.transform.Apply(x0, y0);
  state.transform.Apply(x1, y1);
  return {std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
}

// Compares the run with the cells painted earlier in this frame, then adds it to them. Both sides
// are in screen coordinates, after scrolling, transform and clip.
void RmlPainter::ReportCellOverlap(IRmlLayoutReport& report, const Element& text, const TextRun& run, float size,
                                   const State& state) {
  // A turned run has no upright cell to compare.
  constexpr size_t kMostCells = 1500;
  // Each new cell is compared with all stored ones, so the cap keeps the quadratic cost bounded;
  // runs past it are not compared. Runs of spaces show nothing that could collide.
  if (state.transform.b != 0 || state.transform.c != 0 || cells_.size() >= kMostCells ||
      run.text.find_first_not_of(' ') == std::string::npos)
    return;
  const float ascent = fonts_.Ascent(size), descent = fonts_.Descent(size);
  ReportRect cell = OnScreen({run.x - state.dx, run.baseline - state.dy - ascent, run.width, ascent + descent}, state);
  // Taken before the clip below may move the top of the cell, as the baseline belongs to the whole
  // line: an ascent of 12 at a vertical scale of 2 puts it 24 below the top. The size is scaled
  // alike.
  const float baseline = cell.y + ascent * state.transform.d;
  size *= state.transform.d;
  // Only what the clip lets through is seen.
  if (state.clip.enabled) {
    const float left = std::max(cell.x, static_cast<float>(state.clip.x));
    const float top = std::max(cell.y, static_cast<float>(state.clip.y));
    const float right = std::min(cell.x + cell.width, static_cast<float>(state.clip.x + state.clip.width));
    const float bottom = std::min(cell.y + cell.height, static_cast<float>(state.clip.y + state.clip.height));
    if (right <= left || bottom <= top) return;
    cell = {left, top, right - left, bottom - top};
  }
  // Lines are compared within one layer: a box placed out of the flow (a
  // dialog, a badge, a popup) lies over the rest on purpose.
  const Element* layer = text.Parent();
  // Ends at the nearest absolute or fixed ancestor, or else at the topmost element, which then
  // stands for the layer.
  while (layer != nullptr && layer->Parent() != nullptr && !layer->Style().Is(P::Position, "absolute") &&
         !layer->Style().Is(P::Position, "fixed"))
    layer = layer->Parent();
  for (const ShownCell& shown : cells_) {
    // The same words a step apart are one text drawn twice (a glow, an outline).
    if (shown.layer != layer || shown.text == run.text) continue;
    if (!TextCellsOverlap(shown.cell, shown.baseline, shown.size, cell, baseline, size)) continue;
    const bool shownAbove = shown.baseline < baseline;
    // The report takes the upper line first, whichever of the two was painted first.
    if (shownAbove) report.TextLinesOverlap(*document_, shown.text, shown.cell, run.text, cell);
    else report.TextLinesOverlap(*document_, run.text, cell, shown.text, shown.cell);
  }
  // Added after the loop, so a run is never compared with itself, and also when an overlap was
  // reported, so later runs are still checked against it.
  cells_.push_back({cell, baseline, size, run.text, layer});
}

// Reports the glyphs and then the place of one run. The box it is laid out in is checked first,
// and the window only if that raised nothing, so a run gives at most one report of being outside.
void RmlPainter::ReportRun(IRmlLayoutReport& report, const Element& text, const TextRun& run, float size,
                           const State& state) {
  ReportCellOverlap(report, text, run, size, state);
  report.TextShown(*document_, run.text);
  if (const char32_t missing = fonts_.FirstMissingGlyph(run.text, size); missing != 0)
    report.GlyphMissing(*document_, run.text, missing);
  float above = 0, below = 0;
  // Without a known ink extent there is nothing to measure, so the checks of place are skipped.
  if (!fonts_.InkExtent(run.text, size, above, below)) return;
  // In layout coordinates with no scroll offset taken off; the box it is compared with is in the
  // same ones.
  const ReportRect ink{run.x, run.baseline - above, run.width, above + below};
  // Half a pixel across is rounding, a whole one shows. Up and down, accents
  // and descenders may reach past a box sized to the line; a line is out of
  // its box once half of it is.
  constexpr float kAcross = 0.5f;
  // At size 16 ink may reach 8 pixels above or below the box before it counts as outside; the
  // floor of half a pixel matters only for tiny text.
  const float upDown = std::max(kAcross, size * 0.5f);
  // The block the run is laid out in (inline boxes only carry it) must hold
  // it, but along an axis it scrolls; so must the window the document shows
  // in, unless a box between them scrolls (it shows the run only where it
  // has scrolled to).
  const auto scrolls = [](const Element& e, PropertyId axis) {
    return e.Style().Is(axis, "auto") || e.Style().Is(axis, "scroll");
  };
  const auto scrollsX = [&scrolls](const Element& e) { return scrolls(e, P::OverflowX); };
  const auto scrollsY = [&scrolls](const Element& e) { return scrolls(e, P::OverflowY); };
  const Element* nearest = text.Parent();
  while (nearest != nullptr && DisplayOf(*nearest) == "inline") nearest = nearest->Parent();
  if (nearest == nullptr) return;
  bool scrolled = false;
  // The search starts at the block itself and goes up to the top, and one scrolling axis on the
  // way is enough to skip the window check.
  for (const Element* a = nearest; a != nullptr && !scrolled; a = a->Parent()) scrolled = scrollsX(*a) || scrollsY(*a);
  const auto outside = [&](const ReportRect& box, bool acrossToo, bool upDownToo) {
    const bool wide = acrossToo && (ink.x < box.x - kAcross || ink.x + ink.width > box.x + box.width + kAcross);
    const bool tall = upDownToo && (ink.y < box.y - upDown || ink.y + ink.height > box.y + box.height + upDown);
    if (wide || tall) report.TextOutsideBox(*document_, run.text, ink, box, wide, tall);
    return wide || tall;
  };
  const LayoutBox& b = nearest->Box();
  if (outside({b.x + b.border.left, b.y + b.border.top, b.width - b.border.left - b.border.right,
               b.height - b.border.top - b.border.bottom},
              !scrollsX(*nearest), !scrollsY(*nearest)))
    return;
  // The window sees the run where its transform puts it.
  if (!scrolled && document_->ViewportWidth() > 0 && document_->ViewportHeight() > 0) {
    const ReportRect shown = OnScreen(ink, state);
    const ReportRect window{0, 0, document_->ViewportWidth(), document_->ViewportHeight()};
    const bool wide = shown.x < window.x - kAcross || shown.x + shown.width > window.width + kAcross;
    const bool tall = shown.y < window.y - upDown || shown.y + shown.height > window.height + upDown;
    if (wide || tall) report.TextOutsideBox(*document_, run.text, shown, window, wide, tall);
  }
}

// Runs over the same children once per pass. The first pass paints text and elements in the flow;
// the second paints positioned elements without a numeric z-index. Those with one are left to
// PaintStackingContext.
void RmlPainter::PaintDescendants(const Element& e, const State& state, bool positionedPass) {
  // The counter is taken back on both ways out, so siblings do not add up and the limit applies to
  // nesting alone.
  if (++depth_ > kMaxPaintDepth) {
    --depth_;
    return;
  }
  State chained;
  for (int i = 0; i < e.ChildCount(); ++i) {
    const Element& c = *e.Child(i);
    if (c.IsText() && positionedPass) continue;
    if (!c.IsText() && (!c.Box().visible || MakesStackingContext(c))) continue;  // the latter painted by its context
    // Most nodes sit in their parent's clip; the others take their own.
    const bool own = NeedsOwnClipChain(c);
    if (own) {
      // ChainState works out the offset and clip afresh for this child but keeps opacity and
      // transform, which still come down through the tree.
      chained = ChainState(c, state);
      batcher_.SetScissor(chained.clip);
    }
    const State& at = own ? chained : state;
    if (c.IsText()) {
      PaintText(c, at);
    } else if (IsPositioned(c) != positionedPass) {
      // Non-positioned descendants of a positioned element belong to it.
      if (!IsPositioned(c)) PaintDescendantsOf(c, at, positionedPass);
    } else if (positionedPass) {
      PaintStackingContext(c, at);
    } else {
      State box = at;
      // The element's opacity and transform go into a copy for its own box. The call for its
      // children takes the unchanged state, because PaintDescendantsOf adds both itself; handing
      // it the copy would turn an opacity of 0.5 into 0.25.
      box.opacity *= std::clamp(c.Style().NumberOf(P::Opacity), 0.0f, 1.0f);
      box.transform = TransformFor(c, at.transform);
      PaintBox(c, box);
      PaintDescendantsOf(c, at, false);
    }
    if (own) batcher_.SetScissor(state.clip);
  }
  --depth_;
}

void RmlPainter::PaintDescendantsOf(const Element& c, const State& state, bool positionedPass) {
  // A textarea's text is its value, drawn with the control.
  if (IsTextControl(c)) return;
  // Overflow clipping and the element's own opacity apply to what it holds.
  State inner = state;
  const ComputedStyle& s = c.Style();
  const LayoutBox& b = c.Box();
  inner.opacity *= std::clamp(s.NumberOf(P::Opacity), 0.0f, 1.0f);
  inner.transform = TransformFor(c, state.transform);
  if (ClipsContent(c)) {
    // The clip uses the outer offset, as the padding box does not move when its content scrolls.
    // The element's own scroll is added below and shifts only what lies inside.
    inner.clip = Intersect(state.clip, b.x + b.border.left - state.dx, b.y + b.border.top - state.dy,
                           b.width - b.border.left - b.border.right, b.height - b.border.top - b.border.bottom);
  }
  if (HasScrollableOverflow(c)) {
    inner.dx += b.scrollX;
    inner.dy += b.scrollY;
  }
  batcher_.SetScissor(inner.clip);
  PaintDescendants(c, inner, positionedPass);
  batcher_.SetScissor(state.clip);
  // A context calls this function once per pass, so the bars are tied to the first one and drawn
  // once. They lie over the content in the flow, while positioned content of the second pass comes
  // after them.
  if (!positionedPass) {
    for (const bool vertical : {true, false}) {
      ScrollbarGeometry bar;
      if (!Scrollbar(c, vertical, bar)) continue;
      batcher_.SetTransform(inner.transform);
      uint8_t track[4], slider[4];
      const Element& barElement = *c.PseudoIfAny(vertical ? "scrollbarvertical" : "scrollbarhorizontal");
      Premultiply(barElement.Style().ColourOf(P::BackgroundColor), inner.opacity, track);
      const Element* sliderElement = barElement.PseudoIfAny("sliderbar");
      // A bar without a styled slider still shows one, in opaque mid grey.
      Premultiply(sliderElement != nullptr ? sliderElement->Style().ColourOf(P::BackgroundColor)
                                           : Colour{128, 128, 128, 255},
                  inner.opacity, slider);
      // Placed with the outer offset, so the bar stays put while the content scrolls.
      const float x = bar.x - state.dx, y = bar.y - state.dy;
      batcher_.AddQuad(x, y, x + bar.width, y + bar.height, 0, 0, 1, 1, track, 0);
      // The bar's "slidertrack" part lies over the whole track.
      if (const Element* trackElement = barElement.PseudoIfAny("slidertrack")) {
        const Colour colour = trackElement->Style().ColourOf(P::BackgroundColor);
        if (colour.a != 0) {
          Premultiply(colour, inner.opacity, track);
          batcher_.AddQuad(x, y, x + bar.width, y + bar.height, 0, 0, 1, 1, track, 0);
        }
      }
      const float sx = bar.sliderX - state.dx, sy = bar.sliderY - state.dy;
      batcher_.AddQuad(sx, sy, sx + bar.sliderWidth, sy + bar.sliderHeight, 0, 0, 1, 1, slider, 0);
    }
  }
}

void RmlPainter::PaintStackingContext(const Element& e, const State& state) {
  // The copy with the element's own opacity and transform serves its box alone; the descendant
  // passes below get the plain state and add both themselves.
  State own = state;
  own.opacity *= std::clamp(e.Style().NumberOf(P::Opacity), 0.0f, 1.0f);
  own.transform = TransformFor(e, state.transform);
  batcher_.SetScissor(state.clip);
  PaintBox(e, own);
  // Stacking order: negative z-index, in-flow, positioned in tree order
  // with z-index auto or 0, positive z-index.
  // Only a real stacking context (or the root) gathers the z-indexed
  // elements below it; a positioned element with z-index auto leaves them
  // to its own context.
  std::vector<const Element*> contexts;
  std::vector<const Element*> pending;
  if (MakesStackingContext(e) || e.Parent() == nullptr) pending.push_back(&e);
  while (!pending.empty()) {
    const Element* n = pending.back();
    pending.pop_back();
    for (int i = n->ChildCount() - 1; i >= 0; --i) {
      const Element* c = n->Child(i);
      if (c->IsText() || !c->Box().visible) continue;
      // The search stops at a nested context, which gathers its own descendants when it is
      // painted, and goes on through elements that make none. Elements that are not visible are
      // left out with all they hold.
      if (MakesStackingContext(*c)) contexts.push_back(c);
      else pending.push_back(c);
    }
  }
  std::reverse(contexts.begin(), contexts.end());
  // With z-indexes 5, -1 and 2 this gives -1, 2, 5: the first is painted before the element's
  // content, the other two after it.
  std::stable_sort(contexts.begin(), contexts.end(),
                   [](const Element* a, const Element* b) { return ZIndexOf(*a) < ZIndexOf(*b); });
  auto paintContexts = [&](bool negative) {
    for (const Element* c : contexts) {
      // Splits the sorted list in two, with 0 in the later part, so a context with z-index 0 lies
      // over positioned elements whose z-index is auto.
      if ((ZIndexOf(*c) < 0) != negative) continue;
      PaintStackingContext(*c, ClipFor(*c, state));
    }
  };
  paintContexts(true);
  PaintDescendantsOf(e, state, false);
  PaintDescendantsOf(e, state, true);
  paintContexts(false);
}

// Rebuilds offset and clip from nothing, because the chain lists what applies to the node itself,
// which need not match the parent's state. Starting from the inherited values would count the same
// scroll boxes twice.
RmlPainter::State RmlPainter::ChainState(const Element& node, const State& state) {
  State out = state;
  out.dx = 0;
  out.dy = 0;
  out.clip = {};
  ClipChainOf(node, chain_);
  ApplyClipChain(chain_, out.dx, out.dy,
                 [&out](float x, float y, float w, float h) { out.clip = Intersect(out.clip, x, y, w, h); });
  return out;
}

RmlPainter::State RmlPainter::ClipFor(const Element& e, const State& state) {
  // A nested stacking context still takes the transforms of all its
  // ancestors and the clips of those that hold it.
  std::vector<const Element*> ancestors;
  for (const Element* a = e.Parent(); a != nullptr; a = a->Parent()) ancestors.push_back(a);
  State out = state;
  // Starts from identity and goes from the outermost ancestor inwards, as each transform builds on
  // those around it. The element's own is left out because PaintStackingContext adds it.
  out.transform = {};
  for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) out.transform = TransformFor(**it, out.transform);
  return ChainState(e, out);
}

// Paints one document from a clean start. The depth, the document pointer and the compared cells
// belong to a single run, so texts of an earlier frame cannot be reported against this one.
void RmlPainter::Paint(const Document& document) {
  depth_ = 0;
  document_ = &document;
  cells_.clear();
  unsigned atlas = 0;
  float u = 0, v = 0;
  // Set before anything is queued, so that plain fills can draw from the font atlas along with the
  // text. Without a face or an atlas the batcher's setting is left alone.
  if (fonts_.HasFace() && fonts_.EnsureAtlas() && fonts_.SolidTexel(atlas, u, v)) batcher_.SetSolidTexel(atlas, u, v);
  State root;
  PaintStackingContext(document.Body(), root);
  // Whoever uses the batcher next finds no clip and no transform left over from the last element.
  batcher_.SetScissor({});
  batcher_.SetTransform({});
  // The pointer is valid only during the call; once it is null, sprite lookups and reports stop
  // instead of touching a document that may be gone.
  document_ = nullptr;
}

}  // namespace qx::rml
