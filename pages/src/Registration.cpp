#include "pages/PageStore.h"

#include "../basic/PropBasic.h"
#include "../colour/PropColor.h"
#include "../colour/PropColorDetail.h"
#include "../colour/PropColorDetailCMYK.h"
#include "../colour/PropColorDetailRGB.h"
#include "../indexprint/PropIndexPrint.h"
#include "../layout/PropLayout.h"
#include "../layoutoutput/PropLayoutOutput.h"
#include "../output/PropOutPut.h"
#include "../paper/PropPage.h"
#include "../paper/PropPaperSetting.h"
#include "../userinfo/PropUserInfo2.h"
// ---- headers: spool and image quality ----
#include "../imagequality/PropExtra.h"
#include "../imagequality/PropExtraDetail.h"
#include "../spool/PropSpool.h"
// ---- end headers: spool and image quality ----
// ---- headers: booklet and imposition ----
#include "../booklet/PropBooklet.h"
#include "../imposition/PropImposition.h"
#include "../imposition/PropImpositionPagination.h"
#include "../repeat/PropRepeatPrint.h"
// ---- end headers: booklet and imposition ----
// ---- headers: overview, other settings and job building ----
#include "../buildjob/PropBuildJob.h"
#include "../othersettings/PropOtherSettings.h"
#include "../overview/PropSettingStates.h"
// ---- end headers: overview, other settings and job building ----
// ---- headers: RIP and colour options ----
#include "../rip/PropRIP.h"
#include "../spotcolour/PropColorSpot.h"
#include "../cleartoner/PropClear.h"
#include "../pressim/Prop2CPressSim.h"
// ---- end headers: RIP and colour options ----
// ---- headers: warnings, preflight, security and form print ----
#include "../formprint/PropFormPrint.h"
#include "../preflight/PropSoftProof.h"
#include "../security/PropUserInfo.h"
#include "../warning/PropWarning.h"
// ---- end headers: warnings, preflight, security and form print ----
// ---- headers: inserted paper, cover, mixed size and print position ----
#include "../cover/PropCover.h"
#include "../insertpaper/PropInsertPaper.h"
#include "../mixsize/PropMixSize.h"
#include "../printposition/PropPrintPosition.h"
// ---- end headers: inserted paper, cover, mixed size and print position ----
// ---- headers: watermark, pagination, memo, graphics, pre-RIP, normalizer; job and template pages ----
#include "../graphics/PropGraphics.h"
#include "../jobinfo/PropInfo.h"
#include "../jobinfo/PropInfoTemp.h"
#include "../jobinfo/PropStatusDialog.h"
#include "../memo/PropMemo.h"
#include "../normalizer/PropNormalizer.h"
#include "../pagination/PropPagination.h"
#include "../prerip/PropPreRIP.h"
#include "../watermark/PropWaterMark.h"
// ---- end headers: watermark, pagination, memo, graphics, pre-RIP, normalizer; job and template pages ----
// ---- headers: 1-bit TIFF basic page ----
#include "../tiffbasic/PropTiffBasic.h"
// ---- end headers: 1-bit TIFF basic page ----
// ---- headers: special pages ----
#include "../special/PropSpecial.h"
// ---- end headers: special pages ----

#include "device/PageInfo.h"
#include "rules/SheetContext.h"
#include "sheet/PageRegistry.h"

#include <memory>

namespace pages {

namespace {

template <typename Page> void Register(int pageType) {
    for (int mode : {SheetMode_Printer, SheetMode_OneBit}) {
        const int slot = FindPageSlot(pageType, mode);
        if (slot >= 0)
            RegisterPageFactory(slot, [](const PageSlot&) -> std::unique_ptr<CPropertyPage> {
                return std::make_unique<Page>();
            });
    }
}

} // namespace

void RegisterOptionPages() {
    Register<CPropPage>(PageType_Page);
    Register<CPropOutPut>(PageType_OutPut);
    Register<CPropLayout>(PageType_Layout);
    Register<CPropLayoutOutput>(PageType_LayoutOutput);
    Register<CPropBasic>(PageType_Basic);
    Register<CPropIndexPrint>(PageType_IndexPrint);
    Register<CPropPaperSetting>(PageType_PaperSetting);
    Register<CPropUserInfo2>(PageType_UserInfo2);
    Register<CPropColor>(PageType_Color);
    Register<CPropColorDetail>(PageType_ColorDetail);
    Register<CPropColorDetailRGB>(PageType_ColorDetailRGB);
    Register<CPropColorDetailCMYK>(PageType_ColorDetailCMYK);
    // ---- spool and image quality ----
    Register<CPropSpool>(PageType_Spool);
    Register<CPropExtra>(PageType_Extra);
    Register<CPropExtraDetail>(PageType_ExtraDetail);
    // ---- end spool and image quality ----
    // ---- booklet and imposition ----
    Register<CPropBooklet>(PageType_Booklet);
    Register<CPropImposition>(PageType_Imposition);
    Register<CPropImpositionPagination>(PageType_ImpositionPagination);
    Register<CPropRepeatPrint>(PageType_RepeatPrint);
    // ---- end booklet and imposition ----
    // ---- overview, other settings and job building ----
    Register<CPropSettingStates>(PageType_SettingStates);
    Register<CPropBuildJob>(PageType_BuildJob);
    Register<CPropOtherSettings>(PageType_OtherSettings1);
    Register<CPropOtherSettings>(PageType_OtherSettings2);
    Register<CPropOtherSettings>(PageType_OtherSettings3);
    // ---- end overview, other settings and job building ----
    // ---- RIP and colour options ----
    Register<CPropRIP>(PageType_RIP);
    Register<CPropColorSpot>(PageType_ColorSpot);
    Register<CPropClear>(PageType_Clear);
    Register<CProp2CPressSim>(PageType_2CPressSim);
    // ---- end RIP and colour options ----
    // ---- warnings, preflight, security and form print ----
    Register<CPropWarning>(PageType_Warning);
    Register<CPropFormPrint>(PageType_FormPrint);
    Register<CPropUserInfo>(PageType_UserInfo);
    Register<CPropSoftProof>(PageType_SoftProof);
    // ---- end warnings, preflight, security and form print ----
    // ---- inserted paper, cover, mixed size and print position ----
    Register<CPropInsertPaper>(PageType_InsertPaper);
    Register<CPropCover>(PageType_Cover);
    Register<CPropMixSize>(PageType_MixSize);
    // Page type 16 has a class of its own in the 1-bit TIFF modes.
    RegisterPageFactory(FindPageSlot(PageType_PrintPosition, SheetMode_Printer),
                        [](const PageSlot&) -> std::unique_ptr<CPropertyPage> {
                            return std::make_unique<CPropPrintPosition>();
                        });
    RegisterPageFactory(FindPageSlot(PageType_PrintPosition, SheetMode_OneBit),
                        [](const PageSlot&) -> std::unique_ptr<CPropertyPage> {
                            return std::make_unique<CProp1BitTiffPrintPosition>();
                        });
    // ---- end inserted paper, cover, mixed size and print position ----
    // ---- watermark, pagination, memo, graphics, pre-RIP, normalizer; job and template pages ----
    Register<CPropWaterMark>(PageType_WaterMark);
    Register<CPropPagination>(PageType_Pagination);
    Register<CPropMemo>(PageType_Memo);
    Register<CPropGraphics>(PageType_Graphics);
    Register<CPropPreRIP>(PageType_PreRIP);
    Register<CPropNormalizer>(PageType_Normalizer);
    Register<CPropInfoTemp>(PageType_InfoTemp);
    Register<CPropInfo>(PageType_Info);
    RegisterStatusStripFactory(
        []() -> std::unique_ptr<CDialog> { return std::make_unique<CPropStatusDialog>(); });
    // ---- end watermark, pagination, memo, graphics, pre-RIP, normalizer; job and template pages ----
    // ---- 1-bit TIFF basic page ----
    // The page of the 1-bit TIFF jobs has a page type of its own; the sheet modes' page information decides
    // where it shows.
    RegisterPageFactory(FindPageSlot(PageType_1BitTiffBasic, SheetMode_OneBit),
                        [](const PageSlot&) -> std::unique_ptr<CPropertyPage> {
                            return std::make_unique<CProp1BitTiffBasic>();
                        });
    // ---- end 1-bit TIFF basic page ----
    // ---- special pages ----
    Register<CPropSpecial>(PageType_Special);
    // ---- end special pages ----
}

} // namespace pages
