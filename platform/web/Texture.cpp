#include "web/Texture.hpp"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <limits>

// Pictures arrive from outside (advert artwork at an address a document
// names), so they are read by the system's PNG and JPEG libraries, which
// check every chunk and table against the bytes present and refuse a
// malformed one.
#include <jpeglib.h>
#include <png.h>

namespace web {
namespace {

// Memory an ancillary PNG chunk (a colour profile, a compressed text) may
// take; pixel data streams through and needs none of it.
constexpr png_alloc_size_t kMaxPngChunkBytes = 1u << 20;
// Ancillary chunks kept at most; the rest are skipped.
constexpr png_uint_32 kMaxPngChunks = 64;
// A progressive JPEG's scans each refine the whole picture: a file with more
// than this is spending time, not adding detail.
constexpr int kMaxJpegScans = 256;

// What a decoder found out: the picture's size once its header is read,
// and the library's message when it stopped on an error.
struct Decoding {
  std::span<const std::uint8_t> bytes;
  PictureLimits limits;
  Texture* out = nullptr;
  std::size_t width = 0, height = 0;
  bool overLimits = false;
  bool badLayout = false;
  bool corrupt = false;  // a JPEG warning about damaged data
  char message[JMSG_LENGTH_MAX > 200 ? JMSG_LENGTH_MAX : 200] = {};
};

bool WithinLimits(Decoding& d, std::size_t w, std::size_t h) {
  d.width = w;
  d.height = h;
  d.overLimits = w == 0 || h == 0 || w > static_cast<std::size_t>(d.limits.maxSide) ||
                 h > static_cast<std::size_t>(d.limits.maxSide) || w * h > d.limits.maxPixels;
  return !d.overLimits;
}

// The texture sized for w × h pixels, as rows to decode into; none when the
// decoder does not give 4 bytes a pixel.
std::uint8_t* Pixels(Decoding& d, std::size_t w, std::size_t h, bool rgbaRows) {
  if (!rgbaRows) {
    d.badLayout = true;
    return nullptr;
  }
  d.out->width = static_cast<int>(w);
  d.out->height = static_cast<int>(h);
  d.out->rgba.resize(w * h * 4);
  return d.out->rgba.data();
}

void Message(Decoding& d, const char* text) { std::snprintf(d.message, sizeof d.message, "%s", text); }

// The result of a decoding that stopped early, or of one that finished.
DecodeResult Finish(Decoding& d, bool finished) {
  DecodeResult r;
  if (d.overLimits) {
    r.error = d.width == 0 || d.height == 0 ? std::string("picture has no pixels")
                                            : "picture of " + std::to_string(d.width) + "x" +
                                                  std::to_string(d.height) + " exceeds the size limit";
  } else if (d.badLayout) {
    r.error = "picture has an unsupported pixel layout";
  } else if (!finished || d.corrupt) {
    r.error = std::string("corrupt picture: ") + (d.message[0] ? d.message : "the data ends early");
  }
  if (!r.Ok()) d.out->rgba.clear();
  if (r.Ok()) r.texture = std::move(*d.out);
  return r;
}

// --- PNG ---
// The library reports errors by a long jump back into the function that
// called setjmp. That function only calls setjmp and the reading function,
// whose frame the jump skips: it holds nothing that needs destroying while
// it is in the library, and all it learns goes into the Decoding.

// Hands the library the file's next bytes; `bytes` is what is left unread.
void PngRead(png_structp png, png_bytep out, png_size_t length) {
  auto* d = static_cast<Decoding*>(png_get_io_ptr(png));
  if (length > d->bytes.size()) png_error(png, "the file ends early");
  std::memcpy(out, d->bytes.data(), length);
  d->bytes = d->bytes.subspan(length);
}

void PngError(png_structp png, png_const_charp message) {
  Message(*static_cast<Decoding*>(png_get_error_ptr(png)), message);
  png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

[[gnu::noinline]] void ReadPng(png_structp png, png_infop info, Decoding& d) {
  png_set_read_fn(png, &d, &PngRead);
  png_set_chunk_malloc_max(png, kMaxPngChunkBytes);
  png_set_chunk_cache_max(png, kMaxPngChunks);
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
  png_read_info(png, info);
  if (!WithinLimits(d, png_get_image_width(png, info), png_get_image_height(png, info))) return;

  // Every layout to 8-bit RGBA: palettes and low bit depths expanded, grey
  // spread to three channels, transparency as alpha, opaque alpha added.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const png_uint_32 w = png_get_image_width(png, info);
  const png_uint_32 h = png_get_image_height(png, info);
  std::uint8_t* rows = Pixels(d, w, h, png_get_rowbytes(png, info) == static_cast<std::size_t>(w) * 4);
  if (!rows) return;
  for (int pass = 0; pass < passes; ++pass)
    for (png_uint_32 y = 0; y < h; ++y)
      png_read_row(png, rows + static_cast<std::size_t>(y) * w * 4, nullptr);
}

bool RunPng(png_structp png, png_infop info, Decoding& d) {
  if (setjmp(png_jmpbuf(png))) return false;
  ReadPng(png, info, d);
  return true;
}

DecodeResult DecodePng(Decoding& d) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &d, &PngError, &PngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool finished = false;
  if (info) {
    finished = RunPng(png, info, d);
  } else {
    Message(d, "out of memory for the decoder");
  }
  png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
  return Finish(d, finished);
}

// --- JPEG ---

struct JpegErrors {
  jpeg_error_mgr manager;  // first, so the library's pointer to it is one to this
  jpeg_progress_mgr progress;
  std::jmp_buf jump;
  Decoding* decoding;
};

JpegErrors& ErrorsOf(j_common_ptr cinfo) { return *reinterpret_cast<JpegErrors*>(cinfo->err); }

void JpegExit(j_common_ptr cinfo) {
  JpegErrors& errors = ErrorsOf(cinfo);
  cinfo->err->format_message(cinfo, errors.decoding->message);
  std::longjmp(errors.jump, 1);
}

// Level -1 is a warning about damaged data (a file that ends early, bytes
// that are not the scan); the library would fill in grey and go on.
void JpegMessage(j_common_ptr cinfo, int level) {
  Decoding& d = *ErrorsOf(cinfo).decoding;
  if (level >= 0 || d.corrupt) return;
  d.corrupt = true;
  cinfo->err->format_message(cinfo, d.message);
}

void JpegProgress(j_common_ptr cinfo) {
  if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number <= kMaxJpegScans) return;
  JpegErrors& errors = ErrorsOf(cinfo);
  std::snprintf(errors.decoding->message, sizeof errors.decoding->message, "more than %d scans",
                kMaxJpegScans);
  std::longjmp(errors.jump, 1);
}

[[gnu::noinline]] void ReadJpeg(jpeg_decompress_struct& cinfo, JpegErrors& errors, Decoding& d) {
  jpeg_create_decompress(&cinfo);
  cinfo.progress = &errors.progress;
  // The working memory the largest picture within the limits needs (the
  // coefficients of a progressive file take about 6 bytes a pixel).
  cinfo.mem->max_memory_to_use = static_cast<long>(std::min<std::size_t>(
      d.limits.maxPixels * 8 + (1u << 20), static_cast<std::size_t>(std::numeric_limits<long>::max())));
  jpeg_mem_src(&cinfo, d.bytes.data(), static_cast<unsigned long>(d.bytes.size()));
  jpeg_read_header(&cinfo, TRUE);
  if (!WithinLimits(d, cinfo.image_width, cinfo.image_height)) return;
  cinfo.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&cinfo);
  const JDIMENSION w = cinfo.output_width;
  const JDIMENSION h = cinfo.output_height;
  if (!WithinLimits(d, w, h)) return;
  std::uint8_t* rows = Pixels(d, w, h, cinfo.output_components == 4);
  if (!rows) return;
  while (cinfo.output_scanline < h) {
    JSAMPROW row = rows + static_cast<std::size_t>(cinfo.output_scanline) * w * 4;
    if (jpeg_read_scanlines(&cinfo, &row, 1) != 1) {
      Message(d, "the scan ends early");
      d.corrupt = true;
      return;
    }
  }
}

bool RunJpeg(jpeg_decompress_struct& cinfo, JpegErrors& errors, Decoding& d) {
  if (setjmp(errors.jump)) return false;
  ReadJpeg(cinfo, errors, d);
  return true;
}

static_assert(sizeof(unsigned long) >= sizeof(std::size_t), "a file's size is handed over as unsigned long");

DecodeResult DecodeJpeg(Decoding& d) {
  jpeg_decompress_struct cinfo{};
  JpegErrors errors{};
  errors.decoding = &d;
  cinfo.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = &JpegExit;
  errors.manager.emit_message = &JpegMessage;
  errors.progress.progress_monitor = &JpegProgress;
  const bool finished = RunJpeg(cinfo, errors, d);
  jpeg_destroy_decompress(&cinfo);
  return Finish(d, finished);
}

bool StartsWith(std::span<const std::uint8_t> bytes, std::initializer_list<std::uint8_t> prefix) {
  return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

}  // namespace

DecodeResult DecodePicture(std::span<const std::uint8_t> bytes, const PictureLimits& limits) {
  if (bytes.empty()) return {{}, "empty picture"};
  Texture texture;
  Decoding d{bytes, limits, &texture};
  if (StartsWith(bytes, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'})) return DecodePng(d);
  if (StartsWith(bytes, {0xFF, 0xD8, 0xFF})) return DecodeJpeg(d);
  return {{}, "not a PNG or JPEG picture"};
}

}  // namespace web
