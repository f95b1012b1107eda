#pragma once
// The choice index helpers of the option pages: between the position of a combo entry and the option value
// it stands for, one pair per value list. Entry i of a combo shows value i of the list the catalog builds
// for the printer model type (and the list's extra argument); the lists are built fresh on every call.
//
// The rule of the family: an index outside the list (-1 included) stands for the list's first value, a value
// outside the list for index 0; an empty list answers -1 and index 0. A page that must not rewrite a value it
// cannot show stores through the framework's bindings, which write only what the user changed.
//
// Portable (both builds).
#include "catalog/ModelTypes.h"
#include "optionmodel/PrinterModel.h"

namespace pages {

// The rule over a built list.
int ValueAtIndex(const OptionValueList& list, int index);
int IndexOfValue(const OptionValueList& list, int value, int* found = nullptr);

int ValueAt_PG_PTYPE(PrinterModelT model, int index);
int IndexOf_PG_PTYPE(PrinterModelT model, int value);
int IndexOf_PG_PTYPE_PaperSetting(PrinterModelT model, int value, int* found);
int ValueAt_GR_DIRCT(int index);
int IndexOf_GR_DIRCT(int value);
// paperType: the page record's PG_PTYPE.
int ValueAt_PG_MTWT(PrinterModelT model, int paperType, int index);
int IndexOf_PG_MTWT(PrinterModelT model, int paperType, int value);
// paperType: the page record's PG_PTYPEB for the bypass tray, else its PG_PTYPE (the caller picks).
int ValueAt_PG_MTWT_PaperSetting(PrinterModelT model, int paperType, int index);
int IndexOf_PG_MTWT_PaperSetting(PrinterModelT model, int paperType, int value);
int ValueAt_PG_PPCL(PrinterModelT model, int paperType, int index);
int IndexOf_PG_PPCL(PrinterModelT model, int paperType, int value);
int ValueAt_PG_FITTN(int index);
int IndexOf_PG_FITTN(int value);
int ValueAt_CL_PMODE(PrinterModelT model, int index);
int IndexOf_CL_PMODE(PrinterModelT model, int value, int* found = nullptr);
int ValueAt_Range0To100(PrinterModelT model, int index);
int IndexOf_Range0To100(PrinterModelT model, int value);
int ValueAt_CL_TOTO(PrinterModelT model, int index);
// On model type 13 the value 1 is looked up as 0 and 3 as 4 (that type offers neither).
int IndexOf_CL_TOTO(PrinterModelT model, int value);
int ValueAt_Range0To99(PrinterModelT model, int index);
int ValueAt_Range0To3(PrinterModelT model, int index);
int ValueAt_CL_RGBMD(PrinterModelT model, int index);
// When the value at index is 1 and usePhoto is set, the value at photoIndex of the photo-correction list.
int ValueAt_CL_RGBMD_PhotoCorrection(PrinterModelT model, int index, int photoIndex, int usePhoto);
// photoShown: the page's photo-correction control is visible, so 4 to 7 are looked up as 1.
int IndexOf_CL_RGBMD(PrinterModelT model, int value, int photoShown, int* found);
int ValueAt_CL_GAMMA(int index);
int IndexOf_CL_GAMMA(int value);
int ValueAt_CL_RICR(const char* keySelector, int index);
int IndexOf_CL_RICR(const char* keySelector, int value);
int ValueAt_CL_SIMLT(PrinterModelT model, int index);
int IndexOf_CL_SIMLT(PrinterModelT model, int value, int* found);
int ValueAt_CL_CICR(const char* keySelector, int index);
int IndexOf_CL_CICR(const char* keySelector, int value);
int ValueAt_OUT_TRAY(PrinterModelT model, int index);
int ValueAt_OUT_DFAS(int index);
int IndexOf_OUT_DFAS(int value);
int ValueAt_OUT_FOLD(PrinterModelT model, int index);
int IndexOf_OUT_FOLD(PrinterModelT model, int value);
int ValueAt_OUT_PNCH(PrinterModelT model, int flag, int index);
int IndexOf_OUT_PNCH(PrinterModelT model, int flag, int value);
int ValueAt_OUT_STPL(PrinterModelT model, int flag, int index);
int IndexOf_OUT_STPL(PrinterModelT model, int flag, int value);
int ValueAt_OUT_IMSR(int index);
int IndexOf_OUT_IMSR(int value);
// The booklet's side of the manual-feed tray: the model types without automatic duplex offer 1 and 2 only.
int ValueAt_OUT_BKLF(PrinterModelT model, int index);
int IndexOf_OUT_BKLF(PrinterModelT model, int value);

} // namespace pages
