#include "host/DriverItems.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <sstream>
#include <unordered_map>

namespace {

// The HRESULT returned for a refused update.
constexpr driverkit::HResult kE_INVALIDARG = static_cast<driverkit::HResult>(0x80070057u);

// Strips spaces and tabs from both ends and carriage returns from the end only, so a CR LF line
// loses its CR but a leading CR stays.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// "*Keyword Option/Text: value" -> keyword, option, text (the value is left to the caller).
bool SplitOptionLine(std::string_view line, std::string_view& keyword, std::string_view& option,
                     std::string_view& text) {
    if (line.size() < 2 || line[0] != '*')
        return false;
    const std::size_t colon = line.find(':');
    const std::size_t space = line.find(' ');
    // The keyword ends at the first space, which must come before the first colon: "*PageSize
    // A4/A4 paper: ..." gives PageSize, A4 and "A4 paper", while "*DefaultPageSize: A4" has no
    // space before its colon and is no option line.
    if (colon == std::string_view::npos || space == std::string_view::npos || space > colon)
        return false;
    keyword = line.substr(1, space - 1);
    std::string_view choice = Trim(line.substr(space + 1, colon - space - 1));
    const std::size_t slash = choice.find('/');
    option = slash == std::string_view::npos ? choice : choice.substr(0, slash);
    // Without a slash the option's text is its name.
    text = slash == std::string_view::npos ? choice : choice.substr(slash + 1);
    return !keyword.empty() && !option.empty();
}

// The section names of *OrderDependency.
struct SectionName {
    std::string_view Name;
    PpdSectionT Section;
};
// Section words are matched exactly and case by case; an unknown word drops the whole dependency.
constexpr SectionName kSections[] = {
    {"AnySetup", PpdSectionT::AnySetup},   {"DocumentSetup", PpdSectionT::DocumentSetup},
    {"PageSetup", PpdSectionT::PageSetup}, {"Prolog", PpdSectionT::Prolog},
    {"JCLSetup", PpdSectionT::JclSetup},   {"ExitServer", PpdSectionT::ExitServer},
};

struct OrderDependency {
    std::string Keyword;
    double Order;
    PpdSectionT Section;
};

// "*OrderDependency: 10 AnySetup *Keyword [Option]".
std::optional<OrderDependency> ParseOrderDependency(std::string_view value) {
    // Reads the order number, the section word and the starred keyword; any option word after them
    // is ignored. "10 AnySetup *Duplex" gives order 10, AnySetup, Duplex.
    std::istringstream words{std::string(value)};
    double order = 0;
    std::string section, keyword;
    if (!(words >> order >> section >> keyword) || keyword.size() < 2 || keyword[0] != '*')
        return std::nullopt;
    for (const SectionName& known : kSections)
        if (known.Name == section)
            return OrderDependency{keyword.substr(1), order, known.Section};
    return std::nullopt;
}

// The standard document settings of the driver, in the order its tree shows them, with the feature of the
// printer description each one stands for (none: the colour item).
struct StandardItemRow {
    std::uint8_t DMPubID;
    const char* Name;
    std::uint8_t Type;
    std::uint16_t Options;
    std::int32_t Selection;
    const char* Feature;
};
// The row order is the item order: StandardItem, LoadChoices and StoreChoices use a row's position
// as the index of its item in m_Items. With these 14 rows and the group item, feature i's level-2
// item is m_Items[15 + i].
constexpr StandardItemRow kStandardItems[] = {
    {DMPUB_ORIENTATION, "Orientation", TVOT_LISTBOX, 2, 0, "Orientation"},
    {DMPUB_SCALE, "Scaling", TVOT_UDARROW, 2, 100, "Scale"},
    {DMPUB_COPIES_COLLATE, "Copy Count", TVOT_UDARROW, 2, 1, "Copies"},
    {DMPUB_DEFSOURCE, "Paper Source", TVOT_LISTBOX, 5, 0, "Source"},
    {DMPUB_PRINTQUALITY, "Print Quality", TVOT_LISTBOX, 2, 0, "Resolution"},
    {DMPUB_COLOR, "Color", TVOT_2STATES, 2, 1, nullptr},
    {DMPUB_DUPLEX, "Duplex", TVOT_LISTBOX, 3, 0, "Duplex"},
    {DMPUB_TTOPTION, "TrueType Font", TVOT_LISTBOX, 2, 0, "TTOption"},
    {DMPUB_FORMNAME, "Paper Size", TVOT_LISTBOX, 10, 0, "PageSize"},
    {DMPUB_ICMMETHOD, "ICM Method", TVOT_LISTBOX, 4, 0, "ICMMethod"},
    {DMPUB_ICMINTENT, "ICM Intent", TVOT_LISTBOX, 4, 0, "ICMIntent"},
    {DMPUB_MEDIATYPE, "Media", TVOT_LISTBOX, 5, 0, "MediaType"},
    {DMPUB_NUP, "Pages per Sheet", TVOT_LISTBOX, 6, 0, "NUP"},
    {DMPUB_PAGEORDER, "Page Order", TVOT_LISTBOX, 2, 0, "PageOrder"},
};
// The copies item's check box stands for this feature ("True" when checked).
constexpr std::string_view kCollateFeature = "Collate";
// The first level-2 item: after the standard items and the group item.
constexpr std::size_t kFirstFeatureItem = std::size(kStandardItems) + 1;

// The position of the option of a feature with this name.
std::optional<std::size_t> OptionNamed(const PpdFeature& feature, std::string_view name) {
    // The first option whose name matches exactly, case included.
    for (std::size_t i = 0; i < feature.Options.size(); ++i)
        if (feature.Options[i].Name == name)
            return i;
    return std::nullopt;
}

} // namespace

std::vector<PpdFeature> ReadPpdFeatures(std::string_view text) {
    std::vector<PpdFeature> features;
    std::vector<OrderDependency> orders;
    PpdFeature* open = nullptr;
    std::string defaultName;
    // A quoted value that runs over several lines, and the option it belongs to (none: another statement).
    bool quoteOpen = false, quoteTooLong = false;
    std::optional<PpdOption> pending;
    // Each pass takes one line up to its LF; a last line without LF is still taken.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Inside an open quote, lines are taken untrimmed and without the line-length limit. Text
        // up to the first quote joins the code after an LF. A quote that never closes takes every
        // line to the end of the text.
        if (quoteOpen) {
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            const std::size_t quote = line.find('"');
            const std::string_view part = line.substr(0, quote);
            if (pending && !quoteTooLong) {
                // Once the code would pass kPpdMaxCode, nothing more is appended and the option is
                // dropped at its closing quote. For example, 65530 bytes held plus LF plus 10 more
                // exceeds 65536.
                quoteTooLong = pending->Code.size() + 1 + part.size() > kPpdMaxCode;
                if (!quoteTooLong)
                    pending->Code.append("\n").append(part);
            }
            if (quote == std::string_view::npos)
                continue;
            quoteOpen = false;
            if (pending && !quoteTooLong && open && open->Options.size() < kPpdMaxOptions)
                open->Options.push_back(std::move(*pending));
            pending.reset();
            continue;
        }
        // The limit is measured before trimming, so indentation and a CR count toward it.
        if (line.size() > kPpdMaxLine)
            continue;
        line = Trim(line);
        // A statement whose quoted value does not end on its line: the lines up to the closing quote.
        std::string_view value;
        if (const std::size_t colon = line.find(':');
            line.starts_with("*") && colon != std::string_view::npos) {
            // Value is the trimmed text after the line's first colon; it also carries the one-line
            // code read below.
            value = Trim(line.substr(colon + 1));
            if (value.starts_with("\"") && value.find('"', 1) == std::string_view::npos) {
                quoteOpen = true;
                quoteTooLong = false;
            }
        }
        // Dependencies are gathered from anywhere in the text and applied by keyword at the end,
        // so they may come before or after their block.
        if (line.starts_with("*OrderDependency:")) {
            if (auto order = ParseOrderDependency(value))
                orders.push_back(std::move(*order));
            continue;
        }
        // An *OpenUI inside an open block is not an option of that block's keyword, so it is
        // passed over below. Past kPpdMaxFeatures no block opens, so its lines fall outside every
        // block and are skipped.
        if (line.starts_with("*OpenUI") && !open) {
            std::string_view rest = Trim(line.substr(7));
            const std::size_t stop = rest.find_first_of("/:");
            if (rest.empty() || rest[0] != '*' || stop == std::string_view::npos ||
                features.size() >= kPpdMaxFeatures)
                continue;
            open = &features.emplace_back();
            // The keyword runs from after the star to the first slash or colon: "*OpenUI
            // *Duplex/Two-Sided: PickOne" gives Duplex.
            open->Keyword = std::string(Trim(rest.substr(1, stop - 1)));
            defaultName.clear();
            continue;
        }
        if (!open)
            continue;
        // Any *CloseUI ends the open block whatever keyword it names. The default is resolved
        // here, so *Default may follow the options; a name that matches no option leaves Default
        // at 0.
        if (line.starts_with("*CloseUI")) {
            if (const auto position = OptionNamed(*open, defaultName))
                open->Default = *position;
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
        // Only statements of the open feature's own keyword become options; every other line in
        // the block is skipped.
        if (!SplitOptionLine(line, keyword, option, optionText) || keyword != open->Keyword)
            continue;
        PpdOption read{std::string(option), std::string(optionText), {}};
        // On one line the code is the text between the first two quotes. When the quote stays
        // open, this first part is the start of the code that later lines extend, so `*Duplex
        // None: "<<` then `>> setpagedevice"` gives "<<\n>> setpagedevice".
        if (value.starts_with("\"")) {
            value.remove_prefix(1);
            read.Code = std::string(value.substr(0, value.find('"')));
        }
        // A multi-line option waits in pending and is added, limits permitting, at its closing
        // quote.
        if (quoteOpen)
            pending = std::move(read);
        else if (open->Options.size() < kPpdMaxOptions)
            open->Options.push_back(std::move(read));
    }
    if (open)
        features.pop_back(); // a block without its end is not a feature
    // The views point into features, which no longer change size. With duplicate keywords only the
    // first feature is kept in the map, so a dependency applies to that one alone.
    std::unordered_map<std::string_view, PpdFeature*> byKeyword;
    for (PpdFeature& feature : features)
        byKeyword.emplace(feature.Keyword, &feature);
    for (const OrderDependency& order : orders)
        if (const auto found = byKeyword.find(order.Keyword); found != byKeyword.end()) {
            // Later dependencies for the same keyword overwrite earlier ones.
            found->second->Order = order.Order;
            found->second->Section = order.Section;
        }
    return features;
}

// Index must be below features.size(). A part with a different feature count, such as the default
// count 0, or a choice past the options gives the default: with 3 features, count 3 and Choice[1]
// = 5 for a 4-option feature, the result is that feature's default.
std::size_t ChosenOption(const std::vector<PpdFeature>& features, std::size_t index,
                         const StandInDriverDevMode& part) noexcept {
    const PpdFeature& feature = features[index];
    if (part.FeatureCount == features.size() && index < kPpdMaxFeatures &&
        part.Choice[index] < feature.Options.size())
        return part.Choice[index];
    return feature.Default;
}

PsDriverFeatureCode WriteFeatureCode(const std::vector<PpdFeature>& features,
                                     const StandInDriverDevMode& part) {
    std::vector<std::size_t> order(features.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // A stable sort keeps file order among equal orders; features without a dependency keep 1e9
    // and come last. Orders 20, none, 10 give the third, the first, then the second.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return features[a].Order < features[b].Order; });
    PsDriverFeatureCode code;
    for (const std::size_t index : order) {
        const PpdFeature& feature = features[index];
        std::string* section = nullptr;
        switch (feature.Section) {
            case PpdSectionT::AnySetup:
            case PpdSectionT::DocumentSetup:
                section = &code.Setup;
                break;
            case PpdSectionT::PageSetup:
                section = &code.PageSetup;
                break;
            case PpdSectionT::Prolog:
                section = &code.Prolog;
                break;
            case PpdSectionT::JclSetup:
            case PpdSectionT::ExitServer:
                // Skips the whole feature: inside the switch, continue applies to the loop.
                continue;
        }
        const PpdOption& option = feature.Options[ChosenOption(features, index, part)];
        std::string& out = *section;
        out += "featurebegin{\n%%BeginFeature: *" + feature.Keyword + " " + option.Name + "\n";
        out += option.Code;
        // The code always ends with an LF before %%EndFeature; empty code adds no blank line.
        if (!option.Code.empty() && option.Code.back() != '\n')
            out += '\n';
        out += "%%EndFeature\n}featurecleanup\n";
    }
    return code;
}

CDriverItems::CDriverItems(const std::vector<PpdFeature>& features) : m_Ppd(features) {
    const std::size_t count = std::size(kStandardItems) + 1 + m_Ppd.size();
    // Reserving the full count keeps later push_backs from moving earlier items. The deques below
    // keep their elements in place when grown at the end, so the pOptType, pOptParam, pName and
    // UserData pointers stay valid.
    m_Items.reserve(count); // the plug-in keeps items by address
    auto addItem = [this](std::uint8_t level, const char* name, std::uint8_t type, std::uint16_t options,
                          std::int32_t selection) -> OPTITEM& {
        // Each item gets its own vector with one OPTPARAM per option; this vector is
        // m_Params.back() until the next item is added.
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
    // The group item carries a string resource id cast to a name pointer. It has no option type,
    // so UpdateUISetting refuses it.
    OPTITEM& group = addItem(1, reinterpret_cast<const char*>(kPpdFeatureGroupNameId), TVOT_LISTBOX, 0, 0);
    group.pOptType = nullptr;
    for (const PpdFeature& feature : m_Ppd) {
        m_Names.push_back(feature.Keyword);
        // Records the feature's position, its option count and its default.
        m_Features.push_back(PSFEATURE{static_cast<std::uint32_t>(m_Features.size()),
                                       static_cast<std::uint32_t>(feature.Options.size()), 0,
                                       static_cast<std::uint32_t>(feature.Default)});
        m_Data.push_back(
            USERDATA{sizeof(USERDATA), m_Features.size() - 1, m_Names.back().c_str(), &m_Features.back()});
        // The names and option texts point into this object's own copy of the features, which is
        // never changed after construction. The uint16 cast cannot cut a count of at most
        // kPpdMaxOptions.
        OPTITEM& item = addItem(2, m_Names.back().c_str(), TVOT_LISTBOX,
                                static_cast<std::uint16_t>(feature.Options.size()),
                                static_cast<std::int32_t>(feature.Default));
        item.UserData = reinterpret_cast<std::uintptr_t>(&m_Data.back());
        std::vector<OPTPARAM>& params = m_Params.back();
        for (std::size_t i = 0; i < params.size(); ++i)
            params[i].pData = feature.Options[i].Text.c_str();
    }

    // A zeroed DEVMODEW followed by the driver's private part only, with the driver version, the
    // public size and the size of what follows written at their offsets.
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

// Valid only while PublicDevMode keeps its size and storage.
driverkit::PsDriverPrivateDevMode& CDriverItems::DriverPart() noexcept {
    return *reinterpret_cast<driverkit::PsDriverPrivateDevMode*>(PublicDevMode.data() +
                                                                 driverkit::kDevModeWSize);
}

// Every pointer leads into this object. UiObject's address is the identity UpdateUISetting demands
// back from the plug-in.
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
        // Standard and group items are zero-initialised, so their UserData is null; only level-2
        // items match.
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

void CDriverItems::LoadChoices(const StandInDriverDevMode& part) noexcept {
    // Unlike ChosenOption, a part for another feature count changes nothing here; the items keep
    // their current selections.
    if (part.FeatureCount != m_Ppd.size())
        return;
    for (std::size_t i = 0; i < m_Ppd.size(); ++i)
        m_Items[kFirstFeatureItem + i].Sel = static_cast<std::int32_t>(ChosenOption(m_Ppd, i, part));
    for (std::size_t row = 0; row < std::size(kStandardItems); ++row) {
        const StandardItemRow& standard = kStandardItems[row];
        OPTITEM& item = m_Items[row];
        const PpdFeature* feature = standard.Feature ? Feature(standard.Feature) : nullptr;
        if (!feature)
            continue;
        // A standard item takes its feature's choice over the default that item was built with.
        const std::size_t chosen =
            ChosenOption(m_Ppd, static_cast<std::size_t>(feature - m_Ppd.data()), part);
        if (standard.Type == TVOT_UDARROW) {
            const std::string& name = feature->Options[chosen].Name;
            std::int32_t number = 0;
            const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
            // An up-down item takes the chosen option's name only when it is a whole positive
            // number: "3" sets 3 copies, while "3x" or "0" leaves the item as it is.
            if (error == std::errc{} && end == name.data() + name.size() && number > 0)
                item.Sel = number;
        } else if (chosen < item.pOptType->Count) {
            item.Sel = static_cast<std::int32_t>(chosen);
        }
        // Reached only when the description has a Copies feature, since rows without their feature
        // are skipped above. The box is checked for an option named "True" and cleared for any
        // other.
        if (standard.DMPubID == DMPUB_COPIES_COLLATE) {
            if (const PpdFeature* collate = Feature(kCollateFeature)) {
                const std::size_t index = static_cast<std::size_t>(collate - m_Ppd.data());
                if (collate->Options[ChosenOption(m_Ppd, index, part)].Name == "True")
                    item.Flags |= OPTIF_ECB_CHECKED;
                else
                    item.Flags &= ~OPTIF_ECB_CHECKED;
            }
        }
    }
}

void CDriverItems::StoreChoices(StandInDriverDevMode& part) const noexcept {
    // At most kPpdMaxFeatures choices fit in the part.
    const std::size_t count = std::min(m_Ppd.size(), kPpdMaxFeatures);
    part.FeatureCount = static_cast<std::uint32_t>(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::int32_t selection = m_Items[kFirstFeatureItem + i].Sel;
        // A level-2 selection outside its feature's options is stored as the feature's default.
        part.Choice[i] = static_cast<std::uint16_t>(selection >= 0 && static_cast<std::size_t>(selection) <
                                                                          m_Ppd[i].Options.size()
                                                        ? selection
                                                        : m_Ppd[i].Default);
    }
    // Ignores a missing feature, a missing or out-of-range position, and a feature past the stored
    // count.
    auto store = [&](std::string_view keyword, std::optional<std::size_t> position) {
        const PpdFeature* feature = Feature(keyword);
        if (!feature || !position || *position >= feature->Options.size())
            return;
        if (const auto index = static_cast<std::size_t>(feature - m_Ppd.data()); index < count)
            part.Choice[index] = static_cast<std::uint16_t>(*position);
    };
    // Standard items are stored after the level-2 items, so a feature with both ends with its
    // standard item's choice.
    for (std::size_t row = 0; row < std::size(kStandardItems); ++row) {
        const StandardItemRow& standard = kStandardItems[row];
        const OPTITEM& item = m_Items[row];
        const PpdFeature* feature = standard.Feature ? Feature(standard.Feature) : nullptr;
        if (!feature)
            continue;
        // An up-down selection is looked up as an option name in decimal: copies 2 stores the
        // option named "2". Without such an option the feature keeps its level-2 choice.
        if (standard.Type == TVOT_UDARROW)
            store(feature->Keyword, OptionNamed(*feature, std::to_string(item.Sel)));
        else if (item.Sel >= 0)
            store(feature->Keyword, static_cast<std::size_t>(item.Sel));
        if (standard.DMPubID == DMPUB_COPIES_COLLATE)
            if (const PpdFeature* collate = Feature(kCollateFeature))
                store(kCollateFeature,
                      OptionNamed(*collate, item.Flags & OPTIF_ECB_CHECKED ? "True" : "False"));
    }
}

driverkit::HResult CDriverItems::UpdateUISetting(void* uiObject, OPTITEM* item, std::uint32_t previous,
                                                 std::uint32_t mode) {
    // An item counts as one of these only when its address lies inside m_Items.
    const bool own = item && item >= m_Items.data() && item < m_Items.data() + m_Items.size();
    UiUpdate update{};
    update.Previous = previous;
    update.Mode = mode;
    // A foreign item is still recorded, with empty keyword and zero fields.
    if (own) {
        const auto* data = reinterpret_cast<const USERDATA*>(item->UserData);
        update.Keyword = data && data->pKeyWordName ? data->pKeyWordName : "";
        update.DMPubID = item->DMPubID;
        update.Selection = item->Sel;
        update.Checked = (item->Flags & OPTIF_ECB_CHECKED) != 0;
    }
    // Requires the handed-out UiObject, document-properties mode and an option type.
    bool valid = own && uiObject == &UiObject && mode == OEMCUIP_DOCPROP && item->pOptType;
    if (valid) {
        // Other up-down items, such as scaling, accept any selection. List and two-state items
        // must stay below their option count, so selection 3 of the 3-option duplex item is
        // refused.
        if (item->pExtChkBox) // the copies item: its selection is the copy count
            valid = item->Sel >= 1 && item->Sel <= static_cast<std::int32_t>(kCopiesMax);
        else if (item->pOptType->Type != TVOT_UDARROW)
            valid = item->Sel >= 0 && item->Sel < item->pOptType->Count;
    }
    update.Accepted = valid;
    // Every call is recorded, refused ones included, in call order.
    Updates.push_back(update);
    return valid ? driverkit::kS_OK : kE_INVALIDARG;
}

driverkit::HResult CDriverItems::UpdateUISettingOf(void* driverItems, void* uiObject, OPTITEM* item,
                                                   std::uint32_t previous, std::uint32_t mode) {
    // DriverItems must point to a CDriverItems.
    return static_cast<CDriverItems*>(driverItems)->UpdateUISetting(uiObject, item, previous, mode);
}
