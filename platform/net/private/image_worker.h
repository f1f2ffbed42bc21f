#pragma once
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/image.h"
#include "platform/core/image_fit.h"
#include "platform/net/web_request.h"

namespace engine {

struct WebRequestState;

/// The slow part of a request: reading a text answer with its caller's reader, or for a picture, reading
/// a cached file, decoding, keeping the picture as PNG.
struct ImageJob {
    // Carried there and back untouched: only the main thread reads or writes the request.
    std::shared_ptr<WebRequestState> request;
    BodyReader reader;                 // set for a text answer, which `bytes` then holds
    std::string bytes;                 // the downloaded picture; unused when `sourceFile` is set
    std::filesystem::path sourceFile;  // a cached picture to read instead
    std::filesystem::path cacheFile;   // where to keep the decoded picture as PNG; empty for nowhere
    size_t maxBytes = 0;               // the largest source file read
    int maxSide = 0;
    FitBox fit;  // the picture handed back is shrunk to fit; the cache file keeps it whole
};

struct ImageOutcome {
    std::shared_ptr<WebRequestState> request;
    std::string body;  // a text answer, handed back
    std::any result;   // what its reader made of it
    std::optional<Image> image;
    std::string error;       // why there is no picture, or why the text answer cannot be used
    std::string cacheError;  // why it could not be kept (the picture is there all the same)
};

/// One thread that does the client's jobs in order, so no frame waits on a parser, a decoder or the disk.
/// Outcomes wait until the main thread takes them.
class ImageWorker {
public:
    ImageWorker();
    /// Finishes the job at hand and drops those not yet begun.
    ~ImageWorker();
    ImageWorker(const ImageWorker&) = delete;
    ImageWorker& operator=(const ImageWorker&) = delete;

    void Submit(ImageJob job);
    /// Appends the outcomes finished so far to `out`.
    void TakeFinished(std::vector<ImageOutcome>& out);

private:
    void Run();
    static ImageOutcome Process(ImageJob job);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<ImageJob> m_jobs;
    std::vector<ImageOutcome> m_finished;
    bool m_stopping = false;
    std::thread m_thread;  // last: it starts once everything above exists
};

}  // namespace engine
