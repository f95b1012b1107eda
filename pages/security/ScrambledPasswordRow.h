#pragma once
// The row of a password option that the record keeps only scrambled (USR_SCPS, SP_FMPAS: 65-byte fields): the
// edit shows and edits the clear text, the record holds the scrambled form (optionmodel/Scrambler.h).
//
// - Load: the clear text of the record's field, cut to maxBytes at a character boundary; a field that does
//   not unscramble shows no password (never the one the page showed before: a reload or "標準に戻す" whose
//   record has none leaves the edit empty).
// - Store: only when the shown text differs from what the target record shows (the scrambled form changes on
//   every scramble, so an untouched visit must not scramble again); a scrambled text that does not fit the
//   field is not written (the field would end in the middle of a byte pair and unscramble to another text).
// - The clear text is never logged, traced or put into a message.
//
// Shared by the security page and the form print page.
#include "optionmodel/PrintOption.h"
#include "optionmodel/Scrambler.h"
#include "sheet/PageBindings.h"

#include <cstddef>
#include <string>

namespace pages {

inline constexpr std::size_t ScrambledPasswordField = 65; // the field with its terminator
inline constexpr std::size_t PasswordMaxBytes = 31;       // the longest password whose scrambled form fits

// The clear text of a scrambled field, cut to maxBytes; empty when it does not unscramble.
inline std::string ClearPassword(std::string_view scrambled, std::size_t maxBytes) {
    const std::optional<std::string> clear = UnscrambleText(scrambled);
    return clear ? sheet::CutText(*clear, maxBytes) : std::string();
}

// The scrambled form of a password for its field, or nullopt when it does not fit.
inline std::optional<std::string> ScrambledForField(std::string_view clear) {
    std::string scrambled = ScrambleText(sheet::CutText(clear, PasswordMaxBytes));
    if (scrambled.empty() || scrambled.size() >= ScrambledPasswordField)
        return std::nullopt;
    return scrambled;
}

template <ddb::TextFieldT Field> struct ScrambledPasswordRow {
    static sheet::ControlValue Load(sheet::ListSource&, const ddb::CPrintOption& record) {
        return {0, ClearPassword(record.m_Record.GetText(Field), PasswordMaxBytes)};
    }
    static void Store(sheet::ListSource&, const sheet::ControlValue& value, ddb::CPrintOption& record) {
        if (const std::optional<std::string> scrambled = ScrambledForField(value.text))
            record.m_Record.SetText(Field, *scrambled);
    }
};

// The binding row of a scrambled password edit.
template <ddb::TextFieldT Field>
constexpr sheet::PageBinding ScrambledPasswordBinding(int controlId, OptionKey key) {
    return sheet::WithMaxBytes(sheet::CustomBinding(controlId, key, sheet::BindingKindT::Text,
                                                    &ScrambledPasswordRow<Field>::Load,
                                                    &ScrambledPasswordRow<Field>::Store),
                               PasswordMaxBytes);
}

} // namespace pages
