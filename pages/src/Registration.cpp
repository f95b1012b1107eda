// The option pages the settings library registers. Which page type and sheet modes a class serves is the
// registry's slot table (sheet/PageRegistry.h); here each class is named once and registered for every slot
// that names it.
#include "pages/PageStore.h"

#include "../basic/PropBasic.h"
#include "../booklet/PropBooklet.h"
#include "../buildjob/PropBuildJob.h"
#include "../cleartoner/PropClear.h"
#include "../colour/PropColor.h"
#include "../colour/PropColorDetail.h"
#include "../colour/PropColorDetailCMYK.h"
#include "../colour/PropColorDetailRGB.h"
#include "../cover/PropCover.h"
#include "../formprint/PropFormPrint.h"
#include "../graphics/PropGraphics.h"
#include "../imagequality/PropExtra.h"
#include "../imagequality/PropExtraDetail.h"
#include "../imposition/PropImposition.h"
#include "../imposition/PropImpositionPagination.h"
#include "../indexprint/PropIndexPrint.h"
#include "../insertpaper/PropInsertPaper.h"
#include "../jobinfo/PropInfo.h"
#include "../jobinfo/PropInfoTemp.h"
#include "../jobinfo/PropStatusDialog.h"
#include "../layout/PropLayout.h"
#include "../layoutoutput/PropLayoutOutput.h"
#include "../memo/PropMemo.h"
#include "../mixsize/PropMixSize.h"
#include "../normalizer/PropNormalizer.h"
#include "../othersettings/PropOtherSettings.h"
#include "../output/PropOutPut.h"
#include "../overview/PropSettingStates.h"
#include "../pagination/PropPagination.h"
#include "../paper/PropPage.h"
#include "../paper/PropPaperSetting.h"
#include "../preflight/PropSoftProof.h"
#include "../prerip/PropPreRIP.h"
#include "../pressim/Prop2CPressSim.h"
#include "../printposition/PropPrintPosition.h"
#include "../repeat/PropRepeatPrint.h"
#include "../rip/PropRIP.h"
#include "../security/PropUserInfo.h"
#include "../special/PropSpecial.h"
#include "../spool/PropSpool.h"
#include "../spotcolour/PropColorSpot.h"
#include "../tiffbasic/PropTiffBasic.h"
#include "../userinfo/PropUserInfo2.h"
#include "../warning/PropWarning.h"
#include "../watermark/PropWaterMark.h"

#include "sheet/PageRegistry.h"

#include <memory>
#include <string_view>

namespace pages {

namespace {

// Evaluated only at compile time; true when any slot of kPageSlots carries exactly this class
// name.
consteval bool NamesSlot(std::string_view className) {
    for (const PageSlot& slot : kPageSlots)
        if (slot.className == className)
            return true;
    return false;
}

// One factory is registered per slot that names the class, under that slot's index, so a class
// named by several slots is registered several times. Each factory ignores the slot it is given
// and makes a new default-constructed page.
template <typename Page> void RegisterForSlotsOf(std::string_view className) {
    for (std::size_t slot = 0; slot < kPageSlots.size(); ++slot)
        if (kPageSlots[slot].className == className)
            RegisterPageFactory(
                static_cast<int>(slot),
                [](const PageSlot&) -> std::unique_ptr<CPropertyPage> { return std::make_unique<Page>(); });
}

// A class the slot table does not name does not compile.
#define REGISTER_PAGE(Class)                                                                                 \
    static_assert(NamesSlot(#Class), #Class " has no slot in kPageSlots");                                   \
    RegisterForSlotsOf<Class>(#Class)

} // namespace

// The macro stringifies the class token, so the table must spell the name exactly as written here,
// or the static_assert stops the build. A slot whose class is not listed here gets no factory from
// this function.
void RegisterOptionPages() {
    REGISTER_PAGE(CPropSettingStates);
    REGISTER_PAGE(CPropInfo);
    REGISTER_PAGE(CPropInfoTemp);
    REGISTER_PAGE(CPropPage);
    REGISTER_PAGE(CPropColor);
    REGISTER_PAGE(CPropColorDetail);
    REGISTER_PAGE(CPropColorDetailRGB);
    REGISTER_PAGE(CPropColorDetailCMYK);
    REGISTER_PAGE(CPropOutPut);
    REGISTER_PAGE(CPropInsertPaper);
    REGISTER_PAGE(CPropSpool);
    REGISTER_PAGE(CPropBooklet);
    REGISTER_PAGE(CPropFormPrint);
    REGISTER_PAGE(CPropMemo);
    REGISTER_PAGE(CPropPagination);
    REGISTER_PAGE(CPropWaterMark);
    REGISTER_PAGE(CPropPrintPosition);
    REGISTER_PAGE(CProp1BitTiffPrintPosition);
    REGISTER_PAGE(CPropRepeatPrint);
    REGISTER_PAGE(CPropImposition);
    REGISTER_PAGE(CPropImpositionPagination);
    REGISTER_PAGE(CPropSoftProof);
    REGISTER_PAGE(CPropExtra);
    REGISTER_PAGE(CPropExtraDetail);
    REGISTER_PAGE(CProp2CPressSim);
    REGISTER_PAGE(CPropWarning);
    REGISTER_PAGE(CPropGraphics);
    REGISTER_PAGE(CPropUserInfo);
    REGISTER_PAGE(CPropPreRIP);
    REGISTER_PAGE(CPropNormalizer);
    REGISTER_PAGE(CPropCover);
    REGISTER_PAGE(CPropBuildJob);
    REGISTER_PAGE(CPropColorSpot);
    REGISTER_PAGE(CPropOtherSettings); // page types 32, 33 and 34
    REGISTER_PAGE(CPropSpecial);
    REGISTER_PAGE(CPropBasic);
    REGISTER_PAGE(CPropIndexPrint);
    REGISTER_PAGE(CPropPaperSetting);
    REGISTER_PAGE(CPropUserInfo2);
    REGISTER_PAGE(CPropLayout);
    REGISTER_PAGE(CPropLayoutOutput);
    REGISTER_PAGE(CPropClear);
    REGISTER_PAGE(CPropRIP);
    REGISTER_PAGE(CProp1BitTiffBasic);
    REGISTER_PAGE(CPropMixSize);
    // The status strip dialog has no slot. Its own factory makes a new CPropStatusDialog on each
    // call.
    RegisterStatusStripFactory(
        []() -> std::unique_ptr<CDialog> { return std::make_unique<CPropStatusDialog>(); });
}

#undef REGISTER_PAGE

} // namespace pages
