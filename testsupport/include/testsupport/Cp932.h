#pragma once
// Japanese test literals: tests write expected texts in UTF-8 and compare them with the CP932 bytes that the
// system produces.
#include <string>
#include <string_view>

namespace testsupport {

// The UTF-8 text in code page 932 (U+FF5E FULLWIDTH TILDE is 0x8160). Aborts the test program on a character
// that code page 932 cannot hold, so a wrong literal never passes quietly.
std::string Cp932(std::string_view utf8);

} // namespace testsupport
