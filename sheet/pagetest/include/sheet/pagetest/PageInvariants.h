#pragma once
// The invariants every option page keeps, checked on real controls under Wine (tests only):
//   (a) a visit that changes nothing (show, leave, show, OK) keeps every byte of the record but the page's
//       forced values (CPrintOptionPropPage::ApplyForcedValues, which OK writes whether the page was shown or
//       not; in build-option mode every byte but the option flags too, which the commit writes there from the
//       common-setting boxes);
//   (b) "標準に戻す" then OK stores exactly what the page shows: the page shown again over the stored record
//       shows what it showed after the restore (printer mode, where the button is);
//   (c) refilling the lists keeps what each list shows;
//   (d) in the bulk-edit modes the bulk-edit store follows each row's bulk attribute: a row under a box is
//       stored when its box is ticked and not when it is clear, a "never" row never, an "always" row always
//       (over a copy of the page-information file that gives every option item of the page its own box).
// The page runs in one sheet per sheet mode over three records: a reset record, a record with every row of
// the page set to a value it can show (its last list entry, the top of its range, a text), and a record with
// every row set to a value it cannot show (outside its list or range, too long). The records come from the
// page's binding table, so any page class is covered by running it here.
#include "sheet/PageRegistry.h"
#include "optionmodel/PrintOption.h"
#include "optionmodel/PrinterModel.h"
#include "sheet/pagetest/Records.h"

#include <string>
#include <vector>

namespace pagetest {

struct InvariantSubject {
    PageFactory factory; // makes the page under test
    int slot = -1;       // the registry slot it is made for (its page type)
    // A page-information file with the page's type and the stand-in's type (a plain page to leave to). A page
    // the file keeps unlisted (page order 0) runs in a copy that lists it, a page the file lacks over a copy
    // of the rows of another type of its class; a page of the stand-in's own type gets another type of the
    // file as its stand-in.
    std::string pageInfoPath;
    int standInPageType = 0;
    std::vector<int> modes; // the sheet modes to run; empty: every mode the slot serves
    PrinterModelT model = kDefaultModel;
    std::vector<ddb::CPrintOption> moreRecords; // run after the three generated ones
};

// Runs the page through the invariants; failures are the test's. A page the page-information file leaves out
// (a page of the job modes that the printer's file does not list) runs with PageInfoListing's copy.
void ExpectPageInvariants(const InvariantSubject& subject);

// The path of a copy of the page-information file in which the page type's items are listed as a page (a
// page the file leaves out, page order 0, gets the last place), so that the page shows in the sheet; the
// file's own path when it lists the page already. The copy lies in the test's temporary folder.
std::string PageInfoListing(const std::string& pageInfoPath, int pageType);

} // namespace pagetest
