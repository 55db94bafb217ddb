// Monster models on first use: OpenMonsterModel reads the model of a monster
// type with its textures, tunes its action speeds and stop flags, registers
// its sounds and stores its sound slots and head bone; later calls return at
// once. Beside it the two helpers the monster and NPC loaders share: the
// sound slots of a model and the map-folder form of the model loads.
#pragma once

#include <cstdint>
#include <string>

namespace qx::world {

// Makes sure the model of monster type 0..399 (model 777 + type) is loaded.
// A type outside that range is refused with a log line and opens nothing.
void OpenMonsterModel(int type);

// Stores the ten values into the model's sound slots in order (a sound id
// minus 210, -1 for none); nothing for a model number without a record.
void SetModelSounds(int model, int16_t s0, int16_t s1, int16_t s2, int16_t s3, int16_t s4, int16_t s5 = -1,
                    int16_t s6 = -1, int16_t s7 = -1, int16_t s8 = -1, int16_t s9 = -1);

// Loads the model's textures from the texture folder a map folder name
// resolves to ("Maps\<name>" when Data\Maps\<name> exists, else the name),
// reporting missing textures.
void LoadModelTexturesFromMapFolder(int model, const std::string& mapFolder, int wrap, int filter);
// Opens the model from the data folder the map folder name resolves to.
void OpenModelFromMapFolder(int model, const std::string& mapFolder, const std::string& baseName, int number);

}  // namespace qx::world
