/*
 * Changes one registry value for the life of a test. The constructor opens or creates the key,
 * saves the value's type and bytes if it exists, then writes the new text or deletes the value;
 * the destructor writes the saved bytes back, or deletes the value again.
 */
#include "forms/tests/registry_value.h"

namespace gy::forms {

TScopedRegistryValue::TScopedRegistryValue(HKEY root, const std::string& key,
                                           const std::string& name,
                                           const std::optional<std::string>& value)
    : name_(name) {
  if (RegCreateKeyExA(root, key.c_str(), 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr,
                      key_.Receive(), nullptr) != ERROR_SUCCESS) {
    // Leaves the owner empty, so Applied() is false and the destructor changes nothing.
    key_.Release();
    return;
  }
  DWORD size = 0;
  // A null data buffer asks only for the type and the byte count.
  hadValue_ = RegQueryValueExA(key_.Get(), name_.c_str(), nullptr, &oldType_, nullptr, &size) ==
              ERROR_SUCCESS;
  if (hadValue_) {
    oldData_.resize(size);
    RegQueryValueExA(key_.Get(), name_.c_str(), nullptr, &oldType_, oldData_.data(), &size);
  }
  if (value)
    RegSetValueExA(key_.Get(), name_.c_str(), 0, REG_SZ,
                   reinterpret_cast<const BYTE*>(value->c_str()),
                   static_cast<DWORD>(value->size() + 1));
  else
    RegDeleteValueA(key_.Get(), name_.c_str());
}

TScopedRegistryValue::~TScopedRegistryValue() {
  if (!key_) return;
  if (hadValue_)
    RegSetValueExA(key_.Get(), name_.c_str(), 0, oldType_, oldData_.data(),
                   static_cast<DWORD>(oldData_.size()));
  else
    RegDeleteValueA(key_.Get(), name_.c_str());
}

}  // namespace gy::forms
