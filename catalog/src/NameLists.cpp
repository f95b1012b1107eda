#include "catalog/NameLists.h"

#include "optionmodel/PrinterInfoFile.h"
#include "platform/CodePage.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <span>

namespace catalog {

namespace {

// Scan limits and buffers: K = 1,024 and V = 1,035 in 1,040-byte buffers for the name lists; K = 259 and
// V = 270 in 272-byte buffers for the value collections.
constexpr std::size_t kNameBufferSize = 1040;
constexpr std::size_t kValueBufferSize = 272;
static_assert(CPrinterInfoFile::NameListValueLimit < static_cast<int>(kNameBufferSize));
static_assert(CPrinterInfoFile::ValueValueLimit < static_cast<int>(kValueBufferSize));

// Placeholders when the file cannot be loaded: "登録済みウォーターマーク%d" 1-100 and "フォーム%d" 1-500.
constexpr unsigned kWatermarkPlaceholderId = IDS_WATERMARK_PLACEHOLDER;
constexpr int kWatermarkPlaceholderCount = 100;
constexpr unsigned kFormPlaceholderId = IDS_FORM_PLACEHOLDER;
constexpr int kFormPlaceholderCount = 500;

// Walks the entries of the loaded file from its start. For every key, wantsValue(key) decides whether the
// entry's value is read; then takeValue(value) receives it. (The reader passes over a key longer than the key
// limit together with the rest of its line, so the tail of a long key never counts as a key of its own.)
template <std::size_t BufferSize, class WantsValueT, class TakeValueT>
void ScanEntries(CPrinterInfoFile& reader, int keyLimit, int valueLimit, WantsValueT&& wantsValue,
                 TakeValueT&& takeValue) {
    std::array<char, BufferSize> key{};
    std::array<char, BufferSize> value{};
    reader.Rewind();
    for (;;) {
        const int length = reader.ReadKey(std::span<char>(key.data(), static_cast<std::size_t>(keyLimit)));
        if (length < 0)
            break;
        if (length == 0 || !wantsValue(std::string_view(key.data(), static_cast<std::size_t>(length))))
            continue;
        const int kept =
            reader.ReadValue(std::span<char>(value.data(), static_cast<std::size_t>(valueLimit)));
        takeValue(std::string_view(value.data(), static_cast<std::size_t>(std::max(kept, 0))));
    }
}

// The number n of an entry key formed from an entry-key pattern ("Profile%d" and its like: a literal prefix
// of letters and underscores, then the number). The number starts at the first blank, sign or digit and is
// read as the pattern's scan reads it (blanks and one sign, then digits); a number beyond the 32-bit range is
// clamped. Besides the number, the position and length of its text in the key.
struct EntryNumber {
    long long value;
    std::size_t start;
    std::size_t length;
};
std::optional<EntryNumber> ParseEntryNumber(std::string_view key) {
    const std::size_t start = key.find_first_of(" \t\n\v\f\r+-0123456789");
    if (start == std::string_view::npos)
        return std::nullopt;
    std::size_t i = start;
    while (i < key.size() && (key[i] == ' ' || (key[i] >= '\t' && key[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < key.size() && (key[i] == '+' || key[i] == '-'))
        negative = key[i++] == '-';
    const std::size_t digits = i;
    long long n = 0;
    for (; i < key.size() && key[i] >= '0' && key[i] <= '9'; ++i)
        n = std::min<long long>(n * 10 + (key[i] - '0'), std::numeric_limits<std::int32_t>::max() + 1LL);
    if (i == digits)
        return std::nullopt;
    n = negative ? -n : n;
    n = std::clamp<long long>(n, std::numeric_limits<std::int32_t>::min(),
                              std::numeric_limits<std::int32_t>::max());
    return EntryNumber{n, start, i - start};
}

// The positional list: element k - 1 holds the name of the value numbered k. Numbers without an entry keep
// the reader's placeholder of that number, formed from the key of an entry that was found by putting the
// missing number in place of its own.
class PositionalNames {
public:
    void Place(const EntryNumber& number, std::string_view entryKey, std::string name) {
        if (number.value < 1 || number.value > kMaxInfoFileEntryNumber)
            return;
        m_Names.try_emplace(static_cast<int>(number.value), std::move(name));
        if (m_KeyModel.empty()) {
            m_KeyModel.assign(entryKey);
            m_NumberStart = number.start;
            m_NumberLength = number.length;
        }
    }

    void AppendTo(StringList& list, CPrinterInfoFile& reader, std::string_view optionKey) const {
        if (m_Names.empty())
            return;
        const int last = m_Names.rbegin()->first;
        for (int k = 1; k <= last; ++k) {
            const auto found = m_Names.find(k);
            list.push_back(found != m_Names.end() ? found->second : Placeholder(reader, optionKey, k));
        }
    }

private:
    std::string Placeholder(CPrinterInfoFile& reader, std::string_view optionKey, int number) const {
        std::string key = m_KeyModel;
        key.replace(m_NumberStart, m_NumberLength, std::to_string(number));
        return reader.GetListEntryName(optionKey, key) != 0 ? key : std::string();
    }

    std::map<int, std::string> m_Names;
    std::string m_KeyModel;
    std::size_t m_NumberStart = 0;
    std::size_t m_NumberLength = 0;
};

int ApplyNames(CPrinterInfoFile* reader, CNameListComboBox* combo, std::string_view optionKey,
               StringList* list, std::optional<bool> prefixForm) {
    if (reader == nullptr || (combo == nullptr && list == nullptr))
        return 0;
    const int selection = combo != nullptr ? combo->GetCurSel() : -1;
    PositionalNames names;
    int applied = 0;
    // State carried from the key of an entry to its value.
    int comboIndex = -1;
    std::optional<EntryNumber> number;
    std::string entryKey;
    ScanEntries<kNameBufferSize>(
        *reader, CPrinterInfoFile::NameListKeyLimit, CPrinterInfoFile::NameListValueLimit,
        [&](std::string_view key) {
            entryKey.assign(key);
            std::string placeholder(key);
            if (reader->GetListEntryName(optionKey, placeholder) == 0)
                return false;
            number = ParseEntryNumber(entryKey);
            comboIndex = combo != nullptr ? combo->FindStringExact(placeholder) : -1;
            return combo == nullptr || comboIndex >= 0;
        },
        [&](std::string_view serverName) {
            const long long n = number ? number->value : 0;
            std::string name = prefixForm
                                   ? FormatNumberedServerName(serverName, static_cast<int>(n), *prefixForm)
                                   : std::string(serverName);
            if (combo != nullptr) {
                combo->DeleteString(comboIndex);
                combo->InsertString(comboIndex, name);
            }
            if (list != nullptr && number)
                names.Place(*number, entryKey, std::move(name));
            ++applied;
        });
    if (list != nullptr)
        names.AppendTo(*list, *reader, optionKey);
    if (combo != nullptr)
        combo->SetCurSel(selection);
    return applied;
}

struct NameListRow {
    std::string_view optionKey;
    int colourMode; // set on the reader before the row; -1 keeps the reader's initial mode
    void (CServerNameListTarget::*hand)(const StringList*);
};

using T = CServerNameListTarget;
constexpr std::array<NameListRow, 21> kNameListRows{{
    {"CL_SIMLT", -1, &T::SetValueList_CL_SIMLT},   {"CL_ADUSRI", -1, &T::SetValueList_CL_ADUSRI},
    {"CL_TCFI", -1, &T::SetValueList_CL_TCFI},     {"CL_RGBMD", -1, &T::SetValueList_CL_RGBMD},
    {"CL_OUTPF", -1, &T::SetValueList_CL_OUTPF},   {"SP_FMNUM", -1, &T::SetValueList_SP_FMNUM},
    {"OUT_WTNO", -1, &T::SetValueList_OUT_WTNO},   {"OT_IMGC", -1, &T::SetValueList_OT_IMGC},
    {"CL_RIPR", -1, &T::SetValueList_CL_RIPR},     {"CL_CIPR", -1, &T::SetValueList_CL_CIPR},
    {"CL_PRPR", -1, &T::SetValueList_CL_PRPR},     {"NR_TEMPL", -1, &T::SetValueList_NR_TEMPL},
    {"OT_ATRPRS", -1, &T::SetValueList_OT_ATRPRS}, {"OUT_IMTE", -1, &T::SetValueList_OUT_IMTE},
    {"OUT_IMPGS", -1, &T::SetValueList_OUT_IMPGS}, {"PR_PPRF", -1, &T::SetValueList_PR_PPRF},
    {"OUT_PGST", -1, &T::SetValueList_OUT_PGST},   {"OUT_IDXSTF", -1, &T::SetValueList_OUT_IDXSTF},
    {"CL_RPCL", -1, &T::SetValueList_CL_RPCL},     {"CL_SCCPRF", 1, &T::SetValueList_CL_SCCPRF1},
    {"CL_SCCPRF", 3, &T::SetValueList_CL_SCCPRF3},
}};

void FillPlaceholders(StringList& list, unsigned formatId, int count) {
    const std::string format = platform::LoadResString(formatId);
    for (int n = 1; n <= count; ++n)
        list.push_back(platform::FormatPrintf(format, {n}));
}

} // namespace

std::string FormatNumberedServerName(std::string_view name, int number, bool prefixForm) {
    const std::string digits = std::to_string(number);
    const std::size_t room = kMaxNumberedNameBytes - (digits.size() + (prefixForm ? 1 : 3));
    const std::string_view kept = name.substr(0, platform::FitBytes(name, room));
    return prefixForm ? digits + "-" + std::string(kept) : std::string(kept) + " (" + digits + ")";
}

} // namespace catalog

int ApplyInfoFileNamesToComboNumbered(CPrinterInfoFile* reader, catalog::CNameListComboBox* combo,
                                      std::string_view optionKey, catalog::StringList* list,
                                      bool prefixForm) {
    return catalog::ApplyNames(reader, combo, optionKey, list, prefixForm);
}

int ApplyInfoFileNamesToCombo(CPrinterInfoFile* reader, catalog::CNameListComboBox* combo,
                              std::string_view optionKey, catalog::StringList* list) {
    return catalog::ApplyNames(reader, combo, optionKey, list, std::nullopt);
}

int CollectInfoFileValuesByKeyPair(CPrinterInfoFile* reader, std::string_view optionKey,
                                   std::string_view trayKind, catalog::StringList* list) {
    if (reader == nullptr || list == nullptr)
        return 0;
    int appended = 0;
    catalog::ScanEntries<catalog::kValueBufferSize>(
        *reader, CPrinterInfoFile::ValueKeyLimit, CPrinterInfoFile::ValueValueLimit,
        [&](std::string_view entryKey) {
            return reader->IsInstalledOptionKey(optionKey, trayKind, entryKey) != 0;
        },
        [&](std::string_view value) {
            list->emplace_back(value);
            ++appended;
        });
    return appended;
}

bool CollectInfoFileValues(CPrinterInfoFile* reader, std::string_view key, catalog::StringList* list) {
    if (reader == nullptr || list == nullptr)
        return false;
    bool appended = false;
    catalog::ScanEntries<catalog::kValueBufferSize>(
        *reader, CPrinterInfoFile::ValueKeyLimit, CPrinterInfoFile::ValueValueLimit,
        [&](std::string_view entryKey) { return reader->IsSameText(key, entryKey); },
        [&](std::string_view value) {
            list->emplace_back(value);
            appended = true;
        });
    return appended;
}

void LoadInfoFileNameLists(catalog::CServerNameListTarget* target, const std::string& path) {
    if (target == nullptr)
        return;
    catalog::StringList list;
    CPrinterInfoFile reader;
    if (reader.Load(path) == 0) {
        catalog::FillPlaceholders(list, catalog::kWatermarkPlaceholderId,
                                  catalog::kWatermarkPlaceholderCount);
        target->SetValueList_OUT_WTNO(&list);
        list.clear();
        catalog::FillPlaceholders(list, catalog::kFormPlaceholderId, catalog::kFormPlaceholderCount);
        target->SetValueList_SP_FMNUM(&list);
        return;
    }
    for (const catalog::NameListRow& row : catalog::kNameListRows) {
        list.clear();
        if (row.colourMode != -1)
            reader.m_ColorMode = row.colourMode;
        ApplyInfoFileNamesToComboNumbered(&reader, nullptr, row.optionKey, &list, true);
        (target->*row.hand)(&list);
    }
    reader.Clear();
}
