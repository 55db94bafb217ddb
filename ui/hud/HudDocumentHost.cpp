/*
 * Keeps the registered HTML host and falls back to a do-nothing one, so callers need no null
 * check.
 */
#include "ui/hud/HudDocumentHost.h"

namespace qx::ui::hud {

namespace {

IHudDocumentHost g_stopped;
IHudDocumentHost* g_host = nullptr;

}  // namespace

IHudDocumentHost& HudDocumentHost() { return g_host != nullptr ? *g_host : g_stopped; }
void SetHudDocumentHost(IHudDocumentHost* host) { g_host = host; }

}  // namespace qx::ui::hud
