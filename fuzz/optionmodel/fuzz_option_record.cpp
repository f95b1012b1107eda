// Feeds outside bytes to the option record: as value texts of every kind of key (set, then get into small
// buffers), and as a persisted record image (load, write the option text, get every key).
#include "optionmodel/OptionAccess.h"
#include "optionmodel/OptionKeyTable.h"
#include "optionmodel/OptionText.h"
#include "optionmodel/PrintOption.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const auto table = optionmodel::GetOptionKeyTable();
    const optionmodel::OptionKeyInfo& info = table[data[0] % table.size()];
    const int convert = data[0] & 0x80 ? 1 : 0;
    const std::size_t getSize = data[1] % 64;

    // The value text exactly as long as the input: no terminator inside the span.
    ddb::CPrintOption option;
    std::vector<char> value(data + 2, data + size);
    AccessPrintOptionByKey(info.key, value, option, 1, convert);
    std::vector<char> small(getSize);
    AccessPrintOptionByKey(info.key, small, option, 0, convert);

    // The input as a whole persisted record (repeated to the persistent size).
    std::vector<std::uint8_t> image(ddb::CPrintOption::PersistentSize);
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = data[i % size];
    option.Load(image);
    std::string text;
    AppendPrintOptionTextEx(option, text);
    std::vector<char> buffer(513);
    for (const optionmodel::OptionKeyInfo& each : table)
        AccessPrintOptionByKey(each.key, buffer, option, 0, convert);
    return 0;
}
