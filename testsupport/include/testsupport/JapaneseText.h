// The characters of Japanese script, for the tests that find no Japanese text left in what the English modules
// hold or show: kana, kanji, the CJK symbols and punctuation, full-width and half-width forms (the same ranges as
// scripts/gen_strings.py's is_japanese, which stops the English build).
#pragma once

namespace testsupport {

constexpr bool IsJapaneseCharacter(wchar_t c) {
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

} // namespace testsupport
