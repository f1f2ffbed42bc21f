#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// An HTTP/1.1 answer read as its bytes come, in pieces of any size: the status line and the fields
/// (interim 1xx answers skipped), then the body by its Content-Length, in chunks, or until the
/// connection closes, never more of it than the cap.
class HttpResponseReader {
public:
    enum class Progress {
        More,         // the answer goes on
        HeadersRead,  // once: the status and the fields are in, the body is next
        Done,         // the whole answer is in
        OverCap,      // the body goes past the cap: it holds what fitted
        Failed        // not an HTTP answer, or one cut short: failure() says which
    };

    explicit HttpResponseReader(size_t maxBodyBytes) : m_maxBodyBytes(maxBodyBytes) {}

    /// Reads what it can of `data` and drops it from the front; what follows HeadersRead is left for the
    /// next call, which may be one with nothing more (an answer without a body ends there).
    Progress Read(std::string_view& data);
    /// The peer closed the connection: Done where that ends the answer, else Failed.
    Progress Closed();

    long status() const { return m_status; }
    /// The Location field's value, empty without one.
    const std::string& location() const { return m_location; }
    std::string& body() { return m_body; }
    const std::string& failure() const { return m_failure; }

private:
    enum class Stage {
        StatusLine,
        Fields,
        BodyStart,  // the fields are in: how the body comes is settled on the next read
        Sized,      // by its Content-Length
        Chunked,    // a chunk's size line next
        ChunkData,
        ChunkEnd,  // the line break after a chunk's data
        Trailer,
        ToClose,  // until the connection closes
        End
    };

    // One line, without its line break, once it is whole; false while it is not.
    bool TakeLine(std::string_view& data, std::string& line);
    Progress ReadField(const std::string& line);
    Progress StartBody();
    Progress ReadChunkSize(const std::string& line);
    Progress Append(std::string_view& data, size_t count);
    Progress Fail(const char* why);

    size_t m_maxBodyBytes;
    Stage m_stage = Stage::StatusLine;
    bool m_anyByte = false;
    size_t m_headerBytes = 0;
    std::string m_line;
    long m_status = 0;
    std::string m_location;
    bool m_transferCoded = false;  // a Transfer-Encoding came: it frames the body, not Content-Length
    bool m_chunked = false;
    bool m_sized = false;
    size_t m_left = 0;  // of the body (Sized) or of the chunk (ChunkData)
    std::string m_body;
    std::string m_failure;
};

}  // namespace engine
