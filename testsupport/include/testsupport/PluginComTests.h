#pragma once
// Windows tests only: what both plug-in DLLs must do as COM servers, written once as a typed test. A plug-in's
// test program instantiates it with a traits type that names the plug-in:
//   struct Traits {
//       using Interface = IPrintOemUI;             // the plug-in object's interface
//       using FakeDriver = testsupport::FakeDriverUI; // a fake of the driver's service interface it is given
//       static const char* File();                 // "Morvek.dll", beside the test program
//       static const GUID& Class();                // the class the module serves
//       static const GUID& Iid();                  // Interface's identifier
//       static const GUID& OtherClass();           // the other plug-in's class and interface
//       static const GUID& OtherIid();
//   };
//   INSTANTIATE_TYPED_TEST_SUITE_P(Morvek, PluginCom, Traits);
// Its own tests can use PluginFixture<Traits> (the module, its class factory and a plug-in object).
#include "driverkit/OemInterfaces.h"
#include "testsupport/PluginModule.h"

#include <gtest/gtest.h>

namespace testsupport {

// The IUnknown part of a fake driver service object: answers its interface (or not, to test a refusal) and
// counts references and queries. Lives on the test's stack.
template <class Driver, const GUID& DriverIid>
struct FakeDriverBase : Driver {
    bool Answers = true;
    LONG Refs = 1;
    int Queries = 0;
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
        ++Queries;
        if (Answers && (IsEqualGUID(riid, DriverIid) || IsEqualGUID(riid, IID_IUnknown))) {
            *ppv = static_cast<Driver*>(this);
            this->AddRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++Refs); }
    ULONG STDMETHODCALLTYPE Release() override { return static_cast<ULONG>(--Refs); }
};

struct FakeDriverUI final : FakeDriverBase<IPrintOemDriverUI, IID_IPrintOemDriverUI> {
    HRESULT STDMETHODCALLTYPE DrvGetDriverSetting(PVOID, PCSTR, PVOID, DWORD, PDWORD, PDWORD) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE DrvUpgradeRegistrySetting(HANDLE, PCSTR, PCSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DrvUpdateUISetting(PVOID, PVOID, DWORD, DWORD) override { return E_NOTIMPL; }
};

struct FakeDriverPS final : FakeDriverBase<IPrintOemDriverPS, IID_IPrintOemDriverPS> {
    HRESULT STDMETHODCALLTYPE DrvGetDriverSetting(PVOID, PCSTR, PVOID, DWORD, PDWORD, PDWORD) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE DrvWriteSpoolBuf(DEVOBJ*, PVOID, DWORD, DWORD*) override { return E_NOTIMPL; }
};

template <class Traits>
PluginModule& LoadedPlugin() {
    static PluginModule module(Traits::File());
    return module;
}

// A plug-in object made through the module's class factory, for one test.
template <class Traits>
struct PluginFixture : testing::Test {
    IClassFactory* Factory = nullptr;
    typename Traits::Interface* Plugin = nullptr;

    static PluginModule& Module() { return LoadedPlugin<Traits>(); }

    void SetUp() override {
        ASSERT_NE(Module().Module, nullptr) << Module().LoadError();
        ASSERT_NE(Module().GetClassObject, nullptr);
        ASSERT_NE(Module().CanUnloadNow, nullptr);
        ASSERT_EQ(Module().GetClassObject(Traits::Class(), IID_IClassFactory, reinterpret_cast<void**>(&Factory)),
                  S_OK);
        ASSERT_EQ(Factory->CreateInstance(nullptr, Traits::Iid(), reinterpret_cast<void**>(&Plugin)), S_OK);
    }
    void TearDown() override {
        if (Plugin)
            Plugin->Release();
        if (Factory)
            Factory->Release();
    }
};

} // namespace testsupport

// The typed test stands outside any namespace, so that a test program instantiates it from wherever it likes.
template <class Traits> using PluginCom = testsupport::PluginFixture<Traits>;
TYPED_TEST_SUITE_P(PluginCom);

TYPED_TEST_P(PluginCom, ServesOnlyItsOwnClassAndInterface) {
    void* object = reinterpret_cast<void*>(1);
    EXPECT_EQ(this->Module().GetClassObject(TypeParam::OtherClass(), IID_IClassFactory, &object),
              CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(this->Module().GetClassObject(TypeParam::Class(), TypeParam::Iid(), &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(this->Factory->CreateInstance(reinterpret_cast<IUnknown*>(this->Factory), TypeParam::Iid(), &object),
              CLASS_E_NOAGGREGATION);
    EXPECT_EQ(this->Factory->CreateInstance(nullptr, TypeParam::OtherIid(), &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(this->Plugin->QueryInterface(TypeParam::OtherIid(), &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(this->Plugin->QueryInterface(IID_IUnknown, &object), S_OK);
    static_cast<IUnknown*>(object)->Release();
    EXPECT_EQ(this->Plugin->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
}

TYPED_TEST_P(PluginCom, CanUnloadOnlyWithoutObjectsAndLocks) {
    EXPECT_EQ(this->Module().CanUnloadNow(), S_FALSE);
    this->Plugin->Release();
    this->Plugin = nullptr;
    EXPECT_EQ(this->Module().CanUnloadNow(), S_OK);
    this->Factory->LockServer(TRUE);
    EXPECT_EQ(this->Module().CanUnloadNow(), S_FALSE);
    this->Factory->LockServer(FALSE);
    EXPECT_EQ(this->Module().CanUnloadNow(), S_OK);
}

// The first driver interface that answers is kept with one reference until the object ends.
TYPED_TEST_P(PluginCom, PublishesTheDriverInterfaceOnce) {
    using Fake = typename TypeParam::FakeDriver;
    Fake refusing;
    refusing.Answers = false;
    EXPECT_EQ(this->Plugin->PublishDriverInterface(&refusing), E_FAIL);
    EXPECT_EQ(this->Plugin->PublishDriverInterface(nullptr), E_FAIL);
    Fake first, second;
    EXPECT_EQ(this->Plugin->PublishDriverInterface(&first), S_OK);
    EXPECT_EQ(first.Refs, 2);
    EXPECT_EQ(this->Plugin->PublishDriverInterface(&second), S_OK);
    EXPECT_EQ(second.Queries, 0);
    EXPECT_EQ(second.Refs, 1);
    this->Plugin->Release(); // the object releases what it holds
    this->Plugin = nullptr;
    EXPECT_EQ(first.Refs, 1);
}

TYPED_TEST_P(PluginCom, IdentifiesItself) {
    DWORD value = 0, needed = 0;
    EXPECT_EQ(this->Plugin->GetInfo(OEMGI_GETSIGNATURE, &value, 4, &needed), S_OK);
    EXPECT_EQ(value, 0x4D534654u);
    EXPECT_EQ(needed, 4u);
    EXPECT_EQ(this->Plugin->GetInfo(OEMGI_GETVERSION, &value, 4, &needed), S_OK);
    EXPECT_EQ(value, 2u);
    EXPECT_EQ(this->Plugin->GetInfo(OEMGI_GETSIGNATURE, &value, 3, &needed), E_FAIL);
    EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(needed, 4u);
    EXPECT_EQ(this->Plugin->GetInfo(OEMGI_GETSIGNATURE, &value, 4, nullptr), E_FAIL);
    EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(this->Plugin->GetInfo(OEMGI_GETINTERFACEVERSION, &value, 4, &needed), E_FAIL);
    EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TYPED_TEST_P(PluginCom, DevModeSizeIsThePrivatePartsSize) {
    OEMDMPARAM param{};
    param.cbSize = sizeof param;
    EXPECT_EQ(this->Plugin->DevMode(OEMDM_SIZE, &param), S_OK);
    EXPECT_EQ(param.cbBufSize, 9328u);
    EXPECT_EQ(this->Plugin->DevMode(9, &param), E_FAIL);
}

REGISTER_TYPED_TEST_SUITE_P(PluginCom, ServesOnlyItsOwnClassAndInterface, CanUnloadOnlyWithoutObjectsAndLocks,
                            PublishesTheDriverInterfaceOnce, IdentifiesItself, DevModeSizeIsThePrivatePartsSize);
