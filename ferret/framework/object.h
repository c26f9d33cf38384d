// The root of FERRET's objects that travel with view notifications (entries, progress).
#pragma once

class CObject {
 public:
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
  virtual ~CObject() = default;
};
