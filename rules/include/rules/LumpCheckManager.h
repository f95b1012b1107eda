#pragma once
// The check-column table: per option key, whether the user ticked that option's box in the bulk-edit sheet
// modes, the head key of the option's group and an integer the pages store (the control id of the option's
// page item). One table per process, owned by the open settings sheet: the sheet's window initialisation
// calls GetInstance() and Init(), its destructor ReleaseInstance(). User-interface thread only.
//
// Keys are option keys, compared byte for byte (case-sensitive). Unregistered keys are not errors: reads
// answer 0, an empty text or false, writes are dropped and create no entry. Only Init() registers keys, so
// after Init() the table always holds the fixed key list and nothing else.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

struct LumpCheckEntry {
    std::int32_t value = 0;   // > 0: the key's tick governs the boxes of its group's members
    std::string groupKey;     // head of the option's group; empty for a lone option
    std::int32_t checked = 0; // 1: ticked
};

class CLumpCheckManager final {
public:
    // The process's table, created empty (not yet initialised) on the first call.
    static CLumpCheckManager* GetInstance();
    // Destroys the table; the next GetInstance() creates a fresh empty one. Nothing happens without one.
    static void ReleaseInstance();

    // Empties the table, then registers the fixed key list, every entry with value 0 and unticked.
    virtual void Init();
    // Registers a key; a key already registered keeps its entry (the first registration wins).
    virtual void AddKey(std::string key, std::string groupKey);
    virtual void SetValue(std::string key, int value);
    virtual int GetValue(std::string key);
    virtual std::string GetGroupKey(std::string key);
    virtual void SetChecked(std::string key, int checked); // callers pass 0 or 1
    virtual int IsChecked(std::string key);
    virtual bool Contains(std::string key);
    virtual void CheckAll();

    // The group rule for the box of an option: true unless the option belongs to a group whose head has a
    // positive value (a page stored its control id) and is not ticked. One level deep: a member that heads a
    // group of its own governs its members by its own tick only. A head that is not a registered key never
    // hides its members.
    bool IsShownByGroup(const std::string& key) const;

    // The number of registered keys.
    std::size_t GetCount() const { return m_Entries.size(); }

    CLumpCheckManager(const CLumpCheckManager&) = delete;
    CLumpCheckManager& operator=(const CLumpCheckManager&) = delete;

private:
    CLumpCheckManager() = default;
    ~CLumpCheckManager() = default;
    const LumpCheckEntry* Find(const std::string& key) const;
    LumpCheckEntry* Find(const std::string& key);

    std::map<std::string, LumpCheckEntry, std::less<>> m_Entries;
};
