/*
 * Runs picture and answer jobs on one thread of its own, so the caller waits neither for decoding
 * nor for disk. Submit queues a job and wakes Run, which takes jobs in the order they came, hands
 * each to Process and queues the outcome until TakeFinished collects it. One mutex guards both
 * queues and the stop flag.
 */
#include "platform/net/private/image_worker.h"

#include <iterator>
#include <span>
#include <system_error>

#include "platform/net/private/image_decoder.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/png.h"

namespace engine {

// The thread may enter Run at once, so the members Run uses must be constructed before m_thread.
ImageWorker::ImageWorker() : m_thread([this] { Run(); }) {}

// The job in progress is finished first, since join waits for it; jobs still queued are dropped,
// because Run tests m_stopping before it takes another.
ImageWorker::~ImageWorker() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void ImageWorker::Submit(ImageJob job) {
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void ImageWorker::TakeFinished(std::vector<ImageOutcome>& out) {
    std::lock_guard lock(m_mutex);
    if (m_finished.empty()) return;
    out.insert(out.end(), std::make_move_iterator(m_finished.begin()),
               std::make_move_iterator(m_finished.end()));
    m_finished.clear();
}

void ImageWorker::Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        if (m_stopping) return;
        ImageJob job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // Unlocked while the job runs, so Submit and TakeFinished don't wait for a decode.
        lock.unlock();
        ImageOutcome outcome = Process(std::move(job));
        lock.lock();
        m_finished.push_back(std::move(outcome));
    }
}

ImageOutcome ImageWorker::Process(ImageJob job) {
    ImageOutcome outcome;
    outcome.request = std::move(job.request);
    // A job with a reader ends here and is not decoded as a picture. An empty string from the
    // reader means success; the body is handed back either way.
    if (job.reader) {
        const std::string why = job.reader(job.bytes, outcome.result);
        if (!why.empty()) {
            outcome.error = "Answer not usable: " + why;
            outcome.result.reset();
        }
        outcome.body = std::move(job.bytes);
        return outcome;
    }

    std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(job.bytes.data()), job.bytes.size());
    std::optional<std::vector<uint8_t>> fileBytes;
    if (!job.sourceFile.empty()) {
        // Only a regular file: opening a pipe put in its place would stall every picture after it.
        std::error_code error;
        if (!std::filesystem::is_regular_file(job.sourceFile, error)) {
            outcome.error = "File could not be read: " + job.sourceFile.string();
            return outcome;
        }
        // A file of exactly maxBytes passes. If the size can't be had, ReadFile decides.
        const auto size = std::filesystem::file_size(job.sourceFile, error);
        if (!error && size > job.maxBytes) {
            outcome.error = "File larger than " + std::to_string(job.maxBytes) + " bytes";
            return outcome;
        }
        fileBytes = ReadFile(job.sourceFile);
        if (!fileBytes) {
            outcome.error = "File could not be read: " + job.sourceFile.string();
            return outcome;
        }
        // Only a view: fileBytes must live until DecodeImage returns.
        bytes = *fileBytes;
    }

    std::string reason;
    outcome.image = DecodeImage(bytes, reason, job.maxSide);
    if (!outcome.image) {
        outcome.error = "Picture refused: " + reason;
        return outcome;
    }
    // Saved before shrinking, so the cache keeps the full decoded size. A failed save sets only
    // cacheError, and the picture is still delivered.
    if (!job.cacheFile.empty()) {
        const std::filesystem::path folder = job.cacheFile.parent_path();
        const bool kept = (folder.empty() || EnsureFolder(folder)) && SavePng(*outcome.image, job.cacheFile);
        if (!kept) outcome.cacheError = "Picture could not be kept in " + job.cacheFile.string();
    }
    if (job.fit.Limits()) outcome.image = ShrinkToFit(std::move(*outcome.image), job.fit);
    return outcome;
}

}  // namespace engine
