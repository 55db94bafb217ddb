/*
 * Supplies GLSL source to be spliced into other shaders: four constant blocks, and a function that
 * writes texture-slope code for a named sampler. The pieces are not whole shaders, and GLSL wants
 * names declared before use, so order matters. The lighting block comes first, since the
 * character, terrain and generated code call its helpers such as sLuma and sSafe. The character
 * block also calls the generated sPbrDetail and expects v_color and uTexture from its host. The
 * effects block needs none of the others. Uniform names are a contract with the C++ side, which
 * looks them up as strings.
 */
#include "graphics/postprocess/InjectedShadingLibrary.h"

namespace qx::client::graphics {

const char* const kLightingLibraryText = R"(
uniform int sMaterial;
uniform sampler2DArray sMaterialMaps;
uniform bool sMapsReady;
uniform vec3 sCamera;
uniform float sTime;
uniform vec3 sSunDir;
uniform vec3 sSunTint;
uniform int sLightCount;
uniform vec4 sLightPos[16];
uniform vec4 sLightColor[16];
uniform vec4 sLightSpot[16];
uniform vec4 sLightClassic[16];
uniform int sPbrQuality;
uniform int sCategory;
uniform vec4 sCatA[13];
uniform vec4 sCatB[13];
uniform vec3 sEnvSky;
uniform vec3 sEnvGround;
in vec3 v_surfaceWorld;
in vec3 v_surfaceNormal;
in vec3 v_surfaceLight;
const float sMaxBoost = 0.3;
const float sPi = 3.14159265;
float sLuma(vec3 c) { return dot(c, vec3(0.2126, 0.7152, 0.0722)); }
vec3 sSunL() { return dot(sSunDir, sSunDir) > 1e-6 ? normalize(sSunDir) : normalize(vec3(0.68, -0.42, 0.60)); }
vec3 sSunColor() { return dot(sSunTint, sSunTint) > 1e-6 ? sSunTint : vec3(1.0); }
vec3 sSafe(vec3 v, vec3 fallback) { float l = dot(v, v); return l > 1e-12 ? v * inversesqrt(l) : fallback; }
float sAttenuation(float d, float r) {
  float x = d / r;
  float w = clamp(1.0 - x * x * x * x, 0.0, 1.0);
  return w * w / (1.0 + 4.0 * x * x);
}
vec3 sLin(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }
vec3 sSrgb(vec3 c) { return pow(max(c, vec3(0.0)), vec3(1.0 / 2.2)); }
float sD_GGX(float nh, float a) { float a2 = a * a; float d = nh * nh * (a2 - 1.0) + 1.0; return a2 / (sPi * d * d); }
float sG_Smith(float nv, float nl, float r) {
  float k = (r + 1.0) * (r + 1.0) * 0.125;
  return (nv / (nv * (1.0 - k) + k)) * (nl / (nl * (1.0 - k) + k));
}
vec3 sF_Schlick(float c, vec3 f0) { return f0 + (1.0 - f0) * pow(clamp(1.0 - c, 0.0, 1.0), 5.0); }
vec2 sEnvBRDF(float nv, float r) {
  vec4 q = r * vec4(-1.0, -0.0275, -0.572, 0.022) + vec4(1.0, 0.0425, 1.04, -0.04);
  float a = min(q.x * q.x, exp2(-9.28 * nv)) * q.x + q.y;
  return vec2(-1.04 * a + q.z, 1.04 * a + q.w);
}
vec3 sEnvColor(vec3 R, float rough) {
  vec3 h = (sEnvSky + sEnvGround) * 0.5;
  vec3 c = R.z >= 0.0 ? mix(h, sEnvSky, smoothstep(0.0, 0.6, R.z)) : mix(h, sEnvGround, smoothstep(0.0, 0.4, -R.z));
  return mix(c, h, clamp(rough * rough * 1.5, 0.0, 1.0));
}
void sSurfaceFrame(vec3 normal, vec3 P, out vec3 N, out vec3 V) {
  N = sSafe(normal, sSafe(cross(dFdx(P), dFdy(P)), vec3(0.0, 0.0, 1.0)));
  V = sSafe(sCamera - P, N);
  if (dot(N, V) < 0.0) N = -N;
}
void sTangentFrame(vec3 N, vec3 dp1, vec3 dp2, vec2 uv1, vec2 uv2, float det, out vec3 T, out vec3 B) {
  T = sSafe((dp1 * uv2.y - dp2 * uv1.y) / det, vec3(1.0, 0.0, 0.0));
  B = sSafe((dp2 * uv1.x - dp1 * uv2.x) / det, vec3(0.0, 1.0, 0.0));
}
void sOrthogonal(vec3 N, inout vec3 T, inout vec3 B) {
  T = sSafe(T - N * dot(N, T), vec3(1.0, 0.0, 0.0));
  B = sSafe(B - N * dot(N, B) - T * dot(T, B), cross(N, T));
}
vec3 sDynamicLight(vec3 albedo, vec3 P, vec3 normal) {
  if (sLightCount <= 0) return vec3(0.0);
  vec3 N; vec3 V;
  sSurfaceFrame(normal, P, N, V);
  vec3 low = vec3(0.0);
  vec3 extra = vec3(0.0);
  int n = min(sLightCount, 16);
  for (int i = 0; i < n; ++i) {
    vec3 cl = sLightClassic[i].rgb * max(sLightClassic[i].w - length(P.xy - sLightPos[i].xy) * 0.01, 0.0);
    low += cl;
    vec3 Lv = sLightPos[i].xyz - P;
    float r = sLightPos[i].w;
    float d2 = dot(Lv, Lv);
    if (d2 >= r * r) continue;
    float d = sqrt(d2);
    vec3 L = Lv / max(d, 0.001);
    float att = sAttenuation(d, r);
    float cone = sLightSpot[i].w;
    if (cone > -1.5) att *= smoothstep(cone, min(cone + 0.08, 1.0), dot(-L, sLightSpot[i].xyz));
    float ndl = max(dot(N, L), 0.0);
    float spec = pow(max(dot(N, sSafe(L + V, N)), 0.0), 24.0) * sLightColor[i].w;
    vec3 raw = max(sLightColor[i].rgb * att * (ndl + spec) - cl, vec3(0.0));
    vec3 cap = sMaxBoost * cl;
    extra += cap * (1.0 - exp(-raw / max(cap, vec3(1e-4))));
  }
  return albedo * min(extra, sMaxBoost * min(low, vec3(1.0)));
}
vec3 sShade(vec3 albedo, vec3 illumination, vec3 P, vec3 normal, vec2 uv, vec2 slope, int material) {
  if (material == 23) {
    float crest = 0.5 + 0.5 * sin(P.x * 0.014 + P.y * 0.021 - sTime * 0.65);
    return albedo * illumination * (0.16 + 0.10 * crest);
  }
  vec3 N; vec3 V;
  sSurfaceFrame(normal, P, N, V);
  bool mapped = sMapsReady && material >= 5 && material <= 22;
  vec4 props = mapped ? texture(sMaterialMaps, vec3(uv, float(material - 5))) : vec4(0.5, 0.5, 0.48, 0.0);
  vec3 dp1 = dFdx(P); vec3 dp2 = dFdy(P);
  vec2 uv1 = dFdx(uv); vec2 uv2 = dFdy(uv);
  float det = uv1.x * uv2.y - uv1.y * uv2.x;
  if (abs(det) > 1e-10) {
    vec3 T; vec3 B;
    sTangentFrame(N, dp1, dp2, uv1, uv2, det, T, B);
    if (mapped) {
      vec2 xy = props.rg * 2.0 - 1.0;
      vec3 tn = vec3(xy, sqrt(max(1.0 - dot(xy, xy), 0.001)));
      sOrthogonal(N, T, B);
      N = sSafe(T * tn.x + B * tn.y + N * tn.z, N);
    } else {
      N = sSafe(N - (T * slope.x + B * slope.y) * 3.0, N);
    }
  }
  if (material == 4) {
    vec2 q = P.xy * 0.026;
    float t = sTime * 0.65;
    float cross2 = cos(0.63 * q.x + 0.74 * q.y - 0.82 * t);
    vec2 wave = vec2(0.12 * cos(q.x + t) + 0.07 * cross2, 0.10 * sin(0.8 * q.y - t) + 0.08 * cross2);
    N = normalize(vec3(-wave, 1.0));
    vec3 L = sSunL();
    vec3 H = sSafe(L + V, N);
    float fresnel = 0.025 + 0.975 * pow(1.0 - max(dot(N, V), 0.0), 5.0);
    vec3 reflected = mix(vec3(0.12, 0.19, 0.25), vec3(0.38, 0.57, 0.76), smoothstep(-0.2, 0.8, reflect(-V, N).z));
    float glint = pow(max(dot(N, H), 0.0), 160.0) * 2.4;
    vec3 water = mix(vec3(0.025, 0.19, 0.19) * (0.70 + 0.55 * sLuma(albedo)), reflected, fresnel) +
                 glint * vec3(1.4, 1.1, 0.72);
    return sSrgb(water);
  }
  if (material == 24) {
    vec3 L = sSunL();
    float ndl = max(dot(N, L), 0.0);
    vec3 native = max(illumination, vec3(0.0));
    vec3 lit = sLin(albedo) * (0.30 + 0.70 * ndl * sSunColor()) * clamp(native, 0.14, 1.5);
    float highlight = pow(max(dot(N, sSafe(L + V, N)), 0.0), 12.0) * 0.035;
    return sSrgb(lit + highlight * min(native, vec3(1.0)));
  }
  int m = material;
  if (!mapped && m >= 5) m = m == 21 ? 3 : 1;
  float gold = 0.0;
  if (m == 1 || m == 3)
    gold = smoothstep(0.06, 0.22, albedo.r - albedo.b) * smoothstep(0.02, 0.12, albedo.g - albedo.b);
  if (m == 3) gold = max(gold, 0.75);
  float rough = mix(m == 2 ? 0.88 : 0.48, 0.27, gold);
  float metal = 0.9 * gold;
  if (mapped) {
    rough = clamp(props.b, 0.20, 0.95);
    metal = props.a;
  }
  vec3 dnx = dFdx(N); vec3 dny = dFdy(N);
  float variance = max(dot(dnx, dnx), dot(dny, dny));
  if (mapped) rough = sqrt(clamp(rough * rough + min(variance, 0.2), 0.04, 0.95));
  vec3 base = sLin(albedo);
  vec3 L = sSunL();
  vec3 H = sSafe(L + V, N);
  float nl = max(dot(N, L), 0.0);
  float nv = max(dot(N, V), 0.025);
  float nh = max(dot(N, H), 0.0);
  float hv = max(dot(H, V), 0.0);
  float a = rough * rough;
  float dd = nh * nh * (a * a - 1.0) + 1.0;
  float D = a * a / (sPi * dd * dd + 0.00001);
  float k = (rough + 1.0) * (rough + 1.0) * 0.125;
  float G = (nv / (nv * (1.0 - k) + k)) * (nl / (nl * (1.0 - k) + k + 0.00001));
  vec3 f0 = mix(vec3(0.045), base, metal);
  vec3 F = f0 + (1.0 - f0) * pow(1.0 - hv, 5.0);
  vec3 spec = D * G * F / max(4.0 * nl * nv, 0.001);
  vec3 ambient = vec3(mix(0.1707, 0.3802, 0.5 * N.z + 0.5));
  vec3 diffuse = (1.0 - F) * (1.0 - metal) * base;
  vec3 direct = (diffuse + sPi * spec) * 1.2340 * sSunColor() * nl;
  vec3 R = reflect(-V, N);
  float sky = mix(0.1374, 0.8425, smoothstep(-0.35, 0.12, R.z));
  sky = mix(sky, 0.6606, smoothstep(0.12, 0.8, R.z));
  sky = mix(sky, 0.6458, 0.45 * rough * rough);
  vec3 envF = f0 + (max(vec3(1.0 - rough), f0) - f0) * pow(1.0 - nv, 5.0);
  vec3 env = sky * envF * (0.85 - 0.25 * rough);
  vec3 nativeTint = clamp(illumination, 0.0, 1.2);
  vec3 fillTint = mix(vec3(1.0), nativeTint, 0.35);
  vec3 colour = (base * ambient * (1.0 - 0.7 * metal) + env) * fillTint + direct * clamp(nativeTint, 0.12, 1.2);
  return sSrgb(colour);
}
// The metal of a surface of this colour (l its luma): grey and gold tones
// keep it, other colours lose it by the weight.
float sMetalByColour(vec3 albedo, float l, float metal, float weight) {
  if (weight <= 0.0) return metal;
  float hi = max(albedo.r, max(albedo.g, albedo.b));
  float lo = min(albedo.r, min(albedo.g, albedo.b));
  float sat = (hi - lo) / max(hi, 0.001);
  float grey = (1.0 - smoothstep(0.20, 0.45, sat)) * smoothstep(0.18, 0.40, l);
  float gold = smoothstep(0.06, 0.22, albedo.r - albedo.b) * smoothstep(0.02, 0.12, albedo.g - albedo.b) *
               smoothstep(0.30, 0.50, l);
  return metal * mix(1.0, max(grey, gold), weight);
}
vec3 sPbrShade(vec3 albedo, vec3 ref, vec3 normal, vec3 P, vec3 dp1, vec3 dp2, vec2 du1, vec2 du2, vec4 detail,
               int cat) {
  int ci = clamp(cat, 0, 12);
  vec4 A = sCatA[ci];
  vec4 B = sCatB[ci];
  vec3 base = sLin(albedo);
  vec3 refL = sLin(ref);
  vec3 light = clamp(refL / max(base, vec3(1e-4)), 0.0, 4.0);
  vec3 N; vec3 V;
  sSurfaceFrame(normal, P, N, V);
  float det = du1.x * du2.y - du1.y * du2.x;
  if (sPbrQuality >= 2 && A.w > 0.0 && abs(det) > 1e-10) {
    vec3 T; vec3 Bt;
    sTangentFrame(N, dp1, dp2, du1, du2, det, T, Bt);
    sOrthogonal(N, T, Bt);
    vec3 Np = sSafe(N - (T * detail.x + Bt * detail.y) * A.w, N);
    if (dot(Np, V) > 0.05) N = Np;
  }
  float l = sLuma(albedo);
  float metal = sMetalByColour(albedo, l, A.x, B.y);
  float rough = A.y - B.w * smoothstep(0.70, 0.95, l);
  if (sPbrQuality >= 2) rough += min(4.0 * detail.w, 0.15);
  rough = clamp(rough, 0.12, 1.0);
  float nv = max(dot(N, V), 0.03);
  vec3 f0 = mix(vec3(0.08 * A.z), base, metal);
  vec2 eb = sEnvBRDF(nv, rough);
  float specOcc = mix(smoothstep(0.04, 0.30, l), 1.0, metal);
  vec3 specAmb = (f0 * eb.x + eb.y) * specOcc;
  vec3 kd = (1.0 - specAmb) * (1.0 - metal);
  vec3 env = sPbrQuality >= 3 ? sEnvColor(reflect(-V, N), rough) : (sEnvSky + sEnvGround) * 0.5;
  vec3 Ls = sSunL();
  vec3 H = sSafe(Ls + V, N);
  float nh = max(dot(N, H), 0.0);
  float nl = max(dot(N, Ls), 0.0);
  float hv = max(dot(H, V), 0.0);
  vec3 spec = sD_GGX(nh, rough * rough) * sG_Smith(nv, nl, rough) * sF_Schlick(hv, f0) / (4.0 * nv) * specOcc;
  vec3 colour = (base * kd + env * specAmb) * light * detail.z + spec * sSunColor() * min(light, vec3(1.0));
  float lr = sLuma(refL);
  float lc = sLuma(colour);
  if (lc < 0.92 * lr) colour = lc <= 1e-6 ? 0.92 * refL : colour * (0.92 * lr / lc);
  else if (lc > B.z * lr) colour *= B.z * lr / lc;
  colour += base * B.x * smoothstep(0.25, 0.75, l);
  return sSrgb(colour);
}
)";

const char* const kCharacterLibraryText = R"(
in vec4 v_charLight;
uniform int sCharQuality;
uniform vec4 sCharDraw;
uniform vec4 sCharFrame;
uniform vec3 sCharAmbient;
const float kCharHi[6] = float[6](1.0, 1.12, 1.30, 1.40, 1.35, 1.35);
const float kCharRim[6] = float[6](0.0, 0.05, 0.09, 0.11, 0.09, 0.14);
const float kCharSpec[6] = float[6](0.0, 0.30, 0.80, 1.0, 0.90, 0.45);
const float kCharDetail[6] = float[6](0.0, 0.0, 0.40, 0.30, 0.35, 0.0);
int sCharPart() { return clamp(int(round(sCharDraw.x)), 0, 5); }
bool sCharFlag(int b) { return (int(round(sCharDraw.y)) & b) != 0; }
float sCharLod(vec3 P) { return 1.0 - smoothstep(1100.0, 1500.0, length(P.xy - sCharFrame.xy)); }
vec3 sCharacter(vec3 albedo, vec3 c325, vec3 Nv, vec3 P, vec2 q, float w) {
  int part = sCharPart();
  bool crowd = sCharFlag(4);
  vec3 Nr = sSafe(Nv, sSafe(cross(dFdx(P), dFdy(P)), vec3(0.0, 0.0, 1.0)));
  vec3 V = sSafe(sCamera - P, Nr);
  vec3 N = dot(Nr, V) < 0.0 ? -Nr : Nr;
  vec3 L = sSunL();
  vec3 sun = sSunColor();
  float m = 1.0;
  if (v_charLight.w > 0.5) {
    float lv = max(0.8 * dot(Nr, v_charLight.xyz) + 0.4, 0.2);
    vec3 pix = min(v_surfaceLight * lv, vec3(1.0));
    m = sLuma(pix) / max(sLuma(v_color.rgb), 1e-3);
  }
  float ndl = dot(N, L);
  vec3 sunC = sun / max(sLuma(sun), 1e-3);
  vec3 relief = (1.0 + 0.10 * ndl) * mix(vec3(1.0), sunC, 0.25 * max(ndl, 0.0));
  vec3 hemi = mix(sEnvGround, sEnvSky, 0.5 * N.z + 0.5) * sCharAmbient;
  vec3 amb = mix(vec3(1.0), hemi, 0.20);
  vec3 ref = sLin(c325);
  vec3 c = sLin(c325 * m) * relief * amb;
  vec3 base = sLin(albedo);
  float l = sLuma(albedo);
  float light = clamp(sLuma(ref) / max(sLuma(base), 1e-3), 0.0, 1.5);
  vec2 du1 = dFdx(q);
  vec2 du2 = dFdy(q);
  float det = du1.x * du2.y - du1.y * du2.x;
  if (sCharQuality >= 3 && kCharDetail[part] > 0.0 && abs(det) > 1e-10) {
    vec4 d = sPbrDetail(q, du1, du2);
    vec3 T; vec3 B;
    sTangentFrame(N, dFdx(P), dFdy(P), du1, du2, det, T, B);
    sOrthogonal(N, T, B);
    float k = kCharDetail[part] * (sCategory > 0 ? max(sCatA[clamp(sCategory, 0, 12)].w, 0.2) : 0.3);
    vec3 Np = sSafe(N - (T * d.x + B * d.y) * k, N);
    if (dot(Np, V) > 0.05) N = Np;
    c *= mix(1.0, d.z, 0.5);
  }
  float nv = max(dot(N, V), 0.03);
  float metal = 0.0;
  float rough = 0.6;
  if (sCharQuality >= 2 && !(sPbrQuality > 0 && sCategory > 0)) {
    bool hard = part == 3 || part == 4;
    vec4 A = vec4(hard ? 0.85 : 0.0, part == 1 ? 0.58 : (part == 5 ? 0.50 : 0.55), 0.5, 0.3);
    vec4 Bc = vec4(0.0, hard ? 1.0 : 0.0, 1.25, 0.0);
    if (sCategory > 0) {
      A = sCatA[clamp(sCategory, 0, 12)];
      Bc = sCatB[clamp(sCategory, 0, 12)];
    }
    metal = sMetalByColour(albedo, l, A.x, Bc.y);
    rough = clamp(A.y, 0.2, 1.0);
    vec3 f0 = mix(vec3(0.08 * A.z), base, metal);
    float specOcc = mix(smoothstep(0.04, 0.30, l), 1.0, metal);
    vec3 H = sSafe(L + V, N);
    float nh = max(dot(N, H), 0.0);
    float hv = max(dot(H, V), 0.0);
    vec3 spec = sD_GGX(nh, rough * rough) * sG_Smith(nv, max(ndl, 0.0), rough) * sF_Schlick(hv, f0) / (4.0 * nv) *
                specOcc;
    c += spec * sun * min(light, 1.0) * kCharSpec[part] * 0.5;
  }
  vec3 F = sF_Schlick(nv, vec3(0.04));
  if (sCharQuality >= 3 && !crowd) {
    c += mix(sEnvSky * sCharAmbient, sun, 0.35) * pow(1.0 - nv, 4.0) * kCharRim[part] * max(sLuma(c), 0.02) * 2.0;
  }
  if (sCharQuality >= 4 && (part == 3 || part == 4)) {
    c += sEnvColor(reflect(-V, N), rough) * mix(F, base, metal) * (0.08 + 0.22 * metal) * min(light, 1.0) *
         smoothstep(0.06, 0.30, l);
  }
  float lr = sLuma(ref);
  float lc = sLuma(c);
  if (lc < 0.92 * lr) c = lc <= 1e-6 ? 0.92 * ref : c * (0.92 * lr / lc);
  else if (lc > kCharHi[part] * lr) c *= kCharHi[part] * lr / lc;
  vec3 e = vec3(0.0);
  if (sCharQuality >= 3) {
    float glow = sCharDraw.w;
    if (part == 5) {
      float core = smoothstep(0.70, 0.95, l);
      float halo = smoothstep(0.40, 0.70, l) * (1.0 - core);
      float pulse = 0.5 + 0.5 * sin(sCharDraw.z + dot(P, vec3(0.004, 0.004, 0.006)));
      e += base * (0.20 * core + 0.06 * halo) * (0.70 + 0.30 * pulse) * (1.0 + glow);
    }
    if (!crowd) e += base * pow(1.0 - nv, 3.0) * 0.18 * smoothstep(0.25, 0.60, l);
    if (sCharQuality >= 4) {
      e += base * sun * pow(max(dot(-V, L), 0.0), 4.0) * (1.0 - 0.5 * nv) * 0.22 * smoothstep(0.15, 0.5, l);
    }
    if (part == 3 || part == 4) e += base * smoothstep(0.55, 0.85, l) * 0.22 * glow;
    float le = sLuma(e);
    if (le > 0.35) e *= 0.35 / le;
  }
  return sSrgb(mix(ref, c + e, w));
}
float sCharAlpha(float texA, float drawA, vec2 q) {
  if (!(sCharQuality >= 3 && sCharPart() == 5 && sCharFlag(8) && texA < 1.0)) return texA * drawA;
  vec2 size = vec2(textureSize(uTexture, 0));
  vec2 gx = dFdx(q * size);
  vec2 gy = dFdy(q * size);
  float lod = 0.5 * log2(max(max(dot(gx, gx), dot(gy, gy)), 1e-8));
  float a = texA * (1.0 + 0.25 * clamp(lod, 0.0, 4.0));
  if (sCharFrame.z > 0.5 && drawA > 0.99) a = (a - 0.5) / max(fwidth(a), 1e-4) + 0.5;
  return clamp(a, 0.0, 1.0) * drawA;
}
)";

// The height texture is read as 256 by 256 texels, one per 100 world units, clamped at the
// borders. sEnvGrad takes a central difference over 200 units, hence 0.005: neighbours at 100 and
// 300 give a slope of 1. sEnvNormal blends the gradients of four texels, so light does not break
// at cell edges. The 0.5 in sEnvTex hits texel centres. sEnvBlend leaves weights 0 and 1 alone and
// shifts those between by brightness: 0.5 on a white texel becomes 0.75. In sEnvSnow, flag 2 adds
// sparkle, and the floor of 1e-3 avoids division by a zero snow amount.
const char* const kTerrainEnvironmentLibraryText = R"(
uniform int sEnvQuality;
uniform int sEnvReady;
uniform int sEnvFlags;
uniform vec4 sEnvParams;
uniform sampler2D sEnvMap;
uniform sampler2D uHeight;
float sEnvH(ivec2 v) { return texelFetch(uHeight, clamp(v, ivec2(0), ivec2(255)), 0).r; }
vec2 sEnvGrad(ivec2 v) {
  return vec2(sEnvH(v + ivec2(1, 0)) - sEnvH(v - ivec2(1, 0)), sEnvH(v + ivec2(0, 1)) - sEnvH(v - ivec2(0, 1))) * 0.005;
}
vec3 sEnvNormal(vec2 xy) {
  vec2 g = xy * 0.01;
  ivec2 i = ivec2(floor(g));
  vec2 f = fract(g);
  vec2 grad = mix(mix(sEnvGrad(i), sEnvGrad(i + ivec2(1, 0)), f.x),
                  mix(sEnvGrad(i + ivec2(0, 1)), sEnvGrad(i + ivec2(1, 1)), f.x), f.y);
  return normalize(vec3(-grad, 1.0));
}
vec4 sEnvTex(vec2 xy) { return texture(sEnvMap, (xy * 0.01 + 0.5) / 256.0); }
float sEnvRelief(vec3 N) { return clamp(1.0 + 0.35 * dot(N - vec3(0.0, 0.0, 1.0), sSunL()), 0.82, 1.12); }
float sEnvHash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float sEnvNoise(vec2 p) {
  vec2 i = floor(p);
  vec2 f = fract(p);
  vec2 u = f * f * (3.0 - 2.0 * f);
  return mix(mix(sEnvHash(i), sEnvHash(i + vec2(1.0, 0.0)), u.x),
             mix(sEnvHash(i + vec2(0.0, 1.0)), sEnvHash(i + vec2(1.0, 1.0)), u.x), u.y);
}
float sEnvBlend(float a, vec3 tex) { return clamp(a + (sLuma(tex) - 0.5) * 2.0 * a * (1.0 - a), 0.0, 1.0); }
vec3 sEnvWaterNormal(vec2 xy, float t) {
  vec2 g = vec2(0.80, 0.60) * 0.05 * cos(0.020 * dot(xy, vec2(0.80, 0.60)) + 1.10 * t) +
           vec2(-0.50, 0.87) * 0.03 * cos(0.034 * dot(xy, vec2(-0.50, 0.87)) + 1.70 * t) +
           vec2(0.96, -0.28) * 0.02 * cos(0.055 * dot(xy, vec2(0.96, -0.28)) + 2.30 * t);
  return normalize(vec3(-g, 1.0));
}
vec3 sEnvWater(vec3 c, vec3 light, vec3 P, float shore) {
  vec3 N = sEnvWaterNormal(P.xy, sTime);
  vec3 V = sSafe(sCamera - P, vec3(0.0, 0.0, 1.0));
  vec3 R = reflect(-V, N);
  float nv = clamp(dot(N, V), 0.0, 1.0);
  float F = (0.02 + 0.98 * pow(1.0 - nv, 5.0)) * sEnvParams.w * (1.0 - 0.6 * shore);
  vec3 refl = mix(sEnvGround, sEnvSky, clamp(0.5 * R.z + 0.5, 0.0, 1.0)) * sLuma(light);
  c = mix(c, refl, F) * (1.0 + 0.08 * shore);
  return c + sSunColor() * min(light, vec3(1.0)) * pow(max(dot(R, sSunL()), 0.0), 220.0) * 0.5 * (1.0 - 0.5 * shore);
}
float sEnvSparkle(vec3 P, vec3 N) {
  vec2 cell = floor(P.xy / 7.0);
  if (sEnvHash(cell) < 0.93) return 0.0;
  vec3 facet = sSafe(N + vec3(sEnvHash(cell + 3.1) - 0.5, sEnvHash(cell + 7.7) - 0.5, 0.0) * 3.0, N);
  vec3 H = sSafe(sSafe(sCamera - P, N) + sSunL(), N);
  float centre = length(P.xy / 7.0 - (cell + 0.5));
  return pow(max(dot(facet, H), 0.0), 160.0) * (1.0 - smoothstep(0.08, 0.22, centre)) *
         (1.0 - smoothstep(1200.0, 2600.0, length(sCamera - P)));
}
vec3 sEnvSnow(vec3 c, vec3 tex, vec3 light, vec3 N, vec3 P) {
  float up = smoothstep(0.86, 0.98, N.z);
  float spots = smoothstep(0.40, 0.70, 0.65 * sEnvNoise(P.xy * 0.0035) + 0.35 * sEnvNoise(P.xy * 0.011));
  float s = sEnvParams.y * up * spots * (1.0 - smoothstep(0.50, 0.78, sLuma(tex)));
  c = mix(c, vec3(0.90, 0.94, 1.0) * light, s);
  if ((sEnvFlags & 2) != 0) {
    c += sEnvSparkle(P, N) * sEnvParams.z * up * max(s / max(sEnvParams.y, 1e-3), smoothstep(0.60, 0.85, sLuma(tex))) *
         min(light, vec3(1.0));
  }
  return c;
}
)";

// SetFxUniforms drives this block; d is the fragment's own view distance, in the units of the
// sFxProj formula. The depth fade runs from 0 at the scene surface to 1 at sFxProj.z in front of
// it: 30 units before a wall with width 45 gives 0.67. It is dropped for background depth and
// where d changes steeply between pixels. Alpha draws (2) fade their alpha, the other kinds their
// colour, since that is what they add. Only additive draws (1) on an HDR target get the highlight
// boost. The depth is fetched by gl_FragCoord, so the copy must match the render target pixel for
// pixel.
const char* const kEffectsBlockText = R"(
uniform int sFxQuality;
uniform int sFxMode;
uniform vec4 sFxProj;
uniform vec4 sFxParams;
uniform sampler2D sFxDepth;
vec4 sFxApply(vec4 c, float d) {
  int m = sFxMode & 3;
  if (sFxQuality <= 0 || m == 0) return c;
  float fade = 1.0;
  if ((sFxMode & 4) != 0 && sFxProj.z > 0.0) {
    float facing = 1.0 - smoothstep(0.02, 0.2, fwidth(d));
    float z = texelFetch(sFxDepth, ivec2(gl_FragCoord.xy), 0).r;
    if (z < 1.0 && facing > 0.0) {
      float den = 2.0 * z - 1.0 + sFxProj.x;
      float sceneDistance = abs(den) < 1e-7 ? 1e9 : sFxProj.y / den;
      fade = mix(1.0, clamp((sceneDistance - d) / sFxProj.z, 0.0, 1.0), facing);
    }
  }
  if (m == 2) {
    c.a *= fade;
    return c;
  }
  if (m == 1 && sFxProj.w > 0.5 && sFxParams.x > 0.0) {
    float w = 1.0 - smoothstep(sFxParams.y, sFxParams.z, d);
    c.rgb *= 1.0 + sFxParams.x * w * smoothstep(0.55, 1.0, max(c.r, max(c.g, c.b)));
  }
  c.rgb *= fade;
  return c;
}
)";

// For an ordinary sampler2D. A null layer makes the other overload write plain two-component
// coordinates, which would not compile against a sampler2DArray; use the two-argument form for
// those.
std::string TextureSlopeFunctionsText(const char* sampler) { return TextureSlopeFunctionsText(sampler, nullptr); }

// Both arguments are pasted into the source as text, not read as values. They are used inside
// global functions, so they must name something declared at global scope above the inserted text;
// a local variable of main would not compile. The layer goes inside float(...), so an integer name
// or expression works too. The functions written have fixed names (sTexel, sSlope, sPbrDetail), so
// a shader can take this text once only: a second copy, even for another sampler, would define
// them again. sLuma must already be declared. The text brings no uniform declaration of its own.
std::string TextureSlopeFunctionsText(const char* sampler, const char* layer) {
  // A std::string cannot be built from a null pointer, so sampler must be given; only layer may be
  // null. Having a string here also lets the pieces below be joined with +, which two bare
  // literals cannot.
  const std::string s(sampler);
  // A texture array reads the given layer.
  const auto at = [&](const std::string& q) {
    // With layer "vLayer", at("q") gives vec3(q, float(vLayer)); without one it gives q unchanged.
    // The coordinate text needs no brackets of its own, because it always lands as a whole
    // argument of a call or constructor.
    return layer != nullptr ? "vec3(" + q + ", float(" + layer + "))" : q;
  };
  // For an array texture textureSize returns three numbers, the last being the layer count, so .xy
  // must drop it before the vec2 is built. Level 0 is asked for, which makes 1.0 / size one texel
  // of the full-size image, the step that both functions below take between their samples.
  const std::string size = std::string("vec2(textureSize(") + sampler + ", 0)" + (layer != nullptr ? ".xy)" : ")");
  // sSlope takes a plain central difference of luma at the mip the hardware picks. sPbrDetail runs
  // a Sobel filter over 3 by 3 texels of level 0 (l[4] is the centre) and returns the slope in xy,
  // a cavity factor in z and the variance in w. Level 0 would flicker when minified, so all of it
  // fades: one texel per pixel gives 1, two give 0.5, three or more the neutral (0, 0, 1, 0). A
  // centre of 0.4 in a mean of 0.5 gives 0.7, clamped to 0.8. Derivatives come in as arguments and
  // textureLod needs none, so calls inside branches stay valid.
  return "vec3 sTexel(vec2 q) { return texture(" + s + ", " + at("q") + ").rgb; }\n"
         "vec2 sSlope(vec2 q) {\n"
         "  vec2 t = 1.0 / " + size + ";\n"
         "  return vec2(sLuma(sTexel(q + vec2(t.x, 0.0))) - sLuma(sTexel(q - vec2(t.x, 0.0))),\n"
         "              sLuma(sTexel(q + vec2(0.0, t.y))) - sLuma(sTexel(q - vec2(0.0, t.y))));\n"
         "}\n"
         "vec4 sPbrDetail(vec2 q, vec2 du1, vec2 du2) {\n"
         "  vec2 sz = " + size + ";\n"
         "  vec2 t = 1.0 / sz;\n"
         "  float fade = clamp((3.0 - max(length(du1 * sz), length(du2 * sz))) * 0.5, 0.0, 1.0);\n"
         "  if (fade <= 0.0) return vec4(0.0, 0.0, 1.0, 0.0);\n"
         "  float l[9];\n"
         "  for (int y = 0; y < 3; ++y)\n"
         "    for (int x = 0; x < 3; ++x)\n"
         "      l[y * 3 + x] = sLuma(textureLod(" + s + ", " + at("q + vec2(float(x - 1), float(y - 1)) * t") + ", 0.0).rgb);\n"
         "  float gx = (l[2] + 2.0 * l[5] + l[8]) - (l[0] + 2.0 * l[3] + l[6]);\n"
         "  float gy = (l[6] + 2.0 * l[7] + l[8]) - (l[0] + 2.0 * l[1] + l[2]);\n"
         "  float m = 0.0;\n"
         "  float sq = 0.0;\n"
         "  for (int i = 0; i < 9; ++i) { m += l[i]; sq += l[i] * l[i]; }\n"
         "  m /= 9.0;\n"
         "  float variance = max(sq / 9.0 - m * m, 0.0);\n"
         "  return vec4(gx * 0.25 * fade, gy * 0.25 * fade, mix(1.0, clamp(1.0 + (l[4] - m) * 3.0, 0.8, 1.0), fade),\n"
         "              variance * fade);\n"
         "}\n";
}

}  // namespace qx::client::graphics
