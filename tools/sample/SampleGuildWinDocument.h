// The guild manager of the sample folder: the "GuildWin" document (the four
// pages, the notice overlay and the garden view over "GuildWinData", every
// clickable element with its "gm-act") and the four pictures of
// Interface/GuildCV its classic face draws from, made of our own pixels.
// The document speaks Portuguese: its own captions are written so, and the
// model's fixed English words (the leave button's "Disband" or "Leave", the
// members' positions, the garden's panel names, "Buy", "Upgrade Rank") are
// shown as their Portuguese captions; a word the document does not know
// shows as the model gives it.
#pragma once

#include <filesystem>
#include <string>

namespace qx::sample {

std::string SampleGuildWinDocumentText();
// Writes Data/UI/GuildWin.rml.
void WriteSampleGuildWinDocument(const std::filesystem::path& root);
// Writes Data/Interface/GuildCV/{frame,manager,window,ranking}.OZT.
void WriteSampleGuildArt(const std::filesystem::path& root);

}  // namespace qx::sample
