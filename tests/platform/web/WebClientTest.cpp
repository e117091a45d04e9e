/*
 * Exercises web::WebClient end to end over a loopback HTTP server, covering downloads, form posts,
 * limits, aborts, shutdown and local site folders. A request started in a test makes progress on
 * real time, while its result and callback are delivered when the engine world is stepped. Most
 * tests therefore start a request, step the world until it is done, and then inspect its text,
 * status or error. The fixture's server must be running before a test asks for an address, and the
 * world has to outlive the steps that deliver results.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/platform/web/LoopbackHttpServer.hpp"
#include "web/WebClient.hpp"

namespace {

// The routes the tests ask for, on a loopback port, stopped with the fixture.
class LoopbackServer {
 public:
  // Handlers are registered before Start(), so no request can arrive ahead of its route. The
  // "/slow" handler captures this, which ties the object to its address while the server runs.
  LoopbackServer() {
    httplib::Server& server = http_.Server();
    server.Get("/hello.txt", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello there", "text/plain");
    });
    server.Get("/bytes.bin", [](const httplib::Request&, httplib::Response& res) {
      // The explicit length is needed because the data starts with a zero byte; built from the
      // bare literal, the string would be empty.
      res.set_content(std::string("\x00\x01\xfe\xff", 4), "application/octet-stream");
    });
    server.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(5000, 'x'), "text/plain");
    });
    server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      // Holds the answer until the server releases it or 5 s pass, so a client limit below that
      // ends first.
      http_.WaitForRelease(std::chrono::seconds(5));
      res.set_content("late", "text/plain");
    });
    server.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
      // Echoes the fields after httplib has decoded them, so a test can tell whether the client
      // encoded them correctly.
      res.set_content("name=" + req.get_param_value("name") + ";score=" + req.get_param_value("score"),
                      "text/plain");
    });
    http_.Start();
  }
  std::string Url(std::string_view path) const { return http_.Url(path); }

 private:
  web::test::LoopbackHttpServer http_;
};

class WebClientTest : public ::testing::Test {
 protected:
  // Steps the world until the request is done (bounded, in case of a fault).
  void StepUntilDone(const web::WebRequest& r) {
    // The short sleep gives the transfer real time, since Step() is handed a fixed 0.016 s however
    // fast the loop runs. If the bound is reached the request is returned still pending, and the
    // caller's own checks have to report it.
    for (int i = 0; i < 5000 && !r.IsDone(); ++i) {
      world_.Step(0.016f);
      if (!r.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  web::WebClient& Client() { return world_.Service<web::WebClient>(); }

  engine::World world_;
  // Declared after world_, so the scope ends before the world it refers to is destroyed.
  engine::World::Scope scope_{world_};
  // Last, so it stops first and releases any handler a worker still waits on.
  LoopbackServer server_;
};

TEST_F(WebClientTest, DownloadGivesTextAndBytesOnTheMainThread) {
  int callbacks = 0;
  auto text = Client().Download(server_.Url("/hello.txt"), {}, [&](const web::WebRequest& r) {
    EXPECT_EQ(engine::World::Current(), &world_);
    EXPECT_EQ(r.Text(), "hello there");
    ++callbacks;
  });
  // Started before the first step, so two requests are pending together.
  auto bytes = Client().Download(server_.Url("/bytes.bin"));
  EXPECT_FALSE(text->IsDone());  // never completes inside the call
  StepUntilDone(*text);
  StepUntilDone(*bytes);
  ASSERT_TRUE(text->Succeeded()) << text->Error();
  EXPECT_EQ(text->StatusCode(), 200);
  EXPECT_EQ(callbacks, 1);
  ASSERT_TRUE(bytes->Succeeded()) << bytes->Error();
  // An assertion rather than an expectation, because the next line indexes the fourth byte.
  ASSERT_EQ(bytes->Bytes().size(), 4u);
  EXPECT_EQ(bytes->Bytes()[3], 0xff);
  EXPECT_EQ(Client().PendingCount(), 0u);
}

TEST_F(WebClientTest, FailuresComeBackAsErrorTexts) {
  web::RequestDef shortLimit;
  // 0.2 s is far below the 5 s the handler may hold its answer, so the client's limit decides the
  // outcome.
  shortLimit.timeoutSeconds = 0.2f;
  auto slow = Client().Download(server_.Url("/slow"), shortLimit);
  auto missing = Client().Download(server_.Url("/missing"));
  auto badScheme = Client().Download("file:///etc/passwd");
  StepUntilDone(*slow);
  StepUntilDone(*missing);
  StepUntilDone(*badScheme);
  EXPECT_NE(slow->Error().find("timed out"), std::string::npos) << slow->Error();
  EXPECT_TRUE(slow->Text().empty());
  // The status stays readable even though a 404 also counts as an error.
  EXPECT_EQ(missing->StatusCode(), 404);
  EXPECT_NE(missing->Error().find("404"), std::string::npos);
  EXPECT_NE(badScheme->Error().find("unsupported scheme"), std::string::npos);
}

TEST_F(WebClientTest, DownloadedCorruptPictureFailsToDecode) {
  auto bytes = Client().Download(server_.Url("/bytes.bin"));
  StepUntilDone(*bytes);
  ASSERT_TRUE(bytes->Succeeded());
  // The transfer itself succeeded; bad content shows up in the decode result, with no pixels left
  // in it.
  const web::DecodeResult r = Client().DecodePicture(bytes->Bytes());
  EXPECT_FALSE(r.Ok());
  EXPECT_TRUE(r.texture.rgba.empty());
}

TEST_F(WebClientTest, ResponseOverTheSizeLimitFails) {
  web::WebSettings s;
  s.maxResponseBytes = 1000;
  // The limit is passed in when the service is created, ahead of any download. The 5000-byte body
  // of "/big" then exceeds the 1000 allowed.
  web::WebClient& client = world_.EmplaceService<web::WebClient>(s);
  auto big = client.Download(server_.Url("/big"));
  StepUntilDone(*big);
  EXPECT_NE(big->Error().find("larger than"), std::string::npos) << big->Error();
}

TEST_F(WebClientTest, AbortedRequestCompletesWithoutItsCallback) {
  bool called = false;
  auto slow = Client().Download(server_.Url("/slow"), {}, [&](const web::WebRequest&) { called = true; });
  slow->Abort();
  // A single step is enough to finish an aborted request, without waiting for the server's answer.
  world_.Step(0.016f);
  EXPECT_TRUE(slow->IsDone());
  EXPECT_EQ(slow->Error(), "aborted");
  EXPECT_FALSE(called);
}

TEST_F(WebClientTest, ShutdownStopsTransfersThatWaitOnTheNetwork) {
  // Kept outside the block so the request can still be examined after its world is destroyed.
  std::shared_ptr<web::WebRequest> slow;
  {
    engine::World other;
    engine::World::Scope s(other);
    web::RequestDef patient;
    patient.timeoutSeconds = 60.0f;
    slow = other.Service<web::WebClient>().Download(server_.Url("/slow"), patient);
    // At least 40 ms of real time lets the transfer get under way before the world is torn down,
    // well short of its 60 s limit.
    for (int i = 0; i < 20; ++i) {
      other.Step(0.016f);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }                              // must not wait for the minute (the server holds the answer for 5 s)
  EXPECT_FALSE(slow->IsDone());  // never delivered: its world is gone
}

TEST_F(WebClientTest, FormPostGivesResponseTextAndEncodesFields) {
  // The space and ampersand need encoding: a raw "&" would end the field early and the server
  // would read the name as "a b".
  auto post = Client().PostForm(server_.Url("/form"), {{"name", "a b&c"}, {"score", "7"}});
  StepUntilDone(*post);
  ASSERT_TRUE(post->Succeeded()) << post->Error();
  EXPECT_EQ(post->Text(), "name=a b&c;score=7");
}

TEST_F(WebClientTest, BlockingDownloadAndReachabilitySetting) {
  // Returns the finished response directly, with no world step in between.
  const web::WebResponse ok = Client().DownloadBlocking(server_.Url("/hello.txt"));
  EXPECT_TRUE(ok.Ok());
  EXPECT_EQ(ok.status, 200);
  EXPECT_EQ(ok.body, "hello there");

  EXPECT_EQ(Client().InternetReachability(), web::Reachability::ReachableViaLocalAreaNetwork);  // shipped
  Client().SetInternetReachability(web::Reachability::NotReachable);
  EXPECT_EQ(Client().InternetReachability(), web::Reachability::NotReachable);
}

TEST_F(WebClientTest, OpenUrlRecordsOnlyWebAndStoreAddresses) {
  EXPECT_TRUE(Client().OpenUrl("https://example.org/page"));
  EXPECT_TRUE(Client().OpenUrl("market://details?id=x"));
  EXPECT_FALSE(Client().OpenUrl("file:///etc/passwd"));
  EXPECT_FALSE(Client().OpenUrl("javascript:alert(1)"));
  // Refused addresses leave no entry, and accepted ones keep their call order.
  EXPECT_EQ(Client().OpenedUrls(),
            (std::vector<std::string>{"https://example.org/page", "market://details?id=x"}));
}

// A site folder with a settings file beside it, as data/Web/ ships them.
TEST_F(WebClientTest, LocalSiteAnswersFromItsFolderOnly) {
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "orv_web_local_site";
  // The folder name is fixed, so leftovers from a run that stopped early are cleared first.
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "Site" / "pics");
  std::ofstream(root / "Site" / "doc.json") << R"({"a": 1})";
  std::ofstream(root / "Site" / "pics" / "p.bin", std::ios::binary) << std::string("\x89PNG\x00", 5);
  // Sits one level above the site folder, as the target of the "../" cases below.
  std::ofstream(root / "secret.txt") << "outside";
  // No route is registered here for this path, so a served body has to come from the folder.
  const std::string base = server_.Url("/inhouse");
  std::ofstream(root / "WebSettings.json")
      << R"({"localSites": [{"base": ")" << base << R"(/", "folder": "Site"}, {"base": "bad"}]})";
  const web::WebSettings settings = web::WebSettings::Load(root / "WebSettings.json");
  // The second entry has no folder and is dropped, leaving one of the two.
  ASSERT_EQ(settings.localSites.size(), 1u);
  web::WebClient& client = world_.EmplaceService<web::WebClient>(settings);

  struct Case {
    std::string address;
    std::string error;  // empty: served
    std::string body;
  };
  // A query is ignored when finding the file, and a folder answers 404 like a missing file. Parent
  // steps, empty segments and backslashes are refused with 400 instead.
  const Case cases[] = {
      {base + "/doc.json", "", R"({"a": 1})"},
      {base + "/doc.json?v=3", "", R"({"a": 1})"},
      {base + "/pics/p.bin", "", std::string("\x89PNG\x00", 5)},
      {base + "/missing.json", "HTTP error 404", ""},
      {base + "/pics", "HTTP error 404", ""},
      {base + "/../secret.txt", "HTTP error 400", ""},
      {base + "/pics//p.bin", "HTTP error 400", ""},
      {base + "/pics/..\\..\\secret.txt", "HTTP error 400", ""},
  };
  for (const Case& c : cases) {
    auto r = client.Download(c.address);
    StepUntilDone(*r);
    EXPECT_EQ(r->Error(), c.error) << c.address;
    EXPECT_EQ(r->Text(), c.body) << c.address;
  }
  // A form post to the site gets the file, as a download does.
  auto posted = client.PostForm(base + "/doc.json", {{"postHash", "k"}});
  StepUntilDone(*posted);
  EXPECT_EQ(posted->Error(), "");
  EXPECT_EQ(posted->Text(), R"({"a": 1})");
  // An address outside every base goes to the network as before.
  auto other = client.Download(server_.Url("/hello.txt"));
  // This address shares host and port with the site's base, so the path is what tells them apart.
  StepUntilDone(*other);
  EXPECT_EQ(other->Text(), "hello there");
  std::filesystem::remove_all(root);
}

}  // namespace
