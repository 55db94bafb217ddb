// The sample folder's worlds beyond the valley (tests/support/SamplePlaces.h):
// each world's terrain, attributes, light and objects written as the
// valley's are, the models of the monsters its module makes, its music, and
// the warp list that names them after the valley's own places.
#pragma once

#include <filesystem>
#include <string>

#include "tools/writers/CustomDataPackWriter.h"
#include "tools/writers/ModelFileWriter.h"

namespace qx::sample {

// The fort's gate: a wall with two towers and a doorway, standing still in
// all its actions.
test::ModelSpec SampleFortGateSpec();
// The file the client opens for a model number of a place's monster:
// "Data/Monster/MonsterNN.bmd" for the monster models, else the NPC
// model's file ("Data/Npc/<name>.bmd"); empty for a number neither knows.
std::string SamplePlaceModelFile(int model);

// The custom data pack of the sample folder: the minimal folder's with the
// places' custom maps, names, model effects and custom items.
test::CustomDataPackWriter SamplePlacesCustomDataPack();
// Writes that pack again with feature byte 39 set: players and monsters
// then carry the modern name plates.
void WriteSampleModernPlatesPack(const std::filesystem::path& root);
void WriteSamplePlaceWorlds(const std::filesystem::path& root);

}  // namespace qx::sample
