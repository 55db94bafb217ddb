/*
 * Turns the text of loading.json into a placed set of pictures and draws them as the loading
 * screen. LoadFromText resets the object, parses the text, loads the pictures and picks logo or
 * image mode; Layout then turns fractions and reference units into window pixels, which Render and
 * GetBarRect use. Render lays out again when the window size differs from the one last laid out.
 * Values that are missing or of the wrong type keep the member defaults, while a text that does
 * not parse leaves the screen off.
 */
#include "ui/hud/LoadingLogo.h"

#include <jsoncpp/json/json.h>

#include <algorithm>
#include <memory>

#include "app/ClientWindowContext.h"
#include "app/DataFileHelpers.h"
#include "assets/BitmapEntry.h"
#include "assets/BitmapIdsTextures.h"
#include "assets/BitmapLoading.h"
#include "assets/GlobalBitmap.h"
#include "platform/ClientLogWrite.h"
#include "ui/kit/KitDrawLayer.h"

namespace qx::ui::hud {

namespace {

constexpr const char* kLoadingFile = "Data\\Engine\\loading.json";

// ---- Reading the file: a value of the wrong type counts as missing ----

const Json::Value& Member(const Json::Value& object, const char* name) {
  // Returning a shared null value lets lookups be chained: Member(Member(root, "frame"),
  // "texture") gives null when "frame" is absent, without a check at each step.
  static const Json::Value kNull;
  if (!object.isObject()) return kNull;
  const Json::Value* found = object.find(name, name + std::char_traits<char>::length(name));
  return found != nullptr ? *found : kNull;
}

std::string StringOf(const Json::Value& v) { return v.isString() ? v.asString() : std::string(); }

// The floats are fractions of the window: one beyond a thousand windows (or
// beyond what a float holds) would overflow the pixel position made from it.
constexpr double kFractionLimit = 1000.0;

bool FloatOf(const Json::Value& object, const char* name, float& out) {
  const Json::Value& v = Member(object, name);
  if (!v.isNumeric()) return false;
  const double value = v.asDouble();
  // The range test is negated so that a NaN, which fails both comparisons, is refused too. On
  // refusal out keeps its earlier value, which is how the defaults survive.
  if (!(value >= -kFractionLimit && value <= kFractionLimit)) {
    ClientLogWrite("[LOADLOGO] loading.json: \"%s\" fora do intervalo, ignorado\r\n", name);
    return false;
  }
  out = static_cast<float>(value);
  return true;
}

// A pair of integers ([w, h] or [x, y]); false when it is not one.
bool PairOf(const Json::Value& v, int& a, int& b) {
  // Further elements are ignored. On false neither a nor b has been written, so the caller's
  // starting values stay.
  if (!v.isArray() || v.size() < 2 || !v[0].isNumeric() || !v[1].isNumeric()) return false;
  const double x = v[0].asDouble(), y = v[1].asDouble();
  // The bound keeps the casts below within the range of an int; they cut toward zero, so 12.9
  // becomes 12.
  if (!(x >= -1e6 && x <= 1e6 && y >= -1e6 && y <= 1e6)) return false;
  a = static_cast<int>(x);
  b = static_cast<int>(y);
  return true;
}

LoadingLogoImage TexturePicture(const std::string& path) {
  assets::CGlobalBitmap& bitmaps = assets::CGlobalBitmap::GetInstance();
  LoadingLogoImage image;
  image.texture = assets::LoadBitmapAutoIndex(path, kKitFilterLinear, kKitWrapClampToEdge, false);
  if (const assets::BitmapEntry* entry = bitmaps.FindTexture(image.texture)) {
    // The picture's own size is preferred, because the stored texture can be larger than the
    // picture. The u and v computed below keep the padding out of the drawn area.
    image.textureW = entry->ImageWidth > 0 ? entry->ImageWidth : static_cast<int>(entry->Width);
    image.textureH = entry->ImageHeight > 0 ? entry->ImageHeight : static_cast<int>(entry->Height);
    if (entry->Width > 0 && entry->ImageWidth > 0) image.u = entry->ImageWidth / entry->Width;
    if (entry->Height > 0 && entry->ImageHeight > 0) image.v = entry->ImageHeight / entry->Height;
  }
  return image;
}

void LogoRect(float x, float y, float w, float h, float r, float g, float b) {
  if (w <= 0 || h <= 0) return;
  IKitDrawLayer& draw = KitDraw();
  draw.SetColor(r, g, b, 1.0f);
  draw.ColorRect(x, y, w, h, 0.0f, 2, false);
}

void DrawPicture(const LoadingLogoImage& image, float fill) {
  // A picture that was never loaded (-1) or never placed (zero size) is skipped here, so callers
  // can draw each picture without testing it first.
  if (image.texture < 0 || image.w <= 0 || image.h <= 0 || fill <= 0) return;
  // The width and the u range shrink by the same share, so the bar is uncovered from the left and
  // not squeezed: fill 0.25 of a 400 pixel bar shows its left 100 pixels with a quarter of the
  // texture.
  KitDraw().Bitmap(image.texture, image.x, image.y, image.w * fill, image.h, 0, 0, image.u * fill, image.v, false,
                   false, 0.0f);
}

}  // namespace

LoadingLogo& LoadingLogo::GetInstance() {
  static LoadingLogo instance;
  return instance;
}

void LoadingLogo::SetTextureLoader(LoadingLogoTextureLoader loader) { loader_ = std::move(loader); }

void LoadingLogo::Reset() {
  // The loader and the query are set from outside and are not part of the file's state. They are
  // carried over the assignment, since LoadFromText resets first and would otherwise lose them.
  LoadingLogoTextureLoader loader = std::move(loader_);
  std::function<bool()> alternative = std::move(alternativeOn_);
  *this = LoadingLogo();
  loader_ = std::move(loader);
  alternativeOn_ = std::move(alternative);
}

LoadingLogoImage LoadingLogo::LoadPicture(const std::string& path) {
  if (path.empty()) return {};
  return loader_ ? loader_(path) : TexturePicture(path);
}

bool LoadingLogo::Load() {
  std::string text;
  if (!client::ReadDataFileText(kLoadingFile, text)) {
    ClientLogWrite("[LOADLOGO] loading.json nao encontrado\r\n");
    return false;
  }
  return LoadFromText(text, static_cast<int>(client::WindowPixelWidth), static_cast<int>(client::WindowPixelHeight));
}

bool LoadingLogo::LoadFromText(const std::string& text, int width, int height) {
  Reset();
  Json::Value root;
  Json::CharReaderBuilder builder;
  std::string errors;
  const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  bool parsed = false;
  // The JSON reader can throw as well, for instance on nesting that is too deep; that ends like a
  // parse error, logged and with the screen off.
  try {
    parsed = reader->parse(text.data(), text.data() + text.size(), &root, &errors);
  } catch (const std::exception& e) {
    errors = e.what();
  }
  if (!parsed) {
    ClientLogWrite("[LOADLOGO] loading.json invalido: %s\r\n", errors.c_str());
    return false;
  }
  const Json::Value& enable = Member(root, "enable");
  // Just a JSON true switches the screen on; 1 or "true" leaves it off.
  enabled_ = enable.isBool() && enable.asBool();
  if (!enabled_) return false;

  // The pictures of image mode are loaded before the logo is tried, so they are ready when the
  // logo is missing or fails to load.
  frame_ = LoadPicture(StringOf(Member(Member(root, "frame"), "texture")));
  const Json::Value& background = Member(root, "background");
  left_ = LoadPicture(StringOf(Member(background, "left")));
  right_ = LoadPicture(StringOf(Member(background, "right")));
  const Json::Value& bar = Member(root, "bar");
  barImage_ = LoadPicture(StringOf(Member(bar, "texture")));
  PairOf(Member(bar, "size"), barSizeW_, barSizeH_);
  PairOf(Member(bar, "offset"), barOffsetX_, barOffsetY_);
  int rw = 0, rh = 0;
  PairOf(Member(root, "resolution"), rw, rh);
  // The two numbers stand or fall together: [1920, 0] gives 1024x768, not 1920x768. This also
  // keeps the layouts from dividing by zero.
  referenceW_ = rw < 1 || rh < 1 ? 1024 : rw;
  referenceH_ = rw < 1 || rh < 1 ? 768 : rh;

  const Json::Value& logo = Member(root, "logo");
  const std::string logoPath = StringOf(Member(logo, "texture"));
  if (!logoPath.empty()) {
    logo_ = LoadPicture(logoPath);
    ClientLogWrite("[LOADLOGO] logo '%s' -> textura %d (%dx%d)\r\n", logoPath.c_str(), static_cast<int>(logo_.texture),
                   logo_.textureW, logo_.textureH);
    // Logo mode needs a logo that really loaded; otherwise logoMode_ stays false and Layout places
    // the background halves and the frame. The three fractions matter in logo mode alone.
    if (logo_.texture != -1 && logo_.texture != assets::BITMAP_UNKNOWN && logo_.textureW > 0) {
      logoMode_ = true;
      FloatOf(logo, "center_y", logoCenterY_);
      FloatOf(logo, "height", logoHeight_);
      FloatOf(bar, "y", barY_);
    }
  }
  Layout(width, height);
  return enabled_;
}

void LoadingLogo::Layout(int width, int height) {
  // The size is remembered so Render can tell when the window has changed.
  laidOutW_ = width;
  laidOutH_ = height;
  if (logoMode_)
    LayoutLogo(width, height);
  else
    LayoutImages(width, height);
}

void LoadingLogo::LayoutLogo(int Ws, int Hs) {
  const float sx = static_cast<float>(Ws) / referenceW_, sy = static_cast<float>(Hs) / referenceH_;
  const float tw = static_cast<float>(std::max(1, logo_.textureW)), th = static_cast<float>(std::max(1, logo_.textureH));
  // The height comes first and the width follows the picture's proportions; a logo wider than 90%
  // of the window is fitted by width instead. An 800x200 logo in a 1024x768 window starts at about
  // 430 high and 1720 wide, and ends at 921.6x230.4.
  float h = Hs * logoHeight_;
  float w = tw / th * h;
  if (w > 0.9f * Ws) {
    w = 0.9f * Ws;
    h = th / tw * w;
  }
  ClientLogWrite("[LOADLOGO] layout: tela %dx%d, logo %.0fx%.0f\r\n", Ws, Hs, w, h);
  logo_.x = static_cast<float>(static_cast<int>((Ws - w) * 0.5f));
  logo_.y = static_cast<float>(static_cast<int>(Hs * logoCenterY_ - h * 0.5f));
  logo_.w = static_cast<float>(static_cast<int>(w));
  logo_.h = static_cast<float>(static_cast<int>(h));
  barWidth_ = static_cast<int>(barSizeW_ * sx);
  // Without a usable bar size the bar takes 46% of the window, 471 pixels of 1024.
  if (barWidth_ < 1) barWidth_ = static_cast<int>(Ws * 0.46f);
  // The height is rounded, at least 4 and made even, so the two bands of DrawLogoScreen meet on a
  // whole pixel: a scaled 15 becomes 16.
  barHeight_ = std::max(4, static_cast<int>(barSizeH_ * sy + 0.5f));
  if (barHeight_ % 2 != 0) ++barHeight_;
  barX_ = (Ws - barWidth_) / 2;
  barYPixels_ = static_cast<int>(Hs * barY_);
}

void LoadingLogo::LayoutImages(int Ws, int Hs) {
  const float sx = static_cast<float>(Ws) / referenceW_, sy = static_cast<float>(Hs) / referenceH_;
  const float W = static_cast<float>(left_.textureW + right_.textureW), H = static_cast<float>(left_.textureH);
  if (W > 0 && H > 0 && Hs > 0) {
    // The larger scale is chosen so the background covers the window and the excess is cut off
    // evenly. Two 1024x1024 halves in a 1024x768 window scale by 0.75 to 1536x768, with x0 at -256
    // and the right half starting at 512.
    const float scale = W / H >= static_cast<float>(Ws) / Hs ? Hs / H : Ws / W;
    const int x0 = (Ws - static_cast<int>(scale * W)) / 2;
    const int height = static_cast<int>(scale * H);
    const int half = static_cast<int>(scale * W) / 2;
    const int y0 = (Hs - height) / 2;
    left_.x = static_cast<float>(x0);
    left_.y = right_.y = static_cast<float>(y0);
    left_.w = right_.w = static_cast<float>(half);
    left_.h = right_.h = static_cast<float>(height);
    right_.x = static_cast<float>(x0 + half);
  }
  const int fh = static_cast<int>(frame_.textureH * sy);
  // The frame stands on the window's lower edge, and the bar's vertical offset counts from the
  // frame's top, not from the window's.
  const int fy = Hs - fh;
  frame_.x = 0;
  frame_.y = static_cast<float>(fy);
  frame_.w = static_cast<float>(static_cast<int>(frame_.textureW * sx));
  frame_.h = static_cast<float>(fh);
  barX_ = static_cast<int>(barOffsetX_ * sx);
  barYPixels_ = static_cast<int>(barOffsetY_ * sy + fy);
  barWidth_ = static_cast<int>(barSizeW_ * sx);
  barHeight_ = static_cast<int>(barSizeH_ * sy);
  barImage_.x = static_cast<float>(barX_);
  barImage_.y = static_cast<float>(barYPixels_);
  barImage_.w = static_cast<float>(barWidth_);
  barImage_.h = static_cast<float>(barHeight_);
}

bool LoadingLogo::GetBarRect(int& x, int& y, int& width, int& height) const {
  // On false the four outputs are left untouched.
  if (!enabled_ || barWidth_ < 1) return false;
  x = barX_;
  y = barYPixels_;
  width = barWidth_;
  height = barHeight_;
  return true;
}

bool LoadingLogo::Render(uint16_t step, uint16_t total) {
  if (!enabled_) return false;
  // A window that changed size since the layout gets a new one.
  const int Ws = static_cast<int>(client::WindowPixelWidth), Hs = static_cast<int>(client::WindowPixelHeight);
  // A window reporting a zero size keeps the last layout.
  if (Ws > 0 && Hs > 0 && (Ws != laidOutW_ || Hs != laidOutH_)) Layout(Ws, Hs);
  // With a total of 0 the bar stays empty instead of dividing by zero.
  const float fraction = total != 0 ? static_cast<float>(step) / total : 0.0f;
  if (logoMode_) {
    DrawLogoScreen(fraction);
    return true;
  }
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTestWhite();
  DrawPicture(left_, 1.0f);
  DrawPicture(right_, 1.0f);
  if (!(alternativeOn_ && alternativeOn_())) {
    DrawPicture(frame_, 1.0f);
    DrawPicture(barImage_, std::min(1.0f, fraction));
  }
  draw.EnableAlphaTestWhite();
  return true;
}

void LoadingLogo::DrawLogoScreen(float fraction) {
  const float f = std::min(1.0f, std::max(0.0f, fraction));
  const int l = static_cast<int>(f * barWidth_ + 0.5f);
  IKitDrawLayer& draw = KitDraw();
  LogoRect(0, 0, static_cast<float>(client::WindowPixelWidth), static_cast<float>(client::WindowPixelHeight), 0, 0, 0);
  draw.EnableAlphaTestWhite();
  DrawPicture(logo_, 1.0f);
  if (!(alternativeOn_ && alternativeOn_())) {
    const float x = static_cast<float>(barX_), y = static_cast<float>(barYPixels_);
    const float w = static_cast<float>(barWidth_), h = static_cast<float>(barHeight_);
    // The order builds the bar: a rim one pixel larger on each side, the dark trough over it, then
    // the filled part.
    LogoRect(x - 1, y - 1, w + 2, h + 2, 0.1f, 0.16f, 0.28f);
    LogoRect(x, y, w, h, 0.03f, 0.05f, 0.1f);
    if (l > 0) {
      const float upper = h * 0.5f;
      LogoRect(x, y, static_cast<float>(l), upper, 0.35f, 0.62f, 1.0f);
      LogoRect(x, y + upper, static_cast<float>(l), h - upper, 0.05f, 0.3f, 0.9f);
      // The bright edge takes the last filled column. The test for l > 0 keeps it from landing
      // left of the bar at zero progress.
      LogoRect(x + l - 1, y, 1, h, 0.75f, 0.88f, 1.0f);
    }
    draw.EnableAlphaTestWhite();
  }
}

}  // namespace qx::ui::hud
