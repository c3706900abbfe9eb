/*
 * Shapes text with HarfBuzz, rasterises glyphs with FreeType into one atlas and answers positioned
 * quads. Fonts are located through an environment setting or fontconfig and read into memory. A
 * layout parses rich text into pieces, shapes runs, wraps and measures lines, then places glyphs,
 * sprites and decoration; it works in pixels and divides by the scale on output. If the atlas
 * fills partway, it is emptied and the layout starts again. The HarfBuzz buffer, the font scale
 * and FreeType's glyph slot are shared and overwritten from call to call, so calls on one engine
 * must not overlap.
 */
#include "engine/render/Text.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/LineBreak.h"
#include "engine/render/RenderReport.h"
#include "engine/render/RichText.h"

namespace engine {
namespace {

// fontconfig's answer for a pattern: the file and the face in it, when the face covers what we
// need.
std::optional<std::pair<std::string, int>> Match(FcConfig* config, const std::string& patternText, bool bold,
                                                  bool needJapanese) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(patternText.c_str()));
  if (!pattern) return std::nullopt;
  // The weight is added before the substitutions, so that the defaults fill in around it rather
  // than choosing a normal weight.
  if (bold) FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  // fontconfig answers with the nearest font it has, however poor the fit, so the coverage and
  // weight of the answer are checked below before it is accepted.
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return std::nullopt;
  std::optional<std::pair<std::string, int>> out;
  FcChar8* file = nullptr;
  int index = 0;
  int weight = 0;
  FcCharSet* chars = nullptr;
  // Three sample characters decide the coverage: a hiragana letter, a kanji and a Latin capital.
  const bool covers = !needJapanese || (FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch &&
                                        FcCharSetHasChar(chars, 0x3042) && FcCharSetHasChar(chars, 0x6F22) &&
                                        FcCharSetHasChar(chars, 'A'));
  // A family without a bold cut would answer with its regular one. Refusing it here leaves the
  // bold face unset, and bold text is then thickened from the regular face.
  const bool weightOk = !bold || (FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch &&
                                  weight >= FC_WEIGHT_DEMIBOLD);
  if (covers && weightOk && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    out = std::pair<std::string, int>(reinterpret_cast<const char*>(file), index);
  }
  // The file name belongs to the match, so it is copied into out before the match is destroyed.
  FcPatternDestroy(match);
  return out;
}

// An open font, held by both libraries over the same bytes. Neither copies them, so bytes must not
// change or move while the handles exist; the destructor's body releases the handles before the
// string itself goes.
struct Face {
  std::string name;
  std::string bytes;
  FT_Face ft = nullptr;
  hb_blob_t* blob = nullptr;
  hb_face_t* hbFace = nullptr;
  hb_font_t* hbFont = nullptr;
  int pixelSize = 0;  // what ft is set to

  ~Face() {
    if (hbFont) hb_font_destroy(hbFont);
    if (hbFace) hb_face_destroy(hbFace);
    if (blob) hb_blob_destroy(blob);
    if (ft) FT_Done_Face(ft);
  }
};

// Reads a whole file, checking its size before allocating for it. On failure why holds the end of
// a sentence that LoadFace completes; a file that turns out shorter than its stated size counts as
// unreadable.
std::optional<std::string> ReadCapped(const std::string& path, uint64_t cap, std::string& why) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) {
    why = "cannot be opened";
    return std::nullopt;
  }
  if (size > cap) {
    why = "is too large";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    why = "cannot be read";
    return std::nullopt;
  }
  return bytes;
}

// Opens a font for both FreeType and HarfBuzz, or reports the reason and answers null. The index
// chooses a face within a collection file and must be the same for both, since HarfBuzz yields
// glyph ids that FreeType then loads.
std::unique_ptr<Face> LoadFace(FT_Library library, const std::string& path, int index) {
  std::string why;
  auto bytes = ReadCapped(path, TextEngine::kMaxFontBytes, why);
  auto fail = [&](const std::string& reason) {
    ReportRenderProblem("font:" + path, "font " + path + " " + reason + ": its text is not drawn");
    return nullptr;
  };
  if (!bytes) return fail(why);
  auto face = std::make_unique<Face>();
  face->name = path;
  // Moved to its final place before any pointer into it is taken.
  face->bytes = std::move(*bytes);
  const auto* data = reinterpret_cast<const FT_Byte*>(face->bytes.data());
  if (FT_New_Memory_Face(library, data, static_cast<FT_Long>(face->bytes.size()), index, &face->ft) != 0) {
    // Keeps the destructor from closing a face that was never opened.
    face->ft = nullptr;
    return fail("cannot be decoded");
  }
  // Render draws from outlines at any size, so a font made of bitmaps alone cannot be used.
  if (!FT_IS_SCALABLE(face->ft)) return fail("has no outlines");
  face->blob = hb_blob_create(face->bytes.data(), static_cast<unsigned>(face->bytes.size()), HB_MEMORY_MODE_READONLY,
                              nullptr, nullptr);
  face->hbFace = hb_face_create(face->blob, static_cast<unsigned>(index));
  if (hb_face_get_glyph_count(face->hbFace) == 0 || face->ft->num_glyphs <= 0) return fail("has no glyphs");
  face->hbFont = hb_font_create(face->hbFace);
  return face;
}

// One character of the text with what it needs for layout.
struct Item {
  char32_t cp = 0;
  int style = 0;
  TextPiece::Kind kind = TextPiece::Kind::Text;
  int piece = 0;
  // False for a character that was merged into an earlier one's cluster, as in a ligature. Such a
  // character has no advance of its own, and wrapping looks for a cluster start to break at.
  bool clusterStart = true;
  float advance = 0;  // pixels
};

// A glyph as HarfBuzz placed it, in pixels, with offsetY pointing up. Several glyphs may name the
// same item.
struct ShapedGlyph {
  uint32_t gid = 0;
  int item = 0;  // the first character of its cluster
  float advance = 0, offsetX = 0, offsetY = 0;
};

// Distances in pixels, with descent positive below the baseline.
struct Metrics {
  float ascent = 0, descent = 0, gap = 0;
};

}  // namespace

// Chooses the font files. VANTOR_FONT may name a file, which is used alone, or else a fontconfig
// pattern, which is taken without the Japanese check and without a fallback. When it is unset or
// empty, the default family is tried and then any sans-serif for Japanese. If nothing matches, the
// regular name is left as it was constructed.
FontFiles FontFiles::Find() {
  FontFiles files;
  std::string pattern = "Noto Sans CJK JP";
  bool fromSetting = false;
  if (const char* env = std::getenv("VANTOR_FONT"); env && *env) {
    std::error_code error;
    if (std::filesystem::is_regular_file(env, error)) {
      files.regular = env;
      return files;
    }
    pattern = env;
    fromSetting = true;
  }
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return files;
  auto regular = Match(config, pattern, false, !fromSetting);
  if (!regular && !fromSetting) {
    pattern = "sans-serif:lang=ja";
    regular = Match(config, pattern, false, true);
  }
  if (regular) {
    files.regular = regular->first;
    files.regularIndex = regular->second;
    // The pattern may by now be the fallback, so bold is sought in the same family as regular. The
    // same file and index as regular would add nothing and is left out.
    if (auto bold = Match(config, pattern, true, !fromSetting); bold && *bold != *regular) {
      files.bold = bold->first;
      files.boldIndex = bold->second;
    }
  }
  FcConfigDestroy(config);
  FcFini();
  return files;
}

struct TextEngine::Impl {
  FT_Library library = nullptr;
  std::unique_ptr<Face> regular;
  std::unique_ptr<Face> bold;
  GlyphAtlas atlas;
  // A rasterised glyph's place in the atlas, with left and top as FreeType's offsets from the pen
  // and the baseline. One without a picture, such as a space, is kept as empty so that it is not
  // rendered again.
  struct Glyph {
    bool empty = true;
    GlyphAtlas::Slot slot;
    int left = 0, top = 0;
  };
  // Holds atlas slots, so it must be cleared whenever the atlas is reset.
  std::unordered_map<uint64_t, Glyph> glyphs;
  hb_buffer_t* buffer = nullptr;
  hb_language_t japanese = hb_language_from_string("ja", -1);

  ~Impl() {
    if (buffer) hb_buffer_destroy(buffer);
    // The faces go before the library, because closing FreeType also frees the faces opened from
    // it, and ~Face would then free them a second time.
    regular.reset();
    bold.reset();
    if (library) FT_Done_FreeType(library);
  }

  // The face for a style, and whether bold must be drawn by thickening it.
  std::pair<Face*, bool> FaceFor(const TextStyle& style) {
    if (style.bold && bold) return {bold.get(), false};
    // The second value asks for thickening: true when the style is bold and no bold face was
    // loaded.
    return {regular.get(), style.bold};
  }

  // Rounds to a whole pixel size from 1 to 2048, so 0.3 becomes 1 and 32.5 becomes 33. The upper
  // bound also keeps the size within the 13 bits it has in the glyph key.
  static int PixelSize(float size) { return std::clamp(static_cast<int>(std::lround(size)), 1, 2048); }

  // The scale is set in 1/64 pixel and is shared by every size of the face, so it is set anew on
  // each call. HarfBuzz gives the descender as a negative number, hence the sign change.
  Metrics MetricsOf(Face& face, int px) {
    hb_font_set_scale(face.hbFont, px * 64, px * 64);
    hb_font_extents_t extents{};
    hb_font_get_h_extents(face.hbFont, &extents);
    return {extents.ascender / 64.0f, -extents.descender / 64.0f, extents.line_gap / 64.0f};
  }

  // Shapes one run and appends its glyphs to out. Clusters count from the start of the run, so
  // firstItem is added to make them indices into the caller's items. The buffer is reused, and its
  // results are copied out before the next call clears it.
  void Shape(Face& face, int px, bool synthBold, const char32_t* cps, int count, int firstItem,
             std::vector<ShapedGlyph>& out) {
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(cps), count, 0, count);
    // Fixed left to right, which keeps clusters in rising order; LayoutOnce relies on a cluster's
    // glyphs lying side by side.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // The language selects Japanese forms where a font holds regional variants of the same Han
    // character.
    hb_buffer_set_language(buffer, japanese);
    // Fills in what is still unset, here the script; the direction and language above are kept.
    hb_buffer_guess_segment_properties(buffer);
    hb_font_set_scale(face.hbFont, px * 64, px * 64);
    hb_shape(face.hbFont, buffer, nullptr, 0);
    unsigned n = 0;
    hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &n);
    hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, nullptr);
    // Widens the advance by the amount Render thickens the outline, so the two must change
    // together. At 48 pixels both come to 2: 48 / 24 here, and 48 * 64 / 24 = 128 sixty-fourths
    // there. Glyphs with no advance, such as combining marks, stay at zero.
    const float extra = synthBold ? px / 24.0f : 0.0f;
    for (unsigned i = 0; i < n; ++i) {
      out.push_back({info[i].codepoint, firstItem + static_cast<int>(info[i].cluster),
                     pos[i].x_advance / 64.0f + (pos[i].x_advance ? extra : 0), pos[i].x_offset / 64.0f,
                     pos[i].y_offset / 64.0f});
    }
  }

  // Renders a glyph into a coverage bitmap with FreeType; false when it has no picture.
  bool Render(Face& face, uint32_t gid, int px, bool synthBold, bool italic) {
    // The face remembers its size, so runs of one size skip the call. pixelSize changes only after
    // success and so still tells the truth after a failure.
    if (face.pixelSize != px) {
      if (FT_Set_Pixel_Sizes(face.ft, 0, static_cast<FT_UInt>(px)) != 0) return false;
      face.pixelSize = px;
    }
    // Embedded bitmaps are refused because the thickening and slanting below need an outline.
    if (FT_Load_Glyph(face.ft, gid, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return false;
    FT_GlyphSlot slot = face.ft->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return false;
    if (synthBold) FT_Outline_Embolden(&slot->outline, px * 64 / 24);
    if (italic) {
      // A 16.16 matrix that moves x by 0x3800 / 0x10000 = 0.21875 of the height: a point 32 pixels
      // above the baseline shifts 7 to the right. The advance is unaffected.
      FT_Matrix shear{0x10000, 0x3800, 0, 0x10000};
      FT_Outline_Transform(&slot->outline, &shear);
    }
    // The picture stays in the face's glyph slot and is overwritten by the next load, so callers
    // must use it before rendering again.
    return FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0 && slot->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY;
  }

  // The atlas place of a glyph; none when the atlas is full (it must be reset).
  std::optional<Glyph> Raster(Face& face, uint32_t gid, int px, bool synthBold, bool italic) {
    // The glyph id fills the upper half, the size starts at bit 3, and the low bits mark the bold
    // face, thickening and slant. Glyph 7 at 32 pixels, regular and italic, has a lower half of
    // 256 + 1 = 257. Anything else that alters the picture needs a place in the key too.
    const uint64_t key = (uint64_t{gid} << 32) | (uint64_t(px & 0x1FFF) << 3) | (&face == bold.get() ? 4u : 0u) |
                         (synthBold ? 2u : 0u) | (italic ? 1u : 0u);
    if (auto it = glyphs.find(key); it != glyphs.end()) return it->second;
    Glyph glyph;
    if (Render(face, gid, px, synthBold, italic)) {
      const FT_Bitmap& bitmap = face.ft->glyph->bitmap;
      if (bitmap.width > 0 && bitmap.rows > 0) {
        auto slot = atlas.Insert(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), bitmap.buffer,
                                 bitmap.pitch);
        // Tells a full atlas from a glyph too big for a page. The first is worth a reset and a
        // retry; the second would fail again, so it is cached as empty and leaves a gap.
        const bool fits = static_cast<int>(bitmap.width) < GlyphAtlas::kPageSize &&
                          static_cast<int>(bitmap.rows) < GlyphAtlas::kPageSize;
        if (!slot) {
          if (fits) return std::nullopt;
        } else {
          glyph.empty = false;
          glyph.slot = *slot;
          glyph.left = face.ft->glyph->bitmap_left;
          glyph.top = face.ft->glyph->bitmap_top;
        }
      }
    }
    glyphs.emplace(key, glyph);
    return glyph;
  }

  bool LayoutOnce(const TextSpec& spec, TextLayout& out);
};

// On failure regular stays null, and HasFont then keeps the public calls away from the missing
// library, buffer and face. Bold is loaded only beside a regular face, since FaceFor falls back to
// that one.
TextEngine::TextEngine(const FontFiles& files) : impl_(std::make_unique<Impl>()) {
  if (FT_Init_FreeType(&impl_->library) != 0) {
    impl_->library = nullptr;
    ReportRenderProblem("font:freetype", "the font library cannot start: no text is drawn");
    return;
  }
  impl_->buffer = hb_buffer_create();
  if (files.regular.empty()) {
    ReportRenderProblem("font:none", "no font covering Latin and Japanese was found: no text is drawn");
    return;
  }
  impl_->regular = LoadFace(impl_->library, files.regular, files.regularIndex);
  if (impl_->regular && !files.bold.empty()) impl_->bold = LoadFace(impl_->library, files.bold, files.boldIndex);
}

TextEngine::~TextEngine() = default;

// Built on first use, which is when the font search and file reads take place.
TextEngine& TextEngine::Shared() {
  static TextEngine engine(FontFiles::Find());
  return engine;
}

bool TextEngine::HasFont() const { return impl_->regular != nullptr; }
const GlyphAtlas& TextEngine::atlas() const { return impl_->atlas; }

TextLayout TextEngine::Layout(const TextSpec& spec) {
  TextLayout out;
  if (!HasFont()) {
    out.noFont = true;
    return out;
  }
  if (!impl_->LayoutOnce(spec, out)) {
    // The atlas filled up: start it over, and this text with it.
    impl_->atlas.Reset();
    // The cached slots point into the atlas just emptied, so they must go with it. The partial
    // layout is discarded as well, since its quads refer to the old contents.
    impl_->glyphs.clear();
    out = TextLayout{};
    impl_->LayoutOnce(spec, out);
  }
  // Ties the quads to the atlas contents they were made from; after a later reset the atlas
  // generation no longer stands for the same pages.
  out.atlasGeneration = impl_->atlas.generation();
  return out;
}

// Runs the whole layout once, adding to out. It answers false as soon as a glyph finds no room in
// the atlas, leaving out half filled for the caller to discard.
bool TextEngine::Impl::LayoutOnce(const TextSpec& spec, TextLayout& out) {
  // A scale of zero or less counts as 1, which also keeps the divisions at the end defined.
  const float scale = spec.pixelScale > 0 ? spec.pixelScale : 1;
  std::vector<TextPiece> pieces = ParseRichText(spec.text, spec.richText, spec.fontSize);

  // Characters in order, each pointing at its piece (and so its style).
  std::vector<Item> items;
  // Runs parallel to items, index for index, so that shaping and line breaking can work on a plain
  // string.
  std::u32string chars;
  for (int p = 0; p < static_cast<int>(pieces.size()); ++p) {
    const TextPiece& piece = pieces[static_cast<std::size_t>(p)];
    if (piece.kind == TextPiece::Kind::Text) {
      for (char32_t c : piece.text) {
        items.push_back({c, p, piece.kind, p});
        chars.push_back(c);
      }
    } else {
      // A sprite is given the object replacement character and a break a newline, so that each
      // takes one place in both arrays.
      const char32_t c = piece.kind == TextPiece::Kind::Sprite ? U'\uFFFC' : U'\n';
      items.push_back({c, p, piece.kind, p});
      chars.push_back(c);
    }
  }

  // Shape runs of one font, and give each character its advance.
  std::vector<ShapedGlyph> glyphs;
  std::vector<int> glyphStyle;  // piece of each glyph
  std::unordered_set<char32_t> missing;
  std::vector<const Sprite*> spriteOf(items.size(), nullptr);
  // A name, when present, decides alone: if no sprite bears it the index is not tried. The result
  // may be null.
  auto findSprite = [&](const TextPiece& piece) -> const Sprite* {
    if (!spec.sprites) return nullptr;
    if (!piece.spriteName.empty()) {
      for (const auto& s : *spec.sprites)
        if (s && s->name == piece.spriteName) return s.get();
      return nullptr;
    }
    if (piece.spriteIndex >= 0 && static_cast<std::size_t>(piece.spriteIndex) < spec.sprites->size())
      return (*spec.sprites)[static_cast<std::size_t>(piece.spriteIndex)].get();
    return nullptr;
  };
  for (std::size_t i = 0; i < items.size();) {
    Item& item = items[i];
    const TextPiece& piece = pieces[static_cast<std::size_t>(item.piece)];
    if (item.kind == TextPiece::Kind::Sprite) {
      const Sprite* sprite = findSprite(piece);
      spriteOf[i] = sprite;
      const float h = piece.style.size * scale;
      // The sprite is as tall as the text size and keeps its proportions: 64 by 32 at size 20 is
      // 40 wide. An unknown sprite, or one without height, takes a square.
      const float aspect = sprite && sprite->size.y > 0 ? sprite->size.x / sprite->size.y : 1.0f;
      item.advance = h * aspect;
      if (!sprite) {
        std::string name = piece.spriteName.empty() ? "#" + std::to_string(piece.spriteIndex) : piece.spriteName;
        if (std::find(out.missingSprites.begin(), out.missingSprites.end(), name) == out.missingSprites.end())
          out.missingSprites.push_back(std::move(name));
      }
      ++i;
      continue;
    }
    if (item.kind == TextPiece::Kind::LineBreak) {
      ++i;
      continue;
    }
    // A run ends where the piece ends, so kerning and ligatures do not reach across a change of
    // style.
    std::size_t end = i;
    while (end < items.size() && items[end].kind == TextPiece::Kind::Text && items[end].piece == item.piece) ++end;
    auto [face, synthBold] = FaceFor(piece.style);
    const int px = PixelSize(piece.style.size * scale);
    const std::size_t first = glyphs.size();
    Shape(*face, px, synthBold, chars.data() + i, static_cast<int>(end - i), static_cast<int>(i), glyphs);
    // Cleared first, then set again for the characters that own glyphs. If "ffi" is shaped as one
    // glyph, the first f gets the whole advance and the other two keep zero and no cluster start.
    for (std::size_t k = i; k < end; ++k) items[k].clusterStart = false;
    for (std::size_t g = first; g < glyphs.size(); ++g) {
      ShapedGlyph& glyph = glyphs[g];
      Item& owner = items[static_cast<std::size_t>(glyph.item)];
      owner.clusterStart = true;
      owner.advance += glyph.advance;
      glyphStyle.push_back(item.piece);
      // Glyph 0 is the font's sign for a missing character. The set lets each character be
      // reported once per layout, and spaces are not reported.
      if (glyph.gid == 0 && !IsBreakingSpace(owner.cp) && missing.insert(owner.cp).second)
        out.missingGlyphs.push_back(owner.cp);
    }
    i = end;
  }

  // Lines: greedy, breaking where the text allows; a word longer than the line breaks anywhere.
  const float maxWidth = spec.rectSize.x * scale;
  const float maxHeight = spec.rectSize.y * scale;
  const bool wrap = spec.wrap && maxWidth > 0;
  const std::vector<bool> breaks = LineBreakOpportunities(chars);
  struct Line {
    std::size_t begin = 0, end = 0;  // items
    float width = 0;                 // without trailing spaces
  };
  std::vector<Line> lines;
  {
    Line line;
    float width = 0;
    // Zero can mean none because a break is recorded only beyond the line's first item.
    std::size_t lastBreak = 0;  // 0: none on this line yet
    auto visibleWidth = [&](std::size_t b, std::size_t e) {
      while (e > b && IsBreakingSpace(items[e - 1].cp)) --e;
      float w = 0;
      for (std::size_t k = b; k < e; ++k) w += items[k].advance;
      return w;
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
      // The break itself belongs to no line, so "a" followed by a break gives two lines, the
      // second one empty.
      if (items[i].kind == TextPiece::Kind::LineBreak) {
        line.end = i;
        line.width = visibleWidth(line.begin, i);
        lines.push_back(line);
        line = Line{i + 1};
        width = 0;
        lastBreak = 0;
        continue;
      }
      if (i > line.begin && breaks[i] && items[i].clusterStart) lastBreak = i;
      const bool space = IsBreakingSpace(items[i].cp);
      // Spaces never start a new line; they hang past the edge and are left out of the line's
      // width. The small allowance keeps rounding in the sum from wrapping a text that just fits.
      if (wrap && !space && i > line.begin && width + items[i].advance > maxWidth + 0.01f) {
        // Goes back to the last permitted break or, failing that, splits right here at a cluster
        // start. At least one item stays on the line, so wrapping always moves forward.
        std::size_t at = lastBreak > line.begin ? lastBreak : i;
        while (at > line.begin + 1 && !items[at].clusterStart) --at;
        line.end = at;
        line.width = visibleWidth(line.begin, at);
        lines.push_back(line);
        line = Line{at};
        lastBreak = 0;
        width = 0;
        // Items between the break and the current one move to the new line, so their width is
        // counted again. With "ab cd" at 10 a character and a limit of 45, d would reach 50; the
        // line breaks before c, and the new one starts at 10, then takes d for 20.
        for (std::size_t k = at; k < i; ++k) width += items[k].advance;
      }
      width += items[i].advance;
    }
    line.end = items.size();
    line.width = visibleWidth(line.begin, items.size());
    // The last line is added even when it is empty, so there is at least one line and lines.back()
    // is valid.
    lines.push_back(line);
  }

  // Vertical metrics of each line from the fonts and sprites on it.
  const TextStyle baseStyle = [&] {
    TextStyle s;
    s.size = spec.fontSize;
    return s;
  }();
  std::vector<Metrics> lineMetrics;
  float totalHeight = 0;
  float widest = 0;
  for (const Line& line : lines) {
    Metrics m{};
    bool any = false;
    // Takes the largest of each measure, so mixed sizes share a baseline. A sprite counts through
    // the font metrics of its style, not through its own height.
    auto take = [&](const TextStyle& style) {
      Metrics fm = MetricsOf(*FaceFor(style).first, PixelSize(style.size * scale));
      m.ascent = std::max(m.ascent, fm.ascent);
      m.descent = std::max(m.descent, fm.descent);
      m.gap = std::max(m.gap, fm.gap);
      any = true;
    };
    for (std::size_t k = line.begin; k < line.end; ++k) take(pieces[static_cast<std::size_t>(items[k].piece)].style);
    // An empty line takes the style at its position, which is that of the break ending it. After a
    // final break, or in an empty text, there is no item there and the base size is used.
    if (!any) take(line.begin < items.size() ? pieces[static_cast<std::size_t>(items[line.begin].piece)].style : baseStyle);
    lineMetrics.push_back(m);
    // The gap lies between lines, so the last line adds none.
    totalHeight += m.ascent + m.descent + (&line == &lines.back() ? 0 : m.gap);
    widest = std::max(widest, line.width);
  }
  out.size = {widest / scale, totalHeight / scale};
  // An empty text takes no room, whatever its rectangle.
  out.overflows = !items.empty() && (totalHeight > maxHeight + 0.5f || widest > maxWidth + 0.5f);

  const int align = static_cast<int>(spec.alignment);
  // The alignment is read as a 3 by 3 grid, row by row: 4 gives 0.5 and 0.5, the centre, and 8
  // gives the bottom right.
  const float hFactor = (align % 3) * 0.5f;
  const float vFactor = (align / 3) * 0.5f;
  // Negative when the text is taller than its rectangle, so a middle-aligned text sticks out
  // equally above and below.
  float penY = (maxHeight - totalHeight) * vFactor;

  // Which glyphs belong to which item, in order.
  std::vector<std::pair<int, int>> glyphsOfItem(items.size(), {0, 0});
  // Glyphs of one item are adjacent, so a single pass finds each range. Items without glyphs keep
  // the empty range 0 to 0.
  for (std::size_t g = 0; g < glyphs.size();) {
    std::size_t e = g;
    while (e < glyphs.size() && glyphs[e].item == glyphs[g].item) ++e;
    glyphsOfItem[static_cast<std::size_t>(glyphs[g].item)] = {static_cast<int>(g), static_cast<int>(e)};
    g = e;
  }

  auto unit = [scale](float px) { return px / scale; };
  for (std::size_t l = 0; l < lines.size(); ++l) {
    const Line& line = lines[l];
    const Metrics& m = lineMetrics[l];
    // The baseline and the line's start are rounded so that glyph pictures land on whole pixels.
    const float baseline = std::round(penY + m.ascent);
    float penX = std::round((maxWidth - line.width) * hFactor);
    for (std::size_t k = line.begin; k < line.end; ++k) {
      const Item& item = items[k];
      const TextPiece& piece = pieces[static_cast<std::size_t>(item.piece)];
      const TextStyle& style = piece.style;
      const float px = static_cast<float>(PixelSize(style.size * scale));
      // Y points down, so a superscript moves by a negative amount: at 24 pixels, 24 / 0.6 * 0.35
      // = 14 up, and a subscript 14 down.
      const float shift = style.script == 0 ? 0 : -style.script * px / 0.6f * 0.35f;
      // The highlight spans the line's full height and is listed before the item's own quads.
      // Characters merged into a cluster have no advance and are covered by its first character.
      if (style.mark && item.advance > 0) {
        out.quads.push_back({TextQuad::Kind::Solid,
                             {unit(penX), unit(baseline - m.ascent), unit(item.advance), unit(m.ascent + m.descent)},
                             {}, 0, nullptr, style.mark});
      }
      if (item.kind == TextPiece::Kind::Sprite) {
        // Four fifths of the sprite stand above the baseline: at 40 pixels, 32 above and 8 below.
        // An unknown sprite still gets its quad, with a null sprite.
        const float h = style.size * scale;
        out.quads.push_back({TextQuad::Kind::Sprite,
                             {unit(penX), unit(baseline + shift - h * 0.8f), unit(item.advance), unit(h)},
                             {}, 0, spriteOf[k], std::nullopt});
      } else if (item.kind == TextPiece::Kind::Text) {
        auto [face, synthBold] = FaceFor(style);
        auto [g0, g1] = glyphsOfItem[k];
        float x = penX;
        for (int g = g0; g < g1; ++g) {
          const ShapedGlyph& sg = glyphs[static_cast<std::size_t>(g)];
          // A space missing from the font would otherwise be drawn as the missing-character
          // picture. Its advance still counts below.
          if (sg.gid != 0 || !IsBreakingSpace(item.cp)) {
            auto raster = Raster(*face, sg.gid, static_cast<int>(px), synthBold, style.italic);
            if (!raster) return false;
            if (!raster->empty) {
              const auto& s = raster->slot;
              // Only the drawn position is rounded; x itself keeps its fraction, so rounding
              // errors do not add up along the line.
              const float gx = std::round(x + sg.offsetX) + static_cast<float>(raster->left);
              const float gy = baseline + shift - std::round(sg.offsetY) - static_cast<float>(raster->top);
              constexpr float kPage = GlyphAtlas::kPageSize;
              out.quads.push_back({TextQuad::Kind::Glyph,
                                   {unit(gx), unit(gy), unit(static_cast<float>(s.width)), unit(static_cast<float>(s.height))},
                                   {s.x / kPage, s.y / kPage, s.width / kPage, s.height / kPage},
                                   s.page, nullptr, style.color});
            }
          }
          x += sg.advance;
        }
      }
      // Drawn item by item and skipped for spaces, so the line is interrupted between words.
      if ((style.underline || style.strikethrough) && item.advance > 0 && !IsBreakingSpace(item.cp)) {
        // At least one pixel, so the line survives at small sizes; at 32 pixels it is 2 thick.
        const float thickness = std::max(1.0f, std::round(px / 16));
        if (style.underline)
          out.quads.push_back({TextQuad::Kind::Solid,
                               {unit(penX), unit(baseline + shift + px * 0.12f), unit(item.advance), unit(thickness)},
                               {}, 0, nullptr, style.color});
        if (style.strikethrough)
          out.quads.push_back({TextQuad::Kind::Solid,
                               {unit(penX), unit(baseline + shift - px * 0.3f), unit(item.advance), unit(thickness)},
                               {}, 0, nullptr, style.color});
      }
      penX += item.advance;
    }
    penY += m.ascent + m.descent + m.gap;
  }
  return true;
}

// The width in pixels on one line in the regular face, trailing spaces included. Tags are not
// interpreted, and without a font the answer is 0.
float TextEngine::Measure(std::string_view text, float pixelSize) {
  if (!HasFont()) return 0;
  std::u32string chars = DecodeUtf8(text);
  std::vector<ShapedGlyph> glyphs;
  impl_->Shape(*impl_->regular, Impl::PixelSize(pixelSize), false, chars.data(), static_cast<int>(chars.size()), 0,
               glyphs);
  float width = 0;
  for (const auto& g : glyphs) width += g.advance;
  return width;
}

// Draws one line straight into a bitmap, bypassing the atlas, with the regular face and no tags.
// Pixels outside the bitmap are skipped, so the text may overlap its edges.
void TextEngine::Paint(Bitmap& bitmap, std::string_view text, float pixelSize, Vector2 center, const uint8_t rgba[4]) {
  if (!HasFont() || bitmap.empty()) return;
  Face& face = *impl_->regular;
  const int px = Impl::PixelSize(pixelSize);
  std::u32string chars = DecodeUtf8(text);
  std::vector<ShapedGlyph> glyphs;
  impl_->Shape(face, px, false, chars.data(), static_cast<int>(chars.size()), 0, glyphs);
  float width = 0;
  for (const auto& g : glyphs) width += g.advance;
  Metrics m = impl_->MetricsOf(face, px);
  float x = std::round(center.x - width / 2);
  // Centres the box from ascent to descent on the point. With ascent 28, descent 8 and a centre at
  // 50, the baseline is 60 and the box runs from 32 to 68.
  const float baseline = std::round(center.y + (m.ascent - m.descent) / 2);
  for (const auto& g : glyphs) {
    if (impl_->Render(face, g.gid, px, false, false)) {
      const FT_GlyphSlot slot = face.ft->glyph;
      const FT_Bitmap& b = slot->bitmap;
      const int left = static_cast<int>(x + g.offsetX) + slot->bitmap_left;
      const int top = static_cast<int>(baseline - g.offsetY) - slot->bitmap_top;
      for (int row = 0; row < static_cast<int>(b.rows); ++row) {
        const int y = top + row;
        if (y < 0 || y >= bitmap.height) continue;
        for (int col = 0; col < static_cast<int>(b.width); ++col) {
          const int px2 = left + col;
          if (px2 < 0 || px2 >= bitmap.width) continue;
          // The glyph's coverage is scaled by the colour's alpha, so coverage 255 at alpha 128
          // gives 128, and the result weighs the new colour against the old.
          const int coverage = b.buffer[row * b.pitch + col] * rgba[3] / 255;
          uint8_t* dst = bitmap.At(px2, y);
          for (int c = 0; c < 3; ++c) dst[c] = static_cast<uint8_t>((rgba[c] * coverage + dst[c] * (255 - coverage)) / 255);
          // Alpha takes the larger value, so an opaque bitmap stays opaque under faint glyph
          // edges.
          dst[3] = static_cast<uint8_t>(std::max<int>(dst[3], coverage));
        }
      }
    }
    x += g.advance;
  }
}

}  // namespace engine
