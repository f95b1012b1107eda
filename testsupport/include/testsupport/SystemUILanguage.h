#pragma once
// Windows tests only: the user's interface language as the system reports it to every module of the test
// program. A DLL loaded by path (MorvekUI.dll as the plug-in loads it) chooses its resource module from
// GetUserDefaultUILanguage when it is loaded, through its own copy of the platform layer, which the scoped
// overrides of this program cannot reach; Wine takes the language from the environment once, at process
// start.
//
// While a ScopedSystemUILanguage lives, GetUserDefaultUILanguage answers its language in this process: the
// entry of the system function is overwritten with "answer the language" and put back at the end of the
// scope. Load the DLL inside the scope and free it before the scope ends. One scope at a time, on one thread.
#include <windows.h>

#include <array>

namespace testsupport {

class ScopedSystemUILanguage {
public:
    explicit ScopedSystemUILanguage(LANGID language);
    ~ScopedSystemUILanguage();
    ScopedSystemUILanguage(const ScopedSystemUILanguage&) = delete;
    ScopedSystemUILanguage& operator=(const ScopedSystemUILanguage&) = delete;

    // False when the system function could not be replaced (GetUserDefaultUILanguage answers as before).
    bool Active() const { return m_Entry != nullptr; }

private:
    static constexpr std::size_t kPatchSize = 6; // mov eax, imm32; ret
    unsigned char* m_Entry = nullptr;
    std::array<unsigned char, kPatchSize> m_Saved{};
};

} // namespace testsupport
