#pragma once
// Letter case as the Windows file system sees it: a folder's names are compared and listed by their UTF-16
// code units, each upper-cased with the system's one table (no locale, no character made of two), so "élan"
// and "ÉLAN" are one file, and "банк" comes before "Волга". The table here covers the letters of the ANSI
// code pages the system runs under (932 and the single-byte 1250-1258, whose names a user can type); a code
// unit without an upper-case form in it stands for itself.
#include <string>
#include <string_view>

namespace platform {

// The code unit as the file system upper-cases it.
char16_t UpcaseAsFileSystem(char16_t unit);
// Every code unit of the text upper-cased as the file system does.
std::u16string UpcaseAsFileSystem(std::u16string_view text);

} // namespace platform
