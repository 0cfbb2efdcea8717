/*
 * Builds the links as strings and opens none of them. The shared address and the post's text go
 * through escape, while hosts, page addresses and the account name are joined on as they stand.
 */
#include "ui/ShareLinks.h"

#include <cstring>

#include "config/WebAddresses.h"

namespace ShareLinks {

std::string escape(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Read as unsigned so that bytes above 127 give table indexes from 0 to 15 below. The UTF-8
    // letter é, bytes C3 A9, becomes %C3%A9.
    for (unsigned char c : text) {
        // strchr also matches the terminating zero of its string, so a zero byte has to be ruled
        // out first.
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                     (c != 0 && std::strchr("@*_+-./", c) != nullptr);
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string facebookShare() {
    return std::string(WebAddresses::FACEBOOK_HOST) + "/sharer/sharer.php?u=" + escape(WebAddresses::JESTORB_URL);
}

std::string twitterPost() {
    return std::string(WebAddresses::TWITTER_HOST) + "/intent/tweet?text=" + escape(WebAddresses::JESTORB_TWEET_TEXT) +
           "&url=" + escape(WebAddresses::JESTORB_URL);
}

std::string makerFacebookPage() { return WebAddresses::MAKER_FACEBOOK_PAGE; }

std::string twitterFollow() {
    return std::string(WebAddresses::TWITTER_HOST) + "/intent/user?screen_name=" + WebAddresses::MAKER_TWITTER_ACCOUNT;
}

std::string tumbledrakePage() { return WebAddresses::TUMBLEDRAKE_URL; }

}  // namespace ShareLinks
