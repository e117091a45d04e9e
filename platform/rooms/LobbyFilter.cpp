/*
 * Turns a filter text into a flat array of nodes and evaluates that tree against a room's
 * properties. Parse checks the length, then a recursive-descent parser appends each node after its
 * children, linking them by index, and the root index is set only once the whole text has been
 * accepted. Matches walks from the root with three-valued logic, and Eval hands each leaf to
 * Compare, which picks the comparison by the literal's kind. Parsing and evaluation share nothing
 * but the nodes and the root, so a parsed filter can be tried on room after room unchanged.
 */
#include "rooms/LobbyFilter.hpp"

#include <cctype>
#include <charconv>
#include <cmath>

namespace rooms {

// One parsing run over one text. Methods that return an index give -1 on failure, and each caller
// passes it straight up, so nothing is parsed after the first error. It holds references to the
// limits and the filter, which must outlive it.
class LobbyFilter::Parser {
 public:
  Parser(std::string_view text, const Limits& limits, LobbyFilter& out)
      : s_(text), limits_(limits), out_(out) {}

  bool Run(std::string* error) {
    SkipSpace();
    if (pos_ == s_.size()) return true;  // blank: matches everything
    const std::int32_t root = Expr(0);
    SkipSpace();
    // Expr stops at the first word it cannot use, so "a = 1 b" yields a valid root with "b" left
    // over; that is refused here.
    if (root >= 0 && pos_ != s_.size()) Error("unexpected text");
    if (!error_.empty()) {
      if (error) *error = error_ + " at " + std::to_string(pos_);
      return false;
    }
    out_.root_ = root;
    return true;
  }

 private:
  // Keeps the first message only, and returns -1 so that callers can report and fail in one
  // statement.
  std::int32_t Error(const char* what) {
    if (error_.empty()) error_ = what;
    return -1;
  }
  void SkipSpace() {
    while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
  }
  // True and consumes when the next word is `kw` (letter case ignored) and
  // does not run on into an identifier.
  bool Keyword(std::string_view kw) {
    // Spaces stay consumed even when the word does not match; callers rely only on not losing
    // other text.
    SkipSpace();
    if (s_.size() - pos_ < kw.size()) return false;
    for (std::size_t i = 0; i < kw.size(); ++i)
      if (std::toupper(static_cast<unsigned char>(s_[pos_ + i])) != kw[i]) return false;
    const std::size_t end = pos_ + kw.size();
    // Without this check a key such as ORDER would be read as OR followed by DER.
    if (end < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[end])) || s_[end] == '_'))
      return false;
    pos_ = end;
    return true;
  }
  // Children are added before their parent, so the root is the last node. Links are indices
  // because growing the vector moves the nodes.
  std::int32_t Add(Node n) {
    out_.nodes_.push_back(std::move(n));
    return static_cast<std::int32_t>(out_.nodes_.size() - 1);
  }
  std::int32_t Binary(NodeKind kind, std::int32_t l, std::int32_t r) {
    Node n;
    n.kind = kind;
    n.left = l;
    n.right = r;
    return Add(std::move(n));
  }

  // Builds to the left: "a=1 OR b=2 OR c=3" becomes nodes 0 and 1, Or(0,1) as 2, c as 3 and
  // Or(2,3) as 4. Calling And for each operand is what makes AND bind tighter.
  std::int32_t Expr(std::uint32_t depth) {
    if (depth > limits_.maxDepth) return Error("filter nested too deeply");
    std::int32_t left = And(depth);
    while (left >= 0 && Keyword("OR")) {
      const std::int32_t right = And(depth);
      if (right < 0) return -1;
      left = Binary(NodeKind::Or, left, right);
    }
    return left;
  }
  std::int32_t And(std::uint32_t depth) {
    std::int32_t left = Unary(depth);
    while (left >= 0 && Keyword("AND")) {
      const std::int32_t right = Unary(depth);
      if (right < 0) return -1;
      left = Binary(NodeKind::And, left, right);
    }
    return left;
  }
  // NOT takes just the next unary, so "NOT a=1 AND b=2" means (NOT a=1) AND b=2. Each NOT and each
  // parenthesis adds one to the depth, which bounds the parser's recursion.
  std::int32_t Unary(std::uint32_t depth) {
    if (depth > limits_.maxDepth) return Error("filter nested too deeply");
    if (Keyword("NOT")) {
      const std::int32_t inner = Unary(depth + 1);
      if (inner < 0) return -1;
      return Binary(NodeKind::Not, inner, -1);
    }
    SkipSpace();
    if (pos_ < s_.size() && s_[pos_] == '(') {
      ++pos_;
      const std::int32_t inner = Expr(depth + 1);
      if (inner < 0) return -1;
      SkipSpace();
      if (pos_ >= s_.size() || s_[pos_] != ')') return Error("missing )");
      ++pos_;
      // Parentheses leave no node of their own; they only shape the tree.
      return inner;
    }
    return Comparison();
  }
  std::int32_t Comparison() {
    // Counted before the test, so with a limit of 64 the 65th condition fails. This also bounds
    // the long left-leaning chains that AND and OR build without adding depth, and so Eval's
    // recursion.
    if (++conditions_ > limits_.maxConditions) return Error("too many conditions");
    SkipSpace();
    const std::size_t start = pos_;
    if (pos_ >= s_.size() || !(std::isalpha(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '_'))
      return Error("expected a property name");
    while (pos_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '_'))
      ++pos_;
    Node n;
    n.key = std::string(s_.substr(start, pos_ - start));
    SkipSpace();
    if (!ParseOp(n.op)) return Error("expected a comparison");
    SkipSpace();
    if (!ParseLiteral(n.literal)) return Error("expected a value");
    return Add(std::move(n));
  }
  bool ParseOp(Op& op) {
    auto take = [&](std::string_view t, Op o) {
      if (s_.substr(pos_, t.size()) != t) return false;
      pos_ += t.size();
      op = o;
      return true;
    };
    // Two-character operators come first: if "<" were tried before "<=", the "=" would be left
    // over and fail as a value.
    return take("==", Op::Eq) || take("<>", Op::Ne) || take("!=", Op::Ne) || take("<=", Op::Le) ||
           take(">=", Op::Ge) || take("=", Op::Eq) || take("<", Op::Lt) || take(">", Op::Gt);
  }
  bool ParseLiteral(Literal& lit) {
    if (pos_ >= s_.size()) return false;
    const char c = s_[pos_];
    if (c == '\'' || c == '"') {
      ++pos_;
      std::string text;
      while (pos_ < s_.size()) {
        if (s_[pos_] == c) {
          // A doubled quote stands for one quote character.
          if (pos_ + 1 < s_.size() && s_[pos_ + 1] == c) {
            text.push_back(c);
            pos_ += 2;
            continue;
          }
          ++pos_;
          lit.kind = Literal::Kind::Text;
          lit.text = std::move(text);
          return true;
        }
        text.push_back(s_[pos_++]);
      }
      // The text ended before the closing quote.
      return false;
    }
    if (Keyword("TRUE")) {
      lit.kind = Literal::Kind::Boolean;
      lit.boolean = true;
      return true;
    }
    if (Keyword("FALSE")) {
      lit.kind = Literal::Kind::Boolean;
      lit.boolean = false;
      return true;
    }
    // Takes an optional sign, digits and at most one dot. There is no exponent: "1e5" reads as 1,
    // and the "e5" left over makes the filter fail.
    const std::size_t start = pos_;
    if (s_[pos_] == '-' || s_[pos_] == '+') ++pos_;
    bool digits = false, dot = false;
    while (pos_ < s_.size()) {
      const char d = s_[pos_];
      if (std::isdigit(static_cast<unsigned char>(d))) {
        digits = true;
      } else if (d == '.' && !dot) {
        dot = true;
      } else {
        break;
      }
      ++pos_;
    }
    if (!digits) return false;
    std::string_view num = s_.substr(start, pos_ - start);
    // from_chars does not accept a leading plus sign.
    if (num.front() == '+') num.remove_prefix(1);
    if (dot) {
      // from_chars for doubles is not everywhere yet; strtod on a bounded copy.
      const std::string copy(num);
      char* end = nullptr;
      lit.decimal = std::strtod(copy.c_str(), &end);
      if (end != copy.c_str() + copy.size() || !std::isfinite(lit.decimal)) return false;
      lit.kind = Literal::Kind::Decimal;
      return true;
    }
    const auto res = std::from_chars(num.data(), num.data() + num.size(), lit.integer);
    // A number beyond 64 bits is refused rather than clamped or turned into a decimal.
    if (res.ec != std::errc() || res.ptr != num.data() + num.size()) return false;
    lit.kind = Literal::Kind::Integer;
    return true;
  }

  std::string_view s_;
  const Limits& limits_;
  LobbyFilter& out_;
  std::size_t pos_ = 0;
  std::uint32_t conditions_ = 0;
  std::string error_;
};

std::optional<LobbyFilter> LobbyFilter::Parse(std::string_view text, std::string* error) {
  return Parse(text, Limits{}, error);
}

std::optional<LobbyFilter> LobbyFilter::Parse(std::string_view text, const Limits& limits,
                                              std::string* error) {
  // Checked before any parsing, so an overlong text costs no more than this comparison.
  if (text.size() > limits.maxLength) {
    if (error) *error = "filter too long";
    return std::nullopt;
  }
  LobbyFilter f;
  Parser p(text, limits, f);
  if (!p.Run(error)) return std::nullopt;
  return f;
}

bool LobbyFilter::Matches(const PropertyTable& props) const {
  if (root_ < 0) return true;
  // Unknown counts as no match at the top, just as False does.
  return Eval(root_, props) == Truth::True;
}

// Or and And stop at the first side that settles the result. Unknown survives only if the other
// side does not decide: Unknown OR True is True, Unknown AND False is False.
LobbyFilter::Truth LobbyFilter::Eval(std::int32_t index, const PropertyTable& props) const {
  const Node& n = nodes_[static_cast<std::size_t>(index)];
  switch (n.kind) {
    case NodeKind::Or: {
      const Truth a = Eval(n.left, props);
      if (a == Truth::True) return Truth::True;
      const Truth b = Eval(n.right, props);
      if (b == Truth::True) return Truth::True;
      return (a == Truth::Unknown || b == Truth::Unknown) ? Truth::Unknown : Truth::False;
    }
    case NodeKind::And: {
      const Truth a = Eval(n.left, props);
      if (a == Truth::False) return Truth::False;
      const Truth b = Eval(n.right, props);
      if (b == Truth::False) return Truth::False;
      return (a == Truth::Unknown || b == Truth::Unknown) ? Truth::Unknown : Truth::True;
    }
    case NodeKind::Not: {
      const Truth a = Eval(n.left, props);
      // Negating Unknown must not give True, or "NOT C0 = 1" would match a room that lists no C0.
      if (a == Truth::Unknown) return a;
      return a == Truth::True ? Truth::False : Truth::True;
    }
    case NodeKind::Compare: {
      const Value* v = props.Find(n.key);
      if (!v) return Truth::Unknown;
      return Compare(*v, n.op, n.literal);
    }
  }
  return Truth::Unknown;
}

namespace {
// The numbers follow the order of Op's enumerators, from Eq as 0 to Ge as 5 (the default case);
// reordering Op means changing this switch too.
template <class T>
bool Apply(const T& a, const T& b, int op) {
  switch (op) {
    case 0:
      return a == b;
    case 1:
      return a != b;
    case 2:
      return a < b;
    case 3:
      return a <= b;
    case 4:
      return a > b;
    default:
      return a >= b;
  }
}
std::optional<std::int64_t> IntegerOf(const Value& v) {
  switch (v.Kind()) {
    case ValueKind::Byte:
      return *v.As<std::uint8_t>();
    case ValueKind::Short:
      return *v.As<std::int16_t>();
    case ValueKind::Int:
      return *v.As<std::int32_t>();
    case ValueKind::Long:
      return *v.As<std::int64_t>();
    default:
      return std::nullopt;
  }
}
// Integers count as decimals too, so an Int property of 3 satisfies "> 2.5".
std::optional<double> DecimalOf(const Value& v) {
  if (auto i = IntegerOf(v)) return static_cast<double>(*i);
  if (const float* f = v.As<float>()) return *f;
  if (const double* d = v.As<double>()) return *d;
  return std::nullopt;
}
}  // namespace

LobbyFilter::Truth LobbyFilter::Compare(const Value& v, Op op, const Literal& lit) {
  const int o = static_cast<int>(op);
  auto truth = [](bool b) { return b ? Truth::True : Truth::False; };
  switch (lit.kind) {
    case Literal::Kind::Integer: {
      // Integers are tried first to compare exactly; as doubles, values beyond 2^53 could compare
      // equal when they differ.
      if (auto i = IntegerOf(v)) return truth(Apply(*i, lit.integer, o));
      if (auto d = DecimalOf(v)) return truth(Apply(*d, static_cast<double>(lit.integer), o));
      return Truth::Unknown;
    }
    case Literal::Kind::Decimal: {
      if (auto d = DecimalOf(v)) return truth(Apply(*d, lit.decimal, o));
      return Truth::Unknown;
    }
    // Text compares byte by byte, so letter case matters and '10' sorts before '9'. A number
    // property never equals a quoted number; the result is Unknown.
    case Literal::Kind::Text: {
      if (const std::string* s = v.As<std::string>())
        return truth(Apply(std::string_view(*s), std::string_view(lit.text), o));
      return Truth::Unknown;
    }
    case Literal::Kind::Boolean: {
      if (const bool* b = v.As<bool>()) {
        // Booleans have no order here: "<" or ">=" against TRUE gives Unknown, which NOT cannot
        // turn into a match.
        if (op != Op::Eq && op != Op::Ne) return Truth::Unknown;
        return truth(Apply(*b, lit.boolean, o));
      }
      return Truth::Unknown;
    }
  }
  return Truth::Unknown;
}

}  // namespace rooms
