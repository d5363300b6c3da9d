/*
 * Reads a TrueType file from memory and gives its glyphs' measures, kerning and outlines in ems.
 * FreeType and stb_truetype work on the same bytes: the first finds glyphs, advances and outlines,
 * the second the kerning of pairs. Glyphs and pairs are measured at the first request and kept in
 * mutable maps, so const calls write to the font. Outlines are built anew at each call, by running
 * FreeType's outline through Flattener.
 */
#include "engine/text/Font.h"

#include <map>
#include <stdexcept>

#include <ft2build.h>
#include <stb_truetype.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "platform/system/Files.h"
#include "platform/system/Folders.h"

namespace velo {
namespace {

constexpr size_t kLargestFile = 16 << 20;
constexpr int kEdgesPerCurve = 5;

/// Turns FreeType's lines and curves into straight edges.
struct Flattener {
    float emsPerUnit;
    Vec2 pen;
    std::vector<OutlineEdge> edges;

    Vec2 Point(const FT_Vector* point) const { return Vec2(point->x, point->y) * emsPerUnit; }

    void LineTo(Vec2 point) {
        // Edges of no length are dropped because SignedDistance divides by an edge's squared
        // length. The exchange runs before the second member is read, so the edge goes from the
        // old pen to the new one.
        if (point != pen) edges.push_back({std::exchange(pen, point), point});
    }

    void CurveTo(Vec2 first, Vec2 second, Vec2 end) {
        const Vec2 start = pen;
        for (int step = 1; step < kEdgesPerCurve; ++step) {
            const float t = static_cast<float>(step) / kEdgesPerCurve, u = 1 - t;
            LineTo(u * u * u * start + 3 * u * u * t * first + 3 * u * t * t * second + t * t * t * end);
        }
        LineTo(end);
    }

    static int Move(const FT_Vector* to, void* user) {
        auto& self = *static_cast<Flattener*>(user);
        self.pen = self.Point(to);
        return 0;
    }
    static int Line(const FT_Vector* to, void* user) {
        auto& self = *static_cast<Flattener*>(user);
        self.LineTo(self.Point(to));
        return 0;
    }
    static int Conic(const FT_Vector* control, const FT_Vector* to, void* user) {
        auto& self = *static_cast<Flattener*>(user);
        const Vec2 middle = self.Point(control), end = self.Point(to);
        // A quadratic curve equals the cubic whose controls lie two thirds of the way from each
        // end to the middle: for ends 0 and 6 with the middle at 3, they are 2 and 4.
        self.CurveTo(Lerp(self.pen, middle, 2.f / 3), Lerp(end, middle, 2.f / 3), end);
        return 0;
    }
    static int Cubic(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
        auto& self = *static_cast<Flattener*>(user);
        self.CurveTo(self.Point(first), self.Point(second), self.Point(to));
        return 0;
    }
};

}  // namespace

struct Font::Face {
    // Both libraries keep pointers into these bytes, so they must neither move nor change while
    // the face lives.
    std::string bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    /// FreeType reads only the old kerning table, which today's fonts no longer carry.
    stbtt_fontinfo pairs{};
    float emsPerUnit = 0;

    ~Face() { FT_Done_FreeType(library); }
};

Font::Font(std::string bytes) : face_(std::make_unique<Face>()) {
    face_->bytes = std::move(bytes);
    const auto* data = reinterpret_cast<const unsigned char*>(face_->bytes.data());
    if (FT_Init_FreeType(&face_->library) != 0 ||
        FT_New_Memory_Face(face_->library, data, std::ssize(face_->bytes), 0, &face_->face) != 0 ||
        !stbtt_InitFont(&face_->pairs, data, 0)) {
        throw std::runtime_error("not a TrueType font");
    }
    face_->emsPerUnit = 1.f / face_->face->units_per_EM;
}

Font::~Font() = default;

// A map's entries stay in place when others are added, so the references handed out last. A failed
// read adds no entry, and the next call tries again.
const Font& Font::Named(const std::string& name) {
    static std::map<std::string, Font> fonts;
    if (const auto known = fonts.find(name); known != fonts.end()) return known->second;
    const std::filesystem::path path = Folders::Assets() / "fonts" / (name + ".ttf");
    std::optional<std::string> bytes = ReadFile(path, kLargestFile);
    if (!bytes) throw std::runtime_error("cannot read the font " + path.string());
    return fonts.try_emplace(name, std::move(*bytes)).first->second;
}

// Callers may keep the reference: rehashing leaves entries in place, and GlyphAtlas knows a glyph
// by its address. A missing character gets the entry of "?" itself and so shares its picture.
const Glyph& Font::GlyphOf(char32_t character) const {
    if (const auto known = glyphs_.find(character); known != glyphs_.end()) return known->second;
    Glyph glyph{.index = FT_Get_Char_Index(face_->face, character)};
    // Index 0 means that the font has no such glyph. Without the second test, a font lacking "?"
    // would recurse without end.
    if (glyph.index == 0 && character != U'?') return GlyphOf(U'?');
    if (FT_Load_Glyph(face_->face, glyph.index, FT_LOAD_NO_SCALE) == 0) {
        FT_BBox box;
        FT_Outline_Get_CBox(&face_->face->glyph->outline, &box);
        glyph.advance = static_cast<float>(face_->face->glyph->advance.x) * face_->emsPerUnit;
        glyph.ink = {Vec2(box.xMin, box.yMin) * face_->emsPerUnit,
                     Vec2(box.xMax - box.xMin, box.yMax - box.yMin) * face_->emsPerUnit};
    }
    return glyphs_[character] = glyph;
}

float Font::Kerning(const Glyph& left, const Glyph& right) const {
    // TrueType glyph indices fit in 16 bits, so each ordered pair has its own key: 3 then 5 gives
    // 196613, 5 then 3 gives 327683.
    const auto [pair, isNew] = kerning_.try_emplace(left.index << 16 | right.index);
    if (isNew) {
        const int units =
            stbtt_GetGlyphKernAdvance(&face_->pairs, static_cast<int>(left.index), static_cast<int>(right.index));
        pair->second = static_cast<float>(units) * face_->emsPerUnit;
    }
    return pair->second;
}

std::vector<OutlineEdge> Font::Outline(const Glyph& glyph) const {
    Flattener flattener{face_->emsPerUnit};
    const FT_Outline_Funcs steps{Flattener::Move, Flattener::Line, Flattener::Conic, Flattener::Cubic};
    if (FT_Load_Glyph(face_->face, glyph.index, FT_LOAD_NO_SCALE) == 0) {
        FT_Outline_Decompose(&face_->face->glyph->outline, &steps, &flattener);
    }
    return std::move(flattener.edges);
}

}  // namespace velo
