// The GDI-style interface fonts shared by the classic windows.
#pragma once

namespace qx::client {

// Opaque font handles; null until the fonts are created.
extern void* UiFontNormal;
extern void* UiFontBold;
extern void* UiFontLargeBold;
extern void* UiFontFixed;

// Deletes every interface font that exists.
void DeleteUiFonts();

}  // namespace qx::client
