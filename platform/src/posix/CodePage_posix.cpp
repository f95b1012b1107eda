#include "platform/CodePage.h"

// The native build stands in for a Japanese Windows process: code page 932 with its own lead-byte table.
namespace platform::detail {
unsigned NativeAnsiCodePage() { return 932; }
bool NativeIsLeadByte(unsigned char c) { return IsLeadByte932(c); }
} // namespace platform::detail
