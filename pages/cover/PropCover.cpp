/*
 * Implements the cover page as a table of control bindings (kCoverBindings) that the
 * CPrintOptionPropPage base walks through GetBindings. The include boxes and trays are bound to
 * option keys. The print-setting lists and the "nothing inside" boxes are custom rows: their
 * static load and store functions read and write the record's front (_F) and back (_R) bytes
 * directly. The named Fill and Load operations find a row by control id and refill its list or
 * reload it from the current record.
 */
#include "PropCover.h"

#include "CoverResources.h"

#include "optionmodel/TextChecks.h"

#include <cstdint>

namespace {

using namespace sheet;

// A print-setting byte as a list position: 0 and 1 are the entries; any other byte shows none.
ControlValue PrintSettingShown(std::uint8_t byte) {
    // Bytes 0 and 1 select their entry; any other byte, e.g. 7, shows no selection (-1).
    // StorePrintSetting then writes nothing, so the 7 stays stored.
    return {byte <= 1 ? static_cast<int>(byte) : -1, {}};
}
void StorePrintSetting(const ControlValue& value, std::uint8_t& byte) {
    // With no selection (-1), or any number other than 0 and 1, the byte keeps its stored value.
    if (value.number == 0 || value.number == 1)
        byte = static_cast<std::uint8_t>(value.number);
}
ControlValue NoInsideShown(std::uint8_t byte) {
    // Only a stored 1 ticks the box; 2 or 255 show it unticked.
    return {byte == 1 ? 1 : 0, {}};
}
void StoreNoInside(const ControlValue& value, std::uint8_t& byte) {
    // Every state other than checked stores 0, so this store writes only 0 or 1.
    byte = value.number == BST_CHECKED ? 1 : 0;
}

// The row has no option key; its entries come from PrintSettingList and its value from the custom
// load and store functions.
constexpr PageBinding PrintSettingBinding(int id, CustomLoad load, CustomStore store) {
    return WithEntries(CustomBinding(id, {}, BindingKindT::Choice, load, store),
                       &CPropCover::PrintSettingList);
}

// The cover trays: the printer's trays with the automatic entry, without install marks, in the order of the
// page base's plain tray fill (the special tray where the sheet offers it, no 8 put before 25).
constexpr auto kCoverTrays = static_cast<std::uint16_t>(TrayOffer_Automatic | TrayOffer_Special |
                                                        TrayOffer_NoMarks | TrayOffer_PlainFill);

// Both tray rows use the same offer flags, so the front and back tray lists carry the same codes
// in the same order.
constexpr PageBinding kCoverBindings[] = {
    CheckBinding(IDC_COVER_FRONT, key::BUILD_COVER_FRONT, CheckLoadT::Raw, CheckStoreT::ZeroOne),
    PrintSettingBinding(IDC_COVER_FRONT_PRINT, &CPropCover::LoadFrontPrintSetting,
                        &CPropCover::StoreFrontPrintSetting),
    CustomBinding(IDC_COVER_FRONT_NO_INSIDE, {}, BindingKindT::Check, &CPropCover::LoadFrontNoInside,
                  &CPropCover::StoreFrontNoInside),
    TrayBinding(IDC_COVER_FRONT_TRAY, key::BUILD_COVER_TRAY_F, kCoverTrays),
    CheckBinding(IDC_COVER_BACK, key::BUILD_COVER_REVERSE, CheckLoadT::Raw, CheckStoreT::ZeroOne),
    PrintSettingBinding(IDC_COVER_BACK_PRINT, &CPropCover::LoadBackPrintSetting,
                        &CPropCover::StoreBackPrintSetting),
    CustomBinding(IDC_COVER_BACK_NO_INSIDE, {}, BindingKindT::Check, &CPropCover::LoadBackNoInside,
                  &CPropCover::StoreBackNoInside),
    TrayBinding(IDC_COVER_BACK_TRAY, key::BUILD_COVER_TRAY_R, kCoverTrays),
};

} // namespace

CPropCover::CPropCover() : CPrintOptionPropPage(IDD_PROP_COVER) {}

std::span<const PageBinding> CPropCover::GetBindings() const {
    return kCoverBindings;
}

// values and texts are parallel: position i holds value i and the text GetCoverPrintText(i). The
// list source is not used.
ValueList CPropCover::PrintSettingList(ListSource&) {
    ValueList list;
    list.values = {0, 1};
    list.texts = {GetCoverPrintText(0), GetCoverPrintText(1)};
    return list;
}

ControlValue CPropCover::LoadFrontPrintSetting(ListSource&, const ddb::CPrintOption& record) {
    return PrintSettingShown(record.m_Record.BUILD_PRINT_SETUP_F);
}
ControlValue CPropCover::LoadBackPrintSetting(ListSource&, const ddb::CPrintOption& record) {
    return PrintSettingShown(record.m_Record.BUILD_PRINT_SETUP_R);
}
void CPropCover::StoreFrontPrintSetting(ListSource&, const ControlValue& value, ddb::CPrintOption& record) {
    StorePrintSetting(value, record.m_Record.BUILD_PRINT_SETUP_F);
}
void CPropCover::StoreBackPrintSetting(ListSource&, const ControlValue& value, ddb::CPrintOption& record) {
    StorePrintSetting(value, record.m_Record.BUILD_PRINT_SETUP_R);
}
ControlValue CPropCover::LoadFrontNoInside(ListSource&, const ddb::CPrintOption& record) {
    return NoInsideShown(record.m_Record.BUILD_NOT_INSIDE_F);
}
ControlValue CPropCover::LoadBackNoInside(ListSource&, const ddb::CPrintOption& record) {
    return NoInsideShown(record.m_Record.BUILD_NOT_INSIDE_R);
}
void CPropCover::StoreFrontNoInside(ListSource&, const ControlValue& value, ddb::CPrintOption& record) {
    StoreNoInside(value, record.m_Record.BUILD_NOT_INSIDE_F);
}
void CPropCover::StoreBackNoInside(ListSource&, const ControlValue& value, ddb::CPrintOption& record) {
    StoreNoInside(value, record.m_Record.BUILD_NOT_INSIDE_R);
}

// A control id with no row in the table fills nothing. FillCoverTrayList below works the same way.
void CPropCover::FillPrintSettingList(int listId) {
    if (const PageBinding* row = FindRow(listId))
        FillRowList(*row);
}
void CPropCover::FillCoverTrayList(int listId) {
    if (const PageBinding* row = FindRow(listId))
        FillRowList(*row);
}
// These named loads reload one row from the current record through ReloadRow.
void CPropCover::LoadFrontCover() {
    ReloadRow(IDC_COVER_FRONT);
}
void CPropCover::LoadBackCover() {
    ReloadRow(IDC_COVER_BACK);
}
void CPropCover::LoadFrontNoInside() {
    ReloadRow(IDC_COVER_FRONT_NO_INSIDE);
}
void CPropCover::LoadBackNoInside() {
    ReloadRow(IDC_COVER_BACK_NO_INSIDE);
}

void CPropCover::ReloadRow(int controlId) {
    // Loads nothing unless the id has a row and the page has a record.
    if (const PageBinding* row = FindRow(controlId); row != nullptr && m_Record != nullptr)
        LoadRow(*row, *m_Record);
}
