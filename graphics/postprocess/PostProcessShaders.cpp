/*
 * Holds the GLSL of the post-processing passes as strings: a composite body, an FXAA shader and a
 * two-stage upscale. The composite body has no version line, so its builder puts one in front,
 * with the QX_ values when the switches are to be constants. Each step behind its switch, it
 * decodes the scene, sharpens, applies exposure, adds bloom, tone maps, finishes the grading and
 * encodes last; debug modes 1 to 3 return earlier. The upscale sources are joined at start-up from
 * shared pieces: an enlarging stage writes one picture or four quarter layers, and a sharpening
 * stage reads that form.
 */
#include "graphics/postprocess/PostProcessShaders.h"

#include <string>

namespace qx::client::graphics {

// The switches are either uniforms or, with QX_FIXED_SWITCHES, constants the
// compiler folds away: a software rasteriser runs both sides of a branch on a
// uniform, so the frame builds one program per set of switches it meets.
const char* const kCompositeFragmentShaderBody = R"(
in vec2 vUv;
out vec4 FragColor;
uniform sampler2D uScene;
uniform sampler2D uBloom;
uniform vec2 uTexelSize;
uniform float uStrength;
#ifdef QX_FIXED_SWITCHES
const bool uBloomEnable = QX_BLOOM_ENABLE;
const bool uToneMappingEnable = QX_TONE_MAPPING_ENABLE;
const bool uGammaCorrectEnable = QX_GAMMA_CORRECT_ENABLE;
const bool uSceneLinearizeEnable = QX_SCENE_LINEARIZE_ENABLE;
const bool uSharpenEnable = QX_SHARPEN_ENABLE;
const bool uColorGradeEnable = QX_COLOR_GRADE_ENABLE;
const int uDebugMode = QX_DEBUG_MODE;
const bool kFxShoulder = QX_FX_SHOULDER;
const bool kContactShadow = QX_CONTACT_SHADOW;
#else
uniform bool uBloomEnable;
uniform bool uToneMappingEnable;
uniform bool uGammaCorrectEnable;
uniform bool uSceneLinearizeEnable;
uniform bool uSharpenEnable;
uniform bool uColorGradeEnable;
uniform int uDebugMode;
#endif
uniform float uBloomIntensity;
uniform float uGamma;
uniform float uFxShoulder;
uniform float uToneMappingIntensity;
uniform float uSharpenIntensity;
uniform float uExposure;
uniform float uContrast;
uniform float uSaturation;
uniform float uTemperature;
uniform float uShadowLift;
uniform float uHighlightCompress;
uniform float uContactShadowIntensity;
uniform float uVignetteIntensity;
#ifndef QX_FIXED_SWITCHES
#define kFxShoulder (uFxShoulder > 0.0)
#define kContactShadow (uContactShadowIntensity != 0.0)
#endif

const vec3 kLuma = vec3(0.2126, 0.7152, 0.0722);
float Luma(vec3 c) { return dot(c, kLuma); }
vec3 Decode(vec3 c) { return uSceneLinearizeEnable ? pow(max(c, vec3(0.0)), vec3(max(uGamma, 0.01))) : c; }
vec3 SampleDecoded(vec2 offset) { return Decode(texture(uScene, vUv + offset * uTexelSize).rgb); }
vec3 Aces(vec3 c) {
  c = max(c, vec3(0.0));
  return clamp(c * (2.51 * c + 0.03) / (c * (2.43 * c + 0.59) + 0.14), 0.0, 1.0);
}

void main() {
  vec3 raw = texture(uScene, vUv).rgb;
  vec3 center = Decode(raw);
  if (uDebugMode == 1) { FragColor = vec4(mix(raw, vec3(1.0, 0.0, 1.0), 0.65), 1.0); return; }
  if (uDebugMode == 2) {
    vec3 bloom = texture(uBloom, vUv).rgb * 4.0;
    if (uGammaCorrectEnable && uSceneLinearizeEnable) bloom = pow(max(bloom, vec3(0.0)), vec3(1.0 / max(uGamma, 0.01)));
    FragColor = vec4(bloom, 1.0);
    return;
  }
  if (uDebugMode == 3) { FragColor = vec4(vUv.x, vUv.y, 1.0 - vUv.x, 1.0); return; }

  vec3 color = center;
  // The soft blur feeds only the sharpening and the contact term; without
  // them its eight samples would change nothing.
  if (uSharpenEnable || kContactShadow) {
    vec3 blur = 0.24 * center;
    blur += 0.11 * (SampleDecoded(vec2(1.25, 0.0)) + SampleDecoded(vec2(-1.25, 0.0)) +
                    SampleDecoded(vec2(0.0, 1.25)) + SampleDecoded(vec2(0.0, -1.25)));
    blur += 0.08 * (SampleDecoded(vec2(2.35, 2.35)) + SampleDecoded(vec2(-2.35, 2.35)) +
                    SampleDecoded(vec2(2.35, -2.35)) + SampleDecoded(vec2(-2.35, -2.35)));
    float lc = Luma(center);
    float lb = Luma(blur);
    float contact = smoothstep(0.012, 0.135, max(lb - lc, 0.70 * abs(lc - lb)));
    if (uSharpenEnable) color += (center - blur) * uSharpenIntensity;
    color *= 1.0 - contact * 0.18 * uStrength * uContactShadowIntensity;
  }

  if (uColorGradeEnable) {
    color *= uExposure;
    float warm = max(uTemperature, 0.0);
    float cool = max(-uTemperature, 0.0);
    color *= vec3(1.0 + 0.10 * warm - 0.04 * cool, 1.0, 1.0 + 0.10 * cool - 0.04 * warm);
  }
  if (uBloomEnable) color += texture(uBloom, vUv).rgb * uBloomIntensity;
  if (uToneMappingEnable) color = mix(color, Aces(color), clamp(uToneMappingIntensity, 0.0, 1.0));
  if (uColorGradeEnable) {
    float shadowWeight = 1.0 - smoothstep(0.04, 0.42, Luma(color));
    color = mix(color, sqrt(max(color, vec3(0.0))), shadowWeight * uShadowLift);
    float highlightWeight = smoothstep(0.68, 1.0, Luma(color));
    color = mix(color, color / (1.0 + max(color, vec3(0.0))), highlightWeight * uHighlightCompress);
    color = mix(vec3(Luma(color)), color, uSaturation);
    color = (color - 0.5) * uContrast + 0.5;
    color = max(color, vec3(0.0));
  }
  float vignette = 1.0 - smoothstep(0.42, 0.92, length((vUv - 0.5) * vec2(1.08, 0.84))) * 0.18 * uStrength *
                             uVignetteIntensity;
  if (uColorGradeEnable) color *= vignette;
  if (kFxShoulder) {
    float m = max(color.r, max(color.g, color.b));
    if (m > 1.0) {
      float w = min((m - 1.0) * 0.2, 0.4);
      vec3 c = color / m;
      color = c + (1.0 - c) * w;
    }
  }
  if (uGammaCorrectEnable && uSceneLinearizeEnable) color = pow(max(color, vec3(0.0)), vec3(1.0 / max(uGamma, 0.01)));
  FragColor = vec4(color, 1.0);
}
)";

// Pixels whose luma range is under the threshold skip the edge search but are still sharpened. The
// search walks both ways along the edge, up to 12 texels each, until the luma departs from the
// edge's average by a quarter of the steeper gradient. The nearer end sets the blend: ends 2 and 6
// texels away give 0.5 - 2/8 = 0.25, so a quarter of the neighbour across the edge is mixed in. If
// the luma at that end moves to the centre's side of the average, this offset is 0 and only the
// subpixel term remains.
const char* const kFxaaFragmentShader = R"(#version 330 core
in vec2 vUv;
out vec4 FragColor;
uniform sampler2D u_SceneTexture;
uniform vec2 u_TexelSize;
uniform float u_EdgeThreshold;
uniform float u_EdgeThresholdMin;
uniform float u_SubpixelQuality;
uniform float u_Sharpness;

// The centre and its eight neighbours lie on texel centres, where filtering
// gives the texel itself: they are fetched, which a software rasteriser does
// in a fraction of a filtered read's work. The probes along the edge lie
// halfway between a texel and its neighbour across the edge, where filtering
// gives the mean of the two, and the final read on the line from the centre
// to that neighbour: they are worked out from the two texels fetched.
ivec2 gTexel;
ivec2 gTexelMax;
vec3 TexelOf(ivec2 texel) { return texelFetch(u_SceneTexture, clamp(texel, ivec2(0), gTexelMax), 0).rgb; }
vec3 TexelAt(int dx, int dy) { return TexelOf(gTexel + ivec2(dx, dy)); }
float LumaOf(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
float ProbeLuma(ivec2 texel, ivec2 across) { return 0.5 * (LumaOf(TexelOf(texel)) + LumaOf(TexelOf(texel + across))); }

void main() {
  ivec2 size = textureSize(u_SceneTexture, 0);
  gTexelMax = size - ivec2(1);
  gTexel = clamp(ivec2(vUv * vec2(size)), ivec2(0), gTexelMax);
  vec3 centre = TexelAt(0, 0);
  vec3 colourN = TexelAt(0, 1);
  vec3 colourS = TexelAt(0, -1);
  vec3 colourE = TexelAt(1, 0);
  vec3 colourW = TexelAt(-1, 0);
  float lumaM = LumaOf(centre);
  float lumaN = LumaOf(colourN);
  float lumaS = LumaOf(colourS);
  float lumaE = LumaOf(colourE);
  float lumaW = LumaOf(colourW);
  float lumaMin = min(lumaM, min(min(lumaN, lumaS), min(lumaE, lumaW)));
  float lumaMax = max(lumaM, max(max(lumaN, lumaS), max(lumaE, lumaW)));
  float range = lumaMax - lumaMin;
  vec3 color = centre;
  if (range >= max(u_EdgeThresholdMin, lumaMax * u_EdgeThreshold)) {
    float lumaNW = LumaOf(TexelAt(-1, 1));
    float lumaNE = LumaOf(TexelAt(1, 1));
    float lumaSW = LumaOf(TexelAt(-1, -1));
    float lumaSE = LumaOf(TexelAt(1, -1));
    float edgeH = abs(-2.0 * lumaW + lumaNW + lumaSW) + 2.0 * abs(-2.0 * lumaM + lumaN + lumaS) +
                  abs(-2.0 * lumaE + lumaNE + lumaSE);
    float edgeV = abs(-2.0 * lumaN + lumaNW + lumaNE) + 2.0 * abs(-2.0 * lumaM + lumaW + lumaE) +
                  abs(-2.0 * lumaS + lumaSW + lumaSE);
    bool horizontal = edgeH >= edgeV;
    float luma1 = horizontal ? lumaS : lumaW;
    float luma2 = horizontal ? lumaN : lumaE;
    float gradient1 = luma1 - lumaM;
    float gradient2 = luma2 - lumaM;
    bool steep1 = abs(gradient1) >= abs(gradient2);
    float gradientScaled = 0.25 * max(abs(gradient1), abs(gradient2));
    float stepLength = horizontal ? u_TexelSize.y : u_TexelSize.x;
    float localAverage;
    if (steep1) {
      stepLength = -stepLength;
      localAverage = 0.5 * (luma1 + lumaM);
    } else {
      localAverage = 0.5 * (luma2 + lumaM);
    }
    vec2 uv = vUv;
    if (horizontal) uv.y += stepLength * 0.5; else uv.x += stepLength * 0.5;
    vec2 along = horizontal ? vec2(u_TexelSize.x, 0.0) : vec2(0.0, u_TexelSize.y);
    vec2 uv1 = uv - along;
    vec2 uv2 = uv + along;
    ivec2 alongTexel = horizontal ? ivec2(1, 0) : ivec2(0, 1);
    ivec2 acrossTexel = (horizontal ? ivec2(0, 1) : ivec2(1, 0)) * (steep1 ? -1 : 1);
    ivec2 texel1 = gTexel - alongTexel;
    ivec2 texel2 = gTexel + alongTexel;
    // The first pair of probes lies beside the centre, between texels whose
    // lumas are already known: the rasteriser runs the edge branch for a
    // block of pixels even where none of them lies on an edge, so the first
    // round reads nothing.
    float end1 = (horizontal ? 0.5 * (lumaW + (steep1 ? lumaSW : lumaNW))
                             : 0.5 * (lumaS + (steep1 ? lumaSW : lumaSE))) - localAverage;
    float end2 = (horizontal ? 0.5 * (lumaE + (steep1 ? lumaSE : lumaNE))
                             : 0.5 * (lumaN + (steep1 ? lumaNW : lumaNE))) - localAverage;
    bool done1 = abs(end1) >= gradientScaled;
    bool done2 = abs(end2) >= gradientScaled;
    if (!done1) {
      uv1 -= along;
      texel1 -= alongTexel;
    }
    if (!done2) {
      uv2 += along;
      texel2 += alongTexel;
    }
    // The bound is one the compiler cannot see through, so the search stays a
    // loop: unrolled, a software rasteriser would run all of its probes for
    // every pixel, where the loop ends once the pixels it shades are done.
    int searchEnd = 12 + min(0, textureSize(u_SceneTexture, 0).x);
    for (int i = 2; i < searchEnd && !(done1 && done2); ++i) {
      if (!done1) end1 = ProbeLuma(texel1, acrossTexel) - localAverage;
      if (!done2) end2 = ProbeLuma(texel2, acrossTexel) - localAverage;
      done1 = abs(end1) >= gradientScaled;
      done2 = abs(end2) >= gradientScaled;
      if (!done1) {
        uv1 -= along;
        texel1 -= alongTexel;
      }
      if (!done2) {
        uv2 += along;
        texel2 += alongTexel;
      }
    }
    float dist1 = horizontal ? (vUv.x - uv1.x) : (vUv.y - uv1.y);
    float dist2 = horizontal ? (uv2.x - vUv.x) : (uv2.y - vUv.y);
    bool nearer1 = dist1 < dist2;
    float nearest = min(dist1, dist2);
    float pixelOffset = -nearest / (dist1 + dist2) + 0.5;
    bool centreSmaller = lumaM < localAverage;
    bool correct = ((nearer1 ? end1 : end2) < 0.0) != centreSmaller;
    float finalOffset = correct ? pixelOffset : 0.0;
    float average = (2.0 * (lumaN + lumaS + lumaE + lumaW) + lumaNW + lumaNE + lumaSW + lumaSE) / 12.0;
    float s = clamp(abs(average - lumaM) / range, 0.0, 1.0);
    s = (-2.0 * s + 3.0) * s * s;
    float subPixel = s * s * u_SubpixelQuality;
    finalOffset = max(finalOffset, subPixel);
    vec3 across = horizontal ? (steep1 ? colourS : colourN) : (steep1 ? colourW : colourE);
    color = mix(centre, across, finalOffset);
  }
  if (u_Sharpness > 0.001) {
    float blurred = (lumaN + lumaS + lumaE + lumaW) * 0.25;
    float sharp = lumaM + (lumaM - blurred) * u_Sharpness;
    float scale = lumaM > 0.001 ? clamp(sharp / lumaM, 0.0, 2.0) : 1.0;
    color = clamp(color * scale, 0.0, 1.0);
  }
  FragColor = vec4(color, 1.0);
}
)";

// Both upscale stages keep the header the driver check asks for, so a driver
// without the two extensions refuses them here as well.
namespace {

// Has to lead each joined source: GLSL allows nothing but comments and white space before the
// version line, and extension lines must come before the first declaration. The word require turns
// a missing extension into a compile error. The pieces that follow carry no version line, since a
// second one in the middle of a source would not compile.
const char* const kUpscaleHeader = R"(#version 330 core
#extension GL_ARB_gpu_shader5 : require
#extension GL_ARB_shading_language_packing : require
#define A_GPU 1
#define A_GLSL 1
)";

// The enlargement around one 2 x 2 block of input texels, for any output
// pixel whose centre falls inside the block: the twelve taps and their lumas
// are loaded once, and so are the edge terms of the four texels' crosses;
// only their weighting and the kernel depend on where in the block the pixel
// lies. On a software rasteriser the taps and the divisions of the edge
// terms are most of the cost, which the block's output pixels can share.
const char* const kEasuBlock = R"(#define FSR_EASU_F 1
uniform sampler2D uInput;

// The taps around the block f g / j k, f at the base texel:
//     b c
//   e f g h
//   i j k l
//     n o
vec3 b, c, e, f, g, h, i, j, k, l, n, o;
float bL, cL, eL, fL, gL, hL, iL, jL, kL, lL, nL, oL;
// The edge terms of the crosses of f, g, j and k, and the block's range.
vec3 fT, gT, jT, kT;
vec3 blockLo, blockHi;

float TapLuma(vec3 t) { return t.b * 0.5 + (t.r * 0.5 + t.g); }

// Direction (x, y) and edge length (z) of one texel's luma cross: the
// difference across it, and how close that difference is to twice its
// larger step, squared.
vec3 CrossTerms(float lA, float lB, float lC, float lD, float lE) {
  float dirX = lD - lB;
  float dirY = lE - lA;
  vec2 steps = max(abs(vec2(lD - lC, lE - lC)), abs(vec2(lC - lB, lC - lA)));
  // A cross without a step has no difference across it either: 0.
  vec2 lens = clamp(abs(vec2(dirX, dirY)) / max(steps, vec2(1e-30)), 0.0, 1.0);
  return vec3(dirX, dirY, dot(lens, lens));
}

// Loads the taps of the block at base, clamped at the picture's edges.
void LoadBlock(ivec2 base) {
  ivec2 last = textureSize(uInput, 0) - ivec2(1);
  ivec4 xs = clamp(base.x + ivec4(-1, 0, 1, 2), ivec4(0), ivec4(last.x));
  ivec4 ys = clamp(base.y + ivec4(-1, 0, 1, 2), ivec4(0), ivec4(last.y));
  b = texelFetch(uInput, ivec2(xs.y, ys.x), 0).rgb;
  c = texelFetch(uInput, ivec2(xs.z, ys.x), 0).rgb;
  e = texelFetch(uInput, ivec2(xs.x, ys.y), 0).rgb;
  f = texelFetch(uInput, ivec2(xs.y, ys.y), 0).rgb;
  g = texelFetch(uInput, ivec2(xs.z, ys.y), 0).rgb;
  h = texelFetch(uInput, ivec2(xs.w, ys.y), 0).rgb;
  i = texelFetch(uInput, ivec2(xs.x, ys.z), 0).rgb;
  j = texelFetch(uInput, ivec2(xs.y, ys.z), 0).rgb;
  k = texelFetch(uInput, ivec2(xs.z, ys.z), 0).rgb;
  l = texelFetch(uInput, ivec2(xs.w, ys.z), 0).rgb;
  n = texelFetch(uInput, ivec2(xs.y, ys.w), 0).rgb;
  o = texelFetch(uInput, ivec2(xs.z, ys.w), 0).rgb;
  bL = TapLuma(b); cL = TapLuma(c); eL = TapLuma(e); fL = TapLuma(f); gL = TapLuma(g); hL = TapLuma(h);
  iL = TapLuma(i); jL = TapLuma(j); kL = TapLuma(k); lL = TapLuma(l); nL = TapLuma(n); oL = TapLuma(o);
  fT = CrossTerms(bL, eL, fL, gL, jL);
  gT = CrossTerms(cL, fL, gL, hL, kL);
  jT = CrossTerms(fL, iL, jL, kL, nL);
  kT = CrossTerms(gL, jL, kL, lL, oL);
  // The result is held within the four nearest texels, so no ring appears.
  blockLo = min(min(f, g), min(j, k));
  blockHi = max(max(f, g), max(j, k));
}

// One tap of the stretched, rotated Lanczos-2 approximation; v is the tap's
// offset from the pixel turned onto the edge and scaled.
void EasuTap(inout vec3 aC, inout float aW, vec2 v, float lob, float clp, vec3 t) {
  float d2 = min(dot(v, v), clp);
  // The base 25/16 (2/5 d2 - 1)^2 - 9/16, multiplied out.
  float wB = (0.25 * d2 - 1.25) * d2 + 1.0;
  float wA = lob * d2 - 1.0;
  float w = wB * (wA * wA);
  aC += t * w;
  aW += w;
}

// The enlarged colour of the output pixel whose centre lies pp of the way
// from f towards k.
vec3 EasuAt(vec2 pp) {
  vec3 terms = fT * ((1.0 - pp.x) * (1.0 - pp.y)) + gT * (pp.x * (1.0 - pp.y)) + jT * ((1.0 - pp.x) * pp.y) +
               kT * (pp.x * pp.y);
  vec2 dir = terms.xy;
  float len = terms.z;
  float dirR = dot(dir, dir);
  bool zero = dirR < 1.0 / 32768.0;
  dirR = zero ? 1.0 : inversesqrt(dirR);
  dir.x = zero ? 1.0 : dir.x;
  dir *= dirR;
  len = len * 0.5;
  len *= len;
  float stretch = dot(dir, dir) / max(abs(dir.x), abs(dir.y));
  vec2 len2 = vec2(1.0 + (stretch - 1.0) * len, 1.0 - 0.5 * len);
  float lob = 0.5 + ((1.0 / 4.0 - 0.04) - 0.5) * len;
  float clp = 1.0 / lob;
  // A tap's offset (x, y) turns into x * ax + y * ay.
  vec2 ax = vec2(dir.x, -dir.y) * len2;
  vec2 ay = vec2(dir.y, dir.x) * len2;
  vec2 p0 = -(pp.x * ax + pp.y * ay);

  vec3 aC = vec3(0.0);
  float aW = 0.0;
  EasuTap(aC, aW, p0 - ay, lob, clp, b);
  EasuTap(aC, aW, p0 + ax - ay, lob, clp, c);
  EasuTap(aC, aW, p0 - ax + ay, lob, clp, i);
  EasuTap(aC, aW, p0 + ay, lob, clp, j);
  EasuTap(aC, aW, p0, lob, clp, f);
  EasuTap(aC, aW, p0 - ax, lob, clp, e);
  EasuTap(aC, aW, p0 + ax + ay, lob, clp, k);
  EasuTap(aC, aW, p0 + 2.0 * ax + ay, lob, clp, l);
  EasuTap(aC, aW, p0 + 2.0 * ax, lob, clp, h);
  EasuTap(aC, aW, p0 + ax, lob, clp, g);
  EasuTap(aC, aW, p0 + ax + 2.0 * ay, lob, clp, o);
  EasuTap(aC, aW, p0 + 2.0 * ay, lob, clp, n);
  vec3 pix = abs(aW) > 1e-8 ? aC * (1.0 / aW) : f;
  return clamp(pix, blockLo, blockHi);
}
)";

// Maps an output pixel centre to input texels, then splits it into a base texel and the fraction
// inside the block. At twice the size scale is 0.5: output column 0 gives -0.25, so base -1 and
// fraction 0.75, and column 1 gives 0.25, so base 0 and fraction 0.25. A base of -1 is valid
// because LoadBlock clamps its taps. floor is needed there, as a cast would round -0.25 to 0.
// LoadBlock must run before EasuAt, which reads the taps and edge terms from globals.
const char* const kEasuMain = R"(
uniform vec2 uOutputSize;
out vec4 FragColor;

void main() {
  vec2 scale = vec2(textureSize(uInput, 0)) / uOutputSize;
  vec2 pp = floor(gl_FragCoord.xy) * scale + (0.5 * scale - 0.5);
  vec2 fp = floor(pp);
  LoadBlock(ivec2(fp));
  FragColor = vec4(EasuAt(pp - fp), 1.0);
}
)";

// At exactly twice the input's size, the output pixels (2x + 1, 2y + 1) to
// (2x + 2, 2y + 2) all lie in the block of texel (x, y), a quarter of the way
// in from its sides: one fragment per block, from (-1, -1) on, writes the four
// into the four layers of the quarter target, each at (x + 1, y + 1).
const char* const kEasuQuartersMain = R"(
layout(location = 0) out vec4 Out00;
layout(location = 1) out vec4 Out10;
layout(location = 2) out vec4 Out01;
layout(location = 3) out vec4 Out11;

void main() {
  LoadBlock(ivec2(gl_FragCoord.xy) - ivec2(1));
  Out00 = vec4(EasuAt(vec2(0.25, 0.25)), 1.0);
  Out10 = vec4(EasuAt(vec2(0.75, 0.25)), 1.0);
  Out01 = vec4(EasuAt(vec2(0.25, 0.75)), 1.0);
  Out11 = vec4(EasuAt(vec2(0.75, 0.75)), 1.0);
}
)";

// The sharpening of one output pixel e from its four neighbours b, d, f, h.
const char* const kRcasPrelude = R"(#define FSR_RCAS_F 1
#define FSR_RCAS_DENOISE 1
uniform float uStops;

const float kRcasLimit = 0.25 - 1.0 / 16.0;

vec3 RcasPixel(vec3 b, vec3 d, vec3 e, vec3 f, vec3 h, float sharpness) {
  float bL = b.b * 0.5 + (b.r * 0.5 + b.g);
  float dL = d.b * 0.5 + (d.r * 0.5 + d.g);
  float eL = e.b * 0.5 + (e.r * 0.5 + e.g);
  float fL = f.b * 0.5 + (f.r * 0.5 + f.g);
  float hL = h.b * 0.5 + (h.r * 0.5 + h.g);
  // Noise detection: a lone bright or dark pixel is sharpened less.
  float nz = 0.25 * (bL + dL + fL + hL) - eL;
  float lumaRange = max(max(max(bL, dL), max(eL, fL)), hL) - min(min(min(bL, dL), min(eL, fL)), hL);
  nz = clamp(abs(nz) / max(lumaRange, 1e-5), 0.0, 1.0);
  nz = -0.5 * nz + 1.0;
  vec3 mn4 = min(min(b, d), min(f, h));
  vec3 mx4 = max(max(b, d), max(f, h));
  // The guards keep black and white neighbourhoods from dividing by zero.
  vec3 hitMin = min(mn4, e) / max(4.0 * mx4, vec3(1e-5));
  vec3 hitMax = (vec3(1.0) - max(mx4, e)) / min(4.0 * mn4 - vec3(4.0), vec3(-1e-5));
  vec3 lobeRgb = max(-hitMin, hitMax);
  float lobe = max(-kRcasLimit, min(max(lobeRgb.r, max(lobeRgb.g, lobeRgb.b)), 0.0)) * sharpness;
  lobe *= nz;
  float rcpL = 1.0 / (4.0 * lobe + 1.0);
  return (lobe * (b + d + f + h) + e) * rcpL;
}
)";

// One output pixel a fragment; LoadCross reads the enlarged picture at an
// output pixel and its four neighbours, clamped at the picture's edges.
const char* const kRcasMain = R"(
uniform vec2 uOutputOrigin;
out vec4 FragColor;

void main() {
  ivec2 ip = ivec2(floor(gl_FragCoord.xy - uOutputOrigin));
  vec3 b, d, e, f, h;
  LoadCross(ip, b, d, e, f, h);
  FragColor = vec4(RcasPixel(b, d, e, f, h, exp2(-uStops)), 1.0);
}
)";

// Reads the cross from a plain picture. At a border the missing neighbour is replaced by the pixel
// itself: for p.x = 0, lo.x is 0 and d equals e. p is not clamped, so the draw must stay within
// the picture once kRcasMain has taken uOutputOrigin off; with an origin of (100, 50) the fragment
// at (100.5, 50.5) reads pixel (0, 0). kRcasQuartersLoad defines the same function for the layered
// input, so a source takes one of the two.
const char* const kRcasLoad = R"(
uniform sampler2D uInput;
void LoadCross(ivec2 p, out vec3 b, out vec3 d, out vec3 e, out vec3 f, out vec3 h) {
  ivec2 last = textureSize(uInput, 0) - ivec2(1);
  ivec2 lo = max(p - ivec2(1), ivec2(0));
  ivec2 hi = min(p + ivec2(1), last);
  b = texelFetch(uInput, ivec2(p.x, lo.y), 0).rgb;
  d = texelFetch(uInput, ivec2(lo.x, p.y), 0).rgb;
  e = texelFetch(uInput, p, 0).rgb;
  f = texelFetch(uInput, ivec2(hi.x, p.y), 0).rgb;
  h = texelFetch(uInput, ivec2(p.x, hi.y), 0).rgb;
}
)";

// The enlarged picture in the four layers of the quarter target: output
// pixel p is in layer q & 1 (x, then twice y) at q / 2, where q = p + 1.
const char* const kRcasQuartersLoad = R"(
uniform sampler2DArray uInput;
void LoadCross(ivec2 p, out vec3 b, out vec3 d, out vec3 e, out vec3 f, out vec3 h) {
  ivec2 last = 2 * (textureSize(uInput, 0).xy - ivec2(1));
  ivec2 q = p + ivec2(1);
  ivec2 lo = max(q - ivec2(1), ivec2(1));
  ivec2 hi = min(q + ivec2(1), last);
  ivec2 at = q >> 1;
  ivec2 layer = (q & ivec2(1)) * ivec2(1, 2);
  b = texelFetch(uInput, ivec3(at.x, lo.y >> 1, layer.x + 2 * (lo.y & 1)), 0).rgb;
  d = texelFetch(uInput, ivec3(lo.x >> 1, at.y, (lo.x & 1) + layer.y), 0).rgb;
  e = texelFetch(uInput, ivec3(at, layer.x + layer.y), 0).rgb;
  f = texelFetch(uInput, ivec3(hi.x >> 1, at.y, (hi.x & 1) + layer.y), 0).rgb;
  h = texelFetch(uInput, ivec3(at.x, hi.y >> 1, layer.x + 2 * (hi.y & 1)), 0).rgb;
}
)";

// One fragment a 2 x 2 block of output pixels, from the quarter target into
// an image at the output's size: the block and its eight neighbours across
// its sides are twelve fetches where four fragments fetched twenty, and a
// software rasteriser's cost of a fragment is paid once for four pixels.
// Fragment a writes output pixels 2a to 2a + 1, which are q = 2a + 1 and
// 2a + 2: the odd quarter of texel a and the even one of texel a + 1. Its
// columns and rows q = 2a .. 2a + 3 are held (texel, quarter) in c0 .. c3
// and r0 .. r3, clamped at the picture's edges as the cross is.
const char* const kRcasBlocksMain = R"(
uniform sampler2DArray uInput;
layout(rgba8) writeonly uniform image2D uOutput;

vec3 Quarter(ivec2 column, ivec2 row) {
  return texelFetch(uInput, ivec3(column.x, row.x, column.y + 2 * row.y), 0).rgb;
}

void main() {
  float sharpness = exp2(-uStops);
  ivec2 a = ivec2(gl_FragCoord.xy);
  ivec2 last = textureSize(uInput, 0).xy - ivec2(1);
  ivec2 c0 = a.x > 0 ? ivec2(a.x, 0) : ivec2(0, 1);
  ivec2 c1 = ivec2(a.x, 1);
  ivec2 c2 = ivec2(a.x + 1, 0);
  ivec2 c3 = a.x + 1 < last.x ? ivec2(a.x + 1, 1) : c2;
  ivec2 r0 = a.y > 0 ? ivec2(a.y, 0) : ivec2(0, 1);
  ivec2 r1 = ivec2(a.y, 1);
  ivec2 r2 = ivec2(a.y + 1, 0);
  ivec2 r3 = a.y + 1 < last.y ? ivec2(a.y + 1, 1) : r2;
  vec3 t10 = Quarter(c1, r0), t20 = Quarter(c2, r0);
  vec3 t01 = Quarter(c0, r1), t11 = Quarter(c1, r1), t21 = Quarter(c2, r1), t31 = Quarter(c3, r1);
  vec3 t02 = Quarter(c0, r2), t12 = Quarter(c1, r2), t22 = Quarter(c2, r2), t32 = Quarter(c3, r2);
  vec3 t13 = Quarter(c1, r3), t23 = Quarter(c2, r3);
  ivec2 p = 2 * a;
  imageStore(uOutput, p, vec4(RcasPixel(t10, t01, t11, t21, t12, sharpness), 1.0));
  imageStore(uOutput, p + ivec2(1, 0), vec4(RcasPixel(t20, t11, t21, t31, t22, sharpness), 1.0));
  imageStore(uOutput, p + ivec2(0, 1), vec4(RcasPixel(t11, t02, t12, t22, t13, sharpness), 1.0));
  imageStore(uOutput, p + ivec2(1, 1), vec4(RcasPixel(t21, t12, t22, t32, t23, sharpness), 1.0));
}
)";

// The kernel in kEasuBlock follows the local edge. In a flat area the direction falls back to (1,
// 0) and the length is 0, so lob is 0.5, both axes scale by 1 and the kernel is round. At the full
// length terms.z is 2, which halves and squares to 1: lob becomes 0.21 and the second axis scales
// by 0.5, which reaches further that way. clp is 1 / lob because the window term lob * d2 - 1 is
// zero there; without the limit, weights would grow again beyond it.
const std::string kEasuSource = std::string(kUpscaleHeader) + kEasuBlock + kEasuMain;
// Same kernel with fixed fractions, valid only for an output of exactly twice the input. Four
// pixels share one LoadBlock, which is where the saving lies. The first fragment subtracts 1 and
// so handles block (-1, -1), whose lower three quarters fall outside the picture. An 800 x 600
// input needs 801 x 601 fragments: output column 1599 is 2 * 799 + 1, in block 799, stored at 800.
const std::string kEasuQuartersSource = std::string(kUpscaleHeader) + kEasuBlock + kEasuQuartersMain;
// RcasPixel subtracts a share of the four neighbours, and lobe is that share, at most 0. In a flat
// area of 0.5 both limits give -0.25, held to -0.1875 by kRcasLimit; at sharpness 1 the result is
// (-0.1875 * 2 + 0.5) / 0.25 = 0.5, so flat colour is unchanged. With sharpness up to 1 the limit
// also keeps the divisor 4 * lobe + 1 at 0.25 or more. A neighbour with 0 in some channel makes
// lobe 0, and the pixel passes through unsharpened.
const std::string kRcasSource = std::string(kUpscaleHeader) + kRcasPrelude + kRcasLoad + kRcasMain;
// Must read what the quarter form of the enlargement wrote, as both use the same shift by one.
// Output pixel (4, 3) is q = (5, 4): texel (2, 2), layer 1 + 0 = 1. The writer agrees: column 4 is
// 2 * 1 + 2 and row 3 is 2 * 1 + 1, so block (1, 1) stores it at (2, 2) in Out10, location 1. The
// limits 1 and last keep q off the quarters that lie outside the picture.
const std::string kRcasQuartersSource = std::string(kUpscaleHeader) + kRcasPrelude + kRcasQuartersLoad + kRcasMain;
// The extra extension line stands between the header and kRcasPrelude because the prelude already
// declares a uniform. In the block form, fragment 3 writes output columns 6 and 7, which are q = 7
// and 8: c1 is texel 3 with quarter 1, and c2 is texel 4 with quarter 0. At column 0, c0 repeats
// c1, and at the last block c3 repeats c2, which matches the clamping of the one-pixel form. The
// two forms have to stay in step when either changes.
const std::string kRcasBlocksSource = std::string(kUpscaleHeader) +
                                      "#extension GL_ARB_shader_image_load_store : require\n" + kRcasPrelude +
                                      kRcasBlocksMain;

}  // namespace

// These pointers lead into the strings above, which are built at start-up in the order of
// definition, so they have to stay below them. A static initialiser in another source file could
// run earlier and find null here. The strings are const and live until exit, so the pointers stay
// valid and nobody frees them. This source needs uInput and uOutputSize, and the picture must
// start at fragment (0, 0), as no origin is subtracted.
const char* const kEasuFragmentShader = kEasuSource.c_str();
// Takes only uInput; there is no output size to set because the factor of two is built in. It
// needs four colour attachments, one for each layer in the order x, then twice y, and a viewport
// one texel wider and higher than the input. A missing attachment would leave every second column
// or row of a later read without its data.
const char* const kEasuQuartersFragmentShader = kEasuQuartersSource.c_str();
// Reads a 2D texture of the enlarged picture at output size, with uStops and uOutputOrigin.
// Strength is exp2(-uStops), so 0 stops is full strength, 1 stop is half and 2 stops a quarter: a
// larger value sharpens less.
const char* const kRcasFragmentShader = kRcasSource.c_str();
// Differs from the plain form only in its input, a 2D array texture with four layers.
// uOutputOrigin and uStops work alike in both, and each fragment still writes one output pixel, so
// the viewport is that of the full output.
const char* const kRcasQuartersFragmentShader = kRcasQuartersSource.c_str();
// Has no colour output: results go out through imageStore into an rgba8 image bound to uOutput.
// The draw covers half the output's size, 800 x 600 fragments for a 1600 x 1200 image, and starts
// at fragment (0, 0) because this source has no uOutputOrigin. GL does not order image stores
// against later texture reads by itself, so a pass that samples the image afterwards needs a
// memory barrier first.
const char* const kRcasBlocksFragmentShader = kRcasBlocksSource.c_str();

}  // namespace qx::client::graphics
