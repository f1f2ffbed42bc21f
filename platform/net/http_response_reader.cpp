/*
 * Parses an HTTP/1 answer from pieces of any size, keeping its place between calls in m_stage and
 * an unfinished line in m_line. Read takes the status line and the fields, pauses once with
 * HeadersRead, then collects the body by chunks, by Content-Length or until the connection closes.
 * Closed tells the reader that no more bytes will come. The body never grows past m_maxBodyBytes,
 * and the size checks rely on that. A caller stops at the first Done, OverCap or Failed.
 */
#include "platform/net/private/http_response_reader.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/core/parse_number.h"
#include "platform/net/private/http_field.h"

namespace engine {

namespace {

constexpr size_t kMaxHeaderBytes = 100 * 1024;  // the status line and the fields together, or the trailer
constexpr size_t kMaxChunkSizeLine = 1024;      // a chunk's size and its extensions

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// "HTTP/1.1 200 OK", "HTTP/1.0 404", the reason left out or not.
long ParseStatusLine(std::string_view line) {
    // "HTTP/1.1 200" is the shortest form accepted: the space at index 8, the digits at 9 to 11.
    // Zero stands for no valid status, so "HTTP/1.1 2000" gives 0 because index 12 is not a space.
    if (line.size() < 12 || !line.starts_with("HTTP/1.") || line[8] != ' ') return 0;
    if (line.size() > 12 && line[12] != ' ') return 0;
    const std::optional<long> status = ParseNumber<long>(line.substr(9, 3));
    return status && *status >= 100 ? *status : 0;
}

}  // namespace

// Consumes `data` from the front; after HeadersRead the caller passes the rest in again. Stages
// that take raw bytes are handled in the first switch, those that need a whole line in the second.
// "5", "hello", "", "0", "" as lines run through Chunked, ChunkData, ChunkEnd, Chunked, Trailer
// and End.
HttpResponseReader::Progress HttpResponseReader::Read(std::string_view& data) {
    if (!data.empty()) m_anyByte = true;
    for (;;) {
        switch (m_stage) {
            case Stage::BodyStart:
                if (const Progress started = StartBody(); started != Progress::More) return started;
                continue;
            case Stage::Sized:
                if (data.empty()) return Progress::More;
                if (const Progress appended = Append(data, std::min(m_left, data.size()));
                    appended != Progress::More)
                    return appended;
                if (m_left > 0) continue;
                m_stage = Stage::End;
                return Progress::Done;
            case Stage::ChunkData:
                if (data.empty()) return Progress::More;
                if (const Progress appended = Append(data, std::min(m_left, data.size()));
                    appended != Progress::More)
                    return appended;
                if (m_left == 0) m_stage = Stage::ChunkEnd;
                continue;
            case Stage::ToClose:
                if (data.empty()) return Progress::More;
                if (const Progress appended = Append(data, data.size()); appended != Progress::More)
                    return appended;
                continue;
            case Stage::End:
                data = {};  // nothing follows an answer on a connection that closes after it
                return Progress::Done;
            default:
                break;
        }
        std::string line;
        // No line means either that more bytes are needed or that a limit was passed; only the
        // latter has set m_failure.
        if (!TakeLine(data, line)) return m_failure.empty() ? Progress::More : Progress::Failed;
        switch (m_stage) {
            case Stage::StatusLine:
                m_status = ParseStatusLine(line);
                if (!m_status) return Fail("The server's answer is not HTTP/1");
                m_stage = Stage::Fields;
                break;
            case Stage::Fields:
                if (!line.empty()) {
                    if (const Progress read = ReadField(line); read != Progress::More) return read;
                } else if (m_status < 200 && m_status != 101) {
                    *this = HttpResponseReader(m_maxBodyBytes);  // an interim answer: the real one follows
                    // The reset cleared this, but bytes did come: a close now must not be reported
                    // as an empty reply.
                    m_anyByte = true;
                } else {
                    m_stage = Stage::BodyStart;
                    return Progress::HeadersRead;
                }
                break;
            case Stage::Chunked:
                if (const Progress read = ReadChunkSize(line); read != Progress::More) return read;
                break;
            case Stage::ChunkEnd:
                if (!line.empty()) return Fail("Malformed chunked body: a chunk longer than its size");
                m_stage = Stage::Chunked;
                break;
            case Stage::Trailer:
                if (!line.empty()) break;
                m_stage = Stage::End;
                return Progress::Done;
            default:
                break;
        }
    }
}

HttpResponseReader::Progress HttpResponseReader::Closed() {
    // Without a stated length the close itself ends the body. In the other unfinished stages
    // something is still missing.
    if (m_stage == Stage::ToClose || m_stage == Stage::End) {
        m_stage = Stage::End;
        return Progress::Done;
    }
    return Fail(m_anyByte ? "The server closed the connection before the whole answer came"
                          : "Empty reply from server");
}

// Gives one line without its line end, or false. A part such as "HTTP/1.1 2" stays in m_line until
// "00 OK" and the newline arrive.
bool HttpResponseReader::TakeLine(std::string_view& data, std::string& line) {
    const bool inHeader =
        m_stage == Stage::StatusLine || m_stage == Stage::Fields || m_stage == Stage::Trailer;
    const size_t end = data.find('\n');
    const size_t taken = end == std::string_view::npos ? data.size() : end + 1;
    if (inHeader) m_headerBytes += taken;
    // When a newline is found, `end` is the smaller and leaves it out of the line; otherwise
    // `taken` covers all the data.
    m_line.append(data.substr(0, std::min(taken, end)));
    data.remove_prefix(taken);
    // Checked before the line is complete, so a line that never ends cannot grow without limit.
    if ((inHeader && m_headerBytes > kMaxHeaderBytes) || (!inHeader && m_line.size() > kMaxChunkSizeLine)) {
        Fail(inHeader ? "The answer's header is too large" : "Malformed chunked body: a chunk size too long");
        return false;
    }
    if (end == std::string_view::npos) return false;
    // Done on the joined line, so a "\r" and "\n" that arrive in separate pieces are still
    // handled.
    if (!m_line.empty() && m_line.back() == '\r') m_line.pop_back();
    line = std::move(m_line);
    m_line.clear();
    return true;
}

// The line must not be empty, as front() is read; Read handles the empty line itself.
HttpResponseReader::Progress HttpResponseReader::ReadField(const std::string& line) {
    const size_t colon = line.find(':');
    // A line without a name, or the rest of a field folded onto it, says nothing this reader needs.
    if (colon == std::string::npos || line.front() == ' ' || line.front() == '\t') return Progress::More;
    const std::string_view name(line.data(), colon);
    const std::string_view value = Trimmed(std::string_view(line).substr(colon + 1));
    if (SameFieldName(name, "Content-Length")) {
        const std::optional<size_t> length = ParseNumber<size_t>(value);
        // Until the body starts, m_left holds the length stated first. A repeated field with the
        // same number is accepted, while 5 followed by 6 fails.
        if (!length || (m_sized && *length != m_left)) return Fail("Malformed Content-Length");
        m_sized = true;
        m_left = *length;
    } else if (SameFieldName(name, "Transfer-Encoding")) {
        // The last coding frames the body: chunked, or anything else until the connection closes.
        const size_t comma = value.rfind(',');
        m_transferCoded = true;
        m_chunked = SameFieldName(Trimmed(comma == std::string_view::npos ? value : value.substr(comma + 1)),
                                  "chunked");
    } else if (SameFieldName(name, "Location") && m_location.empty()) {
        // The first Location counts. It is copied, since `value` points into a line that is about
        // to go.
        m_location = value;
    }
    return Progress::More;
}

HttpResponseReader::Progress HttpResponseReader::StartBody() {
    // Of the statuses below 200 only 101 gets here. These answers have no body, whatever length
    // their fields state.
    if (m_status == 204 || m_status == 304 || m_status < 200) {
        m_stage = Stage::End;
        return Progress::Done;
    }
    // A Transfer-Encoding outranks Content-Length: with one present, the stated length is ignored
    // even if the coding is not chunked.
    if (m_chunked) {
        m_stage = Stage::Chunked;
    } else if (m_sized && !m_transferCoded) {
        // Refused before a byte of the body is read, which also keeps the reserve below within the
        // cap.
        if (m_left > m_maxBodyBytes) {
            m_stage = Stage::End;
            return Progress::OverCap;
        }
        m_body.reserve(m_left);
        m_stage = m_left ? Stage::Sized : Stage::End;
        if (!m_left) return Progress::Done;
    } else {
        m_stage = Stage::ToClose;
    }
    return Progress::More;
}

HttpResponseReader::Progress HttpResponseReader::ReadChunkSize(const std::string& line) {
    // Extensions after ";" are dropped: "1A;x=y" leaves "1A", which is 26 bytes.
    const std::string_view digits = Trimmed(std::string_view(line).substr(0, line.find(';')));
    size_t size = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, size, 16);
    // The whole text must be digits: "0x1A" stops at the "x" and fails, as does a number too large
    // for size_t.
    if (digits.empty() || error != std::errc() || stop != end)
        return Fail("Malformed chunked body: a chunk size that is no number");
    if (size == 0) {
        m_stage = Stage::Trailer;
        return Progress::More;
    }
    if (size > m_maxBodyBytes - m_body.size()) {
        m_stage = Stage::End;
        return Progress::OverCap;
    }
    m_left = size;
    m_stage = Stage::ChunkData;
    return Progress::More;
}

HttpResponseReader::Progress HttpResponseReader::Append(std::string_view& data, size_t count) {
    const size_t room = m_maxBodyBytes - m_body.size();
    // Reached only by bodies that run until the close, as the other kinds were checked against the
    // cap beforehand. With a cap of 10 and 8 bytes held, 5 more bytes leave 2 kept and give
    // OverCap; exactly 2 would still fit.
    if (count > room) {
        m_body.append(data.substr(0, room));
        data = {};
        m_stage = Stage::End;
        return Progress::OverCap;
    }
    m_body.append(data.substr(0, count));
    data.remove_prefix(count);
    if (m_stage == Stage::Sized || m_stage == Stage::ChunkData) m_left -= count;
    return Progress::More;
}

HttpResponseReader::Progress HttpResponseReader::Fail(const char* why) {
    m_failure = why;
    m_stage = Stage::End;
    return Progress::Failed;
}

}  // namespace engine
