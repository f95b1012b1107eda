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
    Register<CPropPage>(3);
    Register<CPropOutPut>(8);
    Register<CPropLayout>(40);
    Register<CPropLayoutOutput>(41);
    Register<CPropBasic>(36);
    Register<CPropIndexPrint>(37);
    Register<CPropPaperSetting>(38);
    Register<CPropUserInfo2>(39);
    Register<CPropColor>(4);
    Register<CPropColorDetail>(5);
    Register<CPropColorDetailRGB>(6);
    Register<CPropColorDetailCMYK>(7);
}

} // namespace pages
