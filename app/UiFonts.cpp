#include "app/UiFonts.h"

namespace qx::client {

void* UiFontNormal = nullptr;
void* UiFontBold = nullptr;
void* UiFontLargeBold = nullptr;
void* UiFontFixed = nullptr;

void DeleteUiFonts() {
  UiFontNormal = nullptr;
  UiFontBold = nullptr;
  UiFontLargeBold = nullptr;
  UiFontFixed = nullptr;
}

}  // namespace qx::client
