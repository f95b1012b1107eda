/*
 * Tells whether the running process's token lists the built-in Administrators group, with a scoped
 * override that tests use to force the answer. IsAdministrator reads the override first and asks
 * the system only while it is -1. ScopedAdministratorOverride sets it and restores the earlier
 * value when it ends, so nested overrides unwind in order.
 */
#include "settingsui/Download.h"

#include "platform/WinHandle.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace settingsui {
namespace {
// -1: ask the system; 0 or 1: a test's answer.
std::atomic<int> g_AdministratorOverride{-1};
} // namespace

int IsAdministratorToken(HANDLE token) {
    SID_IDENTIFIER_AUTHORITY ntAuthority = SECURITY_NT_AUTHORITY;
    PSID administrators = nullptr;
    if (token == nullptr ||
        !AllocateAndInitializeSid(&ntAuthority, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0, 0,
                                  0, 0, 0, 0, &administrators))
        return 0;
    int found = 0;
    DWORD size = 0;
    ::GetTokenInformation(token, TokenGroups, nullptr, 0, &size);
    // The first call only learns the needed size; a size below one TOKEN_GROUPS header leaves the
    // answer at 0.
    if (size >= sizeof(TOKEN_GROUPS)) {
        // 8-byte elements: the group list holds pointers.
        std::vector<std::uint64_t> buffer((size + sizeof(std::uint64_t) - 1) / sizeof(std::uint64_t));
        if (::GetTokenInformation(token, TokenGroups, buffer.data(), size, &size)) {
            const auto* groups = reinterpret_cast<const TOKEN_GROUPS*>(buffer.data());
            // The loop stops at the first matching group; being listed is enough, the group's
            // attribute flags are not checked.
            for (DWORD i = 0; i < groups->GroupCount && found == 0; ++i) {
                if (::EqualSid(groups->Groups[i].Sid, administrators))
                    found = 1;
            }
        }
    }
    FreeSid(administrators);
    return found;
}

int IsAdministrator() {
    int forced = g_AdministratorOverride.load();
    if (forced >= 0)
        return forced;
    HANDLE token = nullptr;
    // A token that cannot be opened counts as no administrator.
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token))
        return 0;
    const platform::UniqueFileHandle owner(token); // closed with CloseHandle, as a token is
    return IsAdministratorToken(token);
}

ScopedAdministratorOverride::ScopedAdministratorOverride(bool value)
    : m_Previous(g_AdministratorOverride.exchange(value ? 1 : 0)) {}

ScopedAdministratorOverride::~ScopedAdministratorOverride() { g_AdministratorOverride.store(m_Previous); }

} // namespace settingsui
