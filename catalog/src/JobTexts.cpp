/*
 * Reads bounded fields from a job record's head bytes and builds the job's input text from the
 * input channel and the queue name.
 */
#include "catalog/JobTexts.h"
#include "catalog/ValueTexts.h"

#include "ValueTextTable.h"

#include "platform/CodePage.h"
#include "resources/StringIds.h"

#include <cstring>

namespace catalog {

namespace {
constexpr std::int32_t kJdfReceiveChannel = 11;
constexpr std::uint16_t kDefaultQueueId = IDS_DEFAULT_QUEUE; // "デフォルト"
} // namespace

// A read whose four bytes would pass the end of head returns missing; memcpy reads them in host
// byte order without any alignment demand.
std::int32_t JobRecordView::ReadInt(std::size_t offset, std::int32_t missing) const {
    if (offset + 4 > head.size())
        return missing;
    std::int32_t value;
    std::memcpy(&value, head.data() + offset, 4);
    return value;
}

std::uint8_t JobRecordView::ReadByte(std::size_t offset) const {
    return offset < head.size() ? head[offset] : 0;
}

std::string JobRecordView::ReadQueueName() const {
    if (kQueueName >= head.size())
        return {};
    // Reads at most kQueueNameSize bytes, fewer when head ends sooner.
    const std::size_t room = std::min(kQueueNameSize, head.size() - kQueueName);
    return std::string(platform::FieldText(reinterpret_cast<const char*>(head.data() + kQueueName), room));
}

} // namespace catalog

std::string GetJobInputText(const catalog::JobRecordView* job) {
    using View = catalog::JobRecordView;
    if (job == nullptr)
        return {};
    if (job->ReadInt(View::kJobKind, 0) == 1)
        return "-";
    const std::int32_t channel = job->option != nullptr ? job->option->m_Extension.m_JobInputChannel : -1;
    const std::string channelText = GetValueText_JobInputChannel(channel);
    std::string queue = job->ReadQueueName();
    if (queue.empty() && channel == catalog::kJdfReceiveChannel)
        queue = catalog::detail::LoadText(catalog::kDefaultQueueId);
    // A queue name is joined to the channel text by a slash, as in "channel/queue"; either marker
    // set then wraps the whole text in parentheses.
    std::string text = queue.empty() ? channelText : channelText + "/" + queue;
    if (job->ReadInt(View::kMarkerA, 0) != 0 || job->ReadByte(View::kMarkerB) != 0)
        text = "(" + text + ")";
    return text;
}
