#pragma once
// The page registry: which page class the settings sheet makes for each page type. The sheet holds one page
// object per slot, in the fixed slot order below (the order in which the objects are made; they are destroyed
// in the reverse order). A slot whose class has not registered a factory gets no page object, so its page
// type has no page in the sheet (the page list never shows it).
//
// Registration is process-wide: the page classes register their factories when the settings library starts
// (and tests through ScopedPageRegistration, which undoes itself). A factory makes a fresh page object each
// time a sheet is built.
#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

class CPropertyPage;
class CDialog;

// Which sheet modes a slot serves: page type 16 has two classes, one for the 1-bit TIFF modes (9, 10, 11)
// and one for all others.
enum class PageSlotModes { Any, NotOneBit, OneBitOnly };

struct PageSlot {
    std::string_view className;
    int pageType;
    PageSlotModes modes;
    unsigned dialogId; // the page's dialog template; 0 where the class chooses its own
};

inline constexpr std::array<PageSlot, 47> kPageSlots = {{
    {"CPropSettingStates", 0, PageSlotModes::Any, 0},
    {"CPropInfo", 1, PageSlotModes::Any, 0},
    {"CPropInfoTemp", 2, PageSlotModes::Any, 0},
    {"CPropPage", 3, PageSlotModes::Any, 0},
    {"CPropColor", 4, PageSlotModes::Any, 0},
    {"CPropColorDetail", 5, PageSlotModes::Any, 0},
    {"CPropColorDetailRGB", 6, PageSlotModes::Any, 0},
    {"CPropColorDetailCMYK", 7, PageSlotModes::Any, 0},
    {"CPropOutPut", 8, PageSlotModes::Any, 0},
    {"CPropInsertPaper", 9, PageSlotModes::Any, 0},
    {"CPropSpool", 10, PageSlotModes::Any, 0},
    {"CPropBooklet", 11, PageSlotModes::Any, 0},
    {"CPropFormPrint", 12, PageSlotModes::Any, 0},
    {"CPropMemo", 13, PageSlotModes::Any, 0},
    {"CPropPagination", 14, PageSlotModes::Any, 0},
    {"CPropWaterMark", 15, PageSlotModes::Any, 0},
    {"CPropPrintPosition", 16, PageSlotModes::NotOneBit, 0},
    {"CProp1BitTiffPrintPosition", 16, PageSlotModes::OneBitOnly, 0},
    {"CPropRepeatPrint", 17, PageSlotModes::Any, 0},
    {"CPropImposition", 29, PageSlotModes::Any, 0},
    {"CPropImpositionPagination", 30, PageSlotModes::Any, 0},
    {"CPropSoftProof", 18, PageSlotModes::Any, 0},
    {"CPropExtra", 19, PageSlotModes::Any, 0},
    {"CPropExtraDetail", 20, PageSlotModes::Any, 0},
    {"CProp2CPressSim", 21, PageSlotModes::Any, 0},
    {"CPropWarning", 22, PageSlotModes::Any, 0},
    {"CPropGraphics", 23, PageSlotModes::Any, 0},
    {"CPropUserInfo", 24, PageSlotModes::Any, 0},
    {"CPropPreRIP", 25, PageSlotModes::Any, 0},
    {"CPropNormalizer", 26, PageSlotModes::Any, 0},
    {"CPropCover", 27, PageSlotModes::Any, 0},
    {"CPropBuildJob", 28, PageSlotModes::Any, 0},
    {"CPropColorSpot", 31, PageSlotModes::Any, 0},
    {"CPropOtherSettings", 32, PageSlotModes::Any, 0},
    {"CPropOtherSettings", 33, PageSlotModes::Any, 0},
    {"CPropOtherSettings", 34, PageSlotModes::Any, 0},
    {"CPropSpecial", 35, PageSlotModes::Any, 0},
    {"CPropBasic", 36, PageSlotModes::Any, 16056},
    {"CPropIndexPrint", 37, PageSlotModes::Any, 0},
    {"CPropPaperSetting", 38, PageSlotModes::Any, 0},
    {"CPropUserInfo2", 39, PageSlotModes::Any, 0},
    {"CPropLayout", 40, PageSlotModes::Any, 0},
    {"CPropLayoutOutput", 41, PageSlotModes::Any, 0},
    {"CPropClear", 42, PageSlotModes::Any, 0},
    {"CPropRIP", 43, PageSlotModes::Any, 0},
    {"CProp1BitTiffBasic", 44, PageSlotModes::Any, 0},
    {"CPropMixSize", 45, PageSlotModes::Any, 0},
}};

// True for the slot in the sheet mode.
bool PageSlotServesMode(const PageSlot& slot, int sheetMode);
// The slot index of a page type in a sheet mode, or -1 (types outside 0-45).
int FindPageSlot(int pageType, int sheetMode);

// Makes one page object of a slot's class (a CPrintOptionPropPage; tests may register plain property pages,
// which take part in the window and navigation but answer no option-page questions). The slot is handed in
// so one factory may serve several slots (the three CPropOtherSettings objects).
using PageFactory = std::function<std::unique_ptr<CPropertyPage>(const PageSlot& slot)>;

// Registers the factory of a slot (an empty factory removes it). Answers the factory it replaced.
PageFactory RegisterPageFactory(int slotIndex, PageFactory factory);
// The factory of a slot; empty when its class is not built.
const PageFactory& GetPageFactory(int slotIndex);

// Registers a factory for a scope and puts back what was there before.
class ScopedPageRegistration {
public:
    ScopedPageRegistration(int slotIndex, PageFactory factory)
        : m_Slot(slotIndex), m_Previous(RegisterPageFactory(slotIndex, std::move(factory))) {}
    ~ScopedPageRegistration() { RegisterPageFactory(m_Slot, std::move(m_Previous)); }
    ScopedPageRegistration(const ScopedPageRegistration&) = delete;
    ScopedPageRegistration& operator=(const ScopedPageRegistration&) = delete;

private:
    int m_Slot;
    PageFactory m_Previous;
};

// The job status strip that the sheet shows above its pages while a job is attached: a child dialog made by
// the pages library, which registers its factory as it registers its pages. The factory answers the dialog
// object before its window exists, built for its own template (CDialog::GetTemplateId); the sheet creates the
// window as its child and owns both. Without a factory the sheet shows no strip.
using StatusStripFactory = std::function<std::unique_ptr<CDialog>()>;
// Registers the factory (an empty one removes it); answers the one it replaced.
StatusStripFactory RegisterStatusStripFactory(StatusStripFactory factory);
const StatusStripFactory& GetStatusStripFactory();

// Registers a strip factory for a scope and puts back what was there before.
class ScopedStatusStripRegistration {
public:
    explicit ScopedStatusStripRegistration(StatusStripFactory factory)
        : m_Previous(RegisterStatusStripFactory(std::move(factory))) {}
    ~ScopedStatusStripRegistration() { RegisterStatusStripFactory(std::move(m_Previous)); }
    ScopedStatusStripRegistration(const ScopedStatusStripRegistration&) = delete;
    ScopedStatusStripRegistration& operator=(const ScopedStatusStripRegistration&) = delete;

private:
    StatusStripFactory m_Previous;
};
