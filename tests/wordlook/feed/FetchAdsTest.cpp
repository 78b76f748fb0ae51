/*
 * Tests FetchAds end to end against a LoopbackHttpServer on 127.0.0.1. Each test installs a
 * responder that returns raw response bytes, calls FetchAds with the server's address and a
 * fallback entry, and compares the result with either the one parsed entry or the one-entry
 * fallback table. Bodies are built from one fixed marker block, sometimes after filler, so length,
 * chunking and framing can vary while the expected entry stays the same. The server records each
 * request head, so tests can check the request line, the User-Agent header and the number of round
 * trips.
 */
#include <gtest/gtest.h>

#include <string>

#include "LoopbackHttpServer.h"
#include "wordlook/feed/AdFeed.h"

namespace {

using feed::AdEntry;
using feed::AdTable;
using feed::FetchAds;
using feedtest::HttpResponse;
using feedtest::LoopbackHttpServer;

// Passed to every FetchAds call; whenever no page can be parsed, the result is a one-entry table
// holding just this entry.
const AdEntry kFallback{L"默认公告", L"http://fallback.example/"};
const AdTable kFallbackTable{kFallback};

// One entry, in UTF-8 as a server sends it.
const std::string kMarkers = "{sum}1{/sum}{1text}\xE7\x94\xB2 \xE4\xB9\x99{/1text}{1url}http://a.example/{/1url}";
// The space between the two characters in kMarkers is gone here, because parsing drops plain
// spaces.
const AdTable kParsed{{L"甲乙", L"http://a.example/"}};

// The markers after filler, `size` bytes in all.
std::string BodyOfSize(size_t size)
{
    // Puts 'x' filler before the markers so the total is exactly `size` bytes; `size` must be at
    // least kMarkers.size().
    return std::string(size - kMarkers.size(), 'x') + kMarkers;
}

LoopbackHttpServer::Responder Always(std::string response)
{
    // The response is captured by value, so the lambda keeps its own copy and sends the same bytes
    // on every connection.
    return [response](const std::string&) { return response; };
}

TEST(FetchAds, SendsOneGetWithTheUserAgentAndParsesThePage)
{
    LoopbackHttpServer server(Always(HttpResponse(200, "OK", "<html><body>" + BodyOfSize(200) + "</body></html>")));

    EXPECT_EQ(FetchAds(server.Url(L"/wordlook/ads.html"), kFallback), kParsed);

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // rfind(prefix, 0) == 0 is a prefix test, and "HTTP/1." accepts either minor version.
    EXPECT_EQ(requests[0].rfind("GET /wordlook/ads.html HTTP/1.", 0), 0u) << requests[0];
    // CRLF on both sides makes it a whole header line with exactly this value, and one that is not
    // first in the head.
    EXPECT_NE(requests[0].find("\r\nUser-Agent: Quillmark\r\n"), std::string::npos) << requests[0];
}

TEST(FetchAds, BodyOfOneHundredBytesIsNoPage)
{
    // Together with the next test this fixes the size limit: 100 bytes falls back and 101 bytes is
    // parsed.
    LoopbackHttpServer server(Always(HttpResponse(200, "OK", BodyOfSize(100))));
    EXPECT_EQ(FetchAds(server.Url(), kFallback), kFallbackTable);
}

TEST(FetchAds, BodyOfOneHundredAndOneBytesIsParsed)
{
    LoopbackHttpServer server(Always(HttpResponse(200, "OK", BodyOfSize(101))));
    EXPECT_EQ(FetchAds(server.Url(), kFallback), kParsed);
}

TEST(FetchAds, EmptyBodyGivesFallback)
{
    LoopbackHttpServer server(Always(HttpResponse(200, "OK", "")));
    EXPECT_EQ(FetchAds(server.Url(), kFallback), kFallbackTable);
}

TEST(FetchAds, ErrorStatusPageIsParsedLikeAnyOther)
{
    // The status code is not checked, so a 404 whose body holds markers still yields the parsed
    // entry.
    LoopbackHttpServer server(Always(HttpResponse(404, "Not Found", BodyOfSize(300))));
    EXPECT_EQ(FetchAds(server.Url(), kFallback), kParsed);
}

TEST(FetchAds, PageWithoutMarkersGivesFallback)
{
    // 500 bytes is over the size limit, so the fallback here comes from the missing markers.
    LoopbackHttpServer server(Always(HttpResponse(200, "OK", std::string(500, 'x'))));
    EXPECT_EQ(FetchAds(server.Url(), kFallback), kFallbackTable);
}

// Chinese filler puts three-byte characters across every 1,024-byte piece,
// and the markers at the far end: only a whole, rejoined body parses.
std::string LongBody()
{
    std::string filler;
    // 1500 characters of three bytes each make 4500 bytes of filler; 1024 is 3 × 341 + 1, so the
    // first piece ends one byte into a character.
    for (int i = 0; i < 1500; ++i)
        filler += "\xE6\xB1\x89";  // 汉
    return filler + kMarkers;
}

TEST(FetchAds, BodyLongerThanOneReadIsReadWhole)
{
    LoopbackHttpServer server(Always(HttpResponse(200, "OK", LongBody())));
    EXPECT_EQ(FetchAds(server.Url(), kFallback), kParsed);
}

TEST(FetchAds, BodyEndedByClosingTheConnectionIsReadWhole)
{
    // HTTP/1.0 with no Content-Length: the body ends only when the server shuts down its sending
    // side.
    LoopbackHttpServer server(Always("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n" + LongBody()));
    EXPECT_EQ(FetchAds(server.Url(), kFallback), kParsed);
}

TEST(FetchAds, FollowsRedirects)
{
    LoopbackHttpServer server([](const std::string& request) {
        // The trailing space makes this match the path /moved exactly; every other request gets
        // the 302.
        if (request.rfind("GET /moved ", 0) == 0)
            return HttpResponse(200, "OK", BodyOfSize(200));
        return HttpResponse(302, "Found", "", "Location: /moved\r\n");
    });

    EXPECT_EQ(FetchAds(server.Url(), kFallback), kParsed);

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    // The User-Agent must also be sent on the request that follows the redirect.
    EXPECT_NE(requests[1].find("\r\nUser-Agent: Quillmark\r\n"), std::string::npos) << requests[1];
}

TEST(FetchAds, ConnectionDroppedWithoutReplyGivesFallback)
{
    // The server reads the head and then shuts down without sending a single byte.
    LoopbackHttpServer server(Always(""));
    EXPECT_EQ(FetchAds(server.Url(), kFallback), kFallbackTable);
}

TEST(FetchAds, RefusedConnectionGivesFallback)
{
    const unsigned short port = feedtest::ClosedLoopbackPort();
    EXPECT_EQ(FetchAds(L"http://127.0.0.1:" + std::to_wstring(port) + L"/ads.html", kFallback), kFallbackTable);
}

TEST(FetchAds, UnresolvableHostGivesFallback)
{
    // Names under .invalid are reserved and never resolve.
    EXPECT_EQ(FetchAds(L"http://nonexistent.invalid/ads.html", kFallback), kFallbackTable);
}

TEST(FetchAds, MalformedAddressGivesFallback)
{
    EXPECT_EQ(FetchAds(L"not an address", kFallback), kFallbackTable);
    EXPECT_EQ(FetchAds(L"", kFallback), kFallbackTable);
}

} // namespace
