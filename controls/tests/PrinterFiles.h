#pragma once
// The printer's page-information files of both languages, each read as the library reads it: with its own
// resource module's texts current (the English module for the English set). For the test programs declared
// with morvek_use_english_module.
#include "device/PageInfo.h"
#include "testsupport/EnglishModule.h"
#include "StagedPageInfo.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

// Runs body(file, store) for the Japanese and then the English file: the page-information store read anew
// from the file (the one before deleted), the file's module current while body runs.
template <class Body> void ForEachPrinterFile(Body body) {
    for (const std::string& file :
         {StagedPrinterPageInfo(), StagedDataFile("pageinfo/POptUI_PageInfo_PrinterENU")}) {
        SCOPED_TRACE(file);
        std::optional<testsupport::EnglishModule> english;
        if (file.ends_with("ENU")) {
            english.emplace();
            ASSERT_TRUE(english->Loaded());
        }
        CPageInfo::DeleteInstance();
        CPageInfo* store = CPageInfo::GetInstance(file);
        ASSERT_NE(store, nullptr);
        body(file, *store);
    }
}
