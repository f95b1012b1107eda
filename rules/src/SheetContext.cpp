#include "rules/SheetContext.h"

#include <atomic>

namespace rules {
namespace {
// Set and read on the settings window's thread; atomic so that a stray reader never sees a torn pointer.
std::atomic<const ISheetContext*> g_SheetContext{nullptr};
} // namespace

void SetSheetContext(const ISheetContext* sheet) noexcept {
    g_SheetContext.store(sheet);
}

const ISheetContext* GetSheetContext() noexcept {
    return g_SheetContext.load();
}

} // namespace rules

std::string GetSheetPageInfoName() {
    const ISheetContext* sheet = rules::GetSheetContext();
    return sheet != nullptr ? sheet->GetPageInfoName() : std::string{};
}
