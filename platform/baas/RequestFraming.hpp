#pragma once
// Where one HTTP/1.1 request ends among the bytes a connection has received:
// the end of its head, then of a body of stated length or of its chunked
// framing. The framing is read strictly, so that the parser that later reads
// the request can never disagree on where it ends: anything ambiguous (both
// a length and chunked framing, two lengths, a bare CR or LF in the head, a
// transfer coding other than chunked, trailers) is refused as malformed.
#include <cstddef>
#include <string_view>

namespace baas {

class RequestFraming {
 public:
  enum class Verdict {
    Partial,      // more bytes are needed
    Complete,     // the request ends at End()
    HeadTooLong,  // no end of the head within the longest head
    TooLarge,     // its body runs past the cap
    Malformed,    // its framing cannot be read without guessing
  };

  RequestFraming(std::size_t maxHeadBytes, std::size_t maxBodyBytes)
      : maxHead_(maxHeadBytes), maxBody_(maxBodyBytes) {}

  // Reads on through `data`, every byte of this request received so far
  // (from its first byte); resumes where the last call stopped.
  Verdict Scan(std::string_view data);
  // The request's size in bytes, once Complete.
  std::size_t End() const { return at_; }
  // True once the head has arrived and a body is being waited for.
  bool InBody() const { return phase_ != Phase::Head && phase_ != Phase::Done; }
  // The head asks to hear "100 Continue" before the body is sent.
  bool ExpectsContinue() const { return expectsContinue_; }
  // Starts on the next request.
  void Reset() { *this = RequestFraming(maxHead_, maxBody_); }

 private:
  enum class Phase { Head, Length, ChunkSize, ChunkData, ChunkEnd, LastChunkEnd, Done };
  Verdict ReadHead(std::string_view data);
  Verdict ReadChunkSize(std::string_view data);
  Verdict Fail(Verdict v) {
    failed_ = v;
    return v;
  }

  std::size_t maxHead_;
  std::size_t maxBody_;
  Phase phase_ = Phase::Head;
  std::size_t at_ = 0;         // bytes read so far
  std::size_t remaining_ = 0;  // of a body of stated length, or of the current chunk
  std::size_t bodyBytes_ = 0;  // of chunk data so far
  std::size_t headEnd_ = 0;
  bool expectsContinue_ = false;
  Verdict failed_ = Verdict::Partial;
};

}  // namespace baas
