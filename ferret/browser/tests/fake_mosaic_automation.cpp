// An automation class for the Mosaic tests: an in-process server whose object answers the
// three methods FERRET calls on Mosaic ("DoUserCommand", "ResolveUrl", "DoActivate") and writes
// each call it gets as a line "method|argument" to the file that the environment variable
// FAKE_MOSAIC_LOG names. Any other method name is unknown to it.
#include <windows.h>

#include <oleauto.h>

#include <cstdio>
#include <string>

namespace {

// {5E0C7C1A-3B6D-4F2E-9C41-8A7B2D6E0F13}: the tests register it under the Mosaic class name.
const CLSID kFakeMosaicClass = {
    0x5e0c7c1a, 0x3b6d, 0x4f2e, {0x9c, 0x41, 0x8a, 0x7b, 0x2d, 0x6e, 0x0f, 0x13}};

// The position of a name here fixes its dispatch ID: the ID is kFirstId plus the index, so
// "DoUserCommand" is 1, "ResolveUrl" 2 and "DoActivate" 3, and Invoke maps an ID back by the same
// sum.
const wchar_t* const kMethods[] = {L"DoUserCommand", L"ResolveUrl", L"DoActivate"};
constexpr DISPID kFirstId = 1;

// Counts the FakeMosaic objects alive; DllCanUnloadNow answers S_OK only when it is zero.
LONG gObjects = 0;

// Two passes: the first call asks for the size in bytes, the second fills a string of exactly that
// size; the length is passed explicitly, so no terminating zero is needed or copied.
std::string Narrow(const wchar_t* text, UINT length) {
  const int bytes =
      WideCharToMultiByte(CP_ACP, 0, text, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_ACP, 0, text, static_cast<int>(length), narrow.data(), bytes, nullptr,
                      nullptr);
  return narrow;
}

std::string ArgumentText(const DISPPARAMS* parameters) {
  if (!parameters || parameters->cArgs == 0) return "";
  // IDispatch passes arguments in reverse order, so the first argument is the last element; only
  // that one is logged.
  const VARIANTARG& argument = parameters->rgvarg[parameters->cArgs - 1];
  switch (argument.vt) {
    case VT_I4:
      return std::to_string(argument.lVal);
    case VT_I2:
      return std::to_string(argument.iVal);
    case VT_BSTR:
      return Narrow(argument.bstrVal, SysStringLen(argument.bstrVal));
    default:
      // Any other type is logged by its number, e.g. an empty VARIANT gives "(type 0)".
      return "(type " + std::to_string(argument.vt) + ")";
  }
}

void Record(const std::string& line) {
  char path[MAX_PATH] = "";
  // Without the variable nothing is written and the call still succeeds.
  if (!GetEnvironmentVariableA("FAKE_MOSAIC_LOG", path, MAX_PATH)) return;
  // The file is opened for appending and closed on every call, so each line is on disk when Invoke
  // returns and a test can read it at once.
  if (std::FILE* log = std::fopen(path, "ab")) {
    std::fputs((line + "\n").c_str(), log);
    std::fclose(log);
  }
}

// The automation object: names resolve through GetIDsOfNames, and each valid method call is
// written to the log by Invoke; nothing is returned.
class FakeMosaic : public IDispatch {
 public:
  FakeMosaic() { InterlockedIncrement(&gObjects); }
  virtual ~FakeMosaic() { InterlockedDecrement(&gObjects); }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (!object) return E_POINTER;
    if (IsEqualIID(id, IID_IUnknown) || IsEqualIID(id, IID_IDispatch)) {
      *object = static_cast<IDispatch*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  // The count starts at 1 (the creator's reference); it reaches zero only after every holder has
  // released it.
  ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&m_references); }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = InterlockedDecrement(&m_references);
    if (left == 0) delete this;
    return left;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                          DISPID* ids) override {
    // Only a lone method name is accepted; a request that also names parameters fails as unknown.
    if (count != 1) return DISP_E_UNKNOWNNAME;
    for (DISPID at = 0; at < static_cast<DISPID>(std::size(kMethods)); ++at) {
      // Case is ignored, so "resolveurl" resolves like "ResolveUrl".
      if (lstrcmpiW(names[0], kMethods[at]) == 0) {
        ids[0] = kFirstId + at;
        return S_OK;
      }
    }
    ids[0] = DISPID_UNKNOWN;
    return DISP_E_UNKNOWNNAME;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters,
                                   VARIANT*, EXCEPINFO*, UINT*) override {
    const DISPID at = id - kFirstId;
    if (at < 0 || at >= static_cast<DISPID>(std::size(kMethods))) return DISP_E_MEMBERNOTFOUND;
    // Property gets and puts are refused; only method calls are logged.
    if (!(flags & DISPATCH_METHOD)) return DISP_E_MEMBERNOTFOUND;
    // E.g. a call of "DoActivate" without arguments logs "DoActivate|", and "DoUserCommand" with
    // the long 4 logs "DoUserCommand|4".
    Record(Narrow(kMethods[at], lstrlenW(kMethods[at])) + "|" + ArgumentText(parameters));
    return S_OK;
  }

 private:
  LONG m_references = 1;
};

class Factory : public IClassFactory {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (!object) return E_POINTER;
    if (IsEqualIID(id, IID_IUnknown) || IsEqualIID(id, IID_IClassFactory)) {
      *object = static_cast<IClassFactory*>(this);
      // No AddRef: the factory's count is fixed.
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  // One factory for the life of the module.
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  // Never deletes: gFactory is a static object.
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID id, void** object) override {
    if (outer) return CLASS_E_NOAGGREGATION;
    // The new object holds one reference; a successful QueryInterface adds a second for the
    // caller, and the Release below drops the first, leaving the caller the only owner. If
    // QueryInterface fails, that Release deletes the object, so gObjects returns to where it was.
    FakeMosaic* created = new FakeMosaic;
    const HRESULT result = created->QueryInterface(id, object);
    created->Release();
    return result;
  }
  // Locks are ignored; whether the module can unload depends on gObjects alone.
  HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
};

Factory gFactory;

}  // namespace

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID classId, REFIID id, void** object) {
  // Only the test class is served; every other class ID is refused.
  if (!IsEqualCLSID(classId, kFakeMosaicClass)) return CLASS_E_CLASSNOTAVAILABLE;
  return gFactory.QueryInterface(id, object);
}

extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow() { return gObjects == 0 ? S_OK : S_FALSE; }
