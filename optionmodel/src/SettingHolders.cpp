/*
 * Holds a print-option record together with its code-page flag and extension block, and a favorite
 * setting that adds three header values and name, comment and folder texts on top of it.
 * Construction zeroes all three option parts through ClearOptionData. Copying runs that zeroing
 * first and then copies the record and extension byte for byte with memcpy, not by assignment.
 * DecodeScrambledTexts rewrites two scrambled text fields in place with their plain form.
 */
#include "optionmodel/SettingHolders.h"

#include "optionmodel/Scrambler.h"

#include <cstring>

CSettingInfo::CSettingInfo() noexcept {
    ClearOptionData();
}

// Delegating to the default constructor zeroes everything first, so a byte copy always starts from
// a defined state.
CSettingInfo::CSettingInfo(const CSettingInfo& other) noexcept : CSettingInfo() {
    std::memcpy(m_PrintOption.m_Record.Bytes(), other.m_PrintOption.m_Record.Bytes(),
                sizeof(ddb::PrintOptionRecord));
    m_PrintOption.m_CodePage932 = other.m_PrintOption.m_CodePage932;
    std::memcpy(static_cast<void*>(&m_PrintOption.m_Extension), &other.m_PrintOption.m_Extension,
                sizeof(ddb::PrintOptionExtension));
}

void CSettingInfo::ClearOptionData() noexcept {
    std::memset(m_PrintOption.m_Record.Bytes(), 0, sizeof(ddb::PrintOptionRecord));
    m_PrintOption.m_CodePage932 = 0;
    std::memset(static_cast<void*>(&m_PrintOption.m_Extension), 0, sizeof(ddb::PrintOptionExtension));
}

// Not idempotent: a decoded text made only of hex digits would be decoded again by a second call,
// so run it once per loaded record.
void CSettingInfo::DecodeScrambledTexts() {
    for (const ddb::TextFieldT field : {ddb::TextFieldT::SP_FMPAS, ddb::TextFieldT::USR_SCPS}) {
        ddb::PrintOptionRecord& record = m_PrintOption.m_Record;
        const std::string_view scrambled = record.GetText(field);
        // An empty field is skipped; a field with any non-hex character makes UnscrambleText
        // return nullopt and stays as it is. A field of just two hex digits decodes to an empty
        // string and is emptied.
        if (scrambled.empty())
            continue;
        if (const std::optional<std::string> plain = UnscrambleText(scrambled))
            record.SetText(field, *plain); // at most 64 bytes, marked changed
    }
}

CFavoriteSetting::CFavoriteSetting() noexcept : m_HeaderValue2(0), m_HeaderValue1(0), m_HeaderValue3(0) {
    ClearOptionData();
    m_Name.Clear();
    m_Comment.Clear();
    m_Folder.Clear();
}

// The base copy brings over the option data; the three texts are then copied through their byte
// views.
CFavoriteSetting::CFavoriteSetting(const CFavoriteSetting& other) noexcept
    : CSettingInfo(other), m_HeaderValue2(other.m_HeaderValue2), m_HeaderValue1(other.m_HeaderValue1),
      m_HeaderValue3(other.m_HeaderValue3) {
    m_Name.AssignBytes(other.m_Name.View());
    m_Comment.AssignBytes(other.m_Comment.View());
    m_Folder.AssignBytes(other.m_Folder.View());
}
