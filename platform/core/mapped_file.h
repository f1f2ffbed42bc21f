#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace engine {

/// A file's bytes mapped read-only into memory. Pages come from disk only when touched and are
/// shared with every other process mapping the file, so a large file costs little for the few
/// parts that are read.
class MappedFile {
public:
    MappedFile() = default;
    /// Maps the whole file; empty when it is missing, empty, not a regular file or cannot be mapped.
    explicit MappedFile(const std::string& path);
    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::span<const uint8_t> bytes() const { return {m_data, m_size}; }
    bool empty() const { return m_size == 0; }

private:
    const uint8_t* m_data = nullptr;
    size_t m_size = 0;
};

}  // namespace engine
