/*
 * Checks a JSON value type with its parser, and a writer that streams JSON text without building
 * values first. Parsing returns either a value or an error with its place, and reads on a value
 * fall back to null or a default instead of failing. The writer keeps track of open objects and
 * arrays, refuses steps that would break the structure and reports this through its state. Round
 * trips tie the halves together: dumped or streamed text is parsed again and compared.
 */
#include <gtest/gtest.h>

#include <string>

#include "text/Json.hpp"
#include "text/JsonWriter.hpp"

namespace {

using text::Json;
using text::JsonKind;
using text::JsonWriter;

// Uses EXPECT because ASSERT can't be used in a function that returns a value. After a failed
// parse the caller goes on with a null value, and the failure is already reported with its text.
Json ParseOk(std::string_view s) {
  auto r = Json::Parse(s);
  EXPECT_TRUE(r.Ok()) << s << ": " << (r.error ? r.error->ToString() : "");
  return std::move(r.value);
}

TEST(JsonValues, KindsAndScalarTextOfEveryLiteral) {
  struct Case {
    const char* json;
    JsonKind kind;
    const char* text;  // nullptr: no scalar text
  };
  // The numbers sit on the borders between kinds. 2147483648 is one past the 32-bit range and
  // becomes Long, while 18446744073709551615 is past the signed 64-bit range, becomes Double and
  // is rounded up by one.
  const Case cases[] = {
      {R"("abc")", JsonKind::String, "abc"},
      {"12", JsonKind::Int, "12"},
      {"-2147483648", JsonKind::Int, "-2147483648"},
      {"2147483648", JsonKind::Long, "2147483648"},
      {"-9223372036854775808", JsonKind::Long, "-9223372036854775808"},
      {"18446744073709551615", JsonKind::Double, "18446744073709551616"},
      {"1.5", JsonKind::Double, "1.5"},
      {"0.1", JsonKind::Double, "0.1"},
      {"1e2", JsonKind::Double, "100"},
      {"true", JsonKind::Bool, "True"},
      {"false", JsonKind::Bool, "False"},
      {"null", JsonKind::Null, nullptr},
      {"{}", JsonKind::Object, nullptr},
      {"[]", JsonKind::Array, nullptr},
      {R"("\u00e9\n")", JsonKind::String, "\xC3\xA9\n"},
  };
  for (const Case& c : cases) {
    const Json v = ParseOk(c.json);
    EXPECT_EQ(v.Kind(), c.kind) << c.json;
    const auto t = v.Text();
    if (c.text) {
      ASSERT_TRUE(t.has_value()) << c.json;
      EXPECT_EQ(*t, c.text) << c.json;
    } else {
      EXPECT_FALSE(t.has_value()) << c.json;
    }
  }
}

TEST(JsonValues, MembersIndexingAndCounts) {
  const Json doc = ParseOk(R"({"b":{"Key":{"Id":5}},"a":[1,"two",null],"s":"text","n":null})");
  EXPECT_EQ(doc.Count(), 4u);
  EXPECT_TRUE(doc.Has("a"));
  EXPECT_TRUE(doc.Has("n"));  // present, holding null
  EXPECT_TRUE(doc["n"].IsNull());
  EXPECT_FALSE(doc.Has("A"));  // names match with case
  EXPECT_EQ(doc["b"]["Key"]["Id"].AsInt(), 5);
  EXPECT_EQ(doc["a"].Count(), 3u);
  EXPECT_EQ(doc["a"][1].StringView(), "two");
  // An index past the end and a negative one both give null, so a null read doesn't prove that an
  // element exists. For members, Has tells the two apart.
  EXPECT_TRUE(doc["a"][7].IsNull());
  EXPECT_TRUE(doc["a"][-1].IsNull());
  // Walking through missing members and through other kinds stays safe.
  EXPECT_TRUE(doc["missing"]["deeper"][0].IsNull());
  EXPECT_FALSE(doc["s"].Has("s"));  // a string has no members
  EXPECT_EQ(doc["s"].Count(), 0u);
  // Members keep document order.
  ASSERT_EQ(doc.Members().size(), 4u);
  EXPECT_EQ(doc.Members()[0].first, "b");
  EXPECT_EQ(doc.Members()[3].first, "n");
}

TEST(JsonValues, FindingFromAPlaceLooksOnAndThenFromTheFirst) {
  const Json doc = ParseOk(R"({"a":1,"b":2,"c":3})");
  // The place is read and written: the search starts there and leaves it just after the member
  // found. Here "a" at index 0 gives 1 and "b" gives 2, then "a" is found by starting over and
  // gives 1 again.
  std::size_t from = 0;
  ASSERT_NE(doc.Find("a", from), nullptr);
  EXPECT_EQ(from, 1u);
  EXPECT_EQ(doc.Find("b", from)->AsInt(), 2);
  EXPECT_EQ(from, 2u);
  EXPECT_EQ(doc.Find("a", from)->AsInt(), 1) << "a member before the place is still found";
  EXPECT_EQ(from, 1u);
  EXPECT_EQ(doc.Find("missing", from), nullptr);
  EXPECT_EQ(from, 1u) << "nothing found moves nothing";
  from = 99;  // past the end: from the first
  EXPECT_EQ(doc.Find("c", from)->AsInt(), 3);
  EXPECT_EQ(from, 3u);
  from = 0;
  EXPECT_EQ(doc["a"].Find("a", from), nullptr) << "a number has no members";
  EXPECT_EQ(Json::Object().Find("a", from), nullptr);
}

TEST(JsonValues, RepeatedMemberKeepsFirstPlaceAndLastValue) {
  // The second "a" doesn't add a member. It puts 3 into the slot at index 0, ahead of "b".
  const Json small = ParseOk(R"({"a":1,"b":2,"a":3})");
  EXPECT_EQ(small.Count(), 2u);
  EXPECT_EQ(small.Members()[0].first, "a");
  EXPECT_EQ(small["a"].AsInt(), 3);
  // Objects of every size the repeat check treats differently.
  for (const int size : {12, 40, 256, 300}) {
    std::string big = "{";
    // Leaves a comma at the end. It is cut off for the object with unique names and used for the
    // one that gets "k3" a second time.
    for (int i = 0; i < size; ++i) big += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    const Json unique = ParseOk(big.substr(0, big.size() - 1) + "}");
    EXPECT_EQ(unique.Count(), static_cast<std::size_t>(size));
    EXPECT_EQ(unique.Members().back().first, "k" + std::to_string(size - 1));
    const Json large = ParseOk(big + "\"k3\":99}");
    EXPECT_EQ(large.Count(), static_cast<std::size_t>(size)) << size;
    EXPECT_EQ(large["k3"].AsInt(), 99) << size;
    // The repeated name came last in the text, but the member stays at index 3 where it first
    // appeared.
    EXPECT_EQ(large.Members()[3].first, "k3") << size;
  }
}

TEST(JsonValues, TypedReadsFallBackOnOtherKinds) {
  const Json doc = ParseOk(R"({"i":7,"d":2.9,"big":1e30,"s":"7","b":true})");
  EXPECT_EQ(doc["i"].AsDouble(), 7.0);
  // The fraction is dropped, not rounded: 2.9 reads as 2. The next value is far too large for an
  // int and is held at the largest one.
  EXPECT_EQ(doc["d"].AsInt(), 2);
  EXPECT_EQ(doc["big"].AsInt(), 2147483647);
  // The text "7" is not converted to a number, and the number 7 is not converted to text below.
  // Both give the caller's default.
  EXPECT_EQ(doc["s"].AsInt(-1), -1);
  EXPECT_EQ(doc["s"].AsString(), "7");
  EXPECT_EQ(doc["i"].AsString("none"), "none");
  EXPECT_TRUE(doc["b"].AsBool());
  EXPECT_TRUE(doc["i"].AsBool(true));
}

TEST(JsonValues, BuildEditAndCompare) {
  // A default value is null and turns into an object at the first Set.
  Json doc;
  doc.Set("name", Json::String("Gral"));
  doc.Set("level", Json::Int(3));
  // Set returns a reference to the stored member, so the two appends change the list inside the
  // document and not a copy.
  Json& list = doc.Set("list", Json::Array());
  list.Append(Json::Bool(true));
  list.Append(Json::Number(0.5));
  doc.Set("level", Json::Int(4));  // replaces in place
  EXPECT_EQ(doc.Dump(), R"({"name":"Gral","level":4,"list":[true,0.5]})");
  EXPECT_TRUE(doc.Remove("name"));
  EXPECT_FALSE(doc.Remove("name"));
  EXPECT_EQ(doc, ParseOk(R"({"level":4,"list":[true,0.5]})"));
  Json scalar = Json::Int(1);
  scalar.Set("x", Json::Int(2));  // not an object: ignored
  EXPECT_EQ(scalar, Json::Int(1));
}

TEST(JsonErrors, MalformedTextGivesAnErrorWithPosition) {
  struct Case {
    std::string json;
    std::size_t line;
    std::size_t column;
  };
  // Lines and columns count from 1. In the two-line case the stray 2 follows two spaces, the
  // quoted name and one more space, which puts it at column 7. An unfinished text is reported one
  // past its last character, so "{" gives column 2.
  const Case cases[] = {
      {"{", 1, 2},
      {"", 1, 1},
      {"[1,]", 1, 4},
      {"{\"a\" 1}", 1, 6},
      {"tru", 1, 4},
      {"{\"a\":1,\n  \"b\" 2}", 2, 7},
      {"1 2", 1, 3},
      {"{'a':1}", 1, 2},
      {"\"bad \xFF byte\"", 1, 6},
      {"[1] // comment", 1, 5},
      {std::string("{}\0{\"a\":1}", 10), 1, 3},  // a NUL byte does not end the text
  };
  for (const Case& c : cases) {
    const auto r = Json::Parse(c.json);
    ASSERT_FALSE(r.Ok()) << c.json;
    // A failed parse doesn't hand out the part that was read before the error.
    EXPECT_TRUE(r.value.IsNull());
    EXPECT_FALSE(r.error->message.empty());
    EXPECT_EQ(r.error->line, c.line) << c.json << " -> " << r.error->ToString();
    EXPECT_EQ(r.error->column, c.column) << c.json << " -> " << r.error->ToString();
  }
}

// What the fast reader refuses goes to the exact reader, so these keep the
// texts and positions they always had.
TEST(JsonErrors, LoneSurrogatesOverflowAndTrailingTextAreRefusedWithTheirReason) {
  struct Case {
    std::string json;
    const char* reason;  // part of the message
    std::size_t position;
  };
  // Positions are byte offsets from 0. A number that overflows is reported at its last digit, so
  // "1e400" gives 4. A high surrogate without its partner is reported where the partner fails: at
  // the closing quote, 8, or at the last digit of the wrong escape, 17.
  const Case cases[] = {
      {R"("\udc00")", "surrogate U+DC00..U+DFFF must follow U+D800..U+DBFF", 6},
      {R"(["\ud800"])", "surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF", 8},
      {R"({"a":"\ud800\u0041"})", "surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF", 17},
      {"1e400", "number overflow parsing '1e400'", 4},
      {R"({"a":[-1e400]})", "number overflow parsing '-1e400'", 11},
      {R"({"a":1} {})", "unexpected '{'; expected end of input", 8},
      {"[1]]", "unexpected ']'; expected end of input", 3},
  };
  for (const Case& c : cases) {
    const auto r = Json::Parse(c.json);
    ASSERT_FALSE(r.Ok()) << c.json;
    EXPECT_TRUE(r.value.IsNull()) << c.json;
    EXPECT_NE(r.error->message.find(c.reason), std::string::npos) << c.json << " -> " << r.error->ToString();
    EXPECT_EQ(r.error->position, c.position) << c.json << " -> " << r.error->ToString();
  }
}

TEST(JsonValues, IntegersPast64BitsAndTinyFractionsStillRead) {
  struct Case {
    const char* json;
    JsonKind kind;
    const char* dump;
  };
  // Whole numbers past 64 bits lose digits as Double but are not errors. Too small a fraction
  // becomes 0, unlike 1e400, which is refused. A negative zero reads as Int and loses its sign.
  const Case cases[] = {
      {"[18446744073709551616]", JsonKind::Double, "18446744073709551616"},
      {"[-9223372036854775809]", JsonKind::Double, "-9223372036854775808"},
      {"[123456789012345678901234567890]", JsonKind::Double, "1.2345678901234568e+29"},
      {"[9223372036854775807]", JsonKind::Long, "9223372036854775807"},
      {"[9223372036854775808]", JsonKind::Double, "9223372036854775808"},
      {"[1e-400]", JsonKind::Double, "0"},
      {"[-0]", JsonKind::Int, "0"},
      {R"(["\ud83d\ude00"])", JsonKind::String, "\"\xF0\x9F\x98\x80\""},
  };
  for (const Case& c : cases) {
    const Json v = ParseOk(c.json);
    EXPECT_EQ(v[0].Kind(), c.kind) << c.json;
    EXPECT_EQ(v[0].Dump(), c.dump) << c.json;
  }
}

TEST(JsonErrors, HostileNestingIsRejectedNotACrash) {
  // Far more open brackets than a parser calling itself for each level could be sure to have stack
  // for.
  const std::string deep(100000, '[');
  const auto r = Json::Parse(deep);
  ASSERT_FALSE(r.Ok());
  EXPECT_NE(r.error->message.find("nesting"), std::string::npos);
  // Offsets count from 0, so this is the first bracket beyond the limit.
  EXPECT_EQ(r.error->position, Json::kMaxDepth);
  // Exactly at the limit still parses.
  const std::string atLimit = std::string(Json::kMaxDepth, '[') + std::string(Json::kMaxDepth, ']');
  EXPECT_TRUE(Json::Parse(atLimit).Ok());
}

TEST(JsonWriterTest, StreamsCompactTextWithKeyObjectsAndEmptyLists) {
  JsonWriter w;
  w.ObjectStart();
  w.MemberName("Key").ObjectStart().MemberName("DiriziKey").Int(1234567890123).ObjectEnd();
  w.MemberName("Name").String("say \"hi\"\\\n\x01");
  w.MemberName("Empty").ArrayStart().ArrayEnd();
  w.MemberName("Flags").ArrayStart().String("True").Bool(false).Null().Number(0.25).ArrayEnd();
  w.ObjectEnd();
  // Complete needs one finished root with nothing left open, so it holds from this last ObjectEnd
  // on.
  EXPECT_TRUE(w.Complete());
  EXPECT_EQ(w.Text(), R"({"Key":{"DiriziKey":1234567890123},"Name":"say \"hi\"\\\n\u0001","Empty":[],)"
                      R"("Flags":["True",false,null,0.25]})");
  EXPECT_TRUE(Json::Parse(w.Text()).Ok());
}

TEST(JsonWriterTest, PreQuotedNamesWriteWhatPlainNamesWrite) {
  // The second name holds quotes, a line break and a cut-off UTF-8 character, so both ways of
  // writing must agree on escapes and on the replacement character, not just on plain letters.
  const text::JsonMemberName first("Key"), second("say \"hi\"\n\xC3"), empty("");
  JsonWriter quoted, plain;
  quoted.ObjectStart().MemberName(first).Int(1).MemberName(second).ObjectStart().MemberName(empty).Null();
  quoted.ObjectEnd().ObjectEnd();
  plain.ObjectStart().MemberName("Key").Int(1).MemberName("say \"hi\"\n\xC3").ObjectStart().MemberName("");
  plain.Null().ObjectEnd().ObjectEnd();
  EXPECT_TRUE(quoted.Complete());
  EXPECT_EQ(quoted.Text(), plain.Text());
  EXPECT_EQ(quoted.Text(), "{\"Key\":1,\"say \\\"hi\\\"\\n\xEF\xBF\xBD\":{\"\":null}}");
  JsonWriter misplaced;
  misplaced.ArrayStart().MemberName(first);
  EXPECT_FALSE(misplaced.Ok());
  // The refused name leaves no trace in the text.
  EXPECT_EQ(misplaced.Text(), "[");
}

TEST(JsonWriterTest, TextReadMidwayTakenOrClearedLeavesTheWriterWhole) {
  JsonWriter w;
  // Far less room than the text needs, so the writer has to grow while an object is open.
  w.Reserve(4);
  w.ObjectStart().MemberName("a").String("x");
  // Reading the text halfway must not close or disturb the open object, because writing goes on
  // below.
  EXPECT_EQ(w.Text(), R"({"a":"x")");
  const std::string longText(300, 'y');  // past the room reserved and the first growth
  w.MemberName("b").String(longText).MemberName("c").String("say \"hi\"").ObjectEnd();
  const std::string whole = R"({"a":"x","b":")" + longText + R"(","c":"say \"hi\""})";
  EXPECT_EQ(w.Text(), whole);
  // Take hands over the text and leaves the writer empty and ready for a new root. Without that
  // reset, the array below would count as a second root and be refused.
  const std::string taken = w.Take();
  EXPECT_EQ(taken, whole);
  EXPECT_EQ(w.Text(), "");
  w.Reserve(taken.size());
  w.ArrayStart().Int(-7).Number(0.5).Bool(true).Null().ArrayEnd();
  EXPECT_EQ(w.Text(), "[-7,0.5,true,null]");
  w.Clear();
  w.String("z");
  EXPECT_EQ(w.Text(), R"("z")") << "a cleared writer's old text is gone";
  EXPECT_TRUE(w.Complete());
}

TEST(JsonWriterTest, MisuseIsRefusedWithoutThrowing) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, since the lambdas capture nothing and get the writer as
    // an argument.
    void (*steps)(JsonWriter&);
  };
  const Case cases[] = {
      {"value without a name", [](JsonWriter& w) { w.ObjectStart().String("x"); }},
      {"name in an array", [](JsonWriter& w) { w.ArrayStart().MemberName("x"); }},
      {"mismatched end", [](JsonWriter& w) { w.ObjectStart().ArrayEnd(); }},
      {"end with nothing open", [](JsonWriter& w) { w.ObjectEnd(); }},
      {"two roots", [](JsonWriter& w) { w.Int(1).Int(2); }},
      {"name without a value", [](JsonWriter& w) { w.ObjectStart().MemberName("a").ObjectEnd(); }},
  };
  for (const Case& c : cases) {
    JsonWriter w;
    c.steps(w);
    EXPECT_FALSE(w.Ok()) << c.what;
    EXPECT_FALSE(w.Complete()) << c.what;
  }
  // An object left open is unfinished but not misuse, so the two states differ here, while in the
  // cases above both are false.
  JsonWriter open;
  open.ObjectStart();
  EXPECT_TRUE(open.Ok());
  EXPECT_FALSE(open.Complete());
}

TEST(JsonWriterTest, InvalidUtf8AndNonFiniteNumbersStillGiveValidJson) {
  JsonWriter w;
  // The valid character stays and the lone \xC3 becomes one replacement character. The three bytes
  // after it spell a surrogate, which UTF-8 doesn't allow, and each of them is replaced on its
  // own. Infinity has no JSON form and is written as null.
  w.ArrayStart().String("ok \xC3\xA9 bad \xC3 \xED\xA0\x80 end").Number(1.0 / 0.0).ArrayEnd();
  const auto r = Json::Parse(w.Text());
  ASSERT_TRUE(r.Ok()) << w.Text();
  EXPECT_EQ(r.value[0].StringView(), "ok \xC3\xA9 bad \xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD end");
  EXPECT_TRUE(r.value[1].IsNull());
}

TEST(JsonRoundTrip, CompactDocumentsComeBackUnchanged) {
  const char* docs[] = {
      R"({"PlayerSave":{"Level":"3","Money":[{"Key":{"CurrencyName":"gems"},"CurrencyName":"gems","Value":"5"}],"Active":[]}})",
      R"([1,-2,3.25,1e+300,"\u001f",true,false,null,{"":{}}])",
      R"("\u00e9\u4e2d\ud83d\ude00")",
  };
  for (const char* d : docs) {
    // Values are compared here and not the source text, because a dump may spell the same value in
    // another way, such as a character written directly where the source had an escape.
    const Json v = ParseOk(d);
    const Json again = ParseOk(v.Dump());
    EXPECT_EQ(v, again) << d;
    EXPECT_EQ(v.Dump(), again.Dump()) << d;
  }
  // This document has no escapes and no unusual number forms, so its dump must match the source
  // byte for byte.
  EXPECT_EQ(ParseOk(docs[0]).Dump(), docs[0]);
}

TEST(JsonRoundTrip, IndentedTextReadsBackTheSame) {
  const Json v = ParseOk(R"({"a":1,"b":[true,{"c":"x"}],"e":{},"f":[]})");
  // Empty objects and arrays stay on one line even when indented.
  EXPECT_EQ(v.Dump(2),
            "{\n  \"a\": 1,\n  \"b\": [\n    true,\n    {\n      \"c\": \"x\"\n    }\n  ],\n"
            "  \"e\": {},\n  \"f\": []\n}");
  EXPECT_EQ(ParseOk(v.Dump(4)), v);
  // An indent of 0 means the compact form, not line breaks without spaces.
  EXPECT_EQ(v.Dump(0), v.Dump());
}

}  // namespace
