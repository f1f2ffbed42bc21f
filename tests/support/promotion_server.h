#pragma once
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/game_context.h"
#include "platform/core/image.h"
#include "platform/storage/jpeg.h"
#include "support/loopback_server.h"

namespace test_support {

/// The sample content of content/cdn/html5-common/ on a loopback server, feeds with their base filled
/// in, where a test may replace any file's answer (slow, failing, malformed). A game reaches it through
/// settings().
class PromotionServer {
public:
    using Answer = std::function<void(httplib::Response&)>;
    static constexpr const char* kBasePath = "/cdn/html5-common/";

    PromotionServer() {
        m_server.server().Get(R"(/cdn/html5-common/(.+))",
                              [this](const httplib::Request& req, httplib::Response& res) {
                                  const std::string file = req.matches[1];
                                  Answer answer;
                                  {
                                      std::lock_guard lock(m_mutex);
                                      m_asked.push_back(file);
                                      if (auto it = m_answers.find(file); it != m_answers.end())
                                          answer = it->second;
                                  }
                                  if (answer) return answer(res);
                                  ServeFile(file, res);
                              });
        m_server.Start();
    }
    ~PromotionServer() {
        Open();
    }

    std::string base() const { return m_server.Url(kBasePath); }
    /// A game's settings with its feeds on this server.
    GameSettings settings() const { return {.contentServer = base()}; }
    /// Answers the file this way from now on.
    void Reply(const std::string& file, Answer answer) {
        std::lock_guard lock(m_mutex);
        m_answers[file] = std::move(answer);
    }
    void AnswerText(const std::string& file, std::string body, int status = 200) {
        Reply(file, [body = std::move(body), status](httplib::Response& res) {
            res.status = status;
            res.set_content(body, "application/json");
        });
    }
    /// Answers the files with a JPEG picture of that size: a gradient, so that its pixels differ.
    void AnswerPicture(const std::vector<std::string>& files, int width, int height) {
        engine::Image image(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.At(x, y) =
                    engine::Image::Pack(uint8_t(x * 255 / width), uint8_t(y * 255 / height), 90, 255);
        const auto bytes = engine::EncodeJpeg(image);
        const std::string body = bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
        for (const std::string& file : files)
            Reply(file, [body](httplib::Response& res) { res.set_content(body, "image/jpeg"); });
    }
    /// Answers the file with the bytes of a sample file: the same picture under another name.
    void AnswerSample(const std::string& file, const std::string& sample) {
        Reply(file, [body = Read(sample)](httplib::Response& res) {
            res.set_content(body, "application/octet-stream");
        });
    }
    /// Holds the file's answers until Open(): a server that does not answer.
    void Hold(const std::string& file) {
        Reply(file, [this](httplib::Response& res) {
            std::unique_lock lock(m_gateMutex);
            m_gate.wait(lock, [this] { return m_open; });
            res.status = 503;
        });
    }
    void Open() {
        {
            std::lock_guard lock(m_gateMutex);
            m_open = true;
        }
        m_gate.notify_all();
    }
    /// How often a file was asked for.
    int Asked(const std::string& file) const {
        std::lock_guard lock(m_mutex);
        int n = 0;
        for (const auto& f : m_asked) n += f == file;
        return n;
    }
    /// Requests for pictures: every file but the feeds.
    int PicturesAsked() const {
        std::lock_guard lock(m_mutex);
        int n = 0;
        for (const auto& f : m_asked) n += !f.ends_with(".json");
        return n;
    }
    /// A sample feed as the server sends it.
    std::string Feed(const std::string& file) const { return Filled(Read(file)); }

private:
    static std::filesystem::path Root() {
        return std::filesystem::path(PELLO_SOURCE_DIR) / "content/cdn/html5-common";
    }
    static std::string Read(const std::string& file) {
        std::ifstream in(Root() / file, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    std::string Filled(std::string text) const {
        const std::string placeholder = "{{BASE}}";
        for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at))
            text.replace(at, placeholder.size(), base());
        return text;
    }
    void ServeFile(const std::string& file, httplib::Response& res) const {
        if (file.find("..") != std::string::npos || !std::filesystem::is_regular_file(Root() / file)) {
            res.status = 404;
            return;
        }
        const bool feed = file.ends_with(".json");
        res.set_content(feed ? Filled(Read(file)) : Read(file),
                        feed ? "application/json" : "application/octet-stream");
    }

    mutable std::mutex m_mutex;
    std::map<std::string, PromotionServer::Answer> m_answers;
    std::vector<std::string> m_asked;
    std::mutex m_gateMutex;
    std::condition_variable m_gate;
    bool m_open = false;
    LoopbackServer m_server;  // last: it stops first, while what its handlers use still exists
};

}  // namespace test_support
