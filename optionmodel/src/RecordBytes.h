#pragma once
// Reading and writing the record's integer fields by offset. The record is little-endian and byte-packed, so
// fields are copied rather than dereferenced in place.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace optionmodel::detail {

static_assert(std::endian::native == std::endian::little, "the persisted records are little-endian");

inline std::int32_t LoadInt32(const unsigned char* bytes, std::size_t offset) noexcept {
    std::int32_t value;
    std::memcpy(&value, bytes + offset, sizeof value);
    return value;
}

inline std::uint32_t LoadUInt32(const unsigned char* bytes, std::size_t offset) noexcept {
    std::uint32_t value;
    std::memcpy(&value, bytes + offset, sizeof value);
    return value;
}

inline void StoreInt32(unsigned char* bytes, std::size_t offset, std::int32_t value) noexcept {
    std::memcpy(bytes + offset, &value, sizeof value);
}

inline std::string_view BoundedText(const unsigned char* bytes, std::size_t offset,
                                    std::size_t size) noexcept {
    const char* text = reinterpret_cast<const char*>(bytes + offset);
    const void* end = std::memchr(text, 0, size);
    return {text, end ? static_cast<std::size_t>(static_cast<const char*>(end) - text) : size};
}

} // namespace optionmodel::detail
