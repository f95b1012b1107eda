/*
 * Sets the default state of the print-option structs and gives each option class a flat byte form.
 * CPrintOptionBase stores only its record. CPrintOption and CPrintOptionTemplate write their extra
 * struct first and the record right after it, so Load reads the same layout Store writes.
 * StockEditRecord has its own defaults and a field-by-field copy.
 */
#include "optionmodel/PrintOption.h"

#include "platform/CodePage.h"

#include <cstring>

namespace ddb {

namespace {

// Every Store and Load calls this before copying, so a buffer even one byte short throws and
// nothing is written or read.
void RequireSize(std::size_t available, std::size_t needed) {
    if (available < needed)
        throw DdbErr_BufferTooSmall;
}

} // namespace

PrintOptionExtension::PrintOptionExtension() noexcept {
    // Zeroes every byte, padding included, so the raw copies made by Store carry no leftover
    // bytes. The assignments below are the fields whose default is not zero.
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    m_Reserved416 = -1;
    m_JobInputChannel = -1;
    m_Reserved1932 = -1;
    m_Reserved1964 = -1;
    m_Reserved2228 = -1;
    m_Reserved2232 = 2147483647;
    m_Reserved2236 = -1;
    m_Reserved2244 = -1;
}

PrintOptionTemplateHead::PrintOptionTemplateHead() noexcept {
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    m_HeadValue1 = -1;
    m_HeadValue2 = -1;
}

// Reads the system ANSI code page once, at construction: 932 gives 1 and any other page gives 0.
CPrintOptionBase::CPrintOptionBase() noexcept : m_CodePage932(platform::GetAnsiCodePage() == 932 ? 1 : 0) {}

std::size_t CPrintOptionBase::Store(std::span<std::uint8_t> buffer) const {
    RequireSize(buffer.size(), PersistentSize);
    std::memcpy(buffer.data(), m_Record.Bytes(), sizeof m_Record);
    return PersistentSize;
}

void CPrintOptionBase::Load(std::span<const std::uint8_t> buffer) {
    RequireSize(buffer.size(), PersistentSize);
    std::memcpy(m_Record.Bytes(), buffer.data(), sizeof m_Record);
}

std::size_t CPrintOption::Store(std::span<std::uint8_t> buffer) const {
    RequireSize(buffer.size(), PersistentSize);
    std::memcpy(buffer.data(), &m_Extension, sizeof m_Extension);
    // The record starts directly after the extension bytes, with no separator or length, which is
    // why Load reads it from offset sizeof m_Extension.
    std::memcpy(buffer.data() + sizeof m_Extension, m_Record.Bytes(), sizeof m_Record);
    return PersistentSize;
}

void CPrintOption::Load(std::span<const std::uint8_t> buffer) {
    RequireSize(buffer.size(), PersistentSize);
    std::memcpy(static_cast<void*>(&m_Extension), buffer.data(), sizeof m_Extension);
    std::memcpy(m_Record.Bytes(), buffer.data() + sizeof m_Extension, sizeof m_Record);
}

std::size_t CPrintOptionTemplate::Store(std::span<std::uint8_t> buffer) const {
    RequireSize(buffer.size(), PersistentSize);
    std::memcpy(buffer.data(), &m_Head, sizeof m_Head);
    std::memcpy(buffer.data() + sizeof m_Head, m_Record.Bytes(), sizeof m_Record);
    return PersistentSize;
}

void CPrintOptionTemplate::Load(std::span<const std::uint8_t> buffer) {
    RequireSize(buffer.size(), PersistentSize);
    std::memcpy(static_cast<void*>(&m_Head), buffer.data(), sizeof m_Head);
    std::memcpy(m_Record.Bytes(), buffer.data() + sizeof m_Head, sizeof m_Record);
}

StockEditRecord::StockEditRecord() noexcept
    : m_Tray(0), m_SizeCode(-1), m_Width(0), m_Length(0), m_Color(-1), m_PaperType(-1), m_Order(-1),
      m_Drilled(-1), m_Weight(-1), m_Coating(-1), m_CoatingType(-1) {
    m_Name.Clear();
    m_FileName.Clear();
    m_ColorName.Clear();
    m_PaperTypeName.Clear();
}

StockEditRecord& CopyStockEditRecord(StockEditRecord& target, const StockEditRecord& source) noexcept {
    // Without this early return, the reset below would wipe the source before any of it is read.
    if (&target == &source)
        return target;
    // Resetting first means any member the copies below do not touch ends at its default, not at
    // the target's old value.
    target = StockEditRecord{};
    target.m_Name.AssignBytes(source.m_Name.View());
    target.m_FileName.AssignBytes(source.m_FileName.View());
    target.m_Tray = source.m_Tray;
    target.m_SizeCode = source.m_SizeCode;
    target.m_Width = source.m_Width;
    target.m_Length = source.m_Length;
    target.m_Color = source.m_Color;
    target.m_ColorName.AssignBytes(source.m_ColorName.View());
    target.m_PaperType = source.m_PaperType;
    target.m_PaperTypeName.AssignBytes(source.m_PaperTypeName.View());
    target.m_Order = source.m_Order;
    target.m_Drilled = source.m_Drilled;
    target.m_Weight = source.m_Weight;
    target.m_Coating = source.m_Coating;
    target.m_CoatingType = source.m_CoatingType;
    return target;
}

} // namespace ddb

// A null on either side counts as no match, even when both are null.
bool KeyIs(const char* key, const char* other) noexcept {
    if (key == nullptr || other == nullptr)
        return false;
    return std::strcmp(key, other) == 0;
}
