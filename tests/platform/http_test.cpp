/*
 * Drives an HTTP client against a server running inside the test process and checks what a caller
 * gets back from redirects, failures, local files, streamed bodies and dropped requests. A test
 * fills a map of replies; the server looks the path up when a request arrives and keeps that
 * request, so replies may change between calls and the sent text can be inspected. The fixture's
 * blocking helper turns one asynchronous send into a returned response.
 */
#include "platform/http_client.h"
#include "platform/log.h"
#include "platform/pending_work.h"
#include "platform/reachability_monitor.h"
#include "service/http_server.h"
#include "support/files.h"
#include "support/printers.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace a320 {
namespace {

class Http : public testing::Test {
protected:
    // Sends, runs the pending work until the callback has stored its response, then returns it.
    // The answer must come once, and only after send() has returned; if none came, value() throws
    // and the test fails.
    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> answer;
        http.send(std::move(request), owner, [&](const HttpResponse& response) {
            EXPECT_FALSE(answer) << "answered twice";
            answer = response;
        });
        EXPECT_FALSE(answer) << "answered before the call returned";
        PendingWork::finish(20'000);
        return answer.value();
    }

    QTemporaryDir data;
    // Keyed by the decoded path without its query: "/the end.xml" serves a request for
    // "/the%20end.xml". A path that is not here gets a 404.
    std::map<QString, ServerReply> replies;
    ServerRequest last;
    // The handler uses `replies` and `last`, so both are declared earlier and outlive the server.
    HttpServer server{[this](const ServerRequest& request) {
        last = request;
        return replies.contains(request.path()) ? replies[request.path()] : ServerReply{404, "no"};
    }};
    HttpClient http{data.path()};
    QObject owner;
};

TEST_F(Http, PostsAFormInOrderAndEscaped) {
    replies["/api"] = {.body = "fine"};
    const HttpResponse response =
        fetch({server.address() + "api?at=1%202", FormFields{{"z", "a+b &=é"}, {"a", ""}}});
    EXPECT_EQ(response.text(), "fine");
    EXPECT_EQ(last.method + ' ' + last.target, "POST /api?at=1%202");
    // Fields keep their given order, z before a. A space becomes %20 and not a plus, é becomes its
    // two UTF-8 bytes, and an empty value keeps its equals sign.
    EXPECT_EQ(last.body, "z=a%2Bb%20%26%3D%C3%A9&a=");
}

TEST_F(Http, FollowsRedirectsAndReportsTheFinalAnswer) {
    replies["/start"] = ServerReply::redirect("/the%20end.xml");
    replies["/start"].body = "moved";
    replies["/the end.xml"] = {.body = "end", .headers = {{"Last-Modified", "today"}}};
    for (const bool headersOnly : {false, true}) {
        const HttpResponse response =
            fetch({.address = server.address() + "start", .headersOnly = headersOnly});
        EXPECT_EQ(response.finalAddress, server.address() + "the%20end.xml");
        EXPECT_EQ(response.header("last-modified"), "today");
        EXPECT_EQ(response.body, headersOnly ? "" : "end");
    }
}

TEST_F(Http, FailuresGiveNoBodyAndQuoteNoQuery) {
    writeFile(data.filePath("private"), "private");
    // The target exists and is readable, so a client that followed a web redirect to a local file
    // would succeed here and return its text.
    replies["/file"] = ServerReply::redirect("file://" + data.filePath("private"));
    replies["/loop"] = ServerReply::redirect("/loop");
    replies["/cut"] = {.body = "0123456789", .delivery = ServerReply::CutOff};
    replies["/silent"] = {.delivery = ServerReply::Never};
    for (const QString path : {"missing", "file", "loop", "cut", "silent"}) {
        // The silent server can only end in a timeout, so its limit is short; the others get 20
        // seconds to fail for their own reason.
        const HttpResponse response = fetch({.address = server.address() + path + "?apikey=KEY",
                                             .timeoutSeconds = path == "silent" ? 0.05 : 20});
        EXPECT_FALSE(response.ok()) << qPrintable(path);
        EXPECT_EQ(response.body, "");
        EXPECT_FALSE(response.error.contains("KEY"));
    }
}

TEST_F(Http, ReadsLocalFilesThroughTheSameCall) {
    writeFile(data.filePath("XML/why? 100%.xml"), "drill");
    const QString addresses[] = {"XML/why? 100%.xml?cacheBreaker=1.5", "XML\\why? 100%.xml",
                                 data.filePath("XML/why? 100%.xml"),
                                 "file://" + data.filePath("XML/why%3F%20100%25.xml?query")};
    for (const QString& address : addresses)
        EXPECT_EQ(fetch({address}).body, "drill") << qPrintable(address);
    // "XML" is a folder, and /dev/zero has no end, so reading it as a plain file would never
    // finish.
    for (const QString address : {"", "XML", "XML/none.xml", "/dev/zero", "ftp://host/x"})
        EXPECT_FALSE(fetch({address}).ok()) << qPrintable(address);
}

TEST_F(Http, StreamsABodyInPieces) {
    const QByteArray video = QByteArray("0123456").repeated(200'000);
    writeFile(data.filePath("video"), video);
    replies["/video"] = {.body = video};
    for (const QString& address : {QString("video"), server.address() + "video"}) {
        QByteArray received;
        const auto onData = [&](const QByteArray& piece, HttpProgress progress) {
            received += piece;
            // The count already includes the piece being handed over.
            EXPECT_EQ(progress.received, received.size());
            EXPECT_EQ(progress.total, video.size());
        };
        // A request with onData delivers its bytes there alone, so the response's body stays
        // empty.
        EXPECT_EQ(fetch({.address = address, .onData = onData}).body, "");
        // Compared inside EXPECT_TRUE so that a failure does not print both arrays of 1,400,000
        // bytes.
        EXPECT_TRUE(received == video);
    }
}

TEST_F(Http, ACancelledOrOrphanedRequestIsNeverAnswered) {
    const auto unexpected = [](const HttpResponse&) { ADD_FAILURE(); };
    for (const QString& address : {QString("file"), server.address()}) {
        http.get(address, owner, unexpected).cancel();
        // The temporary owner dies at the end of this statement, before an answer could be
        // delivered.
        http.get(address, QObject(), unexpected);
        EXPECT_FALSE(PendingWork::any());
    }
    // An ordinary request runs the pending work once more, giving a stray answer to the dropped
    // ones the chance to show up as a failure.
    fetch({server.address()});
}

TEST_F(Http, TheMonitorReportsOnceAndThenEachChange) {
    std::vector<bool> reports;
    ReachabilityMonitor monitor(http, server.address(), [&](bool up) { reports.push_back(up); });
    const auto waitTenSeconds = [] {
        for (int second = 0; second < 10; ++second) {
            // Requests are settled before the clock moves, so each simulated second starts with
            // nothing outstanding.
            PendingWork::finish();
            Clock::instance().advance(1);
        }
    };
    monitor.start();
    waitTenSeconds();
    server.setReachable(false);
    waitTenSeconds();
    server.setReachable(true);
    waitTenSeconds();
    // A 503 counts as down although the server can be reached, whereas the 404 it gave for "/"
    // until now counted as up.
    replies["/"] = {.status = 503};
    waitTenSeconds();
    EXPECT_THAT(reports, testing::ElementsAre(true, false, true, false));

    EXPECT_THROW(ReachabilityMonitor(http, "", [](bool) {}).start(), Error);
}

TEST(Address, DecodingRefusesMalformedEscapes) {
    // A plus stays a plus, unlike in form decoding, and hex digits may be lower case.
    EXPECT_EQ(decodeUriComponent("a+b%20%C3%A9%2b"), "a+b é+");
    // "%C3" is a well-formed escape but only the first half of a UTF-8 character, so it is refused
    // too.
    for (const QString text : {"100%", "%2", "%zz", "%C3"})
        EXPECT_EQ(decodeUriComponent(text), std::nullopt) << qPrintable(text);
}

} // namespace
} // namespace a320
