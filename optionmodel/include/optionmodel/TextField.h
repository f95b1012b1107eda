#pragma once
// A fixed-size text field of a persisted record: zero-ended multibyte text in the process code page, at most
// one byte less than the field. Records are loaded from outside bytes (files, DEVMODEs) without checks, so a
// field may hold no terminator at all; every read is bounded by the field size.
#include <cstddef>
#include <cstring>
#include <string_view>

namespace ddb {

template <std::size_t N> class TextField {
    static_assert(N >= 1);

public:
    static constexpr std::size_t FieldSize = N;
    static constexpr std::size_t MaxLength = N - 1; // bytes of text the field holds besides its terminator

    // The text up to its terminator, or all N bytes when the field holds none.
    std::string_view View() const noexcept {
        const void* end = std::memchr(m_Bytes, 0, N);
        return {m_Bytes, end ? static_cast<std::size_t>(static_cast<const char*>(end) - m_Bytes) : N};
    }
    bool Empty() const noexcept { return m_Bytes[0] == '\0'; }
    // The raw bytes (may be unterminated after a Load); prefer View().
    const char* Bytes() const noexcept { return m_Bytes; }

    // Copies the text, keeping as many bytes as fit with the terminator (cut at a byte), and zero-fills the
    // rest of the field. Record texts are changed through the record's Set_<KEY> setters, which also mark
    // them changed; call this directly only for fields without a changed byte.
    void AssignBytes(std::string_view text) noexcept {
        const std::size_t n = text.size() < MaxLength ? text.size() : MaxLength;
        std::memcpy(m_Bytes, text.data(), n);
        std::memset(m_Bytes + n, 0, N - n);
    }
    void Clear() noexcept { std::memset(m_Bytes, 0, N); }

private:
    char m_Bytes[N];
};

} // namespace ddb
