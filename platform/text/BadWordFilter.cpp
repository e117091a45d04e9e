/*
 * Masks listed words with an Aho-Corasick automaton. Build folds the words, numbers the characters
 * they use and lays out a dense transition table; LoadFolder only gathers text files and hands
 * them to Build. Scan decodes a text into one Unit per character, walks the table once and marks
 * the characters of whole-word matches. ReplaceAll then builds its output from the units and mask
 * that Scan left in the scratch members, so no other scan may come between the two steps.
 */
#include "text/BadWordFilter.hpp"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "log/Log.hpp"
#include "text/CaseFolding.hpp"
#include "text/Utf8Decode.hpp"

namespace text {
namespace {

constexpr std::uint32_t kInvalid = kInvalidCodePoint;
// Lengths are stored as 16-bit values in matchLength_, so a longer word would not fit.
constexpr std::size_t kMaxWordLength = 0xFFFF;

// Letters and digits: what a whole word is made of. Outside ASCII, every
// character counts except the common punctuation and symbol blocks, so words
// in any script are kept whole.
bool IsWordChar(std::uint32_t c) {
  // The underscore, apostrophe and hyphen are not word characters, so a listed word between
  // underscores still stands as a whole word.
  if (c < 0x80) return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  // 0xD7 and 0xF7 are the multiplication and division signs, which sit among the Latin letters.
  if (c == kInvalid || c < 0xC0 || c == 0xD7 || c == 0xF7) return false;
  if (c >= 0x2000 && c <= 0x2BFF) return false;  // punctuation, symbols, arrows, shapes
  if (c >= 0x2E00 && c <= 0x2E7F) return false;
  if (c >= 0x3000 && c <= 0x303F) return false;
  if (c >= 0xFE30 && c <= 0xFE4F) return false;
  // The gap from 0xFF10 to 0xFF19 holds the fullwidth digits, which count as word characters.
  if ((c >= 0xFF00 && c <= 0xFF0F) || (c >= 0xFF1A && c <= 0xFF20)) return false;
  if (c >= 0xFFF0 && c <= 0xFFFF) return false;
  if (c >= 0x1F000 && c <= 0x1FAFF) return false;  // emoji and pictographs
  return true;
}

std::string_view Trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// Folded code points of a listed word.
void FoldWord(std::string_view w, std::vector<std::uint32_t>& out) {
  out.clear();
  const auto* p = reinterpret_cast<const unsigned char*>(w.data());
  std::size_t i = 0;
  while (i < w.size()) {
    std::uint32_t cp = 0;
    i += DecodeUtf8(p + i, w.size() - i, cp);
    // The invalid marker is kept in the output so that Build can find it and reject the whole
    // entry.
    out.push_back(cp == kInvalid ? kInvalid : FoldCase(cp));
  }
}

}  // namespace

// Returns 0 for a character that no listed word uses. wideSymbols_ has to stay sorted for the
// binary search.
std::int32_t BadWordFilter::SymbolOf(std::uint32_t folded) const {
  if (folded < 128) return asciiSymbol_[folded];
  auto it = std::lower_bound(wideSymbols_.begin(), wideSymbols_.end(), folded,
                             [](const auto& e, std::uint32_t v) { return e.first < v; });
  return (it != wideSymbols_.end() && it->first == folded) ? it->second : 0;
}

std::int32_t BadWordFilter::AddSymbol(std::uint32_t folded) {
  if (const std::int32_t s = SymbolOf(folded)) return s;
  // Numbers start at 1, as Build resets alphabetSize_ to 1 and leaves 0 for unlisted characters.
  // After three different characters the size is 4.
  const std::int32_t s = alphabetSize_++;
  if (folded < 128) {
    asciiSymbol_[folded] = s;
  } else {
    auto it = std::lower_bound(wideSymbols_.begin(), wideSymbols_.end(), folded,
                               [](const auto& e, std::uint32_t v) { return e.first < v; });
    wideSymbols_.insert(it, {folded, s});
  }
  return s;
}

void BadWordFilter::Build(const std::vector<BadWordList>& lists) {
  next_.clear();
  matchLength_.clear();
  outputLink_.clear();
  alphabetSize_ = 1;
  std::fill(std::begin(asciiSymbol_), std::end(asciiSymbol_), 0);
  wideSymbols_.clear();
  wordCount_ = 0;
  listNames_.clear();

  // Pass 1: the words as folded code points, and the alphabet they use.
  std::vector<std::vector<std::uint32_t>> words;
  std::vector<std::uint32_t> folded;
  for (const BadWordList& list : lists) {
    listNames_.push_back(list.name);
    for (const std::string& raw : list.words) {
      const std::string_view w = Trim(raw);
      // The test follows the trimming, so an indented '#' also marks a comment and a line of
      // blanks is skipped.
      if (w.empty() || w.front() == '#') continue;
      FoldWord(w, folded);
      if (folded.size() > kMaxWordLength ||
          std::find(folded.begin(), folded.end(), kInvalid) != folded.end()) {
        logging::Warn("text", "bad-word list '{}': skipped an entry that is not valid UTF-8 or too long",
                      list.name);
        continue;
      }
      for (std::uint32_t c : folded) AddSymbol(c);
      words.push_back(folded);
    }
  }

  // Pass 2: the trie, with -1 for a missing edge.
  const std::int32_t a = alphabetSize_;
  next_.assign(static_cast<std::size_t>(a), -1);
  matchLength_.assign(1, 0);
  for (const auto& w : words) {
    std::int32_t s = 0;
    for (std::uint32_t c : w) {
      const std::size_t slot = static_cast<std::size_t>(s) * a + SymbolOf(c);
      if (next_[slot] < 0) {
        // The new state's number is the count of states so far. The edge is stored before next_
        // grows by one row, and slot, being an index, survives the reallocation.
        next_[slot] = static_cast<std::int32_t>(matchLength_.size());
        matchLength_.push_back(0);
        next_.resize(next_.size() + a, -1);
      }
      s = next_[slot];
    }
    // Words that differ only in case end in the same state and are counted once.
    if (matchLength_[s] == 0) ++wordCount_;
    matchLength_[s] = static_cast<std::uint16_t>(w.size());
  }

  // Pass 3: suffix links breadth first, turning the trie into a complete
  // automaton (every missing edge takes the suffix state's edge).
  const std::size_t states = matchLength_.size();
  std::vector<std::int32_t> fail(states, 0);
  outputLink_.assign(states, -1);
  std::vector<std::int32_t> queue;
  queue.reserve(states);
  // The root has no shorter suffix, so its missing edges lead back to itself and its children fall
  // back to it.
  for (std::int32_t sym = 0; sym < a; ++sym) {
    std::int32_t& t = next_[sym];
    if (sym == 0 || t < 0) {
      t = 0;
      continue;
    }
    fail[t] = 0;
    queue.push_back(t);
  }
  // Breadth first matters: f is always shallower than s, so its row and output link are already
  // complete when they are copied. With "she" and "he" listed, the state for "she" falls back to
  // the one for "he", and its output link leads there, so both words are found at the same final
  // letter.
  for (std::size_t qi = 0; qi < queue.size(); ++qi) {
    const std::int32_t s = queue[qi];
    const std::int32_t f = fail[s];
    outputLink_[s] = matchLength_[f] ? f : outputLink_[f];
    for (std::int32_t sym = 0; sym < a; ++sym) {
      const std::size_t slot = static_cast<std::size_t>(s) * a + sym;
      std::int32_t t = next_[slot];
      if (sym == 0) {
        next_[slot] = 0;
      } else if (t < 0) {
        next_[slot] = next_[static_cast<std::size_t>(f) * a + sym];
      } else {
        // t is the child of s, so its longest proper suffix is found by taking the same symbol
        // from the fallback state of s.
        fail[t] = next_[static_cast<std::size_t>(f) * a + sym];
        queue.push_back(t);
      }
    }
  }
}

bool BadWordFilter::LoadFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().extension() == ".txt") files.push_back(it->path());
  }
  // An error while opening or while stepping through the folder ends the loop and lands here.
  // Building over nothing also drops the lists loaded earlier.
  if (ec) {
    logging::Error("text", "bad-word lists: cannot read folder '{}': {}", folder.string(), ec.message());
    Build({});
    return false;
  }
  // Directory order is unspecified; sorting makes the order of ListNames repeatable.
  std::sort(files.begin(), files.end());
  std::vector<BadWordList> lists;
  for (const auto& path : files) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      logging::Error("text", "bad-word lists: cannot open '{}'", path.string());
      continue;
    }
    BadWordList list;
    list.name = path.stem().string();
    for (std::string line; std::getline(in, line);) list.words.push_back(std::move(line));
    lists.push_back(std::move(list));
  }
  Build(lists);
  return true;
}

std::filesystem::path BadWordFilter::DefaultFolder() {
#ifdef ORV_DATA_DIR
  return std::filesystem::path(ORV_DATA_DIR) / "BadWords";
#else
  return "data/BadWords";
#endif
}

bool BadWordFilter::Scan(std::string_view text) const {
  scratchUnits_.clear();
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  for (std::size_t i = 0; i < text.size();) {
    std::uint32_t cp = 0;
    const std::uint32_t len = DecodeUtf8(p + i, text.size() - i, cp);
    // An invalid byte gets symbol 0, which sends the automaton back to the root, so no match can
    // run across it.
    const std::int32_t sym = (cp == kInvalid || next_.empty()) ? 0 : SymbolOf(FoldCase(cp));
    scratchUnits_.push_back(Unit{static_cast<std::uint32_t>(i), len, sym, IsWordChar(cp)});
    i += len;
  }
  const std::size_t n = scratchUnits_.size();
  scratchMask_.assign(n, 0);
  // A filter that was never built has no table to walk. The units and mask are filled all the
  // same.
  if (next_.empty()) return false;

  bool any = false;
  std::int32_t state = 0;
  const std::int32_t a = alphabetSize_;
  for (std::size_t i = 0; i < n; ++i) {
    state = next_[static_cast<std::size_t>(state) * a + scratchUnits_[i].symbol];
    // Starts with the longest listed word ending at this character: the state itself if it ends
    // one, otherwise the first along its output links.
    std::int32_t t = matchLength_[state] ? state : outputLink_[state];
    if (t < 0) continue;
    const bool endsWord = (i + 1 == n) || !scratchUnits_[i + 1].word;
    if (!endsWord) continue;
    for (; t >= 0; t = outputLink_[t]) {
      const std::size_t len = matchLength_[t];
      // Lengths count characters, as do the units, so a match of length 3 ending at index 5 starts
      // at 3.
      const std::size_t start = i + 1 - len;
      // A longer match may start inside a word while a shorter one does not. With "a b" and "b"
      // listed, the text "xa b" rejects "a b" because of the x, then follows the link to "b" and
      // becomes "xa *".
      if (start > 0 && scratchUnits_[start - 1].word) continue;
      std::fill(scratchMask_.begin() + static_cast<std::ptrdiff_t>(start),
                scratchMask_.begin() + static_cast<std::ptrdiff_t>(i + 1), 1);
      any = true;
      break;  // the longest whole match covers the shorter ones ending here
    }
  }
  return any;
}

void BadWordFilter::ReplaceAll(std::string_view text, std::string& out) const {
  // out is emptied before text is read, so text must not be a view into out.
  out.clear();
  if (!Scan(text)) {
    out.append(text);
    return;
  }
  for (std::size_t i = 0; i < scratchUnits_.size(); ++i) {
    const Unit& u = scratchUnits_[i];
    // One star stands for one character whatever its byte length, so a two-byte "é" becomes a
    // single '*'.
    if (scratchMask_[i])
      out.push_back('*');
    else
      out.append(text.substr(u.offset, u.length));
  }
}

std::string BadWordFilter::ReplaceAll(std::string_view text) const {
  std::string out;
  // The input size is enough, since a masked character shrinks to one byte and the others are
  // copied as they are.
  out.reserve(text.size());
  ReplaceAll(text, out);
  return out;
}

bool BadWordFilter::ContainsBadWord(std::string_view text) const { return Scan(text); }

}  // namespace text
