#pragma once
// The printer model type: which printer family a record, a list of allowed values or a geometry belongs to.
// Types 1 to 20 are known; a function that does not name a type uses its default for it.
//
// What differs between the types is written once: a set of types as a ModelSet (every table that names
// types), and what each type has or does as one row of the traits table (GetModelTraits). No code tests a
// type number itself.
#include <array>
#include <cstdint>
#include <initializer_list>

using PrinterModelT = std::int32_t;

inline constexpr PrinterModelT kMaxModelType = 20;

// A set of model types 1..20. `ModelSet{2, 8}` names types (a type outside 1..20 in a constant table does
// not compile); Every() holds every type, also 0, negative types and those above 20; the empty set holds none.
class ModelSet {
public:
    constexpr ModelSet() = default;
    constexpr ModelSet(std::initializer_list<int> types) {
        for (int t : types) {
            if (t < 1 || t > kMaxModelType)
                throw "a model type is 1..20";
            m_Bits |= std::uint32_t{1} << t;
        }
    }
    static constexpr ModelSet Every() {
        ModelSet set;
        set.m_Bits = kEvery;
        return set;
    }

    constexpr bool Has(PrinterModelT model) const {
        if (m_Bits == kEvery)
            return true;
        return model >= 1 && model <= kMaxModelType && (m_Bits & (std::uint32_t{1} << model)) != 0;
    }
    constexpr bool IsEmpty() const { return m_Bits == 0; }
    constexpr bool IsEvery() const { return m_Bits == kEvery; }
    constexpr bool operator==(const ModelSet&) const = default;

private:
    static constexpr std::uint32_t kEvery = 0xFFFFFFFFu;
    std::uint32_t m_Bits = 0;
};

// How the device reports the state of its consumable units.
enum class ModelUnitsT : std::uint8_t {
    None,              // no unit states
    FourWithoutFaults, // four units (toner 1-4), no fault reports
    Four,              // four units with their faults
    Five,              // four units and a second unit of kind 4, with their faults
    EverySlot,         // every occupied slot of the configuration as it stands
};

// Which ladder of status features the device answers.
enum class ModelStatusFeaturesT : std::uint8_t {
    None,
    Config,  // HasConfigFeature (status and configuration of the type-13 family)
    Status6, // HasStatusFeatureModel6
};

// How a device paper code turns into a PG_PTYPE value.
enum class ModelPaperCodesT : std::uint8_t {
    Table,    // the paper-code table of the type
    Plain,    // every code gives plain paper (0)
    Packed,   // custom papers in the high half, basic types in the low half
    Flagged,  // the film and label ranges carry a flag for their variant
    Variants, // the special range chooses a variant by flags and form
};

// Which paper-weight choices a paper type offers.
enum class ModelPaperWeightsT : std::uint8_t {
    List,       // those of the PG_MTWT list of the type (none when the type has no list)
    ExceptFilm, // always, except on film
    None,       // never
};

// The print margins of a paper size.
enum class ModelMarginsT : std::uint8_t {
    Unchanged, // the base margins as they are, for every size
    Base,      // the base margins as they are (the large sizes aside)
    Zero,      // no margins at all
    Centred,   // a sheet wider than the printable extent centres it
    Sheet,     // the type's own margins, with the 12x18 and SRA3 exceptions
    SheetType1,
    SheetType3, // the type-3 family (3, 5, 9)
};

struct PrinterModelTraits {
    bool bypassTray;      // the device has a bypass tray
    bool longPrinterCode; // printer status codes are shown with their long form
    int specialTrayCode;  // the PG_PTRAY code of the special tray; 0: no special tray (its presence is
                          // read through the type's status features)
    ModelUnitsT units;
    ModelStatusFeaturesT statusFeatures;
    ModelPaperCodesT paperCodes;
    bool trayOverride;    // the tray's override byte names the special feeds
    bool largePaperSizes; // the doubled paper sizes may be offered
    bool customSizeFirst; // an outside setting may put the custom size first
    bool paperWeightList; // PG_MTWT has a list of weights
    ModelPaperWeightsT paperWeights;
    bool paperAttributes; // punched and preprinted paper exist
    ModelMarginsT margins;
};

namespace optionmodel::detail {
using S = ModelStatusFeaturesT;
using U = ModelUnitsT;
using P = ModelPaperCodesT;
using W = ModelPaperWeightsT;
using M = ModelMarginsT;
// Row 0 holds every type outside 1..20.
// clang-format off
inline constexpr std::array<PrinterModelTraits, kMaxModelType + 1> kModelTraits{{
    //bypass long  special units                 status      paper       ovr    large  custF  wList  weights        attr   margins
    {true,  false, 9, U::None,              S::None,    P::Table,    false, true,  false, false, W::List,       false, M::Sheet},      // other
    {true,  false, 9, U::FourWithoutFaults, S::None,    P::Table,    false, true,  false, false, W::List,       false, M::SheetType1}, // 1
    {false, false, 9, U::FourWithoutFaults, S::None,    P::Table,    false, false, false, false, W::List,       false, M::Unchanged},  // 2
    {true,  false, 9, U::FourWithoutFaults, S::None,    P::Table,    false, true,  false, false, W::List,       false, M::SheetType3}, // 3
    {true,  false, 9, U::FourWithoutFaults, S::None,    P::Table,    false, true,  false, false, W::List,       false, M::Base},       // 4
    {true,  false, 9, U::FourWithoutFaults, S::None,    P::Table,    false, true,  false, false, W::List,       false, M::SheetType3}, // 5
    {true,  true,  9, U::Five,              S::Status6, P::Table,    false, true,  false, false, W::List,       false, M::Centred},    // 6
    {true,  false, 9, U::None,              S::None,    P::Plain,    false, true,  false, false, W::List,       false, M::Zero},       // 7
    {false, true,  9, U::Five,              S::None,    P::Packed,   false, true,  false, false, W::List,       false, M::Base},       // 8
    {true,  false, 9, U::FourWithoutFaults, S::None,    P::Table,    false, true,  false, false, W::List,       false, M::SheetType3}, // 9
    {true,  false, 9, U::None,              S::None,    P::Packed,   false, true,  false, false, W::List,       false, M::Base},       // 10
    {true,  false, 9, U::None,              S::None,    P::Packed,   false, true,  false, false, W::List,       false, M::Base},       // 11
    {false, true,  9, U::Four,              S::None,    P::Packed,   false, true,  false, false, W::List,       false, M::Base},       // 12
    {true,  true,  9, U::Five,              S::Config,  P::Flagged,  false, true,  false, true,  W::List,       false, M::Centred},    // 13
    {true,  true,  9, U::Five,              S::Config,  P::Flagged,  false, true,  false, true,  W::List,       false, M::Centred},    // 14
    {false, true,  8, U::EverySlot,         S::None,    P::Variants, true,  true,  true,  false, W::ExceptFilm, true,  M::Centred},    // 15
    {true,  true,  0, U::Four,              S::None,    P::Flagged,  false, true,  false, true,  W::List,       false, M::Centred},    // 16
    {true,  true,  0, U::Four,              S::None,    P::Table,    false, true,  false, true,  W::None,       false, M::Centred},    // 17
    {true,  true,  9, U::Five,              S::None,    P::Flagged,  false, true,  false, true,  W::List,       false, M::Centred},    // 18
    {true,  true,  9, U::None,              S::None,    P::Table,    false, true,  false, true,  W::List,       false, M::Sheet},      // 19
    {true,  true,  9, U::Four,              S::None,    P::Table,    false, true,  false, true,  W::None,       false, M::Sheet},      // 20
}};
// clang-format on
} // namespace optionmodel::detail

// The row of a model type in a table with one row per type: the type itself for 1..20, else 0 (the row of
// every other type). The traits table and the per-type tables of the paper geometry are indexed so.
constexpr int ModelTableRow(PrinterModelT model) {
    return (model >= 1 && model <= kMaxModelType) ? model : 0;
}
inline constexpr int kModelTableRows = kMaxModelType + 1;

// The traits of a model type; every type outside 1..20 has those of row 0.
constexpr const PrinterModelTraits& GetModelTraits(PrinterModelT model) {
    return optionmodel::detail::kModelTraits[ModelTableRow(model)];
}
