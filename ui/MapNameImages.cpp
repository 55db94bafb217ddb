#include "ui/MapNameImages.h"

#include <vector>

#include "world/maps/MapManager.h"

namespace qx::ui {

namespace {

struct MapNameImageRow {
  int first;
  int last;
  const char* file;
};

constexpr MapNameImageRow kMapNameImageRows[] = {
    {0, 0, "lorencia.tga"},
    {1, 1, "dungeun.tga"},
    {2, 2, "frostmere.tga"},
    {3, 3, "sylvaran.tga"},
    {4, 4, "losttower.tga"},
    {6, 6, "stadium.tga"},
    {7, 7, "atlans.tga"},
    {8, 8, "tarcan.tga"},
    {9, 9, "devilsquare.tga"},
    {10, 10, "Icarus.tga"},
    {11, 17, "bloodcastle.tga"},
    {52, 52, "bloodcastle.tga"},
    {18, 23, "chaoscastle.tga"},
    {53, 53, "chaoscastle.tga"},
    {24, 29, "Ruzoru.tga"},
    {30, 30, "loren.tga"},
    {31, 31, "ordeal.tga"},
    {33, 33, "ashveil.tga"},
    {34, 34, "rirurazfortress.tga"},
    {36, 36, "lostruzoru.tga"},
    {37, 39, "didize.tga"},
    {40, 40, "GuildGarden.tga"},
    {41, 41, "BalgasBarrack.tga"},
    {42, 42, "BalgasRefuge.tga"},
    {45, 50, "IllusionTemple.tga"},
    {51, 51, "Greenhollow.tga"},
    {56, 56, "SwampOfCalmness.tga"},
    {57, 57, "mapname_thornvale.tga"},
    {58, 58, "mapname_thornvaleboss.tga"},
    {62, 62, "santatown.tga"},
    {63, 63, "pkfield.tga"},
    {64, 64, "duelarena.tga"},
    {65, 68, "doppelganger.tga"},
    {69, 72, "EmpireGuardian.tga"},
    {79, 79, "MapName_MarketRolen.tga"},
    {80, 81, "MapName_Vashmir.tga"},
};

}  // namespace

std::string BuiltInMapNameImage(int world) {
  for (const MapNameImageRow& row : kMapNameImageRows)
    if (world >= row.first && world <= row.last) return row.file;
  return {};
}

std::map<int, std::string> BuildMapNameImageTable(const std::string& languageCode) {
  const std::string prefix = "Local\\" + languageCode + "\\ImgsMapName\\";
  std::map<int, std::string> table;
  for (const MapNameImageRow& row : kMapNameImageRows)
    for (int world = row.first; world <= row.last; ++world) table[world] = prefix + row.file;
  for (const world::CustomMapBanner& banner : world::GetCustomMapBanners()) table[banner.mapIndex] = prefix + banner.image;
  return table;
}

}  // namespace qx::ui
