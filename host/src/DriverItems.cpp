#include "host/DriverItems.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr driverkit::HResult kE_INVALIDARG = static_cast<driverkit::HResult>(0x80070057u);

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// "*Keyword Option/Text: ..." -> keyword, option, text.
bool SplitOptionLine(std::string_view line, std::string_view& keyword, std::string_view& option,
                     std::string_view& text) {
    if (line.size() < 2 || line[0] != '*')
        return false;
    const std::size_t colon = line.find(':');
    const std::size_t space = line.find(' ');
    if (colon == std::string_view::npos || space == std::string_view::npos || space > colon)
        return false;
    keyword = line.substr(1, space - 1);
    std::string_view choice = Trim(line.substr(space + 1, colon - space - 1));
    const std::size_t slash = choice.find('/');
    option = slash == std::string_view::npos ? choice : choice.substr(0, slash);
    text = slash == std::string_view::npos ? choice : choice.substr(slash + 1);
    return !keyword.empty() && !option.empty();
}

// The standard document settings of the driver, in the order its tree shows them.
struct StandardItemRow {
    std::uint8_t DMPubID;
    const char* Name;
    std::uint8_t Type;
    std::uint16_t Options;
    std::int32_t Selection;
};
constexpr StandardItemRow kStandardItems[] = {
    {DMPUB_ORIENTATION, "Orientation", TVOT_LISTBOX, 2, 0},
    {DMPUB_SCALE, "Scaling", TVOT_UDARROW, 2, 100},
    {DMPUB_COPIES_COLLATE, "Copy Count", TVOT_UDARROW, 2, 1},
    {DMPUB_DEFSOURCE, "Paper Source", TVOT_LISTBOX, 5, 0},
    {DMPUB_PRINTQUALITY, "Print Quality", TVOT_LISTBOX, 2, 0},
    {DMPUB_COLOR, "Color", TVOT_2STATES, 2, 1},
    {DMPUB_DUPLEX, "Duplex", TVOT_LISTBOX, 3, 0},
    {DMPUB_TTOPTION, "TrueType Font", TVOT_LISTBOX, 2, 0},
    {DMPUB_FORMNAME, "Paper Size", TVOT_LISTBOX, 10, 0},
    {DMPUB_ICMMETHOD, "ICM Method", TVOT_LISTBOX, 4, 0},
    {DMPUB_ICMINTENT, "ICM Intent", TVOT_LISTBOX, 4, 0},
    {DMPUB_MEDIATYPE, "Media", TVOT_LISTBOX, 5, 0},
    {DMPUB_NUP, "Pages per Sheet", TVOT_LISTBOX, 6, 0},
    {DMPUB_PAGEORDER, "Page Order", TVOT_LISTBOX, 2, 0},
};

} // namespace

std::vector<PpdFeature> ReadPpdFeatures(std::string_view text) {
    std::vector<PpdFeature> features;
    PpdFeature* open = nullptr;
    std::string defaultName;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.size() > kPpdMaxLine)
            continue;
        line = Trim(line);
        if (line.starts_with("*OpenUI") && !open) {
            std::string_view rest = Trim(line.substr(7));
            const std::size_t stop = rest.find_first_of("/:");
            if (rest.empty() || rest[0] != '*' || stop == std::string_view::npos ||
                features.size() >= kPpdMaxFeatures)
                continue;
            features.push_back(PpdFeature{std::string(Trim(rest.substr(1, stop - 1))), {}, 0});
            open = &features.back();
            defaultName.clear();
            continue;
        }
        if (!open)
            continue;
        if (line.starts_with("*CloseUI")) {
            for (std::size_t i = 0; i < open->Options.size(); ++i)
                if (open->Options[i].Name == defaultName)
                    open->Default = i;
            if (open->Options.empty())
                features.pop_back();
            open = nullptr;
            continue;
        }
        const std::string defaultKey = "*Default" + open->Keyword + ":";
        if (line.starts_with(defaultKey)) {
            defaultName = std::string(Trim(line.substr(defaultKey.size())));
            continue;
        }
        std::string_view keyword, option, optionText;
        if (SplitOptionLine(line, keyword, option, optionText) && keyword == open->Keyword &&
            open->Options.size() < kPpdMaxOptions)
            open->Options.push_back(PpdOption{std::string(option), std::string(optionText)});
    }
    if (open)
        features.pop_back(); // a block without its end is not a feature
    return features;
}

CDriverItems::CDriverItems(const std::vector<PpdFeature>& features) : m_Ppd(features) {
    const std::size_t count = std::size(kStandardItems) + 1 + m_Ppd.size();
    m_Items.reserve(count); // the plug-in keeps items by address
    auto addItem = [this](std::uint8_t level, const char* name, std::uint8_t type, std::uint16_t options,
                          std::int32_t selection) -> OPTITEM& {
        m_Params.emplace_back(options, OPTPARAM{sizeof(OPTPARAM), 0, 0, nullptr, 0, 0, {}});
        m_Types.push_back(OPTTYPE{});
        OPTTYPE& type_ = m_Types.back();
        type_.cbSize = sizeof(OPTTYPE);
        type_.Type = type;
        type_.Count = options;
        type_.pOptParam = m_Params.back().data();
        m_Items.push_back(OPTITEM{});
        OPTITEM& item = m_Items.back();
        item.cbSize = sizeof(OPTITEM);
        item.Level = level;
        item.pName = name;
        item.Sel = selection;
        item.pOptType = &type_;
        return item;
    };
    for (const StandardItemRow& standard : kStandardItems) {
        OPTITEM& item = addItem(1, standard.Name, standard.Type, standard.Options, standard.Selection);
        item.DMPubID = standard.DMPubID;
        if (standard.DMPubID == DMPUB_COPIES_COLLATE) {
            m_Collate.cbSize = sizeof(EXTCHKBOX);
            m_Collate.pTitle = "Collate";
            item.pExtChkBox = &m_Collate;
        }
    }
    OPTITEM& group = addItem(1, reinterpret_cast<const char*>(kPpdFeatureGroupNameId), TVOT_LISTBOX, 0, 0);
    group.pOptType = nullptr;
    for (const PpdFeature& feature : m_Ppd) {
        m_Names.push_back(feature.Keyword);
        m_Features.push_back(PSFEATURE{static_cast<std::uint32_t>(m_Features.size()),
                                       static_cast<std::uint32_t>(feature.Options.size()), 0,
                                       static_cast<std::uint32_t>(feature.Default)});
        m_Data.push_back(
            USERDATA{sizeof(USERDATA), m_Features.size() - 1, m_Names.back().c_str(), &m_Features.back()});
        OPTITEM& item = addItem(2, m_Names.back().c_str(), TVOT_LISTBOX,
                                static_cast<std::uint16_t>(feature.Options.size()),
                                static_cast<std::int32_t>(feature.Default));
        item.UserData = reinterpret_cast<std::uintptr_t>(&m_Data.back());
        std::vector<OPTPARAM>& params = m_Params.back();
        for (std::size_t i = 0; i < params.size(); ++i)
            params[i].pData = feature.Options[i].Text.c_str();
    }

    PublicDevMode.assign(driverkit::kDevModeWSize + sizeof(driverkit::PsDriverPrivateDevMode), 0);
    const std::uint16_t version = kStandInDriverVersion;
    const std::uint16_t size = driverkit::kDevModeWSize;
    const std::uint16_t extra = sizeof(driverkit::PsDriverPrivateDevMode);
    std::memcpy(PublicDevMode.data() + driverkit::kDevModeWDriverVersionOffset, &version, 2);
    std::memcpy(PublicDevMode.data() + driverkit::kDevModeWSizeOffset, &size, 2);
    std::memcpy(PublicDevMode.data() + driverkit::kDevModeWDriverExtraOffset, &extra, 2);
    DriverPart().dwSignature = 0x56445350; // 'PSDV'
    DriverPart().PSLanguageLevel = 3;
}

driverkit::PsDriverPrivateDevMode& CDriverItems::DriverPart() noexcept {
    return *reinterpret_cast<driverkit::PsDriverPrivateDevMode*>(PublicDevMode.data() +
                                                                 driverkit::kDevModeWSize);
}

OEMCUIPPARAM CDriverItems::Params(void* oemPart) noexcept {
    OEMCUIPPARAM params{};
    params.cbSize = sizeof params;
    params.poemuiobj = &UiObject;
    params.pPublicDM = PublicDevMode.data();
    params.pOEMDM = oemPart;
    params.pDrvOptItems = m_Items.data();
    params.cDrvOptItems = Count();
    return params;
}

OPTITEM* CDriverItems::FeatureItem(std::string_view keyword) noexcept {
    for (OPTITEM& item : m_Items) {
        const auto* data = reinterpret_cast<const USERDATA*>(item.UserData);
        if (item.Level == 2 && data && data->pKeyWordName && keyword == data->pKeyWordName)
            return &item;
    }
    return nullptr;
}

OPTITEM* CDriverItems::StandardItem(std::uint8_t dmPubId) noexcept {
    for (std::size_t i = 0; i < std::size(kStandardItems); ++i)
        if (kStandardItems[i].DMPubID == dmPubId)
            return &m_Items[i];
    return nullptr;
}

const PpdFeature* CDriverItems::Feature(std::string_view keyword) const noexcept {
    for (const PpdFeature& feature : m_Ppd)
        if (feature.Keyword == keyword)
            return &feature;
    return nullptr;
}

driverkit::HResult CDriverItems::UpdateUISetting(void* uiObject, OPTITEM* item, std::uint32_t previous,
                                                 std::uint32_t mode) {
    const bool own = item && item >= m_Items.data() && item < m_Items.data() + m_Items.size();
    UiUpdate update{};
    update.Previous = previous;
    update.Mode = mode;
    if (own) {
        const auto* data = reinterpret_cast<const USERDATA*>(item->UserData);
        update.Keyword = data && data->pKeyWordName ? data->pKeyWordName : "";
        update.DMPubID = item->DMPubID;
        update.Selection = item->Sel;
        update.Checked = (item->Flags & OPTIF_ECB_CHECKED) != 0;
    }
    bool valid = own && uiObject == &UiObject && mode == OEMCUIP_DOCPROP && item->pOptType;
    if (valid) {
        if (item->pExtChkBox) // the copies item: its selection is the copy count
            valid = item->Sel >= 1 && item->Sel <= static_cast<std::int32_t>(kCopiesMax);
        else if (item->pOptType->Type != TVOT_UDARROW)
            valid = item->Sel >= 0 && item->Sel < item->pOptType->Count;
    }
    update.Accepted = valid;
    Updates.push_back(update);
    return valid ? driverkit::kS_OK : kE_INVALIDARG;
}

driverkit::HResult CDriverItems::UpdateUISettingOf(void* driverItems, void* uiObject, OPTITEM* item,
                                                   std::uint32_t previous, std::uint32_t mode) {
    return static_cast<CDriverItems*>(driverItems)->UpdateUISetting(uiObject, item, previous, mode);
}
