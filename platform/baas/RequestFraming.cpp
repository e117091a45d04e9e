/*
 * Finds the end of one request by stepping a phase machine over the bytes received so far. Scan
 * drives it: ReadHead picks the body's framing, ReadChunkSize starts each chunk, and Scan itself
 * consumes the data and the line ends between. All of them advance at_, an offset from the
 * request's first byte, so every call must pass the same bytes again with any new ones appended.
 * Partial leaves the phase as it stands for the next call, while a failure stays until Reset.
 */
#include "baas/RequestFraming.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <system_error>

namespace baas {

namespace {

// Longest chunk-size line, extensions included.
constexpr std::size_t kMaxChunkLine = 1024;

bool SameName(std::string_view a, std::string_view b) {
  // std::tolower is undefined for negative values, so bytes above 127 go through unsigned char
  // first.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

RequestFraming::Verdict RequestFraming::Scan(std::string_view data) {
  // Partial in failed_ stands for no failure yet; any other value is repeated without looking at
  // the data.
  if (failed_ != Verdict::Partial) return failed_;
  for (;;) {
    switch (phase_) {
      case Phase::Head: {
        // Complete here means only that the head is read and phase_ has moved on; the loop then
        // goes straight to the body.
        const Verdict v = ReadHead(data);
        if (v != Verdict::Complete) return v;
        break;
      }
      case Phase::Length:
      case Phase::ChunkData: {
        // Takes what has arrived, up to the count owed. A stated length of 0 passes through to
        // Done in the same call.
        const std::size_t n = std::min(remaining_, data.size() - at_);
        at_ += n;
        remaining_ -= n;
        if (remaining_ > 0) return Verdict::Partial;
        phase_ = phase_ == Phase::Length ? Phase::Done : Phase::ChunkEnd;
        break;
      }
      // For "5\r\nhello\r\n0\r\n\r\n" at_ moves by 3, 5, 2, 3 and 2 bytes: size line, data, its
      // CRLF, the zero size line, the closing CRLF.
      case Phase::ChunkSize: {
        const Verdict v = ReadChunkSize(data);
        if (v != Verdict::Complete) return v;
        break;
      }
      case Phase::ChunkEnd:
      case Phase::LastChunkEnd: {
        // The data of a chunk ends with CRLF; the last chunk is followed by
        // one more, since trailers are not taken.
        if (data.size() - at_ < 2) return Verdict::Partial;
        if (data.substr(at_, 2) != "\r\n") return Fail(Verdict::Malformed);
        at_ += 2;
        phase_ = phase_ == Phase::ChunkEnd ? Phase::ChunkSize : Phase::Done;
        break;
      }
      case Phase::Done:
        return Verdict::Complete;
    }
  }
}

RequestFraming::Verdict RequestFraming::ReadHead(std::string_view data) {
  // The blank line may be split between two calls, so the search backs up three bytes: with 10
  // bytes seen and "\r\n\r" last, it starts at 7.
  const std::size_t from = at_ >= 3 ? at_ - 3 : 0;
  const std::size_t end = data.find("\r\n\r\n", from);
  if (end == std::string_view::npos || end + 4 > maxHead_) {
    at_ = data.size();
    // Once maxHead_ bytes are here without an end, any later end would lie past the cap, so
    // waiting is pointless.
    return data.size() >= maxHead_ ? Fail(Verdict::HeadTooLong) : Verdict::Partial;
  }
  headEnd_ = at_ = end + 4;
  const std::string_view head = data.substr(0, end + 2);  // every line with its CRLF
  int lengths = 0;
  int codings = 0;
  bool chunked = false;
  std::size_t length = 0;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < head.size(); ++i) {
    const char ch = head[i];
    if (ch != '\r' && ch != '\n') continue;
    // A line ends with CRLF and nothing else: a lone CR or LF is read as a
    // line end by some and not by others.
    if (ch == '\n' || i + 1 >= head.size() || head[i + 1] != '\n') return Fail(Verdict::Malformed);
    const std::string_view line = head.substr(lineStart, i - lineStart);
    lineStart = i + 2;
    ++i;
    if (line.data() == head.data()) continue;  // the request line
    if (line.empty() || line.front() == ' ' || line.front() == '\t') return Fail(Verdict::Malformed);
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = Trimmed(line.substr(colon + 1));
    if (SameName(name, "content-length")) {
      ++lengths;
      // Nineteen digits stay below 2^64, so with a 64-bit size_t the sum below cannot wrap.
      if (value.empty() || value.size() > 19 ||
          !std::all_of(value.begin(), value.end(), [](char d) { return d >= '0' && d <= '9'; }))
        return Fail(Verdict::Malformed);
      length = 0;
      for (char d : value) length = length * 10 + static_cast<std::size_t>(d - '0');
    } else if (SameName(name, "expect")) {
      expectsContinue_ = SameName(value, "100-continue");
    } else if (SameName(name, "transfer-encoding")) {
      ++codings;
      chunked = SameName(value, "chunked");
      if (!chunked) return Fail(Verdict::Malformed);
    }
  }
  // Two equal lengths are refused as well; the values are not compared.
  if (lengths > 1 || codings > 1 || (lengths && codings)) return Fail(Verdict::Malformed);
  if (chunked) {
    phase_ = Phase::ChunkSize;
  } else if (length > maxBody_) {
    // Refused from the head alone: none of the body is waited for.
    return Fail(Verdict::TooLarge);
  } else {
    // With neither header the length is still 0, so the request ends with its head.
    remaining_ = length;
    phase_ = Phase::Length;
  }
  return Verdict::Complete;
}

RequestFraming::Verdict RequestFraming::ReadChunkSize(std::string_view data) {
  const std::size_t eol = data.find("\r\n", at_);
  if (eol == std::string_view::npos) {
    return data.size() - at_ > kMaxChunkLine ? Fail(Verdict::Malformed) : Verdict::Partial;
  }
  const std::string_view line = data.substr(at_, eol - at_);
  // Hex digits alone: no sign, prefix or space, which readers take differently.
  std::size_t size = 0;
  // "1a;x" gives 26 and stops at the semicolon, the rest being ignored. "0x10" gives 0 and stops
  // at the x, which is malformed, as is an empty line.
  const auto [stop, error] = std::from_chars(line.data(), line.data() + line.size(), size, 16);
  const std::size_t digits = static_cast<std::size_t>(stop - line.data());
  // Subtracting cannot wrap, since bodyBytes_ never exceeds maxBody_, whereas adding size could.
  // With a cap of 100 and 90 bytes counted, a chunk of "b" (11) is too large.
  if (error == std::errc::result_out_of_range || (error == std::errc() && size > maxBody_ - bodyBytes_))
    return Fail(Verdict::TooLarge);
  if (error != std::errc() || (digits < line.size() && line[digits] != ';') || line.size() > kMaxChunkLine)
    return Fail(Verdict::Malformed);
  // A one-byte chunk costs six bytes on the wire, so with a cap of 1000 the limit below is 3024
  // and the 505th such size line is refused.
  at_ = eol + 2;
  // The framing of many tiny chunks is bounded as the data is.
  if (at_ - headEnd_ > 2 * maxBody_ + kMaxChunkLine) return Fail(Verdict::TooLarge);
  // The chunk is counted when announced, before its data arrives, so an oversized body is refused
  // without being waited for.
  bodyBytes_ += size;
  remaining_ = size;
  phase_ = size == 0 ? Phase::LastChunkEnd : Phase::ChunkData;
  return Verdict::Complete;
}

}  // namespace baas
