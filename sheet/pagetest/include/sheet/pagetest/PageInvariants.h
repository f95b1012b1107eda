#pragma once
// The invariants every option page keeps, checked on real controls under Wine (tests only):
//   (a) a visit that changes nothing (show, leave, show, OK) keeps every byte of the record but the forced
//       values, which OK writes whether the page was shown or not: the page's
//       (CPrintOptionPropPage::ApplyForcedValues) and the sheet's (CPrintOptionPropSheet::ApplyForcedValues),
//       among them the copy count -1 of copies left unspecified (the basic and paper pages' copies box, clear
//       each time the sheet opens, while its page-information item shows it); in build-option mode but the
//       flags a commit writes there whatever the boxes show (OUT_PAGI and OUT_IMPG on a page that writes its
//       boxes' flags, and with the imposition page's build-common flag the presets of every page). This holds
//       over records with no pair of values the page's leave checks refuse, as the page shows them (the
//       reset record shows only the pairs the invariants name, each asked about). The leave checks run on
//       every leave, whatever the page shows, for every control the user can change: over a record with
//       such a pair the page asks (or refuses) as its rules say and the answers decide. Every question
//       answered Cancel keeps the page, the record as it was (but for the flag bits the commit writes before
//       the checks) and the focus waiting for a control; answered OK, the page is left, and the record it
//       stored is the one a visit keeps (leaving it again asks nothing). A value refused with a message
//       alone refuses leaving while its edit is enabled; with the edit disabled, as the control that governs
//       it does, the visit goes on (so for a number outside its range that a row shows as it is,
//       sheet::EditOutsideT: the row's message, the focus waiting for the edit, nothing stored). A record
//       that the page refuses whatever the answers (a warning only a changed choice resolves) is named with
//       the refusal and how the user resolves it on the page, and is then resolved so and the page left;
//   (b) "標準に戻す" writes the defaults of every option of the page, a stored value that merely shows like
//       the default included: every row shows what the same click shows over the defaults record itself,
//       and each option the page shows holds the bytes that click writes, whatever the record held (a
//       password kept scrambled: the same clear text); OK then stores them, but for the values OK forces
//       (printer mode, where the button is), and the page shown again over what OK stored shows what the
//       restore showed, every row;
//   (c) refilling the lists keeps what each list shows;
//   (d) in the bulk-edit modes the bulk-edit store follows each row's bulk attribute: a row under a box is
//       stored when its box is ticked and not when it is clear, a "never" row never, an "always" row always
//       (over a copy of the page-information file that gives every option item of the page its own box).
// The page runs in one sheet per sheet mode over three records: a reset record, a record with every row of
// the page set to a value it can show (its last list entry, the top of its range, a text), and a record with
// every row set to a value it cannot show (outside its list or range, too long); the last two may hold pairs
// of values the page's leave checks refuse, and then show what (a) says of such records. The records come
// from the page's binding table, so any page class is covered by running it here.
#include "sheet/PageRegistry.h"
#include "optionmodel/PrintOption.h"
#include "optionmodel/PrinterModel.h"
#include "sheet/pagetest/Records.h"

#include <string>
#include <utility>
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

// A number typed outside the range of a number edit of the page (an int or length edit, or a custom row
// whose number the page checks) is refused when the page is left: the message shows, the edit keeps the typed
// text, selected, with the focus, the record keeps every byte; OK without a correction refuses again. The
// number is typed key by key through the edit's typing rules, or pasted where they refuse one of its keys
// (a minus into an edit that takes none). Every
// number edit of the page is reached: each one the page shows enabled over the defaults and over a record
// with every row at its top (on every pane); one these leave disabled, over the record in which the
// availability rules make its option available, else after a click of each check box and radio button of
// the page; an edit the page-information file leaves out gets an item in a copy of the file. The edits
// still not reached are reported and must be those named, with the reason, in the invariant's list. Runs
// in the printer mode, else the first mode that shows the page.
void ExpectRefusedNumbersStay(const InvariantSubject& subject);

// The whole sheet: a rule that sets one option from another (a forced value, the copies left unspecified
// among them) gives the same record whatever pages were visited. The window opened over a record and closed
// with OK at once stores a record (with the forced values: the one change an untouched OK brings) that "open
// again, show every page, OK" keeps byte for byte (in the build-option mode but for the flags every committed
// page with common-setting boxes sets), over records with no pair of values the pages' leave checks refuse:
// the reset record and the defaults (whose revisit must ask nothing, but for the questions the invariants
// name of the reset record as the pages show it), and every record the window stores after all its pages were
// left. Over a record with such a pair the pages ask on leaving and the answers (OK) decide; the record that
// window stores is then revisited, every page shown, asking nothing and keeping every byte. A value refused
// with a message alone has its edit disabled, as its governing control does; a record a page refuses whatever
// the answers is named, with the refusing page, what it showed and how the user resolves it there (never the
// reset record, the defaults or the records made to hold a pair): the revisit resolves it so and goes on, and
// a random walk whose OK is refused so has it resolved and presses OK again. The records: a reset record and
// the defaults with every colour mode of the model; each page's record of the page invariants (every row at
// its last entry or top, or at a value it cannot show) with the colour modes of its other panes; records that
// hold a pair a page's leave checks refuse and offer a replacement for, each asked about; the record a random
// walk of changes (list entries, check boxes, radio buttons of shown pages, questions answered OK) stores,
// from the subject's seed, which a failure names; or the records that set off every rule that sets an option
// from another: for each rule of the sheet's forced-value table a record that holds each value the rule
// follows, the pages' own rules (CPrintOptionPropPage::ApplyForcedValues), and changes made in the window
// before the first OK (the option a rule follows chosen in its page's control; a rule whose option follows a
// list of another's value is set off only so), each checked to have stored what the rule sets. Every page
// class of the subject is listed in a copy of the page-information file, as the page invariants list a page
// the file leaves out.
struct SheetSubject {
    std::vector<std::pair<int, PageFactory>> pages; // registry slot and factory of every page class
    std::string pageInfoPath;
    int mode = 1; // the sheet mode (printer; any of the twelve)
    PrinterModelT model = 13;
    unsigned seed = 1;
    int walkSteps = 40;
    // With the random walk, walks to the paper page over a paper size beside mixed sizes and to the special
    // pages page over the back cover beside mixed sizes, whose OK the page refuses as the table of known
    // refusals names: their resolutions run.
    bool knownRefusal = false;
    int part = 0; // the pages' own records: those of every fourth page from this one (0-3), one test each
};
enum class RevisitRecordT { Reset, Populated, Odd, Walk, Forced, ConflictingPairs };
void ExpectRevisitKeepsRecord(const SheetSubject& subject, RevisitRecordT which);

// The path of a copy of the page-information file in which the page type's items are listed as a page (a
// page the file leaves out, page order 0, gets the last place), so that the page shows in the sheet; the
// file's own path when it lists the page already. The copy lies in the test's temporary folder.
std::string PageInfoListing(const std::string& pageInfoPath, int pageType);

} // namespace pagetest
