#pragma once
// The text scrambler of the two password options SP_FMPAS and USR_SCPS: a reversible byte-wise transform
// into lower-case hexadecimal that starts from a time-dependent value, so that one password scrambles to a
// different text each time.
//
// This is obfuscation, not protection: anyone with the scramble key (a setting whose default is built into
// every deliverable) gets the plain text back. It keeps passwords from being read at a glance in favorites
// files, defaults files and DEVMODEs; it does not keep them secret. Passwords are never logged or shown.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The scramble key: 20 printable ASCII characters. Every deliverable that scrambles or unscrambles must use
// the same key, since texts scrambled by the settings library are unscrambled by the user-interface plug-in.
inline constexpr std::size_t ScrambleKeyLength = 20;
inline constexpr std::string_view DefaultScrambleKey = "Mv7#qRk2Zp&W9xLs4Nd!";
static_assert(DefaultScrambleKey.size() == ScrambleKeyLength);

// The key in use (process-wide; DefaultScrambleKey until set).
std::string GetScrambleKey();
// Makes key the key in use when it has 20 printable ASCII characters (0x20-0x7E); otherwise answers false and
// keeps the key. An empty key restores the default.
bool SetScrambleKey(std::string_view key);

// Scrambles the plain text (its bytes up to a first zero byte, if any) with the key in use, starting from
// (tick count + the last value of the previous scramble) mod 255: 2 + 2 n lower-case hexadecimal digits.
std::string ScrambleText(std::string_view plain);
// The plain text of a scrambled text, or nullopt when the text holds a character that is not a hexadecimal
// digit (it was not scrambled, so it is left as it is). Texts of at most two digits give the empty text; an
// odd last digit is read as a value of its own.
std::optional<std::string> UnscrambleText(std::string_view scrambled);

// The cores, with the key and the start value (taken mod 255) given: deterministic.
std::string ScrambleBytes(std::string_view key, std::string_view plain, std::uint32_t startValue);
std::string UnscrambleBytes(std::string_view key, std::string_view scrambled);
// value (0..255) as two lower-case hexadecimal digits.
std::string FormatHexByte(unsigned value);
