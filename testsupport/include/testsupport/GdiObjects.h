#pragma once
// Windows tests only: the GDI objects this process holds, counted by type, for tests that look for objects a
// window leaves behind.
//
// Why a walk of the handle table: the system's own count (GetGuiResources with GR_GDIOBJECTS) answers 0
// under Wine, and on any system it gives one total, not the types. A GDI handle is the index of its entry in
// the process's handle table (the low 16 bits, so at most 65,536 entries) with the entry's type and reuse
// count above it; Wine's table accepts the bare index of a live entry as its handle (upper bits 0), and
// GetObjectType answers the entry's type for it, or 0 for a free entry. So asking GetObjectType about every
// index once finds every live object. Whether the platform accepts bare indexes is checked on an object made
// for the purpose before the walk is trusted (SeesOwnObjects).
#include <windows.h>

#include <map>
#include <string>

namespace testsupport {

// Live objects by GetObjectType's answer (OBJ_BITMAP, OBJ_BRUSH, OBJ_DC, OBJ_FONT, ...); stock objects
// included, types with no live object absent.
using GdiObjectCounts = std::map<DWORD, int>;

GdiObjectCounts CountLiveGdiObjects();

// True when the walk sees a bitmap made (and then deleted) for the check: a walk that misses it cannot be
// trusted on this platform.
bool SeesOwnObjects();

// The type's name for messages ("bitmap", "brush", ...), or its number.
std::string GdiObjectTypeName(DWORD type);

// The types whose count in `after` exceeds the one in `before`, as "bitmap +3, font +1"; empty when none
// grew.
std::string GdiObjectGrowth(const GdiObjectCounts& before, const GdiObjectCounts& after);

} // namespace testsupport
