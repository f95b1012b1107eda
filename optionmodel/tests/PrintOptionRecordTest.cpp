/*
 * Checks the persistent print-option record and the three classes that store it. Freshly reset
 * objects must store byte images equal to golden files, and named fields must sit at fixed byte
 * offsets. Store and Load must reject a short buffer with error 6 and change nothing. Text and
 * value setters must clip, clamp and mark changes. The sizes tie the classes together: a
 * CPrintOption image is a 2564-byte leading part followed by the 16524-byte record that
 * CPrintOptionBase stores alone, and a template image is a 308-byte head followed by the same
 * record.
 */
#include "GoldenFiles.h"
#include "optionmodel/PrintOption.h"
#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

using optionmodel_test::ReadGoldenBytes;

namespace {

// The buffer is sized to GetSize, and Store must report writing all of it. EXPECT_EQ does not stop
// the test, so the bytes are still returned for the comparison that follows.
std::vector<std::uint8_t> StoreAll(const ddb::CPersistent& object) {
    std::vector<std::uint8_t> bytes(object.GetSize());
    EXPECT_EQ(object.Store(bytes), object.GetSize());
    return bytes;
}

// The golden reset image and the stored bytes are compared whole, so any change to a reset value,
// field order or padding shows up here.
TEST(PrintOptionRecord, ResetImagesMatchTheLayoutTables) {
    const std::vector<std::uint8_t> golden = ReadGoldenBytes("print_option_reset.bin");
    ASSERT_EQ(golden.size(), 19088u);
    EXPECT_EQ(StoreAll(ddb::CPrintOption{}), golden);

    const ddb::CPrintOptionBase base;
    // Base storage must equal the golden image from offset 2564 on, that is 19088 - 2564 = 16524
    // bytes. This shows the full object writes its leading part first and the bare record after
    // it.
    EXPECT_EQ(StoreAll(base), std::vector<std::uint8_t>(golden.begin() + 2564, golden.end()));

    const std::vector<std::uint8_t> templateGolden = ReadGoldenBytes("print_option_template_reset.bin");
    ASSERT_EQ(templateGolden.size(), 16832u);
    EXPECT_EQ(StoreAll(ddb::CPrintOptionTemplate{}), templateGolden);
}

TEST(PrintOptionRecord, ResetValuesNamedByTheLayout) {
    const ddb::PrintOptionRecord record;
    // INT32_MIN is written as -2147483647 - 1 because the literal 2147483648 does not fit an int.
    EXPECT_EQ(record.OUT_TRMF, -2147483647 - 1);
    EXPECT_EQ(record.OUT_BKLW, -1);
    EXPECT_EQ(record.PG_PPSIZEX, 0u);
    EXPECT_EQ(record.ST_BLOS.PPCLR, 0);
    EXPECT_EQ(record.ST_BLFS.PPCLR, -1);
    EXPECT_EQ(record.BUILD_COVER_FRONT, 0);
    // Get_OUT_SMX reads a subfield of the packed m_SmxWord, and with all 32 bits set the reset
    // value reads back as -1.
    EXPECT_EQ(record.Get_OUT_SMX(), -1);
    EXPECT_EQ(record.m_SmxWord, 0xFFFFFFFFu);
    for (std::size_t i = 0; i < ddb::TextFieldCount; ++i)
        EXPECT_EQ(record.m_Changed[i], 0) << i;
    // Fields at the offsets the layout names, found in the raw bytes.
    ddb::PrintOptionRecord marked;
    // Distinct sentinels are written through named members and read back with memcpy from Bytes()
    // at fixed offsets. Moving a member breaks this, and memcpy avoids an unaligned read.
    marked.ST_.TRAY = 0x11223344;
    marked.ST_S.PPSIZEX = 0x55667788;
    marked.ST_IOS.CTTYP = 0x0A0B0C0D;
    std::int32_t at6708 = 0;
    std::memcpy(&at6708, marked.Bytes() + 6708, 4);
    std::uint32_t at7660 = 0;
    std::memcpy(&at7660, marked.Bytes() + 7660, 4);
    std::int32_t at16316 = 0;
    std::memcpy(&at16316, marked.Bytes() + 16316, 4);
    EXPECT_EQ(at6708, 0x11223344);
    EXPECT_EQ(at7660, 0x55667788u);
    EXPECT_EQ(at16316, 0x0A0B0C0D);
}

// Reset restores only the record. The code-page byte and the extension of the owning CPrintOption
// keep their values, while all 16524 record bytes, including the number, the text and the flag
// array, return to default.
TEST(PrintOptionRecord, ResetKeepsCodePageAndExtension) {
    ddb::CPrintOption option;
    option.m_CodePage932 = 0;
    option.m_Extension.Set_USR_NAME("user");
    option.m_Record.PG_NUMBR = 5;
    option.m_Record.Set_PG_RTEXT("text");
    option.m_Record.OptionFlagArray[3] = 7;
    option.m_Record.Reset();
    EXPECT_EQ(option.m_CodePage932, 0);
    EXPECT_EQ(option.m_Extension.USR_NAME.View(), "user");
    EXPECT_EQ(std::memcmp(option.m_Record.Bytes(), ddb::PrintOptionRecord{}.Bytes(), 16524), 0);
}

TEST(PrintOptionRecord, CodePageByteFollowsTheProcessCodePage) {
    // Each object is built while a scoped ANSI code page is active, so m_CodePage932 is fixed at
    // construction: 0 under 1252 and 1 under 932. make_unique keeps the object alive after the
    // scope ends.
    const auto madeUnder = [](unsigned codePage) {
        const platform::ScopedAnsiCodePage scoped(codePage);
        return std::make_unique<ddb::CPrintOption>();
    };
    const auto western = madeUnder(1252);
    const auto japanese = madeUnder(932);
    EXPECT_EQ(western->m_CodePage932, 0);
    EXPECT_EQ(japanese->m_CodePage932, 1);
    const ddb::CPrintOption copy = *western; // whole-object copies carry it
    EXPECT_EQ(copy.m_CodePage932, 0);
}

TEST(PrintOptionPersistence, PersistentSizes) {
    // These sizes match the golden file sizes and the 2564 and 308 offsets used below.
    EXPECT_EQ(ddb::CPrintOptionBase{}.GetSize(), 16524u);
    EXPECT_EQ(ddb::CPrintOption{}.GetSize(), 19088u);
    EXPECT_EQ(ddb::CPrintOptionTemplate{}.GetSize(), 16832u);
    EXPECT_FALSE(ddb::CPrintOptionBase{}.IsPersistentExtended());
    EXPECT_FALSE(ddb::CPrintOption{}.IsPersistentExtended());
    EXPECT_FALSE(ddb::CPrintOptionTemplate{}.IsPersistentExtended());
}

// Store and Load through the interface, for the three classes, with exact, short and long buffers.
TEST(PrintOptionPersistence, ShortBuffersRaiseSixAndChangeNothing) {
    // The objects are held through CPersistent pointers, so GetSize, Store and Load are reached
    // through the base interface.
    std::vector<std::unique_ptr<ddb::CPersistent>> objects;
    objects.push_back(std::make_unique<ddb::CPrintOptionBase>());
    objects.push_back(std::make_unique<ddb::CPrintOption>());
    objects.push_back(std::make_unique<ddb::CPrintOptionTemplate>());
    for (const auto& object : objects) {
        const std::size_t size = object->GetSize();
        std::vector<std::uint8_t> exact(size, 0x5A);
        EXPECT_EQ(object->Store(exact), size);

        // Store into a buffer one byte short must throw DdbErrT 6 and write nothing, so every byte
        // stays 0x5A. ADD_FAILURE catches the case where no exception is thrown.
        std::vector<std::uint8_t> shortBuffer(size - 1, 0x5A);
        try {
            object->Store(shortBuffer);
            ADD_FAILURE() << "Store into a short buffer must raise";
        } catch (ddb::DdbErrT error) {
            EXPECT_EQ(error, 6);
        }
        EXPECT_EQ(shortBuffer, std::vector<std::uint8_t>(size - 1, 0x5A));

        // A snapshot taken before the failing Load is compared byte for byte afterwards, which
        // shows that a short Load leaves the whole object untouched.
        const std::vector<std::uint8_t> before = StoreAll(*object);
        const std::vector<std::uint8_t> garbage(size - 1, 0x77);
        EXPECT_THROW(object->Load(garbage), ddb::DdbErrT);
        EXPECT_EQ(StoreAll(*object), before);
    }
}

TEST(PrintOptionPersistence, LoadRestoresExtensionAndRecordAndKeepsCodePageByte) {
    const std::vector<std::uint8_t> pattern = ReadGoldenBytes("print_option_pattern.bin");
    ASSERT_EQ(pattern.size(), 19088u);
    std::vector<std::uint8_t> longer = pattern;
    // Load reads only the first GetSize bytes, so the 100 appended 0xEE bytes have no effect, and
    // m_CodePage932 keeps the 0 set before the call.
    longer.resize(pattern.size() + 100, 0xEE); // bytes beyond the persistent size are ignored

    ddb::CPrintOption option;
    option.m_CodePage932 = 0;
    option.Load(longer);
    EXPECT_EQ(option.m_CodePage932, 0);
    EXPECT_EQ(StoreAll(option), pattern); // padding and reserved fields come back byte for byte
    EXPECT_EQ(option.m_Extension.m_JobInputChannel, 9);
    EXPECT_EQ(option.m_Record.PG_NUMBR, 12);

    // The template reads its head first.
    ddb::CPrintOptionTemplate templ;
    // A 16832-byte template image gets a head marker at byte 0 and the pattern's record, copied
    // from image offset 2564 to offset 308. Both must come back from their own offsets.
    std::vector<std::uint8_t> image(16832, 0);
    image[0] = 0x2A;
    std::memcpy(image.data() + 308, pattern.data() + 2564, 16524);
    templ.Load(image);
    EXPECT_EQ(templ.m_Head.m_HeadValue1, 0x2A);
    EXPECT_EQ(templ.m_Record.PG_NUMBR, 12);
}

TEST(PrintOptionRecord, TextSettersCutAtAByteAndMarkChanged) {
    ddb::PrintOptionRecord record;
    // 100 bytes go in but only 64 are kept, and only this field's change flag is set.
    record.Set_MEMO_CMT(std::string(100, 'a'));
    EXPECT_EQ(record.MEMO_CMT.View(), std::string(64, 'a'));
    EXPECT_TRUE(record.IsTextChanged(ddb::TextFieldT::MEMO_CMT));
    EXPECT_FALSE(record.IsTextChanged(ddb::TextFieldT::PG_RTEXT));

    record.Set_MEMO_CMT("ab"); // the rest of the field is cleared, so no old text lingers
    EXPECT_EQ(record.MEMO_CMT.View(), "ab");
    const char* raw = record.MEMO_CMT.Bytes();
    // Bytes 2 to 64 must all be zero after the shorter text is set, so the field spans 65 bytes
    // and the setter clears its whole tail.
    for (std::size_t i = 2; i < 65; ++i)
        EXPECT_EQ(raw[i], '\0') << i;

    // A double-byte text containing 0x5C is kept as it stands, and the setter marks slot 67 of
    // m_Changed.
    record.Set_ST_IOSCPPTYP("\x95\x5C");
    EXPECT_EQ(record.ST_IOS.CPPTYP.View(), "\x95\x5C");
    EXPECT_EQ(record.m_Changed[67], 1);
}

TEST(PrintOptionRecord, UnterminatedTextsReadOnlyTheirField) {
    ddb::CPrintOption option;
    std::vector<std::uint8_t> bytes(19088);
    option.Store(bytes);
    // The record starts at image offset 2564, and OT_USEICUC lies 4992 bytes into it. Its 33 bytes
    // are filled with no terminator, and View and GetText must stop at the field's end.
    std::memset(bytes.data() + 2564 + 4992, 'X', 33); // OT_USEICUC without a terminator
    option.Load(bytes);
    EXPECT_EQ(option.m_Record.OT_USEICUC.View(), std::string(33, 'X'));
    EXPECT_EQ(option.m_Record.GetText(ddb::TextFieldT::OT_USEICUC).size(), 33u);
}

// Each case pairs a setter, given as a member pointer, with a reader lambda, because some values
// sit in plain fields and others in the packed word.
struct ValueSetterCase {
    const char* name;
    void (ddb::PrintOptionRecord::*set)(std::int32_t);
    std::int32_t input;
    std::int32_t (*read)(const ddb::PrintOptionRecord&);
    std::int32_t expected;
};

// Set_SP_TFDPI keeps -1 as unset and clamps other values into 1..1200, so 0 and -7 become 1 and
// 5000 becomes 1200. GR_DEPTH clamps into 50..1200. OUT_SMX treats 3 as unset. OUT_SMXFSZ keeps 9
// bits, so 600 reads back as 600 - 512 = 88.
const ValueSetterCase kValueSetterCases[] = {
    {"TiffUnset", &ddb::PrintOptionRecord::Set_SP_TFDPI, -1, [](auto& r) { return r.SP_TFDPI; }, -1},
    {"TiffLow", &ddb::PrintOptionRecord::Set_SP_TFDPI, 0, [](auto& r) { return r.SP_TFDPI; }, 1},
    {"TiffHigh", &ddb::PrintOptionRecord::Set_SP_TFDPI, 5000, [](auto& r) { return r.SP_TFDPI; }, 1200},
    {"TiffNegative", &ddb::PrintOptionRecord::Set_SP_TFDPI, -7, [](auto& r) { return r.SP_TFDPI; }, 1},
    {"DepthLow", &ddb::PrintOptionRecord::Set_GR_DEPTH, 10, [](auto& r) { return r.GR_DEPTH; }, 50},
    {"DepthUnset", &ddb::PrintOptionRecord::Set_GR_DEPTH, -1, [](auto& r) { return r.GR_DEPTH; }, -1},
    {"DepthHigh", &ddb::PrintOptionRecord::Set_GR_DEPTH, 4000, [](auto& r) { return r.GR_DEPTH; }, 1200},
    {"SmxThreeIsUnset", &ddb::PrintOptionRecord::Set_OUT_SMX, 3, [](auto& r) { return r.Get_OUT_SMX(); }, -1},
    {"SmxTwo", &ddb::PrintOptionRecord::Set_OUT_SMX, 2, [](auto& r) { return r.Get_OUT_SMX(); }, 2},
    {"SmxSizeLowBits", &ddb::PrintOptionRecord::Set_OUT_SMXFSZ, 600,
     [](auto& r) { return r.Get_OUT_SMXFSZ(); }, 88},
    {"SmxFor", &ddb::PrintOptionRecord::Set_OUT_SMXFOR, 5, [](auto& r) { return r.Get_OUT_SMXFOR(); }, 5},
    {"SmxMor", &ddb::PrintOptionRecord::Set_OUT_SMXMOR, 62, [](auto& r) { return r.Get_OUT_SMXMOR(); }, 62},
    {"SmxRot", &ddb::PrintOptionRecord::Set_OUT_SMXROT, 7, [](auto& r) { return r.Get_OUT_SMXROT(); }, 7},
};

TEST(PrintOptionRecord, ValueSetters) {
    for (const ValueSetterCase& c : kValueSetterCases) {
        ddb::PrintOptionRecord record;
        (record.*c.set)(c.input);
        EXPECT_EQ(c.read(record), c.expected) << c.name;
    }
}

// The word starts at zero so that each setter's own bits can be seen. ROT fills bits 23-31. FSZ
// 511 << 2 = 0x7FC fills bits 2-10 and reads back signed as -1, while the low SMX bits stay 0.
TEST(PrintOptionRecord, PackedWordSubfieldsStayApart) {
    ddb::PrintOptionRecord record;
    record.m_SmxWord = 0;
    record.Set_OUT_SMXROT(-1);
    EXPECT_EQ(record.m_SmxWord, 0xFF800000u); // bits 23-31
    record.Set_OUT_SMXFSZ(511);
    EXPECT_EQ(record.m_SmxWord, 0xFF8007FCu);
    EXPECT_EQ(record.Get_OUT_SMX(), 0);
    EXPECT_EQ(record.Get_OUT_SMXFSZ(), -1);
}

struct KeyIsCase {
    const char* key;
    const char* other;
    bool equal;
};

TEST(KeyIs, ComparesByteForByte) {
    // Equality is exact: case, a trailing space and a longer key all differ. Two empty strings
    // match, and a null on either side never matches.
    const KeyIsCase cases[] = {
        {"PG_PTYPE", "PG_PTYPE", true},
        {"PG_PTYPE", "PG_PTYPEB", false},
        {"PG_PTYPE", "pg_ptype", false},
        {"PG_PTYPE", "PG_PTYPE ", false},
        {"", "", true},
        {nullptr, "PG_PTYPE", false},
        {"PG_PTYPE", nullptr, false},
    };
    for (const KeyIsCase& c : cases)
        EXPECT_EQ(KeyIs(c.key, c.other), c.equal)
            << (c.key ? c.key : "null") << " / " << (c.other ? c.other : "null");
    // The string_view overload also refuses a key that is only a prefix of the other.
    EXPECT_FALSE(KeyIs(std::string_view("CL_ADUSR"), std::string_view("CL_ADUSRI")));
}

TEST(StockEditRecord, FreshValuesAndCopy) {
    // A new stock has text fields empty, m_Tray 0 and the codes -1.
    const ddb::StockEditRecord fresh;
    EXPECT_TRUE(fresh.m_Name.Empty());
    EXPECT_EQ(fresh.m_Tray, 0) << "a new stock names no tray of its own";
    EXPECT_EQ(fresh.m_SizeCode, -1);
    EXPECT_EQ(fresh.m_Width, 0u);
    EXPECT_EQ(fresh.m_Length, 0u);
    EXPECT_EQ(fresh.m_Color, -1);
    EXPECT_TRUE(fresh.m_ColorName.Empty());
    EXPECT_EQ(fresh.m_PaperType, -1);
    EXPECT_EQ(fresh.m_CoatingType, -1);

    ddb::StockEditRecord source;
    source.m_Name.AssignBytes("stock \x95\x5C");
    source.m_FileName.AssignBytes(std::string(300, 'f')); // cut to 260 bytes
    source.m_Tray = 3;
    source.m_SizeCode = 20;
    source.m_Width = 21000;
    source.m_Length = 29700;
    source.m_Color = 2;
    source.m_ColorName.AssignBytes("blue");
    source.m_PaperType = 7;
    source.m_PaperTypeName.AssignBytes("coated");
    source.m_Order = 1;
    source.m_Drilled = 0;
    source.m_Weight = 4;
    source.m_Coating = 1;
    source.m_CoatingType = 2;
    ddb::StockEditRecord target;
    target.m_ColorName.AssignBytes("old");
    // CopyStockEditRecord returns the target and overwrites every field, so the old colour name is
    // replaced. m_FileName is cut from 300 to 260 bytes.
    ddb::StockEditRecord& result = ddb::CopyStockEditRecord(target, source);
    EXPECT_EQ(&result, &target);
    EXPECT_EQ(target.m_Name.View(), "stock \x95\x5C");
    EXPECT_EQ(target.m_FileName.View(), std::string(260, 'f'));
    EXPECT_EQ(target.m_Tray, 3);
    EXPECT_EQ(target.m_Width, 21000u);
    EXPECT_EQ(target.m_ColorName.View(), "blue");
    EXPECT_EQ(target.m_PaperTypeName.View(), "coated");
    EXPECT_EQ(target.m_CoatingType, 2);
}

} // namespace
