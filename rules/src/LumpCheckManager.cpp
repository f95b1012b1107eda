/*
 * Keeps one process-wide table of lump-check entries keyed by option key, filled by Init from the
 * static key rows. Each entry holds a value, a group key and a checked flag. GetInstance creates
 * the table on first use and ReleaseInstance destroys it; lookups find nothing until Init has run.
 * Keyed reads of a missing key answer 0 or an empty group key, and keyed writes to a missing key
 * do nothing. IsShownByGroup links an entry to the entry named by its group key.
 */
#include "rules/LumpCheckManager.h"

#include "LumpCheckKeyRows.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace {

using rules::detail::kLumpCheckKeyRows;

// Counts the rows with a non-empty group key, that is, the members of a group.
constexpr std::size_t CountMembers() {
    return static_cast<std::size_t>(std::count_if(std::begin(kLumpCheckKeyRows), std::end(kLumpCheckKeyRows),
                                                  [](const auto& row) { return !row.groupKey.empty(); }));
}

// Counts distinct non-empty group keys by testing each one against the rows before it. This is
// quadratic, but it runs in the static_asserts below.
constexpr std::size_t CountGroups() {
    std::size_t groups = 0;
    for (std::size_t i = 0; i < std::size(kLumpCheckKeyRows); ++i) {
        const auto head = kLumpCheckKeyRows[i].groupKey;
        if (head.empty())
            continue;
        bool seen = false;
        for (std::size_t j = 0; j < i && !seen; ++j)
            seen = kLumpCheckKeyRows[j].groupKey == head;
        groups += seen ? 0 : 1;
    }
    return groups;
}

constexpr bool KeysAreUnique() {
    for (std::size_t i = 0; i < std::size(kLumpCheckKeyRows); ++i)
        for (std::size_t j = i + 1; j < std::size(kLumpCheckKeyRows); ++j)
            if (kLumpCheckKeyRows[i].key == kLumpCheckKeyRows[j].key)
                return false;
    return true;
}

// These compile-time checks pin the row table. Adding or removing a row, changing a group key or
// repeating a key stops the build until the counts here are updated.
static_assert(std::size(kLumpCheckKeyRows) == 508);
static_assert(CountMembers() == 245);
static_assert(std::size(kLumpCheckKeyRows) - CountMembers() == 263);
static_assert(CountGroups() == 59);
static_assert(KeysAreUnique());

// The process's table; owned here, handed out as a plain pointer.
CLumpCheckManager* g_LumpCheckManager = nullptr;

} // namespace

CLumpCheckManager* CLumpCheckManager::GetInstance() {
    if (g_LumpCheckManager == nullptr) {
        // Only ReleaseInstance destroys the table. On failure the exception propagates, the pointer stays
        // null.
        g_LumpCheckManager = new CLumpCheckManager;
    }
    return g_LumpCheckManager;
}

void CLumpCheckManager::ReleaseInstance() {
    delete g_LumpCheckManager;
    g_LumpCheckManager = nullptr;
}

void CLumpCheckManager::Init() {
    // Clearing first makes a repeated Init rebuild the table from the rows, dropping values and
    // checks set since the last call.
    m_Entries.clear();
    for (const auto& row : kLumpCheckKeyRows)
        AddKey(std::string(row.key), std::string(row.groupKey));
}

void CLumpCheckManager::AddKey(std::string key, std::string groupKey) {
    // try_emplace leaves an existing entry untouched, so a repeated key would keep its first group
    // key. KeysAreUnique rules this out for the row table.
    m_Entries.try_emplace(std::move(key), LumpCheckEntry{0, std::move(groupKey), 0});
}

const LumpCheckEntry* CLumpCheckManager::Find(const std::string& key) const {
    const auto it = m_Entries.find(key);
    return it != m_Entries.end() ? &it->second : nullptr;
}

LumpCheckEntry* CLumpCheckManager::Find(const std::string& key) {
    const auto it = m_Entries.find(key);
    return it != m_Entries.end() ? &it->second : nullptr;
}

void CLumpCheckManager::SetValue(std::string key, int value) {
    if (auto* entry = Find(key))
        entry->value = value;
}

int CLumpCheckManager::GetValue(std::string key) {
    const auto* entry = Find(key);
    return entry != nullptr ? entry->value : 0;
}

std::string CLumpCheckManager::GetGroupKey(std::string key) {
    const auto* entry = Find(key);
    return entry != nullptr ? entry->groupKey : std::string();
}

void CLumpCheckManager::SetChecked(std::string key, int checked) {
    if (auto* entry = Find(key))
        entry->checked = checked;
}

int CLumpCheckManager::IsChecked(std::string key) {
    const auto* entry = Find(key);
    return entry != nullptr ? entry->checked : 0;
}

bool CLumpCheckManager::Contains(std::string key) {
    return Find(key) != nullptr;
}

// Sets the checked flag of every entry, group heads and members alike.
void CLumpCheckManager::CheckAll() {
    for (auto& [key, entry] : m_Entries)
        entry.checked = 1;
}

// Answers true when the key is unknown, has no group, its group head is missing, or the head's
// value is 0 or below. Otherwise the member shows only while the head's checked flag is 1.
bool CLumpCheckManager::IsShownByGroup(const std::string& key) const {
    const auto* entry = Find(key);
    if (entry == nullptr || entry->groupKey.empty())
        return true;
    const auto* head = Find(entry->groupKey);
    if (head == nullptr || head->value <= 0)
        return true;
    return head->checked == 1;
}
