#pragma once
// Masks listed words in chat lines and names. The lists are built once into
// one automaton over case-folded code points, so a line is scanned in a single
// pass whatever the number of words.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace text {

struct BadWordList {
  std::string name;                // e.g. the language of the list
  std::vector<std::string> words;  // UTF-8; may hold several words separated by blanks
};

class BadWordFilter {
 public:
  BadWordFilter() = default;
  explicit BadWordFilter(const std::vector<BadWordList>& lists) { Build(lists); }

  // Replaces the automaton with one over all words of `lists`. Blank and
  // comment entries (starting with '#') are skipped.
  void Build(const std::vector<BadWordList>& lists);

  // Reads every "*.txt" of `folder` as one list (one word per line, named by
  // the file's stem) and builds over all of them. Returns false, with a log
  // line, when the folder cannot be read; the filter then masks nothing.
  bool LoadFolder(const std::filesystem::path& folder);

  // The shipped lists (data/BadWords).
  static std::filesystem::path DefaultFolder();

  // `text` with every listed word that stands as a whole word replaced by one
  // '*' per character. Matching ignores letter case; a word inside a longer
  // word is kept. Invalid UTF-8 bytes are copied through unchanged.
  std::string ReplaceAll(std::string_view text) const;
  // The same into `out` (cleared first), allocating nothing once `out` and
  // the filter's scratch have grown to the line length.
  void ReplaceAll(std::string_view text, std::string& out) const;

  bool ContainsBadWord(std::string_view text) const;

  std::size_t WordCount() const { return wordCount_; }
  const std::vector<std::string>& ListNames() const { return listNames_; }

 private:
  struct Unit {
    std::uint32_t offset;  // byte offset of the character in the text
    std::uint32_t length;  // its byte length
    std::int32_t symbol;   // alphabet index of its folded form, 0 when unlisted
    bool word;             // a letter or digit (ends a whole word)
  };
  // Finds matches in `text`; marks masked characters in scratchMask_.
  // Returns true when at least one character is masked.
  bool Scan(std::string_view text) const;
  std::int32_t SymbolOf(std::uint32_t folded) const;
  std::int32_t AddSymbol(std::uint32_t folded);

  // Dense transitions: state * alphabetSize_ + symbol -> state. Symbol 0
  // stands for every character no word contains and leads back to the root.
  std::vector<std::int32_t> next_;
  // Per state: length in characters of the longest word ending here (0 if
  // none) and the next state on the suffix chain that ends a word (-1 if none).
  std::vector<std::uint16_t> matchLength_;
  std::vector<std::int32_t> outputLink_;
  std::int32_t alphabetSize_ = 1;
  std::int32_t asciiSymbol_[128] = {};
  std::vector<std::pair<std::uint32_t, std::int32_t>> wideSymbols_;  // sorted by code point
  std::size_t wordCount_ = 0;
  std::vector<std::string> listNames_;

  // Per-call scratch, kept so steady-state calls do not allocate. A filter is
  // used from one thread (its world's main thread).
  mutable std::vector<Unit> scratchUnits_;
  mutable std::vector<std::uint8_t> scratchMask_;
};

}  // namespace text
