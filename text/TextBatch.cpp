// The drawing paths of the glyph-atlas text: the immediate route, the shared
// batch of a frame's texts, its outline route, and the GL programs behind them.
#include <algorithm>
#include <cstring>

#include "app/FrameProfiler.h"
#include "app/ClientWindowContext.h"
#include "graphics/BasicShader.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "platform/SdlGLContext.h"
#include "text/GlobalRenderText.h"
#include "text/TextShaderBuild.h"
#include "text/UIRenderText.h"

namespace qx::text {
namespace {

namespace gfx = client::graphics;

// Initial size of the outline vertex buffer, counted in vertices. At six vertices a quad it holds
// 1024 glyphs before WriteStream has to grow it.
constexpr int kOutlineVertexCapacity = 6144;

// Each vertex carries its text's colour (flat: the value reaches the
// fragments unchanged), so a shadow pass and its text share one draw.
const char* const kTextVertexShader = R"(#version 330 core
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_projection;
out vec2 v_uv;
flat out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
}
)";

const char* const kTextFragmentShader = R"(#version 330 core
uniform sampler2D u_text_atlas;
uniform int u_atlas_mode;
in vec2 v_uv;
flat in vec4 v_color;
out vec4 frag_color;
void main() {
  vec4 s = texture(u_text_atlas, v_uv);
  vec4 c;
  if (u_atlas_mode == 1) {
    c = vec4(s.rgb, s.a * v_color.a);
  } else {
    float coverage = u_atlas_mode == 2 ? s.r : s.a;
    c = vec4(v_color.rgb, v_color.a * coverage);
  }
  if (c.a <= 0.001) discard;
  frag_color = c;
}
)";

// Passes the glyph's own atlas rectangle through flat, since the quad drawn is larger than the
// glyph and the fragments need its true bounds.
const char* const kOutlineVertexShader = R"(#version 330 core
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_rect;
uniform mat4 u_projection;
out vec2 v_uv;
flat out vec4 v_rect;
void main() {
  v_uv = a_uv;
  v_rect = a_rect;
  gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
}
)";

// Draws the border around a glyph by sampling its coverage at the eight neighbours of each pixel,
// and once more shifted by (1, 1) for the shadow. The samples combine as 1 minus the product of
// what each lets through: two full neighbours at alpha 0.5 leave 0.25, so the result is 0.75. cov
// returns 0 outside v_rect, which keeps glyphs packed next to this one in the atlas from showing
// in its border.
const char* const kOutlineFragmentShader = R"(#version 330 core
uniform sampler2D u_text_atlas;
uniform vec4 u_text_color;
uniform int u_cov_mode;
uniform float u_shadow_a;
uniform vec2 u_texel;
in vec2 v_uv;
flat in vec4 v_rect;
out vec4 frag_color;
float cov(vec2 uv) {
  if (uv.x < v_rect.x || uv.y < v_rect.y || uv.x > v_rect.z || uv.y > v_rect.w) return 0.0;
  vec4 s = texture(u_text_atlas, uv);
  return u_cov_mode == 2 ? s.r : s.a;
}
void main() {
  const vec2 dirs[8] = vec2[8](vec2(-1, 0), vec2(1, 0), vec2(0, -1), vec2(0, 1),
                               vec2(-1, -1), vec2(1, -1), vec2(-1, 1), vec2(1, 1));
  float keep = 1.0;
  for (int i = 0; i < 8; ++i) {
    keep *= 1.0 - u_text_color.a * cov(v_uv - dirs[i] * u_texel);
    if (u_shadow_a > 0.0) keep *= 1.0 - u_shadow_a * cov(v_uv - (dirs[i] + vec2(1.0, 1.0)) * u_texel);
  }
  float a = 1.0 - keep;
  if (a <= 0.001) discard;
  frag_color = vec4(u_text_color.rgb, a);
}
)";

// State of the frame's batch, shared by all GlobalRenderText objects. Texts of several fonts can
// therefore meet in one batch, which is why an entry records its owner. outlineDrawn and
// offsetsUsed report back to the caller whether the special modes took effect.
struct BatchState {
  bool batching = false;
  bool outlineMode = false;
  bool outlineDrawn = false;
  bool offsetsUsed = false;
  float outlineShadowAlpha = 0.0f;
  int offsetCount = 0;
  int dx[GlobalRenderText::kMaxDrawOffsets] = {};
  int dy[GlobalRenderText::kMaxDrawOffsets] = {};
  std::vector<TextBatchEntry> entries;
};

BatchState& Batch() {
  static BatchState state;
  return state;
}

// The outline program and its buffers, one set for all fonts. EnsureOutlineProgram fills it and
// forgets it when the GL context generation changes; failed stops a new build attempt within the
// same context.
struct OutlineProgram {
  // The context generation its objects belong to (platform/SdlGLContext.h).
  unsigned generation = 0;
  bool failed = false;
  GLuint program = 0;
  GLuint vertexArray = 0;
  GLuint buffer = 0;
  int capacity = 0;
  GLint projection = -1, colour = -1, atlas = -1, covMode = -1, shadowA = -1, texel = -1;
  std::vector<float> scratch;
};

OutlineProgram& Outline() {
  static OutlineProgram program;
  return program;
}

TooltipTextTransform g_tooltip;
UIOriginReader g_originReader = nullptr;

void UnpackColour(uint32_t packed, float out[4]) {
  for (int i = 0; i < 4; ++i) out[i] = static_cast<float>((packed >> (8 * i)) & 0xFF) / 255.0f;
}

// A bytewise compare is enough because the colours come from UnpackColour, where equal packed
// values give identical floats.
bool SameColour(const float a[4], const float b[4]) { return std::memcmp(a, b, sizeof(float) * 4) == 0; }

// Whether every vertex of a run of RGBA colours has the first one's.
bool OneColour(const std::vector<float>& colours) {
  // Starts at the second colour, so an empty run or a single vertex counts as one colour.
  for (size_t i = 4; i + 4 <= colours.size(); i += 4)
    if (!SameColour(&colours[i], colours.data())) return false;
  return true;
}

// Builds a program from two sources; 0 when it fails, with compileFailed
// telling a compile failure from a link failure.
GLuint BuildProgram(const char* vertex, const char* fragment, bool& compileFailed) {
  compileFailed = false;
  const GLuint vs = CompileTextShader(GL_VERTEX_SHADER, vertex);
  const GLuint fs = CompileTextShader(GL_FRAGMENT_SHADER, fragment);
  // When one stage fails the other may still have compiled. It is deleted here because the link
  // step that would take it is not reached.
  if (vs == 0 || fs == 0) {
    if (vs != 0) glDeleteShader(vs);
    if (fs != 0) glDeleteShader(fs);
    compileFailed = true;
    return 0;
  }
  return LinkTextProgram(vs, fs);
}

// Blending enabled here bypasses the cached blend toggles, so the cache must
// not skip the next toggle on the stale mode it holds.
void EnableTextBlend() {
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  gfx::GetGLStateCache().blendMode = gfx::kBlendModeUnknown;
}

void BindPage(uint32_t texture) { gfx::BindTexture(-static_cast<int32_t>(texture)); }

// The tooltip zoom of the shader paths; returns the alpha multiplier.
float ApplyTooltipTransform(std::vector<float>& positions) {
  // Scales the points about the tooltip's centre, in place. With centre 100 and factor 0.5, an x
  // of 120 becomes 110. Because the vector itself changes, a second call on the same vertices
  // would zoom them twice, so callers run it once and after their last check that can fail.
  if (!g_tooltip.active) return 1.0f;
  for (size_t i = 0; i + 1 < positions.size(); i += 2) {
    positions[i] = (positions[i] - g_tooltip.centreX) * g_tooltip.factor + g_tooltip.centreX;
    positions[i + 1] = (positions[i + 1] - g_tooltip.centreY) * g_tooltip.factor + g_tooltip.centreY;
  }
  return g_tooltip.alpha;
}

// Grows a stream buffer by doubling and writes the vertices from offset 0.
void WriteStream(GLuint buffer, int& capacity, int count, int stride, const float* data) {
  gl::BindBuffer(GL_ARRAY_BUFFER, buffer);
  // A capacity of 6144 grows to 12288 for 7000 vertices, and straight to 20000 for 20000.
  // BufferData gives the same buffer name new storage, so a vertex array that refers to the buffer
  // stays valid; the old contents are lost, which is fine as the vertices are written whole
  // afterwards.
  if (count > capacity) {
    capacity = std::max(2 * capacity, count);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity) * stride, nullptr, GL_DYNAMIC_DRAW);
  }
  gl::BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(count) * stride, data);
}

// Appends two triangles, six vertices, that share the diagonal from bottom left to top right.
// Positions and texture coordinates both go through here, so their corners pair up by index.
void AppendQuad(std::vector<float>& out, float x0, float y0, float x1, float y1) {
  const float quad[12] = {x0, y0, x0, y1, x1, y0, x1, y0, x0, y1, x1, y1};
  out.insert(out.end(), quad, quad + 12);
}

}  // namespace

TooltipTextTransform& GetTooltipTextTransform() { return g_tooltip; }

void SetTextUIOriginReader(UIOriginReader reader) { g_originReader = reader; }

// Without a reader the origin is (0, 0). The outputs are set before the call, so a reader that
// writes nothing also leaves zeros.
void GetTextUIOrigin(float& x, float& y) {
  x = 0.0f;
  y = 0.0f;
  if (g_originReader != nullptr) g_originReader(x, y);
}

// ---- Quads ------------------------------------------------------------------------

// One quad of a glyph: where it lands and the part of its page it shows.
struct GlyphQuad {
  const GlyphInfo* glyph;
  float x0, y0, x1, y1;
};

// Walks a layout from left to right and hands each visible glyph's quad to emit, which can stop
// the walk by returning false. It is the one place where the pen moves, so the immediate, batched
// and outline routes place their glyphs alike. y is the top of the line, and the baseline lies
// lineHeight_ below it.
template <typename Emit>
void GlobalRenderText::WalkQuads(const TextLayout& layout, int x, int y, bool shadowPass, Emit&& emit) {
  const float line = static_cast<float>(lineHeight_);
  float pen = static_cast<float>(x);
  for (const LayoutItem& item : layout.items) {
    const GlyphInfo* glyph = GetGlyph(item.codePoint);
    if (glyph == nullptr) {
      // A zero code point takes no room. Any other one without a glyph is shown as a question
      // mark, or left out when the font lacks that too.
      if (item.codePoint == 0) continue;
      glyph = GetGlyph('?');
      if (glyph == nullptr) continue;
    }
    if (glyph->page < 0 || glyph->page >= static_cast<int>(pages_.size())) continue;
    GlyphQuad quad{glyph, 0, 0, 0, 0};
    if (pages_[glyph->page].colour) {
      const float pen0 = pen;
      // The pen moves on before the shadow pass skips the glyph. Colour glyphs cast no shadow, but
      // the shadows of the glyphs after them must still line up with their text.
      pen += line + 2.0f;
      if (shadowPass) continue;
      quad.x0 = pen0 + static_cast<float>(glyph->bearingX) + 1.0f;
      // A colour glyph is fitted into a square of the line height, so its bearing shrinks by the
      // same ratio. With a line of 16, a glyph height of 64 and a top bearing of 48 the scale is
      // 0.25, and the quad starts at y + 16 - 12 = y + 4.
      const float scale = glyph->height > 0.0f ? line / glyph->height : 0.0f;
      quad.y0 = static_cast<float>(y) + line - static_cast<float>(glyph->bearingTop) * scale;
      quad.x1 = quad.x0 + line;
      quad.y1 = quad.y0 + line;
    } else {
      quad.x0 = pen + static_cast<float>(glyph->bearingX);
      quad.y0 = static_cast<float>(y) + line - static_cast<float>(glyph->bearingTop);
      quad.x1 = quad.x0 + glyph->width;
      quad.y1 = quad.y0 + glyph->height;
      pen += static_cast<float>(glyph->advance);
    }
    if (!emit(quad)) return;
  }
}

// ---- TextOut ------------------------------------------------------------------------

void GlobalRenderText::TextOut(std::u16string_view text, int x, int y, bool shadowPass) {
  // Runs before anything else, ahead of the layout lookup and the draws that use this object's GL
  // names.
  FollowCurrentContext();
  client::FrameProfilerStage stage("t_textout");
  if (GetDisableMode() != 0 || text.empty()) return;
  BatchState& batch = Batch();
  if (!batch.batching) {
    DrawImmediate(text, x, y, shadowPass);
    return;
  }
  const TextLayout* layout = GetLayout(text, 0, 0, 1, shadowPass ? 1 : 0);
  if (layout == nullptr) return;
  if (batch.outlineMode) {
    BatchOutline(*layout, x, y, shadowPass);
  } else {
    BatchGlyphs(*layout, x, y, shadowPass);
  }
}

void GlobalRenderText::TextOutWithShadow(std::u16string_view text, int x, int y, bool shadow) {
  // The shared set-up below serves immediate drawing alone. While batching, the shadow and the
  // text go through their usual calls, the shadow first so that it lies underneath.
  if (!shadow || Batch().batching || GetDisableMode() != 0 || text.empty()) {
    if (shadow) DrawShadowPass(text, x, y);
    TextOut(text, x, y, false);
    return;
  }
  client::FrameProfilerStage stage("t_textout");
  const bool fixed = BeginImmediate();
  CUIRenderText& facade = CUIRenderText::GetInstance();
  const uint32_t colour = facade.GetTextColor();
  // A shadow colour of 0 means no shadow is drawn. The facade's colour is swapped for the pass
  // because DrawImmediatePass reads it from there, and it is put back before the text itself is
  // drawn.
  if (const uint32_t shadowColour = ShadowColour(colour); shadowColour != 0) {
    facade.SetTextColor(shadowColour);
    // With the text program the shadow's last page stays pending: the
    // text's quads follow it in the same draw while they lie on that page.
    DrawImmediatePass(text, x + 1, y + 1, true, fixed);
    facade.SetTextColor(colour);
  }
  DrawImmediatePass(text, x, y, false, true);
  EndImmediate(fixed);
}

void GlobalRenderText::BatchGlyphs(const TextLayout& layout, int x, int y, bool shadowPass) {
  BatchState& batch = Batch();
  // Tells the caller, through WereDrawOffsetsUsed, that the copies were made here and need not be
  // drawn one by one.
  if (batch.offsetCount > 0) batch.offsetsUsed = true;
  float colour[4];
  UnpackColour(CUIRenderText::GetInstance().GetTextColor(), colour);
  WalkQuads(layout, x, y, shadowPass, [&](const GlyphQuad& quad) {
    TextBatchEntry* entry = nullptr;
    // Looks for an entry of the same font, page and colour to join. Entries are drawn in the order
    // they were created, so a glyph that joins an earlier entry is drawn at that entry's place.
    // The pointer is looked up anew for each quad, since emplace_back may move the entries.
    for (auto& candidate : batch.entries) {
      if (candidate.owner == this && candidate.kind == 0 && candidate.page == quad.glyph->page &&
          SameColour(candidate.colour, colour)) {
        entry = &candidate;
        break;
      }
    }
    if (entry == nullptr) {
      entry = &batch.entries.emplace_back();
      entry->owner = this;
      entry->page = quad.glyph->page;
      std::memcpy(entry->colour, colour, sizeof(colour));
    }
    const GlyphInfo& g = *quad.glyph;
    // Without offsets a glyph is written once, unshifted. With eight offsets it is written eight
    // times, 48 vertices, all into the same entry and so into one draw.
    const int copies = std::max(batch.offsetCount, 1);
    for (int i = 0; i < copies; ++i) {
      const float ox = batch.offsetCount > 0 ? static_cast<float>(batch.dx[i]) : 0.0f;
      const float oy = batch.offsetCount > 0 ? static_cast<float>(batch.dy[i]) : 0.0f;
      AppendQuad(entry->positions, quad.x0 + ox, quad.y0 + oy, quad.x1 + ox, quad.y1 + oy);
      AppendQuad(entry->texCoords, g.leftU, g.topV, g.leftU + g.uWidth, g.topV + g.vHeight);
    }
    return true;
  });
}

void GlobalRenderText::BatchOutline(const TextLayout& layout, int x, int y, bool shadowPass) {
  BatchState& batch = Batch();
  // The outline shader reads coverage, which colour pages do not hold. One colour glyph makes the
  // whole text go undrawn here with outlineDrawn unchanged, so the caller can learn from
  // WasOutlineDrawn that this text did not set it.
  for (const LayoutItem& item : layout.items) {
    const GlyphInfo* glyph = GetGlyph(item.codePoint);
    if (glyph != nullptr && glyph->page >= 0 && glyph->page < static_cast<int>(pages_.size()) &&
        pages_[glyph->page].colour) {
      return;
    }
  }
  const uint32_t packed = CUIRenderText::GetInstance().GetTextColor();
  // In outline mode a shadow pass adds no quads. It leaves its alpha for the text pass that
  // follows, which draws border and shadow together; so the shadow pass has to come first.
  if (shadowPass) {
    batch.outlineShadowAlpha = static_cast<float>(packed >> 24) / 255.0f;
    return;
  }
  batch.outlineDrawn = true;
  float colour[4];
  UnpackColour(packed, colour);
  WalkQuads(layout, x, y, false, [&](const GlyphQuad& quad) {
    TextBatchEntry* entry = nullptr;
    for (auto& candidate : batch.entries) {
      // The shadow's alpha is part of the match because it is a uniform: one draw can hold just
      // one value of it.
      if (candidate.owner == this && candidate.kind == 1 && candidate.page == quad.glyph->page &&
          candidate.shadowAlpha == batch.outlineShadowAlpha && SameColour(candidate.colour, colour)) {
        entry = &candidate;
        break;
      }
    }
    if (entry == nullptr) {
      entry = &batch.entries.emplace_back();
      entry->owner = this;
      entry->kind = 1;
      entry->page = quad.glyph->page;
      entry->shadowAlpha = batch.outlineShadowAlpha;
      std::memcpy(entry->colour, colour, sizeof(colour));
    }
    const AtlasPage& page = pages_[quad.glyph->page];
    const float tu = 1.0f / static_cast<float>(page.width > 0 ? page.width : 1);
    const float tv = 1.0f / static_cast<float>(page.height > 0 ? page.height : 1);
    const GlyphInfo& g = *quad.glyph;
    // The quad grows by one pixel at the left and top for the border, and by two at the right and
    // bottom for the border plus the shadow's shift of one. The texture coordinates grow by as
    // many texels, so a glyph 10 wide spans 13 pixels and 13 texels and keeps its scale.
    AppendQuad(entry->positions, quad.x0 - 1, quad.y0 - 1, quad.x1 + 2, quad.y1 + 2);
    AppendQuad(entry->texCoords, g.leftU - tu, g.topV - tv, g.leftU + g.uWidth + 2 * tu, g.topV + g.vHeight + 2 * tv);
    const float rect[4] = {g.leftU, g.topV, g.leftU + g.uWidth, g.topV + g.vHeight};
    for (int v = 0; v < 6; ++v) entry->rects.insert(entry->rects.end(), rect, rect + 4);
    return true;
  });
  // The alpha belongs to one text. Without this reset, the next text drawn without a shadow pass
  // would get this one's shadow.
  batch.outlineShadowAlpha = 0.0f;
}

// Sets up the GL state for immediate drawing and returns whether the fixed pipeline has to be
// used. EndImmediate needs that answer to undo the same set-up.
bool GlobalRenderText::BeginImmediate() {
  EnableTextBlend();
  glEnable(GL_LINE_SMOOTH);
  gfx::ResetGLBindings();
  const bool fixed = !EnsureTextProgram();
  if (fixed) {
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  }
  // The text program stays bound from one page's draw to the next until the
  // set-up is undone.
  holdShader_ = true;
  return fixed;
}

// Gathers quads while they stay on one page and draws them when the page changes. With flushAtEnd
// false the last page's quads stay pending for the next pass, as TextOutWithShadow wants. A white
// colour is not sent to GL, which relies on the current colour being white already; the end of the
// pass restores that.
void GlobalRenderText::DrawImmediatePass(std::u16string_view text, int x, int y, bool shadowPass, bool flushAtEnd) {
  const uint32_t packed = CUIRenderText::GetInstance().GetTextColor();
  if (packed != 0xFFFFFFFFu) {
    glColor4ub(packed & 0xFF, (packed >> 8) & 0xFF, (packed >> 16) & 0xFF, packed >> 24);
  }
  float colour[4];
  UnpackColour(packed, colour);
  const TextLayout* layout = GetLayout(text, 0, 0, 1, shadowPass ? 1 : 0);
  if (layout != nullptr) {
    WalkQuads(*layout, x, y, shadowPass, [&](const GlyphQuad& quad) {
      // At the first glyph pendingPage_ is -1, and FlushPage then just clears the pending
      // vertices.
      if (quad.glyph->page != pendingPage_) {
        FlushPage(pendingPage_);
        pendingPage_ = quad.glyph->page;
      }
      const GlyphInfo& g = *quad.glyph;
      AppendQuad(pendingPositions_, quad.x0, quad.y0, quad.x1, quad.y1);
      AppendQuad(pendingTexCoords_, g.leftU, g.topV, g.leftU + g.uWidth, g.topV + g.vHeight);
      for (int v = 0; v < 6; ++v) pendingColours_.insert(pendingColours_.end(), colour, colour + 4);
      return true;
    });
  }
  // Runs even when the text has no layout, since a shadow may still be pending from the pass
  // before.
  if (flushAtEnd) {
    FlushPage(pendingPage_);
    pendingPage_ = -1;
  }
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

void GlobalRenderText::EndImmediate(bool fixed) {
  // The hold is lifted and the program released before the client arrays are turned off. Releasing
  // also restores the alpha test.
  holdShader_ = false;
  ReleaseShaderBinding();
  if (fixed) {
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  }
}

void GlobalRenderText::DrawImmediate(std::u16string_view text, int x, int y, bool shadowPass) {
  const bool fixed = BeginImmediate();
  DrawImmediatePass(text, x, y, shadowPass, true);
  EndImmediate(fixed);
}

// ---- Page draws ------------------------------------------------------------------------

void GlobalRenderText::FlushPage(int page) {
  if (pendingPositions_.empty() || page < 0) {
    ClearPending();
    return;
  }
  if (!DrawPageShader(page)) {
    // The fixed pipeline draws only with no program bound, each run of one
    // colour in that colour (a shadow left pending draws in its own).
    ReleaseShaderBinding();
    DrawPageFixed(page);
  }
  ClearPending();
}

void GlobalRenderText::ClearPending() {
  pendingPositions_.clear();
  pendingTexCoords_.clear();
  pendingColours_.clear();
}

void GlobalRenderText::DrawPageFixed(int page) {
  if (pendingPositions_.empty() || page < 0 || page >= static_cast<int>(pages_.size())) {
    ClearPending();
    return;
  }
  BindPage(pages_[page].texture);
  glVertexPointer(2, GL_FLOAT, 0, pendingPositions_.data());
  glTexCoordPointer(2, GL_FLOAT, 0, pendingTexCoords_.data());
  const bool alphaTest = glIsEnabled(GL_ALPHA_TEST) == GL_TRUE;
  if (alphaTest) glDisable(GL_ALPHA_TEST);
  const size_t count = pendingPositions_.size() / 2;
  // One draw in the current colour while the pending vertices hold one
  // colour; otherwise each run in its own.
  size_t first = 0;
  // Twelve shadow vertices followed by twelve text vertices become two draws, 0 to 11 and 12 to
  // 23, each after its own glColor4fv. With a single colour the current GL colour is used, so the
  // caller must have set it.
  const bool runs = pendingColours_.size() == count * 4 && !OneColour(pendingColours_);
  while (first < count) {
    size_t last = first + 1;
    if (runs) {
      while (last < count && SameColour(&pendingColours_[last * 4], &pendingColours_[first * 4])) ++last;
      glColor4fv(&pendingColours_[first * 4]);
    } else {
      last = count;
    }
    gl::DrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(last - first));
    first = last;
  }
  ClearPending();
  if (alphaTest) glEnable(GL_ALPHA_TEST);
}

// Maps window pixels, y down, to clip space in column-major order, moved by the UI origin. At 640
// x 480 with origin 0, x runs from -1 at 0 to 1 at 640, and y from 1 at 0 to -1 at 480; an origin
// of x = 20 moves the left edge to -0.9375. A size of 0 falls back to 640 or 480, which avoids a
// division by zero.
void BuildTextProjection(float m[16]) {
  float w = static_cast<float>(client::WindowPixelWidth);
  float h = static_cast<float>(client::WindowPixelHeight);
  if (w == 0.0f) w = 640.0f;
  if (h == 0.0f) h = 480.0f;
  float ox = 0.0f;
  float oy = 0.0f;
  GetTextUIOrigin(ox, oy);
  std::fill(m, m + 16, 0.0f);
  m[0] = 2.0f / w;
  m[5] = -2.0f / h;
  m[10] = -1.0f;
  m[12] = 2.0f * ox / w - 1.0f;
  m[13] = 1.0f - 2.0f * oy / h;
  m[15] = 1.0f;
}

bool GlobalRenderText::DrawPageShader(int page) {
  // A colour has four floats and a position two, hence the factor 2. All checks come before the
  // first change, so after a false result the fallback still finds the pending vertices without
  // the tooltip zoom.
  if (pendingPositions_.empty() || page < 0 || page >= static_cast<int>(pages_.size()) ||
      pendingPositions_.size() != pendingTexCoords_.size() || pendingColours_.size() != pendingPositions_.size() * 2 ||
      !EnsureTextProgram() || pages_[page].texture == 0) {
    return false;
  }
  const float alpha = ApplyTooltipTransform(pendingPositions_);
  const size_t count = pendingPositions_.size() / 2;
  interleaved_.resize(count * kTextVertexFloats);
  for (size_t i = 0; i < count; ++i) {
    float* v = &interleaved_[i * kTextVertexFloats];
    const float* c = &pendingColours_[i * 4];
    v[0] = pendingPositions_[i * 2];
    v[1] = pendingPositions_[i * 2 + 1];
    v[2] = pendingTexCoords_[i * 2];
    v[3] = pendingTexCoords_[i * 2 + 1];
    v[4] = c[0];
    v[5] = c[1];
    v[6] = c[2];
    v[7] = c[3] * alpha;
  }
  glActiveTexture(GL_TEXTURE0);
  BindPage(pages_[page].texture);
  // While holdShader_ is set this runs for the first page only. The alpha test must be read then:
  // on a later page it would already be off, and ReleaseShaderBinding would not turn it back on.
  if (!shaderBound_) {
    float projection[16];
    BuildTextProjection(projection);
    alphaTestWasOn_ = glIsEnabled(GL_ALPHA_TEST) == GL_TRUE;
    if (alphaTestWasOn_) glDisable(GL_ALPHA_TEST);
    gl::UseProgram(program_);
    if (locProjection_ != -1) glUniformMatrix4fv(locProjection_, 1, GL_FALSE, projection);
    if (locAtlas_ != -1) glUniform1i(locAtlas_, 0);
    gl::BindVertexArray(vertexArray_);
    shaderBound_ = true;
  }
  // The mode depends on the page, so it is sent on every draw, even when the program is still
  // bound.
  if (locMode_ != -1) glUniform1i(locMode_, pages_[page].colour ? 1 : 0);
  WriteStream(vertexBuffer_, capacity_, static_cast<int>(count), kTextVertexFloats * 4, interleaved_.data());
  gl::DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(count));
  if (!holdShader_) ReleaseShaderBinding();
  return true;
}

void GlobalRenderText::ReleaseShaderBinding() {
  // Does nothing when the program is not bound, so the callers need not keep track.
  if (!shaderBound_) return;
  gl::BindBuffer(GL_ARRAY_BUFFER, 0);
  gl::BindVertexArray(0);
  gl::UseProgram(0);
  if (alphaTestWasOn_) glEnable(GL_ALPHA_TEST);
  shaderBound_ = false;
}

// ---- Programs -------------------------------------------------------------------------------

bool GlobalRenderText::EnsureTextProgram() {
  DropObjectsOfEndedContext();
  // A failed build is remembered, so that texts do not compile the shaders again on each draw.
  if (programFailed_) return false;
  if (program_ != 0 && vertexArray_ != 0 && vertexBuffer_ != 0) return true;
  bool compileFailed = false;
  program_ = BuildProgram(kTextVertexShader, kTextFragmentShader, compileFailed);
  if (program_ == 0) {
    NoteOnce(compileFailed ? "Text shader330 compile failed; using legacy FreeType text flush"
                           : "Text shader330 link failed; using legacy FreeType text flush");
    programFailed_ = true;
    return false;
  }
  locProjection_ = glGetUniformLocation(program_, "u_projection");
  locAtlas_ = glGetUniformLocation(program_, "u_text_atlas");
  locMode_ = glGetUniformLocation(program_, "u_atlas_mode");
  GLuint names[2] = {0, 0};
  glGenVertexArrays(1, &names[0]);
  glGenBuffers(1, &names[1]);
  vertexArray_ = names[0];
  vertexBuffer_ = names[1];
  if (vertexArray_ == 0 || vertexBuffer_ == 0) {
    ReleaseTextProgram();
    NoteOnce("Text shader330 VAO/VBO allocation failed; using legacy FreeType text flush");
    programFailed_ = true;
    return false;
  }
  capacity_ = kTextVertexCapacity;
  gl::BindVertexArray(vertexArray_);
  // glVertexAttribPointer records the buffer bound at the time of the call, so the buffer is bound
  // before the attributes are described. Position takes bytes 0 to 7, texture coordinates 8 to 15
  // and colour 16 to 31, matching the order DrawPageShader writes.
  gl::BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  constexpr GLsizei stride = kTextVertexFloats * 4;
  gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_) * stride, nullptr, GL_DYNAMIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(8));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(16));
  gl::BindVertexArray(0);
  gl::BindBuffer(GL_ARRAY_BUFFER, 0);
  NoteOnce("Text shader330 ready");
  return true;
}

void GlobalRenderText::ReleaseTextProgram() {
  DropObjectsOfEndedContext();
  if (vertexBuffer_ != 0) glDeleteBuffers(1, &vertexBuffer_);
  if (vertexArray_ != 0) glDeleteVertexArrays(1, &vertexArray_);
  if (program_ != 0) glDeleteProgram(program_);
  // Zero names make EnsureTextProgram build everything again, and a second release has nothing to
  // delete.
  vertexBuffer_ = vertexArray_ = program_ = 0;
  locProjection_ = locAtlas_ = locMode_ = -1;
  capacity_ = 0;
}

bool GlobalRenderText::EnsureOutlineProgram() {
  OutlineProgram& o = Outline();
  if (o.generation != client::platform::GLContextGeneration()) {
    // Made in a context that has ended: its names are not ours to delete.
    o.generation = client::platform::GLContextGeneration();
    o.failed = false;
    o.program = o.vertexArray = o.buffer = 0;
    o.capacity = 0;
  }
  if (o.failed) return false;
  if (o.program != 0 && o.vertexArray != 0 && o.buffer != 0) return true;
  bool compileFailed = false;
  o.program = BuildProgram(kOutlineVertexShader, kOutlineFragmentShader, compileFailed);
  if (o.program == 0) {
    o.failed = true;
    return false;
  }
  o.projection = glGetUniformLocation(o.program, "u_projection");
  o.colour = glGetUniformLocation(o.program, "u_text_color");
  o.atlas = glGetUniformLocation(o.program, "u_text_atlas");
  o.covMode = glGetUniformLocation(o.program, "u_cov_mode");
  o.shadowA = glGetUniformLocation(o.program, "u_shadow_a");
  o.texel = glGetUniformLocation(o.program, "u_texel");
  glGenVertexArrays(1, &o.vertexArray);
  glGenBuffers(1, &o.buffer);
  if (o.vertexArray == 0 || o.buffer == 0) {
    o.failed = true;
    return false;
  }
  o.capacity = kOutlineVertexCapacity;
  gl::BindVertexArray(o.vertexArray);
  gl::BindBuffer(GL_ARRAY_BUFFER, o.buffer);
  gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(o.capacity) * 32, nullptr, GL_DYNAMIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 32, reinterpret_cast<const void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 32, reinterpret_cast<const void*>(8));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, 32, reinterpret_cast<const void*>(16));
  gl::BindVertexArray(0);
  gl::BindBuffer(GL_ARRAY_BUFFER, 0);
  return true;
}

bool GlobalRenderText::DrawOutlineBatch(TextBatchEntry& entry) {
  const size_t count = entry.positions.size() / 2;
  // The pages are those of the entry's owner, not of this object, because a batch mixes fonts. As
  // in DrawPageShader, everything that can fail is checked before the tooltip zoom changes the
  // positions.
  if (entry.positions.empty() || entry.positions.size() != entry.texCoords.size() || entry.rects.size() != count * 4 ||
      entry.owner == nullptr || entry.page < 0 || entry.page >= static_cast<int>(entry.owner->pages_.size()) ||
      !EnsureOutlineProgram() || entry.owner->pages_[entry.page].texture == 0) {
    return false;
  }
  OutlineProgram& o = Outline();
  const AtlasPage& page = entry.owner->pages_[entry.page];
  const float alpha = ApplyTooltipTransform(entry.positions);
  o.scratch.resize(count * 8);
  for (size_t i = 0; i < count; ++i) {
    float* v = &o.scratch[i * 8];
    v[0] = entry.positions[i * 2];
    v[1] = entry.positions[i * 2 + 1];
    v[2] = entry.texCoords[i * 2];
    v[3] = entry.texCoords[i * 2 + 1];
    std::copy(&entry.rects[i * 4], &entry.rects[i * 4] + 4, v + 4);
  }
  float projection[16];
  BuildTextProjection(projection);
  glActiveTexture(GL_TEXTURE0);
  BindPage(page.texture);
  const bool alphaTest = glIsEnabled(GL_ALPHA_TEST) == GL_TRUE;
  if (alphaTest) glDisable(GL_ALPHA_TEST);
  gl::UseProgram(o.program);
  if (o.projection != -1) glUniformMatrix4fv(o.projection, 1, GL_FALSE, projection);
  if (o.colour != -1) glUniform4f(o.colour, entry.colour[0], entry.colour[1], entry.colour[2], entry.colour[3] * alpha);
  if (o.atlas != -1) glUniform1i(o.atlas, 0);
  if (o.covMode != -1) glUniform1i(o.covMode, 0);
  if (o.shadowA != -1) glUniform1f(o.shadowA, entry.shadowAlpha * alpha);
  if (o.texel != -1) {
    glUniform2f(o.texel, 1.0f / static_cast<float>(page.width > 0 ? page.width : 1),
                1.0f / static_cast<float>(page.height > 0 ? page.height : 1));
  }
  gl::BindVertexArray(o.vertexArray);
  WriteStream(o.buffer, o.capacity, static_cast<int>(count), 32, o.scratch.data());
  gl::DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(count));
  gl::BindBuffer(GL_ARRAY_BUFFER, 0);
  gl::BindVertexArray(0);
  gl::UseProgram(0);
  if (alphaTest) glEnable(GL_ALPHA_TEST);
  return true;
}

// ---- Shared batch ----------------------------------------------------------------------------

void GlobalRenderText::BeginBatch() {
  // Entries of an earlier batch that were not flushed are dropped undrawn.
  Batch().batching = true;
  Batch().entries.clear();
}

// Returns whether the requested mode is now in force: turning it off always succeeds, turning it
// on needs an open batch and a working program. Both directions clear outlineDrawn, so
// WasOutlineDrawn has to be read before the next call.
bool GlobalRenderText::SetOutlineMode(bool on) {
  BatchState& batch = Batch();
  batch.outlineDrawn = false;
  batch.outlineShadowAlpha = 0.0f;
  if (on && batch.batching && EnsureOutlineProgram()) {
    batch.outlineMode = true;
    return true;
  }
  batch.outlineMode = false;
  return !on;
}

void GlobalRenderText::SetDrawOffsets(int count, const int* dx, const int* dy) {
  BatchState& batch = Batch();
  // A negative count becomes 0, which turns the copies off, and one above kMaxDrawOffsets is cut
  // to fit the arrays. Every call clears offsetsUsed, so WereDrawOffsetsUsed has to be read first.
  batch.offsetCount = count < 0 ? 0 : std::min(count, kMaxDrawOffsets);
  for (int i = 0; i < batch.offsetCount; ++i) {
    batch.dx[i] = dx[i];
    batch.dy[i] = dy[i];
  }
  batch.offsetsUsed = false;
}

bool GlobalRenderText::IsBatching() { return Batch().batching; }
bool GlobalRenderText::WasOutlineDrawn() { return Batch().outlineDrawn; }
bool GlobalRenderText::WereDrawOffsetsUsed() { return Batch().offsetsUsed; }
const std::vector<TextBatchEntry>& GlobalRenderText::BatchEntries() { return Batch().entries; }

void GlobalRenderText::FlushBatches() {
  BatchState& batch = Batch();
  // The modes end even when there is nothing to draw, so later texts go the immediate route.
  batch.batching = false;
  batch.offsetCount = 0;
  batch.outlineMode = false;
  if (batch.entries.empty()) return;
  EnableTextBlend();
  gfx::ResetGLBindings();
  for (TextBatchEntry& entry : batch.entries) {
    if (entry.positions.empty() || entry.owner == nullptr) continue;
    if (entry.kind == 1) {
      DrawOutlineBatch(entry);
      continue;
    }
    GlobalRenderText& owner = *entry.owner;
    owner.ClearPending();
    // The vertices change hands by swap, without a copy. An entry holds one colour, so the
    // per-vertex colours the shader path expects are filled in here.
    entry.positions.swap(owner.pendingPositions_);
    entry.texCoords.swap(owner.pendingTexCoords_);
    for (size_t v = 0; v < owner.pendingPositions_.size() / 2; ++v)
      owner.pendingColours_.insert(owner.pendingColours_.end(), entry.colour, entry.colour + 4);
    if (!owner.DrawPageShader(entry.page)) {
      // The fixed pipeline gets its arrays for this draw alone. The colour is set here because
      // DrawPageFixed uses the current one when all vertices share it.
      glEnableClientState(GL_VERTEX_ARRAY);
      glEnableClientState(GL_TEXTURE_COORD_ARRAY);
      glColor4f(entry.colour[0], entry.colour[1], entry.colour[2], entry.colour[3]);
      owner.DrawPageFixed(entry.page);
      glDisableClientState(GL_VERTEX_ARRAY);
      glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    owner.ClearPending();
  }
  batch.entries.clear();
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

}  // namespace qx::text
