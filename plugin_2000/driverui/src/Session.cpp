/*
 * Bridges the driver's option items and the plug-in's DEVMODE part through a SessionRecord that
 * holds a default, current and applied value for each keyword. HidePrinterSetting fills the record
 * when the pages open: it maps the driver's items to keyword indices and copies mirrored fields
 * from the document's part and IC-card fields from the printer's default part. It also turns
 * stored resource selections into list positions and reads the PostScript driver's private
 * options. UpdateDevMode reverses each step. It pushes every current value to its item through
 * DRVSetDWord, then writes mirrored fields, selections and private options back. DRVSetDWord and
 * DRVGetDWord address either a numbered data item inside the part or a keyword's item.
 * CSessionAccessor reads and writes one record's values within range.
 */
#include "driverui/Session.h"

#include "driverkit/PsDriverDevMode.h"
#include "driverui/OemDevModeFields.h"
#include "driverui/OemDevModeHandler.h"
#include "platform/CodePage.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string>

namespace {

// Offsets are narrowed to 16 bits, so every field named here must lie within the first 65535 bytes
// of its structure.
#define DEVMODE_AT(member) static_cast<std::uint16_t>(offsetof(COEMDevMode, member))
#define SESSION_AT(member) static_cast<std::uint16_t>(offsetof(SessionRecord, member))

// Rows are matched by id through FindDataItem. A 16-bit write still stores a whole dword, only its
// low half kept. A read width of 0 makes DRVGetDWord return -1 unless the default is asked.
constexpr std::array<DataItemRow, kDataItemCount> kDataItems{{
    {4301, DEVMODE_AT(Flag4301), 32, 32, 0},
    {4302, DEVMODE_AT(TIFFResolution), 16, 16, 600},
    {4303, DEVMODE_AT(HairlineWidth), 16, 16, 90},
    {4304, DEVMODE_AT(Value4304), 16, 16, 1},
    {4305, DEVMODE_AT(FormNoForRegister), 16, 16, 1},
    {4306, DEVMODE_AT(TwoCPressSimulation), 32, 0, 0},
    {4307, DEVMODE_AT(TwoCPressSimCPlate), 32, 0, 0},
    {4308, DEVMODE_AT(TwoCPressSimMPlate), 32, 0, 0},
    {4309, DEVMODE_AT(TwoCPressSimYPlate), 32, 0, 0},
    {4310, DEVMODE_AT(TwoCPressSimKPlate), 32, 0, 0},
    {4311, DEVMODE_AT(Security), 32, 0, 0},
    {4312, DEVMODE_AT(SeparatorsSets), 16, 16, 1},
    {4313, DEVMODE_AT(Value4313), 16, 16, 0},
    {4314, DEVMODE_AT(Value4314), 16, 16, 1},
    {4315, DEVMODE_AT(InkWarning), 32, 32, 0},
    {4316, DEVMODE_AT(WarningTotalAmount), 16, 16, 300},
    {4318, DEVMODE_AT(PrintPositionForSurfaceWidth), 32, 32, 0},
    {4319, DEVMODE_AT(PrintPositionForSurfaceLength), 32, 32, 0},
    {4320, DEVMODE_AT(PrintPositionForReverseWidth), 32, 32, 0},
    {4321, DEVMODE_AT(PrintPositionForReverseLength), 32, 32, 0},
    {4322, DEVMODE_AT(PrintPositionForSurfaceWidthMag), 32, 32, 0},
    {4323, DEVMODE_AT(PrintPositionForSurfaceLengthMag), 32, 32, 0},
    {4324, DEVMODE_AT(PrintPositionForReverseWidthMag), 32, 32, 0},
    {4325, DEVMODE_AT(PrintPositionForReverseLengthMag), 32, 32, 0},
    {4326, DEVMODE_AT(BookletNumberOfSheets), 16, 16, 16},
    {4327, DEVMODE_AT(Flag4327), 32, 32, 0},
    {4328, DEVMODE_AT(Flag4328), 32, 32, 0},
    {4329, DEVMODE_AT(BookletCustomWidth), 32, 16, 29700},
    {4330, DEVMODE_AT(BookletCustomLength), 32, 32, 42000},
    {4331, DEVMODE_AT(BookletBindingMargin), 32, 16, 0},
    {4332, DEVMODE_AT(BookletMovingMargin), 32, 16, 0},
    {4333, DEVMODE_AT(RepeatPrintCustomWidth), 32, 16, 29700},
    {4334, DEVMODE_AT(RepeatPrintCustomLength), 32, 32, 42000},
    {4335, DEVMODE_AT(RepeatPrintBeginningPointWidth), 32, 16, 0},
    {4336, DEVMODE_AT(RepeatPrintBeginningPointLength), 32, 16, 0},
    {4337, DEVMODE_AT(RepeatPrintMarginWidth), 32, 16, 0},
    {4338, DEVMODE_AT(RepeatPrintMarginLength), 32, 16, 0},
    {4340, DEVMODE_AT(ImpositionCustomWidth), 32, 16, 29700},
    {4341, DEVMODE_AT(ImpositionCustomLength), 32, 32, 42000},
    {4342, DEVMODE_AT(BookletTrimmerFinishedSize), 32, 16, 20200},
    {4343, DEVMODE_AT(ImpositionTrimmerFinishedSize), 32, 16, 20200},
    {4344, DEVMODE_AT(TrimmerFinishedSize), 32, 16, 20200},
    {4348, DEVMODE_AT(SpecificJobName), 32, 32, 0},
    {4351, DEVMODE_AT(MediaTypeSequence), 32, 16, 2},
    {4352, DEVMODE_AT(MediaTypeWeight2), 32, 16, 90},
    {4353, DEVMODE_AT(TwoCPressSimSpotPlate), 32, 0, 0},
    {4354, DEVMODE_AT(SaveFileKind), 32, 0, 0},
    {4355, DEVMODE_AT(QRThreshold), 32, 0, 0},
}};

// How a session field mirrors its DEVMODE field.
enum class MirrorT : std::uint8_t {
    Number,      // 32 bits both ways
    NumberLow16, // taken over as its low 16 bits
    Text,        // copied within the narrower width, terminated
};
// Where the take-over reads the field: the document's part, or the printer's default part (IC card).
enum class SourceT : std::uint8_t { Document, PrinterDefault };

// Offsets into SessionRecord and into COEMDevMode. Widths are used only by text rows; number rows
// always move four bytes.
struct MirrorRow {
    std::uint16_t Session;
    std::uint16_t SessionWidth; // texts
    std::uint16_t DevMode;
    std::uint16_t DevModeWidth; // texts
    MirrorT Kind;
    SourceT Source;
    int DataItem; // the write-back of a number goes through this data item; 0: stored directly
};

// The same field name on both sides, four bytes each.
#define NUMBER(field, item)                                                                                  \
    { SESSION_AT(field), 4, DEVMODE_AT(field), 4, MirrorT::Number, SourceT::Document, item }
#define LOW16(field, item)                                                                                   \
    { SESSION_AT(field), 4, DEVMODE_AT(field), 4, MirrorT::NumberLow16, SourceT::Document, item }
#define TEXT_AS(session, devmode, source)                                                                    \
    {                                                                                                        \
        SESSION_AT(session), sizeof(SessionRecord::session), DEVMODE_AT(devmode),                            \
            sizeof(COEMDevMode::devmode), MirrorT::Text, source, 0                                           \
    }
#define TEXT_FIELD(field) TEXT_AS(field, field, SourceT::Document)
// The session keeps the nine stock names as consecutive 510-byte slots from StockNames. For
// example, i = 2 starts at StockNames + 1020.
#define STOCK(i, devmode)                                                                                    \
    {                                                                                                        \
        static_cast<std::uint16_t>(SESSION_AT(StockNames) + (i)*510), 510, DEVMODE_AT(devmode), 510,         \
            MirrorT::Text, SourceT::Document, 0                                                              \
    }
// The eight print positions are consecutive 4-byte slots from PrintPositions. Each is written back
// through its data item.
#define POSITION(i, devmode, item)                                                                           \
    {                                                                                                        \
        static_cast<std::uint16_t>(SESSION_AT(PrintPositions) + (i)*4), 4, DEVMODE_AT(devmode), 4,           \
            MirrorT::Number, SourceT::Document, item                                                         \
    }

// Every field the session mirrors, in the order of the write-back. The keyword-backed fields (Security,
// InkWarning, FormNoForRegister), the custom-size flags, the resource selections and SaveTIFF are not rows:
// they come from keyword values.
constexpr MirrorRow kMirrors[] = {
    NUMBER(Flag4301, 4301),
    LOW16(TIFFResolution, 4302),
    LOW16(HairlineWidth, 4303),
    TEXT_FIELD(UserName),
    TEXT_FIELD(Account),
    TEXT_FIELD(Comment),
    TEXT_FIELD(ProfileName),
    TEXT_FIELD(MemoComment),
    TEXT_FIELD(FormName),
    TEXT_FIELD(BannerSheetComment),
    NUMBER(TwoCPressSimulation, 4306),
    NUMBER(TwoCPressSimCPlate, 4307),
    NUMBER(TwoCPressSimMPlate, 4308),
    NUMBER(TwoCPressSimYPlate, 4309),
    NUMBER(TwoCPressSimKPlate, 4310),
    TEXT_FIELD(TwoCPressSimCSpot),
    TEXT_FIELD(TwoCPressSimMSpot),
    TEXT_FIELD(TwoCPressSimYSpot),
    TEXT_FIELD(TwoCPressSimKSpot),
    TEXT_FIELD(SecurityPassword),
    LOW16(Value4313, 4313),
    LOW16(Value4314, 4314),
    LOW16(WarningTotalAmount, 4316),
    LOW16(SeparatorsSets, 4312),
    LOW16(BookletNumberOfSheets, 4326),
    NUMBER(Flag4327, 4327),
    NUMBER(Flag4328, 4328),
    LOW16(BookletCustomWidth, 4329),
    NUMBER(BookletCustomLength, 4330),
    LOW16(BookletBindingMargin, 4331),
    LOW16(BookletMovingMargin, 4332),
    LOW16(BookletTrimmerFinishedSize, 4342),
    LOW16(ImpositionTrimmerFinishedSize, 4343),
    LOW16(TrimmerFinishedSize, 4344),
    TEXT_FIELD(FormPassword),
    POSITION(0, PrintPositionForSurfaceWidth, 4318),
    POSITION(1, PrintPositionForSurfaceLength, 4319),
    POSITION(2, PrintPositionForReverseWidth, 4320),
    POSITION(3, PrintPositionForReverseLength, 4321),
    POSITION(4, PrintPositionForSurfaceWidthMag, 4322),
    POSITION(5, PrintPositionForSurfaceLengthMag, 4323),
    POSITION(6, PrintPositionForReverseWidthMag, 4324),
    POSITION(7, PrintPositionForReverseLengthMag, 4325),
    LOW16(RepeatPrintCustomWidth, 4333),
    NUMBER(RepeatPrintCustomLength, 4334),
    LOW16(RepeatPrintBeginningPointWidth, 4335),
    LOW16(RepeatPrintBeginningPointLength, 4336),
    LOW16(RepeatPrintMarginWidth, 4337),
    LOW16(RepeatPrintMarginLength, 4338),
    TEXT_FIELD(ImpositionPageNumber),
    LOW16(ImpositionCustomWidth, 4340),
    NUMBER(ImpositionCustomLength, 4341),
    TEXT_FIELD(PaginationPageNumber),
    TEXT_FIELD(MailAddress),
    NUMBER(SpecificJobName, 4348),
    TEXT_FIELD(JobName),
    TEXT_FIELD(FavoriteName),
    LOW16(MediaTypeSequence, 4351),
    LOW16(MediaTypeWeight2, 4352),
    LOW16(TwoCPressSimSpotPlate, 4353),
    TEXT_FIELD(TwoCPressSimSSpot),
    TEXT_FIELD(ClearProcessSpecifyColor),
    TEXT_FIELD(ClearProcessPlateReplaceSpecifySpot),
    STOCK(0, StockName),
    STOCK(1, SeparatorsTrayStockName),
    STOCK(2, BlankPapersFrontTrayStockName),
    STOCK(3, BlankPapersBackTrayStockName),
    STOCK(4, Booklet1stTrayStockName),
    STOCK(5, BookletOtherTrayStockName),
    STOCK(6, ImpositionOutputTrayStockName),
    STOCK(7, Imposition1stTrayStockName),
    STOCK(8, ImpositionOtherTrayStockName),
    NUMBER(SaveFileKind, 4354),
    NUMBER(QRThreshold, 4355),
    TEXT_AS(UseICUserIDCont, UseICUserIDCont, SourceT::PrinterDefault),
    TEXT_AS(UseICUserIDPass, UseICUserIDPass, SourceT::PrinterDefault),
    TEXT_AS(UseICAccountID, UseICAccountID, SourceT::PrinterDefault),
    {SESSION_AT(m_UseIcCard), 4, DEVMODE_AT(m_UseIcCard), 4, MirrorT::Number, SourceT::PrinterDefault, 0},
    {SESSION_AT(m_UseIcCardId), 4, DEVMODE_AT(m_UseIcCardId), 4, MirrorT::Number, SourceT::PrinterDefault, 0},
    NUMBER(m_A4A3SMix, 0),
};

#undef NUMBER
#undef LOW16
#undef TEXT_AS
#undef TEXT_FIELD
#undef STOCK
#undef POSITION

// memcpy reads and writes at any byte offset regardless of alignment.
std::uint32_t ReadU32(const void* base, std::size_t offset) {
    std::uint32_t value;
    std::memcpy(&value, static_cast<const std::uint8_t*>(base) + offset, sizeof value);
    return value;
}
void WriteU32(void* base, std::size_t offset, std::uint32_t value) {
    std::memcpy(static_cast<std::uint8_t*>(base) + offset, &value, sizeof value);
}
std::uint16_t ReadU16(const void* base, std::size_t offset) {
    std::uint16_t value;
    std::memcpy(&value, static_cast<const std::uint8_t*>(base) + offset, sizeof value);
    return value;
}

// Copies a fixed-width text into another within the narrower width, terminated, never splitting a
// double-byte character.
void CopyFieldText(char* to, std::size_t toWidth, const char* from, std::size_t fromWidth) {
    const std::string_view text = platform::FieldText(from, fromWidth);
    // One byte is kept for the terminator, and every row has widths of at least 1. From 510 bytes
    // into 256, at most 255 are copied, or fewer if byte 255 would split a double-byte character.
    const std::size_t limit = std::min(toWidth, fromWidth) - 1;
    AssignFieldText(to, toWidth, text.substr(0, platform::FitBytes(text, limit)));
}

// NumberLow16 clears the session's high half: a part value of 0x00012C00 becomes 0x2C00.
void TakeOver(SessionRecord& record, const MirrorRow& row, const void* part) {
    auto* session = reinterpret_cast<std::uint8_t*>(&record);
    const auto* devmode = static_cast<const std::uint8_t*>(part);
    switch (row.Kind) {
        case MirrorT::Number:
            WriteU32(session, row.Session, ReadU32(devmode, row.DevMode));
            break;
        case MirrorT::NumberLow16:
            WriteU32(session, row.Session, ReadU32(devmode, row.DevMode) & 0xFFFFu);
            break;
        case MirrorT::Text:
            CopyFieldText(reinterpret_cast<char*>(session + row.Session), row.SessionWidth,
                          reinterpret_cast<const char*>(devmode + row.DevMode), row.DevModeWidth);
            break;
    }
}

// The option value at the keyword's current position, or nullopt.
std::optional<std::int32_t> CurrentValue(const SessionRecord& record, int keyword) {
    // KeywordIndexToValue turns the stored list position into the option value.
    std::int32_t value = 0;
    if (!KeywordIndexToValue(keyword, record.Keywords[keyword].Current, value))
        return std::nullopt;
    return value;
}

// A value the keyword's list doesn't hold maps to position 0.
int PositionOf(int keyword, std::int32_t value) {
    int index = 0;
    return KeywordValueToIndex(keyword, value, index) ? index : 0;
}

// Keywords whose resource selection counts from the first user entry of their list (the value 20 of the
// simulations, 11 of the corrections): keyword, first user value.
struct UserListKeyword {
    int Keyword;
    std::int32_t FirstUserValue;
};
constexpr UserListKeyword kCmykSimulation{2, 20};
constexpr UserListKeyword kRgbColorCorrect{3, 11};
constexpr int kFormNoKeyword = 35;
constexpr int kFormNoForRegisterKeyword = 36;
constexpr int kInkWarningKeyword = 146;
constexpr int kSecurityKeyword = 147;
constexpr int kWMSelectionKeyword = 127;
// The registered clear-toner pattern: its selection in the DEVMODE part is the pattern number (1..100, what
// the job carries), which is the keyword's option value; the session holds the value's position in the
// keyword's list, one less (the number taken as the position would turn pattern 1 into 2 at each opening).
constexpr int kClearProcessPatternKeyword = 216;
constexpr int kSaveTiffKeyword = 20;
constexpr int kBookletPaperSizeKeyword = 49;
constexpr int kRepeatPrintPaperSizeKeyword = 131;
constexpr int kImpositionOutputPaperSizeKeyword = 153;
constexpr std::int32_t kCustomPaperSizeValue = 20;

// The keyword of each resource selection: "QV" and the selection's name.
const std::array<int, kOemResourceSelectionCount>& ResourceKeywords() {
    // Built once on first use, with one keyword per resource selection field, in the order of
    // OemResourceSelectionFields.
    static const std::array<int, kOemResourceSelectionCount> keywords = [] {
        std::array<int, kOemResourceSelectionCount> table{};
        const auto fields = OemResourceSelectionFields();
        for (std::size_t i = 0; i < table.size(); ++i)
            table[i] = FindPPDKeyword("QV" + std::string(fields[i].Name));
        return table;
    }();
    return keywords;
}

// The driver's private part behind the public DEVMODE, when the public DEVMODE says it holds one large
// enough for the fields read here.
std::uint8_t* DriverPrivatePart(void* publicDevMode, std::uint16_t& version) {
    version = 0;
    if (!publicDevMode)
        return nullptr;
    // The version is read whenever the public DEVMODE exists, even when its private part is
    // refused below.
    version = ReadU16(publicDevMode, driverkit::kDevModeWDriverVersionOffset);
    const std::uint16_t extra = ReadU16(publicDevMode, driverkit::kDevModeWDriverExtraOffset);
    // dmDriverExtra must cover the whole PsDriverPrivateDevMode. The private part then starts
    // right after the kDevModeWSize public bytes.
    if (extra < sizeof(driverkit::PsDriverPrivateDevMode))
        return nullptr;
    return static_cast<std::uint8_t*>(publicDevMode) + driverkit::kDevModeWSize;
}

const USERDATA* ItemData(const OPTITEM& item) {
    return reinterpret_cast<const USERDATA*>(item.UserData);
}

} // namespace

// Maps public DEVMODE item ids to keyword indices. HidePrinterSetting matches the driver's items
// against it by DMPubID.
const StandardItemRow StandardItemTable[kStandardItemCount] = {
    {DMPUB_ORIENTATION, 248}, {DMPUB_SCALE, 249},        {DMPUB_COPIES_COLLATE, kCopiesKeyword},
    {DMPUB_DEFSOURCE, 251},   {DMPUB_PRINTQUALITY, 241}, {DMPUB_DUPLEX, 6},
    {DMPUB_TTOPTION, 254},    {DMPUB_FORMNAME, 256},     {DMPUB_ICMMETHOD, 253},
    {DMPUB_ICMINTENT, 252},   {DMPUB_MEDIATYPE, 7},      {DMPUB_NUP, 250},
    {DMPUB_PAGEORDER, 255},
};

// Returns nullptr for any id not in the table, which sends DRVSetDWord and DRVGetDWord to the
// keyword path.
const DataItemRow* FindDataItem(int id) noexcept {
    const auto found = std::find_if(kDataItems.begin(), kDataItems.end(),
                                    [id](const DataItemRow& row) { return row.Id == id; });
    return found == kDataItems.end() ? nullptr : &*found;
}

// Returns -1 for a null name; otherwise it returns FindPPDKeyword's answer.
int CSession::GetKeywordIndex(const char* name) noexcept {
    return name ? FindPPDKeyword(name) : -1;
}

// For the two user-list keywords, a position at or past the first user entry becomes 0. If that
// entry sits at position 5, 7 becomes 0 and 3 stays. Any other resource keyword always shows 0.
void CSession::AdjustSelection(int keyword, std::int32_t* selection) const noexcept {
    if (!selection)
        return;
    for (const UserListKeyword list : {kCmykSimulation, kRgbColorCorrect}) {
        if (keyword == list.Keyword) {
            if (*selection >= PositionOf(list.Keyword, list.FirstUserValue))
                *selection = 0;
            return;
        }
    }
    if (IsResourceKeyword(keyword))
        *selection = 0;
}

// A data item id writes into the part. Otherwise the id must be a keyword index that has an item.
// Setting the applied value updates the item's selection or collate box, marks it changed, and
// calls the driver's update callback with the previous value. Returns 1 only when the callback
// gives a non-negative result.
int CSession::DRVSetDWord(int id, std::int32_t value) {
    if (!m_p)
        return 0;
    if (const DataItemRow* row = FindDataItem(id)) {
        if (!m_p->pDevMode)
            return 0;
        const auto stored = row->SetBits == 16 ? static_cast<std::uint32_t>(value) & 0xFFFFu
                                               : static_cast<std::uint32_t>(value);
        WriteU32(m_p->pDevMode, row->Offset, stored);
        return 1;
    }
    if (id < 0 || id >= kKeywordCount || !m_p->item[id])
        return 0;
    SessionKeywordValues& values = m_p->Keywords[id];
    // Compared with Applied, not with the item. The pushes UpdateDevMode makes for unchanged
    // values therefore return 1 without calling the driver.
    if (value == values.Applied)
        return 1;
    const std::int32_t previous = values.Applied;
    values.Applied = value;
    std::int32_t selection = value;
    AdjustSelection(id, &selection);
    OPTITEM& item = *m_p->item[id];
    // Collate shares the copies item, and its value is that item's check box, not its selection.
    if (id == kCollateKeyword) {
        if (selection != 0)
            item.Flags |= OPTIF_ECB_CHECKED;
        else
            item.Flags &= ~OPTIF_ECB_CHECKED;
    } else {
        item.Sel = selection;
    }
    item.Flags |= OPTIF_CHANGED;
    if (m_p->pDevMode)
        m_p->pDevMode->SetChanged();
    // Without a callback the item is already changed when 0 is returned.
    if (!m_p->pfnUpdateUISetting)
        return 0;
    return m_p->pfnUpdateUISetting(m_p->pOemDriverUI, m_p->poemuiobj, &item,
                                   static_cast<std::uint32_t>(previous), OEMCUIP_DOCPROP) >= 0
               ? 1
               : 0;
}

// Returns -1 for no session, an id that is neither a data item nor a keyword, a write-only data
// item, or a missing part. With defaultFlag it gives the row's or keyword's default. A keyword
// without an item reports the record's current value.
std::int32_t CSession::DRVGetDWord(int id, int defaultFlag) const noexcept {
    if (!m_p)
        return -1;
    if (const DataItemRow* row = FindDataItem(id)) {
        if (defaultFlag)
            return static_cast<std::int32_t>(row->Default);
        if (row->GetBits == 0 || !m_p->pDevMode)
            return -1;
        const std::uint32_t value = ReadU32(m_p->pDevMode, row->Offset);
        return static_cast<std::int32_t>(row->GetBits == 16 ? value & 0xFFFFu : value);
    }
    // Ids that are neither a data item nor a keyword index name nothing (also those up to 5823).
    if (id < 0 || id >= kKeywordCount)
        return -1;
    const SessionKeywordValues& values = m_p->Keywords[id];
    if (defaultFlag)
        return values.Default;
    const OPTITEM* item = m_p->item[id];
    if (!item)
        return values.Current;
    if (id == kCollateKeyword)
        return (item->Flags & OPTIF_ECB_CHECKED) ? 1 : 0;
    return item->Sel;
}

// Returns 0 when there is no item or no option type, as well as for an out-of-range keyword.
int CSession::DRVGetKeywordNumOptions(int keyword) const noexcept {
    if (!m_p || keyword < 0 || keyword >= kKeywordCount || !m_p->item[keyword] ||
        !m_p->item[keyword]->pOptType)
        return 0;
    return m_p->item[keyword]->pOptType->Count;
}

void CSession::HidePrinterSetting(const OEMCUIPPARAM* params, SessionRecord* record,
                                  const CPrinterAccess& printers) {
    if (!params || !record)
        return;
    SessionRecord& r = *record;
    // hPrinter and the part are taken on each call, but an earlier poemuiobj is kept.
    r.hPrinter = params->hPrinter;
    r.pDevMode = static_cast<COEMDevMode*>(params->pOEMDM);
    if (!r.poemuiobj)
        r.poemuiobj = params->poemuiobj;
    OPTITEM* items = params->pDrvOptItems;
    const std::uint32_t count = items ? params->cDrvOptItems : 0;

    // 1. The PPD features: the run of level-2 items at the end of the list.
    for (std::uint32_t n = count; n > 0; --n) {
        OPTITEM& item = items[n - 1];
        if (item.Level != 2)
            break;
        const USERDATA* data = ItemData(item);
        if (!data || !data->pKeyWordName)
            continue;
        const int keyword = FindPPDKeyword(data->pKeyWordName);
        if (keyword < 0)
            continue;
        r.item[keyword] = &item;
        r.Keywords[keyword].Default =
            data->pFeature ? static_cast<std::int32_t>(data->pFeature->dwDefaultOptIndex) : 0;
        r.Keywords[keyword].Current = item.Sel;
        // The item's DMPubID becomes the low byte of 100 + keyword: keyword 7 gives 107, keyword
        // 200 gives 44.
        item.DMPubID = static_cast<std::uint8_t>((100 + keyword) & 0xFF);
    }

    // 2. The standard items; walking backwards, the first of the list wins.
    for (std::uint32_t n = count; n > 0; --n) {
        OPTITEM& item = items[n - 1];
        for (const StandardItemRow& row : StandardItemTable) {
            if (row.DMPubID != item.DMPubID)
                continue;
            // A later match overwrites an earlier one, so the backward walk leaves the first
            // matching item of the list.
            r.item[row.Keyword] = &item;
            r.Keywords[row.Keyword].Current = item.Sel;
            // The copies item also backs collate, whose value is the check box state.
            if (row.Keyword == kCopiesKeyword) {
                r.item[kCollateKeyword] = &item;
                r.Keywords[kCollateKeyword].Current = (item.Flags & OPTIF_ECB_CHECKED) ? 1 : 0;
            }
            break;
        }
    }

    // 3 and 5. The document's private part.
    if (r.pDevMode) {
        const COEMDevMode& dm = *r.pDevMode;
        for (const MirrorRow& row : kMirrors)
            if (row.Source == SourceT::Document)
                TakeOver(r, row, &dm);
        // These three keywords come from part fields rather than mirror rows. FormNoForRegister
        // keeps only its low 16 bits.
        r.Keywords[kSecurityKeyword] = {0, static_cast<std::int32_t>(dm.Security), 0};
        r.Keywords[kFormNoForRegisterKeyword] = {1, static_cast<std::int32_t>(dm.FormNoForRegister & 0xFFFFu),
                                                 0};
        r.Keywords[kInkWarningKeyword] = {0, static_cast<std::int32_t>(dm.InkWarning), 0};
    }

    // 4. The IC-card fields from the printer's per-user or else global default DEVMODE, the same part a merge
    // takes them from (a per-user DEVMODE without a part of this layout counts as none: the global one then
    // holds them). When neither can be read they stay empty; the other values are taken over all the same.
    if (const std::optional<COEMDevMode> part = ReadPrinterDefaultPart(params->hPrinter, printers)) {
        for (const MirrorRow& row : kMirrors)
            if (row.Source == SourceT::PrinterDefault)
                TakeOver(r, row, &*part);
        // Only when the card is in use (1) and the id switch is 0: the container user id becomes
        // the logged-on user name, cut to 256 bytes.
        if (r.m_UseIcCardId == 0 && r.m_UseIcCard == 1) {
            if (const std::optional<std::string> user = printers.LoggedOnUserName()) {
                const std::string name = platform::TruncateText(*user, 256);
                AssignFieldText(r.UseICUserIDCont, sizeof r.UseICUserIDCont, name);
            }
        }
    }

    // 6. Resource selections into current values.
    if (r.pDevMode) {
        const auto fields = OemResourceSelectionFields();
        const auto& keywords = ResourceKeywords();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const auto selection = static_cast<std::int32_t>(GetOemNumber(*r.pDevMode, fields[i]));
            const int keyword = keywords[i];
            if (keyword == kCmykSimulation.Keyword || keyword == kRgbColorCorrect.Keyword) {
                const UserListKeyword list =
                    keyword == kCmykSimulation.Keyword ? kCmykSimulation : kRgbColorCorrect;
                // A zero selection leaves the position read in step 1. A selection of 3, with the
                // first user value at position 5, gives position 7.
                if (selection != 0)
                    r.Keywords[keyword].Current = PositionOf(keyword, list.FirstUserValue) + selection - 1;
                continue;
            }
            if (keyword == kClearProcessPatternKeyword) {
                // A pattern number the keyword's list doesn't hold leaves the position read in
                // step 1.
                if (int position = 0; KeywordValueToIndex(keyword, selection, position))
                    r.Keywords[keyword].Current = position;
                continue;
            }
            // Every other resource selection is stored as the position itself. The form number and
            // watermark keywords also get a default of 1.
            r.Keywords[keyword].Current = selection;
            if (keyword == kFormNoKeyword || keyword == kWMSelectionKeyword)
                r.Keywords[keyword].Default = 1;
        }
    }

    // 7. The PostScript driver's own options.
    r.pDriverPrivate = DriverPrivatePart(params->pPublicDM, r.DriverVersion);
    if (r.pDriverPrivate) {
        const std::uint8_t* ps = r.pDriverPrivate;
        using PS = driverkit::PsDriverPrivateDevMode;
        // Older versions keep only the two flag bits below. The custom size defaults are the
        // values just read.
        if (r.DriverVersion >= driverkit::kPsPrivateFieldsVersion) {
            r.Keywords[257].Current = static_cast<std::int32_t>(ReadU32(ps, offsetof(PS, PSOutputOption)));
            r.Keywords[258].Current =
                static_cast<std::int32_t>(ReadU32(ps, offsetof(PS, TrueTypeFontDownload)));
            r.Keywords[259].Current = static_cast<std::int32_t>(ReadU32(ps, offsetof(PS, PSLanguageLevel)));
            r.Keywords[262].Current = static_cast<std::int32_t>(ReadU32(ps, offsetof(PS, CustomPaperWidth)));
            r.Keywords[263].Current = static_cast<std::int32_t>(ReadU32(ps, offsetof(PS, CustomPaperHeight)));
            r.Keywords[264].Current = ReadU16(ps, offsetof(PS, CustomPaperDirection));
            for (int keyword : {262, 263, 264})
                r.Keywords[keyword].Default = r.Keywords[keyword].Current;
        }
        const std::uint32_t flags = ReadU32(ps, offsetof(PS, dwFlags));
        // Each flag bit becomes a keyword value of 0 or 1.
        r.Keywords[260].Current = (flags & driverkit::kPsFlagSendErrorHandler) ? 1 : 0;
        r.Keywords[261].Current = (flags & driverkit::kPsFlagMirrorPrint) ? 1 : 0;
    }

    // 8.
    for (SessionKeywordValues& values : r.Keywords)
        values.Applied = values.Current;
}

// Does nothing without a session. Without a part, only the items are pushed.
void CSession::UpdateDevMode() {
    if (!m_p)
        return;
    SessionRecord& r = *m_p;
    COEMDevMode* dm = r.pDevMode;

    // 1. The driver items.
    for (int keyword = 0; keyword < kKeywordCount; ++keyword) {
        // SaveTIFF is set from its keyword before the keyword is pushed.
        if (keyword == kSaveTiffKeyword && dm)
            dm->SaveTIFF = r.Keywords[keyword].Current != 0 ? 1 : 0;
        // Every keyword index is pushed. Those without an item return 0, which is ignored.
        DRVSetDWord(keyword, r.Keywords[keyword].Current);
    }
    if (!dm)
        return;

    // 2 to 12. The mirrored fields.
    auto* session = reinterpret_cast<const std::uint8_t*>(&r);
    for (const MirrorRow& row : kMirrors) {
        // Every text row is copied from session into part, whatever its Source, so the IC-card
        // texts taken from the printer default are written into the document's part.
        if (row.Kind == MirrorT::Text) {
            CopyFieldText(reinterpret_cast<char*>(dm) + row.DevMode, row.DevModeWidth,
                          reinterpret_cast<const char*>(session + row.Session), row.SessionWidth);
            continue;
        }
        const std::uint32_t value = ReadU32(session, row.Session);
        // A number with a data item goes through DRVSetDWord, so 16-bit items keep only their low
        // half. The others are stored directly.
        if (row.DataItem != 0)
            DRVSetDWord(row.DataItem, static_cast<std::int32_t>(value));
        else
            WriteU32(dm, row.DevMode, value);
    }
    // Nonzero current values are stored as 1.
    DRVSetDWord(4311, r.Keywords[kSecurityKeyword].Current != 0 ? 1 : 0);
    DRVSetDWord(4315, r.Keywords[kInkWarningKeyword].Current != 0 ? 1 : 0);
    // The flag is 1 only when the keyword's current position maps to kCustomPaperSizeValue.
    auto isCustom = [&r](int keyword) {
        const std::optional<std::int32_t> value = CurrentValue(r, keyword);
        return value && *value == kCustomPaperSizeValue ? 1u : 0u;
    };
    dm->BookletPaperSizeCustom = isCustom(kBookletPaperSizeKeyword);
    dm->RepeatPrintPaperSizeCustom = isCustom(kRepeatPrintPaperSizeKeyword);
    dm->ImpositionOutputPaperSizeCustom = isCustom(kImpositionOutputPaperSizeKeyword);
    dm->FormNoForRegister =
        static_cast<std::uint32_t>(r.Keywords[kFormNoForRegisterKeyword].Current) & 0xFFFFu;

    // 13. The resource selections.
    const auto fields = OemResourceSelectionFields();
    const auto& keywords = ResourceKeywords();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const int keyword = keywords[i];
        std::int32_t selection = r.Keywords[keyword].Current;
        for (const UserListKeyword list : {kCmykSimulation, kRgbColorCorrect}) {
            if (keyword != list.Keyword)
                continue;
            const std::optional<std::int32_t> value = CurrentValue(r, keyword);
            const std::int32_t first = list.FirstUserValue;
            // This is the reverse of step 6. With a first user value of 20, option value 22 gives
            // selection 3. Values outside first to first + 99, or an unmappable position, give 0.
            selection = value && *value >= first && *value <= first + 99 ? *value - (first - 1) : 0;
        }
        if (keyword == kClearProcessPatternKeyword) {
            const std::optional<std::int32_t> value = CurrentValue(r, keyword);
            // The pattern is stored as its option value, not its position, and 0 when the position
            // maps to none.
            selection = value ? *value : 0;
        }
        // Every other selection is stored as the current position itself.
        WriteU32(dm, fields[i].Offset, static_cast<std::uint32_t>(selection));
    }

    // 14. The PostScript driver's own options.
    if (std::uint8_t* ps = r.pDriverPrivate) {
        using PS = driverkit::PsDriverPrivateDevMode;
        // The option fields are written only above kPsPrivateFieldsVersion. The flags below are
        // written for every version.
        if (r.DriverVersion > driverkit::kPsPrivateFieldsVersion) {
            WriteU32(ps, offsetof(PS, PSOutputOption), static_cast<std::uint32_t>(r.Keywords[257].Current));
            WriteU32(ps, offsetof(PS, TrueTypeFontDownload),
                     static_cast<std::uint32_t>(r.Keywords[258].Current));
            WriteU32(ps, offsetof(PS, PSLanguageLevel), static_cast<std::uint32_t>(r.Keywords[259].Current));
            WriteU32(ps, offsetof(PS, CustomPaperWidth), static_cast<std::uint32_t>(r.Keywords[262].Current));
            WriteU32(ps, offsetof(PS, CustomPaperHeight),
                     static_cast<std::uint32_t>(r.Keywords[263].Current));
            const auto direction = static_cast<std::uint16_t>(r.Keywords[264].Current);
            // The direction field is 16 bits wide, so only two bytes are written.
            std::memcpy(ps + offsetof(PS, CustomPaperDirection), &direction, sizeof direction);
        }
        std::uint32_t flags = ReadU32(ps, offsetof(PS, dwFlags));
        // Only these two bits change; every other flag of the driver is kept.
        flags = r.Keywords[260].Current ? flags | driverkit::kPsFlagSendErrorHandler
                                        : flags & ~driverkit::kPsFlagSendErrorHandler;
        flags = r.Keywords[261].Current ? flags | driverkit::kPsFlagMirrorPrint
                                        : flags & ~driverkit::kPsFlagMirrorPrint;
        WriteU32(ps, offsetof(PS, dwFlags), flags);
    }
}

namespace {
std::unique_ptr<CSessionAccessor> g_SessionAccessor;
} // namespace

CSessionAccessor* CSessionAccessor::GetInstance() {
    // Created on the first call without throwing. A failed allocation returns null, and the next
    // call tries again.
    if (!g_SessionAccessor)
        g_SessionAccessor.reset(new (std::nothrow) CSessionAccessor);
    return g_SessionAccessor.get();
}

// Pointers obtained earlier become invalid; the next GetInstance creates a fresh accessor.
void CSessionAccessor::DeleteInstance() {
    g_SessionAccessor.reset();
}

// Gives 0 without a session or for an out-of-range keyword, which a caller can't tell from a
// stored 0.
#define KEYWORD_VALUE(field) (m_Session && keyword >= 0 && keyword < kKeywordCount ? m_Session->field : 0)

std::int32_t CSessionAccessor::GetDefault(int keyword) const noexcept {
    return KEYWORD_VALUE(Keywords[keyword].Default);
}
std::int32_t CSessionAccessor::GetCurrent(int keyword) const noexcept {
    return KEYWORD_VALUE(Keywords[keyword].Current);
}
std::int32_t CSessionAccessor::GetFavorite(int keyword) const noexcept {
    return KEYWORD_VALUE(Favorites[keyword]);
}
#undef KEYWORD_VALUE

// Without a session, or for an out-of-range keyword, the value is dropped silently, and SetCurrent
// and SetFavorite below do the same.
void CSessionAccessor::SetDefault(int keyword, std::int32_t value) noexcept {
    if (m_Session && keyword >= 0 && keyword < kKeywordCount)
        m_Session->Keywords[keyword].Default = value;
}
void CSessionAccessor::SetCurrent(int keyword, std::int32_t value) noexcept {
    if (m_Session && keyword >= 0 && keyword < kKeywordCount)
        m_Session->Keywords[keyword].Current = value;
}
void CSessionAccessor::SetFavorite(int keyword, std::int32_t value) noexcept {
    if (m_Session && keyword >= 0 && keyword < kKeywordCount)
        m_Session->Favorites[keyword] = value;
}
