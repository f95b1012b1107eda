#pragma once
// The option pages' entry into the settings library.

namespace pages {

// The registration of every page class of this folder with the sheet's page registry (the settings library
// calls it once when it starts).
void RegisterOptionPages();

} // namespace pages
