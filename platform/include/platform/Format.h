#pragma once
// printf-style formatting of texts whose format is data (string-table entries, which the English resource
// module may replace): every conversion takes its argument by its own letter, so a format whose conversions
// do not match the arguments never reads a wrong type or past the arguments.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

class FormatArg {
public:
    enum class KindT { Integer, Real, Text };

    FormatArg(int v) : m_Kind(KindT::Integer), m_Integer(v) {}
    FormatArg(long v) : m_Kind(KindT::Integer), m_Integer(v) {}
    FormatArg(long long v) : m_Kind(KindT::Integer), m_Integer(v) {}
    FormatArg(unsigned v) : m_Kind(KindT::Integer), m_Integer(v) {}
    FormatArg(unsigned long v) : m_Kind(KindT::Integer), m_Integer(static_cast<long long>(v)) {}
    FormatArg(unsigned long long v) : m_Kind(KindT::Integer), m_Integer(static_cast<long long>(v)) {}
    FormatArg(double v) : m_Kind(KindT::Real), m_Real(v) {}
    FormatArg(std::string_view v) : m_Kind(KindT::Text), m_Text(v) {}
    FormatArg(const char* v) : m_Kind(KindT::Text), m_Text(v ? v : "") {}
    FormatArg(const std::string& v) : m_Kind(KindT::Text), m_Text(v) {}

    KindT Kind() const { return m_Kind; }
    long long Integer() const;     // a real is truncated, a text gives 0
    double Real() const;           // an integer is converted, a text gives 0
    std::string_view Text() const; // a number gives the empty text

private:
    KindT m_Kind;
    long long m_Integer = 0;
    double m_Real = 0;
    std::string_view m_Text;
};

// Formats like the C runtime's printf of the Windows build:
// - %d %i %u %x %X %o %c take an integer; without a length letter, and with "l" (a Windows long), the value
// is
//   cut to 32 bits, "h" to 16 and "hh" to 8 bits, "ll" and "I64" keep 64 bits;
// - %f %F %e %E %g %G %a %A take a real; %s takes a text (bytes as they are); %% writes one percent sign;
// - flags "-+ #0", a width and a precision are honoured (each capped at 512); "*" is not supported.
// A missing argument counts as 0 or the empty text. %n, %p and unknown conversions write nothing and use no
// argument. The classic "C" locale applies (decimal point ".").
std::string FormatPrintf(std::string_view format, std::initializer_list<FormatArg> args);

} // namespace platform
