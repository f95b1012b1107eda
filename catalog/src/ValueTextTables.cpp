// Display texts of option values: value -> string id, per value-text member.
#include "ValueTextTable.h"

#include "resources/StringIds.h"

#include <cstdint>

namespace catalog::detail {

namespace {

using V = ValueTextId;
// The empty run: first 0 lies above last -1, so no value falls inside it, and formatId 0 makes
// GetValueText skip the run before the range is even compared.
constexpr NumberedRun kNoNumbers{};

// clang-format off
constexpr TextEntry kOnOff[] = {{0, 10041}, {1, 10040}};
// Values 0 to 4 each have their own id; any value from 5 up has no entry, no run and fallback 0,
// so it gives the empty text.
constexpr TextEntry kCL_CMODE[] = {{0, 13299}, {1, 13300}, {2, 13298}, {3, 10038}, {4, 10039}};
// Scanned before kCL_CMODE, so a model type held by ModelSet{2} asking for value 0 gets 13295
// instead of 13299, while every other model type still gets 13299.
constexpr ModelText kCL_CMODE_Models[] = {{0, ModelSet{2}, 13295}, {1, ModelSet{2}, 13297}};
// Values 0 and 3 share id 12025, and values 1 and 5 share 12027, so two values can show the same
// text; value 10 and above give the empty text.
constexpr TextEntry kCL_PMODE[] = {{0, 12025}, {1, 12027}, {2, 12024}, {3, 12025}, {4, 12026}, {5, 12027}, {6, 12028}, {7, 14544}, {8, 14830}, {9, 12029}};
// Only value 1 is overridden, and only on ModelSet{2}; value 5 shares 12027 with value 1 but keeps
// 12027 on every model type.
constexpr ModelText kCL_PMODE_Models[] = {{1, ModelSet{2}, 12023}};
constexpr TextEntry kOT_IMGS[] = {{0, 14232}, {1, 14233}, {2, 14234}, {3, 14235}, {4, 14236}, {5, 14832}, {6, 14893}, {7, 10048}};
// Value 6 reads 14893 from kOT_IMGS except on the model types of ModelSet{9}, where this override
// gives 14898; values 0 to 5 and 7 are the same on all model types.
constexpr ModelText kOT_IMGS_Models[] = {{6, ModelSet{9}, 14898}};
// Entries cover 0 to 7, and the table row's run starts at 11 with add -10, so value 11 is
// formatted with number 1 and value 110 with number 100; values 8, 9 and 10 and anything above 110
// give the empty text.
constexpr TextEntry kCL_RGBMD[] = {{0, 12041}, {1, 12042}, {2, 12043}, {3, 13753}, {4, 13754}, {5, 13755}, {6, 13756}, {7, 13757}};
// Only value 0 has a fixed text; the row formats values 1 to 100 with add 0, so value 1 shows
// number 1 and value 100 shows 100.
constexpr TextEntry kCL_OUTPF[] = {{0, 12110}};
// Same shape as kCL_OUTPF: value 0 is fixed and values 1 to 100 are numbered with this member's
// own format.
constexpr TextEntry kCL_ADUSR[] = {{0, 12141}};
constexpr TextEntry kCL_TCFI[] = {{0, 14150}};
// Value 201 has its own text although only 1 to 100 are numbered. Entries are searched before the
// run, so an entry placed inside a run's range would also beat the run.
constexpr TextEntry kOT_IMGC[] = {{0, 12052}, {201, 12053}};
constexpr TextEntry kBS_RIPMODE[] = {{0, 10046}, {1, 10047}};
constexpr TextEntry kCL_WHITE[] = {{0, 12081}, {1, 12082}, {2, 12083}};
constexpr TextEntry kCL_GAMMA[] = {{0, 12101}, {1, 12102}, {2, 12103}, {3, 12104}, {4, 12105}, {5, 12106}};
constexpr TextEntry kCL_OUTIT[] = {{0, 12090}, {1, 12091}, {2, 12092}, {3, 12093}};
constexpr TextEntry kOUT_FACE[] = {{0, 12161}, {1, 12162}};
// Value 200 uses id 13302, the same id kOUT_PRPSB gives its value 200; values 5 to 199 have no
// entry and give the empty text.
constexpr TextEntry kOUT_BOTH[] = {{0, 13041}, {1, 13042}, {2, 13043}, {3, 13044}, {4, 13045}, {200, 13302}};
// Value 1 maps to 12185 and value 2 to 12183, so ids need not follow value order; nothing ties an
// entry's id to its position.
constexpr TextEntry kOUT_OFST[] = {{0, 12181}, {1, 12185}, {2, 12183}};
// Value 4 is missing from the list, so tray value 4 gives the empty text even though 3 and 5 have
// texts.
constexpr TextEntry kOUT_TRAY[] = {{0, 12201}, {1, 12202}, {2, 13763}, {3, 13764}, {5, 13821}, {6, 13822}, {7, 14536}, {8, 14537}, {9, 15291}, {10, 14760}, {11, 14761}, {12, 14780}, {13, 12203}, {14, 12204}, {15, 12205}, {16, 12206}, {17, 10076}, {18, 10077}, {19, 10087}, {20, 10088}, {21, 15424}, {22, 15425}};
constexpr TextEntry kOUT_FRST[] = {{0, 12221}, {1, 12222}};
// Thirty-eight entries, 0 to 37, with no gaps. FindTextId scans linearly, so a lookup walks past
// every entry before the matching one.
constexpr TextEntry kOUT_STPL[] = {{0, 12241}, {1, 12242}, {2, 12243}, {3, 12244}, {4, 12245}, {5, 12246}, {6, 12247}, {7, 12248}, {8, 12249}, {9, 12250}, {10, 12251}, {11, 12252}, {12, 12253}, {13, 12254}, {14, 12255}, {15, 12256}, {16, 12257}, {17, 12258}, {18, 14904}, {19, 14905}, {20, 14906}, {21, 14907}, {22, 14908}, {23, 14909}, {24, 14910}, {25, 14911}, {26, 14912}, {27, 14913}, {28, 14914}, {29, 14915}, {30, 12259}, {31, 12260}, {32, 15057}, {33, 15058}, {34, 15059}, {35, 15060}, {36, 10216}, {37, 10217}};
constexpr TextEntry kSP_SPOPT[] = {{0, 13461}, {1, 13462}, {2, 13463}};
constexpr TextEntry kSP_PRFLT[] = {{0, 12261}, {1, 12262}, {2, 12263}};
constexpr TextEntry kOT_COMPO[] = {{0, 12281}, {1, 12282}, {2, 12283}, {3, 12284}, {4, 12285}, {5, 12286}, {6, 12287}, {7, 12288}, {8, 12289}, {9, 12290}, {10, 15106}};
constexpr TextEntry kGR_DIRCT[] = {{0, 12301}, {1, 12302}, {2, 14142}};
constexpr TextEntry kGR_PTITL[] = {{0, 12321}, {1, 12322}, {2, 12323}};
// The list starts at 1, so value 0 has no entry and, with fallback 0, gives the empty text.
constexpr TextEntry kOUT_BKLB[] = {{1, 12441}, {2, 12442}};
// Only value 0 is listed; every other value takes the row's fallback 13627 instead of the empty
// text.
constexpr TextEntry kOUT_BKLE[] = {{0, 13626}};
constexpr TextEntry kSP_VARIA[] = {{0, 12461}, {1, 12462}, {2, 12463}};
constexpr TextEntry kSP_MEMOT[] = {{0, 12271}, {1, 12272}, {2, 12273}, {3, 12274}, {4, 14201}, {5, 14202}, {6, 14203}, {7, 14204}, {8, 14205}, {9, 14206}, {10, 14207}, {11, 14208}, {12, 14209}, {13, 14210}};
constexpr TextEntry kOT_HAIRW[] = {{0, 12481}, {1, 12482}, {2, 12483}, {3, 12484}};
constexpr TextEntry kOT_OVPRW[] = {{0, 12501}, {1, 12502}, {2, 12503}, {3, 12504}, {4, 12505}};
constexpr TextEntry kOUT_BKLS[] = {{0, 13765}, {1, 13766}, {2, 13767}};
// Values 0 to 13 are all listed, and value 14 and above give the empty text.
constexpr TextEntry kOUT_PNCH[] = {{0, 13768}, {1, 13769}, {2, 13770}, {3, 13771}, {4, 13772}, {5, 13773}, {6, 13774}, {7, 13775}, {8, 13776}, {9, 14919}, {10, 14920}, {11, 14921}, {12, 14922}, {13, 10218}};
// Values 9 and 10 are not listed and give the empty text, while 11 and 12 after the gap have
// texts.
constexpr TextEntry kOUT_FOLD[] = {{0, 13777}, {1, 13778}, {2, 13779}, {3, 14923}, {4, 14924}, {5, 14925}, {6, 14926}, {7, 14927}, {8, 14928}, {11, 13836}, {12, 10219}};
constexpr TextEntry kOT_BRIGT[] = {{0, 13780}, {1, 13781}, {2, 13782}, {3, 13783}, {4, 13784}, {5, 13785}, {6, 13786}, {7, 13787}, {8, 13788}, {9, 13789}, {10, 13790}};
constexpr TextEntry kOT_SHRPN[] = {{0, 13791}, {1, 13792}, {2, 13793}, {3, 13794}, {4, 13795}, {5, 13796}, {6, 13797}, {7, 14815}, {8, 14816}, {9, 14817}};
constexpr TextEntry kOT_SHRPNA[] = {{0, 12743}, {1, 12744}};
constexpr TextEntry kOT_GLSCTRL[] = {{0, 12772}, {1, 12773}, {2, 12774}};
constexpr TextEntry kOT_SPOTW[] = {{0, 13798}, {1, 13799}};
constexpr TextEntry kOUT_BKLA[] = {{0, 13620}, {1, 13621}, {2, 13622}};
constexpr TextEntry kOUT_BKLF[] = {{0, 13623}, {1, 13624}, {2, 13625}};
constexpr TextEntry kCL_ILCL[] = {{0, 14152}, {1, 14153}};
constexpr TextEntry kCL_TOTO[] = {{0, 14155}, {1, 14156}, {2, 14157}, {3, 14158}, {4, 14159}};
constexpr TextEntry kCL_RICR[] = {{0, 14162}, {1, 14163}, {2, 14164}, {3, 14165}};
constexpr TextEntry kCL_CICR[] = {{0, 14166}, {1, 14167}, {2, 14168}, {3, 14169}, {4, 14170}};
constexpr TextEntry kCL_RIKS[] = {{0, 14171}, {1, 14172}, {2, 14173}};
constexpr TextEntry kCL_SHRP[] = {{0, 14174}, {1, 14175}, {2, 14176}, {3, 14177}};
constexpr TextEntry kCL_BRGT[] = {{0, 14178}, {1, 14179}, {2, 14180}, {3, 14181}, {4, 14182}, {5, 14183}, {6, 14184}};
constexpr TextEntry kCL_VIVD[] = {{0, 14185}, {1, 14186}, {2, 14187}, {3, 14188}, {4, 14189}, {5, 14190}, {6, 14191}};
constexpr TextEntry kCL_CNTR[] = {{0, 14192}, {1, 14193}, {2, 14194}, {3, 14195}, {4, 14196}, {5, 14197}, {6, 14198}};
constexpr TextEntry kOUT_SPOS[] = {{0, 14199}, {1, 14200}};
constexpr TextEntry kMEMO_CLR[] = {{0, 14211}, {1, 14212}, {2, 14213}, {3, 14214}, {4, 14215}, {5, 14216}, {6, 14217}, {7, 14218}};
constexpr TextEntry kOUT_WTOR[] = {{0, 14219}, {1, 14545}, {2, 14220}};
constexpr TextEntry kOUT_WTPO[] = {{0, 14221}, {1, 14222}, {2, 14223}, {3, 14224}, {4, 14225}};
constexpr TextEntry kSP_SAVEFT[] = {{0, 10067}, {1, 10068}, {2, 10069}};
constexpr TextEntry kOT_IMGQ[] = {{0, 14227}, {1, 14228}};
constexpr TextEntry kOT_TXTQ[] = {{0, 14515}, {1, 14516}, {2, 14517}};
constexpr TextEntry kOT_SCPE[] = {{0, 14229}, {1, 14230}, {2, 14231}};
// Value 0 is fixed, and the row sends values 1 to 100 to the shared setting-file format, which the
// CL_SCCPRF and OT_ATRPRS rows also use.
constexpr TextEntry kCL_RPCL[] = {{0, 14900}};
constexpr TextEntry kOUT_PBSTF[] = {{0, 10119}};
// Value 0 is fixed, and GetValueText answers value 1 before this table is read. The row's run maps
// 2 to 101 onto numbers 1 to 100 by adding -1, so value 2 shows number 1.
constexpr TextEntry kCL_SCCPRF[] = {{0, 14901}};
constexpr TextEntry kOT_ATRPRS[] = {{0, 14935}};
// On ModelSet{17}, value 1 reads 15061. The row also excludes ModelSet{17} from the numbered run,
// so on those model types values 2 to 100 give the empty text, while other model types number 1 to
// 100.
constexpr ModelText kOT_ATRPRS_Models[] = {{1, ModelSet{17}, 15061}};
constexpr TextEntry kPP_MFROMN[] = {{0, 14238}, {1, 14239}};
constexpr TextEntry kNR_CFCONT[] = {{0, 14240}, {1, 14241}, {2, 14242}, {3, 14243}, {4, 14244}};
constexpr TextEntry kNR_CFBINA[] = {{0, 14245}, {1, 14246}, {2, 14247}, {3, 14248}, {4, 14249}};
constexpr TextEntry kOT_PSOP[] = {{0, 14539}, {1, 14540}, {2, 14541}, {3, 14542}, {4, 12739}};
constexpr TextEntry kOUT_PGSR[] = {{0, 14863}, {1, 14866}};
// Value 0 reuses 10041, the id kOnOff gives its own value 0; values 2 and 3 are skipped and give
// the empty text.
constexpr TextEntry kPG_FITTN[] = {{0, 10041}, {1, 14825}, {4, 14826}};
constexpr TextEntry kDOCOR_TAG[] = {{0, 14827}, {1, 14828}, {2, 14829}};
constexpr TextEntry kOT_IMGEH[] = {{0, 14873}, {1, 14874}, {2, 14875}};
constexpr TextEntry kCL_SCCINT[] = {{0, 13591}, {1, 13592}, {2, 13593}, {3, 13594}};
constexpr TextEntry kOUT_BKLT[] = {{0, 14916}, {1, 14917}, {2, 14918}};
constexpr TextEntry kOUT_PNCHL[] = {{0, 14929}, {1, 14930}, {2, 14931}};
// Shares value 200 and its id 13302 with kOUT_BOTH; values 3 to 199 give the empty text.
constexpr TextEntry kOUT_PRPSB[] = {{0, 14932}, {1, 14933}, {2, 14934}, {200, 13302}};
constexpr TextEntry kST_COAT[] = {{0, 14937}, {1, 14938}, {2, 14939}};
constexpr TextEntry kST_CTTYP[] = {{0, 14940}, {1, 14941}, {2, 14942}, {3, 14943}, {4, 14944}};
constexpr TextEntry kInsertPosition[] = {{0, 14945}, {1, 14946}};
constexpr TextEntry kBUILD_PFCS_TAG[] = {{0, 14947}, {1, 14948}, {2, 14949}, {3, 14950}};
// Value 0 takes 14958, the highest id of the list, while values 1 to 7 run upward from 14951.
constexpr TextEntry kST_PPTYP[] = {{0, 14958}, {1, 14951}, {2, 14952}, {3, 14953}, {4, 14954}, {5, 14955}, {6, 14956}, {7, 14957}};
// No entry for 0, so unit 0 passed to GetValueText_LengthUnit gives the empty text.
constexpr TextEntry kLengthUnit[] = {{1, 14531}, {2, 14532}, {3, 14533}, {4, 14534}};
constexpr TextEntry kOUT_IMSR[] = {{0, 14684}, {1, 14685}, {2, 14686}, {3, 14694}};
constexpr TextEntry kOUT_IMOR[] = {{0, 14687}, {1, 14688}, {2, 14689}};
constexpr TextEntry kPR_PDFP[] = {{0, 14690}, {1, 14691}, {2, 14692}, {3, 14693}};
constexpr TextEntry kPG_RECDV[] = {{0, 14762}, {1, 14763}, {2, 14764}};
constexpr TextEntry kCL_TOTO2[] = {{0, 14765}, {1, 14766}, {2, 14767}, {3, 14768}, {4, 14769}, {5, 14822}};
constexpr TextEntry kOUT_DFAS[] = {{0, 14774}, {1, 14775}, {2, 14776}, {3, 14777}, {4, 14778}, {5, 14779}, {6, 15432}, {7, 15433}, {8, 15434}, {9, 15435}, {10, 15436}, {11, 15437}, {12, 15438}};
constexpr TextEntry kOUT_SQFS[] = {{0, 12030}, {1, 12031}, {2, 12032}, {3, 12033}, {4, 12034}};
constexpr TextEntry kPG_MTPRT[] = {{0, 12700}, {1, 12701}};
constexpr TextEntry kPG_MTDP[] = {{0, 12702}, {1, 12703}, {2, 12704}, {3, 12705}};
constexpr TextEntry kPR_PDFX[] = {{0, 12740}, {1, 12741}, {2, 12742}};
constexpr TextEntry kPR_PDFXD[] = {{0, 12710}, {1, 12711}};
constexpr TextEntry kPR_SPPRFLT[] = {{0, 12745}, {1, 12746}, {2, 12747}};
constexpr TextEntry kOUT_CPM[] = {{0, 12712}, {1, 12713}, {2, 12714}};
constexpr TextEntry kOUT_CPT[] = {{0, 12715}, {1, 12716}, {2, 12717}, {3, 12718}, {4, 12719}};
constexpr TextEntry kOUT_CPPL[] = {{0, 12721}, {1, 12722}, {2, 12723}, {3, 12724}, {4, 12725}};
constexpr TextEntry kOUT_CPEM[] = {{0, 12726}, {1, 12727}};
constexpr TextEntry kOUT_CPNO[] = {{0, 12768}, {1, 12769}, {2, 12770}};
constexpr TextEntry kOT_USEICUID[] = {{0, 15043}, {1, 15044}};
constexpr TextEntry kOUT_INR[] = {{0, 15046}, {1, 15047}, {2, 15048}};
constexpr TextEntry kOUT_A4A3SMX[] = {{0, 10210}, {1, 10206}, {2, 10207}, {3, 10208}, {4, 10209}};
// Sparse: only the six listed values have texts, and any other value, such as 3, gives the empty
// text.
constexpr TextEntry kOUT_SMXFSZ[] = {{1, 13181}, {2, 13183}, {5, 13185}, {6, 13187}, {12, 13203}, {16, 13206}};
constexpr TextEntry kOUT_SMXFOR[] = {{1, 10237}, {2, 10238}};
// Value 2 is not listed, so it takes the row's fallback 10214, as does any value above 3 or below
// 0.
constexpr TextEntry kOUT_SMXROT[] = {{0, 10212}, {1, 10213}, {3, 10215}};
constexpr TextEntry kPG_MTWT[] = {{0, 14836}, {1, 14837}, {2, 14838}, {3, 14839}, {4, 14840}, {5, 14841}, {6, 14842}, {7, 14843}, {8, 14844}};
// Value 13 uses 12738 while its neighbours run from 14845 to 14862; value 18 and above give the
// empty text.
constexpr TextEntry kPG_PPCL[] = {{0, 14845}, {1, 14846}, {2, 14847}, {3, 14848}, {4, 14849}, {5, 14850}, {6, 14851}, {7, 14852}, {8, 14853}, {9, 14854}, {10, 14855}, {11, 14856}, {12, 14857}, {13, 12738}, {14, 14859}, {15, 14860}, {16, 14861}, {17, 14862}};
constexpr TextEntry kPG_RANGE[] = {{0, 13802}, {1, 13833}, {2, 13834}, {3, 13835}};
constexpr TextEntry kPG_DUPBF[] = {{0, 12001}, {1, 12002}, {2, 12003}, {3, 12004}, {4, 12005}};
// Value 1 needs no entry because GetValueText returns a fixed name for it first. Values 10 and 11
// share 13031, and every unlisted value, such as 0, 5 or 6, takes the row's fallback 13021.
constexpr TextEntry kDocumentFormat[] = {{2, 13023}, {3, 13024}, {4, 13025}, {7, 13028}, {8, 13029}, {9, 13030}, {10, 13031}, {11, 13031}, {12, 13032}, {13, 13033}};
// Values fall in bands: 0 to 15, then 130 to 180 with gaps. The row's run covers 20 to 119 with
// add -19, so value 20 shows number 1, while 16 to 19, 120 to 129 and 135 to 139 give the empty
// text.
constexpr TextEntry kCL_SIMLT[] = {{0, 13421}, {1, 13424}, {2, 13425}, {3, 13426}, {4, 13427}, {5, 13422}, {6, 13423}, {7, 13428}, {8, 13429}, {9, 13430}, {10, 13431}, {11, 13432}, {12, 13433}, {13, 13434}, {14, 13435}, {15, 13436}, {130, 13758}, {131, 13759}, {132, 13760}, {133, 13761}, {134, 13762}, {140, 12129}, {141, 12130}, {150, 12131}, {151, 12132}, {152, 12133}, {153, 12134}, {154, 12151}, {160, 12152}, {161, 12153}, {162, 12154}, {170, 10049}, {171, 10053}, {172, 10054}, {173, 10055}, {174, 10056}, {175, 15129}, {176, 15130}, {177, 15131}, {178, 13437}, {179, 10174}, {180, 10180}};
// Scanned before kCL_SIMLT: value 11 on any model type of ModelSet{16, 17, 18, 19, 20} gives
// 15079, value 15 changes only on ModelSet{16}, and value 14 has no override at all.
constexpr ModelText kCL_SIMLT_Models[] = {{10, ModelSet{18, 19}, 10172}, {11, ModelSet{16, 17, 18, 19, 20}, 15079}, {12, ModelSet{16, 17, 18, 19, 20}, 10060}, {13, ModelSet{16, 17, 18, 19, 20}, 15078}, {15, ModelSet{16}, 10063}, {130, ModelSet{16, 17, 18, 19, 20}, 10061}, {131, ModelSet{16, 18, 19}, 10062}, {160, ModelSet{16, 18, 19}, 10057}, {161, ModelSet{16, 18, 19}, 10058}, {162, ModelSet{16, 18, 19}, 10059}, {178, ModelSet{17, 18, 19, 20}, 10171}};
// Value 3 is absent; GetValueText_JobInputChannel turns its empty text into a dash.
constexpr TextEntry kJobInputChannel[] = {{0, 12341}, {1, 12342}, {2, 12343}, {4, 12345}, {5, 12346}, {6, 12347}, {7, 12348}, {8, 12349}, {9, 12350}, {10, 12351}, {11, 12352}, {12, 12353}, {13, 12354}};
// Full paper-type names, read by GetValueText_PG_PTYPE instead of through kValueTextTables. Value
// 331 reuses 13293, the id kPG_PTYPE_Short gives to value 0.
constexpr TextEntry kPG_PTYPE[] = {{0, 13261}, {1, 13262}, {2, 13263}, {3, 13264}, {4, 13265}, {5, 13266}, {6, 13267}, {7, 13268}, {8, 13269}, {9, 13270}, {10, 13260}, {11, 13271}, {12, 13272}, {13, 13273}, {14, 13274}, {15, 13275}, {16, 13276}, {17, 13277}, {18, 13278}, {19, 13289}, {20, 13279}, {21, 13280}, {22, 13281}, {23, 13282}, {24, 13283}, {25, 13284}, {26, 13285}, {27, 13286}, {28, 13287}, {29, 13288}, {30, 13290}, {31, 13291}, {32, 13292}, {33, 13737}, {34, 13806}, {35, 13739}, {36, 13740}, {37, 14888}, {38, 13742}, {39, 13743}, {40, 13744}, {41, 14889}, {42, 13746}, {43, 13815}, {200, 13748}, {201, 13749}, {202, 13750}, {203, 13751}, {204, 13752}, {250, 14251}, {251, 14252}, {252, 14253}, {253, 14254}, {254, 14255}, {255, 14256}, {256, 14257}, {257, 14258}, {258, 14259}, {259, 14260}, {260, 14261}, {261, 14262}, {270, 14833}, {271, 14834}, {272, 14835}, {280, 12728}, {281, 12729}, {282, 12730}, {283, 12731}, {284, 12732}, {285, 12733}, {286, 12734}, {287, 12735}, {288, 12736}, {289, 12737}, {290, 12749}, {291, 12750}, {292, 12751}, {293, 12752}, {294, 12753}, {295, 12754}, {296, 12755}, {297, 12756}, {298, 12757}, {299, 12758}, {300, 12759}, {301, 12760}, {302, 12761}, {303, 12762}, {304, 12763}, {305, 12764}, {306, 12765}, {307, 12766}, {310, 15198}, {311, 15199}, {312, 15200}, {313, 15174}, {314, 15175}, {315, 15176}, {316, 15177}, {317, 15178}, {318, 15179}, {319, 15180}, {320, 15181}, {321, 15184}, {322, 15185}, {323, 15186}, {324, 15187}, {325, 15188}, {326, 15189}, {327, 15190}, {328, 15191}, {329, 15192}, {330, 15193}, {331, 13293}, {332, 10115}, {333, 13303}, {334, 13304}, {335, 13305}, {336, 13330}, {337, 13331}, {338, 13332}, {339, 13333}, {340, 13334}, {341, 13335}, {342, 13336}};
// Short names, tried first when the short form is asked for; a value missing here, such as 3,
// falls back to its full name. Values 290 to 295, 296 to 301 and 302 to 307 each repeat the same
// six ids that kPG_PTYPE gives to 280 to 285.
constexpr TextEntry kPG_PTYPE_Short[] = {{0, 13293}, {1, 13294}, {2, 13301}, {33, 13805}, {35, 13807}, {36, 13808}, {38, 13810}, {39, 13811}, {40, 13812}, {42, 13814}, {200, 13816}, {201, 13817}, {202, 13818}, {203, 13819}, {204, 13820}, {290, 12728}, {291, 12729}, {292, 12730}, {293, 12731}, {294, 12732}, {295, 12733}, {296, 12728}, {297, 12729}, {298, 12730}, {299, 12731}, {300, 12732}, {301, 12733}, {302, 12728}, {303, 12729}, {304, 12730}, {305, 12731}, {306, 12732}, {307, 12733}};

// One row per ValueTextId in enumeration order, because GetValueTextTable indexes this array by
// the enumerator; the static_assert below rejects a missing, extra or misplaced row. A row with an
// empty entry list and a 0 to 99 run with add 1 names value 0 as number 1 and value 99 as number
// 100. The OUT_CPRP row runs over the whole int32 range with add 0, so every value of that member
// is formatted as its own number.
constexpr ValueTextTable kValueTextTables[] = {
    {V::OnOff, kOnOff, {}, kNoNumbers, 0},
    {V::CL_CMODE, kCL_CMODE, kCL_CMODE_Models, kNoNumbers, 0},
    {V::CL_PMODE, kCL_PMODE, kCL_PMODE_Models, kNoNumbers, 0},
    {V::OT_IMGS, kOT_IMGS, kOT_IMGS_Models, kNoNumbers, 0},
    {V::CL_RGBMD, kCL_RGBMD, {}, {11, 110, -10, IDS_NUMBERED_CL_RGBMD, {}}, 0},
    {V::CL_OUTPF, kCL_OUTPF, {}, {1, 100, 0, IDS_NUMBERED_CL_OUTPF, {}}, 0},
    {V::CL_ADUSR, kCL_ADUSR, {}, {1, 100, 0, IDS_NUMBERED_CL_ADUSR, {}}, 0},
    {V::CL_TCFI, kCL_TCFI, {}, {1, 100, 0, IDS_NUMBERED_CL_TCFI, {}}, 0},
    {V::CL_PRPR, {}, {}, {0, 99, 1, IDS_NUMBERED_CL_PRPR, {}}, 0},
    {V::CL_RIPR, {}, {}, {0, 99, 1, IDS_NUMBERED_CL_RIPR, {}}, 0},
    {V::CL_CIPR, {}, {}, {0, 99, 1, IDS_NUMBERED_CL_CIPR, {}}, 0},
    {V::PR_PPRF, {}, {}, {0, 99, 1, IDS_NUMBERED_PR_PPRF, {}}, 0},
    {V::OT_IMGC, kOT_IMGC, {}, {1, 100, 0, IDS_NUMBERED_OT_IMGC, {}}, 0},
    {V::BS_RIPMODE, kBS_RIPMODE, {}, kNoNumbers, 0},
    {V::CL_WHITE, kCL_WHITE, {}, kNoNumbers, 0},
    {V::CL_GAMMA, kCL_GAMMA, {}, kNoNumbers, 0},
    {V::CL_OUTIT, kCL_OUTIT, {}, kNoNumbers, 0},
    {V::OUT_FACE, kOUT_FACE, {}, kNoNumbers, 0},
    {V::OUT_BOTH, kOUT_BOTH, {}, kNoNumbers, 0},
    {V::OUT_OFST, kOUT_OFST, {}, kNoNumbers, 0},
    {V::OUT_TRAY, kOUT_TRAY, {}, kNoNumbers, 0},
    {V::OUT_FRST, kOUT_FRST, {}, kNoNumbers, 0},
    {V::OUT_STPL, kOUT_STPL, {}, kNoNumbers, 0},
    {V::SP_SPOPT, kSP_SPOPT, {}, kNoNumbers, 0},
    {V::SP_PRFLT, kSP_PRFLT, {}, kNoNumbers, 0},
    {V::OT_COMPO, kOT_COMPO, {}, kNoNumbers, 0},
    {V::GR_DIRCT, kGR_DIRCT, {}, kNoNumbers, 0},
    {V::GR_PTITL, kGR_PTITL, {}, kNoNumbers, 0},
    {V::OUT_BKLB, kOUT_BKLB, {}, kNoNumbers, 0},
    {V::OUT_BKLE, kOUT_BKLE, {}, kNoNumbers, 13627},
    {V::SP_VARIA, kSP_VARIA, {}, kNoNumbers, 0},
    {V::SP_MEMOT, kSP_MEMOT, {}, kNoNumbers, 0},
    {V::OT_HAIRW, kOT_HAIRW, {}, kNoNumbers, 0},
    {V::OT_OVPRW, kOT_OVPRW, {}, kNoNumbers, 0},
    {V::OUT_BKLS, kOUT_BKLS, {}, kNoNumbers, 0},
    {V::OUT_PNCH, kOUT_PNCH, {}, kNoNumbers, 0},
    {V::OUT_FOLD, kOUT_FOLD, {}, kNoNumbers, 0},
    {V::OT_BRIGT, kOT_BRIGT, {}, kNoNumbers, 0},
    {V::OT_SHRPN, kOT_SHRPN, {}, kNoNumbers, 0},
    {V::OT_SHRPNA, kOT_SHRPNA, {}, kNoNumbers, 0},
    {V::OT_GLSCTRL, kOT_GLSCTRL, {}, kNoNumbers, 0},
    {V::OT_SPOTW, kOT_SPOTW, {}, kNoNumbers, 0},
    {V::OUT_BKLA, kOUT_BKLA, {}, kNoNumbers, 0},
    {V::OUT_BKLF, kOUT_BKLF, {}, kNoNumbers, 0},
    {V::CL_ILCL, kCL_ILCL, {}, kNoNumbers, 0},
    {V::CL_TOTO, kCL_TOTO, {}, kNoNumbers, 0},
    {V::CL_RICR, kCL_RICR, {}, kNoNumbers, 0},
    {V::CL_CICR, kCL_CICR, {}, kNoNumbers, 0},
    {V::CL_RIKS, kCL_RIKS, {}, kNoNumbers, 0},
    {V::CL_SHRP, kCL_SHRP, {}, kNoNumbers, 0},
    {V::CL_BRGT, kCL_BRGT, {}, kNoNumbers, 0},
    {V::CL_VIVD, kCL_VIVD, {}, kNoNumbers, 0},
    {V::CL_CNTR, kCL_CNTR, {}, kNoNumbers, 0},
    {V::OUT_SPOS, kOUT_SPOS, {}, kNoNumbers, 0},
    {V::MEMO_CLR, kMEMO_CLR, {}, kNoNumbers, 0},
    {V::OUT_WTOR, kOUT_WTOR, {}, kNoNumbers, 0},
    {V::OUT_WTPO, kOUT_WTPO, {}, kNoNumbers, 0},
    {V::SP_SAVEFT, kSP_SAVEFT, {}, kNoNumbers, 0},
    {V::OT_IMGQ, kOT_IMGQ, {}, kNoNumbers, 0},
    {V::OT_TXTQ, kOT_TXTQ, {}, kNoNumbers, 0},
    {V::OT_SCPE, kOT_SCPE, {}, kNoNumbers, 0},
    {V::NR_TEMPL, {}, {}, {0, 99, 1, IDS_NUMBERED_NR_TEMPL, {}}, 0},
    {V::ExtraSettingFile, {}, {}, {0, 99, 1, IDS_NUMBERED_EXTRA_SETTING_FILE, {}}, 0},
    {V::OUT_IMPGS, {}, {}, {0, 99, 1, IDS_NUMBERED_OUT_IMPGS, {}}, 0},
    {V::OUT_IDXSTF, {}, {}, {1, 100, 0, IDS_NUMBERED_OUT_IDXSTF, {}}, 0},
    {V::CL_RPCL, kCL_RPCL, {}, {1, 100, 0, IDS_NUMBERED_SETTING_FILE, {}}, 0},
    {V::OUT_PBSTF, kOUT_PBSTF, {}, {1, 100, 0, IDS_NUMBERED_OUT_PBSTF, {}}, 0},
    {V::CL_SCCPRF, kCL_SCCPRF, {}, {2, 101, -1, IDS_NUMBERED_SETTING_FILE, {}}, 0},
    {V::OT_ATRPRS, kOT_ATRPRS, kOT_ATRPRS_Models, {1, 100, 0, IDS_NUMBERED_SETTING_FILE, ModelSet{17}}, 0},
    {V::OUT_IMTE, {}, {}, {1, 500, 0, IDS_NUMBERED_OUT_IMTE, {}}, 0},
    {V::OUT_CPRP, {}, {}, {INT32_MIN, INT32_MAX, 0, IDS_NUMBERED_OUT_CPRP, {}}, 0},
    {V::PP_MFROMN, kPP_MFROMN, {}, kNoNumbers, 0},
    {V::NR_CFCONT, kNR_CFCONT, {}, kNoNumbers, 0},
    {V::NR_CFBINA, kNR_CFBINA, {}, kNoNumbers, 0},
    {V::OT_PSOP, kOT_PSOP, {}, kNoNumbers, 0},
    {V::OUT_PGSR, kOUT_PGSR, {}, kNoNumbers, 0},
    {V::PG_FITTN, kPG_FITTN, {}, kNoNumbers, 0},
    {V::DOCOR_TAG, kDOCOR_TAG, {}, kNoNumbers, 0},
    {V::OT_IMGEH, kOT_IMGEH, {}, kNoNumbers, 0},
    {V::CL_SCCINT, kCL_SCCINT, {}, kNoNumbers, 0},
    {V::OUT_BKLT, kOUT_BKLT, {}, kNoNumbers, 0},
    {V::OUT_PNCHL, kOUT_PNCHL, {}, kNoNumbers, 0},
    {V::OUT_PRPSB, kOUT_PRPSB, {}, kNoNumbers, 0},
    {V::ST_COAT, kST_COAT, {}, kNoNumbers, 0},
    {V::ST_CTTYP, kST_CTTYP, {}, kNoNumbers, 0},
    {V::InsertPosition, kInsertPosition, {}, kNoNumbers, 0},
    {V::BUILD_PFCS_TAG, kBUILD_PFCS_TAG, {}, kNoNumbers, 0},
    {V::ST_PPTYP, kST_PPTYP, {}, kNoNumbers, 0},
    {V::LengthUnit, kLengthUnit, {}, kNoNumbers, 0},
    {V::OUT_IMSR, kOUT_IMSR, {}, kNoNumbers, 0},
    {V::OUT_IMOR, kOUT_IMOR, {}, kNoNumbers, 0},
    {V::PR_PDFP, kPR_PDFP, {}, kNoNumbers, 0},
    {V::PG_RECDV, kPG_RECDV, {}, kNoNumbers, 0},
    {V::CL_TOTO2, kCL_TOTO2, {}, kNoNumbers, 0},
    {V::OUT_DFAS, kOUT_DFAS, {}, kNoNumbers, 0},
    {V::OUT_SQFS, kOUT_SQFS, {}, kNoNumbers, 0},
    {V::PG_MTPRT, kPG_MTPRT, {}, kNoNumbers, 0},
    {V::PG_MTDP, kPG_MTDP, {}, kNoNumbers, 0},
    {V::PR_PDFX, kPR_PDFX, {}, kNoNumbers, 0},
    {V::PR_PDFXD, kPR_PDFXD, {}, kNoNumbers, 0},
    {V::PR_SPPRFLT, kPR_SPPRFLT, {}, kNoNumbers, 0},
    {V::OUT_CPM, kOUT_CPM, {}, kNoNumbers, 0},
    {V::OUT_CPT, kOUT_CPT, {}, kNoNumbers, 0},
    {V::OUT_CPPL, kOUT_CPPL, {}, kNoNumbers, 0},
    {V::OUT_CPEM, kOUT_CPEM, {}, kNoNumbers, 0},
    {V::OUT_CPNO, kOUT_CPNO, {}, kNoNumbers, 0},
    {V::OT_USEICUID, kOT_USEICUID, {}, kNoNumbers, 0},
    {V::OUT_INR, kOUT_INR, {}, kNoNumbers, 0},
    {V::OUT_A4A3SMX, kOUT_A4A3SMX, {}, kNoNumbers, 0},
    {V::OUT_SMXFSZ, kOUT_SMXFSZ, {}, kNoNumbers, 0},
    {V::OUT_SMXFOR, kOUT_SMXFOR, {}, kNoNumbers, 0},
    {V::OUT_SMXROT, kOUT_SMXROT, {}, kNoNumbers, 10214},
    {V::PG_MTWT, kPG_MTWT, {}, kNoNumbers, 0},
    {V::PG_PPCL, kPG_PPCL, {}, kNoNumbers, 0},
    {V::PG_RANGE, kPG_RANGE, {}, kNoNumbers, 0},
    {V::PG_DUPBF, kPG_DUPBF, {}, kNoNumbers, 0},
    {V::DocumentFormat, kDocumentFormat, {}, kNoNumbers, 13021},
    {V::CL_SIMLT, kCL_SIMLT, kCL_SIMLT_Models, {20, 119, -19, IDS_NUMBERED_CL_SIMLT, {}}, 0},
};

// clang-format on

constexpr bool TablesFollowTheEnumeration() {
    // The row count must equal ValueTextId::Count, so adding an enumerator without a row, or a row
    // without an enumerator, fails the build.
    if (std::size(kValueTextTables) != static_cast<std::size_t>(ValueTextId::Count))
        return false;
    // Each row's which must equal its index; otherwise a row out of order would hand one member
    // another member's texts.
    for (std::size_t i = 0; i < std::size(kValueTextTables); ++i)
        if (static_cast<std::size_t>(kValueTextTables[i].which) != i)
            return false;
    return true;
}
// Evaluated at compile time, so a misordered table breaks the build instead of a lookup.
static_assert(TablesFollowTheEnumeration(), "the value-text tables must follow ValueTextId in order");

} // namespace

// Direct indexing with no search; it finds the right row only because the static_assert pins row i
// to enumerator i.
const ValueTextTable& GetValueTextTable(ValueTextId id) {
    return kValueTextTables[static_cast<std::size_t>(id)];
}
// Each of these returns a span over a static array, so the view stays valid for the whole program.
// These lists are read by dedicated functions in ValueTexts.cpp, not by GetValueText.
std::span<const TextEntry> PaperTypeTexts() {
    return kPG_PTYPE;
}
std::span<const TextEntry> PaperTypeShortTexts() {
    return kPG_PTYPE_Short;
}
std::span<const TextEntry> JobInputChannelTexts() {
    return kJobInputChannel;
}

} // namespace catalog::detail
