// The protocol's edges: frames that are not one, URIs of odd paths, and the answers to
// messages a server must refuse without stopping.
#include <gtest/gtest.h>

#include <sstream>

#include "language_server/language_server.h"
#include "language_server/message_frames.h"
#include "language_server/protocol_values.h"
#include "language_server/text_changes.h"
#include "language_server/uri_paths.h"

namespace tessaly::language_server {
namespace {

TEST(MessageFrames, AFrameWithABadHeaderIsPassedOverAndTheNextOneRead) {
  // One stream holds it all, so each frame is found only if the one before it was consumed
  // exactly. The twenty nines are digits, yet exceed what 64 bits hold, and so count as no number.
  // The lower-case name and the two spaces before 7 are accepted.
  std::istringstream in(
      "Content-Length: 2\r\n\r\n{}"
      "\r\n"  // a blank line between messages is no frame
      "Content-Length: x\r\n\r\n"
      "Content-Type: text\r\n\r\n"
      "content-length:  7\r\nContent-Type: application/vscode-jsonrpc\r\n\r\n[1,2,3]"
      "Content-Length: 99999999999999999999\r\n\r\n"
      "Content-Length: 10\r\n\r\n{\"cut\"");
  // One row for each ReadFrame call, with either the body or the error filled. The blank line has
  // no row because it yields no frame, and the cut body has none because it ends the loop's input.
  const char* expected[][2] = {{"{}", ""},
                               {"", "the Content-Length header holds no number"},
                               {"", "the message has no Content-Length header"},
                               {"[1,2,3]", ""},
                               {"", "the Content-Length header holds no number"}};
  for (const auto& [body, error] : expected) {
    const auto frame = ReadFrame(in);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->body, body);
    EXPECT_EQ(frame->error, error);
  }
  // The last header promises 10 bytes but only 6 follow, so there is no frame at all, not one with
  // an error.
  EXPECT_FALSE(ReadFrame(in)) << "a body cut short by the end of input is the end";
}

TEST(MessageFrames, AFrameLargerThanTheLimitIsRefusedAndSkipped) {
  const std::string big = "Content-Length: " + std::to_string(kMostMessageBytes + 1) + "\r\n\r\n";
  // Only 8 bytes of the announced body exist, so skipping it runs into the end of input. The
  // refusal must still come back as a frame with an error, unlike the cut body of an accepted
  // size.
  std::istringstream in(big + std::string(8, 'x'));
  const auto frame = ReadFrame(in);
  ASSERT_TRUE(frame);
  EXPECT_TRUE(frame->body.empty());
  EXPECT_NE(frame->error.find("larger"), std::string::npos);
}

TEST(UriPaths, PathsGoThereAndBackWhateverTheyHold) {
  // Each path holds something a URI cannot carry raw: a space, a # that would start a fragment,
  // bytes beyond ASCII, and a % that would read as the start of an escape.
  for (const std::string path : {"/home/a/world.toml", "/tmp/my world/boards/2-hall #1.toml",
                                 "/tmp/\xC3\xA9t\xC3\xA9/50%.toml"}) {
    const std::string uri = UriOfPath(path);
    EXPECT_EQ(uri.find(' '), std::string::npos) << uri;
    const auto back = PathOfUri(uri);
    ASSERT_TRUE(back) << uri;
    EXPECT_EQ(back->string(), path);
  }
  EXPECT_EQ(PathOfUri("file:///a%20b/c.toml")->string(), "/a b/c.toml");
  EXPECT_FALSE(PathOfUri("untitled:Untitled-1"));
  // An escape needs two hexadecimal digits after the %: here one is missing, and in the next line
  // neither is one.
  EXPECT_FALSE(PathOfUri("file:///a%2"));
  EXPECT_FALSE(PathOfUri("file:///a%zz"));
  // A host between the slashes names another machine's file, so no local path is given.
  EXPECT_FALSE(PathOfUri("file://server/share/a.toml"));
}

TEST(TextChanges, ARangeIsReplacedWhereTheEncodingCountsIt) {
  // The literal is split after \xAB because a hexadecimal escape takes every hex digit that
  // follows, and b is one. The same holds for the B and the b in the cases below.
  const std::string text =
      "a\xC2\xAB"
      "b\r\nsecond\nthird";  // "a«b" CRLF "second" LF "third"
  struct Case {
    json change;
    language::PositionEncoding encoding;
    std::string after;
  };
  const auto at = [](int line, int character) {
    return json{{"line", line}, {"character", character}};
  };
  const auto range = [&](json start, json end, std::string replacement) {
    return json{{"range", {{"start", start}, {"end", end}}}, {"text", replacement}};
  };
  using E = language::PositionEncoding;
  const Case cases[] = {
      {range(at(0, 2), at(0, 3), "B"), E::kUtf16,
       "a\xC2\xAB"
       "B\r\nsecond\nthird"},
      {range(at(0, 3), at(0, 4), "B"), E::kUtf8,
       "a\xC2\xAB"
       "B\r\nsecond\nthird"},
      {range(at(0, 3), at(1, 3), ""), E::kUtf16,
       "a\xC2\xAB"
       "bond\nthird"},
      {range(at(2, 5), at(2, 5), "!"), E::kUtf16,
       "a\xC2\xAB"
       "b\r\nsecond\nthird!"},
      {range(at(9, 0), at(9, 0), "\nfourth"), E::kUtf16, text + "\nfourth"},
      {json{{"text", "new"}}, E::kUtf16, "new"},
  };
  for (const Case& c : cases) {
    std::string changed = text;
    ApplyChange(changed, c.change, c.encoding);
    EXPECT_EQ(changed, c.after) << c.change.dump();
  }
}

TEST(DiagnosticRanges, AFindingCoversItsWordOrWithoutAColumnItsLine) {
  const std::string text = "first\n\xC2\xAB#wlak n\n";  // "«#wlak n"
  const language::TextLines lines(text);
  // The column goes in as a byte offset in the second line, with -1 for none, and the range comes
  // out in UTF-16 units. In "«#wlak n" the # is byte 2 but unit 1, and the word ends before the
  // blank at unit 6.
  const auto range = [&](int column) {
    const language::Diagnostic d{1, column, Severity::kError, "code", "check", "what"};
    const json r = DiagnosticJson(d, lines, language::PositionEncoding::kUtf16)["range"];
    return std::pair{r["start"]["character"].get<int>(), r["end"]["character"].get<int>()};
  };
  EXPECT_EQ(range(-1), std::pair(0, 8)) << "the whole line";
  EXPECT_EQ(range(2), std::pair(1, 6)) << "the word at the byte after the glyph";
  EXPECT_EQ(range(7), std::pair(6, 7)) << "a blank: the one character";
}

// A server whose answers are kept.
struct Served {
  // The callback holds this object's address, so a Served must stay where it was made.
  Served() : server([this](const json& message) { sent.push_back(message); }) {}
  // Gives the last message sent while Receive ran, or null if there was none. Clearing first keeps
  // an earlier answer from passing for this one.
  json Ask(const json& message) {
    sent.clear();
    server.Receive(message.dump());
    return sent.empty() ? json() : sent.back();
  }
  LanguageServer server;
  std::vector<json> sent;
};

json Request(int id, const std::string& method, json params = json::object()) {
  return {{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", std::move(params)}};
}

// Gives 0 for an answer without an error, and also for the null that Ask returns when nothing was
// sent.
int ErrorCode(const json& answer) {
  return answer.contains("error") ? answer["error"]["code"].get<int>() : 0;
}

TEST(LanguageServerEdges, MessagesItCannotActOnAreAnsweredWithTheProtocolsErrors) {
  // One server takes all the messages, so their order matters: the hover must come before the
  // first initialize, and the later refusals need a server already initialized.
  Served served;
  EXPECT_EQ(ErrorCode(served.Ask(Request(1, "textDocument/hover"))), -32002) << "before initialize";
  EXPECT_EQ(ErrorCode(served.Ask(Request(2, "initialize"))), 0);
  EXPECT_EQ(ErrorCode(served.Ask(Request(3, "initialize"))), -32600) << "twice";
  EXPECT_EQ(ErrorCode(served.Ask(Request(4, "no/such/method"))), -32601);
  EXPECT_EQ(ErrorCode(served.Ask(Request(5, "textDocument/hover", {{"textDocument", 7}}))), -32602);
  // The parameters are well formed here, but the URI has no file path, which is refused with the
  // same code as the malformed ones above.
  EXPECT_EQ(ErrorCode(served.Ask(Request(6, "textDocument/hover",
                                         {{"textDocument", {{"uri", "untitled:1"}}},
                                          {"position", {{"line", 0}, {"character", 0}}}}))),
            -32602);
  EXPECT_EQ(ErrorCode(served.Ask(json::array({1, 2}))), -32600);
  served.sent.clear();
  // Sent raw, since Ask dumps a parsed value and could never produce broken JSON. The id could not
  // be read from it, so the answer carries a null one.
  served.server.Receive("{\"jsonrpc\":");
  ASSERT_EQ(served.sent.size(), 1u);
  EXPECT_EQ(ErrorCode(served.sent[0]), -32700);
  EXPECT_TRUE(served.sent[0]["id"].is_null());
  // A notification is never answered, not even a bad one; an answer to us is passed over.
  EXPECT_TRUE(served.Ask({{"jsonrpc", "2.0"}, {"method", "textDocument/didOpen"}, {"params", 1}})
                  .is_null());
  // It has an id but no method, which makes it a response and not a request.
  EXPECT_TRUE(served.Ask({{"jsonrpc", "2.0"}, {"id", 9}, {"result", 1}}).is_null());
  EXPECT_FALSE(served.server.Exited());
}

TEST(LanguageServerEdges, ExitEndsItWithStatusZeroOnlyAfterAShutdown) {
  for (const bool shutDown : {true, false}) {
    Served served;
    served.Ask(Request(1, "initialize"));
    if (shutDown) {
      EXPECT_TRUE(served.Ask(Request(2, "shutdown")).contains("result"));
      // After shutdown a request is invalid (-32600), not merely too early as before initialize
      // (-32002).
      EXPECT_EQ(ErrorCode(served.Ask(Request(3, "textDocument/hover"))), -32600);
    }
    served.Ask({{"jsonrpc", "2.0"}, {"method", "exit"}});
    EXPECT_TRUE(served.server.Exited());
    EXPECT_EQ(served.server.ExitStatus(), shutDown ? 0 : 1);
  }
}

TEST(LanguageServerEdges, UTF8IsAgreedWhereTheClientOffersIt) {
  // UTF-8 wins even when listed second. A client offering neither gets UTF-16, the protocol's
  // default, though it did not name it.
  for (const auto& [offered, agreed] : {std::pair{json::array({"utf-16", "utf-8"}), "utf-8"},
                                        std::pair{json::array({"utf-32"}), "utf-16"}}) {
    Served served;
    const json answer = served.Ask(Request(
        1, "initialize", {{"capabilities", {{"general", {{"positionEncodings", offered}}}}}}));
    EXPECT_EQ(answer["result"]["capabilities"]["positionEncoding"], agreed);
  }
}

}  // namespace
}  // namespace tessaly::language_server
