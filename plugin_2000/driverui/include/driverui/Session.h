#pragma once
// The session of the document-properties page: one SessionRecord joins the driver's option items (one per
// PPD feature and standard setting), the private DEVMODE part and the settings objects that exchange values
// with the option record.
//
// Values of a keyword are option positions (the selection of the driver item); the copies item holds the
// copy count, the collate keyword 1 when the collate box is checked, and the PostScript driver's own options
// (257..264) the driver's numbers.
//
// Ownership: the record is allocated by the property-sheet set-up and freed on the page's destruction; it
// borrows the driver's items, the DEVMODE parts and the driver's service object (no reference held). The
// driver's items and DEVMODEs are data from outside: null items, option types and item data are passed over,
// every text is read within its width and the driver's private part is read only when the public DEVMODE
// says it reaches far enough.
#include "driverkit/OemKit.h"
#include "driverkit/OptionItems.h"
#include "driverui/KeywordTables.h"
#include "driverui/OemDevMode.h"

#include <cstddef>
#include <cstdint>

class CPrinterAccess;

// How the session tells the driver that it changed an item: IPrintOemDriverUI::DrvUpdateUISetting of the
// driver's service object `driverUI` with the driver's user-interface object, the item, the item's previous
// selection and the mode. The Windows plug-in routes this to the COM interface; tests record it.
using PFN_UpdateUISetting = driverkit::HResult (*)(void* driverUI, void* poemuiobj, OPTITEM* item,
                                                   std::uint32_t previousSelection, std::uint32_t mode);

struct SessionKeywordValues {
    std::int32_t Default; // the driver's default option
    std::int32_t Current; // what the page and the settings objects read and write
    std::int32_t Applied; // what was last given to the driver item
};

struct SessionRecord {
    void* hHeap;                            // the plug-in heap that owns the record
    void* pOemDriverUI;                     // the driver's IPrintOemDriverUI (not reference-counted)
    PFN_UpdateUISetting pfnUpdateUISetting; // how pOemDriverUI is called
    void* poemuiobj;                        // the driver's user-interface object
    void* hComPropSheet;                    // the common property sheet
    void* hPage;                            // the page added to it
    void* pfnComPropSheet;                  // its callback
    COEMDevMode* pDevMode;                  // the document's private part
    void* hWndPage;                         // the page window while active
    void* hPrinter;
    std::uint16_t DriverVersion;  // dmDriverVersion of the public DEVMODE
    std::uint8_t* pDriverPrivate; // the driver's private part; null when there is none
    char UserName[32];
    char Account[32];
    char Comment[256];
    char ProfileName[260];
    char MemoComment[65];
    char FormName[256];
    char FormPassword[67];
    std::uint32_t TIFFResolution;
    std::uint32_t Flag4301;
    std::uint32_t HairlineWidth;
    std::uint32_t WarningTotalAmount;
    char PaginationPageNumber[256];
    std::int32_t PrintPositions[8]; // in COEMDevMode order
    std::uint32_t Value4313;
    std::uint32_t Value4314;
    std::uint32_t SeparatorsSets;
    std::uint32_t BookletNumberOfSheets;
    std::uint32_t Flag4327;
    std::uint32_t Flag4328;
    std::uint32_t BookletCustomWidth;
    std::uint32_t BookletCustomLength;
    std::uint32_t BookletBindingMargin;
    std::uint32_t BookletMovingMargin;
    std::uint32_t RepeatPrintCustomWidth;
    std::uint32_t RepeatPrintCustomLength;
    std::uint32_t RepeatPrintBeginningPointWidth;
    std::uint32_t RepeatPrintBeginningPointLength;
    std::uint32_t RepeatPrintMarginWidth;
    std::uint32_t RepeatPrintMarginLength;
    char ImpositionPageNumber[256];
    std::uint32_t ImpositionCustomWidth;
    std::uint32_t ImpositionCustomLength;
    char MailAddress[129];
    std::uint32_t SpecificJobName;
    char JobName[256];
    char FavoriteName[28];
    std::uint32_t TwoCPressSimulation;
    std::uint32_t TwoCPressSimCPlate;
    std::uint32_t TwoCPressSimMPlate;
    std::uint32_t TwoCPressSimYPlate;
    std::uint32_t TwoCPressSimKPlate;
    char TwoCPressSimCSpot[65];
    char TwoCPressSimMSpot[65];
    char TwoCPressSimYSpot[65];
    char TwoCPressSimKSpot[65];
    char SecurityPassword[67];
    char BannerSheetComment[513];
    std::uint32_t BookletTrimmerFinishedSize;
    std::uint32_t ImpositionTrimmerFinishedSize;
    std::uint32_t TrimmerFinishedSize;
    std::uint32_t MediaTypeSequence;
    std::uint32_t MediaTypeWeight2;
    std::uint32_t TwoCPressSimSpotPlate;
    char TwoCPressSimSSpot[513];
    char ClearProcessSpecifyColor[513];
    char ClearProcessPlateReplaceSpecifySpot[513];
    char StockNames[9][510]; // the nine tray stock names in COEMDevMode order
    std::uint32_t SaveFileKind;
    std::uint32_t QRThreshold;
    char UseICUserIDCont[32];
    char UseICUserIDPass[24];
    char UseICAccountID[32];
    std::uint32_t m_UseIcCard;
    std::uint32_t m_UseIcCardId;
    std::uint32_t m_A4A3SMix;
    SessionKeywordValues Keywords[kKeywordCount];
    std::int32_t Favorites[kKeywordCount]; // written and read by the favorites
    OPTITEM* item[kKeywordCount];          // the driver item of each keyword, or null
};

// The printer handle of a session; null for none.
inline void* PrinterOf(const SessionRecord* session) {
    return session ? session->hPrinter : nullptr;
}

// Data item ids: single COEMDevMode numbers read and written by id. Ids not in the table (also 4317, 4339,
// 4345..4347, 4349, 4350) are no data items.
enum DataItemIdT : int {
    DataItemFirst = 4301,
    DataItemLast = 4355,
};

struct DataItemRow {
    int Id;
    std::uint16_t Offset;  // in COEMDevMode
    std::uint8_t SetBits;  // 16: the store keeps only the low 16 bits
    std::uint8_t GetBits;  // width read back; 0: not answered
    std::uint32_t Default; // the answer with the default flag
};
inline constexpr std::size_t kDataItemCount = 48;
const DataItemRow* FindDataItem(int id) noexcept;

// Keywords whose items also come from the driver's standard items, by DMPubID.
struct StandardItemRow {
    std::uint8_t DMPubID;
    std::uint16_t Keyword;
};
inline constexpr std::size_t kStandardItemCount = 13;
extern const StandardItemRow StandardItemTable[kStandardItemCount];

inline constexpr int kCollateKeyword = 9;
inline constexpr int kCopiesKeyword = 247;

class CSession {
public:
    explicit CSession(SessionRecord* record) : m_p(record) {}

    static int GetKeywordIndex(const char* name) noexcept;
    // The keyword-specific correction of a selection before it reaches the driver item.
    void AdjustSelection(int keyword, std::int32_t* selection) const noexcept;
    // By data item id: stores into the DEVMODE part (answers TRUE). By keyword index: gives the value to
    // the driver item when it differs from the applied value; FALSE for an id that is neither, or a keyword
    // without a driver item.
    int DRVSetDWord(int id, std::int32_t value);
    std::int32_t DRVGetDWord(int id, int defaultFlag) const noexcept;
    int DRVGetKeywordNumOptions(int keyword) const noexcept;
    // Fills the record (zero-filled by the caller) from the driver's items and the DEVMODE parts; the
    // IC-card fields from the printer's default DEVMODE through `printers`.
    static void HidePrinterSetting(const OEMCUIPPARAM* params, SessionRecord* record,
                                   const CPrinterAccess& printers);
    // Writes the record back into the driver items and the DEVMODE parts.
    void UpdateDevMode();

    SessionRecord* m_p;
};

// The process-wide access point of the current record.
class CSessionAccessor {
public:
    virtual ~CSessionAccessor() = default;

    static CSessionAccessor* GetInstance();
    static void DeleteInstance();

    SessionRecord* GetSession() const noexcept { return m_Session; }
    void SetSession(SessionRecord* record) noexcept { m_Session = record; }

    // Values of the current record; 0 (and no store) when there is none or the index is outside 0..264.
    std::int32_t GetDefault(int keyword) const noexcept;
    std::int32_t GetCurrent(int keyword) const noexcept;
    std::int32_t GetFavorite(int keyword) const noexcept;
    void SetDefault(int keyword, std::int32_t value) noexcept;
    void SetCurrent(int keyword, std::int32_t value) noexcept;
    void SetFavorite(int keyword, std::int32_t value) noexcept;

private:
    SessionRecord* m_Session = nullptr;
};
