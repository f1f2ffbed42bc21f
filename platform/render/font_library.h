#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/image.h"
#include "platform/core/mapped_file.h"
#include "platform/core/math.h"

// SDL_ttf's own name for its font, declared here so the header need not include SDL.
struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier)

namespace engine {

struct TtfLibrary;

/// Han characters are drawn differently in each region, so the CJK face must follow the language.
enum class CjkRegion { Japanese, Korean, SimplifiedChinese, TraditionalChinese };

enum class TextAlign { Left, Center, Right };

/// Where the font files are. The default is the system's DejaVu Sans and Noto Sans CJK; tests point
/// entries at missing files to exercise the fallbacks.
struct FontPaths {
    std::string latinRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string latinBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::string cjkRegular = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    std::string cjkBold = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
};

/// Rasterises UTF-8 text with font fallback: each character is drawn with the first font that has it,
/// Latin first, then the regional CJK face. Meant for when a label's text changes, not every frame.
/// A file is mapped into memory the first time a face of it is needed, and every face reads from that
/// one mapping: text the Latin face can draw never touches the large CJK collections. A face is opened
/// once and set to the size each text asks for: an open face holds some 170 KB, and the interface's
/// labels, fitted to their boxes, ask for some twenty sizes. SDL_ttf starts with the first text laid
/// out, not with the library.
class FontLibrary {
public:
    explicit FontLibrary(FontPaths paths = {});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    void SetCjkRegion(CjkRegion region) { m_region = region; }
    CjkRegion GetCjkRegion() const { return m_region; }

    /// True when at least one font file can be opened.
    bool HasFont();

    /// Anti-aliased text in `color`; `\n` starts a new line, aligned within the widest line.
    /// Empty when the text is empty, the size is not positive or no font could be opened.
    Image RenderText(std::string_view utf8, int pixelSize, bool bold, Color color,
                     TextAlign align = TextAlign::Left);
    /// The size of the image RenderText would return.
    Vector2 MeasureText(std::string_view utf8, int pixelSize, bool bold);

private:
    enum class Family { Latin, Cjk };
    struct FontFile {
        std::string path;
        enum class State { Unmapped, Mapped, Unusable } state = State::Unmapped;
        MappedFile bytes;  // the whole file, which its open faces read from
        int faceCount = 0;
        int facesNamed = 0;                    // how far the search for regional faces has looked
        int regionFace[4] = {-1, -1, -1, -1};  // face index in a collection by CjkRegion, once found
    };
    struct Run {
        _TTF_Font* font;
        std::string_view text;
        int width = 0;
    };
    struct Line {
        std::vector<Run> runs;
        int width = 0;
    };
    struct Layout {
        std::vector<Line> lines;
        int ascent = 0, descent = 0, lineSkip = 0;
        int width = 0, height = 0;
    };
    struct FontCloser {
        const TtfLibrary* ttf;
        void operator()(_TTF_Font* font) const;
    };
    using FaceKey = std::pair<const FontFile*, int>;  // file, face index
    struct Face {
        std::unique_ptr<_TTF_Font, FontCloser> font;
        int pixelSize;
    };

    /// The family's face at the size (bold falling back to regular), opened on first use; null when
    /// neither of the family's files can be used.
    _TTF_Font* Font(Family family, int pixelSize, bool bold);
    /// SDL_ttf, loaded and started for this library on first use; false for good where it cannot be.
    bool StartTtf();
    bool Map(FontFile& file);
    /// The file's face, set to the size.
    _TTF_Font* OpenFace(FontFile& file, int face, int pixelSize);
    /// The collection's face for the current region, named face by face only until it is found.
    int RegionFace(FontFile& file, int pixelSize);
    Layout LayOut(std::string_view utf8, int pixelSize, bool bold);

    FontFile m_files[2][2];  // [Family][bold]; declared before the faces that read from them
    CjkRegion m_region = CjkRegion::Japanese;
    std::map<FaceKey, Face> m_faces;
    const TtfLibrary* m_ttf = nullptr;  // once started
    bool m_ttfFailed = false;
    bool m_warnedNoFont = false;
};

}  // namespace engine
