#pragma once
// The record the option-record benchmarks work on: every key holds a value (texts included), so the option
// text carries nearly every entry.
#include "optionmodel/OptionAccess.h"
#include "optionmodel/OptionKeyTable.h"
#include "optionmodel/PrintOption.h"

#include <string>

namespace optionmodel_bench {

inline ddb::CPrintOption MakeFilledOption() {
    ddb::CPrintOption option;
    int n = 0;
    for (const optionmodel::OptionKeyInfo& info : optionmodel::GetOptionKeyTable()) {
        std::string value = info.kind == optionmodel::OptionKindT::Text ||
                                    info.kind == optionmodel::OptionKindT::ExtensionText
                                ? std::string(info.key) + " \x95\x5C text"
                                : std::to_string(++n % 97 + 1);
        SetPrintOptionByKey(info.key, value, option, false);
    }
    return option;
}

} // namespace optionmodel_bench
