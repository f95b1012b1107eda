#pragma once
// The injection of the job options into the PostScript stream: at the driver's comments point the
// character-set comment, at the end of the document set-up every option of the job's private DEVMODE part
// between the markers
// "%QV_BeginInjectOptions" and "%QV_EndInjectOptions", as feature blocks (numbers and choices, which call
// procedures of the print server's QV_dict) and option comments (texts). The bytes, their order and the
// conditions of each line are the contract with the print server.
//
// Everything goes through the driver's spool-write callback of the device object; a write counts as failed
// when the callback takes fewer bytes than it was given. Lines end with LF alone. Option texts are written
// byte for byte except that a double quote or backslash gets a backslash before it and that no text can end
// its comment line: CR LF, a lone CR and a lone LF are written as the two characters backslash and n.
#include "driverkit/OemKit.h"
#include "driverui/OemDevMode.h"

#include <cstdint>
#include <string_view>

// Which comment prefix: "%%PrintOption: " (plain) or "%QV_PrintOption: " followed by a line "%" (QV).
enum class OptionCommentFormT { Plain, QV };

// The injection behind IPrintOemPS::Command. Answers 0 when everything was written, ERROR_WRITE_FAULT (29)
// when a marker or option comment could not be written (the lines after it are not written),
// ERROR_NOT_SUPPORTED (50) at the comments point and for every other index. The part is the device object's
// plug-in DEVMODE; a device object without a spool callback or without a part of the current layout gets
// nothing written (50). The data, its size and the driver interface are not used.
std::uint32_t InjectPrintOptions(DEVOBJ* pdevobj, std::uint32_t index, const void* data,
                                 std::uint32_t dataSize, void* driverInterface);

// One option comment of a text; 0 or ERROR_WRITE_FAULT.
std::uint32_t WriteOptionComment(DEVOBJ* pdevobj, std::string_view name, std::string_view text,
                                 OptionCommentFormT form);
// One option comment of a boolean (" True" for a non-zero number); 0 or ERROR_WRITE_FAULT.
std::uint32_t WriteOptionBoolComment(DEVOBJ* pdevobj, std::string_view name, std::uint32_t number,
                                     OptionCommentFormT form);

// The feature writers, one per group of blocks. The outcome of a block's write is not examined.
void WriteSeparatorsSetsFeature(DEVOBJ* pdevobj, const COEMDevMode& part);
void WriteBookletNumberOfSheetsFeature(DEVOBJ* pdevobj, const COEMDevMode& part);
void WriteBookletFeatures(DEVOBJ* pdevobj, const COEMDevMode& part);
void WritePrintPositionFeatures(DEVOBJ* pdevobj, const COEMDevMode& part);
void WriteRepeatPrintFeatures(DEVOBJ* pdevobj, const COEMDevMode& part);
void WriteImpositionOutputPaperSizeFeature(DEVOBJ* pdevobj, const COEMDevMode& part);
void WriteInkWarningFeatures(DEVOBJ* pdevobj, const COEMDevMode& part);
void WriteTrimmerFinishedSizeFeatures(DEVOBJ* pdevobj, const COEMDevMode& part);
void WriteMediaTypeSequenceFeature(DEVOBJ* pdevobj, const COEMDevMode& part);
void WriteMediaTypeWeight2Feature(DEVOBJ* pdevobj, const COEMDevMode& part);
void WriteSaveFileFeature(DEVOBJ* pdevobj, const COEMDevMode& part);
void WriteQRThresholdFeature(DEVOBJ* pdevobj, const COEMDevMode& part);
void WriteUseICCardFeature(DEVOBJ* pdevobj, const COEMDevMode& part);
void WriteUseICUserIDFeature(DEVOBJ* pdevobj, const COEMDevMode& part);
// The 28 resource selections, each by its value rule.
void WriteUserSelectFeature(DEVOBJ* pdevobj, const COEMDevMode& part);

// The value text of one resource selection (e.g. "None", "User3", "Profile1"), by the selection's name (the
// empty text for a name that is none) or by its place in the resource table (0..27).
std::string_view ResourceSelectionValue(std::string_view name, std::uint32_t number, char (&buffer)[32]);
std::string_view ResourceSelectionValue(std::size_t position, std::uint32_t number, char (&buffer)[32]);
