#pragma once
// The persistent option objects of the namespace ddb: the interface CPersistent, the record holder
// CPrintOptionBase, the job option CPrintOption (record plus PrintOptionExtension) and CPrintOptionTemplate
// (record plus PrintOptionTemplateHead), which store and load themselves as raw bytes.
//
// Persisted forms (binding): CPrintOptionBase 16,524 bytes (the record); CPrintOption 19,088 bytes (the
// extension, then the record); CPrintOptionTemplate 16,832 bytes (the head, then the record).
// m_CodePage932 is never persisted: Load keeps the object's own byte; it travels only with whole-object
// copies.
#include "optionmodel/PrintOptionRecord.h"
#include "optionmodel/TextField.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

namespace ddb {

// Errors of the persistent records, raised (thrown) by value.
enum DdbErrT : int {
    DdbErr_BufferTooSmall = 6, // the buffer is shorter than the persistent size
};

// The interface of every persistent record. Virtual slots in this order: Store, Load, GetSize,
// IsPersistentExtended (then the destructor, which is virtual so that deleting through a base is sound).
class CPersistent {
public:
    // Writes the persisted bytes to the front of buffer and answers their count (the persistent size).
    // Throws DdbErr_BufferTooSmall, writing nothing, when the buffer is shorter than the persistent size.
    virtual std::size_t Store(std::span<std::uint8_t> buffer) const = 0;
    // Reads exactly the persistent size from the front of buffer (bytes beyond are ignored). The bytes are
    // taken as they are; readers of the record bound every text by its field. Throws DdbErr_BufferTooSmall,
    // changing nothing, when the buffer is shorter than the persistent size.
    virtual void Load(std::span<const std::uint8_t> buffer) = 0;
    virtual std::size_t GetSize() const = 0;
    // No record of this system is stored in an extended form; answers false for every class.
    virtual bool IsPersistentExtended() const { return false; }
    virtual ~CPersistent() = default;

protected:
    CPersistent() = default;
    CPersistent(const CPersistent&) = default;
    CPersistent& operator=(const CPersistent&) = default;
};

// The user block that CPrintOption adds to the record. Every byte not named is 0 after construction; the
// reserved fields are carried with every copy, store and load and read by no one.
struct PrintOptionExtension {
    PrintOptionExtension() noexcept;

    void Set_USR_NAME(std::string_view text) noexcept { USR_NAME.AssignBytes(text); } // no changed byte
    void Set_USR_ACNT(std::string_view text) noexcept { USR_ACNT.AssignBytes(text); } // no changed byte

    TextField<32> USR_NAME;
    TextField<32> USR_ACNT;
    std::uint8_t m_Reserved64[352];
    std::int32_t m_Reserved416;     // -1
    std::int32_t m_JobInputChannel; // job input channel code of a job's option record, -1
    std::uint8_t m_Reserved424[1508];
    std::int32_t m_Reserved1932; // -1
    std::uint8_t m_Reserved1936[28];
    std::int32_t m_Reserved1964; // -1
    std::uint8_t m_Reserved1968[260];
    std::int32_t m_Reserved2228; // -1
    std::int32_t m_Reserved2232; // 2147483647
    std::int32_t m_Reserved2236; // -1
    std::int32_t m_Reserved2240; // 0
    std::int32_t m_Reserved2244; // -1
    std::uint8_t m_Reserved2248[256];
    std::uint8_t OBT_USEC;
    std::uint8_t OBT_USEM;
    std::uint8_t OBT_USEY;
    std::uint8_t OBT_USEK;
    std::uint8_t m_Reserved2508[56];
};

// The head that CPrintOptionTemplate adds to the record (defaults and templates). Only the template name has
// a meaning to this system; the other head values are carried along.
struct PrintOptionTemplateHead {
    PrintOptionTemplateHead() noexcept;

    std::int32_t m_HeadValue1; // -1
    std::int32_t m_HeadValue2; // -1
    std::int32_t m_HeadValue3; // 0
    TextField<32> m_TemplateName;
    TextField<256> m_HeadText;
    std::uint8_t m_HeadFlag;
    std::uint8_t m_Pad301[3];
    std::int32_t m_HeadValue4; // 0
};

static_assert(sizeof(PrintOptionExtension) == 2564 && alignof(PrintOptionExtension) == 4);
static_assert(std::is_trivially_copyable_v<PrintOptionExtension> &&
              std::is_standard_layout_v<PrintOptionExtension>);
static_assert(offsetof(PrintOptionExtension, USR_ACNT) == 32);
static_assert(offsetof(PrintOptionExtension, m_Reserved416) == 416);
static_assert(offsetof(PrintOptionExtension, m_JobInputChannel) == 420);
static_assert(offsetof(PrintOptionExtension, m_Reserved1932) == 1932);
static_assert(offsetof(PrintOptionExtension, m_Reserved1964) == 1964);
static_assert(offsetof(PrintOptionExtension, m_Reserved2228) == 2228);
static_assert(offsetof(PrintOptionExtension, m_Reserved2232) == 2232);
static_assert(offsetof(PrintOptionExtension, m_Reserved2236) == 2236);
static_assert(offsetof(PrintOptionExtension, m_Reserved2244) == 2244);
static_assert(offsetof(PrintOptionExtension, OBT_USEC) == 2504);
static_assert(offsetof(PrintOptionExtension, OBT_USEK) == 2507);
static_assert(sizeof(PrintOptionTemplateHead) == 308 && alignof(PrintOptionTemplateHead) == 4);
static_assert(std::is_trivially_copyable_v<PrintOptionTemplateHead>);
static_assert(offsetof(PrintOptionTemplateHead, m_TemplateName) == 12);
static_assert(offsetof(PrintOptionTemplateHead, m_HeadText) == 44);
static_assert(offsetof(PrintOptionTemplateHead, m_HeadFlag) == 300);
static_assert(offsetof(PrintOptionTemplateHead, m_HeadValue4) == 304);

// The record and the code-page byte; persists as the record alone.
class CPrintOptionBase : public CPersistent {
public:
    static constexpr std::size_t PersistentSize = sizeof(PrintOptionRecord); // 16,524

    CPrintOptionBase() noexcept; // the record as after Reset; m_CodePage932 from the ANSI code page

    std::size_t Store(std::span<std::uint8_t> buffer) const override;
    void Load(std::span<const std::uint8_t> buffer) override;
    std::size_t GetSize() const override { return PersistentSize; }

    PrintOptionRecord m_Record;
    std::uint8_t m_CodePage932; // 1 when the process's ANSI code page was 932 at construction, else 0
};

// The option record of one job: the record and the user block. Persists as the extension, then the record.
class CPrintOption : public CPrintOptionBase {
public:
    static constexpr std::size_t PersistentSize = sizeof(PrintOptionExtension) + sizeof(PrintOptionRecord);

    CPrintOption() noexcept = default;

    std::size_t Store(std::span<std::uint8_t> buffer) const override;
    void Load(std::span<const std::uint8_t> buffer) override;
    std::size_t GetSize() const override { return PersistentSize; }

    PrintOptionExtension m_Extension;
};

// A record with a template head (defaults and templates). Persists as the head, then the record.
class CPrintOptionTemplate : public CPrintOptionBase {
public:
    static constexpr std::size_t PersistentSize = sizeof(PrintOptionTemplateHead) + sizeof(PrintOptionRecord);

    CPrintOptionTemplate() noexcept = default;

    std::size_t Store(std::span<std::uint8_t> buffer) const override;
    void Load(std::span<const std::uint8_t> buffer) override;
    std::size_t GetSize() const override { return PersistentSize; }

    PrintOptionTemplateHead m_Head;
};

static_assert(CPrintOptionBase::PersistentSize == 16524);
static_assert(CPrintOption::PersistentSize == 19088);
static_assert(CPrintOptionTemplate::PersistentSize == 16832);

// One paper-stock group as handed to the stock editor (in memory only). The file name has one byte more
// than the record's FNAME field.
struct StockEditRecord {
    // Empty texts, tray 0 (a new stock names no tray of its own), sizes 0, every other attribute -1.
    StockEditRecord() noexcept;

    TextField<511> m_Name;
    std::int32_t m_Tray;
    TextField<261> m_FileName;
    std::int32_t m_SizeCode;
    std::uint32_t m_Width;  // 1/100 mm
    std::uint32_t m_Length; // 1/100 mm
    std::int32_t m_Color;
    TextField<61> m_ColorName;
    std::int32_t m_PaperType;
    TextField<61> m_PaperTypeName;
    std::int32_t m_Order;
    std::int32_t m_Drilled;
    std::int32_t m_Weight;
    std::int32_t m_Coating;
    std::int32_t m_CoatingType;
};

// Makes target a fresh StockEditRecord, then copies the name, the file name, the tray and the attribute block
// of source (texts bounded by their fields). Answers target.
StockEditRecord& CopyStockEditRecord(StockEditRecord& target, const StockEditRecord& source) noexcept;

} // namespace ddb

// Option keys are equal only when they are identical byte for byte: case-sensitive, no trimming, a prefix
// is a different key. A null key equals nothing. Every key dispatcher of the system compares keys with this.
bool KeyIs(const char* key, const char* other) noexcept;
constexpr bool KeyIs(std::string_view key, std::string_view other) noexcept {
    return key == other;
}
