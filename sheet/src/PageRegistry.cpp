/*
 * Holds one page factory per entry of kPageSlots and a single status-strip factory, each in a
 * function-local static made on first use. FindPageSlot turns a page type and sheet mode into a
 * slot index, which the factory calls then use. Registering returns the factory it replaces, so a
 * caller can put it back. An index outside kPageSlots is ignored when registering (an empty
 * factory comes back) and reads as one shared empty factory when looked up.
 */
#include "sheet/PageRegistry.h"

#include "sheet/SheetRules.h"

namespace {

std::array<PageFactory, kPageSlots.size()>& Factories() {
    static std::array<PageFactory, kPageSlots.size()> factories;
    return factories;
}

StatusStripFactory& StripFactory() {
    static StatusStripFactory factory;
    return factory;
}

} // namespace

// Any, and any value the switch does not list, serves every mode; the other two kinds depend only
// on whether the mode is a one-bit mode.
bool PageSlotServesMode(const PageSlot& slot, int sheetMode) {
    switch (slot.modes) {
        case PageSlotModes::NotOneBit:
            return !sheetrules::IsOneBitMode(sheetMode);
        case PageSlotModes::OneBitOnly:
            return sheetrules::IsOneBitMode(sheetMode);
        case PageSlotModes::Any:
            break;
    }
    return true;
}

// The first slot in table order that matches both the type and the mode wins, so two slots of one
// type can split the modes between them; -1 when none does.
int FindPageSlot(int pageType, int sheetMode) {
    for (std::size_t i = 0; i < kPageSlots.size(); ++i) {
        if (kPageSlots[i].pageType == pageType && PageSlotServesMode(kPageSlots[i], sheetMode)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

PageFactory RegisterPageFactory(int slotIndex, PageFactory factory) {
    if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= kPageSlots.size()) {
        return {};
    }
    // The old factory is moved out before the new one is stored, so the caller gets it back
    // intact.
    PageFactory previous = std::move(Factories()[static_cast<std::size_t>(slotIndex)]);
    Factories()[static_cast<std::size_t>(slotIndex)] = std::move(factory);
    return previous;
}

const PageFactory& GetPageFactory(int slotIndex) {
    static const PageFactory none;
    if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= kPageSlots.size()) {
        return none;
    }
    return Factories()[static_cast<std::size_t>(slotIndex)];
}

StatusStripFactory RegisterStatusStripFactory(StatusStripFactory factory) {
    StatusStripFactory previous = std::move(StripFactory());
    StripFactory() = std::move(factory);
    return previous;
}

const StatusStripFactory& GetStatusStripFactory() {
    return StripFactory();
}
