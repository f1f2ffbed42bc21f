#pragma once
#include <atomic>
#include <mutex>

namespace engine {

/// How far loading a library the engine opens at run time has got.
enum class LibraryState { Unloaded, Loading, Ready, Unusable };

/// Loads a library once for the whole process: the first call opens it, any other caller meanwhile
/// waits for that one, and a library that could not be opened is not tried again.
class LibraryLoad {
public:
    /// Runs `open` (true when it made the library usable) on the first call only; true when the library
    /// is usable.
    template <class Open>
    bool Run(Open open) {
        std::call_once(m_once, [&] {
            m_state = LibraryState::Loading;
            m_state = open() ? LibraryState::Ready : LibraryState::Unusable;
        });
        return m_state == LibraryState::Ready;
    }
    /// Without waiting.
    LibraryState state() const { return m_state; }

private:
    std::once_flag m_once;
    std::atomic<LibraryState> m_state{LibraryState::Unloaded};
};

/// A shared library opened by its soname when first needed rather than linked, so that a launch does not
/// wait for it and the libraries it brings. It stays loaded for the rest of the process, as a linked
/// library would.
class SharedLibrary {
public:
    /// Opens `soname`; where it cannot, the library is unopened and the warning says that `missing` is
    /// missing, and why.
    SharedLibrary(const char* soname, const char* missing);
    bool opened() const { return m_handle != nullptr; }
    /// Points `function` at the library's function `name`; false where there is none.
    template <class Function>
    bool Find(const char* name, Function& function) const {
        function = reinterpret_cast<Function>(Symbol(name));
        return function != nullptr;
    }

private:
    void* Symbol(const char* name) const;
    void* m_handle;
};

}  // namespace engine
