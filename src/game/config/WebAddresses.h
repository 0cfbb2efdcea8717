#pragma once
// The web addresses the game opens, as build settings. The maker's pages and
// the two games' pages are placeholders until the release build fills them.
namespace WebAddresses {

// The services the share buttons post through.
inline constexpr const char* FACEBOOK_HOST = "https://www.facebook.com";
inline constexpr const char* TWITTER_HOST = "https://twitter.com";

// The maker's other game, shared from the menu.
inline constexpr const char* JESTORB_URL = "https://example.com/jestorb";
inline constexpr const char* JESTORB_TWEET_TEXT = "Are you smart enough to figure out what all the puns mean? #jestorb";

// The maker's own pages, from the credits and final pages.
inline constexpr const char* MAKER_FACEBOOK_PAGE = "https://www.facebook.com/example.maker";
inline constexpr const char* MAKER_TWITTER_ACCOUNT = "example_maker";

// Another developer's game, from the credits.
inline constexpr const char* TUMBLEDRAKE_URL = "https://example.org/tumbledrake";

}  // namespace WebAddresses
