// The client's own main-scene services: entering the world of a join-map
// answer (its terrain, objects and tile textures, the hero on its cell) and
// the move phases and render passes over the systems that exist: the camera
// that follows the hero, the ground, the windows of the interface and the
// scene's HTML layer. The boot registers them; tests keep the null ones or
// register a recorder.
#pragma once

#include <string>

#include "scenes/LoginFlowServices.h"
#include "scenes/MainScene.h"

namespace qx::scenes {

// Makes the world current and loads its terrain files, after releasing the
// world entered before. False (with the world's own message shown and a
// log line) when a terrain file of the world is missing or damaged.
bool LoadGameWorld(int world);
// Releases the entered world's assets, its dropped items and every character.
void LeaveGameWorld();

// Loads the world of the answer and stands the hero on its cell, facing the
// answer's direction. False (with the world's own message shown) when a
// terrain file of the world is missing or damaged.
bool EnterGameWorld(const HeroJoinValues& hero);

// The world the last EnterGameWorld loaded; -1 before.
int EnteredWorld();
// The clear colour the main scene's render step chose for its world.
void MainWorldClearColor(float rgb[3]);

IMainSceneServices& GetClientMainSceneServices();

}  // namespace qx::scenes
