#pragma once
// The lists the imposition pages share (windows build): the page-number settings files of the server
// (OUT_IMPGS: value v is "設定ファイル%d" with v + 1, the printer profile may name them), as a list row's
// supplier. Used by the imposition page and the imposition page-number page.
#include "sheet/PageBindings.h"

namespace pages {

// The values 0 to 99, their numbered names.
sheet::ValueList PageNumberFileList(sheet::ListSource& source);

} // namespace pages
