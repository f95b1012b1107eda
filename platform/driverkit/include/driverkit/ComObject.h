#pragma once
// The COM plumbing that the plug-ins and the driver stand-in share (Windows binaries only): the IUnknown part
// of an object that answers one interface, and the holder of the driver's service interface that a plug-in
// receives through PublishDriverInterface.
#include <windows.h>
#include <unknwn.h>

#include <atomic>

namespace driverkit {

// What ends an object when its last reference goes: Heap objects delete themselves; Owned objects live in a
// scope of their owner (the stand-in's service objects on its stack), their count only honours the protocol.
enum class ComLifetimeT { Heap, Owned };

// IUnknown of an object that answers IUnknown and `InterfaceId` (Interface) and nothing else. The object
// starts with one reference, the creator's. Counting is thread-safe.
template <class Interface, const GUID& InterfaceId, ComLifetimeT Lifetime = ComLifetimeT::Heap>
class ComObject : public Interface {
public:
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
        if (!ppv)
            return E_POINTER;
        if (IsEqualGUID(riid, IID_IUnknown) || IsEqualGUID(riid, InterfaceId)) {
            *ppv = static_cast<Interface*>(this);
            AddRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }

    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++m_cRef); }

    ULONG STDMETHODCALLTYPE Release() override {
        const long count = --m_cRef;
        if constexpr (Lifetime == ComLifetimeT::Heap) {
            if (count == 0)
                delete this;
        }
        return static_cast<ULONG>(count);
    }

protected:
    ComObject() = default;
    virtual ~ComObject() = default;

private:
    std::atomic<long> m_cRef{1};
};

// The driver's service interface as a plug-in object keeps it: the first successful publication is kept with
// one reference until Reset or the holder's end; a later publication changes nothing and succeeds.
template <class Interface, const GUID& InterfaceId>
class PublishedDriverInterface {
public:
    PublishedDriverInterface() = default;
    ~PublishedDriverInterface() { Reset(); }
    PublishedDriverInterface(const PublishedDriverInterface&) = delete;
    PublishedDriverInterface& operator=(const PublishedDriverInterface&) = delete;

    // PublishDriverInterface: S_OK when the interface is held (now or already), E_FAIL when the object given
    // does not answer it.
    HRESULT Publish(IUnknown* unknown) {
        if (m_Interface)
            return S_OK;
        void* answer = nullptr;
        if (!unknown || FAILED(unknown->QueryInterface(InterfaceId, &answer)) || !answer)
            return E_FAIL;
        m_Interface = static_cast<Interface*>(answer);
        return S_OK;
    }
    void Reset() {
        if (m_Interface) {
            m_Interface->Release();
            m_Interface = nullptr;
        }
    }
    Interface* get() const { return m_Interface; }

private:
    Interface* m_Interface = nullptr;
};

} // namespace driverkit
