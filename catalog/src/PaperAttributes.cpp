/*
 * Answers, for a paper type on a printer model, whether weight, colour, punched and preprinted
 * choices apply, and whether an option record's current value for a key is in that key's allowed
 * list. Weights and the two attributes are decided by the model's traits and two local groups of
 * paper type codes. Colours, and weights on models of the List kind, are decided by building the
 * allowed-value list and checking whether it is empty. Every function returns 1 for yes and 0 for
 * no.
 */
#include "catalog/PaperAttributes.h"

#include "catalog/AllowedValues.h"

#include <cstring>

namespace {

// OHP film, its two interleaf kinds and film carry no weight or attributes on type 15.
bool IsFilmPaperType(std::int32_t paperType) {
    return paperType == 3 || paperType == 4 || paperType == 5 || paperType == 286;
}
bool IsPostcardPaperType(std::int32_t paperType) {
    return paperType >= 287 && paperType <= 289;
}

} // namespace

int IsOptionValueAllowed(const ddb::CPrintOption* option, const char* key, PrinterModelT model,
                         int colourMode) {
    // A missing key, a missing option or a key not handled below counts as allowed (1), so only
    // the five known keys can ever be rejected.
    if (key == nullptr || *key == '\0' || option == nullptr)
        return 1;
    const ddb::PrintOptionRecord& record = option->m_Record;
    OptionValueList allowed;
    std::int32_t value = 0;
    if (std::strcmp(key, "CL_PMODE") == 0) {
        value = record.CL_PMODE;
        GetAllowedValues_CL_PMODE(allowed, model);
    } else if (std::strcmp(key, "CL_RGBMD") == 0) {
        value = record.CL_RGBMD;
        GetAllowedValues_CL_RGBMD(allowed, model, 0);
    } else if (std::strcmp(key, "CL_SIMLT") == 0) {
        value = record.CL_SIMLT;
        GetAllowedValues_CL_SIMLT(allowed, model, 0);
    } else if (std::strcmp(key, "PG_PTYPE") == 0) {
        value = record.PG_PTYPE;
        GetAllowedValues_PG_PTYPE(allowed, model);
    } else if (std::strcmp(key, "OT_IMGS") == 0) {
        value = record.OT_IMGS;
        GetAllowedValues_OT_IMGS(allowed, model, colourMode);
    } else {
        return 1;
    }
    // The record's value is checked against the list built for this model; for OT_IMGS the list
    // also depends on colourMode.
    return IsValueInList(value, allowed);
}

int HasPaperWeightChoices(std::int32_t paperType, PrinterModelT model) {
    // Models whose traits fix the answer return at once; only the List kind falls through to build
    // the weight list for this paper type.
    switch (GetModelTraits(model).paperWeights) {
        case ModelPaperWeightsT::ExceptFilm:
            return IsFilmPaperType(paperType) ? 0 : 1;
        case ModelPaperWeightsT::None:
            return 0;
        case ModelPaperWeightsT::List:
            break;
    }
    OptionValueList weights;
    GetAllowedValues_PG_MTWT(weights, model, paperType, nullptr);
    return weights.empty() ? 0 : 1;
}

int HasPaperColorChoices(std::int32_t paperType, PrinterModelT model) {
    OptionValueList colours;
    GetAllowedValues_PG_PPCL(colours, model, paperType);
    return colours.empty() ? 0 : 1;
}

int HasPunchedPaperAttribute(std::int32_t paperType, PrinterModelT model) {
    // Punched holes are offered only when the model has paper attributes and the type is neither
    // film nor postcard; preprinted excludes only film.
    return (GetModelTraits(model).paperAttributes && !IsFilmPaperType(paperType) &&
            !IsPostcardPaperType(paperType))
               ? 1
               : 0;
}

int HasPreprintedPaperAttribute(std::int32_t paperType, PrinterModelT model) {
    return (GetModelTraits(model).paperAttributes && !IsFilmPaperType(paperType)) ? 1 : 0;
}
