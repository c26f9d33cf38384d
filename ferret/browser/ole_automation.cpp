/*
 * Drives an automation object by name. CallAutomationMethods turns the registered class name into
 * a class id, creates the object as a local or in-process server, then looks up each
 * AutomationCall's method by name and invokes it with at most one argument. Wide converts the
 * narrow strings with the ANSI code page. CArgument holds that argument as a VARIANT and clears it
 * when it leaves scope. DispatchPtr releases the object on every return after creation. The result
 * names the stage that failed: the name lookup, the creation or a call.
 */
#include "browser/ole_automation.h"

#include <windows.h>

#include <objbase.h>
#include <oleauto.h>

#include <memory>

namespace {

struct ComReleaser {
  void operator()(IUnknown* object) const { object->Release(); }
};
using DispatchPtr = std::unique_ptr<IDispatch, ComReleaser>;

// Two passes with the ANSI code page: the first measures the wide length, the second fills a
// string of exactly that size. Empty text returns at once, so the conversion is never asked to
// work on zero bytes.
std::wstring Wide(const std::string& text) {
  if (text.empty()) return {};
  const int length =
      MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

// An argument as a VARIANT that owns what it holds.
class CArgument {
 public:
  // A long becomes VT_I4 and a string becomes a BSTR of its wide text. Any other content leaves
  // the VARIANT at VT_EMPTY, so IsPresent is false and the call goes out with no argument.
  explicit CArgument(const AutomationCall& call) {
    VariantInit(&m_value);
    if (const long* number = std::get_if<long>(&call.argument)) {
      m_value.vt = VT_I4;
      m_value.lVal = *number;
    } else if (const std::string* text = std::get_if<std::string>(&call.argument)) {
      const std::wstring wide = Wide(*text);
      m_value.vt = VT_BSTR;
      m_value.bstrVal = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    }
  }
  // VariantClear frees the BSTR the constructor allocated. Copying is deleted so that string is
  // freed exactly once.
  ~CArgument() { VariantClear(&m_value); }
  CArgument(const CArgument&) = delete;
  CArgument& operator=(const CArgument&) = delete;

  bool IsPresent() const { return m_value.vt != VT_EMPTY; }
  VARIANTARG* Get() { return &m_value; }

 private:
  VARIANTARG m_value;
};

// A failed name lookup returns false before any argument is built. The only argument goes in
// rgvarg with cArgs 1 and no named arguments. Only the HRESULT decides success.
bool Call(IDispatch& object, const AutomationCall& call) {
  std::wstring name = Wide(call.method);
  LPOLESTR names[] = {name.data()};
  DISPID id = DISPID_UNKNOWN;
  if (FAILED(object.GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id))) return false;
  CArgument argument(call);
  DISPPARAMS parameters{};
  if (argument.IsPresent()) {
    parameters.rgvarg = argument.Get();
    parameters.cArgs = 1;
  }
  VARIANT result;
  VariantInit(&result);
  const HRESULT done = object.Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD,
                                     &parameters, &result, nullptr, nullptr);
  // Whatever the method returned is freed here and thrown away.
  VariantClear(&result);
  return SUCCEEDED(done);
}

}  // namespace

AutomationResult CallAutomationMethods(const std::string& progId,
                                       const std::vector<AutomationCall>& calls) {
  const std::wstring name = Wide(progId);
  CLSID classId{};
  if (FAILED(CLSIDFromProgID(name.c_str(), &classId))) return AutomationResult::kNotRegistered;
  IDispatch* created = nullptr;
  // A null object is treated like a failed creation, so DispatchPtr never holds null.
  if (FAILED(CoCreateInstance(classId, nullptr, CLSCTX_LOCAL_SERVER | CLSCTX_INPROC_SERVER,
                              IID_IDispatch, reinterpret_cast<void**>(&created))) ||
      created == nullptr)
    return AutomationResult::kCannotAttach;
  DispatchPtr object(created);
  // Stops at the first failing call. The effects of the calls before it stay in place.
  for (const AutomationCall& call : calls)
    if (!Call(*object, call)) return AutomationResult::kCallFailed;
  return AutomationResult::kDone;
}
