#pragma once
// The settings window over the printer's page-information files in both languages, as the library opens it:
// a sheet made over PrinterPageInfoPath() reads the Japanese set, and under the English module (made current
// as the library meets it, testsupport::EnglishLibrary) the English set beside it. For the test programs
// declared with morvek_use_english_module.
#include "sheet/test/SheetFixture.h"
#include "testsupport/EnglishModule.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace sheettest {

// Runs body(pageInfoName) in Japanese and then in English, with the English module current while the
// English run lasts; the name is the one to make the sheet with.
template <class Body> void ForBothPrinterLanguages(Body body) {
    const std::string name = PrinterPageInfoPath();
    ASSERT_FALSE(EnglishPrinterPageInfoPath().empty()); // the English copy beside it, for the English run
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "Japanese");
        std::optional<testsupport::EnglishLibrary> library;
        if (english) {
            library.emplace();
            ASSERT_TRUE(library->Loaded());
        }
        body(name);
    }
}

} // namespace sheettest
