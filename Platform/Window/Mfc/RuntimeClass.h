// Run-time class records, as far as a class's name goes.
#pragma once

struct CRuntimeClass {
  const char* m_lpszClassName;
};

#define DECLARE_DYNAMIC(theClass) \
 public:                          \
  static const CRuntimeClass class##theClass; \
  virtual const CRuntimeClass* GetRuntimeClass() const;

#define IMPLEMENT_DYNAMIC(theClass, baseClass)                       \
  const CRuntimeClass theClass::class##theClass = {#theClass};       \
  const CRuntimeClass* theClass::GetRuntimeClass() const { return &theClass::class##theClass; }

#define RUNTIME_CLASS(theClass) (&theClass::class##theClass)
