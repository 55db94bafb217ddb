/*
 * Keeps a constant table of warp destinations and finds a row by warp id or by world number. Each
 * place row views one of the monster arrays above it through a span, so nothing is copied and the
 * pointers handed out stay valid for the whole run. Both lookups scan from the top and return the
 * first match, which is why ids and worlds have to stay unique.
 */
#include "tools/writers/SamplePlaces.h"

namespace qx::test {

namespace {

// The gate stands on the first of the hub's gate spots (cells 165..167,
// 25..27); the arrival lies four cells before it, where the camera shows the
// gate beyond the hero, with a guard on either side.
constexpr SamplePlaceMonster kFortMonsters[] = {
    {3001, kSampleFortGateType, 960, 166, 26, 1, "Portão da fortaleza"},
    {3002, kSampleFortGuardType, 943, 165, 22, 3, "Guarda imperial"},
    {3003, kSampleFortGuardType, 943, 171, 22, 7, "Guarda imperial"},
};
// Beside the arrival cell, as the valley's monsters stand round its join
// cell; the arrival is not the join cell, so that the hero's place changes.
constexpr SamplePlaceMonster kRuzoruMonsters[] = {
    {3101, 144, 840, 131, 118, 7, "Serpente do mar"},
    {3102, 146, 842, 125, 120, 3, "Caranguejo gigante"},
};
// Both stand three columns from the arrival cell (128, 118), one on either side, so neither
// occupies the cell the hero lands on.
constexpr SamplePlaceMonster kTownMonsters[] = {
    {3201, 415, 1259, 125, 115, 3, "Mercadora da vila"},
    {3202, 418, 905, 131, 118, 7, "Bandido"},
};

constexpr SamplePlaceMonster kTempleMonsters[] = {
    {3301, 380, 1256, 125, 115, 3, "Estátua do templo"},
    {3302, 386, 900, 131, 118, 7, "Fantasma"},
    {3303, 388, 902, 125, 120, 3, "Fantasma pálido"},
};

// Keys from 3451 on belong to the relics' table, so rows added here have to stay below that for
// keys to remain distinct across places.
constexpr SamplePlaceMonster kReravorMonsters[] = {
    {3401, 350, 883, 131, 118, 7, "Sentinela das ruínas"},
    {3402, 353, 886, 125, 120, 3, "Golem das ruínas"},
};

// Two of the relic world's guardians.
constexpr SamplePlaceMonster kRelicMonsters[] = {
    {3451, 358, 891, 131, 118, 7, "Sentinela das relíquias"},
    {3452, 360, 893, 125, 120, 3, "Asa do pavor"},
};

constexpr SamplePlaceMonster kWorld31Monsters[] = {
    {3501, 290, 858, 131, 118, 7, "Espectro"},
    {3502, 294, 862, 125, 120, 3, "Cavaleiro sombrio"},
};

constexpr SamplePlaceMonster kMarshMonsters[] = {
    {3601, 441, 913, 131, 118, 7, "Fera Sapi"},
    {3602, 444, 916, 125, 120, 3, "Peão das sombras"},
};

// The gate keeper and the siege guard share type 224 and model 1233, so code that needs one of
// them has to go by key (3704 or 3705), not by type.
constexpr SamplePlaceMonster kSiegeMonsters[] = {
    {3701, 220, 854, 131, 118, 7, "Guarda do castelo"},
    {kSampleSiegeGateKey, 277, 850, 125, 120, 3, "Portão do cerco"},
    {kSampleCastleLordKey, kSampleCastleLordType, 1229, 130, 121, 1, "Senhor do castelo"},
    {kSampleGateKeeperKey, kSampleGateKeeperType, 1233, 126, 121, 1, "Porteiro do castelo"},
    {kSampleCastleGuardKey, kSampleCastleGuardType, 1233, 132, 121, 1, "Sentinela do cerco"},
    {kSampleGateLeverKey, kSampleGateLeverType, 1230, 124, 117, 1, "Alavanca do portão"},
};

// The valley's own beast (its figure is the valley's).
constexpr SamplePlaceMonster kLakeMonsters[] = {
    {3801, 0, 777, 131, 118, 7},
    {3802, 0, 777, 125, 120, 3},
};

constexpr SamplePlaceMonster kBloodCastleMonsters[] = {
    {kSampleHeraldKey, kSampleHeraldType, 1218, 130, 119, 1, "Arauto do castelo"},
};

// The fields follow the declaration order of SamplePlace, and each span takes its length from its
// array, so a monster added above needs no change here. The file number is usually the world plus
// one (69 uses 70), but the temple's world 45 uses 47, so it must be given and not computed. The
// text number and world name also become a record of the main text table.
constexpr SamplePlace kPlaces[] = {
    {4, "Fortaleza Imperial", 1, kSampleFortWorld, 70, 168, 22, 2806, "Fortaleza Imperial", kFortMonsters, -1,
     "Fortaleza", "Bem-vindo à Fortaleza Imperial"},
    {5, "Ilha de Ruzoru", 1, kSampleRuzoruWorld, 25, 128, 118, 58, "Ilha de Ruzoru", kRuzoruMonsters, -1, "Ruzoru",
     "Bem-vindo à Ilha de Ruzoru"},
    {6, "Vila Nova", 1, kSampleTownWorld, 52, 128, 118, 1853, "Vila Nova", kTownMonsters, -1, "Vila",
     "Bem-vindo à Vila Nova"},
    {7, "Templo Maldito", 1, kSampleTempleWorld, 47, 128, 118, 2369, "Templo Maldito", kTempleMonsters, -1, "Templo",
     "Bem-vindo ao Templo Maldito"},
    {8, "Ruínas de Reravor", 1, kSampleReravorWorld, 38, 128, 118, 2177, "Ruínas de Reravor", kReravorMonsters, -1,
     "Ruinas", "Bem-vindo às Ruínas de Reravor"},
    {9, "Planície Sombria", 1, kSampleWorld31, 32, 128, 118, 59, "Planície Sombria", kWorld31Monsters, -1, "Planicie",
     "Bem-vindo à Planície Sombria"},
    {10, "Pântano Silencioso", 1, kSampleMarshWorld, 57, 128, 118, 1854, "Pântano Silencioso", kMarshMonsters, -1,
     "Pantano", "Bem-vindo ao Pântano Silencioso"},
    {11, "Castelo do Cerco", 1, kSampleSiegeWorld, 31, 128, 118, 669, "Castelo do Cerco", kSiegeMonsters, -1, "Cerco",
     "Bem-vindo ao Castelo do Cerco"},
    {12, "Lago das Ninfas", 1, kSampleLakeWorld, 121, 128, 118, 3890, "Lago das Ninfas", kLakeMonsters,
     kSampleLakeBaseWorld, "Lago", "Bem-vindo ao Lago das Ninfas"},
    {13, "Relíquias de Reravor", 1, kSampleRelicsWorld, 39, 128, 118, 2178, "Relíquias de Reravor", kRelicMonsters, -1,
     "Reliquias", "Bem-vindo às Relíquias de Reravor"},
    {14, "Castelo Sangrento", 1, kSampleBloodCastleWorld, 12, 128, 118, 56, "Castelo Sangrento", kBloodCastleMonsters,
     -1, "Sangrento", "Bem-vindo ao Castelo Sangrento"},
};

}  // namespace

std::span<const SamplePlace> SamplePlaces() { return kPlaces; }

// Compares only the place's own world, not baseWorld: 120 finds the lake, while 113, the world
// whose module serves it, gives null.
const SamplePlace* FindSamplePlaceOfWorld(int world) {
  for (const SamplePlace& place : kPlaces)
    if (place.world == world) return &place;
  return nullptr;
}

// Ids 4 to 14 are held here: 12 returns the lake's row, 3 returns null, so callers must check the
// result before using it.
const SamplePlace* FindSamplePlace(int32_t destination) {
  for (const SamplePlace& place : kPlaces)
    if (place.destination == destination) return &place;
  return nullptr;
}

}  // namespace qx::test
