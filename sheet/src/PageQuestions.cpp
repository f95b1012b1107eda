// The page base's option questions and prompts: the questions of rules/OptionQuestions.h asked as one
// all-or-nothing set, the operations that ask them for one option, and the value texts of the questions.
#include "sheet/PrintOptionPropPage.h"

#include "catalog/AllowedValues.h"
#include "catalog/ChoiceLists.h"
#include "catalog/ValueTexts.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "platform/ui/App.h"
#include "resources/StringIds.h"

#include <stdexcept>
#include <vector>

int CPrintOptionPropPage::AskWarning(unsigned messageId, std::initializer_list<std::string> inserts) {
    return AskWarning(messageId, std::vector<std::string>(inserts));
}

int CPrintOptionPropPage::AskWarning(unsigned messageId, const std::vector<std::string>& inserts) {
    std::string text = platform::LoadResString(messageId);
    if (inserts.size() == 1)
        text = platform::FormatPrintf(text, {inserts[0]});
    else if (inserts.size() == 2)
        text = platform::FormatPrintf(text, {inserts[0], inserts[1]});
    return platform::ui::AppMessageBox(text, MB_ICONWARNING | MB_OKCANCEL) == IDOK ? 1 : 0;
}

namespace {
// The entry of a list at a position; the framework's invalid-argument error when the list lacks it.
const std::string& EntryAt(const catalog::StringList& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size()))
        throw std::invalid_argument("choice list position");
    return list[static_cast<std::size_t>(index)];
}
} // namespace

std::string CPrintOptionPropPage::GetRgbCorrectionText(int value) {
    catalog::StringList list;
    FillChoiceList_CL_RGBMD(&list, GetPrinterModel());
    return EntryAt(list, GetChoiceIndex(key::CL_RGBMD, value));
}

int CPrintOptionPropPage::GetPhotoCorrectionIndex(int value, int* found) {
    OptionValueList values;
    GetAllowedValues_CL_RGBMD_PhotoCorrection(values);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] == value) {
            if (found != nullptr)
                *found = 1;
            return static_cast<int>(i);
        }
    }
    if (found != nullptr)
        *found = 0;
    return 0;
}

// A question's value texts: the list's entry, or (for a value the list lacks, where the question would end
// in an error out of a control's handler) the value's own display text.
std::string CPrintOptionPropPage::QuestionValueText(OptionKey key, int value) {
    const PrinterModelT model = GetPrinterModel();
    if (key == key::CL_CMODE) {
        catalog::StringList names;
        FilterAllowedNames(&names);
        const int index = GetFilteredColourModeIndex(value);
        return index < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(index)]
                                                      : GetValueText_CL_CMODE(value, model);
    }
    if (key == key::CL_PMODE) {
        catalog::StringList names;
        FillChoiceList_CL_PMODE(&names, model);
        const int index = GetChoiceIndex(key::CL_PMODE, value);
        return index < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(index)]
                                                      : GetValueText_CL_PMODE(value, model);
    }
    if (key == key::CL_RGBMD) {
        try {
            return GetRgbCorrectionText(value);
        } catch (const std::invalid_argument&) {
            return GetValueText_CL_RGBMD(value, model);
        }
    }
    return std::to_string(value);
}

int CPrintOptionPropPage::AskOptionQuestions(OptionKey key, int value) {
    if (m_Record == nullptr)
        return 1;
    const std::vector<rules::OptionQuestion> questions = rules::OptionQuestionsFor(key, value, *m_Record);
    if (questions.empty())
        return 1;
    for (const rules::OptionQuestion& question : questions) {
        std::vector<std::string> inserts;
        for (std::size_t i = 0; i < question.inserts.size(); ++i)
            if (!question.inserts[i].empty())
                inserts.push_back(
                    QuestionValueText(optionmodel::ReadOptionKey(question.inserts[i]), question.insertValues[i]));
        if (!AskWarning(question.messageId, inserts))
            return 0; // nothing of the questions before is taken either
    }
    rules::ApplyOptionQuestions(*m_Record, questions);
    std::vector<OptionKey> changed;
    bool colourModeChanged = false;
    for (const rules::OptionQuestion& question : questions)
        for (const rules::OptionChange& change : question.changes)
            if (!change.key.empty()) {
                changed.push_back(optionmodel::ReadOptionKey(change.key));
                if (change.key == key::CL_CMODE && Sheet() != nullptr) {
                    colourModeChanged = colourModeChanged || Sheet()->m_ColourMode != change.value;
                    Sheet()->m_ColourMode = change.value;
                }
            }
    // An agreed question may change the sheet's colour mode (the APPE questions of the RIP kind do): the
    // image settings follow it as they follow a colour-mode row.
    if (colourModeChanged) {
        UpdateImageSettingsText();
        changed.push_back(key::OT_IMGS);
    }
    ReloadBindingsOf(changed);
    return 1;
}

int CPrintOptionPropPage::CheckColourModeVsApPE(int colourMode) {
    return AskOptionQuestions(key::CL_CMODE, colourMode);
}

int CPrintOptionPropPage::CheckPrinterModeVsApPE(int printerMode) {
    return AskOptionQuestions(key::CL_PMODE, printerMode);
}

int CPrintOptionPropPage::CheckRgbCorrectionVsApPE(int rgbCorrection) {
    return AskOptionQuestions(key::CL_RGBMD, rgbCorrection);
}

int CPrintOptionPropPage::CheckNoiseReductionVsApPE(int noiseReduction) {
    return AskOptionQuestions(key::OUT_INR, noiseReduction);
}

int CPrintOptionPropPage::CheckApPEConflicts(int ripType) {
    return AskOptionQuestions(key::BS_RIPMODE, ripType);
}

int CPrintOptionPropPage::CheckAuthenticationVsForm(int formPrinting) {
    return AskOptionQuestions(key::SP_VARIA, formPrinting);
}

int CPrintOptionPropPage::CheckFormVsAuthentication(int authenticationOn) {
    return AskOptionQuestions(key::OT_USEICC, authenticationOn);
}

int CPrintOptionPropPage::CheckSpotColourSettings() {
    static constexpr OptionKey kOthers[] = {key::CL_SPOTM};
    return RunConflictChain(key::CL_SCNU, kOthers);
}
