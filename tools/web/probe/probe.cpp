// A test of the browser toolchain: one real call into each library the game links, on the main
// thread and on worker threads. Prints one line per check and then "PROBE PASS" or "PROBE FAIL".
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <box2d/box2d.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <coroutine>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

namespace {

// Report adds to this count and main turns it into the verdict. It is a plain int without a lock,
// so Report is called from the main thread only; the workers hand back values instead.
int g_failures = 0;

// A failed check is printed and counted but stops nothing, so one run shows the result of the
// later checks too.
void Report(const char* check, bool ok, const std::string& detail) {
    std::printf("probe: %s: %s (%s)\n", check, ok ? "ok" : "FAILED", detail.c_str());
    if (!ok) ++g_failures;
}

// 2 x 2 RGBA: red, green / blue, white. Written by zlib and a few lines of Python.
constexpr unsigned char kPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
    0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x72, 0xb6, 0x0d, 0x24, 0x00,
    0x00, 0x00, 0x12, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x0c, 0x81,
    0x34, 0x18, 0x00, 0x00, 0x49, 0xc8, 0x09, 0xf7, 0x03, 0xd9, 0x64, 0xf1, 0x00, 0x00, 0x00, 0x00, 0x49,
    0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
// The same picture as lossless WebP, written by libwebp's WebPEncodeLosslessRGBA.
constexpr unsigned char kWebP[] = {
    0x52, 0x49, 0x46, 0x46, 0x2c, 0x00, 0x00, 0x00, 0x57, 0x45, 0x42, 0x50, 0x56, 0x50, 0x38, 0x4c, 0x1f,
    0x00, 0x00, 0x00, 0x2f, 0x01, 0x40, 0x00, 0x00, 0x1f, 0x20, 0x10, 0x48, 0xde, 0x1f, 0x3a, 0x8d, 0xf9,
    0x17, 0x10, 0x14, 0xfc, 0x1f, 0xdd, 0xfc, 0x47, 0x64, 0x0f, 0xe0, 0x06, 0x0c, 0x11, 0xfd, 0x0f, 0x01,
    0x00};

using Rgba = std::array<int, 4>;

// Converting to RGBA32 first puts the bytes in the order red, green, blue, alpha whatever format
// the decoder chose. The caller keeps its surface; only the converted copy is freed. A failed
// conversion gives -1 in each channel, which matches none of the colours expected here, since each
// has a channel at 255.
Rgba PixelAt(SDL_Surface* surface, int x, int y) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return {-1, -1, -1, -1};
    // Rows may be padded, so the step from one to the next is the pitch and not four times the
    // width.
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    Rgba pixel{row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
    SDL_FreeSurface(rgba);
    return pixel;
}

// The tolerance applies to each channel separately and includes its limit: with 8, an expected 128
// accepts 120 to 136, while 0 demands an exact match.
bool Near(const Rgba& a, const Rgba& b, int tolerance) {
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::abs(a[i] - b[i]) > tolerance) return false;
    }
    return true;
}

std::string Describe(const Rgba& p) {
    return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]) + "," +
           std::to_string(p[3]);
}

// Decodes the 2 x 2 picture and checks its corners.
void CheckTwoByTwo(const char* check, SDL_Surface* surface) {
    // Callers pass the decoder's result straight in, so a failed decode arrives here as null and
    // is reported with the library's error text.
    if (!surface) return Report(check, false, IMG_GetError());
    const Rgba red = PixelAt(surface, 0, 0);
    const Rgba white = PixelAt(surface, 1, 1);
    const bool ok = Near(red, {255, 0, 0, 255}, 0) && Near(white, {255, 255, 255, 255}, 0);
    Report(check, ok, "top left " + Describe(red) + ", bottom right " + Describe(white));
    // The caller keeps no pointer to the surface, so it has to be freed here.
    SDL_FreeSurface(surface);
}

// Packs and unpacks a text and compares the result with the original. Each size variable holds the
// buffer's capacity before its call and the length really used after it. The && chain matters:
// uncompress needs the packed size that compress2 has just written, and is skipped if packing
// failed.
void CheckZlib() {
    std::string text(4000, 'p');
    std::vector<Bytef> packed(compressBound(uLong(text.size())));
    uLongf packedSize = uLongf(packed.size());
    std::string unpacked(text.size(), '\0');
    uLongf unpackedSize = uLongf(unpacked.size());
    const bool ok = compress2(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(text.data()),
                              uLong(text.size()), 9) == Z_OK &&
                    uncompress(reinterpret_cast<Bytef*>(unpacked.data()), &unpackedSize, packed.data(),
                               packedSize) == Z_OK &&
                    unpacked == text;
    Report("zlib", ok, std::string(zlibVersion()) + ", 4000 bytes in " + std::to_string(packedSize));
}

std::string Version(const SDL_version* version) {
    return std::to_string(version->major) + "." + std::to_string(version->minor) + "." +
           std::to_string(version->patch);
}

void CheckImages() {
    const int formats = IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP;
    // IMG_Init returns the set of formats that are ready, so the mask must give back all three
    // flags; a single missing decoder fails the check.
    Report("sdl2_image init", (IMG_Init(formats) & formats) == formats,
           Version(IMG_Linked_Version()) + ", PNG, JPEG and WebP");
    CheckTwoByTwo("png decode", IMG_LoadPNG_RW(SDL_RWFromConstMem(kPng, sizeof kPng)));
    CheckTwoByTwo("webp decode", IMG_LoadWEBP_RW(SDL_RWFromConstMem(kWebP, sizeof kWebP)));

    // Saved and read back through memory, as the share picture and the picture cache are.
    SDL_Surface* orange = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(orange, nullptr, SDL_MapRGBA(orange->format, 255, 128, 0, 255));
    // Both passes share this buffer. The JPEG overwrites the PNG, and the loader is given only the
    // number of bytes just saved, so leftovers of the first pass are not read.
    std::vector<char> buffer(64 * 1024);
    for (const bool jpeg : {false, true}) {
        SDL_RWops* out = SDL_RWFromMem(buffer.data(), int(buffer.size()));
        // The 0 leaves the stream open after saving, because its position is read next as the
        // file's size.
        const int saved = jpeg ? IMG_SaveJPG_RW(orange, out, 0, 90) : IMG_SavePNG_RW(orange, out, 0);
        const Sint64 size = SDL_RWtell(out);
        SDL_RWclose(out);
        // The closing 1 lets the loader close this stream itself.
        SDL_Surface* back = saved == 0 ? IMG_Load_RW(SDL_RWFromConstMem(buffer.data(), int(size)), 1) : nullptr;
        const Rgba pixel = back ? PixelAt(back, 8, 8) : Rgba{-1, -1, -1, -1};
        // PNG is lossless and must return the exact colour; JPEG may shift each channel by up to
        // 8.
        Report(jpeg ? "jpeg save and load" : "png save and load", Near(pixel, {255, 128, 0, 255}, jpeg ? 8 : 0),
               std::to_string(size) + " bytes, centre " + Describe(pixel));
        if (back) SDL_FreeSurface(back);
    }
    SDL_FreeSurface(orange);
}

void CheckFonts() {
    Report("sdl2_ttf init", TTF_Init() == 0, Version(TTF_Linked_Version()));
    TTF_Font* font = TTF_OpenFont("/fonts/DejaVuSans.ttf", 32);
    if (!font) return Report("ttf open", false, TTF_GetError());
    // Only an SDL2_ttf built with HarfBuzz takes a script.
    Report("ttf harfbuzz", TTF_SetFontScriptName(font, "Latn") == 0, "script Latn");
    int width = 0;
    int height = 0;
    const bool sized = TTF_SizeUTF8(font, "Pello", &width, &height) == 0;
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Pello", SDL_Color{255, 255, 255, 255});
    // The measured width must equal the rendered one, so sizing and drawing have to agree. The
    // null test on the text comes before its width is read.
    Report("ttf render", sized && width > 40 && text && text->w == width,
           "\"Pello\" at 32 px: " + std::to_string(width) + " x " + std::to_string(height));
    if (text) SDL_FreeSurface(text);
    TTF_CloseFont(font);
}

// Lets a box fall for 120 steps of 1/60 s, two seconds in all, and returns the height of its
// centre. The ground's top is at 0.5 and the box is 0.5 from centre to edge, so it should rest
// near 1.0. The world is local, so several threads can run this at once without sharing bodies.
float DropBox() {
    b2World world(b2Vec2(0.0f, -10.0f));
    b2BodyDef groundDef;
    b2Body* ground = world.CreateBody(&groundDef);
    b2PolygonShape groundBox;
    groundBox.SetAsBox(50.0f, 0.5f);
    ground->CreateFixture(&groundBox, 0.0f);
    b2BodyDef boxDef;
    boxDef.type = b2_dynamicBody;
    boxDef.position.Set(0.0f, 4.0f);
    b2Body* box = world.CreateBody(&boxDef);
    b2PolygonShape shape;
    shape.SetAsBox(0.5f, 0.5f);
    box->CreateFixture(&shape, 1.0f);
    for (int i = 0; i < 120; ++i) world.Step(1.0f / 60.0f, 8, 3);
    return box->GetPosition().y;
}

void CheckPhysicsOnWorkers() {
    // Each worker drops a box of its own: the pthread pool, box2d and libc++'s threads at once.
    std::array<float, 4> heights{};
    std::vector<std::thread> workers;
    // Each worker writes its own array element by reference, so no lock is needed. The array
    // outlives the threads, and the heights are read only after every join.
    for (float& height : heights) workers.emplace_back([&height] { height = DropBox(); });
    for (std::thread& worker : workers) worker.join();
    // The slack of 0.1 allows for the solver's small overlap or gap at rest. A height left at its
    // initial 0 fails.
    const bool ok = std::all_of(heights.begin(), heights.end(), [](float y) { return y > 0.9f && y < 1.1f; });
    Report("box2d on 4 threads", ok, "resting at y = " + std::to_string(heights[0]) + ", b2_version " +
                                         std::to_string(b2_version.major) + "." + std::to_string(b2_version.minor) +
                                         "." + std::to_string(b2_version.revision));
}

void CheckSdl() {
    SDL_version linked;
    SDL_GetVersion(&linked);
    const bool init = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) == 0;
    Report("sdl2 init", init, Version(&linked) + (init ? "" : std::string(", ") + SDL_GetError()));
    SDL_Window* window = SDL_CreateWindow("probe", 0, 0, 64, 64, 0);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    // Each step runs only if the one before it succeeded, so a missing window or surface ends in a
    // failed check and not in a null access.
    const bool drawn = surface && SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 40, 20, 80)) == 0 &&
                       SDL_UpdateWindowSurface(window) == 0;
    Report("sdl2 window", drawn, drawn ? "64 x 64 on the canvas" : SDL_GetError());
    if (window) SDL_DestroyWindow(window);

    int answer = 0;
    SDL_Thread* thread = SDL_CreateThread(
        [](void* data) {
            *static_cast<int*>(data) = 42;
            return 0;
        },
        "probe", &answer);
    // The worker writes to a local of this function, so the wait must come before the value is
    // read and before the function returns.
    SDL_WaitThread(thread, nullptr);
    Report("sdl2 thread", thread && answer == 42, "a worker wrote " + std::to_string(answer));
}

// A generator of the kind the engine's routines are: through the <coroutine> of tools/web/include.
struct Counter {
    struct promise_type {
        int value = 0;
        Counter get_return_object() { return Counter{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        // The body does not start until the first resume.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Stopping at the end keeps the frame alive, so done() can still be asked; the frame then
        // has to be destroyed by hand.
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(int next) {
            value = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { std::abort(); }
    };
    // Counter has no destructor, so whoever holds it must call destroy once.
    std::coroutine_handle<promise_type> handle;
};

Counter CountTo(int last) {
    for (int i = 1; i <= last; ++i) co_yield i;
}

void CheckCoroutine() {
    Counter counter = CountTo(4);
    int sum = 0;
    // Resuming comes before each test because nothing has been yielded at the start. Four resumes
    // give 1 to 4, and the fifth runs off the end and makes done() true before a value is read
    // again.
    for (counter.handle.resume(); !counter.handle.done(); counter.handle.resume()) {
        sum += counter.handle.promise().value;
    }
    counter.handle.destroy();
    Report("c++20 coroutine", sum == 10, "1 + 2 + 3 + 4 = " + std::to_string(sum));
}

void CheckJson() {
    const auto document = nlohmann::json::parse(R"({"scores": [3, 5, 8]})");
    const auto scores = document.at("scores").get<std::vector<int>>();
    const int sum = std::accumulate(scores.begin(), scores.end(), 0);
    Report("nlohmann json", sum == 16, document.dump());
}

}  // namespace

// The exit code is 0 either way; the verdict is in the last line printed.
int main() {
    std::printf("probe: libpng %s, %u hardware threads\n", png_get_libpng_ver(nullptr),
                std::thread::hardware_concurrency());
    CheckZlib();
    CheckSdl();
    CheckImages();
    CheckFonts();
    CheckPhysicsOnWorkers();
    CheckJson();
    CheckCoroutine();
    if (g_failures == 0) {
        std::printf("PROBE PASS\n");
    } else {
        std::printf("PROBE FAIL: %d checks failed\n", g_failures);
    }
    return 0;
}
