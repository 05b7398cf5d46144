#pragma once
// The functions of a shared library opened at run time (dlopen) rather than by the loader, bound
// by name into a table of the caller's.

#include <dlfcn.h>

namespace pk {

// Points `function` at the library's function `name`; false when the library has none.
template <class F>
bool BindFunction(void* library, const char* name, F& function) {
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
}

}  // namespace pk
