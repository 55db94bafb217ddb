/*
 * Draws short texts through a distance-field shader, batching their quads and sending them to GL
 * together. Initialize must succeed first: it opens the font, reads the advances and makes the
 * atlas texture and the program. DrawText then appends vertices to a queue and, for a glyph met
 * the first time, renders its field into the atlas image in memory. Flush uploads the changed
 * atlas rows, draws the queue and empties it. The static methods share one state without locking,
 * and Flush, like Initialize, needs the GL context to be current.
 */
#include "text/SdfText.h"

#include <algorithm>
#include <array>
#include <cmath>

#include FT_MODULE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include "app/ClientWindowContext.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "platform/DataFileSystem.h"
#include "platform/ClientLogWrite.h"
#include "platform/CurrentGLContext.h"
#include "text/GlobalRenderText.h"
#include "text/TextShaderBuild.h"

namespace qx::text {
namespace {

constexpr char kSdfFontPath[] = ".\\Data\\Font\\pt root ui_bold.otf";
// Position 2, texture coordinate 2, colour 4, outline width and opacity 2. At 4 bytes each this is
// the 40-byte stride used for the buffer, so the shader inputs, the attribute offsets and
// DrawText's vertex must change together.
constexpr int kFloatsPerVertex = 10;

const char* const kSdfVertexShader = R"(#version 330 core
layout(location = 0) in vec2 i_Position;
layout(location = 1) in vec2 i_TexCoord;
layout(location = 2) in vec4 i_Color;
layout(location = 3) in vec2 i_Outline;
uniform mat4 u_Projection;
out vec2 v_TexCoord;
out vec4 v_Color;
out vec2 v_Outline;
void main() {
  v_TexCoord = i_TexCoord;
  v_Color = i_Color;
  v_Outline = i_Outline;
  gl_Position = u_Projection * vec4(i_Position, 0.0, 1.0);
}
)";

// The field is 0.5 on the glyph's edge, and d is the distance from it in screen pixels, positive
// inside. With one atlas texel per screen pixel screenPxRange is 20, at half that size 10, and it
// never falls below 1. The outline moves the edge out by v_Outline.x pixels and adds alpha but no
// colour, so it shows black behind the fill. The 1024 must equal kAtlasSize, and the discard also
// keeps the division by a away from zero.
const char* const kSdfFragmentShader = R"(#version 330 core
uniform sampler2D u_Texture;
uniform float u_PxRange;
in vec2 v_TexCoord;
in vec4 v_Color;
in vec2 v_Outline;
out vec4 o_Color;
void main() {
  vec2 unitRange = vec2(u_PxRange) / vec2(1024.0);
  vec2 screenTexSize = vec2(1.0) / fwidth(v_TexCoord);
  float screenPxRange = max(0.5 * dot(unitRange, screenTexSize), 1.0);
  float sd = texture(u_Texture, v_TexCoord).r;
  float d = screenPxRange * (sd - 0.5);
  float fillAlpha = clamp(d + 0.5, 0.0, 1.0) * v_Color.a;
  float lineAlpha = clamp(d + v_Outline.x + 0.5, 0.0, 1.0) * v_Outline.y;
  float a = fillAlpha + lineAlpha * (1.0 - fillAlpha);
  if (a < 0.004) discard;
  o_Color = vec4(v_Color.rgb * fillAlpha / a, a);
}
)";

// Everything one build owns, plus the queue between DrawText and Flush. done tells that a build
// was tried, ready that it worked.
struct SdfState {
  bool done = false;
  bool ready = false;
  std::array<SdfGlyph, 256> glyphs{};
  // Glyphs with an outline are rendered into the atlas the first time a text
  // needs them: FreeType's distance-field rasteriser takes milliseconds a
  // glyph, and a world's banner and numbers use a few dozen of the 190.
  std::array<FT_UInt, 256> pendingIndex{};
  float digitTop = 0.0f;
  float lineHeightRatio = 1.25f;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  std::shared_ptr<const std::vector<uint8_t>> fontBytes;  // the face reads from them
  std::vector<uint8_t> image;      // the atlas as uploaded, rows of kAtlasSize
  bool invert = false;
  bool full = false;
  int penX = 2, penY = 2, rowHeight = 0;
  int dirtyTop = 0, dirtyBottom = 0;  // rows written since the last upload
  GLuint texture = 0;
  GLuint program = 0;
  GLuint vertexArray = 0;
  GLuint buffer = 0;
  // Size of the GL buffer in vertices, not bytes.
  int capacity = 0;
  GLint projection = -1, sampler = -1, pxRange = -1;
  std::vector<float> pending;
  uint64_t context = 0;  // the context the atlas and program were made in
};

SdfState& State() {
  static SdfState state;
  return state;
}

void CloseFace(SdfState& s) {
  // The face goes first, since FT_Done_FreeType would destroy it along with the library and leave
  // s.face dangling.
  if (s.face != nullptr) FT_Done_Face(s.face);
  if (s.library != nullptr) FT_Done_FreeType(s.library);
  s.face = nullptr;
  s.library = nullptr;
}

void Forget(SdfState& s) {
  // Must come before the reset, which drops the pointers and releases the font bytes the face
  // reads from.
  CloseFace(s);
  s = SdfState{};
}

// Loads a glyph's outline at the atlas size, made bold as every glyph here is.
bool LoadBold(FT_Face face, FT_UInt index) {
  // Without embedded bitmaps the slot holds an outline, which the field rendering starts from.
  // FT_GlyphSlot_Embolden also widens the advance, so the advances read in BuildAtlas fit the bold
  // shapes.
  constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
  if (FT_Load_Glyph(face, index, kLoadFlags) != 0) return false;
  FT_GlyphSlot_Embolden(face->glyph);
  return true;
}

// Whether the rasteriser's field is high outside the outline, found where the
// plain rendering of '0' is fully covered; also its top, where digits stand.
bool ReadDigitZero(SdfState& s, FT_UInt index) {
  // Not fatal here: digitTop stays 0, and BuildAtlas refuses the font for that.
  if (!LoadBold(s.face, index) || FT_Render_Glyph(s.face->glyph, FT_RENDER_MODE_NORMAL) != 0) return true;
  const FT_Bitmap& normal = s.face->glyph->bitmap;
  const int normalLeft = s.face->glyph->bitmap_left;
  const int normalTop = s.face->glyph->bitmap_top;
  s.digitTop = static_cast<float>(normalTop);
  int foundRow = -1;
  int foundColumn = -1;
  for (unsigned row = 0; row < normal.rows && foundRow < 0; ++row) {
    for (unsigned column = 0; column < normal.width; ++column) {
      if (normal.buffer[row * normal.pitch + column] == 255) {
        foundRow = static_cast<int>(row);
        foundColumn = static_cast<int>(column);
        break;
      }
    }
  }
  // The first rendering turned the slot's outline into a bitmap, so the glyph is loaded again for
  // the field.
  if (foundRow < 0 || !LoadBold(s.face, index)) return true;
  if (FT_Render_Glyph(s.face->glyph, FT_RENDER_MODE_SDF) != 0) return false;
  const FT_Bitmap& sdf = s.face->glyph->bitmap;
  // The field's bitmap has a margin around the digit, so the pixel found is moved by the
  // difference of the two origins. With left 3 in the plain bitmap and -7 in the field, column 5
  // becomes 15; rows shift likewise by the two tops.
  const int column = foundColumn + normalLeft - s.face->glyph->bitmap_left;
  const int row = foundRow + s.face->glyph->bitmap_top - normalTop;
  if (column >= 0 && row >= 0 && column < static_cast<int>(sdf.width) && row < static_cast<int>(sdf.rows)) {
    // This pixel lies inside the digit, so a value below the middle means the field has to be
    // turned round for the shader, which expects high values inside.
    s.invert = sdf.buffer[row * sdf.pitch + column] < 128;
  }
  return true;
}

// Renders a pending glyph's field into the next free place of the atlas; a
// glyph that no longer fits, or that the rasteriser refuses, has none.
void RenderPendingGlyph(SdfState& s, int code) {
  SdfGlyph& glyph = s.glyphs[code];
  const FT_UInt index = s.pendingIndex[code];
  // Cleared before the attempt, so a glyph that fails is not tried again at each use.
  s.pendingIndex[code] = 0;
  if (s.full || !LoadBold(s.face, index) || FT_Render_Glyph(s.face->glyph, FT_RENDER_MODE_SDF) != 0) {
    // This also clears valid and advance: DrawText then skips the character without moving the
    // pen.
    glyph = SdfGlyph{};
    return;
  }
  const FT_Bitmap& bitmap = s.face->glyph->bitmap;
  const int w = static_cast<int>(bitmap.width);
  const int h = static_cast<int>(bitmap.rows);
  // Glyphs are laid in rows with 2 free pixels between them, so linear filtering does not pick up
  // a neighbour. At penX 1000 a glyph 30 wide would need 1032 and starts a new row.
  if (s.penX + w + 2 > SdfText::kAtlasSize) {
    s.penX = 2;
    s.penY += s.rowHeight + 2;
    s.rowHeight = 0;
  }
  if (s.penY + h + 2 > SdfText::kAtlasSize) {
    s.full = true;
    glyph = SdfGlyph{};
    return;
  }
  for (int row = 0; row < h; ++row) {
    uint8_t* out = s.image.data() + static_cast<ptrdiff_t>(s.penY + row) * SdfText::kAtlasSize + s.penX;
    const uint8_t* in = bitmap.buffer + row * bitmap.pitch;
    for (int column = 0; column < w; ++column) out[column] = s.invert ? static_cast<uint8_t>(255 - in[column]) : in[column];
  }
  if (s.dirtyBottom <= s.dirtyTop) {
    s.dirtyTop = s.penY;
    s.dirtyBottom = s.penY + h;
  } else {
    s.dirtyTop = std::min(s.dirtyTop, s.penY);
    s.dirtyBottom = std::max(s.dirtyBottom, s.penY + h);
  }
  constexpr float kInv = 1.0f / SdfText::kAtlasSize;
  glyph.ua = s.penX * kInv;
  glyph.va = s.penY * kInv;
  glyph.ub = (s.penX + w) * kInv;
  glyph.vb = (s.penY + h) * kInv;
  glyph.width = static_cast<float>(w);
  glyph.height = static_cast<float>(h);
  // Offsets of the field's bitmap with its margin, so the quad leaves room for the outline around
  // the letter.
  glyph.left = static_cast<float>(s.face->glyph->bitmap_left);
  glyph.top = static_cast<float>(s.face->glyph->bitmap_top);
  s.penX += w + 2;
  s.rowHeight = std::max(s.rowHeight, h);
}

const SdfGlyph& RenderedGlyph(SdfState& s, unsigned char code) {
  if (s.pendingIndex[code] != 0) RenderPendingGlyph(s, code);
  return s.glyphs[code];
}

// Opens the face and reads every glyph's advance; of the fields only the
// digit zero's is rendered now (it tells whether the rasteriser works here).
bool BuildAtlas(SdfState& s) {
  if (FT_Init_FreeType(&s.library) != 0) {
    s.library = nullptr;
    return false;
  }
  if (!LoadFaceFromDataFile(s.library, kSdfFontPath, s.fontBytes, &s.face) ||
      FT_Set_Pixel_Sizes(s.face, 0, SdfText::kFontPixels) != 0) {
    CloseFace(s);
    return false;
  }
  // Ten pixels to each side of the edge, 20 in all, which is the u_PxRange that Flush sets; the
  // two must change together. It is set before the first field is rendered.
  FT_UInt spread = 10;
  FT_Property_Set(s.library, "sdf", "spread", &spread);
  FT_Face face = s.face;
  float height = 0.0f;
  if (const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
      os2 != nullptr && os2->usWinAscent + os2->usWinDescent != 0) {
    height = static_cast<float>(os2->usWinAscent + os2->usWinDescent);
  } else {
    height = static_cast<float>(face->ascender - face->descender);
  }
  // Turns font units into a ratio of the size: 950 up and 300 down in an em of 1000 give 1.25, so
  // SizeForLineHeight(25) is 20.
  if (face->units_per_EM != 0 && height > 0.0f) s.lineHeightRatio = height / static_cast<float>(face->units_per_EM);

  if (const FT_UInt zero = FT_Get_Char_Index(face, '0'); zero != 0 && !ReadDigitZero(s, zero)) {
    ClientLogWrite("[SdfText] FT_RENDER_MODE_SDF indisponivel; numeros no modo antigo.\r\n");
    CloseFace(s);
    return false;
  }
  s.image.assign(static_cast<size_t>(SdfText::kAtlasSize) * SdfText::kAtlasSize, s.invert ? 255 : 0);
  for (int code = 32; code <= 255; ++code) {
    if (code >= 127 && code <= 159) continue;
    const FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(code));
    if (index == 0 || !LoadBold(face, index)) continue;
    SdfGlyph& glyph = s.glyphs[code];
    glyph.valid = true;
    // FreeType gives the advance in 1/64 pixels: 1984 is 31 pixels.
    glyph.advance = static_cast<float>(face->glyph->advance.x) / 64.0f;
    if (code != ' ' && face->glyph->outline.n_points != 0) s.pendingIndex[code] = index;
  }
  // Done before the texture is made, so the first upload already holds the zero and the dirty
  // range can be emptied after it.
  RenderedGlyph(s, '0');
  if (!s.glyphs['0'].valid || s.digitTop <= 0.0f) {
    CloseFace(s);
    return false;
  }
  glGenTextures(1, &s.texture);
  client::graphics::BindTexture(-static_cast<int32_t>(s.texture));
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, SdfText::kAtlasSize, SdfText::kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE,
               s.image.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  s.dirtyTop = s.dirtyBottom = 0;
  // The default minifying filter expects mipmaps, and without them the texture would be
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return true;
}

GLuint CompileSdfShader(GLenum type, const char* source) {
  std::string log;
  const GLuint shader = CompileTextShader(type, source, &log);
  if (shader == 0) ClientLogWrite("[SdfText] shader: %s\r\n", log.c_str());
  return shader;
}

bool BuildProgram(SdfState& s) {
  // The GL function is a pointer here; null means there is no shader support, and calling it would
  // crash.
  if (glCreateShader == nullptr) return false;
  const GLuint vs = CompileSdfShader(GL_VERTEX_SHADER, kSdfVertexShader);
  if (vs == 0) return false;
  const GLuint fs = CompileSdfShader(GL_FRAGMENT_SHADER, kSdfFragmentShader);
  if (fs == 0) {
    glDeleteShader(vs);
    return false;
  }
  s.program = LinkTextProgram(vs, fs);
  if (s.program == 0) return false;
  s.projection = glGetUniformLocation(s.program, "u_Projection");
  s.sampler = glGetUniformLocation(s.program, "u_Texture");
  s.pxRange = glGetUniformLocation(s.program, "u_PxRange");
  GLint previousArray = 0;
  GLint previousBuffer = 0;
  glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &previousArray);
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &previousBuffer);
  glGenVertexArrays(1, &s.vertexArray);
  glGenBuffers(1, &s.buffer);
  gl::BindVertexArray(s.vertexArray);
  // Has to be bound before the attribute calls, as each glVertexAttribPointer records the buffer
  // bound at that moment.
  gl::BindBuffer(GL_ARRAY_BUFFER, s.buffer);
  s.capacity = SdfText::kStartCapacity;
  gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(s.capacity) * 40, nullptr, GL_STREAM_DRAW);
  const int offsets[4] = {0, 8, 16, 32};
  const int sizes[4] = {2, 2, 4, 2};
  for (GLuint i = 0; i < 4; ++i) {
    glEnableVertexAttribArray(i);
    glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, 40, reinterpret_cast<const void*>(static_cast<intptr_t>(offsets[i])));
  }
  gl::BindVertexArray(static_cast<GLuint>(previousArray));
  gl::BindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(previousBuffer));
  return true;
}

}  // namespace

bool SdfText::Initialize() {
  SdfState& s = State();
  // The atlas, program and buffers went with the context they were made in;
  // in another one they are built again, their old names dropped unused.
  if (s.done && s.context != client::platform::CurrentGLContextId()) Forget(s);
  if (s.done) return s.ready;
  // Set before building, so a failure is remembered and not repeated at every call in this
  // context.
  s.done = true;
  s.context = client::platform::CurrentGLContextId();
  s.ready = BuildAtlas(s) && BuildProgram(s);
  ClientLogWrite("[SdfText] %s\r\n", s.ready ? "pronto" : "falhou; numeros no modo antigo");
  return s.ready;
}

void SdfText::DrawText(const char* text, float x, float y, float size, float spacing, const float colour[4],
                       float outlineWidth, float outlineOpacity) {
  SdfState& s = State();
  if (!s.ready || text == nullptr) return;
  const float scale = size / static_cast<float>(kFontPixels);
  // The baseline lies half the digit height below y. With digitTop 40 and size 28 the scale is 0.5
  // and the baseline is y + 10, so digits span y - 10 to y + 10.
  const float baseline = y + s.digitTop * scale / 2.0f;
  float pen = x;
  for (const char* p = text; *p != '\0'; ++p) {
    const SdfGlyph& g = RenderedGlyph(s, static_cast<unsigned char>(*p));
    if (!g.valid) continue;
    if (g.width > 0.0f) {
      const float x0 = pen + g.left * scale;
      const float y0 = baseline - g.top * scale;
      const float x1 = x0 + g.width * scale;
      const float y1 = y0 + g.height * scale;
      const float corners[6][4] = {{x0, y0, g.ua, g.va}, {x1, y0, g.ub, g.va}, {x1, y1, g.ub, g.vb},
                                   {x0, y0, g.ua, g.va}, {x1, y1, g.ub, g.vb}, {x0, y1, g.ua, g.vb}};
      for (const auto& c : corners) {
        const float vertex[kFloatsPerVertex] = {c[0],      c[1],      c[2],      c[3],         colour[0],
                                                colour[1], colour[2], colour[3], outlineWidth, outlineOpacity};
        s.pending.insert(s.pending.end(), vertex, vertex + kFloatsPerVertex);
      }
    }
    pen += g.advance * scale + spacing;
  }
}

// Takes the advances read by the build and renders nothing. Spacing counts between characters
// only: three with an advance of 28 at size 56 and spacing 2 measure 84 + 4 = 88.
float SdfText::MeasureText(const char* text, float size, float spacing) {
  if (text == nullptr || *text == '\0') return 0.0f;
  const SdfState& s = State();
  float width = 0.0f;
  size_t count = 0;
  for (const char* p = text; *p != '\0'; ++p, ++count) {
    const SdfGlyph& g = s.glyphs[static_cast<unsigned char>(*p)];
    if (g.valid) width += g.advance * size / static_cast<float>(kFontPixels);
  }
  if (count > 1) width += spacing * static_cast<float>(count - 1);
  return width;
}

float SdfText::SizeForLineHeight(float height) { return height / State().lineHeightRatio; }

void SdfText::Flush() {
  SdfState& s = State();
  if (!s.ready || s.pending.empty()) return;
  GLint program = 0, vertexArray = 0, buffer = 0, srcRgb = 0, dstRgb = 0;
  glGetIntegerv(GL_CURRENT_PROGRAM, &program);
  glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &buffer);
  glGetIntegerv(GL_BLEND_SRC_RGB, &srcRgb);
  glGetIntegerv(GL_BLEND_DST_RGB, &dstRgb);
  const bool blend = glIsEnabled(GL_BLEND) == GL_TRUE;
  const bool depth = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;
  const bool alphaTest = glIsEnabled(GL_ALPHA_TEST) == GL_TRUE;

  float projection[16];
  BuildTextProjection(projection);
  glActiveTexture(GL_TEXTURE0);
  client::graphics::BindTexture(-static_cast<int32_t>(s.texture));
  // Only changed rows go up, at full width: a range from 60 to 100 means 40 rows from byte 61440
  // of the image. This must precede the draw, as the queue may use glyphs rendered since the last
  // flush.
  if (s.dirtyBottom > s.dirtyTop) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, s.dirtyTop, SdfText::kAtlasSize, s.dirtyBottom - s.dirtyTop, GL_RED,
                    GL_UNSIGNED_BYTE, s.image.data() + static_cast<size_t>(s.dirtyTop) * SdfText::kAtlasSize);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    s.dirtyTop = s.dirtyBottom = 0;
  }
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);
  if (alphaTest) glDisable(GL_ALPHA_TEST);
  gl::UseProgram(s.program);
  glUniformMatrix4fv(s.projection, 1, GL_FALSE, projection);
  glUniform1i(s.sampler, 0);
  glUniform1f(s.pxRange, 20.0f);
  gl::BindVertexArray(s.vertexArray);
  gl::BindBuffer(GL_ARRAY_BUFFER, s.buffer);
  const int n = static_cast<int>(s.pending.size() / kFloatsPerVertex);
  if (n > s.capacity) {
    // Twice the need leaves room for growth: 2000 vertices make room for 4000, or 160000 bytes.
    // The store must be enlarged before the BufferSubData call, which cannot write past its end.
    s.capacity = 2 * n;
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(s.capacity) * 40, nullptr, GL_STREAM_DRAW);
  }
  gl::BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(n) * 40, s.pending.data());
  gl::DrawArrays(GL_TRIANGLES, 0, n);
  s.pending.clear();
  gl::BindVertexArray(static_cast<GLuint>(vertexArray));
  gl::BindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(buffer));
  gl::UseProgram(static_cast<GLuint>(program));
  glBlendFunc(static_cast<GLenum>(srcRgb), static_cast<GLenum>(dstRgb));
  if (!blend) glDisable(GL_BLEND);
  if (depth) glEnable(GL_DEPTH_TEST);
  if (alphaTest) glEnable(GL_ALPHA_TEST);
}

// Not a plain read: a glyph still pending is rendered by the lookup.
const SdfGlyph& SdfText::Glyph(unsigned char byte) { return RenderedGlyph(State(), byte); }
size_t SdfText::PendingVertexCount() { return State().pending.size() / kFloatsPerVertex; }
int SdfText::VertexCapacity() { return State().capacity; }
float SdfText::DigitTop() { return State().digitTop; }
void SdfText::ResetForTest() { Forget(State()); }

}  // namespace qx::text
