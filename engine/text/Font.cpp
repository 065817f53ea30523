/*
 * Wraps one HarfBuzz face and scales its font units by size / _unitsPerEm to answer metrics and
 * shaping queries. Load turns a failed construction into null, so HasCharacter, Metrics and Shape
 * use _font without checking it. Atlas keeps bitmaps per pixel size in a mutable map that is
 * changed without a lock even through a const font, so calls to it on one font must not overlap.
 */
#include "engine/text/Font.h"

#include <hb-ot.h>
#include <hb.h>

#include "engine/log/Log.h"
#include "engine/text/GlyphAtlas.h"

namespace Engine {

std::shared_ptr<Font> Font::Load(std::string name, std::string path, int faceIndex) {
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<Font> font(new Font(std::move(name), std::move(path), faceIndex));
    if (font->_font == nullptr) {
        Log::Error("Font: cannot load \"" + font->_path + "\"");
        return nullptr;
    }
    return font;
}

Font::Font(std::string name, std::string path, int faceIndex)
    : _name(std::move(name)), _path(std::move(path)), _faceIndex(faceIndex) {
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(_path.c_str());
    if (blob == nullptr) {
        return;
    }
    // The sign is tested before the cast, since -1 would become a huge unsigned index. With four
    // faces in the file, 0 to 3 pass and anything else leaves _face null.
    if (faceIndex >= 0 && static_cast<unsigned>(faceIndex) < hb_face_count(blob)) {
        _face = hb_face_create(blob, static_cast<unsigned>(faceIndex));
    }
    // The face holds its own reference to the blob, so this one is dropped whether or not a face
    // was made.
    hb_blob_destroy(blob);
    // HarfBuzz gives an empty face, not null, for data it cannot use, so a glyph count of zero
    // also means failure.
    if (_face == nullptr || hb_face_get_glyph_count(_face) == 0) {
        if (_face != nullptr) {
            hb_face_destroy(_face);
            _face = nullptr;
        }
        return;
    }
    _unitsPerEm = static_cast<float>(hb_face_get_upem(_face));
    // Font units throughout; results are scaled to the requested size.
    _font = hb_font_create(_face);
    hb_ot_font_set_funcs(_font);
}

Font::~Font() {
    if (_font != nullptr) {
        hb_font_destroy(_font);
    }
    if (_face != nullptr) {
        hb_face_destroy(_face);
    }
}

bool Font::HasCharacter(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_font, character, &glyph) != 0;
}

FontMetrics Font::Metrics(float size) const {
    hb_font_extents_t extents{};
    hb_font_get_h_extents(_font, &extents);
    // With 2048 units per em and size 32 the scale is 0.015625, so an ascender of 1900 units
    // becomes 29.6875.
    const float scale = size / _unitsPerEm;
    FontMetrics metrics;
    metrics.pointSize = size;
    metrics.ascent = static_cast<float>(extents.ascender) * scale;
    metrics.descent = static_cast<float>(extents.descender) * scale;
    metrics.lineGap = static_cast<float>(extents.line_gap) * scale;
    return metrics;
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text, float size, bool rightToLeft,
                                     bool kerning) const {
    std::vector<ShapedGlyph> glyphs;
    if (text.empty()) {
        return glyphs;
    }
    hb_buffer_t* buffer = hb_buffer_create();
    // Every character keeps a cluster of its own, marks the shaper reorders included, so every
    // character gets its own geometry.
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                        0, static_cast<int>(text.size()));
    // Needs the text in the buffer: the script comes from the first character that has a specific
    // one, so a run should hold a single script. The guessed direction is replaced just below.
    hb_buffer_guess_segment_properties(buffer);
    // Right to left, the glyphs come back in visual order (the run's last character leftmost).
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Ligatures are off: each character is drawn from its own bitmap.
    std::vector<hb_feature_t> features{
        {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('d', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('r', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('k', 'e', 'r', 'n'), kerning ? 1u : 0u, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    };
    // Arabic comes already joined, as presentation forms: the Arabic shaper only places the marks
    // on their letters, with joining and every substitution that would merge two characters into
    // one glyph (a shadda with its vowel) left off.
    if (hb_buffer_get_script(buffer) == HB_SCRIPT_ARABIC) {
        for (const hb_tag_t tag :
             {HB_TAG('c', 'c', 'm', 'p'), HB_TAG('i', 's', 'o', 'l'), HB_TAG('f', 'i', 'n', 'a'),
              HB_TAG('f', 'i', 'n', '2'), HB_TAG('f', 'i', 'n', '3'), HB_TAG('m', 'e', 'd', 'i'),
              HB_TAG('m', 'e', 'd', '2'), HB_TAG('i', 'n', 'i', 't'), HB_TAG('c', 'a', 'l', 't'),
              HB_TAG('m', 's', 'e', 't')}) {
            features.push_back({tag, 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END});
        }
    }
    // Shaping rewrites the buffer in place: codepoint then holds a glyph index instead of a
    // character, and the glyph count may differ from the text length.
    hb_shape(_font, buffer, features.data(), static_cast<unsigned>(features.size()));

    unsigned count = 0;
    // Both arrays belong to the buffer and run in parallel, so everything is copied out before the
    // buffer is destroyed.
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    const float scale = size / _unitsPerEm;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        ShapedGlyph glyph;
        glyph.glyphId = infos[i].codepoint;
        glyph.cluster = infos[i].cluster;
        glyph.xAdvance = static_cast<float>(positions[i].x_advance) * scale;
        glyph.xOffset = static_cast<float>(positions[i].x_offset) * scale;
        glyph.yOffset = static_cast<float>(positions[i].y_offset) * scale;
        hb_glyph_extents_t extents{};
        if (hb_font_get_glyph_extents(_font, infos[i].codepoint, &extents) != 0) {
            glyph.bearingX = static_cast<float>(extents.x_bearing) * scale;
            glyph.bearingY = static_cast<float>(extents.y_bearing) * scale;
            glyph.width = static_cast<float>(extents.width) * scale;
            // HarfBuzz measures height downwards from y_bearing, so it is normally negative; the
            // sign is flipped to store a positive height.
            glyph.height = static_cast<float>(-extents.height) * scale;
        }
        glyphs.push_back(glyph);
    }
    hb_buffer_destroy(buffer);
    return glyphs;
}

// Falls back from the combined face to bold, then italic, and through Italic() to this font, so
// there is always a face to return.
const Font& Font::BoldItalic() const {
    if (_boldItalic) {
        return *_boldItalic;
    }
    return _bold ? *_bold : Italic();
}

// A font must not be given itself as a face: the shared_ptr cycle would keep it alive for ever.
void Font::SetFaces(std::shared_ptr<Font> bold, std::shared_ptr<Font> italic,
                    std::shared_ptr<Font> boldItalic) {
    _bold = std::move(bold);
    _italic = std::move(italic);
    _boldItalic = std::move(boldItalic);
}

// The reference alone does not keep the atlas: a later call for another size may erase it. A
// caller that holds on to it needs a shared_ptr of its own.
GlyphAtlas& Font::Atlas(int pixelSize) const {
    KeptAtlas& kept = _atlases[pixelSize];
    kept.lastUse = ++_atlasUses;
    if (kept.atlas) {
        return *kept.atlas;
    }
    kept.atlas = std::make_shared<GlyphAtlas>(_path, _faceIndex, pixelSize);
    // Beyond the few kept sizes, the least recently used atlas that only the font holds goes.
    while (_atlases.size() > KEPT_ATLASES) {
        auto oldest = _atlases.end();
        for (auto it = _atlases.begin(); it != _atlases.end(); ++it) {
            // A use count of 1 means that only this map holds the atlas. The requested size is
            // skipped because it would otherwise be the one candidate when all others are held,
            // and the returned reference would dangle.
            if (it->first != pixelSize && it->second.atlas.use_count() == 1 &&
                (oldest == _atlases.end() || it->second.lastUse < oldest->second.lastUse)) {
                oldest = it;
            }
        }
        // All other atlases are in use, so the map stays above the limit until a later call that
        // creates an atlas trims it.
        if (oldest == _atlases.end()) {
            break;
        }
        _atlases.erase(oldest);
    }
    return *kept.atlas;
}

}  // namespace Engine
