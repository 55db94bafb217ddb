/*
 * Turns the texture name of each mesh into a texture number. LoadModelTextures drives the work: a
 * name is first matched against prefix tables, which give a placeholder number and a skin kind,
 * then a skin or hair placeholder may be replaced by a file from the player folder, then a name
 * without a placeholder is loaded from the model's own folder, and last a texture loaded earlier
 * under the same name is shared. BITMAP_UNKNOWN is the signal between these steps that no number
 * was found yet.
 */
#include "assets/ModelTextureRules.h"

#include <cctype>
#include <cstring>

#include "assets/BitmapIdsLoading.h"
#include "assets/BitmapIdsTextures.h"
#include "assets/BitmapLoading.h"
#include "assets/GlobalBitmap.h"
#include "assets/ModelIdsBases.h"
#include "assets/ModelManager.h"
#include "graphics/GL.h"
#include "platform/DataFileSystem.h"

namespace qx::assets {

namespace {

constexpr int kGlNearest = 9728;
constexpr int kTextureLinear = 9729;
constexpr int kGlClampToEdge = 33071;
constexpr char kPlayerFolder[] = "Data\\Player\\";

struct PrefixRule {
  const char* prefix;
  int32_t value;
};

// Tried in order; the first prefix that matches (any letter case) decides.
constexpr PrefixRule kPlaceholderRules[] = {
    {"skin_", BITMAP_SKIN},     {"level", BITMAP_SKIN},      {"hid", BITMAP_HIDE},
    {"hair", BITMAP_HAIR},      {"HQskin3", BITMAP_HQSKIN3}, {"HQskin2", BITMAP_HQSKIN2},
    {"HQskin", BITMAP_HQSKIN},  {"HQlevel_", BITMAP_HQSKIN}, {"HQhair_", BITMAP_HQHAIR},
    {"HQhair", BITMAP_HQHAIR},
};

constexpr PrefixRule kSkinKindRules[] = {
    {"nude_", kSkinNude},
    {"cotton_", kSkinCotton},
    {"cotton2_", kSkinCotton2},
    {"K_nude", kSkinKNude},
};

struct CoinTexture {
  int model;
  const char* name;  // compared exactly, letter case included
};

// Both the model number and the full name have to match; the same name on another model loads with
// the caller's filter.
constexpr CoinTexture kCoinTextures[] = {
    {8732, "Texture\\nwcoin_bronze.jpg"}, {8733, "Texture\\nwcoin_prata.jpg"},
    {8734, "Texture\\nwcoin_ouro.jpg"},   {8735, "Texture\\nwcoin_platina.jpg"},
    {8760, "Texture\\nwcoin_diamante.jpg"},
};

// The casts to unsigned char are needed because tolower is undefined for negative char values,
// which bytes above 127 can give.
bool StartsWithIgnoringCase(const std::string& text, const char* prefix) {
  const size_t n = std::strlen(prefix);
  if (text.size() < n) return false;
  for (size_t i = 0; i < n; ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
      return false;
  }
  return true;
}

// Table order matters where one prefix begins another: HQskin2_a.jpg has to meet HQskin2 before
// HQskin, or it would get BITMAP_HQSKIN.
int32_t FirstMatch(const PrefixRule* rules, size_t count, const std::string& name, int32_t otherwise) {
  for (size_t i = 0; i < count; ++i)
    if (StartsWithIgnoringCase(name, rules[i].prefix)) return rules[i].value;
  return otherwise;
}

// BITMAP_HIDE is left out, so a hidden mesh keeps its placeholder and no skin file is looked up
// for it.
bool IsResolvablePlaceholder(int32_t texture) {
  return texture == BITMAP_SKIN || texture == BITMAP_HAIR || texture == BITMAP_HQSKIN ||
         texture == BITMAP_HQSKIN2 || texture == BITMAP_HQSKIN3 || texture == BITMAP_HQHAIR;
}

// The lower-cased first character after the name's last '.'; 0 when none.
char ExtensionLetter(const std::string& name) {
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot + 1 >= name.size()) return 0;
  return static_cast<char>(std::tolower(static_cast<unsigned char>(name[dot + 1])));
}

// The field may be filled to its end without a terminator, so the length is bounded by its size.
std::string TextureNameOf(const TextureName& field) {
  return std::string(field.data(), strnlen(field.data(), field.size()));
}

// Linear magnification and, when the driver can build them, mipmaps.
void ApplyCoinFiltering(int32_t texture) {
  const BitmapEntry* entry = CGlobalBitmap::GetInstance().FindTexture(texture);
  if (!entry || entry->GlTexture == 0) return;
  GLint previous = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
  gl::BindTexture(GL_TEXTURE_2D, entry->GlTexture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // glGenerateMipmap is tested as a pointer since a driver may not supply it. The mipmap filter is
  // set only in that branch, because a texture without its mipmap levels is incomplete under such
  // a filter.
  if (glGenerateMipmap) {
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  } else {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  }
  gl::BindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
}

}  // namespace

int32_t PlaceholderForTextureName(const std::string& name) {
  return FirstMatch(kPlaceholderRules, std::size(kPlaceholderRules), name, BITMAP_UNKNOWN);
}

int32_t SkinKindForTextureName(const std::string& name) {
  return FirstMatch(kSkinKindRules, std::size(kSkinKindRules), name, kSkinNone);
}

bool IsCoinTexture(int model, const std::string& name) {
  for (const CoinTexture& coin : kCoinTextures)
    if (coin.model == model && name == coin.name) return true;
  return false;
}

// Only the first letter of the extension counts: skin_a.tga is looked up as
// Data\Player\skin_a.OZT, and a name with any other letter than t as .OZJ.
bool SkinTextureExists(const std::string& name) {
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot + 1 >= name.size()) return false;
  const char letter = ExtensionLetter(name);
  const std::string path = kPlayerFolder + name.substr(0, dot) + (letter == 't' ? ".OZT" : ".OZJ");
  return client::data::DataFileExists(path);
}

// Tries up to three spellings in order. HQskin_a.jpg gives HQskin_a.jpg, HQskina.jpg and
// skin_a.jpg; skin_a.jpg gives itself and skina.jpg. A spelling whose file exists but does not
// load lets the next one be tried.
int32_t ResolveSkinTexture(const std::string& name) {
  std::string candidates[3] = {name, "", ""};
  if (name.size() > 7 && StartsWithIgnoringCase(name, "HQskin_"))
    candidates[1] = name.substr(0, 6) + name.substr(7);
  else if (name.size() > 5 && StartsWithIgnoringCase(name, "skin_"))
    candidates[1] = name.substr(0, 4) + name.substr(5);
  if (name.size() > 2 && StartsWithIgnoringCase(name, "HQ")) candidates[2] = name.substr(2);

  for (const std::string& candidate : candidates) {
    if (candidate.empty() || !SkinTextureExists(candidate)) continue;
    const int32_t texture =
        CGlobalBitmap::GetInstance().LoadImageAutoIndex(kPlayerFolder + candidate, kGlNearest, kGlClampToEdge);
    if (texture != BITMAP_UNKNOWN) return texture;
  }
  return BITMAP_UNKNOWN;
}

int CGMModelManager::LoadModelTextures(int n, const std::string& folder, int wrap, int filter, bool notice) {
  BMD* model = AcquireModel(n);
  if (!model || model->NumMeshs <= 0) return 0;
  const size_t meshCount = static_cast<size_t>(model->NumMeshs);
  if (model->TextureIds.size() < meshCount) model->TextureIds.resize(meshCount, BITMAP_UNKNOWN);
  if (model->SkinKind.size() < meshCount) model->SkinKind.resize(meshCount, kSkinNone);
  // Skins are resolved for catalog items during their on-demand load and for the player part
  // models; other models keep the placeholder number.
  const bool resolveSkins = CatalogState().busy || (n >= assets::MODEL_BODY_HELM && n <= kLastPlayerPartModel);
  CGlobalBitmap& bitmaps = CGlobalBitmap::GetInstance();

  for (size_t i = 0; i < meshCount; ++i) {
    const std::string name = i < model->Textures.size() ? TextureNameOf(model->Textures[i]) : std::string();
    int32_t& texture = model->TextureIds[i];
    int32_t& skinKind = model->SkinKind[i];
    texture = BITMAP_UNKNOWN;
    const std::string path = "Data\\" + folder + name;
    skinKind = SkinKindForTextureName(name);
    texture = PlaceholderForTextureName(name);

    if (resolveSkins && IsResolvablePlaceholder(texture)) {
      const int32_t resolved = ResolveSkinTexture(name);
      if (resolved != BITMAP_UNKNOWN) {
        texture = resolved;
        skinKind = kSkinNude;
      }
    }

    if (texture == BITMAP_UNKNOWN) {
      const char letter = ExtensionLetter(name);
      // TGA ignores the caller's filter and uses nearest; an extension starting with neither t nor
      // j loads nothing here.
      if (letter == 't') {
        texture = bitmaps.LoadImageAutoIndex(path, kGlNearest, wrap);
      } else if (letter == 'j') {
        const bool coin = IsCoinTexture(n, name);
        texture = bitmaps.LoadImageAutoIndex(path, coin ? kTextureLinear : filter, wrap);
        if (coin && texture != BITMAP_UNKNOWN) ApplyCoinFiltering(texture);
      }
    }

    if (texture == BITMAP_UNKNOWN) {
      // The existing entry's own number and full name are passed again, so the mesh ends up with
      // the shared number rather than a new one.
      if (const BitmapEntry* loaded = bitmaps.FindTextureByName(name)) {
        const int32_t shared = loaded->Index;
        bitmaps.LoadImage(shared, loaded->FullName, kGlNearest, kGlClampToEdge);
        texture = shared;
      } else {
        // Joined, not formatted: the names come from the model file.
        const std::string text =
            "OpenTextureFast Failed: " + path + " of " + std::string(model->FileName) + " (" + name + ")";
        ShowErrorCheckBox(text, notice);
      }
    }
  }
  // Counts meshes, not successes: a mesh whose texture failed is included and keeps
  // BITMAP_UNKNOWN.
  return static_cast<int>(meshCount);
}

}  // namespace qx::assets
