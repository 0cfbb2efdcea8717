// The links the pages open: the escaping of shared texts and addresses, and
// each link as a whole.
#include <gtest/gtest.h>

#include "config/WebAddresses.h"
#include "ui/ShareLinks.h"

namespace {

// The signs kept are @ * _ + - . and /. The others tried become % and two upper-case hex digits
// for each byte, so ñ, two bytes in UTF-8, gives two groups, and a space gives %20 and not a plus.
TEST(ShareLinksTest, EscapingKeepsLettersDigitsAndSevenSignsAndEncodesTheRest) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case& c :
         {Case{"AZaz09@*_+-./", "AZaz09@*_+-./"}, Case{"a b", "a%20b"}, Case{"?", "%3F"}, Case{"#", "%23"},
          Case{":", "%3A"}, Case{"&=%", "%26%3D%25"}, Case{"ñ", "%C3%B1"}, Case{"", ""}})
        EXPECT_EQ(ShareLinks::escape(c.in), c.out) << c.in;
}

TEST(ShareLinksTest, TheLinksAreBuiltFromTheBuildSettings) {
    const std::string jestorb = ShareLinks::escape(WebAddresses::JESTORB_URL);
    EXPECT_EQ(jestorb, "https%3A//example.com/jestorb");
    EXPECT_EQ(ShareLinks::facebookShare(),
              "https://www.facebook.com/sharer/sharer.php?u=https%3A//example.com/jestorb");
    // The ? and # of the text have to be escaped: a bare # would begin the fragment, and the url
    // parameter after it would never reach the server.
    EXPECT_EQ(ShareLinks::twitterPost(),
              "https://twitter.com/intent/tweet?text=Are%20you%20smart%20enough%20to%20figure%20out%20what%20all%20"
              "the%20puns%20mean%3F%20%23jestorb&url=https%3A//example.com/jestorb");
    EXPECT_EQ(ShareLinks::twitterFollow(), "https://twitter.com/intent/user?screen_name=example_maker");
    // These two are opened as they stand, so they must equal the settings unescaped.
    EXPECT_EQ(ShareLinks::makerFacebookPage(), WebAddresses::MAKER_FACEBOOK_PAGE);
    EXPECT_EQ(ShareLinks::tumbledrakePage(), WebAddresses::TUMBLEDRAKE_URL);
}

}  // namespace
