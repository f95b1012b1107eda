/*
 * Converts a UTF-8 test literal to CP932 with one iconv call, aborting the program when no CP932
 * converter exists or any character cannot be converted.
 */
#include "testsupport/Cp932.h"

#include <cstdio>
#include <cstdlib>
#include <iconv.h>

namespace testsupport {

std::string Cp932(std::string_view utf8) {
    iconv_t cd = ::iconv_open("CP932", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        std::fputs("Cp932: no CP932 converter\n", stderr);
        std::abort();
    }
    std::string in(utf8);
    // CP932 needs at most two bytes per character and UTF-8 at least one, so twice the input is
    // enough; the extra byte keeps the buffer non-empty for empty input.
    std::string out(in.size() * 2 + 1, '\0');
    char* src = in.data();
    char* dst = out.data();
    std::size_t srcLeft = in.size();
    std::size_t dstLeft = out.size();
    const std::size_t result = ::iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    ::iconv_close(cd);
    if (result == static_cast<std::size_t>(-1)) {
        std::fprintf(stderr, "Cp932: cannot convert \"%s\"\n", in.c_str());
        std::abort();
    }
    // dstLeft is the unused tail, e.g. "a" plus one kanji is 4 input bytes, a 9-byte buffer, 3
    // bytes written and 6 trimmed.
    out.resize(out.size() - dstLeft);
    return out;
}

} // namespace testsupport
