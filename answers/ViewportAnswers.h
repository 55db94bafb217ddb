// The character viewport answers: players, monsters and NPCs, summons,
// players in a monster form and preview records come into view and leave it;
// the buff lists of their records go through the object-buff path. Also the
// dropped-item and guild viewport answers and the guild relation mark.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "answers/AnswerRoutes.h"

namespace qx::world {
class CHARACTER;
}

namespace qx::network {

inline constexpr uint8_t kPlayerViewportHead = 0x12;
inline constexpr uint8_t kMonsterViewportHead = 0x13;
inline constexpr uint8_t kDeleteCharacterViewportHead = 0x14;
inline constexpr uint8_t kSummonViewportHead = 0x1F;
inline constexpr uint8_t kItemViewportHead = 0x20;
inline constexpr uint8_t kDeleteItemViewportHead = 0x21;
inline constexpr uint8_t kTransformViewportHead = 0x45;
inline constexpr uint8_t kGuildViewportHead = 0x65;
inline constexpr uint8_t kPreviewViewportHead = 0x68;

// A record's buff list is cut to this many ids.
inline constexpr int kMaxRecordBuffs = 16;

int ReceiveCreatePlayerViewport(const uint8_t* packet, int size, bool enciphered);
int ReceiveCreateMonsterViewport(const uint8_t* packet, int size, bool enciphered);
int ReceiveDeleteCharacterViewport(const uint8_t* packet, int size, bool enciphered);
int ReceiveCreateSummonViewport(const uint8_t* packet, int size, bool enciphered);
int ReceiveCreateTransformViewport(const uint8_t* packet, int size, bool enciphered);
int ReceivePreviewPort(const uint8_t* packet, int size, bool enciphered);
int ReceiveCreateItemViewport(const uint8_t* packet, int size, bool enciphered);
int ReceiveDeleteItemViewport(const uint8_t* packet, int size, bool enciphered);
int ReceiveGuildViewport(const uint8_t* packet, int size, bool enciphered);

// True when the 10-byte name field holds the letters that keep a record from
// being created.
bool NameSkipsViewportRecord(const uint8_t* name10);

// Guild relation mark of one character (0 none, 1 the hero's guild, 2 the
// guild at war with it), and of every live character of the pool.
void UpdateGuildRelationMark(world::CHARACTER& character);
void RefreshGuildRelationMarks();
// Forgets the enemy guild's cache index (the war state changed).
void ResetEnemyGuildMarkIndex();

// The routing rows of the viewport, buff, damage and death heads.
std::span<const AnswerRoute> WorldPopulationAnswerRoutes();

}  // namespace qx::network
