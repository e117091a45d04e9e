/*
 * Checks the reading and writing of packets against nlohmann::json as the reference: whatever the
 * library accepts or refuses, the hand-written check and decoder must too, apart from a few
 * stricter rules with tests of their own. IsJsonObjectText judges a text alone. DecodePacket turns
 * a body into session id, packet id and messages, and EncodePacket goes the other way. Inside a
 * message's data, the objects named "data" and "acl" are kept as text in rawObjects, while other
 * fields become a JSON tree. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "baas/Protocol.hpp"

namespace baas {
namespace {

TEST(Protocol, ObjectTextCheckAgreesWithAFullParser) {
  // The table holds no expected results, since the library supplies them below. The refused texts
  // with raw bytes are malformed UTF-8: an overlong form, an encoded surrogate, a lead byte beyond
  // the Unicode range and a sequence cut short.
  const char* cases[] = {
      R"({})",
      R"( {"a":1} )",
      R"({"a":[1,2.5,-3e+2,true,false,null,{"b":"c"}]})",
      R"({"s":"\"\\\/\b\f\n\r\t\u00e9"})",
      "{\"u\":\"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\"}",
      R"({"n":-0.0E-1})",
      // refused
      "",
      "[]",
      "\"x\"",
      "5",
      R"({"a":1,})",
      R"({"a"})",
      R"({a:1})",
      R"({"a":01})",
      R"({"a":1.})",
      R"({"a":.5})",
      R"({"a":tru})",
      R"({"a":"x)",
      R"({"a":"\x"})",
      R"({"a":"\u12G4"})",
      "{\"a\":\"\x01\"}",
      R"({"a":1} {})",
      "{\"a\":\"\xc0\xaf\"}",
      "{\"a\":\"\xed\xa0\x80\"}",
      "{\"a\":\"\xf5\x80\x80\x80\"}",
      "{\"a\":\"\xe2\x82\"}",
      R"({"a":[1 2]})",
      R"({"a":-})",
      R"({"a":1e})",
  };
  for (const char* c : cases) {
    const auto parsed = nlohmann::json::parse(c, nullptr, false);
    // Parsing without exceptions gives a discarded value for bad text. The second condition is
    // needed because [] or 5 is valid JSON and still has to be refused here.
    const bool expected = !parsed.is_discarded() && parsed.is_object();
    EXPECT_EQ(IsJsonObjectText(c), expected) << c;
  }
  // Tested apart from the table because the answers differ by design: the library parses 200
  // nested arrays without complaint, while the check has to stop at some depth.
  std::string deep(200, '[');
  deep = "{\"a\":" + deep + std::string(200, ']') + "}";
  EXPECT_FALSE(IsJsonObjectText(deep)) << "nesting is bounded";
}

// Long strings are skipped sixteen and eight bytes at a time: every byte that
// needs a look, at every place in and around such a stretch, is still seen.
TEST(Protocol, EveryByteOfALongStringIsChecked) {
  // Some of these are fine inside a string and some are not, and the neighbours can decide it. A
  // lone backslash with nothing after it escapes the closing quote, so the text is refused;
  // followed by the filler letter it reads as \b and is accepted.
  const std::vector<std::string> specials = {"\x01",     "\x1f", "\"",   "\\", "\\n",  "\\u00e9",     "\x7f",
                                             "\xc3\xa9", "\xff", "\xc3", " ",  "\x80", "\xe2\x82\xac"};
  for (const std::string& special : specials) {
    // Up to 39 letters in front move the special byte through two whole stretches of sixteen and
    // into the rest. The lengths behind it fall on both sides of eight, so it is met by the long
    // steps as well as by the byte-wise end.
    for (std::size_t before = 0; before < 40; ++before) {
      for (std::size_t after : {0u, 1u, 7u, 9u}) {
        const std::string text =
            "{\"k\":\"" + std::string(before, 'a') + special + std::string(after, 'b') + "\"}";
        const auto parsed = nlohmann::json::parse(text, nullptr, false);
        // No test for an object is needed, as a text that starts with a brace and parses is one.
        EXPECT_EQ(IsJsonObjectText(text), !parsed.is_discarded())
            << "special " << static_cast<int>(static_cast<unsigned char>(special[0])) << " after " << before;
      }
    }
  }
}

TEST(Protocol, RawObjectsTravelAsMembersOfData) {
  Packet p;
  p.sessionId = "s";
  p.packetId = 4;
  Message m;
  m.operation = "entity.updateSingleton";
  m.data = {{"entityType", "playerSave"}};
  // Documents are given as name and text. Encoding places them beside entityType inside the
  // message's data, and decoding has to take them out again in the same order.
  m.rawObjects = {{"data", R"({"k":"v"})"}, {"acl", R"({"other":1})"}};
  p.messages.push_back(m);
  Message empty;
  empty.operation = "x";
  // With no plain field before it, the document is the first member of data, so encoding must not
  // put a comma in front of it.
  empty.rawObjects = {{"data", "{}"}};
  p.messages.push_back(empty);
  const DecodedPacket d = DecodePacket(EncodePacket(p));
  ASSERT_TRUE(d.ok) << d.error;
  EXPECT_EQ(d.packet.packetId, 4u);
  const auto& raw = d.packet.messages[0].rawObjects;
  ASSERT_EQ(raw.size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(raw[0].second)["k"], "v");
  EXPECT_EQ(nlohmann::json::parse(raw[1].second)["other"], 1);
  EXPECT_EQ(d.packet.messages[0].data["entityType"], "playerSave");
  ASSERT_EQ(d.packet.messages[1].rawObjects.size(), 1u);
  EXPECT_EQ(d.packet.messages[1].rawObjects[0].second, "{}");
}

}  // namespace
}  // namespace baas

namespace baas {
namespace {

TEST(Protocol, DecodedPacketKeepsDocumentsAsTheirText) {
  // The string inside the first document holds an escaped quote and a closing brace. A scan that
  // counted braces without following strings would end the document there.
  const std::string body =
      R"({"sessionId":"s","packetId":2,"messages":[)"
      R"({"operation":"entity.updateSingleton","data":{"entityType":"playerSave","data":{"k":[1,{"x":"\"}"}]},"acl":{"other":1}}},)"
      R"({"operation":"time.read"},)"
      R"({"operation":"entity.update","data":{"data":"not an object","entityId":"e"}}]})";
  const DecodedPacket d = DecodePacket(body);
  ASSERT_TRUE(d.ok) << d.error;
  ASSERT_EQ(d.packet.messages.size(), 3u);
  const Message& m = d.packet.messages[0];
  EXPECT_EQ(m.data["entityType"], "playerSave");
  // The document is moved out, not copied: leaving it in the tree as well would give the service
  // two versions of one field.
  EXPECT_FALSE(m.data.contains("data"));
  ASSERT_EQ(m.rawObjects.size(), 2u);
  // Compared as text, not as parsed JSON, because the document must come through byte for byte.
  EXPECT_EQ(m.rawObjects[0], (std::pair<std::string, std::string>{"data", R"({"k":[1,{"x":"\"}"}]})"}));
  EXPECT_EQ(m.rawObjects[1], (std::pair<std::string, std::string>{"acl", R"({"other":1})"}));
  // A value that is no object stays in the tree, for the service to refuse.
  EXPECT_EQ(d.packet.messages[2].data["data"], "not an object");
  EXPECT_TRUE(d.packet.messages[2].rawObjects.empty());

  // Here the repeated member is refused outright, unlike a repeated sessionId or operation, where
  // the last one counts.
  EXPECT_FALSE(DecodePacket(R"({"messages":[{"operation":"a"}],"messages":[{"operation":"b"}]})").ok);
}

}  // namespace
}  // namespace baas

namespace baas {
namespace {

// The envelope is read from the checked text without a tree: it must take
// and refuse exactly what a reading through the JSON library would.
TEST(Protocol, PacketEnvelopeReadsAsTheJsonLibraryReadsIt) {
  struct Case {
    std::string body;
    std::string error;  // empty: decoded
  };
  const std::string ok = R"("messages":[{"operation":"time.read"}])";
  // The cases sit on the edges. 18446744073709551615 is the largest 64-bit number and is taken,
  // while one more is refused. -0 and 1e2 are refused although their values would fit, because a
  // packet id must be written in plain digits. With data named twice the last one decides: 5 and
  // then an object is accepted, an object and then "x" is not.
  const std::vector<Case> cases = {
      {R"({"sessionId":"a\"b\u00e9","packetId":18446744073709551615,)" + ok + "}", ""},
      {R"({"packetId":0,"sessionId":"x","sessionId":"last",)" + ok + "}", ""},
      {R"( { "messages" : [ { "data" : { } , "operation" : "op" } ] } )", ""},
      {R"({"messages":[{"operation":"a","data":{"n":1,"s":[1,{"t":null}]}}]})", ""},
      {R"({"messages":[{"operation":"a","operation":"b","data":5,"data":{"k":2}}]})", ""},
      {R"({"sessionId":5,)" + ok + "}", "sessionId must be a string"},
      {R"({"sessionId":")" + std::string(129, 's') + R"(",)" + ok + "}", "sessionId too long"},
      {R"({"packetId":-1,)" + ok + "}", "packetId must be a non-negative integer"},
      {R"({"packetId":-0,)" + ok + "}", "packetId must be a non-negative integer"},
      {R"({"packetId":1.5,)" + ok + "}", "packetId must be a non-negative integer"},
      {R"({"packetId":1e2,)" + ok + "}", "packetId must be a non-negative integer"},
      {R"({"packetId":18446744073709551616,)" + ok + "}", "packetId must be a non-negative integer"},
      {R"({"packetId":"7",)" + ok + "}", "packetId must be a non-negative integer"},
      {R"({"sessionId":"s"})", "messages must be an array"},
      {R"({"messages":{}})", "messages must be an array"},
      {R"({)" + ok + R"(,"messages":3})", "messages must be an array"},
      {R"({"messages":[]})", "a packet holds 1 to 50 messages"},
      {R"({"messages":[{"operation":"a"},7]})", "every message must be an object"},
      {R"({"messages":[{"data":{}}]})", "every message needs an operation name"},
      {R"({"messages":[{"operation":["a"]}]})", "every message needs an operation name"},
      {R"({"messages":[{"operation":")" + std::string(65, 'o') + R"("}]})",
       "every message needs an operation name"},
      {R"({"messages":[{"operation":"a","data":[]}]})", "message data must be an object"},
      {R"({"messages":[{"operation":"a","data":{"k":2},"data":"x"}]})", "message data must be an object"},
      // Anything malformed anywhere refuses the whole packet, documents included.
      {R"({"messages":[{"operation":"a","data":{"data":{"s":"\ud800"}}}]})", "not a JSON object"},
      {R"({"messages":[{"operation":"a","data":{"acl":{"o":01}}}]})", "not a JSON object"},
      {R"({"messages":[{"operation":"a"}],"x":[1,]})", "not a JSON object"},
      {R"({"messages":[{"operation":"a"}]} x)", "not a JSON object"},
  };
  for (const Case& c : cases) {
    const DecodedPacket d = DecodePacket(c.body);
    if (!c.error.empty()) {
      EXPECT_FALSE(d.ok) << c.body;
      // The expected text need only occur in the error, so the decoder may add detail around it.
      EXPECT_NE(d.error.find(c.error), std::string::npos) << c.body << " -> " << d.error;
      continue;
    }
    ASSERT_TRUE(d.ok) << c.body << " -> " << d.error;
    const nlohmann::json j = nlohmann::json::parse(c.body);
    // For a missing member the defaults are part of the rule: no sessionId decodes to an empty
    // string and no packetId to 0.
    EXPECT_EQ(d.packet.sessionId, j.value("sessionId", std::string())) << c.body;
    EXPECT_EQ(d.packet.packetId, j.value("packetId", std::uint64_t{0})) << c.body;
    ASSERT_EQ(d.packet.messages.size(), j["messages"].size()) << c.body;
    for (std::size_t i = 0; i < d.packet.messages.size(); ++i) {
      const nlohmann::json& m = j["messages"][i];
      EXPECT_EQ(d.packet.messages[i].operation, m["operation"]) << c.body;
      EXPECT_EQ(d.packet.messages[i].data, m.value("data", nlohmann::json::object())) << c.body;
      // None of the accepted bodies has an object named data or acl inside its data. If one did,
      // it would be missing from the tree and the comparison above would fail.
      EXPECT_TRUE(d.packet.messages[i].rawObjects.empty());
    }
  }
}

// Documents named twice count as the last one, as in the rest of the data.
TEST(Protocol, DocumentNamedTwiceIsTheLastOne) {
  const DecodedPacket d = DecodePacket(
      R"({"messages":[{"operation":"a","data":{"data":{"v":1},"acl":{"other":1},"data":{"v":2}}}]})");
  ASSERT_TRUE(d.ok) << d.error;
  const Message& m = d.packet.messages[0];
  EXPECT_TRUE(m.rawObjectsChecked);
  EXPECT_TRUE(m.data.empty()) << m.data.dump();
  ASSERT_EQ(m.rawObjects.size(), 2u);
  // acl comes first because the earlier data entry is dropped and the later one takes its place at
  // the end, so the order is that of the last mention.
  EXPECT_EQ(m.rawObjects[0], (std::pair<std::string, std::string>{"acl", R"({"other":1})"}));
  EXPECT_EQ(m.rawObjects[1], (std::pair<std::string, std::string>{"data", R"({"v":2})"}));
}

}  // namespace
}  // namespace baas
