/*
 * Tests SplitEscapedToken, which takes the first token off a text at a separator and leaves the
 * rest in the text. It honors backslash escapes but treats a trail byte 0x5C as part of its
 * character. The file also tests GetHostModulePath, which names a file in the host program's
 * folder, and AppendResourceModuleSuffix. ScopedHostModulePath and SetResourceInstance set the
 * host path and resource module that this code reads.
 */
#include "optionmodel/TextUtilities.h"

#include "platform/Process.h"
#include "platform/Strings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Splits until the text is empty; the 100-round guard ends the loop if a split stops consuming the
// text.
std::vector<std::string> SplitAll(std::string text, std::string_view separator) {
    std::vector<std::string> tokens;
    for (int guard = 0; !text.empty() && guard < 100; ++guard)
        tokens.push_back(SplitEscapedToken(text, separator));
    return tokens;
}

struct SplitCase {
    const char* name;
    std::string text;
    std::string separator;
    std::vector<std::string> tokens;
};

TEST(SplitEscapedToken, TakesTokensOffTheText) {
    // Each case lists the tokens from repeated splits: leading and repeated separators give no
    // empty tokens, and a text of only separators gives a single empty token.
    const SplitCase cases[] = {
        {"three parts", "A::B::C", "::", {"A", "B", "C"}},
        {"leading separator dropped", "::A", "::", {"A"}},
        {"repeated separators skipped", ";;A;;;;B", ";;", {"A", "B"}},
        {"escaped separator stays in the token", "A\\::B::C", "::", {"A::B", "C"}},
        {"two backslashes separate and become one", "A\\\\::B", "::", {"A\\", "B"}},
        {"three backslashes: one escape", "A\\\\\\::B", "::", {"A\\::B"}},
        // The search goes on one character after an escaped separator: "\:::" ends the token inside it.
        {"escaped separator followed by one more colon", "A\\:::B", "::", {"A\\:", "B"}},
        {"last token unescaped", "X::A\\::B", "::", {"X", "A::B"}},
        {"name part of an option line", "Paper : A4", " : ", {"Paper", "A4"}},
        // 0x95 0x5C is one double-byte character: its trail byte is no backslash.
        {"trail byte 0x5C does not escape", "\x95\x5c::B", "::", {"\x95\x5c", "B"}},
        {"separators only", "::::", "::", {""}},
    };
    for (const SplitCase& c : cases)
        EXPECT_EQ(SplitAll(c.text, c.separator), c.tokens) << c.name;
}

TEST(SplitEscapedToken, KeepsTheRestAndEndsEmpty) {
    std::string text = "A::B::C";
    EXPECT_EQ(SplitEscapedToken(text, "::"), "A");
    EXPECT_EQ(text, "B::C");
    EXPECT_EQ(SplitEscapedToken(text, "::"), "B");
    EXPECT_EQ(SplitEscapedToken(text, "::"), "C");
    EXPECT_EQ(text, "");
    // An empty text gives an empty token.
    EXPECT_EQ(SplitEscapedToken(text, "::"), "");
    std::string any = "a::b";
    // An empty separator takes the whole text as one token.
    EXPECT_EQ(SplitEscapedToken(any, ""), "a::b");
    EXPECT_EQ(any, "");
}

TEST(SplitEscapedToken, ALongRunOfEscapedSeparatorsIsOneToken) {
    std::string text;
    std::string expected;
    // 20000 escaped separators must all stay in one token, and each "a\\;;" becomes "a;;".
    for (int i = 0; i < 20000; ++i) {
        text += "a\\;;";
        expected += "a;;";
    }
    std::string rest = text + "x;;tail";
    EXPECT_EQ(SplitEscapedToken(rest, ";;"), expected + "x");
    EXPECT_EQ(rest, "tail");
}

TEST(HostModulePath, NamesAFileBesideTheHostProgram) {
    {
        const platform::ScopedHostModulePath host("C:\\Program Files\\App\\host.exe");
        EXPECT_EQ(GetHostModulePath("POptUI_PageInfo_Printer"),
                  "C:\\Program Files\\App\\POptUI_PageInfo_Printer");
        // An empty name yields the folder with its trailing separator.
        EXPECT_EQ(GetHostModulePath(""), "C:\\Program Files\\App\\");
    }
    const platform::ScopedHostModulePath host("/opt/app/host");
    // A path with forward slashes is split at its last '/'.
    EXPECT_EQ(GetHostModulePath("x"), "/opt/app/x");
}

// A host whose file name holds "ソ" (0x83 0x5C) or "表" (0x95 0x5C): their second bytes are no separators.
TEST(HostModulePath, KeepsDoubleByteCharactersOfTheHostsNameWhole) {
    const struct {
        std::string host, path;
    } cases[] = {
        {"C:\\Apps\\\x83\x5C\x83\x74\x83\x67.exe", "C:\\Apps\\RE_RuzaveVodiruv.ini"},
        {"C:\\Apps\\\x95\x5C.exe", "C:\\Apps\\RE_RuzaveVodiruv.ini"},
        {"C:\\\x95\x5C\\host.exe", "C:\\\x95\x5C\\RE_RuzaveVodiruv.ini"},
    };
    for (const auto& c : cases) {
        const platform::ScopedHostModulePath host(c.host);
        // The folder ends at the last real backslash, not at a trail byte 0x5C in the file name or
        // in a folder name.
        EXPECT_EQ(GetHostModulePath("RE_RuzaveVodiruv.ini"), c.path) << c.host;
    }
}

TEST(ResourceModuleSuffix, LeavesPathsAloneWhileTheOwnResourcesAreInUse) {
    platform::SetResourceInstance(platform::GetOwnResourceModule());
    std::string path = "C:\\drv\\POptUI_PageInfo_Printer";
    AppendResourceModuleSuffix(path);
    EXPECT_EQ(path, "C:\\drv\\POptUI_PageInfo_Printer");
    // With no resource module set, no suffix is added either.
    platform::SetResourceInstance(nullptr);
    AppendResourceModuleSuffix(path);
    EXPECT_EQ(path, "C:\\drv\\POptUI_PageInfo_Printer");
    // The test's own resource module is set again so that later tests find it in place.
    platform::SetResourceInstance(platform::GetOwnResourceModule());
}

} // namespace
