#include "platform/render/font_library.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <span>

#include "platform/core/log.h"
#include "platform/core/utf8.h"
#include "platform/render/internal/ttf_library.h"

namespace engine {
namespace {

/// SDL_ttf keeps one FreeType library for the whole process, counted by TTF_Init and TTF_Quit without
/// a lock, and FreeType wants opening and closing faces of one library serialised: engines on several
/// threads (replays checked side by side) share it through this lock.
std::mutex& SharedFreeTypeLock() {
    static std::mutex lock;
    return lock;
}

/// The regional faces of Noto Sans CJK are told apart by the end of their family name.
int RegionFromFamilyName(std::string_view family) {
    if (family.find("Mono") != std::string_view::npos || family.size() < 3) return -1;
    std::string_view suffix = family.substr(family.size() - 3);
    if (suffix == " JP") return int(CjkRegion::Japanese);
    if (suffix == " KR") return int(CjkRegion::Korean);
    if (suffix == " SC") return int(CjkRegion::SimplifiedChinese);
    if (suffix == " TC") return int(CjkRegion::TraditionalChinese);
    return -1;
}

/// How many faces a font file holds: a collection counts them in its header, any other file has one.
int FaceCount(std::span<const uint8_t> bytes) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "ttcf", 4) != 0) return 1;
    return int(uint32_t(bytes[8]) << 24 | uint32_t(bytes[9]) << 16 | uint32_t(bytes[10]) << 8 | bytes[11]);
}

/// Adds a drawn run's alpha to the coverage of the whole text at (left, top), clipped to its bounds.
void AddCoverage(SDL_Surface* drawn, int left, int top, int width, int height,
                 std::vector<uint8_t>& coverage) {
    SDL_Surface* surface = drawn->format->format == SDL_PIXELFORMAT_ARGB8888
                               ? drawn
                               : SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!surface) return;
    SDL_LockSurface(surface);
    for (int sy = std::max(0, -top); sy < surface->h && top + sy < height; ++sy) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(surface->pixels) +
                                                          size_t(sy) * size_t(surface->pitch));
        uint8_t* dst = coverage.data() + size_t(top + sy) * size_t(width);
        for (int sx = std::max(0, -left); sx < surface->w && left + sx < width; ++sx) {
            const unsigned a = row[sx] >> 24;
            uint8_t& d = dst[left + sx];
            d = uint8_t(a + d * (255 - a) / 255);  // "over", for glyphs that overlap
        }
    }
    SDL_UnlockSurface(surface);
    if (surface != drawn) SDL_FreeSurface(surface);
}

}  // namespace

void FontLibrary::FontCloser::operator()(_TTF_Font* font) const {
    std::lock_guard hold(SharedFreeTypeLock());
    ttf->CloseFont(font);
}

FontLibrary::FontLibrary(FontPaths paths) {
    m_files[int(Family::Latin)][0].path = std::move(paths.latinRegular);
    m_files[int(Family::Latin)][1].path = std::move(paths.latinBold);
    m_files[int(Family::Cjk)][0].path = std::move(paths.cjkRegular);
    m_files[int(Family::Cjk)][1].path = std::move(paths.cjkBold);
}

FontLibrary::~FontLibrary() {
    m_faces.clear();  // faces must be closed before the library shuts down
    if (!m_ttf) return;
    std::lock_guard hold(SharedFreeTypeLock());
    m_ttf->Quit();
}

bool FontLibrary::StartTtf() {
    if (m_ttf || m_ttfFailed) return m_ttf;
    const TtfLibrary* ttf = TtfLibrary::Load();  // at once, unless it is still loading on another thread
    std::lock_guard hold(SharedFreeTypeLock());
    if (ttf && ttf->Init() == 0) {
        m_ttf = ttf;
        return true;
    }
    if (ttf) LogWarning(std::string("fonts: TTF_Init failed: ") + SDL_GetError());
    m_ttfFailed = true;
    return false;
}

bool FontLibrary::Map(FontFile& file) {
    if (file.state == FontFile::State::Unmapped && StartTtf()) {
        file.bytes = MappedFile(file.path);
        file.state = file.bytes.empty() ? FontFile::State::Unusable : FontFile::State::Mapped;
        if (file.state == FontFile::State::Unusable) LogWarning("fonts: cannot read " + file.path);
        file.faceCount = FaceCount(file.bytes.bytes());
    }
    return file.state == FontFile::State::Mapped;
}

_TTF_Font* FontLibrary::OpenFace(FontFile& file, int face, int pixelSize) {
    const FaceKey key{&file, face};
    if (auto it = m_faces.find(key); it != m_faces.end()) {
        Face& open = it->second;
        if (open.pixelSize == pixelSize) return open.font.get();
        if (m_ttf->SetFontSize(open.font.get(), pixelSize) != 0) {
            LogWarning("fonts: cannot set " + file.path + " to " + std::to_string(pixelSize) +
                       " pixels: " + SDL_GetError());
            return nullptr;
        }
        open.pixelSize = pixelSize;
        return open.font.get();
    }
    if (!Map(file)) return nullptr;
    SDL_RWops* source = SDL_RWFromConstMem(file.bytes.bytes().data(), int(file.bytes.bytes().size()));
    TTF_Font* font = nullptr;
    if (source) {
        std::lock_guard hold(SharedFreeTypeLock());
        font = m_ttf->OpenFontIndexRW(source, 1, pixelSize, face);
    }
    if (!font) {
        // A file that is not a font would fail every time: give it up once. Its mapping stays, for
        // any face of it that did open.
        LogWarning("fonts: cannot open " + file.path + ": " + SDL_GetError());
        file.state = FontFile::State::Unusable;
        return nullptr;
    }
    m_faces.emplace(key, Face{std::unique_ptr<_TTF_Font, FontCloser>(font, FontCloser{m_ttf}), pixelSize});
    return font;
}

int FontLibrary::RegionFace(FontFile& file, int pixelSize) {
    const int region = int(m_region);
    // The face order inside a collection differs between releases, so faces are told apart by name.
    while (file.regionFace[region] < 0 && file.facesNamed < file.faceCount) {
        const int index = file.facesNamed++;
        TTF_Font* face = OpenFace(file, index, pixelSize);
        if (!face) break;
        const char* name = m_ttf->FontFaceFamilyName(face);
        const int found = name ? RegionFromFamilyName(name) : -1;
        if (found >= 0 && file.regionFace[found] < 0) file.regionFace[found] = index;
        if (found != region) m_faces.erase({&file, index});
    }
    return std::max(file.regionFace[region], 0);  // a collection without the region's face uses its first
}

_TTF_Font* FontLibrary::Font(Family family, int pixelSize, bool bold) {
    // A missing bold file falls back to the regular one of the same family.
    for (FontFile* file : {&m_files[int(family)][bold], &m_files[int(family)][!bold]}) {
        if (!Map(*file)) continue;
        const int face = family == Family::Cjk ? RegionFace(*file, pixelSize) : 0;
        if (TTF_Font* font = OpenFace(*file, face, pixelSize)) return font;
    }
    return nullptr;
}

bool FontLibrary::HasFont() {
    constexpr int kProbeSize = 16;
    return Font(Family::Latin, kProbeSize, false) || Font(Family::Cjk, kProbeSize, false);
}

FontLibrary::Layout FontLibrary::LayOut(std::string_view utf8, int pixelSize, bool bold) {
    Layout layout;
    if (utf8.empty() || pixelSize <= 0) return layout;
    // The CJK face is only looked for once a character is missing from the Latin one.
    TTF_Font* latin = Font(Family::Latin, pixelSize, bold);
    TTF_Font* cjk = nullptr;
    bool cjkLookedFor = false;
    auto cjkFont = [&] {
        if (!cjkLookedFor) cjk = Font(Family::Cjk, pixelSize, bold);
        cjkLookedFor = true;
        return cjk;
    };
    TTF_Font* first = latin ? latin : cjkFont();
    if (!first) {
        if (!m_warnedNoFont) LogWarning("fonts: no font available, text is not drawn");
        m_warnedNoFont = true;
        return layout;
    }

    std::vector<TTF_Font*> used;
    size_t lineStart = 0;
    while (lineStart <= utf8.size()) {
        size_t lineEnd = std::min(utf8.find('\n', lineStart), utf8.size());
        std::string_view text = utf8.substr(lineStart, lineEnd - lineStart);
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        lineStart = lineEnd + 1;

        Line line;
        for (size_t i = 0; i < text.size();) {
            size_t start = i;
            char32_t cp = NextCodepoint(text, i);
            // A character no font has stays with its neighbours and shows as the current font's box.
            TTF_Font* font = line.runs.empty() ? first : line.runs.back().font;
            if (latin && m_ttf->GlyphIsProvided32(latin, Uint32(cp)))
                font = latin;
            else if (TTF_Font* other = cjkFont(); other && m_ttf->GlyphIsProvided32(other, Uint32(cp)))
                font = other;
            if (!line.runs.empty() && line.runs.back().font == font) {
                std::string_view& run = line.runs.back().text;
                run = std::string_view(run.data(), size_t(text.data() + i - run.data()));
            } else {
                line.runs.push_back({font, text.substr(start, i - start)});
            }
        }
        for (Run& run : line.runs) {
            int h = 0;
            m_ttf->SizeUTF8(run.font, std::string(run.text).c_str(), &run.width, &h);
            line.width += run.width;
            if (std::find(used.begin(), used.end(), run.font) == used.end()) used.push_back(run.font);
        }
        layout.width = std::max(layout.width, line.width);
        layout.lines.push_back(std::move(line));
    }

    // Every line shares the metrics of all fonts in the text, so lines are evenly spaced and a run
    // of any font sits on the same baseline.
    if (used.empty()) used.push_back(first);
    for (TTF_Font* font : used) {
        layout.ascent = std::max(layout.ascent, m_ttf->FontAscent(font));
        layout.descent = std::max(layout.descent, -m_ttf->FontDescent(font));
        layout.lineSkip = std::max(layout.lineSkip, m_ttf->FontLineSkip(font));
    }
    layout.lineSkip = std::max(layout.lineSkip, layout.ascent + layout.descent);
    layout.height = int(layout.lines.size() - 1) * layout.lineSkip + layout.ascent + layout.descent;
    return layout;
}

Vector2 FontLibrary::MeasureText(std::string_view utf8, int pixelSize, bool bold) {
    Layout layout = LayOut(utf8, pixelSize, bold);
    return {float(layout.width), float(layout.height)};
}

Image FontLibrary::RenderText(std::string_view utf8, int pixelSize, bool bold, Color color, TextAlign align) {
    Layout layout = LayOut(utf8, pixelSize, bold);
    if (layout.width <= 0 || layout.height <= 0) return {};

    // Coverage is drawn in white and tinted here, so every run gets exactly the same colour and the
    // transparent pixels keep the text's colour for filtering.
    const uint8_t r = math::UnitToByte(color.r), g = math::UnitToByte(color.g), b = math::UnitToByte(color.b);
    const float alphaPerStep = math::Clamp01(color.a) / 255.0f;
    std::vector<uint8_t> coverage(size_t(layout.width) * size_t(layout.height), 0);
    const SDL_Color white = {255, 255, 255, 255};

    for (size_t lineIndex = 0; lineIndex < layout.lines.size(); ++lineIndex) {
        const Line& line = layout.lines[lineIndex];
        int x = align == TextAlign::Left     ? 0
                : align == TextAlign::Center ? (layout.width - line.width) / 2
                                             : layout.width - line.width;
        const int baseline = int(lineIndex) * layout.lineSkip + layout.ascent;
        for (const Run& run : line.runs) {
            if (SDL_Surface* surface =
                    m_ttf->RenderUTF8_Blended(run.font, std::string(run.text).c_str(), white)) {
                AddCoverage(surface, x, baseline - m_ttf->FontAscent(run.font), layout.width, layout.height,
                            coverage);
                SDL_FreeSurface(surface);
            }
            x += run.width;
        }
    }

    Image image(layout.width, layout.height);
    for (size_t i = 0; i < coverage.size(); ++i)
        image.pixels[i] = Image::Pack(r, g, b, math::UnitToByte(coverage[i] * alphaPerStep));
    return image;
}

}  // namespace engine
