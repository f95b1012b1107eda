#include "settingsui/Download.h"

#include <atomic>

namespace settingsui {
namespace {
// -1: ask the system; 0 or 1: a test's answer.
std::atomic<int> g_AdministratorOverride{-1};
} // namespace

int IsAdministrator() {
    int forced = g_AdministratorOverride.load();
    if (forced >= 0)
        return forced;
    SID_IDENTIFIER_AUTHORITY ntAuthority = SECURITY_NT_AUTHORITY;
    PSID administrators = nullptr;
    if (!AllocateAndInitializeSid(&ntAuthority, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0,
                                  0, 0, &administrators))
        return 0;
    // Only an enabled membership counts: a deny-only Administrators group grants nothing.
    BOOL member = FALSE;
    if (!CheckTokenMembership(nullptr, administrators, &member))
        member = FALSE;
    FreeSid(administrators);
    return member ? 1 : 0;
}

ScopedAdministratorOverride::ScopedAdministratorOverride(bool value)
    : m_Previous(g_AdministratorOverride.exchange(value ? 1 : 0)) {}

ScopedAdministratorOverride::~ScopedAdministratorOverride() { g_AdministratorOverride.store(m_Previous); }

} // namespace settingsui
