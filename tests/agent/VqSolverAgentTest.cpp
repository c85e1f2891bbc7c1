/*
 * Runs the agent against small servers on the loopback interface and checks both what it sends and
 * what it makes of the answers. LoopbackService plays the solver service and records each call,
 * whereas LoopbackServer runs a handler that can close, reset or trickle a connection. Replies
 * that are faults or incomplete must come back as error documents, and failures of the connection
 * itself as exceptions. The fixture compares the open descriptors before and after each test, so
 * servers and agents have to be gone when the test body ends.
 */
#include <gmock/gmock.h>
#include <pthread.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "VqUtils/Text.h"
#include "agent/VqSolverAgent.h"
#include "result/ErrorDocument.h"
#include "support/LoopbackService.h"
#include "support/Observe.h"
#include "support/XmlDocument.h"

namespace vq {
namespace {

using namespace std::chrono_literals;
using test::Client;
using test::errorOf;
using test::LoopbackServer;
using test::LoopbackService;
using test::XmlDocument;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

/// Every test also shows that no descriptor stays open.
class Agent : public testing::Test {
  static std::ptrdiff_t openDescriptors() {
    // The iterator's own descriptor is counted as well, but in both counts, so it cancels out.
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
  }
  void TearDown() override { EXPECT_EQ(openDescriptors(), before_); }

  // Set when the fixture is constructed, before the test body opens anything.
  std::ptrdiff_t before_ = openDescriptors();
};

/// More than the buffers of a socket hold.
std::string largeText() {
  std::string text;
  // The counter makes each line different, so a lost or repeated stretch can't go unnoticed.
  for (int i = 0; text.size() < 16'000'000; ++i) append(text, "<el a='", i, "'>&amp;]]></el>\n");
  return text;
}

TEST_F(Agent, SplitsTheLocation) {
  // Without a port it is 80, and without a path it is "/". A colon after the first slash belongs
  // to the path.
  const std::pair<const char*, const char*> cases[] = {
      {"http://h:8080/solver/service", "h 8080 /solver/service"},
      {"h/solver/service", "h 80 /solver/service"},
      {"http://h", "h 80 /"},
      {"h:65535", "h 65535 /"},
      {"h/a:1?to=http://i", "h 80 /a:1?to=http://i"}};
  for (const auto& [location, parts] : cases) {
    const VqSolverAgent agent(location);
    EXPECT_EQ(concat(agent.serviceHost, ' ', agent.servicePort, ' ', agent.servicePath), parts);
  }
  // The last number is 2^64 + 80, which would wrap to the valid port 80.
  for (const char* location : {"h:65536/p", "h:-1/p", "h:18446744073709551696"}) {
    EXPECT_THAT(errorOf([&] { return VqSolverAgent(location); }), HasSubstr("outside 0 to 65535"));
  }
  // These characters would break up the request line or start a header of their own.
  for (const char* location : {"h/p HTTP/1.1", "h/p\nX:y", "h\r/p"}) {
    EXPECT_THAT(errorOf([&] { return VqSolverAgent(location); }), HasSubstr("contains a blank"));
  }
}

TEST_F(Agent, PlaysAWholeJobAndASolve) {
  LoopbackService service;
  VqSolverAgent agent(service.location());
  // The ]]> and the &amp; must survive a second round of escaping inside the envelope.
  const std::string vqil =
      "<vqil a=']]>'><instanceHeader><name>R&amp;D's €</name></instanceHeader></vqil>";
  const std::string vqol = "<vqol><general><jobID>job-1</jobID></general></vqol>";

  EXPECT_EQ(agent.getJobID(""), "job-1");
  EXPECT_TRUE(agent.send(vqil, vqol));
  EXPECT_EQ(XmlDocument(agent.knock("<vqpl/>", vqol)).text("//state"), "finished");
  EXPECT_EQ(XmlDocument(agent.retrieve(vqol)).text("//instanceName"), "R&D's €");
  EXPECT_EQ(XmlDocument(agent.kill(vqol)).text("//state"), "killed");
  EXPECT_EQ(XmlDocument(agent.solve(vqil, "")).text("//instanceName"), "R&D's €");

  ASSERT_THAT(service.methods(),
              ElementsAre("getJobID", "send", "knock", "retrieve", "kill", "solve"));
  const auto calls = service.calls();
  EXPECT_THAT(calls[0].request, StartsWith("POST /solver/service HTTP/1.0\n"));
  EXPECT_THAT(calls[0].request, HasSubstr("\nHost: 127.0.0.1\n"));
  EXPECT_EQ(calls[1].vqil, vqil);
  EXPECT_EQ(calls[2].vqpl, "<vqpl/>");
  // The calls at 1, 2 and 5 carry vqol, which must be followed by a line break and the closing tag
  // of the method.
  for (const int i : {1, 2, 5}) EXPECT_THAT(calls[i].request, HasSubstr("</vqol>\n</ns1:"));
}

TEST_F(Agent, AFaultComesBackAsAWellFormedErrorDocument) {
  LoopbackService service;
  service.failWith("getJobID", "expected <vqol> & got \"x\"");
  const std::string answer = VqSolverAgent(service.location()).getJobID("");
  EXPECT_TRUE(isErrorDocument(answer));
  EXPECT_THAT(XmlDocument(answer).text("//message"), EndsWith(": expected <vqol> & got \"x\""));
}

TEST_F(Agent, SendIsTrueOnlyForTheBooleanTrue) {
  LoopbackService service;
  VqSolverAgent agent(service.location());
  // The message of a fault starts with "true" and must not be taken for acceptance.
  service.failWith("send", "true capacity exceeded");
  EXPECT_FALSE(agent.send("", ""));
  EXPECT_THAT(agent.sendError(), HasSubstr("true capacity exceeded"));

  // White space around the value is ignored and 1 counts as true, but "untrue" shows that
  // containing the word isn't enough.
  const std::pair<const char*, bool> cases[] = {{"true", true},   {"\n true ", true}, {"1", true},
                                                {"false", false}, {"untrue", false},  {"", false}};
  for (const auto& [payload, accepted] : cases) {
    service.answerWith("send", payload);
    EXPECT_EQ(agent.send("", ""), accepted) << payload;
    // A completed call clears the error of the earlier fault, even when the answer is false.
    EXPECT_EQ(agent.sendError(), "");
  }
}

TEST_F(Agent, ReportsWhereAConnectionFailed) {
  const auto solveError = [](const std::string& location, const std::string& vqil = "") {
    return errorOf([&] { return VqSolverAgent(location).solve(vqil, ""); });
  };
  // A name with an empty label is refused without a question to any name server.
  EXPECT_EQ(solveError("no..host/p"), "cannot resolve the domain name:  no..host");

  const LoopbackServer leavesEarly([](const Client&) {});
  // The port is in use, but on a different loopback address, so the connection is refused.
  EXPECT_EQ(solveError(concat("127.0.0.2:", leavesEarly.port())),
            "failure connecting with remote socket at address: 127.0.0.2");
  // The text exceeds the socket buffers, so the agent is still sending when the server closes.
  EXPECT_EQ(solveError(leavesEarly.location(), largeText()),
            "send() sent a different number of bytes than expected");

  const LoopbackServer resets([](const Client& client) {
    // Reading the request first lets the sending succeed, so the reset strikes while the agent
    // receives.
    static_cast<void>(client.readRequest());
    client.resetOnClose();
  });
  EXPECT_EQ(solveError(resets.location()), "socket error receiving data");
}

TEST_F(Agent, GathersFragmentsAndNoticesAShortReply) {
  const auto answerTo = [](const std::string& reply) {
    const LoopbackServer server([&](const Client& client) {
      static_cast<void>(client.readRequest());
      // Small pieces with pauses make it likely that one receive returns only part of the reply.
      for (std::size_t i = 0; i < reply.size(); i += 7) {
        client.write(reply.substr(i, 7));
        std::this_thread::sleep_for(100us);
      }
    });
    return VqSolverAgent(server.location()).retrieve("");
  };
  const std::string reply = test::soapAnswer("retrieve", "<a>b</a>");
  EXPECT_EQ(answerTo(reply), "<a>b</a>");
  // The cut falls before the closing tag of the payload, so the envelope is incomplete as well.
  EXPECT_TRUE(isErrorDocument(answerTo(reply.substr(0, reply.find("&lt;/a")))));
  EXPECT_TRUE(isErrorDocument(answerTo("")));
}

TEST_F(Agent, LargeDocumentsTravelUnchangedThroughSignals) {
  const std::string document = largeText();
  LoopbackService service;
  service.answerWith("knock", document);

  struct sigaction interrupt {};  // without SA_RESTART
  struct sigaction previous {};
  // A handler is needed even if it does nothing, because the default action of SIGUSR1 ends the
  // process.
  interrupt.sa_handler = [](int) {};
  sigaction(SIGUSR1, &interrupt, &previous);
  {
    // The capture is evaluated here, in the test's thread, so the signals hit the thread that
    // sends and receives. Blocking calls then return early with EINTR or a partial count.
    const std::jthread pest([target = pthread_self()](const std::stop_token& stop) {
      for (; !stop.stop_requested(); std::this_thread::sleep_for(200us)) {
        pthread_kill(target, SIGUSR1);
      }
    });
    // Comparing inside EXPECT_TRUE keeps 16 MB of text out of a failure message.
    EXPECT_TRUE(VqSolverAgent(service.location()).knock(document, "") == document);
  }
  // The thread has been joined at the end of the block, so no further signal can meet the restored
  // action.
  sigaction(SIGUSR1, &previous, nullptr);
  EXPECT_TRUE(service.calls().at(0).vqpl == document);
}

TEST_F(Agent, UploadsAFileAsFormData) {
  // The server returns the request as its answer, so the reply shows the bytes that were sent.
  const LoopbackServer echo([](const Client& client) { client.write(client.readRequest()); });
  std::string reply;
  EXPECT_EQ(
      test::outputOf([&] { reply = VqSolverAgent(echo.location()).fileUpload("a.txt", "x\ny"); }),
      "Solver address = 127.0.0.1\npostURI = /solver/service\nSEND THE FILE \n");
  // The length 120 counts the body from the first boundary through the final line break. The
  // file's own line break stays a bare \n.
  EXPECT_EQ(reply,
            "POST /solver/service HTTP/1.0\r\nHost: 127.0.0.1\r\n"
            "Content-Type: multipart/form-data; boundary=AaB03x\r\nConnection: keep-alive\r\n"
            "Content-Length: 120\r\n\r\n"
            "--AaB03x\r\nContent-Disposition: form-data; name=\"myfile\"; filename=\"a.txt\"\r\n"
            "Content-Type: text/plain\r\n\r\nx\ny\r\n--AaB03x--\r\n");
}

}  // namespace
}  // namespace vq
