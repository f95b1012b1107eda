#pragma once
// Setting holders: objects that own one ddb::CPrintOption with what is needed to store it elsewhere.
// CSettingInfo is the base of every holder; CFavoriteSetting is one favorite of the settings library (its
// data is the FavoriteRecord that favorite arrays carry to the user-interface plug-in).
#include "optionmodel/PrintOption.h"
#include "optionmodel/TextField.h"

#include <cstdint>

class CSettingInfo {
public:
    // Builds the option member and clears its data: every byte of the record, the code-page byte and every
    // byte of the extension become 0 (not the reset values: PG_NUMBR is 0, every text empty and unmarked).
    CSettingInfo() noexcept;
    // The destructor is virtual so that holders of the user-interface plug-in can be deleted through the
    // base.
    virtual ~CSettingInfo() = default;

    // Fills the option member from a session of the user-interface plug-in; 1 on success.
    virtual int ReadFromSession() = 0;
    // Turns the scrambled texts SP_FMPAS and USR_SCPS of the option member back into plain text (at most 64
    // bytes each) and marks them changed. An empty text, or one that is not a scrambled text, stays as it is.
    virtual void DecodeScrambledTexts();

    ddb::CPrintOption m_PrintOption;

protected:
    // A cleared holder, then the record, the code-page byte and the extension of other.
    CSettingInfo(const CSettingInfo& other) noexcept;
    CSettingInfo& operator=(const CSettingInfo&) = default;

    void ClearOptionData() noexcept;
};

// One favorite: its option data, name, comment, folder and the three header numbers of its favorites file.
class CFavoriteSetting : public CSettingInfo {
public:
    // A cleared holder; name, comment and folder empty (all bytes 0), the header numbers 0.
    CFavoriteSetting() noexcept;
    // A cleared holder, then name, comment and folder (as zero-ended texts), the header numbers, the record,
    // the code-page byte and the extension of other.
    CFavoriteSetting(const CFavoriteSetting& other) noexcept;
    CFavoriteSetting& operator=(const CFavoriteSetting&) = default;

    // Does nothing and answers 1: a favorite of the settings library has no session.
    int ReadFromSession() override { return 1; }

    ddb::TextField<260> m_Name;
    ddb::TextField<256> m_Comment;
    std::int32_t m_HeaderValue2; // the number on the second line of the favorites file
    std::int32_t m_HeaderValue1; // the number on the first line
    ddb::TextField<260> m_Folder;
    std::int32_t m_HeaderValue3; // the number on the optional third line
};

// FavoriteRecord, the data of a favorite as the favorite arrays carry it (64-bit build).
static_assert(sizeof(void*) != 8 || sizeof(CFavoriteSetting) == 19904);
