#pragma once
// Captions and choice texts of the printer description keywords (and of the plug-in's own page fields) that
// the driver plug-in shows in the driver's pages, in the library's language. Keyed by KeywordIdT numbers
// shared with the plug-in: 0-264 keyword positions, 338-360 labels of the plug-in's pages.
#include <cstddef>
#include <string>
#include <vector>

// The caption of a keyword, or nothing for an id without a caption.
bool GetKeywordCaption(int id, std::string* caption);
// The choice texts of a keyword; false for an id without a choice list (including the number ids).
bool GetKeywordChoices(int id, std::vector<std::string>* choices);
// The ids whose choice is a number written as text (copies, scale with "%", PostScript language level).
bool IsNumberKeyword(int id);

// The exports' forms, over a caller's buffer of `size` bytes: every text is cut at a character boundary to
// fit and always terminated. Caption: 1 with the caption; an id without a caption fills the whole buffer with
// zero bytes and answers 0.
int RunGetPrintOptionString(const int* id, char* buffer, unsigned long size);
// Choices: count mode (buffer null) writes the count into *position; fetch mode copies the choice at
// *position; the number ids write *position as decimal text. 0 for an id without a list, a position outside
// it, or a number id without a buffer.
int RunGetPrintOptionStringList(const int* id, char* buffer, unsigned long size, int* position);
