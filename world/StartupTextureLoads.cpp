/*
 * Runs the start-up load tables in row order, turning each texture row into a bitmap load and each
 * sound row into a registration or a call to an event module. Load results are dropped on the row
 * path, so one failed file does not stop those after it. The interface sound table is split in
 * two: its first two rows load in the middle of the first texture batch, and LoadInterfaceSounds
 * loads the rest.
 */
#include "world/StartupTextureLoads.h"

#include <cctype>

#include "app/ClientCustomData.h"
#include "assets/BitmapLoading.h"
#include "audio/AudioService.h"
#include "world/StartupLoadServices.h"
#include "world/WorldFolders.h"

namespace qx::world {

namespace {

bool StartsWithObjectFolder(const std::string& name) {
  static constexpr char kObject[] = "object";
  // sizeof counts the terminating null, so a name needs at least 6 characters; "Object12\a" and
  // "objects\a" both match.
  if (name.size() < sizeof(kObject) - 1) return false;
  for (size_t i = 0; i + 1 < sizeof(kObject); ++i) {
    // tolower is undefined for negative values, hence the cast for bytes above 127.
    if (std::tolower(static_cast<unsigned char>(name[i])) != kObject[i]) return false;
  }
  return true;
}

std::string WithLanguageCode(const std::string& path, const std::string& languageCode) {
  std::string out = path;
  const size_t at = out.find("%s");
  // Only the first %s is replaced, and a path without one passes unchanged.
  if (at != std::string::npos) out.replace(at, 2, languageCode);
  return out;
}

}  // namespace

bool LoadWorldTexture(const std::string& name, int index, int filter, int wrap, bool report) {
  const std::string path = StartsWithObjectFolder(name) ? MapWorldAssetPath(name) : name;
  return assets::LoadBitmap(path, index, filter, wrap, report);
}

void LoadTextureRow(const TextureLoadRow& row, const std::string& languageCode) {
  switch (row.kind) {
    case kMapFolderLoad:
      LoadWorldTexture(row.path, row.index, row.filter, row.wrap, row.report);
      return;
    case kLanguageFolderLoad:
      assets::LoadBitmap(WithLanguageCode(row.path, languageCode), row.index, row.filter, row.wrap,
                                   row.report);
      return;
    case kPlainLoad:
      assets::LoadBitmap(row.path, row.index, row.filter, row.wrap, row.report);
      return;
  }
}

void LoadTextureRows(std::span<const TextureLoadRow> rows, const std::string& languageCode) {
  for (const TextureLoadRow& row : rows) LoadTextureRow(row, languageCode);
}

void LoadSoundRows(std::span<const SoundLoadRow> rows) {
  IStartupLoadServices& services = GetStartupLoadServices();
  for (const SoundLoadRow& row : rows) {
    // The path decides before the id does; a null path with an id other than the three markers is
    // skipped silently.
    if (row.path != nullptr) {
      audio::LoadSoundEffect(row.id, row.path, row.voices, row.flags);
    } else if (row.id == kSoundXmasEvent) {
      services.LoadChristmasSounds();
    } else if (row.id == kSoundNewyearEvent) {
      services.LoadNewYearSounds();
    } else if (row.id == kSoundUmbrellaEvent) {
      services.LoadUmbrellaMonsterSounds();
    }
  }
}

void LoadStartupTextureBatch1() {
  const std::span<const SoundLoadRow> sounds = InterfaceSoundRows();
  for (const TextureLoadRow& row : StartupTextureBatch1()) {
    LoadTextureRow(row, "");
    // These checks follow the row's own load, so they fire right after that texture. If a table
    // edit drops the index, its extra load no longer runs.
    if (row.index == kLastStartupWindowTexture) LoadSoundRows(sounds.first(2));
    if (row.index == kChristmasSnowAfterTexture) GetStartupLoadServices().LoadChristmasTextures();
  }
}

void LoadStartupTextureBatch2(const std::string& languageCode) {
  LoadTextureRows(StartupTextureBatch2(), languageCode);
}

// The 2 must match the first(2) in LoadStartupTextureBatch1, or sounds would be skipped or
// registered twice.
void LoadInterfaceSounds() { LoadSoundRows(InterfaceSoundRows().subspan(2)); }

void LoadGameWindowTextures(int hudLook) {
  LoadTextureRows(WindowTexturesBeforeLook(), "");
  if (hudLook == 1 || hudLook == 2) {
    const std::string folder = hudLook == 1 ? "Interface\\HUD\\Look-1\\" : "Interface\\HUD\\Look-2\\";
    for (const LookImageRow& row : WindowLookImages()) {
      assets::LoadBitmap(folder + row.file, row.index, kGlNearest, kGlClampToEdge, true);
    }
  }
  LoadTextureRows(WindowTexturesAfterLook(), "");
}

void LoadGameWindowTextures() {
  LoadGameWindowTextures(client::GetClientCustomData().FeatureBlock()[kHudLookFeatureOffset]);
}

void LoadGameSounds() { LoadSoundRows(GameSoundRows()); }

}  // namespace qx::world
