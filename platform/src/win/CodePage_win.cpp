#include <windows.h>

namespace platform::detail {
unsigned NativeAnsiCodePage() { return ::GetACP(); }
bool NativeIsLeadByte(unsigned char c) { return ::IsDBCSLeadByteEx(CP_ACP, c) != FALSE; }
} // namespace platform::detail
