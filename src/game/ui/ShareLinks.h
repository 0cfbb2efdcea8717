#pragma once
// The links the pages open: shares of the maker's other game and the
// maker's pages, built from the addresses of the build settings.
#include <string>

namespace ShareLinks {

// Letters, digits and @*_+-./ stay; every other byte becomes %XX (upper case).
std::string escape(const std::string& text);

std::string facebookShare();  // the share page with u=<the other game>
std::string twitterPost();    // the post intent with text=... and url=...
std::string makerFacebookPage();
std::string twitterFollow();  // the follow intent with screen_name=<the maker>
std::string tumbledrakePage();

}  // namespace ShareLinks
