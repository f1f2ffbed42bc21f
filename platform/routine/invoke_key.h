#pragma once
#include <cstring>

namespace engine {

/// A method pointer flattened to bytes, so timed invocations can be named and cancelled by method.
struct InvokeKey {
    unsigned char bytes[16] = {};
    bool operator==(const InvokeKey& o) const { return std::memcmp(bytes, o.bytes, sizeof bytes) == 0; }

    template <class M>
    static InvokeKey Of(M method) {
        static_assert(sizeof(M) <= sizeof(bytes));
        InvokeKey key;
        std::memcpy(key.bytes, &method, sizeof(M));
        return key;
    }
};

}  // namespace engine
