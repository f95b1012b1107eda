#include "platform/ui/Resources.h"
#include "platform/Spans.h"

#include "platform/WideText.h"

#include "platform/Strings.h"

#include <compare>
#include <cstring>
#include <map>
#include <mutex>

namespace platform::ui {

HINSTANCE ResourceHandle() {
    return static_cast<HINSTANCE>(const_cast<void*>(platform::GetResourceInstance()));
}

std::span<const std::byte> FindResourceBytes(UINT id, const char* type, HINSTANCE module) {
    if (module == nullptr)
        return {};
    HRSRC info = ::FindResourceA(module, MAKEINTRESOURCEA(id), type);
    if (info == nullptr)
        return {};
    HGLOBAL loaded = ::LoadResource(module, info);
    const DWORD size = ::SizeofResource(module, info);
    const void* data = loaded != nullptr ? ::LockResource(loaded) : nullptr;
    if (data == nullptr || size == 0)
        return {};
    return {static_cast<const std::byte*>(data), size};
}

std::vector<std::byte> LoadDialogTemplate(UINT id, HINSTANCE module) {
    const auto bytes = FindResourceBytes(id, MAKEINTRESOURCEA(5) /* RT_DIALOG */, module);
    return {bytes.begin(), bytes.end()};
}

namespace {

// Reads a dialog template without ever reading past its end.
class TemplateReader {
public:
    explicit TemplateReader(std::span<const std::byte> bytes) : m_Bytes(bytes) {}

    bool Word(WORD& value) { return Read(&value, sizeof value); }
    bool Dword(DWORD& value) { return Read(&value, sizeof value); }
    bool Skip(std::size_t count) {
        if (m_Bytes.size() - m_Pos < count)
            return false;
        m_Pos += count;
        return true;
    }
    // A name or ordinal field: 0 (none), 0xFFFF and an ordinal, or a zero-terminated UTF-16 text.
    bool NameOrOrdinal() {
        WORD first = 0;
        if (!Word(first))
            return false;
        if (first == 0)
            return true;
        if (first == 0xFFFF)
            return Skip(sizeof(WORD));
        std::wstring ignored;
        return TextRest(first, ignored);
    }
    bool Text(std::wstring& text) {
        WORD first = 0;
        if (!Word(first))
            return false;
        if (first == 0)
            return true;
        return TextRest(first, text);
    }

private:
    bool TextRest(WORD first, std::wstring& text) {
        text.push_back(static_cast<wchar_t>(first));
        for (;;) {
            WORD c = 0;
            if (!Word(c))
                return false;
            if (c == 0)
                return true;
            text.push_back(static_cast<wchar_t>(c));
        }
    }
    bool Read(void* out, std::size_t size) {
        if (m_Bytes.size() - m_Pos < size)
            return false;
        std::memcpy(out, m_Bytes.data() + m_Pos, size);
        m_Pos += size;
        return true;
    }
    std::span<const std::byte> m_Bytes;
    std::size_t m_Pos = 0;
};

bool IsExtendedTemplate(std::span<const std::byte> bytes) {
    if (bytes.size() < 4)
        return false;
    WORD version = 0, signature = 0;
    std::memcpy(&version, bytes.data(), 2);
    std::memcpy(&signature, bytes.data() + 2, 2);
    return version == 1 && signature == 0xFFFF;
}

} // namespace

DWORD GetDialogTemplateStyle(std::span<const std::byte> dialogTemplate) {
    TemplateReader reader(dialogTemplate);
    DWORD style = 0;
    if (IsExtendedTemplate(dialogTemplate)) {
        DWORD helpId = 0, exStyle = 0;
        if (!reader.Skip(4) || !reader.Dword(helpId) || !reader.Dword(exStyle) || !reader.Dword(style))
            return 0;
        return style;
    }
    return reader.Dword(style) ? style : 0;
}

std::optional<DialogFontInfo> GetDialogTemplateFont(std::span<const std::byte> dialogTemplate) {
    TemplateReader reader(dialogTemplate);
    const bool extended = IsExtendedTemplate(dialogTemplate);
    DWORD style = 0;
    if (extended) {
        DWORD helpId = 0, exStyle = 0;
        if (!reader.Skip(4) || !reader.Dword(helpId) || !reader.Dword(exStyle) || !reader.Dword(style) ||
            !reader.Skip(2 + 4 * 2))
            return std::nullopt;
    } else {
        DWORD exStyle = 0;
        if (!reader.Dword(style) || !reader.Dword(exStyle) || !reader.Skip(2 + 4 * 2))
            return std::nullopt;
    }
    std::wstring caption;
    if (!reader.NameOrOrdinal() || !reader.NameOrOrdinal() || !reader.Text(caption))
        return std::nullopt;
    if ((style & DS_SETFONT) == 0)
        return std::nullopt;
    WORD pointSize = 0;
    if (!reader.Word(pointSize))
        return std::nullopt;
    if (extended && !reader.Skip(2 + 1 + 1)) // weight, italic, character set
        return std::nullopt;
    std::wstring face;
    if (!reader.Text(face))
        return std::nullopt;
    return DialogFontInfo{platform::ToAnsi(face), pointSize};
}

namespace {

// The bytes an icon is made of: its directory (RT_GROUP_ICON) and every image it lists (RT_ICON); empty when
// the module has no such icon.
std::vector<std::byte> IconResourceBytes(HINSTANCE module, UINT id) {
    const auto directory = FindResourceBytes(id, MAKEINTRESOURCEA(14) /* RT_GROUP_ICON */, module);
    constexpr std::size_t kHead = 6;   // reserved, type, count (WORD each)
    constexpr std::size_t kEntry = 14; // size, colours, planes, bits, bytes in resource, then the image's id
    if (directory.size() < kHead)
        return {};
    std::vector<std::byte> bytes(directory.begin(), directory.end());
    WORD count = 0;
    std::memcpy(&count, directory.data() + 4, sizeof count);
    for (std::size_t entry = 0; entry < count && kHead + (entry + 1) * kEntry <= directory.size(); ++entry) {
        WORD imageId = 0;
        std::memcpy(&imageId, directory.data() + kHead + entry * kEntry + kEntry - sizeof imageId,
                    sizeof imageId);
        const auto image = FindResourceBytes(imageId, MAKEINTRESOURCEA(3) /* RT_ICON */, module);
        bytes.insert(bytes.end(), image.begin(), image.end());
    }
    return bytes;
}

// The icons handed out as shared (LR_SHARED): one per module, id, size and flags, made at its first load and
// destroyed when this module unloads. The system's own store of shared icons is not used: it finds an icon
// again by the file name of the module that holds it, and a resource module loaded as a data file (the
// English one) has none there, so each load of such an icon made a new one (three bitmaps) that nobody
// destroyed. An entry counts only while its module holds the same icon bytes, so a module unloaded and
// another one loaded at its address gets its own icons.
class SharedIcons {
public:
    SharedIcons() = default;
    SharedIcons(const SharedIcons&) = delete;
    SharedIcons& operator=(const SharedIcons&) = delete;
    ~SharedIcons() {
        for (const auto& [key, icon] : m_Icons)
            ::DestroyIcon(icon.handle);
    }

    HICON Get(HINSTANCE module, UINT id, int cx, int cy, UINT flags) {
        std::vector<std::byte> bytes = IconResourceBytes(module, id);
        const std::lock_guard<std::mutex> lock(m_Guard);
        const Key key{module, id, cx, cy, flags};
        const auto found = m_Icons.find(key);
        if (found != m_Icons.end()) {
            if (found->second.bytes == bytes)
                return found->second.handle;
            ::DestroyIcon(found->second.handle);
            m_Icons.erase(found);
        }
        if (bytes.empty())
            return nullptr;
        HICON made = static_cast<HICON>(
            ::LoadImageA(module, MAKEINTRESOURCEA(id), IMAGE_ICON, cx, cy, flags & ~UINT{LR_SHARED}));
        if (made != nullptr)
            m_Icons.emplace(key, Icon{std::move(bytes), made});
        return made;
    }

private:
    struct Key {
        HINSTANCE module;
        UINT id;
        int cx, cy;
        UINT flags;
        auto operator<=>(const Key&) const = default;
    };
    struct Icon {
        std::vector<std::byte> bytes;
        HICON handle;
    };
    std::mutex m_Guard;
    std::map<Key, Icon> m_Icons;
};

} // namespace

HICON LoadIconResource(UINT id, int cx, int cy, UINT flags) {
    MORVEK_SPAN("pictures: icon load");
    if ((flags & LR_SHARED) != 0) {
        static SharedIcons shared;
        return shared.Get(ResourceHandle(), id, cx, cy, flags);
    }
    return static_cast<HICON>(
        ::LoadImageA(ResourceHandle(), MAKEINTRESOURCEA(id), IMAGE_ICON, cx, cy, flags));
}

HBITMAP LoadBitmapResource(UINT id) {
    return ::LoadBitmapA(ResourceHandle(), MAKEINTRESOURCEA(id));
}

DialogTemplateBuilder::DialogTemplateBuilder(DWORD style, short x, short y, short cx, short cy,
                                             std::string caption, std::string fontFace, WORD pointSize)
    : m_Style(style), m_X(x), m_Y(y), m_Cx(cx), m_Cy(cy), m_Caption(std::move(caption)),
      m_Face(std::move(fontFace)), m_PointSize(pointSize) {}

DialogTemplateBuilder& DialogTemplateBuilder::Add(const std::string& className, const std::string& text,
                                                  DWORD style, short x, short y, short cx, short cy, WORD id,
                                                  DWORD exStyle) {
    m_Items.push_back(Item{className, text, style, exStyle, x, y, cx, cy, id});
    return *this;
}

std::vector<std::byte> DialogTemplateBuilder::Build() const {
    std::vector<std::byte> out;
    auto put = [&out](const void* data, std::size_t size) {
        const std::size_t at = out.size();
        out.resize(at + size);
        std::memcpy(out.data() + at, data, size);
    };
    auto putWord = [&put](WORD value) { put(&value, sizeof value); };
    auto putText = [&put, &putWord](const std::string& text) {
        const std::wstring wide = platform::ToWide(text);
        for (wchar_t c : wide)
            putWord(static_cast<WORD>(c));
        putWord(0);
        (void)put;
    };
    auto align = [&out]() {
        while (out.size() % 4 != 0)
            out.push_back(std::byte{0});
    };

    DLGTEMPLATE head{};
    head.style = m_Style | (m_Face.empty() ? 0 : DS_SETFONT);
    head.cdit = static_cast<WORD>(m_Items.size());
    head.x = m_X;
    head.y = m_Y;
    head.cx = m_Cx;
    head.cy = m_Cy;
    put(&head, sizeof head);
    putWord(0); // no menu
    putWord(0); // the dialog class
    putText(m_Caption);
    if (!m_Face.empty()) {
        putWord(m_PointSize);
        putText(m_Face);
    }
    for (const Item& item : m_Items) {
        align();
        DLGITEMTEMPLATE entry{};
        entry.style = item.style;
        entry.dwExtendedStyle = item.exStyle;
        entry.x = item.x;
        entry.y = item.y;
        entry.cx = item.cx;
        entry.cy = item.cy;
        entry.id = item.id;
        put(&entry, sizeof entry);
        putText(item.className);
        putText(item.text);
        putWord(0); // no creation data
    }
    return out;
}

} // namespace platform::ui
