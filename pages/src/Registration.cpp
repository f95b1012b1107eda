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
// ---- end headers: spool and image quality ----
// ---- headers: booklet and imposition ----
// ---- end headers: booklet and imposition ----
// ---- headers: overview, other settings and job building ----
// ---- end headers: overview, other settings and job building ----
// ---- headers: RIP and colour options ----
// ---- end headers: RIP and colour options ----
// ---- headers: warnings, preflight, security and form print ----
// ---- end headers: warnings, preflight, security and form print ----
// ---- headers: inserted paper, cover, mixed size and print position ----
// ---- end headers: inserted paper, cover, mixed size and print position ----
// ---- headers: watermark, pagination, memo, graphics, pre-RIP, normalizer; job and template pages ----
// ---- end headers: watermark, pagination, memo, graphics, pre-RIP, normalizer; job and template pages ----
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
    // ---- end spool and image quality ----
    // ---- booklet and imposition ----
    // ---- end booklet and imposition ----
    // ---- overview, other settings and job building ----
    // ---- end overview, other settings and job building ----
    // ---- RIP and colour options ----
    // ---- end RIP and colour options ----
    // ---- warnings, preflight, security and form print ----
    // ---- end warnings, preflight, security and form print ----
    // ---- inserted paper, cover, mixed size and print position ----
    // ---- end inserted paper, cover, mixed size and print position ----
    // ---- watermark, pagination, memo, graphics, pre-RIP, normalizer; job and template pages ----
    // ---- end watermark, pagination, memo, graphics, pre-RIP, normalizer; job and template pages ----
    // ---- special pages ----
    Register<CPropSpecial>(PageType_Special);
    // ---- end special pages ----
}

} // namespace pages
