// The named model numbers the terrain, the world objects, the creature
// creation and the maps own (the world dispatch, the seasonal modules and
// the event maps). A run of consecutive models is the named number and the
// ones after it.
#pragma once

#include <cstdint>

namespace qx::assets {

// ==== Terrain and world objects ===============================================

// ---- Map-object spawn and spawn rules
inline constexpr int32_t MODEL_WARP = 491;
inline constexpr int32_t MODEL_WARP2 = 492;
inline constexpr int32_t MODEL_WARP3 = 493;

// ==== Characters and animation ================================================

// ---- Monster and NPC creation by type
inline constexpr int32_t MODEL_LITTLESANTA = 1266;

// ==== World maps and world dispatch ===========================================

// ---- Seasonal event modules
inline constexpr int32_t MODEL_XMAS_EVENT_CHA_SSANTA = 313;
inline constexpr int32_t MODEL_XMAS_EVENT_CHA_SNOWMAN = 314;
inline constexpr int32_t MODEL_XMAS_EVENT_CHA_DEER = 315;
inline constexpr int32_t MODEL_XMAS_EVENT_CHANGE_GIRL = 316;
inline constexpr int32_t MODEL_XMAS_EVENT_EARRING = 317;

// ---- Per-world asset loading
inline constexpr int32_t MODEL_BIRD01 = 293;
inline constexpr int32_t MODEL_BAT01 = 295;
inline constexpr int32_t MODEL_RAT01 = 296;
inline constexpr int32_t MODEL_BUG01 = 297;
inline constexpr int32_t MODEL_FISH01 = 298;
inline constexpr int32_t MODEL_CROW = 308;
inline constexpr int32_t MODEL_EAGLE = 310;
inline constexpr int32_t MODEL_MAP_TORNADO = 311;
inline constexpr int32_t MODEL_BOSS_HEAD = 404;
inline constexpr int32_t MODEL_PRINCESS = 405;
inline constexpr int32_t MODEL_CUNDUN_PART1 = 454;
inline constexpr int32_t MODEL_CUNDUN_PART2 = 455;
inline constexpr int32_t MODEL_CUNDUN_PART3 = 456;
inline constexpr int32_t MODEL_CUNDUN_PART4 = 457;
inline constexpr int32_t MODEL_CUNDUN_PART5 = 458;
inline constexpr int32_t MODEL_CUNDUN_PART6 = 459;
inline constexpr int32_t MODEL_CUNDUN_PART7 = 460;
inline constexpr int32_t MODEL_CUNDUN_PART8 = 461;
inline constexpr int32_t MODEL_MAYASTONE4 = 529;
inline constexpr int32_t MODEL_MAYASTONE5 = 530;
inline constexpr int32_t MODEL_EX01_SHADOW_MASTER_ANKLE_LEFT = 683;

// ==== Event and special maps ==================================================

// ---- Thornvale event state and map
inline constexpr int32_t MODEL_WARP4 = 494;
inline constexpr int32_t MODEL_WARP5 = 495;

// ---- Swamp of Quiet map module
inline constexpr int32_t MODEL_EX01_SHADOW_MASTER_WRIST_RIGHT = 691;

}  // namespace qx::assets
