// The named texture numbers of the family "Effects" (see assets/BitmapIds.h).
#pragma once

#include <cstdint>

namespace qx::assets {

// ---- Effect pool, creation and removal
inline constexpr int32_t BITMAP_SWORD_FORCE = 32039;
inline constexpr int32_t BITMAP_BOSS_LASER = 32089;
inline constexpr int32_t BITMAP_JOINT_ENERGY = 32223;
inline constexpr int32_t BITMAP_DS_EFFECT = 32257;

// ---- Effect drawing: main pass, blend-mesh pass and late pass
inline constexpr int32_t BITMAP_FENRIR_FOOT_THUNDER1 = 32251;
inline constexpr int32_t BITMAP_POUNDING_BALL = 32265;

// ---- Effect ground glows
inline constexpr int32_t BITMAP_ENEMY_INFLUENCE_GROUND = 32144;

// ---- Weapon-trail blurs
inline constexpr int32_t BITMAP_BLUR2 = 32243;

// ---- Weather and leaves
inline constexpr int32_t BITMAP_RAIN_02 = 30374;
inline constexpr int32_t BITMAP_RAIN_03 = 30375;
inline constexpr int32_t BITMAP_LEAF1 = 30377;
inline constexpr int32_t BITMAP_LEAF2 = 30378;
inline constexpr int32_t BITMAP_RAIN_01 = 30379;
inline constexpr int32_t BITMAP_FIRE_SNUFF = 32239;

// ---- Festival item bursts
inline constexpr int32_t BITMAP_WATERFALL_3 = 32289;

// ---- Arrows, bolts and the protection aura
inline constexpr int32_t BITMAP_SHOTGUN = 32264;

// ---- Lightning orbs, chain lightning, buff auras and drain effects
inline constexpr int32_t BITMAP_DRAIN_LIFE_GHOST = 32377;

// ---- Boss marks, move marker, whirling wheel and blast
inline constexpr int32_t BITMAP_WATERFALL_5 = 32291;

// ---- Boss body pieces and boss skill effects
inline constexpr int32_t BITMAP_JOINT_SPIRIT2 = 32285;

// ---- Magic power aura, flame strike, star shine, trace and gamble arrow
inline constexpr int32_t BITMAP_2LINE_GHOST = 32405;

// ---- Monster and summon attack effects
inline constexpr int32_t BITMAP_CHERRYBLOSSOM_EVENT_FLOWER = 32356;
inline constexpr int32_t BITMAP_FIRE_HIK3_MONO = 32396;

// ---- Boss swords and their flame stroke
inline constexpr int32_t BITMAP_FIRE_HIK1_MONO = 32394;

// ---- Compound effect spawners
inline constexpr int32_t BITMAP_OUR_INFLUENCE_GROUND = 32143;
inline constexpr int32_t BITMAP_JOINT_HEALING = 32224;
inline constexpr int32_t BITMAP_SUMMON_SAHAMUTT_EXPLOSION = 32374;

// ---- Monk aura and ranged effects: wind force, target mark, volcano, phoenix shot, multi shot and cloud
inline constexpr int32_t BITMAP_FIRE_HIK3 = 32393;

// ---- Edition arrows and their companion effects
inline constexpr int32_t BITMAP_FLARE_RED = 32231;

// ---- Texture-numbered effect types
inline constexpr int32_t BITMAP_BLIZZARD = 32149;
inline constexpr int32_t BITMAP_FIRECRACKERRISE = 32212;
inline constexpr int32_t BITMAP_LAVA = 32238;
inline constexpr int32_t BITMAP_DAMAGE_01_MONO = 32280;
inline constexpr int32_t BITMAP_SWORD_EFFECT_MONO = 32281;
inline constexpr int32_t BITMAP_FIRE_RED = 32370;
inline constexpr int32_t BITMAP_MAGIC_ZIN = 32378;
inline constexpr int32_t BITMAP_ORORA = 32379;
inline constexpr int32_t BITMAP_LIGHT_MARKS = 32380;
inline constexpr int32_t BITMAP_TARGET_POSITION_EFFECT1 = 32381;
inline constexpr int32_t BITMAP_TARGET_POSITION_EFFECT2 = 32382;
inline constexpr int32_t BITMAP_FIRE_HIK2_MONO = 32395;
inline constexpr int32_t BITMAP_FIRECRACKER0002 = 32407;
inline constexpr int32_t BITMAP_FIRECRACKER0003 = 32408;
inline constexpr int32_t BITMAP_RING_OF_GRADATION = 32433;

// ---- Beams, thunder, force and joint launcher effects
inline constexpr int32_t BITMAP_GATHERING = 32217;
inline constexpr int32_t BITMAP_FLARE_FORCE = 32230;

// ---- Owner-bound glow, aura and orbiting sprite effects
inline constexpr int32_t BITMAP_WATERFALL_4 = 32290;
inline constexpr int32_t BITMAP_IMPACT = 32292;

// ---- Cloud, blizzard and firework effects
inline constexpr int32_t BITMAP_DS_SHOCK = 32258;
inline constexpr int32_t BITMAP_FIRECRACKER0007 = 32412;

}  // namespace qx::assets
