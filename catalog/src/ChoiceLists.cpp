#include "catalog/ChoiceLists.h"

#include "catalog/AllowedValues.h"
#include "catalog/ValueTexts.h"

#include <array>
#include <cstddef>
#include <iterator>

namespace catalog {

namespace {

using ValuesFn = void (*)(OptionValueList& l, const ChoiceArgs& a);
using TextFn = std::string (*)(std::int32_t v, const ChoiceArgs& a);

struct ChoiceMember {
    ChoiceMemberId id;
    std::string_view name;
    ValuesFn values; // the member's builder with the arguments it passes
    TextFn text;     // the member's value-text function with the arguments it passes
};

// One row per member: the builder call and the text call, as the member makes them. "a" holds the member's
// arguments; a member that does not use the model type passes the builder nothing or 0 and the text function
// 0, 1 or -1 in its place.
#define CHOICE_MEMBER(NAME, VALUES, TEXT)                                                                    \
    ChoiceMember {                                                                                           \
        ChoiceMemberId::NAME, #NAME,                                                                         \
            [](OptionValueList& l, [[maybe_unused]] const ChoiceArgs& a) { VALUES; },                        \
            []([[maybe_unused]] std::int32_t v, [[maybe_unused]] const ChoiceArgs& a) { return TEXT; }       \
    }

// clang-format off
constexpr std::array<ChoiceMember, static_cast<std::size_t>(ChoiceMemberId::Count)> kChoiceMembers{{
    CHOICE_MEMBER(PG_PTYPE, GetAllowedValues_PG_PTYPE(l, a.model), GetValueText_PG_PTYPE(v, 0)),
    CHOICE_MEMBER(CL_CMODE, GetAllowedValues_CL_CMODE(l, a.model, a.flag), GetValueText_CL_CMODE(v, a.model)),
    CHOICE_MEMBER(CL_PMODE, GetAllowedValues_CL_PMODE(l, a.model), GetValueText_CL_PMODE(v, a.model)),
    CHOICE_MEMBER(CL_RGBMD, GetAllowedValues_CL_RGBMD(l, a.model, 0), GetValueText_CL_RGBMD(v, 0)),
    CHOICE_MEMBER(CL_RGBMD_PhotoCorrection, GetAllowedValues_CL_RGBMD_PhotoCorrection(l), GetValueText_CL_RGBMD(v, 0)),
    CHOICE_MEMBER(CL_WHITE, GetAllowedValues_Range0To2(l), GetValueText_CL_WHITE(v, 0)),
    CHOICE_MEMBER(CL_GAMMA, GetAllowedValues_CL_GAMMA(l), GetValueText_CL_GAMMA(v, 0)),
    CHOICE_MEMBER(CL_SIMLT, GetAllowedValues_CL_SIMLT(l, a.model, 0), GetValueText_CL_SIMLT(v, a.model)),
    CHOICE_MEMBER(CL_ADUSR, GetAllowedValues_Range0To100(l, 0), GetValueText_CL_ADUSR(v, 1)),
    CHOICE_MEMBER(OUT_FACE, GetAllowedValues_OUT_FACE(l), GetValueText_OUT_FACE(v, 0)),
    CHOICE_MEMBER(OUT_BOTH, GetAllowedValues_OUT_BOTH(l, a.flag, a.flagB), GetValueText_OUT_BOTH(v, 0)),
    CHOICE_MEMBER(OUT_OFST, GetAllowedValues_OUT_OFST(l, a.model), GetValueText_OUT_OFST(v, 0)),
    CHOICE_MEMBER(OUT_TRAY, GetAllowedValues_OUT_TRAY(l, a.model), GetValueText_OUT_TRAY(v, 0)),
    CHOICE_MEMBER(OUT_FRST, GetAllowedValues_OUT_FACE(l), GetValueText_OUT_FRST(v, 0)),
    CHOICE_MEMBER(OUT_STPL, GetAllowedValues_OUT_STPL(l, a.model, a.flag), GetValueText_OUT_STPL(v, 0)),
    CHOICE_MEMBER(SP_SPOPT, GetAllowedValues_Range0To2(l), GetValueText_SP_SPOPT(v, 0)),
    CHOICE_MEMBER(SP_PRFLT, GetAllowedValues_Range1To2(l), GetValueText_SP_PRFLT(v, 0)),
    CHOICE_MEMBER(OT_COMPO, GetAllowedValues_OT_COMPO(l), GetValueText_OT_COMPO(v, 0)),
    CHOICE_MEMBER(DeviceScreen, GetAllowedValues_DeviceScreen(l, a.model), GetValueText_DeviceScreen(v, a.model)),
    CHOICE_MEMBER(GR_DIRCT, GetAllowedValues_GR_DIRCT(l), GetValueText_GR_DIRCT(v, 0)),
    CHOICE_MEMBER(GR_PTITL, GetAllowedValues_Range0To2(l), GetValueText_GR_PTITL(v, 0)),
    CHOICE_MEMBER(OUT_BKLB, GetAllowedValues_Range1To2(l), GetValueText_OUT_BKLB(v, 0)),
    CHOICE_MEMBER(CL_OUTPF, GetAllowedValues_CL_OUTPF(l), GetValueText_CL_OUTPF(v, 0)),
    CHOICE_MEMBER(CL_OUTIT, GetAllowedValues_Range0To3(l), GetValueText_CL_OUTIT(v, 0)),
    CHOICE_MEMBER(SP_VARIA, GetAllowedValues_Range0To2(l), GetValueText_SP_VARIA(v, 0)),
    CHOICE_MEMBER(SP_MEMOT, GetAllowedValues_SP_MEMOT(l), GetValueText_SP_MEMOT(v, 0)),
    CHOICE_MEMBER(OT_HAIRW, GetAllowedValues_Range0To3(l), GetValueText_OT_HAIRW(v, 0)),
    CHOICE_MEMBER(OT_OVPRW, GetAllowedValues_Range0To2(l), GetValueText_OT_OVPRW(v, 0)),
    CHOICE_MEMBER(OUT_BKLS, GetAllowedValues_Range0To2(l, a.model), GetValueText_OUT_BKLS(v, a.model)),
    CHOICE_MEMBER(OUT_PNCH, GetAllowedValues_OUT_PNCH(l, a.model, a.flag), GetValueText_OUT_PNCH(v, a.model)),
    CHOICE_MEMBER(OUT_FOLD, GetAllowedValues_OUT_FOLD(l, a.model), GetValueText_OUT_FOLD(v, a.model)),
    CHOICE_MEMBER(OT_BRIGT, GetAllowedValues_OT_BRIGT(l), GetValueText_OT_BRIGT(v, a.model)),
    CHOICE_MEMBER(OT_SHRPN, GetAllowedValues_OT_SHRPN(l), GetValueText_OT_SHRPN(v, a.model)),
    CHOICE_MEMBER(OT_SPOTW, GetAllowedValues_Range0To1(l, a.model), GetValueText_OT_SPOTW(v, a.model)),
    CHOICE_MEMBER(CL_TCFI, GetAllowedValues_Range0To100(l, a.model), GetValueText_CL_TCFI(v, a.model)),
    CHOICE_MEMBER(CL_ILCL, GetAllowedValues_Range0To1(l, a.model), GetValueText_CL_ILCL(v, a.model)),
    CHOICE_MEMBER(CL_PRPR, GetAllowedValues_Range0To99(l, a.model), GetValueText_CL_PRPR(v, a.model)),
    CHOICE_MEMBER(CL_TOTO, GetAllowedValues_CL_TOTO(l, a.model), GetValueText_CL_TOTO(v, a.model)),
    CHOICE_MEMBER(CL_RIPR, GetAllowedValues_Range0To99(l, a.model), GetValueText_CL_RIPR(v, a.model)),
    CHOICE_MEMBER(CL_CIPR, GetAllowedValues_Range0To99(l, a.model), GetValueText_CL_CIPR(v, a.model)),
    CHOICE_MEMBER(CL_RICR, GetAllowedValues_CL_RICR(l, a.key), GetValueText_CL_RICR(v, a.model)),
    CHOICE_MEMBER(CL_CICR, GetAllowedValues_CL_CICR(l, a.key), GetValueText_CL_CICR(v, a.model)),
    CHOICE_MEMBER(CL_RIKS, GetAllowedValues_Range0To2(l, a.model), GetValueText_CL_RIKS(v, a.model)),
    CHOICE_MEMBER(CL_SHRP, GetAllowedValues_Range0To3(l, a.model), GetValueText_CL_SHRP(v, a.model)),
    CHOICE_MEMBER(CL_BRGT, GetAllowedValues_Range6To0(l, a.model), GetValueText_CL_BRGT(v, a.model)),
    CHOICE_MEMBER(CL_VIVD, GetAllowedValues_Range6To0(l, a.model), GetValueText_CL_VIVD(v, a.model)),
    CHOICE_MEMBER(CL_CNTR, GetAllowedValues_Range6To0(l, a.model), GetValueText_CL_CNTR(v, a.model)),
    CHOICE_MEMBER(OUT_SPOS, GetAllowedValues_Range0To1(l, a.model), GetValueText_OUT_SPOS(v, a.model)),
    CHOICE_MEMBER(MEMO_CLR, GetAllowedValues_MEMO_CLR(l), GetValueText_MEMO_CLR(v, a.model)),
    CHOICE_MEMBER(OUT_WTOR, GetAllowedValues_Range0To2(l, a.model), GetValueText_OUT_WTOR(v, a.model)),
    CHOICE_MEMBER(OUT_WTPO, GetAllowedValues_OUT_WTPO(l), GetValueText_OUT_WTPO(v, a.model)),
    CHOICE_MEMBER(PR_PDFP, GetAllowedValues_PR_PDFP(l, a.model, a.flag), GetValueText_PR_PDFP(v, a.model)),
    CHOICE_MEMBER(PR_PPRF, GetAllowedValues_Range0To99(l, a.model), GetValueText_PR_PPRF(v, a.model)),
    CHOICE_MEMBER(OT_IMGQ, GetAllowedValues_Range0To1(l, a.model), GetValueText_OT_IMGQ(v, a.model)),
    CHOICE_MEMBER(OT_TXTQ, GetAllowedValues_Range0To2(l, a.model), GetValueText_OT_TXTQ(v, a.model)),
    CHOICE_MEMBER(OT_SCPE, GetAllowedValues_Range0To2(l, a.model), GetValueText_OT_SCPE(v, a.model)),
    CHOICE_MEMBER(OT_IMGS, GetAllowedValues_OT_IMGS(l, a.model, -1), GetValueText_OT_IMGS(v, a.model)),
    CHOICE_MEMBER(OT_IMGC, GetAllowedValues_OT_IMGC(l), GetValueText_OT_IMGC(v, a.model)),
    CHOICE_MEMBER(PP_MFROMN, GetAllowedValues_Range0To1(l, a.model), GetValueText_PP_MFROMN(v, a.model)),
    CHOICE_MEMBER(NR_CFCONT, GetAllowedValues_Range0To4(l, a.model), GetValueText_NR_CFCONT(v, a.model)),
    CHOICE_MEMBER(NR_CFBINA, GetAllowedValues_Range0To4(l, a.model), GetValueText_NR_CFBINA(v, a.model)),
    CHOICE_MEMBER(NR_TEMPL, GetAllowedValues_Range0To99(l, a.model), GetValueText_NR_TEMPL(v, a.model)),
    CHOICE_MEMBER(ExtraSettingFile, GetAllowedValues_Range0To99(l, a.model), GetValueText_ExtraSettingFile(v, a.model)),
    CHOICE_MEMBER(OT_PSOP, GetAllowedValues_Range0To4(l, a.model), GetValueText_OT_PSOP(v, a.model)),
    CHOICE_MEMBER(OUT_IMTE, GetAllowedValues_OUT_IMTE(l), GetValueText_OUT_IMTE(v, a.model)),
    CHOICE_MEMBER(OUT_IDXSTF, GetAllowedValues_OUT_IDXSTF(l), GetValueText_OUT_IDXSTF(v, a.model)),
    CHOICE_MEMBER(CL_RPCL, GetAllowedValues_Range0To100(l, a.model), GetValueText_CL_RPCL(v, a.model)),
    CHOICE_MEMBER(CL_SCCPRF, GetAllowedValues_CL_SCCPRF(l), GetValueText_CL_SCCPRF(v, a.colourMode, a.model)),
    CHOICE_MEMBER(CL_SCCINT, GetAllowedValues_Range0To3(l, a.model), GetValueText_CL_SCCINT(v, a.model)),
    CHOICE_MEMBER(OUT_BKLT, GetAllowedValues_Range0To2(l, a.model), GetValueText_OUT_BKLT(v, a.model)),
    CHOICE_MEMBER(OUT_PNCHL, GetAllowedValues_OUT_PNCHL(l, a.model), GetValueText_OUT_PNCHL(v, a.model)),
    CHOICE_MEMBER(OUT_PRPSB, GetAllowedValues_OUT_PRPSB(l, a.model, a.flag), GetValueText_OUT_PRPSB(v, a.model)),
    CHOICE_MEMBER(OT_ATRPRS, GetAllowedValues_OT_ATRPRS(l, a.model), GetValueText_OT_ATRPRS(v, a.model)),
    CHOICE_MEMBER(ST_COAT, GetAllowedValues_Range0To2(l, a.model), GetValueText_ST_COAT(v, a.model)),
    CHOICE_MEMBER(ST_CTTYP, GetAllowedValues_Range0To4(l, a.model), GetValueText_ST_CTTYP(v, a.model)),
    CHOICE_MEMBER(InsertPosition, GetAllowedValues_Range0To1(l, a.model), GetValueText_InsertPosition(v, a.model)),
    CHOICE_MEMBER(BUILD_PFCS_TAG, GetAllowedValues_Range0To3(l, a.model), GetValueText_BUILD_PFCS_TAG(v, a.model)),
    CHOICE_MEMBER(ST_PPTYP, GetAllowedValues_ST_PPTYP(l, a.model), GetValueText_ST_PPTYP(v, a.model)),
    CHOICE_MEMBER(OT_IMGEH, GetAllowedValues_Range0To2(l, a.model), GetValueText_OT_IMGEH(v, a.model)),
    CHOICE_MEMBER(OnOff, AppendAllowedValue(0, l); AppendAllowedValue(1, l), GetValueText_OnOff(v, a.model)),
    CHOICE_MEMBER(PG_MTPRT, GetAllowedValues_Range0To1(l, a.model), GetValueText_PG_MTPRT(v, a.model)),
    CHOICE_MEMBER(PG_MTDP, GetAllowedValues_Range0To3(l, a.model), GetValueText_PG_MTDP(v, a.model)),
    CHOICE_MEMBER(PR_PDFXD, GetAllowedValues_Range0To1(l, a.model), GetValueText_PR_PDFXD(v, a.model)),
    CHOICE_MEMBER(PR_SPPRFLT, GetAllowedValues_Range0To2(l, a.model), GetValueText_PR_SPPRFLT(v, a.model)),
    CHOICE_MEMBER(OUT_CPM, GetAllowedValues_Range0To1(l, a.model), GetValueText_OUT_CPM(v, a.model)),
    CHOICE_MEMBER(OUT_CPT, GetAllowedValues_Range0To4(l, a.model), GetValueText_OUT_CPT(v, a.model)),
    CHOICE_MEMBER(OUT_CPRP, GetAllowedValues_OUT_CPRP(l, a.model), GetValueText_OUT_CPRP(v, a.model)),
    CHOICE_MEMBER(OUT_CPPL, GetAllowedValues_Range0To4(l, a.model), GetValueText_OUT_CPPL(v, a.model)),
    CHOICE_MEMBER(OUT_CPEM, GetAllowedValues_Range0To1(l, a.model), GetValueText_OUT_CPEM(v, a.model)),
    CHOICE_MEMBER(OUT_CPNO, GetAllowedValues_Range0To2(l, a.model), GetValueText_OUT_CPNO(v, a.model)),
    CHOICE_MEMBER(OUT_SQFS, GetAllowedValues_Range0To4(l, a.model), GetValueText_OUT_SQFS(v, a.model)),
    CHOICE_MEMBER(OT_SHRPNA, GetAllowedValues_Range0To1(l, a.model), GetValueText_OT_SHRPNA(v, a.model)),
    CHOICE_MEMBER(OT_GLSCTRL, GetAllowedValues_Range0To2(l, a.model), GetValueText_OT_GLSCTRL(v, a.model)),
    CHOICE_MEMBER(PR_PDFX, GetAllowedValues_PR_PDFX(l), GetValueText_PR_PDFX(v, a.model)),
    CHOICE_MEMBER(OT_USEICUID, GetAllowedValues_Range0To1(l, a.model), GetValueText_OT_USEICUID(v, a.model)),
    CHOICE_MEMBER(OUT_INR, GetAllowedValues_Range0To2(l, a.model), GetValueText_OUT_INR(v, a.model)),
    CHOICE_MEMBER(OUT_A4A3SMX, GetAllowedValues_Range0To4(l, a.model), GetValueText_OUT_A4A3SMX(v, a.model)),
    CHOICE_MEMBER(OUT_SMXFSZ, GetAllowedValues_OUT_SMXFSZ(l), GetValueText_OUT_SMXFSZ(v, -1)),
    CHOICE_MEMBER(OUT_SMXFOR, GetAllowedValues_Range1To2(l), GetValueText_OUT_SMXFOR(v, -1)),
    CHOICE_MEMBER(OUT_SMXROT, GetAllowedValues_Range0To3(l), GetValueText_OUT_SMXROT(v, -1)),
    // Only the lookup by option key: CL_TOTO2 with its own values and texts.
    CHOICE_MEMBER(CL_TOTO2, GetAllowedValues_CL_TOTO2(l, a.model), GetValueText_CL_TOTO2(v, a.model)),
}};
// clang-format on
#undef CHOICE_MEMBER

consteval bool MembersAreInIdOrder() {
    for (std::size_t i = 0; i < kChoiceMembers.size(); ++i)
        if (static_cast<std::size_t>(kChoiceMembers[i].id) != i)
            return false;
    return true;
}
static_assert(MembersAreInIdOrder(), "row i of the member table is the member with id i");

const ChoiceMember& MemberOf(ChoiceMemberId member) {
    return kChoiceMembers.at(static_cast<std::size_t>(member));
}

} // namespace

std::string_view GetChoiceMemberName(ChoiceMemberId member) {
    return MemberOf(member).name;
}

void GetChoiceValues(ChoiceMemberId member, OptionValueList& values, const ChoiceArgs& args) {
    MemberOf(member).values(values, args);
}

std::string GetChoiceText(ChoiceMemberId member, std::int32_t value, const ChoiceArgs& args) {
    return MemberOf(member).text(value, args);
}

void FillChoiceList(ChoiceMemberId member, StringList& list, const ChoiceArgs& args) {
    const ChoiceMember& row = MemberOf(member);
    OptionValueList values;
    row.values(values, args);
    // All texts are made before the list changes, and the room for them is reserved first: running out of
    // memory leaves the caller's list as it was, never with part of the entries (whose positions would then
    // no longer match the values).
    StringList texts;
    texts.reserve(values.size());
    for (const std::int32_t v : values)
        texts.push_back(row.text(v, args));
    list.reserve(list.size() + texts.size());
    list.insert(list.end(), std::make_move_iterator(texts.begin()), std::make_move_iterator(texts.end()));
}

} // namespace catalog

namespace {
void Fill(catalog::ChoiceMemberId member, catalog::StringList* list, const catalog::ChoiceArgs& args) {
    if (list != nullptr)
        catalog::FillChoiceList(member, *list, args);
}
} // namespace

void FillChoiceList_PG_PTYPE(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::PG_PTYPE, list, {.model = model});
}

void FillChoiceList_CL_CMODE(catalog::StringList* list, PrinterModelT model, bool flag) {
    Fill(catalog::ChoiceMemberId::CL_CMODE, list, {.model = model, .flag = flag ? 1 : 0});
}

void FillChoiceList_CL_PMODE(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::CL_PMODE, list, {.model = model});
}

void FillChoiceList_CL_RGBMD(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::CL_RGBMD, list, {.model = model});
}

void FillChoiceList_CL_RGBMD_PhotoCorrection(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::CL_RGBMD_PhotoCorrection, list, {.model = model});
}

void FillChoiceList_CL_WHITE(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::CL_WHITE, list, {.model = model});
}

void FillChoiceList_CL_GAMMA(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::CL_GAMMA, list, {.model = model});
}

void FillChoiceList_CL_SIMLT(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::CL_SIMLT, list, {.model = model});
}

void FillChoiceList_CL_ADUSR(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::CL_ADUSR, list, {.model = model});
}

void FillChoiceList_OUT_FACE(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OUT_FACE, list, {.model = model});
}

void FillChoiceList_OUT_BOTH(catalog::StringList* list, int flagA, int flagB) {
    Fill(catalog::ChoiceMemberId::OUT_BOTH, list, {.flag = flagA, .flagB = flagB});
}

void FillChoiceList_OUT_OFST(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OUT_OFST, list, {.model = model});
}

void FillChoiceList_OUT_TRAY(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OUT_TRAY, list, {.model = model});
}

void FillChoiceList_OUT_FRST(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OUT_FRST, list, {.model = model});
}

void FillChoiceList_OUT_STPL(catalog::StringList* list, PrinterModelT model, int flag) {
    Fill(catalog::ChoiceMemberId::OUT_STPL, list, {.model = model, .flag = flag});
}

void FillChoiceList_SP_SPOPT(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::SP_SPOPT, list, {.model = model});
}

void FillChoiceList_SP_PRFLT(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::SP_PRFLT, list, {.model = model});
}

void FillChoiceList_OT_COMPO(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OT_COMPO, list, {.model = model});
}

void FillChoiceList_DeviceScreen(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::DeviceScreen, list, {.model = model});
}

void FillChoiceList_GR_DIRCT(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::GR_DIRCT, list, {.model = model});
}

void FillChoiceList_GR_PTITL(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::GR_PTITL, list, {.model = model});
}

void FillChoiceList_OUT_BKLB(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OUT_BKLB, list, {.model = model});
}

void FillChoiceList_CL_OUTPF(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::CL_OUTPF, list, {.model = model});
}

void FillChoiceList_CL_OUTIT(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::CL_OUTIT, list, {.model = model});
}

void FillChoiceList_SP_VARIA(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::SP_VARIA, list, {.model = model});
}

void FillChoiceList_SP_MEMOT(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::SP_MEMOT, list, {.model = model});
}

void FillChoiceList_OT_HAIRW(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OT_HAIRW, list, {.model = model});
}

void FillChoiceList_OT_OVPRW(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OT_OVPRW, list, {.model = model});
}

void FillChoiceList_OUT_BKLS(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OUT_BKLS, list, {.model = model});
}

void FillChoiceList_OUT_PNCH(catalog::StringList* list, PrinterModelT model, int flag) {
    Fill(catalog::ChoiceMemberId::OUT_PNCH, list, {.model = model, .flag = flag});
}

void FillChoiceList_OUT_FOLD(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OUT_FOLD, list, {.model = model});
}

void FillChoiceList_OT_BRIGT(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OT_BRIGT, list, {.model = model});
}

void FillChoiceList_OT_SHRPN(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OT_SHRPN, list, {.model = model});
}

void FillChoiceList_OT_SPOTW(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OT_SPOTW, list, {.model = model});
}

void FillChoiceList_CL_TCFI(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::CL_TCFI, list, {.model = model});
}

void FillChoiceList_CL_ILCL(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::CL_ILCL, list, {.model = model});
}

void FillChoiceList_CL_PRPR(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::CL_PRPR, list, {.model = model});
}

void FillChoiceList_CL_TOTO(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::CL_TOTO, list, {.model = model});
}

void FillChoiceList_CL_RIPR(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::CL_RIPR, list, {.model = model});
}

void FillChoiceList_CL_CIPR(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::CL_CIPR, list, {.model = model});
}

void FillChoiceList_CL_RICR(catalog::StringList* list, const char* key, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::CL_RICR, list, {.model = model, .key = key});
}

void FillChoiceList_CL_CICR(catalog::StringList* list, const char* key, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::CL_CICR, list, {.model = model, .key = key});
}

void FillChoiceList_CL_RIKS(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::CL_RIKS, list, {.model = model});
}

void FillChoiceList_CL_SHRP(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::CL_SHRP, list, {.model = model});
}

void FillChoiceList_CL_BRGT(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::CL_BRGT, list, {.model = model});
}

void FillChoiceList_CL_VIVD(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::CL_VIVD, list, {.model = model});
}

void FillChoiceList_CL_CNTR(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::CL_CNTR, list, {.model = model});
}

void FillChoiceList_OUT_SPOS(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OUT_SPOS, list, {.model = model});
}

void FillChoiceList_MEMO_CLR(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::MEMO_CLR, list, {.model = model});
}

void FillChoiceList_OUT_WTOR(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OUT_WTOR, list, {.model = model});
}

void FillChoiceList_OUT_WTPO(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OUT_WTPO, list, {.model = model});
}

void FillChoiceList_PR_PDFP(catalog::StringList* list, PrinterModelT model, bool flag) {
    Fill(catalog::ChoiceMemberId::PR_PDFP, list, {.model = model, .flag = flag ? 1 : 0});
}

void FillChoiceList_PR_PPRF(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::PR_PPRF, list, {.model = model});
}

void FillChoiceList_OT_IMGQ(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OT_IMGQ, list, {.model = model});
}

void FillChoiceList_OT_TXTQ(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OT_TXTQ, list, {.model = model});
}

void FillChoiceList_OT_SCPE(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OT_SCPE, list, {.model = model});
}

void FillChoiceList_OT_IMGS(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OT_IMGS, list, {.model = model});
}

void FillChoiceList_OT_IMGC(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OT_IMGC, list, {.model = model});
}

void FillChoiceList_PP_MFROMN(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::PP_MFROMN, list, {.model = model});
}

void FillChoiceList_NR_CFCONT(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::NR_CFCONT, list, {.model = model});
}

void FillChoiceList_NR_CFBINA(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::NR_CFBINA, list, {.model = model});
}

void FillChoiceList_NR_TEMPL(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::NR_TEMPL, list, {.model = model});
}

void FillChoiceList_ExtraSettingFile(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::ExtraSettingFile, list, {.model = model});
}

void FillChoiceList_OT_PSOP(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OT_PSOP, list, {.model = model});
}

void FillChoiceList_OUT_IMTE(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OUT_IMTE, list, {.model = model});
}

void FillChoiceList_OUT_IDXSTF(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OUT_IDXSTF, list, {.model = model});
}

void FillChoiceList_CL_RPCL(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::CL_RPCL, list, {.model = model});
}

void FillChoiceList_CL_SCCPRF(catalog::StringList* list, int colourMode, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::CL_SCCPRF, list, {.model = model, .colourMode = colourMode});
}

void FillChoiceList_CL_SCCINT(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::CL_SCCINT, list, {.model = model});
}

void FillChoiceList_OUT_BKLT(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OUT_BKLT, list, {.model = model});
}

void FillChoiceList_OUT_PNCHL(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OUT_PNCHL, list, {.model = model});
}

void FillChoiceList_OUT_PRPSB(catalog::StringList* list, PrinterModelT model, int flag) {
    Fill(catalog::ChoiceMemberId::OUT_PRPSB, list, {.model = model, .flag = flag});
}

void FillChoiceList_OT_ATRPRS(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OT_ATRPRS, list, {.model = model});
}

void FillChoiceList_ST_COAT(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::ST_COAT, list, {.model = model});
}

void FillChoiceList_ST_CTTYP(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::ST_CTTYP, list, {.model = model});
}

void FillChoiceList_InsertPosition(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::InsertPosition, list, {.model = model});
}

void FillChoiceList_BUILD_PFCS_TAG(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::BUILD_PFCS_TAG, list, {.model = model});
}

void FillChoiceList_ST_PPTYP(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::ST_PPTYP, list, {.model = model});
}

void FillChoiceList_OT_IMGEH(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OT_IMGEH, list, {.model = model});
}

void FillChoiceList_OnOff(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OnOff, list, {.model = model});
}

void FillChoiceList_PG_MTPRT(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::PG_MTPRT, list, {.model = model});
}

void FillChoiceList_PG_MTDP(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::PG_MTDP, list, {.model = model});
}

void FillChoiceList_PR_PDFXD(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::PR_PDFXD, list, {.model = model});
}

void FillChoiceList_PR_SPPRFLT(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::PR_SPPRFLT, list, {.model = model});
}

void FillChoiceList_OUT_CPM(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OUT_CPM, list, {.model = model});
}

void FillChoiceList_OUT_CPT(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OUT_CPT, list, {.model = model});
}

void FillChoiceList_OUT_CPRP(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OUT_CPRP, list, {.model = model});
}

void FillChoiceList_OUT_CPPL(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OUT_CPPL, list, {.model = model});
}

void FillChoiceList_OUT_CPEM(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OUT_CPEM, list, {.model = model});
}

void FillChoiceList_OUT_CPNO(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OUT_CPNO, list, {.model = model});
}

void FillChoiceList_OUT_SQFS(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OUT_SQFS, list, {.model = model});
}

void FillChoiceList_OT_SHRPNA(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OT_SHRPNA, list, {.model = model});
}

void FillChoiceList_OT_GLSCTRL(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OT_GLSCTRL, list, {.model = model});
}

void FillChoiceList_PR_PDFX(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::PR_PDFX, list, {.model = model});
}

void FillChoiceList_OT_USEICUID(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OT_USEICUID, list, {.model = model});
}

void FillChoiceList_OUT_INR(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OUT_INR, list, {.model = model});
}

void FillChoiceList_OUT_A4A3SMX(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OUT_A4A3SMX, list, {.model = model});
}

void FillChoiceList_OUT_SMXFSZ(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OUT_SMXFSZ, list, {.model = model});
}

void FillChoiceList_OUT_SMXFOR(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OUT_SMXFOR, list, {.model = model});
}

void FillChoiceList_OUT_SMXROT(catalog::StringList* list, PrinterModelT model) {
    Fill(catalog::ChoiceMemberId::OUT_SMXROT, list, {.model = model});
}
